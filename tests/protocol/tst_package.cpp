// Package building, CRC, receive reassembly and record walking.
#include "kvtest.h"
#include "packagetest.h"
#include "zuengineprotocol.h"
#include "zuprotocoltalunobase.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QtTest>
#include <functional>
#include <memory>
#include <vector>

using namespace packagetest;

using Build = std::function<const uchar*(ZUProtocolBase& p, uchar& len)>;
// addColumn and QFETCH keep values in QVariant, which needs the type registered with Qt's
// meta-type system. The macro has to stand outside any namespace and before the first use of Build
// as a column.
Q_DECLARE_METATYPE(Build)

namespace {

// Test rows carry a letter instead of an object, so each run starts with a fresh protocol that has
// no half-received bytes from the row before. The tables use 'F' for the stub, which is also what
// an unknown letter gives.
std::unique_ptr<ZUProtocolBase> makeProtocol(char kind)
{
    switch (kind) {
    case 'E':
        return std::make_unique<ZUEngineProtocol>();
    case 'T':
        return std::make_unique<ZUProtocolTalunoBase>();
    default:
        return std::make_unique<FcsStub>();
    }
}

// Gives n consecutive byte values from first on, so a shifted or lost byte changes the content:
// run(3, 7) is 07 08 09. Values past 255 would wrap, and n of 0 gives an empty array.
QByteArray run(int n, int first = 0)
{
    QByteArray b;
    for (int i = 0; i < n; ++i)
        b.append(char(first + i));
    return b;
}

// Used for chunk sizes and for the results that go with them. A count of 0 gives an empty list.
QList<int> repeated(int value, int count)
{
    QList<int> l;
    for (int i = 0; i < count; ++i)
        l.append(value);
    return l;
}

// A report of the reference reassembly: kind 'S' or 'F', the package, and the stream index of
// the byte whose arrival completes it.
struct ModelReport {
    char kind;
    QByteArray package;
    int completedAt;
};

// Reassembly stated directly on the whole stream: a package starts at a header whose length
// byte is 2 to 252; a good package is consumed, anything else moves the search on by one byte.
QList<ModelReport> modelReports(const QByteArray& s, quint16 header)
{
    QList<ModelReport> reports;
    // Highest stream index needed so far. It never goes down, which lets the comparing test stop
    // at the first report that is not yet due.
    int completedAt = 0;
    int pos = 0;
    while (pos + 1 < s.size()) {
        // The header goes over the wire low byte first: 0x0EAB is AB 0E.
        if (uchar(s[pos]) != (header & 0xFF) || uchar(s[pos + 1]) != header >> 8) {
            ++pos;
            continue;
        }
        // The length byte has not arrived, so the search waits at this header. Skipping ahead
        // would lose a package that is still coming in.
        if (pos + 2 >= s.size()) break;
        const int l = uchar(s[pos + 2]);
        // The length counts the payload and the two CRC bytes. So 2 is an empty payload and 252 a
        // payload of 250. Other values make no report; the two bytes are simply not a package
        // start.
        if (l < 2 || l > 252) {
            ++pos;
            continue;
        }
        const int size = l + 3;
        // An unfinished package holds up whatever lies behind it, even complete packages, because
        // its CRC cannot be judged yet.
        if (pos + size > s.size()) break;
        const QByteArray p = s.mid(pos, size);
        // The CRC covers header, length and payload, and is stored low byte first in the last two
        // bytes: 0x510A appears as 0A 51.
        const bool ok = referenceCrc(p.left(size - 2)) == (uchar(p[size - 2]) | uchar(p[size - 1]) << 8);
        // A package inside a bad one ends earlier but is found later. With a bad package at 0 to
        // 13 and another at 5 to 11, the inner one is reported when byte 13 arrives, not byte 11.
        completedAt = qMax(completedAt, pos + size - 1);
        reports.append({ ok ? 'S' : 'F', p, completedAt });
        // After a bad CRC the length byte may be wrong too, so the claimed size cannot be skipped.
        // Moving on by one byte finds packages inside the claimed range.
        pos += ok ? size : 1;
    }
    return reports;
}

// Packages of every size, some with a bad CRC, a bad length byte or cut short, some inside the
// body of a bad one, with noise rich in header bytes between them.
QByteArray randomStream(QRandomGenerator& rng, quint16 header, int size)
{
    const auto randomBytes = [&rng, header](int n) {
        QByteArray b;
        for (int i = 0; i < n; ++i) {
            // Two draws in eight give a header byte, so false and partial headers turn up far more
            // often than in uniform noise.
            const quint32 r = rng.bounded(8);
            b.append(char(r == 0 ? header & 0xFF : r == 1 ? header >> 8 : rng.bounded(256)));
        }
        return b;
    };
    // The upper bound is exclusive: bodies have 0 to 250 bytes, the full range a package can
    // carry.
    const auto randomPackage = [&] { return package(randomBytes(int(rng.bounded(251))), header); };
    QByteArray s;
    while (s.size() < size) {
        QByteArray p = randomPackage();
        switch (rng.bounded(10)) {
        case 0: // bad CRC or a changed byte
            // The index starts at 2 to leave the header alone, so the receiver still takes these
            // bytes for a package and has to judge them by length and CRC.
            p[int(rng.bounded(2, p.size()))] = char(p[int(rng.bounded(2, p.size()))] ^ (1 + rng.bounded(255)));
            break;
        case 1: // length byte no package has
            p[2] = char(QList<int> { 0, 1, 253, 254, 255 }.at(int(rng.bounded(5))));
            break;
        case 2: // cut short
            // Keeps at least one byte and drops at least one. What follows in the stream then
            // fills up the claimed length.
            p.truncate(int(rng.bounded(1, p.size())));
            break;
        case 3: { // a package inside the body of a bad one
            // The inner package has at most 39 + 5 = 44 bytes, so the outer body is at most 19 +
            // 44 + 19 = 82 and fits well within the limit of 250.
            const QByteArray inner = package(randomBytes(int(rng.bounded(40))), header);
            p = withBadCrc(
                package(randomBytes(int(rng.bounded(20))) + inner + randomBytes(int(rng.bounded(20))), header));
            break;
        }
        default:
            break;
        }
        s += p;
        if (rng.bounded(3) == 0) s += randomBytes(int(rng.bounded(12)));
    }
    return s;
}

} // namespace

