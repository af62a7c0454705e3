<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AdvancedCfgPageForm</name>
    <message>
        <source>BtnAutoTOL</source>
        <translation>Take-off &amp; landing</translation>
    </message>
    <message>
        <source>MsgAutoTOL</source>
        <translation>Automatic take-off and landing</translation>
    </message>
    <message>
        <source>BtnProtectFeature</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>MsgAdvanConfigForm</source>
        <translation>Advanced parameters</translation>
    </message>
</context>
<context>
    <name>AssignControlForm</name>
    <message>
        <source>MsgAssignControlForm</source>
        <translation>Control Assignment</translation>
    </message>
    <message>
        <source>BtnTabModelSelect</source>
        <translation>Motor Layout</translation>
    </message>
    <message>
        <source>BtnTabExChannel</source>
        <translation>Output Channels</translation>
    </message>
    <message>
        <source>BtnTabExtPara</source>
        <translation>Extended Parameters</translation>
    </message>
    <message>
        <source>MsgEngLayoutSetLoop</source>
        <translation>Motor layout</translation>
    </message>
    <message>
        <source>MsgAuctuatorExParaLoop</source>
        <translation>Output channels</translation>
    </message>
    <message>
        <source>MsgCtrlExtParaLoop</source>
        <translation>Extended parameters</translation>
    </message>
</context>
<context>
    <name>AttMgrForm</name>
    <message>
        <source>MsgAttMgrForm</source>
        <translation>Attitude management</translation>
    </message>
    <message>
        <source>GpbEnduranceProtection</source>
        <translation>Endurance protection</translation>
    </message>
    <message>
        <source>LabJumpMode</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>LabTimeOut</source>
        <translation>Time-out</translation>
    </message>
    <message>
        <source>GpbAttAngRateThrdProtect</source>
        <translation>Crash protection</translation>
    </message>
    <message>
        <source>LabCrashUmbrell</source>
        <translation>Parachute</translation>
    </message>
    <message>
        <source>LabUmbrellaDelay</source>
        <translation>Parachute delay</translation>
    </message>
    <message>
        <source>LabQpProtMode</source>
        <translation>Protection mode</translation>
    </message>
    <message>
        <source>LabProtectMode</source>
        <translation>Protection mode</translation>
    </message>
    <message>
        <source>LabLandAbnormal</source>
        <translation>Abnormal descent</translation>
    </message>
    <message>
        <source>LabFallProtect</source>
        <translation>Descent protection</translation>
    </message>
    <message>
        <source>LabCrashSpeed</source>
        <translation>Descent rate</translation>
    </message>
    <message>
        <source>LabProtectTime</source>
        <translation>Protection time</translation>
    </message>
    <message>
        <source>LabCrashHeight</source>
        <translation>Crash height</translation>
    </message>
    <message>
        <source>LabCrashHeightDiff</source>
        <translation>Height difference</translation>
    </message>
    <message>
        <source>LabCrashVelocity</source>
        <translation>Crash velocity</translation>
    </message>
    <message>
        <source>LabDelayTime</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>LabAttAbnormal</source>
        <translation>Abnormal attitude</translation>
    </message>
    <message>
        <source>LabAttitudeThrdProtect</source>
        <translation>Attitude protection</translation>
    </message>
    <message>
        <source>LabPitchThrd</source>
        <translation>Pitch threshold</translation>
    </message>
    <message>
        <source>LabDeg</source>
        <translation>deg</translation>
    </message>
    <message>
        <source>LabRollThrd</source>
        <translation>Roll threshold</translation>
    </message>
    <message>
        <source>LabAttitudeProtectDelay</source>
        <translation>Attitude delay</translation>
    </message>
    <message>
        <source>LabAngVelAbnormal</source>
        <translation>Abnormal angular rate</translation>
    </message>
    <message>
        <source>LabAngleRateThrdProtect</source>
        <translation>Angular-rate protection</translation>
    </message>
    <message>
        <source>LabAngleRateThrd</source>
        <translation>Angular-rate threshold</translation>
    </message>
    <message>
        <source>LabDegPerSec</source>
        <translation>deg/s</translation>
    </message>
    <message>
        <source>LabAngleRatePotectDelay</source>
        <translation>Angular-rate delay</translation>
    </message>
    <message>
        <source>LitClose</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>LitOpen</source>
        <translation>On</translation>
    </message>
    <message>
        <source>MsgMRCrashProtect</source>
        <translation>Multirotor crash protection</translation>
    </message>
    <message>
        <source>MsgFWParachuteCtrlPara</source>
        <translation>Descent crash protection</translation>
    </message>
    <message>
        <source>MsgFWParachuteCtrlParaEx</source>
        <translation>Attitude and angular-rate protection</translation>
    </message>
    <message>
        <source>MsgBasicProfileFlight</source>
        <translation>Flight profile</translation>
    </message>
    <message>
        <source>LitPrchtProtectNo</source>
        <translation>No protection</translation>
    </message>
    <message>
        <source>LitPrchtProtectYes</source>
        <translation>Open parachute</translation>
    </message>
    <message>
        <source>LitMRProtectTopLand</source>
        <translation>Multirotor landing</translation>
    </message>
    <message>
        <source>LitDisable</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>LitHomeHover</source>
        <translation>Return and hover</translation>
    </message>
    <message>
        <source>LitRuleLand</source>
        <translation>Land here</translation>
    </message>
    <message>
        <source>LitHomeCircle</source>
        <translation>Return and circle</translation>
    </message>
    <message>
        <source>LitHomeLand</source>
        <translation>Return and land</translation>
    </message>
    <message>
        <source>MsgEnduranceProtect</source>
        <translation>Endurance protection</translation>
    </message>
    <message>
        <source>MsgUploadingAttAngThrdProtFailed</source>
        <translation>Uploading the crash protection failed.</translation>
    </message>
    <message>
        <source>MsgUploadingEnduranceProtectFailed</source>
        <translation>Uploading the endurance protection failed.</translation>
    </message>
</context>
<context>
    <name>AutoTOFwForm</name>
    <message>
        <source>MsgAutoTOFwForm</source>
        <translation>FW take-off and landing</translation>
    </message>
    <message>
        <source>BtnTabBasicPara</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>BtnTabAdvPara</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>GpbEjectTakeOffPara</source>
        <translation>Eject take-off</translation>
    </message>
    <message>
        <source>LabClimbHeight</source>
        <translation>Climb height</translation>
    </message>
    <message>
        <source>LabMeter</source>
        <translation>m</translation>
    </message>
    <message>
        <source>LabClimbPitch</source>
        <translation>Climb pitch</translation>
    </message>
    <message>
        <source>LabDeg</source>
        <translation>°</translation>
    </message>
    <message>
        <source>LabThrottle</source>
        <translation>Throttle</translation>
    </message>
    <message>
        <source>LabPer</source>
        <translation>%</translation>
    </message>
    <message>
        <source>LabLockCAS</source>
        <translation>Lock airspeed</translation>
    </message>
    <message>
        <source>LabTarCAS</source>
        <translation>Target airspeed</translation>
    </message>
    <message>
        <source>LabMeterPerSec</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>LabLockYaw</source>
        <translation>Lock yaw</translation>
    </message>
    <message>
        <source>GpbCATOStartEngineCtrlPara</source>
        <translation>Engine start</translation>
    </message>
    <message>
        <source>LabCATOStartEngine</source>
        <translation>Start engine</translation>
    </message>
    <message>
        <source>LabLiftOffCAS</source>
        <translation>Lift-off speed</translation>
    </message>
    <message>
        <source>LabLiftOffAccuracy</source>
        <translation>Lift-off accel.</translation>
    </message>
    <message>
        <source>LabMeterPerSecTwo</source>
        <translation>m/s²</translation>
    </message>
    <message>
        <source>LabDelayTime</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>LabMilliSec</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>GpbDecisionPointCtrlPara</source>
        <translation>Landing decision</translation>
    </message>
    <message>
        <source>LabLineErrorThreshold</source>
        <translation>Line error</translation>
    </message>
    <message>
        <source>LabHeightErrorThreshold</source>
        <translation>Height error</translation>
    </message>
    <message>
        <source>LabVelocityErrorThreshold</source>
        <translation>Speed error</translation>
    </message>
    <message>
        <source>GpbDriftDownCtrlPara</source>
        <translation>Drift-down control</translation>
    </message>
    <message>
        <source>LabPitch</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <source>GpbEjectTOExCtrlPara</source>
        <translation>Eject take-off optimisation</translation>
    </message>
    <message>
        <source>LabIfOptimze</source>
        <translation>Optimise</translation>
    </message>
    <message>
        <source>LabPullIncrement</source>
        <translation>Pull increment</translation>
    </message>
    <message>
        <source>LabPushIncrement</source>
        <translation>Push increment</translation>
    </message>
    <message>
        <source>LabOptHeight</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>LabRudOptimze</source>
        <translation>Rudder optimisation</translation>
    </message>
    <message>
        <source>LabRollToRudMix</source>
        <translation>Roll to rudder</translation>
    </message>
    <message>
        <source>LabRudPreset</source>
        <translation>Rudder preset</translation>
    </message>
    <message>
        <source>LabRudOptCAS</source>
        <translation>Airspeed threshold</translation>
    </message>
    <message>
        <source>LitDisable</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>LitEnable</source>
        <translation>On</translation>
    </message>
    <message>
        <source>LitUnLock</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>LitLock</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>LitStartEngineNo</source>
        <translation>No</translation>
    </message>
    <message>
        <source>LitStartEngineYes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>MsgEjectTakeoff</source>
        <translation>Eject take-off</translation>
    </message>
    <message>
        <source>MsgParachuteLandThreshold</source>
        <translation>Landing decision</translation>
    </message>
    <message>
        <source>MsgCATOStartEngine</source>
        <translation>Engine start</translation>
    </message>
    <message>
        <source>MsgEjectTakeOffEx</source>
        <translation>Eject take-off optimisation</translation>
    </message>
    <message>
        <source>MsgEjectTakeOffEx3</source>
        <translation>Eject take-off extension</translation>
    </message>
    <message>
        <source>MsgDriftDownControl</source>
        <translation>Drift-down control</translation>
    </message>
    <message>
        <source>MsgUploadingParachuteLandParaFailed</source>
        <translation>The controller refused the landing decision parameters.</translation>
    </message>
    <message>
        <source>MsgUploadingCATOStartEngineParaFailed</source>
        <translation>The controller refused the engine start parameters.</translation>
    </message>
    <message>
        <source>MsgUploadingEjectTakeOffExParaFailed</source>
        <translation>The controller refused the eject take-off optimisation.</translation>
    </message>
    <message>
        <source>MsgUploadingDriftDownCtrlParaFailed</source>
        <translation>The controller refused the drift-down parameters.</translation>
    </message>
</context>
<context>
    <name>AutoToMrForm</name>
    <message>
        <source>MsgAutoTOMrForm</source>
        <translation>MR take-off and landing</translation>
    </message>
    <message>
        <source>MsgAutoToMrForm</source>
        <translation>MR automatic landing</translation>
    </message>
    <message>
        <source>BtnTabTakeoffpara</source>
        <translation>Take-off</translation>
    </message>
    <message>
        <source>BtnTabLandPara</source>
        <translation>Landing</translation>
    </message>
    <message>
        <source>GpbAutoTakeoffPara</source>
        <translation>Automatic take-off</translation>
    </message>
    <message>
        <source>LabClimbHeight</source>
        <translation>Climb height</translation>
    </message>
    <message>
        <source>LabMeter</source>
        <translation>m</translation>
    </message>
    <message>
        <source>LabClimbSpeed</source>
        <translation>Climb speed</translation>
    </message>
    <message>
        <source>LabMeterPerSec</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>LabHoverTime</source>
        <translation>Hover time</translation>
    </message>
    <message>
        <source>LabSec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>GpbAutoLandPara</source>
        <translation>Automatic landing</translation>
    </message>
    <message>
        <source>LabHomingHeight</source>
        <translation>Homing height</translation>
    </message>
    <message>
        <source>LabLandSpeed</source>
        <translation>Landing speed</translation>
    </message>
    <message>
        <source>LabLandSpeedII</source>
        <translation>Speed below 5 m</translation>
    </message>
    <message>
        <source>GpbLaserHeightLandPara</source>
        <translation>Laser altimeter landing</translation>
    </message>
    <message>
        <source>LabSlowDown</source>
        <translation>Slow-down height</translation>
    </message>
    <message>
        <source>LabRadarSig</source>
        <translation>Signal threshold</translation>
    </message>
    <message>
        <source>MsgTakeOff</source>
        <translation>Take-off</translation>
    </message>
    <message>
        <source>MsgFallOff</source>
        <translation>Landing</translation>
    </message>
    <message>
        <source>MsgAutoLandThreshold</source>
        <translation>Landing thresholds</translation>
    </message>
    <message>
        <source>MsgUploadingAutoTakeOffParameterFailed</source>
        <translation>The controller refused the take-off parameters.</translation>
    </message>
    <message>
        <source>MsgUploadingAutoFallOffParameterFailed</source>
        <translation>The controller refused the landing parameters.</translation>
    </message>
    <message>
        <source>MsgUploadingAutoLandThresholdParameterFailed</source>
        <translation>The controller refused the landing thresholds.</translation>
    </message>
</context>
<context>
    <name>BasicCfgPageForm</name>
    <message>
        <source>MsgBasicConfigForm</source>
        <translation>Basic configuration</translation>
    </message>
    <message>
        <source>BtnInstallGuide</source>
        <translation>Installation</translation>
    </message>
    <message>
        <source>BtnAssignCtrl</source>
        <translation>Control assignment</translation>
    </message>
    <message>
        <source>BtnESCAdjustment</source>
        <translation>ESC calibration</translation>
    </message>
    <message>
        <source>BtnBasicParaFlight</source>
        <translation>Flight profile</translation>
    </message>
    <message>
        <source>BtnBasicFeature</source>
        <translation>Basic profile</translation>
    </message>
    <message>
        <source>BtnYokeModePara</source>
        <translation>Remote control</translation>
    </message>
    <message>
        <source>BtnAssignCamera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>BtnExtPrefPara</source>
        <translation>Peripherals</translation>
    </message>
    <message>
        <source>BtnComLinkConfig</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>BtnDetectedMotor</source>
        <translation>Motor monitor</translation>
    </message>
    <message>
        <source>BtnPayloadConfig</source>
        <translation>Payload</translation>
    </message>
    <message>
        <source>BtnXBOXConfig</source>
        <translation>Game pad</translation>
    </message>
    <message>
        <source>MsgInstallGuide</source>
        <translation>Installation</translation>
    </message>
    <message>
        <source>MsgBasicFeature</source>
        <translation>Basic profile</translation>
    </message>
    <message>
        <source>MsgExtPrefPara</source>
        <translation>Peripherals</translation>
    </message>
    <message>
        <source>MsgYokeMode</source>
        <translation>Remote control</translation>
    </message>
    <message>
        <source>MsgPayloadConfig</source>
        <translation>Payload</translation>
    </message>
    <message>
        <source>MsgXBOXConfig</source>
        <translation>Game pad</translation>
    </message>
    <message>
        <source>MsgDetectedMotor</source>
        <translation>Motor monitor</translation>
    </message>
</context>
<context>
    <name>BasicFeatureForm</name>
    <message>
        <source>BtnTabAdvPara</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>BtnTabBasicPara</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>GpbHomePointDefPara</source>
        <translation>Home-point defaults</translation>
    </message>
    <message>
        <source>LabAOA</source>
        <translation>Angle of attack</translation>
    </message>
    <message>
        <source>LabAirSpeed</source>
        <translation>Airspeed</translation>
    </message>
    <message>
        <source>LabAttitude</source>
        <translation>Attitude</translation>
    </message>
    <message>
        <source>LabBasicFeature</source>
        <translation>Basic profile</translation>
    </message>
    <message>
        <source>LabCAS</source>
        <translation>Airspeed</translation>
    </message>
    <message>
        <source>LabCrashProtectMode</source>
        <translation>Crash protection</translation>
    </message>
    <message>
        <source>LabCruiseVelocity</source>
        <translation>Cruise speed</translation>
    </message>
    <message>
        <source>LabDecSpeed</source>
        <translation>Max descent speed</translation>
    </message>
    <message>
        <source>LabDecSpeedRoute</source>
        <translation>Route descent speed</translation>
    </message>
    <message>
        <source>LabDeg</source>
        <translation>°</translation>
    </message>
    <message>
        <source>LabEngine</source>
        <translation>Engine</translation>
    </message>
    <message>
        <source>LabEngineNum</source>
        <translation>Engines</translation>
    </message>
    <message>
        <source>LabFallOffMode</source>
        <translation>Landing mode</translation>
    </message>
    <message>
        <source>LabFlyWeight</source>
        <translation>Take-off weight</translation>
    </message>
    <message>
        <source>LabHeightProtect</source>
        <translation>Height protection</translation>
    </message>
    <message>
        <source>LabHomeDirection</source>
        <translation>Home direction</translation>
    </message>
    <message>
        <source>LabHomePointMode</source>
        <translation>Home-point mode</translation>
    </message>
    <message>
        <source>LabInstWingAng</source>
        <translation>Wing angle</translation>
    </message>
    <message>
        <source>LabMaxAttitude</source>
        <translation>Max attitude</translation>
    </message>
    <message>
        <source>LabMaxClimbAng</source>
        <translation>Max climb angle</translation>
    </message>
    <message>
        <source>LabMaxDiveAng</source>
        <translation>Max dive angle</translation>
    </message>
    <message>
        <source>LabMaxEngineThrust</source>
        <translation>Max engine thrust</translation>
    </message>
    <message>
        <source>LabMaxRoll</source>
        <translation>Max roll angle</translation>
    </message>
    <message>
        <source>LabMaxThr</source>
        <translation>Max throttle</translation>
    </message>
    <message>
        <source>LabMeter</source>
        <translation>m</translation>
    </message>
    <message>
        <source>LabMeterPerSec</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>LabMinThr</source>
        <translation>Min throttle</translation>
    </message>
    <message>
        <source>LabMrAttrLimit</source>
        <translation>Hover attitude limit</translation>
    </message>
    <message>
        <source>LabParcht</source>
        <translation>Parachute</translation>
    </message>
    <message>
        <source>LabPercent</source>
        <translation>%</translation>
    </message>
    <message>
        <source>LabRadius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>LabRelHeight</source>
        <translation>Relative height</translation>
    </message>
    <message>
        <source>LabRisSpeed</source>
        <translation>Max ascent speed</translation>
    </message>
    <message>
        <source>LabRisSpeedRoute</source>
        <translation>Route ascent speed</translation>
    </message>
    <message>
        <source>LabStallSpeed</source>
        <translation>Stall speed</translation>
    </message>
    <message>
        <source>LabTachFreq</source>
        <translation>Tachometer frequency</translation>
    </message>
    <message>
        <source>LabTakeOffMode</source>
        <translation>Take-off mode</translation>
    </message>
    <message>
        <source>LabTransAS</source>
        <translation>Transition speed</translation>
    </message>
    <message>
        <source>LabTurnMode</source>
        <translation>Turn mode</translation>
    </message>
    <message>
        <source>LabVelocity</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>LabYawRC</source>
        <translation>Yaw by remote</translation>
    </message>
    <message>
        <source>LitAnticlockwise</source>
        <translation>Anticlockwise</translation>
    </message>
    <message>
        <source>LitAutoCatch</source>
        <translation>At take-off</translation>
    </message>
    <message>
        <source>LitClockwise</source>
        <translation>Clockwise</translation>
    </message>
    <message>
        <source>LitClose</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>LitDynHitNet</source>
        <translation>Recovery by net</translation>
    </message>
    <message>
        <source>LitDynPrcht</source>
        <translation>Recovery by parachute</translation>
    </message>
    <message>
        <source>LitDynRecovery</source>
        <translation>Dynamic recovery</translation>
    </message>
    <message>
        <source>LitFallOffPrcht</source>
        <translation>Parachute</translation>
    </message>
    <message>
        <source>LitFallOffRun</source>
        <translation>Runway</translation>
    </message>
    <message>
        <source>LitGuidePtLand</source>
        <translation>Guided point</translation>
    </message>
    <message>
        <source>LitHeightProtect</source>
        <translation>Keep height</translation>
    </message>
    <message>
        <source>LitImmLift</source>
        <translation>Climb at once</translation>
    </message>
    <message>
        <source>LitMRProtectTopLand</source>
        <translation>Rotor landing</translation>
    </message>
    <message>
        <source>LitManulSet</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>LitOpen</source>
        <translation>On</translation>
    </message>
    <message>
        <source>LitPointLand</source>
        <translation>At a point</translation>
    </message>
    <message>
        <source>LitPrchtNo</source>
        <translation>None</translation>
    </message>
    <message>
        <source>LitPrchtProtectNo</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>LitPrchtProtectYes</source>
        <translation>Parachute</translation>
    </message>
    <message>
        <source>LitPrchtYes</source>
        <translation>Installed</translation>
    </message>
    <message>
        <source>LitSpecPtLand</source>
        <translation>Specified point</translation>
    </message>
    <message>
        <source>LitTakeOffLaunch</source>
        <translation>Catapult</translation>
    </message>
    <message>
        <source>LitTakeOffRun</source>
        <translation>Runway</translation>
    </message>
    <message>
        <source>LitTurnModeALL</source>
        <translation>Aileron and rudder</translation>
    </message>
    <message>
        <source>LitTurnModeELE</source>
        <translation>Aileron only</translation>
    </message>
    <message>
        <source>LitUseBeacon</source>
        <translation>Beacon</translation>
    </message>
    <message>
        <source>MsgBaiscProfileFlightForm</source>
        <translation>Basic flight profile</translation>
    </message>
    <message>
        <source>MsgBasicFeatureForm</source>
        <translation>Basic profile</translation>
    </message>
    <message>
        <source>MsgBasicPara</source>
        <translation>Basic parameters</translation>
    </message>
    <message>
        <source>MsgBasicProfileFlightDefaultPara</source>
        <translation>Basic profile</translation>
    </message>
    <message>
        <source>MsgFWAirSpeed</source>
        <translation>Airspeed control</translation>
    </message>
    <message>
        <source>MsgFWGuiCtrl</source>
        <translation>Guidance control</translation>
    </message>
    <message>
        <source>MsgFWHeight</source>
        <translation>Height control</translation>
    </message>
    <message>
        <source>MsgGNCModeConfigurePara</source>
        <translation>Mode configuration</translation>
    </message>
    <message>
        <source>MsgHomePointDefaultPara</source>
        <translation>Home-point defaults</translation>
    </message>
    <message>
        <source>MsgMRAirlineCtrlPara</source>
        <translation>Route control</translation>
    </message>
    <message>
        <source>MsgMRHeightVVelCtrl</source>
        <translation>Vertical speed control</translation>
    </message>
    <message>
        <source>MsgMRLocationHVelAttCtrl</source>
        <translation>Horizontal speed control</translation>
    </message>
    <message>
        <source>MsgMRVelUCtrl</source>
        <translation>Throttle control</translation>
    </message>
</context>
<context>
    <name>CalMsgForm</name>
    <message>
        <source>MsgCalMsgForm</source>
        <translation>Calibration hint</translation>
    </message>
    <message>
        <source>labTitle</source>
        <translation>Calibration not passed</translation>
    </message>
    <message>
        <source>LabMsg1</source>
        <translation>1. Keep metal, motors and cables away from the compass while turning.</translation>
    </message>
    <message>
        <source>LabMsg2</source>
        <translation>2. Turn the vehicle slowly and evenly through every direction.</translation>
    </message>
    <message>
        <source>LabMsg3</source>
        <translation>3. Check the compass mounting and start the calibration again.</translation>
    </message>
</context>
<context>
    <name>CaliMagPageForm</name>
    <message>
        <source>MsgCaliMagForm</source>
        <translation>Compass calibration</translation>
    </message>
    <message>
        <source>LabInfoTitle</source>
        <translation>Calibration guide</translation>
    </message>
    <message>
        <source>msgStartCalibration</source>
        <translation>Type the local declination and press Start, then turn the vehicle slowly as the picture shows.</translation>
    </message>
    <message>
        <source>msgStartCalibration1</source>
        <translation>Keep the vehicle level and turn it slowly about its vertical axis.</translation>
    </message>
    <message>
        <source>msgStartCalibration2</source>
        <translation>Point the nose down and turn the vehicle slowly about its vertical axis.</translation>
    </message>
    <message>
        <source>msgStartCalibration3</source>
        <translation>Lay the vehicle on its side and turn it slowly about its vertical axis.</translation>
    </message>
    <message>
        <source>msgEndCalibration</source>
        <translation>Enough samples collected. Press End to send the results.</translation>
    </message>
    <message>
        <source>GroupBuiltIn</source>
        <translation>Built-in compass</translation>
    </message>
    <message>
        <source>GroupExternal</source>
        <translation>External compass</translation>
    </message>
    <message>
        <source>LabFlatXYScatter</source>
        <translation>XY plane</translation>
    </message>
    <message>
        <source>LabFlatYZScatter</source>
        <translation>YZ plane</translation>
    </message>
    <message>
        <source>LabFlatXZScatter</source>
        <translation>XZ plane</translation>
    </message>
    <message>
        <source>BtnQuerymagDecTips</source>
        <translation>Declination table</translation>
    </message>
    <message>
        <source>LabMagDecl</source>
        <translation>Declination (°)</translation>
    </message>
    <message>
        <source>BtnStart</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>BtnStop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>BtnEnd</source>
        <translation>End</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgPleaseEnterMagDecl</source>
        <translation>Please enter the magnetic declination (-180 to 180 degrees) first.</translation>
    </message>
    <message>
        <source>MsgMagDeclNotComplete</source>
        <translation>The declination &quot;%1&quot; cannot be used: enter a value from -180.0 to 180.0 degrees with at most one decimal, such as 4.5.</translation>
    </message>
    <message>
        <source>MsgCalibrationFailed</source>
        <translation>The compass calibration failed: too many samples without a result. Please try again.</translation>
    </message>
    <message>
        <source>MsgBuiltInMagCaliFailedConfirmSent</source>
        <translation>The built-in compass calibration was rejected. Send its result anyway?</translation>
    </message>
    <message>
        <source>MsgExMagCaliatedFailedConfirmSent</source>
        <translation>The external compass calibration was rejected. Send its result anyway?</translation>
    </message>
    <message>
        <source>MsgSendingSoftHardMagFailed</source>
        <translation>The controller did not accept the built-in compass calibration.</translation>
    </message>
    <message>
        <source>MsgSendingExeternalSoftHardMagFailed</source>
        <translation>The controller did not accept the external compass calibration.</translation>
    </message>
    <message>
        <source>CaliMagSendBothDecTimeOut</source>
        <translation>Sending both compass calibrations timed out.</translation>
    </message>
    <message>
        <source>LabUnNormal</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>LabThroughBy</source>
        <translation>Passed</translation>
    </message>
    <message>
        <source>MsgMagCaliSaved</source>
        <translation>The calibration result is saved on the flight controller.</translation>
    </message>
    <message>
        <source>MsgExMagCaliSaved</source>
        <translation>The external compass&apos;s calibration result is saved on the flight controller.</translation>
    </message>
    <message>
        <source>MsgBothMagCaliSaved</source>
        <translation>Both compasses&apos; calibration results are saved on the flight controller.</translation>
    </message>
    <message>
        <source>MsgMagCaliNotSaved</source>
        <translation>The calibration result was not saved on the flight controller.</translation>
    </message>
    <message>
        <source>MsgError</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>MsgQuestion</source>
        <translation>Question</translation>
    </message>
