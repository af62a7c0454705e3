#include "installationguideform.h"

#include "ui_installationguideform.h"

#include "zucalibrationresources.h"
#include "zuinstavionicsparaform.h"
#include "zujsonconvert.h"
#include "zukeldroinstance.h"
#include "zuprivatepushbutton.h"

#include "ZUKVProtocol/zufcsrecords.h"

#include <QDoubleSpinBox>
#include <QJsonObject>

#include <cstring>

namespace {

const char kContext[] = "InstallationGuideForm";

struct Preset {
    const char* picture;
    float pitch, roll, yaw;
};
constexpr Preset kPresets[InstallationGuideForm::PresetCount] = {
    { "installangley0p0r0", 0, 0, 0 },
    { "installangley90p0r0", 0, 0, 90 },
    { "installangley180p0r0", 0, 0, 180 },
    { "installangley270p0r0", 0, 0, 270 },
};

const char* const kAttBoxes[3]
    = { "spinBox_PitchInstAttAgnleValue", "spinBox_RollInstAttAgnleValue", "spinBox_YawInstAttAngleValue" };

const char* const kHLAngWidgets[] = { "label_HLAngAerialPOSUnit", "label_ExHLAngAerialPOSUnit", "LabInfoHLA" };

// The structures on their own commands: request, upload, reply and acknowledgement.
ZuTransport attitudeTransport()
{
    ZuTransport t;
    t.replyId = ZUFcsProtocolBase::InstAttAngleReplyId;
    t.ackId = ZUFcsProtocolBase::InstAttAngleAckId;
    t.request = [](ZUFcsProtocolBase* p, int, uchar& len) { return p->downloadInstAttAngle(0, len); };
    t.upload = [](ZUFcsProtocolBase* p, int, const uchar* bytes, int size, uchar& len) {
        len = uchar(size);
        return p->uploadInstAttAngle(const_cast<uchar*>(bytes), len);
    };
    t.parseReply = [](ZUFcsProtocolBase* p, const uchar* rec, uchar* out) {
        return p->respondInstAttAngle(rec, reinterpret_cast<tFCInstallAttAngle*>(out)) == 0
            ? int(sizeof(tFCInstallAttAngle))
            : -1;
    };
    t.parseAck = [](ZUFcsProtocolBase* p, const uchar* rec) {
        uchar result = 0;
        return p->respondUploadInstAttAngle(rec, &result) == 0 ? int(result) : -1;
    };
    return t;
}

// The two-byte settings: read with a zero selector, written as their two bytes.
template <class Record>
ZuTransport settingTransport(uchar replyId, uchar ackId, const uchar* (ZUFcsProtocolBase::*request)(uchar, uchar&),
    int (ZUFcsProtocolBase::*parse)(const uchar*, Record*), const uchar* (*upload)(ZUFcsProtocolBase*, Record*, uchar&),
    int (ZUFcsProtocolBase::*parseAck)(const uchar*, uchar*))
{
    ZuTransport t;
    t.replyId = replyId;
    t.ackId = ackId;
    t.request = [request](ZUFcsProtocolBase* p, int, uchar& len) { return (p->*request)(0, len); };
    t.upload = [upload](ZUFcsProtocolBase* p, int, const uchar* bytes, int size, uchar& len) {
        Record r {};
        std::memcpy(&r, bytes, std::min(size_t(size), sizeof r));
        len = uchar(sizeof r);
        return upload(p, &r, len);
    };
    t.parseReply = [parse](ZUFcsProtocolBase* p, const uchar* rec, uchar* out) {
        return (p->*parse)(rec, reinterpret_cast<Record*>(out)) == 0 ? int(sizeof(Record)) : -1;
    };
    t.parseAck = [parseAck](ZUFcsProtocolBase* p, const uchar* rec) {
        uchar result = 0;
        return (p->*parseAck)(rec, &result) == 0 ? int(result) : -1;
    };
    return t;
}

const uchar* uploadGPSRed(ZUFcsProtocolBase* p, tFCGPSRedType* r, uchar& len)
{
    return p->uploadGPSRedMgr(r, len);
}

// The declination's upload takes raw bytes.
const uchar* uploadMagDecRecord(ZUFcsProtocolBase* p, tFCMagDec* r, uchar& len)
{
    return p->uploadMagDec(reinterpret_cast<uchar*>(r), len);
}

const uchar* uploadMagTypeRecord(ZUFcsProtocolBase* p, tFCMagType* r, uchar& len)
{
    return p->uploadMagType(r, len);
}

ZuTransport routeMergeTransport()
{
    ZuTransport t;
    t.replyId = ZUFcsProtocolBase::RouteMergeReplyId;
    t.ackId = ZUFcsProtocolBase::RouteMergeAckId;
    t.request = [](ZUFcsProtocolBase* p, int, uchar& len) { return p->getRouteMergeParam(len); };
    t.upload = [](ZUFcsProtocolBase* p, int, const uchar* bytes, int, uchar& len) {
        return p->setRouteMergeParam(bytes[0], len);
    };
    t.parseReply = [](ZUFcsProtocolBase* p, const uchar* rec, uchar* out) {
        uchar value = 0;
        if (p->respondGetRouteMergeParam(rec, value) != 0) return -1;
        out[0] = value;
        return 1;
    };
    t.parseAck = [](ZUFcsProtocolBase* p, const uchar* rec) {
        const int r = p->respondSetRouteMergeParam(rec);
        return r >= 0 ? r : -1;
    };
    return t;
}

ZuParaStruct ownStruct(const char* name, int id, int size, const char* title, int group)
{
    ZuParaStruct s { name, id, size, title, group, {}, {}, {} };
    s.ownCopy();
    return s;
}

// An antenna field shown in "spinBox_<stem>Value", "label_<stem>" and "label_<stem>Range"; the
// external antenna's widgets put "Ex" before the stem.
ZuParaField antennaField(const char* member, bool ex, const char* stem, const char* cfg, const char* section)
{
    const QByteArray name = QByteArray(ex ? "Ex" : "") + stem;
    ZuParaField f = ZuParaField::member(member);
    f.shown(ZuName("spinBox_" + name + "Value"), ZuName("label_" + name), ZuName("label_" + name + "Range"))
        .config(cfg, section);
    return f;
}

ZuParaField antennaOffset(const char* member, bool ex, const char* stem, const char* cfg, const char* section)
{
    return antennaField(member, ex, stem, cfg, section).scaled(0.001).doubleRange(1000, -1000, 3, 0.001);
}

ZuParaField antennaAngle(const char* member, bool ex, const char* stem, const char* cfg, const char* section)
{
    return antennaField(member, ex, stem, cfg, section).scaled(0.01).doubleRange(327.67, -327.68, 2, 0.01);
}

ZuParaField attitudeAngle(const char* box, const char* caption, const char* range, const char* cfg)
{
    return ZuParaField::member(cfg)
        .shown(box, caption, range)
        .config(cfg, "AttitudeAngle")
        .doubleRange(360, -360, 2, 0.01);
}

} // namespace

