// S.BUS frame collection and decoding, yoke and heartbeat records, stick conversions.
#include "kvtest.h"
#include "packagetest.h"
#include "sbusprotocol.h"
#include "zuprotocolpluginfactory.h"
#include "zutelemetrydata.h"

#include <QtTest>
#include <memory>

using packagetest::bytes;
using packagetest::Recorder;

namespace {

// 0F, 16 channels of 11 bits packed little-endian, flags, end byte.
QByteArray frame(const QList<int>& channels, int flags = 0, int end = 0)
{
    // 16 channels of 11 bits are 176 bits, or 22 bytes; with start, flags and end byte that makes
    // 25.
    QByteArray f(25, '\0');
    f[0] = 0x0F;
    // Bit k belongs to channel k / 11 and goes to byte 1 + k / 8. The lowest bit of the second
    // channel is k = 11, so it lands in byte 2, bit 3. A list with fewer than 16 channels is
    // filled up with 0 by value().
    for (int k = 0; k < 176; ++k)
        if (channels.value(k / 11) >> (k % 11) & 1) f[1 + k / 8] = char(f.at(1 + k / 8) | 1 << (k % 8));
    f[23] = char(flags);
    f[24] = char(end);
    return f;
}

QList<int> same(int value)
{
    return QList<int>() << value << value << value << value << value << value << value << value << value << value
                        << value << value << value << value << value << value;
}

// Reads the first 32 bytes of the decoded record as 16 values, low byte first: 00 04 is 1024. The
// result can be compared directly with the list given to frame().
QList<int> decoded(const uchar* rx)
{
    QList<int> channels;
    for (int i = 0; i < 16; ++i)
        channels << (rx[2 * i] | rx[2 * i + 1] << 8);
    return channels;
}

struct Fresh {
    Fresh()
    {
        // State shared by all instances outlives a test, so it is reset before the new instance is
        // made. Without this, the counters checked below would depend on which tests ran earlier.
        SBusProtocol::resetSharedState();
        // The factory returns a more general pointer; the static_cast is unchecked and relies on
        // PROTOCOL_SBUS giving an SBusProtocol.
        p.reset(static_cast<SBusProtocol*>(ZUProtocolPluginFactory::instance()->createInstance(PROTOCOL_SBUS)));
        p->setReceiver(&rec);
    }
    // The chunk is taken by value so that receiveData(), which wants a writable pointer, cannot
    // change the caller's bytes.
    int feed(QByteArray chunk) { return p->receiveData(reinterpret_cast<uchar*>(chunk.data()), uint(chunk.size())); }
    std::unique_ptr<SBusProtocol> p;
    Recorder rec;
};

// All 16 values differ, so a swapped or shifted channel shows. 0x555 and 0x2AA are complementary
// bit patterns, and 0 and 2047 are the limits of 11 bits.
const QList<int> distinct = { 0, 2047, 1, 1024, 172, 1811, 0x555, 0x2AA, 1000, 1100, 1578, 470, 3, 1536, 512, 2046 };

} // namespace

class TstSBus : public QObject {
    Q_OBJECT
private slots:
    void decode_data();
    void decode();
    void endByte_data();
    void endByte();
    void chunks_data();
    void chunks();
    void raw2Yoke_data();
    void raw2Yoke();
    void yokeRecords();
    void heartbeat();
    void features();
    void object();
};

void TstSBus::decode_data()
{
    QTest::addColumn<QList<int>>("channels");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QList<int>>("ch17ch18state");
    QTest::newRow("centred") << same(1024) << 0x00 << QList<int>({ 0, 0, 0 });
    // Bits 0 and 1 of the flags are channels 17 and 18, bit 2 a lost frame, bit 3 failsafe.
    // Failsafe gives state 3 with or without bit 2; a lost frame alone gives 1.
    QTest::newRow("failsafe and lost") << same(1024) << 0x0C << QList<int>({ 0, 0, 3 });
    QTest::newRow("failsafe") << same(1024) << 0x08 << QList<int>({ 0, 0, 3 });
    QTest::newRow("frame lost") << same(1024) << 0x04 << QList<int>({ 0, 0, 1 });
    QTest::newRow("channels 17, 18") << same(1024) << 0x03 << QList<int>({ 1, 1, 0 });
    QTest::newRow("distinct channels") << distinct << 0x01 << QList<int>({ 1, 0, 0 });
}