</context>
<context>
    <name>ConstDefineSignleton</name>
    <message>
        <source>MsgGNCHomeMode</source>
        <translation>Return home</translation>
    </message>
    <message>
        <source>MsgGNCRouteMode</source>
        <translation>Route</translation>
    </message>
    <message>
        <source>MsgGNCLandMode</source>
        <translation>Landing</translation>
    </message>
    <message>
        <source>MsgGNCNotJump</source>
        <translation>No jump</translation>
    </message>
    <message>
        <source>MsgRoute</source>
        <translation>Route</translation>
    </message>
    <message>
        <source>MsgWaypoint</source>
        <translation>Waypoint</translation>
    </message>
    <message>
        <source>MsgLooper</source>
        <translation>Loop</translation>
    </message>
    <message>
        <source>MsgFlightPhaseUnknown</source>
        <translation>Unknown phase</translation>
    </message>
    <message>
        <source>MsgGNCLand</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>MsgGNCWait</source>
        <translation>Wait</translation>
    </message>
    <message>
        <source>MsgFCSMGroundMantain</source>
        <translation>On the ground</translation>
    </message>
    <message>
        <source>MsgFCSMReadyToTakeOffRC</source>
        <translation>Ready for take-off (RC)</translation>
    </message>
    <message>
        <source>MsgGNCYoke</source>
        <translation>Manual (yoke)</translation>
    </message>
    <message>
        <source>MsgGNCHover</source>
        <translation>Hover</translation>
    </message>
    <message>
        <source>MsgGNCHome</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>MsgFCSMHoming</source>
        <translation>Returning home</translation>
    </message>
    <message>
        <source>MsgFCSMHomingFW</source>
        <translation>Returning home</translation>
    </message>
    <message>
        <source>MsgFCSMUrgentHomeFlameouted</source>
        <translation>Emergency return, engine out</translation>
    </message>
    <message>
        <source>MsgFPSWaypoint</source>
        <translation>Waypoint flight</translation>
    </message>
    <message>
        <source>MsgGNCRoute</source>
        <translation>Route flight</translation>
    </message>
    <message>
        <source>MsgFCSMTakeOff</source>
        <translation>Take-off</translation>
    </message>
    <message>
        <source>MsgFCSMCatapultTakeOff</source>
        <translation>Catapult take-off</translation>
    </message>
    <message>
        <source>MsgFCSMTaxiingTakeOff</source>
        <translation>Taxiing take-off</translation>
    </message>
    <message>
        <source>MsgFCSMRuleLand</source>
        <translation>Normal landing</translation>
    </message>
    <message>
        <source>MsgFCSMParachuteLand</source>
        <translation>Parachute landing</translation>
    </message>
    <message>
        <source>MsgFCSMTaxiingLand</source>
        <translation>Taxiing landing</translation>
    </message>
    <message>
        <source>MsgMarkUnknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>MsgFlightPhaseGround</source>
        <translation>Ground</translation>
    </message>
    <message>
        <source>MsgFlightPhaseTakeOff</source>
        <translation>Take-off</translation>
    </message>
    <message>
        <source>MsgFlightPhaseCruise</source>
        <translation>Cruise</translation>
    </message>
    <message>
        <source>MsgFlightPhaseLand</source>
        <translation>Landing</translation>
    </message>
    <message>
        <source>MsgFLMSHeadingWaypoint</source>
        <translation>Heading to waypoint</translation>
    </message>
    <message>
        <source>MsgFLMSFlyToWaypoint</source>
        <translation>Flying to waypoint</translation>
    </message>
    <message>
        <source>MsgFLMSArriveWaypoint</source>
        <translation>Waypoint reached</translation>
    </message>
    <message>
        <source>MsgFLMSAdjustOrient</source>
        <translation>Adjusting heading</translation>
    </message>
    <message>
        <source>MsgFLMSHeadingControl</source>
        <translation>Heading control</translation>
    </message>
    <message>
        <source>MsgFLMSLeteralOffsetControl</source>
        <translation>Lateral offset control</translation>
    </message>
    <message>
        <source>MsgMarkGcs</source>
        <translation>Ground station</translation>
    </message>
    <message>
        <source>MsgMarkJoystick</source>
        <translation>Joystick</translation>
    </message>
    <message>
        <source>MsgMarkGNC</source>
        <translation>GNC</translation>
    </message>
    <message>
        <source>MsgMarkInitial</source>
        <translation>Start-up</translation>
    </message>
    <message>
        <source>MsgMarkManualSwitch</source>
        <translation>Manual switch</translation>
    </message>
    <message>
        <source>MsgMarkLostRC</source>
        <translation>RC signal lost</translation>
    </message>
    <message>
        <source>MsgMarkJumpRoutes</source>
        <translation>Route jump</translation>
    </message>
    <message>
        <source>MsgMakeTakeOffDone</source>
        <translation>Take-off done</translation>
    </message>
    <message>
        <source>MsgMarkParachute</source>
        <translation>Parachute</translation>
    </message>
    <message>
        <source>MsgMarkLandDone</source>
        <translation>Landing done</translation>
    </message>
    <message>
        <source>MsgMarkSysVoltTooLow</source>
        <translation>System voltage too low</translation>
    </message>
    <message>
        <source>MsgMarkSysVoltTooLowP2</source>
        <translation>System voltage too low (level 2)</translation>
    </message>
    <message>
        <source>MsgMarkServoVoltTooLowP2</source>
        <translation>Servo voltage too low (level 2)</translation>
    </message>
    <message>
        <source>MsgMarkBatteryTooLow</source>
        <translation>Battery too low</translation>
    </message>
    <message>
        <source>MsgMarkBatTooLowP2</source>
        <translation>Battery too low (level 2)</translation>
    </message>
    <message>
        <source>MsgMarkLostDatalink</source>
        <translation>Data link lost</translation>
    </message>
    <message>
        <source>MsgMarkATRKTooLarge</source>
        <translation>Track error too large</translation>
    </message>
    <message>
        <source>MsgMarkUrgBrkWithYoke</source>
        <translation>Emergency stop by stick</translation>
    </message>
    <message>
        <source>MsgMarkHoverDone</source>
        <translation>Hover done</translation>
    </message>
    <message>
        <source>MsgMarkEngFlamoutProt</source>
        <translation>Engine flame-out protection</translation>
    </message>
    <message>
        <source>MsgMarkSwitchFwMode</source>
        <translation>Switched to fixed-wing</translation>
    </message>
    <message>
        <source>MsgMarkSwitchMrMode</source>
        <translation>Switched to multirotor</translation>
    </message>
    <message>
        <source>MsgMarkArrLandPoint</source>
        <translation>Landing point reached</translation>
    </message>
    <message>
        <source>MsgQpCrashProtect</source>
        <translation>Crash protection</translation>
    </message>
    <message>
        <source>MsgSlopeLift</source>
        <translation>Sloped climb</translation>
    </message>
    <message>
        <source>MsgImmediateLift</source>
        <translation>Vertical climb</translation>
    </message>
    <message>
        <source>MsgTurnOnPoint</source>
        <translation>Turn at waypoint</translation>
    </message>
    <message>
        <source>MsgTurnCoOrdination</source>
        <translation>Coordinated turn</translation>
    </message>
    <message>
        <source>MsgImmediateTakePhoto</source>
        <translation>Take a photo</translation>
    </message>
    <message>
        <source>MsgNoneAction</source>
        <translation>No action</translation>
    </message>
    <message>
        <source>MsgEquidistantTakePhoto</source>
        <translation>Photos by distance</translation>
    </message>
    <message>
        <source>MsgIsochronousTakePhoto</source>
        <translation>Photos by time</translation>
    </message>
    <message>
        <source>MsgStopTakePhoto</source>
        <translation>Stop photos</translation>
    </message>
    <message>
        <source>MsgFHFSHoming</source>
        <translation>Returning</translation>
    </message>
    <message>
        <source>MsgFHFSHover</source>
        <translation>Circling at home</translation>
    </message>
    <message>
        <source>MsgFCSMLevelLand</source>
        <translation>Land in place</translation>
    </message>
    <message>
        <source>MsgFCSMLevelLandMR</source>
        <translation>Land in place (multirotor)</translation>
    </message>
    <message>
        <source>MsgFCSMTopLand</source>
        <translation>Land at landing point</translation>
    </message>
    <message>
        <source>MsgFCSMTopLandMR</source>
        <translation>Land at landing point (multirotor)</translation>
    </message>
    <message>
        <source>MsgFCSMHomeLand</source>
        <translation>Land at home</translation>
    </message>
    <message>
        <source>MsgFCSMHomeLandMR</source>
        <translation>Land at home (multirotor)</translation>
    </message>
    <message>
        <source>MsgFLMSSlowDown</source>
        <translation>Slowing down</translation>
    </message>
    <message>
        <source>MsgFLMSClambing</source>
        <translation>Climbing</translation>
    </message>
    <message>
        <source>MsgFLMSHoming</source>
        <translation>Flying to landing point</translation>
    </message>
    <message>
        <source>MsgFLMSHover</source>
        <translation>Hovering</translation>
    </message>
    <message>
        <source>MsgFLMSDecline</source>
        <translation>Descending</translation>
    </message>
    <message>
        <source>MsgFLMSLanded</source>
        <translation>Landed</translation>
    </message>
    <message>
        <source>MsgFLMSAimDir</source>
        <translation>Aligning heading</translation>
    </message>
    <message>
        <source>MsgFHMSStart</source>
        <translation>Starting</translation>
    </message>
    <message>
        <source>MsgFHMSClimbing</source>
        <translation>Climbing</translation>
    </message>
    <message>
        <source>MsgFHMSOrient</source>
        <translation>Turning to home</translation>
    </message>
    <message>
        <source>MsgFHMSHoming</source>
        <translation>Returning</translation>
    </message>
    <message>
        <source>MsgFHMSHovering</source>
        <translation>Hovering</translation>
    </message>
    <message>
        <source>MsgFPMFFlyingtoWaypoint</source>
        <translation>Flying to waypoint</translation>
    </message>
    <message>
        <source>MsgFPMFHover</source>
        <translation>Circling</translation>
    </message>
    <message>
        <source>MsgFPMMSlowHover</source>
        <translation>Slowing to hover</translation>
    </message>
    <message>
        <source>MsgFPMMAdjustHeight</source>
        <translation>Adjusting altitude</translation>
    </message>
    <message>
        <source>MsgFPMMAdjustOrient</source>
        <translation>Adjusting heading</translation>
    </message>
    <message>
        <source>MsgFPMMFlyingtoWaypoint</source>
        <translation>Flying to waypoint</translation>
    </message>
    <message>
        <source>MsgFPMMHoverWait</source>
        <translation>Hovering, waiting</translation>
    </message>
    <message>
        <source>MsgFPMMReadyHome</source>
        <translation>Ready to return</translation>
    </message>
    <message>
        <source>MsgFPMMHoming</source>
        <translation>Returning</translation>
    </message>
    <message>
        <source>MsgFTMSStartTakeOff</source>
        <translation>Starting take-off</translation>
    </message>
    <message>
        <source>MsgFTMSCLimbing</source>
        <translation>Climbing</translation>
    </message>
    <message>
        <source>MsgFTMSHover</source>
        <translation>Hovering</translation>
    </message>
    <message>
        <source>MsgFTQSTakeOff</source>
        <translation>Take-off</translation>
    </message>
    <message>
        <source>MsgFTQSCLimbMR</source>
        <translation>Climbing (multirotor)</translation>
    </message>
    <message>
        <source>MsgFTQSHover</source>
        <translation>Hovering</translation>
    </message>
    <message>
        <source>MsgFTQSModeChanged</source>
        <translation>Transition to fixed-wing</translation>
    </message>
    <message>
        <source>MsgFTQSClimbFW</source>
        <translation>Climbing (fixed-wing)</translation>
    </message>
    <message>
        <source>MsgFLFSCruise</source>
        <translation>Approach</translation>
    </message>
    <message>
        <source>MsgFLFSRampDown</source>
        <translation>Glide slope</translation>
    </message>
    <message>
        <source>MsgFLFSThroughField</source>
        <translation>Over the runway</translation>
    </message>
    <message>
        <source>MsgFLFSDecline</source>
        <translation>Descending</translation>
    </message>
    <message>
        <source>MsgFLFSRool2Plan</source>
        <translation>Flare</translation>
    </message>
    <message>
        <source>MsgFLFSLanded</source>
        <translation>Landed</translation>
    </message>
    <message>
        <source>MsgFCSMHoverLeft</source>
        <translation>Circle left</translation>
    </message>
    <message>
        <source>MsgFCSMHoverRight</source>
        <translation>Circle right</translation>
    </message>
    <message>
        <source>MsgFCSMHoverEight</source>
        <translation>Figure-eight hover</translation>
    </message>
    <message>
        <source>MsgFCSMSurfaceRC</source>
        <translation>Control surface RC</translation>
    </message>
    <message>
        <source>MsgFCSMSurfaceRCFW</source>
        <translation>Control surface RC (fixed-wing)</translation>
    </message>
    <message>
        <source>MsgFCSMAtttitudeThrottleRC</source>
        <translation>Attitude-throttle RC</translation>
    </message>
    <message>
        <source>MsgFCSMAttitudeThrottleRCFW</source>
        <translation>Attitude-throttle RC (fixed-wing)</translation>
    </message>
    <message>
        <source>MsgFCSMAttitudeAirspeedRC</source>
        <translation>Attitude-airspeed RC</translation>
    </message>
    <message>
        <source>MsgFCSMAttitudeAirspeedRCFW</source>
        <translation>Attitude-airspeed RC (fixed-wing)</translation>
    </message>
    <message>
        <source>MsgFCSMAttitudeRC</source>
        <translation>Attitude RC</translation>
    </message>
    <message>
        <source>MsgFCSMAttitudeRCMR</source>
        <translation>Attitude RC (multirotor)</translation>
    </message>
    <message>
        <source>MsgFCSMAttitudePositionRC</source>
        <translation>Attitude-position RC</translation>
    </message>
    <message>
        <source>MsgFCSMAttitudePositionRCMR</source>
        <translation>Attitude-position RC (multirotor)</translation>
    </message>
    <message>
        <source>MsgFCSMVelocityPositionRC</source>
        <translation>Velocity-position RC</translation>
    </message>
    <message>
        <source>MsgFCSMVelocityPositionRCMR</source>
        <translation>Velocity-position RC (multirotor)</translation>
    </message>
</context>
<context>
    <name>DLNavForm</name>
    <message>
        <source>MsgDLNavForm</source>
        <translation>Data link and navigation</translation>
    </message>
    <message>
        <source>GpbDLPInfoPara</source>
        <translation>Data-link loss protection</translation>
    </message>
    <message>
        <source>GpbInfoPara</source>
        <translation>Data-link loss protection</translation>
    </message>
    <message>
        <source>LabGlobalProtect</source>
        <translation>Global protection</translation>
    </message>
    <message>
        <source>LabBrokenTimeOut</source>
        <translation>Time-out</translation>
    </message>
    <message>
        <source>LabSec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>LabRouteProtect</source>
        <translation>Route protection</translation>
    </message>
    <message>
        <source>LabWaypointProtect</source>
        <translation>Waypoint protection</translation>
    </message>
    <message>
        <source>LabTrackProtect</source>
        <translation>Track protection</translation>
    </message>
    <message>
        <source>LabHomeProtect</source>
        <translation>Home protection</translation>
    </message>
    <message>
        <source>GpbGPSLostProtectPara</source>
        <translation>GNSS loss protection</translation>
    </message>
    <message>
        <source>LabOpenProtect</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>LabRollLimit</source>
        <translation>Roll limit</translation>
    </message>
    <message>
        <source>LabRelHeightLimit</source>
        <translation>Relative height limit</translation>
    </message>
    <message>
        <source>LabYawHoldTime</source>
        <translation>Yaw hold time</translation>
    </message>
    <message>
        <source>LaOpenProtect</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>LabAction</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>LabHoldTime</source>
        <translation>Hold time</translation>
    </message>
    <message>
        <source>GpbYokeLostProtectPara</source>
        <translation>Remote-control loss protection</translation>
    </message>
    <message>
        <source>LabBrokenTime</source>
        <translation>Loss time</translation>
    </message>
    <message>
        <source>LitClose</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>LitEnable</source>
        <translation>On</translation>
    </message>
    <message>
        <source>LitHomeHoverMR</source>
        <translation>Return and hover</translation>
    </message>
    <message>
        <source>LitHomeHover</source>
        <translation>Return and circle</translation>
    </message>
    <message>
        <source>MsgDatalinkInfo</source>
        <translation>Data-link protection</translation>
    </message>
    <message>
        <source>LitNonProtect</source>
        <translation>No protection</translation>
    </message>
    <message>
        <source>LitHomeLand</source>
        <translation>Return and land</translation>
    </message>
    <message>
        <source>MsgDatalinkInfoEx</source>
        <translation>Data-link phase protection</translation>
    </message>
    <message>
        <source>MsgRCLostProtection</source>
        <translation>Remote-control loss protection</translation>
    </message>
    <message>
        <source>MsgGPSLostProtect</source>
        <translation>GNSS loss protection</translation>
    </message>
    <message>
        <source>LitHoldForSate</source>
        <translation>Hold and wait for satellites</translation>
    </message>
    <message>
        <source>LitHoldForTopland</source>
        <translation>Wait, then land</translation>
    </message>
    <message>
        <source>LitCircleGPS</source>
        <translation>Figure-of-eight loiter</translation>
    </message>
    <message>
        <source>LitRecalcHome</source>
        <translation>Dead-reckoning return</translation>
    </message>
    <message>
        <source>MsgUploadRCLostProtectParaFailed</source>
        <translation>Uploading the remote-control loss protection failed.</translation>
    </message>
    <message>
        <source>MsgUploadingGPSLostProtectFailed</source>
        <translation>Uploading the GNSS loss protection failed.</translation>
    </message>
    <message>
        <source>LabDeg</source>
        <translation>deg</translation>
    </message>
    <message>
        <source>LabMeter</source>
        <translation>m</translation>
    </message>
</context>
<context>
    <name>EnergyPowerForm</name>
    <message>
        <source>EnergyPowerForm</source>
        <translation>Energy and power</translation>
    </message>
    <message>
        <source>GpbFlameoutProtection</source>
        <translation>Flameout protection</translation>
    </message>
    <message>
        <source>GpbLowPowerProtection</source>
        <translation>Low-power protection</translation>
    </message>
    <message>
        <source>GpbTransProtInfoPara</source>
        <translation>Transition protection</translation>
    </message>
    <message>
        <source>LabAccLand</source>
        <translation>Rapid landing</translation>
    </message>
    <message>
        <source>LabCh3NotOnVehicle</source>
        <translation>Voltage channel 3 is not supported on this vehicle type.</translation>
    </message>
    <message>
        <source>LabDelayTime</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>LabFOPRPM</source>
        <translation>Rapid landing</translation>
    </message>
    <message>
        <source>LabFOPRPMSpeed</source>
        <translation>Rapid landing speed</translation>
    </message>
    <message>
        <source>LabLandSpeed</source>
        <translation>Landing speed</translation>
    </message>
    <message>
        <source>LabPower</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>LabPowerPro</source>
        <translation>Remaining</translation>
    </message>
    <message>
        <source>LabProtectI</source>
        <translation>Level I</translation>
    </message>
    <message>
        <source>LabProtectII</source>
        <translation>Level II</translation>
    </message>
    <message>
        <source>LabProtectIII</source>
        <translation>Level III</translation>
    </message>
    <message>
        <source>LabProtectionMode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>LabRPMThreshold</source>
        <translation>RPM threshold</translation>
    </message>
    <message>
        <source>LabRudVol</source>
        <translation>Servo voltage</translation>
    </message>
    <message>
        <source>LabSec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>LabSysVolt</source>
        <translation>System voltage</translation>
    </message>
    <message>
        <source>LabSysVolt3</source>
        <translation>Voltage channel 3</translation>
    </message>
    <message>
        <source>LabTransProtTimeOut</source>
        <translation>Time-out</translation>
    </message>
    <message>
        <source>LabTransferProtect</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>LabVoltPro</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>LitDisable</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>LitEnable</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>MsgEnergyPowerForm</source>
        <translation>Energy and power protection</translation>
    </message>
    <message>
        <source>MsgFlameoutInfo</source>
        <translation>Flameout protection</translation>
    </message>
    <message>
        <source>MsgLowPower3EmgencyLand</source>
        <translation>Low-power rapid landing</translation>
    </message>
    <message>
        <source>MsgLowPower3Protection</source>
        <translation>Low-power level III</translation>
    </message>
    <message>
        <source>MsgPowerProtection</source>
        <translation>Low-power levels I and II</translation>
    </message>
    <message>
        <source>MsgTransferProtection</source>
        <translation>Transition protection</translation>
    </message>
    <message>
        <source>MsgUploadingFlameoutProtectParaFailed</source>
        <translation>Uploading the flameout protection failed.</translation>
    </message>
    <message>
        <source>MsgUploadingTransferProtectParaFailed</source>
        <translation>Uploading the transition protection failed.</translation>
    </message>
    <message>
        <source>MsgVoltageCh3Protection</source>
        <translation>Voltage channel 3</translation>
    </message>
    <message>
        <source>RbnClose</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>RbnOpen</source>
        <translation>On</translation>
    </message>
</context>
<context>
    <name>ExtPrefParaForm</name>
    <message>
        <source>CmbGNCComRxDisable</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>CmbGNCComRxRS2</source>
        <translation>RS2 input</translation>
    </message>
    <message>
        <source>CmbGNCComRxForward</source>
        <translation>Forwarding</translation>
    </message>
    <message>
        <source>CmbGNCComRxSIMPlatformTel</source>
        <translation>Simulation platform telemetry</translation>
    </message>
    <message>
        <source>CmbGNCComRxUBLOX</source>
        <translation>u-blox receiver</translation>
    </message>
    <message>
        <source>CmbGNCComRxNOVATEL</source>
        <translation>NovAtel receiver</translation>
    </message>
    <message>
        <source>CmbGNCComRxCustSatelliteRecv</source>
        <translation>Custom satellite receiver</translation>
    </message>
    <message>
        <source>CmbGNCComRxResevred</source>
        <translation>Reserved</translation>
    </message>
    <message>
        <source>CmbGNCComRxNacelle</source>
        <translation>Gimbal pod</translation>
    </message>
    <message>
        <source>CmbGNCComRxHB3</source>
        <translation>HB3</translation>
    </message>
    <message>
        <source>CmbGNCComRxMCS</source>
        <translation>MCS</translation>
    </message>
    <message>
        <source>CmbGNCComRxHB32</source>
        <translation>HB3 (second)</translation>
    </message>
    <message>
        <source>CmbGNCComRxB3</source>
        <translation>B3</translation>
    </message>
    <message>
        <source>CmbGNCComRxSlaveDataLink</source>
        <translation>Secondary data link</translation>
    </message>
    <message>
        <source>CmbGNCComRxMapingLidar</source>
        <translation>Mapping lidar</translation>
    </message>
    <message>
        <source>CmbGNCComRx5PinCamera</source>
        <translation>5-pin camera</translation>
    </message>
    <message>
        <source>CmbGNCComRxStandardGimbal</source>
        <translation>Standard gimbal</translation>
    </message>
    <message>
        <source>CmbGNCComRxExectuctorBus</source>
        <translation>Actuator bus</translation>
    </message>
    <message>
        <source>CmbGNCComRxUM982</source>
        <translation>UM982 receiver</translation>
    </message>
    <message>
        <source>CmbGNCComTxDisable</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>CmbGNCComTxRS1</source>
        <translation>RS1 output</translation>
    </message>
    <message>
        <source>CmbGNCComTxForward</source>
        <translation>Forwarding</translation>
    </message>
    <message>
        <source>CmbGNCComTxSIMPlatformCtrl</source>
        <translation>Simulation platform control</translation>
    </message>
    <message>
        <source>CmbGNCComTxPosVelAttNav</source>
        <translation>Position, velocity and attitude</translation>
    </message>
    <message>
        <source>CmbGNCComTxResevred</source>
        <translation>Reserved</translation>
    </message>
    <message>
        <source>CmbGNCComTxNacelle</source>
        <translation>Gimbal pod</translation>
    </message>
    <message>
        <source>CmbGNCComTxMCS</source>
        <translation>MCS</translation>
    </message>
    <message>
        <source>CmbGNCComTxLocalRTK</source>
        <translation>Local RTK</translation>
    </message>
    <message>
        <source>CmbGNCComTxB3</source>
        <translation>B3</translation>
    </message>
    <message>
        <source>CmbGNCComTxSlaveDatalink</source>
        <translation>Secondary data link</translation>
    </message>
    <message>
        <source>CmbGNCComTxMapingLidar</source>
        <translation>Mapping lidar</translation>
    </message>
    <message>
        <source>CmbGNCComTx5PinCamera</source>
        <translation>5-pin camera</translation>
    </message>
    <message>
        <source>CmbGNCComTxStandardGimbal</source>
        <translation>Standard gimbal</translation>
    </message>
    <message>
        <source>CmbGNCComTx5ExecturctorBus</source>
        <translation>Actuator bus</translation>
    </message>
    <message>
        <source>GpbCameraInfoPara</source>
        <translation>Camera control</translation>
    </message>
    <message>
        <source>GpbCameraInfoSignal</source>
        <translation>Camera trigger output</translation>
    </message>
    <message>
        <source>GpbElectricStarter</source>
        <translation>Electric starter</translation>
    </message>
    <message>
        <source>GpbExtGNCAPIPara</source>
        <translation>Serial ports</translation>
    </message>
    <message>
        <source>GpbGeneratorSpeed</source>
        <translation>Generator speed</translation>
    </message>
    <message>
        <source>GpbTachometer</source>
        <translation>Tachometer</translation>
    </message>
    <message>
        <source>LaPinConfig</source>
        <translation>Pin</translation>
    </message>
    <message>
        <source>LabCOM5BaudRate</source>
        <translation>COM5 baud rate</translation>
    </message>
    <message>
        <source>LabCOM5PortType</source>
        <translation>COM5 port type</translation>
    </message>
    <message>
        <source>LabCOM5RxFeature</source>
        <translation>COM5 receive</translation>
    </message>
    <message>
        <source>LabCOM5TxFeature</source>
        <translation>COM5 send</translation>
    </message>
    <message>
        <source>LabCom4BaudRate</source>
        <translation>COM4 baud rate</translation>
    </message>
    <message>
        <source>LabCom4RxFeature</source>
        <translation>COM4 receive</translation>
    </message>
    <message>
        <source>LabCom4TxFeature</source>
        <translation>COM4 send</translation>
    </message>
    <message>
        <source>LabExDirection</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>LabFUN1BaudRate</source>
        <translation>FUN1 baud rate</translation>
    </message>
    <message>
        <source>LabFUN1Rcv</source>
        <translation>FUN1 receive</translation>
    </message>
    <message>
        <source>LabFUN1Send</source>
        <translation>FUN1 send</translation>
    </message>
    <message>
        <source>LabFUN2BaudRate</source>
        <translation>FUN2 baud rate</translation>
    </message>
    <message>
        <source>LabFUN2Rcv</source>
        <translation>FUN2 receive</translation>
    </message>
    <message>
        <source>LabFUN2Send</source>
        <translation>FUN2 send</translation>
    </message>
    <message>
        <source>LabFUNCBaudRate</source>
        <translation>FUNC baud rate</translation>
    </message>
    <message>
        <source>LabFUNCRcv</source>
        <translation>FUNC receive</translation>
    </message>
    <message>
        <source>LabFUNCSend</source>
        <translation>FUNC send</translation>
    </message>
    <message>
        <source>LabFilterParameter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>LabFocusTime</source>
        <translation>Exposure delay</translation>
    </message>
    <message>
        <source>LabMSec</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>LabMax</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>LabMid</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>LabMin</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>LabPWM10ForStartSig</source>
        <translation>PWM 10 start signal</translation>
    </message>
    <message>
        <source>LabPWMNum</source>
        <translation>PWM channel</translation>
    </message>
    <message>
        <source>LabRPM1API</source>
        <translation>RPM1 output</translation>
    </message>
    <message>
        <source>LabRPM2API</source>
        <translation>RPM2 input</translation>
    </message>
    <message>
        <source>LabRPMBaudRate</source>
        <translation>RPM baud rate</translation>
    </message>
    <message>
        <source>LabRetainTime</source>
        <translation>Shutter hold</translation>
    </message>
    <message>
        <source>LabSignalSources</source>
        <translation>Signal source</translation>
    </message>
    <message>
        <source>LabUSec</source>
        <translation>µs</translation>
    </message>
    <message>
        <source>LabUnLaod</source>
        <translation>Unloaded</translation>
    </message>
    <message>
        <source>LitClose</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>LitDirtForward</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>LitDirtReverse</source>
        <translation>Reverse</translation>
    </message>
    <message>
        <source>LitEnable</source>
        <translation>On</translation>
    </message>
    <message>
        <source>LitFloated</source>
        <translation>Floating</translation>
    </message>
    <message>
        <source>LitGNCPWM</source>
        <translation>Controller PWM</translation>
    </message>
    <message>
        <source>LitIMU</source>
        <translation>IMU</translation>
    </message>
    <message>
        <source>LitMotorMonitor</source>
        <translation>Motor monitor</translation>
    </message>
    <message>
        <source>LitPullDown</source>
        <translation>Pull-down</translation>
    </message>
    <message>
        <source>LitPullUp</source>
        <translation>Pull-up</translation>
    </message>
    <message>
        <source>MsgActuator</source>
        <translation>Camera trigger output</translation>
    </message>
    <message>
        <source>MsgAssignCameraForm</source>
        <translation>Peripherals</translation>
    </message>
    <message>
        <source>MsgCameraInfo</source>
        <translation>Camera control</translation>
    </message>
    <message>
        <source>MsgDownloadGNCSPTimeOut</source>
        <translation>Reading the serial ports timed out.</translation>
    </message>
    <message>
        <source>MsgEngineStarter</source>
        <translation>Electric starter</translation>
    </message>
    <message>
        <source>MsgExtPrefParaForm</source>
        <translation>Peripherals</translation>
    </message>
    <message>
        <source>MsgGNCNonWaitMode</source>
        <translation>the controller is not in standby</translation>
    </message>
    <message>
        <source>MsgGNCSetError</source>
        <translation>the controller could not store it</translation>
    </message>
    <message>
        <source>MsgProtocolError</source>
        <translation>protocol error</translation>
    </message>
    <message>
        <source>MsgTachometer</source>
        <translation>Tachometer</translation>
    </message>
    <message>
        <source>MsgTachometerSource</source>
        <translation>Generator speed</translation>
    </message>
    <message>
        <source>MsgUnknownError</source>
        <translation>unknown error</translation>
    </message>
    <message>
        <source>MsgUploadGNCComPrefFailed</source>
        <translation>Writing the serial ports failed.</translation>
    </message>
    <message>
        <source>MsgUploadGNCSPTimeOut</source>
        <translation>Writing the serial ports timed out.</translation>
    </message>
    <message>
        <source>MsgUploadingCameraActuatorParaFailed</source>
        <translation>Writing the camera trigger output failed.</translation>
    </message>
    <message>
        <source>MsgUploadingCameraControlParaFailed</source>
        <translation>Writing the camera control failed.</translation>
    </message>
    <message>
        <source>MsgUploadingTachSrcParaFailed</source>
        <translation>Writing the generator speed source failed.</translation>
    </message>
    <message>
        <source>MsgUploadingTachometerFailed</source>
        <translation>Writing the tachometer failed</translation>
    </message>
    <message>
        <source>MsgUploadingElectricStarterFailed</source>
        <translation>Writing the electric starter failed</translation>
    </message>
    <message>
        <source>MsgError</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>FWAirSpeedForm</name>
    <message>
        <source>MsgFWAirSpeedForm</source>
        <translation>Fixed-wing airspeed</translation>
    </message>
    <message>
        <source>GpbAirSpeedPara</source>
        <translation>Airspeed control</translation>
    </message>
    <message>
        <source>LabThrResCoeff</source>
        <translation>Throttle response</translation>
    </message>
    <message>
        <source>LabPercentPerMeterPerSec</source>
        <translation>%/(m/s)</translation>
    </message>
    <message>
        <source>LabSSError</source>
        <translation>Steady-state error</translation>
    </message>
    <message>
        <source>LabPercentPerSecMeterPerSec</source>
        <translation>%/s/(m/s)</translation>
    </message>
    <message>
        <source>CbxAuto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>LabMax</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>LabMin</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>BtnSet</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>LabTargetAirSpeed</source>
        <translation>Target airspeed</translation>
    </message>
    <message>
        <source>LabCurrentAirSpeed</source>
        <translation>Airspeed</translation>
    </message>
    <message>
        <source>LabThrottle</source>
        <translation>Throttle</translation>
    </message>
    <message>
        <source>MsgFWAirSpeed</source>
        <translation>Airspeed control parameters</translation>
    </message>
    <message>
        <source>MsgUploadingFWAirSpeedParaFailed</source>
        <translation>The controller refused the airspeed parameters.</translation>
    </message>
