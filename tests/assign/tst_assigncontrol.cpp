// The assignment container: tab buttons and their looks, the extended-parameter tab by
// firmware type, batch routing with the routed page's answer, import messages, and its place in
// the basic-configuration container.
#include "assigncontrolform.h"
#include "basiccfgpageform.h"
#include "containerrows.h"
#include "kvtest.h"
#include "looprig.h"
#include "msglooper.h"
#include "zuacextparaform.h"
#include "zuenginelayoutsettingform.h"
#include "zumrassignctrlexform.h"
#include "zupendingpageform.h"

#include <QAbstractButton>
#include <QDir>
#include <QStackedWidget>
#include <QTranslator>
#include <QtTest>

#include <algorithm>

namespace {

using looprig::Loop;

// Changes the version held by the shared instance; the form under test takes it over when
// updateFCModel() is called afterwards. The instance outlives each test, so a version set here
// stays until cleanup() clears it.
void setVersion(quint8 type, quint8 major = 2, quint8 minor = 12, quint8 patch = 0)
{
    const tVer v { type, major, minor, patch };
    ZuKeldroInstance::instance()->setGNCVer(&v);
}

// A tab page with a step count, a step answer and an import outcome; records what reaches it.
class TabPage : public ZUPrivateWidget, public DownUpTaskItem {
    Q_OBJECT
public:
    // The log is borrowed, not owned. Tests declare it before the form, so it is destroyed after
    // the pages that write to it.
    TabPage(QWidget* parent, QString name, int steps, bool answer, bool importOk, QStringList* log)
        : ZUPrivateWidget(parent, nullptr)
        , m_name(std::move(name))
        , m_steps(steps)
        , m_answer(answer)
        , m_importOk(importOk)
        , m_log(log)
    {
    }
    // Gives the same count for download and upload, so a test can work out the routing from the
    // specs alone.
    int taskStepCount(bool) override { return m_steps; }
    // Logs the step number as the page receives it, not the container's number. With a layout page
    // of two steps in front, container step 2 arrives at the third page as step 0 and is logged as
    // "ext:d0".
    bool startTaskStep(bool isDownload, int step) override
    {
        *m_log << QStringLiteral("%1:%2%3").arg(m_name, isDownload ? "d" : "u").arg(step);
        return m_answer;
    }
    // Ignores the file and logs nothing. That a page was asked shows through the "clear" entries
    // instead.
    bool loadParaFromFile(QJsonObject, bool) override { return m_importOk; }
    void updateGNCVerType() override { *m_log << QStringLiteral("version %1").arg(m_name); }
    void clearImportState() { *m_log << QStringLiteral("clear %1").arg(m_name); }
    void markImportMissing() { *m_log << QStringLiteral("missing %1").arg(m_name); }
    // Returns its text even after a successful import, so a message that stays empty proves the
    // form itself picks the failing pages.
    QString importMessage() const { return QStringLiteral("msg-%1").arg(m_name); }

private:
    QString m_name;
    int m_steps;
    bool m_answer;
    bool m_importOk;
    QStringList* m_log;
};

// Filled by position in the tests: { 2, true, false } is a page with two steps that accepts its
// steps and fails its import.
struct TabSpec {
    int steps;
    bool answer;
    bool importOk;
};

// The tabs the tests name, in tab order.
const AssignControlForm::Tab kNamed[]
    = { AssignControlForm::TabModelSelect, AssignControlForm::TabExChannel, AssignControlForm::TabExtPara };

// The specs' pages in the named tabs (layout, channel, ext), idle ones in the others.
AssignControlForm::StandIn standIns(QList<TabSpec> specs, QStringList* log)
{
    // The specs are captured by value because the list passed in is a temporary; the log is
    // captured as a pointer, so all pages write to the test's own list.
    return [specs, log](AssignControlForm& form, AssignControlForm::Tab tab, const ZuChildDesc& desc) {
        static const char* const names[] = { "layout", "channel", "ext" };
        const auto* named = std::find(std::begin(kNamed), std::end(kNamed), tab);
        // Tabs outside kNamed get an idle page that does not write to the log, so expected logs
        // hold nothing but the three named pages.
        if (named == std::end(kNamed)) {
            form.placeStandIn(desc, new containertest::IdleRow(&form, form.looper()));
            return true;
        }
        // The position in kNamed indexes both names and specs: TabExtPara is third, so i is 2 and
        // it takes "ext" and specs[2]. The caller must therefore pass three specs.
        const int i = int(named - std::begin(kNamed));
        const TabSpec& s = specs[i];
        form.placeStandIn(desc, new TabPage(&form, QLatin1String(names[i]), s.steps, s.answer, s.importOk, log));
        return true;
    };
}

// The tabs the tests do not name.
std::vector<const ZuChildPage*> otherTabs(const AssignControlForm& form)
{
    // Returns the pages besides the three named ones, so step totals can add their share and still
    // hold when a tab is added to the table.
    return containertest::otherRows(form.children(), std::vector<int>(std::begin(kNamed), std::end(kNamed)));
}

// The tab's button.
QAbstractButton* tabButton(const AssignControlForm& form, AssignControlForm::Tab tab)
{
    // Buttons are indexed by position among the tabs actually made, which need not equal the enum
    // value, so indexOfRow() translates first.
    return form.children().button(form.children().indexOfRow(tab));
}

} // namespace