void TstSBus::decode()
{
    QFETCH(QList<int>, channels);
    QFETCH(int, flags);
    QFETCH(QList<int>, ch17ch18state);
    Fresh s;
    QCOMPARE(s.feed(frame(channels, flags)), 1);
    // Feeding only collects the frame; this call unpacks it into the record that getRxPackage()
    // shows.
    QCOMPARE(s.p->change2SBusData(), 1);
    const uchar* rx = s.p->getRxPackage();
    QCOMPARE(decoded(rx), channels);
    // Behind the 32 channel bytes come channel 17, channel 18 and the state, one byte each.
    QCOMPARE(QList<int>({ rx[32], rx[33], rx[34] }), ch17ch18state);
    QCOMPARE(int(s.p->getState()), ch17ch18state[2]);
    QCOMPARE(rx[35] | rx[36] << 8, 1);
    QCOMPARE(rx[37] | rx[38] << 8, 0); // frame number of the first frame
}

void TstSBus::endByte_data()
{
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("result");
    QTest::newRow("00") << 0x00 << 1;
    QTest::newRow("04") << 0x04 << 1;
    QTest::newRow("14") << 0x14 << 1;
    // 0x00 is accepted, and so is each listed value with low half 4. A low half of 0 is not
    // enough, as 0x40 is refused.
    QTest::newRow("24") << 0x24 << 1;
    QTest::newRow("F4") << 0xF4 << 1;
    QTest::newRow("01 discards") << 0x01 << 2;
    QTest::newRow("0F discards") << 0x0F << 2;
    QTest::newRow("40 discards") << 0x40 << 2;
}

// A bad end byte reports failure with the last good frame still in the record.
void TstSBus::endByte()
{
    QFETCH(int, end);
    QFETCH(int, result);
    Fresh s;
    const QByteArray good = frame(same(1024));
    // A good frame must come first, or there would be nothing for a failure report to fall back
    // on.
    QCOMPARE(s.feed(good), 1);
    QCOMPARE(s.feed(frame(distinct, 0, end)), result);
    // The recorder notes one letter for each report, S for a good frame and F for a failure.
    QCOMPARE(s.rec.kinds, result == 1 ? QString("SS") : QString("SF"));
    const QByteArray reported = s.rec.packages.at(1);
    // The 25 frame bytes are followed by two more, the first of which carries the frame number.
    QCOMPARE(reported.size(), 27);
    QCOMPARE(reported.left(25), result == 1 ? frame(distinct, 0, end) : good);
    // the frame number counts every frame end; the failure report keeps the good frame's number
    QCOMPARE(int(uchar(reported.at(25))), result == 1 ? 1 : 0);
    // Decoding works on the frame that is held, so after a bad end byte it yields the centred
    // sticks again and not the refused channels.
    s.p->decodeData();
    QCOMPARE(decoded(s.p->getRxPackage()), result == 1 ? distinct : same(1024));
}

void TstSBus::chunks_data()
{
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<QList<int>>("results");
    QTest::addColumn<QString>("kinds");
    const QByteArray a = frame(same(1024));
    const QByteArray b = frame(distinct);
    const QByteArray bad = frame(distinct, 0, 0x01);
    QTest::newRow("one frame") << QList<QByteArray>({ a }) << QList<int>({ 1 }) << "S";
    QTest::newRow("split at 1") << QList<QByteArray>({ a.left(1), a.mid(1) }) << QList<int>({ 0, 1 }) << "S";
    QTest::newRow("split before end byte")
        << QList<QByteArray>({ a.left(24), a.mid(24) }) << QList<int>({ 0, 1 }) << "S";
    // The second chunk has the last 5 bytes of one frame and the first 10 of the next, so
    // collected bytes must survive from call to call.
    QTest::newRow("end of one, start of next: both reported")
        << QList<QByteArray>({ a.left(20), a.mid(20) + b.left(10), b.mid(10) }) << QList<int>({ 0, 1, 1 }) << "SS";
    QTest::newRow("two frames in one chunk") << QList<QByteArray>({ a + b }) << QList<int>({ 1 }) << "SS";
    // The return value is that of the first frame that ends in the chunk, here 2, although a good
    // one follows. It is no count either: two good frames give 1. Whoever needs each frame has to
    // use the receiver's reports.
    QTest::newRow("bad then good in one chunk") << QList<QByteArray>({ bad + a }) << QList<int>({ 2 }) << "FS";
    QTest::newRow("good then bad in one chunk") << QList<QByteArray>({ a + bad }) << QList<int>({ 1 }) << "SF";
    // None of the noise bytes is 0x0F, so they are skipped until the start byte comes.
    QTest::newRow("noise before the start byte")
        << QList<QByteArray>({ bytes({ 0x00, 0x55, 0xAA }) + a }) << QList<int>({ 1 }) << "S";
    QTest::newRow("empty chunk") << QList<QByteArray>({ QByteArray() }) << QList<int>({ 0 }) << "";
}

