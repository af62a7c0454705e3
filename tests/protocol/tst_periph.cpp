// Peripheral settings, CAN pass-through and actuator-test commands.
#include "fcscmdtest.h"
#include "kvtest.h"

using namespace fcscmdtest;

namespace {

using Detect = std::function<void(ZuActuatorDetect& d, uchar& len)>;

// Adapts a member function that only reads its payload. The lambda keeps its own QByteArray
// because it runs after the row-building code has returned, and len goes through by reference so
// the builder's new length reaches the caller.
Builder passThrough(const uchar* (ZUFcsProtocolBase::*fn)(const uchar*, uchar&), const QByteArray& data)
{
    return [fn, data](ZUFcsProtocolBase& p, uchar& len) { return (p.*fn)(u(data), len); };
}

// Same as passThrough(), but for builders whose parameter is a non-const pointer.
Builder upload(const uchar* (ZUFcsProtocolBase::*fn)(uchar*, uchar&), const QByteArray& data)
{
    return [fn, data](ZUFcsProtocolBase& p, uchar& len) {
        // A by-value capture is const inside a non-mutable lambda, so a writable copy is made for
        // each call and the row's bytes stay as given. The copy dies on return, so the record a
        // builder hands back must not lie inside it.
        QByteArray d = data;
        return (p.*fn)(w(d), len);
    };
}

// For builders that take one byte instead of a payload: downloadGNCComConfig with 2 has to give DF
// 01 02, that is id, data length, value.
Builder selector(const uchar* (ZUFcsProtocolBase::*fn)(uchar, uchar&), uchar value)
{
    return [fn, value](ZUFcsProtocolBase& p, uchar& len) { return (p.*fn)(value, len); };
}

// For builders without any argument; readPWMVoltage still has one data byte in its record, 6D 01
// 00.
Builder request(const uchar* (ZUFcsProtocolBase::*fn)(uchar&))
{
    return [fn](ZUFcsProtocolBase& p, uchar& len) { return (p.*fn)(len); };
}

} // namespace

// Lets QtTest store the callables in a test table. It must stand at global scope, as the macro
// specialises a Qt template, and before the first addColumn<Detect>.
Q_DECLARE_METATYPE(Detect)

class TstPeriphCommands : public QObject {
    Q_OBJECT
private slots:
    void builders_data();
    // QtTest runs this once for each row of builders_data(), which it finds by the _data suffix;
    // renaming one slot without the other breaks the pair.
    void builders() { checkBuilder(); }
    void parsers_data();
    void parsers() { checkParser(); }
    void canTransResponse_data();
    void canTransResponse();
    void recordOwners_data();
    void recordOwners();
    void actuatorPayload_data();
    void actuatorPayload();
    // Has no _data partner, so it runs once.
    void actuatorRecord();
};

