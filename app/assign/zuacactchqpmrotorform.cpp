#include "zuacactchqpmrotorform.h"

#include "ui_zuacactchqpmrotorform.h"
#include "zucontrols.h"
#include "zucustommessagebox.h"
#include "zukeldroinstance.h"
#include "zuspinbox.h"

#include <QCoreApplication>
#include <QDomElement>
#include <QLabel>
#include <QShowEvent>
#include <QSignalBlocker>

namespace {

const char kContext[] = "ZuACActCHQpMRotorForm";
constexpr int kMotors = 4;

const zucat::ChannelFamily& pwmFamily()
{
    return zucat::family(zucat::ActuatorPwm);
}

// The unlock pulse: the record's minimum position.
const ZuMemberPlace& posMin()
{
    static const ZuMemberPlace place = zuMemberPlace("ActuatorPWMInfo.PWM1", "PosMin");
    return place;
}

// The record of lift motor n (PWM n, from 1) on the registry road; no field is shown: the
// unlock box is written into the minimum position just before each upload, and a typed pulse
// into the page copy's minimum (kept for the entry until an upload).
ZuParaStruct motorRecord(int n)
{
    static const char* const names[kMotors]
        = { "ActuatorPWMInfo.PWM1", "ActuatorPWMInfo.PWM2", "ActuatorPWMInfo.PWM3", "ActuatorPWMInfo.PWM4" };
    ZuParaStruct st = ZuParaStruct::of(names[n - 1], 0);
    st.titleKey = QT_TRANSLATE_NOOP("ZuACActCHQpMRotorForm", "LabUnlockPulse");
    st.onRegistry().notExported().notImported();
    st.with({ ZuParaField::member("PosMin").pageSet() });
    return st;
}

quint16 posMinOf(const QByteArray& record)
{
    double v = 0;
    posMin().read(record, v);
    return quint16(v);
}

} // namespace

ZuACActCHQpMRotorForm::ZuACActCHQpMRotorForm(QWidget* parent, MsgLooper* looper, const QString& kvconfigFile)
    : ZuParaPage(parent, looper)
    , m_ui(new Ui::ZuACActCHQpMRotorForm)
{
    m_ui->setupUi(this);

    ZuParaPageDesc desc;
    desc.context = kContext;
    desc.titleKey = QT_TRANSLATE_NOOP("ZuACActCHQpMRotorForm", "WndACActCHQpMRotorForm");
    desc.configElement = "AssignControlForm";
    for (int n = 1; n <= kMotors; ++n)
        desc.structs.push_back(motorRecord(n));
    desc.groups = { { nullptr, nullptr, "label_PWMRxDataIcon", "btn_PWMDownload", "btn_PWMUpload", { 0, 1, 2, 3 } } };
    desc.noBatch = true;
    desc.options = ZuTransferOptions::timed();
    desc.options.flash = ZuTransferOptions::EachAttempt;
    // The page shows its own box after the last time-out.
    desc.options.giveUp = ZuTransferOptions::RedFlash;
    desc.log.downloadOk = "Sucess to download Actuator Info[0x%x]";
    desc.log.downloadFailed = "Failed to download Actuator Info[0x%x]";
    desc.log.downloadFailedLevel = ZuTransferLog::Debug;
    desc.log.uploadRequest = "Upload Actuator PWM parameter[%s][%s]";
    desc.log.uploadResult = "%s to upload Actuator Yaw parameter 0x%x";
    // Each motor's record goes out as the registry holds it; a typed unlock pulse is the kept
    // edit of every record (else each keeps the minimum it came with, which the box may show
    // clamped).
    desc.preUpload = [](int, QByteArray& bytes) {
        return bytes.size() == pwmFamily().size ? ZuUploadVerdict::send() : ZuUploadVerdict::refuse();
    };
    buildKit(desc, kvconfigFile);

    SpinBoxCfg range { 100, 0, 1 };
    const QDomElement page = kvConfigPage(QStringLiteral("AssignControlForm"), kvconfigFile);
    readSpinCfg(page.firstChildElement(QStringLiteral("ActPWM")), range, QStringLiteral("PWMMin"));
    applySpinCfg(m_ui->spinBox_PWMMinValue, range);
    setRangeLabel(m_ui->label_PWMMinRange, range.MIN, range.MAX);

    addCaption("label_PWMMin", QT_TRANSLATE_NOOP("ZuACActCHQpMRotorForm", "LabUnlockPulse"));
    connect(kit(), &ZuParaPageKit::structureStored, this, [this](int s) {
        const QByteArray copy = kit()->pageCopy(s);
        if (copy.size() == pwmFamily().size) showPulse(posMinOf(copy));
    });
    connect(m_ui->spinBox_PWMMinValue, QOverload<int>::of(&QSpinBox::valueChanged), this, [this](int v) {
        if (!ZuParaPageKit::isUserInput(m_ui->spinBox_PWMMinValue)) return;
        for (int s = 0; s < kMotors; ++s) {
            kit()->setFieldValue(s, 0, v);
            kit()->markEdited(m_ui->spinBox_PWMMinValue, s, 0);
        }
    });
    connect(kit(), &ZuParaPageKit::transferEnded, this, [this](int, bool, bool) { holdHostLock(); });
    connect(kit(), &ZuParaPageKit::transferAbandoned, this, &ZuACActCHQpMRotorForm::onAbandoned);
    setProtocol(looper ? looper->fcsProtocol() : nullptr);
    ZuParaPage::retranslate();
    reloadPulse();
}

