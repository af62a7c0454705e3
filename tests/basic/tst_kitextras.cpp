// The kit's per-group page key of over-range entries, floats cut toward zero in integer boxes,
// the give-up that is quiet in a batch, and the page base's two-tab selection.
#include "fieldpages.h"
#include "kvtest.h"
#include "paraconformance.h"
#include "zucontainerkit.h"
#include "zucontrols.h"
#include "zulabels.h"
#include "zulogenglish.h"
#include "zuparapage.h"
#include "zuspinbox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTranslator>
#include <QtTest>

#include <cstring>

using namespace paratest;

namespace {

// Two groups of one box each; the first group names its own page key, the second may leave its
// title out of over-range entries, or have none.
class TwoGroupPage : public ZuParaPage {
public:
    enum SecondTitle { Named, Untitled };
    explicit TwoGroupPage(const ZuTransferOptions& second = ZuTransferOptions(), int secondTitle = Named)
        : ZuParaPage(nullptr, nullptr)
    {
        auto* grid = new QGridLayout(this);
        for (int g = 0; g < 2; ++g) {
            auto* group = new ZuGroupBox(this);
            group->setObjectName(QStringLiteral("group%1").arg(g));
            auto* inner = new QGridLayout(group);
            auto* caption = new QLabel(QStringLiteral("Cap%1").arg(g), group);
            caption->setObjectName(QStringLiteral("caption%1").arg(g));
            QAbstractSpinBox* box = g == 0 ? static_cast<QAbstractSpinBox*>(new ZUDboubleSpinBox(group))
                                           : static_cast<QAbstractSpinBox*>(new ZUSpinBox(group));
            box->setObjectName(QStringLiteral("box%1").arg(g));
            inner->addWidget(caption, 0, 0);
            inner->addWidget(box, 0, 1);
            for (const char* name : { "dot", "down", "up" }) {
                QWidget* w = qstrcmp(name, "dot") == 0 ? static_cast<QWidget*>(new ZuTwinkleLabel(group))
                                                       : static_cast<QWidget*>(new ZuIconButton(group));
                w->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(name)).arg(g));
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
            ZuParaStruct::of("MRLandingCtrlPara", 1)
                .with({ ZuParaField(0, ZuWire::F32).shown("box1", "caption1").intRange(100, -10, 1).scaled(1, true) })
        };
        desc.groups = { ZuParaGroup { "group0", "G0", "dot0", "down0", "up0", { 0 } },
            ZuParaGroup { "group1", secondTitle == Untitled ? "" : "G1", "dot1", "down1", "up1", { 1 } }.transfer(
                second) };
        desc.batchGroups = { 0, 1 };
        buildKit(desc, QStringLiteral("no-such-kvconfig.xml"));
    }
};

float over()
{
    return 500.f;
}

std::unique_ptr<Harness> harness(
    const ZuTransferOptions& second = ZuTransferOptions(), int secondTitle = TwoGroupPage::Named)
{
    return makeHarness(
        [second, secondTitle](const QString&, PROTOCOL_TYPE) {
            prepareRegistry(PROTOCOL_FCS_MR);
            auto* p = new TwoGroupPage(second, secondTitle);
            p->setProtocol(protocolOf(PROTOCOL_FCS_MR));
            return static_cast<QWidget*>(p);
        },
        kitOf<ZuParaPage>, PROTOCOL_FCS_MR);
}

struct Reports : IDownUpTaskHandler {
    void onTaskStepSucceeded(bool) override { ++count; }
    void onTaskStepFailed(bool) override { ++count; }
    bool startDownloadAll() override { return true; }
    bool startUploadAll() override { return true; }
    int count = 0;
};

} // namespace

