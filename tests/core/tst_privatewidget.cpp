// The page base: kvconfig.xml ranges applied to boxes, range checks and clamps, version and
// model tests, group painting, widget helpers and the language slots.
#include "kvtest.h"
#include "zucontrols.h"
#include "zukeldroinstance.h"
#include "zuprivatewidget.h"
#include "zuspinbox.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTranslator>

#include <cmath>
#include <limits>

namespace {

// Each field carries one case: NoStep has no SingleStep, Wide has a Precision above 255 and a MIN
// that is no number, Huge has a MAX beyond int, and the second Velocity must lose to the first.
// The rows of the two read tests depend on these values.
const char kFixture[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<kvconfig>
  <AttMgrForm>
    <DownCrashProtect>
      <Velocity MAX="30" MIN="0.5" Precision="1" SingleStep="0.1"/>
      <DelayTime MAX="300" MIN="-20" SingleStep="5"/>
      <NoStep MAX="10" MIN="1" Precision="2"/>
      <Wide Precision="258" MAX="1e3" MIN="abc"/>
      <Huge MAX="3000000000" MIN="-7" SingleStep="1"/>
      <Velocity MAX="99" MIN="9" Precision="3" SingleStep="3"/>
    </DownCrashProtect>
  </AttMgrForm>
</kvconfig>
)";

// The smallest page that can be created: it supplies retranslate() and records what the language
// slots cause.
class PageFixture : public ZUPrivateWidget {
public:
    PageFixture()
        : ZUPrivateWidget(nullptr, nullptr)
    {
    }
    // The lookup goes through the translators installed in the application. With none that knows
    // the text, translate() returns the source text "LabRoll", so the caption shows which
    // translation was active at the call.
    void retranslate() override
    {
        ++retranslations;
        caption = QCoreApplication::translate("PageFixture", "LabRoll");
    }
    int retranslations = 0;
    QString caption;
};

} // namespace

class TestPrivateWidget : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void readDoubleCfg_data();
    void readDoubleCfg();
    void readIntCfg_data();
    void readIntCfg();
    void missingFileOrPage_data();
    void missingFileOrPage();
    void appliedDoubleBox();
    void scaledBox_data();
    void scaledBox();
    void appliedIntBox();
    void checkRange_data();
    void checkRange();
    void clampToRange_data();
    void clampToRange();
    void versionAndModel_data();
    void versionAndModel();
    void groupState();
    void widgetHelpers();
    void overRangedInfo();
    void languageSlots();

private:
    // Holds the files the tests write and removes them when the test object is destroyed.
    QTemporaryDir m_dir;
    // Set once by initTestCase() and read by the tests that need the good fixture.
    QString m_file;
};

void TestPrivateWidget::initTestCase()
{
    // Runs once before the other tests. The file is flushed and closed when f goes out of scope,
    // so the tests find it complete.
    m_file = m_dir.path() + QStringLiteral("/kvconfig.xml");
    QFile f(m_file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(kFixture);
}

void TestPrivateWidget::readDoubleCfg_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("found");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("min");
    QTest::addColumn<int>("precision");
    QTest::addColumn<double>("step");
    QTest::newRow("first element of the name counts") << "Velocity" << true << 30.0 << 0.5 << 1 << 0.1;
    QTest::newRow("missing step reads 0") << "NoStep" << true << 10.0 << 1.0 << 2 << 0.0;
    // Precision is one byte wide: 258 - 256 = 2. "1e3" is accepted as 1000, while "abc" gives 0
    // without making the read fail.
    QTest::newRow("precision keeps its low byte, text reads 0") << "Wide" << true << 1000.0 << 0.0 << 2 << 0.0;
    // The expected numbers are those the test puts into the record before the read.
    QTest::newRow("missing field keeps the record") << "Nothing" << false << 7.0 << 6.0 << 5 << 4.0;
}

