#include "mrangvelocityform.h"

#include "telemetrychartpanel.h"
#include "ui_mrangvelocityform.h"

namespace {

const char kContext[] = "MRAngleVelocityForm";

// Target rate and rate × 0.1; the torque a byte centred on 100. MR values lie in the MR base
// record, QP values in the QP base record.
TelemetryCurve curve(const char* legend, const char* key, const char* format, const char* colour,
    const TelemetryCurveSource& mr, const TelemetryCurveSource& qp)
{
    return TelemetryCurve(legend, key, format, colour).from(mr).from(qp);
}

TelemetryCurveSource rate(const TelemetryMember& member)
{
    return TelemetryCurveSource::of(member, 0.1);
}

TelemetryCurveSource torque(const TelemetryMember& member)
{
    return TelemetryCurveSource::of(member, 1).biased(-100);
}

struct AxisNames {
    const char* check;
    const char* maxEdit;
    const char* minEdit;
    const char* set;
    const char* maxValue;
    const char* minValue;
    const char* vector;
    const char* layout;
    const char* maxCaption;
    const char* minCaption;
    const char* target;
    const char* targetKey;
    const char* measured;
    const char* measuredKey;
    const char* torque;
    const char* torqueKey;
    TelemetryMember mrTarget, qpTarget, mrMeasured, qpMeasured, mrTorque, qpTorque;
};

const AxisNames kAxes[3] = {
    { "checkBox_AngleVelX", "lineEdit_AngleVelXMaxSet", "lineEdit_AngleVelXMinSet", "pushButton_AngleVelX_Set",
        "label_AngleVelXMaxValue", "label_AngleVelXMinValue", "label_AngleVelXVecValue",
        "VLayout_AngleVelocityXInfoOscillogram", "label_AngleVelXOscRangeMax", "label_AngleVelXOscRangeMin",
        "label_TargetAngleVelocityX", QT_TRANSLATE_NOOP("MRAngleVelocityForm", "LabTargetAngleVelocityX"),
        "label_AngleVelocityX", QT_TRANSLATE_NOOP("MRAngleVelocityForm", "LabAngleVelocityX"), "label_TorqueX",
        QT_TRANSLATE_NOOP("MRAngleVelocityForm", "LabTorqueX"), KV_MEMBER(tMrHfTelemetry, targetAngleVelocityX),
        KV_MEMBER(tQpHfTelemetry, targetAngleVelocityX), KV_MEMBER(tMrHfTelemetry, angleVelocityX),
        KV_MEMBER(tQpHfTelemetry, angleVelocityX), KV_MEMBER(tMrHfTelemetry, mrFcOutput[0]),
        KV_MEMBER(tQpHfTelemetry, mrFcOutput[0]) },
    { "checkBox_AngleVelY", "lineEdit_AngleVelYMaxSet", "lineEdit_AngleVelYMinSet", "pushButton_AngleVelY_Set",
        "label_AngleVelYMaxValue", "label_AngleVelYMinValue", "label_AngleVelYVecValue",
        "VLayout_AngleVelocityYInfoOscillogram", "label_AngleVelYOscRangeMax", "label_AngleVelYOscRangeMin",
        "label_TargetAngleVelocityY", QT_TRANSLATE_NOOP("MRAngleVelocityForm", "LabTargetAngleVelocityY"),
        "label_AngleVelocityY", QT_TRANSLATE_NOOP("MRAngleVelocityForm", "LabAngleVelocityY"), "label_TorqueY",
        QT_TRANSLATE_NOOP("MRAngleVelocityForm", "LabTorqueY"), KV_MEMBER(tMrHfTelemetry, targetAngleVelocityY),
        KV_MEMBER(tQpHfTelemetry, targetAngleVelocityY), KV_MEMBER(tMrHfTelemetry, angleVelocityY),
        KV_MEMBER(tQpHfTelemetry, angleVelocityY), KV_MEMBER(tMrHfTelemetry, mrFcOutput[1]),
        KV_MEMBER(tQpHfTelemetry, mrFcOutput[1]) },
    { "checkBox_AngleVelZ", "lineEdit_AngleVelZMaxSet", "lineEdit_AngleVelZMinSet", "pushButton_AngleVelZ_Set",
        "label_AngleVelZMaxValue", "label_AngleVelZMinValue", "label_AngleVelZVecValue",
        "VLayout_AngleVelocityZInfoOscillogram", "label_AngleVelZOscRangeMax", "label_AngleVelZOscRangeMin",
        "label_TargetAngleVelocityZ", QT_TRANSLATE_NOOP("MRAngleVelocityForm", "LabTargetAngleVelocityZ"),
        "label_AngleVelocityZ", QT_TRANSLATE_NOOP("MRAngleVelocityForm", "LabAngleVelocityZ"), "label_TorqueZ",
        QT_TRANSLATE_NOOP("MRAngleVelocityForm", "LabTorqueZ"), KV_MEMBER(tMrHfTelemetry, targetAngleVelocityZ),
        KV_MEMBER(tQpHfTelemetry, targetAngleVelocityZ), KV_MEMBER(tMrHfTelemetry, angleVelocityZ),
        KV_MEMBER(tQpHfTelemetry, angleVelocityZ), KV_MEMBER(tMrHfTelemetry, mrFcOutput[2]),
        KV_MEMBER(tQpHfTelemetry, mrFcOutput[2]) },
};

ChartPanelLayout axisLayout(const AxisNames& a)
{
    return ChartPanelLayout(a.check, a.maxEdit, a.minEdit, a.set, a.maxValue, a.minValue, a.vector, a.layout)
        .boundCaptions(a.maxCaption, a.minCaption)
        .curve(curve(a.target, a.targetKey, "%0.1f", "#FF0000", rate(a.mrTarget), rate(a.qpTarget)))
        .curve(curve(a.measured, a.measuredKey, "%0.1f", "#00FF00", rate(a.mrMeasured), rate(a.qpMeasured)))
        .curve(curve(a.torque, a.torqueKey, "%d", "#0055FF", torque(a.mrTorque), torque(a.qpTorque)));
}

ZuParaField gain(
    const char* member, double scale, const char* box, const char* caption, const char* range, const char* cfg)
{
    return ZuParaField::member(member).shown(box, caption, range).scaled(scale).config(cfg).scaledRange();
}

} // namespace

