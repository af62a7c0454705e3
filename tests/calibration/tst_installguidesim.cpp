// The installation page against the simulated controller over UDP loopback: attitude and both
// antennas downloaded, edited, uploaded and read back, a refused upload, download-all and
// upload-all through the page's batch steps, a dropped reply asked again, the avionics tab on
// a model-5 controller; the page's screenshots.
#include "batchdriver.h"
#include "installationguideform.h"
#include "kvtest.h"
#include "pagesimsupport.h"
#include "zuinstavionicsparaform.h"

#include "ZUKVProtocol/zufcsrecords.h"
#include "downuptask.h"
#include "userinput.h"
#include "zucustommessagebox.h"

#include <QDoubleSpinBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

using namespace paratest;

namespace {

using Page = InstallationGuideForm;

// The bench holds the simulator and looper, and this adds the page driven against them. If the
// bench did not start, the constructor returns early and page stays null, so a test has to check
// started before it touches page. The major version is fixed at 2 here, and callers give only
// minor and patch: 15 and 3 make 2.15.3.
struct Rig : Bench {
    Rig(PROTOCOL_TYPE type, quint8 code, quint8 minor, quint8 patch, const QString& kv)
        : Bench(type, code, 2, minor, patch)
    {
        if (!started) return;
        page = std::make_unique<Page>(nullptr, &looper, kv);
        page->setProtocol(looper.fcsProtocol());
        page->updateGNCVerType();
        add(page.get());
    }
    ~Rig()
    {
        // The destructor body runs before the members are destroyed, so the bench is given a page
        // that still exists. The null check covers a bench that never started.
        if (page) remove(page.get());
    }
    // The button name and the record group are matched by hand at each call. The result is false
    // when the exchange is refused or gets no reply, which the fault tests rely on.
    bool run(const char* button, int group) { return clickAndWait(page.get(), page->kit(), button, group); }
    // A name that fits no spin box gives null, and the callers use the result directly. Renaming a
    // box in the page therefore means changing its name in these tests too.
    QDoubleSpinBox* box(const char* name) const { return page->findChild<QDoubleSpinBox*>(QLatin1String(name)); }
    std::unique_ptr<Page> page;
};

} // namespace