void TestPrivateWidget::readDoubleCfg()
{
    QFETCH(QString, name);
    QFETCH(bool, found);
    QFETCH(double, max);
    QFETCH(double, min);
    QFETCH(int, precision);
    QFETCH(double, step);
    // The chain is page element, then group element; the field is looked up inside the group by
    // the read.
    const QDomElement group
        = ZUPrivateWidget::kvConfigPage(QStringLiteral("AttMgrForm"), m_file).firstChildElement("DownCrashProtect");
    QVERIFY(!group.isNull());
    // Preset to values that differ from what the found rows expect, so a field the read skipped
    // would show.
    DoubleSpinBoxCfg cfg;
    cfg.MAX = 7;
    cfg.MIN = 6;
    cfg.Precision = 5;
    cfg.SingleStep = 4;
    QCOMPARE(ZUPrivateWidget::readDoubleSpinCfg(group, cfg, name), found);
    // The record holds floats. The expected double is narrowed the same way, because 0.1 as a
    // float is not equal to 0.1 as a double.
    QCOMPARE(cfg.MAX, float(max));
    QCOMPARE(cfg.MIN, float(min));
    QCOMPARE(int(cfg.Precision), precision);
    QCOMPARE(cfg.SingleStep, float(step));
}

void TestPrivateWidget::readIntCfg_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("step");
    QTest::newRow("integer field") << "DelayTime" << true << 300 << -20 << 5;
    // The same element the double test reads: "30" is an integer text, but "0.5" and "0.1" are not
    // and become 0. The element still counts as found.
    QTest::newRow("decimal text reads 0") << "Velocity" << true << 30 << 0 << 0;
    // 3000000000 is above 2147483647. It becomes 0 rather than wrapping or stopping at the limit,
    // and the other two attributes are read as usual.
    QTest::newRow("MAX beyond int reads 0") << "Huge" << true << 0 << -7 << 1;
    QTest::newRow("missing field") << "Nothing" << false << 1 << 2 << 3;
}

void TestPrivateWidget::readIntCfg()
{
    QFETCH(QString, name);
    QFETCH(bool, found);
    QFETCH(int, max);
    QFETCH(int, min);
    QFETCH(int, step);
    const QDomElement group
        = ZUPrivateWidget::kvConfigPage(QStringLiteral("AttMgrForm"), m_file).firstChildElement("DownCrashProtect");
    // Preset so that the row with the missing field can show that nothing was written.
    SpinBoxCfg cfg;
    cfg.MAX = 1;
    cfg.MIN = 2;
    cfg.SingleStep = 3;
    QCOMPARE(ZUPrivateWidget::readSpinCfg(group, cfg, name), found);
    QCOMPARE(cfg.MAX, max);
    QCOMPARE(cfg.MIN, min);
    QCOMPARE(cfg.SingleStep, step);
}

void TestPrivateWidget::missingFileOrPage_data()
{
    // An empty name stands for the good fixture and "broken" for a file the test writes itself;
    // other text is used as the path.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("group");
    QTest::newRow("missing file") << "/nonexistent/kvconfig.xml"
                                  << "AttMgrForm"
                                  << "DownCrashProtect";
    QTest::newRow("not XML") << "broken"
                             << "AttMgrForm"
                             << "DownCrashProtect";
    QTest::newRow("missing page") << ""
                                  << "RunLandingForm"
                                  << "DownCrashProtect";
    QTest::newRow("missing group") << ""
                                   << "AttMgrForm"
                                   << "LandingControl";
}

void TestPrivateWidget::missingFileOrPage()
{
    QFETCH(QString, file);
    QFETCH(QString, page);
    QFETCH(QString, group);
    QString path = file.isEmpty() ? m_file : file;
    // The two elements are never closed, so the text is not well-formed XML.
    if (file == QLatin1String("broken")) {
        path = m_dir.path() + QStringLiteral("/broken.xml");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<kvconfig><AttMgrForm>");
    }
    // firstChildElement() on a null element gives another null element, so a missing file or page
    // needs no check here: the failure travels on to the read, which must refuse it.
    const QDomElement g = ZUPrivateWidget::kvConfigPage(page, path).firstChildElement(group);
    DoubleSpinBoxCfg cfg;
    cfg.MAX = 12;
    QVERIFY(!ZUPrivateWidget::readDoubleSpinCfg(g, cfg, QStringLiteral("Velocity")));
    QCOMPARE(cfg.MAX, 12.0f); // the page's defaults stay
}

