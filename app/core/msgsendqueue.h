#pragma once
// Send ring of a message loop: ten slots of one request each, at most nine held.
// A push onto a full ring drops the oldest request (and logs its record id).
#include <QtGlobal>
#include <mutex>

class MsgSendQueue {
public:
    enum { SlotCount = 10, MaxMessage = 149 };

    MsgSendQueue();

    // Copies one message of 0 to MaxMessage bytes; false, nothing stored, for a null message, a
    // negative length or a longer message.
    bool pushMsg(const void* msg, short len);
    // The oldest message (pointer into its slot, valid until a later push reaches the slot) or
    // null with len 0 when empty. The loop holds the requesters' lock around pop and use.
    const uchar* popMsg(ushort& len);
    void clearMsgs();
    int count() const;

private:
    struct Slot {
        ushort len;
        uchar data[MaxMessage];
    };

    Slot m_slots[SlotCount];
    int m_read = 0;
    int m_write = 0;
    mutable std::mutex m_mutex;

    Q_DISABLE_COPY(MsgSendQueue)
};
