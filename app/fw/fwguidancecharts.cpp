/*
 * Supplies two live guidance charts, lateral offset and turn, to the parameter pages that derive
 * from the page class here. Two layout functions describe the panels once, and bindGuidanceCharts
 * ties those shared layouts to one page's widgets. Telemetry then passes through
 * onDispatchTelemetry, which drops records for vehicles other than FW and QP, keeps a copy and
 * plots it on both panels. A derived page has to bind the charts before telemetry, a check box or
 * a retranslation reaches it, as the panel pointers are used without a null check.
 */
#include "fwguidancecharts.h"

#include "zukvprotocol_global.h"

namespace {

// The legends as each page translates them.
[[maybe_unused]] const char* const kLegendKeys[] = {
    QT_TRANSLATE_NOOP("ZuFWGimbalFollowForm", "LabLateralOffsetDistance"),
    QT_TRANSLATE_NOOP("ZuFWGimbalFollowForm", "LabLateralOffsetVelocity"),
    QT_TRANSLATE_NOOP("ZuFWGimbalFollowForm", "LabTargetTurnAngularVelocity"),
    QT_TRANSLATE_NOOP("ZuFWGimbalFollowForm", "LabCurrentTurnAngularVelocity"),
    QT_TRANSLATE_NOOP("ZuFWGimbalFollowForm", "LabTargetRoll"),
    QT_TRANSLATE_NOOP("FWLocationForm", "LabLateralOffsetDistance"),
    QT_TRANSLATE_NOOP("FWLocationForm", "LabLateralOffsetVelocity"),
    QT_TRANSLATE_NOOP("FWLocationForm", "LabTargetTurnAngularVelocity"),
    QT_TRANSLATE_NOOP("FWLocationForm", "LabCurrentTurnAngularVelocity"),
    QT_TRANSLATE_NOOP("FWLocationForm", "LabTargetRoll"),
};

} // namespace

namespace fwcharts {

// Both sources get the same scale, so a pair of members can share a curve only if the FW and QP
// records store the value in the same unit. Scale and format go together: 0.1 is used with one
// decimal and 0.01 with two, which makes one raw count the last digit shown.
TelemetryCurve baseCurve(const char* legend, const char* key, const char* format, const char* colour,
    const TelemetryMember& fw, const TelemetryMember& qp, double scale)
{
    return TelemetryCurve(legend, key, format, colour)
        .from(TelemetryCurveSource::of(fw, scale))
        .from(TelemetryCurveSource::of(qp, scale));
}

// The legend keys are plain literals here, and Qt's extraction finds them through the table at the
// top, once per page context. A key changed in a curve therefore has to change in that table for
// both contexts too.
const ChartPanelLayout& lateralOffset()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // Pages share this one object, which is why it carries no translated text or widget pointer,
    // just names and keys.
    static const ChartPanelLayout p
        = ChartPanelLayout("cbxLineAngle", "lineEdit_LineAngleMaxSet", "lineEdit_LineAngleMinSet", "btnLineAngleSet",
            "label_LineAngleMaxValue", "label_LineAngleMinValue", "label_LineAngleVelVecValue",
            "VLayout_GuiPitchInfoOscillogram")
              .boundCaptions("label_LineAngleOscRangeMax", "label_LineAngleOscRangeMin")
              .bounds("30", "-30")
              .fontAttributes(" size=\"6pt\"")
              .curve(baseCurve("label_LatDeflectionDistance", "LabLateralOffsetDistance", "%0.1f", "#FF0000",
                  KV_MEMBER(tFwHfTelemetry, lateralDistance), KV_MEMBER(tQpHfTelemetry, lateralDistance), 0.1))
              .curve(baseCurve("label_LatDeflectionVelocity", "LabLateralOffsetVelocity", "%0.02f", "#00FF00",
                  KV_MEMBER(tFwHfTelemetry, lateralVelocity), KV_MEMBER(tQpHfTelemetry, lateralVelocity), 0.01))
              .curve(baseCurve("label_TargetTurnAngleVelocity", "LabTargetTurnAngularVelocity", "%0.1f", "#0055FF",
                  KV_MEMBER(tFwHfTelemetry, targetTurnRate), KV_MEMBER(tQpHfTelemetry, targetTurnRate), 0.1));
    return p;
}