void TstSBus::chunks()
{
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(QList<int>, results);
    QFETCH(QString, kinds);
    Fresh s;
    QList<int> got;
    for (const QByteArray& c : chunks)
        got << s.feed(c);
    QCOMPARE(got, results);
    QCOMPARE(s.rec.kinds, kinds);
    // frame numbers in order behind each reported good frame
    int number = 0;
    // The number also goes up for a failed frame: in "bad then good" the good frame is number 1.
    // The failure's own byte is left out, since it repeats an earlier number.
    for (int i = 0; i < s.rec.packages.size(); ++i, ++number)
        if (kinds.at(i) == 'S') QCOMPARE(int(uchar(s.rec.packages.at(i).at(25))), number);
}

void TstSBus::raw2Yoke_data()
{
    QTest::addColumn<int>("raw");
    QTest::addColumn<int>("sbusByte");
    QTest::addColumn<int>("yokeByte");
    QTest::addColumn<float>("percent");
    QTest::newRow("1024 centre") << 1024 << 128 << 128 << 0.0f;
    // (1000 - 1024) / 554 * 100 is about -4.33; the byte is 128 plus this, cut to 123. In the same
    // way 1100 gives 13.7 percent and 141.
    QTest::newRow("1000") << 1000 << 123 << 123 << float((1000 - 1024) / 554.0 * 100);
    QTest::newRow("1100") << 1100 << 141 << 141 << float((1100 - 1024) / 554.0 * 100);
    QTest::newRow("1578 full up") << 1578 << 228 << 228 << 100.0f;
    // One step past full deflection the value does not stay at 100 but jumps to 110 percent, so
    // 1579 and 2047 give the same byte, 238.
    QTest::newRow("1579 above range") << 1579 << 238 << 238 << 110.0f;
    QTest::newRow("2047") << 2047 << 238 << 238 << 110.0f;
    QTest::newRow("470 full down") << 470 << 28 << 28 << -100.0f;
    // the two conversions differ below range: S.BUS 18, yoke telemetry 17
    QTest::newRow("469 below range: S.BUS 18, yoke 17") << 469 << 18 << 17 << -110.0f;
    QTest::newRow("0 below range: S.BUS 18, yoke 17") << 0 << 18 << 17 << -110.0f;
}

void TstSBus::raw2Yoke()
{
    QFETCH(int, raw);
    QFETCH(int, sbusByte);
    QFETCH(int, yokeByte);
    QFETCH(float, percent);
    QCOMPARE(int(SBusProtocol::raw2Yoke(ushort(raw))), sbusByte);
    QCOMPARE(int(ZUYokeTelemetryData::raw2Yoke(ushort(raw))), yokeByte);
    // QCOMPARE compares floats with a relative tolerance, which is of no use around 0, so both
    // sides are moved up by 1.
    if (percent == 0.0f)
        QCOMPARE(SBusProtocol::raw2FYoke(ushort(raw)) + 1.0f, 1.0f);
    else
        QCOMPARE(SBusProtocol::raw2FYoke(ushort(raw)), percent);
}

void TstSBus::yokeRecords()
{
    Fresh s;
    uchar len = 0;
    // before any frame: all channels 0 -> below range
    const uchar* r = s.p->yokeData(uchar(7), len);
    // Four header bytes and one byte per channel. Byte 2 is the running counter, byte 3 the value
    // passed in.
    QCOMPARE(int(len), 20);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(r), len), bytes({ 0x11, 0x12, 0, 7 }) + QByteArray(16, char(18)));

    QCOMPARE(s.feed(frame(same(1024))), 1);
    r = s.p->yokeData(uchar(2), len);
    QCOMPARE(
        QByteArray(reinterpret_cast<const char*>(r), len), bytes({ 0x11, 0x12, 1, 2 }) + QByteArray(16, char(128)));
    // between frames the same sticks again, with the next counter
    r = s.p->yokeData(uchar(2), len);
    QCOMPARE(
        QByteArray(reinterpret_cast<const char*>(r), len), bytes({ 0x11, 0x12, 2, 2 }) + QByteArray(16, char(128)));

    QCOMPARE(s.feed(frame(distinct)), 1);
    // yokeData() also takes a pointer, and a plain 0 would convert to either type; the uchar cast
    // picks this overload.
    r = s.p->yokeData(uchar(0), len);
    QByteArray expected = bytes({ 0x11, 0x12, 3, 0 });
    for (int c : distinct)
        expected.append(char(SBusProtocol::raw2Yoke(ushort(c))));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(r), len), expected);

    // from raw channel values given by the caller
    QByteArray raw;
    // Low byte first, as the pointer overload reads them: 1811 is 0x0713 and becomes 13 07.
    for (int c : distinct)
        raw += bytes({ c & 0xFF, c >> 8 });
    r = s.p->yokeData(reinterpret_cast<const uchar*>(raw.constData()), len);
    QCOMPARE(int(len), 21);
    // This record has five header bytes and so 21 in all; mid(4) drops the other record's header
    // and leaves the same 16 channel bytes.
    QCOMPARE(
        QByteArray(reinterpret_cast<const char*>(r), len), bytes({ 0x11, 0x13, 0x00, 0x11, 0x00 }) + expected.mid(4));
}

