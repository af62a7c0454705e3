#include "calimagpageform.h"

#include "calmsgform.h"
#include "compasscorrectitem.h"
#include "msglooper.h"
#include "progressview.h"
#include "ui_calimagpageform.h"
#include "zucustommessagebox.h"
#include "zulabels.h"
#include "zulogger.h"
#include "zumagdectipform.h"

#include "ZUKVProtocol/zufcsprotocolbase.h"

#include <QMovie>
#include <QRegularExpression>
#include <QTimer>
#include <QValidator>
#include <cstring>

namespace {
const char* const kBlueStyle
    = "background-color:#1694F1;border:0px solid #0066FF;border-radius:2px;font-family:微软雅黑;"
      "border-radius: 15px;font:15pt;color:white";
const char* const kOrangeStyle = "background-color: #ED7D31;border:0px solid #0066FF;border-radius:2px;"
                                 "font-family:微软雅黑;border-radius: 15px;font:15pt;color:white";
// How sending the results ended, as the status line shows it.
enum { OutcomeSaved, OutcomeExSaved, OutcomeBothSaved, OutcomeNotSaved };
const char* const kOutcomeKeys[] = { QT_TRANSLATE_NOOP("CaliMagPageForm", "MsgMagCaliSaved"),
    QT_TRANSLATE_NOOP("CaliMagPageForm", "MsgExMagCaliSaved"),
    QT_TRANSLATE_NOOP("CaliMagPageForm", "MsgBothMagCaliSaved"),
    QT_TRANSLATE_NOOP("CaliMagPageForm", "MsgMagCaliNotSaved") };
const char* const kHintShowing = "border-image: url(:/images/calimag/unnormal.png);";
const char* const kDeclIncomplete = QT_TRANSLATE_NOOP("CaliMagPageForm", "MsgMagDeclNotComplete");

// The declination text: Acceptable for -180.0 to 180.0 with at most one decimal (tenths set),
// Intermediate for a start of a number that is not one yet (or lies outside), else Invalid.
QValidator::State declinationState(const QString& text, qint16* tenths)
{
    static const QRegularExpression whole(QStringLiteral("^(-?)([0-9]{1,3})(?:\\.([0-9]))?$"));
    static const QRegularExpression partial(QStringLiteral("^-?[0-9]*(?:\\.[0-9]*)?$"));
    const QRegularExpressionMatch m = whole.match(text);
    if (m.hasMatch()) {
        const int value = m.captured(2).toInt() * 10 + (m.capturedLength(3) ? m.captured(3).toInt() : 0);
        if (value <= 1800) {
            if (tenths) *tenths = qint16(m.capturedLength(1) ? -value : value);
            return QValidator::Acceptable;
        }
    }
    return partial.match(text).hasMatch() ? QValidator::Intermediate : QValidator::Invalid;
}

// Keeps every key that may still lead to a declination, so nothing typed is dropped from a
// number; a comma is taken as the decimal point.
class DeclinationValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        input.replace(QLatin1Char(','), QLatin1Char('.'));
        return declinationState(input, nullptr);
    }
};

// Keys chosen at run time.
const char* const kButtonKeys[] = { QT_TRANSLATE_NOOP("CaliMagPageForm", "BtnStart"),
    QT_TRANSLATE_NOOP("CaliMagPageForm", "BtnStop"), QT_TRANSLATE_NOOP("CaliMagPageForm", "BtnEnd") };
const char* const kStageKeys[3] = { QT_TRANSLATE_NOOP("CaliMagPageForm", "msgStartCalibration1"),
    QT_TRANSLATE_NOOP("CaliMagPageForm", "msgStartCalibration2"),
    QT_TRANSLATE_NOOP("CaliMagPageForm", "msgStartCalibration3") };

struct GuideSet {
    const char* picture;
    const char* movies[3];
};
const GuideSet kGuides[3] = {
    { "static.png", { "1.gif", "2.gif", "3.gif" } },
    { "static_fw.png", { "1_fw.gif", "2_fw.gif", "3_fw.gif" } },
    { "static_qp.png", { "1_qp.gif", "2_qp.gif", "3_qp.gif" } },
};

