// Control-parameter download and upload: 0xFD, 0xFC, 0xFA and bare result replies.
#include "fcscmdtest.h"
#include "kvtest.h"

#include <vector>

using namespace fcscmdtest;

namespace {

// Expected value for an output the call must leave alone. It cannot clash with a real one, as ids
// run from 0 to 4095 and type codes and result bytes are not negative.
const int NotWritten = -1;
// Lies far above the 12-bit id range, so no decoded id can equal it.
const uint Sentinel = 0xA5A5A5A5u;

// Turns an untouched output into NotWritten, so that one int column can state either a value or
// the absence of a write.
int asResult(uint v)
{
    return v == Sentinel ? NotWritten : int(v);
}

// A type no reply names.
const PROTOCOL_TYPE TypeSentinel = static_cast<PROTOCOL_TYPE>(0xA5);

// The overload for vehicle types compares with the sentinel first, so that protocolTypeCode is not
// asked about a value that names no type.
int asResult(PROTOCOL_TYPE v)
{
    return v == TypeSentinel ? NotWritten : protocolTypeCode(v);
}

// The heap buffer ends with the record's last byte, so a decoder reading beyond it can be caught
// by AddressSanitizer.
std::vector<uchar> exactly(const QByteArray& record)
{
    return std::vector<uchar>(record.begin(), record.end());
}

} // namespace

// The reply tests decode with a multirotor object even where the record names a fixed wing or
// quad-plane. The vehicle type must therefore come from the record, not from the object's class.
class TstCtrlPara : public QObject {
    Q_OBJECT
private slots:
    void builders_data();
    void builders() { checkBuilder(); }
    void downloadReply_data();
    void downloadReply();
    void downloadReplyId_data();
    void downloadReplyId();
    void uploadAck_data();
    void uploadAck();
    void uploadAckId_data();
    void uploadAckId();
    void resultReply_data();
    void resultReply();
};

