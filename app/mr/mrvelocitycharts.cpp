#include "mrvelocitycharts.h"

namespace {

// The legends as each page translates them.
[[maybe_unused]] const char* const kGimbalKeys[] = {
    QT_TRANSLATE_NOOP("ZuMRGimbalFollowForm", "LabNorthBoundError"),
    QT_TRANSLATE_NOOP("ZuMRGimbalFollowForm", "LabTargetNorthBoundVelocity"),
    QT_TRANSLATE_NOOP("ZuMRGimbalFollowForm", "LabCurrentNorthBoundVelocity"),
    QT_TRANSLATE_NOOP("ZuMRGimbalFollowForm", "LabEastBoundError"),
    QT_TRANSLATE_NOOP("ZuMRGimbalFollowForm", "LabTargetEastBoundVelocity"),
    QT_TRANSLATE_NOOP("ZuMRGimbalFollowForm", "LabCurrentEastBoundVelocity"),
};

// A velocity of the MR or QP base record (× 0.01).
TelemetryCurveSource velocity(const TelemetryMember& member)
{
    return TelemetryCurveSource::of(member, 0.01);
}

struct Axis {
    const char* stem;
    const char* vector;
    const char* layout;
    const char* error;
    const char* errorKey;
    const char* target;
    const char* targetKey;
    const char* current;
    const char* currentKey;
    TelemetryMember mrTarget, qpTarget, mrCurrent, qpCurrent;
};

ChartPanelLayout axisLayout(const Axis& a)
{
    const QByteArray s(a.stem);
    auto name = [&](const char* prefix, const char* suffix) { return ZuName(QByteArray(prefix) + s + suffix); };
    return ChartPanelLayout(name("checkBox_", ""), name("lineEdit_", "MaxSet"), name("lineEdit_", "MinSet"),
        name("pushButton_", "_Set"), name("label_", "MaxValue"), name("label_", "MinValue"), a.vector, a.layout)
        .boundCaptions(name("label_", "OscRangeMax"), name("label_", "OscRangeMin"))
        .curve(TelemetryCurve(a.error, a.errorKey, "%0.02f", "#FF0000")
                   .from(velocity(a.mrTarget).minus(a.mrCurrent).shownAs("%0.1f"))
                   .from(velocity(a.qpTarget).minus(a.qpCurrent)))
        .curve(TelemetryCurve(a.target, a.targetKey, "%0.02f", "#00FF00")
                   .from(velocity(a.mrTarget))
                   .from(velocity(a.qpTarget)))
        .curve(TelemetryCurve(a.current, a.currentKey, "%0.02f", "#0055FF")
                   .from(velocity(a.mrCurrent))
                   .from(velocity(a.qpCurrent)));
}

} // namespace

namespace mrcharts {

const ChartPanelLayout& northVelocity()
{
    static const ChartPanelLayout p
        = axisLayout({ "NErrVel", "label_NorthBoundErrVelVecValue", "VLayout_NLineErrVInfoOscillogram",
            "label_NorthBoundError", QT_TRANSLATE_NOOP("MRLocationForm", "LabNorthBoundError"),
            "label_TargetNorthBoundVel", QT_TRANSLATE_NOOP("MRLocationForm", "LabTargetNorthBoundVelocity"),
            "label_CurrentNorthBoundVel", QT_TRANSLATE_NOOP("MRLocationForm", "LabCurrentNorthBoundVelocity"),
            KV_MEMBER(tMrHfTelemetry, targetVelocityNorth), KV_MEMBER(tQpHfTelemetry, targetVelocityNorth),
            KV_MEMBER(tMrHfTelemetry, velocityNorth), KV_MEMBER(tQpHfTelemetry, velocityNorth) });
    return p;
}

const ChartPanelLayout& eastVelocity()
{
    static const ChartPanelLayout p
        = axisLayout({ "EErrVel", "label_EastBoundErrVelValue", "VLayout_ELineErrVInfoOscillogram",
            "label_EastBoundError", QT_TRANSLATE_NOOP("MRLocationForm", "LabEastBoundError"),
            "label_TargetEastBoundVel", QT_TRANSLATE_NOOP("MRLocationForm", "LabTargetEastBoundVelocity"),
            "label_CurrentEastBoundVel", QT_TRANSLATE_NOOP("MRLocationForm", "LabCurrentEastBoundVelocity"),
            KV_MEMBER(tMrHfTelemetry, targetVelocityEast), KV_MEMBER(tQpHfTelemetry, targetVelocityEast),
            KV_MEMBER(tMrHfTelemetry, velocityEast), KV_MEMBER(tQpHfTelemetry, velocityEast) });
    return p;
}

} // namespace mrcharts

void MRVelocityChartsPage::bindVelocityCharts(const char* context)
{
    m_north = TelemetryChartPanel::bind(this, mrcharts::northVelocity(), context);
    m_east = TelemetryChartPanel::bind(this, mrcharts::eastVelocity(), context);
}

// The panels connect their own check box and Set button; these slots reach them by name.
void MRVelocityChartsPage::on_pushButton_NErrVel_Set_clicked()
{
    m_north->applyTypedRange();
}

void MRVelocityChartsPage::oncheckBoxNErrVelClick(int state)
{
    m_north->setAutoRange(state);
}

void MRVelocityChartsPage::on_pushButton_EErrVel_Set_clicked()
{
    m_east->applyTypedRange();
}

void MRVelocityChartsPage::oncheckBoxEErrVelClick(int state)
{
    m_east->setAutoRange(state);
}

void MRVelocityChartsPage::retranslatePage()
{
    for (TelemetryChartPanel* p : { m_north, m_east })
        p->retranslate();
}

void MRVelocityChartsPage::onDispatchTelemetry(DispatchedTelemetryData& record)
{
    const PROTOCOL_TYPE vehicle = vehicleType();
    m_lastRecord = record;
    for (TelemetryChartPanel* p : { m_north, m_east })
        p->plot(m_lastRecord, vehicle);
}
