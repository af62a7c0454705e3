#include "payloadparaform.h"

#include "ui_payloadparaform.h"

namespace {

const char kContext[] = "PayloadParaForm";

bool isModel5(const tVer& v)
{
    return zuversion::isModel5(v.firmwareType);
}

// Until the firmware is known the camera setup is one batch step; then only on model 5, the one
// model whose container shows the page: elsewhere its values are neither shown nor listed.
bool setupInBatch(PROTOCOL_TYPE, const tVer& v)
{
    return v.firmwareType == zuversion::kUnknownType || isModel5(v);
}

bool captureShown(PROTOCOL_TYPE, const tVer& v)
{
    return isModel5(v) && zuversion::atLeast(v, 2, 15, 0);
}

// Positions travel in millimetres and show in metres; angles in degrees as they are.
ZuParaField position(const char* member, const char* box, const char* caption, const char* range, const char* cfg)
{
    return ZuParaField::member(member).shown(box, caption, range).scaled(0.001).config(cfg, "CameraSetupPara");
}

ZuParaField angle(const char* member, const char* box, const char* caption, const char* range, const char* cfg)
{
    return ZuParaField::member(member).shown(box, caption, range).config(cfg, "CameraSetupPara");
}

} // namespace

PayloadParaForm::PayloadParaForm(QWidget* parent, MsgLooper* looper, const QString& kvconfigFile)
    : ZuParaPage(parent, looper)
    , ui(new Ui::PayloadParaForm)
    , m_setupTip(this, QStringLiteral(":/resources/basic_payload_camerasetuppara_%1.html"), 400, 20, 350)
    , m_captureTip(this, QStringLiteral(":/resources/basic_payload_cameracappara_%1.html"), 400, 250, 250)
{
    ui->setupUi(this);
    ui->groupBox_CCPPara->hide();

    const ZuParaStruct setup
        = ZuParaStruct::of("CameraSetupPosPara", CameraSetupGroup)
              .title(QT_TRANSLATE_NOOP("PayloadParaForm", "MsgCameraSetupPara"))
              .with({
                  position("PosX", "doubleSpinBox_CSPPosXValue", "label_CSPPosX", "label_CSPPosXRange", "PosX"),
                  position("PosY", "doubleSpinBox_CSPPosYValue", "label_CSPPosY", "label_CSPPosYRange", "PosY"),
                  position("PosZ", "doubleSpinBox_CSPPosZValue", "label_CSPPosZ", "label_CSPPosZRange", "PosZ"),
                  angle("Pitch", "doubleSpinBox_CSPPitch", "label_CSPPitch", "label_CSPPitchRange", "Pitch"),
                  angle("Roll", "doubleSpinBox_CSPRoll", "label_CSPRoll", "label_CSPRollRange", "Roll"),
                  angle("Yaw", "doubleSpinBox_CSPYaw", "label_CSPYaw", "label_CSPYawRange", "Yaw"),
              });
    // Only the minimum shutter time is shown; bytes 2 to 5 travel as the registry holds them.
    const ZuParaStruct capture = ZuParaStruct::of("CapPara2", CaptureGroup)
                                     .title(QT_TRANSLATE_NOOP("PayloadParaForm", "MsgCameraCapPara"))
                                     .with({ ZuParaField::member("MinShutterTime")
                                                 .shown("doubleSpinBox_CCPMinCapIntervalValue",
                                                     "label_CCPMinCapInterval", "label_CCPMinCapIntervalRange")
                                                 .scaled(0.001)
                                                 .config("MinShutterTime", "CameraCapPara2") });

    const ZuTransferLog setupLog = ZuTransferLog::lines("Download Assign Camera Setup parameter[%s]",
        "Upload Assign Camera Setup parameter[%s][%s]", "Sucess to download Camera Setup Parameter Info[%s]",
        "Failed to download Camera Setup Parameter Info[%s]", "%s to upload Assign Camera setup parameter [%s]")
                                       .failedAt(ZuTransferLog::Debug);
    const ZuTransferLog captureLog = ZuTransferLog::lines("Download Assign Camera CapPara2 parameter[%s]",
        "Upload Camera CapPara2 parameter[%s][%s]", "Sucess to download Camera CapPara2 Parameter Info[%s]",
        "Failed to download Camera CapPara2 Parameter Info[%s]", "%s to upload Camera CapPara2 parameter [%s]")
                                         .failedAt(ZuTransferLog::Debug);

    ZuTransferOptions options;
    options.queueSlots = 15;
    ZuTransferOptions setupOptions = options;
    setupOptions.refusedTextKey = QT_TRANSLATE_NOOP("PayloadParaForm", "MsgUploadingCameraSetupParaFailed");
    ZuTransferOptions captureOptions = options;
    captureOptions.refusedTextKey = QT_TRANSLATE_NOOP("PayloadParaForm", "MsgUploadingCameraCapPara2Failed");

    ZuParaPageDesc desc;
    desc.context = kContext;
    desc.titleKey = QT_TRANSLATE_NOOP("PayloadParaForm", "MsgPayloadParaForm");
    desc.configElement = "PayloadParaForm";
    desc.structs = { setup, capture };
    desc.groups = {
        ZuParaGroup { "groupBox_CSPCtrlPara", QT_TRANSLATE_NOOP("PayloadParaForm", "GpbCameraSetupPara"),
            "label_CSPRxDataIcon", "btn_CSPParaDownload", "btn_CSPParaUpload", { CameraSetup } }
            .transfer(setupOptions)
            .logs(setupLog)
            .activeWhen(setupInBatch),
        ZuParaGroup { "groupBox_CCPPara", QT_TRANSLATE_NOOP("PayloadParaForm", "GpbCameraCapPara"),
            "label_CCPParaRxDataIcon", "btn_CCPParaDownload", "btn_CCPParaUpload", { Capture } }
            .transfer(captureOptions)
            .logs(captureLog)
            .activeWhen(captureShown),
    };
    const std::vector<ZuBatchStep> steps
        = { ZuBatchStep::ofGroup(CameraSetupGroup).activeWhen(setupInBatch), ZuBatchStep::ofGroup(CaptureGroup) };
    desc.downloadSteps = steps;
    desc.uploadSteps = steps;
    desc.options = options;

    desc.groups[CameraSetupGroup].help(&m_setupTip, "btnCSPParaTip");
    desc.groups[CaptureGroup].help(&m_captureTip, "btnCCPParaTip");
    buildKit(desc, kvconfigFile);
    addCaption("label_CSPPosX", QT_TRANSLATE_NOOP("PayloadParaForm", "LabPosXFont"));
    addCaption("label_CSPPosY", QT_TRANSLATE_NOOP("PayloadParaForm", "LabPosYRight"));
    addCaption("label_CSPPosZ", QT_TRANSLATE_NOOP("PayloadParaForm", "LabPosZDown"));
    addCaption("label_CSPYaw", QT_TRANSLATE_NOOP("PayloadParaForm", "LabYaw"));
    addCaption("label_CSPPitch", QT_TRANSLATE_NOOP("PayloadParaForm", "LabPitch"));
    addCaption("label_CSPRoll", QT_TRANSLATE_NOOP("PayloadParaForm", "LabRoll"));
    addCaption("label_CCPMinCapInterval", QT_TRANSLATE_NOOP("PayloadParaForm", "LabMinShutterTime"));
}

PayloadParaForm::~PayloadParaForm()
{
    delete ui;
}

bool PayloadParaForm::applyCameraSetupPosPara(const uchar* data, int len, bool apply)
{
    return kit()->apply(CameraSetup, data, len, apply);
}

bool PayloadParaForm::applyCapPara2(const uchar* data, int len, bool apply)
{
    return kit()->apply(Capture, data, len, apply);
}

void PayloadParaForm::on_btn_CSPParaDownload_clicked()
{
    kit()->startDownload(CameraSetupGroup);
}

void PayloadParaForm::on_btn_CSPParaUpload_clicked()
{
    kit()->startUpload(CameraSetupGroup);
}

void PayloadParaForm::on_btn_CCPParaDownload_clicked()
{
    kit()->startDownload(CaptureGroup);
}

void PayloadParaForm::on_btn_CCPParaUpload_clicked()
{
    kit()->startUpload(CaptureGroup);
}

void PayloadParaForm::retranslatePage()
{
    setWindowTitle(tr("MsgPayloadParaForm"));
}
