/*
 * Shows three live vibration charts beside a box for editing two filter parameters of the flight
 * controller. The constructor first creates the widgets, then describes the two parameter
 * structures and their transfer group to the kit, which carries out downloads, uploads and the
 * apply calls. Telemetry takes a separate path: onDispatchTelemetry() keeps a copy of the record
 * and plots it in every panel. The widgets' object names tie the form to both descriptions.
 */
#include "vibanalyzeform.h"

#include "telemetrychartpanel.h"
#include "zucontrols.h"
#include "zulabels.h"
#include "zuspinbox.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>

namespace {

// Serves as the translation context of the kit and the panels and as the page's object name. It
// has to equal the class name, since tr() in this class looks up its keys under that context.
const char kContext[] = "VIBAnalyzeForm";

// The gyroscope cut-offs (floats) of IMULPFPara.
int cutOffAt(int i)
{
    // The offsets are looked up by member name once, on the first call, and reused afterwards. The
    // index has to be 0, 1 or 2, for X, Y and Z; it is not checked.
    static const int offsets[3] = { zuMemberPlace("IMULPFPara", "IMUGryroXHertz").offset,
        zuMemberPlace("IMULPFPara", "IMUGryroYHertz").offset, zuMemberPlace("IMULPFPara", "IMUGryroZHertz").offset };
    return offsets[i];
}

float cutOff(const uchar* bytes, int i)
{
    float v;
    // Copied rather than read through a float pointer, because a position in a byte buffer need
    // not be aligned for a float.
    std::memcpy(&v, bytes + cutOffAt(i), sizeof v);
    return v;
}

float largestGyroCutOff(const uchar* bytes)
{
    float g = cutOff(bytes, 0);
    for (int i = 1; i < 3; ++i)
        g = std::max(g, cutOff(bytes, i));
    return g;
}

// Sloshing suppression = 40 Hz minus the largest gyroscope cut-off; a largest cut-off of -1
// holds nothing to show. Setting it moves all three gyroscope cut-offs.
const ZuDerivedValue kSloshing = {
    [](const uchar* bytes, double& value) {
        // Cut-offs of 10, 25 and 20 give 25 as the largest and so a shown value of 40 - 25 = 15.
        const float g = largestGyroCutOff(bytes);
        // False reports that there is no value, and value is left untouched.
        if (std::fabs(double(g) + 1) <= 1e-7) return false;
        value = 40.0 - double(g);
        return true;
    },
    [](uchar* bytes, double value) {
        const float f = float(value);
        // A value equal to the one the bytes already yield changes nothing, so differing cut-offs
        // survive. With 10, 25 and 20 stored, entering 15 keeps all three, while entering 18
        // writes 40 - 18 = 22 to each.
        if (std::fabs((40.0 - double(largestGyroCutOff(bytes))) - double(f)) <= 1e-7) return false;
        const float g = 40.0f - f;
        for (int i = 0; i < 3; ++i)
            std::memcpy(bytes + cutOffAt(i), &g, sizeof g);
        return true;
    },
};

// The rates and the vertical velocity of every family's high-rate record, the accelerations
// of its additional part; every record adds a sample, whatever its kind.
const char kRedLegend[] = "background-color:rgba(255, 0, 0, 50%);";
const char kGreenLegend[] = "background-color:rgba(0, 255, 0, 50%);";
const char kBlueLegend[] = "background-color:rgba(0, 85, 255, 50%);";

TelemetryCurve curve(const char* legend, const char* key, const char* format, const char* colour, const char* style,
    std::initializer_list<TelemetryMember> members, double scale)
{
    return TelemetryCurve(legend, key, format, colour).legendStyleSheet(style).fromEveryRecord(members, scale);
}

ChartPanelLayout gyroPanel()
{
    return ChartPanelLayout("cbxGypro", "lineEdit_GyproMaxSet", "lineEdit_GyproMinSet", "btnGyproSet",
        "label_GyproMaxValue", "label_GyproMinValue", "label_GyproVecValue", "VLayout_GyproInfoOscillogram")
        .boundCaptions("label_GyproOscRangeMax", "label_GyproOscRangeMin")
        .bounds("50.0", "-50.0")
        .curve(curve("label_GyproX", QT_TRANSLATE_NOOP("VIBAnalyzeForm", "LabAngleVelocityX"), "%0.1f", "#FF0000",
            kRedLegend, KV_HF_MEMBERS(angleVelocityX), 0.1))
        .curve(curve("label_GyproY", QT_TRANSLATE_NOOP("VIBAnalyzeForm", "LabAngleVelocityY"), "%0.1f", "#00FF00",
            kGreenLegend, KV_HF_MEMBERS(angleVelocityY), 0.1))
        .curve(curve("label_GyproZ", QT_TRANSLATE_NOOP("VIBAnalyzeForm", "LabAngleVelocityZ"), "%0.1f", "#0055FF",
            kBlueLegend, KV_HF_MEMBERS(angleVelocityZ), 0.1)
                   .initially("%d"));
}

// All three curves read the additional part tTelemetryGpsAdd, while the curves of gyroPanel() use
// the high-rate members.
ChartPanelLayout accPanel()
{
    return ChartPanelLayout("cbxAccXYZ", "lineEdit_AccXYZMaxSet", "lineEdit_AccXYZMinSet", "btnAccXYZSet",
        "label_AccXYZMaxValue", "label_AccXYZMinValue", "label_AngAccXYZVecValue", "VLayout_AccXYZInfoOscillogram")
        .boundCaptions("label_AccXYZOscRangeMax", "label_AccXYZOscRangeMin")
        .bounds("10", "-10")
        .curve(curve("label_AngAccX", QT_TRANSLATE_NOOP("VIBAnalyzeForm", "LabAngleVelocityAccX"), "%0.2f", "#FF0000",
            kRedLegend, { KV_MEMBER(tTelemetryGpsAdd, accelerationX) }, 0.01)
                   .initially("%0.1f"))
        .curve(curve("label_AngAccY", QT_TRANSLATE_NOOP("VIBAnalyzeForm", "LabAngleVelocityAccY"), "%0.2f", "#00FF00",
            kGreenLegend, { KV_MEMBER(tTelemetryGpsAdd, accelerationY) }, 0.01)
                   .initially("%0.1f"))
        .curve(curve("label_AngAccZ", QT_TRANSLATE_NOOP("VIBAnalyzeForm", "LabAngleVelocityAccZ"), "%0.2f", "#0055FF",
            kBlueLegend, { KV_MEMBER(tTelemetryGpsAdd, accelerationZ) }, 0.01)
                   .initially("%d"));
}

// Vertical acceleration (the third acceleration) and vertical velocity.
ChartPanelLayout vertPanel()
{
    // Two curves share one scale here. The first reads the same accelerationZ member as the third
    // curve of accPanel(), so a record feeds that value to both charts.
    return ChartPanelLayout("cbxVertVel", "lineEdit_VertVelMaxSet", "lineEdit_VertVelMinSet", "btnVertVelSet",
        "label_VertVelMaxValue", "label_VertVelMinValue", "label_VVAccVelVecValue", "VLayout_VertVelInfoOscillogram")
        .boundCaptions("label_VertVelOscRangeMax", "label_VertVelOscRangeMin")
        .bounds("2", "-2")
        .curve(curve("label_VertAcc", QT_TRANSLATE_NOOP("VIBAnalyzeForm", "LabVertAcc"), "%0.2f", "#FF0000", kRedLegend,
            { KV_MEMBER(tTelemetryGpsAdd, accelerationZ) }, 0.01)
                   .initially("%0.1f"))
        .curve(curve("label_VertLiftVel", QT_TRANSLATE_NOOP("VIBAnalyzeForm", "LabVerticalLiftVel"), "%0.2f", "#00FF00",
            kGreenLegend, KV_HF_MEMBERS(velocityDown), 0.01)
                   .initially("%0.1f"));
}

// Initialised with the program's static objects, before a translator can be installed, which is
// why the layouts carry keys and not translated texts. buildForm() takes the addresses of these
// three objects.
const ChartPanelLayout kGyroPanel = gyroPanel();
const ChartPanelLayout kAccPanel = accPanel();
const ChartPanelLayout kVertPanel = vertPanel();

} // namespace

