// The multirotor output-channel page against the simulator over UDP loopback: each group read,
// edited, written and read back; a channel never read is never written; the page's screenshot.
#include "kvtest.h"
#include "pagesimsupport.h"

#include "assigncontrolform.h"
#include "batchdriver.h"
#include "logtail.h"
#include "ui_zumrassignctrlexform.h"
#include "zucustommessagebox.h"
#include "zuenginelayoutsettingform.h"
#include "zumrassignctrlexform.h"

#include <QRegularExpression>
#include <QtTest>

#include <cstring>

using namespace paratest;

namespace {

std::string pwmKey(int n)
{
    return std::string(zucat::kKeyPrefix) + "ActuatorPWMInfo.PWM" + std::to_string(n);
}

std::string sbusKey(int n)
{
    return std::string(zucat::kKeyPrefix) + "ActuatorSBUSInfo.SBUS" + std::to_string(n);
}

int u16(const QByteArray& b, int at)
{
    return quint8(b[at]) | (quint8(b[at + 1]) << 8);
}

// The output-channel page in its container on a 15-output controller; the container registers
// its pages with the loop.
struct ExChannelBench {
    ExChannelBench()
    {
        container.updateFCModel();
        page = qobject_cast<ZuMRAssignCtrlExForm*>(container.tabPage(AssignControlForm::TabExChannel));
    }
    // Every channel read once, as download-all reads them.
    bool readEveryChannel()
    {
        paratest::BatchDriver read(page);
        read.atOnce = true;
        return read.run(true);
    }
    Bench bench { PROTOCOL_FCS_MR, 41, 2, 19, 0 };
    AssignControlForm container { nullptr, &bench.looper };
    ZuMRAssignCtrlExForm* page = nullptr;
};

} // namespace

