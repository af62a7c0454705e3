// The vibration page and the multirotor telemetry page against the simulated controller over
// UDP loopback: transfers with dropped replies, and live telemetry on the page's charts.
// KV_PERF=1 adds the 60 s load measurement (run it in a Release build).
#include "../widgets/widgettest.h"
#include "datachartitem.h"
#include "gncsimulator.h"
#include "kvtest.h"
#include "mrparacfgpageform.h"
#include "mrtelemetrycfgpageform.h"
#include "msglooper.h"
#include "pagesimsupport.h"
#include "paracatalogue.h"
#include "telemetrychartpanel.h"
#include "vibanalyzeform.h"
#include "zuctrlcfg.h"
#include "zucustommessagebox.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QUdpSocket>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <vector>

namespace {

const std::string kImuKey = std::string(zucat::kKeyPrefix) + "IMUFilterPara";
const std::string kLpfKey = std::string(zucat::kKeyPrefix) + "IMULPFPara";

// A simulated MR controller and the program's loop talking to it.
struct Bench : paratest::Bench {
    explicit Bench(int telemetryPeriodMs)
        : paratest::Bench(config(telemetryPeriodMs))
    {
    }
    static gncsim::Config config(int telemetryPeriodMs)
    {
        gncsim::Config c = gncsim::defaultConfig(PROTOCOL_FCS_MR);
        c.telemetryPeriodMs = telemetryPeriodMs;
        return c;
    }
};

std::unique_ptr<VIBAnalyzeForm> vibOn(Bench& b)
{
    auto page = std::make_unique<VIBAnalyzeForm>(nullptr, &b.looper, QStringLiteral("no-such-kvconfig.xml"));
    page->setProtocol(b.looper.fcsProtocol());
    b.add(page.get());
    return page;
}

QPushButton* button(QWidget* page, const char* name)
{
    return page->findChild<QPushButton*>(QLatin1String(name));
}

// The multirotor page with its hand-over timed: stamp at the loop's call, latency at the end
// of the decoder.
class TimedTelemetryPage : public MRTelemetryCfgPageForm {
public:
    void handleMessage(const tdu1* msg, int len, bool ok) override
    {
        m_stamp.store(clock.nsecsElapsed());
        // Signalled and not yet taken when the next record arrives: at most one by design.
        const int before = pendingHandOvers();
        if (before > 0) coalesced.fetch_add(1);
        MRTelemetryCfgPageForm::handleMessage(msg, len, ok);
        const int after = pendingHandOvers();
        int seen = maxPending.load();
        while (after > seen && !maxPending.compare_exchange_weak(seen, after)) { }
    }
    void onTelemetryFrame(const uchar* data, uchar length, uchar id) override
    {
        MRTelemetryCfgPageForm::onTelemetryFrame(data, length, id);
        latenciesNs.push_back(clock.nsecsElapsed() - m_stamp.load());
        ids.insert(id);
    }
    QElapsedTimer clock;
    std::atomic<int> maxPending { 0 };
    std::atomic<int> coalesced { 0 };
    std::vector<qint64> latenciesNs;
    QSet<int> ids;

private:
    std::atomic<qint64> m_stamp { 0 };
};

// The hidden telemetry page feeding the multirotor container, shown, as the main window wires them.
struct LiveRig {
    explicit LiveRig(Bench& b)
        : registered((registerTelemetryMetaTypes(), true))
    {
        telemetry.clock.start();
        telemetry.setProtocol(b.looper.fcsProtocol());
        b.add(&telemetry);
        container = std::make_unique<MRParaCfgPageForm>(nullptr, &b.looper);
        b.handlers.push_back(container->vibPage());
        container->listenTo(telemetry.feed());
        container->resize(1000, 640);
        container->show();
    }