VIBAnalyzeForm::VIBAnalyzeForm(QWidget* parent, MsgLooper* looper, const QString& kvconfigFile)
    : ZuParaPage(parent, looper)
    , m_help(this, QStringLiteral(":/resources/virbanalyze_%1_%2.html"), 550, 200)
{
    // Has to run before buildKit(): the descriptions below refer to widgets by the object names
    // given in buildForm(), such as spinBox_VibSuppValue. A name changed on one side has to change
    // on the other.
    buildForm();

    // The page's tables: two structures in one group, moved as one chain, kept as the page's
    // own copies (their file objects through the converter tables, strictly). Floats that are
    // not finite refuse a structure; the angular-rate filter byte is kept and sent back.
    const ZuParaStruct imuFilter = ZuParaStruct::of("IMUFilterPara", 0)
                                       .title(QT_TRANSLATE_NOOP("VIBAnalyzeForm", "MsgIMUFilter"))
                                       .ownCopy()
                                       .strict()
                                       .with({ ZuParaField::member("IMUAnglarRate"),
                                           ZuParaField::member("IMUAcceleration")
                                               .shown("spinBox_VibSuppValue", "label_VibSupp", "label_VibSuppRange")
                                               .config("VibrateSuppression")
                                               .intRange(100, 0, 1) });
    // One spin box stands for three floats. Only the X member is listed as a field, but kSloshing
    // reads the largest of the three cut-offs and writes all of them.
    const ZuParaStruct lowPass
        = ZuParaStruct::of("IMULPFPara", 0)
              .title(QT_TRANSLATE_NOOP("VIBAnalyzeForm", "MsgIMULowPassedFilter"))
              .ownCopy()
              .strict()
              .with({ ZuParaField::member("IMUGryroXHertz")
                          .shown("spinBox_VSSloshSuppValue", "label_VSSloshSupp", "label_VSSloshSuppRange")
                          .config("SloshingSuppression")
                          .doubleRange(99.99, 0, 2, 0.01)
                          .derivedFrom(&kSloshing, false) });

    ZuParaPageDesc desc;
    desc.context = kContext;
    desc.titleKey = "MsgVIBAnalyzeForm";
    desc.configElement = "VIBAnalyzeForm";
    // Keep this order in step with ImuFilter and ImuLowPass, by which the group below and the
    // apply methods pick a structure.
    desc.structs = { imuFilter, lowPass };
    desc.groups = { { "groupBox_VIBSuppCtrlPara", "GpbVibSuppCtrlPara", "label_VIBSRxDataIcon", "btn_VIBSDownload",
        "btn_VIBSUpload", { ImuFilter, ImuLowPass } } };
    // Group 0 is the single entry of desc.groups; the download and upload handlers pass the same
    // number.
    desc.batchGroups = { 0 };
    desc.options = ZuTransferOptions::resending();
    // Set after resending(), whose result replaces the whole options object and would overwrite
    // these two choices if it were assigned later.
    desc.options.collect = ZuTransferOptions::PageCopy;
    desc.options.giveUp = ZuTransferOptions::Silent;
    desc.log = ZuTransferLog::lines(nullptr, "Upload Vibration Suppression parameter[%s][%s]",
        "Successful to download vibration suupression parameter[0x%x]",
        "Failed to download vibration suupression parameter[0x%x]", "%s to upload vibration suupression  0x%x");

    // Needs the group assigned above, and has to precede buildKit(), which receives the finished
    // description.
    desc.groups[0].help(&m_help, "btnVibSuppCtrlMore", true);
    buildKit(desc, kvconfigFile);
    // The same labels and keys as in the addRow() calls of buildForm(); a key changed there has to
    // change here too.
    addCaption("label_VibSupp", "LabVibSupp");
    addCaption("label_VSSloshSupp", "LabSloshSupp");
}

