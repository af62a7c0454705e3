// The fixed-wing and quad-plane telemetry pages against the simulated controller over UDP
// loopback: every record kind decoded into the hidden page, the key item, the vibration page's
// charts fed through the container (FW container on a fixed wing, MR container on a
// quad-plane), the external compass, screenshots of the three tabs. KV_PERF=1 adds the 60 s
// load measurement of each page (run it in a Release build).
#include "../widgets/widgettest.h"
#include "datachartitem.h"
#include "fwparacfgpageform.h"
#include "fwtelemetrycfgpageform.h"
#include "gncsimulator.h"
#include "kvtest.h"
#include "mrparacfgpageform.h"
#include "msglooper.h"
#include "pagesimsupport.h"
#include "qptelemetrycfgpageform.h"
#include "telemetrychartpanel.h"
#include "vibanalyzeform.h"
#include "zuctrlcfg.h"
#include "zukeldroinstance.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <memory>
#include <vector>

namespace {

// A simulated FW or QP controller and the program's loop talking to it.
struct PlaneBench : paratest::Bench {
    PlaneBench(PROTOCOL_TYPE vehicle, int telemetryPeriodMs, bool externalCompass = false)
        : paratest::Bench(config(vehicle, telemetryPeriodMs, externalCompass))
    {
    }
    static gncsim::Config config(PROTOCOL_TYPE vehicle, int telemetryPeriodMs, bool externalCompass)
    {
        gncsim::Config c = gncsim::defaultConfig(vehicle);
        c.telemetryPeriodMs = telemetryPeriodMs;
        c.externalCompass = externalCompass;
        return c;
    }
};

// Timing of the hand-overs: stamp at the loop's call, latency at the end of the decoder; the
// record ids decoded.
struct HandOverProbe {
    QElapsedTimer clock;
    std::atomic<qint64> stamp { 0 };
    std::atomic<int> maxPending { 0 };
    std::atomic<int> coalesced { 0 };
    std::vector<qint64> latenciesNs;
    QSet<int> ids;
};

template <class Page> class Timed : public Page {
public:
    void handleMessage(const tdu1* msg, int len, bool ok) override
    {
        probe.stamp.store(probe.clock.nsecsElapsed());
        // Signalled and not yet taken when the next record arrives: at most one by design.
        if (this->pendingHandOvers() > 0) probe.coalesced.fetch_add(1);
        Page::handleMessage(msg, len, ok);
        const int after = this->pendingHandOvers();
        int seen = probe.maxPending.load();
        while (after > seen && !probe.maxPending.compare_exchange_weak(seen, after)) { }
    }
    void onTelemetryFrame(const uchar* data, uchar length, uchar id) override
    {
        Page::onTelemetryFrame(data, length, id);
        probe.latenciesNs.push_back(probe.clock.nsecsElapsed() - probe.stamp.load());
        probe.ids.insert(id);
    }
    HandOverProbe probe;
};

// The hidden telemetry page feeding the container that holds the vibration page, shown, as
// the main window wires them.
struct PlaneRig {
    PlaneRig(PlaneBench& b, PROTOCOL_TYPE vehicle)
    {
        registerTelemetryMetaTypes();
        if (vehicle == PROTOCOL_FCS_FW) {
            auto timed = std::make_unique<Timed<FWTelemetryCfgPageForm>>();
            probe = &timed->probe;
            page = std::move(timed);
        } else {
            auto timed = std::make_unique<Timed<QPTelemetryCfgPageForm>>();
            probe = &timed->probe;
            page = std::move(timed);
        }
        probe->clock.start();
        page->setProtocol(b.looper.fcsProtocol());
        b.add(page.get());
        if (vehicle == PROTOCOL_FCS_FW) {
            auto fw = std::make_unique<FWParaCfgPageForm>(nullptr, &b.looper);
            vib = fw->vibPage();
            container = std::move(fw);
        } else {
            auto mr = std::make_unique<MRParaCfgPageForm>(nullptr, &b.looper);
            vib = mr->vibPage();
            container = std::move(mr);
        }
        b.handlers.push_back(vib);
        container->listenTo(page->feed());
        container->resize(1000, 640);
        container->show();
    }

