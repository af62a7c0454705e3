#include "zumotormonitorparaform.h"

#include "ui_zumotormonitorparaform.h"

#include "zujsonconvert.h"

#include <QLineEdit>

namespace {

const char kContext[] = "ZuMotorMonitorParaForm";

// Items of the combo boxes; the Volt_RefCh list is shared by all four groups.
const std::vector<const char*> kEnableItems = { QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "LitClose"),
    QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "LitOpen") };
const std::vector<const char*> kTypeItems = { QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "LitNoRPMCloseLoop"),
    QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "LitRPMCloseLoop") };
const std::vector<const char*> kChannelItems = { QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "LitClose"),
    QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "LitCH1"), QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "LitCH2"),
    QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "LitCH3") };

// Tool tips and placeholder texts of the motor-line edits.
const char* const kEditTips[] = {
    QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "TipEleToneBandTypeCurrent"),
    QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "TipMotorBandTypeKV"),
    QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "TipPropellerBandTypeMetial"),
    QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "TipDiameter"),
    QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "TipMotorPitch"),
};

// The structures travel in batches and the file from 2.15.1 on, except on codes 23 to 25.
bool codeTakesPart(PROTOCOL_TYPE, const tVer& v)
{
    return v.firmwareType < 23 || v.firmwareType > 25;
}

ZuGate takesPart(std::vector<PROTOCOL_TYPE> vehicles)
{
    return ZuGate::onVehicles(std::move(vehicles)).since(2, 15, 1).where(codeTakesPart);
}

// A numeric field: its box, caption and range label named from the group prefix.
ZuParaField number(
    const char* member, const char* box, const char* caption, const char* range, const char* cfg, const char* cfgGroup)
{
    return ZuParaField::member(member).shown(box, caption, range).config(cfg, cfgGroup);
}

// An RPM field: an integer box.
ZuParaField rpm(
    const char* member, const char* box, const char* caption, const char* range, const char* cfg, const char* cfgGroup)
{
    return number(member, box, caption, range, cfg, cfgGroup).intRange(100, 0, 1);
}

ZuParaStruct selfCheck(const char* name, int group, const char* title, bool mr)
{
    const char* g = mr ? "MRMotorSelfCheck" : "FWMotorSelfCheck";
    if (mr)
        return ZuParaStruct::of(name, group)
            .title(title)
            .with({
                ZuParaField::member("Enable").combo("cmb_MRMTPEnableValue", "labelMRMTPEnable", kEnableItems, { 0, 1 }),
                ZuParaField::member("Type").combo("cmb_MRMTPTypeValue", "labelMRMTPType", kTypeItems),
                number("Volt_Std", "spinBox_MRMTPVoltStdValue", "labelMRMTPVoltStd", "label_MRMTPVoltStdRange",
                    "Volt_Std", g),
                number(
                    "Thr_Ref", "spinBox_MRMTPThrRefValue", "labelMRMTPThrRef", "label_MRMTPThrRefRange", "Thr_Ref", g),
                number("Thr_Th", "spinBox_MRMTPThrThValue", "labelMRMTPThrTh", "label_MRMTPThrThRange", "Thr_Th", g),
                rpm("RPM_Ref", "spinBox_MRMTPRPMRefValue", "labelMRMTPRPMRef", "label_MRMTPRPMRefRange", "RPM_Ref", g),
                rpm("RPM_Th", "spinBox_MRMTPRPMThValue", "labelMRMTPRPMTh", "label_MRMTPRPMThRange", "RPM_Th", g),
                ZuParaField::member("Volt_RefCh")
                    .combo("cmb_MRMTPVoltRefChValue", "labelMRMTPVoltRefCh", kChannelItems),
                number(
                    "Volt_Th", "spinBox_MRMTPVoltThValue", "labelMRMTPVoltTh", "label_MRMTPVoltThRange", "Volt_Th", g),
            });
    return ZuParaStruct::of(name, group)
        .title(title)
        .with({
            ZuParaField::member("Enable").combo("cmb_FWMTPEnableValue", "labelFWMTPEnable", kEnableItems, { 0, 1 }),
            ZuParaField::member("Type").combo("cmb_FWMTPTypeValue", "labelFWMTPType", kTypeItems),
            number(
                "Volt_Std", "spinBox_FWMTPVoltStdValue", "labelFWMTPVoltStd", "label_FWMTPVoltStdRange", "Volt_Std", g),
            number("Thr_Ref", "spinBox_FWMTPThrRefValue", "labelFWMTPThrRef", "label_FWMTPThrRefRange", "Thr_Ref", g),
            number("Thr_Th", "spinBox_FWMTPThrThValue", "labelFWMTPThrTh", "label_FWMTPThrThRange", "Thr_Th", g),
            rpm("RPM_Ref", "spinBox_FWMTPRPMRefValue", "labelFWMTPRPMRef", "label_FWMTPRPMRefRange", "RPM_Ref", g),
            rpm("RPM_Th", "spinBox_FWMTPRPMThValue", "labelFWMTPRPMTh", "label_FWMTPRPMThRange", "RPM_Th", g),
            ZuParaField::member("Volt_RefCh").combo("cmb_FWMTPVoltRefChValue", "labelFWMTPVoltRefCh", kChannelItems),
            number("Volt_Th", "spinBox_FWMTPVoltThValue", "labelFWMTPVoltTh", "label_FWMTPVoltThRange", "Volt_Th", g),
        });
}

