#include "extprefparaform.h"

#include "utilhelper.h"
#include "zucontrols.h"
#include "zucustommessagebox.h"
#include "zukeldroinstance.h"
#include "zulabels.h"
#include "zuspinbox.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QVBoxLayout>

#include <cstring>

namespace {

const char kContext[] = "ExtPrefParaForm";

constexpr int kPortSize = 13;
constexpr int kActuatorSize = 9;

bool inRange(int code, int lo, int hi)
{
    return code >= lo && code <= hi;
}

int codeOf(const tVer& v)
{
    return v.firmwareType;
}

const std::vector<const char*> kRxKeys = {
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComRxDisable"),
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComRxForward"),
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComRxSIMPlatformTel"),
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComRxUBLOX"),
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComRxNOVATEL"),
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComRxCustSatelliteRecv"),
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComRxResevred"),
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComRxNacelle"),
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComRxHB3"),
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComRxMCS"),
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComRxHB32"),
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComRxB3"),
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComRxSlaveDataLink"),
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComRxMapingLidar"),
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComRx5PinCamera"),
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComRxStandardGimbal"),
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComRxExectuctorBus"),
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComRxUM982"),
};
const std::vector<const char*> kTxKeys = {
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComTxDisable"),
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComTxForward"),
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComTxSIMPlatformCtrl"),
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComTxPosVelAttNav"),
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComTxResevred"),
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComTxNacelle"),
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComTxMCS"),
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComTxLocalRTK"),
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComTxB3"),
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComTxSlaveDatalink"),
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComTxMapingLidar"),
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComTx5PinCamera"),
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComTxStandardGimbal"),
    QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComTx5ExecturctorBus"),
};

// One serial port on 0xDF/0xDE: the reply of its own port number (a malformed reply belongs to
// the request in flight and fails it). acked learns each write result of the port.
ZuTransport portTransport(int port, std::function<void(int port, int result)> acked)
{
    ZuTransport t;
    t.selector = port;
    t.replyId = 0xDF;
    t.ackId = 0xDE;
    t.request = [](ZUFcsProtocolBase* p, int sel, uchar& len) { return p->downloadGNCComConfig(uchar(sel), len); };
    t.upload = [](ZUFcsProtocolBase* p, int, const uchar* bytes, int size, uchar& len) -> const uchar* {
        if (size != kPortSize) return nullptr;
        uchar buf[kPortSize];
        std::memcpy(buf, bytes, kPortSize);
        len = kPortSize;
        return p->uploadGNCComConfig(buf, len);
    };
    t.parseReply = [](ZUFcsProtocolBase* p, const uchar* rec, uchar* out) {
        tGNCComConfigPara cfg;
        if (p->respondGetGNCComConfig(rec, &cfg) == 0) {
            std::memcpy(out, &cfg, kPortSize);
            return kPortSize;
        }
        return 1; // the wrong size: applied as nothing, the transfer fails
    };
    t.parseAck = [port, acked](ZUFcsProtocolBase* p, const uchar* rec) {
        uchar r = 0;
        const int result = p->respondSetGNCComConfig(rec, &r) == 0 ? int(r) : -1;
        acked(port, result);
        return result;
    };
    t.matches = [port](const uchar* rec) { return rec[0] != 0xDF || rec[1] != kPortSize || rec[2] == port; };
    return t;
}

ZuParaStruct portStruct(int port, const char* title, std::function<void(int port, int result)> acked)
{
    ZuParaStruct s { "GNCComConfigPara", port, kPortSize, title, ExtPrefParaForm::SerialGroup, {}, {}, {} };
    return s.ownCopy().on(portTransport(port, std::move(acked))).notExported().notImported();
}

QString portBox(int port, const char* what)
{
    return QStringLiteral("%1Com%2%3")
        .arg(QLatin1String(what[0] == 'B' ? "spinBox_" : "cmb_"))
        .arg(port)
        .arg(QLatin1String(what[0] == 'B' ? "BaudRateValue" : what));
}

// The help tips in the order of m_tips: offsets from the button on the fixed-wing
// arrangement (x, y) and on the multirotor's (mrX, mrY).
struct TipDesc {
    const char* pattern;
    const char* button;
    int x, y, mrX, mrY, height;
    bool perVehicle;
};
const TipDesc kTips[] = {
    { ":/resources/basic_extpara_cameracontrol_%1_%2.html", "btnCameraParaTip", 60, 20, 60, 20, 350, true },
    { ":/resources/basic_extpara_extinterface_%1_%2.html", "btnExtGNCAPIParaTip", 420, 20, 420, 20, 100, true },
    { ":/resources/basic_extpara_camerasignal_%1_%2.html", "btnCamerInfoSignalParaTip", 60, 220, 60, 220, 300, true },
    { ":/resources/basic_extpara_enginerpmmointor_%1_%2.html", "btnGenSpeedParaTip", 50, 20, 420, 420, 300, true },
    { ":/resources/basic_extpara_enginestart_%1_%2.html", "btnEngineParaMsgTip", 50, 320, 420, 420, 200, true },
    { ":/resources/basic_extpara_tachometer_%1.html", "btnTachmoeterParaTip", 50, 200, 420, 320, 300, false },
};

} // namespace

const std::vector<int>& ExtPrefParaForm::rxFunctionCodes()
{
    static const std::vector<int> codes { 0, 2, 3, 4, 5, 6, 7, 10, 11, 12, 14, 15, 16, 17, 18, 19, 20, 21 };
    return codes;
}

const std::vector<int>& ExtPrefParaForm::txFunctionCodes()
{
    static const std::vector<int> codes { 0, 2, 3, 4, 5, 9, 11, 12, 14, 15, 16, 17, 18, 19 };
    return codes;
}

QStringList ExtPrefParaForm::com4Captions(int code)
{
    if (inRange(code, 23, 25))
        return { QT_TRANSLATE_NOOP("ExtPrefParaForm", "LabCom4RxFeature"),
            QT_TRANSLATE_NOOP("ExtPrefParaForm", "LabCom4TxFeature"),
            QT_TRANSLATE_NOOP("ExtPrefParaForm", "LabCom4BaudRate") };
    return { QT_TRANSLATE_NOOP("ExtPrefParaForm", "LabRPM2API"), QT_TRANSLATE_NOOP("ExtPrefParaForm", "LabRPM1API"),
        QT_TRANSLATE_NOOP("ExtPrefParaForm", "LabRPMBaudRate") };
}

