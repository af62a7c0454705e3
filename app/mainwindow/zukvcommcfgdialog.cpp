/*
 * Shows the form for the link to the controller, UDP or serial port, and turns presses of its one
 * button into open and close signals. A press checks the fields and hands a request to
 * sendRequest(), which stores it, gives it a new token and emits the open; the answer comes back
 * to onOpenPlaneComm() or refuseOpen() with that token, and an answer with another token is
 * dropped. Failures that may pass are tried again by a timer from the stored request, whatever the
 * form shows by then. The port and baud-rate lists are mirrored in m_portNames and m_baudRates,
 * which must keep the order of the boxes.
 */
#include "zukvcommcfgdialog.h"

#include "zucontrols.h"
#include "zucustommessagebox.h"
#include "zuframelesshelper.h"
#include "zulogger.h"
#include "zupeerhost.h"
#include "zuwidgetutil.h"

#include "ZUKVSettings/zuctrlcfg.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHostAddress>
#include <QHostInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSerialPortInfo>
#include <QTimer>
#include <QUdpSocket>
#include <QVBoxLayout>

namespace {

QString buttonStyle()
{
    return QStringLiteral("QPushButton{background-color:white;border:1px solid black;border-radius:3px;font:10pt;}"
                          "QPushButton:hover{font:12pt;}QPushButton:pressed{font:9pt;}"
                          "QToolButton:checked{background-color:#006fba;color:white;}");
}

void tellError(const QString& text)
{
    ZuCustomMessageBox::error(
        nullptr, ZuKvCommCfgDialog::tr("MsgError"), text, QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
}

// A failed open: the link's reason under the translated line.
QString openFailedText(const QString& reason)
{
    const QString failed = ZuKvCommCfgDialog::tr("MsgOpenLinkFailed");
    // Both places are filled in one call, so a percent sign with a digit in the system's reason is
    // not taken for a place to fill.
    return reason.isEmpty() ? failed : QStringLiteral("%1\n%2").arg(failed, reason);
}

} // namespace

// The position in values is used as the position in the box, so both must have the same order.
// With 9600 and 115200, the value 115200 selects entry 1; 57600 is not found, gives false and
// leaves the selection as it was.
bool selectComboIndexByValue(QComboBox* box, const QList<int>& values, int value)
{
    const int index = values.indexOf(value);
    if (!box || index < 0 || index >= box->count()) return false;
    box->setCurrentIndex(index);
    return true;
}

ZuKvCommCfgDialog::ZuKvCommCfgDialog(QWidget* parent)
    : ZuCustomDialog(false, 0, parent)
{
    setObjectName(QStringLiteral("ZuKvCommCfgDialog"));
    buildForm();
    setWindowTitle(tr("WndKVCommCfgDialog"));
    // A frameless dialog window: a tool-tip window never takes the keyboard focus on X11.
    setWindowFlags(zuFramelessDialogFlags());
    setFixedWidth(778);
    setMinimumHeight(239);
    setMaximumHeight(250);
    // Single shot: each failed try starts the timer again, so the next try waits for the answer to
    // the one before and tries never overlap.
    m_retryTimer = new QTimer(this);
    m_retryTimer->setSingleShot(true);
    m_retryTimer->setInterval(RetryMs);
    connect(m_retryTimer, &QTimer::timeout, this, &ZuKvCommCfgDialog::retryOpen);
    // Needs the list box that buildForm() made, and fills m_portNames, which setLinkConfig()
    // searches for the configured port.
    searchSerialPorts(m_portList);
    refreshControls();
}

void ZuKvCommCfgDialog::buildForm()
{
    auto* panel = new QWidget(this);
    m_group = new ZuGroupBox(panel);
    m_group->setObjectName(QStringLiteral("groupBox_GNCComCfg"));
    m_group->setTitle(tr("GpbFCCommunictiaonConfig"));
    m_group->setAlignment(Qt::AlignHCenter);

    auto label = [this](const char* name, const QString& text) {
        auto* l = new QLabel(text, m_group);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    auto edit = [this](const char* name) {
        auto* e = new QLineEdit(m_group);
        e->setObjectName(QString::fromLatin1(name));
        return e;
    };

    m_udpRadio = new QRadioButton(tr("RdbUDPMode"), m_group);
    m_udpRadio->setObjectName(QStringLiteral("RadioBtn_UDPMode"));
    m_addressLabel = label("label_GNCIP", tr("LabGNCIP"));
    m_addressLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_address = edit("lineEdit_GNCIpValue");
    m_peerPortLabel = label("label_FCPeerPort", tr("LabGNCPeerPort"));
    m_peerPortEdit = edit("lineEdit_GNCPeerPortValue");
    m_localPortLabel = label("label_LocalPort", tr("LabLocalPort"));
    m_localPortEdit = edit("lineEdit_LocalPortValue");

    m_serialRadio = new QRadioButton(tr("RdbSerialPortMode"), m_group);
    m_serialRadio->setObjectName(QStringLiteral("RadioBtn_SerialPortMode"));
    m_portList = new QComboBox(m_group);
    m_portList->setObjectName(QStringLiteral("cmBox_SerialPortList"));
    m_portList->setEditable(false);
    m_portList->setMinimumWidth(160);
    m_search = new QPushButton(tr("BtnSearchSerialPort"), m_group);
    m_search->setObjectName(QStringLiteral("btn_SearchSerialPort"));
    m_baudLabel = label("label_BaudRate", tr("LabBaudRate"));
    m_baudList = new QComboBox(m_group);
    m_baudList->setObjectName(QStringLiteral("cmBox_BaudRateList"));

    m_openClose = new QPushButton(tr("BtnOpen"), m_group);
    m_openClose->setObjectName(QStringLiteral("btn_OpenCloseDriver"));
    // The checked state stands for an open link, or one being opened. Qt toggles it before the
    // click handler runs, so each path that refuses the press has to set it back.
    m_openClose->setCheckable(true);
    m_openClose->setMinimumSize(50, 25);

    auto* grid = new QGridLayout(m_group);
    grid->setContentsMargins(12, 24, 12, 12);
    grid->addWidget(m_udpRadio, 0, 0);
    grid->addWidget(m_addressLabel, 0, 1);
    grid->addWidget(m_address, 0, 2);
    grid->addWidget(m_peerPortLabel, 0, 3);
    grid->addWidget(m_peerPortEdit, 0, 4);
    grid->addWidget(m_localPortLabel, 0, 5);
    grid->addWidget(m_localPortEdit, 0, 6);
    grid->addWidget(m_serialRadio, 1, 0);
    grid->addWidget(m_portList, 1, 1, 1, 2);
    grid->addWidget(m_search, 1, 3);
    grid->addWidget(m_baudLabel, 1, 4);
    grid->addWidget(m_baudList, 1, 5);
    grid->addWidget(m_openClose, 2, 6);

    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(10, 0, 10, 10);
    layout->addWidget(m_group);
    contentLayout()->addWidget(panel);

    setTabOrder(m_udpRadio, m_address);
    setTabOrder(m_address, m_peerPortEdit);
    setTabOrder(m_peerPortEdit, m_localPortEdit);
    setTabOrder(m_localPortEdit, m_serialRadio);
    setTabOrder(m_serialRadio, m_search);
    setTabOrder(m_search, m_portList);
    setTabOrder(m_portList, m_baudList);
    setTabOrder(m_baudList, m_openClose);

    // The handlers hang on clicked, which setChecked() does not emit. Code that sets a radio
    // button or the open button therefore has to set the enabled state and the texts of the other
    // controls itself.
    connect(m_search, &QPushButton::clicked, this, &ZuKvCommCfgDialog::on_btn_SearchSerialPort_clicked);
    connect(m_udpRadio, &QRadioButton::clicked, this, &ZuKvCommCfgDialog::on_RadioBtn_UDPMode_clicked);
    connect(m_serialRadio, &QRadioButton::clicked, this, &ZuKvCommCfgDialog::on_RadioBtn_SerialPortMode_clicked);
    connect(m_openClose, &QPushButton::clicked, this, &ZuKvCommCfgDialog::on_btn_OpenCloseDriver_clicked);
}

void ZuKvCommCfgDialog::refreshControls()
{
    m_address->setText(m_peerAddress);
    m_peerPortEdit->setText(QString::number(m_peerPort));
    m_localPortEdit->setText(QString::number(m_localPort));
    m_baudList->clear();
    for (int rate : qAsConst(m_baudRates))
        m_baudList->addItem(QString::number(rate));
    // Filling an empty box makes Qt select its first entry. The selection is taken away so that a
    // rate missing from the list shows as not chosen, instead of as the first rate.
    m_baudList->setCurrentIndex(-1);
    selectComboIndexByValue(m_baudList, m_baudRates, m_baudRate);
    framelessHelper()->setResizeEnabled(false);
    titleBar()->setMinimizeVisible(false);
    titleBar()->setMaximizeVisible(false);
    m_search->setStyleSheet(buttonStyle());
    m_openClose->setStyleSheet(buttonStyle());
}

// Lists the ports again and keeps the selection by name, since positions shift: with ttyUSB0
// chosen at 1, a new ttyACM0 in front moves the choice to 2. A chosen port that is gone, or no
// choice at all, ends on entry 0. Box and m_portNames change together on each path.
void ZuKvCommCfgDialog::searchSerialPorts(QComboBox* box)
{
    QStringList names;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        names << info.portName();
    // Pseudo-terminals and symlinks are not listed; a configured one stays while it exists.
    for (const QString& extra : qAsConst(m_extraPorts)) {
        if (!names.contains(extra) && QFileInfo::exists(extra)) names << extra;
    }
    if (names.isEmpty()) {
        m_portNames.clear();
        box->clear();
        return;
    }
    if (m_portNames.isEmpty()) {
        m_portNames = names;
        box->clear();
        box->addItems(names);
        box->setCurrentIndex(0);
        return;
    }
    // Read before the box is cleared, because clearing it loses the index.
    const QString current = box->currentIndex() >= 0 && box->currentIndex() < m_portNames.size()
        ? m_portNames.at(box->currentIndex())
        : QString();
    box->clear();
    m_portNames = names;
    box->addItems(names);
    const int index = names.indexOf(current);
    box->setCurrentIndex(index < 0 ? 0 : index);
}

// Takes a saved configuration into the form without opening anything. A null configuration changes
// nothing; one whose kind does not fit the mode switches the mode but leaves the values as they
// were.
void ZuKvCommCfgDialog::setLinkConfig(bool udp, ZUCtrlCfgBase* cfg)
{
    if (!cfg) return;
    m_udpSelected = udp;
    m_udpRadio->setChecked(udp);
    m_serialRadio->setChecked(!udp);
    setUdpControlsEnabled(udp);
    setSerialControlsEnabled(!udp);
    if (udp) {
        // The kind has to be checked before the static cast, which does not check it itself.
        if (cfg->kind() != ZUCtrlCfgBase::KindUdp) return;
        const auto* u = static_cast<const ZUUdpCtrlCfg*>(cfg);
        m_peerAddress = u->host;
        m_peerPort = u->hostPort;
        m_localPort = u->localPort;
        m_address->setText(m_peerAddress);
        m_peerPortEdit->setText(QString::number(m_peerPort));
        m_localPortEdit->setText(QString::number(m_localPort));
        return;
    }
    if (cfg->kind() != ZUCtrlCfgBase::KindSerial) return;
    const auto* s = static_cast<const ZUSerialCtrlCfg*>(cfg);
    // Forgotten first, so that a port missing from an earlier configuration is not opened in place
    // of this one.
    m_missingPort.clear();
    int index = m_portNames.indexOf(s->com);
    // The port search misses pseudo-terminals and links: the configured device is listed whenever
    // it exists, also when it only appears later (a search lists it then).
    if (index < 0 && !s->com.isEmpty() && !m_extraPorts.contains(s->com)) m_extraPorts << s->com;
    if (index < 0 && !s->com.isEmpty() && QFileInfo::exists(s->com)) {
        m_portNames << s->com;
        m_portList->addItem(s->com);
        index = m_portNames.size() - 1;
    }
    if (index < 0) {
        // Never another port in its place: the open reports the missing one.
        m_missingPort = s->com;
        m_portList->setCurrentIndex(-1);
    } else {
        m_portList->setCurrentIndex(index);
    }
    // Data bits, parity and stop bits have no control in the form; they are kept here and go out
    // with each serial open.
    m_baudRate = s->baud;
    m_dataBits = s->databits;
    m_parity = s->parity;
    m_stopBits = s->stopbits;
    // A configured rate outside the list is put in at its ascending place, in the list and the box
    // alike. With 9600 and 115200, a rate of 57600 stops the loop at 1 and goes between them. Zero
    // or a negative rate is not added, and the selection stays.
    if (!m_baudRates.contains(m_baudRate) && m_baudRate > 0) {
        int at = 0;
        while (at < m_baudRates.size() && m_baudRates.at(at) < m_baudRate)
            ++at;
        m_baudRates.insert(at, m_baudRate);
        m_baudList->insertItem(at, QString::number(m_baudRate));
    }
    selectComboIndexByValue(m_baudList, m_baudRates, m_baudRate);
}

void ZuKvCommCfgDialog::setUdpControlsEnabled(bool on)
{
    m_address->setEnabled(on);
    m_peerPortEdit->setEnabled(on);
    m_localPortEdit->setEnabled(on);
}

void ZuKvCommCfgDialog::setSerialControlsEnabled(bool on)
{
    m_portList->setEnabled(on);
    m_search->setEnabled(on);
    m_baudList->setEnabled(on);
}

// Changes only which fields can be used; the radio buttons keep their choice.
void ZuKvCommCfgDialog::setSerialMode(bool on)
{
    setSerialControlsEnabled(on);
    setUdpControlsEnabled(!on);
}

void ZuKvCommCfgDialog::on_btn_SearchSerialPort_clicked()
{
    searchSerialPorts(m_portList);
    // The configured device that was missing is chosen once it is there.
    const int configured = m_missingPort.isEmpty() ? -1 : m_portNames.indexOf(m_missingPort);
    // The search selects the first port when nothing was chosen, so the configured one has to be
    // set after it.
    if (configured >= 0) m_portList->setCurrentIndex(configured);
    // Any selection ends the wait for the missing device, also when the search chose another port:
    // the next press opens what the list shows. With an empty list the name is kept.
    if (m_portList->currentIndex() >= 0) m_missingPort.clear();
}

// Tests by binding the port without sharing; the probe socket gives it back on return. Only the
// error "address in use" counts, so a bind refused for another reason, or a port outside 1 to
// 65535, gives false.
bool ZuKvCommCfgDialog::localPortInUse(int port)
{
    if (port < 1 || port > 65535) return false;
    QUdpSocket probe;
    return !probe.bind(QHostAddress::AnyIPv4, quint16(port), QAbstractSocket::DontShareAddress)
        && probe.error() == QAbstractSocket::AddressInUseError;
}

QString ZuKvCommCfgDialog::systemReasonLine(const QString& reason)
{
    return QStringLiteral("%1 %2").arg(QObject::tr("MsgSystemReason"), reason);
}

void ZuKvCommCfgDialog::on_RadioBtn_UDPMode_clicked()
{
    setUdpControlsEnabled(true);
    setSerialControlsEnabled(false);
}

void ZuKvCommCfgDialog::on_RadioBtn_SerialPortMode_clicked()
{
    setSerialControlsEnabled(true);
    setUdpControlsEnabled(false);
}

// Acts like the user's press, whatever the argument: it closes when the button is checked, opens
// when it is not, and ends running retries too.
void ZuKvCommCfgDialog::clickOpenDriverBtn(bool)
{
    m_openClose->click();
}

// Spaces around the number are allowed. The port is written also when the result is false: "70000"
// leaves 70000 and an empty text leaves 0, so callers must look at the result first.
bool ZuKvCommCfgDialog::portInRange(const QString& text, int& port)
{
    bool ok = false;
    port = text.trimmed().toInt(&ok);
    return ok && port >= 1 && port <= 65535;
}

// Puts state and form back to a closed link. The retries are left alone, because refuseAndRetry()
// comes through here between two tries; whoever wants them ended calls stopRetry() as well.
void ZuKvCommCfgDialog::returnToOpenButton()
{
    if (m_lookupId >= 0) QHostInfo::abortHostLookup(m_lookupId);
    m_lookupId = -1;
    m_open = false;
    m_connected = false;
    // Zero stands for no open under way, so an answer that still arrives for the old token is
    // ignored.
    m_pendingToken = 0;
    m_openClose->setChecked(false);
    m_openClose->setText(tr("BtnOpen"));
    m_udpRadio->setEnabled(true);
    m_serialRadio->setEnabled(true);
    // Only the fields of the chosen mode become usable again; the radio buttons switch to the
    // others.
    if (m_serialRadio->isChecked())
        setSerialControlsEnabled(true);
    else if (m_udpRadio->isChecked())
        setUdpControlsEnabled(true);
}

void ZuKvCommCfgDialog::refuse(const QString& message)
{
    // State and retries are settled before the message comes up, so that the form behind it
    // already shows a closed link.
    returnToOpenButton();
    stopRetry();
    tellError(message);
}

void ZuKvCommCfgDialog::refuseAndRetry(const ZuText& message, const QString& systemReason)
{
    returnToOpenButton();
    // The retries go on while the box is up.
    m_retryTimer->start();
    // The first failure of a series is logged, announced and shown; the later ones only start the
    // timer again, so that the user does not get a box for each try.
    if (m_retrying) return;
    m_retrying = true;
    m_retries = 0;
    ZULogger::instance()->warn(0, "Opening the link to %s failed: %s; it is tried again every %d ms",
        requestTarget().toUtf8().constData(),
        (systemReason.isEmpty() ? message.logged() : systemReason).toUtf8().constData(), m_retryTimer->interval());
    emit retryStarted();
    ZuCustomMessageBox::closableWarning(nullptr, tr("MsgWarning"), message.shown(), m_retryBox);
}

void ZuKvCommCfgDialog::setRetryInterval(int ms)
{
    // At least 1 ms, since a timer with interval 0 fires at each pass of the event loop.
    m_retryTimer->setInterval(qMax(1, ms));
}

void ZuKvCommCfgDialog::stopRetry()
{
    m_retrying = false;
    m_retryTimer->stop();
    // The box said the link is tried again: no longer true.
    if (m_retryBox) m_retryBox->reject();
}

QString ZuKvCommCfgDialog::requestTarget() const
{
    // For UDP the host as it was entered, with the peer port, such as "gnc:5000"; for serial the
    // port name.
    return m_request.udp ? QStringLiteral("%1:%2").arg(m_request.host).arg(m_request.peerPort) : m_request.port;
}

void ZuKvCommCfgDialog::retryOpen()
{
    // m_open is set from the sending of a request until it fails or is closed, so a try that still
    // waits for its answer is not doubled.
    if (!m_retrying || m_open) return;
    // Counts each firing of the timer, also one that finds the serial port still absent and sends
    // nothing.
    ++m_retries;
    if (!m_request.udp && !m_portNames.contains(m_request.port)) {
        // The configured serial port is taken once it is there, never another in its place; the
        // user's choice in the list stays.
        const bool chosen = m_portList->currentIndex() >= 0;
        // A search with nothing chosen would select the first port, which the user did not ask
        // for; the choice is therefore noted before it and corrected after it.
        searchSerialPorts(m_portList);
        if (!chosen) m_portList->setCurrentIndex(m_portNames.indexOf(m_request.port));
        if (!m_portNames.contains(m_request.port)) {
            // No request goes out, so no answer would start the timer again; it has to be started
            // here or the series would end.
            m_retryTimer->start();
            return;
        }
        if (m_missingPort == m_request.port) m_missingPort.clear();
    }
    // The stored request is sent again, not the fields: what the user types between two tries
    // takes effect only with a press.
    sendRequest(m_request, true);
}

void ZuKvCommCfgDialog::on_btn_OpenCloseDriver_clicked(bool checked)
{
    // The user's own press ends the retries of an earlier open.
    stopRetry();
    if (!m_serialRadio->isChecked() && !m_udpRadio->isChecked()) {
        // The click has already toggled the button, so it is set back to the real state of the
        // link.
        m_openClose->setChecked(m_open);
        tellError(tr("MsgNotSelectAnyDevice"));
        return;
    }
    // The button was checked and is now released: the link, or the open still waiting for its
    // answer, is closed.
    if (!checked) {
        // m_udpSelected tells the mode of the last request or configuration, which names the link
        // in the message and the log.
        const bool wasUdp = m_udpSelected;
        returnToOpenButton();
        emit closeGNCDriver();
        if (wasUdp) {
            m_status = tr("MsgDriverUDPDisconnected");
            ZULogger::instance()->fatal(1, "Disconnect to %s:%d now", m_peerAddress.toUtf8().constData(), m_peerPort);
        } else {
            m_status = tr("MsgDriverSerialPortDisconnected");
            ZULogger::instance()->fatal(1, "Close %s now", m_portName.toUtf8().constData());
        }
        emit updateComStateInfo(m_status);
        return;
    }

    LinkRequest request;
    request.udp = m_udpRadio->isChecked();
    if (request.udp) {
        // Both ports must be numbers from 1 to 65535; the local port cannot be left at 0 for the
        // system to choose.
        if (!portInRange(m_peerPortEdit->text(), request.peerPort)
            || !portInRange(m_localPortEdit->text(), request.localPort)) {
            refuse(tr("MsgPortOutOfRange"));
            return;
        }
        request.host = m_address->text().trimmed();
        if (zupeerhost::parse(request.host) == zupeerhost::Invalid) {
            refuse(tr("MsgPeerAddressNeeded"));
            return;
        }
    } else {
        const int portIndex = m_portList->currentIndex();
        const int baudIndex = m_baudList->currentIndex();
        const bool baudChosen = baudIndex >= 0 && baudIndex < m_baudRates.size();
        if (portIndex < 0 || portIndex >= m_portNames.size()) {
            if (m_missingPort.isEmpty()) {
                refuse(tr("MsgMustSelectSerialport"));
                return;
            }
            // Opened as any other: the system says why it fails, and the retries wait for it.
            request.port = m_missingPort;
            // Without a chosen rate the last configured or opened one is used, so that a missing
            // device can still be asked for.
            request.baud = baudChosen ? m_baudRates.at(baudIndex) : m_baudRate;
            sendRequest(request, false);
            return;
        }
        if (!baudChosen) {
            refuse(tr("MsgMustSelectBaudRate"));
            return;
        }
        request.port = m_portNames.at(portIndex);
        request.baud = m_baudRates.at(baudIndex);
    }
    sendRequest(request, false);
}

// Sends a user's open or a retry; the answer comes later under the token made here. Callers have
// checked the values. On a retry the argument is m_request itself, and the first assignment
// changes nothing.
void ZuKvCommCfgDialog::sendRequest(const LinkRequest& request, bool retry)
{
    m_request = request;
    m_pendingRetry = retry;
    // Set at the request, not at the answer: a second press while the open is under way must
    // close. m_connected follows only when the link is really open.
    m_open = true;
    m_connected = false;
    // A retry leaves the form alone, with the button on "open" and the fields usable, so that the
    // user can change the values and press at any time.
    if (!retry) {
        m_openClose->setText(tr("BtnClose"));
        m_udpRadio->setEnabled(false);
        m_serialRadio->setEnabled(false);
        if (request.udp)
            setUdpControlsEnabled(false);
        else
            setSerialControlsEnabled(false);
    }
    m_udpSelected = request.udp;
    // Each request gets a number of its own. When an open with token 4 is closed and the next one
    // goes out with token 5, a late answer to 4 no longer matches.
    m_pendingToken = ++m_nextToken;
    if (request.udp) {
        m_peerAddress = request.host;
        m_peerPort = request.peerPort;
        m_localPort = request.localPort;
        QString host = request.host;
        if (zupeerhost::parse(host) == zupeerhost::Name) {
            // A host name: the link takes an address, so the name is resolved first.
            const int token = m_pendingToken;
            m_lookupId = zupeerhost::lookUp(host, this,
                [this, token, host, retry](const QString& address) { onHostLookedUp(token, host, address, retry); });
        } else {
            sendUdpOpen(host, retry);
        }
    } else {
        // Kept for the answer, which brings only the token and the reason: the messages and the
        // list lookup take the port name from here.
        m_portName = request.port;
        m_baudRate = request.baud;
        emit openGNCSerialDriver(m_portName, m_baudRate, m_dataBits, m_parity, m_stopBits, m_pendingToken);
        if (!retry) ZULogger::instance()->fatal(1, "Open %s now", m_portName.toUtf8().constData());
    }
    emit startReceiveData();
}

// The ports and the token come from the members, so sendRequest() must have set them before.
// Retries are not logged here, which keeps a long series from filling the log.
void ZuKvCommCfgDialog::sendUdpOpen(const QString& address, bool retry)
{
    emit openGNCUdpDriver(address, m_peerPort, m_localPort, m_pendingToken);
    if (!retry) ZULogger::instance()->fatal(1, "Connect to %s:%d now", address.toUtf8().constData(), m_peerPort);
}

void ZuKvCommCfgDialog::onHostLookedUp(int token, const QString& host, const QString& address, bool retry)
{
    // Cleared first: the lookup is over, and returnToOpenButton() must not try to abort it.
    m_lookupId = -1;
    // The link was closed or opened anew during the lookup, so the address belongs to a request
    // that no longer counts. A name that is not found is refused and also ends a series of
    // retries.
    if (token != m_pendingToken || !m_open) return;
    if (!address.isEmpty())
        sendUdpOpen(address, retry);
    else
        refuse(QStringLiteral("%1 %2").arg(tr("MsgPeerHostNotFound"), host));
}

// The form was free during the retries and may show other values or the other mode. It is set to
// the request that opened, then locked as after a press.
void ZuKvCommCfgDialog::showOpenLink()
{
    m_udpRadio->setChecked(m_request.udp);
    m_serialRadio->setChecked(!m_request.udp);
    if (m_request.udp) {
        m_address->setText(m_request.host);
        m_peerPortEdit->setText(QString::number(m_request.peerPort));
        m_localPortEdit->setText(QString::number(m_request.localPort));
    } else {
        m_portList->setCurrentIndex(m_portNames.indexOf(m_request.port));
        selectComboIndexByValue(m_baudList, m_baudRates, m_request.baud);
    }
    m_openClose->setChecked(true);
    m_openClose->setText(tr("BtnClose"));
    m_udpRadio->setEnabled(false);
    m_serialRadio->setEnabled(false);
    setUdpControlsEnabled(false);
    setSerialControlsEnabled(false);
}

// Takes the answer to an open. A token of 0 or of an earlier request is ignored, and the token is
// used up at once, so a second answer to the same request does nothing. A serial failure is always
// tried again; a UDP failure only when the local port is held or a series already runs.
void ZuKvCommCfgDialog::onOpenPlaneComm(bool udp, bool ok, int token, const QString& reason)
{
    if (token == 0 || token != m_pendingToken) return;
    m_pendingToken = 0;
    if (!ok) {
        // A local port held by another program, or a serial port that cannot be opened now, is
        // tried again until it opens; other reasons follow the translated line. A port that was
        // held is tried again also when it was freed after this open failed.
        const auto keyed = [](const char* key) { return ZuText::key("ZuKvCommCfgDialog", key); };
        // The message stays a ZuText instead of a finished string, because refuseAndRetry() needs
        // it in two forms, one for the log and one for the box.
        const ZuText twoParts = ZuText::plain(QStringLiteral("%1 %2"));
        if (udp && (localPortInUse(m_localPort) || m_retrying))
            refuseAndRetry(ZuText(twoParts).arg(keyed(QT_TR_NOOP("MsgLocalPortInUse"))).arg(m_localPort), reason);
        else if (!udp && !m_portNames.contains(m_portName))
            refuseAndRetry(
                ZuText(twoParts).arg(keyed(QT_TR_NOOP("MsgSerialPortNotFound"))).arg(ZuText::plain(m_portName)),
                reason);
        else if (!udp)
            refuseAndRetry(reason.isEmpty()
                    ? ZuText(twoParts).arg(keyed(QT_TR_NOOP("MsgSerialPortNotOpened"))).arg(ZuText::plain(m_portName))
                    : ZuText::plain(QStringLiteral("%1 %2\n%3"))
                          .arg(keyed(QT_TR_NOOP("MsgSerialPortNotOpened")))
                          .arg(ZuText::plain(m_portName))
                          .arg(ZuText::plain(systemReasonLine(reason))),
                reason);
        else
            refuse(openFailedText(reason));
        return;
    }
    // Has to come before stopRetry(), which clears the flag that tells a late success from a
    // direct one.
    if (m_retrying)
        ZULogger::instance()->info(
            0, "The link to %s opened after %d retries", requestTarget().toUtf8().constData(), m_retries);
    stopRetry();
    // A retry opened what failed before: the controls show it instead of what they held.
    if (m_pendingRetry) showOpenLink();
    m_connected = true;
    // Names the host as it was entered, not the address that a lookup found for it.
    m_status = udp ? QStringLiteral("%1%2:%3").arg(tr("MsgDriverUDPConnected"), m_peerAddress).arg(m_peerPort)
                   : QStringLiteral("%1%2").arg(tr("MsgDriverSerialPortConnected"), m_portName);
    emit updateComStateInfo(m_status);
}

// Ends the open with the given reason and without retries: refuse() also stops a series that is
// running. The token rule is that of onOpenPlaneComm().
void ZuKvCommCfgDialog::refuseOpen(int token, const QString& reason)
{
    if (token == 0 || token != m_pendingToken) return;
    m_pendingToken = 0;
    refuse(openFailedText(reason));
}

// Sets the fixed texts again after a change of language. Addresses, ports and rates are data and
// stay, and so does the status text already sent out.
void ZuKvCommCfgDialog::retranslate()
{
    m_group->setTitle(tr("MsgFCCommunictiaonConfig"));
    m_udpRadio->setText(tr("RdbUDPMode"));
    m_addressLabel->setText(tr("LabGNCIP"));
    m_peerPortLabel->setText(tr("LabGNCPeerPort"));
    m_localPortLabel->setText(tr("LabLocalPort"));
    m_serialRadio->setText(tr("RdbSerialPortMode"));
    m_search->setText(tr("LabSearchSerialPort"));
    m_baudLabel->setText(tr("LabBaudRate"));
    // The button has two texts, so the state decides which one is set.
    m_openClose->setText(m_open ? tr("BtnClose") : tr("BtnOpen"));
    setWindowTitle(tr("MsgFCCommunicationConfig"));
}
