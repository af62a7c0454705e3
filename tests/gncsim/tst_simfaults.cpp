/*
 * Puts the simulator under one chosen fault at a time and checks the result from both ends: what
 * the client receives, and what the simulator counts and stores. A data row gives a transport and
 * a Fault, and faults() builds a fresh Bench for it, so counters and fault switches do not carry
 * over between rows. Most branches fill a gncsim::Faults, pass it on with setFaults() before
 * sending the requests it should hit, then compare replies, blocks and counters. Two more tests
 * use no fault: one restarts the client's serial link, the other measures the request rate with
 * the simulator in its own thread.
 */
#include "kvtest.h"
#include "simtestsupport.h"

#include <QThread>

using namespace simtest;

namespace {

// Selects the branch that faults() runs. Most values turn into fields of gncsim::Faults; Silence
// and CloseLink become direct calls instead, fallSilent() and closeLinkFor().
enum Fault {
    DropEveryNth,
    DropById,
    RefuseUpload,
    CountedFaults,
    LoseAndHoldUploads,
    Corrupt,
    Delay,
    Silence,
    CloseLink,
    RefuseLinkSettings,
    RefuseInstallWrites
};

} // namespace

// Lets the enum travel through a QVariant, which addColumn and QFETCH need. The macro specializes
// a Qt template, so it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Fault)

// Each fault switch observably happens; and the simulator keeps up with a fast client.
class TestSimFaults : public QObject {
    Q_OBJECT

private slots:
    // Corrupt and CloseLink run over both transports, the other faults over one. A new Fault needs
    // a row here and a branch in faults(); without a branch the switch would match nothing and the
    // row would pass untested.
    void faults_data()
    {
        QTest::addColumn<gncsim::Transport>("transport");
        QTest::addColumn<Fault>("fault");
        QTest::newRow("udp drop every 3rd reply") << gncsim::Transport::Udp << DropEveryNth;
        QTest::newRow("udp drop replies to 0xE3") << gncsim::Transport::Udp << DropById;
        QTest::newRow("pty refuse uploads of one id") << gncsim::Transport::Pty << RefuseUpload;
        QTest::newRow("udp drop and refuse a counted few") << gncsim::Transport::Udp << CountedFaults;
        QTest::newRow("udp lose an upload, hold an acknowledgement") << gncsim::Transport::Udp << LoseAndHoldUploads;
        QTest::newRow("udp corrupt every 2nd package") << gncsim::Transport::Udp << Corrupt;
        QTest::newRow("pty corrupt every 2nd package") << gncsim::Transport::Pty << Corrupt;
        QTest::newRow("udp delay replies") << gncsim::Transport::Udp << Delay;
        QTest::newRow("pty fall silent") << gncsim::Transport::Pty << Silence;
        QTest::newRow("udp close the link") << gncsim::Transport::Udp << CloseLink;
        QTest::newRow("pty close the link") << gncsim::Transport::Pty << CloseLink;
        QTest::newRow("udp refuse link settings") << gncsim::Transport::Udp << RefuseLinkSettings;
        QTest::newRow("udp refuse installation writes") << gncsim::Transport::Udp << RefuseInstallWrites;
    }

