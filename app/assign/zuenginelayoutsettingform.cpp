#include "zuenginelayoutsettingform.h"

#include "msglooper.h"
#include "ui_zuenginelayoutsettingform.h"
#include "zucontrols.h"
#include "zucustommessagebox.h"
#include "zuframetypes.h"
#include "zukeldroinstance.h"
#include "zulogger.h"
#include "zuprivatepushbutton.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QLabel>
#include <QTimer>

#include <cstring>
#include <utility>

namespace {

const char kContext[] = "ZuEngineLayoutSettingForm";

// Structures, groups and fields of the page's tables.
enum { SAlloc, SThrust };
enum { GButtons, GAllocStep, GThrustStep, GEsc };
enum { FType, FTiltK, FYawK, FPlusMax, FPlusMin, FPlusStop };
enum { FEnable, FK };
// A member of the allocation or thrust-curve record, read and written in a record's bytes.
int valueOf(const QByteArray& bytes, const char* structure, const char* member)
{
    double v = 0;
    zuMemberPlace(structure, member).read(bytes, v);
    return int(v);
}

void setAlloc(QByteArray& bytes, const char* member, int v)
{
    zuMemberPlace("MRCtrlAllocPara", member).write(bytes, v);
}

ZuGate thrustCurveGate()
{
    return ZuGate::fromVersion(2, 12, 0);
}

} // namespace

struct ZuEngineLayoutSettingForm::Private {
    Clock clock = [] { return QDateTime::currentMSecsSinceEpoch(); };
    // The mode of the last main-block dispatch and when one last reported waiting.
    bool telemetrySeen = false;
    quint8 mode = 0;
    qint64 waitAt = 0;
    ESCAdjustType escType = ESC_ADJUST_MAX_THROTTLE;
    // What the upload in flight on the ESC group carries: a command or the release.
    bool escSending = false;
    quint16 escStop = 920;
    bool quietRelease = false; // the release in flight repeats an owed one at a standby report
    qint64 releaseSentAt = 0; // when the last release went out (the clock's ms)
    int repeatsRefused = 0; // repeats of an owed release not confirmed since the last log line
    int engineIndex = 0;
    QTimer* lapseTick = nullptr;
    std::vector<ZuPrivateSelectePrefPushButton*> buttons;
};

