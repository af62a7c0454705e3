#pragma once
// The multirotor telemetry page: decodes every MR telemetry record into its form, keeps the
// key item and the dispatched record up to date and emits them, reports the external
// compass state and feeds its analysis charts.
#include "mrtelemetrydecode.h"
#include "telemetrydata.h"
#include "telemetrywidget.h"

#include <QHash>

class QTabWidget;
class TelemetryChartPanel;

class MRTelemetryCfgPageForm : public TelemetryWidget {
    Q_OBJECT
public:
    explicit MRTelemetryCfgPageForm(QWidget* parent = nullptr);
    ~MRTelemetryCfgPageForm() override;

    void retranslate() override;
    bool reservedDomOp(QJsonObject& jsonNode, bool flag) override;
    void onTelemetryFrame(const uchar* data, uchar length, uchar id) override;

    // The form's widget of an object name (tests, and the decoders' texts).
    QWidget* formWidget(const char* name) const { return m_widgets.value(QByteArray(name)); }
    QTabWidget* tabWidget() const { return m_tabs; }
    TelemetryChartPanel* gyroPanel() const { return m_gyro; }
    TelemetryChartPanel* accPanel() const { return m_acc; }
    const TelemetryKeyItem& keyItem() const { return m_key; }
    const DispatchedTelemetryData& dispatchRecord() const { return m_dispatch; }
    quint8 cpuPeak() const { return m_cpuPeak; }

signals:
    void sigSendFCMode(tdu1 mode);

public slots:
    void onHFLanternOn();
    void onLFLanternOn();
    void oncheckBoxGyproClick(int state);
    void oncheckBoxAccXYZClick(int state);
    void on_pushButton_AccXYZ_Set_clicked();
    void on_pushButton_Gypro_Set_clicked();

private:
    void setupForm();
    void apply(const TeleTexts& texts);
    void setText(const char* widget, const QString& text);
    void decodeHighRate(const uchar* data, quint8 dataSource);
    void decodeNormal(const uchar* data);
    void decodeSmartBattery(const uchar* data, int batteryOffset, quint8 dataSource);
    void decodeSensors(const uchar* data);
    void decodeExtra(const uchar* data);
    void dispatch(int kind);

    QTabWidget* m_tabs = nullptr;
    QHash<QByteArray, QWidget*> m_widgets;
    QList<QPair<QWidget*, const char*>> m_captions; // captions and group titles with their keys
    tMrHfTelemetry m_hf;
    tTelemetryExtern m_lf;
    tSmartBattery m_battery;
    tTelemetrySensor m_sensor;
    tTelemetryGpsAdd m_extra;
    quint8 m_cpuPeak = 0;
    TelemetryKeyItem m_key;
    DispatchedTelemetryData m_dispatch;
    TelemetryChartPanel* m_gyro = nullptr;
    TelemetryChartPanel* m_acc = nullptr;
    TeleTexts m_texts; // reused between records
};
