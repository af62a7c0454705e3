// The main window in this process: page list, bottom bar, Space filter, language, device-parameter
// mode, save on the controller (against the simulated controller) and the close button.
#include "kvstartup.h"
#include "mainwindowtest.h"
#include "zucheckdevparamodedialog.h"
#include "zukvcommcfgdialog.h"
#include "zukvmainwindow.h"
#include "zukvsession.h"
#include "zumsgtipform.h"
#include "zuparafileexchange.h"
#include "zupendingpageform.h"
#include "zuprivatewidget.h"

#include "zucontainerkit.h"

#include "gncsimulator.h"
#include "msglooper.h"
#include "telemetrydata.h"
#include "zucustommessagebox.h"
#include "zukeldroinstance.h"

#include "kvtest.h"
#include "zulogenglish.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTimer>
#include <QTranslator>
#include <QUdpSocket>

#include <memory>

// QTest::addColumn and QFETCH carry values as meta types, and the mr, fw and values columns of
// bottomBar use this one. The macro has to stand outside any namespace and before its first use.
Q_DECLARE_METATYPE(QList<int>)

namespace {

// The messages that contain a text, recorded while the capture lives (one capture at a time).
struct MessagesContaining {
    // Text and target list are set before the handler goes in, so the first message it sees
    // already finds them. The state is static because Qt takes a plain function pointer, which is
    // why two captures at once would overwrite each other's text, list and previous handler.
    explicit MessagesContaining(const QString& text)
    {
        s_text = text;
        s_found = &found;
        s_previous = qInstallMessageHandler(handle);
    }
    // The handler is taken out before the list pointer is cleared, since found dies with this
    // object.
    ~MessagesContaining()
    {
        qInstallMessageHandler(s_previous);
        s_found = nullptr;
    }
    // Messages are passed on, matching or not, to the handler that was there before, so the test
    // output loses nothing. The null check covers a message that arrives after the installation
    // but before its result is stored in s_previous.
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (s_found && message.contains(s_text)) s_found->append(message);
        if (s_previous) s_previous(type, context, message);
    }

    QStringList found;
    static inline QString s_text;
    static inline QStringList* s_found = nullptr;
    static inline QtMessageHandler s_previous = nullptr;
};

} // namespace

// Qt Test calls init and cleanup around each data row, so a row starts with no recorded boxes, the
// answer "Ok", device mode off and English. A typical test sets the shared application object,
// builds a window with makeWindow, drives it by its buttons and actions, and reads the result from
// widgets, m_boxes, settings or the operation log. Application object, settings, working directory
// and log are shared by the whole process, so what a test changes there reaches the next one
// unless init or the test puts it back.
class TestWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void pageList_data();
    void pageList();
    void versionHandOver();
    void pageTable_data();
    void pageTable();
    void bottomBar_data();
    void bottomBar();
    void bottomBarCaptionsDiffer_data();
    void bottomBarCaptionsDiffer();
    void chineseSpeedUnitOneForm();
    void spaceTargets_data();
    void spaceTargets();
    void spaceKeys();
    void languageSwitch();
    void barOutcomeFollowsLanguage();
    void languageSwitchTakesQtTexts();
    void languageSwitchKeepsPage_data();
    void languageSwitchKeepsPage();
    void dragMovesWindow_data();
    void dragMovesWindow();
    void devParaMode();
    void devParaFromHelpMenu_data();
    void devParaFromHelpMenu();
    void saveStyles();
    void saveOnController_data();
    void saveOnController();
    void closeButtonWritesLanguage();
    void noLinkConfiguration();
    void pictures();
    void backgroundScaledOncePerSize();
    void importTipsStayOnThePage();
    void overRangeButtonWithoutTranslation();
    void overRangeListOfEveryRead_data();
    void overRangeListOfEveryRead();
    void overRangeEntriesFollowLanguage();

private:
    std::unique_ptr<ZUKVMainWindow> makeWindow(PROTOCOL_TYPE vehicleType);

    // Holds the configuration files of the windows under test, such as sysconfig.xml and
    // syslan.xml; entered in initTestCase and left in cleanupTestCase.
    mwtest::WorkDir m_dir;
    // Message boxes answered since the start of the row, in order, each as "title|text".
    QStringList m_boxes;
    // Read when a box opens, not when the handler is set, so a test can change it between two
    // boxes. "Yes" and "No" are told apart; other values mean Ok.
    QString m_answer = QStringLiteral("Ok");
};

// The link configuration is written before a window exists, because without one a window's loop
// ends at its start (see noLinkConfiguration). A failed check here makes Qt Test skip the tests
// that follow.
void TestWindow::initTestCase()
{
    m_dir.enter();
    QVERIFY(m_dir.writeIdleLink());
    registerTelemetryMetaTypes();
}

void TestWindow::cleanupTestCase()
{
    m_dir.leave();
}

void TestWindow::init()
{
    m_boxes.clear();
    m_answer = QStringLiteral("Ok");
    // Message boxes would otherwise wait for a user and block the run. The handler notes title and
    // text, then clicks the wanted button; it captures this, so cleanup has to take it out again.
    ZuCustomMessageBox::setAutoAnswer([this](ZuCustomMessageBox& box) {
        m_boxes << box.windowTitle() + QLatin1Char('|') + box.textLabel()->text();
        const auto button = m_answer == QLatin1String("No") ? QDialogButtonBox::No
            : m_answer == QLatin1String("Yes")              ? QDialogButtonBox::Yes
                                                            : QDialogButtonBox::Ok;
        // A box without the wanted button is answered with its Ok button. With m_answer "Yes", a
        // plain error box is therefore still closed and the test goes on.
        if (QPushButton* b = box.buttonBox()->button(button))
            b->click();
        else if (QPushButton* ok = box.buttonBox()->button(QDialogButtonBox::Ok))
            ok->click();
    });
    // Both values live in the process-wide application object, and a test that failed half-way may
    // have left its own there.
    ZuKeldroInstance::instance()->setDevParaAdMode(false);
    ZuKeldroInstance::instance()->setLanguage(QStringLiteral("en_US"));
}

void TestWindow::cleanup()
{
    ZuCustomMessageBox::setAutoAnswer({});
}

// The constructor takes no vehicle type; the window gets it from the application object, so the
// type must be set first. Callers own the window, and it is destroyed when their pointer goes out
// of scope.
std::unique_ptr<ZUKVMainWindow> TestWindow::makeWindow(PROTOCOL_TYPE vehicleType)
{
    ZuKeldroInstance::instance()->setProtocolType(vehicleType);
    auto window = std::make_unique<ZUKVMainWindow>();
    mwtest::quickTick(*window);
    return window;
}

void TestWindow::pageList_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<bool>("devMode");
    QTest::addColumn<QString>("pages"); // "!" marks a hidden entry
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("logDesign"); // the operation log's type part

    const QString tail = QStringLiteral("BtnCaliMag,BtnInfo,!BtnDevPara");
    QTest::newRow("multirotor") << 1 << false << "BtnBasicPara,BtnAdvancedPara,BtnMRPara," + tail << "Keldrovane LabMR"
                                << "_Mr_Opr-";
    QTest::newRow("fixed wing") << 2 << false << "BtnBasicPara,BtnAdvancedPara,BtnFWPara," + tail << "Keldrovane LabFW"
                                << "_Fw_Opr-";
    QTest::newRow("quad-plane") << 3 << false << "BtnBasicPara,BtnAdvancedPara,BtnMRPara,BtnFWPara," + tail
                                << "Keldrovane LabQP"
                                << "_Qp_Opr-";
    // An unknown type gets the pages common to the others, the quad-plane's title, and a log name
    // without a type part.
    QTest::newRow("unknown type") << 0 << false << "BtnBasicPara,BtnAdvancedPara," + tail << "Keldrovane LabQP"
                                  << "_Opr-";
    QTest::newRow("device mode on") << 1 << true
                                    << "BtnBasicPara,BtnAdvancedPara,BtnMRPara,BtnCaliMag,BtnInfo,BtnDevPara"
                                    << "Keldrovane LabMR"
                                    << "_Mr_Opr-";
}