InstallationGuideForm::InstallationGuideForm(QWidget* parent, MsgLooper* looper, const QString& kvconfigFile)
    : ZuParaPage(parent, looper)
    , ui(new Ui::InstallationGuideForm)
{
    kvInitCalibrationResources();
    ui->setupUi(this);

    ZuTransferOptions options;
    options.storage = ZuTransferOptions::OwnCopies;
    options.collect = ZuTransferOptions::PageCopy;
    options.timer = false;
    options.forbiddenInBatch = ZuTransferOptions::ShowBox;

    ZuParaPageDesc desc;
    desc.context = kContext;
    desc.titleKey = QT_TRANSLATE_NOOP("InstallationGuideForm", "MsgInstallationGuideForm");
    desc.configElement = "InstallationGuideForm";
    desc.structs = { attitudeStructure(), antennaStructure(0), antennaStructure(1) };
    for (const ZuParaStruct& s : settingStructures())
        desc.structs.push_back(s);
    desc.groups = transferGroups(options);
    for (int g = AttAngle; g <= RouteMerge; ++g)
        desc.downloadSteps.push_back(ZuBatchStep::ofGroup(g));
    for (int g = AttAngle; g <= ExAntenna; ++g)
        desc.uploadSteps.push_back(ZuBatchStep::ofGroup(g));
    desc.options = options;
    // The controller takes route-merge values up to 10 only.
    desc.preUpload = [](int s, QByteArray& bytes) {
        if (s == RouteMerge && uchar(bytes.at(0)) > MaxRouteMerge) return ZuUploadVerdict::refuse();
        return ZuUploadVerdict::send();
    };

    buildKit(desc, kvconfigFile);
    connect(kit(), &ZuParaPageKit::structureStored, this, &InstallationGuideForm::onStored);

    addCaptions();
    showHLAngRows();
}

