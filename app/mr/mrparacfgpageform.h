#pragma once
// The multirotor tuning container (MR and QP). For now it holds the vibration-suppression page.
#include "telemetrydata.h"
#include "zucontainerkit.h"
#include "zuprivatewidget.h"

class MsgLooper;
class VIBAnalyzeForm;

class MRParaCfgPageForm : public ZUPrivateWidget, public DownUpTaskItem {
    Q_OBJECT
public:
    MRParaCfgPageForm(QWidget* parent, MsgLooper* looper);
    ~MRParaCfgPageForm() override;

    void setChildTaskHandler(IDownUpTaskHandler* handler);
    QString importMsg() const { return m_importMessage; }
    void setTaskHandler(IDownUpTaskHandler* handler) override;
    void setTaskMode(DownUpTaskMode mode) override;
    int taskStepCount(bool isDownload) override;
    bool startTaskStep(bool isDownload, int step) override;
    bool saveParaToFile(QJsonObject& json) override;
    bool loadParaFromFile(QJsonObject json, bool bRealLoad) override;
    void retranslate() override;

    VIBAnalyzeForm* vibPage() const { return m_vib; }
    ZuContainerKit& children() { return m_children; }

    bool importFlag = true;

signals:
    void readyDispatchTelemetry(DispatchedTelemetryData& data);

private:
    ZuContainerKit m_children;
    VIBAnalyzeForm* m_vib = nullptr;
    QString m_importMessage;
};
