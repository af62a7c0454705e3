// The extended-peripherals page: its six groups (one file each with their structures, see
// extprefparaform_p.h) joined into one description, the two arrangements and the slots.
#include "extprefparaform_p.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>

namespace extpref {
// The translation context has to equal the first argument of the QT_TRANSLATE_NOOP marks, or
// lookups miss their entries. A const at namespace scope is local to its file by default; the
// extern declaration in the included header is what lets the other files link to it.
const char kContext[] = "ExtPrefParaForm";
} // namespace extpref

using namespace extpref;

namespace {

// The help tips in the order of m_tips, each with its group: offsets from the button on the
// fixed-wing arrangement (x, y) and on the multirotor's (mrX, mrY).
struct TipDesc {
    // The patterns with both %1 and %2 belong to rows with perVehicle true; the tachometer's has
    // only %1 and passes false. A new row has to keep the two in step.
    const char* pattern;
    const char* button;
    // The row order differs from the order of Group, so each row names its group explicitly.
    int group;
    int x, y, mrX, mrY, height;
    bool perVehicle;
};
// setProtocol pairs row i with m_tips[i], so the constructor must create exactly one tip per row,
// in this order. The generator-speed tip, for example, moves from (50, 20) to (420, 420) on a
// multirotor, because the engine frame then sits below the serial ports instead of in the left
// column.
const TipDesc kTips[] = {
    { ":/resources/basic_extpara_cameracontrol_%1_%2.html", "btnCameraParaTip", ExtPrefParaForm::CameraGroup, 60, 20,
        60, 20, 350, true },
    { ":/resources/basic_extpara_extinterface_%1_%2.html", "btnExtGNCAPIParaTip", ExtPrefParaForm::SerialGroup, 420, 20,
        420, 20, 100, true },
    { ":/resources/basic_extpara_camerasignal_%1_%2.html", "btnCamerInfoSignalParaTip", ExtPrefParaForm::CamSignalGroup,
        60, 220, 60, 220, 300, true },
    { ":/resources/basic_extpara_enginerpmmointor_%1_%2.html", "btnGenSpeedParaTip", ExtPrefParaForm::GenSpeedGroup, 50,
        20, 420, 420, 300, true },
    { ":/resources/basic_extpara_enginestart_%1_%2.html", "btnEngineParaMsgTip", ExtPrefParaForm::StarterGroup, 50, 320,
        420, 420, 200, true },
    { ":/resources/basic_extpara_tachometer_%1.html", "btnTachmoeterParaTip", ExtPrefParaForm::TachGroup, 50, 200, 420,
        320, 300, false },
};

} // namespace

ExtPrefParaForm::ExtPrefParaForm(QWidget* parent, MsgLooper* looper, const QString& kvconfigFile)
    : ZuParaPage(parent, looper)
{
    // The description below refers to widgets by object name, so the widget tree is built before
    // it.
    buildForm();

    // Structures in the order of Structure, groups in the order of Group.
    const GroupParts parts[] = { serialPortsGroup(), cameraControlGroup(), cameraSignalGroup(), generatorSpeedGroup(),
        tachometerGroup(), starterGroup() };
    ZuParaPageDesc desc;
    desc.context = kContext;
    desc.titleKey = QT_TRANSLATE_NOOP("ExtPrefParaForm", "MsgExtPrefParaForm");
    desc.configElement = "ExtPrefParaForm";
    // A structure's position in desc.structs is its Structure number, so the parts are joined in
    // exactly that order: the serial ports fill 0 to 2 and the camera control starts at 3.
    for (const GroupParts& p : parts) {
        desc.structs.insert(desc.structs.end(), p.structs.begin(), p.structs.end());
        desc.fileObjects.insert(desc.fileObjects.end(), p.fileObjects.begin(), p.fileObjects.end());
    }
    // Parts follow Structure but groups follow Group, where generator speed is second: parts[3]
    // therefore becomes group 1, and the two camera parts move to 2 and 3. The steps and the tips
    // use these positions as indices.
    for (int i : { 0, 3, 1, 2, 4, 5 })
        desc.groups.push_back(parts[i].group);
    // Multirotors: serial ports, generator speed, camera control, actuator; the others: serial
    // ports, generator speed, starter, tachometer. Inactive groups leave their step out.
    const std::vector<ZuBatchStep> steps = { ZuBatchStep::ofGroup(SerialGroup), ZuBatchStep::ofGroup(GenSpeedGroup),
        ZuBatchStep::ofGroup(CameraGroup), ZuBatchStep::ofGroup(CamSignalGroup), ZuBatchStep::ofGroup(StarterGroup),
        ZuBatchStep::ofGroup(TachGroup) };
    desc.downloadSteps = steps;
    desc.uploadSteps = steps;
    desc.options = baseOptions();

    for (const TipDesc& t : kTips) {
        // The tip starts with the fixed-wing offsets, which setProtocol replaces. Its address
        // stays the same when the vector grows, so the raw pointer handed to the group stays
        // valid.
        m_tips.push_back(std::make_unique<ZuHelpTip>(this, QLatin1String(t.pattern), t.x, t.y, t.height));
        desc.groups[size_t(t.group)].help(m_tips.back().get(), t.button, t.perVehicle);
    }

    // The description must be complete here, and the connections below need the kit this call
    // builds.
    buildKit(desc, kvconfigFile);
    // After an abandoned port transfer the widgets go back to the confirmed records, so they don't
    // keep values the controller never confirmed.
    connect(kit(), &ZuParaPageKit::transferAbandoned, this, [this](int group) {
        if (group == SerialGroup) showConfirmedPorts();
    });
    connect(kit(), &ZuParaPageKit::transferEnded, this, &ExtPrefParaForm::onTransferEnded);

    // The mark only tags a key for the translation tools and yields the key itself. The captions
    // of COM4 and COM5 are absent here because they depend on the version code; retranslatePage
    // sets them.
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

    setWindowTitle(tr("MsgAssignCameraForm"));
    // Comes after the captions are registered, so that they are included.
    retranslate();
}

