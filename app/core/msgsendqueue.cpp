/*
 * Hands requests from the threads that push to the one that pops, through fixed slots and two
 * wrapping indices. Equal indices mean empty, so a full ring gives up its oldest entry. The slots
 * change only under the mutex, while logging and the drop handler come after its release, so a
 * handler may call back into the ring.
 */
#include "msgsendqueue.h"

#include "zulogger.h"

#include <cstring>
#include <vector>

MsgSendQueue::MsgSendQueue()
{
    std::memset(m_slots, 0, sizeof m_slots);
}

bool MsgSendQueue::pushMsg(const void* msg, short len, quint64 ticket)
{
    if (!msg || len < 0 || len > MaxMessage) {
        ZULogger::instance()->warn(1, "Request refused by the send ring (length %d)", int(len));
        return false;
    }
    bool dropped = false;
    int droppedId = -1;
    quint64 droppedTicket = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Slot& slot = m_slots[m_write];
        slot.len = ushort(len);
        std::memcpy(slot.data, msg, size_t(len));
        slot.ticket = ticket;
        m_write = (m_write + 1) % SlotCount;
        // With m_read 0 and m_write 9 the ring holds nine messages; a tenth wraps m_write to 0,
        // which would read as empty. Moving m_read to 1 drops the oldest and leaves nine.
        if (m_write == m_read) {
            const Slot& oldest = m_slots[m_read];
            dropped = true;
            droppedId = oldest.len > 0 ? oldest.data[0] : -1;
            droppedTicket = oldest.ticket;
            m_read = (m_read + 1) % SlotCount;
        }
    }
    if (dropped) {
        if (droppedId >= 0)
            ZULogger::instance()->warn(1, "Send ring full, request 0X%02X dropped", droppedId);
        else
            ZULogger::instance()->warn(1, "Send ring full, empty request dropped");
        if (droppedTicket && m_onDrop) m_onDrop(droppedTicket);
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
    std::vector<quint64> dropped;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A popped slot keeps its old ticket until it is overwritten, so only the range from
        // m_read to m_write is reported.
        for (int i = m_read; i != m_write; i = (i + 1) % SlotCount)
            if (m_slots[i].ticket) dropped.push_back(m_slots[i].ticket);
        m_read = 0;
        m_write = 0;
        for (Slot& slot : m_slots) {
            slot.len = 0;
            slot.ticket = 0;
        }
    }
    if (m_onDrop)
        for (quint64 ticket : dropped)
            m_onDrop(ticket);
}

int MsgSendQueue::count() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return (m_write - m_read + SlotCount) % SlotCount;
}
