#pragma once
// The FW/QP flight layouts of the actuator page as data: one row per layout code (picture,
// item visibility, channel numbers of the six binders, surface kinds and words of the item
// texts) and one row per actuator item (text format, default channels, binder, side and
// function words). The page's binders, its layout application and its retranslation read
// these rows.
#include <QString>
#include <QtGlobal>

#include "ZUKVProtocol/zukvprotocol_global.h"
#include "zutext.h"

#include <functional>

namespace zulayout {

// The actuator items in list order (row = stack page).
enum Item : quint8 {
    MultiRotor,
    AILLeft,
    AILRight,
    Pitch,
    Yaw,
    VTailLeft,
    VTailRight,
    Throttle,
    HTail,
    RightThrottle,
    FlapLeft,
    FlapRight,
    Prcht,
    SteerWheel,
    Photo,
    Custom,
};
constexpr int kItemCount = 16;

enum class Binder : quint8 { None, Aileron, Tail, Throttle, Flap, HTail, SteerWheel };

// Channel numbers (from 1) a binder gives for the first (left) and second (right) surface;
// 0: the layout has no such channel.
struct Pair {
    quint8 first;
    quint8 second;
};

struct LayoutRow {
    int code;
    // File under ":/images/fwcontrol/"; null: the language's custom picture.
    const char* picture;
    // One mark per item in list order: 'S' shown, '-' hidden, 'M' shown on a model 4 or 5
    // controller, 'P' shown in PWM mode. Every item that is not '-' (lift motors and custom
    // output aside) has its form re-pointed by the layout.
    const char* marks;
    Pair aileron;
    Pair tail;
    Pair throttle;
    Pair flap;
    quint8 hTail;
    quint8 steerWheel;
    // Tail and throttle channels on a model 4 or 5 controller ({0, 0}: as above).
    Pair tail45;
    Pair throttle45;
    // setSurfaceType arguments: ailerons (false: elevons), V-tail (false: tail struts), and
    // whether a horizontal tail exists.
    bool ailerons;
    bool vTail;
    bool hasHTail;
    // Function words of the aileron and V-tail items.
    const char* aileronWord;
    const char* tailWord;
    // Side word on the left aileron: 0 none, 1 always, 2 on a model 4 or 5 controller.
    quint8 leftAileronSide;
    // Two engines: the throttles carry side words.
    bool twoEngines;
};

enum class Format : quint8 { LiftMotors, SideFunction, Function, Photo, Custom };
enum class Side : quint8 { None, LeftAileron, Left, Right, LeftOfTwo, RightOfTwo };
enum class Word : quint8 { Key, AileronWord, TailWord };

struct ItemRow {
    Item item;
    Format format;
    qint8 defaultFw; // 0-based channel index before the binder (-1: none)
    qint8 defaultQp;
    Binder binder;
    bool first;
    Side side;
    Word word;
    const char* functionKey; // the function word where word is Key, else the item's name key
};

// The layout rows in code order (256-263, 512-518).
const LayoutRow* layouts(int& count);
// Null for a code outside the catalogue.
const LayoutRow* layoutOf(int code);
// The item rows in list order.
const ItemRow& itemRow(Item item);

bool isCatalogued(int code);
// Whether an item is visible in a layout.
bool itemVisible(const LayoutRow& row, Item item, bool model45, quint8 outputMode);
// Whether a layout re-points the item's form.
bool itemBound(const LayoutRow& row, Item item);
// The item a layout makes current (given whether the lift-motor item is visible).
Item currentItem(const LayoutRow& row, bool liftVisible);
// ":/images/fwcontrol/" and the picture file; the custom layout's path carries the language
// in lower case and no suffix.
QString picturePath(const LayoutRow& row, const QString& language);

// Channel number (from 1) a binder gives in a layout, 0 for none (any code outside the
// catalogue and 263 give none).
int channelNumber(int code, Binder binder, bool first, bool model45);
// Registry key of channel number n in the output mode (2 S.BUS, else PWM); empty for n < 1.
QString channelKey(int number, quint8 outputMode);
// Whether the left aileron item carries its side word.
bool hasLeftAILSide(int code, bool model45);

struct TextContext {
    int code;
    quint8 outputMode;
    PROTOCOL_TYPE vehicleType;
    bool model45;
};
using Translate = std::function<QString(const char* key)>;
// The item's text as keys (of kTranslationContext) and arguments.
ZuText itemKeyedText(Item item, const TextContext& ctx);
// The item's text; tr translates keys and formats.
QString itemText(Item item, const TextContext& ctx, const Translate& tr);

// Words and formats marked for translation in the page's context.
extern const char* const kTranslationContext;

} // namespace zulayout
