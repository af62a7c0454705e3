// Rules of the structure converters: search, stop rule, "VerNo", writer forms,
// member groups, arrays, optional members, layouts and shared object names.
#include "kvtest.h"
#include "tst_convert_fixture.h"

#include <QJsonArray>
#include <numeric>

// Drives one converter at a time through ConvFixture, which holds a block, its valid flag, a
// context with the firmware version and the list of issues. The usual path is to write a patterned
// block to a JSON object, change or remove a member, read the object into a block with another
// pattern, and compare bytes, flag and issues. Two patterns are needed to tell bytes taken from
// the file from bytes left alone. The channel, named-value and repeated-key tests call the zuconv
// functions directly, without a fixture. Functions ending in _data supply the rows for the test of
// the same name.
class ConvertRulesTest : public QObject {
    Q_OBJECT

private slots:
    void verNo_data();
    void verNo();
    void pageVerNoRules_data();
    void pageVerNoRules();
    void channelRecords_data();
    void channelRecords();
    void memberOnlyReads_data();
    void memberOnlyReads();
    void everyRefusedMemberNamed_data();
    void everyRefusedMemberNamed();
    void repeatedKeys_data();
    void repeatedKeys();
    void notInFileMember();
    void search();
    void wrongSize();
    void failedReadChangesNothing_data();
    void failedReadChangesNothing();
    void writerForms_data();
    void writerForms();
    void writerReplacesObject();
    void groups();
    void arrays_data();
    void arrays();
    void y3rPosition();
    void optionalMembers_data();
    void optionalMembers();
    void uncarriedBytes_data();
    void uncarriedBytes();
    void planeTypeLayouts();
    void landingLayout_data();
    void landingLayout();
    void landingLayoutUnknownVersion();
    void sharedObjectNames_data();
    void sharedObjectNames();
    void homePointBits();
    void crossVehicleReads_data();
    void crossVehicleReads();
    void channelObjectReads_data();
    void channelObjectReads();
    void channelObjectWrites();
    void namedObjectReads_data();
    void namedObjectReads();
    void namedObjectWrites();
    void pinnedMember_data();
    void pinnedMember();
    void memberFromVersion_data();
    void memberFromVersion();
    void rangeIssues_data();
    void rangeIssues();
};

namespace {

// A block of distinct bytes, so that every changed byte shows.
QByteArray pattern(int size, int seed)
{
    QByteArray b(size, '\0');
    // Since 37 is odd, a value comes back only after 64 bytes; seed 5 gives 5, 42, 15 and so on.
    // Two seeds that differ modulo 64 give different bytes at every index, which the comparisons
    // between a file block and an old block rely on.
    for (int i = 0; i < size; ++i)
        b[i] = char((i * 37 + seed) & 0x3F); // small values keep every member within its range
    return b;
}

// The object the writer makes of a patterned block.
QJsonObject objectOf(const char* name, int seed, PROTOCOL_TYPE planeType = PROTOCOL_FCS_QP)
{
    ConvFixture f(name, planeType);
    f.bytes = pattern(f.s->size, seed);
    // Set because some writers put no object in the file for a block that is not valid, and
    // because the object then carries "VerNo" 1, which a registry structure needs to become valid
    // when read.
    f.valid = true;
    return f.written();
}

} // namespace

void ConvertRulesTest::verNo_data()
{
    QTest::addColumn<QJsonValue>("verNo");
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("valid");
    QTest::newRow("one") << QJsonValue(1) << true << true;
    QTest::newRow("zero") << QJsonValue(0) << true << false;
    QTest::newRow("minus one") << QJsonValue(-1) << true << false;
    // Only the JSON number 1 counts; the text "1" and 1.5 are read like 0: members stored, flag
    // cleared.
    QTest::newRow("text") << QJsonValue("1") << true << false;
    QTest::newRow("fraction") << QJsonValue(1.5) << true << false;
    // Undefined stands for a missing key here and in the tables below; the test removes the member
    // instead of inserting a value.
    QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << false << true;
}

void ConvertRulesTest::verNo()
{
    QFETCH(QJsonValue, verNo);
    QFETCH(bool, result);
    QFETCH(bool, valid);
    ConvFixture f("FWGuiCtrlPara");
    // Starts valid so that both outcomes show: a "VerNo" other than 1 clears the flag, a refused
    // read leaves it up.
    f.valid = true;
    // The fixture's block is all zeros and pattern seed 5 is not, so the comparison with this copy
    // at the end tells a stored read from a refused one.
    const QByteArray before = f.bytes;
    QJsonObject obj = objectOf("FWGuiCtrlPara", 5);
    obj.remove("VerNo");
    if (!verNo.isUndefined()) obj.insert("VerNo", verNo);
    QCOMPARE(f.readObject(obj), result);
    QCOMPARE(f.valid, valid);
    // without "VerNo" nothing is stored
    QCOMPARE(f.bytes == before, !result);
}

// The page records' "VerNo" rules: valid once read whatever "VerNo" says and whichever bytes
// the object carried, "VerNo" optional, and "VerNo" 1 written also for a block not valid.
void ConvertRulesTest::pageVerNoRules_data()
{
    QTest::addColumn<QString>("structure");
    QTest::addColumn<QJsonValue>("verNo");
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("writtenVerNo"); // of a block not valid
    const QJsonValue absent(QJsonValue::Undefined);
    QTest::newRow("actuator, 0") << "CameraActuatorPara" << QJsonValue(0) << true << true << 0;
    QTest::newRow("actuator, absent") << "CameraActuatorPara" << absent << true << true << 0;
    QTest::newRow("attitude, 0") << "InstAttitudeAngle" << QJsonValue(0) << true << true << 1;
    QTest::newRow("attitude, absent") << "InstAttitudeAngle" << absent << false << false << 1;
    // A registry structure with uncarried bytes stays not valid after such an import, see
    // uncarriedBytes(); a page record does not follow that rule.
    QTest::newRow("setting carrying one of two bytes, 0") << "InstGPSRedundancy" << QJsonValue(0) << true << true << 0;
    QTest::newRow("setting, absent") << "InstGPSRedundancy" << absent << false << false << 0;
    QTest::newRow("registry structure, 0") << "FWGuiCtrlPara" << QJsonValue(0) << true << false << 0;
}

void ConvertRulesTest::pageVerNoRules()
{
    QFETCH(QString, structure);
    QFETCH(QJsonValue, verNo);
    ConvFixture f(qPrintable(structure));
    QVERIFY(f.s);
    // Written first, while the fixture is still not valid; the read below may raise the flag.
    // toInt() gives 0 for a missing member too, so a 0 in the table also fits an object that was
    // left out.
    QTEST(f.written().value("VerNo").toInt(), "writtenVerNo");
    QJsonObject obj = objectOf(qPrintable(structure), 5);
    obj.remove("VerNo");
    if (!verNo.isUndefined()) obj.insert("VerNo", verNo);
    QTEST(f.readObject(obj), "result");
    QTEST(f.valid, "valid");
    QCOMPARE(f.issues, QStringList());
}

// A channel's record table by the channel's name or the family's; other names have none.
void ConvertRulesTest::channelRecords_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("object"); // empty: no record table
    QTest::newRow("PWM channel") << "ActuatorPWMInfo.PWM12"
                                 << "ActuatorPWMInfo";
    // The family name carries a literal %1, the placeholder of QString::arg, where a channel name
    // has its number.
    QTest::newRow("PWM family") << "ActuatorPWMInfo.PWM%1"
                                << "ActuatorPWMInfo";
    QTest::newRow("S.BUS channel") << "ActuatorSBUSInfo.SBUS3"
                                   << "ActuatorSBUSInfo";
    QTest::newRow("matrix row") << "MatrixPWMInfo.PWM1"
                                << "MatrixPWMInfo";
    // The name and the object are spelt differently here, so the object's name can't be derived
    // from the channel's; it comes from the record's table.
    QTest::newRow("matrix S.BUS row") << "MatixSBUSInfo.SBUS10"
                                      << "MatrixSBUSInfo";
    QTest::newRow("family without a number") << "ActuatorPWMInfo.PWM"
                                             << "";
    QTest::newRow("a structure") << "MRAttitudeCtrlPara"
                                 << "";
    // An ending number alone is not enough; this is an ordinary structure whose name happens to
    // end in one.
    QTest::newRow("another name with a number") << "VoltProtectParamChan1"
                                                << "";
}

