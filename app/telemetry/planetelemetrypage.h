#pragma once
// What the fixed-wing and the quad-plane telemetry pages share: the form built from the page's
// table, the record dispatch by id and exact length, the decoding of every record kind through
// the shared layouts into the form, the key item and the dispatched record, the compass state
// and the two analysis charts. The pages give their table, texts and family.
#include "planetelemetrydecode.h"
#include "planetelemetryform.h"
#include "telemetrydata.h"
#include "telemetrywidget.h"

#include <QHash>
#include <QRect>

class QTabWidget;
class TelemetryChartPanel;

class PlaneTelemetryPage : public TelemetryWidget {
    Q_OBJECT
public:
    ~PlaneTelemetryPage() override;

    void retranslate() override;
    bool reservedDomOp(QJsonObject& jsonNode, bool flag) override;

    // The form's widget of an object name.
    QWidget* formWidget(const char* name) const { return m_widgets.value(QByteArray(name)); }
    QTabWidget* tabWidget() const { return m_tabs; }
    TelemetryChartPanel* gyroPanel() const { return m_gyro; }
    TelemetryChartPanel* accPanel() const { return m_acc; }
    const TelemetryKeyItem& keyItem() const { return m_key; }
    const DispatchedTelemetryData& dispatchRecord() const { return m_dispatch; }
    quint8 cpuPeak() const { return m_cpuPeak; }
    const PlaneTelemetryForm& form() const { return m_form; }
    // Keys translated at run time in the page's context besides the form's: decoder texts, the
    // analysis tab's captions.
    static QStringList runtimeKeys();

public slots:
    void onLFLanternOn();
    void onHFLanternOn();
    void oncheckBoxGyproClick(int state);
    void oncheckBoxAccXYZClick(int state);
    void on_pushButton_AccXYZ_Set_clicked();
    void on_pushButton_Gypro_Set_clicked();

protected:
    // family: 2 fixed wing, 3 quad-plane.
    PlaneTelemetryPage(QWidget* parent, const PlaneTelemetryForm& form, int family);
    // The record dispatch: a known id with its exact length goes to its decoder.
    void decodeRecord(const uchar* data, uchar length, uchar id);

private:
    template <class L> void route(const uchar* data, uchar length, uchar id);
    template <class L> void decodeHighRate(const uchar* data, quint8 dataSource);
    template <class L> void decodeLowRate(const uchar* data);
    template <class L> void decodeSmartBattery(const uchar* data, int batteryOffset, quint8 dataSource);
    template <class L> void decodeSensorState(const uchar* data);
    template <class L> void decodeGnssInfo(const uchar* data);
    template <class L> void dispatch(DispatchedTelemetryData::Part part);
    void setupForm();
    void apply(const TeleTexts& texts);
    QString text(const char* key) const;

    PlaneTelemetryForm m_form;
    int m_family;
    teledecode::BlockRules m_rules;
    QTabWidget* m_tabs = nullptr;
    QHash<QByteArray, QWidget*> m_widgets;
    QList<QPair<QWidget*, const char*>> m_captions; // retranslated captions with their keys
    quint8 m_lastHighRate[sizeof(tQpHfTelemetry)] = {};
    tTelemetryExtern m_lastLowRate;
    tSmartBattery m_lastSmartBattery;
    tTelemetrySensor m_lastSensorState;
    tTelemetryGpsAdd m_lastGnssInfo;
    quint8 m_cpuPeak = 0;
    TelemetryKeyItem m_key;
    DispatchedTelemetryData m_dispatch;
    TelemetryChartPanel* m_gyro = nullptr;
    TelemetryChartPanel* m_acc = nullptr;
    TeleTexts m_texts; // reused between records
};