QString guidePath(const char* file)
{
    return QStringLiteral(":/images/calimag/") + QLatin1String(file);
}

QString staticStyle(const char* file)
{
    return QStringLiteral("border-image: url(%1);").arg(guidePath(file));
}
} // namespace

// The guide pictures live in this static library; registered once, by the first page.
static void initResources()
{
    static bool done = false;
    if (!done) {
        Q_INIT_RESOURCE(calimag);
        done = true;
    }
}

CaliMagPageForm::CaliMagPageForm(QWidget* parent, MsgLooper* looper)
    : ZUPrivateWidget(parent, looper)
    , ui(new Ui::CaliMagPageForm)
    , m_port(new ZuRecordPort(this, nullptr, nullptr, QueueSlots))
    , m_builtInWorker(new CaliMagWorkTask)
    , m_exWorker(new CaliMagWorkTask)
    , m_transferTimer(new QTimer(this))
{
    initResources();
    ui->setupUi(this);
    m_port->setLooper(looper);
    m_port->on(0xC0, [this](const uchar* r) { handleCalibrateReply(r); });
    m_port->on(0xC1, [this](const uchar* r) {
        if (m_builtInRunning == 1 && m_builtInCollecting) handleRawSample(r);
    });
    m_port->on(0xC2, [this](const uchar* r) {
        if (m_builtInRunning == 1) handleSendResultReply(r);
    });
    m_port->on(0xCB, [this](const uchar* r) {
        if (m_exRunning == 1 && m_exCollecting) handleExRawSample(r);
    });
    m_port->on(0xCC, [this](const uchar* r) {
        if (m_exRunning == 1) handleExSendResultReply(r);
    });
    m_builtInPlots[0] = ui->widget_XYFlat;
    m_builtInPlots[1] = ui->widget_YZFlat;
    m_builtInPlots[2] = ui->widget_XZFlat;
    m_exPlots[0] = ui->widget_XYFlat_Ex;
    m_exPlots[1] = ui->widget_YZFlat_Ex;
    m_exPlots[2] = ui->widget_XZFlat_Ex;
    applyCompassLayout(m_compassMode);
    connect(m_transferTimer, &QTimer::timeout, this, &CaliMagPageForm::onTransTimeOut);
    for (int i = 0; i < 3; ++i)
        m_guideMovies[i] = new QMovie(guidePath(kGuides[0].movies[i]), QByteArray(), this);
    m_staticStyle = staticStyle(kGuides[0].picture);
}

CaliMagPageForm::~CaliMagPageForm()
{
    if (m_looper) m_looper->removeMsgHandler(this);
    m_builtInWorker->stopTask();
    m_exWorker->stopTask();
    m_builtInWorker->wait();
    m_exWorker->wait();
    delete m_builtInWorker;
    delete m_exWorker;
    delete ui;
}

void CaliMagPageForm::setWorkerIntervalMs(int ms)
{
    m_builtInWorker->setIntervalMs(ms);
    m_exWorker->setIntervalMs(ms);
}

void CaliMagPageForm::setProtocol(ZUProtocolBase* protocol)
{
    const bool first = m_protocol == nullptr;
    m_protocol = protocol;
    m_port->setProtocol(dynamic_cast<ZUFcsProtocolBase*>(protocol));
    const int type = protocol ? protocol->getProtocolType() : 0;
    setVehicleType(type);
    chooseGuidePictures(type);
    if (first) buildOnce();
}

void CaliMagPageForm::chooseGuidePictures(int vehicleType)
{
    if (vehicleType < 1 || vehicleType > 3) return;
    const GuideSet& g = kGuides[vehicleType - 1];
    m_staticStyle = staticStyle(g.picture);
    if (m_guideStep == 0) ui->LabPicture->setStyleSheet(m_staticStyle);
    for (int i = 0; i < 3; ++i) {
        if (m_guideStep == i + 1) continue;
        m_guideMovies[i]->setFileName(guidePath(g.movies[i]));
    }
}

