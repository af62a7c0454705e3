#pragma once
// Send ring of a message loop: ten slots of one request each, at most nine held.
// A push onto a full ring drops the oldest request (and logs its record id); a request
// pushed with a ticket has it handed to the drop handler when it is dropped or cleared.
#include <QtGlobal>

#include <functional>
#include <mutex>

class MsgSendQueue {
public:
    enum { SlotCount = 10, MaxMessage = 149 };

    // Called outside the ring's lock, in the thread that pushed or cleared.
    using DropHandler = std::function<void(quint64 ticket)>;

    MsgSendQueue();

    // Copies one message of 0 to MaxMessage bytes; false, nothing stored, for a null message, a
    // negative length or a longer message. ticket 0: nobody is told of a drop.
    bool pushMsg(const void* msg, short len, quint64 ticket = 0);
    // Set before the ring is shared between threads.
    void setDropHandler(DropHandler handler) { m_onDrop = std::move(handler); }
    // The oldest message (pointer into its slot, valid until a later push reaches the slot) or
    // null with len 0 when empty. The loop holds the requesters' lock around pop and use.
    const uchar* popMsg(ushort& len);
    void clearMsgs();
    int count() const;

private:
    struct Slot {
        ushort len;
        uchar data[MaxMessage];
        quint64 ticket;
    };

    Slot m_slots[SlotCount];
    int m_read = 0;
    int m_write = 0;
    mutable std::mutex m_mutex;
    DropHandler m_onDrop;

    Q_DISABLE_COPY(MsgSendQueue)
};
