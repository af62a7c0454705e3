#pragma once
// The advanced-parameter container: the automatic take-off and landing page of the vehicle
// type (none for an unknown type), then the protection container. Batch steps, export, import
// and retranslation go to them in that order; the firmware model reaches the protection
// container only.
#include "zucontainerkit.h"

#include <functional>

#include "protectfuncform.h"

class MsgLooper;
class AutoToMrForm;
class AutoTOFwForm;
class ZuAutoTOQpForm;

class AdvancedCfgPageForm : public ZuContainerPage {
    Q_OBJECT
public:
    // Puts a page into the protection row in place of the protection container (tests).
    using StandIn = std::function<void(AdvancedCfgPageForm& form, const ZuChildDesc& desc)>;

    AdvancedCfgPageForm(QWidget* parent, MsgLooper* looper, const StandIn& protectStandIn = {});

    // The take-off page of the vehicle type; null for another type.
    QWidget* takeOffPage() const { return m_takeOff; }
    AutoToMrForm* mrPage() const { return m_mr; }
    AutoTOFwForm* fwPage() const { return m_fw; }
    ZuAutoTOQpForm* qpPage() const { return m_qp; }
    ProtectFuncForm* protectPage() const { return m_protect; }

    void updateFCModel();
    // The take-off page's handler, and the protection container's for its own pages.
    void setChildTaskHandler(IDownUpTaskHandler* handler);

    template <class P> P* placeStandIn(const ZuChildDesc& desc, P* page)
    {
        adopt(desc, page);
        m_standIn = page;
        return page;
    }
    QWidget* protectRow() const { return m_protect ? static_cast<QWidget*>(m_protect) : m_standIn; }

private:
    QWidget* m_takeOff = nullptr;
    AutoToMrForm* m_mr = nullptr;
    AutoTOFwForm* m_fw = nullptr;
    ZuAutoTOQpForm* m_qp = nullptr;
    ProtectFuncForm* m_protect = nullptr;
    QWidget* m_standIn = nullptr;
};