void CaliMagPageForm::buildOnce()
{
    qRegisterMetaType<tMagRawData>("tMagRawData");
    qRegisterMetaType<tHSMagCaliPara>("tHSMagCaliPara");
    connect(this, &CaliMagPageForm::updateRawMagDataUI, this, &CaliMagPageForm::onUpdateRawMagDataUI);
    connect(m_builtInWorker, &QThread::finished, this, &CaliMagPageForm::onWorkTaskFinished);
    connect(m_builtInWorker, &CaliMagWorkTask::magCaliProg, this, &CaliMagPageForm::onUpdateCaliProg);
    connect(m_builtInWorker, &CaliMagWorkTask::magCaliFailed, this, &CaliMagPageForm::onMagCaliFailed);
    connect(this, &CaliMagPageForm::sendRawDataToWorkThrd, m_builtInWorker, &CaliMagWorkTask::onReadMagRawData);
    connect(m_builtInWorker, &CaliMagWorkTask::magCalibratedResult, this, &CaliMagPageForm::onMagCalibratedResult);
    connect(this, &CaliMagPageForm::updateExRawMagDataUI, this, &CaliMagPageForm::onUpdateExRawMagDataUI);
    connect(m_exWorker, &QThread::finished, this, &CaliMagPageForm::onExWorkTaskFinished);
    connect(m_exWorker, &CaliMagWorkTask::magCaliProg, this, &CaliMagPageForm::onUpdateExCaliProg);
    connect(m_exWorker, &CaliMagWorkTask::magCaliFailed, this, &CaliMagPageForm::onExMagCaliFailed);
    connect(this, &CaliMagPageForm::sendExRawDataToWorkThrd, m_exWorker, &CaliMagWorkTask::onReadMagRawData);
    connect(m_exWorker, &CaliMagWorkTask::magCalibratedResult, this, &CaliMagPageForm::onExMagCalibratedResult);

    m_builtInRing = new ProgressView;
    m_exRing = new ProgressView;
    m_builtInRing->setFixedSize(120, 120);
    m_exRing->setFixedSize(120, 120);
    ui->vLayoutProBuiltln->addWidget(m_builtInRing);
    ui->vLayoutProExternal->addWidget(m_exRing);
    setHintButton(ui->btnUnNormalBuiltln, false);
    setHintButton(ui->btnUnNormalEx, false);
    m_builtInMsgPanel = new CalMsgForm(this);
    m_exMsgPanel = new CalMsgForm(this);
    m_builtInMsgPanel->hide();
    m_exMsgPanel->hide();
    m_validator = new DeclinationValidator(this);
    ui->lineMagDecl->setValidator(m_validator);
    retranslate();
}

void CaliMagPageForm::handleMessage(const tdu1* msg, int len, bool ok)
{
    m_port->receive(msg, len, ok);
}

void CaliMagPageForm::sendCompassCommand(bool start, int which)
{
    const uchar flag = start ? 1 : 0;
    m_port->sendRequest([flag](ZUFcsProtocolBase* p, uchar& len) {
        len = 1;
        return p->calibrateCompass(&flag, len);
    });
    const bool builtIn = which == BuiltIn || which == Both;
    const bool ex = (which == External || which == Both) && m_compassMode == 2;
    if (builtIn) {
        m_builtInRunning = start ? 1 : 0;
        m_builtInAccepted = false;
    }
    if (ex) {
        m_exRunning = start ? 1 : 0;
        m_exAccepted = false;
    }
}

void CaliMagPageForm::handleCalibrateReply(const uchar* record)
{
    const int rc = m_port->protocol()->respondCalibrationCompass(record);
    if (rc == 0)
        ZULogger::instance()->debug(
            'R', "Successful to %s to Magnetic calibration", m_builtInRunning == 1 ? "start" : "stop");
    flashLamp(rc == 0);
}

void CaliMagPageForm::handleRawSample(const uchar* record)
{
    tMagRawData s {};
    if (m_port->protocol()->respondMagneticRawData(record, &s) != 0 || m_builtInAccepted || m_compassMode == 0) return;
    emit updateRawMagDataUI(s);
    emit sendRawDataToWorkThrd(s);
}

void CaliMagPageForm::handleExRawSample(const uchar* record)
{
    tMagRawData s {};
    if (m_port->protocol()->respondExMagneticRawData(record, &s) != 0 || m_exAccepted || m_compassMode != 2) return;
    emit updateExRawMagDataUI(s);
    emit sendExRawDataToWorkThrd(s);
}