// 0.5 and 30 are exact as floats and can be compared directly. The step 0.1 is not: widened to
// double it is about 0.1000000015, hence the tolerance.
void TestPrivateWidget::appliedDoubleBox()
{
    DoubleSpinBoxCfg cfg;
    cfg.MAX = 30;
    cfg.MIN = 0.5f;
    cfg.Precision = 1;
    cfg.SingleStep = 0.1f;
    QDoubleSpinBox box;
    ZUPrivateWidget::applyDoubleSpinCfg(&box, cfg);
    QCOMPARE(box.minimum(), 0.5);
    QCOMPARE(box.maximum(), 30.0);
    QCOMPARE(box.decimals(), 1);
    QVERIFY(std::fabs(box.singleStep() - 0.1) < 1e-6);
    QLabel label;
    ZUPrivateWidget::setRangeLabel(&label, cfg.MIN, cfg.MAX);
    // No trailing zeros: 30 is written without the decimal that the box itself would show.
    QCOMPARE(label.text(), QStringLiteral("0.5~30"));
    // The limits of a 32-bit wire field read in full.
    ZUPrivateWidget::setRangeLabel(&label, -2147483648.0, 2147483647.0);
    // Six significant digits, the usual default for number texts, would give -2.14748e+09 here.
    QCOMPARE(label.text(), QStringLiteral("-2147483648~2147483647"));
    // A null box or label has to be skipped; the test only needs these two calls to return.
    ZUPrivateWidget::applyDoubleSpinCfg(nullptr, cfg);
    ZUPrivateWidget::setRangeLabel(nullptr, 0, 1);
}

void TestPrivateWidget::scaledBox_data()
{
    QTest::addColumn<int>("precision");
    QTest::addColumn<int>("scale");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("step");
    // Limits and step are multiplied by the scale, and the decimals drop by one for each factor of
    // ten. For scale 100 and precision 3: 0.5 to 30 becomes 50 to 3000, the step 0.1 becomes 10,
    // and 3 - 2 leaves 1 decimal.
    QTest::newRow("scale 10") << 1 << 10 << 5.0 << 300.0 << 0 << 1.0;
    QTest::newRow("scale 100") << 3 << 100 << 50.0 << 3000.0 << 1 << 10.0;
    QTest::newRow("scale 10000") << 6 << 10000 << 5000.0 << 300000.0 << 2 << 1000.0;
    // Precision 1 less four factors of ten would be -3; the result stops at 0.
    QTest::newRow("never below 0") << 1 << 10000 << 5000.0 << 300000.0 << 0 << 1000.0;
    QTest::newRow("scale 1") << 2 << 1 << 0.5 << 30.0 << 2 << 0.1;
}

void TestPrivateWidget::scaledBox()
{
    QFETCH(int, precision);
    QFETCH(int, scale);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(int, decimals);
    QFETCH(double, step);
    DoubleSpinBoxCfg cfg;
    cfg.MAX = 30;
    cfg.MIN = 0.5f;
    cfg.Precision = quint8(precision);
    cfg.SingleStep = 0.1f;
    QDoubleSpinBox box;
    box.setDecimals(6); // the range is not rounded by an earlier decimals count
    ZUPrivateWidget::applyScaledDoubleSpinCfg(&box, cfg, scale);
    QCOMPARE(box.decimals(), decimals);
    // The tolerances grow with the values because the record holds floats: for a maximum of 300000
    // the limits may be off by 0.3, and a step of 1000 by 0.1.
    QVERIFY(std::fabs(box.minimum() - min) < 1e-6 * max);
    QVERIFY(std::fabs(box.maximum() - max) < 1e-6 * max);
    QVERIFY(std::fabs(box.singleStep() - step) < 1e-4 * step);
}

// A new QSpinBox runs from 0 to 99 in steps of 1, so none of the three expected values can be
// there by default.
void TestPrivateWidget::appliedIntBox()
{
    SpinBoxCfg cfg;
    cfg.MAX = 300;
    cfg.MIN = -20;
    cfg.SingleStep = 5;
    QSpinBox box;
    ZUPrivateWidget::applySpinCfg(&box, cfg);
    QCOMPARE(box.minimum(), -20);
    QCOMPARE(box.maximum(), 300);
    QCOMPARE(box.singleStep(), 5);
}

void TestPrivateWidget::checkRange_data()
{
    QTest::addColumn<bool>("withBox");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("result");
    QTest::addColumn<bool>("over");
    QTest::newRow("above") << true << 250.0 << 100.0 << true;
    QTest::newRow("inside") << true << 50.0 << 50.0 << false;
    QTest::newRow("below") << true << -1.0 << 0.0 << true;
    // The limits belong to the range: a value equal to one is not reported as over.
    QTest::newRow("on the limit") << true << 100.0 << 100.0 << false;
    // Without a box there is no range to check, so the value comes back unchanged and is not
    // reported.
    QTest::newRow("no box") << false << 250.0 << 250.0 << false;
}