ZuEngineLayoutSettingForm::ZuEngineLayoutSettingForm(QWidget* parent, MsgLooper* looper, const QString& kvconfigFile)
    : ZuParaPage(parent, looper)
    , m_ui(std::make_unique<Ui::ZuEngineLayoutSettingForm>())
    , d(std::make_unique<Private>())
{
    qRegisterMetaType<ESCAdjustType>("ESCAdjustType");
    m_ui->setupUi(this);

    const ZuParaStruct alloc = ZuParaStruct::of("MRCtrlAllocPara", 0)
                                   .title(QT_TR_NOOP("MsgMRControlAllocation"))
                                   .with({ ZuParaField::member("Type").pageSet(),
                                       ZuParaField::member("TiltK")
                                           .shown("spinBox_TiltCoeffValue", "labelTiltCoeff", "label_TiltCoeffRange")
                                           .config("TiltK")
                                           .doubleRange(99.99, 0, 2, 0.01),
                                       ZuParaField::member("YawK")
                                           .shown("spinBox_YawCoeffValue", "labelYawCoeff", "label_YawCoeffRange")
                                           .config("YawK")
                                           .doubleRange(99.99, 0, 2, 0.01),
                                       ZuParaField::member("PlusMax").pageSet(),
                                       ZuParaField::member("PlusMin")
                                           .shown("spinBox_MinESCValue", "labelMinESC", "label_MinESCRange")
                                           .config("PlusMin")
                                           .intRange(2500, 0, 1),
                                       ZuParaField::member("PlusStop").pageSet() });
    const ZuParaStruct thrust = ZuParaStruct::of("MRThrustCurvePara", 0)
                                    .title(QT_TR_NOOP("MsgMRThrustCurve"))
                                    .with({ ZuParaField::member("Enable").combo("cmb_EngineType", "labEngineTpe",
                                                { QT_TR_NOOP("LitEngCommon"), QT_TR_NOOP("LitEngCustomized") }),
                                        ZuParaField::member("K").pageSet() })
                                    .inChainWhen(thrustCurveGate())
                                    .inFileWhen(thrustCurveGate());

    ZuParaPageDesc desc;
    desc.context = kContext;
    desc.titleKey = QT_TR_NOOP("MsgInstallationGuideForm");
    desc.configElement = "MRControlLayoutForm";
    desc.structs = { alloc, thrust };
    const ZuTransferLog thrustLog = ZuTransferLog::lines("Download MR Thrust Curve parameter[%s]",
        "Upload MR Thrust Curve parameter[%s][%s]", "Successful to download MR Thrust Curve parameter[%s]",
        "Failed to download MR Thrust Curve parameter[%s]", "%s to upload MR Thrust Curve parameter[%s]");
    // The ESC commands and the release: acknowledged within 2000 ms or given up quietly (the
    // page answers the wizard), never a batch report.
    ZuTransferOptions esc = ZuTransferOptions::timed(EscAckTimeoutMs, 0);
    esc.giveUp = ZuTransferOptions::Silent;
    esc.reportsToBatch = false;
    esc.failedDownload = ZuTransferOptions::BackToIdle;
    // The release started while a command or an upload of the record travels is confirmed only
    // by the acknowledgement after theirs.
    esc.earlierAcksFirst = true;
    // The page logs the ESC results itself: a run of refused repeats is one line.
    ZuTransferLog escLog;
    desc.groups = {
        // Its over-range entries name the page the tab is on and the tab.
        ZuParaGroup { nullptr, QT_TR_NOOP("MsgInstallationGuideForm"), "label_ModelSelectDataIcon",
            "btn_ModelSelectDownload", "btn_ModelSelectUpload", { SAlloc, SThrust } },
        { nullptr, nullptr, nullptr, nullptr, nullptr, { SAlloc } },
        ZuParaGroup { nullptr, nullptr, nullptr, nullptr, nullptr, { SThrust } }.logs(thrustLog),
        ZuParaGroup { nullptr, nullptr, nullptr, nullptr, nullptr, { SAlloc } }.transfer(esc).logs(escLog),
    };
    desc.downloadSteps = { ZuBatchStep::ofGroup(GAllocStep), ZuBatchStep::ofGroup(GThrustStep).since(2, 12, 0) };
    desc.uploadSteps = desc.downloadSteps;
    desc.options.collect = ZuTransferOptions::PageCopy;
    desc.options.failedDownload = ZuTransferOptions::BackToIdle;
    desc.options.refusedTextKey = QT_TR_NOOP("MSgUploadingMRCtllAllocationParaFailed");
    desc.log = ZuTransferLog::lines("Download MR Control Layout control parameter[%s]",
        "Upload MR Control Layout control parameter[%s][%s]",
        "Successful to download MR Control Layout control parameter[%s]",
        "Failed to download MR Control Layout control parameter[%s]",
        "%s to upload MR Control Layout control parameter[%s]");
    desc.preUpload = [this](int s, QByteArray& bytes) { return beforeUpload(s, bytes); };
    buildKit(desc, kvconfigFile);
    // The working copy starts with the pulses every upload would send.
    kit()->setFieldValue(SAlloc, FPlusMax, MaxPulse);
    kit()->setFieldValue(SAlloc, FPlusStop, StopPulse);

    addCaption("labelTiltCoeff", QT_TR_NOOP("LabTiltCoeff"));
    addCaption("labelYawCoeff", QT_TR_NOOP("LabYawCoeff"));
    addCaption("labelMinESC", QT_TR_NOOP("LabMinESC"));
    addCaption("labelExpertParaTip", QT_TR_NOOP("LabExpertParaTips"));
    addCaption("labelLayoutSetting", QT_TR_NOOP("LabLayoutSetting"));
    addCaption("labelEngineTypeSetting", QT_TR_NOOP("LabEngineSettings"));
    addCaption("labelExpetParaSetting", QT_TR_NOOP("LabExpertParaSetting"));
    addCaption("labEngineTpe", QT_TR_NOOP("LabEngineType"));

    createLayoutButtons();
    m_motorModelForm = new ZuExtractMotorModelDataForm(this);
    connect(m_motorModelForm, &ZuExtractMotorModelDataForm::sigUpdateNonlinCoeffThrtCurve, this,
        &ZuEngineLayoutSettingForm::onUpdateThrtCurveFactor);
    m_ui->hLayoutMotorModel->insertWidget(0, m_motorModelForm);
    showMotorModelForm(false);

    connect(kit(), &ZuParaPageKit::structureStored, this, &ZuEngineLayoutSettingForm::onStructureStored);
    connect(kit(), &ZuParaPageKit::transferEnded, this, [this](int group, bool, bool ok) {
        if (group == GEsc) onEscAnswered(ok, false);
    });
    connect(kit(), &ZuParaPageKit::transferAbandoned, this, [this](int group) {
        if (group == GEsc) onEscAnswered(false, true);
    });
    d->lapseTick = new QTimer(this);
    d->lapseTick->setInterval(250);
    connect(d->lapseTick, &QTimer::timeout, this, &ZuEngineLayoutSettingForm::checkTelemetryLapse);
    retranslate();
}