</context>
<context>
    <name>FWAttitudeForm</name>
    <message>
        <source>MsgFWAttitudeForm</source>
        <translation>Fixed-wing attitude</translation>
    </message>
    <message>
        <source>GpbAttitudeToRud</source>
        <translation>Attitude to control surface</translation>
    </message>
    <message>
        <source>GpbAttRateLimitPara</source>
        <translation>Target rate limits</translation>
    </message>
    <message>
        <source>LabCtrlMode</source>
        <translation>Loop mode</translation>
    </message>
    <message>
        <source>RbnSingleLoop</source>
        <translation>Single</translation>
    </message>
    <message>
        <source>RbnDoubleLoop</source>
        <translation>Double</translation>
    </message>
    <message>
        <source>LabPitchChannel</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <source>LabRollChannel</source>
        <translation>Roll</translation>
    </message>
    <message>
        <source>LabPitchRespCoeff</source>
        <translation>Pitch response</translation>
    </message>
    <message>
        <source>LabPitchDampCoeff</source>
        <translation>Pitch damping</translation>
    </message>
    <message>
        <source>LabRollRespCoeff</source>
        <translation>Roll response</translation>
    </message>
    <message>
        <source>LabRollDampCoeff</source>
        <translation>Roll damping</translation>
    </message>
    <message>
        <source>LabRespCoeff</source>
        <translation>Response</translation>
    </message>
    <message>
        <source>LabDampCoeff</source>
        <translation>Damping</translation>
    </message>
    <message>
        <source>LabShakeSupprCoeff</source>
        <translation>Shake suppression</translation>
    </message>
    <message>
        <source>LabResOpt</source>
        <translation>Feed-forward</translation>
    </message>
    <message>
        <source>RbnClose</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>RbnOpen</source>
        <translation>On</translation>
    </message>
    <message>
        <source>LabPitchRateLimit</source>
        <translation>Pitch rate limit</translation>
    </message>
    <message>
        <source>LabRollRateLimit</source>
        <translation>Roll rate limit</translation>
    </message>
    <message>
        <source>CbxAuto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>LabMax</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>LabMin</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>BtnSet</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>LabTargetPitch</source>
        <translation>Target pitch</translation>
    </message>
    <message>
        <source>LabCurrentPitch</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <source>LabAngleVelocityX</source>
        <translation>Pitch rate</translation>
    </message>
    <message>
        <source>LabELE</source>
        <translation>Elevator</translation>
    </message>
    <message>
        <source>LabTargetRoll</source>
        <translation>Target roll</translation>
    </message>
    <message>
        <source>LabCurrentRoll</source>
        <translation>Roll</translation>
    </message>
    <message>
        <source>LabAngleVelocityY</source>
        <translation>Roll rate</translation>
    </message>
    <message>
        <source>LabAIL</source>
        <translation>Aileron</translation>
    </message>
    <message>
        <source>LabTargetYaw</source>
        <translation>Target yaw</translation>
    </message>
    <message>
        <source>LabCurrentYaw</source>
        <translation>Yaw</translation>
    </message>
    <message>
        <source>LabAngleVelocityZ</source>
        <translation>Yaw rate</translation>
    </message>
    <message>
        <source>LabRUD</source>
        <translation>Rudder</translation>
    </message>
    <message>
        <source>LabTargetPitchAngR</source>
        <translation>Target pitch rate</translation>
    </message>
    <message>
        <source>LabCurrentPitchAngR</source>
        <translation>Pitch rate</translation>
    </message>
    <message>
        <source>LabTargetRollAngR</source>
        <translation>Target roll rate</translation>
    </message>
    <message>
        <source>LabCurrentRollAngR</source>
        <translation>Roll rate</translation>
    </message>
    <message>
        <source>TabAttCurve</source>
        <translation>Attitude</translation>
    </message>
    <message>
        <source>TabAngCurve</source>
        <translation>Angular rate</translation>
    </message>
    <message>
        <source>MsgFWAttitude</source>
        <translation>Attitude control parameters</translation>
    </message>
    <message>
        <source>MsgTargetAttitudeRateLimit</source>
        <translation>Target attitude rate limits</translation>
    </message>
    <message>
        <source>MsgUploadTARLParaFailed</source>
        <translation>The controller refused the target rate limits.</translation>
    </message>
</context>
<context>
    <name>FWHeightForm</name>
    <message>
        <source>CbxAuto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>LabMax</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>LabMin</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>BtnSet</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>MsgFWHeightForm</source>
        <translation>FW height</translation>
    </message>
    <message>
        <source>LabDifferenceHeight</source>
        <translation>Height error</translation>
    </message>
    <message>
        <source>LabVerticalSpeed</source>
        <translation>Climb rate</translation>
    </message>
    <message>
        <source>LabTargetPitch</source>
        <translation>Target pitch</translation>
    </message>
    <message>
        <source>GpbHeightPitchPara</source>
        <translation>Height control parameters</translation>
    </message>
    <message>
        <source>LabHgtResCoeff</source>
        <translation>Response</translation>
    </message>
    <message>
        <source>LabDegPerMeter</source>
        <translation>°/m</translation>
    </message>
    <message>
        <source>LabSSError</source>
        <translation>Steady error</translation>
    </message>
    <message>
        <source>LabDegPerSecPerMeter</source>
        <translation>°/(s·m)</translation>
    </message>
    <message>
        <source>MsgFWHeight</source>
        <translation>FW height parameters</translation>
    </message>
    <message>
        <source>MsgUploadingFWHeightParaFailed</source>
        <translation>Uploading the height parameters failed.</translation>
    </message>
</context>
<context>
    <name>FWLocationForm</name>
    <message>
        <source>CbxAuto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>LabMax</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>LabMin</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>BtnSet</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>LabLateralOffsetDistance</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>LabLateralOffsetVelocity</source>
        <translation>Offset speed</translation>
    </message>
    <message>
        <source>LabTargetTurnAngularVelocity</source>
        <translation>Target turn</translation>
    </message>
    <message>
        <source>LabCurrentTurnAngularVelocity</source>
        <translation>Turn rate</translation>
    </message>
    <message>
        <source>LabTargetRoll</source>
        <translation>Target roll</translation>
    </message>
    <message>
        <source>MsgFWLocationForm</source>
        <translation>FW location</translation>
    </message>
    <message>
        <source>GpbLateralOffsetPara</source>
        <translation>Lateral offset parameters</translation>
    </message>
    <message>
        <source>LabFollowRtSmooth</source>
        <translation>Route smoothing</translation>
    </message>
    <message>
        <source>MsgFWGuiCtrl</source>
        <translation>Route guidance parameters</translation>
    </message>
    <message>
        <source>MsgUploadingFWLateralDefletDistParaFailed</source>
        <translation>Uploading the lateral offset parameters failed.</translation>
    </message>
</context>
<context>
    <name>FWParaCfgPageForm</name>
    <message>
        <source>BtnVIBSupp</source>
        <translation>Vibration suppression</translation>
    </message>
    <message>
        <source>MsgVIBSupp</source>
        <translation>Vibration suppression</translation>
    </message>
    <message>
        <source>BtnFWAttitudePara</source>
        <translation>Attitude</translation>
    </message>
    <message>
        <source>BtnFWAirSpeedPara</source>
        <translation>Airspeed</translation>
    </message>
    <message>
        <source>BtnFWHeightPara</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>BtnFWLocationPara</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>BtnGimbalFollowMe</source>
        <translation>Gimbal follow</translation>
    </message>
    <message>
        <source>BtnTaxiingTakeOff</source>
        <translation>Taxi take-off</translation>
    </message>
    <message>
        <source>BtnTaxiingLand</source>
        <translation>Taxi landing</translation>
    </message>
    <message>
        <source>MsgFWAttitude</source>
        <translation>Fixed-wing attitude</translation>
    </message>
    <message>
        <source>MsgFWAirSpeed</source>
        <translation>Fixed-wing airspeed</translation>
    </message>
    <message>
        <source>MsgFWHeight</source>
        <translation>Fixed-wing height</translation>
    </message>
    <message>
        <source>MsgFWLocation</source>
        <translation>Fixed-wing position</translation>
    </message>
    <message>
        <source>MsgFWGimbalFollowMe</source>
        <translation>Fixed-wing gimbal follow</translation>
    </message>
    <message>
        <source>MsgFWRunTakeOff</source>
        <translation>Taxi take-off</translation>
    </message>
    <message>
        <source>MsgFWRunLanding</source>
        <translation>Taxi landing</translation>
    </message>
    <message>
        <source>MsgFWParaConfigForm</source>
        <translation>Fixed-wing parameters</translation>
    </message>
</context>
<context>
    <name>FWTelemetryCfgPageForm</name>
    <message>
        <source>GpbTelemetryStructureHighFreq</source>
        <translation>Telemetry (high rate)</translation>
    </message>
    <message>
        <source>GpbAdditionalInfo</source>
        <translation>Additional information</translation>
    </message>
    <message>
        <source>GpbSmartBatteryInfo</source>
        <translation>Smart battery</translation>
    </message>
    <message>
        <source>GpbSingleVoltage</source>
        <translation>Cell voltages</translation>
    </message>
    <message>
        <source>GpbTelemetryStructureLowFreq</source>
        <translation>Telemetry (low rate)</translation>
    </message>
    <message>
        <source>GpbAdditinalInfoLowFrequncy</source>
        <translation>Additional information (low rate)</translation>
    </message>
    <message>
        <source>GpbExternalSensorInfoLowFrequncy</source>
        <translation>External sensors (low rate)</translation>
    </message>
    <message>
        <source>GpbSensorInfoLowFrequancy</source>
        <translation>External sensors (low rate)</translation>
    </message>
    <message>
        <source>LabLinkCounter</source>
        <translation>Link counters</translation>
    </message>
    <message>
        <source>LabNavgationStatus</source>
        <translation>Navigation source</translation>
    </message>
    <message>
        <source>LabTargetAttitudeAngle</source>
        <translation>Target attitude (°)</translation>
    </message>
    <message>
        <source>LabAttitudeAngle</source>
        <translation>Attitude (°)</translation>
    </message>
    <message>
        <source>LabAngleVelocity</source>
        <translation>Angular rate (°/s)</translation>
    </message>
    <message>
        <source>LabTargetAltitude</source>
        <translation>Target altitude (m)</translation>
    </message>
    <message>
        <source>LabCurrentAltitude</source>
        <translation>Altitude (m)</translation>
    </message>
    <message>
        <source>LabVelocityNED</source>
        <translation>Velocity NED (m/s)</translation>
    </message>
    <message>
        <source>LabTargetCAS</source>
        <translation>Target airspeed (m/s)</translation>
    </message>
    <message>
        <source>LabCASTAS</source>
        <translation>Airspeed CAS/TAS (m/s)</translation>
    </message>
    <message>
        <source>LabFCMode</source>
        <translation>Flight mode</translation>
    </message>
    <message>
        <source>LabFCSubMode</source>
        <translation>Sub-mode</translation>
    </message>
    <message>
        <source>LabFCModeStatus</source>
        <translation>Mode state</translation>
    </message>
    <message>
        <source>LabFlightPhase</source>
        <translation>Flight phase</translation>
    </message>
    <message>
        <source>LabLocation</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>LabYokeControl</source>
        <translation>RC channels</translation>
    </message>
    <message>
        <source>LabFWFCOutput</source>
        <translation>Fixed-wing output</translation>
    </message>
    <message>
        <source>LabEngineSpeed</source>
        <translation>Engine speed (rpm)</translation>
    </message>
    <message>
        <source>LabTime</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>LabCPUUsage</source>
        <translation>CPU usage</translation>
    </message>
    <message>
        <source>LabPDOP</source>
        <translation>PDOP</translation>
    </message>
    <message>
        <source>LabAltitudeAccuracy</source>
        <translation>Altitude deviation (m)</translation>
    </message>
    <message>
        <source>LabDeviceStatus</source>
        <translation>Device status</translation>
    </message>
    <message>
        <source>LabHorizontalLocACC</source>
        <translation>Horizontal accuracy (m)</translation>
    </message>
    <message>
        <source>LabLateralDistance</source>
        <translation>Lateral offset (m)</translation>
    </message>
    <message>
        <source>LabInfoCode1</source>
        <translation>Info code 1</translation>
    </message>
    <message>
        <source>LabSatelliteNum</source>
        <translation>Satellites</translation>
    </message>
    <message>
        <source>LabLateralVelocity</source>
        <translation>Lateral speed (m/s)</translation>
    </message>
    <message>
        <source>LabInfoCode2</source>
        <translation>Info code 2</translation>
    </message>
    <message>
        <source>LabDistanceToGo</source>
        <translation>Distance to go (m)</translation>
    </message>
    <message>
        <source>LabDistanceToTarget</source>
        <translation>Distance to target (m)</translation>
    </message>
    <message>
        <source>LabCameraCnt</source>
        <translation>Photos taken</translation>
    </message>
    <message>
        <source>LabSensorState</source>
        <translation>Sensor state</translation>
    </message>
    <message>
        <source>LabGPSPositionQuality</source>
        <translation>GPS position quality</translation>
    </message>
    <message>
        <source>LabGyroscopesOverRange</source>
        <translation>Gyroscope range</translation>
    </message>
    <message>
        <source>LabMagPosOverRange</source>
        <translation>Magnetometer range</translation>
    </message>
    <message>
        <source>LabMagInterfere</source>
        <translation>Magnetic interference</translation>
    </message>
    <message>
        <source>LabMagNeedCali</source>
        <translation>Magnetometer calibration</translation>
    </message>
    <message>
        <source>LabCounter</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>LabVersionNo</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>LabNumber</source>
        <translation>Battery number</translation>
    </message>
    <message>
        <source>LabCircuitCurrent</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>LabSOC</source>
        <translation>Charge</translation>
    </message>
    <message>
        <source>LabCapacity</source>
        <translation>Capacity</translation>
    </message>
    <message>
        <source>LabTemperature</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>LabTemperatureDeg</source>
        <translation>Temperature (°C)</translation>
    </message>
    <message>
        <source>LabTargetAirlineNo</source>
        <translation>Target route</translation>
    </message>
    <message>
        <source>LabTargetPositionNo</source>
        <translation>Target waypoint</translation>
    </message>
    <message>
        <source>LabTargetLocation</source>
        <translation>Target position</translation>
    </message>
    <message>
        <source>LabActuatorDuration </source>
        <translation>Actuator duration</translation>
    </message>
    <message>
        <source>LabCircleNo</source>
        <translation>Circle count</translation>
    </message>
    <message>
        <source>LabSystemVoltage</source>
        <translation>System voltage (V)</translation>
    </message>
    <message>
        <source>LabActuatorVoltage</source>
        <translation>Actuator voltage (V)</translation>
    </message>
    <message>
        <source>LabGroundLevel</source>
        <translation>Ground level (m)</translation>
    </message>
    <message>
        <source>LabRemainLoopCount</source>
        <translation>Remaining loops</translation>
    </message>
    <message>
        <source>LabGPSFixMode</source>
        <translation>GPS fix</translation>
    </message>
    <message>
        <source>LabCurrentAcceleratorXYZ</source>
        <translation>Acceleration XYZ</translation>
    </message>
    <message>
        <source>LabVoyage</source>
        <translation>Distance flown (km)</translation>
    </message>
    <message>
        <source>LabGPSAltitude</source>
        <translation>GPS altitude</translation>
    </message>
    <message>
        <source>LabGPSVerticalAccuracy</source>
        <translation>GPS vertical accuracy</translation>
    </message>
    <message>
        <source>LabExternalSensorState</source>
        <translation>External sensors</translation>
    </message>
    <message>
        <source>LabCompassRedundantSwitchState</source>
        <translation>Compass in use</translation>
    </message>
    <message>
        <source>LabCompassRedundantState</source>
        <translation>Compass switching</translation>
    </message>
    <message>
        <source>LabCompassState</source>
        <translation>Compass state</translation>
    </message>
    <message>
        <source>LabGPSRedundantState</source>
        <translation>GPS switching</translation>
    </message>
    <message>
        <source>LabGPSRedundantSwitchState</source>
        <translation>GPS in use</translation>
    </message>
    <message>
        <source>LabRelativeAltimeter</source>
        <translation>Relative altimeter</translation>
    </message>
    <message>
        <source>LabAltimeterSignal</source>
        <translation>Altimeter signal</translation>
    </message>
    <message>
        <source>LabExternalGPSFixMode</source>
        <translation>External GPS fix</translation>
    </message>
    <message>
        <source>LabExternalGPSPDOP</source>
        <translation>External GPS PDOP</translation>
    </message>
    <message>
        <source>LabExternalGPSHorizontalAccuracy</source>
        <translation>External GPS horizontal accuracy</translation>
    </message>
    <message>
        <source>LabExternalGPSVerticalAccuracy</source>
        <translation>External GPS vertical accuracy</translation>
    </message>
    <message>
        <source>LabExternalGPSSatelliteNumber</source>
        <translation>External GPS satellites</translation>
    </message>
    <message>
        <source>LabExternalGPSAltitude</source>
        <translation>External GPS altitude</translation>
    </message>
    <message>
        <source>LabExternalGPSCount</source>
        <translation>External GPS count</translation>
    </message>
    <message>
        <source>LabCompensatedAltimeter</source>
        <translation>Altimeter compensation</translation>
    </message>
    <message>
        <source>MsgFWTelForm</source>
        <translation>Fixed-wing telemetry</translation>
    </message>
    <message>
        <source>TabBasicTelemetery</source>
        <translation>Basic telemetry</translation>
    </message>
    <message>
        <source>TabExternalTelemetery</source>
        <translation>Extended telemetry</translation>
    </message>
    <message>
        <source>LabAnalysisShake</source>
        <translation>Vibration analysis</translation>
    </message>
    <message>
        <source>LabGPSPositionQualityHigh</source>
        <translation>GPS position good</translation>
    </message>
    <message>
        <source>LabGPSPositionQualityLow</source>
        <translation>GPS position poor</translation>
    </message>
    <message>
        <source>LabGyroscopesHasbeenOverRange</source>
        <translation>Gyroscopes over range</translation>
    </message>
    <message>
        <source>LabGyroscopesNotOverRange</source>
        <translation>Gyroscopes in range</translation>
    </message>
    <message>
        <source>LabMagPosHasbeenOverRange</source>
        <translation>Magnetometer over range</translation>
    </message>
    <message>
        <source>LabMagPosnotOverRange</source>
        <translation>Magnetometer in range</translation>
    </message>
    <message>
        <source>LabMagInterfereOccurs</source>
        <translation>Magnetic interference</translation>
    </message>
    <message>
        <source>LabMagInterfereNotOccurs</source>
        <translation>No magnetic interference</translation>
    </message>
    <message>
        <source>LabMagNeedCalibration</source>
        <translation>Magnetometer needs calibration</translation>
    </message>
    <message>
        <source>LabMagDoesNotNeedCalibration</source>
        <translation>Magnetometer calibrated</translation>
    </message>
    <message>
        <source>LabAutomaticSwitch</source>
        <translation>Automatic switching</translation>
    </message>
    <message>
        <source>LabUnLocated</source>
        <translation>No fix</translation>
    </message>
    <message>
        <source>LabHighQuiltyLocated</source>
        <translation>High-quality fix</translation>
    </message>
    <message>
        <source>LabNormalQuiltyLocated</source>
        <translation>Normal fix</translation>
    </message>
    <message>
        <source>LabExternalCompassOnline</source>
        <translation>External compass online</translation>
    </message>
    <message>
        <source>LabExternalCompassOffline</source>
        <translation>External compass offline</translation>
    </message>
    <message>
        <source>LabExternalGPSOnline</source>
        <translation>External GPS online</translation>
    </message>
    <message>
        <source>LabExternalGPSOffline</source>
        <translation>External GPS offline</translation>
    </message>
    <message>
        <source>LabAltimeterOnline</source>
        <translation>Altimeter online</translation>
    </message>
    <message>
        <source>LabAltimeterOffline</source>
        <translation>Altimeter offline</translation>
    </message>
    <message>
        <source>LabBuiltInCompassInterference</source>
        <translation>Built-in compass disturbed</translation>
    </message>
    <message>
        <source>LabBuiltInCompassNonInterference</source>
        <translation>Built-in compass undisturbed</translation>
    </message>
    <message>
        <source>LabExternalCompassInterference</source>
        <translation>External compass disturbed</translation>
    </message>
    <message>
        <source>LabExternalCompassNonInterference</source>
        <translation>External compass undisturbed</translation>
    </message>
    <message>
        <source>LabUseExternalCompass</source>
        <translation>Using external compass</translation>
    </message>
    <message>
        <source>LabUseBuiltInCompass</source>
        <translation>Using built-in compass</translation>
    </message>
    <message>
        <source>LabSwitchToBuiltInCompassManually</source>
        <translation>Built-in compass (manual)</translation>
    </message>
    <message>
        <source>LabSwitchToExternalCompassManually</source>
        <translation>External compass (manual)</translation>
    </message>
    <message>
        <source>LabUseExternalGPS</source>
        <translation>Using external GPS</translation>
    </message>
    <message>
        <source>LabUseBuiltInGPS</source>
        <translation>Using built-in GPS</translation>
    </message>
    <message>
        <source>LabSwitchToBuiltInGPSManually</source>
        <translation>Built-in GPS (manual)</translation>
    </message>
    <message>
        <source>LabSwitchToExternalGPSManually</source>
        <translation>External GPS (manual)</translation>
    </message>
    <message>
        <source>LabTelemetry</source>
        <translation>Telemetry</translation>
    </message>
    <message>
        <source>LabYoke</source>
        <translation>RC</translation>
    </message>
    <message>
        <source>LabRC</source>
        <translation>RC</translation>
    </message>
    <message>
        <source>CbxAuto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>LabMax</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>LabMin</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>BtnSet</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>LabRange</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>LabAngleVelocityX</source>
        <translation>Angular rate X</translation>
    </message>
    <message>
        <source>LabAngleVelocityY</source>
        <translation>Angular rate Y</translation>
    </message>
    <message>
        <source>LabAngleVelocityZ</source>
        <translation>Angular rate Z</translation>
    </message>
    <message>
        <source>LabAngleVelocityAccX</source>
        <translation>Acceleration X</translation>
    </message>
    <message>
        <source>LabAngleVelocityAccY</source>
        <translation>Acceleration Y</translation>
    </message>
    <message>
        <source>LabAngleVelocityAccZ</source>
        <translation>Acceleration Z</translation>
    </message>
    <message>
        <source>GpbGyroXYZAnalyis</source>
        <translation>Gyroscope X/Y/Z</translation>
    </message>
    <message>
        <source>GpbAccXYZAnalyis</source>
        <translation>Accelerometer X/Y/Z</translation>
    </message>
</context>
<context>
    <name>GNCVerInfoPageForm</name>
    <message>
        <source>QK2 MR GNC</source>
        <translation>QK2 MR GNC</translation>
    </message>
    <message>
        <source>QK2 FW GNC</source>
        <translation>QK2 FW GNC</translation>
    </message>
    <message>
        <source>QK QP GNC</source>
        <translation>QK QP GNC</translation>
    </message>
    <message>
        <source>N7 MR GNC</source>
        <translation>N7 MR GNC</translation>
    </message>
    <message>
        <source>N7 FW GNC</source>
        <translation>N7 FW GNC</translation>
    </message>
    <message>
        <source>N7 QP GNC</source>
        <translation>N7 QP GNC</translation>
    </message>
    <message>
        <source>RT FW GNC</source>
        <translation>RT FW GNC</translation>
    </message>
    <message>
        <source>QK2 LX FW GNC</source>
        <translation>QK2 LX FW GNC</translation>
    </message>
    <message>
        <source>HIL MR GNC</source>
        <translation>HIL MR GNC</translation>
    </message>
    <message>
        <source>HIL FW GNC</source>
        <translation>HIL FW GNC</translation>
    </message>
    <message>
        <source>HIL QP GNC</source>
        <translation>HIL QP GNC</translation>
    </message>
    <message>
        <source>N8 MR GNC</source>
        <translation>N8 MR GNC</translation>
    </message>
    <message>
        <source>N8 FW GNC</source>
        <translation>N8 FW GNC</translation>
    </message>
    <message>
        <source>N8 QP GNC</source>
        <translation>N8 QP GNC</translation>
    </message>
    <message>
        <source>N9 MR GNC</source>
        <translation>N9 MR GNC</translation>
    </message>
    <message>
        <source>N9 FW GNC</source>
        <translation>N9 FW GNC</translation>
    </message>
    <message>
        <source>N9 QP GNC</source>
        <translation>N9 QP GNC</translation>
    </message>
    <message>
        <source>N85 MR GNC</source>
        <translation>N85 MR GNC</translation>
    </message>
    <message>
        <source>N85 FW GNC</source>
        <translation>N85 FW GNC</translation>
    </message>
    <message>
        <source>N85 QP GNC</source>
        <translation>N85 QP GNC</translation>
    </message>
    <message>
        <source>GpbGNCFirmware</source>
        <translation>Controller firmware</translation>
    </message>
    <message>
        <source>GpbImportOrExportAllParameter</source>
        <translation>Parameter file</translation>
    </message>
    <message>
        <source>LabVersionNo</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>LabBuildTime</source>
        <translation>Build time</translation>
    </message>
    <message>
        <source>BtnRestoreControlPara*</source>
        <translation>Restore defaults*</translation>
    </message>
    <message>
        <source>BtnClickFourTimesQuickly</source>
        <translation>Click four times quickly</translation>
    </message>
    <message>
        <source>LLabAllParaResetedExceptAnglesCalibratedData</source>
        <translation>All parameters are reset except the angle calibration data.</translation>
    </message>
    <message>
        <source>BtnExport</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>TipExportParaToLocalFile</source>
        <translation>Export all parameters to a file</translation>
    </message>
    <message>
        <source>BtnImport</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>TipImportParaFromLocalFile</source>
        <translation>Import all parameters from a file</translation>
    </message>
    <message>
        <source>MsgQuestion</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>MsgWantRestorePara</source>
        <translation>Restore the controller&apos;s default parameters?</translation>
    </message>
</context>
<context>
    <name>InstallationGuideForm</name>
    <message>
        <source>MsgInstGuideMainForm</source>
        <translation>Installation</translation>
    </message>
    <message>
        <source>MsgInstallationGuideForm</source>
        <translation>Installation</translation>
    </message>
    <message>
        <source>BtnTabInstallAngle</source>
        <translation>Mounting attitude</translation>
    </message>
    <message>
        <source>BtnTabGNSSAerail</source>
        <translation>GNSS antennas</translation>
    </message>
    <message>
        <source>BtnTabAvionics</source>
        <translation>Avionics</translation>
    </message>
    <message>
        <source>BtnAvionicsPara</source>
        <translation>Avionics</translation>
    </message>
    <message>
        <source>rbnCustonm</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>LabYaw</source>
        <translation>Yaw</translation>
    </message>
    <message>
        <source>LabPitch</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <source>LabRoll</source>
        <translation>Roll</translation>
    </message>
    <message>
        <source>LabDeg</source>
        <translation>deg</translation>
    </message>
    <message>
        <source>LabMeter</source>
        <translation>m</translation>
    </message>
    <message>
        <source>LabXFront</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>LabYRight</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>LabZDown</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>LabDirection</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>LabHLAng</source>
        <translation>Horizontal angle</translation>
    </message>
    <message>
        <source>GpbInstallAttitudeAngle</source>
        <translation>Mounting attitude</translation>
    </message>
    <message>
        <source>GpbMainGNSSAerialPos</source>
        <translation>Main GNSS antenna</translation>
    </message>
    <message>
        <source>GpbExternalGNSSAerialPos</source>
        <translation>External GNSS antenna</translation>
    </message>
    <message>
        <source>labGNSTextMain</source>
        <translation>Main antenna: the master receiver&apos;s antenna</translation>
    </message>
    <message>
        <source>LabGNSFollow</source>
        <translation>Second antenna: the heading receiver&apos;s antenna</translation>
    </message>
    <message>
        <source>LabFlight</source>
        <translation>Centre: the flight controller</translation>
    </message>
    <message>
        <source>LabInfo1</source>
        <translation>Offsets run from the flight controller to the antenna, in metres.</translation>
    </message>
    <message>
        <source>LabInfo2</source>
        <translation>Direction: the angle from the main to the second antenna, clockwise from the nose.</translation>
    </message>
    <message>
        <source>LabInfoHLA</source>
        <translation>Horizontal angle: the tilt of the antenna baseline against the horizontal plane.</translation>
    </message>
    <message>
        <source>labTip</source>
        <translation>Choose how the flight controller is mounted: its arrow against the vehicle&apos;s nose.</translation>
    </message>
    <message>
        <source>LabTip</source>
        <translation>Choose how the flight controller is mounted: its arrow against the vehicle&apos;s nose.</translation>
    </message>
    <message>
        <source>MsgAttitudeAngle</source>
        <translation>Mounting attitude</translation>
    </message>
    <message>
        <source>MsgGPSAerialPostion</source>
        <translation>Main GNSS antenna</translation>
    </message>
    <message>
        <source>MsgExGNSSAerialPostion</source>
        <translation>External GNSS antenna</translation>
    </message>
    <message>
        <source>MsgGPSRedundantManagement</source>
        <translation>GNSS redundancy</translation>
    </message>
    <message>
        <source>MsgMagneticDeclination</source>
        <translation>Magnetic declination</translation>
    </message>
    <message>
        <source>MsgCompassType</source>
        <translation>Compass type</translation>
    </message>
    <message>
        <source>MsgRouteMerge</source>
        <translation>Route merge</translation>
    </message>
    <message>
        <source>MsgUploadInstAngleFailed</source>
        <translation>The controller did not take the mounting attitude.</translation>
    </message>
    <message>
        <source>MsgUploadingInstallGPSAerialPostionFailed</source>
        <translation>The controller did not take the antenna position.</translation>
    </message>
    <message>
        <source>MsgUploadingGPSRedFailed</source>
        <translation>The controller did not take the GNSS redundancy setting.</translation>
    </message>
    <message>
        <source>MsgUploadingMagDecFailed</source>
        <translation>The controller did not take the magnetic declination.</translation>
    </message>
    <message>
        <source>MsgUploadingMagTypeFailed</source>
        <translation>The controller did not take the compass type.</translation>
    </message>
