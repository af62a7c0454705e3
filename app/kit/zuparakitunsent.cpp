/*
 * Keeps values that were typed or imported until they are uploaded, and holds back downloads that
 * would replace them. A typed value lives beside the registry as a whole edited record together
 * with the registry bytes it started from, so an edit whose base has changed is dropped when next
 * looked up. Input enters through noteInput, is stored by noteEdited and reaches other pages on
 * the same entry through shareEdit. Structures kept as own copies use two flags per page and
 * structure instead. The download checks here all rest on holdsUnsent.
 */
#include "zuparakit_p.h"
#include "zuparapagekit.h"

#include "zucontainerkit.h"
#include "zucustommessagebox.h"
#include "zufieldadapter.h"
#include "zulogenglish.h"
#include "zulogger.h"

#include <QAbstractSpinBox>

#include <algorithm>
#include <iterator>
#include <map>

using namespace zukit;

// ---- values kept until an upload ----

// The values kept live with the registry whose entries they change (several pages show the same
// entry); an entry whose bytes changed otherwise (a reset registry, another store) holds none.

std::vector<ZuParaPageKit*>& ZuParaPageKit::liveKits()
{
    return registry().unsent().m_kits;
}

std::map<QString, QByteArray>& ZuParaPageKit::importedEntries()
{
    return registry().unsent().m_imported;
}

std::map<QString, ZuUnsentValues::Edit>& ZuParaPageKit::editedEntries()
{
    return registry().unsent().m_edited;
}

ZuUnsentValues::OwnCopy& ZuParaPageKit::ownUnsent(int s)
{
    // The index creates a missing record, so this is for writing; const readers use ownUnsentIf,
    // which leaves the map alone. The kit's destructor erases the records under its own address.
    return registry().unsent().m_ownCopies[{ this, s }];
}

const ZuUnsentValues::OwnCopy* ZuParaPageKit::ownUnsentIf(int s) const
{
    const auto& own = registry().unsent().m_ownCopies;
    const auto it = own.find({ this, s });
    return it == own.end() ? nullptr : &it->second;
}

bool ZuParaPageKit::editedUnsent(int s) const
{
    if (isOwnCopy(s)) {
        const ZuUnsentValues::OwnCopy* own = ownUnsentIf(s);
        return own && own->edited;
    }
    QByteArray record;
    if (!editedEntry(registryKey(s), record)) return false;
    // at() cannot throw here: editedEntry has just confirmed the entry, after removing it if its
    // base no longer matched. An edit made only on another page gives false.
    const auto& editors = editedEntries().at(registryKey(s)).editors;
    return std::find(editors.begin(), editors.end(), this) != editors.end();
}

bool ZuParaPageKit::isUserInput(const QObject* input)
{
    // A box tells; a box that cannot tell is taken as set by code.
    if (qobject_cast<const QAbstractSpinBox*>(input)) return ZuFieldAdapter::userInputAt(input);
    return input != nullptr;
}

bool ZuParaPageKit::markEdited(const QObject* input, int s, int f)
{
    if (!isUserInput(input)) return false;
    noteInput(s, f);
    return true;
}

void ZuParaPageKit::noteInput(int s, int f)
{
    m_structs[size_t(s)].inputInFlight = true;
    noteEdited(s, f);
}

// Stores the page's edit of field f under the registry key, or just sets a flag for an own copy. A
// negative f takes over all fields of the page that copyField accepts. Nothing is kept when the
// registry cannot supply the base bytes.
void ZuParaPageKit::noteEdited(int s, int f)
{
    if (isOwnCopy(s)) {
        ownUnsent(s).edited = true;
        return;
    }
    const QString key = registryKey(s);
    const int size = m_desc.structs[size_t(s)].size;
    ZuUnsentValues::Edit e { QByteArray(size, '\0'), false, QByteArray(), { this } };
    if (!registry().copyParaData(key, raw(e.base), size, &e.baseValid)) return;
    // The first edit of the entry: the upload bytes of the page; a later one changes the kept
    // record by the field edited (the others may hold edits made on another page).
    QByteArray before;
    if (!editedEntry(key, before)) {
        // With no earlier edit the registry bytes are the comparison base, so shareEdit passes on
        // exactly what this edit changed.
        before = e.base;
        if (!collect(s, e.record)) return;
    } else {
        e.record = before;
        // Earlier editors are carried over because the entry is replaced as a whole below; this
        // page is already first in the list and must not appear twice.
        for (const ZuParaPageKit* kit : editedEntries().at(key).editors)
            if (kit != this) e.editors.push_back(kit);
        for (int i = 0; i < int(m_desc.structs[size_t(s)].fields.size()); ++i)
            if (f < 0 || i == f) copyField(s, i, e.record);
    }
    editedEntries()[key] = e;
    shareEdit(key, before, e.record);
}

// Copies only bytes that differ between before and after. With before 01 02 03, after 01 05 03 and
// another page holding 09 02 03, that page ends with 09 05 03: its own first byte survives.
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
            // Show first, assign afterwards: showFields compares the new bytes with rt.copy and
            // skips boxes whose value is equal, so the reverse order would leave old values on
            // screen.
            kit->showFields(int(s), copy);
            rt.copy = copy;
        }
    }
}

// Tells whether the page can reach the entry, counting every channel of a family and not just the
// shown one. An edit of channel 3 therefore stays while the page shows channel 1.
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