    std::unique_ptr<PlaneTelemetryPage> page;
    HandOverProbe* probe = nullptr;
    std::unique_ptr<ZuContainerPage> container;
    VIBAnalyzeForm* vib = nullptr;
};

QString text(PlaneTelemetryPage& page, const char* name)
{
    auto* e = qobject_cast<QLineEdit*>(page.formWidget(name));
    return e ? e->text() : QStringLiteral("<none>");
}

double threadCpuSeconds()
{
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

} // namespace

class tst_PlaneSim : public QObject {
    Q_OBJECT

private slots:
    void liveTelemetry_data()
    {
        QTest::addColumn<int>("vehicle");
        QTest::newRow("fixed wing") << 2;
        QTest::newRow("quad-plane") << 3;
    }
    // Every record kind of the simulated stream reaches the page and the vibration charts.
    void liveTelemetry()
    {
        KV_FETCH_VEHICLE(vehicle);
        PlaneBench b(vehicle, 20);
        QVERIFY(b.started);
        PlaneRig rig(b, vehicle);
        PlaneTelemetryPage& page = *rig.page;
        QList<TelemetryKeyItem> keys;
        QSet<int> kinds;
        connect(&page, &PlaneTelemetryPage::keyTeleItemUpdated, this, [&](TelemetryKeyItem& k) { keys << k; });
        connect(page.feed(), &TelemetryFeed::dispatched, this,
            [&](DispatchedTelemetryData& d) { kinds.insert(d.updateKind); });
        const QSet<int> all
            = vehicle == PROTOCOL_FCS_FW ? QSet<int> { 1, 2, 3, 4, 0x40, 0xBB } : QSet<int> { 5, 6, 7, 8, 0x44, 0xBB };
        KV_TRY_VERIFY(rig.probe->ids.contains(all));
        QTest::qWait(300);
        const int base = vehicle == PROTOCOL_FCS_FW ? 8 : 4;
        QCOMPARE(kinds, (QSet<int> { base, base + 1, base + 2, base + 3 }));
        QVERIFY(page.isHidden());
        page.show(); // the hidden page fills its form when shown

        // What the simulator flies: a level circle at 100 m, 12 V, 22 m/s, 14-16 satellites.
        QCOMPARE(text(page, "lineEdit_NavStatusValue"), QStringLiteral("GPS"));
        QCOMPARE(text(page, "lineEdit_SystemVoltageValue"), QStringLiteral("12.00"));
        QCOMPARE(text(page, "lineEdit_TemperatureValue"), QStringLiteral("38"));
        QCOMPARE(text(page, "lineEdit_SBCapacityValue"), QStringLiteral("16000.00 mAh"));
        QCOMPARE(text(page, "lineEdit_ExSensorsValid"),
            QStringLiteral("LabExternalCompassOffline|LabExternalGPSOffline|LabAltimeterOnline"));
        QCOMPARE(text(page, "lineEdit_GPSAddBuiltInGPSAlt"), QStringLiteral("100.000"));
        QVERIFY(text(page, "lineEdit_CASandTASValue").startsWith(QStringLiteral("CAS:2")));
        QVERIFY(text(page, "lineEdit_TimeStampValue").startsWith(QString::number(QDate::currentDate().year())));
        const TelemetryKeyItem& key = page.keyItem();
        QVERIFY(key.satelliteCount >= 14 && key.satelliteCount <= 16);
        QCOMPARE(key.systemVoltage, quint16(1200));
        QVERIFY(key.airspeed >= 2100 && key.airspeed <= 2300);
        QVERIFY(key.relativeHeight >= 98000 && key.relativeHeight <= 102000);
        QVERIFY(key.roll >= 130 && key.roll <= 170);
        QVERIFY(!keys.isEmpty());
        QCOMPARE(key.mrOutputs[3], quint8(vehicle == PROTOCOL_FCS_QP ? 55 : 0));
        QCOMPARE(key.fwOutputs[3], quint8(55));
        QVERIFY(page.gyroPanel()->chart()->sampleCount(3) > 0);

        // The vibration page plots the family's records.
        QVERIFY(rig.vib);
        QVERIFY(rig.vib->gyroPanel()->chart()->sampleCount(1) > 0);
        QVERIFY(rig.vib->accPanel()->chart()->sampleCount(3) > 0);
        const QString family = vehicle == PROTOCOL_FCS_FW ? QStringLiteral("fw") : QStringLiteral("qp");
        QVERIFY(widgettest::looksDrawn(widgettest::shoot(rig.container.get(), family + "vibration_live")));

        // The page's three tabs with telemetry flowing, in English.
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(KV_QM_DIR "/keldrovane_en_US.qm")));
        QCoreApplication::installTranslator(&english);
        page.retranslate();
        page.show();
        for (int t = 0; t < 3; ++t) {
            page.tabWidget()->setCurrentIndex(t);
            QTest::qWait(250);
            QVERIFY(
                widgettest::looksDrawn(widgettest::shoot(&page, family + QStringLiteral("telemetry_tab%1").arg(t))));
        }
        QCoreApplication::removeTranslator(&english);
        QVERIFY(page.gyroPanel()->chart()->sampleCount(1) > 1);
    }

    void externalCompass_data() { liveTelemetry_data(); }
    // With the simulator's external compass on, the page reports it online once.
    void externalCompass()
    {
        KV_FETCH_VEHICLE(vehicle);
        PlaneBench b(vehicle, 20, true);
        QVERIFY(b.started);
        PlaneRig rig(b, vehicle);
        QSignalSpy compass(rig.page.get(), &TelemetryWidget::updateCompassState);
        KV_TRY_VERIFY(compass.size() >= 1);
        QTest::qWait(600); // a few more sensor records, unchanged
        QCOMPARE(compass.size(), 1);
        QCOMPARE(compass.at(0).at(0).toInt(), 2);
        rig.page->show(); // the hidden page fills its form when shown
        QVERIFY(text(*rig.page, "lineEdit_ExSensorsValid").startsWith(QStringLiteral("LabExternalCompassOnline")));
        QCOMPARE(text(*rig.page, "lineEdit_MagRedundantSwitchState"), QStringLiteral("LabUseExternalCompass"));
    }

    void load_data() { liveTelemetry_data(); }
    // 50 packages per second for 60 s with the vibration page shown.
    void load()
    {
        if (qgetenv("KV_PERF") != "1") QSKIP("set KV_PERF=1 for the 60 s load measurement");
        KV_FETCH_VEHICLE(vehicle);
        PlaneBench b(vehicle, 20);
        QVERIFY(b.started);
        PlaneRig rig(b, vehicle);
        HandOverProbe& probe = *rig.probe;
        QTest::qWait(1000);
        probe.latenciesNs.clear();
        const double cpu0 = threadCpuSeconds();
        QElapsedTimer wall;
        wall.start();
        QEventLoop run;
        QTimer::singleShot(60000, &run, &QEventLoop::quit);
        run.exec();
        const double cpu = threadCpuSeconds() - cpu0;
        const double seconds = wall.elapsed() / 1000.0;
        std::vector<qint64> l = probe.latenciesNs;
        std::sort(l.begin(), l.end());
        const double p99 = l.empty() ? 0 : l[size_t(double(l.size() - 1) * 0.99)] / 1e6;
        const double share = 100.0 * cpu / seconds;
        const int maxPending = probe.maxPending.load();
        qInfo("load %s: %zu frames in %.1f s, GUI thread %.1f %% of a core, max pending %d (%d records replaced "
              "while pending), p99 latency %.2f ms, max %.2f ms",
            vehicle == PROTOCOL_FCS_FW ? "FW" : "QP", l.size(), seconds, share, maxPending, probe.coalesced.load(), p99,
            l.empty() ? 0 : l.back() / 1e6);
        QVERIFY(l.size() > size_t(seconds * 40));
        QVERIFY(share < 20.0);
        QVERIFY(maxPending <= 2);
        QVERIFY(p99 < 20.0);
    }
};

KV_TEST(tst_PlaneSim)
#include "tst_planesim.moc"
