/*
 * Answers questions about flight layouts and actuator items from two constant tables: which items
 * show, which channel number a binder gives and what text an item carries. A layout code is looked
 * up with layoutOf, and the row found, or null for an unlisted code, drives the visibility,
 * channel and wording functions. Channel numbers count from 1 with 0 meaning none, while the
 * defaults in the item table count from 0, so itemKeyedText converts between them. Controller
 * model, output mode and vehicle type arrive as arguments; nothing here keeps changing state.
 */
#include "zuflightlayoutcatalogue.h"

#include "paracatalogue.h"
#include "zukvprotocol_global.h"

namespace zulayout {

// Must stay equal to the literal repeated in the QT_TRANSLATE_NOOP marks below: the marks register
// the keys under that context, and itemKeyedText looks them up under this one. The extern
// declaration in the header gives this const pointer external linkage.
const char* const kTranslationContext = "ZuCtrlLayoutAcutorForm";

namespace {

// QT_TRANSLATE_NOOP marks a string for extraction and yields it unchanged, so these are keys, not
// translated words. Translation happens when a text is rendered.
const char* const kAil = QT_TRANSLATE_NOOP("ZuCtrlLayoutAcutorForm", "BtnAIL");
const char* const kFlyWing = QT_TRANSLATE_NOOP("ZuCtrlLayoutAcutorForm", "BtnFlyWing");
const char* const kVTail = QT_TRANSLATE_NOOP("ZuCtrlLayoutAcutorForm", "VTail");
const char* const kStruts = QT_TRANSLATE_NOOP("ZuCtrlLayoutAcutorForm", "TailStructs");

// clang-format off
const LayoutRow kLayouts[] = {
    // code picture                          marks               ail     tail    thr     flap  ht st  tail45  thr45   ail  vt   htail words          left two
    { 256, "ly_fw_a2e1r2t2c2f2s2.png",      "-SSSS--S--SSS-S-", {1, 2}, {3, 4}, {5, 5}, {6, 7},  0, 0, {0, 0}, {0, 0}, true, true, false, kAil, kVTail, 1, false },
    { 257, "ly_fw_a2e1r1t2c1f2s1.png",      "-SSSS--S-SSSS-S-", {1, 2}, {3, 4}, {5, 6}, {7, 8},  0, 0, {0, 0}, {0, 0}, true, true, false, kAil, kVTail, 1, true },
    { 258, "ly_fw_a2e2r2t1c1f2s1_er03.png", "-SS--SSS--SSS-S-", {1, 2}, {3, 4}, {5, 5}, {6, 7},  0, 0, {0, 0}, {0, 0}, true, true, false, kAil, kVTail, 1, false },
    { 259, "ly_fw_a2e2r2t2c1f2s1_er03.png", "-SS--SSS-SSSS-S-", {1, 2}, {3, 4}, {5, 6}, {7, 8},  0, 0, {0, 0}, {0, 0}, true, true, false, kAil, kVTail, 1, true },
    { 260, "ly_fw_a2e2r0t1c1f0s1_ae00.png", "-SS----S----S-S-", {1, 2}, {0, 0}, {3, 3}, {0, 0},  0, 0, {0, 0}, {0, 0}, false, true, false, kFlyWing, kVTail, 1, false },
    { 261, "ly_fw_a2e2r0t2c1f0s1_ae00.png", "-SS----S-S--S-S-", {1, 2}, {0, 0}, {3, 4}, {0, 0},  0, 0, {0, 0}, {0, 0}, false, true, false, kFlyWing, kVTail, 1, true },
    { 262, "ly_fw_dt1.png",                 "-SS--SSSS-SSSSS-", {1, 2}, {3, 4}, {5, 5}, {7, 8},  6, 10, {0, 0}, {0, 0}, true, false, true, kAil, kStruts, 1, false },
    { 263, nullptr,                         "---------------S", {0, 0}, {0, 0}, {0, 0}, {0, 0},  0, 0, {0, 0}, {0, 0}, true, true, false, kFlyWing, kVTail, 0, false },
    { 512, "ly_qp_tt1.png",                 "PSSSS--S--MM--S-", {5, 6}, {7, 8}, {9, 9}, {11, 12}, 0, 0, {0, 0}, {0, 0}, true, true, false, kAil, kVTail, 1, false },
    { 513, "ly_qp_tt2.png",                 "PSMSS--S-SMM--S-", {5, 6}, {6, 7}, {8, 9}, {11, 12}, 0, 0, {7, 8}, {9, 10}, true, true, false, kAil, kVTail, 2, true },
    { 514, "ly_qp_vtt1.png",                "PSS--SSS--MM--S-", {5, 6}, {7, 8}, {9, 9}, {11, 12}, 0, 0, {0, 0}, {0, 0}, true, true, false, kAil, kVTail, 1, false },
    { 515, "ly_qp_vtt2.png",                "PSM--SSS-SMM--S-", {5, 6}, {6, 7}, {8, 9}, {11, 12}, 0, 0, {7, 8}, {9, 10}, true, true, false, kAil, kVTail, 2, true },
    { 516, "ly_qp_ft1.png",                 "PSS----S------S-", {5, 6}, {0, 0}, {7, 7}, {0, 0},  0, 0, {0, 0}, {0, 0}, false, true, false, kFlyWing, kVTail, 1, false },
    { 517, "ly_qp_ft2.png",                 "PSS----S-S----S-", {5, 6}, {0, 0}, {7, 8}, {0, 0},  0, 0, {0, 0}, {0, 0}, false, true, false, kFlyWing, kVTail, 1, true },
    { 518, "ly_qp_dt1.png",                 "PSS--SSSS-MM--S-", {5, 6}, {7, 8}, {9, 9}, {11, 12}, 10, 0, {0, 0}, {0, 0}, true, false, true, kAil, kStruts, 1, false },
};

// Indexed directly by Item, so the rows must keep the order of the enum; the item member is not
// consulted in the lookup. Defaults are used when the layout gives no channel: Prcht has no
// binder, so its default 8 reads as channel 9. For items with AileronWord or TailWord, the word
// comes from the layout row or a fallback, and functionKey stays out of the text.
const ItemRow kItems[kItemCount] = {
    { MultiRotor,    Format::LiftMotors,   -1, -1, Binder::None,       true,  Side::None,        Word::Key,         QT_TRANSLATE_NOOP("ZuCtrlLayoutAcutorForm", "BtnMultiRotor") },
    { AILLeft,       Format::SideFunction,  0,  4, Binder::Aileron,    true,  Side::LeftAileron, Word::AileronWord, kAil },
    { AILRight,      Format::SideFunction,  1,  5, Binder::Aileron,    false, Side::Right,       Word::AileronWord, kAil },
    { Pitch,         Format::Function,      2,  6, Binder::Tail,       true,  Side::None,        Word::Key,         QT_TRANSLATE_NOOP("ZuCtrlLayoutAcutorForm", "BtnPitch") },
    { Yaw,           Format::Function,      3,  7, Binder::Tail,       false, Side::None,        Word::Key,         QT_TRANSLATE_NOOP("ZuCtrlLayoutAcutorForm", "BtnYaw") },
    { VTailLeft,     Format::SideFunction,  2,  6, Binder::Tail,       true,  Side::Left,        Word::TailWord,    QT_TRANSLATE_NOOP("ZuCtrlLayoutAcutorForm", "BtnVTail") },
    { VTailRight,    Format::SideFunction,  3,  7, Binder::Tail,       false, Side::Right,       Word::TailWord,    QT_TRANSLATE_NOOP("ZuCtrlLayoutAcutorForm", "BtnVTail") },
    { Throttle,      Format::SideFunction,  4,  8, Binder::Throttle,   true,  Side::LeftOfTwo,   Word::Key,         QT_TRANSLATE_NOOP("ZuCtrlLayoutAcutorForm", "BtnThrottle") },
    { HTail,         Format::Function,      5,  9, Binder::HTail,      true,  Side::None,        Word::Key,         QT_TRANSLATE_NOOP("ZuCtrlLayoutAcutorForm", "BtnHTail") },
    { RightThrottle, Format::SideFunction,  4,  7, Binder::Throttle,   false, Side::RightOfTwo,  Word::Key,         QT_TRANSLATE_NOOP("ZuCtrlLayoutAcutorForm", "BtnThrottle") },
    { FlapLeft,      Format::SideFunction,  5, 10, Binder::Flap,       true,  Side::Left,        Word::Key,         QT_TRANSLATE_NOOP("ZuCtrlLayoutAcutorForm", "BtnFlap") },
    { FlapRight,     Format::SideFunction,  6, 11, Binder::Flap,       false, Side::Right,       Word::Key,         QT_TRANSLATE_NOOP("ZuCtrlLayoutAcutorForm", "BtnFlap") },
    { Prcht,         Format::Function,      8,  8, Binder::None,       true,  Side::None,        Word::Key,         QT_TRANSLATE_NOOP("ZuCtrlLayoutAcutorForm", "BtnPrcht") },
    { SteerWheel,    Format::Function,      9,  9, Binder::SteerWheel, true,  Side::None,        Word::Key,         QT_TRANSLATE_NOOP("ZuCtrlLayoutAcutorForm", "BtnSteerWheel") },
    { Photo,         Format::Photo,        -1, -1, Binder::None,       true,  Side::None,        Word::Key,         QT_TRANSLATE_NOOP("ZuCtrlLayoutAcutorForm", "BtnPhoto") },
    { Custom,        Format::Custom,       -1, -1, Binder::None,       true,  Side::None,        Word::Key,         QT_TRANSLATE_NOOP("ZuCtrlLayoutAcutorForm", "BtnCustom") },
};
// clang-format on

const char* const kLeft = QT_TRANSLATE_NOOP("ZuCtrlLayoutAcutorForm", "BtnLeft");
const char* const kRight = QT_TRANSLATE_NOOP("ZuCtrlLayoutAcutorForm", "BtnRight");
// Picked by fixed index in itemKeyedText: 0 lift motors, 1 side and function, 2 function or photo,
// 3 custom. This is not the order of the Format enum, so inserting an entry means adjusting those
// indices. Translations have to keep the placeholders.
const char* const kFormats[] = {
    QT_TRANSLATE_NOOP("ZuCtrlLayoutAcutorForm", "PWM 1~4%1"),
    QT_TRANSLATE_NOOP("ZuCtrlLayoutAcutorForm", "%1 %2-%3%4"),
    QT_TRANSLATE_NOOP("ZuCtrlLayoutAcutorForm", "%1 %2-%3"),
    QT_TRANSLATE_NOOP("ZuCtrlLayoutAcutorForm", "%1-%2"),
};

// Derived from the array, so a new layout row is counted without further change.
constexpr int kLayoutCount = int(sizeof(kLayouts) / sizeof(kLayouts[0]));

int pick(const Pair& p, bool first)
{
    return first ? p.first : p.second;
}

// One non-zero member is enough to count as set; {0, 0} marks a pair the layout does not define.
bool isSet(const Pair& p)
{
    return p.first != 0 || p.second != 0;
}

} // namespace

const LayoutRow* layouts(int& count)
{
    count = kLayoutCount;
    return kLayouts;
}

// Linear search over a short table. The codes have a gap between 263 and 512, so the code cannot
// serve as an index. The returned pointer refers to static data and stays valid.
const LayoutRow* layoutOf(int code)
{
    for (const LayoutRow& row : kLayouts)
        if (row.code == code) return &row;
    return nullptr;
}

const ItemRow& itemRow(Item item)
{
    // An Item can hold values above 15 because its underlying type is quint8; those fall back to
    // the Custom row instead of reading past the table.
    return kItems[item < kItemCount ? item : Custom];
}

bool isCatalogued(int code)
{
    return layoutOf(code) != nullptr;
}

// Reads the mark at the item's position, so a marks string needs one character for each of the 16
// items. In layout 513 the right aileron is marked 'M': it shows with model45 set and is hidden
// otherwise.
bool itemVisible(const LayoutRow& row, Item item, bool model45, quint8 outputMode)
{
    if (item >= kItemCount) return false;
    switch (row.marks[item]) {
    case 'S':
        return true;
    case 'M':
        return model45;
    case 'P':
        return outputMode == 1;
    default:
        return false;
    }
}

// Ignores controller model and output mode, so an item marked 'M' counts as bound even while it is
// hidden. Layout 263 binds nothing, since its one marked item is Custom.
bool itemBound(const LayoutRow& row, Item item)
{
    if (item >= kItemCount || item == MultiRotor || item == Custom) return false;
    return row.marks[item] != '-';
}

Item currentItem(const LayoutRow& row, bool liftVisible)
{
    // Layout 263 shows nothing but Custom, so no other item could be made current.
    if (row.code == 263) return Custom;
    // Codes from 512 up carry the lift motor item, which is visible in PWM mode. When it is
    // hidden, the left aileron is chosen, which is marked 'S' in every layout except 263.
    if (row.code >= 512 && liftVisible) return MultiRotor;
    return AILLeft;
}

QString picturePath(const LayoutRow& row, const QString& language)
{
    const QString base = QStringLiteral(":/images/fwcontrol/");
    // Tested before the QLatin1String is built, because the custom layout has a null picture.
    if (!row.picture) return base + QStringLiteral("ly_fw_customize_") + language.toLower();
    return base + QLatin1String(row.picture);
}

// Example for layout 513, tail binder, first surface: tail45 is {7, 8}, so the result is 7 with
// model45 set and 6 without. Layout 512 leaves tail45 at {0, 0} and gives 7 in both cases.
// Single-engine layouts repeat the throttle channel, as in {5, 5}, so both throttle items resolve
// to the same number. The first flag has no effect for the horizontal tail and steering wheel.
int channelNumber(int code, Binder binder, bool first, bool model45)
{
    const LayoutRow* row = layoutOf(code);
    if (!row) return 0;
    switch (binder) {
    case Binder::Aileron:
        return pick(row->aileron, first);
    case Binder::Tail:
        return pick(model45 && isSet(row->tail45) ? row->tail45 : row->tail, first);
    case Binder::Throttle:
        return pick(model45 && isSet(row->throttle45) ? row->throttle45 : row->throttle, first);
    case Binder::Flap:
        return pick(row->flap, first);
    case Binder::HTail:
        return row->hTail;
    case Binder::SteerWheel:
        return row->steerWheel;
    case Binder::None:
        break;
    }
    return 0;
}

QString channelKey(int number, quint8 outputMode)
{
    const auto families = zucat::channelFamilies();
    const zucat::ChannelFamily& family = families[outputMode == 2 ? 1 : 0];
    // Also turns the 0 that channelNumber returns for "no channel" into an empty key, as it does
    // for numbers beyond the family's count.
    if (number < 1 || number > family.count) return QString();
    return QString::fromStdString(zucat::channelKey(family, number));
}

bool hasLeftAILSide(int code, bool model45)
{
    const LayoutRow* row = layoutOf(code);
    if (!row) return false;
    // Value 2 belongs to layouts 513 and 515, where the right aileron appears just with model45
    // set; without it there is a single aileron item and no side to tell apart.
    return row->leftAileronSide == 1 || (row->leftAileronSide == 2 && model45);
}

// Builds the text from untranslated keys, so the language is decided at rendering. Example:
// AILRight in layout 513 with model45 and outputMode 1 gets channel 6, giving the arguments PWM,
// 6, BtnRight and BtnAIL for "%1 %2-%3%4".
ZuText itemKeyedText(Item item, const TextContext& ctx)
{
    const ItemRow& it = itemRow(item);
    auto key = [](const char* k) { return ZuText::key(kTranslationContext, k); };
    const ZuText mode = ZuText::plain(ctx.outputMode == 1 ? QStringLiteral("PWM") : QStringLiteral("SBUS"));
    switch (it.format) {
    case Format::LiftMotors:
        return key(kFormats[0]).arg(key(it.functionKey));
    case Format::Custom:
        return key(kFormats[3]).arg(mode).arg(key(it.functionKey));
    case Format::Photo:
        // The photo output takes no channel from the layout: its label is fixed by the controller
        // model.
        return key(kFormats[2])
            .arg(mode)
            .arg(ZuText::plain(ctx.model45 ? QStringLiteral("Ph-Out") : QStringLiteral("10")))
            .arg(key(it.functionKey));
    case Format::SideFunction:
    case Format::Function:
        break;
    }
    int index = ctx.vehicleType == PROTOCOL_FCS_QP ? it.defaultQp : it.defaultFw;
    const int n = channelNumber(ctx.code, it.binder, it.first, ctx.model45);
    // A layout channel overrides the default; subtracting 1 brings it to the 0-based form of the
    // defaults, and the formats below add 1 again. Layout 263 and unlisted codes give 0, so the
    // default stands.
    if (n > 0) index = n - 1;

    const LayoutRow* row = layoutOf(ctx.code);
    const char* word = it.functionKey;
    if (it.word == Word::AileronWord)
        word = row ? row->aileronWord : kFlyWing;
    else if (it.word == Word::TailWord)
        word = row ? row->tailWord : kVTail;
    if (it.format == Format::Function) return key(kFormats[2]).arg(mode).arg(index + 1).arg(key(word));

    const char* side = nullptr;
    switch (it.side) {
    case Side::LeftAileron:
        side = hasLeftAILSide(ctx.code, ctx.model45) ? kLeft : nullptr;
        break;
    case Side::Left:
        side = kLeft;
        break;
    case Side::Right:
        side = kRight;
        break;
    case Side::LeftOfTwo:
        // The row may be null here, hence the test before twoEngines is read. A lone engine gets
        // no side word.
        side = row && row->twoEngines ? kLeft : nullptr;
        break;
    case Side::RightOfTwo:
        side = row && row->twoEngines ? kRight : nullptr;
        break;
    case Side::None:
        break;
    }
    // Without a side, an empty text still fills %3, so that the function word lands on %4.
    return key(kFormats[1]).arg(mode).arg(index + 1).arg(side ? key(side) : ZuText::plain(QString())).arg(key(word));
}

QString itemText(Item item, const TextContext& ctx, const Translate& tr)
{
    // The context argument is dropped because every key built above uses kTranslationContext; tr
    // therefore has to translate in that context.
    return itemKeyedText(item, ctx).render([&tr](const char*, const char* key) { return tr(key); });
}

} // namespace zulayout