ZuParaStruct alarm(const char* name, int group, const char* title, bool mr)
{
    const char* g = mr ? "MRMotorMonitor" : "FWMotorMonitor";
    if (mr)
        return ZuParaStruct::of(name, group)
            .title(title)
            .with({
                number("ThrError_Th", "spinBox_MRMMPThrErrorThValue", "labelMRMMPThrErrorTh",
                    "label_MRMMPThrErrorThRange", "ThrError_Th", g),
                number("RPM_ThrTh", "spinBox_MRMMPRPMThrThValue", "labelMRMMPRPMThrTh", "label_MRMMPRPMThrThRange",
                    "RPM_ThrTh", g),
                rpm("RPM_Th", "spinBox_MRMMPRPMThValue", "labelMRMMPRPMTh", "label_MRMMPRPMThRange", "RPM_Th", g),
                ZuParaField::member("Volt_RefCh")
                    .combo("cmb_MRMMPVoltRefChValue", "labelMRMMPVoltRefCh", kChannelItems),
                number(
                    "Volt_Th", "spinBox_MRMMPVoltThValue", "labelMRMMPVoltTh", "label_MRMMPVoltThRange", "Volt_Th", g),
            });
    return ZuParaStruct::of(name, group)
        .title(title)
        .with({
            number("ThrError_Th", "spinBox_FWMMPThrErrorThValue", "labelFWMMPThrErrorTh", "label_FWMMPThrErrorThRange",
                "ThrError_Th", g),
            number("RPM_ThrTh", "spinBox_FWMMPRPMThrThValue", "labelFWMMPRPMThrTh", "label_FWMMPRPMThrThRange",
                "RPM_ThrTh", g),
            rpm("RPM_Th", "spinBox_FWMMPRPMThValue", "labelFWMMPRPMTh", "label_FWMMPRPMThRange", "RPM_Th", g),
            ZuParaField::member("Volt_RefCh").combo("cmb_FWMMPVoltRefChValue", "labelFWMMPVoltRefCh", kChannelItems),
            number("Volt_Th", "spinBox_FWMMPVoltThValue", "labelFWMMPVoltTh", "label_FWMMPVoltThRange", "Volt_Th", g),
        });
}

struct LogTexts {
    const char* downloadRequest;
    const char* downloadOk;
    const char* downloadFailed;
    const char* uploadRequest;
    const char* uploadResult;
};