class tst_MRAssignCtrlExSim : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)); }

    void groupsRoundTrip()
    {
        SimRig<ZuMRAssignCtrlExForm> rig(PROTOCOL_FCS_MR, QString(), 41, 2, 19, 0);
        QVERIFY(rig.started);
        ZuMRAssignCtrlExForm* page = rig.page.get();
        Ui::ZuMRAssignCtrlExForm* ui = page->ui();
        QCOMPARE(page->taskStepCount(true), 27);

        // A channel never read is refused and never reaches the controller.
        ui->spinBox_Actuator_SBUS_NumValue->setValue(4);
        QVERIFY(!rig.run("btn_ActuatorSBUSInfoUpload", ZuMRAssignCtrlExForm::SbusGroup, 500));
        QVERIFY(rig.sim->uploadHistory(221).isEmpty());

        // PWM9.
        QVERIFY(rig.run("btn_ActuatorPWMCMDownload", ZuMRAssignCtrlExForm::Pwm9Group));
        QCOMPARE(ui->spinBox_Actuator_PWMCM_MaxValue->value(), 2000);
        ui->spinBox_Actuator_PWMCM_MaxValue->setValue(1950);
        QVERIFY(rig.run("btn_ActuatorPWMCMUpload", ZuMRAssignCtrlExForm::Pwm9Group));
        QCOMPARE(u16(rig.sim->block(pwmKey(9)), 0), 1950);

        // The special-PWM group on its first entry (PWM5 of a four-rotor layout).
        QCOMPARE(ui->cmb_Actuator_SpecPWM_NumValue->currentText(), QStringLiteral("5"));
        QVERIFY(rig.run("btn_ActSpecPWMInfoDownload", ZuMRAssignCtrlExForm::SpecPwmGroup));
        ui->spinBox_Actuator_SpecPWM_MinValue->setValue(1050);
        ui->cmb_Actuator_SpecPWM_DirectionValue->setCurrentIndex(1);
        emit ui->cmb_Actuator_SpecPWM_DirectionValue->activated(1);
        QVERIFY(rig.run("btn_ActSpecPWMInfoUpload", ZuMRAssignCtrlExForm::SpecPwmGroup));
        const QByteArray pwm5 = rig.sim->block(pwmKey(5));
        QCOMPARE(u16(pwm5, 4), 1050);
        QCOMPARE(int(pwm5[6]), 1);
        QCOMPARE(rig.sim->block(pwmKey(6)), rig.sim->defaultBlock(pwmKey(6)));

        // S.BUS 3.
        ui->spinBox_Actuator_SBUS_NumValue->setValue(3);
        QVERIFY(rig.run("btn_ActuatorSBUSInfoDownload", ZuMRAssignCtrlExForm::SbusGroup));
        ui->spinBox_Actuator_SBUS_UnloadValue->setValue(1234);
        QVERIFY(rig.run("btn_ActuatorSBUSInfoUpload", ZuMRAssignCtrlExForm::SbusGroup));
        QCOMPARE(u16(rig.sim->block(sbusKey(3)), 7), 1234);
        QVERIFY(rig.sim->uploadHistory(221).isEmpty());

        // The landing gear: bytes 6 to 8 go back as the controller gave them.
        const std::string gearKey = std::string(zucat::kKeyPrefix) + "MRLandingGearCtrlPara";
        QVERIFY(rig.run("btn_MRLGCParaDownload", ZuMRAssignCtrlExForm::LandingGearGroup));
        QCOMPARE(ui->spinBox_MRGLCRetractSpeedValue->value(), 50.0);
        ui->spinBox_MRGLCRetractSpeedValue->setValue(25.5);
        ui->cmb_MRLGCAutoRetractValue->setCurrentIndex(0);
        emit ui->cmb_MRLGCAutoRetractValue->activated(0);
        QVERIFY(rig.run("btn_MRLGCParaUpload", ZuMRAssignCtrlExForm::LandingGearGroup));
        const QByteArray gear = rig.sim->block(gearKey);
        float speed = 0;
        std::memcpy(&speed, gear.constData() + 1, 4);
        QCOMPARE(speed, 25.5f);
        QCOMPARE(int(gear[0]), 0);
        QCOMPARE(gear.mid(5), QByteArray("\x01\x01\x02\x03", 4));

        // Read back equal.
        ui->spinBox_Actuator_SBUS_NumValue->setValue(1);
        ui->spinBox_Actuator_SBUS_NumValue->setValue(3);
        QVERIFY(rig.run("btn_ActuatorSBUSInfoDownload", ZuMRAssignCtrlExForm::SbusGroup));
        QCOMPARE(ui->spinBox_Actuator_SBUS_UnloadValue->value(), 1234);
        QVERIFY(rig.run("btn_ActuatorPWMCMDownload", ZuMRAssignCtrlExForm::Pwm9Group));
        QCOMPARE(ui->spinBox_Actuator_PWMCM_MaxValue->value(), 1950);

        QVERIFY(saveScreenshot(shown(page), QStringLiteral("mrassignctrlex_mr.png")));
    }

    // Download-all then upload-all of the assignment container on a 15-output controller: the
    // controller's records afterwards are what the page holds, and an edit of the shown channel
    // reaches only that channel.
    void batchRoundTrip()
    {
        ExChannelBench rig;
        QVERIFY(rig.bench.started && rig.page);
        Bench& bench = rig.bench;
        ZuMRAssignCtrlExForm* page = rig.page;
        paratest::BatchDriver batch(&rig.container);
        QVERIFY(batch.run(true));
        for (int n = 1; n <= 16; ++n)
            QVERIFY(page->kit()->channelFilled(ZuMRAssignCtrlExForm::Sbus, n));
        // Six rotors: 7 and 8 listed; PWM5 and 6 travel with their own records.
        page->onReflashSpecPWMInfo(2);
        page->ui()->spinBox_Actuator_SpecPWM_MaxValue->setValue(1990);
        // Upload-all of the page's own steps (the motor layout page writes only to a controller
        // in standby, which this one never reports).
        StepCounter steps;
        page->setTaskHandler(&steps);
        page->setTaskMode(DOWNUP_TASK_UPLOAD_ALL);
        const int count = page->taskStepCount(false);
        QCOMPARE(count, 27);
        for (int i = 0; i < count; ++i) {
            QVERIFY(page->startTaskStep(false, i));
            QVERIFY(kvtest::waitFor([&steps, i] { return steps.ok + steps.failed == i + 1; }));
        }
        page->setTaskMode(DOWNUP_TASK_MANUAL);
        page->setTaskHandler(nullptr);
        QCOMPARE(steps.failed, 0);
        QVERIFY(!bench.sim->uploadHistory(212).isEmpty());
        for (int n : { 5, 6, 7, 8, 10, 11, 12, 13, 14 })
            QCOMPARE(bench.sim->block(pwmKey(n)), page->kit()->channelRecord(ZuMRAssignCtrlExForm::SpecPwm, n));
        for (int n = 1; n <= 16; ++n)
            QCOMPARE(bench.sim->block(sbusKey(n)), page->kit()->channelRecord(ZuMRAssignCtrlExForm::Sbus, n));
        QCOMPARE(bench.sim->block(pwmKey(9)), page->kit()->confirmed(ZuMRAssignCtrlExForm::Pwm9));
        QCOMPARE(u16(bench.sim->block(pwmKey(5)), 0), 2000);
        // Outputs the batch never touches stay as they were.
        QVERIFY(bench.sim->uploadHistory(208).isEmpty());
    }

    // The log line at the end of each channel's transfer names that channel, also when the batch
    // starts the next channel's request from inside the report.
    void batchLogNamesChannels_data()
    {
        QTest::addColumn<bool>("download");
        QTest::newRow("download-all") << true;
        QTest::newRow("upload-all") << false;
    }
    void batchLogNamesChannels()
    {
        QFETCH(bool, download);
        ExChannelBench rig;
        QVERIFY(rig.bench.started && rig.page);
        ZuMRAssignCtrlExForm* page = rig.page;
        QVERIFY(rig.readEveryChannel());
        paratest::LogTail log;
        paratest::BatchDriver batch(page);
        batch.atOnce = true;
        QVERIFY(batch.run(download));
        const QString text = log.text();
        const QString verb = QLatin1String(download ? "download" : "upload");
        auto named = [&](const char* kind) {
            QList<int> channels;
            QRegularExpressionMatchIterator it
                = QRegularExpression(QStringLiteral("Successful to %1 %2\\[(\\d+)\\] Actuator control parameter")
                                         .arg(verb, QLatin1String(kind)))
                      .globalMatch(text);
            while (it.hasNext())
                channels << it.next().captured(1).toInt();
            return channels;
        };
        QList<int> sbus;
        for (int n = 1; n <= 16; ++n)
            sbus << n;
        QCOMPARE(named("SBUS"), sbus);
        QCOMPARE(named("PWM"), (QList<int> { 5, 6, 7, 8, 9, 10, 11, 12, 13, 14 }));
    }

    // A write the controller refuses (its acknowledgement's result not 0) has a log line of its
    // own naming the channel, for a button and for a step of upload-all; in upload-all it is
    // written when the refusal comes, before the batch hears of the failed step.
    void refusedWriteLogged_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<bool>("batch");
        QTest::newRow("PWM9 by its button") << 9 << false;
        QTest::newRow("PWM12 in upload-all") << 12 << true;
    }
    void refusedWriteLogged()
    {
        QFETCH(int, channel);
        QFETCH(bool, batch);
        ExChannelBench rig;
        QVERIFY(rig.bench.started && rig.page);
        ZuMRAssignCtrlExForm* page = rig.page;
        QVERIFY(rig.readEveryChannel());
        gncsim::Faults f;
        f.refuseUploadIds = { ZuMRAssignCtrlExForm::pwmId(channel) };
        rig.bench.sim->setFaults(f);
        paratest::LogTail log;
        const QString line
            = QStringLiteral("The controller refused the write of PWM[%1] Actuator control parameter (result 1)")
                  .arg(channel);
        if (batch) {
            paratest::BatchDriver upload(page);
            upload.atOnce = true;
            QStringList atFailure;
            upload.atFailure = [&] { atFailure << log.text(); };
            QVERIFY(!upload.run(false));
            QCOMPARE(atFailure.size(), 1);
            QVERIFY2(atFailure.first().contains(line), qPrintable(atFailure.first()));
            const QString failed
                = QStringLiteral("Failed to upload PWM[%1] Actuator control parameter[Batch]").arg(channel);
            QVERIFY2(atFailure.first().contains(failed), qPrintable(atFailure.first()));
        } else {
            QVERIFY(!clickAndWait(page, page->kit(), "btn_ActuatorPWMCMUpload", ZuMRAssignCtrlExForm::Pwm9Group, 3000));
        }
        rig.bench.sim->setFaults(gncsim::Faults());
        const QString text = log.text();
        QVERIFY2(text.count(line) == 1, qPrintable(text));
    }
};

KV_TEST(tst_MRAssignCtrlExSim)
#include "tst_mrassignctrlexsim.moc"
