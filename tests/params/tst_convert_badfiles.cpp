// Damaged parameter files through the registry: a clear false or an over-range
// entry, nothing half written, no crash.
#include "kvtest.h"
#include "paracatalogue.h"
#include "tst_convert_fixture.h"
#include "zujsonconvert.h"
#include "zukeldroinstance.h"
#include "zuplaneparamanage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>

// Checks what a parameter registry does when it reads back a JSON file that is damaged, cut short
// or filled with values of the wrong kind. Each test fills a source and a target registry with
// different seeded bytes, exports the source to JSON, spoils that JSON and feeds it to the target
// one structure at a time. Byte snapshots taken around the reads show what was written, and the
// over-range list shows what was reported. That list belongs to a singleton shared by the tests,
// so it has to be emptied before its content means anything.
class ConvertBadFilesTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void damagedMember_data();
    void damagedMember();
    void truncatedFile_data();
    void truncatedFile();
    void garbageValues();
};

namespace {

// Must map to a protocol type, because the helpers take .value() of protocolTypeOf(kPlane)
// directly.
const int kPlane = 3;

QString keyOf(const char* name)
{
    return QString(zucat::kKeyPrefix) + QLatin1String(name);
}

// Keys carry the prefix that keyOf adds. Items without a para flag are left out, so fill, snapshot
// and the read loops all cover the same set.
QList<QString> structureKeys()
{
    QList<QString> keys;
    for (const zucat::Item& item : zucat::itemsOf(protocolTypeOf(kPlane).value())) {
        if (item.para) keys.append(QString::fromStdString(item.key));
    }
    return keys;
}

// A registry of valid structures with random bytes from each member's domain.
void fill(ZuPlaneParaManage& registry, int seed)
{
    registry.resetParas(protocolTypeOf(kPlane).value());
    // One generator serves every structure in turn, so the bytes depend on the seed and on the
    // order of structureKeys. Equal seeds repeat the content; source and target get different
    // seeds so that a write can be told from no write.
    QRandomGenerator rng { quint32(seed) };
    for (const QString& key : structureKeys()) {
        // findStructure takes the name without the prefix. The result is dereferenced next, so
        // each key listed needs a known structure.
        const zuconv::Structure* s = zuconv::findStructure(key.mid(int(qstrlen(zucat::kKeyPrefix))));
        const QByteArray bytes = domainBytes(*s, protocolTypeOf(kPlane).value(), zuconv::kAllLayouts, rng);
        registry.setParaData(key, reinterpret_cast<const uchar*>(bytes.constData()), bytes.size());
    }
}

QMap<QString, QByteArray> snapshot(ZuPlaneParaManage& registry)
{
    QMap<QString, QByteArray> out;
    for (const QString& key : structureKeys()) {
        int size = 0;
        const uchar* data = registry.getParaData(key, size);
        // The bytes are copied, so later reads into the registry don't alter the snapshot. The
        // validity flag is appended as one last byte, which makes a plain comparison cover it too.
        out[key] = QByteArray(reinterpret_cast<const char*>(data), size) + char(registry.isParaValid(key));
    }
    return out;
}

QJsonObject exported(ZuPlaneParaManage& registry)
{
    QJsonObject root;
    for (const QString& key : structureKeys())
        registry.paraToJson(key, root);
    return root;
}

QStringList overRange()
{
    return *ZuKeldroInstance::instance()->getOverRangedParaInfo();
}

} // namespace

void ConvertBadFilesTest::init()
{
    // Qt Test calls this before every data row, so entries left by one row can't show up in the
    // next.
    ZuKeldroInstance::instance()->clearOverRangedParaInfo();
}

void ConvertBadFilesTest::cleanup()
{
    ZuKeldroInstance::instance()->clearOverRangedParaInfo();
}

