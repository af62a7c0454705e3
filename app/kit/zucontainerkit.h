#pragma once
// What a container page does for its child pages. A container lists its rows in a page table
// (ZuRow: the entry's description and the page each vehicle type gets) and places them with
// placeRows; the kit creates each page with the looper, sets its advanced flag and protocol,
// registers its message handler, relays the telemetry to it and puts it under the navigator (a
// list, a tab bar, a row of buttons, or none). The batch is the sum of the children's steps,
// routed in the batch order; export, import, retranslation and version notices go to the
// children in their own orders; failing imports are joined in each child's message format.
// Hidden entries keep their places, so an entry's place is always its page's stack index.
#include "downuptask.h"
#include "imsghandler.h"
#include "msglooper.h"
#include "zukeldroinstance.h"
#include "zuprivatewidget.h"
#include "zutext.h"

#include <QFont>
#include <QJsonObject>
#include <QPoint>
#include <QSize>
#include <QString>

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

class QAbstractButton;
class QListWidget;
class QListWidgetItem;
class QStackedWidget;
class QTabBar;
class ZuParaPageKit;
class TelemetryFeed;
struct DispatchedTelemetryData;

// How the entries are shown.
struct ZuNavigator {
    enum Kind {
        List, // an entry list left of the stack
        TabBar, // a tab bar above the stack
        Buttons, // a row of flat buttons above the stack, one per child (ZuChildDesc::button)
        None, // nothing shown: the container lays its children out itself
    };
    Kind kind = List;
    const char* objectName = "listWidget_GuideII"; // list or tab bar
    // List: the list at (0, 0), the stack's holder at holderPos; both as high as the container,
    // the holder as wide as the container leaves beside the list.
    QSize containerSize { 900, 600 }; // the smallest size; empty: none
    int listWidth = 80;
    QPoint holderPos { 81, 1 };
    QSize holderSize { 821, 601 };
    QSize entrySize { 80, 80 };
    QSize iconSize { 80, 76 };
    QString styleSheet; // list or buttons row; empty: the guide list's looks (list) or none
    // Buttons: the selected and the other buttons' style sheets.
    QString selectedStyle;
    QString normalStyle;
    // Buttons: the space before each button after the first (missing entries: none), and the
    // buttons' smallest size (empty: their own).
    std::vector<int> buttonGaps;
    QSize buttonMinimumSize;

    static ZuNavigator guideList(const char* objectName, QPoint holderPos = QPoint(81, 1));
    static ZuNavigator tabBar(const char* objectName);
    static ZuNavigator buttons(QString selectedStyle, QString normalStyle);
    static ZuNavigator none();
    // The guide list's style sheet: gradient background, white-bordered blue entries.
    static QString guideListStyle();
};

// What the container does with one child. Orders: children are visited by rank (ties in row
// order); a child without a rank for an order has its row as rank.
struct ZuChildDesc {
    enum Order { BatchOrder, ExportOrder, ImportOrder, RetranslateOrder, VersionOrder, OrderCount };

    // listKey: the entry's caption; importKey: names the child in the import message.
    explicit ZuChildDesc(const char* listKey, const char* importKey = nullptr);

    ZuChildDesc& at(Order order, int rank);
    ZuChildDesc& batchAt(int r) { return at(BatchOrder, r); }
    // Export and import.
    ZuChildDesc& fileAt(int r) { return at(ExportOrder, r).at(ImportOrder, r); }
    ZuChildDesc& exportAt(int r) { return at(ExportOrder, r); }
    ZuChildDesc& importAt(int r) { return at(ImportOrder, r); }
    ZuChildDesc& retranslateAt(int r) { return at(RetranslateOrder, r); }
    ZuChildDesc& versionAt(int r) { return at(VersionOrder, r); }
    // Retranslation and version notices.
    ZuChildDesc& laterAt(int r) { return at(RetranslateOrder, r).at(VersionOrder, r); }
    // Import message entry: "%1" the translated import key, "%2" the child's own message.
    ZuChildDesc& importFormat(const char* format);
    // The entry's caption from the first retranslation on.
    ZuChildDesc& retranslatedAs(const char* key);
    // Created only when the condition holds.
    ZuChildDesc& when(std::function<bool()> condition);
    // Counted and run in the batch only while the condition holds.
    ZuChildDesc& batchWhen(std::function<bool()> condition);
    // The container's readyDispatchTelemetry reaches the child's onDispatchTelemetry (a child
    // without one is a programming error).
    ZuChildDesc& relayTelemetry();
    // The same where the child's class has onDispatchTelemetry; a child without one goes
    // without (decided when the child's class is compiled in).
    ZuChildDesc& relayWhereTaken();
    // The container's updateGNCVerType reaches the child.
    ZuChildDesc& forwardVersion();
    // The child is neither given the protocol nor registered with the looper.
    ZuChildDesc& noProtocol();
    ZuChildDesc& noHandler();
    ZuChildDesc& notExported();
    ZuChildDesc& notImported();
    // Buttons navigator: the child's button.
    ZuChildDesc& button(const char* objectName);
    // List navigator: the entry keeps the list's default font and alignment.
    ZuChildDesc& plainEntry();

