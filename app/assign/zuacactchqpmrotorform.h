#pragma once
// The quad-plane lift-motor form: one unlock pulse written into the minimum position of the
// PWM1 to PWM4 records, moved as one four-step chain with a 1000 ms time-out and three
// retries per step.
#include "zuparapage.h"

namespace Ui {
class ZuACActCHQpMRotorForm;
}

class ZuACActCHQpMRotorForm : public ZuParaPage {
    Q_OBJECT
public:
    ZuACActCHQpMRotorForm(
        QWidget* parent, MsgLooper* looper, const QString& kvconfigFile = QStringLiteral("kvconfig.xml"));
    ~ZuACActCHQpMRotorForm() override;

    // The host showed the form: a read the user did not ask for (values not uploaded yet stay).
    void downloadPara();
    // Disabling stops the running step's time-out (the step then waits for its reply).
    void setDownUpBtnEnabled(bool enable);
    // A 9-byte record of PWM1 to PWM15: its minimum shown in the unlock box, stored when asked;
    // false for another length.
    virtual bool applyActuatorPara(const uchar* data, int len, int paraId, bool store);
    // The actuator list's name for applyActuatorPara.
    bool applyChannelPara(const uchar* data, int len, uint paraId, bool apply);

    Ui::ZuACActCHQpMRotorForm* ui() const { return m_ui; }

public slots:
    void on_btn_PWMDownload_clicked();
    void on_btn_PWMUpload_clicked();

protected:
    void retranslatePage() override;
    void showEvent(QShowEvent* event) override;

private:
    void onAbandoned(int group);
    void holdHostLock();
    void showPulse(quint16 pulse);
    void reloadPulse();

    Ui::ZuACActCHQpMRotorForm* m_ui;
    bool m_downloading = true;
    bool m_hostEnabled = true;
};
