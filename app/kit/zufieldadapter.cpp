/*
 * Connects each field description of a parameter page to the widgets that show and edit it: a spin
 * box, combo box, check box or switch, radio buttons, or a table cell. The factory at the end
 * picks the adapter by field kind, and bind must run first, because the other methods work on the
 * widget pointers it stores. Values then flow to the page through the show methods and back
 * through the callbacks given to watch, with a flag that tells a user's edit from a change made by
 * code. A widget that was not found leaves a null pointer, which the methods test for and skip.
 */
#include "zufieldadapter.h"

#include "switchcontrol.h"
#include "zuspinbox.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableWidget>

#include <climits>
#include <cmath>
#include <limits>

namespace {

// A null name means the field has no such widget and yields nullptr without an entry in missing. A
// widget of the wrong type is recorded just like an absent one, because qobject_cast gives null
// for both.
template <class T> T* findAs(QWidget* page, const char* name, QStringList& missing)
{
    if (!name) return nullptr;
    QWidget* w = page->findChild<QWidget*>(QLatin1String(name));
    T* typed = qobject_cast<T*>(w);
    if (!typed) missing << QLatin1String(name);
    return typed;
}

// The scaled case passes the factor's magnitude as a whole number, so a factor of -10 and one of
// 10 give the same decimals.
int decimalsOf(const ZuParaField& f)
{
    if (f.integerBox) return 0;
    return f.scaleRange ? ZUPrivateWidget::scaledDecimals(f.doubleCfg.Precision, int(std::fabs(f.factor)))
                        : f.doubleCfg.Precision;
}

// Spin box, with the Open/Close selector when the field has a sentinel.
class SpinAdapter : public ZuFieldAdapter {
public:
    using ZuFieldAdapter::ZuFieldAdapter;

