#include "zuparakit_p.h"
#include "zuparapagekit.h"

#include "zucontainerkit.h"
#include "zucustommessagebox.h"
#include "zulogenglish.h"
#include "zulogger.h"

#include <QPointer>

#include <algorithm>
#include <iterator>
#include <map>

using namespace zukit;

// ---- values kept until an upload ----

namespace {

// Registry entries an import stored and no upload has sent since, with the bytes it stored:
// shared by every kit, since several pages show the same entry. An entry whose bytes changed
// otherwise (a reset registry, another store) holds no imported values any more.
std::map<QString, QByteArray>& importedEntries()
{
    static std::map<QString, QByteArray> entries;
    return entries;
}

} // namespace

std::vector<ZuParaPageKit*>& ZuParaPageKit::liveKits()
{
    static std::vector<ZuParaPageKit*> kits;
    return kits;
}

namespace {

// Registry entries the user edited that no upload has sent since: the record the edit made over
// the registry's bytes of the moment. Shared like the imported ones; an entry whose registry
// bytes changed since (a store, a reset registry) holds no edit any more.
struct EditedEntry {
    QByteArray base;
    bool baseValid = false;
    QByteArray record;
};

std::map<QString, EditedEntry>& editedEntries()
{
    static std::map<QString, EditedEntry> entries;
    return entries;
}

} // namespace

void ZuParaPageKit::markEdited(int s, int f)
{
    noteEdited(s, f);
}

void ZuParaPageKit::noteEdited(int s, int f)
{
    m_structs[size_t(s)].editedUnsent = true;
    if (isOwnCopy(s)) return;
    const QString key = registryKey(s);
    const int size = m_desc.structs[size_t(s)].size;
    EditedEntry e { QByteArray(size, '\0'), false, QByteArray() };
    if (!registry().copyParaData(key, raw(e.base), size, &e.baseValid)) return;
    // The first edit of the entry: the upload bytes of the page; a later one changes the kept
    // record by the field edited (the others may hold edits made on another page).
    QByteArray before;
    if (!editedEntry(key, before)) {
        before = e.base;
        if (!collect(s, e.record)) return;
    } else {
        e.record = before;
        for (int i = 0; i < int(m_desc.structs[size_t(s)].fields.size()); ++i)
            if (f < 0 || i == f) copyField(s, i, e.record);
    }
    editedEntries()[key] = e;
    shareEdit(key, before, e.record);
}

void ZuParaPageKit::shareEdit(const QString& key, const QByteArray& before, const QByteArray& after) const
{
    // The other pages on the entry show the bytes the edit changed; their other values stay.
    for (ZuParaPageKit* kit : liveKits()) {
        for (size_t s = 0; s < kit->m_structs.size(); ++s) {
            StructRuntime& rt = kit->m_structs[s];
            if (kit == this || kit->isOwnCopy(int(s)) || kit->registryKey(int(s)) != key) continue;
            if (rt.copy.size() != after.size() || before.size() != after.size()) continue;
            QByteArray copy = rt.copy;
            for (int i = 0; i < after.size(); ++i)
                if (before[i] != after[i]) copy[i] = after[i];
            if (copy == rt.copy) continue;
            kit->showFields(int(s), copy);
            rt.copy = copy;
        }
    }
}

bool ZuParaPageKit::movesEntry(const QString& key) const
{
    for (size_t s = 0; s < m_structs.size(); ++s) {
        if (isOwnCopy(int(s))) continue;
        if (registryKey(int(s)) == key) return true;
        if (const auto& f = m_desc.structs[s].family)
            for (int n = 1; n <= f->count; ++n)
                if (f->key(n) == key) return true;
    }
    return false;
}

void ZuParaPageKit::dropEditsOfNoPage()
{
    for (auto it = editedEntries().begin(); it != editedEntries().end();) {
        const auto& kits = liveKits();
        const bool moved = std::any_of(
            kits.begin(), kits.end(), [&it](const ZuParaPageKit* kit) { return kit->movesEntry(it->first); });
        it = moved ? std::next(it) : editedEntries().erase(it);
    }
}

bool ZuParaPageKit::editedEntry(const QString& key, QByteArray& out)
{
    const auto it = editedEntries().find(key);
    if (it == editedEntries().end()) return false;
    QByteArray now(it->second.base.size(), '\0');
    bool valid = false;
    if (!registry().copyParaData(key, raw(now), now.size(), &valid) || now != it->second.base
        || valid != it->second.baseValid) {
        editedEntries().erase(it);
        return false;
    }
    out = it->second.record;
    return true;
}

void ZuParaPageKit::forgetEdited(const QString& key)
{
    editedEntries().erase(key);
}

bool ZuParaPageKit::currentRecord(int s, QByteArray& out) const
{
    if (isOwnCopy(s)) {
        out = m_structs[size_t(s)].copy;
        return true;
    }
    if (editedEntry(registryKey(s), out)) return true;
    const int size = m_desc.structs[size_t(s)].size;
    out = QByteArray(size, '\0');
    return registry().copyParaData(registryKey(s), raw(out), size);
}

bool ZuParaPageKit::currentRecordKnown(int s) const
{
    QByteArray edited;
    return m_structs[size_t(s)].filled || editedEntry(registryKey(s), edited);
}

