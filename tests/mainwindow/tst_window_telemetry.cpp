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
#include "zukvmainwindow.h"

#include <QStackedWidget>

class TestWindowTelemetry : public mwtest::WindowTestCase {
    Q_OBJECT

private slots:
    void liveBottomBar_data()
    {
        QTest::addColumn<int>("vehicle");
        QTest::addColumn<QString>("page");
        QTest::newRow("fixed wing") << 2 << "FWTelemetryCfgPageForm";
        QTest::newRow("quad-plane") << 3 << "QPTelemetryCfgPageForm";
    }
    void liveBottomBar()
    {
        QFETCH(int, vehicle);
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
        auto* telemetry = dynamic_cast<PlaneTelemetryPage*>(w.page(ZUKVMainWindow::PageTelemetry));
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
        QCOMPARE(key.mrOutputs[3], quint8(vehicle == 3 ? 55 : 0));
        QTest::qWait(200);
        // Throttle bytes are shown halved.
        QCOMPARE(w.bar(ZUKVMainWindow::BarThrFW)->value(), 27.0);
        QVERIFY(qAbs(w.bar(ZUKVMainWindow::BarAil)->value()) <= 10.0);
        QCOMPARE(w.bar(ZUKVMainWindow::BarRud)->value(), 0.0);
        if (vehicle == 3) QCOMPARE(w.bar(ZUKVMainWindow::BarThrMR)->value(), 27.0);
        QVERIFY(!w.bottomBarStale());

        // The vibration page plots in the container that holds it.
        VIBAnalyzeForm* vib = nullptr;
        if (vehicle == 2) {
            auto* fw = dynamic_cast<FWParaCfgPageForm*>(w.page(ZUKVMainWindow::PageFW));
            QVERIFY(fw);
            vib = fw->vibPage();
        } else {
            auto* mr = dynamic_cast<MRParaCfgPageForm*>(w.page(ZUKVMainWindow::PageMR));
            QVERIFY(mr);
            vib = mr->vibPage();
        }
        QVERIFY(vib);
        KV_TRY_VERIFY(vib->gyroPanel()->chart()->sampleCount(1) > 0);
        KV_TRY_VERIFY(vib->accPanel()->chart()->sampleCount(3) > 0);

        const QString shot = mwtest::screenshotPath(
            QStringLiteral("window-telemetry-%1.png").arg(vehicle == 2 ? QStringLiteral("fw") : QStringLiteral("qp")));
        QVERIFY(w.grab().save(shot));
        QVERIFY(mwtest::colourCount(QImage(shot)) > 50);
    }
};

KV_TEST(TestWindowTelemetry)
#include "tst_window_telemetry.moc"