void TestPrivateWidget::checkRange()
{
    QFETCH(bool, withBox);
    QFETCH(double, value);
    QFETCH(double, result);
    QFETCH(bool, over);
    QSpinBox intBox;
    intBox.setRange(0, 100);
    QDoubleSpinBox realBox;
    realBox.setRange(0, 100);
    // Starts as the opposite of the expected answer, so checkRange() has to write the flag in both
    // cases and cannot just leave it alone.
    bool overRanged = !over;
    // The type of the pointer picks the int or the double version, also when it is null. The rows
    // use whole numbers, so the cast to int loses nothing.
    QCOMPARE(ZUPrivateWidget::checkRange(withBox ? &intBox : nullptr, int(value), overRanged), int(result));
    QCOMPARE(overRanged, over);
    overRanged = !over;
    QCOMPARE(ZUPrivateWidget::checkRange(withBox ? &realBox : nullptr, value, overRanged), result);
    QCOMPARE(overRanged, over);
}

void TestPrivateWidget::clampToRange_data()
{
    QTest::addColumn<int>("boxMin");
    QTest::addColumn<int>("boxMax");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("u8");
    QTest::addColumn<int>("u16");
    QTest::newRow("inside") << 0 << 100 << 50 << 50 << 50;
    QTest::newRow("above") << 0 << 100 << 200 << 100 << 100;
    QTest::newRow("below") << 10 << 100 << 5 << 10 << 10;
    // A box range wider than the field: the limit is narrowed to the field's type.
    QTest::newRow("u8 value above a box MAX of 50, box wider below") << -100 << 50 << 60 << 50 << 50;
    // The value 100 is below the box minimum of 300. The 16-bit field can hold 300, but the 8-bit
    // one stops at 255; plain truncation would have given 300 - 256 = 44.
    QTest::newRow("box MIN beyond the field") << 300 << 70000 << 100 << 255 << 300;
    // Here neither field can hold the minimum, so both end at their own largest value; truncating
    // 70000 to 16 bits would have given 4464.
    QTest::newRow("u16 box MIN beyond the field") << 70000 << 80000 << 100 << 255 << 65535;
}

void TestPrivateWidget::clampToRange()
{
    QFETCH(int, boxMin);
    QFETCH(int, boxMax);
    QFETCH(int, value);
    QFETCH(int, u8);
    QFETCH(int, u16);
    QSpinBox box;
    box.setRange(boxMin, boxMax);
    // The values in the rows fit in a byte, so this cast does not change them. The clamp then
    // works in place, on the variable itself.
    quint8 narrow = quint8(value);
    ZUPrivateWidget::clampToRange(narrow, &box);
    QCOMPARE(int(narrow), u8);
    quint16 wide = quint16(value);
    ZUPrivateWidget::clampToRange(wide, &box);
    QCOMPARE(int(wide), u16);
}

void TestPrivateWidget::versionAndModel_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("patch");
    QTest::addColumn<bool>("atLeast2_12_0");
    QTest::newRow("2.12.0") << 2 << 12 << 0 << true;
    // The minor number decides before the patch is looked at: 11 is below 12, whatever the 9 says.
    QTest::newRow("2.11.9") << 2 << 11 << 9 << false;
    QTest::newRow("3.0.0") << 3 << 0 << 0 << true;
    QTest::newRow("2.12.255") << 2 << 12 << 255 << true;
    // The major number decides first, so a large minor number cannot make up for it.
    QTest::newRow("1.200.0") << 1 << 200 << 0 << false;
}