bool CaliMagPageForm::readDeclination()
{
    const QString text = ui->lineMagDecl->text();
    if (text.isEmpty()) {
        ZuCustomMessageBox::information(nullptr, tr("MsgInfo"), tr("MsgPleaseEnterMagDecl"));
        return false;
    }
    qint16 tenths = 0;
    if (declinationState(text, &tenths) != QValidator::Acceptable) {
        ZuCustomMessageBox::information(nullptr, tr("MsgInfo"), tr(kDeclIncomplete).arg(text));
        return false;
    }
    m_declTenths = tenths;
    return true;
}

void CaliMagPageForm::on_btn_CaliMagParaStartEnd_clicked(bool on)
{
    if (!readDeclination()) {
        // Refused: the button stays as it was, so the next click does what it shows.
        ui->btn_CaliMagParaStartEnd->setChecked(!on);
        return;
    }
    if (on) {
        showOutcome(nullptr);
        setButton(kButtonKeys[1], true);
        onUpdateCaliProg(0);
        onUpdateExCaliProg(0);
        clearBuiltInPlots();
        sendCompassCommand(true, Both);
        m_builtInWorker->startTask(TargetSamples);
        m_builtInCollecting = true;
        m_builtInProgress = 0;
        setHintButton(ui->btnUnNormalBuiltln, false);
        if (m_compassMode == 2) {
            clearExPlots();
            m_exCollecting = true;
            m_exProgress = 0;
            m_exWorker->startTask(TargetSamples);
            setHintButton(ui->btnUnNormalEx, false);
        }
        ZULogger::instance()->info('S', "Start Calibrating Magnetic");
        return;
    }
    bool wouldSend = false;
    if (m_compassMode == 1)
        wouldSend = m_builtInProgress == 100 && !m_builtInFailed;
    else if (m_compassMode == 2)
        wouldSend = m_builtInProgress == 100 || m_exProgress == 100;
    if (wouldSend) {
        // A compass still running without a result of this run has nothing to send.
        if (m_builtInRunning == 1 && !m_builtInAccepted) rejectBuiltIn();
        if (m_compassMode == 2 && m_exRunning == 1 && !m_exAccepted) rejectEx();
        if (m_compassMode == 1) wouldSend = !m_builtInFailed;
    }
    if (wouldSend) {
        sendResults();
        return;
    }
    if (m_compassMode == 1 || m_compassMode == 2) setButton(kButtonKeys[0], false);
    sendCompassCommand(false, Both);
    stopBuiltIn();
    if (m_compassMode == 2) stopEx();
    ZULogger::instance()->info('S', "Stop to Calibrate Magnetic");
}

void CaliMagPageForm::stopBuiltIn()
{
    m_builtInWorker->stopTask();
    m_builtInCollecting = false;
    setHintButton(ui->btnUnNormalBuiltln, false);
}

void CaliMagPageForm::stopEx()
{
    m_exWorker->stopTask();
    m_exCollecting = false;
    setHintButton(ui->btnUnNormalEx, false);
}

void CaliMagPageForm::rejectBuiltIn()
{
    m_builtInFailed = true;
    m_builtInAccepted = false;
    if (m_builtInRing) m_builtInRing->setFailed();
    setHintButton(ui->btnUnNormalBuiltln, true);
    sendCompassCommand(false, BuiltIn);
}

void CaliMagPageForm::rejectEx()
{
    m_exFailed = true;
    m_exAccepted = false;
    if (m_exRing) m_exRing->setFailed();
    setHintButton(ui->btnUnNormalEx, true);
    sendCompassCommand(false, External);
}

void CaliMagPageForm::onMagCalibratedResult(tHSMagCaliPara rec, bool ok)
{
    if (m_builtInRunning != 1) return;
    if (ok) {
        m_builtInFailed = false;
        m_builtInAccepted = true;
        m_builtInResult = rec;
    } else {
        rejectBuiltIn();
    }
}