void TstCtrlPara::builders_data()
{
    addColumns();
    // Static, because the row functions use these arrays without capturing them and run after this
    // function has returned.
    static const QByteArray s14 = counting(14);
    static const QByteArray s246 = counting(246);
    static const QByteArray s247 = counting(247);

    // The high nibble of the third byte is the vehicle code and its low nibble holds the top four
    // id bits. The code differs from the PROTOCOL_TYPE number: multirotor is 2 here, fixed wing 1
    // and quad-plane 3.
    QTest::newRow("download MR") << Builder([](ZUFcsProtocolBase& p, uchar& len) {
        return p.downloadCtrlPara(243, PROTOCOL_FCS_MR, len);
    }) << 0 << bytes({ 0xFD, 2, 0x20, 0xF3 });
    QTest::newRow("download FW") << Builder([](ZUFcsProtocolBase& p, uchar& len) {
        return p.downloadCtrlPara(243, PROTOCOL_FCS_FW, len);
    }) << 0 << bytes({ 0xFD, 2, 0x10, 0xF3 });
    QTest::newRow("download QP") << Builder([](ZUFcsProtocolBase& p, uchar& len) {
        return p.downloadCtrlPara(243, PROTOCOL_FCS_QP, len);
    }) << 0 << bytes({ 0xFD, 2, 0x30, 0xF3 });
    // 3744 is 0xEA0, so E shares a byte with vehicle code 1 and A0 follows, giving 1E A0.
    QTest::newRow("download FW 3744") << Builder([](ZUFcsProtocolBase& p, uchar& len) {
        return p.downloadCtrlPara(3744, PROTOCOL_FCS_FW, len);
    }) << 0 << bytes({ 0xFD, 2, 0x1E, 0xA0 });
    // Only twelve id bits fit: 0x1234 is cut to 0x234 without an error and goes out as 22 34.
    QTest::newRow("download drops high id bits")
        << Builder([](ZUFcsProtocolBase& p, uchar& len) { return p.downloadCtrlPara(0x1234, PROTOCOL_FCS_MR, len); })
        << 0 << bytes({ 0xFD, 2, 0x22, 0x34 });
    // 6 names no type (a cast makes one only on purpose).
    for (int type : { 0, 4, 5, 6 }) {
        // The type is captured by value because the loop variable is gone when the row runs. A
        // starting len of 7 lets a refusal that changed len be told from one that left it alone.
        QTest::addRow("download type %d", type) << Builder([type](ZUFcsProtocolBase& p, uchar& len) {
            return p.downloadCtrlPara(5, static_cast<PROTOCOL_TYPE>(type), len);
        }) << 7 << QByteArray();
    }
    // Length 16 is two bytes of vehicle code and id plus the 14 parameter bytes; 58 is 0x3A.
    const QByteArray upload58 = bytes({ 0xFC, 16, 0x10, 0x3A }) + s14;
    // The built length depends on size only, whatever len holds on entry.
    for (int lenIn : { 0, 18, 200, 255 }) {
        QTest::addRow("upload FW 58, len %d on entry", lenIn) << Builder([](ZUFcsProtocolBase& p, uchar& len) {
            return p.uploadCtrlPara(58, PROTOCOL_FCS_FW, u(s14), 14, len);
        }) << lenIn << upload58;
    }
    // A null pointer is acceptable when the size is 0, and the record then holds just the vehicle
    // code and id.
    QTest::newRow("upload without bytes") << Builder([](ZUFcsProtocolBase& p, uchar& len) {
        return p.uploadCtrlPara(5, PROTOCOL_FCS_MR, nullptr, 0, len);
    }) << 0 << bytes({ 0xFC, 2, 0x20, 0x05 });
    // The largest upload accepted: 246 bytes give length 248 and a record of 250 bytes. One more
    // byte, in the next row, is refused instead of cut.
    QTest::newRow("upload of 246 bytes") << Builder([](ZUFcsProtocolBase& p, uchar& len) {
        return p.uploadCtrlPara(1, PROTOCOL_FCS_QP, u(s246), 246, len);
    }) << 0 << bytes({ 0xFC, 248, 0x30, 0x01 }) + s246;
    QTest::newRow("upload of 247 bytes") << Builder([](ZUFcsProtocolBase& p, uchar& len) {
        return p.uploadCtrlPara(1, PROTOCOL_FCS_QP, u(s247), 247, len);
    }) << 0 << QByteArray();
    QTest::newRow("upload type 0") << Builder([](ZUFcsProtocolBase& p, uchar& len) {
        return p.uploadCtrlPara(58, PROTOCOL_NONE, u(s14), 14, len);
    }) << 3 << QByteArray();
}

void TstCtrlPara::downloadReply_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("paraId");
    QTest::addColumn<int>("planeType");
    QTest::addColumn<QByteArray>("data"); // bytes written into the caller's buffer

    const int n = NotWritten;
    // The result is the number of parameter bytes, that is length minus 2, so 0 is a success with
    // nothing to copy.
    QTest::newRow("MR, no bytes") << bytes({ 0xFC, 2, 0x20, 0x05 }) << 0 << 5 << 1 << QByteArray();
    QTest::newRow("FW, three bytes") << bytes({ 0xFC, 5, 0x10, 0x3A, 7, 8, 9 }) << 3 << 58 << 2 << bytes({ 7, 8, 9 });
    // The low nibble F and the byte FF give 0xFFF, the highest possible id, while the high nibble
    // 3 still selects the quad-plane.
    QTest::newRow("QP, id 4095") << bytes({ 0xFC, 3, 0x3F, 0xFF, 1 }) << 1 << 4095 << 3 << bytes({ 1 });
    // A length below 2 cannot hold vehicle code and id and gives -2. A wrong identifier or an
    // unknown vehicle code gives -1.
    QTest::newRow("length 1") << bytes({ 0xFC, 1, 0x20 }) << -2 << n << n << QByteArray();
    QTest::newRow("length 0") << bytes({ 0xFC, 0 }) << -2 << n << n << QByteArray();
    QTest::newRow("other id") << bytes({ 0xFD, 2, 0x20, 0x05 }) << -1 << n << n << QByteArray();
    // Nothing is written for a reply with an unknown vehicle code.
    QTest::newRow("code nibble 4") << bytes({ 0xFC, 4, 0x40, 0x05, 1, 2 }) << -1 << n << n << QByteArray();
    QTest::newRow("code nibble 0") << bytes({ 0xFC, 3, 0x00, 0x05, 1 }) << -1 << n << n << QByteArray();
    // The length byte's maximum of 255 leaves 253 parameter bytes, the most a caller's buffer must
    // be able to take.
    QTest::newRow("largest reply") << bytes({ 0xFC, 255, 0x2F, 0xFF }) + counting(253) << 253 << 4095 << 1
                                   << counting(253);
}