void ConvertRulesTest::channelRecords()
{
    QFETCH(QString, name);
    QFETCH(QString, object);
    const zuconv::Structure* s = zuconv::findChannelRecord(name);
    QCOMPARE(s ? QString::fromLatin1(s->object) : QString(), object);
}

// Members alone: written as the structure writes them (no "VerNo"); read only when every
// member is there and taken, else the bytes stay.
void ConvertRulesTest::memberOnlyReads_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<QJsonValue>("value"); // undefined: the member is removed
    QTest::addColumn<bool>("taken");
    QTest::newRow("as written") << "Roll" << QJsonValue("-5") << true;
    QTest::newRow("lowest") << "Photo" << QJsonValue("-128") << true;
    // Members are signed bytes, -128 to 127, so 128 is the first value that does not fit.
    QTest::newRow("beyond the type") << "Yaw" << QJsonValue("128") << false;
    QTest::newRow("a number, not text") << "Pitch" << QJsonValue(3) << false;
    QTest::newRow("missing") << "Flap" << QJsonValue(QJsonValue::Undefined) << false;
}

void ConvertRulesTest::memberOnlyReads()
{
    QFETCH(QString, member);
    QFETCH(QJsonValue, value);
    QFETCH(bool, taken);
    const zuconv::Structure* s = zuconv::findChannelRecord(QStringLiteral("MatrixPWMInfo.PWM1"));
    QVERIFY(s);
    // The seven signed bytes are 100, -10, 0, 10, -128, -1 and 1. Pitch is the second and
    // Parachute the fifth, as the two checks below show.
    const QByteArray row = QByteArray::fromHex("64f6000a80ff01");
    QJsonObject obj;
    zuconv::writeMembers(*s, reinterpret_cast<const uchar*>(row.constData()), obj);
    QCOMPARE(obj.size(), 7);
    QCOMPARE(obj.value("Pitch").toString(), QStringLiteral("-10"));
    QCOMPARE(obj.value("Parachute").toString(), QStringLiteral("-128"));
    if (value.isUndefined())
        obj.remove(member);
    else
        obj.insert(member, value);
    // 0x11 occurs nowhere in the row, so a byte written by a refused read would show.
    QByteArray back(7, '\x11');
    QCOMPARE(zuconv::readMembers(*s, obj, reinterpret_cast<uchar*>(back.data())), taken);
    if (!taken) {
        QCOMPARE(back, QByteArray(7, '\x11'));
        return;
    }
    // The expected block is the row with one byte replaced at the member's offset; "-5" becomes
    // 0xFB.
    QByteArray expected = row;
    for (int i = 0; i < s->count; ++i)
        if (QLatin1String(s->members[i].name) == member)
            expected[s->members[i].offset] = char(value.toString().toInt());
    QCOMPARE(back, expected);
}

// A record with several members the file gets wrong names each of them, and takes none.
void ConvertRulesTest::everyRefusedMemberNamed_data()
{
    QTest::addColumn<QVariantMap>("edits"); // member: value, an invalid QVariant removes it
    QTest::addColumn<QStringList>("named");
    // The names are expected in the order the reader meets the members. QVariantMap sorts its
    // keys, so Parachute is edited before Yaw, yet Yaw is named first.
    QTest::newRow("two out of range") << QVariantMap { { "Yaw", "128" }, { "Parachute", "-999" } }
                                      << QStringList { "Yaw", "Parachute" };
    QTest::newRow("one missing, one no text")
        << QVariantMap { { "Roll", QVariant() }, { "Flap", 3 } } << QStringList { "Roll", "Flap" };
    QTest::newRow("one wrong of three edited")
        << QVariantMap { { "Roll", "1" }, { "Pitch", "x" }, { "Yaw", "2" } } << QStringList { "Pitch" };
}

void ConvertRulesTest::everyRefusedMemberNamed()
{
    QFETCH(QVariantMap, edits);
    QFETCH(QStringList, named);
    const zuconv::Structure* s = zuconv::findChannelRecord(QStringLiteral("MatrixPWMInfo.PWM1"));
    QVERIFY(s);
    QJsonObject obj;
    const QByteArray row = QByteArray::fromHex("64f6000a80ff01");
    zuconv::writeMembers(*s, reinterpret_cast<const uchar*>(row.constData()), obj);
    for (auto it = edits.cbegin(); it != edits.cend(); ++it) {
        // Catches a misspelt name in the table: inserting an unknown member would leave the record
        // complete and test nothing.
        QVERIFY(obj.contains(it.key()));
        if (it.value().isValid())
            obj.insert(it.key(), QJsonValue::fromVariant(it.value()));
        else
            obj.remove(it.key());
    }
    // With a list given the reader goes on past the first refusal and collects the rest, but still
    // stores nothing.
    QList<zuconv::Refusal> why;
    QByteArray back(7, '\x11');
    QVERIFY(!zuconv::readMembers(*s, obj, reinterpret_cast<uchar*>(back.data()), &why));
    QCOMPARE(back, QByteArray(7, '\x11'));
    QStringList paths;
    for (const zuconv::Refusal& r : qAsConst(why))
        paths << r.path;
    QCOMPARE(paths, named);
}

// Keys written twice in one object, by their paths; the same key in two objects is none.
void ConvertRulesTest::repeatedKeys_data()
{
    // The raw text is needed: once QJsonDocument has parsed it, an object holds one value per key
    // and the repetition is gone.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("paths");
    QTest::newRow("none") << QByteArray(R"({"A": {"x": 1}, "B": {"x": 1}, "x": [1, {"x": 2}]})") << QStringList();
    QTest::newRow("top level") << QByteArray(R"({"A": 1, "B": 2, "A": 3})") << QStringList { "A" };
    QTest::newRow("in a channel") << QByteArray(R"({"P": {"PWM2": {"PosMid": "1500", "PosMid": "53167"}}})")
                                  << QStringList { "P.PWM2.PosMid" };
    QTest::newRow("three times, named once")
        << QByteArray(R"({"A": {"k": 1, "k": 2, "k": 3}})") << QStringList { "A.k" };
    QTest::newRow("escaped the second time")
        << QByteArray(R"({"A": {"Gain": 1, "G\u0061in": 2}})") << QStringList { "A.Gain" };
    // The first value contains escaped quotes, a brace and something that looks like a key "s".
    // Only t is really written twice; a scan that lost track of strings would report s or miss t.
    QTest::newRow("a quote and a colon in strings")
        << QByteArray(R"({"s": "a\":{\"s\": 1", "t": {"s": "x"}, "t": null})") << QStringList { "t" };
    QTest::newRow("in an array's object")
        << QByteArray(R"({"L": [0, {"n": true, "n": false}]})") << QStringList { "L[1].n" };
    // A path built with QString::arg would take the %2 in this key for a placeholder and damage
    // it.
    QTest::newRow("a percent sign in a key over an array")
        << QByteArray(R"({"a%2": [{"n": 1, "n": 2}]})") << QStringList { "a%2[0].n" };
    QTest::newRow("two of them") << QByteArray(R"({"B": {"y": 1, "y": 2}, "A": {"x": 1, "x": -2.5e3}})")
                                 << QStringList { "B.y", "A.x" };
    QTest::newRow("no JSON") << QByteArray(R"({"A": 1, "A")") << QStringList();
    // An empty list is expected at 200000 levels, and the call has to return normally; a reader
    // that recursed once per bracket could run out of stack. The next row shows that 1000 levels
    // are still read.
    QTest::newRow("nested too deep") << QByteArray(200000, '[') + QByteArray(R"({"A": 1, "A": 2})") << QStringList();
    QTest::newRow("nested deep, read") << QByteArray(1000, '[') + QByteArray(R"({"A": 1, "A": 2})")
            + QByteArray(1000, ']') << QStringList { QStringLiteral("[0]").repeated(1000) + QStringLiteral(".A") };
}

void ConvertRulesTest::repeatedKeys()
{
    QFETCH(QByteArray, text);
    QTEST(zuconv::repeatedKeys(text), "paths");
}

