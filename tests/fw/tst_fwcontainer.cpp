// The fixed-wing container: its page table by vehicle type, the list looks, the batch routing,
// the import messages and the orders of retranslation and version notices, with stand-ins in
// its rows; the orders and counts come from the table.
#include "containerrows.h"
#include "fwairspeedform.h"
#include "fwattitudeform.h"
#include "fwheightform.h"
#include "fwlocationform.h"
#include "fwparacfgpageform.h"
#include "kvtest.h"
#include "looprig.h"
#include "msglooper.h"
#include "vibanalyzeform.h"
#include "zucustommessagebox.h"
#include "zufwgimbalfollowform.h"
#include "zutaxiinglandingform.h"
#include "zutaxiingtakeoffform.h"

#include <QListWidget>
#include <QStackedWidget>
#include <QtTest>

namespace {

QStringList& calls()
{
    static QStringList log;
    return log;
}

// Stand-ins that refuse to start a batch step.
QStringList& refusing()
{
    static QStringList names;
    return names;
}

// A page in a row that is not built yet: steps per direction, an import result and message.
class StubPage : public ZUPrivateWidget, public DownUpTaskItem {
    Q_OBJECT
public:
    StubPage(QWidget* parent, const QString& name, int down, int up, bool loads)
        : ZUPrivateWidget(parent, nullptr)
        , name(name)
        , down(down)
        , up(up)
        , loads(loads)
    {
    }
    int taskStepCount(bool isDownload) override { return isDownload ? down : up; }
    bool startTaskStep(bool isDownload, int step) override
    {
        calls()
            << QStringLiteral("%1:%2%3").arg(name, isDownload ? QStringLiteral("d") : QStringLiteral("u")).arg(step);
        return !refusing().contains(name);
    }
    bool loadParaFromFile(QJsonObject, bool) override
    {
        calls() << name + QStringLiteral(":load");
        return loads;
    }
    void retranslate() override { calls() << name + QStringLiteral(":retranslate"); }
    void updateGNCVerType() override { calls() << name + QStringLiteral(":version"); }
    void clearImportState() { }
    void markImportMissing() { calls() << name + QStringLiteral(":missing"); }
    QString importMessage() const { return name + QStringLiteral("-own"); }

    QString name;
    int down, up;
    bool loads;
    int telemetry = 0;

public slots:
    void onDispatchTelemetry(DispatchedTelemetryData&) { ++telemetry; }
};

using looprig::Loop;
using Row = FWParaCfgPageForm::Row;

// The rows the tests name, with their short names; any other row goes by its caption key.
const std::pair<int, const char*> kNamed[]
    = { { FWParaCfgPageForm::RowVibration, "vib" }, { FWParaCfgPageForm::RowAttitude, "att" },
          { FWParaCfgPageForm::RowAirspeed, "air" }, { FWParaCfgPageForm::RowHeight, "hgt" },
          { FWParaCfgPageForm::RowLocation, "loc" }, { FWParaCfgPageForm::RowGimbalFollow, "gim" },
          { FWParaCfgPageForm::RowTaxiTakeOff, "tto" }, { FWParaCfgPageForm::RowTaxiLanding, "tld" } };

QString stubName(int row)
{
    for (const auto& n : kNamed)
        if (n.first == row) return QLatin1String(n.second);
    return QLatin1String(FWParaCfgPageForm::rows()[size_t(row)].desc.listKey);
}

// Stand-in steps: attitude downloads and uploads in two; location and gimbal follow upload
// nothing; every other row takes one step each way.
int stubSteps(int row, bool download)
{
    if (row == FWParaCfgPageForm::RowAttitude) return 2;
    if (!download && (row == FWParaCfgPageForm::RowLocation || row == FWParaCfgPageForm::RowGimbalFollow)) return 0;
    return 1;
}

// Stand-ins in every row.
FWParaCfgPageForm::StandIn stubs(QStringList failing = {})
{
    return [failing](FWParaCfgPageForm& form, Row row, const ZuChildDesc& desc) {
        const QString name = stubName(row);
        form.placeStandIn(
            desc, new StubPage(&form, name, stubSteps(row, true), stubSteps(row, false), !failing.contains(name)));
        return true;
    };
}

// The rows the vehicle type has in the order's visiting order, by the table.
QStringList namesInOrder(PROTOCOL_TYPE type, ZuChildDesc::Order order)
{
    QStringList names;
    for (int r : containertest::rowsInOrder(FWParaCfgPageForm::rows(), type, order))
        names << stubName(r);
    return names;
}

// The batch step of a stand-in's own step: the steps of the rows before it in the batch order
// added; the sum of all for an empty name.
int globalStep(PROTOCOL_TYPE type, bool download, const QString& name, int own)
{
    int before = 0;
    for (int r : containertest::rowsInOrder(FWParaCfgPageForm::rows(), type, ZuChildDesc::BatchOrder)) {
        if (stubName(r) == name) return before + own;
        before += stubSteps(r, download);
    }
    return before;
}

QStringList stubCalls(const QString& what)
{
    QStringList out;
    for (const QString& c : calls())
        if (c.endsWith(what)) out << c.section(QLatin1Char(':'), 0, 0);
    return out;
}

} // namespace