    const char* listKey;
    const char* importKey;
    const char* retranslatedKey = nullptr;
    const char* format = "  %1;  %2";
    const char* buttonName = nullptr;
    std::function<bool()> condition;
    std::function<bool()> inBatch;
    int rank[OrderCount] = { -1, -1, -1, -1, -1 };
    bool relay = false;
    bool relayIfTaken = false;
    bool version = false;
    bool protocol = true;
    bool handler = true;
    bool exported = true;
    bool imported = true;
    bool plain = false;
};

// A child as the kit drives it; the operations a child does not have stay empty.
struct ZuChildPage {
    ZuChildDesc desc { nullptr };
    ZUPrivateWidget* page = nullptr;
    DownUpTaskItem* item = nullptr; // null: takes no part in the batch
    IMsgHandler* handler = nullptr; // registered while the container lives
    std::function<void()> clearImportState;
    std::function<void()> markImportMissing;
    std::function<QString()> importMessage;
    std::function<std::vector<ZuParaPageKit*>()> kits;
    int steps = 0; // of the last taskStepCount
    int row = -1; // its row of the container's page table; -1: placed without one
};

class ZuContainerPage;

// One row of a container's page table: its entry (caption and import keys, its places in the
// orders, what the kit does with it) and the page it holds for each vehicle type
// (PROTOCOL_TYPE). page<P>() without types holds P for every type the row's other pages do not
// name; a row whose pages name none of a vehicle's type is not made for that vehicle. The
// table lists the rows in the container's Row order, which is the list and stack order of the
// rows a vehicle has.
struct ZuRow {
    using Make = ZUPrivateWidget* (*)(ZuContainerPage& container, const ZuChildDesc& desc);
    struct Maker {
        std::vector<PROTOCOL_TYPE> vehicles; // empty: every type no other maker names
        Make make;
    };

    ZuRow(int row, const ZuChildDesc& desc);
    template <class Page> ZuRow& page(std::initializer_list<PROTOCOL_TYPE> vehicles = {});
    // The maker for the vehicle type; null: the row is not made for it.
    Make maker(PROTOCOL_TYPE vehicleType) const;
    bool madeFor(PROTOCOL_TYPE vehicleType) const { return maker(vehicleType) != nullptr; }

    int row;
    ZuChildDesc desc;
    std::vector<Maker> makers;
};
using ZuRowTable = std::vector<ZuRow>;

// A test's page in place of a row's own one: it places its page with placeStandIn and returns
// true, or returns false to keep the row's page.
template <class Container, class Row>
using ZuStandIn = std::function<bool(Container& container, Row row, const ZuChildDesc& desc)>;