void TstPeriphCommands::builders_data()
{
    addColumns();
    using P = ZUFcsProtocolBase;
    // Two identifier bytes, low byte first (0x80F0), then eight data bytes: ten in all, which is
    // the length given in the row that uses it.
    const QByteArray can = bytes({ 0xF0, 0x80 }) + counting(8);

    // In these rows the number before the expected record is the payload's size, and 0 where the
    // builder takes a selector or nothing.
    QTest::newRow("downloadGNCComConfig") << selector(&P::downloadGNCComConfig, 2) << 0 << bytes({ 0xDF, 1, 2 });
    QTest::newRow("uploadGNCComConfig") << upload(&P::uploadGNCComConfig, counting(13)) << 13
                                        << rec(0xDE, counting(13));
    QTest::newRow("downloadTachometer") << selector(&P::downloadTachometer, 0) << 0 << bytes({ 0x60, 1, 0 });
    QTest::newRow("uploadTachometer") << upload(&P::uploadTachometer, counting(6)) << 6 << rec(0x61, counting(6));
    QTest::newRow("downloadElectricStarter") << selector(&P::downloadElectricStarter, 0) << 0 << bytes({ 0x6A, 1, 0 });
    QTest::newRow("uploadElectricStarter")
        << upload(&P::uploadElectricStarter, counting(5)) << 5 << rec(0x6B, counting(5));
    QTest::newRow("readPWMVoltage") << request(&P::readPWMVoltage) << 0 << bytes({ 0x6D, 1, 0 });
    QTest::newRow("setPWMVoltage") << upload(&P::setPWMVoltage, counting(14)) << 14 << rec(0x6C, counting(14));
    QTest::newRow("getRouteMergeParam") << request(&P::getRouteMergeParam) << 0 << bytes({ 0xA5, 1, 0 });
    // The set record has 16 data bytes with the value in the first and zeros behind it, while the
    // get request above has a single data byte.
    QTest::newRow("setRouteMergeParam") << selector(&P::setRouteMergeParam, 1) << 0
                                        << rec(0xA6, bytes({ 1 }) + zeros(15));
    QTest::newRow("packCANTransReq") << passThrough(&P::packCANTransReq, can) << 10 << rec(0x5B, can);
    // With 249 bytes no record is expected, in contrast to the ten-byte row above.
    QTest::newRow("packCANTransReq 249 bytes")
        << passThrough(&P::packCANTransReq, QByteArray(249, 'x')) << 249 << QByteArray();
    QTest::newRow("packPullCANInfo") << passThrough(&P::packPullCANInfo, counting(3)) << 3 << rec(0x5C, counting(3));
    QTest::newRow("packSetCANDevPref") << passThrough(&P::packSetCANDevPref, counting(8)) << 8
                                       << rec(0x5D, counting(8));
    QTest::newRow("packReadCANDevPref") << selector(&P::packReadCANDevPref, 3) << 0 << bytes({ 0x5E, 1, 3 });
}

