#pragma once
// The basic-configuration container: installation, control assignment, ESC calibration, basic
// flight profile, remote control, peripherals, link, motor monitor, payload and game pad, chosen
// by vehicle type.
#include "telemetrydata.h"
#include "zucontainerkit.h"

class AssignControlForm;
class MsgLooper;
class QListWidgetItem;
class ZuAssignControlFwQpForm;

class BasicCfgPageForm : public ZuContainerPage {
    Q_OBJECT
public:
    // Rows in list (and stack) order.
    enum Row {
        RowInstall,
        RowAssign,
        RowEsc,
        RowBasicFeature,
        RowYokeMode,
        RowExtPref,
        RowComLink,
        RowMonitor,
        RowPayload,
        RowXBox,
        RowCount
    };
    using StandIn = ZuStandIn<BasicCfgPageForm, Row>;

    BasicCfgPageForm(QWidget* parent, MsgLooper* looper, int value = 0, const StandIn& standIn = {});

    // The row's entry, null when the row was not created for the vehicle type.
    QListWidgetItem* rowEntry(Row row) const;
    // The control-assignment row's form: the multirotor's, or that of the fixed wing and the
    // quad-plane (null when the row holds the other one or was not made).
    AssignControlForm* mrAssignForm() const;
    ZuAssignControlFwQpForm* fwQpAssignForm() const;
    // The main window's third argument, kept as given.
    int value() const { return m_value; }

    bool startTaskStep(bool isDownload, int step) override;
    // The controller's firmware version is known or changed: pages are told, the payload and
    // game-pad entries shown or hidden.
    void updateFCModel();

    // The page table: each row's caption and import keys, its places in the batch, the export,
    // the import, the retranslation and the version notices, what the kit does with it and the
    // page each vehicle type has in it.
    static const ZuRowTable& rows();

signals:
    void sigUploadTelcCycle(int period);

private:
    void connectEscAdjustment();

    int m_value;
};