namespace zuchild {
template <class P, class = void> struct HasImportState : std::false_type {
};
template <class P>
struct HasImportState<P,
    std::void_t<decltype(std::declval<P&>().clearImportState()), decltype(std::declval<P&>().markImportMissing())>>
    : std::true_type {
};
template <class P, class = void> struct HasImportMessage : std::false_type {
};
template <class P>
struct HasImportMessage<P, std::void_t<decltype(QString(std::declval<const P&>().importMessage()))>> : std::true_type {
};
template <class P, class = void> struct HasImportMsg : std::false_type {
};
template <class P>
struct HasImportMsg<P, std::void_t<decltype(QString(std::declval<const P&>().importMsg()))>> : std::true_type {
};
template <class P, class = void> struct HasKit : std::false_type {
};
template <class P>
struct HasKit<P, std::enable_if_t<std::is_convertible<decltype(std::declval<const P&>().kit()), ZuParaPageKit*>::value>>
    : std::true_type {
};
template <class P, class = void> struct HasKits : std::false_type {
};
template <class P>
struct HasKits<P,
    std::enable_if_t<
        std::is_convertible<decltype(std::declval<const P&>().kits()), std::vector<ZuParaPageKit*>>::value>>
    : std::true_type {
};
template <class P, class = void> struct HasTelemetrySlot : std::false_type {
};
template <class P>
struct HasTelemetrySlot<P,
    std::void_t<decltype(std::declval<P&>().onDispatchTelemetry(std::declval<DispatchedTelemetryData&>()))>>
    : std::true_type {
};
template <class P, class = void> struct HasSetProtocol : std::false_type {
};
template <class P>
struct HasSetProtocol<P, std::void_t<decltype(std::declval<P&>().setProtocol(std::declval<ZUFcsProtocolBase*>()))>>
    : std::true_type {
};
} // namespace zuchild

class ZuContainerKit {
public:
    ZuContainerKit(QWidget* container, const char* context, const ZuNavigator& navigator = ZuNavigator());

    // Places the child under the navigator and keeps it; returns its row.
    int add(const ZuChildPage& child);
    const std::vector<ZuChildPage>& pages() const { return m_pages; }
    int indexOf(const QWidget* page) const;
    // The page of a row of the page table (null when the row was not made) and its index.
    QWidget* rowPage(int row) const;
    int indexOfRow(int row) const;
    // The entry stays in its row; a hidden current entry gives way to the first shown one.
    void setHidden(int row, bool hidden);
    bool isHidden(int row) const;
    void setCurrent(int row);
    int current() const;

    // The caption of the entry a user follows to child index, as the navigator shows it (empty:
    // the navigator shows none).
    QString entryCaption(int index) const;
    // The key of that caption (of the container's context); null: none.
    const char* entryKey(int index) const;
    // Where a widget sits among the pages: the captions a user follows to it, from the window's
    // page list down ("Basic \u25B8 Flight profile"), joined as the batch joins its step titles;
    // empty where no page list holds it. hidden: whether an entry on the way is hidden.
    static QString placeOf(const QWidget* widget, bool* hidden = nullptr);
    // The same as the captions' keys (a caption of no key as it is shown), to be rendered in
    // the window's language or the operation log's English.
    static ZuText placeText(const QWidget* widget, bool* hidden = nullptr);
    // A page that turns the sides of a stack of its own (by a list or buttons of its own) names
    // the side a user turns to: the caption of its entry as keys, and whether the entry is
    // hidden. Kept while the stack lives.
    struct SideEntries {
        std::function<ZuText(int side)> caption;
        std::function<bool(int side)> hidden;
    };
    static void setSideEntries(QStackedWidget* stack, SideEntries entries);
    // The window's page list: the entry that shows a page (null: none); unset: places begin
    // below it.
    static void setWindowEntries(std::function<const QListWidgetItem*(const QWidget* page)> entry);

    QListWidget* list() const { return m_list; }
    // List navigator: the shown entries get lower, all alike, when the list's height does not
    // hold them at their size, never lower than their wrapped captions need: the list scrolls
    // then (the list does this itself when it is resized or an entry added, hidden or
    // retranslated). A caption whose longest word is wider than its entry gets a smaller font.
    void fitEntries();
    QTabBar* tabBar() const { return m_tabs; }
    QAbstractButton* button(int row) const;
    QStackedWidget* stack() const { return m_stack; }
    const ZuNavigator& navigator() const { return m_nav; }

    void setTaskHandler(IDownUpTaskHandler* handler);
    void setTaskMode(DownUpTaskMode mode);
    // Sums the children's steps in the batch order and keeps each count for the routing.
    int taskStepCount(bool isDownload);
    // Routes a step by the counts of the last taskStepCount; false outside their sum. A routed
    // step is true, or the child's own result when the container passes it on.
    bool startTaskStep(bool isDownload, int step);
    // The children's checks in the batch order (by the counts of the last taskStepCount); a
    // refusal's place and a step's title begin with the child's entry caption.
    void checkTask(bool isDownload, DownUpTaskCheck& check);
    void takeTaskAnswers(const DownUpTaskCheck& check);
    ZuText taskStepTitle(bool isDownload, int step);
    void setPassStepResult(bool on) { m_passStepResult = on; }
    bool saveParaToFile(QJsonObject& json);
    // Joins the failing children's entries into importMessage; false when any child failed.
    bool loadParaFromFile(const QJsonObject& json, bool realLoad, QString& importMessage);
    void retranslate();
    void updateGNCVerType();
    // The kits of every child, nested containers included, in row order.
    std::vector<ZuParaPageKit*> kits() const;

