/*
 * Carries out the page's part of a download-all or upload-all. checkTask gathers refusals and
 * questions before anything is sent, takeTaskAnswers keeps the replies, and startTaskStep then
 * starts one step by its index. Counting, starting and naming steps all index the list that
 * activeSteps builds afresh from the gates, so a step number holds only while version, vehicle
 * type and step lists stay unchanged. setTaskMode wipes questions and answers, so a call between
 * check and steps would lose them.
 */
#include "zuparakit_p.h"
#include "zuparapagekit.h"

#include "zucontrols.h"
#include "zucustommessagebox.h"
#include "zujsonconvert.h"
#include "zukeldroinstance.h"
#include "zulabels.h"
#include "zulogger.h"

#include "ZUKVProtocol/zutelemetrylayout.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QJsonValue>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace zukit;

// ---- batch ----

void ZuParaPageKit::setTaskMode(DownUpTaskMode mode)
{
    // Each batch asks its own questions.
    m_batchReplacesUnsent = false;
    for (StructRuntime& st : m_structs) {
        st.batchAnswer = 0;
        st.batchQuestion.clear();
    }
    if (mode == DOWNUP_TASK_MANUAL)
        for (size_t g = 0; g < m_groups.size(); ++g) {
            Transfer& t = m_groups[g].transfer;
            // A group without manualEndsRequest keeps its request in flight and may still finish
            // it in manual mode.
            if (t.state == PARA_TRANS_IDLE || !optionsOf(int(g)).manualEndsRequest) continue;
            stopTimer(int(g));
            // Has to come before the reset below: the position still tells which structure of the
            // chain an unanswered upload was for.
            doubtUnanswered(int(g));
            t.state = PARA_TRANS_IDLE;
            t.position = 0;
            t.refused = false;
            t.chainRunning = false;
        }
    if (!m_desc.noBatch) setGroupButtonsEnabled(mode == DOWNUP_TASK_MANUAL);
}

std::vector<ZuBatchStep> ZuParaPageKit::activeSteps(bool isDownload) const
{
    std::vector<ZuBatchStep> out;
    if (m_desc.noBatch) return out;
    // Steps given for one direction switch batchGroups off for both: with only uploadSteps set, a
    // download-all has no steps here.
    if (m_desc.downloadSteps.empty() && m_desc.uploadSteps.empty()) {
        for (int g : m_desc.batchGroups)
            if (groupActive(g)) out.push_back(ZuBatchStep::ofGroup(g));
        return out;
    }
    for (const ZuBatchStep& step : isDownload ? m_desc.downloadSteps : m_desc.uploadSteps) {
        if (!step.gate.allows(m_vehicleType, m_version)) continue;
        // A function step needs only its own gate; a group step also needs the gate of its group.
        if (step.run || groupActive(step.group)) out.push_back(step);
    }
    return out;
}

int ZuParaPageKit::taskStepCount(bool isDownload) const
{
    return int(activeSteps(isDownload).size());
}

bool ZuParaPageKit::startTaskStep(bool isDownload, int step)
{
    const std::vector<ZuBatchStep> steps = activeSteps(isDownload);
    // False means there is no such step and nothing is reported. A step that starts and fails at
    // once still returns true, its failure going through the report.
    if (step < 0 || step >= int(steps.size())) return false;
    // Taken before the step starts, since a step can report from within this call.
    m_token = DownUpTaskProxy::tokenOf(m_item.taskHandler());
    const ZuBatchStep& s = steps[size_t(step)];
    if (s.run) {
        // A run that returns true owes its report later through reportStep; one that returns false
        // is reported here and must not report itself too.
        if (!s.run(isDownload)) reportStep(false);
    } else if (isDownload) {
        // Keeping unsent values counts as success, so the batch moves on without reading this
        // group.
        if (batchKeepsUnsent(s.group))
            reportStep(true);
        else
            startDownload(s.group);
    } else {
        startUpload(s.group);
    }
    return true;
}

void ZuParaPageKit::setBatchSteps(bool isDownload, std::vector<ZuBatchStep> steps)
{
    (isDownload ? m_desc.downloadSteps : m_desc.uploadSteps) = std::move(steps);
}

