/*
 * Tests two ways of saving work while painting: a picture that keeps its scaled copy, and a label
 * whose changing text does not disturb the layout around it. The picture tests read one small file
 * written in initTestCase() and compare pixels on a canvas of known colour, with scaleCount()
 * telling how often scaling took place. The readout tests count layout requests through an event
 * filter, and compare the label pixel by pixel with a plain QLabel given the same text. Both kinds
 * of test need the events processed, or the painter finished, before they look at the result.
 */
#include "kvtest.h"
#include "widgettest.h"
#include "zuwidgetutil.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextDocument>

using namespace widgettest;

// The stretched background pictures: scaled once per size, only the exposed part drawn.
class TestScaledPicture : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        init();
        QVERIFY(m_dir.isValid());
        // Left half red, right half blue.
        QImage image(4, 2, QImage::Format_RGB32);
        image.fill(Qt::red);
        for (int y = 0; y < 2; ++y)
            for (int x = 2; x < 4; ++x)
                image.setPixelColor(x, y, Qt::blue);
        m_file = m_dir.filePath("picture.png");
        // PNG is lossless, so the halves come back as exact red and blue and the tests can ask for
        // equal colours.
        QVERIFY(image.save(m_file));
    }

    void scaledOncePerSize()
    {
        ZuScaledPicture picture(m_file);
        QCOMPARE(picture.at(QSize(40, 20)).size(), QSize(40, 20));
        QCOMPARE(picture.at(QSize(40, 20)).size(), QSize(40, 20));
        // The second request for 40 by 20 must be served from the kept copy, so two calls count as
        // one scaling.
        QCOMPARE(picture.scaleCount(), 1);
        // The source is twice as wide as high and this size eight times: the picture is stretched
        // to exactly the requested size, not fitted into it.
        QCOMPARE(picture.at(QSize(80, 10)).size(), QSize(80, 10));
        QCOMPARE(picture.scaleCount(), 2);
    }

    void paintsTheExposedPartOnly()
    {
        ZuScaledPicture picture(m_file);
        QWidget widget;
        widget.resize(40, 20);
        QImage canvas(40, 20, QImage::Format_RGB32);
        canvas.fill(Qt::green);
        for (int i = 0; i < 3; ++i) {
            QPainter painter(&canvas);
            // The widget's 40 by 20 decides the scaled size, the rectangle only what is drawn: x
            // 30 to 39 and y 5 to 14. Three paints at the same size must still scale once.
            picture.paint(painter, &widget, QRect(30, 5, 10, 10));
        }
        QCOMPARE(picture.scaleCount(), 1);
        QCOMPARE(canvas.pixelColor(35, 10), QColor(Qt::blue)); // exposed, right half
        QCOMPARE(canvas.pixelColor(25, 10), QColor(Qt::green)); // right half, not exposed
        QCOMPARE(canvas.pixelColor(5, 10), QColor(Qt::green)); // left half, not exposed
        QCOMPARE(canvas.pixelColor(35, 2), QColor(Qt::green)); // above the exposed part
    }

    void unreadableFileDrawsNothing()
    {
        ZuScaledPicture picture(m_dir.filePath("missing.png"));
        QWidget widget;
        widget.resize(40, 20);
        QImage canvas(40, 20, QImage::Format_RGB32);
        canvas.fill(Qt::green);
        QPainter painter(&canvas);
        picture.paint(painter, &widget, widget.rect());
        // Ended by hand because the painter lives in the same scope as the checks; in the loop of
        // the test before, the end of each pass does it.
        painter.end();
        QVERIFY(picture.at(QSize(40, 20)).isNull());
        // A file that cannot be loaded does not count as scaled, neither by paint() nor by the
        // direct call to at().
        QCOMPARE(picture.scaleCount(), 0);
        QCOMPARE(canvas.pixelColor(20, 10), QColor(Qt::green));
    }

private:
    // Removes its folder when the test object is destroyed, so the path in m_file stays usable for
    // all tests of the class.
    QTemporaryDir m_dir;
    QString m_file;
};

KV_TEST(TestScaledPicture)

namespace {

// Counts the layout requests a widget receives.
class LayoutRequests : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest) ++count;
        // Returning false passes the event on, so the host still lays out its children while being
        // counted.
        return false;
    }
};

} // namespace

