#pragma once
// The test host of the live-tuning forms: it stands where the actuator page will, registering
// the forms with the loop and feeding each its controller state from the FC mode byte of the
// streamed FW or QP high-rate block. It locks the forms when it is told the link was lost.
#include "imsghandler.h"
#include "zuactuningform.h"
#include "zutelemetrylayout.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <atomic>
#include <cstddef>
#include <vector>

class ChTuningHost : public QObject, public IMsgHandler {
public:
    ChTuningHost() { m_filter.setTelemetry(true); }

    void add(ZuActuningForm* form) { m_forms.push_back(form); }
    void linkLost()
    {
        for (auto& f : m_forms)
            if (f) f->lockOutputs();
    }
    int fcMode() const { return m_mode.load(); }

    // Loop thread: the mode byte of a high-rate block, handed to the GUI thread.
    void handleMessage(const tdu1* msg, int len, bool ok) override
    {
        if (!ok || len <= ZUTelemetry::RecordDataOffset) return;
        const quint8 id = msg[ZUTelemetry::RecordIdOffset];
        const int dataLen = msg[ZUTelemetry::RecordLengthOffset];
        int at = -1;
        if (id == ZUFwTelemetryLayout::BaseId) at = int(offsetof(tFwHfTelemetry, fcMode));
        if (id == ZUQpTelemetryLayout::BaseId) at = int(offsetof(tQpHfTelemetry, fcMode));
        if (at < 0 || at >= dataLen || ZUTelemetry::RecordDataOffset + at >= len) return;
        const int mode = msg[ZUTelemetry::RecordDataOffset + at];
        m_mode.store(mode);
        QMetaObject::invokeMethod(
            this,
            [this, mode] {
                for (auto& f : m_forms)
                    if (f) f->setFCState(tdu1(mode));
            },
            Qt::QueuedConnection);
    }
    const ZuRecordFilter* recordFilter() const override { return &m_filter; }

private:
    ZuRecordFilter m_filter;
    std::vector<QPointer<ZuActuningForm>> m_forms;
    std::atomic<int> m_mode { -1 };
};
