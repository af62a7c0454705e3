// The multirotor container's page table: entries per controller, the batch routing in the
// batch order and the joined import message.
#include "containerrows.h"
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
#include "zumrgimbalfollowform.h"

#include <QListWidget>
#include <QStackedWidget>
#include <QtTest>

#include <algorithm>

namespace {

using looprig::Loop;

// Stands in for a page of a row: one step per direction, an import that fails on request.
class StubPage : public ZUPrivateWidget, public DownUpTaskItem {
    Q_OBJECT
public:
    StubPage(QWidget* parent, MsgLooper* looper, QString name, QStringList* calls)
        : ZUPrivateWidget(parent, looper)
        , name(std::move(name))
        , calls(calls)
    {
    }
    int taskStepCount(bool) override { return 1; }
    bool startTaskStep(bool isDownload, int step) override
    {
        *calls << QStringLiteral("%1:%2%3").arg(name, isDownload ? QStringLiteral("d") : QStringLiteral("u")).arg(step);
        return true;
    }
    bool saveParaToFile(QJsonObject& json) override
    {
        *calls << name + QStringLiteral(":save");
        json.insert(name, 1);
        return true;
    }
    bool loadParaFromFile(QJsonObject, bool) override
    {
        *calls << name + QStringLiteral(":load");
        return loads;
    }
    void clearImportState() { }
    void markImportMissing() { missing = true; }
    QString importMessage() const { return QStringLiteral("  own-") + name + QLatin1Char(';'); }

    QString name;
    QStringList* calls;
    bool loads = true;
    bool missing = false;
    int telemetry = 0;

public slots:
    void onDispatchTelemetry(DispatchedTelemetryData&) { ++telemetry; }
};

// A page that takes no telemetry.
class QuietPage : public ZUPrivateWidget {
    Q_OBJECT
public:
    using ZUPrivateWidget::ZUPrivateWidget;
};

using Row = MRParaCfgPageForm::Row;

// The short names of the rows the tests name; any other row goes by its caption key.
QString stubName(Row row)
{
    switch (row) {
    case MRParaCfgPageForm::RowVibration:
        return QStringLiteral("vib");
    case MRParaCfgPageForm::RowAngleVelocity:
        return QStringLiteral("angvel");
    case MRParaCfgPageForm::RowAttitude:
        return QStringLiteral("att");
    case MRParaCfgPageForm::RowHeight:
        return QStringLiteral("height");
    case MRParaCfgPageForm::RowLocation:
        return QStringLiteral("loc");
    case MRParaCfgPageForm::RowGimbalFollow:
        return QStringLiteral("gimbal");
    default:
        return QLatin1String(MRParaCfgPageForm::rows()[size_t(row)].desc.listKey);
    }
}

// The rows made for the controller, in row order.
QList<Row> createdRows(MsgLooper* looper)
{
    QList<Row> rows;
    for (int r : containertest::madeRows(MRParaCfgPageForm::rows(), ZuContainerPage::vehicleTypeOf(looper)))
        rows << Row(r);
    return rows;
}

// The rows the given order visits, by its ranks in the row table.
QStringList namesInOrder(MsgLooper* looper, ZuChildDesc::Order order)
{
    QStringList names;
    for (int r : containertest::rowsInOrder(MRParaCfgPageForm::rows(), ZuContainerPage::vehicleTypeOf(looper), order))
        names << stubName(Row(r));
    return names;
}

// What the stand-ins record, made before the container places them.
struct StubLog {
    QStringList calls;
    QList<StubPage*> pages;
};

// Stand-ins in every row.
class StubContainer : private StubLog, public MRParaCfgPageForm {
public:
    // quiet: the row whose page takes no telemetry (none by default).
    explicit StubContainer(MsgLooper* looper, int quiet = -1)
        : MRParaCfgPageForm(nullptr, looper, [this, quiet](MRParaCfgPageForm& form, Row r, const ZuChildDesc& desc) {
            if (r == quiet)
                form.placeStandIn(desc, new QuietPage(&form, form.looper()));
            else
                pages << form.placeStandIn(desc, new StubPage(&form, form.looper(), stubName(r), &calls));
            return true;
        })
    {
    }
    using StubLog::calls;
    using StubLog::pages;
};

} // namespace

