/*
 * Runs the download-all and upload-all tasks over the pages registered with setItem, one step at a
 * time. start counts the steps, has the pages check the task, and runCurrentStep then hands a step
 * to its page. The page's report comes back through its DownUpTaskProxy, or the step timer runs
 * out, and stepSucceeded, stepFailed or stepRefused moves on, repeats or calls finish. An
 * automatic download shows its progress in the bottom bar and can go on into a background sync
 * pass that endSyncProgress closes; other runs use a dialog. The line below the bar is kept as a
 * function that composes it, so it can be rebuilt after a language change.
 */
#include "zudownupalltask.h"

#include "zubkgsyncparamthread.h"
#include "zucustommessagebox.h"
#include "zukeldroinstance.h"
#include "zulogger.h"
#include "zuprogressdialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace {

ZuText keyText(const char* key)
{
    return ZuText::key("ZUKVMainWindow", key);
}

QString text(const char* key)
{
    return keyText(key).shown();
}

// Escaping has to come before the line breaks are put in, or the inserted tags would be escaped
// too: "a<b", newline, "c" becomes "a&lt;b<br/>c".
QString dialogText(const QString& message)
{
    return message.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
}

} // namespace

namespace {
// Fills the numbered place markers in order, one argument per pass. A text without "%1", such as a
// key that has no translation, gets the arguments appended instead so that they are not lost:
// "MsgX" with "3" and "Motor" gives "MsgX 3 Motor".
QString withArgs(QString t, const QStringList& args)
{
    if (!t.contains(QLatin1String("%1"))) return (QStringList { t } + args).join(QLatin1Char(' '));
    for (const QString& a : args)
        t = t.arg(a);
    return t;
}
} // namespace

QString zuWindowText(const char* key, const QStringList& args)
{
    return withArgs(text(key), args);
}

// Qt picks the plural form for n and fills in "%n" itself, so args holds only the other values.
// When translate hands back the bare key there is no "%n" to fill, and the number is put in front
// of the arguments: n = 2 with "A, B" gives "MsgX 2 A, B".
QString zuWindowText(const char* key, int n, const QStringList& args)
{
    QString t = QCoreApplication::translate("ZUKVMainWindow", key, nullptr, n);
    if (t == QLatin1String(key)) return withArgs(t, QStringList { QString::number(n) } + args);
    return withArgs(t, args);
}

// Count with its noun for the English log: 1 gives "1 time", 0 and 2 give "0 times" and "2 times".
QByteArray zuLogCount(int n, const char* one, const char* many)
{
    return QByteArray::number(n) + ' ' + (n == 1 ? one : many);
}

ZuDownUpAllTask::ZuDownUpAllTask(QObject* parent)
    : QObject(parent)
    , m_stepTimer(new QTimer(this))
{
    m_stepTimer->setSingleShot(true);
    connect(m_stepTimer, &QTimer::timeout, this, &ZuDownUpAllTask::onStepTimeout);
}

// The dialog is created without a parent, so Qt does not delete it with this object; the step
// timer is a child and goes by itself.
ZuDownUpAllTask::~ZuDownUpAllTask()
{
    delete m_dialog;
}

// Both widgets may be null. The bar's range and value are copied because the members, not the
// widget, are what the task reads later.
void ZuDownUpAllTask::setBottomBar(QProgressBar* bar, QLabel* message)
{
    m_bar = bar;
    m_message = message;
    if (m_bar) {
        m_barMax = m_bar->maximum();
        m_barValue = m_bar->value();
    }
}

void ZuDownUpAllTask::setButtons(QPushButton* download, QPushButton* upload)
{
    m_downloadButton = download;
    m_uploadButton = upload;
}

int ZuDownUpAllTask::syncTableSize() const
{
    return m_sync ? m_sync->syncTableSize() : 0;
}

// Registers or replaces the page at a place, growing the table when needed. The proxy is made once
// per place and kept when the item changes, so a pointer returned earlier still fits. Growing
// moves the entries but not the proxies, which live on the heap. The order of places is the order
// in which a run visits the pages.
DownUpTaskProxy* ZuDownUpAllTask::setItem(int place, DownUpTaskItem* item, const char* captionKey, bool uploads)
{
    if (place < 0) return nullptr;
    if (place >= int(m_places.size())) m_places.resize(size_t(place) + 1);
    Place& at = m_places[size_t(place)];
    if (!at.proxy) at.proxy = std::make_unique<DownUpTaskProxy>(this);
    at.item = item;
    at.captionKey = captionKey ? captionKey : "";
    at.uploads = uploads;
    return at.proxy.get();
}

DownUpTaskItem* ZuDownUpAllTask::item(int place) const
{
    return place >= 0 && place < int(m_places.size()) ? m_places[size_t(place)].item : nullptr;
}

DownUpTaskProxy* ZuDownUpAllTask::proxy(int place) const
{
    return place >= 0 && place < int(m_places.size()) ? m_places[size_t(place)].proxy.get() : nullptr;
}

int ZuDownUpAllTask::stepCount(int place) const
{
    return place >= 0 && place < int(m_places.size()) ? m_places[size_t(place)].count : 0;
}

const char* ZuDownUpAllTask::captionKey(int place) const
{
    return place >= 0 && place < int(m_places.size()) ? m_places[size_t(place)].captionKey : "";
}

QString ZuDownUpAllTask::pageName(int place) const
{
    return text(captionKey(place));
}

