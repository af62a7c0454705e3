/*
 * Puts several pages into one widget behind a list, a tab bar, a button row or no navigator, and
 * works them as one for transfers, import, export and retranslation. The container page forwards
 * to its kit, whose m_pages index is also the list row, tab, button and stack index, so add must
 * extend them in step. placeRows fills the container from a table and may skip rows, so a table
 * row can differ from that index. Batch steps are routed by counts that the kit's taskStepCount
 * stores, so it has to run first.
 */
#include "zucontainerkit.h"

#include "telemetryfeed.h"
#include "zufcsprotocolbase.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHash>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Fits the list's entries whenever its viewport changes size.
class EntryFitter : public QObject {
public:
    EntryFitter(QObject* parent, std::function<void()> fit)
        : QObject(parent)
        , m_fit(std::move(fit))
    {
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // On a resize event the viewport already has its new size, so the fit can read it.
        if (event->type() == QEvent::Resize) m_fit();
        // Passes on the base class's answer, which lets the resize reach the viewport as usual.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_fit;
};

} // namespace

ZuNavigator ZuNavigator::guideList(const char* objectName, QPoint holderPos)
{
    // Starts from the defaults and changes just the name and the holder's place, so the list gets
    // the default sizes.
    ZuNavigator n;
    n.objectName = objectName;
    n.holderPos = holderPos;
    return n;
}

ZuNavigator ZuNavigator::tabBar(const char* objectName)
{
    ZuNavigator n;
    n.kind = TabBar;
    n.objectName = objectName;
    // A default QSize is invalid, and the kit's constructor then leaves the container's size and
    // minimum size alone. The button row and the empty navigator do the same.
    n.containerSize = QSize();
    return n;
}

ZuNavigator ZuNavigator::buttons(QString selectedStyle, QString normalStyle)
{
    ZuNavigator n;
    n.kind = Buttons;
    n.objectName = nullptr;
    n.containerSize = QSize();
    n.selectedStyle = std::move(selectedStyle);
    n.normalStyle = std::move(normalStyle);
    return n;
}

ZuNavigator ZuNavigator::none()
{
    ZuNavigator n;
    n.kind = None;
    n.objectName = nullptr;
    n.containerSize = QSize();
    return n;
}

QString ZuNavigator::guideListStyle()
{
    // The order of the rules matters: hover and selected have the same weight in a Qt style sheet,
    // so the later one wins and a selected entry keeps its selected look under the mouse.
    static const char* const lines[] = { "QListWidget", "{", "\tbackground:qlineargradient(spread:pad,",
        "x1:0,y1:0,x2:0,y2:1,", "stop:0 #F2F2F2,", "stop:1 #C9E7FC);", "}", "QListWidget::item", "{",
        "\tborder:1px solid white;", "\tcolor:#1694F1;", "}", "QListWidget::item:hover", "{",
        "    show-decoration-selected:5;", "\tbackground:qlineargradient(spread:pad,", "x1:0,y1:0,x2:0,y2:1,",
        "stop:0 #94CEFA,", "stop:1 #6ABBF7);", "\tborder:1px solid white;", "\tcolor:white;", "}",
        "QListWidget::item:selected", "{", "\tbackground:qlineargradient(spread:pad,", "x1:0,y1:0,x2:0,y2:1,",
        "stop:0 #1694F1,", "stop:1 #1694F1);", "    padding:0px;", "\tborder:1px solid white;", "\tcolor:white;", "}",
        "QListWidget::item:selected:!active", "{", "\tbackground:qlineargradient(spread:pad,", "x1:0,y1:0,x2:0,y2:1,",
        "stop:0 #1694F1,", "stop:1 #1694F1);", "\tborder:1px solid white;", "\tcolor:white;", "}" };
    QStringList all;
    for (const char* l : lines)
        all << QLatin1String(l);
    return all.join(QLatin1Char('\n'));
}

ZuChildDesc::ZuChildDesc(const char* listKey, const char* importKey)
    : listKey(listKey)
    , importKey(importKey)
{
}

ZuChildDesc& ZuChildDesc::at(Order order, int r)
{
    // Sets the page's place for one kind of work and leaves its other orders as they are;
    // ordered() reads it.
    rank[order] = r;
    return *this;
}

ZuChildDesc& ZuChildDesc::importFormat(const char* f)
{
    format = f;
    return *this;
}

ZuChildDesc& ZuChildDesc::retranslatedAs(const char* key)
{
    // The entry starts with listKey and changes to this key at the first retranslate. entryKey
    // therefore compares the caption shown before it decides which key to return.
    retranslatedKey = key;
    return *this;
}

ZuChildDesc& ZuChildDesc::when(std::function<bool()> c)
{
    // Asked in placeRows before the page is made. If it says no, the page is not created at all,
    // and a later change of the answer does not bring it in by itself.
    condition = std::move(c);
    return *this;
}

ZuChildDesc& ZuChildDesc::batchWhen(std::function<bool()> c)
{
    inBatch = std::move(c);
    return *this;
}

ZuChildDesc& ZuChildDesc::relayTelemetry()
{
    relay = true;
    return *this;
}

ZuChildDesc& ZuChildDesc::relayWhereTaken()
{
    relayIfTaken = true;
    return *this;
}

ZuChildDesc& ZuChildDesc::forwardVersion()
{
    version = true;
    return *this;
}

ZuChildDesc& ZuChildDesc::noProtocol()
{
    protocol = false;
    return *this;
}

ZuChildDesc& ZuChildDesc::noHandler()
{
    handler = false;
    return *this;
}

