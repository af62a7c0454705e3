// The protection container: its tab row, the batch routing by the pages' step counts, the
// joined import message and the pages it forwards to.
#include "advancedpages.h"
#include "containerrows.h"
#include "kvtest.h"
#include "msglooper.h"
#include "protectfuncform.h"
#include "ui_attmgrform.h"
#include "ui_dlnavform.h"

#include <QAbstractButton>
#include <QStackedWidget>
#include <QtTest>

namespace {

// Declares the looper by value and deletes its protocol by hand. The destructor body runs before
// members are destroyed, so the looper still exists when its protocol goes.
struct Loop {
    explicit Loop(PROTOCOL_TYPE type)
    {
        paratest::prepareRegistry(type);
        looper.initLooper(nullptr, type, COMM_DEVICE_UDP, nullptr, 0, nullptr, 0);
    }
    ~Loop() { delete looper.protocol(); }
    MsgLooper looper;
};

// The container as the advanced container makes it.
struct Container {
    // The form's constructor takes a pointer to loop.looper, so loop must stay declared before
    // form. Members are built in declaration order and destroyed in reverse, so the looper also
    // outlives the form.
    explicit Container(PROTOCOL_TYPE type)
        : loop(type)
        , form(nullptr, &loop.looper)
    {
        form.setProtocol(loop.looper.fcsProtocol());
    }
    Loop loop;
    ProtectFuncForm form;
};

// The alpha of 200 belongs to the comparison, because QColor equality covers all channels.
const QColor kOrange(255, 140, 80, 200);

// The batch step of the tab's step own: the steps of the tabs before it in the batch order
// added (the counts of the last taskStepCount).
int batchStepOf(const ProtectFuncForm& form, PROTOCOL_TYPE type, int tab, int own)
{
    // Walks the tabs in batch order and sums the steps of the pages met before the wanted tab. If
    // tabs with 2 and 3 steps come first, own step 1 becomes batch step 6. The sum reads the
    // counts stored in the form, so taskStepCount must have run on the container for the same
    // direction.
    int before = 0;
    for (int r : containertest::rowsInOrder(ProtectFuncForm::rows(), type, ZuChildDesc::BatchOrder)) {
        if (r == tab) return before + own;
        for (const ZuChildPage& c : form.children().pages())
            if (c.row == r) before += c.steps;
    }
    // Reached when the tab has no place in this vehicle type's batch order.
    return -1;
}

} // namespace