// Readouts that change with every sample: a new text of the same room repaints the label only.
class TestReadout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { init(); }

    void newTextLaysNothingOut()
    {
        QWidget host;
        auto* layout = new QHBoxLayout(&host);
        auto* label = new QLabel(QStringLiteral("0.0"), &host);
        layout->addWidget(label);
        layout->addWidget(new QLabel(QStringLiteral("beside"), &host));
        host.show();
        // The label must be visible before it gets its first readout text, because a hidden one
        // takes the text without having its size fixed.
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        zuSetReadoutText(label, QStringLiteral("12.5"));
        QCoreApplication::processEvents();
        const QSize held = label->size();
        QCOMPARE(label->minimumSize(), label->maximumSize()); // fixed from now on

        LayoutRequests requests;
        // Installed only after the first text has been processed, so the layout caused by fixing
        // the size is not counted. The host is watched because a child whose size hint changes
        // posts the request to its parent.
        host.installEventFilter(&requests);
        for (const char* text : { "13.5", "11.0", "10.5", "12.5" }) {
            zuSetReadoutText(label, QLatin1String(text));
            // Layout requests are posted, not sent. Without this call they would still be in the
            // queue and the count would be 0 whatever the label did.
            QCoreApplication::processEvents();
            QCOMPARE(label->text(), QLatin1String(text));
        }
        QCOMPARE(requests.count, 0);
        // The last text in the loop is the one the held size was taken with, but the size must
        // also have survived the other three.
        QCOMPARE(label->size(), held);

        // A text that needs more room widens the label once; nothing is cut.
        const QString wide = QStringLiteral("-12345.678 and more");
        zuSetReadoutText(label, wide);
        QCoreApplication::processEvents();
        QVERIFY(label->width() >= label->sizeHint().width());
        QVERIFY(label->width() > held.width());
    }

    // A readout of coloured runs looks as the label itself draws the text.
    void colouredRunsLookAsTheLabelDrawsThem_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QString>("sheet"); // of the labels' parent
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<int>("width");
        const QString three
            = QStringLiteral("[<FONT COLOR=\"#FF0000\">12.5</FONT>, <FONT COLOR=\"#00FF00\">-3.25</FONT>, "
                             "<FONT COLOR=\"#0055FF\">0</FONT>]");
        const QString small = QStringLiteral("[<FONT size=\"6pt\" COLOR=\"#FF0000\">-179.9</FONT>, <FONT size=\"6pt\" "
                                             "COLOR=\"#AA55FF\">42</FONT>]");
        const int left = int(Qt::AlignLeft | Qt::AlignVCenter);
        const QString wide
            = QStringLiteral("[<FONT COLOR=\"#FF0000\">-3276.8</FONT>, <FONT COLOR=\"#00FF00\">-327.68</FONT>, "
                             "<FONT COLOR=\"#0055FF\">-3276.8</FONT>, <FONT COLOR=\"#AA55FF\">-32768</FONT>]");
        // A sheet without a selector on the parent reaches both labels. The brackets and commas
        // outside the FONT tags take its colour, and its 10pt wins over the point size set with
        // setFont().
        const QString sheet = QStringLiteral("font-family:微软雅黑;font:10pt;color: rgb(20, 40, 60);");
        const QString four
            = QStringLiteral("[<FONT size=\"6pt\" COLOR=\"#FF0000\">-24.2</FONT>, <FONT size=\"6pt\" "
                             "COLOR=\"#00FF00\">-29.1</FONT>, <FONT size=\"6pt\" COLOR=\"#0055FF\">-28.5</FONT>, "
                             "<FONT size=\"6pt\" COLOR=\"#AA55FF\">-29</FONT>]");
        QTest::newRow("three runs") << three << 9 << left << QString() << false << 200;
        QTest::newRow("smaller runs, 6 pt") << small << 6 << left << QString() << false << 200;
        QTest::newRow("centred") << three << 10 << int(Qt::AlignCenter) << QString() << false << 200;
        QTest::newRow("right, at the top")
            << small << 9 << int(Qt::AlignRight | Qt::AlignTop) << QString() << false << 200;
        QTest::newRow("page style sheet") << small << 6 << left << sheet << false << 200;
        // Wrapping: one line as the unwrapped label, more than one as the label lays them out.
        QTest::newRow("wrapping, one line")
            << three << 9 << int(Qt::AlignLeft | Qt::AlignTop) << QString() << true << 200;
        QTest::newRow("wrapping, centred line") << small << 9 << int(Qt::AlignCenter) << QString() << true << 200;
        QTest::newRow("wrapping, two lines")
            << wide << 9 << int(Qt::AlignLeft | Qt::AlignTop) << QString() << true << 200;
        QTest::newRow("wrapping, two lines centred") << wide << 9 << int(Qt::AlignCenter) << QString() << true << 200;
        QTest::newRow("wrapping, two lines at the bottom")
            << wide << 9 << int(Qt::AlignRight | Qt::AlignBottom) << QString() << true << 200;
        QTest::newRow("wrapping, two lines, page style sheet") << wide << 9 << left << sheet << true << 200;
        QTest::newRow("wrapping, two lines of 6 pt runs") << four << 6 << left << QString() << true << 60;
        QTest::newRow("wrapping, more than two lines") << wide << 9 << left << QString() << true << 90;
        // 0: as wide as the text without its minus signs, on one line; with them on two.
        QTest::newRow("wrapping, two lines, one, two") << wide << 9 << left << QString() << true << 0;
    }

    void colouredRunsLookAsTheLabelDrawsThem()
    {
        QFETCH(QString, text);
        QFETCH(int, pointSize);
        QFETCH(int, alignment);
        QFETCH(QString, sheet);
        QFETCH(bool, wrap);
        QFETCH(int, width);
        if (width == 0) {
            QTextDocument plain;
            // The tags contain no minus sign, so removing it from the whole markup changes nothing
            // but the numbers. The document then strips the tags, leaving the bare text to be
            // measured.
            plain.setHtml(QString(text).remove(QLatin1Char('-')));
            QFont f;
            f.setPointSize(pointSize);
            // The 4 extra pixels are slack, so that the text without minus signs does not wrap
            // through rounding.
            width = QFontMetrics(f).horizontalAdvance(plain.toPlainText()) + 4;
        }
        QWidget host;
        host.setStyleSheet(sheet);
        host.resize(420, 60);
        QLabel own(&host);
        QLabel readout(&host);
        // Both labels get the same font, alignment, wrapping and size, so a difference in the
        // grabs can only come from how the readout draws its text.
        for (QLabel* l : { &own, &readout }) {
            QFont f = l->font();
            f.setPointSize(pointSize);
            l->setFont(f);
            l->setAlignment(Qt::Alignment(alignment));
            l->setWordWrap(wrap);
            l->setGeometry(0, 0, width, 28);
        }
        readout.move(0, 30);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        zuSetReadoutText(&readout, QStringLiteral("0"));
        readout.setFixedSize(own.size()); // as the first text fixed it
        // The next texts keep the runs that did not change; the numbers get longer, then shorter.
        for (const QString& shown : { text, QString(text).replace(QLatin1Char('-'), QLatin1Char('1')),
                 QString(text).replace(QLatin1Char('-'), QString()), text }) {
            own.setText(shown);
            zuSetReadoutText(&readout, shown);
            QCoreApplication::processEvents();
            // The label must still return the full markup from text(), however it is drawn.
            QCOMPARE(readout.text(), shown);
            own.resize(readout.size()); // a wrapping readout takes the height its lines need
            QCOMPARE(readout.grab().toImage(), own.grab().toImage());
        }
    }

    void hiddenLabelTakesTheTextOnly()
    {
        QLabel label;
        zuSetReadoutText(&label, QStringLiteral("1"));
        QCOMPARE(label.text(), QStringLiteral("1"));
        // A new QLabel has a minimum of 0 by 0 and a very large maximum; they would be equal only
        // if the call had fixed the size.
        QVERIFY(label.minimumSize() != label.maximumSize());
        zuSetReadoutText(nullptr, QStringLiteral("1")); // no label: nothing happens
    }
};

KV_TEST(TestReadout)
#include "tst_pictures.moc"
