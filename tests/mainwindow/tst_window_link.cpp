// The main window on a serial line whose adapter goes away and comes back under its configured
// name: the bottom bar greys its old values and says the link is lost, the link watch opens the
// port again and the values come back to life. A link that cannot be opened when the window
// starts (a local UDP port another program holds, a serial adapter not yet plugged in) is told
// once and opened as soon as it can be.
#include "downuprig.h"
#include "mainwindowtest.h"

#include "kvtest.h"
#include "telemetrydata.h"
#include "zukvcommcfgdialog.h"
#include "zukvmainwindow.h"

#include <QLabel>
#include <QUdpSocket>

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
        QFETCH(int, simVehicle);
        downup::English english;
        QVERIFY(english.loaded);
        BoxRecorder boxes;
        // The window's local port: a free one, held by another socket until the test frees it.
        QUdpSocket holder;
        QVERIFY(holder.bind(QHostAddress::AnyIPv4, 0, QAbstractSocket::DontShareAddress));
        gncsim::Config c = mwtest::windowSimConfig(simVehicle);
        if (serial)
            c.transport = gncsim::Transport::Pty;
        else
            c.peerPort = holder.localPort();
        gncsim::Simulator sim(c);
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        const QString device = m_dir.filePath(QStringLiteral("ttyLate"));
        QFile::remove(device);
        QVERIFY(mwtest::writeFile(m_dir.filePath(QStringLiteral("sysconfig.xml")),
            serial ? mwtest::serialConfig(device, 115200) : mwtest::udpConfig(sim.udpPort(), c.peerPort)));
        ZuKeldroInstance::instance()->setProtocolType(1);
        const tVer none { 0, 0, 0, 0 };
        ZuKeldroInstance::instance()->setGNCVer(&none);
        const QString told = serial ? QStringLiteral("%1 %2").arg(
                                 QCoreApplication::translate("ZuKvCommCfgDialog", "MsgSerialPortNotFound"), device)
                                    : QStringLiteral("%1 %2")
                                          .arg(QCoreApplication::translate("ZuKvCommCfgDialog", "MsgLocalPortInUse"))
                                          .arg(c.peerPort);

        ZUKVMainWindow w;
        mwtest::quickTick(w);
        ZuKvCommCfgDialog* dialog = w.linkDialog();
        dialog->setRetryInterval(20);
        ZuLinkWatch* watch = w.linkWatch();
        watch->setTimings(50, 400);
        QSignalSpy sent(w.looper(), &MsgLooper::GNCDataTx);
        QSignalSpy started(w.batchTask(), &ZuDownUpAllTask::taskStarted);
        mwtest::BatchRuns runs(w.batchTask());

        // Held: told once that the program connects when it can, and it keeps trying; nothing
        // goes out meanwhile.
        KV_TRY_VERIFY(dialog->retryCount() >= 5);
        QCOMPARE(boxes.texts, QStringList { told });
        QVERIFY(dialog->isRetrying());
        QVERIFY(!dialog->isConnected());
        QVERIFY(!watch->isLinkUp());
        QCOMPARE(sent.count(), 0);
        QCOMPARE(sim.counters().packagesReceived, quint64(0));
        QCOMPARE(started.count(), 0);

        // Freed: the link opens, the version is asked and the automatic download-all runs.
        if (serial)
            QVERIFY(QFile::link(sim.serialPath(), device));
        else
            holder.close();
        KV_TRY_VERIFY(dialog->isConnected());
        QVERIFY(!dialog->isRetrying());
        KV_TRY_VERIFY(sim.counters().requests[0xE2] > 0);
        if (simVehicle != 1) {
            const QString changed = english.text("MsgGNCTypeChangedRestart");
            KV_TRY_VERIFY(boxes.texts.size() == 2);
            QVERIFY2(boxes.texts.last().startsWith(changed), qPrintable(boxes.texts.last()));
            QVERIFY(w.batchTask()->flags().vehicleMismatch);
            QCOMPARE(started.count(), 0);
            return;
        }
        QVERIFY(runs.automatic());
        QVERIFY(runs.succeeded());
        QCOMPARE(boxes.texts, QStringList { told });
        QFile::remove(device);
    }
};

KV_TEST(TestWindowLink)
#include "tst_window_link.moc"