// Tests the protocol base class from both ends. The sending side covers the CRC, records, whole
// packages and their size limits. The receiving side feeds streams in chunks, first from
// hand-written rows and then from random streams checked against modelReports, while a Recorder
// notes the reports. The walker tests split a package into its records, and the last two look at
// the object's own transmit and receive areas.
class TstPackage : public QObject {
    Q_OBJECT
private slots:
    void crc_data();
    void crc();
    void checkCrc_data();
    void checkCrc();
    void builders_data();
    void builders();
    void reassembly_data();
    void reassembly();
    void reassemblyMatchesModel_data();
    void reassemblyMatchesModel();
    void largeChunkLosesNothing();
    void emptyChunk();
    void withoutReceiver();
    void walkers_data();
    void walkers();
    void ownPackages();
    void extraData();
};

void TstPackage::crc_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("crc");
    // 0x4B37 is the well-known check value of the reflected CRC-16 with polynomial 0x8005, initial
    // value 0xFFFF and no final XOR. The next row shows the initial value directly: with no bytes
    // it comes back unchanged.
    QTest::newRow("check value") << QByteArray("123456789") << 0x4B37;
    QTest::newRow("no bytes") << QByteArray() << 0xFFFF;
    QTest::newRow("record E2 00") << bytes({ 0xAB, 0x0E, 0x04, 0xE2, 0x00 }) << 0x510A;
    QTest::newRow("255 byte values") << run(255) << int(referenceCrc(run(255)));
}

void TstPackage::crc()
{
    QFETCH(QByteArray, data);
    QFETCH(int, crc);
    // The count parameter is one byte wide. Without the limit, 256 bytes would turn into a count
    // of 0.
    const uchar count = uchar(qMin(data.size(), 255));
    QCOMPARE(int(ZUProtocolBase::CRCCITT(u(data), count)), crc);
}

void TstPackage::checkCrc_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("ok");
    const QByteArray p = package(bytes({ 0xE2, 0 }));
    QTest::newRow("good package") << p << p.size() << true;
    QTest::newRow("bad package") << withBadCrc(p) << p.size() << false;
    // Two bytes are a CRC with nothing in front of it, so they match just when they equal the
    // initial value 0xFFFF. One byte cannot hold a CRC and has to fail.
    QTest::newRow("two bytes FF FF") << bytes({ 0xFF, 0xFF }) << 2 << true;
    QTest::newRow("two bytes FF FE") << bytes({ 0xFF, 0xFE }) << 2 << false;
    QTest::newRow("two bytes 00 FF") << bytes({ 0x00, 0xFF }) << 2 << false;
    QTest::newRow("one byte") << bytes({ 0xFF }) << 1 << false;
}

void TstPackage::checkCrc()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, n);
    QFETCH(bool, ok);
    FcsStub p;
    QCOMPARE(p.checkCRC(reinterpret_cast<uchar*>(bytes.data()), uchar(n)), ok);
}