namespace {

// A page of one channel family kept in the page (the output channels of a multirotor): one
// checked field.
ZuParaPageDesc familyDesc()
{
    ZuParaStruct family { "ActuatorPWMInfo.PWM%1", zucat::channelWireId(zucat::family(zucat::ActuatorPwm), 1), 9,
        "MsgPwm", 0, {}, {}, {} };
    family.ownCopy().notExported().notImported();
    family.ofFamily(ZuRecordFamily::ofCatalogue("ActuatorPWMInfo.PWM%1", "ActuatorPWMInfo", "PWM"));
    family.with({ ZuParaField::member("PosMax").shown("box_Max", "label_Max").intRange(2500, 0, 1) });
    return descWith({ family });
}

QByteArray pwmRecord(int posMax)
{
    QByteArray b(9, '\0');
    const ZuMemberPlace p = zuMemberPlace("ActuatorPWMInfo.PWM1", "PosMax");
    zuwire::write(reinterpret_cast<uchar*>(b.data()) + p.offset, p.wire, posMax);
    return b;
}

// The window shows Chinese; the log has its English.
struct ChineseShownEnglishLogged {
    ChineseShownEnglishLogged()
    {
        shown = translator.load(QStringLiteral(KV_QM_DIR "/keldrovane_zh_CN.qm"))
            && QCoreApplication::installTranslator(&translator);
        logged = zuSetLogEnglish(QStringLiteral(KV_QM_DIR "/keldrovane_en_US.qm"));
    }
    ~ChineseShownEnglishLogged()
    {
        QCoreApplication::removeTranslator(&translator);
        zuSetLogEnglish(QString());
    }
    QTranslator translator;
    bool shown = false;
    bool logged = false;
};

// The screen's words of the page list's entry, the side captions and the first group, and their
// keys in the log.
class SideWords : public QTranslator {
public:
    QString translate(const char* context, const char* key, const char*, int) const override
    {
        const QString k = QLatin1String(key);
        if (qstrcmp(context, "ZUKVMainWindow") == 0 && k == QLatin1String("TopKey")) return QStringLiteral("Oben");
        if (qstrcmp(context, "TwoGroupPage") == 0 && k == QLatin1String("G0")) return QStringLiteral("Gruppe");
        return qstrcmp(context, "Sides") == 0 && k.startsWith(QLatin1String("SideKey"))
            ? QStringLiteral("Seite ") + k.mid(7)
            : QString();
    }
    bool isEmpty() const override { return false; }
};

// Other words of the two-group page's title and group titles.
class PageWords : public QTranslator {
public:
    QString translate(const char* context, const char* key, const char*, int) const override
    {
        if (qstrcmp(context, "TwoGroupPage") != 0) return QString();
        const QString k = QLatin1String(key);
        if (k == QLatin1String("PageKey")) return QStringLiteral("Seite");
        return k == QLatin1String("G0") || k == QLatin1String("G1") ? QStringLiteral("Gruppe ") + k.mid(1) : QString();
    }
    bool isEmpty() const override { return false; }
};

// The over-range list as the operation log gives it.
QStringList loggedEntries()
{
    QStringList texts;
    for (const ZuOverRangeEntry& e : ZuKeldroInstance::instance()->overRangedEntries())
        texts << e.text.logged();
    return texts;
}

} // namespace