VIBAnalyzeForm::~VIBAnalyzeForm() = default;

// Every widget gets the page or the group box as its parent, so Qt deletes them with the page and
// no cleanup is needed.
void VIBAnalyzeForm::buildForm()
{
    setObjectName(QLatin1String(kContext));
    // The layout gives the page its minimum; it grows with the window.
    resize(824, 600);
    setWindowTitle(tr("MsgVIBAnalyzeForm"));
    auto* outer = new QHBoxLayout(this);
    // The box keeps off the window's right edge.
    outer->setContentsMargins(2, 2, 8, 2);

    auto* charts = new QVBoxLayout;
    outer->addLayout(charts, 1); // the charts take the room a larger window gives
    struct PanelHost {
        const char* name;
        const ChartPanelLayout* desc;
        // Address of the member that receives the new panel. The loop fills m_gyro, m_acc and
        // m_vert this way, and later methods use them without a null test.
        TelemetryChartPanel** panel;
    };
    // The order of the entries is the order of the charts from top to bottom.
    const PanelHost hosts[] = { { "widget_GyproInfoOscillogram", &kGyroPanel, &m_gyro },
        { "widget_AccXYZInfoOscillogram", &kAccPanel, &m_acc },
        { "widget_VertVelInfoOscillogram", &kVertPanel, &m_vert } };
    for (const PanelHost& h : hosts) {
        auto* host = new QWidget(this);
        host->setObjectName(QLatin1String(h.name));
        host->setMinimumHeight(150);
        *h.panel = new TelemetryChartPanel(host, *h.desc, kContext);
        charts->addWidget(host);
    }

    auto* right = new QVBoxLayout;
    outer->addLayout(right, 0);
    auto* group = new ZuGroupBox(this);
    group->setObjectName(QStringLiteral("groupBox_VIBSuppCtrlPara"));
    group->setTitle(tr("GpbVibSuppCtrlPara"));
    auto* grid = new QGridLayout(group);
    auto* more = new QPushButton(group);
    more->setObjectName(QStringLiteral("btnVibSuppCtrlMore"));
    more->setFixedSize(25, 25);
    more->setStyleSheet(QStringLiteral("border-image: url(:/images/utils/msgMore.png);"));
    grid->addWidget(more, 0, 2, Qt::AlignRight);
    // Puts the caption, the input box and the range label into columns 0, 1 and 2 of one row. The
    // range label stays empty here; the field descriptions in the constructor name it. Callers
    // wrap the key in QT_TR_NOOP because lupdate cannot see a key that reaches tr() through a
    // variable.
    auto addRow = [&](int row, const char* caption, const char* key, QWidget* box, const char* rangeName) {
        auto* label = new QLabel(tr(key), group);
        label->setObjectName(QLatin1String(caption));
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row, 1);
        auto* range = new QLabel(group);
        range->setObjectName(QLatin1String(rangeName));
        grid->addWidget(range, row, 2);
    };
    auto* slosh = new ZUDboubleSpinBox(group);
    slosh->setObjectName(QStringLiteral("spinBox_VSSloshSuppValue"));
    addRow(1, "label_VSSloshSupp", QT_TR_NOOP("LabSloshSupp"), slosh, "label_VSSloshSuppRange");
    auto* vib = new ZUSpinBox(group);
    vib->setObjectName(QStringLiteral("spinBox_VibSuppValue"));
    vib->setAlignment(Qt::AlignRight);
    vib->setFixedSize(80, 25);
    addRow(2, "label_VibSupp", QT_TR_NOOP("LabVibSupp"), vib, "label_VibSuppRange");

    // The group's dot and transfer buttons sit in its box, as on the other pages.
    auto* buttons = new QHBoxLayout;
    auto* dot = new ZuTwinkleLabel(group);
    dot->setObjectName(QStringLiteral("label_VIBSRxDataIcon"));
    dot->setFixedSize(30, 30);
    auto* download = new ZuIconButton(group);
    download->setObjectName(QStringLiteral("btn_VIBSDownload"));
    download->setFixedSize(60, 30);
    auto* upload = new ZuIconButton(group);
    upload->setObjectName(QStringLiteral("btn_VIBSUpload"));
    upload->setFixedSize(60, 30);
    buttons->addStretch();
    buttons->addWidget(dot);
    buttons->addWidget(download);
    buttons->addWidget(upload);
    buttons->addStretch();
    // Spans all three columns, so the stretches at both ends centre the buttons under the whole
    // box.
    grid->addLayout(buttons, 3, 0, 1, 3);
    right->addWidget(group);
    // Takes up the spare height, which keeps the group box at the top of its column.
    right->addStretch();

    // The handler names follow Qt's on_object_signal pattern, but the connections are made
    // explicitly. If the handlers are declared as slots, calling connectSlotsByName() as well
    // would run each of them twice per click.
    connect(download, &QPushButton::clicked, this, &VIBAnalyzeForm::on_btn_VIBSDownload_clicked);
    connect(upload, &QPushButton::clicked, this, &VIBAnalyzeForm::on_btn_VIBSUpload_clicked);
}