void TestWindow::pageList()
{
    // The column holds an int, while makeWindow takes a PROTOCOL_TYPE; the macro declares a
    // variable named after the column that serves as one.
    KV_FETCH_VEHICLE(vehicle);
    QFETCH(bool, devMode);
    QFETCH(QString, pages);
    QFETCH(QString, title);
    QFETCH(QString, logDesign);
    // Set before the window is built: the list must take up the mode on its own, without a call to
    // onKVDevParaAdMode.
    ZuKeldroInstance::instance()->setDevParaAdMode(devMode);
    auto window = makeWindow(vehicle);
    window->setLanguage(QStringLiteral("en_US"));
    QStringList listed;
    // Row n of the list, widget n of the stack and entry n of listedPages belong together. Hidden
    // entries count as rows, so hiding one must not shift the others.
    for (int row = 0; row < window->pageList()->count(); ++row) {
        QListWidgetItem* item = window->pageList()->item(row);
        listed << (item->isHidden() ? QStringLiteral("!") : QString()) + item->data(Qt::UserRole).toString();
        QCOMPARE(
            window->pageStack()->widget(row), window->session()->page(ZuPageRegistry::listedPages(vehicle).at(row)));
    }
    QCOMPARE(listed.join(QLatin1Char(',')), pages);
    QCOMPARE(window->windowTitle(), title);
    QCOMPARE(window->pageList()->currentRow(), 0);
    QCOMPARE(window->pageStack()->currentWidget(), window->session()->page(ZuPageIds::PageBasic));
    QCOMPARE(window->vehicleType(), vehicle);
    // The telemetry page is never listed; the multirotor one exists, the others come later.
    ZUPrivateWidget* telemetry = window->session()->page(ZuPageIds::PageTelemetry);
    if (vehicle == PROTOCOL_FCS_MR) {
        QVERIFY(telemetry);
        QVERIFY(telemetry->isHidden());
        QVERIFY(window->pageStack()->indexOf(telemetry) < 0);
    }
    // Every listed page is built: the advanced entry is a container, the compass page its own.
    QVERIFY(window->session()->page(ZuPageIds::PageCaliMag));
    QVERIFY(!qobject_cast<ZuPendingPageForm*>(window->session()->page(ZuPageIds::PageCaliMag)));
    QVERIFY(qobject_cast<ZuContainerPage*>(window->session()->page(ZuPageIds::PageAdvanced)));
    // No entry opens an empty area: a container shows child pages, or the entry is a placeholder.
    for (int page : ZuPageRegistry::listedPages(vehicle)) {
        // A cast that fails means a plain page, for which it is enough that it exists. The caption
        // key in the message tells which entry failed.
        if (auto* container = qobject_cast<ZuContainerPage*>(window->session()->page(page)))
            QVERIFY2(!container->children().pages().empty(), ZuPageRegistry::pageCaptionKey(page));
        else
            QVERIFY2(window->session()->page(page), ZuPageRegistry::pageCaptionKey(page));
    }
    QVERIFY(ZuKvSession::operationLogName(vehicle, QStringLiteral("1"))
                .endsWith(QStringLiteral("/log/Opr/Taluno") + logDesign + QStringLiteral("1.log")));
    // Type 0 shows no logo picture.
    QCOMPARE(window->logoLabel()->pixmap(Qt::ReturnByValue).isNull(), vehicle == PROTOCOL_NONE);
}

void TestWindow::versionHandOver()
{
    // Advanced, basic and device parameters before the FW container; the MR container, the
    // compass, version and telemetry pages are not told.
    QVector<int> told;
    // A quad-plane has both containers, so this one type shows that PageFW is told and PageMR is
    // left out. The comparison is by order, not just by content.
    for (const ZuPageRow& row : ZuPageRegistry::versionOrder(PROTOCOL_FCS_QP))
        told << row.page();
    QCOMPARE(told,
        (QVector<int> { ZuPageIds::PageAdvanced, ZuPageIds::PageBasic, ZuPageIds::PageDevPara, ZuPageIds::PageFW }));
}

void TestWindow::pageTable_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<QString>("pages"); // building order; "+" marks a page that hears the telemetry feed
    QTest::addColumn<QString>("telemetry"); // the telemetry page's class

    // The device-parameter page is built and hears the feed for each type, whether its entry shows
    // or not.
    const QString tail = QStringLiteral("PageCaliMag,PageInfo,PageDevPara+");
    QTest::newRow("multirotor") << int(PROTOCOL_FCS_MR) << "PageTelemetry,PageBasic+,PageAdvanced,PageMR+," + tail
                                << "MRTelemetryCfgPageForm";
    QTest::newRow("fixed wing") << int(PROTOCOL_FCS_FW) << "PageTelemetry,PageBasic+,PageAdvanced,PageFW+," + tail
                                << "FWTelemetryCfgPageForm";
    QTest::newRow("quad-plane") << int(PROTOCOL_FCS_QP)
                                << "PageTelemetry,PageBasic+,PageAdvanced,PageMR+,PageFW+," + tail
                                << "QPTelemetryCfgPageForm";
    QTest::newRow("unknown type") << int(PROTOCOL_NONE) << "PageTelemetry,PageBasic+,PageAdvanced," + tail
                                  << "QPTelemetryCfgPageForm";
    QTest::newRow("engine type") << int(PROTOCOL_ENGINE) << "PageTelemetry,PageBasic+,PageAdvanced," + tail
                                 << "QPTelemetryCfgPageForm";
}

// The page table says which pages a vehicle type has, in building order, and the window builds
// exactly those: the telemetry page of the type, then the listed pages.
void TestWindow::pageTable()
{
    KV_FETCH_VEHICLE(vehicle);
    QFETCH(QString, pages);
    QFETCH(QString, telemetry);
    // Indexed by page constant, so the names must stand in the order of the constants,
    // PageTelemetry first. A new page needs its name at the same position, or the rows get wrong
    // names.
    static const char* const names[] = { "PageTelemetry", "PageBasic", "PageAdvanced", "PageMR", "PageFW",
        "PageCaliMag", "PageInfo", "PageDevPara" };
    QStringList rows;
    for (const ZuPageRow& row : ZuPageRegistry::pagesOf(vehicle)) {
        QVERIFY(row.hasFactory());
        rows << QLatin1String(names[row.page()]) + (row.hearsTelemetry() ? QStringLiteral("+") : QString());
    }
    QCOMPARE(rows.join(QLatin1Char(',')), pages);
    QVector<int> listed;
    for (const ZuPageRow& row : ZuPageRegistry::pagesOf(vehicle))
        if (row.page() != ZuPageRegistry::PageTelemetry) listed << row.page();
    QCOMPARE(ZuPageRegistry::listedPages(vehicle), listed);

    auto window = makeWindow(vehicle);
    ZUPrivateWidget* made = window->session()->page(ZuPageIds::PageTelemetry);
    QVERIFY(made);
    QCOMPARE(QString::fromLatin1(made->metaObject()->className()), telemetry);
    QCOMPARE(window->pageStack()->count(), listed.size());
    for (int row = 0; row < listed.size(); ++row)
        QCOMPARE(window->pageStack()->widget(row), window->session()->page(listed.at(row)));
    // The telemetry page is checked above, so the loop starts after it. Pages that the type lacks
    // must be null, such as PageFW for a multirotor.
    for (int page = ZuPageRegistry::PageBasic; page < ZuPageRegistry::PageCount; ++page)
        QCOMPARE(bool(window->session()->page(page)), listed.contains(page));
}

