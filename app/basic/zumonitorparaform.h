#pragma once
// The motor-monitor page: shows, read only, the ESC, motor and propeller of the multirotor and
// fixed-wing propulsion and the standard voltage of their motor self-check. It sends nothing:
// it listens to every download reply of the self-check structures (ids 3848 and 3849) of its
// vehicle type, and takes the motor texts from an imported parameter file. No batch steps, no
// export; its import never fails, and its checking pass changes nothing.
#include "downuptask.h"
#include "imsghandler.h"
#include "zukeldroinstance.h"
#include "zuprivatewidget.h"
#include "zurecordport.h"

namespace Ui {
class ZuMonitorParaForm;
}

class ZuMonitorParaForm : public ZUPrivateWidget, public DownUpTaskItem, public IMsgHandler {
    Q_OBJECT
public:
    enum { QueueSlots = 15 };

    ZuMonitorParaForm(QWidget* parent, MsgLooper* looper);
    // Leaves the loop (waiting for a dispatch in progress).
    ~ZuMonitorParaForm() override;

    void retranslate() override;
    bool saveParaToFile(QJsonObject& json) override;
    bool loadParaFromFile(QJsonObject json, bool bRealLoad) override;
    void updateGNCVerType() override;
    virtual void setProtocol(ZUFcsProtocolBase* protocol);
    int taskStepCount(bool isDownload) override;
    void setTaskMode(DownUpTaskMode mode) override;
    bool startTaskStep(bool isDownload, int step) override;
    // Loop thread: the port queues a package carrying a self-check reply.
    void handleMessage(const tdu1* msg, int len, bool ok) override;
    const ZuRecordFilter* recordFilter() const override { return &m_port->filter(); }

    // The voltage of a 25-byte self-check structure on its label; false, nothing changed, for
    // another length.
    virtual bool showMRMotorTestPara(const uchar* data, int len, bool apply);
    virtual bool showFWMotorTestPara(const uchar* data, int len, bool apply);
    // The record's texts on the multirotor (isMR) or fixed-wing labels; the record is kept.
    virtual bool showMotorPropInfo(const MotorPropInfo& record, bool isMR);
    // Both local motor records of a parameter file; false, nothing changed, unless all ten
    // values are present.
    virtual bool loadLocalMotorInfo(const QJsonObject& root);

    void clearImportState() { m_importMessage.clear(); }
    void markImportMissing() { }
    QString importMessage() const { return m_importMessage; }

    const MotorPropInfo& motorInfo(bool isMR) const { return isMR ? m_mrInfo : m_fwInfo; }
    ZuRecordPort& port() const { return *m_port; }

private:
    void onMotorTestReply(const uchar* record);
    bool showVoltage(QLabel* label, const uchar* data, int len);

    Ui::ZuMonitorParaForm* ui;
    ZuRecordPort* m_port;
    MotorPropInfo m_mrInfo;
    MotorPropInfo m_fwInfo;
    QString m_importMessage;
    uchar m_reply[ZUFcsProtocolBase::CtrlParaReplyBuffer] = {};
};
