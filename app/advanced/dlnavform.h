#pragma once
// The data-link and navigation protection page: the data-link chain 242 -> 3844 on every
// vehicle type (the multirotor shows none of 3844's fields, so its bytes travel unchanged),
// the remote-control loss time (247, milliseconds shown in seconds) and the GNSS-loss
// structure of the vehicle type (3 on a multirotor, 37 otherwise). The tables are picked by
// vehicle type before the kit is built.
#include "zuhelptip.h"
#include "zuparapage.h"

#include <memory>

namespace Ui {
class DLNavForm;
}

class DLNavForm : public ZuParaPage {
    Q_OBJECT
public:
    // Structure indices, in the import order.
    enum Structure { DataLink2, GnssLost, DataLink, YokeLost };
    enum Group { DataLinkGroup, YokeGroup, GnssGroup };

    // vehicleType < 0: the looper's protocol gives it.
    DLNavForm(QWidget* parent, MsgLooper* looper, const QString& kvconfigFile = QStringLiteral("kvconfig.xml"),
        PROTOCOL_TYPE vehicleType = PROTOCOL_NONE);
    ~DLNavForm() override;

    void setProtocol(ZUFcsProtocolBase* protocol) override;
    PROTOCOL_TYPE tableVehicleType() const { return m_type; }

    Ui::DLNavForm* form() const { return m_ui.get(); }
    ZuHelpTip& dataLinkTip() { return m_dataLinkTip; }
    ZuHelpTip& yokeLostTip() { return m_yokeTip; }
    ZuHelpTip& gnssLostTip() { return m_gnssTip; }

public slots:
    void on_btn_DLPInfoDownload_clicked();
    void on_btn_DLPInfoUpload_clicked();
    void on_btn_YokeLostProtectDownload_clicked();
    void on_btn_YokeLostProtectUpload_clicked();
    void on_btn_GPSLostDownload_clicked();
    void on_btn_GPSLostUpload_clicked();

protected:
    void retranslatePage() override;

private:
    void showLayout();

    std::unique_ptr<Ui::DLNavForm> m_ui;
    PROTOCOL_TYPE m_type = PROTOCOL_NONE;
    ZuHelpTip m_dataLinkTip;
    ZuHelpTip m_yokeTip;
    ZuHelpTip m_gnssTip;
};