</context>
<context>
    <name>MRAngleVelocityForm</name>
    <message>
        <source>MsgMRAngleVelForm</source>
        <translation>Angular velocity</translation>
    </message>
    <message>
        <source>MsgMRAngleVelocityForm</source>
        <translation>Angular velocity</translation>
    </message>
    <message>
        <source>MsgMRAngleVel</source>
        <translation>Rate gains</translation>
    </message>
    <message>
        <source>MsgMRRateCtrlEx</source>
        <translation>Rate damping</translation>
    </message>
    <message>
        <source>MsgMRRateGainSch</source>
        <translation>Brake gains</translation>
    </message>
    <message>
        <source>LabMin</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>LabMax</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>CbxAuto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>BtnSet</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>LabTargetAngleVelocityX</source>
        <translation>Target rate X</translation>
    </message>
    <message>
        <source>LabAngleVelocityX</source>
        <translation>Rate X</translation>
    </message>
    <message>
        <source>LabTorqueX</source>
        <translation>Torque X</translation>
    </message>
    <message>
        <source>LabTargetAngleVelocityY</source>
        <translation>Target rate Y</translation>
    </message>
    <message>
        <source>LabAngleVelocityY</source>
        <translation>Rate Y</translation>
    </message>
    <message>
        <source>LabTorqueY</source>
        <translation>Torque Y</translation>
    </message>
    <message>
        <source>LabTargetAngleVelocityZ</source>
        <translation>Target rate Z</translation>
    </message>
    <message>
        <source>LabAngleVelocityZ</source>
        <translation>Rate Z</translation>
    </message>
    <message>
        <source>LabTorqueZ</source>
        <translation>Torque Z</translation>
    </message>
    <message>
        <source>GpbBasicSensitivity</source>
        <translation>Basic sensitivity</translation>
    </message>
    <message>
        <source>GpbBrakeVibration</source>
        <translation>Brake vibration suppression</translation>
    </message>
    <message>
        <source>LabRollResp</source>
        <translation>Roll response</translation>
    </message>
    <message>
        <source>LabRollDamp</source>
        <translation>Roll damping</translation>
    </message>
    <message>
        <source>LabPitchResp</source>
        <translation>Pitch response</translation>
    </message>
    <message>
        <source>LabPitchDamp</source>
        <translation>Pitch damping</translation>
    </message>
    <message>
        <source>LabYawResp</source>
        <translation>Yaw response</translation>
    </message>
    <message>
        <source>LabBrakeResp</source>
        <translation>Brake response</translation>
    </message>
    <message>
        <source>LabBrakeDamp</source>
        <translation>Brake damping</translation>
    </message>
    <message>
        <source>MsgUploadingMRGainSchParaFailed</source>
        <translation>The controller refused the brake gains.</translation>
    </message>
</context>
<context>
    <name>MRAttitudeForm</name>
    <message>
        <source>MsgMRAttForm</source>
        <translation>Attitude</translation>
    </message>
    <message>
        <source>MsgMRAttitudeForm</source>
        <translation>Attitude</translation>
    </message>
    <message>
        <source>MsgMRAttitude</source>
        <translation>Attitude</translation>
    </message>
    <message>
        <source>LabMin</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>LabMax</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>CbxAuto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>BtnSet</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>LabTargetPitch</source>
        <translation>Target pitch</translation>
    </message>
    <message>
        <source>LabCurrentPitch</source>
        <translation>Current pitch</translation>
    </message>
    <message>
        <source>LabTargetAngularVelocityY</source>
        <translation>Target rate Y</translation>
    </message>
    <message>
        <source>LabTargetRoll</source>
        <translation>Target roll</translation>
    </message>
    <message>
        <source>LabCurrentRoll</source>
        <translation>Current roll</translation>
    </message>
    <message>
        <source>LabTargetAngularVelocityX</source>
        <translation>Target rate X</translation>
    </message>
    <message>
        <source>LabTargetYaw</source>
        <translation>Target yaw</translation>
    </message>
    <message>
        <source>LabCurrentYaw</source>
        <translation>Current yaw</translation>
    </message>
    <message>
        <source>LabTargetAngularVelocityZ</source>
        <translation>Target rate Z</translation>
    </message>
    <message>
        <source>GpbAttitudeSensitivity</source>
        <translation>Attitude sensitivity</translation>
    </message>
    <message>
        <source>LabRollContrl</source>
        <translation>Roll</translation>
    </message>
    <message>
        <source>LabPitchContrl</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <source>LabYawContrl</source>
        <translation>Yaw</translation>
    </message>
    <message>
        <source>LabYawLimitSpeed</source>
        <translation>Yaw rate limit</translation>
    </message>
    <message>
        <source>LabDegPerSec</source>
        <translation>°/s</translation>
    </message>
    <message>
        <source>MsgUploadingMRAttitudeParaFailed</source>
        <translation>The controller refused the attitude parameters.</translation>
    </message>
</context>
<context>
    <name>MRHeightForm</name>
    <message>
        <source>MsgMRHeightForm</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>GpbHeightContrl</source>
        <translation>Height control</translation>
    </message>
    <message>
        <source>LabHeightResp</source>
        <translation>Height gain</translation>
    </message>
    <message>
        <source>LabDiffHeight</source>
        <translation>Height error</translation>
    </message>
    <message>
        <source>LabCurrentVelocity</source>
        <translation>Climb rate</translation>
    </message>
    <message>
        <source>LabTargetVelocity</source>
        <translation>Target climb</translation>
    </message>
    <message>
        <source>LabTargetVeloctiy</source>
        <translation>Target climb</translation>
    </message>
    <message>
        <source>LabThrottle</source>
        <translation>Throttle</translation>
    </message>
    <message>
        <source>LabMax</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>LabMin</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>CbxAuto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>BtnSet</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>MsgOLCParaII</source>
        <translation>Height control</translation>
    </message>
    <message>
        <source>MsgUploadingMROLCParaFailed</source>
        <translation>The controller refused the height control parameter.</translation>
    </message>
</context>
<context>
    <name>MRLocationForm</name>
    <message>
        <source>MsgMRLocationForm</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>GpbLocationContrl</source>
        <translation>Location control</translation>
    </message>
    <message>
        <source>LabMobility</source>
        <translation>Mobility</translation>
    </message>
    <message>
        <source>LabPosition</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>LabNorthBoundError</source>
        <translation>North error</translation>
    </message>
    <message>
        <source>LabTargetNorthBoundVelocity</source>
        <translation>Target north</translation>
    </message>
    <message>
        <source>LabCurrentNorthBoundVelocity</source>
        <translation>Current north</translation>
    </message>
    <message>
        <source>LabEastBoundError</source>
        <translation>East error</translation>
    </message>
    <message>
        <source>LabTargetEastBoundVelocity</source>
        <translation>Target east</translation>
    </message>
    <message>
        <source>LabCurrentEastBoundVelocity</source>
        <translation>Current east</translation>
    </message>
    <message>
        <source>LabMax</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>LabMin</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>CbxAuto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>BtnSet</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>MsgMRLocationHVelAttCtrl</source>
        <translation>Position sensitivity</translation>
    </message>
    <message>
        <source>MsgMRHorVelocityAttitudeEx</source>
        <translation>Mobility</translation>
    </message>
</context>
<context>
    <name>MRParaCfgPageForm</name>
    <message>
        <source>BtnVIBSupp</source>
        <translation>Vibration suppression</translation>
    </message>
    <message>
        <source>MRVIBAnalyze</source>
        <translation>Vibration suppression</translation>
    </message>
    <message>
        <source>MsgMRParaCfgForm</source>
        <translation>Multirotor parameters</translation>
    </message>
    <message>
        <source>BtnMRAngleVelocityPara</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>BtnMRAttitudePara</source>
        <translation>Attitude</translation>
    </message>
    <message>
        <source>BtnMRHeightPara</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>BtnMRLocationPara</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>BtnGimbalFollowMe</source>
        <translation>Gimbal follow</translation>
    </message>
    <message>
        <source>MsgMRAngleVelocity</source>
        <translation>Angular velocity</translation>
    </message>
    <message>
        <source>MsgMRAttitude</source>
        <translation>Attitude</translation>
    </message>
    <message>
        <source>MsgMRHeight</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>MsgMRLocation</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>MsgMRGimbalFollowMe</source>
        <translation>Gimbal follow</translation>
    </message>
</context>
<context>
    <name>MRTelemetryCfgPageForm</name>
    <message>
        <source>GpbSingleVoltage</source>
        <translation>Cell voltages</translation>
    </message>
    <message>
        <source>GpbAdditionalInfo</source>
        <translation>Additional information</translation>
    </message>
    <message>
        <source>GpbGyroXYZAnalyis</source>
        <translation>Gyroscope X/Y/Z</translation>
    </message>
    <message>
        <source>GpbAccXYZAnalyis</source>
        <translation>Accelerometer X/Y/Z</translation>
    </message>
    <message>
        <source>LabSensorState</source>
        <translation>Sensor state</translation>
    </message>
    <message>
        <source>LabFCMode</source>
        <translation>Flight mode</translation>
    </message>
    <message>
        <source>LabFCSubMode</source>
        <translation>Sub-mode</translation>
    </message>
    <message>
        <source>LabNavgationStatus</source>
        <translation>Navigation source</translation>
    </message>
    <message>
        <source>LabFlightPhase</source>
        <translation>Flight phase</translation>
    </message>
    <message>
        <source>LabTargetAttitudeAngle</source>
        <translation>Target attitude (°)</translation>
    </message>
    <message>
        <source>LabAttitudeAngle</source>
        <translation>Attitude (°)</translation>
    </message>
    <message>
        <source>LabTargetVelocity</source>
        <translation>Target angular rate (°/s)</translation>
    </message>
    <message>
        <source>LabAngleVelocity</source>
        <translation>Angular rate (°/s)</translation>
    </message>
    <message>
        <source>LabTargetVelocityNED</source>
        <translation>Target velocity NED (m/s)</translation>
    </message>
    <message>
        <source>LabVelocityNED</source>
        <translation>Velocity NED (m/s)</translation>
    </message>
    <message>
        <source>LabTargetAltitude</source>
        <translation>Target altitude (m)</translation>
    </message>
    <message>
        <source>LabCurrentAltitude</source>
        <translation>Altitude (m)</translation>
    </message>
    <message>
        <source>LabAltitudeAccuracy</source>
        <translation>Altitude deviation (m)</translation>
    </message>
    <message>
        <source>LabLocation</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>LabManualControl</source>
        <translation>Manual control</translation>
    </message>
    <message>
        <source>LabMotorControl</source>
        <translation>Motor output</translation>
    </message>
    <message>
        <source>LabMRFCOutput</source>
        <translation>Controller output</translation>
    </message>
    <message>
        <source>LabTargetTurnRate</source>
        <translation>Target turn rate</translation>
    </message>
    <message>
        <source>LabTurnRate</source>
        <translation>Turn rate</translation>
    </message>
    <message>
        <source>LabTime</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>LabCPUUsage</source>
        <translation>CPU usage</translation>
    </message>
    <message>
        <source>LabPDOP</source>
        <translation>PDOP</translation>
    </message>
    <message>
        <source>LabHorizontalLocACC</source>
        <translation>Horizontal accuracy (m)</translation>
    </message>
    <message>
        <source>LabSatelliteNum</source>
        <translation>Satellites</translation>
    </message>
    <message>
        <source>LabDistanceToGo</source>
        <translation>Distance to go (m)</translation>
    </message>
    <message>
        <source>LabLateralDistance</source>
        <translation>Lateral offset (m)</translation>
    </message>
    <message>
        <source>LabLateralVelocity</source>
        <translation>Lateral speed (m/s)</translation>
    </message>
    <message>
        <source>LabDeviceStatus</source>
        <translation>Device status</translation>
    </message>
    <message>
        <source>LabInfoCode1</source>
        <translation>Info code 1</translation>
    </message>
    <message>
        <source>LabInfoCode2</source>
        <translation>Info code 2</translation>
    </message>
    <message>
        <source>LabCameraCnt</source>
        <translation>Photos taken</translation>
    </message>
    <message>
        <source>LabLinkCounter</source>
        <translation>Link counters</translation>
    </message>
    <message>
        <source>LabTargetLocation</source>
        <translation>Target position</translation>
    </message>
    <message>
        <source>LabTargetAirlineNo</source>
        <translation>Target route</translation>
    </message>
    <message>
        <source>LabTargetPositionNo</source>
        <translation>Target waypoint</translation>
    </message>
    <message>
        <source>LabActuatorDuration</source>
        <translation>Actuator duration</translation>
    </message>
    <message>
        <source>LabActuatorDuration </source>
        <translation>Actuator duration</translation>
    </message>
    <message>
        <source>LabCircleNo</source>
        <translation>Circle count</translation>
    </message>
    <message>
        <source>LabSystemVoltage</source>
        <translation>System voltage (V)</translation>
    </message>
    <message>
        <source>LabSystemVoltage </source>
        <translation>System voltage (V)</translation>
    </message>
    <message>
        <source>LabBattaryVoltage</source>
        <translation>Supply voltage (V)</translation>
    </message>
    <message>
        <source>LabGroundLevel</source>
        <translation>Ground level (m)</translation>
    </message>
    <message>
        <source>LabTemperature</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>LabCounter</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>LabVersionNo</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>LabNumber</source>
        <translation>Battery number</translation>
    </message>
    <message>
        <source>LabCircuitCurrent</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>LabSOC</source>
        <translation>Charge</translation>
    </message>
    <message>
        <source>LabCapacity</source>
        <translation>Capacity</translation>
    </message>
    <message>
        <source>LabTemperatureDeg</source>
        <translation>Temperature (°C)</translation>
    </message>
    <message>
        <source>LabRemainLoopCount</source>
        <translation>Remaining loops</translation>
    </message>
    <message>
        <source>LabVoyage</source>
        <translation>Distance flown (km)</translation>
    </message>
    <message>
        <source>LabGPSFixMode</source>
        <translation>GPS fix</translation>
    </message>
    <message>
        <source>LabGPSAltitude</source>
        <translation>GPS altitude</translation>
    </message>
    <message>
        <source>LabGPSVerticalAccuracy</source>
        <translation>GPS vertical accuracy</translation>
    </message>
    <message>
        <source>LabCurrentAcceleratorXYZ</source>
        <translation>Acceleration XYZ</translation>
    </message>
    <message>
        <source>LabExternalSensorState</source>
        <translation>External sensors</translation>
    </message>
    <message>
        <source>LabCompassState</source>
        <translation>Compass state</translation>
    </message>
    <message>
        <source>LabCompassRedundantState</source>
        <translation>Compass in use</translation>
    </message>
    <message>
        <source>LabCompasssRedundantMode</source>
        <translation>Compass switching</translation>
    </message>
    <message>
        <source>LabGPSRedundantState</source>
        <translation>GPS in use</translation>
    </message>
    <message>
        <source>LabGPSRedundantMode</source>
        <translation>GPS switching</translation>
    </message>
    <message>
        <source>LabExternalGPSFixMode</source>
        <translation>External GPS fix</translation>
    </message>
    <message>
        <source>LabExternalGPSPDOP</source>
        <translation>External GPS PDOP</translation>
    </message>
    <message>
        <source>LabExternalGPSHorizontalAccuracy</source>
        <translation>External GPS horizontal accuracy</translation>
    </message>
    <message>
        <source>LabExternalGPSVerticalAccuracy</source>
        <translation>External GPS vertical accuracy</translation>
    </message>
    <message>
        <source>LabExternalGPSSatelliteNumber</source>
        <translation>External GPS satellites</translation>
    </message>
    <message>
        <source>LabExternalGPSAltitude</source>
        <translation>External GPS altitude</translation>
    </message>
    <message>
        <source>LabExternalGPSCount</source>
        <translation>External GPS count</translation>
    </message>
    <message>
        <source>LabRelativeAltimeter</source>
        <translation>Relative altimeter</translation>
    </message>
    <message>
        <source>LabAltimeterSignal</source>
        <translation>Altimeter signal</translation>
    </message>
    <message>
        <source>LabCompensatedAltimeter</source>
        <translation>Altimeter compensation</translation>
    </message>
    <message>
        <source>GpbTelemetryStructureHighFrequancy</source>
        <translation>Telemetry (high rate)</translation>
    </message>
    <message>
        <source>GpbTelemetryStructureLowFrequancy</source>
        <translation>Telemetry (low rate)</translation>
    </message>
    <message>
        <source>GpbSmartBatteryInfo</source>
        <translation>Smart battery</translation>
    </message>
    <message>
        <source>GpbAdditinalInfoLowFrequncy</source>
        <translation>Additional information (low rate)</translation>
    </message>
    <message>
        <source>GpbExternalSensorInfoLowFrequncy</source>
        <translation>External sensors (low rate)</translation>
    </message>
    <message>
        <source>LabGPSPositionQuality</source>
        <translation>GPS position quality</translation>
    </message>
    <message>
        <source>LabMagPosOverRange</source>
        <translation>Magnetometer range</translation>
    </message>
    <message>
        <source>LabMagInterfere</source>
        <translation>Magnetic interference</translation>
    </message>
    <message>
        <source>LabMagNeedCali</source>
        <translation>Magnetometer calibration</translation>
    </message>
    <message>
        <source>LabGyroscopesOverRange</source>
        <translation>Gyroscope range</translation>
    </message>
    <message>
        <source>LabAngleVelocityX</source>
        <translation>Angular rate X</translation>
    </message>
    <message>
        <source>LabAngleVelocityY</source>
        <translation>Angular rate Y</translation>
    </message>
    <message>
        <source>LabAngleVelocityZ</source>
        <translation>Angular rate Z</translation>
    </message>
    <message>
        <source>LabAngleVelocityAccX</source>
        <translation>Acceleration X</translation>
    </message>
    <message>
        <source>LabAngleVelocityAccY</source>
        <translation>Acceleration Y</translation>
    </message>
    <message>
        <source>LabAngleVelocityAccZ</source>
        <translation>Acceleration Z</translation>
    </message>
    <message>
        <source>LabBasicTelemetery</source>
        <translation>Basic telemetry</translation>
    </message>
    <message>
        <source>LabExternalTelemetery</source>
        <translation>Extended telemetry</translation>
    </message>
    <message>
        <source>LabAnalysisShake</source>
        <translation>Vibration analysis</translation>
    </message>
    <message>
        <source>LabGPSPositionQualityHigh</source>
        <translation>GPS position good</translation>
    </message>
    <message>
        <source>LabGPSPositionQualityLow</source>
        <translation>GPS position poor</translation>
    </message>
    <message>
        <source>LabGyroscopesHasbeenOverRange</source>
        <translation>Gyroscopes over range</translation>
    </message>
    <message>
        <source>LabGyroscopesNotOverRange</source>
        <translation>Gyroscopes in range</translation>
    </message>
    <message>
        <source>LabMagPosHasbeenOverRange</source>
        <translation>Magnetometer over range</translation>
    </message>
    <message>
        <source>LabMagPosnotOverRange</source>
        <translation>Magnetometer in range</translation>
    </message>
    <message>
        <source>LabMagInterfereOccurs</source>
        <translation>Magnetic interference</translation>
    </message>
    <message>
        <source>LabMagInterfereNotOccurs</source>
        <translation>No magnetic interference</translation>
    </message>
    <message>
        <source>LabMagNeedCalibration</source>
        <translation>Magnetometer needs calibration</translation>
    </message>
    <message>
        <source>LabMagDoesNotNeedCalibration</source>
        <translation>Magnetometer calibrated</translation>
    </message>
    <message>
        <source>LabAutomaticSwitch</source>
        <translation>Automatic switching</translation>
    </message>
    <message>
        <source>LabUnLocated</source>
        <translation>No fix</translation>
    </message>
    <message>
        <source>LabHighQuiltyLocated</source>
        <translation>High-quality fix</translation>
    </message>
    <message>
        <source>LabNormalQuiltyLocated</source>
        <translation>Normal fix</translation>
    </message>
    <message>
        <source>LabTelemetry</source>
        <translation>Telemetry</translation>
    </message>
    <message>
        <source>LabRC</source>
        <translation>RC</translation>
    </message>
    <message>
        <source>LabExternalCompassOnline</source>
        <translation>External compass online</translation>
    </message>
    <message>
        <source>LabExternalCompassOffline</source>
        <translation>External compass offline</translation>
    </message>
    <message>
        <source>LabExternalGPSOnline</source>
        <translation>External GPS online</translation>
    </message>
    <message>
        <source>LabExternalGPSOffline</source>
        <translation>External GPS offline</translation>
    </message>
    <message>
        <source>LabAltimeterOnline</source>
        <translation>Altimeter online</translation>
    </message>
    <message>
        <source>LabAltimeterOffline</source>
        <translation>Altimeter offline</translation>
    </message>
    <message>
        <source>LabBuiltInCompassInterference</source>
        <translation>Built-in compass disturbed</translation>
    </message>
    <message>
        <source>LabBuiltInCompassNonInterference</source>
        <translation>Built-in compass undisturbed</translation>
    </message>
    <message>
        <source>LabExternalCompassInterference</source>
        <translation>External compass disturbed</translation>
    </message>
    <message>
        <source>LabExternalCompassNonInterference</source>
        <translation>External compass undisturbed</translation>
    </message>
    <message>
        <source>LabUseExternalCompass</source>
        <translation>Using external compass</translation>
    </message>
    <message>
        <source>LabUseBuiltInCompass</source>
        <translation>Using built-in compass</translation>
    </message>
    <message>
        <source>LabSwitchToBuiltInCompassManually</source>
        <translation>Built-in compass (manual)</translation>
    </message>
    <message>
        <source>LabSwitchToExternalCompassManually</source>
        <translation>External compass (manual)</translation>
    </message>
    <message>
        <source>LabUseExternalGPS</source>
        <translation>Using external GPS</translation>
    </message>
    <message>
        <source>LabUseBuiltInGPS</source>
        <translation>Using built-in GPS</translation>
    </message>
    <message>
        <source>LabSwitchToBuiltInGPSManually</source>
        <translation>Built-in GPS (manual)</translation>
    </message>
    <message>
        <source>LabSwitchToExternalGPSManually</source>
        <translation>External GPS (manual)</translation>
    </message>
    <message>
        <source>MsgMRTelInfoForm</source>
        <translation>Multirotor telemetry</translation>
    </message>
</context>
<context>
    <name>PayloadParaForm</name>
    <message>
        <source>MsgPayloadParaForm</source>
        <translation>Payload</translation>
    </message>
    <message>
        <source>GpbCameraSetupPara</source>
        <translation>Camera installation</translation>
    </message>
    <message>
        <source>GpbCameraCapPara</source>
        <translation>Camera capture</translation>
    </message>
    <message>
        <source>LabPosXFont</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>LabPosYRight</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>LabPosZDown</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>LabYaw</source>
        <translation>Yaw</translation>
    </message>
    <message>
        <source>LabPitch</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <source>LabRoll</source>
        <translation>Roll</translation>
    </message>
    <message>
        <source>LabMinShutterTime</source>
        <translation>Minimum shutter time</translation>
    </message>
    <message>
        <source>MsgCameraSetupPara</source>
        <translation>Camera installation</translation>
    </message>
    <message>
        <source>MsgCameraCapPara</source>
        <translation>Camera capture</translation>
    </message>
    <message>
        <source>MsgUploadingCameraSetupParaFailed</source>
        <translation>The controller refused the camera installation.</translation>
    </message>
    <message>
        <source>MsgUploadingCameraCapPara2Failed</source>
        <translation>The controller refused the camera capture setting.</translation>
    </message>
</context>
<context>
    <name>ProtectFuncForm</name>
    <message>
        <source>MsgProtectFuncForm</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>BtnTabEnergyPower</source>
        <translation>Energy and power</translation>
    </message>
    <message>
        <source>MsgEnergyPower</source>
        <translation>Energy and power protection</translation>
    </message>
    <message>
        <source>BtnTabDataLinkNav</source>
        <translation>Data link and navigation</translation>
    </message>
    <message>
        <source>MsgDLNav</source>
        <translation>Data link and navigation protection</translation>
    </message>
    <message>
        <source>BtnTabAttManage</source>
        <translation>Attitude management</translation>
    </message>
    <message>
        <source>MsgAttitudeMgr</source>
        <translation>Attitude management protection</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>MsgError</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>MsgNeedConnectGNC</source>
        <translation>No flight controller answered.</translation>
    </message>
    <message>
        <source>MsgLinkNotOpened</source>
        <translation>The link to the flight controller could not be opened: see sysconfig.xml and the device. Choose the firmware type in the next window.</translation>
    </message>
    <message>
        <source>MsgSystemReason</source>
        <translation>The system reports:</translation>
    </message>
    <message>
        <source>MsgSerialPortNotOpened</source>
        <translation>No flight controller can answer: the serial port of sysconfig.xml cannot be opened. Choose the firmware type: Keldrovane tries the port again every few seconds and connects as soon as it opens. Serial port:</translation>
    </message>
    <message>
        <source>MsgSystemConfigMissing</source>
        <translation>Keldrovane cannot find its settings file:</translation>
    </message>
    <message>
        <source>MsgSystemConfigUnreadable</source>
        <translation>Keldrovane cannot read its settings file (not a well-formed XML file):</translation>
    </message>
    <message>
        <source>MsgStartInWorkingDir</source>
        <translation>The program reads sysconfig.xml, syslan.xml, kvconfig.xml and its translation files from the directory it is started in: start it from its working directory.</translation>
    </message>
    <message>
        <source>MsgChooseTypeNext</source>
        <translation>Choose its firmware type in the next window; a controller that answers meanwhile selects its type there.</translation>
    </message>