// The mounting attitude: pitch, roll and yaw on their own commands.
ZuParaStruct InstallationGuideForm::attitudeStructure()
{
    ZuParaStruct att
        = ownStruct("InstAttitudeAngle", ZUFcsProtocolBase::InstAttAngleReplyId, int(sizeof(tFCInstallAttAngle)),
            QT_TRANSLATE_NOOP("InstallationGuideForm", "MsgAttitudeAngle"), AttAngle)
              .with({
                  attitudeAngle(kAttBoxes[0], "label_PitchInstAttAngle", "label_PitchInstAttAngleRange", "Pitch"),
                  attitudeAngle(kAttBoxes[1], "label_RollInstAttAngle", "label_RollInstAttAngleRange", "Roll"),
                  attitudeAngle(kAttBoxes[2], "label_YawInstAttAngle", "label_YawInstAttAngleRange", "Yaw"),
              })
              .on(attitudeTransport())
              .strict()
              .refusalsLogged()
              .fileVerNo([this] { return m_attitudeVerNo; }, [this](int verNo) { m_attitudeVerNo = verNo; });
    return att;
}

// The main (0) or external (1) antenna's position on its own commands; its file object comes from
// the converter table (the antenna's id, the angle by firmware version).
ZuParaStruct InstallationGuideForm::antennaStructure(int antenna)
{
    const bool ex = antenna == 1;
    const char* section = ex ? "ExGNSSAerialPostion" : "GNSSAerialPostion";
    ZuParaStruct s = ownStruct(ex ? "InstExGNSSAerialPos" : "InstGNSSAerialPos",
        ZUFcsProtocolBase::InstGPSAerialPosReplyId, int(sizeof(tFCInstallGPSAerialPosEx)),
        ex ? QT_TRANSLATE_NOOP("InstallationGuideForm", "MsgExGNSSAerialPostion")
           : QT_TRANSLATE_NOOP("InstallationGuideForm", "MsgGPSAerialPostion"),
        ex ? ExAntenna : MainAntenna)
                         .sizeBefore(2, 15, 3, int(sizeof(tFCInstallGPSAerialPos)))
                         .sizeBefore(2, 15, 6, int(sizeof(tFCInstallGPSAerialPos)), { PROTOCOL_FCS_QP });
    s.with({
        antennaOffset("XFront", ex, "XFInstGPSAerialPOS", "X-Front", section),
        antennaOffset("YRight", ex, "YRInstGPSAerialPOS", "Y-Right", section),
        antennaOffset("ZDown", ex, "ZDInstGPSAerialPOS", "Z-Down", section),
        antennaAngle("Direction", ex, "DirectionAerialPOS", "Direction", section),
        antennaAngle("HLAng", ex, "HLAngAerialPOS", "HLAng", section),
        // The antenna the record belongs to, kept in the page copy.
        ZuParaField::member("Id").pageSet(),
    });
    // The request asks for the long form with 0x80; the reply and acknowledgement carry
    // the antenna in their first byte.
    ZuTransport t;
    t.replyId = ZUFcsProtocolBase::InstGPSAerialPosReplyId;
    t.ackId = ZUFcsProtocolBase::InstGPSAerialPosAckId;
    t.request = [this, antenna](ZUFcsProtocolBase* p, int, uchar& len) {
        return p->downloadInstGPSAerialPOS(uchar(antenna | (isHLAngSupported() ? 0x80 : 0)), len);
    };
    t.upload = [](ZUFcsProtocolBase* p, int, const uchar* bytes, int size, uchar& len) {
        len = uchar(size);
        return p->uploadInstGPSAerialPOS(const_cast<uchar*>(bytes), len);
    };
    t.parseReply = [this](ZUFcsProtocolBase* p, const uchar* rec, uchar* out) {
        if (isHLAngSupported())
            return p->respondInstGPSAerialPOSEx(rec, reinterpret_cast<tFCInstallGPSAerialPosEx*>(out)) == 0
                ? int(sizeof(tFCInstallGPSAerialPosEx))
                : -1;
        return p->respondInstGPSAerialPOS(rec, reinterpret_cast<tFCInstallGPSAerialPos*>(out)) == 0
            ? int(sizeof(tFCInstallGPSAerialPos))
            : -1;
    };
    t.parseAck = [](ZUFcsProtocolBase* p, const uchar* rec) {
        tFCInstallGPSAerialPosAck ack {};
        return p->respondUploadInstGPSAerailPOS(rec, &ack) == 0 ? int(ack.result) : -1;
    };
    t.matches = [antenna](const uchar* rec) { return ZUFcsProtocolBase::instGPSAerialPosAntennaOf(rec) == antenna; };
    s.on(t).refusalsLogged().fileVerNo(
        [this] { return m_antennaVerNo; }, [this](int verNo) { m_antennaVerNo = verNo; });
    return s;
}

