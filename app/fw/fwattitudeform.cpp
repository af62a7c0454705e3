#include "fwattitudeform.h"

#include "telemetrychartpanel.h"
#include "ui_fwattitudeform.h"

#include <QButtonGroup>

#include <cmath>

namespace {

const char kContext[] = "FWAttitudeForm";

// The attitude and rate values lie in the FW and QP base records (× 0.1); the control-surface
// outputs are bytes centred on 100.
TelemetryCurveSource value(const TelemetryMember& member)
{
    return TelemetryCurveSource::of(member, 0.1);
}

TelemetryCurveSource output(const TelemetryMember& member)
{
    return TelemetryCurveSource::of(member, 1).biased(-100);
}

// One value in the FW and the QP base record.
struct FwQp {
    TelemetryMember fw;
    TelemetryMember qp;
};

struct ChartNames {
    const char* stem; // cbx<stem>, lineEdit_<stem>MaxSet, btn<stem>Set, label_<stem>MaxValue ...
    const char* vector;
    const char* layout;
    const char* legends[4];
    const char* keys[4];
    FwQp target; // rate charts: on QP only
    FwQp measured; // attitude: the angle; rate charts: the rate
    FwQp rate; // attitude charts only
    FwQp output;
    bool rateChart;
};

const ChartNames kCharts[FWAttitudeForm::ChartCount] = {
    { "AttAngleX", "label_RollAttitudeVecValue", "VLayout_RollInfoOscillogram",
        { "label_TargetRoll", "label_CurrentRoll", "label_AngleVelocityY", "label_AIL" },
        { QT_TRANSLATE_NOOP("FWAttitudeForm", "LabTargetRoll"), QT_TRANSLATE_NOOP("FWAttitudeForm", "LabCurrentRoll"),
            QT_TRANSLATE_NOOP("FWAttitudeForm", "LabAngleVelocityY"), QT_TRANSLATE_NOOP("FWAttitudeForm", "LabAIL") },
        { KV_MEMBER(tFwHfTelemetry, targetRoll), KV_MEMBER(tQpHfTelemetry, targetRoll) },
        { KV_MEMBER(tFwHfTelemetry, roll), KV_MEMBER(tQpHfTelemetry, roll) },
        { KV_MEMBER(tFwHfTelemetry, angleVelocityX), KV_MEMBER(tQpHfTelemetry, angleVelocityX) },
        { KV_MEMBER(tFwHfTelemetry, fwFcOutput[0]), KV_MEMBER(tQpHfTelemetry, fwFcOutput[0]) }, false },
    { "AttAngleY", "label_PitchAttitudeecValue", "VLayout_PitchInfoOscillogram",
        { "label_TargetPitch", "label_CurrentPitch", "label_AngleVelocityX", "label_ELE" },
        { QT_TRANSLATE_NOOP("FWAttitudeForm", "LabTargetPitch"), QT_TRANSLATE_NOOP("FWAttitudeForm", "LabCurrentPitch"),
            QT_TRANSLATE_NOOP("FWAttitudeForm", "LabAngleVelocityX"), QT_TRANSLATE_NOOP("FWAttitudeForm", "LabELE") },
        { KV_MEMBER(tFwHfTelemetry, targetPitch), KV_MEMBER(tQpHfTelemetry, targetPitch) },
        { KV_MEMBER(tFwHfTelemetry, pitch), KV_MEMBER(tQpHfTelemetry, pitch) },
        { KV_MEMBER(tFwHfTelemetry, angleVelocityY), KV_MEMBER(tQpHfTelemetry, angleVelocityY) },
        { KV_MEMBER(tFwHfTelemetry, fwFcOutput[1]), KV_MEMBER(tQpHfTelemetry, fwFcOutput[1]) }, false },
    { "AttAngleZ", "label_YawAttitudeVecValue", "VLayout_YawInfoOscillogram",
        { "label_TargetYaw", "label_CurrentYaw", "label_AngleVelocityZ", "label_RUD" },
        { QT_TRANSLATE_NOOP("FWAttitudeForm", "LabTargetYaw"), QT_TRANSLATE_NOOP("FWAttitudeForm", "LabCurrentYaw"),
            QT_TRANSLATE_NOOP("FWAttitudeForm", "LabAngleVelocityZ"), QT_TRANSLATE_NOOP("FWAttitudeForm", "LabRUD") },
        { KV_MEMBER(tFwHfTelemetry, targetYaw), KV_MEMBER(tQpHfTelemetry, targetYaw) },
        { KV_MEMBER(tFwHfTelemetry, yaw), KV_MEMBER(tQpHfTelemetry, yaw) },
        { KV_MEMBER(tFwHfTelemetry, angleVelocityZ), KV_MEMBER(tQpHfTelemetry, angleVelocityZ) },
        { KV_MEMBER(tFwHfTelemetry, fwFcOutput[2]), KV_MEMBER(tQpHfTelemetry, fwFcOutput[2]) }, false },
    { "AARPitchR", "label_AARPitchRVecValue", "VLayout_AARPitchRInfoOscillogram",
        { "label_AARPitchRTargetPitchR", "label_AARPitchRCurrentPitchR", "label_AARPitchRELE", nullptr },
        { QT_TRANSLATE_NOOP("FWAttitudeForm", "LabTargetPitchAngR"),
            QT_TRANSLATE_NOOP("FWAttitudeForm", "LabCurrentPitchAngR"), QT_TRANSLATE_NOOP("FWAttitudeForm", "LabELE"),
            nullptr },
        { {}, KV_MEMBER(tQpHfTelemetry, targetAngleVelocityY) },
        { KV_MEMBER(tFwHfTelemetry, angleVelocityY), KV_MEMBER(tQpHfTelemetry, angleVelocityY) }, {},
        { KV_MEMBER(tFwHfTelemetry, fwFcOutput[1]), KV_MEMBER(tQpHfTelemetry, fwFcOutput[1]) }, true },
    { "AARRollR", "label_AARRollRVecValue", "VLayout_AARRollRInfoOscillogram",
        { "label_AARRollRTargetRollR", "label_AARRollRCurrentRollR", "label_AARRRollAIL", nullptr },
        { QT_TRANSLATE_NOOP("FWAttitudeForm", "LabTargetRollAngR"),
            QT_TRANSLATE_NOOP("FWAttitudeForm", "LabCurrentRollAngR"), QT_TRANSLATE_NOOP("FWAttitudeForm", "LabAIL"),
            nullptr },
        { {}, KV_MEMBER(tQpHfTelemetry, targetAngleVelocityX) },
        { KV_MEMBER(tFwHfTelemetry, angleVelocityX), KV_MEMBER(tQpHfTelemetry, angleVelocityX) }, {},
        { KV_MEMBER(tFwHfTelemetry, fwFcOutput[0]), KV_MEMBER(tQpHfTelemetry, fwFcOutput[0]) }, true },
};

// Target (red), measured (green), angular rate (blue, attitude charts) and output − 100
// (purple). On FW the rate charts have no target: curve 1 stays empty and its legend hidden.
ChartPanelLayout chartLayout(const ChartNames& c)
{
    auto name = [&](const char* prefix, const char* suffix) { return ZuName(QByteArray(prefix) + c.stem + suffix); };
    ChartPanelLayout layout(name("cbx", ""), name("lineEdit_", "MaxSet"), name("lineEdit_", "MinSet"),
        name("btn", "Set"), name("label_", "MaxValue"), name("label_", "MinValue"), c.vector, c.layout);
    layout.boundCaptions(name("label_", "OscRangeMax"), name("label_", "OscRangeMin")).fontAttributes(" size=\"6pt\"");
    TelemetryCurve target(c.legends[0], c.keys[0], "%0.1f", "#FF0000");
    target.from(value(c.target.qp));
    if (c.rateChart)
        target.absentOn(PROTOCOL_FCS_FW);
    else
        target.from(value(c.target.fw));
    layout.curve(target).curve(TelemetryCurve(c.legends[1], c.keys[1], "%0.1f", "#00FF00")
                                   .from(value(c.measured.fw))
                                   .from(value(c.measured.qp)));
    if (!c.rateChart)
        layout.curve(
            TelemetryCurve(c.legends[2], c.keys[2], "%0.1f", "#0055FF").from(value(c.rate.fw)).from(value(c.rate.qp)));
    const int out = c.rateChart ? 2 : 3;
    layout.curve(TelemetryCurve(c.legends[out], c.keys[out], "%d", "#AA55FF")
                     .from(output(c.output.fw))
                     .from(output(c.output.qp)));
    return layout;
}

const ChartPanelLayout& chartLayoutOf(int chart)
{
    static const ChartPanelLayout layouts[FWAttitudeForm::ChartCount] = { chartLayout(kCharts[0]),
        chartLayout(kCharts[1]), chartLayout(kCharts[2]), chartLayout(kCharts[3]), chartLayout(kCharts[4]) };
    return layouts[chart];
}

// The double-loop shake suppression shows 50 − the channel's CutoffFreq (0: pitch, 1: roll).
const ZuMemberPlace& cutoffOf(int channel)
{
    static const ZuMemberPlace places[2] = { zuMemberPlace("FWAttRateTWLCtrl", "PitchChannel.CutoffFreq"),
        zuMemberPlace("FWAttRateTWLCtrl", "RollChannel.CutoffFreq") };
    return places[channel];
}

template <int Channel> bool readSuppression(const uchar* bytes, double& value)
{
    const ZuMemberPlace& c = cutoffOf(Channel);
    value = 50.0 - double(zuwire::readInt(bytes + c.offset, c.wire));
    return true;
}

template <int Channel> bool writeSuppression(uchar* bytes, double value)
{
    const ZuMemberPlace& c = cutoffOf(Channel);
    const double cutoff = 50.0 - std::round(value);
    if (double(zuwire::readInt(bytes + c.offset, c.wire)) == cutoff) return false;
    zuwire::write(bytes + c.offset, c.wire, cutoff, false);
    return true;
}

const ZuDerivedValue kPitchSuppression { &readSuppression<0>, &writeSuppression<0> };
const ZuDerivedValue kRollSuppression { &readSuppression<1>, &writeSuppression<1> };

ZuParaField singleLoopGain(
    const char* member, const char* box, const char* caption, const char* range, const char* name, const char* channel)
{
    return ZuParaField::member(member)
        .shown(box, caption, range)
        .config(name, QByteArray("AttitudeControlSufrace/") + channel)
        .doubleRange(99.99, 0, 2, 0.01);
}

ZuParaField doubleLoopField(
    ZuParaField f, const char* box, const char* caption, const char* range, const char* name, const char* channel)
{
    return f.shown(box, caption, range).config(name, QByteArray("ATRDualLoop/") + channel).intRange(100, 0, 1);
}

const char kSelectedTab[] = "border-bottom-width:2px;border-color:rgb(22,148,241);font-family:微软雅黑;font:10pt; "
                            "color:rgb(22,148,241);border-style:solid;";
const char kOtherTab[] = "font-family:微软雅黑;font:10pt; color: black;";

} // namespace

