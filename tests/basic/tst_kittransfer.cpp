// The kit's transfer side: what an accepted upload stores, the saved page state, per-group
// transfers and the outcome policies.
#include "kvtest.h"
#include "logtail.h"
#include "testpages.h"
#include "userinput.h"
#include "zulogenglish.h"
#include "zuresources.h"

#include <QDoubleSpinBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTranslator>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <utility>

#include <cstring>

using namespace paratest;

namespace {

using Edit = std::function<void(ZuParaPageDesc&)>;

std::unique_ptr<Harness> twinHarness(const Edit& edit = {}, PROTOCOL_TYPE vehicleType = PROTOCOL_FCS_MR)
{
    return makeHarness(
        [edit](const QString& kv, PROTOCOL_TYPE type) {
            prepareRegistry(type);
            return static_cast<QWidget*>(new TwinGroupTestPage(kv, type, edit));
        },
        [](QWidget* w) { return static_cast<TwinGroupTestPage*>(w)->kit; }, vehicleType);
}

std::unique_ptr<Harness> vibHarness()
{
    return makeHarness(conformancePages()[0].make, conformancePages()[0].kit, PROTOCOL_FCS_MR);
}

std::unique_ptr<Harness> attitudeHarness()
{
    return makeHarness(conformancePages()[2].make, conformancePages()[2].kit, PROTOCOL_FCS_MR);
}

// The run's ledger open for a test's scope, as a batch holds it.
struct OpenLedger {
    OpenLedger() { DownUpRunLedger::instance().open(); }
    ~OpenLedger() { DownUpRunLedger::instance().close(); }
};

class Owner : public IDownUpStepOwner {
public:
    void onStepReport(DownUpTaskProxy*, quint64, bool isDownload, bool succeeded) override
    {
        reports << QString::fromLatin1("%1:%2").arg(isDownload).arg(succeeded);
    }
    void onStepRefused(DownUpTaskProxy*, quint64, bool isDownload, const ZuText& reason) override
    {
        reports << QString::fromLatin1("%1:refused:%2").arg(isDownload).arg(reason.shown());
        lastReason = reason;
    }
    void onStepRequest(DownUpTaskProxy*, int sent) override { requests += sent; }
    void onStructureWritten(DownUpTaskProxy*, const QString& structure) override { written << structure; }
    void onStructureRefused(DownUpTaskProxy*, const QString& structure) override { refused << structure; }
    QStringList reports;
    int requests = 0;
    QStringList written; // one for each acknowledgement
    QStringList refused;
    ZuText lastReason; // of the last refusal
};

// A page of the harness in a batch of the given mode, reporting to owner.
struct Batch {
    Batch(Harness& h, DownUpTaskMode mode)
        : proxy(&owner)
        , item(dynamic_cast<DownUpTaskItem*>(h.page.get()))
    {
        item->setTaskHandler(&proxy);
        item->setTaskMode(mode);
        proxy.beginStep();
    }
    Owner owner;
    DownUpTaskProxy proxy;
    DownUpTaskItem* item;
};

// The ways an upload ends without its own answer.
enum UnansweredEnd {
    GivenUp, // the timed page's last time-out
    Abandoned,
    LiveGivenUp, // the live timer
    DownloadOver, // the user's download of the group
    BatchDownloadOver,
    UploadOver, // the next upload of the timed group
    Superseded, // another group's timed transfer
    BatchEnded,
    Repointed,
    PageClosed
};

QSpinBox* spin(Harness& h, const char* name)
{
    return h.page->findChild<QSpinBox*>(QLatin1String(name));
}

ZuTwinkleLabel* dot(Harness& h, const char* name)
{
    return h.page->findChild<ZuTwinkleLabel*>(QLatin1String(name));
}

QByteArray u16At2(int v)
{
    QByteArray b(4, '\0');
    b[2] = char(v & 0xFF);
    b[3] = char(v >> 8);
    return b;
}

// The twin page with the first group's live timer in the test's hand, after a first download of
// 500 into that group.
struct LiveTwin {
    std::unique_ptr<Harness> h;
    ManualTimer* live;
};
LiveTwin liveTwin()
{
    auto owned = std::make_unique<ManualTimer>();
    LiveTwin twin { twinHarness(), owned.get() };
    twin.h->kit->setLiveTimer(0, std::move(owned));
    twin.h->kit->startDownload(0);
    twin.h->reply(downloadReply(PROTOCOL_FCS_MR, TwinGroupTestPage::IdA, u16At2(500)));
    return twin;
}

QByteArray registryBytes(ZuParaPageKit* kit, int s, int size)
{
    QByteArray b(size, '\0');
    ZuKeldroInstance::instance()->paraManage.copyParaData(
        kit->registryKey(s), reinterpret_cast<uchar*>(b.data()), size);
    return b;
}

// The PWM output voltages (0x6D read, 0x6C set) as structure TwinB on their own commands.
ZuTransport pwmVoltage()
{
    ZuTransport t;
    t.replyId = 0x6D;
    t.ackId = 0x6C;
    t.request = [](ZUFcsProtocolBase* p, int, uchar& len) { return p->readPWMVoltage(len); };
    t.parseReply = [](ZUFcsProtocolBase* p, const uchar* rec, uchar* out) {
        return p->respondReadPWMVoltage(rec, reinterpret_cast<tGNCPWMVoltage*>(out)) == 0 ? int(sizeof(tGNCPWMVoltage))
                                                                                          : -1;
    };
    t.upload = [](ZUFcsProtocolBase* p, int, const uchar* bytes, int size, uchar& len) {
        len = uchar(size);
        return p->setPWMVoltage(const_cast<uchar*>(bytes), len);
    };
    t.parseAck = [](ZUFcsProtocolBase* p, const uchar* rec) {
        uchar result = 0;
        return p->respondSetPWMVoltage(rec, &result) == 0 ? int(result) : -1;
    };
    return t;
}

Edit pwmOnTwinB(bool timer = false)
{
    return [timer](ZuParaPageDesc& d) {
        d.structs[1].size = int(sizeof(tGNCPWMVoltage));
        d.structs[1].on(pwmVoltage());
        d.options.timer = timer;
    };
}

QByteArray record(uchar id, const QByteArray& data)
{
    return gncsupport::record(id, data.constData(), data.size());
}

} // namespace

