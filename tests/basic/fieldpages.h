/*
 * Builds a page whose widgets come entirely from a ZuParaPageDesc, so a kit test can be written as
 * data. The DescPage constructor walks the groups first, then the structures and their fields,
 * passing each name through make and placing the result with add; the kit comes last, because it
 * is bound to widgets that must already exist. descWith wraps bare structures into a one-group
 * description, descHarness turns a description into a harness, and descPage gets the page back out
 * of it.
 */
#pragma once
// A test page made from a page description alone: it builds a widget of the right kind for
// every name the description gives (groups, dots, buttons, boxes, combos, check boxes,
// switches, radio buttons, tables, captions and range labels), then binds its kit.
#include "paraconformance.h"
#include "switchcontrol.h"
#include "zucontrols.h"
#include "zulabels.h"
#include "zuspinbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSet>
#include <QTableWidget>
#include <QVBoxLayout>

namespace paratest {

class DescPage : public ZUPrivateWidget, public DownUpTaskItem {
public:
    // skip: names left out (to see them reported); wrongKind: names built as plain labels;
    // otherNumber: spin boxes built of the other number kind than their field's.
    DescPage(const ZuParaPageDesc& desc, const QString& kvconfig, PROTOCOL_TYPE vehicleType,
        const QSet<QString>& skip = {}, const QSet<QString>& wrongKind = {}, const QSet<QString>& otherNumber = {})
        : ZUPrivateWidget(nullptr, nullptr)
        , m_skip(skip)
        , m_wrong(wrongKind)
    {
        auto* layout = new QVBoxLayout(this);
        // Entry i is the parent widget for desc.groups[i]. One entry is pushed per group even when
        // no box could be made, otherwise the group numbers of later structures would point at the
        // wrong holder.
        std::vector<QWidget*> holders;
        for (const ZuParaGroup& g : desc.groups) {
            QWidget* holder = this;
            if (g.box) {
                holder = make<ZuGroupBox>(g.box, this);
                if (holder) layout->addWidget(holder);
            }
            // make gives null for a skipped, wrong-kind or repeated box name; the group's widgets
            // then go straight onto the page.
            if (!holder) holder = this;
            if (!holder->layout()) new QVBoxLayout(holder);
            holders.push_back(holder);
            for (const char* name : { g.dot })
                add(make<ZuTwinkleLabel>(name, holder), holder);
            for (const char* name : { g.download, g.upload })
                add(make<ZuIconButton>(name, holder), holder);
        }
        for (const ZuParaStruct& s : desc.structs) {
            // The cast turns a negative group number into a huge one, so -1 falls back to the page
            // just like an index past the end.
            QWidget* holder = size_t(s.group) < holders.size() ? holders[size_t(s.group)] : this;
            for (const ZuParaField& f : s.fields) {
                switch (f.kind) {
                case ZuFieldKind::Spin:
                    // The inequality flips the kind for listed names. An integer field normally
                    // gets a ZUSpinBox; with its name in otherNumber, true != true is false and it
                    // gets a ZUDboubleSpinBox. A field that is not integer flips the other way.
                    if (f.integerBox != otherNumber.contains(QLatin1String(f.box)))
                        add(make<ZUSpinBox>(f.box, holder), holder);
                    else
                        add(make<ZUDboubleSpinBox>(f.box, holder), holder);
                    add(make<QComboBox>(f.selector, holder), holder);
                    add(make<QRadioButton>(f.openButton, holder), holder);
                    add(make<QRadioButton>(f.closeButton, holder), holder);
                    break;
                case ZuFieldKind::Combo:
                    add(make<QComboBox>(f.box, holder), holder);
                    break;
                case ZuFieldKind::Check:
                    add(make<QCheckBox>(f.box, holder), holder);
                    break;
                case ZuFieldKind::Switch:
                    add(make<SwitchControl>(f.box, holder), holder);
                    break;
                case ZuFieldKind::Radio:
                    for (const char* name : f.items)
                        add(make<QRadioButton>(name, holder), holder);
                    break;
                case ZuFieldKind::Cell:
                    // Cells may share one table name. make returns null from the second cell on,
                    // so the table is sized and placed once.
                    if (auto* t = make<QTableWidget>(f.box, holder)) {
                        t->setRowCount(4);
                        t->setColumnCount(4);
                        add(t, holder);
                    }
                    break;
                // No input widget here, but the caption, range label and row names below are still
                // built for such a field.
                case ZuFieldKind::PageSet:
                    break;
                }
                if (auto* caption = make<QLabel>(f.caption, holder)) {
                    caption->setText(QLatin1String(f.caption));
                    add(caption, holder);
                }
                add(make<QLabel>(f.rangeLabel, holder), holder);
                for (const char* name : f.rowNames)
                    add(make<QLabel>(name, holder), holder);
            }
        }
        // Must stay behind the loops: bindWidgets needs the finished widgets, and the protocol is
        // set on a kit that is already bound.
        kit = new ZuParaPageKit(this, *this, m_step, desc);
        kit->bindWidgets(kvconfig);
        kit->setProtocol(protocolOf(vehicleType));
    }
    void setTaskMode(DownUpTaskMode mode) override
    {
        DownUpTaskItem::setTaskMode(mode);
        kit->setTaskMode(mode);
    }
    int taskStepCount(bool d) override { return kit->taskStepCount(d); }
    bool startTaskStep(bool d, int step) override { return kit->startTaskStep(d, step); }
    void checkTask(bool d, DownUpTaskCheck& check) override { kit->checkTask(d, check); }
    void takeTaskAnswers(const DownUpTaskCheck& check) override { kit->takeTaskAnswers(check); }
    bool saveParaToFile(QJsonObject& json) override { return kit->saveToJson(json); }
    bool loadParaFromFile(QJsonObject json, bool realLoad) override { return kit->loadFromJson(json, realLoad); }