ZuEngineLayoutSettingForm::~ZuEngineLayoutSettingForm() = default;

// ---- frame types ----

void ZuEngineLayoutSettingForm::createLayoutButtons()
{
    QGridLayout* grids[] = { m_ui->gridLayout_FourRotor, m_ui->gridLayout_SixRotor, m_ui->gridLayout_EightRotor };
    const zuframe::FrameType* table = zuframe::frameTypes();
    for (int i = 0; i < zuframe::kCount; ++i) {
        const int code = table[i].code;
        auto* b = new ZuPrivateSelectePrefPushButton(this);
        b->setObjectName(QLatin1String("btnFLYT_") + QLatin1String(table[i].name));
        b->setFixedSize(115, 115);
        b->setPicture(zuframe::pictureOf(code, false), code);
        grids[zuframe::tabOf(code)]->addWidget(b, zuframe::rowOf(code), zuframe::columnOf(code));
        connect(
            b, &ZuPrivateSelectePrefPushButton::sigbtnClicked, this, &ZuEngineLayoutSettingForm::onFLYTButtonClicked);
        d->buttons.push_back(b);
    }
    // No layout is chosen until the control allocation is read.
    selectLayoutCode(0);
}

ZuPrivateSelectePrefPushButton* ZuEngineLayoutSettingForm::layoutButton(int code) const
{
    for (ZuPrivateSelectePrefPushButton* b : d->buttons)
        if (b->id() == code) return b;
    return nullptr;
}

void ZuEngineLayoutSettingForm::selectLayoutCode(int code)
{
    for (ZuPrivateSelectePrefPushButton* b : d->buttons)
        b->setPicture(zuframe::pictureOf(b->id(), b->id() == code), b->id());
    m_selectedCode = code;
    const int tab = zuframe::tabOf(code);
    if (tab >= 0) m_ui->tabWidgetLayout->setCurrentIndex(tab);
}

void ZuEngineLayoutSettingForm::onFLYTButtonClicked(int code, bool)
{
    const quint8 type = zuframe::layoutTypeFromCode(code);
    kit()->setFieldValue(SAlloc, FType, type);
    kit()->markEdited(layoutButton(code), SAlloc, FType);
    emit sigUpdateFlightLayoutType(type);
    selectLayoutCode(code);
}

// ---- shown structures ----

void ZuEngineLayoutSettingForm::onStructureStored(int s)
{
    const QByteArray copy = kit()->pageCopy(s);
    if (s == SAlloc && copy.size() == zucat::find("MRCtrlAllocPara")->size) {
        const quint8 type = quint8(valueOf(copy, "MRCtrlAllocPara", "Type"));
        selectLayoutCode(zuframe::layoutCodeFromType(type));
        emit sigUpdateFlightLayoutType(type);
        return;
    }
    double enableValue = 0;
    double kValue = 0;
    if (s == SThrust && zuMemberPlace("MRThrustCurvePara", "Enable").read(copy, enableValue)
        && zuMemberPlace("MRThrustCurvePara", "K").read(copy, kValue)) {
        const bool enable = enableValue != 0;
        const float k = float(kValue);
        d->engineIndex = m_ui->cmb_EngineType->currentIndex();
        showMotorModelForm(m_ui->cmb_EngineType->currentIndex() == 1);
        if (m_ui->cmb_EngineType->currentIndex() == 1) m_motorModelForm->showThrtCurveFactor(k, enable);
    }
}

