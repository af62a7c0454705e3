#pragma once
// The multirotor tuning container (MR and QP). For now it holds the vibration-suppression page.
#include "telemetrydata.h"
#include "zucontainerkit.h"

class MsgLooper;
class VIBAnalyzeForm;

class MRParaCfgPageForm : public ZuContainerPage {
    Q_OBJECT
public:
    MRParaCfgPageForm(QWidget* parent, MsgLooper* looper);

    VIBAnalyzeForm* vibPage() const { return m_vib; }

private:
    VIBAnalyzeForm* m_vib = nullptr;
};
