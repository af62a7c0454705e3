#pragma once
// The fixed-wing tuning container (FW and QP). Its page table fixes each page's row, caption,
// import name and orders; a page that is not built yet holds its row with the kit's
// placeholder.
#include "telemetrydata.h"
#include "zucontainerkit.h"

#include <array>
#include <functional>

class MsgLooper;
class FWAirSpeedForm;
class FWAttitudeForm;
class VIBAnalyzeForm;

class FWParaCfgPageForm : public ZuContainerPage {
    Q_OBJECT
public:
    // Pages in the FW list order (also the batch, export and import order).
    enum Page { Vibration, Attitude, Airspeed, Height, Location, GimbalFollow, TaxiTakeOff, TaxiLanding, PageCount };
    struct PageRow {
        const char* captionKey;
        const char* importKey;
        bool fwOnly; // built for the FW vehicle only
        bool ownMessage; // the page's own import message follows its name
        bool plainEntry; // the list's default font and alignment
        int laterRank; // rank in the retranslation and version order
    };
    static const std::array<PageRow, PageCount>& pageTable();

    // Puts a page into a row in place of the placeholder or the built page (tests' stand-ins).
    using StandIn = std::function<void(FWParaCfgPageForm& form, Page page, const ZuChildDesc& desc)>;

    FWParaCfgPageForm(QWidget* parent, MsgLooper* looper, const StandIn& standIn = {});

    VIBAnalyzeForm* vibPage() const { return m_vib; }
    FWAirSpeedForm* airspeedPage() const { return m_airspeed; }
    FWAttitudeForm* attitudePage() const { return m_attitude; }
    // The page of an entry; null when the vehicle has none.
    QWidget* page(Page page) const { return m_page[size_t(page)]; }
    // For a stand-in: adopts page into the row being built.
    template <class P> P* placeStandIn(Page which, const ZuChildDesc& desc, P* page)
    {
        adopt(desc, page);
        m_page[size_t(which)] = page;
        return page;
    }

private:
    ZuChildDesc describe(Page page) const;

    VIBAnalyzeForm* m_vib = nullptr;
    FWAirSpeedForm* m_airspeed = nullptr;
    FWAttitudeForm* m_attitude = nullptr;
    std::array<QWidget*, PageCount> m_page {};
};