const LogTexts kLogs[] = {
    { "Download MR Motor SelfCheck parameter[%s]", "Sucess to download MR Motor SelfCheck Info[%s]",
        "Failed to download MR Motor SelfCheck Info[%s]", "Upload MR Motor SelfCheck parameter[%s][%s]",
        "%s to upload MR Motor SelfCheck parameter [%s]" },
    { "Download MR Motor Monitor parameter[%s]", "Sucess to download MR Motor Monitor Info[%s]",
        "Failed to download MR Motor Monitor Info[%s]", "Upload MR Motor Monitor parameter[%s][%s]",
        "%s to upload MR Motor Monitor parameter [%s]" },
    { "Download FW Motor SelfCheck parameter[%s]", "Sucess to download FW Motor SelfCheck Info[%s]",
        "Failed to download FW Motor SelfCheck Info[%s]", "Upload FW Motor SelfCheck parameter[%s][%s]",
        "%s to upload FW Motor SelfCheck parameter [%s]" },
    { "Download FW Motor Monitor parameter[%s]", "Sucess to download FW Motor Monitor Info[%s]",
        "Failed to download FW Motor Monitor Info[%s]", "Upload FW Motor Monitor parameter[%s][%s]",
        "%s to upload FW Motor Monitor parameter [%s]" },
};

ZuTransferLog logOf(int group)
{
    const LogTexts& t = kLogs[group];
    return ZuTransferLog::lines(t.downloadRequest, t.uploadRequest, t.downloadOk, t.downloadFailed, t.uploadResult)
        .failedAt(ZuTransferLog::Debug);
}

// Caption labels of the structure tables and their keys.
struct CaptionRow {
    const char* label;
    const char* key;
};

const CaptionRow kCaptions[] = {
    { "labelMRMTPEnable", QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "LabEnable") },
    { "labelMRMTPType", QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "LabType") },
    { "labelMRMTPVoltStd", QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "LabVoltStd") },
    { "labelMRMTPThrRef", QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "LabThrRef") },
    { "labelMRMTPThrTh", QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "LaThrErrTh") },
    { "labelMRMTPRPMRef", QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "LabRPMRef") },
    { "labelMRMTPRPMTh", QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "LabRPMErrTh") },
    { "labelMRMTPVoltRefCh", QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "LabVoltRefCh") },
    { "labelMRMTPVoltTh", QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "LabVoltTh") },
    { "labelFWMTPEnable", QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "LabEnable") },
    { "labelFWMTPType", QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "LabType") },
    { "labelFWMTPVoltStd", QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "LabVoltStd") },
    { "labelFWMTPThrRef", QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "LabThrRef") },
    { "labelFWMTPThrTh", QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "LaThrErrTh") },
    { "labelFWMTPRPMRef", QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "LabRPMRef") },
    { "labelFWMTPRPMTh", QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "LabRPMErrTh") },
    { "labelFWMTPVoltRefCh", QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "LabVoltRefCh") },
    { "labelFWMTPVoltTh", QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "LabVoltTh") },
    { "labelMRMMPThrErrorTh", QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "LaThrErrTh") },
    { "labelMRMMPRPMThrTh", QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "LaRPMThrTh") },
    { "labelMRMMPRPMTh", QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "LabRPMAlarmTh") },
    { "labelMRMMPVoltRefCh", QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "LabVoltRefCh") },
    { "labelMRMMPVoltTh", QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "LabVoltTh") },
    { "labelFWMMPThrErrorTh", QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "LaThrErrTh") },
    { "labelFWMMPRPMThrTh", QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "LaRPMThrTh") },
    { "labelFWMMPRPMTh", QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "LabRPMAlarmTh") },
    { "labelFWMMPVoltRefCh", QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "LabVoltRefCh") },
    { "labelFWMMPVoltTh", QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "LabVoltTh") },
    { "labelMRETInfo", QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "LabMR") },
    { "labelFWETInfo", QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "LabFW") },
    { "labelMREleToneCaption", QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "LabEleTone") },
    { "labelFWEleToneCaption", QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "LabEleTone") },
    { "labelMRMotorCaption", QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "LabMotor") },
    { "labelFWMotorCaption", QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "LabMotor") },
    { "labelMRPropellerCaption", QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "LabPropeller") },
    { "labelFWPropellerCaption", QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "LabPropeller") },
    { "labelMRInchCaption", QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "LabInch") },
    { "labelFWInchCaption", QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "LabInch") },
};

