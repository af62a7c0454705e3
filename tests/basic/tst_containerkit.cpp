// The container kit on stand-in children: creation, batch routing in its own order, the
// export, import, retranslate and version orders, the import-message formats, hidden entries
// and the navigators.
#include "fwairspeedform.h"
#include "fwattitudeform.h"
#include "fwparacfgpageform.h"
#include "kvtest.h"
#include "looprig.h"
#include "mrangvelocityform.h"
#include "mrattitudeform.h"
#include "mrheightform.h"
#include "mrlocationform.h"
#include "mrparacfgpageform.h"
#include "msglooper.h"
#include "telemetrydata.h"
#include "vibanalyzeform.h"
#include "zucontainerkit.h"
#include "zufcsprotocolbase.h"
#include "zumrgimbalfollowform.h"

#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QtTest>

#include <algorithm>
#include <iterator>

namespace {

// Every call a child gets, as "<name>:<call>".
QStringList& calls()
{
    static QStringList log;
    return log;
}

struct ChildSetup {
    int steps = 1;
    bool loads = true;
    QString message;
    QString refusal = {}; // what its check before sending refuses (empty: nothing)
};

// The setup the next child takes (children are created by the container).
ChildSetup& nextSetup()
{
    static ChildSetup s;
    return s;
}

int& nextNumber()
{
    static int n = 0;
    return n;
}

class StandInChild : public ZUPrivateWidget, public DownUpTaskItem, public IMsgHandler {
    Q_OBJECT
public:
    StandInChild(QWidget* parent, MsgLooper* looper)
        : ZUPrivateWidget(parent, looper)
        , name(QStringLiteral("c%1").arg(nextNumber()++))
        , setup(nextSetup())
    {
    }

    void setProtocol(ZUFcsProtocolBase* p) { protocol = p; }
    int taskStepCount(bool) override { return setup.steps; }
    bool startTaskStep(bool isDownload, int step) override
    {
        calls() << QStringLiteral("%1:step%2%3")
                       .arg(name, isDownload ? QStringLiteral("d") : QStringLiteral("u"))
                       .arg(step);
        return false;
    }
    void setTaskMode(DownUpTaskMode mode) override
    {
        DownUpTaskItem::setTaskMode(mode);
        calls() << name + QStringLiteral(":mode%1").arg(int(mode));
    }
    void checkTask(bool, DownUpTaskCheck& check) override
    {
        calls() << name + QStringLiteral(":check");
        if (!setup.refusal.isEmpty())
            check.refuse(ZuText::plain(QStringLiteral("group")), ZuText::plain(setup.refusal));
    }
    void takeTaskAnswers(const DownUpTaskCheck&) override { calls() << name + QStringLiteral(":answers"); }
    ZuText taskStepTitle(bool, int step) override { return ZuText::plain(QStringLiteral("group%1").arg(step)); }
    bool saveParaToFile(QJsonObject& json) override
    {
        json.insert(name, true);
        calls() << name + QStringLiteral(":save");
        return true;
    }
    bool loadParaFromFile(QJsonObject, bool) override
    {
        calls() << name + QStringLiteral(":load");
        return setup.loads;
    }
    void retranslate() override { calls() << name + QStringLiteral(":retranslate"); }
    void updateGNCVerType() override { calls() << name + QStringLiteral(":version"); }
    void handleMessage(const tdu1*, int len, bool) override { calls() << name + QStringLiteral(":message%1").arg(len); }
    void clearImportState() { calls() << name + QStringLiteral(":clear"); }
    void markImportMissing() { calls() << name + QStringLiteral(":missing"); }
    QString importMessage() const { return setup.message; }

    QString name;
    ChildSetup setup;
    ZUFcsProtocolBase* protocol = nullptr;
    int telemetry = 0;

public slots:
    void onDispatchTelemetry(DispatchedTelemetryData&) { ++telemetry; }
};

// A child that takes no telemetry.
class QuietChild : public ZUPrivateWidget {
    Q_OBJECT
public:
    using ZUPrivateWidget::ZUPrivateWidget;
};

class StandInContainer : public ZuContainerPage {
public:
    StandInContainer(MsgLooper* looper, const ZuNavigator& nav = ZuNavigator::guideList("listWidget_Test"))
        : ZuContainerPage(nullptr, looper, "StandInContainer", nav)
    {
    }
    StandInChild* add(const ZuChildDesc& desc, ChildSetup setup = ChildSetup())
    {
        nextSetup() = setup;
        return addChild<StandInChild>(desc);
    }
    QuietChild* addQuiet(const ZuChildDesc& desc) { return addChild<QuietChild>(desc); }
    void place(const ZuRowTable& rows, PROTOCOL_TYPE vehicleType, const ZuStandIn<StandInContainer, int>& standIn = {})
    {
        placeRows(rows, vehicleType, standIn);
    }
};

// A page table of four rows: A for every type, B only on FW and QP, C a quiet page on MR and
// the stand-in child elsewhere, D after them with the first batch place.
const ZuRowTable& tableOfFour()
{
    static const ZuRowTable rows {
        ZuRow(0, ZuChildDesc("A").batchAt(1)).page<StandInChild>(),
        ZuRow(1, ZuChildDesc("B").batchAt(2)).page<StandInChild>({ PROTOCOL_FCS_FW, PROTOCOL_FCS_QP }),
        ZuRow(2, ZuChildDesc("C").batchAt(3)).page<QuietChild>({ PROTOCOL_FCS_MR }).page<StandInChild>(),
        ZuRow(3, ZuChildDesc("D").batchAt(0)).page<StandInChild>(),
    };
    return rows;
}

using looprig::Loop;

void reset()
{
    calls().clear();
    nextNumber() = 0;
}

QStringList callsOf(const QString& what)
{
    QStringList out;
    for (const QString& c : calls())
        if (c.endsWith(what)) out << c.section(QLatin1Char(':'), 0, 0);
    return out;
}

} // namespace

