#pragma once
// The fixed-wing tuning container (FW and QP): one list entry and one stacked page per row of
// its page table; the vibration and taxi rows only on FW.
#include "telemetrydata.h"
#include "zucontainerkit.h"

class MsgLooper;
class FWAirSpeedForm;
class FWAttitudeForm;
class VIBAnalyzeForm;

class FWParaCfgPageForm : public ZuContainerPage {
    Q_OBJECT
public:
    // Rows in list and stack order.
    enum Row {
        RowVibration,
        RowAttitude,
        RowAirspeed,
        RowHeight,
        RowLocation,
        RowGimbalFollow,
        RowTaxiTakeOff,
        RowTaxiLanding,
        RowCount
    };
    using StandIn = ZuStandIn<FWParaCfgPageForm, Row>;

    FWParaCfgPageForm(QWidget* parent, MsgLooper* looper, const StandIn& standIn = {});

    VIBAnalyzeForm* vibPage() const;
    FWAirSpeedForm* airspeedPage() const;
    FWAttitudeForm* attitudePage() const;
    // The page table: each row's caption and import keys, its place in the batch, in the
    // parameter file (export and import) and in the retranslation and version notices, the
    // import message format, the entry's looks and the vehicle types that have it; telemetry
    // reaches a row whose page takes it.
    static const ZuRowTable& rows();
};
