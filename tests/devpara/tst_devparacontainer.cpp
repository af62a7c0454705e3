// The device-parameter container on a stand-in motor page: the vehicle-type and step-count gate
// of the batch, the import message, the export result, retranslation and the version notice.
#include "containerrows.h"
#include "kvtest.h"
#include "looprig.h"
#include "msglooper.h"
#include "zudevparapageform.h"
#include "zukeldroinstance.h"
#include "zumotormonitorparaform.h"

#include <QListWidget>
#include <QStackedWidget>
#include <QtTest>

namespace {

struct MotorSetup {
    int steps = 4;
    bool saves = true;
    bool loads = true;
    QString message;
};

MotorSetup& nextMotor()
{
    static MotorSetup s;
    return s;
}

// Records every call the container forwards.
class StandInMotorPage : public ZUPrivateWidget, public DownUpTaskItem, public IMsgHandler {
    Q_OBJECT
public:
    StandInMotorPage(QWidget* parent, MsgLooper* looper)
        : ZUPrivateWidget(parent, looper)
        , setup(nextMotor())
    {
    }

    void setProtocol(ZUFcsProtocolBase*) { }
    int taskStepCount(bool) override { return setup.steps; }
    bool startTaskStep(bool isDownload, int step) override
    {
        calls << QStringLiteral("step%1%2").arg(isDownload ? QStringLiteral("d") : QStringLiteral("u")).arg(step);
        return false;
    }
    void setTaskMode(DownUpTaskMode mode) override
    {
        DownUpTaskItem::setTaskMode(mode);
        calls << QStringLiteral("mode%1").arg(int(mode));
    }
    bool saveParaToFile(QJsonObject& json) override
    {
        json.insert(QStringLiteral("motor"), true);
        return setup.saves;
    }
    bool loadParaFromFile(QJsonObject, bool realLoad) override
    {
        calls << QStringLiteral("load%1").arg(int(realLoad));
        return setup.loads;
    }
    void retranslate() override { calls << QStringLiteral("retranslate"); }
    void updateGNCVerType() override { calls << QStringLiteral("version"); }
    void handleMessage(const tdu1*, int, bool) override { }
    void clearImportState() { calls << QStringLiteral("clear"); }
    void markImportMissing() { calls << QStringLiteral("missing"); }
    QString importMessage() const { return setup.message; }

    MotorSetup setup;
    QStringList calls;
};

// Idle pages in the rows other than the motor's, the program's motor page.
ZuDevParaPageForm::StandIn idleOthers()
{
    return [](ZuDevParaPageForm& form, ZuDevParaPageForm::Row row, const ZuChildDesc& desc) {
        if (row == ZuDevParaPageForm::RowMotor) return false;
        form.placeStandIn(desc, new containertest::IdleRow(&form, form.looper()));
        return true;
    };
}

// The container with the stand-in in its motor row, idle pages in the table's other rows.
class Container : public ZuDevParaPageForm {
public:
    explicit Container(MsgLooper* looper, MotorSetup setup = MotorSetup())
        : ZuDevParaPageForm(nullptr, looper,
            [setup](ZuDevParaPageForm& form, Row row, const ZuChildDesc& desc) {
                if (row != RowMotor) {
                    form.placeStandIn(desc, new containertest::IdleRow(&form, form.looper()));
                    return true;
                }
                nextMotor() = setup;
                form.placeStandIn(desc, new StandInMotorPage(&form, form.looper()));
                return true;
            })
        , motor(rowPage<StandInMotorPage>(RowMotor))
    {
    }
    StandInMotorPage* motor;
};

using looprig::Loop;

QString text(const char* key)
{
    return QCoreApplication::translate("ZuDevParaPageForm", key);
}

// The batch steps of the rows other than the motor's.
int otherSteps(const ZuDevParaPageForm& c)
{
    return containertest::stepsOf(
        containertest::otherRows(c.children(), std::vector<int> { ZuDevParaPageForm::RowMotor }), true);
}

} // namespace

class tst_DevParaContainer : public QObject {
    Q_OBJECT

private slots:
    // The widgets the main window relies on.
    void layout()
    {
        Loop loop(PROTOCOL_FCS_MR);
        const tVer unknown { 0xFF, 0, 0, 0 };
        ZuKeldroInstance::instance()->setGNCVer(&unknown);
        ZuDevParaPageForm c(nullptr, &loop.looper, idleOthers());
        QCOMPARE(c.objectName(), QStringLiteral("ZuDevParaPageForm"));
        QCOMPARE(c.size(), QSize(900, 600));
        QCOMPARE(c.windowTitle(), text("MsgBasicConfigForm"));
        QCOMPARE(c.vehicleType(), PROTOCOL_FCS_MR);
        auto* list = c.findChild<QListWidget*>(QStringLiteral("listWidget_BasicGuideII"));
        QVERIFY(list);
        // An entry for each row of the table, the motor's among them.
        const QStringList keys = containertest::listKeys(ZuDevParaPageForm::rows(), PROTOCOL_FCS_MR);
        QCOMPARE(list->count(), keys.size());
        for (int i = 0; i < list->count(); ++i)
            QCOMPARE(list->item(i)->text(), text(keys[i].toLatin1().constData()));
        const int motor = c.children().indexOfRow(ZuDevParaPageForm::RowMotor);
        QCOMPARE(list->item(motor)->text(), text("BtnMotorSetting"));
        QCOMPARE(list->currentRow(), 0);
        auto* holder = c.findChild<QWidget*>(QStringLiteral("horizontalLayoutWidget"));
        QVERIFY(holder);
        QCOMPARE(holder->geometry(), QRect(80, 0, 821, 601));
        QVERIFY(c.motorPage());
        QCOMPARE(c.children().stack()->widget(motor), c.motorPage());
        QCOMPARE(c.children().stack()->currentIndex(), 0);
        // Before the firmware version is known the motor page takes no batch step.
        QVERIFY(qobject_cast<ZuMotorMonitorParaForm*>(c.motorPage()));
        const int total = c.taskStepCount(true);
        QCOMPARE(total, otherSteps(c));
        QVERIFY(!c.startTaskStep(true, total));
        QJsonObject json;
        QVERIFY(c.saveParaToFile(json));
        QVERIFY(c.loadParaFromFile(json, true));
        QVERIFY(c.importMsg().isEmpty());
    }

