#pragma once
// The conformance test of the parameter pages, driven by each page's own field tables: every
// shown (or page-set) field of every structure shows no value before any read, goes through
// download, clamping, edit and
// upload, wrong sizes, foreign vehicle nibbles, the upload permission, the checking import
// pass and kvconfig.xml, each through the group of its structure and its own widget kind.
#include "paraconformance.h"
#include "switchcontrol.h"
#include "zukeldroinstance.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QTableWidget>

#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>

#ifndef KV_KVCONFIG_DIR
#error "the conformance suite checks the shipped range sections: define KV_KVCONFIG_DIR"
#endif

namespace paratest {
namespace conformance {

inline double roundTo(double v, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::round(v * scale) / scale;
}

inline int decimalsOf(const ZuParaField& f)
{
    return f.integerBox ? 0
                        : (f.scaleRange ? ZUPrivateWidget::scaledDecimals(f.doubleCfg.Precision, int(f.factor))
                                        : f.doubleCfg.Precision);
}

// The range the box accepts, in widget units.
inline void rangeOf(const ZuParaField& f, double& min, double& max, double& step)
{
    if (f.integerBox) {
        min = f.intCfg.MIN;
        max = f.intCfg.MAX;
        step = f.intCfg.SingleStep;
        return;
    }
    const double scale = f.scaleRange ? std::fabs(f.factor) : 1;
    min = double(f.doubleCfg.MIN) * scale;
    max = double(f.doubleCfg.MAX) * scale;
    step = double(f.doubleCfg.SingleStep) * scale;
}

inline double boxValue(QAbstractSpinBox* box)
{
    if (auto* i = qobject_cast<QSpinBox*>(box)) return i->value();
    return qobject_cast<QDoubleSpinBox*>(box)->value();
}

inline void setBoxValue(QAbstractSpinBox* box, double v)
{
    if (auto* i = qobject_cast<QSpinBox*>(box))
        i->setValue(int(std::lround(v)));
    else
        qobject_cast<QDoubleSpinBox*>(box)->setValue(v);
}

// Kinds with a range the kit checks (the others take their entries only).
inline bool ranged(const ZuParaField& f)
{
    return f.kind == ZuFieldKind::Spin || f.kind == ZuFieldKind::Cell;
}

inline const char* widgetName(const ZuParaField& f)
{
    if (f.kind == ZuFieldKind::Radio) return f.items.front();
    return f.box ? static_cast<const char*>(f.box) : "page-set";
}

inline const char* kindName(ZuFieldKind k)
{
    switch (k) {
    case ZuFieldKind::Spin:
        return "spin";
    case ZuFieldKind::Combo:
        return "combo";
    case ZuFieldKind::Check:
        return "check";
    case ZuFieldKind::Switch:
        return "switch";
    case ZuFieldKind::Radio:
        return "radio";
    case ZuFieldKind::Cell:
        return "cell";
    case ZuFieldKind::PageSet:
        return "page-set";
    }
    return "";
}

// A value in the middle of the range, or the first entry.
inline double baseValue(const ZuParaField& f)
{
    if (f.kind == ZuFieldKind::Combo || f.kind == ZuFieldKind::Radio) return f.valueOfItem(0);
    if (!ranged(f)) return 0;
    double min, max, step;
    rangeOf(f, min, max, step);
    return roundTo((min + max) / 2, decimalsOf(f));
}

// Another value the field takes: steps away within its range (fewer, or the other way, where
// the range ends first; current when it holds nothing else), or the next entry or state.
inline double otherValue(const ZuParaField& f, double current, int steps)
{
    switch (f.kind) {
    case ZuFieldKind::Combo:
    case ZuFieldKind::Radio: {
        const int count = int(f.items.size());
        return f.valueOfItem((qMax(0, f.itemOfValue(current)) + qAbs(steps)) % count);
    }
    case ZuFieldKind::Check:
    case ZuFieldKind::Switch:
        return current != 0 ? 0 : 1;
    case ZuFieldKind::PageSet:
        return f.bitNo >= 0 ? (current != 0 ? 0 : 1) : current + qAbs(steps);
    case ZuFieldKind::Spin:
    case ZuFieldKind::Cell:
        break;
    }
    if (f.bitNo >= 0) return current != 0 ? 0 : 1;
    double min, max, step;
    rangeOf(f, min, max, step);
    const double slack = step * 1e-6;
    const int way = steps < 0 ? -1 : 1;
    for (int n = qAbs(steps); n > 0; --n)
        for (int sign : { way, -way }) {
            const double v = roundTo(current + sign * n * step, decimalsOf(f));
            // A float a hair off a whole number stepped to zero rounds to -0, which no box sends.
            if (v >= min - slack && v <= max + slack) return v == 0 ? 0.0 : v;
        }
    return current;
}

// "MRLocationHVelAttCtrlPara.KP (spinBox_PositionValue) shows 2, wanted 3 (range 0..5, step 1)":
// a field's value gone wrong (a field without a member name by its byte).
inline QString valueMismatch(const ZuParaStruct& s, const ZuParaField& f, double shown, double wanted)
{
    double min, max, step;
    rangeOf(f, min, max, step);
    const QString range = ranged(f)
        ? QStringLiteral(" (range %1..%2, step %3)").arg(min, 0, 'g', 6).arg(max, 0, 'g', 6).arg(step, 0, 'g', 6)
        : QString();
    const QString field = f.memberName ? QLatin1String(f.memberName) : QStringLiteral("byte %1").arg(f.offset);
    return QStringLiteral("%1.%2 (%3) shows %4, wanted %5%6")
        .arg(QLatin1String(s.name), field, QLatin1String(widgetName(f)))
        .arg(shown, 0, 'g', 10)
        .arg(wanted, 0, 'g', 10)
        .arg(range);
}

// What the field's widget shows, as a wire-side value of the field (combo and radio: the
// entry's value, -1 for none; check and switch: 1 or 0; page-set: the page copy's value).
inline double shownValue(const ZuParaPageKit& kit, int s, int f)
{
    const ZuParaField& field = kit.desc().structs[size_t(s)].fields[size_t(f)];
    QWidget* w = kit.fieldWidget(s, f);
    switch (field.kind) {
    case ZuFieldKind::Spin:
        return boxValue(kit.fieldBox(s, f));
    case ZuFieldKind::Combo:
        return field.valueOfItem(qobject_cast<QComboBox*>(w)->currentIndex());
    case ZuFieldKind::Check:
        return qobject_cast<QAbstractButton*>(w)->isChecked() ? 1 : 0;
    case ZuFieldKind::Switch:
        return qobject_cast<SwitchControl*>(w)->isOn() ? 1 : 0;
    case ZuFieldKind::Radio:
        for (int i = 0; i < int(field.items.size()); ++i) {
            auto* b = w->window()->findChild<QAbstractButton*>(QLatin1String(field.items[size_t(i)]));
            if (b && b->isChecked()) return field.valueOfItem(i);
        }
        return -1;
    case ZuFieldKind::Cell: {
        QTableWidgetItem* item = qobject_cast<QTableWidget*>(w)->item(field.row, field.column);
        return item ? item->text().toDouble() : 0;
    }
    case ZuFieldKind::PageSet:
        break;
    }
    double v = 0;
    const QByteArray copy = kit.pageCopy(s);
    field.valueIn(reinterpret_cast<const uchar*>(copy.constData()), v);
    return v;
}

// What the field's widget shows as text; empty where it shows no value (a switch has no state
// for none, a page-set field no widget: both empty).
inline QString shownText(const ZuParaPageKit& kit, int s, int f)
{
    const ZuParaField& field = kit.desc().structs[size_t(s)].fields[size_t(f)];
    QWidget* w = kit.fieldWidget(s, f);
    switch (field.kind) {
    case ZuFieldKind::Spin:
        return kit.fieldBox(s, f)->text();
    case ZuFieldKind::Combo:
        return qobject_cast<QComboBox*>(w)->currentText();
    case ZuFieldKind::Check: {
        auto* box = qobject_cast<QCheckBox*>(w);
        if (box && box->checkState() == Qt::PartiallyChecked) return QString();
        return qobject_cast<QAbstractButton*>(w)->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
    }
    case ZuFieldKind::Radio:
        for (const char* name : field.items) {
            auto* b = w->window()->findChild<QAbstractButton*>(QLatin1String(name));
            if (b && b->isChecked()) return QLatin1String(name);
        }
        return QString();
    case ZuFieldKind::Cell: {
        QTableWidgetItem* item = qobject_cast<QTableWidget*>(w)->item(field.row, field.column);
        return item ? item->text() : QString();
    }
    case ZuFieldKind::Switch:
    case ZuFieldKind::PageSet:
        break;
    }
    return QString();
}

// Sets the field's widget as the user would (page-set: through the kit).
inline void setShownValue(ZuParaPageKit& kit, int s, int f, double v)
{
    const ZuParaField& field = kit.desc().structs[size_t(s)].fields[size_t(f)];
    QWidget* w = kit.fieldWidget(s, f);
    switch (field.kind) {
    case ZuFieldKind::Spin:
        setBoxValue(kit.fieldBox(s, f), v);
        return;
    case ZuFieldKind::Combo:
        qobject_cast<QComboBox*>(w)->setCurrentIndex(field.itemOfValue(v));
        return;
    case ZuFieldKind::Check:
        qobject_cast<QAbstractButton*>(w)->setChecked(v != 0);
        return;
    case ZuFieldKind::Switch: {
        auto* sw = qobject_cast<SwitchControl*>(w);
        sw->setOn(v != 0);
        emit sw->stateChanged(v != 0); // what a drag across the track ends with
        return;
    }
    case ZuFieldKind::Radio:
        w->window()->findChild<QAbstractButton*>(QLatin1String(field.items[size_t(field.itemOfValue(v))]))->click();
        return;
    case ZuFieldKind::Cell:
        qobject_cast<QTableWidget*>(w)
            ->item(field.row, field.column)
            ->setText(QString::number(v, 'f', decimalsOf(field)));
        return;
    case ZuFieldKind::PageSet:
        kit.setFieldValue(s, f, v);
        return;
    }
}

// Every shown field at its base value.
inline QList<QByteArray> baseline(const ZuParaPageDesc& desc)
{
    QList<QByteArray> out;
    for (const ZuParaStruct& s : desc.structs) {
        QByteArray bytes(s.size, '\0');
        for (const ZuParaField& f : s.fields) {
            if (!f.fromPageCopy()) continue;
            f.storeIn(reinterpret_cast<uchar*>(bytes.data()), baseValue(f));
        }
        out << bytes;
    }
    return out;
}

// How near two widget values of the field must be: a float field scaled far up (× 10000) carries
// only the float's seven digits.
inline double tolerance(const ZuParaField& f, double v)
{
    return 1e-3 + (f.wire == ZuWire::F32 ? std::fabs(v) * 2.4e-7 : 0);
}

inline double valueOf(const ZuParaField& f, const QByteArray& bytes)
{
    double v = 0;
    f.valueIn(reinterpret_cast<const uchar*>(bytes.constData()), v);
    return v;
}

inline QByteArray withValue(const ZuParaField& f, QByteArray bytes, double v)
{
    f.storeIn(reinterpret_cast<uchar*>(bytes.data()), v);
    return bytes;
}

// Why the kit did not bind the field's widget as its kind needs (not found, of another class,
// or a spin box of the other number kind), naming the widget; empty when it did. The tests read
// and set the widget through the kit, so they stop at this first.
inline QString unboundWidget(const Harness& h, int s, int f)
{
    const ZuParaPageKit& kit = *h.kit;
    const ZuParaField& field = kit.desc().structs[size_t(s)].fields[size_t(f)];
    QWidget* w = kit.fieldWidget(s, f);
    bool bound = true;
    switch (field.kind) {
    case ZuFieldKind::Spin:
        bound = qobject_cast<QSpinBox*>(kit.fieldBox(s, f)) || qobject_cast<QDoubleSpinBox*>(kit.fieldBox(s, f));
        break;
    case ZuFieldKind::Combo:
        bound = qobject_cast<QComboBox*>(w);
        break;
    case ZuFieldKind::Check:
        bound = qobject_cast<QAbstractButton*>(w);
        break;
    case ZuFieldKind::Switch:
        bound = qobject_cast<SwitchControl*>(w);
        break;
    case ZuFieldKind::Radio:
        bound = w;
        for (const char* name : field.items)
            bound = bound && w->window()->findChild<QAbstractButton*>(QLatin1String(name));
        break;
    case ZuFieldKind::Cell:
        bound = qobject_cast<QTableWidget*>(w);
        break;
    case ZuFieldKind::PageSet:
        break;
    }
    if (bound) return QString();
    const QString name = QLatin1String(widgetName(field));
    const QWidget* found = h.page->findChild<QWidget*>(name);
    QString why = QStringLiteral("the kit did not bind %1, the %2 field's widget: ").arg(name, kindName(field.kind));
    if (!found) return why + QStringLiteral("no widget of that name");
    why += QStringLiteral("it is a %1").arg(QLatin1String(found->metaObject()->className()));
    if (qobject_cast<const QSpinBox*>(found))
        why += QStringLiteral(" (a QSpinBox)");
    else if (qobject_cast<const QDoubleSpinBox*>(found))
        why += QStringLiteral(" (a QDoubleSpinBox)");
    if (field.kind == ZuFieldKind::Spin)
        why += field.integerBox ? QStringLiteral(", an integer field (.intRange) needs a QSpinBox")
                                : QStringLiteral(", a field without .intRange needs a QDoubleSpinBox");
    return why;
}

inline QByteArray stored(const Harness& h, int s)
{
    if (h.kit->isOwnCopy(s)) return h.kit->confirmed(s);
    QByteArray b(h.kit->desc().structs[size_t(s)].size, '\0');
    ZuKeldroInstance::instance()->paraManage.copyParaData(
        h.kit->registryKey(s), reinterpret_cast<uchar*>(b.data()), b.size());
    return b;
}

} // namespace conformance

// Fails the test function, naming the widget, when the kit did not bind the field's widget.
#define KV_VERIFY_BOUND(h, structure, field)                                                                           \
    do {                                                                                                               \
        const QString unbound = paratest::conformance::unboundWidget(h, structure, field);                             \
        QVERIFY2(unbound.isEmpty(), qPrintable(unbound));                                                              \
    } while (false)

// The conformance test of the parameter pages. A test directory subclasses it and lists
// its pages in pages(); every shown field of every structure of those pages is tested.
using namespace conformance;

class ParaConformanceSuite : public QObject {
    Q_OBJECT

protected:
    virtual QList<PageUnderTest> pages() const = 0;
    // The folder of the range sections the pages ship (resources/config/kvconfig/); empty: the
    // pages ship none.
    virtual QString rangeSections() const { return QStringLiteral(KV_KVCONFIG_DIR); }

private:
    void rows()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("structure");
        QTest::addColumn<int>("field");
        const QList<PageUnderTest> list = pages();
        for (int p = 0; p < list.size(); ++p) {
            std::unique_ptr<Harness> h = makeHarness(list[p].make, list[p].kit, list[p].vehicleType);
            const ZuParaPageDesc& desc = h->kit->desc();
            for (size_t s = 0; s < desc.structs.size(); ++s)
                for (size_t f = 0; f < desc.structs[s].fields.size(); ++f) {
                    if (list[p].covers && !list[p].covers(int(s), int(f))) continue;
                    if (list[p].registryRecordsOnly && desc.structs[s].transport) break;
                    const ZuParaField& field = desc.structs[s].fields[f];
                    // Fields of another vehicle type, firmware or inactive group are not the page's now.
                    if (!field.fromPageCopy() || !h->kit->fieldActive(int(s), int(f))
                        || !h->kit->groupActive(desc.structs[s].group))
                        continue;
                    QTest::newRow(
                        qPrintable(QStringLiteral("%1/%2/%3 %4[%5]")
                                       .arg(QLatin1String(list[p].name), QLatin1String(desc.structs[s].name),
                                           QLatin1String(kindName(field.kind)), QLatin1String(widgetName(field)))
                                       .arg(f)))
                        << p << int(s) << int(f);
                }
        }
    }