// A member kept out of the file is neither written nor read, and its byte does not count
// as carried.
void ConvertRulesTest::notInFileMember()
{
    ConvFixture f("MRLandingGearCtrlPara", PROTOCOL_FCS_MR);
    // Byte 5 belongs to RCRetract and is 1 here, so if the member travelled, g would show 1 at
    // that byte instead of 0.
    f.bytes = QByteArray::fromHex("01000048420107000000");
    f.bytes.resize(f.s->size);
    f.valid = true;
    const QJsonObject obj = f.written();
    QVERIFY(!obj.contains("RCRetract"));
    QCOMPARE(obj.value("Enable").toString(), QStringLiteral("1"));
    ConvFixture g("MRLandingGearCtrlPara", PROTOCOL_FCS_MR);
    QVERIFY(g.readObject(obj));
    QCOMPARE(g.bytes.at(5), '\0');
    // g was not valid and one byte did not travel, so the successful read does not make it valid
    // although the file says "VerNo" 1.
    QVERIFY(!g.valid);
}

void ConvertRulesTest::search()
{
    const QJsonObject obj = objectOf("FWGuiCtrlPara", 9);
    ConvFixture deeper("FWGuiCtrlPara");
    QJsonObject outer;
    // The file uses the object's name, FWGuiCtrl, which is not the structure's name,
    // FWGuiCtrlPara.
    outer.insert("FWGuiCtrl", obj);
    QJsonObject tree;
    tree.insert("Some", outer);
    tree.insert("FWGuiCtrl", QJsonObject());
    QVERIFY(deeper.read(tree)); // an empty object of the name is passed over
    QCOMPARE(deeper.bytes, pattern(48, 9));

    ConvFixture none("FWGuiCtrlPara");
    QJsonObject empty;
    empty.insert("FWGuiCtrl", QJsonObject());
    QVERIFY(!none.read(empty));
    QVERIFY(!none.read(QJsonObject()));
    QCOMPARE(none.bytes, QByteArray(48, '\0'));
}

void ConvertRulesTest::wrongSize()
{
    ConvFixture f("CameraSetupPosPara");
    // 23 bytes is not the size of this structure. Both directions must refuse such a block, since
    // the member offsets hold only for a block of the right size.
    f.bytes = QByteArray(23, '\x05');
    f.valid = true;
    QJsonObject parent;
    parent.insert("x", 1);
    QVERIFY(!f.write(parent));
    QCOMPARE(parent.size(), 1);
    QVERIFY(!f.readObject(objectOf("CameraSetupPosPara", 3)));
    QCOMPARE(f.bytes, QByteArray(23, '\x05'));
}

// A reader that stops leaves its structure and valid flag as they were.
void ConvertRulesTest::failedReadChangesNothing_data()
{
    QTest::addColumn<QString>("structure");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("member");
    // How the member is spoilt: empty removes it, {} puts an empty object in its place, and other
    // text moves the value to that key.
    QTest::addColumn<QString>("rename");
    // Members ahead of CircleKD are present and readable, so a reader that stored each value at
    // once would leave a half-changed block.
    QTest::newRow("third member") << "FWGuiCtrlPara"
                                  << ""
                                  << "CircleKD"
                                  << "";
    QTest::newRow("roll after pitch") << "MRAngleVeloctiyCtrlPara"
                                      << ""
                                      << "KPRoll"
                                      << "";
    QTest::newRow("attitude group") << "MRAttitudeCtrlPara"
                                    << ""
                                    << "RollChannel"
                                    << "";
    QTest::newRow("attitude group empty") << "MRAttitudeCtrlPara"
                                          << ""
                                          << "YawChannel"
                                          << "{}";
    QTest::newRow("rate group") << "FWAttRateTWLCtrl"
                                << ""
                                << "RollChannel"
                                << "";
    QTest::newRow("member in group") << "FWAttCtrlPara"
                                     << "RollChannel"
                                     << "KI"
                                     << "";
    QTest::newRow("take-off order") << "FWTakeOffCtrlPara"
                                    << ""
                                    << "SteeringAngleLimit"
                                    << "";
    QTest::newRow("time-out before switch") << "DataLinkProtectPara2"
                                            << ""
                                            << "Line_Enable"
                                            << "";
    QTest::newRow("voltage channel") << "VoltProtectParamChan2"
                                     << ""
                                     << "Delay_2"
                                     << "";
    QTest::newRow("speed table") << "FWTAKEOFFSPEEDPARAM"
                                 << ""
                                 << "AS_3"
                                 << "";
    // The value is still in the object, under a key without the zero; the reader must not accept
    // the near name.
    QTest::newRow("built name") << "TRCtrlAllocPara"
                                << ""
                                << "RangeTilt01"
                                << "RangeTilt1";
    QTest::newRow("required of optional") << "QPLandingCtrlPara3"
                                          << ""
                                          << "HeightTh"
                                          << "";
    QTest::newRow("array") << "MRY3RPara"
                           << ""
                           << "Pos"
                           << "";
    // A missing array fails the read; an array with one bad element does not, see arrays_data().
    QTest::newRow("default output") << "PWMDefaultOutput"
                                    << ""
                                    << "Output"
                                    << "";
    QTest::newRow("ch3 protection") << "BatProtectCH3Para"
                                    << ""
                                    << "VoltTh-2"
                                    << "";
    QTest::newRow("flameout") << "FWEngineStopProtectPara2"
                              << ""
                              << "VerNo"
                              << "";
}

void ConvertRulesTest::failedReadChangesNothing()
{
    QFETCH(QString, structure);
    QFETCH(QString, group);
    QFETCH(QString, member);
    QFETCH(QString, rename);
    const QByteArray name = structure.toLatin1();
    QJsonObject obj = objectOf(name.constData(), 11);
    if (group.isEmpty()) {
        const QJsonValue v = obj.take(member);
        if (rename == "{}")
            obj.insert(member, QJsonObject());
        else if (!rename.isEmpty())
            obj.insert(rename, v);
    } else {
        // QJsonObject has value semantics: g is a copy, so the change reaches obj only when the
        // group is inserted again.
        QJsonObject g = obj.value(group).toObject();
        g.remove(member);
        obj.insert(group, g);
    }
    ConvFixture f(name.constData());
    f.bytes = pattern(f.s->size, 50);
    const QByteArray before = f.bytes;
    // Except in the row that removes it, the object carries "VerNo" 1, so a read that wrongly
    // succeeded could raise the flag. Seed 50 differs from the file's seed 11 in every byte, so a
    // stored value would show too.
    f.valid = false;
    QVERIFY(!f.readObject(obj));
    QCOMPARE(f.bytes, before);
    QCOMPARE(f.valid, false);
}

void ConvertRulesTest::writerForms_data()
{
    QTest::addColumn<QString>("structure");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("written");
    QTest::addColumn<int>("verNo");
    // Two writer forms: the second writes its object in either state, with the flag as "VerNo";
    // the first puts nothing in the file for a block that is not valid.
    QTest::newRow("second form, not valid") << "FWYokePara" << false << true << 0;
    QTest::newRow("second form, valid") << "FWYokePara" << true << true << 1;
    QTest::newRow("first form, not valid") << "FWAttRateCtrlPara2" << false << false << 0;
    QTest::newRow("first form, valid") << "FWAttRateCtrlPara2" << true << true << 1;
    QTest::newRow("gimbal, not valid") << "QpGimbalSetupParam" << false << false << 0;
    QTest::newRow("terrain, not valid") << "FWTerrainFollowPara" << false << false << 0;
    QTest::newRow("lever arm, not valid") << "LeverArmCompPara" << false << false << 0;
    QTest::newRow("position vector, valid") << "FwPosVectorCtrlParam" << true << true << 1;
    QTest::newRow("voltmeter, not valid") << "VoltProtectParamChan3" << false << false << 0;
    QTest::newRow("camera calibration, not valid") << "SaeCameraCaliParam" << false << false << 0;
    QTest::newRow("imu filter, not valid") << "ImuFilterPara" << false << false << 0;
}

void ConvertRulesTest::writerForms()
{
    QFETCH(QString, structure);
    QFETCH(bool, valid);
    QFETCH(bool, written);
    QFETCH(int, verNo);
    ConvFixture f(structure.toLatin1().constData());
    f.valid = valid;
    QJsonObject parent;
    // A text under the object's own name shows what happened: it is replaced by an object when one
    // is written, and stays in place when the writer leaves the block out. write() returns true in
    // both cases, so its result does not tell them apart.
    parent.insert(f.s->object, QString("old"));
    QVERIFY(f.write(parent));
    QCOMPARE(parent.size(), 1);
    QCOMPARE(parent.value(f.s->object).isObject(), written);
    if (written) QCOMPARE(parent.value(f.s->object).toObject().value("VerNo"), QJsonValue(verNo));
}

