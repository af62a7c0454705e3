#pragma once
// Receiver of every package a message loop gets, called in the loop thread in registration order.
// Return quickly, touch no GUI object, keep nothing that points into the package: copy it into
// the receiver's own TelemetryQueue (TelemetryQueue::pushPackage) and signal the receiver's thread.
#include "zukvprotocol_global.h"

class IMsgHandler {
public:
    // msg: the whole package, valid only during the call; len: its length (L + 3); ok: CRC right.
    virtual void handleMessage(const tdu1* msg, int len, bool ok) = 0;

protected:
    ~IMsgHandler() = default;
};
