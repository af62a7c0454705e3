/*
 * Builds a protection page whose fields depend on the vehicle type, which is settled once in the
 * constructor. Helper functions turn that type into structure descriptions, and the constructor
 * sorts these into three groups and passes them to buildKit(). showLayout(), run after each
 * setProtocol(), then shows the widget rows that fit the type. The helpers and showLayout() test
 * for PROTOCOL_FCS_MR separately and have to agree, or a field would be described while its
 * widgets are hidden. The button slots only pass a group number to the kit.
 */
#include "dlnavform.h"

#include "autotlfields.h"
#include "msglooper.h"
#include "ui_dlnavform.h"
#include "zufcsprotocolbase.h"

namespace {

const char kContext[] = "DLNavForm";

// These keys stand outside the class, where lupdate has no class context to file them under, so
// the context is spelled out. It has to be a literal, because lupdate reads the source text and
// cannot follow kContext, and it has to say the same as kContext.
const char* const kClose = QT_TRANSLATE_NOOP("DLNavForm", "LitClose");
const char* const kEnable = QT_TRANSLATE_NOOP("DLNavForm", "LitEnable");

// Shorthand for a spin-box field with the fixed intRange(100, 0, 1). Time-outs, hold times and
// relative height limits all go through it, so a change to these numbers reaches every one of
// them. It is separate from autotl::whole, which this file does not import by a using-declaration.
ZuParaField whole(
    const char* member, const char* box, const char* caption, const char* range, const char* cfg, const char* group)
{
    return ZuParaField::member(member).shown(box, caption, range).config(cfg, group).intRange(100, 0, 1);
}

// Both types get the same two fields, and only the text of the second JumpMode entry differs. The
// entries carry no explicit values, so position is all that identifies them: 0 is LitNonProtect, 1
// the hover entry, 2 LitHomeLand. Inserting or reordering entries would shift their meaning.
ZuParaStruct dataLink(PROTOCOL_TYPE type)
{
    const char* hover = type == PROTOCOL_FCS_MR ? QT_TRANSLATE_NOOP("DLNavForm", "LitHomeHoverMR")
                                                : QT_TRANSLATE_NOOP("DLNavForm", "LitHomeHover");
    return ZuParaStruct::of("DataLinkProtectPara", DLNavForm::DataLinkGroup)
        .title(QT_TRANSLATE_NOOP("DLNavForm", "MsgDatalinkInfo"))
        .with({ whole("TimeOut", "spinBox_DLPTimeOutValue", "label_DLPTimeOut", "label_DLPTimeOutRange",
                    "BrokenTimeOut", "DataLinkProtect"),
            ZuParaField::member("JumpMode")
                .combo("cmb_DLPJumpModeValue", "label_DLPJumpMode",
                    { QT_TRANSLATE_NOOP("DLNavForm", "LitNonProtect"), hover,
                        QT_TRANSLATE_NOOP("DLNavForm", "LitHomeLand") }) });
}

// The multirotor shows none of the per-phase fields; the track pair is shown on no type.
ZuParaStruct dataLink2(PROTOCOL_TYPE type)
{
    ZuParaStruct s = ZuParaStruct::of("DataLinkProtectPara2", DLNavForm::DataLinkGroup)
                         .title(QT_TRANSLATE_NOOP("DLNavForm", "MsgDatalinkInfoEx"));
    // The multirotor gets the structure with a title but no fields. It still has to be returned,
    // because the structure list and the data link group refer to it for every type.
    if (type == PROTOCOL_FCS_MR) return s;
    // One row per flight phase, tying the structure's member names to widgets that are named
    // differently: Line goes with the Route widgets and Point with the Waypoint widgets.
    const struct {
        const char* enable;
        const char* timeOut;
        const char* combo;
        const char* caption;
        const char* box;
        const char* range;
        const char* cfg;
    } phases[] = {
        { "Line_Enable", "Line_TimeOut", "cmb_DLE2PRouteProtectValue", "label_DLE2PRouteProtect",
            "spinBox_DLPRouteTimeOutValue", "label_DLPRouteTimeOutRange", "BrokenTimeOutRoute" },
        { "Point_Enable", "Point_TimeOut", "cmb_DLE2PWaypointProtectValue", "label_DLE2PWaypointProtect",
            "spinBox_DLPWaypointTimeOutValue", "label_DLPWaypointTimeOutRange", "BrokenTimeOutPoint" },
        { "Home_Enable", "Home_TimeOut", "cmb_DLE2PHomeProtectValue", "label_DLE2PHomeProtect",
            "spinBox_DLPHomeTimeOutValue", "label_DLPHomeTimeOutRange", "BrokenTimeOutHome" },
    };
    // Each row yields two fields, the switch and then its time-out, six in all. Both use the row's
    // caption label, so the route time-out is tied to label_DLE2PRouteProtect. The label next to
    // its spin box would not tell the phases apart, since all of those read LabBrokenTimeOut.
    std::vector<ZuParaField> fields;
    for (const auto& p : phases) {
        fields.push_back(ZuParaField::member(p.enable).combo(p.combo, p.caption, { kClose, kEnable }));
        fields.push_back(whole(p.timeOut, p.box, p.caption, p.range, p.cfg, "DataLinkProtect"));
    }
    return s.with(fields);
}

// With the factor 0.001 a raw value of 2500 appears as 2.5 in the spin box. Unlike the fields made
// by whole(), this one gets no range in code, only a configuration entry.
ZuParaStruct yokeLost()
{
    // Milliseconds on a four-byte field, shown in seconds.
    return ZuParaStruct::of("YokeLostProtectPara", DLNavForm::YokeGroup)
        .title(QT_TRANSLATE_NOOP("DLNavForm", "MsgRCLostProtection"))
        .with({ ZuParaField::member("BrokenTime")
                    .shown("spinBox_YLPBrokenTimeValue", "label_YLPBrokenTime", "label_YLPBrokenTimeRange")
                    .scaled(0.001)
                    .config("BrokenTime", "RCLostProtect") });
}

// Returns one of two different structures under the same group and title, so the rest of the page
// can treat them as one. Every type other than PROTOCOL_FCS_MR, PROTOCOL_NONE included, takes the
// FWGPSLostCtrlPara branch. The OpenProtect choices are not interchangeable: entry 1 is LitEnable
// on the multirotor but LitCircleGPS in the other structure, which has three entries.
ZuParaStruct gnssLost(PROTOCOL_TYPE type)
{
    // Both branches share this configuration group, so the MR and FW prefixes on the keys keep
    // their limits apart, as in MRRelHeightLimit and FWRelativeHeightLimit.
    const char* g = "GNSSLostProtect";
    if (type == PROTOCOL_FCS_MR)
        return ZuParaStruct::of("MRGPSLostCtrlPara", DLNavForm::GnssGroup)
            .title(QT_TRANSLATE_NOOP("DLNavForm", "MsgGPSLostProtect"))
            .with({ ZuParaField::member("OpenProtect")
                        .combo("cmb_GPSLPMROpenProtectValue", "label_GPSLPMROpenProtect", { kClose, kEnable }),
                ZuParaField::member("Action").combo("cmb_GPSLPMRActionValue", "label_GPSLPMRAction",
                    { QT_TRANSLATE_NOOP("DLNavForm", "LitHoldForSate"),
                        QT_TRANSLATE_NOOP("DLNavForm", "LitHoldForTopland") }),
                whole("HoldTime", "spinBox_GPSLPMRHoldTimeValue", "label_GPSLPMRHoldTime", "label_GPSLPMRHoldTimeRange",
                    "MRHoldTime", g),
                whole("RelativeHeightLimit", "spinBox_GPSLPMRRelHeightLimitValue", "label_GPSLPMRRelHeightLimit",
                    "label_GPSLPMRRelHeightLimitRange", "MRRelHeightLimit", g) });
    // RollLimit is spelled out instead of using whole() because it needs a fractional range, up to
    // 99.99. The other two numeric fields are whole numbers.
    return ZuParaStruct::of("FWGPSLostCtrlPara", DLNavForm::GnssGroup)
        .title(QT_TRANSLATE_NOOP("DLNavForm", "MsgGPSLostProtect"))
        .with({ ZuParaField::member("OpenProtect")
                    .combo("cmb_GPSLPFWOpenProtectValue", "label_GPSLPFWOpenProtect",
                        { kClose, QT_TRANSLATE_NOOP("DLNavForm", "LitCircleGPS"),
                            QT_TRANSLATE_NOOP("DLNavForm", "LitRecalcHome") }),
            ZuParaField::member("RollLimit")
                .shown("spinBox_GPSLPFWRollLimitValue", "label_GPSLPFWRollLimitPara", "label_GPSLPFWRollLimitRange")
                .config("FWRollLimit", g)
                .doubleRange(99.99, 0, 2, 1.0),
            whole("RelativeHeightLimit", "spinBox_GPSLPFWRelHeightLimitValue", "label_GPSLPFWRelHeightLimitPara",
                "label_GPSLPFWRelHeightLimitRange", "FWRelativeHeightLimit", g),
            whole("YawHoldTime", "spinBox_GPSLPFWYawHoldTimeValue", "label_GPSLPFWYawHoldTimePara",
                "label_GPSLPFWYawHoldTimeRange", "FWYawHoldTime", g) });
}

// A type given by the caller wins. With PROTOCOL_NONE the looper is asked instead, and without a
// looper the result stays PROTOCOL_NONE, so a null looper is not dereferenced here.
PROTOCOL_TYPE typeOf(MsgLooper* looper, PROTOCOL_TYPE vehicleType)
{
    return vehicleType != PROTOCOL_NONE || !looper ? vehicleType : looper->vehicleType();
}

} // namespace

