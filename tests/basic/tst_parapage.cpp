// The page base: the operations reached through each of the three bases, the record filter the
// loop reads, retranslation of captions and help tips, and the handler leaving the loop with the
// page.
#include "kvtest.h"
#include "testpages.h"

#include "zumsgtipform.h"

#include <QSignalSpy>
#include <QtTest>

using namespace paratest;

namespace {

struct LoopPage {
    LoopPage()
    {
        prepareRegistry(PROTOCOL_FCS_MR);
        looper.initLooper(nullptr, PROTOCOL_FCS_MR, COMM_DEVICE_UDP, nullptr, 0, nullptr, 0);
        page = new VIBAnalyzeForm(nullptr, &looper, QStringLiteral("no-kvconfig.xml"));
        page->setProtocol(looper.fcsProtocol());
        looper.addMsgHandler(page);
    }
    ~LoopPage()
    {
        delete page;
        delete looper.protocol();
    }
    void deliver(const QByteArray& package)
    {
        looper.onReceiveData(reinterpret_cast<const tdu1*>(package.constData()), true);
    }
    MsgLooper looper;
    VIBAnalyzeForm* page = nullptr;
};

} // namespace

class TestParaPage : public QObject {
    Q_OBJECT
private slots:
    void operationsThroughEachBase();
    void recordFilter();
    void retranslateCaptionsAndTips();
    void handlerLeavesLoopWithPage();
};

void TestParaPage::operationsThroughEachBase()
{
    LoopPage p;
    ZUPrivateWidget* widget = p.page;
    IDomFileHandler* file = p.page;
    DownUpTaskItem* item = p.page;
    IMsgHandler* handler = p.page;
    QCOMPARE(static_cast<ZuParaPage*>(item), static_cast<ZuParaPage*>(p.page));
    QCOMPARE(qobject_cast<ZuParaPage*>(widget), static_cast<ZuParaPage*>(p.page));

    QCOMPARE(item->taskStepCount(true), 1);
    item->setTaskMode(DOWNUP_TASK_DOWNLOAD_ALL);
    QCOMPARE(item->taskMode(), DOWNUP_TASK_DOWNLOAD_ALL);
    QVERIFY(!p.page->findChild<QPushButton*>(QStringLiteral("btn_VIBSDownload"))->isEnabled());
    item->setTaskMode(DOWNUP_TASK_MANUAL);
    QVERIFY(!item->startTaskStep(true, 1));

    // A download through the button, its reply through the handler base and the queued signal.
    const int sent = p.looper.pendingRequests();
    p.page->on_btn_VIBSDownload_clicked();
    QCOMPARE(p.looper.pendingRequests(), sent + 1);
    QSignalSpy ready(p.page, &ZuParaPage::readyReadGNCMsg);
    const QByteArray reply = packageWith(downloadReply(
        PROTOCOL_FCS_MR, paratest::wireIdOf("IMUFilterPara", PROTOCOL_FCS_MR), QByteArray("\x03\x2A", 2)));
    handler->handleMessage(reinterpret_cast<const tdu1*>(reply.constData()), reply.size(), true);
    QCOMPARE(ready.count(), 1);
    QCOMPARE(p.page->kit()->pageCopy(VIBAnalyzeForm::ImuFilter), QByteArray("\x03\x2A", 2));
    // A telemetry-only package is not queued.
    const QByteArray telemetry = packageWith(QByteArray());
    handler->handleMessage(reinterpret_cast<const tdu1*>(telemetry.constData()), telemetry.size(), true);
    QCOMPARE(ready.count(), 1);

    // The file through the page base: the own copies are exported and the import state kept.
    QJsonObject json;
    QVERIFY(file->saveParaToFile(json));
    QVERIFY(json.contains(QStringLiteral("IMUFilter")));
    p.page->clearImportState();
    QVERIFY(!widget->loadParaFromFile(QJsonObject(), false));
    QVERIFY(p.page->importMessage().contains(QStringLiteral("MsgIMUFilter")));
}

// The page takes its replies only while a request of its own awaits them.
void TestParaPage::recordFilter()
{
    LoopPage p;
    const ZuRecordFilter* filter = static_cast<IMsgHandler*>(p.page)->recordFilter();
    QVERIFY(filter);
    const uchar reply = uchar(ZUFcsProtocolBase::CtrlParaId);
    const uchar ack = uchar(ZUFcsProtocolBase::CtrlParaAckId);
    QVERIFY(!filter->takes(reply));
    QVERIFY(!filter->takes(ack));
    QVERIFY(!filter->takesTelemetry()); // the page's charts come through the telemetry relay
    const QByteArray late = packageWith(
        downloadReply(PROTOCOL_FCS_MR, paratest::wireIdOf("IMUFilterPara", PROTOCOL_FCS_MR), QByteArray(2, '\0')));
    QSignalSpy ready(p.page, &ZuParaPage::readyReadGNCMsg);
    p.page->handleMessage(reinterpret_cast<const tdu1*>(late.constData()), late.size(), true);
    QCOMPARE(ready.count(), 0);

    p.page->on_btn_VIBSDownload_clicked();
    QVERIFY(filter->takes(reply));
    QVERIFY(filter->takes(ack));
    QVERIFY(!filter->takes(0xE2));
    p.page->handleMessage(reinterpret_cast<const tdu1*>(late.constData()), late.size(), true);
    const QByteArray second = packageWith(
        downloadReply(PROTOCOL_FCS_MR, paratest::wireIdOf("IMULPFPara", PROTOCOL_FCS_MR), QByteArray(24, '\0')));
    p.page->handleMessage(reinterpret_cast<const tdu1*>(second.constData()), second.size(), true);
    QCOMPARE(ready.count(), 2);
    // The chain ended: its replies are no longer taken.
    QCOMPARE(p.page->kit()->state(), PARA_TRANS_IDLE);
    QVERIFY(!filter->takes(reply));
}

void TestParaPage::retranslateCaptionsAndTips()
{
    LoopPage p;
    auto* caption = p.page->findChild<QLabel*>(QStringLiteral("label_VibSupp"));
    caption->setText(QStringLiteral("stale"));
    auto* more = p.page->findChild<QPushButton*>(QStringLiteral("btnVibSuppCtrlMore"));
    QVERIFY(more);
    more->click();
    QVERIFY(p.page->helpTip().tip() && p.page->helpTip().tip()->isVisibleTo(p.page));
    QVERIFY(p.page->helpTip().resourceName().contains(QStringLiteral("_mr_"))); // per vehicle
    p.page->retranslate();
    QCOMPARE(caption->text(), QCoreApplication::translate("VIBAnalyzeForm", "LabVibSupp"));
    QVERIFY(!p.page->helpTip().tip()->isVisibleTo(p.page));
}

void TestParaPage::handlerLeavesLoopWithPage()
{
    LoopPage p;
    QSignalSpy rx(&p.looper, &MsgLooper::GNCDataRx);
    const QByteArray reply = packageWith(
        downloadReply(PROTOCOL_FCS_MR, paratest::wireIdOf("IMUFilterPara", PROTOCOL_FCS_MR), QByteArray(2, '\0')));
    p.deliver(reply);
    QCOMPARE(rx.count(), 1); // the page is the loop's one handler
    delete p.page;
    p.page = nullptr;
    p.deliver(reply); // no handler left: the loop offers it to nobody
    QCOMPARE(rx.count(), 1);
}

KV_TEST(TestParaPage)
#include "tst_parapage.moc"
