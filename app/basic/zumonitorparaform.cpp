/*
 * Fills the labels of the motor page from two sources: self-check replies that pass by on the
 * message loop, and an imported parameter file. Both paths end in the same show methods, so a
 * voltage is checked and formatted in one place, whether it came from the controller or the file.
 * The vehicle type set by setProtocol decides which group boxes are visible and which self-check
 * structures an import reads. The motor texts come from the file alone and are kept in m_mrInfo
 * and m_fwInfo.
 */
#include "zumonitorparaform.h"

#include "ui_zumonitorparaform.h"

#include "msglooper.h"
#include "paracatalogue.h"
#include "utilhelper.h"
#include "zulogger.h"
#include "zuparafield.h"
#include "zuwire.h"

#include <cstring>

namespace {

// Builds the key under which the parameter registry holds a structure: the catalogue's common
// prefix, then the structure's name.
QString registryKeyOf(const char* name)
{
    return QLatin1String(zucat::kKeyPrefix) + QLatin1String(name);
}

// The self-check records of the multirotor and the fixed wing: one layout, two wire ids.
const zucat::Para& mrMotorTest()
{
    // Looked up in the catalogue on the first call and kept, as replies ask for it again and
    // again.
    static const zucat::Para* p = zucat::find("MRMotorTestPara");
    return *p;
}

const zucat::Para& fwMotorTest()
{
    static const zucat::Para* p = zucat::find("FWMotorTestPara");
    return *p;
}

// The place of Volt_Std is taken from the multirotor structure and used for the fixed wing too.
// This holds only as long as both structures keep the same layout.
int voltOffset()
{
    static const int at = zuMemberPlace("MRMotorTestPara", "Volt_Std").offset;
    return at;
}

// One local motor record of a file: false when the object or one of its five members is missing.
bool readMotorInfo(const QJsonObject& root, const char* object, MotorPropInfo& out)
{
    bool found = false;
    const QJsonObject o = UtilHelper::instance()->findJsonObject(root, QLatin1String(object), &found);
    if (!found || o.isEmpty()) return false;
    // Presence of each key is checked before anything is read, so a record with a gap is refused
    // whole instead of being shown with empty texts.
    const char* keys[] = { "eleTone", "motor", "propeller", "pitch", "diameter" };
    for (const char* key : keys)
        if (!o.contains(QLatin1String(key))) return false;
    // Collected in a local record and copied to out at the end; on each false return the caller's
    // record is untouched.
    MotorPropInfo info;
    info.eleTone = o.value(QLatin1String("eleTone")).toString();
    info.motor = o.value(QLatin1String("motor")).toString();
    info.propeller = o.value(QLatin1String("propeller")).toString();
    // Numbers travel as decimal text; anything else reads 0.
    info.pitch = o.value(QLatin1String("pitch")).toString().toInt(nullptr, 10);
    // The text "15" reads as 15, while a JSON number 15 reads as 0, because toString() gives an
    // empty string for a value that is not a string.
    info.diameter = o.value(QLatin1String("diameter")).toString().toInt(nullptr, 10);
    out = info;
    return true;
}

} // namespace

ZuMonitorParaForm::ZuMonitorParaForm(QWidget* parent, MsgLooper* looper)
    : ZUPrivateWidget(parent, looper)
    , ui(new Ui::ZuMonitorParaForm)
    , m_port(new ZuRecordPort(this, nullptr, nullptr, QueueSlots))
{
    ui->setupUi(this);
    m_port->setLooper(looper);
    m_port->on(ZUFcsProtocolBase::CtrlParaId, [this](const uchar* r) { onMotorTestReply(r); });
    // The page reads no ranges; its element is only looked up.
    kvConfigPage(QStringLiteral("ZuMonitorParaForm"));
}

ZuMonitorParaForm::~ZuMonitorParaForm()
{
    // Leave the message loop before deleting ui, because a reply handled later would write to its
    // labels.
    if (looper()) looper()->removeMsgHandler(this);
    delete ui;
}

