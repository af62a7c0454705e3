#include "zuactuningmembers.h"

#include <QCoreApplication>

namespace {
using M = ZuTuneMember;

// Captions the core sets in every member's context, and those of the shared rows.
const char* const kCaptionKeys[] = {
    QT_TRANSLATE_NOOP("ZuACActCHAILForm", "LabConfirmStandByMode"),
    QT_TRANSLATE_NOOP("ZuACActCHAILForm", "BtnReverse"),
    QT_TRANSLATE_NOOP("ZuACActCHAILForm", "LabNotConsistPng"),
    QT_TRANSLATE_NOOP("ZuACActCHFlapForm", "LabConfirmStandByMode"),
    QT_TRANSLATE_NOOP("ZuACActCHFlapForm", "BtnReverse"),
    QT_TRANSLATE_NOOP("ZuACActCHFlapForm", "LabNotConsistPng"),
    QT_TRANSLATE_NOOP("ZuACActCHHTailForm", "LabConfirmStandByMode"),
    QT_TRANSLATE_NOOP("ZuACActCHHTailForm", "BtnReverse"),
    QT_TRANSLATE_NOOP("ZuACActCHHTailForm", "LabNotConsistPng"),
    QT_TRANSLATE_NOOP("ZuACActCHHTailForm", "BtnSetA"),
    QT_TRANSLATE_NOOP("ZuACActCHHTailForm", "BtnSetMid"),
    QT_TRANSLATE_NOOP("ZuACActCHHTailForm", "BtnSetB"),
    QT_TRANSLATE_NOOP("ZuACActCHHTailForm", "LabTestCommand"),
    QT_TRANSLATE_NOOP("ZuACActCHHTailForm", "BtnTCPush"),
    QT_TRANSLATE_NOOP("ZuACActCHHTailForm", "BtnPull"),
    QT_TRANSLATE_NOOP("ZuACActCHPitchForm", "LabConfirmStandByMode"),
    QT_TRANSLATE_NOOP("ZuACActCHPitchForm", "BtnReverse"),
    QT_TRANSLATE_NOOP("ZuACActCHPitchForm", "LabNotConsistPng"),
    QT_TRANSLATE_NOOP("ZuACActCHPitchForm", "BtnSetA"),
    QT_TRANSLATE_NOOP("ZuACActCHPitchForm", "BtnSetMid"),
    QT_TRANSLATE_NOOP("ZuACActCHPitchForm", "BtnSetB"),
    QT_TRANSLATE_NOOP("ZuACActCHPitchForm", "LabTestCommand"),
    QT_TRANSLATE_NOOP("ZuACActCHPitchForm", "BtnTCPush"),
    QT_TRANSLATE_NOOP("ZuACActCHPitchForm", "BtnPull"),
    QT_TRANSLATE_NOOP("ZuACActCHSteerWheelForm", "LabConfirmStandByMode"),
    QT_TRANSLATE_NOOP("ZuACActCHSteerWheelForm", "BtnReverse"),
    QT_TRANSLATE_NOOP("ZuACActCHSteerWheelForm", "LabNotConsistPng"),
    QT_TRANSLATE_NOOP("ZuACActCHSteerWheelForm", "BtnSetA"),
    QT_TRANSLATE_NOOP("ZuACActCHSteerWheelForm", "BtnSetMid"),
    QT_TRANSLATE_NOOP("ZuACActCHSteerWheelForm", "BtnSetB"),
    QT_TRANSLATE_NOOP("ZuACActCHSteerWheelForm", "LabTestCommand"),
    QT_TRANSLATE_NOOP("ZuACActCHSteerWheelForm", "BtnLeftTurn"),
    QT_TRANSLATE_NOOP("ZuACActCHSteerWheelForm", "BtnRightTurn"),
    QT_TRANSLATE_NOOP("ZuACActCHYawForm", "LabConfirmStandByMode"),
    QT_TRANSLATE_NOOP("ZuACActCHYawForm", "BtnReverse"),
    QT_TRANSLATE_NOOP("ZuACActCHYawForm", "LabNotConsistPng"),
    QT_TRANSLATE_NOOP("ZuACActCHYawForm", "BtnSetA"),
    QT_TRANSLATE_NOOP("ZuACActCHYawForm", "BtnSetMid"),
    QT_TRANSLATE_NOOP("ZuACActCHYawForm", "BtnSetB"),
    QT_TRANSLATE_NOOP("ZuACActCHYawForm", "LabTestCommand"),
    QT_TRANSLATE_NOOP("ZuACActCHYawForm", "BtnLeftTurn"),
    QT_TRANSLATE_NOOP("ZuACActCHYawForm", "BtnRightTurn"),
    QT_TRANSLATE_NOOP("ZuACActCHThrottleForm", "LabConfirmStandByMode"),
    QT_TRANSLATE_NOOP("ZuACActCHVTrailForm", "LabConfirmStandByMode"),
    QT_TRANSLATE_NOOP("ZuACActCHVTrailForm", "BtnReverse"),
    QT_TRANSLATE_NOOP("ZuACActCHVTrailForm", "LabNotConsistPng"),
    QT_TRANSLATE_NOOP("ZuACActCHPrchtForm", "LabConfirmStandByMode"),
};

// The wire id of channel index n (from 0) of a mode's family, or -1.
int channelWireIdOf(int mode, int index)
{
    const int id = zucat::channelWireId(zucat::family(mode == 2 ? zucat::ActuatorSbus : zucat::ActuatorPwm), index + 1);
    return id > 0 ? id : -1;
}

// The flap: PWM11 and PWM12 continue after the split; S.BUS up to channel 16.
int flapWireId(int mode, int index)
{
    return channelWireIdOf(mode, index);
}

bool flapHasMatrix(int mode, int index)
{
    return mode == 1 || (index >= 5 && index <= 7);
}

// The parachute has one channel: PWM9 or S.BUS9.
int parachuteWireId(int mode, int)
{
    return channelWireIdOf(mode, 8);
}
} // namespace

