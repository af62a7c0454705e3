// The attitude page: its values on the wire and in the boxes, its batch step, its charts and
// its layout.
#include "datachartitem.h"
#include "kvtest.h"
#include "mrpages.h"
#include "paraconformancesuite.h"
#include "telemetrychartpanel.h"
#include "ui_mrattitudeform.h"
#include "zucontrols.h"
#include "zulabels.h"
#include "zuresources.h"
#include "zuspinbox.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QStackedWidget>
#include <QtTest>

#include <cstring>

using namespace paratest;
using namespace mrtest;

namespace {

// Pitch, roll, yaw channels of KP, KD, Limit.
const QByteArray kBlock = floats({ 2.5f, 0.11f, 30.f, 1.5f, 0.22f, 31.f, 0.75f, 0.33f, 45.5f });

// Each test builds its own page inside a harness. The harness owns the form, and the raw pointer
// beside it only saves casting at every use, so it must not outlive the harness or be deleted.
struct Page {
    // The type number goes through protocolTypeOf to the harness. The chart rows use 1 for MR and
    // 3 for QP; tests that pass nothing run as 1. Taking value() means a number without a protocol
    // is not expected here.
    explicit Page(int type = 1)
        : h(paratest::pageHarness<MRAttitudeForm>(protocolTypeOf(type).value()))
        , page(qobject_cast<MRAttitudeForm*>(h->page.get()))
    {
    }
    // Looks the spin box up by object name. findChild gives null for an unknown name and the
    // callers dereference the result at once, so renaming a box in the form means renaming it here
    // too.
    QDoubleSpinBox* box(const char* name) const { return page->findChild<QDoubleSpinBox*>(QLatin1String(name)); }
    // The bytes stored for record 0, laid out like kBlock. Tests compare these with the boxes to
    // tell what is kept from what is shown.
    QByteArray registry() const { return stored(*h, 0); }
    // Declared before the page pointer because members initialise in declaration order and the
    // pointer is read out of the harness.
    std::unique_ptr<Harness> h;
    MRAttitudeForm* page;
};

// A dispatched record of the given kind with i16 values at offsets of a block's main record.
DispatchedTelemetryData record(int kind, int blockOffset, std::initializer_list<std::pair<int, qint16>> values)
{
    // Value-initialised, so every field a test does not name reads as zero.
    DispatchedTelemetryData d {};
    d.updateKind = kind;
    // The values are placed by byte offset and not by field. Some offsets are odd (3, 5 and 7 in
    // the chart test), so each one is copied with memcpy instead of being written through a qint16
    // pointer.
    auto* bytes = reinterpret_cast<uchar*>(&d);
    for (const auto& v : values)
        std::memcpy(bytes + blockOffset + v.first, &v.second, 2);
    return d;
}

} // namespace

