#pragma once
// One row of a form's layout table: a widget found by object name, its class, its size limits
// and what it shows. Page tests fill a QTest _data table with addLayoutColumns() and check
// each row with checkLayoutRow().
#include "zucontrols.h"
#include "zuspinbox.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSize>
#include <QString>
#include <QWidget>
#include <QtTest>

namespace layouttest {

// The widget's class; the project's widgets without a meta object of their own by C++ type.
inline bool isKind(QWidget* w, const QString& cls)
{
    if (cls == QLatin1String("ZuGroupBox")) return dynamic_cast<ZuGroupBox*>(w);
    if (cls == QLatin1String("ZUDboubleSpinBox")) return dynamic_cast<ZUDboubleSpinBox*>(w);
    if (cls == QLatin1String("ZuNormalButton")) return dynamic_cast<ZuNormalButton*>(w);
    if (cls == QLatin1String("ZuComboBox")) return dynamic_cast<ZuComboBox*>(w);
    if (cls == QLatin1String("ZUSpinBox")) return dynamic_cast<ZUSpinBox*>(w);
    return w->inherits(qPrintable(cls));
}

// What a widget shows as its text (label, button, line edit, group title).
inline QString shownText(QWidget* w)
{
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
    return QString();
}

inline void addLayoutColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QSize>("min");
    QTest::addColumn<QSize>("max");
    QTest::addColumn<QString>("text");
}

// The mismatches of the current data row on page (the page itself when name is its own);
// empty when the row holds.
inline QString layoutRowMismatch(QWidget* page)
{
    QFETCH(QString, name);
    QFETCH(QString, cls);
    QFETCH(QSize, min);
    QFETCH(QSize, max);
    QFETCH(QString, text);
    QWidget* w = name == page->objectName() ? page : page->findChild<QWidget*>(name);
    if (!w) return QStringLiteral("%1: not found").arg(name);
    QStringList issues;
    if (!isKind(w, cls)) issues << QStringLiteral("class %1, not %2").arg(w->metaObject()->className(), cls);
    auto size = [](const QSize& s) { return QStringLiteral("%1x%2").arg(s.width()).arg(s.height()); };
    if (w->minimumSize() != min) issues << QStringLiteral("minimum %1, not %2").arg(size(w->minimumSize()), size(min));
    if (w->maximumSize() != max) issues << QStringLiteral("maximum %1, not %2").arg(size(w->maximumSize()), size(max));
    if (shownText(w) != text) issues << QStringLiteral("text \"%1\", not \"%2\"").arg(shownText(w), text);
    return issues.isEmpty() ? QString() : name + QStringLiteral(": ") + issues.join(QStringLiteral("; "));
}

} // namespace layouttest

// Checks the current layout row on page.
#define KV_CHECK_LAYOUT_ROW(page)                                                                                      \
    do {                                                                                                               \
        const QString kvLayoutIssue = layouttest::layoutRowMismatch(page);                                             \
        QVERIFY2(kvLayoutIssue.isEmpty(), qPrintable(kvLayoutIssue));                                                  \
    } while (false)