void ConvertRulesTest::writerReplacesObject()
{
    // This structure writes the object FWAttCtrlPara, which is also the name of another structure;
    // that one uses the object FWAttitude, as groups() shows.
    ConvFixture f("FWRATECTRLPARA");
    f.setF32(0, 2.5f);
    f.valid = true;
    QJsonObject parent;
    parent.insert("FWAttCtrlPara", QJsonObject { { "stale", 1 } });
    QVERIFY(f.write(parent));
    QCOMPARE(parent.size(), 1);
    const QJsonObject obj = parent.value("FWAttCtrlPara").toObject();
    // QJsonObject returns its keys sorted, so the list is alphabetical. The missing "stale" shows
    // that the object is replaced, not merged.
    QCOMPARE(obj.keys(), (QStringList { "ILimit", "KD", "KI", "KMax_Adapt", "KMin_Adapt", "KP", "VerNo" }));
    QCOMPARE(obj.value("KP"), QJsonValue("2.5"));
    QCOMPARE(obj.value("KD"), QJsonValue("0"));

    ConvFixture height("FWHeightCtrlPara");
    // The member at byte 20 is written as a JSON number, while KP is written as text; whoever
    // reads the file must expect both.
    height.bytes[20] = 1;
    const QJsonObject h = height.written();
    QCOMPARE(h.value("IsOpenIntegration"), QJsonValue(1));
    QCOMPARE(h.value("KP"), QJsonValue("0"));

    ConvFixture eval("EngineStatusEvalPara");
    const quint16 record2[] = { 100, 200, 300, 400 };
    // The second record starts at byte 9, so its 16-bit values lie at the odd offsets 9, 11, 13
    // and 15 and cannot be reached through an aligned quint16 pointer.
    for (int i = 0; i < 4; ++i)
        eval.setU16(9 + 2 * i, record2[i]);
    const QJsonObject e = eval.written();
    QCOMPARE(e.value("ThrottleTh_2"), QJsonValue("100"));
    QCOMPARE(e.value("EvalTime_2"), QJsonValue("200"));
    QCOMPARE(e.value("LimitTime_2"), QJsonValue("300"));
    QCOMPARE(e.value("LimitThrottle_2"), QJsonValue("400"));
    QCOMPARE(e.size(), 10);
}

void ConvertRulesTest::groups()
{
    ConvFixture f("FWAttRateTWLCtrl");
    f.bytes = pattern(64, 3);
    const QJsonObject obj = f.written();
    QCOMPARE(obj.keys(), (QStringList { "PitchChannel", "RollChannel", "VerNo" }));
    QCOMPARE(obj.value("PitchChannel").toObject().size(), 9);

    // A group placed one level deeper is found; each reader looks only inside its own object.
    QJsonObject att = objectOf("MRAttitudeCtrlPara", 21);
    const QJsonValue pitch = att.take("PitchChannel");
    att.insert("Nested", QJsonObject { { "PitchChannel", pitch } });
    QJsonObject tree;
    // All three objects hold a group named RollChannel with different values. A group search that
    // began at the root could pick a neighbour's, and the pattern seeds 21, 22 and 23 would then
    // show the mix-up.
    tree.insert("MRAttitude", att);
    tree.insert("FWAttitude", objectOf("FWAttCtrlPara", 22));
    tree.insert("FWAttRateTWLCtrl", objectOf("FWAttRateTWLCtrl", 23));
    ConvFixture mr("MRAttitudeCtrlPara");
    QVERIFY(mr.read(tree));
    QCOMPARE(mr.bytes, pattern(36, 21));
    ConvFixture fw("FWAttCtrlPara");
    QVERIFY(fw.read(tree));
    QCOMPARE(fw.bytes, pattern(48, 22));
    ConvFixture rate("FWAttRateTWLCtrl");
    QVERIFY(rate.read(tree));
    QCOMPARE(rate.bytes, pattern(64, 23));
}

void ConvertRulesTest::arrays_data()
{
    QTest::addColumn<QString>("structure");
    QTest::addColumn<QString>("member");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QVector<int>>("changed"); // element indices that take the file's values
    QTest::addColumn<int>("listed");

    QJsonArray ten, twenty, thirtyTwo;
    // ten holds -5 to 4, twenty holds -5 to 14 and thirtyTwo 0 to -31, so in the first two the
    // value at index k is k - 5.
    for (int i = 0; i < 32; ++i) {
        if (i < 10) ten.append(i - 5);
        if (i < 20) twenty.append(i - 5);
        thirtyTwo.append(-i);
    }
    QJsonArray withText = ten, withBig = ten;
    // A text is no number here even if it reads as one, and 40000 is above 32767, the largest
    // signed 16-bit value. Each spoils one element only.
    withText[3] = "7";
    withBig[4] = 40000;
    QVector<int> all14(14), all32(32);
    std::iota(all14.begin(), all14.end(), 0);
    std::iota(all32.begin(), all32.end(), 0);
    QTest::newRow("ten of fourteen") << "PWMDefaultOutput"
                                     << "Output" << QJsonValue(ten) << true
                                     << QVector<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 } << 0;
    // Elements past the end of the member are ignored without an issue; the reader stores no more
    // than the member's own count.
    QTest::newRow("twenty of fourteen") << "PWMDefaultOutput"
                                        << "Output" << QJsonValue(twenty) << true << all14 << 0;
    QTest::newRow("thirty-two") << "DBusDefaultOutput"
                                << "Output" << QJsonValue(thirtyTwo) << true << all32 << 0;
    // Nothing at all was stored, so the read fails, unlike a single bad element, which is skipped
    // while the rest is taken.
    QTest::newRow("text instead") << "PWMDefaultOutput"
                                  << "Output" << QJsonValue("1,2") << false << QVector<int>() << 1;
    QTest::newRow("text element") << "SBusDefaultOutput"
                                  << "Output" << QJsonValue(withText) << true
                                  << QVector<int> { 0, 1, 2, 4, 5, 6, 7, 8, 9 } << 1;
    QTest::newRow("element beyond i16") << "SBusDefaultOutput"
                                        << "Output" << QJsonValue(withBig) << true
                                        << QVector<int> { 0, 1, 2, 3, 5, 6, 7, 8, 9 } << 1;
    QTest::newRow("gimbal four numbers") << "QpGimbalSetupParam"
                                         << "Euler" << QJsonValue(QJsonArray { 10.5, 0, -3, 99 }) << true
                                         << QVector<int> { 0, 1, 2 } << 0;
    QTest::newRow("gimbal texts") << "QpGimbalSetupParam"
                                  << "Euler" << QJsonValue(QJsonArray { "1", "2", "3" }) << false << QVector<int>()
                                  << 3;
}

void ConvertRulesTest::arrays()
{
    QFETCH(QString, structure);
    QFETCH(QString, member);
    QFETCH(QJsonValue, value);
    QFETCH(bool, result);
    QFETCH(QVector<int>, changed);
    QFETCH(int, listed);
    const QByteArray name = structure.toLatin1();
    ConvFixture f(name.constData());
    f.bytes = pattern(f.s->size, 1);
    f.valid = true;
    ConvFixture old(name.constData());
    old.bytes = f.bytes;
    QJsonObject obj { { "VerNo", 1 }, { member, value } };
    QCOMPARE(f.readObject(obj), result);
    QCOMPARE(f.issues.size(), listed);
    const QJsonArray arr = value.toArray();
    const bool isFloat = structure == "QpGimbalSetupParam";
    // The gimbal's Euler is checked as three floats at bytes 0, 4 and 8; the other structures are
    // 16-bit arrays through their whole size, so their size divided by two is the element count.
    const int elems = isFloat ? 3 : f.s->size / 2;
    for (int k = 0; k < elems; ++k) {
        const double now = isFloat ? double(f.f32(4 * k)) : double(f.i16(2 * k));
        const double was = isFloat ? double(old.f32(4 * k)) : double(old.i16(2 * k));
        // arr.at(k) is evaluated only for an index listed as changed; for the row with text
        // instead of an array arr is empty and changed is too.
        QCOMPARE(now, changed.contains(k) ? arr.at(k).toDouble() : was);
    }
    if (isFloat) QCOMPARE(f.bytes.mid(12), old.bytes.mid(12)); // "pos" absent: kept
}

