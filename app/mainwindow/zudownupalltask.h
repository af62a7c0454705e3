#pragma once
// Download-all and upload-all: the main window's batch over its top pages, one step at a time,
// each run of a step tagged with a token of the page's handler proxy, a step timer, repeats of
// a failed or timed-out step, and the progress in a dialog or on the bottom bar. Also the
// bottom-bar progress of the background sync that follows an automatic download-all.
// GUI thread only.
#include "downuptask.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class ZuBkgSyncParamThread;
class ZuProgressDialog;

// Flags that the batch, the link watch and the parameter file share.
struct ZuTaskFlags {
    bool downloadAllDone = false; // upload-all allowed
    bool manualTask = false; // a button started the task
    bool autoTaskStarted = false;
    bool autoDownloadDone = false;
    bool fileOpBusy = false; // an export or import is under way
    bool verTypeKnown = false;
    bool vehicleMismatch = false; // the controller reported another vehicle type: no batch until restart
    // The last automatic attempt ended by time-outs with no link loss in it: the next one waits
    // until the link has been lost and has come back (the controller stays silent otherwise,
    // attempt after attempt).
    bool autoRetryAfterLoss = false;
};

// The main window's text of key with its arguments in turn; a text without "%1" (no translation
// loaded) gets them appended, so that none is lost.
QString zuWindowText(const char* key, const QStringList& args);
// The same for a text with a count n (its "%n", in the singular or plural form of the language).
QString zuWindowText(const char* key, int n, const QStringList& args);
// "1 value", "2 values": a count in the English of the operation log.
QByteArray zuLogCount(int n, const char* one, const char* many);

class ZuDownUpAllTask : public QObject, public IDownUpStepOwner {
    Q_OBJECT

public:
    // Declined: the user answered No to a question before anything was sent.
    enum Outcome { OutcomeNone, OutcomeSucceeded, OutcomeFailed, OutcomeTimedOut, OutcomeDeclined };
    enum { MaxRepeats = 3, InitialBarValue = 24 };

    struct Timings {
        int stepTimeoutMs = 3500;
        int autoEndDelayMs = 500; // end of an automatic attempt after the task's end
        int syncHideDelayMs = 800; // the bar disappears after the background sync
    };

    explicit ZuDownUpAllTask(QObject* parent = nullptr);
    ~ZuDownUpAllTask() override;

    // Puts a page's item at a place of the batch (lower places run first), with the caption key
    // of its page (ZUKVMainWindow context) and whether upload-all sends it; returns the handler
    // that the item (and its children) reports to.
    DownUpTaskProxy* setItem(int place, DownUpTaskItem* item, const char* captionKey, bool uploads = true);
    // The item and the handler of a place (null: none).
    DownUpTaskItem* item(int place) const;
    DownUpTaskProxy* proxy(int place) const;
    void setBottomBar(QProgressBar* bar, QLabel* message);
    void setButtons(QPushButton* download, QPushButton* upload);
    void setSyncThread(ZuBkgSyncParamThread* sync) { m_sync = sync; }
    void setTimings(const Timings& timings) { m_timings = timings; }
    // The place of the page whose first download step reads the firmware version (-1: none). A
    // download-all that starts while the version type is not known runs that step first: the
    // steps and the sizes of the structures follow the version.
    void setVersionPlace(int place) { m_versionPlace = place; }
    ZuTaskFlags& flags() { return m_flags; }

    bool startDownloadAll();
    bool startUploadAll();
    // The buttons: ignored while a task runs; upload-all needs a download-all or an import.
    void pressDownloadAll();
    void pressUploadAll();
    // The link watch's automatic download-all (progress on the bottom bar).
    void startAutoDownload();
    // The link watch, once the link is back and the version known: the structures the last
    // background sync pass lost to a link loss (during the pass or before this) are downloaded
    // again, with the progress on the bottom bar. False when nothing was started.
    bool resumeLostSync();

