/*
 * Checks small custom controls: a button that counts bursts of clicks, an icon button, picture
 * buttons, a slider and a combo box. The tests drive them with mouse presses and releases, or with
 * signals and events sent directly, and read the outcome from signals, sizes and style sheets.
 * Nothing waits for real time to pass, as the burst test supplies its own clock. The test for
 * repeated pictures combines a count of style changes with the growth of the heap.
 */
#include "heapinuse.h"
#include "kvtest.h"
#include "widgettest.h"
#include "zucontrols.h"
#include "zuprivatepushbutton.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QTemporaryDir>
#include <QWheelEvent>

using namespace widgettest;

namespace {
// Counts the style changes a widget goes through.
class StyleChanges : public QObject {
public:
    // The filter watches the widget without owning it. Qt drops a filter when it is destroyed, so
    // a local counter may go before its widget.
    explicit StyleChanges(QWidget* w) { w->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::StyleChange) ++count;
        // Returning false passes the event on, so that counting does not alter how the widget
        // restyles itself.
        return false;
    }
};
} // namespace

using Int64List = QList<qint64>;
Q_DECLARE_METATYPE(Int64List)

class TestControls : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { init(); }

    void multiClickBurst_data()
    {
        QTest::addColumn<int>("required");
        QTest::addColumn<Int64List>("clickTimes");
        QTest::addColumn<QList<int>>("emitAfter");

        // The base only has to be more than the interval of 500 away from 0, the initial time of
        // the last click.
        const qint64 t = 1700000000000LL;
        QTest::newRow("four quick clicks") << 4 << Int64List { t, t + 400, t + 800, t + 1200 } << QList<int> { 4 };
        // The gap from 800 to 1301 is 501, one over the interval, so the fourth click counts as
        // the first of a new burst, which the seventh completes.
        QTest::newRow("pause before the fourth restarts")
            << 4 << Int64List { t, t + 400, t + 800, t + 1301, t + 1700, t + 2100, t + 2500 } << QList<int> { 7 };
        // The gap is measured between successive clicks; equal to the interval still counts.
        QTest::newRow("gap equal to the interval")
            << 4 << Int64List { t, t + 500, t + 1000, t + 1500 } << QList<int> { 4 };
        // The event uses up its clicks: the third starts again at one, so the events come after
        // clicks 2 and 4 and not after 3.
        QTest::newRow("after an event a new burst starts")
            << 2 << Int64List { t, t + 100, t + 200, t + 300 } << QList<int> { 2, 4 };
        // The last click time starts at 0, so the first click never completes a burst.
        QTest::newRow("double click, first click alone") << 2 << Int64List { t } << QList<int> {};
        QTest::newRow("single click emits every time") << 1 << Int64List { t, t, t } << QList<int> { 1, 2, 3 };
    }

    void multiClickBurst()
    {
        QFETCH(int, required);
        QFETCH(Int64List, clickTimes);
        QFETCH(QList<int>, emitAfter);

        ZuMultiClickBtn button;
        button.setClickCount(required);
        qint64 now = 0;
        // The button reads the time from the test's variable, so gaps are exact to the millisecond
        // and need no sleeping.
        button.setClock([&now] { return now; });
        QList<int> emitted;
        int clicks = 0;
        connect(&button, &ZuMultiClickBtn::onMultiClickEvent, [&] { emitted << clicks; });
        for (qint64 time : clickTimes) {
            // Time and click number must be set before the signal is sent, because the button and
            // the lambda above read them while emit is still running.
            now = time;
            ++clicks;
            emit button.clicked(false);
        }
        QCOMPARE(emitted, emitAfter);
    }

    void multiClickRightPress()
    {
        ZuMultiClickBtn button;
        button.resize(60, 30);
        int right = 0;
        connect(&button, &ZuMultiClickBtn::ZuMultiClickBtnRightPress, [&] { ++right; });
        // Three right clicks must give exactly three signals, which shows that the press alone
        // reports and the release adds nothing. The left click after them must not count.
        for (int i = 0; i < 3; ++i) {
            press(&button, QPoint(10, 10), Qt::RightButton);
            release(&button, QPoint(10, 10), Qt::RightButton);
        }
        press(&button, QPoint(10, 10));
        release(&button, QPoint(10, 10));
        QCOMPARE(right, 3);
    }

    void iconShrinksWhilePressed()
    {
        ZuIconButton button;
        button.resize(60, 60);
        button.setIconSize(QSize(40, 40));
        press(&button, QPoint(20, 20));
        QCOMPARE(button.iconSize(), QSize(36, 36));
        release(&button, QPoint(20, 20));
        QCOMPARE(button.iconSize(), QSize(40, 40));
        // A release without a press keeps the icon as it is.
        ZuIconButton other;
        other.setIconSize(QSize(24, 24));
        release(&other, QPoint(5, 5));
        QCOMPARE(other.iconSize(), QSize(24, 24));
    }

    void selectedPicture_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("labelStyle");
        QTest::addColumn<bool>("framed");

        QTest::newRow("plain") << ":/images/basic/frame_x.png"
                               << "image: url(:/images/basic/frame_x.png)" << false;
        // The "_pressed" part of the name marks the selection: the label still shows frame_x.png,
        // and the frame around it gets the coloured border. The two expected sheets differ in
        // spaces and semicolon because the text is compared literally.
        QTest::newRow("selected") << ":/images/basic/frame_x_pressed.png"
                                  << "image:url(:/images/basic/frame_x.png);" << true;
    }

    void selectedPicture()
    {
        QFETCH(QString, path);
        QFETCH(QString, labelStyle);
        QFETCH(bool, framed);

        ZuPrivateSelectePrefPushButton button;
        button.setPicture(path, 7);
        QCOMPARE(button.id(), 7);
        QCOMPARE(button.form().label->styleSheet(), labelStyle);
        QCOMPARE(button.form().pictureLayout->contentsMargins(), QMargins(6, 6, 6, 6));
        QCOMPARE(button.form().widget->styleSheet().contains("border-color:rgb(22,148,241)"), framed);
        QCOMPARE(button.form().widget->styleSheet().contains("border-radius:10px"), framed);
    }

    // Showing the picture already shown sets no style sheet again: each setting parses the sheet
    // and loads its picture anew, and the style keeps those until the button goes (every
    // download of the motor layout re-showed all twenty frame pictures).
    void samePictureLoadsNothingAgain()
    {
        // Both files must exist, since for the selected path the label loads the picture named
        // without "_pressed".
        QTemporaryDir dir;
        QImage image(96, 96, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        const QString plain = dir.filePath(QStringLiteral("frame.png"));
        const QString selected = dir.filePath(QStringLiteral("frame_pressed.png"));
        QVERIFY(image.save(plain) && image.save(selected));
        for (const QString& path : { plain, selected }) {
            ZuPrivateSelectePrefPushButton button;
            button.show();
            button.setPicture(path, 1);
            // Pending events of the first showing are handled before the counters are attached, so
            // that they count only what the repeated settings cause.
            QCoreApplication::processEvents();
            StyleChanges label(button.form().label);
            StyleChanges frame(button.form().widget);
            qint64 before = 0;
            for (int i = 0; i < 40; ++i) {
                // The first five rounds let caches fill before the heap is read. The 35 rounds
                // left would add 35 * 36 KB = 1260 KB if each kept its picture of 96 * 96 * 4
                // bytes, far above the limit of 64 KB.
                if (i == 5) before = kvheap::inUse();
                button.setPicture(path, 1);
                button.repaint();
                QCoreApplication::processEvents();
            }
            const qint64 grown = kvheap::inUse() - before;
            QCOMPARE(label.count + frame.count, 0);
            // Before: a picture of 36 KB kept per setting.
            QVERIFY2(grown < 64 * 1024, qPrintable(QString::number(grown)));
        }
    }

    void pictureButtonsReportLeftPress()
    {
        ZuPrivatePushButton plain(nullptr, 3);
        ZuPrivateSelectePrefPushButton pref;
        pref.setPicture(":/images/basic/a.png", 9);
        QList<int> ids;
        QList<bool> flags;
        connect(&plain, &ZuPrivatePushButton::sigBtnClicked, [&](int id) { ids << id; });
        connect(&pref, &ZuPrivateSelectePrefPushButton::sigbtnClicked, [&](int id, bool on) {
            ids << id;
            flags << on;
        });
        // The casts give the list one element type, which the loop needs. The right press comes
        // first and must report nothing, so each button adds its id once.
        for (QWidget* w : { static_cast<QWidget*>(&plain), static_cast<QWidget*>(&pref) }) {
            press(w, QPoint(5, 5), Qt::RightButton);
            press(w, QPoint(5, 5));
            release(w, QPoint(5, 5));
        }
        QCOMPARE(ids, (QList<int> { 3, 9 }));
        QCOMPARE(flags, QList<bool> { true });
        QCOMPARE(plain.objectName(), QString("ZuPrivatePushButton"));
        QCOMPARE(pref.objectName(), QString("ZuPrivateSelectePrefPushButton"));
        QCOMPARE(pref.size(), QSize(148, 168));
    }

    // The picture buttons keep mouse events to themselves but must still be deletable later.
    void pictureButtonsDeleteLater()
    {
        QPointer<ZuPrivatePushButton> plain = new ZuPrivatePushButton(nullptr, 1);
        QPointer<ZuPrivateSelectePrefPushButton> pref = new ZuPrivateSelectePrefPushButton;
        // A deferred deletion reaches the button as an event of its own, so a button that
        // swallowed every event would never go. The QPointers turn null once it is gone.
        plain->deleteLater();
        pref->deleteLater();
        KV_TRY_VERIFY(!plain && !pref);
    }

    void sliderLeavesWheelToParent()
    {
        ZuSlider slider;
        slider.setOrientation(Qt::Horizontal);
        slider.setRange(0, 100);
        slider.setValue(40);
        slider.resize(120, 30);
        // An angle of 120 is one notch of a usual wheel, enough to move a plain QSlider. Left
        // unaccepted, the event goes on to the parent widget, which can then scroll.
        QWheelEvent wheel(QPointF(20, 10), QPointF(20, 10), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
            Qt::NoScrollPhase, false);
        QApplication::sendEvent(&slider, &wheel);
        QCOMPARE(slider.value(), 40);
        QVERIFY(!wheel.isAccepted());
    }

    // A combo box's smallest size holds its widest item, after its items are replaced by longer
    // ones while it is shown (a language switch) too.
    void comboHoldsWidestItem()
    {
        QWidget host;
        auto* layout = new QHBoxLayout(&host);
        auto* combo = new ZuComboBox(&host);
        layout->addWidget(combo);
        combo->addItems({ QStringLiteral("Off"), QStringLiteral("On") });
        host.show();
        QCoreApplication::processEvents();
        const int narrow = combo->minimumSizeHint().width();
        const QString longest = QStringLiteral("Hold and wait for satellites");
        combo->clear();
        combo->addItems({ QStringLiteral("Closed"), longest });
        QCoreApplication::processEvents();
        const int widest = combo->fontMetrics().horizontalAdvance(longest);
        // The old width already holds the frame and the arrow, so a hint that follows the new
        // items must grow by far more than rounding; half the text's width is the margin asked
        // for.
        QVERIFY2(combo->minimumSizeHint().width() > narrow + widest / 2,
            qPrintable(QStringLiteral("%1 -> %2").arg(narrow).arg(combo->minimumSizeHint().width())));
        // Shrinking the window to its smallest size gives the combo box no spare room, so its
        // width then shows whether the hint alone holds the longest text.
        host.resize(host.minimumSizeHint());
        QCoreApplication::processEvents();
        QVERIFY(combo->width() >= widest);
    }
};

KV_TEST(TestControls)
#include "tst_controls.moc"
