/*
 * Builds the fixed-wing tuning container from a table with one row per parameter page. Each row
 * ties an identifier to a caption, an import text, a page class and its places in the different
 * orders. The constructor hands the table and the looper's vehicle type to placeRows, and the
 * accessors later fetch pages by row identifier.
 */
#include "fwparacfgpageform.h"

#include "fwairspeedform.h"
#include "fwattitudeform.h"
#include "fwheightform.h"
#include "fwlocationform.h"
#include "vibanalyzeform.h"
#include "zufcsprotocolbase.h"
#include "zufwgimbalfollowform.h"
#include "zutaxiinglandingform.h"
#include "zutaxiingtakeoffform.h"

namespace {
// Every row hears of version changes; telemetry reaches every row whose page takes it.
ZuChildDesc entry(const char* listKey, const char* importKey)
{
    return ZuChildDesc(listKey, importKey).forwardVersion().relayWhereTaken();
}
} // namespace

// List, batch and file order alike; the retranslation and version notices take attitude to
// gimbal follow, vibration, then the taxi rows. The airspeed and height pages' own import
// messages are left out; the taxi entries keep the list's font and alignment.
const ZuRowTable& FWParaCfgPageForm::rows()
{
    // The three position series each run from 0 to 7 without gaps or repeats, so a new row in the
    // middle means renumbering the rows behind it in each series. Batch and file places equal the
    // table order, but laterAt differs: vibration is first in the table with laterAt 5 and
    // attitude second with 0, so notices go to rows 1, 2, 3, 4, 5, 0, 6, 7. A page call without a
    // vehicle list leaves the row open to both FW and QP.
    static const ZuRowTable table {
        ZuRow(RowVibration, entry(QT_TR_NOOP("BtnVIBSupp"), QT_TR_NOOP("MsgVIBSupp")).batchAt(0).fileAt(0).laterAt(5))
            .page<VIBAnalyzeForm>({ PROTOCOL_FCS_FW }),
        ZuRow(RowAttitude,
            entry(QT_TR_NOOP("BtnFWAttitudePara"), QT_TR_NOOP("MsgFWAttitude")).batchAt(1).fileAt(1).laterAt(0))
            .page<FWAttitudeForm>(),
        ZuRow(RowAirspeed,
            entry(QT_TR_NOOP("BtnFWAirSpeedPara"), QT_TR_NOOP("MsgFWAirSpeed"))
                .batchAt(2)
                .fileAt(2)
                .laterAt(1)
                .importFormat("  %1;"))
            .page<FWAirSpeedForm>(),
        ZuRow(RowHeight,
            entry(QT_TR_NOOP("BtnFWHeightPara"), QT_TR_NOOP("MsgFWHeight"))
                .batchAt(3)
                .fileAt(3)
                .laterAt(2)
                .importFormat("  %1;"))
            .page<FWHeightForm>(),
        ZuRow(RowLocation,
            entry(QT_TR_NOOP("BtnFWLocationPara"), QT_TR_NOOP("MsgFWLocation")).batchAt(4).fileAt(4).laterAt(3))
            .page<FWLocationForm>(),
        ZuRow(RowGimbalFollow,
            entry(QT_TR_NOOP("BtnGimbalFollowMe"), QT_TR_NOOP("MsgFWGimbalFollowMe")).batchAt(5).fileAt(5).laterAt(4))
            .page<ZuFWGimbalFollowForm>(),
        ZuRow(RowTaxiTakeOff,
            entry(QT_TR_NOOP("BtnTaxiingTakeOff"), QT_TR_NOOP("MsgFWRunTakeOff"))
                .batchAt(6)
                .fileAt(6)
                .laterAt(6)
                .plainEntry())
            .page<ZuTaxiingTakeOffForm>({ PROTOCOL_FCS_FW }),
        ZuRow(RowTaxiLanding,
            entry(QT_TR_NOOP("BtnTaxiingLand"), QT_TR_NOOP("MsgFWRunLanding"))
                .batchAt(7)
                .fileAt(7)
                .laterAt(7)
                .plainEntry())
            .page<ZuTaxiingLandingForm>({ PROTOCOL_FCS_FW }),
    };
    return table;
}

FWParaCfgPageForm::FWParaCfgPageForm(QWidget* parent, MsgLooper* looper, const StandIn& standIn)
    : ZuContainerPage(parent, looper, "FWParaCfgPageForm", ZuNavigator::guideList("listWidget_GuideII"))
{
    // Comes before the pages are created, since Qt can pass a custom type through a queued
    // connection only once it is registered.
    registerTelemetryMetaTypes();
    setWindowTitle(tr("MsgFWParaConfigForm"));
    children().setPassStepResult(true);
    // The vehicle type is read once, here, and decides which rows this container gets.
    placeRows(rows(), vehicleTypeOf(looper), standIn);
    // Selecting an entry makes sense only after placeRows has filled the list.
    children().setCurrent(0);
}

// The vibration row is limited to PROTOCOL_FCS_FW in the table, so code that also runs for QP must
// not count on this page. In each accessor the template type has to agree with the page class its
// row names in the table.
VIBAnalyzeForm* FWParaCfgPageForm::vibPage() const
{
    return rowPage<VIBAnalyzeForm>(RowVibration);
}

FWAirSpeedForm* FWParaCfgPageForm::airspeedPage() const
{
    return rowPage<FWAirSpeedForm>(RowAirspeed);
}

FWAttitudeForm* FWParaCfgPageForm::attitudePage() const
{
    return rowPage<FWAttitudeForm>(RowAttitude);
}
