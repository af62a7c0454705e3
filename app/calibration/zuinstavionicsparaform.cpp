/*
 * Finds AM devices by polling, lets the user switch the channel of the first two, and uploads the
 * flight-light setting. updateGNCVerType starts the poll timer for models 4 and 5 and stops it for
 * others. Each tick drops stale devices and sends new queries; answers pass from handleMessage
 * through the record port to onCanReply, which updates m_devices and redraws the rows. Query
 * answers count only while the reply window is open, channel answers at any time. The light
 * controls only change stored ids until the upload button packs them into one block.
 */
#include "zuinstavionicsparaform.h"

#include "ui_zuinstavionicsparaform.h"

#include "msglooper.h"
#include "zucalibrationresources.h"
#include "zucustommessagebox.h"
#include "zuflcustomcolormgrform.h"
#include "zukeldroinstance.h"

#include <QButtonGroup>
#include <QElapsedTimer>
#include <QTimer>

namespace {
constexpr qint64 kDeviceLifetimeMs = 7999; // a device older than this at a tick is dropped
constexpr quint16 kLightOnMs = 600;
constexpr quint16 kLightOffMs = 250;
constexpr quint8 kLevel = 100; // each colour byte outside RGB mode

// Colour codes of the light-flags byte.
struct ColourCode {
    quint32 rgb;
    quint8 code;
};
// Custom colours with a code of their own. lightFlags sends a custom colour outside this table as
// RGB bytes.
constexpr ColourCode kCustomCodes[]
    = { { 0xFF0000, 0 }, { 0xFFA500, 1 }, { 0xFFFF00, 2 }, { 0x0000FF, 5 }, { 0xA020F0, 6 } };
constexpr quint8 kCodeGreen = 3;
constexpr quint8 kCodeWhite = 7;
constexpr quint8 kModeFlight = 1, kModeRgb = 2, kModeState = 3;
constexpr quint8 kStateOn = 1, kStateFlash = 2;

bool rgbMode(quint8 flags)
{
    return ((flags >> 5) & 3) == kModeRgb;
}

const char kFlightModePicture[] = "border-image: url(:/images/basic/flightlight_flightmode.png);";
const char kStateModePicture[] = "border-image: url(:/images/basic/flightlight_statemode.png);";
} // namespace

ZuInstAvionicsParaForm::ZuInstAvionicsParaForm(QWidget* parent, MsgLooper* looper)
    : ZUPrivateWidget(parent, looper)
    , ui(new Ui::ZuInstAvionicsParaForm)
    , m_port(new ZuRecordPort(this, nullptr, nullptr, QueueSlots))
{
    kvInitCalibrationResources();
    ui->setupUi(this);
    m_port->setLooper(looper);
    m_port->on(CanReplyRecord, [this](const uchar* r) { onCanReply(r); });
    setupFlightLightGroups();
}

ZuInstAvionicsParaForm::~ZuInstAvionicsParaForm()
{
    // Leaves the looper before anything is deleted, so that no message is handed to a
    // half-destroyed form.
    if (looper()) looper()->removeMsgHandler(this);
    // The dialog is created without a parent, so Qt does not delete it along with this form.
    delete m_colourDialog;
    delete ui;
}

void ZuInstAvionicsParaForm::setupFlightLightGroups()
{
    m_modeGroup = new QButtonGroup(this);
    m_modeGroup->addButton(ui->rbtnFlightMode, ModeFlight);
    m_modeGroup->addButton(ui->rbtnStateMode, ModeState);
    ui->rbtnStateMode->setChecked(true);
    connect(m_modeGroup, &QButtonGroup::idClicked, this, &ZuInstAvionicsParaForm::onFlightLightModeBtnGroupClicked);
    // setChecked emits no idClicked, so the handler is called by hand to store the mode and
    // disable the colour and state controls.
    onFlightLightModeBtnGroupClicked(ModeState);

    m_colourGroup = new QButtonGroup(this);
    m_colourGroup->addButton(ui->rbtnRed, ColourRed);
    m_colourGroup->addButton(ui->rbtnGreen, ColourGreen);
    m_colourGroup->addButton(ui->rbtnWhite, ColourWhite);
    m_colourGroup->addButton(ui->btnCustomColor, ColourCustom);
    ui->rbtnRed->setChecked(true);
    connect(m_colourGroup, &QButtonGroup::idClicked, this, &ZuInstAvionicsParaForm::onFlightLightColorBtnGroupClicked);

    m_stateGroup = new QButtonGroup(this);
    m_stateGroup->addButton(ui->rbtnAlwayBright, StateAlwaysOn);
    m_stateGroup->addButton(ui->rbtnFlash, StateFlash);
    ui->rbtnAlwayBright->setChecked(true);
    connect(m_stateGroup, &QButtonGroup::idClicked, this, &ZuInstAvionicsParaForm::onFlightLightStateBtnGroupClicked);
    ui->btn_FlightLightUpload->setDownUpStyle(false);
}