    bool isRunning() const { return m_running; }
    bool isDownloading() const { return m_download; }
    bool bottomBarMode() const;
    int currentStep() const { return m_current; }
    int totalSteps() const { return m_total; }
    int retryCount() const { return m_retries; }
    // Requests the current step's page sent to the controller in all runs of the step.
    int stepRequests() const { return m_stepRequests; }
    int stepCount(int place) const;
    int barValue() const { return m_barValue; }
    int barMaximum() const { return m_barMax; }
    QString barMessage() const { return m_barMessage; }
    bool barShown() const { return m_barShown; }
    ZuProgressDialog* progressDialog() const { return m_dialog; }
    Outcome lastOutcome() const { return m_outcome; }
    // The last run: the distinct structures the controller accepted, and the shown title of
    // what stopped it (empty: it did not stop, or stopped before its first step).
    int writtenCount() const { return int(m_writtenStructures.size()); }
    QString stoppedAt() const { return m_stopTitle; }
    // The sends of a write the controller refused in the run that stopped the task (0: none).
    int refusedSends() const { return m_refusedSends; }
    // The structures holding values imported or typed and not uploaded yet when the last run
    // succeeded, named with their page: a download kept them unread, an upload left them unsent.
    QStringList unsentAtEnd() const { return m_unsentAtEnd; }
    // An outcome of the window's own (the save on the controller; key of the ZUKVMainWindow
    // context) on the message line, while no automatic download-all shows its progress there.
    void showNotice(const char* key);
    int syncTableSize() const;
    // Caption key of the page of a place (ZUKVMainWindow context; empty: none).
    const char* captionKey(int place) const;
    // The link is lost: the message shows it instead of the task's text until it comes back. A
    // notice of the window is out of date from the loss on and goes; a kept download success
    // says from then on that the values were read before the loss.
    void setLinkLost(bool lost);
    // The loop runs but no telemetry has come yet: a message line with nothing else to say says
    // what the automatic download-all waits for.
    void setWaitingForController(bool waiting);
    // Whether packets from the controller arrive. A button's run that never met an open link
    // leaves the automatic download-all to come when the link opens.
    void setLinkUp(bool up);
    // The message line (the link-lost text, the progress or the kept outcome) and the progress
    // dialog in the current language.
    void retranslate();
    bool linkLost() const { return m_linkLost; }

    void onStepReport(DownUpTaskProxy* proxy, quint64 token, bool isDownload, bool succeeded) override;
    // The page sent nothing: no repeat, the task ends and says why.
    void onStepRefused(DownUpTaskProxy* proxy, quint64 token, bool isDownload, const ZuText& reason) override;
    void onStepRequest(DownUpTaskProxy* proxy, int sent) override;
    void onStructureWritten(DownUpTaskProxy* proxy, const QString& structure) override;
    // A refused write is the controller's answer: the page's resends are all its tries, the
    // step is not run again.
    void onStructureRefused(DownUpTaskProxy* proxy, const QString& structure) override;

public slots:
    void onSyncParamSucc(int step);
    void onSyncParamTimeout(int index);
    void onSyncParamFinished(int count);
    void onStepTimeout();
    void onDownLoadParaAutoTimeOut();

signals:
    void taskStarted(bool isDownload);
    void taskEnded(bool isDownload, int outcome);
    void syncEnded();

private:
    bool start(bool isDownload);
    // Upload-all, and a download-all the user pressed: every item's check, then its questions,
    // each once; false: the run is refused (m_refusal says why) or declined (a No to a
    // question), nothing was sent. A download-all's subjects are named with their page.
    bool checkBeforeSending(bool& declined);
    // The log line that says where and why a run stopped.
    void logStop(Outcome outcome);
    // The line of the box that says it, in the current language.
    QString stopLine(Outcome outcome) const;
    // The text of the run's end, in the current language.
    QString outcomeText(Outcome outcome) const;
    // A success's text: what the run did, and the structures it kept or left holding values
    // not uploaded yet.
    static QString successText(bool download, const QStringList& unsent);
    // The structures that hold values imported or typed and not uploaded yet, named with their
    // page as a download-all's question names them.
    QStringList unsentStructures();
    static void logUnsent(bool download, const QStringList& unsent);
    // The title of a step of a place's page.
    ZuText stepTitle(int place, int local) const;
    int countSteps(bool isDownload);
    void setPagesMode(DownUpTaskMode mode);
    // Runs the current step on its page under a new token; false when no page has it.
    bool runCurrentStep();
    void endAllSteps();
    // After the version step of a run that did not know the version: the steps are counted on
    // the version the pages now hold, and the first runs.
    void runAfterVersion();
    void stepSucceeded();
    void stepFailed(bool timedOut);
    void stepRefused(const ZuText& reason);
    // The run of proxy's step that reports now is the one in progress.
    bool reportsRunningStep(DownUpTaskProxy* proxy, bool isDownload) const;
    // A report from inside startTaskStep is taken up once the call has returned.
    void afterStart(DownUpTaskProxy* proxy, std::function<void()> take);
    void finish(Outcome outcome);
    void setBar(int value);
    void showBar(bool on);
    // The message line's text, made again in the current language at each retranslation.
    void setBarText(std::function<QString()> compose);
    // Hides the bar; a failure text stays readable below it until the next task.
    void hideBar(bool keepMessage);
    // The message of the running task, with the repeat of its step when it is one.
    QString runningMessage(bool bar = false) const;
    QString taskMessage() const;
    QString pageName(int place) const;
    // The message label: the link-lost text while the link is lost, else the task's text.
    void showMessage();
    void setButtonsEnabled(bool on);
    void closeDialog();
    void endSyncProgress(bool toMaximum);

