#pragma once
// Link settings: UDP (peer address, peer port, local port) or a serial port (name, baud rate).
// The dialog only asks the loop to open or close the link and shows what the loop answers.
#include "zucustomdialog.h"
#include "zutext.h"

#include <QList>
#include <QPointer>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class ZUCtrlCfgBase;
class ZuCustomMessageBox;
class ZuGroupBox;

// Selects the first entry of box whose value in values equals value; false when none does.
bool selectComboIndexByValue(QComboBox* box, const QList<int>& values, int value);

class ZuKvCommCfgDialog : public ZuCustomDialog {
    Q_OBJECT

public:
    // A failed open that can succeed later (a local UDP port that another program holds, a serial
    // port that cannot be opened or is not there) is told once and made again every RetryMs.
    enum { RetryMs = 3000 };

    explicit ZuKvCommCfgDialog(QWidget* parent = nullptr);

    void setLooper(QObject* looper) { m_looper = looper; }
    // udp: the link type of sysconfig.xml is 0; cfg: its link configuration (nothing when null).
    void setLinkConfig(bool udp, ZUCtrlCfgBase* cfg);
    void retranslate();
    void setUdpControlsEnabled(bool on);
    void setSerialControlsEnabled(bool on);
    void setSerialMode(bool on);
    void searchSerialPorts(QComboBox* box);
    void refreshControls();

    bool isOpen() const { return m_open; }
    bool isConnected() const { return m_connected; }
    int pendingToken() const { return m_pendingToken; }
    QStringList portNames() const { return m_portNames; }
    QList<int> baudRates() const { return m_baudRates; }
    int baudRate() const { return m_baudRate; }
    QString statusText() const { return m_status; }
    void setRetryInterval(int ms);
    bool isRetrying() const { return m_retrying; }
    // Opens made again since the first failure told.
    int retryCount() const { return m_retries; }
    // Ends the retries and closes the box that told them; the next failure is told again.
    void stopRetry();
    // True when another socket holds the local UDP port (a bind to it is refused as in use).
    static bool localPortInUse(int port);
    // A link's reason as the system words it (in English), led in as such.
    static QString systemReasonLine(const QString& reason);

    QRadioButton* udpRadio() const { return m_udpRadio; }
    QRadioButton* serialRadio() const { return m_serialRadio; }
    QLineEdit* addressEdit() const { return m_address; }
    QLineEdit* peerPortEdit() const { return m_peerPortEdit; }
    QLineEdit* localPortEdit() const { return m_localPortEdit; }
    QComboBox* portList() const { return m_portList; }
    QComboBox* baudList() const { return m_baudList; }
    QPushButton* openButton() const { return m_openClose; }
    QPushButton* searchButton() const { return m_search; }

signals:
    // token names the request; the loop's openPlaneComm answers with it.
    void openGNCUdpDriver(QString host, int hostPort, int localPort, int token);
    void openGNCSerialDriver(QString com, int baud, int dataBits, int parity, int stopBits, int token);
    void closeGNCDriver();
    void startReceiveData();
    void updateComStateInfo(QString& text);
    // An open failed for a reason that can pass: it is made again until it succeeds.
    void retryStarted();

public slots:
    void clickOpenDriverBtn(bool);
    void on_btn_SearchSerialPort_clicked();
    void on_RadioBtn_UDPMode_clicked();
    void on_RadioBtn_SerialPortMode_clicked();
    void on_btn_OpenCloseDriver_clicked(bool checked);
    // The loop's answer to an open; only the answer to the request in flight counts.
    void onOpenPlaneComm(bool udp, bool ok, int token, const QString& reason);
    // A refusal of the open in flight that no retry can change.
    void refuseOpen(int token, const QString& reason);

private:
    // What an open asks for; a retry makes the failed request again, whatever the controls
    // hold meanwhile (a change there waits for the user's Open).
    struct LinkRequest {
        bool udp = true;
        QString host; // an address or a host name
        int peerPort = 0;
        int localPort = 0;
        QString port; // the serial port's name
        int baud = 0;
    };

    void buildForm();
    // Back to the closed state after a refused or failed open.
    void returnToOpenButton();
    void refuse(const QString& message);
    // Tells message on the first failure of a run of retries (the log says why: the system's
    // reason, else the message in English), then makes the open again later.
    void refuseAndRetry(const ZuText& message, const QString& systemReason);
    void retryOpen();
    // Asks the loop for request; a retry leaves the controls as the user left them.
    void sendRequest(const LinkRequest& request, bool retry);
    // The controls show the link that opened.
    void showOpenLink();
    // The request's link in the log: "host:port" or the serial port's name.
    QString requestTarget() const;
    static bool portInRange(const QString& text, int& port);
    void sendUdpOpen(const QString& address, bool retry);
    void onHostLookedUp(int token, const QString& host, const QString& address, bool retry);

    ZuGroupBox* m_group;
    QRadioButton* m_udpRadio;
    QLabel* m_addressLabel;
    QLineEdit* m_address;
    QLabel* m_peerPortLabel;
    QLineEdit* m_peerPortEdit;
    QLabel* m_localPortLabel;
    QLineEdit* m_localPortEdit;
    QRadioButton* m_serialRadio;
    QComboBox* m_portList;
    QPushButton* m_search;
    QLabel* m_baudLabel;
    QComboBox* m_baudList;
    QPushButton* m_openClose;

    bool m_udpSelected = false;
    QString m_peerAddress = QStringLiteral("192.168.16.254");
    int m_peerPort = 3521;
    int m_localPort = 3521;
    QStringList m_portNames;
    // Configured ports that exist as paths but that the port search does not list.
    QStringList m_extraPorts;
    QString m_missingPort;
    QList<int> m_baudRates { 1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200 };
    QString m_portName;
    int m_baudRate = 115200;
    int m_dataBits = 8;
    int m_parity = 0;
    int m_stopBits = 1;
    QObject* m_looper = nullptr;
    bool m_open = false;
    bool m_connected = false;
    int m_nextToken = 0;
    int m_pendingToken = 0;
    int m_lookupId = -1; // host-name lookup in flight
    QTimer* m_retryTimer;
    bool m_retrying = false;
    int m_retries = 0;
    LinkRequest m_request; // the last open asked for
    bool m_pendingRetry = false; // the open in flight is a retry
    QPointer<ZuCustomMessageBox> m_retryBox; // the box that tells the retries, while it is up
    QString m_status;
};
