/*
 * Tests the integer and the decimal spin box with synthetic mouse, wheel, key and focus events.
 * The central rule is that an arrow press is followed by exactly one matching release signal,
 * however the press ends; the table rows run through the ways it can end, and a log filled by the
 * signals shows order and number. Other tests cover a text field that is read-only while the
 * arrows work, wheel turns that are refused, and a box that shows a text in place of a number.
 */
#include "kvtest.h"
#include "widgettest.h"
#include "zuspinbox.h"

#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>
#include <QWheelEvent>

using namespace widgettest;

namespace {

// First point of the widget that lies in the given arrow area.
QPoint arrowPoint(const ZUSpinBox* box, ZUSpinBox::Arrow arrow)
{
    // Rows are searched from the top and each from the right, so the first hit is the right end of
    // the area's top row.
    for (int y = 0; y < box->height(); ++y)
        for (int x = box->width() - 1; x >= 0; --x)
            if (box->arrowAt(QPoint(x, y)) == arrow) {
                // Step inwards so that the point is well inside the area.
                QPoint p(x, y);
                // Goes at most three steps down and to the left, and stops before a step that
                // would leave the area. A hit at (118, 4) ends at (115, 7) if the area reaches
                // that far.
                while (box->arrowAt(p + QPoint(-1, 1)) == arrow && p.x() > x - 3)
                    p += QPoint(-1, 1);
                return p;
            }
    // No such area, for instance with the buttons hidden. Callers can tell by the negative x.
    return QPoint(-1, -1);
}

} // namespace