ZuChildDesc& ZuChildDesc::notExported()
{
    exported = false;
    return *this;
}

ZuChildDesc& ZuChildDesc::notImported()
{
    imported = false;
    return *this;
}

ZuChildDesc& ZuChildDesc::button(const char* objectName)
{
    buttonName = objectName;
    return *this;
}

ZuChildDesc& ZuChildDesc::plainEntry()
{
    plain = true;
    return *this;
}

ZuRow::ZuRow(int row, const ZuChildDesc& desc)
    : row(row)
    , desc(desc)
{
}

ZuRow::Make ZuRow::maker(PROTOCOL_TYPE vehicleType) const
{
    // An entry that names the vehicle type wins wherever it stands; the first one without a
    // vehicle list is the fallback. With makers A for any type and B for PROTOCOL_FCS_FW, that
    // type gets B and the others get A. Without a match or a fallback the result is null and
    // placeRows skips the row.
    Make otherwise = nullptr;
    for (const Maker& m : makers) {
        if (m.vehicles.empty()) {
            if (!otherwise) otherwise = m.make;
        } else if (std::find(m.vehicles.begin(), m.vehicles.end(), vehicleType) != m.vehicles.end()) {
            return m.make;
        }
    }
    return otherwise;
}

ZuContainerKit::ZuContainerKit(QWidget* container, const char* context, const ZuNavigator& navigator)
    : m_container(container)
    , m_context(context)
    , m_nav(navigator)
    , m_entryFont(QString::fromUtf8("微软雅黑"), 10)
{
    m_entryFont.setWeight(QFont::Thin);
    m_entryFont.setItalic(false);
    // The container's size is its smallest; it grows with the window.
    if (m_nav.containerSize.isValid()) {
        container->resize(m_nav.containerSize);
        container->setMinimumSize(m_nav.containerSize);
    }
    switch (m_nav.kind) {
    case ZuNavigator::List: {
        // Without a container size the list takes the holder's height, so that it still starts
        // with a usable one.
        const int height = m_nav.containerSize.isValid() ? m_nav.containerSize.height() : m_nav.holderSize.height();
        m_list = new QListWidget(container);
        m_list->setObjectName(QLatin1String(m_nav.objectName));
        m_list->setGeometry(0, 0, m_nav.listWidth, height);
        m_list->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        m_list->setFixedWidth(m_nav.listWidth);
        m_list->setMinimumHeight(height);
        m_list->setAutoFillBackground(false);
        m_list->setStyleSheet(m_nav.styleSheet.isEmpty() ? ZuNavigator::guideListStyle() : m_nav.styleSheet);
        m_list->setFrameShape(QFrame::NoFrame);
        m_list->setFrameShadow(QFrame::Plain);
        // Entries too many for the list's height at their caption's height scroll, as the main
        // window's page list does; captions wrap at word boundaries instead of being cut.
        m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_list->setViewMode(QListView::IconMode);
        m_list->setWordWrap(true);
        m_list->setIconSize(m_nav.iconSize);
        m_list->setMovement(QListView::Static);
        m_list->setFocusPolicy(Qt::NoFocus);
        auto* holder = new QWidget(container);
        holder->setObjectName(QStringLiteral("horizontalLayoutWidget"));
        holder->setGeometry(QRect(m_nav.holderPos, m_nav.holderSize));
        auto* layout = new QHBoxLayout(holder);
        layout->setObjectName(QStringLiteral("HLayout_PageIII"));
        layout->setContentsMargins(0, 0, 0, 0);
        m_stack = new QStackedWidget(container);
        layout->addWidget(m_stack);
        // List and holder side by side, the holder taking what the window gives beyond the list;
        // the holder keeps its place beside the list and below the top edge.
        auto* row = new QHBoxLayout(container);
        row->setContentsMargins(0, 0, 0, 0);
        // Keeps the gap that the fixed positions would give: a list 100 wide and a holder at x 110
        // leave 10. A holder that starts inside the list's width gives 0 and not a negative
        // spacing.
        row->setSpacing(qMax(0, m_nav.holderPos.x() - m_nav.listWidth));
        row->addWidget(m_list);
        auto* column = new QVBoxLayout;
        column->setContentsMargins(0, qMax(0, m_nav.holderPos.y()), 0, 0);
        column->addWidget(holder, 1);
        row->addLayout(column, 1);
        QObject::connect(m_list, &QListWidget::currentItemChanged, container,
            [this](QListWidgetItem* current, QListWidgetItem* previous) {
                // current is null when the list loses its current entry; the previous one then
                // decides, so the stack does not follow a null item.
                QListWidgetItem* item = current ? current : previous;
                if (item) showRow(m_list->row(item));
            });
        // The list owns the filter, so it goes away together with the viewport it watches.
        m_list->viewport()->installEventFilter(new EntryFitter(m_list, [this] { fitEntries(); }));
        // The icon mode gives a hidden entry whose data changes (a new caption) its place back
        // without laying the list out: it lies over the first entry again and takes that
        // entry's clicks. Laid out again, hidden entries take no room.
        QObject::connect(m_list->model(), &QAbstractItemModel::dataChanged, m_list,
            [this](const QModelIndex& from, const QModelIndex& to) {
                for (int row = from.row(); row <= to.row(); ++row) {
                    if (m_list->isRowHidden(row)) {
                        // One layout pass places the whole list again, so the search ends at the
                        // first hidden entry in the changed range.
                        m_list->doItemsLayout();
                        return;
                    }
                }
            });
        break;
    }
    case ZuNavigator::TabBar: {
        auto* layout = new QVBoxLayout(container);
        layout->setContentsMargins(0, 0, 0, 0);
        m_tabs = new QTabBar(container);
        m_tabs->setObjectName(QLatin1String(m_nav.objectName));
        layout->addWidget(m_tabs);
        m_stack = new QStackedWidget(container);
        layout->addWidget(m_stack, 1);
        // Also runs with -1 when the last tab goes; showRow leaves the stack alone for such a row.
        QObject::connect(m_tabs, &QTabBar::currentChanged, container, [this](int row) { showRow(row); });
        break;
    }
    case ZuNavigator::Buttons: {
        auto* layout = new QVBoxLayout(container);
        layout->setObjectName(QStringLiteral("verticalLayout"));
        layout->setContentsMargins(0, 0, 0, 0);
        m_buttonRow = new QWidget(container);
        if (!m_nav.styleSheet.isEmpty()) m_buttonRow->setStyleSheet(m_nav.styleSheet);
        auto* row = new QHBoxLayout(m_buttonRow);
        row->setObjectName(QStringLiteral("horizontalLayout_2"));
        row->setSpacing(0);
        // Two stretches, one for each side. add() inserts the buttons before the second one, which
        // keeps the row centred.
        row->addStretch();
        row->addStretch();
        layout->addWidget(m_buttonRow);
        m_stack = new QStackedWidget(container);
        layout->addWidget(m_stack, 1);
        break;
    }
    // Nothing is built, so the list, the tabs, the button row and the stack stay null. The other
    // methods test these pointers to tell the kinds apart.
    case ZuNavigator::None:
        break;
    }
    if (m_stack) m_stack->setObjectName(QStringLiteral("stackedWidget"));
}

