// The compass calibration page in the main window against the simulated controller over UDP:
// a multirotor run of the built-in compass, both compasses, an external compass that streams
// nothing, and a transfer whose replies never come.
#include "downuprig.h"
#include "mainwindowtest.h"

#include "calimagpageform.h"
#include "kvtest.h"
#include "magcalifixture.h"
#include "zukvmainwindow.h"

#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QToolButton>

namespace {

// The correction a perfect calibration of the simulator's compass model returns.
magfix::Mat3 expectedFor(const gncsim::CompassModel& m)
{
    magfix::Mat3 raw;
    // The model keeps its matrix as nine values in row order: index 5 lands in row 1, column 2.
    for (int i = 0; i < 9; ++i)
        raw(i / 3, i % 3) = m.matrix[i];
    // The ellipsoid is built from the inverse of the model's matrix, together with its offset and
    // field strength. Passing the matrix uninverted would describe a different distortion and
    // every matrix comparison would be made against the wrong target.
    const magfix::Ellipsoid e { magfix::Vec3(m.offset[0], m.offset[1], m.offset[2]), raw.inverse(), m.field };
    return magfix::expectedMatrix(e);
}

// Bytes of the wrong length give an all-zero structure, which by itself looks like a valid result.
// That is why checkResult compares the size before it calls this.
tHSMagCaliPara stored(const QByteArray& bytes)
{
    tHSMagCaliPara r {};
    if (bytes.size() == int(sizeof r)) std::memcpy(&r, bytes.constData(), sizeof r);
    return r;
}

// The declination is compared in tenths of a degree: the page is given -12.5 and the stored
// integer must be -125. A failed check returns from this helper only, so the calling test goes on
// to its next line.
void checkResult(const QByteArray& bytes, const gncsim::CompassModel& m, int decl)
{
    QCOMPARE(bytes.size(), int(sizeof(tHSMagCaliPara)));
    const tHSMagCaliPara r = stored(bytes);
    QCOMPARE(int(r.magDecl), decl);
    QVERIFY2(std::abs(r.offsetX - m.offset[0]) <= 2, qPrintable(QString::number(r.offsetX)));
    QVERIFY2(std::abs(r.offsetY - m.offset[1]) <= 2, qPrintable(QString::number(r.offsetY)));
    QVERIFY2(std::abs(r.offsetZ - m.offset[2]) <= 2, qPrintable(QString::number(r.offsetZ)));
    const magfix::Mat3 want = expectedFor(m);
    // Matrix elements are stored as integers scaled by 10000, so 10000 means 1.0. The tolerance of
    // 5e-3 therefore allows a difference of just under 50 stored units.
    for (int i = 0; i < 9; ++i)
        QVERIFY2(std::abs(r.matrix[i] / 10000.0 - want(i / 3, i % 3)) < 5e-3,
            qPrintable(QStringLiteral("%1: %2 %3").arg(i).arg(r.matrix[i]).arg(want(i / 3, i % 3))));
}

} // namespace

class TestWindowCaliMag : public QObject {
    Q_OBJECT

private:
    mwtest::WorkDir m_dir;

private slots:
    void initTestCase() { m_dir.enter(); }
    void cleanupTestCase() { m_dir.leave(); }

