// The advanced container: its entries per vehicle type, the batch routing through the take-off
// page and the protection row, the joined import message, batch modes and model notices.
#include "advancedcfgpageform.h"
#include "advancedpages.h"
#include "autotomrform.h"
#include "containerrows.h"
#include "kvtest.h"
#include "msglooper.h"
#include "protectfuncform.h"
#include "ui_autotomrform.h"

#include <QListWidget>
#include <QStackedWidget>
#include <QtTest>

namespace {

struct Loop {
    explicit Loop(PROTOCOL_TYPE type)
    {
        paratest::prepareRegistry(type == PROTOCOL_NONE ? PROTOCOL_FCS_MR : type);
        looper.initLooper(nullptr, type, COMM_DEVICE_UDP, nullptr, 0, nullptr, 0);
    }
    ~Loop() { delete looper.protocol(); }
    MsgLooper looper;
};

// The protection row's stand-in of the tests: a fixed step count, an import that fails on
// request, the steps it was given.
class StubProtect : public ZUPrivateWidget, public DownUpTaskItem {
    Q_OBJECT
public:
    StubProtect(QWidget* parent, MsgLooper* looper)
        : ZUPrivateWidget(parent, looper)
    {
    }
    int taskStepCount(bool) override { return steps; }
    void setTaskMode(DownUpTaskMode mode) override
    {
        DownUpTaskItem::setTaskMode(mode);
        modes << int(mode);
    }
    bool startTaskStep(bool, int step) override
    {
        started << step;
        return accepts;
    }
    bool loadParaFromFile(QJsonObject, bool) override { return loads; }
    QString importMsg() const { return QStringLiteral("MsgEnergyPower;  own"); }
    void updateFCModel() { ++notices; }

    int steps = 10;
    bool accepts = true;
    bool loads = true;
    int notices = 0;
    QList<int> started;
    QList<int> modes;
};

// A row the tests do not name: no batch steps, an import that passes.
class IdleRow : public ZUPrivateWidget {
    Q_OBJECT
public:
    using ZUPrivateWidget::ZUPrivateWidget;
    bool loadParaFromFile(QJsonObject, bool) override { return true; }
};

bool namedRow(int row)
{
    return row == AdvancedCfgPageForm::RowMrTakeOff || row == AdvancedCfgPageForm::RowFwTakeOff
        || row == AdvancedCfgPageForm::RowQpTakeOff || row == AdvancedCfgPageForm::RowProtect;
}

// The stand-in in the protection row, idle ones in the rows the tests do not name; the
// take-off pages are the program's.
AdvancedCfgPageForm::StandIn stubIn(StubProtect** out)
{
    return [out](AdvancedCfgPageForm& form, AdvancedCfgPageForm::Row row, const ZuChildDesc& desc) {
        if (row == AdvancedCfgPageForm::RowProtect)
            *out = form.placeStandIn(desc, new StubProtect(&form, form.looper()));
        else if (!namedRow(row))
            form.placeStandIn(desc, new IdleRow(&form, form.looper()));
        return row == AdvancedCfgPageForm::RowProtect || !namedRow(row);
    };
}

// The batch step of the protection row's step own: the steps of the rows before it in the
// batch order added.
int protectBatchStep(AdvancedCfgPageForm& form, PROTOCOL_TYPE type, int own)
{
    int before = 0;
    for (int r : containertest::rowsInOrder(AdvancedCfgPageForm::rows(), type, ZuChildDesc::BatchOrder)) {
        if (r == AdvancedCfgPageForm::RowProtect) return before + own;
        if (auto* item = form.rowPage<DownUpTaskItem>(r)) before += item->taskStepCount(true);
    }
    return -1;
}

} // namespace