    void faults()
    {
        QFETCH(gncsim::Transport, transport);
        QFETCH(Fault, fault);
        Bench b(config(transport, PROTOCOL_FCS_FW));
        QVERIFY(b.start());
        ZUFcsProtocolBase& p = b.client.protocol();
        // Starts with no fault set. A branch changes just the fields it needs, and passing a
        // default gncsim::Faults later switches the refusals off again.
        gncsim::Faults f;
        uchar len = 0;
        const auto version = [&] { return b.client.send(p.getFcsVersion(len), len); };
        // Counts records, not packages, because one package can carry several. oks runs parallel
        // to packages by index, and a package marked false there is skipped, so damaged replies do
        // not count.
        const auto countReplies = [&](int id) {
            int n = 0;
            for (int i = 0; i < b.client.packages.size(); ++i)
                if (b.client.oks.at(i)) n += commandIds(b.client.packages.at(i)).count(id);
            return n;
        };

        switch (fault) {
        case DropEveryNth: {
            // Nine requests with every third reply dropped: 9 / 3 = 3 replies are lost and 9 - 3 =
            // 6 arrive.
            f.dropEveryNth = 3;
            b.sim.setFaults(f);
            for (int i = 0; i < 9; ++i)
                QVERIFY(version());
            // The simulator counts a request even when it drops the reply. Waiting for all nine
            // here shows that the three gaps are lost replies and not lost requests.
            KV_TRY_COMPARE(b.sim.counters().requests[0xE2], quint64(9));
            // The replies arrive when they arrive: waited for, not timed.
            KV_TRY_COMPARE(countReplies(0xE2), 6);
            QCOMPARE(b.sim.counters().repliesDropped, quint64(3));
            break;
        }
        case DropById:
            f.dropReplyIds = { 0xE3 };
            b.sim.setFaults(f);
            QVERIFY(b.client.send(p.getFcsCompileTime(len), len));
            // sync() makes a version round trip of its own. Once its 0xE2 reply is in, a reply to
            // the earlier 0xE3 request would have come too, so the list checked next proves
            // absence without a timed wait.
            QVERIFY(b.client.sync());
            QCOMPARE(b.client.pendingCommandIds(), QList<int> { 0xE2 });
            QCOMPARE(b.sim.counters().requests[0xE3], quint64(1));
            break;
        case RefuseUpload: {
            f.refuseUploadIds = { 48 }; // FWAttCtrlPara
            b.sim.setFaults(f);
            const std::string key = std::string(zucat::kKeyPrefix) + "FWAttCtrlPara";
            const QByteArray before = b.sim.block(key);
            // This 48 is a byte count that happens to equal the structure id. It is the size the
            // block accepts when no fault is set, so the refusal below comes from the fault and
            // not from a wrong length.
            const QByteArray fresh(48, '\x11');
            len = 0;
            QVERIFY(b.client.send(p.uploadCtrlPara(48, PROTOCOL_FCS_FW,
                                      reinterpret_cast<const uchar*>(fresh.constData()), uchar(fresh.size()), len),
                len));
            const QByteArray ack = b.client.waitReply(0xFA);
            uint id = 0;
            PROTOCOL_TYPE type = PROTOCOL_NONE;
            uchar result = 0;
            // The return value 1 says the acknowledgement was decoded; whether the upload was
            // taken is in result, where 0 means stored and anything else refused.
            QCOMPARE(p.respondUploadCtrlPara(id, type, reinterpret_cast<const uchar*>(ack.constData()), &result), 1);
            QCOMPARE(int(id), 48);
            QVERIFY(result != 0);
            QCOMPARE(b.sim.block(key), before);
            QCOMPARE(b.sim.counters().uploadsRefused, quint64(1));
            break;
        }
        case CountedFaults: {
            // The first download reply of 48 is not sent, the first upload of 48 is refused;
            // then 48 is served again. Other structures are not touched.
            f.dropDownloadReplies = { { 48, 1 } };
            // Each pair is a structure id and the number of times the fault strikes. With { 48, 1
            // } the first matching request uses it up and the next one is served normally.
            f.refuseNextUploads = { { 48, 1 } };
            b.sim.setFaults(f);
            // The first 48 loses its reply, the second 48 and the 39 are answered: 3 - 1 = 2
            // replies of 0xFC.
            for (int id : { 48, 48, 39 }) {
                len = 0;
                QVERIFY(b.client.send(p.downloadCtrlPara(uint(id), PROTOCOL_FCS_FW, len), len));
            }
            KV_TRY_COMPARE(countReplies(0xFC), 2);
            QCOMPARE(b.sim.counters().repliesDropped, quint64(1));
            const QByteArray fresh(48, '\x22');
            QList<uchar> results;
            // Waiting for the acknowledgement in each round ties results[0] to the first upload,
            // which is refused, and results[1] to the second, which is stored.
            for (int i = 0; i < 2; ++i) {
                len = 0;
                QVERIFY(b.client.send(p.uploadCtrlPara(48, PROTOCOL_FCS_FW,
                                          reinterpret_cast<const uchar*>(fresh.constData()), uchar(fresh.size()), len),
                    len));
                const QByteArray ack = b.client.waitReply(0xFA);
                uint id = 0;
                PROTOCOL_TYPE type = PROTOCOL_NONE;
                uchar result = 0;
                QCOMPARE(
                    p.respondUploadCtrlPara(id, type, reinterpret_cast<const uchar*>(ack.constData()), &result), 1);
                results << result;
            }
            QVERIFY(results[0] != 0);
            QCOMPARE(int(results[1]), 0);
            QCOMPARE(b.sim.block(std::string(zucat::kKeyPrefix) + "FWAttCtrlPara"), fresh);
            break;
        }
        case LoseAndHoldUploads: {
            // The first upload of 48 is lost; the second is stored and its acknowledgement held
            // back with the reply after it. Sent, they come in the order they were held; then 48
            // is served again.
            f.dropNextUploads = { { 48, 1 } };
            f.holdNextUploadAcks = { { 48, 1 } };
            b.sim.setFaults(f);
            const std::string key = std::string(zucat::kKeyPrefix) + "FWAttCtrlPara";
            const QByteArray before = b.sim.block(key);
            const QByteArray fresh(48, '\x33');
            // Sends without waiting for an acknowledgement, because the first upload gets none and
            // the second one's is held back.
            const auto upload = [&] {
                len = 0;
                return b.client.send(p.uploadCtrlPara(48, PROTOCOL_FCS_FW,
                                         reinterpret_cast<const uchar*>(fresh.constData()), uchar(fresh.size()), len),
                    len);
            };
            QVERIFY(upload());
            // The counter shows that the upload has reached the simulator and was thrown away.
            // Comparing the block earlier could pass just because nothing had arrived yet.
            KV_TRY_COMPARE(b.sim.counters().uploadsDropped, quint64(1));
            QCOMPARE(b.sim.block(key), before);
            QVERIFY(upload());
            len = 0;
            QVERIFY(b.client.send(p.downloadCtrlPara(39, PROTOCOL_FCS_FW, len), len));
            // The download of 39 has no fault of its own, but its reply queues behind the held
            // acknowledgement, which makes two. Holding delays the answer alone: the block already
            // has the new bytes.
            KV_TRY_COMPARE(b.sim.heldReplyCount(), 2);
            QCOMPARE(b.sim.block(key), fresh);
            QCOMPARE(countReplies(0xFA) + countReplies(0xFC), 0);
            b.sim.sendHeldReplies();
            KV_TRY_COMPARE(countReplies(0xFC), 1);
            // Collects the two ids in order of arrival and passes over other records. The 0xFC
            // reply was held last, so waiting for it above is enough when the order is kept.
            QList<int> order;
            for (int i = 0; i < b.client.packages.size(); ++i)
                if (b.client.oks.at(i))
                    for (int id : commandIds(b.client.packages.at(i)))
                        if (id == 0xFA || id == 0xFC) order << id;
            QCOMPARE(order, (QList<int> { 0xFA, 0xFC }));
            QCOMPARE(b.sim.heldReplyCount(), 0);
            // Both counted faults are used up by now, so this third upload is acknowledged
            // directly and the number of 0xFA replies goes from 1 to 2.
            QVERIFY(upload());
            KV_TRY_COMPARE(countReplies(0xFA), 2);
            QCOMPARE(b.sim.counters().uploadsDropped, quint64(1));
            break;
        }
        case Corrupt:
            f.corruptEveryNth = 2;
            b.sim.setFaults(f);
            for (int i = 0; i < 6; ++i)
                QVERIFY(version());
            // The client keeps packages that fail its check as well, with false at the same index
            // in oks. So all 6 show up here, and 6 / 2 = 3 of them are bad.
            KV_TRY_COMPARE(b.client.packages.size(), 6);
            QCOMPARE(b.client.oks.count(false), 3);
            QCOMPARE(b.sim.counters().packagesCorrupted, quint64(3));
            break;
        case Delay: {
            f.replyDelayMs = 150;
            b.sim.setFaults(f);
            QElapsedTimer timer;
            timer.start();
            QVERIFY(version());
            QVERIFY(!b.client.waitReply(0xE2).isEmpty());
            // The bound lies 10 ms under the 150 ms delay to allow for timer granularity. There is
            // no upper bound, since a busy machine may answer later.
            QVERIFY(timer.elapsed() >= 140);
            break;
        }
        case Silence:
            b.sim.fallSilent(300);
            QVERIFY(version());
            QVERIFY(b.client.waitReply(0xE2, 200).isEmpty());
            // 200 ms were spent waiting above, so this makes at least 350 ms and the 300 ms of
            // silence are over before sync() asks again. A shorter wait could let the sync request
            // be ignored too.
            QTest::qWait(150);
            QVERIFY(b.client.sync());
            QCOMPARE(b.sim.counters().ignoredWhileSilent, quint64(1));
            break;
        case CloseLink: {
            // The spy has to be connected before the link is closed, or it could miss the signal.
            // It also keeps the signal's argument, which for a pseudo-terminal is the new path.
            QSignalSpy reopened(&b.sim, &gncsim::Simulator::linkReopened);
            b.sim.closeLinkFor(200);
            QVERIFY(!b.sim.isOpen());
            QVERIFY(version());
            // The 100 ms wait ends inside the 200 ms for which the link is closed, so silence is
            // expected throughout.
            QVERIFY(b.client.waitReply(0xE2, 100).isEmpty());
            KV_TRY_COMPARE(reopened.count(), 1);
            QVERIFY(b.sim.isOpen());
            if (transport == gncsim::Transport::Pty) {
                // A pseudo-terminal comes back under a new path: the program opens that one.
                QCOMPARE(reopened.first().first().toString(), b.sim.serialPath());
                b.client.link().close();
                // The cast is valid in this branch alone, where the client's link is a serial one.
                // The new path is set while the link is closed, and start() then opens it.
                QVERIFY(static_cast<ZUSerialCtrl&>(b.client.link()).getDevice());
                b.client.link().setName(b.sim.serialPath());
                QVERIFY(b.client.link().start());
            }
            QVERIFY(b.client.sync());
            break;
        }
        case RefuseLinkSettings: {
            // Period and multi-plane writes get a non-zero result and change nothing.
            f.refuseLinkSettings = true;
            b.sim.setFaults(f);
            const int period = b.sim.telemetryPeriodMs();
            QVERIFY(b.client.send(p.setTelPeriod(100, len), len));
            uchar result = 0;
            QCOMPARE(
                p.respondSetTelPeriod(reinterpret_cast<const uchar*>(b.client.waitReply(0xDA).constData()), &result),
                0);
            QVERIFY(result != 0);
            QCOMPARE(b.sim.telemetryPeriodMs(), period);
            QVERIFY(b.client.send(p.setMulitPlaneFcsId(1, len), len));
            // Reset to 0 before each decode. As a refusal is non-zero, a value left over from the
            // previous reply would otherwise satisfy the next check.
            result = 0;
            QCOMPARE(p.respondSetMulitPlaneFcsId(
                         reinterpret_cast<const uchar*>(b.client.waitReply(0xE4).constData()), &result),
                0);
            QVERIFY(result != 0);
            QCOMPARE(int(b.sim.multiPlaneId()), 0);
            // With the faults cleared the same write of 1 goes through, which shows that the
            // switch caused the refusal and not the value.
            b.sim.setFaults(gncsim::Faults());
            QVERIFY(b.client.send(p.setMulitPlaneFcsId(1, len), len));
            QVERIFY(!b.client.waitReply(0xE4).isEmpty());
            QCOMPARE(int(b.sim.multiPlaneId()), 1);
            break;
        }
        case RefuseInstallWrites: {
            // Every installation write gets a non-zero result; the reads give the old values.
            f.refuseInstallWrites = true;
            b.sim.setFaults(f);
            const auto reply = [&](int id) { return b.client.waitReply(id); };
            // The pointer refers into the array passed in. In bytes(reply(0xF0)) that array is a
            // temporary which lives until the end of the full expression, so the pointer may be
            // used within the call but must not be kept.
            const auto bytes = [](const QByteArray& r) { return reinterpret_cast<const uchar*>(r.constData()); };
            // Four settings are read before the writes and again after them, and the whole replies
            // are compared. The GPSRedMgr and MagType writes are judged by their result alone.
            QVERIFY(b.client.send(p.downloadInstAttAngle(0, len), len));
            const QByteArray angleBefore = reply(0xF1);
            QVERIFY(b.client.send(p.downloadInstGPSAerialPOS(0x81, len), len));
            const QByteArray antennaBefore = reply(0xF3);
            QVERIFY(b.client.send(p.downloadMagDec(0, len), len));
            const QByteArray decBefore = reply(0xC7);
            QVERIFY(b.client.send(p.getRouteMergeParam(len), len));
            const QByteArray mergeBefore = reply(0xA5);

            tFCInstallAttAngle angle { 1.f, 2.f, 3.f };
            // Here len goes in as the payload size, so it is set anew before each of these
            // uploads; the builder calls in between leave other lengths in it.
            len = sizeof angle;
            QVERIFY(b.client.send(p.uploadInstAttAngle(reinterpret_cast<uchar*>(&angle), len), len));
            uchar result = 0;
            QCOMPARE(p.respondUploadInstAttAngle(bytes(reply(0xF0)), &result), 0);
            QVERIFY(result != 0);
            tFCInstallGPSAerialPosEx antenna {};
            antenna.antenna = 1;
            antenna.xForward = 500;
            len = sizeof antenna;
            QVERIFY(b.client.send(p.uploadInstGPSAerialPOS(reinterpret_cast<uchar*>(&antenna), len), len));
            tFCInstallGPSAerialPosAck ack {};
            QCOMPARE(p.respondUploadInstGPSAerailPOS(bytes(reply(0xF2)), &ack), 0);
            QCOMPARE(int(ack.antenna), 1);
            QVERIFY(ack.result != 0);
            tFCGPSRedType red { 1 };
            len = sizeof red;
            QVERIFY(b.client.send(p.uploadGPSRedMgr(&red, len), len));
            result = 0;
            QCOMPARE(p.respondUploadGPSRedMgr(bytes(reply(0xD4)), &result), 0);
            QVERIFY(result != 0);
            tFCMagDec dec { -3 };
            len = sizeof dec;
            QVERIFY(b.client.send(p.uploadMagDec(reinterpret_cast<uchar*>(&dec), len), len));
            result = 0;
            QCOMPARE(p.respondUploadMagDec(bytes(reply(0xC6)), &result), 0);
            QVERIFY(result != 0);
            tFCMagType type { 0 };
            len = sizeof type;
            QVERIFY(b.client.send(p.uploadMagType(&type, len), len));
            result = 0;
            QCOMPARE(p.respondUploadMagType(bytes(reply(0xC8)), &result), 0);
            QVERIFY(result != 0);
            QVERIFY(b.client.send(p.setRouteMergeParam(5, len), len));
            // This decoder has no result parameter: the refusal comes back as a positive return
            // value.
            QVERIFY(p.respondSetRouteMergeParam(bytes(reply(0xA6))) > 0);

            QVERIFY(b.client.send(p.downloadInstAttAngle(0, len), len));
            QCOMPARE(reply(0xF1), angleBefore);
            QVERIFY(b.client.send(p.downloadInstGPSAerialPOS(0x81, len), len));
            QCOMPARE(reply(0xF3), antennaBefore);
            QVERIFY(b.client.send(p.downloadMagDec(0, len), len));
            QCOMPARE(reply(0xC7), decBefore);
            QVERIFY(b.client.send(p.getRouteMergeParam(len), len));
            QCOMPARE(reply(0xA5), mergeBefore);

            b.sim.setFaults(gncsim::Faults());
            len = sizeof angle;
            QVERIFY(b.client.send(p.uploadInstAttAngle(reinterpret_cast<uchar*>(&angle), len), len));
            // Starts at 1 because success is 0 this time; a decoder that left it untouched would
            // fail the check.
            result = 1;
            QCOMPARE(p.respondUploadInstAttAngle(bytes(reply(0xF0)), &result), 0);
            QCOMPARE(int(result), 0);
            break;
        }
        }
    }