    std::unique_ptr<Harness> harness(int page, const QString& kvconfig = QString())
    {
        const PageUnderTest p = pages()[page];
        std::unique_ptr<Harness> h = makeHarness(p.make, p.kit, p.vehicleType, kvconfig);
        h->replyRecord = p.replyRecord;
        h->ackRecord = p.ackRecord;
        return h;
    }
    // The description of a page as its kit holds it, the page gone.
    ZuParaPageDesc descOf(int page) { return harness(page)->kit->desc(); }
    // Each field goes through the group of its structure.
    static int groupOf(const Harness& h, int structure) { return h.kit->desc().structs[size_t(structure)].group; }

private slots:
    void initTestCase() { ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)); }
    void init() { ZuKeldroInstance::instance()->clearOverRangedParaInfo(); }

    // A name in the tables without its widget would leave the field silently unshown.
    void everyNamedWidgetFound_data()
    {
        QTest::addColumn<int>("page");
        const QList<PageUnderTest> list = pages();
        for (int p = 0; p < list.size(); ++p)
            QTest::newRow(list[p].name) << p;
    }
    void everyNamedWidgetFound()
    {
        QFETCH(int, page);
        std::unique_ptr<Harness> h = harness(page);
        QCOMPARE(h->kit->missingWidgets(), QStringList());
    }

    // Before anything is read (the registry holds nothing valid) no field shows a value.
    void unreadFieldShowsNoValue_data() { rows(); }
    void unreadFieldShowsNoValue()
    {
        QFETCH(int, page);
        QFETCH(int, structure);
        QFETCH(int, field);
        ZuKeldroInstance::instance()->paraManage.resetParas(pages()[page].vehicleType);
        std::unique_ptr<Harness> h = harness(page);
        KV_VERIFY_BOUND(*h, structure, field);
        // A retranslation, as the window's language hand-over makes one at start, shows nothing either.
        if (auto* page = qobject_cast<ZUPrivateWidget*>(h->page.get())) page->retranslate();
        const QString shown = shownText(*h->kit, structure, field);
        QVERIFY2(shown.isEmpty(),
            qPrintable(
                QStringLiteral("%1 shows \"%2\" before any read")
                    .arg(QLatin1String(widgetName(h->kit->desc().structs[size_t(structure)].fields[size_t(field)])),
                        shown)));
    }

    void downloadShowsAndStores_data() { rows(); }
    void downloadShowsAndStores()
    {
        QFETCH(int, page);
        QFETCH(int, structure);
        QFETCH(int, field);
        std::unique_ptr<Harness> h = harness(page);
        KV_VERIFY_BOUND(*h, structure, field);
        const ZuParaField& f = h->kit->desc().structs[size_t(structure)].fields[size_t(field)];
        QList<QByteArray> bytes = baseline(h->kit->desc());
        const double v = otherValue(f, valueOf(f, bytes[structure]), 3);
        bytes[structure] = withValue(f, bytes[structure], v);
        const int group = groupOf(*h, structure);
        h->download(group, bytes);
        QCOMPARE(h->kit->state(group), PARA_TRANS_IDLE);
        const double shown = shownValue(*h->kit, structure, field);
        QVERIFY2(std::fabs(shown - v) < 1e-6,
            qPrintable(valueMismatch(h->kit->desc().structs[size_t(structure)], f, shown, v)));
        QCOMPARE(h->kit->pageCopy(structure), bytes[structure]);
        QCOMPARE(stored(*h, structure), bytes[structure]);
        QVERIFY(h->kit->isUploadable(structure));
    }

    void clampsAndReportsOverRange_data() { rows(); }
    void clampsAndReportsOverRange()
    {
        QFETCH(int, page);
        QFETCH(int, structure);
        QFETCH(int, field);
        std::unique_ptr<Harness> h = harness(page);
        KV_VERIFY_BOUND(*h, structure, field);
        const ZuParaField& f = h->kit->desc().structs[size_t(structure)].fields[size_t(field)];
        if (!f.checked) QSKIP("the field has no range check (its box clamps what it shows)");
        if (!ranged(f) || f.bitNo >= 0) QSKIP("the kind takes its entries only");
        QList<QByteArray> bytes = baseline(h->kit->desc());
        double min, max, step;
        rangeOf(f, min, max, step);
        bytes[structure] = withValue(f, bytes[structure], max + 10 * step);
        if (valueOf(f, bytes[structure]) <= max) QSKIP("the range spans what the wire type carries");
        h->download(groupOf(*h, structure), bytes);
        QAbstractSpinBox* box = h->kit->fieldBox(structure, field);
        const double limit = qobject_cast<QSpinBox*>(box) ? qobject_cast<QSpinBox*>(box)->maximum()
            : box                                         ? qobject_cast<QDoubleSpinBox*>(box)->maximum()
                                                          : max;
        const double shown = shownValue(*h->kit, structure, field);
        QVERIFY2(shown == limit || qFuzzyCompare(shown, limit),
            qPrintable(valueMismatch(h->kit->desc().structs[size_t(structure)], f, shown, limit)));
        // The bytes keep what came, not the box's limit.
        QCOMPARE(h->kit->pageCopy(structure), bytes[structure]);
        QCOMPARE(stored(*h, structure), bytes[structure]);
        const QStringList* over = ZuKeldroInstance::instance()->getOverRangedParaInfo();
        // A box the page hides is listed nowhere a user could find it.
        if (box && box->isHidden()) {
            QCOMPARE(over->size(), 0);
            return;
        }
        QCOMPARE(over->size(), 1);
        // A page no page list holds: its title first, its caption last; a family's record names
        // the channel shown after it.
        const QString caption = h->page->findChild<QLabel*>(QLatin1String(f.caption))->text();
        const QString named = over->first().section(QLatin1Char(':'), 1);
        const bool family = h->kit->desc().structs[size_t(structure)].family.has_value();
        QVERIFY2(over->first().startsWith(h->kit->text(h->kit->desc().titleKey))
                && (family ? named.contains(caption) && named.contains(QString::number(h->kit->channelOf(structure)))
                           : over->first().endsWith(QLatin1Char(':') + caption)),
            qPrintable(over->first()));
    }

    // Every field of a group off its range at once (over the maximum, a float no box shows
    // exactly, a combo value without an item, bytes the page does not show in a pattern): the
    // download shows them clamped, the upload without an edit carries every byte as it came.
    void untouchedBytesTravelBack_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("group");
        const QList<PageUnderTest> list = pages();
        for (int p = 0; p < list.size(); ++p) {
            std::unique_ptr<Harness> h = makeHarness(list[p].make, list[p].kit, list[p].vehicleType);
            const ZuParaPageDesc& desc = h->kit->desc();
            for (size_t g = 0; g < desc.groups.size(); ++g) {
                if (!h->kit->groupActive(int(g)) || desc.groups[g].chain.empty()) continue;
                // A group whose structures the page's rows cover.
                bool rowed = false;
                for (int s : desc.groups[g].chain) {
                    if (list[p].registryRecordsOnly && desc.structs[size_t(s)].transport) continue;
                    for (size_t f = 0; f < desc.structs[size_t(s)].fields.size(); ++f)
                        rowed = rowed || !list[p].covers || list[p].covers(s, int(f));
                }
                if (rowed)
                    QTest::newRow(qPrintable(QStringLiteral("%1/%2").arg(QLatin1String(list[p].name)).arg(g)))
                        << p << int(g);
            }
        }
    }
    void untouchedBytesTravelBack()
    {
        QFETCH(int, page);
        QFETCH(int, group);
        std::unique_ptr<Harness> h = harness(page);
        const ZuParaPageDesc& desc = h->kit->desc();
        QList<QByteArray> bytes = baseline(desc);
        // (Records of the page's own may carry a selector in bytes no field shows: those stay.)
        if (!pages()[page].replyRecord)
            for (QByteArray& b : bytes)
                for (int i = 0; i < b.size(); ++i)
                    if (b.at(i) == '\0') b[i] = char(0x1e + i);
        bool anyOver = false;
        for (int s : desc.groups[size_t(group)].chain) {
            for (size_t f = 0; f < desc.structs[size_t(s)].fields.size(); ++f) {
                const ZuParaField& field = desc.structs[size_t(s)].fields[f];
                if (!field.isShown() || field.bitNo >= 0 || field.hasSentinel || !h->kit->fieldActive(s, int(f)))
                    continue;
                if (field.kind == ZuFieldKind::Combo) {
                    QByteArray next = bytes[s];
                    for (int v : { 0x7d, 0x3d, 13 }) {
                        next = withValue(field, bytes[s], v);
                        if (field.itemOfValue(valueOf(field, next)) < 0) break;
                    }
                    if (field.itemOfValue(valueOf(field, next)) < 0) bytes[s] = next;
                    continue;
                }
                if (!ranged(field)) continue;
                double min, max, step;
                rangeOf(field, min, max, step);
                const double odd = max + 10 * qMax(step, 0.01) + (zuwire::isFloat(field.wire) ? 0.001234 : 0);
                const QByteArray next = withValue(field, bytes[s], odd);
                if (valueOf(field, next) <= max) continue;
                bytes[s] = next;
                anyOver = anyOver || field.checked;
            }
        }
        h->download(group, bytes);
        QCOMPARE(h->kit->state(group), PARA_TRANS_IDLE);
        // The structures the transfer moved: those of the chain its gates let take part.
        const auto moved = [&](int s) {
            const ZuParaStruct& st = desc.structs[size_t(s)];
            return !(pages()[page].registryRecordsOnly && st.transport)
                && st.chainGate.allows(h->kit->vehicleType(), h->kit->version());
        };
        for (int s : desc.groups[size_t(group)].chain) {
            if (!moved(s)) continue;
            QCOMPARE(h->kit->pageCopy(s), bytes[s]);
            QCOMPARE(stored(*h, s), bytes[s]);
        }
        if (anyOver) QVERIFY(!ZuKeldroInstance::instance()->getOverRangedParaInfo()->isEmpty());
        const QList<QByteArray> uploads = h->upload(group);
        QVERIFY(!uploads.isEmpty());
        for (int s : desc.groups[size_t(group)].chain) {
            if (!moved(s)) continue;
            QByteArray expected = bytes[s];
            if (pages()[page].sentAs) pages()[page].sentAs(s, expected, *h);
            QCOMPARE(uploads[s], expected);
        }
    }

    void editUploadsFieldAndKeepsOtherBytes_data() { rows(); }
    void editUploadsFieldAndKeepsOtherBytes()
    {
        QFETCH(int, page);
        QFETCH(int, structure);
        QFETCH(int, field);
        std::unique_ptr<Harness> h = harness(page);
        KV_VERIFY_BOUND(*h, structure, field);
        const ZuParaField& f = h->kit->desc().structs[size_t(structure)].fields[size_t(field)];
        QList<QByteArray> bytes = baseline(h->kit->desc());
        // Bytes the page does not show carry a pattern the upload must keep.
        for (QByteArray& b : bytes)
            for (int i = 0; i < b.size(); ++i)
                if (b.at(i) == '\0') b[i] = char(0x11 + i);
        const QList<QByteArray> mid = baseline(h->kit->desc());
        for (int s = 0; s < bytes.size(); ++s)
            for (const ZuParaField& shown : h->kit->desc().structs[size_t(s)].fields)
                if (shown.fromPageCopy()) bytes[s] = withValue(shown, bytes[s], valueOf(shown, mid[s]));
        const int group = groupOf(*h, structure);
        h->download(group, bytes);
        const double v = otherValue(f, valueOf(f, bytes[structure]), -2);
        setShownValue(*h->kit, structure, field, v);
        const QList<QByteArray> uploads = h->upload(group);
        QVERIFY(!uploads.isEmpty());
        QByteArray expected = withValue(f, bytes[structure], v);
        if (pages()[page].sentAs) pages()[page].sentAs(structure, expected, *h);
        QCOMPARE(uploads[structure], expected);
        QCOMPARE(h->kit->state(), PARA_TRANS_IDLE);
    }

    void wrongSizeChangesNothing_data() { rows(); }
    void wrongSizeChangesNothing()
    {
        QFETCH(int, page);
        QFETCH(int, structure);
        QFETCH(int, field);
        std::unique_ptr<Harness> h = harness(page);
        KV_VERIFY_BOUND(*h, structure, field);
        const int size = h->kit->desc().structs[size_t(structure)].size;
        const QByteArray before = h->kit->pageCopy(structure);
        const double shown = shownValue(*h->kit, structure, field);
        h->kit->startDownload(groupOf(*h, structure));
        // Answer earlier structures of the chain correctly, then this one with a wrong size.
        const QList<QByteArray> bytes = baseline(h->kit->desc());
        const int group = groupOf(*h, structure);
        for (int guard = 0; guard < 16 && h->current(group) != structure; ++guard)
            h->reply(h->replyFor(h->current(group), bytes[h->current(group)]));
        QCOMPARE(h->current(group), structure);
        for (int extra : { 1, -1 })
            h->reply(h->replyFor(structure, QByteArray(size + extra, '\x05')));
        QCOMPARE(h->kit->pageCopy(structure), before);
        QCOMPARE(shownValue(*h->kit, structure, field), shown);
        QVERIFY(!h->kit->isUploadable(structure));
    }

    void foreignVehicleNibbleIgnored_data() { rows(); }
    void foreignVehicleNibbleIgnored()
    {
        QFETCH(int, page);
        QFETCH(int, structure);
        QFETCH(int, field);
        Q_UNUSED(field)
        std::unique_ptr<Harness> h = harness(page);
        if (h->replyRecord || h->kit->desc().structs[size_t(structure)].transport)
            QSKIP("the structure's own commands carry no vehicle nibble");
        const QList<QByteArray> bytes = baseline(h->kit->desc());
        const int group = groupOf(*h, structure);
        h->kit->startDownload(group);
        for (int guard = 0; guard < 16 && h->structOf(h->kit->currentId()) != structure; ++guard)
            h->reply(h->replyFor(h->structOf(h->kit->currentId()), bytes[h->structOf(h->kit->currentId())]));
        const QByteArray before = h->kit->pageCopy(structure);
        const PROTOCOL_TYPE foreign = h->vehicleType == PROTOCOL_FCS_MR ? PROTOCOL_FCS_FW : PROTOCOL_FCS_MR;
        h->reply(downloadReply(foreign, h->kit->currentId(), bytes[structure]));
        QCOMPARE(h->kit->state(group), PARA_TRANS_DOWNLOAD);
        QCOMPARE(h->kit->pageCopy(structure), before);
        h->reply(downloadReply(h->vehicleType, h->kit->currentId(), bytes[structure]));
        QCOMPARE(h->kit->pageCopy(structure), bytes[structure]);
    }

    void uploadBeforeDownloadRefused_data() { rows(); }
    void uploadBeforeDownloadRefused()
    {
        QFETCH(int, page);
        QFETCH(int, structure);
        std::unique_ptr<Harness> h = harness(page);
        if (!h->kit->isOwnCopy(structure)) ZuKeldroInstance::instance()->paraManage.resetParas(h->vehicleType);
        BoxCatcher boxes;
        h->kit->startUpload(groupOf(*h, structure));
        QCOMPARE(boxes.texts, QStringList() << h->kit->text("MsgMustSyncDataFirst"));
        QVERIFY(h->sent.isEmpty());
        QCOMPARE(h->kit->state(), PARA_TRANS_IDLE);
    }

    void importCheckingPassChangesNothing_data() { rows(); }
    void importCheckingPassChangesNothing()
    {
        QFETCH(int, page);
        QFETCH(int, structure);
        QFETCH(int, field);
        std::unique_ptr<Harness> source = harness(page);
        if (!source->kit->desc().structs[size_t(structure)].imported)
            QSKIP("the page does not read the structure from a file");
        const ZuParaField f = source->kit->desc().structs[size_t(structure)].fields[size_t(field)];
        QList<QByteArray> fileBytes = baseline(source->kit->desc());
        fileBytes[structure] = withValue(f, fileBytes[structure], otherValue(f, valueOf(f, fileBytes[structure]), 5));
        const int group = groupOf(*source, structure);
        source->download(group, fileBytes);
        QJsonObject file;
        QVERIFY(source->kit->saveToJson(file));
        // What another page's part of the file carries, as that page writes it.
        for (size_t s = 0; s < source->kit->desc().structs.size(); ++s)
            if (!source->kit->desc().structs[s].exported && source->kit->desc().structs[s].imported)
                ZuKeldroInstance::instance()->paraManage.paraToJson(source->kit->registryKey(int(s)), file);
        source.reset();

        std::unique_ptr<Harness> h = harness(page);
        KV_VERIFY_BOUND(*h, structure, field);
        const QList<QByteArray> shownBytes = baseline(h->kit->desc());
        h->download(group, shownBytes);
        const QByteArray copy = h->kit->pageCopy(structure);
        const QByteArray kept = stored(*h, structure);
        const double shown = shownValue(*h->kit, structure, field);
        QVERIFY(h->kit->loadFromJson(file, false));
        QCOMPARE(h->kit->pageCopy(structure), copy);
        QCOMPARE(stored(*h, structure), kept);
        QCOMPARE(shownValue(*h->kit, structure, field), shown);
        QVERIFY(h->kit->loadFromJson(file, true));
        const double fileValue = valueOf(f, fileBytes[structure]);
        const double shownNow = shownValue(*h->kit, structure, field);
        QVERIFY2(std::fabs(shownNow - fileValue) < tolerance(f, fileValue),
            qPrintable(valueMismatch(h->kit->desc().structs[size_t(structure)], f, shownNow, fileValue)));
        QVERIFY(h->kit->isUploadable(structure));
    }

    void kvconfigSetsRangeAndLabel_data() { rows(); }
    void kvconfigSetsRangeAndLabel()
    {
        QFETCH(int, page);
        QFETCH(int, structure);
        QFETCH(int, field);
        const ZuParaPageDesc desc = descOf(page);
        const ZuParaField& f = desc.structs[size_t(structure)].fields[size_t(field)];
        if (!f.cfgName || f.kind != ZuFieldKind::Spin) QSKIP("the field has no configurable box range");
        QTemporaryDir dir;
        const QString path = writeRangeConfig(dir.path(),
            QLatin1String(f.cfgPage ? static_cast<const char*>(f.cfgPage) : desc.configElement),
            QLatin1String(f.cfgGroup), QLatin1String(f.cfgName),
            f.integerBox ? QStringLiteral("42") : QStringLiteral("12.5"),
            f.integerBox ? QStringLiteral("3") : QStringLiteral("1.5"),
            f.integerBox ? QStringLiteral("1") : QStringLiteral("0.5"));
        QVERIFY(!path.isEmpty());

        std::unique_ptr<Harness> h = harness(page, path);
        KV_VERIFY_BOUND(*h, structure, field);
        const double scale = f.scaleRange ? std::fabs(f.factor) : 1;
        const double max = (f.integerBox ? 42 : 12.5) * scale;
        const double min = (f.integerBox ? 3 : 1.5) * scale;
        QAbstractSpinBox* box = h->kit->fieldBox(structure, field);
        if (auto* i = qobject_cast<QSpinBox*>(box)) {
            QCOMPARE(double(i->maximum()), max);
            QCOMPARE(double(i->minimum()), min);
        } else {
            auto* d = qobject_cast<QDoubleSpinBox*>(box);
            QVERIFY(std::fabs(d->maximum() - max) < 1e-4);
            QVERIFY(std::fabs(d->minimum() - min) < 1e-4);
        }
        const QLabel* label = h->page->findChild<QLabel*>(QLatin1String(f.rangeLabel));
        QVERIFY(label);
        // A raised range label shows its lower bound raised.
        QCOMPARE(label->text(),
            QStringLiteral("%1~%2").arg(QString::number(min + f.rangeLowShift, 'g', 6), QString::number(max, 'g', 6)));
    }

    // The shipped range sections hold every range record of the table with a number MAX and
    // MIN (a misspelt section or element would leave the box at its default), and a page on
    // the kvconfig.xml assembled from them shows the shipped range in its box.
    void shippedRangeRecords_data() { rows(); }
    void shippedRangeRecords()
    {
        QFETCH(int, page);
        QFETCH(int, structure);
        QFETCH(int, field);
        const ZuParaPageDesc desc = descOf(page);
        const ZuParaField& f = desc.structs[size_t(structure)].fields[size_t(field)];
        if (!f.cfgName) QSKIP("the field has no range record");
        if (rangeSections().isEmpty()) QSKIP("the pages ship no range sections");
        QTemporaryDir dir;
        const QString path = assembledKvConfig(dir.path(), rangeSections());
        QVERIFY(!path.isEmpty());
        const QDomElement record = rangeRecord(desc, f, path);
        QVERIFY2(!record.isNull(),
            qPrintable(QStringLiteral("no %1 in %2")
                           .arg(missingRangeRecords(desc, path).join(QLatin1String(", ")), rangeSections())));
        bool maxOk = false, minOk = false;
        const double shippedMax = record.attribute(QStringLiteral("MAX")).toDouble(&maxOk);
        const double shippedMin = record.attribute(QStringLiteral("MIN")).toDouble(&minOk);
        QVERIFY(maxOk && minOk);
        QVERIFY(shippedMin <= shippedMax);
        if (f.kind != ZuFieldKind::Spin) return;
        std::unique_ptr<Harness> h = harness(page, path);
        KV_VERIFY_BOUND(*h, structure, field);
        const double scale = f.scaleRange ? std::fabs(f.factor) : 1;
        QAbstractSpinBox* box = h->kit->fieldBox(structure, field);
        double max = 0, min = 0;
        if (auto* i = qobject_cast<QSpinBox*>(box)) {
            max = i->maximum();
            min = i->minimum();
        } else {
            auto* d = qobject_cast<QDoubleSpinBox*>(box);
            QVERIFY(d);
            max = d->maximum();
            min = d->minimum();
        }
        QVERIFY2(std::fabs(max - shippedMax * scale) < 1e-4 * std::max(1.0, std::fabs(max)),
            qPrintable(QStringLiteral("box max %1, shipped %2").arg(max).arg(shippedMax * scale)));
        QVERIFY2(std::fabs(min - shippedMin * scale) < 1e-4 * std::max(1.0, std::fabs(min)),
            qPrintable(QStringLiteral("box min %1, shipped %2").arg(min).arg(shippedMin * scale)));
    }
};

} // namespace paratest