    // A place of the batch: its page's item, the handler it reports to, its caption, whether
    // upload-all sends it and its steps in the run.
    struct Place {
        std::unique_ptr<DownUpTaskProxy> proxy;
        DownUpTaskItem* item = nullptr;
        const char* captionKey = "";
        bool uploads = true;
        int count = 0;
    };
    std::vector<Place> m_places; // by place
    ZuTaskFlags m_flags;
    Timings m_timings;
    QTimer* m_stepTimer;
    ZuProgressDialog* m_dialog = nullptr;
    QPointer<QProgressBar> m_bar;
    QPointer<QLabel> m_message;
    QPointer<QPushButton> m_downloadButton;
    QPointer<QPushButton> m_uploadButton;
    ZuBkgSyncParamThread* m_sync = nullptr;

    bool m_running = false;
    bool m_download = true;
    int m_current = 0;
    int m_total = 0;
    int m_stepsBeforeStop = 0; // the steps that had completed when the run stopped
    int m_retries = 0;
    int m_stepRequests = 0;
    int m_place = -1; // place of the running step
    int m_versionPlace = -1; // see setVersionPlace()
    bool m_versionFirst = false; // the run reads the firmware version before its steps
    bool m_inStart = false; // inside a page's startTaskStep
    bool m_syncStarted = false;
    int m_syncBarBase = 0; // the bar's value at the sync pass's first entry
    bool m_syncLost = false; // the last sync pass gave structures up
    bool m_lossSinceSync = false; // the link was lost during or after that pass
    bool m_linkLost = false;
    bool m_linkUp = false;
    bool m_linkMetInRun = false; // the link was up at some time of the run
    bool m_lossInRun = false; // the link was lost at some time of the run
    bool m_waiting = false; // for the first telemetry package
    bool m_lastRunAutomatic = false; // the last run showed its progress on the bottom bar
    bool m_notice = false; // the message line holds a notice of the window
    bool m_keptSuccess = false; // the message line holds a download-all's success
    bool m_refused = false; // the task ended on a step its page refused
    ZuText m_refusal; // and why
    bool m_refusedBeforeSending = false; // by the check before the first step
    bool m_pressedDownload = false; // the next download-all is the user's: it asks before replacing
    QSet<QString> m_writtenStructures; // the controller accepted them in this run
    QStringList m_unsentAtEnd; // see unsentAtEnd()
    int m_refusedSends = 0; // writes the controller refused in the step's run in progress
    int m_stepLocal = 0; // the running step within its page
    ZuText m_stopText; // the title of the step that stopped the run
    QString m_stopTitle; // as the window's language shows it
    Outcome m_outcome = OutcomeNone;
    int m_barValue = InitialBarValue;
    int m_barMax = 100;
    bool m_barShown = false;
    bool m_messageShown = false;
    QString m_barMessage;
    std::function<QString()> m_barText;
};
