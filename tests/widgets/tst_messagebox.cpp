/*
 * Runs the custom message box through its static calls and as directly built boxes, and checks
 * result codes, button labels, text wrapping and icons. A static call returns only when its box
 * has ended, so a test first installs an automatic answer: a callable that gets the box, may
 * inspect or change it, and then presses a key, clicks a button or closes it. That answer is
 * static state shared by the tests and is cleared after each one. The data tables name kinds and
 * answers as strings, which two helpers turn into calls and answers.
 */
#include "kvtest.h"
#include "msgboxautoanswer.h"
#include "widgettest.h"
#include "zucustommessagebox.h"
#include "zuwidgetutil.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTextLayout>
#include <QTranslator>

using namespace widgettest;

using Box = ZuCustomMessageBox;
using Buttons = QDialogButtonBox::StandardButtons;
// The data tables carry this enum as a column type, and addColumn and QFETCH work only with types
// the meta-type system knows.
Q_DECLARE_METATYPE(QDialogButtonBox::StandardButton)

namespace {

// Takes the place of a language file with predictable output: the angle brackets tell a translated
// label from a bare key.
class KeyTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* key, const char*, int) const override
    {
        // A null string means "no entry here" to Qt, so texts of other contexts keep their usual
        // wording.
        if (QByteArray(context) != "ZuCustomMessageBox") return QString();
        // Drops the three letters of the "Btn" prefix: "BtnYes" becomes "Yes" and then "<Yes>".
        return QStringLiteral("<%1>").arg(QString::fromLatin1(key).mid(3));
    }
    // No file is loaded, so the base class would report an empty translator, and installing an
    // empty one sends no language change event.
    bool isEmpty() const override { return false; }
};

// Any name not listed ends in a click on Ok; "ok" itself takes that way too, so a misspelt name in
// a table is not reported here.
Box::AutoAnswer answerFor(const QString& answer)
{
    if (answer == "enter") return Box::keyAnswer(Qt::Key_Return);
    if (answer == "escape") return Box::keyAnswer(Qt::Key_Escape);
    if (answer == "close") return Box::closeAnswer();
    if (answer == "yes") return Box::clickAnswer(QDialogButtonBox::Yes);
    if (answer == "no") return Box::clickAnswer(QDialogButtonBox::No);
    if (answer == "cancel") return Box::clickAnswer(QDialogButtonBox::Cancel);
    return Box::clickAnswer(QDialogButtonBox::Ok);
}

