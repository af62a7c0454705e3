#include "zuparapagekit.h"
#include "zuparakit_p.h"

#include "zucontainerkit.h"
#include "zucontrols.h"
#include "zucustommessagebox.h"
#include "zufieldadapter.h"
#include "zujsonconvert.h"
#include "zukeldroinstance.h"
#include "zulabels.h"
#include "zulogger.h"
#include "zuspinbox.h"

#include "ZUKVProtocol/zutelemetrylayout.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QStackedWidget>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

using namespace zukit;

namespace {

// A member of a table by "Name" or "Group.Name" (arrays are no field's), or null.
const zuconv::Member* tableMember(const zuconv::Structure* table, const QString& wanted)
{
    for (int i = 0; table && i < table->count; ++i) {
        const zuconv::Member& m = table->members[i];
        const QString name = m.group ? QLatin1String(m.group) + QLatin1Char('.') + QLatin1String(m.name)
                                     : QString(QLatin1String(m.name));
        if (name == wanted && m.form != zuconv::Form::Array) return &m;
    }
    return nullptr;
}

// The converter table whose members name a structure's fields and file members, or null.
const zuconv::Structure* memberTableOf(const ZuParaStruct& st)
{
    const char* tableName = st.memberTable ? st.memberTable : st.name;
    const zuconv::Structure* table = tableName ? zuconv::findStructure(QLatin1String(tableName)) : nullptr;
    if (table && st.memberTable && table->size != st.size) table = nullptr;
    if (!table && !st.memberTable && st.name) table = zuconv::findChannelRecord(QLatin1String(st.name));
    return table;
}

// A record of the controller: its wire id, or its registry key where it travels otherwise.
QString recordName(int wireId, const QString& key)
{
    return wireId >= 0 ? QString::number(wireId) : key;
}

bool fieldValue(const ZuParaField& f, const uchar* bytes, double& v)
{
    return f.valueIn(bytes, v);
}

// A box range never goes past what the wire type carries (× the factor): a box showing more
// than the bytes can hold would show one value and send another.
void holdRangeToWire(ZuParaField& f)
{
    if (f.derived || f.bitNo >= 0 || zuwire::isFloat(f.wire)) return;
    double lo = zuwire::lowest(f.wire) * f.factor;
    double hi = zuwire::highest(f.wire) * f.factor;
    if (lo > hi) std::swap(lo, hi);
    if (f.integerBox) {
        f.intCfg.MAX = int(qBound(std::ceil(lo), double(f.intCfg.MAX), std::floor(hi)));
        f.intCfg.MIN = int(qBound(std::ceil(lo), double(f.intCfg.MIN), std::floor(hi)));
        return;
    }
    // The box rounds its limits to its decimals: the wire's limits go inward to the nearest
    // value the box shows (65.535 s of a u16 in ms is 65.53 at two decimals, not 65.54).
    const int decimals = f.scaleRange ? ZUPrivateWidget::scaledDecimals(f.doubleCfg.Precision, int(std::fabs(f.factor)))
                                      : f.doubleCfg.Precision;
    const double unit = std::pow(10.0, qBound(0, decimals, 12));
    hi = std::floor(hi * unit + 1e-6) / unit;
    lo = std::ceil(lo * unit - 1e-6) / unit;
    const double scale = f.scaleRange ? std::fabs(f.factor) : 1;
    f.doubleCfg.MAX = float(qBound(lo / scale, double(f.doubleCfg.MAX), hi / scale));
    f.doubleCfg.MIN = float(qBound(lo / scale, double(f.doubleCfg.MIN), hi / scale));
}

// A registry for the checking pass of an import, so that it never touches the real one.
ZuPlaneParaManage& scratchRegistry(PROTOCOL_TYPE planeType)
{
    static ZuPlaneParaManage* scratch = new ZuPlaneParaManage;
    static PROTOCOL_TYPE type = PROTOCOL_NONE;
    if (type != planeType) {
        scratch->initParas(planeType);
        type = planeType;
    }
    return *scratch;
}

} // namespace

// ---- construction and ranges ----

ZuParaPageKit::ZuParaPageKit(ZUPrivateWidget* page, DownUpTaskItem& item, int& stepMember, const ZuParaPageDesc& desc)
    : QObject(page)
    , m_page(page)
    , m_item(item)
    , m_stepMember(stepMember)
    , m_desc(desc)
    , m_structs(desc.structs.size())
    , m_groups(desc.groups.size())
    , m_objectLoaded(desc.fileObjects.size(), false)
{
    resolveTables();
    for (size_t s = 0; s < m_structs.size(); ++s) {
        m_structs[s].copy = QByteArray(desc.structs[s].size, '\0');
        m_structs[s].confirmed = QByteArray(desc.structs[s].size, '\0');
        m_structs[s].fields.resize(desc.structs[s].fields.size());
    }
    initReceiving();
    if (!desc.structs.empty()) m_currentId = desc.structs.front().id;
    liveKits().push_back(this);
}

ZuParaPageKit::~ZuParaPageKit()
{
    // Another page on the record may take the acknowledgement of an upload still in flight.
    for (size_t g = 0; g < m_groups.size(); ++g)
        doubtUnanswered(int(g));
    liveKits().erase(std::remove(liveKits().begin(), liveKits().end(), this), liveKits().end());
    for (size_t s = 0; s < m_structs.size(); ++s)
        registry().unsent().m_ownCopies.erase({ this, int(s) });
    for (auto& edit : editedEntries())
        edit.second.editors.erase(
            std::remove(edit.second.editors.begin(), edit.second.editors.end(), this), edit.second.editors.end());
    dropEditsOfNoPage();
}

ZuMemberPlace zuMemberPlace(const char* structure, const char* member)
{
    const QString name = QLatin1String(structure);
    const zuconv::Structure* table = zuconv::findStructure(name);
    if (!table) table = zuconv::findChannelRecord(name);
    const zuconv::Member* m = tableMember(table, QLatin1String(member));
    if (!m) return {};
    return { m->offset, m->type };
}