// Each test builds its own Container, so pages and transfers don't carry over between tests. The
// ZuKeldroInstance singleton is shared, so a test that changes it has to put it back.
class tst_ProtectFunc : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the tests, so a message box raised by a page is answered with Ok instead of
    // waiting for a user.
    void initTestCase() { ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)); }

    // A button for each tab over the stack in page order, the three named ones among them; the
    // chosen one takes the active style.
    void tabs()
    {
        Container c(PROTOCOL_FCS_MR);
        ProtectFuncForm& f = c.form;
        QStackedWidget* stack = f.findChild<QStackedWidget*>(QStringLiteral("stkWidget_Content"));
        QVERIFY(stack);
        const std::vector<int> made = containertest::madeRows(ProtectFuncForm::rows(), PROTOCOL_FCS_MR);
        QCOMPARE(stack->count(), int(made.size()));
        const int energy = f.children().indexOfRow(ProtectFuncForm::EnergyTab);
        const int dataLink = f.children().indexOfRow(ProtectFuncForm::DataLinkTab);
        const int attitude = f.children().indexOfRow(ProtectFuncForm::AttitudeTab);
        QCOMPARE(energy, 0);
        // Only the order is checked, not adjacent positions, since other tabs of the table may sit
        // between the named ones.
        QVERIFY(energy < dataLink && dataLink < attitude);
        QCOMPARE(stack->widget(energy), static_cast<QWidget*>(f.energyPage()));
        QCOMPARE(stack->widget(dataLink), static_cast<QWidget*>(f.dlNavPage()));
        QCOMPARE(stack->widget(attitude), static_cast<QWidget*>(f.attMgrPage()));
        const char* names[] = { "btnTabEngPower", "btnTabDLNav", "btnTabAttMgr" };
        const char* keys[] = { "BtnTabEnergyPower", "BtnTabDataLinkNav", "BtnTabAttManage" };
        const int named[] = { energy, dataLink, attitude };
        QList<QAbstractButton*> buttons;
        // The made rows are in page order, so a button's index in this list is also its page's
        // index in the stack. The checks below rely on that.
        for (int i = 0; i < int(made.size()); ++i) {
            const ZuChildDesc& d = ProtectFuncForm::rows()[size_t(made[size_t(i)])].desc;
            buttons << f.findChild<QAbstractButton*>(QLatin1String(d.buttonName));
            QVERIFY(buttons.last());
            QCOMPARE(buttons.last()->text(), QLatin1String(d.listKey));
        }
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(buttons[named[i]]->objectName(), QLatin1String(names[i]));
            QCOMPARE(buttons[named[i]]->text(), QLatin1String(keys[i]));
        }
        // A failing QCOMPARE returns from the lambda only: the failure is recorded, and the test
        // function carries on with its next step.
        auto check = [&](int chosen) {
            QCOMPARE(stack->currentIndex(), chosen);
            for (int i = 0; i < buttons.size(); ++i)
                QCOMPARE(buttons[i]->styleSheet(),
                    i == chosen ? ProtectFuncForm::activeTabStyle() : ProtectFuncForm::inactiveTabStyle());
        };
        check(energy);
        buttons[attitude]->click();
        check(attitude);
        // A second click on the chosen tab must leave it chosen rather than toggle it off.
        buttons[attitude]->click();
        check(attitude);
        f.on_btnTabDLNav_clicked();
        check(dataLink);
        // Setting the protocol again brings the container back to its first tab.
        f.setProtocol(c.loop.looper.fcsProtocol());
        check(energy);
        // The text is spoiled first, so the comparison proves that retranslate writes it and does
        // not just find the text left from construction.
        buttons[dataLink]->setText(QStringLiteral("x"));
        f.retranslate();
        QCOMPARE(buttons[dataLink]->text(), QStringLiteral("BtnTabDataLinkNav"));
        QCOMPARE(f.windowTitle(), QStringLiteral("MsgProtectFuncForm"));
    }

    void routing_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("mr") << 1;
        QTest::newRow("fw") << 2;
        QTest::newRow("qp") << 3;
    }
    // Every step inside the pages' counts reaches its page's own step in page order; the step
    // equal to the total is refused; the table's other tabs count their steps. The data-link and attitude pages start
    // the request of that step.
    void routing()
    {
        KV_FETCH_VEHICLE(type);
        // The quad-plane takes the fixed-wing identifiers here and for the crash group.
        const int gnss = type == PROTOCOL_FCS_MR ? paratest::wireIdOf("MRGPSLostCtrlPara", PROTOCOL_FCS_MR)
                                                 : paratest::wireIdOf("FWGPSLostCtrlPara", PROTOCOL_FCS_FW);
        const int crash = type == PROTOCOL_FCS_MR ? paratest::wireIdOf("MRCrashProtectPara", PROTOCOL_FCS_MR)
                                                  : paratest::wireIdOf("FWParachuteCtrlParaEx", PROTOCOL_FCS_FW);
        int energySteps = 0;
        int total = 0;
        {
            Container c(type);
            energySteps = c.form.energyPage()->taskStepCount(true);
            total = c.form.taskStepCount(true);
            // The tabs without a named page are counted apart, so the fixed totals below hold
            // whatever steps those tabs add.
            const auto others = containertest::otherRows(c.form.children(),
                std::vector<int> {
                    ProtectFuncForm::EnergyTab, ProtectFuncForm::DataLinkTab, ProtectFuncForm::AttitudeTab });
            const int otherSteps = containertest::stepsOf(others, true);
            QCOMPARE(total,
                energySteps + c.form.dlNavPage()->taskStepCount(true) + c.form.attMgrPage()->taskStepCount(true)
                    + otherSteps);
            QCOMPARE(c.form.dlNavPage()->taskStepCount(false), 3);
            QCOMPARE(c.form.attMgrPage()->taskStepCount(false), 2);
            QCOMPARE(total - otherSteps, type == PROTOCOL_FCS_MR ? 6 : type == PROTOCOL_FCS_FW ? 7 : 8);
            c.form.setTaskMode(DOWNUP_TASK_DOWNLOAD_ALL);
            // Steps count from zero, so the last valid one is total - 1 and total itself is the
            // first to be refused.
            QVERIFY(!c.form.startTaskStep(true, total));
            QVERIFY(!c.form.startTaskStep(true, total + 3));
        }
        const struct {
            bool dataLink;
            int group;
            int id;
        } expected[] = {
            { true, DLNavForm::DataLinkGroup, paratest::wireIdOf("DataLinkProtectPara", PROTOCOL_FCS_MR) },
            { true, DLNavForm::YokeGroup, paratest::wireIdOf("YokeLostProtectPara", PROTOCOL_FCS_MR) },
            { true, DLNavForm::GnssGroup, gnss },
            { false, AttMgrForm::EnduranceGroup, paratest::wireIdOf("EnduranceProtectPara", PROTOCOL_FCS_MR) },
            { false, AttMgrForm::CrashGroup, crash },
        };
        // Entries 0 to 2 are the data-link page's own steps 0 to 2. Entries 3 and 4 are the
        // attitude page's own steps 0 and 1, hence the i - 3 below.
        for (int i = 0; i < 5; ++i) {
            for (bool down : { true, false }) {
                // A fresh container for each step and direction, so a transfer started by the
                // previous round can't make the other page look busy.
                Container c(type);
                // The result is dropped on purpose: the call stores the counts for this direction,
                // which batchStepOf reads.
                c.form.taskStepCount(down);
                c.form.setTaskMode(down ? DOWNUP_TASK_DOWNLOAD_ALL : DOWNUP_TASK_UPLOAD_ALL);
                // Holds only if nothing is added before the energy tab, which proves that it comes
                // first in the batch order.
                QCOMPARE(batchStepOf(c.form, type, ProtectFuncForm::EnergyTab, energySteps), energySteps);
                c.form.startTaskStep(down,
                    expected[i].dataLink ? batchStepOf(c.form, type, ProtectFuncForm::DataLinkTab, i)
                                         : batchStepOf(c.form, type, ProtectFuncForm::AttitudeTab, i - 3));
                ZuParaPage* page = expected[i].dataLink ? static_cast<ZuParaPage*>(c.form.dlNavPage())
                                                        : static_cast<ZuParaPage*>(c.form.attMgrPage());
                ZuParaPage* other = expected[i].dataLink ? static_cast<ZuParaPage*>(c.form.attMgrPage())
                                                         : static_cast<ZuParaPage*>(c.form.dlNavPage());
                if (down) {
                    QCOMPARE(page->kit()->state(expected[i].group), PARA_TRANS_DOWNLOAD);
                    QCOMPARE(page->kit()->currentId(expected[i].group), expected[i].id);
                }
                // All groups of the other page must be idle in both directions, so a step routed
                // to the wrong page is noticed.
                for (int g = 0; g < int(other->kit()->desc().groups.size()); ++g)
                    QCOMPARE(other->kit()->state(g), PARA_TRANS_IDLE);
            }
        }
    }

    // Every page is asked; the failing ones are named in page order with their own messages,
    // and their groups without a structure turn orange.
    void importMessage()
    {
        Container c(PROTOCOL_FCS_FW);
        QJsonObject json;
        // The saved object serves as a complete import file, from which single groups are then
        // removed.
        QVERIFY(c.form.saveParaToFile(json));
        QVERIFY(json.contains(QStringLiteral("DataLinkProtectPara2")));
        QVERIFY(c.form.loadParaFromFile(json, false));
        QVERIFY(c.form.loadParaFromFile(json, true));
        QCOMPARE(c.form.importMsg(), QString());
        // One group is taken from each of the two pages, so the message has to join two failing
        // pages.
        json.remove(QStringLiteral("GPSLostProtectForm"));
        json.remove(QStringLiteral("EnduranceProtectForm"));
        QVERIFY(!c.form.loadParaFromFile(json, false));
        QVERIFY(!c.form.loadParaFromFile(json, true));
        // Page names are indented by two spaces and their groups by four. Two failing loads came
        // before, yet each name appears once, so the message doesn't pile up over loads.
        QCOMPARE(c.form.importMsg(),
            QStringLiteral("  MsgDLNav;    MsgGPSLostProtect;  MsgAttitudeMgr;    MsgEnduranceProtect;"));
        QWidget* gnss = c.form.dlNavPage()->form()->groupBox_GPSLostPara;
        QCOMPARE(gnss->palette().color(gnss->backgroundRole()), kOrange);
        QWidget* dataLink = c.form.dlNavPage()->form()->groupBox_DLPInfoCtrlPara;
        // A group of the same page whose structure is still present keeps its colour, so the
        // marking goes by group and not by page.
        QVERIFY(dataLink->palette().color(dataLink->backgroundRole()) != kOrange);
        QWidget* endurance = c.form.attMgrPage()->form()->groupBox_EPPara;
        QCOMPARE(endurance->palette().color(endurance->backgroundRole()), kOrange);
    }

    // The firmware model reaches the energy page only.
    void modelNotice()
    {
        Container c(PROTOCOL_FCS_MR);
        const tVer v { 41, 2, 12, 0 };
        // The update calls below take no argument, so the version has to be in the singleton
        // before them.
        ZuKeldroInstance::instance()->setGNCVer(&v);
        c.form.updateFCModel();
        c.form.updateGNCVerType();
        QCOMPARE(c.form.energyPage()->kit()->version().minor, quint8(12));
        QCOMPARE(c.form.dlNavPage()->kit()->version().minor, quint8(0));
        QCOMPARE(c.form.attMgrPage()->kit()->version().minor, quint8(0));
        // Puts a zero version back in the shared singleton, so that later tests don't start with
        // 12 as the minor number.
        const tVer none { 0, 0, 0, 0 };
        ZuKeldroInstance::instance()->setGNCVer(&none);
    }
};

KV_TEST(tst_ProtectFunc)
#include "tst_protectfunc.moc"