// The information call has no default button argument, so def has no effect for that kind. A kind
// not listed runs as a warning, as "warning" itself does.
int runKind(const QString& kind, Buttons buttons, QDialogButtonBox::StandardButton def)
{
    if (kind == "information") return Box::information(nullptr, "MsgInfo", "text", buttons);
    if (kind == "error") return Box::error(nullptr, "MsgError", "text", buttons, def);
    if (kind == "success") return Box::success(nullptr, "MsgInfo", "text", buttons, def);
    if (kind == "question") return Box::question(nullptr, "MsgQuestion", "text", buttons, def);
    return Box::warning(nullptr, "MsgError", "text", buttons, def);
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data is no test of its own: it fills
// the table, and its partner then runs once per row.
class TestMessageBox : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { init(); }
    // Runs after every test and every data row, failed ones included. Several answers capture
    // locals of their test by reference and must not stay installed once those are gone.
    void cleanup() { Box::setAutoAnswer({}); }

    void staticAnswers_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Buttons>("buttons");
        QTest::addColumn<QDialogButtonBox::StandardButton>("defaultButton");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("expected");

        // Typed as the flag set because a value streamed into a row must have exactly its column's
        // type; a bare QDialogButtonBox::Ok would be a single enum value.
        const Buttons ok = QDialogButtonBox::Ok;
        const Buttons yesNo = QDialogButtonBox::Yes | QDialogButtonBox::No;
        const Buttons okCancel = QDialogButtonBox::Ok | QDialogButtonBox::Cancel;
        const auto none = QDialogButtonBox::NoButton;
        QTest::newRow("information, click Ok") << "information" << ok << none << "ok" << int(QDialogButtonBox::Ok);
        // Ok is always the default of an information box.
        QTest::newRow("information, Enter") << "information" << ok << none << "enter" << int(QDialogButtonBox::Ok);
        // Ending the box without a button gives 0, which is none of the buttons' codes.
        QTest::newRow("information, Escape") << "information" << ok << none << "escape" << 0;
        QTest::newRow("information, close button") << "information" << ok << none << "close" << 0;
        QTest::newRow("question, Enter takes default No")
            << "question" << yesNo << QDialogButtonBox::No << "enter" << int(QDialogButtonBox::No);
        QTest::newRow("question, click Yes")
            << "question" << yesNo << QDialogButtonBox::No << "yes" << int(QDialogButtonBox::Yes);
        // Escape does not fall back to the default button: No is the default here, yet the result
        // is 0.
        QTest::newRow("question, Escape") << "question" << yesNo << QDialogButtonBox::No << "escape" << 0;
        QTest::newRow("warning, Enter") << "warning" << ok << QDialogButtonBox::Ok << "enter"
                                        << int(QDialogButtonBox::Ok);
        QTest::newRow("warning, close button") << "warning" << ok << QDialogButtonBox::Ok << "close" << 0;
        QTest::newRow("error, Enter takes default Cancel")
            << "error" << okCancel << QDialogButtonBox::Cancel << "enter" << int(QDialogButtonBox::Cancel);
        QTest::newRow("error, Escape") << "error" << okCancel << QDialogButtonBox::Cancel << "escape" << 0;
        QTest::newRow("success, click Ok") << "success" << ok << none << "ok" << int(QDialogButtonBox::Ok);
        // An answer that misses (no such button) still ends the box instead of blocking.
        QTest::newRow("answer without its button") << "warning" << ok << none << "yes" << 0;
    }

    void staticAnswers()
    {
        QFETCH(QString, kind);
        QFETCH(Buttons, buttons);
        QFETCH(QDialogButtonBox::StandardButton, defaultButton);
        QFETCH(QString, answer);
        QFETCH(int, expected);
        // Only the row that clicks Yes on a box with just Ok gets here. The message must be
        // announced before the box runs, and the test fails if it does not come.
        if (answer == "yes" && !(buttons & QDialogButtonBox::Yes))
            QTest::ignoreMessage(
                QtWarningMsg, "ZuCustomMessageBox: the automatic answer left the box open; closing it");
        Box::setAutoAnswer(answerFor(answer));
        QCOMPARE(runKind(kind, buttons, defaultButton), expected);
    }

    // Two inputs fold into one code: Yes counts as Yes only with the box checked and as No without
    // it, while the No button, Escape and the close button all give Cancel whatever the check
    // state.
    void questionWithCheckBox_data()
    {
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("expected");
        QTest::newRow("Yes, checked") << true << "yes" << int(QDialogButtonBox::Yes);
        QTest::newRow("Yes, unchecked") << false << "yes" << int(QDialogButtonBox::No);
        QTest::newRow("No, checked") << true << "no" << int(QDialogButtonBox::Cancel);
        QTest::newRow("No, unchecked") << false << "no" << int(QDialogButtonBox::Cancel);
        QTest::newRow("Escape") << true << "escape" << int(QDialogButtonBox::Cancel);
        QTest::newRow("close button") << true << "close" << int(QDialogButtonBox::Cancel);
    }

    void questionWithCheckBox()
    {
        QFETCH(bool, checked);
        QFETCH(QString, answer);
        QFETCH(int, expected);
        const Box::AutoAnswer then = answerFor(answer);
        QString shown;
        bool textHidden = false;
        // A failing QVERIFY in here leaves only the lambda, not the test. Capturing by reference
        // works because the locals outlive the blocking call below.
        Box::setAutoAnswer([&](Box& box) {
            QCheckBox* check = box.findChild<QCheckBox*>();
            QVERIFY(check);
            shown = check->text();
            textHidden = box.textLabel()->isHidden();
            check->setChecked(checked);
            // Last, since it ends the box: the text has to be read and the check state set before.
            then(box);
        });
        QCOMPARE(Box::questionWithCheckBox(nullptr, "MsgQuestion", "Keep going?",
                     QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::No),
            expected);
        // The question appears as the check box's own text, so the usual text label has to be
        // hidden or it would be left beside it.
        QCOMPARE(shown, QString("Keep going?"));
        QVERIFY(textHidden);
    }

    void buttonNamesAndLabels()
    {
        Box box(nullptr, "title", "text",
            QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Ok | QDialogButtonBox::Cancel
                | QDialogButtonBox::Help);
        QCOMPARE(box.buttonBox()->button(QDialogButtonBox::Yes)->objectName(), QString("blueButton"));
        QCOMPARE(box.buttonBox()->button(QDialogButtonBox::No)->objectName(), QString());
        // No translator is installed, so a label is its bare key.
        QCOMPARE(box.buttonBox()->button(QDialogButtonBox::Yes)->text(), QString("BtnYes"));
        QCOMPARE(box.buttonBox()->button(QDialogButtonBox::Cancel)->text(), QString("BtnCancel"));
        // Buttons without a key of their own keep Qt's label.
        QVERIFY(box.buttonBox()->button(QDialogButtonBox::Help)->text() != QString("BtnHelp"));
        QCOMPARE(box.windowTitle(), QString("title"));
        QCOMPARE(box.titleBar()->titleLabel()->text(), QString("title"));
        QVERIFY(box.titleBar()->minimizeButton()->isHidden());
        QVERIFY(box.titleBar()->maximizeButton()->isHidden());
    }

    void defaultButtonMustBelongToTheBox()
    {
        // The box has no Yes button, so the requested default is dropped and no other button takes
        // its place.
        Box box(nullptr, "t", "x", QDialogButtonBox::Ok | QDialogButtonBox::Cancel, QDialogButtonBox::Yes);
        QVERIFY(!box.buttonBox()->button(QDialogButtonBox::Ok)->isDefault());
        QVERIFY(!box.buttonBox()->button(QDialogButtonBox::Cancel)->isDefault());
        // A button from outside the box is ignored as well, through the overload that takes a
        // pointer.
        QPushButton stranger;
        box.setDefaultButton(&stranger);
        QVERIFY(!stranger.isDefault());
        box.setDefaultButton(QDialogButtonBox::Cancel);
        QVERIFY(box.buttonBox()->button(QDialogButtonBox::Cancel)->isDefault());
    }

    void relabelledOnLanguageChange()
    {
        Box box(nullptr, "t", "x",
            QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        box.show();
        KeyTranslator translator;
        QApplication::installTranslator(&translator);
        // Windows get the language change as a posted event, so the labels change only once the
        // event loop has run; the same holds after the removal below.
        QCoreApplication::processEvents();
        const QDialogButtonBox* b = box.buttonBox();
        QCOMPARE(b->button(QDialogButtonBox::Yes)->text(), QString("<Yes>"));
        QCOMPARE(b->button(QDialogButtonBox::No)->text(), QString("<No>"));
        QCOMPARE(b->button(QDialogButtonBox::Ok)->text(), QString("<Ok>"));
        QCOMPARE(b->button(QDialogButtonBox::Cancel)->text(), QString("<Cancel>"));
        QApplication::removeTranslator(&translator);
        QCoreApplication::processEvents();
        QCOMPARE(b->button(QDialogButtonBox::Yes)->text(), QString("BtnYes"));
    }

    // File names reach the box through the parameter-file messages: never read as markup.
    void messageIsPlainText()
    {
        Box box(nullptr, "t", "<b>para_<i>x</i>.json</b>", QDialogButtonBox::Ok);
        // A QLabel guesses the format by default and would take this string for rich text. text()
        // returns the string as set in either case, so the format is what proves the tags are
        // shown literally.
        QCOMPARE(box.textLabel()->textFormat(), Qt::PlainText);
        QCOMPARE(box.textLabel()->text(), QString("<b>para_<i>x</i>.json</b>"));
        QCOMPARE(box.textLabel()->objectName(), QString("messageTextLabel"));
    }

    // A long path in the box wraps after its folder separators only, never inside a name (a
    // path as it is breaks inside one: the case wraps at all).
    void pathWrapsAtSeparators()
    {
        const QString path = QStringLiteral("/home/operator/flight-records/2024-spring/quadplane-north-field/"
                                            "parameters-after-tuning/keldrovane-params-20240511.json");
        // Lays the text out again at the label's font and width and returns the lines with their
        // trailing characters, which the check for broken names needs.
        auto lines = [](const QLabel* label, const QString& text) {
            QTextLayout layout(text, label->font());
            QTextOption option;
            // Breaks inside a word when no boundary fits, so a long name without a break point
            // does get split.
            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            layout.setTextOption(option);
            layout.beginLayout();
            QStringList shown;
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                // The width decides how much text the line takes, so it must be set before the
                // line's length is read or the next line is created.
                line.setLineWidth(label->contentsRect().width());
                shown << text.mid(line.textStart(), line.textLength());
            }
            layout.endLayout();
            return shown;
        };
        // A line may end after a zero width space, a slash or a blank; any other end means a split
        // name. The last line is skipped because it ends with the text, not at a break.
        auto brokenInsideName = [](const QStringList& shown) {
            for (int i = 0; i + 1 < shown.size(); ++i) {
                const QString end = shown.at(i);
                if (!end.endsWith(QChar(0x200B)) && !end.endsWith(QLatin1Char('/')) && !end.endsWith(QLatin1Char(' ')))
                    return true;
            }
            return false;
        };
        Box box(nullptr, "MsgInfo", QStringLiteral("Exported: ") + zuBreakablePath(path), QDialogButtonBox::Ok);
        box.show();
        // The label has its real width only once the shown box is laid out.
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QStringList wrapped = lines(box.textLabel(), box.textLabel()->text());
        QVERIFY2(wrapped.size() > 1, qPrintable(wrapped.join('|')));
        QVERIFY2(!brokenInsideName(wrapped), qPrintable(wrapped.join('|')));
        QVERIFY(looksDrawn(shoot(&box, "messagebox-path")));
        // Counter-check at the same width: the bare path must break inside a name, otherwise the
        // check above would pass for any path.
        QVERIFY(brokenInsideName(lines(box.textLabel(), QStringLiteral("Exported: ") + path)));
        QString plain = box.textLabel()->text();
        // Taking out the zero width spaces and word joiners must give back the original text, so
        // nothing visible was changed.
        QCOMPARE(plain.remove(QChar(0x200B)).remove(QChar(0x2060)), QStringLiteral("Exported: ") + path);
        // Backslashes count as separators too: this path has two, and a break point follows each.
        QCOMPARE(zuBreakablePath(QStringLiteral("C:\\a\\b.json")),
            QStringLiteral("C:\\") + QChar(0x200B) + QStringLiteral("a\\") + QChar(0x200B) + QStringLiteral("b.json"));
    }

    void iconFollowsTheKind()
    {
        QImage shown;
        Box::setAutoAnswer([&](Box& box) {
            // Copied to an image inside the answer, the point at which this test can reach the
            // box.
            shown = box.iconLabel()->pixmap(Qt::ReturnByValue).toImage();
            box.buttonBox()->button(QDialogButtonBox::Ok)->click();
        });
        Box::warning(nullptr, "MsgError", "text", QDialogButtonBox::Ok, QDialogButtonBox::Ok);
        // Images of different formats never compare equal, so the expected one is converted to the
        // format of the shown one.
        QCOMPARE(shown, QImage(":/images/utils/warningyellow.png").convertToFormat(shown.format()));
    }

    // The value is either a button's name or a key: "enter" takes the default button, No in this
    // box, and "escape" gives 0.
    void environmentAnswer_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("Yes") << QByteArray("Yes") << int(QDialogButtonBox::Yes);
        QTest::newRow("enter") << QByteArray("enter") << int(QDialogButtonBox::No);
        QTest::newRow("escape") << QByteArray("escape") << 0;
    }

    void environmentAnswer()
    {
        QFETCH(QByteArray, value);
        QFETCH(int, expected);
        qputenv("KV_MSGBOX_AUTOANSWER", value);
        const bool set = setMsgBoxAutoAnswerFromEnvironment();
        // Unset before the first check, as a failing check returns at once and would leave the
        // variable to later tests. The answer already installed stays in force for the question
        // below.
        qunsetenv("KV_MSGBOX_AUTOANSWER");
        QVERIFY(set);
        const int result = Box::question(
            nullptr, "MsgQuestion", "text", QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::No);
        QCOMPARE(result, expected);
    }

    // A long text wraps and the box is as high as its lines: none is cut off.
    void longTextShownWhole_data()
    {
        QTest::addColumn<QString>("text");
        const QString words = QStringLiteral(
            "Nothing was sent: the group cannot be uploaded now: switch the controller to its waiting mode "
            "first, it must have reported standby within the last three seconds.");
        QTest::newRow("one long line") << words;
        QTest::newRow("two lines") << QStringLiteral("Uploading all parameters failed.\n") + words;
        QTest::newRow("short") << QStringLiteral("Done.");
        QTest::newRow("a batch refusal") << QString::fromUtf8(
            "Uploading all parameters failed.\nNothing was sent: \"Basic \u25B8 Control assignment \u25B8 Motor "
            "Layout \u25B8 Control allocation\" cannot be uploaded now: Switch the controller to its waiting mode "
            "first: it must have reported standby within the last 3 seconds.");
    }
    void longTextShownWhole()
    {
        QFETCH(QString, text);
        // The program's font size.
        const QFont before = QApplication::font();
        QFont font = before;
        font.setPointSize(12);
        QApplication::setFont(font);
        // A guard rather than a plain call at the end, because a failing check returns early and
        // the larger font would spread to the other tests.
        const auto restore = qScopeGuard([before] { QApplication::setFont(before); });
        // Stays at -1 if the answer never runs, which the check for a positive value then catches.
        int need = -1;
        int height = 0;
        Box::setAutoAnswer([&](Box& box) {
            QLabel* label = box.textLabel();
            // The height the text needs at the width the label really got, measured while the box
            // is open. The label may be higher than that but not lower.
            need = label->heightForWidth(label->width());
            height = label->height();
            box.buttonBox()->button(QDialogButtonBox::Ok)->click();
        });
        Box::warning(nullptr, "MsgError", text, QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
        QVERIFY(need > 0);
        QVERIFY2(height >= need, qPrintable(QStringLiteral("%1 < %2").arg(height).arg(need)));
    }

    void screenshot()
    {
        QImage image;
        Box::setAutoAnswer([&](Box& box) {
            // Only the picture is taken here; it is judged after the call, when the box has
            // already ended.
            image = shoot(&box, "messagebox");
            box.buttonBox()->button(QDialogButtonBox::No)->click();
        });
        Box::question(nullptr, "MsgQuestion", "MsgWantToExit", QDialogButtonBox::Yes | QDialogButtonBox::No,
            QDialogButtonBox::No);
        QVERIFY(looksDrawn(image));
    }
};

KV_TEST(TestMessageBox)
#include "tst_messagebox.moc"