void TstPackage::builders_data()
{
    QTest::addColumn<char>("kind");
    QTest::addColumn<Build>("build");
    QTest::addColumn<int>("lenIn");
    QTest::addColumn<QByteArray>("expected"); // empty: fails, len unchanged

    // The lambdas capture nothing and run later, in builders(), after this function has returned.
    // Static arrays can be used without a capture and are still there by then.
    static const QByteArray d248 = run(248, 1);
    static const QByteArray d249 = run(249, 1);
    static const QByteArray d150 = run(150, 1);
    static const QByteArray d151 = run(151, 1);
    static const QByteArray d100 = run(100, 7);
    static const QByteArray d200 = run(200, 3);

    // len comes in as 9 and must not matter: the record has no data, so its count byte is 0.
    QTest::newRow("bundle0Data") << 'F' << Build([](ZUProtocolBase& p, uchar& len) { return p.bundle0Data(0xE2, len); })
                                 << 9 << bytes({ 0xE2, 0 });
    QTest::newRow("bundle1Data") << 'F'
                                 << Build([](ZUProtocolBase& p, uchar& len) { return p.bundle1Data(0xD0, 5, len); })
                                 << 0 << bytes({ 0xD0, 1, 5 });
    QTest::newRow("record") << 'F' << Build([](ZUProtocolBase& p, uchar& len) {
        const uchar data[] = { 1, 2, 3 };
        return p.bundleData(0x10, data, len);
    }) << 3 << bytes({ 0x10, 3, 1, 2, 3 });
    QTest::newRow("record without data") << 'F' << Build([](ZUProtocolBase& p, uchar& len) {
        return p.bundleData(0x33, nullptr, len);
    }) << 0 << bytes({ 0x33, 0 });
    // Head and data become one data block behind a single count: 2 + 3 = 5. len covers the data
    // alone, not the head.
    QTest::newRow("record with head and data") << 'F' << Build([](ZUProtocolBase& p, uchar& len) {
        const uchar head[] = { 0x10, 0x3A };
        const uchar data[] = { 0xAA, 0xBB, 0xCC };
        return p.bundleData(0xFC, head, 2, data, len);
    }) << 3 << bytes({ 0xFC, 5, 0x10, 0x3A, 0xAA, 0xBB, 0xCC });
    // This overload takes no id and builds a whole package. Its length byte is 4, two record bytes
    // and two CRC bytes, and the header in front comes from the protocol class, as the engine row
    // shows.
    QTest::newRow("package form, flight controller") << 'F' << Build([](ZUProtocolBase& p, uchar& len) {
        const uchar record[] = { 0xE2, 0 };
        return p.bundleData(nullptr, 0, record, len);
    }) << 2 << bytes({ 0xAB, 0x0E, 0x04, 0xE2, 0x00, 0x0A, 0x51 });
    QTest::newRow("package form, engine") << 'E' << Build([](ZUProtocolBase& p, uchar& len) {
        const uchar record[] = { 0xE2, 0 };
        return p.bundleData(nullptr, 0, record, len);
    }) << 2 << bytes({ 0x44, 0x5A, 0x04, 0xE2, 0x00, 0xCF, 0xB6 });
    QTest::newRow("package form with prefix") << 'T' << Build([](ZUProtocolBase& p, uchar& len) {
        const uchar prefix[] = { 1, 2 };
        const uchar body[] = { 3 };
        return p.bundleData(prefix, 2, body, len);
    }) << 1 << package(bytes({ 1, 2, 3 }), 0xFFFF);
    // The header is an argument here, so an engine object can build a package headed 0x0EAB
    // instead of using its own.
    QTest::newRow("packageData") << 'E' << Build([](ZUProtocolBase& p, uchar& len) {
        const uchar data[] = { 1, 0 };
        return p.packageData(0x0EAB, 0x10, data, len);
    }) << 2 << package(bytes({ 0x10, 2, 1, 0 }));

    // Limits: nothing may be built past one package or the transmit area.
    QTest::newRow("record of 248 bytes") << 'F' << Build([](ZUProtocolBase& p, uchar& len) {
        return p.bundleData(0x01, u(d248), len);
    }) << 248 << bytes({ 0x01, 248 }) + d248;
    QTest::newRow("record of 249 bytes") << 'F' << Build([](ZUProtocolBase& p, uchar& len) {
        return p.bundleData(0x01, u(d249), len);
    }) << 249 << QByteArray();
    // Here len is 148 although the array has 248 bytes: 100 + 148 reaches the limit exactly. The
    // next row differs in len alone and goes one past it.
    QTest::newRow("head and data of 248 bytes")
        << 'F' << Build([](ZUProtocolBase& p, uchar& len) { return p.bundleData(0x01, u(d100), 100, u(d248), len); })
        << 148 << bytes({ 0x01, 248 }) + d100 + d248.left(148);
    QTest::newRow("head and data of 249 bytes")
        << 'F' << Build([](ZUProtocolBase& p, uchar& len) { return p.bundleData(0x01, u(d100), 100, u(d248), len); })
        << 149 << QByteArray();
    // 200 + 100 is 300, which is 44 in eight bits. A sum kept in a uchar would pass the limit
    // check and build a wrong record, so it has to be wider.
    QTest::newRow("head and data wrapping 8 bits")
        << 'F' << Build([](ZUProtocolBase& p, uchar& len) { return p.bundleData(0x01, u(d200), 200, u(d100), len); })
        << 100 << QByteArray();
    // Without id and count the limit is 250 bytes of content, not 248. The length byte is then
    // 252, the highest a receiver accepts.
    QTest::newRow("package form of 250 bytes")
        << 'F' << Build([](ZUProtocolBase& p, uchar& len) { return p.bundleData(u(d100), 100, u(d150), len); }) << 150
        << package(d100 + d150);
    QTest::newRow("package form of 251 bytes")
        << 'F' << Build([](ZUProtocolBase& p, uchar& len) { return p.bundleData(u(d100), 100, u(d151), len); }) << 151
        << QByteArray();
    QTest::newRow("package form wrapping 8 bits")
        << 'F' << Build([](ZUProtocolBase& p, uchar& len) { return p.bundleData(u(d200), 200, u(d100), len); }) << 100
        << QByteArray();
    QTest::newRow("packageData of 248 bytes")
        << 'F' << Build([](ZUProtocolBase& p, uchar& len) { return p.packageData(0x0EAB, 0x01, u(d248), len); }) << 248
        << package(bytes({ 0x01, 248 }) + d248);
    QTest::newRow("packageData of 249 bytes")
        << 'F' << Build([](ZUProtocolBase& p, uchar& len) { return p.packageData(0x0EAB, 0x01, u(d249), len); }) << 249
        << QByteArray();
    // A null pointer is fine with a count of 0, as in the row without data above, but must fail
    // with 5, since there is nothing to copy from.
    QTest::newRow("count without data") << 'F' << Build([](ZUProtocolBase& p, uchar& len) {
        return p.bundleData(0x01, nullptr, len);
    }) << 5 << QByteArray();
}

