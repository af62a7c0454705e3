// The kit's per-group page key of over-range entries, and the page base's two-tab selection.
#include "kvtest.h"
#include "paraconformance.h"
#include "zucontrols.h"
#include "zulabels.h"
#include "zuparapage.h"
#include "zuspinbox.h"

#include <QGridLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

using namespace paratest;

namespace {

// Two groups of one box each; the first group names its own page key.
class TwoGroupPage : public ZuParaPage {
public:
    // Builds the widgets before the descriptor is handed to buildKit, because the descriptor names
    // them by object name only. The names made with arg(g), such as box1 or caption1, must stay
    // equal to the strings in the structs and groups below.
    TwoGroupPage()
        : ZuParaPage(nullptr, nullptr)
    {
        auto* grid = new QGridLayout(this);
        for (int g = 0; g < 2; ++g) {
            auto* group = new ZuGroupBox(this);
            group->setObjectName(QStringLiteral("group%1").arg(g));
            auto* inner = new QGridLayout(group);
            auto* caption = new QLabel(QStringLiteral("Cap%1").arg(g), group);
            caption->setObjectName(QStringLiteral("caption%1").arg(g));
            auto* box = new ZUDboubleSpinBox(group);
            box->setObjectName(QStringLiteral("box%1").arg(g));
            inner->addWidget(caption, 0, 0);
            inner->addWidget(box, 0, 1);
            for (const char* name : { "dot", "down", "up" }) {
                QWidget* w = qstrcmp(name, "dot") == 0 ? static_cast<QWidget*>(new ZuTwinkleLabel(group))
                                                       : static_cast<QWidget*>(new ZuIconButton(group));
                w->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(name)).arg(g));
                // The count is read before each widget is added. Caption and box already make two,
                // so the dot, down and up widgets land in columns 2, 3 and 4 of row 1.
                inner->addWidget(w, 1, inner->count());
            }
            grid->addWidget(group, 0, g);
        }
        ZuParaPageDesc desc;
        desc.context = "TwoGroupPage";
        desc.titleKey = "PageKey";
        desc.configElement = "TwoGroupPage";
        desc.structs = {
            ZuParaStruct::of("MRTakeOffCtrlPara", 0).with({ ZuParaField(0, ZuWire::F32).shown("box0", "caption0") }),
            ZuParaStruct::of("MRLandingCtrlPara", 1).with({ ZuParaField(0, ZuWire::F32).shown("box1", "caption1") })
        };
        // Only the first group sets a key of its own. The second leaves it out and so falls back
        // to titleKey, which gives the two cases the test compares.
        desc.groups = { ZuParaGroup { "group0", "G0", "dot0", "down0", "up0", { 0 } }.overRangeTitle("OwnKey"),
            ZuParaGroup { "group1", "G1", "dot1", "down1", "up1", { 1 } } };
        desc.batchGroups = { 0, 1 };
        buildKit(desc, QStringLiteral("no-such-kvconfig.xml"));
    }
};

float over()
{
    return 500.f;
}

} // namespace

class TestKitGroupTitle : public QObject {
    Q_OBJECT
private slots:
    // An entry reads key, dash, group title, colon, caption. Group 0 therefore expects
    // OwnKey-G0:Cap0 and group 1 expects PageKey-G1:Cap1.
    void overRangeEntryKey_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("entry");
        QTest::newRow("own key") << 0 << QStringLiteral("OwnKey-G0:Cap0");
        QTest::newRow("page key") << 1 << QStringLiteral("PageKey-G1:Cap1");
    }
    void overRangeEntryKey()
    {
        QFETCH(int, group);
        QFETCH(QString, entry);
        auto h = makeHarness(
            [](const QString&, int) {
                prepareRegistry(1);
                auto* p = new TwoGroupPage;
                p->setProtocol(protocolOf(1));
                return static_cast<QWidget*>(p);
            },
            [](QWidget* w) { return static_cast<ZuParaPage*>(w)->kit(); }, 1);
        // The list belongs to the shared instance and outlives a data row. Without clearing it,
        // the second row would still find the first row's entry and the exact comparison below
        // would fail.
        ZuKeldroInstance::instance()->clearOverRangedParaInfo();
        const float v = over();
        // The reply has the full size of the structure, since a wrong size would count as a failed
        // transfer. Only the first four bytes, the one F32 field of the group, carry the 500; the
        // rest stays zero.
        QByteArray bytes(h->kit->desc().structs[size_t(group)].size, '\0');
        bytes.replace(0, 4, reinterpret_cast<const char*>(&v), 4);
        h->kit->startDownload(group);
        h->reply(downloadReply(1, h->kit->currentId(), bytes));
        QCOMPARE(*ZuKeldroInstance::instance()->getOverRangedParaInfo(), QStringList { entry });
    }

    void selectTab()
    {
        QWidget holder;
        auto* a = new QPushButton(&holder);
        auto* b = new QPushButton(&holder);
        auto* stack = new QStackedWidget(&holder);
        stack->addWidget(new QWidget);
        stack->addWidget(new QWidget);
        // The first button gets the selected style and the second the plain one, so b is passed
        // first here and a first in the later call.
        ZuParaPage::selectTab(b, a, stack, 1);
        QCOMPARE(stack->currentIndex(), 1);
        QCOMPARE(b->styleSheet(), ZuParaPage::selectedTabStyle());
        QCOMPARE(a->styleSheet(), ZuParaPage::plainTabStyle());
        // Index 5 is beyond the two pages. The buttons still swap their styles, so the highlight
        // and the visible page are handled independently.
        ZuParaPage::selectTab(a, b, stack, 5); // no such page: the stack stays
        QCOMPARE(stack->currentIndex(), 1);
        QCOMPARE(a->styleSheet(), ZuParaPage::selectedTabStyle());
    }
};

KV_TEST(TestKitGroupTitle)
#include "tst_kitgrouptitle.moc"