QStringList ExtPrefParaForm::com5Captions(int code)
{
    const char* portType = QT_TRANSLATE_NOOP("ExtPrefParaForm", "LabCOM5PortType");
    if (inRange(code, 47, 49))
        return { QT_TRANSLATE_NOOP("ExtPrefParaForm", "LabFUN1Rcv"),
            QT_TRANSLATE_NOOP("ExtPrefParaForm", "LabFUN1Send"),
            QT_TRANSLATE_NOOP("ExtPrefParaForm", "LabFUN1BaudRate"), portType };
    if (inRange(code, 6, 11) || inRange(code, 23, 25) || inRange(code, 41, 43))
        return { QT_TRANSLATE_NOOP("ExtPrefParaForm", "LabCOM5RxFeature"),
            QT_TRANSLATE_NOOP("ExtPrefParaForm", "LabCOM5TxFeature"),
            QT_TRANSLATE_NOOP("ExtPrefParaForm", "LabCOM5BaudRate"), portType };
    return { QT_TRANSLATE_NOOP("ExtPrefParaForm", "LabFUNCRcv"), QT_TRANSLATE_NOOP("ExtPrefParaForm", "LabFUNCSend"),
        QT_TRANSLATE_NOOP("ExtPrefParaForm", "LabFUNCBaudRate"), portType };
}

const char* ExtPrefParaForm::tachometerReasonKey(int code)
{
    switch (code) {
    case 1:
        return QT_TRANSLATE_NOOP("ExtPrefParaForm", "MsgProtocolError");
    case 2:
        return QT_TRANSLATE_NOOP("ExtPrefParaForm", "MsgGNCNonWaitMode");
    case 3:
        return QT_TRANSLATE_NOOP("ExtPrefParaForm", "MsgGNCSetError");
    default:
        return QT_TRANSLATE_NOOP("ExtPrefParaForm", "MsgUnknownError");
    }
}

const char* ExtPrefParaForm::starterReasonKey(int code)
{
    switch (code) {
    case 1:
        return QT_TRANSLATE_NOOP("ExtPrefParaForm", "MsgGNCSetError");
    case 2:
        return QT_TRANSLATE_NOOP("ExtPrefParaForm", "MsgGNCNonWaitMode");
    default:
        return QT_TRANSLATE_NOOP("ExtPrefParaForm", "MsgUnknownError");
    }
}

QByteArray ExtPrefParaForm::defaultPortRecord(int port)
{
    tGNCComConfigPara r {};
    r.ComIndex = quint8(port);
    r.SendFeature = 0x80;
    r.BaudRate = 115200;
    return QByteArray(reinterpret_cast<const char*>(&r), kPortSize);
}