// Each test starts from a fresh Page. What outlives a page is the list of over-range parameters in
// the ZuKeldroInstance singleton, which init clears.
class tst_MRAttitude : public QObject {
    Q_OBJECT

private slots:
    // Runs once before all the tests. The automatic Ok matters because a message box waiting for a
    // click would stall the run.
    void initTestCase()
    {
        kvInitWidgetResources();
        ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok));
    }
    // Qt Test calls this before each test function and again before each data row, so
    // downloadedValues can compare the whole list without seeing names left by an earlier row.
    void init() { ZuKeldroInstance::instance()->clearOverRangedParaInfo(); }

    // A download shows KP × 10 and the limit unscaled; a KP beyond the box shows clamped, is
    // named once and stored as it came.
    void downloadedValues_data()
    {
        // Byte offset into the block of nine floats: 0 is the pitch KP, and 32 is the ninth float
        // (8 × 4), the yaw limit.
        QTest::addColumn<int>("offset");
        QTest::addColumn<float>("wire");
        QTest::addColumn<QString>("box");
        QTest::addColumn<double>("shown");
        QTest::addColumn<float>("stored");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("pitch KP 2.5") << 0 << 2.5f << "spinBox_PitchContrlValue" << 25.0 << 2.5f << QStringList();
        // 120 × 10 is 1200, above the box maximum of 999.9, so the box stops there while the
        // registry keeps 120.
        QTest::newRow("pitch KP 120") << 0 << 120.f << "spinBox_PitchContrlValue" << 999.9 << 120.f
                                      << QStringList {
                                             "MsgMRAttitudeForm \u25B8 GpbAttitudeSensitivity:LabPitchContrl"
                                         };
        QTest::newRow("yaw limit 45.5") << 32 << 45.5f << "spinBox_YawLimitSpeedValue" << 45.5 << 45.5f
                                        << QStringList();
    }
    void downloadedValues()
    {
        QFETCH(int, offset);
        QFETCH(float, wire);
        QFETCH(QString, box);
        QFETCH(double, shown);
        QFETCH(float, stored);
        QFETCH(QStringList, texts);
        Page p;
        QByteArray bytes = kBlock;
        // Overwrites exactly the four bytes of one float and leaves the block's length and the
        // other eight values alone.
        bytes.replace(offset, 4, reinterpret_cast<const char*>(&wire), 4);
        p.h->download(0, { bytes });
        QCOMPARE(p.box(qPrintable(box))->value(), shown);
        QCOMPARE(floatAt(p.registry(), offset), stored);
        // Compares the whole list, so a parameter named twice fails just as a missing name does.
        // The rows that are in range expect an empty list.
        QCOMPARE(*ZuKeldroInstance::instance()->getOverRangedParaInfo(), texts);
    }

    // The default ranges: KP boxes 0 to 999.9 by 0.1, the limit 0 to 99.99 by 0.01.
    void rangeLabels()
    {
        Page p;
        for (const char* name : { "label_PitchContrlRange", "label_RollContrlRange", "label_YawContrlRange" })
            QCOMPARE(p.page->findChild<QLabel*>(QLatin1String(name))->text(), QStringLiteral("0~999.9"));
        QCOMPARE(
            p.page->findChild<QLabel*>(QStringLiteral("label_YawLimitSpeedRange"))->text(), QStringLiteral("0~99.99"));
        // The label is only text; this checks that the box itself has the same limit and the
        // single decimal.
        QCOMPARE(p.box("spinBox_RollContrlValue")->maximum(), 999.9);
        QCOMPARE(p.box("spinBox_RollContrlValue")->decimals(), 1);
    }

    // Typing 3.0 sends 0.3 as the roll KP with KD and the limits as the registry holds them;
    // an untouched 0.125 goes back as 0.125.
    void uploadSendsEditAndKeepsTheRest()
    {
        Page p;
        QByteArray bytes = kBlock;
        // Times ten this is 1.25, which a box with one decimal cannot hold. If the upload were
        // built from the boxes, the value would come back rounded, so getting 0.125 shows that
        // untouched values come from the registry.
        const float fine = 0.125f;
        // Offset 24 is the seventh float, the yaw KP.
        bytes.replace(24, 4, reinterpret_cast<const char*>(&fine), 4);
        p.h->download(0, { bytes });
        // Edited after the download, because a download fills the boxes and would overwrite the
        // 3.0.
        p.box("spinBox_RollContrlValue")->setValue(3.0);
        const QList<QByteArray> sent = p.h->upload(0);
        QCOMPARE(sent.size(), 1);
        // Offset 12 is the fourth float, the roll KP: 3.0 in the box divided by 10.
        QCOMPARE(floatAt(sent[0], 12), 0.3f);
        QByteArray expected = bytes;
        const float roll = 0.3f;
        expected.replace(12, 4, reinterpret_cast<const char*>(&roll), 4);
        // This is a byte comparison, stricter than the tolerant float check above: the division by
        // ten has to land on exactly the float 0.3f, and no other byte may differ.
        QCOMPARE(sent[0], expected);
        QCOMPARE(floatAt(sent[0], 24), 0.125f);
        // After the upload the registry holds what was sent, the edit included.
        QCOMPARE(p.registry(), expected);
    }

    // One step per direction; a second step in the same batch runs again.
    void batchStepRunsAgain()
    {
        Page p;
        StepCounter counter;
        p.page->setTaskHandler(&counter);
        // The page is put into a batch mode for the run and returned to manual at the end.
        p.page->setTaskMode(DOWNUP_TASK_DOWNLOAD_ALL);
        QCOMPARE(p.page->taskStepCount(true), 1);
        QCOMPARE(p.page->taskStepCount(false), 1);
        // The second pass shows that a finished step leaves nothing behind that would stop
        // startTaskStep from accepting another.
        for (int run = 1; run <= 2; ++run) {
            QVERIFY(p.page->startTaskStep(true, 0));
            // Counts all requests so far, so a step that sent none or two would fail here.
            QCOMPARE(p.h->sent.size(), run);
            // The step completes only through this reply; the handler's success count is checked
            // right after it. The 17 is the same id that formContract expects on a download
            // request.
            p.h->reply(downloadReply(PROTOCOL_FCS_MR, 17, kBlock));
            QCOMPARE(counter.ok, run);
        }
        p.page->setTaskMode(DOWNUP_TASK_MANUAL);
    }

    // Refused upload: red end, the refusal box in manual mode, the registry unchanged.
    void refusedUpload()
    {
        Page p;
        // Gives the registry and the box a known state first: pitch KP 2.5, shown as 25.0.
        p.h->download(0, { kBlock });
        // Records the box texts from here on, so only what the refused upload raises is compared.
        BoxCatcher boxes;
        p.box("spinBox_PitchContrlValue")->setValue(40.0);
        p.page->on_btn_AttitudeSensitivityUpload_clicked();
        // The last argument makes the acknowledgement a refusal.
        p.h->reply(uploadAck(PROTOCOL_FCS_MR, 17, 1));
        QCOMPARE(p.h->kit->state(), PARA_TRANS_IDLE);
        QCOMPARE(boxes.texts, QStringList { "MsgUploadingMRAttitudeParaFailed" });
        QCOMPARE(p.registry(), kBlock);
        // The typed 40.0 is dropped and the box returns to the stored 2.5 × 10.
        QCOMPARE(p.box("spinBox_PitchContrlValue")->value(), 25.0);
    }

    // The charts: which records move them, and the values they read.
    void charts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("block");
        QTest::addColumn<bool>("moves");
        // Byte offsets at which record() places the two blocks. Each row fills the block that goes
        // with its kind, so the rows that must not move still carry real values and are turned
        // away by kind and page type.
        const int mr = 339, qp = 8;
        QTest::newRow("MR kind 0") << 1 << 0 << mr << true;
        QTest::newRow("MR kind 1") << 1 << 1 << mr << false;
        QTest::newRow("MR kind 4") << 1 << 4 << qp << false;
        QTest::newRow("QP kind 4") << 3 << 4 << qp << true;
        QTest::newRow("QP kind 0") << 3 << 0 << mr << false;
    }
    void charts()
    {
        QFETCH(int, type);
        QFETCH(int, kind);
        QFETCH(int, block);
        QFETCH(bool, moves);
        Page p(type);
        p.page->show(); // the chart keeps the samples that fit its width
        // The target and target rate fields lie four bytes further on in the QP block, while the
        // current angles at 5, 3 and 7 stay put.
        const bool qp = type == 3;
        // Roll: target, current, target rate; pitch and yaw likewise.
        DispatchedTelemetryData d = record(kind, block,
            { { qp ? 54 : 50, 125 }, { 5, -30 }, { qp ? 58 : 54, 400 }, { qp ? 52 : 48, 11 }, { 3, 22 },
                { qp ? 60 : 56, 33 }, { qp ? 56 : 52, -44 }, { 7, 55 }, { qp ? 62 : 58, 66 } });
        p.page->onDispatchTelemetry(d);
        // The wire values are tenths: 125, -30 and 400 read as 12.5, -3.0 and 40.0, in the order
        // target, current, target rate, each in its own colour.
        const QString roll = QStringLiteral("[<FONT COLOR=\"#FF0000\">12.5</FONT>, <FONT "
                                            "COLOR=\"#00FF00\">-3.0</FONT>, <FONT COLOR=\"#0055FF\">40.0</FONT>]");
        // Compared with the flag, not just asserted, so the rows that must not move also prove
        // that the label did not take this text.
        QCOMPARE(p.page->rollPanel()->vectorLabel()->text() == roll, moves);
        QCOMPARE(p.page->rollPanel()->chart()->sampleCount(1) > 0, moves);
        if (!moves) return;
        // The angle brackets tie the match to a whole number in the markup; a bare 1.1 would also
        // be found inside 11.1.
        QVERIFY(p.page->pitchPanel()->vectorLabel()->text().contains(QStringLiteral(">1.1<")));
        QVERIFY(p.page->pitchPanel()->vectorLabel()->text().contains(QStringLiteral(">3.3<")));
        QVERIFY(p.page->yawPanel()->vectorLabel()->text().contains(QStringLiteral(">-4.4<")));
        QVERIFY(p.page->yawPanel()->vectorLabel()->text().contains(QStringLiteral(">6.6<")));
        // The largest and smallest of the three roll values, 40.0 and -3.0, printed without the
        // trailing zero.
        QCOMPARE(p.page->rollPanel()->maxValueLabel()->text(), QStringLiteral("40"));
        QCOMPARE(p.page->rollPanel()->minValueLabel()->text(), QStringLiteral("-3"));
    }

    // The range controls: 40/-40 at start, Set takes the typed bounds, the box follows.
    void chartRange()
    {
        Page p;
        TelemetryChartPanel* roll = p.page->rollPanel();
        // The span is maximum minus minimum: 40 - (-40) = 80.
        QCOMPARE(roll->span(), 80.0);
        roll->maxEdit()->setText(QStringLiteral("10"));
        roll->minEdit()->setText(QStringLiteral("-30"));
        QTest::mouseClick(roll->setButton(), Qt::LeftButton);
        // 10 - (-30) = 40. The typed bounds count only once Set is clicked.
        QCOMPARE(roll->span(), 40.0);
        // With the box checked the bounds are no longer the user's to set, so both fields and the
        // button are disabled until it is cleared.
        roll->checkBox()->setChecked(true);
        QVERIFY(!roll->maxEdit()->isEnabled() && !roll->minEdit()->isEnabled() && !roll->setButton()->isEnabled());
        roll->checkBox()->setChecked(false);
        QVERIFY(roll->setButton()->isEnabled());
        // Text that is not a number counts as 0, so the span becomes 10 - 0 = 10.
        roll->minEdit()->setText(QStringLiteral("x"));
        p.page->on_pushButton_AttAngleX_Set_clicked();
        QCOMPARE(roll->span(), 10.0);
    }

    // The layout: object name to class, sizes, initial texts and captions.
    void layout_data()
    {
        // Each row gives object name, class, minimum size, maximum size and text, in that order.
        layouttest::addLayoutColumns();
        QTest::newRow("page") << "MRAttitudeForm"
                              << "MRAttitudeForm" << QSize(0, 0) << QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX) << "";
        QTest::newRow("stack") << "stackedWidget"
                               << "QStackedWidget" << QSize(310, 0) << QSize(310, 16777215) << "";
        QTest::newRow("group") << "group_AttitudeSensitivity"
                               << "ZuGroupBox" << QSize(290, 312) << QSize(16777215, 16777215)
                               << "GpbAttitudeSensitivity";
        QTest::newRow("more") << "btnAttitudeSensitivityMore"
                              << "QPushButton" << QSize(25, 25) << QSize(25, 25) << "";
        QTest::newRow("dot") << "label_AttitudeSensitivityDataIcon"
                             << "ZuTwinkleLabel" << QSize(30, 30) << QSize(30, 30) << "";
        QTest::newRow("download") << "btn_AttitudeSensitivityDownload"
                                  << "ZuIconButton" << QSize(60, 30) << QSize(60, 30) << "";
        QTest::newRow("upload") << "btn_AttitudeSensitivityUpload"
                                << "ZuIconButton" << QSize(60, 30) << QSize(60, 30) << "";
        // The four boxes share one class and one fixed size, and each row is named after its box.
        // The class name has to be written exactly as it is spelt here.
        for (const char* b : { "spinBox_PitchContrlValue", "spinBox_RollContrlValue", "spinBox_YawContrlValue",
                 "spinBox_YawLimitSpeedValue" })
            QTest::newRow(b) << b << "ZUDboubleSpinBox" << QSize(71, 25) << QSize(71, 25) << "";
        QTest::newRow("unit") << "LabYawLimitSpeedUnit"
                              << "QLabel" << QSize(25, 25) << QSize(25, 25) << "LabDegPerSec";
        QTest::newRow("pitch caption") << "LabPitchContrl"
                                       << "QLabel" << QSize(0, 25) << QSize(QWIDGETSIZE_MAX, 25) << "LabPitchContrl";
        QTest::newRow("separator") << "label_3"
                                   << "QLabel" << QSize(0, 2) << QSize(16777215, 2) << "";
        // The three charts have the same controls under different stems, so the rows are
        // generated. The texts 40 and -40 are the start bounds behind the span of 80 in
        // chartRange.
        for (const char* stem : { "AttAngleX", "AttAngleY", "AttAngleZ" }) {
            const QString s = QLatin1String(stem);
            QTest::newRow(qPrintable(s + "/set")) << "pushButton_" + s + "_Set"
                                                  << "ZuNormalButton" << QSize(50, 25) << QSize(50, 25) << "BtnSet";
            QTest::newRow(qPrintable(s + "/max")) << "lineEdit_" + s + "MaxSet"
                                                  << "QLineEdit" << QSize(40, 0) << QSize(16777215, 16777215) << "40";
            QTest::newRow(qPrintable(s + "/min")) << "lineEdit_" + s + "MinSet"
                                                  << "QLineEdit" << QSize(40, 0) << QSize(16777215, 16777215) << "-40";
            QTest::newRow(qPrintable(s + "/auto"))
                << "checkBox_" + s << "QCheckBox" << QSize(0, 0) << QSize(16777215, 16777215) << "CbxAuto";
            QTest::newRow(qPrintable(s + "/maxvalue")) << "label_" + s + "MaxValue"
                                                       << "QLabel" << QSize(0, 0) << QSize(16777215, 16777215) << "0";
        }
        QTest::newRow("pitch chart") << "widget_PitchInfoOscillogram"
                                     << "QWidget" << QSize(0, 110) << QSize(16777215, 150) << "";
        QTest::newRow("roll legend") << "label_TargetRoll"
                                     << "QLabel" << QSize(113, 0) << QSize(110, 16777215) << "LabTargetRoll";
    }
    void layout()
    {
        Page p;
        KV_CHECK_LAYOUT_ROW(p.page);
    }

    // Window title, tab chain, the stack's page and the slots reached by name.
    void formContract()
    {
        Page p;
        QCOMPARE(p.page->windowTitle(), QStringLiteral("MsgMRAttForm"));
        QCOMPARE(p.page->form()->stackedWidget->currentIndex(), 0);
        // Tab order runs through the Y controls, then X, then Z. Each name must be followed by the
        // next one, which is why the expected list is the chain without its first entry.
        const QStringList chain { "checkBox_AttAngleY", "lineEdit_AttAngleYMaxSet", "lineEdit_AttAngleYMinSet",
            "pushButton_AttAngleY_Set", "checkBox_AttAngleX", "lineEdit_AttAngleXMaxSet", "lineEdit_AttAngleXMinSet",
            "pushButton_AttAngleX_Set", "checkBox_AttAngleZ", "lineEdit_AttAngleZMinSet" };
        QCOMPARE(tabSuccessors(p.page, chain), chain.mid(1));
        // By name: the download button sends a request, the help button shows its tip.
        QTest::mouseClick(p.page->form()->btn_AttitudeSensitivityDownload, Qt::LeftButton);
        QCOMPARE(p.h->last().id, 17);
        // The page is shown before the help click because the tip is then required to be visible.
        p.page->show();
        QTest::mouseClick(p.page->form()->btnAttitudeSensitivityMore, Qt::LeftButton);
        QVERIFY(p.page->helpTip().tip() && p.page->helpTip().tip()->isVisible());
        QVERIFY(p.page->helpTip().resourceName().startsWith(QStringLiteral(":/resources/mr_attitude_")));
        // A path starting with a colon is looked up in the compiled-in Qt resources, so this fails
        // when the image is not built into the test.
        QVERIFY(QFile::exists(p.page->helpTip().resourceName()));
        QVERIFY(QFile::exists(QStringLiteral(":/images/utils/msgMore.png")));
        // These slots are reached by their text signature, so renaming one would still compile and
        // simply stop working; this check turns that into a failure.
        KV_VERIFY_SLOTS(p.page,
            { "on_pushButton_AttAngleX_Set_clicked()", "on_pushButton_AttAngleY_Set_clicked()",
                "on_pushButton_AttAngleZ_Set_clicked()", "oncheckBoxAttAngleXClick(int)",
                "oncheckBoxAttAngleYClick(int)", "oncheckBoxAttAngleZClick(int)",
                "on_btn_AttitudeSensitivityUpload_clicked()" });
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the .moc file has to be included after it to
// supply the meta-object code.
KV_TEST(tst_MRAttitude)
#include "tst_mrattitude.moc"
