/*
 * Calibrates a built-in and an external compass with one button. Raw samples from the controller
 * go by signal to the plots and to a worker per compass, which reports progress and at the end a
 * result; the result, with the typed declination added, is sent back and its reply ends the run.
 * What differs between the compasses stands in kCompassDescs, so the methods take a Compass and
 * ask its description. The run state of each compass gates what is taken: samples and results
 * reaching an idle one are dropped. The mode decides whether the external compass takes part.
 */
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

#include <QEvent>
#include <QImageReader>
#include <QMovie>
#include <QRegularExpression>
#include <QTimer>
#include <QValidator>
#include <cstring>

namespace {
// The font family is not ASCII, so these style texts must be decoded as UTF-8, as setButton does.
const char* const kBlueStyle
    = "background-color:#1694F1;border:0px solid #0066FF;border-radius:2px;font-family:微软雅黑;"
      "border-radius: 15px;font:15pt;color:white";
const char* const kOrangeStyle = "background-color: #ED7D31;border:0px solid #0066FF;border-radius:2px;"
                                 "font-family:微软雅黑;border-radius: 15px;font:15pt;color:white";
// How sending the results ended, as the status line shows it.
enum { OutcomeSaved, OutcomeExSaved, OutcomeBothSaved, OutcomeNotSaved };
// Indexed by the outcome enum above; both lists must keep the same order.
const char* const kOutcomeKeys[] = { QT_TRANSLATE_NOOP("CaliMagPageForm", "MsgMagCaliSaved"),
    QT_TRANSLATE_NOOP("CaliMagPageForm", "MsgExMagCaliSaved"),
    QT_TRANSLATE_NOOP("CaliMagPageForm", "MsgBothMagCaliSaved"),
    QT_TRANSLATE_NOOP("CaliMagPageForm", "MsgMagCaliNotSaved") };
const char* const kHintShowing = "border-image: url(:/images/calimag/unnormal.png);";
const char* const kDeclIncomplete = QT_TRANSLATE_NOOP("CaliMagPageForm", "MsgMagDeclNotComplete");

using Fcs = ZUFcsProtocolBase;
using Form = Ui_CaliMagPageForm;

// The declination text: Acceptable for -180.0 to 180.0 with at most one decimal (tenths set),
// Intermediate for a start of a number that is not one yet (or lies outside), else Invalid.
QValidator::State declinationState(const QString& text, qint16* tenths)
{
    // The number is read in tenths to avoid rounding: "-12.5" gives 12 * 10 + 5 = 125 and, with
    // the sign, -125. "180" gives 1800 and is accepted; "180.1" gives 1801, fails the limit and
    // falls through to the second pattern, which makes it Intermediate. "12." and an empty text
    // are Intermediate as well, "1a" is Invalid.
    static const QRegularExpression whole(QStringLiteral("^(-?)([0-9]{1,3})(?:\\.([0-9]))?$"));
    static const QRegularExpression partial(QStringLiteral("^-?[0-9]*(?:\\.[0-9]*)?$"));
    const QRegularExpressionMatch m = whole.match(text);
    if (m.hasMatch()) {
        const int value = m.captured(2).toInt() * 10 + (m.capturedLength(3) ? m.captured(3).toInt() : 0);
        if (value <= 1800) {
            // Written only for an acceptable text; in the other cases the caller's value is
            // untouched.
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
        // One character replaces one, so the cursor position needs no change.
        input.replace(QLatin1Char(','), QLatin1Char('.'));
        return declinationState(input, nullptr);
    }
};

// Keys chosen at run time.
const char* const kButtonKeys[] = { QT_TRANSLATE_NOOP("CaliMagPageForm", "BtnStart"),
    QT_TRANSLATE_NOOP("CaliMagPageForm", "BtnStop"), QT_TRANSLATE_NOOP("CaliMagPageForm", "BtnEnd") };
// Entry 0 belongs to guide stage 1, since stage 0 is the still picture; the movies are indexed the
// same way.
const char* const kStageKeys[3] = { QT_TRANSLATE_NOOP("CaliMagPageForm", "msgStartCalibration1"),
    QT_TRANSLATE_NOOP("CaliMagPageForm", "msgStartCalibration2"),
    QT_TRANSLATE_NOOP("CaliMagPageForm", "msgStartCalibration3") };
// The captions of a compass's three plots, XY, YZ and XZ.
const char* const kPlotCaptionKeys[3] = { QT_TRANSLATE_NOOP("CaliMagPageForm", "LabFlatXYScatter"),
    QT_TRANSLATE_NOOP("CaliMagPageForm", "LabFlatYZScatter"),
    QT_TRANSLATE_NOOP("CaliMagPageForm", "LabFlatXZScatter") };

// The pictures of one vehicle type: the still one for stage 0 and the movies for stages 1 to 3.
struct GuideSet {
    PROTOCOL_TYPE vehicle;
    const char* picture;
    const char* movies[3];
};
const GuideSet kGuides[] = {
    { PROTOCOL_FCS_MR, "static.png", { "1.gif", "2.gif", "3.gif" } },
    { PROTOCOL_FCS_FW, "static_fw.png", { "1_fw.gif", "2_fw.gif", "3_fw.gif" } },
    { PROTOCOL_FCS_QP, "static_qp.png", { "1_qp.gif", "2_qp.gif", "3_qp.gif" } },
};

// Returns null for a type without a set of its own; chooseGuidePictures then keeps the pictures it
// has.
const GuideSet* guideOf(PROTOCOL_TYPE vehicleType)
{
    for (const GuideSet& g : kGuides)
        if (g.vehicle == vehicleType) return &g;
    return nullptr;
}

QString guidePath(const char* file)
{
    return QStringLiteral(":/images/calimag/") + QLatin1String(file);
}

} // namespace

// What one compass is: its records, widgets and texts, and where its flow differs from the
// other's.
struct CaliMagPageForm::CompassDesc {
    // Bit flags, joined with | in the table and tested by has(), so each new one needs the next
    // free power of two.
    enum Difference {
        OnlyInBothMode = 1, // commanded, started, fed and stopped only in the two-compass mode
        EndsAloneInBuiltInMode = 2, // its 100 percent alone shows End while the built-in compass runs alone
        LampOnEveryReply = 4, // each reply to its result flashes the lamp, red for a refusal
        EndsRunOnSingleSave = 8, // outside the two-compass mode a saved result ends its run (green flash)
        EndsRunWhenOwnFailed = 16, // two-compass mode: a saved result it had rejected ends its run
    };
    struct Records {
        uchar sampleId; // raw samples from the controller
        int (Fcs::*parseSample)(const uchar*, tMagRawData*);
        uchar resultId; // its result record and the controller's reply
        const uchar* (Fcs::*buildResult)(const uchar*, uchar&);
        int (Fcs::*parseResultReply)(const uchar*);
    };
    // Pointers to members of the generated form, so one table serves each page's own ui. The
    // frames are listed in another order than the plots; they are only shown and hidden together,
    // whereas the captions are paired by index with kPlotCaptionKeys.
    struct Widgets {
        CompassCorrectItem* Form::*plots[3]; // XY, YZ, XZ
        QFrame* Form::*frames[3]; // XY, XZ, YZ
        QLabel* Form::*captions[3]; // XY, YZ, XZ
        QGroupBox* Form::*group;
        QWidget* Form::*ringBox;
        QVBoxLayout* Form::*ringLayout;
        QPushButton* Form::*hintButton;
    };
    struct Texts {
        const char* groupTitle;
        const char* confirmFailed; // asked before sending a result that was rejected
        const char* sendFailed; // the controller refused the result
        int savedOutcome; // the controller took this result, the other's not (yet)
        const char* sendLog;
        const char* savedLog;
    };

