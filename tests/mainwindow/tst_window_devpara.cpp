// The device-parameter container inside the main window (after the window tests: the operation
// log stays in the directory of the first window): built for every vehicle type, batch
// item of its slot, part of the parameter file with the import flag it is given; against the
// simulated controller its motor page takes part in download-all only, and its structures and
// motor information go through the parameter file and back, as the basic container's monitor
// page shows them.
#include "basiccfgpageform.h"
#include "downuprig.h"
#include "mainwindowtest.h"
#include "paracatalogue.h"
#include "zudevparapageform.h"
#include "zudownupalltask.h"
#include "zukvmainwindow.h"
#include "zumonitorparaform.h"
#include "zumotormonitorparaform.h"
#include "zuparafileexchange.h"

#include "telemetrydata.h"
#include "zucustommessagebox.h"
#include "zukeldroinstance.h"

#include "kvtest.h"

#include <QDoubleSpinBox>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>

#include <memory>

namespace {

QByteArray floatBytes(float v)
{
    return QByteArray(reinterpret_cast<const char*>(&v), sizeof v);
}

} // namespace

class TestDevParaWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_dir.enter();
        QVERIFY(m_dir.writeIdleLink());
        registerTelemetryMetaTypes();
        ZuCustomMessageBox::setAutoAnswer([](ZuCustomMessageBox& box) { box.accept(); });
    }
    void cleanupTestCase() { m_dir.leave(); }

    void wiring_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("MR") << 1;
        QTest::newRow("FW") << 2;
        QTest::newRow("QP") << 3;
    }
    void wiring()
    {
        KV_FETCH_VEHICLE(type);
        ZuKeldroInstance::instance()->setDevParaAdMode(false);
        ZuKeldroInstance::instance()->setProtocolType(type);
        ZUKVMainWindow w;
        auto* dev = qobject_cast<ZuDevParaPageForm*>(w.session()->page(ZuPageIds::PageDevPara));
        QVERIFY(dev);
        QCOMPARE(dev->vehicleType(), type);
        QCOMPARE(w.session()->batchTask()->item(ZuPageRegistry::row(ZuPageIds::PageDevPara).batchPlace()),
            static_cast<DownUpTaskItem*>(dev));
        QVERIFY(w.pageEntry(ZuPageIds::PageDevPara)->isHidden());

        // Export, then import with the flag off: the container is a file part and takes the flag.
        const QString file = m_dir.filePath(QStringLiteral("devpara-%1.json").arg(protocolTypeCode(type)));
        QCOMPARE(int(w.session()->paraFile()->exportToFile(file)), int(ZuParaFileExchange::ResultDone));
        QVERIFY(dev->importFlag);
        QJsonObject root = QJsonDocument::fromJson(mwtest::readFile(file)).object();
        QJsonObject info = root.value(QStringLiteral("Information")).toObject();
        QJsonObject ver = info.value(QStringLiteral("GNCVerInfo")).toObject();
        const char* const models[] = { "", "QK2 MR GNC", "QK2 FW GNC", "QK QP GNC" };
        ver[QStringLiteral("Version")]
            = QStringLiteral("[%1]2.19.0").arg(QLatin1String(models[protocolTypeCode(type)]));
        if (!ver.contains(QStringLiteral("BuildTime"))) ver[QStringLiteral("BuildTime")] = QStringLiteral("2026");
        info[QStringLiteral("GNCVerInfo")] = ver;
        root[QStringLiteral("Information")] = info;
        QVERIFY(mwtest::writeFile(file, QJsonDocument(root).toJson()));
        w.session()->paraFile()->importFromFile(file, false);
        QVERIFY(!dev->importFlag);
        w.session()->paraFile()->importFromFile(file, true);
        QVERIFY(dev->importFlag);
    }

    void motorPageThroughTheWindow_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("MR") << 1;
        QTest::newRow("FW") << 2;
        QTest::newRow("QP") << 3;
    }
    void motorPageThroughTheWindow()
    {
        KV_FETCH_VEHICLE(type);
        const char* const names[]
            = { "MRMotorTestPara", "MRMotorMonitorPara", "FWMotorTestPara", "FWMotorMonitorPara" };
        const QList<int> structures = type == PROTOCOL_FCS_MR ? QList<int> { 0, 1 }
            : type == PROTOCOL_FCS_FW                         ? QList<int> { 2, 3 }
                                                              : QList<int> { 0, 1, 2, 3 };
        auto keyOf = [&](int s) { return std::string(zucat::kKeyPrefix) + names[s]; };
        auto bytesOf = [](int s, char fill) { return QByteArray(s % 2 ? 15 : 25, fill); };

        gncsim::Config config = mwtest::windowSimConfig(type);
        // The motor layout page uploads only while a multirotor reports its wait mode.
        if (type != PROTOCOL_FCS_FW) config.fcMode = 0x10;
        mwtest::WindowSim rig(m_dir, config);
        QVERIFY(rig.started);
        gncsim::Simulator& sim = rig.sim;
        for (int s : structures) {
            // Small values: inside every default range.
            QByteArray b = bytesOf(s, '\0');
            b[s % 2 ? 10 : 20] = char(1 + s % 3);
            if (s % 2 == 0) b.replace(2, 4, floatBytes(s == 0 ? 22.2f : 24.0f)); // the standard voltage
            QVERIFY(sim.setBlock(keyOf(s), b));
        }
        ZuKeldroInstance::instance()->setDevParaAdMode(false);
        downup::BoxRecorder boxes;
        ZUKVMainWindow w;
        mwtest::quickTick(w);
        auto* dev = qobject_cast<ZuDevParaPageForm*>(w.session()->page(ZuPageIds::PageDevPara));
        QVERIFY(dev);
        auto* page = qobject_cast<ZuMotorMonitorParaForm*>(dev->motorPage());
        QVERIFY(page);

        // The automatic download-all after the version runs the page's steps.
        mwtest::BatchRuns batch(w.session()->batchTask());
        QVERIFY(batch.waitEnded());
        QVERIFY(batch.succeeded());
        QCOMPARE(page->taskStepCount(true), structures.size());
        for (int s : structures)
            QCOMPARE(page->kit()->pageCopy(s), sim.block(keyOf(s)));
        // The basic container's monitor page shows the voltages the device page downloaded.
        auto* basic = qobject_cast<BasicCfgPageForm*>(w.session()->page(ZuPageIds::PageBasic));
        QVERIFY(basic);
        auto* monitor = qobject_cast<ZuMonitorParaForm*>(basic->rowPage(BasicCfgPageForm::RowMonitor));
        QVERIFY(monitor);
        if (type != PROTOCOL_FCS_FW)
            KV_TRY_COMPARE(monitor->findChild<QLabel*>(QStringLiteral("label_CMIMRVoltStdValue"))->text(),
                QStringLiteral("22.2V"));
        if (type != PROTOCOL_FCS_MR)
            KV_TRY_COMPARE(
                monitor->findChild<QLabel*>(QStringLiteral("label_CMIFWVoltStdValue"))->text(), QStringLiteral("24V"));

        // The entry shows in the device-parameter mode only.
        QVERIFY(w.pageEntry(ZuPageIds::PageDevPara)->isHidden());
        w.onKVDevParaAdMode(true);
        QVERIFY(!w.pageEntry(ZuPageIds::PageDevPara)->isHidden());
        w.onKVDevParaAdMode(false);
        QVERIFY(w.pageEntry(ZuPageIds::PageDevPara)->isHidden());

        // Export, change, import: the structures and the motor information come back.
        MotorPropInfo info;
        info.eleTone = QStringLiteral("ESC 40A");
        info.motor = QStringLiteral("M4010");
        info.propeller = QStringLiteral("CF");
        info.diameter = 13;
        info.pitch = 4;
        page->setLocalMotorInfo(info, type != PROTOCOL_FCS_FW);
        QList<QByteArray> exported;
        for (int s = 0; s < 4; ++s)
            exported << page->kit()->pageCopy(s);
        const QString file = m_dir.filePath(QStringLiteral("motor-%1.json").arg(protocolTypeCode(type)));
        QCOMPARE(int(w.session()->paraFile()->exportToFile(file)), int(ZuParaFileExchange::ResultDone));
        for (int s : structures) {
            const QByteArray other = bytesOf(s, '\0');
            QVERIFY(page->kit()->apply(s, reinterpret_cast<const uchar*>(other.constData()), other.size(), true));
        }
        page->setLocalMotorInfo(MotorPropInfo(), type != PROTOCOL_FCS_FW);
        w.session()->paraFile()->importFromFile(file, true);
        for (int s : structures)
            QCOMPARE(page->kit()->pageCopy(s), exported[s]);
        MotorPropInfo back;
        ZuKeldroInstance::instance()->getMotorPropInfo(back, type != PROTOCOL_FCS_FW);
        QCOMPARE(back.motor, info.motor);
        QCOMPARE(back.diameter, 13);
        // What the device page exported is what the monitor page shows after the import.
        const MotorPropInfo& shown = monitor->motorInfo(type != PROTOCOL_FCS_FW);
        QCOMPARE(shown.eleTone, info.eleTone);
        QCOMPARE(shown.motor, info.motor);
        QCOMPARE(shown.propeller, info.propeller);
        QCOMPARE(shown.diameter, info.diameter);
        QCOMPARE(shown.pitch, info.pitch);
        const QString motorLabel
            = QLatin1String(type != PROTOCOL_FCS_FW ? "label_MRCMIMotorValue" : "label_FWCMIMotorValue");
        QCOMPARE(monitor->findChild<QLabel*>(motorLabel)->text(), info.motor);

        // Upload-all leaves the motor structures alone.
        const quint64 uploadsBefore = sim.counters().requests[0xFC];
        QList<QByteArray> held;
        for (int s : structures)
            held << sim.block(keyOf(s));
        const QString box
            = QLatin1String(type == PROTOCOL_FCS_FW ? "spinBox_FWMTPVoltStdValue" : "spinBox_MRMTPVoltStdValue");
        page->findChild<QDoubleSpinBox*>(box)->setValue(12);
        QVERIFY(batch.clicked(w.uploadAllButton()));
        QVERIFY(batch.succeeded());
        QVERIFY(sim.counters().requests[0xFC] > uploadsBefore);
        for (int i = 0; i < structures.size(); ++i)
            QCOMPARE(sim.block(keyOf(structures[i])), held[i]);
    }

    // An import that takes values otherwise than the file holds them counts those upload-all
    // sends and names apart those of the device page, which upload-all leaves out.
    void importChangesUploadAllLeavesOut()
    {
        gncsim::Config config = mwtest::windowSimConfig(PROTOCOL_FCS_MR);
        config.fcMode = 0x10;
        mwtest::WindowSim rig(m_dir, config);
        QVERIFY(rig.started);
        ZuKeldroInstance::instance()->setDevParaAdMode(false);
        ZUKVMainWindow w;
        mwtest::quickTick(w);
        mwtest::BatchRuns batch(w.session()->batchTask());
        QVERIFY(batch.automatic());
        QVERIFY(batch.succeeded());
        // The sync pass after it is over: nothing overwrites what the import takes.
        QVERIFY(batch.synced.count() > 0 || kvtest::waitSignal(batch.synced));
        const QString file = m_dir.filePath(QStringLiteral("changes.json"));
        QCOMPARE(int(w.session()->paraFile()->exportToFile(file)), int(ZuParaFileExchange::ResultDone));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QJsonObject root = QJsonDocument::fromJson(f.readAll()).object();
        f.close();
        QJsonObject test = root.value(QStringLiteral("MRMotorTestPara")).toObject();
        QVERIFY(test.contains(QStringLiteral("Enable")));
        test.insert(QStringLiteral("Enable"), QStringLiteral("2")); // taken as 1
        root.insert(QStringLiteral("MRMotorTestPara"), test);
        QJsonObject curve = root.value(QStringLiteral("MRThrustCurvePara")).toObject();
        QVERIFY(curve.contains(QStringLiteral("K")));
        curve.insert(QStringLiteral("K"), QStringLiteral("0.1234567891")); // finer than a float
        root.insert(QStringLiteral("MRThrustCurvePara"), curve);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QJsonDocument(root).toJson());
        f.close();

        downup::BoxRecorder boxes;
        QCOMPARE(int(w.session()->paraFile()->importFromFile(file, true)), int(ZuParaFileExchange::ResultDone));
        const QString sent = QStringLiteral("MRThrustCurvePara.K: 0.1234567891 -> 0.12345679");
        const QString kept = QStringLiteral("MRMotorTestPara.Enable: 2 -> 1");
        QCOMPARE(w.session()->paraFile()->importChanges(), QStringList { sent });
        QCOMPARE(w.session()->paraFile()->importChangesNotUploaded(), QStringList { kept });
        // The box: the one value upload-all sends, counted, before its advice; the other after.
        const QString done = boxes.texts.value(boxes.texts.size() - 1);
        // Where a text starts in the box, in whichever language the window runs.
        const auto at = [&done](const char* key) {
            const QString t = QCoreApplication::translate("ZUKVMainWindow", key);
            return done.indexOf(t.left(t.indexOf(QLatin1String("%1"))));
        };
        const int adjusted = at("MsgImportValuesAdjusted");
        const int advice = at("MsgImportNothingSentYet");
        const int apart = at("MsgImportValuesNotUploaded");
        QVERIFY2(adjusted >= 0 && advice > adjusted && apart > advice, qPrintable(done));
        QVERIFY2(done.indexOf(sent) > adjusted && done.indexOf(sent) < advice, qPrintable(done));
        QVERIFY2(done.indexOf(kept) > apart, qPrintable(done));
    }

private:
    mwtest::WorkDir m_dir;
};

KV_TEST(TestDevParaWindow)
#include "tst_window_devpara.moc"
