// Protocol class tree, feature map and the two factories.
#include "kvtest.h"
#include "packagetest.h"
#include "sbusprotocol.h"
#include "zuengineprotocol.h"
#include "zufcsfwprotocol.h"
#include "zufcsmrprotocol.h"
#include "zufcsqpprotocol.h"
#include "zuprotocolpluginfactory.h"
#include "zuprotocoltalunobase.h"
#include "zutelemetrydata.h"

#include <QtEndian>
#include <QtTest>
#include <cstring>
#include <functional>
#include <memory>

using namespace packagetest;

using IsClass = std::function<bool(ZUProtocolBase*)>;
// QFETCH and addColumn need the type known to Qt's meta-type system, and the macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(IsClass)

namespace {

// Compares the dynamic type itself. A dynamic_cast would also accept derived classes and so let a
// quad-plane object pass as a fixed-wing one. A null pointer gives false.
template <class T> IsClass exactly()
{
    return [](ZUProtocolBase* p) { return p && typeid(*p) == typeid(T); };
}

// The header is laid out low byte first, as it arrives on the link: 0x0EAB is offered as AB 0E.
bool hasHeader(ZUProtocolBase& p, quint16 header)
{
    uchar b[2] = { uchar(header & 0xFF), uchar(header >> 8) };
    return p.checkHeader(b);
}

} // namespace

class TstFactory : public QObject {
    Q_OBJECT
private slots:
    void byType_data();
    void byType();
    void byName_data();
    void byName();
    void olderFactory_data();
    void olderFactory();
    void telemetryInstance_data();
    void telemetryInstance();
    void airframeClassTree();
    void rootFeatureMap();
    void cloneKeepsHalfPackage();
    void outputStrings();
    void vehicleSuffixes_data();
    void vehicleSuffixes();
};

void TstFactory::byType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<IsClass>("isClass"); // null: no object
    QTest::addColumn<int>("header");
    QTest::addColumn<bool>("headerChanged");
    QTest::addColumn<QList<uint>>("present");
    QTest::addColumn<QList<uint>>("absent");

    // An empty IsClass means that the factory must return null; the remaining columns of such a
    // row are not looked at.
    QTest::newRow("0 none") << 0 << IsClass() << 0 << false << QList<uint>() << QList<uint>();
    // Feature 0, which the engine has, is absent from all three flight controllers, and so is 257,
    // the first of the S.BUS ids listed.
    QTest::newRow("1 multirotor") << 1 << exactly<ZUFcsMrProtocol>() << 0x0EAB << true
                                  << QList<uint> { 1, 26, 33, 39, 65, 67, 69 } << QList<uint> { 0, 27, 129, 257 };
    QTest::newRow("2 fixed wing") << 2 << exactly<ZUFcsFwProtocol>() << 0x0EAB << true
                                  << QList<uint> { 1, 26, 33, 39, 129, 133 } << QList<uint> { 0, 65, 69, 257 };
    // The quad-plane combines ids of both other airframes, 65 with the multirotor and 129 and 133
    // with the fixed wing, but lacks the multirotor's 67 and 69.
    QTest::newRow("3 quad-plane") << 3 << exactly<ZUFcsQpProtocol>() << 0x0EAB << true
                                  << QList<uint> { 1, 39, 65, 66, 68, 129, 133 } << QList<uint> { 0, 67, 69, 257 };
    // The S.BUS object keeps the root's header 0xFFFF, so its header does not count as changed.
    QTest::newRow("5 s.bus") << 5 << exactly<SBusProtocol>() << 0xFFFF << false << QList<uint> { 257, 258, 259, 260 }
                             << QList<uint> { 0, 1, 256, 261 };
    QTest::newRow("4 engine") << 4 << exactly<ZUEngineProtocol>() << 0x5A44 << true << QList<uint> { 0 }
                              << QList<uint> { 1, 7, 257 };
    QTest::newRow("6 unknown") << 6 << IsClass() << 0 << false << QList<uint>() << QList<uint>();
    QTest::newRow("-1 unknown") << -1 << IsClass() << 0 << false << QList<uint>() << QList<uint>();
}

