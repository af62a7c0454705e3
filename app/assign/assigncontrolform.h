#pragma once
// The multirotor control-assignment container: motor layout, output channels and the extended
// parameters behind three tab buttons. The extended-parameter tab shows only for model 4 and 5
// controllers.
#include "zucontainerkit.h"
#include "zuescadjusttype.h"

class MsgLooper;
class ZUFcsProtocolBase;
class ZuEngineLayoutSettingForm;
struct DispatchedTelemetryData;

class AssignControlForm : public ZuContainerPage {
    Q_OBJECT
public:
    // Tabs in button (and stack) order.
    enum Tab { TabModelSelect, TabExChannel, TabExtPara, TabCount };
    using StandIn = ZuStandIn<AssignControlForm, Tab>;

    AssignControlForm(QWidget* parent, MsgLooper* looper, const StandIn& standIn = {});

    QWidget* tabPage(Tab tab) const { return rowPage(tab); }
    // The page table: each tab's caption and import keys, its button, its place in the batch
    // and in the parameter file and the import message format; every tab hears of version
    // changes.
    static const ZuRowTable& rows();
    // The pages were given the protocol when they were made: the vehicle type is kept, tab 0
    // selected and the extended-parameter tab hidden until the version is known.
    void setProtocol(ZUFcsProtocolBase* protocol);
    // The controller's firmware version is known or changed: the extended-parameter tab shown
    // or hidden (tab 0 takes over when it was selected), then every page is told.
    void updateFCModel();
    void updateGNCVerType() override { updateFCModel(); }

    // The motor layout page (null when a stand-in took tab 0).
    ZuEngineLayoutSettingForm* layoutPage() const;
    // Closing: a live ESC calibration, or a release still owed, is released; true when a
    // release went out (its answer is sigEscReleased).
    bool releaseEsc();

signals:
    void sigSendEscResult(bool ok, ESCAdjustType type);
    void sigEscReleased(bool ok);
    // A live calibration was released (batch, link loss, leaving standby, no standby report,
    // close; a ZuEngineLayoutSettingForm::ReleaseReason): the wizard starts over.
    void sigEscAbandoned(int why);

public slots:
    // The wizard's three steps.
    void onSendMaxThrottle();
    void onSendPowerOn();
    void onSendStopESCTune();
    // Main-block telemetry of the multirotor: the flight-control mode goes to the layout page.
    void onDispatchTelemetry(DispatchedTelemetryData& data);
    // The link is gone: a live calibration is released.
    void onLinkLost();

private:
    void connectPages();
};
