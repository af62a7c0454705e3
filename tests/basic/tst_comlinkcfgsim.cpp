// The communication-link page against the simulated controller over UDP loopback: the
// telemetry period written (the stream follows) and refused, the multi-plane mode written, read
// back and refused; its screenshot.
#include "kvtest.h"
#include "pagesimsupport.h"
#include "paraconformance.h"
#include "zucomlinkcfgform.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

// Runs one page through a single long conversation with the simulated controller, checking both
// ends after each exchange. The steps build on each other: the accepted settings become the values
// that the later refusals must leave in place, and the box and rate counts keep growing through
// the whole test.
class tst_ComLinkCfgSim : public QObject {
    Q_OBJECT

private slots:
    void linkSettingsAgainstTheController()
    {
        paratest::Bench bench(PROTOCOL_FCS_MR, 41, 2, 19, 0);
        QVERIFY(bench.started);
        gncsim::Simulator& sim = *bench.sim;
        // Declared after the bench, whose looper it points to, so the page is destroyed first.
        auto page = std::make_unique<ZuComLinkCfgForm>(nullptr, &bench.looper);
        page->setProtocol(bench.looper.fcsProtocol());
        bench.add(page.get());
        auto* combo = page->findChild<QComboBox*>(QStringLiteral("cmb_TelPeriodInfoValue"));
        auto* enabled = page->findChild<QRadioButton*>(QStringLiteral("rBtn_MPEnabled"));
        auto* disabled = page->findChild<QRadioButton*>(QStringLiteral("rBtn_MPDisabled"));
        auto click = [&page](const char* name) { page->findChild<QPushButton*>(QLatin1String(name))->click(); };
        paratest::BoxCatcher boxes;
        QSignalSpy rate(page.get(), &ZuComLinkCfgForm::sigUploadTelcCycle);

        // 10 Hz: the controller streams every 100 ms.
        combo->setCurrentIndex(1);
        emit combo->activated(1);
        click("btn_TelPeriodInfoUpload");
        // The reply comes through the event loop, so the test polls for the signal. By then the
        // controller has answered, and its period can be compared directly.
        KV_TRY_COMPARE(rate.size(), 1);
        QCOMPARE(rate.first().first().toInt(), 10);
        QCOMPARE(sim.telemetryPeriodMs(), 100);
        const quint64 before = sim.counters().telemetrySent;
        QTest::qWait(1000);
        const quint64 streamed = sim.counters().telemetrySent - before;
        // One second at 100 ms gives about 10 packets; the range from 5 to 15 leaves room for
        // timer jitter on a busy machine.
        QVERIFY2(streamed >= 5 && streamed <= 15, qPrintable(QString::number(streamed)));
        // Goes back to 200 ms, so the refused request for 100 ms below would be noticed if the
        // controller took it.
        combo->setCurrentIndex(0);
        emit combo->activated(0);
        click("btn_TelPeriodInfoUpload");
        KV_TRY_COMPARE(rate.size(), 2);
        QCOMPARE(rate.last().first().toInt(), 5);
        QCOMPARE(sim.telemetryPeriodMs(), 200);

        // Refused: the box, no rate, the controller keeps its period.
        gncsim::Faults refuse;
        refuse.refuseLinkSettings = true;
        sim.setFaults(refuse);
        combo->setCurrentIndex(1);
        emit combo->activated(1);
        click("btn_TelPeriodInfoUpload");
        KV_TRY_COMPARE(boxes.texts.size(), 1);
        QCOMPARE(boxes.texts.first(), QStringLiteral("MsgUploadingSetTelPeriodFailed"));
        // The count stays at the two accepted writes: a refused one emits no rate.
        QCOMPARE(rate.size(), 2);
        QCOMPARE(sim.telemetryPeriodMs(), 200);

        // The multi-plane mode written and read back.
        sim.setFaults(gncsim::Faults());
        enabled->click();
        click("btn_MultiPlaneInfoUpload");
        KV_TRY_COMPARE(int(sim.multiPlaneId()), 1);
        // Moves the choice away from the controller's mode, so enabled can only come back through
        // the downloaded reply. That read also sets the mode the refusal below falls back to.
        disabled->click();
        click("btn_MultiPlaneInfoDownload");
        KV_TRY_VERIFY(enabled->isChecked());

        // Refused: the box, the mode last read shown again, the controller unchanged.
        sim.setFaults(refuse);
        disabled->click();
        click("btn_MultiPlaneInfoUpload");
        KV_TRY_COMPARE(boxes.texts.size(), 2);
        QCOMPARE(boxes.texts.last(), QStringLiteral("MsgUploadingSetMultiPlaneFcsIdFailed"));
        QVERIFY(enabled->isChecked());
        // The refused upload carried 0, so a 1 here shows that the controller did not store it.
        QCOMPARE(int(sim.multiPlaneId()), 1);
        sim.setFaults(gncsim::Faults());

        QVERIFY(
            paratest::saveScreenshot(paratest::shown(page.get()), QStringLiteral("comlink") + QStringLiteral(".png")));
    }
};

KV_TEST(tst_ComLinkCfgSim)
#include "tst_comlinkcfgsim.moc"
