#include "mrheightform.h"

#include "telemetrychartpanel.h"
#include "ui_mrheightform.h"
#include "zurecordwalk.h"

namespace {

const char kContext[] = "MRHeightForm";

// A value of the base records: the MR record's on MR, the QP record's on QP.
TelemetryCurve curve(const char* legend, const char* key, const char* format, const char* colour,
    const TelemetryCurveSource& mr, const TelemetryCurveSource& qp)
{
    return TelemetryCurve(legend, key, format, colour).from(mr).from(qp);
}

// Height difference (dm), current and target vertical velocity (cm/s), throttle (halved byte).
TelemetryCurve heightDiff()
{
    return curve("label_DiffHeight", QT_TRANSLATE_NOOP("MRHeightForm", "LabDiffHeight"), "%0.1f", "#FF0000",
        KV_CURVE(tMrHfTelemetry, altitudeDeviation, 0.1), KV_CURVE(tQpHfTelemetry, altitudeDeviation, 0.1));
}

TelemetryCurve currentVel(const char* legend, const char* colour)
{
    return curve(legend, QT_TRANSLATE_NOOP("MRHeightForm", "LabCurrentVelocity"), "%0.02f", colour,
        KV_CURVE(tMrHfTelemetry, velocityDown, 0.01), KV_CURVE(tQpHfTelemetry, velocityDown, 0.01));
}

TelemetryCurve targetVel(const char* legend, const char* colour)
{
    return curve(legend, QT_TRANSLATE_NOOP("MRHeightForm", "LabTargetVelocity"), "%0.02f", colour,
        KV_CURVE(tMrHfTelemetry, targetVelocityDown, 0.01), KV_CURVE(tQpHfTelemetry, targetVelocityDown, 0.01));
}

TelemetryCurve throttle()
{
    return curve("label_Throttle", QT_TRANSLATE_NOOP("MRHeightForm", "LabThrottle"), "%d", "#0055FF",
        KV_CURVE(tMrHfTelemetry, mrFcOutput[3], 1).dividedBy(2),
        KV_CURVE(tQpHfTelemetry, mrFcOutput[3], 1).dividedBy(2));
}

// The height panel's Set only stores the span; the chart takes it when its box is next cleared.
const ChartPanelLayout& heightLayout()
{
    static const ChartPanelLayout p = ChartPanelLayout("checkBox_HeightAngle", "lineEdit_HeightAngleMaxSet",
        "lineEdit_HeightAngleMinSet", "pushButton_HeightAngle_Set", "label_HeightAngleMaxValue",
        "label_HeightAngleMinValue", "label_HeightVelVecValue", "VLayout_HeightVInfoOscillogram")
                                          .boundCaptions("label_HeightAngleOscRangeMax", "label_HeightAngleOscRangeMin")
                                          .curve(heightDiff())
                                          .curve(currentVel("label_CurrentVelocity", "#00FF00"))
                                          .curve(targetVel("label_TargetVelocity", "#0055FF"))
                                          .deferredSet();
    return p;
}

const ChartPanelLayout& velThrLayout()
{
    static const ChartPanelLayout p = ChartPanelLayout("checkBox_VelThr", "lineEdit_VelThrMaxSet",
        "lineEdit_VelThrMinSet", "pushButton_VelThr_Set", "label_VelThrMaxValue", "label_VelThrMinValue",
        "label_VelocityThrVecValue", "VLayout_VelocityThrInfoOscillogram")
                                          .boundCaptions("label_VelThrOscRangeMax", "label_VelThrOscRangeMin")
                                          .curve(targetVel("label_TargetVelocity2", "#FF0000"))
                                          .curve(currentVel("label_CurrentVelocity2", "#00FF00"))
                                          .curve(throttle());
    return p;
}

} // namespace