// The four settings without widgets, each on its own commands; a file object holds "VerNo"
// and the value as text.
std::vector<ZuParaStruct> InstallationGuideForm::settingStructures()
{
    std::vector<ZuParaStruct> structs;
    const ZuTransport settingTransports[4] = {
        settingTransport<tFCGPSRedType>(ZUFcsProtocolBase::GPSRedMgrReplyId, ZUFcsProtocolBase::GPSRedMgrAckId,
            &ZUFcsProtocolBase::downloadGPSRedMgr, &ZUFcsProtocolBase::respondDownloadGPSRedMgr, uploadGPSRed,
            &ZUFcsProtocolBase::respondUploadGPSRedMgr),
        settingTransport<tFCMagDec>(ZUFcsProtocolBase::MagDecReplyId, ZUFcsProtocolBase::MagDecAckId,
            &ZUFcsProtocolBase::downloadMagDec, &ZUFcsProtocolBase::respondDownloadMagDec, uploadMagDecRecord,
            &ZUFcsProtocolBase::respondUploadMagDec),
        settingTransport<tFCMagType>(ZUFcsProtocolBase::MagTypeReplyId, ZUFcsProtocolBase::MagTypeAckId,
            &ZUFcsProtocolBase::downloadMagType, &ZUFcsProtocolBase::respondDownloadMagType, uploadMagTypeRecord,
            &ZUFcsProtocolBase::respondUploadMagType),
        routeMergeTransport(),
    };
    const char* settingTitles[4] = {
        QT_TRANSLATE_NOOP("InstallationGuideForm", "MsgGPSRedundantManagement"),
        QT_TRANSLATE_NOOP("InstallationGuideForm", "MsgMagneticDeclination"),
        QT_TRANSLATE_NOOP("InstallationGuideForm", "MsgCompassType"),
        QT_TRANSLATE_NOOP("InstallationGuideForm", "MsgRouteMerge"),
    };
    const char* settingNames[4] = { "InstGPSRedundancy", "InstMagDeclination", "InstCompassType", "InstRouteMerge" };
    for (int i = 0; i < 4; ++i) {
        // The setting's "VerNo" follows its reads.
        ZuTransport t = settingTransports[i];
        t.request = [this, i, request = t.request](ZUFcsProtocolBase* p, int selector, uchar& len) {
            m_settingVerNo[i] = 0;
            return request(p, selector, len);
        };
        t.parseReply = [this, i, parse = t.parseReply](ZUFcsProtocolBase* p, const uchar* rec, uchar* out) {
            const int n = parse(p, rec, out);
            if (n > 0) m_settingVerNo[i] = 1;
            return n;
        };
        const int size = zuconv::findStructure(QLatin1String(settingNames[i]))->size;
        ZuParaStruct s = ownStruct(settingNames[i], t.replyId, size, settingTitles[i], GpsRedundancy + i);
        structs.push_back(s.on(t).separatedBy("\n").strict().refusalsLogged().fileVerNo(
            [this, i] { return m_settingVerNo[i]; }, [this, i](int verNo) { m_settingVerNo[i] = verNo; }));
    }
    return structs;
}

