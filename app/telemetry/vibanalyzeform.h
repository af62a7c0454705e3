#pragma once
// The vibration-suppression page: the IMU filter structures (ids 244 and 248) on the
// parameter-page kit, kept as the page's own copies, and three live charts of the vehicle's
// angular rates, accelerations and vertical motion.
#include "telemetrydata.h"
#include "zuhelptip.h"
#include "zuparapage.h"

class QLabel;
class TelemetryChartPanel;
class ZUDboubleSpinBox;
class ZUSpinBox;

class VIBAnalyzeForm : public ZuParaPage {
    Q_OBJECT
public:
    enum Structure { ImuFilter = 0, ImuLowPass = 1 };

    VIBAnalyzeForm(QWidget* parent, MsgLooper* looper, const QString& kvconfigFile = QStringLiteral("kvconfig.xml"));
    ~VIBAnalyzeForm() override;

    virtual bool applyIMUFilterPara(const uchar* data, int len, bool apply);
    virtual bool applyIMULPFPara(const uchar* data, int len, bool apply);

    TelemetryChartPanel* gyroPanel() const { return m_gyro; }
    TelemetryChartPanel* accPanel() const { return m_acc; }
    TelemetryChartPanel* vertPanel() const { return m_vert; }
    ZuHelpTip& helpTip() { return m_help; }
    const DispatchedTelemetryData& lastRecord() const { return m_lastRecord; }

public slots:
    void onDispatchTelemetry(DispatchedTelemetryData& record);
    void on_btn_VIBSDownload_clicked();
    void on_btn_VIBSUpload_clicked();

protected:
    void retranslatePage() override;

private:
    void buildForm();

    TelemetryChartPanel* m_gyro = nullptr;
    TelemetryChartPanel* m_acc = nullptr;
    TelemetryChartPanel* m_vert = nullptr;
    DispatchedTelemetryData m_lastRecord;
    ZuHelpTip m_help;
};
