// Application state: language, vehicle type, firmware version answers,
// motor descriptions, over-range list and the information record.
#include "kvtest.h"
#include "zukeldroinstance.h"

namespace {

// A fresh state object for each case (the program uses instance()).
class State : public ZuKeldroInstance {
public:
    // The derived constructor builds a separate object without going through instance(), so
    // nothing that one case sets is left over for the next.
    State() = default;
};

// Fills tVer in member order: type code first, then major, minor and patch. Each value is cut to
// its low eight bits, so 256 would become 0, while version(41, 2, 1, 5) gives type 41 with version
// 2.1.5.
tVer version(int code, int major = 0, int minor = 0, int patch = 0)
{
    return tVer { quint8(code), quint8(major), quint8(minor), quint8(patch) };
}

} // namespace

// Qt Test runs the private slots as cases and calls a slot once for each row that its _data
// partner adds. Because Q_OBJECT stands in a .cpp file, the generated .moc has to be included
// after the class.
class TestKeldroInstance : public QObject {
    Q_OBJECT
private slots:
    void initialState();
    void singleton();
    void language_data();
    void language();
    void protocolType_data();
    void protocolType();
    void compareGNCVer_data();
    void compareGNCVer();
    void model_data();
    void model();
    void motorPropInfo();
    void overRanged();
    void infoRecord();
};

void TestKeldroInstance::initialState()
{
    State state;
    // The starting language is zh_CN, but setLanguage() with an empty string stores en_US, so the
    // initial value and the fallback must not be merged.
    QCOMPARE(state.getLanguage(), QStringLiteral("zh_CN"));
    QCOMPARE(state.getProtocolType(), PROTOCOL_NONE);
    QVERIFY(!state.getAdvancedFeature());
    QVERIFY(!state.getDevParaAdMode());
    QVERIFY(!state.getSpareFlag());
    QVERIFY(!state.hasOverRangedParaInfo());
    QCOMPARE(state.getGNCVer()->firmwareType, quint8(0));
    // With no version answer stored yet, the comparison treats the version as 0.0.0.
    QCOMPARE(state.compareGNCVer(0, 0, 0), 0);
    QVERIFY(state.paraManage.paraKeys().isEmpty());
    QCOMPARE(state.firmRemFileInfo.itemCount(), 0);
    QCOMPARE(state.firmRemFileInfo.lastRemindTime(), qint64(-1));
    QCOMPARE(state.infoRecordText(), QStringLiteral("--"));
}

void TestKeldroInstance::singleton()
{
    ZuKeldroInstance* first = ZuKeldroInstance::instance();
    QVERIFY(first);
    QCOMPARE(ZuKeldroInstance::instance(), first);
}

void TestKeldroInstance::language_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("stored");
    QTest::newRow("empty") << QString() << "en_US";
    QTest::newRow("zh_CN") << "zh_CN"
                           << "zh_CN";
    QTest::newRow("en_US") << "en_US"
                           << "en_US";
}

void TestKeldroInstance::language()
{
    QFETCH(QString, language);
    QFETCH(QString, stored);
    State state;
    state.setLanguage(language);
    QCOMPARE(state.getLanguage(), stored);
}

void TestKeldroInstance::protocolType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("entries");
    QTest::newRow("MR") << 1 << true << 83;
    QTest::newRow("FW") << 2 << true << 149;
    QTest::newRow("QP") << 3 << true << 175;
    QTest::newRow("none") << 0 << false << 0;
    QTest::newRow("engine") << 4 << false << 0;
}

void TestKeldroInstance::protocolType()
{
    KV_FETCH_VEHICLE(type);
    QFETCH(bool, accepted);
    QFETCH(int, entries);
    State state;
    // Starting from QP fills the registry with 175 entries. The rows that expect 0 entries
    // therefore prove that a refused type empties it; on a fresh object they would pass without
    // any work being done.
    state.setProtocolType(PROTOCOL_FCS_QP);
    QCOMPARE(state.setProtocolType(type), accepted);
    // The type is stored even when the call returns false: after setProtocolType(0) the getter
    // reports 0, not the earlier QP.
    QCOMPARE(state.getProtocolType(), type);
    QCOMPARE(state.paraManage.paraKeys().size(), entries);
}

void TestKeldroInstance::compareGNCVer_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("patch");
    QTest::addColumn<int>("result");
    // The result is stored minus asked, each packed as major * 65536 + minor * 256 + patch. Stored
    // 2.1.5 is 131333; asking for 2.0.255 (131327) gives 6, and asking for 3.0.0 (196608) gives
    // -65275. A positive result means that the stored version is newer.
    QTest::newRow("equal") << 2 << 1 << 5 << 0;
    QTest::newRow("newer patch") << 2 << 1 << 6 << -1;
    QTest::newRow("older") << 2 << 0 << 255 << 6;
    QTest::newRow("newer major") << 3 << 0 << 0 << -65275;
}

void TestKeldroInstance::compareGNCVer()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, patch);
    QFETCH(int, result);
    State state;
    // The type code 41 has no part in the expected results; they follow from major, minor and
    // patch alone.
    const tVer stored = version(41, 2, 1, 5);
    state.setGNCVer(&stored);
    QCOMPARE(state.compareGNCVer(major, minor, patch), result);
    QCOMPARE(state.getGNCVer()->major, quint8(2));
    QCOMPARE(state.getGNCVer()->patch, quint8(5));
}