    bool registered; // the telemetry metatypes, before the pages
    TimedTelemetryPage telemetry;
    std::unique_ptr<MRParaCfgPageForm> container;
};

double threadCpuSeconds()
{
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

} // namespace

class tst_VibSim : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)); }

    void downloadEditUploadReadBack()
    {
        Bench b(0);
        QVERIFY(b.started);
        auto page = vibOn(b);
        QSignalSpy ended(page->kit(), &ZuParaPageKit::transferEnded);
        button(page.get(), "btn_VIBSDownload")->click();
        QVERIFY(kvtest::waitSignal(ended));
        QCOMPARE(ended.last().at(2).toBool(), true);
        QCOMPARE(page->kit()->confirmed(0), b.sim->block(kImuKey));
        QCOMPARE(page->kit()->confirmed(1), b.sim->block(kLpfKey));
        QVERIFY(button(page.get(), "btn_VIBSUpload")->isEnabled());

        auto* vib = page->findChild<QSpinBox*>(QStringLiteral("spinBox_VibSuppValue"));
        const int edited = vib->value() == 33 ? 34 : 33;
        vib->setValue(edited);
        auto* slosh = page->findChild<QDoubleSpinBox*>(QStringLiteral("spinBox_VSSloshSuppValue"));
        slosh->setValue(12.5);
        button(page.get(), "btn_VIBSUpload")->click();
        QVERIFY(kvtest::waitSignal(ended));
        QCOMPARE(ended.last().at(2).toBool(), true);
        QCOMPARE(quint8(b.sim->block(kImuKey)[1]), quint8(edited));
        QCOMPARE(b.sim->block(kLpfKey), page->kit()->confirmed(1));

        vib->setValue(0);
        const paratest::BoxCatcher replace(QDialogButtonBox::Yes); // the read replaces the typed 0
        button(page.get(), "btn_VIBSDownload")->click();
        QVERIFY(kvtest::waitSignal(ended));
        QCOMPARE(vib->value(), edited);
        QCOMPARE(slosh->value(), 12.5);
    }

    // One reply lost: the page asks again after 1000 ms and finishes.
    void oneDroppedReplyIsRetried()
    {
        Bench b(0);
        QVERIFY(b.started);
        auto page = vibOn(b);
        gncsim::Faults drop;
        drop.dropReplyIds = { 0xFD };
        b.sim->setFaults(drop);
        QSignalSpy ended(page->kit(), &ZuParaPageKit::transferEnded);
        button(page.get(), "btn_VIBSDownload")->click();
        KV_TRY_VERIFY(b.sim->counters().repliesDropped >= 1);
        b.sim->setFaults(gncsim::Faults());
        QVERIFY(kvtest::waitSignal(ended));
        QCOMPARE(ended.last().at(2).toBool(), true);
        QCOMPARE(b.sim->counters().requests[0xFD], quint64(3));
    }

    // Four replies lost: idle again, buttons enabled, no result shown.
    void fourDroppedRepliesEndIdle()
    {
        Bench b(0);
        QVERIFY(b.started);
        auto page = vibOn(b);
        gncsim::Faults drop;
        drop.dropReplyIds = { 0xFD };
        b.sim->setFaults(drop);
        QSignalSpy ended(page->kit(), &ZuParaPageKit::transferEnded);
        QSignalSpy abandoned(page->kit(), &ZuParaPageKit::transferAbandoned);
        button(page.get(), "btn_VIBSDownload")->click();
        QVERIFY(!button(page.get(), "btn_VIBSDownload")->isEnabled());
        QVERIFY(kvtest::waitSignal(abandoned));
        QCOMPARE(b.sim->counters().requests[0xFD], quint64(4));
        QCOMPARE(ended.size(), 0);
        QCOMPARE(page->kit()->state(), PARA_TRANS_IDLE);
        QVERIFY(button(page.get(), "btn_VIBSDownload")->isEnabled());
        QVERIFY(button(page.get(), "btn_VIBSUpload")->isEnabled());
    }

    // Live MR telemetry (records 9, 10 and 0x48) on the vibration page's charts through the
    // container, and on the hidden telemetry page's widgets.
    void liveTelemetryOnCharts()
    {
        Bench b(20);
        QVERIFY(b.started);
        LiveRig rig(b);
        TimedTelemetryPage& telemetry = rig.telemetry;
        MRParaCfgPageForm& container = *rig.container;
        QSet<int> kinds;
        connect(telemetry.feed(), &TelemetryFeed::dispatched, this,
            [&](DispatchedTelemetryData& d) { kinds.insert(d.updateKind); });
        KV_TRY_VERIFY(telemetry.ids.contains(9) && telemetry.ids.contains(10) && telemetry.ids.contains(0x48));
        QTest::qWait(300);
        VIBAnalyzeForm* vib = container.vibPage();
        QVERIFY(vib->gyroPanel()->chart()->sampleCount(1) > 0);
        QVERIFY(vib->accPanel()->chart()->sampleCount(3) > 0);
        QVERIFY(vib->vertPanel()->chart()->sampleCount(2) > 0);
        QVERIFY(kinds.contains(0) && kinds.contains(1) && kinds.contains(3));
        QVERIFY(telemetry.isHidden());
        QVERIFY(widgettest::looksDrawn(widgettest::shoot(&container, QStringLiteral("vibanalyze_live"))));
        telemetry.show(); // the hidden page fills its form when shown
        QVERIFY(!qobject_cast<QLineEdit*>(telemetry.formWidget("lineEdit_LinkCounterValue"))->text().isEmpty());
        QVERIFY(!qobject_cast<QLineEdit*>(telemetry.formWidget("lineEdit_SystemVoltageValue"))->text().isEmpty());
        QVERIFY(!qobject_cast<QLineEdit*>(telemetry.formWidget("lineEdit_GPSAddCurAcc"))->text().isEmpty());
    }

    // 50 packages per second for 60 s with the vibration page shown.
    void load()
    {
        if (qgetenv("KV_PERF") != "1") QSKIP("set KV_PERF=1 for the 60 s load measurement");
        Bench b(20);
        QVERIFY(b.started);
        LiveRig rig(b);
        TimedTelemetryPage& telemetry = rig.telemetry;
        QTest::qWait(1000);
        telemetry.latenciesNs.clear();
        const double cpu0 = threadCpuSeconds();
        QElapsedTimer wall;
        wall.start();
        // A plain event loop: QTest::qWait sleeps between its rounds and would add its own delay.
        QEventLoop run;
        QTimer::singleShot(60000, &run, &QEventLoop::quit);
        run.exec();
        const double cpu = threadCpuSeconds() - cpu0;
        const double seconds = wall.elapsed() / 1000.0;
        std::vector<qint64> l = telemetry.latenciesNs;
        std::sort(l.begin(), l.end());
        const double p99 = l.empty() ? 0 : l[size_t(double(l.size() - 1) * 0.99)] / 1e6;
        const double share = 100.0 * cpu / seconds;
        const int maxPending = telemetry.maxPending.load();
        qInfo("load: %zu frames in %.1f s, GUI thread %.1f %% of a core, max pending %d (%d records replaced while "
              "pending), p99 latency %.2f ms, max %.2f ms",
            l.size(), seconds, share, maxPending, telemetry.coalesced.load(), p99, l.empty() ? 0 : l.back() / 1e6);
        QVERIFY(l.size() > size_t(seconds * 40));
        QVERIFY(share < 20.0);
        QVERIFY(maxPending <= 2);
        QVERIFY(p99 < 20.0);
    }
};

KV_TEST(tst_VibSim)
#include "tst_vibsim.moc"
