#include "mrattitudeform.h"

#include "telemetrychartpanel.h"
#include "ui_mrattitudeform.h"

namespace {

const char kContext[] = "MRAttitudeForm";

// One curve (× 0.1): its value in the MR base record and in the QP base record.
TelemetryCurve curve(
    const char* legend, const char* key, const char* colour, const TelemetryMember& mr, const TelemetryMember& qp)
{
    return TelemetryCurve(legend, key, "%0.1f", colour)
        .from(TelemetryCurveSource::of(mr, 0.1))
        .from(TelemetryCurveSource::of(qp, 0.1));
}

ChartPanelLayout panel(const char* stem, const char* vector, const char* layout, const char* maxCaption,
    const char* minCaption, TelemetryCurve target, TelemetryCurve current, TelemetryCurve rate)
{
    const QByteArray s(stem);
    auto name = [&](const char* prefix, const char* suffix) { return ZuName(QByteArray(prefix) + s + suffix); };
    return ChartPanelLayout(name("checkBox_", ""), name("lineEdit_", "MaxSet"), name("lineEdit_", "MinSet"),
        name("pushButton_", "_Set"), name("label_", "MaxValue"), name("label_", "MinValue"), vector, layout)
        .boundCaptions(maxCaption, minCaption)
        .curve(target)
        .curve(current)
        .curve(rate);
}

const ChartPanelLayout& rollLayout()
{
    static const ChartPanelLayout p = panel("AttAngleX", "label_RollAngleVecValue", "VLayout_RollInfoOscillogram",
        "label_AttAngleXOscRangeMax", "label_AttAngleXOscRangeMin",
        curve("label_TargetRoll", QT_TRANSLATE_NOOP("MRAttitudeForm", "LabTargetRoll"), "#FF0000",
            KV_MEMBER(tMrHfTelemetry, targetRoll), KV_MEMBER(tQpHfTelemetry, targetRoll)),
        curve("label_CurrentRoll", QT_TRANSLATE_NOOP("MRAttitudeForm", "LabCurrentRoll"), "#00FF00",
            KV_MEMBER(tMrHfTelemetry, roll), KV_MEMBER(tQpHfTelemetry, roll)),
        curve("label_TargetAngleVelocityX", QT_TRANSLATE_NOOP("MRAttitudeForm", "LabTargetAngularVelocityX"), "#0055FF",
            KV_MEMBER(tMrHfTelemetry, targetAngleVelocityX), KV_MEMBER(tQpHfTelemetry, targetAngleVelocityX)));
    return p;
}

const ChartPanelLayout& pitchLayout()
{
    static const ChartPanelLayout p = panel("AttAngleY", "label_PitchAngleVecValue", "VLayout_PitchInfoOscillogram",
        "label_AttAngleYOscRangeMax", "label_AttAngleYOscRangeMin",
        curve("label_TargetPitch", QT_TRANSLATE_NOOP("MRAttitudeForm", "LabTargetPitch"), "#FF0000",
            KV_MEMBER(tMrHfTelemetry, targetPitch), KV_MEMBER(tQpHfTelemetry, targetPitch)),
        curve("label_CurrentPitch", QT_TRANSLATE_NOOP("MRAttitudeForm", "LabCurrentPitch"), "#00FF00",
            KV_MEMBER(tMrHfTelemetry, pitch), KV_MEMBER(tQpHfTelemetry, pitch)),
        curve("label_TargetAngleVelocityY", QT_TRANSLATE_NOOP("MRAttitudeForm", "LabTargetAngularVelocityY"), "#0055FF",
            KV_MEMBER(tMrHfTelemetry, targetAngleVelocityY), KV_MEMBER(tQpHfTelemetry, targetAngleVelocityY)));
    return p;
}

const ChartPanelLayout& yawLayout()
{
    static const ChartPanelLayout p = panel("AttAngleZ", "label_YawAngleVecValue", "VLayout_YawInfoOscillogram",
        "label_AttAngleZOscRangeMax", "label_AttAngleZOscRangeMin",
        curve("label_TargetYaw", QT_TRANSLATE_NOOP("MRAttitudeForm", "LabTargetYaw"), "#FF0000",
            KV_MEMBER(tMrHfTelemetry, targetYaw), KV_MEMBER(tQpHfTelemetry, targetYaw)),
        curve("label_CurrentYaw", QT_TRANSLATE_NOOP("MRAttitudeForm", "LabCurrentYaw"), "#00FF00",
            KV_MEMBER(tMrHfTelemetry, yaw), KV_MEMBER(tQpHfTelemetry, yaw)),
        curve("label_TargetAngleVelocityZ", QT_TRANSLATE_NOOP("MRAttitudeForm", "LabTargetAngularVelocityZ"), "#0055FF",
            KV_MEMBER(tMrHfTelemetry, targetAngleVelocityZ), KV_MEMBER(tQpHfTelemetry, targetAngleVelocityZ)));
    return p;
}

ZuParaField gain(const char* member, const char* box, const char* caption, const char* range, const char* axis)
{
    return ZuParaField::member(member).shown(box, caption, range).scaled(10).config("KP", axis).scaledRange();
}

} // namespace

