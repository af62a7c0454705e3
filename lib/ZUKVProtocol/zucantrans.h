#pragma once
// The blocks the controller's CAN pass-through carries to and from the devices on its bus (the
// AM devices and the flight light): the CAN identifier (little-endian), the device's address,
// the command, then the command's data. The blocks go out as the data of a pass-through
// request (ZUFcsProtocolBase::packCANTransReq) and come back in pass-through reply records.
#include "zufcsprotocolbase.h"

#include <QByteArray>

namespace zucantrans {

enum : quint16 { AmRequestId = 0x80F0, LightRequestId = 0x80F1, AmReplyId = 0x00F0, LightReplyId = 0x00F1 };
enum : quint8 { AmAddress1 = 0x2E, AmAddress2 = 0x41, LightAddress = 0x24, CmdQuery = 0x10, CmdSet = 0x11 };
enum : int { AmBlockSize = 10, LightBlockSize = 12, LightReplySize = 10 };

// An AM device's query (serial 0xFFFF: every device) or its channel setting (value).
struct AmCommand {
    quint8 address;
    quint8 command;
    quint16 serial;
    quint8 value;
};

// The flight light's setting: the flags byte (mode, state, colour code), the three colour
// levels and the on and off times of a flash in milliseconds.
struct LightCommand {
    quint8 flags;
    quint8 red;
    quint8 green;
    quint8 blue;
    quint16 onMs;
    quint16 offMs;
};

ZUKVPROTOCOL_EXPORT QByteArray amBlock(const AmCommand& cmd);
ZUKVPROTOCOL_EXPORT QByteArray lightBlock(const LightCommand& cmd);

// A block as the devices take it, decoded (the other way of amBlock and lightBlock).
struct Request {
    enum Kind : quint8 { Am, Light };
    Kind kind = Am;
    AmCommand am {}; // an AM device's command, any command byte
    LightCommand light {}; // the flight light's setting
};

// One request block of size bytes: true with the request for an AM block of an AM address or
// a flight-light setting, each of its own length; false for anything else, out unchanged.
ZUKVPROTOCOL_EXPORT bool decodeRequest(const uchar* block, int size, Request& out);

// A device's reply, decoded.
struct Reply {
    enum Kind : quint8 {
        AmQuery, // an AM device answered a query: serial, version, channel
        AmSet, // an AM device took a channel setting: serial, channel
        LightSet, // the flight light took a setting: result (0 done)
    };
    Kind kind = AmQuery;
    quint8 address = 0;
    quint16 serial = 0;
    quint8 verMajor = 0;
    quint8 verMinor = 0;
    quint8 verPatch = 0;
    quint8 channel = 0; // 0 CH1, 1 CH2, other: none
    quint8 result = 0;
};

// One received record ([id][n][data], size bytes held from record on): true with the reply
// when it is a pass-through reply of an AM device or the flight light of the right length;
// false for anything else (another record, a record longer than size, another identifier,
// address or command, a block of the wrong length), with out unchanged.
ZUKVPROTOCOL_EXPORT bool decodeReply(const uchar* record, int size, Reply& out);

// The block a device answers with (the data of a pass-through reply record), as decodeReply
// reads it back; the bytes the reply's kind does not use are 0.
ZUKVPROTOCOL_EXPORT QByteArray replyBlock(const Reply& reply);

} // namespace zucantrans