    void calibrate_data()
    {
        QTest::addColumn<bool>("external");
        QTest::addColumn<bool>("withheld");
        QTest::addColumn<bool>("dropC2");
        // The last two rows also set external, since both faults are tried with two compasses
        // configured.
        QTest::newRow("MR built-in") << false << false << false;
        QTest::newRow("MR both compasses") << true << false << false;
        QTest::newRow("external stream withheld") << true << true << false;
        QTest::newRow("replies to 0xC2 dropped") << true << false << true;
    }
    void calibrate()
    {
        QFETCH(bool, external);
        QFETCH(bool, withheld);
        QFETCH(bool, dropC2);
        downup::BoxRecorder boxes(QDialogButtonBox::Ok);
        gncsim::Config c = simtest::config(gncsim::Transport::Udp, PROTOCOL_FCS_MR);
        c.telemetryPeriodMs = 40;
        c.externalCompass = external;
        c.faults.withholdExternalSamples = withheld;
        if (dropC2) c.faults.dropReplyIds.insert(0xC2);
        // The simulator is declared before the window, so the window is destroyed first and its
        // link has a peer for its whole life. The configuration has to be complete by this point.
        mwtest::WindowSim rig(m_dir, c);
        gncsim::Simulator& sim = rig.sim;
        QVERIFY2(rig.started, qPrintable(sim.errorString()));

        ZUKVMainWindow w;
        auto* page = dynamic_cast<CaliMagPageForm*>(w.session()->page(ZuPageIds::PageCaliMag));
        QVERIFY(page);
        page->setWorkerIntervalMs(5);
        page->setTransferIntervalMs(400); // several of the loop's send ticks
        // The spy is connected before the window is shown, so that the first compass state is
        // counted even if it arrives at once.
        QSignalSpy state(w.session()->page(ZuPageIds::PageTelemetry), SIGNAL(updateCompassState(int)));
        w.resize(1000, 700);
        w.show();
        const int row = ZuPageRegistry::listedPages(PROTOCOL_FCS_MR).indexOf(ZuPageIds::PageCaliMag);
        w.pageList()->setCurrentRow(row);
        // The sensor record tells the page which compasses are online.
        KV_TRY_VERIFY(state.count() > 0);
        // The mode follows which compasses are reported online, not whether samples arrive: the
        // withheld row also expects 2.
        QCOMPARE(page->compassMode(), external ? 2 : 1);

        page->findChild<QLineEdit*>(QStringLiteral("lineMagDecl"))->setText(QStringLiteral("-12.5"));
        auto* button = page->findChild<QToolButton*>(QStringLiteral("btn_CaliMagParaStartEnd"));
        button->click();
        KV_TRY_VERIFY(page->accepted(CaliMagPageForm::BuiltInCompass));
        // With the external stream withheld there is nothing to wait for here, so the run is ended
        // with the built-in compass alone accepted.
        if (external && !withheld) KV_TRY_VERIFY(page->accepted(CaliMagPageForm::ExternalCompass));
        // Acceptance on the page must not write anything: the controller gets a result only after
        // the second click.
        QVERIFY(sim.calibrationResult(false).isEmpty());
        button->click(); // end

        // With replies to 0xC2 dropped the transfer gives up with one message box. 0xCC must stay
        // at zero, showing that the second transfer does not start after the first has failed, and
        // the timer must have stopped.
        if (dropC2) {
            KV_TRY_VERIFY(boxes.texts.size() == 1);
            QCOMPARE(sim.counters().requests[0xC2], quint64(7)); // the first send and six re-sends
            QCOMPARE(sim.counters().requests[0xCC], quint64(0));
            QVERIFY(!page->transferTimer()->isActive());
            return;
        }
        KV_TRY_VERIFY(!sim.calibrationResult(false).isEmpty());
        checkResult(sim.calibrationResult(false), c.compass, -125);
        if (external && !withheld) {
            KV_TRY_VERIFY(!sim.calibrationResult(true).isEmpty());
            checkResult(sim.calibrationResult(true), c.externalCompassModel, -125);
        }
        // The run ends with the controller told to stop streaming.
        KV_TRY_VERIFY(!sim.calibrating());
        // The counts below are upper limits as well, so a late re-send or a stray 0xCC gets 200 ms
        // to appear before they are read.
        QTest::qWait(200);
        // A silent external compass fails on its own: the built-in result was already checked
        // above, while nothing is sent or stored for the external one.
        if (withheld) {
            QVERIFY(sim.calibrationResult(true).isEmpty());
            QCOMPARE(sim.counters().requests[0xCC], quint64(0));
            QVERIFY(page->failed(CaliMagPageForm::ExternalCompass));
        }
        QCOMPARE(sim.counters().requests[0xC2], quint64(1));
        QVERIFY(boxes.texts.isEmpty());
        // Spaces in the row name become hyphens, so "MR both compasses" is saved as
        // window-calimag-MR-both-compasses.png.
        QVERIFY(w.grab().save(mwtest::screenshotPath(
            QStringLiteral("window-calimag-%1.png").arg(QTest::currentDataTag()).replace(' ', '-'))));
    }
};

KV_TEST(TestWindowCaliMag)
#include "tst_window_calimag.moc"