// The kit's destructor calls this after leaving liveKits; before that, the closing page would
// still count as a user of its entries.
void ZuParaPageKit::dropEditsOfNoPage()
{
    const auto moved = [](const QString& key) {
        const auto& kits = liveKits();
        return std::any_of(kits.begin(), kits.end(), [&key](const ZuParaPageKit* kit) { return kit->movesEntry(key); });
    };
    // erase returns the next valid iterator, so the loop must not advance by itself.
    for (auto it = editedEntries().begin(); it != editedEntries().end();)
        it = moved(it->first) ? std::next(it) : editedEntries().erase(it);
    for (auto it = importedEntries().begin(); it != importedEntries().end();)
        it = moved(it->first) ? std::next(it) : importedEntries().erase(it);
}

// Looks up a kept edit and also cleans up: if the registry's bytes or valid flag differ from the
// stored base, the entry is erased and false returned. Iterators to that entry do not survive such
// a call. On false, out is left as it was.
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

// Order of sources: the page's own copy, then a kept edit, then the registry.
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
    if (isOwnCopy(s)) {
        ownUnsent(s).imported = true;
        return;
    }
    markImportedEntry(registryKey(s), m_desc.structs[size_t(s)].size);
}

// Must run after the import has been stored, since it takes the registry's present bytes as the
// mark that holdsUnsent later compares with.
void ZuParaPageKit::markImportedEntry(const QString& key, int size)
{
    QByteArray bytes(size, '\0');
    if (registry().copyParaData(key, raw(bytes), size)) importedEntries()[key] = bytes;
    // The imported values replace an edit.
    forgetEdited(key);
}

bool ZuParaPageKit::holdsUnsent(int s) const
{
    if (isOwnCopy(s)) {
        const ZuUnsentValues::OwnCopy* own = ownUnsentIf(s);
        return own && (own->edited || own->imported);
    }
    QByteArray edited;
    if (editedEntry(registryKey(s), edited)) return true;
    const auto it = importedEntries().find(registryKey(s));
    if (it == importedEntries().end()) return false;
    QByteArray now(it->second.size(), '\0');
    // An import counts only while the registry still holds the very bytes imported; a later change
    // of the entry ends it without anyone clearing the mark.
    return registry().copyParaData(it->first, raw(now), now.size()) && now == it->second;
}

// Ends the unsent state of a structure; editedSince says that newer input must stay marked.
void ZuParaPageKit::settleUnsent(int s, bool editedSince)
{
    if (isOwnCopy(s)) {
        ZuUnsentValues::OwnCopy& own = ownUnsent(s);
        own.imported = false;
        own.edited = editedSince;
        return;
    }
    importedEntries().erase(registryKey(s));
    // The old edit goes before noteEdited runs, so that it takes the first-edit branch and builds
    // a new record on the registry's current bytes instead of extending the old one.
    forgetEdited(registryKey(s));
    if (editedSince) noteEdited(s, -1);
}

// One unsent structure in the chain stops the download of the whole group. Returns true only if a
// download really began.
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
    // startDownload may end without starting, so the state is checked before the transfer is
    // marked unasked; dropsUnaskedReply relies on that mark.
    if (t.state != PARA_TRANS_DOWNLOAD) return false;
    t.unasked = true;
    return true;
}

// A true result means the transfer has been abandoned and the reply must not be applied. Downloads
// not marked unasked are left alone.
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
    // Runs through the whole chain, so the log names each structure kept, where
    // startDownloadUnasked stops at the first.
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
        // Steps with a run function of their own are passed over; the others are checked structure
        // by structure.
        if (step.run) continue;
        for (int s : activeChain(step.group))
            if (holdsUnsent(s))
                check.ask(text("MsgDownloadReplacesUnsent"), unsentName(s).shown(), groupTitle(step.group, s));
    }
}

// Picks the structure's own title, else the group's. The page's place in the window is used only
// when both are absent and the place is known; an empty group key counts as absent.
ZuText ZuParaPageKit::structureTitle(int s) const
{
    const ZuParaStruct& desc = m_desc.structs[size_t(s)];
    // Without a title of the structure or its group the page is named as the window shows it:
    // the entries a user follows to it.
    const char* groupKey = m_desc.groups[size_t(desc.group)].titleKey;
    if (!desc.titleKey && !(groupKey && *groupKey) && !ZuContainerKit::placeOf(m_page).isEmpty())
        return ZuContainerKit::placeText(m_page);
    return desc.titleKey ? keyText(desc.titleKey) : groupTitle(desc.group, s);
}

// Adds the channel for a family, so a title "Limits" on channel 3 becomes "Limits 3" and channels
// stay distinct in questions.
ZuText ZuParaPageKit::unsentName(int s) const
{
    const ZuText title = structureTitle(s);
    if (!m_desc.structs[size_t(s)].family) return title;
    ZuText named = ZuText::plain(QStringLiteral("%1 %2"));
    named.arg(title).arg(m_structs[size_t(s)].channel);
    return named;
}

// Returns true without asking when nothing in the chain is unsent. Otherwise one question covers
// all names; shown and logged names are collected apart because their wording can differ.
bool ZuParaPageKit::confirmsReplacing(const std::vector<int>& chain)
{
    DownUpTaskCheck::Question q;
    QStringList logged;
    for (int s : chain) {
        if (!holdsUnsent(s)) continue;
        // Records of one place share their name: it is named once.
        const ZuText name = unsentName(s);
        if (!q.subjects.contains(name.shown())) q.subjects << name.shown();
        if (!logged.contains(name.logged())) logged << name.logged();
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
