/*
 * Walks the user through five steps in fixed order, each acting on the second of two clicks.
 * Telemetry dispatches keep a time-stamped wait-mode flag, which the second step and the three
 * pulse steps check before they count a click. A pulse step records itself as pending and emits a
 * signal; the answer comes back through onSendEndAdjust, which marks the step done and enables the
 * next button. A confirmed end, an abandoned calibration and leaving the form mid-way all go
 * through resetSteps, so flags, pending step and buttons return to the start together.
 */
#include "zuescadjustmentform.h"

#include "msglooper.h"
#include "telemetrydata.h"
#include "zucustommessagebox.h"
#include "zuenginelayoutsettingform.h"
#include "zulogger.h"
#include "zutext.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <cstddef>

namespace {

const char kContext[] = "ZuESCAdjustmentForm";

QString buttonStyle(const char* background, const char* disabled)
{
    return QString::fromUtf8("QPushButton{border-radius:15px;padding-top:1px;padding-bottom:1px;padding-left:2px;"
                             "padding-right:2px;background-color:%1;color:white;border:none;"
                             "font-family:微软雅黑;font:12pt;}QPushButton:disabled{background-color:%2;}")
        .arg(QLatin1String(background), QLatin1String(disabled));
}

const QString& openStyle()
{
    static const QString s = buttonStyle("#FD633C", "rgb(185, 185, 185)");
    return s;
}

// Uses the same green for the normal and the disabled state, because setDone disables the button
// it marks: with the grey of openStyle a finished step would look like one not yet reached.
const QString& doneStyle()
{
    static const QString s = buttonStyle("#1ECD3F", "#1ECD3F");
    return s;
}

const char kGreyArrow[] = "border-image: url(:/images/basic/UnAdjust.png);";
const char kGreenArrow[] = "border-image: url(:/images/basic/Adjust.png);";

struct ButtonSpec {
    const char* name;
    const char* key;
    const char* arrow; // the label under it, null for the last (object names, not captions)
};
// In the order of the Step enum, since the step number indexes this table and m_buttons. The names
// are also what connectSlotsByName matches: btnScull reaches on_btnScull_clicked, so renaming one
// without its slot leaves the button dead.
const ButtonSpec kButtons[ZuESCAdjustmentForm::StepCount] = {
    { "btnScull", QT_TRANSLATE_NOOP("ZuESCAdjustmentForm", "btnScull"),
        "Lab"
        "ScullPicure" },
    { "btnWaitFly", QT_TRANSLATE_NOOP("ZuESCAdjustmentForm", "btnWaitFly"),
        "Lab"
        "WaitFlyPicure" },
    { "btnMaxOil", QT_TRANSLATE_NOOP("ZuESCAdjustmentForm", "btnMaxOil"),
        "Lab"
        "MaxOilPicure" },
    { "btnPowerOn", QT_TRANSLATE_NOOP("ZuESCAdjustmentForm", "btnPowerOn"),
        "Lab"
        "PowerOn" },
    { "btnEndAdjust", QT_TRANSLATE_NOOP("ZuESCAdjustmentForm", "btnEndAdjust"), nullptr },
};

// Indexed by the ESCAdjustType value, so the order must follow the enum: a failed
// ESC_ADJUST_POWER_ON, value 1, shows the second key.
const char* const kFailureKeys[] = {
    QT_TRANSLATE_NOOP("ZuESCAdjustmentForm", "MsgESCUpDataMAXOILFailed"),
    QT_TRANSLATE_NOOP("ZuESCAdjustmentForm", "MsgESCUpDataPOWERONFailed"),
    QT_TRANSLATE_NOOP("ZuESCAdjustmentForm", "MsgESCUpDataADJIUSTENDLFailed"),
};

// The flight-control state byte of the vehicle's main block; false for a dispatch that does
// not count for the vehicle type.
bool countingState(PROTOCOL_TYPE vehicleType, const DispatchedTelemetryData& d, quint8& state)
{
    using D = DispatchedTelemetryData;
    // The byte is read by its offset in the raw record, so the record must have the layout of the
    // struct named in offsetof. When false is returned, state is left untouched.
    if (vehicleType == PROTOCOL_FCS_MR) {
        if (d.updateKind != D::kind(PROTOCOL_FCS_MR, D::HfPart)) return false;
        state = d.mr.hfRecord[offsetof(tMrHfTelemetry, fcMode)];
    } else if (vehicleType == PROTOCOL_FCS_FW) {
        if (d.updateKind != D::kind(PROTOCOL_FCS_FW, D::HfPart)) return false;
        state = d.fw.hfRecord[offsetof(tFwHfTelemetry, fcMode)];
    } else {
        // Vehicle types other than the two above land here, PROTOCOL_NONE included.
        if (d.updateKind != D::kind(PROTOCOL_FCS_QP, D::HfPart)) return false;
        state = d.qp.hfRecord[offsetof(tQpHfTelemetry, fcMode)];
    }
    return true;
}

} // namespace