Q_DECLARE_METATYPE(std::vector<int>)

class tst_ContainerKit : public QObject {
    Q_OBJECT

private slots:
    void init() { reset(); }

    // The children's own step counts, their batch ranks (-1: row), the global step and the
    // child row and local step that run it ("" when the step is refused).
    void batchRouting_data()
    {
        QTest::addColumn<std::vector<int>>("counts");
        QTest::addColumn<std::vector<int>>("ranks");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("runs");
        QTest::addColumn<int>("total");
        const std::vector<int> ones(6, 1);
        const std::vector<int> mrRanks { 5, 1, 0, 2, 3, 4 };
        QTest::newRow("first in batch order") << ones << mrRanks << 0 << "c2:stepd0" << 6;
        QTest::newRow("second") << ones << mrRanks << 1 << "c1:stepd0" << 6;
        QTest::newRow("last is row 0") << ones << mrRanks << 5 << "c0:stepd0" << 6;
        QTest::newRow("past the sum") << ones << mrRanks << 6 << "" << 6;
        QTest::newRow("negative") << ones << mrRanks << -1 << "" << 6;
        const std::vector<int> cells { 2, 3, 1, 0, 4, 2, 0, 1 };
        const std::vector<int> rows(8, -1);
        QTest::newRow("local step") << cells << rows << 5 << "c2:stepd0" << 13;
        QTest::newRow("empty child skipped") << cells << rows << 6 << "c4:stepd0" << 13;
        QTest::newRow("inside a child") << cells << rows << 9 << "c4:stepd3" << 13;
        QTest::newRow("one past") << cells << rows << 13 << "" << 13;
    }
    void batchRouting()
    {
        QFETCH(std::vector<int>, counts);
        QFETCH(std::vector<int>, ranks);
        QFETCH(int, step);
        QFETCH(QString, runs);
        QFETCH(int, total);
        StandInContainer c(nullptr);
        for (size_t i = 0; i < counts.size(); ++i)
            c.add(ZuChildDesc("Entry").at(ZuChildDesc::BatchOrder, ranks[i]), { counts[i], true, {} });
        QCOMPARE(c.taskStepCount(true), total);
        calls().clear();
        // A routed step is the container's success whatever the child answers.
        QCOMPARE(c.startTaskStep(true, step), !runs.isEmpty());
        QCOMPARE(calls().join(QLatin1Char(',')), runs);
    }

    // A container that passes the child's result on: the child's answer, false past the sum.
    void passedStepResult()
    {
        StandInContainer c(nullptr);
        c.children().setPassStepResult(true);
        c.add(ZuChildDesc("A"), { 2, true, {} });
        QCOMPARE(c.taskStepCount(true), 2);
        QVERIFY(!c.startTaskStep(true, 1)); // the stand-in answers false
        QCOMPARE(calls().last(), QStringLiteral("c0:stepd1"));
        QVERIFY(!c.startTaskStep(true, 2));
    }

    // A child whose condition fails is neither counted nor run; it counts again when it holds.
    void batchCondition()
    {
        bool on = false;
        StandInContainer c(nullptr);
        c.add(ZuChildDesc("A"), { 2, true, {} });
        c.add(ZuChildDesc("B").batchWhen([&on] { return on; }), { 3, true, {} });
        c.add(ZuChildDesc("C"), { 1, true, {} });
        QCOMPARE(c.taskStepCount(false), 3);
        QVERIFY(c.startTaskStep(false, 2));
        QCOMPARE(calls().last(), QStringLiteral("c2:stepu0"));
        on = true;
        QCOMPARE(c.taskStepCount(false), 6);
        QVERIFY(c.startTaskStep(false, 2));
        QCOMPARE(calls().last(), QStringLiteral("c1:stepu0"));
        c.setTaskMode(DOWNUP_TASK_UPLOAD_ALL);
        QCOMPARE(callsOf(QStringLiteral(":mode2")), QStringList({ "c0", "c1", "c2" }));
    }