    void bind(QWidget* page, QStringList& missing) override
    {
        m_box = findAs<QAbstractSpinBox>(page, m_field.box, missing);
        // An integer field needs an integer box and a decimal one a double box: the other kind
        // would take a range the field's configuration never set.
        if (m_box && (m_field.integerBox ? !qobject_cast<QSpinBox*>(m_box) : !qobject_cast<QDoubleSpinBox*>(m_box))) {
            // findAs succeeded here, so the name has to be added by hand. Clearing the pointer
            // then makes check return values as they came and show do nothing.
            missing << QLatin1String(m_field.box);
            m_box = nullptr;
        }
        if (m_field.hasSentinel && m_field.selector) m_selector = findAs<QComboBox>(page, m_field.selector, missing);
        if (m_field.hasSentinel && m_field.openButton) {
            m_open = findAs<QAbstractButton>(page, m_field.openButton, missing);
            m_close = findAs<QAbstractButton>(page, m_field.closeButton, missing);
            // One exclusive pair of its own, whatever the form groups them with.
            if (m_open && m_close && !m_pair) {
                // The page owns the group. Testing m_pair first keeps a repeated bind from
                // creating a second one.
                m_pair = new QButtonGroup(page);
                m_pair->setExclusive(true);
                m_pair->addButton(m_open, 0);
                m_pair->addButton(m_close, 1);
                // Starts the pair with one button on, before watch has connected anything, so this
                // reports no edit.
                m_open->setChecked(true);
            }
        }
    }
    // The box gets the full configured range, sentinel included, while the base class writes the
    // label with its shifted lower bound. check reads limits from the box, so this has to run
    // before values are checked.
    void applyRange(QLabel* label) override
    {
        if (auto* ibox = qobject_cast<QSpinBox*>(m_box)) {
            ZUPrivateWidget::applySpinCfg(ibox, m_field.intCfg);
        } else if (auto* dbox = qobject_cast<QDoubleSpinBox*>(m_box)) {
            if (m_field.scaleRange)
                ZUPrivateWidget::applyScaledDoubleSpinCfg(dbox, m_field.doubleCfg, int(std::fabs(m_field.factor)));
            else
                ZUPrivateWidget::applyDoubleSpinCfg(dbox, m_field.doubleCfg);
        }
        ZuFieldAdapter::applyRange(label);
    }
    // Without a bound box the value comes back unchanged and over stays false. Otherwise the box's
    // range is applied first and the open threshold's lower bound second.
    double check(double v, bool& over) const override
    {
        over = false;
        double shown = v;
        // The value is rounded and held to the int limits while still a double, because converting
        // a double outside those limits to int is undefined behaviour.
        if (auto* ibox = qobject_cast<QSpinBox*>(m_box))
            shown
                = ZUPrivateWidget::checkRange(ibox, int(qBound(double(INT_MIN), std::round(v), double(INT_MAX))), over);
        else if (auto* dbox = qobject_cast<QDoubleSpinBox*>(m_box))
            shown = ZUPrivateWidget::checkRange(dbox, v, over);
        else
            return v;
        // An open threshold whose box minimum stands for closed starts at the range label's
        // lower bound: a value between the two is below the range as well.
        if (m_field.hasSentinel && m_field.rangeLowShift > 0) {
            double min = 0;
            double max = 0;
            range(min, max);
            // With a box minimum of 0, a shift of 1 and a maximum of 100, low is 1, so an incoming
            // 0 becomes 1 and is flagged as over. Capping at max keeps a shift wider than the
            // range from pushing the result above it.
            const double low = std::min(min + m_field.rangeLowShift, max);
            if (shown < low) {
                shown = low;
                over = true;
            }
        }
        return shown;
    }
    // Signals stay on here, unlike in the other adapters' show methods. Setting the number the box
    // already holds emits no valueChanged, so in that case the slot does not run.
    void show(double v) override
    {
        if (auto* shows = dynamic_cast<ZuNoNumberShowing*>(m_box)) shows->clearNoNumber();
        // The value slot follows the box (its valueChanged updates the page copy).
        if (auto* ibox = qobject_cast<QSpinBox*>(m_box))
            ibox->setValue(int(qBound(double(INT_MIN), std::round(v), double(INT_MAX))));
        else if (auto* dbox = qobject_cast<QDoubleSpinBox*>(m_box))
            dbox->setValue(v);
    }
    void showNoNumber(double value) override
    {
        // Kept so that retranslate can build the text again in the new language.
        m_held = value;
        m_unread = false;
        if (auto* shows = dynamic_cast<ZuNoNumberShowing*>(m_box)) shows->showNoNumber(noNumberText(value));
    }
    void showUnread() override
    {
        // Makes retranslate keep the text empty instead of rebuilding it from m_held, until
        // showClosed or showNoNumber resets the flag.
        m_unread = true;
        if (auto* shows = dynamic_cast<ZuNoNumberShowing*>(m_box)) shows->showNoNumber(QString());
    }
    // Selector index 0 is open and 1 is closed, the same order that watch reads and retranslate
    // fills.
    void showClosed(bool closed) override
    {
        // The structure was read: the box holds its own value again, shown or closed.
        if (m_unread) {
            m_unread = false;
            if (auto* shows = dynamic_cast<ZuNoNumberShowing*>(m_box)) shows->clearNoNumber();
        }
        if (m_selector) {
            const QSignalBlocker block(m_selector);
            m_selector->setCurrentIndex(closed ? 1 : 0);
        }
        if (m_open && m_close) {
            // Both buttons are blocked because checking one turns the other off, and either toggle
            // could otherwise reach the handlers in watch.
            const QSignalBlocker blockOpen(m_open);
            const QSignalBlocker blockClose(m_close);
            (closed ? m_close : m_open)->setChecked(true);
        }
        // Done here explicitly, since the blocked signals keep the handlers in watch from enabling
        // or disabling the box.
        if (m_box) m_box->setEnabled(!closed);
    }
    // The lambdas hold this as a plain pointer, so the adapter must live as long as the
    // connections do; they end with context or the widget. A user's open or close choice arrives
    // twice, first with false from the state change and then with true from the user-only signal.
    void watch(QObject* context, Edited edited, Closed closed) override
    {
        if (auto* ibox = qobject_cast<QSpinBox*>(m_box))
            QObject::connect(ibox, QOverload<int>::of(&QSpinBox::valueChanged), context,
                [ibox, edited](int v) { edited(v, userInputAt(ibox)); });
        else if (auto* dbox = qobject_cast<QDoubleSpinBox*>(m_box))
            QObject::connect(dbox, QOverload<double>::of(&QDoubleSpinBox::valueChanged), context,
                [dbox, edited](double v) { edited(v, userInputAt(dbox)); });
        if (m_selector) {
            QObject::connect(
                m_selector, QOverload<int>::of(&QComboBox::currentIndexChanged), context, [this, closed](int index) {
                    // An index of -1 means no item is current, which stands for neither open nor
                    // closed.
                    if (index < 0) return;
                    if (m_box) m_box->setEnabled(index != 1);
                    closed(index == 1, false);
                });
            QObject::connect(m_selector, QOverload<int>::of(&QComboBox::activated), context, [closed](int index) {
                if (index >= 0) closed(index == 1, true);
            });
        }
        // Watching the close button alone is enough for state changes: in the exclusive pair,
        // turning the open button on turns this one off and so reports false.
        if (m_close)
            QObject::connect(m_close, &QAbstractButton::toggled, context, [this, closed](bool on) {
                if (m_box) m_box->setEnabled(!on);
                closed(on, false);
            });
        // clicked comes after toggled, so the close button already has its new state when it is
        // read, whichever of the two was clicked.
        if (m_open && m_close)
            for (QAbstractButton* b : { m_open, m_close })
                QObject::connect(
                    b, &QAbstractButton::clicked, context, [this, closed] { closed(m_close->isChecked(), true); });
    }
    void retranslate(const Tr& translate) override
    {
        ZuFieldAdapter::retranslate(translate);
        // Only a text standing in for a number is rebuilt; a box showing its number needs no
        // translation.
        if (auto* shows = dynamic_cast<ZuNoNumberShowing*>(m_box))
            if (shows->showsNoNumber()) shows->showNoNumber(m_unread ? QString() : noNumberText(m_held));
        if (!m_selector) return;
        const QSignalBlocker block(m_selector);
        // Read before clear, which resets the current index to -1. The blocker keeps the emptying
        // and refilling from being reported as opening or closing.
        const int index = m_selector->currentIndex();
        m_selector->clear();
        m_selector->addItem(translate(m_field.openKey));
        m_selector->addItem(translate(m_field.closeKey));
        m_selector->setCurrentIndex(index);
    }
    QWidget* widget() const override { return m_box; }

private:
    QAbstractSpinBox* m_box = nullptr;
    double m_held = std::numeric_limits<double>::quiet_NaN(); // the value its text stands for
    bool m_unread = false; // its empty text stands for no value read
    QComboBox* m_selector = nullptr;
    QAbstractButton* m_open = nullptr;
    QAbstractButton* m_close = nullptr;
    QButtonGroup* m_pair = nullptr;
};

// Combo box of translated items. A wire value without an entry shows as one more item, the
// value with the "unknown" text, that cannot be chosen; its bytes stay as they came.
class ComboAdapter : public ZuFieldAdapter {
public:
    using ZuFieldAdapter::ZuFieldAdapter;

