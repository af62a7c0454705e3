// A session made without a window: its operation log files, the save on the controller (its
// answer, the notice on the message line and the log line) and the link loss told to the pages.
#include "downuprig.h"
#include "mainwindowtest.h"

#include "gncverinfopageform.h"
#include "kvtest.h"
#include "paraconformance.h"
#include "zulinkwatch.h"

#include "ZUKVProtocol/zufcsprotocolbase.h"

using downup::BoxRecorder;

class TestSession : public mwtest::WindowTestCase {
    Q_OBJECT

private slots:
    // Every start writes a new operation log; the directory keeps sysconfig.xml's file count.
    void logFilesBounded()
    {
        QVERIFY(m_dir.writeIdleLink());
        const QString logs = m_dir.filePath(QStringLiteral("log/Opr"));
        QVERIFY(QDir().mkpath(logs));
        const QDateTime old = QDateTime::currentDateTime().addDays(-2);
        for (int i = 0; i < 25; ++i) {
            QFile f(QStringLiteral("%1/Taluno_Mr_Opr-old%2.log").arg(logs).arg(i, 2, 10, QLatin1Char('0')));
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.setFileTime(old.addSecs(i), QFileDevice::FileModificationTime));
        }
        ZuKeldroInstance::instance()->setProtocolType(PROTOCOL_FCS_MR);
        const mwtest::BareSession s;
        const QStringList left = QDir(logs).entryList({ QStringLiteral("*.log") }, QDir::Files);
        QVERIFY2(left.size() <= 10, qPrintable(left.join(' ')));
        QVERIFY(left.contains(QStringLiteral("Taluno_Mr_Opr-old24.log")));
        QVERIFY(!left.contains(QStringLiteral("Taluno_Mr_Opr-old00.log")));
    }

    // The controller accepts the save, refuses it (its reply's result not 0), or does not reply
    // within SaveTimeoutMs: told once, as a notice on the batch's message line and in the log.
    void saveOnController_data()
    {
        QTest::addColumn<int>("reply"); // -1: none; else the result the controller replies
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QByteArray>("logged");
        QTest::newRow("accepted") << 0 << true << "MsgSaveOnControllerDone"
                                  << QByteArray("<R:I> Successful to save all control parameter on your GNC");
        QTest::newRow("refused") << 1 << false << "MsgSaveOnControllerFailed"
                                 << QByteArray("<R:I> Failed to save all control parameter on your GNC");
        QTest::newRow("no reply") << -1 << false << "MsgSaveOnControllerNoReply"
                                  << QByteArray(
                                         "<R:W> No reply to save all control parameter on your GNC within 1000 ms");
    }
    void saveOnController()
    {
        QFETCH(int, reply);
        QFETCH(bool, ok);
        QFETCH(QString, notice);
        QFETCH(QByteArray, logged);
        BoxRecorder boxes;
        gncsim::Config config = mwtest::windowSimConfig(PROTOCOL_FCS_MR);
        // The simulator accepts every save: a refusal comes as a reply of the test's own.
        if (reply != 0) config.faults.dropReplyIds.insert(ZUFcsProtocolBase::SaveParamReplyId);
        // No version: no automatic download-all takes the message line.
        config.faults.dropReplyIds.insert(0xE2);
        mwtest::WindowSim rig(m_dir, config);
        QVERIFY2(rig.started, qPrintable(rig.sim.errorString()));
        mwtest::BareSession s;
        KV_TRY_VERIFY(s->isLooperStarted());
        // The loop sends (a request before it has its protocol goes nowhere).
        KV_TRY_VERIFY(rig.sim.counters().packagesReceived > 0);
        const int loggedBefore = mwtest::openOperationLog().count(logged);
        QSignalSpy answered(s.session.get(), &ZuKvSession::saveAnswered);
        const quint64 before = rig.sim.counters().requests[ZUFcsProtocolBase::SaveParamReplyId];
        s->saveOnController();
        KV_TRY_VERIFY(rig.sim.counters().requests[ZUFcsProtocolBase::SaveParamReplyId] > before);
        if (reply > 0) {
            const quint8 result = quint8(reply);
            const QByteArray package
                = paratest::packageWith(gncsupport::record(ZUFcsProtocolBase::SaveParamReplyId, &result, 1));
            s->handleMessage(reinterpret_cast<const tdu1*>(package.constData()), package.size(), true);
        }
        // A reply given here is taken at once.
        KV_TRY_VERIFY(!answered.isEmpty());
        QCOMPARE(answered.count(), 1);
        QCOMPARE(answered.first().first().toBool(), ok);
        QCOMPARE(s->batchTask()->barMessage(), QCoreApplication::translate("ZUKVMainWindow", qPrintable(notice)));
        QCOMPARE(mwtest::openOperationLog().count(logged), loggedBefore + 1);
        QVERIFY(boxes.texts.isEmpty());
    }

    // The link goes: the session says so, the batch's message line shows it and the version page
    // forgets its sync; it comes back: said once more, and the version is synced again.
    void linkLossToldToPages_data()
    {
        QTest::addColumn<int>("vehicle");
        QTest::newRow("MR") << 1;
        QTest::newRow("FW") << 2;
        QTest::newRow("QP") << 3;
    }
    void linkLossToldToPages()
    {
        KV_FETCH_VEHICLE(vehicle);
        BoxRecorder boxes;
        mwtest::WindowSim rig(m_dir, mwtest::windowSimConfig(vehicle));
        QVERIFY(rig.started);
        mwtest::BareSession s;
        ZuLinkWatch* watch = s->linkWatch();
        watch->setTimings(50, 400);
        QSignalSpy state(s.session.get(), &ZuKvSession::linkStateChanged);
        auto* info = qobject_cast<GNCVerInfoPageForm*>(s->page(ZuPageIds::PageInfo));
        QVERIFY(info);
        mwtest::BatchRuns runs(s->batchTask());
        QVERIFY(runs.automatic());
        QVERIFY(runs.succeeded());
        KV_TRY_VERIFY(info->versionSynced());
        state.clear();

        rig.sim.fallSilent(1500);
        KV_TRY_VERIFY(state.count() >= 1);
        // While the controller stays silent.
        QCOMPARE(state.first().first().toBool(), false);
        QVERIFY(!info->versionSynced());
        QVERIFY(s->batchTask()->linkLost());
        KV_TRY_VERIFY(state.count() >= 2);
        QCOMPARE(state.count(), 2);
        QCOMPARE(state.last().first().toBool(), true);
        QVERIFY(!s->batchTask()->linkLost());
        KV_TRY_VERIFY(info->versionSynced());
        QCOMPARE(watch->linkLosses(), 1);
    }
};

KV_TEST(TestSession)
#include "tst_session.moc"