// m_dataLinkTip reads m_type in its last argument, 380 for PROTOCOL_FCS_QP and 150 otherwise.
// Members are initialised in the order of their declaration, so m_type has to be declared before
// the tip in the class, whatever the order written here.
DLNavForm::DLNavForm(QWidget* parent, MsgLooper* looper, const QString& kvconfigFile, PROTOCOL_TYPE vehicleType)
    : ZuParaPage(parent, looper)
    , m_ui(std::make_unique<Ui::DLNavForm>())
    , m_type(typeOf(looper, vehicleType))
    , m_dataLinkTip(this, QStringLiteral(":/resources/advanced_protect_datalinkbroken_%1_%2.html"), 40, 50,
          m_type == PROTOCOL_FCS_QP ? 380 : 150)
    , m_yokeTip(this, QStringLiteral(":/resources/advanced_protect_yokelost_%1_%2.html"), 320, 230, 250)
    , m_gnssTip(this, QStringLiteral(":/resources/advanced_protect_gnsslostprotect_%1_%2.html"), 400, 50, 450)
{
    m_ui->setupUi(this);
    // Fills in a name only if there is none yet, so one set by the caller or by setupUi() is kept.
    if (objectName().isEmpty()) setObjectName(QStringLiteral("DLNavForm"));
    if (m_type == PROTOCOL_FCS_QP) m_dataLinkTip.setFixedWidth(360);

    // The data link group moves two structures and therefore gets chain options, while the other
    // two groups hold one structure each and use singleOptions(). All of them pass the same 15.
    ZuTransferOptions chain = autotl::chainOptions(ZuTransferOptions::AtEnd, 15);
    // The three result lines of the chain print a number with 0x%x, whereas the single-structure
    // groups below use %s throughout. The placeholders have to suit the arguments supplied for
    // each kind of transfer, so the formats cannot be exchanged between the two.
    const ZuTransferLog chainLog = ZuTransferLog::lines("Download Datalink Protection parameter[%s]",
        "Upload Datalink Protection parameter[%s][%s]",
        "Successful to download Datalink Broken Protection parameter[0x%x]",
        "Failed to download Datalink Broken Protection parameter[0x%x]",
        "%s to upload Datalink Broken Protection parameter 0x%x");

    ZuParaPageDesc desc;
    desc.context = kContext;
    desc.titleKey = QT_TR_NOOP("MsgDLNavForm");
    desc.configElement = "DLNavForm";
    // This order is independent of the order inside a group: dataLink2 is built first here, yet
    // the data link group names DataLink before DataLink2. An entry's place in this list should
    // not be changed just to reorder a transfer.
    desc.structs = { dataLink2(m_type), gnssLost(m_type), dataLink(m_type), yokeLost() };
    // The position of each entry has to match its group constant, because help() below and the
    // button slots select groups by DataLinkGroup, YokeGroup and GnssGroup.
    desc.groups = {
        ZuParaGroup { "groupBox_DLPInfoCtrlPara", QT_TR_NOOP("GpbDLPInfoPara"), "label_DLPInfoRxDataIcon",
            "btn_DLPInfoDownload", "btn_DLPInfoUpload", { DataLink, DataLink2 } }
            .transfer(chain)
            .logs(chainLog),
        ZuParaGroup { "groupBox_YokeLostProtect", QT_TR_NOOP("GpbYokeLostProtectPara"),
            "label_YokeLostProtectRxDataIcon", "btn_YokeLostProtectDownload", "btn_YokeLostProtectUpload",
            { YokeLost } }
            .transfer(autotl::singleOptions(
                QT_TR_NOOP("MsgUploadRCLostProtectParaFailed"), ZuTransferOptions::StayDownloading, 15))
            .logs(ZuTransferLog::lines("Download RC Lost Protection parameter[%s]",
                "Upload RC Lost Protection parameter[%s][%s]", "Successful to download Yoke Lost Protect parameter[%s]",
                "Failed to download Yoke Lost Protect  parameter[%s]", "%s to upload RC Lost Protect parameter[%s]")),
        ZuParaGroup { "groupBox_GPSLostPara", QT_TR_NOOP("GpbGPSLostProtectPara"), "label_GPSLostRxDataIcon",
            "btn_GPSLostDownload", "btn_GPSLostUpload", { GnssLost } }
            .transfer(autotl::singleOptions(
                QT_TR_NOOP("MsgUploadingGPSLostProtectFailed"), ZuTransferOptions::StayDownloading, 15))
            .logs(ZuTransferLog::lines("Download GPS Lost Protect parameter[%s]",
                "Upload GPS Lost Protect parameter[%s][%s]", "Successful to download GPS Lost parameter[%s]",
                "Failed to download GPS Lost parameter[%s]", "%s to upload GPS Lost Protect parameter[%s]")),
    };
    desc.batchGroups = { DataLinkGroup, YokeGroup, GnssGroup };
    desc.options = autotl::singleOptions(nullptr, ZuTransferOptions::StayDownloading, 15);
    // The groups have to be in place before they can be indexed, and the tips attached before
    // buildKit() gets the description.
    desc.groups[DataLinkGroup].help(&m_dataLinkTip, "btnDLPParaMsgTip", true);
    desc.groups[YokeGroup].help(&m_yokeTip, "btnYokeLostParaMsgTip", true);
    desc.groups[GnssGroup].help(&m_gnssTip, "btnGPSLostProtParaMsgTip", true);
    buildKit(desc, kvconfigFile);

    // Labels of both vehicle variants and of the unused track row are captioned whatever the type,
    // and showLayout() decides which of them are seen. QT_TR_NOOP is enough here, because inside a
    // member function lupdate takes the context from the class.
    static const struct {
        const char* label;
        const char* key;
    } kCaptions[] = {
        { "label_DLPJumpMode", QT_TR_NOOP("LabGlobalProtect") },
        { "label_DLPTimeOut", QT_TR_NOOP("LabBrokenTimeOut") },
        { "label_DLPRouteTimeOut", QT_TR_NOOP("LabBrokenTimeOut") },
        { "label_DLPWaypointTimeOut", QT_TR_NOOP("LabBrokenTimeOut") },
        { "label_DLPTrackTimeOut", QT_TR_NOOP("LabBrokenTimeOut") },
        { "label_DLPHomeTimeOut", QT_TR_NOOP("LabBrokenTimeOut") },
        { "label_DLPTimeOutUnit", QT_TR_NOOP("LabSec") },
        { "label_DLPRouteTimeOutUnit", QT_TR_NOOP("LabSec") },
        { "label_DLPWaypointTimeOutUnit", QT_TR_NOOP("LabSec") },
        { "label_DLPTrackTimeOutUnit", QT_TR_NOOP("LabSec") },
        { "label_DLPHomeTimeOutUnit", QT_TR_NOOP("LabSec") },
        { "label_YLPBrokenTimeUnit", QT_TR_NOOP("LabSec") },
        { "label_GPSLPFWYawHoldTimeUnit", QT_TR_NOOP("LabSec") },
        { "label_GPSLPMRHoldTimeUnit", QT_TR_NOOP("LabSec") },
        { "label_DLE2PRouteProtect", QT_TR_NOOP("LabRouteProtect") },
        { "label_DLE2PWaypointProtect", QT_TR_NOOP("LabWaypointProtect") },
        { "label_DLE2PTrackProtect", QT_TR_NOOP("LabTrackProtect") },
        { "label_DLE2PHomeProtect", QT_TR_NOOP("LabHomeProtect") },
        { "label_YLPBrokenTime", QT_TR_NOOP("LabBrokenTime") },
        { "label_GPSLPFWOpenProtect", QT_TR_NOOP("LabOpenProtect") },
        { "label_GPSLPMROpenProtect", QT_TR_NOOP("LaOpenProtect") },
        { "label_GPSLPFWRollLimitPara", QT_TR_NOOP("LabRollLimit") },
        { "label_GPSLPFWRollLimitUnit", QT_TR_NOOP("LabDeg") },
        { "label_GPSLPFWRelHeightLimitPara", QT_TR_NOOP("LabRelHeightLimit") },
        { "label_GPSLPMRRelHeightLimit", QT_TR_NOOP("LabRelHeightLimit") },
        { "label_GPSLPFWRelHeightLimitUnit", QT_TR_NOOP("LabMeter") },
        { "label_GPSLPMRRelHeightLimitUnit", QT_TR_NOOP("LabMeter") },
        { "label_GPSLPFWYawHoldTimePara", QT_TR_NOOP("LabYawHoldTime") },
        { "label_GPSLPMRAction", QT_TR_NOOP("LabAction") },
        { "label_GPSLPMRHoldTime", QT_TR_NOOP("LabHoldTime") },
    };
    for (const auto& c : kCaptions)
        addCaption(c.label, c.key);
}