void TstPackage::builders()
{
    QFETCH(char, kind);
    QFETCH(Build, build);
    QFETCH(int, lenIn);
    QFETCH(QByteArray, expected);
    // The object has to live until the comparison is done, because r may point into its transmit
    // area.
    auto p = makeProtocol(kind);
    uchar len = uchar(lenIn);
    const uchar* r = build(*p, len);
    packagetest::compareBuilt(r, len, lenIn, expected);
}

void TstPackage::reassembly_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QList<int>>("chunks"); // chunk sizes; the rest is the last chunk
    // A call returns 0 if it completed no package; otherwise the first completed one decides, 1
    // for good and 2 for a bad CRC. There is one result more than there are chunks, for the rest
    // of the stream.
    QTest::addColumn<QList<int>>("results"); // one per chunk
    QTest::addColumn<QString>("kinds");
    QTest::addColumn<QList<QByteArray>>("good"); // successes, in order

    const QByteArray p = packageOf(0x09, 3, 1);
    const QByteArray q = packageOf(0xFC, 6, 0x40);
    const QByteArray noise = bytes({ 0x00, 0x11, 0x22 });

    QTest::newRow("one package") << p << QList<int>() << QList<int> { 1 } << "S" << QList<QByteArray> { p };
    QTest::newRow("one byte at a time") << p << repeated(1, p.size() - 1)
                                        << repeated(0, p.size() - 1) + QList<int> { 1 } << "S"
                                        << QList<QByteArray> { p };
    QTest::newRow("header split") << p << QList<int> { 1, 1 } << QList<int> { 0, 0, 1 } << "S"
                                  << QList<QByteArray> { p };
    QTest::newRow("two packages") << p + q << QList<int>() << QList<int> { 1 } << "SS" << QList<QByteArray> { p, q };
    QTest::newRow("noise then package") << noise + p << QList<int>() << QList<int> { 1 } << "S"
                                        << QList<QByteArray> { p };
    // The chunk of 4 takes the three noise bytes and the first header byte. Clearing the buffer
    // because it holds no full header would lose that byte, and with it the package.
    QTest::newRow("noise without header, then package")
        << noise + p << QList<int> { 4 } << QList<int> { 0, 1 } << "S" << QList<QByteArray> { p };
    // A non-header byte and the first header byte: the header byte is kept.
    QTest::newRow("two bytes ending in a header byte")
        << bytes({ 0x00 }) + p << QList<int> { 2 } << QList<int> { 0, 1 } << "S" << QList<QByteArray> { p };
    QTest::newRow("noise byte, then one byte at a time")
        << bytes({ 0x00 }) + p << repeated(1, p.size()) << repeated(0, p.size()) + QList<int> { 1 } << "S"
        << QList<QByteArray> { p };
    // Both packages are reported, but the single return value is 2 because the bad one came first.
    QTest::newRow("bad crc then good") << withBadCrc(p) + q << QList<int>() << QList<int> { 2 } << "FS"
                                       << QList<QByteArray> { q };
    // Values just outside 2 to 252 and the extremes of a byte. They are skipped without a failure
    // report, so the result is 1 for the package behind them, and 0 if the three bytes arrive
    // alone.
    for (int l : { 0, 1, 253, 254, 255 }) {
        const QByteArray bad = bytes({ 0xAB, 0x0E, l });
        QTest::addRow("length byte %d", l)
            << bad + q << QList<int>() << QList<int> { 1 } << "S" << QList<QByteArray> { q };
        QTest::addRow("length byte %d alone", l)
            << bad + q << QList<int> { 3 } << QList<int> { 0, 1 } << "S" << QList<QByteArray> { q };
    }
    {
        // The length byte of the first package claims 35 bytes; the good package behind it survives.
        QByteArray bad = p;
        // The false length makes the receiver wait for 35 bytes, and the zeros appended below help
        // to fill them. Once the CRC fails, the search goes on just behind the false start and
        // finds q.
        bad[2] = char(0x20);
        QTest::newRow("corrupted length byte")
            << bad + q + QByteArray(40, '\0') << QList<int>() << QList<int> { 2 } << "FS" << QList<QByteArray> { q };
    }
    {
        // A header, length and record inside the bad package's body make one more failure.
        const QByteArray inner = bytes({ 0xAB, 0x0E, 0x04, 0xE2, 0x00, 0x00, 0x00 });
        // The inner bytes have a CRC of 0, where 0x510A would be right. They fail after the outer
        // package has failed, and the search then reaches q.
        const QByteArray bad = withBadCrc(package(bytes({ 0x20, inner.size() }) + inner));
        QTest::newRow("header inside a bad body")
            << bad + q << QList<int>() << QList<int> { 2 } << "FFS" << QList<QByteArray> { q };
    }
    // An empty payload gives the shortest package, 5 bytes with a length byte of 2. The next one
    // carries a record at its limit of 248 data bytes.
    const QByteArray smallest = package(QByteArray());
    const QByteArray largest = packageOf(0x0A, 248);
    QTest::newRow("smallest and largest")
        << smallest + largest << QList<int>() << QList<int> { 1 } << "SS" << QList<QByteArray> { smallest, largest };
    // Three noise bytes and the 255-byte package make 258. The first three chunks bring 250 of
    // them, so the last chunk completes both packages in one call.
    QTest::newRow("largest, split") << noise + largest + p << QList<int> { 100, 100, 50 } << QList<int> { 0, 0, 0, 1 }
                                    << "SS" << QList<QByteArray> { largest, p };
}