    QString text(const char* key) const;
    // The key that text() shows, to be rendered for the screen or the log.
    ZuText keyText(const char* key) const;

private:
    std::vector<int> ordered(ZuChildDesc::Order order) const;
    bool countsInBatch(const ZuChildPage& c) const { return c.item && (!c.desc.inBatch || c.desc.inBatch()); }
    void showRow(int row);
    void setEntryText(int row, const char* key);
    bool fitCaptionFont(QListWidgetItem* item, int room) const;

    QWidget* m_container;
    const char* m_context;
    ZuNavigator m_nav;
    QListWidget* m_list = nullptr;
    QTabBar* m_tabs = nullptr;
    QWidget* m_buttonRow = nullptr;
    std::vector<QAbstractButton*> m_buttons;
    QStackedWidget* m_stack = nullptr;
    std::vector<ZuChildPage> m_pages;
    bool m_passStepResult = false;
    QFont m_entryFont; // of the entries that are not plain, at its full size
};

// The batch steps of a container that lays its pages out itself (no list, no stack): the
// items in the batch order, null ones skipped; their counts are asked again on every call.
class ZuStepRoute {
public:
    explicit ZuStepRoute(std::vector<DownUpTaskItem*> items = {});
    void setItems(std::vector<DownUpTaskItem*> items);
    void setTaskMode(DownUpTaskMode mode);
    // Asks every item and keeps each count (0 for a null item); the sum.
    int taskStepCount(bool isDownload);
    int count(size_t item) const { return item < m_counts.size() ? m_counts[item] : 0; }
    // Counts again, then hands the step to its item as that item's own step number: true when
    // an item took it, whatever the item answered; false beyond the sum or below 0.
    bool startTaskStep(bool isDownload, int step);
    // The items' checks and answers in order, and the title of a step (counted again).
    void checkTask(bool isDownload, DownUpTaskCheck& check);
    void takeTaskAnswers(const DownUpTaskCheck& check);
    ZuText taskStepTitle(bool isDownload, int step);

private:
    std::vector<DownUpTaskItem*> m_items;
    std::vector<int> m_counts;
};

// A container page: its kit's navigator and stack fill it; batch, export, import,
// retranslation and (where asked) version notices go to its children. Children that handle
// messages are registered with the loop while the container lives.
class ZuContainerPage : public ZUPrivateWidget, public DownUpTaskItem {
    Q_OBJECT
public:
    ZuContainerPage(QWidget* parent, MsgLooper* looper, const char* name, const ZuNavigator& navigator = ZuNavigator());
    ~ZuContainerPage() override;

    void setChildTaskHandler(IDownUpTaskHandler* handler);
    // A container held by another: its children report to the handler it is given.
    void setTaskHandler(IDownUpTaskHandler* handler) override;
    QString importMsg() const { return m_importMessage; }
    void setTaskMode(DownUpTaskMode mode) override;
    int taskStepCount(bool isDownload) override;
    bool startTaskStep(bool isDownload, int step) override;
    void checkTask(bool isDownload, DownUpTaskCheck& check) override;
    void takeTaskAnswers(const DownUpTaskCheck& check) override;
    ZuText taskStepTitle(bool isDownload, int step) override;
    bool saveParaToFile(QJsonObject& json) override;
    bool loadParaFromFile(QJsonObject json, bool bRealLoad) override;
    void retranslate() override;
    void updateGNCVerType() override;

    ZuContainerKit& children() { return m_children; }
    const ZuContainerKit& children() const { return m_children; }
    // The page of a row of the page table; null when the row was not made (or holds another class).
    QWidget* rowPage(int row) const { return m_children.rowPage(row); }
    template <class P> P* rowPage(int row) const { return dynamic_cast<P*>(m_children.rowPage(row)); }
    // A stand-in's page, adopted into the row being placed.
    template <class Page> Page* placeStandIn(const ZuChildDesc& desc, Page* page)
    {
        adopt(desc, page);
        return page;
    }
    // The vehicle type of the looper's controller; 0 without one.
    static PROTOCOL_TYPE vehicleTypeOf(MsgLooper* looper);
    std::vector<ZuParaPageKit*> kits() const { return m_children.kits(); }
    void setChildHidden(QWidget* page, bool hidden);