QString zuValuePlace(const zuconv::Structure* table, const QString& record, const QString& memberPath)
{
    QString name = memberPath;
    int element = -1;
    if (name.endsWith(QLatin1Char(']'))) {
        const int open = name.lastIndexOf(QLatin1Char('['));
        bool ok = false;
        element = open > 0 ? name.mid(open + 1, name.size() - open - 2).toInt(&ok) : -1;
        if (!ok || element < 0) return {};
        name.truncate(open);
    }
    for (int i = 0; table && i < table->count; ++i) {
        const zuconv::Member& m = table->members[i];
        const QString full = m.group ? QLatin1String(m.group) + QLatin1Char('.') + QLatin1String(m.name)
                                     : QString(QLatin1String(m.name));
        if (full != name || (m.form == zuconv::Form::Array) != (element >= 0)) continue;
        if (element >= m.count) return {};
        const int offset = element < 0 ? m.offset
                                       : m.offset + (element % qMax(1, int(m.inner))) * m.innerStride
                + (element / qMax(1, int(m.inner))) * m.outerStride;
        QString place = QStringLiteral("%1:%2").arg(record).arg(offset);
        if (m.form == zuconv::Form::Bit) place += QStringLiteral(".%1").arg(m.bit);
        return place;
    }
    return {};
}

bool ZuMemberPlace::read(const QByteArray& bytes, double& value) const
{
    if (offset < 0 || offset + zuwire::size(wire) > bytes.size()) return false;
    value = zuwire::read(reinterpret_cast<const uchar*>(bytes.constData()) + offset, wire);
    return true;
}

bool ZuMemberPlace::write(QByteArray& bytes, double value) const
{
    if (offset < 0 || offset + zuwire::size(wire) > bytes.size()) return false;
    zuwire::write(reinterpret_cast<uchar*>(bytes.data()) + offset, wire, value);
    return true;
}

// Structures named from the catalogue and fields named from the converter tables; what
// cannot be resolved is reported with the widgets not found.
void ZuParaPageKit::resolveTables()
{
    for (ZuParaStruct& st : m_desc.structs) {
        if (st.name && !st.para && st.size == 0)
            m_unresolved << QStringLiteral("catalogue:%1").arg(QLatin1String(st.name));
        const zuconv::Structure* table = memberTableOf(st);
        for (ZuParaField& f : st.fields) {
            if (!f.memberName) continue;
            const QString wanted = QLatin1String(f.memberName);
            const zuconv::Member* found = tableMember(table, wanted);
            if (!found || (f.memberSigned && zuwire::isFloat(found->type))) {
                m_unresolved << QStringLiteral("%1.%2").arg(QLatin1String(st.name), wanted);
                continue;
            }
            f.offset = found->offset;
            f.wire = f.memberSigned ? zuwire::signedOf(found->type) : found->type;
            if (found->form == zuconv::Form::Bit) f.bitNo = found->bit;
        }
    }
}

QString ZuParaPageKit::text(const char* key) const
{
    return textIn(m_desc.context, key);
}

QString ZuParaPageKit::textIn(const char* context, const char* key)
{
    // The page's own wording first, then the kit's shared texts.
    return ZuText::key(context, key, "ZuParaPageKit").shown();
}

ZuText ZuParaPageKit::keyText(const char* key) const
{
    return ZuText::key(m_desc.context, key, "ZuParaPageKit");
}

void ZuParaPageKit::setRefusal(const char* key)
{
    m_refusal = keyText(key);
}

QString ZuParaPageKit::registryKey(int s) const
{
    if (!m_structs[size_t(s)].key.isEmpty()) return m_structs[size_t(s)].key;
    return QLatin1String(zucat::kKeyPrefix) + QLatin1String(m_desc.structs[size_t(s)].name);
}

QStringList ZuParaPageKit::bindWidgets(const QString& kvconfigFile)
{
    m_missing = m_unresolved;
    auto find = [this](const char* name) -> QWidget* {
        if (!name) return nullptr;
        QWidget* w = m_page->findChild<QWidget*>(QLatin1String(name));
        if (!w) m_missing << QLatin1String(name);
        return w;
    };
    // A widget of the name that is not of the kind the kit needs counts as not found.
    auto as = [this](QWidget* w, auto* typed) {
        if (w && !typed) m_missing << w->objectName();
        return typed;
    };
    for (size_t s = 0; s < m_structs.size(); ++s)
        for (size_t f = 0; f < m_structs[s].fields.size(); ++f) {
            const ZuParaField& field = m_desc.structs[s].fields[f];
            FieldRuntime& rt = m_structs[s].fields[f];
            rt.adapter = zuMakeFieldAdapter(field);
            if (rt.adapter) rt.adapter->bind(m_page, m_missing);
            rt.box = rt.adapter ? qobject_cast<QAbstractSpinBox*>(rt.adapter->widget()) : nullptr;
            QWidget* caption = find(field.caption);
            rt.caption = as(caption, qobject_cast<QLabel*>(caption));
            QWidget* range = find(field.rangeLabel);
            rt.range = as(range, qobject_cast<QLabel*>(range));
            rt.row.clear();
            // The Open/Close pair belongs to the row.
            for (const char* name : { field.openButton, field.closeButton })
                if (name)
                    if (QWidget* w = m_page->findChild<QWidget*>(QLatin1String(name))) rt.row.push_back(w);
            for (const char* name : field.rowNames)
                if (QWidget* w = find(name)) rt.row.push_back(w);
        }
    for (size_t g = 0; g < m_groups.size(); ++g) {
        const ZuParaGroup& desc = m_desc.groups[g];
        m_groups[g].box = find(desc.box);
        QWidget* dot = find(desc.dot);
        m_groups[g].dot = as(dot, qobject_cast<ZuTwinkleLabel*>(dot));
        QWidget* download = find(desc.download);
        m_groups[g].download = as(download, qobject_cast<QPushButton*>(download));
        QWidget* upload = find(desc.upload);
        m_groups[g].upload = as(upload, qobject_cast<QPushButton*>(upload));
        if (desc.helpTip) find(desc.helpButton);
        // The group styles its own buttons.
        if (auto* b = qobject_cast<ZuIconButton*>(download)) b->setDownUpStyle(true);
        if (auto* b = qobject_cast<ZuIconButton*>(upload)) b->setDownUpStyle(false);
    }
    for (const QString& name : qAsConst(m_missing))
        ZULogger::instance()->warn(0, "%s: no widget %s", m_desc.context, name.toUtf8().constData());
    loadRanges(kvconfigFile);
    for (ZuParaStruct& s : m_desc.structs)
        for (ZuParaField& f : s.fields)
            holdRangeToWire(f);
    retranslateFields();
    showUnreadFields();
    return m_missing;
}

