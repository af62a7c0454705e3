/*
 * Describes the power-protection widgets, structures and transfers as tables and hands them to the
 * page's kit, which the slots and the apply methods then call. Small helpers build one field each,
 * mrLevel and fwQpLevel gather the fields into the rows of the two layouts, and the constructor
 * places those rows into structures and groups. Structures and groups are addressed by position,
 * so both lists have to keep the order of the enums in the header. Both layouts are described from
 * the start; setProtocol later picks the one to show, and showChannel3Rows follows the vehicle
 * type and firmware version held by the kit.
 */
#include "energypowerform.h"

#include "autotlfields.h"
#include "ui_energypowerform.h"
#include "zufcsprotocolbase.h"
#include "zuwidgetutil.h"

#include <QGridLayout>

namespace {

// The QT_TRANSLATE_NOOP entries below spell this context again, because the extraction tool needs
// a literal there; a new name has to go into all of them or their texts are no longer found.
const char kContext[] = "EnergyPowerForm";

// QT_TRANSLATE_NOOP only marks the text for extraction. The constant stays the untranslated key,
// so it can be looked up again after a language change.
const char* const kDisable = QT_TRANSLATE_NOOP("EnergyPowerForm", "LitDisable");
const char* const kEnable = QT_TRANSLATE_NOOP("EnergyPowerForm", "LitEnable");

// A threshold: -1 or below is closed (its Open/Close pair), the range label starts at MIN + 1.
ZuParaField threshold(const char* member, const char* box, const char* caption, const char* range, const char* open,
    const char* close, const char* cfg, const char* group)
{
    // With a configured minimum of -1 the range label starts at 0, so the value that means closed
    // is not offered as a threshold.
    return autotl::real(member, box, caption, range, cfg, group).openCloseRadios(open, close).rangeLabelFrom(1);
}

// A delay in milliseconds shown in seconds (rounded to the nearest millisecond when stored).
ZuParaField delay(const char* member, const char* box, const char* caption, const char* range, const char* cfg,
    const char* group, const char* unit)
{
    // A stored 1500 shows as 1.5, and an entry of 1.5 goes back as 1500. The unit label is tied to
    // the row with rowWith.
    return ZuParaField::member(member).shown(box, caption, range).config(cfg, group).scaled(0.001).rowWith({ unit });
}

// The caption label of a row: "Lab" and the row's name.
ZuName rowCaption(const char* row)
{
    // rowCaption("SysVolt3II") gives "LabSysVolt3II", the object name also listed in kCaptions.
    // The name is put together at run time, hence a QByteArray and not a literal.
    return QByteArray("Lab") + row;
}

// Fits hasChannel3 to the predicate signature of the gates. The vehicle type is ignored because
// the gates list the vehicles separately.
bool channel3(PROTOCOL_TYPE, const tVer& v)
{
    return EnergyPowerForm::hasChannel3(v);
}

// Builds a gate from a vehicle list and an optional extra condition; without the second argument
// the predicate stays empty and the list alone is given.
ZuGate vehicles(std::vector<PROTOCOL_TYPE> types, ZuGate::Predicate when = {})
{
    ZuGate g;
    g.vehicles = std::move(types);
    g.when = std::move(when);
    return g;
}

// The first text, which singleLog fills with its download request, is null here. The download
// results print a number in hexadecimal, while those of singleLog print a string.
ZuTransferLog chainLog()
{
    return ZuTransferLog::lines(nullptr, "Upload Basic EnergyPowerForm control parameter[%s][%s]",
        "Successful to download Basic EnergyPowerForm parameter[0x%x]",
        "Failed to download Basic EnergyPowerForm parameter[0x%x]",
        "%s to upload EnergyPowerForm::handleUploaded 0x%x");
}

// The word is joined in here, but the %s marks stay for the later formatting: "Flameout" gives
// "Download Flameout Protection parameter[%s]". The word itself must therefore hold no percent
// sign. The QByteArray is what makes + join the pieces, since two plain literals cannot be added.
ZuTransferLog singleLog(const char* what)
{
    const QByteArray w(what);
    return ZuTransferLog::lines("Download " + w + " Protection parameter[%s]",
        "Upload " + w + " Protection parameter[%s][%s]",
        "Successful to download " + w + " Protection control parameter[%s]",
        "Failed to download " + w + " Protection control parameter[%s]",
        "%s to upload " + w + " Protection parameter [%s]")
        .requestsAt(ZuTransferLog::Info);
}

// The captions of both layouts that retranslate sets again (object name, key).
struct CaptionRow {
    const char* name;
    const char* key;
};
// One key may serve many labels: LabPower is the text of six, for three levels in two layouts. The
// labels are named by strings, so a widget renamed in the form has to be renamed here too, and the
// compiler does not notice a miss. Case counts: the object is labProtectI, its key LabProtectI.
const CaptionRow kCaptions[] = {
    { "labProtectI", QT_TRANSLATE_NOOP("EnergyPowerForm", "LabProtectI") },
    { "labProtectII", QT_TRANSLATE_NOOP("EnergyPowerForm", "LabProtectII") },
    { "labProtectIII", QT_TRANSLATE_NOOP("EnergyPowerForm", "LabProtectIII") },
    { "labFwProtectI", QT_TRANSLATE_NOOP("EnergyPowerForm", "LabProtectI") },
    { "labFwProtectII", QT_TRANSLATE_NOOP("EnergyPowerForm", "LabProtectII") },
    { "labFwProtectIII", QT_TRANSLATE_NOOP("EnergyPowerForm", "LabProtectIII") },
    { "LabPower", QT_TRANSLATE_NOOP("EnergyPowerForm", "LabPower") },
    { "LabPowerII", QT_TRANSLATE_NOOP("EnergyPowerForm", "LabPower") },
    { "LabPowerIII", QT_TRANSLATE_NOOP("EnergyPowerForm", "LabPower") },
    { "LabFwPower", QT_TRANSLATE_NOOP("EnergyPowerForm", "LabPower") },
    { "LabFwPowerII", QT_TRANSLATE_NOOP("EnergyPowerForm", "LabPower") },
    { "LabFwPowerIII", QT_TRANSLATE_NOOP("EnergyPowerForm", "LabPower") },
    { "LabSysVolt", QT_TRANSLATE_NOOP("EnergyPowerForm", "LabSysVolt") },
    { "LabSysVoltII", QT_TRANSLATE_NOOP("EnergyPowerForm", "LabSysVolt") },
    { "LabSysVoltIII", QT_TRANSLATE_NOOP("EnergyPowerForm", "LabSysVolt") },
    { "LabFwSysVolt", QT_TRANSLATE_NOOP("EnergyPowerForm", "LabSysVolt") },
    { "LabFwSysVoltII", QT_TRANSLATE_NOOP("EnergyPowerForm", "LabSysVolt") },
    { "LabFwSysVoltIII", QT_TRANSLATE_NOOP("EnergyPowerForm", "LabSysVolt") },
    { "LabSysVolt3", QT_TRANSLATE_NOOP("EnergyPowerForm", "LabSysVolt3") },
    { "LabSysVolt3II", QT_TRANSLATE_NOOP("EnergyPowerForm", "LabSysVolt3") },
    { "LabSysVolt3III", QT_TRANSLATE_NOOP("EnergyPowerForm", "LabSysVolt3") },
    { "LabFwSysVolt3", QT_TRANSLATE_NOOP("EnergyPowerForm", "LabSysVolt3") },
    { "LabFwSysVolt3II", QT_TRANSLATE_NOOP("EnergyPowerForm", "LabSysVolt3") },
    { "LabFwSysVolt3III", QT_TRANSLATE_NOOP("EnergyPowerForm", "LabSysVolt3") },
    { "LabRudVol", QT_TRANSLATE_NOOP("EnergyPowerForm", "LabRudVol") },
    { "LabFwRudVol", QT_TRANSLATE_NOOP("EnergyPowerForm", "LabRudVol") },
    { "labelAccLand", QT_TRANSLATE_NOOP("EnergyPowerForm", "LabFOPRPM") },
    { "label_LandSpeed", QT_TRANSLATE_NOOP("EnergyPowerForm", "LabFOPRPMSpeed") },
    { "label_FwFOPEnableMode", QT_TRANSLATE_NOOP("EnergyPowerForm", "LabProtectionMode") },
    { "label_FwFOPRPMTh", QT_TRANSLATE_NOOP("EnergyPowerForm", "LabRPMThreshold") },
    { "label_TransProt", QT_TRANSLATE_NOOP("EnergyPowerForm", "LabTransferProtect") },
    { "label_TimeOut", QT_TRANSLATE_NOOP("EnergyPowerForm", "LabTransProtTimeOut") },
    { "label_TimeOutUnit", QT_TRANSLATE_NOOP("EnergyPowerForm", "LabSec") },
    { "label_FwCh3Unsupported", QT_TRANSLATE_NOOP("EnergyPowerForm", "LabCh3NotOnVehicle") },
};

// Value captions: "LabPowerPro", "LabVoltPro" and "LabDelayTime" rows of both layouts.
const char* const kPowerCaptions[] = { "label_PowerIPP", "label_PowerIIPP", "label_PowerIII", "label_FwPowerIPP",
    "label_FwPowerIIPP", "label_FwPowerIII" };
// The rudder voltage rows, which exist on level II alone, share the caption of the system voltage
// rows.
const char* const kVoltCaptions[] = { "label_SysVolIPP", "label_SysVolIIPP", "label_SysVolIIIPP", "label_SysVol3IPP",
    "label_SysVol3IIPP", "label_SysVol3IIIPP", "label_RUDVolIIPP", "label_FwSysVolIPP", "label_FwSysVolIIPP",
    "label_FwSysVolIII", "label_FwSysVol3IPP", "label_FwSysVol3IIPP", "label_FwSysVol3III", "label_FwRUDVolIIPP" };
// The names cannot be derived from one another by inserting Fw: level III is label_DelayTimeIIIPP
// in one layout and label_FwDelayTimeIII in the other.
const char* const kDelayCaptions[] = { "label_DelayTimeIPP", "label_DelayTimeIIPP", "label_DelayTimeIIIPP",
    "label_FwDelayTimeIPP", "label_FwDelayTimeIIPP", "label_FwDelayTimeIII" };
// The order is strictly Open, then Close, because the constructor picks the caption by position:
// Rbn_AccLandOpen at index 20 gets the open text, Rbn_AccLandClose at 21 the close text. A single
// name added or removed would swap the captions of everything behind it.
const char* const kRadioButtons[] = { "Rbn_PowerOpenI", "Rbn_PowerCloseI", "Rbn_SysVoltOpenI", "Rbn_SysVoltCloseI",
    "Rbn_SysVolt3OpenI", "Rbn_SysVolt3CloseI", "Rbn_PowerOpenII", "Rbn_PowerCloseII", "Rbn_SysVoltOpenII",
    "Rbn_SysVoltCloseII", "Rbn_RudVolOpenII", "Rbn_RudVolCloseII", "Rbn_SysVolt3OpenII", "Rbn_SysVolt3CloseII",
    "Rbn_PowerOpenIII", "Rbn_PowerCloseIII", "Rbn_SysVoltOpenIII", "Rbn_SysVoltCloseIII", "Rbn_SysVolt3OpenIII",
    "Rbn_SysVolt3CloseIII", "Rbn_AccLandOpen", "Rbn_AccLandClose", "Rbn_FwPowerOpenI", "Rbn_FwPowerCloseI",
    "Rbn_FwSysVoltOpenI", "Rbn_FwSysVoltCloseI", "Rbn_FwSysVolt3OpenI", "Rbn_FwSysVolt3CloseI", "Rbn_FwPowerOpenII",
    "Rbn_FwPowerCloseII", "Rbn_FwSysVoltOpenII", "Rbn_FwSysVoltCloseII", "Rbn_FwRudVolOpenII", "Rbn_FwRudVolCloseII",
    "Rbn_FwSysVolt3OpenII", "Rbn_FwSysVolt3CloseII", "Rbn_FwPowerOpenIII", "Rbn_FwPowerCloseIII",
    "Rbn_FwSysVoltOpenIII", "Rbn_FwSysVoltCloseIII", "Rbn_FwSysVolt3OpenIII", "Rbn_FwSysVolt3CloseIII" };

// These keys each serve a whole list of widgets above, so the lists hold names only and the
// constructor adds the key.
const char* const kPowerPro = QT_TRANSLATE_NOOP("EnergyPowerForm", "LabPowerPro");
const char* const kVoltPro = QT_TRANSLATE_NOOP("EnergyPowerForm", "LabVoltPro");
const char* const kDelayTime = QT_TRANSLATE_NOOP("EnergyPowerForm", "LabDelayTime");
const char* const kOpen = QT_TRANSLATE_NOOP("EnergyPowerForm", "RbnOpen");
const char* const kClose = QT_TRANSLATE_NOOP("EnergyPowerForm", "RbnClose");

// The low-power rows of one layout: Mr names, or the same with Fw inserted.
struct Level {
    std::vector<ZuParaField> power; // PowerProtectionCtrlPara
    std::vector<ZuParaField> level3; // BatProtectParaEx
    std::vector<ZuParaField> ch3; // BatProtectCH3Para
};

// Rows of the multirotor layout. A configuration key need not equal the member's name:
// RudderSysVoltageII uses RUDVoltageII. The keys have to match the configuration file letter for
// letter, so keep their spelling as it stands.
Level mrLevel()
{
    // Configuration groups. fwQpLevel names the same three with the same keys, so one entry in the
    // file serves the matching rows of both layouts.
    const char* pp = "PowerProtection";
    const char* l3 = "LowPowerIIIProtection";
    const char* c3 = "VoltageCh3Protection";
    Level l;
    l.power = {
        threshold("PowerI", "spinBox_PowerIPPValue", "label_PowerIPP", "label_PowerIPPRange", "Rbn_PowerOpenI",
            "Rbn_PowerCloseI", "PowerI", pp),
        threshold("PowerII", "spinBox_PowerIIPPValue", "label_PowerIIPP", "label_PowerIIPPRange", "Rbn_PowerOpenII",
            "Rbn_PowerCloseII", "PowerII", pp),
        threshold("SysVoltageI", "spinBox_SysVolIPPValue", "label_SysVolIPP", "label_SysVolIPPRange",
            "Rbn_SysVoltOpenI", "Rbn_SysVoltCloseI", "SysVoltageI", pp),
        threshold("SysVoltageII", "spinBox_SysVolIIPPValue", "label_SysVolIIPP", "label_SysVolIIPPRange",
            "Rbn_SysVoltOpenII", "Rbn_SysVoltCloseII", "SysVoltageII", pp),
        threshold("RudderSysVoltageII", "spinBox_RUDVolIIPPValue", "label_RUDVolIIPP", "label_RUDVolIIPPRange",
            "Rbn_RudVolOpenII", "Rbn_RudVolCloseII", "RUDVoltageII", pp),
        delay("DelayTimeI", "spinBox_DelayTimeIPPValue", "label_DelayTimeIPP", "label_DelayTimeIPPRange", "DelayTimeI",
            pp, "label_DelayTimeIPPUnit"),
        delay("DelayTimeII", "spinBox_DelayTimeIIPPValue", "label_DelayTimeIIPP", "label_DelayTimeIIPPRange",
            "DelayTimeII", pp, "label_DelayTimeIIPPUnit"),
    };
    // Level III comes from a structure of its own, in which the members carry no level number:
    // SOCThreshold fills the power row, VoltageThreshold the voltage row and HoldTime the delay.
    l.level3 = {
        threshold("SOCThreshold", "spinBox_PowerIIIPPValue", "label_PowerIII", "label_PowerIIIPPRange",
            "Rbn_PowerOpenIII", "Rbn_PowerCloseIII", "SOCThreshold", l3),
        threshold("VoltageThreshold", "spinBox_SysVolIIIPPValue", "label_SysVolIIIPP", "label_SysVolIIIPPRange",
            "Rbn_SysVoltOpenIII", "Rbn_SysVoltCloseIII", "VoltageTrheshold", l3),
        delay("HoldTime", "spinBox_DelayTimeIIIPPValue", "label_DelayTimeIIIPP", "label_DelayTimeIIIPPRange",
            "HoldTime", l3, "label_DelayTimeIIIPPUnit"),
    };
    // The member index counts from 0 and the levels from I, so VoltTh-2 belongs to level III.
    // These rows can be inactive, so the caption and unit labels are tied to them by rowWith.
    l.ch3 = {
        threshold("VoltTh-0", "spinBox_SysVol3IPPValue", "label_SysVol3IPP", "label_SysVol3IPPRange",
            "Rbn_SysVolt3OpenI", "Rbn_SysVolt3CloseI", "VCH3PVoltPI", c3)
            .rowWith({ rowCaption("SysVolt3"), "label_SysVol3IPPUnit" }),
        threshold("VoltTh-1", "spinBox_SysVol3IIPPValue", "label_SysVol3IIPP", "label_SysVol3IIPPRange",
            "Rbn_SysVolt3OpenII", "Rbn_SysVolt3CloseII", "VCH3PVoltPII", c3)
            .rowWith({ rowCaption("SysVolt3II"), "label_SysVol3IIPPUnit" }),
        threshold("VoltTh-2", "spinBox_SysVol3IIIPPValue", "label_SysVol3IIIPP", "label_SysVol3IIIPPRange",
            "Rbn_SysVolt3OpenIII", "Rbn_SysVolt3CloseIII", "VCH3PVoltPIII", c3)
            .rowWith({ rowCaption("SysVolt3III"), "label_SysVol3IIIPPUnit" }),
    };
    // The loop needs the reference: with a copy, the rows in the list would stay without their
    // firmware condition.
    for (ZuParaField& f : l.ch3)
        f.activeWhen(channel3);
    return l;
}

// Rows of the layout that fixed wing and quad-plane share; what only one of them has is gated per
// row. The power rows stand level by level here, while mrLevel puts both delays last. Each row
// names its member, so the order of the list says nothing about the order of the bytes.
Level fwQpLevel()
{
    const char* pp = "PowerProtection";
    const char* l3 = "LowPowerIIIProtection";
    const char* c3 = "VoltageCh3Protection";
    Level l;
    l.power = {
        threshold("PowerI", "spinBox_FwPowerIPPValue", "label_FwPowerIPP", "label_FwPowerIPPRange", "Rbn_FwPowerOpenI",
            "Rbn_FwPowerCloseI", "PowerI", pp),
        threshold("SysVoltageI", "spinBox_FwSysVolIPPValue", "label_FwSysVolIPP", "label_FwSysVolIPPRange",
            "Rbn_FwSysVoltOpenI", "Rbn_FwSysVoltCloseI", "SysVoltageI", pp),
        delay("DelayTimeI", "spinBox_FwDelayTimeIPPValue", "label_FwDelayTimeIPP", "label_FwDelayTimeIPPRange",
            "DelayTimeI", pp, "label_FwDelayTimeIPPUnit"),
        threshold("PowerII", "spinBox_FwPowerIIPPValue", "label_FwPowerIIPP", "label_FwPowerIIPPRange",
            "Rbn_FwPowerOpenII", "Rbn_FwPowerCloseII", "PowerII", pp),
        threshold("SysVoltageII", "spinBox_FwSysVolIIPPValue", "label_FwSysVolIIPP", "label_FwSysVolIIPPRange",
            "Rbn_FwSysVoltOpenII", "Rbn_FwSysVoltCloseII", "SysVoltageII", pp),
        threshold("RudderSysVoltageII", "spinBox_FwRUDVolIIPPValue", "label_FwRUDVolIIPP", "label_FwRUDVolIIPPRange",
            "Rbn_FwRudVolOpenII", "Rbn_FwRudVolCloseII", "RUDVoltageII", pp),
        delay("DelayTimeII", "spinBox_FwDelayTimeIIPPValue", "label_FwDelayTimeIIPP", "label_FwDelayTimeIIPPRange",
            "DelayTimeII", pp, "label_FwDelayTimeIIPPUnit"),
    };
    // Level III is a quad-plane's only.
    l.level3 = {
        threshold("SOCThreshold", "spinBox_FwPowerIIIValue", "label_FwPowerIII", "label_FwPowerIIIRange",
            "Rbn_FwPowerOpenIII", "Rbn_FwPowerCloseIII", "SOCThreshold", l3)
            .rowWith({ rowCaption("FwPowerIII"), "label_FwPowerIIIUnit" }),
        threshold("VoltageThreshold", "spinBox_FwSysVolIIIValue", "label_FwSysVolIII", "label_FwSysVolIIIRange",
            "Rbn_FwSysVoltOpenIII", "Rbn_FwSysVoltCloseIII", "VoltageTrheshold", l3)
            .rowWith({ rowCaption("FwSysVoltIII"), "label_FwSysVolIIIUnit" }),
        delay("HoldTime", "spinBox_FwDelayTimeIIIValue", "label_FwDelayTimeIII", "label_FwDelayTimeIIIRange",
            "HoldTime", l3, "label_FwDelayTimeIIIUnit"),
    };
    // Limits the rows to the quad-plane. The constructor sets the same limit on the structure,
    // where it governs the chain and the configuration file, so a change has to be made in both
    // places.
    for (ZuParaField& f : l.level3)
        f.only({ PROTOCOL_FCS_QP });
    // Channel 3 is not carried on a fixed wing: its rows show disabled there.
    l.ch3 = {
        threshold("VoltTh-0", "spinBox_FwSysVol3IPPValue", "label_FwSysVol3IPP", "label_FwSysVol3IPPRange",
            "Rbn_FwSysVolt3OpenI", "Rbn_FwSysVolt3CloseI", "VCH3PVoltPI", c3)
            .rowWith({ rowCaption("FwSysVolt3"), "label_FwSysVol3IPPUnit" })
            .activeWhen(channel3)
            .enabledWhen(vehicles({ PROTOCOL_FCS_QP })),
        threshold("VoltTh-1", "spinBox_FwSysVol3IIPPValue", "label_FwSysVol3IIPP", "label_FwSysVol3IIPPRange",
            "Rbn_FwSysVolt3OpenII", "Rbn_FwSysVolt3CloseII", "VCH3PVoltPII", c3)
            .rowWith({ rowCaption("FwSysVolt3II"), "label_FwSysVol3IIPPUnit" })
            .activeWhen(channel3)
            .enabledWhen(vehicles({ PROTOCOL_FCS_QP })),
        threshold("VoltTh-2", "spinBox_FwSysVol3IIIValue", "label_FwSysVol3III", "label_FwSysVol3IIIRange",
            "Rbn_FwSysVolt3OpenIII", "Rbn_FwSysVolt3CloseIII", "VCH3PVoltPIII", c3)
            .rowWith({ rowCaption("FwSysVolt3III"), "label_FwSysVol3IIIUnit" })
            .only({ PROTOCOL_FCS_QP })
            .activeWhen(channel3),
    };
    return l;
}

} // namespace

