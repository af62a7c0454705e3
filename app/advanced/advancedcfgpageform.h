#pragma once
// The advanced-parameter container: the automatic take-off and landing page of the vehicle
// type (none for an unknown type), then the protection container. Batch steps, export, import
// and retranslation go to them in that order; the firmware model reaches the protection
// container only.
#include "zucontainerkit.h"

#include "protectfuncform.h"

class MsgLooper;
class AutoToMrForm;
class AutoTOFwForm;
class ZuAutoTOQpForm;

class AdvancedCfgPageForm : public ZuContainerPage {
    Q_OBJECT
public:
    // Rows in list and stack order; each vehicle type has one of the take-off rows.
    enum Row { RowMrTakeOff, RowFwTakeOff, RowQpTakeOff, RowProtect, RowCount };
    using StandIn = ZuStandIn<AdvancedCfgPageForm, Row>;

    AdvancedCfgPageForm(QWidget* parent, MsgLooper* looper, const StandIn& standIn = {});

    // The take-off page of the vehicle type; null for another type.
    QWidget* takeOffPage() const;
    AutoToMrForm* mrPage() const;
    AutoTOFwForm* fwPage() const;
    ZuAutoTOQpForm* qpPage() const;
    ProtectFuncForm* protectPage() const;

    void updateFCModel();
    // The take-off page's handler, and the protection container's for its own pages.
    void setChildTaskHandler(IDownUpTaskHandler* handler);

    // The page table: each row's caption and import keys, its place in the batch and in the
    // parameter file, the import message format and the vehicle types that have it.
    static const ZuRowTable& rows();
};
