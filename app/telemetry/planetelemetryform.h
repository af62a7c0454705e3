#pragma once
// The form of the fixed-wing and the quad-plane telemetry pages: one table of its widgets with
// their places on the fixed-wing page and how the quad-plane page moves them; each page gives
// the texts in its own translation context.
#include <QRect>

#include <vector>

// One widget of a page's form. Tabs 0 and 1 are "tab_BasicTel" and "tab_ExtTel".
struct TeleFormItem {
    enum Kind { Group, Caption, Value, Bar, Lantern };
    enum Flag {
        Fixed = 1, // the rectangle's size is the widget's fixed size
        Grey = 2, // grey state display, left-aligned and vertically centred
        Yellow = 4, // yellow heading, centred
        FormOnly = 8, // the text is set once, by the form, and never retranslated
        Plain = 16, // a group box with its parent's font and the default title alignment
    };
    const char* name;
    Kind kind;
    const char* parent;
    QRect rect;
    const char* formKey; // caption set by the form (null: none)
    const char* shownKey; // caption set by retranslate (null: the form's)
    int flags;
};

struct PlaneTelemetryForm {
    const char* context; // translation context and the form's object name
    const char* windowTitle;
    QRect tabRect;
    const TeleFormItem* items;
    int count;
    const char* tabKeys[3]; // titles of the basic, extended and analysis tabs
};

// A widget's captions on one page, by the widget's name.
struct TeleFormText {
    const char* name;
    const char* formKey;
    const char* shownKey;
};

// The form's widgets in creation order for the fixed-wing page (quadPlane false) or the
// quad-plane page, each with its captions from texts (none for a name texts lacks).
std::vector<TeleFormItem> planeFormItems(bool quadPlane, const TeleFormText* texts, int textCount);
