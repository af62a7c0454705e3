// The advanced container inside the main window (after the window tests: the operation log
// stays in the directory of the first window): batch item of its slot, told of firmware
// models, a part of the parameter file; download-all and upload-all run its take-off steps
// against the simulated controller.
#include "mainwindowtest.h"

#include "../gncsim/simtestsupport.h"
#include "advancedcfgpageform.h"
#include "autotomrform.h"
#include "gncsimulator.h"
#include "kvtest.h"
#include "paracatalogue.h"
#include "ui_autotomrform.h"
#include "zucustommessagebox.h"
#include "zudownupalltask.h"
#include "zukeldroinstance.h"
#include "zukvmainwindow.h"
#include "zuparafileexchange.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QUdpSocket>
#include <QtTest>

#include <cstring>

namespace {

QByteArray floats(std::initializer_list<float> values)
{
    QByteArray b;
    for (float v : values)
        b.append(reinterpret_cast<const char*>(&v), 4);
    return b;
}

std::string keyOf(const char* name)
{
    return std::string(zucat::kKeyPrefix) + name;
}

QByteArray registryBlock(const char* name)
{
    int size = 0;
    const uchar* data = ZuKeldroInstance::instance()->paraManage.getParaData(QString::fromStdString(keyOf(name)), size);
    return data ? QByteArray(reinterpret_cast<const char*>(data), size) : QByteArray();
}

// Marks the file as written for the controller model of the vehicle type.
bool stampModel(const QString& file, int type)
{
    QJsonObject root = QJsonDocument::fromJson(mwtest::readFile(file)).object();
    QJsonObject info = root.value(QStringLiteral("Information")).toObject();
    QJsonObject ver = info.value(QStringLiteral("GNCVerInfo")).toObject();
    const char* const models[] = { "", "QK2 MR GNC", "QK2 FW GNC", "QK QP GNC" };
    ver[QStringLiteral("Version")] = QStringLiteral("[%1]2.19.0").arg(QLatin1String(models[type]));
    if (!ver.contains(QStringLiteral("BuildTime"))) ver[QStringLiteral("BuildTime")] = QStringLiteral("2026");
    info[QStringLiteral("GNCVerInfo")] = ver;
    root[QStringLiteral("Information")] = info;
    return mwtest::writeFile(file, QJsonDocument(root).toJson());
}

const char* const kMrNames[] = { "MRTakeOffCtrlPara", "MRLandingCtrlPara", "AutoLandThrdPara" };

} // namespace

class TestAdvancedWindow : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_previousDir;