class TestAssignControl : public QObject {
    Q_OBJECT

private slots:
    // Runs after each data row too. tabs() expects an unknown version, with the extended tab
    // hidden, and would fail on a version left by an earlier test.
    void cleanup() { setVersion(0, 0, 0); }

    void tabs()
    {
        Loop loop(PROTOCOL_FCS_MR);
        AssignControlForm form(nullptr, &loop.looper);
        QCOMPARE(form.objectName(), QStringLiteral("AssignControlForm"));
        QCOMPARE(form.vehicleType(), PROTOCOL_FCS_MR);
        const char* const names[] = { "BtnTabModelSelect", "BtnTabExChannel", "BtnTabACExtPara" };
        for (int i = 0; i < 3; ++i) {
            QAbstractButton* b = tabButton(form, kNamed[i]);
            QVERIFY(b);
            QCOMPARE(b->objectName(), QLatin1String(names[i]));
        }
        // A button for every tab the table makes, the named ones among them in tab order.
        const std::vector<int> made = containertest::madeRows(AssignControlForm::rows(), PROTOCOL_FCS_MR);
        // The expected number comes from the form's own table filtered for multirotors, not from a
        // constant.
        QCOMPARE(form.children().stack()->count(), int(made.size()));
        for (int i = 0; i < int(made.size()); ++i)
            QVERIFY(form.children().button(i));
        const int layoutTab = form.children().indexOfRow(AssignControlForm::TabModelSelect);
        const int channelTab = form.children().indexOfRow(AssignControlForm::TabExChannel);
        const int extTab = form.children().indexOfRow(AssignControlForm::TabExtPara);
        QCOMPARE(layoutTab, 0);
        QVERIFY(channelTab > layoutTab && extTab > channelTab);
        auto* channels = qobject_cast<ZuMRAssignCtrlExForm*>(form.tabPage(AssignControlForm::TabExChannel));
        QVERIFY(channels);
        // The layout page's frame type reaches the output-channel page's spare-PWM list.
        emit form.layoutPage()->sigUpdateFlightLayoutType(2);
        QCOMPARE(channels->layoutType(), 2);
        QVERIFY(qobject_cast<ZuACExtParaForm*>(form.tabPage(AssignControlForm::TabExtPara)));
        // Not yet known: no extended parameters; tab 0 selected with its look.
        QVERIFY(form.children().isHidden(extTab));
        QCOMPARE(form.children().current(), layoutTab);
        // The style sheet is what tells the selected button from the others, so the look is
        // checked through its colour: blue for the current tab, black for the rest. The click
        // below must swap both.
        QVERIFY(form.children().button(layoutTab)->styleSheet().contains(QStringLiteral("rgb(22,148,241)")));
        QVERIFY(form.children().button(channelTab)->styleSheet().contains(QStringLiteral("color: black")));
        form.children().button(channelTab)->click();
        QCOMPARE(form.children().stack()->currentIndex(), channelTab);
        QVERIFY(form.children().button(channelTab)->styleSheet().contains(QStringLiteral("rgb(22,148,241)")));
        QVERIFY(form.children().button(layoutTab)->styleSheet().contains(QStringLiteral("color: black")));
        // Before the version is known the motor layout page's control allocation and the
        // output-channel page's 21 steps take part in the batch, the other tabs' with them; a file
        // without them fails the import.
        QVERIFY(form.layoutPage());
        const int total = form.taskStepCount(true);
        // The 22 is 1 layout step plus 21 output-channel steps; the extended page adds 0 while the
        // version is unknown.
        QCOMPARE(total, 22 + containertest::stepsOf(otherTabs(form), true));
        // Steps count from 0, so the total itself is the first number that belongs to no page.
        QVERIFY(!form.startTaskStep(true, total));
        QVERIFY(!form.loadParaFromFile(QJsonObject(), true));
        QVERIFY(!form.importMsg().isEmpty());
    }