// One structure object damaged in an otherwise good file.
void ConvertBadFilesTest::damagedMember_data()
{
    // A missing member or an unusable object gives false and lists nothing. A member that is
    // present with a bad value still gives true and adds one entry, written as
    // object-member:value.
    QTest::addColumn<QString>("structure");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("member"); // empty: the structure object itself
    QTest::addColumn<QJsonValue>("value"); // undefined: removed
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("listed");
    const QJsonValue removed(QJsonValue::Undefined);
    QTest::newRow("member missing") << "FWGuiCtrlPara"
                                    << ""
                                    << "CircleKD" << removed << false << "";
    QTest::newRow("group member missing") << "FWAttCtrlPara"
                                          << "RollChannel"
                                          << "KI" << removed << false << "";
    QTest::newRow("VerNo missing") << "TRCtrlAllocOptPara"
                                   << ""
                                   << "VerNo" << removed << false << "";
    QTest::newRow("wrong JSON type") << "FWGuiCtrlPara"
                                     << ""
                                     << "KI" << QJsonValue(true) << true << "FWGuiCtrl-KI:true";
    QTest::newRow("number instead of text") << "FWGuiCtrlPara"
                                            << ""
                                            << "Course" << QJsonValue(3) << true << "FWGuiCtrl-Course:3";
    // The entry begins with the JSON object's name, which can differ from the structure name in
    // the first column.
    QTest::newRow("text not a number") << "QPAerocraftPara"
                                       << ""
                                       << "EngineNumber" << QJsonValue("abc") << true
                                       << "BasicProfileFlight-EngineNumber:abc";
    // 70000 is above 65535, the largest uint16.
    QTest::newRow("uint16 out of range") << "QPAerocraftPara"
                                         << ""
                                         << "RotateRrequecy" << QJsonValue("70000") << true
                                         << "BasicProfileFlight-RotateRrequecy:70000";
    QTest::newRow("uint8 out of range") << "QPConvertCtrlPara"
                                        << ""
                                        << "WaitTime" << QJsonValue("300") << true << "Convert-WaitTime:300";
    // 200 would fit a uint8 but is above 127, the largest int8.
    QTest::newRow("int8 out of range") << "TRCtrlAllocPara"
                                       << ""
                                       << "YawCtrlAllocMat1" << QJsonValue("200") << true
                                       << "TRCtrlAllocPara-YawCtrlAllocMat1:200";
    // For a member inside a group, the entry puts the group name and a dot before the member.
    QTest::newRow("group member wrong") << "FWAttRateTWLCtrl"
                                        << "RollChannel"
                                        << "ILimit" << QJsonValue("-5") << true
                                        << "FWAttRateTWLCtrl-RollChannel.ILimit:-5";
    // Only the bad element is listed, by its index from zero: "x" is the third value, hence [2].
    QTest::newRow("array element") << "PWMDefaultOutput"
                                   << ""
                                   << "Output" << QJsonValue(QJsonArray { 1, 2, "x", 4 }) << true
                                   << "PWM_Output-Output[2]:x";
    QTest::newRow("empty object") << "FWGuiCtrlPara"
                                  << ""
                                  << "" << QJsonValue(QJsonObject()) << false << "";
    QTest::newRow("object is text") << "FWGuiCtrlPara"
                                    << ""
                                    << "" << QJsonValue("FWGuiCtrl") << false << "";
    QTest::newRow("object is array") << "QpGimbalSetupParam"
                                     << ""
                                     << "" << QJsonValue(QJsonArray { 1 }) << false << "";
}

void ConvertBadFilesTest::damagedMember()
{
    QFETCH(QString, structure);
    QFETCH(QString, group);
    QFETCH(QString, member);
    QFETCH(QJsonValue, value);
    QFETCH(bool, result);
    QFETCH(QString, listed);
    ZuPlaneParaManage source, target;
    fill(source, 1);
    fill(target, 2);
    QJsonObject file = exported(source);
    const zuconv::Structure* s = zuconv::findStructure(structure);
    const QString object = QLatin1String(s->object);
    if (member.isEmpty()) {
        file.insert(object, value);
    } else {
        // QJsonObject values are copies, so the change is made in the innermost one and written
        // back outwards: inner into obj, then obj into file.
        QJsonObject obj = file.value(object).toObject();
        QJsonObject inner = group.isEmpty() ? obj : obj.value(group).toObject();
        if (value.isUndefined())
            inner.remove(member);
        else
            inner.insert(member, value);
        if (group.isEmpty())
            obj = inner;
        else
            obj.insert(group, inner);
        file.insert(object, obj);
    }
    const QMap<QString, QByteArray> sent = snapshot(source), before = snapshot(target);
    const QString key = keyOf(s->key);
    for (const QString& k : structureKeys()) {
        const bool ok = target.paraFromJson(k, file);
        // All structures are read, not just the damaged one, to show that its damage doesn't make
        // the others fail.
        QCOMPARE(ok, k == key ? result : true);
    }
    const QMap<QString, QByteArray> after = snapshot(target);
    // A failed read must leave bytes and validity flag untouched. An accepted one must change
    // something in spite of its one bad member.
    if (!result)
        QCOMPARE(after[key], before[key]);
    else
        QVERIFY(after[key] != before[key]);
    // the other structures take their carried bytes from the file
    for (const QString& k : structureKeys()) {
        if (k == key) continue;
        const QByteArray mask = carriedMask(
            *zuconv::findStructure(k.mid(int(qstrlen(zucat::kKeyPrefix)))), protocolTypeOf(kPlane).value(), 0xFF);
        // Mask bits that are set come from the file, the rest keep the target's old value. With
        // sent 0xAB, before 0x12 and mask 0xF0 the result is 0xA2. The mask doesn't cover the
        // appended validity byte, which is checked separately below.
        for (int i = 0; i < mask.size(); ++i)
            QCOMPARE(after[k][i], char((sent[k][i] & mask[i]) | (before[k][i] & ~mask[i])));
        QCOMPARE(after[k].back(), char(1));
    }
    QCOMPARE(overRange(), listed.isEmpty() ? QStringList() : QStringList { listed });
}

