// The parameter registry: registration by vehicle type, the block accessors
// and the converter dispatch.
#include "kvtest.h"
#include "zuplaneparamanage.h"

#include <QJsonObject>
#include <algorithm>

namespace {

// Registry keys in these tests are this prefix plus a short name. The match is on the whole key
// and on case: the presence table expects both the bare name and a lower-case one to be missing.
const QString kPrefix = QStringLiteral("Taluno.keldro.adjctrl.");

QString key(const char* name)
{
    return kPrefix + QLatin1String(name);
}

// Byte i holds seed + i, cut to eight bits, so a shifted or shortened copy differs from the
// original. pattern(36, 3) runs from 3 to 38 and holds no zero, which tells it apart from a
// cleared block.
QByteArray pattern(int size, int seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char(seed + i);
    return bytes;
}

// The pointer borrows the array's memory. A temporary, as in raw(pattern(12, 1)), lives until the
// end of the full expression, long enough for the call that receives it.
const uchar* raw(const QByteArray& bytes)
{
    return reinterpret_cast<const uchar*>(bytes.constData());
}

// A refused copy gives an empty array instead of zeros, so comparing the result with size zero
// bytes also proves that the key exists with that size.
QByteArray copyOf(const ZuPlaneParaManage& registry, const QString& k, int size)
{
    QByteArray bytes(size, '\0');
    if (!registry.copyParaData(k, reinterpret_cast<uchar*>(bytes.data()), size)) return QByteArray();
    return bytes;
}

// std::all_of is true for an empty range, so an empty array counts as zero too.
bool allZero(const QByteArray& bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == 0; });
}

// A registry with converters of its own, to see paraToJson and paraFromJson dispatch.
class ProbeRegistry : public ZuPlaneParaManage {
public:
    // The inserted member shows that the caller's own object reached the converter, not a copy of
    // it.
    bool probeWriter(QJsonObject& json)
    {
        json.insert(QStringLiteral("probe"), 1);
        return true;
    }
    // Leaves its mark before returning false, so the test can tell a converter that ran and failed
    // from an entry that has none.
    bool failingReader(QJsonObject& json)
    {
        json.insert(QStringLiteral("seen"), true);
        return false;
    }
};

} // namespace

// Each slot builds its own registry, so no entries or flags carry over between tests or rows. A
// slot whose name ends in _data fills the table for the slot of the same name, which then runs
// once per row; QFETCH finds a column by the variable's name, so the two must stay equal.
class TestParaManage : public QObject {
    Q_OBJECT
private slots:
    void freshEntry();
    void setParaData_data();
    void setParaData();
    void copyParaData_data();
    void copyParaData();
    void resetChangesType();
    void resetRejects_data();
    void resetRejects();
    void presence_data();
    void presence();
    void sizes_data();
    void sizes();
    void clearAllParas();
    void noConverter();
    void converterDispatch();
    void addParaReplaces();
};

// A registry is empty until a vehicle type is chosen. After that an entry has its full size and
// zero bytes but is not yet valid: validity is a flag of its own and is not read from the content.
void TestParaManage::freshEntry()
{
    ZuPlaneParaManage registry;
    QVERIFY(registry.paraKeys().isEmpty());
    QVERIFY(registry.resetParas(PROTOCOL_FCS_MR));
    // Starts at a value no block can have, so the 36 below must come from the call.
    int size = -1;
    const uchar* data = registry.getParaData(key("MRAttitudeCtrlPara"), size);
    QVERIFY(data);
    QCOMPARE(size, 36);
    QVERIFY(std::all_of(data, data + size, [](uchar b) { return b == 0; }));
    QVERIFY(!registry.isParaValid(key("MRAttitudeCtrlPara")));
}

// The size must match exactly, so 35 and 37 sit on either side of the accepted 36. The null row
// keeps the right length, which leaves the pointer as the only reason to refuse.
void TestParaManage::setParaData_data()
{
    QTest::addColumn<int>("len");
    QTest::addColumn<bool>("nullData");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("exact") << 36 << false << true;
    QTest::newRow("short") << 35 << false << false;
    QTest::newRow("long") << 37 << false << false;
    QTest::newRow("null data") << 36 << true << false;
}