ExtPrefParaForm::ExtPrefParaForm(QWidget* parent, MsgLooper* looper, const QString& kvconfigFile)
    : ZuParaPage(parent, looper)
{
    buildForm();

    // The ports' rows: COM4's are hidden on model-3 controllers (9-11), COM5's port type exists
    // on model 5 (41-43), COM7's rows on model 4 (47-49). COM7 is in the chain on both models.
    const auto com4Shown = [](int, const tVer& v) { return !inRange(codeOf(v), 9, 11); };
    const auto portTypeShown = [](int, const tVer& v) { return inRange(codeOf(v), 41, 43); };
    const auto com7Shown = [](int, const tVer& v) { return inRange(codeOf(v), 47, 49); };
    auto portFields = [](int port, const char* rx0, const char* tx0) {
        std::vector<const char*> rx = kRxKeys;
        std::vector<const char*> tx = kTxKeys;
        if (rx0) rx[0] = rx0;
        if (tx0) tx[0] = tx0;
        const auto caption
            = [port](const char* what) { return QByteArray("label_Com") + QByteArray::number(port) + what; };
        return std::vector<ZuParaField> {
            ZuParaField(1, ZuWire::U8)
                .combo(portBox(port, "RxFunValue").toLatin1(), caption("RxFun"), rx, rxFunctionCodes())
                .firstItemBeforeBytes(),
            ZuParaField(2, ZuWire::U8)
                .combo(portBox(port, "TxFunValue").toLatin1(), caption("TxFun"), tx, txFunctionCodes())
                .flagOnEdit(0x80)
                .firstItemBeforeBytes(),
            ZuParaField(3, ZuWire::U32)
                .shown(portBox(port, "Baud").toLatin1(), caption("BaudRate"))
                .config("BaudRate")
                .configFrom("GNCComFuncConfigForm")
                .intRange(100, 0, 1),
        };
    };
    std::vector<ZuParaField> com4 = portFields(4, QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComRxRS2"),
        QT_TRANSLATE_NOOP("ExtPrefParaForm", "CmbGNCComTxRS1"));
    for (ZuParaField& f : com4)
        f.activeWhen(com4Shown);
    std::vector<ZuParaField> com5 = portFields(5, nullptr, nullptr);
    com5.push_back(ZuParaField(7, ZuWire::U8)
                       .combo("cmb_Com5PortTypeValue", "label_Com5PortType", { "RS232", "RS422" })
                       .firstItemBeforeBytes()
                       .activeWhen(portTypeShown));
    std::vector<ZuParaField> com7 = portFields(7, nullptr, nullptr);
    for (ZuParaField& f : com7)
        f.activeWhen(com7Shown);
    const ZuGate com7InChain = ZuGate::model4Or5();

    const char* portTitle = QT_TRANSLATE_NOOP("ExtPrefParaForm", "GpbExtGNCAPIPara");
    const auto acked = [this](int port, int result) {
        m_lastPort = port;
        m_lastPortResult = result;
    };
    ZuParaStruct com4s = portStruct(4, portTitle, acked).with(com4);
    ZuParaStruct com5s = portStruct(5, portTitle, acked).with(com5);
    ZuParaStruct com7s = portStruct(7, portTitle, acked).with(com7).inChainWhen(com7InChain);

    const ZuParaStruct camera
        = ZuParaStruct::of("CameraInfoCtrlPara", CameraGroup)
              .title(QT_TRANSLATE_NOOP("ExtPrefParaForm", "MsgCameraInfo"))
              .onRegistry()
              .with({
                  ZuParaField(0, ZuWire::U16)
                      .shown("spinBox_FocusTimeValue", "label_FocusTime", "label_FocusTimeRange")
                      .config("ExposureDelay", "CameraControl")
                      .intRange(100, 0, 1),
                  ZuParaField(2, ZuWire::U16)
                      .shown("spinBox_RetainTimeValue", "label_RetainTime", "label_RetainTimeRange")
                      .config("ShutterKept", "CameraControl")
                      .intRange(100, 0, 1),
              });
    // The shutter servo's output record is the page's own; the wire id follows the model.
    ZuParaStruct actuator { "CameraActuatorPara", 217, kActuatorSize,
        QT_TRANSLATE_NOOP("ExtPrefParaForm", "MsgActuator"), CamSignalGroup,
        {
            ZuParaField(0, ZuWire::U16)
                .shown("spinBox_MaxValue", "LabMax", "label_MaxRange")
                .config("Max", "Actuator")
                .intRange(100, 0, 1),
            ZuParaField(2, ZuWire::U16)
                .shown("spinBox_MidValue", "LabMid", "label_MidRange")
                .config("Mid", "Actuator")
                .intRange(100, 0, 1),
            ZuParaField(4, ZuWire::U16)
                .shown("spinBox_MinValue", "LabMin", "label_MinRange")
                .config("Min", "Actuator")
                .intRange(100, 0, 1),
            ZuParaField(6, ZuWire::U8)
                .combo("cmb_ExDirectonValue", "LabExDirection",
                    { QT_TRANSLATE_NOOP("ExtPrefParaForm", "LitDirtForward"),
                        QT_TRANSLATE_NOOP("ExtPrefParaForm", "LitDirtReverse") })
                .otherValuesShow(1)
                .firstItemBeforeBytes(),
            ZuParaField(7, ZuWire::U16)
                .shown("spinBox_UnLaodValue", "LabUnLaod", "label_UnLaodRange")
                .config("Unload", "Actuator")
                .intRange(100, 0, 1),
        },
        [this](const QJsonObject& file, uchar* bytes, bool realLoad, bool& valid, QString& issue) {
            return readActuator(file, bytes, realLoad, valid, issue);
        },
        [this](const uchar* bytes, bool filled, QJsonObject& file) { writeActuator(bytes, filled, file); } };
    actuator.ownCopy();

    const ZuParaStruct rpm = ZuParaStruct::of("EngineRPMSelPara", GenSpeedGroup)
                                 .title(QT_TRANSLATE_NOOP("ExtPrefParaForm", "MsgTachometerSource"))
                                 .onRegistry()
                                 .with({ ZuParaField(0, ZuWire::U8)
                                             .combo("cmb_SignalSourcesValue", "LabSignalSources",
                                                 { QT_TRANSLATE_NOOP("ExtPrefParaForm", "LitGNCPWM"),
                                                     QT_TRANSLATE_NOOP("ExtPrefParaForm", "LitIMU"),
                                                     QT_TRANSLATE_NOOP("ExtPrefParaForm", "LitMotorMonitor") })
                                             .firstItemBeforeBytes() });

    // The tachometer and the starter travel on their own commands; the result code of a write
    // is kept for the refusal box.
    ZuTransport tachT;
    tachT.replyId = 0x60;
    tachT.ackId = 0x61;
    tachT.request = [](ZUFcsProtocolBase* p, int, uchar& len) { return p->downloadTachometer(0, len); };
    tachT.upload = [](ZUFcsProtocolBase* p, int, const uchar* bytes, int size, uchar& len) -> const uchar* {
        if (size != int(sizeof(tTachometerPara))) return nullptr;
        uchar buf[sizeof(tTachometerPara)];
        std::memcpy(buf, bytes, sizeof buf);
        len = uchar(sizeof buf);
        return p->uploadTachometer(buf, len);
    };
    tachT.parseReply = [](ZUFcsProtocolBase* p, const uchar* rec, uchar* out) {
        tTachometerPara t;
        if (p->respondTachometer(rec, &t) != 0) return 1;
        std::memcpy(out, &t, sizeof t);
        return int(sizeof t);
    };
    tachT.parseAck = [this](ZUFcsProtocolBase* p, const uchar* rec) {
        uchar r = 0;
        m_lastOwnResult = p->respondUploadTachometer(rec, &r) == 0 ? int(r) : -1;
        return m_lastOwnResult;
    };
    ZuTransport starterT;
    starterT.replyId = 0x6A;
    starterT.ackId = 0x6B;
    starterT.request = [](ZUFcsProtocolBase* p, int, uchar& len) { return p->downloadElectricStarter(0, len); };
    starterT.upload = [](ZUFcsProtocolBase* p, int, const uchar* bytes, int size, uchar& len) -> const uchar* {
        if (size != int(sizeof(tEnableElecStarterPara))) return nullptr;
        uchar buf[sizeof(tEnableElecStarterPara)];
        std::memcpy(buf, bytes, sizeof buf);
        len = uchar(sizeof buf);
        return p->uploadElectricStarter(buf, len);
    };
    starterT.parseReply = [](ZUFcsProtocolBase* p, const uchar* rec, uchar* out) {
        tEnableElecStarterPara t;
        if (p->respondElectricStarter(rec, &t) != 0) return 1;
        std::memcpy(out, &t, sizeof t);
        return int(sizeof t);
    };
    starterT.parseAck = [this](ZUFcsProtocolBase* p, const uchar* rec) {
        uchar r = 0;
        m_lastOwnResult = p->respondUploadElectricStarter(rec, &r) == 0 ? int(r) : -1;
        return m_lastOwnResult;
    };
    const ZuParaStruct tach = ZuParaStruct::of("TachometerPara", TachGroup)
                                  .title(QT_TRANSLATE_NOOP("ExtPrefParaForm", "MsgTachometer"))
                                  .onRegistry()
                                  .on(tachT)
                                  .with({
                                      ZuParaField(0, ZuWire::U8)
                                          .combo("cmb_PinConfigValue", "label_PinConfig",
                                              { QT_TRANSLATE_NOOP("ExtPrefParaForm", "LitFloated"),
                                                  QT_TRANSLATE_NOOP("ExtPrefParaForm", "LitPullUp"),
                                                  QT_TRANSLATE_NOOP("ExtPrefParaForm", "LitPullDown") })
                                          .firstItemBeforeBytes(),
                                      ZuParaField(1, ZuWire::U8)
                                          .shown("spinBox_FilterParaValue", "label_FilterPara", "label_FilterParaRange")
                                          .config("FilterParameter")
                                          .configFrom("RotateEletricStarterForm")
                                          .intRange(100, 0, 1),
                                  });
    const ZuParaStruct starter = ZuParaStruct::of("EnableElecStarterPara", StarterGroup)
                                     .title(QT_TRANSLATE_NOOP("ExtPrefParaForm", "MsgEngineStarter"))
                                     .onRegistry()
                                     .on(starterT)
                                     .with({ ZuParaField(0, ZuWire::U8)
                                                 .combo("cmb_PWM10ForSigValue", "label_PWM10ForSig",
                                                     { QT_TRANSLATE_NOOP("ExtPrefParaForm", "LitClose"),
                                                         QT_TRANSLATE_NOOP("ExtPrefParaForm", "LitEnable") })
                                                 .firstItemBeforeBytes() });

    ZuTransferOptions options;
    options.queueSlots = 15;
    // The serial chain has a 1000 ms timer in manual mode and no resends.
    ZuTransferOptions serialOptions = options;
    serialOptions.timer = true;
    serialOptions.timerManualOnly = true;
    serialOptions.timeoutMs = 1000;
    serialOptions.maxRetries = 0;
    serialOptions.maxWrongReplies = 0;
    serialOptions.giveUp = ZuTransferOptions::BoxInManual;
    serialOptions.giveUpDownloadKey = QT_TRANSLATE_NOOP("ExtPrefParaForm", "MsgDownloadGNCSPTimeOut");
    serialOptions.giveUpUploadKey = QT_TRANSLATE_NOOP("ExtPrefParaForm", "MsgUploadGNCSPTimeOut");
    serialOptions.refusedTextKey = QT_TRANSLATE_NOOP("ExtPrefParaForm", "MsgUploadGNCComPrefFailed");
    ZuTransferOptions cameraOptions = options;
    cameraOptions.refusedTextKey = QT_TRANSLATE_NOOP("ExtPrefParaForm", "MsgUploadingCameraControlParaFailed");
    ZuTransferOptions actuatorOptions = options;
    actuatorOptions.refusedTextKey = QT_TRANSLATE_NOOP("ExtPrefParaForm", "MsgUploadingCameraActuatorParaFailed");
    ZuTransferOptions rpmOptions = options;
    rpmOptions.refusedTextKey = QT_TRANSLATE_NOOP("ExtPrefParaForm", "MsgUploadingTachSrcParaFailed");
    // The tachometer and starter refusals name their reason (onTransferEnded).
    ZuTransferOptions ownOptions = options;

    const ZuTransferLog serialLog = ZuTransferLog::lines("Download GNC SerialPort Preference[%s]",
        "Upload GNC SerialPort Preference[%s][%s]", "Successful to download GNC SerialPort Preference[%s]",
        "Failed to download GNC SerialPort Preference[%s]", "%s to upload GNC SerialPort Preference[%s]");
    const ZuTransferLog cameraLog = ZuTransferLog::lines("Download Assign Camera control parameter[%s]",
        "Upload Assign Camera control parameter[%s][%s]", "Sucess to download Camera Control Info[%s]",
        "Failed to download Camera Control Info[%s]", "%s to upload Assign Camera control parameter [%s]")
                                        .failedAt(ZuTransferLog::Debug);
    const ZuTransferLog actuatorLog = ZuTransferLog::lines("Download Camera Actuator control parameter[%s]",
        "Upload Camera Actuator control parameter[%s][%s]",
        "Successful to download Camera Actuator control parameter[%s]",
        "Failed to download Camera Actuator control parameter[%s]",
        "%s to uploaded Camera Actuator control parameter[%s]")
                                          .failedAt(ZuTransferLog::Debug);
    const ZuTransferLog rpmLog = ZuTransferLog::lines("Download Tachmeter Source parameter[%s]",
        "Upload Tachmeter Source parameter[%s][%s]", "Successful to download Tachmeter Source parameter[%s]",
        "Failed to download Tachmeter Source parameter[%s]", "%s to upload Tachmeter Source parameter [%s]");
    const ZuTransferLog tachLog = ZuTransferLog::lines("Download Tachometer parameter[%s]",
        "Upload Tachometer parameter[%s][%s]", "Successful to download Tachmometer parameter[%s]",
        "Failed to download Tachmometer parameter[%s]", "%s to upload Tachometer parameter[%s]")
                                      .requestsAt(ZuTransferLog::Info);
    const ZuTransferLog starterLog = ZuTransferLog::lines("Download Electirc Starter parameter[%s]",
        "Upload Electirc Starter parameter[%s][%s]", "Successful to download Electric Starter parameter[%s]",
        "Failed to download Electric Starter parameter[%s]", "%s to upload Electric Starter parameter[%s]")
                                         .requestsAt(ZuTransferLog::Info)
                                         .okAt(ZuTransferLog::Info);

    // The generator speed: every fixed wing and quad-plane, multirotors before firmware 2.19.0.
    const auto genSpeedActive = [](int type, const tVer& v) {
        return type != 1 || v.firmwareType == zuversion::kUnknownType || zuversion::compare(v, 2, 19, 0) < 0;
    };

    ZuParaPageDesc desc;
    desc.context = kContext;
    desc.titleKey = QT_TRANSLATE_NOOP("ExtPrefParaForm", "MsgExtPrefParaForm");
    desc.configElement = "ExtPrefParaForm";
    desc.structs = { com4s, com5s, com7s, camera, actuator, rpm, tach, starter };
    ZuParaGroup genSpeed { "groupBox_GpbGeneratorSpeed", QT_TRANSLATE_NOOP("ExtPrefParaForm", "GpbGeneratorSpeed"),
        "label_GeneratorSpeedDataIcon", "btn_GeneratorSpeedDownload", "btn_GeneratorSpeedUpload", { EngineRPMSel } };
    genSpeed.transfer(rpmOptions).logs(rpmLog).activeWhen(genSpeedActive);
    genSpeed.importedWhenInactive = false;
    ZuParaGroup cameraGroup { "groupBox_CameraInfoCtrlPara", QT_TRANSLATE_NOOP("ExtPrefParaForm", "GpbCameraInfoPara"),
        "label_CameraInfoRxDataIcon", "btn_CameraInfoDownload", "btn_CameraInfoUpload", { CameraInfo } };
    cameraGroup.transfer(cameraOptions).logs(cameraLog).only({ 1 });
    cameraGroup.importedWhenInactive = false;
    ZuParaGroup signalGroup { "groupBox_GpbCameraInfoSignal",
        QT_TRANSLATE_NOOP("ExtPrefParaForm", "GpbCameraInfoSignal"), "labe_CameraInfoSignalDataIcon",
        "btn_CameraInfoSignalDownload", "btn_CameraInfoSignalUpload", { Actuator } };
    signalGroup.transfer(actuatorOptions).logs(actuatorLog).only({ 1 });
    signalGroup.importedWhenInactive = false;
    ZuParaGroup tachGroup { "groupBox_TachometerPara", QT_TRANSLATE_NOOP("ExtPrefParaForm", "GpbTachometer"),
        "label_TachometerRxDataIcon", "btn_TachometerDownload", "btn_TachometerUpload", { Tachometer } };
    tachGroup.transfer(ownOptions).logs(tachLog).only({ 2, 3 });
    tachGroup.importedWhenInactive = false;
    ZuParaGroup starterGroup { "groupBox_ElectricStart", QT_TRANSLATE_NOOP("ExtPrefParaForm", "GpbElectricStarter"),
        "label_StartEngineRxDataIcon", "btn_StartEngineDownload", "btn_StartEngineUpload", { Starter } };
    starterGroup.transfer(ownOptions).logs(starterLog).only({ 2, 3 });
    starterGroup.importedWhenInactive = false;
    desc.groups = {
        ZuParaGroup { "groupBox_GNCSPFunc", portTitle, "label_GNCSPFuncRxDataIcon", "btn_GNCSPFuncDownload",
            "btn_GNCSPFuncUpload", { Com4, Com5, Com7 } }
            .transfer(serialOptions)
            .logs(serialLog),
        genSpeed,
        cameraGroup,
        signalGroup,
        tachGroup,
        starterGroup,
    };
    // Multirotors: serial ports, generator speed, camera control, actuator; the others: serial
    // ports, generator speed, starter, tachometer. Inactive groups leave their step out.
    const std::vector<ZuBatchStep> steps = { ZuBatchStep::ofGroup(SerialGroup), ZuBatchStep::ofGroup(GenSpeedGroup),
        ZuBatchStep::ofGroup(CameraGroup), ZuBatchStep::ofGroup(CamSignalGroup), ZuBatchStep::ofGroup(StarterGroup),
        ZuBatchStep::ofGroup(TachGroup) };
    desc.downloadSteps = steps;
    desc.uploadSteps = steps;
    desc.options = options;
    ZuFileObject ports;
    ports.save = [this](QJsonObject& json) { saveSerialPorts(json); };
    ports.load = [this](const QJsonObject& json, bool realLoad) { return loadSerialPorts(json, realLoad); };
    ports.titleKey = portTitle;
    ports.required = true;
    desc.fileObjects = { ports };

    buildKit(desc, kvconfigFile);
    connect(kit(), &ZuParaPageKit::transferAbandoned, this, [this](int group) {
        if (group == SerialGroup) showConfirmedPorts();
    });
    connect(kit(), &ZuParaPageKit::transferEnded, this, &ExtPrefParaForm::onTransferEnded);

    addCaption("label_FocusTime", QT_TRANSLATE_NOOP("ExtPrefParaForm", "LabFocusTime"));
    addCaption("label_RetainTime", QT_TRANSLATE_NOOP("ExtPrefParaForm", "LabRetainTime"));
    addCaption("label_FocusTimeUnit", QT_TRANSLATE_NOOP("ExtPrefParaForm", "LabMSec"));
    addCaption("label_RetainTimeUnit", QT_TRANSLATE_NOOP("ExtPrefParaForm", "LabMSec"));
    addCaption("LabPWMNum", QT_TRANSLATE_NOOP("ExtPrefParaForm", "LabPWMNum"));
    addCaption("LabMax", QT_TRANSLATE_NOOP("ExtPrefParaForm", "LabMax"));
    addCaption("LabMid", QT_TRANSLATE_NOOP("ExtPrefParaForm", "LabMid"));
    addCaption("LabMin", QT_TRANSLATE_NOOP("ExtPrefParaForm", "LabMin"));
    addCaption("LabExDirection", QT_TRANSLATE_NOOP("ExtPrefParaForm", "LabExDirection"));
    addCaption("LabUnLaod", QT_TRANSLATE_NOOP("ExtPrefParaForm", "LabUnLaod"));
    for (const char* unit : { "label_Max1Unit", "label_Max2Unit", "label_Max3Unit", "label_UnLaodUnit" })
        addCaption(unit, QT_TRANSLATE_NOOP("ExtPrefParaForm", "LabUSec"));
    addCaption("LabSignalSources", QT_TRANSLATE_NOOP("ExtPrefParaForm", "LabSignalSources"));
    addCaption("label_PinConfig", QT_TRANSLATE_NOOP("ExtPrefParaForm", "LaPinConfig"));
    addCaption("label_FilterPara", QT_TRANSLATE_NOOP("ExtPrefParaForm", "LabFilterParameter"));
    addCaption("label_PWM10ForSig", QT_TRANSLATE_NOOP("ExtPrefParaForm", "LabPWM10ForStartSig"));
    addCaption("label_Com7RxFun", QT_TRANSLATE_NOOP("ExtPrefParaForm", "LabFUN2Rcv"));
    addCaption("label_Com7TxFun", QT_TRANSLATE_NOOP("ExtPrefParaForm", "LabFUN2Send"));
    addCaption("label_Com7BaudRate", QT_TRANSLATE_NOOP("ExtPrefParaForm", "LabFUN2BaudRate"));

    for (const TipDesc& t : kTips) {
        m_tips.push_back(std::make_unique<ZuHelpTip>(this, QLatin1String(t.pattern), t.x, t.y, t.height));
        addHelpTip(m_tips.back().get(), findChild<QWidget*>(QLatin1String(t.button)), t.perVehicle);
    }
    setWindowTitle(tr("MsgAssignCameraForm"));
    retranslate();
}