</context>
<context>
    <name>QPTelemetryCfgPageForm</name>
    <message>
        <source>GpbTelemetryStructureHighFreq</source>
        <translation>Telemetry (high rate)</translation>
    </message>
    <message>
        <source>GpbTelemetryStructureHighFrequancy</source>
        <translation>Telemetry (high rate)</translation>
    </message>
    <message>
        <source>GpbAdditionalInfo</source>
        <translation>Additional information</translation>
    </message>
    <message>
        <source>GpbSmartBatteryInfo</source>
        <translation>Smart battery</translation>
    </message>
    <message>
        <source>LabSmartBatteryInfo</source>
        <translation>Smart battery</translation>
    </message>
    <message>
        <source>GpbSingleVoltage</source>
        <translation>Cell voltages</translation>
    </message>
    <message>
        <source>LabSingleVoltage</source>
        <translation>Cell voltages (V)</translation>
    </message>
    <message>
        <source>GpbTelemetryStructureLowFreq</source>
        <translation>Telemetry (low rate)</translation>
    </message>
    <message>
        <source>GpbAdditinalInfoLowFrequncy</source>
        <translation>Additional information (low rate)</translation>
    </message>
    <message>
        <source>GpbAdditionalInfoLowFrequancy</source>
        <translation>Additional information (low rate)</translation>
    </message>
    <message>
        <source>GpbExternalSensorInfoLowFrequncy</source>
        <translation>External sensors (low rate)</translation>
    </message>
    <message>
        <source>GpbSensorInfoLowFrequancy</source>
        <translation>External sensors (low rate)</translation>
    </message>
    <message>
        <source>LabLinkCounter</source>
        <translation>Link counters</translation>
    </message>
    <message>
        <source>LabNavgationStatus</source>
        <translation>Navigation source</translation>
    </message>
    <message>
        <source>LabTargetAttitudeAngle</source>
        <translation>Target attitude (°)</translation>
    </message>
    <message>
        <source>LabAttitudeAngle</source>
        <translation>Attitude (°)</translation>
    </message>
    <message>
        <source>LabAngleVelocity</source>
        <translation>Angular rate (°/s)</translation>
    </message>
    <message>
        <source>LabTargetAltitude</source>
        <translation>Target altitude (m)</translation>
    </message>
    <message>
        <source>LabCurrentAltitude</source>
        <translation>Altitude (m)</translation>
    </message>
    <message>
        <source>LabTargetVelocity</source>
        <translation>Target velocity NED (m/s)</translation>
    </message>
    <message>
        <source>LabVelocityNED</source>
        <translation>Velocity NED (m/s)</translation>
    </message>
    <message>
        <source>LabTargetCAS</source>
        <translation>Target airspeed (m/s)</translation>
    </message>
    <message>
        <source>LabCASTAS</source>
        <translation>Airspeed CAS/TAS (m/s)</translation>
    </message>
    <message>
        <source>LabFCMode</source>
        <translation>Flight mode</translation>
    </message>
    <message>
        <source>LabFCSubMode</source>
        <translation>Sub-mode</translation>
    </message>
    <message>
        <source>LabFCModeStatus</source>
        <translation>Mode state</translation>
    </message>
    <message>
        <source>LabFlightPhase</source>
        <translation>Flight phase</translation>
    </message>
    <message>
        <source>LabLocation</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>LabYokeControl</source>
        <translation>RC channels</translation>
    </message>
    <message>
        <source>LabFWFCOutput</source>
        <translation>Fixed-wing output</translation>
    </message>
    <message>
        <source>LabMRFCOutput</source>
        <translation>Multirotor output</translation>
    </message>
    <message>
        <source>LabMotorOutput</source>
        <translation>Motor output</translation>
    </message>
    <message>
        <source>LabEngineSpeed</source>
        <translation>Engine speed (rpm)</translation>
    </message>
    <message>
        <source>LabTime</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>LabCPUUsage</source>
        <translation>CPU usage</translation>
    </message>
    <message>
        <source>LabPDOP</source>
        <translation>PDOP</translation>
    </message>
    <message>
        <source>LabAltitudeAccuracy</source>
        <translation>Altitude deviation (m)</translation>
    </message>
    <message>
        <source>LabDeviceStatus</source>
        <translation>Device status</translation>
    </message>
    <message>
        <source>LabHorizontalLocACC</source>
        <translation>Horizontal accuracy (m)</translation>
    </message>
    <message>
        <source>LabLateralDistance</source>
        <translation>Lateral offset (m)</translation>
    </message>
    <message>
        <source>LabInfoCode1</source>
        <translation>Info code 1</translation>
    </message>
    <message>
        <source>LabSatelliteNum</source>
        <translation>Satellites</translation>
    </message>
    <message>
        <source>LabLateralVelocity</source>
        <translation>Lateral speed (m/s)</translation>
    </message>
    <message>
        <source>LabInfoCode2</source>
        <translation>Info code 2</translation>
    </message>
    <message>
        <source>LabDistanceToGo</source>
        <translation>Distance to go (m)</translation>
    </message>
    <message>
        <source>LabDistanceToTarget</source>
        <translation>Distance to target (m)</translation>
    </message>
    <message>
        <source>LabDistancetoTarget</source>
        <translation>Distance to target (m)</translation>
    </message>
    <message>
        <source>LabCameraCnt</source>
        <translation>Photos taken</translation>
    </message>
    <message>
        <source>LabSensorState</source>
        <translation>Sensor state</translation>
    </message>
    <message>
        <source>LabGPSPositionQuality</source>
        <translation>GPS position quality</translation>
    </message>
    <message>
        <source>LabGyroscopesOverRange</source>
        <translation>Gyroscope range</translation>
    </message>
    <message>
        <source>LabMagPosOverRange</source>
        <translation>Magnetometer range</translation>
    </message>
    <message>
        <source>LabMagInterfere</source>
        <translation>Magnetic interference</translation>
    </message>
    <message>
        <source>LabMagNeedCali</source>
        <translation>Magnetometer calibration</translation>
    </message>
    <message>
        <source>LabCounter</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>LabVersionNo</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>LabNumber</source>
        <translation>Battery number</translation>
    </message>
    <message>
        <source>LabCircuitCurrent</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>LabSOC</source>
        <translation>Charge</translation>
    </message>
    <message>
        <source>LabCapacity</source>
        <translation>Capacity</translation>
    </message>
    <message>
        <source>LabTemperature</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>LabTemperatureDeg</source>
        <translation>Temperature (°C)</translation>
    </message>
    <message>
        <source>LabTargetAirlineNo</source>
        <translation>Target route</translation>
    </message>
    <message>
        <source>LabTargetPositionNo</source>
        <translation>Target waypoint</translation>
    </message>
    <message>
        <source>LabTargetLocation</source>
        <translation>Target position</translation>
    </message>
    <message>
        <source>LabActuatorDuration</source>
        <translation>Actuator duration</translation>
    </message>
    <message>
        <source>LabCircleNo</source>
        <translation>Circle count</translation>
    </message>
    <message>
        <source>LabSystemVoltage</source>
        <translation>System voltage (V)</translation>
    </message>
    <message>
        <source>LabActuatorVoltage</source>
        <translation>Actuator voltage (V)</translation>
    </message>
    <message>
        <source>LabGroundLevel</source>
        <translation>Ground level (m)</translation>
    </message>
    <message>
        <source>LabRemainLoopCount</source>
        <translation>Remaining loops</translation>
    </message>
    <message>
        <source>LabGPSFixMode</source>
        <translation>GPS fix</translation>
    </message>
    <message>
        <source>LabCurrentAcceleratorXYZ</source>
        <translation>Acceleration XYZ</translation>
    </message>
    <message>
        <source>LabVoyage</source>
        <translation>Distance flown (km)</translation>
    </message>
    <message>
        <source>LabGPSAltitude</source>
        <translation>GPS altitude</translation>
    </message>
    <message>
        <source>LabGPSVerticalAccuracy</source>
        <translation>GPS vertical accuracy</translation>
    </message>
    <message>
        <source>LabExternalSensorState</source>
        <translation>External sensors</translation>
    </message>
    <message>
        <source>LabCompassRedundantMode</source>
        <translation>Compass switching</translation>
    </message>
    <message>
        <source>LabCompassRedundantState</source>
        <translation>Compass switching</translation>
    </message>
    <message>
        <source>LabCompassRedundantSwitchState</source>
        <translation>Compass in use</translation>
    </message>
    <message>
        <source>LabCompassState</source>
        <translation>Compass state</translation>
    </message>
    <message>
        <source>LabGPSRedundantMode</source>
        <translation>GPS switching</translation>
    </message>
    <message>
        <source>LabGPSRedundantState</source>
        <translation>GPS switching</translation>
    </message>
    <message>
        <source>LabGPSRedundantSwitchState</source>
        <translation>GPS in use</translation>
    </message>
    <message>
        <source>LabRelativeAltimeter</source>
        <translation>Relative altimeter</translation>
    </message>
    <message>
        <source>LabAltimeterSignal</source>
        <translation>Altimeter signal</translation>
    </message>
    <message>
        <source>LabExternalGPSFixMode</source>
        <translation>External GPS fix</translation>
    </message>
    <message>
        <source>LabExternalGPSPDOP</source>
        <translation>External GPS PDOP</translation>
    </message>
    <message>
        <source>LabExternalGPSHorizontalAccuracy</source>
        <translation>External GPS horizontal accuracy</translation>
    </message>
    <message>
        <source>LabExternalGPSVerticalAccuracy</source>
        <translation>External GPS vertical accuracy</translation>
    </message>
    <message>
        <source>LabExternalGPSSatelliteNumber</source>
        <translation>External GPS satellites</translation>
    </message>
    <message>
        <source>LabExternalGPSAltitude</source>
        <translation>External GPS altitude</translation>
    </message>
    <message>
        <source>LabExternalGPSCount</source>
        <translation>External GPS count</translation>
    </message>
    <message>
        <source>LabCompensatedAltimeter</source>
        <translation>Altimeter compensation</translation>
    </message>
    <message>
        <source>LabAltimeterCompensated</source>
        <translation>Altimeter compensation</translation>
    </message>
    <message>
        <source>MsgQPTelForm</source>
        <translation>Quad-plane telemetry</translation>
    </message>
    <message>
        <source>LabBasicTelemetery</source>
        <translation>Basic telemetry</translation>
    </message>
    <message>
        <source>LabExternalTelemetery</source>
        <translation>Extended telemetry</translation>
    </message>
    <message>
        <source>LabAnalysisShake</source>
        <translation>Vibration analysis</translation>
    </message>
    <message>
        <source>LabGPSPositionQualityHigh</source>
        <translation>GPS position good</translation>
    </message>
    <message>
        <source>LabGPSPositionQualityLow</source>
        <translation>GPS position poor</translation>
    </message>
    <message>
        <source>LabGyroscopesHasbeenOverRange</source>
        <translation>Gyroscopes over range</translation>
    </message>
    <message>
        <source>LabGyroscopesNotOverRange</source>
        <translation>Gyroscopes in range</translation>
    </message>
    <message>
        <source>LabMagPosHasbeenOverRange</source>
        <translation>Magnetometer over range</translation>
    </message>
    <message>
        <source>LabMagPosnotOverRange</source>
        <translation>Magnetometer in range</translation>
    </message>
    <message>
        <source>LabMagInterfereOccurs</source>
        <translation>Magnetic interference</translation>
    </message>
    <message>
        <source>LabMagInterfereNotOccurs</source>
        <translation>No magnetic interference</translation>
    </message>
    <message>
        <source>LabMagNeedCalibration</source>
        <translation>Magnetometer needs calibration</translation>
    </message>
    <message>
        <source>LabMagDoesNotNeedCalibration</source>
        <translation>Magnetometer calibrated</translation>
    </message>
    <message>
        <source>LabAutomaticSwitch</source>
        <translation>Automatic switching</translation>
    </message>
    <message>
        <source>LabUnLocated</source>
        <translation>No fix</translation>
    </message>
    <message>
        <source>LabHighQuiltyLocated</source>
        <translation>High-quality fix</translation>
    </message>
    <message>
        <source>LabNormalQuiltyLocated</source>
        <translation>Normal fix</translation>
    </message>
    <message>
        <source>LabExternalCompassOnline</source>
        <translation>External compass online</translation>
    </message>
    <message>
        <source>LabExternalCompassOffline</source>
        <translation>External compass offline</translation>
    </message>
    <message>
        <source>LabExternalGPSOnline</source>
        <translation>External GPS online</translation>
    </message>
    <message>
        <source>LabExternalGPSOffline</source>
        <translation>External GPS offline</translation>
    </message>
    <message>
        <source>LabAltimeterOnline</source>
        <translation>Altimeter online</translation>
    </message>
    <message>
        <source>LabAltimeterOffline</source>
        <translation>Altimeter offline</translation>
    </message>
    <message>
        <source>LabBuiltInCompassInterference</source>
        <translation>Built-in compass disturbed</translation>
    </message>
    <message>
        <source>LabBuiltInCompassNonInterference</source>
        <translation>Built-in compass undisturbed</translation>
    </message>
    <message>
        <source>LabExternalCompassInterference</source>
        <translation>External compass disturbed</translation>
    </message>
    <message>
        <source>LabExternalCompassNonInterference</source>
        <translation>External compass undisturbed</translation>
    </message>
    <message>
        <source>LabUseExternalCompass</source>
        <translation>Using external compass</translation>
    </message>
    <message>
        <source>LabUseBuiltInCompass</source>
        <translation>Using built-in compass</translation>
    </message>
    <message>
        <source>LabSwitchToBuiltInCompassManually</source>
        <translation>Built-in compass (manual)</translation>
    </message>
    <message>
        <source>LabSwitchToExternalCompassManually</source>
        <translation>External compass (manual)</translation>
    </message>
    <message>
        <source>LabUseExternalGPS</source>
        <translation>Using external GPS</translation>
    </message>
    <message>
        <source>LabUseBuiltInGPS</source>
        <translation>Using built-in GPS</translation>
    </message>
    <message>
        <source>LabSwitchToBuiltInGPSManually</source>
        <translation>Built-in GPS (manual)</translation>
    </message>
    <message>
        <source>LabSwitchToExternalGPSManually</source>
        <translation>External GPS (manual)</translation>
    </message>
    <message>
        <source>LabTelemetry</source>
        <translation>Telemetry</translation>
    </message>
    <message>
        <source>LabYoke</source>
        <translation>RC</translation>
    </message>
    <message>
        <source>LabRC</source>
        <translation>RC</translation>
    </message>
    <message>
        <source>CbxAuto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>LabMax</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>LabMin</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>BtnSet</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>LabRange</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>LabAngleVelocityX</source>
        <translation>Angular rate X</translation>
    </message>
    <message>
        <source>LabAngleVelocityY</source>
        <translation>Angular rate Y</translation>
    </message>
    <message>
        <source>LabAngleVelocityZ</source>
        <translation>Angular rate Z</translation>
    </message>
    <message>
        <source>LabAngleVelocityAccX</source>
        <translation>Acceleration X</translation>
    </message>
    <message>
        <source>LabAngleVelocityAccY</source>
        <translation>Acceleration Y</translation>
    </message>
    <message>
        <source>LabAngleVelocityAccZ</source>
        <translation>Acceleration Z</translation>
    </message>
    <message>
        <source>GpbGyroXYZAnalyis</source>
        <translation>Gyroscope X/Y/Z</translation>
    </message>
    <message>
        <source>GpbAccXYZAnalyis</source>
        <translation>Accelerometer X/Y/Z</translation>
    </message>
</context>
<context>
    <name>TelemetryChartPanel</name>
    <message>
        <source>CbxAuto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>LabMax</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>LabMin</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>BtnSet</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>LabRange</source>
        <translation>Range</translation>
    </message>
</context>
<context>
    <name>TelemetryInfo</name>
    <message>
        <source>FC_WAITING</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>FC_GYRO_STABILITY</source>
        <translation>Gyro stabilization</translation>
    </message>
    <message>
        <source>FC_ATTI_REMOTE</source>
        <translation>Attitude remote control</translation>
    </message>
    <message>
        <source>FC_POS_ATTI_REMOTE</source>
        <translation>Position-attitude remote control</translation>
    </message>
    <message>
        <source>FC_POS_VEL_REMOTE</source>
        <translation>Position-velocity remote control</translation>
    </message>
    <message>
        <source>FC_HOME</source>
        <translation>Return home</translation>
    </message>
    <message>
        <source>FC_POINT</source>
        <translation>Point flight</translation>
    </message>
    <message>
        <source>FC_LINE</source>
        <translation>Route flight</translation>
    </message>
    <message>
        <source>FC_LAND</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>FC_FOLLOW</source>
        <translation>Follow</translation>
    </message>
    <message>
        <source>FC_POS_JUNIOR</source>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>FC_POS_SENIOR</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>FC_HOME_STARTING</source>
        <translation>Starting</translation>
    </message>
    <message>
        <source>FC_HOME_CLIMBING</source>
        <translation>Climbing</translation>
    </message>
    <message>
        <source>FC_HOME_AIMING</source>
        <translation>Turning to home</translation>
    </message>
    <message>
        <source>FC_HOME_RETURNING</source>
        <translation>Returning</translation>
    </message>
    <message>
        <source>FC_HOME_HOVERING</source>
        <translation>Hovering</translation>
    </message>
    <message>
        <source>FC_HOME_DECLINING</source>
        <translation>Descending</translation>
    </message>
    <message>
        <source>FC_HOME_SHUTDOWN</source>
        <translation>Motors stopped</translation>
    </message>
    <message>
        <source>FC_POINT_SURROUND</source>
        <translation>Circling</translation>
    </message>
    <message>
        <source>FC_POINT_RETURNLOCK</source>
        <translation>Return lock</translation>
    </message>
    <message>
        <source>FC_LAND_STARTING</source>
        <translation>Starting</translation>
    </message>
    <message>
        <source>FC_LAND_DECLINING</source>
        <translation>Descending</translation>
    </message>
    <message>
        <source>FC_LAND_SHUTDOWN</source>
        <translation>Motors stopped</translation>
    </message>
    <message>
        <source>FC_FOLLOW_SURROUND</source>
        <translation>Circling</translation>
    </message>
    <message>
        <source>FC_FOLLOW_TRACING</source>
        <translation>Tracking</translation>
    </message>
    <message>
        <source>CL_NORMAL</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>CL_LC_RETURN</source>
        <translation>Link lost: return home</translation>
    </message>
    <message>
        <source>CL_LC_LAND</source>
        <translation>Link lost: land</translation>
    </message>
    <message>
        <source>CL_LG_LANDING</source>
        <translation>GPS lost: landing</translation>
    </message>
    <message>
        <source>CL_LP_RETURN</source>
        <translation>Low battery: return home</translation>
    </message>
    <message>
        <source>CL_LP_RETRUNING</source>
        <translation>Low battery: returning home</translation>
    </message>
    <message>
        <source>CL_LP_LAND</source>
        <translation>Low battery: land</translation>
    </message>
    <message>
        <source>CL_LP_LANDING</source>
        <translation>Low battery: landing</translation>
    </message>
    <message>
        <source>CL_NOFLY_LAND</source>
        <translation>No-fly zone: land</translation>
    </message>
    <message>
        <source>CL_SENSOR_BAD</source>
        <translation>Sensor fault</translation>
    </message>
    <message>
        <source>EF_LOST_CTRL</source>
        <translation>Control lost</translation>
    </message>
    <message>
        <source>EF_FM_DISC</source>
        <translation>Flight controller disconnected</translation>
    </message>
    <message>
        <source>EF_FM_UNLOC</source>
        <translation>Flight controller not located</translation>
    </message>
</context>
<context>
    <name>TelemetryWidget</name>
    <message>
        <source>MsgFCSMUnknown</source>
        <translation>Unknown state</translation>
    </message>
    <message>
        <source>MsgFCSMHoming</source>
        <translation>Returning home</translation>
    </message>
    <message>
        <source>MsgFHFSHover</source>
        <translation>Circling at home</translation>
    </message>
    <message>
        <source>MsgFLMSHeadingControl</source>
        <translation>Heading control</translation>
    </message>
    <message>
        <source>MsgFLMSLeteralOffsetControl</source>
        <translation>Lateral offset control</translation>
    </message>
    <message>
        <source>MsgFLMSHeadingWaypoint</source>
        <translation>Heading to waypoint</translation>
    </message>
    <message>
        <source>MsgGNCLeteralOffsetControl</source>
        <translation>Lateral offset control</translation>
    </message>
    <message>
        <source>MsgFLMSArriveWaypoint</source>
        <translation>Waypoint reached</translation>
    </message>
    <message>
        <source>MsgFLMSAdjustOrient</source>
        <translation>Adjusting heading</translation>
    </message>
    <message>
        <source>MsgFCPGround</source>
        <translation>Ground</translation>
    </message>
    <message>
        <source>MsgFCPTakeOff</source>
        <translation>Take-off</translation>
    </message>
    <message>
        <source>MsgFCPCruise</source>
        <translation>Cruise</translation>
    </message>
    <message>
        <source>MsgFCPLand</source>
        <translation>Landing</translation>
    </message>
    <message>
        <source>LabGpsUnlocate</source>
        <translation>No fix</translation>
    </message>
    <message>
        <source>LabGps2DLocate</source>
        <translation>2D fix</translation>
    </message>
    <message>
        <source>LabGps3DLocate</source>
        <translation>3D fix</translation>
    </message>
    <message>
        <source>LabGpsPseudoDPLocate</source>
        <translation>DGPS fix</translation>
    </message>
    <message>
        <source>LabGpsRtkLocate</source>
        <translation>RTK float</translation>
    </message>
    <message>
        <source>LabGpsRtkHiLocate</source>
        <translation>RTK fixed</translation>
    </message>
    <message>
        <source>MsgGNCWait</source>
        <translation>Wait</translation>
    </message>
    <message>
        <source>MsgFCSMGroundMantain</source>
        <translation>On the ground</translation>
    </message>
    <message>
        <source>MsgFCSMReadyToTakeOffRC</source>
        <translation>Ready for take-off (RC)</translation>
    </message>
    <message>
        <source>MsgGNCYoke</source>
        <translation>Manual (yoke)</translation>
    </message>
    <message>
        <source>MsgGNCHover</source>
        <translation>Hover</translation>
    </message>
    <message>
        <source>MsgGNCHome</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>MsgFCSMHomingFW</source>
        <translation>Returning home</translation>
    </message>
    <message>
        <source>MsgFCSMUrgentHomeFlameouted</source>
        <translation>Emergency return, engine out</translation>
    </message>
    <message>
        <source>MsgFPSWaypoint</source>
        <translation>Waypoint flight</translation>
    </message>
    <message>
        <source>MsgFPSWaypointFW</source>
        <translation>Waypoint flight (fixed-wing)</translation>
    </message>
    <message>
        <source>MsgGNCRoute</source>
        <translation>Route flight</translation>
    </message>
    <message>
        <source>MsgGNCTakeOff</source>
        <translation>Take-off</translation>
    </message>
    <message>
        <source>MsgFCSMTakeOffMR</source>
        <translation>Take-off</translation>
    </message>
    <message>
        <source>MsgFCSMCatapultTakeOff</source>
        <translation>Catapult take-off</translation>
    </message>
    <message>
        <source>MsgFCSMTaxiingTakeOff</source>
        <translation>Taxiing take-off</translation>
    </message>
    <message>
        <source>MsgFCSMTakeOff</source>
        <translation>Take-off</translation>
    </message>
    <message>
        <source>MsgGNCLand</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>MsgFCSMLevelLand</source>
        <translation>Land in place</translation>
    </message>
    <message>
        <source>MsgFCSMLevelLandMR</source>
        <translation>Land in place (multirotor)</translation>
    </message>
    <message>
        <source>MsgFCSMTopLand</source>
        <translation>Land at landing point</translation>
    </message>
    <message>
        <source>MsgFCSMTopLandMR</source>
        <translation>Land at landing point (multirotor)</translation>
    </message>
    <message>
        <source>MsgFCSMHomeLand</source>
        <translation>Land at home</translation>
    </message>
    <message>
        <source>MsgFCSMHomeLandMR</source>
        <translation>Land at home (multirotor)</translation>
    </message>
    <message>
        <source>MsgFCSMRuleLand</source>
        <translation>Normal landing</translation>
    </message>
    <message>
        <source>MsgFCSMParachuteLand</source>
        <translation>Parachute landing</translation>
    </message>
    <message>
        <source>MsgFCSMTaxiingLand</source>
        <translation>Taxiing landing</translation>
    </message>
    <message>
        <source>MsgFCMUnknown</source>
        <translation>Unknown mode</translation>
    </message>
    <message>
        <source>MsgFCPUnknown</source>
        <translation>Unknown phase</translation>
    </message>
    <message>
        <source>LabGpsHiLocate</source>
        <translation>High precision</translation>
    </message>
    <message>
        <source>LabGpsLowLocate</source>
        <translation>Normal precision</translation>
    </message>
</context>
<context>
    <name>VIBAnalyzeForm</name>
    <message>
        <source>MsgVIBAnalyzeForm</source>
        <translation>Vibration suppression</translation>
    </message>
    <message>
        <source>GpbVibSuppCtrlPara</source>
        <translation>Vibration suppression</translation>
    </message>
    <message>
        <source>LabVibSupp</source>
        <translation>Vibration suppression</translation>
    </message>
    <message>
        <source>LabSloshSupp</source>
        <translation>Slosh suppression</translation>
    </message>
    <message>
        <source>LabAngleVelocityX</source>
        <translation>Angular rate X</translation>
    </message>
    <message>
        <source>LabAngleVelocityY</source>
        <translation>Angular rate Y</translation>
    </message>
    <message>
        <source>LabAngleVelocityZ</source>
        <translation>Angular rate Z</translation>
    </message>
    <message>
        <source>LabAngleVelocityAccX</source>
        <translation>Acceleration X</translation>
    </message>
    <message>
        <source>LabAngleVelocityAccY</source>
        <translation>Acceleration Y</translation>
    </message>
    <message>
        <source>LabAngleVelocityAccZ</source>
        <translation>Acceleration Z</translation>
    </message>
    <message>
        <source>LabVertAcc</source>
        <translation>Vertical acceleration</translation>
    </message>
    <message>
        <source>LabVerticalLiftVel</source>
        <translation>Vertical velocity</translation>
    </message>
    <message>
        <source>MsgIMUFilter</source>
        <translation>IMU filter</translation>
    </message>
    <message>
        <source>MsgIMULowPassedFilter</source>
        <translation>IMU low-pass filter</translation>
    </message>
</context>
<context>
    <name>YokeModeCfgForm</name>
    <message>
        <source>MsgYokeModeForm</source>
        <translation>Remote control</translation>
    </message>
    <message>
        <source>MsgYokeModeCfgForm</source>
        <translation>Remote control</translation>
    </message>
    <message>
        <source>BtnTabBasicParameters</source>
        <translation>Basic parameters</translation>
    </message>
    <message>
        <source>BtnTabAdvancedParameters</source>
        <translation>Advanced parameters</translation>
    </message>
    <message>
        <source>LabAttitudeLimit</source>
        <translation>Attitude limit</translation>
    </message>
    <message>
        <source>LabDeg</source>
        <translation>°</translation>
    </message>
    <message>
        <source>LabYawSpeed</source>
        <translation>Max yaw rate</translation>
    </message>
    <message>
        <source>LabDegPerSec</source>
        <translation>°/s</translation>
    </message>
    <message>
        <source>LabRiseSpeed</source>
        <translation>Max climb speed</translation>
    </message>
    <message>
        <source>LabMeterPerSec</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>LabDeclineSpeed</source>
        <translation>Max descent speed</translation>
    </message>
    <message>
        <source>LabLevelSpeed</source>
        <translation>Max level speed</translation>
    </message>
    <message>
        <source>LabTakeoffThr</source>
        <translation>Take-off throttle</translation>
    </message>
    <message>
        <source>LabPercent</source>
        <translation>%</translation>
    </message>
    <message>
        <source>LabAirBorneSBUS</source>
        <translation>Airborne S.BUS receiver</translation>
    </message>
    <message>
        <source>LabModeSwitch</source>
        <translation>Mode switch</translation>
    </message>
    <message>
        <source>LabMastFunc</source>
        <translation>Mast function</translation>
    </message>
    <message>
        <source>LabPitchLimit</source>
        <translation>Pitch limit</translation>
    </message>
    <message>
        <source>LabRollLimit</source>
        <translation>Roll limit</translation>
    </message>
    <message>
        <source>LabSurfaceRC</source>
        <translation>Surface remote control</translation>
    </message>
    <message>
        <source>LabEngineShutDown</source>
        <translation>Engine switch</translation>
    </message>
    <message>
        <source>LabMultiRotor</source>
        <translation>Multirotor</translation>
    </message>
    <message>
        <source>LabFixWing</source>
        <translation>Fixed wing</translation>
    </message>
    <message>
        <source>LabTransAS</source>
        <translation>Transition airspeed</translation>
    </message>
    <message>
        <source>LabMinAirSpeed</source>
        <translation>Min airspeed</translation>
    </message>
    <message>
        <source>LabCruiseAirSpeed</source>
        <translation>Cruise airspeed</translation>
    </message>
    <message>
        <source>LabMaxAirSpeed</source>
        <translation>Max airspeed</translation>
    </message>
    <message>
        <source>GpbRockerDataFiltering</source>
        <translation>Stick data filtering</translation>
    </message>
    <message>
        <source>LabRollRod</source>
        <translation>Roll</translation>
    </message>
    <message>
        <source>LabPitchRod</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <source>LabYawRod</source>
        <translation>Yaw</translation>
    </message>
    <message>
        <source>LabLiftRod</source>
        <translation>Lift</translation>
    </message>
    <message>
        <source>GpbSBusAirborneRemoteControl</source>
        <translation>Airborne S.BUS remote control</translation>
    </message>
    <message>
        <source>LabSBusReciveDevice</source>
        <translation>Backup mode</translation>
    </message>
    <message>
        <source>LabChannelDead1</source>
        <translation>Channel 1 dead zone</translation>
    </message>
    <message>
        <source>LabChannelDead2</source>
        <translation>Channel 2 dead zone</translation>
    </message>
    <message>
        <source>LabChannelDead3</source>
        <translation>Channel 3 dead zone</translation>
    </message>
    <message>
        <source>LabChannelDead4</source>
        <translation>Channel 4 dead zone</translation>
    </message>
    <message>
        <source>LabChannelDead5</source>
        <translation>Channel 5 dead zone</translation>
    </message>
    <message>
        <source>GpbAltmeterPara</source>
        <translation>Altimeter</translation>
    </message>
    <message>
        <source>LabEnableHeight</source>
        <translation>Height threshold</translation>
    </message>
    <message>
        <source>LabEnableAttitude</source>
        <translation>Tilt threshold</translation>
    </message>
    <message>
        <source>labEnableSignal</source>
        <translation>Signal threshold</translation>
    </message>
    <message>
        <source>LitSBUSNo</source>
        <translation>Not fitted</translation>
    </message>
    <message>
        <source>LitSBUSYes</source>
        <translation>Fitted</translation>
    </message>
    <message>
        <source>LitDisable</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>LitEnable</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>MsgSBUSRCTaskConfig</source>
        <translation>S.BUS task dead zones</translation>
    </message>
    <message>
        <source>MsgFWRCConfiguration</source>
        <translation>Fixed-wing RC switches</translation>
    </message>
    <message>
        <source>MsgMRVVelThrCtrl</source>
        <translation>Take-off throttle</translation>
    </message>
    <message>
        <source>MsgBasicProfileFlightDefaultPara</source>
        <translation>Airborne S.BUS receiver</translation>
    </message>
    <message>
        <source>MsgYokeMode</source>
        <translation>RC modes and limits</translation>
    </message>
    <message>
        <source>MsgBasicPara</source>
        <translation>Basic parameters</translation>
    </message>
    <message>
        <source>MsgRCFilter</source>
        <translation>Stick data filtering</translation>
    </message>
    <message>
        <source>MsgRCLocation</source>
        <translation>RC positioning modes</translation>
    </message>
    <message>
        <source>LitVelPosRC</source>
        <translation>Velocity control</translation>
    </message>
    <message>
        <source>LitAttPosRC</source>
        <translation>Attitude control</translation>
    </message>
    <message>
        <source>LitClose</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>LitOpen</source>
        <translation>On</translation>
    </message>
    <message>
        <source>MsgMRAltmeterPara</source>
        <translation>Altimeter</translation>
    </message>
    <message>
        <source>MsgUploadSBUSRCTCfgParaFailed</source>
        <translation>The controller refused the S.BUS task dead zones.</translation>
    </message>
    <message>
        <source>MsgUploadAltmeterParaFailed</source>
        <translation>The controller refused the altimeter parameters.</translation>
    </message>
    <message>
        <source>MsgUploadRCFilterParaFailed</source>
        <translation>The controller refused the stick filter.</translation>
    </message>
