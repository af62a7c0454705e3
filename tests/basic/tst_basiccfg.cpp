// The basic-configuration container: its rows per vehicle type, the batch cells, the version
// notices, export and import orders, with stand-in pages that record what reaches them.
#include "assigncontrolform.h"
#include "basiccfgpageform.h"
#include "basicfeatureform.h"
#include "containerrows.h"
#include "extprefparaform.h"
#include "installationguideform.h"
#include "kvtest.h"
#include "looprig.h"
#include "msglooper.h"
#include "payloadparaform.h"
#include "telemetrydata.h"
#include "yokemodecfgform.h"
#include "zuassigncontrolfwqpform.h"
#include "zupendingpageform.h"
#include "zuxboxjsparaform.h"

#include <QDir>
#include <QListWidget>
#include <QStackedWidget>
#include <QtTest>

namespace {

using looprig::Loop;

// What the stand-ins saw, in order.
struct Log {
    QStringList events;
};

// A batch page with a given step count per row, recording steps, exports and imports.
class StandInPage : public ZUPrivateWidget, public DownUpTaskItem {
    Q_OBJECT
public:
    // The log is borrowed and must outlive the page. The tests declare the Log before the form, so
    // it is destroyed after it.
    StandInPage(QWidget* parent, MsgLooper* looper, QString name, int steps, bool importOk, Log* log)
        : ZUPrivateWidget(parent, looper)
        , m_name(std::move(name))
        , m_steps(steps)
        , m_importOk(importOk)
        , m_log(log)
    {
    }
    int taskStepCount(bool) override { return m_steps; }
    // Records the page's local step, not the container's global one, and leaves the direction out:
    // downloads and uploads produce the same entries.
    bool startTaskStep(bool, int step) override
    {
        m_log->events << QStringLiteral("%1:%2").arg(m_name).arg(step);
        return true;
    }
    // Reports success without writing anything to the object; only the order of the calls matters
    // here.
    bool saveParaToFile(QJsonObject&) override
    {
        m_log->events << QStringLiteral("export %1").arg(m_name);
        return true;
    }
    // The attempt is logged even when it is set to fail, so a refused import still shows up as
    // "import install".
    bool loadParaFromFile(QJsonObject, bool) override
    {
        m_log->events << QStringLiteral("import %1").arg(m_name);
        return m_importOk;
    }
    void updateGNCVerType() override { m_log->events << QStringLiteral("version %1").arg(m_name); }
    // In the import test this entry comes before each page's import, while "missing" follows only
    // after an import that returned false.
    void clearImportState() { m_log->events << QStringLiteral("clear %1").arg(m_name); }
    void markImportMissing() { m_log->events << QStringLiteral("missing %1").arg(m_name); }
    QString importMessage() const { return QStringLiteral("msg-%1").arg(m_name); }

private:
    QString m_name;
    int m_steps;
    bool m_importOk;
    Log* m_log;
};

// An assignment container stand-in: no import-state pair, its own import message.
class StandInContainer : public ZUPrivateWidget, public DownUpTaskItem {
    Q_OBJECT
public:
    StandInContainer(QWidget* parent, MsgLooper* looper, Log* log)
        : ZUPrivateWidget(parent, looper)
        , m_log(log)
    {
    }
    // Fixed here: standIns does not hand over the step count from kNamed, so the 4 in that table
    // and this one have to be changed together.
    int taskStepCount(bool) override { return 4; }
    bool startTaskStep(bool, int step) override
    {
        m_log->events << QStringLiteral("assign:%1").arg(step);
        return true;
    }
    bool loadParaFromFile(QJsonObject, bool) override { return false; }
    QString importMsg() const { return QStringLiteral("MsgAssign"); }

public slots:
    // The container relays its telemetry to either assignment container.
    void onDispatchTelemetry(DispatchedTelemetryData&) { }

private:
    Log* m_log;
};

// The rows the tests name, with their stand-ins' names and steps: 2, 3, 1, 0, 4 (assignment),
// 2, 1 (game pad), 1.
struct NamedRow {
    BasicCfgPageForm::Row row;
    const char* name;
    int steps;
};
// The order in this table has no meaning, as lookups go by row. The steps add up to 2 + 4 + 0 + 3
// + 1 + 0 + 0 + 1 + 2 + 1 = 14, which is the total the tests expect with the game pad; without its
// one step it is 13.
const NamedRow kNamed[]
    = { { BasicCfgPageForm::RowInstall, "install", 2 }, { BasicCfgPageForm::RowAssign, "assign", 4 },
          { BasicCfgPageForm::RowEsc, "esc", 0 }, { BasicCfgPageForm::RowBasicFeature, "basic", 3 },
          { BasicCfgPageForm::RowYokeMode, "yoke", 1 }, { BasicCfgPageForm::RowExtPref, "ext", 0 },
          { BasicCfgPageForm::RowComLink, "link", 0 }, { BasicCfgPageForm::RowMonitor, "monitor", 1 },
          { BasicCfgPageForm::RowPayload, "payload", 2 }, { BasicCfgPageForm::RowXBox, "xbox", 1 } };

const NamedRow* namedRow(int row)
{
    for (const NamedRow& n : kNamed)
        if (int(n.row) == row) return &n;
    return nullptr;
}

std::vector<int> namedRows()
{
    std::vector<int> rows;
    for (const NamedRow& n : kNamed)
        rows.push_back(n.row);
    return rows;
}

// Idle pages in the rows the tests do not name, the program's pages in the named ones.
BasicCfgPageForm::StandIn idleOthers()
{
    return [](BasicCfgPageForm& form, BasicCfgPageForm::Row row, const ZuChildDesc& desc) {
        if (namedRow(row)) return false;
        form.placeStandIn(desc, new containertest::IdleRow(&form, form.looper()));
        return true;
    };
}

// Stand-ins on every named batch row, idle ones on the rows the tests do not name.
BasicCfgPageForm::StandIn standIns(Log* log, QList<int> failingImports = {})
{
    // failingImports is copied into the function, but the log is captured as a pointer and has to
    // live as long as the form's pages.
    return [log, failingImports](BasicCfgPageForm& form, BasicCfgPageForm::Row row, const ZuChildDesc& desc) {
        const NamedRow* named = namedRow(row);
        if (!named) {
            // Rows outside kNamed get an idle page so that the totals and event lists below depend
            // on the named rows alone.
            form.placeStandIn(desc, new containertest::IdleRow(&form, form.looper()));
            return true;
        }
        // These two rows keep the program's own pages. They never appear in the log, and the step
        // totals count 0 for them.
        if (row == BasicCfgPageForm::RowEsc || row == BasicCfgPageForm::RowComLink) return false;
        if (row == BasicCfgPageForm::RowAssign) {
            form.placeStandIn(desc, new StandInContainer(&form, form.looper(), log));
            return true;
        }
        form.placeStandIn(desc,
            new StandInPage(&form, form.looper(), QLatin1String(named->name), named->steps,
                !failingImports.contains(int(row)), log));
        return true;
    };
}

// The entries' captions after a retranslation, in list order, from the table.
QStringList tableCaptions(PROTOCOL_TYPE type)
{
    QStringList keys;
    for (int r : containertest::madeRows(BasicCfgPageForm::rows(), type)) {
        const ZuChildDesc& d = BasicCfgPageForm::rows()[size_t(r)].desc;
        // Some rows change their caption on retranslation; a null retranslatedKey means that the
        // row keeps its list key.
        keys << QLatin1String(d.retranslatedKey ? d.retranslatedKey : d.listKey);
    }
    return keys;
}

// Changes only the shared version. A form does not react until updateFCModel is called on it, so
// the tests make both calls in that order.
void setVersion(quint8 type, quint8 major, quint8 minor, quint8 patch)
{
    const tVer v { type, major, minor, patch };
    ZuKeldroInstance::instance()->setGNCVer(&v);
}

// Hidden entries are included, because hiding an item does not take it out of the list.
QStringList entryTexts(const BasicCfgPageForm& form)
{
    QStringList texts;
    for (int i = 0; i < form.children().list()->count(); ++i)
        texts << form.children().list()->item(i)->text();
    return texts;
}

} // namespace