// The one test for channel 3: the row gates, the structure gates and showChannel3Rows all go
// through it, so rows and transferred structures cannot disagree.
bool EnergyPowerForm::hasChannel3(const tVer& v)
{
    // Both halves must hold. Version 2.11.9 fails on every model, and 2.12.0 passes only with a
    // matching model code or a hardware-in-the-loop build.
    return zuversion::atLeast(v, 2, 12, 0)
        && (zuversion::isModel4Or5(v.firmwareType) || zuversion::isHIL(v.firmwareType));
}

// The steps depend on each other: widgets first, then the description that names them, then the
// kit, the captions, and last the first translation and the channel-3 state.
EnergyPowerForm::EnergyPowerForm(QWidget* parent, MsgLooper* looper, const QString& kvconfigFile)
    : ZuParaPage(parent, looper)
    , m_ui(std::make_unique<Ui::EnergyPowerForm>())
    , m_powerTip(this, QStringLiteral(":/resources/advanced_protect_powerprotection_%1_%2.html"), 0, 20, 550)
    , m_fwQpPowerTip(this, QStringLiteral(":/resources/advanced_protect_powerprotection_%1_%2.html"), 200, 60, 550)
    , m_transitionTip(
          this, QStringLiteral(":/resources/advanced_protect_powerprotection-transTimeout_%1.html"), 460, 200, 120)
{
    // Comes before anything else in the body, since m_ui holds no widgets until then.
    m_ui->setupUi(this);
    m_powerTip.setFixedWidth(600);
    m_fwQpPowerTip.setFixedWidth(600);
    m_transitionTip.setFixedWidth(340);

    // Both layouts are described whatever the vehicle is; the gates decide later which of them
    // takes part.
    const Level mr = mrLevel();
    const Level fq = fwQpLevel();
    auto on = [](ZuParaStruct s, std::vector<PROTOCOL_TYPE> types, ZuGate::Predicate when = {}) {
        // The file gate has to copy the list and the condition because the chain gate on the next
        // line moves them away. In the opposite order the file gate would be built from moved-from
        // values.
        s.inFileWhen(vehicles(types, when));
        s.inChainWhen(vehicles(std::move(types), std::move(when)));
        return s;
    };
    ZuParaPageDesc desc;
    desc.context = kContext;
    desc.titleKey = QT_TR_NOOP("EnergyPowerForm");
    desc.configElement = "EnergyPowerForm";
    // The import order names the missing blocks: power, flameout, rapid landing, level III,
    // transition, channel 3. Unshown bytes (rapid landing from 5, the channel-3 delays) travel
    // as the registry holds them.
    desc.structs = {
        on(ZuParaStruct::of("PowerProtectionCtrlPara", GroupMrPower)
                .title(QT_TR_NOOP("MsgPowerProtection"))
                .with(mr.power),
            { PROTOCOL_FCS_MR }),
        on(ZuParaStruct::of("PowerProtectionCtrlPara", GroupFwQpPower).title("MsgPowerProtection").with(fq.power),
            { PROTOCOL_FCS_FW, PROTOCOL_FCS_QP }),
        on(ZuParaStruct::of("FWEngineStopProtectPara", GroupFlameout)
                .title(QT_TR_NOOP("MsgFlameoutInfo"))
                .with({ autotl::choice(
                            "EnableMode", "cmb_FwFOPEnableModeValue", "label_FwFOPEnableMode", kDisable, kEnable),
                    autotl::whole("RPMThreshold", "spinBox_FwFOPRPMThValue", "label_FwFOPRPMTh", "label_FwRPMThRange",
                        "RPMThreshold", "FlameoutProtection") }),
            { PROTOCOL_FCS_FW, PROTOCOL_FCS_QP }),
        on(ZuParaStruct::of("BatProtectL3Para2", GroupMrPower)
                .title(QT_TR_NOOP("MsgLowPower3EmgencyLand"))
                .with({ ZuParaField::member("RapidDeclineEnable")
                            .radios({ "Rbn_AccLandClose", "Rbn_AccLandOpen" }, { 0, 1 }),
                    autotl::real("DeclineSpeed", "spinBox_LandSpeedValue", "label_LandSpeed", "label_LandSpeedRange",
                        "LandVelocity", "LowPowerIIIRapidLand") }),
            { PROTOCOL_FCS_MR }),
        on(ZuParaStruct::of("BatProtectParaEx", GroupMrPower)
                .title(QT_TR_NOOP("MsgLowPower3Protection"))
                .with(mr.level3),
            { PROTOCOL_FCS_MR }),
        on(ZuParaStruct::of("BatProtectParaEx", GroupFwQpPower).title("MsgLowPower3Protection").with(fq.level3),
            { PROTOCOL_FCS_QP }),
        on(ZuParaStruct::of("QPTakeOffCtrlParaEx", GroupTransition)
                .title(QT_TR_NOOP("MsgTransferProtection"))
                .with({ autotl::choice("TimeOutProtect", "cmb_TransProtValue", "label_TransProt", kDisable, kEnable),
                    autotl::whole("TimeOut", "spinBox_TimeOutValue", "label_TimeOut", "label_TimeOutRange", "TimeOut",
                        "TransferProtectForm") }),
            { PROTOCOL_FCS_QP }),
        on(ZuParaStruct::of("BatProtectCH3Para", GroupMrPower)
                .title(QT_TR_NOOP("MsgVoltageCh3Protection"))
                .with(mr.ch3),
            { PROTOCOL_FCS_MR }, channel3),
        on(ZuParaStruct::of("BatProtectCH3Para", GroupFwQpPower).title("MsgVoltageCh3Protection").with(fq.ch3),
            { PROTOCOL_FCS_QP }, channel3),
    };
    // Both power groups share these options, so the chains of the two layouts behave alike.
    const ZuTransferOptions chain = autotl::chainOptions(ZuTransferOptions::AtEnd, 15);
    // The order is that of the Group enum, by which the lines below and the slots pick a group.
    // Each inner list gives the chain order, which differs from the import order: level III (6) is
    // sent before rapid landing (7). The structure gates then shorten the chain. Group_FwPP, for
    // instance, runs 241, 6, 3845 on a quad-plane with channel 3, 241, 6 on one without it, and
    // 241 alone on a fixed wing.
    desc.groups = {
        ZuParaGroup { "pageMr", QT_TR_NOOP("GpbLowPowerProtection"), "label_PPRxDataIcon", "btn_PPDownload",
            "btn_PPUpload", { PowerMr, LowPower3Mr, RapidLand, Ch3Mr } }
            .transfer(chain)
            .logs(chainLog())
            .only({ PROTOCOL_FCS_MR })
            .importedOnlyWhenActive(),
        ZuParaGroup { "group_FwPP", "GpbLowPowerProtection", "label_FwPPRxDataIcon", "btn_FwPPDownload",
            "btn_FwPPUpload", { PowerFwQp, LowPower3Qp, Ch3Qp } }
            .transfer(chain)
            .logs(chainLog())
            .only({ PROTOCOL_FCS_FW, PROTOCOL_FCS_QP })
            .importedOnlyWhenActive(),
        ZuParaGroup { "groupBox_FwFOPCtrlPara", QT_TR_NOOP("GpbFlameoutProtection"), "label_FOPRxDataIcon",
            "btn_FOPInfoDownload", "btn_FOPInfoUpload", { Flameout } }
            .transfer(autotl::singleOptions(
                QT_TR_NOOP("MsgUploadingFlameoutProtectParaFailed"), ZuTransferOptions::StayDownloading, 15))
            .logs(singleLog("Flameout"))
            .only({ PROTOCOL_FCS_FW, PROTOCOL_FCS_QP })
            .importedOnlyWhenActive(),
        ZuParaGroup { "groupBox_TransProtInfoCtrlPara", QT_TR_NOOP("GpbTransProtInfoPara"), "label_TpiRxDataIcon",
            "btn_TpicParamDownload", "btn_TpicParamUpload", { Transition } }
            .transfer(autotl::singleOptions(
                QT_TR_NOOP("MsgUploadingTransferProtectParaFailed"), ZuTransferOptions::StayDownloading, 15))
            .logs(singleLog("Transfer"))
            .only({ PROTOCOL_FCS_QP })
            .importedOnlyWhenActive(),
    };
    // All groups are listed and their only() limits sort them out: one remains for a multirotor,
    // two for a fixed wing (power, flameout) and three for a quad-plane.
    desc.batchGroups = { GroupMrPower, GroupFwQpPower, GroupFlameout, GroupTransition };
    desc.options = autotl::singleOptions(nullptr, ZuTransferOptions::StayDownloading, 15);
    // The help entries can be set only once desc.groups is filled, as they index into it, and must
    // be in place before buildKit receives the description. The tips are members of the page, so
    // the pointers stay valid as long as it lives.
    desc.groups[GroupMrPower].help(&m_powerTip, "btnEngProtParaMsgTip", true);
    desc.groups[GroupFwQpPower].help(&m_fwQpPowerTip, "btnFwEngProtParaMsgTip", true);
    desc.groups[GroupTransition].help(&m_transitionTip, "btnTransProInfoPara");
    buildKit(desc, kvconfigFile);

    // The captions are registered before the retranslate call further down, which would otherwise
    // miss them on the first pass.
    for (const CaptionRow& c : kCaptions)
        addCaption(c.name, c.key);
    for (const char* name : kPowerCaptions)
        addCaption(name, kPowerPro);
    for (const char* name : kVoltCaptions)
        addCaption(name, kVoltPro);
    for (const char* name : kDelayCaptions)
        addCaption(name, kDelayTime);
    // An index loop, because the position decides the text: even is Open, odd is Close.
    for (size_t i = 0; i < sizeof kRadioButtons / sizeof kRadioButtons[0]; ++i)
        addCaption(kRadioButtons[i], i % 2 == 0 ? kOpen : kClose);

    // Rapid landing: the speed is edited only while it is on.
    connect(m_ui->Rbn_AccLandOpen, &QAbstractButton::toggled, m_ui->spinBox_LandSpeedValue, &QWidget::setEnabled);
    // The toggled signal comes only on a change, so the starting state has to be set by hand.
    m_ui->spinBox_LandSpeedValue->setEnabled(m_ui->Rbn_AccLandOpen->isChecked());
    // Storing a rapid-landing structure that leaves the radio button as it was gives no toggled
    // signal either, so the state of the speed box is set again from the button. With the page as
    // context object, the connection ends when the page is destroyed.
    connect(kit(), &ZuParaPageKit::structureStored, this, [this](int s) {
        if (s == RapidLand) m_ui->spinBox_LandSpeedValue->setEnabled(m_ui->Rbn_AccLandOpen->isChecked());
    });
    // The level III headings of the shared layout stay hidden until setProtocol finds a
    // quad-plane. The same three widgets are listed there; keep both lists equal.
    for (QWidget* w : std::initializer_list<QWidget*> { m_ui->label_16, m_ui->labFwProtectIII, m_ui->label_17 })
        w->setVisible(false);
    ZuParaPage::retranslate();
    showChannel3Rows();
}