FWAttitudeForm::FWAttitudeForm(QWidget* parent, MsgLooper* looper, const QString& kvconfigFile)
    : ZuParaPage(parent, looper)
    , m_ui(std::make_unique<Ui::FWAttitudeForm>())
    , m_help(this, QStringLiteral(":/resources/fw_attitude_%1.html"), 500, 250, 300)
    , m_rateLimitHelp(this, QStringLiteral(":/resources/fw_attitude_attituderatelimit_%1.html"), 500, 300, 250)
{
    m_ui->setupUi(this);
    for (int c = 0; c < ChartCount; ++c)
        m_charts[c] = TelemetryChartPanel::bind(this, chartLayoutOf(c), kContext);
    showChartPage(0);

    // The two feed-forward pairs sit on one page: only their own groups keep them apart.
    auto group = [this](QAbstractButton* off, QAbstractButton* on) {
        auto* g = new QButtonGroup(this);
        g->addButton(off, 0);
        g->addButton(on, 1);
        off->setChecked(true);
        return g;
    };
    m_loopMode = group(m_ui->Rbn_ATRCMSingleLoop, m_ui->Rbn_ATRCMDoubleLoop);
    m_pitchFF = group(m_ui->Rbn_ILCPitchFFClose, m_ui->Rbn_ILCPitchFFOpen);
    m_rollFF = group(m_ui->Rbn_ILCRollFFClose, m_ui->Rbn_ILCRollFFOpen);
    connect(m_loopMode, &QButtonGroup::idToggled, this, &FWAttitudeForm::onATRCtrlModeClicked);
    onATRCtrlModeClicked(0, true);

    // Loop mode and the feed-forward bits of InnerLoopConfig; every other byte travels as the
    // registry holds it.
    const ZuParaStruct innerLoop
        = ZuParaStruct::of("InnerLoopConfig", Atr)
              .title(QT_TR_NOOP("MsgFWAttitude"))
              .with({ ZuParaField::member("FWMode").radios(
                          { "Rbn_ATRCMSingleLoop", "Rbn_ATRCMDoubleLoop" }, { 0, 1 }, "label_ATRCtrlMode"),
                  ZuParaField::member("FWAttRateFF")
                      .radios({ "Rbn_ILCPitchFFClose", "Rbn_ILCPitchFFOpen" }, { 0, 1 }, "label_ILCPitchFF")
                      .bit(0),
                  ZuParaField::member("FWAttRateFF")
                      .radios({ "Rbn_ILCRollFFClose", "Rbn_ILCRollFFOpen" }, { 0, 1 }, "label_ILCRollFF")
                      .bit(1) });
    // Single loop: response and damping of pitch and roll, as stored.
    const ZuParaStruct attCtrl
        = ZuParaStruct::of("FWAttCtrlPara", Atr)
              .title(QT_TR_NOOP("MsgFWAttitude"))
              .with({ singleLoopGain("PitchChannel.KP", "spinBox_KpPitchChannelValue", "label_KpPitchChannel",
                          "label_KpPitchChannelRange", "RespondCoeff", "PitchChannel"),
                  singleLoopGain("PitchChannel.KD", "spinBox_KdPitchChannelValue", "label_KdPitchChannel",
                      "label_KdPitchChannelRange", "DampCoeff", "PitchChannel"),
                  singleLoopGain("RollChannel.KP", "spinBox_KpRollChannelValue", "label_KpRollChannel",
                      "label_KpRollChannelRange", "RespondCoeff", "RollChannel"),
                  singleLoopGain("RollChannel.KD", "spinBox_KdRollChannelValue", "label_KdRollChannel",
                      "label_KdRollChannelRange", "DampCoeff", "RollChannel") });
    // Double loop, per channel (pitch at 0, roll at 32): KP × 10 and KD × 1000 in integer
    // boxes, the shake suppression as 50 − CutoffFreq. An in-range value keeps its bytes.
    const ZuParaStruct rateTwl
        = ZuParaStruct::of("FWAttRateTWLCtrl", Atr)
              .title(QT_TR_NOOP("MsgFWAttitude"))
              .with({
                  doubleLoopField(ZuParaField::member("PitchChannel.KP").scaled(10), "spinBox_DLCPitchKPValue",
                      "label_DLCPitchKp", "label_DLCPitchKPRange", "RespondCoeff", "PitchChannel"),
                  doubleLoopField(ZuParaField::member("PitchChannel.KD").scaled(1000), "spinBox_DLCPitchKdValue",
                      "label_DLCPitchKd", "label_DLCPitchKdRange", "DampCoeff", "PitchChannel"),
                  doubleLoopField(ZuParaField::member("PitchChannel.CutoffFreq").derivedFrom(&kPitchSuppression, true),
                      "spinBox_DLCPitchTarAngRLimitHZValue", "label_DLCPitchTarAngRLimitHZ",
                      "label_DLCPitchTarAngRLimitHZRange", "ShakeSupprCoeff", "PitchChannel"),
                  doubleLoopField(ZuParaField::member("RollChannel.KP").scaled(10), "spinBox_DLCRollKPValue",
                      "label_DLCRollKp", "label_DLCRollKPRange", "RespondCoeff", "RollChannel"),
                  doubleLoopField(ZuParaField::member("RollChannel.KD").scaled(1000), "spinBox_DLCRollKdValue",
                      "label_DLCRollKd", "label_DLCRollKdRange", "DampCoeff", "RollChannel"),
                  doubleLoopField(ZuParaField::member("RollChannel.CutoffFreq").derivedFrom(&kRollSuppression, true),
                      "spinBox_DLCRollTarAngRLimitHZValue", "label_DLCRollTarAngRLimitHZ",
                      "label_DLCRollTarAngRLimitHZRange", "ShakeSupprCoeff", "RollChannel"),
              });
    // Target pitch and roll rate limits; both take the pitch element's range.
    const ZuParaStruct rateLimit
        = ZuParaStruct::of("TarAttRLimitPara", Tarl)
              .title(QT_TR_NOOP("MsgTargetAttitudeRateLimit"))
              .with({ ZuParaField::member("PitchRLimit")
                          .shown("spinBox_TARLPitchRLValue", "label_TARLPitchRL", "label_TARLPitchRLRange")
                          .config("TARLPitchRLimit", "AttitudeRateLimitPara")
                          .doubleRange(99.99, 0, 2, 0.01),
                  ZuParaField::member("RollRLimit")
                      .shown("spinBox_TARLRollRLValue", "label_TARLRollRL", "label_TARLRollRLRange")
                      .config("TARLPitchRLimit", "AttitudeRateLimitPara")
                      .doubleRange(99.99, 0, 2, 0.01) });

    // The chain: 1000 ms per request, three resends shared by time-outs and failed replies; a
    // refusal resends the stored values and the chain then ends as a failure.
    ZuTransferOptions atr = ZuTransferOptions::resendingChain();
    // A batch that stops (its own step time-out) ends the chain: no resend after the batch.
    atr.manualEndsRequest = true;
    const ZuTransferLog atrLog = ZuTransferLog::lines("Download Attitude control parameter in FW Attitude[%s]",
        "Upload Attitude control parameter in FW Attitude[%s][%s]",
        "Successful to download FW Attitude control parameter[0x%x]",
        "Failed to download FW Attitude control parameter[0x%x]", "%s to upload FW Attitude control parameter 0x%x");

    ZuTransferOptions tarl = ZuTransferOptions::untimedWithBoxes(QT_TR_NOOP("MsgUploadTARLParaFailed"));
    tarl.failedDownload = ZuTransferOptions::BackToIdle;
    const ZuTransferLog tarlLog
        = ZuTransferLog::lines("Download Target Attitude Rate Limit parameter in FW Attitude[%s]",
            "Upload  Target Attitude Rate Limit  parameter in FW Attitude[%s][%s]",
            "Successful to download Target Attitude Rate Limit parameter[%s]",
            "Failed to download Target Attitude Rate Limit parameter[%s]",
            "%s to upload Target Attitude Rate Limit parameter in FW Attitude[%s]")
              .okAt(ZuTransferLog::Info);

    ZuParaPageDesc desc;
    desc.context = kContext;
    desc.titleKey = QT_TR_NOOP("MsgFWAttitudeForm");
    desc.configElement = "FWAttitudeForm";
    desc.structs = { innerLoop, attCtrl, rateTwl, rateLimit };
    desc.groups = {
        ZuParaGroup { "groupBox_AttitudeControlSurfacePara", QT_TR_NOOP("GpbAttitudeToRud"),
            "label_AttCtrlSurfParaRxDataIcon", "btn_ATRDownload", "btn_ATRUpload", { InnerLoop, AttCtrl, RateTwl } }
            .transfer(atr)
            .logs(atrLog),
        ZuParaGroup { "groupBox_TARLPara", QT_TR_NOOP("GpbAttRateLimitPara"), "label_TARLRxDataIcon",
            "btn_TARLDownload", "btn_TARLUpload", { RateLimit } }
            .transfer(tarl)
            .logs(tarlLog),
    };
    desc.batchGroups = { Atr, Tarl };
    desc.options = atr;
    desc.log = atrLog;
    desc.groups[0].help(&m_help, "btnDescMsgTip");
    desc.groups[1].help(&m_rateLimitHelp, "btnTARLDescMsgTip");
    buildKit(desc, kvconfigFile);
    // The gains' captions by their keys (the over-range entries name them in the log's English).
    const struct {
        const char* label;
        const char* key;
    } captions[] = { { "label_KpPitchChannel", QT_TR_NOOP("LabPitchRespCoeff") },
        { "label_KdPitchChannel", QT_TR_NOOP("LabPitchDampCoeff") },
        { "label_KpRollChannel", QT_TR_NOOP("LabRollRespCoeff") },
        { "label_KdRollChannel", QT_TR_NOOP("LabRollDampCoeff") }, { "label_DLCPitchKp", QT_TR_NOOP("LabRespCoeff") },
        { "label_DLCPitchKd", QT_TR_NOOP("LabDampCoeff") },
        { "label_DLCPitchTarAngRLimitHZ", QT_TR_NOOP("LabShakeSupprCoeff") },
        { "label_DLCRollKp", QT_TR_NOOP("LabRespCoeff") }, { "label_DLCRollKd", QT_TR_NOOP("LabDampCoeff") },
        { "label_DLCRollTarAngRLimitHZ", QT_TR_NOOP("LabShakeSupprCoeff") },
        { "label_TARLPitchRL", QT_TR_NOOP("LabPitchRateLimit") },
        { "label_TARLRollRL", QT_TR_NOOP("LabRollRateLimit") } };
    for (const auto& c : captions)
        addCaption(c.label, c.key);
}

