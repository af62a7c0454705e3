#pragma once
// The kit's binding of one field to its widget: one small adapter per widget kind, so that
// binding, ranges, checking, showing, edits and retranslation are one call each for the kit.
#include "zuparafield.h"

#include <QStringList>

#include <functional>
#include <memory>

class QLabel;
class QWidget;

class ZuFieldAdapter {
public:
    using Tr = std::function<QString(const char*)>;

    explicit ZuFieldAdapter(const ZuParaField& field)
        : m_field(field)
    {
    }
    virtual ~ZuFieldAdapter() = default;

    // Finds the widgets under page; names not found (or of another kind) go to missing.
    virtual void bind(QWidget* page, QStringList& missing) = 0;
    // Applies the field's range to the widget and writes the range label.
    virtual void applyRange(QLabel* rangeLabel);
    // The value held to what the widget takes; over: it was outside (it is then reported).
    virtual double check(double value, bool& over) const;
    // Shows a value; a value the widget has no entry for shows in a combo as its number with the
    // "unknown" text and leaves radio buttons without selection.
    virtual void show(double value) = 0;
    // Shows that the field holds no number or an infinite one (a float that is not finite,
    // value): no value is made up and none is reported back until the user sets one.
    virtual void showNoNumber(double) { }
    // Shows no value at all: nothing was read into the field yet. The next show ends it.
    virtual void showUnread() { }
    // Shows the Open/Close selector's state (fields with a sentinel).
    virtual void showClosed(bool) { }
    // edited: the widget's value changed; closed: the Open/Close selector changed. byUser: the
    // user's input made the change (a box typed or stepped, a combo chosen, a button clicked,
    // a cell edited), not code setting the widget.
    using Edited = std::function<void(double value, bool byUser)>;
    using Closed = std::function<void(bool closed, bool byUser)>;
    virtual void watch(QObject* context, Edited edited, Closed closed) = 0;
    // The user's input is reaching widget now (a box of the kit's spin box kinds; others: false).
    static bool userInputAt(const QObject* widget);
    virtual void retranslate(const Tr& translate) { m_tr = translate; }
    virtual QWidget* widget() const = 0;
    // The range of the field in widget units.
    void range(double& min, double& max) const;

protected:
    // The kit's text for a field without a number or with an infinite one (NaN, +∞, −∞), in
    // the language of the last retranslation.
    QString noNumberText(double value) const;

    const ZuParaField& m_field;
    Tr m_tr;
};

// The adapter of the field's kind (null for a page-set field).
std::shared_ptr<ZuFieldAdapter> zuMakeFieldAdapter(const ZuParaField& field);