class tst_AdvContainer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)); }

    // Types 1 to 3 list the take-off entry first, then protection; another type only protection;
    // the table's other rows among them.
    void entries_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("steps");
        QTest::newRow("none") << 0 << 1 << 0;
        QTest::newRow("mr") << 1 << 2 << 3;
        QTest::newRow("fw") << 2 << 2 << 5;
        QTest::newRow("qp") << 3 << 2 << 6;
    }
    void entries()
    {
        KV_FETCH_VEHICLE(type);
        QFETCH(int, entries);
        QFETCH(int, steps);
        Loop loop(type);
        AdvancedCfgPageForm form(nullptr, &loop.looper);
        QCOMPARE(form.objectName(), QStringLiteral("AdvancedCfgPageForm"));
        QCOMPARE(form.windowTitle(), QStringLiteral("MsgAdvanConfigForm"));
        QCOMPARE(form.minimumSize(), QSize(900, 600));
        QListWidget* list = form.children().list();
        QCOMPARE(list->objectName(), QStringLiteral("listWidget_AdvancedGuideII"));
        QCOMPARE(list->width(), 80);
        QCOMPARE(list->viewMode(), QListView::IconMode);
        QCOMPARE(list->iconSize(), QSize(80, 76));
        const QStringList captions = containertest::listKeys(AdvancedCfgPageForm::rows(), type);
        QCOMPARE(captions.count(QStringLiteral("BtnAutoTOL")) + captions.count(QStringLiteral("BtnProtectFeature")),
            entries);
        QCOMPARE(list->count(), captions.size());
        QCOMPARE(form.children().stack()->count(), captions.size());
        for (int index = 0; index < list->count(); ++index)
            QCOMPARE(list->item(index)->text(), captions[index]);
        const int protectIndex = form.children().indexOfRow(AdvancedCfgPageForm::RowProtect);
        QCOMPARE(list->item(protectIndex)->text(), QStringLiteral("BtnProtectFeature"));
        QCOMPARE(form.children().stack()->widget(protectIndex), static_cast<QWidget*>(form.protectPage()));
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(bool(form.takeOffPage()), entries == 2);
        if (entries == 2) {
            QCOMPARE(list->item(0)->text(), QStringLiteral("BtnAutoTOL"));
            QCOMPARE(form.children().stack()->widget(0), form.takeOffPage());
            QCOMPARE(list->item(0)->sizeHint(), QSize(80, 80));
        }
        QCOMPARE(bool(form.mrPage()), type == PROTOCOL_FCS_MR);
        // The take-off steps, the protection container's and the other rows'.
        const int protect = form.protectPage()->taskStepCount(true);
        std::vector<int> named;
        for (int r = 0; r < AdvancedCfgPageForm::RowCount; ++r)
            if (namedRow(r)) named.push_back(r);
        const auto others = containertest::otherRows(form.children(), named);
        QCOMPARE(form.taskStepCount(true), steps + protect + containertest::stepsOf(others, true));
        QCOMPARE(form.taskStepCount(false), steps + protect + containertest::stepsOf(others, false));
        list->setCurrentRow(protectIndex);
        QCOMPARE(form.children().stack()->currentIndex(), protectIndex);
    }

    // Take-off count 3 and protection count 10: step 2 is the take-off page's step 2, the next
    // ten the protection row's 0 to 9, the one after refused; vehicle type 0 has no take-off
    // positions. A step is the take-off page's own (protectStep -1) or counted from the
    // protection row's place in the batch order.
    void batchRouting_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("protectStep"); // -1: a take-off step; 10: past the sum
        QTest::addColumn<int>("takeOffId"); // the take-off request sent, 0: none
        QTest::addColumn<bool>("result");
        QTest::newRow("mr 2") << 1 << 2 << -1 << int(paratest::wireIdOf("AutoLandThrdPara", PROTOCOL_FCS_MR)) << true;
        QTest::newRow("mr 0") << 1 << 0 << -1 << int(paratest::wireIdOf("MRLandingCtrlPara", PROTOCOL_FCS_MR)) << true;
        QTest::newRow("mr 1") << 1 << 1 << -1 << int(paratest::wireIdOf("MRTakeOffCtrlPara", PROTOCOL_FCS_MR)) << true;
        QTest::newRow("mr 3") << 1 << -1 << 0 << 0 << true;
        QTest::newRow("mr 12") << 1 << -1 << 9 << 0 << true;
        QTest::newRow("mr 13") << 1 << -1 << 10 << 0 << false;
        QTest::newRow("none 0") << 0 << -1 << 0 << 0 << true;
        QTest::newRow("none 10") << 0 << -1 << 10 << 0 << false;
    }
    void batchRouting()
    {
        KV_FETCH_VEHICLE(type);
        QFETCH(int, step);
        QFETCH(int, protectStep);
        QFETCH(int, takeOffId);
        QFETCH(bool, result);
        Loop loop(type);
        StubProtect* protect = nullptr;
        AdvancedCfgPageForm form(nullptr, &loop.looper, stubIn(&protect));
        QVERIFY(protect);
        QList<int> sent;
        if (form.mrPage())
            form.mrPage()->kit()->setSender([&sent](const MsgLooper::RequestBuilder& build) {
                uchar len = 0;
                const uchar* r = build(paratest::protocolOf(PROTOCOL_FCS_MR), len);
                if (r) sent << (((r[2] << 8) | r[3]) & 0xFFF);
                return r != nullptr;
            });
        form.setTaskMode(DOWNUP_TASK_DOWNLOAD_ALL);
        QCOMPARE(form.taskStepCount(true), (type == PROTOCOL_FCS_MR ? 3 : 0) + 10);
        if (protectStep >= 0) step = protectBatchStep(form, type, protectStep);
        QCOMPARE(form.startTaskStep(true, step), result);
        QCOMPARE(protect->started, protectStep < 0 || protectStep >= 10 ? QList<int>() : QList<int> { protectStep });
        QCOMPARE(sent, takeOffId ? QList<int> { takeOffId } : QList<int>());
    }

    // A child's refused step fails the container's step at once.
    void refusedStepFails()
    {
        Loop loop(PROTOCOL_FCS_MR);
        StubProtect* protect = nullptr;
        AdvancedCfgPageForm form(nullptr, &loop.looper, stubIn(&protect));
        protect->accepts = false;
        QCOMPARE(form.taskStepCount(false), 13);
        QVERIFY(!form.startTaskStep(false, protectBatchStep(form, PROTOCOL_FCS_MR, 0)));
        QVERIFY(!form.startTaskStep(false, protectBatchStep(form, PROTOCOL_FCS_MR, 9)));
        // The MR page refuses a step beyond its three.
        QVERIFY(!form.mrPage()->startTaskStep(false, 3));
    }

    // MR's failing import names the page only; a failing protection import adds its own message.
    void importMessage_data()
    {
        QTest::addColumn<bool>("withTakeOff");
        QTest::addColumn<bool>("protectLoads");
        QTest::addColumn<QString>("message");
        QTest::newRow("take-off") << false << true << QStringLiteral("  MsgAutoTOL;");
        QTest::newRow("protection") << true << false << QStringLiteral("  MsgEnergyPower;  own;");
        QTest::newRow("both") << false << false << QStringLiteral("  MsgAutoTOL;  MsgEnergyPower;  own;");
    }
    void importMessage()
    {
        QFETCH(bool, withTakeOff);
        QFETCH(bool, protectLoads);
        QFETCH(QString, message);
        Loop loop(PROTOCOL_FCS_MR);
        StubProtect* protect = nullptr;
        AdvancedCfgPageForm form(nullptr, &loop.looper, stubIn(&protect));
        protect->loads = protectLoads;
        QJsonObject json;
        if (withTakeOff) {
            ZuPlaneParaManage& reg = ZuKeldroInstance::instance()->paraManage;
            for (const char* name : { "MRTakeOffCtrlPara", "MRLandingCtrlPara", "AutoLandThrdPara" }) {
                const QString key = QLatin1String(zucat::kKeyPrefix) + QLatin1String(name);
                int size = 0;
                uchar* block = reg.getParaData(key, size);
                QVERIFY(reg.setParaData(key, block, size));
                reg.paraToJson(key, json);
            }
        }
        QCOMPARE(form.loadParaFromFile(json, true), false);
        QCOMPARE(form.importMsg(), message);
        if (!withTakeOff) {
            // Every group of the page is orange after the failed import.
            const QColor orange(255, 140, 80, 200);
            for (QWidget* g : { static_cast<QWidget*>(form.mrPage()->form()->groupBox_AutoTakeoffPara),
                     static_cast<QWidget*>(form.mrPage()->form()->groupBox_AutoLandPara),
                     static_cast<QWidget*>(form.mrPage()->form()->groupBox_LaserHeightLandPara) })
                QCOMPARE(g->palette().color(g->backgroundRole()), orange);
        }
    }

    // Mode 1 reaches the page (its buttons disabled) and the protection row; mode 0 enables them.
    void taskModes()
    {
        Loop loop(PROTOCOL_FCS_MR);
        StubProtect* protect = nullptr;
        AdvancedCfgPageForm form(nullptr, &loop.looper, stubIn(&protect));
        Ui::AutoToMrForm* ui = form.mrPage()->form();
        form.setTaskMode(DOWNUP_TASK_DOWNLOAD_ALL);
        for (QWidget* b :
            { static_cast<QWidget*>(ui->btn_AutoTakeoffDownload), static_cast<QWidget*>(ui->btn_AutoLandUpload),
                static_cast<QWidget*>(ui->btn_LaserHeightLandDownload) })
            QVERIFY(!b->isEnabled());
        form.setTaskMode(DOWNUP_TASK_MANUAL);
        QVERIFY(ui->btn_AutoTakeoffDownload->isEnabled());
        QVERIFY(ui->btn_LaserHeightLandUpload->isEnabled());
        QCOMPARE(protect->modes, (QList<int> { 1, 0 }));
    }

    // The batch handler reaches the take-off page and the protection container's pages.
    void childHandlers()
    {
        Loop loop(PROTOCOL_FCS_MR);
        AdvancedCfgPageForm form(nullptr, &loop.looper);
        advtest::StepCounter handler;
        form.setChildTaskHandler(&handler);
        QCOMPARE(form.mrPage()->taskHandler(), static_cast<IDownUpTaskHandler*>(&handler));
        QCOMPARE(form.protectPage()->dlNavPage()->taskHandler(), static_cast<IDownUpTaskHandler*>(&handler));
        QCOMPARE(form.protectPage()->attMgrPage()->taskHandler(), static_cast<IDownUpTaskHandler*>(&handler));
    }

    // A retranslation sets the entry captions again and reaches the take-off page.
    void retranslation()
    {
        Loop loop(PROTOCOL_FCS_MR);
        AdvancedCfgPageForm form(nullptr, &loop.looper);
        form.children().list()->item(0)->setText(QStringLiteral("x"));
        form.mrPage()->form()->btnTabLandPara->setText(QStringLiteral("x"));
        form.retranslate();
        QCOMPARE(form.children().list()->item(0)->text(), QStringLiteral("BtnAutoTOL"));
        QCOMPARE(form.mrPage()->form()->btnTabLandPara->text(), QStringLiteral("BtnTabLandPara"));
    }
};

KV_TEST(tst_AdvContainer)
#include "tst_advcontainer.moc"
