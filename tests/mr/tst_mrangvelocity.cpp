// The angular-velocity page: the basic chain (16 then 30, timed, resend on refusal), the
// untimed brake group (454), its import, its charts and its layout.
#include "datachartitem.h"
#include "kvtest.h"
#include "mrpages.h"
#include "paraconformancesuite.h"
#include "telemetrychartpanel.h"
#include "ui_mrangvelocityform.h"
#include "zucontrols.h"
#include "zuresources.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include <cstring>

using namespace paratest;
using namespace mrtest;

namespace {

// Twelve floats make the 48 bytes of structure 16, four per axis. The first of each four is the
// response, held as a hundredth of what its box shows: 0.3, 0.4 and 0.5 at bytes 0, 16 and 32
// appear as 30, 40 and 50.
const QByteArray kAngleVel = floats({ 0.3f, 0.01f, 2.f, 0.5f, 0.4f, 0.02f, 3.f, 0.6f, 0.5f, 0.03f, 4.f, 0.7f });
// Nine floats make the 36 bytes of structure 30, three per axis. The damping leads each three and
// is shown times 10000, so 0.0012 appears as 12 and 0.0023 as 23.
const QByteArray kRateEx = floats({ 0.0012f, 10.f, 20.f, 0.0023f, 11.f, 21.f, 0.0034f, 12.f, 22.f });
// Six floats, 24 bytes, for structure 454. The brake response is the third float, at byte 8, and
// is shown times 100.
const QByteArray kGainSch = floats({ 100.f, 200.f, 0.5f, 3.f, 4.f, 2.5f });

// One page in its harness, which records what the page's kit sends and hands it replies made by
// the test. A new one is built in each test and data row, so no transfer state or box value
// carries over.
struct Page {
    explicit Page(int type = 1)
        : h(paratest::pageHarness<MRAngleVelocityForm>(protocolTypeOf(type).value()))
        , page(qobject_cast<MRAngleVelocityForm*>(h->page.get()))
    {
        // The registry belongs to the process-wide instance and outlives the page. Without this
        // reset, structures stored by an earlier test would still count as read, and the upload
        // forbidden in basicUpload would go through.
        ZuKeldroInstance::instance()->paraManage.resetParas(protocolTypeOf(type).value());
    }
    QDoubleSpinBox* box(const char* name) const { return page->findChild<QDoubleSpinBox*>(QLatin1String(name)); }
    QPushButton* button(const char* name) const { return page->findChild<QPushButton*>(QLatin1String(name)); }
    QByteArray registry(int s) const { return stored(*h, s); }
    // Leaves structures 16 and 30 both read, which an upload of the basic group needs. The order
    // of the replies matters: 30 is asked for only after 16 has been taken, and a reply of an id
    // not awaited is ignored.
    void downloadBasic()
    {
        h->kit->startDownload(MRAngleVelocityForm::Basic);
        h->reply(downloadReply(h->vehicleType, 16, kAngleVel));
        h->reply(downloadReply(h->vehicleType, 30, kRateEx));
    }
    // Must stay declared before page: members are initialised in declaration order, and page is
    // taken from the harness, which owns the widget.
    std::unique_ptr<Harness> h;
    MRAngleVelocityForm* page;
};

} // namespace