    void bind(QWidget* page, QStringList& missing) override { m_box = findAs<QComboBox>(page, m_field.box, missing); }
    // A list has no numeric range to print, so the label is left alone. check below lets unlisted
    // values through as well, and show gives them their extra row.
    void applyRange(QLabel*) override { }
    double check(double v, bool& over) const override
    {
        over = false;
        return v;
    }
    void show(double v) override
    {
        if (!m_box) return;
        const QSignalBlocker block(m_box);
        const int index = m_field.itemOfValue(v);
        if (index >= 0) {
            // The extra row goes before the index is set: if it is the current one, removing it
            // makes the combo move to another row by itself.
            dropUnknown();
            m_box->setCurrentIndex(index);
            shown();
            return;
        }
        m_unknown = v;
        m_hasUnknown = true;
        showUnknown();
    }
    void showNoNumber(double value) override
    {
        if (!m_box) return;
        const QSignalBlocker block(m_box);
        m_unknown = value;
        m_hasUnknown = true;
        showUnknown();
    }
    void showUnread() override
    {
        if (!m_box) return;
        const QSignalBlocker block(m_box);
        // Removed before the index is cleared, since removing the current row could select a
        // neighbour again.
        dropUnknown();
        m_box->setCurrentIndex(-1);
        shown();
    }
    void watch(QObject* context, Edited edited, Closed) override
    {
        if (!m_box) return;
        // Gives the first change a correct previous index even if no value has been shown yet.
        m_now = m_box->currentIndex();
        QObject::connect(
            m_box, QOverload<int>::of(&QComboBox::currentIndexChanged), context, [this, edited](int index) {
                m_before = m_now;
                m_now = index;
                // The extra row sits at index items.size() and has no item value to report, nor
                // does -1.
                if (index < 0 || index >= int(m_field.items.size())) return;
                {
                    // Once a listed item is current the extra row has no further use. Its removal
                    // is blocked so that it cannot enter this handler again.
                    const QSignalBlocker block(m_box);
                    dropUnknown();
                }
                edited(m_field.valueOfItem(index), false);
            });
        // Only a choice the user made that changed the item is an edit (currentIndexChanged
        // took the value first); the item shown chosen again is none.
        QObject::connect(m_box, QOverload<int>::of(&QComboBox::activated), context, [this, edited](int index) {
            // Choosing item 2 while 0 is shown first sets m_before to 0 and m_now to 2, so this is
            // an edit. m_before then becomes 2, and choosing item 2 again gives 2 against 2, which
            // is none.
            const bool changed = index == m_now && index != m_before;
            m_before = index;
            if (changed && index >= 0 && index < int(m_field.items.size())) edited(m_field.valueOfItem(index), true);
        });
    }
    void retranslate(const Tr& translate) override
    {
        ZuFieldAdapter::retranslate(translate);
        if (!m_box) return;
        const QSignalBlocker block(m_box);
        const int index = m_box->currentIndex();
        m_box->clear();
        for (const char* key : m_field.items)
            m_box->addItem(translate(key));
        // clear has removed the extra row too, so it is added again with a caption in the new
        // language. Otherwise the saved index still fits, because the items keep their order.
        if (m_hasUnknown)
            showUnknown();
        else
            m_box->setCurrentIndex(index);
        shown();
    }
    QWidget* widget() const override { return m_box; }

private:
    // The item shown without a signal: no choice changed it.
    void shown() { m_now = m_before = m_box->currentIndex(); }
    // The extra last item holding the value; disabled, so the list never offers it.
    void showUnknown()
    {
        // With three items the extra row is 3. This relies on the combo already holding one row
        // per field item, as retranslate leaves it.
        const int row = int(m_field.items.size());
        const QString caption = unknownText(m_unknown);
        if (m_box->count() > row)
            m_box->setItemText(row, caption);
        else
            m_box->addItem(caption);
        // Disabling the row stops the user from picking it, but setCurrentIndex below can still
        // select it. A model of another class has no such item, and its row stays enabled.
        if (auto* model = qobject_cast<QStandardItemModel*>(m_box->model()))
            if (QStandardItem* item = model->item(row)) item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
        m_box->setCurrentIndex(row);
        shown();
    }
    // Callers block the combo's signals first, because removing the current row changes the index.
    void dropUnknown()
    {
        m_hasUnknown = false;
        while (m_box->count() > int(m_field.items.size()))
            m_box->removeItem(m_box->count() - 1);
    }
    QString unknownText(double v) const
    {
        if (!std::isfinite(v)) return noNumberText(v);
        static const char* const key = QT_TRANSLATE_NOOP("ZuParaPageKit", "LitUnknownValue");
        const QString format = m_tr ? m_tr(key) : QCoreApplication::translate("ZuParaPageKit", key);
        // Ten significant digits without trailing zeros, so 7.0 reads 7. A translation with %1
        // decides where the number goes; one without it, such as Unknown, gives "Unknown: 7".
        const QString number = QString::number(v, 'g', 10);
        return format.contains(QLatin1String("%1")) ? format.arg(number) : QStringLiteral("%1: %2").arg(format, number);
    }

