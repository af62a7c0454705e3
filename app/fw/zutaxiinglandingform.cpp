/*
 * Runs the landing page: two parameter structures edited in boxes and moved as one chain, and a
 * live chart fed by fixed-wing telemetry. The constructor sets up the form, binds the chart to its
 * widgets, describes the structures and the transfer, and builds the kit that the apply methods
 * and button slots forward to. The Structure enum is the shared index: it must match the order of
 * desc.structs. Telemetry takes a separate path, from onDispatchTelemetry through m_lastRecord to
 * the chart, and does not touch the kit.
 */
#include "zutaxiinglandingform.h"

#include "telemetrychartpanel.h"
#include "ui_zutaxiinglandingform.h"
#include "zuwidgetutil.h"

namespace {

const char kContext[] = "ZuTaxiingLandingForm";

// FW base records only: height difference, vertical speed (down) and target pitch. The chart draws the third curve in
// its own colour under the purple legend.
ChartPanelLayout landingPanel()
{
    // The last KV_CURVE argument scales the raw field: an altitudeDeviation of 125 is drawn as
    // 12.5 and a velocityDown of 125 as 1.25, hence one and two decimals in the formats. The
    // translation context is written out as a literal because Qt's lupdate reads the source text;
    // it has to stay equal to kContext, which is handed to bind.
    return ChartPanelLayout("checkBox_HeightAngle", "lineEdit_HeightAngleMaxSet", "lineEdit_HeightAngleMinSet",
        "pushButton_HeightAngle_Set", "label_HeightAngleMaxValue", "label_HeightAngleMinValue",
        "label_HeightVelVecValue", "VLayout_HeightInfoOscillogram")
        .bounds("25", "-25")
        .curve(TelemetryCurve(
            "label_DiffHeight", QT_TRANSLATE_NOOP("ZuTaxiingLandingForm", "LabDifferenceHeight"), "%0.1f", "#FF0000")
                   .legendStyleSheet("background-color:rgba(255, 0, 0, 50%);")
                   .from(KV_CURVE(tFwHfTelemetry, altitudeDeviation, 0.1)))
        .curve(TelemetryCurve(
            "label_VerticalSpeed", QT_TRANSLATE_NOOP("ZuTaxiingLandingForm", "LabVerticalSpeed"), "%0.02f", "#00FF00")
                   .legendStyleSheet("background-color:rgba(0, 255, 0, 50%);")
                   .from(KV_CURVE(tFwHfTelemetry, velocityDown, 0.01)))
        .curve(TelemetryCurve(
            "label_TargetPitch", QT_TRANSLATE_NOOP("ZuTaxiingLandingForm", "LabTargetPitch"), "%0.1f", "#AA55FF")
                   .legendStyleSheet("background-color:rgba(170, 85, 255, 50%);")
                   .from(KV_CURVE(tFwHfTelemetry, targetPitch, 0.1)));
}

// Built during static initialisation, before any form exists, so it can hold names, formats and
// factors but no widgets.
const ChartPanelLayout kLandingPanel = landingPanel();

} // namespace

