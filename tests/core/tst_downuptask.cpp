// Batch interfaces: the item and handler defaults, and the per-page proxy that tells the runs
// of a step apart.
#include "downuptask.h"
#include "kvtest.h"

#include <QList>

namespace {

struct Report {
    DownUpTaskProxy* proxy;
    quint64 token;
    bool isDownload;
    bool succeeded;
};

class Owner : public IDownUpStepOwner, public DownUpTask {
public:
    void onStepReport(DownUpTaskProxy* proxy, quint64 token, bool isDownload, bool succeeded) override
    {
        reports.append({ proxy, token, isDownload, succeeded });
    }
    bool startDownloadAll() override
    {
        ++starts;
        return true;
    }
    QList<Report> reports;
    int starts = 0;
};

// A handler that counts the plain reports.
class PlainHandler : public DownUpTask {
public:
    void onTaskStepSucceeded(bool) override { ++ok; }
    void onTaskStepFailed(bool) override { ++failed; }
    int ok = 0;
    int failed = 0;
};

} // namespace

class TestDownUpTask : public QObject {
    Q_OBJECT
private slots:
    void itemDefaults();
    void handlerDefaults();
    void proxyReports_data();
    void proxyReports();
    void tokensDifferAcrossProxies();
    void reportThroughAnyHandler();
    void startsAreForwarded();
};

void TestDownUpTask::itemDefaults()
{
    DownUpTaskItem item;
    QCOMPARE(item.taskHandler(), nullptr);
    QCOMPARE(item.taskMode(), DOWNUP_TASK_MANUAL);
    QCOMPARE(item.taskStep(), 0);
    QCOMPARE(item.taskStepCount(true), 0);
    QVERIFY(!item.startTaskStep(true, 0));
    PlainHandler handler;
    item.setTaskHandler(&handler);
    QCOMPARE(item.taskHandler(), static_cast<IDownUpTaskHandler*>(&handler));
}

namespace {
// An item that remembers its step the way pages do.
class StepItem : public DownUpTaskItem {
public:
    bool startTaskStep(bool, int step) override
    {
        m_step = step;
        return true;
    }
};
} // namespace

void TestDownUpTask::handlerDefaults()
{
    DownUpTask task;
    QVERIFY(task.startDownloadAll());
    QVERIFY(task.startUploadAll());
    task.onTaskStepSucceeded(true);
    task.onTaskStepFailed(false);

    // setTaskMode resets the step, also when the mode does not change.
    StepItem item;
    item.setTaskMode(DOWNUP_TASK_DOWNLOAD_ALL);
    item.startTaskStep(true, 3);
    QCOMPARE(item.taskStep(), 3);
    item.setTaskMode(DOWNUP_TASK_DOWNLOAD_ALL);
    QCOMPARE(item.taskStep(), 0);
    QCOMPARE(item.taskMode(), DOWNUP_TASK_DOWNLOAD_ALL);
}

void TestDownUpTask::proxyReports_data()
{
    // Script: b begin a run, e end the step, s / f a plain success / failure report,
    // o a token report carrying the token of the previous run.
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("delivered"); // s / f per report that reached the owner
    QTest::addColumn<int>("dropped");
    QTest::newRow("one run, success") << "bs"
                                      << "s" << 0;
    QTest::newRow("one run, failure") << "bf"
                                      << "f" << 0;
    QTest::newRow("no run started") << "s"
                                    << "" << 1;
    QTest::newRow("second report of one run") << "bsf"
                                              << "s" << 1;
    QTest::newRow("report after the step ended") << "bes"
                                                 << "" << 1;
    QTest::newRow("late report of an earlier run") << "bbos"
                                                   << "s" << 1;
    QTest::newRow("retry after a failure") << "bfbs"
                                           << "fs" << 0;
}

void TestDownUpTask::proxyReports()
{
    QFETCH(QString, script);
    QFETCH(QString, delivered);
    QFETCH(int, dropped);
    Owner owner;
    DownUpTaskProxy proxy(&owner);
    QList<quint64> tokens;
    for (QChar c : script) {
        switch (c.toLatin1()) {
        case 'b':
            tokens << proxy.beginStep();
            QCOMPARE(proxy.currentToken(), tokens.last());
            break;
        case 'e':
            proxy.endStep();
            QCOMPARE(proxy.currentToken(), quint64(0));
            break;
        case 's':
            proxy.onTaskStepSucceeded(true);
            break;
        case 'f':
            proxy.onTaskStepFailed(true);
            break;
        case 'o':
            proxy.reportStep(tokens.at(tokens.size() - 2), true, true);
            break;
        }
    }
    QString got;
    for (const Report& r : owner.reports) {
        got += r.succeeded ? QLatin1Char('s') : QLatin1Char('f');
        QCOMPARE(r.proxy, &proxy);
        QVERIFY(r.isDownload);
        QVERIFY(r.token != 0);
    }
    QCOMPARE(got, delivered);
    QCOMPARE(proxy.droppedReports(), dropped);
    if (!owner.reports.isEmpty()) QCOMPARE(owner.reports.last().token, tokens.last());
}

void TestDownUpTask::tokensDifferAcrossProxies()
{
    Owner owner;
    DownUpTaskProxy a(&owner), b(&owner);
    const quint64 ta = a.beginStep();
    const quint64 tb = b.beginStep();
    QVERIFY(ta != tb);
    // A page that is not the current one: its proxy's run is over, its report is dropped.
    a.endStep();
    a.onTaskStepSucceeded(false);
    b.onTaskStepSucceeded(false);
    QCOMPARE(owner.reports.size(), 1);
    QCOMPARE(owner.reports.at(0).proxy, &b);
    QCOMPARE(owner.reports.at(0).token, tb);
    QVERIFY(!owner.reports.at(0).isDownload);
}

void TestDownUpTask::reportThroughAnyHandler()
{
    Owner owner;
    DownUpTaskProxy proxy(&owner);
    PlainHandler plain;
    QCOMPARE(DownUpTaskProxy::tokenOf(&plain), quint64(0));
    QCOMPARE(DownUpTaskProxy::tokenOf(nullptr), quint64(0));
    DownUpTaskProxy::report(&plain, 0, true, true);
    DownUpTaskProxy::report(&plain, 0, true, false);
    DownUpTaskProxy::report(nullptr, 0, true, false);
    QCOMPARE(plain.ok, 1);
    QCOMPARE(plain.failed, 1);

    // A reporter takes the token when its step starts and reports with it later.
    const quint64 first = proxy.beginStep();
    const quint64 taken = DownUpTaskProxy::tokenOf(&proxy);
    QCOMPARE(taken, first);
    proxy.beginStep(); // the owner timed the first run out and runs the step again
    DownUpTaskProxy::report(&proxy, taken, true, true);
    QVERIFY(owner.reports.isEmpty());
    DownUpTaskProxy::report(&proxy, DownUpTaskProxy::tokenOf(&proxy), true, true);
    QCOMPARE(owner.reports.size(), 1);
    QCOMPARE(DownUpTaskProxy::tokenOf(&proxy), quint64(0)); // reported: no run in progress
}

void TestDownUpTask::startsAreForwarded()
{
    Owner owner;
    DownUpTaskProxy forwarding(&owner, &owner);
    QVERIFY(forwarding.startDownloadAll());
    QVERIFY(forwarding.startUploadAll());
    QCOMPARE(owner.starts, 1);
    DownUpTaskProxy alone(&owner);
    QVERIFY(!alone.startDownloadAll());
}

KV_TEST(TestDownUpTask)
#include "tst_downuptask.moc"