void TstFactory::byType()
{
    QFETCH(int, type);
    QFETCH(IsClass, isClass);
    QFETCH(int, header);
    QFETCH(bool, headerChanged);
    QFETCH(QList<uint>, present);
    QFETCH(QList<uint>, absent);

    // A cast on purpose: the rows 6 and -1 name no type.
    const PROTOCOL_TYPE asType = static_cast<PROTOCOL_TYPE>(type);
    // The caller owns the object returned by createInstance, so the unique_ptr deletes it at the
    // end of each row.
    std::unique_ptr<ZUProtocolBase> p(ZUProtocolPluginFactory::instance()->createInstance(asType));
    if (!isClass) {
        QVERIFY(!p);
        return;
    }
    QVERIFY(isClass(p.get()));
    // an S.BUS object keeps the root's type 0
    QCOMPARE(p->getProtocolType(), asType == PROTOCOL_SBUS ? PROTOCOL_NONE : asType);
    QVERIFY(hasHeader(*p, quint16(header)));
    QCOMPARE(p->isHeaderDataChanged(), headerChanged);
    // The id is given as the message because a bare failure inside the loop would not say which
    // feature was wrong.
    for (uint id : present)
        QVERIFY2(p->hasFeature(id), qPrintable(QString::number(id)));
    for (uint id : absent)
        QVERIFY2(!p->hasFeature(id), qPrintable(QString::number(id)));
}

void TstFactory::byName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<IsClass>("isClass");

    // Names are keys of their own and need not be class names: ZUQPProtocol creates a
    // ZUFcsQpProtocol, while the name ZUFcsQpProtocol creates nothing.
    QTest::newRow("taluno") << ZUProtocolTalunoBase::PROT_TYPE << exactly<ZUProtocolTalunoBase>();
    QTest::newRow("multirotor") << QString("ZUFcsMrProtocol") << exactly<ZUFcsMrProtocol>();
    QTest::newRow("quad-plane") << QString("ZUQPProtocol") << exactly<ZUFcsQpProtocol>();
    QTest::newRow("engine") << QString("ZUEngineProtocol") << exactly<ZUEngineProtocol>();
    // Fixed wing and S.BUS can be created by type but not by name.
    QTest::newRow("fixed wing") << QString("ZUFcsFwProtocol") << IsClass();
    QTest::newRow("s.bus") << QString("SBusProtocol") << IsClass();
    QTest::newRow("quad-plane class name") << QString("ZUFcsQpProtocol") << IsClass();
    QTest::newRow("root") << QString("ZUProtocolBase") << IsClass();
    // The lookup is case-sensitive.
    QTest::newRow("other case") << QString("zuengineprotocol") << IsClass();
    QTest::newRow("empty") << QString() << IsClass();
}

void TstFactory::byName()
{
    QFETCH(QString, name);
    QFETCH(IsClass, isClass);
    std::unique_ptr<ZUProtocolBase> p(ZUProtocolPluginFactory::instance()->createInstance(name));
    if (!isClass) {
        QVERIFY(!p);
        return;
    }
    QVERIFY(isClass(p.get()));
    // Objects created by name come without features, whereas those created by type already have
    // theirs. The ids cover each kind tried: 0 belongs to the engine, 1 to the flight controllers
    // and 257 to S.BUS.
    for (uint id : { 0u, 1u, 2u, 257u })
        QVERIFY(!p->hasFeature(id)); // no init()
}

void TstFactory::olderFactory_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<IsClass>("isClass");
    QTest::newRow("engine") << QString("ZUEngineProtocol") << exactly<ZUEngineProtocol>();
    QTest::newRow("multirotor") << QString("ZUFcsMrProtocol") << exactly<ZUFcsMrProtocol>();
    // The older factory knows fewer names than the plugin factory, which does create a quad-plane
    // for this one.
    QTest::newRow("quad-plane") << QString("ZUQPProtocol") << IsClass();
    QTest::newRow("taluno") << QString("ZUProtocolTalunoBase") << IsClass();
    QTest::newRow("empty") << QString() << IsClass();
}

void TstFactory::olderFactory()
{
    QFETCH(QString, name);
    QFETCH(IsClass, isClass);
    // Repeated calls must return the same factory object.
    QCOMPARE(ZUProtocolFactory::instance(), ZUProtocolFactory::instance());
    std::unique_ptr<ZUProtocolBase> p(ZUProtocolFactory::instance()->createInstance(name));
    if (!isClass) {
        QVERIFY(!p);
        return;
    }
    QVERIFY(isClass(p.get()));
    // As with the plugin factory's names, init() has not run: neither the engine's feature 0 nor
    // the multirotor's feature 1 is there.
    QVERIFY(!p->hasFeature(0));
    QVERIFY(!p->hasFeature(1));
}

void TstFactory::telemetryInstance_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("created");
    // Telemetry objects exist for the three flight controllers only. None, engine, S.BUS and a
    // number that names no type all give null.
    for (int t : { 0, 4, 5, 6 })
        QTest::addRow("type %d", t) << t << false;
    for (int t : { 1, 2, 3 })
        QTest::addRow("type %d", t) << t << true;
}