// The rows fit two conversions of the raw byte. Roll, pitch, yaw and their fixed-wing counterparts
// are byte - 100: 120 gives 20 and 80 gives -20. Throttle is half the byte without the remainder:
// 60 gives 30 and 201 gives 100. Values and texts come in the order of the bars: three multirotor
// axes, three fixed-wing axes, multirotor throttle, fixed-wing throttle.
void TestWindow::bottomBar_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<QList<int>>("mr"); // roll, pitch, yaw, throttle bytes
    QTest::addColumn<QList<int>>("fw");
    // By ZUKVMainWindow::Bar; 999: no gauge placed, 998: no value measured (no fill).
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<QStringList>("texts");

    // Both markers lie outside -100 to 100, the span of the values expected on a bar, so they
    // cannot be mistaken for one.
    const int none = 999;
    const int unmeasured = 998;
    QTest::newRow("multirotor centre") << 1 << QList<int> { 100, 100, 100, 0 } << QList<int> { 150, 150, 150, 150 }
                                       << QList<int> { 0, 0, 0, none, none, none, 0, none }
                                       << QStringList { "0", "0", "0", "", "", "", "0", "" };
    QTest::newRow("multirotor throttle halves") << 1 << QList<int> { 0, 200, 150, 201 } << QList<int> { 0, 0, 0, 0 }
                                                << QList<int> { -100, 100, 50, none, none, none, 100, none }
                                                << QStringList { "-100", "100", "50", "", "", "", "100", "" };
    QTest::newRow("fixed wing") << 2 << QList<int> { 150, 150, 150, 150 } << QList<int> { 120, 80, 100, 60 }
                                << QList<int> { none, none, none, 20, -20, 0, none, 30 }
                                << QStringList { "", "", "", "20", "-20", "0", "", "30" };
    QTest::newRow("quad-plane both") << 3 << QList<int> { 110, 90, 100, 40 } << QList<int> { 120, 80, 100, 60 }
                                     << QList<int> { 10, -10, 0, 20, -20, 0, 20, 30 }
                                     << QStringList { "10", "-10", "0", "20", "-20", "0", "20", "30" };
    // Outside the range the bar stays where it was (empty before the first value in range) and
    // the text tells the value.
    QTest::newRow("out of range") << 1 << QList<int> { 250, 100, 100, 0 } << QList<int> { 0, 0, 0, 0 }
                                  << QList<int> { unmeasured, 0, 0, none, none, none, 0, none }
                                  << QStringList { "150", "0", "0", "", "", "", "0", "" };
    QTest::newRow("unknown type") << 0 << QList<int> { 150, 150, 150, 150 } << QList<int> { 150, 150, 150, 150 }
                                  << QList<int> { none, none, none, none, none, none, none, none }
                                  << QStringList { "", "", "", "", "", "", "", "" };
}

void TestWindow::bottomBar()
{
    KV_FETCH_VEHICLE(vehicle);
    QFETCH(QList<int>, mr);
    QFETCH(QList<int>, fw);
    QFETCH(QList<int>, values);
    QFETCH(QStringList, texts);
    auto window = makeWindow(vehicle);
    TelemetryKeyItem item;
    // The outputs are stored as quint8, so a row's numbers must stay within 0 to 255; 256 would
    // wrap to 0.
    for (int i = 0; i < 4; ++i) {
        item.mrOutputs[i] = quint8(mr[i]);
        item.fwOutputs[i] = quint8(fw[i]);
    }
    window->onUpdateBottomItem(item);
    for (int bar = 0; bar < ZUKVMainWindow::BarCount; ++bar) {
        ProgressBar* gauge = window->bar(bar);
        // A gauge that the type does not use has no parent widget. Its value and text are not
        // looked at, and the loop goes on to the next.
        if (values[bar] == 999) {
            QVERIFY2(!gauge->parentWidget(), qPrintable(QString::number(bar)));
            continue;
        }
        QVERIFY(gauge->parentWidget());
        if (values[bar] == 998) {
            QVERIFY(!gauge->hasValue());
            QVERIFY(gauge->fillRect().isEmpty());
        } else {
            QVERIFY(gauge->hasValue());
            QCOMPARE(gauge->value(), double(values[bar]));
        }
        QCOMPARE(gauge->valueText(), texts[bar]);
        QCOMPARE(gauge->text(), QString());
        QCOMPARE(gauge->grab().isNull(), false);
    }
    // Labels: the other family's are hidden; type 0 shows all eight.
    const QStringList mrLabels { "label_rolllabel", "label_pitchlabel", "label_yawlabel", "label_thrMRLabel" };
    const QStringList fwLabels { "label_AILLabel", "label_ELELabel", "label_RUDLabel", "label_thrFWLabel" };
    // isHidden() tells whether the label itself was hidden. isVisible() would be false for each
    // label here, because the window is never shown.
    for (const QString& name : mrLabels)
        QCOMPARE(window->findChild<QLabel*>(name)->isHidden(), vehicle == PROTOCOL_FCS_FW);
    for (const QString& name : fwLabels)
        QCOMPARE(window->findChild<QLabel*>(name)->isHidden(), vehicle == PROTOCOL_FCS_MR);
}

void TestWindow::bottomBarCaptionsDiffer_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<QString>("language");
    for (PROTOCOL_TYPE vehicle : { PROTOCOL_FCS_MR, PROTOCOL_FCS_FW, PROTOCOL_FCS_QP }) {
        for (const char* lang : { "en_US", "zh_CN" })
            QTest::addRow("%d %s", protocolTypeCode(vehicle), lang)
                << protocolTypeCode(vehicle) << QString::fromLatin1(lang);
    }
}

// No two gauges of the bottom bar share a caption, in either language (a quad-plane shows both
// throttles).
void TestWindow::bottomBarCaptionsDiffer()
{
    KV_FETCH_VEHICLE(vehicle);
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(KV_QM_DIR "/keldrovane_%1.qm").arg(language)));
    QCoreApplication::installTranslator(&translator);
    auto window = makeWindow(vehicle);
    window->retranslate();
    QStringList shown;
    // The captions are found by name: "label_" in front and "label" at the end in either case,
    // which takes label_rolllabel and label_AILLabel alike. A caption named otherwise, or moved
    // out of widget_bottomGauges, would be missed and the count below would fail.
    for (QLabel* l : window->findChildren<QLabel*>()) {
        if (l->objectName().endsWith(QLatin1String("label"), Qt::CaseInsensitive)
            && l->objectName().startsWith("label_") && l->parentWidget()
            && l->parentWidget()->objectName() == QLatin1String("widget_bottomGauges") && !l->isHidden())
            shown << l->text();
    }
    // The gauges keep their place at the smallest size.
    window->resize(1000, 700);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCoreApplication::processEvents();
    const bool gauges = window->findChild<QWidget*>(QStringLiteral("widget_bottomGauges"))->isVisible();
    QCoreApplication::removeTranslator(&translator);
    QVERIFY(gauges);
    QCOMPARE(shown.size(), vehicle == PROTOCOL_FCS_QP ? 8 : 4);
    // A set holds equal texts once, so two like captions make it smaller than the list.
    QCOMPARE(QSet<QString>(shown.begin(), shown.end()).size(), shown.size());
}

// The Chinese pages write a speed unit one way: "m/s" throughout, never "米/秒" beside it.
void TestWindow::chineseSpeedUnitOneForm()
{
    QFile ts(QStringLiteral(KV_SOURCE_DIR "/translations/keldrovane_zh_CN.ts"));
    QVERIFY(ts.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList symbol;
    QStringList words;
    // One line is matched at a time and the tag has to be bare, so translations that run over
    // several lines or whose tag has attributes are passed over.
    const QRegularExpression translation(QStringLiteral("<translation>(.*)</translation>"));
    for (const QString& line : QString::fromUtf8(ts.readAll()).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = translation.match(line);
        if (!m.hasMatch()) continue;
        if (m.captured(1).contains(QLatin1String("m/s"))) symbol << m.captured(1);
        if (m.captured(1).contains(QString::fromUtf8("米/秒")) || m.captured(1).contains(QString::fromUtf8("米每秒")))
            words << m.captured(1);
    }
    // A minimum count makes sure that the pattern still matches the file. If the format changed,
    // the check for the other spelling would pass on an empty list.
    QVERIFY(symbol.size() > 10);
    QVERIFY2(words.isEmpty(), qPrintable(words.join(QLatin1String(" | "))));
}

// Buttons get false here although filtersSpaceKey lets their key through (see spaceKeys):
// keepsSpaceKey answers for text entry alone, and a false does not yet mean that the key is
// dropped.
void TestWindow::spaceTargets_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("keeps");

    QTest::newRow("line edit") << "QLineEdit" << true;
    // Nothing can be typed into it, so the class alone does not decide.
    QTest::newRow("read-only line edit") << "QLineEdit-ro" << false;
    QTest::newRow("text edit") << "QTextEdit" << true;
    QTest::newRow("plain text edit") << "QPlainTextEdit" << true;
    QTest::newRow("editable combo box") << "QComboBox-edit" << true;
    QTest::newRow("combo box") << "QComboBox" << false;
    QTest::newRow("push button") << "QPushButton" << false;
    QTest::newRow("check box") << "QCheckBox" << false;
    QTest::newRow("spin box") << "QSpinBox" << false;
    // The inner field is a QLineEdit that can be edited, yet it must not count as a text field: a
    // spin box takes numbers. Class and read-only flag are therefore not enough to tell.
    QTest::newRow("spin box's own edit") << "QSpinBox-edit" << false;
}