MRAngleVelocityForm::MRAngleVelocityForm(QWidget* parent, MsgLooper* looper, const QString& kvconfigFile)
    : ZuParaPage(parent, looper)
    , m_ui(std::make_unique<Ui::MRAngleVelocityForm>())
    , m_basicTip(this, QStringLiteral(":/resources/mr_anglurvelocity_%1.html"), 500, 30)
    , m_brakeTip(this, QStringLiteral(":/resources/mr_angluarvelocity_brakevibrationsuppression_%1.html"), 500, 150)
{
    m_ui->setupUi(this);
    for (int axis = 0; axis < 3; ++axis)
        m_panels[axis] = TelemetryChartPanel::bind(this, axisLayout(kAxes[axis]), kContext);
    m_basicTip.setFixedWidth(320);
    m_basicTip.setMaximumHeight(330);
    m_brakeTip.setFixedWidth(320);
    m_brakeTip.setMaximumHeight(170);
    m_brakeTip.setYOffsetAddsHeight(true);

    // Response gains × 100, damping × 10000 (rate loop) and × 10 (brake); every member the
    // page does not show travels as the registry holds it.
    const ZuParaStruct angleVel
        = ZuParaStruct::of("MRAngleVeloctiyCtrlPara", Basic)
              .title(QT_TR_NOOP("MsgMRAngleVel"))
              .with({ gain("KPPitch", 100, "spinBox_PitchRespValue", "LabPitchResp", "label_PitchRespRange", "KPPitch"),
                  gain("KPRoll", 100, "spinBox_RollRespValue", "LabRollResp", "label_RollRespRange", "KPRoll"),
                  gain("KPYaw", 100, "spinBox_YawRespValue", "LabYawResp", "label_YawRespRange", "KPYaw") });
    const ZuParaStruct rateEx
        = ZuParaStruct::of("MRRateCtrlParaEx", Basic)
              .title(QT_TR_NOOP("MsgMRRateCtrlEx"))
              .with({ gain("KDPitch", 10000, "spinBox_PitchDampValue", "LabPitchDamp", "label_PitchDampRange",
                          "RCEKDPitch"),
                  gain("KDRoll", 10000, "spinBox_RollDampValue", "LabRollDamp", "label_RollDampRange", "RCEKDRoll") });
    const ZuParaStruct gainSch
        = ZuParaStruct::of("MRRateCtrlGainSchPara", Brake)
              .title(QT_TR_NOOP("MsgMRRateGainSch"))
              .with({ gain("KPGain", 100, "spinBox_BrakeRespValue", "LabBrakeResp", "label_BrakeRespRange", "RCGSKP"),
                  gain("KdGain", 10, "spinBox_BrakeDampValue", "LabBrakeDamp", "label_BrakeDampRange", "RCGSKD") });

    ZuTransferOptions basic = ZuTransferOptions::resendingChain();
    const ZuTransferLog basicLog
        = ZuTransferLog::lines(nullptr, nullptr, "Successful to download MRAngleVelocityForm parameter[0x%x]",
            "Failed to download MRAngleVelocityForm parameter[0x%x]",
            "%s to upload MRAngleVelocityForm::handleMRUploaded 0x%x");

    ZuTransferOptions brake = ZuTransferOptions::untimedWithBoxes(QT_TR_NOOP("MsgUploadingMRGainSchParaFailed"));
    const ZuTransferLog brakeLog = ZuTransferLog::lines("Download MR Gain Schema parameter[%s]",
        "Upload MR Gain Schema parameter[%s][%s]", "Successful to download MR Gain Schema parameter[%s]",
        "Failed to download MR Gain Schema parameter[%s]", "%s to upload MR Gain Schema parameter[%s]");

    ZuParaPageDesc desc;
    desc.context = kContext;
    desc.titleKey = QT_TR_NOOP("MsgMRAngleVelocityForm");
    desc.configElement = "MRAngleVelForm";
    desc.structs = { angleVel, rateEx, gainSch };
    desc.groups = {
        ZuParaGroup { "group_BasicSensitivity", QT_TR_NOOP("GpbBasicSensitivity"), "label_BasicSensitivityDataIcon",
            "btn_BasicSensitivityDownload", "btn_BasicSensitivityUpload", { AngleVel, RateEx } }
            .transfer(basic)
            .logs(basicLog),
        ZuParaGroup { "group_BrakeVibration", QT_TR_NOOP("GpbBrakeVibration"), "label_BrakeVibrationDataIcon",
            "btn_BrakeVibrationDownload", "btn_BrakeVibrationUpload", { GainSch } }
            .transfer(brake)
            .logs(brakeLog),
    };
    desc.batchGroups = { Basic };
    desc.options = basic;
    desc.log = basicLog;
    desc.groups[0].help(&m_basicTip, "btnGpbBaseicMore");
    desc.groups[1].help(&m_brakeTip, "btnGpbBrakeMore");
    buildKit(desc, kvconfigFile);

    for (const char* key :
        { QT_TR_NOOP("LabRollResp"), QT_TR_NOOP("LabRollDamp"), QT_TR_NOOP("LabPitchResp"), QT_TR_NOOP("LabPitchDamp"),
            QT_TR_NOOP("LabYawResp"), QT_TR_NOOP("LabBrakeResp"), QT_TR_NOOP("LabBrakeDamp") })
        addCaption(key, key);
}