void TstPeriphCommands::parsers_data()
{
    addParserColumns();

    // Parsers that copy the record's data unchanged into a struct share one set of rows. Here size
    // is the exact data length the parser accepts, and also the number of output bytes compared.
    struct CopyParser {
        const char* name;
        int id;
        int size;
        Parser parse;
    };
    const CopyParser copies[] = {
        { "serial port", 0xDF, 13,
            into<tGNCComConfigPara>([](ZUFcsProtocolBase& p, const uchar* r, tGNCComConfigPara* out) {
                return p.respondGetGNCComConfig(r, out);
            }) },
        { "tachometer", 0x60, 6, into<tTachometerPara>([](ZUFcsProtocolBase& p, const uchar* r, tTachometerPara* out) {
             return p.respondTachometer(r, out);
         }) },
        { "electric starter", 0x6A, 5,
            into<tEnableElecStarterPara>([](ZUFcsProtocolBase& p, const uchar* r, tEnableElecStarterPara* out) {
                return p.respondElectricStarter(r, out);
            }) },
        { "PWM voltage", 0x6D, 14, into<tGNCPWMVoltage>([](ZUFcsProtocolBase& p, const uchar* r, tGNCPWMVoltage* out) {
             return p.respondReadPWMVoltage(r, out);
         }) },
    };
    // For the serial port: 13 data bytes give 0 and a full copy, while 12, 14 or 1 give -1, as
    // does id 0xDE. Every refusal must leave the output as it was, hence unwritten().
    for (const CopyParser& c : copies) {
        QTest::addRow("%s", c.name) << c.parse << rec(c.id, counting(c.size)) << 0 << counting(c.size);
        QTest::addRow("%s short", c.name) << c.parse << rec(c.id, counting(c.size - 1)) << -1 << unwritten(c.size);
        QTest::addRow("%s long", c.name) << c.parse << rec(c.id, counting(c.size + 1)) << -1 << unwritten(c.size);
        QTest::addRow("%s one byte", c.name) << c.parse << bytes({ c.id, 1, 0 }) << -1 << unwritten(c.size);
        // The neighbouring id can be a real one: 0xDF - 1 is the serial port upload and 0x6D - 1
        // the PWM voltage setting, so a right length must not make up for a wrong id.
        QTest::addRow("%s other id", c.name) << c.parse << rec(c.id - 1, counting(c.size)) << -1 << unwritten(c.size);
    }

    // The ids are those that the matching upload and set builders write, so here a record with the
    // same id is read as the answer.
    addStoredResultRows(
        {
            { "set serial port", 0xDE, &ZUFcsProtocolBase::respondSetGNCComConfig },
            { "upload tachometer", 0x61, &ZUFcsProtocolBase::respondUploadTachometer },
            { "upload starter", 0x6B, &ZUFcsProtocolBase::respondUploadElectricStarter },
            { "set PWM voltage", 0x6C, &ZUFcsProtocolBase::respondSetPWMVoltage },
        },
        0x10);

    // respondGetRouteMergeParam takes a reference, so the lambda dereferences the output pointer.
    // Only one byte comes out: of the 16 data bytes in the good row, the first is kept.
    const Parser mergeGet = into<uchar>(
        [](ZUFcsProtocolBase& p, const uchar* r, uchar* value) { return p.respondGetRouteMergeParam(r, *value); });
    QTest::newRow("route merge") << mergeGet << rec(0xA5, bytes({ 1 }) + counting(15)) << 0 << bytes({ 1 });
    // A wrong length is -2 here and a wrong id -1, whereas the copying parsers above answer -1 to
    // both.
    QTest::newRow("route merge one byte") << mergeGet << bytes({ 0xA5, 1, 7 }) << -2 << unwritten(1);
    QTest::newRow("route merge other id") << mergeGet << rec(0xA6, bytes({ 1 }) + counting(15)) << -1 << unwritten(1);

    // The single data byte is itself the result, so 4 in the record comes back as 4. Negative
    // values are left for records that are refused.
    const Parser mergeSet = plain([](ZUFcsProtocolBase& p, const uchar* r) { return p.respondSetRouteMergeParam(r); });
    QTest::newRow("route merge set") << mergeSet << bytes({ 0xA6, 1, 0 }) << 0 << QByteArray();
    QTest::newRow("route merge set code") << mergeSet << bytes({ 0xA6, 1, 4 }) << 4 << QByteArray();
    // Sixteen data bytes is the size of the set request, not of its acknowledgement, and is
    // refused with -2.
    QTest::newRow("route merge set length 16") << mergeSet << rec(0xA6, zeros(16)) << -2 << QByteArray();
    QTest::newRow("route merge set other id") << mergeSet << bytes({ 0xA5, 1, 0 }) << -1 << QByteArray();

    // Needs all eight data bytes; seven give -2 and leave the struct untouched.
    const Parser pref = into<tReadCANDevPrefAck>([](ZUFcsProtocolBase& p, const uchar* r, tReadCANDevPrefAck* out) {
        return p.respondReadCANDevPrefResponse(r, out);
    });
    QTest::newRow("CAN preference") << pref << rec(0x5E, counting(8)) << 0 << counting(8);
    QTest::newRow("CAN preference length 7") << pref << rec(0x5E, counting(7)) << -2 << unwritten(8);
    QTest::newRow("CAN preference other id") << pref << rec(0x5F, counting(8)) << -1 << unwritten(8);
}

void TstPeriphCommands::canTransResponse_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("canId"); // -1: not written
    QTest::addColumn<int>("dataLen"); // -1: not written

    const QByteArray frame = bytes({ 0xF0, 0x80 }) + counting(8);
    // The reported length counts the identifier too: F0 80 and eight more bytes give 10, not 8.
    QTest::newRow("ten bytes") << rec(0x5F, frame) << 0 << 0x80F0 << 10;
    QTest::newRow("identifier only") << bytes({ 0x5F, 2, 0x34, 0x12 }) << 0 << 0x1234 << 2;
    // The two identifier bytes and 253 others make 255, the most a one-byte length field can
    // state.
    QTest::newRow("longest") << rec(0x5F, bytes({ 0x01, 0x02 }) + counting(253)) << 0 << 0x0201 << 255;
    // Fewer than two bytes hold no identifier: refused, nothing written.
    QTest::newRow("one byte") << bytes({ 0x5F, 1, 0x34 }) << -2 << -1 << -1;
    QTest::newRow("empty") << bytes({ 0x5F, 0 }) << -2 << -1 << -1;
    QTest::newRow("other id") << rec(0x5B, frame) << -1 << -1 << -1;
}