QString ZuContainerKit::text(const char* key) const
{
    return keyText(key).shown();
}

ZuText ZuContainerKit::keyText(const char* key) const
{
    return ZuText::key(m_context, key);
}

int ZuContainerKit::add(const ZuChildPage& child)
{
    const int row = int(m_pages.size());
    // The page must be in m_pages before the navigator is touched, because setCurrent checks its
    // row against the size of m_pages.
    m_pages.push_back(child);
    const QString caption = text(child.desc.listKey);
    if (m_list) {
        auto* item = new QListWidgetItem;
        if (!child.desc.plain) {
            item->setData(Qt::FontRole, m_entryFont);
            item->setData(Qt::TextAlignmentRole, int(Qt::AlignHCenter | Qt::AlignVCenter));
        }
        item->setData(Qt::DisplayRole, caption);
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        item->setData(Qt::SizeHintRole, m_nav.entrySize);
        m_list->addItem(item);
        fitEntries();
    } else if (m_tabs) {
        m_tabs->addTab(caption);
    } else if (m_buttonRow) {
        auto* b = new QPushButton(caption, m_buttonRow);
        if (child.desc.buttonName) b->setObjectName(QLatin1String(child.desc.buttonName));
        b->setFlat(true);
        if (!m_nav.buttonMinimumSize.isEmpty()) b->setMinimumSize(m_nav.buttonMinimumSize);
        auto* row = static_cast<QHBoxLayout*>(m_buttonRow->layout());
        // Counts the buttons already there, so buttonGaps[0] is the space before the second
        // button. With gaps of 20 and 30, the second button gets 20 before it, the third 30, and
        // any further ones none. Both the space and the button go in ahead of the closing stretch.
        const size_t gap = m_buttons.size();
        if (gap > 0 && gap <= m_nav.buttonGaps.size() && m_nav.buttonGaps[gap - 1] > 0)
            row->insertSpacing(row->count() - 1, m_nav.buttonGaps[gap - 1]);
        row->insertWidget(row->count() - 1, b);
        // Stored before the connect below, which takes the new size less one as this button's row.
        // The row is fixed at that moment, so buttons must not be removed or reordered later.
        m_buttons.push_back(b);
        QObject::connect(
            b, &QPushButton::clicked, m_container, [this, row = int(m_buttons.size()) - 1] { setCurrent(row); });
    }
    // Adding the first tab has already announced row 0 while the stack was still empty, and
    // showRow ignored it. That does no harm, as QStackedWidget makes its first page current
    // itself.
    if (m_stack) m_stack->addWidget(child.page);
    // A list has no current entry until one is set, so the first page is chosen here. With buttons
    // the stack already has a current page, and showRow runs to give the new button its normal or
    // selected style.
    if (current() < 0)
        setCurrent(0);
    else if (m_buttonRow)
        showRow(current());
    return row;
}

namespace {

std::function<const QListWidgetItem*(const QWidget*)>& windowEntries()
{
    // One function shared by every container in the program. While it is empty, placeText leaves
    // out the page list's part of the path.
    static std::function<const QListWidgetItem*(const QWidget*)> entry;
    return entry;
}

} // namespace

QString ZuContainerKit::entryCaption(int index) const
{
    if (index < 0 || index >= int(m_pages.size())) return QString();
    if (m_list) return m_list->item(index) ? m_list->item(index)->text() : QString();
    if (m_tabs) return m_tabs->tabText(index);
    const QAbstractButton* b = button(index);
    return b ? b->text() : QString();
}

void ZuContainerKit::setWindowEntries(std::function<const QListWidgetItem*(const QWidget*)> entry)
{
    windowEntries() = std::move(entry);
}

namespace {

QHash<const QObject*, ZuContainerKit::SideEntries>& sideEntries()
{
    static QHash<const QObject*, ZuContainerKit::SideEntries> entries;
    return entries;
}

} // namespace