namespace zutune {

const ZuTuneMember& aileron()
{
    Q_UNUSED(kCaptionKeys);
    static const M row { "ZuACActCHAILForm", "AIL or FlyWing", { 0, 1, 4, 5 }, { 1, 5 }, 0, true, nullptr, nullptr,
        "label_LeftAILRxDataIcon", "btn_LeftAILDownload", "btn_LeftAILUpload", "verticalSliderCtrlValue",
        "labelAILItem", "spinBoxAPos", "spinBoxMidPos", "spinBoxBPos", "btnSetAPos", "btnSetMidPos", "btnSetBPos",
        nullptr, nullptr, M::LiveMid, true,
        { { "btnTCRightRoll", RollRight, true }, { "btnTCLeftRoll", RollLeft, true }, { "btnTCPull", Pull, true },
            { "btnTCPush", Push, true } },
        M::TwoSided, 35.f, false, false, true, false,
        { { "labelConfirmTip", "LabConfirmStandByMode" }, { "btnReverse", "BtnReverse" },
            { "labelDirectionTip", "LabNotConsistPng" },
            { "btnSetAPos", QT_TRANSLATE_NOOP("ZuACActCHAILForm", "BtnSetA") },
            { "btnSetMidPos", QT_TRANSLATE_NOOP("ZuACActCHAILForm", "BtnSetMid") },
            { "btnSetBPos", QT_TRANSLATE_NOOP("ZuACActCHAILForm", "BtnSetB") },
            { "labelTestCmd", QT_TRANSLATE_NOOP("ZuACActCHAILForm", "LabTestCommand") },
            { "btnTCLeftRoll", QT_TRANSLATE_NOOP("ZuACActCHAILForm", "BtnLeftRoll") },
            { "btnTCRightRoll", QT_TRANSLATE_NOOP("ZuACActCHAILForm", "BtnRightRoll") },
            { "btnTCPush", QT_TRANSLATE_NOOP("ZuACActCHAILForm", "BtnPush") },
            { "btnTCPull", QT_TRANSLATE_NOOP("ZuACActCHAILForm", "BtnPull") },
            { "labelFlyWingTip", QT_TRANSLATE_NOOP("ZuACActCHAILForm", "LabConfirmFlyWingMaxRange") } } };
    return row;
}

const ZuTuneMember& flap()
{
    static const M row { "ZuACActCHFlapForm", "Flap", { 5, 6, 7, 10, 11 }, { 7, 11 }, 5, false, flapWireId,
        flapHasMatrix, "label_LeftFlapRxDataIcon", "btn_FlapDownload", "btn_FlapUpload", "verticalSliderCtrlValue",
        "labelFlapItem", nullptr, "spinBoxClosePos", "spinBoxLIIPos", nullptr, "btnSetClosePos", "btnSetLIIPos",
        nullptr, nullptr, M::LiveMid, true, { { "btnTCLeftRoll", FlapI, true }, { "btnTCRightRoll", FlapII, true } },
        M::OneSided, 35.f, false, false, true, true,
        { { "labelConfirmTip", "LabConfirmStandByMode" }, { "btnReverse", "BtnReverse" },
            { "labelDirectionTip", "LabNotConsistPng" },
            { "btnSetClosePos", QT_TRANSLATE_NOOP("ZuACActCHFlapForm", "BtnSetClosePos") },
            { "btnSetLIIPos", QT_TRANSLATE_NOOP("ZuACActCHFlapForm", "BtnSetFlapLIIPos") },
            { "labelTestCmd", QT_TRANSLATE_NOOP("ZuACActCHFlapForm", "LabTestCommand") },
            { "btnTCLeftRoll", QT_TRANSLATE_NOOP("ZuACActCHFlapForm", "BtnFlapI") },
            { "btnTCRightRoll", QT_TRANSLATE_NOOP("ZuACActCHFlapForm", "BtnFlapII") },
            { "labelFlapII", QT_TRANSLATE_NOOP("ZuACActCHFlapForm", "LabFlapII") },
            { "labelFlapITip", QT_TRANSLATE_NOOP("ZuACActCHFlapForm", "LabFlapITip") } } };
    return row;
}

namespace {
M pitchRow(const char* context, std::vector<int> indexes)
{
    return M { context, "Pitch", std::move(indexes), {}, 1, false, nullptr, nullptr, "label_PitchRxDataIcon",
        "btn_PitchDownload", "btn_PitchUpload", "verticalSliderCtrlValue", "labelPitchItem", "spinBoxAPos",
        "spinBoxMidPos", "spinBoxBPos", "btnSetAPos", "btnSetMidPos", "btnSetBPos", nullptr, nullptr, M::LiveMid, true,
        { { "btnTCPush", Push, false }, { "btnTCPull", Pull, false } }, M::TwoSided, 35.f, false, false, true, false,
        { { "labelConfirmTip", "LabConfirmStandByMode" }, { "btnReverse", "BtnReverse" },
            { "labelDirectionTip", "LabNotConsistPng" }, { "btnSetAPos", "BtnSetA" }, { "btnSetMidPos", "BtnSetMid" },
            { "btnSetBPos", "BtnSetB" }, { "labelTestCmd", "LabTestCommand" }, { "btnTCPush", "BtnTCPush" },
            { "btnTCPull", "BtnPull" } } };
}

M yawRow(const char* context, const char* logName, std::vector<int> indexes, M::Picture picture)
{
    return M { context, logName, std::move(indexes), {}, 2, false, nullptr, nullptr, "label_YawRxDataIcon",
        "btn_YawDownload", "btn_YawUpload", "hSliderCtrlValue", "labelYawItem", "spinBoxAPos", "spinBoxMidPos",
        "spinBoxBPos", "btnSetAPos", "btnSetMidPos", "btnSetBPos", nullptr, nullptr, M::LiveMid, true,
        { { "btnTCLeftTurn", TurnLeft, false }, { "btnTCRightTurn", TurnRight, false } }, picture, 60.f, true, false,
        true, false,
        { { "labelConfirmTip", "LabConfirmStandByMode" }, { "btnReverse", "BtnReverse" },
            { "labelDirectionTip", "LabNotConsistPng" }, { "btnSetAPos", "BtnSetA" }, { "btnSetMidPos", "BtnSetMid" },
            { "btnSetBPos", "BtnSetB" }, { "labelTestCmd", "LabTestCommand" }, { "btnTCLeftTurn", "BtnLeftTurn" },
            { "btnTCRightTurn", "BtnRightTurn" } } };
}
} // namespace

const ZuTuneMember& horizontalTail()
{
    static const M row = pitchRow("ZuACActCHHTailForm", { 5, 9 });
    return row;
}

const ZuTuneMember& elevator()
{
    static const M row = pitchRow("ZuACActCHPitchForm", { 2, 5, 6 });
    return row;
}

const ZuTuneMember& steeringWheel()
{
    static const M row = yawRow("ZuACActCHSteerWheelForm", "Yaw", { 9 }, M::NoPicture);
    return row;
}

const ZuTuneMember& rudder()
{
    static const M row = yawRow("ZuACActCHYawForm", "Yaw", { 3, 6, 7 }, M::TwoSided);
    return row;
}

const ZuTuneMember& throttle()
{
    static const M row { "ZuACActCHThrottleForm", "Throttle", { 2, 3, 4, 5, 6, 7, 8, 9 }, {}, 3, false, nullptr,
        nullptr, "label_ThrottleRxDataIcon", "btn_ThrottleDownload", "btn_ThrottleUpload", "hSliderCtrlValue", nullptr,
        "spinBoxMinTHR", nullptr, "spinBoxSetMaxTHR", "btnSetMinTHR", nullptr, "btnSetMaxTHR", "spinBoxFlameout",
        "btnSetFlameout", M::LiveA, true, {}, M::NoPicture, 0.f, false, false, false, false,
        { { "labelConfirmTip", "LabConfirmStandByMode" },
            { "btnSwtEngne", QT_TRANSLATE_NOOP("ZuACActCHThrottleForm", "BtnSwtEngine") },
            { "btnSetFlameout", QT_TRANSLATE_NOOP("ZuACActCHThrottleForm", "BtnSetFlameout") } } };
    return row;
}

const ZuTuneMember& vTail()
{
    static const M row { "ZuACActCHVTrailForm", "VTrail", { 2, 3, 5, 6, 7 }, { 3, 7 }, 1, false, nullptr, nullptr,
        "label_VTrailRxDataIcon", "btn_VTrailDownload", "btn_VTrailUpload", "verticalSliderCtrlValue", nullptr,
        "spinBoxAPos", "spinBoxMidPos", "spinBoxBPos", "btnSetAPos", "btnSetMidPos", "btnSetBPos", nullptr, nullptr,
        M::LiveMid, true,
        { { "btnTCPull", Pull, true }, { "btnTCPush", Push, true }, { "btnTCRightTurn", TurnRight, true },
            { "btnTCLeftTurn", TurnLeft, true } },
        M::NoPicture, 0.f, false, true, true, false,
        { { "labelConfirmTip", "LabConfirmStandByMode" }, { "btnReverse", "BtnReverse" },
            { "labelDirectionTip", "LabNotConsistPng" },
            { "btnSetAPos", QT_TRANSLATE_NOOP("ZuACActCHVTrailForm", "BtnSetA") },
            { "btnSetMidPos", QT_TRANSLATE_NOOP("ZuACActCHVTrailForm", "BtnSetMid") },
            { "btnSetBPos", QT_TRANSLATE_NOOP("ZuACActCHVTrailForm", "BtnSetB") },
            { "labelTestCmd", QT_TRANSLATE_NOOP("ZuACActCHVTrailForm", "LabTestCommand") },
            { "btnTCLeftTurn", QT_TRANSLATE_NOOP("ZuACActCHVTrailForm", "BtnLeftTurn") },
            { "btnTCRightTurn", QT_TRANSLATE_NOOP("ZuACActCHVTrailForm", "BtnRightTurn") },
            { "btnTCPush", QT_TRANSLATE_NOOP("ZuACActCHVTrailForm", "BtnPush") },
            { "btnTCPull", QT_TRANSLATE_NOOP("ZuACActCHVTrailForm", "BtnPull") } } };
    return row;
}

const ZuTuneMember& parachute()
{
    static const M row { "ZuACActCHPrchtForm", "Parachute", { 8 }, {}, 4, false, parachuteWireId, nullptr,
        "label_PrchtRxDataIcon", "btn_PrchtDownload", "btn_PrchtUpload", "hSliderCtrlValue", nullptr, nullptr,
        "spinBoxClosePrcht", "spinBoxOpenPrcht", nullptr, "btnSetClosePrcht", "btnSetOpenPrcht", nullptr, nullptr,
        M::LiveMid, false, { { "btnTCOpenPrcht", 1, false }, { "btnTCClosePrcht", 0, false } }, M::NoPicture, 0.f,
        false, false, false, false,
        { { "labelConfirmTip", "LabConfirmStandByMode" },
            { "btnSetClosePrcht", QT_TRANSLATE_NOOP("ZuACActCHPrchtForm", "BtnSetClosePrcht") },
            { "btnSetOpenPrcht", QT_TRANSLATE_NOOP("ZuACActCHPrchtForm", "BtnSetOpenPrcht") },
            { "btnTCClosePrcht", QT_TRANSLATE_NOOP("ZuACActCHPrchtForm", "BtnClosePrcht") },
            { "btnTCOpenPrcht", QT_TRANSLATE_NOOP("ZuACActCHPrchtForm", "BtnOpenPrcht") },
            { "labelTestCmd", QT_TRANSLATE_NOOP("ZuACActCHPrchtForm", "LabTestCmd") } } };
    return row;
}

} // namespace zutune
