// The window after a live language switch and back looks as it did at start: the same picture,
// pixel for pixel, of the whole window and of each list page.
#include "mainwindowtest.h"
#include "zukvmainwindow.h"

#include "zucontainerkit.h"
#include "zucustommessagebox.h"
#include "zukeldroinstance.h"

#include "kvtest.h"

#include <QAction>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QTranslator>

#include <memory>

namespace {

// The bounding box of the pixels two pictures of one size differ in; empty when none.
QRect differingArea(const QImage& a, const QImage& b)
{
    // Pictures of unequal size count as different over the larger extent: 1000x700 against
    // 1000x720 gives 0,0 1000x720. The loop below relies on this, since it walks both pictures
    // with the bounds of the first.
    if (a.size() != b.size()) return QRect(QPoint(0, 0), a.size().expandedTo(b.size()));
    // One common 32-bit format lets every row be read as an array of QRgb, whatever format the
    // pictures came in.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    QRect area;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            // Uniting with an empty rectangle gives the other one, so the first hit sets the area.
            // Hits at 10,5 and 40,20 give 10,5 31x16.
            if (p[col] != q[col]) area |= QRect(col, row, 1, 1);
        }
    }
    return area;
}

// The widgets whose own rectangle (in window coordinates) meets the area, innermost first.
QStringList widgetsIn(QWidget* window, const QRect& area)
{
    QStringList names;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->objectName().isEmpty()) continue;
        const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
        // A widget that encloses the whole area is left out, as the window-wide containers would
        // be. For an area of 100,100 50x50, one at 0,0 1000x700 is dropped and one at 120,120
        // 10x10 is named.
        if (r.intersects(area) && !r.contains(area)) names << w->objectName();
    }
    return names.mid(0, 12);
}

// Chooses a language as a user does: a click on Help, then on Language, then on the entry.
void chooseByMenu(ZUKVMainWindow& window, QAction* language)
{
    QMenu* help = window.helpMenu();
    // Set before the click on Help, so that it fires even while that click is still held up in the
    // open menu.
    QTimer::singleShot(300, help, [help, language] {
        QAction* entry = nullptr;
        for (QAction* a : help->actions())
            if (a->menu()) entry = a;
        if (!entry) {
            // With no submenu to go to, the menu must still be closed, or a click waiting on it
            // would not return.
            help->close();
            return;
        }
        const QPoint at = help->actionGeometry(entry).center();
        QTest::mouseMove(help, at);
        QTest::mouseClick(help, Qt::LeftButton, Qt::NoModifier, at);
        QMenu* sub = entry->menu();
        // Nested for the same reason: the click on the entry opens the submenu, and the choice has
        // to come from a timer set beforehand or running meanwhile.
        QTimer::singleShot(300, sub, [help, sub, language] {
            const QPoint on = sub->actionGeometry(language).center();
            QTest::mouseMove(sub, on);
            QTest::mouseClick(sub, Qt::LeftButton, Qt::NoModifier, on);
            if (help->isVisible()) help->close();
        });
    });
    QTest::mouseClick(window.helpButton(), Qt::LeftButton);
    // This wait is shorter than the two 300 ms timers. The callers check the language as soon as
    // this function returns, so they count on the click on Help lasting until the choice is made.
    QTest::qWait(50);
    QCoreApplication::processEvents();
}

} // namespace

// Each row builds one window, pictures its pages, switches the language twice through the menu and
// pictures them again. The rows share the translator, the working directory and the program-wide
// instance, so these are set up and put back around them.
class TestSwitchLooks : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void switchAndBackLooksAsAtStart_data();
    void switchAndBackLooksAsAtStart();

private:
    std::unique_ptr<ZUKVMainWindow> makeWindow(PROTOCOL_TYPE vehicleType, const QString& language);
    // The window, then each entry of the page list shown (the first container entry too).
    QList<QImage> pictures(ZUKVMainWindow& window);

    QString m_previousDir;
    // The window holds a pointer to this one, so it has to outlive every window; the test's window
    // is local and goes first.
    QTranslator m_translator;
    QMap<QString, QString> m_files;
};

void TestSwitchLooks::initTestCase()
{
    mwtest::initResources();
    mwtest::isolateSettings();
    // Static, so the directory is removed only at program exit, after cleanupTestCase() has left
    // it.
    static QTemporaryDir dir;
    m_previousDir = QDir::currentPath();
    QDir::setCurrent(dir.path());
    QVERIFY(mwtest::writeFile(dir.filePath(QStringLiteral("sysconfig.xml")),
        mwtest::udpConfig(simtest::freeUdpPort(), simtest::freeUdpPort())));
    m_files = mwtest::translationFiles();
    // Both languages are needed by every row, as each switches to the other one and back.
    QVERIFY2(m_files.size() == 2, KV_QM_DIR);
    // Nobody is there to answer a message box, so its OK button is clicked. A box without one gets
    // no answer here.
    ZuCustomMessageBox::setAutoAnswer([](ZuCustomMessageBox& box) {
        if (QPushButton* ok = box.buttonBox()->button(QDialogButtonBox::Ok)) ok->click();
    });
}