void TestPrivateWidget::versionAndModel()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, patch);
    QFETCH(bool, atLeast2_12_0);
    PageFixture page;
    // A page that has not been given a version yet holds this firmware type.
    QCOMPARE(int(page.gncVer().firmwareType), 0xFF);
    QVERIFY(!page.isGNCVerAtLeast(0, 0, 1)); // before the first copy: 0.0.0
    page.setGNCVer(tVer { 41, quint8(major), quint8(minor), quint8(patch) });
    QCOMPARE(page.isGNCVerAtLeast(2, 12, 0), atLeast2_12_0);

    // Model and HIL codes, and the help-name suffix.
    for (int code = 0; code < 256; ++code) {
        // The loop counts in int because a one-byte counter would wrap from 255 to 0 and never
        // end. Going through all 256 codes also covers the edges of each range, such as the gap
        // from 44 to 46 between the two model groups.
        const tdu1 c = tdu1(code);
        QCOMPARE(ZUPrivateWidget::isGNCModel5(c), code >= 41 && code <= 43);
        QCOMPARE(ZUPrivateWidget::isGNCModel4Or5(c), (code >= 41 && code <= 43) || (code >= 47 && code <= 49));
        QCOMPARE(ZUPrivateWidget::isHILGNC(c), code >= 23 && code <= 26);
    }
    QCOMPARE(ZUPrivateWidget::vehicleTypeSuffix(PROTOCOL_FCS_MR), QStringLiteral("mr"));
    QCOMPARE(ZUPrivateWidget::vehicleTypeSuffix(PROTOCOL_FCS_FW), QStringLiteral("fw"));
    QCOMPARE(ZUPrivateWidget::vehicleTypeSuffix(PROTOCOL_FCS_QP), QStringLiteral("qp"));
    // A type without a suffix gives an empty string rather than one of the three names.
    QCOMPARE(ZUPrivateWidget::vehicleTypeSuffix(PROTOCOL_NONE), QString());
}

void TestPrivateWidget::groupState()
{
    QWidget group;
    const QColor orange(255, 140, 80, 200);
    // Starts as ok, so the first call below is a change. updateGroupState() writes the new state
    // back through this variable, and the next call compares against it.
    bool state = true;
    ZUPrivateWidget::updateGroupState(&group, state, false);
    QVERIFY(!state);
    QVERIFY(group.autoFillBackground());
    // The tests read the colour from a different palette group each time, Active, Inactive and
    // Disabled, since the paint must show in whichever one the widget is using.
    QCOMPARE(group.palette().brush(QPalette::Active, group.backgroundRole()).color(), orange);
    // Not ok repaints every time; a repeated ok does nothing.
    group.setPalette(QPalette());
    ZUPrivateWidget::updateGroupState(&group, state, false);
    QCOMPARE(group.palette().brush(QPalette::Inactive, group.backgroundRole()).color(), orange);
    ZUPrivateWidget::updateGroupState(&group, state, true);
    QVERIFY(state);
    // Going from not ok to ok is a change, so the group is painted white once.
    QCOMPARE(group.palette().brush(QPalette::Disabled, group.backgroundRole()).color(), QColor(Qt::white));
    group.setPalette(QPalette());
    // Read after the palette was reset, so an equal colour afterwards shows that the repeated ok
    // did not paint.
    const QColor plain = group.palette().brush(QPalette::Active, group.backgroundRole()).color();
    ZUPrivateWidget::updateGroupState(&group, state, true);
    QCOMPARE(group.palette().brush(QPalette::Active, group.backgroundRole()).color(), plain);
    // A null group must be accepted; there is nothing to check but the return.
    ZUPrivateWidget::paintGroupState(nullptr, false);
}

void TestPrivateWidget::widgetHelpers()
{
    // Parent and owner of the four widgets. It has to be shown, because isVisible() is true only
    // when all parents are visible too.
    QWidget top;
    auto* spin = new ZUSpinBox(&top);
    auto* real = new ZUDboubleSpinBox(&top);
    auto* label = new QLabel(&top);
    auto* combo = new ZuComboBox(&top);
    combo->addItems({ "a", "b", "c" });
    top.show();
    ZUPrivateWidget::hideWidget(spin);
    ZUPrivateWidget::hideWidget(real);
    ZUPrivateWidget::hideWidget(label);
    ZUPrivateWidget::hideWidget(combo);
    // The casts give the list one element type, since the four pointers are of different classes.
    for (QWidget* w : { static_cast<QWidget*>(spin), static_cast<QWidget*>(real), static_cast<QWidget*>(label),
             static_cast<QWidget*>(combo) }) {
        QVERIFY(!w->isEnabled());
        QVERIFY(!w->isVisible());
    }
    ZUPrivateWidget::showWidget(spin);
    ZUPrivateWidget::showWidget(real);
    ZUPrivateWidget::showWidget(label);
    ZUPrivateWidget::showWidget(combo);
    for (QWidget* w : { static_cast<QWidget*>(spin), static_cast<QWidget*>(real), static_cast<QWidget*>(label),
             static_cast<QWidget*>(combo) }) {
        QVERIFY(w->isEnabled());
        QVERIFY(w->isVisible());
    }
    // The index comes first and the combo second; a null combo, as in the next call but one, is
    // ignored.
    ZUPrivateWidget::setComboIndex(2, combo);
    QCOMPARE(combo->currentIndex(), 2);
    ZUPrivateWidget::setComboIndex(1, nullptr);
    // The cast gives the null pointer a type, which the compiler needs to choose the function.
    ZUPrivateWidget::hideWidget(static_cast<QLabel*>(nullptr));
}