void TstFactory::telemetryInstance()
{
    QFETCH(int, type);
    QFETCH(bool, created);
    std::unique_ptr<TelemetryBase> t(
        ZUProtocolPluginFactory::instance()->createTelemetryInstance(static_cast<PROTOCOL_TYPE>(type)));
    QCOMPARE(bool(t), created);
}

// A quad-plane object is a fixed-wing one; a multirotor object is neither.
void TstFactory::airframeClassTree()
{
    for (PROTOCOL_TYPE type : { PROTOCOL_FCS_MR, PROTOCOL_FCS_FW, PROTOCOL_FCS_QP }) {
        std::unique_ptr<ZUProtocolBase> p(ZUProtocolPluginFactory::instance()->createInstance(type));
        QVERIFY(dynamic_cast<ZUFcsProtocolBase*>(p.get()));
        // True for the fixed wing and the quad-plane. Code that casts to ZUFcsFwProtocol therefore
        // also catches quad-planes and must test for ZUFcsQpProtocol first if it wants to treat
        // them apart.
        QCOMPARE(dynamic_cast<ZUFcsFwProtocol*>(p.get()) != nullptr, type != PROTOCOL_FCS_MR);
        QCOMPARE(dynamic_cast<ZUFcsQpProtocol*>(p.get()) != nullptr, type == PROTOCOL_FCS_QP);
    }
}

void TstFactory::rootFeatureMap()
{
    // A Taluno object shows the root's defaults: type none, header 0xFFFF and no feature until
    // init() is called.
    ZUProtocolTalunoBase p;
    QCOMPARE(p.getProtocolType(), PROTOCOL_NONE);
    QVERIFY(hasHeader(p, 0xFFFF));
    QVERIFY(!p.isHeaderDataChanged());
    QVERIFY(!p.hasFeature(0));
    p.init();
    QVERIFY(p.hasFeature(0));
    // The data value of the present feature 0 is 0, the same as for the absent feature 7 below.
    // Only hasFeature can tell whether a feature exists.
    QCOMPARE(p.getFeatureData(0), quintptr(0));
    // An id the class does not support is refused, and the refusal leaves no entry behind.
    QVERIFY(!p.addFeature(7));
    QVERIFY(!p.hasFeature(7));
    QCOMPARE(p.getFeatureData(7), quintptr(0));
    // Removal reports whether there was something to remove, so the second call gives false.
    QVERIFY(p.removeFeature(0));
    QVERIFY(!p.removeFeature(0));
    QVERIFY(!p.hasFeature(0));
}

void TstFactory::cloneKeepsHalfPackage()
{
    std::unique_ptr<ZUProtocolBase> engine(ZUProtocolPluginFactory::instance()->createInstance(PROTOCOL_ENGINE));
    Recorder rec;
    engine->setReceiver(&rec);
    // Eleven bytes in all: two of header, the length byte 8, a record of six and two of CRC.
    QByteArray p = package(bytes({ 0x01, 4, 1, 2, 3, 4 }), 0x5A44);
    // The cut falls inside the record's data, after 44 5A 08 01 04 01, so the receiver has already
    // read the length and waits for five more bytes.
    QByteArray head = p.left(6);
    QByteArray tail = p.mid(6);
    QCOMPARE(engine->receiveData(reinterpret_cast<uchar*>(head.data()), uint(head.size())), 0);

    // The clone takes over the type, the header and the half-received package, but neither the
    // receiver nor the features.
    std::unique_ptr<ZUProtocolBase> copy(engine->clone());
    QVERIFY(exactly<ZUEngineProtocol>()(copy.get()));
    QCOMPARE(copy->getProtocolType(), PROTOCOL_ENGINE);
    QVERIFY(hasHeader(*copy, 0x5A44));
    QVERIFY(!copy->hasFeature(0));
    // The five remaining bytes complete the package only if the first six were copied along; the
    // return value counts one finished package.
    QCOMPARE(copy->receiveData(reinterpret_cast<uchar*>(tail.data()), uint(tail.size())), 1);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(copy->getRxPackage()), p.size()), p);
    QVERIFY(rec.kinds.isEmpty()); // the clone has no receiver

    // A clone fed the rest one byte at a time, as a byte-wise link does: nothing until the last.
    std::unique_ptr<ZUProtocolBase> bytewise(engine->clone());
    // The result must be 0 for the first four bytes and 1 for the fifth, where the CRC is
    // complete.
    for (int i = 0; i < tail.size(); ++i) {
        const int result = bytewise->receiveData(reinterpret_cast<uchar*>(tail.data()) + i, 1);
        QCOMPARE(result, i + 1 < tail.size() ? 0 : 1);
    }
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(bytewise->getRxPackage()), p.size()), p);

    // The original still holds its own half, untouched by what both clones received, and reports a
    // single success to its receiver.
    QCOMPARE(engine->receiveData(reinterpret_cast<uchar*>(tail.data()), uint(tail.size())), 1);
    QCOMPARE(rec.kinds, QString("S"));

    ZUProtocolTalunoBase taluno;
    std::unique_ptr<ZUProtocolBase> tc(taluno.clone());
    QVERIFY(exactly<ZUProtocolTalunoBase>()(tc.get()));
}

