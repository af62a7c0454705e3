#pragma once
// What a page's form holds to beside its layout table (layoutrows.h): the path of the tab key
// through its fields and the slots its buttons reach by name.
#include <QObject>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QtTest>

namespace formtest {

// The next widget the tab key reaches.
inline QWidget* nextTabStop(QWidget* w)
{
    QWidget* n = w->nextInFocusChain();
    while (n != w && !(n->focusPolicy() & Qt::TabFocus))
        n = n->nextInFocusChain();
    return n;
}

// Where the tab key goes from each widget of the chain but the last, by object name: the chain
// without its first name when the order holds.
inline QStringList tabSuccessors(QWidget* page, const QStringList& chain)
{
    QStringList next;
    for (int i = 0; i + 1 < chain.size(); ++i)
        next << nextTabStop(page->findChild<QWidget*>(chain[i]))->objectName();
    return next;
}

// The named widgets in the order the focus chain meets them from the first name on, passing
// at most guard widgets: the names as given when the order holds.
inline QStringList focusOrder(QWidget* page, const QStringList& names, int guard)
{
    QStringList chain;
    QWidget* w = page->findChild<QWidget*>(names.first());
    for (int i = 0; i < guard && chain.size() < names.size(); ++i, w = w->nextInFocusChain())
        if (names.contains(w->objectName()) && !chain.contains(w->objectName())) chain << w->objectName();
    return chain;
}

// The slot signatures ("name(args)") the object does not have.
inline QStringList missingSlots(const QObject* object, const QStringList& signatures)
{
    QStringList missing;
    for (const QString& s : signatures)
        if (object->metaObject()->indexOfSlot(qPrintable(s)) < 0) missing << s;
    return missing;
}

} // namespace formtest

// Checks that the object has every slot of the list (what the form reaches by name).
#define KV_VERIFY_SLOTS(object, ...)                                                                                   \
    do {                                                                                                               \
        const QStringList kvMissing = formtest::missingSlots(object, __VA_ARGS__);                                     \
        QVERIFY2(kvMissing.isEmpty(), qPrintable(QStringLiteral("no slot ") + kvMissing.join(QStringLiteral(", "))));  \
    } while (false)
