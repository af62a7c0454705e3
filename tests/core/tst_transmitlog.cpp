// The transmit log: file name by vehicle type, the 64-byte record layout, and the guard code of
// the engine-stop and parachute commands kept out of it.
#include "coretestsupport.h"

#include "ZUKVSettings/zuctrlcfg.h"

#include <QtEndian>

namespace {

using coretest::WorkDir;

// Runs body in a fresh working directory and returns the transmit-log files it made.
QStringList rcFiles(const QTemporaryDir& dir)
{
    return QDir(dir.path() + QStringLiteral("/log/RC")).entryList(QDir::Files);
}

// Gives an empty array both when the directory does not hold exactly one file and when that file
// cannot be opened, so a caller's size or content check fails instead of reading some arbitrary
// file.
QByteArray readRc(const QTemporaryDir& dir)
{
    const QStringList files = rcFiles(dir);
    if (files.size() != 1) return QByteArray();
    QFile f(dir.path() + QStringLiteral("/log/RC/") + files.at(0));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Gives n consecutive values starting at seed, so each position in a package is recognisable and a
// shifted copy cannot compare equal. bytes(70, 0x80) runs from 0x80 to 0xC5.
QByteArray bytes(int n, int seed)
{
    QByteArray b(n, 0);
    for (int i = 0; i < n; ++i)
        b[i] = char(seed + i);
    return b;
}

} // namespace

// Each case makes its own WorkDir and MsgLooper, because readRc() accepts just one log file and
// leftovers of another case would break that.
class TestTransmitLog : public QObject {
    Q_OBJECT
private slots:
    void fileNameByVehicleType_data();
    void fileNameByVehicleType();
    void recordLayout();
    void guardCodeMasked_data();
    void guardCodeMasked();
    void closeStartsNewFile();
};

void TestTransmitLog::fileNameByVehicleType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("pattern");
    QTest::newRow("multirotor") << 1 << "^Taluno_Mr_Rc-\\d{14}\\.log$";
    QTest::newRow("fixed wing") << 2 << "^Taluno_Fw_Rc-\\d{14}\\.log$";
    QTest::newRow("quad-plane") << 3 << "^Taluno_Qp_Rc-\\d{14}\\.log$";
    // Types 4 and 0 share the name without a vehicle part.
    QTest::newRow("engine") << 4 << "^Taluno_Rc-\\d{14}\\.log$";
    QTest::newRow("no protocol") << 0 << "^Taluno_Rc-\\d{14}\\.log$";
}

void TestTransmitLog::fileNameByVehicleType()
{
    KV_FETCH_VEHICLE(type);
    QFETCH(QString, pattern);
    WorkDir work;
    MsgLooper looper;
    // The loop is set up but not started here, so KeldroRCLog() is called directly and the file
    // can be looked for as soon as it returns.
    looper.initLooper(nullptr, type, COMM_DEVICE_UDP, nullptr, 0, nullptr, 0);
    QByteArray package = bytes(12, 1);
    QVERIFY(looper.KeldroRCLog(reinterpret_cast<uchar*>(package.data()), uchar(package.size())));
    const QStringList files = rcFiles(work.dir);
    QCOMPARE(files.size(), 1);
    QVERIFY2(QRegularExpression(pattern).match(files.at(0)).hasMatch(), qPrintable(files.at(0)));
    delete looper.protocol();
}

void TestTransmitLog::recordLayout()
{
    WorkDir work;
    MsgLooper looper;
    looper.initLooper(nullptr, PROTOCOL_FCS_MR, COMM_DEVICE_UDP, nullptr, 0, nullptr, 0);
    // The two packages have no byte value in common: 0x10 to 0x23 against 0x80 to 0xC5. Any byte
    // in a record can therefore be traced to the package it came from.
    QByteArray small = bytes(20, 0x10);
    QByteArray large = bytes(70, 0x80);
    // The two clock readings enclose all three writes, which gives the range each stamp must fall
    // in.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    looper.KeldroRCLog(reinterpret_cast<uchar*>(small.data()), 20); // first record: zeros after it
    looper.KeldroRCLog(reinterpret_cast<uchar*>(large.data()), 70);
    looper.KeldroRCLog(reinterpret_cast<uchar*>(small.data()), 20);
    const qint64 after = QDateTime::currentMSecsSinceEpoch();
    const QByteArray log = readRc(work.dir);
    // Packages of 20, 70 and 20 bytes each take one full 64-byte record, all in the same file.
    QCOMPARE(log.size(), 3 * 64);
    const QByteArray r0 = log.mid(0, 64), r1 = log.mid(64, 64), r2 = log.mid(128, 64);
    QCOMPARE(r0.left(20), small);
    QCOMPARE(r0.mid(20, 36), QByteArray(36, 0));
    QCOMPARE(r1.left(56), large.left(56)); // package bytes 56-69 give way to the stamp
    QCOMPARE(r2.left(20), small);
    // Bytes 20 to 55 of the third record still hold 0x94 to 0xB7 from the large package, since a
    // short package overwrites just its own length.
    QCOMPARE(r2.mid(20, 36), large.mid(20, 36)); // not cleared between records
    for (const QByteArray& r : { r0, r1, r2 }) {
        // The stamp fills the last 8 bytes, 56 to 63, as little-endian milliseconds since the
        // epoch.
        const qint64 stamp = qFromLittleEndian<qint64>(reinterpret_cast<const uchar*>(r.constData()) + 56);
        QVERIFY(stamp >= before && stamp <= after);
    }
    delete looper.protocol();
}

