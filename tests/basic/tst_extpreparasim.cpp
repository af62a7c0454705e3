// The extended-peripherals page against the simulated controller over UDP loopback: the serial
// chain both ways with a refused port and a dropped reply, camera control and actuator round
// trips on multirotors, tachometer and starter round trips with a refused starter write on fixed
// wings, the parameter file into a controller holding other bytes, and the screenshots.
#include "extprefparaform.h"
#include "kvtest.h"
#include "pagesimsupport.h"
#include "paraconformance.h"

#include "downuptask.h"
#include "gncsimulator.h"
#include "paracatalogue.h"
#include "zuctrlcfg.h"
#include "zucustommessagebox.h"

#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <cstring>

using namespace paratest;

namespace {

// Puts the catalogue's prefix in front of a bare parameter name, giving the full name that the
// simulator's setBlock() and block() are called with.
std::string key(const char* name)
{
    return std::string(zucat::kKeyPrefix) + name;
}

// Only blocks whose name is the same for every model code are constants. The actuator block
// depends on the code and goes through actuatorKey().
const std::string kCamera = key("CameraInfoCtrlPara");
const std::string kRpm = key("EngineRPMSelPara");
const std::string kTach = key("TachometerPara");
const std::string kStarter = key("EnableElecStarterPara");

// Seeds and checks must both use this name: a test that wrote the PWM10 block on a model that uses
// PWM15 would compare bytes the page never touches.
std::string actuatorKey(int code)
{
    return key(zuversion::isModel4Or5(quint8(code)) ? "ActuatorPWMInfo.PWM15" : "ActuatorPWMInfo.PWM10");
}

// Starts from the page's default record and overwrites bytes 1 (receive function), 2 (transmit
// function), 3 to 6 (baud rate, in host byte order) and 8 to 12. Bytes 0 and 7 keep their
// defaults. On a little-endian host 57600 is 0xE100 and is stored as 00 E1 00 00.
QByteArray portRecord(int port, int rx, int tx, quint32 baud)
{
    QByteArray b = ExtPrefParaForm::defaultPortRecord(port);
    b[1] = char(rx);
    b[2] = char(tx);
    b.replace(3, 4, QByteArray(reinterpret_cast<const char*>(&baud), 4));
    // Distinct filler in bytes that the tests never edit through a widget. If an upload rebuilt
    // the record from the widgets alone, these bytes would be lost and the comparison would fail.
    b.replace(8, 5, QByteArray("\x11\x22\x33\x44\x55", 5));
    return b;
}

// Nine bytes: max, mid and min as 16-bit words at 0, 2 and 4, the direction at 6 and the unload
// value at 7. The order is max first, so 1900, 1500, 1100 puts 1900 at offset 0.
QByteArray actuatorRecord(quint16 max, quint16 mid, quint16 min, quint8 dir, quint16 unload)
{
    QByteArray b(9, '\0');
    const quint16 w[3] = { max, mid, min };
    std::memcpy(b.data(), w, sizeof w);
    b[6] = char(dir);
    // The last word starts at the odd offset 7, so it is copied as bytes and not written through a
    // quint16 pointer.
    b.replace(7, 2, QByteArray(reinterpret_cast<const char*>(&unload), 2));
    return b;
}

// The page on a controller of the given model and firmware.
struct Rig : Bench {
    // When the bench did not start, page stays null. Each test therefore has to check started
    // before it calls run() or find().
    Rig(PROTOCOL_TYPE type, quint8 code, quint8 minor, quint8 patch, const QString& kv)
        : Bench(type, code, 2, minor, patch)
    {
        if (!started) return;
        page = std::make_unique<ExtPrefParaForm>(nullptr, &looper, kv);
        // The page gets its protocol and version type before it joins the bench, so it is set up
        // for this model before any button is clicked.
        page->setProtocol(looper.fcsProtocol());
        page->updateGNCVerType();
        add(page.get());
    }
    // The body runs before the page member and the Bench base are destroyed, so the page is taken
    // off the bench while both still exist.
    ~Rig()
    {
        if (page) remove(page.get());
    }
    // Clicks the named button and waits up to waitMs for the group's transfer to end. The tests
    // expect true for a completed transfer and false for a refused or unanswered one.
    bool run(const char* button, int group, int waitMs = 3000)
    {
        return clickAndWait(page.get(), page->kit(), button, group, waitMs);
    }
    // Gives null when no child of that type has the name. Most callers use the result directly, so
    // a renamed widget shows up as a crash and not as a failed check.
    template <class T> T* find(const char* name) const { return page->findChild<T*>(QLatin1String(name)); }
    std::unique_ptr<ExtPrefParaForm> page;
};

// The page in English at a working size, saved under name.
bool englishScreenshot(ExtPrefParaForm* page, const QString& name)
{
    // The translator is a local object: it is installed only for the picture and removed before
    // the function returns. A failed load returns before anything has been changed.
    QTranslator english;
    if (!english.load(QStringLiteral(KV_QM_DIR "/keldrovane_en_US.qm"))) return false;
    QCoreApplication::installTranslator(&english);
    page->retranslate();
    page->resize(1000, 620);
    page->show();
    // Runs the event loop for a moment so that the show and resize events are handled and the page
    // is painted before it is saved.
    QTest::qWait(50);
    const bool saved = saveScreenshot(page, name);
    QCoreApplication::removeTranslator(&english);
    // Puts the page's own texts back whether or not the picture was saved.
    page->retranslate();
    return saved;
}

// No command that moves an output or fires a camera was sent.
bool nothingMoved(const gncsim::Simulator& sim)
{
    return sim.recorded().isEmpty();
}

// Collects the batch reports of the page's steps.
class Owner : public IDownUpStepOwner {
public:
    // Keeps only the outcome of each step. The number of entries is what tells the batch test that
    // a step has finished.
    void onStepReport(DownUpTaskProxy*, quint64, bool, bool succeeded) override { reports << succeeded; }
    QList<bool> reports;
};

} // namespace