std::vector<ZuParaGroup> InstallationGuideForm::transferGroups(const ZuTransferOptions& options)
{
    auto refusing = [options](const char* key) {
        ZuTransferOptions o = options;
        o.refusedTextKey = key;
        return o;
    };
    return {
        ZuParaGroup { "group_InstAttAngle", QT_TRANSLATE_NOOP("InstallationGuideForm", "GpbInstallAttitudeAngle"),
            "label_InstAttAngleRxDataIcon", "btn_InstAttAngleDownload", "btn_InstAttAngleUpload", { AttAngle } }
            .transfer(refusing(QT_TRANSLATE_NOOP("InstallationGuideForm", "MsgUploadInstAngleFailed")))
            .logs(ZuTransferLog::lines("Download Install Angle control Parameter[%s]",
                "Upload Install Angle control parameter[%s][%s]",
                "Successful to download Install Angle control parameter[%s]", nullptr,
                "%s to upload Install Angle control parameter[%s]")),
        ZuParaGroup { "group_InstGPSAerialPOS", QT_TRANSLATE_NOOP("InstallationGuideForm", "GpbMainGNSSAerialPos"),
            "label_InstGPSAerialPosRxDataIcon", "btn_InstGPSAerialPOSDownload", "btn_InstGPSAerialPOSUpload",
            { MainAntenna } }
            .transfer(refusing(QT_TRANSLATE_NOOP("InstallationGuideForm", "MsgUploadingInstallGPSAerialPostionFailed")))
            .logs(ZuTransferLog::lines("Download Install GNSS Aerial Position Parameter[%s]",
                "Upload Install GNSS Aerial Position parameter[%s][%s]",
                "Successful to download GNSS Aerial Position parameter[%s]", nullptr,
                "%s to upload GNSS Aerial Position parameter[%s]")),
        ZuParaGroup { "group_ExInstGPSAerialPOS",
            QT_TRANSLATE_NOOP("InstallationGuideForm", "GpbExternalGNSSAerialPos"),
            "label_ExInstGPSAerialPosRxDataIcon", "btn_ExInstGPSAerialPOSDownload", "btn_ExInstGPSAerialPOSUpload",
            { ExAntenna } }
            .transfer(refusing(QT_TRANSLATE_NOOP("InstallationGuideForm", "MsgUploadingInstallGPSAerialPostionFailed")))
            .logs(ZuTransferLog::lines("Download Install External GNSS Aerial Position Parameter[%s]",
                "Upload Install External GNSS Aerial Position parameter[%s][%s]",
                "Successful to download GNSS Aerial Position parameter[%s]", nullptr,
                "%s to upload GNSS Aerial Position parameter[%s]")),
        ZuParaGroup { nullptr, QT_TRANSLATE_NOOP("InstallationGuideForm", "MsgGPSRedundantManagement"), nullptr,
            nullptr, nullptr, { GpsRedundancy } }
            .transfer(refusing(QT_TRANSLATE_NOOP("InstallationGuideForm", "MsgUploadingGPSRedFailed")))
            .logs(ZuTransferLog::lines(nullptr, nullptr,
                "Successful to download Install GPS Redundancy Management paramete [%s]", nullptr,
                "%s to upload Install GPS Redundancy Management parameter [%s]")),
        ZuParaGroup { nullptr, QT_TRANSLATE_NOOP("InstallationGuideForm", "MsgMagneticDeclination"), nullptr, nullptr,
            nullptr, { MagDeclination } }
            .transfer(refusing(QT_TRANSLATE_NOOP("InstallationGuideForm", "MsgUploadingMagDecFailed")))
            .logs(ZuTransferLog::lines(nullptr, nullptr,
                "Successful to download Install Magnetic Declination parameter[%s]", nullptr,
                "%s to upload Install Magnetic Declination parameter[%s]")),
        ZuParaGroup { nullptr, QT_TRANSLATE_NOOP("InstallationGuideForm", "MsgCompassType"), nullptr, nullptr, nullptr,
            { CompassType } }
            .transfer(refusing(QT_TRANSLATE_NOOP("InstallationGuideForm", "MsgUploadingMagTypeFailed")))
            .logs(ZuTransferLog::lines(nullptr, nullptr, "Successful to download Install Compass Type paramete [%s]",
                nullptr, "%s to upload Install Compass Type control parameter [%s]")),
        ZuParaGroup { nullptr, QT_TRANSLATE_NOOP("InstallationGuideForm", "MsgRouteMerge"), nullptr, nullptr, nullptr,
            { RouteMerge } }
            .transfer(options)
            .logs(ZuTransferLog::lines(nullptr, nullptr, "Successful to Read Route Merge parameter[%s]",
                "Failed to Read Route Merge parameter[%s]", "%s to Set Route Merge parameter[%s]")),
    };
}

