#pragma once
// Receiver of every package a message loop gets, called in the loop thread in registration order.
// Return quickly, touch no GUI object, keep nothing that points into the package: copy it into
// the receiver's own TelemetryQueue (TelemetryQueue::pushPackage) and signal the receiver's thread.
#include "zukvprotocol_global.h"
#include "zurecordwalk.h"

#include <atomic>

// The records a receiver takes: record ids, and telemetry (the records the loop's protocol counts
// as telemetry or airborne data). The loop offers such a receiver only good packages that carry
// one of them. Read by the loop thread while the receiver's thread may add to it.
class ZuRecordFilter {
public:
    void take(uchar id) { m_bits[id >> 6].fetch_or(quint64(1) << (id & 63), std::memory_order_relaxed); }
    void drop(uchar id) { m_bits[id >> 6].fetch_and(~(quint64(1) << (id & 63)), std::memory_order_relaxed); }
    void setTelemetry(bool on) { m_telemetry.store(on, std::memory_order_relaxed); }
    bool takesTelemetry() const { return m_telemetry.load(std::memory_order_relaxed); }
    bool takes(uchar id) const { return (m_bits[id >> 6].load(std::memory_order_relaxed) >> (id & 63)) & 1u; }
    // ids: the package's record ids; telemetry: it carries a telemetry record.
    bool takes(const zurecords::IdSet& ids, bool telemetry) const
    {
        if (telemetry && takesTelemetry()) return true;
        for (int i = 0; i < 4; ++i) {
            if (ids.bits[i] & m_bits[i].load(std::memory_order_relaxed)) return true;
        }
        return false;
    }

private:
    std::atomic<quint64> m_bits[4] = {};
    std::atomic<bool> m_telemetry { false };
};

class IMsgHandler {
public:
    // msg: the whole package, valid only during the call; len: its length (L + 3); ok: CRC right.
    virtual void handleMessage(const tdu1* msg, int len, bool ok) = 0;
    // The records this receiver takes; null (the default): every package, good or bad.
    virtual const ZuRecordFilter* recordFilter() const { return nullptr; }

protected:
    ~IMsgHandler() = default;
};
