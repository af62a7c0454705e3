// Ending the loop thread over and over, at each point of its life: before its event loop runs,
// right after the link opened, and while packages keep it busy. Run under the sanitizers, a stop
// that posts to a thread which is ending shows as a crash; with slow wakeups (a wakeup that
// reaches the thread only after the thread had time to end) such a stop shows every time.
#include "coretestsupport.h"

#include "ZUKVProtocol/zuprotocolpluginfactory.h"
#include "ZUKVSettings/zuctrlcfg.h"

#include <dlfcn.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

using coretest::FakeLinks;
using coretest::RecordingHandler;
using coretest::waitFor;

namespace {

// While set, a wakeup sent from the stopping thread waits for the loop thread to end first, as
// a stopping thread that lost the processor between queueing and waking would.
std::atomic<MsgLooper*> g_slowFor { nullptr };
std::atomic<Qt::HANDLE> g_stopper { nullptr };
std::atomic<int> g_lateWakeups { 0 };
std::atomic<int> g_slowedWakeups { 0 };

} // namespace

// Every wakeup of a Qt event loop in this process passes here (Qt's glib dispatcher calls it).
extern "C" __attribute__((visibility("default"))) void g_main_context_wakeup(void* context)
{
    using Wakeup = void (*)(void*);
    static const auto real = reinterpret_cast<Wakeup>(dlsym(RTLD_NEXT, "g_main_context_wakeup"));
    MsgLooper* looper = g_slowFor.load();
    if (looper && QThread::currentThreadId() == g_stopper.load()) {
        ++g_slowedWakeups;
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(20);
        while (looper->eventDispatcher() && std::chrono::steady_clock::now() < until)
            std::this_thread::yield();
        if (!looper->eventDispatcher()) {
            // The thread's dispatcher, whose context this is, is gone: the wakeup would touch
            // freed memory.
            ++g_lateWakeups;
            return;
        }
    }
    real(context);
}

class TestLooperStop : public QObject {
    Q_OBJECT
private slots:
    void startStopCycles_data();
    void startStopCycles();
};

void TestLooperStop::startStopCycles_data()
{
    QTest::addColumn<QString>("when"); // "start", "open" or "busy"
    QTest::addColumn<int>("cycles");
    QTest::addColumn<bool>("slowWakeups");
    QTest::newRow("at once after the start") << "start" << 400 << false;
    QTest::newRow("after the open") << "open" << 400 << false;
    QTest::newRow("while packages arrive") << "busy" << 400 << false;
    QTest::newRow("after the open, slow wakeups") << "open" << 20 << true;
    QTest::newRow("while packages arrive, slow wakeups") << "busy" << 20 << true;
}

void TestLooperStop::startStopCycles()
{
    QFETCH(QString, when);
    QFETCH(int, cycles);
    QFETCH(bool, slowWakeups);
    g_lateWakeups = 0;
    g_slowedWakeups = 0;
    std::unique_ptr<ZUProtocolBase> builder(ZUProtocolPluginFactory::instance()->createInstance(PROTOCOL_FCS_MR));
    const QByteArray package = coretest::makePackage(*builder, 0x10, QByteArray::fromHex("0102030405"));
    for (int i = 0; i < cycles; ++i) {
        ZUUdpCtrlCfg cfg;
        FakeLinks links;
        RecordingHandler handler;
        auto looper = std::make_unique<MsgLooper>();
        looper->setLinkCreator(links.creator());
        looper->initLooper(nullptr, PROTOCOL_FCS_MR, COMM_DEVICE_UDP, &cfg, 0, nullptr, 1000);
        looper->addMsgHandler(&handler);
        if (when == QLatin1String("start")) {
            looper->startLooper(true);
        } else {
            QCOMPARE(coretest::startLooper(*looper), 1);
            if (when == QLatin1String("busy")) {
                for (int k = 0; k < 20; ++k)
                    links.last()->inject(package);
                QVERIFY(waitFor([&] { return handler.count() > 0; }));
            }
        }
        if (slowWakeups) {
            if (!looper->eventDispatcher()->inherits("QEventDispatcherGlib")) {
                coretest::stopLooper(*looper);
                QSKIP("a wakeup passes through GLib only with Qt's GLib event dispatcher (not with QT_NO_GLIB)");
            }
            g_stopper = QThread::currentThreadId();
            g_slowFor = looper.get();
        }
        const bool ended = coretest::stopLooper(*looper);
        g_slowFor = nullptr;
        QVERIFY2(ended, qPrintable(QStringLiteral("cycle %1: the loop thread did not end").arg(i)));
        QVERIFY2(g_lateWakeups.load() == 0,
            qPrintable(QStringLiteral("cycle %1: the stop woke the loop thread after it had ended").arg(i)));
        // The stop's wakeup went through the slow path: the row saw what it exists to see.
        if (slowWakeups) QVERIFY(g_slowedWakeups.load() > 0);
    }
}

KV_TEST(TestLooperStop)
#include "tst_looperstop.moc"