    const char* name; // in log lines
    int which; // its selector in the start/stop record
    Records records;
    Widgets widgets;
    Texts texts;
    // The page's signals to its plots and to its worker.
    void (CaliMagPageForm::*toPlots)(tMagRawData);
    void (CaliMagPageForm::*toWorker)(tMagRawData);
    int differences;

    bool has(Difference d) const { return differences & d; }
};

// The constructor pairs entry i with m_compass[i], so the built-in compass must come first, as the
// BuiltInCompass and ExternalCompass indexes expect.
const CaliMagPageForm::CompassDesc CaliMagPageForm::kCompassDescs[CompassCount] = {
    { "built-in", BuiltIn,
        { Fcs::MagRawDataId, &Fcs::respondMagneticRawData, Fcs::MagResultId, &Fcs::SendMagCaliResult,
            &Fcs::respondSendMagCaliResult },
        { { &Form::widget_XYFlat, &Form::widget_YZFlat, &Form::widget_XZFlat },
            { &Form::frame_XYFlat, &Form::frame_XZFlat, &Form::frame_YZFlat },
            { &Form::LabFlatXYScatter, &Form::LabFlatYZScatter, &Form::LabFlatXZScatter }, &Form::GroupBuiltIn,
            &Form::widget_ProBuiltln, &Form::vLayoutProBuiltln, &Form::btnUnNormalBuiltln },
        { QT_TRANSLATE_NOOP("CaliMagPageForm", "GroupBuiltIn"),
            QT_TRANSLATE_NOOP("CaliMagPageForm", "MsgBuiltInMagCaliFailedConfirmSent"),
            QT_TRANSLATE_NOOP("CaliMagPageForm", "MsgSendingSoftHardMagFailed"), OutcomeSaved,
            "Send Magnetic data calibrated to your GNC", "Successful to send the Magetic Data Calibrated to your GNC" },
        &CaliMagPageForm::updateRawMagDataUI, &CaliMagPageForm::sendRawDataToWorkThrd,
        CompassDesc::EndsAloneInBuiltInMode | CompassDesc::EndsRunOnSingleSave },
    { "external", External,
        { Fcs::ExMagRawDataId, &Fcs::respondExMagneticRawData, Fcs::ExMagResultId, &Fcs::SendExMagCaliResult,
            &Fcs::respondSendExMagCaliResult },
        { { &Form::widget_XYFlat_Ex, &Form::widget_YZFlat_Ex, &Form::widget_XZFlat_Ex },
            { &Form::frame_XYFlat_Ex, &Form::frame_XZFlat_Ex, &Form::frame_YZFlat_Ex },
            { &Form::LabFlatXYScatter_EX, &Form::LabFlatYZScatter_EX, &Form::LabFlatXZScatter_EX },
            &Form::GroupExternal, &Form::widget_ProExternal, &Form::vLayoutProExternal, &Form::btnUnNormalEx },
        { QT_TRANSLATE_NOOP("CaliMagPageForm", "GroupExternal"),
            QT_TRANSLATE_NOOP("CaliMagPageForm", "MsgExMagCaliatedFailedConfirmSent"),
            QT_TRANSLATE_NOOP("CaliMagPageForm", "MsgSendingExeternalSoftHardMagFailed"), OutcomeExSaved,
            "Send External Magnetic Data Calibrated to your GNC",
            "Successful to send the External Magetic Data Calibrated to your GNC" },
        &CaliMagPageForm::updateExRawMagDataUI, &CaliMagPageForm::sendExRawDataToWorkThrd,
        CompassDesc::OnlyInBothMode | CompassDesc::LampOnEveryReply | CompassDesc::EndsRunWhenOwnFailed },
};

// The guide pictures live in this static library; registered once, by the first page.
static void initResources()
{
    // Q_INIT_RESOURCE may not be used inside a namespace, which is why this function stands
    // outside the anonymous one. Without the call the linker may drop the pictures from a static
    // library.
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
{
    // Must come before the first guide picture is loaded further down.
    initResources();
    ui->setupUi(this);
    m_port->setLooper(looper);
    m_port->on(Fcs::MagCalibrateId, [this](const uchar* r) { handleCalibrateReply(r); });
    for (int i = 0; i < CompassCount; ++i) {
        // The handlers below capture this reference. It stays valid because m_compass is part of
        // the page.
        Compass& c = m_compass[i];
        c.desc = &kCompassDescs[i];
        c.worker = new CaliMagWorkTask;
        // Samples need both conditions: run says that the controller was told to start, collecting
        // that the worker was started for this run.
        m_port->on(c.desc->records.sampleId, [this, &c](const uchar* r) {
            if (c.run != Run::Idle && c.collecting) handleRawSample(c, r);
        });
        m_port->on(c.desc->records.resultId, [this, &c](const uchar* r) {
            if (c.run != Run::Idle) handleResultReply(c, r);
        });
    }
    // The two-compass transfer's steps wait on the reply timer.
    connect(m_port, &ZuRecordPort::replyTimedOut, this, &CaliMagPageForm::onTransTimeOut);
    // The rings do not exist yet at this point, so the layout code tests for a null ring.
    applyCompassLayout(m_compassMode);
    // The multirotor set, entry 0, stands in until setProtocol brings a vehicle type.
    for (int i = 0; i < 3; ++i)
        m_guideMovies[i] = new QMovie(guidePath(kGuides[0].movies[i]), QByteArray(), this);
    m_staticPicture = QPixmap(guidePath(kGuides[0].picture));
    // The label's resize events are watched so that the guide picture can follow its size.
    ui->LabPicture->installEventFilter(this);
    fitGuidePicture();
}

CaliMagPageForm::~CaliMagPageForm()
{
    // First no more messages, so no new samples reach the workers while they are being stopped.
    if (m_looper) m_looper->removeMsgHandler(this);
    for (Compass& c : m_compass)
        c.worker->stopTask();
    // Stopping and waiting are separate loops, so both threads wind down at the same time. A
    // worker may be deleted only after its thread has ended.
    for (Compass& c : m_compass) {
        c.worker->wait();
        delete c.worker;
    }
    delete ui;
}

void CaliMagPageForm::setWorkerIntervalMs(int ms)
{
    for (Compass& c : m_compass)
        c.worker->setIntervalMs(ms);
}

void CaliMagPageForm::setProtocol(ZUProtocolBase* protocol)
{
    const bool first = m_protocol == nullptr;
    m_protocol = protocol;
    m_port->setProtocol(dynamic_cast<ZUFcsProtocolBase*>(protocol));
    const PROTOCOL_TYPE type = protocol ? protocol->getProtocolType() : PROTOCOL_NONE;
    setVehicleType(type);
    chooseGuidePictures(type);
    if (first) buildOnce();
}

void CaliMagPageForm::chooseGuidePictures(PROTOCOL_TYPE vehicleType)
{
    // Types without a picture set leave the present pictures in place.
    const GuideSet* g = guideOf(vehicleType);
    if (!g) return;
    m_staticPicture = QPixmap(guidePath(g->picture));
    if (m_guideStep == 0) fitGuidePicture();
    for (int i = 0; i < 3; ++i) {
        // The movie now on show keeps its file, since changing it would break off the playing; the
        // other two are switched.
        if (m_guideStep == i + 1) continue;
        m_guideMovies[i]->setFileName(guidePath(g->movies[i]));
    }
}

void CaliMagPageForm::buildOnce()
{
    // Signals that cross to another thread are queued, and Qt can queue only argument types that
    // are registered.
    qRegisterMetaType<tMagRawData>("tMagRawData");
    qRegisterMetaType<tHSMagCaliPara>("tHSMagCaliPara");
    for (Compass& c : m_compass) {
        // The page is given as the receiver, so these lambdas run in the page's thread and may
        // touch widgets, also when the worker's thread emits.
        connect(this, c.desc->toPlots, this, [this, &c](tMagRawData s) { addPoint(c, s); });
        connect(c.worker, &CaliMagWorkTask::magCaliProg, this, [this, &c](int p) { onProgress(c, p); });
        connect(c.worker, &CaliMagWorkTask::magCaliFailed, this, [this, &c] { onBufferFull(c); });
        connect(this, c.desc->toWorker, c.worker, &CaliMagWorkTask::onReadMagRawData);
        connect(c.worker, &CaliMagWorkTask::magCalibratedResult, this,
            [this, &c](tHSMagCaliPara rec, bool ok) { takeResult(c, rec, ok); });
    }
    for (Compass& c : m_compass) {
        c.ring = new ProgressView;
        c.ring->setFixedSize(120, 120);
        (ui->*c.desc->widgets.ringLayout)->addWidget(c.ring);
    }
    for (Compass& c : m_compass)
        setHintButton(c, false);
    for (Compass& c : m_compass) {
        c.msgPanel = new CalMsgForm(this);
        c.msgPanel->hide();
    }
    m_validator = new DeclinationValidator(this);
    ui->lineMagDecl->setValidator(m_validator);
    // Runs last, because it also sets the texts of the rings and panels made above.
    retranslate();
}

void CaliMagPageForm::handleMessage(const tdu1* msg, int len, bool ok)
{
    m_port->receive(msg, len, ok);
}

// The external compass takes part only in the two-compass mode, the built-in one whatever the mode
// is.
bool CaliMagPageForm::runsNow(const Compass& c) const
{
    return m_compassMode == ModeBoth || !c.desc->has(CompassDesc::OnlyInBothMode);
}

// The run state changes at once, without waiting for the controller's reply. A start for Both in
// the built-in mode leaves the external compass idle, because runsNow() is false for it.
void CaliMagPageForm::sendCompassCommand(bool start, int which)
{
    const uchar flag = start ? 1 : 0;
    // The flag is captured by value, and the record is that one byte, hence the length 1.
    m_port->sendRequest([flag](ZUFcsProtocolBase* p, uchar& len) {
        len = 1;
        return p->calibrateCompass(&flag, len);
    });
    for (Compass& c : m_compass)
        if ((which == Both || which == c.desc->which) && runsNow(c)) c.run = start ? Run::Running : Run::Idle;
}

void CaliMagPageForm::handleCalibrateReply(const uchar* record)
{
    // The reply does not say which command it answers. The log takes the built-in compass's state,
    // which sendCompassCommand has already set.
    const int rc = m_port->protocol()->respondCalibrationCompass(record);
    if (rc == 0)
        ZULogger::instance()->debug('R', "Successful to %s to Magnetic calibration",
            m_compass[BuiltInCompass].run != Run::Idle ? "start" : "stop");
    flashLamp(rc == 0);
}

// A sample is dropped when it does not parse, when the compass already has its accepted result, or
// when the mode leaves the compass out. Otherwise it goes to the plot and to the worker, in that
// order.
void CaliMagPageForm::handleRawSample(Compass& c, const uchar* record)
{
    tMagRawData s {};
    if ((m_port->protocol()->*c.desc->records.parseSample)(record, &s) != 0 || c.run == Run::Accepted
        || m_compassMode == ModeNone || !runsNow(c)) {
        return;
    }
    emit(this->*c.desc->toPlots)(s);
    emit(this->*c.desc->toWorker)(s);
}

// Stores the declination in tenths of a degree, so "12.5" becomes 125. On an empty or unfinished
// text it informs the user, returns false and leaves the earlier value in place.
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

// A start resets the display, commands the controller and starts the workers. A second click
// either sends results or stops the run. Example in the two-compass mode: built-in at 100 with an
// accepted result, external at 60. Sending is chosen, the external compass is rejected as it has
// no result, and the built-in result goes out alone. The declination is read on both clicks, so a
// value corrected during the run is the one sent.
void CaliMagPageForm::on_btn_CaliMagParaStartEnd_clicked(bool on)
{
    if (!readDeclination()) {
        // Refused: the button stays as it was, so the next click does what it shows.
        ui->btn_CaliMagParaStartEnd->setChecked(!on);
        return;
    }
    Compass& builtIn = m_compass[BuiltInCompass];
    Compass& external = m_compass[ExternalCompass];
    if (on) {
        // Puts the start text back itself: when the guide already stands at stage 0, updateGuide
        // finds no change of stage and leaves the line alone.
        showOutcome(nullptr);
        setButton(kButtonKeys[1], true);
        for (Compass& c : m_compass)
            onProgress(c, 0);
        // The command goes first, as it sets the run state that lets samples through.
        sendCompassCommand(true, Both);
        for (Compass& c : m_compass) {
            if (!runsNow(c)) continue;
            // Old points go before the worker starts, so the plots hold this run's samples only.
            clearPlots(c);
            c.worker->startTask(TargetSamples);
            c.collecting = true;
            c.progress = 0;
            setHintButton(c, false);
        }
        ZULogger::instance()->info('S', "Start Calibrating Magnetic");
        return;
    }
    bool wouldSend = false;
    if (m_compassMode == ModeBuiltIn)
        wouldSend = builtIn.progress == 100 && !builtIn.failed;
    else if (m_compassMode == ModeBoth)
        wouldSend = builtIn.progress == 100 || external.progress == 100;
    if (wouldSend) {
        // A compass still running without a result of this run has nothing to send.
        for (Compass& c : m_compass)
            if (runsNow(c) && c.run == Run::Running) reject(c);
        // In the built-in mode the rejection above may have removed the only result. At 100
        // percent with no result yet, the click therefore ends as a plain stop.
        if (m_compassMode == ModeBuiltIn) wouldSend = !builtIn.failed;
    }
    if (wouldSend) {
        sendResults();
        return;
    }
    if (m_compassMode == ModeBuiltIn || m_compassMode == ModeBoth) setButton(kButtonKeys[0], false);
    sendCompassCommand(false, Both);
    for (Compass& c : m_compass)
        if (runsNow(c)) stopCompass(c);
    ZULogger::instance()->info('S', "Stop to Calibrate Magnetic");
}

// Ends the local side only: worker, sample intake and hint button. The controller is told
// separately through sendCompassCommand.
void CaliMagPageForm::stopCompass(Compass& c)
{
    c.worker->stopTask();
    c.collecting = false;
    setHintButton(c, false);
}

// Marks the compass as failed on its ring and with the hint button, and stops it alone on the
// controller, so the other one can go on. The stop command also sets it idle, by which later
// samples are dropped. The worker is left for stopCompass or sendResults to stop.
void CaliMagPageForm::reject(Compass& c)
{
    c.failed = true;
    if (c.run == Run::Accepted) c.run = Run::Running;
    if (c.ring) c.ring->setFailed();
    setHintButton(c, true);
    sendCompassCommand(false, c.desc->which);
}

void CaliMagPageForm::takeResult(Compass& c, const tHSMagCaliPara& rec, bool ok)
{
    // The result is delivered from the worker, so it may arrive after the run was stopped; it then
    // belongs to no run and is ignored.
    if (c.run == Run::Idle) return;
    if (ok) {
        c.failed = false;
        // From here on further samples are dropped, and resultRequest agrees to build a record
        // from c.result.
        c.run = Run::Accepted;
        c.result = rec;
    } else {
        reject(c);
    }
}

// Ends the run by clicking the button, so it takes the same path as a stop by the user. The checks
// keep a late signal from starting a new run: the click may only happen while the button is down.
void CaliMagPageForm::onBufferFull(Compass& c)
{
    if (c.run == Run::Idle || !c.collecting || !ui->btn_CaliMagParaStartEnd->isChecked()) return;
    ui->btn_CaliMagParaStartEnd->click();
    ZuCustomMessageBox::error(nullptr, tr("MsgError"), tr("MsgCalibrationFailed"));
}

// With two good results the timed transfer sends the built-in one, then the external one, then the
// stop. With one rejected, the other goes out once, outside that sequence, and handleResultReply
// ends the run when it is saved.
void CaliMagPageForm::sendResults()
{
    Compass& builtIn = m_compass[BuiltInCompass];
    if (m_compassMode == ModeBuiltIn) {
        if (!builtIn.failed) confirmAndSend(builtIn);
        return;
    }
    if (m_compassMode != ModeBoth) return;
    if (!builtIn.failed && !m_compass[ExternalCompass].failed) {
        m_sendStep = StepBuiltIn;
        // Counts for the transfer as a whole; it is not reset between the two results.
        m_sendRetries = 0;
        sendBothStep();
        return;
    }
    // A rejected compass's worker stops; the other's result (if any) goes alone.
    for (Compass& c : m_compass)
        if (c.failed) c.worker->stopTask();
    for (Compass& c : m_compass)
        if (!c.failed) confirmAndSend(c);
}

void CaliMagPageForm::confirmAndSend(Compass& c)
{
    if (c.failed
        && ZuCustomMessageBox::question(nullptr, tr("MsgQuestion"), tr(c.desc->texts.confirmFailed),
               QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::No)
            != QDialogButtonBox::Yes)
        return;
    m_port->sendRequest(resultRequest(c));
    ZULogger::instance()->debug('S', "%s", c.desc->texts.sendLog);
}

// Gives an empty builder unless the compass has an accepted result of this run, so an older record
// still held in c.result cannot be sent by mistake.
MsgLooper::RequestBuilder CaliMagPageForm::resultRequest(Compass& c)
{
    if (c.run != Run::Accepted) {
        ZULogger::instance()->warn('S', "No %s compass result of this run to send", c.desc->name);
        return {};
    }
    // The worker's result gets its declination here, at sending time.
    c.result.magDecl = m_declTenths;
    // Builder and record are captured as copies, so the request keeps its bytes even if c.result
    // changes before it is built.
    const tHSMagCaliPara rec = c.result;
    const auto build = c.desc->records.buildResult;
    return [rec, build](ZUFcsProtocolBase* p, uchar& len) {
        len = uchar(sizeof rec);
        return (p->*build)(reinterpret_cast<const uchar*>(&rec), len);
    };
}

// Each send of a compass's result waits for the reply timer: a reply only moves the step on,
// the timer's end runs the next step (or the same one again).
void CaliMagPageForm::sendBothStep()
{
    // The last step: both results are through, so the controller and both workers are stopped and
    // no timer is started again.
    if (m_sendStep == StepStop) {
        sendCompassCommand(false, Both);
        for (Compass& c : m_compass)
            stopCompass(c);
        return;
    }
    if (m_sendStep != StepBuiltIn && m_sendStep != StepExternal) return;
    // Works only while StepBuiltIn and StepExternal follow each other in the order of m_compass.
    Compass& c = m_compass[m_sendStep - StepBuiltIn];
    m_port->send(resultRequest(c), c.desc->records.resultId, m_transferMs);
    ZULogger::instance()->info('S', "sendMagDecBoth data calibrated to your GNC");
}

void CaliMagPageForm::onTransTimeOut()
{
    m_port->stopTimer();
    // The same step runs again if no good reply has moved m_sendStep, otherwise the next one does.
    // When the retries are used up, the status line reports that nothing was saved and an error
    // box opens.
    if (m_sendRetries <= MaxTransferRetries) {
        ++m_sendRetries;
        sendBothStep();
    } else {
        showOutcome(kOutcomeKeys[OutcomeNotSaved]);
        ZuCustomMessageBox::error(nullptr, tr("MsgError"), tr("CaliMagSendBothDecTimeOut"));
    }
}

// Handles the controller's answer to a sent result. A refusal returns before m_sendStep moves, so
// in the two-compass transfer the next timer end sends the same result again. A saved result sets
// the status line: the compass's own text first, and the text for both once the other is saved
// too.
void CaliMagPageForm::handleResultReply(Compass& c, const uchar* record)
{
    const CompassDesc& d = *c.desc;
    const int rc = (m_port->protocol()->*d.records.parseResultReply)(record);
    if (d.has(CompassDesc::LampOnEveryReply)) flashLamp(rc == 0);
    setButton(kButtonKeys[0], false);
    if (rc != 0) {
        showOutcome(kOutcomeKeys[OutcomeNotSaved]);
        ZuCustomMessageBox::error(nullptr, tr("MsgError"), tr(d.texts.sendFailed));
        return;
    }
    c.saved = true;
    Compass& o = other(c);
    showOutcome(kOutcomeKeys[o.saved ? OutcomeBothSaved : d.texts.savedOutcome]);
    if (m_compassMode != ModeBoth) {
        if (d.has(CompassDesc::EndsRunOnSingleSave)) {
            sendCompassCommand(false, d.which);
            stopCompass(c);
            flashLamp(true);
        }
    } else {
        // With both results good, neither branch below ends the run; the stop follows as the last
        // step of sendBothStep.
        ++m_sendStep;
        // The other compass was rejected: its result does not follow, this run ends here.
        if (o.failed) {
            // The rejected compass was already stopped on the controller by reject(), so only this
            // one needs the command, while both need their local side ended.
            sendCompassCommand(false, d.which);
            stopCompass(c);
            stopCompass(o);
        } else if (c.failed && d.has(CompassDesc::EndsRunWhenOwnFailed)) {
            sendCompassCommand(false, d.which);
            stopCompass(c);
        }
    }
    ZULogger::instance()->debug('R', "%s", d.texts.savedLog);
}

// Display.

void CaliMagPageForm::addPoint(Compass& c, const tMagRawData& s)
{
    const CompassDesc& d = *c.desc;
    (ui->*d.widgets.plots[0])->addPoint(s.x, s.y);
    (ui->*d.widgets.plots[1])->addPoint(s.y, s.z);
    (ui->*d.widgets.plots[2])->addPoint(s.x, s.z);
}

void CaliMagPageForm::clearPlots(Compass& c)
{
    for (CompassCorrectItem* Form::*p : c.desc->widgets.plots)
        (ui->*p)->clearPoints();
}

// Receives 0 at the start of a run and the worker's percentages after that. End appears at 100: in
// the built-in mode for the built-in compass alone, otherwise when the second of the two gets
// there.
void CaliMagPageForm::onProgress(Compass& c, int p)
{
    if (c.ring) c.ring->setValue(p);
    // An unchanged value stops here, so the button and the guide are not set again for it.
    if (p == c.progress) return;
    c.progress = p;
    const bool alone = c.desc->has(CompassDesc::EndsAloneInBuiltInMode) && m_compassMode == ModeBuiltIn;
    if (p == 100 && (alone || other(c).progress == 100)) setButton(kButtonKeys[2], true);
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
    // The saved flags go with the old outcome; otherwise one saved result of the new run would be
    // reported as both saved, on the strength of the last run.
    if (!key)
        for (Compass& c : m_compass)
            c.saved = false;
    if (key)
        ui->LabInfoMsg->setText(tr(key));
    else if (m_guideStep == 0)
        ui->LabInfoMsg->setText(tr("msgStartCalibration"));
}

// A hint button shows only while its compass has a hint; its place in the row stays.
void CaliMagPageForm::setHintButton(Compass& c, bool showing)
{
    QPushButton* button = ui->*c.desc->widgets.hintButton;
    QSizePolicy policy = button->sizePolicy();
    // Keeps the layout from closing the gap when the button hides.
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

// The compass that is further on sets the stage: 20 and 45 percent give 45, so stage 2 and the
// second movie. Both 0 and 100 lead back to the still picture, with the start or the end text. A
// value outside 0 to 100 changes nothing.
void CaliMagPageForm::updateGuide()
{
    const int p = qMax(m_compass[BuiltInCompass].progress, m_compass[ExternalCompass].progress);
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
        // Takes the movie off the label before the still picture is set.
        ui->LabPicture->clear();
        m_guideStep = 0;
        fitGuidePicture();
        ui->LabInfoMsg->setText(p == 0 ? tr("msgStartCalibration") : tr("msgEndCalibration"));
        return;
    }
    if (m_guideStep > 0) m_guideMovies[m_guideStep - 1]->stop();
    QMovie* movie = m_guideMovies[stage - 1];
    // Set before fitGuidePicture, which picks the movie to scale by this number.
    m_guideStep = stage;
    fitGuidePicture();
    ui->LabPicture->setMovie(movie);
    movie->start();
    ui->LabInfoMsg->setText(tr(kStageKeys[stage - 1]));
}

// The guide picture as large as its label allows, in its own proportions, centred.
void CaliMagPageForm::fitGuidePicture()
{
    QLabel* label = ui->LabPicture;
    if (m_guideStep == 0) {
        label->setPixmap(m_staticPicture.isNull()
                ? QPixmap()
                : m_staticPicture.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        return;
    }
    QMovie* movie = m_guideMovies[m_guideStep - 1];
    // The natural size is read from the file, because the movie's own frames may already be scaled
    // to an earlier label size.
    const QSize natural = QImageReader(movie->fileName()).size();
    if (natural.isValid()) movie->setScaledSize(natural.scaled(label->size(), Qt::KeepAspectRatio));
}

bool CaliMagPageForm::eventFilter(QObject* watched, QEvent* event)
{
    // The event arrives after the label has its new size, so fitting can use label->size(). The
    // event itself is passed on.
    if (watched == ui->LabPicture && event->type() == QEvent::Resize) fitGuidePicture();
    return ZUPrivateWidget::eventFilter(watched, event);
}

void CaliMagPageForm::onUpdateCompassState(int state)
{
    // While either compass has a run, the call returns and the layout stays as it is.
    for (const Compass& c : m_compass)
        if (c.run != Run::Idle) return;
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
    for (const Compass& c : m_compass)
        if (c.run != Run::Idle) return;
    applyCompassLayout(m_compassMode);
}

void CaliMagPageForm::setCompassState(int state)
{
    m_compassMode = state;
    onUpdateCompassState(state);
}

void CaliMagPageForm::setCompassHidden(Compass& c, bool hide)
{
    const CompassDesc& d = *c.desc;
    for (QFrame* Form::*f : d.widgets.frames)
        (ui->*f)->setVisible(!hide);
    for (QLabel* Form::*l : d.widgets.captions)
        (ui->*l)->setVisible(!hide);
    (ui->*d.widgets.group)->setVisible(!hide);
    // Null until buildOnce has made the rings; the constructor already comes through here.
    if (c.ring) c.ring->setVisible(!hide);
    (ui->*d.widgets.ringBox)->setVisible(!hide);
}

void CaliMagPageForm::toggleMsgPanel(Compass& c)
{
    CalMsgForm* panel = c.msgPanel;
    if (!panel) return;
    if (panel->isHidden()) {
        const QWidget* button = ui->*c.desc->widgets.hintButton;
        const QWidget* group = ui->*c.desc->widgets.group;
        // The panel goes to the left of the hint button with a gap of 20: button at 300, group at
        // 40 and a panel 200 wide give x = 300 + 40 - 200 - 20 = 120. The group's position is
        // added because a widget's x and y count from its parent.
        panel->move(button->x() + group->x() - panel->width() - 20, button->y() + group->y());
        panel->show();
        panel->raise();
    } else {
        panel->close();
    }
}

void CaliMagPageForm::on_btnQueryMagDecTips_clicked()
{
    // Made on first use and kept, so later clicks only bring it to the front; retranslate skips it
    // until then.
    if (!m_decTipForm) m_decTipForm = new ZuMagDecTipForm(this);
    m_decTipForm->show();
    m_decTipForm->raise();
}

// Puts the texts chosen at run time back according to the present state. The status line follows
// the guide: the stage text while a movie runs, otherwise the last sending outcome, otherwise the
// start or end text by progress. Panels, rings and the tip window may not exist yet and are tested
// first.
void CaliMagPageForm::retranslate()
{
    for (const Compass& c : m_compass)
        for (int i = 0; i < 3; ++i)
            (ui->*c.desc->widgets.captions[i])->setText(tr(kPlotCaptionKeys[i]));
    if (m_compass[BuiltInCompass].run != Run::Idle)
        setButton(kButtonKeys[1], true);
    else
        setButton(kButtonKeys[0], false);
    for (const Compass& c : m_compass)
        (ui->*c.desc->widgets.group)->setTitle(tr(c.desc->texts.groupTitle));
    ui->LabMagDecl->setText(tr("LabMagDecl"));
    for (const Compass& c : m_compass)
        if (c.msgPanel) c.msgPanel->retranslate();
    for (const Compass& c : m_compass)
        if (c.ring) c.ring->setResultTexts(tr("LabUnNormal"), tr("LabThroughBy"));
    ui->LabInfoTitle->setText(tr("LabInfoTitle"));
    if (m_guideStep >= 1 && m_guideStep <= 3)
        ui->LabInfoMsg->setText(tr(kStageKeys[m_guideStep - 1]));
    else if (m_guideStep == 0 && m_outcomeKey)
        ui->LabInfoMsg->setText(tr(m_outcomeKey));
    else if (m_guideStep == 0)
        ui->LabInfoMsg->setText(qMax(m_compass[BuiltInCompass].progress, m_compass[ExternalCompass].progress) != 0
                ? tr("msgEndCalibration")
                : tr("msgStartCalibration"));
    ui->btnQueryMagDecTips->setText(tr("BtnQuerymagDecTips"));
    if (m_decTipForm) m_decTipForm->retranslate();
}