void ZuEngineLayoutSettingForm::on_cmb_EngineType_activated(int index)
{
    if (index == 0 || index == 1) showMotorModelForm(index == 1);
    d->engineIndex = index;
}

void ZuEngineLayoutSettingForm::showMotorModelForm(bool show)
{
    if (m_motorModelForm) m_motorModelForm->setVisible(show);
}

// The engine type box stands for Enable; the panel gives the factor.
void ZuEngineLayoutSettingForm::onUpdateThrtCurveFactor(bool, tdf4 k)
{
    kit()->setFieldValue(SThrust, FK, double(k));
}

void ZuEngineLayoutSettingForm::retranslatePage()
{
    m_ui->tabWidgetLayout->setTabText(0, tr("TabFourRotor"));
    m_ui->tabWidgetLayout->setTabText(1, tr("TabSixRotor"));
    m_ui->tabWidgetLayout->setTabText(2, tr("TabEightRotor"));
    m_ui->tabWidgetLayout->setTabToolTip(0, tr("TipFourRotorLayout"));
    m_ui->tabWidgetLayout->setTabToolTip(1, tr("TipTabFourRotor"));
    m_ui->label_MinESCUnit->setText(tr("LabMicroSecond"));
    setWindowTitle(tr("MsgEngLayoutSetForm"));
    if (m_motorModelForm) m_motorModelForm->retranslate();
}

// ---- version and batch ----

bool ZuEngineLayoutSettingForm::supportsThrustCurve() const
{
    return thrustCurveGate().allows(kit()->vehicleType(), kit()->version());
}

void ZuEngineLayoutSettingForm::updateGNCVerType()
{
    ZuParaPage::updateGNCVerType();
    const bool curve = supportsThrustCurve();
    if (!curve) {
        m_ui->cmb_EngineType->setCurrentIndex(0);
        d->engineIndex = 0;
        showMotorModelForm(false);
    }
    m_ui->cmb_EngineType->setEnabled(curve);
}

void ZuEngineLayoutSettingForm::setTaskMode(DownUpTaskMode mode)
{
    if (mode != DOWNUP_TASK_MANUAL && (m_escLive || m_escCmdPending)) releaseEsc(ReleaseBatch);
    ZuParaPage::setTaskMode(mode);
}

bool ZuEngineLayoutSettingForm::startTaskStep(bool isDownload, int step)
{
    // The ESC group owns the record while a command or the release waits (the batch repeats
    // the step).
    if (step == 0 && (m_escCmdPending || m_releasePending)) return false;
    return ZuParaPage::startTaskStep(isDownload, step);
}

void ZuEngineLayoutSettingForm::on_btn_ModelSelectDownload_clicked()
{
    kit()->startDownload(GButtons);
}

void ZuEngineLayoutSettingForm::on_btn_ModelSelectUpload_clicked()
{
    kit()->startUpload(GButtons);
}

// ---- uploads ----

bool ZuEngineLayoutSettingForm::standbyFresh() const
{
    if (!d->telemetrySeen || d->mode != 1) return false;
    const qint64 age = d->clock() - d->waitAt;
    return age >= 0 && age < StandbyWindowMs;
}

ZuUploadVerdict ZuEngineLayoutSettingForm::beforeUpload(int s, QByteArray& bytes)
{
    if (s == SAlloc && d->escSending) {
        // The controller gets what it holds with only the stop pulse changed.
        const QByteArray stored = registryBytes();
        if (stored.size() != bytes.size()) return ZuUploadVerdict::refuse();
        bytes = stored;
        setAlloc(bytes, "PlusStop", d->escStop);
        // A step counts as held only once the controller's record shows it.
        return ZuUploadVerdict::sendAndReadBack();
    }
    if (s == SAlloc) {
        if (m_escCmdPending || m_releasePending) return ZuUploadVerdict::refuse();
        if (!standbyFresh()) return ZuUploadVerdict::refuse(QT_TR_NOOP("MsgMustOnWaitMode"));
        // The common engine type sends its two pulses; any other type its pulses as they came.
        if (m_ui->cmb_EngineType->currentIndex() == 0) {
            setAlloc(bytes, "PlusMax", MaxPulse);
            setAlloc(bytes, "PlusStop", StopPulse);
        }
        return ZuUploadVerdict::send();
    }
    return ZuUploadVerdict::send();
}