ZuACActCHQpMRotorForm::~ZuACActCHQpMRotorForm()
{
    delete m_ui;
}

void ZuACActCHQpMRotorForm::downloadPara()
{
    // A skipped read leaves a running upload's direction as it is.
    if (kit()->startDownloadUnasked(0)) m_downloading = true;
}

void ZuACActCHQpMRotorForm::setDownUpBtnEnabled(bool enable)
{
    m_hostEnabled = enable;
    // A batch takes the link: a running sequence ends quietly and sends nothing more.
    if (!enable) kit()->abandonTransfer(0);
    kit()->setGroupButtonsEnabled(enable && kit()->state() == PARA_TRANS_IDLE);
}

// A received unlock pulse: shown (clamped by the box), not an edit.
void ZuACActCHQpMRotorForm::showPulse(quint16 pulse)
{
    const QSignalBlocker block(m_ui->spinBox_PWMMinValue);
    zuEndUnread(m_ui->spinBox_PWMMinValue);
    m_ui->spinBox_PWMMinValue->setValue(pulse);
}

// Unless the user set the pulse, the box shows the first motor record read, imported or typed
// (on any page), and no value while none is.
void ZuACActCHQpMRotorForm::reloadPulse()
{
    if (kit()->holdsUnsent(0)) return;
    for (int s = 0; s < kMotors; ++s) {
        QByteArray record;
        const bool known = kit()->currentRecordKnown(s) || kit()->holdsRead(s);
        if (known && kit()->currentRecord(s, record) && record.size() == pwmFamily().size) {
            showPulse(posMinOf(record));
            return;
        }
    }
    zuShowUnread(m_ui->spinBox_PWMMinValue);
}

void ZuACActCHQpMRotorForm::showEvent(QShowEvent* event)
{
    ZuParaPage::showEvent(event);
    reloadPulse();
}

// A sequence that ends while the host holds the buttons leaves them disabled.
void ZuACActCHQpMRotorForm::holdHostLock()
{
    if (!m_hostEnabled) kit()->setGroupButtonsEnabled(false);
}

bool ZuACActCHQpMRotorForm::applyActuatorPara(const uchar* data, int len, int paraId, bool store)
{
    if (len != pwmFamily().size || !data) return false;
    const int n = zucat::channelOfWireId(pwmFamily(), paraId);
    if (n == 0) return true;
    const QByteArray record(reinterpret_cast<const char*>(data), len);
    showPulse(posMinOf(record));
    if (n <= kMotors) {
        // A lift motor's record: the form's copy, and the registry when asked.
        if (store)
            kit()->apply(n - 1, data, len, true);
        else
            kit()->showWithoutSync(n - 1, record);
    } else if (store) {
        ZuKeldroInstance::instance()->paraManage.setParaData(
            QString::fromStdString(zucat::channelKey(pwmFamily(), n)), data, len);
    }
    return true;
}

bool ZuACActCHQpMRotorForm::applyChannelPara(const uchar* data, int len, uint paraId, bool apply)
{
    return applyActuatorPara(data, len, int(paraId), apply);
}

void ZuACActCHQpMRotorForm::on_btn_PWMDownload_clicked()
{
    m_downloading = true;
    kit()->startDownload(0);
}

void ZuACActCHQpMRotorForm::on_btn_PWMUpload_clicked()
{
    m_downloading = false;
    kit()->startUpload(0);
}

void ZuACActCHQpMRotorForm::onAbandoned(int)
{
    holdHostLock();
    ZuCustomMessageBox::error(
        nullptr, tr("MsgError"), m_downloading ? tr("MsgDownloadFailedTimeOut") : tr("MsgUploadFailedTimeOut"));
}

void ZuACActCHQpMRotorForm::retranslatePage()
{
    // The caption and the range text take their text's width (the layout's limits are smaller).
    for (QLabel* l : { m_ui->label_PWMMin, m_ui->label_PWMMinRange }) {
        const int need = l->sizeHint().width();
        if (l->maximumWidth() < need) l->setMaximumWidth(need);
        if (l->minimumWidth() < need) l->setMinimumWidth(need);
    }
    setWindowTitle(QCoreApplication::translate(kContext, "WndACActCHQpMRotorForm"));
}