void TstPackage::reassembly()
{
    QFETCH(QByteArray, stream);
    QFETCH(QList<int>, chunks);
    QFETCH(QList<int>, results);
    QFETCH(QString, kinds);
    QFETCH(QList<QByteArray>, good);

    FcsStub proto;
    Recorder rec(&proto);
    proto.setReceiver(&rec);
    QList<int> got;
    int at = 0;
    for (int size : chunks) {
        // Each chunk is a buffer of its own that is gone before the next call, so the receiver has
        // to copy what it still needs.
        QByteArray chunk = stream.mid(at, size);
        got.append(proto.receiveData(reinterpret_cast<uchar*>(chunk.data()), uint(chunk.size())));
        at += size;
    }
    QByteArray rest = stream.mid(at);
    got.append(proto.receiveData(reinterpret_cast<uchar*>(rest.data()), uint(rest.size())));

    QCOMPARE(got, results);
    QCOMPARE(rec.kinds, kinds);
    QVERIFY(rec.pointerAtRxArea);
    QList<QByteArray> successes;
    // Reports and packages share an index. Failures are compared by kind alone here; the model
    // test also compares their bytes.
    for (int i = 0; i < rec.kinds.size(); ++i) {
        if (rec.kinds.at(i) == QLatin1Char('S')) successes.append(rec.packages.at(i));
    }
    QCOMPARE(successes, good);
}

void TstPackage::reassemblyMatchesModel_data()
{
    QTest::addColumn<char>("kind");
    QTest::addColumn<int>("header");
    QTest::addColumn<int>("maxChunk"); // chunk sizes 0 to maxChunk, or 1 for one byte at a time
    QTest::addColumn<quint32>("seed");
    // Letters and headers must agree with makeProtocol, otherwise the stream holds no packages for
    // that object. With 0xFFFF both header bytes are the same, so a run of FF offers a possible
    // start at each byte.
    const struct {
        char kind;
        int header;
    } protocols[] = { { 'F', 0x0EAB }, { 'E', ZUEngineProtocol::HeaderWord }, { 'T', 0xFFFF } };
    for (const auto& pr : protocols) {
        for (int maxChunk : { 1, 8, 300, 5000 }) {
            for (quint32 seed : { 1u, 2u })
                QTest::addRow("%c, chunks up to %d, seed %u", pr.kind, maxChunk, seed)
                    << pr.kind << pr.header << maxChunk << seed;
        }
    }
}