void TestWindow::spaceTargets()
{
    QFETCH(QString, kind);
    QFETCH(bool, keeps);
    std::unique_ptr<QWidget> widget;
    QObject* target = nullptr;
    if (kind.startsWith(QLatin1String("QLineEdit"))) {
        auto* e = new QLineEdit;
        e->setReadOnly(kind.endsWith(QLatin1String("-ro")));
        widget.reset(e);
    } else if (kind == QLatin1String("QTextEdit")) {
        widget.reset(new QTextEdit);
    } else if (kind == QLatin1String("QPlainTextEdit")) {
        widget.reset(new QPlainTextEdit);
    } else if (kind.startsWith(QLatin1String("QComboBox"))) {
        auto* c = new QComboBox;
        c->setEditable(kind.endsWith(QLatin1String("-edit")));
        widget.reset(c);
    } else if (kind == QLatin1String("QPushButton")) {
        widget.reset(new QPushButton);
    } else if (kind == QLatin1String("QCheckBox")) {
        widget.reset(new QCheckBox);
    } else {
        auto* s = new QSpinBox;
        widget.reset(s);
        // The spin box owns its line edit. widget keeps the box alive while target just points
        // into it.
        if (kind.endsWith(QLatin1String("-edit"))) target = s->findChild<QLineEdit*>();
    }
    QCOMPARE(ZUKVMainWindow::keepsSpaceKey(target ? target : widget.get()), keeps);
}

void TestWindow::spaceKeys()
{
    auto window = makeWindow(PROTOCOL_FCS_MR);
    window->show();
    // Text fields take the space of a motor-model query, also inside the window.
    auto* edit = new QLineEdit(window->pageStack());
    edit->setText(QStringLiteral("AB1804"));
    edit->show();
    QTest::keyClick(edit, Qt::Key_Space);
    QTest::keyClicks(edit, QStringLiteral("KV2400"));
    QCOMPARE(edit->text(), QStringLiteral("AB1804 KV2400"));
    QComboBox combo;
    combo.setEditable(true);
    combo.show();
    QTest::keyClicks(&combo, QStringLiteral("A B"));
    QCOMPARE(combo.currentText(), QStringLiteral("A B"));
    // Focused buttons are pressed with Space, in the window and elsewhere.
    auto* inside = new QPushButton(window->pageStack());
    inside->show();
    QSignalSpy insideClicked(inside, &QPushButton::clicked);
    QTest::keyClick(inside, Qt::Key_Space);
    QCOMPARE(insideClicked.count(), 1);
    QPushButton button;
    QSignalSpy clicked(&button, &QPushButton::clicked);
    button.show();
    QTest::keyClick(&button, Qt::Key_Space);
    QCOMPARE(clicked.count(), 1);
    QCheckBox check;
    check.show();
    QTest::keyClick(&check, Qt::Key_Space);
    QVERIFY(check.isChecked());
    // A file name with spaces can be typed in the file dialog.
    QFileDialog dialog;
    // A native dialog has no Qt widgets to search; the field "fileNameEdit" belongs to Qt's own
    // dialog.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.show();
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    QTest::keyClicks(name, QStringLiteral("my params"));
    QCOMPARE(name->text(), QStringLiteral("my params"));
    // The window's own other controls do not react to it.
    auto* list = new QComboBox(window->pageStack());
    list->addItems({ QStringLiteral("a"), QStringLiteral("b") });
    // This combo box is not editable and its key is dropped. The three others are let through: two
    // buttons, one of them outside the window, and a text field.
    QVERIFY(window->filtersSpaceKey(list));
    QVERIFY(!window->filtersSpaceKey(inside));
    QVERIFY(!window->filtersSpaceKey(edit));
    QVERIFY(!window->filtersSpaceKey(&button));
}

void TestWindow::languageSwitch()
{
    QMap<QString, QString> files { { QStringLiteral("zh_CN"), QStringLiteral(KV_QM_DIR "/keldrovane_zh_CN.qm") } };
    QTranslator translator;
    auto window = makeWindow(PROTOCOL_FCS_MR);
    window->setTranslator(&translator, &files);
    window->setLanguage(QStringLiteral("en_US"));
    // No translation is installed yet, so a text shows as its key.
    QCOMPARE(window->helpButton()->text(), QStringLiteral("BtnHelp"));
    // The link-lost text of the bottom bar follows the switch too.
    window->session()->batchTask()->setLinkLost(true);
    auto* barMessage = window->findChild<QLabel*>(QStringLiteral("labProMsg"));
    QVERIFY(barMessage);
    QCOMPARE(barMessage->text(), QStringLiteral("MsgLinkLost"));

    // trigger() takes the same path as a click on the menu entry. The Chinese file has to be
    // loaded into the translator and the texts of the existing window have to change, without a
    // new window being built.
    window->chineseAction()->trigger();
    QCOMPARE(barMessage->text(), QCoreApplication::translate("ZUKVMainWindow", "MsgLinkLost"));
    // translate() returns the key itself when there is no translation, so the equality above would
    // also hold for an unchanged text. This check rules that out.
    QVERIFY(barMessage->text() != QLatin1String("MsgLinkLost"));
    QCOMPARE(window->language(), QStringLiteral("zh_CN"));
    QCOMPARE(ZuKeldroInstance::instance()->getLanguage(), QStringLiteral("zh_CN"));
    QCOMPARE(window->helpButton()->text(), QString::fromUtf8("帮助"));
    QCOMPARE(window->pageEntry(ZuPageIds::PageBasic)->text(), QString::fromUtf8("基础配置"));

    // No English file: the texts and the language stay, so syslan.xml names a language with texts.
    window->englishAction()->trigger();
    QCOMPARE(window->language(), QStringLiteral("zh_CN"));
    QCOMPARE(ZuKeldroInstance::instance()->getLanguage(), QStringLiteral("zh_CN"));
    QCOMPARE(window->helpButton()->text(), QString::fromUtf8("帮助"));
    QCoreApplication::removeTranslator(&translator);

    // Without a translator (no files at all) the code is still stored.
    auto bare = makeWindow(PROTOCOL_FCS_FW);
    bare->englishAction()->trigger();
    QCOMPARE(bare->language(), QStringLiteral("en_US"));
}

// A live switch shows the outcome the bottom bar keeps in the new language, and nothing on a
// bar that keeps none: never the text of a download-all that does not run.
void TestWindow::barOutcomeFollowsLanguage()
{
    QMap<QString, QString> files = mwtest::translationFiles();
    QCOMPARE(files.size(), 2);
    QTranslator translator;
    QVERIFY(translator.load(files.value(QStringLiteral("en_US"))));
    QCoreApplication::installTranslator(&translator);
    // A failed check leaves the function at once, so the removal is tied to the scope. Declared
    // after the translator, this object is destroyed before it; the window, declared later still,
    // goes first.
    struct Remove {
        QTranslator* t;
        ~Remove() { QCoreApplication::removeTranslator(t); }
    } remove { &translator };
    auto window = makeWindow(PROTOCOL_FCS_MR);
    window->setTranslator(&translator, &files);
    window->setLanguage(QStringLiteral("en_US"));
    window->resize(1000, 700);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto* bar = window->findChild<QLabel*>(QStringLiteral("labProMsg"));
    QVERIFY(bar);
    // Looks a key up at the moment of the call, so the same call gives the expected text in
    // whichever language is installed then.
    auto tr = [](const char* key) { return QCoreApplication::translate("ZUKVMainWindow", key); };
    window->chineseAction()->trigger();
    QVERIFY(bar->isHidden());
    window->englishAction()->trigger();
    QVERIFY(bar->isHidden());
    // The save on a controller that does not answer leaves its outcome on the bar.
    window->saveButton()->click();
    KV_TRY_VERIFY(!bar->isHidden());
    const QString english = tr("MsgSaveOnControllerNoReply");
    QCOMPARE(bar->text(), english);
    // Chinese comes first because the window is in English; each step is then a real change.
    for (const char* language : { "zh_CN", "en_US" }) {
        const bool chinese = qstrcmp(language, "zh_CN") == 0;
        (chinese ? window->chineseAction() : window->englishAction())->trigger();
        QCOMPARE(window->language(), QString::fromLatin1(language));
        QCOMPARE(bar->text(), tr("MsgSaveOnControllerNoReply"));
        QVERIFY(chinese == (bar->text() != english));
        QVERIFY(!bar->isHidden());
        QCoreApplication::processEvents();
        window->grab().save(
            mwtest::screenshotPath(QStringLiteral("bar-outcome-after-switch-%1.png").arg(QLatin1String(language))));
    }
}