    // The check before sending visits the children that have steps, in the batch order, up to
    // the first refusal, whose place begins with the child's entry; a step's title too. The
    // answers reach every child.
    void checkBeforeSending()
    {
        StandInContainer c(nullptr);
        c.add(ZuChildDesc("A").at(ZuChildDesc::BatchOrder, 3), { 1, true, {}, {} });
        c.add(ZuChildDesc("B").at(ZuChildDesc::BatchOrder, 1), { 2, true, {}, QStringLiteral("not now") });
        c.add(ZuChildDesc("C").at(ZuChildDesc::BatchOrder, 0), { 1, true, {}, {} });
        c.add(ZuChildDesc("D").at(ZuChildDesc::BatchOrder, 2), { 0, true, {}, QStringLiteral("no steps") });
        QCOMPARE(c.taskStepCount(false), 4);
        DownUpTaskCheck check;
        c.checkTask(false, check);
        QCOMPARE(callsOf(QStringLiteral(":check")), QStringList({ "c2", "c1" }));
        QCOMPARE(check.refusedAt.shown(), QStringLiteral("B \u25B8 group"));
        QCOMPARE(check.refusal.shown(), QStringLiteral("not now"));
        QCOMPARE(c.taskStepTitle(false, 2).shown(), QStringLiteral("B \u25B8 group1"));
        QCOMPARE(c.taskStepTitle(false, 3).shown(), QStringLiteral("A \u25B8 group0"));
        QCOMPARE(c.taskStepTitle(false, 4).shown(), QString());
        c.takeTaskAnswers(check);
        QCOMPARE(callsOf(QStringLiteral(":answers")), QStringList({ "c2", "c1", "c3", "c0" }));
    }

    // Each operation visits the children in its own order; ranks give it, rows break ties.
    void orders()
    {
        StandInContainer c(nullptr);
        c.add(ZuChildDesc("A")
                  .at(ZuChildDesc::ExportOrder, 1)
                  .at(ZuChildDesc::ImportOrder, 2)
                  .forwardVersion()
                  .at(ZuChildDesc::VersionOrder, 1));
        c.add(ZuChildDesc("B").at(ZuChildDesc::ExportOrder, 0).at(ZuChildDesc::RetranslateOrder, 9));
        c.add(ZuChildDesc("C")
                  .at(ZuChildDesc::ImportOrder, 0)
                  .at(ZuChildDesc::BatchOrder, 0)
                  .notExported()
                  .forwardVersion()
                  .at(ZuChildDesc::VersionOrder, 0));
        QJsonObject json;
        QVERIFY(c.saveParaToFile(json));
        QCOMPARE(callsOf(QStringLiteral(":save")), QStringList({ "c1", "c0" }));
        QVERIFY(c.loadParaFromFile(json, true));
        QCOMPARE(callsOf(QStringLiteral(":load")), QStringList({ "c2", "c1", "c0" }));
        c.retranslate();
        QCOMPARE(callsOf(QStringLiteral(":retranslate")), QStringList({ "c0", "c2", "c1" }));
        c.updateGNCVerType();
        QCOMPARE(callsOf(QStringLiteral(":version")), QStringList({ "c2", "c0" }));
        c.setTaskMode(DOWNUP_TASK_DOWNLOAD_ALL);
        QCOMPARE(callsOf(QStringLiteral(":mode1")), QStringList({ "c0", "c2", "c1" })); // a tie keeps the rows
    }

