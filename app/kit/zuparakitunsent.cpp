#include "zuparakit_p.h"
#include "zuparapagekit.h"

#include "zucustommessagebox.h"
#include "zulogenglish.h"
#include "zulogger.h"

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
    if (!isOwnCopy(s)) importedEntries().erase(registryKey(s));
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

ZuText ZuParaPageKit::unsentName(int s) const
{
    const ZuParaStruct& desc = m_desc.structs[size_t(s)];
    const ZuText title = desc.titleKey ? keyText(desc.titleKey) : groupTitle(desc.group, s);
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
