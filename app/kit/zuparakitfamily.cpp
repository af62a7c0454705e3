/*
 * Lets one structure stand for a numbered set of records, its channels counted from 1, with one of
 * them shown at a time. Registry-backed channels each live under their own key, and showChannel
 * only re-points the structure. Own-copy channels are parked in vectors, except that the shown
 * channel's record, flag and edit live in the structure itself until another channel is shown.
 * writeFamily and readFamily move the registry records to and from the parameter file.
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
#include <QScopedValueRollback>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace zukit;

// ---- record families ----

void ZuParaPageKit::repoint(int s, int wireId, const QString& key)
{
    // An upload of the structure in flight is for the record it leaves: its acknowledgement is
    // no longer taken, nor are its bytes sent again to the new one. (An acknowledgement of a
    // structure on its own commands names no wire id.)
    if (!m_desc.structs[size_t(s)].transport && wireId != m_desc.structs[size_t(s)].id)
        for (size_t g = 0; g < m_groups.size(); ++g) {
            const Transfer& t = m_groups[g].transfer;
            if (t.state == PARA_TRANS_UPLOAD && !t.downloading && structOfGroupChain(int(g)) == s) {
                ZULogger::instance()->warn(0,
                    "Upload of parameter 0x%x left unanswered: the page turned to parameter 0x%x", t.currentId, wireId);
                // abandonTransfer ends the transfer silently, so the failure is flashed
                // separately.
                abandonTransfer(int(g));
                flash(int(g), false);
            }
        }
    // Changed only after the loop, which compares the new id with the old one to tell whether the
    // record really changes.
    m_desc.structs[size_t(s)].id = wireId;
    StructRuntime& rt = m_structs[size_t(s)];
    // An edit of the page copy belongs to the entry it was made on (a registry entry keeps it
    // under its key).
    if (key != registryKey(s) && isOwnCopy(s)) ownUnsent(s).edited = false;
    // Set after the edit check above, which needs the old key to see that the entry changes.
    rt.key = key;
    // For an own copy the filled flag comes from the parked channel flags, which showChannel puts
    // back.
    if (isOwnCopy(s)) return;
    // The bytes read here are thrown away; the read only tells whether the new entry holds a valid
    // record of this size.
    QByteArray probe(m_desc.structs[size_t(s)].size, '\0');
    bool valid = false;
    rt.filled = registry().copyParaData(registryKey(s), raw(probe), probe.size(), &valid) && valid;
}

bool ZuParaPageKit::showChannel(int s, int channel, bool display)
{
    const ZuParaStruct& desc = m_desc.structs[size_t(s)];
    if (!desc.family || desc.family->wireId(channel) < 0) return false;
    StructRuntime& rt = m_structs[size_t(s)];
    if (isOwnCopy(s)) {
        // The shown channel's record goes back to its place, the new one's comes out.
        const size_t count = size_t(std::max(desc.family->count, std::max(rt.channel, channel)));
        // The vectors only grow: when the count drops from 8 to 4, the records parked for channels
        // 5 to 8 stay.
        if (rt.channelRecords.size() < count) {
            rt.channelRecords.resize(count, QByteArray(desc.size, '\0'));
            rt.channelFilledFlags.resize(count, false);
        }
        std::vector<QByteArray>& edits = ownUnsent(s).channelEdits;
        edits.resize(rt.channelRecords.size());
        // Parking uses the old channel number, so it has to be done before rt.channel changes;
        // otherwise the old record would land in the new channel's place.
        rt.channelRecords[size_t(rt.channel - 1)] = rt.confirmed;
        rt.channelFilledFlags[size_t(rt.channel - 1)] = rt.filled;
        // Empty bytes mean that the channel has no edit; a parked edit is the whole page copy, not
        // just the changed fields.
        edits[size_t(rt.channel - 1)] = editedUnsent(s) ? rt.copy : QByteArray();
        rt.channel = channel;
        // repoint clears the edited flag when the key changes, so the flag is set again below from
        // the new channel's parked edit.
        repoint(s, desc.family->wireId(channel), desc.family->key(channel));
        rt.confirmed = rt.channelRecords[size_t(channel - 1)];
        rt.filled = rt.channelFilledFlags[size_t(channel - 1)];
        // The channel's edit not uploaded yet, else its confirmed record.
        const QByteArray edit = ownUnsent(s).channelEdits[size_t(channel - 1)];
        ownUnsent(s).edited = !edit.isEmpty();
        const QByteArray& shown = edit.isEmpty() ? rt.confirmed : edit;
        // An edit is shown even on a channel that was never read, since the user typed it.
        showChannelRecord(s, shown, display, rt.filled || !edit.isEmpty());
        return true;
    }
    rt.channel = channel;
    repoint(s, desc.family->wireId(channel), desc.family->key(channel));
    QByteArray bytes;
    // Has to follow repoint, because currentRecord looks up the entry the structure points at now.
    if (currentRecord(s, bytes)) showChannelRecord(s, bytes, display, currentRecordKnown(s));
    return true;
}

// Ends in one of three ways: only the page copy changes, the widgets show the record, or the
// widgets show no value.
void ZuParaPageKit::showChannelRecord(int s, const QByteArray& bytes, bool display, bool known)
{
    if (!display) {
        m_structs[size_t(s)].copy = bytes;
        return;
    }
    if (known) {
        showWithoutSync(s, bytes);
        return;
    }
    // A channel nobody read keeps its bytes in the page copy but shows no value.
    if (bytes.size() != m_desc.structs[size_t(s)].size) return;
    m_structs[size_t(s)].copy = bytes;
    showUnread(s);
}

QByteArray ZuParaPageKit::channelRecord(int s, int channel) const
{
    const ZuParaStruct& desc = m_desc.structs[size_t(s)];
    const StructRuntime& rt = m_structs[size_t(s)];
    // The parked place of the shown channel may be out of date, as it is only written when another
    // channel is shown.
    if (channel == rt.channel) return rt.confirmed;
    // A channel without a parked record reads as zeros; channelFilled tells these from a real
    // record of zeros.
    if (channel < 1 || size_t(channel) > rt.channelRecords.size()) return QByteArray(desc.size, '\0');
    return rt.channelRecords[size_t(channel - 1)];
}

bool ZuParaPageKit::channelFilled(int s, int channel) const
{
    const StructRuntime& rt = m_structs[size_t(s)];
    if (channel == rt.channel) return rt.filled;
    return channel >= 1 && size_t(channel) <= rt.channelFilledFlags.size()
        && rt.channelFilledFlags[size_t(channel - 1)];
}

bool ZuParaPageKit::storeChannel(int s, int channel, const QByteArray& bytes)
{
    const ZuParaStruct& desc = m_desc.structs[size_t(s)];
    if (!desc.family || !isOwnCopy(s) || desc.family->wireId(channel) < 0 || bytes.size() != desc.size) return false;
    StructRuntime& rt = m_structs[size_t(s)];
    // The shown channel has to go through applyBytes so that widgets, page copy and confirmed
    // bytes stay in step. Other channels are written straight into their place, without a range
    // check.
    if (channel == rt.channel) {
        QByteArray data = bytes;
        return applyBytes(s, data, true, true);
    }
    const size_t count = size_t(std::max(desc.family->count, channel));
    if (rt.channelRecords.size() < count) {
        rt.channelRecords.resize(count, QByteArray(desc.size, '\0'));
        rt.channelFilledFlags.resize(count, false);
    }
    rt.channelRecords[size_t(channel - 1)] = bytes;
    rt.channelFilledFlags[size_t(channel - 1)] = true;
    // The stored record replaces an edit of the channel.
    std::vector<QByteArray>& edits = ownUnsent(s).channelEdits;
    // The edits are sized by showChannel, so the list can still be shorter than the channel number
    // here.
    if (size_t(channel) <= edits.size()) edits[size_t(channel - 1)].clear();
    return true;
}

bool ZuParaPageKit::checkChannel(int s, int channel, const QByteArray& bytes)
{
    const ZuParaStruct& desc = m_desc.structs[size_t(s)];
    if (!desc.family || desc.family->wireId(channel) < 0 || bytes.size() != desc.size) return false;
    // Makes the over-range entries name this channel instead of the shown one; the old value comes
    // back on return.
    const QScopedValueRollback<int> checked(m_checkedChannel, channel);
    QByteArray data = bytes;
    // With both flags false the values are only listed: nothing is shown, stored or marked.
    return applyBytes(s, data, false, false);
}

void ZuParaPageKit::setChannelCount(int s, int count)
{
    ZuParaStruct& desc = m_desc.structs[size_t(s)];
    if (!desc.family) return;
    // With a catalogue of 8 channels, 12 becomes 8 and -1 becomes 0; without one, only negative
    // counts are corrected.
    desc.family->count = desc.family->catalogue ? qBound(0, count, desc.family->catalogue->count) : qMax(0, count);
    // When channel 6 is shown and the count drops to 4, the structure goes back to channel 1.
    if (m_structs[size_t(s)].channel > desc.family->count) showChannel(s, 1);
}

bool ZuParaPageKit::showWithoutSync(int s, const QByteArray& bytes)
{
    if (bytes.size() != m_desc.structs[size_t(s)].size) return false;
    if (m_desc.beforeShow) m_desc.beforeShow(s, bytes);
    showFields(s, bytes);
    // Replaced only after showFields, which goes by the old page copy to find the widgets that
    // differ.
    m_structs[size_t(s)].copy = bytes;
    return true;
}

void ZuParaPageKit::writeFamily(int s, QJsonObject& json) const
{
    const ZuParaStruct& desc = m_desc.structs[size_t(s)];
    const ZuRecordFamily& f = *desc.family;
    QJsonObject object;
    object.insert(QStringLiteral("VerNo"), 1);
    for (int n = 1; n <= f.count; ++n) {
        QByteArray bytes(desc.size, '\0');
        // A channel that the registry cannot supply is left out of the object.
        if (!registry().copyParaData(f.key(n), raw(bytes), desc.size)) continue;
        QJsonObject channel;
        for (const ZuRecordFamily::Member& m : f.members) {
            const ZuParaField& field = desc.fields[size_t(m.field)];
            const double v = zuwire::read(raw(bytes) + field.offset, field.wire);
            // Values are written as text. Nine significant digits bring a 32-bit float back
            // unchanged: 0.1 is written as 0.100000001.
            channel.insert(QLatin1String(m.name),
                zuwire::isFloat(field.wire) ? QString::number(v, 'g', 9) : QString::number(qint64(v)));
        }
        object.insert(QLatin1String(f.prefix) + QString::number(n), channel);
    }
    json.insert(QLatin1String(f.object), object);
}

namespace {
// A member of a family channel object: decimal text (or a JSON number) that the wire type holds;
// else why not.
bool memberValue(const QJsonValue& value, ZuWire wire, double& out, zuconv::Refusal& why)
{
    bool ok = value.isDouble();
    out = value.toDouble();
    if (value.isString()) out = value.toString().trimmed().toDouble(&ok);
    // The reason is filled in ahead of each test, so it means something only when the function
    // returns false.
    why.value = value;
    why.why = value.isUndefined() ? zuconv::Refusal::Missing : zuconv::Refusal::NotNumber;
    // The text "inf" or "nan" converts without an error, hence the separate finite test.
    if (!ok || !std::isfinite(out)) return false;
    if (zuwire::isFloat(wire)) return true;
    why.why = zuconv::Refusal::NotWhole;
    // For a whole-number type "12.0" passes and "12.5" is refused.
    if (out != std::trunc(out)) return false;
    // The limits travel with the refusal: for a type holding 0 to 255, 300 is refused together
    // with both numbers.
    why = { why.path, value, zuconv::Refusal::OutOfRange, qint64(zuwire::lowest(wire)), qint64(zuwire::highest(wire)) };
    return out >= zuwire::lowest(wire) && out <= zuwire::highest(wire);
}
} // namespace

// Reads every channel into rows before it writes the first one, so a bad member in channel 7
// leaves channels 1 to 6 of the registry unchanged.
bool ZuParaPageKit::readFamily(int s, const QJsonObject& json, bool realLoad)
{
    const ZuParaStruct& desc = m_desc.structs[size_t(s)];
    const ZuRecordFamily& f = *desc.family;
    bool found = false;
    const QJsonObject object = zuconv::findObject(json, QLatin1String(f.object), &found);
    if (!found || object.isEmpty()) {
        zuconv::refuseWrongType(json, QLatin1String(f.object), &m_refusals);
        return false;
    }
    std::vector<QByteArray> rows;
    for (int n = 1; n <= f.count; ++n) {
        const QString key = QLatin1String(f.prefix) + QString::number(n);
        const QJsonValue channel = object.value(key);
        if (!channel.isObject()) {
            zuconv::refuseWrongType(object, key, &m_refusals);
            return false;
        }
        QByteArray bytes(desc.size, '\0');
        // Starts from the entry's present bytes, so that parts of the record no member covers keep
        // their values.
        registry().copyParaData(f.key(n), raw(bytes), desc.size);
        // Every member of the channel is looked at: each one refused is named.
        bool refused = false;
        for (const ZuRecordFamily::Member& m : f.members) {
            const ZuParaField& field = desc.fields[size_t(m.field)];
            double v = 0;
            zuconv::Refusal why { key + QLatin1Char('.') + QLatin1String(m.name) };
            if (!memberValue(channel.toObject().value(QLatin1String(m.name)), field.wire, v, why)) {
                m_refusals << why;
                refused = true;
                continue;
            }
            zuwire::write(raw(bytes) + field.offset, field.wire, v);
        }
        // Stops at the first channel with a refused member; later channels are not looked at.
        if (refused) return false;
        rows.push_back(bytes);
    }
    // The checking pass ends here, with refusals collected but nothing stored.
    if (!realLoad) return true;
    // Only entries whose bytes the registry accepted are marked as imported.
    for (int n = 1; n <= f.count; ++n)
        if (registry().setParaData(f.key(n), raw(rows[size_t(n - 1)]), desc.size))
            markImportedEntry(f.key(n), desc.size);
    // Showing the same channel again fetches the imported bytes and renews the filled flag.
    showChannel(s, m_structs[size_t(s)].channel);
    ZUPrivateWidget::updateGroupState(m_groups[size_t(desc.group)].box, m_structs[size_t(s)].groupOk, true);
    return true;
}