void TestPrivateWidget::overRangedInfo()
{
    // The list belongs to the application object and is shared by the whole process, so it is
    // cleared before the test and again at the end.
    ZuKeldroInstance* app = ZuKeldroInstance::instance();
    app->clearOverRangedParaInfo();
    // An entry needs both the flag and a text: the first call lacks the flag, the second the text,
    // and neither may add anything.
    ZUPrivateWidget::addOverRangedParaInfo(false, QStringLiteral("Page-Group:Field"));
    ZUPrivateWidget::addOverRangedParaInfo(true, QString());
    QVERIFY(!app->hasOverRangedParaInfo());
    ZUPrivateWidget::addOverRangedParaInfo(true, QStringLiteral("Page-Group:Field"));
    QCOMPARE(*app->getOverRangedParaInfo(), QStringList { "Page-Group:Field" });
    app->clearOverRangedParaInfo();
}

void TestPrivateWidget::languageSlots()
{
    const QString dir = QStringLiteral(KVCORE_TEST_QM_DIR);
    // Declared before the page, which is given a pointer to it, so the map is destroyed after the
    // page.
    QMap<QString, QString> files;
    files.insert(QStringLiteral("en_US"), dir + QStringLiteral("/kvcore_test_en.qm"));
    // This path is meant to fail to load; the entry is replaced further down.
    files.insert(QStringLiteral("zh_CN"), dir + QStringLiteral("/absent.qm"));
    QVERIFY(QFile::exists(files.value("en_US")));

    PageFixture page;
    // Without a translator nothing happens.
    page.setLanguage(QStringLiteral("en_US"));
    page.onActionChineseTriggered();
    QCOMPARE(page.language(), QStringLiteral("en_US"));
    QCOMPARE(page.retranslations, 0);

    QTranslator translator;
    page.setTranslator(&translator, &files);
    // Emptied so that the en_US seen below can only come from the slot.
    page.setLanguage(QString());
    page.onActionEnglishTriggered();
    QCOMPARE(page.language(), QStringLiteral("en_US"));
    QCOMPARE(page.retranslations, 1);
    QCOMPARE(page.caption, QStringLiteral("Roll"));

    // A language whose file does not load leaves translator and language as they were.
    QTest::ignoreMessage(QtWarningMsg, "Translation for zh_CN not loaded");
    // The warning announced above must appear during this call, otherwise Qt Test fails the run.
    page.onActionChineseTriggered();
    QCOMPARE(page.language(), QStringLiteral("en_US"));
    QCOMPARE(page.retranslations, 1);
    // QTranslator::load() throws away the old contents even when it fails. These two checks show
    // that after the failed switch the translator still holds the English texts.
    QVERIFY(!translator.isEmpty());
    QCOMPARE(translator.translate("PageFixture", "LabRoll"), QStringLiteral("Roll"));

    // With the file present the switch goes through.
    files.insert(QStringLiteral("zh_CN"), dir + QStringLiteral("/kvcore_test_zh.qm"));
    // The page sees the new path without another setTranslator(), because it works on the map
    // itself and not on a copy.
    page.onActionChineseTriggered();
    QCOMPARE(page.language(), QStringLiteral("zh_CN"));
    QCOMPARE(page.caption, QString::fromUtf8("横滚"));
    // The slots installed this local translator in the application; it is taken out before it goes
    // out of scope.
    QCoreApplication::removeTranslator(&translator);
}

KV_TEST(TestPrivateWidget)
#include "tst_privatewidget.moc"
