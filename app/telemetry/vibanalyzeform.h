#pragma once
// The vibration-suppression page: the IMU filter structures (ids 244 and 248) on the
// parameter-page kit, kept as the page's own copies, and three live charts of the vehicle's
// angular rates, accelerations and vertical motion.
#include "imsghandler.h"
#include "telemetrydata.h"
#include "zuhelptip.h"
#include "zuparapagekit.h"

class QLabel;
class TelemetryChartPanel;
class ZUDboubleSpinBox;
class ZUSpinBox;

class VIBAnalyzeForm : public ZUPrivateWidget, public DownUpTaskItem, public IMsgHandler {
    Q_OBJECT
public:
    enum Structure { ImuFilter = 0, ImuLowPass = 1 };
    enum { ImuFilterId = 244, ImuLowPassId = 248 };

    VIBAnalyzeForm(QWidget* parent, MsgLooper* looper, const QString& kvconfigFile = QStringLiteral("kvconfig.xml"));
    ~VIBAnalyzeForm() override;

    void retranslate() override;
    bool saveParaToFile(QJsonObject& json) override;
    bool loadParaFromFile(QJsonObject json, bool bRealLoad) override;

    virtual void setProtocol(ZUFcsProtocolBase* protocol);
    int taskStepCount(bool isDownload) override;
    void setTaskMode(DownUpTaskMode mode) override;
    bool startTaskStep(bool isDownload, int step) override;
    void handleMessage(const tdu1* msg, int len, bool ok) override;
    virtual bool applyIMUFilterPara(const uchar* data, int len, bool apply);
    virtual bool applyIMULPFPara(const uchar* data, int len, bool apply);

    void clearImportState() { m_kit->clearImportState(); }
    void markImportMissing() { m_kit->markImportMissing(); }
    QString importMessage() const { return m_kit->importMessage(); }

    ZuParaPageKit* kit() const { return m_kit; }
    TelemetryChartPanel* gyroPanel() const { return m_gyro; }
    TelemetryChartPanel* accPanel() const { return m_acc; }
    TelemetryChartPanel* vertPanel() const { return m_vert; }
    ZuHelpTip& helpTip() { return m_help; }
    const DispatchedTelemetryData& lastRecord() const { return m_lastRecord; }

signals:
    void readyReadGNCMsg();

public slots:
    void onReadGNCMsg();
    void onTransTimeOut();
    void onDispatchTelemetry(DispatchedTelemetryData& record);
    void on_btn_VIBSDownload_clicked();
    void on_btn_VIBSUpload_clicked();
    void on_btnVibSuppCtrlMore_clicked();

private:
    void buildForm();
    template <class Block> void plot(const Block& block);

    ZuParaPageKit* m_kit = nullptr;
    int m_imuVersion = 1;
    int m_lowPassVersion = 1;
    QPushButton* m_more = nullptr;
    TelemetryChartPanel* m_gyro = nullptr;
    TelemetryChartPanel* m_acc = nullptr;
    TelemetryChartPanel* m_vert = nullptr;
    DispatchedTelemetryData m_lastRecord;
    ZuHelpTip m_help;
};