class tst_BasicCfg : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after every test function and every data row. The version lives in a
    // singleton, so without the reset one row's controller model would leak into the next.
    void cleanup() { setVersion(0, 0, 0, 0); }

    void pagesPerVehicleType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("entries");
        const QStringList common { "BtnInstallGuide", "BtnAssignCtrl" };
        const QStringList rest { "BtnBasicFeature", "BtnYokeModePara", "BtnExtPrefPara", "BtnComLinkConfig",
            "BtnDetectedMotor", "BtnPayloadConfig" };
        // The plus binds tighter than <<, so each row streams one joined list. Only a multirotor
        // has the ESC entry, and it sits between the common entries and the rest; only a
        // quad-plane has the game pad, at the end. That makes 9, 8, 9 and 8 named entries.
        QTest::newRow("mr") << 1 << common + QStringList { "BtnESCAdjustment" } + rest;
        QTest::newRow("fw") << 2 << common + rest;
        QTest::newRow("qp") << 3 << common + rest + QStringList { "BtnXBOXConfig" };
        QTest::newRow("none") << 0 << common + rest;
    }
    void pagesPerVehicleType()
    {
        KV_FETCH_VEHICLE(type);
        QFETCH(QStringList, entries);
        Loop loop(type);
        // The 7 has no effect on the rows; it is passed in to be read back through value() below.
        BasicCfgPageForm form(nullptr, &loop.looper, 7, idleOthers());
        QCOMPARE(form.objectName(), QStringLiteral("BasicCfgPageForm"));
        QCOMPARE(form.size(), QSize(900, 600));
        QCOMPARE(form.children().list()->objectName(), QStringLiteral("listWidget_BasicGuideII"));
        QCOMPARE(form.value(), 7);
        // Checked before retranslate on purpose: this row starts with one key and shows
        // "BtnBasicFeature" afterwards.
        QCOMPARE(form.rowEntry(BasicCfgPageForm::RowBasicFeature)->text(), QStringLiteral("BtnBasicParaFlight"));
        form.retranslate();
        // The named entries in their order, the table's other rows among them.
        const QStringList captions = tableCaptions(type);
        QCOMPARE(entryTexts(form), captions);
        // The full caption list may hold rows the test does not name, so those are filtered out
        // before the order is compared.
        QCOMPARE(containertest::keptInOrder(captions, entries), entries);
        QCOMPARE(form.children().stack()->count(), captions.size());
        const auto others = containertest::otherRows(form.children(), namedRows());
        // Whatever is not a named entry has to be one of the other rows; a named row missing from
        // kNamed would upset this count.
        QCOMPARE(int(others.size()), captions.size() - entries.size());
        auto* install = qobject_cast<InstallationGuideForm*>(form.rowPage(BasicCfgPageForm::RowInstall));
        QVERIFY(install);
        QCOMPARE(form.rowPage(BasicCfgPageForm::RowEsc) != nullptr, type == PROTOCOL_FCS_MR);
        QCOMPARE(form.rowPage(BasicCfgPageForm::RowXBox) != nullptr, type == PROTOCOL_FCS_QP);
        auto* payload = qobject_cast<PayloadParaForm*>(form.rowPage(BasicCfgPageForm::RowPayload));
        QVERIFY(payload);
        QCOMPARE(payload->vehicleType(), type);
        // The version has to be set before updateFCModel, since the step counts below depend on
        // the model and firmware that the pages see.
        setVersion(41, 2, 15, 5);
        form.updateFCModel();
        // The basic profile's two chains, the payload's camera setup and capture on model 5 from
        // 2.15.0, the remote-control page's two steps (a multirotor's before 2.19.0 four) and a
        // quad-plane's game-pad page one more; the peripherals page's four before 2.19.0 (serial
        // ports and generator speed without a vehicle type).
        auto* feature = qobject_cast<BasicFeatureForm*>(form.rowPage(BasicCfgPageForm::RowBasicFeature));
        QVERIFY(feature);
        auto* yoke = qobject_cast<YokeModeCfgForm*>(form.rowPage(BasicCfgPageForm::RowYokeMode));
        QVERIFY(yoke);
        // A multirotor's assignment container adds its extended-parameter tab on model 4.
        // Its motor layout page adds the control allocation and the thrust curve (2.12.0 on),
        // its output-channel page 27 steps on a model-4 controller. Any other vehicle type gets
        // the FW/QP assignment container, with its three tabs' steps.
        auto* fwqp = qobject_cast<ZuAssignControlFwQpForm*>(form.rowPage(BasicCfgPageForm::RowAssign));
        QCOMPARE(fwqp != nullptr, type != PROTOCOL_FCS_MR);
        // For a multirotor the fixed part is 7 + 4 + 0 + 4 + 4 + 30 = 49, for a quad-plane 7 + 4 +
        // 1 + 2 + 4 = 18, for a fixed wing 17 and without a type 15. The counts of the FW/QP
        // container and the unnamed rows are added as they report them.
        int steps = 7 + 4 + (type == PROTOCOL_FCS_QP ? 1 : 0) + (type == PROTOCOL_FCS_MR ? 4 : 2)
            + (type == PROTOCOL_NONE ? 2 : 4) + (type == PROTOCOL_FCS_MR ? 1 + 2 + 27 : 0)
            + (fwqp ? fwqp->taskStepCount(true) : 0) + containertest::stepsOf(others, true);
        // The multirotor assignment container's other tabs count their own.
        if (auto* assign = qobject_cast<AssignControlForm*>(form.rowPage(BasicCfgPageForm::RowAssign)))
            steps += containertest::stepsOf(containertest::otherRows(assign->children(),
                                                std::vector<int> { AssignControlForm::TabModelSelect,
                                                    AssignControlForm::TabExChannel, AssignControlForm::TabExtPara }),
                true);
        // The sum above uses the container's own count, so it would also match if that count were
        // 0. This lower bound rules that out.
        if (fwqp) QVERIFY(fwqp->taskStepCount(true) > 31);
        QCOMPARE(form.taskStepCount(true), steps);
        // The last valid index is steps - 1. Without a flight controller type even that one is
        // refused, although it is counted.
        QCOMPARE(form.startTaskStep(true, steps - 1), isFlightController(type));
        QVERIFY(!form.startTaskStep(true, steps));
        QJsonObject json;
        QVERIFY(form.saveParaToFile(json));
        // A file without the pages' structures: every page names what is missing.
        QVERIFY(!form.loadParaFromFile(QJsonObject(), false));
        auto* ext = qobject_cast<ExtPrefParaForm*>(form.rowPage(BasicCfgPageForm::RowExtPref));
        QVERIFY(ext);
        // Built in the order of the import, not of the list: the basic profile comes before the
        // installation guide. Each page adds its title key and its message, while an assignment
        // container adds only its own message and a semicolon.
        QString expected = QStringLiteral("  MsgBasicFeature;  ") + feature->importMessage()
            + QStringLiteral("  MsgInstallGuide;  ") + install->importMessage() + QStringLiteral("  MsgExtPrefPara;  ")
            + ext->importMessage() + QStringLiteral("  MsgYokeMode;  ") + yoke->importMessage();
        // A multirotor's assignment container names its tabs' missing structures.
        if (auto* assign = qobject_cast<AssignControlForm*>(form.rowPage(BasicCfgPageForm::RowAssign)))
            expected += QStringLiteral("  ") + assign->importMsg() + QStringLiteral(";");
        if (fwqp) expected += QStringLiteral("  ") + fwqp->importMsg() + QStringLiteral(";");
        expected += QStringLiteral("  MsgPayloadConfig;  ") + payload->importMessage();
        if (auto* pad = qobject_cast<ZuXBOXJSParaForm*>(form.rowPage(BasicCfgPageForm::RowXBox)))
            expected += QStringLiteral("  MsgXBOXConfig;  ") + pad->importMessage();
        QCOMPARE(form.importMsg(), expected);
        // An empty message would match on both sides of the comparison above, so one page's text
        // is checked for itself.
        QVERIFY(!payload->importMessage().isEmpty());

        form.show();
        // Lets the event loop run briefly so that the shown form is laid out and painted before it
        // is grabbed.
        QTest::qWait(20);
        const QImage shot = form.grab().toImage();
        QDir().mkpath(QStringLiteral(KV_SCREENSHOT_DIR));
        QVERIFY(shot.save(QStringLiteral(KV_SCREENSHOT_DIR "/basic-container-%1.png").arg(protocolTypeCode(type))));
        // Samples every fourth pixel in both directions. A form that painted nothing would give
        // one or two colours, so more than four shows that real content was drawn.
        QSet<QRgb> colours;
        for (int y = 0; y < shot.height(); y += 4)
            for (int x = 0; x < shot.width(); x += 4)
                colours.insert(shot.pixel(x, y));
        QVERIFY(colours.size() > 4);
    }

    // Cells 2, 3, 1, 0, 4, 2, 0, 1 (game pad below 2.15.5): 13 steps in the cells' order.
    void stepsRouteByCell()
    {
        Loop loop(PROTOCOL_FCS_QP);
        Log log;
        BasicCfgPageForm form(nullptr, &loop.looper, 0, standIns(&log));
        // One patch level below the game pad's first firmware, so its step drops out and 14
        // becomes 13.
        setVersion(41, 2, 15, 4);
        form.updateFCModel();
        QCOMPARE(form.taskStepCount(true), 13);
        // updateFCModel has already logged "version" entries, which would otherwise stand in front
        // of the steps.
        log.events.clear();
        for (int step = 0; step < 13; ++step)
            QVERIFY(form.startTaskStep(true, step));
        // 13 is one past the last index and -1 lies before the first; both have to be refused
        // without reaching a page.
        QVERIFY(!form.startTaskStep(true, 13));
        QVERIFY(!form.startTaskStep(true, -1));
        QCOMPARE(log.events,
            QStringList({ "install:0", "install:1", "basic:0", "basic:1", "basic:2", "yoke:0", "assign:0", "assign:1",
                "assign:2", "assign:3", "payload:0", "payload:1", "monitor:0" }));
        // Global step 5 is the remote control's step 0, step 6 the assignment's step 0.
        log.events.clear();
        // The installation page has 2 steps and the basic profile 3, so global step 5 is the first
        // one behind them. The upload direction is used here to show that it is routed like the
        // download.
        form.startTaskStep(false, 5);
        form.startTaskStep(false, 6);
        QCOMPARE(log.events, QStringList({ "yoke:0", "assign:0" }));
    }

    void gamePadFromFirmware_data()
    {
        QTest::addColumn<int>("patch");
        QTest::addColumn<bool>("shown");
        // The two rows sit on either side of the limit, so an off-by-one in the version comparison
        // fails one of them.
        QTest::newRow("2.15.4") << 4 << false;
        QTest::newRow("2.15.5") << 5 << true;
    }
    void gamePadFromFirmware()
    {
        QFETCH(int, patch);
        QFETCH(bool, shown);
        Loop loop(PROTOCOL_FCS_QP);
        Log log;
        BasicCfgPageForm form(nullptr, &loop.looper, 0, standIns(&log));
        setVersion(41, 2, 15, quint8(patch));
        form.updateFCModel();
        QListWidgetItem* entry = form.rowEntry(BasicCfgPageForm::RowXBox);
        // The entry exists in both cases; an old firmware hides it and does not remove it.
        QVERIFY(entry);
        QCOMPARE(entry->isHidden(), !shown);
        QCOMPARE(form.taskStepCount(true), shown ? 14 : 13);
        log.events.clear();
        // The cells before the game pad hold 2 + 3 + 1 + 0 + 4 + 2 = 12 steps, so index 12 is the
        // first step of whichever cell comes next: the game pad when shown, the monitor otherwise.
        QVERIFY(form.startTaskStep(true, 12));
        QCOMPARE(log.events, QStringList { shown ? "xbox:0" : "monitor:0" });
        // Hidden or not, the row is its page's stack index.
        form.children().list()->setCurrentItem(form.rowEntry(BasicCfgPageForm::RowMonitor));
        QCOMPARE(form.children().stack()->currentWidget(), form.rowPage(BasicCfgPageForm::RowMonitor));
        QCOMPARE(form.children().list()->row(entry),
            form.children().stack()->indexOf(form.rowPage(BasicCfgPageForm::RowXBox)));
    }

    void payloadEntryByModel_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("shown");
        // Codes 41 and 43 are model 5 for two vehicle types. Code 47 checks that a known but
        // different model hides the entry, and code 0 that a missing version does too.
        QTest::newRow("model 5 mr") << 1 << 41 << true;
        QTest::newRow("model 5 qp") << 3 << 43 << true;
        QTest::newRow("model 4") << 1 << 47 << false;
        QTest::newRow("unknown") << 2 << 0 << false;
    }
    void payloadEntryByModel()
    {
        KV_FETCH_VEHICLE(type);
        QFETCH(int, code);
        QFETCH(bool, shown);
        Loop loop(type);
        BasicCfgPageForm form(nullptr, &loop.looper);
        // Moves the selection away from the payload entry first, so that selecting it below is a
        // real change of the current item and has to switch the stack.
        form.children().list()->setCurrentItem(form.rowEntry(BasicCfgPageForm::RowMonitor));
        setVersion(quint8(code), 2, 15, 0);
        form.updateFCModel();
        QCOMPARE(form.rowEntry(BasicCfgPageForm::RowPayload)->isHidden(), !shown);
        // Hiding an entry does not block selecting it from code, and its page must still come up.
        form.children().list()->setCurrentItem(form.rowEntry(BasicCfgPageForm::RowPayload));
        QCOMPARE(form.children().stack()->currentWidget(), form.rowPage(BasicCfgPageForm::RowPayload));
    }

    // A vehicle type outside 1 to 3 refuses every step, counted or not.
    void unknownVehicleRefusesSteps()
    {
        Loop loop(PROTOCOL_NONE);
        Log log;
        BasicCfgPageForm form(nullptr, &loop.looper, 0, standIns(&log));
        // The game pad row is made only for a quad-plane, so its one step is absent and 14 - 1 =
        // 13 remain, here without any version being set.
        QCOMPARE(form.taskStepCount(true), 13);
        log.events.clear();
        for (int step = 0; step < 13; ++step)
            QVERIFY(!form.startTaskStep(true, step));
        QVERIFY(log.events.isEmpty());
    }

    void versionExportImportOrders()
    {
        Loop loop(PROTOCOL_FCS_QP);
        Log log;
        // Two failing pages with succeeding ones between and after them show whether the import
        // carries on after a failure.
        BasicCfgPageForm form(
            nullptr, &loop.looper, 0, standIns(&log, { BasicCfgPageForm::RowPayload, BasicCfgPageForm::RowInstall }));
        log.events.clear();
        setVersion(41, 2, 15, 5);
        form.updateFCModel();
        QCOMPARE(log.events,
            QStringList({ "version basic", "version ext", "version install", "version monitor", "version yoke",
                "version payload", "version xbox" }));

        log.events.clear();
        QJsonObject json;
        QVERIFY(form.saveParaToFile(json));
        QCOMPARE(log.events,
            QStringList({ "export basic", "export install", "export ext", "export yoke", "export payload",
                "export xbox", "export monitor" }));

        log.events.clear();
        QVERIFY(!form.loadParaFromFile(json, true));
        // The pages follow the export's order. A failure adds "missing" right behind that page's
        // import, and the run continues with the next page up to the monitor.
        QCOMPARE(log.events,
            QStringList({ "clear basic", "import basic", "clear install", "import install", "missing install",
                "clear ext", "import ext", "clear yoke", "import yoke", "clear payload", "import payload",
                "missing payload", "clear xbox", "import xbox", "clear monitor", "import monitor" }));
        QCOMPARE(form.importMsg(),
            QStringLiteral("  MsgInstallGuide;  msg-install  MsgAssign;  MsgPayloadConfig;  msg-payload"));
    }
};

// The Q_OBJECT classes are declared in this source file, so the moc output has to be included
// below, after their definitions.
KV_TEST(tst_BasicCfg)
#include "tst_basiccfg.moc"
