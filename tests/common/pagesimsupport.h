#pragma once
// What the simulator tests of the pages share: kvconfig.xml assembled from the sections of
// resources/config/kvconfig/ as scripts/run does it, a button clicked until its group's
// transfer ends, an offscreen screenshot saved and checked not to be blank, and a simulated
// controller of a vehicle type with the program's loop talking to it over UDP loopback (with a
// kit page on it). KV_KVCONFIG_DIR names the sections' folder, KV_SCREENSHOT_DIR the pictures'.
#include "../core/coretestsupport.h"
#include "looprig.h"
#include "paraconformance.h"

#include "gncsimulator.h"
#include "kvwait.h"
#include "msglooper.h"
#include "zuctrlcfg.h"
#include "zukeldroinstance.h"
#include "zuparapagekit.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace paratest {

#ifdef KV_KVCONFIG_DIR
// The assembled kvconfig.xml in dir for the life of the object (path empty when it failed).
struct ScopedKvConfig {
    explicit ScopedKvConfig(const QString& dir)
        : path(assembledKvConfig(dir))
    {
    }
    ~ScopedKvConfig()
    {
        if (!path.isEmpty()) QFile::remove(path);
    }
    ScopedKvConfig(const ScopedKvConfig&) = delete;
    ScopedKvConfig& operator=(const ScopedKvConfig&) = delete;
    const QString path;
};
#endif

// The kit's transfer timer against a simulated controller: its time-out comes as soon as the
// simulator dropped a reply or ignored a request (silent) after the timer started, at the latest
// after the kit's own time-out. A test of lost replies runs without waiting the time-outs out.
class SimLossTimer : public ZuTransferTimer {
public:
    // fire: the kit's time-out slot of the timer's group (or its shared one).
    SimLossTimer(const gncsim::Simulator* sim, std::function<void()> fire)
        : m_sim(sim)
        , m_fire(std::move(fire))
    {
        m_deadline.setSingleShot(true);
        QObject::connect(&m_deadline, &QTimer::timeout, [this] { expire(); });
        m_poll.setInterval(2);
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            if (losses() != m_lossesAtStart) expire();
        });
    }
    void start(int ms) override
    {
        lastMs = ms;
        ++starts;
        m_lossesAtStart = losses();
        m_deadline.start(ms);
        m_poll.start();
    }
    void stop() override
    {
        m_deadline.stop();
        m_poll.stop();
    }
    bool isActive() const override { return m_deadline.isActive(); }

    int lastMs = 0;
    int starts = 0;
    int timeouts = 0;

private:
    quint64 losses() const
    {
        const gncsim::Counters c = m_sim->counters();
        return c.repliesDropped + c.ignoredWhileSilent;
    }
    void expire()
    {
        stop();
        ++timeouts;
        m_fire();
    }

    const gncsim::Simulator* m_sim;
    std::function<void()> m_fire;
    QTimer m_deadline;
    QTimer m_poll;
    quint64 m_lossesAtStart = 0;
};

// Puts a SimLossTimer in for every group of the kit; the timer, owned by the kit.
inline SimLossTimer* lossTimer(ZuParaPageKit* kit, const gncsim::Simulator* sim)
{
    auto timer = std::make_unique<SimLossTimer>(sim, [kit] { kit->onTimeout(); });
    SimLossTimer* raw = timer.get();
    kit->setTimer(std::move(timer));
    return raw;
}

// Waits for the end of a transfer of the kit's group that was just asked for (ended: its
// transferEnded spy, made before; an end inside the start counts). While the group has a
// transfer under way the wait fails only when it has not moved (state, structure, repeats) for
// the stall time; a group with none (the start was refused) has idleMs for an end to come.
inline bool waitTransferEnd(QSignalSpy& ended, ZuParaPageKit* kit, int group, int idleMs)
{
    QElapsedTimer idle;
    idle.start();
    auto idleSpent = [&] {
        if (kit->state(group) != PARA_TRANS_IDLE) idle.restart();
        return idle.elapsed() >= idleMs;
    };
    auto progress = [kit, group] {
        return std::make_tuple(
            int(kit->state(group)), kit->chainPosition(group), kit->retries(group), kit->currentId(group));
    };
    kvtest::waitProgress([&] { return !ended.isEmpty() || idleSpent(); }, progress, kvtest::kStallMs, "transferEnded");
    return !ended.isEmpty();
}

// Clicks the page's button and waits for a transfer to end: true when it was the group's and
// it ended well.
inline bool clickAndWait(QWidget* page, ZuParaPageKit* kit, const char* button, int group, int waitMs = 3000)
{
    QSignalSpy ended(kit, &ZuParaPageKit::transferEnded);
    page->findChild<QPushButton*>(QLatin1String(button))->click();
    if (!waitTransferEnd(ended, kit, group, waitMs)) return false;
    const QList<QVariant> args = ended.takeFirst();
    return args.at(0).toInt() == group && args.at(2).toBool();
}

