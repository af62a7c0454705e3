#pragma once
// Internal helpers of the command builders and reply parsers. The parsers
// check a record's id and length byte before they copy its data; none of them
// reads past record[1] + 2 bytes.
#include <QtGlobal>
#include <cstring>

namespace ZuFcsReply {

// 0 when the record is [id][size][...], -1 for another id, badLength for
// another length.
inline int check(const uchar* record, uchar id, uchar size, int badLength = -1)
{
    if (record[0] != id) return -1;
    return record[1] == size ? 0 : badLength;
}

// Copies the size data bytes of an [id][size] record into out.
inline int copy(const uchar* record, uchar id, uchar size, void* out, int badLength = -1)
{
    const int r = check(record, id, size, badLength);
    if (r == 0) std::memcpy(out, record + 2, size);
    return r;
}

// The result code of a one-byte reply, -1 for anything else.
inline int result(const uchar* record, uchar id)
{
    return check(record, id, 1) == 0 ? record[2] : -1;
}

// Stores the result code of a one-byte reply and returns 0; -1 otherwise.
inline int storeResult(const uchar* record, uchar id, uchar* out)
{
    const int r = check(record, id, 1);
    if (r == 0) *out = record[2];
    return r;
}

// A reply of size bytes is copied (0, parsed true); a one-byte reply gives its
// result code; anything else -1.
inline int copyOrResult(const uchar* record, uchar id, uchar size, void* out, bool& parsed)
{
    parsed = copy(record, id, size, out) == 0;
    return parsed ? 0 : result(record, id);
}

// Writes a 16-bit value little-endian.
inline void put16(uchar* out, quint16 value)
{
    out[0] = uchar(value & 0xFF);
    out[1] = uchar(value >> 8);
}

// Builds [id][len][data], or [id][zeroCount][zeroCount zero bytes] when data is
// null (zeroCount at most 16).
template <class Protocol>
const uchar* dataOrZeros(Protocol* p, uchar id, const uchar* data, uchar& len, uchar zeroCount)
{
    static const uchar zeros[16] = {};
    if (data) return p->bundleData(id, data, len);
    len = zeroCount;
    return p->bundleData(id, zeros, len);
}

} // namespace ZuFcsReply