void ZuParaPageKit::loadRanges(const QString& file)
{
    QHash<QString, QDomElement> pages;
    for (ZuParaStruct& s : m_desc.structs)
        for (ZuParaField& f : s.fields) {
            if (!f.cfgName) continue;
            // The page's own element, or another page's where the field shares its range.
            const QString pageName
                = QLatin1String(f.cfgPage ? static_cast<const char*>(f.cfgPage) : m_desc.configElement);
            if (!pages.contains(pageName)) pages.insert(pageName, ZUPrivateWidget::kvConfigPage(pageName, file));
            QDomElement holder = pages.value(pageName);
            // group, or group/channel: one element per step below the page element.
            if (f.cfgGroup)
                for (const QString& step : QString::fromLatin1(f.cfgGroup).split(QLatin1Char('/'), Qt::SkipEmptyParts))
                    holder = holder.firstChildElement(step);
            if (holder.isNull()) continue;
            if (f.integerBox)
                ZUPrivateWidget::readSpinCfg(holder, f.intCfg, QLatin1String(f.cfgName));
            else
                ZUPrivateWidget::readDoubleSpinCfg(holder, f.doubleCfg, QLatin1String(f.cfgName));
        }
}

void ZuParaPageKit::setFieldRange(int s, int f, double min, double max)
{
    ZuParaField& field = m_desc.structs[size_t(s)].fields[size_t(f)];
    FieldRuntime& rt = m_structs[size_t(s)].fields[size_t(f)];
    if (!rt.rangeSaved) {
        rt.savedInt = field.intCfg;
        rt.savedDouble = field.doubleCfg;
        rt.rangeSaved = true;
    }
    if (field.integerBox) {
        field.intCfg.MIN = int(std::lround(min));
        field.intCfg.MAX = int(std::lround(max));
    } else {
        const double scale = field.scaleRange ? std::fabs(field.factor) : 1;
        field.doubleCfg.MIN = float(min / scale);
        field.doubleCfg.MAX = float(max / scale);
    }
    holdRangeToWire(field);
    // A box the new range clamps shows the limit; the bytes keep their value.
    const QScopedValueRollback<bool> showing(m_showing, true);
    if (rt.adapter) rt.adapter->applyRange(rt.range);
}

void ZuParaPageKit::restoreFieldRange(int s, int f)
{
    ZuParaField& field = m_desc.structs[size_t(s)].fields[size_t(f)];
    FieldRuntime& rt = m_structs[size_t(s)].fields[size_t(f)];
    if (!rt.rangeSaved) return;
    field.intCfg = rt.savedInt;
    field.doubleCfg = rt.savedDouble;
    rt.rangeSaved = false;
    const QScopedValueRollback<bool> showing(m_showing, true);
    if (rt.adapter) rt.adapter->applyRange(rt.range);
}

void ZuParaPageKit::setProtocol(ZUFcsProtocolBase* protocol)
{
    m_protocol = protocol;
    m_port->setProtocol(protocol);
    m_vehicleType = protocol ? protocol->getProtocolType() : PROTOCOL_NONE;
    m_page->setVehicleType(m_vehicleType);
    for (ZuParaStruct& st : m_desc.structs)
        if (st.para && st.idOn(m_vehicleType) >= 0) st.id = st.idOn(m_vehicleType);
    for (size_t s = 0; s < m_structs.size(); ++s)
        for (size_t f = 0; f < m_structs[s].fields.size(); ++f) {
            const FieldRuntime& rt = m_structs[s].fields[f];
            if (rt.adapter) rt.adapter->applyRange(rt.range);
            connectValueSlot(int(s), int(f));
        }
    createTimers();
    applyGates();
    showUnreadFields();
    for (size_t s = 0; s < m_structs.size(); ++s)
        if (m_desc.structs[s].family) showChannel(int(s), m_structs[s].channel);
}

void ZuParaPageKit::connectValueSlot(int s, int f)
{
    FieldRuntime& rt = m_structs[size_t(s)].fields[size_t(f)];
    if (!rt.adapter || rt.watched) return;
    rt.watched = true;
    rt.adapter->watch(
        this, [this, s, f](double v, bool byUser) { fieldEdited(s, f, v, byUser); },
        [this, s, f](bool closed, bool byUser) { fieldClosed(s, f, closed, byUser); });
}

// The value slot of a field: the widget value back into the page copy when it differs. Only the
// user's input makes it an edit; a value code set in the widget is no edit.
void ZuParaPageKit::fieldEdited(int s, int f, double value, bool byUser)
{
    const ZuParaField& field = m_desc.structs[size_t(s)].fields[size_t(f)];
    QByteArray& copy = m_structs[size_t(s)].copy;
    if (m_showing || !fieldActive(s, f)) return;
    m_structs[size_t(s)].editedInFlight = true;
    if (field.derived) {
        field.derived->write(raw(copy), value);
    } else if (m_structs[size_t(s)].fields[size_t(f)].closedShown) {
        // While the field shows closed its box is not the value.
    } else if (zuwire::isFloat(field.wire) && field.bitNo < 0) {
        uchar* at = raw(copy) + field.offset;
        const float now = float(value / field.factor);
        // A float that held no number takes any value typed.
        if (!(std::fabs(double(zuwire::readFloat(at)) - double(now)) <= 1e-7)) zuwire::writeFloat(at, now);
    } else {
        QByteArray next = copy;
        field.storeIn(raw(next), value);
        if (next != copy) copy = next;
    }
    if (byUser) noteInput(s, f);
}