QByteArray ZuEngineLayoutSettingForm::registryBytes() const
{
    QByteArray out(15, '\0');
    bool valid = false;
    if (!ZuKeldroInstance::instance()->paraManage.copyParaData(
            kit()->registryKey(SAlloc), reinterpret_cast<uchar*>(out.data()), out.size(), &valid)
        || !valid)
        return QByteArray();
    return out;
}

// ---- ESC commands ----

bool ZuEngineLayoutSettingForm::sendEscMaxThrottle()
{
    return sendEsc(ESC_ADJUST_MAX_THROTTLE, MaxPulse);
}

bool ZuEngineLayoutSettingForm::sendEscPowerOn()
{
    return sendEsc(ESC_ADJUST_POWER_ON, PowerOnPulse);
}

bool ZuEngineLayoutSettingForm::sendEscStop()
{
    return sendEsc(ESC_ADJUST_END, StopPulse);
}

bool ZuEngineLayoutSettingForm::sendEsc(ESCAdjustType type, quint16 stopPulse)
{
    const char* refusal = nullptr;
    if (taskMode() != DOWNUP_TASK_MANUAL)
        refusal = QT_TR_NOOP("MsgESCBusy");
    else if (registryBytes().isEmpty() || !kit()->isUploadable(SAlloc))
        refusal = QT_TR_NOOP("MsgMustSyncDataFirst");
    else if (m_releasePending || m_escCmdPending || kit()->state(GButtons) == PARA_TRANS_UPLOAD)
        refusal = QT_TR_NOOP("MsgESCBusy");
    else if (!standbyFresh()) {
        // A calibration pulse under a standby gone stale is let go of before the box says so.
        checkTelemetryLapse();
        refusal = QT_TR_NOOP("MsgMustOnWaitMode");
    }
    if (refusal) {
        ZuCustomMessageBox::information(nullptr, tr("MsgInfo"), tr(refusal));
        emit sigSendEscResult(false, type);
        return false;
    }
    d->escType = type;
    m_escCmdPending = true;
    if (!startEscUpload(stopPulse)) {
        m_escCmdPending = false;
        emit sigSendEscResult(false, type);
        return false;
    }
    // From here the outputs may carry a calibration pulse until an end step is confirmed.
    if (type != ESC_ADJUST_END) setEscLive(true);
    return true;
}

bool ZuEngineLayoutSettingForm::startEscUpload(quint16 stopPulse)
{
    d->escSending = true;
    d->escStop = stopPulse;
    kit()->startUpload(GEsc);
    d->escSending = false;
    return kit()->state(GEsc) == PARA_TRANS_UPLOAD;
}

bool ZuEngineLayoutSettingForm::releaseEsc(ReleaseReason why)
{
    const bool owedAgain = m_releaseOwed && (why == ReleaseClose || why == ReleaseAgain || why == ReleaseRepeat);
    if (m_releasePending || (!m_escLive && !m_escCmdPending && !owedAgain)) return false;
    // A repeat goes out no faster than the link paces its requests.
    const int pacing = looper() ? looper()->sendInterval() : 100;
    if (why == ReleaseRepeat && d->clock() - d->releaseSentAt < pacing) return false;
    if (why != ReleaseRepeat) logRefusedRepeats(false);
    // The command waiting is superseded; the wizard hears of it as failed.
    const bool superseded = m_escCmdPending;
    m_escCmdPending = false;
    setEscLive(false);
    if (why != ReleaseRepeat) ZULogger::instance()->warn(1, "Release the ESC calibration pulse (reason %d)", int(why));
    // The stop pulse goes out before anyone is told (a box would hold it back).
    m_releasePending = true;
    d->quietRelease = why == ReleaseRepeat;
    d->releaseSentAt = d->clock();
    const bool sent = !registryBytes().isEmpty() && startEscUpload(StopPulse);
    if (!sent) m_releasePending = false;
    if (why != ReleaseTimeOut && why != ReleaseStepFailed && why != ReleaseCancel && why != ReleaseAgain
        && why != ReleaseRepeat)
        emit sigEscAbandoned(why);
    if (superseded) emit sigSendEscResult(false, d->escType);
    if (!sent) {
        releaseFailed();
        return false;
    }
    return true;
}

