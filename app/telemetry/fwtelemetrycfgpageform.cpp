/*
 * Sets up the fixed-wing telemetry page from constant tables and passes its frames on to the
 * shared plane page. The constructor takes the layout from fwForm(), which joins kTexts with the
 * items from planeFormItems() once and keeps the result until the program ends. Frames enter
 * through onTelemetryFrame() and go straight to decodeRecord(), so this code holds no record state
 * of its own. The tables contain translation keys, not translated text: QT_TRANSLATE_NOOP marks a
 * literal for the translation tools and leaves it unchanged. markedKeys() hands out the keys of
 * kRuntimeKeys as strings.
 */
#include "fwtelemetrycfgpageform.h"

#include <iterator>

namespace {

// The form's captions in this page's context.
const TeleFormText kTexts[] = {
    { "groupBox_TelmetryStructure_HighFreq",
        QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "GpbTelemetryStructureHighFreq"), nullptr },
    { "groupBox_AddInfo", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "GpbAdditionalInfo"), nullptr },
    { "groupBox_SmartBatteryInfo", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "GpbSmartBatteryInfo"), nullptr },
    { "groupBox_SBSingleVolt", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "GpbSingleVoltage"), nullptr },
    { "groupBox_TelmetryStructure_LowFreq", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "GpbTelemetryStructureLowFreq"),
        nullptr },
    { "groupBox_GPSAddInfoLF", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "GpbAdditinalInfoLowFrequncy"), nullptr },
    { "groupBox_SensorInfoLF", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "GpbExternalSensorInfoLowFrequncy"),
        QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "GpbSensorInfoLowFrequancy") },
    { "label_TelStrHQ_linkCnt", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabLinkCounter"), nullptr },
    { "label_TelStrHQ_NavStatus", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabNavgationStatus"), nullptr },
    { "label_TelStrHQ_TarAttitudeAngle", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabTargetAttitudeAngle"),
        nullptr },
    { "label_TelStrHQ_AttitudeAngle", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabAttitudeAngle"), nullptr },
    { "label_TelStrHQ_AngleVelocity", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabAngleVelocity"), nullptr },
    { "label_TelStrHQ_TarAltitude", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabTargetAltitude"), nullptr },
    { "label_TelStrHQ_CurrentAltitude", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabCurrentAltitude"), nullptr },
    { "label_TelStrHQ_NEDVelocity", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabVelocityNED"), nullptr },
    { "label_TelStrHQ_TarCAS", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabTargetCAS"), nullptr },
    { "label_TelStrHQ_CASandTAS", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabCASTAS"), nullptr },
    { "label_TelStrHQ_FCMode", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabFCMode"), nullptr },
    { "label_TelStrHQ_FCSubMode", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabFCSubMode"), nullptr },
    { "label_TelStrHQ_FCModeStatus", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabFCModeStatus"), nullptr },
    { "label_TelStrHQ_FlightPhase", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabFlightPhase"), nullptr },
    { "label_TelStrHQ_LatLon", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabLocation"), nullptr },
    { "label_TelStrHQ_YokeControl", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabYokeControl"), nullptr },
    { "label_TelStrHQ_FWFCOutput", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabFWFCOutput"), nullptr },
    { "label_TelStrHQ_EngineSpeed", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabEngineSpeed"), nullptr },
    { "label_TelStrHQ_TimeStamp", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabTime"), nullptr },
    { "label_TelStrHQ_CPUUsage", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabCPUUsage"), nullptr },
    { "label_TelStrHQ_PDOP", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabPDOP"), nullptr },
    { "label_TelStrHQ_AltitudeDeviation", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabAltitudeAccuracy"), nullptr },
    { "label_TelStrHQ_DevStatusFlag", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabDeviceStatus"), nullptr },
    { "label_TelStrHQ_HorAcc", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabHorizontalLocACC"), nullptr },
    { "label_TelStrHQ_LateralDistance", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabLateralDistance"), nullptr },
    { "label_TelStrHQ_InfoCode1", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabInfoCode1"), nullptr },
    { "label_TelStrHQ_SatelliteNum", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabSatelliteNum"), nullptr },
    { "label_TelStrHQ_LateralVelocity", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabLateralVelocity"), nullptr },
    { "label_TelStrHQ_InfoCode2", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabInfoCode2"), nullptr },
    { "label_TelStrHQ_DistanceToGo", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabDistanceToGo"), nullptr },
    { "label_TelStrHQ_DistanceToTarget", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabDistanceToTarget"), nullptr },
    { "label_TelStrHQ_CameraCapCnt", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabCameraCnt"), nullptr },
    { "label_SensorState", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabSensorState"), nullptr },
    { "label_GPSPosQuality", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabGPSPositionQuality"), nullptr },
    { "label_GyrosOverRange", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabGyroscopesOverRange"), nullptr },
    { "label_MagPosOverRange", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabMagPosOverRange"), nullptr },
    { "label_MagInterfere", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabMagInterfere"), nullptr },
    { "label_MagNeedCali", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabMagNeedCali"), nullptr },
    { "label_SBCnt", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabCounter"), nullptr },
    { "label_SBVersionNo", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabVersionNo"), nullptr },
    { "label_SBNum", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabNumber"), nullptr },
    { "label_SBAmp", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabCircuitCurrent"), nullptr },
    { "label_SBSOC", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabSOC"), nullptr },
    { "label_SBCapacity", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabCapacity"), nullptr },
    { "label_SBTemp", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabTemperature"),
        QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabTemperatureDeg") },
    { "label_TelStrLQ_TarAirlineNum", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabTargetAirlineNo"), nullptr },
    { "label_TelStrLQ_TarPositionNum", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabTargetPositionNo"), nullptr },
    { "label_TelStrLQ_TargetLatLon", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabTargetLocation"), nullptr },
    { "label_TelStrLQ_ActuatorDuration", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabActuatorDuration "), nullptr },
    { "label_TelStrLQ_CircleNum", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabCircleNo"), nullptr },
    { "label_TelStrLQ_SystemVoltage", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabSystemVoltage"), nullptr },
    { "label_TelStrLQ_ActuatorVoltage", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabActuatorVoltage"), nullptr },
    { "label_TelStrLQ_GroundLevel", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabGroundLevel"), nullptr },
    { "label_TelStrLQ_Temperature", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabTemperatureDeg"),
        QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabTemperature") },
    { "label_GPSAddReLoopCnt", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabRemainLoopCount"), nullptr },
    { "label_GPSAddBuiltInFixMode", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabGPSFixMode"), nullptr },
    { "label_GPSAddCurAcc", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabCurrentAcceleratorXYZ"), nullptr },
    { "label_GPSAddVoyage", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabVoyage"), nullptr },
    { "label_GPSAddBuiltInGPSAlt", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabGPSAltitude"), nullptr },
    { "label_GPSAddBuiltInGPSVerAcc", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabGPSVerticalAccuracy"), nullptr },
    { "label_ExSensorsValid", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabExternalSensorState"), nullptr },
    { "label_MagRedundantState", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabCompassRedundantSwitchState"),
        QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabCompassRedundantState") },
    { "label_MagRedundantSwitchState", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabCompassRedundantState"),
        QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabCompassRedundantSwitchState") },
    { "label_CompassState", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabCompassState"), nullptr },
    { "label_GPSRedundantState", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabGPSRedundantState"), nullptr },
    { "label_GPSRedundantSwitchState", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabGPSRedundantSwitchState"),
        nullptr },
    { "label_RelAltimeter", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabRelativeAltimeter"), nullptr },
    { "label_RelAltimeterSignal", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabAltimeterSignal"), nullptr },
    { "label_ExGPSFixMode", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabExternalGPSFixMode"), nullptr },
    { "label_ExGPSPDOP", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabExternalGPSPDOP"), nullptr },
    { "label_ExGPSHorAcc", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabExternalGPSHorizontalAccuracy"), nullptr },
    { "label_ExGPSVerAcc", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabExternalGPSVerticalAccuracy"), nullptr },
    { "label_ExGPSSatNum", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabExternalGPSSatelliteNumber"), nullptr },
    { "label_ExGPSAlt", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabExternalGPSAltitude"), nullptr },
    { "label_ExGPSCnt", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabExternalGPSCount"), nullptr },
    { "label_RelAltimeterComp", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabCompensatedAltimeter"), nullptr },
};

// Builds the description on the first call and returns the same object afterwards, so several
// pages would share one. Both locals are static because the form holds a raw pointer into the item
// vector: with an automatic vector that pointer would dangle as soon as the function returned. C++
// runs the initialisation of a local static once, even when two threads make the first call
// together. The objects and the returned reference are const, so a user of the form can't alter it
// for the others.
const PlaneTelemetryForm& fwForm()
{
    // The items have to be declared before the form, whose initialiser reads items.data() and
    // items.size(). The vector is const, so its buffer stays where it is; a push_back after this
    // point could move the buffer and leave the form with a stale pointer. std::size counts the
    // rows of kTexts, so a caption added to the table is passed on without a number to adjust. A
    // row names a widget and gives one key or two, with nullptr where there is no second one.
    static const std::vector<TeleFormItem> items = planeFormItems(false, kTexts, int(std::size(kTexts)));
    // The values are matched to the members of PlaneTelemetryForm by position, so two of the same
    // type can be swapped without a compiler error. The first string equals the context in the
    // QT_TRANSLATE_NOOP calls above; a key looked up under another context would not be found, and
    // Qt would then return the key itself. The last braces hold the keys for the basic, external
    // and analysis tabs, in the same order as kTabKeys of the MR page. Title and tabs are still
    // keys here, so a change of language does not need a new description.
    static const PlaneTelemetryForm form
        = { "FWTelemetryCfgPageForm", QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "MsgFWTelForm"), { 1, 1, 901, 561 },
              items.data(), int(items.size()),
              { QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "TabBasicTelemetery"),
                  QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "TabExternalTelemetery"),
                  QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabAnalysisShake") } };
    // The reference stays valid for the rest of the run because the object is static. At exit,
    // local statics are destroyed in the reverse order of their construction, so the items outlive
    // the form that points to them.
    return form;
}

// The decoders' texts, the link counter's and the analysis tab's, in this page's context.
const char* const kRuntimeKeys[] = { QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabGPSPositionQualityHigh"),
    QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabGPSPositionQualityLow"),
    QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabGyroscopesHasbeenOverRange"),
    QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabGyroscopesNotOverRange"),
    QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabMagPosHasbeenOverRange"),
    QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabMagPosnotOverRange"),
    QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabMagInterfereOccurs"),
    QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabMagInterfereNotOccurs"),
    QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabMagNeedCalibration"),
    QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabMagDoesNotNeedCalibration"),
    QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabAutomaticSwitch"),
    QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabUnLocated"),
    QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabHighQuiltyLocated"),
    QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabNormalQuiltyLocated"),
    QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabExternalCompassOnline"),
    QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabExternalCompassOffline"),
    QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabExternalGPSOnline"),
    QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabExternalGPSOffline"),
    QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabAltimeterOnline"),
    QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabAltimeterOffline"),
    QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabBuiltInCompassInterference"),
    QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabBuiltInCompassNonInterference"),
    QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabExternalCompassInterference"),
    QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabExternalCompassNonInterference"),
    QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabUseExternalCompass"),
    QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabUseBuiltInCompass"),
    QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabSwitchToBuiltInCompassManually"),
    QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabSwitchToExternalCompassManually"),
    QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabUseExternalGPS"),
    QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabUseBuiltInGPS"),
    QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabSwitchToBuiltInGPSManually"),
    QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabSwitchToExternalGPSManually"),
    QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabTelemetry"), QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabYoke"),
    QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabRC"), QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "CbxAuto"),
    QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabMax"), QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabMin"),
    QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "BtnSet"), QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabRange"),
    QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabAngleVelocityX"),
    QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabAngleVelocityY"),
    QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabAngleVelocityZ"),
    QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabAngleVelocityAccX"),
    QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabAngleVelocityAccY"),
    QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabAngleVelocityAccZ"),
    QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "GpbGyroXYZAnalyis"),
    QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "GpbAccXYZAnalyis") };

} // namespace

// The body is empty because what sets this page apart goes to the base as arguments: the form
// description and the protocol. fwForm() is evaluated before the base constructor starts, so the
// description is complete when the base receives it. Form and protocol have to belong to the same
// kind of controller; the MR page uses PROTOCOL_FCS_MR when it publishes its records.
FWTelemetryCfgPageForm::FWTelemetryCfgPageForm(QWidget* parent)
    : PlaneTelemetryPage(parent, fwForm(), PROTOCOL_FCS_FW)
{
}

// Entry point for a received frame. The pointer, length and id go on unchanged, and this override
// decides nothing about them: which records count and how their fields are shown is left to the
// inherited decodeRecord(). The MR page differs here, as it compares id and length itself and
// picks a decoder of its own.
void FWTelemetryCfgPageForm::onTelemetryFrame(const uchar* data, uchar length, uchar id)
{
    // The length is a uchar, so a frame described through this signature can state at most 255.
    decodeRecord(data, length, id);
}

// Returns the keys in table order and untranslated, so the list starts with
// LabGPSPositionQualityHigh and ends with GpbAccXYZAnalyis. The method is static and reads a
// constant table, so it can be called before a page exists. A key has to be added to kRuntimeKeys
// to appear here; the captions of kTexts and the tab keys of fwForm() are not added.
QStringList FWTelemetryCfgPageForm::markedKeys()
{
    // A new list is built for each call, so a caller may change its copy without touching the
    // table.
    QStringList keys;
    // The loop takes its bounds from the array, so new rows are picked up by themselves. The keys
    // are plain ASCII, which QLatin1String converts exactly; UTF-8 characters beyond ASCII would
    // come out as wrong letters.
    for (const char* key : kRuntimeKeys)
        keys << QLatin1String(key);
    return keys;
}