// The Open/Close selector of a field: closed writes the sentinel, open the box's value.
void ZuParaPageKit::fieldClosed(int s, int f, bool closed, bool byUser)
{
    const ZuParaField& field = m_desc.structs[size_t(s)].fields[size_t(f)];
    FieldRuntime& rt = m_structs[size_t(s)].fields[size_t(f)];
    uchar* copy = raw(m_structs[size_t(s)].copy);
    rt.closedShown = closed;
    const auto* noNumber = dynamic_cast<const ZuNoNumberShowing*>(rt.box);
    QByteArray held;
    if (closed) {
        field.storeClosed(copy);
    } else if (noNumber && noNumber->showsNoNumber()) {
        // The box holds no value of the field: open again, the field's bytes are the stored ones.
        if (restoreConfirmed(s, held) && held.size() >= field.offset + field.wireBytes())
            std::memcpy(copy + field.offset, held.constData() + field.offset, size_t(field.wireBytes()));
    } else if (auto* ibox = qobject_cast<QSpinBox*>(rt.box)) {
        field.storeIn(copy, ibox->value());
    } else if (auto* dbox = qobject_cast<QDoubleSpinBox*>(rt.box)) {
        field.storeIn(copy, dbox->value());
    }
    m_structs[size_t(s)].editedInFlight = true;
    if (byUser) noteInput(s, f);
}

void ZuParaPageKit::setFieldValue(int s, int f, double value)
{
    m_desc.structs[size_t(s)].fields[size_t(f)].storeIn(raw(m_structs[size_t(s)].copy), value);
}

QWidget* ZuParaPageKit::fieldWidget(int s, int f) const
{
    const FieldRuntime& rt = m_structs[size_t(s)].fields[size_t(f)];
    return rt.adapter ? rt.adapter->widget() : nullptr;
}

void ZuParaPageKit::retranslateFields()
{
    for (StructRuntime& st : m_structs)
        for (FieldRuntime& rt : st.fields)
            if (rt.adapter) rt.adapter->retranslate([this](const char* key) { return text(key); });
}

QAbstractSpinBox* ZuParaPageKit::fieldBox(int s, int f) const
{
    return m_structs[size_t(s)].fields[size_t(f)].box;
}

// ---- apply and collect ----

bool ZuParaPageKit::apply(int s, const uchar* bytes, int len, bool doApply)
{
    const int size = m_desc.structs[size_t(s)].size;
    if (!bytes || (len != size && len != activeSize(s))) return false;
    // The short form fills the first bytes of the stored structure (the registry's bytes on
    // the registry road, the page copy otherwise); the rest keeps its value.
    QByteArray data = len == size ? QByteArray(reinterpret_cast<const char*>(bytes), len) : m_structs[size_t(s)].copy;
    if (len != size) {
        QByteArray held(size, '\0');
        if (!isOwnCopy(s) && registry().copyParaData(registryKey(s), raw(held), size)) data = held;
        std::memcpy(data.data(), bytes, size_t(len));
    }
    m_shortFill = len != size;
    const bool ok = applyBytes(s, data, doApply, true);
    m_shortFill = false;
    return ok;
}

bool ZuParaPageKit::applyBytes(int s, QByteArray& data, bool doApply, bool markValid)
{
    const ZuParaStruct& desc = m_desc.structs[size_t(s)];
    if (data.size() != desc.size) return false;
    if (m_desc.beforeShow) m_desc.beforeShow(s, data);
    StructRuntime& rt = m_structs[size_t(s)];
    // A group the page does not show lists none of its values, from the controller or a file;
    // nor does a page behind an entry the page list hides, a group box or a field the page hides
    // (the other sides of a stack count as shown: a user turns to them).
    auto hiddenByPage = [](const QWidget* w) {
        return w && w->isHidden() && !qobject_cast<const QStackedWidget*>(w->parentWidget());
    };
    bool hidden = false;
    ZuContainerKit::placeOf(m_page, &hidden);
    const bool listed = groupActive(desc.group) && !hidden && !hiddenByPage(m_groups[size_t(desc.group)].box);
    // What this read lists replaces what the record's last read listed.
    ZuKeldroInstance::instance()->noteOverRangeRead(overRangeOrigin(s));
    for (size_t i = 0; i < desc.fields.size(); ++i) {
        const ZuParaField& f = desc.fields[i];
        const ZuFieldAdapter* adapter = rt.fields[i].adapter.get();
        double v = 0;
        // A closed Open/Close field holds its sentinel: neither clamped nor reported.
        if (!adapter || !fieldActive(s, int(i)) || f.isClosed(raw(data)) || !fieldValue(f, raw(data), v)) continue;
        const bool fieldListed = listed && !hiddenByPage(adapter->widget());
        // A float that is no number (erased flash holds 0xFF) or infinite is taken as it came; the
        // box says so.
        if (!std::isfinite(v)) {
            if (fieldListed)
                listOverRange(s, int(i),
                    std::isnan(v) ? "LitNotANumberEntry"
                        : v > 0   ? "LitPlusInfiniteEntry"
                                  : "LitMinusInfiniteEntry");
            continue;
        }
        if (!f.checked) continue;
        // The box shows the value clamped (a float in an integer box cut as well); the bytes keep
        // what came until the field is edited.
        bool over = false;
        adapter->check(v, over);
        if (over && fieldListed) listOverRange(s, int(i));
    }
    // Stored or not at all: a registry that refuses the bytes fails the apply.
    return !doApply || store(s, data, markValid);
}

