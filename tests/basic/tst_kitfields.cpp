// The field side of the kit: ranges held to the wire type, values that are not finite,
// widgets not found, structures and fields named from the tables, and the field kinds.
#include "fieldpages.h"
#include "kvtest.h"
#include "paraconformancesuite.h"
#include "userinput.h"
#include "zujsonconvert.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QJsonArray>
#include <QProcess>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

using namespace paratest;

static_assert(std::is_same<zuconv::Type, ZuWire>::value, "one wire-type vocabulary");

namespace {

const QString kAttitudeKey = QStringLiteral("Taluno.keldro.adjctrl.MRAttitudeCtrlPara");

ZuTransferOptions ownCopies()
{
    ZuTransferOptions o;
    o.storage = ZuTransferOptions::OwnCopies;
    o.collect = ZuTransferOptions::PageCopy;
    return o;
}

QByteArray registryBytes(const QString& key, int size)
{
    QByteArray b(size, '\0');
    ZuKeldroInstance::instance()->paraManage.copyParaData(key, reinterpret_cast<uchar*>(b.data()), size);
    return b;
}

void putFloat(QByteArray& b, int offset, float v)
{
    std::memcpy(b.data() + offset, &v, 4);
}

const QString kPowerKey = QStringLiteral("Taluno.keldro.adjctrl.PowerProtectionCtrlPara");

float advFloat(const QByteArray& b, int offset)
{
    float v = 0;
    if (b.size() >= offset + 4) std::memcpy(&v, b.constData() + offset, 4);
    return v;
}

// A threshold with its Open/Close radio pair, the range label raised by one (registry road).
ZuParaPageDesc thresholdDesc(double boxMin)
{
    return descWith({ ZuParaStruct::of("PowerProtectionCtrlPara", 0)
                          .title("MsgPowerProtection")
                          .with({ ZuParaField::member("PowerI")
                                      .shown("spinBox_Threshold", "label_Threshold", "label_ThresholdRange")
                                      .doubleRange(100, boxMin, 2, 0.1)
                                      .openCloseRadios("radio_Open", "radio_Close")
                                      .rangeLabelFrom(1) }) });
}

// The attitude structure on the registry road, its pitch gain shown.
ZuParaPageDesc attitudeDesc()
{
    return descWith({ ZuParaStruct::of("MRAttitudeCtrlPara", 0)
                          .title("MsgMRAttitude")
                          .with({ ZuParaField::member("PitchChannel.KP")
                                      .shown("spinBox_Pitch", "label_Pitch", "label_PitchRange")
                                      .doubleRange(50, 0, 2, 0.1) }) });
}

// The structure's bytes in the parameter file as one array under key (the checking pass must
// change nothing).
void bytesAsFileArray(ZuParaStruct& s, const QString& key)
{
    const int size = s.size;
    s.fromJson = [key, size](const QJsonObject& file, uchar* bytes, bool, bool& valid, QString&) {
        const QJsonArray a = file.value(key).toArray();
        if (a.size() != size) return false;
        for (int i = 0; i < size; ++i)
            bytes[i] = uchar(a.at(i).toInt());
        valid = true;
        return true;
    };
    s.toJson = [key, size](const uchar* bytes, bool, QJsonObject& file) {
        QJsonArray a;
        for (int i = 0; i < size; ++i)
            a.append(bytes[i]);
        file.insert(key, a);
    };
}

// One field of every kind in one own-copy structure of nine bytes.
enum KindField { Combo, Check, Switch, Radio, Bit2, Bit5, OpenClose, Cell, PageSet };

ZuParaPageDesc kindsDesc()
{
    ZuParaStruct s { "KindsPara", 300, 9, "MsgKinds", 0,
        {
            ZuParaField(0, ZuWire::U8).combo("combo_Mode", "label_Mode", { "ItemA", "ItemB", "ItemC" }, { 10, 20, 30 }),
            ZuParaField(1, ZuWire::U8).check("check_Enable", "label_Enable"),
            ZuParaField(2, ZuWire::U8).slideSwitch("switch_Unlock", "label_Unlock"),
            ZuParaField(3, ZuWire::U8).radios({ "radio_A", "radio_B", "radio_C" }, { 0, 2, 4 }, "label_Radio"),
            ZuParaField(4, ZuWire::U8).bit(2).check("check_Bit2"),
            ZuParaField(4, ZuWire::U8).bit(5).check("check_Bit5"),
            ZuParaField(5, ZuWire::I16)
                .shown("spinBox_Limit", "label_Limit", "label_LimitRange")
                .intRange(100, 0, 1)
                .openClose("combo_LimitOpen", "LabOpen", "LabClose"),
            ZuParaField(7, ZuWire::U8).cell("table_Matrix", 1, 2, "label_Cell").intRange(50, 0, 1),
            ZuParaField(8, ZuWire::U8).pageSet(),
        },
        {}, {} };
    bytesAsFileArray(s, QStringLiteral("Kinds"));
    return descWith({ s }, ownCopies());
}

// Ranges of fewer values than the conformance suite's steps: a 0-1 whole number in a box and in
// a table cell, a float of three values (0, 0.1, 0.2) and a float in hundredths shown 0-1 in a
// whole-number box (its 0.01 * 100 is not exactly 1).
ZuParaPageDesc narrowDesc()
{
    ZuParaStruct s { "NarrowPara", 304, 10, "MsgNarrow", 0,
        {
            ZuParaField(0, ZuWire::U8).shown("spinBox_Flag", "label_Flag", "label_FlagRange").intRange(1, 0, 1),
            ZuParaField(1, ZuWire::U8).cell("table_Flags", 0, 0, "label_FlagCell").intRange(1, 0, 1),
            ZuParaField(2, ZuWire::F32)
                .shown("spinBox_Tenths", "label_Tenths", "label_TenthsRange")
                .doubleRange(0.2, 0, 1, 0.1),
            ZuParaField(6, ZuWire::F32)
                .shown("spinBox_Hundredths", "label_Hundredths", "label_HundredthsRange")
                .scaled(100)
                .intRange(1, 0, 1),
        },
        {}, {} };
    bytesAsFileArray(s, QStringLiteral("Narrow"));
    return descWith({ s }, ownCopies());
}

// Floats, a float in a whole-number box, derived values and a narrow integer in one own-copy
// structure of 14 bytes.
enum NumberField { DoubleBox, FloatInIntBox, Derived, DerivedUnchecked, Narrow };

bool readNegated(const uchar* bytes, double& value)
{
    qint16 v = 0;
    std::memcpy(&v, bytes, 2);
    value = -double(v);
    return true;
}

bool writeNegated(uchar* bytes, double value)
{
    const qint16 v = qint16(-std::lround(value));
    qint16 old = 0;
    std::memcpy(&old, bytes, 2);
    if (old == v) return false;
    std::memcpy(bytes, &v, 2);
    return true;
}

bool readNegatedAt10(const uchar* bytes, double& value)
{
    return readNegated(bytes + 10, value);
}

bool writeNegatedAt10(uchar* bytes, double value)
{
    return writeNegated(bytes + 10, value);
}

bool readNegatedAt8(const uchar* bytes, double& value)
{
    return readNegated(bytes + 8, value);
}

bool writeNegatedAt8(uchar* bytes, double value)
{
    return writeNegated(bytes + 8, value);
}

const ZuDerivedValue kNegatedAt8 { &readNegatedAt8, &writeNegatedAt8 };
const ZuDerivedValue kNegatedAt10 { &readNegatedAt10, &writeNegatedAt10 };

ZuParaPageDesc numbersDesc()
{
    ZuParaStruct s { "NumbersPara", 303, 14, "MsgNumbers", 0,
        {
            ZuParaField(0, ZuWire::F32)
                .shown("spinBox_Double", "label_Double", "label_DoubleRange")
                .doubleRange(50, 0, 2, 0.01),
            ZuParaField(4, ZuWire::F32)
                .shown("spinBox_Whole", "label_Whole", "label_WholeRange")
                .scaled(10, true)
                .intRange(100, -100, 1),
            ZuParaField(8, ZuWire::I16)
                .derivedFrom(&kNegatedAt8, true)
                .shown("spinBox_Derived", "label_Derived", "label_DerivedRange")
                .intRange(100, 0, 1),
            ZuParaField(10, ZuWire::I16)
                .derivedFrom(&kNegatedAt10, false)
                .shown("spinBox_Unchecked", "label_Unchecked", "label_UncheckedRange")
                .intRange(100, 0, 1),
            ZuParaField(12, ZuWire::U16)
                .shown("spinBox_Narrow", "label_Narrow", "label_NarrowRange")
                .intRange(20, 10, 1),
        },
        {}, {} };
    return descWith({ s }, ownCopies());
}

QByteArray numbersBytes(float d, float whole, qint16 derived, qint16 unchecked, quint16 narrow)
{
    QByteArray b(14, '\0');
    std::memcpy(b.data(), &d, 4);
    std::memcpy(b.data() + 4, &whole, 4);
    std::memcpy(b.data() + 8, &derived, 2);
    std::memcpy(b.data() + 10, &unchecked, 2);
    std::memcpy(b.data() + 12, &narrow, 2);
    return b;
}

double boxShows(ZuParaPageKit& kit, int field)
{
    QAbstractSpinBox* box = kit.fieldBox(0, field);
    if (auto* i = qobject_cast<QSpinBox*>(box)) return i->value();
    return qobject_cast<QDoubleSpinBox*>(box)->value();
}

QByteArray kindsBytes(std::initializer_list<int> values)
{
    QByteArray b(9, '\0');
    int i = 0;
    for (int v : values)
        b[i++] = char(v);
    return b;
}

// The state a field's widget shows, as one number (combo: the index, 3 the "unknown" entry;
// radio: the index, -1 none;
// check and switch: 1/0; Open/Close: -1 closed, else the box value; cell: its number).
int shownState(DescPage& page, int field)
{
    switch (field) {
    case Combo:
        return page.find<QComboBox>("combo_Mode")->currentIndex();
    case Check:
        return page.find<QCheckBox>("check_Enable")->isChecked();
    case Switch:
        return page.find<SwitchControl>("switch_Unlock")->isOn();
    case Radio: {
        const char* names[3] = { "radio_A", "radio_B", "radio_C" };
        for (int i = 0; i < 3; ++i)
            if (page.find<QRadioButton>(names[i])->isChecked()) return i;
        return -1;
    }
    case Bit2:
        return page.find<QCheckBox>("check_Bit2")->isChecked();
    case Bit5:
        return page.find<QCheckBox>("check_Bit5")->isChecked();
    case OpenClose:
        return page.find<QComboBox>("combo_LimitOpen")->currentIndex() == 1
            ? -1
            : page.find<QSpinBox>("spinBox_Limit")->value();
    case Cell:
        return page.find<QTableWidget>("table_Matrix")->item(1, 2)->text().toInt();
    default:
        return 0;
    }
}

// Sets a field's widget as the user would.
void edit(DescPage& page, int field, int value)
{
    switch (field) {
    case Combo:
        page.find<QComboBox>("combo_Mode")->setCurrentIndex(value);
        break;
    case Check:
        page.find<QCheckBox>("check_Enable")->setChecked(value != 0);
        break;
    case Switch: {
        auto* sw = page.find<SwitchControl>("switch_Unlock");
        sw->setOn(value != 0);
        emit sw->stateChanged(value != 0); // what a drag across the track ends with
        break;
    }
    case Radio: {
        const char* names[3] = { "radio_A", "radio_B", "radio_C" };
        page.find<QRadioButton>(names[value])->click();
        break;
    }
    case Bit2:
        page.find<QCheckBox>("check_Bit2")->setChecked(value != 0);
        break;
    case Bit5:
        page.find<QCheckBox>("check_Bit5")->setChecked(value != 0);
        break;
    case OpenClose:
        if (value < 0) {
            page.find<QComboBox>("combo_LimitOpen")->setCurrentIndex(1);
        } else {
            page.find<QComboBox>("combo_LimitOpen")->setCurrentIndex(0);
            page.find<QSpinBox>("spinBox_Limit")->setValue(value);
        }
        break;
    case Cell:
        page.find<QTableWidget>("table_Matrix")->item(1, 2)->setText(QString::number(value));
        break;
    case PageSet:
        page.kit->setFieldValue(0, PageSet, value);
        break;
    }
}

// Sets a field's widget through the user's input: a choice, a click, keys typed.
void userEdit(DescPage& page, int field, int value)
{
    switch (field) {
    case Combo:
        kvtest::choose(page.find<QComboBox>("combo_Mode"), value);
        break;
    case Check:
        if (page.find<QCheckBox>("check_Enable")->isChecked() != (value != 0))
            page.find<QCheckBox>("check_Enable")->click();
        break;
    case Radio: {
        const char* names[3] = { "radio_A", "radio_B", "radio_C" };
        page.find<QRadioButton>(names[value])->click();
        break;
    }
    case OpenClose:
        if (value < 0) {
            kvtest::choose(page.find<QComboBox>("combo_LimitOpen"), 1);
        } else {
            kvtest::choose(page.find<QComboBox>("combo_LimitOpen"), 0);
            kvtest::typeInto(page.find<QSpinBox>("spinBox_Limit"), value);
        }
        break;
    default:
        edit(page, field, value);
    }
}

// Two groups on the registry road: the attitude gain, and the IMU filter's acceleration byte.
ZuParaPageDesc twoGroupDesc()
{
    ZuParaPageDesc d = attitudeDesc();
    d.structs.push_back(ZuParaStruct::of("IMUFilterPara", 1)
                            .title("MsgIMUFilter")
                            .with({ ZuParaField::member("IMUAcceleration")
                                        .shown("spinBox_Acc", "label_Acc", "label_AccRange")
                                        .config("Acc")
                                        .intRange(100, 0, 1) }));
    d.groups.front().chain = { 0 };
    d.groups.push_back(
        { "group_Second", "GpbSecond", "label_SecondDot", "btn_SecondDownload", "btn_SecondUpload", { 1 } });
    d.batchGroups = { 0, 1 };
    return d;
}

PageUnderTest descPageUnderTest(const char* name, ZuParaPageDesc (*desc)())
{
    return { name, PROTOCOL_FCS_MR,
        [desc](const QString& kv, PROTOCOL_TYPE type) {
            prepareRegistry(type);
            return static_cast<QWidget*>(new DescPage(desc(), kv, type));
        },
        [](QWidget* w) { return static_cast<DescPage*>(w)->kit; } };
}

// The pitch gain shown in a QSpinBox while its field has no .intRange: the kit leaves the box
// unbound.
PageUnderTest unboundBoxPage()
{
    return { "DescPage/unbound box", PROTOCOL_FCS_MR,
        [](const QString& kv, PROTOCOL_TYPE type) {
            prepareRegistry(type);
            return static_cast<QWidget*>(
                new DescPage(attitudeDesc(), kv, type, {}, {}, { QStringLiteral("spinBox_Pitch") }));
        },
        [](QWidget* w) { return static_cast<DescPage*>(w)->kit; } };
}

} // namespace

