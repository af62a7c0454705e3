#pragma once
// The custom output form: any one PWM (1 to 10, or 15 on model 4/5 controllers) or S.BUS
// (1 to 16) output's actuator record, shown in plain value boxes, downloaded and uploaded on
// the page kit. Selecting an output shows its registry record without storing it; PWM outputs
// whose record is an edge (20000, 0, 0, unload 0) or that carry the camera get the wide range.
#include "zuparapage.h"

#include <array>

namespace Ui {
class ZuACActCustomForm;
}

class ZuACActCustomForm : public ZuParaPage {
    Q_OBJECT
public:
    enum Structure { Pwm = 0, Sbus = 1 };

    ZuACActCustomForm(QWidget* parent, MsgLooper* looper, int channelIndex,
        const QString& kvconfigFile = QStringLiteral("kvconfig.xml"));
    ~ZuACActCustomForm() override;

    void setChannelIndex(quint8 index);
    void setPWMSBUSModel(quint8 mode);
    void setChannel(quint8 mode, int index);
    void setDownUpBtnEnabled(bool enabled);
    // Shows a 9-byte record of a PWM or S.BUS id (range rule recomputed for PWM), storing it
    // when asked; false for another length.
    virtual bool setActuatorPara(const void* data, int len, int paraId, bool store);
    // The actuator list's name for setActuatorPara.
    bool applyChannelPara(const uchar* data, int len, uint paraId, bool apply);
    void updateGNCVerType() override;

    quint8 outputMode() const { return m_mode; }
    int channel() const { return m_channel; }
    int pwmOutputCount() const;
    // 0 normal range, 1 wide range of PWM output n (from 1); -1 outside the outputs.
    int rangeModeOf(int pwmOutput) const;
    Ui::ZuACActCustomForm* ui() const { return m_ui; }

public slots:
    void onUpdateActuatorPWMIndexValue(int n);
    void onUpdateActuatorSBUSIndexValue(int n);
    void on_btn_PWMDownload_clicked();
    void on_btn_PWMUpload_clicked();
    void on_btn_SBUSDownload_clicked();
    void on_btn_SBUSUpload_clicked();

protected:
    void retranslatePage() override;
    void showEvent(QShowEvent* event) override;

private:
    // Shows a PWM record of output n; recompute: the range rule decides the range anew.
    void showPwm(int n, const QByteArray& record, bool recompute);
    void applyRange(int n);
    void refreshPwmBoxes();
    void reload();
    static int rangeSlot(int n);
    void applyNumberRange();

    Ui::ZuACActCustomForm* m_ui;
    quint8 m_mode = 1;
    int m_channel = 0;
    std::array<int, 31> m_rangeMode {};
    int m_pwmNumMin = 0;
};
