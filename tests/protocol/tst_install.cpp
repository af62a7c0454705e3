// Installation and compass calibration commands.
#include "fcscmdtest.h"
#include "kvtest.h"

using namespace fcscmdtest;

// Checks the installation and compass commands in both directions against fixed byte rows. Builder
// rows call a protocol method and state the record it has to produce: an id byte, a count byte and
// the data. Parser rows feed a record in and state the return value and the output bytes. The two
// field tests then decode one record into named struct members, which a byte comparison cannot
// tell apart. Qt Test pairs a _data slot with its test by name, so the two have to be renamed
// together.
class TstInstallCommands : public QObject {
    Q_OBJECT
private slots:
    void builders_data();
    void builders() { checkBuilder(); }
    void parsers_data();
    void parsers() { checkParser(); }
    void rawSampleFields();
    void antennaPositionFields();
};

void TstInstallCommands::builders_data()
{
    // The columns have to exist before the first newRow, and the values streamed into a row must
    // follow their order and types: the builder, len on entry, the expected record.
    addColumns();
    const QByteArray cali = counting(26);
    const QByteArray att = counting(12);
    const QByteArray pos15 = counting(15);
    const QByteArray pos17 = counting(17);

    // A null pointer is no error here. Eight zero bytes go out in its place, even though len comes
    // in as 0.
    QTest::newRow("calibrateCompass null")
        << Builder([](ZUFcsProtocolBase& p, uchar& len) { return p.calibrateCompass(nullptr, len); }) << 0
        << rec(0xC0, zeros(8));
    QTest::newRow("calibrateCompass start") << Builder([](ZUFcsProtocolBase& p, uchar& len) {
        const uchar start = 1;
        return p.calibrateCompass(&start, len);
    }) << 1 << bytes({ 0xC0, 1, 1 });
    // One byte more than the 248 data bytes a record can hold, so the call has to fail. An empty
    // expected array stands for failure.
    QTest::newRow("calibrateCompass 249 bytes") << Builder([](ZUFcsProtocolBase& p, uchar& len) {
        static const QByteArray big(249, 'x');
        return p.calibrateCompass(u(big), len);
    }) << 249 << QByteArray();
    // len is 26 on entry, yet the record still carries eight zeros. With a null pointer the
    // caller's count must not be used, or 26 bytes would be read from nowhere.
    QTest::newRow("SendMagCaliResult null")
        << Builder([](ZUFcsProtocolBase& p, uchar& len) { return p.SendMagCaliResult(nullptr, len); }) << 26
        << rec(0xC2, zeros(8));
    QTest::newRow("SendMagCaliResult") << Builder([cali](ZUFcsProtocolBase& p, uchar& len) {
        return p.SendMagCaliResult(u(cali), len);
    }) << 26 << rec(0xC2, cali);
    // Same fallback as for 0xC2, this time with 0 on entry: the two results differ by id, not by
    // payload rules.
    QTest::newRow("SendExMagCaliResult null")
        << Builder([](ZUFcsProtocolBase& p, uchar& len) { return p.SendExMagCaliResult(nullptr, len); }) << 0
        << rec(0xCC, zeros(8));
    QTest::newRow("SendExMagCaliResult") << Builder([cali](ZUFcsProtocolBase& p, uchar& len) {
        return p.SendExMagCaliResult(u(cali), len);
    }) << 26 << rec(0xCC, cali);
    // A download request carries its argument as the single data byte. Here 0 gives F1 01 00;
    // further down 0x81 gives F3 01 81, with the high bit kept.
    QTest::newRow("downloadInstAttAngle")
        << Builder([](ZUFcsProtocolBase& p, uchar& len) { return p.downloadInstAttAngle(0, len); }) << 0
        << bytes({ 0xF1, 1, 0 });
    QTest::newRow("uploadInstAttAngle") << Builder([att](ZUFcsProtocolBase& p, uchar& len) {
        // The upload takes a writable pointer, but a value captured by copy is const inside the
        // lambda, hence the local array. It dies when the lambda returns, so the record handed
        // back must not point into it.
        QByteArray d = att;
        return p.uploadInstAttAngle(w(d), len);
    }) << 12 << rec(0xF0, att);
    QTest::newRow("downloadInstGPSAerialPOS ex")
        << Builder([](ZUFcsProtocolBase& p, uchar& len) { return p.downloadInstGPSAerialPOS(0x81, len); }) << 0
        << bytes({ 0xF3, 1, 0x81 });
    // Both antenna layouts, 15 and 17 bytes, go through one method and one id. The count in len is
    // what tells them apart, so it has to match the layout passed.
    QTest::newRow("uploadInstGPSAerialPOS 15") << Builder([pos15](ZUFcsProtocolBase& p, uchar& len) {
        QByteArray d = pos15;
        return p.uploadInstGPSAerialPOS(w(d), len);
    }) << 15 << rec(0xF2, pos15);
    QTest::newRow("uploadInstGPSAerialPOS 17") << Builder([pos17](ZUFcsProtocolBase& p, uchar& len) {
        QByteArray d = pos17;
        return p.uploadInstGPSAerialPOS(w(d), len);
    }) << 17 << rec(0xF2, pos17);
    QTest::newRow("downloadMagDec") << Builder([](ZUFcsProtocolBase& p, uchar& len) {
        return p.downloadMagDec(0, len);
    }) << 0 << bytes({ 0xC7, 1, 0 });
    QTest::newRow("uploadMagDec") << Builder([](ZUFcsProtocolBase& p, uchar& len) {
        // This upload takes raw bytes instead of a struct, so the byte order is up to the caller:
        // 2C 01 is 0x012C, or 300, low byte first.
        uchar dec[2] = { 0x2C, 0x01 };
        return p.uploadMagDec(dec, len);
    }) << 2 << bytes({ 0xC6, 2, 0x2C, 0x01 });
    QTest::newRow("downloadMagType") << Builder([](ZUFcsProtocolBase& p, uchar& len) {
        return p.downloadMagType(3, len);
    }) << 0 << bytes({ 0xC9, 1, 3 });
    QTest::newRow("uploadMagType") << Builder([](ZUFcsProtocolBase& p, uchar& len) {
        // -2 is 0xFFFE in 16 bits and goes out low byte first as FE FF. Like 0x0102 in the
        // redundancy row, it has two different bytes, so a swapped order shows up.
        tFCMagType type { -2 };
        return p.uploadMagType(&type, len);
    }) << 2 << bytes({ 0xC8, 2, 0xFE, 0xFF });
    QTest::newRow("downloadGPSRedMgr") << Builder([](ZUFcsProtocolBase& p, uchar& len) {
        return p.downloadGPSRedMgr(1, len);
    }) << 0 << bytes({ 0xD5, 1, 1 });
    QTest::newRow("uploadGPSRedMgr") << Builder([](ZUFcsProtocolBase& p, uchar& len) {
        tFCGPSRedType red { 0x0102 };
        return p.uploadGPSRedMgr(&red, len);
    }) << 2 << bytes({ 0xD4, 2, 0x02, 0x01 });
}