// Qt's own dialogs (file dialogs, standard buttons) follow the language, at start and on a
// switch both ways; Help > Language marks the language in use. Without Qt's file for a language
// its texts stay English.
void TestWindow::languageSwitchTakesQtTexts()
{
    QMap<QString, QString> files { { QStringLiteral("zh_CN"), QStringLiteral(KV_QM_DIR "/keldrovane_zh_CN.qm") },
        { QStringLiteral("en_US"), QStringLiteral(KV_QM_DIR "/keldrovane_en_US.qm") } };
    QTranslator translator;
    QVERIFY(translator.load(files.value(QStringLiteral("zh_CN"))));
    QCoreApplication::installTranslator(&translator);
    // A new box each time, so its button takes its text at the moment of the call.
    auto cancelText = [] {
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        return box.button(QDialogButtonBox::Cancel)->text();
    };
    QVERIFY(kvstartup::useQtTranslation(QStringLiteral("en_US"))); // whatever a test before left
    const QString lookIn = QCoreApplication::translate("QFileDialog", "Look in:");
    QCOMPARE(lookIn, QStringLiteral("Look in:"));
    QCOMPARE(cancelText(), QStringLiteral("Cancel"));
    {
        auto window = makeWindow(PROTOCOL_FCS_MR);
        window->setTranslator(&translator, &files);
        window->setLanguage(QStringLiteral("zh_CN"));
        QVERIFY(window->chineseAction()->isCheckable() && window->chineseAction()->isChecked());
        QVERIFY(!window->englishAction()->isChecked());
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QString::fromUtf8("查找范围："));
        QCOMPARE(cancelText(), QString::fromUtf8("取消"));

        window->englishAction()->trigger();
        QCOMPARE(window->language(), QStringLiteral("en_US"));
        QVERIFY(window->englishAction()->isChecked() && !window->chineseAction()->isChecked());
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
        QCOMPARE(cancelText(), QStringLiteral("Cancel"));

        window->chineseAction()->trigger();
        QVERIFY(window->chineseAction()->isChecked() && !window->englishAction()->isChecked());
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QString::fromUtf8("查找范围："));
        QCOMPARE(cancelText(), QString::fromUtf8("取消"));
        {
            QFileDialog dialog;
            dialog.setOption(QFileDialog::DontUseNativeDialog);
            dialog.resize(700, 450);
            QVERIFY(dialog.grab().save(mwtest::screenshotPath(QStringLiteral("filedialog-zh_CN.png"))));
        }
        // A language without a file of the program: the mark stays on the language in use.
        files.remove(QStringLiteral("en_US"));
        // The window works on the map it was given by pointer, so the removed entry is missing at
        // this switch. The menu mark must not move to English, as trigger() on a checkable action
        // would do by itself.
        window->englishAction()->trigger();
        QVERIFY(window->chineseAction()->isChecked() && !window->englishAction()->isChecked());
        files.insert(QStringLiteral("en_US"), QStringLiteral(KV_QM_DIR "/keldrovane_en_US.qm"));
        window->englishAction()->trigger();
        QCOMPARE(cancelText(), QStringLiteral("Cancel"));
    }
    // No Qt file for the language: false, and Qt's texts stay English.
    QTemporaryDir empty;
    // An empty directory stands for a system without Qt's translation files. The texts were
    // English before the call and have to be so after it.
    QVERIFY(!kvstartup::useQtTranslation(QStringLiteral("zh_CN"), empty.path()));
    QCOMPARE(cancelText(), QStringLiteral("Cancel"));
    QVERIFY(kvstartup::useQtTranslation(QStringLiteral("zh_CN")));
    QCOMPARE(cancelText(), QString::fromUtf8("取消"));
    // Qt's translation is shared by the whole process, so English is put back for the tests that
    // follow.
    QVERIFY(kvstartup::useQtTranslation(QStringLiteral("en_US")));
    QCOMPARE(cancelText(), QStringLiteral("Cancel"));
    QCoreApplication::removeTranslator(&translator);
}

void TestWindow::languageSwitchKeepsPage_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<bool>("devMode");
    QTest::newRow("multirotor") << int(PROTOCOL_FCS_MR) << false;
    QTest::newRow("fixed wing") << int(PROTOCOL_FCS_FW) << false;
    // The quad-plane with the mode on has the longest list, seven visible entries, and so reaches
    // the device-parameter page too.
    QTest::newRow("quad-plane, device parameters on") << int(PROTOCOL_FCS_QP) << true;
}

// A live switch either way leaves the window on the page it shows, whichever that is.
void TestWindow::languageSwitchKeepsPage()
{
    KV_FETCH_VEHICLE(vehicle);
    QFETCH(bool, devMode);
    const QMap<QString, QString> files = mwtest::translationFiles();
    QCOMPARE(files.size(), 2);
    QMap<QString, QString> map = files;
    QTranslator translator;
    ZuKeldroInstance::instance()->setDevParaAdMode(devMode);
    auto window = makeWindow(vehicle);
    window->setTranslator(&translator, &map);
    window->setLanguage(QStringLiteral("en_US"));
    QListWidget* list = window->pageList();
    QStringList moved;
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->isHidden()) continue;
        list->setCurrentRow(row);
        QWidget* shown = window->pageStack()->currentWidget();
        // Chinese, then English: the window is in English when a page is selected, so both
        // triggers change the language.
        for (QAction* language : { window->chineseAction(), window->englishAction() }) {
            language->trigger();
            // Differences are collected, not checked at once, so one run names each page that
            // moved, for example "BtnInfo -> BtnBasicPara after zh_CN", and the clean-up below is
            // reached.
            if (list->currentRow() != row || window->pageStack()->currentWidget() != shown)
                moved << QStringLiteral("%1 -> %2 after %3")
                             .arg(list->item(row)->data(Qt::UserRole).toString(),
                                 list->currentItem() ? list->currentItem()->data(Qt::UserRole).toString() : QString(),
                                 window->language());
        }
    }
    QCoreApplication::removeTranslator(&translator);
    ZuKeldroInstance::instance()->setDevParaAdMode(false);
    QVERIFY2(moved.isEmpty(), qPrintable(moved.join(QStringLiteral("; "))));
}

// The frameless window follows a left-button drag on its own surface; a press that a disabled
// control hands on to it moves nothing.
void TestWindow::dragMovesWindow_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("moves");
    QTest::newRow("label") << "label" << true;
    QTest::newRow("disabled slider") << "disabled slider" << false;
    QTest::newRow("slider in a disabled panel") << "slider in a disabled panel" << false;
}