ExtPrefParaForm::~ExtPrefParaForm() = default;

int ExtPrefParaForm::code() const
{
    return codeOf(kit()->version());
}

QGroupBox* ExtPrefParaForm::group(Group g) const
{
    static const char* const names[]
        = { "groupBox_GNCSPFunc", "groupBox_GpbGeneratorSpeed", "groupBox_CameraInfoCtrlPara",
              "groupBox_GpbCameraInfoSignal", "groupBox_TachometerPara", "groupBox_ElectricStart" };
    return findChild<QGroupBox*>(QLatin1String(names[g]));
}

// The widget tree: three containers side by side in a grid (arranged per vehicle type), each
// group box with its help row, value grid and transfer row.
void ExtPrefParaForm::buildForm()
{
    setObjectName(QStringLiteral("ExtPrefParaForm"));
    m_grid = new QGridLayout(this);
    m_grid->setContentsMargins(10, 10, 10, 10);
    m_grid->setHorizontalSpacing(20);
    m_grid->setVerticalSpacing(10);

    auto makeGroup = [](QWidget* parent, const char* name, const char* tipButton, const char* dot, const char* down,
                         const char* up, QGridLayout*& values) {
        auto* box = new ZuGroupBox(parent);
        box->setObjectName(QLatin1String(name));
        box->setAlignment(Qt::AlignCenter);
        box->setMinimumWidth(320);
        box->setMaximumWidth(350);
        auto* v = new QVBoxLayout(box);
        v->setContentsMargins(5, 5, 5, 10);
        auto* help = new QHBoxLayout;
        help->addStretch();
        auto* tip = new ZuIconButton(box);
        tip->setObjectName(QLatin1String(tipButton));
        tip->setFixedSize(25, 25);
        tip->setStyleSheet(QStringLiteral("border-image: url(:/images/utils/msgMore.png);"));
        help->addWidget(tip);
        v->addLayout(help);
        values = new QGridLayout;
        values->setHorizontalSpacing(10);
        values->setVerticalSpacing(5);
        v->addLayout(values);
        v->addStretch();
        auto* row = new QHBoxLayout;
        row->setSpacing(10);
        row->addStretch();
        auto* d = new ZuTwinkleLabel(box);
        d->setObjectName(QLatin1String(dot));
        d->setFixedSize(30, 30);
        d->setFrameShape(QFrame::Panel);
        row->addWidget(d);
        for (const char* b : { down, up }) {
            auto* btn = new ZuIconButton(box);
            btn->setObjectName(QLatin1String(b));
            btn->setFixedSize(60, 30);
            btn->setDownUpStyle(b == down);
            row->addWidget(btn);
        }
        row->addStretch();
        v->addLayout(row);
        return box;
    };
    auto label = [](QWidget* parent, const QString& name) {
        auto* l = new QLabel(parent);
        l->setObjectName(name);
        l->setMinimumHeight(20);
        return l;
    };
    auto spin = [](QWidget* parent, const QString& name) {
        auto* s = new ZUSpinBox(parent);
        s->setObjectName(name);
        s->setMinimumSize(80, 25);
        return s;
    };
    auto combo = [](QWidget* parent, const QString& name) {
        auto* c = new ZuComboBox(parent);
        c->setObjectName(name);
        c->setMinimumSize(80, 25);
        return c;
    };
    // name, unit, value, range in columns 1 to 4 of a value grid.
    auto valueRow = [&](QGridLayout* g, QWidget* parent, int row, const char* name, const char* unit, QWidget* value,
                        const char* range) {
        g->addWidget(label(parent, QLatin1String(name)), row, 1);
        if (unit) g->addWidget(label(parent, QLatin1String(unit)), row, 2);
        g->addWidget(value, row, 3);
        if (range) g->addWidget(label(parent, QLatin1String(range)), row, 4);
    };
    auto closeGrid = [](QGridLayout* g, int lastColumn) {
        g->setColumnStretch(0, 1);
        g->setColumnStretch(lastColumn, 1);
    };

    // The serial ports.
    QGridLayout* ports = nullptr;
    m_serialBox = makeGroup(this, "groupBox_GNCSPFunc", "btnExtGNCAPIParaTip", "label_GNCSPFuncRxDataIcon",
        "btn_GNCSPFuncDownload", "btn_GNCSPFuncUpload", ports);
    findChild<QLabel*>(QStringLiteral("label_GNCSPFuncRxDataIcon"))->setFrameShape(QFrame::Box);
    int row = 0;
    for (int port : { 4, 5, 7 }) {
        if (row > 0) ports->setRowMinimumHeight(row++, 8);
        ports->addWidget(label(m_serialBox, QStringLiteral("label_Com%1RxFun").arg(port)), row, 1);
        ports->addWidget(combo(m_serialBox, portBox(port, "RxFunValue")), row++, 2);
        ports->addWidget(label(m_serialBox, QStringLiteral("label_Com%1TxFun").arg(port)), row, 1);
        ports->addWidget(combo(m_serialBox, portBox(port, "TxFunValue")), row++, 2);
        ports->addWidget(label(m_serialBox, QStringLiteral("label_Com%1BaudRate").arg(port)), row, 1);
        ports->addWidget(spin(m_serialBox, portBox(port, "Baud")), row++, 2);
        if (port == 5) {
            ports->addWidget(label(m_serialBox, QStringLiteral("label_Com5PortType")), row, 1);
            ports->addWidget(combo(m_serialBox, QStringLiteral("cmb_Com5PortTypeValue")), row++, 2);
        }
    }
    ports->setColumnStretch(2, 1);

    // The engine frame: generator speed, tachometer, starter.
    m_tachFrame = new QFrame(this);
    m_tachFrame->setObjectName(QStringLiteral("groupFrameTach"));
    m_tachFrame->setFrameShape(QFrame::NoFrame);
    auto* tachCol = new QVBoxLayout(m_tachFrame);
    tachCol->setContentsMargins(0, 0, 0, 0);
    tachCol->setSpacing(5);
    QGridLayout* g = nullptr;
    QGroupBox* box = makeGroup(m_tachFrame, "groupBox_GpbGeneratorSpeed", "btnGenSpeedParaTip",
        "label_GeneratorSpeedDataIcon", "btn_GeneratorSpeedDownload", "btn_GeneratorSpeedUpload", g);
    valueRow(g, box, 1, "LabSignalSources", nullptr, combo(box, QStringLiteral("cmb_SignalSourcesValue")), nullptr);
    closeGrid(g, 5);
    tachCol->addWidget(box);
    box = makeGroup(m_tachFrame, "groupBox_TachometerPara", "btnTachmoeterParaTip", "label_TachometerRxDataIcon",
        "btn_TachometerDownload", "btn_TachometerUpload", g);
    valueRow(g, box, 1, "label_PinConfig", nullptr, combo(box, QStringLiteral("cmb_PinConfigValue")), nullptr);
    valueRow(g, box, 2, "label_FilterPara", nullptr, spin(box, QStringLiteral("spinBox_FilterParaValue")),
        "label_FilterParaRange");
    closeGrid(g, 5);
    tachCol->addWidget(box);
    box = makeGroup(m_tachFrame, "groupBox_ElectricStart", "btnEngineParaMsgTip", "label_StartEngineRxDataIcon",
        "btn_StartEngineDownload", "btn_StartEngineUpload", g);
    valueRow(g, box, 1, "label_PWM10ForSig", nullptr, combo(box, QStringLiteral("cmb_PWM10ForSigValue")), nullptr);
    closeGrid(g, 5);
    tachCol->addWidget(box);
    tachCol->addStretch();

    // The camera frame: camera control and the shutter actuator.
    m_cameraFrame = new QFrame(this);
    m_cameraFrame->setObjectName(QStringLiteral("groupFrameCamera"));
    auto* camCol = new QVBoxLayout(m_cameraFrame);
    camCol->setContentsMargins(0, 0, 0, 0);
    camCol->setSpacing(10);
    box = makeGroup(m_cameraFrame, "groupBox_CameraInfoCtrlPara", "btnCameraParaTip", "label_CameraInfoRxDataIcon",
        "btn_CameraInfoDownload", "btn_CameraInfoUpload", g);
    valueRow(g, box, 0, "label_FocusTime", "label_FocusTimeUnit", spin(box, QStringLiteral("spinBox_FocusTimeValue")),
        "label_FocusTimeRange");
    valueRow(g, box, 1, "label_RetainTime", "label_RetainTimeUnit",
        spin(box, QStringLiteral("spinBox_RetainTimeValue")), "label_RetainTimeRange");
    closeGrid(g, 5);
    camCol->addWidget(box);
    box = makeGroup(m_cameraFrame, "groupBox_GpbCameraInfoSignal", "btnCamerInfoSignalParaTip",
        "labe_CameraInfoSignalDataIcon", "btn_CameraInfoSignalDownload", "btn_CameraInfoSignalUpload", g);
    QSpinBox* num = spin(box, QStringLiteral("spinBox_NumValue"));
    num->setEnabled(false);
    num->setValue(10);
    valueRow(g, box, 0, "LabPWMNum", nullptr, num, nullptr);
    valueRow(g, box, 1, "LabMax", "label_Max1Unit", spin(box, QStringLiteral("spinBox_MaxValue")), "label_MaxRange");
    valueRow(g, box, 2, "LabMid", "label_Max2Unit", spin(box, QStringLiteral("spinBox_MidValue")), "label_MidRange");
    valueRow(g, box, 3, "LabMin", "label_Max3Unit", spin(box, QStringLiteral("spinBox_MinValue")), "label_MinRange");
    valueRow(g, box, 4, "LabExDirection", nullptr, combo(box, QStringLiteral("cmb_ExDirectonValue")), nullptr);
    valueRow(g, box, 5, "LabUnLaod", "label_UnLaodUnit", spin(box, QStringLiteral("spinBox_UnLaodValue")),
        "label_UnLaodRange");
    closeGrid(g, 5);
    camCol->addWidget(box);
    camCol->addStretch();

    // Before a protocol is set all three containers are shown.
    m_grid->addWidget(m_cameraFrame, 0, 0, 2, 1, Qt::AlignTop);
    m_grid->addWidget(m_serialBox, 0, 1, Qt::AlignTop);
    m_grid->addWidget(m_tachFrame, 1, 1, Qt::AlignTop);
    m_grid->setRowStretch(1, 1);
    m_grid->setColumnStretch(2, 1);
    QMetaObject::connectSlotsByName(this);
}

