#pragma once
// Download-all / upload-all: the items (pages and containers) that run steps, the owner that
// they report to, and the per-page proxy through which the owner tells the runs of a step apart.
#include "zutext.h"

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <vector>

enum DownUpTaskMode {
    DOWNUP_TASK_MANUAL = 0,
    DOWNUP_TASK_DOWNLOAD_ALL = 1,
    DOWNUP_TASK_UPLOAD_ALL = 2,
};

// What a batch learns from its items before it sends anything: the first step that would be
// refused (where: its title; why), and the questions its steps would ask, one per text, with
// what each is about. Filled by DownUpTaskItem::checkTask, answered by the batch owner.
struct DownUpTaskCheck {
    struct Question {
        QString text; // translated; "%1" takes the subjects
        QStringList subjects;
        ZuText where; // title of the first step that asks it
        int answer = 0; // 0 not asked, 1 yes, 2 no
        // The text with its subjects (appended when it has no "%1").
        QString shown() const;
    };
    ZuText refusedAt;
    ZuText refusal;
    std::vector<Question> questions;

    bool refused() const { return !refusedAt.isEmpty() || !refusal.isEmpty(); }
    // Only the first refusal is kept.
    void refuse(const ZuText& where, const ZuText& why);
    // The question text, with subject added (once) to its subjects; where: the asking step's
    // title (the first one is kept).
    void ask(const QString& text, const QString& subject, const ZuText& where = ZuText());
    // The answer given to text: 0 none, 1 yes, 2 no.
    int answerTo(const QString& text) const;
};

// "caption ▸ title" (either alone when the other is empty): where a step sits among the pages.
ZuText joinedTaskTitle(const ZuText& caption, const ZuText& title);
QString joinedTaskTitle(const QString& caption, const QString& title);

class IDownUpTaskHandler {
public:
    virtual void onTaskStepSucceeded(bool isDownload) = 0;
    virtual void onTaskStepFailed(bool isDownload) = 0;
    // The step sent nothing: the page refused it (reason says why, empty when it gives none),
    // so running it again changes nothing. Counted as a failure unless the handler knows more.
    virtual void onTaskStepRefused(bool isDownload, const ZuText& reason)
    {
        Q_UNUSED(reason);
        onTaskStepFailed(isDownload);
    }
    // The controller accepted (or refused) one write of a structure by the running batch (any of
    // its steps); structure names the record ("registry key#id").
    virtual void onTaskStructureWritten(const QString& structure) { Q_UNUSED(structure); }
    virtual void onTaskStructureRefused(const QString& structure) { Q_UNUSED(structure); }
    virtual bool startDownloadAll() = 0;
    virtual bool startUploadAll() = 0;

protected:
    ~IDownUpTaskHandler() = default;
};

// Handler with the default bodies: reports are ignored, both starts accepted.
class DownUpTask : public IDownUpTaskHandler {
public:
    DownUpTask() = default;
    virtual ~DownUpTask() = default;

    void onTaskStepSucceeded(bool isDownload) override;
    void onTaskStepFailed(bool isDownload) override;
    bool startDownloadAll() override;
    bool startUploadAll() override;
};

class DownUpTaskItem {
public:
    DownUpTaskItem() = default;
    virtual ~DownUpTaskItem() = default;

    virtual void setTaskHandler(IDownUpTaskHandler* handler);
    // Step 0, then the mode (also when the mode does not change).
    virtual void setTaskMode(DownUpTaskMode mode);
    virtual int taskStepCount(bool isDownload);
    virtual bool startTaskStep(bool isDownload, int step);
    // After setTaskMode, before a batch sends anything: adds to check what the item's steps of
    // the direction would meet (sends nothing, asks nothing). Default: nothing known.
    virtual void checkTask(bool isDownload, DownUpTaskCheck& check);
    // The run's answers to the questions of its check, before its first step.
    virtual void takeTaskAnswers(const DownUpTaskCheck& check);
    // The title of what the step moves (empty: none known).
    virtual ZuText taskStepTitle(bool isDownload, int step);

    IDownUpTaskHandler* taskHandler() const { return m_handler; }
    DownUpTaskMode taskMode() const { return m_mode; }
    int taskStep() const { return m_step; }

protected:
    IDownUpTaskHandler* m_handler = nullptr;
    DownUpTaskMode m_mode = DOWNUP_TASK_MANUAL;
    int m_step = 0;
};

class DownUpTaskProxy;