FWAttitudeForm::~FWAttitudeForm() = default;

void FWAttitudeForm::setProtocol(ZUFcsProtocolBase* protocol)
{
    ZuParaPage::setProtocol(protocol);
    // FW rate charts have no target curve: their target legends are hidden.
    for (TelemetryChartPanel* c : m_charts)
        c->setVehicle(vehicleType());
}

bool FWAttitudeForm::applyInnerLoopConfig(const uchar* data, int size, bool apply)
{
    return kit()->apply(InnerLoop, data, size, apply);
}

bool FWAttitudeForm::applyFWAttCtrlPara(const uchar* data, int size, bool apply)
{
    return kit()->apply(AttCtrl, data, size, apply);
}

bool FWAttitudeForm::applyFWAttRateTWLCtrl(const uchar* data, int size, bool apply)
{
    return kit()->apply(RateTwl, data, size, apply);
}

bool FWAttitudeForm::applyTarAttRLimitPara(const uchar* data, int size, bool apply)
{
    return kit()->apply(RateLimit, data, size, apply);
}

void FWAttitudeForm::on_btn_ATRDownload_clicked()
{
    kit()->startDownload(Atr);
}

void FWAttitudeForm::on_btn_ATRUpload_clicked()
{
    kit()->startUpload(Atr);
}