void CaliMagPageForm::onExMagCalibratedResult(tHSMagCaliPara rec, bool ok)
{
    if (m_exRunning != 1) return;
    if (ok) {
        m_exFailed = false;
        m_exAccepted = true;
        m_exResult = rec;
    } else {
        rejectEx();
    }
}

void CaliMagPageForm::onMagCaliFailed()
{
    if (m_builtInRunning != 1 || !m_builtInCollecting || !ui->btn_CaliMagParaStartEnd->isChecked()) return;
    ui->btn_CaliMagParaStartEnd->click();
    ZuCustomMessageBox::warning(nullptr, tr("MsgInfo"), tr("MsgCalibrationFailed"));
}

void CaliMagPageForm::onExMagCaliFailed()
{
    if (m_exRunning != 1 || !m_exCollecting || !ui->btn_CaliMagParaStartEnd->isChecked()) return;
    ui->btn_CaliMagParaStartEnd->click();
    ZuCustomMessageBox::warning(nullptr, tr("MsgInfo"), tr("MsgCalibrationFailed"));
}

void CaliMagPageForm::sendResults()
{
    if (m_compassMode == 1) {
        if (!m_builtInFailed) onCaliMagResultParaSend();
        return;
    }
    if (m_compassMode != 2) return;
    if (!m_builtInFailed && !m_exFailed) {
        m_sendStep = 1;
        m_sendRetries = 0;
        sendBothStep();
    } else if (!m_builtInFailed) {
        m_exWorker->stopTask();
        onCaliMagResultParaSend();
    } else if (!m_exFailed) {
        m_builtInWorker->stopTask();
        onCaliMagResExtSend();
    } else {
        m_builtInWorker->stopTask();
        m_exWorker->stopTask();
    }
}

void CaliMagPageForm::onCaliMagResultParaSend()
{
    if (m_builtInFailed
        && ZuCustomMessageBox::question(nullptr, tr("MsgConfirm"), tr("MsgBuiltInMagCaliFailedConfirmSent"),
               QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::No)
            != QDialogButtonBox::Yes)
        return;
    sendResult(false);
    ZULogger::instance()->debug('S', "Send Magnetic data calibrated to your GNC");
}

void CaliMagPageForm::onCaliMagResExtSend()
{
    if (m_exFailed
        && ZuCustomMessageBox::question(nullptr, tr("MsgConfirm"), tr("MsgExMagCaliatedFailedConfirmSent"),
               QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::No)
            != QDialogButtonBox::Yes)
        return;
    sendResult(true);
    ZULogger::instance()->debug('S', "Send External Magnetic Data Calibrated to your GNC");
}

void CaliMagPageForm::sendResult(bool external)
{
    if (!(external ? m_exAccepted : m_builtInAccepted)) {
        ZULogger::instance()->warn('S', "No %s compass result of this run to send", external ? "external" : "built-in");
        return;
    }
    tHSMagCaliPara& result = external ? m_exResult : m_builtInResult;
    result.magDecl = m_declTenths;
    const tHSMagCaliPara rec = result;
    m_port->sendRequest([rec, external](ZUFcsProtocolBase* p, uchar& len) {
        len = uchar(sizeof rec);
        const uchar* data = reinterpret_cast<const uchar*>(&rec);
        return external ? p->SendExMagCaliResult(data, len) : p->SendMagCaliResult(data, len);
    });
}

void CaliMagPageForm::sendBothStep()
{
    switch (m_sendStep) {
    case 1:
        sendResult(false);
        m_transferTimer->start(m_transferMs);
        ZULogger::instance()->info('S', "sendMagDecBoth data calibrated to your GNC");
        break;
    case 2:
        sendResult(true);
        m_transferTimer->start(m_transferMs);
        ZULogger::instance()->info('S', "sendMagDecBoth data calibrated to your GNC");
        break;
    case 3:
        sendCompassCommand(false, Both);
        stopBuiltIn();
        stopEx();
        break;
    default:
        break;
    }
}

void CaliMagPageForm::onTransTimeOut()
{
    m_transferTimer->stop();
    if (m_sendRetries <= MaxTransferRetries) {
        ++m_sendRetries;
        sendBothStep();
    } else {
        showOutcome(kOutcomeKeys[OutcomeNotSaved]);
        ZuCustomMessageBox::warning(nullptr, tr("MsgInfomation"), tr("CaliMagSendBothDecTimeOut"));
    }
}