    // The program's serial link closes and opens the pseudo-terminal again: the simulator
    // serves the new session and did not spin meanwhile.
    void ptyReopen()
    {
        Bench b(config(gncsim::Transport::Pty, PROTOCOL_FCS_QP));
        QVERIFY(b.start());
        QVERIFY(b.client.sync());
        b.client.link().close();
        QTest::qWait(100);
        QVERIFY(b.client.link().start());
        // Discards what the client still holds from before, so that the sync below depends on the
        // new session.
        b.client.skipAll();
        QVERIFY(b.client.sync());
    }

    // Requests in flight with a window of 32, the simulator in a thread of its own.
    void throughput()
    {
        gncsim::Config c = config(gncsim::Transport::Udp, PROTOCOL_FCS_QP);
        gncsim::Simulator sim(c);
        QThread thread;
        sim.moveToThread(&thread);
        thread.start();
        bool started = false;
        // start() has to run in the simulator's thread, so that the Qt objects it creates belong
        // there and get their events. The blocking call also makes it correct to read started on
        // the next line.
        QMetaObject::invokeMethod(
            &sim, [&] { started = sim.start(); }, Qt::BlockingQueuedConnection);
        QVERIFY(started);
        Client client(sim, c.vehicleType);
        QVERIFY(client.open());

        const int total = 3000;
        const int window = 32;
        int sent = 0;
        uchar len = 0;
        QElapsedTimer timer;
        timer.start();
        while (client.packages.size() < total && timer.elapsed() < 30000) {
            // Tops the window up to 32 unanswered requests: with 100 packages received, sending
            // goes on until sent is 132. The 30 s limit in the outer loop turns lost replies into
            // a failed comparison instead of a hang.
            while (sent < total && sent - client.packages.size() < window) {
                QVERIFY(client.send(client.protocol().downloadCtrlPara(130, PROTOCOL_FCS_QP, len), len));
                ++sent;
            }
            // Incoming packages are read from the event loop; without this call packages would not
            // grow and the window would stay full.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        const double seconds = double(timer.elapsed()) / 1000.0;
        QThread* here = QThread::currentThread();
        // An object can be moved only from the thread it belongs to, so the simulator stops and
        // hands itself back from there. After that the thread can end and sim can be destroyed
        // here.
        QMetaObject::invokeMethod(
            &sim,
            [&] {
                sim.stop();
                sim.moveToThread(here);
            },
            Qt::BlockingQueuedConnection);
        thread.quit();
        thread.wait();
        const double rate = client.packages.size() / seconds;
        qInfo("gncsim answered %d of %d requests in %.3f s: %.0f requests/s", int(client.packages.size()), total,
            seconds, rate);
        // A failing check returns from the function at once, so these come after the thread has
        // finished. The rate limit means that 3000 answers may take 3 s at most.
        QCOMPARE(int(client.packages.size()), total);
        QCOMPARE(client.oks.count(false), 0);
        QVERIFY(rate >= 1000.0);
    }
};

KV_TEST(TestSimFaults)
#include "tst_simfaults.moc"