void ZuParaPageKit::listOverRange(int s, int f, const char* formatKey) const
{
    const FieldRuntime& rt = m_structs[size_t(s)].fields[size_t(f)];
    const ZuParaStruct& desc = m_desc.structs[size_t(s)];
    const QWidget* field = rt.caption ? static_cast<const QWidget*>(rt.caption)
        : rt.adapter                  ? rt.adapter->widget()
                                      : nullptr;
    if (!m_page || !field) return;
    // An entry names its field as keys, to be shown in the language of the moment and logged in
    // English: the captions a user follows to the page, the titled group box the field is shown
    // in, the field's caption, how a value that is no number is told and the channel of a
    // family's record (the one checked, else the one shown). A text of no key as it is shown.
    const ZuText place = pagePlace();
    const QWidget* group = m_groups[size_t(desc.group)].box;
    const QGroupBox* titled = nullptr;
    for (const QWidget* w = field; w && w != m_page && !titled; w = w->parentWidget())
        if (const auto* box = qobject_cast<const QGroupBox*>(w); box && !box->title().isEmpty()) titled = box;
    if (const auto* box = qobject_cast<const QGroupBox*>(group); !titled && box && !box->title().isEmpty())
        titled = box;
    const char* groupKey = m_desc.groups[size_t(desc.group)].titleKey;
    const ZuText groupTitle = !titled ? ZuText()
        : titled == group && groupKey ? keyText(groupKey)
                                      : ZuText::plain(titled->title());
    const auto* label = qobject_cast<const QLabel*>(field);
    const QByteArray captionKey
        = label ? label->property(ZuParaPageKit::kCaptionKeyProperty).toByteArray() : QByteArray();
    ZuText named = !captionKey.isEmpty() ? ZuText::key(m_desc.context, captionKey)
                                         : ZuText::plain(label ? label->text() : QString());
    if (formatKey) named = keyText(formatKey).arg(named);
    const int channel = channelListed(s);
    if (channel > 0)
        named = ZuText::key("ZuParaPageKit", QT_TRANSLATE_NOOP("ZuParaPageKit", "LitChannelEntry"))
                    .arg(named)
                    .arg(channel);
    ZuText entry = ZuText::plain(QStringLiteral("%1:%2")).arg(joinedTaskTitle(place, groupTitle)).arg(named);
    ZuKeldroInstance::instance()->addOverRangedParaInfo(entry, overRangeOrigin(s));
}

ZuText ZuParaPageKit::pagePlace() const
{
    const ZuText place = ZuContainerKit::placeText(m_page);
    return place.isEmpty() && m_desc.titleKey ? keyText(m_desc.titleKey) : place;
}

ZuText ZuParaPageKit::placeName(int s) const
{
    const ZuText place = pagePlace();
    const ZuText title = structureTitle(s);
    return title.shown() == place.shown() ? place : joinedTaskTitle(place, title);
}

int ZuParaPageKit::channelListed(int s) const
{
    if (!m_desc.structs[size_t(s)].family) return 0;
    return m_checkedChannel > 0 ? m_checkedChannel : m_structs[size_t(s)].channel;
}

QString ZuParaPageKit::overRangeOrigin(int s) const
{
    // The page's record (a family's channel), as the list holds what the last read of each met.
    return QStringLiteral("%1/%2#%3").arg(quintptr(this), 0, 16).arg(s).arg(channelListed(s));
}

void ZuParaPageKit::showUnreadFields()
{
    for (size_t s = 0; s < m_structs.size(); ++s)
        if (!m_structs[s].bytesShown) showUnread(int(s));
}

void ZuParaPageKit::showUnread(int s)
{
    StructRuntime& rt = m_structs[size_t(s)];
    rt.bytesShown = false;
    const QScopedValueRollback<bool> showing(m_showing, true);
    for (const FieldRuntime& field : rt.fields)
        if (field.adapter) field.adapter->showUnread();
}

void ZuParaPageKit::showFields(int s, const QByteArray& data)
{
    const ZuParaStruct& desc = m_desc.structs[size_t(s)];
    StructRuntime& rt = m_structs[size_t(s)];
    rt.bytesShown = true;
    for (size_t i = 0; i < desc.fields.size(); ++i) {
        const ZuParaField& f = desc.fields[i];
        ZuFieldAdapter* adapter = rt.fields[i].adapter.get();
        if (!adapter || !fieldActive(s, int(i))) continue;
        const bool closed = f.isClosed(raw(data));
        if (f.hasSentinel) {
            adapter->showClosed(closed);
            rt.fields[i].closedShown = closed;
        }
        double v = 0;
        double old = 0;
        if (closed || !fieldValue(f, raw(data), v)) continue;
        // A box is set only when its value changed; its value slot does not run for it (a box that
        // clamps would store the clamped value).
        // (A box that shows no value yet is set whatever it holds.)
        const auto* noNumber = dynamic_cast<const ZuNoNumberShowing*>(rt.fields[i].box);
        if (rt.fields[i].box && fieldValue(f, raw(rt.copy), old) && old == v && !f.isClosed(raw(rt.copy))
            && !(noNumber && noNumber->showsNoNumber()))
            continue;
        const QScopedValueRollback<bool> showing(m_showing, true);
        if (!std::isfinite(v)) {
            adapter->showNoNumber(v);
            continue;
        }
        bool over = false;
        adapter->show(adapter->check(v, over));
    }
}

// Shows bytes in the widgets and makes them the page's copy; markValid: they came from the
// controller or a valid file object, so the structure may be uploaded.
bool ZuParaPageKit::store(int s, const QByteArray& data, bool markValid)
{
    const ZuParaStruct& desc = m_desc.structs[size_t(s)];
    StructRuntime& rt = m_structs[size_t(s)];
    if (!isOwnCopy(s) && markValid && !registry().setParaData(registryKey(s), raw(data), data.size())) return false;
    showFields(s, data);
    rt.copy = data;
    if (isOwnCopy(s))
        ownUnsent(s).edited = false;
    else
        forgetEdited(registryKey(s));
    if (isOwnCopy(s)) rt.confirmed = data;
    // An own copy is exactly what a valid source gave; the registry road keeps its valid flag.
    if (isOwnCopy(s))
        rt.filled = markValid;
    else if (markValid)
        rt.filled = true;
    if (markValid) rt.longFilled = !m_shortFill;
    ZUPrivateWidget::updateGroupState(m_groups[size_t(desc.group)].box, rt.groupOk, true);
    emit structureStored(s);
    return true;
}