// The batch owner's side of the proxies: one report per run of a step, with its token.
class IDownUpStepOwner {
public:
    virtual void onStepReport(DownUpTaskProxy* proxy, quint64 token, bool isDownload, bool succeeded) = 0;
    // A run that sent nothing because its page refused it; by default a failure.
    virtual void onStepRefused(DownUpTaskProxy* proxy, quint64 token, bool isDownload, const ZuText& reason)
    {
        Q_UNUSED(reason);
        onStepReport(proxy, token, isDownload, false);
    }
    // A request of the proxy's page went out (sent -1: one counted before was dropped unsent).
    virtual void onStepRequest(DownUpTaskProxy* proxy, int sent)
    {
        Q_UNUSED(proxy);
        Q_UNUSED(sent);
    }
    // A structure written (or refused) by the page of proxy while a batch runs; by default nothing.
    virtual void onStructureWritten(DownUpTaskProxy* proxy, const QString& structure)
    {
        Q_UNUSED(proxy);
        Q_UNUSED(structure);
    }
    virtual void onStructureRefused(DownUpTaskProxy* proxy, const QString& structure)
    {
        Q_UNUSED(proxy);
        Q_UNUSED(structure);
    }

protected:
    ~IDownUpStepOwner() = default;
};

// Handler given to one top page (and through it to its children). The owner arms it with a fresh
// token for each run of a step; the first report of that run reaches the owner with the token,
// every other report (a late one of an earlier run, a second one of the same run, one while no
// step of this page runs) is dropped. GUI thread only.
class DownUpTaskProxy : public IDownUpTaskHandler {
public:
    // forward receives startDownloadAll / startUploadAll (false without one).
    explicit DownUpTaskProxy(IDownUpStepOwner* owner, IDownUpTaskHandler* forward = nullptr);
    virtual ~DownUpTaskProxy() = default;

    // Owner: a new run of a step on this proxy; returns its token (never 0).
    quint64 beginStep();
    // Owner: no step of this page runs any more; later reports are dropped.
    void endStep();
    // The token of the run in progress, 0 when none (or when it has already reported).
    quint64 currentToken() const { return m_reported ? 0 : m_token; }
    int droppedReports() const { return m_dropped; }

    // Report of a run whose token the reporter took when its step started.
    void reportStep(quint64 token, bool isDownload, bool succeeded);
    // The same for a run its page refused before sending anything.
    void reportRefusal(quint64 token, bool isDownload, const ZuText& reason);

    // The page-facing operations report for the run in progress.
    void onTaskStepSucceeded(bool isDownload) override;
    void onTaskStepFailed(bool isDownload) override;
    void onTaskStepRefused(bool isDownload, const ZuText& reason) override;
    void onTaskStructureWritten(const QString& structure) override;
    void onTaskStructureRefused(const QString& structure) override;
    bool startDownloadAll() override;
    bool startUploadAll() override;

    // For reporters that work with any handler: the token of the run in progress when handler
    // is a proxy (0 otherwise), and a report that carries it through a proxy or plainly through
    // another handler.
    static quint64 tokenOf(IDownUpTaskHandler* handler);
    static void report(IDownUpTaskHandler* handler, quint64 token, bool isDownload, bool succeeded);
    static void reportRefused(IDownUpTaskHandler* handler, quint64 token, bool isDownload, const ZuText& reason);
    // A request to the controller that a batch page handed to the loop (sent 1) or that the
    // loop dropped unsent after all (-1); nothing when handler is no proxy.
    static void countRequest(IDownUpTaskHandler* handler, int sent);

private:
    // Takes the run's one report; false when it is not the run in progress.
    bool takeReport(quint64 token);

    IDownUpStepOwner* m_owner;
    IDownUpTaskHandler* m_forward;
    quint64 m_token = 0;
    bool m_reported = false;
    int m_dropped = 0;
};

// The structures received during the running download-all, by structure id: a page asking for
// one that another page already received takes those bytes instead of asking the controller
// again. The batch owner opens it when a download-all starts and closes it when the run ends;
// closed, it holds nothing. Thread-safe.
class DownUpRunLedger {
public:
    static DownUpRunLedger& instance();

    void open(); // empty and open
    void close(); // empty and closed
    bool isOpen() const;
    // The bytes of a reply to a structure request (kept only while open).
    void put(int id, const QByteArray& bytes);
    // The bytes received for the id in this run; empty when none or closed.
    QByteArray received(int id) const;
    // A write of the structure: the controller may hold other bytes now.
    void forget(int id);

private:
    mutable QMutex m_mutex;
    bool m_open = false;
    QHash<int, QByteArray> m_received;
};
