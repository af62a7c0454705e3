// The device-parameter container inside the main window (after the window tests: the operation
// log stays in the directory of the first window): built for every vehicle type, batch
// item of its slot, part of the parameter file with the import flag it is given.
#include "mainwindowtest.h"
#include "zudevparapageform.h"
#include "zudownupalltask.h"
#include "zukvmainwindow.h"
#include "zuparafileexchange.h"

#include "telemetrydata.h"
#include "zucustommessagebox.h"
#include "zukeldroinstance.h"

#include "kvtest.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QUdpSocket>

#include <memory>

namespace {

quint16 unusedPort()
{
    QUdpSocket probe;
    return probe.bind(QHostAddress(QHostAddress::LocalHost), 0) ? probe.localPort() : 0;
}

} // namespace

class TestDevParaWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        mwtest::initResources();
        mwtest::isolateSettings();
        m_previousDir = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
        QVERIFY(mwtest::writeFile(
            m_dir.filePath(QStringLiteral("sysconfig.xml")), mwtest::udpConfig(unusedPort(), unusedPort())));
        registerTelemetryMetaTypes();
        ZuCustomMessageBox::setAutoAnswer([](ZuCustomMessageBox& box) { box.accept(); });
    }
    void cleanupTestCase()
    {
        ZuCustomMessageBox::setAutoAnswer({});
        QDir::setCurrent(m_previousDir);
    }

    void wiring_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("MR") << 1;
        QTest::newRow("FW") << 2;
        QTest::newRow("QP") << 3;
    }
    void wiring()
    {
        QFETCH(int, type);
        ZuKeldroInstance::instance()->setDevParaAdMode(false);
        ZuKeldroInstance::instance()->setProtocolType(type);
        ZUKVMainWindow w;
        auto* dev = qobject_cast<ZuDevParaPageForm*>(w.page(ZUKVMainWindow::PageDevPara));
        QVERIFY(dev);
        QCOMPARE(dev->vehicleType(), type);
        QCOMPARE(w.batchTask()->item(ZuDownUpAllTask::SlotDevPara), static_cast<DownUpTaskItem*>(dev));
        QVERIFY(w.pageEntry(ZUKVMainWindow::PageDevPara)->isHidden());

        // Export, then import with the flag off: the container is a file part and takes the flag.
        const QString file = m_dir.filePath(QStringLiteral("devpara-%1.json").arg(type));
        QCOMPARE(int(w.paraFile()->exportToFile(file)), int(ZuParaFileExchange::ResultDone));
        QVERIFY(dev->importFlag);
        QJsonObject root = QJsonDocument::fromJson(mwtest::readFile(file)).object();
        QJsonObject info = root.value(QStringLiteral("Information")).toObject();
        QJsonObject ver = info.value(QStringLiteral("GNCVerInfo")).toObject();
        const char* const models[] = { "", "QK2 MR GNC", "QK2 FW GNC", "QK QP GNC" };
        ver[QStringLiteral("Version")] = QStringLiteral("[%1]2.19.0").arg(QLatin1String(models[type]));
        if (!ver.contains(QStringLiteral("BuildTime"))) ver[QStringLiteral("BuildTime")] = QStringLiteral("2026");
        info[QStringLiteral("GNCVerInfo")] = ver;
        root[QStringLiteral("Information")] = info;
        QVERIFY(mwtest::writeFile(file, QJsonDocument(root).toJson()));
        w.paraFile()->importFromFile(file, false);
        QVERIFY(!dev->importFlag);
        w.paraFile()->importFromFile(file, true);
        QVERIFY(dev->importFlag);
    }

private:
    QTemporaryDir m_dir;
    QString m_previousDir;
};

KV_TEST(TestDevParaWindow)
#include "tst_window_devpara.moc"