void TstSBus::heartbeat()
{
    Fresh s;
    uchar len = 0;
    const uchar* h = s.p->heartbeat(5, len);
    QCOMPARE(int(len), 4);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(h), 4), bytes({ 0x10, 0x02, 0, 5 }));
    h = s.p->heartbeat(1, len);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(h), 4), bytes({ 0x10, 0x02, 1, 1 }));
    SBusProtocol other; // the counter is shared
    // Counts 0 and 1 are used up above and these 254 calls take 2 to 255, so the next one wraps to
    // 0 and the first instance goes on with 1.
    for (int i = 2; i < 256; ++i)
        other.heartbeat(0, len);
    QCOMPARE(int(other.heartbeat(0, len)[2]), 0);
    QCOMPARE(int(s.p->heartbeat(0, len)[2]), 1);
}

void TstSBus::features()
{
    Fresh s;
    for (uint id = 257; id <= 260; ++id)
        QVERIFY(s.p->hasFeature(id));
    QVERIFY(!s.p->hasFeature(0));
    // Only known ids can be added: 256 lies just below the range that the instance starts with and
    // is refused like 300.
    QVERIFY(!s.p->addFeature(300));
    QVERIFY(!s.p->addFeature(256));
    QVERIFY(!s.p->hasFeature(300));
    // four raw values at offsets 0, 2, 4, 6 -> the four channel bytes behind 257-260
    const QByteArray raw = bytes({ 0x00, 0x04, 0x2A, 0x06, 0xD6, 0x01, 0xD5, 0x01 });
    // The pairs are 1024, 1578, 470 and 469, low byte first (2A 06 is 0x062A). The last is below
    // range and tells the two conversions apart: 17 here, 18 for S.BUS.
    QCOMPARE(s.p->change2RealValue(reinterpret_cast<const uchar*>(raw.constData())), 1);
    // The feature data is an address held as an integer, and the four channel bytes lie next to
    // each other, which the casts below rely on.
    const quintptr first = s.p->getFeatureData(257);
    QCOMPARE(s.p->getFeatureData(258), first + 1);
    QCOMPARE(s.p->getFeatureData(260), first + 3);
    const QList<int> sticks = { *reinterpret_cast<const quint8*>(first), *reinterpret_cast<const quint8*>(first + 1),
        *reinterpret_cast<const quint8*>(first + 2), *reinterpret_cast<const quint8*>(first + 3) };
    QCOMPARE(sticks, QList<int>({ 128, 228, 28, 17 })); // 1024, 1578, 470, 469 (yoke conversion)
    QVERIFY(s.p->removeFeature(258));
    QVERIFY(s.p->addFeature(258));
    // A feature that is removed and added again gets its old address, so the place depends on the
    // id and not on the order of adding.
    QCOMPARE(s.p->getFeatureData(258), first + 1);
}

void TstSBus::object()
{
    Fresh s;
    QCOMPARE(s.p->getProtocolType(), PROTOCOL_NONE);
    QVERIFY(!s.p->clone());
    // Built without the factory, the object has no features yet: conversion returns 0, and even
    // 257, which the factory's instance has, cannot be added.
    SBusProtocol bare;
    QCOMPARE(bare.change2RealValue(reinterpret_cast<const uchar*>("\0\4\0\4\0\4\0\4")), 0); // before init()
    QVERIFY(!bare.addFeature(257));
    // Flags 0x0B are failsafe plus channels 17 and 18, which appear in the text as 1, 1, 3 after
    // the first ten channels; the remaining six are not printed.
    QCOMPARE(s.feed(frame(distinct, 0x0B)), 1);
    s.p->decodeData();
    QCOMPARE(s.p->getOutputString(),
        QStringLiteral("Channel: 0, 2047, 1, 1024, 172, 1811, 1365, 682, 1000, 1100, "
                       "1, 1, 3, 1\n"));
}

KV_TEST(TstSBus)
#include "tst_sbus.moc"