MRAngleVelocityForm::~MRAngleVelocityForm() = default;

bool MRAngleVelocityForm::applyMRAngleVeloctiyCtrlPara(const uchar* data, int len, bool apply)
{
    return kit()->apply(AngleVel, data, len, apply);
}

bool MRAngleVelocityForm::applyMRRateCtrlParaEx(const uchar* data, int len, bool apply)
{
    return kit()->apply(RateEx, data, len, apply);
}

bool MRAngleVelocityForm::applyMRRateCtrlGainSchPara(const uchar* data, int len, bool apply)
{
    return kit()->apply(GainSch, data, len, apply);
}

void MRAngleVelocityForm::on_btn_BasicSensitivityDownload_clicked()
{
    kit()->startDownload(Basic);
}

void MRAngleVelocityForm::on_btn_BasicSensitivityUpload_clicked()
{
    kit()->startUpload(Basic);
}

void MRAngleVelocityForm::on_btn_BrakeVibrationDownload_clicked()
{
    kit()->startDownload(Brake);
}

void MRAngleVelocityForm::on_btn_BrakeVibrationUpload_clicked()
{
    kit()->startUpload(Brake);
}

// The panels connect their own check box and Set button; these slots reach them by name.
void MRAngleVelocityForm::on_pushButton_AngleVelX_Set_clicked()
{
    m_panels[0]->applyTypedRange();
}

void MRAngleVelocityForm::on_pushButton_AngleVelY_Set_clicked()
{
    m_panels[1]->applyTypedRange();
}

void MRAngleVelocityForm::on_pushButton_AngleVelZ_Set_clicked()
{
    m_panels[2]->applyTypedRange();
}

void MRAngleVelocityForm::oncheckBoxAngleVelXClick(int state)
{
    m_panels[0]->setAutoRange(state);
}

void MRAngleVelocityForm::oncheckBoxAngleVelYClick(int state)
{
    m_panels[1]->setAutoRange(state);
}

void MRAngleVelocityForm::oncheckBoxAngleVelZClick(int state)
{
    m_panels[2]->setAutoRange(state);
}

void MRAngleVelocityForm::retranslatePage()
{
    for (TelemetryChartPanel* p : m_panels)
        p->retranslate();
}

void MRAngleVelocityForm::onDispatchTelemetry(DispatchedTelemetryData& record)
{
    const PROTOCOL_TYPE vehicle = vehicleType();
    m_lastRecord = record;
    for (TelemetryChartPanel* p : m_panels)
        p->plot(m_lastRecord, vehicle);
}