void ZuInstAvionicsParaForm::setProtocol(ZUFcsProtocolBase* protocol)
{
    m_port->setProtocol(protocol);
}

void ZuInstAvionicsParaForm::setIntervals(int replyWindowMs, int pollMs)
{
    m_replyWindowMs = replyWindowMs;
    m_pollMs = pollMs;
    // A running timer takes the new interval at once; before the timer exists, the stored value
    // waits for updateGNCVerType to create it.
    if (m_queryTimer) m_queryTimer->setInterval(pollMs);
}

bool ZuInstAvionicsParaForm::polling() const
{
    return m_queryTimer && m_queryTimer->isActive();
}

// Milliseconds from m_clock when one is set, else from an elapsed timer that does not follow
// changes of the system time. The start point does not matter, because only differences between
// two calls are used.
qint64 ZuInstAvionicsParaForm::now() const
{
    if (m_clock) return m_clock();
    static QElapsedTimer monotonic;
    if (!monotonic.isValid()) monotonic.start();
    return monotonic.msecsSinceReference() + monotonic.elapsed();
}

void ZuInstAvionicsParaForm::handleMessage(const tdu1* msg, int len, bool ok)
{
    m_port->receive(msg, len, ok);
}

QByteArray ZuInstAvionicsParaForm::amBlock(const AMDevCmd& cmd)
{
    return zucantrans::amBlock({ cmd.address, cmd.command, cmd.serial, cmd.value });
}

// Packs the mode from bit 5, the state from bit 3 and the colour code into bits 0 to 2. Flight
// mode, green and flashing give 32 + 16 + 3 = 51. A state id that is neither of the two leaves the
// state at 0, and an unlisted colour id counts as white.
quint8 ZuInstAvionicsParaForm::lightFlags(int modeId, int colourId, int stateId, quint32 customColour)
{
    quint8 state = 0;
    if (stateId == StateAlwaysOn) state = kStateOn;
    if (stateId == StateFlash) state = kStateFlash;
    quint8 mode = modeId == ModeFlight ? kModeFlight : kModeState;
    quint8 code = kCodeWhite;
    if (colourId == ColourRed) {
        code = 0;
    } else if (colourId == ColourGreen) {
        code = kCodeGreen;
    } else if (colourId == ColourCustom) {
        // A custom colour is taken as RGB until the table shows a code for it. 0xFFA500 returns to
        // the chosen mode with code 1, while 0x123456 stays in RGB mode with code 0.
        mode = kModeRgb;
        code = 0;
        for (const ColourCode& c : kCustomCodes)
            if (c.rgb == customColour) {
                mode = modeId == ModeFlight ? kModeFlight : kModeState;
                code = c.code;
            }
    }
    return quint8((mode << 5) | (state << 3) | code);
}

QByteArray ZuInstAvionicsParaForm::lightBlock(int modeId, int colourId, int stateId, quint32 customColour)
{
    const quint8 flags = lightFlags(modeId, colourId, stateId, customColour);
    const bool rgb = rgbMode(flags);
    // Only RGB mode splits the colour: 0x123456 gives 0x12, 0x34 and 0x56. In the other modes the
    // code names the colour and the three bytes are all kLevel.
    return zucantrans::lightBlock(
        { flags, quint8(rgb ? (customColour >> 16) & 0xFF : kLevel), quint8(rgb ? (customColour >> 8) & 0xFF : kLevel),
            quint8(rgb ? customColour & 0xFF : kLevel), kLightOnMs, kLightOffMs });
}