class tst_FWContainer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)); }
    void init() { calls().clear(); }

    void pageTable_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("named");
        QTest::newRow("fw") << 2
                            << QStringList { "BtnVIBSupp", "BtnFWAttitudePara", "BtnFWAirSpeedPara", "BtnFWHeightPara",
                                   "BtnFWLocationPara", "BtnGimbalFollowMe", "BtnTaxiingTakeOff", "BtnTaxiingLand" };
        QTest::newRow("qp") << 3
                            << QStringList { "BtnFWAttitudePara", "BtnFWAirSpeedPara", "BtnFWHeightPara",
                                   "BtnFWLocationPara", "BtnGimbalFollowMe" };
    }
    // Rows, captions and looks: one entry per row of the table the vehicle has, the named ones
    // among them in this order; the taxi entries keep the list's font and alignment.
    void pageTable()
    {
        KV_FETCH_VEHICLE(type);
        QFETCH(QStringList, named);
        Loop loop(type);
        FWParaCfgPageForm fw(nullptr, &loop.looper, stubs());
        QCOMPARE(fw.objectName(), QStringLiteral("FWParaCfgPageForm"));
        QCOMPARE(fw.windowTitle(), QStringLiteral("MsgFWParaConfigForm"));
        QCOMPARE(fw.minimumSize(), QSize(900, 600));
        QListWidget* list = fw.children().list();
        QCOMPARE(list->objectName(), QStringLiteral("listWidget_GuideII"));
        const std::vector<int> rows = containertest::madeRows(FWParaCfgPageForm::rows(), type);
        const QStringList captions = containertest::listKeys(FWParaCfgPageForm::rows(), type);
        QCOMPARE(containertest::keptInOrder(captions, named), named);
        QCOMPARE(list->count(), captions.size());
        for (int index = 0; index < list->count(); ++index) {
            QListWidgetItem* item = list->item(index);
            QCOMPARE(item->text(), captions[index]);
            QCOMPARE(fw.children().indexOfRow(rows[size_t(index)]), index);
            const bool plain = FWParaCfgPageForm::rows()[size_t(rows[size_t(index)])].desc.plain;
            QCOMPARE(plain, captions[index].startsWith(QLatin1String("BtnTaxiing")));
            QCOMPARE(item->data(Qt::FontRole).isValid(), !plain);
            QCOMPARE(item->data(Qt::TextAlignmentRole).isValid(), !plain);
            // 80 high, or lower alike when the 600-high list does not hold them (eight FW entries).
            QCOMPARE(item->sizeHint(), QSize(80, qMin(80, 600 / list->count())));
        }
        QCOMPARE(fw.rowPage(FWParaCfgPageForm::RowVibration) != nullptr, type == PROTOCOL_FCS_FW);
        QCOMPARE(fw.rowPage(FWParaCfgPageForm::RowTaxiLanding) != nullptr, type == PROTOCOL_FCS_FW);
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(fw.children().stack()->currentWidget(), fw.rowPage(rows.front()));
        list->setCurrentRow(3);
        QCOMPARE(fw.children().stack()->currentIndex(), 3);
        fw.switchContentWidget(nullptr, list->item(1));
        QCOMPARE(fw.children().stack()->currentIndex(), 1);
    }

    // A page's own steps at its place in the batch order (the sums and places from the table):
    // attitude takes two steps; location and gimbal follow take no upload-all step; a page's
    // refusal is the container's; past the sum nothing runs.
    void batchRouting_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("download");
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("own");
        QTest::addColumn<bool>("routed");
        QTest::newRow("fw vibration") << 2 << true << "vib" << 0 << true;
        QTest::newRow("fw attitude 0") << 2 << true << "att" << 0 << true;
        QTest::newRow("fw attitude 1") << 2 << true << "att" << 1 << true;
        QTest::newRow("fw airspeed") << 2 << true << "air" << 0 << true;
        QTest::newRow("fw taxi landing") << 2 << true << "tld" << 0 << true;
        QTest::newRow("fw past the sum") << 2 << true << "" << 0 << false;
        QTest::newRow("fw upload taxi take-off") << 2 << false << "tto" << 0 << true;
        QTest::newRow("fw upload taxi landing") << 2 << false << "tld" << 0 << true;
        QTest::newRow("qp attitude") << 3 << true << "att" << 0 << true;
        QTest::newRow("qp location") << 3 << true << "loc" << 0 << true;
        QTest::newRow("qp gimbal follow") << 3 << true << "gim" << 0 << true;
        QTest::newRow("fw refused by the page") << 2 << true << "hgt" << 0 << false;
        QTest::newRow("qp upload past the sum") << 3 << false << "" << 0 << false;
    }
    void batchRouting()
    {
        KV_FETCH_VEHICLE(type);
        QFETCH(bool, download);
        QFETCH(QString, page);
        QFETCH(int, own);
        QFETCH(bool, routed);
        Loop loop(type);
        FWParaCfgPageForm fw(nullptr, &loop.looper, stubs());
        // The routed page's own result is the container's.
        refusing() = QStringList { QStringLiteral("hgt") };
        fw.setTaskMode(download ? DOWNUP_TASK_DOWNLOAD_ALL : DOWNUP_TASK_UPLOAD_ALL);
        const int sum = globalStep(type, download, QString(), 0);
        QCOMPARE(fw.taskStepCount(download), sum);
        calls().clear();
        QCOMPARE(fw.startTaskStep(download, globalStep(type, download, page, own)), routed);
        const QString runs = page.isEmpty()
            ? QString()
            : QStringLiteral("%1:%2%3").arg(page, download ? QStringLiteral("d") : QStringLiteral("u")).arg(own);
        QCOMPARE(calls().join(QLatin1Char(',')), runs);
        refusing().clear();
    }

    // Retranslation and version notices: attitude to gimbal follow, vibration, then taxi.
    void laterOrders()
    {
        Loop loop(PROTOCOL_FCS_FW);
        FWParaCfgPageForm fw(nullptr, &loop.looper, stubs());
        const QStringList named { "att", "air", "hgt", "loc", "gim", "vib", "tto", "tld" };
        const QStringList version = namesInOrder(PROTOCOL_FCS_FW, ZuChildDesc::VersionOrder);
        const QStringList retranslation = namesInOrder(PROTOCOL_FCS_FW, ZuChildDesc::RetranslateOrder);
        QCOMPARE(containertest::keptInOrder(version, named), named);
        QCOMPARE(containertest::keptInOrder(retranslation, named), named);
        fw.updateGNCVerType();
        QCOMPARE(stubCalls(QStringLiteral(":version")), version);
        fw.retranslate();
        QCOMPARE(stubCalls(QStringLiteral(":retranslate")), retranslation);
        QCOMPARE(fw.children().list()->item(fw.children().indexOfRow(FWParaCfgPageForm::RowAirspeed))->text(),
            QStringLiteral("BtnFWAirSpeedPara"));
    }

    // The airspeed and height pages add only their name; the others also their own message.
    void importMessages_data()
    {
        QTest::addColumn<QStringList>("failing");
        QTest::addColumn<QString>("message");
        QTest::newRow("airspeed") << QStringList { "air" } << "  MsgFWAirSpeed;";
        QTest::newRow("height") << QStringList { "hgt" } << "  MsgFWHeight;";
        QTest::newRow("attitude") << QStringList { "att" } << "  MsgFWAttitude;  att-own";
        QTest::newRow("attitude and taxi landing")
            << QStringList { "att", "tld" } << "  MsgFWAttitude;  att-own  MsgFWRunLanding;  tld-own";
    }
    void importMessages()
    {
        QFETCH(QStringList, failing);
        QFETCH(QString, message);
        Loop loop(PROTOCOL_FCS_QP);
        FWParaCfgPageForm fw(nullptr, &loop.looper, stubs(failing));
        QVERIFY(!fw.loadParaFromFile(QJsonObject(), false));
        QCOMPARE(fw.importMsg(), message.section(QStringLiteral("  MsgFWRunLanding"), 0, 0));
        const QStringList named { "att", "air", "hgt", "loc", "gim" };
        QCOMPARE(containertest::keptInOrder(namesInOrder(PROTOCOL_FCS_QP, ZuChildDesc::ImportOrder), named), named);
        QCOMPARE(stubCalls(QStringLiteral(":load")), namesInOrder(PROTOCOL_FCS_QP, ZuChildDesc::ImportOrder));
        QCOMPARE(stubCalls(QStringLiteral(":missing")), failing.filter(QRegularExpression("att|air|hgt")));
        Loop fwLoop(PROTOCOL_FCS_FW);
        FWParaCfgPageForm full(nullptr, &fwLoop.looper, stubs(failing));
        calls().clear();
        QJsonObject file;
        QVERIFY(!full.loadParaFromFile(file, false));
        QVERIFY(full.importMsg().endsWith(message));
        const QStringList all { "vib", "att", "air", "hgt", "loc", "gim", "tto", "tld" };
        QCOMPARE(containertest::keptInOrder(namesInOrder(PROTOCOL_FCS_FW, ZuChildDesc::ImportOrder), all), all);
        QCOMPARE(stubCalls(QStringLiteral(":load")), namesInOrder(PROTOCOL_FCS_FW, ZuChildDesc::ImportOrder));
    }

    // The telemetry reaches every page that takes it.
    void telemetryRelay()
    {
        Loop loop(PROTOCOL_FCS_FW);
        FWParaCfgPageForm fw(nullptr, &loop.looper, stubs());
        DispatchedTelemetryData d;
        emit fw.readyDispatchTelemetry(d);
        for (int r : containertest::madeRows(FWParaCfgPageForm::rows(), PROTOCOL_FCS_FW))
            QCOMPARE(fw.rowPage<StubPage>(r)->telemetry, 1);
    }

    // Without stand-ins: the pages in their rows, their steps, kits and import messages; the
    // table's other rows counted as they are.
    void pages_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("fw") << 2;
        QTest::newRow("qp") << 3;
    }
    void pages()
    {
        KV_FETCH_VEHICLE(type);
        Loop loop(type);
        FWParaCfgPageForm fw(nullptr, &loop.looper);
        QVERIFY(fw.airspeedPage());
        QCOMPARE(fw.rowPage(FWParaCfgPageForm::RowAirspeed), static_cast<QWidget*>(fw.airspeedPage()));
        QCOMPARE(fw.airspeedPage()->vehicleType(), type);
        QVERIFY(fw.attitudePage());
        QCOMPARE(fw.rowPage(FWParaCfgPageForm::RowAttitude), static_cast<QWidget*>(fw.attitudePage()));
        QCOMPARE(fw.attitudePage()->vehicleType(), type);
        QVERIFY(fw.rowPage<FWHeightForm>(FWParaCfgPageForm::RowHeight));
        QVERIFY(fw.rowPage<FWLocationForm>(FWParaCfgPageForm::RowLocation));
        QVERIFY(fw.rowPage<ZuFWGimbalFollowForm>(FWParaCfgPageForm::RowGimbalFollow));
        QCOMPARE(fw.vibPage() != nullptr, type == PROTOCOL_FCS_FW);
        QCOMPARE(
            fw.rowPage<ZuTaxiingTakeOffForm>(FWParaCfgPageForm::RowTaxiTakeOff) != nullptr, type == PROTOCOL_FCS_FW);
        QCOMPARE(
            fw.rowPage<ZuTaxiingLandingForm>(FWParaCfgPageForm::RowTaxiLanding) != nullptr, type == PROTOCOL_FCS_FW);
        QCOMPARE(fw.children().list()->count(), int(containertest::madeRows(FWParaCfgPageForm::rows(), type).size()));
        std::vector<int> namedRows;
        size_t namedPages = 0;
        for (const auto& n : kNamed) {
            namedRows.push_back(n.first);
            namedPages += fw.rowPage(n.first) ? 1 : 0;
        }
        const std::vector<const ZuChildPage*> others = containertest::otherRows(fw.children(), namedRows);
        // Vibration, taxi take-off and taxi landing (FW only, one step each), attitude (two
        // steps), airspeed, height, location and gimbal follow (one each); location and gimbal
        // follow take no upload-all step.
        QCOMPARE(fw.taskStepCount(true), (type == PROTOCOL_FCS_FW ? 3 : 0) + 6 + containertest::stepsOf(others, true));
        QCOMPARE(
            fw.taskStepCount(false), (type == PROTOCOL_FCS_FW ? 3 : 0) + 4 + containertest::stepsOf(others, false));
        size_t otherKits = 0;
        for (const ZuChildPage* c : others)
            otherKits += c->kits ? c->kits().size() : 0;
        QCOMPARE(fw.kits().size(), namedPages + otherKits);
        QJsonObject file;
        QVERIFY(fw.saveParaToFile(file));
        // An empty file: the airspeed and height pages name themselves once and add nothing of
        // their own; the attitude, location, gimbal and taxi pages add their own message after
        // their names; the entries in the import order.
        QVERIFY(!fw.loadParaFromFile(QJsonObject(), false));
        const QString message = fw.importMsg();
        QCOMPARE(message.count(QLatin1String("  MsgFWAirSpeed;")), 1);
        QCOMPARE(message.count(QLatin1String("  MsgFWHeight;")), 1);
        QStringList entries { "  MsgFWAttitude;  ", "  MsgFWAirSpeed;", "  MsgFWHeight;",
            "  MsgFWLocation;    MsgFWGuiCtrl;", "  MsgFWGimbalFollowMe;    MsgFWGimbalFollowMe;" };
        if (type == PROTOCOL_FCS_FW)
            entries = QStringList { "  MsgVIBSupp;  " } + entries
                + QStringList { "  MsgFWRunTakeOff;    MsgRunTakeOff;",
                      "  MsgFWRunLanding;    MsgLanding;  MsgExternalLanding;" };
        int at = 0;
        for (const QString& entry : entries) {
            const int next = message.indexOf(entry, at);
            QVERIFY2(next >= 0, qPrintable(entry));
            at = next + entry.size();
        }
        for (const ZuChildPage* c : others)
            if (c->desc.imported) QVERIFY(message.contains(QLatin1String(c->desc.importKey)));
        fw.updateGNCVerType();
        fw.retranslate();
    }
};

KV_TEST(tst_FWContainer)
#include "tst_fwcontainer.moc"