void ConvertBadFilesTest::truncatedFile_data()
{
    QTest::addColumn<double>("part");
    QTest::newRow("nothing") << 0.0;
    QTest::newRow("first byte") << 0.00001;
    QTest::newRow("a third") << 0.33;
    QTest::newRow("half") << 0.5;
    // The cut must reach the closing brace, as losing only the final newline would leave valid
    // JSON. A text of 50000 bytes loses about five.
    QTest::newRow("all but the end") << 0.9999;
}

void ConvertBadFilesTest::truncatedFile()
{
    QFETCH(double, part);
    ZuPlaneParaManage source, target;
    fill(source, 3);
    fill(target, 4);
    const QByteArray text = QJsonDocument(exported(source)).toJson();
    const QByteArray cut = text.left(qMax(0, int(text.size() * part)));
    // Text that doesn't parse gives a null document, whose object is empty, so every structure is
    // missing and each read must return false.
    QJsonObject file = QJsonDocument::fromJson(cut).object();
    const QMap<QString, QByteArray> before = snapshot(target);
    for (const QString& k : structureKeys())
        QVERIFY(!target.paraFromJson(k, file));
    QCOMPARE(snapshot(target), before);
    QCOMPARE(overRange(), QStringList());
}

namespace {

QJsonValue garbage(QRandomGenerator& rng)
{
    switch (rng.bounded(8)) {
    case 0:
        return QJsonValue::Null;
    case 1:
        return rng.bounded(2) == 1;
    case 2:
        // Lies between -1e9 and 1e9, usually with a fraction.
        return (rng.generateDouble() - 0.5) * 2e9;
    case 3:
        return QString::number(rng.bounded(-100000, 100000));
    case 4:
        // Reaches 1e40 in size, past the float limit of about 3.4e38 but well within double.
        return QString::number((rng.generateDouble() - 0.5) * 2e40, 'g', 9);
    case 5:
        return QJsonArray { rng.bounded(-70000, 70000), QStringLiteral("x"), 1.5 };
    case 6:
        return QJsonObject { { QStringLiteral("VerNo"), 1 } };
    default:
        // Gives text such as 57e83, a valid number in exponent form.
        return QStringLiteral("%1e%2").arg(rng.bounded(100)).arg(rng.bounded(100));
    }
}

void scramble(QJsonObject& obj, QRandomGenerator& rng)
{
    // keys() returns a separate list, so inserting into obj inside the loop doesn't disturb the
    // iteration.
    for (const QString& k : obj.keys()) {
        QJsonValue v = obj.value(k);
        // Three in four nested objects are entered. The rest fall through to the one-in-three
        // replacement, so about one in twelve is replaced whole. Plain values are replaced one
        // time in three.
        if (v.isObject() && rng.bounded(4) != 0) {
            QJsonObject inner = v.toObject();
            scramble(inner, rng);
            obj.insert(k, inner);
        } else if (rng.bounded(3) == 0) {
            obj.insert(k, garbage(rng));
        }
    }
}

} // namespace

// Members replaced by values of any JSON type: every read ends, and a read
// that fails leaves its structure as it was.
void ConvertBadFilesTest::garbageValues()
{
    // Declared outside the loop so that each round continues the sequence and gets different
    // damage, while a rerun repeats it all.
    QRandomGenerator rng(99);
    for (int round = 0; round < 40; ++round) {
        ZuPlaneParaManage source, target;
        fill(source, 10 + round);
        fill(target, 100 + round);
        QJsonObject file = exported(source);
        scramble(file, rng);
        const QMap<QString, QByteArray> before = snapshot(target);
        // init runs once for the whole function, so the list is cleared here for each round.
        ZuKeldroInstance::instance()->clearOverRangedParaInfo();
        for (const QString& k : structureKeys()) {
            // Either outcome is accepted, since the damage is random. Earlier keys may already
            // have changed the target, so only this key is compared; it is read once per round, so
            // its earlier snapshot still holds.
            if (!target.paraFromJson(k, file)) QCOMPARE(snapshot(target)[k], before[k]);
        }
        for (const QString& entry : overRange())
            QVERIFY2(entry.contains('-') && entry.contains(':'), qPrintable(entry));
    }
}

// The moc file is included below because the Q_OBJECT class is defined in this source file and not
// in a header.
KV_TEST(ConvertBadFilesTest)
#include "tst_convert_badfiles.moc"
