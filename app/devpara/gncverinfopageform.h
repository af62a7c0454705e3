#pragma once
// The firmware version page: reads the controller's version and build time, tells the program
// the firmware version, restores the controller's defaults after four quick clicks and a
// question, owns the version object of the parameter file and starts its export and import.
#include "downuptask.h"
#include "imsghandler.h"
#include "msglooper.h"
#include "zuprivatewidget.h"
#include "zurecordport.h"

#include "ZUKVProtocol/zufcsprotocolbase.h"

#include <QString>

#include <functional>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextBrowser;
class QTimer;
class ZuHelpTip;
class ZuIconButton;
class ZuTwinkleLabel;

class GNCVerInfoPageForm : public ZUPrivateWidget, public DownUpTaskItem, public IMsgHandler {
    Q_OBJECT

public:
    enum { QueueSlotSize = 256, QueueSlots = 10, RestoreTimeoutMs = 1000, ClickWindowMs = 2000, RestoreClicks = 4 };
    // Milliseconds since the epoch; the wall clock unless replaced.
    using Clock = std::function<qint64()>;

    GNCVerInfoPageForm(QWidget* parent, MsgLooper* looper);
    ~GNCVerInfoPageForm() override;

    void retranslate() override;
    bool saveParaToFile(QJsonObject& obj) override;
    // Reads the version object of a file; realLoad and apply both true show and apply it.
    bool loadVersionInfo(const QJsonObject& versionInfo, bool realLoad, bool apply) override;

    int taskStepCount(bool isDownload) override;
    void setTaskMode(DownUpTaskMode mode) override;
    bool startTaskStep(bool isDownload, int step) override;

    void handleMessage(const tdu1* msg, int len, bool ok) override;
    const ZuRecordFilter* recordFilter() const override { return &m_port->filter(); }

    // Firmware-type table: model text (a translation key) and vehicle type of a code.
    static const char* firmwareTypeKey(quint8 code); // "UNKNOWN GNC" outside the table
    static PROTOCOL_TYPE vehicleTypeOfCode(quint8 code); // PROTOCOL_NONE outside the table
    // The model text shown for a code, translated in this page's context.
    static QString firmwareTypeName(quint8 code);
    // The model name of a version text: the part inside its leading brackets ("[N7 MR GNC]2.1.0"
    // gives "N7 MR GNC"; "[N7 MR GNC" too); the text itself when it has no brackets.
    static QString modelNameOf(const QString& text);
    // The code whose model text (translated or as the key) equals the model name of text
    // exactly; -1 when none does.
    static int firmwareTypeFromName(const QString& text);
    // The vehicle type of the candidate version text (from a reply or a file), through its
    // model name and the table; 0 when empty or not a model of the table. The text of a code
    // without a model counts as the program's own vehicle type when it comes from the
    // controller connected now (fromThisUnnamedController).
    PROTOCOL_TYPE planeTypeFromFileName() const;
    // The text names the unknown model and the version of the connected controller, whose code
    // has no model either.
    bool fromThisUnnamedController(const QString& text) const;
    // "[%1]%2.%3.%4" of a version.
    static QString versionText(const tVer& ver);
    static QString buildTimeText(const tFcsDateTime& time);

    // After a link loss: the next version reply counts as the first one again.
    void clearVersionSynced() { m_versionSynced = false; }

    void requestVersion();
    void requestBuildTime();
    void sendRestoreDefaults();
    void applyVersionText(const QString& text);

    void setClock(Clock clock) { m_clock = std::move(clock); }

    QString currentVersionText() const { return m_versionText; }
    QString candidateVersionText() const { return m_candidateVersionText; }
    QString currentBuildTimeText() const { return m_buildTimeText; }
    QString candidateBuildTimeText() const { return m_candidateBuildTimeText; }
    bool versionSynced() const { return m_versionSynced; }
    bool isWaiting() const { return m_port->isWaiting(); }
    uchar expectedReply() const { return m_port->expectedReply(); }
    QTimer* restoreTimer() const { return m_port->replyTimer(); }
    ZuRecordPort* port() const { return m_port; }
    ZuHelpTip* helpTip() const { return m_helpTip.get(); }

signals:
    void exportAllPara2File();
    void improtAllParaFromFile(bool flag);
    void sigSynGNCFirmwareVerType();

public slots:
    void onGetVersionType();
    void on_btn_GetVerNoDownload_clicked();
    void on_btn_GetVerBuildTime_clicked();
    void on_btn_RestoreCtrlPara_clicked();
    void onRestoreCtrlParaTimeOut();
    void on_btn_ImportAllPara_clicked();
    void on_btn_ExportAllPara_clicked();
    void on_btnExInParaMsgTip_clicked();

private:
    void buildWidgets();
    void onVersionReply(const uchar* record);
    void onBuildTimeReply(const uchar* record);
    void onRestoreReply(const uchar* record);

    ZuRecordPort* m_port;
    tVer m_version {};
    bool m_versionSynced = false;
    QString m_versionText;
    QString m_candidateVersionText;
    QString m_buildTimeText;
    QString m_candidateBuildTimeText;
    Clock m_clock;
    qint64 m_clickWindowStart = 0;
    int m_clickCount = 0;
    std::unique_ptr<ZuHelpTip> m_helpTip;

    QGroupBox* groupBox_GetVerNo = nullptr;
    QLineEdit* lineEdit_GNCVerNo = nullptr;
    ZuTwinkleLabel* label_GetVerNoRxDataIcon = nullptr;
    ZuIconButton* btn_GetVerNoDownload = nullptr;
    QLineEdit* lineEdit_GNCVerBuildTime = nullptr;
    ZuTwinkleLabel* label_GetGNCBuildTimeRxDataIcon = nullptr;
    ZuIconButton* btn_GetVerBuildTime = nullptr;
    ZuTwinkleLabel* label_RestoreCtrlParaRxDataIcon = nullptr;
    QPushButton* btn_RestoreCtrlPara = nullptr;
    QTextBrowser* TextBrower_RestoreCtrlParaTip = nullptr;
    QGroupBox* groupBox_ExImportAllPara = nullptr;
    QPushButton* btnExInParaMsgTip = nullptr;
    QPushButton* btn_ImportAllPara = nullptr;
    QPushButton* btn_ExportAllPara = nullptr;
    QLabel* label_VerNo = nullptr;
    QLabel* label_VerBuildTime = nullptr;
};
