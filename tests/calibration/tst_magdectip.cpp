/*
 * Checks the magnetic declination panel in two ways. The first tests call the static fillTips with
 * a translation function of their own and compare the HTML it returns, with no widget involved.
 * The others show the real form, drag it with synthetic mouse events, and measure its layout with
 * the English and Chinese translations loaded. Those translators are installed for the whole
 * application before the form is built, and are removed again at the end of each test.
 */
#include "kvtest.h"
#include "pagesimsupport.h"
#include "zumagdectipform.h"
#include "zuresources.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTranslator>

namespace {
// The head that the compared documents start with. It is matched character for character, so a
// change of spacing or style in the form's HTML has to be repeated here.
const char kHead[]
    = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" \"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
      "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"
      "p, li { white-space: pre-wrap; }\n"
      "</style></head><body style=\" font-family:arial;color:deepskyblue;font-size:16px;\">\n"
      "<p style=\"-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; "
      "margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><br /></p>";

// Stands in for a translation by returning the key itself, so the expected HTML can be written
// with keys and needs no language file.
QString keyOnly(const char* key)
{
    return QString::fromLatin1(key);
}

// The local position is worked out from the global one at the time of sending, so it stays right
// after the widget has moved. For a move, button is NoButton and held names the pressed button;
// for a release, held no longer contains it. sendEvent returns after the event is handled, so the
// effect can be checked on the next line.
void sendMouse(QWidget* w, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, const QPoint& global)
{
    QMouseEvent e(type, w->mapFromGlobal(global), global, button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
} // namespace

class TestMagDecTip : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { kvInitWidgetResources(); }

    void firstColumn()
    {
        const QStringList docs = ZuMagDecTipForm::fillTips(keyOnly);
        // Four table columns and the explanation, which is the last entry. The count is checked
        // first because at() must not be called beyond the end of the list.
        QCOMPARE(docs.size(), 5);
        const QString expected = QString::fromLatin1(kHead)
            + "<p>MsgBeiJing: -7<br />MsgShanghai: -6<br />MsgTianjin: -7<br />MsgHongKong: -3<br />"
              "MsgMaco: -2<br /></ p>"
              "<p><b>MsgProvAnhui</b><br />MsgHefei: -5<br /></ p>"
              "<p><b>MsgProvFujian</b><br />MsgFuzhou: -4<br /></ p>"
              "<p><b>MsgProvGuangdong</b><br />MsgGuangzhou: -3<br /></ p>"
              "<p><b>MsgProvGuangxi</b><br />MsgFangchenggang: -2<br /></ p>"
              "<p><b>MsgProvGuizhou</b><br />MsgGuiyang: -2<br /></ p>"
              "<p><b>MsgProvGansu</b><br />MsgLanzhou: -2<br /></ p>"
              "</body></html>";
        QCOMPARE(docs.at(0), expected);
        QCOMPARE(docs.at(4), QString::fromLatin1(kHead) + "<p>MsgMagDecTipDesc<br /></ p></body></html>");
    }

    // Provinces with several places hold them in one paragraph; values carry no plus sign.
    void groupedColumns()
    {
        const QStringList docs = ZuMagDecTipForm::fillTips(keyOnly);
        QVERIFY(docs.at(2).contains(
            "<p><b>MsgProvLiaoNing</b><br />MsgAnShan: -8<br />MsgDaLian: -8<br />MsgFuShun: -9<br />"
            "MsgShenYang: -9<br /></ p>"));
        QVERIFY(docs.at(3).contains("<p><b>MsgProvXiJiang</b><br />MsgWuLuMuQi: 3<br />MsgKaShi: 4<br /></ p>"
                                    "<p><b>MsgProvXiZang</b><br />MsgLaSa: 0<br /></ p>"));
        int places = 0;
        // Only the four columns are counted. The pattern needs a letter, a colon, a number and a
        // break: "MsgLaSa: 0<br />" counts, a heading does not, and neither would a value written
        // as +3.
        for (const QString& doc : docs.mid(0, 4))
            places += doc.count(QRegularExpression(QStringLiteral("[A-Za-z]: -?\\d+<br />")));
        QCOMPARE(places, 42);
        QCOMPARE(ZuMagDecTipForm::kRowCount, 42);
    }

    // A translation is put in as plain text; the values stay.
    void translatedTexts()
    {
        const QStringList docs = ZuMagDecTipForm::fillTips([](const char* key) {
            // The text contains a place marker on purpose. If the form passed it through another
            // arg() call, the %1 would be replaced by the value and the line would read "100-7"
            // instead of "100%1: -7".
            return qstrcmp(key, "MsgBeiJing") == 0 ? QStringLiteral("100%1") : QString::fromLatin1(key);
        });
        QVERIFY(docs.at(0).contains("<p>100%1: -7<br />"));
    }

    void dragging()
    {
        QWidget host;
        host.resize(900, 700);
        // Both widgets belong to host, which deletes them. As a child, the tip reports pos()
        // relative to host, which is what the comparisons below use.
        auto* tip = new ZuMagDecTipForm(&host);
        auto* sibling = new QWidget(&host);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QCOMPARE(tip->pos(), QPoint(0, 0));
        QVERIFY(tip->windowFlags() & Qt::FramelessWindowHint);
        // Puts the sibling on top, so that the raise caused by the press can be seen. Raising a
        // widget moves it to the end of its parent's child list.
        sibling->raise();

        // Kept as a global point and used for both drags. It still fits the second one because the
        // right button must not have moved the tip.
        const QPoint start = tip->mapToGlobal(QPoint(50, 50));
        sendMouse(tip, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, start);
        QCOMPARE(host.children().last(), static_cast<QObject*>(tip)); // raised
        QVERIFY(!tip->isDragging());
        sendMouse(tip, QEvent::MouseMove, Qt::NoButton, Qt::RightButton, start + QPoint(30, 20));
        QCOMPARE(tip->pos(), QPoint(0, 0));
        sendMouse(tip, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, start + QPoint(30, 20));

        sendMouse(tip, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, start);
        QVERIFY(tip->isDragging());
        sendMouse(tip, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, start + QPoint(30, 20));
        // The tip follows the pointer by the same distance: from (0, 0), a move of 30 across and
        // 20 down ends at (30, 20).
        QCOMPARE(tip->pos(), QPoint(30, 20));
        sendMouse(tip, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, start + QPoint(30, 20));
        QVERIFY(!tip->isDragging());
    }

    void layoutAndClose()
    {
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(KV_QM_DIR "/keldrovane_en_US.qm")));
        QCoreApplication::installTranslator(&english);
        ZuMagDecTipForm tip;
        tip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tip));
        // 660 x 589, a little higher where the explanation needs it to show its last line.
        QCOMPARE(tip.width(), 660);
        QVERIFY(tip.height() >= 589 && tip.height() <= 620);
        for (const char* name : { "txtBArea1", "txtBArea2", "txtBArea3", "txtBArea4" }) {
            auto* area = tip.findChild<QTextBrowser*>(QLatin1String(name));
            QVERIFY(area);
            // The columns must have no bars of their own, because the scroll area around them does
            // the scrolling.
            QCOMPARE(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            QVERIFY(!area->toPlainText().isEmpty());
        }
        QVERIFY(tip.findChild<QTextBrowser*>("labelTipDesc")->toPlainText().contains("declination"));
        // With the translation missing, the key MsgBeiJing would stand here, so this also proves
        // that the language file was used.
        QVERIFY(tip.findChild<QTextBrowser*>("txtBArea1")->toPlainText().contains("Beijing: -7"));
        QVERIFY(paratest::savedNonBlank(&tip, QStringLiteral(KV_SCREENSHOT_DIR "/magdectip.png")));
        QCoreApplication::removeTranslator(&english);
        // The tip lives on the stack, so closing may only hide it. A form that deleted itself on
        // close would break this test.
        tip.findChild<QPushButton*>("btnClose")->click();
        QVERIFY(!tip.isVisible());
    }

    // The explanation under the table shows its last line too, in both languages, and the panel
    // keeps its size.
    void noteShownWhole_data()
    {
        // The value is used both in the name of the translation file and in the name of the
        // screenshot.
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "en_US";
        QTest::newRow("Chinese") << "zh_CN";
    }

    void noteShownWhole()
    {
        QFETCH(QString, language);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(KV_QM_DIR "/keldrovane_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
        ZuMagDecTipForm tip;
        tip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tip));
        // Lets pending layout work finish, so that the heights measured next are the final ones.
        QCoreApplication::processEvents();
        auto* note = tip.findChild<QTextBrowser*>("labelTipDesc");
        QVERIFY(note);
        // The height of the text as wrapped at its present width. It is a fraction while the
        // viewport height is whole, so even half a pixel too much fails the check.
        const qreal need = note->document()->size().height();
        QVERIFY2(need <= note->viewport()->height(),
            qPrintable(QStringLiteral("%1 px of text in %2 px").arg(need).arg(note->viewport()->height())));
        QVERIFY(!note->verticalScrollBar()->isVisible());
        QCOMPARE(tip.width(), 660);
        QVERIFY2(tip.height() <= 620, qPrintable(QString::number(tip.height())));
        // The table keeps its room.
        auto* table = tip.findChild<QScrollArea*>("scrollAreaTable");
        QVERIFY(table && table->viewport()->height() >= 450);
        QVERIFY(paratest::savedNonBlank(&tip, QStringLiteral(KV_SCREENSHOT_DIR "/magdectip-%1.png").arg(language)));
        QCoreApplication::removeTranslator(&translator);
    }

    // The four columns stand in one scroll area, in line and each shown whole; scrolling its
    // one bar brings every province heading and every place into view, the last line included.
    void everyProvinceReachable_data() { noteShownWhole_data(); }

    // Finds each heading and place in its column, scrolls the outer bar to it and checks that its
    // whole line lies within the viewport. Failures are gathered as texts, so one run reports all
    // the lines that cannot be reached.
    void everyProvinceReachable()
    {
        QFETCH(QString, language);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(KV_QM_DIR "/keldrovane_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
        ZuMagDecTipForm tip;
        tip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tip));
        QCoreApplication::processEvents();
        auto* scroll = tip.findChild<QScrollArea*>("scrollAreaTable");
        QVERIFY(scroll);
        QWidget* content = scroll->widget();
        QVERIFY(content);
        QScrollBar* bar = scroll->verticalScrollBar();
        QWidget* view = scroll->viewport();

        QTextBrowser* areas[4];
        for (int i = 0; i < 4; ++i) {
            areas[i] = tip.findChild<QTextBrowser*>(QStringLiteral("txtBArea%1").arg(i + 1));
            QVERIFY(areas[i] && content->isAncestorOf(areas[i]));
            // Nothing of a column hides inside it.
            QVERIFY2(areas[i]->document()->size().height() <= areas[i]->viewport()->height(),
                qPrintable(QStringLiteral("column %1: %2 px of text in %3 px")
                               .arg(i + 1)
                               .arg(areas[i]->document()->size().height())
                               .arg(areas[i]->viewport()->height())));
            // With the column's bars switched off, overflowing text would be cut without any sign,
            // so the hidden bar is checked for having nothing to scroll.
            QCOMPARE(areas[i]->verticalScrollBar()->maximum(), 0);
            QCOMPARE(areas[i]->mapTo(content, QPoint(0, 0)).y(), areas[0]->mapTo(content, QPoint(0, 0)).y());
        }
        // More table than room: the bar shows.
        if (content->height() > view->height()) QVERIFY(bar->isVisible());
        // The bar's range is exactly the part of the content that does not fit: content of 600 px
        // in a view of 450 px gives a maximum of 150.
        QCOMPARE(bar->maximum(), qMax(0, content->height() - view->height()));

        // Returns an empty string when the text can be shown whole, and otherwise a message saying
        // what was missing or where it ended up.
        auto reachable = [&](QTextBrowser* area, const QString& text) {
            QTextCursor found = area->document()->find(text);
            if (found.isNull()) return QStringLiteral("%1 not in %2").arg(text, area->objectName());
            // The whole line of the text, in the content's coordinates.
            QTextCursor start(found);
            // setPosition drops the selection, so each copy becomes a plain cursor at one end of
            // the found text. Their rectangles give the top and bottom even when the text wraps
            // over several lines.
            start.setPosition(found.selectionStart());
            QTextCursor end(found);
            end.setPosition(found.selectionEnd());
            const QRect first = area->cursorRect(start);
            const QRect last = area->cursorRect(end);
            const int top = area->viewport()->mapTo(content, first.topLeft()).y();
            const int bottom = area->viewport()->mapTo(content, last.bottomLeft()).y();
            // Scrolls just far enough for the text to end on the last visible pixel row. With
            // bottom at 500 and a view of 450 px the bar goes to 51, and the bottom is then shown
            // at 449. The 1 is needed because bottom is itself a pixel of the line. The bar limits
            // the value to its range, so a line that lies too low is caught by the check below.
            bar->setValue(qMax(0, bottom - view->height() + 1));
            QCoreApplication::processEvents();
            const int shownTop = content->mapTo(view, QPoint(0, top)).y();
            const int shownBottom = content->mapTo(view, QPoint(0, bottom)).y();
            if (shownTop < 0 || shownBottom >= view->height())
                return QStringLiteral("%1 at %2..%3 of %4 px shown")
                    .arg(text)
                    .arg(shownTop)
                    .arg(shownBottom)
                    .arg(view->height());
            return QString();
        };
        QStringList unreachable;
        for (int i = 0; i < ZuMagDecTipForm::kRowCount; ++i) {
            const ZuMagDecTipForm::Row& row = ZuMagDecTipForm::kRows[i];
            // Areas are numbered from 1 in the rows, as in the txtBArea names, but from 0 in the
            // array.
            QTextBrowser* area = areas[row.area - 1];
            if (row.heading)
                unreachable << reachable(area, QCoreApplication::translate("ZuMagDecTipForm", row.heading));
            // Built the way the form writes a line, for example "Beijing: -7". The value in the
            // text also keeps the search from stopping at a heading with the same name.
            unreachable << reachable(area,
                QCoreApplication::translate("ZuMagDecTipForm", row.place) + QStringLiteral(": ")
                    + QString::number(row.value));
        }
        // The empty strings are the lines that were reached, so after this the list holds failures
        // only.
        unreachable.removeAll(QString());
        QVERIFY2(unreachable.isEmpty(), qPrintable(unreachable.join(QStringLiteral("; "))));
        // The loop leaves the bar wherever the last search needed it. The picture is meant to show
        // the end of the table.
        bar->setValue(bar->maximum());
        QCoreApplication::processEvents();
        QVERIFY(paratest::savedNonBlank(&tip, QStringLiteral(KV_SCREENSHOT_DIR "/magdectip-%1-end.png").arg(language)));
        QCoreApplication::removeTranslator(&translator);
    }
};

// The class is declared with Q_OBJECT in a source file, so its moc output has to be included
// below; without it the test would not link.
KV_TEST(TestMagDecTip)
#include "tst_magdectip.moc"
