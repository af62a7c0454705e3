/*
 * Describes a parameter page with one structure, FWTrackCtrlPara, and lets the page's kit do the
 * work. The constructor sets up the form, binds the charts, fills the description and builds the
 * kit from it; the apply method and both button slots then forward to that kit. In apply the 0 is
 * the place in desc.structs, in the two slots it is the place in desc.groups.
 */
#include "zufwgimbalfollowform.h"

#include "ui_zufwgimbalfollowform.h"

namespace {

const char kContext[] = "ZuFWGimbalFollowForm";

// A response coefficient: the wire value in hundredths in an integer box, its range in box units.
ZuParaField coefficient(const char* member, const char* box, const char* caption, const char* range, const char* cfg)
{
    // The range runs maximum, minimum, step in box units: a box at 85 stands for 0.85 on the wire,
    // and 0 to 100 covers 0.00 to 1.00.
    return ZuParaField::member(member).shown(box, caption, range).scaled(100).intRange(100, 0, 1).config(cfg);
}

} // namespace

ZuFWGimbalFollowForm::ZuFWGimbalFollowForm(QWidget* parent, MsgLooper* looper, const QString& kvconfigFile)
    : FWGuidanceChartsPage(parent, looper)
    , m_ui(std::make_unique<Ui::ZuFWGimbalFollowForm>())
    , m_help(this, QStringLiteral(":/resources/fw_gimbalfollowme_track_%1.html"), 550, 150, 250)
{
    m_ui->setupUi(this);
    bindGuidanceCharts(kContext);

    // KP and KPn; the wait times, dead zones and the float at byte 23 travel as the registry
    // holds them.
    const ZuParaStruct track
        = ZuParaStruct::of("FWTrackCtrlPara", 0)
              .title(QT_TR_NOOP("MsgFWGimbalFollowMe"))
              .with({ coefficient("KP", "spinBox_FWGTCKPValue", "label_FWGTCKP", "label_FWGTCKPRange", "EmgRespCoeff"),
                  coefficient(
                      "KPn", "spinBox_FWGTCKPNValue", "label_FWGTCKPN", "label_FWGTCKPNRange", "HighSpeedRespCoeff") });

    ZuParaPageDesc desc;
    desc.context = kContext;
    desc.titleKey = QT_TR_NOOP("MsgZuFWGimbalFollowForm");
    desc.configElement = "FWGimbalFollowForm";
    desc.structs = { track };
    desc.groups = { { "groupBox_FollowMePara", QT_TR_NOOP("GpbFollowMePara"), "label_FollowMeParaRxDataIcon",
        "btn_FollowMeParaDownload", "btn_FollowMeParaUpload", { 0 } } };
    // Runs before the refused text is set, so whatever it puts into desc.options cannot replace
    // that text.
    guidanceTransfer(desc);
    desc.options.refusedTextKey = QT_TR_NOOP("MsgUploadingFWTrackCtrlParaFailed");
    desc.log = ZuTransferLog::lines("Download FW Gimbal FollowMe parameter[%s]",
        "Upload FW Gimbal FollowMe parameter[%s][%s]", "Successful to download FW Gimbal FollowMe[%s]",
        "Failed to download FW Gimbal FollowMe[%s]", "%s to upload FW Gimbal FollowMe[%s]");
    desc.groups[0].help(&m_help, "btnDescMsgTip");
    buildKit(desc, kvconfigFile);

    addCaption("label_FWGTCKP", QT_TR_NOOP("LabEmgRespCoeff"));
    addCaption("label_FWGTCKPN", QT_TR_NOOP("LabHighSpeedRespCoeff"));
    retranslate();
}

// Defined here because deleting m_ui needs the complete Ui class, which the header just declares.
ZuFWGimbalFollowForm::~ZuFWGimbalFollowForm() = default;

bool ZuFWGimbalFollowForm::applyFWTrackCtrlPara(const uchar* data, int size, bool apply)
{
    return kit()->apply(0, data, size, apply);
}

void ZuFWGimbalFollowForm::on_btn_FollowMeParaDownload_clicked()
{
    kit()->startDownload(0);
}

void ZuFWGimbalFollowForm::on_btn_FollowMeParaUpload_clicked()
{
    kit()->startUpload(0);
}

void ZuFWGimbalFollowForm::retranslatePage()
{
    // Comes first: it writes the form's own texts again and would undo a title set before it.
    m_ui->retranslateUi(this);
    setWindowTitle(tr("WndFWGimbalFollowForm"));
    FWGuidanceChartsPage::retranslatePage();
}