</context>
<context>
    <name>ZUKVMainWindow</name>
    <message>
        <source>BtnTelemetry</source>
        <translation>Telemetry</translation>
    </message>
    <message>
        <source>BtnBasicPara</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>BtnAdvancedPara</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>BtnMRPara</source>
        <translation>Multirotor</translation>
    </message>
    <message>
        <source>BtnFWPara</source>
        <translation>Fixed wing</translation>
    </message>
    <message>
        <source>BtnCaliMag</source>
        <translation>Compass</translation>
    </message>
    <message>
        <source>BtnInfo</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>BtnDevPara</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>MsgGNCKeldroSoftware</source>
        <translation>Keldrovane</translation>
    </message>
    <message>
        <source>MsgError</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>MsgReadSystemConfigFailed</source>
        <translation>Could not read sysconfig.xml. Default settings are used.</translation>
    </message>
    <message>
        <source>LabRoll</source>
        <translation>Roll</translation>
    </message>
    <message>
        <source>LabPitch</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <source>LabYaw</source>
        <translation>Yaw</translation>
    </message>
    <message>
        <source>LabAIL</source>
        <translation>Aileron</translation>
    </message>
    <message>
        <source>LabELE</source>
        <translation>Elevator</translation>
    </message>
    <message>
        <source>LabRUD</source>
        <translation>Rudder</translation>
    </message>
    <message>
        <source>LabThrMR</source>
        <translation>Throttle</translation>
    </message>
    <message>
        <source>LabThrFW</source>
        <translation>Throttle</translation>
    </message>
    <message>
        <source>LabThrQpFW</source>
        <translation>FW thr.</translation>
    </message>
    <message>
        <source>LabThrQpMR</source>
        <translation>MR thr.</translation>
    </message>
    <message>
        <source>LitAbout</source>
        <translation>About</translation>
    </message>
    <message>
        <source>LitLanguage</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>LitDevPara</source>
        <translation>Device parameters</translation>
    </message>
    <message>
        <source>LitChinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>LitEnglish</source>
        <translation>English</translation>
    </message>
    <message>
        <source>BtnHelp</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>MsgVersionNum</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>MsgAboutNotice</source>
        <translation>Ground configuration for GNC flight controllers. Taluno Tech.</translation>
    </message>
    <message>
        <source>MsgAbout</source>
        <translation>About Keldrovane</translation>
    </message>
    <message>
        <source>LabMR</source>
        <translation>Multirotor</translation>
    </message>
    <message>
        <source>LabFW</source>
        <translation>Fixed wing</translation>
    </message>
    <message>
        <source>LabQP</source>
        <translation>Quad-plane</translation>
    </message>
    <message>
        <source>TipMin</source>
        <translation>Minimise</translation>
    </message>
    <message>
        <source>TipClose</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>TipCommunicationConfigUdpOrSerialPort</source>
        <translation>Link settings (UDP or serial port)</translation>
    </message>
    <message>
        <source>TipDownloadAllParameter</source>
        <translation>Download all parameters</translation>
    </message>
    <message>
        <source>TipUploadAllParameter</source>
        <translation>Upload all parameters</translation>
    </message>
    <message>
        <source>TipSaveAllParaemteronGNCEffectiveReboot</source>
        <translation>Save all parameters on the controller; they take effect after a reboot</translation>
    </message>
    <message>
        <source>MsgDownloadAllParameter</source>
        <translation>Downloading all parameters...</translation>
    </message>
    <message>
        <source>MsgCanNotCancelOnceStarted</source>
        <translation>This cannot be cancelled once started.</translation>
    </message>
    <message>
        <source>MsgQuestion</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>MsgWantToExit</source>
        <translation>Do you want to quit Keldrovane?</translation>
    </message>
    <message>
        <source>MsgGNCTypeChangedRestart</source>
        <translation>The controller&apos;s firmware type has changed. Restart Keldrovane.</translation>
    </message>
    <message>
        <source>MsgMustDownloadAllParaFirstly</source>
        <translation>Download all parameters first.</translation>
    </message>
    <message>
        <source>MsgUploadAllParameter</source>
        <translation>Uploading all parameters...</translation>
    </message>
    <message>
        <source>MsgBatchStepRepeat</source>
        <translation>Repeat %1 of %2: %3</translation>
    </message>
    <message>
        <source>MsgBatchStoppedAtPage</source>
        <translation>Stopped at &quot;%1&quot;; requests sent for its step: %2.</translation>
    </message>
    <message>
        <source>MsgBatchRefusedAtPage</source>
        <translation>Stopped at &quot;%1&quot;; nothing was written: %2</translation>
    </message>
    <message>
        <source>MsgBatchRefusedByPage</source>
        <translation>the page held its parameters back.</translation>
    </message>
    <message numerus="yes">
        <source>MsgBatchRefusedAfterWrites</source>
        <translation>
            <numerusform>Stopped at &quot;%1&quot; after %n structure had been written: %2</numerusform>
            <numerusform>Stopped at &quot;%1&quot; after %n structures had been written: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>MsgBatchStoppedAfterWrites</source>
        <translation>Stopped at &quot;%1&quot;; requests sent for its step: %2; %3</translation>
    </message>
    <message>
        <source>MsgBatchRefusedBeforeSending</source>
        <translation>Nothing was sent: &quot;%1&quot; cannot be uploaded now: %2</translation>
    </message>
    <message>
        <source>MsgBatchDeclinedBeforeSending</source>
        <translation>Nothing was sent.</translation>
    </message>
    <message>
        <source>MsgDownloadTaskDeclined</source>
        <translation>Download of all parameters declined at your answer: the values imported or typed and not uploaded yet are kept.</translation>
    </message>
    <message>
        <source>MsgUploadTaskCancelled</source>
        <translation>Upload of all parameters cancelled at your answer.</translation>
    </message>
    <message numerus="yes">
        <source>MsgBatchWriteRefused</source>
        <translation>
            <numerusform>Stopped at &quot;%1&quot;: the controller refused a write of this step, sent %n time; %2</numerusform>
            <numerusform>Stopped at &quot;%1&quot;: the controller refused a write of this step, sent %n times; %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>MsgBatchWrittenBefore</source>
        <translation>
            <numerusform>%n structure had been written before.</numerusform>
            <numerusform>%n structures had been written before.</numerusform>
        </translation>
    </message>
    <message>
        <source>MsgSaveOnControllerDone</source>
        <translation>The controller saved the parameters; they take effect after a reboot.</translation>
    </message>
    <message>
        <source>MsgSaveOnControllerFailed</source>
        <translation>The controller did not save the parameters.</translation>
    </message>
    <message>
        <source>MsgSaveOnControllerNoReply</source>
        <translation>The controller did not answer the save request.</translation>
    </message>
    <message>
        <source>MsgBkgSyncFailed</source>
        <translation>%1 of %2 further structures could not be downloaded.</translation>
    </message>
    <message>
        <source>MsgLinkLost</source>
        <translation>Link to the flight controller lost: the values shown are out of date.</translation>
    </message>
    <message>
        <source>MsgWaitingForController</source>
        <translation>No telemetry from the flight controller yet: the download waits for it.</translation>
    </message>
    <message>
        <source>MsgReadBeforeLinkLoss</source>
        <translation>The values shown were read before the link to the flight controller was lost.</translation>
    </message>
    <message>
        <source>MsgDownloadTaskSuccess</source>
        <translation>All parameters were downloaded.</translation>
    </message>
    <message>
        <source>MsgUploadTaskSuccess</source>
        <translation>All parameters were uploaded.</translation>
    </message>
    <message>
        <source>MsgDownloadTaskFailed</source>
        <translation>Downloading all parameters failed.</translation>
    </message>
    <message>
        <source>MsgUploadTaskFailed</source>
        <translation>Uploading all parameters failed.</translation>
    </message>
    <message>
        <source>MsgSyncDownloadTaskTimOut</source>
        <translation>Downloading all parameters timed out.</translation>
    </message>
    <message>
        <source>MsgSyncUploadTaskTimOut</source>
        <translation>Uploading all parameters timed out.</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgLoadBasicFailed</source>
        <translation>Basic parameters</translation>
    </message>
    <message>
        <source>MsgLoadAdvancedFailed</source>
        <translation>Advanced parameters</translation>
    </message>
    <message>
        <source>MsgLoadMRConfiguationFailed</source>
        <translation>Multirotor parameters</translation>
    </message>
    <message>
        <source>MsgLoadFWConfiguationFailed</source>
        <translation>Fixed-wing parameters</translation>
    </message>
    <message>
        <source>MsgLoadDevParaFailed</source>
        <translation>Device parameters</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>Export File</translation>
    </message>
    <message>
        <source>MsgFileFormatFailed</source>
        <translation>The file is not a parameter file.</translation>
    </message>
    <message>
        <source>LabExportParameter</source>
        <translation>Exporting parameters</translation>
    </message>
    <message>
        <source>MsgExportParameterFailed</source>
        <translation>Exporting the parameters failed.</translation>
    </message>
    <message>
        <source>MsgExportParameterDone</source>
        <translation>The parameters were exported.</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>Import File</translation>
    </message>
    <message>
        <source>LabImportParameter</source>
        <translation>Importing parameters</translation>
    </message>
    <message>
        <source>MsgParaOverRangeExistCont</source>
        <translation>Some values of the file are outside their range. Go on with the import?</translation>
    </message>
    <message>
        <source>MsgImportParameterDone</source>
        <translation>The parameters were imported.</translation>
    </message>
    <message>
        <source>MsgImportFailedErrorType</source>
        <translation>The file was made for another firmware type.</translation>
    </message>
    <message>
        <source>MsgGNCTypeInFile</source>
        <translation>Firmware type in the file:</translation>
    </message>
    <message>
        <source>MsgKeldroType</source>
        <translation>Current firmware type:</translation>
    </message>
    <message>
        <source>MsgImportLocalParaErr</source>
        <translation>Some parameters of the file could not be imported:</translation>
    </message>
    <message>
        <source>MsgOverRangedParameterInfo</source>
        <translation>Values outside their range</translation>
    </message>
    <message>
        <source>WndExportParameter</source>
        <translation>Export parameters</translation>
    </message>
    <message>
        <source>WndImportParameter</source>
        <translation>Import parameters</translation>
    </message>
    <message>
        <source>LabUnknownVehicle</source>
        <translation>Unknown vehicle type</translation>
    </message>
    <message>
        <source>MsgParaFileNothingChanged</source>
        <translation>Nothing was changed.</translation>
    </message>
    <message>
        <source>BtnOverRangeList</source>
        <translation>Values out of range: %1</translation>
    </message>
    <message>
        <source>TipOverRangeList</source>
        <translation>Shows again the values of the last download-all or import that lie outside their ranges</translation>
    </message>
    <message>
        <source>MsgImportValuesAdjusted</source>
        <translation>Values of the file taken as the controller stores them (flags as 0 or 1): %1</translation>
    </message>
    <message>
        <source>MsgImportNothingSentYet</source>
        <translation>Nothing has been sent to the controller yet: upload all parameters to send them.</translation>
    </message>
    <message>
        <source>MsgImportMoreValues</source>
        <translation>… and %1 more (see the log)</translation>
    </message>
    <message>
        <source>MsgParaFileCannotOpen</source>
        <translation>This file cannot be opened:</translation>
    </message>
    <message>
        <source>MsgParaFileNotValid</source>
        <translation>This file is not a valid parameter file:</translation>
    </message>
    <message>
        <source>MsgJsonParseStoppedAt</source>
        <translation>Reading its JSON text stopped at byte</translation>
    </message>
    <message>
        <source>MsgJsonNotObject</source>
        <translation>Its top level is not a JSON object.</translation>
    </message>
    <message>
        <source>MsgParaFileNoKnownPart</source>
        <translation>This file holds nothing of a parameter file (no version information, no parameter structure):</translation>
    </message>
    <message>
        <source>MsgParaFileKeyTwice</source>
        <translation>This file writes a key twice in one object (the keys below), so which value is meant is not known:</translation>
    </message>
    <message>
        <source>MsgParaFileNoVersion</source>
        <translation>This file holds no controller version (&quot;Information&quot; / &quot;GNCVerInfo&quot;), so its vehicle type is unknown:</translation>
    </message>
    <message>
        <source>MsgNoLinkConfigured</source>
        <translation>sysconfig.xml holds no usable link configuration:</translation>
    </message>
    <message>
        <source>MsgAddLinkConfiguration</source>
        <translation>Add a &quot;ctrl&quot; element (type 0 for UDP, 1 for a serial port) and start the program again.</translation>
    </message>
    <message>
        <source>MsgImportValuesNotUploaded</source>
        <translation>Values taken as the controller stores them that upload all parameters does not send (upload them from their own page): %1</translation>
    </message>
    <message numerus="yes">
        <source>MsgDownloadTaskKeptUnsent</source>
        <translation>
            <numerusform>All parameters were downloaded except %n structure that holds values imported or typed and not uploaded yet: it was kept, not read from the controller: %1</numerusform>
            <numerusform>All parameters were downloaded except %n structures that hold values imported or typed and not uploaded yet: they were kept, not read from the controller: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>MsgUploadTaskLeftUnsent</source>
        <translation>
            <numerusform>Upload all parameters does not send %n structure holding values imported or typed: %1. The Upload button of its own page sends it.</numerusform>
            <numerusform>Upload all parameters does not send %n structures holding values imported or typed: %1. The Upload button of each one&apos;s own page sends them.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>MsgExportUnsentNotInFile</source>
        <translation>
            <numerusform>%n value shown is not in the file: it was typed or imported and is not uploaded yet, and the file holds the controller&apos;s value.</numerusform>
            <numerusform>%n values shown are not in the file: they were typed or imported and are not uploaded yet, and the file holds the controller&apos;s values.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>MsgParaFileMoreKeys</source>
        <translation>
            <numerusform>… and %n more key</numerusform>
            <numerusform>… and %n more keys</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>MsgBkgSyncResumed</source>
        <translation>
            <numerusform>The link is back: downloading again the %n further structure lost while it was down.</numerusform>
            <numerusform>The link is back: downloading again the %n further structures lost while it was down.</numerusform>
        </translation>
    </message>
    <message>
        <source>MsgWarning</source>
        <translation>Warning</translation>
    </message>
    <message numerus="yes">
        <source>MsgExportMoreStructures</source>
        <translation>
            <numerusform>… and %n more structure</numerusform>
            <numerusform>… and %n more structures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>MsgExportFurtherLeftOut</source>
        <translation>
            <numerusform>%n further structure (no page shows it)</numerusform>
            <numerusform>%n further structures (no page shows them)</numerusform>
        </translation>
    </message>
    <message>
        <source>MsgExportLeftOut</source>
        <translation>Never read from the flight controller, so not in the file:</translation>
    </message>
</context>
<context>
    <name>ZuACActCHAILForm</name>
    <message>
        <source>WndACActCHAILForm</source>
        <translation>Aileron</translation>
    </message>
    <message>
        <source>LabConfirmStandByMode</source>
        <translation>Unlock tests</translation>
    </message>
    <message>
        <source>LabNotConsistPng</source>
        <translation>Reversed?</translation>
    </message>
    <message>
        <source>BtnReverse</source>
        <translation>Reverse</translation>
    </message>
    <message>
        <source>LabMixCtrlRate</source>
        <translation>Mixing rate</translation>
    </message>
    <message>
        <source>LabAIL</source>
        <translation>Roll</translation>
    </message>
    <message>
        <source>labPitch</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <source>LabConfirmFlyWingMaxRange</source>
        <translation>Check the full elevon travel</translation>
    </message>
    <message>
        <source>LabTestCmd</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>BtnLeftRoll</source>
        <translation>Roll left</translation>
    </message>
    <message>
        <source>BtnRightRoll</source>
        <translation>Roll right</translation>
    </message>
    <message>
        <source>BtnPush</source>
        <translation>Push down</translation>
    </message>
    <message>
        <source>BtnPull</source>
        <translation>Pull up</translation>
    </message>
    <message>
        <source>BtnSetA</source>
        <translation>Set A</translation>
    </message>
    <message>
        <source>BtnSetMid</source>
        <translation>Set middle</translation>
    </message>
    <message>
        <source>BtnSetB</source>
        <translation>Set B</translation>
    </message>
    <message>
        <source>LabTestCommand</source>
        <translation>Test</translation>
    </message>
</context>
<context>
    <name>ZuACActCHFlapForm</name>
    <message>
        <source>WndACActCHFlapForm</source>
        <translation>Flap</translation>
    </message>
    <message>
        <source>LabConfirmStandByMode</source>
        <translation>Unlock tests</translation>
    </message>
    <message>
        <source>LabNotConsistPng</source>
        <translation>Reversed?</translation>
    </message>
    <message>
        <source>BtnReverse</source>
        <translation>Reverse</translation>
    </message>
    <message>
        <source>LabFlapITip</source>
        <translation>Stage I lies between closed and stage II</translation>
    </message>
    <message>
        <source>LabTestCmd</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>BtnLeftRoll</source>
        <translation>Roll left</translation>
    </message>
    <message>
        <source>BtnRightRoll</source>
        <translation>Roll right</translation>
    </message>
    <message>
        <source>BtnSetClosePos</source>
        <translation>Set closed</translation>
    </message>
    <message>
        <source>BtnSetLIIPos</source>
        <translation>Set stage II</translation>
    </message>
    <message>
        <source>LabFlapII</source>
        <translation>Stage II</translation>
    </message>
    <message>
        <source>BtnSetFlapLIIPos</source>
        <translation>Set stage II</translation>
    </message>
    <message>
        <source>LabTestCommand</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>BtnFlapI</source>
        <translation>Flap I</translation>
    </message>
    <message>
        <source>BtnFlapII</source>
        <translation>Flap II</translation>
    </message>
</context>
<context>
    <name>ZuACActCHHTailForm</name>
    <message>
        <source>WndACActCHHTailForm</source>
        <translation>Horizontal tail</translation>
    </message>
    <message>
        <source>LabConfirmStandByMode</source>
        <translation>Unlock tests</translation>
    </message>
    <message>
        <source>LabNotConsistPng</source>
        <translation>Reversed?</translation>
    </message>
    <message>
        <source>BtnReverse</source>
        <translation>Reverse</translation>
    </message>
    <message>
        <source>LabTestCmd</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>BtnPush</source>
        <translation>Push down</translation>
    </message>
    <message>
        <source>BtnPull</source>
        <translation>Pull up</translation>
    </message>
    <message>
        <source>BtnSetA</source>
        <translation>Set A</translation>
    </message>
    <message>
        <source>BtnSetMid</source>
        <translation>Set middle</translation>
    </message>
    <message>
        <source>BtnSetB</source>
        <translation>Set B</translation>
    </message>
    <message>
        <source>LabTestCommand</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>BtnTCPush</source>
        <translation>Push down</translation>
    </message>
</context>
<context>
    <name>ZuACActCHPhotoForm</name>
    <message>
        <source>WndACActCHPhotoForm</source>
        <translation>Camera trigger</translation>
    </message>
    <message>
        <source>LabSpecTrigger</source>
        <translation>Edge trigger</translation>
    </message>
    <message>
        <source>BtnSwtTrigger</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>LabDefaultPW</source>
        <translation>Idle pulse</translation>
    </message>
    <message>
        <source>LabPhotoPW</source>
        <translation>Photo pulse</translation>
    </message>
    <message>
        <source>LabExpoDeley</source>
        <translation>Exposure delay</translation>
    </message>
    <message>
        <source>LabHoldTime</source>
        <translation>Shutter hold</translation>
    </message>
    <message>
        <source>LabTestCmd</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>BtnPhotoOnce</source>
        <translation>One photo</translation>
    </message>
    <message>
        <source>BtnPhotoTen</source>
        <translation>Ten photos</translation>
    </message>
    <message>
        <source>MsgCameraInfo</source>
        <translation>Camera timing</translation>
    </message>
    <message>
        <source>LabLevelTrigger</source>
        <translation>Level trigger</translation>
    </message>
</context>
<context>
    <name>ZuACActCHPitchForm</name>
    <message>
        <source>WndACActCHPitchForm</source>
        <translation>Elevator</translation>
    </message>
    <message>
        <source>LabConfirmStandByMode</source>
        <translation>Unlock tests</translation>
    </message>
    <message>
        <source>LabNotConsistPng</source>
        <translation>Reversed?</translation>
    </message>
    <message>
        <source>BtnReverse</source>
        <translation>Reverse</translation>
    </message>
    <message>
        <source>LabTestCmd</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>BtnPush</source>
        <translation>Push down</translation>
    </message>
    <message>
        <source>BtnPull</source>
        <translation>Pull up</translation>
    </message>
    <message>
        <source>BtnSetA</source>
        <translation>Set A</translation>
    </message>
    <message>
        <source>BtnSetMid</source>
        <translation>Set middle</translation>
    </message>
    <message>
        <source>BtnSetB</source>
        <translation>Set B</translation>
    </message>
    <message>
        <source>LabTestCommand</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>BtnTCPush</source>
        <translation>Push down</translation>
    </message>
</context>
<context>
    <name>ZuACActCHPrchtForm</name>
    <message>
        <source>WndACActCHPrchtForm</source>
        <translation>Parachute</translation>
    </message>
    <message>
        <source>LabConfirmStandByMode</source>
        <translation>Unlock tests</translation>
    </message>
    <message>
        <source>BtnSetClosePrcht</source>
        <translation>Set closed</translation>
    </message>
    <message>
        <source>BtnSetOpenPrcht</source>
        <translation>Set open</translation>
    </message>
    <message>
        <source>LabTestCmd</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>BtnOpenPrcht</source>
        <translation>Open chute</translation>
    </message>
    <message>
        <source>BtnClosePrcht</source>
        <translation>Close chute</translation>
    </message>
</context>
<context>
    <name>ZuACActCHQpMRotorForm</name>
    <message>
        <source>WndACActCHQpMRotorForm</source>
        <translation>Lift motor</translation>
    </message>
    <message>
        <source>LabUnlockPulse</source>
        <translation>Unlock pulse</translation>
    </message>
    <message>
        <source>MsgDownloadFailedTimeOut</source>
        <translation>Download failed: the controller did not answer in time.</translation>
    </message>
    <message>
        <source>MsgUploadFailedTimeOut</source>
        <translation>Upload failed: the controller did not answer in time.</translation>
    </message>
    <message>
        <source>MsgError</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>ZuACActCHSteerWheelForm</name>
    <message>
        <source>WndACActCHSteerWheelForm</source>
        <translation>Steering wheel</translation>
    </message>
    <message>
        <source>LabConfirmStandByMode</source>
        <translation>Unlock tests</translation>
    </message>
    <message>
        <source>LabNotConsistPng</source>
        <translation>Reversed?</translation>
    </message>
    <message>
        <source>BtnReverse</source>
        <translation>Reverse</translation>
    </message>
    <message>
        <source>LabTestCmd</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>BtnLeftTurn</source>
        <translation>Turn left</translation>
    </message>
    <message>
        <source>BtnRightTurn</source>
        <translation>Turn right</translation>
    </message>
    <message>
        <source>BtnSetA</source>
        <translation>Set A</translation>
    </message>
    <message>
        <source>BtnSetMid</source>
        <translation>Set middle</translation>
    </message>
    <message>
        <source>BtnSetB</source>
        <translation>Set B</translation>
    </message>
    <message>
        <source>LabTestCommand</source>
        <translation>Test</translation>
    </message>
</context>
<context>
    <name>ZuACActCHThrottleForm</name>
    <message>
        <source>WndACActCHThrottleForm</source>
        <translation>Throttle</translation>
    </message>
    <message>
        <source>LabConfirmStandByMode</source>
        <translation>Unlock tests</translation>
    </message>
    <message>
        <source>LabUseEleEngine</source>
        <translation>Engine type</translation>
    </message>
    <message>
        <source>BtnSwtEngine</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>BtnSetFlameout</source>
        <translation>Set cut-off</translation>
    </message>
    <message>
        <source>BtnSetIdleTHR</source>
        <translation>Set idle</translation>
    </message>
    <message>
        <source>BtnSetMaxTHR</source>
        <translation>Set maximum</translation>
    </message>
    <message>
        <source>LabUseEngine</source>
        <translation>Fuel engine</translation>
    </message>
    <message>
        <source>LabSetMinTHR</source>
        <translation>Set minimum</translation>
    </message>
    <message>
        <source>LabSetIdleTHR</source>
        <translation>Set idle</translation>
    </message>
    <message>
        <source>LabSetMaxTHR</source>
        <translation>Set maximum</translation>
    </message>
</context>
<context>
    <name>ZuACActCHVTrailForm</name>
    <message>
        <source>WndACActCHVTrailForm</source>
        <translation>V-tail</translation>
    </message>
    <message>
        <source>LabConfirmStandByMode</source>
        <translation>Unlock tests</translation>
    </message>
    <message>
        <source>LabNotConsistPng</source>
        <translation>Reversed?</translation>
    </message>
    <message>
        <source>BtnReverse</source>
        <translation>Reverse</translation>
    </message>
    <message>
        <source>LabMixCtrlRate</source>
        <translation>Mixing rate</translation>
    </message>
    <message>
        <source>LabYaw</source>
        <translation>Yaw</translation>
    </message>
    <message>
        <source>labPitch</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <source>LabTestCmd</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>BtnPull</source>
        <translation>Pull up</translation>
    </message>
    <message>
        <source>BtnPush</source>
        <translation>Push down</translation>
    </message>
    <message>
        <source>BtnLeftTurn</source>
        <translation>Turn left</translation>
    </message>
    <message>
        <source>BtnRightTurn</source>
        <translation>Turn right</translation>
    </message>
    <message>
        <source>BtnSetA</source>
        <translation>Set A</translation>
    </message>
    <message>
        <source>BtnSetMid</source>
        <translation>Set middle</translation>
    </message>
    <message>
        <source>BtnSetB</source>
        <translation>Set B</translation>
    </message>
    <message>
        <source>LabTestCommand</source>
        <translation>Test</translation>
    </message>
</context>
<context>
    <name>ZuACActCHYawForm</name>
    <message>
        <source>WndACActCHYawForm</source>
        <translation>Rudder</translation>
    </message>
    <message>
        <source>LabConfirmStandByMode</source>
        <translation>Unlock tests</translation>
    </message>
    <message>
        <source>LabNotConsistPng</source>
        <translation>Reversed?</translation>
    </message>
    <message>
        <source>BtnReverse</source>
        <translation>Reverse</translation>
    </message>
    <message>
        <source>LabTestCmd</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>BtnLeftTurn</source>
        <translation>Turn left</translation>
    </message>
    <message>
        <source>BtnRightTurn</source>
        <translation>Turn right</translation>
    </message>
    <message>
        <source>BtnSetA</source>
        <translation>Set A</translation>
    </message>
    <message>
        <source>BtnSetMid</source>
        <translation>Set middle</translation>
    </message>
    <message>
        <source>BtnSetB</source>
        <translation>Set B</translation>
    </message>
    <message>
        <source>LabTestCommand</source>
        <translation>Test</translation>
    </message>
</context>
<context>
    <name>ZuACActCustomForm</name>
    <message>
        <source>WndACActCustomForm</source>
        <translation>Custom output</translation>
    </message>
    <message>
        <source>LabMin</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>LabMax</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>LabNum</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>LabExDirection</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>LabUnLaod</source>
        <translation>Unload</translation>
    </message>
    <message>
        <source>LabMid</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>LitDirtForward</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>LitDirtReverse</source>
        <translation>Reverse</translation>
    </message>
    <message>
        <source>LabPWM</source>
        <translation>PWM output</translation>
    </message>
    <message>
        <source>LabSBUS</source>
        <translation>S.BUS output</translation>
    </message>
    <message>
        <source>MsgInValidNum</source>
        <translation>This output number does not exist on the controller.</translation>
    </message>
    <message>
        <source>LabDirection</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>LabUnload</source>
        <translation>Unload</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>ZuACExtParaForm</name>
    <message>
        <source>3.3V</source>
        <translation>3.3V</translation>
    </message>
    <message>
        <source>5V</source>
        <translation>5V</translation>
    </message>
    <message>
        <source>WndExtParaForm</source>
        <translation>Extended parameters</translation>
    </message>
    <message>
        <source>GpbPWMVoltPara</source>
        <translation>PWM output voltage</translation>
    </message>
    <message>
        <source>LabCameraPhoto</source>
        <translation>Camera trigger</translation>
    </message>
    <message>
        <source>MsgGNCPWMVoltage</source>
        <translation>PWM output voltage</translation>
    </message>
    <message>
        <source>MsgUploadingPWMVoltageFailed</source>
        <translation>The flight controller did not accept the PWM output voltages.</translation>
    </message>