// A refused write must change neither the flag nor the bytes: the block still holds the 36 zeros
// it had after the reset.
void TestParaManage::setParaData()
{
    QFETCH(int, len);
    QFETCH(bool, nullData);
    QFETCH(bool, accepted);
    ZuPlaneParaManage registry;
    registry.resetParas(PROTOCOL_FCS_MR);
    const QString k = key("MRAttitudeCtrlPara");
    const QByteArray bytes = pattern(len, 3);
    QCOMPARE(registry.setParaData(k, nullData ? nullptr : raw(bytes), len), accepted);
    QCOMPARE(registry.isParaValid(k), accepted);
    const QByteArray stored = copyOf(registry, k, 36);
    QCOMPARE(stored, accepted ? bytes : QByteArray(36, '\0'));

    // Writing the block onto itself keeps it.
    if (accepted) {
        int size = 0;
        // The pointer leads into the registry's own block, so the write below has the same memory
        // as source and target.
        uchar* live = registry.getParaData(k, size);
        QVERIFY(registry.setParaData(k, live, size));
        QCOMPARE(copyOf(registry, k, 36), bytes);
    }
}

// The buffer size must equal the entry's size; a larger buffer is refused as well, not partly
// filled. The last row asks for a key that the MR type does not register.
void TestParaManage::copyParaData_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("nullBuffer");
    QTest::addColumn<bool>("copied");
    QTest::newRow("exact") << key("AttCtrlFilterPara") << 12 << false << true;
    QTest::newRow("short buffer") << key("AttCtrlFilterPara") << 11 << false << false;
    QTest::newRow("long buffer") << key("AttCtrlFilterPara") << 13 << false << false;
    QTest::newRow("null buffer") << key("AttCtrlFilterPara") << 12 << true << false;
    QTest::newRow("no entry") << key("FWAttCtrlPara") << 48 << false << false;
}

void TestParaManage::copyParaData()
{
    QFETCH(QString, key);
    QFETCH(int, size);
    QFETCH(bool, nullBuffer);
    QFETCH(bool, copied);
    ZuPlaneParaManage registry;
    registry.resetParas(PROTOCOL_FCS_MR);
    const QByteArray stored = pattern(12, 40);
    // The fetched variable key hides the helper function of that name, hence the :: in front.
    QVERIFY(registry.setParaData(::key("AttCtrlFilterPara"), raw(stored), 12));

    // 0x77 lies outside the stored bytes 40 to 51, so a refused copy that touched the buffer would
    // show.
    QByteArray buffer(size, '\x77');
    bool valid = false;
    QCOMPARE(registry.copyParaData(key, nullBuffer ? nullptr : reinterpret_cast<uchar*>(buffer.data()), size, &valid),
        copied);
    QCOMPARE(valid, copied);
    QCOMPARE(buffer, copied ? stored : QByteArray(size, '\x77'));
}

// Switching type drops the keys the new type lacks. A key known to both types stays, but loses its
// bytes and its valid flag.
void TestParaManage::resetChangesType()
{
    ZuPlaneParaManage registry;
    registry.resetParas(PROTOCOL_FCS_MR);
    const QString common = key("AttCtrlFilterPara");
    QVERIFY(registry.setParaData(common, raw(pattern(12, 1)), 12));
    QVERIFY(registry.isParaValid(common));

    QVERIFY(registry.resetParas(PROTOCOL_FCS_FW));
    const QString mrOnly = key("MRAttitudeCtrlPara");
    int size = -1;
    QVERIFY(!registry.getParaData(mrOnly, size));
    // For a missing key the size is set to 0, not left at the -1 it came in with.
    QCOMPARE(size, 0);
    QVERIFY(!registry.setParaData(mrOnly, raw(pattern(36, 1)), 36));
    QVERIFY(!registry.isParaValid(common));
    // Twelve zeros, not an empty array: the key is still registered after the switch.
    QCOMPARE(copyOf(registry, common, 12), QByteArray(12, '\0'));
}

void TestParaManage::resetRejects_data()
{
    QTest::addColumn<int>("planeType");
    QTest::newRow("0") << 0;
    QTest::newRow("4") << 4;
    QTest::newRow("5") << 5;
}

void TestParaManage::resetRejects()
{
    KV_FETCH_VEHICLE(planeType);
    ZuPlaneParaManage registry;
    // Filled first, so the empty key list below shows that a rejected type also removes the
    // earlier entries.
    registry.resetParas(PROTOCOL_FCS_QP);
    QVERIFY(!registry.resetParas(planeType));
    QVERIFY(registry.paraKeys().isEmpty());
    QVERIFY(!registry.initParas(planeType));
    QVERIFY(registry.paraKeys().isEmpty());
}