void ZuInstAvionicsParaForm::send(const QByteArray& block)
{
    // The block is captured by value, so its bytes outlive the caller's temporary. Its length
    // travels as a uchar, which limits a block to 255 bytes.
    m_port->sendRequest([block](ZUFcsProtocolBase* p, uchar& len) -> const uchar* {
        len = uchar(block.size());
        return p->packCANTransReq(reinterpret_cast<const uchar*>(block.constData()), len);
    });
}

void ZuInstAvionicsParaForm::queryAMDevs()
{
    send(amBlock({ AmAddress1, CmdQuery, 0xFFFF, 0 }));
    send(amBlock({ AmAddress2, CmdQuery, 0xFFFF, 0 }));
    m_replyWindowOpen = true;
    // Every query starts its own one-shot and none is cancelled. The reply window therefore has to
    // be shorter than the poll interval, or the shot of one query closes the window of the next.
    QTimer::singleShot(m_replyWindowMs, this, &ZuInstAvionicsParaForm::onUpdateAMDevReqTimeout);
}

void ZuInstAvionicsParaForm::onUpdateAMDevReqTimeout()
{
    m_replyWindowOpen = false;
}

void ZuInstAvionicsParaForm::onQueryAvailableAMDevTimeout()
{
    if (!isGNCModel4Or5(gncVer().firmwareType)) {
        ui->group_AMCHSetting->hide();
        return;
    }
    ui->group_AMCHSetting->setVisible(!m_devices.empty());
    const qint64 t = now();
    // erase returns the following element, so both branches advance the loop. A device last seen
    // at 1000 survives a tick at 8999 and is dropped by one at 9000. It comes back with its next
    // accepted query answer.
    for (auto it = m_devices.begin(); it != m_devices.end();)
        it = t - it->second.lastSeenMs > kDeviceLifetimeMs ? m_devices.erase(it) : std::next(it);
    queryAMDevs();
}

void ZuInstAvionicsParaForm::onCanReply(const uchar* record)
{
    zucantrans::Reply reply;
    // The size handed to the decoder is byte 1 of the record plus 2, so a 10 there means 12 bytes.
    if (!m_port->protocol() || !zucantrans::decodeReply(record, record[1] + 2, reply)) return;
    switch (reply.kind) {
    case zucantrans::Reply::AmQuery:
        if (m_replyWindowOpen) updateAMDevInfo(reply);
        break;
    case zucantrans::Reply::AmSet:
        updateAMDevChannel(reply);
        break;
    case zucantrans::Reply::LightSet:
        ZuRecordPort::flash(ui->label_FlightLightRxDataIcon, reply.result == 0);
        break;
    }
}

void ZuInstAvionicsParaForm::updateAMDevInfo(const zucantrans::Reply& reply)
{
    AMDevInfo info;
    info.serial = reply.serial;
    info.verMajor = reply.verMajor;
    info.verMinor = reply.verMinor;
    info.verPatch = reply.verPatch;
    info.channel = reply.channel;
    info.lastSeenMs = now();
    // Keyed by serial, so a repeated answer renews the entry and its time instead of adding a
    // second one.
    m_devices[info.serial] = info;
    refreshAMDevices(false);
}

void ZuInstAvionicsParaForm::updateAMDevChannel(const zucantrans::Reply& reply)
{
    const auto it = m_devices.find(reply.serial);
    // The channel shown comes from the device's answer, not from the request. An unknown serial
    // adds no entry, and lastSeenMs is left alone, so only query answers keep a device listed.
    if (it != m_devices.end()) it->second.channel = reply.channel;
    refreshAMDevices(true);
}