</context>
<context>
    <name>ZuActuningForm</name>
    <message>
        <source>MsgPrchtGuardCodeMissing</source>
        <translation>No parachute guard code is configured: the command was not sent.</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgNeedConfirmFCWaitMode</source>
        <translation>Put the controller in its wait mode and unlock the form first.</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Download (or import) these parameters from the controller before uploading.</translation>
    </message>
    <message>
        <source>BtnDragToUnLock</source>
        <translation>Drag to unlock</translation>
    </message>
    <message>
        <source>BtnUnlocked</source>
        <translation>Unlocked</translation>
    </message>
</context>
<context>
    <name>ZuAssignControlFwQpForm</name>
    <message>
        <source>BtnTabAssignControl</source>
        <translation>Control Mixing</translation>
    </message>
    <message>
        <source>BtnTabAssignAdjust</source>
        <translation>Actuator Adjustment</translation>
    </message>
    <message>
        <source>BtnTabExtPara</source>
        <translation>Extended Parameters</translation>
    </message>
    <message>
        <source>MsgAssignControlFwQpForm</source>
        <translation>Control assignment</translation>
    </message>
    <message>
        <source>MsgCtrlAcutorLoop</source>
        <translation>Actuator adjustment</translation>
    </message>
    <message>
        <source>MsgCtrlMatrixLoop</source>
        <translation>Control mixing matrix</translation>
    </message>
    <message>
        <source>MsgCtrlExtParaLoop</source>
        <translation>Extended parameters</translation>
    </message>
</context>
<context>
    <name>ZuAutoTOQpForm</name>
    <message>
        <source>MsgZuAutoTOQpForm</source>
        <translation>QP take-off and landing</translation>
    </message>
    <message>
        <source>MsgAutoTOQpForm</source>
        <translation>QP take-off and landing</translation>
    </message>
    <message>
        <source>BtnTabTakeOffPara</source>
        <translation>Take-off</translation>
    </message>
    <message>
        <source>BtnTabLandPara</source>
        <translation>Landing</translation>
    </message>
    <message>
        <source>GpbAutoTakeOffPara</source>
        <translation>Automatic take-off</translation>
    </message>
    <message>
        <source>LabMultiRotor</source>
        <translation>Multirotor</translation>
    </message>
    <message>
        <source>LabPresetHeight</source>
        <translation>Climb height</translation>
    </message>
    <message>
        <source>LabRiseVelocity</source>
        <translation>Climb speed</translation>
    </message>
    <message>
        <source>LabHoverTime</source>
        <translation>Hover time</translation>
    </message>
    <message>
        <source>LabFixedWing</source>
        <translation>Fixed wing</translation>
    </message>
    <message>
        <source>LabThrottle</source>
        <translation>Throttle</translation>
    </message>
    <message>
        <source>LabFWAngle</source>
        <translation>FW climb angle</translation>
    </message>
    <message>
        <source>LabDeg</source>
        <translation>°</translation>
    </message>
    <message>
        <source>LabFWHeight</source>
        <translation>FW climb height</translation>
    </message>
    <message>
        <source>GpbAutoTakeOffOptPara</source>
        <translation>Take-off optimisation</translation>
    </message>
    <message>
        <source>LabAutoTOOpt</source>
        <translation>Transition</translation>
    </message>
    <message>
        <source>LabLockCAS</source>
        <translation>Lock airspeed</translation>
    </message>
    <message>
        <source>LabTarCAS</source>
        <translation>Target airspeed</translation>
    </message>
    <message>
        <source>LabLockYaw</source>
        <translation>Lock yaw</translation>
    </message>
    <message>
        <source>LabFrontWind</source>
        <translation>Wind</translation>
    </message>
    <message>
        <source>LabFThrustRWind</source>
        <translation>Thrust vs. wind</translation>
    </message>
    <message>
        <source>LabFThrustRWindHeight</source>
        <translation>Above height</translation>
    </message>
    <message>
        <source>LabFTRWCoeff</source>
        <translation>Coefficient</translation>
    </message>
    <message>
        <source>LabThrustThrd</source>
        <translation>Thrust limit</translation>
    </message>
    <message>
        <source>GpbMRAutoLandPara</source>
        <translation>Multirotor landing</translation>
    </message>
    <message>
        <source>LabHomingHeight</source>
        <translation>Homing height</translation>
    </message>
    <message>
        <source>LabHomingVelocity</source>
        <translation>Landing speed</translation>
    </message>
    <message>
        <source>LabHomingVelocity5m</source>
        <translation>Speed below 5 m</translation>
    </message>
    <message>
        <source>GpbFWtoMRConvertPara</source>
        <translation>FW to MR change</translation>
    </message>
    <message>
        <source>LabLateralOffsetThreshold</source>
        <translation>Lateral offset</translation>
    </message>
    <message>
        <source>LabHeightThreshold</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>GpbAutoLandParaEx</source>
        <translation>Landing optimisation</translation>
    </message>
    <message>
        <source>LabFThustResistWind</source>
        <translation>Thrust vs. wind</translation>
    </message>
    <message>
        <source>LabStartHeight</source>
        <translation>Start height</translation>
    </message>
    <message>
        <source>LabAutoShutDownEng</source>
        <translation>Engine shut-down</translation>
    </message>
    <message>
        <source>LabShutDownHeight</source>
        <translation>Shut-down height</translation>
    </message>
    <message>
        <source>LabAutoBrakeRespone</source>
        <translation>Brake response</translation>
    </message>
    <message>
        <source>GpbLaserAltLanding</source>
        <translation>Laser altimeter landing</translation>
    </message>
    <message>
        <source>LabDesHeightThrd</source>
        <translation>Slow-down height</translation>
    </message>
    <message>
        <source>LabRelAltSigThrd</source>
        <translation>Signal threshold</translation>
    </message>
    <message>
        <source>LitUnLock</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>LitLock</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>LitDisabled</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>LitEnabled</source>
        <translation>On</translation>
    </message>
    <message>
        <source>MsgTakeOff</source>
        <translation>Take-off</translation>
    </message>
    <message>
        <source>MsgFallOff</source>
        <translation>Landing</translation>
    </message>
    <message>
        <source>MsgFWtoMRConvert</source>
        <translation>FW to MR change</translation>
    </message>
    <message>
        <source>MsgTakeOffEx2</source>
        <translation>Take-off optimisation</translation>
    </message>
    <message>
        <source>MsgAutoLandEx</source>
        <translation>Landing thrust</translation>
    </message>
    <message>
        <source>MsgFrontResistWind</source>
        <translation>Thrust against wind</translation>
    </message>
    <message>
        <source>MsgAutoLandEx2</source>
        <translation>Engine shut-down</translation>
    </message>
    <message>
        <source>MsgMRHorBrakeCtrlPara</source>
        <translation>Brake</translation>
    </message>
    <message>
        <source>MsgAutoLandThreshold</source>
        <translation>Landing thresholds</translation>
    </message>
    <message>
        <source>MsgUploadingAutoTakeOffParameterFailed</source>
        <translation>The controller refused the take-off parameters.</translation>
    </message>
    <message>
        <source>MsgUploadingAutoFallOffParameterFailed</source>
        <translation>The controller refused the landing parameters.</translation>
    </message>
    <message>
        <source>MsgUploadingFWtoMRConvertParameterFailed</source>
        <translation>The controller refused the FW to MR change.</translation>
    </message>
    <message>
        <source>MsgUploadingAutoLandThresholdParameterFailed</source>
        <translation>The controller refused the landing thresholds.</translation>
    </message>
</context>
<context>
    <name>ZuBlockWaitingMovie</name>
    <message>
        <source>MsgWaitingFirmwareType</source>
        <translation>Asking the flight controller for its firmware type...</translation>
    </message>
</context>
<context>
    <name>ZuCheckDevParaModeDialog</name>
    <message>
        <source>MsgCheckDevParaModeForm</source>
        <translation>Device parameter mode</translation>
    </message>
    <message>
        <source>TipDevParaKey</source>
        <translation>Enter the access code</translation>
    </message>
    <message>
        <source>BtnEnable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>BtnDisable</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>MsgError</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>MsgDevParaKeyWrong</source>
        <translation>The access code is wrong. The device parameter mode is unchanged.</translation>
    </message>
</context>
<context>
    <name>ZuComLinkCfgForm</name>
    <message>
        <source>MsgComLinkCfgForm</source>
        <translation>Communication link</translation>
    </message>
    <message>
        <source>GpbTelPeriod</source>
        <translation>Telemetry rate</translation>
    </message>
    <message>
        <source>LabPeriod</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>GpbMultiPlaneId</source>
        <translation>Multi-plane mode</translation>
    </message>
    <message>
        <source>LabMultiPlaneId</source>
        <translation>Multi-plane</translation>
    </message>
    <message>
        <source>RBtnDisabled</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>RBtnEnable</source>
        <translation>On</translation>
    </message>
    <message>
        <source>MsgUploadingSetTelPeriodFailed</source>
        <translation>The flight controller did not accept the telemetry rate.</translation>
    </message>
    <message>
        <source>MsgUploadingSetMultiPlaneFcsIdFailed</source>
        <translation>The flight controller did not accept the multi-plane mode.</translation>
    </message>
    <message>
        <source>MsgError</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>ZuCtrlLayoutAcutorForm</name>
    <message>
        <source>WndZuCtrlLayoutAcutorForm</source>
        <translation>Actuator adjustment</translation>
    </message>
    <message>
        <source>MsgActuatorPWMInfo</source>
        <translation>Actuator PWM channels</translation>
    </message>
    <message>
        <source>MsgActuatorSBUSInfo</source>
        <translation>Actuator S.BUS channels</translation>
    </message>
    <message>
        <source>MsgAllChannel</source>
        <translation> (all channels)</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation>channel </translation>
    </message>
    <message>
        <source>MsgActuatorPWM</source>
        <translation>Actuator PWM</translation>
    </message>
    <message>
        <source>MsgActuatorSBUS</source>
        <translation>Actuator S.BUS</translation>
    </message>
    <message>
        <source>MsgOtherChannelsTaken</source>
        <translation>%1: the other %2 channels were taken</translation>
    </message>
    <message>
        <source>BtnAIL</source>
        <translation>Aileron</translation>
    </message>
    <message>
        <source>BtnFlyWing</source>
        <translation>Elevon</translation>
    </message>
    <message>
        <source>VTail</source>
        <translation>V-tail</translation>
    </message>
    <message>
        <source>TailStructs</source>
        <translation>Tail strut</translation>
    </message>
    <message>
        <source>BtnMultiRotor</source>
        <translation>Lift motors</translation>
    </message>
    <message>
        <source>BtnPitch</source>
        <translation>Elevator</translation>
    </message>
    <message>
        <source>BtnYaw</source>
        <translation>Rudder</translation>
    </message>
    <message>
        <source>BtnVTail</source>
        <translation>V-tail</translation>
    </message>
    <message>
        <source>BtnThrottle</source>
        <translation>Throttle</translation>
    </message>
    <message>
        <source>BtnHTail</source>
        <translation>H-tail</translation>
    </message>
    <message>
        <source>BtnFlap</source>
        <translation>Flap</translation>
    </message>
    <message>
        <source>BtnPrcht</source>
        <translation>Parachute</translation>
    </message>
    <message>
        <source>BtnSteerWheel</source>
        <translation>Steering</translation>
    </message>
    <message>
        <source>BtnPhoto</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>BtnCustom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>BtnLeft</source>
        <translation>L </translation>
    </message>
    <message>
        <source>BtnRight</source>
        <translation>R </translation>
    </message>
    <message>
        <source>PWM 1~4%1</source>
        <translation>PWM 1~4 %1</translation>
    </message>
    <message>
        <source>%1 %2-%3%4</source>
        <translation>%1 %2-%3%4</translation>
    </message>
    <message>
        <source>%1 %2-%3</source>
        <translation>%1 %2-%3</translation>
    </message>
    <message>
        <source>%1-%2</source>
        <translation>%1-%2</translation>
    </message>
</context>
<context>
    <name>ZuCtrlLayoutMatrixForm</name>
    <message>
        <source>CHBoxFlap</source>
        <translation>Flaps</translation>
    </message>
    <message>
        <source>CHBoxHTail</source>
        <translation>Horizontal tail</translation>
    </message>
    <message>
        <source>CHBoxMRReverse</source>
        <translation>Multirotor reverse</translation>
    </message>
    <message>
        <source>CHBoxSteerWheel</source>
        <translation>Steering wheel</translation>
    </message>
    <message>
        <source>LabSelectLayout</source>
        <translation>Select a layout</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgMatrixPWMInfo</source>
        <translation>PWM mixing matrix</translation>
    </message>
    <message>
        <source>MsgMatrixSBUSInfo</source>
        <translation>S.BUS mixing matrix</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Download (or import) these parameters from the controller first, then upload.</translation>
    </message>
    <message>
        <source>MsgNotDownloaded</source>
        <translation>not downloaded</translation>
    </message>
    <message>
        <source>MsgQPCtrlAllocPara</source>
        <translation>Quad-plane control allocation</translation>
    </message>
    <message>
        <source>MsgQuestion</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>MsgSumParaOver100EachChannelContinue</source>
        <translation>The coefficients of these channels add up to more than 100: %1. Upload anyway?</translation>
    </message>
    <message>
        <source>MsgTranportTimeOut</source>
        <translation>the transfer timed out</translation>
    </message>
    <message>
        <source>MsgUploadingMatrixControlParaFailed</source>
        <translation>The controller refused the mixing matrix row.</translation>
    </message>
    <message>
        <source>MsgVTOLType</source>
        <translation>VTOL type</translation>
    </message>
    <message>
        <source>MsgZuCtrlLayoutMatrixForm</source>
        <translation>Mixing matrix</translation>
    </message>
    <message>
        <source>TableFlap</source>
        <translation>Flap</translation>
    </message>
    <message>
        <source>TablePhoto</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>TablePitch</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <source>TablePrcht</source>
        <translation>Chute</translation>
    </message>
    <message>
        <source>TableRoll</source>
        <translation>Roll</translation>
    </message>
    <message>
        <source>TableThr</source>
        <translation>Thr.</translation>
    </message>
    <message>
        <source>TableYaw</source>
        <translation>Yaw</translation>
    </message>
    <message>
        <source>MsgError</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>ZuCustomMessageBox</name>
    <message>
        <source>BtnYes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>BtnNo</source>
        <translation>No</translation>
    </message>
    <message>
        <source>BtnOk</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>BtnCancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ZuDevParaPageForm</name>
    <message>
        <source>BtnMotorSetting</source>
        <translation>Motor settings</translation>
    </message>
    <message>
        <source>MsgBasicConfigForm</source>
        <translation>Basic configuration</translation>
    </message>
    <message>
        <source>MsgDevPara</source>
        <translation>Device parameters</translation>
    </message>
</context>
<context>
    <name>ZuESCAdjustmentForm</name>
    <message>
        <source>MsgESCAdjForm</source>
        <translation>ESC calibration</translation>
    </message>
    <message>
        <source>btnScull</source>
        <translation>1. Unlock calibration</translation>
    </message>
    <message>
        <source>btnWaitFly</source>
        <translation>2. Confirm standby</translation>
    </message>
    <message>
        <source>btnMaxOil</source>
        <translation>3. Maximum throttle</translation>
    </message>
    <message>
        <source>btnPowerOn</source>
        <translation>4. ESC power on</translation>
    </message>
    <message>
        <source>btnEndAdjust</source>
        <translation>5. End calibration</translation>
    </message>
    <message>
        <source>LabMsgInfo</source>
        <translation>Remove all propellers before you start. Keep the ESC power off until step 3 is confirmed, then connect it and wait for the ESC tones before step 4. Double-click each button.</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgPleaseClickedScullBtn</source>
        <translation>Unlock the calibration first (step 1).</translation>
    </message>
    <message>
        <source>MsgPleaseClickedWaitFlyBtn</source>
        <translation>Confirm standby first (step 2).</translation>
    </message>
    <message>
        <source>MsgPleaseClickedMaxOilBtn</source>
        <translation>Send the maximum throttle first (step 3).</translation>
    </message>
    <message>
        <source>MsgPleaseClickedPowerOnBtn</source>
        <translation>Confirm the ESC power-on first (step 4).</translation>
    </message>
    <message>
        <source>MsgPleaseSwitchPlaneWaitStatus</source>
        <translation>The flight controller does not report the standby mode. Switch it to standby and keep the link up.</translation>
    </message>
    <message>
        <source>MsgESCUpDataMAXOILFailed</source>
        <translation>The maximum throttle was not confirmed by the flight controller.</translation>
    </message>
    <message>
        <source>MsgESCUpDataPOWERONFailed</source>
        <translation>The ESC power-on step was not confirmed by the flight controller.</translation>
    </message>
    <message>
        <source>MsgESCUpDataADJIUSTENDLFailed</source>
        <translation>The end of the calibration was not confirmed by the flight controller.</translation>
    </message>
    <message>
        <source>MsgESCNotInStandby</source>
        <translation>The flight controller reports a mode other than standby. Switch it to standby, then confirm step 2 again.</translation>
    </message>
    <message>
        <source>MsgESCStandbyStale</source>
        <translation>No standby report has come from the flight controller in the last 3 s. Check the link and put the controller in standby, then confirm step 2 again.</translation>
    </message>
    <message>
        <source>MsgESCAdjustFinished</source>
        <translation>The ESC calibration is finished. The wizard is back at step 1.</translation>
    </message>
    <message>
        <source>MsgESCStopLeftStandby</source>
        <translation>The flight controller left standby: the calibration was stopped and the wizard is back at step 1.</translation>
    </message>
    <message>
        <source>MsgESCStopNoStandbyReport</source>
        <translation>No standby report from the flight controller for 3 s: the calibration was stopped and the wizard is back at step 1.</translation>
    </message>
    <message>
        <source>MsgESCStopPulseSent</source>
        <translation>The stop pulse (920 µs) was sent; waiting for the controller to confirm it.</translation>
    </message>
    <message>
        <source>MsgESCStopPulseConfirmed</source>
        <translation>The controller confirmed the stop pulse (920 µs).</translation>
    </message>
    <message>
        <source>MsgESCStopPulseRefused</source>
        <translation>The controller did not confirm the stop pulse (920 µs): remove the ESC power now. It is sent again when the controller reports standby.</translation>
    </message>
</context>
<context>
    <name>ZuEngineLayoutSettingForm</name>
    <message>
        <source>MsgEngLayoutSetForm</source>
        <translation>Motor layout</translation>
    </message>
    <message>
        <source>LabLayoutSetting</source>
        <translation>Frame type</translation>
    </message>
    <message>
        <source>TabFourRotor</source>
        <translation>Four rotors</translation>
    </message>
    <message>
        <source>TabSixRotor</source>
        <translation>Six rotors</translation>
    </message>
    <message>
        <source>TabEightRotor</source>
        <translation>Eight rotors</translation>
    </message>
    <message>
        <source>TipFourRotorLayout</source>
        <translation>Frames with four motors</translation>
    </message>
    <message>
        <source>TipTabFourRotor</source>
        <translation>Frames with six motors</translation>
    </message>
    <message>
        <source>LabEngineSettings</source>
        <translation>Motors</translation>
    </message>
    <message>
        <source>LabEngineType</source>
        <translation>Motor type</translation>
    </message>
    <message>
        <source>LitEngCommon</source>
        <translation>Common ESC</translation>
    </message>
    <message>
        <source>LitEngCustomized</source>
        <translation>Customized thrust curve</translation>
    </message>
    <message>
        <source>LabMinESC</source>
        <translation>Minimum ESC pulse</translation>
    </message>
    <message>
        <source>LabMicroSecond</source>
        <translation>µs</translation>
    </message>
    <message>
        <source>LabExpertPara</source>
        <translation>Expert parameters</translation>
    </message>
    <message>
        <source>LabExpertParaSetting</source>
        <translation>Expert parameters</translation>
    </message>
    <message>
        <source>LabTiltCoeff</source>
        <translation>Tilt coefficient</translation>
    </message>
    <message>
        <source>LabYawCoeff</source>
        <translation>Yaw coefficient</translation>
    </message>
    <message>
        <source>LabExpertParaTips</source>
        <translation>Change these only when you know how they move the control allocation.</translation>
    </message>
    <message>
        <source>MsgInstallationGuideForm</source>
        <translation>Motor layout</translation>
    </message>
    <message>
        <source>MsgMRControlAllocation</source>
        <translation>Control allocation</translation>
    </message>
    <message>
        <source>MsgMRThrustCurve</source>
        <translation>Thrust curve</translation>
    </message>
    <message>
        <source>MSgUploadingMRCtllAllocationParaFailed</source>
        <translation>The controller refused the motor layout parameters.</translation>
    </message>
    <message>
        <source>MsgMustOnWaitMode</source>
        <translation>Switch the controller to its waiting mode first: it must have reported standby within the last 3 seconds.</translation>
    </message>
    <message>
        <source>MsgESCBusy</source>
        <translation>The ESC command cannot run now: a batch transfer or another command is in progress.</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Download (or import) these parameters from the controller first, then upload.</translation>
    </message>
    <message>
        <source>MsgESCReleaseFailed</source>
        <translation>The controller did not confirm the stop pulse and may still output the calibration pulse. Remove the ESC power now.</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgError</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>ZuExtractMotorModelDataForm</name>
    <message>
        <source>MsgExtractMotorModelDataForm</source>
        <translation>Motor model data</translation>
    </message>
    <message>
        <source>LabelMotorCoeff</source>
        <translation>Curve K</translation>
    </message>
    <message>
        <source>BtnQueryFromPelora</source>
        <translation>Query online</translation>
    </message>
    <message>
        <source>BtnDownloadTemplate</source>
        <translation>Get template</translation>
    </message>
    <message>
        <source>BtnImportData</source>
        <translation>Import data</translation>
    </message>
    <message>
        <source>MsgQueryPeloraTip</source>
        <translation>Type a motor model, e.g.</translation>
    </message>
    <message>
        <source>TableMotorModel</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>TableProplellerType</source>
        <translation>Propeller</translation>
    </message>
    <message>
        <source>TableESC</source>
        <translation>ESC</translation>
    </message>
    <message>
        <source>TableWorkVolt</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>TableThrRange</source>
        <translation>Throttle pulse</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>DLSucc</source>
        <translation>The data arrived.</translation>
    </message>
    <message>
        <source>DLTimeout</source>
        <translation>The motor data service did not answer in time.</translation>
    </message>
    <message>
        <source>DLNetWorkErr</source>
        <translation>The motor data service cannot be reached.</translation>
    </message>
    <message>
        <source>DLNotFoundData</source>
        <translation>The service has no data for this motor.</translation>
    </message>
    <message>
        <source>DLDataMismatch</source>
        <translation>The service&apos;s answer cannot be read.</translation>
    </message>
    <message>
        <source>DLUnkown</source>
        <translation>Unknown result of the motor data service.</translation>
    </message>
    <message>
        <source>MsgPlsTypeValidMotorType</source>
        <translation>Please type a motor model first.</translation>
    </message>
    <message>
        <source>MsgValidDataNotFound</source>
        <translation>No usable data were found for this motor.</translation>
    </message>
    <message>
        <source>MsgParagDescModeDataNotFound</source>
        <translation>No online data for your motor? Use a spreadsheet:</translation>
    </message>
    <message>
        <source>MsgParagDescDownloadTemplate</source>
        <translation>Get the template and fill in your motor&apos;s test data.</translation>
    </message>
    <message>
        <source>MsgParagDescLoadLocalData</source>
        <translation>Import the filled spreadsheet to compute the curve factor.</translation>
    </message>
    <message>
        <source>MsgDLMotorTempSucc</source>
        <translation>Template saved</translation>
    </message>
    <message>
        <source>MsgDownloadMotorTempFailed</source>
        <translation>The template could not be downloaded.</translation>
    </message>
    <message>
        <source>MsgImportXlsxFile</source>
        <translation>Import motor data spreadsheet</translation>
    </message>
    <message>
        <source>MsgFileNotSelected</source>
        <translation>No file was chosen.</translation>
    </message>
    <message>
        <source>MsgOpenXlsxFileError</source>
        <translation>The spreadsheet cannot be opened or is damaged.</translation>
    </message>
    <message>
        <source>MsgXlsxFormatError</source>
        <translation>The first sheet must be a full table of 7 columns.</translation>
    </message>
    <message>
        <source>MsgXlsxParseError</source>
        <translation>A row of the spreadsheet holds an invalid value.</translation>
    </message>
    <message>
        <source>MsgDataInValid</source>
        <translation>The data hold no usable motor group.</translation>
    </message>
</context>
<context>
    <name>ZuFLCustomColorMgrForm</name>
    <message>
        <source>WndColorMgr</source>
        <translation>Custom light colour</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>BtnOK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>BtnCancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgInvalidColor</source>
        <translation>Invalid colour. Enter # followed by hexadecimal digits, for example #FFA500.</translation>
    </message>
</context>
<context>
    <name>ZuFWGimbalFollowForm</name>
    <message>
        <source>CbxAuto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>LabMax</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>LabMin</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>BtnSet</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>LabLateralOffsetDistance</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>LabLateralOffsetVelocity</source>
        <translation>Offset speed</translation>
    </message>
    <message>
        <source>LabTargetTurnAngularVelocity</source>
        <translation>Target turn</translation>
    </message>
    <message>
        <source>LabCurrentTurnAngularVelocity</source>
        <translation>Turn rate</translation>
    </message>
    <message>
        <source>LabTargetRoll</source>
        <translation>Target roll</translation>
    </message>
    <message>
        <source>WndFWGimbalFollowForm</source>
        <translation>FW gimbal follow</translation>
    </message>
    <message>
        <source>GpbFollowMePara</source>
        <translation>Follow parameters</translation>
    </message>
    <message>
        <source>LabEmgRespCoeff</source>
        <translation>Manoeuvre response</translation>
    </message>
    <message>
        <source>LabHighSpeedRespCoeff</source>
        <translation>High-speed response</translation>
    </message>
    <message>
        <source>MsgFWGimbalFollowMe</source>
        <translation>Gimbal follow parameters</translation>
    </message>
    <message>
        <source>MsgZuFWGimbalFollowForm</source>
        <translation>FW gimbal follow</translation>
    </message>
    <message>
        <source>MsgUploadingFWTrackCtrlParaFailed</source>
        <translation>Uploading the gimbal follow parameters failed.</translation>
    </message>
</context>
<context>
    <name>ZuInstAvionicsParaForm</name>
    <message>
        <source>WndInstAvionicsParaForm</source>
        <translation>Avionics</translation>
    </message>
    <message>
        <source>GpbAMCHSetting</source>
        <translation>AM channels</translation>
    </message>
    <message>
        <source>LabCH1AM</source>
        <translation>On CH1</translation>
    </message>
    <message>
        <source>LabCH2AM</source>
        <translation>On CH2</translation>
    </message>
    <message>
        <source>LabUnkownCHAM</source>
        <translation>Channel unknown</translation>
    </message>
    <message>
        <source>BtnSetToCH1</source>
        <translation>Set to CH1</translation>
    </message>
    <message>
        <source>BtnSetToCH2</source>
        <translation>Set to CH2</translation>
    </message>
    <message>
        <source>GpbFlightLight</source>
        <translation>Flight light</translation>
    </message>
    <message>
        <source>LabLightMode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>RdbState</source>
        <translation>State</translation>
    </message>
    <message>
        <source>RdbFlight</source>
        <translation>Flight</translation>
    </message>
    <message>
        <source>LabLightColcor</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>RdbRed</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>RdbGreen</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>RdbWhite</source>
        <translation>White</translation>
    </message>
    <message>
        <source>RdbCustom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>btnCusstomColor</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>LabLightState</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>RdbAlwayBright</source>
        <translation>Steady</translation>
    </message>
    <message>
        <source>RdbFlash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgMorethan2AMPlsCheck</source>
        <translation>More than two AM devices answer. Please check the CAN bus; only the first two are shown.</translation>
    </message>
    <message>
        <source>MsgInvalidCustomColor</source>
        <translation>Choose one of the preset colours.</translation>
    </message>
