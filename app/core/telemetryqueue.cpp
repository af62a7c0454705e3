/*
 * Passes packets between threads through one flat buffer used as a ring, each slot starting with
 * its packet's length. The mutex guards the buffer, its sizes and both indices. popFrame() hands
 * out a private copy, because a push onto a full ring may overwrite the oldest slot while the
 * receiver is still reading.
 */
#include "telemetryqueue.h"

#include "zulogger.h"

#include <cstring>

TelemetryQueue::TelemetryQueue() = default;

TelemetryQueue::TelemetryQueue(ushort slotSize, ushort slotCount)
{
    setQueueSize(slotSize, slotCount);
}

TelemetryQueue::~TelemetryQueue()
{
    delete[] m_buffer;
    delete[] m_consumer;
}

void TelemetryQueue::setQueueSize(ushort slotSize, ushort slotCount)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Equal sizes keep the queued packets. A slot count of 0 never equals the current one, so it
    // rebuilds the buffers and empties the queue even for the same slot size.
    if (m_buffer && slotSize == m_slotSize && slotCount == m_slotCount) return;
    m_slotSize = slotSize;
    if (slotCount != 0) m_slotCount = slotCount;
    delete[] m_buffer;
    delete[] m_consumer;
    const size_t bytes = size_t(stride()) * m_slotCount;
    m_buffer = new uchar[bytes];
    std::memset(m_buffer, 0, bytes);
    // popFrame() never writes the extra byte, so a zero follows even a packet that fills its slot.
    m_consumer = new uchar[size_t(m_slotSize) + 1];
    std::memset(m_consumer, 0, size_t(m_slotSize) + 1);
    m_read = 0;
    m_write = 0;
}

void* TelemetryQueue::pushFrame(const void* src, int len)
{
    bool refused = false;
    void* stored = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // One slot could not hold a packet, since the indices would be equal after every push.
        if (!src || len < 0 || !m_buffer || len > m_slotSize || m_slotCount < 2) {
            refused = true;
        } else {
            // With slot size 64 the stride is 66 and slot 3 starts at byte 198. An odd slot size
            // puts slots at odd addresses, so the length is copied with memcpy and not through a
            // ushort pointer.
            uchar* slot = m_buffer + size_t(m_write) * size_t(stride());
            const ushort n = ushort(len);
            std::memcpy(slot, &n, sizeof n);
            std::memcpy(slot + 2, src, size_t(len));
            m_write = (m_write + 1) % m_slotCount;
            if (m_write == m_read) m_read = (m_read + 1) % m_slotCount;
            stored = slot + 2;
        }
    }
    if (refused) ZULogger::instance()->warn(0, "Package of %d bytes refused by a receive queue", len);
    return stored;
}

bool TelemetryQueue::pushPackage(const tdu1* msg, int len, bool ok)
{
    return ok && pushFrame(msg, len) != nullptr;
}

const uchar* TelemetryQueue::popFrame(ushort& len)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_buffer || m_read == m_write) {
        len = 0;
        return nullptr;
    }
    const uchar* slot = m_buffer + size_t(m_read) * size_t(stride());
    ushort n = 0;
    std::memcpy(&n, slot, sizeof n);
    n = qMin(n, m_slotSize);
    std::memcpy(m_consumer, slot + 2, n);
    m_read = (m_read + 1) % m_slotCount;
    len = n;
    return m_consumer;
}

void TelemetryQueue::clear()
{
    // Only the indices are reset; a packet already popped stays readable in m_consumer.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_read = 0;
    m_write = 0;
}

ushort TelemetryQueue::slotSize() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_slotSize;
}

ushort TelemetryQueue::slotCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_slotCount;
}

int TelemetryQueue::count() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_slotCount == 0) return 0;
    return (m_write - m_read + m_slotCount) % m_slotCount;
}