// Grabs the shown widget into path; true when it was saved and holds more than a few colours.
inline bool savedNonBlank(QWidget* widget, const QString& path)
{
    const QImage shot = widget->grab().toImage();
    QDir().mkpath(QFileInfo(path).path());
    if (!shot.save(path)) return false;
    QSet<QRgb> colours;
    for (int y = 0; y < shot.height(); y += 4)
        for (int x = 0; x < shot.width(); x += 4)
            colours.insert(shot.pixel(x, y));
    return colours.size() > 4;
}

// A simulated controller of the vehicle type (firmware code, version) and a started loop.
// Pages are made by the test and registered with add(); they leave the loop before it stops.
struct Bench : looprig::SimLink {
    // telemetryPeriodMs: the simulator's telemetry stream (0: none).
    Bench(PROTOCOL_TYPE type, quint8 code, quint8 major, quint8 minor, quint8 patch, int telemetryPeriodMs = 0,
        int sendIntervalMs = 100)
        : Bench(versioned(type, code, major, minor, patch, telemetryPeriodMs), tVer { code, major, minor, patch },
            sendIntervalMs)
    {
    }
    // A simulator of this configuration, over UDP loopback whatever its transport says. The
    // registry takes the version when one is given before the loop starts; else it is left.
    // sendIntervalMs: the loop's send tick (the program's 100 ms by default).
    explicit Bench(gncsim::Config c, std::optional<tVer> version = std::nullopt, int sendIntervalMs = 100)
    {
        prepareRegistry(c.vehicleType);
        if (!open(c, 10)) return;
        looper.setSendInterval(sendIntervalMs);
        if (version) ZuKeldroInstance::instance()->setGNCVer(&*version);
        started = coretest::startLooper(looper) == 1;
    }
    ~Bench()
    {
        for (IMsgHandler* h : handlers)
            looper.removeMsgHandler(h);
        coretest::stopLooper(looper);
        if (sim) sim->stop();
        const tVer none { 0, 0, 0, 0 };
        ZuKeldroInstance::instance()->setGNCVer(&none);
    }
    void add(IMsgHandler* handler)
    {
        handlers.push_back(handler);
        looper.addMsgHandler(handler);
    }
    void remove(IMsgHandler* handler)
    {
        looper.removeMsgHandler(handler);
        handlers.erase(std::remove(handlers.begin(), handlers.end(), handler), handlers.end());
    }

    std::vector<IMsgHandler*> handlers;
    bool started = false;

private:
    static gncsim::Config versioned(
        PROTOCOL_TYPE type, quint8 code, quint8 major, quint8 minor, quint8 patch, int telemetryPeriodMs)
    {
        gncsim::Config c = gncsim::defaultConfig(type);
        c.telemetryPeriodMs = telemetryPeriodMs;
        c.firmwareCode = code;
        c.major = major;
        c.minor = minor;
        c.patch = patch;
        return c;
    }
};

// One kit page on a model-5 controller with firmware 2.19.0.
template <class Page> struct SimRig : Bench {
    SimRig(PROTOCOL_TYPE type, const QString& kvconfig)
        : SimRig(type, kvconfig, quint8(40 + protocolTypeCode(type)), 2, 19, 0)
    {
    }
    // The same on a controller of the firmware code and version given.
    SimRig(PROTOCOL_TYPE type, const QString& kvconfig, quint8 code, quint8 major, quint8 minor, quint8 patch)
        : Bench(type, code, major, minor, patch)
    {
        if (!started) return;
        page = std::make_unique<Page>(nullptr, &looper, kvconfig);
        page->setProtocol(looper.fcsProtocol());
        page->updateGNCVerType();
        add(page.get());
    }
    ~SimRig()
    {
        if (page) remove(page.get());
    }
    // Clicks a button and waits for the group's transfer to end; its outcome.
    bool run(const char* button, int group, int waitMs = 3000)
    {
        return clickAndWait(page.get(), page->kit(), button, group, waitMs);
    }

    std::unique_ptr<Page> page;
};

// Shows a page at a working size for its screenshot.
inline QWidget* shown(QWidget* page)
{
    page->resize(page->minimumSize().expandedTo(QSize(804, 562)));
    page->show();
    QTest::qWait(50);
    return page;
}

#ifdef KV_SCREENSHOT_DIR
// Saves a grab of the widget under the test build's screenshot directory; true when it is
// written and shows more than a few colours.
inline bool saveScreenshot(QWidget* w, const QString& name)
{
    return savedNonBlank(w, QStringLiteral(KV_SCREENSHOT_DIR "/") + name);
}
#endif

} // namespace paratest