bool ZuParaPageKit::collect(int s, QByteArray& out) const
{
    const ZuParaStruct& desc = m_desc.structs[size_t(s)];
    const StructRuntime& rt = m_structs[size_t(s)];
    // A structure kept in the page has no registry bytes to start from; one pointed at a
    // registry entry the user edited on another page since starts from that edit.
    if (m_desc.options.collect == ZuTransferOptions::PageCopy || isOwnCopy(s)) {
        if (isOwnCopy(s) || editedUnsent(s) || !editedEntry(registryKey(s), out)) out = rt.copy;
        return true;
    }
    if (!editedEntry(registryKey(s), out)) {
        out = QByteArray(desc.size, '\0');
        if (!registry().copyParaData(registryKey(s), raw(out), desc.size)) return false;
    }
    for (size_t i = 0; i < desc.fields.size(); ++i)
        copyField(s, int(i), out);
    return true;
}

void ZuParaPageKit::copyField(int s, int field, QByteArray& out) const
{
    const ZuParaField& f = m_desc.structs[size_t(s)].fields[size_t(field)];
    const QByteArray& copy = m_structs[size_t(s)].copy;
    if (!f.fromPageCopy() || !fieldActive(s, field)) return;
    if (f.derived) {
        double v = 0;
        if (f.derived->read(raw(copy), v)) f.derived->write(raw(out), v);
    } else if (f.bitNo >= 0) {
        const uchar mask = uchar(1u << f.bitNo);
        out[f.offset] = char((uchar(out[f.offset]) & ~mask) | (uchar(copy[f.offset]) & mask));
    } else {
        std::memcpy(out.data() + f.offset, copy.constData() + f.offset, size_t(zuwire::size(f.wire)));
    }
}

bool ZuParaPageKit::isOwnCopy(int s) const
{
    const ZuStorage storage = m_desc.structs[size_t(s)].storage;
    if (storage != ZuStorage::PageDefault) return storage == ZuStorage::OwnCopy;
    return m_desc.options.storage == ZuTransferOptions::OwnCopies;
}

const zuconv::Structure* ZuParaPageKit::converterOf(int s) const
{
    const ZuParaStruct& desc = m_desc.structs[size_t(s)];
    const zuconv::Structure* table = desc.name ? zuconv::findStructure(QLatin1String(desc.name)) : nullptr;
    return table && table->size == desc.size ? table : nullptr;
}

zuconv::Context ZuParaPageKit::converterContext(QStringList* issues) const
{
    const tVer* ver = ZuKeldroInstance::instance()->getGNCVer();
    zuconv::Context ctx;
    ctx.planeType = m_vehicleType;
    ctx.version = quint32(ver->major) << 16 | quint32(ver->minor) << 8 | quint32(ver->patch);
    ctx.find = &zuconv::findObject;
    ctx.issues = issues;
    return ctx;
}

bool ZuParaPageKit::restoreConfirmed(int s, QByteArray& out) const
{
    const ZuParaStruct& desc = m_desc.structs[size_t(s)];
    if (isOwnCopy(s)) {
        out = m_structs[size_t(s)].confirmed;
        return true;
    }
    out = QByteArray(desc.size, '\0');
    return registry().copyParaData(registryKey(s), raw(out), desc.size);
}

bool ZuParaPageKit::isUploadable(int s) const
{
    if (!m_structs[size_t(s)].filled) return false;
    // The full form goes out only after a full-form fill.
    if (activeSize(s) == m_desc.structs[size_t(s)].size && !m_desc.structs[size_t(s)].shortForms.empty()
        && !m_structs[size_t(s)].longFilled)
        return false;
    if (isOwnCopy(s)) return true;
    const ZuParaStruct& desc = m_desc.structs[size_t(s)];
    QByteArray probe(desc.size, '\0');
    bool valid = false;
    return registry().copyParaData(registryKey(s), raw(probe), desc.size, &valid) && valid;
}

// ---- parameter file ----

bool ZuParaPageKit::inFile(int s, bool exporting) const
{
    const ZuParaStruct& desc = m_desc.structs[size_t(s)];
    return (exporting ? desc.exported && desc.exportGate.allows(m_vehicleType, m_version) : desc.imported)
        && desc.fileGate.allows(m_vehicleType, m_version);
}

bool ZuParaPageKit::requiredInFile(int s) const
{
    return m_desc.structs[size_t(s)].requiredGate.allows(m_vehicleType, m_version);
}

QString ZuParaPageKit::channelName(int s, int channel) const
{
    const auto& f = m_desc.structs[size_t(s)].family;
    if (f && f->object && f->prefix)
        return QStringLiteral("%1.%2%3").arg(QLatin1String(f->object), QLatin1String(f->prefix)).arg(channel);
    QString key = f ? f->key(channel) : registryKey(s);
    if (key.startsWith(QLatin1String(zucat::kKeyPrefix))) key.remove(0, int(qstrlen(zucat::kKeyPrefix)));
    return key;
}

QString ZuParaPageKit::valuePlace(const QString& path) const
{
    const QString object = path.section(QLatin1Char('.'), 0, 0);
    const QString members = path.section(QLatin1Char('.'), 1);
    for (const ZuFileObject& o : m_desc.fileObjects) {
        if (o.holds < 0 || size_t(o.holds) >= m_structs.size() || !o.object || object != QLatin1String(o.object))
            continue;
        const ZuParaStruct& st = m_desc.structs[size_t(o.holds)];
        const zuconv::Structure* table = zuconv::findStructure(object);
        return zuValuePlace(table ? table : memberTableOf(st), recordName(st.id, registryKey(o.holds)), members);
    }
    for (size_t s = 0; s < m_structs.size(); ++s) {
        const ZuParaStruct& st = m_desc.structs[s];
        if (const auto& f = st.family) {
            if (!f->object || !f->prefix || object != QLatin1String(f->object)) continue;
            const QString channel = members.section(QLatin1Char('.'), 0, 0);
            const QString prefix = QLatin1String(f->prefix);
            bool ok = false;
            const int n = channel.startsWith(prefix) ? channel.mid(prefix.size()).toInt(&ok) : 0;
            if (!ok || n < 1 || n > f->count) continue;
            return zuValuePlace(
                memberTableOf(st), recordName(f->wireId(n), f->key(n)), members.section(QLatin1Char('.'), 1));
        }
        if (fileObjectName(int(s)) == object)
            return zuValuePlace(memberTableOf(st), recordName(st.id, registryKey(int(s))), members);
    }
    return {};
}

