/*
 * Tests the sliding switch by playing mouse drags on it and reading back its state, its signal,
 * the left edge of the knob and the x at which the track changes colour. Most cases are rows of
 * one table, in which a drag is a list of x positions: press at the first, move through the
 * others, release at the last. The remaining tests look at the middle of a drag, at moves without
 * a press, and at painted pixels. Apart from the position tests during a drag, results are read
 * after the release, which decides the state.
 */
#include "kvtest.h"
#include "switchcontrol.h"
#include "widgettest.h"

#include <QSignalSpy>

using namespace widgettest;

namespace {

// Press, move through each x, release at the last one; y stays in the middle.
void drag(SwitchControl* s, const QList<int>& xs, Qt::MouseButton button = Qt::LeftButton)
{
    const int y = s->height() / 2;
    press(s, QPoint(xs.first(), y), button);
    // The first position is left out because the press used it. A path of one x is thus a click
    // without any move; an empty path is not allowed.
    for (int x : xs.mid(1))
        moveTo(s, QPoint(x, y), button);
    release(s, QPoint(xs.last(), y), button);
}

} // namespace

class TestSwitch : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { init(); }

    void dragTable_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("startOn");
        QTest::addColumn<QList<int>>("path");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("on");
        QTest::addColumn<QList<bool>>("emitted");
        QTest::addColumn<int>("knob");
        QTest::addColumn<int>("split");

        const QSize s(150, 30);
        const int left = int(Qt::LeftButton);
        QTest::newRow("click never unlocks")
            << s << false << QList<int> { 10 } << left << false << QList<bool> {} << 2 << 0;
        QTest::newRow("click at the far end")
            << s << false << QList<int> { 140 } << left << false << QList<bool> {} << 2 << 0;
        // The drag covers 110 pixels and switches on; the next row covers 85 and springs back. At
        // rest the knob is at 2 when off and at 122 when on, for a width of 150.
        QTest::newRow("drag 10 to 120 unlocks")
            << s << false << QList<int> { 10, 60, 120 } << left << true << QList<bool> { true } << 122 << 150;
        QTest::newRow("release at 95 springs back")
            << s << false << QList<int> { 10, 60, 95 } << left << false << QList<bool> {} << 2 << 0;
        QTest::newRow("drag 140 to 30 locks")
            << s << true << QList<int> { 140, 90, 30 } << left << false << QList<bool> { false } << 2 << 0;
        // The state holds, so nothing is emitted and the knob returns to 122. The split is 150
        // less the 40 pixels dragged, which gives 110.
        QTest::newRow("drag 140 to 100 stays on")
            << s << true << QList<int> { 140, 120, 100 } << left << true << QList<bool> {} << 122 << 110;
        QTest::newRow("narrower than high never changes")
            << QSize(20, 30) << false << QList<int> { 1, 10, 19 } << left << false << QList<bool> {} << 2 << 0;
        QTest::newRow("right button does nothing")
            << s << false << QList<int> { 10, 60, 120 } << int(Qt::RightButton) << false << QList<bool> {} << 2 << 0;
    }

    void dragTable()
    {
        QFETCH(QSize, size);
        QFETCH(bool, startOn);
        QFETCH(QList<int>, path);
        QFETCH(int, button);
        QFETCH(bool, on);
        QFETCH(QList<bool>, emitted);
        QFETCH(int, knob);
        QFETCH(int, split);

        SwitchControl control;
        control.resize(size);
        if (startOn) {
            // The same path as the row that unlocks. It runs before the signal is connected, so
            // its change does not show up in the list.
            drag(&control, { 10, 60, 120 });
            QVERIFY(control.isOn());
        }
        QList<bool> seen;
        connect(&control, &SwitchControl::stateChanged, [&](bool state) { seen << state; });
        drag(&control, path, Qt::MouseButton(button));
        QCOMPARE(control.isOn(), on);
        // Also checks silence: a drag that ends in the state it began with must leave the list
        // empty.
        QCOMPARE(seen, emitted);
        QCOMPARE(control.knobLeft(), knob);
        QCOMPARE(control.splitX(), split);
    }

    void knobFollowsTheDrag()
    {
        SwitchControl control;
        control.resize(150, 30);
        press(&control, QPoint(10, 15));
        moveTo(&control, QPoint(60, 15));
        // The knob follows the distance from the press, not the cursor: 60 less 10 is 50.
        QCOMPARE(control.knobLeft(), 50);
        QCOMPARE(control.splitX(), 50);
        // To the left of the press point the knob stays at its rest and the track stays off-coloured.
        moveTo(&control, QPoint(2, 15));
        QCOMPARE(control.knobLeft(), 2);
        QVERIFY(control.splitX() <= 0);
        // A distance of 139 would push the knob past its right rest, so it is held at 122.
        moveTo(&control, QPoint(149, 15));
        QCOMPARE(control.knobLeft(), 122);
        release(&control, QPoint(149, 15));
        QVERIFY(control.isOn());
    }

    void movesWithoutPressAreIgnored()
    {
        SwitchControl control;
        control.resize(150, 30);
        // No button is held and no press came before, so neither the move nor the release may
        // start or finish a drag.
        moveTo(&control, QPoint(100, 15), Qt::NoButton);
        release(&control, QPoint(140, 15));
        QVERIFY(!control.isOn());
        QCOMPARE(control.knobLeft(), 2);
    }

    void paintsTextAndTrack()
    {
        SwitchControl control;
        control.resize(150, 30);
        control.setStateText("BtnDragToUnLock", "BtnUnlocked", Qt::black);
        // Both colours of a state are the same, so the expected pixel does not depend on which of
        // them is used at that place.
        control.setUncheckedColor(QColor(255, 170, 0), QColor(255, 170, 0));
        control.setCheckedColor(QColor(0, 170, 0), QColor(0, 170, 0));
        QImage off = control.grab().toImage();
        // Off, the knob rests at the left, so x 140 shows bare track. After the drag it rests at
        // the right and x 10 is looked at instead.
        QCOMPARE(off.pixelColor(140, 15), QColor(255, 170, 0));
        drag(&control, { 10, 60, 120 });
        const QImage on = control.grab().toImage();
        QCOMPARE(on.pixelColor(10, 15), QColor(0, 170, 0));
        QVERIFY(looksDrawn(on));
    }
};

KV_TEST(TestSwitch)
#include "tst_switch.moc"