void InstallationGuideForm::addCaptions()
{
    addCaption("btnTabInstallAngle", QT_TRANSLATE_NOOP("InstallationGuideForm", "BtnTabInstallAngle"));
    addCaption("btnTabGNSSAerial", QT_TRANSLATE_NOOP("InstallationGuideForm", "BtnTabGNSSAerail"));
    addCaption("btnTabAvionics", QT_TRANSLATE_NOOP("InstallationGuideForm", "BtnTabAvionics"));
    addCaption("label_PitchInstAttAngle", QT_TRANSLATE_NOOP("InstallationGuideForm", "LabPitch"));
    addCaption("label_RollInstAttAngle", QT_TRANSLATE_NOOP("InstallationGuideForm", "LabRoll"));
    addCaption("label_YawInstAttAngle", QT_TRANSLATE_NOOP("InstallationGuideForm", "LabYaw"));
    for (const char* unit : { "label_PitchInstAttAngleUnit", "label_RollInstAttAngleUnit", "label_YawInstAttAngleUnit",
             "label_DirectionAerialPOSUnit", "label_HLAngAerialPOSUnit", "label_ExDirectionAerialPOSUnit",
             "label_ExHLAngAerialPOSUnit" })
        addCaption(unit, QT_TRANSLATE_NOOP("InstallationGuideForm", "LabDeg"));
    for (const char* unit :
        { "label_XFInstGPSAerialPOSUnit", "label_YRInstGPSAerialPOSUnit", "label_ZDInstGPSAerialPOSUnit",
            "label_ExXFInstGPSAerialPOSUnit", "label_ExYRInstGPSAerialPOSUnit", "label_ExZDInstGPSAerialPOSUnit" })
        addCaption(unit, QT_TRANSLATE_NOOP("InstallationGuideForm", "LabMeter"));
    addCaption("label_XFInstGPSAerialPOS", QT_TRANSLATE_NOOP("InstallationGuideForm", "LabXFront"));
    addCaption("label_ExXFInstGPSAerialPOS", QT_TRANSLATE_NOOP("InstallationGuideForm", "LabXFront"));
    addCaption("label_YRInstGPSAerialPOS", QT_TRANSLATE_NOOP("InstallationGuideForm", "LabYRight"));
    addCaption("label_ExYRInstGPSAerialPOS", QT_TRANSLATE_NOOP("InstallationGuideForm", "LabYRight"));
    addCaption("label_ZDInstGPSAerialPOS", QT_TRANSLATE_NOOP("InstallationGuideForm", "LabZDown"));
    addCaption("label_ExZDInstGPSAerialPOS", QT_TRANSLATE_NOOP("InstallationGuideForm", "LabZDown"));
    addCaption("label_DirectionAerialPOS", QT_TRANSLATE_NOOP("InstallationGuideForm", "LabDirection"));
    addCaption("label_ExDirectionAerialPOS", QT_TRANSLATE_NOOP("InstallationGuideForm", "LabDirection"));
    addCaption("label_HLAngAerialPOS", QT_TRANSLATE_NOOP("InstallationGuideForm", "LabHLAng"));
    addCaption("label_ExHLAngAerialPOS", QT_TRANSLATE_NOOP("InstallationGuideForm", "LabHLAng"));
    addCaption("labGNSTextMain", QT_TRANSLATE_NOOP("InstallationGuideForm", "labGNSTextMain"));
    addCaption("LabGNSFollow", QT_TRANSLATE_NOOP("InstallationGuideForm", "LabGNSFollow"));
    addCaption("LabFlight", QT_TRANSLATE_NOOP("InstallationGuideForm", "LabFlight"));
    addCaption("LabInfo1", QT_TRANSLATE_NOOP("InstallationGuideForm", "LabInfo1"));
    addCaption("LabInfo2", QT_TRANSLATE_NOOP("InstallationGuideForm", "LabInfo2"));
    addCaption("LabInfoHLA", QT_TRANSLATE_NOOP("InstallationGuideForm", "LabInfoHLA"));
    addCaption("labTip", QT_TRANSLATE_NOOP("InstallationGuideForm", "labTip"));
    addCaption("rbnCustonm", QT_TRANSLATE_NOOP("InstallationGuideForm", "rbnCustonm"));
}

InstallationGuideForm::~InstallationGuideForm()
{
    delete ui;
}