bool VIBAnalyzeForm::applyIMUFilterPara(const uchar* data, int len, bool apply)
{
    return kit()->apply(ImuFilter, data, len, apply);
}

bool VIBAnalyzeForm::applyIMULPFPara(const uchar* data, int len, bool apply)
{
    return kit()->apply(ImuLowPass, data, len, apply);
}

void VIBAnalyzeForm::on_btn_VIBSDownload_clicked()
{
    // Group 0 holds both structures, so one click requests IMUFilterPara and IMULPFPara together.
    kit()->startDownload(0);
}

void VIBAnalyzeForm::on_btn_VIBSUpload_clicked()
{
    kit()->startUpload(0);
}

void VIBAnalyzeForm::retranslatePage()
{
    // The panels are not part of the description given to the kit, so each has to be told to
    // translate its own texts again.
    m_gyro->retranslate();
    m_acc->retranslate();
    m_vert->retranslate();
}

void VIBAnalyzeForm::onDispatchTelemetry(DispatchedTelemetryData& record)
{
    const PROTOCOL_TYPE vehicle = vehicleType();
    // Records for other vehicle types are ignored before anything is stored, so m_lastRecord keeps
    // the last record that was plotted.
    if (!isFlightController(vehicle)) return;
    // Copied before plotting, so the three panels read the page's own record and do not depend on
    // how long the caller's lives.
    m_lastRecord = record;
    for (TelemetryChartPanel* panel : { m_gyro, m_acc, m_vert })
        panel->plot(m_lastRecord, vehicle);
}