ZuTaxiingLandingForm::ZuTaxiingLandingForm(QWidget* parent, MsgLooper* looper, const QString& kvconfigFile)
    : ZuParaPage(parent, looper)
    , m_ui(std::make_unique<Ui::ZuTaxiingLandingForm>())
    , m_help(this, QStringLiteral(":/resources/fw_taxiingland_%1.html"), 500, 150, 200)
{
    // Creates the widgets that the chart layout and the structures below refer to by object name,
    // so it must come before bind and buildKit.
    m_ui->setupUi(this);
    m_chart = TelemetryChartPanel::bind(this, kLandingPanel, kContext);
    // Qt's parent ownership deletes the panel with the page; m_chart is a plain pointer and the
    // destructor does not delete it.
    m_chart->setParent(this);

    // The drop velocity is the only shown member; the firmware before 2.18.13 (and a controller
    // whose version is not known yet) carries the first 8 bytes, which land over the first 8
    // of the registry's entry. The 24-byte form goes out only after a 24-byte fill.
    const ZuParaStruct landing = ZuParaStruct::of("FWLandingCtrlPara", 0)
                                     .title(QT_TR_NOOP("MsgLanding"))
                                     .sizeBefore(2, 18, 13, 8)
                                     .shortUntilKnown()
                                     .with({ ZuParaField::member("DropVel")
                                                 .shown("spinBox_LandVelValue", "label_LandVel", "label_LandVelRange")
                                                 .config("Velocity", "LandingControl")
                                                 .doubleRange(99.99, 0, 2, 0.01) });
    // Described without a version rule, unlike the structure above. Its first box takes 0 to 99.99
    // with two decimals in steps of 0.01, the second whole numbers from 0 to 100. The member names
    // are strings matched at run time, so a changed letter is not caught by the compiler.
    const ZuParaStruct landingEx = ZuParaStruct::of("FWLandingCtrlParaEx", 0)
                                       .title(QT_TR_NOOP("MsgExternalLanding"))
                                       .with({ ZuParaField::member("SlopeToDropHeightThreshold")
                                                   .shown("spinBox_SlopeToDropHeightThValue",
                                                       "label_SlopeToDropHeightTh", "label_SlopeToDropHeightThRange")
                                                   .config("SlopeToDropHeightThreshold", "ExternalLandingControl")
                                                   .doubleRange(99.99, 0, 2, 0.01),
                                           ZuParaField::member("RelativeAlttitudeSignalThreshold")
                                               .shown("spinBox_RelAltimeterSignalThValue", "label_RelAltimeterSignalTh",
                                                   "label_RelAltimeterSignalThRange")
                                               .config("RelativeAlttitudeSignalThreshold", "ExternalLandingControl")
                                               .intRange(100, 0, 1) });

    // One chain of 56 and 61: 1000 ms per request, three resends shared by time-outs and failed
    // replies, a refusal resends the stored values and then ends the chain as a failure; every
    // failed attempt flashes red; the last time-out ends it quietly.
    ZuTransferOptions chain = ZuTransferOptions::resendingChain();
    chain.flash = ZuTransferOptions::EachAttempt;

    ZuParaPageDesc desc;
    desc.context = kContext;
    desc.titleKey = QT_TR_NOOP("MsgTaxiingLandingForm");
    desc.configElement = "RunLandingForm";
    // The order must follow the Structure enum: apply, activeSize and isFullLength use Landing and
    // LandingEx as indexes into this list.
    desc.structs = { landing, landingEx };
    // One group with both structures, so a single pair of buttons and one icon serve the whole
    // chain, FWLandingCtrlPara going first.
    desc.groups = { { "groupBox_LandCtrlPara", QT_TR_NOOP("GpbLandCtrlPara"), "label_LandRxDataIcon", "btn_LPDownload",
        "btn_LPUpload", { Landing, LandingEx } } };
    desc.batchGroups = { 0 };
    // Replaces the options as a whole. An option set on desc.options above this line would be
    // lost; set it on chain or below.
    desc.options = chain;
    desc.log = ZuTransferLog::lines("Download Fw Taxiing Landing parameter[%s]",
        "Upload Fw Taxiing Landing parameter[%s][%s]", "Successful to download Taxiing Landing parameter[0x%x]",
        "Failed to download Taxiing Landing parameter[0x%x]", "%s to upload Taxiing Landing parameter 0x%x")
                   .requestsAt(ZuTransferLog::Info);
    desc.groups[0].help(&m_help, "btnDescMsgTip");
    buildKit(desc, kvconfigFile);

    addCaption("label_LandVel", QT_TR_NOOP("LabLandingVelocity"));
    addCaption("label_SlopeToDropHeightTh", QT_TR_NOOP("LabSlopeToDropHeightThreshold"));
    addCaption("label_RelAltimeterSignalTh", QT_TR_NOOP("LabRelALTSingalThrdeshold"));
    addCaption("label_HeightAngleOscRangeMax", QT_TR_NOOP("LabMax"));
    addCaption("label_HeightAngleOscRangeMin", QT_TR_NOOP("LabMin"));
    retranslate();
}

// The Ui class is complete here and not in the header, and the unique_ptr needs that to delete it.
ZuTaxiingLandingForm::~ZuTaxiingLandingForm() = default;

bool ZuTaxiingLandingForm::applyFWLandingCtrlPara(const uchar* data, int size, bool apply)
{
    return kit()->apply(Landing, data, size, apply);
}

bool ZuTaxiingLandingForm::applyFWLandingCtrlParaEx(const uchar* data, int size, bool apply)
{
    return kit()->apply(LandingEx, data, size, apply);
}

bool ZuTaxiingLandingForm::isFullLength() const
{
    // Compares the length in use with the registry's entry: 8 against 24 gives false before
    // 2.18.13, 24 against 24 gives true from then on. While the version is unknown the short
    // length applies, so the answer is false as well.
    return kit()->activeSize(Landing) == kit()->desc().structs[Landing].size;
}

void ZuTaxiingLandingForm::on_btn_LPDownload_clicked()
{
    kit()->startDownload(0);
}

void ZuTaxiingLandingForm::on_btn_LPUpload_clicked()
{
    kit()->startUpload(0);
}

// The panel follows the box and the Set button itself; these slots keep the form's names.
void ZuTaxiingLandingForm::on_pushButton_HeightAngle_Set_clicked() { }

// The name lacks the on_object_signal form, so Qt's connection by name does not pick this slot up;
// it needs an explicit connect.
void ZuTaxiingLandingForm::oncheckBoxHeightAngleClick(int state)
{
    m_chart->setAutoRange(state);
}

void ZuTaxiingLandingForm::retranslatePage()
{
    // Writes the form's texts again, so the chart's texts and the word wrapping of the three
    // captions have to follow it.
    m_ui->retranslateUi(this);
    m_chart->retranslate();
    for (QLabel* caption : { m_ui->label_LandVel, m_ui->label_SlopeToDropHeightTh, m_ui->label_RelAltimeterSignalTh })
        zuWrapBetweenWords(caption);
}

void ZuTaxiingLandingForm::onDispatchTelemetry(DispatchedTelemetryData& record)
{
    // The curves read fields of tFwHfTelemetry, so records of other vehicle types must not reach
    // the chart.
    if (vehicleType() != PROTOCOL_FCS_FW) return;
    // The chart is given the page's own copy and not the caller's reference.
    m_lastRecord = record;
    m_chart->plot(m_lastRecord, PROTOCOL_FCS_FW);
}