    QComboBox* m_box = nullptr;
    int m_now = -1; // the index shown, and the one before its last change
    int m_before = -1;
    // Meaningful only while m_hasUnknown is set.
    double m_unknown = 0;
    bool m_hasUnknown = false;
};

// Check box or slide switch: on 1, off 0.
class CheckAdapter : public ZuFieldAdapter {
public:
    using ZuFieldAdapter::ZuFieldAdapter;

    // The kind decides which pointer is looked up, so at most one of the two is set and the other
    // methods can test both.
    void bind(QWidget* page, QStringList& missing) override
    {
        if (m_field.kind == ZuFieldKind::Switch)
            m_switch = findAs<SwitchControl>(page, m_field.box, missing);
        else
            m_check = findAs<QAbstractButton>(page, m_field.box, missing);
    }
    void applyRange(QLabel*) override { }
    double check(double v, bool& over) const override
    {
        over = false;
        return v;
    }
    void show(double v) override
    {
        // Any value other than 0 counts as on, not just 1.
        const bool on = v != 0;
        if (m_switch) m_switch->setOn(on);
        if (auto* box = qobject_cast<QCheckBox*>(m_check)) {
            const QSignalBlocker block(box);
            // Ends the third state that showNoNumber may have set; left on, the user's clicks
            // would cycle through it.
            box->setTristate(false);
        }
        if (m_check) {
            const QSignalBlocker block(m_check);
            m_check->setChecked(on);
        }
    }
    // A check box shows neither state; a switch keeps what it shows (it has no third state).
    void showNoNumber(double) override
    {
        // Only a QCheckBox has a partial state; another kind of button keeps the state it shows.
        if (auto* box = qobject_cast<QCheckBox*>(m_check)) {
            const QSignalBlocker block(box);
            box->setTristate(true);
            box->setCheckState(Qt::PartiallyChecked);
        }
    }
    // The 0 is a filler, as showNoNumber ignores its argument here.
    void showUnread() override { showNoNumber(0); }
    void watch(QObject* context, Edited edited, Closed) override
    {
        // The switch reports only the user's flips.
        if (m_switch)
            QObject::connect(
                m_switch, &SwitchControl::stateChanged, context, [edited](bool on) { edited(on ? 1 : 0, true); });
        // A click that changes the state reports twice, with false and then with true. Qt counts a
        // partially checked box as checked, so a click from there to fully checked emits no
        // toggled, and clicked alone reports it.
        if (m_check) {
            QObject::connect(
                m_check, &QAbstractButton::toggled, context, [edited](bool on) { edited(on ? 1 : 0, false); });
            QObject::connect(
                m_check, &QAbstractButton::clicked, context, [edited](bool on) { edited(on ? 1 : 0, true); });
        }
    }
    QWidget* widget() const override { return m_switch ? static_cast<QWidget*>(m_switch) : m_check; }

private:
    SwitchControl* m_switch = nullptr;
    QAbstractButton* m_check = nullptr;
};

// Radio buttons: button i stands for the value of item i.
class RadioAdapter : public ZuFieldAdapter {
public:
    using ZuFieldAdapter::ZuFieldAdapter;

