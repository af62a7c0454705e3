#pragma once
// What the multirotor and the plane telemetry pages share: the form's widgets by object name,
// the tab widget, the analysis tab's two chart panels and their layouts, the key item, the
// dispatched record, the CPU-usage peak, the reception lanterns and the chart panels' slots.
#include "telemetrydata.h"
#include "telemetrywidget.h"

#include <QByteArray>
#include <QHash>

class QTabWidget;
class TelemetryChartPanel;
struct ChartPanelLayout;

class TelemetryRecordPage : public TelemetryWidget {
    Q_OBJECT
public:
    ~TelemetryRecordPage() override;

    // The form's widget of an object name (tests, and the decoders' texts).
    QWidget* formWidget(const char* name) const { return m_widgets.value(QByteArray(name)); }
    QTabWidget* tabWidget() const { return m_tabs; }
    TelemetryChartPanel* gyroPanel() const { return m_gyro; }
    TelemetryChartPanel* accPanel() const { return m_acc; }
    const TelemetryKeyItem& keyItem() const { return m_key; }
    const DispatchedTelemetryData& dispatchRecord() const { return m_dispatch; }
    quint8 cpuPeak() const { return m_cpuPeak; }

public slots:
    void onHFLanternOn();
    void onLFLanternOn();
    void oncheckBoxGyproClick(int state);
    void oncheckBoxAccXYZClick(int state);
    void on_pushButton_AccXYZ_Set_clicked();
    void on_pushButton_Gypro_Set_clicked();

protected:
    explicit TelemetryRecordPage(QWidget* parent);

    // The analysis tab's angular-velocity and acceleration charts; the curve keys are
    // translated in the page's context.
    static const ChartPanelLayout& gyroLayout();
    static const ChartPanelLayout& accLayout();

    QTabWidget* m_tabs = nullptr;
    QHash<QByteArray, QWidget*> m_widgets;
    quint8 m_cpuPeak = 0;
    TelemetryKeyItem m_key;
    DispatchedTelemetryData m_dispatch;
    TelemetryChartPanel* m_gyro = nullptr;
    TelemetryChartPanel* m_acc = nullptr;
};