void ZuParaPageKit::markImported(int s)
{
    StructRuntime& rt = m_structs[size_t(s)];
    if (isOwnCopy(s)) {
        rt.importedUnsent = true;
        return;
    }
    markImportedEntry(registryKey(s), m_desc.structs[size_t(s)].size);
}

void ZuParaPageKit::markImportedEntry(const QString& key, int size)
{
    QByteArray bytes(size, '\0');
    if (registry().copyParaData(key, raw(bytes), size)) importedEntries()[key] = bytes;
    // The imported values replace an edit.
    forgetEdited(key);
}

void ZuParaPageKit::forgetImportedEntries()
{
    importedEntries().clear();
}

bool ZuParaPageKit::holdsUnsent(int s) const
{
    const StructRuntime& rt = m_structs[size_t(s)];
    if (rt.editedUnsent) return true;
    if (isOwnCopy(s)) return rt.importedUnsent;
    QByteArray edited;
    if (editedEntry(registryKey(s), edited)) return true;
    const auto it = importedEntries().find(registryKey(s));
    if (it == importedEntries().end()) return false;
    QByteArray now(it->second.size(), '\0');
    return registry().copyParaData(it->first, raw(now), now.size()) && now == it->second;
}

void ZuParaPageKit::settleUnsent(int s, bool editedSince)
{
    StructRuntime& rt = m_structs[size_t(s)];
    rt.importedUnsent = false;
    rt.editedUnsent = editedSince;
    if (isOwnCopy(s)) return;
    importedEntries().erase(registryKey(s));
    forgetEdited(registryKey(s));
    if (editedSince) noteEdited(s, -1);
}

bool ZuParaPageKit::startDownloadUnasked(int group)
{
    if (group < 0 || size_t(group) >= m_groups.size()) return false;
    for (int s : activeChain(group)) {
        if (!holdsUnsent(s)) continue;
        keptUnsent(s);
        return false;
    }
    startDownload(group);
    Transfer& t = m_groups[size_t(group)].transfer;
    if (t.state != PARA_TRANS_DOWNLOAD) return false;
    t.unasked = true;
    return true;
}

bool ZuParaPageKit::dropsUnaskedReply(int group, int s)
{
    if (!m_groups[size_t(group)].transfer.unasked || !holdsUnsent(s)) return false;
    // Values stored while the read travelled (an import) stay: the read ends without a trace.
    keptUnsent(s);
    abandonTransfer(group);
    return true;
}

void ZuParaPageKit::keptUnsent(int s) const
{
    ZULogger::instance()->info(
        1, "%s holds values not uploaded yet: kept, not read from the controller", registryKey(s).toUtf8().constData());
}

bool ZuParaPageKit::batchKeepsUnsent(int group) const
{
    if (m_batchReplacesUnsent || group < 0 || size_t(group) >= m_groups.size()) return false;
    bool kept = false;
    for (int s : activeChain(group)) {
        if (!holdsUnsent(s)) continue;
        keptUnsent(s);
        kept = true;
    }
    return kept;
}

void ZuParaPageKit::checkReplacingUnsent(DownUpTaskCheck& check) const
{
    for (const ZuBatchStep& step : activeSteps(true)) {
        if (step.run) continue;
        for (int s : activeChain(step.group))
            if (holdsUnsent(s))
                check.ask(text("MsgDownloadReplacesUnsent"), unsentName(s).shown(), groupTitle(step.group, s));
    }
}

ZuText ZuParaPageKit::unsentName(int s) const
{
    const ZuParaStruct& desc = m_desc.structs[size_t(s)];
    ZuText title = desc.titleKey ? keyText(desc.titleKey) : groupTitle(desc.group, s);
    // Without a title of the structure or its group the page is named as the window shows it:
    // the entries a user follows to it.
    const char* groupKey = m_desc.groups[size_t(desc.group)].titleKey;
    if (!desc.titleKey && !(groupKey && *groupKey) && !ZuContainerKit::placeOf(m_page).isEmpty()) {
        const QPointer<const QWidget> page(m_page);
        title = ZuText::made([page](const ZuText::Translate& translate) {
            return page ? ZuContainerKit::placeOf(page, translate) : QString();
        });
    }
    if (!desc.family) return title;
    ZuText named = ZuText::plain(QStringLiteral("%1 %2"));
    named.arg(title).arg(m_structs[size_t(s)].channel);
    return named;
}

bool ZuParaPageKit::confirmsReplacing(const std::vector<int>& chain)
{
    DownUpTaskCheck::Question q;
    QStringList logged;
    for (int s : chain) {
        if (!holdsUnsent(s)) continue;
        const ZuText name = unsentName(s);
        q.subjects << name.shown();
        logged << name.logged();
    }
    if (q.subjects.isEmpty()) return true;
    q.text = text("MsgDownloadReplacesUnsent");
    const bool yes = ZuCustomMessageBox::question(nullptr, text("MsgQuestion"), q.shown()) == QDialogButtonBox::Yes;
    const QByteArray names = logged.join(QStringLiteral(", ")).toUtf8();
    if (yes)
        ZULogger::instance()->info(
            1, "%s: values not uploaded yet replaced by the download the user confirmed", names.constData());
    else
        ZULogger::instance()->info(
            1, "%s: download declined by the user, values not uploaded yet kept", names.constData());
    // A batch that started while the question was open owns the page now.
    return yes && m_item.taskMode() == DOWNUP_TASK_MANUAL;
}