class TestSpinBox : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { init(); }

    void pressReleaseSequence_data()
    {
        QTest::addColumn<QString>("pressOn");
        QTest::addColumn<QString>("finish");
        QTest::addColumn<QStringList>("expected");
        // Expected right after the press, before the finish: one step from 50 gives 51 or 49, and
        // a press on the text leaves 50.
        QTest::addColumn<int>("value");

        const QStringList up = { "up pressed", "up released" };
        const QStringList down = { "down pressed", "down released" };
        QTest::newRow("up, release on up") << "up"
                                           << "release up" << up << 51;
        // Dragged off the arrows, the release still stops what the press started.
        QTest::newRow("up, drag to text, release there") << "up"
                                                         << "release text" << up << 51;
        QTest::newRow("up, release outside") << "up"
                                             << "release outside" << up << 51;
        // The release names the arrow that was pressed, not the one under the cursor.
        QTest::newRow("down, release on up") << "down"
                                             << "release up" << down << 49;
        QTest::newRow("down, release on down") << "down"
                                               << "release down" << down << 49;
        QTest::newRow("text, release on text") << "text"
                                               << "release text" << QStringList() << 50;
        QTest::newRow("text, release on up") << "text"
                                             << "release up" << QStringList() << 50;
        QTest::newRow("up, focus lost") << "up"
                                        << "focus out" << up << 51;
        QTest::newRow("down, focus lost") << "down"
                                          << "focus out" << down << 49;
        QTest::newRow("up, hidden") << "up"
                                    << "hide" << up << 51;
        QTest::newRow("up, disabled") << "up"
                                      << "disable" << up << 51;
        QTest::newRow("down, destroyed") << "down"
                                         << "destroy" << down << 49;
    }

    void pressReleaseSequence()
    {
        QFETCH(QString, pressOn);
        QFETCH(QString, finish);
        QFETCH(QStringList, expected);
        QFETCH(int, value);

        QWidget host;
        auto* layout = new QVBoxLayout(&host);
        // Turns null when the "destroy" row deletes the box, which lets the checks at the end skip
        // a box that is gone.
        QPointer<ZUSpinBox> box = new ZUSpinBox(&host);
        layout->addWidget(box);
        box->setRange(0, 100);
        box->setValue(50);
        // Needed because a new box has no buttons, as lookAtConstruction() checks, and the test
        // has to find both arrows.
        box->setButtonsVisible(true);
        host.resize(160, 60);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));

        QStringList log;
        // The four signals write to one list, so comparing it checks order and number together: a
        // second release or one for the wrong arrow makes the lists differ.
        connect(box, &ZUSpinBox::sigSpinBoxUpPressed, [&] { log << "up pressed"; });
        connect(box, &ZUSpinBox::sigSpinBoxUpReleased, [&] { log << "up released"; });
        connect(box, &ZUSpinBox::sigSpinBoxDownPressed, [&] { log << "down pressed"; });
        connect(box, &ZUSpinBox::sigSpinBoxDownReleased, [&] { log << "down released"; });

        const QPoint upPos = arrowPoint(box, ZUSpinBox::UpArrow);
        const QPoint downPos = arrowPoint(box, ZUSpinBox::DownArrow);
        const QPoint textPos(5, box->height() / 2);
        QVERIFY(upPos.x() >= 0 && downPos.x() >= 0);
        // Rows that press or release on the text rely on this point not belonging to an arrow.
        QCOMPARE(box->arrowAt(textPos), ZUSpinBox::NoArrow);

        const QPoint pressPos = pressOn == "up" ? upPos : pressOn == "down" ? downPos : textPos;
        press(box, pressPos);
        // The step happens on the press, so the value is compared before the finish is played.
        QCOMPARE(box->value(), value);

        if (finish == "release up") {
            release(box, upPos);
        } else if (finish == "release down") {
            release(box, downPos);
        } else if (finish == "release text") {
            moveTo(box, textPos);
            release(box, textPos);
        } else if (finish == "release outside") {
            // No move comes first here, so the box learns that the cursor has left only from the
            // release itself.
            release(box, QPoint(-40, -40));
        } else if (finish == "focus out") {
            // Sent by hand, as if the window had lost activation, so the row does not depend on
            // the window system moving the focus.
            QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
            QApplication::sendEvent(box, &out);
        } else if (finish == "hide") {
            box->hide();
        } else if (finish == "disable") {
            box->setEnabled(false);
        } else if (finish == "destroy") {
            // The release has to be reported while the box is being destroyed. The log outlives
            // it, so the entry can still be compared.
            delete box;
        }
        QCOMPARE(log, expected);
        if (box) {
            QCOMPARE(box->pressedArrow(), ZUSpinBox::NoArrow);
            // A stray release afterwards reports nothing more.
            release(box, upPos);
            QCOMPARE(log, expected);
        }
    }

    void readOnlyKeepsArrows()
    {
        QWidget host;
        auto* layout = new QVBoxLayout(&host);
        auto* box = new ZUSpinBox(&host);
        layout->addWidget(box);
        box->setRange(0, 10);
        box->setButtonsVisible(true);
        box->setEditReadOnly(true);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // The inner line edit is asked because QAbstractSpinBox's own read-only state would stop
        // the arrows as well.
        QVERIFY(box->findChild<QLineEdit*>()->isReadOnly());
        const QPoint up = arrowPoint(box, ZUSpinBox::UpArrow);
        press(box, up);
        release(box, up);
        // The box starts at 0, so one press of the up arrow gives 1 although the text cannot be
        // edited.
        QCOMPARE(box->value(), 1);
        box->setEditReadOnly(false);
        QVERIFY(!box->findChild<QLineEdit*>()->isReadOnly());
    }

    void wheelIsLeftToParent_data()
    {
        QTest::addColumn<bool>("decimal");
        QTest::newRow("ZUSpinBox") << false;
        QTest::newRow("ZUDboubleSpinBox") << true;
    }

    void wheelIsLeftToParent()
    {
        QFETCH(bool, decimal);
        QWidget host;
        auto* layout = new QVBoxLayout(&host);
        QAbstractSpinBox* box;
        if (decimal) {
            auto* d = new ZUDboubleSpinBox(&host);
            d->setButtonsVisible(true);
            QCOMPARE(d->buttonSymbols(), QAbstractSpinBox::UpDownArrows);
            d->setValue(5);
            box = d;
        } else {
            auto* s = new ZUSpinBox(&host);
            s->setValue(5);
            box = s;
        }
        layout->addWidget(box);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // With the focus on the box, the wheel cannot be refused merely because the box is not the
        // focused widget.
        box->setFocus();
        const QPoint p(box->width() / 2, box->height() / 2);
        // An angle delta of 120 is one notch upwards, which a standard spin box would take as a
        // step from 5 to 6.
        QWheelEvent wheel(QPointF(p), QPointF(box->mapToGlobal(p)), QPoint(), QPoint(0, 120), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(box, &wheel);
        // Compared as a number because the two boxes write the value differently, such as "5" and
        // "5.00".
        QCOMPARE(box->text().toDouble(), 5.0);
        // Left unaccepted, a real wheel event goes on to the parent, which scrolls the page.
        QVERIFY(!wheel.isAccepted());
    }

    // Both boxes showing that their field holds no number: the text, no value reported until one
    // is typed (also the value held behind the text), the size kept, the arrows idle, and an
    // edit that ends without a value shows the text again.
    void noNumber_data()
    {
        QTest::addColumn<bool>("decimal");
        QTest::addColumn<QString>("typed");
        QTest::newRow("integer, the value behind") << false << "7";
        QTest::newRow("integer, another value") << false << "12";
        QTest::newRow("decimal, the value behind") << true << "7.00";
        QTest::newRow("decimal, another value") << true << "3.5";
        QTest::newRow("integer, nothing") << false << "";
        QTest::newRow("decimal, nothing") << true << "";
    }
    void noNumber()
    {
        QFETCH(bool, decimal);
        QFETCH(QString, typed);
        QWidget holder;
        QAbstractSpinBox* box = decimal ? static_cast<QAbstractSpinBox*>(new ZUDboubleSpinBox(&holder))
                                        : static_cast<QAbstractSpinBox*>(new ZUSpinBox(&holder));
        // A cast across to another base class of the same object, which needs dynamic_cast. It
        // gives null if the box does not implement the interface.
        auto* shows = dynamic_cast<ZuNoNumberShowing*>(box);
        QVERIFY(shows);
        if (auto* d = qobject_cast<QDoubleSpinBox*>(box)) {
            d->setRange(0, 50);
            d->setValue(7);
        } else {
            qobject_cast<QSpinBox*>(box)->setRange(0, 50);
            qobject_cast<QSpinBox*>(box)->setValue(7);
        }
        holder.show();
        // Taken while the box still shows 7. The text set below is much longer, so a hint that
        // followed the text would differ.
        const QSize size = box->sizeHint();
        // The connections are made after the value was set to 7, so the list holds only what is
        // reported from showing the text onwards.
        QStringList values;
        if (auto* d = qobject_cast<QDoubleSpinBox*>(box))
            connect(d, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                [&values](double v) { values << QString::number(v); });
        else
            connect(qobject_cast<QSpinBox*>(box), QOverload<int>::of(&QSpinBox::valueChanged), this,
                [&values](int v) { values << QString::number(v); });
        shows->showNoNumber(QStringLiteral("not a number, with a long text"));
        QCOMPARE(box->text(), QStringLiteral("not a number, with a long text"));
        QCOMPARE(box->sizeHint(), size);
        // Would lead from 7 to 9 in a box with a number. Here it must neither bring the number
        // back nor report a value.
        box->stepBy(2);
        QVERIFY(shows->showsNoNumber());
        QVERIFY(values.isEmpty());
        box->setFocus();
        // For the rows that type nothing this is the only edit, and it must not count as a value.
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, typed);
        // Emitted directly to stand for the end of the edit, so no Enter key or change of focus is
        // needed.
        Q_EMIT box->editingFinished();
        QCOMPARE(shows->showsNoNumber(), typed.isEmpty());
        if (typed.isEmpty()) {
            QVERIFY(values.isEmpty());
            QCOMPARE(box->text(), QStringLiteral("not a number, with a long text"));
        } else {
            QVERIFY2(!values.isEmpty(), qPrintable(box->text()));
            // Only the last report is compared, since typing "12" may report 1 on the way. For "7"
            // a report is required although the value behind the text is already 7.
            QCOMPARE(values.last().toDouble(), typed.toDouble());
        }
        // Rows with a typed number have left this state already, so they also check that clearing
        // it again does no harm.
        shows->clearNoNumber();
        QVERIFY(!shows->showsNoNumber());
    }

    void lookAtConstruction()
    {
        ZUSpinBox box;
        // A plain QAbstractSpinBox starts with arrows and left alignment, so both values must come
        // from the constructors of these classes.
        QCOMPARE(box.buttonSymbols(), QAbstractSpinBox::NoButtons);
        QCOMPARE(box.alignment(), Qt::AlignRight);
        ZUDboubleSpinBox d;
        QCOMPARE(d.buttonSymbols(), QAbstractSpinBox::NoButtons);
        QCOMPARE(d.alignment(), Qt::AlignRight);
    }
};

KV_TEST(TestSpinBox)
#include "tst_spinbox.moc"
