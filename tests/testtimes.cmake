# Run times of the longer test classes under the sanitizers, in seconds for the whole class
# (ctest -j6 on the shared 15-core machine), and the parts a long class runs as (about half a
# minute each):
#   <executable>.<Class>=<seconds>[/<parts>]
# kv_qt_test gives each entry its share as COST, so ctest starts the long entries first; a class
# not listed runs as one entry of cost 0.
set(KV_TEST_TIMES
  tst_mainwindow.TestSessionFwQp=219/8
  tst_assign.tst_CtrlLayoutMatrixConformance=201/9
  tst_basic.tst_ParaConformance=184/9
  tst_advanced.tst_AdvConformance=164/9
  tst_mainwindow.TestEndToEnd=109/8
  tst_mainwindow.TestWindow=99/6
  tst_mainwindow.TestRoundTripWindow=237/9
  tst_mainwindow.TestLooks=140/9
  tst_mainwindow.TestBatchWindow=67/2
  tst_mainwindow.TestDevParaWindow=61/2
  tst_mainwindow.TestBasicWindow=59/2
  tst_mainwindow.TestAdvancedWindow=44
  tst_mainwindow.TestSessionFile=60/2
  tst_mainwindow.TestOverRangeWindow=90/2
  tst_mainwindow.TestWindowCaliMag=31
  tst_assign.TestCtrlLayoutPage=29
  tst_assign.tst_ESCSim=26
  tst_devpara.tst_MotorMonitorConformance=24
  tst_mainwindow.TestBatchSimulator=23
  tst_sync.TestSyncSim=22
  tst_mainwindow.TestDetector=22
  tst_advanced.tst_AdvSim=21
  tst_fw.tst_FWConformance=21
  tst_mr.tst_MRSim=20
  tst_calibration.TestInstallGuideSim=19
  tst_telemetry.tst_PlaneTelemetry=17
  tst_assign.TestAssignFwQp=16
  tst_mainwindow.TestSyncReport=15
  tst_mainwindow.TestSessionClose=15
  tst_calibration.tst_InstallGuideConformance=15
  tst_basic.tst_ExtPrefParaSim=15
  tst_basic.tst_BasicFeatureSim=14
  tst_fw.tst_FWTaxiSim=14
  tst_basic.tst_BasicCfg=13
  tst_advanced.tst_ProtectFunc=13
  tst_advanced.tst_EnergyPowerSim=12
  tst_advanced.tst_ProtectSim=11
  tst_mainwindow.TestWindowTelemetry=11
  tst_fw.tst_FWAttitudeSim=10
  tst_basic.tst_YokeModeSim=7
  tst_assign.tst_CtrlLayoutMatrixSim=5
)