// Redraws the rows from m_devices and hides the group when there are none. With quiet false it
// also reports more than two devices, once until the number has fallen to two or fewer.
void ZuInstAvionicsParaForm::refreshAMDevices(bool quiet)
{
    if (m_devices.empty()) {
        ui->group_AMCHSetting->hide();
        m_moreBoxArmed = true;
        return;
    }
    if (m_devices.size() <= 2) {
        m_moreBoxArmed = true;
    } else if (!quiet && m_moreBoxArmed && !m_moreBoxOpen) {
        // Both flags change before the box opens. If messages are handled while it is up, this
        // method can be entered again; m_moreBoxOpen then prevents a second box even when the
        // warning has been re-armed. The rows are read afterwards, from the map as it is by then.
        m_moreBoxArmed = false;
        m_moreBoxOpen = true;
        ZuCustomMessageBox::information(nullptr, tr("MsgInfo"), tr("MsgMorethan2AMPlsCheck"));
        m_moreBoxOpen = false;
    }
    QLabel* pictures[] = { ui->label_AM1Dev, ui->label_AM2Dev };
    QLabel* channels[] = { ui->label_AM1CurCHState, ui->label_AM2CurCHState };
    QPushButton* buttons[] = { ui->btn_SetAM1CH, ui->btn_SetAM2CH };
    int slot = 0;
    for (auto it = m_devices.begin(); it != m_devices.end() && slot < 2; ++it, ++slot) {
        const AMDevInfo& d = it->second;
        // The serial is shown in upper-case hexadecimal: serial 6699 with version 1.2.3 gives
        // SN:1A2B and V:1.2.3.
        pictures[slot]->setToolTip(QStringLiteral("SN:%1\nV:%2.%3.%4")
                                       .arg(QString::number(d.serial, 16).toUpper())
                                       .arg(d.verMajor)
                                       .arg(d.verMinor)
                                       .arg(d.verPatch));
        // Channel values 0 and 1 are displayed as channels 1 and 2. Other values get the unknown
        // caption and a disabled button. The button names the channel it switches to, not the
        // current one.
        const bool known = d.channel <= 1;
        channels[slot]->setText(d.channel == 0 ? tr("LabCH1AM")
                : d.channel == 1               ? tr("LabCH2AM")
                                               : tr("LabUnkownCHAM"));
        if (known) buttons[slot]->setText(d.channel == 0 ? tr("BtnSetToCH2") : tr("BtnSetToCH1"));
        buttons[slot]->setVisible(known);
        buttons[slot]->setEnabled(known);
    }
    const bool second = m_devices.size() > 1;
    ui->label_AM2Dev->setVisible(second);
    ui->label_AM2CurCHState->setVisible(second);
    ui->btn_SetAM2CH->setVisible(second);
}

void ZuInstAvionicsParaForm::setChannel(int slot)
{
    if (int(m_devices.size()) <= slot) return;
    // The slot counts from begin(), as in refreshAMDevices, so a button acts on the device drawn
    // in its row.
    const AMDevInfo& d = std::next(m_devices.begin(), slot)->second;
    if (d.channel > 1) return;
    const quint8 channel = d.channel == 0 ? 1 : 0;
    // Sent to both addresses, since updateAMDevInfo records only the serial and not which address
    // answered. The map stays unchanged here; the row follows when the answer arrives.
    send(amBlock({ AmAddress1, CmdSet, d.serial, channel }));
    send(amBlock({ AmAddress2, CmdSet, d.serial, channel }));
}

void ZuInstAvionicsParaForm::on_btn_SetAM1CH_clicked()
{
    setChannel(0);
}

void ZuInstAvionicsParaForm::on_btn_SetAM2CH_clicked()
{
    setChannel(1);
}

void ZuInstAvionicsParaForm::updateGNCVerType()
{
    setGNCVer(*ZuKeldroInstance::instance()->getGNCVer());
    if (isGNCModel4Or5(gncVer().firmwareType)) {
        ui->group_AMCHSetting->show();
        refreshAMDevices(true);
        if (!m_queryTimer) {
            m_queryTimer = new QTimer(this);
            m_queryTimer->setTimerType(Qt::PreciseTimer);
            m_queryTimer->setInterval(m_pollMs);
            connect(m_queryTimer, &QTimer::timeout, this, &ZuInstAvionicsParaForm::onQueryAvailableAMDevTimeout);
        }
        // Starting an active timer would begin its interval anew, so repeated calls leave it
        // running. The first query goes out one full interval after the start.
        if (!m_queryTimer->isActive()) m_queryTimer->start();
        ui->group_flightLight->show();
    } else {
        // The map is emptied before the refresh, which then hides the group. With the window
        // closed, query answers still on their way cannot fill it again.
        m_devices.clear();
        m_replyWindowOpen = false;
        refreshAMDevices(true);
        if (m_queryTimer) m_queryTimer->stop();
    }
}