void ZuContainerKit::setSideEntries(QStackedWidget* stack, SideEntries entries)
{
    if (!stack) return;
    // Connected just once per stack, so a second call replaces the entries without a second
    // handler. The handler removes the entry when the stack dies; otherwise a later stack at the
    // same address would inherit its captions.
    if (!sideEntries().contains(stack))
        QObject::connect(stack, &QObject::destroyed, [stack] { sideEntries().remove(stack); });
    sideEntries().insert(stack, std::move(entries));
}

const char* ZuContainerKit::entryKey(int index) const
{
    if (index < 0 || index >= int(m_pages.size())) return nullptr;
    const ZuChildDesc& d = m_pages[size_t(index)].desc;
    // The key of the caption shown: the retranslated one once it is shown.
    if (d.retranslatedKey && entryCaption(index) == text(d.retranslatedKey)) return d.retranslatedKey;
    return d.listKey;
}

// Walks from the widget up through its parents and puts each caption found at the front, so the
// result reads from the outside in. For a page under the tab Limits, in a container listed as
// Tuning, Limits is found first and Tuning is then set before it. The hidden flag becomes true if
// any entry passed on the way is hidden.
ZuText ZuContainerKit::placeText(const QWidget* widget, bool* hidden)
{
    std::vector<ZuText> captions; // from the page list down
    bool hiddenOnTheWay = false;
    std::vector<const QWidget*> below;
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (const auto* c = qobject_cast<const ZuContainerPage*>(w)) {
            // Looks for the widget already passed that is one of this container's pages. The page
            // may lie several levels below the container, since stack and holder widgets stand in
            // between.
            for (const QWidget* b : below) {
                const int index = c->children().indexOf(b);
                if (index < 0) continue;
                const ZuContainerKit& kit = c->children();
                const char* key = kit.entryKey(index);
                captions.insert(
                    captions.begin(), key ? ZuText::key(kit.m_context, key) : ZuText::plain(kit.entryCaption(index)));
                hiddenOnTheWay = hiddenOnTheWay || kit.isHidden(index);
                break;
            }
        }
        // The page list is the outermost level, so the walk ends once an entry is found there.
        if (const QListWidgetItem* top = windowEntries() ? windowEntries()(w) : nullptr) {
            // The page list's entries hold their keys (of the window's context).
            const QByteArray key = top->data(Qt::UserRole).toString().toLatin1();
            captions.insert(
                captions.begin(), key.isEmpty() ? ZuText::plain(top->text()) : ZuText::key("ZUKVMainWindow", key));
            hiddenOnTheWay = hiddenOnTheWay || top->isHidden();
            break;
        }
        // Covers stacks that have no kit: if the parent is a stack known to setSideEntries, its
        // own functions supply the caption and the hidden state for this index. Either function
        // may be empty.
        const auto* stack = qobject_cast<const QStackedWidget*>(w->parentWidget());
        const auto side = stack ? sideEntries().constFind(stack) : sideEntries().constEnd();
        if (side != sideEntries().constEnd()) {
            // The cast is for the lookup alone; the widget is not changed.
            const int index = stack->indexOf(const_cast<QWidget*>(w));
            if (side->caption) captions.insert(captions.begin(), side->caption(index));
            hiddenOnTheWay = hiddenOnTheWay || (side->hidden && side->hidden(index));
        }
        // Added at the end of the pass, so a container is compared with the widgets beneath it and
        // not with itself.
        below.push_back(w);
    }
    // The caller may pass null when it does not need the hidden state.
    if (hidden) *hidden = hiddenOnTheWay;
    ZuText place;
    for (const ZuText& caption : captions)
        place = joinedTaskTitle(place, caption);
    return place;
}

QString ZuContainerKit::placeOf(const QWidget* widget, bool* hidden)
{
    return placeText(widget, hidden).shown();
}

int ZuContainerKit::indexOf(const QWidget* page) const
{
    for (size_t i = 0; i < m_pages.size(); ++i)
        if (m_pages[i].page == page) return int(i);
    return -1;
}

QWidget* ZuContainerKit::rowPage(int row) const
{
    const int index = indexOfRow(row);
    return index >= 0 ? m_pages[size_t(index)].page : nullptr;
}

int ZuContainerKit::indexOfRow(int row) const
{
    // Here row is the table's row and not the index in m_pages. If table row 1 was skipped, table
    // row 2 sits at index 1. Pages added outside placeRows carry -1, so a negative row must not be
    // searched for, or it would match one of them.
    if (row < 0) return -1;
    for (size_t i = 0; i < m_pages.size(); ++i)
        if (m_pages[i].row == row) return int(i);
    return -1;
}

QAbstractButton* ZuContainerKit::button(int row) const
{
    // Returns null for a row out of range and for the kinds without buttons, where m_buttons is
    // empty; callers rely on that test.
    return row >= 0 && row < int(m_buttons.size()) ? m_buttons[size_t(row)] : nullptr;
}

namespace {
// Room the entry's frame and the item view's text margins take from a caption.
constexpr int kCaptionPadding = 10;
// The smallest size a caption's font gets so that its longest word fits the entry.
constexpr double kSmallestCaptionPoints = 7;

int widestWord(const QString& text, const QFontMetrics& metrics)
{
    // Captions wrap at spaces, so the widest single word, not the whole text, decides whether a
    // line can fit.
    int widest = 0;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = qMax(widest, metrics.horizontalAdvance(word));
    return widest;
}
} // namespace

