// The main window on a serial line whose adapter goes away and comes back under its configured
// name: the bottom bar greys its old values and says the link is lost, the link watch opens the
// port again and the values come back to life. A link that cannot be opened when the window
// starts is told over the shown window, and the bar's notice goes with a loss. (The session's
// own link flows are tested without a window.)
#include "downuprig.h"
#include "mainwindowtest.h"

#include "kvtest.h"
#include "telemetrydata.h"
#include "zukvcommcfgdialog.h"
#include "zukvmainwindow.h"
#include "zumsgtipform.h"

#include <QApplication>
#include <QLabel>
#include <QStackedWidget>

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
        gncsim::Config c = gncsim::defaultConfig(PROTOCOL_FCS_MR);
        c.transport = gncsim::Transport::Pty;
        c.telemetryPeriodMs = 50;
        gncsim::Simulator sim(c);
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        const QString device = m_dir.filePath(QStringLiteral("ttyGNC"));
        QVERIFY(plugIn(device, sim));
        QVERIFY(
            mwtest::writeFile(m_dir.filePath(QStringLiteral("sysconfig.xml")), mwtest::serialConfig(device, 115200)));
        ZuKeldroInstance::instance()->setProtocolType(PROTOCOL_FCS_MR);
        const tVer none { 0, 0, 0, 0 };
        ZuKeldroInstance::instance()->setGNCVer(&none);

        ZUKVMainWindow w;
        ZuLinkWatch* watch = w.session()->linkWatch();
        watch->setTimings(50, 400);
        auto* status = w.findChild<QLabel*>(QStringLiteral("labProMsg"));
        QVERIFY(status);
        ProgressBar* roll = w.bar(ZUKVMainWindow::BarRoll);
        KV_TRY_VERIFY(watch->isLinkUp());
        KV_TRY_VERIFY(!w.bottomBarStale()); // live with the first telemetry record
        QVERIFY(roll->isEnabled());
        const QColor live = roll->shownFillColor();

        QSignalSpy reopened(&sim, &gncsim::Simulator::linkReopened);
        sim.closeLinkFor(1500);
        // Unplugged, the device goes: its old terminal may be another run's by now.
        QVERIFY(QFile::remove(device));
        KV_TRY_VERIFY(w.bottomBarStale());
        QCOMPARE(watch->linkLosses(), 1);
        QVERIFY(!roll->isEnabled());
        QVERIFY(roll->shownFillColor() != live);
        QVERIFY(status->isVisibleTo(&w));
        QCOMPARE(status->text(), english.text("MsgLinkLost"));

        QVERIFY(kvtest::waitSignal(reopened));
        QVERIFY(plugIn(device, sim));
        const quint64 before = sim.counters().requests[0xE2];
        KV_TRY_VERIFY(watch->isLinkUp());
        KV_TRY_VERIFY(!w.bottomBarStale());
        QVERIFY(roll->isEnabled());
        QCOMPARE(roll->shownFillColor(), live);
        // The gauges go live with the first record, the text with the link watch's next tick.
        KV_TRY_VERIFY(status->text() != english.text("MsgLinkLost"));
        // Requests go out again on the reopened port: the version is asked after the loss.
        KV_TRY_VERIFY(sim.counters().requests[0xE2] > before);
        QCOMPARE(watch->linkLosses(), 1);
    }

    // A configured serial device that is missing: the window shows first, then the box over it;
    // the over-range list asked for before the window was laid out takes its size once shown.
    void windowShownBeforeLinkBox()
    {
        BoxRecorder boxes;
        mwtest::BusyLink link(m_dir, true);
        QVERIFY(link.ready);
        bool windowShown = false;
        boxes.onBox = [&](ZuCustomMessageBox&) {
            auto* window = mwtest::topLevel<ZUKVMainWindow>();
            windowShown = window && window->isVisible();
        };
        ZUKVMainWindow w;
        QVERIFY(boxes.texts.isEmpty());
        w.session()->paraFile()->showOverRangeTip(QStringList { QStringLiteral("Basic settings: 7 (0 .. 5)") });
        w.show();
        KV_TRY_COMPARE(boxes.texts, QStringList { link.told() });
        QVERIFY(windowShown);
        ZuMsgTipForm* tip = w.session()->paraFile()->overRangeTip();
        QVERIFY(tip);
        QVERIFY(tip->isVisible());
        const QRect area = w.pageStack()->rect();
        QVERIFY2(tip->height() >= qMin(180, area.height() - 20),
            qPrintable(QStringLiteral("tip %1 px high in an area of %2").arg(tip->height()).arg(area.height())));
        QVERIFY(area.contains(tip->geometry()));
    }

    // The box that says the link is tried again stands over the middle of the window, for a held
    // UDP port as for a missing serial device, once the window has its place on the screen.
    void retryBoxOverWindowCentre_data()
    {
        QTest::addColumn<bool>("serial");
        QTest::newRow("local UDP port held by another program") << false;
        QTest::newRow("serial device not plugged in") << true;
    }
    void retryBoxOverWindowCentre()
    {
        QFETCH(bool, serial);
        BoxRecorder boxes;
        mwtest::BusyLink link(m_dir, serial);
        QVERIFY(link.ready);
        QRect box;
        boxes.onBox = [&](ZuCustomMessageBox& shown) { box = shown.frameGeometry(); };
        ZUKVMainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        KV_TRY_COMPARE(boxes.texts, QStringList { link.told() });
        const QPoint off = box.center() - w.frameGeometry().center();
        QVERIFY2(qAbs(off.x()) <= 2 && qAbs(off.y()) <= 2,
            qPrintable(QStringLiteral("box %1,%2 %3x%4 over a window at %5,%6 %7x%8")
                           .arg(box.x())
                           .arg(box.y())
                           .arg(box.width())
                           .arg(box.height())
                           .arg(w.frameGeometry().x())
                           .arg(w.frameGeometry().y())
                           .arg(w.frameGeometry().width())
                           .arg(w.frameGeometry().height())));
    }

    // The bar's notice was said of the controller before a loss: after it comes back, the bar
    // does not show it again. The log says the loss and the return.
    void noticeGoesWithLoss()
    {
        downup::English english;
        QVERIFY(english.loaded);
        BoxRecorder boxes;
        mwtest::WindowSim ws(m_dir, mwtest::windowSimConfig(PROTOCOL_FCS_MR));
        QVERIFY(ws.started);
        const QByteArray lost("The link to the controller is lost: no packet for ");
        const QByteArray back("The link to the controller is back: packets arrive again after ");
        const int lostBefore = mwtest::operationLog().count(lost);
        const int backBefore = mwtest::operationLog().count(back);
        ZUKVMainWindow w;
        mwtest::quickTick(w);
        ZuLinkWatch* watch = w.session()->linkWatch();
        watch->setTimings(50, 400);
        auto* status = w.findChild<QLabel*>(QStringLiteral("labProMsg"));
        QVERIFY(status);
        mwtest::BatchRuns runs(w.session()->batchTask());
        QVERIFY(runs.automaticAndSynced());
        const QString notice = english.text("MsgSaveOnControllerDone");
        w.session()->batchTask()->showNotice("MsgSaveOnControllerDone");
        QCOMPARE(status->text(), notice);

        QStringList atReturn; // what the line shows as the link comes back
        connect(watch, &ZuLinkWatch::linkStateChanged, status, [&](bool up) {
            if (up) atReturn << (status->isVisibleTo(&w) ? status->text() : QString());
        });
        ws.sim.fallSilent(1500);
        KV_TRY_VERIFY(w.bottomBarStale());
        QCOMPARE(status->text(), english.text("MsgLinkLost"));
        // The gauges live again with the first record; the bar's line with the link watch's tick.
        KV_TRY_VERIFY(!w.bottomBarStale());
        KV_TRY_VERIFY(atReturn.size() == 1);
        QVERIFY2(atReturn.first() != notice, qPrintable(atReturn.first()));
        QCOMPARE(mwtest::operationLog().count(lost), lostBefore + 1);
        QCOMPARE(mwtest::operationLog().count(back), backBefore + 1);
    }
};

KV_TEST(TestWindowLink)
#include "tst_window_link.moc"