    // Gives null when the name is absent and also when the widget is of another type, so a name
    // from wrongKind is found as QLabel but not as its proper class.
    template <class T> T* find(const char* name) const { return findChild<T*>(QLatin1String(name)); }

    ZuParaPageKit* kit = nullptr;

private:
    template <class W> W* make(const char* name, QWidget* parent)
    {
        // The search covers the whole page, not just the parent, so a name is built at most once;
        // the first use decides its type and holder.
        if (!name || m_skip.contains(QLatin1String(name)) || findChild<QWidget*>(QLatin1String(name))) return nullptr;
        if (m_wrong.contains(QLatin1String(name))) {
            // The label takes the name and stays a child of the parent, but null is returned, so
            // the caller neither configures it nor puts it in a layout.
            auto* label = new QLabel(parent);
            label->setObjectName(QLatin1String(name));
            return nullptr;
        }
        auto* w = new W(parent);
        w->setObjectName(QLatin1String(name));
        return w;
    }
    static void add(QWidget* w, QWidget* holder)
    {
        if (w && holder->layout()) holder->layout()->addWidget(w);
    }

    QSet<QString> m_skip;
    QSet<QString> m_wrong;
};

// One group "group_Test" with its dot and buttons, moving every structure in order.
inline ZuParaPageDesc descWith(std::vector<ZuParaStruct> structs, ZuTransferOptions options = ZuTransferOptions())
{
    ZuParaPageDesc desc;
    desc.context = "DescPage";
    desc.titleKey = "MsgDescPage";
    desc.configElement = "DescPage";
    // The parameter is moved from here, so the loop below has to read desc.structs. Three
    // structures give the chain 0, 1, 2; none give an empty chain.
    desc.structs = std::move(structs);
    std::vector<int> chain;
    for (size_t s = 0; s < desc.structs.size(); ++s)
        chain.push_back(int(s));
    desc.groups = { { "group_Test", "GpbTest", "label_TestDot", "btn_TestDownload", "btn_TestUpload", chain } };
    desc.batchGroups = { 0 };
    desc.options = options;
    return desc;
}

inline std::unique_ptr<Harness> descHarness(
    const ZuParaPageDesc& desc, PROTOCOL_TYPE vehicleType = PROTOCOL_FCS_MR, const QString& kvconfig = QString())
{
    // The description is captured by value, so the factory does not depend on the caller's object
    // staying alive.
    return makeHarness(
        [desc](const QString& kv, PROTOCOL_TYPE type) {
            prepareRegistry(type);
            return static_cast<QWidget*>(new DescPage(desc, kv, type));
        },
        [](QWidget* w) { return static_cast<DescPage*>(w)->kit; }, vehicleType, kvconfig);
}

inline DescPage* descPage(const Harness& h)
{
    // The cast is unchecked: use it only on a harness that came from descHarness.
    return static_cast<DescPage*>(h.page.get());
}

} // namespace paratest