class TestInstallGuideSim : public QObject {
    Q_OBJECT

private slots:
    // Message boxes are answered with Ok for the whole class, so none waits for a user. A test
    // that needs another answer, or wants to see the texts, puts a BoxCatcher around the step.
    void initTestCase() { ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)); }
    void cleanupTestCase() { ZuCustomMessageBox::setAutoAnswer({}); }

    void roundTrips_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("patch");
        QTest::addColumn<bool>("longForm");
        QTest::newRow("MR 2.15.3") << 1 << 3 << true;
        // The two FW rows differ only in the patch number and in the expected longForm, so
        // together they pin the version at which the long antenna record starts.
        QTest::newRow("FW 2.15.2") << 2 << 2 << false;
        QTest::newRow("FW 2.15.3") << 2 << 3 << true;
        QTest::newRow("QP 2.15.6") << 3 << 6 << true;
    }
    void roundTrips()
    {
        KV_FETCH_VEHICLE(type);
        QFETCH(int, patch);
        QFETCH(bool, longForm);
        QTemporaryDir dir;
        const QString kv = assembledKvConfig(dir.path());
        QVERIFY(!kv.isEmpty());
        Rig rig(type, 8, 15, quint8(patch), kv);
        QVERIFY(rig.started);
        QCOMPARE(rig.page->isHLAngSupported(), longForm);
        QVERIFY(rig.run("btn_InstAttAngleDownload", Page::AttAngle));
        QVERIFY(rig.run("btn_InstGPSAerialPOSDownload", Page::MainAntenna));
        QVERIFY(rig.run("btn_ExInstGPSAerialPOSDownload", Page::ExAntenna));
        QCOMPARE(rig.page->selectedPreset(), 1); // the simulator holds yaw 90

        // Edited, uploaded, read back equal.
        rig.page->on_rbnCustonm_clicked(true);
        rig.box("spinBox_YawInstAttAngleValue")->setValue(-135.5);
        rig.box("spinBox_RollInstAttAgnleValue")->setValue(2.25);
        rig.box("spinBox_XFInstGPSAerialPOSValue")->setValue(-0.42);
        rig.box("spinBox_ExZDInstGPSAerialPOSValue")->setValue(1.5);
        rig.box("spinBox_DirectionAerialPOSValue")->setValue(-90.5);
        if (longForm) rig.box("spinBox_ExHLAngAerialPOSValue")->setValue(12.34);
        // Copies are taken before the upload, so the later comparisons are with what was entered
        // and not with what the upload left in the page. The indexes are 0 for attitude, 1 for the
        // main antenna and 2 for the external one.
        const QByteArray edited[3] = { rig.page->kit()->pageCopy(Page::AttAngle),
            rig.page->kit()->pageCopy(Page::MainAntenna), rig.page->kit()->pageCopy(Page::ExAntenna) };
        QVERIFY(rig.run("btn_InstAttAngleUpload", Page::AttAngle));
        QVERIFY(rig.run("btn_InstGPSAerialPOSUpload", Page::MainAntenna));
        QVERIFY(rig.run("btn_ExInstGPSAerialPOSUpload", Page::ExAntenna));
        // The unsaved 10 makes the download ask before it overwrites, and it also means that the
        // -135.5 checked further down must come from the controller and cannot be left over from
        // the edit.
        kvtest::typeInto(rig.box("spinBox_YawInstAttAngleValue"), 10);
        {
            // The read replaces the typed 10 once the user agrees.
            const BoxCatcher replace(QDialogButtonBox::Yes);
            QVERIFY(rig.run("btn_InstAttAngleDownload", Page::AttAngle));
            QCOMPARE(replace.texts.size(), 1);
        }
        QVERIFY(rig.run("btn_InstGPSAerialPOSDownload", Page::MainAntenna));
        QVERIFY(rig.run("btn_ExInstGPSAerialPOSDownload", Page::ExAntenna));
        // The short record is compared over its first 15 bytes only. The long one has 17, and only
        // in that form was the HLAng box edited above.
        const int size = longForm ? 17 : 15;
        QCOMPARE(rig.page->kit()->confirmed(Page::AttAngle), edited[0]);
        QCOMPARE(rig.page->kit()->confirmed(Page::MainAntenna).left(size), edited[1].left(size));
        QCOMPARE(rig.page->kit()->confirmed(Page::ExAntenna).left(size), edited[2].left(size));
        QCOMPARE(rig.box("spinBox_YawInstAttAngleValue")->value(), -135.5);

        // A refused upload puts the confirmed values back.
        gncsim::Faults refuse;
        // Only the simulator's answer changes here. The edits to 45 and 3.5 are valid, so the
        // false results below come from the refusal.
        refuse.refuseInstallWrites = true;
        rig.sim->setFaults(refuse);
        rig.box("spinBox_YawInstAttAngleValue")->setValue(45);
        rig.box("spinBox_YRInstGPSAerialPOSValue")->setValue(3.5);
        QVERIFY(!rig.run("btn_InstAttAngleUpload", Page::AttAngle));
        QVERIFY(!rig.run("btn_InstGPSAerialPOSUpload", Page::MainAntenna));
        QCOMPARE(rig.box("spinBox_YawInstAttAngleValue")->value(), -135.5);
        QCOMPARE(rig.page->kit()->pageCopy(Page::AttAngle), edited[0]);
        QCOMPARE(rig.page->kit()->pageCopy(Page::MainAntenna).left(size), edited[1].left(size));
        rig.sim->setFaults(gncsim::Faults());
    }

    // Download-all runs the seven steps; upload-all writes the three records only.
    void batches()
    {
        Rig rig(PROTOCOL_FCS_MR, 8, 19, 0, QString());
        QVERIFY(rig.started);
        BatchDriver driver(rig.page.get());
        QVERIFY(driver.run(true));
        QCOMPARE(driver.ok, 7);
        const gncsim::Counters read = rig.sim->counters();
        // Five ids asked once and 0xF3 asked twice make the seven steps counted above. 0xF3 comes
        // twice because both antennas are read through the same record.
        for (int id : { 0xF1, 0xD5, 0xC7, 0xC9, 0xA5 })
            QCOMPARE(read.requests[size_t(id)], quint64(1));
        QCOMPARE(read.requests[0xF3], quint64(2));
        // The length is given because the data contains a zero byte. Without it the array would
        // end after 0x2d.
        QCOMPARE(rig.page->kit()->pageCopy(Page::MagDeclination), QByteArray("\x2d\x00", 2));

        QVERIFY(driver.run(false));
        // One 0xF0 write for the attitude and two 0xF2 writes for the antennas make three. The
        // zero counts below show that the other groups are read by download-all but not written
        // back.
        QCOMPARE(driver.ok, 3);
        const gncsim::Counters written = rig.sim->counters();
        QCOMPARE(written.requests[0xF0], quint64(1));
        QCOMPARE(written.requests[0xF2], quint64(2));
        for (int id : { 0xD4, 0xC6, 0xC8, 0xA6 })
            QCOMPARE(written.requests[size_t(id)], quint64(0));
    }

    // A lost reply leaves the request unanswered; asked again (as the batch repeats a step),
    // it completes.
    void droppedReplyAskedAgain()
    {
        Rig rig(PROTOCOL_FCS_FW, 8, 19, 0, QString());
        QVERIFY(rig.started);
        gncsim::Faults drop;
        drop.dropReplyIds = { 0xF3 };
        rig.sim->setFaults(drop);
        QVERIFY(!rig.run("btn_InstGPSAerialPOSDownload", Page::MainAntenna));
        // This ties the failure to the dropped reply and not to some other cause. At least one is
        // asked for, so the test does not depend on how often the page itself repeats the request.
        QVERIFY(rig.sim->counters().repliesDropped >= 1);
        rig.sim->setFaults(gncsim::Faults());
        QVERIFY(rig.run("btn_InstGPSAerialPOSDownload", Page::MainAntenna));
        QVERIFY(rig.page->kit()->isUploadable(Page::MainAntenna));
    }

    // On a model-5 controller the avionics tab lists the simulated devices and moves one.
    void avionicsOnModel5()
    {
        Rig rig(PROTOCOL_FCS_MR, 41, 19, 0, QString());
        QVERIFY(rig.started);
        ZuInstAvionicsParaForm* tab = rig.page->avionicsForm();
        QVERIFY(tab);
        // isVisibleTo tells whether the button would show if the page did, so the check does not
        // need the page on screen.
        QVERIFY(rig.page->findChild<QPushButton*>("btnTabAvionics")->isVisibleTo(rig.page.get()));
        tab->setIntervals(1000, 1000);
        tab->updateGNCVerType();
        KV_TRY_COMPARE(int(tab->devices().size()), 2);
        tab->findChild<QPushButton*>("btn_SetAM1CH")->click();
        // The channel is read from the simulator and not from the tab, so it proves that the click
        // reached the controller. The change arrives later, hence the repeated comparison.
        KV_TRY_COMPARE(int(rig.sim->amDevices().at(0).channel), 1);
    }

    void screenshots_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("MR") << 1;
        QTest::newRow("FW") << 2;
        QTest::newRow("QP") << 3;
    }
    void screenshots()
    {
        KV_FETCH_VEHICLE(type);
        QTemporaryDir dir;
        const QString kv = assembledKvConfig(dir.path());
        // The type codes 1, 2 and 3 give 41, 42 and 43. The 41 is the code the avionics test uses
        // for MR.
        Rig rig(type, quint8(40 + protocolTypeCode(type)), 19, 0, kv);
        QVERIFY(rig.started);
        QVERIFY(rig.run("btn_InstAttAngleDownload", Page::AttAngle));
        QVERIFY(rig.run("btn_InstGPSAerialPOSDownload", Page::MainAntenna));
        QVERIFY(rig.run("btn_ExInstGPSAerialPOSDownload", Page::ExAntenna));
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(KV_QM_DIR "/keldrovane_en_US.qm")));
        QCoreApplication::installTranslator(&english);
        // The page was built before the translator was installed, so its texts have to be set
        // again.
        rig.page->retranslate();
        const char* names[4] = { "", "mr", "fw", "qp" };
        QWidget* w = shown(rig.page.get());
        const char* tabs[3] = { "btnTabInstallAngle", "btnTabGNSSAerial", "btnTabAvionics" };
        const char* files[3] = { "attitude", "antennas", "avionics" };
        rig.page->avionicsForm()->setIntervals(1000, 1000);
        rig.page->avionicsForm()->updateGNCVerType();
        // The devices and their group must be there before the loop, or the avionics picture could
        // be taken of an empty tab.
        KV_TRY_COMPARE(int(rig.page->avionicsForm()->devices().size()), 2);
        QWidget* amGroup = rig.page->avionicsForm()->findChild<QWidget*>("group_AMCHSetting");
        KV_TRY_VERIFY(amGroup->isVisibleTo(rig.page->avionicsForm()));
        for (int t = 0; t < 3; ++t) {
            rig.page->findChild<QPushButton*>(tabs[t])->click();
            // A short run of the event loop lets the newly chosen tab be laid out and painted
            // before it is saved.
            QTest::qWait(50);
            QVERIFY(saveScreenshot(
                w, QStringLiteral("installguide-%1-%2.png").arg(names[protocolTypeCode(type)], files[t])));
        }
        QCoreApplication::removeTranslator(&english);
    }
};

KV_TEST(TestInstallGuideSim)
#include "tst_installguidesim.moc"
