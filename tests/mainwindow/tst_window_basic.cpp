// The basic-configuration container inside the main window: built for the vehicle type, a batch
// participant, told of firmware versions, relaying the link page's telemetry period.
#include "mainwindowtest.h"

#include "basiccfgpageform.h"
#include "kvtest.h"
#include "zucustommessagebox.h"
#include "zudownupalltask.h"
#include "zukeldroinstance.h"
#include "zukvmainwindow.h"
#include "zupendingpageform.h"

#include <QUdpSocket>

#include <QListWidget>
#include <QStackedWidget>
#include <QtTest>

class TestBasicWindow : public QObject {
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
        const tVer none { 0, 0, 0, 0 };
        ZuKeldroInstance::instance()->setGNCVer(&none);
        ZuCustomMessageBox::setAutoAnswer({});
        QDir::setCurrent(m_previousDir);
    }

    void basicContainerInTheWindow_data()
    {
        QTest::addColumn<int>("vehicleType");
        QTest::addColumn<int>("rows");
        QTest::newRow("MR") << 1 << 9;
        QTest::newRow("FW") << 2 << 8;
        QTest::newRow("QP") << 3 << 9;
    }
    void basicContainerInTheWindow()
    {
        QFETCH(int, vehicleType);
        QFETCH(int, rows);
        ZuKeldroInstance::instance()->setProtocolType(vehicleType);
        const tVer none { 0, 0, 0, 0 };
        ZuKeldroInstance::instance()->setGNCVer(&none);
        ZUKVMainWindow w;
        auto* basic = qobject_cast<BasicCfgPageForm*>(w.page(ZUKVMainWindow::PageBasic));
        QVERIFY(basic);
        QCOMPARE(w.batchTask()->item(ZuDownUpAllTask::SlotBasic), static_cast<DownUpTaskItem*>(basic));
        QCOMPARE(basic->vehicleType(), vehicleType);
        QCOMPARE(basic->children().stack()->count(), rows);
        QVERIFY(qobject_cast<ZuPendingPageForm*>(basic->rowPage(BasicCfgPageForm::RowInstall)));

        // The version hand-over reaches the container: a model-5 controller shows the payload.
        QListWidgetItem* payload = basic->rowEntry(BasicCfgPageForm::RowPayload);
        const tVer model5 { quint8(40 + vehicleType), 2, 15, 5 };
        ZuKeldroInstance::instance()->setGNCVer(&model5);
        w.onUpdateGNCVerType();
        QVERIFY(!payload->isHidden());
        const tVer model4 { quint8(46 + vehicleType), 2, 15, 5 };
        ZuKeldroInstance::instance()->setGNCVer(&model4);
        w.onUpdateGNCVerType();
        QVERIFY(payload->isHidden());

        emit basic->sigUploadTelcCycle(20);
        QCOMPARE(w.telemetryCycle(), 20);
    }
};

KV_TEST(TestBasicWindow)
#include "tst_window_basic.moc"