void TstPeriphCommands::canTransResponse()
{
    QFETCH(QByteArray, record);
    QFETCH(int, result);
    QFETCH(int, canId);
    QFETCH(int, dataLen);

    ZUFcsMrProtocol p;
    // The vector holds exactly the record's bytes, so a parser that reads past the end leaves the
    // allocation, where a memory checker can notice it.
    const std::vector<uchar> exact(record.begin(), record.end());
    // No row expects 0xA5A5 as identifier or length, so a value that was never written can be told
    // from one that was.
    const ushort untouched = 0xA5A5;
    ushort id = untouched;
    ushort n = untouched;
    // Room for the longest possible data, 255 bytes, so the unused tail can be checked as well.
    QByteArray data = unwritten(255);
    QCOMPARE(p.respondCANTransResponse(exact.data(), id, w(data), n), result);
    QCOMPARE(int(id), canId < 0 ? int(untouched) : canId);
    QCOMPARE(int(n), dataLen < 0 ? int(untouched) : dataLen);
    // On success the output starts with the identifier: only id and length are skipped by mid(2).
    // For 5F 02 34 12 it must hold 34 12 followed by 253 untouched bytes.
    if (dataLen < 0)
        QCOMPARE(data, unwritten(255));
    else
        QCOMPARE(data, record.mid(2) + unwritten(255 - dataLen));
}

// Whose record a reply or acknowledgement is: a serial port reply's port (its length must be
// the record's), an antenna record's first byte, the multi-plane reply's id.
void TstPeriphCommands::recordOwners_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("antenna");
    // The antenna lookup gives the first data byte whatever the id is, so it answers 5 for a
    // serial port record too. Telling the record kinds apart is left to its caller.
    QTest::newRow("port 5") << rec(0xDF, bytes({ 5 }) + zeros(12)) << 5 << 5;
    // Twelve data bytes instead of 13: the port is refused, the antenna lookup still answers.
    QTest::newRow("port reply short") << rec(0xDF, bytes({ 5 }) + zeros(11)) << -1 << 5;
    QTest::newRow("port ack") << rec(0xDE, bytes({ 5 }) + zeros(12)) << -1 << 5;
    QTest::newRow("antenna 1") << rec(0xF3, bytes({ 1 }) + zeros(16)) << -1 << 1;
    // Antenna 0 is a valid answer, so only -1 means that there is none.
    QTest::newRow("antenna ack 0") << rec(0xF2, bytes({ 0, 0 })) << -1 << 0;
    QTest::newRow("no data") << bytes({ 0xF3, 0 }) << -1 << -1;
}

void TstPeriphCommands::recordOwners()
{
    QFETCH(QByteArray, record);
    const std::vector<uchar> exact(record.begin(), record.end());
    // QTEST fetches the expected value from the named column itself, which is why port and antenna
    // have no QFETCH.
    QTEST(ZUFcsProtocolBase::gncComConfigPortOf(exact.data()), "port");
    QTEST(ZUFcsProtocolBase::instGPSAerialPosAntennaOf(exact.data()), "antenna");
    // Does not depend on the row: the raw bytes 01 02 03 04 are laid over the struct, and the id
    // must be the first of them.
    tGetFcsDevIdAck ack {};
    std::memcpy(&ack, "\x01\x02\x03\x04", 4);
    QCOMPARE(int(ack.fcsId()), 1);
}

