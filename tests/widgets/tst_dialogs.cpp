/*
 * Drives the waiting, progress, message, selection and tip windows as real widgets and checks
 * their return codes, geometry, visibility and pixels. Modal dialogs are operated from inside
 * their own exec() loop, either by a zero timer queued beforehand or by an automatic answer
 * installed on the message box class. Row tables feed several of the tests, and the drag and
 * placement tests wait until a window is exposed before they press or measure. The automatic
 * answer is shared by the whole class, so a test that installs one has to clear it before its own
 * locals go away.
 */
#include "kvtest.h"
#include "widgettest.h"
#include "zublockwaitingmovie.h"
#include "zucontrols.h"
#include "zucustommessagebox.h"
#include "zumsgtipform.h"
#include "zuprogressdialog.h"
#include "zuselectinfocomdialog.h"

#include <QLabel>
#include <QMovie>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTimer>

#include <memory>

using namespace widgettest;

// Qt Test runs the private slots as tests. A slot ending in _data fills a table, and the slot of
// the same name without the ending runs once per row, reading the cells with QFETCH; column names
// and types must therefore agree in both.
class TestDialogs : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this slot once before the other tests. The init() it calls is a free function,
    // not the per-test slot that Qt Test would look for under that name in this class.
    void initTestCase() { init(); }

    // Pairs each code with the dialog's return value and the picture left on show. Codes 0 and 2
    // accept with the success picture, 3 rejects with the failure picture, and 1 and 4 reject
    // while the waiting picture stays.
    void waitingResult_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("picture");
        QTest::newRow("0 success") << 0 << int(QDialog::Accepted) << ":/images/login/succ.gif";
        QTest::newRow("2 success") << 2 << int(QDialog::Accepted) << ":/images/login/succ.gif";
        QTest::newRow("1 waiting") << 1 << int(QDialog::Rejected) << ":/images/login/waiting.gif";
        QTest::newRow("3 failure") << 3 << int(QDialog::Rejected) << ":/images/login/fail.png";
        QTest::newRow("4 waiting") << 4 << int(QDialog::Rejected) << ":/images/login/waiting.gif";
        // Code 7 accepts but leaves the waiting picture in place, so the result alone does not
        // tell which picture is shown.
        QTest::newRow("7 unchanged") << 7 << int(QDialog::Accepted) << ":/images/login/waiting.gif";
    }

    // The movie is checked first: it must load and have more than one frame, or the window would
    // show a still picture while it waits.
    void waitingResult()
    {
        QFETCH(int, code);
        QFETCH(int, result);
        QFETCH(QString, picture);
        ZuBlockWaitingMovie dialog;
        QVERIFY(dialog.movie()->isValid());
        QVERIFY(dialog.movie()->frameCount() > 1);
        QCOMPARE(dialog.size(), QSize(400, 246));
        // exec() blocks, so the code has to be queued before it. The zero timer fires once the
        // dialog's own event loop runs, and the locals captured by reference are still alive then
        // because exec() has not returned.
        QTimer::singleShot(0, &dialog, [&] { dialog.onTerminateWaiting(tdu1(code)); });
        QCOMPARE(dialog.exec(), result);
        QCOMPARE(dialog.movie()->fileName(), picture);
    }

    void waitingDrag_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("moves");
        QTest::newRow("left button") << int(Qt::LeftButton) << true;
        QTest::newRow("right button") << int(Qt::RightButton) << false;
    }

    // Press and release with the same button around one move. From (50, 50) to (70, 60) the
    // pointer travels (20, 10), and the window must follow by exactly that for the left button and
    // not at all for the right one.
    void waitingDrag()
    {
        QFETCH(int, button);
        QFETCH(bool, moves);
        ZuBlockWaitingMovie dialog;
        dialog.move(100, 100);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QPoint start = dialog.pos();
        const auto b = Qt::MouseButton(button);
        press(&dialog, QPoint(50, 50), b);
        moveTo(&dialog, QPoint(70, 60), b);
        release(&dialog, QPoint(70, 60), b);
        QCOMPARE(dialog.pos(), moves ? start + QPoint(20, 10) : start);
    }

    // Both ends of the range 0 to 10 are accepted, and one step past either end is refused. A
    // refused value leaves the bar at 0, which is also what the accepted minimum shows, so the
    // return value and the visibility have to tell those two apart.
    void progressRange_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("barValue");
        QTest::newRow("above the maximum") << 11 << false << 0;
        QTest::newRow("below the minimum") << -1 << false << 0;
        QTest::newRow("maximum") << 10 << true << 10;
        QTest::newRow("minimum") << 0 << true << 0;
    }

    void progressRange()
    {
        QFETCH(int, value);
        QFETCH(bool, accepted);
        QFETCH(int, barValue);
        ZuProgressDialog dialog("MsgDownloading", 0, 10);
        QCOMPARE(dialog.setProgress(value), accepted);
        QCOMPARE(dialog.progressBar()->value(), barValue);
        QCOMPARE(dialog.value(), barValue);
        // The dialog is not shown by its constructor: the first accepted value brings it up, and a
        // refused one leaves it hidden.
        QCOMPARE(dialog.isVisible(), accepted);
        if (value == 10) QCOMPARE(dialog.progressBar()->text(), QString("100%"));
    }

    // The message goes into the text view, while the window title is a fixed key that the title
    // bar repeats. The expected strings are the bare keys.
    void progressMessage()
    {
        ZuProgressDialog dialog("MsgUploading", 0, 100);
        QCOMPARE(dialog.windowTitle(), QString("WndKVCommCfgDialog"));
        QCOMPARE(dialog.titleBar()->titleLabel()->text(), QString("WndKVCommCfgDialog"));
        QVERIFY(dialog.titleBar()->minimizeButton()->isHidden());
        QVERIFY(dialog.messageView()->toPlainText().contains("MsgUploading"));
        // Setting a progress value shows the dialog. Without that, isVisible() would be false for
        // every child, whatever the message is, because a child of a hidden window does not count
        // as visible.
        dialog.setProgress(40);
        QVERIFY(dialog.messageView()->isVisible());
        // An empty message hides the text view but must leave the bar on show.
        dialog.setMessage(QString());
        QVERIFY(!dialog.messageView()->isVisible());
        QVERIFY(dialog.progressBar()->isVisible());
        dialog.setMessage("MsgUploading <b>5</b>");
        QVERIFY(looksDrawn(shoot(&dialog, "progressdialog")));
    }

    // No progress window shows while a message box is open, not even one a step sets meanwhile;
    // after the box they come back, except one its caller closed meanwhile.
    void progressGivesWayToBoxes()
    {
        // The three dialogs cover the three cases: one stays open across the box, one is closed
        // while the box is up, and one gets its first progress value only then.
        ZuProgressDialog open("MsgDownloading", 0, 10);
        ZuProgressDialog closed("MsgUploading", 0, 10);
        ZuProgressDialog stepped("LabImportParameter", 0, 10);
        open.setProgress(2);
        closed.setProgress(3);
        QVERIFY(open.isVisible() && closed.isVisible());
        QStringList shownUnderBox;
        // The answer runs while information() is still waiting. It only collects what is visible,
        // because a failing QVERIFY in here would leave just the lambda, before the click that
        // ends the box.
        ZuCustomMessageBox::setAutoAnswer([&](ZuCustomMessageBox& box) {
            stepped.setProgress(5);
            closed.close();
            for (ZuProgressDialog* d : { &open, &closed, &stepped })
                if (d->isVisible()) shownUnderBox << d->message();
            box.buttonBox()->button(QDialogButtonBox::Ok)->click();
        });
        ZuCustomMessageBox::information(nullptr, "MsgInfo", "text");
        // Cleared ahead of the checks: a failing check returns from the test, and the stored
        // lambda refers to locals of this function.
        ZuCustomMessageBox::setAutoAnswer({});
        QVERIFY2(shownUnderBox.isEmpty(), qPrintable(shownUnderBox.join(QLatin1Char(' '))));
        // The step made under the box is not lost; only its window was held back.
        QCOMPARE(stepped.value(), 5);
        QVERIFY(!ZuProgressDialog::heldForBox());
        // The windows may come back a little after the box has gone, so their return is waited for
        // instead of being tested at once.
        KV_TRY_VERIFY(open.isVisible() && stepped.isVisible());
        QVERIFY(!closed.isVisible());
        // A progress closed right after its box does not show again.
        ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok));
        ZuCustomMessageBox::information(nullptr, "MsgInfo", "text");
        ZuCustomMessageBox::setAutoAnswer({});
        // Closed before events are processed, so a return still queued from the box would show up
        // in the next line. The other dialog must come back all the same.
        open.close();
        QCoreApplication::processEvents();
        QVERIFY(!open.isVisible() && stepped.isVisible());
    }

    // A pick of -1 leaves the list at its default entry, and ok chooses between the OK and Cancel
    // buttons. An empty list can still be accepted and yields an empty string; cancelling yields
    // an empty string too, even after a pick.
    void selectItems_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("pick");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("emitted");
        QTest::addColumn<int>("result");
        QTest::newRow("empty list, OK") << QStringList() << -1 << true << QString() << int(QDialog::Accepted);
        QTest::newRow("first by default") << QStringList { "A", "B" } << -1 << true << "A" << int(QDialog::Accepted);
        QTest::newRow("second picked") << QStringList { "A", "B" } << 1 << true << "B" << int(QDialog::Accepted);
        QTest::newRow("cancel after a pick")
            << QStringList { "A", "B" } << 1 << false << QString() << int(QDialog::Rejected);
    }

    void selectItems()
    {
        QFETCH(QStringList, items);
        QFETCH(int, pick);
        QFETCH(bool, ok);
        QFETCH(QString, emitted);
        QFETCH(int, result);
        ZuSelectInfoComDialog dialog;
        dialog.setItems(items);
        QCOMPARE(dialog.itemList()->count(), items.size());
        if (pick >= 0) dialog.itemList()->setCurrentIndex(pick);
        // The spy starts after the pick, so it counts only what the button click emits. Both
        // buttons must emit exactly once.
        QSignalSpy spy(&dialog, &ZuSelectInfoComDialog::sigItemSelected);
        QTimer::singleShot(0, &dialog, [&] { (ok ? dialog.okButton() : dialog.cancelButton())->click(); });
        QCOMPARE(dialog.exec(), result);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), emitted);
    }

    // Closing by the title bar rejects the dialog like Cancel but emits nothing, whereas Cancel
    // emits an empty string. A receiver of the signal hears nothing at all in this case.
    void selectClosedByTitleBar()
    {
        ZuSelectInfoComDialog dialog;
        dialog.setItems({ "A" });
        QCOMPARE(dialog.windowTitle(), QString("WndSelectFileItem"));
        QCOMPARE(dialog.okButton()->text(), QString("BtnOK"));
        QSignalSpy spy(&dialog, &ZuSelectInfoComDialog::sigItemSelected);
        // The picture has to be taken while exec() runs and the dialog is on show; it is kept out
        // here so that it can be checked after the loop has ended.
        QImage image;
        QTimer::singleShot(0, &dialog, [&] {
            image = shoot(&dialog, "selectdialog");
            dialog.titleBar()->closeButton()->click();
        });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QCOMPARE(spy.count(), 0);
        QVERIFY(looksDrawn(image));
    }

    void tipDrag_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("moves");
        QTest::newRow("left button drags") << int(Qt::LeftButton) << true;
        QTest::newRow("right button only raises") << int(Qt::RightButton) << false;
    }

    void tipDrag()
    {
        QFETCH(int, button);
        QFETCH(bool, moves);
        QWidget page;
        page.resize(800, 600);
        // The page owns the panel and the label, so neither is deleted by hand.
        auto* tip = new ZuMsgTipForm(&page);
        tip->move(100, 50);
        // Created after the panel and therefore stacked above it. It covers x 90 to 289 and y 40
        // to 139, which includes the panel's corner at (100, 50), so raising the panel makes a
        // real difference.
        auto* sibling = new QLabel("over the tip", &page);
        sibling->setGeometry(90, 40, 200, 100);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QVERIFY(!tip->isWindow());
        const auto b = Qt::MouseButton(button);
        press(tip, QPoint(30, 10), b);
        // The pressed panel comes above its siblings.
        QCOMPARE(page.children().last(), static_cast<QObject*>(tip));
        // The pointer travels (30, 20), which takes the panel from (100, 50) to (130, 70) in the
        // page's coordinates if the button drags.
        moveTo(tip, QPoint(60, 30), b);
        release(tip, QPoint(60, 30), b);
        QCOMPARE(tip->pos(), moves ? QPoint(130, 70) : QPoint(100, 50));
    }

    // Width is fixed at 320 and height has a lower bound of 180. The markup must be rendered,
    // since the plain text is what is searched, but the view takes no text interaction, so the
    // link cannot be followed from it.
    void tipTextAndClose()
    {
        QWidget page;
        page.resize(800, 600);
        auto* tip = new ZuMsgTipForm(&page);
        tip->setMsgTip("<p>See <a href=\"https://example.org\">the page</a></p>");
        QCOMPARE(tip->width(), 320);
        QCOMPARE(tip->minimumHeight(), 180);
        QCOMPARE(tip->textView()->textInteractionFlags(), Qt::NoTextInteraction);
        QVERIFY(tip->textView()->toPlainText().contains("the page"));
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        tip->setFixedHeight(300);
        tip->show();
        // One line of text fills little of a tall panel: the band of its first lines shows it.
        const QImage shot = shoot(tip, "msgtipform");
        // The band starts at the view's top left corner in panel coordinates and is three font
        // heights tall. Judging the whole 300 pixel panel would mostly measure empty background.
        const QRect lines(tip->textView()->mapTo(tip, QPoint(0, 0)),
            QSize(tip->textView()->width(), 3 * tip->textView()->fontMetrics().height()));
        QVERIFY(looksDrawn(shot.copy(lines)));
        // The close button hides the panel without destroying it, so the same object can be shown
        // again.
        tip->closeButton()->click();
        QVERIFY(tip->isHidden());
        tip->show();
        QVERIFY(tip->isVisible());
    }

    // The program's own dialogs and a panel without a page open over the middle of the
    // program's window, not of the screen.
    void openOverProgramWindow_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("message box") << "message box";
        QTest::newRow("progress dialog") << "progress dialog";
        QTest::newRow("panel") << "panel";
    }

    // None of the three windows gets a parent here, so each has to find the program's window by
    // itself.
    void openOverProgramWindow()
    {
        QFETCH(QString, kind);
        QWidget program;
        program.setGeometry(20, 20, 600, 400);
        program.show();
        program.activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&program));
        std::unique_ptr<QWidget> shown;
        if (kind == QLatin1String("message box"))
            shown = std::make_unique<ZuCustomMessageBox>(nullptr, "MsgInfo", "text", QDialogButtonBox::Ok);
        else if (kind == QLatin1String("progress dialog"))
            shown = std::make_unique<ZuProgressDialog>("LabImportParameter", 0, 100, nullptr);
        else
            shown = std::make_unique<ZuMsgTipForm>();
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        const QPoint off = shown->frameGeometry().center() - program.frameGeometry().center();
        // Two pixels of total offset are allowed because the centre of an even size falls on a
        // rounded pixel: (1, 1) passes, (2, 1) does not.
        QVERIFY2(off.manhattanLength() <= 2,
            qPrintable(QStringLiteral("%1,%2 from the window's centre").arg(off.x()).arg(off.y())));
        // Kept on the screen when the window is near its edge.
        shown->hide();
        // The window's centre moves to about (100, 50). A panel 320 wide centred there would start
        // near x -60, so it has to be pushed back onto the screen.
        program.move(-200, -150);
        // Qt marks a widget as moved once it has been given a position. Clearing the mark lets the
        // second show() choose a place again instead of keeping the first one.
        shown->setAttribute(Qt::WA_Moved, false);
        shown->show();
        const QRect room = program.screen()->availableGeometry();
        QVERIFY(room.contains(shown->frameGeometry().topLeft()));
    }

    // The text of the progress dialog and of the panels is set in the program's face (a sans
    // face), as everything else is.
    void panelsUseProgramFace()
    {
        // QFontInfo gives the family the system really uses, so the comparison also holds where
        // the named font is not installed and another one takes its place.
        const QString face = QFontInfo(QFont(QString::fromUtf8("微软雅黑"), 10)).family();
        auto shownFace = [](QTextBrowser* view) {
            // charFormat() describes the character before the cursor, so the cursor steps over the
            // first character. In an empty document it stays where it is.
            QTextCursor c(view->document());
            c.movePosition(QTextCursor::NextCharacter);
            return QFontInfo(c.charFormat().font()).family();
        };
        ZuProgressDialog progress("LabImportParameter", 0, 100, nullptr);
        QCOMPARE(shownFace(progress.findChild<QTextBrowser*>()), face);
        ZuMsgTipForm tip;
        QCOMPARE(shownFace(tip.textView()), face);
    }

    void waitingScreenshot()
    {
        ZuBlockWaitingMovie dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(looksDrawn(shoot(&dialog, "waitingdialog")));
    }
};

// The class is declared in a source file, so its moc file has to be included after it, or the code
// behind Q_OBJECT would be missing at link time.
KV_TEST(TestDialogs)
#include "tst_dialogs.moc"