void CaliMagPageForm::handleSendResultReply(const uchar* record)
{
    const int rc = m_port->protocol()->respondSendMagCaliResult(record);
    setButton(kButtonKeys[0], false);
    if (rc != 0) {
        showOutcome(kOutcomeKeys[OutcomeNotSaved]);
        ZuCustomMessageBox::information(nullptr, tr("MsgInfo"), tr("MsgSendingSoftHardMagFailed"));
        return;
    }
    m_builtInSaved = true;
    showOutcome(kOutcomeKeys[m_exSaved ? OutcomeBothSaved : OutcomeSaved]);
    if (m_compassMode != 2) {
        sendCompassCommand(false, BuiltIn);
        stopBuiltIn();
        flashLamp(true);
    } else {
        ++m_sendStep;
        if (m_exFailed) {
            sendCompassCommand(false, BuiltIn);
            stopBuiltIn();
            stopEx();
        }
    }
    ZULogger::instance()->debug('R', "Successful to send the Magetic Data Calibrated to your GNC");
}

void CaliMagPageForm::handleExSendResultReply(const uchar* record)
{
    const int rc = m_port->protocol()->respondSendExMagCaliResult(record);
    flashLamp(rc == 0);
    setButton(kButtonKeys[0], false);
    if (rc != 0) {
        showOutcome(kOutcomeKeys[OutcomeNotSaved]);
        ZuCustomMessageBox::information(nullptr, tr("MsgInfo"), tr("MsgSendingExeternalSoftHardMagFailed"));
        return;
    }
    m_exSaved = true;
    showOutcome(kOutcomeKeys[m_builtInSaved ? OutcomeBothSaved : OutcomeExSaved]);
    if (m_compassMode == 2) {
        ++m_sendStep;
        if (m_builtInFailed) {
            sendCompassCommand(false, BuiltIn);
            stopBuiltIn();
        } else if (m_exFailed) {
            sendCompassCommand(false, External);
            stopEx();
        }
    }
    ZULogger::instance()->debug('R', "Successful to send the External Magetic Data Calibrated to your GNC");
}

// Display.

void CaliMagPageForm::onUpdateRawMagDataUI(tMagRawData s)
{
    m_builtInPlots[0]->addPoint(s.x, s.y);
    m_builtInPlots[1]->addPoint(s.y, s.z);
    m_builtInPlots[2]->addPoint(s.x, s.z);
}

void CaliMagPageForm::onUpdateExRawMagDataUI(tMagRawData s)
{
    m_exPlots[0]->addPoint(s.x, s.y);
    m_exPlots[1]->addPoint(s.y, s.z);
    m_exPlots[2]->addPoint(s.x, s.z);
}

void CaliMagPageForm::clearBuiltInPlots()
{
    for (CompassCorrectItem* p : m_builtInPlots)
        p->clearPoints();
}

void CaliMagPageForm::clearExPlots()
{
    for (CompassCorrectItem* p : m_exPlots)
        p->clearPoints();
}

void CaliMagPageForm::onUpdateCaliProg(int p)
{
    if (m_builtInRing) m_builtInRing->setValue(p);
    if (p == m_builtInProgress) return;
    m_builtInProgress = p;
    if (p == 100 && (m_compassMode == 1 || m_exProgress == 100)) setButton(kButtonKeys[2], true);
    updateGuide();
}

void CaliMagPageForm::onUpdateExCaliProg(int p)
{
    if (m_exRing) m_exRing->setValue(p);
    if (p == m_exProgress) return;
    m_exProgress = p;
    if (p == 100 && m_builtInProgress == 100) setButton(kButtonKeys[2], true);
    updateGuide();
}

void CaliMagPageForm::setButton(const char* key, bool orange)
{
    ui->btn_CaliMagParaStartEnd->setText(tr(key));
    ui->btn_CaliMagParaStartEnd->setStyleSheet(QString::fromUtf8(orange ? kOrangeStyle : kBlueStyle));
}

