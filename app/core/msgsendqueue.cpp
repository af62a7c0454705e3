#include "msgsendqueue.h"

#include "zulogger.h"

#include <cstring>

MsgSendQueue::MsgSendQueue()
{
    std::memset(m_slots, 0, sizeof m_slots);
}

bool MsgSendQueue::pushMsg(const void* msg, short len)
{
    if (!msg || len < 0 || len > MaxMessage) {
        ZULogger::instance()->warn(1, "Request refused by the send ring (length %d)", int(len));
        return false;
    }
    bool dropped = false;
    int droppedId = -1;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Slot& slot = m_slots[m_write];
        slot.len = ushort(len);
        std::memcpy(slot.data, msg, size_t(len));
        m_write = (m_write + 1) % SlotCount;
        if (m_write == m_read) {
            const Slot& oldest = m_slots[m_read];
            dropped = true;
            droppedId = oldest.len > 0 ? oldest.data[0] : -1;
            m_read = (m_read + 1) % SlotCount;
        }
    }
    if (dropped) {
        if (droppedId >= 0)
            ZULogger::instance()->warn(1, "Send ring full, request 0X%02X dropped", droppedId);
        else
            ZULogger::instance()->warn(1, "Send ring full, empty request dropped");
    }
    return true;
}

const uchar* MsgSendQueue::popMsg(ushort& len)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_read == m_write) {
        len = 0;
        return nullptr;
    }
    const Slot& slot = m_slots[m_read];
    len = slot.len;
    m_read = (m_read + 1) % SlotCount;
    return slot.data;
}

void MsgSendQueue::clearMsgs()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_read = 0;
    m_write = 0;
    for (Slot& slot : m_slots)
        slot.len = 0;
}

int MsgSendQueue::count() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return (m_write - m_read + SlotCount) % SlotCount;
}
