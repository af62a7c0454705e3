// Received-package recorders: the record layout, the clean-up at start that keeps the newest
// own files and touches nothing else, and the raw dump that starts a fresh file.
#include "coretestsupport.h"

#include "logrecordtask.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

namespace {

using coretest::WorkDir;

void touch(const QString& path, const QByteArray& content = "x")
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(content);
}

// Builds a package of L + 3 bytes whose third byte is L. From index 3 on each byte holds its own
// index, so a copy that is shifted or cut differs from the original: L 10 gives 13 bytes, the last
// one holding 12.
QByteArray package(int L)
{
    QByteArray p(L + 3, 0);
    p[0] = char(0xAB);
    p[1] = char(0x0E);
    p[2] = char(L);
    for (int i = 3; i < p.size(); ++i)
        p[i] = char(i);
    return p;
}

// Runs the recorder thread over the packages and returns what it wrote.
QByteArray record(LogRecordTask& task, const QList<QPair<QByteArray, bool>>& packages)
{
    // The calls are queued, and Qt delivers events posted to one receiver in the order of posting,
    // so the stop runs after the last package. This thread blocks in wait without an event loop,
    // so the recorder's own thread has to handle them.
    task.start();
    for (const auto& p : packages)
        QMetaObject::invokeMethod(
            &task, "onReadCopyedData", Qt::QueuedConnection, Q_ARG(QByteArray, p.first), Q_ARG(bool, p.second));
    QMetaObject::invokeMethod(
        &task, [&task] { task.stop(); }, Qt::QueuedConnection);
    task.wait(5000);
    QFile f(task.filePath());
    // A file that cannot be opened and an empty file both come back as an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// The recorders are judged by the files they leave on disk. Where a test gives a recorder work, it
// posts the calls to it, posts the stop behind them, waits for the thread to end and only then
// reads the file or the directory. Each function ending in _data fills a table, and Qt Test runs
// the function of the same name once per row.
class TestRecorders : public QObject {
    Q_OBJECT
private slots:
    void recordLayout_data();
    void recordLayout();
    void oversizedPackageNotRecorded();
    void cleanUpAtStart_data();
    void cleanUpAtStart();
    void rawDumpTruncates();
    void rawDumpNeedsPath();
};

void TestRecorders::recordLayout_data()
{
    QTest::addColumn<int>("L");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("size");
    QTest::newRow("L 10, good CRC") << 10 << true << 512;
    QTest::newRow("L 246, bad CRC") << 246 << false << 512;
    // L 246 is the longest package in the long form; one more byte switches to the short form.
    QTest::newRow("L 247 gives a short record") << 247 << true << 256;
}

void TestRecorders::recordLayout()
{
    QFETCH(int, L);
    QFETCH(bool, ok);
    QFETCH(int, size);
    WorkDir work;
    LogRecordTask task;
    task.setup(PROTOCOL_FCS_MR, 0, 0);
    const QByteArray p = package(L);
    // Taken before the recorder starts, so a correct time stamp can't be smaller.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    const QByteArray r = record(task, { { p, ok } });
    QCOMPARE(r.size(), size);
    QVERIFY(QFileInfo(task.filePath()).fileName().startsWith(QStringLiteral("Taluno_Mr_Rm-")));
    const QByteArray okMark = ok ? QByteArray("OK") : QByteArray(2, 0);
    // Long form: two header bytes, a byte holding 1, then L + 1 package bytes from index 3. The
    // time stamp fills bytes 502 to 509 and the mark bytes 510 and 511, whatever L is.
    if (size == 512) {
        QCOMPARE(r.left(2), p.left(2));
        QCOMPARE(int(uchar(r.at(2))), 1);
        QCOMPARE(r.mid(3, L + 1), p.mid(2)); // the package from its length byte on
        QVERIFY(qFromLittleEndian<qint64>(reinterpret_cast<const uchar*>(r.constData()) + 502) >= before);
        QCOMPARE(r.right(2), okMark);
    } else {
        // Short form: the first 246 of the 250 package bytes, unshifted, then 8 bytes of time and
        // 2 of mark, 256 in all.
        QCOMPARE(r.left(246), p.left(246));
        QVERIFY(qFromLittleEndian<qint64>(reinterpret_cast<const uchar*>(r.constData()) + 246) >= before);
        QCOMPARE(r.right(2), okMark);
    }
}

void TestRecorders::oversizedPackageNotRecorded()
{
    WorkDir work;
    LogRecordTask task;
    task.setup(PROTOCOL_FCS_FW, 0, 0);
    // One package is larger than a whole 512-byte record, the other ends before the length byte at
    // index 2. Neither may leave any bytes.
    const QByteArray r = record(task, { { QByteArray(600, 'x'), true }, { QByteArray(2, 'y'), true } });
    QVERIFY(r.isEmpty());
}

void TestRecorders::cleanUpAtStart_data()
{
    QTest::addColumn<int>("existing");
    QTest::addColumn<int>("kept");
    QTest::newRow("fewer than the maximum: numbering continues") << 4 << 4;
    QTest::newRow("ten: the newest nine stay") << 10 << 9;
    QTest::newRow("twelve: the newest nine stay") << 12 << 9;
}

void TestRecorders::cleanUpAtStart()
{
    QFETCH(int, existing);
    QFETCH(int, kept);
    WorkDir work;
    const QString rm = work.dir.path() + QStringLiteral("/log/RM");
    QVERIFY(QDir().mkpath(rm));
    QStringList own;
    for (int i = 0; i < existing; ++i) {
        // The two-digit padding keeps name order equal to age order beyond ten files; i = 3 gives
        // 20240101000003_4.
        own << QStringLiteral("Taluno_Qp_Rm-202401010000%1_%2.log").arg(i, 2, 10, QLatin1Char('0')).arg(i + 1);
        touch(rm + QLatin1Char('/') + own.last());
    }
    // Not the recorder's: other vehicles, other names, a directory, a file in the working directory.
    const QStringList foreign { "Taluno_Mr_Rm-20240101000000_1.log", "notes.txt", "Taluno_Qp_Rm-x_1.log" };
    for (const QString& name : foreign)
        touch(rm + QLatin1Char('/') + name);
    // The directory carries a name of the recorder's own pattern, so a clean-up that went by names
    // alone would count it or try to remove it.
    QVERIFY(QDir().mkpath(rm + QStringLiteral("/Taluno_Qp_Rm-20240101000099_3.log")));
    touch(work.dir.path() + QStringLiteral("/Taluno_Qp_Rm-20240101000000_0.log"));

    LogRecordTask task;
    task.setup(PROTOCOL_FCS_QP, 0, 10);
    task.start();
    // No package is sent, so the run leaves just the files that survived the clean-up.
    QMetaObject::invokeMethod(
        &task, [&task] { task.stop(); }, Qt::QueuedConnection);
    QVERIFY(task.wait(5000));

    const QStringList left = task.ownFiles();
    // The list runs from oldest to newest: with 12 files and 9 kept, the first three names are
    // gone.
    QCOMPARE(left, own.mid(existing - kept));
    // The number follows the count of files left, not the suffix of the newest: after twelve files
    // it is 9, though the last name ends in 12.
    QCOMPARE(task.fileNumber(), kept);
    for (const QString& name : foreign)
        QVERIFY2(QFile::exists(rm + QLatin1Char('/') + name), qPrintable(name));
    QVERIFY(QFileInfo(rm + QStringLiteral("/Taluno_Qp_Rm-20240101000099_3.log")).isDir());
    QVERIFY(QFile::exists(work.dir.path() + QStringLiteral("/Taluno_Qp_Rm-20240101000000_0.log")));
}

void TestRecorders::rawDumpTruncates()
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/dump.bin");
    // The old content is longer than the new, so leftover bytes would show behind "new" if the
    // file were not truncated.
    touch(path, QByteArray(100, 'o'));
    DRExPortWorkTask task;
    task.setFilePath(path);
    QVERIFY(task.start());
    KV_TRY_VERIFY(task.isRunning());
    QTest::qWait(20);
    QMetaObject::invokeMethod(&task, "onReadRawData", Qt::QueuedConnection, Q_ARG(QByteArray, QByteArray("new")));
    // An empty chunk must add nothing to the dump.
    QMetaObject::invokeMethod(&task, "onReadRawData", Qt::QueuedConnection, Q_ARG(QByteArray, QByteArray()));
    QMetaObject::invokeMethod(
        &task, [&task] { task.stop(); }, Qt::QueuedConnection);
    QVERIFY(task.wait(5000));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("new"));
}

void TestRecorders::rawDumpNeedsPath()
{
    DRExPortWorkTask task;
    task.setFilePath(QStringLiteral("   "));
    // A path of spaces only counts as no path and is refused before a thread runs. A path that
    // can't be opened passes start() and fails later, in the thread, through workFailed.
    QVERIFY(!task.start());
    QVERIFY(!task.isRunning());

    DRExPortWorkTask unopenable;
    unopenable.setFilePath(QStringLiteral("/nonexistent-dir/dump.bin"));
    std::atomic<int> code { 0 };
    // The direct connection runs the lambda in the emitting thread. A queued one would not arrive
    // while this thread blocks in wait. Since two threads touch the code, it is atomic.
    connect(
        &unopenable, &DRExPortWorkTask::workFailed, &unopenable, [&](int c) { code = c; }, Qt::DirectConnection);
    QVERIFY(unopenable.start());
    QVERIFY(unopenable.wait(5000));
    QCOMPARE(code.load(), 1);
}

KV_TEST(TestRecorders)
#include "tst_recorders.moc"