void FWAttitudeForm::on_btn_TARLDownload_clicked()
{
    kit()->startDownload(Tarl);
}

void FWAttitudeForm::on_btn_TARLUpload_clicked()
{
    kit()->startUpload(Tarl);
}

// The panels connect their own check box and Set button; these slots reach them by name.
void FWAttitudeForm::on_btnAttAngleXSet_clicked()
{
    m_charts[Roll]->applyTypedRange();
}

void FWAttitudeForm::on_btnAttAngleYSet_clicked()
{
    m_charts[Pitch]->applyTypedRange();
}

void FWAttitudeForm::on_btnAttAngleZSet_clicked()
{
    m_charts[Yaw]->applyTypedRange();
}

void FWAttitudeForm::on_btnAARPitchRSet_clicked()
{
    m_charts[PitchRate]->applyTypedRange();
}

void FWAttitudeForm::on_btnAARRollRSet_clicked()
{
    m_charts[RollRate]->applyTypedRange();
}

void FWAttitudeForm::oncheckBoxAttAngleXClick(int state)
{
    m_charts[Roll]->setAutoRange(state);
}

void FWAttitudeForm::oncheckBoxAttAngleYClick(int state)
{
    m_charts[Pitch]->setAutoRange(state);
}

void FWAttitudeForm::oncheckBoxAttAngleZClick(int state)
{
    m_charts[Yaw]->setAutoRange(state);
}

