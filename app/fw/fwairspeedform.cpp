#include "fwairspeedform.h"

#include "telemetrychartpanel.h"
#include "ui_fwairspeedform.h"

namespace {

const char kContext[] = "FWAirSpeedForm";

// FW and QP base records; the throttle byte halved.
ChartPanelLayout airPanel()
{
    return ChartPanelLayout("cbxAir", "lineEdit_AirMaxSet", "lineEdit_AirMinSet", "btnAirSet", "label_AirMaxValue",
        "label_AirMinValue", "label_AirSpeedThrVecValue", "VLayout_AirSpeedThrOscillogram")
        .bounds("40", "0")
        .fontAttributes(" size=\"6pt\"")
        .autoKeepsSet()
        .curve(TelemetryCurve(
            "label_TargetAirspeed", QT_TRANSLATE_NOOP("FWAirSpeedForm", "LabTargetAirSpeed"), "%0.02f", "#FF0000")
                   .legendStyleSheet("background-color:rgba(255, 0, 0, 50%);")
                   .from(KV_CURVE(tFwHfTelemetry, targetCas, 0.01))
                   .from(KV_CURVE(tQpHfTelemetry, targetCas, 0.01)))
        .curve(TelemetryCurve(
            "label_CurrentAirSpeed", QT_TRANSLATE_NOOP("FWAirSpeedForm", "LabCurrentAirSpeed"), "%0.02f", "#00FF00")
                   .legendStyleSheet("background-color:rgb(0, 255, 0);")
                   .from(KV_CURVE(tFwHfTelemetry, cas, 0.01))
                   .from(KV_CURVE(tQpHfTelemetry, cas, 0.01)))
        .curve(TelemetryCurve("label_Throttle", QT_TRANSLATE_NOOP("FWAirSpeedForm", "LabThrottle"), "%d", "#0055FF")
                   .legendStyleSheet("background-color:rgba(0, 85, 255, 50%);")
                   .from(KV_CURVE(tFwHfTelemetry, fwFcOutput[3], 1).dividedBy(2))
                   .from(KV_CURVE(tQpHfTelemetry, fwFcOutput[3], 1).dividedBy(2)));
}

const ChartPanelLayout kAirPanel = airPanel();

} // namespace

FWAirSpeedForm::FWAirSpeedForm(QWidget* parent, MsgLooper* looper, const QString& kvconfigFile)
    : ZuParaPage(parent, looper)
    , m_ui(std::make_unique<Ui::FWAirSpeedForm>())
    , m_help(this, QStringLiteral(":/resources/fw_airspeed_%1.html"), 500, 150, 250)
{
    m_ui->setupUi(this);
    m_ui->label_KpAirSpeedUnit->hide();
    m_ui->label_KIAirSpeedUnit->hide();
    m_chart = TelemetryChartPanel::bind(this, kAirPanel, kContext);
    m_chart->setParent(this);

    // KP and KI shown as stored; MaxLimit and MinLimit travel from the registry's copy.
    const ZuParaStruct airspeed
        = ZuParaStruct::of("FWAirspeedCtrlPara", 0)
              .title(QT_TRANSLATE_NOOP("FWAirSpeedForm", "MsgFWAirSpeed"))
              .with({ ZuParaField::member("KP")
                          .shown("spinBox_KpAirSpeedValue", "label_KpAirSpeed", "label_KpAirSpeedRange")
                          .config("ThrottleRespondCoeff")
                          .doubleRange(99.99, 0, 2, 0.01),
                  ZuParaField::member("KI")
                      .shown("spinBox_KIAirSpeedValue", "label_KIAirSpeed", "label_KIAirSpeedRange")
                      .config("StableStateErrorCoeff")
                      .doubleRange(99.99, 0, 2, 0.01) });

    ZuParaPageDesc desc;
    desc.context = kContext;
    desc.titleKey = "MsgFWAirSpeedForm";
    desc.configElement = "FWAirSpeedForm";
    desc.structs = { airspeed };
    desc.groups = { { "groupBox_AirSpeedPara", "GpbAirSpeedPara", "label_AirSpeedRxDataIcon",
        "btn_AirSpeedParaDownload", "btn_AirSpeedParaUpload", { 0 } } };
    desc.batchGroups = { 0 };
    desc.options.failedDownload = ZuTransferOptions::BackToIdle;
    desc.options.refusedTextKey = QT_TRANSLATE_NOOP("FWAirSpeedForm", "MsgUploadingFWAirSpeedParaFailed");
    desc.log = ZuTransferLog::lines("Download FW AirSpeed control parameter[%s]",
        "Upload FW AirSpeed control parameter[%s][%s]", "Successful to download FW AirSpeed control parameter[%s]",
        "Failed to download FW AirSpeed control parameter[%s]", "%s to upload FW AirSpeed control parameter [%s]");
    desc.groups[0].help(&m_help, "btnDescMsgTip");
    buildKit(desc, kvconfigFile);

    addCaption("label_KpAirSpeed", QT_TR_NOOP("LabThrResCoeff"));
    addCaption("label_KpAirSpeedUnit", QT_TR_NOOP("LabPercentPerMeterPerSec"));
    addCaption("label_KIAirSpeed", QT_TR_NOOP("LabSSError"));
    addCaption("label_KIAirSpeedUnit", QT_TR_NOOP("LabPercentPerSecMeterPerSec"));
    addCaption("label_SpeedThrOscRangeMax", QT_TR_NOOP("LabMax"));
    addCaption("label_SpeedThrOscRangeMin", QT_TR_NOOP("LabMin"));
    retranslate();
}

FWAirSpeedForm::~FWAirSpeedForm() = default;

bool FWAirSpeedForm::applyFWAirspeedCtrlPara(const uchar* data, int size, bool apply)
{
    return kit()->apply(0, data, size, apply);
}

void FWAirSpeedForm::on_btn_AirSpeedParaDownload_clicked()
{
    kit()->startDownload(0);
}

void FWAirSpeedForm::on_btn_AirSpeedParaUpload_clicked()
{
    kit()->startUpload(0);
}

// The panel follows the box and the Set button itself; these slots keep the form's names.
void FWAirSpeedForm::oncheckBoxAirClick(int state)
{
    m_chart->setAutoRange(state);
}

void FWAirSpeedForm::on_btnAirSet_clicked() { }

void FWAirSpeedForm::retranslatePage()
{
    m_ui->retranslateUi(this);
    setWindowTitle(tr("MsgFWAirSpeedForm"));
    m_chart->retranslate();
}

void FWAirSpeedForm::onDispatchTelemetry(DispatchedTelemetryData& record)
{
    const PROTOCOL_TYPE vehicle = vehicleType();
    if (vehicle != PROTOCOL_FCS_FW && vehicle != PROTOCOL_FCS_QP) return;
    m_lastRecord = record;
    m_chart->plot(m_lastRecord, vehicle);
}