// The page's record as the converter's motor values (zuconv::MotorValue positions).
QVariant motorValue(const MotorPropInfo& info, int i)
{
    switch (i) {
    case zuconv::MotorEleTone:
        return info.eleTone;
    case zuconv::MotorMotor:
        return info.motor;
    case zuconv::MotorPropeller:
        return info.propeller;
    case zuconv::MotorPitch:
        return info.pitch;
    case zuconv::MotorDiameter:
        return info.diameter;
    }
    return QVariant();
}

void setMotorValue(MotorPropInfo& info, int i, const QVariant& v)
{
    switch (i) {
    case zuconv::MotorEleTone:
        info.eleTone = v.toString();
        break;
    case zuconv::MotorMotor:
        info.motor = v.toString();
        break;
    case zuconv::MotorPropeller:
        info.propeller = v.toString();
        break;
    case zuconv::MotorPitch:
        info.pitch = v.toInt();
        break;
    case zuconv::MotorDiameter:
        info.diameter = v.toInt();
        break;
    }
}

// One motor-information object of the parameter file into the record: the values read before
// a missing key are kept (false).
bool readMotorObject(const QJsonObject& root, bool isMR, MotorPropInfo& info)
{
    QVariantList values;
    const bool complete = zuconv::readNamedObject(zuconv::motorInfoObject(isMR), root, values);
    for (int i = 0; i < values.size(); ++i)
        setMotorValue(info, i, values[i]);
    return complete;
}

void writeMotorObject(const MotorPropInfo& info, bool isMR, QJsonObject& json)
{
    const zuconv::NamedObject& o = zuconv::motorInfoObject(isMR);
    QVariantList values;
    for (int i = 0; i < o.count; ++i)
        values << motorValue(info, i);
    zuconv::writeNamedObject(o, values, json);
}

} // namespace