void TstInstallCommands::parsers_data()
{
    addParserColumns();
    const QByteArray sample = bytes({ 0x10, 0x00, 0xF0, 0xFF, 0x00, 0x01 });

    // The return value is the data byte itself, so 3 in the record comes back as 3. A wrong id or
    // a count other than 1 gives -1, which no data byte can be mistaken for.
    const Parser calibration
        = plain([](ZUFcsProtocolBase& p, const uchar* r) { return p.respondCalibrationCompass(r); });
    QTest::newRow("calibration done") << calibration << bytes({ 0xC0, 1, 0 }) << 0 << QByteArray();
    QTest::newRow("calibration code") << calibration << bytes({ 0xC0, 1, 3 }) << 3 << QByteArray();
    QTest::newRow("calibration length 2") << calibration << bytes({ 0xC0, 2, 0, 0 }) << -1 << QByteArray();
    QTest::newRow("calibration other id") << calibration << bytes({ 0xC1, 1, 0 }) << -1 << QByteArray();

    const Parser raw = into<tMagRawData>(
        [](ZUFcsProtocolBase& p, const uchar* r, tMagRawData* out) { return p.respondMagneticRawData(r, out); });
    const Parser exRaw = into<tMagRawData>(
        [](ZUFcsProtocolBase& p, const uchar* r, tMagRawData* out) { return p.respondExMagneticRawData(r, out); });
    // Built-in samples use id 0xC1 and external ones 0xCB, with the same six bytes of data. Each
    // parser has to refuse the other's id, since nothing else in the record tells the two sources
    // apart.
    QTest::newRow("raw sample") << raw << rec(0xC1, sample) << 0 << sample;
    // The count must match exactly. A seventh byte is refused, not cut off, and the output is
    // expected to be unwritten(6), as long as a good sample.
    QTest::newRow("raw sample length 7") << raw << rec(0xC1, sample + '\0') << -1 << unwritten(6);
    QTest::newRow("raw sample external id") << raw << rec(0xCB, sample) << -1 << unwritten(6);
    QTest::newRow("external sample") << exRaw << rec(0xCB, sample) << 0 << sample;
    QTest::newRow("external sample built-in id") << exRaw << rec(0xC1, sample) << -1 << unwritten(6);

    const Parser sendResult = plain([](ZUFcsProtocolBase& p, const uchar* r) { return p.respondSendMagCaliResult(r); });
    const Parser sendExResult
        = plain([](ZUFcsProtocolBase& p, const uchar* r) { return p.respondSendExMagCaliResult(r); });
    QTest::newRow("result sent") << sendResult << bytes({ 0xC2, 1, 0 }) << 0 << QByteArray();
    QTest::newRow("result refused") << sendResult << bytes({ 0xC2, 1, 2 }) << 2 << QByteArray();
    QTest::newRow("result length 0") << sendResult << bytes({ 0xC2, 0 }) << -1 << QByteArray();
    QTest::newRow("ex result sent") << sendExResult << bytes({ 0xCC, 1, 5 }) << 5 << QByteArray();
    QTest::newRow("ex result built-in id") << sendExResult << bytes({ 0xC2, 1, 5 }) << -1 << QByteArray();

    const Parser att = into<tFCInstallAttAngle>(
        [](ZUFcsProtocolBase& p, const uchar* r, tFCInstallAttAngle* out) { return p.respondInstAttAngle(r, out); });
    // Twelve bytes fill the struct. Eleven, or a one-byte reply, must be refused as a whole
    // instead of filling part of it.
    QTest::newRow("attitude") << att << rec(0xF1, counting(12)) << 0 << counting(12);
    QTest::newRow("attitude length 11") << att << rec(0xF1, counting(11)) << -1 << unwritten(12);
    QTest::newRow("attitude one byte") << att << bytes({ 0xF1, 1, 0 }) << -1 << unwritten(12);

    // The ids are those the upload builders write. The antenna upload is left out because its
    // reply has two data bytes and its own struct; it has its rows below.
    addStoredResultRows(
        {
            { "upload attitude", 0xF0, &ZUFcsProtocolBase::respondUploadInstAttAngle },
            { "upload declination", 0xC6, &ZUFcsProtocolBase::respondUploadMagDec },
            { "upload compass type", 0xC8, &ZUFcsProtocolBase::respondUploadMagType },
            { "upload redundancy", 0xD4, &ZUFcsProtocolBase::respondUploadGPSRedMgr },
        },
        1);

    const Parser pos
        = into<tFCInstallGPSAerialPos>([](ZUFcsProtocolBase& p, const uchar* r, tFCInstallGPSAerialPos* out) {
              return p.respondInstGPSAerialPOS(r, out);
          });
    const Parser posEx
        = into<tFCInstallGPSAerialPosEx>([](ZUFcsProtocolBase& p, const uchar* r, tFCInstallGPSAerialPosEx* out) {
              return p.respondInstGPSAerialPOSEx(r, out);
          });
    // Both layouts arrive under id 0xF3, and each parser accepts just its own length. A caller
    // that does not know which one is coming has to choose by the count byte, 15 or 17.
    QTest::newRow("antenna 15") << pos << rec(0xF3, counting(15)) << 0 << counting(15);
    QTest::newRow("antenna 17 refused") << pos << rec(0xF3, counting(17)) << -1 << unwritten(15);
    QTest::newRow("antenna ex 17") << posEx << rec(0xF3, counting(17)) << 0 << counting(17);
    QTest::newRow("antenna ex 15 refused") << posEx << rec(0xF3, counting(15)) << -1 << unwritten(17);
    QTest::newRow("antenna other id") << pos << rec(0xF2, counting(15)) << -1 << unwritten(15);

    const Parser ack
        = into<tFCInstallGPSAerialPosAck>([](ZUFcsProtocolBase& p, const uchar* r, tFCInstallGPSAerialPosAck* out) {
              return p.respondUploadInstGPSAerailPOS(r, out);
          });
    QTest::newRow("antenna ack") << ack << bytes({ 0xF2, 2, 1, 0 }) << 0 << bytes({ 1, 0 });
    QTest::newRow("antenna ack one byte") << ack << bytes({ 0xF2, 1, 0 }) << -1 << unwritten(2);
    QTest::newRow("antenna ack other id") << ack << bytes({ 0xF3, 2, 1, 0 }) << -1 << unwritten(2);

    const Parser dec = into<tFCMagDec>(
        [](ZUFcsProtocolBase& p, const uchar* r, tFCMagDec* out) { return p.respondDownloadMagDec(r, out); });
    const Parser type = into<tFCMagType>(
        [](ZUFcsProtocolBase& p, const uchar* r, tFCMagType* out) { return p.respondDownloadMagType(r, out); });
    const Parser red = into<tFCGPSRedType>(
        [](ZUFcsProtocolBase& p, const uchar* r, tFCGPSRedType* out) { return p.respondDownloadGPSRedMgr(r, out); });
    QTest::newRow("declination") << dec << bytes({ 0xC7, 2, 0x2C, 0x01 }) << 0 << bytes({ 0x2C, 0x01 });
    QTest::newRow("declination one byte") << dec << bytes({ 0xC7, 1, 5 }) << -1 << unwritten(2);
    QTest::newRow("compass type") << type << bytes({ 0xC9, 2, 3, 0 }) << 0 << bytes({ 3, 0 });
    // Same length and data as a good compass type reply, so the id alone has to cause the refusal.
    QTest::newRow("compass type declination id") << type << bytes({ 0xC7, 2, 3, 0 }) << -1 << unwritten(2);
    QTest::newRow("redundancy") << red << bytes({ 0xD5, 2, 1, 0 }) << 0 << bytes({ 1, 0 });
    QTest::newRow("redundancy length 3") << red << bytes({ 0xD5, 3, 1, 0, 0 }) << -1 << unwritten(2);
}