void InstallationGuideForm::setProtocol(ZUFcsProtocolBase* protocol)
{
    ZuParaPage::setProtocol(protocol);
    if (!m_presetButtons[0]) createPresetButtons();
    if (!m_avionics) {
        m_avionics = new ZuInstAvionicsParaForm(this, looper());
        m_avionics->setAdvancedFeature(ZuKeldroInstance::instance()->getAdvancedFeature());
        m_avionics->setProtocol(protocol);
        if (looper()) looper()->addMsgHandler(m_avionics);
        ui->stackedWidget->insertWidget(2, m_avionics);
    }
    selectTab(0);
    ui->btnTabAvionics->hide();
    showHLAngRows();
    updateGNSSDescPicture();
}

void InstallationGuideForm::retranslatePage()
{
    setWindowTitle(tr("MsgInstGuideMainForm"));
    if (m_avionics) m_avionics->retranslate();
}

void InstallationGuideForm::updateGNCVerType()
{
    ZuParaPage::updateGNCVerType();
    const bool avionics = isGNCModel4Or5(gncVer().firmwareType);
    ui->btnTabAvionics->setVisible(avionics);
    if (!avionics && ui->stackedWidget->currentIndex() == 2) selectTab(0);
    showHLAngRows();
    updateGNSSDescPicture();
    updatePresetPictures(m_preset);
    if (m_avionics) m_avionics->updateGNCVerType();
}

bool InstallationGuideForm::isHLAngSupported() const
{
    const PROTOCOL_TYPE type = vehicleType();
    if (type == PROTOCOL_FCS_MR || type == PROTOCOL_FCS_FW) return isGNCVerAtLeast(2, 15, 3);
    if (type == PROTOCOL_FCS_QP) return isGNCVerAtLeast(2, 15, 6);
    return false;
}

QString InstallationGuideForm::vehicleImageName(const QString& base, bool withHLA) const
{
    QString name = base;
    const QLatin1String part(vehicleNames(vehicleType()).imagePart);
    if (!part.isEmpty()) name += QLatin1Char('_') + part;
    if (withHLA && isHLAngSupported()) name += QStringLiteral("_HLA");
    return name;
}

int InstallationGuideForm::presetOfAttAngle(float yaw, float pitch, float roll)
{
    if (pitch != 0.0f || roll != 0.0f) return CustomPreset;
    for (int i = 0; i < PresetCount; ++i)
        if (yaw == kPresets[i].yaw) return i;
    return CustomPreset;
}

void InstallationGuideForm::showHLAngRows()
{
    const bool on = isHLAngSupported();
    for (const char* name : kHLAngWidgets)
        if (QWidget* w = findChild<QWidget*>(QLatin1String(name))) w->setVisible(on);
}

void InstallationGuideForm::updateGNSSDescPicture()
{
    ui->label_image->setStyleSheet(QStringLiteral("border-image:url(%1.png);")
                                       .arg(vehicleImageName(QStringLiteral(":/images/basic/GNSSDescTip"), true)));
}

void InstallationGuideForm::createPresetButtons()
{
    for (int i = 0; i < PresetCount; ++i) {
        auto* button = new ZuPrivateSelectePrefPushButton(this);
        button->setObjectName(QStringLiteral("btnPreset%1").arg(i));
        button->setFixedSize(150, 150);
        button->setPicture(QStringLiteral(":/images/basic/%1.png").arg(QLatin1String(kPresets[i].picture)), i);
        // Between the row's two stretches: the pictures stay centred however wide the page is.
        ui->HLayout_Top->insertWidget(i + 1, button);
        connect(
            button, &ZuPrivateSelectePrefPushButton::sigbtnClicked, this, &InstallationGuideForm::onInstAngleIGClicked);
        m_presetButtons[i] = button;
    }
    // Nothing is chosen, and the boxes wait for Custom, until the mounting attitude is shown.
    for (const char* name : kAttBoxes)
        findChild<QDoubleSpinBox*>(QLatin1String(name))->setEnabled(m_preset == CustomPreset);
    updatePresetPictures(m_preset);
}

void InstallationGuideForm::updatePresetPictures(int selected)
{
    for (int i = 0; i < PresetCount; ++i) {
        if (!m_presetButtons[i]) continue;
        const QString base = vehicleImageName(QLatin1String(kPresets[i].picture), false);
        m_presetButtons[i]->setPicture(
            QStringLiteral(":/images/basic/%1%2.png").arg(base, i == selected ? QStringLiteral("_pressed") : QString()),
            i);
    }
}

