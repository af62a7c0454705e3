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
    // Tabs in button (and stack) order: the rows of the page table.
    enum Tab { EnergyTab, DataLinkTab, AttitudeTab, TabCount };

    ProtectFuncForm(QWidget* parent, MsgLooper* looper);

    EnergyPowerForm* energyPage() const { return rowPage<EnergyPowerForm>(EnergyTab); }
    DLNavForm* dlNavPage() const { return rowPage<DLNavForm>(DataLinkTab); }
    AttMgrForm* attMgrPage() const { return rowPage<AttMgrForm>(AttitudeTab); }
    // The page table: each tab's caption and import keys, its button, its place in the batch
    // and in the parameter file.
    static const ZuRowTable& rows();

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
};