ZuMotorMonitorParaForm::ZuMotorMonitorParaForm(QWidget* parent, MsgLooper* looper, const QString& kvconfigFile)
    : ZuParaPage(parent, looper)
    , ui(new Ui::ZuMotorMonitorParaForm)
    , m_tips { { this, QStringLiteral(":/resources/devpara_motormonitor_mrmtp_%1.html"), 60, 20, 350 },
        { this, QStringLiteral(":/resources/devpara_motormonitor_mrmmp_%1.html"), 60, 200, 350 },
        { this, QStringLiteral(":/resources/devpara_motormonitor_fwmtp_%1.html"), 400, 20, 350 },
        { this, QStringLiteral(":/resources/devpara_motormonitor_fwmmp_%1.html"), 400, 200, 350 } }
{
    ui->setupUi(this);

    ZuTransferOptions options;
    options.queueSlots = 15;
    options.forbiddenInBatch = ZuTransferOptions::ShowBox;
    auto refusing = [options](const char* key) {
        ZuTransferOptions o = options;
        o.refusedTextKey = key;
        return o;
    };

    ZuParaPageDesc desc;
    desc.context = kContext;
    desc.titleKey = QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "MsgMotorMonitorForm");
    desc.configElement = "ZuMotorMonitorParaForm";
    desc.structs = {
        selfCheck("MRMotorTestPara", MRTest, QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "MsgMRMotorTestPara"), true)
            .inFileWhen(takesPart({ PROTOCOL_FCS_MR, PROTOCOL_FCS_QP })),
        alarm(
            "MRMotorMonitorPara", MRMonitor, QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "MsgMRMotorMonitorPara"), true)
            .inFileWhen(takesPart({ PROTOCOL_FCS_MR, PROTOCOL_FCS_QP })),
        selfCheck("FWMotorTestPara", FWTest, QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "MsgFWMotorTestPara"), false)
            .inFileWhen(takesPart({ PROTOCOL_FCS_FW, PROTOCOL_FCS_QP })),
        alarm("FWMotorMonitorPara", FWMonitor, QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "MsgFWMotorMonitorPara"),
            false)
            .inFileWhen(takesPart({ PROTOCOL_FCS_FW, PROTOCOL_FCS_QP })),
    };
    desc.groups = {
        ZuParaGroup { "groupBox_GpbMRMTPPara", QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "GpbMRMTPPara"),
            "label_MRMTPDataIcon", "btn_MRMotorTestParaDownload", "btn_MRMotorTestParaUpload", { MRTest } }
            .transfer(refusing(QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "MsgUploadingMRMotorTestFailed")))
            .logs(logOf(MRTest))
            .only({ PROTOCOL_FCS_MR, PROTOCOL_FCS_QP }),
        ZuParaGroup { "groupBox_GpbMRMMPPara", QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "GpbMRMMPPara"),
            "label_MRMMPDataIcon", "btn_MRMotorMonitorParaDownload", "btn_MRMotorMonitorParaUpload", { MRMonitor } }
            .transfer(refusing(QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "MsgUploadingMRMotorMonitorFailed")))
            .logs(logOf(MRMonitor))
            .only({ PROTOCOL_FCS_MR, PROTOCOL_FCS_QP }),
        ZuParaGroup { "groupBox_GpbFWMTPPara", QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "GpbFWMTPPara"),
            "label_FWMTPDataIcon", "btn_FWMotorTestParaDownload", "btn_FWMotorTestParaUpload", { FWTest } }
            .transfer(refusing(QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "MsgUploadingFWMotorTestFailed")))
            .logs(logOf(FWTest))
            .only({ PROTOCOL_FCS_FW, PROTOCOL_FCS_QP }),
        ZuParaGroup { "groupBox_GpbFWMMPPara", QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "GpbFWMMPPara"),
            "label_FWMMPDataIcon", "btn_FWMotorMonitorParaDownload", "btn_FWMotorMonitorParaUpload", { FWMonitor } }
            .transfer(refusing(QT_TRANSLATE_NOOP("ZuMotorMonitorParaForm", "MsgUploadingFWMotorMonitorFailed")))
            .logs(logOf(FWMonitor))
            .only({ PROTOCOL_FCS_FW, PROTOCOL_FCS_QP }),
    };
    // Multirotor self-check, multirotor alarm, fixed-wing self-check, fixed-wing alarm; the
    // groups of other vehicle types drop out.
    std::vector<ZuBatchStep> steps;
    for (int g : { MRTest, MRMonitor, FWTest, FWMonitor }) {
        ZuBatchStep step = ZuBatchStep::ofGroup(g);
        step.gate = takesPart({});
        steps.push_back(step);
    }
    desc.downloadSteps = steps;
    desc.uploadSteps = steps;
    desc.options = options;

    ZuFileObject motorInfo;
    motorInfo.save = [this](QJsonObject& json) { saveLocalMotorInfo(json); };
    motorInfo.load = [this](const QJsonObject& json, bool realLoad) {
        if (!realLoad) {
            // The checking pass reads into copies: nothing of the page changes.
            MotorPropInfo mr = m_mrInfo;
            MotorPropInfo fw = m_fwInfo;
            const bool mrRead = readMotorObject(json, true, mr);
            return readMotorObject(json, false, fw) && mrRead;
        }
        if (!loadLocalMotorInfo(json)) return false;
        const MotorPropInfo mr = m_mrInfo;
        const MotorPropInfo fw = m_fwInfo;
        setLocalMotorInfo(mr, true);
        setLocalMotorInfo(fw, false);
        return true;
    };
    desc.fileObjects = { motorInfo };

    desc.groups[MRTest].help(&m_tips[MRTest], "btnMRMotorTestParaMsgTip");
    desc.groups[MRMonitor].help(&m_tips[MRMonitor], "btnMRMotorMonitorParaMsgTip");
    desc.groups[FWTest].help(&m_tips[FWTest], "btnFWMotorTestParaMsgTip");
    desc.groups[FWMonitor].help(&m_tips[FWMonitor], "btnFWMotorMonitorParaMsgTip");
    buildKit(desc, kvconfigFile);

    for (const CaptionRow& c : kCaptions)
        addCaption(c.label, c.key);
    retranslate();
}