// Random streams split at random points: the same reports in the same order as the reference,
// and each call's result names the first package completed by its bytes.
void TstPackage::reassemblyMatchesModel()
{
    QFETCH(char, kind);
    QFETCH(int, header);
    QFETCH(int, maxChunk);
    QFETCH(quint32, seed);
    // The fixed seed makes a failing row repeatable. The same generator later picks the chunk
    // sizes, so a change to randomStream also changes where the stream is split.
    QRandomGenerator rng(seed);
    QByteArray stream = randomStream(rng, quint16(header), 30000);
    const QList<ModelReport> expected = modelReports(stream, quint16(header));

    auto proto = makeProtocol(kind);
    Recorder rec(proto.get());
    proto->setReceiver(&rec);
    QList<int> results;
    QList<int> expectedResults;
    int next = 0; // first model report not yet due
    for (int at = 0; at < stream.size();) {
        // Apart from the one-byte rows, a chunk may be empty. That does not move at forward, but a
        // later draw will, so the loop still ends.
        const int n = maxChunk == 1 ? 1 : qMin(int(rng.bounded(maxChunk + 1)), stream.size() - at);
        results.append(proto->receiveData(reinterpret_cast<uchar*>(stream.data()) + at, uint(n)));
        at += n;
        // An empty chunk has to return 3. It brings no bytes, so no further report becomes due and
        // the 3 stands.
        int result = n == 0 ? 3 : 0;
        // at is one past the last byte fed in: a package whose last byte has index 9 is due once
        // at is 10. The first report due sets the result, and the others are just counted off.
        for (; next < expected.size() && expected.at(next).completedAt < at; ++next) {
            if (result == 0) result = expected.at(next).kind == 'S' ? 1 : 2;
        }
        expectedResults.append(result);
    }

    // Guards against a pass without substance, as two empty lists would also compare equal.
    QVERIFY(expected.size() > 100);
    QString kinds;
    QList<QByteArray> packages;
    for (const ModelReport& r : expected) {
        kinds.append(QLatin1Char(r.kind));
        packages.append(r.package);
    }
    QCOMPARE(rec.kinds, kinds);
    QCOMPARE(rec.packages, packages);
    QCOMPARE(results, expectedResults);
    QVERIFY(rec.pointerAtRxArea);
}

void TstPackage::largeChunkLosesNothing()
{
    QByteArray stream;
    QList<QByteArray> sent;
    for (int i = 0; i < 20; ++i) {
        // 195 data bytes, 2 for the record and 5 for the package make 202 each, 4040 for twenty.
        // The filler brings that to 4096 with a byte that is not part of the header 0x0EAB.
        sent.append(packageOf(0x09, 195, i));
        stream += sent.last();
    }
    stream += QByteArray(4096 - stream.size(), char(0x5C));
    QCOMPARE(stream.size(), 4096);

    FcsStub proto;
    Recorder rec(&proto);
    proto.setReceiver(&rec);
    // One call delivers twenty packages and still returns a single 1, so the number of packages
    // has to be taken from the receiver.
    QCOMPARE(proto.receiveData(reinterpret_cast<uchar*>(stream.data()), uint(stream.size())), 1);
    QCOMPARE(rec.kinds, QString(20, QLatin1Char('S')));
    QCOMPARE(rec.packages, sent);
}

void TstPackage::emptyChunk()
{
    const QByteArray p = packageOf(0x09, 3);
    FcsStub proto;
    Recorder rec;
    proto.setReceiver(&rec);
    QByteArray head = p.left(4);
    QByteArray tail = p.mid(4);
    // Four bytes are left waiting on purpose: the empty calls that follow must return 3 and leave
    // them in place, or the tail could not complete the package. A null pointer is accepted as
    // long as the size is 0.
    QCOMPARE(proto.receiveData(reinterpret_cast<uchar*>(head.data()), uint(head.size())), 0);
    QCOMPARE(proto.receiveData(reinterpret_cast<uchar*>(tail.data()), 0), 3);
    QCOMPARE(proto.receiveData(nullptr, 0), 3);
    QCOMPARE(proto.receiveData(reinterpret_cast<uchar*>(tail.data()), uint(tail.size())), 1);
    QCOMPARE(rec.packages, QList<QByteArray> { p });
}