    // Codes 41 to 43 and 47 to 49 are model 4 and 5 controllers.
    void extParaTab_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("shown");
        // Gives eleven rows, one per code from 40 to 50. Codes 40, 44, 45, 46 and 50 are the ones
        // that must hide the tab, which covers both edges of each range.
        for (int code = 40; code <= 50; ++code)
            QTest::addRow("%d", code) << code << ((code >= 41 && code <= 43) || (code >= 47 && code <= 49));
    }
    void extParaTab()
    {
        QFETCH(int, code);
        QFETCH(bool, shown);
        QStringList log;
        Loop loop(PROTOCOL_FCS_MR);
        AssignControlForm form(
            nullptr, &loop.looper, standIns({ { 1, true, true }, { 0, true, true }, { 1, true, true } }, &log));
        // Starts from a code that shows the tab, so that it can be selected. Without this the
        // later hiding would never hit the current tab, and the fallback to the first one would go
        // untested.
        setVersion(47);
        form.updateFCModel();
        const int extTab = form.children().indexOfRow(AssignControlForm::TabExtPara);
        QVERIFY(!form.children().isHidden(extTab));
        form.children().button(extTab)->click();
        QCOMPARE(form.children().current(), extTab);
        // Drops the entries of the first version notice, so the comparison below counts the second
        // one alone.
        log.clear();
        setVersion(quint8(code));
        form.updateFCModel();
        QCOMPARE(form.gncVer().firmwareType, quint8(code));
        QCOMPARE(!form.children().isHidden(extTab), shown);
        // Hiding the shown tab selects the first one; every page hears of the version.
        QCOMPARE(form.children().current(), shown ? extTab : 0);
        // One entry per page in tab order, the extended page included even when its tab has just
        // been hidden.
        QCOMPARE(log, QStringList({ "version layout", "version channel", "version ext" }));
        // The protocol hand-over hides it again.
        form.setProtocol(loop.looper.fcsProtocol());
        QVERIFY(form.children().isHidden(extTab));
        QCOMPARE(form.children().current(), 0);
    }

    // Steps route by the last counts; the routed page's answer comes back.
    void routing_data()
    {
        // The counts are 2, 0 and 1: steps 0 and 1 go to the layout page, the channel page without
        // steps is passed over, and step 2 is the extended page's step 0.
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("reached");
        QTest::newRow("layout 0") << 0 << true << true << "layout:d0";
        QTest::newRow("layout 1") << 1 << true << true << "layout:d1";
        QTest::newRow("ext 0") << 2 << true << true << "ext:d0";
        // Returns false like the row below, but the log differs: here the page was reached and
        // refused, there no named page was reached.
        QTest::newRow("refused by the page") << 2 << false << false << "ext:d0";
        QTest::newRow("beyond") << 3 << true << false << "";
        QTest::newRow("negative") << -1 << true << false << "";
    }
    void routing()
    {
        QFETCH(int, step);
        QFETCH(bool, answer);
        QFETCH(bool, result);
        QFETCH(QString, reached);
        QStringList log;
        Loop loop(PROTOCOL_FCS_MR);
        AssignControlForm form(
            nullptr, &loop.looper, standIns({ { 2, true, true }, { 0, true, true }, { 1, answer, true } }, &log));
        // Has to come before startTaskStep(), which routes by the counts this call collects.
        QCOMPARE(form.taskStepCount(true), 3 + containertest::stepsOf(otherTabs(form), true));
        QCOMPARE(form.startTaskStep(true, step), result);
        QCOMPARE(log.join(QLatin1Char(',')), reached);
    }

    // Failing pages name themselves; the extended-parameter entry breaks its line.
    void importMessages_data()
    {
        QTest::addColumn<bool>("layoutOk");
        QTest::addColumn<bool>("channelOk");
        QTest::addColumn<bool>("extOk");
        QTest::addColumn<QString>("message");
        QTest::newRow("all") << true << true << true << "";
        // The names appear as raw keys because no translator is installed in this test. The layout
        // and channel entries have the form "  key;  message", with no semicolon after the
        // message.
        QTest::newRow("layout") << false << true << true << "  MsgEngLayoutSetLoop;  msg-layout";
        QTest::newRow("channel") << true << false << true << "  MsgAuctuatorExParaLoop;  msg-channel";
        QTest::newRow("ext") << true << true << false << "  MsgCtrlExtParaLoop\n  msg-ext;";
        // Entries are joined without a separator; the two spaces before the second one are its own
        // indent.
        QTest::newRow("layout and ext") << false << true << false
                                        << "  MsgEngLayoutSetLoop;  msg-layout  MsgCtrlExtParaLoop\n  msg-ext;";
    }
    void importMessages()
    {
        QFETCH(bool, layoutOk);
        QFETCH(bool, channelOk);
        QFETCH(bool, extOk);
        QFETCH(QString, message);
        QStringList log;
        Loop loop(PROTOCOL_FCS_MR);
        AssignControlForm form(nullptr, &loop.looper,
            standIns({ { 1, true, layoutOk }, { 1, true, channelOk }, { 1, true, extOk } }, &log));
        // The outcome must agree with the text: success exactly when no message is expected.
        QCOMPARE(form.loadParaFromFile(QJsonObject(), false), message.isEmpty());
        QCOMPARE(form.importMsg(), message);
        // Every page is asked, in tab order, whatever the earlier ones answered.
        QCOMPARE(log.filter(QStringLiteral("clear")), QStringList({ "clear layout", "clear channel", "clear ext" }));
        // Adds one for each failing page, so the "layout and ext" row expects two entries and
        // "all" expects none.
        QCOMPARE(log.filter(QStringLiteral("missing")).size(), int(!layoutOk) + int(!channelOk) + int(!extOk));
        // A later full import leaves no message behind.
        AssignControlForm ok(
            nullptr, &loop.looper, standIns({ { 1, true, true }, { 1, true, true }, { 1, true, true } }, &log));
        // This form writes to the same log, so the counts above have to be checked before it runs.
        QVERIFY(ok.loadParaFromFile(QJsonObject(), true));
        QVERIFY(ok.importMsg().isEmpty());
    }

    // The basic container holds it for multirotors only.
    void inBasicContainer_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("assign");
        QTest::newRow("MR") << 1 << true;
        QTest::newRow("FW") << 2 << false;
        QTest::newRow("QP") << 3 << false;
    }
    void inBasicContainer()
    {
        KV_FETCH_VEHICLE(type);
        QFETCH(bool, assign);
        Loop loop(type);
        BasicCfgPageForm basic(nullptr, &loop.looper);
        // The cast gives null both when the row has no page and when it holds a page of another
        // class, so one comparison covers either case.
        auto* form = qobject_cast<AssignControlForm*>(basic.rowPage(BasicCfgPageForm::RowAssign));
        QCOMPARE(form != nullptr, assign);
        if (!form) return;
        // The version notice reaches it through the basic container.
        setVersion(48);
        // Only the outer container is told. Code 48 lies in the 47 to 49 range, so the tab shows
        // only if the notice was passed down.
        basic.updateFCModel();
        QVERIFY(!form->children().isHidden(form->children().indexOfRow(AssignControlForm::TabExtPara)));
    }

    void screenshot_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en_US") << "en_US";
        QTest::newRow("zh_CN") << "zh_CN";
    }
    void screenshot()
    {
        QFETCH(QString, language);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(KV_QM_DIR "/keldrovane_%1.qm").arg(language)));
        // Installed before the form is built and retranslate() is called, so the texts come from
        // this language.
        QCoreApplication::installTranslator(&translator);
        Loop loop(PROTOCOL_FCS_MR);
        AssignControlForm form(nullptr, &loop.looper);
        form.retranslate();
        // Makes the extended tab's button visible, so that it is in the picture as well.
        setVersion(47);
        form.updateFCModel();
        form.resize(820, 560);
        form.show();
        // Widths are final only once the window has been shown and laid out; the checks below
        // depend on them.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        for (int tab = 0; tab < form.children().stack()->count(); ++tab) {
            QAbstractButton* b = form.children().button(tab);
            // An untranslated text is its own key and starts with "Btn", so this finds a label
            // missing from the language file.
            QVERIFY(!b->text().startsWith(QStringLiteral("Btn")));
            // Compares the button with the width its text needs in its font, which finds
            // translations too long for the button.
            QVERIFY2(b->width() >= b->fontMetrics().horizontalAdvance(b->text()), qPrintable(b->text()));
        }
        // Saving does not create directories, so the path has to exist first.
        QDir().mkpath(QStringLiteral(KV_SHOT_DIR));
        QVERIFY(form.grab().toImage().save(QStringLiteral(KV_SHOT_DIR "/assigncontrol_%1.png").arg(language)));
        // Later tests compare raw message keys, which an installed translator would replace.
        QCoreApplication::removeTranslator(&translator);
    }
};

KV_TEST(TestAssignControl)
#include "tst_assigncontrol.moc"
