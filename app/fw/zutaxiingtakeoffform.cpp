/*
 * Runs the take-off page: seven boxes of one parameter structure, moved through the page's kit,
 * and three live charts of fixed-wing telemetry. The constructor sets up the form and builds the
 * kit, but the charts are created by the first setProtocol call, so code that touches m_charts has
 * to allow for null until then. The three charts are created together, which lets m_charts[0]
 * answer for the whole array. Their layouts come from a table whose order is that of the Chart
 * enum. The helpers at the top keep curves shared by several charts alike.
 */
#include "zutaxiingtakeoffform.h"

#include "telemetrychartpanel.h"
#include "ui_zutaxiingtakeoffform.h"
#include "zuwidgetutil.h"

#include <deque>

namespace {

const char kContext[] = "ZuTaxiingTakeOffForm";

TelemetryCurve targetTurnRate(const char* legend, const char* colour, const char* style)
{
    // This curve appears in all three charts, with its own legend label in each and the colour
    // chosen by the caller. The factor turns a raw 125 into 12.5.
    return TelemetryCurve(legend, QT_TRANSLATE_NOOP("ZuTaxiingTakeOffForm", "LabTargetTurnRate"), "%0.1f", colour)
        .legendStyleSheet(style)
        .from(KV_CURVE(tFwHfTelemetry, targetTurnRate, 0.1));
}

TelemetryCurve currentTurnRate(const char* legend)
{
    // Green in both charts that show it, so the measured rate looks the same beside roll and
    // beside rudder.
    return TelemetryCurve(legend, QT_TRANSLATE_NOOP("ZuTaxiingTakeOffForm", "LabCurrentTurnRate"), "%0.1f", "#00FF00")
        .legendStyleSheet("background-color:rgba(0, 255, 0, 50%);")
        .from(KV_CURVE(tFwHfTelemetry, turnRate, 0.1));
}

const char kRed[] = "background-color:rgba(255, 0, 0, 50%);";
const char kPurple[] = "background-color:rgba(170, 85, 255, 50%);";

ChartPanelLayout panel(const char* stem, const char* check, const char* maxText, const char* minText)
{
    // Element addresses stay put as the deque grows.
    static std::deque<QByteArray> names;
    // Builds an object name from prefix, stem and suffix: "lineEdit_", "LineErr" and "MaxSet" give
    // lineEdit_LineErrMaxSet. The stem must therefore be spelled as in the form.
    auto name = [&](const char* prefix, const char* suffix) {
        names.push_back(QByteArray(prefix) + stem + suffix);
        // The pointer refers to the stored array's text, so the string must neither be changed nor
        // removed. The deque is static and keeps it until the program ends. Seven names per chart
        // make 21 in total, and no more follow, because the table in panelOf is built once.
        return names.back().constData();
    };
    // The order in which the name calls run is left open by the language; it does not matter, as
    // each call returns a pointer to its own new element.
    return ChartPanelLayout(check, name("lineEdit_", "MaxSet"), name("lineEdit_", "MinSet"),
        name("pushButton_", "_Set"), name("label_", "MaxValue"), name("label_", "MinValue"), name("label_", "VecValue"),
        name("VLayout_", "Oscillogram"))
        .bounds(maxText, minText);
}

const ChartPanelLayout& panelOf(int chart)
{
    // Built on the first call and shared by all pages of this class. The entries must stand in the
    // order of the Chart enum, since setProtocol binds m_charts[c] to entry c. In the last chart
    // the bias moves the rudder byte to a signed value: a byte of 130 is drawn as 30 and one of
    // 100 as 0.
    static const ChartPanelLayout panels[ZuTaxiingTakeOffForm::ChartCount] = {
        panel("LineErr", "checkBoxLineErr", "30", "-30")
            .curve(TelemetryCurve(
                "label_LineErr", QT_TRANSLATE_NOOP("ZuTaxiingTakeOffForm", "LabLateralOffset"), "%0.1f", "#FF0000")
                       .legendStyleSheet(kRed)
                       .from(KV_CURVE(tFwHfTelemetry, lateralDistance, 0.1)))
            .curve(TelemetryCurve(
                "label_DLineErr", QT_TRANSLATE_NOOP("ZuTaxiingTakeOffForm", "LabLateralOffsetVel"), "%0.02f", "#00FF00")
                       .legendStyleSheet("background-color:rgba(0, 255, 0, 50%);")
                       .from(KV_CURVE(tFwHfTelemetry, lateralVelocity, 0.01)))
            .curve(targetTurnRate("label_TargetTurnRate3", "#AA55FF", kPurple)),
        panel("TurnRateRoll", "checkBoxTurnRateRoll", "50", "-50")
            .curve(targetTurnRate("label_TargetTurnRate", "#FF0000", kRed))
            .curve(currentTurnRate("label_CurrentTurnRate"))
            .curve(TelemetryCurve(
                "label_TargetRoll", QT_TRANSLATE_NOOP("ZuTaxiingTakeOffForm", "LabTargetRoll"), "%0.1f", "#AA55FF")
                       .legendStyleSheet(kPurple)
                       .from(KV_CURVE(tFwHfTelemetry, targetRoll, 0.1))),
        // The rudder output is a byte centred on 100.
        panel("TurnRateRUD", "checkBoxTurnRateRUD", "100", "-100")
            .curve(targetTurnRate("label_TargetTurnRate2", "#FF0000", kRed))
            .curve(currentTurnRate("label_CurrentTurnRate2"))
            .curve(TelemetryCurve("label_RUD", QT_TRANSLATE_NOOP("ZuTaxiingTakeOffForm", "LabRUD"), "%d", "#AA55FF")
                       .legendStyleSheet(kPurple)
                       .from(KV_CURVE(tFwHfTelemetry, fwFcOutput[2], 1).biased(-100))),
    };
    // Indexes the array directly, so chart must lie between 0 and ChartCount - 1, as it does in
    // setProtocol's loop.
    return panels[chart];
}

ZuParaField shownFloat(const char* member, const char* box, const char* caption, const char* range, const char* config)
{
    // The range runs maximum, minimum, decimals, step: 0 to 99.99 with two decimals, in steps of
    // 0.01.
    return ZuParaField::member(member).shown(box, caption, range).config(config).doubleRange(99.99, 0, 2, 0.01);
}

} // namespace

