/*
 * Offers one route-following coefficient for editing beside the two guidance charts. The charts
 * and their telemetry handling come from the base class, while this class adds the form, the
 * parameter descriptor and the transfer buttons. The constructor sets up the form, binds the
 * charts, builds the kit and finally retranslates, and each step relies on the ones before it.
 */
#include "fwlocationform.h"

#include "ui_fwlocationform.h"

namespace {

// Has to match the class name, because QT_TR_NOOP files its keys under the class, and also the
// context of the chart legends listed for this page in the guidance chart code.
const char kContext[] = "FWLocationForm";

} // namespace

FWLocationForm::FWLocationForm(QWidget* parent, MsgLooper* looper, const QString& kvconfigFile)
    : FWGuidanceChartsPage(parent, looper)
    , m_ui(std::make_unique<Ui::FWLocationForm>())
    , m_help(this, QStringLiteral(":/resources/fw_location_routetracesmooth_%1.html"), 550, 150)
{
    m_ui->setupUi(this);
    bindGuidanceCharts(kContext);

    // LineKP2 shown as stored; the other eleven floats travel as the registry holds them.
    const ZuParaStruct guidance
        = ZuParaStruct::of("FWGuiCtrlPara", 0)
              .title(QT_TR_NOOP("MsgFWGuiCtrl"))
              .with({ ZuParaField::member("LineKP2")
                          .shown("spinBox_LKP2FWGuiCtrlValue", "label_LKP2FWGuiCtrl", "label_LKP2FWGuiCtrlRange")
                          .config("FollowRouteSmoothCoeff", "Position")
                          .doubleRange(99.99, 0, 2, 0.01) });

    ZuParaPageDesc desc;
    desc.context = kContext;
    desc.titleKey = QT_TR_NOOP("MsgFWLocationForm");
    desc.configElement = "FWLocationForm";
    desc.structs = { guidance };
    desc.groups = { { "groupBox_FWGuiCtrlPara", QT_TR_NOOP("GpbLateralOffsetPara"), "label_FWGuiCtrlParaRxDataIcon",
        "btn_FWGuiCtrlDownload", "btn_FWGuiCtrlUpload", { 0 } } };
    // Makes an upload start from the registry's bytes and overlay the shown field, so changing
    // LineKP2 sends the other floats back as the registry holds them. It leaves refusedTextKey
    // alone, which is set next.
    guidanceTransfer(desc);
    desc.options.refusedTextKey = QT_TR_NOOP("MsgUploadingFWLateralDefletDistParaFailed");
    desc.log = ZuTransferLog::lines("Download Gui-Control control parameter in FW Location[%s]",
        "Upload Gui-Control control parameter in FW Location[%s][%s]",
        "Successful to download Gui-Control parameter in FW Location[%s]",
        "Failed to download Gui-Control parameter in FW Location[%s]",
        "%s to upload Gui-Control parameter in FW Location[%s]");
    desc.groups[0].help(&m_help, "btnDescMsgTip");
    buildKit(desc, kvconfigFile);

    addCaption("label_LKP2FWGuiCtrl", QT_TR_NOOP("LabFollowRtSmooth"));
    retranslate();
}

// Defined where the Ui class is complete, as the unique_ptr member requires.
FWLocationForm::~FWLocationForm() = default;

bool FWLocationForm::applyFWGuiCtrlPara(const uchar* data, int size, bool apply)
{
    return kit()->apply(0, data, size, apply);
}

void FWLocationForm::on_btn_FWGuiCtrlDownload_clicked()
{
    kit()->startDownload(0);
}

void FWLocationForm::on_btn_FWGuiCtrlUpload_clicked()
{
    kit()->startUpload(0);
}

void FWLocationForm::retranslatePage()
{
    m_ui->retranslateUi(this);
    setWindowTitle(tr("MsgFWLocationForm"));
    // Without the base call the form would change language but the two chart panels would not.
    FWGuidanceChartsPage::retranslatePage();
}