class TestKitExtras : public QObject {
    Q_OBJECT
private slots:
    // Each over-range value of a channel family is an entry of its own naming its channel: the
    // channel shown when it came, or the one checked without being shown (nothing stored). The
    // log has the entries from their keys, in English, while the window shows Chinese.
    void overRangeChannels_data()
    {
        QTest::addColumn<QList<int>>("downloaded"); // shown and downloaded in turn
        QTest::addColumn<QList<int>>("checked"); // checked while channel 1 is shown
        QTest::addColumn<QList<int>>("named"); // the channels the list names, in order
        QTest::newRow("one downloaded") << QList<int> { 3 } << QList<int>() << QList<int> { 3 };
        QTest::newRow("two downloaded") << QList<int> { 2, 5 } << QList<int>() << QList<int> { 2, 5 };
        QTest::newRow("the same one again") << QList<int> { 6, 6 } << QList<int>() << QList<int> { 6 };
        QTest::newRow("checked, not shown") << QList<int>() << QList<int> { 4, 7 } << QList<int> { 4, 7 };
        QTest::newRow("downloaded and checked") << QList<int> { 2 } << QList<int> { 2, 9 } << QList<int> { 2, 9 };
    }
    void overRangeChannels()
    {
        QFETCH(QList<int>, downloaded);
        QFETCH(QList<int>, checked);
        QFETCH(QList<int>, named);
        const ChineseShownEnglishLogged languages;
        QVERIFY(languages.shown && languages.logged);
        auto h = descHarness(familyDesc());
        ZuKeldroInstance::instance()->clearOverRangedParaInfo();
        const auto clear = qScopeGuard([] { ZuKeldroInstance::instance()->clearOverRangedParaInfo(); });
        for (int n : downloaded) {
            QVERIFY(h->kit->showChannel(0, n));
            h->download(0, { pwmRecord(3000) });
        }
        QVERIFY(h->kit->showChannel(0, 1));
        const QByteArray shown = h->kit->pageCopy(0);
        for (int n : checked)
            QVERIFY(h->kit->checkChannel(0, n, pwmRecord(2600 + n)));
        QCOMPARE(h->kit->pageCopy(0), shown);
        QCOMPARE(h->kit->channelOf(0), 1);
        QVERIFY(!h->kit->checkChannel(0, 99, pwmRecord(3000)));
        QVERIFY(!h->kit->checkChannel(0, 2, QByteArray(3, '\0')));
        QStringList screen;
        QStringList log;
        for (int n : named) {
            screen << QStringLiteral("MsgDescPage:label_Max\uFF08\u901A\u9053 %1\uFF09").arg(n);
            log << QStringLiteral("MsgDescPage:label_Max (channel %1)").arg(n);
        }
        QCOMPARE(*ZuKeldroInstance::instance()->getOverRangedParaInfo(), screen);
        QCOMPARE(loggedEntries(), log);
    }

