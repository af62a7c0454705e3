// The basic-configuration container inside the main window: built for the vehicle type, a batch
// participant, told of firmware versions, relaying the link page's telemetry period; its pages'
// structures through export, import into a controller holding other bytes, and upload-all.
#include "mainwindowtest.h"

#include "../gncsim/simtestsupport.h"
#include "basiccfgpageform.h"
#include "basicfeatureform.h"
#include "containerrows.h"
#include "downuprig.h"
#include "gncsimulator.h"
#include "gncverinfopageform.h"
#include "installationguideform.h"
#include "kvtest.h"
#include "paracatalogue.h"
#include "payloadparaform.h"
#include "yokemodecfgform.h"
#include "zucomlinkcfgform.h"
#include "zucustommessagebox.h"
#include "zudownupalltask.h"
#include "zufilenameseam.h"
#include "zukeldroinstance.h"
#include "zukvmainwindow.h"
#include "zupendingpageform.h"
#include "zuxboxjsparaform.h"

#include <QUdpSocket>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QtTest>

// Drives the basic-configuration container through a real main window. The first test checks which
// pages a vehicle type gets and how a version change shows or hides the payload entry. The others
// share one path: blocks are put into a simulated controller, the automatic download fills the
// pages, a box is edited, upload-all runs and the controller's bytes are compared. One test adds a
// file export and import between the two transfers. Firmware code and version are set in the
// simulator configuration before the rig starts, as they decide which pages and steps take part.
class TestBasicWindow : public QObject {
    Q_OBJECT

private:
    mwtest::WorkDir m_dir;

private slots:
    void initTestCase()
    {
        m_dir.enter();
        QVERIFY(m_dir.writeIdleLink());
        // Boxes raised during a run are answered with Ok at once, as a modal box would otherwise
        // stop the test.
        ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok));
    }
    void cleanupTestCase() { m_dir.leave(); }

    void basicContainerInTheWindow_data()
    {
        QTest::addColumn<int>("vehicleType");
        // Counts pages among the ten rows named in the test, not all rows of the container. The
        // full number is compared separately with the table, so a new row outside that list leaves
        // these numbers alone.
        QTest::addColumn<int>("rows");
        QTest::newRow("MR") << 1 << 9;
        QTest::newRow("FW") << 2 << 8;
        QTest::newRow("QP") << 3 << 9;
    }
    void basicContainerInTheWindow()
    {
        KV_FETCH_VEHICLE(vehicleType);
        QFETCH(int, rows);
        ZuKeldroInstance::instance()->setProtocolType(vehicleType);
        const tVer none { 0, 0, 0, 0 };
        // A version left by an earlier test would still be in the shared instance, so it is
        // cleared before the window reads it.
        ZuKeldroInstance::instance()->setGNCVer(&none);
        ZUKVMainWindow w;
        auto* basic = qobject_cast<BasicCfgPageForm*>(w.session()->page(ZuPageIds::PageBasic));
        QVERIFY(basic);
        QCOMPARE(w.session()->batchTask()->item(ZuPageRegistry::row(ZuPageIds::PageBasic).batchPlace()),
            static_cast<DownUpTaskItem*>(basic));
        QCOMPARE(basic->vehicleType(), vehicleType);
        // The rows the table makes for the type, the named ones among them.
        const std::vector<int> made = containertest::madeRows(BasicCfgPageForm::rows(), vehicleType);
        // The stack must hold exactly one page per row that the table makes for this type, which
        // catches an extra page as well as a lost one.
        QCOMPARE(basic->children().stack()->count(), int(made.size()));
        const BasicCfgPageForm::Row named[] = { BasicCfgPageForm::RowInstall, BasicCfgPageForm::RowAssign,
            BasicCfgPageForm::RowEsc, BasicCfgPageForm::RowBasicFeature, BasicCfgPageForm::RowYokeMode,
            BasicCfgPageForm::RowExtPref, BasicCfgPageForm::RowComLink, BasicCfgPageForm::RowMonitor,
            BasicCfgPageForm::RowPayload, BasicCfgPageForm::RowXBox };
        int namedMade = 0;
        // A row that is not made for the type has no page and rowPage gives null. A fixed-wing,
        // for example, has 8 of the ten.
        for (BasicCfgPageForm::Row r : named)
            if (basic->rowPage(r)) ++namedMade;
        QCOMPARE(namedMade, rows);
        QVERIFY(qobject_cast<InstallationGuideForm*>(basic->rowPage(BasicCfgPageForm::RowInstall)));

        // The version hand-over reaches the container: a model-5 controller shows the payload.
        QListWidgetItem* payload = basic->rowEntry(BasicCfgPageForm::RowPayload);
        // The first number is 40 plus the type code, so 41, 42 or 43. The second version below
        // uses 46 plus the code, 47 to 49, with the other three numbers unchanged, so the first
        // number alone decides whether the entry is shown.
        const tVer model5 { quint8(40 + protocolTypeCode(vehicleType)), 2, 15, 5 };
        ZuKeldroInstance::instance()->setGNCVer(&model5);
        w.session()->linkWatch()->onUpdateGNCVerType();
        QVERIFY(!payload->isHidden());
        const tVer model4 { quint8(46 + protocolTypeCode(vehicleType)), 2, 15, 5 };
        ZuKeldroInstance::instance()->setGNCVer(&model4);
        w.session()->linkWatch()->onUpdateGNCVerType();
        QVERIFY(payload->isHidden());

        // Sent straight from the container, without a link, to check the relay by itself: 20 must
        // arrive unchanged. The game-pad test covers the way from the link page's own controls.
        emit basic->sigUploadTelcCycle(20);
        QCOMPARE(w.session()->telemetryCycle(), 20);
    }

    // A multirotor with firmware 2.18.9: download-all and upload-all run the remote-control
    // page's four steps, the stick filter among them.
    void downloadAndUploadAllRunTheRemoteControl()
    {
        const std::string yokeKey = std::string(zucat::kKeyPrefix) + "MRYokeModeCtrlPara";
        const std::string filterKey = std::string(zucat::kKeyPrefix) + "MRYokeFilterPara";
        gncsim::Config c = mwtest::windowSimConfig(PROTOCOL_FCS_MR);
        // Code 41 is the multirotor's model-5 number, 40 plus type code 1. All four numbers must
        // be set before the rig starts, because the window learns the version from the simulated
        // controller.
        c.firmwareCode = 41;
        c.major = 2;
        c.minor = 18;
        c.patch = 9;
        mwtest::WindowSim rig(m_dir, c);
        QVERIFY(rig.started);
        gncsim::Simulator& sim = rig.sim;
        // The motor layout page uploads only while the controller waits.
        sim.setFcMode(0x10);
        const float limits[5] = { 30, 90, 3, 2, 10 };
        // The block is the raw memory of five floats, 20 bytes, copied into the array. The edited
        // block further down is built the same way, so both follow the byte order of the machine
        // running the test.
        const QByteArray yoke(reinterpret_cast<const char*>(limits), sizeof limits);
        const QByteArray filter = QByteArray::fromHex("0a141e2831323334");
        // Both blocks must be in place before the window is built, since its automatic download is
        // the one checked below.
        QVERIFY(sim.setBlock(yokeKey, yoke));
        QVERIFY(sim.setBlock(filterKey, filter));
        {
            ZUKVMainWindow w;
            mwtest::quickTick(w);
            auto* basic = qobject_cast<BasicCfgPageForm*>(w.session()->page(ZuPageIds::PageBasic));
            auto* rc = qobject_cast<YokeModeCfgForm*>(basic->rowPage(BasicCfgPageForm::RowYokeMode));
            QVERIFY(rc);
            mwtest::BatchRuns batch(w.session()->batchTask());
            QVERIFY(batch.automatic());
            QVERIFY(batch.succeeded());
            QCOMPARE(rc->taskStepCount(true), 4);
            // The structure is looked up by name, so the test does not depend on its position in
            // the page's kit.
            QCOMPARE(rc->kit()->pageCopy(rc->structOf("MRYokeModeCtrlPara")), yoke);
            QCOMPARE(rc->kit()->pageCopy(rc->structOf("MRYokeFilterPara")), filter);

            // findChild gives null when no child has this object name and widget class, so a box
            // renamed in the form must be renamed here as well.
            rc->findChild<QDoubleSpinBox*>(QStringLiteral("spinBox_AttitudeLimitValue"))->setValue(35);
            // One edit in each structure: 30 becomes 35 in the limits, and the filter's first byte
            // goes from 0x0a to 0x0c, which is 12. The remaining floats and bytes must come back
            // unchanged.
            rc->findChild<QSpinBox*>(QStringLiteral("spinBox_RollRodValue"))->setValue(12);
            QVERIFY(batch.clicked(w.uploadAllButton()));
            QVERIFY(batch.succeeded());
            const float edited[5] = { 35, 90, 3, 2, 10 };
            QCOMPARE(sim.block(yokeKey), QByteArray(reinterpret_cast<const char*>(edited), sizeof edited));
            QCOMPARE(sim.block(filterKey), QByteArray::fromHex("0c141e2831323334"));
        }
    }

    // On a model-5 controller the window's download-all runs the container's payload steps,
    // and upload-all writes back what the page holds.
    void downloadAndUploadAllRunThePayload()
    {
        const std::string setupKey = std::string(zucat::kKeyPrefix) + "CameraSetupPosPara";
        const std::string captureKey = std::string(zucat::kKeyPrefix) + "CapPara2";
        gncsim::Config c = mwtest::windowSimConfig(PROTOCOL_FCS_MR);
        // The payload entry is shown for code 41 and hidden for 47, so this number is what brings
        // the payload steps into the run.
        c.firmwareCode = 41;
        mwtest::WindowSim rig(m_dir, c);
        QVERIFY(rig.started);
        gncsim::Simulator& sim = rig.sim;
        // The motor layout page uploads only while the multirotor reports its wait mode.
        sim.setFcMode(0x10);
        QByteArray setup(24, '\0');
        // Low byte first, 0x10 and 0x27 make 0x2710, which is 10000. For 10 m that means the field
        // counts millimetres.
        setup[0] = char(0x10);
        setup[1] = char(0x27); // 10 m forward
        QVERIFY(sim.setBlock(setupKey, setup));
        QVERIFY(sim.setBlock(captureKey, QByteArray::fromHex("e80301020304")));
        {
            ZUKVMainWindow w;
            mwtest::quickTick(w);
            auto* basic = qobject_cast<BasicCfgPageForm*>(w.session()->page(ZuPageIds::PageBasic));
            auto* payload = qobject_cast<PayloadParaForm*>(basic->rowPage(BasicCfgPageForm::RowPayload));
            QVERIFY(payload);
            mwtest::BatchRuns batch(w.session()->batchTask());
            QVERIFY(batch.automatic());
            QVERIFY(batch.succeeded());
            // Here the version came over the link from the simulator, not from a direct call as in
            // the container test, so this also checks that it arrived before the run ended.
            QVERIFY(!basic->rowEntry(BasicCfgPageForm::RowPayload)->isHidden());
            QCOMPARE(payload->kit()->pageCopy(0), setup);
            QCOMPARE(payload->kit()->pageCopy(1), QByteArray::fromHex("e80301020304"));

            // The block holds thousandths of the box's unit, low byte first: e8 03 is 1000, and 2
            // in the box becomes 2000, or d0 07. The four bytes after it are not edited and must
            // survive.
            payload->findChild<QDoubleSpinBox*>(QStringLiteral("doubleSpinBox_CCPMinCapIntervalValue"))->setValue(2);
            QVERIFY(batch.clicked(w.uploadAllButton()));
            QVERIFY(batch.succeeded());
            QCOMPARE(sim.block(captureKey), QByteArray::fromHex("d00701020304"));
            // The setup structure was not touched, yet upload-all sends the page's copy of it too,
            // so it must match the seed in all 24 bytes.
            QCOMPARE(sim.block(setupKey), setup);
        }
    }

    // Export, then import into a controller holding other bytes: the payload and basic-profile
    // pages take the file's values and upload-all writes them back.
    void exportThenImportRoundTrips_data()
    {
        QTest::addColumn<int>("vehicleType");
        QTest::newRow("MR") << 1;
        QTest::newRow("FW") << 2;
    }
    void exportThenImportRoundTrips()
    {
        KV_FETCH_VEHICLE(vehicleType);
        // Collects the boxes shown during the test, so that the end of the export and of the
        // import can be checked by their message names. It is created before the window to cover
        // its whole life.
        downup::BoxRecorder boxes;
        gncsim::Config c = mwtest::windowSimConfig(vehicleType);
        c.firmwareCode = 40 + protocolTypeCode(vehicleType);
        mwtest::WindowSim rig(m_dir, c);
        QVERIFY(rig.started);
        gncsim::Simulator& sim = rig.sim;
        // The motor layout page uploads only while the multirotor reports its wait mode.
        if (vehicleType == PROTOCOL_FCS_MR) sim.setFcMode(0x10);
        {
            ZUKVMainWindow w;
            mwtest::quickTick(w);
            auto* basic = qobject_cast<BasicCfgPageForm*>(w.session()->page(ZuPageIds::PageBasic));
            auto* payload = qobject_cast<PayloadParaForm*>(basic->rowPage(BasicCfgPageForm::RowPayload));
            auto* feature = qobject_cast<BasicFeatureForm*>(basic->rowPage(BasicCfgPageForm::RowBasicFeature));
            auto* info = qobject_cast<GNCVerInfoPageForm*>(w.session()->page(ZuPageIds::PageInfo));
            QVERIFY(payload && feature && info);
            mwtest::BatchRuns batch(w.session()->batchTask());
            QVERIFY(batch.automatic());
            QVERIFY(batch.succeeded());
            // The order of this list fixes the layout of exported: the payload's structures come
            // first, then those of the basic profile. The later loops walk the kits in the same
            // order.
            const std::vector<ZuParaPageKit*> kits { payload->kit(), feature->kit() };
            QList<QByteArray> exported;
            for (ZuParaPageKit* kit : kits)
                for (size_t s = 0; s < kit->desc().structs.size(); ++s)
                    exported << kit->pageCopy(int(s));

            const QString file = m_dir.filePath(QStringLiteral("basic-%1.json").arg(protocolTypeCode(vehicleType)));
            // Stands in for the file dialog. It ignores its arguments and gives the same path to
            // the export and the import, and captures the path by value.
            ZuFileNameSeam::setHook([file](bool, const QString&, const QString&, const QString&) { return file; });
            // Emitting the page's signal takes the place of the user's button. The box is checked
            // on the next line, so the export has to finish within the emit.
            emit info->exportAllPara2File();
            QVERIFY(boxes.saw("MsgExportParameterDone"));

            // The controller now holds other bytes, and the pages show them.
            for (ZuParaPageKit* kit : kits)
                for (size_t s = 0; s < kit->desc().structs.size(); ++s) {
                    const std::string key = kit->registryKey(int(s)).toStdString();
                    // Starts from the block the controller holds and changes one field, so the
                    // size and the other bytes remain valid for the structure.
                    QByteArray other = sim.block(key);
                    for (const ZuParaField& f : kit->desc().structs[s].fields)
                        if (f.kind == ZuFieldKind::Spin) {
                            double v = 0;
                            f.valueIn(reinterpret_cast<const uchar*>(other.constData()), v);
                            // Picks a value that surely differs from the present one: 1 becomes 2,
                            // and other values become 1. The loop then stops, so one spin field
                            // per structure is changed, and a structure without a spin field goes
                            // back unchanged.
                            f.storeIn(reinterpret_cast<uchar*>(other.data()), v == 1 ? 2 : 1);
                            break;
                        }
                    QVERIFY(sim.setBlock(key, other));
                }
            const int home = feature->homePoint();
            // The 2 skips the payload's two structures at the front of exported. The check proves
            // that the home point really differs now; with equal bytes the import below would
            // prove nothing.
            QVERIFY(sim.block(feature->kit()->registryKey(home).toStdString()) != exported[2 + home]);
            // The pages still show the old values until a download runs. The check after it makes
            // sure they moved away from the exported ones.
            QVERIFY(batch.clicked(w.downloadAllButton()));
            QVERIFY(batch.succeeded());
            QVERIFY(feature->kit()->pageCopy(home) != exported[2 + home]);

            emit info->improtAllParaFromFile(true);
            // The hook is not tied to this window. It is cleared after the import so that later
            // file requests do not get this path.
            ZuFileNameSeam::setHook({});
            QVERIFY(boxes.saw("MsgImportParameterDone"));
            int i = 0;
            for (ZuParaPageKit* kit : kits)
                for (size_t s = 0; s < kit->desc().structs.size(); ++s)
                    QCOMPARE(kit->pageCopy(int(s)), exported[i++]);

            // The upload is what brings the imported values to the controller, so its blocks are
            // compared only after this run, from index 0 again.
            QVERIFY(batch.clicked(w.uploadAllButton()));
            QVERIFY(batch.succeeded());
            i = 0;
            for (ZuParaPageKit* kit : kits)
                for (size_t s = 0; s < kit->desc().structs.size(); ++s)
                    QCOMPARE(sim.block(kit->registryKey(int(s)).toStdString()), exported[i++]);
        }
    }

    // On a quad-plane with firmware 2.15.5 download-all and upload-all run the game-pad step; the
    // link page's telemetry rate reaches the window.
    void downloadAndUploadAllRunTheGamePad()
    {
        const std::string manualKey = std::string(zucat::kKeyPrefix) + "QPManualCtrlPara2";
        const std::string pitchKey = std::string(zucat::kKeyPrefix) + "FWAirspeedToPitchCtrlPara";
        gncsim::Config c = mwtest::windowSimConfig(PROTOCOL_FCS_QP);
        // 43 is 40 plus the quad-plane's type code 3. The major number stays as the window's
        // standard configuration has it.
        c.firmwareCode = 43;
        c.minor = 15;
        c.patch = 5;
        mwtest::WindowSim rig(m_dir, c);
        QVERIFY(rig.started);
        gncsim::Simulator& sim = rig.sim;
        QByteArray manual(37, '\0');
        // Replaces bytes 4 to 7, the second float, with 2.0 stored low byte first. Four bytes go
        // out and four come in, so the block keeps its 37 bytes.
        manual.replace(4, 4, QByteArray::fromHex("00000040")); // a 2 m/s climb speed
        QByteArray pitch = QByteArray::fromHex("0000803f000000000000a0410000a0c1"); // 1, 0, 20, -20
        QVERIFY(sim.setBlock(manualKey, manual));
        QVERIFY(sim.setBlock(pitchKey, pitch));
        {
            ZUKVMainWindow w;
            mwtest::quickTick(w);
            auto* basic = qobject_cast<BasicCfgPageForm*>(w.session()->page(ZuPageIds::PageBasic));
            auto* pad = qobject_cast<ZuXBOXJSParaForm*>(basic->rowPage(BasicCfgPageForm::RowXBox));
            QVERIFY(pad);
            mwtest::BatchRuns batch(w.session()->batchTask());
            QVERIFY(batch.automatic());
            QVERIFY(batch.succeeded());
            // The entry must be visible for this firmware, since a page can exist while its entry
            // is hidden.
            QVERIFY(!basic->rowEntry(BasicCfgPageForm::RowXBox)->isHidden());
            QCOMPARE(pad->kit()->pageCopy(0), manual);
            QCOMPARE(pad->kit()->pageCopy(1), pitch);

            // The box takes the dive angle as a positive number while the block stores it
            // negative: 10 turns the last float from -20 into -10, bytes 00 00 20 c1. The first
            // three floats stay.
            pad->findChild<QDoubleSpinBox*>(QStringLiteral("doubleSpinBox_FWASTPMaxGlideDiveAngValue"))->setValue(10);
            QVERIFY(batch.clicked(w.uploadAllButton()));
            QVERIFY(batch.succeeded());
            QCOMPARE(sim.block(pitchKey), QByteArray::fromHex("0000803f000000000000a041000020c1"));
            QCOMPARE(sim.block(manualKey), manual);

            // The link page's accepted rate reaches the window.
            auto* link = qobject_cast<ZuComLinkCfgForm*>(basic->rowPage(BasicCfgPageForm::RowComLink));
            QVERIFY(link);
            auto* rates = link->findChild<QComboBox*>(QStringLiteral("cmb_TelPeriodInfoValue"));
            rates->setCurrentIndex(1);
            // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the
            // user. The signal is sent by hand so that the page takes the new index as chosen
            // before the upload button is clicked.
            emit rates->activated(1);
            link->findChild<QPushButton*>(QStringLiteral("btn_TelPeriodInfoUpload"))->click();
            // The rate changes only once the controller has accepted it, so the test waits here
            // instead of comparing at once. The 10 and the 100 ms below are the same rate: 1000 /
            // 100 = 10 per second.
            KV_TRY_COMPARE(w.session()->telemetryCycle(), 10);
            QCOMPARE(sim.telemetryPeriodMs(), 100);
        }
    }
};

KV_TEST(TestBasicWindow)
#include "tst_window_basic.moc"