// An empty clock falls back to the system time. buildForm must come before resetSteps, which
// reaches the buttons and arrows through pointers that are null until then. The button captions
// arrive only with retranslate.
ZuESCAdjustmentForm::ZuESCAdjustmentForm(QWidget* parent, MsgLooper* looper, Clock clock)
    : ZUPrivateWidget(parent, looper)
    , m_clock(clock ? std::move(clock) : Clock([] { return QDateTime::currentMSecsSinceEpoch(); }))
    , m_help(this, QStringLiteral(":/resources/basic_escadjust_%1.html"), 25, 30)
{
    buildForm();
    resetSteps();
}

ZuESCAdjustmentForm::~ZuESCAdjustmentForm() = default;

// An empty clock is ignored, because m_clock is called without a test elsewhere.
void ZuESCAdjustmentForm::setClock(Clock clock)
{
    if (!clock) return;
    // The window opens again on the new time line.
    m_clock = std::move(clock);
    m_windowStart = m_clock();
}

void ZuESCAdjustmentForm::buildForm()
{
    setObjectName(QLatin1String(kContext));
    resize(640, 536);
    setWindowTitle(tr("MsgESCAdjForm"));
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addStretch(1);
    m_tipButton = new QPushButton(this);
    m_tipButton->setObjectName(QStringLiteral("btnDescMsgTip"));
    m_tipButton->setFixedSize(25, 25);
    m_tipButton->setStyleSheet(QStringLiteral("border-image: url(:/images/utils/msgMore.png);"));
    top->addWidget(m_tipButton);
    outer->addLayout(top);
    outer->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto* row = new QHBoxLayout;
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* column = new QVBoxLayout;
    for (int i = 0; i < StepCount; ++i) {
        auto* b = new QPushButton(this);
        b->setObjectName(QLatin1String(kButtons[i].name));
        b->setMinimumHeight(35);
        b->setMaximumWidth(600);
        if (i == StepScull || i == StepEnd) b->setMinimumWidth(300);
        // A held button is one click, never a double click.
        b->setAutoRepeat(false);
        b->setAutoExclusive(true);
        b->setAutoDefault(true);
        column->addWidget(b);
        m_buttons[i] = b;
        if (!kButtons[i].arrow) continue;
        auto* arrowRow = new QHBoxLayout;
        arrowRow->addStretch(1);
        auto* arrow = new QLabel(this);
        arrow->setObjectName(QLatin1String(kButtons[i].arrow));
        arrow->setMinimumSize(25, 25);
        arrowRow->addWidget(arrow);
        arrowRow->addStretch(1);
        column->addLayout(arrowRow);
        m_arrows[i] = arrow;
    }
    row->addLayout(column);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->setStretch(0, 1);
    row->setStretch(1, 2);
    row->setStretch(2, 1);
    outer->addLayout(row);
    outer->addItem(new QSpacerItem(20, 30, QSizePolicy::Minimum, QSizePolicy::Fixed));

    auto* noticeRow = new QHBoxLayout;
    noticeRow->addStretch(1);
    m_notice = new QLabel(this);
    m_notice->setObjectName(QStringLiteral("escStopNotice"));
    m_notice->setWordWrap(true);
    m_notice->setFixedWidth(600);
    m_notice->setStyleSheet(QString::fromUtf8("color: white; background-color: #C62828; border-radius: 6px; "
                                              "padding: 3px 6px; font-family:微软雅黑; font: 10pt;"));
    m_notice->hide();
    noticeRow->addWidget(m_notice);
    noticeRow->addStretch(1);
    outer->addLayout(noticeRow);

    auto* infoRow = new QHBoxLayout;
    infoRow->addStretch(1);
    m_info = new QLabel(this);
    m_info->setObjectName(QStringLiteral("LabMsgInfo"));
    m_info->setWordWrap(true);
    m_info->setMinimumSize(500, 100);
    m_info->setMaximumHeight(500);
    m_info->setStyleSheet(QString::fromUtf8("color: rgb(244, 29, 0); font-family:微软雅黑; font: 12pt;"));
    infoRow->addWidget(m_info);
    infoRow->addStretch(1);
    outer->addLayout(infoRow);
    outer->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // Has to run once the buttons exist and have their object names: it searches the children at
    // the moment of the call, and one named later would not be wired.
    QMetaObject::connectSlotsByName(this);
}