// Several rows ask for one key under different types, since the set of keys depends on the type.
// The SBUS10 and SBUS11 rows mark the last matrix channel present on QP and the first one absent.
void TestParaManage::presence_data()
{
    QTest::addColumn<int>("planeType");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("present");
    QTest::newRow("lever arm MR") << 1 << key("LeverArmCompPara") << true;
    QTest::newRow("lever arm FW") << 2 << key("LeverArmCompPara") << false;
    QTest::newRow("lever arm QP") << 3 << key("LeverArmCompPara") << true;
    QTest::newRow("MR airline MR") << 1 << key("MRAirlineCtrlPara") << true;
    QTest::newRow("MR airline QP") << 3 << key("MRAirlineCtrlPara") << false;
    QTest::newRow("QP group on MR") << 1 << key("QPAerocraftPara") << false;
    QTest::newRow("FW group on QP") << 3 << key("FWAerocraftPara") << false;
    QTest::newRow("channel on MR") << 1 << key("ActuatorPWMInfo.PWM1") << false;
    QTest::newRow("matrix SBUS10 on QP") << 3 << key("MatixSBUSInfo.SBUS10") << true;
    QTest::newRow("matrix SBUS11 on QP") << 3 << key("MatixSBUSInfo.SBUS11") << false;
    QTest::newRow("key without prefix") << 1 << QStringLiteral("MRAttitudeCtrlPara") << false;
    QTest::newRow("case differs") << 1 << key("mrattitudectrlpara") << false;
}

void TestParaManage::presence()
{
    KV_FETCH_VEHICLE(planeType);
    QFETCH(QString, key);
    QFETCH(bool, present);
    ZuPlaneParaManage registry;
    QVERIFY(registry.initParas(planeType));
    int size = -1;
    // Lookup and key list must agree about each row's key.
    QCOMPARE(registry.getParaData(key, size) != nullptr, present);
    QCOMPARE(registry.paraKeys().contains(key), present);
    if (!present) {
        QCOMPARE(size, 0);
        QVERIFY(!registry.isParaValid(key));
        QVERIFY(!registry.setParaData(key, raw(pattern(64, 0)), 1));
        // Without an entry both directions return false and add nothing to the object.
        QJsonObject json;
        QVERIFY(!registry.paraToJson(key, json));
        QVERIFY(!registry.paraFromJson(key, json));
        QVERIFY(json.isEmpty());
    }
}

void TestParaManage::sizes_data()
{
    QTest::addColumn<int>("planeType");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("size");
    QTest::newRow("QP one byte") << 3 << key("QPCtrlAllocPara") << 1;
    QTest::newRow("VTOL type") << 3 << key("VTOLType") << 1;
    QTest::newRow("FW auto airspeed") << 2 << key("FW_ENABLEAUTOCALASPEEDPARAM") << 1;
    QTest::newRow("MR OLC config") << 1 << key("MRVelUCtrlConfig") << 1;
    QTest::newRow("QP hor OLC config") << 3 << key("MRHorVelCtrlConfig") << 1;
    QTest::newRow("net catch FW") << 2 << key("FWDynRecoveryCtrlPara") << 18;
    QTest::newRow("net catch QP") << 3 << key("FWDynRecoveryCtrlPara") << 18;
    QTest::newRow("largest FW") << 2 << key("FWAttRateTWLCtrl") << 64;
    QTest::newRow("largest common") << 1 << key("DBusDefaultOutput") << 64;
    QTest::newRow("actuator SBUS16") << 3 << key("ActuatorSBUSInfo.SBUS16") << 9;
}

void TestParaManage::sizes()
{
    KV_FETCH_VEHICLE(planeType);
    QFETCH(QString, key);
    QFETCH(int, size);
    ZuPlaneParaManage registry;
    registry.initParas(planeType);
    int registered = -1;
    QVERIFY(registry.getParaData(key, registered));
    QCOMPARE(registered, size);
    // One byte longer than the entry, so the oversized length offered next still lies inside the
    // array: 65 bytes for a 64-byte entry.
    const QByteArray bytes = pattern(size + 1, 9);
    QVERIFY(!registry.setParaData(key, raw(bytes), size + 1));
    // For a one-byte entry size - 1 is 0, the length the next line tries anyway.
    if (size > 1) QVERIFY(!registry.setParaData(key, raw(bytes), size - 1));
    QVERIFY(!registry.setParaData(key, raw(bytes), 0));
    QVERIFY(registry.setParaData(key, raw(bytes), size));
    QCOMPARE(copyOf(registry, key, size), bytes.left(size));
}

