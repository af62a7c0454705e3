#pragma once
// The fixed-wing tuning container (FW and QP). For now it holds the vibration-suppression page, on FW only.
#include "telemetrydata.h"
#include "zucontainerkit.h"

class MsgLooper;
class VIBAnalyzeForm;

class FWParaCfgPageForm : public ZuContainerPage {
    Q_OBJECT
public:
    FWParaCfgPageForm(QWidget* parent, MsgLooper* looper);

    VIBAnalyzeForm* vibPage() const { return m_vib; }

private:
    VIBAnalyzeForm* m_vib = nullptr;
};