ZuMotorMonitorParaForm::~ZuMotorMonitorParaForm()
{
    delete ui;
}

void ZuMotorMonitorParaForm::setProtocol(ZUFcsProtocolBase* protocol)
{
    ZuParaPage::setProtocol(protocol);
    updateGNCVerType();
    const PROTOCOL_TYPE type = kit()->vehicleType();
    if (!isFlightController(type)) return;
    ui->widget_MRMotorLine->setVisible(type != PROTOCOL_FCS_FW);
    ui->widget_FWMotorLine->setVisible(type != PROTOCOL_FCS_MR);
    ui->labelMRETInfo->setVisible(type == PROTOCOL_FCS_QP);
    ui->labelFWETInfo->setVisible(type == PROTOCOL_FCS_QP);
}

void ZuMotorMonitorParaForm::updateGNCVerType()
{
    ZuParaPage::updateGNCVerType();
    retranslate();
}

void ZuMotorMonitorParaForm::retranslatePage()
{
    setWindowTitle(tr("MsgMotorMonitorParaForm"));
    QLineEdit* const edits[2][5] = {
        { ui->lineEdit_MREleTone, ui->lineEdit_MRMotor, ui->lineEdit_MRPropeller, ui->lineEdit_MRDiameter,
            ui->lineEdit_MRPitch },
        { ui->lineEdit_FWEleTone, ui->lineEdit_FWMotor, ui->lineEdit_FWPropeller, ui->lineEdit_FWDiameter,
            ui->lineEdit_FWPitch },
    };
    for (auto& kind : edits)
        for (int i = 0; i < 5; ++i) {
            const QString text = tr(kEditTips[i]);
            kind[i]->setToolTip(text);
            kind[i]->setPlaceholderText(text);
        }
}

bool ZuMotorMonitorParaForm::applyMRMotorTestPara(const uchar* data, int len, bool apply)
{
    return kit()->apply(MRTest, data, len, apply);
}

bool ZuMotorMonitorParaForm::applyMRMotorMonitorPara(const uchar* data, int len, bool apply)
{
    return kit()->apply(MRMonitor, data, len, apply);
}

bool ZuMotorMonitorParaForm::applyFWMotorTestPara(const uchar* data, int len, bool apply)
{
    return kit()->apply(FWTest, data, len, apply);
}

bool ZuMotorMonitorParaForm::applyFWMotorMonitorPara(const uchar* data, int len, bool apply)
{
    return kit()->apply(FWMonitor, data, len, apply);
}

bool ZuMotorMonitorParaForm::setLocalMotorInfo(const MotorPropInfo& info, bool isMR)
{
    ZuKeldroInstance::instance()->setMotorPropInfo(info, isMR);
    if (isMR) {
        ui->lineEdit_MREleTone->setText(info.eleTone);
        ui->lineEdit_MRMotor->setText(info.motor);
        ui->lineEdit_MRPropeller->setText(info.propeller);
        ui->lineEdit_MRDiameter->setText(QString::number(info.diameter));
        ui->lineEdit_MRPitch->setText(QString::number(info.pitch));
        m_mrInfo = info;
    } else {
        ui->lineEdit_FWEleTone->setText(info.eleTone);
        ui->lineEdit_FWMotor->setText(info.motor);
        ui->lineEdit_FWPropeller->setText(info.propeller);
        ui->lineEdit_FWDiameter->setText(QString::number(info.diameter));
        ui->lineEdit_FWPitch->setText(QString::number(info.pitch));
        m_fwInfo = info;
    }
    return true;
}

bool ZuMotorMonitorParaForm::saveLocalMotorInfo(QJsonObject& json)
{
    writeMotorObject(m_mrInfo, true, json);
    writeMotorObject(m_fwInfo, false, json);
    return true;
}