// A caption's font: the entry's own, smaller where its longest word is wider than the entry.
bool ZuContainerKit::fitCaptionFont(QListWidgetItem* item, int room) const
{
    if (item->data(Qt::FontRole).isNull()) return false; // a plain entry keeps the list's font
    // Starts again from the full entry font and not from the item's present one, so a caption that
    // was made smaller grows back when the list gets wider.
    QFont font(m_entryFont);
    // Goes down in half points from 10 to 7 at the lowest. At 7 it stops even if the word is still
    // too wide.
    while (widestWord(item->text(), QFontMetrics(font)) > room && font.pointSizeF() > kSmallestCaptionPoints)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    // An unchanged font is not written again, and the false result spares fitEntries a new layout.
    if (item->data(Qt::FontRole).value<QFont>() == font) return false;
    item->setData(Qt::FontRole, font);
    return true;
}

void ZuContainerKit::fitEntries()
{
    if (!m_list) return;
    int shown = 0;
    for (int row = 0; row < m_list->count(); ++row)
        shown += m_list->item(row)->isHidden() ? 0 : 1;
    // Nothing to fit, and shown is a divisor further down.
    if (shown == 0) return;
    // All alike (within a pixel): as wide as the list shows them, lower when the list's height does not hold
    // them at their size, but never below what their wrapped captions need (the list then
    // scrolls); a caption whose longest word is wider than the entry gets a smaller font.
    const int width = qMax(1, m_list->viewport()->width());
    const int room = qMax(1, width - kCaptionPadding);
    bool changed = false;
    int need = 0;
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem* item = m_list->item(row);
        // The call stands before the "or": the other way round, once changed is true, the
        // remaining captions would be skipped and keep their old font.
        changed = fitCaptionFont(item, room) || changed;
        // A hidden entry has its font fitted but does not raise the height that the visible ones
        // need.
        if (item->isHidden()) continue;
        const QVariant font = item->data(Qt::FontRole);
        const QFontMetrics metrics(font.isNull() ? m_list->font() : font.value<QFont>());
        // The great height of the rectangle lets the text wrap to as many lines as it needs at
        // this width; the tallest caption sets the height for all.
        need = qMax(need,
            metrics.boundingRect(QRect(0, 0, room, 10000), int(Qt::AlignHCenter | Qt::TextWordWrap), item->text())
                    .height()
                + kCaptionPadding);
    }
    const int spacing = 2 * m_list->spacing();
    // The height left for one visible entry when the list is shared out evenly, less the spacing
    // above and below it.
    const int fit = m_list->viewport()->height() / shown - spacing;
    // Example: 400 pixels, 9 visible entries, no spacing, a standard height of 60 and a need of
    // 30. The fit is 44, so the entries get 44, which uses 396. The 4 spare pixels make the first
    // four entries 45 high, and 4 x 45 + 5 x 44 is 400 again. With a need of 50 the entries would
    // be 50 high and the list would scroll.
    const QSize entry(width, qMax(need, qMin(fit, m_nav.entrySize.height())));
    // Lowered to fit, the entries share the list's whole height: the first ones take a pixel
    // of the remainder each, so that no strip of an entry shows below the last one.
    int spare = entry.height() == fit && fit < m_nav.entrySize.height()
        ? m_list->viewport()->height() - shown * (fit + spacing)
        : 0;
    for (int row = 0; row < m_list->count(); ++row) {
        QSize size = entry;
        // Hidden entries get the plain size and use up no spare pixel, as they take no room in the
        // list.
        if (spare > 0 && !m_list->item(row)->isHidden()) {
            size.rheight() += 1;
            --spare;
        }
        // Entries that already have their size are left alone, so a call that alters nothing ends
        // without a new layout.
        if (m_list->item(row)->sizeHint() == size) continue;
        m_list->item(row)->setSizeHint(size);
        changed = true;
    }
    // The icon mode takes a new size without moving the other entries: laid out again, or
    // entries overlap and a click on one lands on another.
    if (changed) m_list->doItemsLayout();
}

void ZuContainerKit::setHidden(int row, bool hidden)
{
    // Here row is the index in m_pages. A page unknown to indexOf gives -1 and is ignored.
    if (row < 0 || row >= int(m_pages.size())) return;
    if (m_list) {
        m_list->item(row)->setHidden(hidden);
        fitEntries();
    }
    if (m_tabs) m_tabs->setTabVisible(row, !hidden);
    if (QAbstractButton* b = button(row)) b->setVisible(!hidden);
    // When the page on show is hidden, the first page still visible takes its place. If none is
    // left, the current one stays.
    if (!hidden || current() != row) return;
    for (int r = 0; r < int(m_pages.size()); ++r)
        if (!isHidden(r)) {
            setCurrent(r);
            return;
        }
}

bool ZuContainerKit::isHidden(int row) const
{
    // A row that does not exist counts as hidden, so callers need not check the range first.
    if (row < 0 || row >= int(m_pages.size())) return true;
    if (m_list) return m_list->item(row)->isHidden();
    if (m_tabs) return !m_tabs->isTabVisible(row);
    // Asks for the button's own hidden state. isVisible would also be false while the window is
    // not shown yet, and every row would then seem hidden.
    if (QAbstractButton* b = button(row)) return b->isHidden();
    return false;
}

void ZuContainerKit::setCurrent(int row)
{
    if (row < 0 || row >= int(m_pages.size())) return;
    if (m_list)
        m_list->setCurrentRow(row);
    else if (m_tabs)
        m_tabs->setCurrentIndex(row);
    // The list and the tabs call showRow through their signals, but not when the row was current
    // already, and buttons have no such signal. The direct call covers both cases and is harmless
    // when repeated.
    showRow(row);
}

