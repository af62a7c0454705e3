#pragma once
// Input as the user gives it: keys typed into a box, an item chosen in a combo. The kit takes
// only such input as an edit; a value code sets in a widget is none.
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLocale>
#include <QSpinBox>
#include <QtTest>

namespace kvtest {

// Selects the box's text, types value and presses Enter.
inline void typeInto(QAbstractSpinBox* box, double value)
{
    QString text;
    if (auto* d = qobject_cast<QDoubleSpinBox*>(box))
        text = QString::number(value, 'f', d->decimals()).replace(QLatin1Char('.'), d->locale().decimalPoint());
    else
        text = QString::number(qRound64(value));
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

// One arrow key's step, up or down.
inline void stepBox(QAbstractSpinBox* box, bool up = true)
{
    QTest::keyClick(box, up ? Qt::Key_Up : Qt::Key_Down);
}

// Chooses item index as a click in the list does.
inline void choose(QComboBox* combo, int index)
{
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

} // namespace kvtest