    // For this kind the items are object names, not captions. A button that is not found still
    // takes its place as a null entry, so that button i keeps matching item i. Entries are
    // appended, so call this once per adapter.
    void bind(QWidget* page, QStringList& missing) override
    {
        for (const char* name : m_field.items)
            m_buttons.push_back(findAs<QAbstractButton>(page, name, missing));
    }
    void applyRange(QLabel*) override { }
    double check(double v, bool& over) const override
    {
        over = false;
        return v;
    }
    // NaN matches no item, so show asks for no checked button.
    void showNoNumber(double) override { show(std::numeric_limits<double>::quiet_NaN()); }
    // Nothing read: no button checked, in a button group of the page too.
    void showUnread() override { checkOnly(-1, true); }
    void show(double v) override
    {
        // Forgets a toggle made by code that no click followed; otherwise a later click on that
        // button, already on, would pass for an edit.
        m_turnedOn = -1;
        checkOnly(std::isfinite(v) ? m_field.itemOfValue(v) : -1, false);
    }
    void watch(QObject* context, Edited edited, Closed) override
    {
        for (size_t i = 0; i < m_buttons.size(); ++i) {
            if (!m_buttons[i]) continue;
            QObject::connect(m_buttons[i], &QAbstractButton::toggled, context, [this, i, edited](bool on) {
                // Of the two toggles in a change of choice, only the button turned on carries the
                // new value.
                if (!on) return;
                m_turnedOn = int(i);
                edited(m_field.valueOfItem(int(i)), false);
            });
            // A click that turned the button on is an edit; one on the button already on is none.
            QObject::connect(m_buttons[i], &QAbstractButton::clicked, context, [this, i, edited](bool on) {
                // Clicking button 2 while another is on first sets m_turnedOn to 2 in the toggled
                // handler, so the click counts. A second click on it toggles nothing, finds -1 and
                // is ignored.
                const bool changed = on && m_turnedOn == int(i);
                m_turnedOn = -1;
                if (changed) edited(m_field.valueOfItem(int(i)), true);
            });
        }
    }
    QWidget* widget() const override { return m_buttons.empty() ? nullptr : m_buttons.front(); }

private:
    // Checks button index alone (-1: none; an exclusive group of the page keeps its checked
    // button unless evenInGroups).
    void checkOnly(int index, bool evenInGroups)
    {
        for (size_t i = 0; i < m_buttons.size(); ++i) {
            QAbstractButton* b = m_buttons[i];
            if (!b) continue;
            const QSignalBlocker block(b);
            const bool exclusive = b->autoExclusive();
            QButtonGroup* group = evenInGroups ? b->group() : nullptr;
            const bool groupExclusive = group && group->exclusive();
            // Qt refuses to uncheck the checked button of an exclusive set, so exclusivity is
            // lifted around setChecked and put back afterwards. Without this, index -1 would leave
            // the old button on.
            b->setAutoExclusive(false);
            if (groupExclusive) group->setExclusive(false);
            b->setChecked(int(i) == index);
            if (groupExclusive) group->setExclusive(true);
            b->setAutoExclusive(exclusive);
        }
    }
    std::vector<QAbstractButton*> m_buttons;
    int m_turnedOn = -1; // the button a toggle turned on that no click has claimed
};

// The view's editing state (the user's edit being committed), which the view keeps protected.
struct Editing : QAbstractItemView {
    static bool of(const QAbstractItemView* view)
    {
        // Naming the protected member through the derived class is allowed, and the resulting
        // pointer belongs to QAbstractItemView, so it can be called on any view without an Editing
        // object existing.
        const auto state = &Editing::state;
        return (view->*state)() == EditingState;
    }
};

// One cell of a table: its text is the value, held to the field's range.
class CellAdapter : public ZuFieldAdapter {
public:
    using ZuFieldAdapter::ZuFieldAdapter;