    // Each failing child adds its entry in its own format; the others are imported all the same.
    void importMessages_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("entry");
        QTest::newRow("title and message") << "  %1;  %2"
                                           << "  Title;  own %1;";
        QTest::newRow("title only") << "  %1;"
                                    << "  Title;";
        QTest::newRow("line feed") << "  %1\n  %2;"
                                   << "  Title\n  own %1;;";
        QTest::newRow("message only") << "  %2;"
                                      << "  own %1;;";
    }
    void importMessages()
    {
        QFETCH(QString, format);
        QFETCH(QString, entry);
        const QByteArray f = format.toUtf8();
        StandInContainer c(nullptr);
        c.add(ZuChildDesc("A", "Ok"), { 1, true, QStringLiteral("never") });
        c.add(ZuChildDesc("B", "Title").importFormat(f.constData()), { 1, false, QStringLiteral("own %1;") });
        c.add(ZuChildDesc("C", "Other"), { 1, false, QStringLiteral("m;") });
        c.add(ZuChildDesc("D").notImported(), { 1, false, {} });
        QVERIFY(!c.loadParaFromFile(QJsonObject(), false));
        QCOMPARE(c.importMsg(), entry + QStringLiteral("  Other;  m;"));
        QCOMPARE(callsOf(QStringLiteral(":clear")), QStringList({ "c0", "c1", "c2" }));
        QCOMPARE(callsOf(QStringLiteral(":missing")), QStringList({ "c1", "c2" }));
        QVERIFY(!callsOf(QStringLiteral(":load")).contains(QStringLiteral("c3")));
    }

    // Creation: condition, advanced flag, protocol, handler registration, telemetry relay.
    void addChild()
    {
        Loop loop;
        ZuKeldroInstance::instance()->setAdvancedFeature(true);
        StandInContainer c(&loop.looper);
        StandInChild* a = c.add(ZuChildDesc("A").relayTelemetry());
        QVERIFY(!c.add(ZuChildDesc("Skipped").when([] { return false; })));
        StandInChild* b = c.add(ZuChildDesc("B").noProtocol().noHandler());
        ZuKeldroInstance::instance()->setAdvancedFeature(false);
        QCOMPARE(int(c.children().pages().size()), 2);
        QCOMPARE(c.children().stack()->count(), 2);
        QCOMPARE(c.children().list()->count(), 2);
        QVERIFY(a->advancedFeature() && b->advancedFeature());
        QCOMPARE(a->protocol, loop.looper.fcsProtocol());
        QVERIFY(!b->protocol);
        QCOMPARE(a->parentWidget(), c.children().stack());

        tdu1 package[8] = { 0xAA, 0x55, 5 };
        loop.looper.onReceiveData(package, false);
        QCOMPARE(calls().filter(QStringLiteral(":message")), QStringList({ "c0:message8" }));

        DispatchedTelemetryData d;
        emit c.readyDispatchTelemetry(d);
        QCOMPARE(a->telemetry, 1);
        QCOMPARE(b->telemetry, 0);
    }

    // Relayed where taken: the children with onDispatchTelemetry get the records, one without
    // it is placed all the same.
    void relayWhereTaken()
    {
        Loop loop;
        StandInContainer c(&loop.looper);
        StandInChild* a = c.add(ZuChildDesc("A").relayWhereTaken());
        QVERIFY(c.addQuiet(ZuChildDesc("Quiet").relayWhereTaken()));
        StandInChild* b = c.add(ZuChildDesc("B"));
        QCOMPARE(c.children().stack()->count(), 3);
        DispatchedTelemetryData d;
        emit c.readyDispatchTelemetry(d);
        QCOMPARE(a->telemetry, 1);
        QCOMPARE(b->telemetry, 0);
    }

    // The container takes its children's handlers back when it goes.
    void handlersRemovedWithTheContainer()
    {
        Loop loop;
        {
            StandInContainer c(&loop.looper);
            c.add(ZuChildDesc("A"));
        }
        tdu1 package[8] = { 0xAA, 0x55, 5 };
        loop.looper.onReceiveData(package, false);
        QVERIFY(calls().filter(QStringLiteral(":message")).isEmpty());
    }

    // A hidden entry keeps its row, so every shown entry still selects the page made with it.
    void hiddenEntries_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("list") << int(ZuNavigator::List);
        QTest::newRow("tab bar") << int(ZuNavigator::TabBar);
        QTest::newRow("buttons") << int(ZuNavigator::Buttons);
    }
    void hiddenEntries()
    {
        QFETCH(int, kind);
        const ZuNavigator nav = kind == ZuNavigator::List ? ZuNavigator::guideList("listWidget_Test")
            : kind == ZuNavigator::TabBar
            ? ZuNavigator::tabBar("tabBar_Test")
            : ZuNavigator::buttons(QStringLiteral("color: blue;"), QStringLiteral("color: black;"));
        StandInContainer c(nullptr, nav);
        QList<StandInChild*> pages;
        for (const char* key : { "A", "B", "C" })
            pages << c.add(ZuChildDesc(key).button(key));
        ZuContainerKit& kit = c.children();
        QCOMPARE(kit.current(), 0);
        c.setChildHidden(pages[1], true);
        QVERIFY(kit.isHidden(1));
        if (kind == ZuNavigator::Buttons)
            kit.button(2)->click();
        else
            kit.setCurrent(2);
        QCOMPARE(kit.current(), 2);
        QCOMPARE(kit.stack()->currentWidget(), pages[2]);
        if (kind == ZuNavigator::Buttons) {
            QCOMPARE(kit.button(2)->styleSheet(), QStringLiteral("color: blue;"));
            QCOMPARE(kit.button(0)->styleSheet(), QStringLiteral("color: black;"));
            QCOMPARE(kit.button(0)->objectName(), QStringLiteral("A"));
        }
        // Hiding the current entry shows the first one still shown.
        c.setChildHidden(pages[2], true);
        QCOMPARE(kit.stack()->currentWidget(), pages[0]);
        c.setChildHidden(pages[1], false);
        kit.setCurrent(1);
        QCOMPARE(kit.stack()->currentWidget(), pages[1]);
    }

    // The button row keeps the asked space before each later button and the buttons' smallest
    // size; the buttons stay in their rows' order.
    void buttonRowGaps()
    {
        ZuNavigator nav = ZuNavigator::buttons(QStringLiteral("color: blue;"), QStringLiteral("color: black;"));
        nav.buttonGaps = { 20, 40 };
        nav.buttonMinimumSize = QSize(155, 30);
        StandInContainer c(nullptr, nav);
        for (const char* key : { "A", "B", "C" })
            c.add(ZuChildDesc(key).button(key));
        ZuContainerKit& kit = c.children();
        c.resize(900, 300);
        c.show();
        QCoreApplication::processEvents();
        for (int row = 0; row < 3; ++row)
            QCOMPARE(kit.button(row)->minimumSize(), QSize(155, 30));
        const int gap1 = kit.button(1)->geometry().left() - kit.button(0)->geometry().right() - 1;
        const int gap2 = kit.button(2)->geometry().left() - kit.button(1)->geometry().right() - 1;
        QCOMPARE(gap1, 20);
        QCOMPARE(gap2, 40);
    }

    // Entries that the list's height does not hold at 80 high all get lower (within a pixel of
    // each other), stay inside the list and fill it to its bottom, leaving no strip below the
    // last; with room again (a taller list, hidden entries) they are 80 high again.
    void guideListEntriesFit()
    {
        StandInContainer c(nullptr);
        for (int i = 0; i < 9; ++i)
            c.add(ZuChildDesc("Entry"));
        QListWidget* list = c.children().list();
        c.show();
        QCoreApplication::processEvents();
        auto allInside = [list] {
            for (int row = 0; row < list->count(); ++row)
                if (!list->item(row)->isHidden()
                    && !list->viewport()->rect().contains(list->visualItemRect(list->item(row))))
                    return false;
            return true;
        };
        auto lastBottom = [list] { return list->visualItemRect(list->item(list->count() - 1)).bottom(); };
        QCOMPARE(list->viewport()->height(), 600);
        // 600 = 6 x 67 + 3 x 66
        QCOMPARE(list->item(0)->sizeHint(), QSize(80, 67));
        QCOMPARE(list->item(8)->sizeHint(), QSize(80, 66));
        QCOMPARE(lastBottom(), list->viewport()->rect().bottom());
        QVERIFY(allInside());
        c.resize(900, 800);
        QCoreApplication::processEvents();
        QCOMPARE(list->item(8)->sizeHint(), QSize(80, 80));
        QVERIFY(allInside());
        c.resize(900, 600);
        QCoreApplication::processEvents();
        QCOMPARE(list->item(8)->sizeHint(), QSize(80, 66));
        QCOMPARE(lastBottom(), list->viewport()->rect().bottom());
        c.children().setHidden(0, true);
        c.children().setHidden(1, true);
        QCOMPARE(list->item(8)->sizeHint(), QSize(80, 80));
        QVERIFY(allInside());
    }

    // A retranslation that gives a hidden entry a new caption leaves no trace of it where the
    // shown entries lie: a click on any shown entry (the first one too) selects it and shows
    // its page, before and after the retranslation.
    void clicksAfterHiddenEntryRetranslated_data()
    {
        QTest::addColumn<int>("hidden");
        QTest::addRow("last hidden") << 8;
        QTest::addRow("middle hidden") << 1;
    }
    void clicksAfterHiddenEntryRetranslated()
    {
        QFETCH(int, hidden);
        StandInContainer c(nullptr);
        for (const char* key : { "A", "B", "C", "D", "E", "F", "G", "H", "I" })
            c.add(ZuChildDesc(key).retranslatedAs("Later"));
        ZuContainerKit& kit = c.children();
        QListWidget* list = kit.list();
        c.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c));
        kit.setHidden(hidden, true);
        QCoreApplication::processEvents();
        auto clickEach = [&](const char* when) {
            for (int pass = 0; pass < 2; ++pass) {
                for (int row = 0; row < list->count(); ++row) {
                    if (list->item(row)->isHidden()) continue;
                    // The other way round on the second pass, so each click changes the entry.
                    const int entry = pass == 0 ? row : list->count() - 1 - row;
                    if (list->item(entry)->isHidden()) continue;
                    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                        list->visualItemRect(list->item(entry)).center());
                    QVERIFY2(list->currentRow() == entry && kit.stack()->currentIndex() == entry,
                        qPrintable(QStringLiteral("%1: a click on entry %2 leaves entry %3, page %4")
                                       .arg(QLatin1String(when))
                                       .arg(entry)
                                       .arg(list->currentRow())
                                       .arg(kit.stack()->currentIndex())));
                }
            }
        };
        clickEach("before");
        c.retranslate();
        QCoreApplication::processEvents();
        clickEach("after the retranslation");
    }

    // The guide list's looks, and the captions after a retranslation.
    void guideList()
    {
        StandInContainer c(nullptr);
        c.add(ZuChildDesc("First").retranslatedAs("Later"));
        c.add(ZuChildDesc("Second"));
        c.add(ZuChildDesc("Plain").plainEntry());
        QListWidget* list = c.children().list();
        QCOMPARE(list->objectName(), QStringLiteral("listWidget_Test"));
        QCOMPARE(list->geometry(), QRect(0, 0, 80, 600));
        QCOMPARE(list->styleSheet(), ZuNavigator::guideListStyle());
        QVERIFY(
            list->styleSheet().startsWith(QStringLiteral("QListWidget\n{\n\tbackground:qlineargradient(spread:pad,")));
        QCOMPARE(list->viewMode(), QListView::IconMode);
        QCOMPARE(list->iconSize(), QSize(80, 76));
        QCOMPARE(list->focusPolicy(), Qt::NoFocus);
        QCOMPARE(c.size(), QSize(900, 600));
        QListWidgetItem* item = list->item(0);
        QCOMPARE(int(item->flags()), 33);
        QCOMPARE(item->data(Qt::TextAlignmentRole).toInt(), 132);
        QCOMPARE(item->sizeHint(), QSize(80, 80));
        QCOMPARE(item->font().family(), QString::fromUtf8("微软雅黑"));
        // A plain entry keeps the list's own font and alignment, and the rest of the looks.
        QListWidgetItem* plain = list->item(2);
        QVERIFY(!plain->data(Qt::FontRole).isValid());
        QVERIFY(!plain->data(Qt::TextAlignmentRole).isValid());
        QCOMPARE(plain->sizeHint(), QSize(80, 80));
        QCOMPARE(int(plain->flags()), 33);
        QCOMPARE(plain->text(), QStringLiteral("Plain"));
        auto* holder = c.findChild<QWidget*>(QStringLiteral("horizontalLayoutWidget"));
        QVERIFY(holder);
        // The holder fills what the list leaves, at the smallest size and when the window grows.
        c.show();
        QCOMPARE(holder->geometry(), QRect(81, 1, 819, 599));
        c.resize(1300, 800);
        QCoreApplication::processEvents();
        QCOMPARE(holder->geometry(), QRect(81, 1, 1219, 799));
        QCOMPARE(list->geometry(), QRect(0, 0, 80, 800));
        QCOMPARE(item->text(), QStringLiteral("First"));
        c.retranslate();
        QCOMPARE(item->text(), QStringLiteral("Later"));
        QCOMPARE(list->item(1)->text(), QStringLiteral("Second"));
        // Selecting an entry shows its page; a null current keeps the previous one's.
        list->setCurrentRow(1);
        QCOMPARE(c.children().stack()->currentIndex(), 1);
        c.switchContentWidget(nullptr, list->item(0));
        QCOMPARE(c.children().stack()->currentIndex(), 0);
    }

    // No navigator: the batch is still routed, nothing is placed.
    void noNavigator()
    {
        StandInContainer c(nullptr, ZuNavigator::none());
        StandInChild* a = c.add(ZuChildDesc("A"), { 2, true, {} });
        QVERIFY(!c.children().stack() && !c.children().list());
        QCOMPARE(a->parentWidget(), &c);
        QCOMPARE(c.taskStepCount(true), 2);
        QVERIFY(c.startTaskStep(true, 1));
        QCOMPARE(calls().last(), QStringLiteral("c0:stepd1"));
    }

    // kits(): the kit of each kit page, nested containers included.
    // A route without list and stack: the counts are asked again for every step, so an item
    // whose count changed since the last count still gets its own step numbers.
    void stepRoute_data()
    {
        QTest::addColumn<QVector<int>>("counts");
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("routed");
        QTest::addColumn<QString>("call");
        QTest::newRow("first item") << QVector<int> { 2, 3, 1 } << 1 << true << "0:d1";
        QTest::newRow("second's first step") << QVector<int> { 2, 3, 1 } << 2 << true << "1:d0";
        QTest::newRow("last item, last step") << QVector<int> { 2, 3, 1 } << 5 << true << "2:d0";
        QTest::newRow("beyond the sum") << QVector<int> { 2, 3, 1 } << 6 << false << "";
        QTest::newRow("empty middle item") << QVector<int> { 2, 0, 1 } << 2 << true << "2:d0";
        QTest::newRow("no last item") << QVector<int> { 2, 3, -1 } << 5 << false << "";
        QTest::newRow("below zero") << QVector<int> { 2, 3, 1 } << -1 << false << "";
    }
    void stepRoute()
    {
        QFETCH(QVector<int>, counts);
        QFETCH(int, step);
        QFETCH(bool, routed);
        QFETCH(QString, call);
        struct Item : DownUpTaskItem {
            int n = 0;
            QString name;
            QStringList* log = nullptr;
            int taskStepCount(bool) override { return n; }
            bool startTaskStep(bool isDownload, int s) override
            {
                *log << QStringLiteral("%1:%2%3").arg(name, isDownload ? "d" : "u").arg(s);
                return false; // the route reports routing, not the item's answer
            }
        };
        QStringList log;
        Item items[3];
        std::vector<DownUpTaskItem*> route;
        for (int i = 0; i < 3; ++i) {
            items[i].name = QString::number(i);
            items[i].log = &log;
            items[i].n = 0; // counted before the real counts are known
            route.push_back(counts[i] < 0 ? nullptr : &items[i]);
        }
        ZuStepRoute r(route);
        QCOMPARE(r.taskStepCount(true), 0);
        for (int i = 0; i < 3; ++i)
            items[i].n = std::max(0, counts[i]);
        QCOMPARE(r.startTaskStep(true, step), routed);
        QCOMPARE(log.join(','), call);
        if (step >= 0)
            for (int i = 0; i < 3; ++i)
                QCOMPARE(r.count(size_t(i)), std::max(0, counts[i]));
        r.setTaskMode(DOWNUP_TASK_UPLOAD_ALL);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(items[i].taskMode(), counts[i] < 0 ? DOWNUP_TASK_MANUAL : DOWNUP_TASK_UPLOAD_ALL);
    }

    // A page table: the rows a vehicle type has, in table order, each page of its type; a row
    // keeps its number whatever rows before it are left out; a stand-in takes a row's place;
    // the batch by the table's ranks.
    void pageTable_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QList<int>>("indexes"); // of rows 0 to 3; -1: not made
        QTest::addColumn<bool>("quietC");
        QTest::newRow("mr") << 1 << QStringList { "A", "C", "D" } << QList<int> { 0, -1, 1, 2 } << true;
        QTest::newRow("fw") << 2 << QStringList { "A", "B", "C", "D" } << QList<int> { 0, 1, 2, 3 } << false;
        QTest::newRow("none") << 0 << QStringList { "A", "C", "D" } << QList<int> { 0, -1, 1, 2 } << false;
    }
    void pageTable()
    {
        KV_FETCH_VEHICLE(type);
        QFETCH(QStringList, entries);
        QFETCH(QList<int>, indexes);
        QFETCH(bool, quietC);
        reset();
        nextSetup() = ChildSetup();
        StandInContainer c(nullptr);
        c.place(tableOfFour(), type);
        QCOMPARE(c.children().list()->count(), entries.size());
        for (int i = 0; i < entries.size(); ++i)
            QCOMPARE(c.children().list()->item(i)->text(), entries[i]);
        for (int row = 0; row < 4; ++row) {
            QCOMPARE(c.children().indexOfRow(row), indexes[row]);
            QCOMPARE(c.rowPage(row) != nullptr, indexes[row] >= 0);
            if (indexes[row] >= 0) QCOMPARE(c.children().pages()[size_t(indexes[row])].row, row);
        }
        QCOMPARE(c.rowPage<QuietChild>(2) != nullptr, quietC);
        QCOMPARE(c.rowPage<StandInChild>(2) != nullptr, !quietC);
        QVERIFY(!c.rowPage(4));
        QCOMPARE(c.children().indexOfRow(-1), -1);
        // D, A, B (FW), C (not MR): each one step.
        c.setTaskMode(DOWNUP_TASK_DOWNLOAD_ALL);
        QStringList order;
        for (int step = 0; step < c.taskStepCount(true); ++step) {
            calls().clear();
            c.startTaskStep(true, step);
            order << calls().filter(QStringLiteral(":step")).join(QString()).section(QLatin1Char(':'), 0, 0);
        }
        QStringList names;
        for (int row : { 3, 0, 1, 2 })
            if (auto* child = c.rowPage<StandInChild>(row)) names << child->name;
        QCOMPARE(order, names);

        // A stand-in in row 2; the other rows keep their pages.
        reset();
        StandInContainer s(nullptr);
        QList<int> asked;
        s.place(tableOfFour(), type, [&asked](StandInContainer& form, int row, const ZuChildDesc& desc) {
            asked << row;
            if (row != 2) return false;
            form.placeStandIn(desc, new QuietChild(&form, nullptr))->setObjectName(QStringLiteral("stand-in"));
            return true;
        });
        QList<int> made;
        for (int row = 0; row < 4; ++row)
            if (indexes[row] >= 0) made << row;
        QCOMPARE(asked, made);
        QCOMPARE(s.rowPage(2)->objectName(), QStringLiteral("stand-in"));
        QCOMPARE(s.children().indexOfRow(2), indexes[2]);
        QCOMPARE(s.children().list()->item(indexes[2])->text(), QStringLiteral("C"));
        QVERIFY(s.rowPage<StandInChild>(0));

        // A row whose condition does not hold is not made.
        StandInContainer w(nullptr);
        const ZuRowTable held { ZuRow(0, ZuChildDesc("E").when([] { return false; })).page<StandInChild>(),
            ZuRow(1, ZuChildDesc("F")).page<StandInChild>() };
        w.place(held, type);
        QCOMPARE(w.children().list()->count(), 1);
        QCOMPARE(w.children().indexOfRow(1), 0);
        QVERIFY(!w.rowPage(0));
    }

    void kits()
    {
        Loop mrLoop(PROTOCOL_FCS_MR);
        MRParaCfgPageForm mr(nullptr, &mrLoop.looper);
        // The named pages' kits in their rows, the other rows' between them, in row order.
        const auto rowKits = [](const MRParaCfgPageForm& c) {
            const std::pair<MRParaCfgPageForm::Row, ZuParaPageKit*> named[]
                = { { MRParaCfgPageForm::RowVibration, c.vibPage()->kit() },
                      { MRParaCfgPageForm::RowAngleVelocity, c.angleVelocityPage()->kit() },
                      { MRParaCfgPageForm::RowAttitude, c.attitudePage()->kit() },
                      { MRParaCfgPageForm::RowHeight, c.heightPage()->kit() },
                      { MRParaCfgPageForm::RowLocation, c.locationPage()->kit() },
                      { MRParaCfgPageForm::RowGimbalFollow, c.gimbalFollowPage()->kit() } };
            std::vector<ZuParaPageKit*> kits;
            const std::vector<ZuChildPage>& rows = c.children().pages();
            for (int r = 0; r < int(rows.size()); ++r) {
                const int row = rows[size_t(r)].row;
                const auto n
                    = std::find_if(std::begin(named), std::end(named), [row](const auto& e) { return e.first == row; });
                if (n != std::end(named))
                    kits.push_back(n->second);
                else
                    for (ZuParaPageKit* k : rows[size_t(r)].kits())
                        kits.push_back(k);
            }
            return kits;
        };
        QVERIFY(rowKits(mr).size() >= 6);
        QCOMPARE(mr.kits(), rowKits(mr));
        Loop qpLoop(PROTOCOL_FCS_QP);
        FWParaCfgPageForm fw(nullptr, &qpLoop.looper);
        // The QP rows' kits in row order: the named pages' in their rows, the other rows' as they are.
        const std::pair<FWParaCfgPageForm::Row, ZuParaPageKit*> fwNamed[] = { { FWParaCfgPageForm::RowAttitude,
                                                                                  fw.attitudePage()->kit() },
            { FWParaCfgPageForm::RowAirspeed, fw.airspeedPage()->kit() },
            { FWParaCfgPageForm::RowHeight, fw.rowPage<ZuParaPage>(FWParaCfgPageForm::RowHeight)->kit() },
            { FWParaCfgPageForm::RowLocation, fw.rowPage<ZuParaPage>(FWParaCfgPageForm::RowLocation)->kit() },
            { FWParaCfgPageForm::RowGimbalFollow, fw.rowPage<ZuParaPage>(FWParaCfgPageForm::RowGimbalFollow)->kit() } };
        std::vector<ZuParaPageKit*> fwKits;
        for (const ZuChildPage& c : fw.children().pages()) {
            const auto n = std::find_if(
                std::begin(fwNamed), std::end(fwNamed), [&c](const auto& e) { return e.first == c.row; });
            if (n != std::end(fwNamed))
                fwKits.push_back(n->second);
            else if (c.kits)
                for (ZuParaPageKit* k : c.kits())
                    fwKits.push_back(k);
        }
        QVERIFY(fwKits.size() >= 5);
        QCOMPARE(fw.kits(), fwKits);

        class Outer : public ZuContainerPage {
        public:
            explicit Outer(MsgLooper* looper)
                : ZuContainerPage(nullptr, looper, "Outer")
            {
                inner = addChild<MRParaCfgPageForm>(ZuChildDesc("Inner").noProtocol().noHandler());
            }
            MRParaCfgPageForm* inner;
        };
        Outer outer(&mrLoop.looper);
        // The nested container's children report to the outer one's handler.
        struct Handler : IDownUpTaskHandler {
            void onTaskStepSucceeded(bool) override { }
            void onTaskStepFailed(bool) override { }
            bool startDownloadAll() override { return true; }
            bool startUploadAll() override { return true; }
        } handler;
        outer.setChildTaskHandler(&handler);
        QCOMPARE(outer.inner->attitudePage()->taskHandler(), &handler);
        QCOMPARE(outer.inner->vibPage()->taskHandler(), &handler);
        QCOMPARE(outer.kits(), rowKits(*outer.inner));
    }
};

KV_TEST(tst_ContainerKit)
#include "tst_containerkit.moc"