void TstPeriphCommands::actuatorPayload_data()
{
    QTest::addColumn<Detect>("fill");
    QTest::addColumn<QByteArray>("expected"); // the first bytes; the rest of the 20 are 0

    // No method is called, so the lambda sets the length itself; the row shows that a new object's
    // 20 bytes are all 0.
    QTest::newRow("fresh") << Detect([](ZuActuatorDetect&, uchar& len) { len = 20; }) << QByteArray();
    // Byte 0 is 1 for the fw tests, byte 6 the test number, bytes 7 and 8 the value, low byte
    // first: 3000 is 0x0BB8, so B8 0B.
    QTest::newRow("fw motor") << Detect([](ZuActuatorDetect& d, uchar& len) { d.detectFwMotor(7, 3000, len); })
                              << bytes({ 1, 0, 0, 0, 0, 0, 7, 0xB8, 0x0B });
    QTest::newRow("fw motor low byte of test")
        << Detect([](ZuActuatorDetect& d, uchar& len) { d.detectFwMotor(0x107, 3000, len); })
        << bytes({ 1, 0, 0, 0, 0, 0, 7, 0xB8, 0x0B });
    // The object keeps its buffer between calls. The mr test sets byte 0 to 0 and fills bytes 2 to
    // 4, and the fw values in bytes 6 to 8 stay.
    QTest::newRow("mr motor keeps fw bytes") << Detect([](ZuActuatorDetect& d, uchar& len) {
        d.detectFwMotor(7, 3000, len);
        d.detectMrMotor(3, 3000, len);
    }) << bytes({ 0, 0, 3, 0xB8, 0x0B, 0, 7, 0xB8, 0x0B });
    QTest::newRow("mr motor auto") << Detect([](ZuActuatorDetect& d, uchar& len) { d.detectMrMotorAuto(1000, len); })
                                   << bytes({ 0, 1, 0, 0xE8, 0x03 });
    // The automatic test sets byte 1, so the single test has to clear it again; 1100 is 0x044C,
    // stored as 4C 04.
    QTest::newRow("mr single after auto") << Detect([](ZuActuatorDetect& d, uchar& len) {
        d.detectMrMotorAuto(1000, len);
        d.detectMrMotor(2, 1100, len);
    }) << bytes({ 0, 0, 2, 0x4C, 0x04 });
    // Leaving writes 0xFF to byte 0 only; motor and value of the last test remain.
    QTest::newRow("exit mr") << Detect([](ZuActuatorDetect& d, uchar& len) {
        d.detectMrMotor(3, 3000, len);
        d.exitMrDetect(len);
    }) << bytes({ 0xFF, 0, 3, 0xB8, 0x0B });
    QTest::newRow("fw auto") << Detect([](ZuActuatorDetect& d, uchar& len) { d.detectFwMotorAuto(3000, len); })
                             << bytes({ 1, 0, 0, 0, 0, 1, 0, 0xB8, 0x0B });
    // Two values follow each other here: 1500 as DC 05 in bytes 7 and 8, 200 as C8 00 in bytes 9
    // and 10.
    QTest::newRow("fw throttle") << Detect([](ZuActuatorDetect& d, uchar& len) { d.detectFwThrottle(1500, 200, len); })
                                 << bytes({ 1, 0, 0, 0, 0, 0, 16, 0xDC, 0x05, 0xC8, 0x00 });
    QTest::newRow("exit fw") << Detect([](ZuActuatorDetect& d, uchar& len) {
        d.detectFwMotor(7, 3000, len);
        d.exitFwDetect(len);
    }) << bytes({ 0xFF, 0, 0, 0, 0, 0, 7, 0xB8, 0x0B });
}

void TstPeriphCommands::actuatorPayload()
{
    QFETCH(Detect, fill);
    QFETCH(QByteArray, expected);
    ZuActuatorDetect d;
    uchar len = 0;
    fill(d, len);
    QCOMPARE(int(len), 20);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(d.data()), 20), expected + zeros(20 - expected.size()));
}

void TstPeriphCommands::actuatorRecord()
{
    ZuActuatorDetect d;
    uchar len = 0;
    const uchar* payload = d.detectFwMotor(7, 3000, len);
    // The payload is the object's own buffer and not a copy, so a later detect call changes what
    // this pointer shows.
    QCOMPARE(payload, d.data());
    ZUFcsMrProtocol p;
    // len is input and output: it goes in as the payload's 20 and comes back as 22, with id and
    // length in front.
    const uchar* r = p.actuatorDetect(payload, len);
    QVERIFY(r);
    QCOMPARE(int(len), 22);
    const QByteArray expected = bytes({ 0x33, 20, 1, 0, 0, 0, 0, 0, 7, 0xB8, 0x0B }) + zeros(11);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(r), len), expected);
}

KV_TEST(TstPeriphCommands)
#include "tst_periph.moc"
