// The main window on a serial line whose adapter goes away and comes back under its configured
// name: the bottom bar greys its old values and says the link is lost, the link watch opens the
// port again and the values come back to life. A link that cannot be opened when the window
// starts (a local UDP port another program holds, a serial adapter not yet plugged in) is told
// once and opened as soon as it can be; what the window says about it stays true.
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
#include <QUdpSocket>

#include <memory>

using downup::BoxRecorder;

namespace {

// A link the window cannot open at first: its local UDP port held by another socket, or its
// serial device not plugged in yet, with the box that tells it; free() lets it open. The
// controller answers once it does.
struct BusyLink {
    BusyLink(const mwtest::WorkDir& dir, bool serialLink, PROTOCOL_TYPE simVehicle = PROTOCOL_FCS_MR)
        : serial(serialLink)
    {
        // The window's local port: a free one, held by another socket until it is freed.
        if (!holder.bind(QHostAddress::AnyIPv4, 0, QAbstractSocket::DontShareAddress)) return;
        gncsim::Config c = mwtest::windowSimConfig(simVehicle);
        if (serial)
            c.transport = gncsim::Transport::Pty;
        else
            c.peerPort = holder.localPort();
        sim = std::make_unique<gncsim::Simulator>(c);
        if (!sim->start()) {
            qWarning("%s", qPrintable(sim->errorString()));
            return;
        }
        localPort = c.peerPort;
        device = dir.filePath(QStringLiteral("ttyLate"));
        QFile::remove(device);
        ZuKeldroInstance::instance()->setProtocolType(PROTOCOL_FCS_MR);
        const tVer none { 0, 0, 0, 0 };
        ZuKeldroInstance::instance()->setGNCVer(&none);
        ready = mwtest::writeFile(dir.filePath(QStringLiteral("sysconfig.xml")),
            serial ? mwtest::serialConfig(device, 115200) : mwtest::udpConfig(sim->udpPort(), localPort));
    }
    ~BusyLink() { QFile::remove(device); }
    bool free()
    {
        if (serial) return QFile::link(sim->serialPath(), device);
        holder.close();
        return true;
    }
    QString told() const
    {
        return serial ? QStringLiteral("%1 %2").arg(
                   QCoreApplication::translate("ZuKvCommCfgDialog", "MsgSerialPortNotFound"), device)
                      : QStringLiteral("%1 %2")
                            .arg(QCoreApplication::translate("ZuKvCommCfgDialog", "MsgLocalPortInUse"))
                            .arg(localPort);
    }

    bool serial;
    QUdpSocket holder;
    std::unique_ptr<gncsim::Simulator> sim;
    int localPort = 0;
    QString device;
    bool ready = false;
};

template <class T> T* topLevel()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<T*>(w)) return found;
    }
    return nullptr;
}