void TstInstallCommands::rawSampleFields()
{
    ZUFcsMrProtocol p;
    const QByteArray r = bytes({ 0xC1, 6, 0x10, 0x00, 0xF0, 0xFF, 0x00, 0x01 });
    // Zeroed first, so a field the parser failed to fill would read 0 and miss the non-zero values
    // expected below.
    tMagRawData s {};
    QCOMPARE(p.respondMagneticRawData(u(r), &s), 0);
    QCOMPARE(int(s.x), 16);
    // F0 FF is 0xFFF0 low byte first, which is -16 as a signed 16-bit value. Reading it as
    // unsigned would give 65520.
    QCOMPARE(int(s.y), -16);
    QCOMPARE(int(s.z), 256);
}

void TstInstallCommands::antennaPositionFields()
{
    // antenna 1, x 1000 mm, y -2 mm, z 0x01020304 mm, direction -100, hlAngle 9000
    const QByteArray data
        = bytes({ 1, 0xE8, 0x03, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 0x04, 0x03, 0x02, 0x01, 0x9C, 0xFF, 0x28, 0x23 });
    // The 17 bytes split as 1 + 4 + 4 + 4 + 2 + 2. The four-byte fields start at offset 1, so
    // padding after the antenna byte would shift the values that follow. For example, E8 03 00 00
    // is 0x3E8, or 1000, and 9C FF is 0xFF9C, or -100.
    ZUFcsMrProtocol p;
    const QByteArray r = rec(0xF3, data);
    tFCInstallGPSAerialPosEx pos {};
    QCOMPARE(p.respondInstGPSAerialPOSEx(u(r), &pos), 0);
    QCOMPARE(int(pos.antenna), 1);
    QCOMPARE(int(pos.xForward), 1000);
    QCOMPARE(int(pos.yRight), -2);
    QCOMPARE(int(pos.zDown), 0x01020304);
    QCOMPARE(int(pos.direction), -100);
    QCOMPARE(int(pos.hlAngle), 9000);
}

KV_TEST(TstInstallCommands)
#include "tst_install.moc"