private slots:
    void initTestCase()
    {
        mwtest::initResources();
        mwtest::isolateSettings();
        m_previousDir = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
        QUdpSocket a, b;
        QVERIFY(a.bind(QHostAddress(QHostAddress::LocalHost), 0) && b.bind(QHostAddress(QHostAddress::LocalHost), 0));
        QVERIFY(mwtest::writeFile(
            m_dir.filePath(QStringLiteral("sysconfig.xml")), mwtest::udpConfig(a.localPort(), b.localPort())));
        ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok));
    }
    void cleanupTestCase()
    {
        ZuCustomMessageBox::setAutoAnswer({});
        QDir::setCurrent(m_previousDir);
    }

    void wiring_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("mr") << 1;
        QTest::newRow("fw") << 2;
        QTest::newRow("qp") << 3;
        QTest::newRow("none") << 0;
    }
    // The container is the advanced entry's page, the batch item of its slot, and told of
    // firmware models.
    void wiring()
    {
        QFETCH(int, type);
        ZuKeldroInstance::instance()->setProtocolType(type);
        ZUKVMainWindow w;
        auto* advanced = qobject_cast<AdvancedCfgPageForm*>(w.page(ZUKVMainWindow::PageAdvanced));
        QVERIFY(advanced);
        QCOMPARE(w.batchTask()->item(ZuDownUpAllTask::SlotAdvanced), static_cast<DownUpTaskItem*>(advanced));
        QCOMPARE(bool(advanced->mrPage()), type == 1);
        QCOMPARE(bool(advanced->takeOffPage()), type >= 1 && type <= 3);
        const int before = advanced->protectPage()->modelNotices();
        w.onUpdateGNCVerType();
        QCOMPARE(advanced->protectPage()->modelNotices(), before + 1);
    }

    // Download-all fills the page from the controller; an edit goes out with upload-all; the
    // parameter file's export and import leave the registry as it was.
    void mrDownloadUploadAllAndFile()
    {
        gncsim::Config c = gncsim::defaultConfig(1);
        c.listenPort = 0;
        c.peerPort = simtest::freeUdpPort();
        c.telemetryPeriodMs = 100;
        gncsim::Simulator sim(c);
        QVERIFY(sim.start());
        const QByteArray seeds[3] = { floats({ 12.5f, 2.5f }) + QByteArray(1, char(7)),
            floats({ 30 }) + QByteArray(1, char(5)) + floats({ 1.5f, 0.5f }),
            floats({ 4.5f }) + QByteArray("\x50\x00", 2) };
        for (int s = 0; s < 3; ++s)
            QVERIFY(sim.setBlock(keyOf(kMrNames[s]), seeds[s]));
        QVERIFY(mwtest::writeFile(
            m_dir.filePath(QStringLiteral("sysconfig.xml")), mwtest::udpConfig(sim.udpPort(), c.peerPort)));
        ZuKeldroInstance::instance()->setProtocolType(1);
        {
            ZUKVMainWindow w;
            auto* advanced = qobject_cast<AdvancedCfgPageForm*>(w.page(ZUKVMainWindow::PageAdvanced));
            AutoToMrForm* page = advanced->mrPage();
            QVERIFY(page);
            ZuDownUpAllTask* task = w.batchTask();
            QSignalSpy ended(task, &ZuDownUpAllTask::taskEnded);
            QTRY_VERIFY_WITH_TIMEOUT(task->isRunning(), 8000);
            QVERIFY(ended.wait(30000));
            for (int s = 0; s < 3; ++s) {
                QCOMPARE(page->kit()->pageCopy(s), seeds[s]);
                QCOMPARE(registryBlock(kMrNames[s]), seeds[s]);
            }

            page->form()->spinBox_LandSpeedIIValue->setValue(0.75);
            page->form()->spinBox_ClimbHeight->setValue(20);
            QTRY_VERIFY_WITH_TIMEOUT(w.uploadAllButton()->isEnabled(), 30000);
            ended.clear();
            w.uploadAllButton()->click();
            QVERIFY(ended.wait(30000));
            QCOMPARE(int(task->lastOutcome()), int(ZuDownUpAllTask::OutcomeSucceeded));
            QByteArray landing = seeds[1];
            landing.replace(9, 4, floats({ 0.75f }));
            QByteArray takeOff = seeds[0];
            takeOff.replace(0, 4, floats({ 20 }));
            QCOMPARE(sim.block(keyOf(kMrNames[0])), takeOff);
            QCOMPARE(sim.block(keyOf(kMrNames[1])), landing);
            QCOMPARE(sim.block(keyOf(kMrNames[2])), seeds[2]);
            for (int s = 0; s < 3; ++s)
                QCOMPARE(registryBlock(kMrNames[s]), sim.block(keyOf(kMrNames[s])));

            const QString file = m_dir.filePath(QStringLiteral("advanced-mr.json"));
            QCOMPARE(int(w.paraFile()->exportToFile(file)), int(ZuParaFileExchange::ResultDone));
            QVERIFY(stampModel(file, 1));
            QByteArray before[3];
            for (int s = 0; s < 3; ++s)
                before[s] = registryBlock(kMrNames[s]);
            page->form()->spinBox_HomingHeightValue->setValue(55);
            w.paraFile()->importFromFile(file, true);
            for (int s = 0; s < 3; ++s) {
                QCOMPARE(registryBlock(kMrNames[s]), before[s]);
                QCOMPARE(page->kit()->pageCopy(s), before[s]);
            }
            QCOMPARE(page->form()->spinBox_HomingHeightValue->value(), 30.0);
        }
        sim.stop();
    }
};

KV_TEST(TestAdvancedWindow)
#include "tst_window_advanced.moc"