MRAttitudeForm::MRAttitudeForm(QWidget* parent, MsgLooper* looper, const QString& kvconfigFile)
    : ZuParaPage(parent, looper)
    , m_ui(std::make_unique<Ui::MRAttitudeForm>())
    , m_help(this, QStringLiteral(":/resources/mr_attitude_%1.html"), 460, 30)
{
    m_ui->setupUi(this);
    m_roll = TelemetryChartPanel::bind(this, rollLayout(), kContext);
    m_pitch = TelemetryChartPanel::bind(this, pitchLayout(), kContext);
    m_yaw = TelemetryChartPanel::bind(this, yawLayout(), kContext);

    // Pitch, roll and yaw KP shown × 10; the yaw rate limit unscaled; KD and the other limits
    // travel as the registry holds them.
    const ZuParaStruct attitude
        = ZuParaStruct::of("MRAttitudeCtrlPara", 0)
              .title(QT_TR_NOOP("MsgMRAttitude"))
              .with({ gain("PitchChannel.KP", "spinBox_PitchContrlValue", "LabPitchContrl", "label_PitchContrlRange",
                          "Pitch"),
                  gain("RollChannel.KP", "spinBox_RollContrlValue", "LabRollContrl", "label_RollContrlRange", "Roll"),
                  gain("YawChannel.KP", "spinBox_YawContrlValue", "LabYawContrl", "label_YawContrlRange", "Yaw"),
                  ZuParaField::member("YawChannel.Limit")
                      .shown("spinBox_YawLimitSpeedValue", "LabYawLimitSpeed", "label_YawLimitSpeedRange")
                      .config("Limit", "Yaw") });
    ZuParaPageDesc desc;
    desc.context = kContext;
    desc.titleKey = QT_TR_NOOP("MsgMRAttitudeForm");
    desc.configElement = "MRAttitudeForm";
    desc.structs = { attitude };
    desc.groups
        = { { "group_AttitudeSensitivity", QT_TR_NOOP("GpbAttitudeSensitivity"), "label_AttitudeSensitivityDataIcon",
            "btn_AttitudeSensitivityDownload", "btn_AttitudeSensitivityUpload", { 0 } } };
    desc.batchGroups = { 0 };
    desc.options = ZuTransferOptions::untimedWithBoxes(QT_TR_NOOP("MsgUploadingMRAttitudeParaFailed"));
    desc.log = ZuTransferLog::lines("Download MR Attitude parameter[%s]", "Upload MR Attitude parameter[%s][%s]",
        "Successful to download MR Attitude parameter[%s]", "Failed to download MR Attitude parameter[%s]",
        "%s to upload MR Attitude parameter[%s]");
    desc.groups[0].help(&m_help, "btnAttitudeSensitivityMore");
    buildKit(desc, kvconfigFile);

    addCaption("LabRollContrl", QT_TR_NOOP("LabRollContrl"));
    addCaption("LabPitchContrl", QT_TR_NOOP("LabPitchContrl"));
    addCaption("LabYawContrl", QT_TR_NOOP("LabYawContrl"));
    addCaption("LabYawLimitSpeed", QT_TR_NOOP("LabYawLimitSpeed"));
    addCaption("LabYawLimitSpeedUnit", QT_TR_NOOP("LabDegPerSec"));
}

MRAttitudeForm::~MRAttitudeForm() = default;

bool MRAttitudeForm::applyMRAttitudeCtrlPara(const uchar* data, int len, bool apply)
{
    return kit()->apply(0, data, len, apply);
}

void MRAttitudeForm::on_btn_AttitudeSensitivityDownload_clicked()
{
    kit()->startDownload(0);
}

void MRAttitudeForm::on_btn_AttitudeSensitivityUpload_clicked()
{
    kit()->startUpload(0);
}

// The panels connect their own check box and Set button; these slots reach them by name.
void MRAttitudeForm::oncheckBoxAttAngleXClick(int state)
{
    m_roll->setAutoRange(state);
}

void MRAttitudeForm::oncheckBoxAttAngleYClick(int state)
{
    m_pitch->setAutoRange(state);
}

void MRAttitudeForm::oncheckBoxAttAngleZClick(int state)
{
    m_yaw->setAutoRange(state);
}

void MRAttitudeForm::on_pushButton_AttAngleX_Set_clicked()
{
    m_roll->applyTypedRange();
}

void MRAttitudeForm::on_pushButton_AttAngleY_Set_clicked()
{
    m_pitch->applyTypedRange();
}

void MRAttitudeForm::on_pushButton_AttAngleZ_Set_clicked()
{
    m_yaw->applyTypedRange();
}

void MRAttitudeForm::retranslatePage()
{
    for (TelemetryChartPanel* p : { m_pitch, m_roll, m_yaw })
        p->retranslate();
}

void MRAttitudeForm::onDispatchTelemetry(DispatchedTelemetryData& record)
{
    const PROTOCOL_TYPE vehicle = vehicleType();
    m_lastRecord = record;
    for (TelemetryChartPanel* p : { m_roll, m_pitch, m_yaw })
        p->plot(m_lastRecord, vehicle);
}