void ExtPrefParaForm::arrangeForMultirotor()
{
    m_grid->removeWidget(m_cameraFrame);
    m_grid->removeWidget(m_tachFrame);
    m_grid->removeWidget(m_serialBox);
    m_cameraFrame->show();
    m_grid->addWidget(m_cameraFrame, 0, 0, 2, 1, Qt::AlignTop);
    m_grid->addWidget(m_serialBox, 0, 1, Qt::AlignTop);
    m_grid->addWidget(m_tachFrame, 1, 1, Qt::AlignTop);
    m_tachFrame->show();
}

void ExtPrefParaForm::arrangeForFixedWing()
{
    m_grid->removeWidget(m_cameraFrame);
    m_grid->removeWidget(m_tachFrame);
    m_grid->removeWidget(m_serialBox);
    m_cameraFrame->hide();
    m_grid->addWidget(m_tachFrame, 0, 0, 2, 1, Qt::AlignTop);
    m_grid->addWidget(m_serialBox, 0, 1, Qt::AlignTop);
    m_grid->addWidget(m_cameraFrame, 1, 1, Qt::AlignTop);
    m_tachFrame->show();
}

void ExtPrefParaForm::setProtocol(ZUFcsProtocolBase* protocol)
{
    ZuParaPage::setProtocol(protocol);
    // The ports show their defaults within the boxes' ranges until a record is read.
    showConfirmedPorts();
    updateGNCVerType();
    const int type = kit()->vehicleType();
    if (type == 1)
        arrangeForMultirotor();
    else if (type == 2 || type == 3)
        arrangeForFixedWing();
    for (size_t i = 0; i < m_tips.size(); ++i)
        m_tips[i]->setOffset(type == 1 ? kTips[i].mrX : kTips[i].x, type == 1 ? kTips[i].mrY : kTips[i].y);
}

