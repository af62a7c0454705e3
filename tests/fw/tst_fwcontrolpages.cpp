// The height, location and gimbal-follow pages: their forms, the rules they share (reply checks,
// batch steps, shared structures, chart boxes, help tips, telemetry) in one table, and each
// page's own values (quantised coefficients, the one location field, the height import).
#include "datachartitem.h"
#include "formcontract.h"
#include "fwpages.h"
#include "kvtest.h"
#include "layoutrows.h"
#include "telemetrychartpanel.h"
#include "ui_fwheightform.h"
#include "ui_fwlocationform.h"
#include "ui_zufwgimbalfollowform.h"
#include "zucontrols.h"
#include "zulabels.h"
#include "zuspinbox.h"

#include <QCheckBox>
#include <QFile>
#include <QJsonArray>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

using namespace paratest;

namespace {

// The values index kInfo, the factory array in harness() and the row names in addPageColumns(), so
// a new page or a new order has to be made in all of them together.
enum Which { Height, Location, Gimbal };

// Copies n raw bytes in the host's memory order, so the samples have the wire's layout on a
// little-endian host. The QByteArray owns its copy, which is why callers may pass the address of a
// local.
QByteArray le(const void* v, int n)
{
    return QByteArray(reinterpret_cast<const char*>(v), n);
}

// Replaces four bytes by four, so the length stays the same and the fields after the offset do not
// move.
void putFloat(QByteArray& b, int offset, float f)
{
    b.replace(offset, 4, le(&f, 4));
}

// KP, KD, KI, MaxLimit, MinLimit, IsOpenIntegration.
QByteArray heightBytes(float kp, float ki = 0.5f)
{
    // The floats lie at bytes 0, 4, 8, 12 and 16 and the switch byte at 20, which makes 21 bytes
    // as in kInfo. KI is the third float, so tests read it at offset 8. The fixed values have
    // exact float representations and differ from one another, so a swapped field shows up in a
    // byte comparison.
    const float v[5] = { kp, 0.75f, ki, 12.5f, -7.25f };
    return le(v, 20) + QByteArray(1, char(1));
}

// Twelve floats 1.5, 2.5, ... with LineKP2 at byte 20.
QByteArray guidanceBytes(float lineKp2)
{
    // Each float has its own value, so a field read or written at the wrong place changes the
    // comparison. Twelve floats make 48 bytes.
    QByteArray b;
    for (int i = 0; i < 12; ++i) {
        const float f = 1.5f + float(i);
        b += le(&f, 4);
    }
    // Byte 20 is the sixth float, which the loop had set to 6.5; the caller's value takes its
    // place.
    putFloat(b, 20, lineKp2);
    return b;
}

// KP, KPn, a float, four u16, three u8 and the float at the odd offset 23.
QByteArray trackBytes(float kp, float kpn = 0.4f)
{
    // The block is built by appending, so it has no padding: 12 bytes of floats, 8 of u16 and 3 of
    // u8 put the last float at 23 and the end at 27. An ordinary struct would align that float to
    // 24, so this sample also tests that the page handles the packed layout.
    QByteArray b;
    const float f[3] = { kp, kpn, 33.25f };
    b += le(f, 12);
    const quint16 w[4] = { 1000, 2000, 3000, 4000 };
    b += le(w, 8);
    b += QByteArray::fromHex("0a0b0c");
    const float odd = -4.5f;
    b += le(&odd, 4);
    return b;
}

// What the table-driven tests need to know about a page: its message id, payload size, widget
// names, batch step counts and a sample payload. The tests look widgets up by these names, so they
// must match the object names in the forms.
struct PageInfo {
    int id;
    int size;
    const char* object; // parameter-file object
    const char* download;
    const char* upload;
    const char* dot;
    const char* group;
    int downSteps, upSteps;
    // A plain function pointer takes no arguments and ignores defaults, so the samples with
    // parameters are reached through the small wrappers below.
    QByteArray (*bytes)();
};

QByteArray heightSample()
{
    return heightBytes(1.25f);
}
QByteArray guidanceSample()
{
    return guidanceBytes(2.5f);
}
QByteArray trackSample()
{
    return trackBytes(0.35f);
}

// In the order of Which, as the tests index it with the row's page number. The two step counts are
// for download-all and upload-all; a 0 in the second says that the page takes no part in
// upload-all.
const PageInfo kInfo[] = {
    { 51, 21, "FWHeight", "btn_FWHeightParaDownload", "btn_FWHeightParaUpload", "label_FWHeightRxDataIcon",
        "groupBox_FWHeightPara", 1, 1, heightSample },
    { 52, 48, "FWGuiCtrl", "btn_FWGuiCtrlDownload", "btn_FWGuiCtrlUpload", "label_FWGuiCtrlParaRxDataIcon",
        "groupBox_FWGuiCtrlPara", 1, 0, guidanceSample },
    { 170, 27, "FwTrackCtrlPara", "btn_FollowMeParaDownload", "btn_FollowMeParaUpload", "label_FollowMeParaRxDataIcon",
        "groupBox_FollowMePara", 1, 0, trackSample },
};

// Builds the chosen page with its kit for one vehicle type and returns the harness that owns them.
// The registry belongs to the shared instance and outlives the page, so it is reset here for the
// given type and a test does not start from the values of the one before.
std::unique_ptr<Harness> harness(Which w, PROTOCOL_TYPE type, const QString& kvconfig = QString())
{
    PageFactory make[] = { pageFactory<FWHeightForm>, pageFactory<FWLocationForm>, pageFactory<ZuFWGimbalFollowForm> };
    auto h = makeHarness(make[w], kitOf<ZuParaPage>, type, kvconfig);
    ZuKeldroInstance::instance()->paraManage.resetParas(type);
    return h;
}

// A page without a harness, for tests that look at the form alone. The caller owns the result, as
// it has no parent. The configuration name is meant to match no file, so that a range file in the
// working directory has no say in the layout.
QWidget* bare(Which w)
{
    const QString none = QStringLiteral("no-such-kvconfig.xml");
    if (w == Height) return new FWHeightForm(nullptr, nullptr, none);
    if (w == Location) return new FWLocationForm(nullptr, nullptr, none);
    return new ZuFWGimbalFollowForm(nullptr, nullptr, none);
}

// Takes a copy of the page's registry entry, so a value kept as "before" does not follow later
// writes. With no data the result is empty, and a comparison with a sample then fails instead of
// reading through a null pointer.
QByteArray registry(const Harness& h)
{
    int size = 0;
    const uchar* data = ZuKeldroInstance::instance()->paraManage.getParaData(h.kit->registryKey(0), size);
    return data ? le(data, size) : QByteArray();
}

ZuTwinkleLabel* dotOf(const Harness& h, Which w)
{
    return h.page->findChild<ZuTwinkleLabel*>(QLatin1String(kInfo[w].dot));
}

// Adds the six rows, three pages by two vehicle types, used by the tests whose rule holds for all
// the pages. The type goes in as an integer code and the test turns it back with KV_FETCH_VEHICLE.
void addPageColumns()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("type");
    const char* names[] = { "height", "location", "gimbal" };
    for (int w = Height; w <= Gimbal; ++w)
        for (PROTOCOL_TYPE type : { PROTOCOL_FCS_FW, PROTOCOL_FCS_QP })
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(names[w], type == PROTOCOL_FCS_FW ? "fw" : "qp")))
                << w << protocolTypeCode(type);
}

