# Run times of the longer test classes under the sanitizers, in seconds for the whole class
# (ctest -j6 on the shared 15-core machine), and the parts a class over a minute runs as:
#   <executable>.<Class>=<seconds>[/<parts>]
# kv_qt_test gives each entry its share as COST, so ctest starts the long entries first; a class
# not listed runs as one entry of cost 0.
set(KV_TEST_TIMES
  tst_mainwindow.TestFwQpWindow=450/8
  tst_basic.tst_ParaConformance=258/9
  tst_advanced.tst_AdvConformance=246/9
  tst_assign.tst_CtrlLayoutMatrixConformance=236/9
  tst_mainwindow.TestBasicWindow=186/5
  tst_mainwindow.TestAdvancedWindow=108/3
  tst_mainwindow.TestWindow=103/3
  tst_mainwindow.TestEndToEnd=100/3
  tst_mainwindow.TestDevParaWindow=99/3
  tst_mainwindow.TestBatchWindow=86/2
  tst_mainwindow.TestLooks=79/2
  tst_assign.tst_CtrlLayoutMatrixSim=54
  tst_advanced.tst_AdvSim=49
  tst_sync.TestSyncSim=49
  tst_mainwindow.TestWindowCaliMag=43
  tst_mainwindow.TestExtPrefWindow=34
  tst_mr.tst_MRSim=31
  tst_assign.TestCtrlLayoutPage=27
  tst_assign.tst_ESCSim=26
  tst_devpara.tst_MotorMonitorConformance=26
  tst_basic.tst_BasicFeatureSim=26
  tst_basic.tst_YokeModeSim=25
  tst_fw.tst_FWConformance=25
  tst_mainwindow.TestBatchSimulator=25
  tst_assign.TestAssignFwQp=23
  tst_advanced.tst_ProtectFunc=22
  tst_mainwindow.TestDetector=22
  tst_calibration.TestInstallGuideSim=20
  tst_advanced.tst_ProtectSim=19
  tst_calibration.tst_InstallGuideConformance=17
  tst_telemetry.tst_PlaneTelemetry=17
  tst_fw.tst_FWAttitudeSim=16
  tst_mainwindow.TestEscWindow=16
  tst_basic.tst_ExtPrefParaSim=16
  tst_basic.tst_BasicCfg=15
  tst_mainwindow.TestSyncReport=15
  tst_advanced.tst_EnergyPowerSim=14
  tst_fw.tst_FWTaxiSim=14
  tst_advanced.tst_EnergyPower=13
  tst_advanced.tst_AdvContainer=13
  tst_mainwindow.TestWindowTelemetry=11
  tst_mr.tst_MRConformance=10
  tst_magcali.MagCaliHeapTest=10
)
