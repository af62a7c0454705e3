#pragma once
// Runs every batch step of a container or of a page in one direction, one after the other, as
// the batch owner does: each report starts the next step (queued, or with atOnce inside the
// report, as the window's task does).
#include "downuptask.h"
#include "kvwait.h"
#include "zucontainerkit.h"

#include <QObject>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace paratest {

struct BatchDriver : IDownUpTaskHandler {
    // A container: its children report to the driver.
    explicit BatchDriver(ZuContainerPage* c)
        : BatchDriver(c, [c](IDownUpTaskHandler* h) { c->setChildTaskHandler(h); })
    {
    }
    // A page that runs its own steps.
    explicit BatchDriver(DownUpTaskItem* page)
        : BatchDriver(page, [page](IDownUpTaskHandler* h) { page->setTaskHandler(h); })
    {
    }
    ~BatchDriver() { attach(nullptr); }
    // True when every step reported success; fails when no step has reported for the stall time.
    bool run(bool isDownload)
    {
        down = isDownload;
        ok = failed = next = 0;
        c->setTaskMode(isDownload ? DOWNUP_TASK_DOWNLOAD_ALL : DOWNUP_TASK_UPLOAD_ALL);
        total = c->taskStepCount(isDownload);
        step();
        const bool done = kvtest::waitProgress(
            [this] { return ok + failed == total; }, [this] { return ok + failed; }, kvtest::kStallMs, "batch steps");
        c->setTaskMode(DOWNUP_TASK_MANUAL);
        return done && failed == 0;
    }
    void step()
    {
        if (next < total) c->startTaskStep(down, next++);
    }
    void onTaskStepSucceeded(bool) override
    {
        ++ok;
        next_();
    }
    void onTaskStepFailed(bool) override
    {
        ++failed;
        if (atFailure) atFailure();
        next_();
    }
    void next_()
    {
        if (atOnce)
            step();
        else
            QTimer::singleShot(0, &context, [this] { step(); });
    }
    bool startDownloadAll() override { return true; }
    bool startUploadAll() override { return true; }

    DownUpTaskItem* c;
    std::function<void(IDownUpTaskHandler*)> attach;
    QObject context; // the queued next steps end with the driver
    bool down = true;
    bool atOnce = false;
    // Runs at each failed report, before the next step (where the window's batch would stop
    // and show its box).
    std::function<void()> atFailure;
    int total = 0, next = 0, ok = 0, failed = 0;

private:
    BatchDriver(DownUpTaskItem* item, std::function<void(IDownUpTaskHandler*)> attachTo)
        : c(item)
        , attach(std::move(attachTo))
    {
        attach(this);
    }
};

} // namespace paratest