void ConvertRulesTest::y3rPosition()
{
    ConvFixture f("MRY3RPara");
    QJsonObject obj = f.written();
    // The file lists the six numbers in another order than the block. Elements 0 to 2 go to bytes
    // 0, 4 and 8, elements 3 to 5 to bytes 2, 6 and 10, so 1 to 6 are stored as 1, 4, 2, 5, 3, 6.
    obj.insert("Pos", QJsonArray { 1, 2, 3, 4, 5, 6 });
    QVERIFY(f.readObject(obj));
    const qint64 expect[] = { 1, 4, 2, 5, 3, 6 };
    for (int i = 0; i < 6; ++i)
        QCOMPARE(f.i16(2 * i), expect[i]);
    QCOMPARE(f.written().value("Pos"), QJsonValue(QJsonArray { 1, 2, 3, 4, 5, 6 }));

    ConvFixture eight("MRY3RPara");
    obj.insert("Pos", QJsonArray { 1, 2, 3, 4, 5, 6, 7, 8 });
    QVERIFY(eight.readObject(obj));
    QCOMPARE(eight.i16(10), 6);

    ConvFixture two("MRY3RPara");
    two.bytes = pattern(33, 2);
    const QByteArray before = two.bytes;
    obj.insert("Pos", QJsonArray { -7, 9 });
    obj.insert("VerNo", 1);
    QVERIFY(two.readObject(obj));
    // Two elements go to bytes 0 and 4. Bytes 2 to 3 and 6 to 11 belong to the four elements the
    // file does not give and keep their old values.
    QCOMPARE(two.i16(0), -7);
    QCOMPARE(two.i16(4), 9);
    QCOMPARE(two.bytes.mid(2, 2), before.mid(2, 2));
    QCOMPARE(two.bytes.mid(6, 6), before.mid(6, 6));

    ConvFixture notArray("MRY3RPara");
    notArray.valid = true;
    obj.insert("Pos", "1 2 3");
    obj.insert("Dir", "9");
    // Pos is present but no array: it is noted and passed over, and the read succeeds because
    // other members such as Dir, at byte 12, are taken. With no other member to take, the same
    // fault fails the read, as in arrays().
    QVERIFY(notArray.readObject(obj));
    QCOMPARE(notArray.u8(12), 9);
    QCOMPARE(notArray.issues, QStringList { "MRY3RCa-Pos:1 2 3" });
}

void ConvertRulesTest::optionalMembers_data()
{
    QTest::addColumn<QString>("structure");
    QTest::addColumn<QStringList>("keep"); // members left in the object
    QTest::addColumn<QString>("storedBytes"); // one char per byte: 'x' stored from the file, '.' kept
    // The two required members fill bytes 0 to 4 and CheckRPM is byte 10; bytes 5 to 9, 11 and 12
    // keep their old values because the file does not give them.
    QTest::newRow("landing, required and CheckRPM")
        << "QPLandingCtrlPara3" << QStringList { "AutoShutDownEngine", "HeightTh", "CheckRPM" } << "xxxxx.....x..";
    QTest::newRow("landing, required only")
        << "QPLandingCtrlPara3" << QStringList { "AutoShutDownEngine", "HeightTh" } << "xxxxx........";
    QTest::newRow("tachometer source") << "EngineRPMSelPara" << QStringList { "Source" } << "x........";
    // Pos2 covers bytes 18 to 23 of 60, and this one entry is enough for the read to succeed.
    QTest::newRow("camera calibration one entry")
        << "SaeCameraCaliParam" << QStringList { "Pos2" } << QString(18, '.') + "xxxxxx" + QString(36, '.');
}

void ConvertRulesTest::optionalMembers()
{
    QFETCH(QString, structure);
    QFETCH(QStringList, keep);
    QFETCH(QString, storedBytes);
    const QByteArray name = structure.toLatin1();
    const QJsonObject full = objectOf(name.constData(), 7);
    QJsonObject obj { { "VerNo", 1 } };
    for (const QString& k : keep)
        obj.insert(k, full.value(k));
    ConvFixture f(name.constData());
    f.bytes = pattern(f.s->size, 40);
    f.valid = true;
    QVERIFY(f.readObject(obj));
    QVERIFY(f.valid);
    // Seeds 7 and 40 differ at every index, so each byte can be traced to the file or to the old
    // block.
    const QByteArray from = pattern(f.s->size, 7), old = pattern(f.s->size, 40);
    for (int i = 0; i < f.s->size; ++i)
        QCOMPARE(f.bytes.at(i), storedBytes.at(i) == 'x' ? from.at(i) : old.at(i));

    // An object holding only "VerNo" stores nothing: false, flag unchanged.
    ConvFixture bare(name.constData());
    QVERIFY(!bare.readObject(QJsonObject { { "VerNo", 1 } }));
    QVERIFY(!bare.valid);
}

// A structure with bytes the file does not carry becomes valid through an
// import only when it was valid (downloaded) before.
void ConvertRulesTest::uncarriedBytes_data()
{
    QTest::addColumn<QString>("structure");
    QTest::addColumn<bool>("validBefore");
    QTest::addColumn<bool>("validAfter");
    QTest::newRow("obstacle, downloaded") << "OBSTACLEDETECTPARA" << true << true;
    QTest::newRow("obstacle, never downloaded") << "OBSTACLEDETECTPARA" << false << false;
    QTest::newRow("crash protection, never downloaded") << "MRCrashProtectPara" << false << false;
    QTest::newRow("recovery, never downloaded") << "MRDynRecoveryCtrlPara" << false << false;
    QTest::newRow("home point, never downloaded") << "HomePointDefaultPara" << false << false;
    QTest::newRow("fully carried, never downloaded") << "FWGuiCtrlPara" << false << true;
    QTest::newRow("data link, downloaded") << "DataLinkProtectPara2" << true << true;
}

void ConvertRulesTest::uncarriedBytes()
{
    QFETCH(QString, structure);
    QFETCH(bool, validBefore);
    QFETCH(bool, validAfter);
    const QByteArray name = structure.toLatin1();
    ConvFixture f(name.constData());
    f.bytes = pattern(f.s->size, 60);
    f.valid = validBefore;
    QVERIFY(f.readObject(objectOf(name.constData(), 13)));
    QCOMPARE(f.valid, validAfter);
    // The note appears when the flag stays down because the rest of the block is unknown. A fully
    // carried block and one downloaded before give no issue.
    const bool noted = !validBefore && !validAfter;
    QCOMPARE(f.issues,
        noted ? QStringList { QString("%1-VerNo:%2").arg(f.s->object, zuconv::kNotDownloadedNote) } : QStringList());
}

void ConvertRulesTest::planeTypeLayouts()
{
    // Both objects come from the same bytes; only the plane type decides which member names the
    // block is written under. Each has eight keys.
    const QJsonObject qp = objectOf("FWDynRecoveryCtrlPara", 4, PROTOCOL_FCS_QP);
    const QJsonObject fw = objectOf("FWDynRecoveryCtrlPara", 4, PROTOCOL_FCS_FW);
    QVERIFY(qp.contains("HoverDir") && qp.contains("HoverSpeed") && !qp.contains("YokeToLineErrLimit"));
    QVERIFY(fw.contains("YokeToLineErrLimit") && fw.contains("YokeToTarHeightLimit") && !fw.contains("HoverDir"));
    QCOMPARE(qp.size(), 8);
    QCOMPARE(fw.size(), 8);

    ConvFixture f("FWDynRecoveryCtrlPara", PROTOCOL_FCS_FW);
    f.bytes = pattern(18, 30);
    QVERIFY(!f.readObject(qp));
    QCOMPARE(f.bytes, pattern(18, 30));
    ConvFixture hover("FWDynRecoveryCtrlPara", PROTOCOL_FCS_QP);
    hover.bytes = pattern(18, 30);
    hover.valid = true;
    QVERIFY(hover.readObject(qp));
    // Bytes 0 to 16 are carried; byte 17 is not in the file and keeps its old value.
    QCOMPARE(hover.bytes.left(17), pattern(18, 4).left(17));
    QCOMPARE(hover.bytes.at(17), pattern(18, 30).at(17));
}