// Every widget kind, a page of two groups and narrow ranges through the conformance test.
class tst_KindsConformance : public ParaConformanceSuite {
    Q_OBJECT

protected:
    QList<PageUnderTest> pages() const override
    {
        return { descPageUnderTest("DescPage/kinds", &kindsDesc),
            descPageUnderTest("DescPage/two groups", &twoGroupDesc),
            descPageUnderTest("DescPage/narrow ranges", &narrowDesc) };
    }
    QString rangeSections() const override { return QString(); }
};

// The conformance test on a page with a box the kit did not bind. It fails by design, so it runs
// only in the process unboundBoxFailsNamingIt starts (KV_UNBOUND_BOX_SUITE set).
class tst_UnboundBoxConformance : public ParaConformanceSuite {
    Q_OBJECT

protected:
    QList<PageUnderTest> pages() const override { return { unboundBoxPage() }; }
    QString rangeSections() const override { return QString(); }
};

class tst_KitFields : public QObject {
    Q_OBJECT

private slots:
    // The conformance suite on a box the kit did not bind: each test that reads or sets the
    // widget fails and names it, and the run ends as a failure, not a crash.
    void unboundBoxFailsNamingIt()
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KV_UNBOUND_BOX_SUITE"), QStringLiteral("1"));
        env.insert(QStringLiteral("KV_TEST_ONLY"), QStringLiteral("tst_UnboundBoxConformance"));
        env.remove(QStringLiteral("KV_TEST_PART"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        QByteArray output;
        QObject::connect(&child, &QProcess::readyRead, [&] { output += child.readAll(); });
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(kvtest::waitProgress([&] { return child.state() == QProcess::NotRunning; },
            [&] { return output.size(); }, kvtest::kStallMs, "the unbound-box suite", 10 * kvtest::kStallMs));
        output += child.readAll();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit, output.constData());
        QCOMPARE(child.exitCode(), 1);
        for (const char* function : { "downloadShowsAndStores", "clampsAndReportsOverRange",
                 "editUploadsFieldAndKeepsOtherBytes", "wrongSizeChangesNothing" }) {
            bool named = false;
            for (const QByteArray& line : output.split('\n'))
                named = named
                    || (line.startsWith("FAIL!") && line.contains(QByteArray("::") + function + '(')
                        && line.contains("spinBox_Pitch") && line.contains("QSpinBox"));
            QVERIFY2(named,
                qPrintable(QStringLiteral("%1 does not name the box:\n%2")
                               .arg(QLatin1String(function), QString::fromLocal8Bit(output))));
        }
    }