void ExtPrefParaForm::updateGNCVerType()
{
    ZuParaPage::updateGNCVerType();
    const int c = code();
    // The shutter servo: PWM 15 on id 239 on model 4/5 controllers, else PWM 10 on id 217.
    if (m_actuatorId != actuatorId(c)) {
        m_actuatorId = actuatorId(c);
        kit()->repoint(Actuator, m_actuatorId, QStringLiteral("CameraActuatorPara"));
    }
    if (auto* num = findChild<QSpinBox*>(QStringLiteral("spinBox_NumValue"))) num->setValue(actuatorChannel(c));
    retranslatePage();
}

void ExtPrefParaForm::retranslatePage()
{
    const int c = code();
    const QStringList com4 = com4Captions(c);
    const QStringList com5 = com5Captions(c);
    const char* com4Names[] = { "label_Com4RxFun", "label_Com4TxFun", "label_Com4BaudRate" };
    const char* com5Names[] = { "label_Com5RxFun", "label_Com5TxFun", "label_Com5BaudRate", "label_Com5PortType" };
    for (int i = 0; i < 3; ++i)
        if (auto* l = findChild<QLabel*>(QLatin1String(com4Names[i])))
            l->setText(QCoreApplication::translate(kContext, com4[i].toLatin1().constData()));
    for (int i = 0; i < 4; ++i)
        if (auto* l = findChild<QLabel*>(QLatin1String(com5Names[i])))
            l->setText(QCoreApplication::translate(kContext, com5[i].toLatin1().constData()));
}