void ConvertRulesTest::landingLayout_data()
{
    QTest::addColumn<int>("writeVersion");
    QTest::addColumn<int>("readVersion");
    QTest::addColumn<QStringList>("members");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("storedUpTo"); // bytes 0 .. storedUpTo-1 come from the file
    const int v2185 = 2 << 16 | 18 << 8 | 5, v2190 = 2 << 16 | 19 << 8;
    const QStringList shortForm { "DropVel", "RollLevelHeightTh", "VerNo" };
    const QStringList fullForm { "BrakeCtrl", "BrakeDelayTime", "DropVel", "RollLevelHeightTh", "SlowDownHeightTh",
        "VerNo" };
    QTest::newRow("short both") << v2185 << v2185 << shortForm << true << 8;
    QTest::newRow("full both") << v2190 << v2190 << fullForm << true << 18;
    // A short object lacks members the full layout requires, so it is refused and 0 bytes are
    // stored.
    QTest::newRow("short into full") << v2185 << v2190 << shortForm << false << 0;
    // -1 marks the row checked by hand in the test: a full object read into the short layout
    // stores a member at another offset than it had, so a plain comparison from byte 0 does not
    // fit.
    QTest::newRow("full into short") << v2190 << v2185 << fullForm << true << -1;
    // Without a version the reader picks the layout from the members the object holds.
    QTest::newRow("unknown reads short") << v2185 << 0 << shortForm << true << 8;
    QTest::newRow("unknown reads full") << v2190 << 0 << fullForm << true << 18;
}

void ConvertRulesTest::landingLayout()
{
    QFETCH(int, writeVersion);
    QFETCH(int, readVersion);
    QFETCH(QStringList, members);
    QFETCH(bool, result);
    QFETCH(int, storedUpTo);
    ConvFixture src("FWLandingCtrlPara", PROTOCOL_FCS_FW);
    src.bytes = pattern(24, 8);
    src.valid = true;
    src.ctx.version = quint32(writeVersion);
    const QJsonObject obj = src.written();
    QCOMPARE(obj.keys(), members);

    ConvFixture dst("FWLandingCtrlPara", PROTOCOL_FCS_FW);
    dst.bytes = pattern(24, 50);
    dst.valid = true;
    dst.ctx.version = quint32(readVersion);
    QCOMPARE(dst.readObject(obj), result);
    if (storedUpTo >= 0) {
        QCOMPARE(dst.bytes.left(storedUpTo), src.bytes.left(storedUpTo));
        QCOMPARE(dst.bytes.mid(storedUpTo), pattern(24, 50).mid(storedUpTo));
    } else {
        // the full object's DropVel and RollLevelHeightTh land at offsets 0 and 4
        QCOMPARE(dst.bytes.left(4), src.bytes.left(4));
        // RollLevelHeightTh sits at offset 8 in the full layout and at 4 in the short one, so the
        // value moves although both blocks have 24 bytes.
        QCOMPARE(dst.bytes.mid(4, 4), src.bytes.mid(8, 4));
        // The three members of the full form that the short one does not have are ignored, not
        // stored.
        QCOMPARE(dst.bytes.mid(8), pattern(24, 50).mid(8));
    }
}

// With no firmware version known the writer keeps the layout last read.
void ConvertRulesTest::landingLayoutUnknownVersion()
{
    // Stands for a file from firmware 2.19.0; f has no version, so what f writes depends on what
    // it read.
    ConvFixture full("FWLandingCtrlPara", PROTOCOL_FCS_FW);
    full.ctx.version = 2 << 16 | 19 << 8;
    full.valid = true;
    full.bytes = pattern(24, 1);
    ConvFixture f("FWLandingCtrlPara", PROTOCOL_FCS_FW);
    QCOMPARE(f.written().size(), 3); // never read: short layout
    QVERIFY(f.readObject(full.written()));
    // The reader stores the layout it recognised beside the block. Without that the next write
    // would fall back to the short form and lose the other three members.
    QCOMPARE(f.layout, int(zuconv::kLayoutFull));
    QCOMPARE(f.written().size(), 6);
    QCOMPARE(f.bytes.left(18), full.bytes.left(18));
}

void ConvertRulesTest::sharedObjectNames_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("reader");
    QTest::addColumn<bool>("result");
    QTest::newRow("OLCPara of the horizontal loop") << "MRHorVelCtrlPara2"
                                                    << "MRVelUCtrlPara2" << false;
    QTest::newRow("OLCPara of the vertical loop") << "MRVelUCtrlPara2"
                                                  << "MRHorVelCtrlPara2" << false;
    QTest::newRow("OLCPara own") << "MRVelUCtrlPara2"
                                 << "MRVelUCtrlPara2" << true;
    QTest::newRow("OLCAlg own") << "MRVelUCtrlConfig"
                                << "MRVelUCtrlConfig" << true;
    QTest::newRow("OLCAlg of the horizontal loop") << "MRVelUCtrlConfig"
                                                   << "MRHorVelCtrlConfig" << false;
    QTest::newRow("VelocityPitch of FWVELUCTRLPARA") << "FWVELUCTRLPARA"
                                                     << "FWVelDCtrlPara" << false;
    QTest::newRow("VelocityPitch own") << "FWVELUCTRLPARA"
                                       << "FWVELUCTRLPARA" << true;
}

void ConvertRulesTest::sharedObjectNames()
{
    QFETCH(QString, writer);
    QFETCH(QString, reader);
    QFETCH(bool, result);
    ConvFixture w(writer.toLatin1().constData());
    w.bytes = pattern(w.s->size, 3);
    w.valid = true;
    QJsonObject file;
    QVERIFY(w.write(file));
    // also under the object name that old files used for both
    file.insert(writer == "MRHorVelCtrlPara2" ? "OLCPara" : w.s->object, file.value(w.s->object));

    // A reader for the other structure must leave its block and flag alone, whether it finds no
    // object of its name or one that lacks its members. Seed 77 is 13 modulo 64, so the old block
    // still differs from the written one, seed 3, at every index.
    ConvFixture r(reader.toLatin1().constData());
    r.bytes = pattern(r.s->size, 77);
    QCOMPARE(r.read(file), result);
    if (!result) {
        QCOMPARE(r.bytes, pattern(r.s->size, 77));
        QVERIFY(!r.valid);
    }
}

void ConvertRulesTest::homePointBits()
{
    ConvFixture mr("HomePointDefaultPara", PROTOCOL_FCS_MR);
    mr.bytes[8] = 3;
    QCOMPARE(mr.written().keys(), (QStringList { "Radius", "RelativeHeight", "Velocity", "VerNo" }));
    ConvFixture mrRead("HomePointDefaultPara", PROTOCOL_FCS_MR);
    // 5 has bits 0 and 2 set. The FW object carries both flag members, but the MR reader passes
    // them over and the byte stays 5.
    mrRead.bytes[8] = 5;
    QVERIFY(mrRead.readObject(objectOf("HomePointDefaultPara", 9, PROTOCOL_FCS_FW)));
    QCOMPARE(mrRead.u8(8), 5);

    ConvFixture fw("HomePointDefaultPara", PROTOCOL_FCS_FW);
    // 6 is binary 110: bit 0 is HeightProtection and reads 0, bit 1 is HomeDirection and reads 1,
    // and bit 2 shows up in neither.
    fw.bytes[8] = 6;
    const QJsonObject fwObj = fw.written();
    QCOMPARE(fwObj.value("HeightProtection"), QJsonValue("0"));
    QCOMPARE(fwObj.value("HomeDirection"), QJsonValue("1"));
}

// Objects of another vehicle type's structure under the same name: a reader
// takes what it knows and refuses, unchanged, an object that lacks a member.
void ConvertRulesTest::crossVehicleReads_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<int>("writerPlane");
    QTest::addColumn<QString>("reader");
    QTest::addColumn<int>("readerPlane");
    QTest::addColumn<bool>("result");
    QTest::newRow("FW profile into MR") << "FWAerocraftPara" << 2 << "MRAerocraftPara" << 1 << true;
    QTest::newRow("QP profile into MR") << "QPAerocraftPara" << 3 << "MRAerocraftPara" << 1 << false;
    QTest::newRow("FW GPS loss into MR") << "FWGPSLostCtrlPara" << 2 << "MRGPSLostCtrlPara" << 1 << false;
    // The MR object lacks something the FW reader needs, while the QP object in the next two rows
    // satisfies both readers.
    QTest::newRow("MR mode config into FW") << "MRFCModeConfig" << 1 << "FWFCModeConfig" << 2 << false;
    QTest::newRow("QP mode config into FW") << "QPFCModeConfig" << 3 << "FWFCModeConfig" << 2 << true;
    QTest::newRow("QP mode config into MR") << "QPFCModeConfig" << 3 << "MRFCModeConfig" << 1 << true;
    QTest::newRow("MR landing into QP") << "MRLandingCtrlPara" << 1 << "QPLandingCtrlPara" << 3 << true;
    QTest::newRow("MR recovery into QP") << "MRDynRecoveryCtrlPara" << 1 << "QPDynRecoveryCtrlPara" << 3 << true;
    QTest::newRow("QP take-off into MR") << "QPTakeOffCtrlPara" << 3 << "MRTakeOffCtrlPara" << 1 << true;
}

