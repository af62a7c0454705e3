// The fixed-wing and quad-plane main windows against the simulated controller over UDP: the
// hidden telemetry page of the vehicle decodes the stream, the bottom bar follows the key item
// (attitude, satellites, system voltage, relative height, airspeed and the outputs), the
// vibration page in its container plots, and screenshots of both windows.
#include "downuprig.h"
#include "mainwindowtest.h"

#include "datachartitem.h"
#include "fwparacfgpageform.h"
#include "kvtest.h"
#include "mrparacfgpageform.h"
#include "planetelemetrypage.h"
#include "telemetrychartpanel.h"
#include "telemetrydata.h"
#include "vibanalyzeform.h"
#include "zukeldroinstance.h"
#include "zukvmainwindow.h"

#include <QMap>
#include <QStackedWidget>

class TestWindowTelemetry : public mwtest::WindowTestCase {
    Q_OBJECT

private slots:
    void gaugesShowOnlyMeasuredValues_data()
    {
        QTest::addColumn<int>("vehicle");
        QTest::newRow("multirotor") << 1;
        QTest::newRow("fixed wing") << 2;
        QTest::newRow("quad-plane") << 3;
    }
    // No controller: the gauges show nothing until a telemetry record comes, then its values;
    // they grey, keeping the values, when records stop or the link is lost, and are live again
    // with the next record only, not with the link alone.
    void gaugesShowOnlyMeasuredValues()
    {
        KV_FETCH_VEHICLE(vehicle);
        downup::BoxRecorder boxes;
        QVERIFY(m_dir.writeIdleLink());
        ZuKeldroInstance::instance()->setProtocolType(vehicle);
        ZUKVMainWindow w;
        w.setTelemetryTimeout(50);
        // By bar: the index of its output byte (roll, pitch, yaw, throttle).
        QMap<int, int> bars;
        if (ZUKVMainWindow::showsMrBars(vehicle))
            bars = { { ZUKVMainWindow::BarRoll, 0 }, { ZUKVMainWindow::BarPitch, 1 }, { ZUKVMainWindow::BarYaw, 2 },
                { ZUKVMainWindow::BarThrMR, 3 } };
        if (ZUKVMainWindow::showsFwBars(vehicle))
            bars.insert({ { ZUKVMainWindow::BarAil, 0 }, { ZUKVMainWindow::BarEle, 1 }, { ZUKVMainWindow::BarRud, 2 },
                { ZUKVMainWindow::BarThrFW, 3 } });
        // Commands +20, -30, 0 and throttle byte 120 (shown 60) for both groups.
        TelemetryKeyItem item {};
        const quint8 outputs[4] = { 120, 70, 100, 120 };
        for (int i = 0; i < 4; ++i)
            item.mrOutputs[i] = item.fwOutputs[i] = outputs[i];
        const int values[4] = { 20, -30, 0, 60 };
        enum Shown { Nothing, Live, Grey };
        QStringList faults;
        auto expect = [&](const char* when, Shown shown) {
            for (auto it = bars.cbegin(); it != bars.cend(); ++it) {
                ProgressBar* g = w.bar(it.key());
                const QString where = QStringLiteral("%1, gauge %2: ").arg(QLatin1String(when)).arg(it.key());
                if (g->isEnabled() != (shown == Live))
                    faults << where + QStringLiteral("enabled %1").arg(g->isEnabled());
                if (shown == Nothing) {
                    if (g->hasValue() || !g->valueText().isEmpty() || !g->fillRect().isEmpty())
                        faults << where + QStringLiteral("shows \"%1\"").arg(g->valueText());
                } else if (!g->hasValue() || g->valueText() != QString::number(values[it.value()])
                    || g->value() != values[it.value()]) {
                    faults << where + QStringLiteral("shows \"%1\" (%2)").arg(g->valueText()).arg(g->value());
                }
            }
        };
        w.show();
        QVERIFY(w.bottomBarStale());
        QVERIFY(!w.bottomBarMeasured());
        expect("before telemetry", Nothing);
        w.retranslate();
        expect("before telemetry, retranslated", Nothing);

        w.onUpdateBottomItem(item);
        QVERIFY(!w.bottomBarStale());
        expect("first record", Live);
        // The records stop: grey, the values kept.
        KV_TRY_VERIFY(w.bottomBarStale());
        expect("records stopped", Grey);
        w.onUpdateBottomItem(item);
        expect("records again", Live);

        // The link goes and comes back: grey until the next record.
        w.setTelemetryTimeout(60000);
        w.setBottomBarStale(true);
        expect("link lost", Grey);
        w.setBottomBarStale(false);
        QVERIFY(w.bottomBarStale());
        w.retranslate();
        expect("link back, no record yet", Grey);
        w.onUpdateBottomItem(item);
        QVERIFY(!w.bottomBarStale());
        expect("record after the link came back", Live);
        for (const QString& f : faults)
            qWarning("%s", qPrintable(f));
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults").arg(faults.size())));
    }

