#pragma once
// The multirotor telemetry page: decodes every MR telemetry record into its form, keeps the
// key item and the dispatched record up to date and emits them, reports the external
// compass state and feeds its analysis charts.
#include "mrtelemetrydecode.h"
#include "telemetryrecordpage.h"

class MRTelemetryCfgPageForm : public TelemetryRecordPage {
    Q_OBJECT
public:
    explicit MRTelemetryCfgPageForm(QWidget* parent = nullptr);
    ~MRTelemetryCfgPageForm() override;

    void retranslate() override;
    bool reservedDomOp(QJsonObject& jsonNode, bool flag) override;
    void onTelemetryFrame(const uchar* data, uchar length, uchar id) override;

signals:
    void sigSendFCMode(tdu1 mode);

protected:
    void showRecords() override;
    void apply(const TeleTexts& texts) override;

private:
    void setupForm();
    void setText(const char* widget, const QString& text);
    void decodeHighRate(const uchar* data, quint8 dataSource);
    void decodeNormal(const uchar* data);
    void decodeSmartBattery(const uchar* data, int batteryOffset, quint8 dataSource);
    void decodeSensors(const uchar* data);
    void decodeExtra(const uchar* data);
    // The newest block of each kind into the form, when shown.
    void showHighRate();
    void showNormal();
    void showSmartBattery();
    void showSensors();
    void showExtra();
    void dispatch(int kind);

    QList<QPair<QWidget*, const char*>> m_captions; // captions and group titles with their keys
    tMrHfTelemetry m_hf;
    tTelemetryExtern m_lf;
    tSmartBattery m_battery;
    tTelemetrySensor m_sensor;
    tTelemetryGpsAdd m_extra;
    ShownBlock m_shownHf;
    ShownBlock m_shownLf;
    ShownBlock m_shownBattery;
    ShownBlock m_shownSensor;
    ShownBlock m_shownExtra;
};