void ZuEngineLayoutSettingForm::releaseFailed()
{
    // Told before the box: while it is up (its own event loop) a later release may be confirmed,
    // and nothing may say otherwise once it closes.
    m_releaseOwed = true;
    emit sigEscReleased(false);
    // A repeat at a standby report adds no box to the one its first failure showed.
    if (std::exchange(d->quietRelease, false)) return;
    ZuCustomMessageBox::error(nullptr, tr("MsgError"), tr("MsgESCReleaseFailed"));
}

// A confirmed release: the boxes saying that none was confirmed are no longer true.
void ZuEngineLayoutSettingForm::closeReleaseFailedBoxes()
{
    const QString failed = tr("MsgESCReleaseFailed");
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<ZuCustomMessageBox*>(w);
        if (box && box->isVisible() && box->textLabel()->text() == failed) box->reject();
    }
}

void ZuEngineLayoutSettingForm::logRefusedRepeats(bool confirmed)
{
    const int n = std::exchange(d->repeatsRefused, 0);
    if (n == 0) return;
    if (confirmed)
        ZULogger::instance()->warn(1, "ESC stop pulse sent again %d times without confirmation, then confirmed", n);
    else
        ZULogger::instance()->warn(1, "ESC stop pulse sent again %d times without confirmation", n);
}

void ZuEngineLayoutSettingForm::onEscAnswered(bool ok, bool timedOut)
{
    if (m_releasePending) {
        m_releasePending = false;
        // A repeat of an owed release that fails again joins the run's one line.
        if (!ok && d->quietRelease)
            ++d->repeatsRefused;
        else
            ZULogger::instance()->info(0, "%s to upload MR ESC calibration value (stop pulse %d)",
                ok ? "Successful" : "Failed", int(StopPulse));
        if (ok) logRefusedRepeats(true);
        if (ok) {
            m_releaseOwed = false;
            closeReleaseFailedBoxes();
            emit sigEscReleased(true);
        } else {
            releaseFailed();
        }
        return;
    }
    if (!m_escCmdPending) return;
    m_escCmdPending = false;
    const ESCAdjustType type = d->escType;
    ZULogger::instance()->info(
        0, "%s to upload MR ESC calibration value (stop pulse %d)", ok ? "Successful" : "Failed", int(d->escStop));
    if (ok) {
        if (type == ESC_ADJUST_END) {
            setEscLive(false);
            m_releaseOwed = false;
            closeReleaseFailedBoxes();
        }
        emit sigSendEscResult(true, type);
        return;
    }
    // The stop pulse goes out before any box says the step failed; the wizard's retry sends the
    // step again.
    releaseEsc(timedOut ? ReleaseTimeOut : ReleaseStepFailed);
    if (!timedOut) ZuCustomMessageBox::error(nullptr, tr("MsgError"), tr("MSgUploadingMRCtllAllocationParaFailed"));
    emit sigSendEscResult(false, type);
}

void ZuEngineLayoutSettingForm::setEscLive(bool live)
{
    m_escLive = live;
    if (live)
        d->lapseTick->start();
    else
        d->lapseTick->stop();
}

void ZuEngineLayoutSettingForm::setFcsState(quint8 mode)
{
    const bool wasWaiting = standbyFresh();
    d->telemetrySeen = true;
    d->mode = mode;
    if (mode == 1) d->waitAt = d->clock();
    if (mode != 1) {
        if (m_escLive || m_escCmdPending) releaseEsc(ReleaseLeftStandby);
    } else if (m_releaseOwed) {
        // Sent again at each standby report until the controller is known to hold it.
        releaseEsc(wasWaiting ? ReleaseRepeat : ReleaseAgain);
    }
}

void ZuEngineLayoutSettingForm::onLinkLost()
{
    d->telemetrySeen = false;
    releaseEsc(ReleaseLinkLost);
}

void ZuEngineLayoutSettingForm::setClock(Clock clock)
{
    d->clock = clock ? std::move(clock) : Clock([] { return QDateTime::currentMSecsSinceEpoch(); });
}

void ZuEngineLayoutSettingForm::checkTelemetryLapse()
{
    if (!m_escLive || m_releasePending) return;
    if (!standbyFresh()) releaseEsc(ReleaseNoStandbyReport);
}
