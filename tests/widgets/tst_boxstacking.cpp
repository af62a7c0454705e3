// A message box opened while a progress window shows is the window on top of the screen, as
// the X server draws it: with a window manager (which keeps a tool-tip window above every box)
// and without one. Offscreen there is no screen to read: skipped.
#include "kvtest.h"
#include "widgettest.h"
#include "zucustommessagebox.h"
#include "zuprogressdialog.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>

using namespace widgettest;

namespace {

// The share of pixels of the box's own rendering that the screen shows otherwise where the box
// is: centred on the program window (within two pixels, as the dialogs place themselves), read
// from the screen as the server shows it.
double coveredShare(ZuCustomMessageBox& box, const QWidget& program)
{
    const QImage own = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint centre = program.frameGeometry().center() - QPoint(own.width() / 2, own.height() / 2);
    const QImage screen = box.screen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    double least = 1.0;
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            const QImage seen = screen.copy(QRect(centre + QPoint(dx, dy), own.size()));
            int differ = 0;
            for (int y = 0; y < own.height(); ++y)
                for (int x = 0; x < own.width(); ++x)
                    differ += own.pixel(x, y) != seen.pixel(x, y) ? 1 : 0;
            least = std::min(least, double(differ) / double(own.width() * own.height()));
        }
    }
    return least;
}

} // namespace

class TestBoxStacking : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        init();
        if (QGuiApplication::platformName() == QLatin1String("offscreen")) QSKIP("no screen to read offscreen");
    }

    void boxOverProgress_data()
    {
        QTest::addColumn<bool>("stepDuringBox"); // the task sets a new value while the box shows
        QTest::newRow("box over a progress") << false;
        QTest::newRow("progress stepped under the box") << true;
    }

    // The box lies over the progress window it was opened above; Return answers it.
    void boxOverProgress()
    {
        QFETCH(bool, stepDuringBox);
        QWidget program;
        program.setWindowFlags(Qt::FramelessWindowHint);
        program.setStyleSheet(QStringLiteral("background:rgb(40,60,90);"));
        program.setGeometry(0, 0, 1000, 700);
        program.show();
        QVERIFY(QTest::qWaitForWindowExposed(&program));
        ZuProgressDialog progress(QStringLiteral("LabImportParameter"), 0, 100, nullptr);
        progress.setTitle(QStringLiteral("WndImportParameter"));
        progress.show();
        progress.setProgress(20);
        QVERIFY(QTest::qWaitForWindowExposed(&progress));
        double covered = -1;
        bool progressShown = true;
        ZuCustomMessageBox::setAutoAnswer([&](ZuCustomMessageBox& box) {
            if (!QTest::qWaitForWindowExposed(&box)) return;
            if (stepDuringBox) progress.setProgress(40);
            // Once the window manager has placed and stacked the box, the screen shows it whole.
            if (!kvtest::waitFor([&] { return (covered = coveredShare(box, program)) < 0.02; }))
                qWarning("the box is not on top");
            progressShown = progress.isVisible();
            QTest::keyClick(box.focusWidget() ? box.focusWidget() : &box, Qt::Key_Return);
        });
        const int answer = ZuCustomMessageBox::information(
            nullptr, QStringLiteral("MsgInfo"), QStringLiteral("MsgImportFailedErrorType\nMsgParaFileNothingChanged"));
        ZuCustomMessageBox::setAutoAnswer({});
        QCOMPARE(answer, int(QDialogButtonBox::Ok));
        QVERIFY2(covered >= 0 && covered < 0.02,
            qPrintable(QStringLiteral("%1 % of the box covered").arg(covered * 100, 0, 'f', 1)));
        QVERIFY(!progressShown);
        // The task goes on: its progress shows again.
        KV_TRY_VERIFY(progress.isVisible());
    }
};

KV_TEST(TestBoxStacking)
#include "tst_boxstacking.moc"
