/*
 * Builds the MR telemetry page from tables and turns incoming frames into widget texts, signals,
 * chart samples and published records. onTelemetryFrame() picks a decoder by id and length; the
 * longer frames begin with the high-rate record, so their decoders run decodeHighRate() on the
 * same bytes before they show their own part. The caches m_hf, m_lf, m_battery, m_sensor and
 * m_extra hold the latest values, so comparisons must run before a cache is overwritten and the
 * show functions after it. setupForm() fills m_widgets, through which setText() and apply() find
 * their targets by name.
 */
#include "mrtelemetrycfgpageform.h"

#include "telemetrychartpanel.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cstring>
#include <iterator>

namespace {

// Serves as translation context and as object name of the page. It has to equal the first argument
// of the QT_TRANSLATE_NOOP calls below, or the lookups would miss.
const char kContext[] = "MRTelemetryCfgPageForm";
const char kGrey[] = "background-color:rgb(200, 200, 200);";

// A caption, its key (retranslate), the form's own first key when it differs, and the value
// widget it names ("progressBar_" names make a progress bar).
struct Row {
    // Names double as lookup keys in m_widgets, so they must be unique across the tables: a second
    // widget with the same name would replace the first one there.
    const char* caption;
    const char* key;
    // Used for the first text in setupForm(), while retranslate() goes by key. The battery
    // temperature therefore starts as LabTemperature and becomes LabTemperatureDeg on
    // retranslation.
    const char* formKey;
    const char* value;
    // A second value widget beside the first, or nullptr. The CPU usage row uses it to show a bar
    // and a text.
    const char* value2;
    bool grey;
};

// One group box with its rows. The order in kGroups also decides the position from top to bottom
// within a tab.
struct Group {
    // Indexes tabs, tabGrids and placed in setupForm() without a check, so it must stay within 0
    // to 2.
    int tab;
    const char* name;
    const char* title;
    const Row* rows;
    int count;
    // Name of a label placed below the rows, or nullptr for none. A new name also has to go into
    // the constructor's list if the label is to start hidden.
    const char* rxIcon;
};

const Row kHighRate[] = {
    { "label_TelStrHQ_FCMode", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabFCMode"), nullptr,
        "lineEdit_FCModeValue", nullptr, false },
    { "label_TelStrHQ_FCSubMode", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabFCSubMode"), nullptr,
        "lineEdit_FCSubModeValue", nullptr, false },
    { "label_TelStrHQ_NavStatus", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabNavgationStatus"), nullptr,
        "lineEdit_NavStatusValue", nullptr, false },
    { "label_TelStrHQ_FlightPhase", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabFlightPhase"), nullptr,
        "lineEdit_FlightPhaseValue", nullptr, false },
    { "label_TelStrHQ_TarAttitudeAngle", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabTargetAttitudeAngle"), nullptr,
        "lineEdit_TarAttitudeAngleValue", nullptr, false },
    { "label_TelStrHQ_AttitudeAngle", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabAttitudeAngle"), nullptr,
        "lineEdit_AttitudeAngleValue", nullptr, false },
    { "label_TelStrHQ_TargetVelocity", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabTargetVelocity"), nullptr,
        "lineEdit_TargetAngleVelocityValue", nullptr, false },
    { "label_TelStrHQ_AngleVelocity", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabAngleVelocity"), nullptr,
        "lineEdit_AngleVelocityValue", nullptr, false },
    { "label_TelStrHQ_NEDTarVelocity", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabTargetVelocityNED"), nullptr,
        "lineEdit_NEDTarVelocityValue", nullptr, false },
    { "label_TelStrHQ_NEDVelocity", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabVelocityNED"), nullptr,
        "lineEdit_NEDVelocityValue", nullptr, false },
    { "label_TelStrHQ_TarAltitude", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabTargetAltitude"), nullptr,
        "lineEdit_TarAltitudeValue", nullptr, false },
    { "label_TelStrHQ_CurrentAltitude", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabCurrentAltitude"), nullptr,
        "lineEdit_CurrentAltitudeValue", nullptr, false },
    { "label_TelStrHQ_AltitudeDeviation", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabAltitudeAccuracy"), nullptr,
        "lineEdit_AltitudeDeviationValue", nullptr, false },
    { "label_TelStrHQ_LatLon", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabLocation"), nullptr,
        "lineEdit_LatLonValue", nullptr, false },
    { "label_TelStrHQ_ManualControl", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabManualControl"), nullptr,
        "lineEdit_ManualControlValue", nullptr, false },
    { "label_TelStrHQ_MotorControl", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabMotorControl"), nullptr,
        "lineEdit_MotorControlValue", nullptr, false },
    { "label_TelStrHQ_MRFCOutput", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabMRFCOutput"), nullptr,
        "lineEdit_MRFCOutputValue", nullptr, false },
    { "label_TelStrHQ_TarTurnRate", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabTargetTurnRate"), nullptr,
        "lineEdit_TarTurnRateValue", nullptr, false },
    { "label_TelStrHQ_TurnRate", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabTurnRate"), nullptr,
        "lineEdit_TurnRateValue", nullptr, false },
    { "label_TelStrHQ_TimeStamp", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabTime"), nullptr,
        "lineEdit_TimeStampValue", nullptr, false },
    { "label_TelStrHQ_CPUUsage", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabCPUUsage"), nullptr,
        "progressBar_CPUUsageValue", "lineEdit_CPUUsageValue", false },
    { "label_TelStrHQ_PDOP", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabPDOP"), nullptr, "lineEdit_PDOP", nullptr,
        false },
    { "label_TelStrHQ_HorAcc", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabHorizontalLocACC"), nullptr,
        "lineEdit_HorAccValue", nullptr, false },
    { "label_TelStrHQ_SatelliteNum", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabSatelliteNum"), nullptr,
        "lineEdit_StatelliteNumValue", nullptr, false },
    { "label_TelStrHQ_DistanceToGo", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabDistanceToGo"), nullptr,
        "lineEdit_DistanceToGoValue", nullptr, false },
    { "label_TelStrHQ_LateralDistance", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabLateralDistance"), nullptr,
        "lineEdit_LateralDistanceValue", nullptr, false },
    { "label_TelStrHQ_LateralVelocity", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabLateralVelocity"), nullptr,
        "lineEdit_LateralVelocityValue", nullptr, false },
    { "label_TelStrHQ_DevStatusFlag", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabDeviceStatus"), nullptr,
        "lineEdit_DeviceStatusFlagValue", nullptr, false },
    { "label_TelStrHQ_InfoCode1", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabInfoCode1"), nullptr,
        "lineEdit_InfoCode1Value", nullptr, false },
    { "label_TelStrHQ_InfoCode2", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabInfoCode2"), nullptr,
        "lineEdit_InfoCode2Value", nullptr, false },
    { "label_TelStrHQ_CameraCapCnt", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabCameraCnt"), nullptr,
        "lineEdit_CameraCapCntValue", nullptr, false },
    { "label_TelStrHQ_linkCnt", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabLinkCounter"), nullptr,
        "lineEdit_LinkCounterValue", nullptr, false },
};

// Two rows have a formKey that differs from key by a trailing space. Qt matches the source text
// exactly, so these are separate keys and the space must not be trimmed.
const Row kLowRate[] = {
    { "label_TelStrLQ_TargetLatLon", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabTargetLocation"), nullptr,
        "lineEdit_TargetLatLonValue", nullptr, false },
    { "label_TelStrLQ_TarAirlineNum", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabTargetAirlineNo"), nullptr,
        "lineEdit_TarAirlineNumValue", nullptr, false },
    { "label_TelStrLQ_TarPositionNum", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabTargetPositionNo"), nullptr,
        "lineEdit_TarPositionNumValue", nullptr, false },
    { "label_TelStrLQ_ActuatorDuration", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabActuatorDuration"),
        QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabActuatorDuration "), "lineEdit_ActuatorDurationValue", nullptr,
        false },
    { "label_TelStrLQ_CircleNum", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabCircleNo"), nullptr,
        "lineEdit_CircleNumValue", nullptr, false },
    { "label_TelStrLQ_SystemVoltage", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabSystemVoltage"),
        QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabSystemVoltage "), "lineEdit_SystemVoltageValue", nullptr,
        false },
    { "label_TelStrLQ_BattaryVoltage", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabBattaryVoltage"), nullptr,
        "lineEdit_BattaryVoltageValue", nullptr, false },
    { "label_TelStrLQ_GroundLevel", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabGroundLevel"), nullptr,
        "lineEdit_GroundLevelValue", nullptr, false },
    { "label_TelStrLQ_Temperature", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabTemperature"), nullptr,
        "lineEdit_TemperatureValue", nullptr, false },
};

const Row kBattery[] = {
    { "label_SBCnt", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabCounter"), nullptr, "lineEdit_SBCntValue", nullptr,
        false },
    { "label_SBVersionNo", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabVersionNo"), nullptr,
        "lineEdit_SBVersionNoValue", nullptr, false },
    { "label_SBNum", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabNumber"), nullptr, "lineEdit_SBNumValue", nullptr,
        false },
    { "label_SBAmp", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabCircuitCurrent"), nullptr, "lineEdit_SBAmpValue",
        nullptr, false },
    { "label_SBSOC", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabSOC"), nullptr, "lineEdit_SBSOCValue", nullptr,
        false },
    { "label_SBCapacity", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabCapacity"), nullptr,
        "lineEdit_SBCapacityValue", nullptr, false },
    { "label_SBTemp", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabTemperatureDeg"),
        QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabTemperature"), "lineEdit_SBTempValue", nullptr, false },
};

const Row kGpsAdd[] = {
    { "label_GPSAddReLoopCnt", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabRemainLoopCount"), nullptr,
        "lineEdit_GPSAddReLoopCnt", nullptr, false },
    { "label_GPSAddVoyage", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabVoyage"), nullptr, "lineEdit_GPSAddVoyage",
        nullptr, false },
    { "label_GPSAddBuiltInFixMode", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabGPSFixMode"), nullptr,
        "lineEdit_GPSAddBuiltInFixMode", nullptr, false },
    { "label_GPSAddBuiltInGPSAlt", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabGPSAltitude"), nullptr,
        "lineEdit_GPSAddBuiltInGPSAlt", nullptr, false },
    { "label_GPSAddBuiltInGPSVerAcc", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabGPSVerticalAccuracy"), nullptr,
        "lineEdit_GPSAddBuiltInGPSVerAcc", nullptr, false },
    { "label_GPSAddCurAcc", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabCurrentAcceleratorXYZ"), nullptr,
        "lineEdit_GPSAddCurAcc", nullptr, false },
};

// Five rows start with a grey caption and a grey value. A style set later by apply() replaces the
// grey.
const Row kSensor[] = {
    { "label_ExSensorsValid", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabExternalSensorState"), nullptr,
        "lineEdit_ExSensorsValid", nullptr, false },
    { "label_CompassState", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabCompassState"), nullptr,
        "lineEdit_CompassState", nullptr, true },
    { "label_MagRedundantSwitchState", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabCompassRedundantState"), nullptr,
        "lineEdit_MagRedundantSwitchState", nullptr, true },
    { "label_MagRedundantState", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabCompasssRedundantMode"), nullptr,
        "lineEdit_MagRedundantState", nullptr, true },
    { "label_GPSRedundantSwitchState", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabGPSRedundantState"), nullptr,
        "lineEdit_GPSRedundantSwitchState", nullptr, true },
    { "label_GPSRedundantState", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabGPSRedundantMode"), nullptr,
        "lineEdit_GPSRedundantState", nullptr, true },
    { "label_ExGPSFixMode", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabExternalGPSFixMode"), nullptr,
        "lineEdit_ExGPSFixMode", nullptr, false },
    { "label_ExGPSPDOP", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabExternalGPSPDOP"), nullptr,
        "lineEdit_ExGPSPDOP", nullptr, false },
    { "label_ExGPSHorAcc", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabExternalGPSHorizontalAccuracy"), nullptr,
        "lineEdit_ExGPSHorAcc", nullptr, false },
    { "label_ExGPSVerAcc", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabExternalGPSVerticalAccuracy"), nullptr,
        "lineEdit_ExGPSVerAcc", nullptr, false },
    { "label_ExGPSSatNum", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabExternalGPSSatelliteNumber"), nullptr,
        "lineEdit_ExGPSSatNum", nullptr, false },
    { "label_ExGPSAlt", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabExternalGPSAltitude"), nullptr,
        "lineEdit_ExGPSAlt", nullptr, false },
    { "label_ExGPSCnt", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabExternalGPSCount"), nullptr,
        "lineEdit_ExGPSCnt", nullptr, false },
    { "label_RelAltimeter", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabRelativeAltimeter"), nullptr,
        "lineEdit_RelAltimeter", nullptr, false },
    { "label_RelAltimeterSignal", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabAltimeterSignal"), nullptr,
        "lineEdit_RelAltimeterSignal", nullptr, false },
    { "label_RelAltimeterComp", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabCompensatedAltimeter"), nullptr,
        "lineEdit_RelAltimeterComp", nullptr, false },
};

// The order matters beyond looks: setupForm() inserts the additional-information box after the
// second group of tab 0, which puts it between the low-rate and the battery group.
const Group kGroups[] = {
    { 0, "groupBox_TelmetryStructure_HighFreq",
        QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "GpbTelemetryStructureHighFrequancy"), kHighRate,
        int(std::size(kHighRate)), "label_HFRxStateIcon" },
    { 0, "groupBox_TelmetryStructure_LowFreq",
        QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "GpbTelemetryStructureLowFrequancy"), kLowRate,
        int(std::size(kLowRate)), "label_LFRxStateIcon" },
    { 0, "groupBox_SmartBatteryInfo", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "GpbSmartBatteryInfo"), kBattery,
        int(std::size(kBattery)), nullptr },
    { 1, "groupBox_GPSAddInfoLF", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "GpbAdditinalInfoLowFrequncy"), kGpsAdd,
        int(std::size(kGpsAdd)), "label_AddInfoLFRxStateIcon" },
    { 1, "groupBox_SensorInfoLF", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "GpbExternalSensorInfoLowFrequncy"),
        kSensor, int(std::size(kSensor)), "label_SensorInfoLFRxStateIcon" },
};