// Defined here and not in the header because the unique_ptr needs the complete Ui type to delete
// it, and only this side includes the generated form.
EnergyPowerForm::~EnergyPowerForm() = default;

// The base call comes first, since the vehicle type is read from the kit right after it.
void EnergyPowerForm::setProtocol(ZUFcsProtocolBase* protocol)
{
    ZuParaPage::setProtocol(protocol);
    const PROTOCOL_TYPE type = kit()->vehicleType();
    // Returns before m_layoutBuilt is set, so a later call with a flight controller can still
    // choose the layout.
    if (!isFlightController(type)) return;
    // The layout is chosen once. If a later protocol has another vehicle type, the visible page
    // and the level III headings stay as they are.
    if (!m_layoutBuilt) {
        m_layoutBuilt = true;
        // Page 0 holds the multirotor widgets, page 1 those shared by fixed wing and quad-plane.
        m_ui->stackedWidget->setCurrentIndex(type == PROTOCOL_FCS_MR ? 0 : 1);
        for (QWidget* w : std::initializer_list<QWidget*> { m_ui->label_16, m_ui->labFwProtectIII, m_ui->label_17 })
            w->setVisible(type == PROTOCOL_FCS_QP);
    }
    // Outside the guard, because the version and the vehicle type may differ on every call.
    showChannel3Rows();
}

