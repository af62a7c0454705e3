/*
 * Refreshes the telemetry form when its page is shown and describes the two charts of the analysis
 * tab. A show event leads to showRecords(), where a derived page fills its form from the newest
 * blocks. gyroLayout() and accLayout() supply the panel descriptions, and the check-box and button
 * slots pass the user's range choice on to the panels in m_gyro and m_acc.
 */
#include "telemetryrecordpage.h"

#include "telemetrychartpanel.h"

#include <QShowEvent>

namespace {

// Returns the curve by value, so a layout can chain further calls such as initially() on the
// result.
TelemetryCurve chartCurve(
    const char* legend, const char* key, const char* format, const char* colour, const char* style)
{
    return TelemetryCurve(legend, key, format, colour).legendStyleSheet(style);
}

} // namespace

TelemetryRecordPage::TelemetryRecordPage(QWidget* parent)
    : TelemetryWidget(parent)
{
}

TelemetryRecordPage::~TelemetryRecordPage() = default;

void TelemetryRecordPage::showEvent(QShowEvent* event)
{
    // Qt marks a widget visible before it delivers the show event, so isVisible() is already true
    // here and showBlock() does not return early when showRecords() uses it.
    TelemetryWidget::showEvent(event);
    showRecords();
}

void TelemetryRecordPage::peakText(TeleTexts& out)
{
    // Only a rise above the shown peak adds text: with 40 shown and a peak of 55 the field gets
    // 55, and a second call adds nothing. The entry is appended, so texts already in out stay.
    if (m_cpuPeak <= m_shownCpuPeak) return;
    m_shownCpuPeak = m_cpuPeak;
    out.push_back({ "lineEdit_CPUUsageValue", QString::number(m_cpuPeak) });
}

const ChartPanelLayout& TelemetryRecordPage::gyroLayout()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. QT_TRANSLATE_NOOP stores the keys untranslated, so a language change needs no new
    // layout.
    static const ChartPanelLayout layout
        = ChartPanelLayout("checkBox_Gypro", "lineEdit_GyproMaxSet", "lineEdit_GyproMinSet", "pushButton_Gypro_Set",
            "label_GyproMaxValue", "label_GyproMinValue", "label_GyproVecValue", "VLayout_GyproInfoOscillogram")
              .boundCaptions("label_GyproOscRangeMax", "label_GyproOscRangeMin")
              .valueCaptions("label_GyproOscValueMax", "label_GyproOscValueMin", "label_GyproOscRange")
              .bounds("50", "-50")
              .curve(chartCurve("label_GyproX", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabAngleVelocityX"),
                  "%0.1f", "#FF0000", "background-color:rgb(255, 0, 0);"))
              .curve(chartCurve("label_GyproY", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabAngleVelocityY"),
                  "%0.1f", "#00FF00", "background-color:rgb(0, 255, 0);"))
              .curve(chartCurve("label_GyproZ", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabAngleVelocityZ"),
                  "%0.1f", "#0055FF", "background-color:rgb(0, 85, 255);")
                         .initially("%d"));
    return layout;
}

const ChartPanelLayout& TelemetryRecordPage::accLayout()
{
    static const ChartPanelLayout layout
        = ChartPanelLayout("checkBox_AccXYZ", "lineEdit_AccXYZMaxSet", "lineEdit_AccXYZMinSet", "pushButton_AccXYZ_Set",
            "label_AccXYZMaxValue", "label_AccXYZMinValue", "label_AngAccXYZVecValue", "VLayout_AccXYZInfoOscillogram")
              .boundCaptions("label_AccXYZOscRangeMax", "label_AccXYZOscRangeMin")
              .valueCaptions("label_AccXYZOscValueMax", "label_AccXYZOscValueMin", "label_AccXYZOscRange")
              .bounds("10", "-10")
              .curve(chartCurve("label_AngAccX", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabAngleVelocityAccX"),
                  "%0.2f", "#FF0000", "background-color:rgb(255, 0, 0);")
                         .initially("%0.1f"))
              .curve(chartCurve("label_AngAccY", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabAngleVelocityAccY"),
                  "%0.2f", "#00FF00", "background-color:rgb(0, 255, 0);")
                         .initially("%0.1f"))
              .curve(chartCurve("label_AngAccZ", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabAngleVelocityAccZ"),
                  "%0.2f", "#0055FF", "background-color:rgb(0, 85, 255);")
                         .initially("%d"));
    return layout;
}

void TelemetryRecordPage::onHFLanternOn()
{
    // formWidget() gives null for a name that is not in m_widgets, so a form without this icon is
    // left alone.
    if (QWidget* w = formWidget("label_HFRxStateIcon"))
        w->setStyleSheet(QStringLiteral("background-color:rgb(255, 255, 255)"));
}

void TelemetryRecordPage::onLFLanternOn()
{
    if (QWidget* w = formWidget("label_LFRxStateIcon"))
        w->setStyleSheet(QStringLiteral("background-color:rgb(255, 255, 255)"));
}

void TelemetryRecordPage::oncheckBoxGyproClick(int state)
{
    // m_gyro starts null, so the panel has to be created before this slot can be reached.
    m_gyro->setAutoRange(state);
}

void TelemetryRecordPage::oncheckBoxAccXYZClick(int state)
{
    m_acc->setAutoRange(state);
}

void TelemetryRecordPage::on_pushButton_AccXYZ_Set_clicked()
{
    m_acc->applyTypedRange();
}

void TelemetryRecordPage::on_pushButton_Gypro_Set_clicked()
{
    m_gyro->applyTypedRange();
}