void TstCtrlPara::downloadReply()
{
    QFETCH(QByteArray, record);
    QFETCH(int, result);
    QFETCH(int, paraId);
    QFETCH(int, planeType);
    QFETCH(QByteArray, data);

    ZUFcsMrProtocol p;
    const auto exact = exactly(record);
    // The documented minimum, so a copy past it trips the sanitizer.
    std::vector<uchar> buffer(ZUFcsProtocolBase::CtrlParaReplyBuffer, uchar(Unwritten));
    uint id = Sentinel;
    PROTOCOL_TYPE type = TypeSentinel;
    QCOMPARE(p.respondDownloadCtrlPara(id, type, exact.data(), buffer.data()), result);
    QCOMPARE(asResult(id), paraId);
    QCOMPARE(asResult(type), planeType);
    const QByteArray written(reinterpret_cast<const char*>(buffer.data()), int(buffer.size()));
    // The whole buffer is compared, data first and then the untouched fill, so bytes written
    // beyond the reported count are noticed too.
    QCOMPARE(written, data + unwritten(int(buffer.size()) - data.size()));
}

void TstCtrlPara::downloadReplyId_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("id");
    QTest::newRow("id 5") << bytes({ 0xFC, 2, 0x20, 0x05 }) << 5;
    QTest::newRow("id 3744 with bytes") << bytes({ 0xFC, 4, 0x1E, 0xA0, 1, 2 }) << 3744;
    // Id 0 is a real id, which is why a record too short to hold one gives -1 instead.
    QTest::newRow("structure id 0") << bytes({ 0xFC, 2, 0x20, 0x00 }) << 0;
    QTest::newRow("one data byte") << bytes({ 0xFC, 1, 0x20 }) << -1;
    QTest::newRow("no data byte") << bytes({ 0xFC, 0 }) << -1;
}

void TstCtrlPara::downloadReplyId()
{
    QFETCH(QByteArray, record);
    QFETCH(int, id);
    ZUFcsMrProtocol p;
    const auto exact = exactly(record);
    QCOMPARE(p.respondDownloadCtrlParaId(exact.data()), id);
}

void TstCtrlPara::uploadAck_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("paraId");
    QTest::addColumn<int>("planeType");
    QTest::addColumn<int>("code"); // the acknowledgement's result byte

    const int n = NotWritten;
    // The data are the acknowledged command FC, vehicle code and id as in the upload, and the
    // result byte.
    QTest::newRow("FW 58 taken") << bytes({ 0xFA, 4, 0xFC, 0x10, 0x3A, 0 }) << 1 << 58 << 2 << 0;
    // The return value 1 means only that the acknowledgement was decoded. Whether the upload was
    // taken is told by the result byte, here 7.
    QTest::newRow("MR 5 refused") << bytes({ 0xFA, 4, 0xFC, 0x20, 0x05, 7 }) << 1 << 5 << 1 << 7;
    QTest::newRow("length 3") << bytes({ 0xFA, 3, 0xFC, 0x10, 0x3A }) << -2 << n << n << n;
    // An acknowledgement of some other command gives -3, so a caller can tell it from a malformed
    // one at -2.
    QTest::newRow("not for 0xFC") << bytes({ 0xFA, 4, 0xFD, 0x10, 0x3A, 0 }) << -3 << n << n << n;
    QTest::newRow("other id") << bytes({ 0xFB, 4, 0xFC, 0x10, 0x3A, 0 }) << -1 << n << n << n;
    // Unlike the download reply, id and result byte are already written when the unknown vehicle
    // code leads to -1; only the type stays untouched. Callers must check the return value before
    // using the outputs.
    QTest::newRow("code nibble 4") << bytes({ 0xFA, 4, 0xFC, 0x40, 0x05, 0 }) << -1 << 5 << n << 0;
}

