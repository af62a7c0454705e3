#include "zumrgimbalfollowform.h"

#include "ui_zumrgimbalfollowform.h"

namespace {

const char kContext[] = "ZuMRGimbalFollowForm";

// A sensitivity: the wire value in hundredths in an integer box, its range in box units.
ZuParaField sensitivity(const char* member, const char* box, const char* caption, const char* range, const char* cfg)
{
    return ZuParaField::member(member).shown(box, caption, range).scaled(100).intRange(100, 0, 1).config(cfg);
}

} // namespace

ZuMRGimbalFollowForm::ZuMRGimbalFollowForm(QWidget* parent, MsgLooper* looper, const QString& kvconfigFile)
    : MRVelocityChartsPage(parent, looper)
    , m_ui(std::make_unique<Ui::ZuMRGimbalFollowForm>())
    , m_help(this, QStringLiteral(":/resources/mr_gimbalfollowme_track_%1.html"), 460, 30)
{
    m_ui->setupUi(this);
    bindVelocityCharts(kContext);

    // KP1, KP2 and VelLimit; KI, the line-of-sight thresholds and the two mode bytes travel as
    // the registry holds them.
    const ZuParaStruct track
        = ZuParaStruct::of("MRTrackCtrlPara", 0)
              .title(QT_TR_NOOP("MsgMRTrackPara"))
              .with({ sensitivity(
                          "KP1", "spinBox_MRGTCKP1Value", "label_MRGTCKP1", "label_MRGTCKP1Range", "PosSensitive"),
                  sensitivity("KP2", "spinBox_MRGTCKP2Value", "label_MRGTCKP2", "label_MRGTCKP2Range", "VelSensitive"),
                  ZuParaField::member("VelLimit")
                      .shown("spinBox_MRGTCLimitValue", "label_MRGTCLimit", "label_MRGTCLimitRange")
                      .config("MaxSpeed") });

    ZuParaPageDesc desc;
    desc.context = kContext;
    desc.titleKey = QT_TR_NOOP("MsgMRGimbalFollowForm");
    desc.configElement = "MRGimbalFollowForm";
    desc.structs = { track };
    desc.groups = { { "group_MRGTC", QT_TR_NOOP("GpbFollowMePara"), "label_MRGTCDataIcon", "btn_MRGTCDownload",
        "btn_MRGTCUpload", { 0 } } };
    desc.batchGroups = { 0 };
    desc.options = ZuTransferOptions::resendingChain();
    desc.log = ZuTransferLog::lines(nullptr, "Upload MR Gimbal Track control parameter[%s][%s]",
        "Successful to download MR Gimbal track parameter[0x%x]", "Failed to download MR Gimbal track parameter[0x%x]",
        "%s to upload MR Gimbal Track pameter 0x%x");
    desc.groups[0].help(&m_help, "btnMsgDescTip");
    buildKit(desc, kvconfigFile);

    addCaption("label_MRGTCKP1", QT_TR_NOOP("LabPosSensitive"));
    addCaption("label_MRGTCKP2", QT_TR_NOOP("LabVelSensitive"));
    addCaption("label_MRGTCLimit", QT_TR_NOOP("LabMaxSpeed"));
}

ZuMRGimbalFollowForm::~ZuMRGimbalFollowForm() = default;

bool ZuMRGimbalFollowForm::applyTrackCtrlPara(const uchar* data, int len, bool apply)
{
    return kit()->apply(0, data, len, apply);
}

void ZuMRGimbalFollowForm::on_btn_MRGTCDownload_clicked()
{
    kit()->startDownload(0);
}

void ZuMRGimbalFollowForm::on_btn_MRGTCUpload_clicked()
{
    kit()->startUpload(0);
}