void InstallationGuideForm::onInstAngleIGClicked(int index, bool)
{
    if (index < 0 || index > CustomPreset) return;
    const QByteArray confirmed = kit()->confirmed(AttAngle);
    tFCInstallAttAngle att {};
    if (confirmed.size() == int(sizeof att)) std::memcpy(&att, confirmed.constData(), sizeof att);
    if (index < PresetCount) {
        att.pitch = kPresets[index].pitch;
        att.roll = kPresets[index].roll;
        att.yaw = kPresets[index].yaw;
    }
    const bool custom = index == CustomPreset;
    m_preset = index;
    updatePresetPictures(index);
    ui->rbnCustonm->setChecked(custom);
    for (const char* name : kAttBoxes)
        findChild<QDoubleSpinBox*>(QLatin1String(name))->setEnabled(custom);
    ui->spinBox_YawInstAttAngleValue->setValue(double(att.yaw));
    ui->spinBox_PitchInstAttAgnleValue->setValue(double(att.pitch));
    ui->spinBox_RollInstAttAgnleValue->setValue(double(att.roll));
    // The exact values, also those a box cannot show.
    kit()->setFieldValue(AttAngle, 0, double(att.pitch));
    kit()->setFieldValue(AttAngle, 1, double(att.roll));
    kit()->setFieldValue(AttAngle, 2, double(att.yaw));
}

void InstallationGuideForm::on_rbnCustonm_clicked(bool on)
{
    for (const char* name : kAttBoxes)
        findChild<QDoubleSpinBox*>(QLatin1String(name))->setEnabled(on);
    if (on) {
        m_preset = CustomPreset;
        updatePresetPictures(CustomPreset);
    }
}

void InstallationGuideForm::onStored(int s)
{
    if (s != AttAngle) return;
    tFCInstallAttAngle att {};
    const QByteArray copy = kit()->pageCopy(AttAngle);
    if (copy.size() != int(sizeof att)) return;
    std::memcpy(&att, copy.constData(), sizeof att);
    onInstAngleIGClicked(presetOfAttAngle(att.yaw, att.pitch, att.roll));
}

bool InstallationGuideForm::applyInstAttAngle(const uchar* record, int size, bool apply)
{
    return kit()->apply(AttAngle, record, size, apply);
}

bool InstallationGuideForm::applyInstGPSAerialPOS(const uchar* record, int size, bool apply)
{
    if (!record || size < 1) return false;
    if (size != (isHLAngSupported() ? int(sizeof(tFCInstallGPSAerialPosEx)) : int(sizeof(tFCInstallGPSAerialPos))))
        return false;
    const quint8 antenna = reinterpret_cast<const tFCInstallGPSAerialPos*>(record)->antenna;
    if (antenna > 1) return true;
    return kit()->apply(antenna == 0 ? MainAntenna : ExAntenna, record, size, apply);
}

void InstallationGuideForm::selectTab(int index)
{
    QPushButton* tabs[3] = { ui->btnTabInstallAngle, ui->btnTabGNSSAerial, ui->btnTabAvionics };
    for (int i = 0; i < 3; ++i)
        tabs[i]->setStyleSheet(i == index ? selectedTabStyle() : plainTabStyle());
    if (index < ui->stackedWidget->count()) ui->stackedWidget->setCurrentIndex(index);
}

void InstallationGuideForm::on_btnTabInstallAngle_clicked()
{
    selectTab(0);
}

void InstallationGuideForm::on_btnTabGNSSAerial_clicked()
{
    selectTab(1);
}

void InstallationGuideForm::on_btnTabAvionics_clicked()
{
    selectTab(2);
}

void InstallationGuideForm::on_btn_InstAttAngleDownload_clicked()
{
    kit()->startDownload(AttAngle);
}

void InstallationGuideForm::on_btn_InstAttAngleUpload_clicked()
{
    kit()->startUpload(AttAngle);
}

void InstallationGuideForm::on_btn_InstGPSAerialPOSDownload_clicked()
{
    kit()->startDownload(MainAntenna);
}

void InstallationGuideForm::on_btn_InstGPSAerialPOSUpload_clicked()
{
    kit()->startUpload(MainAntenna);
}

void InstallationGuideForm::on_btn_ExInstGPSAerialPOSDownload_clicked()
{
    kit()->startDownload(ExAntenna);
}

void InstallationGuideForm::on_btn_ExInstGPSAerialPOSUpload_clicked()
{
    kit()->startUpload(ExAntenna);
}