void TestParaManage::clearAllParas()
{
    ZuPlaneParaManage registry;
    registry.resetParas(PROTOCOL_FCS_QP);
    const QStringList keys = registry.paraKeys();
    for (const QString& k : keys) {
        int size = 0;
        registry.getParaData(k, size);
        // Seed 11 gives bytes 11 to 74 for a 64-byte block, none of them zero, so the zeros found
        // later come from the clearing.
        QVERIFY(registry.setParaData(k, raw(pattern(size, 11)), size));
    }
    registry.clearAllParas();
    // Clearing resets content and flags but keeps the keys, in the same order.
    QCOMPARE(registry.paraKeys(), keys);
    for (const QString& k : keys) {
        int size = 0;
        registry.getParaData(k, size);
        QVERIFY2(allZero(copyOf(registry, k, size)), qPrintable(k));
        QVERIFY(!registry.isParaValid(k));
    }
}

void TestParaManage::noConverter()
{
    // Channel entries never have a converter.
    ZuPlaneParaManage registry;
    registry.resetParas(PROTOCOL_FCS_QP);
    // Holds a member beforehand, so the comparison also notices if a refused call empties or
    // replaces the object.
    QJsonObject json { { QStringLiteral("kept"), 1 } };
    const QJsonObject before = json;
    for (const char* name : { "ActuatorPWMInfo.PWM1", "MatixSBUSInfo.SBUS10" }) {
        QVERIFY(!registry.paraToJson(key(name), json));
        QVERIFY(!registry.paraFromJson(key(name), json));
        QCOMPARE(json, before);
    }
}

void TestParaManage::converterDispatch()
{
    ProbeRegistry registry;
    uchar block[4] = {};
    bool valid = false;
    const QString k = key("Probe");
    // The reader comes before the writer in the argument list. The casts are needed because a
    // pointer to a member of a derived class does not convert to one of its base implicitly;
    // calling through it is valid here since the object really is a ProbeRegistry.
    QVERIFY(
        registry.addPara(k, block, 4, &valid, static_cast<ZuPlaneParaManage::Converter>(&ProbeRegistry::failingReader),
            static_cast<ZuPlaneParaManage::Converter>(&ProbeRegistry::probeWriter)));
    QJsonObject json;
    QVERIFY(registry.paraToJson(k, json));
    QCOMPARE(json.value(QStringLiteral("probe")).toInt(), 1);
    QVERIFY(!registry.paraFromJson(k, json)); // the converter's result, passed on
    // The mark proves that the false above came from the reader itself and not from a missing
    // converter.
    QVERIFY(json.value(QStringLiteral("seen")).toBool());
}

// Adding an existing key replaces its entry, size included. The registry works on the caller's
// array and flag directly, so both must outlive the entry; the final reset removes it before these
// locals go out of scope.
void TestParaManage::addParaReplaces()
{
    ZuPlaneParaManage registry;
    registry.resetParas(PROTOCOL_FCS_MR);
    const QString k = key("MRAttitudeCtrlPara");
    uchar own[3] = { 1, 2, 3 };
    bool valid = true;
    QVERIFY(registry.addPara(k, own, 3, &valid, nullptr, nullptr));
    QVERIFY(registry.isParaValid(k));
    QCOMPARE(copyOf(registry, k, 3), QByteArray("\x01\x02\x03", 3));
    // The old size no longer counts: the entry now takes 3 bytes, so 36 are refused.
    QVERIFY(!registry.setParaData(k, raw(pattern(36, 0)), 36));
    const uchar next[3] = { 7, 8, 9 };
    // Lowered by hand so that the check after the write shows the registry raising the caller's
    // own flag.
    valid = false;
    QVERIFY(registry.setParaData(k, next, 3));
    QVERIFY(valid);
    QCOMPARE(own[2], uchar(9));
    registry.resetParas(PROTOCOL_FCS_MR); // drops the foreign entry without freeing it
    int size = 0;
    QVERIFY(registry.getParaData(k, size));
    QCOMPARE(size, 36);
}

KV_TEST(TestParaManage)
#include "tst_paramanage.moc"