QString ZuParaPageKit::fileObjectName(int s) const
{
    const char* object = m_desc.structs[size_t(s)].object;
    if (!object)
        if (const zuconv::Structure* table = converterOf(s)) object = table->object;
    if (!object) object = m_desc.structs[size_t(s)].name;
    return QLatin1String(object);
}

// The file holds structure s's object, not empty (an object the kit cannot name: assumed so).
bool ZuParaPageKit::fileHolds(int s, const QJsonObject& json) const
{
    const char* object = m_desc.structs[size_t(s)].object;
    if (!object)
        if (const zuconv::Structure* table = converterOf(s)) object = table->object;
    if (!object) return true;
    bool found = false;
    return !zuconv::findObject(json, QLatin1String(object), &found).isEmpty() && found;
}

int ZuParaPageKit::s_readValuesOnly = 0;

bool ZuParaPageKit::holdsRead(int s) const
{
    const ZuParaStruct& desc = m_desc.structs[size_t(s)];
    if (desc.family) {
        for (int n = 1; n <= desc.family->count; ++n)
            if (!registry().isParaValid(desc.family->key(n))) return false;
        return true;
    }
    return isOwnCopy(s) ? m_structs[size_t(s)].filled : registry().isParaValid(registryKey(s));
}

bool ZuParaPageKit::shownInWindow(int s) const
{
    bool hidden = false;
    ZuContainerKit::placeText(m_page, &hidden);
    return !hidden && groupActive(m_desc.structs[size_t(s)].group);
}

// The file lacks structure s's object (one the kit cannot name: assumed there).
bool ZuParaPageKit::fileLacks(int s, const QJsonObject& json) const
{
    const auto& family = m_desc.structs[size_t(s)].family;
    if (!family) return !fileHolds(s, json);
    bool found = false;
    return !family->object || (zuconv::findObject(json, QLatin1String(family->object), &found), !found);
}

bool ZuParaPageKit::saveToJson(QJsonObject& json)
{
    // A structure never read has no values of its own: its object is left out of the file.
    m_leftOut.clear();
    for (size_t s = 0; s < m_structs.size(); ++s) {
        const ZuParaStruct& desc = m_desc.structs[s];
        if (!inFile(int(s), true)) continue;
        if (s_readValuesOnly > 0 && !holdsRead(int(s))) {
            m_leftOut.push_back(int(s));
            continue;
        }
        if (desc.family) {
            writeFamily(int(s), json);
        } else if (isOwnCopy(int(s))) {
            if (desc.toJson) {
                desc.toJson(raw(m_structs[s].confirmed), m_structs[s].filled, json);
            } else if (const zuconv::Structure* table = converterOf(int(s))) {
                // The converter table writes the confirmed copy ("VerNo" 1 once filled).
                bool filled = m_structs[s].filled;
                zuconv::writeStructure(
                    *table, { raw(m_structs[s].confirmed), desc.size, &filled }, converterContext(nullptr), json);
                if (desc.verNoWritten) {
                    QJsonObject o = json.value(QLatin1String(table->object)).toObject();
                    o.insert(QStringLiteral("VerNo"), desc.verNoWritten());
                    json.insert(QLatin1String(table->object), o);
                }
            }
        } else {
            registry().paraToJson(registryKey(int(s)), json);
        }
    }
    for (const ZuFileObject& o : m_desc.fileObjects) {
        if (!o.save || !o.gate.allows(m_vehicleType, m_version)) continue;
        if (s_readValuesOnly > 0 && o.holds >= 0 && size_t(o.holds) < m_structs.size() && !holdsRead(o.holds)) {
            m_leftOut.push_back(o.holds);
            continue;
        }
        o.save(json);
    }
    return true;
}

bool ZuParaPageKit::readFromFile(int s, const QJsonObject& json, QByteArray& bytes, bool realLoad, bool& valid)
{
    const ZuParaStruct& desc = m_desc.structs[size_t(s)];
    valid = false;
    if (isOwnCopy(s) && !desc.fromJson) {
        // The converter table reads into a copy of the confirmed bytes; strict: a value it does
        // not take fails the object.
        const zuconv::Structure* table = converterOf(s);
        if (!table) return false;
        bytes = m_structs[size_t(s)].confirmed;
        valid = m_structs[size_t(s)].filled;
        QStringList issues;
        zuconv::Context ctx = converterContext(&issues);
        ctx.strict = desc.strictFile;
        ctx.refusals = &m_refusals;
        const bool read = zuconv::readStructure(*table, { raw(bytes), desc.size, &valid }, ctx, json);
        m_refused = issues;
        for (const QString& issue : qAsConst(issues)) {
            if (desc.refusalsToLog)
                ZULogger::instance()->warn(0, "%s", issue.toUtf8().constData());
            else
                ZuKeldroInstance::instance()->addOverRangedParaInfo(issue);
        }
        if (read && realLoad && desc.verNoRead) {
            const QJsonObject o = zuconv::findObject(json, QLatin1String(table->object), nullptr);
            desc.verNoRead(o.value(QStringLiteral("VerNo")).toInt());
        }
        return read;
    }
    if (isOwnCopy(s)) {
        bytes = m_structs[size_t(s)].confirmed;
        QString issue;
        if (!desc.fromJson(json, raw(bytes), realLoad, valid, issue)) {
            if (!issue.isEmpty()) ZULogger::instance()->warn(0, "%s", issue.toUtf8().constData());
            if (!issue.isEmpty()) m_refused << issue;
            return false;
        }
        return true;
    }
    QJsonObject file = json;
    const QString key = registryKey(s);
    bytes = QByteArray(desc.size, '\0');
    // The converter runs first on a scratch registry holding the current bytes: the checking
    // pass never touches the real one, and the applying pass writes it only with bytes the
    // converter took.
    ZuPlaneParaManage& scratch = scratchRegistry(m_vehicleType);
    int size = 0;
    uchar* live = scratch.getParaData(key, size);
    bool held = false;
    if (!live || size != desc.size || !registry().copyParaData(key, live, size, &held)) return false;
    // The valid flag too: a file object that carries only some members completes a held copy.
    scratch.setParaValid(key, held);
    ZuKeldroInstance* app = ZuKeldroInstance::instance();
    const int mark = app->overRangeMark();
    const bool read
        = scratch.paraFromJson(key, file, &m_refusals) && scratch.copyParaData(key, raw(bytes), desc.size, &valid);
    m_refused = app->overRangeTextsSince(mark);
    if (!realLoad || !read) return read;
    app->dropOverRangeSince(mark);
    return registry().paraFromJson(key, file) && registry().copyParaData(key, raw(bytes), desc.size, &valid);
}