class tst_MRContainer : public QObject {
    Q_OBJECT

private slots:
    // One entry per row of the table the controller has (MR every row, QP all but gimbal
    // follow); the vibration page first; every row holds its page and its kit.
    void entries_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("missing");
        QTest::newRow("mr") << 1 << 0;
        QTest::newRow("qp") << 3 << 1;
    }
    void entries()
    {
        KV_FETCH_VEHICLE(type);
        QFETCH(int, missing);
        Loop loop(type);
        MRParaCfgPageForm mr(nullptr, &loop.looper);
        const QList<Row> rows = createdRows(&loop.looper);
        const int entries = int(rows.size());
        QCOMPARE(entries, MRParaCfgPageForm::RowCount - missing);
        QCOMPARE(rows.contains(MRParaCfgPageForm::RowGimbalFollow), type == PROTOCOL_FCS_MR);
        QCOMPARE(mr.objectName(), QStringLiteral("MRParaCfgPageForm"));
        QCOMPARE(mr.size(), QSize(900, 600));
        QCOMPARE(mr.minimumSize(), QSize(900, 600));
        QCOMPARE(mr.windowTitle(), QStringLiteral("MsgMRParaCfgForm"));
        QListWidget* list = mr.children().list();
        QCOMPARE(list->objectName(), QStringLiteral("listWidget_GuideII"));
        QCOMPARE(list->size(), QSize(80, 600));
        QCOMPARE(list->viewMode(), QListView::IconMode);
        QCOMPARE(list->count(), entries);
        QCOMPARE(mr.children().stack()->count(), entries);
        const std::pair<Row, const char*> keys[] = { { MRParaCfgPageForm::RowVibration, "BtnVIBSupp" },
            { MRParaCfgPageForm::RowAngleVelocity, "BtnMRAngleVelocityPara" },
            { MRParaCfgPageForm::RowAttitude, "BtnMRAttitudePara" },
            { MRParaCfgPageForm::RowHeight, "BtnMRHeightPara" },
            { MRParaCfgPageForm::RowLocation, "BtnMRLocationPara" },
            { MRParaCfgPageForm::RowGimbalFollow, "BtnGimbalFollowMe" } };
        for (const auto& k : keys)
            if (rows.contains(k.first))
                QCOMPARE(list->item(mr.children().indexOfRow(k.first))->text(), QLatin1String(k.second));
        for (int r = 0; r < entries; ++r) {
            QCOMPARE(list->item(r)->text(), QLatin1String(MRParaCfgPageForm::rows()[size_t(rows[r])].desc.listKey));
            QCOMPARE(list->item(r)->sizeHint(), QSize(80, 80));
        }
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(int(MRParaCfgPageForm::RowVibration), 0);
        QCOMPARE(mr.children().stack()->currentWidget(), mr.vibPage());
        const auto stacked = [&mr](Row row) { return mr.children().stack()->widget(mr.children().indexOfRow(row)); };
        QCOMPARE(stacked(MRParaCfgPageForm::RowAttitude), mr.attitudePage());
        QCOMPARE(stacked(MRParaCfgPageForm::RowAngleVelocity), mr.angleVelocityPage());
        QCOMPARE(stacked(MRParaCfgPageForm::RowHeight), mr.heightPage());
        QCOMPARE(stacked(MRParaCfgPageForm::RowLocation), mr.locationPage());
        QCOMPARE(mr.gimbalFollowPage() != nullptr, type == PROTOCOL_FCS_MR);
        if (type == PROTOCOL_FCS_MR) QCOMPARE(stacked(MRParaCfgPageForm::RowGimbalFollow), mr.gimbalFollowPage());
        QCOMPARE(mr.taskStepCount(true), entries);
        QCOMPARE(mr.taskStepCount(false), entries);
        // The named pages' kits in their rows; the container's kits are the rows' in row order.
        std::vector<std::pair<Row, ZuParaPageKit*>> named { { MRParaCfgPageForm::RowVibration, mr.vibPage()->kit() },
            { MRParaCfgPageForm::RowAngleVelocity, mr.angleVelocityPage()->kit() },
            { MRParaCfgPageForm::RowAttitude, mr.attitudePage()->kit() },
            { MRParaCfgPageForm::RowHeight, mr.heightPage()->kit() },
            { MRParaCfgPageForm::RowLocation, mr.locationPage()->kit() } };
        if (type == PROTOCOL_FCS_MR)
            named.push_back({ MRParaCfgPageForm::RowGimbalFollow, mr.gimbalFollowPage()->kit() });
        const std::vector<ZuChildPage>& pages = mr.children().pages();
        QCOMPARE(int(pages.size()), entries);
        for (const auto& n : named)
            QCOMPARE(pages[size_t(mr.children().indexOfRow(n.first))].kits(), std::vector<ZuParaPageKit*> { n.second });
        std::vector<ZuParaPageKit*> kits;
        for (const ZuChildPage& c : pages) {
            QVERIFY(c.kits);
            for (ZuParaPageKit* k : c.kits())
                kits.push_back(k);
        }
        QCOMPARE(mr.kits(), kits);
        QJsonObject json;
        QVERIFY(mr.saveParaToFile(json));
        QVERIFY(!json.isEmpty());
        list->setCurrentRow(2);
        QCOMPARE(mr.children().stack()->currentIndex(), 2);
    }

    // Global steps in the batch order: attitude, angular velocity, height, location, gimbal
    // follow, vibration (each row at its batch place in the table); one past the sum is
    // refused.
    void batchRouting_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("named");
        QTest::newRow("mr") << 1 << QStringList { "att", "angvel", "height", "loc", "gimbal", "vib" };
        QTest::newRow("qp") << 3 << QStringList { "att", "angvel", "height", "loc", "vib" };
    }
    void batchRouting()
    {
        KV_FETCH_VEHICLE(type);
        QFETCH(QStringList, named);
        Loop loop(type);
        StubContainer c(&loop.looper);
        const QStringList order = namesInOrder(&loop.looper, ZuChildDesc::BatchOrder);
        const int sum = int(createdRows(&loop.looper).size());
        QCOMPARE(c.taskStepCount(true), sum);
        QStringList runs;
        for (int step = 0; step < sum; ++step) {
            c.calls.clear();
            QVERIFY(c.startTaskStep(true, step));
            QCOMPARE(c.calls.size(), 1);
            QVERIFY(c.calls[0].endsWith(QLatin1String(":d0")));
            runs << c.calls[0].chopped(3);
        }
        QCOMPARE(runs, order);
        QCOMPARE(containertest::keptInOrder(runs, named), named);
        c.calls.clear();
        QVERIFY(!c.startTaskStep(true, sum));
        QVERIFY(c.calls.isEmpty());
    }

    // Export and import visit attitude, vibration, angular velocity, height, location, gimbal
    // follow (each row at its file place in the table); a failing page is named, with its own
    // message except the angular-velocity page.
    void fileOrderAndImportJoin_data()
    {
        QTest::addColumn<QStringList>("failing");
        QTest::addColumn<QString>("message");
        QTest::newRow("none") << QStringList() << "";
        QTest::newRow("attitude") << QStringList { "att" } << "  MsgMRAttitude;    own-att;";
        QTest::newRow("angular velocity") << QStringList { "angvel" } << "  MsgMRAngleVelocity;";
        QTest::newRow("vibration and height")
            << QStringList { "height", "vib" } << "  MRVIBAnalyze;    own-vib;  MsgMRHeight;    own-height;";
    }
    void fileOrderAndImportJoin()
    {
        QFETCH(QStringList, failing);
        QFETCH(QString, message);
        Loop loop(PROTOCOL_FCS_MR);
        StubContainer c(&loop.looper);
        const QStringList named { "att", "vib", "angvel", "height", "loc", "gimbal" };
        const QStringList exportOrder = namesInOrder(&loop.looper, ZuChildDesc::ExportOrder);
        const QStringList importOrder = namesInOrder(&loop.looper, ZuChildDesc::ImportOrder);
        QCOMPARE(containertest::keptInOrder(exportOrder, named), named);
        QCOMPARE(containertest::keptInOrder(importOrder, named), named);
        for (StubPage* p : c.pages)
            p->loads = !failing.contains(p->name);
        QJsonObject json;
        QVERIFY(c.saveParaToFile(json));
        QStringList saves;
        for (const QString& n : exportOrder)
            saves << n + QStringLiteral(":save");
        QCOMPARE(c.calls, saves);
        c.calls.clear();
        QCOMPARE(c.loadParaFromFile(json, true), failing.isEmpty());
        QCOMPARE(c.importMsg(), message);
        QStringList loads;
        for (const QString& n : importOrder)
            loads << n + QStringLiteral(":load");
        QCOMPARE(c.calls, loads);
        for (StubPage* p : c.pages)
            QCOMPARE(p->missing, failing.contains(p->name));
    }

    // A row whose page takes no telemetry is placed like the others; the rest still get it.
    void rowWithoutTelemetry()
    {
        Loop loop(PROTOCOL_FCS_MR);
        StubContainer c(&loop.looper, MRParaCfgPageForm::RowVibration);
        QCOMPARE(c.children().stack()->count(), int(createdRows(&loop.looper).size()));
        DispatchedTelemetryData d;
        emit c.readyDispatchTelemetry(d);
        QVERIFY(!c.pages.isEmpty());
        for (StubPage* p : c.pages)
            QCOMPARE(p->telemetry, 1);
    }
};

KV_TEST(tst_MRContainer)
#include "tst_mrcontainer.moc"