    // A page on a side of a stack a page turns itself is placed under the side's entry, from
    // the entry's shown text on the screen and from its key in the log; behind a hidden entry it
    // lists nothing.
    void overRangeOnSides_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<QString>("shown"); // empty: nothing listed
        QTest::addColumn<QString>("logged");
        QTest::newRow("first side") << 0 << false << QStringLiteral("Oben \u25B8 Seite 0 \u25B8 Gruppe:Cap0")
                                    << QStringLiteral("TopKey \u25B8 SideKey0 \u25B8 G0:Cap0");
        QTest::newRow("second side") << 1 << false << QStringLiteral("Oben \u25B8 Seite 1 \u25B8 Gruppe:Cap0")
                                     << QStringLiteral("TopKey \u25B8 SideKey1 \u25B8 G0:Cap0");
        QTest::newRow("hidden side") << 1 << true << QString() << QString();
    }
    void overRangeOnSides()
    {
        QFETCH(int, side);
        QFETCH(bool, hidden);
        QFETCH(QString, shown);
        QFETCH(QString, logged);
        SideWords words;
        QCoreApplication::installTranslator(&words);
        const auto remove = qScopeGuard([&words] { QCoreApplication::removeTranslator(&words); });
        QCoreApplication::processEvents();
        auto h = harness();
        auto* page = static_cast<ZuParaPage*>(h->page.get());
        page->retranslate();
        QWidget top;
        auto* stack = new QStackedWidget(&top);
        stack->addWidget(new QWidget(stack));
        stack->insertWidget(side, page);
        // The harness keeps the page.
        const auto release = qScopeGuard([stack, page] {
            stack->removeWidget(page);
            page->setParent(nullptr);
        });
        QCOMPARE(stack->indexOf(page), side);
        QListWidget list;
        auto* entry = new QListWidgetItem(QStringLiteral("Oben"), &list);
        entry->setData(Qt::UserRole, QStringLiteral("TopKey"));
        ZuContainerKit::setWindowEntries([&](const QWidget* w) { return w == &top ? entry : nullptr; });
        const auto unset = qScopeGuard([] { ZuContainerKit::setWindowEntries({}); });
        ZuContainerKit::SideEntries named;
        named.caption = [](int n) { return ZuText::key("Sides", QStringLiteral("SideKey%1").arg(n).toLatin1()); };
        named.hidden = [hidden, side](int n) { return hidden && n == side; };
        ZuContainerKit::setSideEntries(stack, named);
        page->retranslate();
        ZuKeldroInstance::instance()->clearOverRangedParaInfo();
        const auto clear = qScopeGuard([] { ZuKeldroInstance::instance()->clearOverRangedParaInfo(); });
        const float v = over();
        QByteArray bytes(h->kit->desc().structs[0].size, '\0');
        bytes.replace(0, 4, reinterpret_cast<const char*>(&v), 4);
        h->kit->startDownload(0);
        h->reply(downloadReply(PROTOCOL_FCS_MR, h->kit->currentId(), bytes));
        QCOMPARE(*ZuKeldroInstance::instance()->getOverRangedParaInfo(),
            shown.isEmpty() ? QStringList() : QStringList { shown });
        QCOMPARE(loggedEntries(), logged.isEmpty() ? QStringList() : QStringList { logged });
    }

    void overRangeEntryKey_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("secondTitle");
        QTest::addColumn<QString>("entry");
        // A page no page list holds begins with its title; then the group box's title as shown.
        QTest::newRow("first group") << 0 << int(TwoGroupPage::Named) << QStringLiteral("PageKey \u25B8 G0:Cap0");
        QTest::newRow("second group") << 1 << int(TwoGroupPage::Named) << QStringLiteral("PageKey \u25B8 G1:Cap1");
        QTest::newRow("untitled group") << 1 << int(TwoGroupPage::Untitled) << QStringLiteral("PageKey:Cap1");
    }
    void overRangeEntryKey()
    {
        QFETCH(int, group);
        QFETCH(int, secondTitle);
        QFETCH(QString, entry);
        auto h = harness(ZuTransferOptions(), secondTitle);
        ZuKeldroInstance::instance()->clearOverRangedParaInfo();
        const float v = over();
        QByteArray bytes(h->kit->desc().structs[size_t(group)].size, '\0');
        bytes.replace(0, 4, reinterpret_cast<const char*>(&v), 4);
        auto* page = static_cast<ZuParaPage*>(h->page.get());
        page->retranslate();
        h->kit->startDownload(group);
        h->reply(downloadReply(PROTOCOL_FCS_MR, h->kit->currentId(), bytes));
        QCOMPARE(*ZuKeldroInstance::instance()->getOverRangedParaInfo(), QStringList { entry });
        // Kept as keys: listed in one language, shown in the language of the moment; a caption of
        // no key as it was shown.
        PageWords words;
        QCoreApplication::installTranslator(&words);
        QString remade = entry;
        remade.replace(QLatin1String("PageKey"), QLatin1String("Seite"))
            .replace(QRegularExpression(QStringLiteral("G([01]):")), QStringLiteral("Gruppe \\1:"));
        QCOMPARE(*ZuKeldroInstance::instance()->getOverRangedParaInfo(), QStringList { remade });
        QCoreApplication::removeTranslator(&words);
        QCOMPARE(*ZuKeldroInstance::instance()->getOverRangedParaInfo(), QStringList { entry });
        ZuKeldroInstance::instance()->clearOverRangedParaInfo();
    }

    // A float shown in an integer box with truncate shows cut toward zero, beyond the box the
    // bound (reported); the bytes keep the float as it came.
    void floatInIntegerBox_data()
    {
        QTest::addColumn<float>("sent");
        QTest::addColumn<int>("shown");
        QTest::addColumn<float>("kept");
        QTest::addColumn<bool>("over");
        QTest::newRow("12.7") << 12.7f << 12 << 12.7f << false;
        QTest::newRow("-3.9") << -3.9f << -3 << -3.9f << false;
        QTest::newRow("whole") << 8.f << 8 << 8.f << false;
        QTest::newRow("3e9") << 3e9f << 100 << 3e9f << true;
    }
    void floatInIntegerBox()
    {
        QFETCH(float, sent);
        QFETCH(int, shown);
        QFETCH(float, kept);
        QFETCH(bool, over);
        auto h = harness();
        ZuKeldroInstance::instance()->clearOverRangedParaInfo();
        QByteArray bytes(13, '\0');
        bytes.replace(0, 4, reinterpret_cast<const char*>(&sent), 4);
        h->kit->startDownload(1);
        h->reply(downloadReply(PROTOCOL_FCS_MR, h->kit->currentId(), bytes));
        QCOMPARE(qobject_cast<QSpinBox*>(h->kit->fieldBox(1, 0))->value(), shown);
        float stored = 0;
        std::memcpy(&stored, h->kit->pageCopy(1).constData(), 4);
        QCOMPARE(stored, kept);
        QCOMPARE(!ZuKeldroInstance::instance()->getOverRangedParaInfo()->isEmpty(), over);
    }

    // QuietInBatch: the manual give-up shows its box and ends as a failure; in a batch nothing is
    // shown or reported, and only transferAbandoned tells.
    void quietInBatchGiveUp_data()
    {
        QTest::addColumn<bool>("batch");
        QTest::newRow("manual") << false;
        QTest::newRow("batch") << true;
    }
    void quietInBatchGiveUp()
    {
        QFETCH(bool, batch);
        ZuTransferOptions timed;
        timed.timer = true;
        timed.maxRetries = 1;
        timed.giveUp = ZuTransferOptions::QuietInBatch;
        auto h = harness(timed);
        auto* page = static_cast<ZuParaPage*>(h->page.get());
        Reports reports;
        page->setTaskHandler(&reports);
        if (batch) page->setTaskMode(DOWNUP_TASK_DOWNLOAD_ALL);
        BoxCatcher boxes;
        QSignalSpy abandoned(h->kit, &ZuParaPageKit::transferAbandoned);
        QSignalSpy ended(h->kit, &ZuParaPageKit::transferEnded);
        h->kit->startDownload(1);
        h->kit->onTimeout();
        h->kit->onTimeout();
        QCOMPARE(abandoned.count(), 1);
        QCOMPARE(h->kit->state(1), PARA_TRANS_IDLE);
        QCOMPARE(reports.count, 0);
        QCOMPARE(ended.count(), batch ? 0 : 1);
        QCOMPARE(boxes.texts, batch ? QStringList() : QStringList { QStringLiteral("MsgDownloadFailedTimeOut") });
        page->setTaskMode(DOWNUP_TASK_MANUAL);
    }

    void selectTab()
    {
        QWidget holder;
        auto* a = new QPushButton(&holder);
        auto* b = new QPushButton(&holder);
        auto* stack = new QStackedWidget(&holder);
        stack->addWidget(new QWidget);
        stack->addWidget(new QWidget);
        ZuParaPage::selectTab(b, a, stack, 1);
        QCOMPARE(stack->currentIndex(), 1);
        QCOMPARE(b->styleSheet(), ZuParaPage::selectedTabStyle());
        QCOMPARE(a->styleSheet(), ZuParaPage::plainTabStyle());
        ZuParaPage::selectTab(a, b, stack, 5); // no such page: the stack stays
        QCOMPARE(stack->currentIndex(), 1);
        QCOMPARE(a->styleSheet(), ZuParaPage::selectedTabStyle());
    }
};

KV_TEST(TestKitExtras)
#include "tst_kitextras.moc"
