#include "kvtest.h"
#include "widgettest.h"
#include "zulabels.h"
#include "zuwidgetutil.h"

#include <QHBoxLayout>
#include <QTemporaryDir>
#include <QTextLayout>

using namespace widgettest;

class TestLabels : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { init(); }

    void twinkleRetrigger()
    {
        ZuTwinkleLabel dot;
        QCOMPARE(dot.currentColor(), QColor(Qt::white));
        dot.setTwinkleColor(Qt::green);
        dot.twinkle();
        QCOMPARE(dot.currentColor(), QColor(Qt::green));
        QTest::qWait(40);
        // A second reply within the flash changes neither its colour nor its length.
        dot.setTwinkleColor(Qt::red);
        dot.twinkle();
        QCOMPARE(dot.currentColor(), QColor(Qt::green));
        KV_TRY_VERIFY(!dot.isFlashing());
        QCOMPARE(dot.currentColor(), QColor(Qt::white));
        dot.twinkle();
        QCOMPARE(dot.currentColor(), QColor(Qt::red));
    }

    void twinkleTimerDiesWithTheLabel()
    {
        auto* dot = new ZuTwinkleLabel;
        dot->twinkle();
        delete dot;
        QTest::qWait(150);
    }

    void twinklePainting()
    {
        ZuTwinkleLabel dot;
        dot.resize(16, 16);
        dot.setTwinkleColor(QColor(0, 200, 0));
        dot.twinkle();
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        dot.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        QCOMPARE(image.pixelColor(8, 8), QColor(0, 200, 0));
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
        QVERIFY(image.pixelColor(1, 8).value() < 128); // the black outline at the left
        QCOMPARE(image.pixelColor(14, 2).alpha(), 0); // outside the circle of 14 pixels
    }

    void rotatedPicture_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("scaled");
        QTest::newRow("twice the label") << QSize(200, 100) << QSize(100, 50);
        QTest::newRow("smaller, enlarged") << QSize(20, 40) << QSize(50, 100);
    }

    void rotatedPicture()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, scaled);
        QTemporaryDir dir;
        QImage source(picture, QImage::Format_ARGB32);
        source.fill(Qt::blue);
        const QString file = dir.filePath("surface.png");
        QVERIFY(source.save(file));
        ZuRotateImgLabel label;
        label.resize(100, 100);
        label.setImage(file, 0, 25);
        QCOMPARE(label.image().size(), scaled);
        QCOMPARE(label.imagePos(), QPoint(0, 25));
        // A file that does not load leaves nothing to draw and keeps the position.
        label.setImage(dir.filePath("missing.png"), 40, 40);
        QVERIFY(label.image().isNull());
        QCOMPARE(label.imagePos(), QPoint(0, 25));
        QImage image(100, 100, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        QCOMPARE(image.pixelColor(50, 50).alpha(), 0);
    }

    void rotationAboutThePivot()
    {
        ZuRotateImgLabel label;
        label.resize(100, 100);
        label.setRotation(-35, 0, 50);
        const QTransform t = label.paintTransform();
        QCOMPARE(t.map(QPointF(0, 50)), QPointF(0, 50));
        const QPointF tip = t.map(QPointF(100, 50));
        // Counter-clockwise on screen: the far end of the surface goes up.
        QVERIFY(tip.y() < 50);
        QCOMPARE(qRound(tip.x()), qRound(100 * std::cos(35 * M_PI / 180)));
    }

    void elidedText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("lines"); // the height in lines
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<bool>("elided");
        const QString two = QStringLiteral("Downloading all parameters failed.\nStopped at step 3.");
        QTest::newRow("fits on one line") << "All done." << 400 << 2 << QStringList { "All done." } << false;
        QTest::newRow("two paragraphs, room for both")
            << two << 400 << 2 << QStringList { "Downloading all parameters failed.", "Stopped at step 3." } << false;
        QTest::newRow("two paragraphs, one line high")
            << two << 400 << 1 << QStringList { "Downloading all parameters failed. Stopped at step 3." } << false;
        QTest::newRow("wrapped") << "alpha beta gamma delta" << 14 << 2 << QStringList { "alpha beta", "gamma delta" }
                                 << false;
        QTest::newRow("cut short") << "alpha beta gamma delta epsilon" << 14 << 2
                                   << QStringList { "alpha beta", "gamma delta" } << true;
        QTest::newRow("empty") << "" << 100 << 2 << QStringList {} << false;
        // Cut short at a word end, not inside a word.
        QTest::newRow("cut at a word end")
            << "Downloading all parameters..." << 12 << 2 << QStringList { "Downloading", "all" } << true;
        QTest::newRow("wrapped at word ends only") << "Downloading all parameters..." << 16 << 2
                                                   << QStringList { "Downloading all", "parameters..." } << false;
    }

    // The text wraps into the lines the label's height holds, the last cut short with an
    // ellipsis when more remains; only then is the whole text its tool tip.
    void elidedText()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(int, lines);
        QFETCH(QStringList, shown);
        QFETCH(bool, elided);
        ZuElidedLabel label;
        QFont font(QStringLiteral("Monospace"));
        font.setStyleHint(QFont::TypeWriter);
        font.setPixelSize(12);
        label.setFont(font);
        const QFontMetrics metrics(label.font());
        QVERIFY(metrics.horizontalAdvance(QStringLiteral("a")) == metrics.horizontalAdvance(QStringLiteral("M")));
        label.setText(text);
        label.resize(width * metrics.horizontalAdvance(QLatin1Char('a')) + 1, lines * metrics.lineSpacing() + 2);
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        const QStringList drawn = label.shownLines();
        QCOMPARE(label.isElided(), elided);
        if (elided) {
            // The last line as far as it goes, then the ellipsis.
            QCOMPARE(drawn.size(), shown.size());
            QCOMPARE(drawn.mid(0, drawn.size() - 1), shown.mid(0, shown.size() - 1));
            QVERIFY2(drawn.last().startsWith(shown.last()) && drawn.last().endsWith(QChar(0x2026)),
                qPrintable(drawn.last()));
        } else {
            QCOMPARE(drawn, shown);
        }
        // Each line ends where a word ends.
        const QString flat = QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '));
        int at = 0;
        for (QString line : drawn) {
            if (line.endsWith(QChar(0x2026))) line.chop(1);
            at = flat.indexOf(line, at);
            QVERIFY2(at >= 0, qPrintable(line));
            at += line.size();
            QVERIFY2(at == flat.size() || flat.at(at).isSpace(), qPrintable(drawn.join(QLatin1Char('|'))));
        }
        QCOMPARE(label.text(), text);
        QCOMPARE(label.toolTip(), elided ? text : QString());
        // It asks for its whole text's width, at most two lines, and a few characters at least.
        QVERIFY(label.sizeHint().height() <= 2 * metrics.lineSpacing());
        QVERIFY(label.minimumSizeHint().width() < 10 * metrics.horizontalAdvance(QLatin1Char('a')));
    }

    // A caption squeezed by its layout wraps between its words only; a caption without spaces
    // keeps one line; a new text (a language switch) takes its own minimum.
    void captionWrapsBetweenWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("next");
        QTest::newRow("words") << QStringLiteral("Steering angle limit") << QStringLiteral("转向角限幅");
        QTest::newRow("hyphenated word") << QStringLiteral("Pull-up airspeed") << QStringLiteral("抬头空速");
        QTest::newRow("Chinese to English")
            << QStringLiteral("相对高度计信号阈值") << QStringLiteral("Altimeter signal threshold");
        QTest::newRow("spaces around") << QStringLiteral("  Climb   height ") << QStringLiteral("爬升高度");
    }
    void captionWrapsBetweenWords()
    {
        QFETCH(QString, text);
        QFETCH(QString, next);
        QWidget host;
        auto* layout = new QHBoxLayout(&host);
        auto* caption = new QLabel(text, &host);
        caption->setWordWrap(true);
        caption->setMargin(2);
        layout->addWidget(caption);
        auto* greedy = new QWidget(&host);
        greedy->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        greedy->setMinimumWidth(400);
        layout->addWidget(greedy);
        zuWrapBetweenWords(caption);
        host.resize(10, 200); // as narrow as the layout lets it be
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        for (const QString& shown : { text, next }) {
            if (shown != caption->text()) {
                caption->setText(shown);
                zuWrapBetweenWords(caption);
                host.resize(10, 200);
                QCoreApplication::processEvents();
            }
            const QStringList words = shown.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            const QStringList lines = linesOf(*caption);
            QCOMPARE(lines.join(QLatin1Char(' ')).split(QLatin1Char(' '), Qt::SkipEmptyParts), words);
            if (words.size() == 1) QCOMPARE(lines.size(), 1);
            // The minimum is the widest word, not more: a wider text left no room behind.
            QVERIFY2(
                caption->width() < caption->fontMetrics().horizontalAdvance(shown.simplified()) || words.size() == 1,
                qPrintable(lines.join(QLatin1Char('|'))));
        }
    }

private:
    // The lines a wrapping label draws its plain text in.
    static QStringList linesOf(const QLabel& label)
    {
        const QString text = label.text();
        QTextLayout layout(text, label.font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        QStringList lines;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(label.contentsRect().width() - 2 * label.margin());
            lines << text.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
        return lines;
    }
};

KV_TEST(TestLabels)
#include "tst_labels.moc"