MRHeightForm::MRHeightForm(QWidget* parent, MsgLooper* looper, const QString& kvconfigFile)
    : ZuParaPage(parent, looper)
    , m_ui(std::make_unique<Ui::MRHeightForm>())
    , m_help(this, QStringLiteral(":/resources/mr_height_%1.html"), 460, 30)
{
    m_ui->setupUi(this);
    m_height = TelemetryChartPanel::bind(this, heightLayout(), kContext);
    m_velThr = TelemetryChartPanel::bind(this, velThrLayout(), kContext);
    m_help.setMaximumHeight(230);

    // KPAccThr shown × 10; the other seven members travel as the registry holds them.
    const ZuParaStruct overload
        = ZuParaStruct::of("MRVelUCtrlPara2", 0)
              .title(QT_TR_NOOP("MsgOLCParaII"))
              .with({ ZuParaField::member("KPAccThr")
                          .shown("spinBox_HeightRespValue", "LabHeightResp", "label_HeightRespRange")
                          .scaled(10)
                          .config("KPAccThr", "OverloadCtrlPara")
                          .scaledRange() });
    ZuParaPageDesc desc;
    desc.context = kContext;
    desc.titleKey = QT_TR_NOOP("MsgMRHeightForm");
    desc.configElement = "MRHeightOverLoadCtrlForm";
    desc.structs = { overload };
    desc.groups = { { "group_HeightContrl", QT_TR_NOOP("GpbHeightContrl"), "label_HeightContrlDataIcon",
        "btn_HeightContrlDownload", "btn_HeightContrlUpload", { 0 } } };
    desc.batchGroups = { 0 };
    desc.options = ZuTransferOptions::untimedWithBoxes(QT_TR_NOOP("MsgUploadingMROLCParaFailed"));
    desc.log = ZuTransferLog::lines("Download Vertical Speed&Throttle parameter in MR Height[%s]",
        "Upload Overload control parameter in MR Height[%s][%s]",
        "Successful to download MR Overload control parameter in MR height[%s]",
        "Failed to download MR Overload control parameter in MR height[%s]",
        "%s to upload Overload control parameter in MR height[%s]");
    desc.groups[0].help(&m_help, "btnHeightMsg");
    buildKit(desc, kvconfigFile);

    addCaption("LabHeightResp", QT_TR_NOOP("LabHeightResp"));
}

MRHeightForm::~MRHeightForm() = default;

void MRHeightForm::handleMessage(const tdu1* msg, int len, bool ok)
{
    if (!ok
        || zurecords::forEach(
               msg, len, [](const uchar*) {}, zurecords::AllRecords)
            < 2)
        return;
    ZuParaPage::handleMessage(msg, len, ok);
}

bool MRHeightForm::applyMRVelUCtrlPara2(const uchar* data, int len, bool apply)
{
    return kit()->apply(0, data, len, apply);
}

void MRHeightForm::on_btn_HeightContrlDownload_clicked()
{
    kit()->startDownload(0);
}

void MRHeightForm::on_btn_HeightContrlUpload_clicked()
{
    kit()->startUpload(0);
}

// The panels connect their own check box and Set button; these slots reach them by name.
void MRHeightForm::on_pushButton_HeightAngle_Set_clicked()
{
    m_height->applyTypedRange();
}

void MRHeightForm::oncheckBoxHeightAngleClick(int state)
{
    m_height->setAutoRange(state);
}

void MRHeightForm::on_pushButton_VelThr_Set_clicked()
{
    m_velThr->applyTypedRange();
}

void MRHeightForm::oncheckBoxVelThrClick(int state)
{
    m_velThr->setAutoRange(state);
}

void MRHeightForm::retranslatePage()
{
    for (TelemetryChartPanel* p : { m_height, m_velThr })
        p->retranslate();
}

void MRHeightForm::onDispatchTelemetry(DispatchedTelemetryData& record)
{
    const PROTOCOL_TYPE vehicle = vehicleType();
    m_lastRecord = record;
    for (TelemetryChartPanel* p : { m_height, m_velThr })
        p->plot(m_lastRecord, vehicle);
}