class tst_KitTransfer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        kvInitWidgetResources(); // the boxes' icons
        ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok));
    }

    // An accepted upload stores the bytes that were sent, not what the box shows by then.
    void acceptedUploadStoresWhatWasSent_data()
    {
        QTest::addColumn<bool>("registryRoad");
        QTest::newRow("own copy") << false;
        QTest::newRow("registry") << true;
    }
    void acceptedUploadStoresWhatWasSent()
    {
        QFETCH(bool, registryRoad);
        auto h = registryRoad ? attitudeHarness() : vibHarness();
        const int size = h->kit->desc().structs[0].size;
        const QByteArray first(size, '\0');
        if (registryRoad)
            h->download(0, { first });
        else
            h->download(0, { QByteArray("\x03\x2A", 2), QByteArray(24, '\0') });
        QAbstractSpinBox* box = h->kit->fieldBox(0, registryRoad ? 0 : 1);
        auto setBox = [box](double v) {
            if (auto* i = qobject_cast<QSpinBox*>(box))
                i->setValue(int(v));
            else
                static_cast<QDoubleSpinBox*>(box)->setValue(v);
        };
        setBox(12);
        h->kit->startUpload(0);
        const QByteArray sent = h->last().bytes;
        setBox(30);
        h->reply(uploadAck(PROTOCOL_FCS_MR, h->last().id, 0));
        if (registryRoad)
            QCOMPARE(registryBytes(h->kit, 0, size), sent);
        else
            QCOMPARE(h->kit->confirmed(0), sent);
        // The edit made meanwhile stays on the box.
        QCOMPARE(h->kit->pageCopy(0) == sent, false);
        QCOMPARE(h->kit->fieldBox(0, registryRoad ? 0 : 1)->text().toDouble(), 30.0);
    }

    // The saved state comes back as it was: a never-downloaded page stays not uploadable, a
    // downloaded one gets its copy, confirmed copy and box back.
    void savedStateRestored_data()
    {
        QTest::addColumn<bool>("downloaded");
        QTest::newRow("never downloaded") << false;
        QTest::newRow("downloaded") << true;
    }
    void savedStateRestored()
    {
        QFETCH(bool, downloaded);
        auto h = vibHarness();
        const QByteArray imu("\x03\x2A", 2);
        if (downloaded) h->download(0, { imu, QByteArray(24, '\0') });
        const QByteArray state = h->kit->saveState();
        const QByteArray copy = h->kit->pageCopy(0);
        // What a checking pass may leave behind: other values, marked filled.
        const QByteArray other("\x05\x07", 2);
        h->kit->apply(0, reinterpret_cast<const uchar*>(other.constData()), 2, true);
        QVERIFY(h->kit->restoreState(state));
        QCOMPARE(h->kit->isUploadable(0), downloaded);
        QCOMPARE(h->kit->pageCopy(0), copy);
        QCOMPARE(h->kit->confirmed(0), downloaded ? imu : QByteArray(2, '\0'));
        QCOMPARE(spin(*h, "spinBox_VibSuppValue")->value(), downloaded ? 42 : 0);
        QVERIFY(!h->kit->restoreState(state.left(5)));
        QCOMPARE(h->kit->pageCopy(0), copy);
    }

    // Each group has its own transfer: a second start leaves the first one's request in flight.
    void groupsTransferApart()
    {
        auto h = twinHarness();
        h->kit->startDownload(0);
        h->kit->startDownload(1);
        QCOMPARE(h->sent.size(), 2);
        h->reply(downloadReply(PROTOCOL_FCS_MR, TwinGroupTestPage::IdA, u16At2(500)));
        QCOMPARE(spin(*h, "spinBox_TwinA")->value(), 500);
        QCOMPARE(h->kit->state(0), PARA_TRANS_IDLE);
        QCOMPARE(h->kit->state(1), PARA_TRANS_DOWNLOAD);
        h->reply(downloadReply(PROTOCOL_FCS_MR, TwinGroupTestPage::IdB, QByteArray(1, '\x09')));
        QCOMPARE(spin(*h, "spinBox_TwinB")->value(), 9);
        QCOMPARE(h->kit->state(1), PARA_TRANS_IDLE);
    }

    // A timed group started while another group's untimed request is unanswered supersedes that
    // request: the late reply is not taken.
    void timedStartSupersedesUntimedRequest()
    {
        ZuTransferOptions b;
        b.storage = ZuTransferOptions::OwnCopies;
        b.collect = ZuTransferOptions::PageCopy;
        b.timer = true;
        auto h = twinHarness([b](ZuParaPageDesc& d) { d.groups[1].transfer(b); });
        h->kit->startDownload(0);
        h->kit->startDownload(1);
        QCOMPARE(h->kit->state(0), PARA_TRANS_IDLE);
        h->reply(downloadReply(PROTOCOL_FCS_MR, TwinGroupTestPage::IdA, u16At2(500)));
        QCOMPARE(spin(*h, "spinBox_TwinA")->value(), 0);
        h->reply(downloadReply(PROTOCOL_FCS_MR, TwinGroupTestPage::IdB, QByteArray(1, '\x09')));
        QCOMPARE(spin(*h, "spinBox_TwinB")->value(), 9);
        QCOMPARE(h->kit->state(1), PARA_TRANS_IDLE);
    }

    // An edit made while the acknowledgement travels: the sent bytes are stored, the widget and
    // the page copy keep the edit (and a later upload sends it).
    void editDuringAcknowledgementStays()
    {
        auto h = twinHarness();
        h->kit->startDownload(0);
        h->reply(downloadReply(PROTOCOL_FCS_MR, TwinGroupTestPage::IdA, u16At2(500)));
        spin(*h, "spinBox_TwinA")->setValue(600);
        h->kit->startUpload(0);
        const QByteArray sent = h->last().bytes;
        spin(*h, "spinBox_TwinA")->setValue(700);
        h->reply(uploadAck(PROTOCOL_FCS_MR, TwinGroupTestPage::IdA, 0));
        QCOMPARE(h->kit->confirmed(0), sent);
        QCOMPARE(spin(*h, "spinBox_TwinA")->value(), 700);
        const QList<QByteArray> again = h->upload(0);
        QCOMPARE(again.value(0), u16At2(700));
    }

    // Live uploads of an untimed group: an acknowledgement names only the record, so while
    // others are in flight it settles nothing; once the last is answered the record read back
    // is what is stored and shown (a refusal, whichever it answered, included). A timed group
    // keeps one request in flight. An acknowledgement lost leaves the newest request in flight:
    // no value is ever taken as accepted on an answer meant for another.
    void liveUploadsSettleInOrder_data()
    {
        QTest::addColumn<bool>("timedGroup");
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<QList<int>>("acks");
        QTest::addColumn<int>("afterFirstAck");
        QTest::addColumn<int>("readBack"); // -1: no read asked
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("stillWaiting");
        QList<int> eleven;
        for (int v = 1; v <= 11; ++v)
            eleven << v * 10;
        const QList<int> tenAccepted { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 };
        QTest::newRow("accept-accept") << false << QList<int> { 10, 20 } << QList<int> { 0, 0 } << 500 << 20 << 20 << 20
                                       << false;
        QTest::newRow("accept-refuse") << false << QList<int> { 10, 20 } << QList<int> { 0, 1 } << 500 << 10 << 10 << 10
                                       << false;
        QTest::newRow("refuse-accept") << false << QList<int> { 10, 20 } << QList<int> { 1, 0 } << 500 << 20 << 20 << 20
                                       << false;
        QTest::newRow("refuse-refuse") << false << QList<int> { 10, 20 } << QList<int> { 1, 1 } << 500 << 500 << 500
                                       << 500 << false;
        QTest::newRow("older accepted, newest in flight")
            << false << QList<int> { 10, 20, 30 } << QList<int> { 0 } << 500 << -1 << 500 << 30 << true;
        QTest::newRow("older refused, newest in flight")
            << false << QList<int> { 10, 20 } << QList<int> { 1 } << 500 << -1 << 500 << 20 << true;
        // An acknowledgement lost on the way: the next ones settle nothing, the newest value is
        // never taken as accepted.
        QTest::newRow("lost ack then next acks") << false << eleven << tenAccepted << 500 << -1 << 500 << 110 << true;
        // The first upload, replaced unanswered, may take the first acknowledgement: the record
        // read back decides.
        QTest::newRow("timed: one in flight")
            << true << QList<int> { 10, 20 } << QList<int> { 0, 0 } << 500 << 20 << 20 << 20 << false;
    }
    void liveUploadsSettleInOrder()
    {
        QFETCH(bool, timedGroup);
        QFETCH(QList<int>, values);
        QFETCH(QList<int>, acks);
        QFETCH(int, afterFirstAck);
        QFETCH(int, readBack);
        QFETCH(int, stored);
        QFETCH(int, shown);
        QFETCH(bool, stillWaiting);
        auto h = twinHarness([timedGroup](ZuParaPageDesc& d) { d.options.timer = timedGroup; });
        h->kit->startDownload(0);
        h->reply(downloadReply(PROTOCOL_FCS_MR, TwinGroupTestPage::IdA, u16At2(500)));
        QSpinBox* box = spin(*h, "spinBox_TwinA");
        for (int v : values) {
            box->setValue(v);
            h->kit->startUpload(0);
            QCOMPARE(h->last().bytes, u16At2(quint16(v)));
        }
        QSignalSpy ended(h->kit, &ZuParaPageKit::transferEnded);
        const int sentBefore = int(h->sent.size());
        for (int n = 0; n < acks.size(); ++n) {
            h->reply(uploadAck(PROTOCOL_FCS_MR, TwinGroupTestPage::IdA, quint8(acks[n])));
            if (n == 0) QCOMPARE(h->kit->confirmed(0), u16At2(quint16(afterFirstAck)));
        }
        // A read of the record is asked only where the acknowledgements cannot tell.
        QCOMPARE(int(h->sent.size()) - sentBefore, readBack < 0 ? 0 : 1);
        if (readBack >= 0) {
            QCOMPARE(h->kit->state(0), PARA_TRANS_UPLOAD);
            h->reply(downloadReply(PROTOCOL_FCS_MR, TwinGroupTestPage::IdA, u16At2(readBack)));
        }
        QCOMPARE(h->kit->confirmed(0), u16At2(quint16(stored)));
        QCOMPARE(box->value(), shown);
        QCOMPARE(h->kit->pageCopy(0), u16At2(quint16(shown)));
        QCOMPARE(h->kit->state(0) == PARA_TRANS_UPLOAD, stillWaiting);
        // One end per answered request; a timed group answers only the request in flight.
        QCOMPARE(ended.size(), timedGroup ? 1 : acks.size());
        if (!stillWaiting) QCOMPARE(ended.last().at(2).toBool(), readBack == values.last() || timedGroup);
        // Nothing more is taken once every request is settled.
        h->reply(uploadAck(PROTOCOL_FCS_MR, TwinGroupTestPage::IdA, 0));
        if (!stillWaiting) QCOMPARE(h->kit->confirmed(0), u16At2(quint16(stored)));
    }

    // A timed group whose acknowledgements come in send order: an upload started while earlier
    // ones of the record are unanswered (each resend counts) waits past their answers, accepted
    // or refused, for its own; an earlier request the ring dropped unsent gets none.
    void earlierAcksFirst_data()
    {
        QTest::addColumn<int>("resends"); // time-outs of the first upload before the second
        QTest::addColumn<bool>("dropFirst");
        QTest::addColumn<QList<int>>("acks");
        QTest::addColumn<QList<int>>("storedAfter"); // after each acknowledgement
        QTest::addColumn<bool>("stillWaiting");
        QTest::newRow("earlier accepted, then own")
            << 0 << false << QList<int> { 0, 0 } << QList<int> { 500, 20 } << false;
        QTest::newRow("earlier refused, then own")
            << 0 << false << QList<int> { 1, 0 } << QList<int> { 500, 20 } << false;
        QTest::newRow("earlier accepted, own refused")
            << 0 << false << QList<int> { 0, 1 } << QList<int> { 500, 500 } << false;
        QTest::newRow("only the earlier answered") << 0 << false << QList<int> { 0 } << QList<int> { 500 } << true;
        QTest::newRow("earlier sent twice")
            << 1 << false << QList<int> { 0, 0, 0 } << QList<int> { 500, 500, 20 } << false;
        QTest::newRow("earlier dropped unsent") << 0 << true << QList<int> { 0 } << QList<int> { 20 } << false;
    }
    void earlierAcksFirst()
    {
        QFETCH(int, resends);
        QFETCH(bool, dropFirst);
        QFETCH(QList<int>, acks);
        QFETCH(QList<int>, storedAfter);
        QFETCH(bool, stillWaiting);
        auto h = twinHarness([](ZuParaPageDesc& d) {
            d.options.timer = true;
            d.options.earlierAcksFirst = true;
        });
        h->kit->startDownload(0);
        h->reply(downloadReply(PROTOCOL_FCS_MR, TwinGroupTestPage::IdA, u16At2(500)));
        QSpinBox* box = spin(*h, "spinBox_TwinA");
        box->setValue(10);
        h->kit->startUpload(0);
        const quint64 first = h->kit->port().lastTicket();
        for (int n = 0; n < resends; ++n)
            h->kit->onTimeout(0);
        box->setValue(20);
        h->kit->startUpload(0);
        QCOMPARE(h->last().bytes, u16At2(20));
        QSignalSpy ended(h->kit, &ZuParaPageKit::transferEnded);
        if (dropFirst) h->kit->onRequestDropped(first);
        QCOMPARE(ended.size(), 0);
        for (int n = 0; n < acks.size(); ++n) {
            h->reply(uploadAck(PROTOCOL_FCS_MR, TwinGroupTestPage::IdA, quint8(acks[n])));
            QCOMPARE(h->kit->confirmed(0), u16At2(quint16(storedAfter[n])));
            QCOMPARE(ended.size(), n + 1 == acks.size() && !stillWaiting ? 1 : 0);
        }
        QCOMPARE(h->kit->state(0) == PARA_TRANS_UPLOAD, stillWaiting);
        if (!stillWaiting) QCOMPARE(ended.first().at(2).toBool(), acks.last() == 0);
    }

    // A request the send ring drops unsent ends its transfer as failed (a batch step reports
    // it, the dot flashes red, a late answer settles nothing); a dropped earlier live upload is
    // settled as not accepted and each later acknowledgement keeps its own request.
    void droppedRequestFails_data()
    {
        QTest::addColumn<bool>("download");
        QTest::addColumn<bool>("batch");
        QTest::addColumn<bool>("timedGroup");
        QTest::newRow("download, batch") << true << true << false;
        QTest::newRow("upload, batch") << false << true << false;
        QTest::newRow("download, manual, timed") << true << false << true;
        QTest::newRow("upload, manual") << false << false << false;
    }
    void droppedRequestFails()
    {
        QFETCH(bool, download);
        QFETCH(bool, batch);
        QFETCH(bool, timedGroup);
        auto h = twinHarness([timedGroup](ZuParaPageDesc& d) { d.options.timer = timedGroup; });
        h->kit->startDownload(0);
        h->reply(downloadReply(PROTOCOL_FCS_MR, TwinGroupTestPage::IdA, u16At2(500)));
        kvtest::typeInto(spin(*h, "spinBox_TwinA"), 600);
        std::unique_ptr<Batch> run;
        if (batch) run = std::make_unique<Batch>(*h, download ? DOWNUP_TASK_DOWNLOAD_ALL : DOWNUP_TASK_UPLOAD_ALL);
        if (batch && download) {
            // The run's Yes to reading over the edit.
            DownUpTaskCheck check;
            h->kit->checkTask(true, check);
            QCOMPARE(int(check.questions.size()), 1);
            check.questions[0].answer = 1;
            h->kit->takeTaskAnswers(check);
        }
        QSignalSpy ended(h->kit, &ZuParaPageKit::transferEnded);
        const BoxCatcher replace(QDialogButtonBox::Yes); // a download over the edit
        if (batch)
            QVERIFY(run->item->startTaskStep(download, 0));
        else if (download)
            h->kit->startDownload(0);
        else
            h->kit->startUpload(0);
        const quint64 ticket = h->kit->port().lastTicket();
        QVERIFY(ticket != 0);
        h->kit->onRequestDropped(ticket + 1000); // another owner's request
        QCOMPARE(ended.size(), 0);
        h->kit->onRequestDropped(ticket);
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ended.first().at(2).toBool(), false);
        QCOMPARE(h->kit->state(0), PARA_TRANS_IDLE);
        QVERIFY(dot(*h, "label_TwinADataIcon")->isFlashing());
        const QStringList reports { QStringLiteral("%1:0").arg(int(download)) };
        QCOMPARE(run ? run->owner.reports : QStringList(), batch ? reports : QStringList());
        // An answer arriving after all the same settles nothing.
        if (download)
            h->reply(downloadReply(PROTOCOL_FCS_MR, TwinGroupTestPage::IdA, u16At2(700)));
        else
            h->reply(uploadAck(PROTOCOL_FCS_MR, TwinGroupTestPage::IdA, 0));
        QCOMPARE(h->kit->confirmed(0), u16At2(500));
        QCOMPARE(ended.size(), 1);
    }
    void droppedLiveUploadIsNotAccepted()
    {
        auto h = twinHarness();
        h->kit->startDownload(0);
        h->reply(downloadReply(PROTOCOL_FCS_MR, TwinGroupTestPage::IdA, u16At2(500)));
        QSpinBox* box = spin(*h, "spinBox_TwinA");
        QList<quint64> tickets;
        for (int v : { 10, 20, 30 }) {
            box->setValue(v);
            h->kit->startUpload(0);
            tickets << h->kit->port().lastTicket();
        }
        QSignalSpy ended(h->kit, &ZuParaPageKit::transferEnded);
        // The ring drops the first two; only the third is answered.
        h->kit->onRequestDropped(tickets[0]);
        h->kit->onRequestDropped(tickets[1]);
        QCOMPARE(ended.size(), 2);
        QCOMPARE(h->kit->confirmed(0), u16At2(500));
        QCOMPARE(h->kit->state(0), PARA_TRANS_UPLOAD);
        h->reply(uploadAck(PROTOCOL_FCS_MR, TwinGroupTestPage::IdA, 0));
        QCOMPARE(h->kit->confirmed(0), u16At2(30));
        QCOMPARE(h->kit->state(0), PARA_TRANS_IDLE);
        QCOMPARE(ended.size(), 3);
        QCOMPARE(ended.last().at(2).toBool(), true);
    }

    // Three live uploads, one lost by the controller: the acknowledgements of the other two
    // settle nothing by themselves; the record read back (after the last acknowledgement, or
    // when the live timer runs out) is what is stored and shown, and only the newest value
    // held counts as accepted.
    void lostLiveUploadSettledByReadBack_data()
    {
        QTest::addColumn<int>("lost"); // index of the upload the controller lost
        QTest::addColumn<int>("held"); // what the controller then holds
        QTest::newRow("first lost") << 0 << 30;
        QTest::newRow("middle lost") << 1 << 30;
        QTest::newRow("newest lost") << 2 << 20;
    }
    void lostLiveUploadSettledByReadBack()
    {
        QFETCH(int, lost);
        QFETCH(int, held);
        auto [h, live] = liveTwin();
        QSpinBox* box = spin(*h, "spinBox_TwinA");
        for (int v : { 10, 20, 30 }) {
            box->setValue(v);
            h->kit->startUpload(0);
        }
        QSignalSpy ended(h->kit, &ZuParaPageKit::transferEnded);
        for (int n = 0; n < 3; ++n)
            if (n != lost) h->reply(uploadAck(PROTOCOL_FCS_MR, TwinGroupTestPage::IdA, 0));
        QCOMPARE(h->kit->confirmed(0), u16At2(500));
        if (h->last().record != 0xFD) {
            QVERIFY(live->active);
            h->kit->onLiveTimeout(0);
        }
        QCOMPARE(h->last().record, quint8(0xFD));
        QCOMPARE(h->kit->state(0), PARA_TRANS_UPLOAD);
        h->reply(downloadReply(PROTOCOL_FCS_MR, TwinGroupTestPage::IdA, u16At2(held)));
        QCOMPARE(h->kit->state(0), PARA_TRANS_IDLE);
        QCOMPARE(h->kit->confirmed(0), u16At2(held));
        QCOMPARE(box->value(), held);
        QCOMPARE(h->kit->pageCopy(0), u16At2(held));
        QCOMPARE(ended.last().at(2).toBool(), held == 30);
        QVERIFY(!h->kit->liveTimerActive(0));
    }

    // Several live uploads in flight run the live timer, which each acknowledgement restarts;
    // after an acknowledgement its time-out reads the record back, and when that read is not
    // answered either the next one ends the live state as failed; a late acknowledgement then
    // settles nothing: a lost acknowledgement never lets a later value pass as accepted.
    void liveTimeoutEndsTheLiveState()
    {
        auto [h, live] = liveTwin();
        QSpinBox* box = spin(*h, "spinBox_TwinA");
        box->setValue(10);
        h->kit->startUpload(0);
        // One upload alone waits as an untimed page's upload does.
        QVERIFY(!h->kit->liveTimerActive(0));
        for (int v : { 20, 30 }) {
            box->setValue(v);
            h->kit->startUpload(0);
            QVERIFY(h->kit->liveTimerActive(0));
        }
        // Started once: more uploads do not put the time-out off, an acknowledgement does.
        QCOMPARE(live->starts, 1);
        QCOMPARE(live->lastMs, 1000);
        h->reply(uploadAck(PROTOCOL_FCS_MR, TwinGroupTestPage::IdA, 0));
        QCOMPARE(h->kit->confirmed(0), u16At2(500));
        QVERIFY(h->kit->liveTimerActive(0));
        QCOMPARE(live->starts, 2);
        // The acknowledgement of 20 is lost: the record is asked for, and its reply is lost too.
        QSignalSpy ended(h->kit, &ZuParaPageKit::transferEnded);
        h->kit->onLiveTimeout(0);
        QCOMPARE(h->last().record, quint8(0xFD));
        QCOMPARE(h->kit->state(0), PARA_TRANS_UPLOAD);
        QVERIFY(h->kit->liveTimerActive(0));
        QCOMPARE(ended.size(), 0);
        h->kit->onLiveTimeout(0);
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ended.first().at(2).toBool(), false);
        QCOMPARE(h->kit->state(0), PARA_TRANS_IDLE);
        QVERIFY(!h->kit->liveTimerActive(0));
        QVERIFY(dot(*h, "label_TwinADataIcon")->isFlashing());
        // The late acknowledgement of 30 is not taken for 20 or for 30.
        h->reply(uploadAck(PROTOCOL_FCS_MR, TwinGroupTestPage::IdA, 0));
        QCOMPARE(h->kit->confirmed(0), u16At2(500));
        QCOMPARE(ended.size(), 1);
        QCOMPARE(box->value(), 30);
        // The next upload starts afresh; as a late acknowledgement of those given up may still
        // come, its acceptance counts once the record read back holds it.
        h->kit->startUpload(0);
        h->reply(uploadAck(PROTOCOL_FCS_MR, TwinGroupTestPage::IdA, 0));
        QCOMPARE(h->kit->confirmed(0), u16At2(500));
        QCOMPARE(h->last().record, quint8(ZUFcsProtocolBase::CtrlParaDownloadId));
        h->reply(downloadReply(PROTOCOL_FCS_MR, TwinGroupTestPage::IdA, u16At2(30)));
        QCOMPARE(h->kit->confirmed(0), u16At2(30));
    }

    // An upload that ends without its own answer (given up by the timed page's last time-out or
    // the live timer, abandoned, a download or the next upload of the group over it, another
    // group's timed transfer, the batch's end, a re-point, the page closed) may still be
    // acknowledged, and an acknowledgement names only the record: the next one of that record,
    // on this page or another, confirms a later upload only once the record read back holds its
    // bytes; otherwise what was read is stored and shown and the upload failed. That read, or a
    // read the user asked for, trusts acknowledgements again. A re-pointed upload is not sent
    // again to the record the structure moved to.
    void lateAckAfterGiveUpSettledByReadBack_data()
    {
        QTest::addColumn<int>("end"); // an UnansweredEnd
        QTest::addColumn<bool>("otherPage"); // the later upload is made on another page
        QTest::addColumn<bool>("userRead"); // the user reads the record before the later upload
        QTest::addColumn<int>("ack"); // the result of the late acknowledgement
        QTest::addColumn<int>("held"); // what the read gets (0: no read is asked)
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("shown"); // what the form shows and the page stores then
        QTest::newRow("given up, read holds the new bytes") << int(GivenUp) << false << false << 0 << 20 << true << 20;
        QTest::newRow("given up, read holds the old bytes") << int(GivenUp) << false << false << 0 << 10 << false << 10;
        QTest::newRow("given up, other page, read holds the old bytes")
            << int(GivenUp) << true << false << 0 << 10 << false << 10;
        QTest::newRow("abandoned, read holds the old bytes")
            << int(Abandoned) << false << false << 0 << 10 << false << 10;
        QTest::newRow("live uploads given up, read holds the old bytes")
            << int(LiveGivenUp) << false << false << 0 << 10 << false << 10;
        QTest::newRow("given up, then read by the user") << int(GivenUp) << false << true << 0 << 0 << true << 20;
        // A refusal accepts nothing and settles no doubt: the next acceptance is read back.
        QTest::newRow("given up, late refusal") << int(GivenUp) << false << false << 1 << 0 << false << 500;
        QTest::newRow("user's download over it") << int(DownloadOver) << true << false << 0 << 10 << false << 10;
        QTest::newRow("batch download over it") << int(BatchDownloadOver) << true << false << 0 << 10 << false << 10;
        QTest::newRow("next upload over it") << int(UploadOver) << false << false << 0 << 10 << false << 10;
        QTest::newRow("another group's timed transfer") << int(Superseded) << true << false << 0 << 10 << false << 10;
        QTest::newRow("batch ends it") << int(BatchEnded) << true << false << 0 << 10 << false << 10;
        QTest::newRow("re-pointed") << int(Repointed) << true << false << 0 << 10 << false << 10;
        QTest::newRow("page closed") << int(PageClosed) << true << false << 0 << 10 << false << 10;
    }
    void lateAckAfterGiveUpSettledByReadBack()
    {
        QFETCH(int, end);
        QFETCH(bool, otherPage);
        QFETCH(bool, userRead);
        QFETCH(int, ack);
        QFETCH(int, held);
        QFETCH(bool, ok);
        QFETCH(int, shown);
        // Group 0 is timed but for live uploads, or where group 1's timed transfer supersedes it.
        const Edit edit = [end](ZuParaPageDesc& d) {
            d.options.timer = end != LiveGivenUp && end != Superseded;
            d.options.manualEndsRequest = end == BatchEnded;
            if (end == Superseded) {
                ZuTransferOptions timed = d.options;
                timed.timer = true;
                d.groups[1].options = timed;
            }
        };
        auto first = twinHarness(edit);
        auto second = otherPage ? twinHarness(edit) : nullptr;
        Harness& h = second ? *second : *first;
        const BoxCatcher boxes(QDialogButtonBox::Yes); // the give-up box, a read over the edit
        for (Harness* each : { first.get(), second.get() }) {
            if (!each) continue;
            each->kit->startDownload(0);
            each->reply(downloadReply(PROTOCOL_FCS_MR, TwinGroupTestPage::IdA, u16At2(500)));
        }
        ManualTimer* live = nullptr;
        if (end == LiveGivenUp) {
            auto owned = std::make_unique<ManualTimer>();
            live = owned.get();
            first->kit->setLiveTimer(0, std::move(owned));
            spin(*first, "spinBox_TwinA")->setValue(5);
            first->kit->startUpload(0);
        }
        std::unique_ptr<Batch> batch;
        const auto manual = qScopeGuard([&] {
            if (!batch || !first) return;
            batch->item->setTaskMode(DOWNUP_TASK_MANUAL);
            batch->item->setTaskHandler(nullptr);
        });
        spin(*first, "spinBox_TwinA")->setValue(10);
        if (end == BatchEnded) {
            batch = std::make_unique<Batch>(*first, DOWNUP_TASK_UPLOAD_ALL);
            QVERIFY(first->kit->startTaskStep(false, 0));
        } else {
            first->kit->startUpload(0);
        }
        QCOMPARE(first->kit->state(0), PARA_TRANS_UPLOAD);
        ParaTransState after = PARA_TRANS_IDLE;
        switch (end) {
        case GivenUp:
            for (int n = 0; n < 4; ++n)
                first->kit->onTimeout(0);
            break;
        case Abandoned:
            first->kit->abandonTransfer(0);
            break;
        case LiveGivenUp:
            QVERIFY(live->active);
            first->kit->onLiveTimeout(0);
            break;
        case DownloadOver:
            first->kit->startDownload(0); // the box asks to replace the edit
            after = PARA_TRANS_DOWNLOAD;
            break;
        case BatchDownloadOver: {
            batch = std::make_unique<Batch>(*first, DOWNUP_TASK_DOWNLOAD_ALL);
            DownUpTaskCheck check;
            first->kit->checkTask(true, check);
            for (DownUpTaskCheck::Question& q : check.questions)
                q.answer = 1;
            first->kit->takeTaskAnswers(check);
            QVERIFY(first->kit->startTaskStep(true, 0));
            after = PARA_TRANS_DOWNLOAD;
            break;
        }
        case UploadOver:
            after = PARA_TRANS_UPLOAD; // the later upload replaces it
            break;
        case Superseded:
            first->kit->startDownload(1);
            break;
        case BatchEnded:
            batch->item->setTaskMode(DOWNUP_TASK_MANUAL);
            break;
        case Repointed: {
            first->kit->repoint(0, TwinGroupTestPage::IdA + 10, first->kit->registryKey(0));
            const int sends = first->sent.size();
            first->kit->onTimeout(0);
            QCOMPARE(first->sent.size(), sends);
            break;
        }
        case PageClosed:
            first.reset();
            break;
        default:
            QFAIL("no such end");
        }
        if (first) QCOMPARE(first->kit->state(0), after);
        if (userRead) {
            h.kit->startDownload(0);
            h.reply(downloadReply(PROTOCOL_FCS_MR, TwinGroupTestPage::IdA, u16At2(10)));
        }
        const QByteArray before = h.kit->confirmed(0);
        QSpinBox* box = spin(h, "spinBox_TwinA");
        box->setValue(20);
        QSignalSpy ended(h.kit, &ZuParaPageKit::transferEnded);
        h.kit->startUpload(0);
        QCOMPARE(h.last().bytes, u16At2(20));
        const int sends = h.sent.size();
        // The late acknowledgement of the upload given up comes first.
        h.reply(uploadAck(PROTOCOL_FCS_MR, TwinGroupTestPage::IdA, quint8(ack)));
        if (held) {
            QCOMPARE(ended.size(), 0);
            QCOMPARE(h.kit->state(0), PARA_TRANS_UPLOAD);
            QCOMPARE(h.kit->confirmed(0), before);
            QCOMPARE(h.sent.size(), sends + 1);
            QCOMPARE(h.last().record, quint8(ZUFcsProtocolBase::CtrlParaDownloadId));
            QCOMPARE(h.last().id, int(TwinGroupTestPage::IdA));
            // The upload's own acknowledgement during the read settles nothing either.
            h.reply(uploadAck(PROTOCOL_FCS_MR, TwinGroupTestPage::IdA, 0));
            QCOMPARE(ended.size(), 0);
            h.reply(downloadReply(PROTOCOL_FCS_MR, TwinGroupTestPage::IdA, u16At2(held)));
        }
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ended.first().at(2).toBool(), ok);
        QCOMPARE(h.kit->confirmed(0), u16At2(shown));
        QCOMPARE(h.kit->pageCopy(0), u16At2(shown));
        QCOMPARE(box->value(), shown);
        // Trusted again once a read settled it: the next acknowledgement confirms at once.
        box->setValue(30);
        h.kit->startUpload(0);
        h.reply(uploadAck(PROTOCOL_FCS_MR, TwinGroupTestPage::IdA, 0));
        if (ack != 0) {
            QCOMPARE(h.last().record, quint8(ZUFcsProtocolBase::CtrlParaDownloadId));
            h.reply(downloadReply(PROTOCOL_FCS_MR, TwinGroupTestPage::IdA, u16At2(30)));
        }
        QCOMPARE(h.kit->state(0), PARA_TRANS_IDLE);
        QCOMPARE(h.kit->confirmed(0), u16At2(30));
    }

    // The doubt an upload given up leaves belongs to the registry's session: a registry filled
    // anew (a new vehicle, a reset, a cleared registry) takes the next acknowledgement as the
    // controller's word again, while the page that gave up lives on.
    void registryFilledAnewTrustsAcks_data()
    {
        QTest::addColumn<int>("fill"); // 0 initParas, 1 resetParas, 2 clearAllParas
        QTest::newRow("init") << 0;
        QTest::newRow("reset") << 1;
        QTest::newRow("clear") << 2;
    }
    void registryFilledAnewTrustsAcks()
    {
        QFETCH(int, fill);
        auto h = twinHarness([](ZuParaPageDesc& d) { d.options.timer = true; });
        const BoxCatcher boxes(QDialogButtonBox::Ok); // the give-up box
        h->kit->startDownload(0);
        h->reply(downloadReply(PROTOCOL_FCS_MR, TwinGroupTestPage::IdA, u16At2(500)));
        QSpinBox* box = spin(*h, "spinBox_TwinA");
        box->setValue(10);
        h->kit->startUpload(0);
        for (int n = 0; n < 4; ++n)
            h->kit->onTimeout(0);
        QCOMPARE(h->kit->state(0), PARA_TRANS_IDLE);
        ZuPlaneParaManage& registry = ZuKeldroInstance::instance()->paraManage;
        if (fill == 0) QVERIFY(registry.initParas(PROTOCOL_FCS_MR));
        if (fill == 1) QVERIFY(registry.resetParas(PROTOCOL_FCS_MR));
        if (fill == 2) registry.clearAllParas();
        box->setValue(20);
        h->kit->startUpload(0);
        QCOMPARE(h->last().bytes, u16At2(20));
        const int sends = h->sent.size();
        h->reply(uploadAck(PROTOCOL_FCS_MR, TwinGroupTestPage::IdA, 0));
        QCOMPARE(h->sent.size(), sends);
        QCOMPARE(h->kit->state(0), PARA_TRANS_IDLE);
        QCOMPARE(h->kit->confirmed(0), u16At2(20));
    }

    // Abandoning a running transfer: the timer stops, nothing is reported or shown, late
    // replies are ignored, and the group starts afresh afterwards.
    void abandonTransferIsQuiet_data()
    {
        QTest::addColumn<bool>("download");
        QTest::newRow("download") << true;
        QTest::newRow("upload") << false;
    }
    void abandonTransferIsQuiet()
    {
        QFETCH(bool, download);
        auto h = twinHarness([](ZuParaPageDesc& d) { d.options.timer = true; });
        h->kit->startDownload(0);
        h->reply(downloadReply(PROTOCOL_FCS_MR, TwinGroupTestPage::IdA, u16At2(500)));
        spin(*h, "spinBox_TwinA")->setValue(600);
        QSignalSpy ended(h->kit, &ZuParaPageKit::transferEnded);
        QSignalSpy abandoned(h->kit, &ZuParaPageKit::transferAbandoned);
        const BoxCatcher replace(QDialogButtonBox::Yes); // a download over the edit
        if (download)
            h->kit->startDownload(0);
        else
            h->kit->startUpload(0);
        QVERIFY(h->timer->active);
        const int sent = h->sent.size();
        h->kit->abandonTransfer(0);
        QCOMPARE(h->kit->state(0), PARA_TRANS_IDLE);
        QVERIFY(!h->timer->active);
        h->kit->onTimeout(0);
        QCOMPARE(h->sent.size(), sent);
        h->reply(downloadReply(PROTOCOL_FCS_MR, TwinGroupTestPage::IdA, u16At2(700)));
        h->reply(uploadAck(PROTOCOL_FCS_MR, TwinGroupTestPage::IdA, 0));
        QCOMPARE(h->kit->confirmed(0), u16At2(500));
        QCOMPARE(spin(*h, "spinBox_TwinA")->value(), 600);
        QCOMPARE(ended.size(), 0);
        QCOMPARE(abandoned.size(), 0);
        // An idle group is left as it is; a new transfer runs normally (after an abandoned
        // upload its acceptance counts once the record read back holds it).
        h->kit->abandonTransfer(0);
        h->kit->startUpload(0);
        QCOMPARE(h->last().bytes, u16At2(600));
        h->reply(uploadAck(PROTOCOL_FCS_MR, TwinGroupTestPage::IdA, 0));
        if (!download) h->reply(downloadReply(PROTOCOL_FCS_MR, TwinGroupTestPage::IdA, u16At2(600)));
        QCOMPARE(h->kit->state(0), PARA_TRANS_IDLE);
        QCOMPARE(h->kit->confirmed(0), u16At2(600));
    }

    // A group's own options: its timer, time-out and retries; a timed transfer locks every
    // button of the page until it ends; a manual-only timer does not run in a batch.
    void groupOwnTimer()
    {
        ZuTransferOptions b;
        b.storage = ZuTransferOptions::OwnCopies;
        b.collect = ZuTransferOptions::PageCopy;
        b.timer = true;
        b.timeoutMs = 500;
        b.maxRetries = 1;
        b.timerManualOnly = true;
        auto h = twinHarness([b](ZuParaPageDesc& d) { d.groups[1].transfer(b); });
        auto timer = std::make_unique<ManualTimer>();
        ManualTimer* own = timer.get();
        h->kit->setTimer(1, std::move(timer));
        QSignalSpy ended(h->kit, &ZuParaPageKit::transferEnded);
        h->kit->startDownload(0);
        QCOMPARE(h->timer->starts, 0);
        h->kit->startDownload(1);
        QCOMPARE(own->lastMs, 500);
        QVERIFY(!h->page->findChild<QPushButton*>(QStringLiteral("btn_TwinADownload"))->isEnabled());
        h->kit->onTimeout(1);
        QCOMPARE(h->sent.size(), 3);
        h->kit->onTimeout(1);
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ended.first().at(0).toInt(), 1);
        QCOMPARE(h->kit->state(0), PARA_TRANS_IDLE); // superseded by the timed start
        QVERIFY(h->page->findChild<QPushButton*>(QStringLiteral("btn_TwinADownload"))->isEnabled());

        Batch batch(*h, DOWNUP_TASK_DOWNLOAD_ALL);
        own->starts = 0;
        QVERIFY(batch.item->startTaskStep(true, 1));
        QCOMPARE(own->starts, 0);
    }

    // Give-up policies after the last time-out, in manual mode, in a batch, and for a batch step
    // whose run the batch ended (back in manual mode, or still running another step) before the
    // page's last try: the batch told that outcome, so the page reports nothing and shows no box.
    // A give-up box is an error; every give-up, the quiet ones too, flashes red and writes one
    // log line.
    void giveUpPolicy_data()
    {
        QTest::addColumn<int>("policy");
        QTest::addColumn<int>("mode"); // 0 manual, 1 batch, 2 batch ended, 3 batch moved on
        QTest::addColumn<int>("boxes");
        QTest::addColumn<int>("ended");
        QTest::addColumn<QStringList>("reports");
        const QStringList none;
        const QStringList failed { QStringLiteral("1:0") };
        const int quiet = int(ZuTransferOptions::QuietInBatch);
        QTest::newRow("silent manual") << int(ZuTransferOptions::Silent) << 0 << 0 << 0 << none;
        QTest::newRow("silent batch") << int(ZuTransferOptions::Silent) << 1 << 0 << 0 << none;
        QTest::newRow("red flash manual") << int(ZuTransferOptions::RedFlash) << 0 << 0 << 1 << none;
        QTest::newRow("red flash batch") << int(ZuTransferOptions::RedFlash) << 1 << 0 << 1 << failed;
        QTest::newRow("red flash, batch ended") << int(ZuTransferOptions::RedFlash) << 2 << 0 << 1 << none;
        QTest::newRow("red flash, batch moved on") << int(ZuTransferOptions::RedFlash) << 3 << 0 << 1 << none;
        QTest::newRow("box in manual, manual") << int(ZuTransferOptions::BoxInManual) << 0 << 1 << 1 << none;
        QTest::newRow("box in manual, batch") << int(ZuTransferOptions::BoxInManual) << 1 << 0 << 1 << failed;
        QTest::newRow("box in manual, batch ended") << int(ZuTransferOptions::BoxInManual) << 2 << 0 << 1 << none;
        QTest::newRow("box in manual, batch moved on") << int(ZuTransferOptions::BoxInManual) << 3 << 0 << 1 << none;
        QTest::newRow("box always, batch") << int(ZuTransferOptions::BoxAlways) << 1 << 1 << 1 << failed;
        QTest::newRow("box always, batch ended") << int(ZuTransferOptions::BoxAlways) << 2 << 0 << 1 << none;
        QTest::newRow("quiet in batch, manual") << quiet << 0 << 1 << 1 << none;
        QTest::newRow("quiet in batch, batch") << quiet << 1 << 0 << 0 << none;
        QTest::newRow("quiet in batch, batch ended") << quiet << 2 << 0 << 0 << none;
        QTest::newRow("quiet in batch, batch moved on") << quiet << 3 << 0 << 0 << none;
    }
    void giveUpPolicy()
    {
        QFETCH(int, policy);
        QFETCH(int, mode);
        QFETCH(int, boxes);
        QFETCH(int, ended);
        QFETCH(QStringList, reports);
        auto h = twinHarness([policy](ZuParaPageDesc& d) {
            d.options.timer = true;
            d.options.giveUp = ZuTransferOptions::GiveUp(policy);
        });
        std::unique_ptr<Batch> run;
        if (mode > 0) run = std::make_unique<Batch>(*h, DOWNUP_TASK_DOWNLOAD_ALL);
        QSignalSpy endedSpy(h->kit, &ZuParaPageKit::transferEnded);
        QSignalSpy abandoned(h->kit, &ZuParaPageKit::transferAbandoned);
        BoxCatcher catcher;
        if (run)
            run->item->startTaskStep(true, 0);
        else
            h->kit->startDownload(0);
        for (int i = 0; i < 3; ++i)
            h->kit->onTimeout();
        const LogTail log;
        // The batch's step timer ends the run while the page's last try is out.
        if (mode == 2) {
            run->proxy.endStep();
            run->item->setTaskMode(DOWNUP_TASK_MANUAL);
        }
        if (mode == 3) run->proxy.beginStep();
        h->kit->onTimeout();
        QCOMPARE(h->sent.size(), 4);
        QCOMPARE(h->kit->state(0), PARA_TRANS_IDLE);
        QCOMPARE(abandoned.size(), 1);
        QCOMPARE(endedSpy.size(), ended);
        QCOMPARE(catcher.texts.size(), boxes);
        if (boxes) {
            QCOMPARE(catcher.texts.first(), h->kit->text("MsgDownloadFailedTimeOut"));
            QCOMPARE(catcher.kinds.first(), QStringLiteral("error"));
            QCOMPARE(catcher.titles.first(), h->kit->text("MsgError"));
        }
        ZuTwinkleLabel* result = dot(*h, "label_TwinADataIcon");
        QVERIFY(result->isFlashing());
        QCOMPARE(result->currentColor(), QColor(Qt::red));
        QCOMPARE(log.text().count(QStringLiteral("unanswered after 4 tries: given up")), 1);
        QCOMPARE(run ? run->owner.reports : QStringList(), reports);
        QCOMPARE(run ? run->proxy.droppedReports() : 0, 0);
        if (mode == 2) QVERIFY(h->page->findChild<QPushButton*>(QStringLiteral("btn_TwinADownload"))->isEnabled());
    }

    // A chain given up on its second structure names that structure's id, not the first one's.
    void givenUpIdOfAChain()
    {
        auto h = twinHarness([](ZuParaPageDesc& d) {
            d.options.timer = true;
            d.options.giveUp = ZuTransferOptions::Silent;
            d.groups[0].chain = { 0, 1 };
        });
        QCOMPARE(h->kit->givenUpId(0), 0);
        h->kit->startDownload(0);
        const int first = h->kit->currentId();
        h->reply(h->replyFor(0, QByteArray(4, '\0')));
        const int second = h->kit->currentId();
        QVERIFY(second != first);
        for (int i = 0; i < 4; ++i)
            h->kit->onTimeout();
        QCOMPARE(h->kit->state(0), PARA_TRANS_IDLE);
        QCOMPARE(h->kit->givenUpId(0), second);
    }

    // The transfer's end names its own id, and the next transfer of the group, which the report
    // starts at once (as the window's batch does), goes out after the end was announced.
    void endedIdNamesTheEndedTransfer()
    {
        struct Chaining : Owner {
            void onStepReport(DownUpTaskProxy* p, quint64 t, bool isDownload, bool succeeded) override
            {
                Owner::onStepReport(p, t, isDownload, succeeded);
                if (next) std::exchange(next, nullptr)();
            }
            std::function<void()> next;
        } owner;
        auto h = twinHarness();
        DownUpTaskProxy proxy(&owner);
        auto* item = dynamic_cast<DownUpTaskItem*>(h->page.get());
        item->setTaskHandler(&proxy);
        item->setTaskMode(DOWNUP_TASK_DOWNLOAD_ALL);
        proxy.beginStep();
        QVERIFY(item->startTaskStep(true, 0));
        const int first = h->kit->currentId(0);
        const int second = first + 1;
        owner.next = [&] {
            proxy.beginStep();
            h->kit->repoint(0, second, h->kit->registryKey(0));
            h->kit->startDownload(0);
        };
        QList<QPair<int, int>> ends; // ended id, id in flight
        connect(h->kit, &ZuParaPageKit::transferEnded, this,
            [&](int group, bool, bool) { ends << qMakePair(h->kit->endedId(group), h->kit->currentId(group)); });
        h->reply(h->replyFor(0, u16At2(7)));
        QCOMPARE(owner.reports, QStringList { QStringLiteral("1:1") });
        // The page hears of the end before the batch starts the next request.
        QCOMPARE(ends, (QList<QPair<int, int>> { qMakePair(first, first) }));
        QCOMPARE(h->kit->currentId(0), second);
        item->setTaskMode(DOWNUP_TASK_MANUAL);
        item->setTaskHandler(nullptr);
    }

    // The controller's refusal of a write is told with the write's end, while its handlers run:
    // its result code; an accepted write, a download and a later end tell none.
    void endedRefusalTellsTheResult_data()
    {
        QTest::addColumn<int>("result");
        QTest::newRow("accepted") << 0;
        QTest::newRow("refused") << 1;
        QTest::newRow("refused, other code") << 7;
    }
    void endedRefusalTellsTheResult()
    {
        QFETCH(int, result);
        auto h = twinHarness();
        QList<int> refusals;
        connect(h->kit, &ZuParaPageKit::transferEnded, this,
            [&](int group, bool, bool) { refusals << h->kit->endedRefusal(group); });
        h->kit->startDownload(0);
        h->reply(h->replyFor(0, u16At2(7)));
        h->kit->startUpload(0);
        h->reply(h->ackFor(0, quint8(result)));
        QCOMPARE(refusals, (QList<int> { 0, result }));
        QCOMPARE(h->kit->endedRefusal(0), result);
        h->kit->startDownload(0);
        h->reply(h->replyFor(0, u16At2(7)));
        QCOMPARE(refusals, (QList<int> { 0, result, 0 }));
    }

    // The end of a batch step's transfer reaches the page before the batch: the batch may stop
    // on the report and hold its box up, and the page's own lines are written first all the same.
    void pageHearsTheEndBeforeTheBatch_data()
    {
        QTest::addColumn<bool>("download");
        QTest::addColumn<bool>("synced");
        QTest::addColumn<int>("ack"); // -1: nothing is sent
        QTest::addColumn<QString>("report");
        QTest::newRow("download") << true << false << 0 << "1:1";
        QTest::newRow("upload accepted") << false << true << 0 << "0:1";
        QTest::newRow("upload refused") << false << true << 1 << "0:0";
        QTest::newRow("upload before any download") << false << false << -1 << "0:refused:%1";
    }
    void pageHearsTheEndBeforeTheBatch()
    {
        QFETCH(bool, download);
        QFETCH(bool, synced);
        QFETCH(int, ack);
        QFETCH(QString, report);
        struct Watching : Owner {
            void onStepReport(DownUpTaskProxy* p, quint64 t, bool isDownload, bool succeeded) override
            {
                Owner::onStepReport(p, t, isDownload, succeeded);
                endsHeardAtReport << *heard;
            }
            void onStepRefused(DownUpTaskProxy* p, quint64 t, bool isDownload, const ZuText& reason) override
            {
                Owner::onStepRefused(p, t, isDownload, reason);
                endsHeardAtReport << *heard;
            }
            const int* heard = nullptr;
            QList<int> endsHeardAtReport;
        } owner;
        int heard = 0;
        owner.heard = &heard;
        auto h = twinHarness();
        if (synced) h->download(0, { u16At2(7), QByteArray() });
        connect(h->kit, &ZuParaPageKit::transferEnded, this, [&heard](int, bool, bool) { ++heard; });
        heard = 0;
        DownUpTaskProxy proxy(&owner);
        auto* item = dynamic_cast<DownUpTaskItem*>(h->page.get());
        item->setTaskHandler(&proxy);
        item->setTaskMode(download ? DOWNUP_TASK_DOWNLOAD_ALL : DOWNUP_TASK_UPLOAD_ALL);
        proxy.beginStep();
        QVERIFY(item->startTaskStep(download, 0));
        if (download) h->reply(h->replyFor(0, u16At2(7)));
        if (ack >= 0 && !download) h->reply(h->ackFor(0, quint8(ack)));
        if (report.contains(QLatin1String("%1"))) report = report.arg(h->kit->text("MsgMustSyncDataFirst"));
        QCOMPARE(owner.reports, QStringList { report });
        QCOMPARE(owner.endsHeardAtReport, QList<int> { 1 });
        item->setTaskMode(DOWNUP_TASK_MANUAL);
        item->setTaskHandler(nullptr);
    }

    // An upload the page may not make yet, asked by a batch step: a failed report at once
    // (default), or the manual-mode box and no report.
    void forbiddenInBatch_data()
    {
        QTest::addColumn<int>("policy");
        QTest::addColumn<int>("boxes");
        QTest::addColumn<QStringList>("reports");
        // Nothing can be sent until the page is synced: a refusal, which the batch does not repeat.
        QTest::newRow("report at once") << int(ZuTransferOptions::ReportAtOnce) << 0
                                        << QStringList { QStringLiteral("0:refused:%1") };
        QTest::newRow("box") << int(ZuTransferOptions::ShowBox) << 1 << QStringList();
        QTest::newRow("quiet") << int(ZuTransferOptions::Quiet) << 0 << QStringList();
    }
    void forbiddenInBatch()
    {
        QFETCH(int, policy);
        QFETCH(int, boxes);
        QFETCH(QStringList, reports);
        auto h = twinHarness(
            [policy](ZuParaPageDesc& d) { d.options.forbiddenInBatch = ZuTransferOptions::Forbidden(policy); });
        Batch run(*h, DOWNUP_TASK_UPLOAD_ALL);
        BoxCatcher catcher;
        QVERIFY(run.item->startTaskStep(false, 0));
        QCOMPARE(h->sent.size(), 0);
        QCOMPARE(catcher.texts.size(), boxes);
        for (QString& r : reports)
            if (r.contains(QLatin1String("%1"))) r = r.arg(h->kit->text("MsgMustSyncDataFirst"));
        QCOMPARE(run.owner.reports, reports);
    }

    // The quiet policy keeps the box for a manual upload of an unread structure.
    void quietForbiddenInManual()
    {
        auto h = twinHarness([](ZuParaPageDesc& d) { d.options.forbiddenInBatch = ZuTransferOptions::Quiet; });
        BoxCatcher catcher;
        h->kit->startUpload(0);
        QCOMPARE(h->sent.size(), 0);
        QCOMPARE(catcher.texts.size(), 1);
    }

    // A group that never reports to the batch: its transfer ending inside a batch reaches no
    // owner; the other group still reports.
    void groupWithoutBatchReports()
    {
        auto h = twinHarness([](ZuParaPageDesc& d) {
            ZuTransferOptions quiet = d.options;
            quiet.reportsToBatch = false;
            d.groups[0].options = quiet;
        });
        Batch run(*h, DOWNUP_TASK_DOWNLOAD_ALL);
        QVERIFY(run.item->startTaskStep(true, 0));
        h->reply(h->replyFor(0, u16At2(7)));
        QCOMPARE(h->kit->state(0), PARA_TRANS_IDLE);
        QCOMPARE(run.owner.reports, QStringList());
        run.proxy.beginStep();
        QVERIFY(run.item->startTaskStep(true, 1));
        h->reply(h->replyFor(1, QByteArray(1, '\x05')));
        QCOMPARE(run.owner.reports, QStringList { QStringLiteral("1:1") });
    }

    // In a download-all, a structure another page received in the run comes from the run's
    // ledger without a request; a write of it, a manual download or a closed ledger asks again.
    void downloadAllAsksOnce()
    {
        auto first = twinHarness();
        auto second = twinHarness();
        const OpenLedger open;
        Batch a(*first, DOWNUP_TASK_DOWNLOAD_ALL);
        QVERIFY(a.item->startTaskStep(true, 0));
        QCOMPARE(first->sent.size(), 1);
        first->reply(first->replyFor(0, u16At2(7)));
        QCOMPARE(a.owner.reports, QStringList { QStringLiteral("1:1") });

        Batch b(*second, DOWNUP_TASK_DOWNLOAD_ALL);
        QVERIFY(b.item->startTaskStep(true, 0));
        QCOMPARE(second->sent.size(), 0);
        QCOMPARE(b.owner.reports, QStringList { QStringLiteral("1:1") });
        QCOMPARE(second->kit->pageCopy(0), u16At2(7));
        // The other group's structure was not received: asked for.
        b.proxy.beginStep();
        QVERIFY(b.item->startTaskStep(true, 1));
        QCOMPARE(second->sent.size(), 1);
        second->reply(second->replyFor(1, QByteArray(1, '\x05')));

        // Manual: asked for.
        b.item->setTaskMode(DOWNUP_TASK_MANUAL);
        second->kit->startDownload(0);
        QCOMPARE(second->sent.size(), 2);
        second->reply(second->replyFor(0, u16At2(8)));
        // A write of the structure: the next page of the run asks again.
        second->kit->startUpload(0);
        QCOMPARE(second->sent.size(), 3);
        second->reply(second->ackFor(0, 0));
        a.item->setTaskMode(DOWNUP_TASK_DOWNLOAD_ALL);
        a.proxy.beginStep();
        QVERIFY(a.item->startTaskStep(true, 0));
        QCOMPARE(first->sent.size(), 2);
        first->reply(first->replyFor(0, u16At2(9)));

        // Closed: asked for.
        DownUpRunLedger::instance().close();
        b.item->setTaskMode(DOWNUP_TASK_DOWNLOAD_ALL);
        b.proxy.beginStep();
        QVERIFY(b.item->startTaskStep(true, 0));
        QCOMPARE(second->sent.size(), 4);
    }

    // A batch step counts the requests that really went out: each resend after a time-out or a
    // wrong reply, none for a structure taken from the run's ledger.
    void batchCountsRequestsSent()
    {
        auto first = twinHarness([](ZuParaPageDesc& d) {
            d.options.timer = true;
            d.options.maxRetries = 3;
        });
        auto second = twinHarness();
        const OpenLedger open;
        Batch a(*first, DOWNUP_TASK_DOWNLOAD_ALL);
        QVERIFY(a.item->startTaskStep(true, 0));
        first->kit->onTimeout();
        first->kit->onTimeout();
        QCOMPARE(first->sent.size(), 3);
        QCOMPARE(a.owner.requests, 3);
        // A reply of the wrong size: asked again, counted; then the good one.
        first->reply(downloadReply(PROTOCOL_FCS_MR, TwinGroupTestPage::IdA, QByteArray(3, '\0')));
        QCOMPARE(first->sent.size(), 4);
        QCOMPARE(a.owner.requests, 4);
        first->reply(first->replyFor(0, u16At2(7)));
        QCOMPARE(a.owner.reports, QStringList { QStringLiteral("1:1") });
        // Taken from the run: nothing sent, nothing counted.
        Batch b(*second, DOWNUP_TASK_DOWNLOAD_ALL);
        QVERIFY(b.item->startTaskStep(true, 0));
        QCOMPARE(second->sent.size(), 0);
        QCOMPARE(b.owner.requests, 0);
        QCOMPARE(b.owner.reports, QStringList { QStringLiteral("1:1") });
    }

    // Wrong replies counted apart from time-outs, each with its own limit.
    void separateLimits()
    {
        auto h = twinHarness([](ZuParaPageDesc& d) {
            d.options.timer = true;
            d.options.maxRetries = 2;
            d.options.maxWrongReplies = 1;
        });
        QSignalSpy ended(h->kit, &ZuParaPageKit::transferEnded);
        h->kit->startDownload(0);
        h->kit->onTimeout();
        h->kit->onTimeout();
        h->reply(downloadReply(PROTOCOL_FCS_MR, TwinGroupTestPage::IdA, QByteArray(3, '\0')));
        QCOMPARE(h->sent.size(), 4);
        QCOMPARE(ended.size(), 0);
        h->reply(downloadReply(PROTOCOL_FCS_MR, TwinGroupTestPage::IdA, QByteArray(3, '\0')));
        QCOMPARE(ended.size(), 1);
        QCOMPARE(h->sent.size(), 4);
    }

    // A page's own download that met values outside their ranges hands the over-range list to
    // the notice once, at its end, naming page, group and field; in a batch the kit hands over
    // nothing (the batch does at its end); an accepted upload of those bytes lists nothing again.
    // A manual download that ends while a download-all's run (its sync pass included) is open
    // joins the run's list, shown at the run's end.
    void overRangeNoticeOncePerDownload_data()
    {
        QTest::addColumn<bool>("batch");
        QTest::addColumn<bool>("runOpen");
        QTest::addColumn<int>("valueA");
        QTest::addColumn<int>("valueB");
        QTest::addColumn<int>("entries");
        QTest::newRow("manual, both over") << false << false << 2000 << 150 << 2;
        QTest::newRow("manual, one over") << false << false << 500 << 150 << 1;
        QTest::newRow("manual, none over") << false << false << 500 << 50 << 0;
        QTest::newRow("batch, both over") << true << false << 2000 << 150 << 0;
        QTest::newRow("manual in an open run, both over") << false << true << 2000 << 150 << 0;
    }
    void overRangeNoticeOncePerDownload()
    {
        QFETCH(bool, batch);
        QFETCH(bool, runOpen);
        QFETCH(int, valueA);
        QFETCH(int, valueB);
        QFETCH(int, entries);
        QList<QStringList> notices;
        ZuKeldroInstance* app = ZuKeldroInstance::instance();
        app->clearOverRangedParaInfo();
        app->setOverRangeNotice([&notices](const QList<ZuOverRangeEntry>& e, const QStringList&) {
            QStringList texts;
            for (const ZuOverRangeEntry& entry : e)
                texts << entry.text.shown();
            notices << texts;
        });
        const auto unset = qScopeGuard([app] { app->setOverRangeNotice({}); });
        if (runOpen) DownUpRunLedger::instance().open();
        const auto closeRun = qScopeGuard([] { DownUpRunLedger::instance().close(); });
        auto h = twinHarness([](ZuParaPageDesc& d) { d.groups[0].chain = { 0, 1 }; });
        std::unique_ptr<Batch> run;
        if (batch) run = std::make_unique<Batch>(*h, DOWNUP_TASK_DOWNLOAD_ALL);
        h->kit->startDownload(0);
        h->reply(downloadReply(PROTOCOL_FCS_MR, TwinGroupTestPage::IdA, u16At2(valueA)));
        QCOMPARE(notices.size(), 0);
        h->reply(downloadReply(PROTOCOL_FCS_MR, TwinGroupTestPage::IdB, QByteArray(1, char(valueB))));
        QCOMPARE(h->kit->state(0), PARA_TRANS_IDLE);
        if (runOpen) {
            QCOMPARE(notices.size(), 0);
            QCOMPARE(app->getOverRangedParaInfo()->size(), 2);
            app->clearOverRangedParaInfo();
            return;
        }
        if (batch) {
            QCOMPARE(notices.size(), 0);
            QCOMPARE(app->getOverRangedParaInfo()->size(), 2);
            run->item->setTaskHandler(nullptr);
            run->item->setTaskMode(DOWNUP_TASK_MANUAL);
            app->clearOverRangedParaInfo();
            return;
        }
        // Once, with what it read (records back in range leave the list).
        QCOMPARE(notices.size(), 1);
        QVERIFY(app->getOverRangedParaInfo()->isEmpty());
        QCOMPARE(notices.first().size(), entries);
        if (entries > 0) {
            QCOMPARE(notices.first().size(), entries);
            QCOMPARE(notices.first().last(), QStringLiteral("MsgTwinGroupTestPage:label_TwinB"));
        }
        // Uploading the kept bytes back lists nothing and hands nothing over.
        const QList<QByteArray> sent = h->upload(0);
        QCOMPARE(sent.value(1), QByteArray(1, char(valueB)));
        QCOMPARE(notices.size(), 1);
        QVERIFY(app->getOverRangedParaInfo()->isEmpty());
    }

    // The box shows the limit, the bytes keep the received value until the field is edited.
    void keepReceivedValue()
    {
        auto h = twinHarness([](ZuParaPageDesc&) {});
        h->download(1, { QByteArray(), QByteArray(1, char(150)) });
        QCOMPARE(spin(*h, "spinBox_TwinB")->value(), 100);
        QCOMPARE(h->kit->pageCopy(1), QByteArray(1, char(150)));
        QCOMPARE(h->upload(1).value(1), QByteArray(1, char(150)));
        spin(*h, "spinBox_TwinB")->setValue(80);
        QCOMPARE(h->kit->pageCopy(1), QByteArray(1, char(80)));
    }

    // Flash on each failed attempt, or once at the end (default).
    void flashPolicy_data()
    {
        QTest::addColumn<int>("policy");
        QTest::newRow("at end") << int(ZuTransferOptions::AtEnd);
        QTest::newRow("each attempt") << int(ZuTransferOptions::EachAttempt);
    }
    void flashPolicy()
    {
        QFETCH(int, policy);
        auto h = twinHarness([policy](ZuParaPageDesc& d) {
            d.options.timer = true;
            d.options.flash = ZuTransferOptions::Flash(policy);
        });
        h->kit->startDownload(0);
        h->kit->onTimeout();
        QCOMPARE(dot(*h, "label_TwinADataIcon")->isFlashing(), policy == ZuTransferOptions::EachAttempt);
        QCOMPARE(h->kit->state(0), PARA_TRANS_DOWNLOAD);
    }

    // Returning to manual mode ends a request in flight: its late reply is ignored.
    void manualModeEndsRequest()
    {
        auto h = twinHarness([](ZuParaPageDesc& d) { d.options.manualEndsRequest = true; });
        {
            Batch run(*h, DOWNUP_TASK_DOWNLOAD_ALL);
            run.item->startTaskStep(true, 0);
            run.item->setTaskMode(DOWNUP_TASK_MANUAL);
            QCOMPARE(h->kit->state(0), PARA_TRANS_IDLE);
            h->reply(downloadReply(PROTOCOL_FCS_MR, TwinGroupTestPage::IdA, u16At2(7)));
            QCOMPARE(run.owner.reports, QStringList());
            run.item->setTaskHandler(nullptr);
        }
        QCOMPARE(spin(*h, "spinBox_TwinA")->value(), 0);
    }
    // Field gating: an inactive field is neither shown nor checked nor taken from its box;
    // its bytes travel unchanged. Versions compare as a whole.
    void fieldGating_data()
    {
        QTest::addColumn<int>("gate"); // 0 since 2.1.0, 1 only MR+QP, 2 only FW, 3 model 5
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("patch");
        QTest::addColumn<bool>("active");
        QTest::newRow("since: newer") << 0 << 1 << 3 << 0 << 0 << true;
        QTest::newRow("since: equal") << 0 << 1 << 2 << 1 << 0 << true;
        QTest::newRow("since: older patch level") << 0 << 1 << 2 << 0 << 9 << false;
        QTest::newRow("since: older major, newer minor") << 0 << 1 << 1 << 9 << 9 << false;
        QTest::newRow("since: unknown version") << 0 << 0xFF << 9 << 9 << 9 << false;
        QTest::newRow("only: this vehicle") << 1 << 1 << 1 << 0 << 0 << true;
        QTest::newRow("only: other vehicle") << 2 << 1 << 1 << 0 << 0 << false;
        QTest::newRow("when: model 5") << 3 << 41 << 1 << 0 << 0 << true;
        QTest::newRow("when: other model") << 3 << 20 << 1 << 0 << 0 << false;
    }
    void fieldGating()
    {
        QFETCH(int, gate);
        QFETCH(int, type);
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, patch);
        QFETCH(bool, active);
        auto h = twinHarness([gate](ZuParaPageDesc& d) {
            ZuParaField& f = d.structs[0].fields[0];
            if (gate == 0) f.since(2, 1, 0);
            if (gate == 1) f.only({ PROTOCOL_FCS_MR, PROTOCOL_FCS_QP });
            if (gate == 2) f.only({ PROTOCOL_FCS_FW });
            if (gate == 3)
                f.activeWhen([](PROTOCOL_TYPE, const tVer& v) { return zuversion::isModel5(v.firmwareType); });
        });
        h->kit->setVersion(tVer { quint8(type), quint8(major), quint8(minor), quint8(patch) });
        QSpinBox* box = spin(*h, "spinBox_TwinA");
        QCOMPARE(box->isVisibleTo(h->page.get()), active);
        ZuKeldroInstance::instance()->clearOverRangedParaInfo();
        h->download(0, { u16At2(2000), QByteArray() });
        QCOMPARE(box->value(), active ? 1000 : 0);
        // Shown clamped, kept as it came.
        QCOMPARE(h->kit->pageCopy(0), u16At2(2000));
        QCOMPARE(ZuKeldroInstance::instance()->getOverRangedParaInfo()->size(), active ? 1 : 0);
        box->setValue(5);
        QCOMPARE(h->upload(0).value(0), u16At2(active ? 5 : 2000));
    }

    // Group and step gating: an inactive group is hidden, starts nothing, is no batch step and
    // lists none of its values (a file's checking pass neither); setVersion brings it back.
    void groupGating()
    {
        auto h = twinHarness([](ZuParaPageDesc& d) { d.groups[1].since(2, 0, 0); });
        ZuKeldroInstance* app = ZuKeldroInstance::instance();
        app->clearOverRangedParaInfo();
        const QByteArray over(1, char(150));
        h->kit->apply(1, reinterpret_cast<const uchar*>(over.constData()), 1, false);
        QVERIFY(app->getOverRangedParaInfo()->isEmpty());
        QVERIFY(!h->page->findChild<QWidget*>(QStringLiteral("group_TwinB"))->isVisibleTo(h->page.get()));
        QVERIFY(!h->page->findChild<QWidget*>(QStringLiteral("btn_TwinBDownload"))->isVisibleTo(h->page.get()));
        h->kit->startDownload(1);
        QCOMPARE(h->sent.size(), 0);
        QCOMPARE(h->kit->taskStepCount(true), 1);
        h->kit->setVersion(tVer { 30, 2, 0, 0 });
        QVERIFY(h->page->findChild<QWidget*>(QStringLiteral("group_TwinB"))->isVisibleTo(h->page.get()));
        h->kit->apply(1, reinterpret_cast<const uchar*>(over.constData()), 1, false);
        QCOMPARE(app->getOverRangedParaInfo()->size(), 1);
        app->clearOverRangedParaInfo();
        QCOMPARE(h->kit->taskStepCount(true), 2);
        h->kit->startDownload(1);
        QCOMPARE(h->last().id, int(TwinGroupTestPage::IdB));
    }

    // A structure's chain gate leaves it out of its group's transfers (and out of the upload's
    // precondition) until the version lets it in.
    void chainGate()
    {
        auto h = twinHarness([](ZuParaPageDesc& d) {
            d.groups[0].chain = { 0, 1 };
            ZuGate late;
            late.when = [](PROTOCOL_TYPE, const tVer& v) { return v.firmwareType >= 41; };
            d.structs[1].inChainWhen(late);
        });
        h->kit->setVersion(tVer { 9, 2, 19, 0 });
        h->kit->startDownload(0);
        QCOMPARE(h->sent.size(), 1);
        QCOMPARE(h->last().id, int(TwinGroupTestPage::IdA));
        h->reply(downloadReply(PROTOCOL_FCS_MR, TwinGroupTestPage::IdA, u16At2(300)));
        QCOMPARE(h->kit->state(0), PARA_TRANS_IDLE);
        QCOMPARE(h->sent.size(), 1);
        h->kit->startUpload(0);
        QCOMPARE(h->sent.size(), 2);
        QCOMPARE(h->last().id, int(TwinGroupTestPage::IdA));
        h->reply(uploadAck(PROTOCOL_FCS_MR, TwinGroupTestPage::IdA, 0));
        QCOMPARE(h->kit->state(0), PARA_TRANS_IDLE);

        // In the chain now, and not filled yet: the upload is forbidden.
        h->kit->setVersion(tVer { 42, 2, 19, 0 });
        BoxCatcher catcher;
        h->kit->startUpload(0);
        QCOMPARE(h->sent.size(), 2);
        QCOMPARE(catcher.texts.size(), 1);
        h->kit->startDownload(0);
        h->reply(downloadReply(PROTOCOL_FCS_MR, TwinGroupTestPage::IdA, u16At2(300)));
        QCOMPARE(h->last().id, int(TwinGroupTestPage::IdB));
        QCOMPARE(h->kit->state(0), PARA_TRANS_DOWNLOAD);
        h->reply(downloadReply(PROTOCOL_FCS_MR, TwinGroupTestPage::IdB, QByteArray(1, '\x05')));
        QCOMPARE(h->kit->state(0), PARA_TRANS_IDLE);
    }

    // A size by firmware version: the short form fills the first bytes and is what is sent;
    // the full form goes out only after a full-form fill.
    void versionSizes()
    {
        auto h = twinHarness([](ZuParaPageDesc& d) { d.structs[0].sizeBefore(2, 0, 0, 2); });
        h->kit->setVersion(tVer { 30, 1, 5, 0 });
        QCOMPARE(h->kit->activeSize(0), 2);
        QVERIFY(!spin(*h, "spinBox_TwinA")->isVisibleTo(h->page.get()));
        h->download(0, { QByteArray("\x11\x22", 2), QByteArray() });
        QCOMPARE(h->kit->pageCopy(0), QByteArray("\x11\x22\0\0", 4));
        QCOMPARE(h->upload(0).value(0), QByteArray("\x11\x22", 2));

        h->kit->setVersion(tVer { 30, 2, 0, 0 });
        QVERIFY(spin(*h, "spinBox_TwinA")->isVisibleTo(h->page.get()));
        QVERIFY(!h->kit->isUploadable(0));
        h->kit->startDownload(0);
        h->reply(downloadReply(PROTOCOL_FCS_MR, TwinGroupTestPage::IdA, QByteArray("\x11\x22", 2)));
        QCOMPARE(h->kit->state(0), PARA_TRANS_DOWNLOAD);
        h->reply(downloadReply(PROTOCOL_FCS_MR, TwinGroupTestPage::IdA, u16At2(300)));
        QVERIFY(h->kit->isUploadable(0));
        QCOMPARE(h->upload(0).value(0), u16At2(300));
    }

    // An unknown version takes the full form, or the shortest with shortUntilKnown.
    void unknownVersionSize_data()
    {
        QTest::addColumn<bool>("shortUntilKnown");
        QTest::newRow("full form") << false;
        QTest::newRow("short until known") << true;
    }
    void unknownVersionSize()
    {
        QFETCH(bool, shortUntilKnown);
        auto h = twinHarness([shortUntilKnown](ZuParaPageDesc& d) {
            d.structs[0].sizeBefore(2, 0, 0, 2);
            if (shortUntilKnown) d.structs[0].shortUntilKnown();
        });
        QCOMPARE(h->kit->activeSize(0), shortUntilKnown ? 2 : 4);
        h->kit->startDownload(0);
        h->reply(downloadReply(PROTOCOL_FCS_MR, TwinGroupTestPage::IdA, QByteArray("\x11\x22", 2)));
        QCOMPARE(h->kit->state(0), shortUntilKnown ? PARA_TRANS_IDLE : PARA_TRANS_DOWNLOAD);
        h->kit->setVersion(tVer { 30, 2, 0, 0 });
        QCOMPARE(h->kit->activeSize(0), 4);
    }

    // On the registry road a short form lands in the entry's first bytes and keeps the rest
    // of the entry as the registry holds it (also bytes the page copy never saw); the long
    // form goes out only after a long-form fill.
    void shortFormOverRegistryEntry()
    {
        const QString key = QString::fromLatin1(zucat::kKeyPrefix) + QStringLiteral("FWLandingCtrlPara");
        auto h = twinHarness(
            [](ZuParaPageDesc& d) {
                d.structs[0].name = "FWLandingCtrlPara";
                d.structs[0].id = 56;
                d.structs[0].size = 24;
                d.structs[0].sizeBefore(2, 18, 13, 8);
                d.options.storage = ZuTransferOptions::Registry;
                d.options.collect = ZuTransferOptions::RegistryBytesWithShownFields;
            },
            PROTOCOL_FCS_FW);
        ZuPlaneParaManage& registry = ZuKeldroInstance::instance()->paraManage;
        registry.resetParas(PROTOCOL_FCS_FW);
        QByteArray entry(24, '\0');
        for (int i = 0; i < 24; ++i)
            entry[i] = char(0xA0 + i);
        QVERIFY(registry.setParaData(key, reinterpret_cast<const uchar*>(entry.constData()), 24));
        h->kit->setVersion(tVer { 7, 2, 18, 12 });
        QCOMPARE(h->kit->activeSize(0), 8);
        const QByteArray reply = QByteArray::fromHex("0102f401 05060708");
        h->kit->startDownload(0);
        // The long form is not what this firmware sends: refused, the entry unchanged.
        h->reply(downloadReply(PROTOCOL_FCS_FW, 56, QByteArray(24, '\x55')));
        QCOMPARE(h->kit->state(0), PARA_TRANS_DOWNLOAD);
        h->reply(downloadReply(PROTOCOL_FCS_FW, 56, reply));
        QCOMPARE(h->kit->state(0), PARA_TRANS_IDLE);
        QByteArray now(24, '\0');
        QVERIFY(registry.copyParaData(key, reinterpret_cast<uchar*>(now.data()), 24));
        QCOMPARE(now, reply + entry.mid(8));
        QCOMPARE(spin(*h, "spinBox_TwinA")->value(), 500);
        QCOMPARE(h->upload(0).value(0), reply);

        // A newer firmware asks for the long form: not before the controller gave it.
        h->kit->setVersion(tVer { 7, 2, 18, 13 });
        QVERIFY(!h->kit->isUploadable(0));
        h->kit->startDownload(0);
        h->reply(downloadReply(PROTOCOL_FCS_FW, 56, entry));
        QVERIFY(h->kit->isUploadable(0));
        QCOMPARE(h->upload(0).value(0).size(), 24);
    }

    // An apply the registry refuses (no entry of the structure) stores nothing and fails.
    void refusedStoreFails()
    {
        auto h = twinHarness([](ZuParaPageDesc& d) {
            d.options.storage = ZuTransferOptions::Registry;
            d.options.collect = ZuTransferOptions::RegistryBytesWithShownFields;
        });
        QSignalSpy ended(h->kit, &ZuParaPageKit::transferEnded);
        QVERIFY(!h->kit->apply(0, reinterpret_cast<const uchar*>(u16At2(7).constData()), 4, true));
        QCOMPARE(spin(*h, "spinBox_TwinA")->value(), 0);
        QVERIFY(h->kit->apply(0, reinterpret_cast<const uchar*>(u16At2(7).constData()), 4, false));
        {
            Batch run(*h, DOWNUP_TASK_DOWNLOAD_ALL);
            QVERIFY(run.item->startTaskStep(true, 0));
            h->reply(downloadReply(PROTOCOL_FCS_MR, TwinGroupTestPage::IdA, u16At2(9)));
            QCOMPARE(run.owner.reports, QStringList { QStringLiteral("1:0") });
            run.item->setTaskHandler(nullptr);
        }
        QCOMPARE(spin(*h, "spinBox_TwinA")->value(), 0);
        QCOMPARE(h->kit->pageCopy(0), QByteArray(4, '\0'));
        QVERIFY(!h->kit->isUploadable(0));
        QCOMPARE(ended.last().at(2).toBool(), false);
    }

    // A short form given for some vehicle types holds on those only; the others keep the
    // full form from the earlier version on.
    void versionSizesByVehicle_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("patch");
        QTest::addColumn<int>("size");
        QTest::newRow("MR before both") << 1 << 0 << 2;
        QTest::newRow("MR between") << 1 << 3 << 4;
        QTest::newRow("QP between") << 3 << 3 << 2;
        QTest::newRow("QP after both") << 3 << 6 << 4;
    }
    void versionSizesByVehicle()
    {
        QFETCH(int, type);
        QFETCH(int, patch);
        QFETCH(int, size);
        auto h = twinHarness(
            [](ZuParaPageDesc& d) { d.structs[0].sizeBefore(2, 1, 3, 2).sizeBefore(2, 1, 6, 2, { PROTOCOL_FCS_QP }); },
            protocolTypeOf(type).value());
        h->kit->setVersion(tVer { 30, 2, 1, quint8(patch) });
        QCOMPARE(h->kit->activeSize(0), size);
    }

    // Step tables: direction-specific lists, a function step reporting through reportStep,
    // gated steps left out, lists replaced at run time.
    void batchStepTables()
    {
        QStringList calls;
        auto h = twinHarness([&calls](ZuParaPageDesc& d) {
            d.downloadSteps = { ZuBatchStep::ofGroup(1), ZuBatchStep::call([&calls](bool isDownload) {
                                   calls << QStringLiteral("call:%1").arg(isDownload);
                                   return true;
                               }),
                ZuBatchStep::ofGroup(0).since(9, 0, 0) };
            d.uploadSteps = { ZuBatchStep::ofGroup(0) };
        });
        h->kit->setVersion(tVer { 30, 2, 0, 0 });
        QCOMPARE(h->kit->taskStepCount(true), 2);
        QCOMPARE(h->kit->taskStepCount(false), 1);
        Batch run(*h, DOWNUP_TASK_DOWNLOAD_ALL);
        QVERIFY(run.item->startTaskStep(true, 0));
        QCOMPARE(h->last().id, int(TwinGroupTestPage::IdB));
        QVERIFY(run.item->startTaskStep(true, 1));
        QCOMPARE(calls, QStringList { QStringLiteral("call:1") });
        h->kit->reportStep(true);
        QCOMPARE(run.owner.reports, QStringList { QStringLiteral("1:1") });
        QVERIFY(!run.item->startTaskStep(true, 2));
        h->kit->setBatchSteps(true, { ZuBatchStep::call([](bool) { return false; }) });
        QCOMPARE(h->kit->taskStepCount(true), 1);
        run.proxy.beginStep();
        QVERIFY(run.item->startTaskStep(true, 0));
        QCOMPARE(run.owner.reports.size(), 2);
        QCOMPARE(run.owner.reports.last(), QStringLiteral("1:0"));
    }

    // A download-only step list: one step down, none up; an upload-all never starts the group.
    void downloadOnlySteps()
    {
        auto h = twinHarness([](ZuParaPageDesc& d) {
            d.downloadSteps = { ZuBatchStep::ofGroup(0) };
            d.uploadSteps = {};
        });
        QCOMPARE(h->kit->taskStepCount(true), 1);
        QCOMPARE(h->kit->taskStepCount(false), 0);
        h->download(0, { u16At2(3), QByteArray() });
        const int sent = h->sent.size();
        Batch run(*h, DOWNUP_TASK_UPLOAD_ALL);
        QVERIFY(!run.item->startTaskStep(false, 0));
        QCOMPARE(h->sent.size(), sent);
        QCOMPARE(run.owner.reports, QStringList());
    }

    // A page in no batch: no steps, its buttons stay enabled, its transfers report nothing.
    void pageInNoBatch()
    {
        auto h = twinHarness([](ZuParaPageDesc& d) { d.noBatch = true; });
        QCOMPARE(h->kit->taskStepCount(true), 0);
        Batch run(*h, DOWNUP_TASK_DOWNLOAD_ALL);
        QVERIFY(h->page->findChild<QPushButton*>(QStringLiteral("btn_TwinADownload"))->isEnabled());
        QVERIFY(!run.item->startTaskStep(true, 0));
        h->download(0, { u16At2(3), QByteArray() });
        QCOMPARE(spin(*h, "spinBox_TwinA")->value(), 3);
        QCOMPARE(run.owner.reports, QStringList());
    }
    // A structure on its own commands: its request and upload builders, its reply and
    // acknowledgement records; the control-parameter reply of the same id is not its.
    void ownCommands()
    {
        auto h = twinHarness(pwmOnTwinB());
        BoxCatcher catcher;
        h->kit->startUpload(1);
        QCOMPARE(h->sent.size(), 0);
        QCOMPARE(catcher.texts.size(), 1);
        h->kit->startDownload(1);
        QCOMPARE(quint8(h->sent.last().at(0)), quint8(0x6D));
        QByteArray volts(14, '\0');
        volts[0] = 1;
        h->reply(downloadReply(PROTOCOL_FCS_MR, TwinGroupTestPage::IdB, QByteArray(1, '\0')));
        QCOMPARE(h->kit->state(1), PARA_TRANS_DOWNLOAD);
        h->reply(record(0x6D, volts));
        QCOMPARE(h->kit->state(1), PARA_TRANS_IDLE);
        QCOMPARE(spin(*h, "spinBox_TwinB")->value(), 1);
        QCOMPARE(h->kit->pageCopy(1), volts);
        spin(*h, "spinBox_TwinB")->setValue(0);
        QSignalSpy ended(h->kit, &ZuParaPageKit::transferEnded);
        h->kit->startUpload(1);
        QCOMPARE(quint8(h->sent.last().at(0)), quint8(0x6C));
        QCOMPARE(h->sent.last().mid(2), QByteArray(14, '\0'));
        h->reply(record(0x6C, QByteArray(1, '\1')));
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ended.first().at(2).toBool(), false);
        QCOMPARE(spin(*h, "spinBox_TwinB")->value(), 1);
        h->kit->startUpload(1);
        h->reply(record(0x6C, QByteArray(1, '\0')));
        QCOMPARE(ended.last().at(2).toBool(), true);
    }

    // A resend after a time-out repeats the bytes sent, not what the box shows by then.
    void resendRepeatsTheBytesSent()
    {
        auto h = twinHarness([](ZuParaPageDesc& d) { d.options.timer = true; });
        h->download(1, { QByteArray(), QByteArray(1, '\x05') });
        h->kit->startUpload(1);
        spin(*h, "spinBox_TwinB")->setValue(9);
        h->kit->onTimeout();
        QCOMPARE(h->last().bytes, QByteArray(1, '\x05'));
        h->reply(uploadAck(PROTOCOL_FCS_MR, TwinGroupTestPage::IdB, 0));
        QCOMPARE(h->kit->confirmed(1), QByteArray(1, '\x05'));
    }

    // Retries and batch steps work on own commands as on any structure.
    void ownCommandsRetryInBatch()
    {
        auto h = twinHarness(pwmOnTwinB(true));
        Batch run(*h, DOWNUP_TASK_DOWNLOAD_ALL);
        QVERIFY(run.item->startTaskStep(true, 1));
        h->kit->onTimeout();
        QCOMPARE(h->sent.size(), 2);
        QCOMPARE(quint8(h->sent.last().at(0)), quint8(0x6D));
        h->reply(record(0x6D, QByteArray(14, '\0')));
        QCOMPARE(run.owner.reports, QStringList { QStringLiteral("1:1") });
    }

    // A listening structure takes its replies in any state, changes no transfer state and
    // reports nothing.
    void listeningStructure()
    {
        auto h = twinHarness([](ZuParaPageDesc& d) { d.structs[1].listening(); });
        QSignalSpy ended(h->kit, &ZuParaPageKit::transferEnded);
        h->reply(downloadReply(PROTOCOL_FCS_MR, TwinGroupTestPage::IdB, QByteArray(1, '\x07')));
        QCOMPARE(spin(*h, "spinBox_TwinB")->value(), 7);
        Batch run(*h, DOWNUP_TASK_DOWNLOAD_ALL);
        QVERIFY(run.item->startTaskStep(true, 0));
        h->reply(downloadReply(PROTOCOL_FCS_MR, TwinGroupTestPage::IdB, QByteArray(1, '\x08')));
        QCOMPARE(spin(*h, "spinBox_TwinB")->value(), 8);
        QCOMPARE(h->kit->state(0), PARA_TRANS_DOWNLOAD);
        QCOMPARE(h->kit->state(1), PARA_TRANS_IDLE);
        QCOMPARE(run.owner.reports, QStringList());
        QCOMPARE(ended.size(), 0);
        h->reply(downloadReply(PROTOCOL_FCS_FW, TwinGroupTestPage::IdB, QByteArray(1, '\x09')));
        QCOMPARE(spin(*h, "spinBox_TwinB")->value(), 8);
    }
    // The pre-upload hook: adjusted bytes are sent (and stored on acceptance); a refusal sends
    // nothing and shows the page's text; a question sends on Yes only.
    void preUploadHook_data()
    {
        QTest::addColumn<int>("verdict");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<QString>("box");
        QTest::newRow("adjust") << int(ZuUploadVerdict::Send) << 0 << true << QString();
        QTest::newRow("refuse") << int(ZuUploadVerdict::Refuse) << 0 << false << QStringLiteral("MsgTwinRefused");
        QTest::newRow("ask, yes") << int(ZuUploadVerdict::Ask) << int(QDialogButtonBox::Yes) << true
                                  << QStringLiteral("MsgTwinSure");
        QTest::newRow("ask, no") << int(ZuUploadVerdict::Ask) << int(QDialogButtonBox::No) << false
                                 << QStringLiteral("MsgTwinSure");
    }
    void preUploadHook()
    {
        QFETCH(int, verdict);
        QFETCH(int, answer);
        QFETCH(bool, sent);
        QFETCH(QString, box);
        auto h = twinHarness([verdict](ZuParaPageDesc& d) {
            d.preUpload = [verdict](int s, QByteArray& bytes) {
                if (s != 1) return ZuUploadVerdict::send();
                bytes[0] = char(bytes[0] + 1);
                if (verdict == ZuUploadVerdict::Refuse) return ZuUploadVerdict::refuse("MsgTwinRefused");
                if (verdict == ZuUploadVerdict::Ask) return ZuUploadVerdict::ask("MsgTwinSure");
                return ZuUploadVerdict::send();
            };
        });
        h->download(1, { QByteArray(), QByteArray(1, '\x05') });
        QStringList texts;
        ZuCustomMessageBox::setAutoAnswer([&texts, answer](ZuCustomMessageBox& b) {
            texts << b.textLabel()->text();
            ZuCustomMessageBox::clickAnswer(answer ? QDialogButtonBox::StandardButton(answer) : QDialogButtonBox::Ok)(
                b);
        });
        QSignalSpy ended(h->kit, &ZuParaPageKit::transferEnded);
        h->kit->startUpload(1);
        ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok));
        QCOMPARE(texts, box.isEmpty() ? QStringList() : QStringList { h->kit->text(box.toLatin1().constData()) });
        QCOMPARE(h->sent.size(), sent ? 2 : 1);
        if (!sent) {
            QCOMPARE(ended.size(), 1);
            QCOMPARE(ended.first().at(2).toBool(), false);
            return;
        }
        QCOMPARE(h->last().bytes, QByteArray(1, '\x06'));
        h->reply(uploadAck(PROTOCOL_FCS_MR, TwinGroupTestPage::IdB, 0));
        QCOMPARE(h->kit->pageCopy(1), QByteArray(1, '\x06'));
    }
    // A hook that asks for a read-back: the acceptance counts only once the record read after it
    // gives back what was sent (an acknowledgement names only the record, so one of an earlier
    // upload may have come); an acknowledgement during the read settles nothing.
    void readBackConfirmsAcceptance_data()
    {
        QTest::addColumn<int>("ack");
        QTest::addColumn<QByteArray>("read"); // what the read gets; empty: no read is asked
        QTest::addColumn<bool>("ackDuringRead");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QByteArray>("confirmed");
        QTest::newRow("read gives back what was sent")
            << 0 << QByteArray(1, '\x06') << false << true << QByteArray(1, '\x06');
        QTest::newRow("read gives another record")
            << 0 << QByteArray(1, '\x09') << false << false << QByteArray(1, '\x05');
        QTest::newRow("acknowledgement during the read")
            << 0 << QByteArray(1, '\x06') << true << true << QByteArray(1, '\x06');
        QTest::newRow("refused, nothing read") << 1 << QByteArray() << false << false << QByteArray(1, '\x05');
    }
    void readBackConfirmsAcceptance()
    {
        QFETCH(int, ack);
        QFETCH(QByteArray, read);
        QFETCH(bool, ackDuringRead);
        QFETCH(bool, ok);
        QFETCH(QByteArray, confirmed);
        auto h = twinHarness([](ZuParaPageDesc& d) {
            d.preUpload = [](int s, QByteArray& bytes) {
                if (s != 1) return ZuUploadVerdict::send();
                bytes[0] = char(6);
                return ZuUploadVerdict::sendAndReadBack();
            };
        });
        h->download(1, { QByteArray(), QByteArray(1, '\x05') });
        QSignalSpy ended(h->kit, &ZuParaPageKit::transferEnded);
        h->kit->startUpload(1);
        QCOMPARE(h->last().bytes, QByteArray(1, '\x06'));
        const int sends = h->sent.size();
        h->reply(h->ackFor(1, quint8(ack)));
        QCOMPARE(h->sent.size(), read.isEmpty() ? sends : sends + 1);
        if (!read.isEmpty()) {
            QCOMPARE(ended.size(), 0);
            QCOMPARE(h->last().record, quint8(ZUFcsProtocolBase::CtrlParaDownloadId));
            QCOMPARE(h->last().id, int(TwinGroupTestPage::IdB));
            if (ackDuringRead) {
                h->reply(h->ackFor(1, 0));
                QCOMPARE(ended.size(), 0);
                QCOMPARE(h->kit->state(1), PARA_TRANS_UPLOAD);
            }
            h->reply(h->replyFor(1, read));
        }
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ended.first().at(2).toBool(), ok);
        QCOMPARE(h->kit->confirmed(1), confirmed);
        QCOMPARE(h->sent.size(), read.isEmpty() ? sends : sends + 1);
    }
    // The pre-upload hook in a batch: a structure's question is asked once, the step's repeats
    // take the answer given; a declined question and a refusal report a refusal that says why
    // (no box); the next batch asks again.
    void preUploadInBatch_data()
    {
        QTest::addColumn<int>("verdict");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("reason"); // empty: sent
        QTest::newRow("ask, yes") << int(ZuUploadVerdict::Ask) << int(QDialogButtonBox::Yes) << QString();
        QTest::newRow("ask, no") << int(ZuUploadVerdict::Ask) << int(QDialogButtonBox::No)
                                 << QStringLiteral("MsgUploadDeclined");
        QTest::newRow("refuse") << int(ZuUploadVerdict::Refuse) << 0 << QStringLiteral("MsgTwinRefused");
    }
    void preUploadInBatch()
    {
        QFETCH(int, verdict);
        QFETCH(int, answer);
        QFETCH(QString, reason);
        auto h = twinHarness([verdict](ZuParaPageDesc& d) {
            d.preUpload = [verdict](int s, QByteArray&) {
                if (s != 1) return ZuUploadVerdict::send();
                return verdict == ZuUploadVerdict::Ask ? ZuUploadVerdict::ask("MsgTwinSure")
                                                       : ZuUploadVerdict::refuse("MsgTwinRefused");
            };
        });
        h->download(1, { QByteArray(), QByteArray(1, '\x05') });
        QStringList texts;
        struct AnswerOk {
            ~AnswerOk() { ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)); }
        } answerOkAfter;
        ZuCustomMessageBox::setAutoAnswer([&texts, answer](ZuCustomMessageBox& b) {
            texts << b.textLabel()->text();
            ZuCustomMessageBox::clickAnswer(answer ? QDialogButtonBox::StandardButton(answer) : QDialogButtonBox::Ok)(
                b);
        });
        const QStringList question
            = verdict == ZuUploadVerdict::Ask ? QStringList { h->kit->text("MsgTwinSure") } : QStringList();
        const QString report = reason.isEmpty()
            ? QStringLiteral("0:1")
            : QStringLiteral("0:refused:") + h->kit->text(reason.toLatin1().constData());
        const int sentBefore = h->sent.size();
        Batch run(*h, DOWNUP_TASK_UPLOAD_ALL);
        // The step and two repeats of it.
        for (int i = 0; i < 3; ++i) {
            run.proxy.beginStep();
            QVERIFY(run.item->startTaskStep(false, 1));
            if (reason.isEmpty()) h->reply(uploadAck(PROTOCOL_FCS_MR, TwinGroupTestPage::IdB, 0));
        }
        QCOMPARE(texts, question);
        QCOMPARE(h->sent.size() - sentBefore, reason.isEmpty() ? 3 : 0);
        QCOMPARE(run.owner.reports, QStringList() << report << report << report);
        // A new batch asks again.
        run.item->setTaskMode(DOWNUP_TASK_MANUAL);
        run.item->setTaskMode(DOWNUP_TASK_UPLOAD_ALL);
        run.proxy.beginStep();
        QVERIFY(run.item->startTaskStep(false, 1));
        QCOMPARE(texts, question + question);
        run.item->setTaskMode(DOWNUP_TASK_MANUAL);
    }

    // A step the kit refuses in a batch tells why by its key: the window shows it in its
    // language, the operation log renders it in English (the key while none is loaded).
    void refusalReachesTheBatchAsItsKey_data()
    {
        QTest::addColumn<bool>("asks");
        QTest::addColumn<QString>("key");
        QTest::newRow("refused without a text of its own") << false << "MsgUploadRefused";
        QTest::newRow("its question answered No") << true << "MsgUploadDeclined";
    }
    void refusalReachesTheBatchAsItsKey()
    {
        QFETCH(bool, asks);
        QFETCH(QString, key);
        QTranslator chinese;
        QVERIFY(chinese.load(QStringLiteral(KV_QM_DIR "/keldrovane_zh_CN.qm")));
        QCoreApplication::installTranslator(&chinese);
        const auto removeAfter = qScopeGuard([&chinese] { QCoreApplication::removeTranslator(&chinese); });
        auto h = twinHarness([asks](ZuParaPageDesc& d) {
            d.preUpload = [asks](int s, QByteArray&) {
                if (s != 1) return ZuUploadVerdict::send();
                return asks ? ZuUploadVerdict::ask("MsgTwinSure") : ZuUploadVerdict::refuse();
            };
        });
        h->download(1, { QByteArray(), QByteArray(1, '\x05') });
        ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::No));
        const auto okAfter = qScopeGuard(
            [] { ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)); });
        Batch run(*h, DOWNUP_TASK_UPLOAD_ALL);
        QVERIFY(run.item->startTaskStep(false, 1));
        run.item->setTaskMode(DOWNUP_TASK_MANUAL);
        QCOMPARE(run.owner.reports.size(), 1);
        const QByteArray k = key.toLatin1();
        const QString shown = QCoreApplication::translate("ZuParaPageKit", k.constData());
        QVERIFY2(std::any_of(shown.begin(), shown.end(), [](QChar ch) { return ch.script() == QChar::Script_Han; }),
            qPrintable(shown));
        QCOMPARE(run.owner.lastReason.shown(), shown);
        QCOMPARE(run.owner.lastReason.logged(), zuLogText("ZuParaPageKit", k.constData()));
    }

    // Before a batch upload sends anything the kit tells what its steps would meet: a structure
    // not read yet or a pre-upload refusal with a text refuses the run at the group's title (a
    // refusal without a text is left to the step); the questions of all structures are one
    // question naming each and the group that asks first, and its answer holds for the run's
    // steps. Each write the controller takes or refuses is told by the structure's key.
    void checkBeforeSending_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("refusal"); // empty: not refused
        QTest::newRow("refusal with a text") << "refuse"
                                             << "MsgTwinRefused";
        QTest::newRow("refusal without a text") << "quiet" << QString();
        QTest::newRow("not read yet") << "unread"
                                      << "MsgMustSyncDataFirst";
        QTest::newRow("questions, yes") << "yes" << QString();
        QTest::newRow("questions, no") << "no" << QString();
        QTest::newRow("the controller refuses B") << "refusedByController" << QString();
    }
    void checkBeforeSending()
    {
        QFETCH(QString, kind);
        QFETCH(QString, refusal);
        auto h = twinHarness([kind](ZuParaPageDesc& d) {
            d.preUpload = [kind](int s, QByteArray&) {
                if (kind == QLatin1String("refuse") && s == 1) return ZuUploadVerdict::refuse("MsgTwinRefused");
                if (kind == QLatin1String("quiet") && s == 1) return ZuUploadVerdict::refuse();
                if (kind == QLatin1String("yes") || kind == QLatin1String("no"))
                    return ZuUploadVerdict::ask("MsgTwinSure", s == 0 ? QStringLiteral("A") : QStringLiteral("B"));
                return ZuUploadVerdict::send();
            };
        });
        h->download(0, { QByteArray(4, '\0') });
        if (kind != QLatin1String("unread")) h->download(1, { QByteArray(), QByteArray(1, '\x05') });
        QStringList boxes;
        ZuCustomMessageBox::setAutoAnswer([&boxes](ZuCustomMessageBox& b) {
            boxes << b.textLabel()->text();
            ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)(b);
        });
        const auto okAfter = qScopeGuard(
            [] { ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)); });
        const int sentBefore = h->sent.size();
        Batch run(*h, DOWNUP_TASK_UPLOAD_ALL);
        DownUpTaskCheck check;
        h->kit->checkTask(false, check);
        QCOMPARE(h->sent.size(), sentBefore);
        QCOMPARE(h->kit->taskStepTitle(false, 1).shown(), h->kit->text("GpbTwinB"));
        QCOMPARE(check.refused(), !refusal.isEmpty());
        if (check.refused()) {
            QCOMPARE(check.refusedAt.shown(), h->kit->text("GpbTwinB"));
            QCOMPARE(check.refusal.shown(), h->kit->text(refusal.toLatin1().constData()));
            QVERIFY(boxes.isEmpty());
            return;
        }
        const bool asks = kind == QLatin1String("yes") || kind == QLatin1String("no");
        QCOMPARE(int(check.questions.size()), asks ? 1 : 0);
        if (asks) {
            QCOMPARE(check.questions[0].subjects, (QStringList { QStringLiteral("A"), QStringLiteral("B") }));
            QCOMPARE(check.questions[0].where.shown(), h->kit->text("GpbTwinA"));
            QVERIFY(check.questions[0].shown().contains(QLatin1String("A, B")));
            check.questions[0].answer = kind == QLatin1String("yes") ? 1 : 2;
        }
        h->kit->takeTaskAnswers(check);
        const bool sends = kind != QLatin1String("no") && kind != QLatin1String("quiet");
        const bool refusedByController = kind == QLatin1String("refusedByController");
        for (int step = 0; step < 2; ++step) {
            run.proxy.beginStep();
            QVERIFY(run.item->startTaskStep(false, step));
            const int result = refusedByController && step == 1 ? 1 : 0;
            if (h->sent.size() > sentBefore + step)
                h->reply(
                    uploadAck(PROTOCOL_FCS_MR, step == 0 ? TwinGroupTestPage::IdA : TwinGroupTestPage::IdB, result));
        }
        const QString keyA
            = QStringLiteral("%1TwinA#%2").arg(QLatin1String(zucat::kKeyPrefix)).arg(int(TwinGroupTestPage::IdA));
        const QString keyB
            = QStringLiteral("%1TwinB#%2").arg(QLatin1String(zucat::kKeyPrefix)).arg(int(TwinGroupTestPage::IdB));
        if (refusedByController) {
            QCOMPARE(run.owner.written, QStringList { keyA });
            QCOMPARE(run.owner.refused, QStringList { keyB });
            run.item->setTaskMode(DOWNUP_TASK_MANUAL);
            return;
        }
        QVERIFY(run.owner.refused.isEmpty());
        // The run's answer: no box during its steps.
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join(QLatin1Char('|'))));
        QCOMPARE(h->sent.size() - sentBefore, sends ? 2 : (kind == QLatin1String("quiet") ? 1 : 0));
        QCOMPARE(run.owner.written.size(), h->sent.size() - sentBefore);
        if (sends) QCOMPARE(run.owner.written, (QStringList { keyA, keyB }));
        run.item->setTaskMode(DOWNUP_TASK_MANUAL);
    }

    // A record family behind one structure: one channel shown at a time (wire id and registry
    // key follow it), showing without syncing, and one family object in the parameter file.
    void recordFamily()
    {
        prepareRegistry(PROTOCOL_FCS_FW);
        ZuKeldroInstance::instance()->paraManage.resetParas(PROTOCOL_FCS_FW);
        auto h = twinHarness(
            [](ZuParaPageDesc& d) {
                ZuParaStruct& st = d.structs[1];
                st.size = 9;
                st.storage = ZuStorage::Registry;
                st.fields = { ZuParaField(0, ZuWire::U16).shown("spinBox_TwinB", "label_TwinB").intRange(3000, 0, 1) };
                st.ofFamily(ZuRecordFamily::ofCatalogue("ActuatorPWMInfo.PWM%1", "ActuatorPWMInfo", "PWM")
                                .with({ { "PosMax", 0 } }));
            },
            PROTOCOL_FCS_FW);
        auto pwm = [](int v) {
            QByteArray b(9, '\0');
            b[0] = char(v & 0xFF);
            b[1] = char(v >> 8);
            return b;
        };
        auto stored = [](int channel, bool* valid = nullptr) {
            QByteArray b(9, '\0');
            ZuKeldroInstance::instance()->paraManage.copyParaData(
                QStringLiteral("Taluno.keldro.adjctrl.ActuatorPWMInfo.PWM%1").arg(channel),
                reinterpret_cast<uchar*>(b.data()), 9, valid);
            return b;
        };
        h->kit->startDownload(1);
        QCOMPARE(h->last().id, 208);
        h->reply(downloadReply(PROTOCOL_FCS_FW, 208, pwm(1500)));
        QCOMPARE(spin(*h, "spinBox_TwinB")->value(), 1500);
        QCOMPARE(stored(1), pwm(1500));

        QVERIFY(h->kit->showChannel(1, 12));
        QCOMPARE(h->kit->channelOf(1), 12);
        QCOMPARE(spin(*h, "spinBox_TwinB")->text(), QString()); // never read: no value
        QVERIFY(!h->kit->isUploadable(1));
        h->kit->startDownload(1);
        QCOMPARE(h->last().id, 236);
        QVERIFY(!h->kit->showChannel(1, 16));
        h->kit->showWithoutSync(1, pwm(700));
        QCOMPARE(spin(*h, "spinBox_TwinB")->value(), 700);
        bool valid = true;
        QCOMPARE(stored(12, &valid), pwm(0));
        QVERIFY(!valid);
        QVERIFY(!h->kit->isUploadable(1));
        QVERIFY(h->kit->showChannel(1, 1));
        QVERIFY(h->kit->isUploadable(1));
        QCOMPARE(spin(*h, "spinBox_TwinB")->value(), 1500);

        QJsonObject file;
        QVERIFY(h->kit->saveToJson(file));
        QJsonObject family = file.value(QStringLiteral("ActuatorPWMInfo")).toObject();
        QCOMPARE(family.value(QStringLiteral("VerNo")).toInt(), 1);
        QCOMPARE(family.size(), 16);
        QCOMPARE(family.value(QStringLiteral("PWM1")).toObject().value(QStringLiteral("PosMax")).toString(),
            QStringLiteral("1500"));

        QJsonObject channel2;
        channel2.insert(QStringLiteral("PosMax"), QStringLiteral("x12"));
        family.insert(QStringLiteral("PWM2"), channel2);
        file.insert(QStringLiteral("ActuatorPWMInfo"), family);
        // Named with the channel's member and why.
        const QString familyMissing = QStringLiteral("  ") + h->kit->text("MsgTwinB");
        h->kit->loadFromJson(file, true);
        QVERIFY2(h->kit->importMessage().contains(familyMissing + " (PWM2.PosMax \"x12\": MsgFileRefusalNotNumber);"),
            qPrintable(h->kit->importMessage()));
        QCOMPARE(stored(2), pwm(0));
        channel2.insert(QStringLiteral("PosMax"), QStringLiteral("1200"));
        family.insert(QStringLiteral("PWM2"), channel2);
        file.insert(QStringLiteral("ActuatorPWMInfo"), family);
        h->kit->loadFromJson(file, false);
        QVERIFY(!h->kit->importMessage().contains(familyMissing));
        QCOMPARE(stored(2), pwm(0));
        h->kit->loadFromJson(file, true);
        QVERIFY(!h->kit->importMessage().contains(familyMissing));
        QCOMPARE(stored(2, &valid), pwm(1200));
        QVERIFY(valid);
        prepareRegistry(PROTOCOL_FCS_MR);
    }
    // A channel of a family object with several members the file gets wrong names each of
    // them; nothing of the family is stored.
    void familyChannelNamesEveryRefusal()
    {
        prepareRegistry(PROTOCOL_FCS_FW);
        ZuKeldroInstance::instance()->paraManage.resetParas(PROTOCOL_FCS_FW);
        const auto back = qScopeGuard([] { prepareRegistry(PROTOCOL_FCS_MR); });
        auto h = twinHarness(
            [](ZuParaPageDesc& d) {
                ZuParaStruct& st = d.structs[1];
                st.size = 9;
                st.storage = ZuStorage::Registry;
                st.fields = { ZuParaField(0, ZuWire::U16).shown("spinBox_TwinB", "label_TwinB").intRange(3000, 0, 1),
                    ZuParaField(2, ZuWire::U16) };
                st.ofFamily(ZuRecordFamily::ofCatalogue("ActuatorPWMInfo.PWM%1", "ActuatorPWMInfo", "PWM")
                                .with({ { "PosMax", 0 }, { "PosMid", 1 } }));
            },
            PROTOCOL_FCS_FW);
        QJsonObject file;
        QVERIFY(h->kit->saveToJson(file));
        QJsonObject family = file.value(QStringLiteral("ActuatorPWMInfo")).toObject();
        QJsonObject channel2 = family.value(QStringLiteral("PWM2")).toObject();
        channel2.insert(QStringLiteral("PosMax"), QStringLiteral("-1"));
        channel2.insert(QStringLiteral("PosMid"), QStringLiteral("99999"));
        family.insert(QStringLiteral("PWM2"), channel2);
        file.insert(QStringLiteral("ActuatorPWMInfo"), family);
        h->kit->loadFromJson(file, true);
        const QString message = h->kit->importMessage();
        QVERIFY2(message.contains(QLatin1String("PWM2.PosMax \"-1\""))
                && message.contains(QLatin1String("PWM2.PosMid \"99999\"")),
            qPrintable(message));
    }

    // A family kept in the page: every channel has its own confirmed record and filled flag;
    // showing or re-pointing marks nothing, a reply fills only the channel in flight, an upload
    // collects the shown channel, the run-time range hook sees the bytes as they came, a value
    // over the range shows clamped and keeps its record, and the saved state carries every
    // channel.
    void ownCopyFamily()
    {
        std::vector<QByteArray> hooked;
        auto h = twinHarness([&hooked](ZuParaPageDesc& d) {
            ZuParaStruct& st = d.structs[1];
            st.size = 9;
            st.storage = ZuStorage::OwnCopy;
            st.fields = { ZuParaField(0, ZuWire::U16).shown("spinBox_TwinB", "label_TwinB").intRange(3000, 0, 1) };
            st.ofFamily(ZuRecordFamily::idRange(218, 16, "Own.SBUS%1", "Own", "SBUS"));
            st.notExported().notImported();
            d.beforeShow = [&hooked](int s, const QByteArray& b) {
                if (s == 1) hooked.push_back(b);
            };
        });
        auto rec = [](int v) {
            QByteArray b(9, '\0');
            b[0] = char(v & 0xFF);
            b[1] = char(v >> 8);
            return b;
        };
        QVERIFY(h->kit->showChannel(1, 3));
        QVERIFY(!h->kit->isUploadable(1));
        h->kit->startUpload(1);
        QCOMPARE(h->sent.size(), 0);
        h->kit->startDownload(1);
        QCOMPARE(h->last().id, 220);
        // A reply of another channel is not taken.
        h->reply(downloadReply(PROTOCOL_FCS_MR, 221, rec(1111)));
        QVERIFY(!h->kit->channelFilled(1, 4));
        hooked.clear();
        h->reply(downloadReply(PROTOCOL_FCS_MR, 220, rec(5000)));
        QCOMPARE(hooked.size(), size_t(1));
        QCOMPARE(hooked.front(), rec(5000));
        QCOMPARE(spin(*h, "spinBox_TwinB")->value(), 3000);
        QCOMPARE(h->kit->channelRecord(1, 3), rec(5000));
        QVERIFY(h->kit->channelFilled(1, 3));
        // Away and back: channel 5 is not filled, channel 3 keeps its record.
        QVERIFY(h->kit->showChannel(1, 5));
        QCOMPARE(spin(*h, "spinBox_TwinB")->text(), QString()); // never read: no value
        QVERIFY(!h->kit->isUploadable(1));
        QVERIFY(h->kit->storeChannel(1, 7, rec(1700)));
        QVERIFY(h->kit->channelFilled(1, 7));
        QCOMPARE(spin(*h, "spinBox_TwinB")->text(), QString());
        QVERIFY(!h->kit->storeChannel(1, 17, rec(1)));
        // Re-pointing without display leaves the widgets and sends the channel's own record.
        QVERIFY(h->kit->showChannel(1, 7, false));
        QCOMPARE(spin(*h, "spinBox_TwinB")->text(), QString());
        h->kit->startUpload(1);
        QCOMPARE(h->last().id, 224);
        QCOMPARE(h->last().bytes, rec(1700));
        h->reply(uploadAck(PROTOCOL_FCS_MR, 224, 0));
        const QByteArray state = h->kit->saveState();
        QVERIFY(h->kit->showChannel(1, 3));
        QCOMPARE(spin(*h, "spinBox_TwinB")->value(), 3000);
        spin(*h, "spinBox_TwinB")->setValue(2500);
        h->kit->startUpload(1);
        QCOMPARE(h->last().id, 220);
        QCOMPARE(h->last().bytes, rec(2500));
        h->reply(uploadAck(PROTOCOL_FCS_MR, 220, 0));
        QCOMPARE(h->kit->channelRecord(1, 3), rec(2500));
        QVERIFY(h->kit->restoreState(state));
        QCOMPARE(h->kit->channelOf(1), 7);
        QCOMPARE(h->kit->channelRecord(1, 3), rec(5000));
        QCOMPARE(h->kit->channelRecord(1, 7), rec(1700));
        QVERIFY(!h->kit->channelFilled(1, 5));
        QVERIFY(!h->kit->restoreState(state.left(state.size() - 3)));
    }

    // A value typed into a family channel outlives showing other channels: shown again on its
    // channel, kept from a read the user did not ask for, and sent by the channel's upload; a
    // registry entry's edit also by another page that moves the entry. The upload settles it.
    void editKeptAcrossChannels_data()
    {
        QTest::addColumn<bool>("ownCopy");
        QTest::newRow("registry") << false;
        QTest::newRow("own copy") << true;
    }
    void editKeptAcrossChannels()
    {
        QFETCH(bool, ownCopy);
        prepareRegistry(PROTOCOL_FCS_FW);
        ZuKeldroInstance::instance()->paraManage.resetParas(PROTOCOL_FCS_FW);
        auto family = [ownCopy](ZuParaPageDesc& d) {
            ZuParaStruct& st = d.structs[1];
            st.size = 9;
            st.storage = ownCopy ? ZuStorage::OwnCopy : ZuStorage::Registry;
            st.fields = { ZuParaField(0, ZuWire::U16).shown("spinBox_TwinB", "label_TwinB").intRange(3000, 0, 1) };
            st.ofFamily(ZuRecordFamily::ofCatalogue("ActuatorPWMInfo.PWM%1", "ActuatorPWMInfo", "PWM"));
            st.notExported().notImported();
        };
        auto h = twinHarness(family, PROTOCOL_FCS_FW);
        auto rec = [](int v) {
            QByteArray b(9, '\0');
            b[0] = char(v & 0xFF);
            b[1] = char(v >> 8);
            return b;
        };
        QSpinBox* box = spin(*h, "spinBox_TwinB");
        for (int channel : { 3, 5 }) {
            QVERIFY(h->kit->showChannel(1, channel));
            h->kit->startDownload(1);
            h->reply(downloadReply(PROTOCOL_FCS_FW, 207 + channel, rec(1000 + channel)));
        }
        QVERIFY(h->kit->showChannel(1, 3));
        kvtest::typeInto(box, 1555);
        QVERIFY(h->kit->showChannel(1, 5));
        QCOMPARE(box->value(), 1005);
        QVERIFY(h->kit->startDownloadUnasked(1));
        h->reply(downloadReply(PROTOCOL_FCS_FW, 212, rec(1005)));
        QVERIFY(h->kit->showChannel(1, 3));
        QCOMPARE(box->value(), 1555);
        QVERIFY(!h->kit->startDownloadUnasked(1));
        if (!ownCopy) {
            // Another page on the same entry shows and sends the edit.
            auto other = twinHarness(family, PROTOCOL_FCS_FW);
            QVERIFY(other->kit->showChannel(1, 3));
            QCOMPARE(spin(*other, "spinBox_TwinB")->value(), 1555);
            QVERIFY(other->kit->showChannel(1, 5));
            other->kit->repoint(1, 210, QStringLiteral("Taluno.keldro.adjctrl.ActuatorPWMInfo.PWM3"));
            other->kit->startUpload(1);
            QCOMPARE(other->last().id, 210);
            QCOMPARE(other->last().bytes, rec(1555));
            other->reply(uploadAck(PROTOCOL_FCS_FW, 210, 0));
        }
        QVERIFY(h->kit->showChannel(1, 5));
        QVERIFY(h->kit->showChannel(1, 3));
        h->kit->startUpload(1);
        QCOMPARE(h->last().id, 210);
        QCOMPARE(h->last().bytes, rec(1555));
        h->reply(uploadAck(PROTOCOL_FCS_FW, 210, 0));
        // Sent: the channel reads from the controller again.
        QVERIFY(h->kit->showChannel(1, 5));
        QVERIFY(h->kit->showChannel(1, 3));
        QVERIFY(!h->kit->holdsUnsent(1));
        QVERIFY(h->kit->startDownloadUnasked(1));
        h->reply(downloadReply(PROTOCOL_FCS_FW, 210, rec(1200)));
        QCOMPARE(box->value(), 1200);
        prepareRegistry(PROTOCOL_FCS_MR);
    }

    // Two pages on one registry entry, each showing another field of it (one uploading its page
    // copy, one the registry's bytes with its fields): a value typed on either shows on the
    // other and each page's upload sends both; neither sends the other's field as it came.
    void editsSharedByPagesOfOneEntry()
    {
        prepareRegistry(PROTOCOL_FCS_FW);
        ZuKeldroInstance::instance()->paraManage.resetParas(PROTOCOL_FCS_FW);
        auto page = [](int offset, ZuTransferOptions::Collect collect) {
            return [offset, collect](ZuParaPageDesc& d) {
                ZuParaStruct& st = d.structs[1];
                st.size = 9;
                st.storage = ZuStorage::Registry;
                st.fields
                    = { ZuParaField(offset, ZuWire::U16).shown("spinBox_TwinB", "label_TwinB").intRange(3000, 0, 1) };
                st.ofFamily(ZuRecordFamily::ofCatalogue("ActuatorPWMInfo.PWM%1", "ActuatorPWMInfo", "PWM"));
                st.notExported().notImported();
                d.options.collect = collect;
            };
        };
        auto a = twinHarness(page(0, ZuTransferOptions::RegistryBytesWithShownFields), PROTOCOL_FCS_FW);
        auto b = twinHarness(page(2, ZuTransferOptions::PageCopy), PROTOCOL_FCS_FW);
        auto rec = [](int max, int mid) {
            QByteArray r(9, '\0');
            r[0] = char(max & 0xFF);
            r[1] = char(max >> 8);
            r[2] = char(mid & 0xFF);
            r[3] = char(mid >> 8);
            return r;
        };
        QVERIFY(a->kit->showChannel(1, 3));
        a->kit->startDownload(1);
        a->reply(downloadReply(PROTOCOL_FCS_FW, 210, rec(1000, 1500)));
        QVERIFY(b->kit->showChannel(1, 3));
        QCOMPARE(spin(*b, "spinBox_TwinB")->value(), 1500);
        kvtest::typeInto(spin(*a, "spinBox_TwinB"), 1111);
        kvtest::typeInto(spin(*b, "spinBox_TwinB"), 1555);
        QCOMPARE(b->kit->pageCopy(1), rec(1111, 1555));
        a->kit->startUpload(1);
        QCOMPARE(a->last().bytes, rec(1111, 1555));
        a->reply(uploadAck(PROTOCOL_FCS_FW, 210, 0));
        kvtest::typeInto(spin(*a, "spinBox_TwinB"), 1222);
        b->kit->startUpload(1);
        QCOMPARE(b->last().bytes, rec(1222, 1555));
        b->reply(uploadAck(PROTOCOL_FCS_FW, 210, 0));
        prepareRegistry(PROTOCOL_FCS_MR);
    }

    // Re-pointing a structure at run time: the next request goes to the new id.
    void repointStructure()
    {
        auto h = twinHarness();
        h->kit->repoint(0, 350, QStringLiteral("Taluno.keldro.adjctrl.TwinA2"));
        h->kit->startDownload(0);
        QCOMPARE(h->last().id, 350);
        QCOMPARE(h->kit->registryKey(0), QStringLiteral("Taluno.keldro.adjctrl.TwinA2"));
    }
    // The page base hands the firmware version word to its kit.
    void versionThroughThePageBase()
    {
        auto h = vibHarness();
        tVer* ver = ZuKeldroInstance::instance()->getGNCVer();
        const tVer before = *ver;
        *ver = tVer { 41, 2, 3, 4 };
        static_cast<ZUPrivateWidget*>(h->page.get())->updateGNCVerType();
        *ver = before;
        QCOMPARE(int(h->kit->version().firmwareType), 41);
        QCOMPARE(int(h->kit->version().patch), 4);
    }
};

KV_TEST(tst_KitTransfer)
#include "tst_kittransfer.moc"