const ChartPanelLayout& turn()
{
    // The target turn rate is drawn on both panels from the same members, in blue on the lateral
    // chart and in red here, where it is compared with the current rate in green.
    static const ChartPanelLayout p
        = ChartPanelLayout("cbxRollInfo", "lineEdit_RollInfoMaxSet", "lineEdit_RollInfoMinSet", "btnRollInfoSet",
            "label_RollInfoMaxValue", "label_RollInfoMinValue", "label_TurnAngleRollVecValue",
            "VLayout_GuiRollInfoOscillogram")
              .boundCaptions("label_RollInfoOscRangeMax", "label_RollInfoOscRangeMin")
              .bounds("50", "-50")
              .fontAttributes(" size=\"6pt\"")
              .curve(baseCurve("label_TargetTurnAngleVelocity2", "LabTargetTurnAngularVelocity", "%0.1f", "#FF0000",
                  KV_MEMBER(tFwHfTelemetry, targetTurnRate), KV_MEMBER(tQpHfTelemetry, targetTurnRate), 0.1))
              .curve(baseCurve("label_CurrentTurnAngleVelocity", "LabCurrentTurnAngularVelocity", "%0.1f", "#00FF00",
                  KV_MEMBER(tFwHfTelemetry, turnRate), KV_MEMBER(tQpHfTelemetry, turnRate), 0.1))
              .curve(baseCurve("label_TargetRoll", "LabTargetRoll", "%0.1f", "#0055FF",
                  KV_MEMBER(tFwHfTelemetry, targetRoll), KV_MEMBER(tQpHfTelemetry, targetRoll), 0.1));
    return p;
}

} // namespace fwcharts

// Call it after setupUi, since the layouts name their widgets by string and those must exist by
// then. The context selects which page's translations of the shared legend keys are used.
void FWGuidanceChartsPage::bindGuidanceCharts(const char* context)
{
    m_lateral = TelemetryChartPanel::bind(this, fwcharts::lateralOffset(), context);
    m_turn = TelemetryChartPanel::bind(this, fwcharts::turn(), context);
}

// Changes only the batch and transfer settings of desc, replacing what they held. The caller still
// fills in structures, groups, texts and log lines, and must call this before handing desc to
// buildKit.
void FWGuidanceChartsPage::guidanceTransfer(ZuParaPageDesc& desc)
{
    desc.batchGroups = { 0 };
    desc.downloadSteps = { ZuBatchStep::ofGroup(0) };
    desc.uploadSteps = {};
    desc.options.collect = ZuTransferOptions::RegistryBytesWithShownFields;
    desc.options.refusal = ZuTransferOptions::EndAsFailure;
    desc.options.failedDownload = ZuTransferOptions::BackToIdle;
}

// The panels follow their own check box and Set button; these slots keep the form's names.
void FWGuidanceChartsPage::on_btnLineAngleSet_clicked() { }

void FWGuidanceChartsPage::on_btnRollInfoSet_clicked() { }

void FWGuidanceChartsPage::oncheckBoxLineAngleClick(int state)
{
    m_lateral->setAutoRange(state);
}

void FWGuidanceChartsPage::oncheckBoxRollInfoClick(int state)
{
    m_turn->setAutoRange(state);
}

// A derived page that overrides this has to call it as well, or the two panels keep the texts of
// the former language.
void FWGuidanceChartsPage::retranslatePage()
{
    for (TelemetryChartPanel* p : { m_lateral, m_turn })
        p->retranslate();
}

void FWGuidanceChartsPage::onDispatchTelemetry(DispatchedTelemetryData& record)
{
    const PROTOCOL_TYPE vehicle = vehicleType();
    // The check comes before the copy, so m_lastRecord holds only records that arrived while the
    // vehicle was FW or QP.
    if (vehicle != PROTOCOL_FCS_FW && vehicle != PROTOCOL_FCS_QP) return;
    m_lastRecord = record;
    for (TelemetryChartPanel* p : { m_lateral, m_turn })
        p->plot(m_lastRecord, vehicle);
}