void FWAttitudeForm::oncheckBoxAARPitchRClick(int state)
{
    m_charts[PitchRate]->setAutoRange(state);
}

void FWAttitudeForm::oncheckBoxAARRollRClick(int state)
{
    m_charts[RollRate]->setAutoRange(state);
}

void FWAttitudeForm::on_btnAttCurve_clicked()
{
    showChartPage(0);
}

void FWAttitudeForm::on_btnAngCurve_clicked()
{
    showChartPage(1);
}

void FWAttitudeForm::showChartPage(int index)
{
    m_ui->btnAttCurve->setStyleSheet(QString::fromUtf8(index == 0 ? kSelectedTab : kOtherTab));
    m_ui->btnAngCurve->setStyleSheet(QString::fromUtf8(index == 1 ? kSelectedTab : kOtherTab));
    m_ui->stackedWidgetWave->setCurrentIndex(index);
}

void FWAttitudeForm::onATRCtrlModeClicked(int id, bool on)
{
    if (!on || (id != 0 && id != 1)) return;
    m_ui->stackedWidgetATR->setCurrentIndex(id);
    m_ui->stackedWidgetATR->setFixedSize(id == 0 ? QSize(290, 220) : QSize(290, 280));
}

void FWAttitudeForm::retranslatePage()
{
    m_ui->retranslateUi(this);
    for (TelemetryChartPanel* c : m_charts)
        c->retranslate();
}

void FWAttitudeForm::onDispatchTelemetry(DispatchedTelemetryData& record)
{
    const PROTOCOL_TYPE vehicle = vehicleType();
    if (vehicle != PROTOCOL_FCS_FW && vehicle != PROTOCOL_FCS_QP) return;
    m_lastRecord = record;
    for (TelemetryChartPanel* c : m_charts)
        c->plot(m_lastRecord, vehicle);
}