ZuTaxiingTakeOffForm::ZuTaxiingTakeOffForm(QWidget* parent, MsgLooper* looper, const QString& kvconfigFile)
    : ZuParaPage(parent, looper)
    , m_ui(std::make_unique<Ui::ZuTaxiingTakeOffForm>())
    , m_help(this, QStringLiteral(":/resources/fw_taxiingtakeoff_%1.html"), 520, 320, 200)
{
    // The charts are not bound here although their widgets now exist; setProtocol does that.
    m_ui->setupUi(this);

    // Seven shown members, in the order of their range check; YokeToLineErrLimit (0) and
    // KPRudder (28) travel from the registry's copy.
    const ZuParaStruct takeOff
        = ZuParaStruct::of("FWTakeOffCtrlPara", 0)
              .title(QT_TR_NOOP("MsgRunTakeOff"))
              .with({
                  shownFloat(
                      "TaxiPitch", "spinBox_TaxiPitchValue", "label_TaxiPitch", "label_TaxiPitchRange", "TaxiPitch"),
                  shownFloat("PullCAS", "spinBox_PullCASValue", "label_PullCAS", "label_PullCASRange", "PullCAS"),
                  shownFloat("ClimbHeight", "spinBox_ClimbHeightValue", "label_ClimbHeight", "label_ClimbHeightRange",
                      "ClimbHeight"),
                  shownFloat("ClimbPitch", "spinBox_ClimbPitchValue", "label_ClimbPitch", "label_ClimbPitchRange",
                      "ClimbPitch"),
                  shownFloat("KP_L", "spinBox_LineKPValue", "label_LineKP", "label_LineKPRange", "LineKP"),
                  shownFloat("SteeringAngleLimit", "spinBox_SteerAngleLimitValue", "label_SteerAngleLimit",
                      "label_SteerAngleLimitRange", "SteeringAngleLimit"),
                  shownFloat(
                      "Wheelbase", "spinBox_WheelBaseValue", "label_WheelBase", "label_WheelBaseRange", "Wheelbase"),
              });

    ZuParaPageDesc desc;
    desc.context = kContext;
    desc.titleKey = QT_TR_NOOP("MsgTaxiingTakeOffForm");
    desc.configElement = "RunTakeOffForm";
    desc.structs = { takeOff };
    desc.groups = { { "groupBox_LineErrCtrlPara", QT_TR_NOOP("GpbLateralOffsetCtrlPara"), "label_RxDataIcon",
        "btn_ParaDownload", "btn_ParaUpload", { 0 } } };
    desc.batchGroups = { 0 };
    desc.options.refusedTextKey = QT_TR_NOOP("MsgUploadingRunTakeOffParaFailed");
    desc.log = ZuTransferLog::lines("Download Taxiing TakeOff parameter[%s]",
        "Upload Taxiing TakeOff parameter[%s][%s]", "Successful to download Taxiing TakeOff parameter[%s]",
        "Failed to download Taxiing TakeOff parameter[%s]", "%s to upload Taxiing TakeOff parameter[%s]")
                   .requestsAt(ZuTransferLog::Info);
    desc.groups[0].help(&m_help, "btnDescMsgTip");
    // Comes after the last change to the description, so the kit sees the texts, the log formats
    // and the help button.
    buildKit(desc, kvconfigFile);

    addCaption("label_SteerAngleLimit", QT_TR_NOOP("LabSteeringAngleLimit"));
    addCaption("label_SteerAngleLimitUnit", QT_TR_NOOP("LabDeg"));
    addCaption("label_WheelBase", QT_TR_NOOP("LabWheelBase"));
    addCaption("label_TaxiPitch", QT_TR_NOOP("LabTaxiPitch"));
    addCaption("label_TaxiPitchUnit", QT_TR_NOOP("LabDeg"));
    addCaption("label_PullCAS", QT_TR_NOOP("LabPullCAS"));
    addCaption("label_ClimbPitch", QT_TR_NOOP("LabClimbPitch"));
    addCaption("label_ClimbPitchUnit", QT_TR_NOOP("LabDeg"));
    addCaption("label_ClimbHeight", QT_TR_NOOP("LabClimbHeight"));
    addCaption("label_LineKP", QT_TR_NOOP("LabLateralKP"));
    addCaption("label_LineErrOscRangeMax", QT_TR_NOOP("LabMax"));
    addCaption("label_LineErrOscRangeMin", QT_TR_NOOP("LabMin"));
    addCaption("label_TurnRateRollOscRangeMax", QT_TR_NOOP("LabMax"));
    addCaption("label_TurnRateRollOscRangeMin", QT_TR_NOOP("LabMin"));
    addCaption("label_TurnRateRUDOscRangeMax", QT_TR_NOOP("LabMax"));
    addCaption("label_TurnRateRUDOscRangeMin", QT_TR_NOOP("LabMin"));
    // At this point m_charts still holds null pointers, which is why retranslatePage tests each
    // one.
    retranslate();
}