int ZuContainerKit::current() const
{
    if (m_list) return m_list->currentRow();
    if (m_tabs) return m_tabs->currentIndex();
    // Buttons hold no current row of their own, so the stack's page is the answer, or -1 while it
    // is empty.
    if (m_stack) return m_stack->count() > 0 ? m_stack->currentIndex() : -1;
    return m_pages.empty() ? -1 : 0;
}

void ZuContainerKit::showRow(int row)
{
    // Rows outside the stack are ignored; this includes -1 and a tab announced before its page is
    // in the stack.
    if (m_stack && row >= 0 && row < m_stack->count()) m_stack->setCurrentIndex(row);
    for (size_t i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setStyleSheet(int(i) == row ? m_nav.selectedStyle : m_nav.normalStyle);
}

std::vector<int> ZuContainerKit::ordered(ZuChildDesc::Order order) const
{
    std::vector<int> rows(m_pages.size());
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i] = int(i);
    auto rank = [&](int row) {
        const int r = m_pages[size_t(row)].desc.rank[order];
        // A negative rank means the page has none of its own and uses its index instead. With
        // three pages where just the third is given rank 0, the ranks are 0, 1, 0 and the order is
        // 0, 2, 1, because the stable sort leaves equal ranks in the order of adding.
        return r < 0 ? row : r;
    };
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) { return rank(a) < rank(b); });
    return rows;
}

void ZuContainerKit::setTaskHandler(IDownUpTaskHandler* handler)
{
    // Pages that take no part in transfers have a null item and are passed over here and in the
    // other task methods.
    for (const ZuChildPage& c : m_pages)
        if (c.item) c.item->setTaskHandler(handler);
}

void ZuContainerKit::setTaskMode(DownUpTaskMode mode)
{
    for (int row : ordered(ZuChildDesc::BatchOrder))
        if (DownUpTaskItem* item = m_pages[size_t(row)].item) item->setTaskMode(mode);
}

int ZuContainerKit::taskStepCount(bool isDownload)
{
    int sum = 0;
    for (int row : ordered(ZuChildDesc::BatchOrder)) {
        ZuChildPage& c = m_pages[size_t(row)];
        // The count is stored with the page because startTaskStep, checkTask and taskStepTitle use
        // it to find the page. Ask for the count of the same direction before calling them. A
        // negative count is taken as 0 so that it cannot shift the later pages.
        c.steps = countsInBatch(c) ? std::max(0, c.item->taskStepCount(isDownload)) : 0;
        sum += c.steps;
    }
    return sum;
}

bool ZuContainerKit::startTaskStep(bool isDownload, int step)
{
    if (step < 0) return false;
    for (int row : ordered(ZuChildDesc::BatchOrder)) {
        ZuChildPage& c = m_pages[size_t(row)];
        // Each page takes off its own steps until the remainder falls inside one. With counts 2, 0
        // and 3, step 3 becomes 1 after the first page, stays 1 after the second and starts step 1
        // of the third.
        if (step < c.steps) {
            // The child reports its own outcome; the step was routed.
            const bool started = countsInBatch(c) && c.item->startTaskStep(isDownload, step);
            // Without m_passStepResult, true means that the step found its page, even if the child
            // did not start. With it, the caller gets the child's own answer.
            return m_passStepResult ? started : true;
        }
        step -= c.steps;
    }
    return false;
}

void ZuContainerKit::checkTask(bool isDownload, DownUpTaskCheck& check)
{
    for (int row : ordered(ZuChildDesc::BatchOrder)) {
        const ZuChildPage& c = m_pages[size_t(row)];
        if (c.steps <= 0 || !countsInBatch(c)) continue;
        // Notes how many subjects each question had before this child's check, so that just the
        // ones it adds get its caption. If a question grows from 2 subjects to 3, the third alone
        // is prefixed; for a question the child has added, the count starts at 0. In nested
        // containers the inner caption is set first and the outer one goes before it.
        std::vector<int> named;
        for (const DownUpTaskCheck::Question& q : check.questions)
            named.push_back(q.subjects.size());
        c.item->checkTask(isDownload, check);
        // A download's subjects are named with the tab that shows them.
        for (size_t q = 0; isDownload && q < check.questions.size(); ++q) {
            QStringList& subjects = check.questions[q].subjects;
            for (int n = q < named.size() ? named[q] : 0; n < subjects.size(); ++n)
                subjects[n] = joinedTaskTitle(keyText(c.desc.listKey).shown(), subjects[n]);
        }
        if (!check.refused()) continue;
        // A refusal ends the check, and the pages after it are not asked. Every container on the
        // way up puts its caption in front, so the text ends up as the full path to the refusing
        // page.
        check.refusedAt = joinedTaskTitle(keyText(c.desc.listKey), check.refusedAt);
        return;
    }
}

void ZuContainerKit::takeTaskAnswers(const DownUpTaskCheck& check)
{
    // The answers go to every page with an item, including those that had no steps.
    for (int row : ordered(ZuChildDesc::BatchOrder))
        if (DownUpTaskItem* item = m_pages[size_t(row)].item) item->takeTaskAnswers(check);
}

ZuText ZuContainerKit::taskStepTitle(bool isDownload, int step)
{
    if (step < 0) return ZuText();
    for (int row : ordered(ZuChildDesc::BatchOrder)) {
        const ZuChildPage& c = m_pages[size_t(row)];
        // Uses the same stored counts as startTaskStep, so a title and a started step with one
        // number belong to the same page.
        if (step < c.steps)
            return countsInBatch(c) ? joinedTaskTitle(keyText(c.desc.listKey), c.item->taskStepTitle(isDownload, step))
                                    : ZuText();
        step -= c.steps;
    }
    return ZuText();
}

ZuStepRoute::ZuStepRoute(std::vector<DownUpTaskItem*> items)
{
    setItems(std::move(items));
}