// Status labels of the additional-information group: name, first text, first style.
const char* const kStatusLabels[][3] = {
    { "label_SensorState", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabSensorState"),
        "background-color:rgb(255, 255, 0);" },
    { "label_GPSPosQuality", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabGPSPositionQuality"), kGrey },
    { "label_MagPosOverRange", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabMagPosOverRange"), kGrey },
    { "label_MagInterfere", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabMagInterfere"), kGrey },
    { "label_MagNeedCali", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabMagNeedCali"), kGrey },
    { "label_GyrosOverRange", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabGyroscopesOverRange"), kGrey },
    { "label_LandVelRange", nullptr, nullptr },
};

// The same index stands for one tab here, in kTabNames and in Group::tab, so the arrays have to
// change together.
const char* const kTabKeys[3] = { QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabBasicTelemetery"),
    QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabExternalTelemetery"),
    QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabAnalysisShake") };
const char* const kTabNames[3] = { "tab_BasicTel", "tab_AddTel", "tab_AnalySharke" };

// Copies the bytes because a position inside a frame need not be aligned for T, which a cast would
// require. It reads sizeof out bytes and has no length to test, so the caller must have checked
// the frame. T has to be trivially copyable, and its fields are taken in the byte order of the
// host.
template <class T> void load(T& out, const uchar* data)
{
    std::memcpy(&out, data, sizeof out);
}

} // namespace

MRTelemetryCfgPageForm::MRTelemetryCfgPageForm(QWidget* parent)
    : TelemetryRecordPage(parent)
{
    // These zeros are what the first frame is compared with. A field that really is 0 in that
    // frame looks unchanged, which matters for the extra tests for 0 in decodeHighRate().
    std::memset(&m_hf, 0, sizeof m_hf);
    std::memset(&m_lf, 0, sizeof m_lf);
    std::memset(&m_battery, 0, sizeof m_battery);
    std::memset(&m_sensor, 0, sizeof m_sensor);
    std::memset(&m_extra, 0, sizeof m_extra);
    setupForm();
    // Works only after setupForm() has made the labels. A name that is not found gives null and is
    // passed over.
    for (const char* icon :
        { "label_HFRxStateIcon", "label_LFRxStateIcon", "label_SensorInfoLFRxStateIcon", "label_AddInfoLFRxStateIcon" })
        if (QWidget* w = formWidget(icon)) w->hide();
    m_formTexts.reserve(64);
}

// Nothing is deleted by hand: the tab widget is a child of the page, the boxes hang below it, and
// Qt deletes children with their parent. m_widgets and m_captions hold plain pointers and own
// nothing.
MRTelemetryCfgPageForm::~MRTelemetryCfgPageForm() = default;

// Creates the widget tree from the tables. It has to run before a frame or retranslate() arrives,
// since both use m_tabs, m_gyro, m_acc or the maps filled here.
void MRTelemetryCfgPageForm::setupForm()
{
    setObjectName(QLatin1String(kContext));
    setFixedSize(904, 562);
    setFont(QFont(QString::fromUtf8("微软雅黑"), 10));
    setWindowTitle(
        QCoreApplication::translate(kContext, QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "MsgMRTelInfoForm")));
    auto tr = [](const char* key) { return QCoreApplication::translate(kContext, key); };

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabWidget_Tel"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_tabs);
    QWidget* tabs[3];
    QGridLayout* tabGrids[3];
    for (int i = 0; i < 3; ++i) {
        // Created without a parent, as addTab() hands the page over to the tab widget.
        tabs[i] = new QWidget;
        tabs[i]->setObjectName(QLatin1String(kTabNames[i]));
        tabGrids[i] = new QGridLayout(tabs[i]);
        m_tabs->addTab(tabs[i], tr(kTabKeys[i]));
    }
    // Registers a widget under a copy of its name, so the map does not depend on the lifetime of
    // the caller's string.
    auto remember = [this](QWidget* w, const char* name) {
        w->setObjectName(QLatin1String(name));
        m_widgets.insert(QByteArray(name), w);
    };
    // The prefix decides the widget type, and 12 is the length of "progressBar_":
    // progressBar_CPUUsageValue becomes a bar, lineEdit_PDOP a read-only edit.
    auto valueWidget = [&](QWidget* host, const char* name) -> QWidget* {
        if (std::strncmp(name, "progressBar_", 12) == 0) {
            auto* bar = new QProgressBar(host);
            bar->setOrientation(Qt::Horizontal);
            bar->setValue(0);
            bar->setFormat(QStringLiteral("%p%"));
            bar->setAlignment(Qt::AlignCenter);
            remember(bar, name);
            return bar;
        }
        auto* edit = new QLineEdit(host);
        edit->setReadOnly(true);
        remember(edit, name);
        return edit;
    };

    // Next free line per tab. Tab 0 ends up with high rate on 0, low rate on 1, additional
    // information on 2 and battery on 3.
    int placed[3] = { 0, 0, 0 };
    for (const Group& g : kGroups) {
        auto* box = new QGroupBox(tr(g.title), tabs[g.tab]);
        box->setAlignment(Qt::AlignHCenter);
        remember(box, g.name);
        m_captions << QPair<QWidget*, const char*>(box, g.title);
        auto* grid = new QGridLayout(box);
        for (int r = 0; r < g.count; ++r) {
            const Row& row = g.rows[r];
            auto* caption = new QLabel(tr(row.formKey ? row.formKey : row.key), box);
            remember(caption, row.caption);
            m_captions << QPair<QWidget*, const char*>(caption, row.key);
            const int line = r / 2;
            const int col = (r % 2) * 3;
            grid->addWidget(caption, line, col);
            QWidget* value = valueWidget(box, row.value);
            grid->addWidget(value, line, col + 1);
            if (row.value2) grid->addWidget(valueWidget(box, row.value2), line, col + 2);
            if (row.grey) {
                caption->setStyleSheet(QLatin1String(kGrey));
                caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
                value->setStyleSheet(QLatin1String(kGrey));
            }
        }
        if (g.rxIcon) {
            auto* icon = new QLabel(box);
            icon->setFrameShape(QFrame::Box);
            remember(icon, g.rxIcon);
            grid->addWidget(icon, (g.count + 1) / 2, 0);
        }
        // The group is recognised by its name, so renaming it in kGroups alone would drop the cell
        // box.
        if (std::strcmp(g.name, "groupBox_SmartBatteryInfo") == 0) {
            auto* cells = new QGroupBox(tr("GpbSingleVoltage"), box);
            remember(cells, "groupBox_SBSingleVolt");
            m_captions << QPair<QWidget*, const char*>(cells, "GpbSingleVoltage");
            auto* cellGrid = new QGridLayout(cells);
            for (int i = 0; i < 12; ++i) {
                const QByteArray name = "lineEdit_SBVolt" + QByteArray::number(i + 1) + "_Value";
                auto* edit = new QLineEdit(cells);
                edit->setReadOnly(true);
                edit->setObjectName(QString::fromLatin1(name));
                m_widgets.insert(name, edit);
                cellGrid->addWidget(edit, i / 6, i % 6);
            }
            grid->addWidget(cells, (g.count + 1) / 2 + 1, 0, 1, 6);
        }
        tabGrids[g.tab]->addWidget(box, placed[g.tab]++, 0);
        // True once. After the low-rate box the count is 2, this box makes it 3 and the battery
        // box 4; the groups of tab 1 fail the first test.
        if (g.tab == 0 && placed[0] == 2) {
            auto* add = new QGroupBox(tr("GpbAdditionalInfo"), tabs[0]);
            add->setAlignment(Qt::AlignHCenter);
            remember(add, "groupBox_AddInfo");
            m_captions << QPair<QWidget*, const char*>(add, "GpbAdditionalInfo");
            auto* addGrid = new QGridLayout(add);
            int i = 0;
            for (const auto& s : kStatusLabels) {
                auto* l = new QLabel(s[1] ? tr(s[1]) : QString(), add);
                remember(l, s[0]);
                if (s[2]) l->setStyleSheet(QLatin1String(s[2]));
                l->setAlignment(i == 0 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
                addGrid->addWidget(l, i / 3, i % 3);
                ++i;
            }
            tabGrids[0]->addWidget(add, placed[0]++, 0);
        }
    }

    auto* gyroBox = new QGroupBox(tr("GpbGyroXYZAnalyis"), tabs[2]);
    remember(gyroBox, "gpbGyroXYZ");
    m_captions << QPair<QWidget*, const char*>(gyroBox, "GpbGyroXYZAnalyis");
    auto* accBox = new QGroupBox(tr("GpbAccXYZAnalyis"), tabs[2]);
    remember(accBox, "gpbAccXYZ");
    m_captions << QPair<QWidget*, const char*>(accBox, "GpbAccXYZAnalyis");
    tabGrids[2]->addWidget(gyroBox, 0, 0);
    tabGrids[2]->addWidget(accBox, 1, 0);
    // The boxes must exist first, as the panels are built on them. Samples arrive later from
    // decodeHighRate() for m_gyro and from decodeExtra() for m_acc.
    m_gyro = new TelemetryChartPanel(gyroBox, gyroLayout(), kContext);
    m_acc = new TelemetryChartPanel(accBox, accLayout(), kContext);
    // Puts the analysis tab in front at the start; the index is valid only after the loop above
    // has added the tabs.
    m_tabs->setCurrentIndex(2);
}

// Replaces captions in place and leaves the decoded values alone. m_captions mixes group boxes and
// labels, so the cast decides between setTitle() and setText().
void MRTelemetryCfgPageForm::retranslate()
{
    auto tr = [](const char* key) { return QCoreApplication::translate(kContext, key); };
    for (const auto& c : m_captions) {
        if (auto* box = qobject_cast<QGroupBox*>(c.first))
            box->setTitle(tr(c.second));
        else if (auto* label = qobject_cast<QLabel*>(c.first))
            label->setText(tr(c.second));
    }
    // The labels of kStatusLabels are not recorded in m_captions, so the loop above does not reach
    // this one and it is looked up by name.
    if (QLabel* state = qobject_cast<QLabel*>(formWidget("label_SensorState"))) state->setText(tr("LabSensorState"));
    for (int i = 0; i < 3; ++i)
        m_tabs->setTabText(i, tr(kTabKeys[i]));
    m_gyro->retranslate();
    m_acc->retranslate();
}

bool MRTelemetryCfgPageForm::reservedDomOp(QJsonObject& jsonNode, bool flag)
{
    // The qualified name bypasses virtual dispatch, which would lead back into this method.
    TelemetryWidget::reservedDomOp(jsonNode, flag);
    return true;
}

// Finds the widget by name and writes according to its type. An unknown name gives null, the casts
// then fail too, and nothing happens. fromRawData() borrows the characters for the lookup, so no
// copy is made. For a bar the text has to be a bare integer: "42" sets 42, while toInt() gives 0
// for "42%".
void MRTelemetryCfgPageForm::setText(const char* widget, const QString& text)
{
    QWidget* w = m_widgets.value(QByteArray::fromRawData(widget, int(std::strlen(widget))));
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(w))
        label->setText(text);
    else if (auto* bar = qobject_cast<QProgressBar*>(w))
        bar->setValue(text.toInt());
}

// Entries are applied in order, so a later one for the same widget wins. A null style leaves the
// look as it is; any other replaces the widget's whole style sheet.
void MRTelemetryCfgPageForm::apply(const TeleTexts& texts)
{
    for (const TeleText& t : texts) {
        setText(t.widget, t.text);
        if (t.style)
            if (QWidget* w = m_widgets.value(QByteArray::fromRawData(t.widget, int(std::strlen(t.widget)))))
                w->setStyleSheet(QLatin1String(t.style));
    }
}

// Id and length both have to match before a byte is read, because the decoders copy fixed sizes. A
// frame that fits no pair is ignored without a signal.
void MRTelemetryCfgPageForm::onTelemetryFrame(const uchar* data, uchar length, uchar id)
{
    using L = ZUMrTelemetryLayout;
    if (!data) return;
    if (id == L::BaseId && length == L::BaseLength)
        decodeHighRate(data, 0);
    else if (id == L::ExternId && length == L::ExternLength)
        decodeNormal(data);
    else if (id == L::BatteryId && length == L::BatteryLength)
        decodeSmartBattery(data, L::BaseLength, 0);
    else if (id == L::SensorId && length == L::SensorLength)
        decodeSensors(data);
    else if (id == L::GpsAddId && length == L::GpsAddLength)
        decodeExtra(data);
    else if (id == ZUTelemetry::AirborneDataId && length == L::AirborneLength)
        decodeSmartBattery(data, L::AirborneBatteryOffset, 1);
}

// Shows the cached records again without a new frame; before the first frame these are the
// constructor's zeros. The signals and dispatch() belong to the decoders and are not repeated
// here.
void MRTelemetryCfgPageForm::showRecords()
{
    showHighRate();
    showNormal();
    showSmartBattery();
    showSensors();
    showExtra();
}

// The mode texts come from modeText and subModeText, not from the record, so decodeHighRate()
// calls updateFCSMText() before it gets here. The lambda captures this to reach them and
// m_shownCpuPeak.
void MRTelemetryCfgPageForm::showHighRate()
{
    showBlock(m_shownHf, m_hf, [this](const tMrHfTelemetry& now, const tMrHfTelemetry& c, TeleTexts& out) {
        mrdecode::highRate(now, c, m_shownCpuPeak, out);
        peakText(out);
        if (teledecode::changed(now.fcMode, c.fcMode)) {
            out.push_back({ "lineEdit_FCModeValue", modeText });
            out.push_back({ "lineEdit_FCSubModeValue", subModeText });
        }
        if (teledecode::changedOrZero(now.flightPhase, c.flightPhase))
            out.push_back({ "lineEdit_FlightPhaseValue", updateFCPText(now.flightPhase) });
    });
}

void MRTelemetryCfgPageForm::showNormal()
{
    showBlock(m_shownLf, m_lf, mrdecode::normal);
}

void MRTelemetryCfgPageForm::showSmartBattery()
{
    showBlock(m_shownBattery, m_battery, mrdecode::smartBattery);
}

// The compass value is discarded here, because decodeSensors() works it out itself and emits it.
// Showing the block again therefore does not repeat the signal.
void MRTelemetryCfgPageForm::showSensors()
{
    showBlock(m_shownSensor, m_sensor, [](const tTelemetrySensor& now, const tTelemetrySensor& c, TeleTexts& out) {
        int compass = 0; // emitted with the record
        mrdecode::sensors(now, c, compass, out);
    });
}

void MRTelemetryCfgPageForm::showExtra()
{
    showBlock(m_shownExtra, m_extra, mrdecode::extra);
}

// Handles the high-rate part at the start of a frame. The changed flag gathers the differences, so
// at most one keyTeleItemUpdated is emitted here however many fields moved. m_hf keeps the
// previous frame until the comparisons are done.
void MRTelemetryCfgPageForm::decodeHighRate(const uchar* data, quint8 dataSource)
{
    tMrHfTelemetry now;
    load(now, data);
    bool changed = false;
    // The source is not part of the record, so it is compared with the key item. When frames with
    // source 0 and 1 alternate, each switch counts as a change.
    if (m_key.dataSource != dataSource) {
        m_key.dataSource = dataSource;
        changed = true;
    }
    // A status of 0 counts as a change on every frame, since a comparison could not tell it from
    // the zeroed cache.
    if (now.navStatus != m_hf.navStatus || now.navStatus == 0) {
        m_key.navStatus = now.navStatus;
        changed = true;
    }
    const qint16 attitude[3] = { now.pitch, now.roll, now.yaw };
    const qint16 cached[3] = { m_hf.pitch, m_hf.roll, m_hf.yaw };
    qint16* keys[3] = { &m_key.pitch, &m_key.roll, &m_key.yaw };
    for (int i = 0; i < 3; ++i)
        if (attitude[i] != cached[i]) {
            *keys[i] = attitude[i];
            changed = true;
        }
    // A new count is stored but does not set changed, so on its own it waits in m_key for the next
    // emission.
    if (now.satelliteNum != m_hf.satelliteNum || now.satelliteNum == 0) m_key.satelliteCount = now.satelliteNum;
    // The text is refreshed before modeText is copied. The mode number is what lies above the low
    // four bits, so 0x35 gives 3; a change in the low bits alone also enters this block.
    if (now.fcMode != m_hf.fcMode) {
        updateFCSMText(now.fcMode, 0);
        m_key.flightMode = now.fcMode >> 4;
        m_key.setFlightModeText(modeText);
        changed = true;
    }
    for (int i = 0; i < 4; ++i)
        if (now.mrFcOutput[i] != m_hf.mrFcOutput[i]) {
            m_key.mrOutputs[i] = now.mrFcOutput[i];
            changed = true;
        }
    m_cpuPeak = qMax(m_cpuPeak, now.cpuUsage);
    // Must follow the comparisons, as the old values are gone from here on, and precede
    // showHighRate(), which reads m_hf.
    m_hf = now;
    m_shownHf.note(now);
    showHighRate();
    if (changed) emit keyTeleItemUpdated(m_key);
    // Raw values are tenths: 123 is plotted as 12.3. A sample is added for each frame, changed or
    // not, so the curve keeps moving while the value stands still.
    m_gyro->addSamples(now.angleVelocityX * 0.1, now.angleVelocityY * 0.1, now.angleVelocityZ * 0.1);
    // The raw bytes are passed on, not the decoded values. This also runs for the longer frames,
    // so an HfPart is published before the frame's own part.
    std::memcpy(m_dispatch.mr.hfRecord, data, sizeof m_dispatch.mr.hfRecord);
    dispatch(DispatchedTelemetryData::kind(PROTOCOL_FCS_MR, DispatchedTelemetryData::HfPart));
}

void MRTelemetryCfgPageForm::decodeNormal(const uchar* data)
{
    tMrTelemetry record;
    load(record, data);
    m_key.dataSource = 0;
    // Set before decodeHighRate(), so a signal sent from there already carries it. Altitude 350
    // over ground level 100 gives 250 in the record's units.
    m_key.relativeHeight = record.hf.altitude - record.ext.groundLevel;
    decodeHighRate(data, 0);
    m_lf = record.ext;
    m_shownLf.note(m_lf);
    showNormal();
    // These two are filled after decodeHighRate(), so only the emission below carries their new
    // values. It is unconditional, which means one frame can send the key item twice.
    m_key.actuatorDuration = record.ext.actuatorDuration;
    m_key.systemVoltage = record.ext.systemVoltage;
    emit keyTeleItemUpdated(m_key);
    std::memcpy(m_dispatch.mr.lfPart, data + ZUMrTelemetryLayout::BaseLength, sizeof m_dispatch.mr.lfPart);
    dispatch(DispatchedTelemetryData::kind(PROTOCOL_FCS_MR, DispatchedTelemetryData::LfPart));
}

// Serves two frame kinds that differ in where the battery block begins. The high-rate part is read
// from the start in both, so data must point to the frame and not to the block.
void MRTelemetryCfgPageForm::decodeSmartBattery(const uchar* data, int batteryOffset, quint8 dataSource)
{
    decodeHighRate(data, dataSource);
    load(m_battery, data + batteryOffset);
    m_shownBattery.note(m_battery);
    showSmartBattery();
}

void MRTelemetryCfgPageForm::decodeSensors(const uchar* data)
{
    decodeHighRate(data, 0);
    tMrSensorTelemetry record;
    load(record, data);
    // Compares the new block with the previous one, so it has to run before m_sensor is
    // overwritten; afterwards the two would be equal.
    const int compass = teledecode::compassState(record.sensor, m_sensor);
    m_sensor = record.sensor;
    m_shownSensor.note(m_sensor);
    showSensors();
    // 0 means there is nothing to report. The signal goes out after the widgets have been updated.
    if (compass) emit updateCompassState(compass);
    std::memcpy(m_dispatch.mr.sensorPart, data + ZUMrTelemetryLayout::BaseLength, sizeof m_dispatch.mr.sensorPart);
    dispatch(DispatchedTelemetryData::kind(PROTOCOL_FCS_MR, DispatchedTelemetryData::SensorPart));
}

void MRTelemetryCfgPageForm::decodeExtra(const uchar* data)
{
    decodeHighRate(data, 0);
    tMrGpsAddTelemetry record;
    load(record, data);
    m_extra = record.gps;
    m_shownExtra.note(m_extra);
    showExtra();
    const tTelemetryGpsAdd& g = record.gps;
    // Raw values are hundredths: 250 is plotted as 2.5. This chart grows with this frame kind
    // alone, while the gyro chart gets a sample from each decoded frame.
    m_acc->addSamples(g.accelerationX * 0.01, g.accelerationY * 0.01, g.accelerationZ * 0.01);
    // Skips the high-rate part, which decodeHighRate() has already copied and published.
    std::memcpy(m_dispatch.mr.extraPart, data + ZUMrTelemetryLayout::BaseLength, sizeof m_dispatch.mr.extraPart);
    dispatch(DispatchedTelemetryData::kind(PROTOCOL_FCS_MR, DispatchedTelemetryData::ExtraPart));
}

// m_dispatch is reused for all frames and still holds the parts of earlier ones. updateKind tells
// which part was just renewed, so it has to be set before publish().
void MRTelemetryCfgPageForm::dispatch(int kind)
{
    m_dispatch.updateKind = kind;
    m_feed.publish(m_dispatch);
}