void ZuMonitorParaForm::retranslate()
{
    setWindowTitle(tr("MsgMonitorParaForm"));
    ui->groupBox_MRMonitorInfo->setTitle(tr("GpbCurMRMonitorInfo"));
    ui->groupBox_FWMonitorInfo->setTitle(tr("GpbCurFWMonitorInfo"));
    for (QLabel* l : { ui->label_MRCMIEleTone, ui->label_FWCMIEleTone })
        l->setText(tr("LabEleTone"));
    for (QLabel* l : { ui->label_MRCMIMotor, ui->label_FWCMIMotor })
        l->setText(tr("LabMotor"));
    for (QLabel* l : { ui->label_MRCMIPropeller, ui->label_FWCMIPropeller })
        l->setText(tr("LabPropeller"));
    ui->label_CMIMRVoltStd->setText(tr("LabMRVoltStd"));
    ui->label_CMIFWVoltStd->setText(tr("LabFWVoltStd"));
}

bool ZuMonitorParaForm::saveParaToFile(QJsonObject&)
{
    return true;
}

void ZuMonitorParaForm::updateGNCVerType()
{
    setGNCVer(*ZuKeldroInstance::instance()->getGNCVer());
    retranslate();
}

// The vehicle type is set before the group boxes are chosen from it. A multirotor shows the first
// box, a fixed wing the second and a quad-plane both. The range test relies on the three types
// lying between PROTOCOL_FCS_MR and PROTOCOL_FCS_QP; for a type outside it, such as PROTOCOL_NONE,
// the boxes stay as they were.
void ZuMonitorParaForm::setProtocol(ZUFcsProtocolBase* protocol)
{
    m_port->setProtocol(protocol);
    setVehicleType(protocol ? protocol->getProtocolType() : PROTOCOL_NONE);
    updateGNCVerType();
    const PROTOCOL_TYPE type = vehicleType();
    if (type >= PROTOCOL_FCS_MR && type <= PROTOCOL_FCS_QP) {
        ui->groupBox_MRMonitorInfo->setVisible(type != PROTOCOL_FCS_FW);
        ui->groupBox_FWMonitorInfo->setVisible(type != PROTOCOL_FCS_MR);
    }
}

int ZuMonitorParaForm::taskStepCount(bool)
{
    return 0;
}

void ZuMonitorParaForm::setTaskMode(DownUpTaskMode mode)
{
    DownUpTaskItem::setTaskMode(mode);
}

// Only the step number is kept. With a step count of 0 there is no transfer to start, so the call
// reports success.
bool ZuMonitorParaForm::startTaskStep(bool, int step)
{
    m_step = step;
    return true;
}

void ZuMonitorParaForm::handleMessage(const tdu1* msg, int len, bool ok)
{
    m_port->receive(msg, len, ok);
}

// A self-check reply of the page's vehicle type, in any state, whoever asked for it.
void ZuMonitorParaForm::onMotorTestReply(const uchar* record)
{
    // The structure id is read first, on its own, so replies for other structures are left before
    // the buffer is touched. Download replies of many structures share this one record id.
    ZUFcsProtocolBase* protocol = m_port->protocol();
    const int wanted = protocol->respondDownloadCtrlParaId(record);
    if (wanted != mrMotorTest().wireId && wanted != fwMotorTest().wireId) return;
    // Cleared for each reply, so no bytes of the previous structure stay behind a shorter one.
    std::memset(m_reply, 0, sizeof m_reply);
    uint id = 0;
    PROTOCOL_TYPE type = PROTOCOL_NONE;
    const int n = protocol->respondDownloadCtrlPara(id, type, record, m_reply);
    // Both structures can be named by either vehicle's link, so the type inside the reply must
    // also match the protocol in use.
    if (n <= 0 || type != protocol->getProtocolType()) return;
    const bool mr = int(id) == mrMotorTest().wireId;
    const bool ok = mr ? showMRMotorTestPara(m_reply, n, true) : showFWMotorTestPara(m_reply, n, true);
    const char* tag = taskMode() != DOWNUP_TASK_MANUAL ? "Batch" : "Manual";
    if (mr)
        ZULogger::instance()->debug(0, "%s to download MR Motor SelfCheck Info[%s]", ok ? "Sucess" : "Failed", tag);
    else
        ZULogger::instance()->debug(0, "%s to download FW Motor SelfCheck Info[%s]", ok ? "Sucess" : "Failed", tag);
}

