#include "zucantrans.h"

namespace zucantrans {

namespace {

void putU16(QByteArray& b, int at, quint16 v)
{
    b[at] = char(v & 0xFF);
    b[at + 1] = char(v >> 8);
}

quint16 u16At(const uchar* p)
{
    return quint16(p[0] | (p[1] << 8));
}

// The block's parts: identifier, address, command, data.
enum : int { IdAt = 0, AddressAt = 2, CommandAt = 3, DataAt = 4, HeadSize = 4 };

} // namespace

QByteArray amBlock(const AmCommand& cmd)
{
    QByteArray block(AmBlockSize, '\0');
    putU16(block, IdAt, AmRequestId);
    block[AddressAt] = char(cmd.address);
    block[CommandAt] = char(cmd.command);
    putU16(block, DataAt, cmd.serial);
    block[DataAt + 2] = char(cmd.value);
    return block;
}

QByteArray lightBlock(const LightCommand& cmd)
{
    QByteArray block(LightBlockSize, '\0');
    putU16(block, IdAt, LightRequestId);
    block[AddressAt] = char(LightAddress);
    block[CommandAt] = char(CmdQuery);
    block[DataAt] = char(cmd.flags);
    block[DataAt + 1] = char(cmd.red);
    block[DataAt + 2] = char(cmd.green);
    block[DataAt + 3] = char(cmd.blue);
    putU16(block, DataAt + 4, cmd.onMs);
    putU16(block, DataAt + 6, cmd.offMs);
    return block;
}

bool decodeRequest(const uchar* block, int size, Request& out)
{
    if (!block || size < HeadSize) return false;
    const quint16 id = u16At(block + IdAt);
    const quint8 address = block[AddressAt];
    const quint8 command = block[CommandAt];
    const uchar* data = block + DataAt;
    Request r;
    if (id == LightRequestId && address == LightAddress && command == CmdQuery && size == LightBlockSize) {
        r.kind = Request::Light;
        r.light = { data[0], data[1], data[2], data[3], u16At(data + 4), u16At(data + 6) };
    } else if (id == AmRequestId && (address == AmAddress1 || address == AmAddress2) && size == AmBlockSize) {
        r.kind = Request::Am;
        r.am = { address, command, u16At(data), data[2] };
    } else {
        return false;
    }
    out = r;
    return true;
}

bool decodeReply(const uchar* record, int size, Reply& out)
{
    if (!record || size < 2 || record[0] != ZUFcsProtocolBase::CANTransReplyId) return false;
    const int n = record[1];
    if (n + 2 > size || n < HeadSize) return false;
    const uchar* block = record + 2;
    const quint16 id = u16At(block + IdAt);
    if (id != AmReplyId && id != LightReplyId) return false;
    const quint8 address = block[AddressAt];
    const quint8 command = block[CommandAt];
    const uchar* data = block + DataAt;
    Reply r;
    r.address = address;
    if (address == AmAddress1 || address == AmAddress2) {
        if (n != AmBlockSize || (command != CmdQuery && command != CmdSet)) return false;
        r.serial = u16At(data);
        if (command == CmdQuery) {
            r.kind = Reply::AmQuery;
            r.verMajor = data[2];
            r.verMinor = data[3];
            r.verPatch = data[4];
            r.channel = data[5];
        } else {
            r.kind = Reply::AmSet;
            r.channel = data[3];
        }
    } else if (address == LightAddress && command == CmdSet && n == LightReplySize) {
        r.kind = Reply::LightSet;
        r.result = data[0];
    } else {
        return false;
    }
    out = r;
    return true;
}

QByteArray replyBlock(const Reply& reply)
{
    const bool light = reply.kind == Reply::LightSet;
    QByteArray block(light ? LightReplySize : AmBlockSize, '\0');
    putU16(block, IdAt, light ? LightReplyId : AmReplyId);
    block[AddressAt] = char(light ? quint8(LightAddress) : reply.address);
    block[CommandAt] = char(reply.kind == Reply::AmQuery ? CmdQuery : CmdSet);
    const int data = DataAt;
    if (light) {
        block[data] = char(reply.result);
        return block;
    }
    putU16(block, data, reply.serial);
    if (reply.kind == Reply::AmQuery) {
        block[data + 2] = char(reply.verMajor);
        block[data + 3] = char(reply.verMinor);
        block[data + 4] = char(reply.verPatch);
        block[data + 5] = char(reply.channel);
    } else {
        block[data + 3] = char(reply.channel);
    }
    return block;
}

} // namespace zucantrans
