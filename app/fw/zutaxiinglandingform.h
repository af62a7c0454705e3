#pragma once
// The FW taxi landing page: the landing velocity of FWLandingCtrlPara (8 bytes on the wire
// before firmware 2.18.13, 24 from then on, over the registry's 24-byte entry) and both members
// of FWLandingCtrlParaEx, moved in one timed chain (56, then 61), with a live chart of the
// height difference, the vertical speed and the target pitch.
#include "telemetrydata.h"
#include "zuhelptip.h"
#include "zuparapage.h"

#include <memory>

namespace Ui {
class ZuTaxiingLandingForm;
}
class TelemetryChartPanel;

class ZuTaxiingLandingForm : public ZuParaPage {
    Q_OBJECT
public:
    enum Structure { Landing = 0, LandingEx = 1 };

    ZuTaxiingLandingForm(
        QWidget* parent, MsgLooper* looper, const QString& kvconfigFile = QStringLiteral("kvconfig.xml"));
    ~ZuTaxiingLandingForm() override;

    bool applyFWLandingCtrlPara(const uchar* data, int size, bool apply);
    bool applyFWLandingCtrlParaEx(const uchar* data, int size, bool apply);
    // The controller's firmware carries FWLandingCtrlPara in its 24-byte form.
    bool isFullLength() const;

    TelemetryChartPanel* chartPanel() const { return m_chart; }
    ZuHelpTip& helpTip() { return m_help; }
    Ui::ZuTaxiingLandingForm* form() const { return m_ui.get(); }

public slots:
    void onDispatchTelemetry(DispatchedTelemetryData& record);
    void on_btn_LPDownload_clicked();
    void on_btn_LPUpload_clicked();
    void on_pushButton_HeightAngle_Set_clicked();
    void oncheckBoxHeightAngleClick(int state);

protected:
    void retranslatePage() override;

private:
    std::unique_ptr<Ui::ZuTaxiingLandingForm> m_ui;
    TelemetryChartPanel* m_chart = nullptr;
    DispatchedTelemetryData m_lastRecord;
    ZuHelpTip m_help;
};