void ZuESCAdjustmentForm::retranslate()
{
    for (int i = 0; i < StepCount; ++i)
        m_buttons[i]->setText(tr(kButtons[i].key));
    m_info->setText(tr("LabMsgInfo"));
    showNotice();
    m_help.toggle(m_tipButton, true);
}

// The notice is held as keys, not as text, so retranslate can redraw it in a new language. Callers
// change the keys first and then call this.
void ZuESCAdjustmentForm::showNotice()
{
    m_notice->setVisible(m_noticeWhy != nullptr);
    if (!m_noticeWhy) return;
    QString text = tr(m_noticeWhy);
    if (m_noticePulse) text += QLatin1Char('\n') + tr(m_noticePulse);
    m_notice->setText(text);
}

void ZuESCAdjustmentForm::on_btnDescMsgTip_clicked()
{
    m_help.toggle(m_tipButton, false);
}

void ZuESCAdjustmentForm::handleMessage(const tdu1*, int, bool) { }

// Leaves the wait mode, the telemetry time and the notice keys alone. Window step -1 matches no
// button, so the next click on a step counts as its first.
void ZuESCAdjustmentForm::resetSteps()
{
    m_windowStart = m_clock();
    m_windowStep = -1;
    m_clickCount = 0;
    for (int i = 0; i < StepCount; ++i) {
        m_buttons[i]->setStyleSheet(openStyle());
        m_buttons[i]->setEnabled(i == StepScull);
    }
    for (int i = 0; i < 4; ++i)
        setArrow(i, false);
    m_unlocked = false;
    m_standby = false;
    m_maxRequested = false;
    m_powerOnRequested = false;
    m_pending = -1;
}

// The age must lie in 0 to 2999 ms: a report stamped 10000 still counts at 12999 and no longer at
// 13000. A negative age, after the clock went back or was replaced, is refused, so a stamp from
// the future does not pass for a fresh one.
bool ZuESCAdjustmentForm::modeReportFresh() const
{
    if (!m_telemetrySeen) return false;
    const qint64 age = m_clock() - m_lastCountingMs;
    return age >= 0 && age < StandbyWindowMs;
}

bool ZuESCAdjustmentForm::controllerWaiting() const
{
    return m_waitMode && modeReportFresh();
}

// Clicks at 0, 1500 and 1800 ms give false, true, false, as the count is then 3; a new window
// opens only from 2000 ms on. So a burst of clicks acts once, and a retry after a failed pulse has
// to wait the window out.
bool ZuESCAdjustmentForm::secondClick(Step step)
{
    const qint64 now = m_clock();
    if (step != m_windowStep || now - m_windowStart > DoubleClickMs) {
        m_windowStep = step;
        m_windowStart = now;
        m_clickCount = 1;
        return false;
    }
    return ++m_clickCount == 2;
}

void ZuESCAdjustmentForm::refuse(const char* key)
{
    ZuCustomMessageBox::information(nullptr, tr("MsgInfo"), tr(key));
}

// Done passes the turn on: the step's own button is disabled and the one below enabled. With done
// false only the style changes.
void ZuESCAdjustmentForm::setDone(Step step, bool done)
{
    m_buttons[step]->setStyleSheet(done ? doneStyle() : openStyle());
    if (done) m_buttons[step]->setEnabled(false);
    if (done && step + 1 < StepCount) m_buttons[step + 1]->setEnabled(true);
}