bool ZuParaPageKit::loadFromJson(const QJsonObject& json, bool realLoad)
{
    clearImportState();
    bool all = true;
    for (size_t i = 0; i < m_desc.fileObjects.size(); ++i) {
        const ZuFileObject& o = m_desc.fileObjects[i];
        if (!o.load || !o.gate.allows(m_vehicleType, m_version)) continue;
        bool found = true;
        if (s_readValuesOnly > 0 && o.holds >= 0 && size_t(o.holds) < m_structs.size() && o.object
            && !holdsRead(o.holds))
            zuconv::findObject(json, QLatin1String(o.object), &found);
        if (!found) continue; // never read here nor in the file: nothing to take
        m_objectLoaded[i] = o.load(json, realLoad);
        if (m_objectLoaded[i] || !o.required) continue;
        if (o.note)
            m_importMessage += o.note();
        else if (o.titleKey)
            m_importMessage += QStringLiteral("  ") + text(o.titleKey) + QLatin1Char(';');
        all = false;
    }
    for (size_t s = 0; s < m_structs.size(); ++s) {
        if (!inFile(int(s), false)) continue;
        const int group = m_desc.structs[s].group;
        if (group >= 0 && size_t(group) < m_desc.groups.size() && !m_desc.groups[size_t(group)].importedWhenInactive
            && !groupActive(group))
            continue;
        if (m_desc.structs[s].importOptional && !m_desc.structs[s].family) {
            const zuconv::Structure* table = converterOf(int(s));
            bool found = false;
            if (table) zuconv::findObject(json, QLatin1String(table->object), &found);
            if (!found) continue;
        }
        // Never read here and not in the file (an export leaves such structures out): nothing
        // to take and nothing kept in its place.
        if (s_readValuesOnly > 0 && !holdsRead(int(s)) && fileLacks(int(s), json)) continue;
        QByteArray bytes;
        bool valid = false;
        m_refused.clear();
        m_refusals.clear();
        const bool ok = m_desc.structs[s].family
            ? readFamily(int(s), json, realLoad)
            : readFromFile(int(s), json, bytes, realLoad, valid) && applyBytes(int(s), bytes, realLoad, valid);
        if (ok && realLoad && valid && !m_desc.structs[s].family) markImported(int(s));
        if (!ok && (requiredInFile(int(s)) || fileHolds(int(s), json))) {
            // The structure, and the values of the file it could not take with the reason.
            QString line = QStringLiteral("  ") + text(m_desc.structs[s].titleKey);
            // The converter's reasons where it gave them, else the page's own texts.
            if (!m_refusals.isEmpty())
                line += QStringLiteral(" (%1)").arg(zuconv::refusalsText(m_refusals));
            else if (!m_refused.isEmpty())
                line += QStringLiteral(" (%1)").arg(refusedText(m_refused));
            // Range issues that the structure logs carry their reason already.
            const zuconv::Structure* table = converterOf(int(s));
            const bool logged = m_desc.structs[s].refusalsToLog && table && (table->flags & zuconv::kRangeIssues)
                && !m_refused.isEmpty();
            if (realLoad && !m_refusals.isEmpty() && !logged) logRefusals(fileObjectName(int(s)), m_refusals);
            m_importMessage += line + QLatin1String(m_desc.structs[s].importSeparator);
            all = false;
        }
    }
    return all;
}

void ZuParaPageKit::logRefusals(const QString& what, const QList<zuconv::Refusal>& refusals)
{
    ZULogger::instance()->warn(0, "Import: the file's %s not taken: %s", what.toUtf8().constData(),
        zuconv::refusalsText(refusals, false).toUtf8().constData());
}

QString ZuParaPageKit::refusedText(const QStringList& issues)
{
    // "Object-Member:value" names a value of the wrong form; other texts carry their reason.
    const QString notTaken = QCoreApplication::translate("ZuParaPageKit", "MsgFileValueNotTaken");
    QStringList out;
    for (const QString& issue : issues) {
        const int colon = issue.indexOf(QLatin1Char(':'));
        const int dash = issue.lastIndexOf(QLatin1Char('-'), colon);
        if (colon > 0 && dash > 0 && issue.mid(colon + 1) != QLatin1String(zuconv::kNotDownloadedNote))
            out << QStringLiteral("%1 \"%2\": %3")
                       .arg(issue.mid(dash + 1, colon - dash - 1), issue.mid(colon + 1), notTaken);
        else
            out << issue;
    }
    // The failure list breaks its lines at ';'.
    return out.join(QStringLiteral(", ")).replace(QLatin1Char(';'), QLatin1Char(','));
}

void ZuParaPageKit::clearImportState()
{
    m_importMessage.clear();
    for (StructRuntime& rt : m_structs)
        rt.groupOk = false;
    m_objectLoaded.assign(m_desc.fileObjects.size(), false);
}

void ZuParaPageKit::markImportMissing()
{
    for (size_t s = 0; s < m_structs.size(); ++s)
        if (!m_structs[s].groupOk && inFile(int(s), false) && requiredInFile(int(s)))
            ZUPrivateWidget::paintGroupState(m_groups[size_t(m_desc.structs[s].group)].box, false);
}

void ZuParaPageKit::retranslateGroups()
{
    for (size_t g = 0; g < m_groups.size(); ++g)
        if (auto* box = qobject_cast<QGroupBox*>(m_groups[g].box)) box->setTitle(text(m_desc.groups[g].titleKey));
}
