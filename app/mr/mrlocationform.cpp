#include "mrlocationform.h"

#include "ui_mrlocationform.h"

namespace {

const char kContext[] = "MRLocationForm";

} // namespace

MRLocationForm::MRLocationForm(QWidget* parent, MsgLooper* looper, const QString& kvconfigFile)
    : MRVelocityChartsPage(parent, looper)
    , m_ui(std::make_unique<Ui::MRLocationForm>())
    , m_help(this, QStringLiteral(":/resources/mr_location_%1.html"), 460, 30)
{
    m_ui->setupUi(this);
    bindVelocityCharts(kContext);

    // One field of each, unscaled; every other byte travels as the registry holds it.
    const ZuParaStruct position
        = ZuParaStruct::of("MRLocationHVelAttCtrlPara", 0)
              .title(QT_TR_NOOP("MsgMRLocationHVelAttCtrl"))
              .with({ ZuParaField::member("KP")
                          .shown("spinBox_PositionValue", "label_Position", "label_PositionRange")
                          .config("KP", "MRLoctioanAttitude") });
    const ZuParaStruct mobility = ZuParaStruct::of("MRHorVelCtrlParaEx", 0)
                                      .title(QT_TR_NOOP("MsgMRHorVelocityAttitudeEx"))
                                      .with({ ZuParaField::member("AccLimit")
                                                  .shown("spinBox_MobilityValue", "LabMobility", "label_MobilityRange")
                                                  .config("AccLimit", "MRHVelocityAttitudeEx") });

    ZuParaPageDesc desc;
    desc.context = kContext;
    desc.titleKey = QT_TR_NOOP("MsgMRLocationForm");
    desc.configElement = "MRLocationForm";
    desc.structs = { position, mobility };
    desc.groups = { { "group_LocationContrl", QT_TR_NOOP("GpbLocationContrl"), "label_LocationContrlDataIcon",
        "btn_LocationContrlDownload", "btn_LocationContrlUpload", { HorVelEx, LocationHVelAtt } } };
    desc.batchGroups = { 0 };
    desc.options = ZuTransferOptions::resendingChain();
    desc.log = ZuTransferLog::lines(nullptr, "Upload Basic MRLocationForm control parameter[%s][%s]",
        "Successful to download Basic MRLocationForm parameter[0x%x]",
        "Failed to download Basic MRLocationForm parameter[0x%x]",
        "%s to upload MRLocationForm::handleMRUploaded 0x%x");
    desc.groups[0].help(&m_help, "btnGpbLocationContrl");
    buildKit(desc, kvconfigFile);

    addCaption("LabMobility", QT_TR_NOOP("LabMobility"));
    addCaption("label_Position", QT_TR_NOOP("LabPosition"));
}

MRLocationForm::~MRLocationForm() = default;

bool MRLocationForm::applyLocationHVelAttCtrlPara(const uchar* data, int len, bool apply)
{
    return kit()->apply(LocationHVelAtt, data, len, apply);
}

bool MRLocationForm::applyHorVelCtrlParaEx(const uchar* data, int len, bool apply)
{
    return kit()->apply(HorVelEx, data, len, apply);
}

void MRLocationForm::on_btn_LocationContrlDownload_clicked()
{
    kit()->startDownload(0);
}

void MRLocationForm::on_btn_LocationContrlUpload_clicked()
{
    kit()->startUpload(0);
}