QString ZuDownUpAllTask::taskMessage() const
{
    return (m_download ? text(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgDownloadAllParameter"))
                       : text(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgUploadAllParameter")))
        + QLatin1Char('\n') + text(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgCanNotCancelOnceStarted"));
}

// The title is built for the current direction, so it has to be taken before m_download changes. A
// place without an item gives an empty text.
ZuText ZuDownUpAllTask::stepTitle(int place, int local) const
{
    DownUpTaskItem* at = item(place);
    if (!at) return ZuText();
    return joinedTaskTitle(keyText(captionKey(place)), at->taskStepTitle(m_download, local));
}

// Without a repeat under way this is just the task's text. During a repeat a further line gives
// the repeat's number, the limit and the page's name, so the text depends on m_retries and m_place
// and must be asked for after both are set.
QString ZuDownUpAllTask::runningMessage(bool bar) const
{
    const QString task = taskMessage();
    if (m_retries <= 0 || m_place < 0) return task;
    // The bottom bar has room for two lines: the task's first line and the repeat.
    return (bar ? task.section(QLatin1Char('\n'), 0, 0) : task) + QLatin1Char('\n')
        + zuWindowText(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgBatchStepRepeat"),
            { QString::number(m_retries), QString::number(int(MaxRepeats)), pageName(m_place) });
}

// True from the start of an automatic download until one is done, unless a button's run has taken
// over. It is worked out from flags that finish changes, so code that needs the answer for a whole
// run has to keep it.
bool ZuDownUpAllTask::bottomBarMode() const
{
    return !m_flags.manualTask && m_flags.autoTaskStarted && !m_flags.autoDownloadDone;
}

// manualTask is set before the start because it sends the progress to the dialog instead of the
// bottom bar. m_pressedDownload lasts for one start and makes the pages' questions appear.
void ZuDownUpAllTask::pressDownloadAll()
{
    if (m_running) return;
    ZULogger::instance()->info(1, "Start to download all parameters");
    m_flags.manualTask = true;
    m_pressedDownload = true;
    startDownloadAll();
}

// Both conditions are tested before a flag is touched, so a rejected press leaves the state as it
// was. An upload needs a completed download-all first, and a vehicle mismatch rules it out even
// then.
void ZuDownUpAllTask::pressUploadAll()
{
    if (m_running) return;
    if (m_flags.vehicleMismatch) {
        ZuCustomMessageBox::error(nullptr, text(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgError")),
            text(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgGNCTypeChangedRestart")), QDialogButtonBox::Ok,
            QDialogButtonBox::NoButton);
        return;
    }
    if (!m_flags.downloadAllDone) {
        ZuCustomMessageBox::error(nullptr, text(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgError")),
            text(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgMustDownloadAllParaFirstly")), QDialogButtonBox::Ok,
            QDialogButtonBox::NoButton);
        return;
    }
    m_flags.manualTask = true;
    ZULogger::instance()->info(1, "Start to upload all parameters");
    startUploadAll();
}

// autoTaskStarted has to be true before start, which asks bottomBarMode where to show the
// progress.
void ZuDownUpAllTask::startAutoDownload()
{
    if (m_running) return;
    m_flags.autoTaskStarted = true;
    setButtonsEnabled(false);
    ZULogger::instance()->debug(1, "Start to download all parameters Auto");
    startDownloadAll();
}

bool ZuDownUpAllTask::startDownloadAll()
{
    return start(true);
}

bool ZuDownUpAllTask::startUploadAll()
{
    return start(false);
}

// Returns false only when a run is already under way. True means that this run began, even if the
// check before sending has already ended it through finish.
bool ZuDownUpAllTask::start(bool isDownload)
{
    if (m_running) return false;
    // Set before the check's message boxes open, so that another start requested while one of them
    // waits returns at once.
    m_running = true;
    m_download = isDownload;
    m_outcome = OutcomeNone;
    m_retries = 0;
    m_stepRequests = 0;
    m_refused = false;
    m_refusal = ZuText();
    m_refusedBeforeSending = false;
    m_writtenStructures.clear();
    m_unsentAtEnd.clear();
    m_refusedSends = 0;
    m_stopText = ZuText();
    m_stopTitle.clear();
    m_syncStarted = false;
    // Starts from the present link state; setLinkUp can only turn it on during the run. finish
    // uses it to tell a run that never had a link from one that failed with a link.
    m_linkMetInRun = m_linkUp;
    m_lossInRun = false;
    setButtonsEnabled(false);
    // Has to come before the check and the choice of the version page, since both read the counts
    // stored here.
    m_total = countSteps(isDownload);
    m_current = 0;
    emit taskStarted(isDownload);
    // Only the user's own download-all asks; an automatic one keeps the values not uploaded yet.
    const bool checks = !isDownload || m_pressedDownload;
    m_pressedDownload = false;
    setPagesMode(isDownload ? DOWNUP_TASK_DOWNLOAD_ALL : DOWNUP_TASK_UPLOAD_ALL);
    bool declined = false;
    if (checks && !checkBeforeSending(declined)) {
        finish(declined ? OutcomeDeclined : OutcomeFailed);
        return true;
    }
    if (isDownload) {
        // Cleared only after the check has passed: a download the user declines leaves an earlier
        // completed download valid, and with it the right to upload.
        m_flags.downloadAllDone = false;
        // The run's over-range list is shown once at its end.
        ZuKeldroInstance::instance()->clearOverRangedParaInfo();
        // Each structure is asked for once per download-all.
        DownUpRunLedger::instance().open();
        // With the version unknown, the version page's first step runs ahead of the normal order.
        // runAfterVersion then counts the steps again and starts the list from its beginning.
        m_versionFirst = !m_flags.verTypeKnown && stepCount(m_versionPlace) > 0;
        if (m_versionFirst) ZULogger::instance()->info(1, "The firmware version is not known: it is read first");
    }
    const QString message = taskMessage();
    if (isDownload && bottomBarMode()) {
        // The bar covers the steps and the sync pass that follows, so that it does not jump back
        // between them: 40 steps and 60 table entries give a maximum of 100, and the sync pass
        // starts at 40.
        m_barMax = m_total + syncTableSize();
        if (m_bar) m_bar->setMaximum(m_barMax);
        setBar(m_current);
        showBar(true);
        setBarText([this] { return runningMessage(true); });
    } else {
        if (!m_syncStarted) hideBar(false); // the text of an earlier automatic attempt
        closeDialog();
        m_dialog = new ZuProgressDialog(dialogText(message), m_current, m_total, nullptr);
        m_dialog->setTitle(isDownload ? text(QT_TRANSLATE_NOOP("ZUKVMainWindow", "TipDownloadAllParameter"))
                                      : text(QT_TRANSLATE_NOOP("ZUKVMainWindow", "TipUploadAllParameter")));
        m_dialog->setWindowFlags(m_dialog->windowFlags() | Qt::WindowStaysOnTopHint);
        m_dialog->setFixedWidth(600);
        m_dialog->setFixedHeight(100);
        m_dialog->show();
        m_dialog->setProgress(m_current);
    }
    // A task without steps ends through its time-outs, as one whose first step gets no answer.
    m_stepTimer->start(m_timings.stepTimeoutMs);
    runCurrentStep();
    return true;
}

// Lets the pages with steps in this run object or add questions before a step is started, and
// stops at the first objection. The questions are put to the user only when no page refused.
// Returns false with the stop text and the reason stored for finish; declined tells the user's own
// No from a page's refusal.
bool ZuDownUpAllTask::checkBeforeSending(bool& declined)
{
    DownUpTaskCheck check;
    for (int s = 0; s < int(m_places.size()) && !check.refused(); ++s) {
        const Place& at = m_places[size_t(s)];
        if (!at.item || at.count <= 0) continue;
        // Pages share one check object and may add subjects to an earlier page's question. The
        // sizes noted here tell what this page adds, so that only that gets its name in front.
        // With one question of two subjects noted, a third subject added to it is prefixed from
        // index 2, while a new question is prefixed from index 0.
        const size_t asked = check.questions.size();
        std::vector<int> named;
        for (const DownUpTaskCheck::Question& q : check.questions)
            named.push_back(q.subjects.size());
        at.item->checkTask(m_download, check);
        const ZuText page = keyText(at.captionKey);
        if (check.refused()) check.refusedAt = joinedTaskTitle(page, check.refusedAt);
        for (size_t q = 0; q < check.questions.size(); ++q) {
            DownUpTaskCheck::Question& question = check.questions[q];
            if (q >= asked) question.where = joinedTaskTitle(page, question.where);
            // In an upload the subjects stay as the page gave them; only the question's place
            // carries the page name.
            if (!m_download) continue;
            for (int n = q < asked ? named[q] : 0; n < question.subjects.size(); ++n)
                question.subjects[n] = joinedTaskTitle(page.shown(), question.subjects[n]);
        }
    }
    if (!check.refused()) {
        // Each question once for the run, naming everything it is about.
        for (DownUpTaskCheck::Question& q : check.questions) {
            const bool yes = ZuCustomMessageBox::question(
                                 nullptr, text(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgQuestion")), q.shown())
                == QDialogButtonBox::Yes;
            // 1 stands for Yes and 2 for No. The first No ends the asking, and since the check
            // then counts as refused, no page is handed the answers.
            q.answer = yes ? 1 : 2;
            if (!yes) {
                declined = true;
                check.refuse(q.where, keyText(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgBatchDeclinedBeforeSending")));
                break;
            }
        }
    }
    if (check.refused()) {
        m_refused = true;
        m_refusedBeforeSending = true;
        m_stopText = check.refusedAt;
        m_stopTitle = m_stopText.shown();
        m_refusal = check.refusal;
        return false;
    }
    // Reached only when nothing was refused. Pages without steps in this run get the answers as
    // well.
    for (const Place& at : m_places)
        if (at.item) at.item->takeTaskAnswers(check);
    return true;
}

// Stores the steps of each place and returns their sum. Places without an item, and in an upload
// those not marked for it, count 0, which makes runCurrentStep pass over them. A page's number is
// held within 0 to 255: -1 becomes 0 and 300 becomes 255.
int ZuDownUpAllTask::countSteps(bool isDownload)
{
    int total = 0;
    for (Place& at : m_places) {
        at.count = 0;
        if (!at.item || (!isDownload && !at.uploads)) continue;
        at.count = qBound(0, at.item->taskStepCount(isDownload), 255);
        total += at.count;
    }
    return total;
}

void ZuDownUpAllTask::setPagesMode(DownUpTaskMode mode)
{
    for (const Place& at : m_places) {
        if (at.item) at.item->setTaskMode(mode);
    }
}

// Ends the step on every proxy, not only the running one, and leaves no page current. With m_place
// at -1 the report handlers drop whatever still comes in, so a caller that needs the page must
// save it first.
void ZuDownUpAllTask::endAllSteps()
{
    for (const Place& at : m_places)
        if (at.proxy) at.proxy->endStep();
    m_place = -1;
}

// Finds the page and its own step number for m_current and starts it, also for a repeat, as
// m_current moves on only after success. Returns false when no page has that step; no step is
// current then, and the caller must have the timer running so that the task can still end.
bool ZuDownUpAllTask::runCurrentStep()
{
    endAllSteps();
    int local = m_current;
    int place = m_versionFirst ? m_versionPlace : 0;
    if (m_versionFirst) local = 0;
    // Takes off the steps of each page passed. With counts 2, 0 and 3, m_current = 3 leaves 1
    // after the first page, passes the empty second one and lands on step 1 of the third.
    for (; !m_versionFirst && place < int(m_places.size()); ++place) {
        if (local < m_places[size_t(place)].count) break;
        local -= m_places[size_t(place)].count;
    }
    if (place >= int(m_places.size()) || !m_places[size_t(place)].item) return false;
    Place& at = m_places[size_t(place)];
    m_place = place;
    m_stepLocal = local;
    // Counts refusals for this try alone, unlike m_stepRequests, which adds up over the repeats of
    // a step. stepFailed must not judge a try by an earlier one's refusals.
    m_refusedSends = 0;
    // A repeat says so, with its page; the next step shows the task's text again.
    const bool bar = m_download && bottomBarMode();
    const QString shown = runningMessage(bar);
    // The text is replaced only when it differs, which is when a repeat begins, counts up or is
    // over.
    if (bar) {
        if (m_barMessage != shown) setBarText([this] { return runningMessage(true); });
    } else if (m_dialog && m_dialog->message() != dialogText(shown)) {
        m_dialog->setMessage(dialogText(shown));
    }
    // The step is opened and its timer started before the page is called, because the page may
    // report from inside startTaskStep and afterStart takes such a report only while the timer
    // runs.
    at.proxy->beginStep();
    m_stepTimer->start(m_timings.stepTimeoutMs);
    // Marks the time in which a report would arrive inside the page's own call. Acting on it there
    // would start the next step from within this one, and that nested start would clear the flag
    // while the outer call still runs.
    m_inStart = true;
    at.item->startTaskStep(m_download, local);
    m_inStart = false;
    return true;
}

// Accepts a report only from the page whose step is running and for the run's direction. The test
// of m_place comes before its use as an index, as it is -1 between steps.
bool ZuDownUpAllTask::reportsRunningStep(DownUpTaskProxy* proxy, bool isDownload) const
{
    return m_running && m_place >= 0 && proxy == m_places[size_t(m_place)].proxy.get() && isDownload == m_download;
}

// Puts off an outcome reported during startTaskStep until control is back in the event loop. The
// conditions are tested when the call runs, not when it is queued, because the run may have ended
// or moved to another step by then.
void ZuDownUpAllTask::afterStart(DownUpTaskProxy* proxy, std::function<void()> take)
{
    QTimer::singleShot(0, this, [this, proxy, take] {
        if (m_running && m_place >= 0 && proxy == m_places[size_t(m_place)].proxy.get() && proxy->currentToken() == 0
            && m_stepTimer->isActive())
            take();
    });
}

void ZuDownUpAllTask::onStepReport(DownUpTaskProxy* proxy, quint64 token, bool isDownload, bool succeeded)
{
    Q_UNUSED(token);
    if (!reportsRunningStep(proxy, isDownload)) return;
    if (m_inStart) {
        afterStart(proxy, [this, succeeded] { succeeded ? stepSucceeded() : stepFailed(false); });
        return;
    }
    succeeded ? stepSucceeded() : stepFailed(false);
}

void ZuDownUpAllTask::onStepRefused(DownUpTaskProxy* proxy, quint64 token, bool isDownload, const ZuText& reason)
{
    Q_UNUSED(token);
    if (!reportsRunningStep(proxy, isDownload)) return;
    if (m_inStart) {
        afterStart(proxy, [this, reason] { stepRefused(reason); });
        return;
    }
    stepRefused(reason);
}

// sent may be negative, which takes requests back; the sum is held at 0, so 1 followed by -2 gives
// 0.
void ZuDownUpAllTask::onStepRequest(DownUpTaskProxy* proxy, int sent)
{
    if (m_running && m_place >= 0 && proxy == m_places[size_t(m_place)].proxy.get())
        m_stepRequests = qMax(0, m_stepRequests + sent);
}

// Names are gathered as a set, so a structure written again by a repeat counts once. Unlike a
// refusal, a write is taken from whichever page reports it during an upload.
void ZuDownUpAllTask::onStructureWritten(DownUpTaskProxy*, const QString& structure)
{
    if (m_running && !m_download) m_writtenStructures.insert(structure);
}

void ZuDownUpAllTask::onStructureRefused(DownUpTaskProxy* proxy, const QString&)
{
    if (!m_running || m_download || m_place < 0 || proxy != m_places[size_t(m_place)].proxy.get()) return;
    ++m_refusedSends;
}

// A page that refuses its step ends the run at once, without repeats.
void ZuDownUpAllTask::stepRefused(const ZuText& reason)
{
    m_stepTimer->stop();
    m_refused = true;
    m_refusal = reason;
    finish(OutcomeFailed);
}

// The order matters: the progress shows the index of the step just done, then m_current moves on.
// Of 40 steps the last one sets 39, and finish sets 40 when the run has succeeded.
void ZuDownUpAllTask::stepSucceeded()
{
    m_stepTimer->stop();
    m_retries = 0;
    // m_current stays at 0, as this step ran outside the normal order. The zero timer lets the
    // page finish handing on the version; until runAfterVersion runs, the step timer is stopped
    // and no page is current.
    if (m_versionFirst) {
        // The version page reports before it hands the version to the pages.
        m_versionFirst = false;
        m_stepRequests = 0;
        endAllSteps();
        QTimer::singleShot(0, this, &ZuDownUpAllTask::runAfterVersion);
        return;
    }
    if (bottomBarMode())
        setBar(m_current);
    else if (m_dialog)
        m_dialog->setProgress(m_current);
    ++m_current;
    m_stepRequests = 0;
    if (m_current < m_total) {
        runCurrentStep();
        return;
    }
    finish(OutcomeSucceeded);
}

void ZuDownUpAllTask::runAfterVersion()
{
    if (!m_running) return;
    if (m_flags.vehicleMismatch) {
        stepRefused(keyText(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgGNCTypeChangedRestart")));
        return;
    }
    // The number of steps may be different now that the version is known, so the total and the
    // maximum shown are set again before the first regular step.
    m_total = countSteps(true);
    if (bottomBarMode()) {
        m_barMax = m_total + syncTableSize();
        if (m_bar) m_bar->setMaximum(m_barMax);
    } else if (m_dialog) {
        m_dialog->setMaximum(m_total);
    }
    // Started here as well, so that a recount giving no steps still ends through the time-out.
    m_stepTimer->start(m_timings.stepTimeoutMs);
    runCurrentStep();
}

// The timer is single-shot, so waiting for an open message box means starting it again; after the
// box closes, the step still has what is left of the latest period.
void ZuDownUpAllTask::onStepTimeout()
{
    if (!m_running) return;
    // While a message box waits for the user (a page's question before it sends) the step
    // waits too: the time is the user's, not the controller's.
    if (qobject_cast<ZuCustomMessageBox*>(QApplication::activeModalWidget())) {
        m_stepTimer->start(m_timings.stepTimeoutMs);
        return;
    }
    stepFailed(true);
}

// Repeats the step up to MaxRepeats times, so with a limit of 3 it runs at most 4 times. A failure
// after a refused write ends the run at once, whereas a time-out is repeated even then. When there
// is no step to run, only the timer is started again, so the repeats still get used up.
void ZuDownUpAllTask::stepFailed(bool timedOut)
{
    m_stepTimer->stop();
    // The controller's refusal: running the step again sends the same write once more.
    if (m_retries < MaxRepeats && (timedOut || m_refusedSends == 0)) {
        ++m_retries;
        if (!runCurrentStep()) m_stepTimer->start(m_timings.stepTimeoutMs);
        return;
    }
    finish(timedOut ? OutcomeTimedOut : OutcomeFailed);
}

// Single end of a run, whatever its outcome. What describes the stop is saved before the state
// behind it is reset, the texts are composed next, and only then do the pages return to manual
// mode and m_running drops. Message boxes and the sync pass come after that, and taskEnded goes
// out last.
void ZuDownUpAllTask::finish(Outcome outcome)
{
    m_stepTimer->stop();
    m_versionFirst = false;
    const int stoppedAt = m_place; // the page whose step could not be completed
    // Kept for the log because m_current goes back to 0 below unless the run succeeded.
    m_stepsBeforeStop = m_current;
    endAllSteps();
    const bool download = m_download;
    // Has to be asked before the flags change: clearing manualTask a few lines down could turn a
    // button's run into a bottom bar run halfway through its end.
    const bool bottom = download && bottomBarMode();
    m_lastRunAutomatic = bottom;
    m_outcome = outcome;
    // A button's run that failed for want of a link does not take the automatic start's place.
    if (!bottom && !m_linkMetInRun && (outcome == OutcomeFailed || outcome == OutcomeTimedOut))
        m_flags.manualTask = false;
    if (outcome == OutcomeSucceeded) {
        if (download && !m_flags.vehicleMismatch) m_flags.downloadAllDone = true;
        ZULogger::instance()->fatal(0, "Success to %s all UI parameters %s your GNC!", download ? "download" : "upload",
            download ? "from" : "to");
    } else if (outcome == OutcomeFailed) {
        m_current = 0;
        if (download) m_flags.downloadAllDone = false;
        ZULogger::instance()->fatal(0, "Failed to %s all control parameters %s your GNC!",
            download ? "download" : "upload", download ? "from" : "to");
    } else if (outcome == OutcomeDeclined) {
        m_current = 0;
    } else {
        m_current = 0;
        if (download) {
            m_flags.downloadAllDone = false;
            ZULogger::instance()->fatal(1, "Time out downloaded all control parameters from your GNC!");
        } else {
            ZULogger::instance()->fatal(1, "Time out to upload all control parameters!");
        }
    }
    // A run stopped by the check already has its stop text, and no page was current from which to
    // build one.
    if (!m_refusedBeforeSending) {
        const bool stopped = (m_refused || outcome != OutcomeSucceeded) && stoppedAt >= 0;
        m_stopText = stopped ? stepTitle(stoppedAt, m_stepLocal) : ZuText();
        m_stopTitle = m_stopText.shown();
    }
    // The pages are asked while they are still in the run's mode, and before outcomeText, which
    // puts these names into the message.
    if (outcome == OutcomeSucceeded) {
        m_unsentAtEnd = unsentStructures();
        logUnsent(m_download, m_unsentAtEnd);
    }
    logStop(outcome);
    const QString message = outcomeText(outcome);
    setPagesMode(DOWNUP_TASK_MANUAL);
    m_running = false;

    if (!bottom) {
        // The run's over-range list when it ends, not once its box is closed.
        if (download && outcome != OutcomeDeclined) ZuKeldroInstance::instance()->noticeOverRange();
        if (m_dialog) {
            if (outcome == OutcomeSucceeded) m_dialog->setProgress(m_total);
            m_dialog->setWindowFlags(m_dialog->windowFlags() & ~Qt::WindowStaysOnTopHint);
        }
        // The run's end is what the line says, also over a wait for the first telemetry.
        m_messageShown = true;
        setBarText([this, outcome] { return outcomeText(outcome); });
        // Set after setBarText, which clears it. setLinkLost uses it to replace a success message
        // whose values may be out of date once the link is lost.
        m_keptSuccess = download && outcome == OutcomeSucceeded;
        if (outcome == OutcomeSucceeded) {
            ZuCustomMessageBox::information(nullptr, text(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgInfo")), message);
            // After a success by button, an upload included, no automatic download is pending any
            // more, so bottomBarMode is false from here on.
            m_flags.manualTask = false;
            m_flags.autoDownloadDone = true;
        } else if (outcome == OutcomeDeclined) {
            // The user's own No: nothing failed.
            ZuCustomMessageBox::information(nullptr, text(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgInfo")), message);
        } else {
            ZuCustomMessageBox::error(nullptr, text(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgError")), message,
                QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
        }
        closeDialog();
        // After a download's time-out the buttons stay disabled until the delayed call enables
        // them; the other outcomes enable them at once.
        if (download && outcome == OutcomeTimedOut)
            QTimer::singleShot(m_timings.autoEndDelayMs, this, &ZuDownUpAllTask::onDownLoadParaAutoTimeOut);
        else
            setButtonsEnabled(true);
    } else {
        if (outcome == OutcomeSucceeded) {
            if (m_sync && syncTableSize() > 0) {
                // These are set before the pass starts because its reports are placed from
                // m_syncBarBase. With m_syncStarted true, the run ledger stays open and the
                // over-range notice waits until endSyncProgress.
                m_syncStarted = true;
                m_syncBarBase = m_total;
                m_syncLost = false;
                m_lossSinceSync = false;
                m_sync->startSyncParam(true);
            }
            // A success and a failure both put the bar at m_total, while a time-out leaves it at
            // the last completed step. onDownLoadParaAutoTimeOut tells them apart by this value.
            setBar(m_total);
        } else if (outcome == OutcomeFailed) {
            setBar(m_total);
        }
        // During the sync pass the bar keeps the task's text.
        if (!m_syncStarted) {
            setBarText([this, outcome] { return outcomeText(outcome); });
            m_keptSuccess = outcome == OutcomeSucceeded;
        }
        QTimer::singleShot(m_timings.autoEndDelayMs, this, &ZuDownUpAllTask::onDownLoadParaAutoTimeOut);
    }
    // The sync pass after an automatic download-all belongs to the run.
    if (!m_syncStarted) DownUpRunLedger::instance().close();
    // The automatic run's over-range list, once at its very end (after its sync pass).
    if (bottom && !m_syncStarted) ZuKeldroInstance::instance()->noticeOverRange();
    emit taskEnded(download, outcome);
}

// Composed from the state of the run that ended, not from stored text, so it can be called again
// after a language change. That state has to stay untouched until the next start.
QString ZuDownUpAllTask::outcomeText(Outcome outcome) const
{
    QString message;
    switch (outcome) {
    case OutcomeSucceeded:
        message = successText(m_download, m_unsentAtEnd);
        break;
    case OutcomeFailed:
        message = m_download ? text(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgDownloadTaskFailed"))
                             : text(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgUploadTaskFailed"));
        break;
    case OutcomeDeclined:
        message = m_download ? text(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgDownloadTaskDeclined"))
                             : text(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgUploadTaskCancelled"));
        break;
    case OutcomeTimedOut:
        message = m_download ? text(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgSyncDownloadTaskTimOut"))
                             : text(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgSyncUploadTaskTimOut"));
        break;
    case OutcomeNone:
        break;
    }
    const QString stop = stopLine(outcome);
    if (!stop.isEmpty()) message += QLatin1Char('\n') + stop;
    return message;
}

QString ZuDownUpAllTask::successText(bool download, const QStringList& unsent)
{
    const int n = unsent.size();
    const QStringList names { unsent.join(QStringLiteral(", ")) };
    if (download)
        return n == 0 ? text(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgDownloadTaskSuccess"))
                      : zuWindowText(QT_TRANSLATE_N_NOOP("ZUKVMainWindow", "MsgDownloadTaskKeptUnsent"), n, names);
    const QString done = text(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgUploadTaskSuccess"));
    if (n == 0) return done;
    return done + QLatin1Char('\n')
        + zuWindowText(QT_TRANSLATE_N_NOOP("ZUKVMainWindow", "MsgUploadTaskLeftUnsent"), n, names);
}

// Uses the pages' download check as a query: the subjects of its questions are the values not
// uploaded yet. Nobody is asked here, and the check object is thrown away. Names get their page in
// front, and repeated ones are left out.
QStringList ZuDownUpAllTask::unsentStructures()
{
    // Each page's download check names them (its steps counted for a download first).
    QStringList names;
    for (const Place& at : m_places) {
        if (!at.item || at.item->taskStepCount(true) <= 0) continue;
        DownUpTaskCheck check;
        at.item->checkTask(true, check);
        for (const DownUpTaskCheck::Question& q : check.questions)
            for (const QString& subject : q.subjects) {
                const QString name = joinedTaskTitle(text(at.captionKey), subject);
                if (!names.contains(name)) names << name;
            }
    }
    // The loop above made the pages count for a download; counting again in the run's direction
    // puts them back. The results are not needed, and the counts stored per place are not touched.
    for (const Place& at : m_places)
        if (at.item) at.item->taskStepCount(m_download);
    return names;
}

void ZuDownUpAllTask::logUnsent(bool download, const QStringList& unsent)
{
    if (unsent.isEmpty()) return;
    const QByteArray names = unsent.join(QStringLiteral(", ")).toUtf8();
    if (download)
        ZULogger::instance()->warn(
            1, "Download-all kept values not uploaded yet, not read from the controller: %s", names.constData());
    else
        ZULogger::instance()->warn(1,
            "Upload-all left values not uploaded yet unsent (their page's Upload sends them): %s", names.constData());
}

// The branches go from the most specific stop to the general one, in step with stopLine, so that
// the log and the user's message name the same cause. A run without a stop title logs nothing
// here.
void ZuDownUpAllTask::logStop(Outcome outcome)
{
    // The log's separator between the parts of a title is plain text.
    const QByteArray where = m_stopText.logged().replace(QStringLiteral(" \u25B8 "), QStringLiteral(" > ")).toUtf8();
    // The byte arrays are held in locals because the log calls below receive bare pointers into
    // them.
    const QByteArray why = m_refusal.logged().toUtf8();
    const QByteArray written = zuLogCount(writtenCount(), "structure was", "structures were");
    if (m_refusedBeforeSending && m_download) {
        ZULogger::instance()->info(
            1, "Download-all declined by the user: nothing read, values not uploaded yet kept (%s)", where.constData());
    } else if (m_refusedBeforeSending) {
        ZULogger::instance()->fatal(0, "Upload-all sent nothing: %s (%s)", where.constData(), why.constData());
    } else if (m_stopTitle.isEmpty() || outcome == OutcomeSucceeded) {
        return;
    } else if (m_refused) {
        ZULogger::instance()->fatal(0, "Stopped at %s after %s written: its step sent nothing (%s)", where.constData(),
            written.constData(), why.constData());
    } else if (m_refusedSends > 0 && outcome == OutcomeFailed) {
        ZULogger::instance()->fatal(0, "Stopped at %s: the controller refused a write of its step, sent %s; %s written",
            where.constData(), zuLogCount(m_refusedSends, "time", "times").constData(), written.constData());
    } else {
        // A download writes nothing: it tells the steps that had read their structures.
        const QByteArray done = m_download
            ? QByteArray::number(m_stepsBeforeStop) + " of " + zuLogCount(m_total, "step", "steps") + " read before"
            : written + " written";
        // The first run is not a repeat, hence the added 1: two repeats are logged as "3 runs".
        ZULogger::instance()->fatal(0, "Stopped at %s after %s of its step, %s sent; %s", where.constData(),
            zuLogCount(m_retries + 1, "run", "runs").constData(),
            zuLogCount(m_stepRequests, "request", "requests").constData(), done.constData());
    }
}

// Second part of the outcome message, empty when there is nothing to tell. A declined run shows
// only the reason; a page's refusal before sending also names the place. Later stops mention
// written structures only when there are some.
QString ZuDownUpAllTask::stopLine(Outcome outcome) const
{
    if (m_refusedBeforeSending) {
        if (m_stopTitle.isEmpty() || outcome == OutcomeDeclined) return m_refusal.shown();
        return zuWindowText(
            QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgBatchRefusedBeforeSending"), { m_stopTitle, m_refusal.shown() });
    }
    if (m_stopTitle.isEmpty()) return QString();
    const QString written
        = zuWindowText(QT_TRANSLATE_N_NOOP("ZUKVMainWindow", "MsgBatchWrittenBefore"), writtenCount(), {});
    if (m_refused) {
        const QString reason = m_refusal.isEmpty() ? text(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgBatchRefusedByPage"))
                                                   : m_refusal.shown();
        if (writtenCount() == 0)
            return zuWindowText(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgBatchRefusedAtPage"), { m_stopTitle, reason });
        return zuWindowText(QT_TRANSLATE_N_NOOP("ZUKVMainWindow", "MsgBatchRefusedAfterWrites"), writtenCount(),
            { m_stopTitle, reason });
    }
    if (outcome == OutcomeSucceeded) return QString();
    if (m_refusedSends > 0 && outcome == OutcomeFailed)
        return zuWindowText(
            QT_TRANSLATE_N_NOOP("ZUKVMainWindow", "MsgBatchWriteRefused"), m_refusedSends, { m_stopTitle, written });
    // The requests that really went out, not the runs of the step (a run may send several,
    // or none when its page takes the bytes another page received in the run).
    const QString sent = QString::number(m_stepRequests);
    if (m_download || writtenCount() == 0)
        return zuWindowText(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgBatchStoppedAtPage"), { m_stopTitle, sent });
    return zuWindowText(
        QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgBatchStoppedAfterWrites"), { m_stopTitle, sent, written });
}

// Runs a while after an automatic run or a timed-out download by button. Only an automatic one
// updates the flags that decide about another attempt; in both cases the buttons come back. It
// does nothing if a new run has started in the meantime.
void ZuDownUpAllTask::onDownLoadParaAutoTimeOut()
{
    if (m_running) return;
    // An attempt that timed out is not started again at once: a controller that does not answer
    // would get one attempt after the other. It is tried again once the link has come back.
    // One that met a link loss runs again as soon as the link is up.
    if (m_lastRunAutomatic) {
        // With 40 steps and a time-out in the thirteenth, the bar stands at 11 and another attempt
        // stays possible. At 40 or above, where the sync pass may already have moved it, the
        // automatic download counts as done.
        if (m_barValue >= m_total)
            m_flags.autoDownloadDone = true;
        else if (m_lossInRun)
            m_flags.autoTaskStarted = false;
        else
            m_flags.autoRetryAfterLoss = true;
    }
    setButtonsEnabled(true);
    if (m_syncStarted) return; // the bar goes on with the background sync
    // The run's outcome stays readable below the bar until the next task.
    hideBar(m_barShown || m_messageShown);
}

// Moves on by one from the present value, whereas onSyncParamTimeout sets the position from the
// entry's index.
void ZuDownUpAllTask::onSyncParamSucc(int)
{
    setBar(m_barValue + 1);
}

// Starts a pass over only the entries that the last sync pass lost, and returns true if it began.
// It needs a link loss noted since that pass started and a link that is up again. The marks are
// cleared even when nothing is left to read, so the same loss is not looked at twice.
bool ZuDownUpAllTask::resumeLostSync()
{
    if (!m_syncLost || !m_lossSinceSync || m_running || m_syncStarted || !m_linkUp || !m_sync) return false;
    m_syncLost = false;
    m_lossSinceSync = false;
    const int count = m_sync->lostToRead().size();
    if (count == 0) return false; // received or imported since
    ZULogger::instance()->info(0, "The link is back: downloading again %d bkg parameters it lost", count);
    m_syncStarted = true;
    // This pass has the bar to itself, so it counts from 0 up to the lost entries instead of
    // following on from a run's steps.
    m_syncBarBase = 0;
    m_barMax = count;
    if (m_bar) m_bar->setMaximum(m_barMax);
    setBar(0);
    showBar(true);
    setBarText([count] { return zuWindowText(QT_TRANSLATE_N_NOOP("ZUKVMainWindow", "MsgBkgSyncResumed"), count, {}); });
    m_sync->startLostPass();
    return true;
}

// An index inside the table is progress: base 40 and index 10 put the bar at 50. An index at or
// past the table's size means that the pass is over, and the bar is left where it stands.
void ZuDownUpAllTask::onSyncParamTimeout(int index)
{
    if (index < syncTableSize()) {
        setBar(m_syncBarBase + index);
        return;
    }
    endSyncProgress(false);
}

void ZuDownUpAllTask::onSyncParamFinished(int)
{
    endSyncProgress(true);
}

// Ends a sync pass for both of its end signals; toMaximum fills the bar first. The results are
// read before stopSync is called. Afterwards the ledger that finish left open is closed and the
// held-back over-range notice is given.
void ZuDownUpAllTask::endSyncProgress(bool toMaximum)
{
    if (toMaximum) setBar(m_barMax);
    // Success only when every structure of the table that the registry holds arrived.
    const int failures = m_sync ? m_sync->passFailures() : 0;
    const int total = m_sync ? m_sync->heldEntries() : 0;
    // Remembers that entries are missing, so that resumeLostSync can fetch them after a link loss.
    m_syncLost = failures > 0;
    if (failures == 0) {
        ZULogger::instance()->fatal(0, "Success to download all bkg parameters from your GNC!");
        // The values kept over the whole run, its sync pass included (an upload-all may have
        // started meanwhile: the line is the download's).
        const QStringList kept = unsentStructures();
        logUnsent(true, kept);
        setBarText([kept] { return successText(true, kept); });
        m_keptSuccess = true;
    } else {
        ZULogger::instance()->fatal(0, "Failed to download %d of %d bkg parameters from your GNC!", failures, total);
        setBarText([failures, total] {
            return zuWindowText(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgBkgSyncFailed"),
                { QString::number(failures), QString::number(total) });
        });
    }
    if (m_sync) m_sync->stopSync();
    m_syncStarted = false;
    DownUpRunLedger::instance().close();
    ZuKeldroInstance::instance()->noticeOverRange();
    // The outcome stays readable once the bar has gone.
    QTimer::singleShot(m_timings.syncHideDelayMs, this, [this] {
        // Tested again after the delay, because a new run or pass may be using the bar by then.
        if (!m_running && !m_syncStarted) hideBar(true);
    });
    emit syncEnded();
}

// The value is kept even without a widget, since the decision about another automatic attempt
// reads m_barValue.
void ZuDownUpAllTask::setBar(int value)
{
    m_barValue = value;
    if (m_bar) m_bar->setValue(value);
}

void ZuDownUpAllTask::showBar(bool on)
{
    m_barShown = on;
    m_messageShown = on;
    if (m_bar) m_bar->setVisible(on);
    showMessage();
}

// Hides the bar, while keepMessage decides whether the line below it stays.
void ZuDownUpAllTask::hideBar(bool keepMessage)
{
    m_barShown = false;
    m_messageShown = keepMessage;
    if (m_bar) m_bar->setVisible(false);
    showMessage();
}

// Replaces the line's text and the function that composes it, which is called at once and so must
// not be empty. It may be called again much later, so what it captures has to stay valid. Both
// marks describe the old text and are cleared here; a caller that wants one has to set it
// afterwards.
void ZuDownUpAllTask::setBarText(std::function<QString()> compose)
{
    m_notice = false;
    m_keptSuccess = false;
    m_barText = std::move(compose);
    m_barMessage = m_barText();
    showMessage();
}

// The key is kept as a bare pointer for later language changes, so it must outlive the notice, as
// a string literal does.
void ZuDownUpAllTask::showNotice(const char* key)
{
    if ((m_running && bottomBarMode()) || m_syncStarted) return; // the progress has the line
    m_messageShown = true;
    setBarText([key] { return text(key); });
    m_notice = true;
}

// The flag is changed first because the calls below redraw the line from it. A notice is dropped
// in both directions, whether the link goes or comes back. Replacing a success message also clears
// m_keptSuccess, so a second loss does not replace it again.
void ZuDownUpAllTask::setLinkLost(bool lost)
{
    if (m_linkLost == lost) return;
    m_linkLost = lost;
    if (m_notice) {
        // Said of the controller before the loss (or while the link was down), not of the one
        // that answers now.
        m_notice = false;
        m_barText = {};
        m_barMessage.clear();
        m_messageShown = false;
    }
    if (lost && m_keptSuccess) {
        // The values stay on the pages, but they are no longer the controller's of now.
        setBarText([] { return text(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgReadBeforeLinkLoss")); });
    }
    showMessage();
}

void ZuDownUpAllTask::setWaitingForController(bool waiting)
{
    if (m_waiting == waiting) return;
    m_waiting = waiting;
    showMessage();
}

// Keeps notes for later decisions. Within a run, having met a link and having lost one are both
// remembered, even if the link changes again. A loss during a sync pass, or after one that left
// entries missing, allows resumeLostSync to start.
void ZuDownUpAllTask::setLinkUp(bool up)
{
    m_linkUp = up;
    if (up && m_running) m_linkMetInRun = true;
    if (!up && m_running) m_lossInRun = true;
    if (!up && (m_syncStarted || m_syncLost)) m_lossSinceSync = true;
}

// The stop title is renewed first because composing an outcome reads it.
void ZuDownUpAllTask::retranslate()
{
    // What the line keeps says the same in the new language; a hidden line stays hidden.
    m_stopTitle = m_stopText.shown();
    if (m_barText) m_barMessage = m_barText();
    showMessage();
    if (m_dialog && m_running) {
        m_dialog->setTitle(m_download ? text(QT_TRANSLATE_NOOP("ZUKVMainWindow", "TipDownloadAllParameter"))
                                      : text(QT_TRANSLATE_NOOP("ZUKVMainWindow", "TipUploadAllParameter")));
        m_dialog->setMessage(dialogText(runningMessage()));
    }
}

// Chooses what the line says: a lost link comes first, then a shown message, then the wait for the
// controller. The text underneath is kept, so it appears again once the link is back.
void ZuDownUpAllTask::showMessage()
{
    if (!m_message) return;
    // The wait for the first telemetry fills a line that has nothing else to say.
    if (m_linkLost)
        m_message->setText(text(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgLinkLost")));
    else if (m_waiting && !m_messageShown)
        m_message->setText(text(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgWaitingForController")));
    else
        m_message->setText(m_barMessage);
    m_message->setVisible(m_linkLost || m_waiting || m_messageShown);
}

void ZuDownUpAllTask::setButtonsEnabled(bool on)
{
    if (m_downloadButton) m_downloadButton->setEnabled(on);
    if (m_uploadButton) m_uploadButton->setEnabled(on);
}

// The pointer is reset because other methods test it to see whether a dialog is open.
void ZuDownUpAllTask::closeDialog()
{
    if (!m_dialog) return;
    m_dialog->close();
    delete m_dialog;
    m_dialog = nullptr;
}
