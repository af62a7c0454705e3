#pragma once
// The avionics tab of the installation page: the AM devices on the controller's CAN bus
// (found by polling, each moved between its two channels) and the flight light (mode,
// colour and lighting state sent in one command), all through the CAN pass-through command.
// Polls only on controller models 4 and 5; no parameter structure, batch or file object.
#include "imsghandler.h"
#include "zuprivatewidget.h"
#include "zurecordport.h"

#include "ZUKVProtocol/zucantrans.h"

#include <QByteArray>

#include <functional>
#include <map>

class QButtonGroup;
class QTimer;
class ZuFLCustomColorMgrForm;
namespace Ui {
class ZuInstAvionicsParaForm;
}

class ZuInstAvionicsParaForm : public ZUPrivateWidget, public IMsgHandler {
    Q_OBJECT
public:
    // The pass-through blocks (zucantrans): identifier, address, command, data.
    enum : quint16 {
        AmRequestId = zucantrans::AmRequestId,
        LightRequestId = zucantrans::LightRequestId,
        ReplyIdAm = zucantrans::AmReplyId,
        ReplyIdLight = zucantrans::LightReplyId
    };
    enum : quint8 {
        AmAddress1 = zucantrans::AmAddress1,
        AmAddress2 = zucantrans::AmAddress2,
        LightAddress = zucantrans::LightAddress,
        CmdQuery = zucantrans::CmdQuery,
        CmdSet = zucantrans::CmdSet
    };
    enum {
        AmBlockSize = zucantrans::AmBlockSize,
        LightBlockSize = zucantrans::LightBlockSize,
        LightReplySize = zucantrans::LightReplySize,
        QueueSlots = 10
    };
    enum : quint8 { CanReplyRecord = ZUFcsProtocolBase::CANTransReplyId };
    // Button-group ids.
    enum {
        ModeFlight = 0,
        ModeState = 1,
        ColourRed = 2,
        ColourGreen = 3,
        ColourWhite = 4,
        ColourCustom = 5,
        StateAlwaysOn = 6,
        StateFlash = 7
    };

    struct AMDevInfo {
        quint16 serial = 0;
        quint8 verMajor = 0;
        quint8 verMinor = 0;
        quint8 verPatch = 0;
        quint8 channel = 0; // 0 CH1, 1 CH2, other: none
        qint64 lastSeenMs = 0;
    };
    struct AMDevCmd {
        quint8 address;
        quint8 command;
        quint16 serial;
        quint8 value;
    };
    using Clock = std::function<qint64()>;

    ZuInstAvionicsParaForm(QWidget* parent, MsgLooper* looper);
    ~ZuInstAvionicsParaForm() override;

    void retranslate() override;
    void updateGNCVerType() override;
    virtual void setProtocol(ZUFcsProtocolBase* protocol);
    void handleMessage(const tdu1* msg, int len, bool ok) override;
    const ZuRecordFilter* recordFilter() const override { return &m_port->filter(); }
    ZuRecordPort& port() const { return *m_port; }

    // The data block of an AM command, and the flight-light command of the choices.
    static QByteArray amBlock(const AMDevCmd& cmd);
    static quint8 lightFlags(int modeId, int colourId, int stateId, quint32 customColour);
    static QByteArray lightBlock(int modeId, int colourId, int stateId, quint32 customColour);

    // Tests: the clock (milliseconds since the epoch) and the two intervals.
    void setClock(Clock clock) { m_clock = std::move(clock); }
    void setIntervals(int replyWindowMs, int pollMs);
    const std::map<quint16, AMDevInfo>& devices() const { return m_devices; }
    bool replyWindowOpen() const { return m_replyWindowOpen; }
    bool polling() const;
    int colourId() const { return m_colourId; }
    quint32 customColour() const { return m_customColour; }
    ZuFLCustomColorMgrForm* colourDialog() const { return m_colourDialog; }

public slots:
    void on_btn_SetAM1CH_clicked();
    void on_btn_SetAM2CH_clicked();
    void onUpdateAMDevReqTimeout();
    void onQueryAvailableAMDevTimeout();
    void onFlightLightModeBtnGroupClicked(int id);
    void onFlightLightColorBtnGroupClicked(int id);
    void onFlightLightStateBtnGroupClicked(int id);
    void on_btn_FlightLightUpload_clicked();
    void on_btnCustomColor_clicked(bool checked);

private:
    void setupFlightLightGroups();
    void send(const QByteArray& block);
    void queryAMDevs();
    void setChannel(int slot);
    void onCanReply(const uchar* record);
    void updateAMDevInfo(const zucantrans::Reply& reply);
    void updateAMDevChannel(const zucantrans::Reply& reply);
    void refreshAMDevices(bool quiet);
    qint64 now() const;

    Ui::ZuInstAvionicsParaForm* ui;
    ZuRecordPort* m_port;
    std::map<quint16, AMDevInfo> m_devices;
    bool m_replyWindowOpen = false;
    QTimer* m_queryTimer = nullptr;
    int m_replyWindowMs = 1000;
    int m_pollMs = 4000;
    int m_modeId = ModeState;
    int m_colourId = ColourRed;
    int m_stateId = StateAlwaysOn;
    ZuFLCustomColorMgrForm* m_colourDialog = nullptr;
    quint32 m_customColour = 0xFF0000;
    QButtonGroup* m_modeGroup = nullptr;
    QButtonGroup* m_colourGroup = nullptr;
    QButtonGroup* m_stateGroup = nullptr;
    Clock m_clock;
    // The "more than two" box: shown once each time the list grows past two, never stacked.
    bool m_moreBoxArmed = true;
    bool m_moreBoxOpen = false;
};