// The status line under the guide picture says how sending the results to the controller
// ended; null: the guide text again (a new run).
void CaliMagPageForm::showOutcome(const char* key)
{
    m_outcomeKey = key;
    if (!key) m_builtInSaved = m_exSaved = false;
    if (key)
        ui->LabInfoMsg->setText(tr(key));
    else if (m_guideStep == 0)
        ui->LabInfoMsg->setText(tr("msgStartCalibration"));
}

// A hint button shows only while its compass has a hint; its place in the row stays.
void CaliMagPageForm::setHintButton(QWidget* button, bool showing)
{
    QSizePolicy policy = button->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    button->setSizePolicy(policy);
    button->setStyleSheet(QLatin1String(kHintShowing));
    button->setEnabled(showing);
    button->setVisible(showing);
}

void CaliMagPageForm::flashLamp(bool ok)
{
    ZuRecordPort::flash(ui->label_CaliMagStartRxDataIcon, ok);
}

void CaliMagPageForm::updateGuide()
{
    const int p = qMax(m_builtInProgress, m_exProgress);
    int stage = -1;
    if (p >= 1 && p <= 29)
        stage = 1;
    else if (p >= 30 && p <= 59)
        stage = 2;
    else if (p >= 60 && p <= 99)
        stage = 3;
    else if (p == 0 || p == 100)
        stage = 0;
    if (stage < 0 || stage == m_guideStep) return;
    if (stage == 0) {
        for (QMovie* m : m_guideMovies)
            m->stop();
        ui->LabPicture->clear();
        ui->LabPicture->setStyleSheet(m_staticStyle);
        m_guideStep = 0;
        ui->LabInfoMsg->setText(p == 0 ? tr("msgStartCalibration") : tr("msgEndCalibration"));
        return;
    }
    if (m_guideStep > 0) m_guideMovies[m_guideStep - 1]->stop();
    QMovie* movie = m_guideMovies[stage - 1];
    movie->setScaledSize(ui->LabPicture->size());
    ui->LabPicture->setStyleSheet(QString());
    ui->LabPicture->setMovie(movie);
    movie->start();
    m_guideStep = stage;
    ui->LabInfoMsg->setText(tr(kStageKeys[stage - 1]));
}

void CaliMagPageForm::onUpdateCompassState(int state)
{
    if (m_builtInRunning == 1 || m_exRunning == 1) return;
    m_compassMode = state;
    applyCompassLayout(state);
    update();
}

void CaliMagPageForm::applyCompassLayout(int)
{
    showBoth();
}

void CaliMagPageForm::showBoth()
{
    ui->btn_CaliMagParaStartEnd->setEnabled(true);
    setBuiltInHidden(false);
    setExternalHidden(false);
}

void CaliMagPageForm::showBuiltInOnly()
{
    ui->btn_CaliMagParaStartEnd->setEnabled(true);
    setBuiltInHidden(false);
    setExternalHidden(true);
}

void CaliMagPageForm::hideBoth()
{
    ui->btn_CaliMagParaStartEnd->setEnabled(false);
    setBuiltInHidden(true);
    setExternalHidden(true);
}

void CaliMagPageForm::applyCompassLayoutIfIdle()
{
    if (m_builtInRunning != 1 && m_exRunning != 1) applyCompassLayout(m_compassMode);
}

void CaliMagPageForm::setCompassState(int state)
{
    m_compassMode = state;
    onUpdateCompassState(state);
}

void CaliMagPageForm::setBuiltInHidden(bool hide)
{
    for (QWidget* w : { static_cast<QWidget*>(ui->frame_XYFlat), static_cast<QWidget*>(ui->frame_XZFlat),
             static_cast<QWidget*>(ui->frame_YZFlat), static_cast<QWidget*>(ui->LabFlatXYScatter),
             static_cast<QWidget*>(ui->LabFlatYZScatter), static_cast<QWidget*>(ui->LabFlatXZScatter),
             static_cast<QWidget*>(ui->GroupBuiltIn) })
        w->setVisible(!hide);
    if (m_builtInRing) m_builtInRing->setVisible(!hide);
    ui->widget_ProBuiltln->setVisible(!hide);
}

