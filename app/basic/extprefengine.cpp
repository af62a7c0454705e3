// The engine groups of the extended-peripherals page: the generator-speed source
// (EngineRPMSelPara on the registry) and, for fixed wings and quad-planes, the tachometer and
// the electric starter on their own commands.
#include "extprefparaform_p.h"

#include "zucustommessagebox.h"

#include <cstring>

using namespace extpref;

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

ExtPrefParaForm::GroupParts ExtPrefParaForm::generatorSpeedGroup()
{
    const ZuParaStruct rpm
        = ZuParaStruct::of("EngineRPMSelPara", GenSpeedGroup)
              .title(QT_TRANSLATE_NOOP("ExtPrefParaForm", "MsgTachometerSource"))
              .onRegistry()
              .with({ ZuParaField::member("Source").combo("cmb_SignalSourcesValue", "LabSignalSources",
                  { QT_TRANSLATE_NOOP("ExtPrefParaForm", "LitGNCPWM"), QT_TRANSLATE_NOOP("ExtPrefParaForm", "LitIMU"),
                      QT_TRANSLATE_NOOP("ExtPrefParaForm", "LitMotorMonitor") }) });

    // The generator speed: every fixed wing and quad-plane, multirotors before firmware 2.19.0.
    const auto genSpeedActive = [](PROTOCOL_TYPE type, const tVer& v) {
        return type != PROTOCOL_FCS_MR || v.firmwareType == zuversion::kUnknownType
            || zuversion::compare(v, 2, 19, 0) < 0;
    };

    ZuTransferOptions rpmOptions = baseOptions();
    rpmOptions.refusedTextKey = QT_TRANSLATE_NOOP("ExtPrefParaForm", "MsgUploadingTachSrcParaFailed");
    const ZuTransferLog rpmLog = ZuTransferLog::lines("Download Tachmeter Source parameter[%s]",
        "Upload Tachmeter Source parameter[%s][%s]", "Successful to download Tachmeter Source parameter[%s]",
        "Failed to download Tachmeter Source parameter[%s]", "%s to upload Tachmeter Source parameter [%s]");
    ZuParaGroup genSpeed { "groupBox_GpbGeneratorSpeed", QT_TRANSLATE_NOOP("ExtPrefParaForm", "GpbGeneratorSpeed"),
        "label_GeneratorSpeedDataIcon", "btn_GeneratorSpeedDownload", "btn_GeneratorSpeedUpload", { EngineRPMSel } };
    genSpeed.transfer(rpmOptions).logs(rpmLog).activeWhen(genSpeedActive);
    genSpeed.importedWhenInactive = false;
    return { { rpm }, genSpeed };
}

// The tachometer travels on its own commands; the result code of a write is kept for the
// refusal box (ownWriteRefused).
ExtPrefParaForm::GroupParts ExtPrefParaForm::tachometerGroup()
{
    ZuTransport tachT;
    tachT.replyId = ZUFcsProtocolBase::TachometerReplyId;
    tachT.ackId = ZUFcsProtocolBase::TachometerAckId;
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
    const ZuParaStruct tach = ZuParaStruct::of("TachometerPara", TachGroup)
                                  .title(QT_TRANSLATE_NOOP("ExtPrefParaForm", "MsgTachometer"))
                                  .onRegistry()
                                  .on(tachT)
                                  .inFileWhen(ZuGate::onVehicles({ PROTOCOL_FCS_FW, PROTOCOL_FCS_QP }))
                                  .with({
                                      ZuParaField::member("GPIO").combo("cmb_PinConfigValue", "label_PinConfig",
                                          { QT_TRANSLATE_NOOP("ExtPrefParaForm", "LitFloated"),
                                              QT_TRANSLATE_NOOP("ExtPrefParaForm", "LitPullUp"),
                                              QT_TRANSLATE_NOOP("ExtPrefParaForm", "LitPullDown") }),
                                      ZuParaField::member("Filter")
                                          .shown("spinBox_FilterParaValue", "label_FilterPara", "label_FilterParaRange")
                                          .config("FilterParameter")
                                          .configFrom("RotateEletricStarterForm")
                                          .intRange(100, 0, 1),
                                  });
    const ZuTransferLog tachLog = ZuTransferLog::lines("Download Tachometer parameter[%s]",
        "Upload Tachometer parameter[%s][%s]", "Successful to download Tachmometer parameter[%s]",
        "Failed to download Tachmometer parameter[%s]", "%s to upload Tachometer parameter[%s]")
                                      .requestsAt(ZuTransferLog::Info);
    ZuParaGroup tachGroup { "groupBox_TachometerPara", QT_TRANSLATE_NOOP("ExtPrefParaForm", "GpbTachometer"),
        "label_TachometerRxDataIcon", "btn_TachometerDownload", "btn_TachometerUpload", { Tachometer } };
    tachGroup.transfer(baseOptions()).logs(tachLog).only({ PROTOCOL_FCS_FW, PROTOCOL_FCS_QP });
    tachGroup.importedWhenInactive = false;
    return { { tach }, tachGroup };
}

