#pragma once
// The multirotor tuning container (MR and QP): one list entry and one stacked page per row of
// its page table; the gimbal-follow row only on MR.
#include "telemetrydata.h"
#include "zucontainerkit.h"

class MsgLooper;
class MRAngleVelocityForm;
class MRAttitudeForm;
class MRHeightForm;
class MRLocationForm;
class VIBAnalyzeForm;
class ZuMRGimbalFollowForm;

class MRParaCfgPageForm : public ZuContainerPage {
    Q_OBJECT
public:
    // Rows in list and stack order.
    enum Row { RowVibration, RowAngleVelocity, RowAttitude, RowHeight, RowLocation, RowGimbalFollow, RowCount };
    using StandIn = ZuStandIn<MRParaCfgPageForm, Row>;

    MRParaCfgPageForm(QWidget* parent, MsgLooper* looper, const StandIn& standIn = {});

    VIBAnalyzeForm* vibPage() const;
    MRAttitudeForm* attitudePage() const;
    MRAngleVelocityForm* angleVelocityPage() const;
    MRHeightForm* heightPage() const;
    MRLocationForm* locationPage() const;
    ZuMRGimbalFollowForm* gimbalFollowPage() const;
    // The page table: each row's caption and import keys, its place in the batch and in the
    // parameter file (export and import), the import message format and the vehicle types
    // that have it; telemetry reaches a row whose page takes it.
    static const ZuRowTable& rows();
};