void addBusyRows()
{
    QTest::addColumn<bool>("serial");
    QTest::newRow("local UDP port held by another program") << false;
    QTest::newRow("serial adapter plugged in later") << true;
}

} // namespace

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

    void linkBusyAtStart_data()
    {
        QTest::addColumn<bool>("serial");
        QTest::addColumn<int>("simVehicle"); // the window's is 1
        QTest::newRow("local UDP port held by another program") << false << 1;
        QTest::newRow("serial adapter plugged in later") << true << 1;
        // The type was chosen by hand: the controller that answers at last is checked.
        QTest::newRow("UDP port freed, another vehicle type answers") << false << 2;
    }
    void linkBusyAtStart()
    {
        QFETCH(bool, serial);
        KV_FETCH_VEHICLE(simVehicle);
        downup::English english;
        QVERIFY(english.loaded);
        BoxRecorder boxes;
        BusyLink link(m_dir, serial, simVehicle);
        QVERIFY(link.ready);
        gncsim::Simulator& sim = *link.sim;

        ZUKVMainWindow w;
        mwtest::quickTick(w);
        ZuKvCommCfgDialog* dialog = w.session()->linkDialog();
        dialog->setRetryInterval(20);
        ZuLinkWatch* watch = w.session()->linkWatch();
        watch->setTimings(50, 400);
        QSignalSpy sent(w.session()->looper(), &MsgLooper::GNCDataTx);
        QSignalSpy started(w.session()->batchTask(), &ZuDownUpAllTask::taskStarted);
        mwtest::BatchRuns runs(w.session()->batchTask());

        // Held: told once that the program connects when it can, and it keeps trying; nothing
        // goes out meanwhile.
        KV_TRY_VERIFY(dialog->retryCount() >= 5);
        QCOMPARE(boxes.texts, QStringList { link.told() });
        QVERIFY(dialog->isRetrying());
        QVERIFY(!dialog->isConnected());
        QVERIFY(!watch->isLinkUp());
        QCOMPARE(sent.count(), 0);
        QCOMPARE(sim.counters().packagesReceived, quint64(0));
        QCOMPARE(started.count(), 0);

        // Freed: the link opens, the version is asked and the automatic download-all runs.
        QVERIFY(link.free());
        KV_TRY_VERIFY(dialog->isConnected());
        QVERIFY(!dialog->isRetrying());
        KV_TRY_VERIFY(sim.counters().requests[0xE2] > 0);
        if (simVehicle != PROTOCOL_FCS_MR) {
            const QString changed = english.text("MsgGNCTypeChangedRestart");
            KV_TRY_VERIFY(boxes.texts.size() == 2);
            QVERIFY2(boxes.texts.last().startsWith(changed), qPrintable(boxes.texts.last()));
            QVERIFY(w.session()->batchTask()->flags().vehicleMismatch);
            QCOMPARE(started.count(), 0);
            return;
        }
        QVERIFY(runs.automatic());
        QVERIFY(runs.succeeded());
        QCOMPARE(boxes.texts, QStringList { link.told() });
    }

    // Download all pressed while the link cannot open fails; the start the box promised still
    // comes: once the link opens, the automatic download-all runs.
    void downloadPressedWhileBusy_data() { addBusyRows(); }
    void downloadPressedWhileBusy()
    {
        QFETCH(bool, serial);
        BoxRecorder boxes;
        BusyLink link(m_dir, serial);
        QVERIFY(link.ready);
        ZUKVMainWindow w;
        mwtest::quickTick(w);
        ZuKvCommCfgDialog* dialog = w.session()->linkDialog();
        dialog->setRetryInterval(20);
        w.session()->linkWatch()->setTimings(50, 400);
        ZuDownUpAllTask* task = w.session()->batchTask();
        ZuDownUpAllTask::Timings quick;
        quick.stepTimeoutMs = 50;
        quick.autoEndDelayMs = 10;
        task->setTimings(quick);
        KV_TRY_VERIFY(dialog->isRetrying());

        mwtest::BatchRuns pressed(task);
        QVERIFY(pressed.clicked(w.downloadAllButton()));
        QVERIFY(task->lastOutcome() != ZuDownUpAllTask::OutcomeSucceeded);
        KV_TRY_VERIFY(w.downloadAllButton()->isEnabled());
        QCOMPARE(boxes.texts.size(), 2); // the link's and the run's
        task->setTimings({});

        mwtest::BatchRuns automatic(task);
        QVERIFY(link.free());
        KV_TRY_VERIFY(dialog->isConnected());
        QVERIFY(automatic.automatic());
        QVERIFY(automatic.succeeded());
        QVERIFY(task->flags().downloadAllDone);
    }

    // The box that says the link is tried again goes once the link opened, also when the user
    // left it up.
    void retryBoxGoesWhenLinkOpens_data() { addBusyRows(); }
    void retryBoxGoesWhenLinkOpens()
    {
        QFETCH(bool, serial);
        BoxRecorder boxes;
        BusyLink link(m_dir, serial);
        QVERIFY(link.ready);
        bool asked = false;
        bool opened = false;
        bool stayed = false;
        boxes.onBox = [&](ZuCustomMessageBox& box) {
            if (asked) return;
            asked = true;
            auto* dialog = topLevel<ZuKvCommCfgDialog>();
            if (!dialog) return;
            // The user leaves the box up; meanwhile the port frees.
            dialog->setRetryInterval(20);
            if (!link.free()) return;
            opened = kvtest::waitProgress([&] { return dialog->isConnected(); }, [&] { return dialog->retryCount(); },
                kvtest::kStallMs, "the link to open");
            stayed = box.isVisible();
        };
        ZUKVMainWindow w;
        mwtest::quickTick(w);
        KV_TRY_VERIFY(asked);
        QVERIFY(opened);
        QVERIFY(!stayed);
        QCOMPARE(boxes.texts, QStringList { link.told() });
        QVERIFY(w.session()->linkDialog()->isConnected());
    }

    // A configured serial device that is missing: the window shows first, then the box over it;
    // the over-range list asked for before the window was laid out takes its size once shown.
    void windowShownBeforeLinkBox()
    {
        BoxRecorder boxes;
        BusyLink link(m_dir, true);
        QVERIFY(link.ready);
        bool windowShown = false;
        boxes.onBox = [&](ZuCustomMessageBox&) {
            auto* window = topLevel<ZUKVMainWindow>();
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
        QSignalSpy synced(w.session()->batchTask(), &ZuDownUpAllTask::syncEnded);
        mwtest::BatchRuns runs(w.session()->batchTask());
        QVERIFY(runs.automatic());
        QVERIFY(runs.succeeded());
        QVERIFY(runs.waitFor(synced));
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
