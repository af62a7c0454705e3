// The multirotor's camera control (CameraInfoCtrlPara on the registry) and the shutter
// servo's output record, the page's own on id 217 or 239.
#include "extprefparaform_p.h"

using namespace extpref;

ExtPrefParaForm::GroupParts ExtPrefParaForm::cameraControlGroup()
{
    const ZuParaStruct camera
        = ZuParaStruct::of("CameraInfoCtrlPara", CameraGroup)
              .title(QT_TRANSLATE_NOOP("ExtPrefParaForm", "MsgCameraInfo"))
              .onRegistry()
              .with({
                  ZuParaField::member("FocusTime")
                      .shown("spinBox_FocusTimeValue", "label_FocusTime", "label_FocusTimeRange")
                      .config("ExposureDelay", "CameraControl")
                      .intRange(100, 0, 1),
                  ZuParaField::member("RetainTime")
                      .shown("spinBox_RetainTimeValue", "label_RetainTime", "label_RetainTimeRange")
                      .config("ShutterKept", "CameraControl")
                      .intRange(100, 0, 1),
              })
              // Written by multirotors only, read from every file that has it.
              .exportedWhen(ZuGate::onVehicles({ PROTOCOL_FCS_MR }))
              .requiredWhen(ZuGate::onVehicles({ PROTOCOL_FCS_MR }));
    ZuTransferOptions cameraOptions = baseOptions();
    cameraOptions.refusedTextKey = QT_TRANSLATE_NOOP("ExtPrefParaForm", "MsgUploadingCameraControlParaFailed");
    const ZuTransferLog cameraLog = ZuTransferLog::lines("Download Assign Camera control parameter[%s]",
        "Upload Assign Camera control parameter[%s][%s]", "Sucess to download Camera Control Info[%s]",
        "Failed to download Camera Control Info[%s]", "%s to upload Assign Camera control parameter [%s]")
                                        .failedAt(ZuTransferLog::Debug);
    ZuParaGroup cameraGroup { "groupBox_CameraInfoCtrlPara", QT_TRANSLATE_NOOP("ExtPrefParaForm", "GpbCameraInfoPara"),
        "label_CameraInfoRxDataIcon", "btn_CameraInfoDownload", "btn_CameraInfoUpload", { CameraInfo } };
    cameraGroup.transfer(cameraOptions).logs(cameraLog).only({ PROTOCOL_FCS_MR });
    return { { camera }, cameraGroup };
}

ExtPrefParaForm::GroupParts ExtPrefParaForm::cameraSignalGroup()
{
    // The shutter servo's output record is the page's own; the wire id follows the model.
    ZuParaStruct actuator { "CameraActuatorPara", ExtPrefParaForm::actuatorId(0),
        zucat::family(zucat::ActuatorPwm).size, QT_TRANSLATE_NOOP("ExtPrefParaForm", "MsgActuator"), CamSignalGroup,
        {
            ZuParaField::member("PosMax")
                .shown("spinBox_MaxValue", "LabMax", "label_MaxRange")
                .config("Max", "Actuator")
                .intRange(100, 0, 1),
            ZuParaField::member("PosMid")
                .shown("spinBox_MidValue", "LabMid", "label_MidRange")
                .config("Mid", "Actuator")
                .intRange(100, 0, 1),
            ZuParaField::member("PosMin")
                .shown("spinBox_MinValue", "LabMin", "label_MinRange")
                .config("Min", "Actuator")
                .intRange(100, 0, 1),
            ZuParaField::member("Direction")
                .combo("cmb_ExDirectonValue", "LabExDirection",
                    { QT_TRANSLATE_NOOP("ExtPrefParaForm", "LitDirtForward"),
                        QT_TRANSLATE_NOOP("ExtPrefParaForm", "LitDirtReverse") })
                .otherValuesShow(1),
            ZuParaField::member("Unload")
                .shown("spinBox_UnLaodValue", "LabUnLaod", "label_UnLaodRange")
                .config("Unload", "Actuator")
                .intRange(100, 0, 1),
        },
        {}, {} };
    // Its file object goes through the converter table; "VerNo" is the number of the last file.
    actuator.ownCopy()
        .strict()
        .refusalsLogged()
        .inFileWhen(ZuGate::onVehicles({ PROTOCOL_FCS_MR }))
        .fileVerNo([this] { return m_actuatorVerNo; }, [this](int verNo) { m_actuatorVerNo = verNo; });
    ZuTransferOptions actuatorOptions = baseOptions();
    actuatorOptions.refusedTextKey = QT_TRANSLATE_NOOP("ExtPrefParaForm", "MsgUploadingCameraActuatorParaFailed");
    const ZuTransferLog actuatorLog = ZuTransferLog::lines("Download Camera Actuator control parameter[%s]",
        "Upload Camera Actuator control parameter[%s][%s]",
        "Successful to download Camera Actuator control parameter[%s]",
        "Failed to download Camera Actuator control parameter[%s]",
        "%s to uploaded Camera Actuator control parameter[%s]")
                                          .failedAt(ZuTransferLog::Debug);
    ZuParaGroup signalGroup { "groupBox_GpbCameraInfoSignal",
        QT_TRANSLATE_NOOP("ExtPrefParaForm", "GpbCameraInfoSignal"), "labe_CameraInfoSignalDataIcon",
        "btn_CameraInfoSignalDownload", "btn_CameraInfoSignalUpload", { Actuator } };
    signalGroup.transfer(actuatorOptions).logs(actuatorLog).only({ PROTOCOL_FCS_MR });
    signalGroup.importedWhenInactive = false;
    return { { actuator }, signalGroup };
}
