/*
 * Packs the page's runtime state into one byte array, compares such an array with the present
 * state, and puts it back. The format has no tags or version of its own, so saveState and
 * decodeState must write and read the same values in the same order. Both stateChanges and
 * restoreState go through decodeState, which fills the caller's vectors and leaves the page's
 * members alone, so a state that doesn't fit the present layout is refused before anything is
 * changed.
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

// ---- saved state ----

QByteArray ZuParaPageKit::saveState() const
{
    QByteArray out;
    QDataStream ds(&out, QIODevice::WriteOnly);
    // Counts go out as quint32 because the width of size_t varies by platform, while the stream
    // needs a fixed one.
    ds << quint32(m_structs.size());
    for (const StructRuntime& rt : m_structs)
        ds << rt.copy << rt.confirmed << rt.filled << rt.groupOk << rt.longFilled << rt.channel
           << quint32(rt.channelRecords.size());
    // Records follow in a second pass, after the fixed part of every struct, so a reader knows all
    // channel counts before the first record.
    for (const StructRuntime& rt : m_structs)
        for (size_t n = 0; n < rt.channelRecords.size(); ++n)
            ds << rt.channelRecords[n] << bool(rt.channelFilledFlags[n]);
    ds << quint32(m_groups.size());
    for (const GroupRuntime& g : m_groups)
        ds << g.ok;
    return out;
}

// Returns false on any mismatch with the current descriptor; the output vectors may then be partly
// filled and must not be used.
bool ZuParaPageKit::decodeState(
    const QByteArray& state, std::vector<StructRuntime>& saved, std::vector<bool>& groupOk) const
{
    QDataStream ds(state);
    quint32 structs = 0;
    ds >> structs;
    if (structs != m_structs.size()) return false;
    saved.assign(m_structs.size(), StructRuntime());
    std::vector<quint32> channels(m_structs.size());
    for (size_t s = 0; s < saved.size(); ++s) {
        ds >> saved[s].copy >> saved[s].confirmed >> saved[s].filled >> saved[s].groupOk >> saved[s].longFilled
            >> saved[s].channel >> channels[s];
        const int size = m_desc.structs[s].size;
        if (saved[s].copy.size() != size || saved[s].confirmed.size() != size) return false;
        // The count is bounded before the loop below trusts it. Channels are numbered from 1: with
        // 4 records, a channel of 0 or 5 is refused. With no records the channel isn't checked.
        if (channels[s] > 64 || (channels[s] && (saved[s].channel < 1 || saved[s].channel > int(channels[s]))))
            return false;
    }
    for (size_t s = 0; s < saved.size(); ++s)
        for (quint32 n = 0; n < channels[s]; ++n) {
            QByteArray record;
            bool filled = false;
            ds >> record >> filled;
            if (record.size() != m_desc.structs[s].size) return false;
            saved[s].channelRecords.push_back(record);
            saved[s].channelFilledFlags.push_back(filled);
        }
    quint32 groups = 0;
    ds >> groups;
    if (groups != m_groups.size()) return false;
    groupOk.assign(groups, false);
    for (quint32 g = 0; g < groups; ++g) {
        bool ok = false;
        ds >> ok;
        groupOk[g] = ok;
    }
    // Reads past the end yield empty or zero values rather than stopping, so a truncated state
    // that got through the size checks is caught here.
    return ds.status() == QDataStream::Ok;
}

QStringList ZuParaPageKit::stateChanges(const QByteArray& earlier) const
{
    std::vector<StructRuntime> saved;
    std::vector<bool> groupOk;
    // A state that can't be decoded counts as a change of the whole page, reported by its context
    // alone; an empty list means no difference was found.
    if (!decodeState(earlier, saved, groupOk)) return { QLatin1String(m_desc.context) };
    QStringList out;
    for (size_t s = 0; s < saved.size(); ++s) {
        const StructRuntime& was = saved[s];
        const StructRuntime& now = m_structs[s];
        const bool differs = was.copy != now.copy || was.confirmed != now.confirmed || was.filled != now.filled
            || was.longFilled != now.longFilled;
        if (!m_desc.structs[s].family) {
            if (differs) out << fileObjectName(int(s));
            continue;
        }
        // A family's channels each by its own name: the one shown then, and those whose record changed.
        QList<int> channels;
        if (differs || was.channel != now.channel) channels << was.channel;
        for (size_t n = 0; n < was.channelRecords.size(); ++n) {
            const bool same = n < now.channelRecords.size() && was.channelRecords[n] == now.channelRecords[n]
                && was.channelFilledFlags[n] == now.channelFilledFlags[n];
            // Record index n belongs to channel n + 1. If channel 3 was shown and differs, and
            // record 0 changed too, the list is 3, 1 and sorts to 1, 3; the contains test keeps
            // channel 3 from being named twice.
            if (!same && !channels.contains(int(n) + 1)) channels << int(n) + 1;
        }
        std::sort(channels.begin(), channels.end());
        for (int n : channels)
            out << channelName(int(s), n);
    }
    for (size_t g = 0; g < groupOk.size(); ++g)
        if (groupOk[g] != m_groups[g].ok)
            out << QStringLiteral("%1 %2").arg(QLatin1String(m_desc.context), QLatin1String(m_desc.groups[g].titleKey));
    return out;
}

bool ZuParaPageKit::restoreState(const QByteArray& state)
{
    std::vector<StructRuntime> saved;
    std::vector<bool> groupOk;
    // Decoding everything first makes the restore all or nothing as far as bad input goes.
    if (!decodeState(state, saved, groupOk)) return false;
    for (size_t s = 0; s < saved.size(); ++s) {
        StructRuntime& rt = m_structs[s];
        // Must come before the assignments below, which overwrite what filling the boxes did to
        // the runtime state.
        showFields(int(s), saved[s].copy);
        // The value slots wrote what the boxes show; the saved bytes are the copy.
        rt.copy = saved[s].copy;
        rt.confirmed = saved[s].confirmed;
        rt.filled = saved[s].filled;
        rt.groupOk = saved[s].groupOk;
        rt.longFilled = saved[s].longFilled;
        if (!saved[s].channelRecords.empty()) {
            rt.channelRecords = saved[s].channelRecords;
            rt.channelFilledFlags = saved[s].channelFilledFlags;
            rt.channel = saved[s].channel;
            if (const auto& f = m_desc.structs[s].family) {
                // The id and key depend on the channel, so they are derived again from the
                // restored one; otherwise they would still belong to the channel shown before.
                m_desc.structs[s].id = f->wireId(rt.channel);
                rt.key = f->key(rt.channel);
            }
        }
    }
    // Group results come last, after every showFields call, so the saved values are the ones that
    // stay.
    for (size_t g = 0; g < m_groups.size(); ++g)
        m_groups[g].ok = groupOk[g];
    return true;
}