    void liveBottomBar_data()
    {
        QTest::addColumn<int>("vehicle");
        QTest::addColumn<QString>("page");
        QTest::newRow("fixed wing") << 2 << "FWTelemetryCfgPageForm";
        QTest::newRow("quad-plane") << 3 << "QPTelemetryCfgPageForm";
    }
    void liveBottomBar()
    {
        KV_FETCH_VEHICLE(vehicle);
        QFETCH(QString, page);
        downup::English english;
        QVERIFY(english.loaded);
        downup::BoxRecorder boxes;
        gncsim::Config c = simtest::config(gncsim::Transport::Udp, vehicle);
        c.telemetryPeriodMs = 40;
        mwtest::WindowSim rig(m_dir, c);
        gncsim::Simulator& sim = rig.sim;
        QVERIFY2(rig.started, qPrintable(sim.errorString()));

        ZUKVMainWindow w;
        auto* telemetry = dynamic_cast<PlaneTelemetryPage*>(w.session()->page(ZuPageIds::PageTelemetry));
        QVERIFY(telemetry);
        QCOMPARE(QString::fromLatin1(telemetry->metaObject()->className()), page);
        TelemetryKeyItem key;
        int keys = 0;
        connect(telemetry, &PlaneTelemetryPage::keyTeleItemUpdated, this, [&](TelemetryKeyItem& k) {
            key = k;
            ++keys;
        });
        w.resize(1000, 700);
        w.show();
        // A normal record has come (voltage and height are in it) and a few more after it.
        KV_TRY_VERIFY(key.systemVoltage == 1200 && keys > 10);
        QVERIFY(telemetry->isHidden());

        // What the simulator flies: a 15 degree bank at 100 m over the ground, 22 m/s, 14-16
        // satellites, 12 V; outputs around the middle, throttle byte 55.
        QVERIFY(key.roll >= 130 && key.roll <= 170);
        QVERIFY(key.pitch >= -30 && key.pitch <= 30);
        QVERIFY(key.satelliteCount >= 14 && key.satelliteCount <= 16);
        QVERIFY(key.relativeHeight >= 98000 && key.relativeHeight <= 102000);
        QVERIFY(key.airspeed >= 2100 && key.airspeed <= 2300);
        QCOMPARE(key.navStatus, quint8(0x05));
        QCOMPARE(key.fwOutputs[3], quint8(55));
        QCOMPARE(key.mrOutputs[3], quint8(vehicle == PROTOCOL_FCS_QP ? 55 : 0));
        QTest::qWait(200);
        // Throttle bytes are shown halved.
        QCOMPARE(w.bar(ZUKVMainWindow::BarThrFW)->value(), 27.0);
        QVERIFY(qAbs(w.bar(ZUKVMainWindow::BarAil)->value()) <= 10.0);
        QCOMPARE(w.bar(ZUKVMainWindow::BarRud)->value(), 0.0);
        if (vehicle == PROTOCOL_FCS_QP) QCOMPARE(w.bar(ZUKVMainWindow::BarThrMR)->value(), 27.0);
        QVERIFY(!w.bottomBarStale());

        // The vibration page plots in the container that holds it.
        VIBAnalyzeForm* vib = nullptr;
        if (vehicle == PROTOCOL_FCS_FW) {
            auto* fw = dynamic_cast<FWParaCfgPageForm*>(w.session()->page(ZuPageIds::PageFW));
            QVERIFY(fw);
            vib = fw->vibPage();
        } else {
            auto* mr = dynamic_cast<MRParaCfgPageForm*>(w.session()->page(ZuPageIds::PageMR));
            QVERIFY(mr);
            vib = mr->vibPage();
        }
        QVERIFY(vib);
        KV_TRY_VERIFY(vib->gyroPanel()->chart()->sampleCount(1) > 0);
        KV_TRY_VERIFY(vib->accPanel()->chart()->sampleCount(3) > 0);

        const QString shot = mwtest::screenshotPath(
            QStringLiteral("window-telemetry-%1.png")
                .arg(vehicle == PROTOCOL_FCS_FW ? QStringLiteral("fw") : QStringLiteral("qp")));
        QVERIFY(w.grab().save(shot));
        QVERIFY(mwtest::colourCount(QImage(shot)) > 50);
    }
};

KV_TEST(TestWindowTelemetry)
#include "tst_window_telemetry.moc"