// Kept out of the header because m_ui can be deleted only where the Ui class is complete.
ZuTaxiingTakeOffForm::~ZuTaxiingTakeOffForm() = default;

void ZuTaxiingTakeOffForm::setProtocol(ZUFcsProtocolBase* protocol)
{
    ZuParaPage::setProtocol(protocol);
    // Later calls stop here, so a new protocol keeps the existing panels and a second set is not
    // laid over them. The first element is enough as a mark because the loop below fills the whole
    // array in one go.
    if (m_charts[0]) return;
    for (int c = 0; c < ChartCount; ++c) {
        m_charts[c] = TelemetryChartPanel::bind(this, panelOf(c), kContext);
        // Hands the panel to Qt's parent ownership; nothing else in this class deletes it.
        m_charts[c]->setParent(this);
    }
}

bool ZuTaxiingTakeOffForm::applyFWTakeOffCtrlPara(const uchar* data, int size, bool apply)
{
    return kit()->apply(0, data, size, apply);
}

void ZuTaxiingTakeOffForm::on_btn_ParaDownload_clicked()
{
    kit()->startDownload(0);
}

void ZuTaxiingTakeOffForm::on_btn_ParaUpload_clicked()
{
    kit()->startUpload(0);
}

// The panels follow their boxes and Set buttons themselves; these slots keep the form's names.
void ZuTaxiingTakeOffForm::on_pushButton_LineErr_Set_clicked() { }

void ZuTaxiingTakeOffForm::on_pushButton_TurnRateRoll_Set_clicked() { }

void ZuTaxiingTakeOffForm::on_pushButton_TurnRateRUD_Set_clicked() { }

void ZuTaxiingTakeOffForm::oncheckBoxLineErrClick(int state)
{
    // The box can be clicked before setProtocol has created the panel, so the pointer is tested
    // here and in the two slots below.
    if (m_charts[LineErr]) m_charts[LineErr]->setAutoRange(state);
}

void ZuTaxiingTakeOffForm::oncheckBoxTurnRateRollClick(int state)
{
    if (m_charts[TurnRateRoll]) m_charts[TurnRateRoll]->setAutoRange(state);
}

void ZuTaxiingTakeOffForm::oncheckBoxTurnRateRUDClick(int state)
{
    if (m_charts[TurnRateRud]) m_charts[TurnRateRud]->setAutoRange(state);
}

void ZuTaxiingTakeOffForm::retranslatePage()
{
    // Must precede the wrapping below, which works on the captions and would be undone by texts
    // written after it.
    m_ui->retranslateUi(this);
    for (TelemetryChartPanel* c : m_charts)
        if (c) c->retranslate();
    for (QLabel* caption : { m_ui->label_SteerAngleLimit, m_ui->label_WheelBase, m_ui->label_TaxiPitch,
             m_ui->label_PullCAS, m_ui->label_ClimbPitch, m_ui->label_ClimbHeight, m_ui->label_LineKP })
        zuWrapBetweenWords(caption);
}

void ZuTaxiingTakeOffForm::onDispatchTelemetry(DispatchedTelemetryData& record)
{
    // Drops records of other vehicle types, whose data the fixed-wing curves cannot read, and
    // records that arrive before the charts exist. After this test the loop needs no null check,
    // because the three panels are created together.
    if (vehicleType() != PROTOCOL_FCS_FW || !m_charts[0]) return;
    m_lastRecord = record;
    for (TelemetryChartPanel* c : m_charts)
        c->plot(m_lastRecord, PROTOCOL_FCS_FW);
}