// The electric starter, as the tachometer on its own commands.
ExtPrefParaForm::GroupParts ExtPrefParaForm::starterGroup()
{
    ZuTransport starterT;
    starterT.replyId = ZUFcsProtocolBase::ElectricStarterReplyId;
    starterT.ackId = ZUFcsProtocolBase::ElectricStarterAckId;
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
    const ZuParaStruct starter
        = ZuParaStruct::of("EnableElecStarterPara", StarterGroup)
              .title(QT_TRANSLATE_NOOP("ExtPrefParaForm", "MsgEngineStarter"))
              .onRegistry()
              .on(starterT)
              .inFileWhen(ZuGate::onVehicles({ PROTOCOL_FCS_FW, PROTOCOL_FCS_QP }))
              .with({ ZuParaField::member("Enable").combo("cmb_PWM10ForSigValue", "label_PWM10ForSig",
                  { QT_TRANSLATE_NOOP("ExtPrefParaForm", "LitClose"),
                      QT_TRANSLATE_NOOP("ExtPrefParaForm", "LitEnable") }) });

    const ZuTransferLog starterLog = ZuTransferLog::lines("Download Electirc Starter parameter[%s]",
        "Upload Electirc Starter parameter[%s][%s]", "Successful to download Electric Starter parameter[%s]",
        "Failed to download Electric Starter parameter[%s]", "%s to upload Electric Starter parameter[%s]")
                                         .requestsAt(ZuTransferLog::Info)
                                         .okAt(ZuTransferLog::Info);
    ZuParaGroup starterGroup { "groupBox_ElectricStart", QT_TRANSLATE_NOOP("ExtPrefParaForm", "GpbElectricStarter"),
        "label_StartEngineRxDataIcon", "btn_StartEngineDownload", "btn_StartEngineUpload", { Starter } };
    starterGroup.transfer(baseOptions()).logs(starterLog).only({ PROTOCOL_FCS_FW, PROTOCOL_FCS_QP });
    starterGroup.importedWhenInactive = false;
    return { { starter }, starterGroup };
}

void ExtPrefParaForm::ownWriteRefused(int group)
{
    if (taskMode() != DOWNUP_TASK_MANUAL) return;
    const bool tach = group == TachGroup;
    const char* reason = tach ? tachometerReasonKey(m_lastOwnResult) : starterReasonKey(m_lastOwnResult);
    const char* failed = tach ? QT_TRANSLATE_NOOP("ExtPrefParaForm", "MsgUploadingTachometerFailed")
                              : QT_TRANSLATE_NOOP("ExtPrefParaForm", "MsgUploadingElectricStarterFailed");
    const QString text = QStringLiteral("%1,%2").arg(tr(failed), tr(reason));
    ZuCustomMessageBox::error(nullptr, tr("MsgError"), text);
}