void TstCtrlPara::uploadAck()
{
    QFETCH(QByteArray, record);
    QFETCH(int, result);
    QFETCH(int, paraId);
    QFETCH(int, planeType);
    QFETCH(int, code);
    ZUFcsMrProtocol p;
    const auto exact = exactly(record);
    uint id = Sentinel;
    PROTOCOL_TYPE type = TypeSentinel;
    uchar r = uchar(Unwritten);
    QCOMPARE(p.respondUploadCtrlPara(id, type, exact.data(), &r), result);
    QCOMPARE(asResult(id), paraId);
    QCOMPARE(asResult(type), planeType);
    // A result byte equal to Unwritten would read as not written, so rows must not use that value
    // as their code.
    QCOMPARE(r == uchar(Unwritten) ? NotWritten : int(r), code);
}

void TstCtrlPara::uploadAckId_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("id");
    QTest::newRow("id 58") << bytes({ 0xFA, 4, 0xFC, 0x10, 0x3A, 0 }) << 58;
    // A refusal gives 0 here, not the -1 of respondDownloadCtrlParaId, so the two return values
    // cannot be checked in the same way.
    QTest::newRow("not for 0xFC") << bytes({ 0xFA, 4, 0xFD, 0x10, 0x3A, 0 }) << 0;
    // The id bytes are present, but without the result byte the acknowledgement is incomplete and
    // its id is not reported.
    QTest::newRow("length 3") << bytes({ 0xFA, 3, 0xFC, 0x10, 0x3A }) << 0;
    QTest::newRow("length 1") << bytes({ 0xFA, 1, 0xFC }) << 0;
}

void TstCtrlPara::uploadAckId()
{
    QFETCH(QByteArray, record);
    QFETCH(int, id);
    ZUFcsMrProtocol p;
    const auto exact = exactly(record);
    QCOMPARE(p.respondUploadCtrlParaId(exact.data()), id);
}

void TstCtrlPara::resultReply_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("cmd");
    QTest::addColumn<int>("result");
    QTest::newRow("result 7") << bytes({ 0xD0, 1, 7 }) << 0xD0 << 7;
    QTest::newRow("result 0") << bytes({ 0xD0, 1, 0 }) << 0xD0 << 0;
    // The result byte is returned as 0 to 255 and errors are negative. 255 must therefore not turn
    // into -1, as it would through a signed char.
    QTest::newRow("result 255") << bytes({ 0xB5, 1, 255 }) << 0xB5 << 255;
    // The length must be exactly 1, so a longer reply is refused with -2 even though its first
    // data byte could be read.
    QTest::newRow("length 2") << bytes({ 0xD0, 2, 7, 0 }) << 0xD0 << -2;
    QTest::newRow("length 0") << bytes({ 0xD0, 0 }) << 0xD0 << -2;
    // The record is well formed but answers a command other than the one asked about, which gives
    // -1.
    QTest::newRow("other command") << bytes({ 0xD0, 1, 7 }) << 0xD1 << -1;
}

void TstCtrlPara::resultReply()
{
    QFETCH(QByteArray, record);
    QFETCH(int, cmd);
    QFETCH(int, result);
    ZUFcsMrProtocol p;
    const auto exact = exactly(record);
    QCOMPARE(p.respondCommand(exact.data(), uchar(cmd)), result);
}

KV_TEST(TstCtrlPara)
#include "tst_ctrlpara.moc"
