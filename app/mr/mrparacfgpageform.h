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

    MRParaCfgPageForm(QWidget* parent, MsgLooper* looper);

    VIBAnalyzeForm* vibPage() const { return m_vib; }
    MRAttitudeForm* attitudePage() const { return m_attitude; }
    MRAngleVelocityForm* angleVelocityPage() const { return m_angleVelocity; }
    MRHeightForm* heightPage() const { return m_height; }
    MRLocationForm* locationPage() const { return m_location; }
    ZuMRGimbalFollowForm* gimbalFollowPage() const { return m_gimbalFollow; }
    // The description of a row: caption and import keys, its place in the batch, export and
    // import orders, and the import message format; telemetry reaches a row whose page takes it.
    static ZuChildDesc rowDesc(Row row);
    // The row exists for the looper's controller (gimbal follow only on protocol type 1).
    static bool rowCreated(Row row, MsgLooper* looper);

protected:
    enum NoRows { Empty };
    // A container without pages (tests place their own pages with placeRow).
    MRParaCfgPageForm(QWidget* parent, MsgLooper* looper, NoRows);
    template <class Page> Page* placeRow(Row row, Page* page)
    {
        adopt(rowDesc(row), page);
        return page;
    }

private:
    void setupContainer();

    VIBAnalyzeForm* m_vib = nullptr;
    MRAttitudeForm* m_attitude = nullptr;
    MRAngleVelocityForm* m_angleVelocity = nullptr;
    MRHeightForm* m_height = nullptr;
    MRLocationForm* m_location = nullptr;
    ZuMRGimbalFollowForm* m_gimbalFollow = nullptr;
};