// A port's confirmed record: what was read from it (or accepted), else its default.
QByteArray ExtPrefParaForm::confirmedPort(int s) const
{
    const QByteArray b = kit()->confirmed(s);
    if (kit()->isUploadable(s) && b.size() == kPortSize) return b;
    return defaultPortRecord(s == Com4 ? 4 : s == Com5 ? 5 : 7);
}

void ExtPrefParaForm::showConfirmedPorts()
{
    // The widgets show the confirmed records again; nothing becomes uploadable.
    for (int s : { Com4, Com5, Com7 })
        kit()->showWithoutSync(s, confirmedPort(s));
}

void ExtPrefParaForm::onTransferEnded(int group, bool isDownload, bool ok)
{
    // A failed port write: results 1 and 2 mean the controller turned the port's functions
    // off; the widgets show the confirmed records again.
    if (group == SerialGroup && !isDownload && !ok) {
        if (m_lastPortResult == 1 || m_lastPortResult == 2) {
            const int s = m_lastPort == 4 ? Com4 : m_lastPort == 5 ? Com5 : Com7;
            QByteArray bytes = kit()->confirmed(s);
            if (bytes.size() == kPortSize) {
                bytes[1] = 0;
                bytes[2] = char(0x80);
                kit()->apply(s, reinterpret_cast<const uchar*>(bytes.constData()), kPortSize, true);
            }
        }
        m_lastPortResult = 0;
        showConfirmedPorts();
        return;
    }
    if (isDownload || ok || (group != TachGroup && group != StarterGroup)) return;
    if (taskMode() != DOWNUP_TASK_MANUAL) return;
    const bool tach = group == TachGroup;
    const char* reason = tach ? tachometerReasonKey(m_lastOwnResult) : starterReasonKey(m_lastOwnResult);
    const char* failed = tach ? QT_TRANSLATE_NOOP("ExtPrefParaForm", "MsgUploadingTachometerFailed")
                              : QT_TRANSLATE_NOOP("ExtPrefParaForm", "MsgUploadingElectricStarterFailed");
    const QString text = QStringLiteral("%1,%2").arg(tr(failed), tr(reason));
    ZuCustomMessageBox::information(nullptr, tr("MsgInfo"), text);
}