void ZuStepRoute::setItems(std::vector<DownUpTaskItem*> items)
{
    m_items = std::move(items);
    // Counts and items share one index, so both change together; the zeros route no step until a
    // count is made.
    m_counts.assign(m_items.size(), 0);
}

void ZuStepRoute::setTaskMode(DownUpTaskMode mode)
{
    for (DownUpTaskItem* item : m_items)
        if (item) item->setTaskMode(mode);
}

int ZuStepRoute::taskStepCount(bool isDownload)
{
    int sum = 0;
    for (size_t i = 0; i < m_items.size(); ++i) {
        // A null item stays in the list with a count of 0. The routing below then skips it, which
        // is why the methods that test the count can use the pointer without a null check.
        m_counts[i] = m_items[i] ? std::max(0, m_items[i]->taskStepCount(isDownload)) : 0;
        sum += m_counts[i];
    }
    return sum;
}

bool ZuStepRoute::startTaskStep(bool isDownload, int step)
{
    if (step < 0) return false;
    // Counts again before routing, so unlike the container kit this class needs no earlier call to
    // taskStepCount.
    taskStepCount(isDownload);
    for (size_t i = 0; i < m_items.size(); ++i) {
        if (step < m_counts[i]) {
            // The item's result is not passed on: true says that the step belonged to an item.
            m_items[i]->startTaskStep(isDownload, step);
            return true;
        }
        step -= m_counts[i];
    }
    return false;
}

void ZuStepRoute::checkTask(bool isDownload, DownUpTaskCheck& check)
{
    taskStepCount(isDownload);
    // The loop ends as soon as an item refuses, and items without steps are not asked.
    for (size_t i = 0; i < m_items.size() && !check.refused(); ++i)
        if (m_counts[i] > 0) m_items[i]->checkTask(isDownload, check);
}

void ZuStepRoute::takeTaskAnswers(const DownUpTaskCheck& check)
{
    for (DownUpTaskItem* item : m_items)
        if (item) item->takeTaskAnswers(check);
}

ZuText ZuStepRoute::taskStepTitle(bool isDownload, int step)
{
    if (step < 0) return ZuText();
    taskStepCount(isDownload);
    for (size_t i = 0; i < m_items.size(); ++i) {
        if (step < m_counts[i]) return m_items[i]->taskStepTitle(isDownload, step);
        step -= m_counts[i];
    }
    return ZuText();
}

bool ZuContainerKit::saveParaToFile(QJsonObject& json)
{
    for (int row : ordered(ZuChildDesc::ExportOrder)) {
        const ZuChildPage& c = m_pages[size_t(row)];
        if (c.desc.exported) c.page->saveParaToFile(json);
    }
    return true;
}

namespace {
// "%1" and "%2" of format replaced at once (so a message holding "%1" stays as it is).
QString fillFormat(const char* format, const QString& title, const QString& message)
{
    const QString f = QString::fromUtf8(format);
    QString out;
    for (int i = 0; i < f.size(); ++i) {
        // Goes through the format once and does not look at inserted text again. The format "%1:
        // %2;" with title A and message "x %1" gives "A: x %1;". A percent sign before anything
        // else is copied as it is.
        if (f[i] == QLatin1Char('%') && i + 1 < f.size()
            && (f[i + 1] == QLatin1Char('1') || f[i + 1] == QLatin1Char('2'))) {
            out += f[i + 1] == QLatin1Char('1') ? title : message;
            ++i;
        } else {
            out += f[i];
        }
    }
    return out;
}
} // namespace

bool ZuContainerKit::loadParaFromFile(const QJsonObject& json, bool realLoad, QString& importMessage)
{
    bool all = true;
    for (int row : ordered(ZuChildDesc::ImportOrder)) {
        const ZuChildPage& c = m_pages[size_t(row)];
        if (!c.desc.imported) continue;
        // The old marks go before the load, so a page that loads well this time does not keep a
        // mark from the import before.
        if (c.clearImportState) c.clearImportState();
        if (c.page->loadParaFromFile(json, realLoad)) continue;
        // A failure does not end the loop: the remaining pages are still loaded, and importMessage
        // gathers one piece of text for each page that failed.
        all = false;
        if (c.markImportMissing) c.markImportMissing();
        importMessage
            += fillFormat(c.desc.format, text(c.desc.importKey), c.importMessage ? c.importMessage() : QString());
    }
    return all;
}

void ZuContainerKit::setEntryText(int row, const char* key)
{
    if (m_list) {
        if (QListWidgetItem* item = m_list->item(row)) item->setData(Qt::DisplayRole, text(key));
        // A new caption may be longer or wrap differently, so fonts and heights are worked out
        // again.
        fitEntries();
    } else if (m_tabs) {
        m_tabs->setTabText(row, text(key));
    } else if (QAbstractButton* b = button(row)) {
        b->setText(text(key));
    }
}

void ZuContainerKit::retranslate()
{
    // The pages come first in their own order; the entries follow in index order and take
    // retranslatedKey where a page has one.
    for (int row : ordered(ZuChildDesc::RetranslateOrder))
        m_pages[size_t(row)].page->retranslate();
    for (int row = 0; row < int(m_pages.size()); ++row) {
        const ZuChildDesc& s = m_pages[size_t(row)].desc;
        setEntryText(row, s.retranslatedKey ? s.retranslatedKey : s.listKey);
    }
}

void ZuContainerKit::updateGNCVerType()
{
    for (int row : ordered(ZuChildDesc::VersionOrder)) {
        const ZuChildPage& c = m_pages[size_t(row)];
        // Reaches just the pages marked with forwardVersion.
        if (c.desc.version) c.page->updateGNCVerType();
    }
}