DLNavForm::~DLNavForm() = default;

// showLayout() runs after the base call so that its choice of visible and enabled widgets is the
// one that remains.
void DLNavForm::setProtocol(ZUFcsProtocolBase* protocol)
{
    ZuParaPage::setProtocol(protocol);
    showLayout();
}

// The group was described with the title key GpbDLPInfoPara. This puts the text of GpbInfoPara on
// the same box, so a change to the wording has to consider both keys.
void DLNavForm::retranslatePage()
{
    m_ui->groupBox_DLPInfoCtrlPara->setTitle(tr("GpbInfoPara"));
}

void DLNavForm::showLayout()
{
    // For a type that is not a flight controller nothing is touched, and the widgets keep the
    // state they had.
    if (!isFlightController(m_type)) return;
    const bool mr = m_type == PROTOCOL_FCS_MR;
    // Visibility and enabled state are switched together, so a hidden row is also disabled and
    // comes back enabled when it is shown.
    auto show = [](std::initializer_list<QWidget*> row, bool on) {
        for (QWidget* w : row) {
            w->setVisible(on);
            w->setEnabled(on);
        }
    };
    Ui::DLNavForm* u = m_ui.get();
    // The rows for the three phases in dataLink2(), shown for every type that gets those fields. A
    // phase added there needs its widgets listed here as well.
    show({ u->label_DLE2PRouteProtect, u->cmb_DLE2PRouteProtectValue, u->label_DLPRouteTimeOut,
             u->label_DLPRouteTimeOutUnit, u->spinBox_DLPRouteTimeOutValue, u->label_DLPRouteTimeOutRange,
             u->label_DLE2PWaypointProtect, u->cmb_DLE2PWaypointProtectValue, u->label_DLPWaypointTimeOut,
             u->label_DLPWaypointTimeOutUnit, u->spinBox_DLPWaypointTimeOutValue, u->label_DLPWaypointTimeOutRange,
             u->label_DLE2PHomeProtect, u->cmb_DLE2PHomeProtectValue, u->label_DLPHomeTimeOut,
             u->label_DLPHomeTimeOutUnit, u->spinBox_DLPHomeTimeOutValue, u->label_DLPHomeTimeOutRange },
        !mr);
    // The track row is off for every type, matching dataLink2(), which describes no track fields.
    show({ u->label_DLE2PTrackProtect, u->cmb_DLE2PTrackProtectValue, u->label_DLPTrackTimeOut,
             u->label_DLPTrackTimeOutUnit, u->spinBox_DLPTrackTimeOutValue, u->label_DLPTrackTimeOutRange },
        false);
    // This list and the next one get opposite conditions, so exactly one of the two sets of
    // satellite-loss widgets is visible. The choice has to mirror the branch taken in gnssLost().
    show(
        { u->label_GPSLPFWOpenProtect, u->cmb_GPSLPFWOpenProtectValue, u->label_GPSLPFWRollLimitPara,
            u->label_GPSLPFWRollLimitUnit, u->spinBox_GPSLPFWRollLimitValue, u->label_GPSLPFWRollLimitRange,
            u->label_GPSLPFWRelHeightLimitPara, u->label_GPSLPFWRelHeightLimitUnit,
            u->spinBox_GPSLPFWRelHeightLimitValue, u->label_GPSLPFWRelHeightLimitRange, u->label_GPSLPFWYawHoldTimePara,
            u->label_GPSLPFWYawHoldTimeUnit, u->spinBox_GPSLPFWYawHoldTimeValue, u->label_GPSLPFWYawHoldTimeRange },
        !mr);
    show({ u->label_GPSLPMROpenProtect, u->cmb_GPSLPMROpenProtectValue, u->label_GPSLPMRAction,
             u->cmb_GPSLPMRActionValue, u->label_GPSLPMRHoldTime, u->label_GPSLPMRHoldTimeUnit,
             u->spinBox_GPSLPMRHoldTimeValue, u->label_GPSLPMRHoldTimeRange, u->label_GPSLPMRRelHeightLimit,
             u->label_GPSLPMRRelHeightLimitUnit, u->spinBox_GPSLPMRRelHeightLimitValue,
             u->label_GPSLPMRRelHeightLimitRange },
        mr);
}

// One click covers both DataLink and DataLink2, because the argument names the group and not a
// structure.
void DLNavForm::on_btn_DLPInfoDownload_clicked()
{
    kit()->startDownload(DataLinkGroup);
}

void DLNavForm::on_btn_DLPInfoUpload_clicked()
{
    kit()->startUpload(DataLinkGroup);
}

void DLNavForm::on_btn_YokeLostProtectDownload_clicked()
{
    kit()->startDownload(YokeGroup);
}

void DLNavForm::on_btn_YokeLostProtectUpload_clicked()
{
    kit()->startUpload(YokeGroup);
}

// The same button serves both vehicle variants, as gnssLost() has already placed the fitting
// structure in this group.
void DLNavForm::on_btn_GPSLostDownload_clicked()
{
    kit()->startDownload(GnssGroup);
}

void DLNavForm::on_btn_GPSLostUpload_clicked()
{
    kit()->startUpload(GnssGroup);
}
