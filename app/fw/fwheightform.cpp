/*
 * Lets the user tune two height gains and watch the height loop's response on one chart. The
 * constructor describes the structure, its button group and its log lines in a descriptor, and the
 * kit built from it carries out the transfers that the button slots start. Telemetry takes a
 * separate path, from onDispatchTelemetry straight to the chart panel. The constructor's order
 * matters: form, then panel, then kit, then captions, and the first retranslation last.
 */
#include "fwheightform.h"

#include "fwguidancecharts.h"
#include "telemetrychartpanel.h"
#include "ui_fwheightform.h"

namespace {

// Must stay equal to the context written in the QT_TRANSLATE_NOOP entries of this file, since a
// key is looked up under the context it was extracted with.
const char kContext[] = "FWHeightForm";

// Height difference, vertical speed and target pitch from the FW or QP base records; the box
// disables the bounds and Set.
ChartPanelLayout heightPanel()
{
    return ChartPanelLayout("cbxHeightAngle", "lineEdit_HeightAngleMaxSet", "lineEdit_HeightAngleMinSet",
        "btnHeightAngleSet", "label_HeightAngleMaxValue", "label_HeightAngleMinValue", "label_HeightVelVecValue",
        "VLayout_HeightInfoOscillogram")
        .boundCaptions("label_HeightAngleOscRangeMax", "label_HeightAngleOscRangeMin")
        .bounds("25", "-25")
        .curve(fwcharts::baseCurve("label_DiffHeight", QT_TRANSLATE_NOOP("FWHeightForm", "LabDifferenceHeight"),
            "%0.1f", "#FF0000", KV_MEMBER(tFwHfTelemetry, altitudeDeviation),
            KV_MEMBER(tQpHfTelemetry, altitudeDeviation), 0.1))
        .curve(
            fwcharts::baseCurve("label_VerticalSpeed", QT_TRANSLATE_NOOP("FWHeightForm", "LabVerticalSpeed"), "%0.02f",
                "#00FF00", KV_MEMBER(tFwHfTelemetry, velocityDown), KV_MEMBER(tQpHfTelemetry, velocityDown), 0.01))
        .curve(fwcharts::baseCurve("label_TargetPitch", QT_TRANSLATE_NOOP("FWHeightForm", "LabTargetPitch"), "%0.1f",
            "#0055FF", KV_MEMBER(tFwHfTelemetry, targetPitch), KV_MEMBER(tQpHfTelemetry, targetPitch), 0.1));
}

// Built during static initialisation, before main runs, so heightPanel must not need a
// QApplication or an installed translator. The legends are therefore given as keys, not as
// translated text.
const ChartPanelLayout kHeightPanel = heightPanel();

} // namespace

