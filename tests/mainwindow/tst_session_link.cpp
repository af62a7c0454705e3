// The session's link, made without a window: a link that cannot be opened when the session
// starts (a local UDP port another program holds, a serial adapter not yet plugged in) is told
// once and opened as soon as it can be, and the automatic download-all follows it.
#include "downuprig.h"
#include "mainwindowtest.h"

#include "kvtest.h"
#include "zukvcommcfgdialog.h"
#include "zulinkwatch.h"

using downup::BoxRecorder;

namespace {

void addBusyRows()
{
    QTest::addColumn<bool>("serial");
    QTest::newRow("local UDP port held by another program") << false;
    QTest::newRow("serial adapter plugged in later") << true;
}

} // namespace

class TestSessionLink : public mwtest::WindowTestCase {
    Q_OBJECT

private slots:
    void linkBusyAtStart_data()
    {
        QTest::addColumn<bool>("serial");
        QTest::addColumn<int>("simVehicle"); // the session's is 1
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
        mwtest::BusyLink link(m_dir, serial, simVehicle);
        QVERIFY(link.ready);
        gncsim::Simulator& sim = *link.sim;

        mwtest::BareSession s;
        ZuKvCommCfgDialog* dialog = s->linkDialog();
        dialog->setRetryInterval(20);
        ZuLinkWatch* watch = s->linkWatch();
        watch->setTimings(50, 400);
        QSignalSpy sent(s->looper(), &MsgLooper::GNCDataTx);
        QSignalSpy started(s->batchTask(), &ZuDownUpAllTask::taskStarted);
        mwtest::BatchRuns runs(s->batchTask());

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
            QVERIFY(s->batchTask()->flags().vehicleMismatch);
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
        mwtest::BusyLink link(m_dir, serial);
        QVERIFY(link.ready);
        mwtest::BareSession s;
        ZuKvCommCfgDialog* dialog = s->linkDialog();
        dialog->setRetryInterval(20);
        s->linkWatch()->setTimings(50, 400);
        ZuDownUpAllTask* task = s->batchTask();
        ZuDownUpAllTask::Timings quick;
        quick.stepTimeoutMs = 50;
        quick.autoEndDelayMs = 10;
        task->setTimings(quick);
        KV_TRY_VERIFY(dialog->isRetrying());

        mwtest::BatchRuns pressed(task);
        QVERIFY(s.pressed(pressed, true));
        QVERIFY(task->lastOutcome() != ZuDownUpAllTask::OutcomeSucceeded);
        KV_TRY_VERIFY(s.takesPresses(true));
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
        mwtest::BusyLink link(m_dir, serial);
        QVERIFY(link.ready);
        bool asked = false;
        bool opened = false;
        bool stayed = false;
        boxes.onBox = [&](ZuCustomMessageBox& box) {
            if (asked) return;
            asked = true;
            auto* dialog = mwtest::topLevel<ZuKvCommCfgDialog>();
            if (!dialog) return;
            // The user leaves the box up; meanwhile the port frees.
            dialog->setRetryInterval(20);
            if (!link.free()) return;
            opened = kvtest::waitProgress([&] { return dialog->isConnected(); }, [&] { return dialog->retryCount(); },
                kvtest::kStallMs, "the link to open");
            stayed = box.isVisible();
        };
        mwtest::BareSession s;
        KV_TRY_VERIFY(asked);
        QVERIFY(opened);
        QVERIFY(!stayed);
        QCOMPARE(boxes.texts, QStringList { link.told() });
        QVERIFY(s->linkDialog()->isConnected());
    }
};

KV_TEST(TestSessionLink)
#include "tst_session_link.moc"
