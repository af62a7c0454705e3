#include "fwparacfgpageform.h"

#include "fwairspeedform.h"
#include "fwattitudeform.h"
#include "fwheightform.h"
#include "fwlocationform.h"
#include "vibanalyzeform.h"
#include "zufwgimbalfollowform.h"
#include "zupendingpageform.h"
#include "zutaxiinglandingform.h"
#include "zutaxiingtakeoffform.h"

const std::array<FWParaCfgPageForm::PageRow, FWParaCfgPageForm::PageCount>& FWParaCfgPageForm::pageTable()
{
    static const std::array<PageRow, PageCount> table { {
        { QT_TRANSLATE_NOOP("FWParaCfgPageForm", "BtnVIBSupp"), QT_TRANSLATE_NOOP("FWParaCfgPageForm", "MsgVIBSupp"),
            true, true, false, 5 },
        { QT_TRANSLATE_NOOP("FWParaCfgPageForm", "BtnFWAttitudePara"),
            QT_TRANSLATE_NOOP("FWParaCfgPageForm", "MsgFWAttitude"), false, true, false, 0 },
        { QT_TRANSLATE_NOOP("FWParaCfgPageForm", "BtnFWAirSpeedPara"),
            QT_TRANSLATE_NOOP("FWParaCfgPageForm", "MsgFWAirSpeed"), false, false, false, 1 },
        { QT_TRANSLATE_NOOP("FWParaCfgPageForm", "BtnFWHeightPara"),
            QT_TRANSLATE_NOOP("FWParaCfgPageForm", "MsgFWHeight"), false, false, false, 2 },
        { QT_TRANSLATE_NOOP("FWParaCfgPageForm", "BtnFWLocationPara"),
            QT_TRANSLATE_NOOP("FWParaCfgPageForm", "MsgFWLocation"), false, true, false, 3 },
        { QT_TRANSLATE_NOOP("FWParaCfgPageForm", "BtnGimbalFollowMe"),
            QT_TRANSLATE_NOOP("FWParaCfgPageForm", "MsgFWGimbalFollowMe"), false, true, false, 4 },
        { QT_TRANSLATE_NOOP("FWParaCfgPageForm", "BtnTaxiingTakeOff"),
            QT_TRANSLATE_NOOP("FWParaCfgPageForm", "MsgFWRunTakeOff"), true, true, true, 6 },
        { QT_TRANSLATE_NOOP("FWParaCfgPageForm", "BtnTaxiingLand"),
            QT_TRANSLATE_NOOP("FWParaCfgPageForm", "MsgFWRunLanding"), true, true, true, 7 },
    } };
    return table;
}

ZuChildDesc FWParaCfgPageForm::describe(Page page) const
{
    const PageRow& row = pageTable()[size_t(page)];
    ZuChildDesc desc(row.captionKey, row.importKey);
    desc.at(ZuChildDesc::BatchOrder, int(page))
        .at(ZuChildDesc::ExportOrder, int(page))
        .at(ZuChildDesc::ImportOrder, int(page))
        .at(ZuChildDesc::RetranslateOrder, row.laterRank)
        .at(ZuChildDesc::VersionOrder, row.laterRank)
        .forwardVersion()
        .relayWhereTaken();
    if (!row.ownMessage) desc.importFormat("  %1;");
    if (row.plainEntry) desc.plainEntry();
    return desc;
}

FWParaCfgPageForm::FWParaCfgPageForm(QWidget* parent, MsgLooper* looper, const StandIn& standIn)
    : ZuContainerPage(parent, looper, "FWParaCfgPageForm", ZuNavigator::guideList("listWidget_GuideII"))
{
    registerTelemetryMetaTypes();
    setWindowTitle(tr("MsgFWParaConfigForm"));
    children().setPassStepResult(true);
    ZUFcsProtocolBase* protocol = looper ? looper->fcsProtocol() : nullptr;
    const bool fw = protocol && protocol->getProtocolType() == PROTOCOL_FCS_FW;
    for (int i = 0; i < PageCount; ++i) {
        const Page which = Page(i);
        if (pageTable()[size_t(i)].fwOnly && !fw) continue;
        const ZuChildDesc desc = describe(which);
        switch (which) {
        case Vibration:
            m_vib = addChild<VIBAnalyzeForm>(desc);
            m_page[size_t(i)] = m_vib;
            break;
        default:
            if (standIn) standIn(*this, which, desc);
            if (!m_page[size_t(i)] && which == Attitude) {
                m_attitude = addChild<FWAttitudeForm>(desc);
                m_page[size_t(i)] = m_attitude;
            }
            if (!m_page[size_t(i)] && which == Airspeed) {
                m_airspeed = addChild<FWAirSpeedForm>(desc);
                m_page[size_t(i)] = m_airspeed;
            }
            if (!m_page[size_t(i)] && which == Height) m_page[size_t(i)] = addChild<FWHeightForm>(desc);
            if (!m_page[size_t(i)] && which == Location) m_page[size_t(i)] = addChild<FWLocationForm>(desc);
            if (!m_page[size_t(i)] && which == GimbalFollow) m_page[size_t(i)] = addChild<ZuFWGimbalFollowForm>(desc);
            if (!m_page[size_t(i)] && which == TaxiTakeOff) m_page[size_t(i)] = addChild<ZuTaxiingTakeOffForm>(desc);
            if (!m_page[size_t(i)] && which == TaxiLanding) m_page[size_t(i)] = addChild<ZuTaxiingLandingForm>(desc);
            if (!m_page[size_t(i)]) {
                // Not built yet: the row is kept, and the placeholder takes no part in anything.
                ZuChildDesc held = ZuChildDesc(desc).noProtocol().noHandler().notExported().notImported();
                held.relay = false;
                auto* pending = new ZuPendingPageForm(this, looper, desc.listKey);
                adopt(held, pending);
                m_page[size_t(i)] = pending;
            }
            break;
        }
    }
    children().setCurrent(0);
}