void TstPackage::withoutReceiver()
{
    QByteArray two = packageOf(0x09, 3) + withBadCrc(packageOf(0x01, 2));
    FcsStub proto;
    // Parsing and the return value work without a receiver. Reports made meanwhile are not kept
    // for later: the recorder set afterwards sees one package, the new one.
    QCOMPARE(proto.receiveData(reinterpret_cast<uchar*>(two.data()), uint(two.size())), 1);
    Recorder rec;
    proto.setReceiver(&rec);
    QByteArray p = packageOf(0x0A, 1);
    QCOMPARE(proto.receiveData(reinterpret_cast<uchar*>(p.data()), uint(p.size())), 1);
    QCOMPARE(rec.kinds, QString("S"));
}

void TstPackage::walkers_data()
{
    QTest::addColumn<QByteArray>("records");
    QTest::addColumn<int>("lengthByte"); // -1: records + 2
    QTest::addColumn<int>("num");
    // Record 0 starts at 3, behind two header bytes and the length byte. With three data bytes it
    // takes 5, so record 1 starts at 8.
    QTest::addColumn<QList<int>>("offsets"); // of records 0, 1, ... from the package start; -1 null
    // Two different measures: for record 0 the size counts the data alone, for later records also
    // id and count. So 01 03 a b c gives 3, while FA 01 x gives 3 as well, with one data byte.
    QTest::addColumn<QList<int>>("sizes");
    QTest::addColumn<int>("cmdOffset");
    QTest::addColumn<int>("cmdLen");

    const int a = 0x61, b = 0x62, c = 0x63, x = 0x78, y = 0x79;
    QTest::newRow("record 0 and FA 00") << bytes({ 0x01, 3, a, b, c, 0xFA, 0 }) << -1 << 1 << QList<int> { 3, 8 }
                                        << QList<int> { 3, 2 } << 8 << 2;
    QTest::newRow("record 0 and FA 01 xx") << bytes({ 0x01, 3, a, b, c, 0xFA, 1, x }) << -1 << 2
                                           << QList<int> { 3, 8, -1 } << QList<int> { 3, 3 } << 8 << 3;
    QTest::newRow("FC after record 0") << bytes({ 0x09, 3, a, b, c, 0xFC, 2, x, y }) << -1 << 2
                                       << QList<int> { 3, 8, -1 } << QList<int> { 3, 4 } << 8 << 4;
    // The command part is everything behind record 0, not just one record: from offset 5 it is 3 +
    // 4 = 7 bytes.
    QTest::newRow("three records") << bytes({ 0x01, 0, 0x02, 1, x, 0x03, 2, x, y }) << -1 << 3
                                   << QList<int> { 3, 5, 8, -1 } << QList<int> { 0, 3, 4 } << 5 << 7;
    // A record claiming more than the package holds is not counted and cannot be fetched. The
    // command part is still returned, with the 4 bytes really there and not the claimed length.
    QTest::newRow("length byte 254") << bytes({ 0x09, 1, a, 0x05, 254, 0, 0 }) << -1 << 1 << QList<int> { 3, -1 }
                                     << QList<int> { 1 } << 6 << 4;
    QTest::newRow("record overrunning the package")
        << bytes({ 0x09, 1, a, 0xFC, 5, x, y }) << -1 << 1 << QList<int> { 3, -1 } << QList<int> { 1 } << 6 << 4;
    // If record 0 itself does not fit, the start of the rest is unknown, so there is no command
    // part either.
    QTest::newRow("record 0 overrunning the package")
        << bytes({ 0x09, 16, a, b }) << -1 << 0 << QList<int> { -1, -1 } << QList<int>() << -1 << 0;
    QTest::newRow("record 0 only") << bytes({ 0x09, 1, a }) << -1 << 1 << QList<int> { 3, -1 } << QList<int> { 1 } << -1
                                   << 0;
    QTest::newRow("no records") << QByteArray() << -1 << 0 << QList<int> { -1 } << QList<int>() << -1 << 0;
    // The length byte sets the end, not the bytes present: 5 leaves a payload of 3, which is
    // record 0 alone. With 0 or 1 there is not even room for the CRC, so no record is found.
    QTest::newRow("length byte shorter than the bytes")
        << bytes({ 0x01, 1, a, 0x02, 1, b }) << 5 << 1 << QList<int> { 3, -1 } << QList<int> { 1 } << -1 << 0;
    QTest::newRow("length byte 0") << bytes({ 0x01, 1, a }) << 0 << 0 << QList<int> { -1 } << QList<int>() << -1 << 0;
    QTest::newRow("length byte 1") << bytes({ 0x01, 1, a }) << 1 << 0 << QList<int> { -1 } << QList<int>() << -1 << 0;
}

