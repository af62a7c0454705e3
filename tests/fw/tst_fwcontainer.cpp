// The fixed-wing container: its page table by vehicle type, the list looks, the batch routing,
// the import messages and the orders of retranslation and version notices, with stand-ins in
// the rows whose pages are not built yet.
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
#include "zupendingpageform.h"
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

const char* const stubNames[] = { "vib", "att", "air", "hgt", "loc", "gim", "tto", "tld" };

// Stand-ins: attitude downloads and uploads in two steps; location and gimbal follow upload nothing.
FWParaCfgPageForm::StandIn stubs(QStringList failing = {})
{
    return [failing](FWParaCfgPageForm& form, FWParaCfgPageForm::Page page, const ZuChildDesc& desc) {
        const QString name = QLatin1String(stubNames[page]);
        const int down = page == FWParaCfgPageForm::Attitude ? 2 : 1;
        const int up = page == FWParaCfgPageForm::Location || page == FWParaCfgPageForm::GimbalFollow ? 0 : down;
        form.placeStandIn(page, desc, new StubPage(&form, name, down, up, !failing.contains(name)));
    };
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
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("fw") << 2
                            << QStringList { "BtnVIBSupp", "BtnFWAttitudePara", "BtnFWAirSpeedPara", "BtnFWHeightPara",
                                   "BtnFWLocationPara", "BtnGimbalFollowMe", "BtnTaxiingTakeOff", "BtnTaxiingLand" };
        QTest::newRow("qp") << 3
                            << QStringList { "BtnFWAttitudePara", "BtnFWAirSpeedPara", "BtnFWHeightPara",
                                   "BtnFWLocationPara", "BtnGimbalFollowMe" };
    }
    // Rows, captions and looks; the taxi entries keep the list's font and alignment.
    void pageTable()
    {
        QFETCH(int, type);
        QFETCH(QStringList, captions);
        Loop loop(type);
        FWParaCfgPageForm fw(nullptr, &loop.looper, stubs());
        QCOMPARE(fw.objectName(), QStringLiteral("FWParaCfgPageForm"));
        QCOMPARE(fw.windowTitle(), QStringLiteral("MsgFWParaConfigForm"));
        QCOMPARE(fw.minimumSize(), QSize(900, 600));
        QListWidget* list = fw.children().list();
        QCOMPARE(list->objectName(), QStringLiteral("listWidget_GuideII"));
        QCOMPARE(list->count(), captions.size());
        for (int row = 0; row < list->count(); ++row) {
            QListWidgetItem* item = list->item(row);
            QCOMPARE(item->text(), captions[row]);
            const bool taxi = captions[row].startsWith(QLatin1String("BtnTaxiing"));
            QCOMPARE(item->data(Qt::FontRole).isValid(), !taxi);
            QCOMPARE(item->data(Qt::TextAlignmentRole).isValid(), !taxi);
            // 80 high, or lower alike when the 600-high list does not hold them (eight FW entries).
            QCOMPARE(item->sizeHint(), QSize(80, type == 2 ? 75 : 80));
        }
        QCOMPARE(fw.vibPage() != nullptr, type == 2);
        QCOMPARE(fw.page(FWParaCfgPageForm::TaxiLanding) != nullptr, type == 2);
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(fw.children().stack()->currentWidget(),
            type == 2 ? static_cast<QWidget*>(fw.vibPage()) : fw.page(FWParaCfgPageForm::Attitude));
        list->setCurrentRow(3);
        QCOMPARE(fw.children().stack()->currentIndex(), 3);
        fw.switchContentWidget(nullptr, list->item(1));
        QCOMPARE(fw.children().stack()->currentIndex(), 1);
    }

    // The counts 1, 2, 1, 1, 1, 1, 1, 1 for an FW download (sum 9), upload sum 7; QP download sum 6.
    void batchRouting_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("download");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("sum");
        QTest::addColumn<QString>("runs");
        QTest::addColumn<bool>("routed");
        QTest::newRow("fw vibration") << 2 << true << 0 << 9 << "" << true;
        QTest::newRow("fw attitude 0") << 2 << true << 1 << 9 << "att:d0" << true;
        QTest::newRow("fw attitude 1") << 2 << true << 2 << 9 << "att:d1" << true;
        QTest::newRow("fw airspeed") << 2 << true << 3 << 9 << "air:d0" << true;
        QTest::newRow("fw taxi landing") << 2 << true << 8 << 9 << "tld:d0" << true;
        QTest::newRow("fw past the sum") << 2 << true << 9 << 9 << "" << false;
        QTest::newRow("fw upload taxi take-off") << 2 << false << 5 << 7 << "tto:u0" << true;
        QTest::newRow("fw upload taxi landing") << 2 << false << 6 << 7 << "tld:u0" << true;
        QTest::newRow("qp attitude") << 3 << true << 0 << 6 << "att:d0" << true;
        QTest::newRow("qp location") << 3 << true << 4 << 6 << "loc:d0" << true;
        QTest::newRow("qp gimbal follow") << 3 << true << 5 << 6 << "gim:d0" << true;
        QTest::newRow("fw refused by the page") << 2 << true << 4 << 9 << "hgt:d0" << false;
        QTest::newRow("qp upload past the sum") << 3 << false << 4 << 4 << "" << false;
    }
    void batchRouting()
    {
        QFETCH(int, type);
        QFETCH(bool, download);
        QFETCH(int, step);
        QFETCH(int, sum);
        QFETCH(QString, runs);
        QFETCH(bool, routed);
        Loop loop(type);
        FWParaCfgPageForm fw(nullptr, &loop.looper, stubs());
        // The routed page's own result is the container's.
        refusing() = QStringList { QStringLiteral("hgt") };
        fw.setTaskMode(download ? DOWNUP_TASK_DOWNLOAD_ALL : DOWNUP_TASK_UPLOAD_ALL);
        QCOMPARE(fw.taskStepCount(download), sum);
        calls().clear();
        QCOMPARE(fw.startTaskStep(download, step), routed);
        QCOMPARE(calls().join(QLatin1Char(',')), runs);
        refusing().clear();
    }

    // Retranslation and version notices: attitude to gimbal follow, (vibration), then taxi.
    void laterOrders()
    {
        Loop loop(2);
        FWParaCfgPageForm fw(nullptr, &loop.looper, stubs());
        const QStringList order { "att", "air", "hgt", "loc", "gim", "tto", "tld" };
        fw.updateGNCVerType();
        QCOMPARE(stubCalls(QStringLiteral(":version")), order);
        fw.retranslate();
        QCOMPARE(stubCalls(QStringLiteral(":retranslate")), order);
        QCOMPARE(fw.children().list()->item(2)->text(), QStringLiteral("BtnFWAirSpeedPara"));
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
        Loop loop(3);
        FWParaCfgPageForm fw(nullptr, &loop.looper, stubs(failing));
        QVERIFY(!fw.loadParaFromFile(QJsonObject(), false));
        QCOMPARE(fw.importMsg(), message.section(QStringLiteral("  MsgFWRunLanding"), 0, 0));
        QCOMPARE(stubCalls(QStringLiteral(":load")), QStringList({ "att", "air", "hgt", "loc", "gim" }));
        QCOMPARE(stubCalls(QStringLiteral(":missing")), failing.filter(QRegularExpression("att|air|hgt")));
        Loop fwLoop(2);
        FWParaCfgPageForm full(nullptr, &fwLoop.looper, stubs(failing));
        calls().clear();
        QJsonObject file;
        QVERIFY(!full.loadParaFromFile(file, false));
        QVERIFY(full.importMsg().endsWith(message));
        QCOMPARE(stubCalls(QStringLiteral(":load")), QStringList(std::begin(stubNames) + 1, std::end(stubNames)));
    }

    // The telemetry reaches every built page.
    void telemetryRelay()
    {
        Loop loop(2);
        FWParaCfgPageForm fw(nullptr, &loop.looper, stubs());
        DispatchedTelemetryData d;
        emit fw.readyDispatchTelemetry(d);
        for (int p = FWParaCfgPageForm::Attitude; p < FWParaCfgPageForm::PageCount; ++p)
            QCOMPARE(static_cast<StubPage*>(fw.page(FWParaCfgPageForm::Page(p)))->telemetry, 1);
    }

    // Without stand-ins: the built pages in their rows; the rows not built yet hold the
    // placeholder, which takes no part in the batch, the file or the telemetry.
    void placeholders_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("fw") << 2;
        QTest::newRow("qp") << 3;
    }
    void placeholders()
    {
        QFETCH(int, type);
        Loop loop(type);
        FWParaCfgPageForm fw(nullptr, &loop.looper);
        QVERIFY(fw.airspeedPage());
        QCOMPARE(fw.page(FWParaCfgPageForm::Airspeed), static_cast<QWidget*>(fw.airspeedPage()));
        QCOMPARE(fw.airspeedPage()->vehicleType(), type);
        QVERIFY(fw.attitudePage());
        QCOMPARE(fw.page(FWParaCfgPageForm::Attitude), static_cast<QWidget*>(fw.attitudePage()));
        QCOMPARE(fw.attitudePage()->vehicleType(), type);
        QVERIFY(qobject_cast<FWHeightForm*>(fw.page(FWParaCfgPageForm::Height)));
        QVERIFY(qobject_cast<FWLocationForm*>(fw.page(FWParaCfgPageForm::Location)));
        QVERIFY(qobject_cast<ZuFWGimbalFollowForm*>(fw.page(FWParaCfgPageForm::GimbalFollow)));
        for (int p = FWParaCfgPageForm::Height; p < FWParaCfgPageForm::PageCount; ++p) {
            QWidget* page = fw.page(FWParaCfgPageForm::Page(p));
            if (!page) continue;
            if (p == FWParaCfgPageForm::TaxiTakeOff) {
                QVERIFY(qobject_cast<ZuTaxiingTakeOffForm*>(page));
                continue;
            }
            if (p == FWParaCfgPageForm::TaxiLanding) {
                QVERIFY(qobject_cast<ZuTaxiingLandingForm*>(page));
                continue;
            }
            auto* pending = qobject_cast<ZuPendingPageForm*>(page);
            if (!pending) continue;
            QCOMPARE(pending->captionKey(), QLatin1String(FWParaCfgPageForm::pageTable()[size_t(p)].captionKey));
        }
        QCOMPARE(fw.children().list()->count(), type == 2 ? 8 : 5);
        // Vibration, taxi take-off and taxi landing (FW only, one step each), attitude (two
        // steps), airspeed, height, location and gimbal follow (one each); location and gimbal
        // follow take no upload-all step.
        QCOMPARE(fw.taskStepCount(true), (type == 2 ? 3 : 0) + 6);
        QCOMPARE(fw.taskStepCount(false), (type == 2 ? 3 : 0) + 4);
        QCOMPARE(int(fw.kits().size()), type == 2 ? 8 : 5);
        QJsonObject file;
        QVERIFY(fw.saveParaToFile(file));
        // An empty file: the airspeed and height pages name themselves once and add nothing of
        // their own; the attitude, location and gimbal pages add their own message after their
        // names.
        QVERIFY(!fw.loadParaFromFile(QJsonObject(), false));
        QCOMPARE(fw.importMsg().count(QLatin1String("  MsgFWAirSpeed;")), 1);
        QCOMPARE(fw.importMsg().count(QLatin1String("  MsgFWHeight;")), 1);
        QVERIFY(fw.importMsg().contains(QLatin1String("  MsgFWAttitude;  ")));
        QVERIFY(
            fw.importMsg().contains(QLatin1String("  MsgFWAirSpeed;  MsgFWHeight;  MsgFWLocation;    MsgFWGuiCtrl;")));
        if (type == 2)
            QVERIFY(fw.importMsg().contains(QLatin1String("  MsgFWGimbalFollowMe;    MsgFWGimbalFollowMe;  "
                                                          "MsgFWRunTakeOff;    MsgRunTakeOff;  MsgFWRunLanding;"))
                && fw.importMsg().endsWith(QLatin1String("  MsgFWRunLanding;    MsgLanding;  MsgExternalLanding;")));
        else
            QVERIFY(fw.importMsg().endsWith(QLatin1String("  MsgFWGimbalFollowMe;    MsgFWGimbalFollowMe;")));
        fw.updateGNCVerType();
        fw.retranslate();
    }
};

KV_TEST(tst_FWContainer)
#include "tst_fwcontainer.moc"