void TestWindow::dragMovesWindow()
{
    QFETCH(QString, target);
    QFETCH(bool, moves);
    auto window = makeWindow(PROTOCOL_FCS_MR);
    window->resize(1000, 700);
    window->move(100, 100);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The panel is laid over the window after it is shown. Its two halves hold a label and a
    // slider of 300 by 30 each, so (150, 15) is the middle of either.
    auto* panel = new QWidget(window.get());
    panel->setGeometry(300, 300, 300, 60);
    auto* label = new QLabel(QStringLiteral("caption"), panel);
    label->setGeometry(0, 0, 300, 30);
    auto* slider = new QSlider(Qt::Horizontal, panel);
    slider->setGeometry(0, 30, 300, 30);
    panel->show();
    panel->raise();
    QWidget* pressed = label;
    if (target == QLatin1String("disabled slider")) {
        slider->setEnabled(false);
        pressed = slider;
    } else if (target == QLatin1String("slider in a disabled panel")) {
        panel->setEnabled(false);
        pressed = slider;
    }
    // Confirms that the press point belongs to the widget and that nothing covers it; otherwise
    // the row would test something else.
    QCOMPARE(window->childAt(pressed->mapTo(window.get(), QPoint(150, 15))), pressed);
    const QPoint start = window->pos();
    const QPoint at(150, 15);
    // The events go straight to the widget, without the mouse or the window system. Those a widget
    // does not accept travel up to its parents, as in normal use.
    auto send = [&](QEvent::Type type, const QPoint& local, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent e(type, local, pressed->mapToGlobal(local), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(pressed, &e);
    };
    send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    // A move has no button of its own, so the held left button stands in the buttons argument.
    send(QEvent::MouseMove, at + QPoint(-120, 80), Qt::NoButton, Qt::LeftButton);
    // The global position is worked out when the event is sent. In the label row the window has
    // moved by then, so the release lies another (-120, 80) further on; the expected position
    // shows that a release must not move the window.
    send(QEvent::MouseButtonRelease, at + QPoint(-120, 80), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(window->pos(), moves ? start + QPoint(-120, 80) : start);
}

void TestWindow::devParaMode()
{
    auto window = makeWindow(PROTOCOL_FCS_MR);
    QListWidgetItem* entry = window->pageEntry(ZuPageIds::PageDevPara);
    QVERIFY(entry->isHidden());
    window->onKVDevParaAdMode(true);
    QVERIFY(!entry->isHidden());
    QCOMPARE(
        QSettings(kvsettings::organisationName(), kvsettings::applicationName()).value("KVDevUseMode").toBool(), true);
    // The device page is made current first, so switching the mode off has to take the user off a
    // page whose entry disappears. It must land on the basic page.
    window->pageList()->setCurrentItem(entry);
    QCOMPARE(window->pageStack()->currentWidget(), window->session()->page(ZuPageIds::PageDevPara));
    window->onKVDevParaAdMode(false);
    QVERIFY(entry->isHidden());
    QCOMPARE(window->pageStack()->currentWidget(), window->session()->page(ZuPageIds::PageBasic));
    QCOMPARE(
        QSettings(kvsettings::organisationName(), kvsettings::applicationName()).value("KVDevUseMode").toBool(), false);
    QVERIFY(!ZuKeldroInstance::instance()->getDevParaAdMode());
}

void TestWindow::devParaFromHelpMenu_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("on"); // the mode afterwards
    QTest::addColumn<int>("boxes");

    QTest::newRow("right code") << "velum4817" << true << 0;
    QTest::newRow("wrong code") << "velum4871" << false << 1;
}

// Help > Device parameters: the typed code decides; a wrong one is told and changes nothing.
void TestWindow::devParaFromHelpMenu()
{
    QFETCH(QString, typed);
    QFETCH(bool, on);
    QFETCH(int, boxes);
    // devParaMode stores KVDevUseMode in these settings. They are cleared before the window is
    // built, so that no stored mode can influence it.
    QSettings(kvsettings::organisationName(), kvsettings::applicationName()).clear();
    auto window = makeWindow(PROTOCOL_FCS_MR);
    QListWidgetItem* entry = window->pageEntry(ZuPageIds::PageDevPara);
    QVERIFY(entry->isHidden());
    const QList<QAction*> actions = window->helpMenu()->actions();
    // The entry is picked by position below; a menu that grows or shrinks is noticed here first.
    QCOMPARE(actions.size(), 3);
    bool seen = false;
    // trigger() returns after the dialog has closed, so nothing written after it could type into
    // the dialog. The timer is started before and fires inside the dialog's own event loop.
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<ZuCheckDevParaModeDialog*>(QApplication::activeModalWidget());
        // Until the dialog is up the cast gives null and the next tick tries again. After the
        // first entry, seen stops further typing, though the timer still runs.
        if (!dialog || seen) return;
        seen = true;
        QTest::keyClicks(dialog->keyEdit(), typed);
        dialog->modeButton()->click();
    });
    poll.start();
    actions.at(2)->trigger();
    poll.stop();
    QVERIFY(seen);
    QCOMPARE(ZuKeldroInstance::instance()->getDevParaAdMode(), on);
    QCOMPARE(entry->isHidden(), !on);
    // The message about a wrong code is answered by the handler from init and so counted here; the
    // right code must cause no box.
    QCOMPARE(m_boxes.size(), boxes);
    if (boxes)
        QCOMPARE(m_boxes.first(),
            QCoreApplication::translate("ZuCheckDevParaModeDialog", "MsgError") + QLatin1Char('|')
                + QCoreApplication::translate("ZuCheckDevParaModeDialog", "MsgDevParaKeyWrong"));
}

void TestWindow::saveStyles()
{
    auto css = std::make_unique<MessagesContaining>(QStringLiteral("Could not parse stylesheet"));
    QPushButton button;
    button.setObjectName(QStringLiteral("btn_GNCSaveCtrlPara"));
    button.resize(36, 36);
    QList<QImage> shots;
    for (int state = 0; state < 3; ++state) {
        button.setStyleSheet(ZUKVMainWindow::saveButtonStyle(state));
        const QImage shot = button.grab().toImage();
        QVERIFY(shot.save(mwtest::screenshotPath(QStringLiteral("save-button-%1.png").arg(state))));
        // A picture brings many colours. Four or fewer would mean a plain button, that is, a
        // picture that did not load.
        QVERIFY2(mwtest::colourCount(shot) > 4, qPrintable(QString::number(state)));
        shots << shot;
    }
    // Copied out first, because found dies with the capture; the capture is held by pointer so
    // that it can be ended here and not at the end of the test.
    const QStringList errors = css->found;
    css.reset();
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
    // Each state shows its own picture.
    QVERIFY(shots[0] != shots[1]);
    QVERIFY(shots[1] != shots[2]);
}

void TestWindow::saveOnController_data()
{
    QTest::addColumn<bool>("replies");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("heldMs"); // the result picture stays at least this long
    QTest::addColumn<QString>("notice"); // the outcome on the message line

    QTest::newRow("success") << true << "Success" << 0 << "MsgSaveOnControllerDone";
    QTest::newRow("no reply") << false << "Failed" << 2500 << "MsgSaveOnControllerNoReply";
}

void TestWindow::saveOnController()
{
    QFETCH(bool, replies);
    QFETCH(QString, shown);
    QFETCH(int, heldMs);
    QFETCH(QString, notice);
    gncsim::Config config = mwtest::windowSimConfig(PROTOCOL_FCS_MR);
    // 0xD0 is the request that a click on the save button sends, as the request counter below
    // shows. Dropping its reply leaves the request counted but unanswered.
    if (!replies) config.faults.dropReplyIds.insert(0xD0);
    // No version: no automatic download-all takes the message line.
    config.faults.dropReplyIds.insert(0xE2);
    // The simulator has to run before the window is built, as the window's loop starts without a
    // further call. Declared first, it also outlives the window.
    mwtest::WindowSim rig(m_dir, config);
    gncsim::Simulator& sim = rig.sim;
    QVERIFY2(rig.started, qPrintable(sim.errorString()));

    auto window = makeWindow(PROTOCOL_FCS_MR);
    // Each wait builds on the one before: the loop thread runs, the simulator sends, and the
    // simulator hears the program.
    KV_TRY_VERIFY(window->session()->isLooperStarted());
    KV_TRY_VERIFY(sim.counters().packagesSent > 0);
    // The loop sends (a request before it has its protocol goes nowhere).
    KV_TRY_VERIFY(sim.counters().packagesReceived > 0);
    const quint64 before = sim.counters().requests[0xD0];
    window->saveButton()->click();
    KV_TRY_VERIFY(sim.counters().requests[0xD0] > before);
    KV_TRY_VERIFY(window->saveButton()->styleSheet().contains(shown));
    QElapsedTimer held;
    held.start();
    KV_TRY_VERIFY(window->saveButton()->styleSheet().contains(QLatin1String("normal")));
    QVERIFY2(held.elapsed() >= heldMs, qPrintable(QString::number(held.elapsed())));
    // The outcome stays on the message line once the button looks as before.
    auto* line = window->findChild<QLabel*>(QStringLiteral("labProMsg"));
    QVERIFY(line);
    QCOMPARE(line->text(), QCoreApplication::translate("ZUKVMainWindow", notice.toLatin1().constData()));
    // The window is never shown here, so isVisible() would be false; isVisibleTo() asks whether
    // the line would show with the window.
    QVERIFY(line->isVisibleTo(window.get()));
    // The operation log stays in the first file this process opened.
    const QByteArray log = mwtest::openOperationLog();
    if (replies) {
        QVERIFY(log.contains("<R:I> Successful to save all control parameter on your GNC"));
    } else {
        // The 1000 ms in the log is the wait for the reply, not the 2500 ms for which the failed
        // picture is held.
        QVERIFY(log.contains("<R:W> No reply to save all control parameter on your GNC within 1000 ms"));
    }
    window.reset();
}