void ConvertRulesTest::crossVehicleReads()
{
    QFETCH(QString, writer);
    KV_FETCH_VEHICLE(writerPlane);
    QFETCH(QString, reader);
    KV_FETCH_VEHICLE(readerPlane);
    QFETCH(bool, result);
    const QJsonObject obj = objectOf(writer.toLatin1().constData(), 17, writerPlane);
    ConvFixture r(reader.toLatin1().constData(), readerPlane);
    r.bytes = pattern(r.s->size, 3);
    r.valid = true;
    QCOMPARE(r.readObject(obj), result);
    // A refused object must leave the block whole. For an accepted one it is enough that something
    // changed, as the two structures need not share offsets.
    if (!result)
        QCOMPARE(r.bytes, pattern(r.s->size, 3));
    else
        QVERIFY(r.bytes != pattern(r.s->size, 3));
}

// A page's channel object: channels 1-4, each {"V": n}; channel() refuses V < 0. What is
// found, which channels are unread and which were taken, by the object's rules.
void ConvertRulesTest::channelObjectReads_data()
{
    QTest::addColumn<QJsonValue>("object"); // undefined: none
    QTest::addColumn<bool>("needsVerNo");
    QTest::addColumn<bool>("stop");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("verNo");
    QTest::addColumn<QList<int>>("unread");
    QTest::addColumn<QList<int>>("taken");
    // Builds a channel object: "VerNo" unless undefined, then CH1, CH2 and so on for the numbers
    // given. A channel's value may be any JSON value, so that a row can put a number where an
    // object belongs.
    auto obj = [](QJsonValue verNo, std::initializer_list<std::pair<int, QJsonValue>> channels) {
        QJsonObject o;
        if (!verNo.isUndefined()) o.insert(QStringLiteral("VerNo"), verNo);
        for (const auto& c : channels)
            o.insert(QStringLiteral("CH%1").arg(c.first), c.second);
        return QJsonValue(o);
    };
    auto ch = [](int v) { return QJsonValue(QJsonObject { { "V", v } }); };
    const QJsonValue none(QJsonValue::Undefined);
    const QJsonValue all = obj(3, { { 1, ch(1) }, { 2, ch(2) }, { 3, ch(3) }, { 4, ch(4) } });
    // Two kinds of unread channel: 2 is a number instead of an object, and 3 is an object the
    // callback refuses for its -1.
    const QJsonValue gaps = obj(3, { { 1, ch(1) }, { 2, QJsonValue(7) }, { 3, ch(-1) }, { 4, ch(4) } });
    QTest::newRow("complete") << all << true << false << true << 3 << QList<int> {} << QList<int> { 1, 2, 3, 4 };
    QTest::newRow("no object") << none << false << false << false << 0 << QList<int> {} << QList<int> {};
    QTest::newRow("empty") << obj(none, {}) << false << false << false << 0 << QList<int> {} << QList<int> {};
    // An object with only "VerNo" counts as found, with every channel unread; an empty object
    // counts as none.
    QTest::newRow("only VerNo") << obj(1, {}) << false << false << true << 1 << QList<int> { 1, 2, 3, 4 }
                                << QList<int> {};
    QTest::newRow("VerNo needed, missing")
        << obj(none, { { 1, ch(1) } }) << true << false << false << 0 << QList<int> {} << QList<int> {};
    QTest::newRow("VerNo not needed") << obj(none, { { 1, ch(1) }, { 2, ch(2) }, { 3, ch(3) }, { 4, ch(4) } }) << false
                                      << false << true << 0 << QList<int> {} << QList<int> { 1, 2, 3, 4 };
    // "VerNo" only has to be present: a text satisfies the requirement and is read as 0.
    QTest::newRow("VerNo text") << obj(QStringLiteral("abc"), { { 1, ch(1) } }) << true << false << true << 0
                                << QList<int> { 2, 3, 4 } << QList<int> { 1 };
    QTest::newRow("gaps listed") << gaps << false << false << true << 3 << QList<int> { 2, 3 } << QList<int> { 1, 4 };
    // With stopAtUnread reading ends at channel 2: channel 3 is not listed and channel 4, though
    // good, is not taken.
    QTest::newRow("stop at first unread") << gaps << false << true << true << 3 << QList<int> { 2 } << QList<int> { 1 };
}

void ConvertRulesTest::channelObjectReads()
{
    QFETCH(QJsonValue, object);
    QFETCH(bool, needsVerNo);
    QFETCH(bool, stop);
    QJsonObject file;
    if (!object.isUndefined()) file.insert(QStringLiteral("Channels"), object);
    zuconv::ChannelObject o { "Channels", "CH", 4 };
    o.needsVerNo = needsVerNo;
    o.stopAtUnread = stop;
    QList<int> taken;
    const zuconv::ChannelRead r
        = zuconv::readChannelObject(o, file, [&](int n, const QJsonObject& ch, QList<zuconv::Refusal>&) {
              const int v = ch.value(QStringLiteral("V")).toInt();
              if (v < 0) return false;
              // Each channel is handed its own member.
              if (v == n) taken << n;
              return true;
          });
    QTEST(r.found, "found");
    if (r.found) QTEST(r.verNo, "verNo");
    QTEST(r.unread, "unread");
    QTEST(taken, "taken");
}

// The writer leaves out what channel() refuses and always carries "VerNo"; the unread list reads
// as the pages show it.
void ConvertRulesTest::channelObjectWrites()
{
    QJsonObject file { { "Channels", QJsonObject { { "Old", 1 } } } };
    zuconv::writeChannelObject(
        { "Channels", "CH", 3 }, 5,
        [](int n, QJsonObject& ch) {
            // Channel 2 is filled before the callback refuses it, which shows that the writer
            // drops the whole object and does not keep what was already put in.
            ch.insert(QStringLiteral("V"), n);
            return n != 2;
        },
        file);
    const QJsonObject written { { "VerNo", 5 }, { "CH1", QJsonObject { { "V", 1 } } },
        { "CH3", QJsonObject { { "V", 3 } } } };
    QCOMPARE(file.value(QStringLiteral("Channels")).toObject(), written);
    // Only the first number has the channel prefix; the rest follow with a space before the comma,
    // not after it.
    QCOMPARE(zuconv::unreadChannelsText(QStringLiteral("Fam"), QStringLiteral("Ch"), { 3, 5, 7 }),
        QStringLiteral("Fam:Ch3 ,5 ,7"));
    QCOMPARE(zuconv::unreadChannelsText(QStringLiteral("Fam"), QStringLiteral("Ch"), { 3 }), QStringLiteral("Fam:Ch3"));
}

namespace {
const zuconv::NamedValue kNamed[] = { { "T", zuconv::NamedValue::Text }, { "N", zuconv::NamedValue::Integer } };
// The object refers to the table above with a count of 2, which must grow with the table, or added
// values are left out.
const zuconv::NamedObject kNamedObject { "Named", kNamed, 2 };
} // namespace

// A named-value object is found by the registry's search; the values before the first missing
// key are kept.
void ConvertRulesTest::namedObjectReads_data()
{
    QTest::addColumn<QJsonObject>("file");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<QVariantList>("values");
    // The blanks around 12 are part of the test: a number given as text is trimmed before it is
    // read.
    const QJsonObject both { { "T", "a" }, { "N", " 12 " } };
    QTest::newRow("top level") << QJsonObject { { "Named", both } } << true << QVariantList { "a", 12 };
    QTest::newRow("nested") << QJsonObject { { "Outer", QJsonObject { { "Named", both } } } } << true
                            << QVariantList { "a", 12 };
    QTest::newRow("absent") << QJsonObject { { "Other", both } } << false << QVariantList {};
    QTest::newRow("empty") << QJsonObject { { "Named", QJsonObject {} } } << false << QVariantList {};
    QTest::newRow("not an object") << QJsonObject { { "Named", "x" } } << false << QVariantList {};
    QTest::newRow("text missing") << QJsonObject { { "Named", QJsonObject { { "N", 3 } } } } << false
                                  << QVariantList {};
    // T is present but a number, which reads as an empty text and counts as found; only the
    // missing N makes the object incomplete.
    QTest::newRow("number missing") << QJsonObject { { "Named", QJsonObject { { "T", 4 } } } } << false
                                    << QVariantList { "" };
    QTest::newRow("negative number") << QJsonObject { { "Named", QJsonObject { { "T", "b" }, { "N", -7 } } } } << true
                                     << QVariantList { "b", -7 };
}