FWHeightForm::FWHeightForm(QWidget* parent, MsgLooper* looper, const QString& kvconfigFile)
    : ZuParaPage(parent, looper)
    , m_ui(std::make_unique<Ui::FWHeightForm>())
    , m_help(this, QStringLiteral(":/resources/fw_height_%1.html"), 520, 200)
{
    m_ui->setupUi(this);
    // An explicit hide() lasts when the page itself is shown, so both unit labels stay out of
    // sight although captions are registered for them further down.
    m_ui->label_KpFWHeightUnit->hide();
    m_ui->label_KIFWHeightUnit->hide();
    m_chart = TelemetryChartPanel::bind(this, kHeightPanel, kContext);
    // The page becomes the panel's parent and deletes it with its other children; m_chart is a
    // plain pointer and must not be deleted separately.
    m_chart->setParent(this);

    // KP and KI shown as stored; KD, the limits and the integration switch travel from the
    // registry's copy.
    const ZuParaStruct height
        = ZuParaStruct::of("FWHeightCtrlPara", 0)
              .title(QT_TRANSLATE_NOOP("FWHeightForm", "MsgFWHeight"))
              .with({ ZuParaField::member("KP")
                          .shown("spinBox_KpFWHeightValue", "label_KpFWHeight", "label_KpFWHeightRange")
                          .config("HightRespondCoeff")
                          .doubleRange(99.99, 0, 2, 0.01),
                  ZuParaField::member("KI")
                      .shown("spinBox_KIFWHeightValue", "label_KIFWHeight", "label_KIFWHeightRange")
                      .config("StableStateErrorCoeff")
                      .doubleRange(99.99, 0, 2, 0.01) });

    // The descriptor has one structure and one group, both with index 0. That is the 0 in the
    // group's structure list, in batchGroups and in the calls to the kit below.
    ZuParaPageDesc desc;
    desc.context = kContext;
    desc.titleKey = QT_TRANSLATE_NOOP("FWHeightForm", "MsgFWHeightForm");
    desc.configElement = "FWHeightForm";
    desc.structs = { height };
    desc.groups = { { "groupBox_FWHeightPara", QT_TRANSLATE_NOOP("FWHeightForm", "GpbHeightPitchPara"),
        "label_FWHeightRxDataIcon", "btn_FWHeightParaDownload", "btn_FWHeightParaUpload", { 0 } } };
    desc.batchGroups = { 0 };
    desc.options.failedDownload = ZuTransferOptions::BackToIdle;
    desc.options.refusedTextKey = QT_TRANSLATE_NOOP("FWHeightForm", "MsgUploadingFWHeightParaFailed");
    desc.log = ZuTransferLog::lines("Download FW Height parameter[%s]", "Upload FW Height parameter[%s][%s]",
        "Successful to download FW Height control parameter[%s]", "Failed to download FW Height control parameter[%s]",
        "%s to upload FW Height control parameter[%s]");
    // Needs desc.groups to be filled already, as it indexes the first entry, and has to precede
    // buildKit, which reads the descriptor.
    desc.groups[0].help(&m_help, "btnDescMsgTip");
    buildKit(desc, kvconfigFile);

    addCaption("label_KpFWHeight", QT_TR_NOOP("LabHgtResCoeff"));
    addCaption("label_KpFWHeightUnit", QT_TR_NOOP("LabDegPerMeter"));
    addCaption("label_KIFWHeight", QT_TR_NOOP("LabSSError"));
    addCaption("label_KIFWHeightUnit", QT_TR_NOOP("LabDegPerSecPerMeter"));
    // Runs last so that the captions just added are included. As this is still the constructor,
    // virtual calls stop at this class: an override of retranslatePage in a derived class would
    // not be reached from here.
    retranslate();
}

// Defined here because the header only forward-declares the Ui class, and unique_ptr needs the
// complete type to delete it.
FWHeightForm::~FWHeightForm() = default;

bool FWHeightForm::applyFWHeightCtrlPara(const uchar* data, int size, bool apply)
{
    return kit()->apply(0, data, size, apply);
}

// The name follows Qt's pattern for connecting slots by object name, so renaming the button in the
// form without this slot breaks the pair.
void FWHeightForm::on_btn_FWHeightParaDownload_clicked()
{
    kit()->startDownload(0);
}

void FWHeightForm::on_btn_FWHeightParaUpload_clicked()
{
    kit()->startUpload(0);
}

// The panel follows the box and the Set button itself; these slots keep the form's names.
void FWHeightForm::oncheckBoxHeightAngleClick(int state)
{
    m_chart->setAutoRange(state);
}

void FWHeightForm::on_btnHeightAngleSet_clicked() { }

// retranslateUi rewrites the texts stored in the form, so it goes first; the title and the chart's
// texts set afterwards then win.
void FWHeightForm::retranslatePage()
{
    m_ui->retranslateUi(this);
    setWindowTitle(tr("MsgFWHeightForm"));
    m_chart->retranslate();
}

void FWHeightForm::onDispatchTelemetry(DispatchedTelemetryData& record)
{
    const PROTOCOL_TYPE vehicle = vehicleType();
    if (vehicle != PROTOCOL_FCS_FW && vehicle != PROTOCOL_FCS_QP) return;
    // The panel plots from the page's own copy, which stays available after the caller's record is
    // gone. Records for other vehicle types return above and leave the former copy in place.
    m_lastRecord = record;
    m_chart->plot(m_lastRecord, vehicle);
}