void TestWindow::closeButtonWritesLanguage()
{
    const QString path = m_dir.filePath(QStringLiteral("syslan.xml"));
    // Removed first, so the language read at the end can come from this closing alone.
    QFile::remove(path);
    auto window = makeWindow(PROTOCOL_FCS_FW);
    window->setLanguage(QStringLiteral("zh_CN"));
    window->show();
    // The answer No keeps the window open, and yet syslan.xml holds the language afterwards: the
    // file is written without waiting for a Yes.
    m_answer = QStringLiteral("No");
    window->closeWidget();
    QCOMPARE(m_boxes, QStringList { QStringLiteral("MsgQuestion|MsgWantToExit") });
    QVERIFY(window->isVisible());
    QCOMPARE(kvstartup::readSystemLanguage(m_dir.path()), QStringLiteral("zh_CN"));
}

// Without a link configuration the loop thread ends at its start; the program stays, each open
// says why no link can be opened, and closing still asks.
void TestWindow::noLinkConfiguration()
{
    const QString config = m_dir.filePath(QStringLiteral("sysconfig.xml"));
    // Later tests use the same work directory, so the content is kept and written back at the end.
    const QByteArray previous = mwtest::readFile(config);
    // The file is well-formed and has the log settings, so the program meets a missing link and
    // not a read error.
    QVERIFY(mwtest::writeFile(config,
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<config>\n"
        "  <Log fileSizeMax=\"1\" fileNumMax=\"10\" OprLevel=\"1\"/>\n</config>\n"));
    auto window = makeWindow(PROTOCOL_FCS_MR);
    window->show();
    // Once the window shows.
    KV_TRY_COMPARE(m_boxes, QStringList { QStringLiteral("MsgError|MsgNotSelectAnyDevice") });
    ZuKvCommCfgDialog* dialog = window->session()->linkDialog();
    dialog->udpRadio()->click();
    // Built from the session's own reason, which has to name the configuration file by its path.
    const QString refused = QStringLiteral("MsgError|MsgOpenLinkFailed\n") + window->session()->noLinkReason();
    QVERIFY(refused.contains(config));
    // Two presses, since the second must be answered like the first: one more equal box, the loop
    // still ended, the dialog not open and its button still on BtnOpen.
    for (int press = 1; press <= 2; ++press) {
        dialog->openButton()->click();
        KV_TRY_COMPARE(m_boxes.count(refused), press);
        QVERIFY(window->session()->isLoopEnded());
        QVERIFY(!dialog->isOpen());
        QCOMPARE(dialog->openButton()->text(), QStringLiteral("BtnOpen"));
        QVERIFY(window->isVisible());
    }
    m_answer = QStringLiteral("Yes");
    QVERIFY(window->close());
    QCOMPARE(m_boxes.last(), QStringLiteral("MsgQuestion|MsgWantToExit"));
    QVERIFY(!window->isVisible());
    // Destroyed before the file is restored, so this window cannot read the normal configuration.
    window.reset();
    QVERIFY(mwtest::writeFile(config, previous));
}

// Every picture the window's style sheets name is in the resources, and the help button has its own.
void TestWindow::pictures()
{
    auto window = makeWindow(PROTOCOL_FCS_QP);
    const QIcon help = window->helpButton()->icon();
    QVERIFY(!help.isNull());
    QVERIFY(!help.pixmap(20, 20).isNull());
    // The group takes a resource path up to the closing bracket: "url(:/a/b.png)" gives
    // ":/a/b.png". Paths outside the resources do not match.
    const QRegularExpression url(QStringLiteral("url\\((:/[^)]+)\\)"));
    QStringList missing;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets << window.get();
    for (QWidget* w : qAsConst(widgets)) {
        for (auto it = url.globalMatch(w->styleSheet()); it.hasNext();) {
            const QString path = it.next().captured(1);
            // A path without its suffix loads through the image reader, as a style sheet does.
            if (!QFile::exists(path) && !QImageReader(path).canRead() && !missing.contains(path)) missing << path;
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(' ')));
}

// Repaints draw the background from the copy scaled for the window's size; a new size scales
// it once more.
void TestWindow::backgroundScaledOncePerSize()
{
    auto window = makeWindow(PROTOCOL_FCS_MR);
    window->resize(1000, 700);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Each round asks for one small area and then for a full repaint at once, at an unchanged
    // size. One scaling has to serve them all.
    for (int i = 0; i < 5; ++i) {
        window->update(QRect(10 * i, 10, 50, 50));
        window->repaint();
    }
    QCOMPARE(window->backgroundScaleCount(), 1);
    // grab() paints the window again at the same size, and the count of 2 below allows no scaling
    // for it.
    const QImage shot = window->grab().toImage();
    QVERIFY(mwtest::colourCount(shot) > 4);
    window->resize(1100, 760);
    window->repaint();
    QCOMPARE(window->backgroundScaleCount(), 2);
}