void CaliMagPageForm::setExternalHidden(bool hide)
{
    for (QWidget* w : { static_cast<QWidget*>(ui->frame_XYFlat_Ex), static_cast<QWidget*>(ui->frame_XZFlat_Ex),
             static_cast<QWidget*>(ui->frame_YZFlat_Ex), static_cast<QWidget*>(ui->LabFlatXYScatter_EX),
             static_cast<QWidget*>(ui->LabFlatYZScatter_EX), static_cast<QWidget*>(ui->LabFlatXZScatter_EX),
             static_cast<QWidget*>(ui->GroupExternal) })
        w->setVisible(!hide);
    if (m_exRing) m_exRing->setVisible(!hide);
    ui->widget_ProExternal->setVisible(!hide);
}

void CaliMagPageForm::on_btnUnNormalBuiltln_clicked()
{
    if (!m_builtInMsgPanel) return;
    if (m_builtInMsgPanel->isHidden()) {
        m_builtInMsgPanel->move(ui->btnUnNormalBuiltln->x() + ui->GroupBuiltIn->x() - m_builtInMsgPanel->width() - 20,
            ui->btnUnNormalBuiltln->y() + ui->GroupBuiltIn->y());
        m_builtInMsgPanel->show();
        m_builtInMsgPanel->raise();
    } else {
        m_builtInMsgPanel->close();
    }
}

void CaliMagPageForm::on_btnUnNormalEx_clicked()
{
    if (!m_exMsgPanel) return;
    if (m_exMsgPanel->isHidden()) {
        m_exMsgPanel->move(ui->btnUnNormalEx->x() + ui->GroupExternal->x() - m_exMsgPanel->width() - 20,
            ui->btnUnNormalEx->y() + ui->GroupExternal->y());
        m_exMsgPanel->show();
        m_exMsgPanel->raise();
    } else {
        m_exMsgPanel->close();
    }
}

void CaliMagPageForm::on_btnQueryMagDecTips_clicked()
{
    if (!m_decTipForm) m_decTipForm = new ZuMagDecTipForm(this);
    m_decTipForm->show();
    m_decTipForm->raise();
}

void CaliMagPageForm::retranslate()
{
    ui->LabFlatXYScatter->setText(tr("LabFlatXYScatter"));
    ui->LabFlatYZScatter->setText(tr("LabFlatYZScatter"));
    ui->LabFlatXZScatter->setText(tr("LabFlatXZScatter"));
    ui->LabFlatXYScatter_EX->setText(tr("LabFlatXYScatter"));
    ui->LabFlatYZScatter_EX->setText(tr("LabFlatYZScatter"));
    ui->LabFlatXZScatter_EX->setText(tr("LabFlatXZScatter"));
    if (m_builtInRunning == 1)
        setButton(kButtonKeys[1], true);
    else
        setButton(kButtonKeys[0], false);
    ui->GroupBuiltIn->setTitle(tr("GroupBuiltIn"));
    ui->GroupExternal->setTitle(tr("GroupExternal"));
    ui->LabMagDecl->setText(tr("LabMagDecl"));
    if (m_builtInMsgPanel) m_builtInMsgPanel->retranslate();
    if (m_exMsgPanel) m_exMsgPanel->retranslate();
    if (m_builtInRing) m_builtInRing->setResultTexts(tr("LabUnNormal"), tr("LabThroughBy"));
    if (m_exRing) m_exRing->setResultTexts(tr("LabUnNormal"), tr("LabThroughBy"));
    ui->LabInfoTitle->setText(tr("LabInfoTitle"));
    if (m_guideStep >= 1 && m_guideStep <= 3)
        ui->LabInfoMsg->setText(tr(kStageKeys[m_guideStep - 1]));
    else if (m_guideStep == 0 && m_outcomeKey)
        ui->LabInfoMsg->setText(tr(m_outcomeKey));
    else if (m_guideStep == 0)
        ui->LabInfoMsg->setText(
            qMax(m_builtInProgress, m_exProgress) != 0 ? tr("msgEndCalibration") : tr("msgStartCalibration"));
    ui->btnQueryMagDecTips->setText(tr("BtnQuerymagDecTips"));
    if (m_decTipForm) m_decTipForm->retranslate();
}