void ZuESCAdjustmentForm::setArrow(int index, bool green)
{
    m_arrows[index]->setStyleSheet(QLatin1String(green ? kGreenArrow : kGreyArrow));
}

// The one step without a telemetry check. A single click returns before the notice is touched, so
// it does not wipe it by accident.
void ZuESCAdjustmentForm::on_btnScull_clicked()
{
    if (!secondClick(StepScull)) return;
    // A new calibration: the last one's notice has been read.
    m_noticeWhy = m_noticePulse = nullptr;
    showNotice();
    setArrow(StepScull, true);
    setDone(StepScull, true);
    m_unlocked = true;
}

// The checks come before secondClick, so a refused click is not counted. They apply to both
// clicks: if the report goes stale in between, the second one shows the box.
void ZuESCAdjustmentForm::on_btnWaitFly_clicked()
{
    if (!m_unlocked) {
        refuse(QT_TRANSLATE_NOOP("ZuESCAdjustmentForm", "MsgPleaseClickedScullBtn"));
        return;
    }
    // Green only on a standby report within the window; otherwise the box says which is missing.
    if (!controllerWaiting()) {
        refuse(modeReportFresh() ? QT_TRANSLATE_NOOP("ZuESCAdjustmentForm", "MsgESCNotInStandby")
                                 : QT_TRANSLATE_NOOP("ZuESCAdjustmentForm", "MsgESCStandbyStale"));
        return;
    }
    if (!secondClick(StepWaitFly)) return;
    setArrow(StepWaitFly, true);
    setDone(StepWaitFly, true);
    m_standby = true;
}

// Wait mode is checked first, then the earlier steps, then the click, so a refusal leaves the
// click window as it was. orderKey is the text shown when an earlier step is still to be done.
void ZuESCAdjustmentForm::requestPulse(Step step, ESCAdjustType type, bool stepsDone, const char* orderKey)
{
    if (!controllerWaiting()) {
        refuse(QT_TRANSLATE_NOOP("ZuESCAdjustmentForm", "MsgPleaseSwitchPlaneWaitStatus"));
        return;
    }
    if (!stepsDone) {
        refuse(orderKey);
        return;
    }
    if (!secondClick(step)) return;
    // Pending and the request flag are set before the signal goes out, because a directly
    // connected receiver may answer inside the emit, and onSendEndAdjust drops an answer that
    // finds m_pending at -1.
    m_pending = type;
    switch (type) {
    case ESC_ADJUST_MAX_THROTTLE:
        // From here outputsLive holds, even if the answer is a failure or never comes, so hiding
        // the form still asks for a release.
        m_maxRequested = true;
        emit sigSendMaxOil();
        break;
    case ESC_ADJUST_POWER_ON:
        m_powerOnRequested = true;
        emit sigSendPowerOn();
        break;
    case ESC_ADJUST_END:
        emit sigSendEndAdjust();
        break;
    }
}

void ZuESCAdjustmentForm::on_btnMaxOil_clicked()
{
    requestPulse(StepMaxOil, ESC_ADJUST_MAX_THROTTLE, m_standby && m_unlocked,
        QT_TRANSLATE_NOOP("ZuESCAdjustmentForm", "MsgPleaseClickedWaitFlyBtn"));
}

// The flags say that a step was requested, not confirmed. Confirmation shows in the button itself,
// which setDone enables after a good answer to the step above.
void ZuESCAdjustmentForm::on_btnPowerOn_clicked()
{
    requestPulse(StepPowerOn, ESC_ADJUST_POWER_ON, m_maxRequested && m_standby && m_unlocked,
        QT_TRANSLATE_NOOP("ZuESCAdjustmentForm", "MsgPleaseClickedMaxOilBtn"));
}

void ZuESCAdjustmentForm::on_btnEndAdjust_clicked()
{
    requestPulse(StepEnd, ESC_ADJUST_END, m_powerOnRequested && m_maxRequested && m_standby && m_unlocked,
        QT_TRANSLATE_NOOP("ZuESCAdjustmentForm", "MsgPleaseClickedPowerOnBtn"));
}