// Without a translation the bottom bar's over-range button still shows its count, and no text
// with an argument warns of a missing "%1" (a key holds none).
void TestWindow::overRangeButtonWithoutTranslation()
{
    // The test needs a process without a translation: a translator left by an earlier test would
    // show here.
    QCOMPARE(QCoreApplication::translate("ZUKVMainWindow", "BtnOverRangeList"), QStringLiteral("BtnOverRangeList"));
    // Qt warns with "QString::arg" when a text has no place for an argument. The capture starts
    // before the window is built, so warnings from its construction are caught too.
    const MessagesContaining warnings(QStringLiteral("QString::arg"));
    auto window = makeWindow(PROTOCOL_FCS_MR);
    window->show();
    QCoreApplication::processEvents();
    // Three entries, so the button's text must hold a 3 even though the key has no place for the
    // number.
    window->session()->paraFile()->showOverRangeTip({ QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") });
    QCoreApplication::processEvents();
    QVERIFY(window->overRangeButton()->isVisibleTo(window.get()));
    QVERIFY2(
        window->overRangeButton()->text().contains(QLatin1Char('3')), qPrintable(window->overRangeButton()->text()));
    window->session()->paraFile()->forgetOverRange();
    QVERIFY(!window->overRangeButton()->isVisibleTo(window.get()));
    QVERIFY2(warnings.found.isEmpty(), qPrintable(warnings.found.join(QLatin1Char('\n'))));
}

// The bottom bar's list holds every value out of range now: a page's read replaces what the
// same record's last read listed and keeps the others' entries; a read that lists nothing opens
// no tip. Each notice's entries go to the log, "1 value" for one.
void TestWindow::overRangeListOfEveryRead_data()
{
    // Reads in turn, each "record=entries" (comma-separated; none: back in range).
    QTest::addColumn<QStringList>("reads");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<int>("tips"); // times the tip opened
    QTest::newRow("a second page's read keeps the first's")
        << QStringList { "A=a:1,a:2", "B=b:1" } << QStringList { "a:1", "a:2", "b:1" } << 2;
    // Records A and B both list a:1; the list holds it once.
    QTest::newRow("an entry met twice is one")
        << QStringList { "A=a:1", "B=a:1,b:1" } << QStringList { "a:1", "b:1" } << 2;
    // A's old entries leave and its new one joins at the end, so b:1 now comes first.
    QTest::newRow("a record read again replaces its entries")
        << QStringList { "A=a:1,a:2", "B=b:1", "A=a:3" } << QStringList { "b:1", "a:3" } << 3;
    // "A=" is a read without entries: A's part goes, and the tip count stays at the two from the
    // reads before.
    QTest::newRow("a record back in range leaves the list")
        << QStringList { "A=a:1", "B=b:1", "A=" } << QStringList { "b:1" } << 2;
    QTest::newRow("all back in range") << QStringList { "A=a:1,a:2", "A=" } << QStringList() << 1;
}

void TestWindow::overRangeListOfEveryRead()
{
    QFETCH(QStringList, reads);
    QFETCH(QStringList, listed);
    QFETCH(int, tips);
    auto window = makeWindow(PROTOCOL_FCS_MR);
    window->show();
    QCoreApplication::processEvents();
    ZuKeldroInstance* app = ZuKeldroInstance::instance();
    app->clearOverRangedParaInfo();
    ZuParaFileExchange* file = window->session()->paraFile();
    QSignalSpy shown(file, &ZuParaFileExchange::overRangeShown);
    const int logged = mwtest::operationLog().size();
    for (const QString& read : reads) {
        // "A=a:1,a:2" splits into the record A and the entries a:1 and a:2; "A=" gives the record
        // and an empty list, as empty parts are skipped.
        const QString record = read.section(QLatin1Char('='), 0, 0);
        const QStringList entries = read.section(QLatin1Char('='), 1).split(QLatin1Char(','), Qt::SkipEmptyParts);
        // Announcing the read comes first, so that the record's old entries go before new ones
        // arrive; noticeOverRange then publishes the result. With "A=" the first and last call
        // alone must take A off the list.
        app->noteOverRangeRead(record);
        for (const QString& entry : entries)
            app->addOverRangedParaInfo(ZuText::plain(entry), record);
        app->noticeOverRange();
        const QString log = QString::fromUtf8(mwtest::operationLog().mid(logged));
        if (entries.size() == 1)
            QVERIFY2(log.contains(QStringLiteral("1 value outside its range or not finite: %1").arg(entries[0])),
                qPrintable(log));
    }
    QCOMPARE(file->lastOverRange(), listed);
    QCOMPARE(shown.count(), tips);
    QCOMPARE(window->overRangeButton()->isVisibleTo(window.get()), !listed.isEmpty());
    if (!listed.isEmpty()) {
        QVERIFY2(window->overRangeButton()->text().contains(QString::number(listed.size())),
            qPrintable(window->overRangeButton()->text()));
        // The tip shows the whole list, also when opened again.
        file->overRangeTip()->close();
        window->overRangeButton()->click();
        // U+2060 is the word joiner, an invisible character. Left in the text, it could make the
        // search for an entry fail.
        const QString tip = file->overRangeTip()->textView()->toPlainText().remove(QChar(0x2060));
        for (const QString& entry : listed)
            QVERIFY2(tip.contains(entry.section(QLatin1Char(':'), 1)), qPrintable(tip));
    }
    file->forgetOverRange();
}

// The entries are kept as keys: those listed before a switch of language, shown or not yet, are
// shown in the new language, and the log has them in English.
void TestWindow::overRangeEntriesFollowLanguage()
{
    QMap<QString, QString> files = mwtest::translationFiles();
    QCOMPARE(files.size(), 2);
    QTranslator translator;
    auto window = makeWindow(PROTOCOL_FCS_MR);
    window->setTranslator(&translator, &files);
    window->setLanguage(QStringLiteral("en_US"));
    // Declared after the window and the translator, so it runs before either is destroyed, also
    // when a check fails.
    const auto remove = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    // Names the file from which the log takes its English, apart from the window's language. The
    // setting outlives this test, so the guard below takes it back.
    QVERIFY(zuSetLogEnglish(files.value(QStringLiteral("en_US"))));
    const auto unset = qScopeGuard([] { zuSetLogEnglish(QString()); });
    window->show();
    QCoreApplication::processEvents();
    ZuKeldroInstance* app = ZuKeldroInstance::instance();
    app->clearOverRangedParaInfo();
    ZuParaFileExchange* file = window->session()->paraFile();
    // Builds a text from keys and not from translated words: page, then caption and channel
    // number. For BtnAdvancedPara and LabMin the log shows it as "Advanced:Min (channel 2)". It is
    // turned into words when shown() is called.
    auto entry = [](const char* page, const char* caption) {
        return ZuText::plain(QStringLiteral("%1:%2"))
            .arg(ZuText::key("ZUKVMainWindow", page))
            .arg(ZuText::key("ZuParaPageKit", "LitChannelEntry")
                     .arg(ZuText::key("ZuMRAssignCtrlExForm", caption))
                     .arg(2));
    };
    app->addOverRangedParaInfo(entry("BtnBasicPara", "LabMax"), QStringLiteral("A"));
    app->noticeOverRange();
    const QStringList english = file->lastOverRange();
    // Listed in English, shown after the switch.
    app->addOverRangedParaInfo(entry("BtnAdvancedPara", "LabMin"), QStringLiteral("B"));
    const int logged = mwtest::operationLog().size();
    window->chineseAction()->trigger();
    app->noticeOverRange();
    QTRY_VERIFY(file->lastOverRange().size() == 2);
    const QStringList chinese = file->lastOverRange();
    // shown() is called after the switch, so the wanted texts are Chinese. The order is that of
    // the records, A before B.
    const QStringList wanted { entry("BtnBasicPara", "LabMax").shown(), entry("BtnAdvancedPara", "LabMin").shown() };
    QCOMPARE(chinese, wanted);
    QVERIFY2(chinese.first() != english.first(), qPrintable(english.first()));
    QVERIFY2(chinese.last().contains(QString::fromUtf8("通道")), qPrintable(chinese.last()));
    QTRY_VERIFY(file->overRangeTip()
                    ->textView()
                    ->toPlainText()
                    .remove(QChar(0x2060))
                    .contains(chinese.first().section(QLatin1Char(':'), 1)));
    const QString log = QString::fromUtf8(mwtest::operationLog().mid(logged));
    QVERIFY2(log.contains(QStringLiteral("1 value outside its range or not finite: Advanced:Min (channel 2)")),
        qPrintable(log));
    file->forgetOverRange();
}

// One test body follows this line and still runs: moc lists the slots from the class declaration,
// wherever they are defined.
KV_TEST(TestWindow)
// The import's tips lie inside the page area, never over the page list, and close when the
// user goes on to another page.
void TestWindow::importTipsStayOnThePage()
{
    auto window = makeWindow(PROTOCOL_FCS_MR);
    window->show();
    // At its smallest size the window leaves the tips the least room.
    window->resize(window->minimumSize());
    QCoreApplication::processEvents();
    ZuKeldroInstance::instance()->clearOverRangedParaInfo();
    ZUPrivateWidget::addOverRangedParaInfo(true, QStringLiteral("Page-Group:Field"));
    ZuParaFileExchange* exchange = window->session()->paraFile();
    exchange->showOverRangeTip();
    exchange->createImportErrorTip();
    exchange->showImportErrorTip();
    QCoreApplication::processEvents();
    QStackedWidget* pages = window->pageStack();
    for (ZuMsgTipForm* tip : { exchange->overRangeTip(), exchange->importErrorTip() }) {
        QVERIFY(tip && tip->isVisible());
        // The tips are child widgets of the stack and not windows of their own, so their geometry
        // is in the stack's coordinates and can be held against its rect().
        QVERIFY(!tip->isWindow());
        QCOMPARE(tip->parentWidget(), static_cast<QWidget*>(pages));
        QVERIFY2(pages->rect().contains(tip->geometry()),
            qPrintable(QStringLiteral("%1,%2 %3x%4").arg(tip->x()).arg(tip->y()).arg(tip->width()).arg(tip->height())));
        // Moved from the stack's coordinates to those of the window, to be set against the page
        // list.
        const QRect onWindow(tip->mapTo(window.get(), QPoint(0, 0)), tip->size());
        QVERIFY(!onWindow.intersects(window->pageList()->geometry()));
    }
    // The failure notice never lies under the over-range list.
    QVERIFY2(!exchange->importErrorTip()->geometry().intersects(exchange->overRangeTip()->geometry()),
        qPrintable(QStringLiteral("%1,%2 %3x%4 / %5,%6 %7x%8")
                       .arg(exchange->importErrorTip()->x())
                       .arg(exchange->importErrorTip()->y())
                       .arg(exchange->importErrorTip()->width())
                       .arg(exchange->importErrorTip()->height())
                       .arg(exchange->overRangeTip()->x())
                       .arg(exchange->overRangeTip()->y())
                       .arg(exchange->overRangeTip()->width())
                       .arg(exchange->overRangeTip()->height())));
    // From the first row this goes to the advanced page, an entry that each vehicle type has.
    window->pageList()->setCurrentRow(window->pageList()->currentRow() + 1);
    QCoreApplication::processEvents();
    QVERIFY(!exchange->overRangeTip()->isVisible());
    QVERIFY(!exchange->importErrorTip()->isVisible());
    // The entries live in the application object, not in the window, and would reach the next
    // test.
    ZuKeldroInstance::instance()->clearOverRangedParaInfo();
}

#include "tst_window.moc"