void ExtPrefParaForm::saveSerialPorts(QJsonObject& json) const
{
    const int c = code();
    QJsonObject o;
    o.insert(QStringLiteral("VerNo"), 1);
    auto put = [&o](int port, const QByteArray& bytes, bool portType) {
        tGNCComConfigPara r;
        std::memcpy(&r, bytes.constData(), kPortSize);
        const QString p = QString::number(port - 1);
        o.insert(p + QLatin1String("ComIndex"), QString::number(r.ComIndex));
        o.insert(p + QLatin1String("ReceiveFeature"), QString::number(r.ReceiveFeature));
        o.insert(p + QLatin1String("SendFeature"), QString::number(r.SendFeature));
        o.insert(p + QLatin1String("BaudRate"), QString::number(r.BaudRate));
        if (portType) o.insert(p + QLatin1String("PortType"), QString::number(r.PortType));
    };

    // COM2 is never read from the controller: its record is the default.
    if (!inRange(c, 47, 49)) put(2, defaultPortRecord(2), false);
    put(4, confirmedPort(Com4), false);
    put(5, confirmedPort(Com5), inRange(c, 41, 43));
    if (zuversion::isModel4Or5(quint8(c))) put(7, confirmedPort(Com7), false);
    json.insert(QStringLiteral("GNCSerialPortConfig"), o);
}

// The file's port values are not taken (a file marks never-read defaults the same way); the
// applying pass shows the confirmed records again.
bool ExtPrefParaForm::loadSerialPorts(const QJsonObject& json, bool realLoad)
{
    bool found = false;
    const QJsonObject o = UtilHelper::instance()->findJsonObject(json, QStringLiteral("GNCSerialPortConfig"), &found);
    if (!found || o.isEmpty()) return false;
    if (realLoad) showConfirmedPorts();
    return true;
}

// Every member present and a whole number within its field, or nothing is taken.
bool ExtPrefParaForm::readActuator(const QJsonObject& file, uchar* bytes, bool realLoad, bool& valid, QString& issue)
{
    bool found = false;
    const QJsonObject o = UtilHelper::instance()->findJsonObject(file, QStringLiteral("Actuator"), &found);
    if (!found || o.isEmpty()) {
        issue = QStringLiteral("Actuator: no object");
        return false;
    }
    struct Member {
        const char* name;
        int offset;
        int bytes;
    };
    const Member members[]
        = { { "PosMax", 0, 2 }, { "PosMid", 2, 2 }, { "PosMin", 4, 2 }, { "Direction", 6, 1 }, { "Unload", 7, 2 } };
    uchar scratch[kActuatorSize] = {};
    for (const Member& m : members) {
        const QJsonValue v = o.value(QLatin1String(m.name));
        bool ok = false;
        qlonglong n = -1;
        if (v.isString())
            n = v.toString().trimmed().toLongLong(&ok, 10);
        else if (v.isDouble() && v.toDouble() == double(qlonglong(v.toDouble()))) {
            n = qlonglong(v.toDouble());
            ok = true;
        }
        const qlonglong max = m.bytes == 1 ? 0xFF : 0xFFFF;
        if (!ok || n < 0 || n > max) {
            issue = QStringLiteral("Actuator: %1 is missing or not a whole number in its field").arg(m.name);
            return false;
        }
        const quint16 w = quint16(n);
        std::memcpy(scratch + m.offset, &w, size_t(m.bytes));
    }
    std::memcpy(bytes, scratch, sizeof scratch);
    valid = true;
    if (realLoad) m_actuatorVerNo = o.value(QStringLiteral("VerNo")).toInt();
    return true;
}

void ExtPrefParaForm::writeActuator(const uchar* bytes, bool, QJsonObject& file) const
{
    quint16 max = 0, mid = 0, min = 0, unload = 0;
    std::memcpy(&max, bytes, 2);
    std::memcpy(&mid, bytes + 2, 2);
    std::memcpy(&min, bytes + 4, 2);
    std::memcpy(&unload, bytes + 7, 2);
    QJsonObject o;
    o.insert(QStringLiteral("VerNo"), m_actuatorVerNo);
    o.insert(QStringLiteral("PosMax"), QString::number(max));
    o.insert(QStringLiteral("PosMid"), QString::number(mid));
    o.insert(QStringLiteral("PosMin"), QString::number(min));
    o.insert(QStringLiteral("Direction"), QString::number(bytes[6]));
    o.insert(QStringLiteral("Unload"), QString::number(unload));
    file.insert(QStringLiteral("Actuator"), o);
}

void ExtPrefParaForm::on_btn_GNCSPFuncDownload_clicked()
{
    kit()->startDownload(SerialGroup);
}

void ExtPrefParaForm::on_btn_GNCSPFuncUpload_clicked()
{
    kit()->startUpload(SerialGroup);
}

void ExtPrefParaForm::on_btn_CameraInfoDownload_clicked()
{
    kit()->startDownload(CameraGroup);
}

void ExtPrefParaForm::on_btn_CameraInfoUpload_clicked()
{
    kit()->startUpload(CameraGroup);
}

void ExtPrefParaForm::on_btn_CameraInfoSignalDownload_clicked()
{
    kit()->startDownload(CamSignalGroup);
}

void ExtPrefParaForm::on_btn_CameraInfoSignalUpload_clicked()
{
    kit()->startUpload(CamSignalGroup);
}

void ExtPrefParaForm::on_btn_GeneratorSpeedDownload_clicked()
{
    kit()->startDownload(GenSpeedGroup);
}

void ExtPrefParaForm::on_btn_GeneratorSpeedUpload_clicked()
{
    kit()->startUpload(GenSpeedGroup);
}

void ExtPrefParaForm::on_btn_TachometerDownload_clicked()
{
    kit()->startDownload(TachGroup);
}

void ExtPrefParaForm::on_btn_TachometerUpload_clicked()
{
    kit()->startUpload(TachGroup);
}

void ExtPrefParaForm::on_btn_StartEngineDownload_clicked()
{
    kit()->startDownload(StarterGroup);
}

void ExtPrefParaForm::on_btn_StartEngineUpload_clicked()
{
    kit()->startUpload(StarterGroup);
}

void ExtPrefParaForm::on_btnCameraParaTip_clicked()
{
    m_tips[0]->toggle(findChild<QWidget*>(QStringLiteral("btnCameraParaTip")), false);
}

void ExtPrefParaForm::on_btnExtGNCAPIParaTip_clicked()
{
    m_tips[1]->toggle(findChild<QWidget*>(QStringLiteral("btnExtGNCAPIParaTip")), false);
}

void ExtPrefParaForm::on_btnCamerInfoSignalParaTip_clicked()
{
    m_tips[2]->toggle(findChild<QWidget*>(QStringLiteral("btnCamerInfoSignalParaTip")), false);
}

void ExtPrefParaForm::on_btnGenSpeedParaTip_clicked()
{
    m_tips[3]->toggle(findChild<QWidget*>(QStringLiteral("btnGenSpeedParaTip")), false);
}

void ExtPrefParaForm::on_btnEngineParaMsgTip_clicked()
{
    m_tips[4]->toggle(findChild<QWidget*>(QStringLiteral("btnEngineParaMsgTip")), false);
}

void ExtPrefParaForm::on_btnTachmoeterParaTip_clicked()
{
    m_tips[5]->toggle(findChild<QWidget*>(QStringLiteral("btnTachmoeterParaTip")), false);
}