// The casts are unchecked, so w must be the page's real kind. Location and gimbal share the base
// with the two guidance charts. Callers rely on the order, lateral first and turn second, when
// they compare spans and readouts by index.
QList<TelemetryChartPanel*> panelsOf(QWidget* page, Which w)
{
    if (w == Height) return { static_cast<FWHeightForm*>(page)->chartPanel() };
    auto* g = static_cast<FWGuidanceChartsPage*>(page);
    return { g->lateralPanel(), g->turnPanel() };
}

} // namespace

// Qt Test calls the private slots in the order of declaration and pairs a test with the slot of
// the same name ending in _data. Most tests build a new page through harness(), so what they share
// is the application instance: its registry, its language and its list of values out of range.
class tst_FWControlPages : public QObject {
    Q_OBJECT

private slots:
    // Message boxes get their Ok pressed for them; a modal box would otherwise wait for a user and
    // stop the run.
    void initTestCase() { ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)); }
    // Runs before each test function and each data row. The list of values out of range lives in
    // the shared instance, and several tests compare it as a whole, so entries left by an earlier
    // row would make them fail.
    void init() { ZuKeldroInstance::instance()->clearOverRangedParaInfo(); }

    // Object name, class, size limits and initial text of the forms' widgets.
    void layout_data()
    {
        QTest::addColumn<int>("which");
        layouttest::addLayoutColumns();
        // QWIDGETSIZE_MAX is Qt's value for a widget without an upper size limit.
        const int open = QWIDGETSIZE_MAX;
        const QString vector = QStringLiteral("[0, 0, 0]");
        // Starts a row with the page number; the values streamed after it fill the layout columns
        // in the order name, class, minimum size, maximum size, text. Texts such as "LabSSError"
        // are translation keys, which is what the forms show when no translation is loaded.
        auto row = [](const char* tag, int w) -> QTestData& { return QTest::newRow(tag) << w; };
        row("height group", Height) << "groupBox_FWHeightPara"
                                    << "ZuGroupBox" << QSize(0, 0) << QSize(open, open) << "GpbHeightPitchPara";
        row("height kp caption", Height) << "label_KpFWHeight"
                                         << "QLabel" << QSize(0, 25) << QSize(open, 25) << "LabHgtResCoeff";
        row("height kp unit", Height) << "label_KpFWHeightUnit"
                                      << "QLabel" << QSize(11, 25) << QSize(11, 25) << "LabDegPerMeter";
        row("height kp box", Height) << "spinBox_KpFWHeightValue"
                                     << "ZUDboubleSpinBox" << QSize(80, 25) << QSize(80, 25) << "";
        row("height ki caption", Height) << "label_KIFWHeight"
                                         << "QLabel" << QSize(0, 25) << QSize(open, 25) << "LabSSError";
        row("height ki box", Height) << "spinBox_KIFWHeightValue"
                                     << "ZUDboubleSpinBox" << QSize(80, 25) << QSize(80, 25) << "";
        row("height set", Height) << "btnHeightAngleSet"
                                  << "ZuNormalButton" << QSize(45, 25) << QSize(50, 30) << "BtnSet";
        row("height max edit", Height) << "lineEdit_HeightAngleMaxSet"
                                       << "QLineEdit" << QSize(40, 25) << QSize(60, 30) << "25";
        row("height min edit", Height) << "lineEdit_HeightAngleMinSet"
                                       << "QLineEdit" << QSize(40, 25) << QSize(60, 30) << "-25";
        row("height legend", Height) << "label_DiffHeight"
                                     << "QLabel" << QSize(90, 25) << QSize(open, 25) << "LabDifferenceHeight";
        row("height speed", Height) << "label_VerticalSpeed"
                                    << "QLabel" << QSize(90, 25) << QSize(open, 25) << "LabVerticalSpeed";
        row("height pitch", Height) << "label_TargetPitch"
                                    << "QLabel" << QSize(90, 25) << QSize(open, 25) << "LabTargetPitch";
        row("height dot", Height) << "label_FWHeightRxDataIcon"
                                  << "ZuTwinkleLabel" << QSize(30, 30) << QSize(30, 30) << "";
        row("height download", Height) << "btn_FWHeightParaDownload"
                                       << "ZuIconButton" << QSize(60, 30) << QSize(60, 30) << "";
        row("location group", Location) << "groupBox_FWGuiCtrlPara"
                                        << "ZuGroupBox" << QSize(0, 0) << QSize(open, open) << "GpbLateralOffsetPara";
        row("location caption", Location) << "label_LKP2FWGuiCtrl"
                                          << "QLabel" << QSize(0, 25) << QSize(open, 25) << "LabFollowRtSmooth";
        row("location box", Location) << "spinBox_LKP2FWGuiCtrlValue"
                                      << "ZUDboubleSpinBox" << QSize(80, 25) << QSize(80, 25) << "";
        row("location upload", Location) << "btn_FWGuiCtrlUpload"
                                         << "ZuIconButton" << QSize(60, 30) << QSize(60, 30) << "";
        row("gimbal group", Gimbal) << "groupBox_FollowMePara"
                                    << "ZuGroupBox" << QSize(0, 0) << QSize(open, open) << "GpbFollowMePara";
        row("gimbal kp caption", Gimbal) << "label_FWGTCKP"
                                         << "QLabel" << QSize(0, 25) << QSize(open, 25) << "LabEmgRespCoeff";
        row("gimbal kp box", Gimbal) << "spinBox_FWGTCKPValue"
                                     << "ZUSpinBox" << QSize(80, 25) << QSize(80, 25) << "";
        row("gimbal kpn caption", Gimbal) << "label_FWGTCKPN"
                                          << "QLabel" << QSize(0, 25) << QSize(open, 25) << "LabHighSpeedRespCoeff";
        row("gimbal kpn box", Gimbal) << "spinBox_FWGTCKPNValue"
                                      << "ZUSpinBox" << QSize(80, 25) << QSize(80, 25) << "";
        row("gimbal help", Gimbal) << "btnDescMsgTip"
                                   << "ZuIconButton" << QSize(25, 25) << QSize(25, 25) << "";
        // The two guidance charts, alike on both pages.
        for (int w : { int(Location), int(Gimbal) }) {
            // The prefix keeps the row tags apart, since both pages use the same object names for
            // these widgets.
            const QByteArray p = w == Location ? "location " : "gimbal ";
            row(p + "line auto", w) << "cbxLineAngle"
                                    << "QCheckBox" << QSize(0, 25) << QSize(open, 30) << "CbxAuto";
            row(p + "line max", w) << "lineEdit_LineAngleMaxSet"
                                   << "QLineEdit" << QSize(40, 25) << QSize(60, 30) << "30";
            row(p + "line min", w) << "lineEdit_LineAngleMinSet"
                                   << "QLineEdit" << QSize(40, 25) << QSize(60, 30) << "-30";
            row(p + "line set", w) << "btnLineAngleSet"
                                   << "ZuPushbutton" << QSize(45, 25) << QSize(50, 30) << "BtnSet";
            row(p + "roll max", w) << "lineEdit_RollInfoMaxSet"
                                   << "QLineEdit" << QSize(40, 25) << QSize(60, 30) << "50";
            row(p + "roll min", w) << "lineEdit_RollInfoMinSet"
                                   << "QLineEdit" << QSize(40, 25) << QSize(60, 30) << "-50";
            row(p + "distance", w) << "label_LatDeflectionDistance"
                                   << "QLabel" << QSize(90, 25) << QSize(open, 25) << "LabLateralOffsetDistance";
            row(p + "turn rate", w) << "label_TargetTurnAngleVelocity2"
                                    << "QLabel" << QSize(90, 25) << QSize(open, 25) << "LabTargetTurnAngularVelocity";
            row(p + "current", w) << "label_CurrentTurnAngleVelocity"
                                  << "QLabel" << QSize(90, 25) << QSize(open, 25) << "LabCurrentTurnAngularVelocity";
            row(p + "roll", w) << "label_TargetRoll"
                               << "QLabel" << QSize(90, 25) << QSize(open, 25) << "LabTargetRoll";
            row(p + "separator", w) << "line"
                                    << "QFrame" << QSize(0, 2) << QSize(open, 2) << "";
        }
    }
    void layout()
    {
        QFETCH(int, which);
        std::unique_ptr<QWidget> page(bare(Which(which)));
        // Looks up the row's widget in the page and compares it with the columns added by
        // addLayoutColumns(), so the column names there and the values streamed above have to
        // agree.
        KV_CHECK_LAYOUT_ROW(page.get());
    }

    // Window titles, hidden units, tab order and the slots reached by name.
    void formContract_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("tabs");
        QTest::addColumn<QStringList>("slotNames");
        QTest::newRow("height") << int(Height) << "MsgFWHeightForm"
                                << QStringList { "btn_FWHeightParaDownload", "btn_FWHeightParaUpload",
                                       "spinBox_KpFWHeightValue", "spinBox_KIFWHeightValue", "cbxHeightAngle",
                                       "lineEdit_HeightAngleMaxSet", "lineEdit_HeightAngleMinSet", "btnHeightAngleSet" }
                                << QStringList { "on_btn_FWHeightParaDownload_clicked()",
                                       "on_btn_FWHeightParaUpload_clicked()", "on_btnHeightAngleSet_clicked()",
                                       "oncheckBoxHeightAngleClick(int)",
                                       "onDispatchTelemetry(DispatchedTelemetryData&)" };
        // The slots both guidance pages have; each row appends its own two transfer slots. The +
        // binds tighter than <<, so the joined list goes in as a single column value.
        const QStringList chartSlots { "on_btnLineAngleSet_clicked()", "on_btnRollInfoSet_clicked()",
            "oncheckBoxLineAngleClick(int)", "oncheckBoxRollInfoClick(int)",
            "onDispatchTelemetry(DispatchedTelemetryData&)" };
        QTest::newRow("location") << int(Location) << "MsgFWLocationForm"
                                  << QStringList { "btn_FWGuiCtrlDownload", "btn_FWGuiCtrlUpload", "cbxLineAngle",
                                         "lineEdit_LineAngleMaxSet", "lineEdit_LineAngleMinSet", "btnLineAngleSet",
                                         "cbxRollInfo", "lineEdit_RollInfoMaxSet", "lineEdit_RollInfoMinSet" }
                                  << chartSlots
                + QStringList { "on_btn_FWGuiCtrlDownload_clicked()", "on_btn_FWGuiCtrlUpload_clicked()" };
        // The gimbal page has a tab order of its own: both Set buttons come before the spin boxes,
        // and the two maximum edits come before the two minimum edits. Here the lists are compared
        // in order, so moving a tab stop in the form needs the same move here.
        QTest::newRow("gimbal") << int(Gimbal) << "WndFWGimbalFollowForm"
                                << QStringList { "btn_FollowMeParaDownload", "btn_FollowMeParaUpload",
                                       "btnLineAngleSet", "btnRollInfoSet", "spinBox_FWGTCKPValue",
                                       "spinBox_FWGTCKPNValue", "btnDescMsgTip", "cbxLineAngle", "cbxRollInfo",
                                       "lineEdit_LineAngleMaxSet", "lineEdit_RollInfoMaxSet",
                                       "lineEdit_LineAngleMinSet", "lineEdit_RollInfoMinSet" }
                                << chartSlots
                + QStringList { "on_btn_FollowMeParaDownload_clicked()", "on_btn_FollowMeParaUpload_clicked()" };
    }
    void formContract()
    {
        QFETCH(int, which);
        QFETCH(QString, title);
        QFETCH(QStringList, tabs);
        QFETCH(QStringList, slotNames);
        std::unique_ptr<QWidget> page(bare(Which(which)));
        QCOMPARE(page->windowTitle(), title);
        if (which == Height) {
            // isHidden() is true for a widget hidden explicitly, while isVisible() would be false
            // for all children here because the page itself is not shown. That makes this check
            // meaningful without showing the page.
            QVERIFY(page->findChild<QLabel*>(QStringLiteral("label_KpFWHeightUnit"))->isHidden());
            QVERIFY(page->findChild<QLabel*>(QStringLiteral("label_KIFWHeightUnit"))->isHidden());
        }
        // The list of expected names is also passed in to say which widgets count, and the result
        // must give them back in the same sequence.
        QCOMPARE(formtest::focusOrder(page.get(), tabs, 300), tabs);
        // The slots are checked by signature because they are reached by name at run time: a
        // renamed slot would still compile and would simply stop being called.
        KV_VERIFY_SLOTS(page.get(), slotNames);
    }

    // The help tips: a page per language, placed from the help button; a retranslation hides it.
    void helpTip_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<int>("height");
        // The %1 in the pattern is filled with the row's language in the test. dx and dy are the
        // offsets of the tip from the help button, and a height of -1 means that the row does not
        // check the height.
        for (const char* lang : { "zh_CN", "en_US" }) {
            QTest::addRow("height %s", lang)
                << int(Height) << lang << ":/resources/fw_height_%1.html" << 520 << 200 << -1;
            QTest::addRow("location %s", lang)
                << int(Location) << lang << ":/resources/fw_location_routetracesmooth_%1.html" << 550 << 150 << -1;
            QTest::addRow("gimbal %s", lang)
                << int(Gimbal) << lang << ":/resources/fw_gimbalfollowme_track_%1.html" << 550 << 150 << 250;
        }
    }
    void helpTip()
    {
        QFETCH(int, which);
        QFETCH(QString, language);
        QFETCH(QString, pattern);
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(int, height);
        // Set before the page is built, so that the page and its tip start out in this language.
        ZuKeldroInstance::instance()->setLanguage(language);
        auto h = harness(Which(which), PROTOCOL_FCS_FW);
        // The tip can count as visible only if the widgets above it are shown, so the page is
        // shown before the click.
        h->page->show();
        // Each page class has its own helpTip(), so the pointer is cast to the class that the
        // row's page number stands for.
        ZuHelpTip& tip = which == Height ? static_cast<FWHeightForm*>(h->page.get())->helpTip()
            : which == Location          ? static_cast<FWLocationForm*>(h->page.get())->helpTip()
                                         : static_cast<ZuFWGimbalFollowForm*>(h->page.get())->helpTip();
        QCOMPARE(tip.resourceName(), pattern.arg(language));
        QVERIFY(QFile::exists(tip.resourceName()));
        auto* button = h->page->findChild<QPushButton*>(QStringLiteral("btnDescMsgTip"));
        button->click();
        QVERIFY(tip.tip() && tip.tip()->isVisible());
        if (height > 0) QCOMPARE(tip.tip()->height(), height);
        // dx places the right edge of the tip, not the left: a tip 300 wide with dx 520 starts 220
        // to the right of the button's x, and a wider tip grows to the left.
        QCOMPARE(tip.tip()->x(), button->x() + dx - tip.tip()->width());
        QCOMPARE(tip.tip()->y(), button->y() + dy);
        // The tip shown so far belongs to the text before the retranslation, so it has to be gone
        // afterwards and not stay open.
        static_cast<ZUPrivateWidget*>(h->page.get())->retranslate();
        QVERIFY(tip.tip()->isHidden());
        // The language is shared by the whole run, so it is put back for the tests that follow.
        ZuKeldroInstance::instance()->setLanguage(QStringLiteral("zh_CN"));
    }

    // Requests carry the page's id with the vehicle's nibble; a wrong size ends red and idle
    // with nothing changed; a reply of another vehicle type (or id) keeps the page waiting.
    void replies_data() { addPageColumns(); }
    void replies()
    {
        QFETCH(int, which);
        KV_FETCH_VEHICLE(type);
        const PageInfo& info = kInfo[which];
        auto h = harness(Which(which), type);
        // A good transfer first, so the registry holds known bytes with which the refused replies
        // below can be compared.
        h->download(0, { info.bytes() });
        QCOMPARE(registry(*h), info.bytes());
        QCOMPARE(h->last().id, info.id);
        // Lets the flash of the good reply run out. Without the wait, the check for a flashing dot
        // further down could be met by this first reply and not by the short one.
        QTest::qWait(2 * ZuTwinkleLabel::kFlashMs);
        // Another vehicle type, then another id: passed over.
        h->kit->startDownload(0);
        QByteArray changed = info.bytes();
        // The last byte differs from the one in each of the three samples, so a reply that was
        // taken by mistake would show in the registry. It is also the byte that the short reply
        // leaves out.
        changed[changed.size() - 1] = char(0x5a);
        h->reply(downloadReply(type == PROTOCOL_FCS_FW ? PROTOCOL_FCS_QP : PROTOCOL_FCS_FW, info.id, changed));
        // The payload has the right size for this page, so the id alone tells the reply apart. For
        // the height page the next id is 52, which is the location page's own.
        h->reply(downloadReply(type, info.id + 1, changed));
        QCOMPARE(h->kit->state(), PARA_TRANS_DOWNLOAD);
        QCOMPARE(registry(*h), info.bytes());
        // One byte short: red, idle, unchanged.
        h->reply(downloadReply(type, info.id, changed.left(info.size - 1)));
        QCOMPARE(h->kit->state(), PARA_TRANS_IDLE);
        // The dot tells the user about the refusal; the state and the registry show that the page
        // is ready again and kept its old values.
        QVERIFY(dotOf(*h, Which(which))->isFlashing());
        QCOMPARE(dotOf(*h, Which(which))->currentColor(), QColor(Qt::red));
        QCOMPARE(registry(*h), info.bytes());
        // The matching reply is still taken by a new request.
        h->download(0, { changed });
        // The whole block is compared, so for the height page the switch byte 0x5a is also kept as
        // received and not turned into 1.
        QCOMPARE(registry(*h), changed);
    }

    // Download-all runs each page once; only the height page is an upload-all step; a step
    // number past the list starts nothing; step 0 started again runs again.
    void batchSteps_data() { addPageColumns(); }
    void batchSteps()
    {
        QFETCH(int, which);
        KV_FETCH_VEHICLE(type);
        const PageInfo& info = kInfo[which];
        auto h = harness(Which(which), type);
        // The task interface is a second base of the page, so a dynamic_cast is needed to get from
        // the widget to it.
        auto* item = dynamic_cast<DownUpTaskItem*>(h->page.get());
        item->setTaskMode(DOWNUP_TASK_DOWNLOAD_ALL);
        QCOMPARE(item->taskStepCount(true), info.downSteps);
        QCOMPARE(item->taskStepCount(false), info.upSteps);
        // While a batch runs, the user must not start a transfer by hand, so the page's own button
        // is disabled.
        QVERIFY(!h->page->findChild<QPushButton*>(QLatin1String(info.download))->isEnabled());
        // The list has one download step, number 0. Step 1 reports false, and the empty list of
        // sent messages shows that no request went out either.
        QVERIFY(!item->startTaskStep(true, 1));
        QVERIFY(h->sent.isEmpty());
        QVERIFY(item->startTaskStep(true, 0));
        h->reply(downloadReply(type, info.id, info.bytes()));
        // The reply above has finished the first run, so the page is idle and takes the same step
        // again. Equal messages show that the second run sends the full request once more.
        QVERIFY(item->startTaskStep(true, 0));
        QCOMPARE(h->sent.size(), 2);
        QCOMPARE(h->sent[0], h->sent[1]);
        item->setTaskMode(DOWNUP_TASK_UPLOAD_ALL);
        // The download above filled the page, so the height page may upload and returns true. The
        // other two have no upload step and return false for step 0.
        QCOMPARE(item->startTaskStep(false, 0), info.upSteps == 1);
        // Leaving the batch mode gives the buttons back to the user.
        item->setTaskMode(DOWNUP_TASK_MANUAL);
        QVERIFY(h->page->findChild<QPushButton*>(QLatin1String(info.upload))->isEnabled());
    }

    // Another page (the basic profile) writes the registry entry directly: the upload stays
    // Forbidden until this page has applied the structure itself; then it sends those bytes.
    void sharedStructureNeedsOwnFill_data() { addPageColumns(); }
    void sharedStructureNeedsOwnFill()
    {
        QFETCH(int, which);
        KV_FETCH_VEHICLE(type);
        const PageInfo& info = kInfo[which];
        auto h = harness(Which(which), type);
        const QByteArray other = info.bytes();
        auto& registryRef = ZuKeldroInstance::instance()->paraManage;
        // Writes the bytes and sets the valid flag as another page would, without going through
        // this page's kit. The entry is then complete and valid, which shows that the valid flag
        // alone does not permit an upload.
        registryRef.setParaData(
            h->kit->registryKey(0), reinterpret_cast<const uchar*>(other.constData()), other.size());
        registryRef.setParaValid(h->kit->registryKey(0), true);
        // Has to exist before the upload starts, as it collects the texts of the boxes shown from
        // then on.
        BoxCatcher boxes;
        h->kit->startUpload(0);
        QVERIFY(h->sent.isEmpty());
        QCOMPARE(boxes.texts, QStringList { QStringLiteral("MsgMustSyncDataFirst") });
        h->download(0, { other });
        // value(0) gives an empty array when nothing was sent, so a refused upload ends as a
        // failed comparison and not as an index out of range.
        QCOMPARE(h->upload(0).value(0), other);
    }

    // Each chart's box disables its two edits and its Set button; clearing it enables them and
    // takes the typed limits with the span of the last Set.
    void chartBoxes_data() { addPageColumns(); }
    void chartBoxes()
    {
        QFETCH(int, which);
        KV_FETCH_VEHICLE(type);
        auto h = harness(Which(which), type);
        for (TelemetryChartPanel* p : panelsOf(h->page.get(), Which(which))) {
            // Kept from before the edits change, to show that clearing the box does not yet use
            // the difference of the new limits.
            const double span = p->span();
            p->checkBox()->setChecked(true);
            QVERIFY(!p->maxEdit()->isEnabled());
            QVERIFY(!p->minEdit()->isEnabled());
            QVERIFY(!p->setButton()->isEnabled());
            // setText() also works on a disabled edit, so the limits can be changed while the box
            // is checked and nothing else reacts to them.
            p->maxEdit()->setText(QStringLiteral("10"));
            p->minEdit()->setText(QStringLiteral("-5"));
            p->checkBox()->setChecked(false);
            QVERIFY(p->maxEdit()->isEnabled() && p->minEdit()->isEnabled() && p->setButton()->isEnabled());
            // The edits now say 10 and -5, yet the span is still the old one, for example 50 on
            // the height page.
            QCOMPARE(p->span(), span);
            // click() does nothing on a disabled button, so this step depends on the box having
            // been cleared. Set then takes the limits from the edits: 10 - (-5) = 15.
            p->setButton()->click();
            QCOMPARE(p->span(), 15.0);
        }
    }

    // The initial chart spans: 50 (height), 60 and 100 (the guidance charts).
    void chartSpans()
    {
        // The spans agree with the limits the forms start with: 25 to -25 gives 50, 30 to -30
        // gives 60 and 50 to -50 gives 100. A change to those initial texts needs a change here
        // and in the layout rows.
        auto height = harness(Height, PROTOCOL_FCS_FW);
        QCOMPARE(panelsOf(height->page.get(), Height).first()->span(), 50.0);
        auto loc = harness(Location, PROTOCOL_FCS_QP);
        QCOMPARE(panelsOf(loc->page.get(), Location)[0]->span(), 60.0);
        QCOMPARE(panelsOf(loc->page.get(), Location)[1]->span(), 100.0);
    }

    // The chart values: FW base records (kind 8) on FW, QP base records (kind 4) on QP; other
    // kinds change nothing.
    void telemetry_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("shown"); // readouts; empty: nothing plotted
        // The guidance readouts set a font size and the height readout does not, hence two
        // templates. The three values are passed to a single arg() call, which fills the places in
        // one go, so a value is never searched for place markers.
        const QString six
            = QStringLiteral("[<FONT size=\"6pt\" COLOR=\"#FF0000\">%1</FONT>, <FONT size=\"6pt\" "
                             "COLOR=\"#00FF00\">%2</FONT>, <FONT size=\"6pt\" COLOR=\"#0055FF\">%3</FONT>]");
        const QString plain = QStringLiteral("[<FONT COLOR=\"#FF0000\">%1</FONT>, <FONT COLOR=\"#00FF00\">%2</FONT>, "
                                             "<FONT COLOR=\"#0055FF\">%3</FONT>]");
        // The records carry scaled integers: 123 is shown as 12.3, -125 as -1.25 and 34 as 3.4.
        // The vertical speed is in hundredths and keeps two decimals; the other two are in tenths.
        const QStringList height { plain.arg("12.3", "-1.25", "3.4") };
        // From 125, -250, 75, -8 and 42 in the records. The target turn rate 75 appears twice, as
        // the last value of the lateral chart and the first of the turn chart.
        const QStringList guidance { six.arg("12.5", "-2.50", "7.5"), six.arg("7.5", "-0.8", "4.2") };
        // The type column holds the protocol code, 2 for FW and 3 for QP. The kind has to fit the
        // type: 8 counts on FW and 4 on QP, and the rows with the other pairing expect nothing to
        // change.
        QTest::newRow("height fw") << int(Height) << 2 << 8 << height;
        QTest::newRow("height qp") << int(Height) << 3 << 4 << height;
        QTest::newRow("height fw, kind 4") << int(Height) << 2 << 4 << QStringList();
        QTest::newRow("height qp, kind 8") << int(Height) << 3 << 8 << QStringList();
        QTest::newRow("location fw") << int(Location) << 2 << 8 << guidance;
        QTest::newRow("location qp") << int(Location) << 3 << 4 << guidance;
        QTest::newRow("location fw, kind 9") << int(Location) << 2 << 9 << QStringList();
        QTest::newRow("gimbal fw") << int(Gimbal) << 2 << 8 << guidance;
        QTest::newRow("gimbal qp") << int(Gimbal) << 3 << 4 << guidance;
        QTest::newRow("gimbal fw, kind 4") << int(Gimbal) << 2 << 4 << QStringList();
        QTest::newRow("gimbal qp, kind 8") << int(Gimbal) << 3 << 8 << QStringList();
    }
    void telemetry()
    {
        QFETCH(int, which);
        KV_FETCH_VEHICLE(type);
        QFETCH(int, kind);
        QFETCH(QStringList, shown);
        auto h = harness(Which(which), type);
        h->page->show(); // the chart keeps as many samples as its width holds
        QVERIFY(QTest::qWaitForWindowExposed(h->page.get()));
        const QList<TelemetryChartPanel*> panels = panelsOf(h->page.get(), Which(which));
        // The texts before the record arrives, for the rows in which nothing may change.
        QStringList before;
        for (TelemetryChartPanel* p : panels)
            before << p->vectorLabel()->text();
        DispatchedTelemetryData d;
        d.updateKind = kind;
        // memcpy because some of the values lie at odd offsets such as 31 and 33, where a write
        // through a qint16 pointer would be misaligned.
        auto put16 = [](quint8* block, int at, qint16 v) { std::memcpy(block + at, &v, 2); };
        // Both records are filled for every row, so a page that goes by the wrong kind finds
        // plausible values and draws them, and the test notices.
        quint8* blocks[] = { d.fw.hfRecord, d.qp.hfRecord };
        for (int i = 0; i < 2; ++i) {
            // In the QP record the position values lie six bytes further on than in the FW record,
            // 60 against 66 for the height difference, while 31, 33, 52 and 54 are the same in
            // both. Offset 66 holds the target turn rate in one and the height difference in the
            // other, so using the wrong layout gives a wrong number.
            const bool qp = i == 1;
            // Height: difference, vertical speed, target pitch.
            put16(blocks[i], qp ? 66 : 60, 123);
            put16(blocks[i], 31, -125);
            put16(blocks[i], 52, 34);
            // Guidance: offset distance and velocity, target and current turn rate, target roll.
            put16(blocks[i], qp ? 68 : 62, 125);
            put16(blocks[i], qp ? 70 : 64, -250);
            put16(blocks[i], qp ? 72 : 66, 75);
            put16(blocks[i], 33, -8);
            put16(blocks[i], 54, 42);
        }
        auto* slotOwner = h->page.get();
        // Calls the slot by name, as the program does, so the argument type must be spelled as in
        // its signature. Caller and page are in the same thread, so the call is direct: the
        // reference stays valid and the labels are up to date when it returns.
        QMetaObject::invokeMethod(slotOwner, "onDispatchTelemetry", Q_ARG(DispatchedTelemetryData&, d));
        for (int i = 0; i < panels.size(); ++i) {
            if (shown.isEmpty()) {
                QCOMPARE(panels[i]->vectorLabel()->text(), before[i]);
                QCOMPARE(panels[i]->chart()->sampleCount(1), 0);
            } else {
                QCOMPARE(panels[i]->vectorLabel()->text(), shown[i]);
                // One record adds one sample to each chart of the page.
                QCOMPARE(panels[i]->chart()->sampleCount(3), 1);
            }
        }
    }

    // Height: KP 150 is shown as 99.99 and named once; it, KD, the limits and the integration
    // switch are stored as received and sent back unchanged with the edited KI.
    void heightClamp()
    {
        auto h = harness(Height, PROTOCOL_FCS_FW);
        auto* page = static_cast<FWHeightForm*>(h->page.get());
        // 150 is above the box's limit of 99.99; the other values of the sample stay as they are.
        h->download(0, { heightBytes(150.f) });
        QCOMPARE(page->form()->spinBox_KpFWHeightValue->value(), 99.99);
        QCOMPARE(*ZuKeldroInstance::instance()->getOverRangedParaInfo(),
            QStringList { QStringLiteral("MsgFWHeightForm \u25B8 GpbHeightPitchPara:LabHgtResCoeff") });
        // Shown clamped, stored as it came.
        const QByteArray stored = registry(*h);
        QCOMPARE(stored, heightBytes(150.f));
        page->form()->spinBox_KIFWHeightValue->setValue(3.5);
        const QByteArray sent = h->upload(0).value(0);
        // KI is at byte 8. 3.5 has an exact float representation, so the comparison needs no
        // tolerance.
        QCOMPARE(floatAt(sent, 8), 3.5f);
        // Bytes 12 to 20 are the two limits and the switch, and bytes 4 to 7 are KD. The form has
        // no boxes for them, so the upload must take them from the stored structure.
        QCOMPARE(sent.mid(12), stored.mid(12));
        QCOMPARE(sent.mid(4, 4), stored.mid(4, 4));
        // The upload also writes the edit to the registry, so other users of the structure see the
        // values that were sent.
        QCOMPARE(registry(*h), sent);
    }

    // A height import missing "IsOpenIntegration" fails for the page, names the structure and the
    // member it lacks and paints its group; the registry, the boxes and the valid flag keep what
    // they held.
    void heightImportMissingMember_data()
    {
        QTest::addColumn<bool>("realLoad");
        QTest::newRow("checking pass") << false;
        QTest::newRow("applying pass") << true;
    }
    void heightImportMissingMember()
    {
        QFETCH(bool, realLoad);
        auto h = harness(Height, PROTOCOL_FCS_FW);
        auto* page = static_cast<FWHeightForm*>(h->page.get());
        // Gives the page its own valid values, so there is something that a failed import could
        // damage: KP 1.5 in the box and an entry that may be uploaded.
        h->download(0, { heightBytes(1.5f) });
        QJsonObject file;
        QVERIFY(page->saveParaToFile(file));
        // toObject() returns a copy, so the changed object has to be put back into the file object
        // below before it has an effect.
        QJsonObject object = file.value(QStringLiteral("FWHeight")).toObject();
        QVERIFY(object.contains(QStringLiteral("IsOpenIntegration")));
        // A changed value next to the missing member: if the import applied members before it had
        // checked them all, the box would show 7.5 and not 1.5.
        object[QStringLiteral("KP")] = QStringLiteral("7.5");
        object.remove(QStringLiteral("IsOpenIntegration"));
        file[QStringLiteral("FWHeight")] = object;
        const QByteArray before = registry(*h);
        // Clears what earlier imports left, so that the message below comes from this load alone.
        page->clearImportState();
        // Both passes refuse the file. The applying pass does not rely on a checking pass having
        // run before it.
        QVERIFY(!page->loadParaFromFile(file, realLoad));
        QCOMPARE(page->importMessage(), QStringLiteral("  MsgFWHeight (IsOpenIntegration: MsgFileRefusalMissing);"));
        QCOMPARE(registry(*h), before);
        QCOMPARE(page->form()->spinBox_KpFWHeightValue->value(), 1.5);
        // The refused import must not take away the right to upload, since the page still holds
        // the values it downloaded.
        QVERIFY(h->kit->isUploadable(0));
        // Painting is a separate step after the load; the load itself records what is missing. The
        // colour is read from the group's palette, so the page does not have to be shown.
        page->markImportMissing();
        const QColor orange(255, 140, 80, 200);
        QWidget* group = page->form()->groupBox_FWHeightPara;
        QCOMPARE(group->palette().color(group->backgroundRole()), orange);
    }

    // Location: LineKP2 150 shows 99.99 (one text) and is stored and sent as it came; an edit to
    // 1.5 changes only bytes 20 to 23 of the upload.
    void locationValue()
    {
        auto h = harness(Location, PROTOCOL_FCS_FW);
        auto* page = static_cast<FWLocationForm*>(h->page.get());
        // The 150 goes to byte 20, the one field of the twelve that the page shows.
        h->download(0, { guidanceBytes(150.f) });
        QCOMPARE(page->form()->spinBox_LKP2FWGuiCtrlValue->value(), 99.99);
        QCOMPARE(*ZuKeldroInstance::instance()->getOverRangedParaInfo(),
            QStringList { QStringLiteral("MsgFWLocationForm \u25B8 GpbLateralOffsetPara:LabFollowRtSmooth") });
        QCOMPARE(registry(*h), guidanceBytes(150.f));
        // Without an edit the upload sends 150 and not the 99.99 in the box: a value that was
        // merely shown clamped must not reach the vehicle as a change.
        QCOMPARE(h->upload(0).value(0), guidanceBytes(150.f));
        page->form()->spinBox_LKP2FWGuiCtrlValue->setValue(1.5);
        // The expected block differs from the received one in LineKP2 alone, so the comparison
        // also covers the eleven floats without a box.
        QCOMPARE(h->upload(0).value(0), guidanceBytes(1.5f));
    }

    // An acknowledgement for id 53 is passed over; the page takes its own when it comes.
    void locationForeignAck()
    {
        auto h = harness(Location, PROTOCOL_FCS_QP);
        // The upload is refused until the page has applied a download of its own, so this comes
        // first.
        h->download(0, { guidanceBytes(2.f) });
        // Connected before the upload starts, so that no end of the transfer is missed.
        QSignalSpy ended(h->kit, &ZuParaPageKit::transferEnded);
        h->kit->startUpload(0);
        h->reply(uploadAck(PROTOCOL_FCS_QP, 53, 0));
        // Still uploading and no end reported: the acknowledgement of another structure must not
        // be taken as a success for this one.
        QCOMPARE(h->kit->state(), PARA_TRANS_UPLOAD);
        QCOMPARE(ended.size(), 0);
        h->reply(uploadAck(PROTOCOL_FCS_QP, 52, 0));
        QCOMPARE(h->kit->state(), PARA_TRANS_IDLE);
        QCOMPARE(ended.size(), 1);
        // The third argument of the signal is true for this transfer, which ended with its own
        // acknowledgement.
        QCOMPARE(ended.first().at(2).toBool(), true);
    }

    // "FollowRouteSmoothCoeff" is read under "Position" only.
    void locationRangeElement_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<double>("maximum");
        QTest::newRow("under Position") << "Position" << 5.0;
        // In these two rows the element exists but at another place, so the maximum stays at the
        // default of 99.99 and the file's 5 has no effect.
        QTest::newRow("directly under the page") << "" << 99.99;
        QTest::newRow("under another group") << "Route" << 99.99;
    }
    void locationRangeElement()
    {
        QFETCH(QString, group);
        QFETCH(double, maximum);
        QTemporaryDir dir;
        // Writes a range file with maximum 5, minimum 0 and step 0.1 into the temporary directory.
        // The directory is declared first and so outlives the page that reads the file.
        const QString kv = writeRangeConfig(dir.path(), QStringLiteral("FWLocationForm"), group,
            QStringLiteral("FollowRouteSmoothCoeff"), QStringLiteral("5"), QStringLiteral("0"), QStringLiteral("0.1"));
        QVERIFY(!kv.isEmpty());
        auto h = harness(Location, PROTOCOL_FCS_FW, kv);
        auto* page = static_cast<FWLocationForm*>(h->page.get());
        QCOMPARE(page->form()->spinBox_LKP2FWGuiCtrlValue->maximum(), maximum);
        // The label must follow the box. arg() formats a double without trailing zeros, so 5.0 is
        // expected as "0~5" and the default as "0~99.99".
        QCOMPARE(page->form()->label_LKP2FWGuiCtrlRange->text(), QStringLiteral("0~%1").arg(maximum));
    }

    // Gimbal follow: the coefficients shown in hundredths, rounded half away from zero; every
    // value keeps its received bytes, one beyond the box shows the limit and is named once.
    void gimbalQuantisation_data()
    {
        QTest::addColumn<float>("wire");
        QTest::addColumn<int>("shown");
        QTest::addColumn<float>("stored");
        QTest::addColumn<QStringList>("texts");
        // 12.3 hundredths is shown as 12. The stored value stays 0.123: writing back 0.12 would
        // change the vehicle's value although the user edited nothing.
        QTest::newRow("0.123 keeps its bytes") << 0.123f << 12 << 0.123f << QStringList();
        // 0.125 is exact in binary, so 12.5 is a true tie and tells the roundings apart: away from
        // zero gives 13, to the nearest even number would give 12.
        QTest::newRow("0.125") << 0.125f << 13 << 0.125f << QStringList();
        // 150 is above the box's 100 and -20 is below its 0, so these two rows show the limit and
        // expect the text. The rows above lose digits in the display but lie within the range, so
        // they expect none.
        QTest::newRow("1.5") << 1.5f << 100 << 1.5f
                             << QStringList { "MsgZuFWGimbalFollowForm \u25B8 GpbFollowMePara:LabEmgRespCoeff" };
        QTest::newRow("-0.2") << -0.2f << 0 << -0.2f
                              << QStringList { "MsgZuFWGimbalFollowForm \u25B8 GpbFollowMePara:LabEmgRespCoeff" };
    }
    void gimbalQuantisation()
    {
        QFETCH(float, wire);
        QFETCH(int, shown);
        QFETCH(float, stored);
        QFETCH(QStringList, texts);
        auto h = harness(Gimbal, PROTOCOL_FCS_FW);
        auto* page = static_cast<ZuFWGimbalFollowForm*>(h->page.get());
        h->download(0, { trackBytes(wire) });
        QCOMPARE(page->form()->spinBox_FWGTCKPValue->value(), shown);
        QCOMPARE(floatAt(registry(*h), 0), stored);
        // Everything after KP must come through untouched, including the float at the odd offset
        // 23.
        QCOMPARE(registry(*h).mid(4), trackBytes(wire).mid(4));
        QCOMPARE(*ZuKeldroInstance::instance()->getOverRangedParaInfo(), texts);
        // An upload right after the download sends what the registry holds.
        QCOMPARE(h->upload(0).value(0), registry(*h));
    }

    // Typing 37 makes KPn 0.37; the upload carries it with the nine carried fields unchanged.
    void gimbalEdit()
    {
        auto h = harness(Gimbal, PROTOCOL_FCS_QP);
        auto* page = static_cast<ZuFWGimbalFollowForm*>(h->page.get());
        h->download(0, { trackBytes(0.35f, 0.4f) });
        // The box holds hundredths, so 37 stands for 0.37 at bytes 4 to 7.
        page->form()->spinBox_FWGTCKPNValue->setValue(37);
        const QByteArray sent = h->upload(0).value(0);
        // A comparison of whole blocks: the edited value must give exactly the float 0.37f, and
        // the unedited KP must stay 0.35f and not be rebuilt from the box.
        QCOMPARE(sent, trackBytes(0.35f, 0.37f));
        QCOMPARE(registry(*h), sent);
    }

    // HighSpeedRespCoeff configured to 300 reaches 300 (coefficient 3.00) and reads 0~300;
    // EmgRespCoeff keeps the default 0~100.
    void gimbalRanges()
    {
        QTemporaryDir dir;
        // An empty group puts the element directly under the page's element, unlike the location
        // page's, which sits in a group.
        const QString kv = writeRangeConfig(dir.path(), QStringLiteral("FWGimbalFollowForm"), QString(),
            QStringLiteral("HighSpeedRespCoeff"), QStringLiteral("300"), QStringLiteral("0"), QStringLiteral("1"));
        QVERIFY(!kv.isEmpty());
        auto h = harness(Gimbal, PROTOCOL_FCS_FW, kv);
        Ui::ZuFWGimbalFollowForm* ui = static_cast<ZuFWGimbalFollowForm*>(h->page.get())->form();
        QCOMPARE(ui->spinBox_FWGTCKPNValue->maximum(), 300);
        QCOMPARE(ui->label_FWGTCKPNRange->text(), QStringLiteral("0~300"));
        QCOMPARE(ui->spinBox_FWGTCKPValue->maximum(), 100);
        QCOMPARE(ui->label_FWGTCKPRange->text(), QStringLiteral("0~100"));
        // 2.75 is 275 hundredths. It fits the configured 300 but not the default 100, so the full
        // value in the box and the empty list show that the check uses the configured range.
        h->download(0, { trackBytes(0.5f, 2.75f) });
        QCOMPARE(ui->spinBox_FWGTCKPNValue->value(), 275);
        QVERIFY(ZuKeldroInstance::instance()->getOverRangedParaInfo()->isEmpty());
    }

    // The checking pass of an import clamps nothing into the registry and changes no widget;
    // the applying pass takes the file's values, clamped.
    void gimbalImportPasses()
    {
        auto h = harness(Gimbal, PROTOCOL_FCS_FW);
        auto* page = static_cast<ZuFWGimbalFollowForm*>(h->page.get());
        h->download(0, { trackBytes(0.25f) });
        QJsonObject file;
        QVERIFY(page->saveParaToFile(file));
        QJsonObject object = file.value(QStringLiteral("FwTrackCtrlPara")).toObject();
        // 1.5 is 150 hundredths, beyond the box's 100, so the two passes can be told apart and the
        // limit is tested too.
        object[QStringLiteral("KP")] = QStringLiteral("1.5");
        file[QStringLiteral("FwTrackCtrlPara")] = object;
        const QByteArray before = registry(*h);
        // The checking pass accepts the file although KP is out of range, and leaves the registry
        // and the box at the downloaded 0.25.
        QVERIFY(page->loadParaFromFile(file, false));
        QCOMPARE(registry(*h), before);
        QCOMPARE(page->form()->spinBox_FWGTCKPValue->value(), 25);
        QVERIFY(page->loadParaFromFile(file, true));
        // The box stops at its limit of 100 while the registry takes the file's 1.5, the same
        // split between shown and stored value as after a download.
        QCOMPARE(page->form()->spinBox_FWGTCKPValue->value(), 100);
        QCOMPARE(floatAt(registry(*h), 0), 1.5f);
        // The other fields were saved from this page and read back, so the trip through the file
        // must return the same bytes.
        QCOMPARE(registry(*h).mid(4), before.mid(4));
        // Without the object: false and named.
        file.remove(QStringLiteral("FwTrackCtrlPara"));
        page->clearImportState();
        QVERIFY(!page->loadParaFromFile(file, true));
        // When the whole structure is missing the message has its name alone; in the height test,
        // where one member is missing, the member follows in brackets.
        QCOMPARE(page->importMessage(), QStringLiteral("  MsgFWGimbalFollowMe;"));
    }
};

// The include after this line brings in the generated meta-object code. It is needed because the
// Q_OBJECT class is declared in a source file and not in a header.
KV_TEST(tst_FWControlPages)
#include "tst_fwcontrolpages.moc"