// The base class goes first, as the rows are then set from the version the kit reports.
void EnergyPowerForm::updateGNCVerType()
{
    ZuParaPage::updateGNCVerType();
    showChannel3Rows();
}

void EnergyPowerForm::showChannel3Rows()
{
    const bool ch3 = hasChannel3(kit()->version());
    // The multirotor grids use 3 pixels between rows with channel 3 and 6 without it. The other
    // layout keeps the spacing of its form.
    for (QGridLayout* grid : { m_ui->gridLayout_ProtectI, m_ui->gridLayout_ProtectII, m_ui->gridLayout_ProtectIII })
        grid->setVerticalSpacing(ch3 ? 3 : 6);
    alignLevels();
    // The note explains disabled rows, so it appears only where there are some: on a fixed wing
    // whose firmware has channel 3. With older firmware those rows are inactive, and a quad-plane
    // can edit them.
    m_ui->label_FwCh3Unsupported->setVisible(ch3 && kit()->vehicleType() == PROTOCOL_FCS_FW);
}

void EnergyPowerForm::retranslatePage()
{
    // New texts have new widths, so the columns have to be matched again after a language change.
    alignLevels();
}

// The three levels' rows line up whatever their captions' widths.
void EnergyPowerForm::alignLevels()
{
    // Each layout is aligned as a set of its own; in one common set, a wide caption on one page
    // would stretch the columns of the page that is not shown.
    zuAlignGridColumns({ m_ui->gridLayout_ProtectI, m_ui->gridLayout_ProtectII, m_ui->gridLayout_ProtectIII });
    zuAlignGridColumns({ m_ui->gridLayout_FwProtectI, m_ui->gridLayout_FwProtectII, m_ui->gridLayout_FwProtectIII });
}