ExtPrefParaForm::~ExtPrefParaForm() = default;

int ExtPrefParaForm::code() const
{
    // Read from the kit on each call, so no copy here can go stale when the version changes.
    return codeOf(kit()->version());
}

QGroupBox* ExtPrefParaForm::group(Group g) const
{
    // Indexed by Group, so the names must keep the order of the enum and the spelling used in
    // buildForm. The result is null when no child has the name.
    static const char* const names[]
        = { "groupBox_GNCSPFunc", "groupBox_GpbGeneratorSpeed", "groupBox_CameraInfoCtrlPara",
              "groupBox_GpbCameraInfoSignal", "groupBox_TachometerPara", "groupBox_ElectricStart" };
    return findChild<QGroupBox*>(QLatin1String(names[g]));
}

void ExtPrefParaForm::arrangeForMultirotor()
{
    // An item cannot be moved to another cell in place, so each container is taken out and added
    // again. removeWidget leaves it a child of the page, so nothing is destroyed in between.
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
    // A hidden widget takes no room in the grid, so its place under the serial ports collapses
    // although it is added there below.
    m_cameraFrame->hide();
    m_grid->addWidget(m_tachFrame, 0, 0, 2, 1, Qt::AlignTop);
    m_grid->addWidget(m_serialBox, 0, 1, Qt::AlignTop);
    m_grid->addWidget(m_cameraFrame, 1, 1, Qt::AlignTop);
    m_tachFrame->show();
}

void ExtPrefParaForm::setProtocol(ZUFcsProtocolBase* protocol)
{
    ZuParaPage::setProtocol(protocol);
    // The ports show no value until a record is read.
    showConfirmedPorts();
    // Runs before the arrangement is chosen, so the actuator id, its channel and the port captions
    // fit the new protocol first.
    updateGNCVerType();
    // Any other vehicle type keeps the arrangement already in place, while its tips get the
    // fixed-wing offsets.
    const PROTOCOL_TYPE type = kit()->vehicleType();
    if (type == PROTOCOL_FCS_MR)
        arrangeForMultirotor();
    else if (type == PROTOCOL_FCS_FW || type == PROTOCOL_FCS_QP)
        arrangeForFixedWing();
    for (size_t i = 0; i < m_tips.size(); ++i)
        m_tips[i]->setOffset(
            type == PROTOCOL_FCS_MR ? kTips[i].mrX : kTips[i].x, type == PROTOCOL_FCS_MR ? kTips[i].mrY : kTips[i].y);
}

void ExtPrefParaForm::updateGNCVerType()
{
    ZuParaPage::updateGNCVerType();
    const int c = code();
    // The shutter servo: PWM 15 on id 239 on model 4/5 controllers, else PWM 10 on id 217.
    if (m_actuatorId != actuatorId(c)) {
        // m_actuatorId starts as the id for code 0, so a version with the same id causes no
        // repoint. When the id does change, it is stored first and the Actuator structure then
        // gets the new one under an unchanged name.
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
    // Names and captions are paired by index, so com4Captions must return three entries and
    // com5Captions four. When no translation is found, translate returns the key itself, and the
    // label shows that.
    for (int i = 0; i < 3; ++i)
        if (auto* l = findChild<QLabel*>(QLatin1String(com4Names[i])))
            l->setText(QCoreApplication::translate(kContext, com4[i].toLatin1().constData()));
    for (int i = 0; i < 4; ++i)
        if (auto* l = findChild<QLabel*>(QLatin1String(com5Names[i])))
            l->setText(QCoreApplication::translate(kContext, com5[i].toLatin1().constData()));
}

void ExtPrefParaForm::onTransferEnded(int group, bool isDownload, bool ok)
{
    // Only failed uploads need work here. A port failure may change the confirmed record, while
    // the tachometer and starter only have a refusal to report; other groups and all downloads
    // pass through.
    if (group == SerialGroup && !isDownload && !ok) return portWriteFailed();
    if (!isDownload && !ok && (group == TachGroup || group == StarterGroup)) ownWriteRefused(group);
}

// The click slots are connected by their names alone, so renaming one, or its button, breaks the
// connection without a compile error.
void ExtPrefParaForm::on_btn_GNCSPFuncDownload_clicked()
{
    kit()->startDownload(SerialGroup);
}

// One click writes the ports as a group: COM4, COM5 and, where the chain includes it, COM7.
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

// The record goes to the id that updateGNCVerType last set for the Actuator structure.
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

// A failed write comes back through onTransferEnded, which passes it to ownWriteRefused; the
// starter's upload takes the same path.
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
