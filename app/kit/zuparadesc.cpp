/*
 * Builds the parts of a page description from the catalogue and answers lookups on them. Names are
 * resolved once, when the page is described; ids and sizes that depend on vehicle type or firmware
 * are worked out at each call. An unknown name raises no error here: it yields size 0, an empty
 * family, index -1 or a shorter chain.
 */
#include "zuparadesc.h"

#include "zujsonconvert.h"

#include <QString>

// ---- structures ----

ZuParaStruct ZuParaStruct::of(const char* name, int group)
{
    const zucat::Para* p = zucat::find(name);
    // The braces fill the first eight members by position, name to toJson, so reordering them in
    // the struct means changing this line and the one in pointedLater.
    ZuParaStruct s { name, p ? p->wireId : int(zucat::kWireNone), p ? p->size : 0, nullptr, group, {}, {}, {} };
    s.para = p;
    s.object = p ? p->object : nullptr;
    // A channel of a family: its wire id and record size.
    int channel = 0;
    const zucat::ChannelFamily* f = p ? nullptr : zucat::findFamily(name, &channel);
    if (f && channel > 0) {
        s.id = zucat::channelWireId(*f, channel);
        s.size = f->size;
    }
    return s;
}

ZuParaStruct ZuParaStruct::pointedLater(const char* name, const char* table, int group)
{
    const zuconv::Structure* t = zuconv::findStructure(QLatin1String(table));
    ZuParaStruct s { name, 0, t ? t->size : 0, nullptr, group, {}, {}, {} };
    s.memberTable = table;
    return s;
}

int ZuParaStruct::idOn(PROTOCOL_TYPE vehicleType) const
{
    // A family channel has no catalogue row, so its id is the same on every vehicle type.
    return para ? zucat::wireId(*para, vehicleType) : id;
}

int ZuParaStruct::sizeOn(const tVer& version, PROTOCOL_TYPE vehicleType) const
{
    if (version.firmwareType == zuversion::kUnknownType) {
        if (!shortWhileUnknown) return size;
        int shortest = size;
        for (const ShortForm& f : shortForms) {
            if (f.vehicles.empty() || std::find(f.vehicles.begin(), f.vehicles.end(), vehicleType) != f.vehicles.end())
                shortest = std::min(shortest, f.size);
        }
        return shortest;
    }
    int result = size;
    const ShortForm* best = nullptr;
    for (const ShortForm& f : shortForms) {
        if (zuversion::compare(version, f.major, f.minor, f.patch) >= 0) continue;
        if (!f.vehicles.empty() && std::find(f.vehicles.begin(), f.vehicles.end(), vehicleType) == f.vehicles.end())
            continue;
        const tVer at { 0, f.major, f.minor, f.patch };
        if (!best || zuversion::compare(at, best->major, best->minor, best->patch) < 0) {
            best = &f;
            result = f.size;
        }
    }
    return result;
}

// ---- record families ----

ZuRecordFamily ZuRecordFamily::ofCatalogue(const char* keyText, const char* object, const char* prefix)
{
    ZuRecordFamily f;
    const QString wanted = QLatin1String(keyText);
    for (const zucat::ChannelFamily& c : zucat::channelFamilies()) {
        const QString text = QLatin1String(c.keyText);
        // The key text matches with or without the common prefix. Without a match count stays 0,
        // so wireId gives -1 for every channel.
        if (text == wanted || text == QLatin1String(zucat::kKeyPrefix) + wanted) {
            f.catalogue = &c;
            f.keyText = c.keyText;
            f.count = c.count;
        }
    }
    f.object = object;
    f.prefix = prefix;
    return f;
}

ZuRecordFamily ZuRecordFamily::idRange(
    int firstId, int count, const char* keyText, const char* object, const char* prefix)
{
    ZuRecordFamily f;
    f.keyText = keyText;
    f.firstId = firstId;
    f.count = count;
    f.object = object;
    f.prefix = prefix;
    return f;
}

int ZuRecordFamily::wireId(int channel) const
{
    // Channels count from 1: with firstId 100 and count 8, channel 3 is id 102 and channel 9 gives
    // -1.
    if (channel < 1 || channel > count) return -1;
    if (catalogue) return zucat::channelWireId(*catalogue, channel);
    return firstId + channel - 1;
}

QString ZuRecordFamily::key(int channel) const
{
    if (catalogue) return QString::fromStdString(zucat::channelKey(*catalogue, channel));
    QString text = QLatin1String(keyText ? keyText : "");
    if (!text.startsWith(QLatin1String(zucat::kKeyPrefix))) text.prepend(QLatin1String(zucat::kKeyPrefix));
    // Unlike wireId, this does not check the channel against count.
    return text.replace(QLatin1String("%1"), QString::number(channel));
}

// ---- transfer option presets ----

ZuTransferOptions ZuTransferOptions::timed(int timeoutMs, int maxRetries)
{
    ZuTransferOptions o;
    o.timer = true;
    o.timeoutMs = timeoutMs;
    o.maxRetries = maxRetries;
    return o;
}

ZuTransferOptions ZuTransferOptions::resending()
{
    // Each preset starts from the one before, so a changed default in timed reaches resending and
    // resendingChain too. By default, a request left unanswered is sent once and resent three
    // times, about 4 s in all.
    ZuTransferOptions o = timed();
    o.refusal = ResendRestoredThenFail;
    return o;
}

ZuTransferOptions ZuTransferOptions::resendingChain()
{
    ZuTransferOptions o = resending();
    o.giveUp = Silent;
    o.forbiddenInBatch = ShowBox;
    return o;
}

ZuTransferOptions ZuTransferOptions::untimedWithBoxes(const char* refusedKey)
{
    ZuTransferOptions o;
    // Only the pointer is kept, so the key must outlive the options, as a string literal does.
    o.refusedTextKey = refusedKey;
    o.forbiddenInBatch = ShowBox;
    return o;
}

// ---- page description ----

int ZuParaPageDesc::structIndex(const char* name) const
{
    for (size_t s = 0; s < structs.size(); ++s)
        if (qstrcmp(structs[s].name, name) == 0) return int(s);
    return -1;
}

// Call it once structs is filled: the chain holds indices, which go stale when structures are
// inserted or reordered. With structures A, B, C the names C, X, A give 2, 0.
std::vector<int> ZuParaPageDesc::chainOf(const std::vector<const char*>& names) const
{
    std::vector<int> chain;
    // Index 0 is a valid structure, hence the test for >= 0. A name listed twice is moved twice.
    for (const char* name : names)
        if (const int s = structIndex(name); s >= 0) chain.push_back(s);
    return chain;
}
