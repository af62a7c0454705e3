#pragma once
// The communication-link page: writes the telemetry rate (5 or 10 Hz, as a period) and reads
// and writes the multi-plane mode through their own commands. It owns no parameter structure,
// takes no part in the batch and exports nothing; every reply of its commands is taken when it
// comes. A write that is refused or whose reply does not parse is a failure.
#include "imsghandler.h"
#include "zuhelptip.h"
#include "zuprivatewidget.h"
#include "zurecordport.h"

#include "ZUKVProtocol/zufcsprotocolbase.h"

namespace Ui {
class ZuComLinkCfgForm;
}

class ZuComLinkCfgForm : public ZUPrivateWidget, public IMsgHandler {
    Q_OBJECT
public:
    enum : uchar {
        TelPeriodReplyId = ZUFcsProtocolBase::TelPeriodAckId,
        SetMultiPlaneReplyId = ZUFcsProtocolBase::SetMultiPlaneAckId,
        GetMultiPlaneReplyId = ZUFcsProtocolBase::MultiPlaneReplyId
    };
    enum { QueueSlots = 10, TipHeight = 100 };

    ZuComLinkCfgForm(QWidget* parent, MsgLooper* looper);
    // Leaves the loop (waiting for a dispatch in progress).
    ~ZuComLinkCfgForm() override;

    void retranslate() override;
    bool saveParaToFile(QJsonObject& json) override;
    bool loadParaFromFile(QJsonObject json, bool bRealLoad) override;
    virtual void setProtocol(ZUFcsProtocolBase* protocol);
    // Loop thread: the port queues a package carrying one of the page's replies.
    void handleMessage(const tdu1* msg, int len, bool ok) override;
    const ZuRecordFilter* recordFilter() const override { return &m_port->filter(); }

    ZuRecordPort& port() const { return *m_port; }
    int rateIndex() const { return m_rateIndex; }
    // The last multi-plane record read from the controller (all zero before the first read).
    const tGetFcsDevIdAck& multiPlaneRecord() const { return m_record; }
    ZuHelpTip& rateTip() { return m_rateTip; }
    ZuHelpTip& multiPlaneTip() { return m_multiPlaneTip; }

signals:
    // The telemetry rate in Hz after the controller accepted its period.
    void sigUploadTelcCycle(int rate);

public slots:
    void on_btn_TelPeriodInfoUpload_clicked();
    void on_cmb_TelPeriodInfoValue_activated(int index);
    void on_btn_MultiPlaneInfoDownload_clicked();
    void on_btn_MultiPlaneInfoUpload_clicked();
    void on_btnMultiPlaneParaMsgTip_clicked();
    void on_btnTelPeriodParaMsgTip_clicked();

private:
    void onTelPeriodReply(const uchar* record);
    void onSetMultiPlaneReply(const uchar* record);
    void onGetMultiPlaneReply(const uchar* record);
    void fillRates();
    void showMultiPlane(const tGetFcsDevIdAck& record);

    Ui::ZuComLinkCfgForm* ui;
    ZuRecordPort* m_port;
    int m_rateIndex = 0;
    tGetFcsDevIdAck m_record {};
    ZuHelpTip m_rateTip;
    ZuHelpTip m_multiPlaneTip;
};