void ZuParaPageKit::reportStep(bool ok)
{
    if (inBatch()) report(ok);
}

// The first title found wins: the group's, then that of structure s (or of the chain's first),
// then the page's. A group title therefore hides the structure that was asked for.
ZuText ZuParaPageKit::groupTitle(int group, int s) const
{
    if (group >= 0 && group < int(m_desc.groups.size())) {
        const ZuParaGroup& g = m_desc.groups[size_t(group)];
        if (g.titleKey && *g.titleKey) return keyText(g.titleKey);
        if (s < 0 && !g.chain.empty()) s = g.chain.front();
    }
    if (s >= 0 && s < int(m_desc.structs.size()) && m_desc.structs[size_t(s)].titleKey)
        return keyText(m_desc.structs[size_t(s)].titleKey);
    return m_desc.titleKey ? keyText(m_desc.titleKey) : ZuText();
}

QString ZuParaPageKit::questionText(const ZuUploadVerdict& verdict) const
{
    DownUpTaskCheck::Question q;
    q.text = text(verdict.textKey);
    if (!verdict.subject.isEmpty()) q.subjects << verdict.subject;
    return q.shown();
}

void ZuParaPageKit::checkTask(bool isDownload, DownUpTaskCheck& check)
{
    if (isDownload) {
        checkReplacingUnsent(check);
        return;
    }
    for (const ZuBatchStep& step : activeSteps(false)) {
        if (step.run) continue;
        for (int s : activeChain(step.group)) {
            const ZuParaStruct& desc = m_desc.structs[size_t(s)];
            QByteArray bytes;
            const auto refuse = [&](const char* key) { check.refuse(groupTitle(step.group, s), keyText(key)); };
            if (!isUploadable(s)) {
                refuse("MsgMustSyncDataFirst");
            } else if ((desc.transport && !desc.transport->upload) || !collect(s, bytes)) {
                refuse("MsgUploadRefused");
            } else if (m_desc.preUpload) {
                // The hook judges only the bytes this firmware knows: of a 40-byte structure with
                // an active size of 32 it gets 32.
                bytes.truncate(activeSize(s));
                const ZuUploadVerdict verdict = m_desc.preUpload(s, bytes);
                if (verdict.kind == ZuUploadVerdict::Refuse && verdict.textKey) refuse(verdict.textKey);
                if (verdict.kind == ZuUploadVerdict::Ask) {
                    // The text itself is the key by which takeTaskAnswers finds the answer, so
                    // structures asking the same text share one.
                    m_structs[size_t(s)].batchQuestion = text(verdict.textKey);
                    check.ask(m_structs[size_t(s)].batchQuestion, verdict.subject, groupTitle(step.group, s));
                }
            }
            // The first refusal ends the check, so questions of later structures are not
            // collected.
            if (check.refused()) return;
        }
    }
}

void ZuParaPageKit::takeTaskAnswers(const DownUpTaskCheck& check)
{
    m_batchReplacesUnsent = check.answerTo(text("MsgDownloadReplacesUnsent")) == 1;
    for (StructRuntime& st : m_structs)
        if (!st.batchQuestion.isEmpty()) st.batchAnswer = check.answerTo(st.batchQuestion);
}

ZuText ZuParaPageKit::taskStepTitle(bool isDownload, int step) const
{
    const std::vector<ZuBatchStep> steps = activeSteps(isDownload);
    if (step < 0 || step >= int(steps.size())) return ZuText();
    const ZuBatchStep& at = steps[size_t(step)];
    // A function step without a title group passes -1 and so gets the page's title.
    if (!at.run || at.titleGroup < 0) return groupTitle(at.run ? -1 : at.group);
    // A group titled "Output" with channel 3 gives "Output 3".
    if (at.titleChannel <= 0) return groupTitle(at.titleGroup);
    ZuText named = ZuText::plain(QStringLiteral("%1 %2"));
    named.arg(groupTitle(at.titleGroup)).arg(at.titleChannel);
    return named;
}
