#pragma once
// The motor self-check and motor-monitor page: the self-check and alarm parameters of the
// multirotor and of the fixed wing on the page kit, shown by vehicle type, and the local motor
// and propeller description of each kind, which never goes to the controller but lives in the
// application state and the parameter file. The structures take part in batches and in the
// parameter file from firmware 2.15.1 on, except on version type codes 23 to 25.
#include "zuhelptip.h"
#include "zukeldroinstance.h"
#include "zuparapage.h"

#include <QJsonObject>

namespace Ui {
class ZuMotorMonitorParaForm;
}

class ZuMotorMonitorParaForm : public ZuParaPage {
    Q_OBJECT
public:
    // Structures and groups share their numbers.
    enum Structure { MRTest = 0, MRMonitor = 1, FWTest = 2, FWMonitor = 3 };

    ZuMotorMonitorParaForm(
        QWidget* parent, MsgLooper* looper, const QString& kvconfigFile = QStringLiteral("kvconfig.xml"));
    ~ZuMotorMonitorParaForm() override;

    // Binds the protocol, adapts to the firmware version and shows the widgets of the vehicle type.
    void setProtocol(ZUFcsProtocolBase* protocol) override;
    // The version notice: batch steps and file structures follow it; the texts are set again.
    void updateGNCVerType() override;

    virtual bool applyMRMotorTestPara(const uchar* data, int len, bool apply);
    virtual bool applyMRMotorMonitorPara(const uchar* data, int len, bool apply);
    virtual bool applyFWMotorTestPara(const uchar* data, int len, bool apply);
    virtual bool applyFWMotorMonitorPara(const uchar* data, int len, bool apply);

    // Stores the description in the application state, shows it and keeps it as the page's record.
    virtual bool setLocalMotorInfo(const MotorPropInfo& info, bool isMR);
    // "MRLocalParaMotorInfo" and "FWLocalParaMotorInfo" from the page's records.
    virtual bool saveLocalMotorInfo(QJsonObject& json);
    // Reads both objects into the page's records (a missing key stops the reading of its
    // object; what was read stays in the record); true only when both were complete.
    virtual bool loadLocalMotorInfo(QJsonObject json);
    MotorPropInfo localMotorInfo(bool isMR) const { return isMR ? m_mrInfo : m_fwInfo; }

    ZuHelpTip& helpTip(Structure s) { return m_tips[s]; }

public slots:
    void on_btn_MRMotorTestParaDownload_clicked();
    void on_btn_MRMotorTestParaUpload_clicked();
    void on_btn_MRMotorMonitorParaDownload_clicked();
    void on_btn_MRMotorMonitorParaUpload_clicked();
    void on_btn_FWMotorTestParaDownload_clicked();
    void on_btn_FWMotorTestParaUpload_clicked();
    void on_btn_FWMotorMonitorParaDownload_clicked();
    void on_btn_FWMotorMonitorParaUpload_clicked();
    void on_lineEdit_MREleTone_editingFinished();
    void on_lineEdit_MRMotor_editingFinished();
    void on_lineEdit_MRDiameter_editingFinished();
    void on_lineEdit_MRPitch_editingFinished();
    void on_lineEdit_MRPropeller_editingFinished();
    void on_lineEdit_FWEleTone_editingFinished();
    void on_lineEdit_FWMotor_editingFinished();
    void on_lineEdit_FWDiameter_editingFinished();
    void on_lineEdit_FWPitch_editingFinished();
    void on_lineEdit_FWPropeller_editingFinished();

protected:
    void retranslatePage() override;

private:
    enum MotorText { EleTone, Motor, Propeller, Diameter, Pitch };
    void motorEdited(bool isMR, MotorText which);

    Ui::ZuMotorMonitorParaForm* ui;
    ZuHelpTip m_tips[4];
    MotorPropInfo m_mrInfo;
    MotorPropInfo m_fwInfo;
};
