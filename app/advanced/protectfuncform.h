#pragma once
// The protection container: energy and power, data link and navigation, and attitude
// management under a row of three tab buttons. It forwards batch steps, export, import,
// retranslation and the firmware model; it owns no structure and sends nothing.
#include "zucontainerkit.h"

#include "attmgrform.h"
#include "dlnavform.h"
#include "energypowerform.h"

class ZUFcsProtocolBase;

class ProtectFuncForm : public ZuContainerPage {
    Q_OBJECT
public:
    enum Tab { EnergyTab, DataLinkTab, AttitudeTab };

    ProtectFuncForm(QWidget* parent, MsgLooper* looper);

    EnergyPowerForm* energyPage() const { return m_energy; }
    DLNavForm* dlNavPage() const { return m_dlNav; }
    AttMgrForm* attMgrPage() const { return m_attMgr; }

    // The energy page takes the protocol again and its tab is chosen.
    void setProtocol(ZUFcsProtocolBase* protocol);
    // The firmware model reaches the energy page.
    void updateFCModel();
    void updateGNCVerType() override { }

    // The tab buttons' styles: chosen and not chosen.
    static QString activeTabStyle();
    static QString inactiveTabStyle();

public slots:
    void on_btnTabEngPower_clicked();
    void on_btnTabDLNav_clicked();
    void on_btnTabAttMgr_clicked();

private:
    EnergyPowerForm* m_energy = nullptr;
    DLNavForm* m_dlNav = nullptr;
    AttMgrForm* m_attMgr = nullptr;
};
