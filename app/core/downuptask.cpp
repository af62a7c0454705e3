/*
 * Supplies the default behaviour of batch items, the questions and refusals collected before a
 * batch starts, the proxy that passes step results to the batch owner, and the store of bytes
 * received during a run. The owner arms a proxy with beginStep, a report is checked against that
 * token, and one report per run gets through until the next beginStep or endStep. The proxy and
 * its token counter take no lock, while the store guards its state with a mutex.
 */
#include "downuptask.h"

void DownUpTask::onTaskStepSucceeded(bool) { }

void DownUpTask::onTaskStepFailed(bool) { }

bool DownUpTask::startDownloadAll()
{
    return true;
}

bool DownUpTask::startUploadAll()
{
    return true;
}

void DownUpTaskItem::setTaskHandler(IDownUpTaskHandler* handler)
{
    m_handler = handler;
}

void DownUpTaskItem::setTaskMode(DownUpTaskMode mode)
{
    m_step = 0;
    m_mode = mode;
}

// An item that overrides nothing has no steps, and startTaskStep below answers false for it.
int DownUpTaskItem::taskStepCount(bool)
{
    return 0;
}

bool DownUpTaskItem::startTaskStep(bool, int)
{
    return false;
}

void DownUpTaskItem::checkTask(bool, DownUpTaskCheck&) { }

void DownUpTaskItem::takeTaskAnswers(const DownUpTaskCheck&) { }

ZuText DownUpTaskItem::taskStepTitle(bool, int)
{
    return ZuText();
}

ZuText joinedTaskTitle(const ZuText& caption, const ZuText& title)
{
    if (caption.isEmpty() || title.isEmpty()) return caption.isEmpty() ? title : caption;
    return ZuText::plain(QStringLiteral("%1 \u25B8 %2")).arg(caption).arg(title);
}

QString joinedTaskTitle(const QString& caption, const QString& title)
{
    return joinedTaskTitle(ZuText::plain(caption), ZuText::plain(title)).shown();
}

// With subjects A and B, "Replace %1?" becomes "Replace A, B?", while "Replace?" becomes "Replace?
// A, B".
QString DownUpTaskCheck::Question::shown() const
{
    const QString list = subjects.join(QStringLiteral(", "));
    if (text.contains(QLatin1String("%1"))) return text.arg(list);
    return list.isEmpty() ? text : text + QLatin1Char(' ') + list;
}

// A call with both texts empty leaves refused() false, so a later refusal can still be recorded.
void DownUpTaskCheck::refuse(const ZuText& where, const ZuText& why)
{
    if (refused()) return;
    refusedAt = where;
    refusal = why;
}

// Questions are merged by exact text: a repeat adds its subject if new, and its where is ignored.
void DownUpTaskCheck::ask(const QString& text, const QString& subject, const ZuText& where)
{
    for (Question& q : questions) {
        if (q.text != text) continue;
        if (!subject.isEmpty() && !q.subjects.contains(subject)) q.subjects << subject;
        return;
    }
    Question q;
    q.text = text;
    q.where = where;
    if (!subject.isEmpty()) q.subjects << subject;
    questions.push_back(q);
}

// Needs the same unformatted text that was given to ask(), not the result of shown(). An unknown
// text gives 0, just like an unanswered question.
int DownUpTaskCheck::answerTo(const QString& text) const
{
    for (const Question& q : questions)
        if (q.text == text) return q.answer;
    return 0;
}

namespace {
quint64 g_lastToken = 0; // tokens are unique across proxies (GUI thread only)
}

DownUpTaskProxy::DownUpTaskProxy(IDownUpStepOwner* owner, IDownUpTaskHandler* forward)
    : m_owner(owner)
    , m_forward(forward)
{
}

quint64 DownUpTaskProxy::beginStep()
{
    // Incremented before use, so the first token is 1 and 0 stays free to mean "no run".
    // Overwriting the old token is what makes late reports of the previous run fail the check.
    m_token = ++g_lastToken;
    m_reported = false;
    return m_token;
}

void DownUpTaskProxy::endStep()
{
    m_token = 0;
    m_reported = false;
}

// If a step began with token 5 and was started again with 6, a late report for 5 is dropped, the
// first for 6 passes and a second for 6 is dropped. The test for 0 matters after endStep, when
// m_token is 0 too and would otherwise match.
bool DownUpTaskProxy::takeReport(quint64 token)
{
    if (token == 0 || token != m_token || m_reported || !m_owner) {
        ++m_dropped;
        return false;
    }
    // Set before the owner is called, so a report made from inside the owner's callback is
    // dropped, and a beginStep made there is not undone afterwards.
    m_reported = true;
    return true;
}

