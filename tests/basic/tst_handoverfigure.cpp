// Fifty pages on one loop while the simulator streams 50 telemetry packages a second and the
// pages download in turn: the GUI thread's share of a core and the events queued to the pages,
// against the packages that carry a record some page takes. Prints both figures.
#include "../core/coretestsupport.h"
#include "kvtest.h"
#include "looprig.h"
#include "testpages.h"

#include "gncsimulator.h"

#include <QEventLoop>
#include <QSet>
#include <QtTest>

#include <atomic>
#include <ctime>
#include <memory>
#include <vector>

using namespace paratest;

namespace {

double threadCpuSeconds()
{
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// Every package the loop gets, and those carrying a reply or acknowledgement record.
class PackageCounter : public IMsgHandler {
public:
    void handleMessage(const tdu1* msg, int len, bool ok) override
    {
        if (!ok) return;
        ++all;
        bool reply = false;
        zurecords::forEach(msg, len, [&reply](const uchar* r) {
            reply = reply || r[0] == ZUFcsProtocolBase::CtrlParaId || r[0] == ZUFcsProtocolBase::CtrlParaAckId;
        });
        if (reply) ++replies;
    }
    std::atomic<int> all { 0 };
    std::atomic<int> replies { 0 };
};

// Queued calls delivered to the pages.
class QueuedCounter : public QObject {
public:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() == QEvent::MetaCall && pages.contains(receiver)) ++queued;
        return false;
    }
    QSet<QObject*> pages;
    int queued = 0;
};

} // namespace

class TestHandOverFigure : public QObject {
    Q_OBJECT
private slots:
    void fiftyPagesUnderTelemetry();
};

void TestHandOverFigure::fiftyPagesUnderTelemetry()
{
    prepareRegistry(PROTOCOL_FCS_MR);
    gncsim::Config c = gncsim::defaultConfig(PROTOCOL_FCS_MR);
    c.telemetryPeriodMs = 20; // 50 packages a second
    looprig::SimLink link;
    QVERIFY2(link.open(c, 10), qPrintable(link.sim->errorString()));
    gncsim::Simulator& sim = *link.sim;
    MsgLooper& looper = link.looper;
    PackageCounter packages;
    looper.addMsgHandler(&packages);
    std::vector<std::unique_ptr<VIBAnalyzeForm>> pages;
    QueuedCounter queued;
    for (int i = 0; i < 50; ++i) {
        pages.push_back(std::make_unique<VIBAnalyzeForm>(nullptr, &looper, QStringLiteral("no-kvconfig.xml")));
        pages.back()->setProtocol(looper.fcsProtocol());
        looper.addMsgHandler(pages.back().get());
        queued.pages.insert(pages.back().get());
    }
    QCOMPARE(coretest::startLooper(looper), 1);
    QTest::qWait(500);

    qApp->installEventFilter(&queued);
    const int all0 = packages.all.load();
    const int replies0 = packages.replies.load();
    int next = 0;
    QTimer clicks; // one page after the other downloads its two structures
    QObject::connect(&clicks, &QTimer::timeout, [&] { pages[size_t(next++ % 50)]->on_btn_VIBSDownload_clicked(); });
    clicks.start(400);
    const double cpu0 = threadCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    QEventLoop run; // a plain loop: QTest::qWait would add its own sleeping rounds
    QTimer::singleShot(5000, &run, &QEventLoop::quit);
    run.exec();
    clicks.stop();
    const double seconds = wall.elapsed() / 1000.0;
    const double share = 100.0 * (threadCpuSeconds() - cpu0) / seconds;
    qApp->removeEventFilter(&queued);
    const double all = (packages.all.load() - all0) / seconds;
    const double replies = (packages.replies.load() - replies0) / seconds;
    const double events = queued.queued / seconds;
    qInfo("hand-over: %d pages, %.1f packages/s, %.1f/s carry a record a page takes; %.1f events/s queued to the "
          "pages (%.0f/s without the filter); GUI thread %.1f %% of a core (simulator included)",
        int(pages.size()), all, replies, events, all * double(pages.size()), share);

    QVERIFY2(all > 40, "the simulator streams");
    QVERIFY(replies > 1);
    // One event per package a page takes, give or take the packages in flight at the edges.
    QVERIFY2(events <= replies + 1.0 && events >= replies * 0.5, qPrintable(QString::number(events)));
    QVERIFY2(share < 50.0, qPrintable(QString::number(share)));

    pages.clear(); // leave the loop while it runs
    looper.removeMsgHandler(&packages);
    QVERIFY(coretest::stopLooper(looper));
    sim.stop();
}

KV_TEST(TestHandOverFigure)
#include "tst_handoverfigure.moc"
