#pragma once
// The FW/QP control-assignment container: the mixing matrix, the actuator adjust page and the
// extended parameters behind three tab buttons. The matrix page's layout and option signals
// drive the actuator page; the three pages act as one batch participant and one file handler.
#include "downuptask.h"
#include "zucontainerkit.h"
#include "zuprivatewidget.h"

#include <QString>

#include <array>

class MsgLooper;
class ZUFcsProtocolBase;
class ZuACExtParaForm;
class ZuCtrlLayoutAcutorForm;
class ZuCtrlLayoutMatrixForm;
struct DispatchedTelemetryData;

namespace Ui {
class ZuAssignControlFwQpForm;
}

class ZuAssignControlFwQpForm : public ZUPrivateWidget, public DownUpTaskItem {
    Q_OBJECT
public:
    enum Tab { TabMatrix, TabActuator, TabExtPara, TabCount };

    ZuAssignControlFwQpForm(QWidget* parent, MsgLooper* looper);
    ~ZuAssignControlFwQpForm() override;

    void retranslate() override;
    // Matrix, actuator and extended pages write into the same object; always true.
    bool saveParaToFile(QJsonObject& node) override;
    // Actuator, matrix and extended pages, all tried; true when all three loaded.
    bool loadParaFromFile(QJsonObject node, bool realLoad) override;
    // The vehicle type is taken; the matrix tab selected, the extended tab's button hidden.
    void setProtocol(ZUFcsProtocolBase* protocol);
    int taskStepCount(bool isDownload) override;
    void setTaskMode(DownUpTaskMode mode) override;
    bool startTaskStep(bool isDownload, int step) override;
    void checkTask(bool isDownload, DownUpTaskCheck& check) override { m_route.checkTask(isDownload, check); }
    void takeTaskAnswers(const DownUpTaskCheck& check) override { m_route.takeTaskAnswers(check); }
    ZuText taskStepTitle(bool isDownload, int step) override { return m_route.taskStepTitle(isDownload, step); }

    void setChildTaskHandler(IDownUpTaskHandler* handler);
    // Held by a container kit, which hands its handler to each child: the pages get it.
    void setTaskHandler(IDownUpTaskHandler* handler) override;
    // The firmware version is known or changed: the extended tab's button follows the model.
    void updateFCModel();
    // A container kit's version notice is the firmware-model refresh.
    void updateGNCVerType() override { updateFCModel(); }
    QString importMsg() const { return m_importMsg; }
    // The link is gone: every live-tuning form is locked and its outputs released.
    void lockOutputs();

    ZuCtrlLayoutMatrixForm* matrixPage() const { return m_matrixPage; }
    ZuCtrlLayoutAcutorForm* actuatorPage() const { return m_actuatorPage; }
    ZuACExtParaForm* extParaPage() const { return m_extParaPage; }
    QWidget* tabButton(Tab tab) const;
    int currentTab() const;
    // The step counts of matrix, actuator and extended page as last asked.
    const std::array<quint8, TabCount>& childStepCounts() const { return m_childStepCounts; }

public slots:
    void onDispatchTelemetry(DispatchedTelemetryData& data);
    void on_BtnTabACMatrix_clicked();
    void on_BtnTabACAdjust_clicked();
    void on_BtnTabACExtPara_clicked();

private:
    template <class Page> Page* makePage();
    void selectTab(Tab tab);

    Ui::ZuAssignControlFwQpForm* ui;
    ZuCtrlLayoutMatrixForm* m_matrixPage = nullptr;
    ZuCtrlLayoutAcutorForm* m_actuatorPage = nullptr;
    ZuACExtParaForm* m_extParaPage = nullptr;
    std::array<quint8, TabCount> m_childStepCounts {};
    QString m_importMsg;
    ZuStepRoute m_route;
};
