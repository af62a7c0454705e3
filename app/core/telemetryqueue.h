#pragma once
// Packet queue of one receiver: the loop thread pushes, the receiver's thread pops.
// Fixed slots of [16-bit length][slot size bytes]; holds at most slot count - 1 packets and
// drops its oldest when full.
#include "zukvprotocol_global.h"

#include <QtGlobal>
#include <mutex>

class TelemetryQueue {
public:
    TelemetryQueue(); // slot size 0, 10 slots, no buffer: setQueueSize before the first push
    TelemetryQueue(ushort slotSize, ushort slotCount);
    virtual ~TelemetryQueue();

    // Nothing when both equal the current values; otherwise a new zeroed buffer and both indices
    // 0 (slot count 0 keeps the current count).
    void setQueueSize(ushort slotSize, ushort slotCount);
    // Copies one packet; null, nothing stored, for a null packet, a negative length or one
    // longer than a slot (logged as a warning).
    void* pushFrame(const void* src, int len);
    // The standard receiver rule: a packet with a good CRC is queued, a bad one is not.
    bool pushPackage(const tdu1* msg, int len, bool ok);
    // Copies the oldest packet, under the lock, into a buffer of the queue; the pointer stays
    // valid until the next popFrame. Null and len 0 when empty.
    const uchar* popFrame(ushort& len);
    void clear();

    ushort slotSize() const;
    ushort slotCount() const;
    int count() const;

private:
    int stride() const { return int(m_slotSize) + 2; }

    ushort m_slotSize = 0;
    ushort m_slotCount = 10;
    uchar* m_buffer = nullptr;
    uchar* m_consumer = nullptr;
    int m_read = 0;
    int m_write = 0;
    mutable std::mutex m_mutex;

    Q_DISABLE_COPY(TelemetryQueue)
};
