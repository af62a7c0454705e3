// The close of a session made without a window: with its loop running (closeDone follows once
// the loop has ended; in the middle of an ESC calibration the stop pulse reaches the simulated
// multirotor before the link closes), before its loop started, and after its loop ended by
// itself.
#include "mainwindowtest.h"

#include "../gncsim/simtestsupport.h"
#include "assigncontrolform.h"
#include "basiccfgpageform.h"
#include "gncsimulator.h"
#include "kvtest.h"
#include "zucustommessagebox.h"
#include "zudownupalltask.h"
#include "zuescadjustmentform.h"
#include "zukeldroinstance.h"
#include "zukvcommcfgdialog.h"

#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QUdpSocket>
#include <QtTest>

class TestSessionClose : public QObject {
    Q_OBJECT

private:
    enum Loop { LoopRunning, LoopNotStarted, LoopEnded };
    mwtest::WorkDir m_dir;

private slots:
    void initTestCase()
    {
        m_dir.enter();
        registerTelemetryMetaTypes();
        // Information boxes take Ok.
        ZuCustomMessageBox::setAutoAnswer([](ZuCustomMessageBox& box) {
            if (QPushButton* yes = box.buttonBox()->button(QDialogButtonBox::Yes))
                yes->click();
            else if (QPushButton* ok = box.buttonBox()->button(QDialogButtonBox::Ok))
                ok->click();
        });
    }
    void cleanupTestCase() { m_dir.leave(); }

    // close() with the loop running: false, and closeDone follows once the loop has ended.
    // Before the loop started, and after it ended by itself (no link in sysconfig.xml), the
    // session is closed at once and no closeDone is owed.
    void closeSequence_data()
    {
        QTest::addColumn<int>("loop");
        QTest::addColumn<bool>("closedAtOnce");
        QTest::newRow("loop running") << int(LoopRunning) << false;
        QTest::newRow("loop not started") << int(LoopNotStarted) << true;
        QTest::newRow("loop ended by itself") << int(LoopEnded) << true;
    }
    void closeSequence()
    {
        QFETCH(int, loop);
        QFETCH(bool, closedAtOnce);
        if (loop == LoopEnded)
            QVERIFY(mwtest::writeFile(m_dir.filePath(QStringLiteral("sysconfig.xml")),
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<config>\n"
                "  <Log fileSizeMax=\"1\" fileNumMax=\"10\" OprLevel=\"1\"/>\n</config>\n"));
        else
            QVERIFY(m_dir.writeIdleLink());
        ZuKeldroInstance::instance()->setProtocolType(PROTOCOL_FCS_MR);
        mwtest::BareSession s;
        QSignalSpy done(s.session.get(), &ZuKvSession::closeDone);
        if (loop == LoopRunning) KV_TRY_VERIFY(s->isLooperStarted());
        if (loop == LoopEnded) {
            // The loop starts with the first open asked for and ends at once.
            s->linkDialog()->udpRadio()->click();
            s->linkDialog()->openButton()->click();
            KV_TRY_VERIFY(s->isLoopEnded());
        }
        QCOMPARE(s->isLooperStarted(), loop != LoopNotStarted);
        const int exits = mwtest::openOperationLog().count("exit now!");
        QCOMPARE(s->close(), closedAtOnce);
        QVERIFY(!s->linkDialog()->isRetrying());
        if (!closedAtOnce) {
            QVERIFY(!s->isExitReady());
            QVERIFY(kvtest::waitSignal(done));
            QCOMPARE(done.count(), 1);
            QVERIFY(!s->looper()->isRunning());
        } else {
            QCOMPARE(done.count(), 0);
        }
        QVERIFY(s->isExitReady());
        // A session closed says so again at once, and starts no loop after.
        QVERIFY(s->close());
        QVERIFY(QMetaObject::invokeMethod(s.session.get(), "onStartMsgLoopService"));
        QCOMPARE(s->isLooperStarted(), loop != LoopNotStarted);
        // The log says the exit once.
        QCOMPARE(mwtest::openOperationLog().count("exit now!"), exits + 1);
    }

    void closingMidCalibrationStopsTheMotors()
    {
        gncsim::Config c = mwtest::windowSimConfig(PROTOCOL_FCS_MR);
        c.firmwareCode = 41;
        mwtest::WindowSim rig(m_dir, c);
        QVERIFY(rig.started);
        gncsim::Simulator& sim = rig.sim;
        sim.setFcMode(0x10);
        auto s = std::make_unique<mwtest::BareSession>(false);
        auto* basic = qobject_cast<BasicCfgPageForm*>((*s)->page(ZuPageIds::PageBasic));
        QVERIFY(basic);
        auto* esc = qobject_cast<ZuESCAdjustmentForm*>(basic->rowPage(BasicCfgPageForm::RowEsc));
        QVERIFY(esc);
        mwtest::BatchRuns batch((*s)->batchTask());
        QVERIFY(batch.automatic());
        QVERIFY(batch.succeeded());

        qint64 clock = 1000000;
        esc->setClock([&clock] { return clock; });
        auto doubleClick = [&](void (ZuESCAdjustmentForm::*slot)()) {
            clock += 2500;
            QTest::qWait(250);
            (esc->*slot)();
            clock += 1;
            (esc->*slot)();
        };
        doubleClick(&ZuESCAdjustmentForm::on_btnScull_clicked);
        doubleClick(&ZuESCAdjustmentForm::on_btnWaitFly_clicked);
        doubleClick(&ZuESCAdjustmentForm::on_btnMaxOil_clicked);
        KV_TRY_VERIFY(esc->stepButton(ZuESCAdjustmentForm::StepPowerOn)->isEnabled());
        const QList<QByteArray> before = sim.uploadHistory(23);
        QVERIFY(!before.isEmpty());
        QCOMPARE(quint8(before.last().at(13)) | (quint8(before.last().at(14)) << 8), 1940);

        // close() returns once the release was confirmed and the link was asked to close.
        QSignalSpy done(s->session.get(), &ZuKvSession::closeDone);
        QVERIFY(!(*s)->close());
        const QList<QByteArray> after = sim.uploadHistory(23);
        QCOMPARE(after.size(), before.size() + 1);
        QCOMPARE(quint8(after.last().at(13)) | (quint8(after.last().at(14)) << 8), 920);
        QCOMPARE(after.last().left(13), before.last().left(13));
        QVERIFY(kvtest::waitSignal(done));
        QVERIFY((*s)->isExitReady());
        s.reset();
    }
};

KV_TEST(TestSessionClose)
#include "tst_session_close.moc"