void TstPackage::walkers()
{
    QFETCH(QByteArray, records);
    QFETCH(int, lengthByte);
    QFETCH(int, num);
    QFETCH(QList<int>, offsets);
    QFETCH(QList<int>, sizes);
    QFETCH(int, cmdOffset);
    QFETCH(int, cmdLen);

    QByteArray p = package(records);
    if (lengthByte >= 0) p[2] = char(lengthByte);
    // Exactly the package's bytes, so a read past them trips the sanitizer.
    const std::vector<uchar> exact(p.begin(), p.end());
    const uchar* base = exact.data();

    QCOMPARE(int(ZUProtocolBase::getFrameNum(base)), num);
    for (int i = 0; i < offsets.size(); ++i) {
        // A start value that no row expects, so a size the walker forgot to set cannot pass by
        // chance.
        uchar size = 0xEE;
        const uchar* r = ZUProtocolBase::getFrameAt(base, uchar(i), size);
        QCOMPARE(r ? int(r - base) : -1, offsets.at(i));
        if (r) QCOMPARE(int(size), sizes.at(i));
    }
    uchar len = 0xEE;
    const uchar* cmd = ZUProtocolBase::cmdFrame(base, len);
    // The length is checked for a null result too: cmdFrame has to set it to 0 instead of leaving
    // 0xEE.
    QCOMPARE(cmd ? int(cmd - base) : -1, cmdOffset);
    QCOMPARE(int(len), cmdLen);
    // Unlike cmdFrame, this returns the payload start even when there is no payload. Callers have
    // to go by len, which must be 0 and not wrap below it for a length byte of 0 or 1.
    const uchar* all = ZUProtocolBase::allFrames(base, len);
    QCOMPARE(all, base + 3);
    QCOMPARE(int(len), p.at(2) >= 2 ? uchar(p.at(2)) - 2 : 0);
}

void TstPackage::ownPackages()
{
    ZUEngineProtocol proto;
    uchar len = 2;
    const uchar record[] = { 0xE2, 0 };
    const uchar* tx = proto.bundleData(nullptr, 0, record, len);
    // The flag selects the area: true reads the package just built, false the one last received.
    // The 7 bytes are header 2, length 1, record 2 and CRC 2.
    QCOMPARE(int(proto.packageSize(true)), 7);
    QCOMPARE(int(proto.payloadSize(true)), 2);
    QCOMPARE(int(proto.frameNum(true)), 1);
    QCOMPARE(proto.frameAt(0, true), tx + 3);
    QVERIFY(proto.isFrameId(tx + 3, 0xE2));
    QVERIFY(!proto.isFrameId(tx + 3, 0xE3));
    // The data count, without id and count byte, so 0 for E2 00.
    QCOMPARE(int(ZUProtocolBase::getFrameSize(tx + 3)), 0);

    // The header has to be the engine's own, 0x5A44, or nothing would be received. Nine payload
    // bytes give a package of 14, and record 1 starts at 3 + 2 + 3 = 8.
    QByteArray p = package(bytes({ 0x09, 3, 1, 2, 3, 0xFC, 2, 7, 8 }), 0x5A44);
    QCOMPARE(proto.receiveData(reinterpret_cast<uchar*>(p.data()), uint(p.size())), 1);
    const uchar* rx = proto.getRxPackage();
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(rx), p.size()), p);
    QCOMPARE(int(proto.packageSize(false)), p.size());
    QCOMPARE(int(proto.payloadSize(false)), p.size() - 5);
    QCOMPARE(int(proto.frameNum(false)), 2);
    QCOMPARE(proto.frameAt(1, false), rx + 8);
    QCOMPARE(proto.getFirstFrameData(), rx + 5);
}

void TstPackage::extraData()
{
    ZUProtocolTalunoBase proto;
    // The clock is read on both sides of the call, so the stored time has to lie between the two
    // without an exact value being known.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    proto.addExtraData(true);
    const qint64 after = QDateTime::currentMSecsSinceEpoch();
    const uchar* rx = proto.getRxPackage();
    qint64 stamp = 0;
    // The time is stored low byte first in bytes 250 to 257. Reading from the last byte down
    // shifts the highest one in first.
    for (int i = 7; i >= 0; --i)
        stamp = (stamp << 8) | rx[250 + i];
    QVERIFY(stamp >= before && stamp <= after);
    QCOMPARE(rx[258], uchar(0x4F));
    QCOMPARE(rx[259], uchar(0x4B));
    // Switching off must clear both marker bytes. They are read through the pointer taken earlier,
    // so the receive area has to stay where it is.
    proto.addExtraData(false);
    QCOMPARE(rx[258], uchar(0));
    QCOMPARE(rx[259], uchar(0));
}

// A Q_OBJECT class declared in a source file needs its moc output included after the class;
// without it the meta-object code is missing when linking.
KV_TEST(TstPackage)
#include "tst_package.moc"