void TestTransmitLog::guardCodeMasked_data()
{
    QTest::addColumn<bool>("parachute");
    QTest::newRow("engine stop 0x2A") << false;
    QTest::newRow("parachute 0x2B") << true;
}

void TestTransmitLog::guardCodeMasked()
{
    QFETCH(bool, parachute);
    WorkDir work;
    MsgLooper looper;
    looper.initLooper(nullptr, PROTOCOL_FCS_FW, COMM_DEVICE_UDP, nullptr, 0, nullptr, 0);
    ZUFcsProtocolBase* p = looper.fcsProtocol();
    QVERIFY(p);
    // Eight distinct values that do not occur in the harmless records, so finding them in the log
    // can only mean the code got through.
    uchar guard[8] = { 0x91, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98 };
    uchar len = 0;
    const uchar* record = parachute ? p->switchParachute(true, len, guard) : p->nitroEngineFlameout(0x1234, len, guard);
    QVERIFY(record);
    // The command between two harmless records, as one package.
    QByteArray body("\x10\x01\x00", 3);
    body += QByteArray(reinterpret_cast<const char*>(record), len);
    body += QByteArray("\x11\x02\x05\x06", 4);
    // n goes in as the body length and comes back as the length of the finished package.
    uchar n = uchar(body.size());
    const uchar* built = p->bundleData(nullptr, 0, reinterpret_cast<const uchar*>(body.constData()), n);
    QByteArray package(reinterpret_cast<const char*>(built), n);
    const QByteArray original = package;
    QVERIFY(looper.KeldroRCLog(reinterpret_cast<uchar*>(package.data()), n));
    QCOMPARE(package, original); // the caller's bytes stay as sent
    // Cutting at n drops the fill bytes and the stamp that follow the package in the record.
    const QByteArray logged = readRc(work.dir).left(n);
    // Offset of the guard code: 3 bytes that bundleData() puts in front, the 3-byte first record,
    // the command's id and length, then its own argument. That is 3 + 3 + 2 + 1 = 9 for the
    // parachute's switch byte and 10 for the two-byte engine value.
    const int codeAt = 3 + 3 + 2 + (parachute ? 1 : 2);
    QVERIFY(!logged.contains(QByteArray(reinterpret_cast<const char*>(guard), 8)));
    QCOMPARE(logged.mid(codeAt, 8), QByteArray(8, 0));
    QCOMPARE(logged.left(codeAt), original.left(codeAt));
    // Everything behind the code, the package's closing bytes included, is logged as it was sent
    // and not recomputed over the zeros.
    QCOMPARE(logged.mid(codeAt + 8), original.mid(codeAt + 8));
    delete looper.protocol();
}

void TestTransmitLog::closeStartsNewFile()
{
    WorkDir work;
    // Declared before the looper so that the links outlive it.
    coretest::FakeLinks links;
    ZUUdpCtrlCfg cfg;
    MsgLooper looper;
    looper.setLinkCreator(links.creator());
    looper.initLooper(nullptr, PROTOCOL_FCS_MR, COMM_DEVICE_UDP, &cfg, 0, nullptr, 1000);
    looper.startLooper(true);
    KV_TRY_VERIFY(links.last() && links.last()->up);
    looper.sendRequest([](ZUFcsProtocolBase* p, uchar& len) { return p->getTelPeriod(len); });
    KV_TRY_COMPARE(links.last()->written().size(), 1);
    KV_TRY_COMPARE(rcFiles(work.dir).size(), 1); // the record is written just after the link write
    QMetaObject::invokeMethod(&looper, "onClosePlaneComm", Qt::QueuedConnection);
    // The close must be seen before the reopening is queued; otherwise the next wait for up could
    // be met by the link that has not closed yet.
    KV_TRY_VERIFY(!links.last()->up);
    QMetaObject::invokeMethod(&looper, "onOpenPlaneUdp", Qt::QueuedConnection, Q_ARG(QString, "127.0.0.1"),
        Q_ARG(int, 1), Q_ARG(int, 2), Q_ARG(int, 0));
    KV_TRY_VERIFY(links.last()->up);
    looper.sendRequest([](ZUFcsProtocolBase* p, uchar& len) { return p->getTelPeriod(len); });
    KV_TRY_COMPARE(links.last()->written().size(), 2);
    // A new file: a second one, or the first name opened again (truncated) within the same second.
    QTest::qWait(20);
    // Two files of 64 bytes or one truncated file of 64 both pass, while a second record appended
    // to the old file would make 128. An empty list counts as not done, so the wait cannot pass
    // before a file exists.
    const auto oneRecordEach = [&work] {
        const QStringList names = rcFiles(work.dir);
        for (const QString& name : names)
            if (QFileInfo(work.dir.path() + QStringLiteral("/log/RC/") + name).size() != 64) return false;
        return !names.isEmpty();
    };
    KV_TRY_VERIFY(oneRecordEach());
    QVERIFY(coretest::stopLooper(looper));
}

KV_TEST(TestTransmitLog)
#include "tst_transmitlog.moc"