void TestSwitchLooks::cleanupTestCase()
{
    ZuCustomMessageBox::setAutoAnswer({});
    QCoreApplication::removeTranslator(&m_translator);
    ZuKeldroInstance::instance()->setLanguage(QStringLiteral("en_US"));
    QDir::setCurrent(m_previousDir);
}

void TestSwitchLooks::cleanup()
{
    // Runs after every row, failed ones too, so the next row does not start with this row's
    // translator installed.
    QCoreApplication::removeTranslator(&m_translator);
}

// Returns null when the translation does not load or the window is not exposed in time.
// Translator, language and vehicle type are all set before the window is constructed, so its
// constructor already finds them.
std::unique_ptr<ZUKVMainWindow> TestSwitchLooks::makeWindow(PROTOCOL_TYPE vehicleType, const QString& language)
{
    if (!m_translator.load(m_files.value(language))) return nullptr;
    QCoreApplication::installTranslator(&m_translator);
    ZuKeldroInstance::instance()->setLanguage(language);
    ZuKeldroInstance::instance()->setProtocolType(vehicleType);
    auto window = std::make_unique<ZUKVMainWindow>();
    window->setTranslator(&m_translator, &m_files);
    window->setLanguage(language);
    window->move(0, 0);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) return nullptr;
    // A fixed size makes the pictures comparable; the test checks that the switch has not changed
    // it.
    window->resize(1000, 700);
    QCoreApplication::processEvents();
    return window;
}

QList<QImage> TestSwitchLooks::pictures(ZUKVMainWindow& window)
{
    auto settle = [] {
        // Several rounds, because handling one event can post others, such as a layout change
        // followed by a repaint.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    };
    QList<QImage> shots;
    QListWidget* list = window.pageList();
    for (int row = 0; row < list->count(); ++row) {
        // Hidden entries give no picture, so a picture's index is not its row: with row 1 hidden,
        // row 2 is picture 1.
        if (list->item(row)->isHidden()) continue;
        list->setCurrentRow(row);
        settle();
        shots << window.grab().toImage();
    }
    return shots;
}

void TestSwitchLooks::switchAndBackLooksAsAtStart_data()
{
    mwtest::addVehicleLanguageRows();
}

// A switch to the other language and back leaves every page of the list, the top and bottom
// bars and the list itself as they were at start; the pictures in both states are kept.
void TestSwitchLooks::switchAndBackLooksAsAtStart()
{
    KV_FETCH_VEHICLE(vehicle);
    QFETCH(QString, language);
    auto window = makeWindow(vehicle, language);
    QVERIFY(window);
    const QList<QImage> before = pictures(*window);
    // pictures() leaves the last visible entry current, so the list is put back to its first row
    // before the switch.
    window->pageList()->setCurrentRow(0);
    const bool english = language == QLatin1String("en_US");
    chooseByMenu(*window, english ? window->chineseAction() : window->englishAction());
    // Without this check a menu click that missed would leave the window untouched, and the
    // pictures would match without any switch.
    QCOMPARE(window->language(), english ? QStringLiteral("zh_CN") : QStringLiteral("en_US"));
    chooseByMenu(*window, english ? window->englishAction() : window->chineseAction());
    QCOMPARE(window->language(), language);
    QCOMPARE(window->size(), QSize(1000, 700));
    const QList<QImage> after = pictures(*window);
    // The loop below indexes both lists by the same number, so their lengths must agree first.
    QCOMPARE(after.size(), before.size());
    const QString prefix
        = QStringLiteral("switchback-%1-%2-").arg(QLatin1String(mwtest::vehicleTag(vehicle)), language);
    QStringList faults;
    for (int i = 0; i < before.size(); ++i) {
        // Differences are collected rather than failing at once, so one run reports every page
        // that changed.
        const QRect area = differingArea(before[i], after[i]);
        if (area.isEmpty()) continue;
        before[i].save(mwtest::screenshotPath(prefix + QStringLiteral("%1-start.png").arg(i)));
        after[i].save(mwtest::screenshotPath(prefix + QStringLiteral("%1-after.png").arg(i)));
        faults << QStringLiteral("page %1: differs in %2,%3 %4x%5 (%6)")
                      .arg(i)
                      .arg(area.x())
                      .arg(area.y())
                      .arg(area.width())
                      .arg(area.height())
                      .arg(widgetsIn(window.get(), area).join(QLatin1Char(' ')));
    }
    // The language menu marks the language in use.
    QMenu* languages
        = window->chineseAction()->menu() ? nullptr : qobject_cast<QMenu*>(window->chineseAction()->parent());
    if (languages) languages->grab().save(mwtest::screenshotPath(prefix + QStringLiteral("language-menu.png")));
    QVERIFY(window->chineseAction()->isChecked() == !english && window->englishAction()->isChecked() == english);
    if (!before.isEmpty()) {
        before.first().save(mwtest::screenshotPath(prefix + QStringLiteral("start.png")));
        after.first().save(mwtest::screenshotPath(prefix + QStringLiteral("after.png")));
    }
    // Printed before the final check, which leaves the function on failure and itself gives only
    // the number of pages.
    for (const QString& fault : faults)
        qWarning("%s", qPrintable(fault));
    QVERIFY2(
        faults.isEmpty(), qPrintable(QStringLiteral("%1 pages look different after the switch").arg(faults.size())));
}

KV_TEST(TestSwitchLooks)
#include "tst_window_switchlooks.moc"