bool ZuMonitorParaForm::showVoltage(QLabel* label, const uchar* data, int len)
{
    // The length must match the catalogue size exactly; the read at voltOffset() below relies on
    // it.
    if (!data || len != mrMotorTest().size) return false;
    const float volt = zuwire::readFloat(data + voltOffset());
    label->setText(QStringLiteral("%1V").arg(double(volt), 0, 'g', -1));
    return true;
}

bool ZuMonitorParaForm::showMRMotorTestPara(const uchar* data, int len, bool)
{
    return showVoltage(ui->label_CMIMRVoltStdValue, data, len);
}

bool ZuMonitorParaForm::showFWMotorTestPara(const uchar* data, int len, bool)
{
    return showVoltage(ui->label_CMIFWVoltStdValue, data, len);
}

// Besides setting the labels, this stores the record for motorInfo(). The propeller line puts
// diameter before pitch: diameter 15 and pitch 5 read "15*5", followed by the unit and the
// propeller's name.
bool ZuMonitorParaForm::showMotorPropInfo(const MotorPropInfo& record, bool isMR)
{
    QLabel* eleTone = isMR ? ui->label_MRCMIEleToneValue : ui->label_FWCMIEleToneValue;
    QLabel* motor = isMR ? ui->label_MRCMIMotorValue : ui->label_FWCMIMotorValue;
    QLabel* propeller = isMR ? ui->label_MRCMIPropellerValue : ui->label_FWCMIPropellerValue;
    eleTone->setText(record.eleTone);
    motor->setText(record.motor);
    // The unit and the name go in with one arg() call, so a percent sign with a digit in the
    // propeller's name is not taken for another place marker.
    propeller->setText(QStringLiteral("%1 %2*%3 %4 %5")
                           .arg(tr("LabPropeller"))
                           .arg(record.diameter)
                           .arg(record.pitch)
                           .arg(tr("LabInch"), record.propeller));
    (isMR ? m_mrInfo : m_fwInfo) = record;
    return true;
}

bool ZuMonitorParaForm::loadLocalMotorInfo(const QJsonObject& root)
{
    // Both records are read before either is stored, so a file with only one complete record
    // changes neither.
    MotorPropInfo mr;
    MotorPropInfo fw;
    if (!readMotorInfo(root, "MRLocalParaMotorInfo", mr) || !readMotorInfo(root, "FWLocalParaMotorInfo", fw))
        return false;
    m_mrInfo = mr;
    m_fwInfo = fw;
    return true;
}

bool ZuMonitorParaForm::loadParaFromFile(QJsonObject json, bool bRealLoad)
{
    // The checking pass changes no label, stored motor record or registry entry.
    if (!bRealLoad) return true;
    const PROTOCOL_TYPE type = vehicleType();
    struct Structure {
        const char* name;
        bool mr;
    };
    // A quad-plane has both propulsions and so gets both entries; the other two types get one
    // each.
    std::vector<Structure> structures;
    if (type == PROTOCOL_FCS_MR || type == PROTOCOL_FCS_QP) structures.push_back({ "MRMotorTestPara", true });
    if (type == PROTOCOL_FCS_FW || type == PROTOCOL_FCS_QP) structures.push_back({ "FWMotorTestPara", false });
    ZuPlaneParaManage& registry = ZuKeldroInstance::instance()->paraManage;
    for (const Structure& s : structures) {
        const QString key = registryKeyOf(s.name);
        // A structure the file does not hold, or that the registry cannot copy out, is skipped.
        // The labels for it keep their text and the import goes on.
        if (!registry.paraFromJson(key, json)) continue;
        // The multirotor size serves both structures, since they share one layout; showVoltage
        // compares against the same size.
        QByteArray record(mrMotorTest().size, '\0');
        uchar* bytes = reinterpret_cast<uchar*>(record.data());
        if (!registry.copyParaData(key, bytes, record.size())) continue;
        if (s.mr)
            showMRMotorTestPara(bytes, record.size(), true);
        else
            showFWMotorTestPara(bytes, record.size(), true);
    }
    // The motor texts do not depend on the vehicle type: both records are shown, also in a group
    // box that is hidden.
    if (loadLocalMotorInfo(json)) {
        showMotorPropInfo(m_mrInfo, true);
        showMotorPropInfo(m_fwInfo, false);
    }
    return true;
}