// Two entries describe this structure, each bound to the widgets of its layout, so the vehicle
// type picks the index. Everything but a multirotor goes to the shared layout.
bool EnergyPowerForm::applyPowerProtection(const uchar* data, int size, bool apply)
{
    return kit()->apply(kit()->vehicleType() == PROTOCOL_FCS_MR ? PowerMr : PowerFwQp, data, size, apply);
}

// Flameout has a single entry, so no choice by vehicle type is needed here; the result is the
// kit's own.
bool EnergyPowerForm::applyFlameout(const uchar* data, int size, bool apply)
{
    return kit()->apply(Flameout, data, size, apply);
}

bool EnergyPowerForm::applyTransferProtect(const uchar* data, int size, bool apply)
{
    return kit()->apply(Transition, data, size, apply);
}

// setupUi connects this slot and those below by name, from the object name and the signal.
// Renaming a button or a slot still compiles, but the click then does nothing.
void EnergyPowerForm::on_btn_PPDownload_clicked()
{
    kit()->startDownload(GroupMrPower);
}

void EnergyPowerForm::on_btn_PPUpload_clicked()
{
    kit()->startUpload(GroupMrPower);
}

// Serves fixed wing and quad-plane alike; the structure gates decide how long the chain is.
void EnergyPowerForm::on_btn_FwPPDownload_clicked()
{
    kit()->startDownload(GroupFwQpPower);
}

void EnergyPowerForm::on_btn_FwPPUpload_clicked()
{
    kit()->startUpload(GroupFwQpPower);
}

// A group of one structure, so this is a single transfer with its own options and not a chain.
void EnergyPowerForm::on_btn_FOPInfoDownload_clicked()
{
    kit()->startDownload(GroupFlameout);
}

void EnergyPowerForm::on_btn_FOPInfoUpload_clicked()
{
    kit()->startUpload(GroupFlameout);
}

void EnergyPowerForm::on_btn_TpicParamDownload_clicked()
{
    kit()->startDownload(GroupTransition);
}

// Uses the transition group, which is limited to the quad-plane.
void EnergyPowerForm::on_btn_TpicParamUpload_clicked()
{
    kit()->startUpload(GroupTransition);
}