void TstFactory::outputStrings()
{
    // The engine's data are five 4-byte values followed by two doubles: 5 * 4 + 2 * 8 = 36 bytes.
    QByteArray data(36, '\0');
    // memcpy takes the float's bits without converting the value, and qToLittleEndian fixes the
    // byte order whatever the host uses. The offset is in bytes.
    auto putFloat = [&](int at, float v) {
        quint32 raw;
        std::memcpy(&raw, &v, 4);
        qToLittleEndian(raw, data.data() + at);
    };
    auto putDouble = [&](int at, double v) {
        quint64 raw;
        std::memcpy(&raw, &v, 8);
        qToLittleEndian(raw, data.data() + at);
    };
    putFloat(0, 1.5f);
    putFloat(4, -2.25f);
    // The third value is a signed integer, not a float, so it is written directly and appears in
    // the output without decimals.
    qToLittleEndian(qint32(-7), data.data() + 8);
    putFloat(12, 3.0f);
    putFloat(16, 0.125f);
    putDouble(20, 12.5);
    putDouble(28, -0.001);
    QByteArray p = package(bytes({ 0x01, 36 }) + data, 0x5A44);

    ZUEngineProtocol engine;
    QCOMPARE(engine.receiveData(reinterpret_cast<uchar*>(p.data()), uint(p.size())), 1);
    // Floating-point values are printed with three decimals. The test values are chosen to need no
    // more than that, so rounding plays no part.
    QCOMPARE(engine.getOutputString(), QString("1.500, -2.250, -7, 3.000, 0.125, 12.500, -0.001\n"));

    ZUProtocolTalunoBase taluno;
    QCOMPARE(taluno.getOutputString(), QString("ZUProtocolTalunoBase"));
    // A package with header 0xFFFF is what the root accepts by default, so it is received, yet the
    // output string must stay the class name.
    QByteArray q = package(bytes({ 0x01, 1, 9 }), 0xFFFF);
    QCOMPARE(taluno.receiveData(reinterpret_cast<uchar*>(q.data()), uint(q.size())), 1);
    QCOMPARE(taluno.getOutputString(), QString("ZUProtocolTalunoBase"));
}

// The command-line and test suffixes name the three flight controllers and nothing else, in any
// case; each type's suffix reads back as that type.
void TstFactory::vehicleSuffixes_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("type"); // -1: no type
    QTest::newRow("mr") << QByteArray("mr") << 1;
    QTest::newRow("FW") << QByteArray("FW") << 2;
    QTest::newRow("Qp") << QByteArray("Qp") << 3;
    // These two are names of known types, yet they are not vehicle suffixes and must give no type.
    QTest::newRow("none's name") << QByteArray("none") << -1;
    QTest::newRow("engine's name") << QByteArray("engine") << -1;
    QTest::newRow("empty") << QByteArray("") << -1;
    // A suffix has to match as a whole: neither a beginning of one nor a longer text counts.
    QTest::newRow("part") << QByteArray("m") << -1;
    QTest::newRow("longer") << QByteArray("mrx") << -1;
}

void TstFactory::vehicleSuffixes()
{
    QFETCH(QByteArray, text);
    QFETCH(int, type);
    const std::optional<PROTOCOL_TYPE> read = vehicleOfSuffix(text.constData());
    // A type of -1 in the row stands for an empty optional; such a row ends at the next line,
    // before the value is read.
    QCOMPARE(read.has_value(), type >= 0);
    if (!read) return;
    QCOMPARE(protocolTypeCode(*read), type);
    // The suffix is looked up from the type found, not taken from the row's text, so the way back
    // is checked even where the row used other letter case.
    QCOMPARE(vehicleOfSuffix(vehicleNames(*read).suffix), read);
}

KV_TEST(TstFactory)
#include "tst_factory.moc"