void DownUpTaskProxy::reportStep(quint64 token, bool isDownload, bool succeeded)
{
    if (takeReport(token)) m_owner->onStepReport(this, token, isDownload, succeeded);
}

void DownUpTaskProxy::reportRefusal(quint64 token, bool isDownload, const ZuText& reason)
{
    if (takeReport(token)) m_owner->onStepRefused(this, token, isDownload, reason);
}

void DownUpTaskProxy::onTaskStepSucceeded(bool isDownload)
{
    reportStep(m_token, isDownload, true);
}

void DownUpTaskProxy::onTaskStepFailed(bool isDownload)
{
    reportStep(m_token, isDownload, false);
}

void DownUpTaskProxy::onTaskStepRefused(bool isDownload, const ZuText& reason)
{
    reportRefusal(m_token, isDownload, reason);
}

// Not tied to a token or counted as the step's report, so one step may announce several
// structures.
void DownUpTaskProxy::onTaskStructureWritten(const QString& structure)
{
    if (m_owner) m_owner->onStructureWritten(this, structure);
}

void DownUpTaskProxy::onTaskStructureRefused(const QString& structure)
{
    if (m_owner) m_owner->onStructureRefused(this, structure);
}

bool DownUpTaskProxy::startDownloadAll()
{
    return m_forward && m_forward->startDownloadAll();
}

bool DownUpTaskProxy::startUploadAll()
{
    return m_forward && m_forward->startUploadAll();
}

quint64 DownUpTaskProxy::tokenOf(IDownUpTaskHandler* handler)
{
    auto* proxy = dynamic_cast<DownUpTaskProxy*>(handler);
    return proxy ? proxy->currentToken() : 0;
}

// A proxy gets the token the caller kept from the start of its step, not the current one, so a
// late report can be recognised. Other handlers have no such check and receive each report.
void DownUpTaskProxy::report(IDownUpTaskHandler* handler, quint64 token, bool isDownload, bool succeeded)
{
    if (!handler) return;
    if (auto* proxy = dynamic_cast<DownUpTaskProxy*>(handler)) {
        proxy->reportStep(token, isDownload, succeeded);
        return;
    }
    if (succeeded)
        handler->onTaskStepSucceeded(isDownload);
    else
        handler->onTaskStepFailed(isDownload);
}

void DownUpTaskProxy::reportRefused(IDownUpTaskHandler* handler, quint64 token, bool isDownload, const ZuText& reason)
{
    if (!handler) return;
    if (auto* proxy = dynamic_cast<DownUpTaskProxy*>(handler)) {
        proxy->reportRefusal(token, isDownload, reason);
        return;
    }
    handler->onTaskStepRefused(isDownload, reason);
}

// A null handler also ends here quietly, since dynamic_cast of null gives null.
void DownUpTaskProxy::countRequest(IDownUpTaskHandler* handler, int sent)
{
    auto* proxy = dynamic_cast<DownUpTaskProxy*>(handler);
    if (proxy && proxy->m_owner) proxy->m_owner->onStepRequest(proxy, sent);
}

DownUpRunLedger& DownUpRunLedger::instance()
{
    static DownUpRunLedger ledger;
    return ledger;
}

void DownUpRunLedger::open()
{
    QMutexLocker lock(&m_mutex);
    m_received.clear();
    m_open = true;
}

void DownUpRunLedger::close()
{
    QMutexLocker lock(&m_mutex);
    m_received.clear();
    m_open = false;
}

// The state may change right after the return; put() and received() therefore test it again under
// their own lock.
bool DownUpRunLedger::isOpen() const
{
    QMutexLocker lock(&m_mutex);
    return m_open;
}

void DownUpRunLedger::put(int id, const QByteArray& bytes)
{
    QMutexLocker lock(&m_mutex);
    // Empty bytes are not stored, because received() returns empty to mean "nothing held". A
    // second reply for the same id replaces the first.
    if (m_open && !bytes.isEmpty()) m_received.insert(id, bytes);
}

QByteArray DownUpRunLedger::received(int id) const
{
    QMutexLocker lock(&m_mutex);
    return m_open ? m_received.value(id) : QByteArray();
}

void DownUpRunLedger::forget(int id)
{
    QMutexLocker lock(&m_mutex);
    m_received.remove(id);
}