    void initTestCase() { ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)); }
    void init() { ZuKeldroInstance::instance()->clearOverRangedParaInfo(); }

    // A range from kvconfig.xml is held to what the wire type carries × the factor, so the
    // box never shows a value other than the one sent.
    void rangeHeldToWireType_data()
    {
        QTest::addColumn<int>("wire");
        QTest::addColumn<double>("factor");
        QTest::addColumn<bool>("integer");
        QTest::addColumn<bool>("scaledRange");
        QTest::addColumn<QString>("kvMax");
        QTest::addColumn<QString>("kvMin");
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("min");
        QTest::newRow("u8 max 300") << int(ZuWire::U8) << 1.0 << true << false << "300"
                                    << "0" << 255.0 << 0.0;
        QTest::newRow("i8 min -200") << int(ZuWire::I8) << 1.0 << true << false << "100"
                                     << "-200" << 100.0 << -128.0;
        QTest::newRow("u16 x0.1") << int(ZuWire::U16) << 0.1 << false << false << "10000"
                                  << "0" << 6553.5 << 0.0;
        QTest::newRow("i16 negated") << int(ZuWire::I16) << -1.0 << true << false << "40000"
                                     << "-40000" << 32768.0 << -32767.0;
        QTest::newRow("u8 scaled x10") << int(ZuWire::U8) << 10.0 << false << true << "300"
                                       << "0" << 2550.0 << 0.0;
        // Two decimals: the wire limits go inward to what the box shows.
        QTest::newRow("u16 ms as s") << int(ZuWire::U16) << 0.001 << false << false << "100"
                                     << "0" << 65.53 << 0.0;
        QTest::newRow("i16 x0.001 min") << int(ZuWire::I16) << 0.001 << false << false << "10"
                                        << "-100" << 10.0 << -32.76;
        QTest::newRow("within range") << int(ZuWire::U8) << 1.0 << true << false << "200"
                                      << "5" << 200.0 << 5.0;
    }
    void rangeHeldToWireType()
    {
        QFETCH(int, wire);
        QFETCH(double, factor);
        QFETCH(bool, integer);
        QFETCH(bool, scaledRange);
        QFETCH(QString, kvMax);
        QFETCH(QString, kvMin);
        QFETCH(double, max);
        QFETCH(double, min);
        ZuParaField f = ZuParaField(0, ZuWire(wire)).shown("spinBox_Value", "label_Value", "label_ValueRange");
        f.scaled(factor).config("Value");
        if (integer)
            f.intRange(100, 0, 1);
        else
            f.doubleRange(100, 0, 1, 1);
        if (scaledRange) f.scaledRange();
        QTemporaryDir dir;
        const QString kv = writeRangeConfig(dir.path(), QStringLiteral("DescPage"), QString(), QStringLiteral("Value"),
            kvMax, kvMin, QStringLiteral("1"));
        auto h = descHarness(
            descWith({ { "RangePara", 301, 2, "MsgRange", 0, { f }, {}, {} } }, ownCopies()), PROTOCOL_FCS_MR, kv);
        QAbstractSpinBox* box = h->kit->fieldBox(0, 0);
        auto* ibox = qobject_cast<QSpinBox*>(box);
        auto* dbox = qobject_cast<QDoubleSpinBox*>(box);
        QCOMPARE(ibox ? double(ibox->maximum()) : dbox->maximum(), max);
        QCOMPARE(ibox ? double(ibox->minimum()) : dbox->minimum(), min);
        QCOMPARE(descPage(*h)->find<QLabel>("label_ValueRange")->text(),
            QStringLiteral("%1~%2").arg(QString::number(min, 'g', 6), QString::number(max, 'g', 6)));
        // The largest value the box takes is the one that goes out.
        if (ibox)
            ibox->setValue(ibox->maximum());
        else
            dbox->setValue(dbox->maximum());
        QByteArray out;
        QVERIFY(h->kit->collect(0, out));
        double sent = 0;
        h->kit->desc().structs[0].fields[0].valueIn(reinterpret_cast<const uchar*>(out.constData()), sent);
        QCOMPARE(sent, max);
    }

    // A float that is no number (erased flash: 0xFF bytes) or infinite is taken as it came, from
    // the controller or from a file the program wrote: the bytes are kept byte for byte (page
    // copy and registry), the box says that it holds no number or which infinity, the over-range
    // list names the field so, and upload sends the bytes back unchanged until the user types a
    // value.
    void notFiniteIsTakenAsNoNumber_data()
    {
        QTest::addColumn<bool>("fromFile");
        QTest::addColumn<int>("offset");
        QTest::addColumn<quint32>("bits");
        for (bool file : { false, true }) {
            const char* from = file ? "file" : "controller";
            QTest::newRow(qPrintable(QStringLiteral("%1, shown field, erased").arg(from))) << file << 0 << 0xFFFFFFFFu;
            QTest::newRow(qPrintable(QStringLiteral("%1, shown field, +inf").arg(from))) << file << 0 << 0x7F800000u;
            QTest::newRow(qPrintable(QStringLiteral("%1, shown field, -inf").arg(from))) << file << 0 << 0xFF800000u;
            QTest::newRow(qPrintable(QStringLiteral("%1, shown field, quiet nan").arg(from)))
                << file << 0 << 0x7FC00000u;
            QTest::newRow(qPrintable(QStringLiteral("%1, member not shown, erased").arg(from)))
                << file << 12 << 0xFFFFFFFFu;
            QTest::newRow(qPrintable(QStringLiteral("%1, member not shown, +inf").arg(from)))
                << file << 4 << 0x7F800000u;
        }
    }
    // What the box and the over-range entry say of the bits.
    static QString shownText(quint32 bits)
    {
        return bits == 0x7F800000u ? QStringLiteral("+\u221E")
            : bits == 0xFF800000u  ? QStringLiteral("\u2212\u221E")
                                   : QStringLiteral("NaN");
    }
    static QString entryText(quint32 bits)
    {
        return bits == 0x7F800000u ? QStringLiteral("(+\u221E, infinite)")
            : bits == 0xFF800000u  ? QStringLiteral("(\u2212\u221E, infinite)")
                                   : QStringLiteral("(not a number)");
    }
    void notFiniteIsTakenAsNoNumber()
    {
        QFETCH(bool, fromFile);
        QFETCH(int, offset);
        QFETCH(quint32, bits);
        // In English, as the user reads them.
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(KV_QM_DIR "/keldrovane_en_US.qm")));
        QCoreApplication::installTranslator(&english);
        const auto removeEnglish = qScopeGuard([&english] { QCoreApplication::removeTranslator(&english); });
        auto h = descHarness(attitudeDesc());
        QByteArray good(36, '\0');
        for (int i = 0; i < 9; ++i)
            putFloat(good, 4 * i, 1.5f);
        QByteArray bad = good;
        std::memcpy(bad.data() + offset, &bits, 4);
        auto* box = descPage(*h)->find<ZUDboubleSpinBox>("spinBox_Pitch");
        const bool shown = offset == 0;
        const auto apply = [&](const QByteArray& b) {
            return h->kit->apply(0, reinterpret_cast<const uchar*>(b.constData()), b.size(), true);
        };
        if (fromFile) {
            // The file the program writes of these bytes, read back over other bytes.
            QVERIFY(apply(bad));
            QJsonObject file;
            QVERIFY(h->kit->saveToJson(file));
            QVERIFY(apply(good));
            QCOMPARE(registryBytes(kAttitudeKey, 36), good);
            ZuKeldroInstance::instance()->clearOverRangedParaInfo();
            QVERIFY(h->kit->loadFromJson(file, false));
            QCOMPARE(registryBytes(kAttitudeKey, 36), good);
            QVERIFY(h->kit->loadFromJson(file, true));
        } else {
            h->download(0, { good });
            QCOMPARE(box->value(), 1.5);
            ZuKeldroInstance::instance()->clearOverRangedParaInfo();
            QVERIFY(apply(bad));
        }
        QCOMPARE(registryBytes(kAttitudeKey, 36), bad);
        QCOMPARE(h->kit->pageCopy(0), bad);
        QCOMPARE(box->showsNoNumber(), shown);
        QCOMPARE(box->text(), shown ? shownText(bits) : QStringLiteral("1.50"));
        if (shown && !fromFile && bits != 0xFFFFFFFFu) {
            // The box in both languages, for a look.
            QDir().mkpath(QStringLiteral(KV_SCREENSHOT_DIR));
            const QString name
                = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
            QVERIFY(descPage(*h)->grab().save(QStringLiteral(KV_SCREENSHOT_DIR "/field-%1-en.png").arg(name)));
            QTranslator chinese;
            QVERIFY(chinese.load(QStringLiteral(KV_QM_DIR "/keldrovane_zh_CN.qm")));
            QCoreApplication::installTranslator(&chinese);
            h->kit->retranslateFields();
            QVERIFY(box->text() != shownText(bits));
            QVERIFY(descPage(*h)->grab().save(QStringLiteral(KV_SCREENSHOT_DIR "/field-%1-zh.png").arg(name)));
            QCoreApplication::removeTranslator(&chinese);
            h->kit->retranslateFields();
            QCOMPARE(box->text(), shownText(bits));
        }
        const QString entry
            = QStringLiteral("%1:%2 %3")
                  .arg(h->kit->text("MsgDescPage"), descPage(*h)->find<QLabel>("label_Pitch")->text(), entryText(bits));
        const QStringList* listed = ZuKeldroInstance::instance()->getOverRangedParaInfo();
        if (shown)
            QVERIFY2(listed->contains(entry), qPrintable(listed->join(QLatin1Char('|'))));
        else
            QVERIFY2(listed->isEmpty(), qPrintable(listed->join(QLatin1Char('|'))));
        QVERIFY(h->kit->isUploadable(0));
        // Shown again (a language change, a range change) the box still writes nothing.
        h->kit->retranslateFields();
        h->kit->setFieldRange(0, 0, 0, 10);
        h->kit->restoreFieldRange(0, 0);
        QCOMPARE(box->text(), shown ? shownText(bits) : QStringLiteral("1.50"));
        QList<QByteArray> up = h->upload(0);
        QCOMPARE(up.value(0), bad);
        if (!shown) return;
        // Typing a value (also the one the box held before) replaces exactly the field's bytes.
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("1.5"));
        QVERIFY(!box->showsNoNumber());
        Q_EMIT box->editingFinished();
        QByteArray typed = bad;
        putFloat(typed, 0, 1.5f);
        QCOMPARE(h->kit->pageCopy(0), typed);
        up = h->upload(0);
        QCOMPARE(up.value(0), typed);
    }

    // An edit that ends without a value leaves the box showing no number and the bytes as
    // they came; the arrows do nothing meanwhile.
    void noNumberEditWithoutValue()
    {
        auto h = descHarness(attitudeDesc());
        QByteArray bad(36, '\xFF');
        QVERIFY(h->kit->apply(0, reinterpret_cast<const uchar*>(bad.constData()), bad.size(), true));
        auto* box = descPage(*h)->find<ZUDboubleSpinBox>("spinBox_Pitch");
        QVERIFY(box->showsNoNumber());
        box->stepBy(3);
        QVERIFY(box->showsNoNumber());
        QCOMPARE(h->kit->pageCopy(0), bad);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Backspace);
        QVERIFY(!box->showsNoNumber());
        Q_EMIT box->editingFinished();
        QVERIFY(box->showsNoNumber());
        QCOMPARE(box->text(), h->kit->text("LitNoNumber"));
        QCOMPARE(h->kit->pageCopy(0), bad);
        // A number shown later shows as a number.
        QByteArray good(36, '\0');
        putFloat(good, 0, 2.5f);
        QVERIFY(h->kit->apply(0, reinterpret_cast<const uchar*>(good.constData()), good.size(), true));
        QVERIFY(!box->showsNoNumber());
        QCOMPARE(box->value(), 2.5);
    }

    // bindWidgets names every widget it did not find or found as another kind.
    void widgetsNotFoundAreReported_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("wrongKind");
        for (const char* name : { "spinBox_Limit", "label_Limit", "label_LimitRange", "combo_LimitOpen", "combo_Mode",
                 "switch_Unlock", "radio_B", "table_Matrix", "label_TestDot", "btn_TestUpload" }) {
            QTest::newRow(name) << QString::fromLatin1(name) << false;
            QTest::newRow(qPrintable(QStringLiteral("%1 as a label").arg(QLatin1String(name))))
                << QString::fromLatin1(name) << true;
        }
    }
    void widgetsNotFoundAreReported()
    {
        QFETCH(QString, name);
        QFETCH(bool, wrongKind);
        QSet<QString> set { name };
        DescPage page(kindsDesc(), QStringLiteral("no-such-kvconfig.xml"), PROTOCOL_FCS_MR,
            wrongKind ? QSet<QString>() : set, wrongKind ? set : QSet<QString>());
        // A caption or range label built as a label is of the right kind.
        const bool label = name == QLatin1String("label_Limit") || name == QLatin1String("label_LimitRange");
        QCOMPARE(page.kit->missingWidgets(), wrongKind && label ? QStringList() : QStringList() << name);
        DescPage whole(kindsDesc(), QStringLiteral("no-such-kvconfig.xml"), PROTOCOL_FCS_MR);
        QCOMPARE(whole.kit->missingWidgets(), QStringList());
    }

    // A spin box of the other number kind than its field (an integer box for a decimal field,
    // or the reverse) is reported and not bound: its range would not be the field's.
    void spinBoxOfTheOtherKindReported_data()
    {
        QTest::addColumn<bool>("integerField");
        QTest::newRow("decimal field, integer box") << false;
        QTest::newRow("integer field, decimal box") << true;
    }
    void spinBoxOfTheOtherKindReported()
    {
        QFETCH(bool, integerField);
        ZuParaPageDesc built = attitudeDesc();
        if (!integerField) built.structs[0].fields[0].intRange(100, 0, 1);
        DescPage page(built, QStringLiteral("no-such-kvconfig.xml"), PROTOCOL_FCS_MR);
        QVERIFY(page.kit->missingWidgets().isEmpty());
        ZuParaPageDesc other = attitudeDesc();
        if (integerField) other.structs[0].fields[0].intRange(100, 0, 1);
        int step = 0;
        ZuParaPageKit kit(&page, page, step, other);
        QCOMPARE(
            kit.bindWidgets(QStringLiteral("no-such-kvconfig.xml")), QStringList { QStringLiteral("spinBox_Pitch") });
        QVERIFY(!kit.fieldBox(0, 0));
    }

    // A structure named from the catalogue takes its id on each vehicle type, its size, key
    // and file object.
    void structureFromCatalogue_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("vehicleType");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("object");
        QTest::newRow("IMU filter") << "IMUFilterPara" << 1 << 244 << 2 << "IMUFilter";
        QTest::newRow("landing threshold MR") << "AutoLandThrdPara" << 1 << 26 << 6 << "AutoLandThreshold";
        QTest::newRow("landing threshold QP") << "AutoLandThrdPara" << 3 << 147 << 6 << "AutoLandThreshold";
        QTest::newRow("flight phase FW") << "FWFlightPhasePara" << 2 << 34 << 60 << "FlightPhaseThreshold";
        QTest::newRow("flight phase QP") << "FWFlightPhasePara" << 3 << 130 << 60 << "FlightPhaseThreshold";
    }
    void structureFromCatalogue()
    {
        QFETCH(QString, name);
        KV_FETCH_VEHICLE(vehicleType);
        QFETCH(int, id);
        QFETCH(int, size);
        QFETCH(QString, object);
        const QByteArray latin = name.toLatin1();
        auto h = descHarness(descWith({ ZuParaStruct::of(latin.constData(), 0).title("MsgAny") }), vehicleType);
        const ZuParaStruct& s = h->kit->desc().structs[0];
        QCOMPARE(s.id, id);
        QCOMPARE(s.size, size);
        QCOMPARE(QString::fromLatin1(s.object), object);
        QCOMPARE(h->kit->registryKey(0), QLatin1String(zucat::kKeyPrefix) + name);
        QCOMPARE(h->kit->missingWidgets(), QStringList());
        h->kit->startDownload(0);
        QCOMPARE(h->last().id, id);
    }

    void unknownStructureReported()
    {
        DescPage page(descWith({ ZuParaStruct::of("NoSuchPara", 0).title("MsgAny") }),
            QStringLiteral("no-such-kvconfig.xml"), PROTOCOL_FCS_MR);
        QCOMPARE(page.kit->missingWidgets(), QStringList() << QStringLiteral("catalogue:NoSuchPara"));
    }

    // A field named by its converter member takes offset, wire type and bit from the table: the
    // structure's own or, for a record without one, a table of its size (membersOf). A member the
    // table does not hold, an array, a float taken signed (takenSigned) or a table that is
    // missing or of another size leaves the field unresolved, and it is reported.
    void fieldFromConverterMember_data()
    {
        QTest::addColumn<QString>("structure");
        QTest::addColumn<int>("size"); // -1: the catalogue's structure
        QTest::addColumn<QString>("table"); // membersOf, empty: its own
        QTest::addColumn<QString>("member");
        QTest::addColumn<bool>("takenSigned");
        QTest::addColumn<int>("offset"); // -1: unresolved
        QTest::addColumn<int>("wire");
        QTest::addColumn<int>("bit");
        const int f32 = int(ZuWire::F32);
        const int u8 = int(ZuWire::U8);
        const int i32 = int(ZuWire::I32);
        QTest::newRow("grouped float") << "MRAttitudeCtrlPara" << -1 << ""
                                       << "RollChannel.KP" << false << 12 << f32 << -1;
        QTest::newRow("byte") << "IMUFilterPara" << -1 << ""
                              << "IMUAcceleration" << false << 1 << u8 << -1;
        QTest::newRow("bit") << "HomePointDefaultPara" << -1 << ""
                             << "HomeDirection" << false << 8 << u8 << 1;
        QTest::newRow("i32") << "HomePointDefaultPara" << -1 << ""
                             << "RelativeHeight" << false << 0 << i32 << -1;
        QTest::newRow("u32 taken signed") << "EnduranceProtectPara" << -1 << ""
                                          << "TimeOut" << true << 1 << i32 << -1;
        QTest::newRow("unknown name") << "IMUFilterPara" << -1 << ""
                                      << "NoSuchMember" << false << -1 << 0 << -1;
        QTest::newRow("array") << "PWMDefaultOutput" << -1 << ""
                               << "Output" << false << -1 << 0 << -1;
        QTest::newRow("byte taken signed") << "IMUFilterPara" << -1 << ""
                                           << "IMUAcceleration" << true << 1 << int(ZuWire::I8) << -1;
        QTest::newRow("float taken signed") << "MRAttitudeCtrlPara" << -1 << ""
                                            << "RollChannel.KP" << true << -1 << 0 << -1;
        QTest::newRow("table of its size") << "RecordPara" << 9 << "ACTUATORPARA"
                                           << "unload" << false << 7 << int(ZuWire::U16) << -1;
        QTest::newRow("table of another size") << "RecordPara" << 8 << "ACTUATORPARA"
                                               << "unload" << false << -1 << 0 << -1;
        QTest::newRow("no such table") << "RecordPara" << 9 << "NoSuchTable"
                                       << "unload" << false << -1 << 0 << -1;
        QTest::newRow("not in that table") << "RecordPara" << 9 << "ACTUATORPARA"
                                           << "reverse" << false << -1 << 0 << -1;
    }
    void fieldFromConverterMember()
    {
        QFETCH(QString, structure);
        QFETCH(int, size);
        QFETCH(QString, table);
        QFETCH(QString, member);
        QFETCH(bool, takenSigned);
        QFETCH(int, offset);
        QFETCH(int, wire);
        QFETCH(int, bit);
        const QByteArray s = structure.toLatin1();
        const QByteArray t = table.toLatin1();
        const QByteArray m = member.toLatin1();
        ZuParaField field = ZuParaField::member(m.constData());
        if (takenSigned) field.takenSigned();
        ZuParaStruct st = size < 0 ? ZuParaStruct::of(s.constData(), 0)
                                   : ZuParaStruct { s.constData(), 300, size, "MsgRecord", 0, {}, {}, {} };
        st.with({ field });
        if (!table.isEmpty()) st.membersOf(t.constData());
        DescPage page(descWith({ st }), QStringLiteral("no-such-kvconfig.xml"), PROTOCOL_FCS_MR);
        if (offset < 0) {
            QCOMPARE(page.kit->missingWidgets(), QStringList() << structure + QLatin1Char('.') + member);
            return;
        }
        const ZuParaField& f = page.kit->desc().structs[0].fields[0];
        QCOMPARE(f.offset, offset);
        QCOMPARE(int(f.wire), wire);
        QCOMPARE(f.bitNo, bit);
        QCOMPARE(page.kit->missingWidgets(), QStringList());
    }

    // Records kept in pages and channel records are named from their tables too: a channel by
    // its own name or its family's.
    void fieldFromPageRecord_data()
    {
        QTest::addColumn<QString>("structure");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("member");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("wire");
        QTest::newRow("page record") << "CameraActuatorPara" << 9 << "Unload" << 7 << int(ZuWire::U16);
        QTest::newRow("channel") << "ActuatorPWMInfo.PWM9" << 9 << "Reverse" << 6 << int(ZuWire::U8);
        QTest::newRow("family") << "ActuatorSBUSInfo.SBUS%1" << 9 << "PosMin" << 4 << int(ZuWire::U16);
        QTest::newRow("matrix row") << "MatixSBUSInfo.SBUS2" << 7 << "Photo" << 6 << int(ZuWire::I8);
    }
    void fieldFromPageRecord()
    {
        QFETCH(QString, structure);
        QFETCH(int, size);
        QFETCH(QString, member);
        const QByteArray s = structure.toLatin1();
        const QByteArray m = member.toLatin1();
        ZuParaStruct st { s.constData(), 300, size, "MsgRecord", 0, { ZuParaField::member(m.constData()) }, {}, {} };
        DescPage page(descWith({ st.ownCopy() }), QStringLiteral("no-such-kvconfig.xml"), PROTOCOL_FCS_MR);
        const ZuParaField& f = page.kit->desc().structs[0].fields[0];
        QTEST(f.offset, "offset");
        QTEST(int(f.wire), "wire");
        QCOMPARE(page.kit->missingWidgets(), QStringList());
    }

    // A derived value finds its members where a field would: in the structure's table or its
    // channel record's; a missing table or member gives offset -1.
    void memberPlace_data()
    {
        QTest::addColumn<QString>("structure");
        QTest::addColumn<QString>("member");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("wire");
        QTest::newRow("grouped") << "FWAttRateTWLCtrl"
                                 << "RollChannel.CutoffFreq" << 54 << int(ZuWire::I16);
        QTest::newRow("plain") << "IMULPFPara"
                               << "IMUGryroZHertz" << 8 << int(ZuWire::F32);
        QTest::newRow("channel") << "ActuatorSBUSInfo.SBUS3"
                                 << "Reverse" << 6 << int(ZuWire::U8);
        QTest::newRow("group left out") << "FWAttRateTWLCtrl"
                                        << "CutoffFreq" << -1 << int(ZuWire::U8);
        QTest::newRow("array") << "PWMDefaultOutput"
                               << "Output" << -1 << int(ZuWire::U8);
        QTest::newRow("no such table") << "NoSuchPara"
                                       << "KP" << -1 << int(ZuWire::U8);
    }
    void memberPlace()
    {
        QFETCH(QString, structure);
        QFETCH(QString, member);
        const ZuMemberPlace p = zuMemberPlace(structure.toLatin1().constData(), member.toLatin1().constData());
        QTEST(p.offset, "offset");
        QTEST(int(p.wire), "wire");
    }

    // Every kind shows a downloaded value; a value its widget has no entry for shows as "unknown"
    // in a combo and as nothing elsewhere and is not reported; out-of-range values of ranged kinds
    // show clamped and are reported. Every kind keeps the bytes that came: the page copy and the
    // upload carry them unchanged.
    void downloadShowsEachKind_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QByteArray>("kept");
        QTest::addColumn<bool>("reported");
        const QByteArray none;
        QTest::newRow("combo") << int(Combo) << kindsBytes({ 20 }) << 1 << none << false;
        QTest::newRow("combo outside") << int(Combo) << kindsBytes({ 25 }) << 3 << kindsBytes({ 25 }) << false;
        QTest::newRow("check on") << int(Check) << kindsBytes({ 10, 1 }) << 1 << none << false;
        QTest::newRow("check off") << int(Check) << kindsBytes({ 10, 0 }) << 0 << none << false;
        QTest::newRow("switch on") << int(Switch) << kindsBytes({ 10, 0, 1 }) << 1 << none << false;
        QTest::newRow("radio") << int(Radio) << kindsBytes({ 10, 0, 0, 4 }) << 2 << none << false;
        QTest::newRow("radio outside") << int(Radio) << kindsBytes({ 10, 0, 0, 3 }) << -1 << kindsBytes({ 10, 0, 0, 3 })
                                       << false;
        QTest::newRow("bit 2 set") << int(Bit2) << kindsBytes({ 10, 0, 0, 0, 0x04 }) << 1 << none << false;
        QTest::newRow("bit 5 clear") << int(Bit5) << kindsBytes({ 10, 0, 0, 0, 0x04 }) << 0 << none << false;
        QTest::newRow("closed") << int(OpenClose) << kindsBytes({ 10, 0, 0, 0, 0, 0xFF, 0xFF }) << -1
                                << kindsBytes({ 10, 0, 0, 0, 0, 0xFF, 0xFF }) << false;
        QTest::newRow("open") << int(OpenClose) << kindsBytes({ 10, 0, 0, 0, 0, 42 }) << 42 << none << false;
        QTest::newRow("open over range") << int(OpenClose) << kindsBytes({ 10, 0, 0, 0, 0, 150 }) << 100
                                         << kindsBytes({ 10, 0, 0, 0, 0, 150 }) << true;
        QTest::newRow("open below range") << int(OpenClose) << kindsBytes({ 10, 0, 0, 0, 0, 0xF0, 0xFF }) << 0
                                          << kindsBytes({ 10, 0, 0, 0, 0, 0xF0, 0xFF }) << true;
        QTest::newRow("check of 7") << int(Check) << kindsBytes({ 10, 7 }) << 1 << kindsBytes({ 10, 7 }) << false;
        QTest::newRow("switch of 9") << int(Switch) << kindsBytes({ 10, 0, 9 }) << 1 << kindsBytes({ 10, 0, 9 })
                                     << false;
        QTest::newRow("bits beside") << int(Bit2) << kindsBytes({ 10, 0, 0, 0, 0xDB }) << 0
                                     << kindsBytes({ 10, 0, 0, 0, 0xDB }) << false;
        QTest::newRow("page-set") << int(PageSet) << kindsBytes({ 10, 0, 0, 0, 0, 0, 0, 0, 0xEE }) << 0
                                  << kindsBytes({ 10, 0, 0, 0, 0, 0, 0, 0, 0xEE }) << false;
        QTest::newRow("cell") << int(Cell) << kindsBytes({ 10, 0, 0, 0, 0, 0, 0, 30 }) << 30 << none << false;
        QTest::newRow("cell over range") << int(Cell) << kindsBytes({ 10, 0, 0, 0, 0, 0, 0, 70 }) << 50
                                         << kindsBytes({ 10, 0, 0, 0, 0, 0, 0, 70 }) << true;
    }
    void downloadShowsEachKind()
    {
        QFETCH(int, field);
        QFETCH(QByteArray, bytes);
        QFETCH(int, shown);
        QFETCH(QByteArray, kept);
        QFETCH(bool, reported);
        auto h = descHarness(kindsDesc());
        h->download(0, { bytes });
        QCOMPARE(h->kit->state(), PARA_TRANS_IDLE);
        QCOMPARE(shownState(*descPage(*h), field), shown);
        QCOMPARE(ZuKeldroInstance::instance()->getOverRangedParaInfo()->size(), reported ? 1 : 0);
        if (!kept.isEmpty()) QCOMPARE(kept, bytes);
        QCOMPARE(h->kit->pageCopy(0), bytes);
        QCOMPARE(h->kit->confirmed(0), bytes);
        QCOMPARE(h->upload(0).value(0), bytes);
    }

    // Number kinds off their boxes: each shows clamped (a float in a whole-number box cut as
    // well), the checked ones are reported, and every byte stays as it came in the page copy, the
    // confirmed copy and the upload, until that field is edited.
    void numbersShowClampedKeepBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<double>>("shown");
        QTest::addColumn<int>("reported");
        QTest::newRow("in range, odd floats")
            << numbersBytes(1.23456f, 3.77f, -40, -50, 15) << QList<double> { 1.23, 37, 40, 50, 15 } << 0;
        QTest::newRow("over") << numbersBytes(123.456f, 25.5f, -150, -150, 300)
                              << QList<double> { 50, 100, 100, 100, 20 } << 4;
        QTest::newRow("under") << numbersBytes(-7.5f, -10.99f, 30, 30, 3) << QList<double> { 0, -100, 0, 0, 10 } << 4;
        QTest::newRow("tiny float") << numbersBytes(8.37e-21f, 1e-30f, 0, 0, 10) << QList<double> { 0, 0, 0, 0, 10 }
                                    << 0;
    }
    void numbersShowClampedKeepBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<double>, shown);
        QFETCH(int, reported);
        auto h = descHarness(numbersDesc());
        h->download(0, { bytes });
        QCOMPARE(h->kit->state(), PARA_TRANS_IDLE);
        for (int f = 0; f < shown.size(); ++f)
            QVERIFY2(std::fabs(boxShows(*h->kit, f) - shown[f]) < 1e-9, qPrintable(QString::number(f)));
        QCOMPARE(ZuKeldroInstance::instance()->getOverRangedParaInfo()->size(), reported);
        QCOMPARE(h->kit->pageCopy(0), bytes);
        QCOMPARE(h->kit->confirmed(0), bytes);
        QCOMPARE(h->upload(0).value(0), bytes);
        // The same again after the accepted upload; an edit changes its own field only.
        QCOMPARE(h->upload(0).value(0), bytes);
        qobject_cast<QSpinBox*>(h->kit->fieldBox(0, Narrow))->setValue(shown[Narrow] == 11 ? 12 : 11);
        QByteArray edited = bytes;
        const quint16 narrow = shown[Narrow] == 11 ? 12 : 11;
        std::memcpy(edited.data() + 12, &narrow, 2);
        QCOMPARE(h->upload(0).value(0), edited);
    }

    // A code table whose flag bit an edit sets: a code with the flag shows its item and is kept,
    // a code without an item is kept, and choosing an item stores its code with the flag.
    void comboFlagOnEdit_data()
    {
        QTest::addColumn<int>("received");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("choose"); // -1: no edit
        QTest::addColumn<int>("sent");
        QTest::newRow("flagged code shown and kept") << 0x85 << 2 << -1 << 0x85;
        QTest::newRow("plain code shown") << 0x02 << 1 << -1 << 0x02;
        QTest::newRow("unknown code kept") << 0x86 << 3 << -1 << 0x86;
        QTest::newRow("another item gets the flag") << 0x80 << 0 << 1 << 0x82;
        QTest::newRow("from an unknown code") << 0x07 << 3 << 2 << 0x85;
    }
    void comboFlagOnEdit()
    {
        QFETCH(int, received);
        QFETCH(int, choose);
        ZuParaStruct s { "CodePara", 300, 1, "MsgCode", 0,
            { ZuParaField(0, ZuWire::U8)
                    .combo("combo_Code", "label_Code", { "ItemOff", "ItemFwd", "ItemRes" }, { 0, 2, 5 })
                    .flagOnEdit(0x80) },
            {}, {} };
        auto h = descHarness(descWith({ s }, ownCopies()));
        h->download(0, { QByteArray(1, char(received)) });
        auto* box = descPage(*h)->find<QComboBox>("combo_Code");
        QTEST(box->currentIndex(), "shown");
        if (choose >= 0) box->setCurrentIndex(choose);
        QTEST(int(uchar(h->upload(0).value(0).at(0))), "sent");
    }

    // A combo shows no item before any bytes, also once its items are filled anew (a language
    // change) and after a registry reset with the protocol set again, and fills nothing; what it
    // shows once bytes came stays through both.
    void comboNoItemBeforeBytes_data()
    {
        QTest::addColumn<bool>("coded"); // the items stand for 0, 2, 5
        QTest::newRow("plain") << false;
        QTest::newRow("coded") << true;
    }
    void comboNoItemBeforeBytes()
    {
        QFETCH(bool, coded);
        ZuParaField field = ZuParaField(0, ZuWire::U8)
                                .combo("combo_Code", "label_Code", { "ItemOff", "ItemFwd", "ItemRes" },
                                    coded ? std::vector<int> { 0, 2, 5 } : std::vector<int> {});
        ZuParaStruct s { "CodePara", 300, 1, "MsgCode", 0, { field }, {}, {} };
        auto h = descHarness(descWith({ s }, ownCopies()));
        auto* box = descPage(*h)->find<QComboBox>("combo_Code");
        // A registry reset, the protocol set again, then the items filled anew (the last, as
        // setting the protocol shows an unread structure unread again).
        const auto refilled = [&h] {
            const bool reset = ZuKeldroInstance::instance()->paraManage.resetParas(PROTOCOL_FCS_MR);
            h->kit->setProtocol(protocolOf(PROTOCOL_FCS_MR));
            h->kit->retranslateFields();
            return reset;
        };
        QCOMPARE(box->count(), 3);
        QCOMPARE(box->currentIndex(), -1);
        QVERIFY(refilled());
        QCOMPARE(box->count(), 3);
        QCOMPARE(box->currentIndex(), -1);
        // Nothing came: nothing may be uploaded.
        QVERIFY(!h->kit->isUploadable(0));
        h->download(0, { QByteArray(1, char(coded ? 5 : 2)) });
        QCOMPARE(box->currentIndex(), 2);
        QVERIFY(refilled());
        QCOMPARE(box->currentIndex(), 2);
        QCOMPARE(h->upload(0).value(0), QByteArray(1, char(coded ? 5 : 2)));
    }

    // Before the structure's first read no widget shows a value (a box keeps its text empty
    // through a retranslation); a read of zeros shows every zero.
    void unreadFieldsShowNoValue_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("read");
        QTest::newRow("combo") << int(Combo) << "ItemA";
        QTest::newRow("check box") << int(Check) << "off";
        QTest::newRow("radio buttons") << int(Radio) << "radio_A";
        QTest::newRow("bit check box") << int(Bit2) << "off";
        QTest::newRow("spin box") << int(OpenClose) << "0";
        QTest::newRow("cell") << int(Cell) << "0";
    }
    void unreadFieldsShowNoValue()
    {
        QFETCH(int, field);
        QFETCH(QString, read);
        auto h = descHarness(kindsDesc());
        DescPage& page = *descPage(*h);
        const auto seen = [&page, field]() -> QString {
            switch (field) {
            case Combo:
                return page.find<QComboBox>("combo_Mode")->currentText();
            case Check:
            case Bit2: {
                const auto* box = page.find<QCheckBox>(field == Check ? "check_Enable" : "check_Bit2");
                const Qt::CheckState state = box->checkState();
                return state == Qt::PartiallyChecked ? QString() : state == Qt::Checked ? "on" : "off";
            }
            case Radio:
                for (const char* name : { "radio_A", "radio_B", "radio_C" })
                    if (page.find<QRadioButton>(name)->isChecked()) return QLatin1String(name);
                return QString();
            case OpenClose:
                return page.find<QSpinBox>("spinBox_Limit")->cleanText();
            default: {
                const QTableWidgetItem* cell = page.find<QTableWidget>("table_Matrix")->item(1, 2);
                return cell ? cell->text() : QString();
            }
            }
        };
        QCOMPARE(seen(), QString());
        h->kit->retranslateFields();
        h->kit->setProtocol(protocolOf(PROTOCOL_FCS_MR));
        QCOMPARE(seen(), QString());
        h->download(0, { kindsBytes({ 10, 0, 0, 0, 0, 0, 0, 0, 0 }) });
        QCOMPARE(seen(), read);
    }

    // A combo whose other values show one item: the byte stays as received until an item is
    // chosen.
    void comboOtherValuesShow_data()
    {
        QTest::addColumn<bool>("coded"); // items with the codes 0, 2, 5 instead of their index
        QTest::addColumn<int>("received");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("choose"); // -1: no edit
        QTest::addColumn<int>("sent");
        QTest::newRow("0") << false << 0 << 0 << -1 << 0;
        QTest::newRow("1") << false << 1 << 1 << -1 << 1;
        QTest::newRow("7 shows the second, kept") << false << 7 << 1 << -1 << 7;
        QTest::newRow("255 shows the second, kept") << false << 255 << 1 << -1 << 255;
        QTest::newRow("7, first chosen") << false << 7 << 1 << 0 << 0;
        QTest::newRow("coded 5") << true << 5 << 2 << -1 << 5;
        QTest::newRow("coded 3 shows the second, kept") << true << 3 << 1 << -1 << 3;
        QTest::newRow("coded 3, third chosen") << true << 3 << 1 << 2 << 5;
    }
    void comboOtherValuesShow()
    {
        QFETCH(bool, coded);
        QFETCH(int, received);
        QFETCH(int, choose);
        const std::vector<int> codes = coded ? std::vector<int> { 0, 2, 5 } : std::vector<int> {};
        ZuParaStruct s { "CodePara", 300, 1, "MsgCode", 0,
            { ZuParaField(0, ZuWire::U8)
                    .combo("combo_Code", "label_Code", { "ItemOff", "ItemFwd", "ItemRes" }, codes)
                    .otherValuesShow(1) },
            {}, {} };
        auto h = descHarness(descWith({ s }, ownCopies()));
        h->download(0, { QByteArray(1, char(received)) });
        auto* box = descPage(*h)->find<QComboBox>("combo_Code");
        QTEST(box->currentIndex(), "shown");
        if (choose >= 0) box->setCurrentIndex(choose);
        QTEST(int(uchar(h->upload(0).value(0).at(0))), "sent");
    }

    // On a registry page a structure kept in the page uploads its page copy (the registry holds
    // nothing for it).
    void ownCopyOnRegistryPageUploads()
    {
        ZuParaStruct s { "KeptPara", 302, 3, "MsgKept", 0,
            { ZuParaField(0, ZuWire::U16).shown("spinBox_Kept", "label_Kept").intRange(100, 0, 1) }, {}, {} };
        s.ownCopy();
        auto h = descHarness(descWith({ s }));
        h->download(0, { QByteArray("\x05\x00\x07", 3) });
        descPage(*h)->find<QSpinBox>("spinBox_Kept")->setValue(9);
        QCOMPARE(h->upload(0).value(0), QByteArray("\x09\x00\x07", 3));
    }

    // An edit of each kind lands in its bytes only (the other bits of a byte kept), and the
    // upload carries it.
    void editStoresEachKind_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("value");
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("combo") << int(Combo) << 2 << kindsBytes({ 30, 1, 0, 0, 0xFF, 7, 0, 9, 3 });
        QTest::newRow("check") << int(Check) << 0 << kindsBytes({ 10, 0, 0, 0, 0xFF, 7, 0, 9, 3 });
        QTest::newRow("switch") << int(Switch) << 1 << kindsBytes({ 10, 1, 1, 0, 0xFF, 7, 0, 9, 3 });
        QTest::newRow("radio") << int(Radio) << 1 << kindsBytes({ 10, 1, 0, 2, 0xFF, 7, 0, 9, 3 });
        QTest::newRow("bit 5 off") << int(Bit5) << 0 << kindsBytes({ 10, 1, 0, 0, 0xDF, 7, 0, 9, 3 });
        QTest::newRow("close") << int(OpenClose) << -1 << kindsBytes({ 10, 1, 0, 0, 0xFF, 0xFF, 0xFF, 9, 3 });
        QTest::newRow("open value") << int(OpenClose) << 60 << kindsBytes({ 10, 1, 0, 0, 0xFF, 60, 0, 9, 3 });
        QTest::newRow("cell") << int(Cell) << 17 << kindsBytes({ 10, 1, 0, 0, 0xFF, 7, 0, 17, 3 });
        QTest::newRow("cell over range") << int(Cell) << 99 << kindsBytes({ 10, 1, 0, 0, 0xFF, 7, 0, 50, 3 });
        QTest::newRow("page-set") << int(PageSet) << 77 << kindsBytes({ 10, 1, 0, 0, 0xFF, 7, 0, 9, 77 });
    }
    void editStoresEachKind()
    {
        QFETCH(int, field);
        QFETCH(int, value);
        QFETCH(QByteArray, sent);
        auto h = descHarness(kindsDesc());
        h->download(0, { kindsBytes({ 10, 1, 0, 0, 0xFF, 7, 0, 9, 3 }) });
        edit(*descPage(*h), field, value);
        QCOMPARE(h->upload(0).value(0), sent);
    }

    // Only the user's input is an edit: a value code sets in a widget (a page's default, a value
    // computed, a retranslation) goes into the page copy and is kept by no one, while a choice,
    // a click or keys typed make an edit that a read asks before replacing. The item already
    // shown chosen again changes nothing and is no edit.
    void onlyUserInputIsAnEdit_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("byUser");
        QTest::addColumn<bool>("edited");
        const std::pair<const char*, int> kinds[] = { { "combo", Combo }, { "check", Check }, { "radio", Radio },
            { "close", OpenClose }, { "box", OpenClose }, { "cell", Cell }, { "page-set", PageSet } };
        for (const auto& [name, field] : kinds) {
            const int value = field == Combo ? 2 : field == Check ? 0 : field == Radio ? 1 : field == Cell ? 17 : 60;
            const int v = QByteArray(name) == "close" ? -1 : value;
            QTest::addRow("%s set by code", name) << field << v << false << false;
            if (field != Cell && field != PageSet)
                QTest::addRow("%s set by the user", name) << field << v << true << true;
        }
        QTest::newRow("switch flipped by the user") << int(Switch) << 1 << true << true;
        QTest::newRow("combo: the shown item chosen again") << int(Combo) << 0 << true << false;
        QTest::newRow("radio: the button on clicked again") << int(Radio) << 0 << true << false;
    }
    void onlyUserInputIsAnEdit()
    {
        QFETCH(int, field);
        QFETCH(int, value);
        QFETCH(bool, byUser);
        QFETCH(bool, edited);
        auto h = descHarness(kindsDesc());
        const QByteArray read = kindsBytes({ 10, 1, 0, 0, 0xFF, 7, 0, 9, 3 });
        h->download(0, { read });
        QVERIFY(!h->kit->holdsUnsent(0));
        DescPage& page = *descPage(*h);
        if (byUser)
            userEdit(page, field, value);
        else if (field == Radio)
            page.find<QRadioButton>(value == 1 ? "radio_B" : "radio_C")->setChecked(true);
        else
            edit(page, field, value);
        QCOMPARE(h->kit->holdsUnsent(0), edited);
        QCOMPARE(h->kit->editedUnsent(0), edited);
        // Either way the page copy holds what the widget shows (an upload sends it).
        if (edited || !byUser) QVERIFY(h->kit->pageCopy(0) != read);
    }

    // The values typed and not uploaded are the registry's, the marks of a page's own copy too: a
    // registry filled anew holds none, and no kit reports one.
    void registryFilledAnewHoldsNoEdit_data()
    {
        QTest::addColumn<bool>("ownCopy");
        QTest::addColumn<int>("refill");
        for (const bool own : { false, true }) {
            const char* road = own ? "own copy" : "registry entry";
            QTest::addRow("%s, reset", road) << own << 0;
            QTest::addRow("%s, initialised", road) << own << 1;
            QTest::addRow("%s, cleared", road) << own << 2;
        }
    }
    void registryFilledAnewHoldsNoEdit()
    {
        QFETCH(bool, ownCopy);
        QFETCH(int, refill);
        ZuParaStruct st = ZuParaStruct::of("MRMotorTestPara", 0)
                              .title("MsgTest")
                              .with({ ZuParaField::member("Volt_Std").shown("spinBox_Volt", "label_Volt") });
        if (ownCopy) st.ownCopy();
        auto h = descHarness(descWith({ st }));
        QByteArray read(25, '\0');
        h->download(0, { read });
        ZuPlaneParaManage& registry = ZuKeldroInstance::instance()->paraManage;
        QVERIFY(registry.unsent().empty());
        kvtest::typeInto(h->kit->fieldBox(0, 0), 12.5);
        QVERIFY(h->kit->holdsUnsent(0));
        if (!ownCopy) QCOMPARE(registry.unsent().keys(), QStringList(h->kit->registryKey(0)));
        if (refill == 0)
            QVERIFY(registry.resetParas(h->kit->vehicleType()));
        else if (refill == 1)
            QVERIFY(registry.initParas(h->kit->vehicleType()));
        else
            registry.clearAllParas();
        QVERIFY(registry.unsent().empty());
        QVERIFY(!h->kit->holdsUnsent(0));
        QVERIFY(!h->kit->editedUnsent(0));
    }

    // A cell that refuses values outside its range shows the stored value again and keeps it.
    void cellRefusesOutsideRange_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("sent");
        QTest::newRow("inside") << "40" << 40;
        QTest::newRow("above") << "51" << 9;
        QTest::newRow("letters") << "x" << 9;
    }
    void cellRefusesOutsideRange()
    {
        QFETCH(QString, typed);
        QFETCH(int, sent);
        ZuParaPageDesc d = kindsDesc();
        d.structs[0].fields[Cell].refuseOutside();
        auto h = descHarness(d);
        h->download(0, { kindsBytes({ 10, 1, 0, 0, 0xFF, 7, 0, 9, 3 }) });
        QTableWidgetItem* item = descPage(*h)->find<QTableWidget>("table_Matrix")->item(1, 2);
        item->setText(typed);
        QCOMPARE(item->text(), QString::number(sent));
        QCOMPARE(int(quint8(h->upload(0).value(0).at(7))), sent);
    }

    // A closed field opened again sends the box's value; closed it is never clamped.
    void openAfterClosed()
    {
        auto h = descHarness(kindsDesc());
        h->download(0, { kindsBytes({ 10, 0, 0, 0, 0, 0xFF, 0xFF }) });
        QVERIFY(!descPage(*h)->find<QSpinBox>("spinBox_Limit")->isEnabled());
        descPage(*h)->find<QComboBox>("combo_LimitOpen")->setCurrentIndex(0);
        QVERIFY(descPage(*h)->find<QSpinBox>("spinBox_Limit")->isEnabled());
        QCOMPARE(h->upload(0).value(0), kindsBytes({ 10, 0, 0, 0, 0, 0, 0 }));
    }

    // The sentinel -1 stands for all bits set in the field's width, signed or not.
    void sentinelInFieldWidth_data()
    {
        QTest::addColumn<int>("wire");
        QTest::newRow("i16") << int(ZuWire::I16);
        QTest::newRow("u8") << int(ZuWire::U8);
        QTest::newRow("u16") << int(ZuWire::U16);
        QTest::newRow("i32") << int(ZuWire::I32);
    }
    void sentinelInFieldWidth()
    {
        QFETCH(int, wire);
        ZuParaField f = ZuParaField(0, ZuWire(wire)).shown("spinBox_Value", "label_Value").intRange(100, 0, 1);
        f.openClose("combo_ValueOpen", "LabOpen", "LabClose");
        auto h = descHarness(descWith({ { "SentinelPara", 302, 4, "MsgSentinel", 0, { f }, {}, {} } }, ownCopies()));
        const int width = zuwire::size(ZuWire(wire));
        const QByteArray closed = QByteArray(width, '\xFF') + QByteArray(4 - width, '\0');
        h->download(0, { closed });
        auto* selector = descPage(*h)->find<QComboBox>("combo_ValueOpen");
        QCOMPARE(selector->currentIndex(), 1);
        QCOMPARE(ZuKeldroInstance::instance()->getOverRangedParaInfo()->size(), 0);
        selector->setCurrentIndex(0);
        QCOMPARE(h->kit->pageCopy(0), QByteArray(4, '\0'));
        selector->setCurrentIndex(1);
        QCOMPARE(h->upload(0).value(0), closed);
    }

    // The checking pass of an import changes no widget of any kind.
    void checkingPassChangesNoKind()
    {
        auto h = descHarness(kindsDesc());
        const QByteArray shownBytes = kindsBytes({ 20, 1, 1, 2, 0x04, 42, 0, 30, 5 });
        h->download(0, { shownBytes });
        QList<int> before;
        for (int f = Combo; f <= Cell; ++f)
            before << shownState(*descPage(*h), f);
        QJsonObject file;
        QJsonArray other;
        for (int v : { 30, 0, 0, 4, 0x20, 0xFF, 0xFF, 10, 9 })
            other.append(v);
        file.insert(QStringLiteral("Kinds"), other);
        QVERIFY(h->kit->loadFromJson(file, false));
        for (int f = Combo; f <= Cell; ++f)
            QCOMPARE(shownState(*descPage(*h), f), before[f]);
        QCOMPARE(h->kit->pageCopy(0), shownBytes);
        QVERIFY(h->kit->loadFromJson(file, true));
        QCOMPARE(shownState(*descPage(*h), Combo), 2);
        QCOMPARE(shownState(*descPage(*h), OpenClose), -1);
    }

    // Radio pairs in exclusive button groups, one on a byte value and two on single bits of
    // one byte: a value without a button keeps the checked one and stays in the bytes; a
    // group's hook sees what a download shows; a bit pair changes only its bit.
    void radiosInButtonGroups()
    {
        const ZuParaPageDesc desc
            = descWith({ ZuParaStruct::of("InnerLoopConfig", 0)
                             .title("MsgLoop")
                             .with({
                                 ZuParaField(1, ZuWire::U8).radios({ "radio_Single", "radio_Double" }),
                                 ZuParaField(2, ZuWire::U8).radios({ "radio_POff", "radio_POn" }).bit(0),
                                 ZuParaField(2, ZuWire::U8).radios({ "radio_ROff", "radio_ROn" }).bit(1),
                             }) });
        auto h = descHarness(desc, PROTOCOL_FCS_FW);
        DescPage* page = descPage(*h);
        QList<int> hook;
        for (const auto& pair : { std::make_pair("radio_Single", "radio_Double"),
                 std::make_pair("radio_POff", "radio_POn"), std::make_pair("radio_ROff", "radio_ROn") }) {
            auto* group = new QButtonGroup(page);
            group->addButton(page->find<QRadioButton>(pair.first), 0);
            group->addButton(page->find<QRadioButton>(pair.second), 1);
            page->find<QRadioButton>(pair.first)->setChecked(true);
            if (hook.isEmpty() && QLatin1String(pair.first) == QLatin1String("radio_Single"))
                QObject::connect(group, &QButtonGroup::idToggled, page, [&hook](int id, bool on) {
                    if (on) hook << id;
                });
        }
        QByteArray bytes = QByteArray::fromHex("0301f1000000000000000a");
        // The checks set above are the user's: the reads replace them.
        const BoxCatcher replace(QDialogButtonBox::Yes);
        h->download(0, { bytes });
        QVERIFY(page->find<QRadioButton>("radio_Double")->isChecked());
        QVERIFY(page->find<QRadioButton>("radio_POn")->isChecked());
        QVERIFY(page->find<QRadioButton>("radio_ROff")->isChecked());
        QCOMPARE(hook, QList<int> { 1 });
        bytes[1] = 2;
        h->download(0, { bytes });
        QVERIFY(page->find<QRadioButton>("radio_Double")->isChecked());
        QCOMPARE(h->upload(0).value(0), bytes);
        page->find<QRadioButton>("radio_ROn")->click();
        QVERIFY(page->find<QRadioButton>("radio_POn")->isChecked());
        bytes[2] = char(0xF3);
        QCOMPARE(h->upload(0).value(0), bytes);
    }

    // An own copy without JSON functions of its own goes through its converter table; strict:
    // a member value the table does not take fails the object and nothing is stored.
    void ownCopyThroughConverter_data()
    {
        QTest::addColumn<bool>("strict");
        QTest::addColumn<QString>("acceleration");
        QTest::addColumn<int>("verNo");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QByteArray>("confirmed");
        QTest::addColumn<bool>("uploadable");
        QTest::newRow("strict, number") << true << "30" << 1 << true << QByteArray("\x07\x1E", 2) << true;
        QTest::newRow("strict, not a number") << true << "x7" << 1 << false << QByteArray("\x05\x2A", 2) << true;
        QTest::newRow("strict, outside u8") << true << "300" << 1 << false << QByteArray("\x05\x2A", 2) << true;
        QTest::newRow("lenient, not a number") << false << "x7" << 1 << true << QByteArray("\x07\x2A", 2) << true;
        QTest::newRow("VerNo 0") << true << "30" << 0 << true << QByteArray("\x07\x1E", 2) << false;
    }
    void ownCopyThroughConverter()
    {
        QFETCH(bool, strict);
        QFETCH(QString, acceleration);
        QFETCH(int, verNo);
        QFETCH(bool, read);
        QFETCH(QByteArray, confirmed);
        QFETCH(bool, uploadable);
        ZuParaStruct imu = ZuParaStruct::of("IMUFilterPara", 0).title("MsgIMUFilter").ownCopy();
        imu.with({ ZuParaField::member("IMUAcceleration").shown("spinBox_Acc", "label_Acc").intRange(100, 0, 1) });
        if (strict) imu.strict();
        auto h = descHarness(descWith({ imu }));
        QJsonObject before;
        h->kit->saveToJson(before);
        QCOMPARE(before.value(QStringLiteral("IMUFilter")).toObject().value(QStringLiteral("VerNo")).toInt(), 0);
        h->download(0, { QByteArray("\x05\x2A", 2) });
        QJsonObject out;
        QVERIFY(h->kit->saveToJson(out));
        const QJsonObject written = out.value(QStringLiteral("IMUFilter")).toObject();
        QCOMPARE(written.value(QStringLiteral("VerNo")).toInt(), 1);
        QCOMPARE(written.value(QStringLiteral("IMUAnglarRate")).toString(), QStringLiteral("5"));
        QCOMPARE(written.value(QStringLiteral("IMUAcceleration")).toString(), QStringLiteral("42"));

        QJsonObject obj;
        obj.insert(QStringLiteral("VerNo"), verNo);
        obj.insert(QStringLiteral("IMUAnglarRate"), QStringLiteral("7"));
        obj.insert(QStringLiteral("IMUAcceleration"), acceleration);
        QJsonObject file;
        file.insert(QStringLiteral("IMUFilter"), obj);
        QCOMPARE(h->kit->loadFromJson(file, false), read);
        QCOMPARE(h->kit->confirmed(0), QByteArray("\x05\x2A", 2));
        QCOMPARE(h->kit->loadFromJson(file, true), read);
        QCOMPARE(h->kit->confirmed(0), confirmed);
        QCOMPARE(h->kit->isUploadable(0), uploadable);
        QCOMPARE(h->kit->importMessage().isEmpty(), read);
    }

    // Storage is chosen per structure: the own copy never reaches the registry, the other
    // structure of the page does.
    void storagePerStructure()
    {
        ZuParaPageDesc desc = twoGroupDesc();
        desc.structs[1].ownCopy();
        auto h = descHarness(desc);
        ZuKeldroInstance::instance()->paraManage.resetParas(PROTOCOL_FCS_MR);
        QByteArray attitude(36, '\0');
        putFloat(attitude, 0, 2.5f);
        h->download(0, { attitude, QByteArray() });
        h->download(1, { QByteArray(), QByteArray("\x01\x21", 2) });
        QVERIFY(!h->kit->isOwnCopy(0));
        QVERIFY(h->kit->isOwnCopy(1));
        QCOMPARE(registryBytes(kAttitudeKey, 36), attitude);
        QCOMPARE(registryBytes(QStringLiteral("Taluno.keldro.adjctrl.IMUFilterPara"), 2), QByteArray(2, '\0'));
        QCOMPARE(h->kit->confirmed(1), QByteArray("\x01\x21", 2));
        QVERIFY(h->kit->isUploadable(1));
    }

    // A range record directly under the page element, one or two elements below it, or
    // under another page's element.
    void kvconfigPaths_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("page");
        QTest::newRow("page element") << QString() << QString();
        QTest::newRow("group") << "Yaw" << QString();
        QTest::newRow("group/channel") << "Yaw/Channel2" << QString();
        QTest::newRow("another page") << "Yaw/Channel2"
                                      << "MRAttitudeForm";
    }
    void kvconfigPaths()
    {
        QFETCH(QString, group);
        QFETCH(QString, page);
        QTemporaryDir dir;
        const QString path = writeRangeConfig(dir.path(), page.isEmpty() ? QStringLiteral("DescPage") : page, group,
            QStringLiteral("Value"), QStringLiteral("42"), QStringLiteral("3"), QStringLiteral("1"));
        QVERIFY(!path.isEmpty());
        const QByteArray groupPath = group.toLatin1();
        const QByteArray pageName = page.toLatin1();
        ZuParaField f = ZuParaField(0, ZuWire::U8).shown("spinBox_Value", "label_Value", "label_ValueRange");
        f.config("Value", group.isEmpty() ? nullptr : groupPath.constData()).intRange(100, 0, 1);
        if (!page.isEmpty()) f.configFrom(pageName.constData());
        auto h = descHarness(
            descWith({ { "RangePara", 301, 2, "MsgRange", 0, { f }, {}, {} } }, ownCopies()), PROTOCOL_FCS_MR, path);
        auto* box = qobject_cast<QSpinBox*>(h->kit->fieldBox(0, 0));
        QCOMPARE(box->maximum(), 42);
        QCOMPARE(box->minimum(), 3);
        QCOMPARE(descPage(*h)->find<QLabel>("label_ValueRange")->text(), QStringLiteral("3~42"));
    }

    // A range set at run time governs the box, its label and the check of received values
    // (held to the wire type); restoring brings the configured range back.
    void runTimeRangeWithRestore()
    {
        ZuParaField f = ZuParaField(0, ZuWire::U8).shown("spinBox_Value", "label_Value", "label_ValueRange");
        f.intRange(100, 0, 1);
        auto h = descHarness(descWith({ { "RangePara", 301, 2, "MsgRange", 0, { f }, {}, {} } }, ownCopies()));
        auto* box = qobject_cast<QSpinBox*>(h->kit->fieldBox(0, 0));
        auto* label = descPage(*h)->find<QLabel>("label_ValueRange");
        h->kit->setFieldRange(0, 0, 10, 20);
        QCOMPARE(box->minimum(), 10);
        QCOMPARE(box->maximum(), 20);
        QCOMPARE(label->text(), QStringLiteral("10~20"));
        h->download(0, { QByteArray("\x1E\x00", 2) });
        QCOMPARE(box->value(), 20);
        QCOMPARE(h->kit->confirmed(0), QByteArray("\x1E\x00", 2));
        QCOMPARE(ZuKeldroInstance::instance()->getOverRangedParaInfo()->size(), 1);
        h->kit->setFieldRange(0, 0, 0, 300);
        QCOMPARE(box->maximum(), 255);
        h->kit->restoreFieldRange(0, 0);
        QCOMPARE(box->minimum(), 0);
        QCOMPARE(box->maximum(), 100);
        QCOMPARE(label->text(), QStringLiteral("0~100"));
        // A narrower range clamps what the box shows, not the bytes.
        h->download(0, { QByteArray("\x2A\x00", 2) });
        h->kit->setFieldRange(0, 0, 0, 20);
        QCOMPARE(box->value(), 20);
        QCOMPARE(h->kit->pageCopy(0), QByteArray("\x2A\x00", 2));
        QCOMPARE(h->upload(0).value(0), QByteArray("\x2A\x00", 2));
    }

    // A group without a group box transfers, imports and retranslates like any other.
    void groupWithoutGroupBox()
    {
        ZuParaPageDesc desc = kindsDesc();
        desc.groups.front().box = nullptr;
        desc.groups.front().titleKey = nullptr;
        auto h = descHarness(desc);
        QCOMPARE(h->kit->missingWidgets(), QStringList());
        h->download(0, { kindsBytes({ 20 }) });
        QCOMPARE(shownState(*descPage(*h), Combo), 1);
        QVERIFY(!h->kit->loadFromJson(QJsonObject(), true));
        h->kit->markImportMissing();
        h->kit->retranslateGroups();
        QCOMPARE(h->upload(0).value(0), kindsBytes({ 20 }));
    }

    // A received value without an item shows as one more entry, its number with the
    // translated "unknown" text, that the list does not offer; the bytes stay as they came, a
    // language change keeps it, and a known value or the user's choice takes it away.
    void comboShowsUnknownValue()
    {
        auto h = descHarness(kindsDesc());
        auto* combo = descPage(*h)->find<QComboBox>("combo_Mode");
        h->download(0, { kindsBytes({ 25 }) });
        QCOMPARE(combo->count(), 4);
        QCOMPARE(combo->currentIndex(), 3);
        // The translated text around the number (the key itself without a translator).
        const QString unknown
            = QCoreApplication::translate("ZuParaPageKit", "LitUnknownValue").remove(QLatin1String("%1")).trimmed();
        QVERIFY(!unknown.isEmpty());
        const QString shown = combo->currentText();
        QVERIFY2(shown.contains(QLatin1String("25")) && shown.contains(unknown), qPrintable(shown));
        auto* model = qobject_cast<QStandardItemModel*>(combo->model());
        QVERIFY(model && !(model->item(3)->flags() & Qt::ItemIsEnabled));
        h->kit->retranslateFields();
        QCOMPARE(combo->count(), 4);
        QCOMPARE(combo->currentIndex(), 3);
        QCOMPARE(combo->currentText(), shown);
        QCOMPARE(h->upload(0).value(0), kindsBytes({ 25 }));
        h->download(0, { kindsBytes({ 30 }) });
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->currentIndex(), 2);
        h->download(0, { kindsBytes({ 26 }) });
        QVERIFY(combo->currentText().contains(QLatin1String("26")));
        combo->setCurrentIndex(0);
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(h->upload(0).value(0), kindsBytes({ 10 }));
    }

    // Combo items come from their keys; a language change keeps the selection.
    void comboKeepsIndexAcrossLanguageChange()
    {
        auto h = descHarness(kindsDesc());
        auto* combo = descPage(*h)->find<QComboBox>("combo_Mode");
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->itemText(1), h->kit->text("ItemB"));
        QCOMPARE(combo->currentIndex(), -1);
        h->download(0, { kindsBytes({ 30 }) });
        QCOMPARE(combo->currentIndex(), 2);
        h->kit->retranslateFields();
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->currentIndex(), 2);
        QCOMPARE(descPage(*h)->find<QComboBox>("combo_LimitOpen")->count(), 2);
    }

    // A whole-number box of a scaled, truncating field shows whole units cut toward zero and
    // clamped; the bytes keep what came.
    void truncatedWholeUnits_data()
    {
        QTest::addColumn<qint32>("wire");
        QTest::addColumn<int>("shown");
        QTest::addColumn<qint32>("kept");
        QTest::newRow("in range") << 30500 << 30 << 30500;
        QTest::newRow("negative") << -1500 << -1 << -1500;
        QTest::newRow("over") << 120000 << 100 << 120000;
        QTest::newRow("under") << -250000 << -100 << -250000;
    }
    void truncatedWholeUnits()
    {
        QFETCH(qint32, wire);
        QFETCH(int, shown);
        QFETCH(qint32, kept);
        ZuParaField f = ZuParaField(0, ZuWire::I32).shown("spinBox_Value", "label_Value", "label_ValueRange");
        f.scaled(0.001, true).intRange(100, -100, 1);
        auto h = descHarness(descWith({ { "RangePara", 301, 4, "MsgRange", 0, { f }, {}, {} } }, ownCopies()));
        QByteArray bytes(4, '\0');
        std::memcpy(bytes.data(), &wire, sizeof wire);
        h->download(0, { bytes });
        QCOMPARE(qobject_cast<QSpinBox*>(h->kit->fieldBox(0, 0))->value(), shown);
        QByteArray expected(4, '\0');
        std::memcpy(expected.data(), &kept, sizeof kept);
        QCOMPARE(h->kit->confirmed(0), expected);
        QCOMPARE(h->upload(0).value(0), expected);
    }

    // A structure the page moves but whose file object another page writes is not exported;
    // one the page neither writes nor reads is not named when missing from a file.
    void fileRoles_data()
    {
        QTest::addColumn<bool>("exported");
        QTest::addColumn<bool>("imported");
        QTest::newRow("both") << true << true;
        QTest::newRow("read only") << false << true;
        QTest::newRow("neither") << false << false;
    }
    void fileRoles()
    {
        QFETCH(bool, exported);
        QFETCH(bool, imported);
        ZuParaPageDesc desc = twoGroupDesc();
        if (!exported) desc.structs[1].notExported();
        if (!imported) desc.structs[1].notImported();
        auto h = descHarness(desc);
        ZuKeldroInstance::instance()->paraManage.resetParas(PROTOCOL_FCS_MR);
        h->download(0, { QByteArray(36, '\0'), QByteArray() });
        h->download(1, { QByteArray(), QByteArray("\x01\x21", 2) });
        QJsonObject json;
        QVERIFY(h->kit->saveToJson(json));
        QVERIFY(json.contains(QLatin1String(desc.structs[0].object)));
        QCOMPARE(json.contains(QLatin1String(desc.structs[1].object)), exported);
        QJsonObject partial = json;
        partial.remove(QLatin1String(desc.structs[1].object));
        QCOMPARE(h->kit->loadFromJson(partial, false), !imported);
        QCOMPARE(h->kit->importMessage().contains(h->kit->text("MsgIMUFilter")), imported);
    }

    // Every store is announced (a page showing one widget from two structures follows it); the
    // checking pass of an import stores nothing and announces nothing.
    void storesAnnounced()
    {
        auto h = descHarness(twoGroupDesc());
        QSignalSpy stored(h->kit, &ZuParaPageKit::structureStored);
        h->download(1, { QByteArray(), QByteArray("\x01\x21", 2) });
        QCOMPARE(stored.count(), 1);
        QCOMPARE(stored.takeFirst().at(0).toInt(), 1);
        QJsonObject json;
        h->kit->saveToJson(json);
        h->kit->loadFromJson(json, false);
        QCOMPARE(stored.count(), 0);
        h->kit->loadFromJson(json, true);
        QCOMPARE(stored.count(), 2);
    }

    // A threshold paired with Open and Close radio buttons: a value of -1 or below is closed
    // whatever the box's minimum (neither clamped nor reported, kept as it came), the box is
    // disabled and the Close button selected; an open value outside the range shows clamped and
    // is reported, and keeps its bytes as any other. The range is the label's: with a box minimum
    // of -1 (closed) an open value between -1 and the label's 0 is below it.
    void thresholdRadios_data()
    {
        QTest::addColumn<double>("boxMin");
        QTest::addColumn<float>("applied");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<float>("kept");
        QTest::addColumn<bool>("reported");
        QTest::addColumn<double>("shown"); // the box of an open field
        QTest::newRow("open") << 0.0 << 12.5f << false << 12.5f << false << 12.5;
        QTest::newRow("closed on minimum 0") << 0.0 << -1.0f << true << -1.0f << false << 0.0;
        QTest::newRow("closed on minimum -1") << -1.0 << -1.0f << true << -1.0f << false << 0.0;
        QTest::newRow("below -1 kept") << 0.0 << -3.0f << true << -3.0f << false << 0.0;
        QTest::newRow("open below the minimum") << 0.0 << -0.5f << false << -0.5f << true << 1.0;
        QTest::newRow("open over the maximum") << 0.0 << 250.125f << false << 250.125f << true << 100.0;
        QTest::newRow("open below the label, minimum -1") << -1.0 << -0.12f << false << -0.12f << true << 0.0;
        QTest::newRow("open on the label, minimum -1") << -1.0 << 0.0f << false << 0.0f << false << 0.0;
    }
    void thresholdRadios()
    {
        QFETCH(double, boxMin);
        QFETCH(float, applied);
        QFETCH(bool, closed);
        QFETCH(float, kept);
        QFETCH(bool, reported);
        QFETCH(double, shown);
        auto h = descHarness(thresholdDesc(boxMin));
        QByteArray bytes(24, '\0');
        putFloat(bytes, 0, applied);
        h->download(0, { bytes });
        auto* page = descPage(*h);
        QCOMPARE(page->find<QRadioButton>("radio_Close")->isChecked(), closed);
        QCOMPARE(page->find<QRadioButton>("radio_Open")->isChecked(), !closed);
        QCOMPARE(page->find<QDoubleSpinBox>("spinBox_Threshold")->isEnabled(), !closed);
        QCOMPARE(ZuKeldroInstance::instance()->getOverRangedParaInfo()->size(), reported ? 1 : 0);
        if (!closed) QCOMPARE(page->find<QDoubleSpinBox>("spinBox_Threshold")->value(), shown);
        QByteArray expected = bytes;
        putFloat(expected, 0, kept);
        QCOMPARE(registryBytes(kPowerKey, 24), expected);
        QCOMPARE(h->upload(0).value(0), expected);
    }

    // Close stores -1 and a closed field ignores its box; Open stores the box's value again.
    void thresholdCloseAndOpen()
    {
        auto h = descHarness(thresholdDesc(0));
        QByteArray bytes(24, '\0');
        putFloat(bytes, 0, 12.5f);
        h->download(0, { bytes });
        auto* page = descPage(*h);
        auto* box = page->find<QDoubleSpinBox>("spinBox_Threshold");
        page->find<QRadioButton>("radio_Close")->click();
        QVERIFY(!box->isEnabled());
        QCOMPARE(advFloat(h->kit->pageCopy(0), 0), -1.0f);
        box->setValue(30);
        QCOMPARE(advFloat(h->kit->pageCopy(0), 0), -1.0f);
        QCOMPARE(advFloat(h->upload(0).value(0), 0), -1.0f);
        page->find<QRadioButton>("radio_Open")->click();
        QVERIFY(box->isEnabled());
        QCOMPARE(advFloat(h->kit->pageCopy(0), 0), 30.0f);
    }

    // A threshold that holds no number: Close stores -1, Open puts back the bytes that came, not
    // the value behind the box's text.
    void thresholdNoNumberCloseAndOpen()
    {
        auto h = descHarness(thresholdDesc(0));
        QByteArray bytes(24, '\0');
        std::memset(bytes.data(), 0xFF, 4);
        h->download(0, { bytes });
        auto* page = descPage(*h);
        auto* box = page->find<ZUDboubleSpinBox>("spinBox_Threshold");
        QVERIFY(box->showsNoNumber());
        page->find<QRadioButton>("radio_Close")->click();
        QCOMPARE(advFloat(h->kit->pageCopy(0), 0), -1.0f);
        page->find<QRadioButton>("radio_Open")->click();
        QVERIFY(box->showsNoNumber());
        QCOMPARE(h->kit->pageCopy(0), bytes);
        QCOMPARE(h->upload(0).value(0), bytes);
    }

    // The checking pass of an import leaves the pair alone; the applying pass selects Close.
    void thresholdPairUntouchedByCheckingPass()
    {
        auto h = descHarness(thresholdDesc(0));
        QByteArray bytes(24, '\0');
        putFloat(bytes, 0, 12.5f);
        h->download(0, { bytes });
        QJsonObject json;
        QVERIFY(h->kit->saveToJson(json));
        QJsonObject o = json.value(QStringLiteral("PowerProtection")).toObject();
        QVERIFY(o.contains(QStringLiteral("PowerI")));
        o[QStringLiteral("PowerI")]
            = o.value(QStringLiteral("PowerI")).isString() ? QJsonValue(QStringLiteral("-1")) : QJsonValue(-1);
        json[QStringLiteral("PowerProtection")] = o;
        auto* page = descPage(*h);
        QVERIFY(h->kit->loadFromJson(json, false));
        QVERIFY(page->find<QRadioButton>("radio_Open")->isChecked());
        QCOMPARE(registryBytes(kPowerKey, 24), bytes);
        QVERIFY(h->kit->loadFromJson(json, true));
        QVERIFY(page->find<QRadioButton>("radio_Close")->isChecked());
        QCOMPARE(advFloat(registryBytes(kPowerKey, 24), 0), -1.0f);
    }

    // The range label may show the lower bound raised: a threshold whose minimum -1 stands for
    // closed shows its first open value.
    void rangeLabelRaised()
    {
        auto h = descHarness(thresholdDesc(-1));
        QLabel expected;
        ZUPrivateWidget::setRangeLabel(&expected, 0, 100);
        QCOMPARE(descPage(*h)->find<QLabel>("label_ThresholdRange")->text(), expected.text());
        QCOMPARE(descPage(*h)->find<QDoubleSpinBox>("spinBox_Threshold")->minimum(), -1.0);
    }

    // A row follows its field's gates: the visibility gate shows or hides every widget of the
    // row, the enable gate leaves it shown but disabled and the field inactive (its bytes travel
    // unchanged).
    void rowFollowsGates_data()
    {
        QTest::addColumn<int>("vehicle");
        QTest::addColumn<int>("minor");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("old firmware") << 1 << 11 << false << true;
        QTest::newRow("new firmware") << 1 << 12 << true << true;
        QTest::newRow("new firmware, other vehicle") << 2 << 12 << true << false;
    }
    void rowFollowsGates()
    {
        KV_FETCH_VEHICLE(vehicle);
        QFETCH(int, minor);
        QFETCH(bool, shown);
        QFETCH(bool, enabled);
        ZuParaPageDesc desc = thresholdDesc(0);
        ZuParaField& f = desc.structs[0].fields[0];
        f.rowWith({ "label_ThresholdUnit" }).since(2, 12, 0);
        ZuGate mr;
        mr.vehicles = { PROTOCOL_FCS_MR };
        f.enabledWhen(mr);
        auto h = descHarness(desc, vehicle);
        h->kit->setVersion(tVer { 41, 2, quint8(minor), 0 });
        auto* page = descPage(*h);
        for (const char* name : { "spinBox_Threshold", "radio_Open", "radio_Close", "label_Threshold",
                 "label_ThresholdRange", "label_ThresholdUnit" }) {
            QWidget* w = page->findChild<QWidget*>(QLatin1String(name));
            QVERIFY2(w, name);
            QCOMPARE(!w->isHidden(), shown);
            QCOMPARE(w->isEnabled(), enabled);
        }
        QByteArray stored(24, '\0');
        putFloat(stored, 0, 7.0f);
        h->download(0, { stored });
        const double boxValue = page->find<QDoubleSpinBox>("spinBox_Threshold")->value();
        QCOMPARE(boxValue, shown && enabled ? 7.0 : 0.0);
        QCOMPARE(advFloat(h->upload(0).value(0), 0), 7.0f);
    }
};

KV_TEST(tst_KitFields)
KV_TEST(tst_KindsConformance)
[[maybe_unused]] static const bool kUnboundBoxSuite = qEnvironmentVariableIsSet("KV_UNBOUND_BOX_SUITE")
    && (kvtest::Registrar("tst_UnboundBoxConformance", [] { return new tst_UnboundBoxConformance; }), true);
#include "tst_kitfields.moc"
