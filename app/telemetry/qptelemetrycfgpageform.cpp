#include "qptelemetrycfgpageform.h"

#include <iterator>

namespace {

// The form's captions in this page's context.
const TeleFormText kTexts[] = {
    { "groupBox_TelmetryStructure_HighFreq",
        QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "GpbTelemetryStructureHighFreq"),
        QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "GpbTelemetryStructureHighFrequancy") },
    { "groupBox_AddInfo", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "GpbAdditionalInfo"), nullptr },
    { "groupBox_SmartBatteryInfo", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "GpbSmartBatteryInfo"),
        QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabSmartBatteryInfo") },
    { "groupBox_SBSingleVolt", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "GpbSingleVoltage"),
        QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabSingleVoltage") },
    { "groupBox_TelmetryStructure_LowFreq", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "GpbTelemetryStructureLowFreq"),
        nullptr },
    { "groupBox_GPSAddInfoLF", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "GpbAdditinalInfoLowFrequncy"),
        QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "GpbAdditionalInfoLowFrequancy") },
    { "groupBox_SensorInfoLF", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "GpbExternalSensorInfoLowFrequncy"),
        QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "GpbSensorInfoLowFrequancy") },
    { "label_TelStrHQ_linkCnt", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabLinkCounter"), nullptr },
    { "label_TelStrHQ_NavStatus", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabNavgationStatus"), nullptr },
    { "label_TelStrHQ_TarAttitudeAngle", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabTargetAttitudeAngle"),
        nullptr },
    { "label_TelStrHQ_AttitudeAngle", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabAttitudeAngle"), nullptr },
    { "label_TelStrHQ_AngleVelocity", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabAngleVelocity"), nullptr },
    { "label_TelStrHQ_TarAltitude", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabTargetAltitude"), nullptr },
    { "label_TelStrHQ_CurrentAltitude", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabCurrentAltitude"), nullptr },
    { "label_TelStrHQ_TargetVelocity", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabTargetVelocity"), nullptr },
    { "label_TelStrHQ_NEDVelocity", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabVelocityNED"), nullptr },
    { "label_TelStrHQ_TarCAS", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabTargetCAS"), nullptr },
    { "label_TelStrHQ_CASandTAS", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabCASTAS"), nullptr },
    { "label_TelStrHQ_FCMode", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabFCMode"), nullptr },
    { "label_TelStrHQ_FCSubMode", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabFCSubMode"), nullptr },
    { "label_TelStrHQ_FCModeStatus", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabFCModeStatus"), nullptr },
    { "label_TelStrHQ_FlightPhase", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabFlightPhase"), nullptr },
    { "label_TelStrHQ_LatLon", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabLocation"), nullptr },
    { "label_TelStrHQ_YokeControl", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabYokeControl"), nullptr },
    { "label_TelStrHQ_FWFCOutput", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabFWFCOutput"), nullptr },
    { "label_TelStrHQ_MRFCOutput", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabMRFCOutput"), nullptr },
    { "label_TelStrHQ_MotorOutput", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabMotorOutput"), nullptr },
    { "label_TelStrHQ_EngineSpeed", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabEngineSpeed"), nullptr },
    { "label_TelStrHQ_TimeStamp", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabTime"), nullptr },
    { "label_TelStrHQ_CPUUsage", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabCPUUsage"), nullptr },
    { "label_TelStrHQ_PDOP", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabPDOP"), nullptr },
    { "label_TelStrHQ_AltitudeDeviation", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabAltitudeAccuracy"), nullptr },
    { "label_TelStrHQ_DevStatusFlag", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabDeviceStatus"), nullptr },
    { "label_TelStrHQ_HorAcc", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabHorizontalLocACC"), nullptr },
    { "label_TelStrHQ_LateralDistance", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabLateralDistance"), nullptr },
    { "label_TelStrHQ_InfoCode1", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabInfoCode1"), nullptr },
    { "label_TelStrHQ_SatelliteNum", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabSatelliteNum"), nullptr },
    { "label_TelStrHQ_LateralVelocity", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabLateralVelocity"), nullptr },
    { "label_TelStrHQ_InfoCode2", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabInfoCode2"), nullptr },
    { "label_TelStrHQ_DistanceToGo", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabDistanceToGo"), nullptr },
    { "label_TelStrHQ_DistanceToTarget", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabDistanceToTarget"),
        QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabDistancetoTarget") },
    { "label_TelStrHQ_CameraCapCnt", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabCameraCnt"), nullptr },
    { "label_SensorState", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabSensorState"), nullptr },
    { "label_GPSPosQuality", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabGPSPositionQuality"), nullptr },
    { "label_GyrosOverRange", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabGyroscopesOverRange"), nullptr },
    { "label_MagPosOverRange", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabMagPosOverRange"), nullptr },
    { "label_MagInterfere", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabMagInterfere"), nullptr },
    { "label_MagNeedCali", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabMagNeedCali"), nullptr },
    { "label_SBCnt", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabCounter"), nullptr },
    { "label_SBVersionNo", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabVersionNo"), nullptr },
    { "label_SBNum", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabNumber"), nullptr },
    { "label_SBAmp", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabCircuitCurrent"), nullptr },
    { "label_SBSOC", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabSOC"), nullptr },
    { "label_SBCapacity", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabCapacity"), nullptr },
    { "label_SBTemp", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabTemperature"),
        QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabTemperatureDeg") },
    { "label_TelStrLQ_TarAirlineNum", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabTargetAirlineNo"), nullptr },
    { "label_TelStrLQ_TarPositionNum", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabTargetPositionNo"), nullptr },
    { "label_TelStrLQ_TargetLatLon", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabTargetLocation"), nullptr },
    { "label_TelStrLQ_ActuatorDuration", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabActuatorDuration"), nullptr },
    { "label_TelStrLQ_CircleNum", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabCircleNo"), nullptr },
    { "label_TelStrLQ_SystemVoltage", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabSystemVoltage"), nullptr },
    { "label_TelStrLQ_ActuatorVoltage", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabActuatorVoltage"), nullptr },
    { "label_TelStrLQ_GroundLevel", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabGroundLevel"), nullptr },
    { "label_TelStrLQ_Temperature", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabTemperature"), nullptr },
    { "label_GPSAddReLoopCnt", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabRemainLoopCount"), nullptr },
    { "label_GPSAddBuiltInFixMode", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabGPSFixMode"), nullptr },
    { "label_GPSAddCurAcc", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabCurrentAcceleratorXYZ"), nullptr },
    { "label_GPSAddVoyage", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabVoyage"), nullptr },
    { "label_GPSAddBuiltInGPSAlt", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabGPSAltitude"), nullptr },
    { "label_GPSAddBuiltInGPSVerAcc", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabGPSVerticalAccuracy"), nullptr },
    { "label_ExSensorsValid", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabExternalSensorState"), nullptr },
    { "label_MagRedundantState", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabCompassRedundantMode"),
        QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabCompassRedundantState") },
    { "label_MagRedundantSwitchState", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabCompassRedundantState"),
        QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabCompassRedundantSwitchState") },
    { "label_CompassState", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabCompassState"), nullptr },
    { "label_GPSRedundantState", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabGPSRedundantMode"),
        QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabGPSRedundantState") },
    { "label_GPSRedundantSwitchState", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabGPSRedundantState"),
        QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabGPSRedundantSwitchState") },
    { "label_RelAltimeter", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabRelativeAltimeter"), nullptr },
    { "label_RelAltimeterSignal", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabAltimeterSignal"), nullptr },
    { "label_ExGPSFixMode", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabExternalGPSFixMode"), nullptr },
    { "label_ExGPSPDOP", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabExternalGPSPDOP"),
        QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabPDOP") },
    { "label_ExGPSHorAcc", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabExternalGPSHorizontalAccuracy"), nullptr },
    { "label_ExGPSVerAcc", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabExternalGPSVerticalAccuracy"), nullptr },
    { "label_ExGPSSatNum", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabExternalGPSSatelliteNumber"), nullptr },
    { "label_ExGPSAlt", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabExternalGPSAltitude"), nullptr },
    { "label_ExGPSCnt", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabExternalGPSCount"), nullptr },
    { "label_RelAltimeterComp", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabCompensatedAltimeter"),
        QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabAltimeterCompensated") },
};

const PlaneTelemetryForm& qpForm()
{
    static const std::vector<TeleFormItem> items = planeFormItems(true, kTexts, int(std::size(kTexts)));
    static const PlaneTelemetryForm form
        = { "QPTelemetryCfgPageForm", QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "MsgQPTelForm"), { 4, 2, 901, 561 },
              items.data(), int(items.size()),
              { QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabBasicTelemetery"),
                  QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabExternalTelemetery"),
                  QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabAnalysisShake") } };
    return form;
}

// The decoders' texts, the link counter's and the analysis tab's, in this page's context.
const char* const kRuntimeKeys[] = { QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabGPSPositionQualityHigh"),
    QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabGPSPositionQualityLow"),
    QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabGyroscopesHasbeenOverRange"),
    QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabGyroscopesNotOverRange"),
    QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabMagPosHasbeenOverRange"),
    QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabMagPosnotOverRange"),
    QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabMagInterfereOccurs"),
    QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabMagInterfereNotOccurs"),
    QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabMagNeedCalibration"),
    QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabMagDoesNotNeedCalibration"),
    QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabAutomaticSwitch"),
    QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabUnLocated"),
    QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabHighQuiltyLocated"),
    QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabNormalQuiltyLocated"),
    QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabExternalCompassOnline"),
    QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabExternalCompassOffline"),
    QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabExternalGPSOnline"),
    QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabExternalGPSOffline"),
    QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabAltimeterOnline"),
    QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabAltimeterOffline"),
    QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabBuiltInCompassInterference"),
    QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabBuiltInCompassNonInterference"),
    QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabExternalCompassInterference"),
    QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabExternalCompassNonInterference"),
    QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabUseExternalCompass"),
    QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabUseBuiltInCompass"),
    QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabSwitchToBuiltInCompassManually"),
    QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabSwitchToExternalCompassManually"),
    QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabUseExternalGPS"),
    QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabUseBuiltInGPS"),
    QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabSwitchToBuiltInGPSManually"),
    QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabSwitchToExternalGPSManually"),
    QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabTelemetry"), QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabYoke"),
    QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabRC"), QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "CbxAuto"),
    QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabMax"), QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabMin"),
    QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "BtnSet"), QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabRange"),
    QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabAngleVelocityX"),
    QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabAngleVelocityY"),
    QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabAngleVelocityZ"),
    QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabAngleVelocityAccX"),
    QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabAngleVelocityAccY"),
    QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabAngleVelocityAccZ"),
    QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "GpbGyroXYZAnalyis"),
    QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "GpbAccXYZAnalyis") };

} // namespace

QPTelemetryCfgPageForm::QPTelemetryCfgPageForm(QWidget* parent)
    : PlaneTelemetryPage(parent, qpForm(), PROTOCOL_FCS_QP)
{
}

void QPTelemetryCfgPageForm::onTelemetryFrame(const uchar* data, uchar length, uchar id)
{
    decodeRecord(data, length, id);
}

QStringList QPTelemetryCfgPageForm::markedKeys()
{
    QStringList keys;
    for (const char* key : kRuntimeKeys)
        keys << QLatin1String(key);
    return keys;
}