void TestKeldroInstance::model_data()
{
    // The rows sit on the edges of the code ranges, for example 41 and 43 inside N9 and 44 just
    // past it. Model numbers do not rise with the codes: 41 gives 5, but 47 gives 4.
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("family"); // the one family test that holds, or empty
    QTest::newRow("0") << 0 << 0 << "";
    QTest::newRow("5") << 5 << 0 << "";
    QTest::newRow("6") << 6 << 6 << "QK";
    QTest::newRow("8") << 8 << 6 << "QK";
    QTest::newRow("9") << 9 << 2 << "N7";
    QTest::newRow("11") << 11 << 2 << "N7";
    QTest::newRow("12") << 12 << 0 << "";
    // Code 21 passes the QK test although its model is 0, so the family tests cannot be replaced
    // by a comparison of getGNCModel().
    QTest::newRow("21") << 21 << 0 << "QK";
    QTest::newRow("22") << 22 << 2 << "N7";
    QTest::newRow("23") << 23 << 1 << "HIL";
    QTest::newRow("26") << 26 << 1 << "HIL";
    QTest::newRow("27") << 27 << 0 << "";
    QTest::newRow("33") << 33 << 3 << "N8";
    QTest::newRow("35") << 35 << 3 << "N8";
    QTest::newRow("36") << 36 << 0 << "";
    QTest::newRow("41") << 41 << 5 << "N9";
    QTest::newRow("43") << 43 << 5 << "N9";
    QTest::newRow("44") << 44 << 0 << "";
    QTest::newRow("47") << 47 << 4 << "N85";
    QTest::newRow("49") << 49 << 4 << "N85";
    QTest::newRow("50") << 50 << 0 << "";
    QTest::newRow("79") << 79 << 0 << "";
    QTest::newRow("80") << 80 << 7 << "80";
    QTest::newRow("82") << 82 << 7 << "80";
    QTest::newRow("83") << 83 << 0 << "";
    QTest::newRow("255") << 255 << 0 << "";
}

void TestKeldroInstance::model()
{
    QFETCH(int, code);
    QFETCH(int, model);
    QFETCH(QString, family);
    State state;
    const tVer ver = version(code, 1, 2, 3);
    state.setGNCVer(&ver);
    QCOMPARE(state.getGNCModel(), model);
    // Comparing all seven tests with the one expected name also catches a code that two families
    // claim. With an empty name they must all be false.
    QCOMPARE(state.isQKGNC(), family == QLatin1String("QK"));
    QCOMPARE(state.isN7GNC(), family == QLatin1String("N7"));
    QCOMPARE(state.isHILGNC(), family == QLatin1String("HIL"));
    QCOMPARE(state.isN8GNC(), family == QLatin1String("N8"));
    QCOMPARE(state.isN9GNC(), family == QLatin1String("N9"));
    QCOMPARE(state.isN85GNC(), family == QLatin1String("N85"));
    QCOMPARE(state.isGNC80(), family == QLatin1String("80"));
}

void TestKeldroInstance::motorPropInfo()
{
    State state;
    MotorPropInfo mr;
    mr.eleTone = QStringLiteral("ESC-40A");
    mr.motor = QStringLiteral("M6");
    mr.propeller = QStringLiteral("P22");
    mr.diameter = 22;
    mr.pitch = 7;
    state.setMotorPropInfo(mr, true);
    MotorPropInfo out;
    // The flag selects one of two separate descriptions. The one that was not set still reads
    // successfully, but with empty texts and zero numbers.
    QVERIFY(state.getMotorPropInfo(out, false));
    QVERIFY(out.eleTone.isEmpty() && out.motor.isEmpty() && out.propeller.isEmpty());
    QCOMPARE(out.diameter, 0);
    QCOMPARE(out.pitch, 0);
    QVERIFY(state.getMotorPropInfo(out, true));
    QCOMPARE(out.motor, mr.motor);
    QCOMPARE(out.propeller, mr.propeller);
    QCOMPARE(out.eleTone, mr.eleTone);
    QCOMPARE(out.diameter, 22);
    QCOMPARE(out.pitch, 7);
}

void TestKeldroInstance::overRanged()
{
    State state;
    state.addOverRangedParaInfo(QStringLiteral("MRAttitude-KP:900"));
    QVERIFY(state.hasOverRangedParaInfo());
    QCOMPARE(*state.getOverRangedParaInfo(), QStringList { QStringLiteral("MRAttitude-KP:900") });
    // Two fields of one caption (or one field met twice) make one entry.
    state.addOverRangedParaInfo(QStringLiteral("MRAttitude-KP:900"));
    state.addOverRangedParaInfo(QStringLiteral("MRAttitude-KD:900"));
    // Entries are compared by their whole text and keep the order in which they were added, so the
    // KP and KD lines stay apart although both end in 900.
    QCOMPARE(*state.getOverRangedParaInfo(),
        (QStringList { QStringLiteral("MRAttitude-KP:900"), QStringLiteral("MRAttitude-KD:900") }));
    state.clearOverRangedParaInfo();
    QVERIFY(!state.hasOverRangedParaInfo());
}

void TestKeldroInstance::infoRecord()
{
    State state;
    // A 7, B 12, N 70000, year 24, C 3, D 513.
    const uchar record[16] = { 7, 12, 0x70, 0x11, 0x01, 0x00, 24, 3, 0x01, 0x02, 9, 9, 9, 9, 9, 9 };
    // Numbers wider than a byte are stored low byte first: 70 11 01 00 is 0x00011170 = 70000, and
    // 01 02 is 0x0201 = 513. The year counts from 2000, and the trailing nines must not show up in
    // the text.
    state.setInfoRecord(record);
    QCOMPARE(state.infoRecordText(), QStringLiteral("70000: 7-12-513, 2024 - 3"));
}

KV_TEST(TestKeldroInstance)
#include "tst_keldroinstance.moc"
