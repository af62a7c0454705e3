// The multirotor container's page table: entries per controller, the batch routing in the
// batch order and the joined import message.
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

public slots:
    void onDispatchTelemetry(DispatchedTelemetryData&) { }
};

class StubContainer : public MRParaCfgPageForm {
public:
    explicit StubContainer(MsgLooper* looper)
        : MRParaCfgPageForm(nullptr, looper, Empty)
    {
        const char* names[RowCount] = { "vib", "angvel", "att", "height", "loc", "gimbal" };
        for (int r = 0; r < RowCount; ++r)
            if (rowCreated(Row(r), looper))
                pages[r] = placeRow(Row(r), new StubPage(this, looper, QLatin1String(names[r]), &calls));
    }
    QStringList calls;
    StubPage* pages[RowCount] = {};
};

} // namespace

class tst_MRContainer : public QObject {
    Q_OBJECT

private slots:
    // MR six entries, QP five (no gimbal follow); the vibration page first; every row holds
    // its page and its kit.
    void entries_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("entries");
        QTest::newRow("mr") << 1 << 6;
        QTest::newRow("qp") << 3 << 5;
    }
    void entries()
    {
        QFETCH(int, type);
        QFETCH(int, entries);
        Loop loop(type);
        MRParaCfgPageForm mr(nullptr, &loop.looper);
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
        const char* keys[] = { "BtnVIBSupp", "BtnMRAngleVelocityPara", "BtnMRAttitudePara", "BtnMRHeightPara",
            "BtnMRLocationPara", "BtnGimbalFollowMe" };
        for (int r = 0; r < entries; ++r) {
            QCOMPARE(list->item(r)->text(), QLatin1String(keys[r]));
            QCOMPARE(list->item(r)->sizeHint(), QSize(80, 80));
        }
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(mr.children().stack()->currentWidget(), mr.vibPage());
        QCOMPARE(mr.children().stack()->widget(MRParaCfgPageForm::RowAttitude), mr.attitudePage());
        QCOMPARE(mr.children().stack()->widget(MRParaCfgPageForm::RowAngleVelocity), mr.angleVelocityPage());
        QCOMPARE(mr.children().stack()->widget(MRParaCfgPageForm::RowHeight), mr.heightPage());
        QCOMPARE(mr.children().stack()->widget(MRParaCfgPageForm::RowLocation), mr.locationPage());
        QCOMPARE(mr.gimbalFollowPage() != nullptr, type == 1);
        if (type == 1)
            QCOMPARE(mr.children().stack()->widget(MRParaCfgPageForm::RowGimbalFollow), mr.gimbalFollowPage());
        QCOMPARE(mr.taskStepCount(true), entries);
        QCOMPARE(mr.taskStepCount(false), entries);
        std::vector<ZuParaPageKit*> kits { mr.vibPage()->kit(), mr.angleVelocityPage()->kit(), mr.attitudePage()->kit(),
            mr.heightPage()->kit(), mr.locationPage()->kit() };
        if (type == 1) kits.push_back(mr.gimbalFollowPage()->kit());
        QCOMPARE(mr.kits(), kits);
        QJsonObject json;
        QVERIFY(mr.saveParaToFile(json));
        QVERIFY(!json.isEmpty());
        list->setCurrentRow(2);
        QCOMPARE(mr.children().stack()->currentIndex(), 2);
    }

    // Global steps in the batch order: attitude, angular velocity, height, location, gimbal
    // follow, vibration; one past the sum is refused.
    void batchRouting_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("runs");
        QTest::newRow("mr 0") << 1 << 0 << "att:d0";
        QTest::newRow("mr 1") << 1 << 1 << "angvel:d0";
        QTest::newRow("mr 2") << 1 << 2 << "height:d0";
        QTest::newRow("mr 3") << 1 << 3 << "loc:d0";
        QTest::newRow("mr 4") << 1 << 4 << "gimbal:d0";
        QTest::newRow("mr 5") << 1 << 5 << "vib:d0";
        QTest::newRow("mr 6") << 1 << 6 << "";
        QTest::newRow("qp 3") << 3 << 3 << "loc:d0";
        QTest::newRow("qp 4") << 3 << 4 << "vib:d0";
        QTest::newRow("qp 5") << 3 << 5 << "";
    }
    void batchRouting()
    {
        QFETCH(int, type);
        QFETCH(int, step);
        QFETCH(QString, runs);
        Loop loop(type);
        StubContainer c(&loop.looper);
        QCOMPARE(c.taskStepCount(true), type == 1 ? 6 : 5);
        QCOMPARE(c.startTaskStep(true, step), !runs.isEmpty());
        QCOMPARE(c.calls.join(QLatin1Char(',')), runs);
    }

    // Export and import visit attitude, vibration, angular velocity, height, location, gimbal
    // follow; a failing page is named, with its own message except the angular-velocity page.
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
        Loop loop(1);
        StubContainer c(&loop.looper);
        for (StubPage* p : c.pages)
            p->loads = !failing.contains(p->name);
        QJsonObject json;
        QVERIFY(c.saveParaToFile(json));
        QCOMPARE(c.calls.join(QLatin1Char(',')),
            QStringLiteral("att:save,vib:save,angvel:save,height:save,loc:save,gimbal:save"));
        c.calls.clear();
        QCOMPARE(c.loadParaFromFile(json, true), failing.isEmpty());
        QCOMPARE(c.importMsg(), message);
        QCOMPARE(c.calls.join(QLatin1Char(',')),
            QStringLiteral("att:load,vib:load,angvel:load,height:load,loc:load,gimbal:load"));
        for (StubPage* p : c.pages)
            QCOMPARE(p->missing, failing.contains(p->name));
    }
};

KV_TEST(tst_MRContainer)
#include "tst_mrcontainer.moc"