void ConvertRulesTest::namedObjectReads()
{
    QFETCH(QJsonObject, file);
    // The old content must go even when the read fails, so that a caller does not mistake it for
    // values from the file.
    QVariantList values { "stale" };
    QTEST(zuconv::readNamedObject(kNamedObject, file, values), "complete");
    QTEST(values, "values");
}

// The writer replaces the object, carries "VerNo" 1 and writes whole numbers as text.
void ConvertRulesTest::namedObjectWrites()
{
    QJsonObject file { { "Named", QJsonObject { { "Old", 1 } } } };
    zuconv::writeNamedObject(kNamedObject, { "a b", -42 }, file);
    const QJsonObject written { { "VerNo", 1 }, { "T", "a b" }, { "N", "-42" } };
    QCOMPARE(file, QJsonObject({ { "Named", written } }));
}

// A member equal to a given value: written as that value whatever the byte, read only when
// the file holds it.
void ConvertRulesTest::pinnedMember_data()
{
    QTest::addColumn<QString>("structure");
    QTest::addColumn<QJsonValue>("id");
    QTest::addColumn<bool>("read");
    QTest::newRow("main, 0") << "InstGNSSAerialPos" << QJsonValue("0") << true;
    QTest::newRow("main, 1") << "InstGNSSAerialPos" << QJsonValue("1") << false;
    QTest::newRow("external, 1") << "InstExGNSSAerialPos" << QJsonValue("1") << true;
    QTest::newRow("external, 0") << "InstExGNSSAerialPos" << QJsonValue("0") << false;
    // 257 is 0x101 and its low byte is 1. Cutting the number to one byte before the comparison
    // would let it pass.
    QTest::newRow("external, 257") << "InstExGNSSAerialPos" << QJsonValue("257") << false;
    QTest::newRow("external, a number") << "InstExGNSSAerialPos" << QJsonValue(1) << false;
    QTest::newRow("external, text") << "InstExGNSSAerialPos" << QJsonValue("one") << false;
}

void ConvertRulesTest::pinnedMember()
{
    QFETCH(QString, structure);
    QFETCH(QJsonValue, id);
    QFETCH(bool, read);
    const QByteArray name = structure.toLatin1();
    const int pin = structure == "InstGNSSAerialPos" ? 0 : 1;
    ConvFixture src(name.constData(), PROTOCOL_FCS_MR);
    src.bytes = pattern(17, 9);
    // 7 is neither pin, so an "Id" of 0 or 1 in the object must come from the pin and not from the
    // byte.
    src.bytes[0] = char(7);
    QJsonObject obj = src.written();
    QCOMPARE(obj.value("Id").toString(), QString::number(pin));

    obj.insert("Id", id);
    ConvFixture f(name.constData(), PROTOCOL_FCS_MR);
    f.bytes = pattern(17, 3);
    QCOMPARE(f.readObject(obj), read);
    QCOMPARE(f.valid, read);
    QByteArray expected = read ? pattern(17, 9) : pattern(17, 3);
    if (read) expected[0] = char(pin);
    // Only the first 15 bytes are compared: bytes 15 and 16 hold HLAng, which depends on the
    // firmware version and is not carried when that is unknown.
    QCOMPARE(f.bytes.left(15), expected.left(15));
    QCOMPARE(f.issues.size(), read ? 0 : 1);
}

// A member present from a version that depends on the plane type; never on an unknown
// version or another plane type.
void ConvertRulesTest::memberFromVersion_data()
{
    QTest::addColumn<int>("planeType");
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("present");
    const int v2152 = zuconv::version(2, 15, 2), v2153 = zuconv::version(2, 15, 3), v2155 = zuconv::version(2, 15, 5),
              v2156 = zuconv::version(2, 15, 6), v3 = zuconv::version(3, 0, 0);
    QTest::newRow("MR before") << 1 << v2152 << false;
    QTest::newRow("MR from") << 1 << v2153 << true;
    QTest::newRow("FW from") << 2 << v2153 << true;
    QTest::newRow("FW later") << 2 << v3 << true;
    // MR and FW have the member from 2.15.3, QP only from 2.15.6; the versions on either side of
    // each limit are tried.
    QTest::newRow("QP at the MR version") << 3 << v2153 << false;
    QTest::newRow("QP before") << 3 << v2155 << false;
    QTest::newRow("QP from") << 3 << v2156 << true;
    QTest::newRow("MR unknown") << 1 << 0 << false;
    QTest::newRow("QP unknown") << 3 << 0 << false;
    QTest::newRow("other plane type") << 0 << v3 << false;
}

void ConvertRulesTest::memberFromVersion()
{
    KV_FETCH_VEHICLE(planeType);
    QFETCH(int, version);
    QFETCH(bool, present);
    ConvFixture f("InstGNSSAerialPos", planeType);
    f.ctx.version = quint32(version);
    f.bytes = pattern(17, 5);
    f.bytes[0] = 0;
    QJsonObject obj = f.written();
    QCOMPARE(obj.contains("HLAng"), present);
    QCOMPARE(obj.size(), present ? 7 : 6);

    // Read: the angle is needed where present and not looked at elsewhere.
    obj.insert("HLAng", "-2");
    ConvFixture g("InstGNSSAerialPos", planeType);
    g.ctx.version = quint32(version);
    // g starts from zeros, so -2 in bytes 15 and 16 shows the angle was taken, and 0 that it was
    // passed over.
    QVERIFY(g.readObject(obj));
    QCOMPARE(g.i16(15), present ? -2 : 0);
    obj.insert("HLAng", "x");
    QCOMPARE(g.readObject(obj), !present);
    obj.remove("HLAng");
    QCOMPARE(g.readObject(obj), !present);
}

// kRangeIssues: the first fault only, in the whole-number range form.
void ConvertRulesTest::rangeIssues_data()
{
    QTest::addColumn<QString>("member"); // empty: the object is left out
    QTest::addColumn<QJsonValue>("value"); // undefined: removed
    QTest::addColumn<QString>("issue");
    const QJsonValue gone(QJsonValue::Undefined);
    QTest::newRow("no object") << QString() << gone << "ExGNSSAerialPostion: missing";
    QTest::newRow("no VerNo, bad Id too") << "VerNo" << gone << "ExGNSSAerialPostion.VerNo: missing";
    QTest::newRow("wrong Id first") << "Id" << QJsonValue("0") << "ExGNSSAerialPostion.Id: not a number from 1 to 1";
    // A missing member gets the same message as a bad number; the limits are those of a signed
    // 32-bit integer. In this table only "VerNo" and the object itself are reported as missing.
    QTest::newRow("no offset") << "YRight" << gone
                               << "ExGNSSAerialPostion.YRight: not a number from -2147483648 to 2147483647";
    QTest::newRow("angle past i16") << "Direction" << QJsonValue("-32769")
                                    << "ExGNSSAerialPostion.Direction: not a number from -32768 to 32767";
}

void ConvertRulesTest::rangeIssues()
{
    QFETCH(QString, member);
    QFETCH(QJsonValue, value);
    QFETCH(QString, issue);
    ConvFixture f("InstExGNSSAerialPos", PROTOCOL_FCS_MR);
    // At 2.15.3 an MR block has HLAng, so the bad value set below is a real second fault and not
    // an ignored key.
    f.ctx.version = zuconv::version(2, 15, 3);
    QJsonObject obj = f.written();
    obj.insert("HLAng", "z"); // a later fault, never reported
    // Id is checked after "VerNo": with both wrong, only the missing "VerNo" may be reported.
    if (member == "VerNo") obj.insert("Id", "0");
    if (value.isUndefined())
        obj.remove(member);
    else
        obj.insert(member, value);
    // Set after the object was written, so the block differs from what the file holds and any byte
    // stored before the fault was met would show.
    f.bytes = pattern(17, 2);
    QJsonObject tree;
    if (!member.isEmpty()) tree.insert("ExGNSSAerialPostion", obj);
    QVERIFY(!f.read(tree));
    QCOMPARE(f.issues, QStringList { issue });
    QCOMPARE(f.bytes, pattern(17, 2));
}

KV_TEST(ConvertRulesTest)
#include "tst_convert_rules.moc"