// Each test row builds its own Rig with its own model code and firmware version. What the rows
// share is the configuration made in initTestCase() and the automatic answer to message boxes.
class tst_ExtPrefParaSim : public QObject {
    Q_OBJECT

private:
    // Lives as long as the test object and removes its directory when destroyed, so what is
    // assembled there stays available to every test.
    QTemporaryDir m_dir;
    QString m_kv;

private slots:
    void initTestCase()
    {
        // Message boxes are answered with Ok by themselves. Without this, a box opened by the page
        // would wait for a user and stall the run.
        ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok));
        m_kv = assembledKvConfig(m_dir.path());
        QVERIFY(!m_kv.isEmpty());
    }
    void cleanupTestCase() { ZuCustomMessageBox::setAutoAnswer({}); }

    void serialPorts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("code");
        // The ports this model must offer for upload. Model 9 has no COM7, so its row lists 4 and
        // 5 only.
        QTest::addColumn<QList<int>>("ports");
        QTest::newRow("MR 9") << 1 << 9 << QList<int> { 4, 5 };
        QTest::newRow("MR 41") << 1 << 41 << QList<int> { 4, 5, 7 };
        QTest::newRow("FW 48") << 2 << 48 << QList<int> { 4, 5, 7 };
    }
    // Download, edit, upload and read back; a refused port and a dropped reply.
    void serialPorts()
    {
        KV_FETCH_VEHICLE(type);
        QFETCH(int, code);
        QFETCH(QList<int>, ports);
        Rig rig(type, quint8(code), 19, 0, m_kv);
        QVERIFY(rig.started);
        // All four ports are filled on every row, also those the model does not offer, so a
        // wrongly chosen port would be seen in the checks below.
        for (int port : { 2, 4, 5, 7 })
            QVERIFY(rig.sim->setPort(port, portRecord(port, 2, 0x83, 57600)));
        const QByteArray com2 = rig.sim->port(2);
        QVERIFY(rig.run("btn_GNCSPFuncDownload", ExtPrefParaForm::SerialGroup));
        const int structs[] = { ExtPrefParaForm::Com4, ExtPrefParaForm::Com5, ExtPrefParaForm::Com7 };
        for (int i = 0; i < 3; ++i) {
            const int port = i == 0 ? 4 : i == 1 ? 5 : 7;
            QCOMPARE(rig.page->kit()->isUploadable(structs[i]), ports.contains(port));
        }
        // Compares the whole record, so the bytes without a widget must have reached the page too.
        QCOMPARE(rig.page->kit()->pageCopy(ExtPrefParaForm::Com5), portRecord(5, 2, 0x83, 57600));

        // COM5 is shown on every model: its receive function and baud rate go out, the rest stays.
        rig.find<QComboBox>("cmb_Com5RxFunValue")->setCurrentIndex(3); // code 4
        rig.find<QSpinBox>("spinBox_Com5BaudRateValue")->setValue(230400);
        QVERIFY(rig.run("btn_GNCSPFuncUpload", ExtPrefParaForm::SerialGroup));
        // Against the downloaded record only the receive function (2 to 4) and the baud rate
        // (57600 to 230400) differ. The transmit function and the filler must survive the upload.
        QByteArray want = portRecord(5, 4, 0x83, 230400);
        QCOMPARE(rig.sim->port(5), want);
        QCOMPARE(rig.sim->port(4), portRecord(4, 2, 0x83, 57600));
        QCOMPARE(rig.sim->port(2), com2); // COM2 is never written
        QVERIFY(rig.run("btn_GNCSPFuncDownload", ExtPrefParaForm::SerialGroup));
        QCOMPARE(rig.page->kit()->confirmed(ExtPrefParaForm::Com5), want);

        // A refused port: the chain ends red, the controller keeps its record and the widgets
        // show the confirmed one.
        gncsim::Faults f;
        // The key is the port and the value the result its write is answered with, so COM5 alone
        // is refused and COM4 still goes through.
        f.portWriteResults.insert(5, 3);
        rig.sim->setFaults(f);
        // Must differ from the confirmed index 3, or the check below could not tell a restored
        // widget from an untouched one.
        rig.find<QComboBox>("cmb_Com5RxFunValue")->setCurrentIndex(1);
        QVERIFY(!rig.run("btn_GNCSPFuncUpload", ExtPrefParaForm::SerialGroup));
        QCOMPARE(rig.sim->port(5), want);
        QCOMPARE(rig.find<QComboBox>("cmb_Com5RxFunValue")->currentIndex(), 3);
        QVERIFY(rig.find<QPushButton>("btn_GNCSPFuncUpload")->isEnabled());

        // A dropped reply: the page's time-out ends it and shows the confirmed records.
        f.portWriteResults.clear();
        f.dropReplyIds = { 0xDF };
        rig.sim->setFaults(f);
        QVERIFY(!rig.run("btn_GNCSPFuncDownload", ExtPrefParaForm::SerialGroup, 2500));
        // The group must be back at idle and not left waiting for a reply that never comes.
        QCOMPARE(rig.page->kit()->state(ExtPrefParaForm::SerialGroup), PARA_TRANS_IDLE);
        QCOMPARE(rig.find<QComboBox>("cmb_Com5RxFunValue")->currentIndex(), 3);
        QVERIFY(rig.find<QPushButton>("btn_GNCSPFuncDownload")->isEnabled());
        rig.sim->setFaults(gncsim::Faults());
        QVERIFY(nothingMoved(*rig.sim));
    }

    void defaultPortsShown_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("code"); // 0: the simulator's own
        QTest::newRow("MR") << 1 << 0;
        QTest::newRow("FW") << 2 << 0;
        QTest::newRow("QP") << 3 << 0;
        QTest::newRow("MR 41") << 1 << 41;
        QTest::newRow("FW 48") << 2 << 48;
    }
    // What a fresh controller holds on its serial ports is a function every combo box lists.
    void defaultPortsShown()
    {
        KV_FETCH_VEHICLE(type);
        QFETCH(int, code);
        // A code of 0 is replaced by the type code in the simulator's default configuration for
        // that vehicle.
        if (code == 0) code = gncsim::defaultConfig(type).firmwareTypeCode();
        Rig rig(type, quint8(code), 19, 0, m_kv);
        QVERIFY(rig.started);
        QVERIFY(rig.run("btn_GNCSPFuncDownload", ExtPrefParaForm::SerialGroup));
        QCOMPARE(rig.page->kit()->confirmed(ExtPrefParaForm::Com5), rig.sim->port(5));
        const int rxItems = int(ExtPrefParaForm::rxFunctionCodes().size());
        const int txItems = int(ExtPrefParaForm::txFunctionCodes().size());
        for (int port : { 4, 5, 7 }) {
            // A port the controller has not (no field of it active) was not read: it shows no value.
            const int s = port == 4 ? ExtPrefParaForm::Com4 : port == 5 ? ExtPrefParaForm::Com5 : ExtPrefParaForm::Com7;
            // Field 0 stands for the whole port here: when it is inactive, the port's two combo
            // boxes are not checked.
            if (!rig.page->kit()->fieldActive(s, 0)) continue;
            for (const char* what : { "RxFunValue", "TxFunValue" }) {
                // Builds names such as cmb_Com4RxFunValue and cmb_Com7TxFunValue.
                const QString name = QStringLiteral("cmb_Com%1%2").arg(port).arg(QLatin1String(what));
                auto* box = rig.page->findChild<QComboBox*>(name);
                QVERIFY2(box, qPrintable(name));
                const int items = what[0] == 'R' ? rxItems : txItems;
                // A combo box with no matching entry has index -1, so a function code missing from
                // the page's list fails here. The count check catches a box filled from the wrong
                // list.
                QVERIFY2(box->count() == items && box->currentIndex() >= 0,
                    qPrintable(QStringLiteral("%1 shows \"%2\"").arg(name, box->currentText())));
            }
        }
        auto* portType = rig.find<QComboBox>("cmb_Com5PortTypeValue");
        QVERIFY(portType);
        QCOMPARE(portType->count(), 2);
    }

    void cameraAndActuator_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("9") << 9;
        QTest::newRow("41") << 41;
    }
    void cameraAndActuator()
    {
        QFETCH(int, code);
        Rig rig(PROTOCOL_FCS_MR, quint8(code), 19, 0, m_kv);
        QVERIFY(rig.started);
        const QByteArray camera = QByteArray::fromHex("2c01f401"); // 300 ms, 500 ms
        const QByteArray act = actuatorRecord(1900, 1500, 1100, 1, 1200);
        QVERIFY(rig.sim->setBlock(kCamera, camera));
        QVERIFY(rig.sim->setBlock(actuatorKey(code), act));
        QVERIFY(rig.run("btn_CameraInfoDownload", ExtPrefParaForm::CameraGroup));
        QVERIFY(rig.run("btn_CameraInfoSignalDownload", ExtPrefParaForm::CamSignalGroup));
        QCOMPARE(rig.page->kit()->pageCopy(ExtPrefParaForm::CameraInfo), camera);
        QCOMPARE(rig.page->kit()->confirmed(ExtPrefParaForm::Actuator), act);
        QCOMPARE(rig.find<QSpinBox>("spinBox_NumValue")->value(), ExtPrefParaForm::actuatorChannel(code));

        // 120 is 0x0078, so the first two bytes become 78 00. The second time is not edited and
        // stays f4 01, which is 500.
        rig.find<QSpinBox>("spinBox_FocusTimeValue")->setValue(120);
        rig.find<QSpinBox>("spinBox_MaxValue")->setValue(2000);
        rig.find<QComboBox>("cmb_ExDirectonValue")->setCurrentIndex(0);
        QVERIFY(rig.run("btn_CameraInfoUpload", ExtPrefParaForm::CameraGroup));
        QVERIFY(rig.run("btn_CameraInfoSignalUpload", ExtPrefParaForm::CamSignalGroup));
        QCOMPARE(rig.sim->block(kCamera), QByteArray::fromHex("7800f401"));
        // Only the maximum and the direction were edited; the middle, minimum and unload values
        // must come back as they were seeded.
        const QByteArray edited = actuatorRecord(2000, 1500, 1100, 0, 1200);
        QCOMPARE(rig.sim->block(actuatorKey(code)), edited);
        QVERIFY(rig.run("btn_CameraInfoSignalDownload", ExtPrefParaForm::CamSignalGroup));
        QCOMPARE(rig.page->kit()->confirmed(ExtPrefParaForm::Actuator), edited);

        // The parameter file into a controller holding other bytes puts the file's values back.
        QVERIFY(rig.run("btn_GNCSPFuncDownload", ExtPrefParaForm::SerialGroup));
        QJsonObject json;
        QVERIFY(rig.page->saveParaToFile(json));
        // These bytes differ from the saved ones in both times, so a value that the import misses
        // cannot match by chance.
        QVERIFY(rig.sim->setBlock(kCamera, QByteArray::fromHex("01000200")));
        QVERIFY(rig.sim->setBlock(actuatorKey(code), actuatorRecord(1000, 1000, 1000, 0, 1000)));
        QVERIFY(rig.run("btn_CameraInfoDownload", ExtPrefParaForm::CameraGroup));
        QVERIFY(rig.run("btn_CameraInfoSignalDownload", ExtPrefParaForm::CamSignalGroup));
        // A declined import runs the checking pass only: the page keeps what it downloaded and
        // an upload sends that.
        const QByteArray otherAct = actuatorRecord(1000, 1000, 1000, 0, 1000);
        rig.page->clearImportState();
        QVERIFY(rig.page->loadParaFromFile(json, false));
        QCOMPARE(rig.page->kit()->pageCopy(ExtPrefParaForm::CameraInfo), QByteArray::fromHex("01000200"));
        QCOMPARE(rig.page->kit()->confirmed(ExtPrefParaForm::Actuator), otherAct);
        QVERIFY(rig.run("btn_CameraInfoSignalUpload", ExtPrefParaForm::CamSignalGroup));
        QCOMPARE(rig.sim->block(actuatorKey(code)), otherAct);
        // The accepted import changes what the page holds. The controller is compared only after
        // the two uploads that carry the values over.
        QVERIFY(rig.page->loadParaFromFile(json, true));
        QVERIFY(rig.run("btn_CameraInfoUpload", ExtPrefParaForm::CameraGroup));
        QVERIFY(rig.run("btn_CameraInfoSignalUpload", ExtPrefParaForm::CamSignalGroup));
        QCOMPARE(rig.sim->block(kCamera), QByteArray::fromHex("7800f401"));
        QCOMPARE(rig.sim->block(actuatorKey(code)), edited);
        QVERIFY(nothingMoved(*rig.sim));

        // The code is part of the name, so the rows do not overwrite each other's picture.
        QVERIFY(englishScreenshot(rig.page.get(), QStringLiteral("extprefpara_mr_%1.png").arg(code)));
    }

    // Download-all and upload-all run every step of the vehicle type against the controller and
    // report each once; the uploads leave the controller's bytes as they were.
    void batchRoundTrip_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("patch"); // 2.18.patch, or 2.19.0 when negative
        QTest::newRow("MR 9 2.18.9") << 1 << 9 << 9;
        QTest::newRow("MR 41 2.19.0") << 1 << 41 << -1;
        QTest::newRow("FW 10") << 2 << 10 << -1;
        QTest::newRow("QP 43") << 3 << 43 << -1;
    }
    void batchRoundTrip()
    {
        KV_FETCH_VEHICLE(type);
        QFETCH(int, code);
        QFETCH(int, patch);
        // A patch of 9 gives firmware 2.18.9, and -1 gives 2.19.0.
        Rig rig(type, quint8(code), patch < 0 ? 19 : 18, quint8(patch < 0 ? 0 : patch), m_kv);
        QVERIFY(rig.started);
        const QByteArray port5 = portRecord(5, 3, 0x84, 38400);
        QVERIFY(rig.sim->setPort(5, port5));
        Owner owner;
        DownUpTaskProxy proxy(&owner);
        rig.page->setTaskHandler(&proxy);
        // The download comes first, so the upload sends records that were read from this
        // controller and can leave its bytes unchanged.
        for (DownUpTaskMode mode : { DOWNUP_TASK_DOWNLOAD_ALL, DOWNUP_TASK_UPLOAD_ALL }) {
            const bool down = mode == DOWNUP_TASK_DOWNLOAD_ALL;
            owner.reports.clear();
            rig.page->setTaskMode(mode);
            const int steps = rig.page->taskStepCount(down);
            // The condition groups as (multirotor and negative patch) ? 3 : 4. The multirotor on
            // 2.19.0 has three steps; the one on 2.18.9, the fixed wing and the QP row have four.
            QCOMPARE(steps, type == PROTOCOL_FCS_MR && patch < 0 ? 3 : 4);
            for (int step = 0; step < steps; ++step) {
                proxy.beginStep();
                QVERIFY(rig.page->startTaskStep(down, step));
                // The list grows by one per step and was cleared for this mode: step 0 waits for
                // one report, step 1 for two. The next step starts only after the report of the
                // current one.
                KV_TRY_COMPARE(owner.reports.size(), step + 1);
                QVERIFY2(owner.reports.last(), qPrintable(QStringLiteral("step %1").arg(step)));
            }
            rig.page->setTaskMode(DOWNUP_TASK_MANUAL);
        }
        QCOMPARE(rig.sim->port(5), port5);
        QCOMPARE(rig.page->kit()->confirmed(ExtPrefParaForm::Com5), port5);
        QVERIFY(nothingMoved(*rig.sim));
        // The proxy and its owner were declared after the rig and are destroyed before it, so the
        // page must let go of the handler first.
        rig.page->setTaskHandler(nullptr);
    }

    // Tachometer, generator speed and starter round trips; a starter write refused with code 2.
    void engineGroups()
    {
        Rig rig(PROTOCOL_FCS_FW, 42, 19, 0, m_kv);
        QVERIFY(rig.started);
        // Byte 0 is the pin configuration and byte 1 the filter value, here 1 and 10. The other
        // four have no edit in this test and serve to show that an upload keeps them.
        const QByteArray tach = QByteArray::fromHex("010a01020304");
        const QByteArray starter = QByteArray::fromHex("0005060708");
        const QByteArray rpm = QByteArray::fromHex("01e803d007aabbccdd");
        QVERIFY(rig.sim->setBlock(kTach, tach));
        QVERIFY(rig.sim->setBlock(kStarter, starter));
        QVERIFY(rig.sim->setBlock(kRpm, rpm));
        QVERIFY(rig.run("btn_TachometerDownload", ExtPrefParaForm::TachGroup));
        QVERIFY(rig.run("btn_StartEngineDownload", ExtPrefParaForm::StarterGroup));
        QVERIFY(rig.run("btn_GeneratorSpeedDownload", ExtPrefParaForm::GenSpeedGroup));
        QCOMPARE(rig.find<QSpinBox>("spinBox_FilterParaValue")->value(), 10);
        QCOMPARE(rig.find<QComboBox>("cmb_PinConfigValue")->currentIndex(), 1);

        rig.find<QComboBox>("cmb_PinConfigValue")->setCurrentIndex(2);
        rig.find<QSpinBox>("spinBox_FilterParaValue")->setValue(40);
        rig.find<QComboBox>("cmb_PWM10ForSigValue")->setCurrentIndex(1);
        rig.find<QComboBox>("cmb_SignalSourcesValue")->setCurrentIndex(2);
        QVERIFY(rig.run("btn_TachometerUpload", ExtPrefParaForm::TachGroup));
        QVERIFY(rig.run("btn_StartEngineUpload", ExtPrefParaForm::StarterGroup));
        QVERIFY(rig.run("btn_GeneratorSpeedUpload", ExtPrefParaForm::GenSpeedGroup));
        // Pin index 2 gives 02 and the filter value 40 gives 0x28; the tail 01020304 is unchanged.
        // In the two blocks below only the first byte follows its combo box.
        QCOMPARE(rig.sim->block(kTach), QByteArray::fromHex("022801020304"));
        QCOMPARE(rig.sim->block(kStarter), QByteArray::fromHex("0105060708"));
        QCOMPARE(rig.sim->block(kRpm), QByteArray::fromHex("02e803d007aabbccdd"));

        gncsim::Faults f;
        f.ownWriteResults.insert(0x6B, 2);
        rig.sim->setFaults(f);
        // Asks for 0 while the controller holds 1 from the upload above, so a write that got
        // through despite the refusal would show in the block.
        rig.find<QComboBox>("cmb_PWM10ForSigValue")->setCurrentIndex(0);
        // Created just before the refused upload, so exactly one text is expected, the one for
        // this failure.
        BoxCatcher boxes;
        QVERIFY(!rig.run("btn_StartEngineUpload", ExtPrefParaForm::StarterGroup));
        QCOMPARE(rig.sim->block(kStarter), QByteArray::fromHex("0105060708"));
        QCOMPARE(rig.page->lastOwnWriteResult(), 2);
        QCOMPARE(boxes.texts.size(), 1);
        rig.sim->setFaults(gncsim::Faults());
        QVERIFY(nothingMoved(*rig.sim));

        QVERIFY(englishScreenshot(rig.page.get(), QStringLiteral("extprefpara_fw.png")));
    }
};

// The moc include after this line is needed because the Q_OBJECT class is defined in a .cpp file,
// and it must follow the class.
KV_TEST(tst_ExtPrefParaSim)
#include "tst_extpreparasim.moc"