void ZuInstAvionicsParaForm::onFlightLightModeBtnGroupClicked(int id)
{
    m_modeId = id;
    const bool on = id == ModeFlight;
    // Colour and state can be chosen only in flight mode. Disabling the controls keeps the stored
    // choices, which return with the mode.
    for (QWidget* w : std::initializer_list<QWidget*> { ui->labelLightColor, ui->labelLightState, ui->rbtnRed,
             ui->rbtnGreen, ui->rbtnWhite, ui->btnCustomColor, ui->rbtnAlwayBright, ui->rbtnFlash })
        w->setEnabled(on);
    ui->labelFlightState->setStyleSheet(QLatin1String(on ? kFlightModePicture : kStateModePicture));
}

void ZuInstAvionicsParaForm::onFlightLightColorBtnGroupClicked(int id)
{
    m_colourId = id;
}

void ZuInstAvionicsParaForm::onFlightLightStateBtnGroupClicked(int id)
{
    m_stateId = id;
}

void ZuInstAvionicsParaForm::on_btn_FlightLightUpload_clicked()
{
    send(lightBlock(m_modeId, m_colourId, m_stateId, m_customColour));
}

void ZuInstAvionicsParaForm::on_btnCustomColor_clicked(bool checked)
{
    if (!checked) m_customColour = 0xFF0000;
    // Created on first use and then kept, so the field and the preset choice of an accepted run
    // are there the next time it opens.
    if (!m_colourDialog) {
        m_colourDialog = new ZuFLCustomColorMgrForm(nullptr);
        m_colourDialog->retranslate();
    }
    quint32 colour = 0xFF0000;
    bool presetChosen = true;
    bool cancelled = true;
    if (m_colourDialog->exec() == QDialog::Accepted) {
        colour = m_colourDialog->getCustomColor(presetChosen);
        cancelled = false;
    }
    m_customColour = colour;
    // Qt emits the group's idClicked after the button's clicked, so m_colourId becomes
    // ColourCustom once this handler returns, whichever button is checked here. Setting
    // m_customColour to 0xFF0000 is what makes the fallback work: the table gives it code 0, the
    // same as the red button.
    if (cancelled) {
        m_customColour = 0xFF0000;
        ui->rbtnRed->setChecked(true);
    } else if (!presetChosen) {
        // OK was accepted with a typed colour, but no preset had been clicked since the dialog's
        // last reset.
        ZuCustomMessageBox::information(nullptr, tr("MsgInfo"), tr("MsgInvalidCustomColor"));
        m_customColour = 0xFF0000;
        ui->rbtnRed->setChecked(true);
    } else if (colour == 0xFF0000) {
        ui->rbtnRed->setChecked(true);
    } else if (colour == 0xFFFFFF) {
        ui->rbtnWhite->setChecked(true);
    } else if (colour == 0x00FF00) {
        ui->rbtnGreen->setChecked(true);
    } else {
        m_colourId = ColourCustom;
    }
}

void ZuInstAvionicsParaForm::retranslate()
{
    setWindowTitle(tr("WndInstAvionicsParaForm"));
    ui->group_AMCHSetting->setTitle(tr("GpbAMCHSetting"));
    // The device captions are set in refreshAMDevices, so it has to run again for a new language;
    // quiet keeps the warning box from appearing.
    if (!m_devices.empty()) refreshAMDevices(true);
    ui->group_flightLight->setTitle(tr("GpbFlightLight"));
    ui->labelLightMode->setText(tr("LabLightMode"));
    ui->rbtnStateMode->setText(tr("RdbState"));
    ui->rbtnFlightMode->setText(tr("RdbFlight"));
    ui->labelLightColor->setText(tr("LabLightColcor"));
    ui->rbtnRed->setText(tr("RdbRed"));
    ui->rbtnGreen->setText(tr("RdbGreen"));
    ui->rbtnWhite->setText(tr("RdbWhite"));
    ui->labelLightState->setText(tr("LabLightState"));
    ui->rbtnAlwayBright->setText(tr("RdbAlwayBright"));
    ui->rbtnFlash->setText(tr("RdbFlash"));
    ui->btnCustomColor->setText(tr("btnCusstomColor"));
    // A dialog not yet created needs nothing here, as it is translated when it is made.
    if (m_colourDialog) m_colourDialog->retranslate();
}