    bool importFlag = true;

    // The feed's records reach the container's readyDispatchTelemetry.
    void listenTo(TelemetryFeed* feed);

signals:
    // A telemetry record for the children that relay telemetry.
    void readyDispatchTelemetry(DispatchedTelemetryData& data);

public slots:
    // The stack shows the row of current, or of previous when current is null.
    void switchContentWidget(QListWidgetItem* current, QListWidgetItem* previous);

protected:
    // Makes the rows of the table the vehicle type has (and whose condition holds), in table
    // order; a stand-in may put its own page into a row.
    void placeRows(const ZuRowTable& rows, PROTOCOL_TYPE vehicleType,
        const ZuStandIn<ZuContainerPage, int>& standIn = ZuStandIn<ZuContainerPage, int>());
    template <class Container, class Row>
    void placeRows(const ZuRowTable& rows, PROTOCOL_TYPE vehicleType, const ZuStandIn<Container, Row>& standIn)
    {
        ZuStandIn<ZuContainerPage, int> any;
        if (standIn)
            any = [standIn](ZuContainerPage& c, int row, const ZuChildDesc& desc) {
                return standIn(static_cast<Container&>(c), Row(row), desc);
            };
        placeRows(rows, vehicleType, any);
    }
    // Creates the child with (this, looper) when the desc's condition holds; null otherwise.
    template <class Page> Page* addChild(const ZuChildDesc& desc)
    {
        if (desc.condition && !desc.condition()) return nullptr;
        auto* page = new Page(this, looper());
        adopt(desc, page);
        return page;
    }
    // A child the container built itself.
    template <class Page> void adopt(const ZuChildDesc& desc, Page* page)
    {
        ZuChildPage c;
        c.desc = desc;
        c.page = page;
        if constexpr (std::is_base_of<DownUpTaskItem, Page>::value) c.item = page;
        if constexpr (std::is_base_of<IMsgHandler, Page>::value)
            if (desc.handler) c.handler = page;
        if constexpr (zuchild::HasImportState<Page>::value) {
            c.clearImportState = [page] { page->clearImportState(); };
            c.markImportMissing = [page] { page->markImportMissing(); };
        }
        if constexpr (zuchild::HasImportMessage<Page>::value)
            c.importMessage = [page] { return QString(page->importMessage()); };
        else if constexpr (zuchild::HasImportMsg<Page>::value)
            c.importMessage = [page] { return QString(page->importMsg()); };
        if constexpr (zuchild::HasKits<Page>::value)
            c.kits = [page] { return std::vector<ZuParaPageKit*>(page->kits()); };
        else if constexpr (zuchild::HasKit<Page>::value)
            c.kits = [page] { return std::vector<ZuParaPageKit*> { page->kit() }; };
        page->setAdvancedFeature(ZuKeldroInstance::instance()->getAdvancedFeature());
        if constexpr (zuchild::HasSetProtocol<Page>::value)
            if (desc.protocol) page->setProtocol(looper() ? looper()->fcsProtocol() : nullptr);
        if constexpr (zuchild::HasTelemetrySlot<Page>::value) {
            if (desc.relay || desc.relayIfTaken)
                connect(this, &ZuContainerPage::readyDispatchTelemetry, page, &Page::onDispatchTelemetry);
        } else {
            Q_ASSERT_X(!desc.relay, "ZuContainerPage::adopt", "the child has no onDispatchTelemetry");
        }
        addPage(c);
    }
    void addPage(const ZuChildPage& child);

private:
    friend struct ZuRow;
    ZuContainerKit m_children;
    std::vector<IMsgHandler*> m_handlers;
    QString m_importMessage;
    int m_placing = -1; // the row placeRows is making
};

template <class Page> ZuRow& ZuRow::page(std::initializer_list<PROTOCOL_TYPE> vehicles)
{
    makers.push_back({ std::vector<PROTOCOL_TYPE>(vehicles), [](ZuContainerPage& container, const ZuChildDesc& d) {
                          auto* page = new Page(&container, container.looper());
                          container.adopt(d, page);
                          return static_cast<ZUPrivateWidget*>(page);
                      } });
    return *this;
}
