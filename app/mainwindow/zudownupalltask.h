#pragma once
// Download-all and upload-all: the main window's batch over its top pages, one step at a time,
// each run of a step tagged with a token of the page's handler proxy, a step timer, repeats of
// a failed or timed-out step, and the progress in a dialog or on the bottom bar. Also the
// bottom-bar progress of the background sync that follows an automatic download-all.
// GUI thread only.
#include "downuptask.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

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
    // The last automatic attempt ended by time-outs: the next one waits until the link has been
    // lost and has come back (the controller stays silent otherwise, attempt after attempt).
    bool autoRetryAfterLoss = false;
};

// The main window's text of key with its arguments in turn; a text without "%1" (no translation
// loaded) gets them appended, so that none is lost.
QString zuWindowText(const char* key, const QStringList& args);

class ZuDownUpAllTask : public QObject, public IDownUpStepOwner {
    Q_OBJECT

public:
    // Batch order of the pages.
    enum Slot { SlotBasic, SlotAdvanced, SlotFW, SlotMR, SlotVersion, SlotDevPara, SlotCount };
    enum Outcome { OutcomeNone, OutcomeSucceeded, OutcomeFailed, OutcomeTimedOut };
    enum { MaxRepeats = 3, InitialBarValue = 24 };

    struct Timings {
        int stepTimeoutMs = 3500;
        int autoEndDelayMs = 500; // end of an automatic attempt after the task's end
        int syncHideDelayMs = 800; // the bar disappears after the background sync
    };

    explicit ZuDownUpAllTask(QObject* parent = nullptr);
    ~ZuDownUpAllTask() override;

    // The handler that the page of a slot (and its children) reports to.
    DownUpTaskProxy* proxy(int slot) { return m_proxies[slot].get(); }
    void setItem(int slot, DownUpTaskItem* item) { m_items[slot] = item; }
    DownUpTaskItem* item(int slot) const { return m_items[slot]; }
    void setBottomBar(QProgressBar* bar, QLabel* message);
    void setButtons(QPushButton* download, QPushButton* upload);
    void setSyncThread(ZuBkgSyncParamThread* sync) { m_sync = sync; }
    void setTimings(const Timings& timings) { m_timings = timings; }
    ZuTaskFlags& flags() { return m_flags; }

    bool startDownloadAll();
    bool startUploadAll();
    // The buttons: ignored while a task runs; upload-all needs a download-all or an import.
    void pressDownloadAll();
    void pressUploadAll();
    // The link watch's automatic download-all (progress on the bottom bar).
    void startAutoDownload();

    bool isRunning() const { return m_running; }
    bool isDownloading() const { return m_download; }
    bool bottomBarMode() const;
    int currentStep() const { return m_current; }
    int totalSteps() const { return m_total; }
    int retryCount() const { return m_retries; }
    // Requests the current step's page sent to the controller in all runs of the step.
    int stepRequests() const { return m_stepRequests; }
    int stepCount(int slot) const { return m_counts[slot]; }
    int barValue() const { return m_barValue; }
    int barMaximum() const { return m_barMax; }
    QString barMessage() const { return m_barMessage; }
    bool barShown() const { return m_barShown; }
    ZuProgressDialog* progressDialog() const { return m_dialog; }
    Outcome lastOutcome() const { return m_outcome; }
    // The last run: the structures the controller accepted, and the shown title of what
    // stopped it (empty: it did not stop, or stopped before its first step).
    int writtenCount() const { return m_written; }
    QString stoppedAt() const { return m_stopTitle; }
    // An outcome of the window's own (the save on the controller) on the message line, while no
    // automatic download-all shows its progress there.
    void showNotice(const QString& text);
    int syncTableSize() const;
    // Caption key of the page of a slot (ZUKVMainWindow context).
    static const char* slotCaptionKey(int slot);
    // The link is lost: the message shows it instead of the task's text until it comes back.
    void setLinkLost(bool lost);
    // The link-lost text in the current language.
    void retranslate();
    bool linkLost() const { return m_linkLost; }

    void onStepReport(DownUpTaskProxy* proxy, quint64 token, bool isDownload, bool succeeded) override;
    // The page sent nothing: no repeat, the task ends and says why.
    void onStepRefused(DownUpTaskProxy* proxy, quint64 token, bool isDownload, const QString& reason) override;
    void onStepRequest(DownUpTaskProxy* proxy, int sent) override;
    void onStructureWritten(DownUpTaskProxy* proxy) override;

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
    // Upload-all: every item's check, then its questions, each once; false: the run is refused
    // (m_refusal says why), nothing was sent.
    bool checkBeforeSending();
    // The line of the box and the log that says where and why a run stopped.
    QString stopLine(Outcome outcome);
    int countSteps(bool isDownload);
    void setPagesMode(DownUpTaskMode mode);
    // Runs the current step on its page under a new token; false when no page has it.
    bool runCurrentStep();
    void endAllSteps();
    void stepSucceeded();
    void stepFailed(bool timedOut);
    void stepRefused(const QString& reason);
    // The run of proxy's step that reports now is the one in progress.
    bool reportsRunningStep(DownUpTaskProxy* proxy, bool isDownload) const;
    // A report from inside startTaskStep is taken up once the call has returned.
    void afterStart(DownUpTaskProxy* proxy, std::function<void()> take);
    void finish(Outcome outcome);
    void setBar(int value);
    void showBar(bool on);
    void setBarMessage(const QString& text);
    // Hides the bar; a failure text stays readable below it until the next task.
    void hideBar(bool keepMessage);
    // The message of the running task, with the repeat of its step when it is one.
    QString runningMessage(bool bar = false) const;
    QString pageName(int slot) const;
    // The message label: the link-lost text while the link is lost, else the task's text.
    void showMessage();
    void setButtonsEnabled(bool on);
    void closeDialog();
    void endSyncProgress(bool toMaximum);

    std::unique_ptr<DownUpTaskProxy> m_proxies[SlotCount];
    DownUpTaskItem* m_items[SlotCount] = {};
    int m_counts[SlotCount] = {};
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
    int m_retries = 0;
    int m_stepRequests = 0;
    int m_slot = -1; // slot of the running step
    bool m_inStart = false; // inside a page's startTaskStep
    bool m_syncStarted = false;
    bool m_linkLost = false;
    QString m_taskMessage; // the running task's text without the repeat line
    bool m_refused = false; // the task ended on a step its page refused
    QString m_refusal; // and why
    bool m_refusedBeforeSending = false; // by the check before the first step
    int m_written = 0; // structures the controller accepted in this run
    QString m_stepTitle; // shown title of the running step
    QString m_stopTitle; // of the step that stopped the run
    Outcome m_outcome = OutcomeNone;
    int m_barValue = InitialBarValue;
    int m_barMax = 100;
    bool m_barShown = false;
    bool m_messageShown = false;
    QString m_barMessage;
};
