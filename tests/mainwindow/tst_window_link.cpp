// The main window on a serial line whose adapter goes away and comes back under its configured
// name: the bottom bar greys its old values and says the link is lost, the link watch opens the
// port again and the values come back to life.
#include "downuprig.h"
#include "mainwindowtest.h"

#include "kvtest.h"
#include "telemetrydata.h"
#include "zukvmainwindow.h"

#include <QLabel>

using downup::BoxRecorder;

class TestWindowLink : public mwtest::WindowTestCase {
    Q_OBJECT

private:
    // The configured device name: a link to the simulator's pseudo-terminal, as a udev name is
    // to the adapter.
    bool plugIn(const QString& device, const gncsim::Simulator& sim)
    {
        QFile::remove(device);
        return QFile::link(sim.serialPath(), device);
    }

private slots:
    void serialAdapterUnpluggedAndBack()
    {
        downup::English english;
        QVERIFY(english.loaded);
        BoxRecorder boxes;
        gncsim::Config c = gncsim::defaultConfig(1);
        c.transport = gncsim::Transport::Pty;
        c.telemetryPeriodMs = 50;
        gncsim::Simulator sim(c);
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        const QString device = m_dir.filePath(QStringLiteral("ttyGNC"));
        QVERIFY(plugIn(device, sim));
        QVERIFY(
            mwtest::writeFile(m_dir.filePath(QStringLiteral("sysconfig.xml")), mwtest::serialConfig(device, 115200)));
        ZuKeldroInstance::instance()->setProtocolType(1);
        const tVer none { 0, 0, 0, 0 };
        ZuKeldroInstance::instance()->setGNCVer(&none);

        ZUKVMainWindow w;
        ZuLinkWatch* watch = w.linkWatch();
        watch->setTimings(50, 400);
        auto* status = w.findChild<QLabel*>(QStringLiteral("labProMsg"));
        QVERIFY(status);
        ProgressBar* roll = w.bar(ZUKVMainWindow::BarRoll);
        QTRY_VERIFY_WITH_TIMEOUT(watch->isLinkUp(), 8000);
        QVERIFY(!w.bottomBarStale());
        QVERIFY(roll->isEnabled());
        const QColor live = roll->shownFillColor();

        QSignalSpy reopened(&sim, &gncsim::Simulator::linkReopened);
        sim.closeLinkFor(1500);
        // Unplugged, the device goes: its old terminal may be another run's by now.
        QVERIFY(QFile::remove(device));
        QTRY_VERIFY_WITH_TIMEOUT(w.bottomBarStale(), 3000);
        QCOMPARE(watch->linkLosses(), 1);
        QVERIFY(!roll->isEnabled());
        QVERIFY(roll->shownFillColor() != live);
        QVERIFY(status->isVisibleTo(&w));
        QCOMPARE(status->text(), english.text("MsgLinkLost"));

        QVERIFY(reopened.wait(5000));
        QVERIFY(plugIn(device, sim));
        const quint64 before = sim.counters().requests[0xE2];
        QTRY_VERIFY_WITH_TIMEOUT(watch->isLinkUp(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!w.bottomBarStale(), 2000);
        QVERIFY(roll->isEnabled());
        QCOMPARE(roll->shownFillColor(), live);
        QVERIFY(status->text() != english.text("MsgLinkLost"));
        // Requests go out again on the reopened port: the version is asked after the loss.
        QTRY_VERIFY_WITH_TIMEOUT(sim.counters().requests[0xE2] > before, 3000);
        QCOMPARE(watch->linkLosses(), 1);
    }
};

KV_TEST(TestWindowLink)
#include "tst_window_link.moc"