bool ZuMotorMonitorParaForm::loadLocalMotorInfo(QJsonObject json)
{
    if (!readMotorObject(json, true, m_mrInfo)) return false;
    return readMotorObject(json, false, m_fwInfo);
}

void ZuMotorMonitorParaForm::motorEdited(bool isMR, MotorText which)
{
    QLineEdit* const edits[2][5] = {
        { ui->lineEdit_MREleTone, ui->lineEdit_MRMotor, ui->lineEdit_MRPropeller, ui->lineEdit_MRDiameter,
            ui->lineEdit_MRPitch },
        { ui->lineEdit_FWEleTone, ui->lineEdit_FWMotor, ui->lineEdit_FWPropeller, ui->lineEdit_FWDiameter,
            ui->lineEdit_FWPitch },
    };
    const QString text = edits[isMR ? 0 : 1][which]->text().trimmed();
    MotorPropInfo info = isMR ? m_mrInfo : m_fwInfo;
    switch (which) {
    case EleTone:
        info.eleTone = text;
        break;
    case Motor:
        info.motor = text;
        break;
    case Propeller:
        info.propeller = text;
        break;
    case Diameter:
        info.diameter = text.toInt(nullptr, 10);
        break;
    case Pitch:
        info.pitch = text.toInt(nullptr, 10);
        break;
    }
    setLocalMotorInfo(info, isMR);
}

void ZuMotorMonitorParaForm::on_btn_MRMotorTestParaDownload_clicked()
{
    kit()->startDownload(MRTest);
}

void ZuMotorMonitorParaForm::on_btn_MRMotorTestParaUpload_clicked()
{
    kit()->startUpload(MRTest);
}

void ZuMotorMonitorParaForm::on_btn_MRMotorMonitorParaDownload_clicked()
{
    kit()->startDownload(MRMonitor);
}

void ZuMotorMonitorParaForm::on_btn_MRMotorMonitorParaUpload_clicked()
{
    kit()->startUpload(MRMonitor);
}

void ZuMotorMonitorParaForm::on_btn_FWMotorTestParaDownload_clicked()
{
    kit()->startDownload(FWTest);
}

void ZuMotorMonitorParaForm::on_btn_FWMotorTestParaUpload_clicked()
{
    kit()->startUpload(FWTest);
}

void ZuMotorMonitorParaForm::on_btn_FWMotorMonitorParaDownload_clicked()
{
    kit()->startDownload(FWMonitor);
}

void ZuMotorMonitorParaForm::on_btn_FWMotorMonitorParaUpload_clicked()
{
    kit()->startUpload(FWMonitor);
}

void ZuMotorMonitorParaForm::on_lineEdit_MREleTone_editingFinished()
{
    motorEdited(true, EleTone);
}

void ZuMotorMonitorParaForm::on_lineEdit_MRMotor_editingFinished()
{
    motorEdited(true, Motor);
}

void ZuMotorMonitorParaForm::on_lineEdit_MRDiameter_editingFinished()
{
    motorEdited(true, Diameter);
}

void ZuMotorMonitorParaForm::on_lineEdit_MRPitch_editingFinished()
{
    motorEdited(true, Pitch);
}

void ZuMotorMonitorParaForm::on_lineEdit_MRPropeller_editingFinished()
{
    motorEdited(true, Propeller);
}

void ZuMotorMonitorParaForm::on_lineEdit_FWEleTone_editingFinished()
{
    motorEdited(false, EleTone);
}

void ZuMotorMonitorParaForm::on_lineEdit_FWMotor_editingFinished()
{
    motorEdited(false, Motor);
}

void ZuMotorMonitorParaForm::on_lineEdit_FWDiameter_editingFinished()
{
    motorEdited(false, Diameter);
}

void ZuMotorMonitorParaForm::on_lineEdit_FWPitch_editingFinished()
{
    motorEdited(false, Pitch);
}

void ZuMotorMonitorParaForm::on_lineEdit_FWPropeller_editingFinished()
{
    motorEdited(false, Propeller);
}
