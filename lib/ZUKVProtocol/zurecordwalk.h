#pragma once
// The one walk over the records of a received package. Record 0 leads the package; the command
// records follow it (records 1..n). Every record is bounded by its length byte, by the package's
// own length and by the bytes the caller holds: the walk stops at the first record that does not
// fit, and at a length byte of 254, as ZUProtocolBase::getFrameNum counts them.
#include "zukvprotocol_global.h"

#include <QtGlobal>

#include <algorithm>
#include <type_traits>

namespace zurecords {

enum : int { CommandRecords = 1, AllRecords = 0 };

// Calls visit(record) for records first, first + 1, ... of a package of len bytes; record[0] is
// the record id, record[1] its data length, the data follows. visit returns void, or bool where
// false stops the walk. Returns the number of records visited.
template <class Visit> int forEach(const uchar* package, int len, Visit&& visit, int first = CommandRecords)
{
    if (!package || len < 5) return 0;
    // Record bytes: the package's length byte less the CRC, cut to what the caller holds.
    const uint p = std::min<uint>(package[2] >= 2 ? package[2] - 2u : 0u, uint(len - 3));
    if (p < 2 || package[4] + 2u > p) return 0;
    const uchar* records = package + 3;
    int visited = 0;
    auto call = [&](const uchar* record) {
        ++visited;
        if constexpr (std::is_same_v<decltype(visit(record)), bool>)
            return visit(record);
        else {
            visit(record);
            return true;
        }
    };
    if (first <= 0 && !call(records)) return visited;
    uint off = package[4] + 2u;
    for (int index = 1; p - off > 2; ++index) {
        const uint n = records[off + 1];
        if (n == 254 || n + 2 > p - off) break;
        if (index >= first && !call(records + off)) break;
        off += n + 2;
    }
    return visited;
}

// The record ids a package carries, as a 256-bit set.
struct IdSet {
    quint64 bits[4] = { 0, 0, 0, 0 };

    void add(uchar id) { bits[id >> 6] |= quint64(1) << (id & 63); }
    bool has(uchar id) const { return (bits[id >> 6] >> (id & 63)) & 1u; }
    bool empty() const { return (bits[0] | bits[1] | bits[2] | bits[3]) == 0; }
    bool intersects(const IdSet& other) const
    {
        return (bits[0] & other.bits[0]) | (bits[1] & other.bits[1]) | (bits[2] & other.bits[2])
            | (bits[3] & other.bits[3]);
    }
};

// Every record id of a package, record 0 included.
inline IdSet idsOf(const uchar* package, int len)
{
    IdSet ids;
    forEach(
        package, len, [&ids](const uchar* record) { ids.add(record[0]); }, AllRecords);
    return ids;
}

} // namespace zurecords