    void bind(QWidget* page, QStringList& missing) override
    {
        m_table = findAs<QTableWidget>(page, m_field.box, missing);
        // A cell outside the table is listed by position, as name[5,2] for row 5 and column 2. The
        // table pointer is kept, and item tests the position again on each call.
        if (m_table && (m_field.row >= m_table->rowCount() || m_field.column >= m_table->columnCount()))
            missing << QStringLiteral("%1[%2,%3]").arg(QLatin1String(m_field.box)).arg(m_field.row).arg(m_field.column);
    }
    // The limits come from the field's configuration, as a cell has none of its own. Both ends
    // belong to the range: in 0 to 10, a 10 passes, while 12 becomes 10 and sets over.
    double check(double v, bool& over) const override
    {
        double min = 0;
        double max = 0;
        range(min, max);
        over = v < min || v > max;
        return qBound(min, v, max);
    }
    void show(double v) override
    {
        QTableWidgetItem* it = item();
        if (!it) return;
        // Remembered even when it is not finite, so that rejected input can bring back the same
        // number or text.
        m_shown = v;
        // Blocks itemChanged, which would otherwise send this text back through the handler in
        // watch as if it had been typed.
        const QSignalBlocker block(m_table);
        it->setText(std::isfinite(v) ? QString::number(v, 'f', decimalsOf(m_field)) : noNumberText(v));
    }
    void showNoNumber(double value) override { show(value); }
    void showUnread() override
    {
        QTableWidgetItem* it = item();
        if (!it) return;
        const QSignalBlocker block(m_table);
        it->setText(QString());
    }
    void watch(QObject* context, Edited edited, Closed) override
    {
        if (!m_table) return;
        QObject::connect(m_table, &QTableWidget::itemChanged, context, [this, edited](QTableWidgetItem* changed) {
            // The signal covers the whole table, so changes to other cells are dropped here.
            if (changed != item()) return;
            // The user's edit arrives while the cell's editor commits it.
            const bool byUser = Editing::of(m_table);
            bool ok = false;
            const double typed = changed->text().toDouble(&ok);
            bool over = false;
            ok = ok && std::isfinite(typed);
            const double v = ok ? check(typed, over) : m_shown;
            // With a range of 0 to 10, a typed 12 either restores the previous text and reports
            // nothing, or, without refuseOver, shows and reports 10.
            if (ok && over && m_field.refuseOver) {
                show(m_shown);
                return;
            }
            // Also rewrites accepted text with the field's decimals, and restores the last value
            // when the text was no number.
            show(v);
            if (ok) edited(v, byUser);
        });
    }
    QWidget* widget() const override { return m_table; }

private:
    QTableWidgetItem* item() const
    {
        if (!m_table || m_field.row >= m_table->rowCount() || m_field.column >= m_table->columnCount()) return nullptr;
        QTableWidgetItem* it = m_table->item(m_field.row, m_field.column);
        // An empty cell of a QTableWidget may have no item. One is created on demand and owned by
        // the table, with signals blocked so that its insertion is not taken for an edit.
        if (!it) {
            it = new QTableWidgetItem;
            const QSignalBlocker block(m_table);
            m_table->setItem(m_field.row, m_field.column, it);
        }
        return it;
    }