// Nothing here waits for a real controller or clock. Replies and acknowledgements are handed to
// the harness, and time-outs are direct calls of the kit's onTimeout, so each test fixes the exact
// order of events.
class tst_MRAngleVelocity : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        kvInitWidgetResources();
        // Message boxes are answered with Ok by themselves, so a test that raises one does not
        // wait for a user.
        ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok));
    }
    // Runs before every test function and every data row. The over-range record sits in the shared
    // instance, so it would otherwise pass from one test to the next.
    void init() { ZuKeldroInstance::instance()->clearOverRangedParaInfo(); }

    // A 48-byte reply of 16, then a 36-byte reply of 30: the boxes filled, one green end, the
    // chain timed at 1000 ms.
    void basicChainDownload()
    {
        Page p;
        // The spy has to exist before the transfer starts, as it records only signals emitted
        // after its creation. Argument 0 of the signal is the group and argument 2 tells success.
        QSignalSpy ended(p.h->kit, &ZuParaPageKit::transferEnded);
        p.h->kit->startDownload(MRAngleVelocityForm::Basic);
        QCOMPARE(p.h->timer->lastMs, 1000);
        // A running transfer locks the buttons of both groups, not just those of the group being
        // read.
        QVERIFY(!p.button("btn_BasicSensitivityDownload")->isEnabled());
        QVERIFY(!p.button("btn_BrakeVibrationDownload")->isEnabled());
        p.h->reply(downloadReply(PROTOCOL_FCS_MR, 16, kAngleVel));
        // The first reply must not end the transfer. It only moves the chain on to the request for
        // 30, and the single end comes with the second reply.
        QCOMPARE(ended.size(), 0);
        QCOMPARE(p.h->last().id, 30);
        p.h->reply(downloadReply(PROTOCOL_FCS_MR, 30, kRateEx));
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ended.last().at(2).toBool(), true);
        QCOMPARE(p.box("spinBox_RollRespValue")->value(), 30.0);
        QCOMPARE(p.box("spinBox_PitchRespValue")->value(), 40.0);
        QCOMPARE(p.box("spinBox_YawRespValue")->value(), 50.0);
        QCOMPARE(p.box("spinBox_RollDampValue")->value(), 12.0);
        QCOMPARE(p.box("spinBox_PitchDampValue")->value(), 23.0);
        QVERIFY(p.button("btn_BasicSensitivityUpload")->isEnabled());
    }

    // A 36-byte reply of 30 while 16 is awaited is a failed reply: 16 is asked again.
    void wrongStructureWhileAwaiting16()
    {
        Page p;
        p.h->kit->startDownload(MRAngleVelocityForm::Basic);
        p.h->reply(downloadReply(PROTOCOL_FCS_MR, 30, kRateEx));
        QCOMPARE(p.h->sent.size(), 1); // a reply of another id is not taken
        // The right id this time, but with 36 bytes where 16 has 48. That counts as a failed
        // answer: a second request for 16 goes out and the download stays open, whereas the reply
        // of 30 above caused no resend.
        p.h->reply(downloadReply(PROTOCOL_FCS_MR, 16, kRateEx));
        QCOMPARE(p.h->sent.size(), 2);
        QCOMPARE(p.h->last().id, 16);
        QCOMPARE(p.h->kit->state(), PARA_TRANS_DOWNLOAD);
    }

    // Upload: the edit at byte 32, the rest as the registry holds it; then 30. With only one
    // structure read the upload is forbidden and nothing goes out.
    void basicUpload()
    {
        {
            // Only 16 is answered. The four time-outs then exhaust the request for 30, so the kit
            // is idle with half of the group read. The inner scope ends this page and its box
            // catcher before the second case builds its own.
            Page p;
            p.h->kit->startDownload(MRAngleVelocityForm::Basic);
            p.h->reply(downloadReply(PROTOCOL_FCS_MR, 16, kAngleVel));
            for (int i = 0; i < 4; ++i)
                p.h->kit->onTimeout(MRAngleVelocityForm::Basic);
            QCOMPARE(p.h->kit->state(), PARA_TRANS_IDLE);
            const int before = p.h->sent.size();
            BoxCatcher boxes;
            p.h->kit->startUpload(MRAngleVelocityForm::Basic);
            QCOMPARE(p.h->sent.size(), before);
            QCOMPARE(boxes.texts, QStringList { "MsgMustSyncDataFirst" });
        }
        Page p;
        p.downloadBasic();
        p.box("spinBox_YawRespValue")->setValue(60);
        const QList<QByteArray> sent = p.h->upload(MRAngleVelocityForm::Basic);
        // Three entries are expected: structure 16 with the edit, structure 30 unchanged, and a
        // last one without data.
        QCOMPARE(sent.size(), 3);
        QByteArray expected = kAngleVel;
        const float yaw = 0.6f;
        // Yaw response is the ninth float, so it starts at byte 8 × 4 = 32, and the 60 typed in
        // the box travels as 0.6. Comparing all 48 bytes also proves that the floats without a box
        // of their own are sent back as they were read.
        expected.replace(32, 4, reinterpret_cast<const char*>(&yaw), 4);
        QCOMPARE(sent[0], expected);
        QCOMPARE(sent[1], kRateEx);
        QVERIFY(sent[2].isEmpty());
    }

    // 30 refused four times: red, a batch failure, the registry keeps the downloaded 30.
    // Refused once, then accepted: still red with a batch failure.
    void refusals_data()
    {
        QTest::addColumn<int>("refusals");
        QTest::newRow("four") << 4;
        QTest::newRow("once, then accepted") << 1;
    }
    void refusals()
    {
        QFETCH(int, refusals);
        Page p;
        p.downloadBasic();
        StepCounter counter;
        // The counter takes the step results that the page reports in batch mode, so both it and
        // the mode are set before the step starts.
        p.page->setTaskHandler(&counter);
        p.page->setTaskMode(DOWNUP_TASK_UPLOAD_ALL);
        QSignalSpy ended(p.h->kit, &ZuParaPageKit::transferEnded);
        // An edit that belongs to 30, the structure refused below. It makes the registry check at
        // the end meaningful, because the sent block now differs from the downloaded one.
        p.box("spinBox_RollDampValue")->setValue(40);
        QVERIFY(p.page->startTaskStep(false, 0));
        // The last argument is the controller's result: 0 accepts and 1 refuses. Accepting 16
        // brings the chain to 30.
        p.h->reply(uploadAck(PROTOCOL_FCS_MR, 16, 0));
        // Each round first checks that 30 is the latest record sent, so a refusal must have caused
        // a resend before the next one is given. The fourth refusal ends the transfer.
        for (int i = 0; i < refusals; ++i) {
            QCOMPARE(p.h->last().id, 30);
            p.h->reply(uploadAck(PROTOCOL_FCS_MR, 30, 1));
        }
        if (refusals < 4) p.h->reply(uploadAck(PROTOCOL_FCS_MR, 30, 0));
        QCOMPARE(ended.size(), 1);
        // One refusal is enough to mark the whole transfer as failed. In the second row 30 is
        // accepted on the resend, yet the end still reports false and the step counts as failed,
        // exactly once.
        QCOMPARE(ended.last().at(2).toBool(), false);
        QCOMPARE(counter.failed, 1);
        QCOMPARE(counter.ok, 0);
        if (refusals == 4) QCOMPARE(p.registry(MRAngleVelocityForm::RateEx), kRateEx);
        p.page->setTaskMode(DOWNUP_TASK_MANUAL);
    }

    // An edit between the send and the acknowledgement: the registry at the sent value, the
    // box at the edit.
    void editWhileAcknowledgementTravels()
    {
        Page p;
        p.h->kit->startDownload(MRAngleVelocityForm::Brake);
        p.h->reply(downloadReply(PROTOCOL_FCS_MR, 454, kGainSch));
        p.box("spinBox_BrakeRespValue")->setValue(70);
        p.h->kit->startUpload(MRAngleVelocityForm::Brake);
        p.box("spinBox_BrakeRespValue")->setValue(80);
        p.h->reply(uploadAck(PROTOCOL_FCS_MR, 454, 0));
        // The stored value must be the one the controller acknowledged, 70 / 100 = 0.7 at byte 8.
        // Storing the box's current content instead would put 0.8 in the registry, a value never
        // sent.
        QCOMPARE(floatAt(p.registry(MRAngleVelocityForm::GainSch), 8), 0.7f);
        QCOMPARE(p.box("spinBox_BrakeRespValue")->value(), 80.0);
    }

    // A basic press during an unanswered brake request: the chain runs whole; the brake's late
    // reply is ignored.
    void basicSupersedesBrake()
    {
        Page p;
        p.h->kit->startDownload(MRAngleVelocityForm::Brake);
        // The brake group starts no timer, so its unanswered request would stay open until
        // something replaces it.
        QCOMPARE(p.h->timer->starts, 0);
        QSignalSpy ended(p.h->kit, &ZuParaPageKit::transferEnded);
        p.downloadBasic();
        // The spy was made after the brake request, and it sees only the end of the basic group:
        // the replaced brake transfer reports no end of its own.
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ended.last().at(0).toInt(), int(MRAngleVelocityForm::Basic));
        QCOMPARE(ended.last().at(2).toBool(), true);
        p.h->reply(downloadReply(PROTOCOL_FCS_MR, 454, kGainSch));
        // Had the late reply been taken, its 0.5 would show as 50 here.
        QCOMPARE(p.box("spinBox_BrakeRespValue")->value(), 0.0);
        QCOMPARE(p.h->kit->state(), PARA_TRANS_IDLE);
    }

    // Time-outs: four requests of 16, then idle; buttons enabled in manual mode, disabled in a
    // batch.
    void abandon_data()
    {
        QTest::addColumn<bool>("batch");
        QTest::newRow("manual") << false;
        QTest::newRow("batch") << true;
    }
    void abandon()
    {
        QFETCH(bool, batch);
        Page p;
        StepCounter counter;
        p.page->setTaskHandler(&counter);
        if (batch) {
            p.page->setTaskMode(DOWNUP_TASK_DOWNLOAD_ALL);
            // The batch has a single download step on this page, the basic chain. The brake group
            // is read only by its own button.
            QCOMPARE(p.page->taskStepCount(true), 1);
            p.page->startTaskStep(true, 0);
        } else {
            p.button("btn_BasicSensitivityDownload")->click();
        }
        // The first request plus one resend for each of the first three time-outs makes four. The
        // fourth time-out sends nothing more and gives up.
        for (int i = 0; i < 4; ++i)
            p.h->kit->onTimeout(MRAngleVelocityForm::Basic);
        QCOMPARE(p.h->sent.size(), 4);
        QCOMPARE(p.h->kit->state(), PARA_TRANS_IDLE);
        // After giving up, manual mode frees the buttons so that the user can try again, while a
        // batch keeps them locked because it still controls the page.
        QCOMPARE(p.button("btn_BasicSensitivityDownload")->isEnabled(), !batch);
        QCOMPARE(p.button("btn_BasicSensitivityUpload")->isEnabled(), !batch);
        p.page->setTaskMode(DOWNUP_TASK_MANUAL);
    }

    // The import fails when any structure is missing; the checking pass changes nothing.
    void importNeedsEveryStructure_data()
    {
        QTest::addColumn<QString>("missing");
        QTest::newRow("MRAngleVel") << "MRAngleVel";
        QTest::newRow("MRRateCtrlEx") << "MRRateCtrlEx";
        QTest::newRow("MRRateGainSch") << "MRRateGainSch";
    }
    void importNeedsEveryStructure()
    {
        QFETCH(QString, missing);
        Page p;
        // Both groups are read first so that the saved object holds all three structures. The
        // import below can then fail only for the one key taken out.
        p.downloadBasic();
        p.h->kit->startDownload(MRAngleVelocityForm::Brake);
        p.h->reply(downloadReply(PROTOCOL_FCS_MR, 454, kGainSch));
        QJsonObject json;
        QVERIFY(p.page->saveParaToFile(json));
        QVERIFY(json.contains(missing));
        json.remove(missing);
        // Both passes must refuse the incomplete object, whichever structure is absent, and the
        // registry keeps 16 as it was downloaded.
        QVERIFY(!p.page->loadParaFromFile(json, false));
        QVERIFY(!p.page->loadParaFromFile(json, true));
        QCOMPARE(p.registry(MRAngleVelocityForm::AngleVel), kAngleVel);
    }

    // Target rate and rate i16 × 0.1, torque u8 − 100 shown as an integer; MR bytes 54, 9, 84
    // on kind 0, QP bytes 58, 9, 95 on kind 4; nothing else moves the charts.
    void charts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("block");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("torque");
        QTest::addColumn<bool>("moves");
        QTest::newRow("MR kind 0") << 1 << 0 << 339 << 54 << 84 << true;
        QTest::newRow("MR kind 2") << 1 << 2 << 339 << 54 << 84 << false;
        QTest::newRow("QP kind 4") << 3 << 4 << 8 << 58 << 95 << true;
        QTest::newRow("QP kind 0") << 3 << 0 << 339 << 54 << 84 << false;
    }
    void charts()
    {
        QFETCH(int, type);
        QFETCH(int, kind);
        QFETCH(int, block);
        QFETCH(int, target);
        QFETCH(int, torque);
        QFETCH(bool, moves);
        Page p(type);
        p.page->show();
        DispatchedTelemetryData d {};
        d.updateKind = kind;
        // The row's offsets count from the start of the vehicle's own block inside the record, for
        // example 339 + 54 for the multirotor's target rate. The rate lies at 9 in either block.
        auto* bytes = reinterpret_cast<uchar*>(&d) + block;
        const qint16 t = 300, r = 250;
        // Copied bytewise because the fields may lie at odd offsets, such as 339 + 54 = 393, where
        // a direct 16-bit write would be misaligned.
        std::memcpy(bytes + target, &t, 2);
        std::memcpy(bytes + 9, &r, 2);
        bytes[torque] = 120;
        p.page->onDispatchTelemetry(d);
        TelemetryChartPanel* x = p.page->panel(0);
        // The stored 300 and 250 become 30.0 and 25.0 by the factor 0.1, and the torque byte 120
        // becomes 120 − 100 = 20, without a decimal.
        const QString shown = QStringLiteral("[<FONT COLOR=\"#FF0000\">30.0</FONT>, <FONT "
                                             "COLOR=\"#00FF00\">25.0</FONT>, <FONT COLOR=\"#0055FF\">20</FONT>]");
        // Compared with moves rather than simply required, so the rows with a foreign kind prove
        // that neither the label nor the curve reacts even though the same values were written.
        QCOMPARE(x->vectorLabel()->text() == shown, moves);
        QCOMPARE(x->chart()->sampleCount(1) > 0, moves);
        if (moves) QCOMPARE(x->maxValueLabel()->text(), QStringLiteral("30"));
        QCOMPARE(x->span(), 300.0);
    }

    // The layout: classes, sizes, initial texts; the tab chain; slots by name; the help tips.
    void layout_data()
    {
        layouttest::addLayoutColumns();
        // The same number as QWIDGETSIZE_MAX, Qt's value for a widget without an upper limit.
        const int U = 16777215;
        QTest::newRow("page") << "MRAngleVelocityForm"
                              << "MRAngleVelocityForm" << QSize(0, 0) << QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX) << "";
        QTest::newRow("stack") << "stackedWidget"
                               << "QStackedWidget" << QSize(310, 0) << QSize(310, U) << "";
        QTest::newRow("basic") << "group_BasicSensitivity"
                               << "ZuGroupBox" << QSize(290, 348) << QSize(290, 348) << "GpbBasicSensitivity";
        QTest::newRow("brake") << "group_BrakeVibration"
                               << "ZuGroupBox" << QSize(290, 168) << QSize(290, U) << "GpbBrakeVibration";
        // The spelling is the object's real name, which formContract also uses through the
        // generated form. A rename has to change the form and both tests together.
        QTest::newRow("basic more") << "btnGpbBaseicMore"
                                    << "QPushButton" << QSize(25, 25) << QSize(25, 25) << "";
        QTest::newRow("brake more") << "btnGpbBrakeMore"
                                    << "QPushButton" << QSize(25, 25) << QSize(25, 25) << "";
        for (const char* b : { "spinBox_RollRespValue", "spinBox_RollDampValue", "spinBox_PitchRespValue",
                 "spinBox_PitchDampValue", "spinBox_YawRespValue", "spinBox_BrakeRespValue", "spinBox_BrakeDampValue" })
            QTest::newRow(b) << b << "ZUDboubleSpinBox" << QSize(65, 25) << QSize(71, 25) << "";
        for (const char* d : { "label_BasicSensitivityDataIcon", "label_BrakeVibrationDataIcon" })
            QTest::newRow(d) << d << "ZuTwinkleLabel" << QSize(30, 30) << QSize(30, 30) << "";
        for (const char* b : { "btn_BasicSensitivityDownload", "btn_BasicSensitivityUpload",
                 "btn_BrakeVibrationDownload", "btn_BrakeVibrationUpload" })
            QTest::newRow(b) << b << "ZuIconButton" << QSize(60, 30) << QSize(60, 30) << "";
        QTest::newRow("pitch damp caption") << "LabPitchDamp"
                                            << "QLabel" << QSize(0, 25) << QSize(QWIDGETSIZE_MAX, 25) << "LabPitchDamp";
        // Five rows for each axis, fifteen in all. Object names and row tags are built from the
        // axis letter, so the three charts must keep to one naming pattern.
        for (const char* axis : { "X", "Y", "Z" }) {
            const QString a = QLatin1String(axis);
            QTest::newRow(qPrintable(a + "/set")) << "pushButton_AngleVel" + a + "_Set"
                                                  << "ZuPushbutton" << QSize(50, 25) << QSize(50, 25) << "BtnSet";
            QTest::newRow(qPrintable(a + "/max")) << "lineEdit_AngleVel" + a + "MaxSet"
                                                  << "QLineEdit" << QSize(40, 0) << QSize(U, U) << "150";
            QTest::newRow(qPrintable(a + "/min")) << "lineEdit_AngleVel" + a + "MinSet"
                                                  << "QLineEdit" << QSize(40, 0) << QSize(U, U) << "-150";
            QTest::newRow(qPrintable(a + "/torque"))
                << "label_Torque" + a << "QLabel" << QSize(113, 0) << QSize(110, U) << "LabTorque" + a;
            QTest::newRow(qPrintable(a + "/chart")) << "widget_AngleVelocity" + a + "InfoOscillogram"
                                                    << "QWidget" << QSize(0, 110) << QSize(U, 150) << "";
        }
    }
    void layout()
    {
        Page p;
        KV_CHECK_LAYOUT_ROW(p.page);
    }

    void formContract()
    {
        Page p;
        QCOMPARE(p.page->windowTitle(), QStringLiteral("MsgMRAngleVelForm"));
        QCOMPARE(p.box("spinBox_BrakeDampValue")->decimals(), 1); // × 10 of two decimals
        QCOMPARE(p.page->findChild<QLabel*>(QStringLiteral("label_RollRespRange"))->text(), QStringLiteral("0~9999"));
        const QStringList chain { "checkBox_AngleVelX", "lineEdit_AngleVelXMaxSet", "lineEdit_AngleVelXMinSet",
            "checkBox_AngleVelY", "lineEdit_AngleVelYMaxSet", "lineEdit_AngleVelYMinSet", "checkBox_AngleVelZ",
            "lineEdit_AngleVelZMaxSet", "lineEdit_AngleVelZMinSet" };
        // The result lists what follows each widget in the tab order, so it must equal the chain
        // without its first name: nine names give eight successors.
        QCOMPARE(tabSuccessors(p.page, chain), chain.mid(1));
        QTest::mouseClick(p.page->form()->btn_BrakeVibrationDownload, Qt::LeftButton);
        QCOMPARE(p.h->last().id, 454);
        p.page->show();
        for (ZuHelpTip* tip : { &p.page->basicTip(), &p.page->brakeTip() })
            QVERIFY(QFile::exists(tip->resourceName()));
        QTest::mouseClick(p.page->form()->btnGpbBrakeMore, Qt::LeftButton);
        // A failed QVERIFY leaves the function, so the size checks that follow can use the tip
        // without testing the pointer again.
        QVERIFY(p.page->brakeTip().tip() && p.page->brakeTip().tip()->isVisible());
        QCOMPARE(p.page->brakeTip().tip()->width(), 320);
        QVERIFY(p.page->brakeTip().tip()->height() <= 170);
        QTest::mouseClick(p.page->form()->btnGpbBaseicMore, Qt::LeftButton);
        QVERIFY(p.page->basicTip().tip() && p.page->basicTip().tip()->isVisible());
        // The slots are looked up by signature text. Those named on_object_signal follow the
        // pattern Qt connects by name, so renaming one would still compile and would show only at
        // run time.
        KV_VERIFY_SLOTS(p.page,
            { "on_pushButton_AngleVelX_Set_clicked()", "oncheckBoxAngleVelZClick(int)",
                "on_btn_BasicSensitivityUpload_clicked()", "on_btn_BrakeVibrationUpload_clicked()" });
    }
};

KV_TEST(tst_MRAngleVelocity)
#include "tst_mrangvelocity.moc"