std::vector<ZuParaPageKit*> ZuContainerKit::kits() const
{
    std::vector<ZuParaPageKit*> all;
    for (const ZuChildPage& c : m_pages) {
        // A page without a kits function adds nothing, and null kits are dropped, so callers can
        // use the pointers directly.
        if (!c.kits) continue;
        for (ZuParaPageKit* kit : c.kits())
            if (kit) all.push_back(kit);
    }
    return all;
}

ZuContainerPage::ZuContainerPage(QWidget* parent, MsgLooper* looper, const char* name, const ZuNavigator& navigator)
    : ZUPrivateWidget(parent, looper)
    , m_children(this, name, navigator)
{
    // A name already set by the base class is kept; the given one fills in for an empty name.
    if (objectName().isEmpty()) setObjectName(QLatin1String(name));
}

ZuContainerPage::~ZuContainerPage()
{
    // Handlers leave the looper in this destructor, before the QWidget base deletes the child
    // pages, so the looper does not keep a pointer to a page that is gone.
    if (!looper()) return;
    for (IMsgHandler* handler : m_handlers)
        looper()->removeMsgHandler(handler);
}

PROTOCOL_TYPE ZuContainerPage::vehicleTypeOf(MsgLooper* looper)
{
    return looper ? looper->vehicleType() : PROTOCOL_NONE;
}

void ZuContainerPage::placeRows(
    const ZuRowTable& rows, PROTOCOL_TYPE vehicleType, const ZuStandIn<ZuContainerPage, int>& standIn)
{
    for (size_t i = 0; i < rows.size(); ++i) {
        const ZuRow& r = rows[i];
        // The row numbers in the table must equal their positions. In a release build this check
        // is normally compiled out, so a wrong order shows up in debug builds.
        Q_ASSERT_X(r.row == int(i), "ZuContainerPage::placeRows", "the table's rows are out of the Row order");
        const ZuRow::Make make = r.maker(vehicleType);
        // A skipped row gets no index, and the pages after it move up by one in m_pages.
        if (!make || (r.desc.condition && !r.desc.condition())) continue;
        // addPage reads m_placing to note which table row a page came from, so it is set just
        // while the page is being made and goes back to -1 afterwards.
        m_placing = r.row;
        if (!(standIn && standIn(*this, r.row, r.desc))) make(*this, r.desc);
        m_placing = -1;
    }
}

void ZuContainerPage::addPage(const ZuChildPage& placed)
{
    ZuChildPage child = placed;
    child.row = m_placing;
    m_children.add(child);
    if (!child.handler || !looper()) return;
    // Remembered so that the destructor can take out exactly the handlers that were added here.
    m_handlers.push_back(child.handler);
    looper()->addMsgHandler(child.handler);
}

void ZuContainerPage::listenTo(TelemetryFeed* feed)
{
    connect(feed, &TelemetryFeed::dispatched, this, &ZuContainerPage::readyDispatchTelemetry);
}

void ZuContainerPage::switchContentWidget(QListWidgetItem* current, QListWidgetItem* previous)
{
    QListWidgetItem* item = current ? current : previous;
    if (item && m_children.list()) m_children.setCurrent(m_children.list()->row(item));
}

void ZuContainerPage::setChildHidden(QWidget* page, bool hidden)
{
    // For a widget that is not one of the pages, indexOf gives -1 and setHidden does nothing.
    m_children.setHidden(m_children.indexOf(page), hidden);
}

void ZuContainerPage::setChildTaskHandler(IDownUpTaskHandler* handler)
{
    m_children.setTaskHandler(handler);
}

// The container reports nothing itself: only its children get the handler.
void ZuContainerPage::setTaskHandler(IDownUpTaskHandler* handler)
{
    m_children.setTaskHandler(handler);
}

void ZuContainerPage::setTaskMode(DownUpTaskMode mode)
{
    // The container keeps the mode for itself as well as handing it to the pages.
    DownUpTaskItem::setTaskMode(mode);
    m_children.setTaskMode(mode);
}

int ZuContainerPage::taskStepCount(bool isDownload)
{
    return m_children.taskStepCount(isDownload);
}

bool ZuContainerPage::startTaskStep(bool isDownload, int step)
{
    // Stored before the call, so it already names this step while the child is starting it.
    m_step = step;
    return m_children.startTaskStep(isDownload, step);
}

void ZuContainerPage::checkTask(bool isDownload, DownUpTaskCheck& check)
{
    m_children.checkTask(isDownload, check);
}

void ZuContainerPage::takeTaskAnswers(const DownUpTaskCheck& check)
{
    m_children.takeTaskAnswers(check);
}

ZuText ZuContainerPage::taskStepTitle(bool isDownload, int step)
{
    return m_children.taskStepTitle(isDownload, step);
}

bool ZuContainerPage::saveParaToFile(QJsonObject& json)
{
    // The base class writes first, then the pages add to the same object.
    ZUPrivateWidget::saveParaToFile(json);
    return m_children.saveParaToFile(json);
}

bool ZuContainerPage::loadParaFromFile(QJsonObject json, bool bRealLoad)
{
    // The kit appends to this text, so without the clear the messages of an earlier import would
    // be shown again.
    m_importMessage.clear();
    return m_children.loadParaFromFile(json, bRealLoad, m_importMessage);
}

void ZuContainerPage::retranslate()
{
    m_children.retranslate();
}

void ZuContainerPage::updateGNCVerType()
{
    m_children.updateGNCVerType();
}