void ZuESCAdjustmentForm::onSendEndAdjust(bool ok, ESCAdjustType type)
{
    // Only the answer to the step in flight counts.
    if (int(type) < 0 || int(type) > 2 || int(type) != m_pending) return;
    m_pending = -1;
    // A failure keeps the button enabled and the flags set, so the same step can be tried again
    // without starting over.
    if (!ok) {
        refuse(kFailureKeys[int(type)]);
        return;
    }
    switch (type) {
    case ESC_ADJUST_MAX_THROTTLE:
        setArrow(StepMaxOil, true);
        setDone(StepMaxOil, true);
        break;
    case ESC_ADJUST_POWER_ON:
        setArrow(StepPowerOn, true);
        setDone(StepPowerOn, true);
        break;
    case ESC_ADJUST_END:
        setDone(StepEnd, true);
        resetSteps();
        ZULogger::instance()->info(1, "ESC calibration finished");
        ZuCustomMessageBox::information(nullptr, tr("MsgInfo"), tr("MsgESCAdjustFinished"));
        break;
    }
}

// A dispatch that does not count leaves the stored mode and time as they were, so the last report
// simply ages out.
void ZuESCAdjustmentForm::onDispatchTelemetry(DispatchedTelemetryData& data)
{
    const PROTOCOL_TYPE type
        = looper() && looper()->protocol() ? looper()->protocol()->getProtocolType() : PROTOCOL_NONE;
    quint8 state = 0;
    if (!countingState(type, data, state)) return;
    m_telemetrySeen = true;
    // The upper four bits are compared: 0x13 >> 4 is 1 and means wait mode, 0x23 >> 4 is 2 and
    // does not.
    m_waitMode = (state >> 4) == 1;
    m_lastCountingMs = m_clock();
}

void ZuESCAdjustmentForm::onEscAbandoned(int why)
{
    // Every step again, a new unlock first. When the controller ended it (left standby, or
    // reported none), the wizard says so until the next unlock.
    resetSteps();
    // Other reasons, and the default -1, show no notice and also drop an older one.
    m_noticeWhy = nullptr;
    if (why == ZuEngineLayoutSettingForm::ReleaseLeftStandby)
        m_noticeWhy = QT_TRANSLATE_NOOP("ZuESCAdjustmentForm", "MsgESCStopLeftStandby");
    else if (why == ZuEngineLayoutSettingForm::ReleaseNoStandbyReport)
        m_noticeWhy = QT_TRANSLATE_NOOP("ZuESCAdjustmentForm", "MsgESCStopNoStandbyReport");
    m_noticePulse = m_noticeWhy ? QT_TRANSLATE_NOOP("ZuESCAdjustmentForm", "MsgESCStopPulseSent") : nullptr;
    // The log's English of the notice.
    if (m_noticeWhy)
        ZULogger::instance()->warn(
            1, "ESC calibration: %s", ZuText::key("ZuESCAdjustmentForm", m_noticeWhy).logged().toUtf8().constData());
    showNotice();
}

// Without a why there is no notice to complete, which is also the case once a new unlock has
// cleared the keys.
void ZuESCAdjustmentForm::onEscReleased(bool ok)
{
    if (!m_noticeWhy) return;
    m_noticePulse = ok ? QT_TRANSLATE_NOOP("ZuESCAdjustmentForm", "MsgESCStopPulseConfirmed")
                       : QT_TRANSLATE_NOOP("ZuESCAdjustmentForm", "MsgESCStopPulseRefused");
    showNotice();
}

void ZuESCAdjustmentForm::hideEvent(QHideEvent* event)
{
    ZUPrivateWidget::hideEvent(event);
    // A spontaneous hide comes from the window system, such as minimising, and does not mean the
    // wizard was left. outputsLive has to be read before resetSteps clears the flag behind it.
    if (event->spontaneous() || !outputsLive()) return;
    ZULogger::instance()->warn(1, "ESC calibration left mid-way: releasing the motor outputs");
    // Back at the start first: a step the release supersedes is no failure to show.
    resetSteps();
    emit sigReleaseOutputs();
}
