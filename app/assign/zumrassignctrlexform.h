#pragma once
// The multirotor output-channel page: the parachute output PWM9, one spare PWM output at a
// time (the outputs the motor layout leaves free, 10 to 14 on the larger controllers), one
// S.BUS channel at a time and the landing gear, on the parameter-page kit. The 31 actuator
// records are the page's own (PWM9, the PWM family and the S.BUS family); the landing gear
// lives in the registry. Showing a channel never marks it synced: only a download reply, an
// accepted upload or the applying pass of an import does.
#include "zuhelptip.h"
#include "zuparapage.h"

#include <memory>

namespace zuconv {
struct ChannelObject;
}
namespace Ui {
class ZuMRAssignCtrlExForm;
}

class ZuMRAssignCtrlExForm : public ZuParaPage {
    Q_OBJECT
public:
    enum Structure { Pwm9 = 0, SpecPwm = 1, Sbus = 2, LandingGear = 3 };
    enum Group { Pwm9Group = 0, SpecPwmGroup = 1, SbusGroup = 2, LandingGearGroup = 3 };

    // Where a parameter id belongs: its slot in the page's record table (-1: none) and the
    // number of its PWM or S.BUS channel.
    struct ChannelOfId {
        int slot = -1;
        bool sbus = false;
        int channel = 0;
    };
    static ChannelOfId channelOfId(int id);
    // The wire id of PWM n (1-15) and S.BUS n (1-16); -1 outside.
    static int pwmId(int n);
    static int sbusId(int n);
    // The special-PWM entries for a flight layout type on a controller with 15 outputs or not.
    static QStringList specPwmChannels(int layoutType, bool largerController);
    // The request id of batch step i with this step count (-1: no such step).
    static int batchStepId(int count, int step);
    // The blank record: an output not set up (maximum 20000, the rest 0).
    static bool isBlankRecord(const QByteArray& bytes);

    ZuMRAssignCtrlExForm(
        QWidget* parent, MsgLooper* looper, const QString& kvconfigFile = QStringLiteral("kvconfig.xml"));
    ~ZuMRAssignCtrlExForm() override;

    Ui::ZuMRAssignCtrlExForm* ui() const { return m_ui.get(); }
    void updateGNCVerType() override;
    bool loadParaFromFile(QJsonObject json, bool bRealLoad) override;

    // Import state for the container: the channel lists of the page's own objects come before
    // the kit's entries; groups missing channels are painted.
    void clearImportState();
    void markImportMissing();
    QString importMessage() const;

    void refreshSpecPWMList(int layoutType);
    int layoutType() const { return m_layoutType; }
    int highestPwm() const;
    // The single requests of a PWM channel (1 to the highest output).
    void downloadPWMChannel(int n);
    void uploadPWMChannel(int n);
    void showSbusChannel(int n);
    int versionNumber() const { return m_verNo; }

    ZuHelpTip& pwm9Tip() { return m_pwm9Tip; }
    ZuHelpTip& sbusTip() { return m_sbusTip; }
    ZuHelpTip& landingGearTip() { return m_lgTip; }

public slots:
    void onReflashSpecPWMInfo(int layoutType);
    void on_cmb_Actuator_SpecPWM_NumValue_activated(int index);
    void on_btn_ActuatorPWMCMDownload_clicked();
    void on_btn_ActuatorPWMCMUpload_clicked();
    void on_btn_ActSpecPWMInfoDownload_clicked();
    void on_btn_ActSpecPWMInfoUpload_clicked();
    void onUpdateActuatorSBUSIndexValue(int n);
    void on_btn_ActuatorSBUSInfoDownload_clicked();
    void on_btn_ActuatorSBUSInfoUpload_clicked();
    void on_btn_MRLGCParaDownload_clicked();
    void on_btn_MRLGCParaUpload_clicked();

protected:
    void retranslatePage() override;

private:
    void setBatchStepsFor(int count);
    ZuBatchStep pwmStep(int channel);
    ZuBatchStep sbusStep(int channel);
    // The special-PWM group shows its selected entry again (after a step of another channel).
    void showSelectedSpec();
    int selectedSpec() const;
    bool selectSpecEntry(int channel);
    void setSbusNumber(int n);
    void limitBlankRanges(int s, const QByteArray& bytes);
    void onStored(int s);
    void onEnded(int group, bool isDownload, bool ok);
    void repaintMarked();
    void sendPwm(int n, bool upload);
    void invalidNumber();
    const char* tag() const;
    // The page's file objects.
    zuconv::ChannelObject channelObject(bool sbus) const;
    void saveChannels(QJsonObject& json, bool sbus) const;
    void savePwm9(QJsonObject& json) const;
    bool loadChannels(const QJsonObject& json, bool realLoad, bool sbus);
    bool loadPwm9(const QJsonObject& json, bool realLoad);

    std::unique_ptr<Ui::ZuMRAssignCtrlExForm> m_ui;
    ZuHelpTip m_pwm9Tip;
    ZuHelpTip m_sbusTip;
    ZuHelpTip m_lgTip;
    int m_layoutType = 0;
    int m_stepCount = 21;
    int m_verNo = 1;
    quint32 m_pwmMask = 0;
    quint32 m_sbusMask = 0;
    bool m_marked[4] = {};
    QString m_ownMessage;
};
