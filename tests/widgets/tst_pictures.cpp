#include "kvtest.h"
#include "widgettest.h"
#include "zuwidgetutil.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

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
        QVERIFY(image.save(m_file));
    }

    void scaledOncePerSize()
    {
        ZuScaledPicture picture(m_file);
        QCOMPARE(picture.at(QSize(40, 20)).size(), QSize(40, 20));
        QCOMPARE(picture.at(QSize(40, 20)).size(), QSize(40, 20));
        QCOMPARE(picture.scaleCount(), 1);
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
        painter.end();
        QVERIFY(picture.at(QSize(40, 20)).isNull());
        QCOMPARE(picture.scaleCount(), 0);
        QCOMPARE(canvas.pixelColor(20, 10), QColor(Qt::green));
    }

private:
    QTemporaryDir m_dir;
    QString m_file;
};

KV_TEST(TestScaledPicture)
#include "tst_pictures.moc"