    QTableWidget* m_table = nullptr;
    double m_shown = 0;
};

} // namespace

// Widgets that do not implement ZuUserInput, and a null pointer, count as not being in user input,
// so their changes are reported as made by code.
bool ZuFieldAdapter::userInputAt(const QObject* widget)
{
    const auto* input = dynamic_cast<const ZuUserInput*>(widget);
    return input && input->inUserInput();
}

void ZuFieldAdapter::range(double& min, double& max) const
{
    if (m_field.integerBox) {
        min = m_field.intCfg.MIN;
        max = m_field.intCfg.MAX;
        return;
    }
    // The sign is dropped to keep min below max: limits of 1 and 5 with a factor of -10 give 10 to
    // 50, where the signed factor would give -10 and -50.
    const double scale = m_field.scaleRange ? std::fabs(m_field.factor) : 1;
    min = double(m_field.doubleCfg.MIN) * scale;
    max = double(m_field.doubleCfg.MAX) * scale;
}

QString ZuFieldAdapter::noNumberText(double value) const
{
    static const char* const keys[] = {
        QT_TRANSLATE_NOOP("ZuParaPageKit", "LitNoNumber"),
        QT_TRANSLATE_NOOP("ZuParaPageKit", "LitPlusInfinity"),
        QT_TRANSLATE_NOOP("ZuParaPageKit", "LitMinusInfinity"),
    };
    // NaN takes the first text and the sign picks between the other two. A finite value would be
    // sorted by sign as well, so callers should pass only values that are not finite.
    const char* key = keys[std::isnan(value) ? 0 : value > 0 ? 1 : 2];
    return m_tr ? m_tr(key) : QCoreApplication::translate("ZuParaPageKit", key);
}

void ZuFieldAdapter::applyRange(QLabel* label)
{
    double min = 0;
    double max = 0;
    range(min, max);
    // Only the label is shifted: a minimum of 0 with a shift of 1 and a maximum of 100 is printed
    // with 1 as its lower bound, while range still returns 0.
    ZUPrivateWidget::setRangeLabel(label, min + m_field.rangeLowShift, max);
}

double ZuFieldAdapter::check(double value, bool& over) const
{
    over = false;
    return value;
}

// Returns null for a spin field without a box name and for PageSet, so callers have to test the
// result. The adapter comes back unbound.
std::shared_ptr<ZuFieldAdapter> zuMakeFieldAdapter(const ZuParaField& field)
{
    switch (field.kind) {
    case ZuFieldKind::Spin:
        return field.box ? std::make_shared<SpinAdapter>(field) : nullptr;
    case ZuFieldKind::Combo:
        return std::make_shared<ComboAdapter>(field);
    case ZuFieldKind::Check:
    case ZuFieldKind::Switch:
        return std::make_shared<CheckAdapter>(field);
    case ZuFieldKind::Radio:
        return std::make_shared<RadioAdapter>(field);
    case ZuFieldKind::Cell:
        return std::make_shared<CellAdapter>(field);
    case ZuFieldKind::PageSet:
        break;
    }
    return nullptr;
}