</context>
<context>
    <name>ZuKvCommCfgDialog</name>
    <message>
        <source>MsgError</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>WndKVCommCfgDialog</source>
        <translation>Link settings</translation>
    </message>
    <message>
        <source>GpbFCCommunictiaonConfig</source>
        <translation>Flight controller link</translation>
    </message>
    <message>
        <source>RdbUDPMode</source>
        <translation>UDP</translation>
    </message>
    <message>
        <source>LabGNCIP</source>
        <translation>Controller IP</translation>
    </message>
    <message>
        <source>LabGNCPeerPort</source>
        <translation>Controller port</translation>
    </message>
    <message>
        <source>LabLocalPort</source>
        <translation>Local port</translation>
    </message>
    <message>
        <source>RdbSerialPortMode</source>
        <translation>Serial port</translation>
    </message>
    <message>
        <source>BtnSearchSerialPort</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>LabBaudRate</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>BtnOpen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>MsgNotSelectAnyDevice</source>
        <translation>Choose UDP or a serial port first.</translation>
    </message>
    <message>
        <source>MsgDriverUDPDisconnected</source>
        <translation>UDP link closed</translation>
    </message>
    <message>
        <source>MsgDriverSerialPortDisconnected</source>
        <translation>Serial port closed</translation>
    </message>
    <message>
        <source>MsgPortOutOfRange</source>
        <translation>Port numbers must be between 1 and 65535.</translation>
    </message>
    <message>
        <source>MsgMustSelectSerialport</source>
        <translation>Choose a serial port.</translation>
    </message>
    <message>
        <source>MsgSerialPortNotFound</source>
        <translation>The configured serial port was not found. Keldrovane opens it as soon as it is plugged in:</translation>
    </message>
    <message>
        <source>MsgMustSelectBaudRate</source>
        <translation>Choose a baud rate.</translation>
    </message>
    <message>
        <source>BtnClose</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>MsgOpenLinkFailed</source>
        <translation>The link could not be opened.</translation>
    </message>
    <message>
        <source>MsgDriverUDPConnected</source>
        <translation>Connected over UDP to </translation>
    </message>
    <message>
        <source>MsgDriverSerialPortConnected</source>
        <translation>Connected on serial port </translation>
    </message>
    <message>
        <source>MsgFCCommunictiaonConfig</source>
        <translation>Flight controller link</translation>
    </message>
    <message>
        <source>LabSearchSerialPort</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>MsgFCCommunicationConfig</source>
        <translation>Link settings</translation>
    </message>
    <message>
        <source>MsgPeerAddressNeeded</source>
        <translation>Enter the controller&apos;s IPv4 address or host name.</translation>
    </message>
    <message>
        <source>MsgPeerHostNotFound</source>
        <translation>No IPv4 address was found for the host name:</translation>
    </message>
    <message>
        <source>MsgLocalPortInUse</source>
        <translation>Another program uses this local UDP port. Keldrovane connects as soon as that program frees it. Local port:</translation>
    </message>
    <message>
        <source>MsgSerialPortNotOpened</source>
        <translation>The serial port cannot be opened now. Keldrovane tries it again every few seconds and connects as soon as it opens:</translation>
    </message>
    <message>
        <source>MsgWarning</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>ZuMRAssignCtrlExForm</name>
    <message>
        <source>GpbActuatorPWMCMInfoPara</source>
        <translation>PWM9 (parachute)</translation>
    </message>
    <message>
        <source>GpbActuatorSBUSInfoPara</source>
        <translation>S.BUS outputs</translation>
    </message>
    <message>
        <source>GpbActuatorSpecPWMInfoPara</source>
        <translation>Mission PWM</translation>
    </message>
    <message>
        <source>GpbLandingGearPara</source>
        <translation>Landing gear</translation>
    </message>
    <message>
        <source>LabAutoRetract</source>
        <translation>Auto retract</translation>
    </message>
    <message>
        <source>LabDirection</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>LabMax</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>LabMid</source>
        <translation>Mid</translation>
    </message>
    <message>
        <source>LabMin</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>LabNum</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>LabRCRetract</source>
        <translation>RC retract</translation>
    </message>
    <message>
        <source>LabRetractSpeed</source>
        <translation>Retract speed</translation>
    </message>
    <message>
        <source>LabUSec</source>
        <translation>µs</translation>
    </message>
    <message>
        <source>LabUnload</source>
        <translation>Unload</translation>
    </message>
    <message>
        <source>LitClose</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>LitDirtForward</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>LitDirtReverse</source>
        <translation>Reverse</translation>
    </message>
    <message>
        <source>LitOpen</source>
        <translation>On</translation>
    </message>
    <message>
        <source>MsgActuatorPWM</source>
        <translation>PWM</translation>
    </message>
    <message>
        <source>MsgActuatorPWMInfo</source>
        <translation>PWM outputs</translation>
    </message>
    <message>
        <source>MsgActuatorPrcht</source>
        <translation>PWM9 parachute output</translation>
    </message>
    <message>
        <source>MsgActuatorSBUS</source>
        <translation>S.BUS</translation>
    </message>
    <message>
        <source>MsgAllChannel</source>
        <translation> (all channels)</translation>
    </message>
    <message>
        <source>MsgChannel</source>
        <translation> channel </translation>
    </message>
    <message>
        <source>MsgInValidNum</source>
        <translation>The channel number is not valid.</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgMRActuatorSBUSInfo</source>
        <translation>S.BUS outputs</translation>
    </message>
    <message>
        <source>MsgMRAssignCtrlExForm</source>
        <translation>Extended channels</translation>
    </message>
    <message>
        <source>MsgMRLandingGearPara</source>
        <translation>Landing gear</translation>
    </message>
    <message>
        <source>MsgUploadMRLGCParaFailed</source>
        <translation>The controller did not accept the landing-gear parameters.</translation>
    </message>
    <message>
        <source>MsgUploadingActuatorControlParaFailed</source>
        <translation>The controller did not accept the output parameters.</translation>
    </message>
    <message>
        <source>ZuMRAssignCtrlExForm</source>
        <translation>Extended channels</translation>
    </message>
</context>
<context>
    <name>ZuMRGimbalFollowForm</name>
    <message>
        <source>LabNorthBoundError</source>
        <translation>North error</translation>
    </message>
    <message>
        <source>LabTargetNorthBoundVelocity</source>
        <translation>Target north</translation>
    </message>
    <message>
        <source>LabCurrentNorthBoundVelocity</source>
        <translation>Current north</translation>
    </message>
    <message>
        <source>LabEastBoundError</source>
        <translation>East error</translation>
    </message>
    <message>
        <source>LabTargetEastBoundVelocity</source>
        <translation>Target east</translation>
    </message>
    <message>
        <source>LabCurrentEastBoundVelocity</source>
        <translation>Current east</translation>
    </message>
    <message>
        <source>WndMRGimbalFollowForm</source>
        <translation>Gimbal follow</translation>
    </message>
    <message>
        <source>MsgMRGimbalFollowForm</source>
        <translation>Gimbal follow</translation>
    </message>
    <message>
        <source>GpbFollowMePara</source>
        <translation>Follow parameters</translation>
    </message>
    <message>
        <source>LabPosSensitive</source>
        <translation>Position gain</translation>
    </message>
    <message>
        <source>LabVelSensitive</source>
        <translation>Speed gain</translation>
    </message>
    <message>
        <source>LabMaxSpeed</source>
        <translation>Max speed</translation>
    </message>
    <message>
        <source>MsgMRTrackPara</source>
        <translation>Gimbal tracking</translation>
    </message>
    <message>
        <source>LabMax</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>LabMin</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>CbxAuto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>BtnSet</source>
        <translation>Set</translation>
    </message>
</context>
<context>
    <name>ZuMagDecTipForm</name>
    <message>
        <source>MsgMagDecTipForm</source>
        <translation>Magnetic declination reference</translation>
    </message>
    <message>
        <source>MsgMagDecTipDesc</source>
        <translation>Approximate magnetic declination in degrees, west of north negative. Enter the value of the nearest place into the declination field.</translation>
    </message>
    <message>
        <source>MsgBeiJing</source>
        <translation>Beijing</translation>
    </message>
    <message>
        <source>MsgShanghai</source>
        <translation>Shanghai</translation>
    </message>
    <message>
        <source>MsgTianjin</source>
        <translation>Tianjin</translation>
    </message>
    <message>
        <source>MsgHongKong</source>
        <translation>Hong Kong</translation>
    </message>
    <message>
        <source>MsgMaco</source>
        <translation>Macao</translation>
    </message>
    <message>
        <source>MsgProvAnhui</source>
        <translation>Anhui</translation>
    </message>
    <message>
        <source>MsgHefei</source>
        <translation>Hefei</translation>
    </message>
    <message>
        <source>MsgProvFujian</source>
        <translation>Fujian</translation>
    </message>
    <message>
        <source>MsgFuzhou</source>
        <translation>Fuzhou</translation>
    </message>
    <message>
        <source>MsgProvGuangdong</source>
        <translation>Guangdong</translation>
    </message>
    <message>
        <source>MsgGuangzhou</source>
        <translation>Guangzhou</translation>
    </message>
    <message>
        <source>MsgProvGuangxi</source>
        <translation>Guangxi</translation>
    </message>
    <message>
        <source>MsgFangchenggang</source>
        <translation>Fangchenggang</translation>
    </message>
    <message>
        <source>MsgProvGuizhou</source>
        <translation>Guizhou</translation>
    </message>
    <message>
        <source>MsgGuiyang</source>
        <translation>Guiyang</translation>
    </message>
    <message>
        <source>MsgProvGansu</source>
        <translation>Gansu</translation>
    </message>
    <message>
        <source>MsgLanzhou</source>
        <translation>Lanzhou</translation>
    </message>
    <message>
        <source>MsgProvHuBei</source>
        <translation>Hubei</translation>
    </message>
    <message>
        <source>MsgWuHan</source>
        <translation>Wuhan</translation>
    </message>
    <message>
        <source>MsgProvHuNan</source>
        <translation>Hunan</translation>
    </message>
    <message>
        <source>MsgChangsha</source>
        <translation>Changsha</translation>
    </message>
    <message>
        <source>MsgProvHeNan</source>
        <translation>Henan</translation>
    </message>
    <message>
        <source>MsgZhengZhou</source>
        <translation>Zhengzhou</translation>
    </message>
    <message>
        <source>MsgLuoYang</source>
        <translation>Luoyang</translation>
    </message>
    <message>
        <source>MsgProvHeBei</source>
        <translation>Hebei</translation>
    </message>
    <message>
        <source>MsgTangShan</source>
        <translation>Tangshan</translation>
    </message>
    <message>
        <source>MsgShiJiaZhuang</source>
        <translation>Shijiazhuang</translation>
    </message>
    <message>
        <source>MsgProvHeiLongJiang</source>
        <translation>Heilongjiang</translation>
    </message>
    <message>
        <source>MsgHaErBin</source>
        <translation>Harbin</translation>
    </message>
    <message>
        <source>MsgQiQiHaEr</source>
        <translation>Qiqihar</translation>
    </message>
    <message>
        <source>MsgProvJinLin</source>
        <translation>Jilin Province</translation>
    </message>
    <message>
        <source>MsgChangChun</source>
        <translation>Changchun</translation>
    </message>
    <message>
        <source>MsgJiLin</source>
        <translation>Jilin</translation>
    </message>
    <message>
        <source>MsgProvJIangSu</source>
        <translation>Jiangsu</translation>
    </message>
    <message>
        <source>MsgNanJing</source>
        <translation>Nanjing</translation>
    </message>
    <message>
        <source>MsgProvJiangXi</source>
        <translation>Jiangxi</translation>
    </message>
    <message>
        <source>MsgNanChang</source>
        <translation>Nanchang</translation>
    </message>
    <message>
        <source>MsgProvLiaoNing</source>
        <translation>Liaoning</translation>
    </message>
    <message>
        <source>MsgAnShan</source>
        <translation>Anshan</translation>
    </message>
    <message>
        <source>MsgDaLian</source>
        <translation>Dalian</translation>
    </message>
    <message>
        <source>MsgFuShun</source>
        <translation>Fushun</translation>
    </message>
    <message>
        <source>MsgShenYang</source>
        <translation>Shenyang</translation>
    </message>
    <message>
        <source>MsgProvNeiMengGu</source>
        <translation>Inner Mongolia</translation>
    </message>
    <message>
        <source>MsgBaoTou</source>
        <translation>Baotou</translation>
    </message>
    <message>
        <source>MsgHuHeHaoTe</source>
        <translation>Hohhot</translation>
    </message>
    <message>
        <source>MsgProvNingXia</source>
        <translation>Ningxia</translation>
    </message>
    <message>
        <source>MsgYinChuan</source>
        <translation>Yinchuan</translation>
    </message>
    <message>
        <source>MsgProvQingHai</source>
        <translation>Qinghai</translation>
    </message>
    <message>
        <source>MsgXiNing</source>
        <translation>Xining</translation>
    </message>
    <message>
        <source>MsgProvSiChuan</source>
        <translation>Sichuan and Chongqing</translation>
    </message>
    <message>
        <source>MsgChongQing</source>
        <translation>Chongqing</translation>
    </message>
    <message>
        <source>MsgChengDu</source>
        <translation>Chengdu</translation>
    </message>
    <message>
        <source>MsgProvShanXi</source>
        <translation>Shaanxi</translation>
    </message>
    <message>
        <source>MsgXian</source>
        <translation>Xi&apos;an</translation>
    </message>
    <message>
        <source>MsgProvShanDong</source>
        <translation>Shandong</translation>
    </message>
    <message>
        <source>MsgJiNan</source>
        <translation>Jinan</translation>
    </message>
    <message>
        <source>MsgQingDao</source>
        <translation>Qingdao</translation>
    </message>
    <message>
        <source>MsgProvShanXiP</source>
        <translation>Shanxi</translation>
    </message>
    <message>
        <source>MsgTaiYuan</source>
        <translation>Taiyuan</translation>
    </message>
    <message>
        <source>MsgProvXiJiang</source>
        <translation>Xinjiang</translation>
    </message>
    <message>
        <source>MsgWuLuMuQi</source>
        <translation>Urumqi</translation>
    </message>
    <message>
        <source>MsgKaShi</source>
        <translation>Kashgar</translation>
    </message>
    <message>
        <source>MsgProvXiZang</source>
        <translation>Tibet</translation>
    </message>
    <message>
        <source>MsgLaSa</source>
        <translation>Lhasa</translation>
    </message>
    <message>
        <source>MsgProvYunNan</source>
        <translation>Yunnan</translation>
    </message>
    <message>
        <source>MsgKunMing</source>
        <translation>Kunming</translation>
    </message>
    <message>
        <source>MsgProvZheJiang</source>
        <translation>Zhejiang</translation>
    </message>
    <message>
        <source>MsgHangZhou</source>
        <translation>Hangzhou</translation>
    </message>
</context>
<context>
    <name>ZuMonitorParaForm</name>
    <message>
        <source>MsgMonitorParaForm</source>
        <translation>Motor monitor</translation>
    </message>
    <message>
        <source>GpbCurMRMonitorInfo</source>
        <translation>Multirotor propulsion</translation>
    </message>
    <message>
        <source>GpbCurFWMonitorInfo</source>
        <translation>Fixed-wing propulsion</translation>
    </message>
    <message>
        <source>LabEleTone</source>
        <translation>ESC</translation>
    </message>
    <message>
        <source>LabMotor</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>LabPropeller</source>
        <translation>Propeller</translation>
    </message>
    <message>
        <source>LabMRVoltStd</source>
        <translation>Standard voltage</translation>
    </message>
    <message>
        <source>LabFWVoltStd</source>
        <translation>Standard voltage</translation>
    </message>
    <message>
        <source>LabInch</source>
        <translation>inch</translation>
    </message>
</context>
<context>
    <name>ZuMotorMonitorParaForm</name>
    <message>
        <source>MsgMotorMonitorParaForm</source>
        <translation>Motor self-check and monitor</translation>
    </message>
    <message>
        <source>GpbMRMTPPara</source>
        <translation>Multirotor motor self-check</translation>
    </message>
    <message>
        <source>GpbFWMTPPara</source>
        <translation>Fixed-wing motor self-check</translation>
    </message>
    <message>
        <source>GpbMRMMPPara</source>
        <translation>Multirotor motor monitor</translation>
    </message>
    <message>
        <source>GpbFWMMPPara</source>
        <translation>Fixed-wing motor monitor</translation>
    </message>
    <message>
        <source>LabEnable</source>
        <translation>Self-check</translation>
    </message>
    <message>
        <source>LabType</source>
        <translation>ESC type</translation>
    </message>
    <message>
        <source>LabVoltStd</source>
        <translation>Standard voltage</translation>
    </message>
    <message>
        <source>LabRPMRef</source>
        <translation>Reference RPM</translation>
    </message>
    <message>
        <source>LabThrRef</source>
        <translation>Detection throttle</translation>
    </message>
    <message>
        <source>LaThrErrTh</source>
        <translation>Throttle tolerance</translation>
    </message>
    <message>
        <source>LabRPMErrTh</source>
        <translation>RPM tolerance</translation>
    </message>
    <message>
        <source>LabVoltRefCh</source>
        <translation>Voltage reference</translation>
    </message>
    <message>
        <source>LabVoltTh</source>
        <translation>Voltage tolerance</translation>
    </message>
    <message>
        <source>LaRPMThrTh</source>
        <translation>RPM check throttle</translation>
    </message>
    <message>
        <source>LabRPMAlarmTh</source>
        <translation>RPM alarm threshold</translation>
    </message>
    <message>
        <source>LabMR</source>
        <translation>Multirotor</translation>
    </message>
    <message>
        <source>LabFW</source>
        <translation>Fixed wing</translation>
    </message>
    <message>
        <source>LabEleTone</source>
        <translation>ESC</translation>
    </message>
    <message>
        <source>LabMotor</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>LabPropeller</source>
        <translation>Propeller</translation>
    </message>
    <message>
        <source>LabInch</source>
        <translation>inch</translation>
    </message>
    <message>
        <source>LitClose</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>LitOpen</source>
        <translation>On</translation>
    </message>
    <message>
        <source>LitNoRPMCloseLoop</source>
        <translation>No RPM closed loop</translation>
    </message>
    <message>
        <source>LitRPMCloseLoop</source>
        <translation>RPM closed loop</translation>
    </message>
    <message>
        <source>LitCH1</source>
        <translation>Channel 1</translation>
    </message>
    <message>
        <source>LitCH2</source>
        <translation>Channel 2</translation>
    </message>
    <message>
        <source>LitCH3</source>
        <translation>Channel 3</translation>
    </message>
    <message>
        <source>TipEleToneBandTypeCurrent</source>
        <translation>ESC brand, model and current</translation>
    </message>
    <message>
        <source>TipMotorBandTypeKV</source>
        <translation>Motor brand, model and KV</translation>
    </message>
    <message>
        <source>TipPropellerBandTypeMetial</source>
        <translation>Propeller brand, model and material</translation>
    </message>
    <message>
        <source>TipDiameter</source>
        <translation>Diameter (inch)</translation>
    </message>
    <message>
        <source>TipMotorPitch</source>
        <translation>Pitch (inch)</translation>
    </message>
    <message>
        <source>MsgMotorMonitorForm</source>
        <translation>Motor settings</translation>
    </message>
    <message>
        <source>MsgMRMotorTestPara</source>
        <translation>Multirotor motor self-check</translation>
    </message>
    <message>
        <source>MsgMRMotorMonitorPara</source>
        <translation>Multirotor motor monitor</translation>
    </message>
    <message>
        <source>MsgFWMotorTestPara</source>
        <translation>Fixed-wing motor self-check</translation>
    </message>
    <message>
        <source>MsgFWMotorMonitorPara</source>
        <translation>Fixed-wing motor monitor</translation>
    </message>
    <message>
        <source>MsgUploadingMRMotorTestFailed</source>
        <translation>The controller refused the multirotor motor self-check parameters.</translation>
    </message>
    <message>
        <source>MsgUploadingMRMotorMonitorFailed</source>
        <translation>The controller refused the multirotor motor monitor parameters.</translation>
    </message>
    <message>
        <source>MsgUploadingFWMotorTestFailed</source>
        <translation>The controller refused the fixed-wing motor self-check parameters.</translation>
    </message>
    <message>
        <source>MsgUploadingFWMotorMonitorFailed</source>
        <translation>The controller refused the fixed-wing motor monitor parameters.</translation>
    </message>
</context>
<context>
    <name>ZuMsgTipForm</name>
    <message>
        <source>MsgTipForm</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>ZuParaPageKit</name>
    <message>
        <source>MsgDownloadFailedTimeOut</source>
        <translation>Download failed: the controller did not answer in time.</translation>
    </message>
    <message>
        <source>MsgError</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>MsgFileValueNotTaken</source>
        <translation>not a value this field holds, the field keeps its value</translation>
    </message>
    <message>
        <source>MsgInfo</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>MsgMustSyncDataFirst</source>
        <translation>Download these parameters from the controller (or import them) before uploading.</translation>
    </message>
    <message>
        <source>MsgQuestion</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>MsgUploadFailedTimeOut</source>
        <translation>Download the parameters from the controller first.</translation>
    </message>
    <message>
        <source>MsgUploadRefused</source>
        <translation>the values on the page cannot be sent as they are.</translation>
    </message>
    <message>
        <source>MsgUploadDeclined</source>
        <translation>the upload was declined.</translation>
    </message>
    <message>
        <source>MsgDownloadReplacesUnsent</source>
        <translation>These values were imported or typed and are not uploaded yet: %1. Downloading replaces them with the controller&apos;s values. Download anyway?</translation>
    </message>
    <message>
        <source>LitNoNumber</source>
        <translation>NaN</translation>
    </message>
    <message>
        <source>LitNotANumberEntry</source>
        <translation>%1 (not a number)</translation>
    </message>
    <message>
        <source>LitChannelEntry</source>
        <translation>%1 (channel %2)</translation>
    </message>
    <message>
        <source>LitUnknownValue</source>
        <translation>%1 (?)</translation>
    </message>
    <message>
        <source>LitPlusInfinity</source>
        <translation>+∞</translation>
    </message>
    <message>
        <source>LitMinusInfinity</source>
        <translation>−∞</translation>
    </message>
    <message>
        <source>LitPlusInfiniteEntry</source>
        <translation>%1 (+∞, infinite)</translation>
    </message>
    <message>
        <source>LitMinusInfiniteEntry</source>
        <translation>%1 (−∞, infinite)</translation>
    </message>
    <message>
        <source>MsgFileRefusalMissing</source>
        <translation>not in the file</translation>
    </message>
    <message>
        <source>MsgFileRefusalNotObject</source>
        <translation>not an object of members</translation>
    </message>
    <message>
        <source>MsgFileRefusalNotText</source>
        <translation>not a text</translation>
    </message>
    <message>
        <source>MsgFileRefusalNotDigits</source>
        <translation>not a text of decimal digits</translation>
    </message>
    <message>
        <source>MsgFileRefusalNotNumber</source>
        <translation>not a number</translation>
    </message>
    <message>
        <source>MsgFileRefusalNotWhole</source>
        <translation>not a whole number</translation>
    </message>
    <message>
        <source>MsgFileRefusalNotArray</source>
        <translation>not a list of numbers</translation>
    </message>
    <message>
        <source>MsgFileRefusalOutOfRange</source>
        <translation>outside %1 to %2</translation>
    </message>
    <message>
        <source>MsgFileRefusalNotFloat</source>
        <translation>not a number a float holds</translation>
    </message>
    <message>
        <source>MsgFileRefusalNotPinned</source>
        <translation>not %1</translation>
    </message>
    <message>
        <source>MsgFileRefusalTooLong</source>
        <translation>more than %1 digits</translation>
    </message>
</context>
<context>
    <name>ZuPendingPageForm</name>
    <message>
        <source>MsgPageNotAvailable</source>
        <translation>This page is not available yet.</translation>
    </message>
</context>
<context>
    <name>ZuPrivatePushButton</name>
    <message>
        <source>MsgZuPrivatePushButton</source>
        <translation>Button</translation>
    </message>
</context>
<context>
    <name>ZuPrivateSelectePrefPushButton</name>
    <message>
        <source>MsgPrivateSelectePrefPushButton</source>
        <translation>Button</translation>
    </message>
</context>
<context>
    <name>ZuProgressDialog</name>
    <message>
        <source>WndKVCommCfgDialog</source>
        <translation>Progress</translation>
    </message>
</context>
<context>
    <name>ZuSelectFirmwareDialog</name>
    <message>
        <source>MsgKVPlaneMgrForm</source>
        <translation>Firmware type</translation>
    </message>
    <message>
        <source>LabProtocol</source>
        <translation>Choose the firmware type of the flight controller.</translation>
    </message>
    <message>
        <source>btnLogin</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>LabProtMR</source>
        <translation>Multirotor firmware</translation>
    </message>
    <message>
        <source>LabProtFW</source>
        <translation>Fixed-wing firmware</translation>
    </message>
    <message>
        <source>LabProtQP</source>
        <translation>Quad-plane (VTOL) firmware</translation>
    </message>
</context>
<context>
    <name>ZuSelectInfoComDialog</name>
    <message>
        <source>MsgSelectInfoComDialog</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>WndSelectFileItem</source>
        <translation>Select an item</translation>
    </message>
    <message>
        <source>BtnOK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>BtnCancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ZuTaxiingLandingForm</name>
    <message>
        <source>MsgRunLandForm</source>
        <translation>Taxi landing</translation>
    </message>
    <message>
        <source>CbxAuto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>LabMax</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>LabMin</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>BtnSet</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>LabDifferenceHeight</source>
        <translation>Height difference</translation>
    </message>
    <message>
        <source>LabVerticalSpeed</source>
        <translation>Vertical speed</translation>
    </message>
    <message>
        <source>LabTargetPitch</source>
        <translation>Target pitch</translation>
    </message>
    <message>
        <source>GpbLandCtrlPara</source>
        <translation>Landing control</translation>
    </message>
    <message>
        <source>LabLandingVelocity</source>
        <translation>Landing velocity</translation>
    </message>
    <message>
        <source>LabSlopeToDropHeightThreshold</source>
        <translation>Slope to drop height</translation>
    </message>
    <message>
        <source>LabRelALTSingalThrdeshold</source>
        <translation>Altimeter signal threshold</translation>
    </message>
    <message>
        <source>MsgLanding</source>
        <translation>Landing control</translation>
    </message>
    <message>
        <source>MsgExternalLanding</source>
        <translation>Landing thresholds</translation>
    </message>
    <message>
        <source>MsgTaxiingLandingForm</source>
        <translation>Taxi landing</translation>
    </message>
</context>
<context>
    <name>ZuTaxiingTakeOffForm</name>
    <message>
        <source>MsgRunTakeOffForm</source>
        <translation>Taxi take-off</translation>
    </message>
    <message>
        <source>CbxAuto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>LabMax</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>LabMin</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>BtnSet</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>LabLateralOffset</source>
        <translation>Lateral offset</translation>
    </message>
    <message>
        <source>LabLateralOffsetVel</source>
        <translation>Offset rate</translation>
    </message>
    <message>
        <source>LabTargetTurnRate</source>
        <translation>Target turn rate</translation>
    </message>
    <message>
        <source>LabCurrentTurnRate</source>
        <translation>Turn rate</translation>
    </message>
    <message>
        <source>LabTargetRoll</source>
        <translation>Target roll</translation>
    </message>
    <message>
        <source>LabRUD</source>
        <translation>Rudder</translation>
    </message>
    <message>
        <source>GpbLateralOffsetCtrlPara</source>
        <translation>Take-off control</translation>
    </message>
    <message>
        <source>LabSteeringAngleLimit</source>
        <translation>Steering angle limit</translation>
    </message>
    <message>
        <source>LabDeg</source>
        <translation>°</translation>
    </message>
    <message>
        <source>LabWheelBase</source>
        <translation>Wheel base</translation>
    </message>
    <message>
        <source>LabTaxiPitch</source>
        <translation>Taxi pitch</translation>
    </message>
    <message>
        <source>LabPullCAS</source>
        <translation>Pull-up airspeed</translation>
    </message>
    <message>
        <source>LabClimbPitch</source>
        <translation>Climb pitch</translation>
    </message>
    <message>
        <source>LabClimbHeight</source>
        <translation>Climb height</translation>
    </message>
    <message>
        <source>LabLateralKP</source>
        <translation>Lateral gain</translation>
    </message>
    <message>
        <source>MsgRunTakeOff</source>
        <translation>Take-off control</translation>
    </message>
    <message>
        <source>MsgTaxiingTakeOffForm</source>
        <translation>Taxi take-off</translation>
    </message>
    <message>
        <source>MsgUploadingRunTakeOffParaFailed</source>
        <translation>Uploading the take-off parameters failed</translation>
    </message>
</context>
<context>
    <name>ZuTitleBar</name>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximise</translation>
    </message>
</context>
<context>
    <name>ZuXBOXJSParaForm</name>
    <message>
        <source>MsgXBOXJSParaForm</source>
        <translation>Game pad</translation>
    </message>
    <message>
        <source>MsgZuXBOXJSParaForm</source>
        <translation>Game pad</translation>
    </message>
    <message>
        <source>GpbQPManualPara</source>
        <translation>Game pad limits</translation>
    </message>
    <message>
        <source>MsgQPManualCtrlPara2</source>
        <translation>Game pad limits</translation>
    </message>
    <message>
        <source>MsgFWAirspeedToPitchCtrlPara</source>
        <translation>Glide dive angle</translation>
    </message>
    <message>
        <source>LabFixedWingFlyPara</source>
        <translation>Fixed-wing flight</translation>
    </message>
    <message>
        <source>LabMultiRotorFlyPara</source>
        <translation>Multirotor flight</translation>
    </message>
    <message>
        <source>LabTurnVel</source>
        <translation>Max turning rate</translation>
    </message>
    <message>
        <source>LabClimbVel</source>
        <translation>Max climb speed</translation>
    </message>
    <message>
        <source>LabDroveVel</source>
        <translation>Max descent speed</translation>
    </message>
    <message>
        <source>LabMinGlideCAS</source>
        <translation>Glide speed, stick low</translation>
    </message>
    <message>
        <source>LabMidGlideCAS</source>
        <translation>Glide speed, stick centre</translation>
    </message>
    <message>
        <source>LabMaxGlideCAS</source>
        <translation>Glide speed, stick high</translation>
    </message>
    <message>
        <source>LabMaxGlideDiveAng</source>
        <translation>Max glide dive angle</translation>
    </message>
    <message>
        <source>LabFrontVel</source>
        <translation>Max forward speed</translation>
    </message>
    <message>
        <source>LabSaftyLimitMode</source>
        <translation>Safety limit</translation>
    </message>
    <message>
        <source>LabHeightLimit1</source>
        <translation>Height limit 1</translation>
    </message>
    <message>
        <source>LabHeightLimit2</source>
        <translation>Height limit 2</translation>
    </message>
    <message>
        <source>LitClose</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>LitOpen</source>
        <translation>On</translation>
    </message>
</context>
</TS>