    // Steps run only for vehicle types 1 to 3 and only below the last counted steps.
    void stepGate_data()
    {
        QTest::addColumn<int>("type"); // 0: no looper, no protocol
        QTest::addColumn<bool>("counted");
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("runs");
        QTest::newRow("no vehicle type") << 0 << true << 0 << false;
        QTest::newRow("no vehicle type, last step") << 0 << true << 3 << false;
        QTest::newRow("MR first") << 1 << true << 0 << true;
        QTest::newRow("FW last") << 2 << true << 3 << true;
        QTest::newRow("QP second") << 3 << true << 1 << true;
        QTest::newRow("past the count") << 1 << true << 4 << false;
        QTest::newRow("negative") << 3 << true << -1 << false;
        QTest::newRow("before any count") << 1 << false << 0 << false;
    }
    void stepGate()
    {
        KV_FETCH_VEHICLE(type);
        QFETCH(bool, counted);
        QFETCH(int, step);
        QFETCH(bool, runs);
        std::unique_ptr<Loop> loop(type != PROTOCOL_NONE ? new Loop(type) : nullptr);
        Container c(loop ? &loop->looper : nullptr);
        QCOMPARE(c.vehicleType(), type);
        if (counted) QCOMPARE(c.taskStepCount(true), 4 + otherSteps(c));
        c.motor->calls.clear();
        QCOMPARE(c.startTaskStep(true, step), runs);
        QCOMPARE(c.motor->calls, runs ? QStringList { QStringLiteral("stepd%1").arg(step) } : QStringList());
    }

    // The mode reaches the page; the container's own step restarts.
    void taskMode()
    {
        Loop loop(PROTOCOL_FCS_FW);
        Container c(&loop.looper);
        c.taskStepCount(true);
        QVERIFY(c.startTaskStep(true, 2));
        c.setTaskMode(DOWNUP_TASK_DOWNLOAD_ALL);
        QCOMPARE(c.motor->calls.last(), QStringLiteral("mode%1").arg(int(DOWNUP_TASK_DOWNLOAD_ALL)));
        QCOMPARE(c.taskMode(), DOWNUP_TASK_DOWNLOAD_ALL);
        QCOMPARE(c.taskStep(), 0);
    }

    // A failing page import: its groups marked, the message "  <MsgDevPara>;  <page message>".
    void importMessage_data()
    {
        QTest::addColumn<bool>("loads");
        QTest::addColumn<bool>("realLoad");
        QTest::newRow("page imports") << true << true;
        QTest::newRow("page fails, checking pass") << false << false;
        QTest::newRow("page fails, applying pass") << false << true;
    }
    void importMessage()
    {
        QFETCH(bool, loads);
        QFETCH(bool, realLoad);
        Loop loop(PROTOCOL_FCS_QP);
        Container c(&loop.looper, { 4, true, loads, QStringLiteral("  MsgMRMotorTestPara;") });
        QCOMPARE(c.loadParaFromFile(QJsonObject(), realLoad), loads);
        const QString expected = loads ? QString()
                                       : QStringLiteral("  ") + text("MsgDevPara") + QStringLiteral(";  ")
                + QStringLiteral("  MsgMRMotorTestPara;");
        QCOMPARE(c.importMsg(), expected);
        QStringList calls { QStringLiteral("clear"), QStringLiteral("load%1").arg(int(realLoad)) };
        if (!loads) calls << QStringLiteral("missing");
        QCOMPARE(c.motor->calls, calls);
        // The next import starts with an empty message.
        c.motor->setup.loads = true;
        QVERIFY(c.loadParaFromFile(QJsonObject(), true));
        QVERIFY(c.importMsg().isEmpty());
    }

    // The export is a success whatever the page says; the page still writes its part.
    void exportIgnoresPageResult()
    {
        Loop loop(PROTOCOL_FCS_MR);
        Container c(&loop.looper, { 2, false, true, {} });
        QJsonObject json;
        QVERIFY(c.saveParaToFile(json));
        QVERIFY(json.value(QStringLiteral("motor")).toBool());
    }

    // Retranslation reaches the page and rewrites the entry; the version notice reaches the page
    // only through updateFCModel.
    void retranslateAndVersion()
    {
        Loop loop(PROTOCOL_FCS_MR);
        Container c(&loop.looper);
        QListWidgetItem* entry = c.children().list()->item(c.children().indexOfRow(ZuDevParaPageForm::RowMotor));
        entry->setText(QStringLiteral("stale"));
        c.retranslate();
        QCOMPARE(entry->text(), text("BtnMotorSetting"));
        QCOMPARE(c.motor->calls, QStringList { QStringLiteral("retranslate") });
        c.motor->calls.clear();
        c.updateGNCVerType();
        QVERIFY(c.motor->calls.isEmpty());
        c.updateFCModel();
        QCOMPARE(c.motor->calls, QStringList { QStringLiteral("version") });
    }
};

KV_TEST(tst_DevParaContainer)
#include "tst_devparacontainer.moc"
