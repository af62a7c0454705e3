#include "zuparapagekit.h"
#include "zuparakit_p.h"

#include "zucontrols.h"
#include "zucustommessagebox.h"
#include "zukeldroinstance.h"
#include "zulabels.h"
#include "zulogger.h"

#include "ZUKVProtocol/zutelemetrylayout.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include <climits>
#include <cmath>
#include <cstring>

using namespace zukit;

// ---- field setters ----

ZuParaField& ZuParaField::shown(const char* spinBox, const char* captionLabel, const char* rangeText)
{
    box = spinBox;
    caption = captionLabel;
    rangeLabel = rangeText;
    return *this;
}

ZuParaField& ZuParaField::scaled(double f, bool truncateValue)
{
    factor = f;
    truncate = truncateValue;
    return *this;
}

ZuParaField& ZuParaField::config(const char* name, const char* group)
{
    cfgName = name;
    cfgGroup = group;
    return *this;
}

ZuParaField& ZuParaField::intRange(int max, int min, int step)
{
    integerBox = true;
    intCfg = SpinBoxCfg { max, min, step };
    return *this;
}

ZuParaField& ZuParaField::doubleRange(double max, double min, int precision, double step)
{
    integerBox = false;
    doubleCfg = DoubleSpinBoxCfg { float(max), float(min), quint8(precision), float(step) };
    return *this;
}

ZuParaField& ZuParaField::scaledRange()
{
    scaleRange = true;
    return *this;
}

ZuParaField& ZuParaField::derivedFrom(const ZuDerivedValue* value, bool isChecked)
{
    derived = value;
    checked = isChecked;
    return *this;
}

namespace {


int wireSize(ZuWire w)
{
    switch (w) {
    case ZuWire::U8:
    case ZuWire::I8:
        return 1;
    case ZuWire::U16:
    case ZuWire::I16:
        return 2;
    default:
        return 4;
    }
}

template <class T> T loadAt(const uchar* b)
{
    T v;
    std::memcpy(&v, b, sizeof v);
    return v;
}

template <class T> void storeAt(uchar* b, T v)
{
    std::memcpy(b, &v, sizeof v);
}

double wireRead(const uchar* b, ZuWire w)
{
    switch (w) {
    case ZuWire::U8:
        return b[0];
    case ZuWire::I8:
        return qint8(b[0]);
    case ZuWire::U16:
        return loadAt<quint16>(b);
    case ZuWire::I16:
        return loadAt<qint16>(b);
    case ZuWire::U32:
        return loadAt<quint32>(b);
    case ZuWire::I32:
        return loadAt<qint32>(b);
    case ZuWire::F32:
        return loadAt<float>(b);
    }
    return 0;
}

// Integer values are rounded (or truncated) and clamped to the wire type.
void wireWrite(uchar* b, ZuWire w, double v, bool truncate)
{
    if (w == ZuWire::F32) {
        storeAt<float>(b, float(v));
        return;
    }
    const double r = truncate ? std::trunc(v) : std::round(v);
    auto clamp = [r](double lo, double hi) { return r < lo ? lo : r > hi ? hi : r; };
    switch (w) {
    case ZuWire::U8:
        b[0] = quint8(clamp(0, 255));
        break;
    case ZuWire::I8:
        b[0] = quint8(qint8(clamp(-128, 127)));
        break;
    case ZuWire::U16:
        storeAt<quint16>(b, quint16(clamp(0, 65535)));
        break;
    case ZuWire::I16:
        storeAt<qint16>(b, qint16(clamp(-32768, 32767)));
        break;
    case ZuWire::U32:
        storeAt<quint32>(b, quint32(clamp(0, 4294967295.0)));
        break;
    case ZuWire::I32:
        storeAt<qint32>(b, qint32(clamp(-2147483648.0, 2147483647.0)));
        break;
    case ZuWire::F32:
        break;
    }
}

bool fieldValue(const ZuParaField& f, const uchar* bytes, double& v)
{
    return f.valueIn(bytes, v);
}

void fieldStore(const ZuParaField& f, uchar* bytes, double v)
{
    f.storeIn(bytes, v);
}


// A registry for the checking pass of an import, so that it never touches the real one.
ZuPlaneParaManage& scratchRegistry(int planeType)
{
    static ZuPlaneParaManage* scratch = new ZuPlaneParaManage;
    static int type = 0;
    if (type != planeType) {
        scratch->initParas(planeType);
        type = planeType;
    }
    return *scratch;
}

class QtTransferTimer : public ZuTransferTimer {
public:
    explicit QtTransferTimer(ZuParaPageKit* kit)
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, kit, &ZuParaPageKit::onTimeout);
    }
    void start(int ms) override { m_timer.start(ms); }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};

} // namespace

bool ZuParaField::valueIn(const uchar* bytes, double& v) const
{
    if (derived) return derived->read(bytes, v);
    v = wireRead(bytes + offset, wire) * factor;
    return true;
}

void ZuParaField::storeIn(uchar* bytes, double v) const
{
    if (derived)
        derived->write(bytes, v);
    else
        wireWrite(bytes + offset, wire, v / factor, truncate);
}

int ZuParaField::wireBytes() const
{
    return wireSize(wire);
}

// ---- construction and ranges ----

ZuParaPageKit::ZuParaPageKit(ZUPrivateWidget* page, DownUpTaskItem& item, int& stepMember, const ZuParaPageDesc& desc)
    : QObject(page)
    , m_page(page)
    , m_item(item)
    , m_stepMember(stepMember)
    , m_desc(desc)
    , m_structs(desc.structs.size())
    , m_groups(desc.groups.size())
{
    for (size_t s = 0; s < m_structs.size(); ++s) {
        m_structs[s].copy = QByteArray(desc.structs[s].size, '\0');
        m_structs[s].confirmed = QByteArray(desc.structs[s].size, '\0');
        m_structs[s].fields.resize(desc.structs[s].fields.size());
    }
    m_queue.setQueueSize(256, ushort(desc.options.queueSlots));
    if (!desc.structs.empty()) m_currentId = desc.structs.front().id;
    m_sender = [this](const MsgLooper::RequestBuilder& build) {
        return m_page->looper() ? m_page->looper()->sendRequest(build) : false;
    };
}

ZuParaPageKit::~ZuParaPageKit() = default;

QString ZuParaPageKit::text(const char* key) const
{
    // The kit's own texts, shared by every page; a page may word one of them in its context.
    static const char* const kKitContext = "ZuParaPageKit";
    static const char* const kShared[]
        = { QT_TRANSLATE_NOOP("ZuParaPageKit", "MsgInfo"), QT_TRANSLATE_NOOP("ZuParaPageKit", "MsgMustSyncDataFirst") };
    const QString own = QCoreApplication::translate(m_desc.context, key);
    if (own != QLatin1String(key)) return own;
    for (const char* shared : kShared) {
        if (qstrcmp(shared, key) == 0) return QCoreApplication::translate(kKitContext, key);
    }
    return own;
}

QString ZuParaPageKit::registryKey(int s) const
{
    return QLatin1String(zucat::kKeyPrefix) + QLatin1String(m_desc.structs[size_t(s)].name);
}

void ZuParaPageKit::bindWidgets(const QString& kvconfigFile)
{
    auto find = [this](const char* name) -> QWidget* {
        return name ? m_page->findChild<QWidget*>(QLatin1String(name)) : nullptr;
    };
    for (size_t s = 0; s < m_structs.size(); ++s)
        for (size_t f = 0; f < m_structs[s].fields.size(); ++f) {
            const ZuParaField& field = m_desc.structs[s].fields[f];
            FieldRuntime& rt = m_structs[s].fields[f];
            rt.box = qobject_cast<QAbstractSpinBox*>(find(field.box));
            rt.caption = qobject_cast<QLabel*>(find(field.caption));
            rt.range = qobject_cast<QLabel*>(find(field.rangeLabel));
        }
    for (size_t g = 0; g < m_groups.size(); ++g) {
        const ZuParaGroup& desc = m_desc.groups[g];
        m_groups[g].box = find(desc.box);
        m_groups[g].dot = qobject_cast<ZuTwinkleLabel*>(find(desc.dot));
        m_groups[g].download = qobject_cast<QPushButton*>(find(desc.download));
        m_groups[g].upload = qobject_cast<QPushButton*>(find(desc.upload));
    }
    loadRanges(kvconfigFile);
}

void ZuParaPageKit::loadRanges(const QString& file)
{
    const QDomElement page = ZUPrivateWidget::kvConfigPage(QLatin1String(m_desc.configElement), file);
    if (page.isNull()) return;
    for (ZuParaStruct& s : m_desc.structs)
        for (ZuParaField& f : s.fields) {
            if (!f.cfgName) continue;
            const QDomNode holder = f.cfgGroup ? page.firstChildElement(QLatin1String(f.cfgGroup)) : page;
            if (holder.isNull()) continue;
            if (f.integerBox)
                ZUPrivateWidget::readSpinCfg(holder, f.intCfg, QLatin1String(f.cfgName));
            else
                ZUPrivateWidget::readDoubleSpinCfg(holder, f.doubleCfg, QLatin1String(f.cfgName));
        }
}

void ZuParaPageKit::setProtocol(ZUFcsProtocolBase* protocol)
{
    m_protocol = protocol;
    m_vehicleType = protocol ? protocol->getProtocolType() : 0;
    m_page->setVehicleType(m_vehicleType);
    for (size_t s = 0; s < m_structs.size(); ++s)
        for (size_t f = 0; f < m_structs[s].fields.size(); ++f) {
            const ZuParaField& field = m_desc.structs[s].fields[f];
            const FieldRuntime& rt = m_structs[s].fields[f];
            if (auto* ibox = qobject_cast<QSpinBox*>(rt.box)) {
                ZUPrivateWidget::applySpinCfg(ibox, field.intCfg);
                ZUPrivateWidget::setRangeLabel(rt.range, field.intCfg.MIN, field.intCfg.MAX);
            } else if (auto* dbox = qobject_cast<QDoubleSpinBox*>(rt.box)) {
                const double scale = field.scaleRange ? std::fabs(field.factor) : 1;
                if (field.scaleRange)
                    ZUPrivateWidget::applyScaledDoubleSpinCfg(dbox, field.doubleCfg, int(scale));
                else
                    ZUPrivateWidget::applyDoubleSpinCfg(dbox, field.doubleCfg);
                ZUPrivateWidget::setRangeLabel(
                    rt.range, double(field.doubleCfg.MIN) * scale, double(field.doubleCfg.MAX) * scale);
            }
            connectValueSlot(int(s), int(f));
        }
    if (m_desc.options.timer && !m_timer) m_timer = std::make_unique<QtTransferTimer>(this);
}

void ZuParaPageKit::setTimer(std::unique_ptr<ZuTransferTimer> timer)
{
    m_timer = std::move(timer);
}

void ZuParaPageKit::connectValueSlot(int s, int f)
{
    QAbstractSpinBox* box = m_structs[size_t(s)].fields[size_t(f)].box;
    if (auto* ibox = qobject_cast<QSpinBox*>(box))
        connect(
            ibox, QOverload<int>::of(&QSpinBox::valueChanged), this, [this, s, f](int v) { fieldEdited(s, f, v); },
            Qt::UniqueConnection);
    else if (auto* dbox = qobject_cast<QDoubleSpinBox*>(box))
        connect(
            dbox, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            [this, s, f](double v) { fieldEdited(s, f, v); }, Qt::UniqueConnection);
}

// The value slot of a field: the widget value back into the page copy when it differs.
void ZuParaPageKit::fieldEdited(int s, int f, double value)
{
    const ZuParaField& field = m_desc.structs[size_t(s)].fields[size_t(f)];
    uchar* copy = raw(m_structs[size_t(s)].copy);
    if (field.derived) {
        field.derived->write(copy, value);
        return;
    }
    uchar* at = copy + field.offset;
    if (field.wire == ZuWire::F32) {
        const float now = float(value / field.factor);
        if (std::fabs(double(loadAt<float>(at)) - double(now)) > 1e-7) storeAt<float>(at, now);
        return;
    }
    uchar next[4];
    std::memcpy(next, at, size_t(wireSize(field.wire)));
    wireWrite(next, field.wire, value / field.factor, field.truncate);
    if (std::memcmp(next, at, size_t(wireSize(field.wire))) != 0) std::memcpy(at, next, size_t(wireSize(field.wire)));
}

QAbstractSpinBox* ZuParaPageKit::fieldBox(int s, int f) const
{
    return m_structs[size_t(s)].fields[size_t(f)].box;
}

// ---- apply and collect ----

bool ZuParaPageKit::apply(int s, const uchar* bytes, int len, bool doApply)
{
    if (!bytes || len != m_desc.structs[size_t(s)].size) return false;
    QByteArray data(reinterpret_cast<const char*>(bytes), len);
    return applyBytes(s, data, doApply, true);
}

bool ZuParaPageKit::applyBytes(int s, QByteArray& data, bool doApply, bool markValid)
{
    const ZuParaStruct& desc = m_desc.structs[size_t(s)];
    if (data.size() != desc.size) return false;
    for (const ZuParaField& f : desc.fields) {
        double v = 0;
        if (f.wire == ZuWire::F32 && !std::isfinite(wireRead(raw(data) + f.offset, f.wire))) return false;
        if (f.derived && f.derived->read(raw(data), v) && !std::isfinite(v)) return false;
    }
    StructRuntime& rt = m_structs[size_t(s)];
    const QString group = text(m_desc.groups[size_t(desc.group)].titleKey);
    for (size_t i = 0; i < desc.fields.size(); ++i) {
        const ZuParaField& f = desc.fields[i];
        QAbstractSpinBox* box = rt.fields[i].box;
        double v = 0;
        if (!f.box || !f.checked || !fieldValue(f, raw(data), v)) continue;
        bool over = false;
        double clamped = v;
        if (auto* ibox = qobject_cast<QSpinBox*>(box))
            clamped
                = ZUPrivateWidget::checkRange(ibox, int(qBound(double(INT_MIN), std::round(v), double(INT_MAX))), over);
        else if (auto* dbox = qobject_cast<QDoubleSpinBox*>(box))
            clamped = ZUPrivateWidget::checkRange(dbox, v, over);
        if (over) fieldStore(f, raw(data), clamped);
        const QString caption = rt.fields[i].caption ? rt.fields[i].caption->text() : QString();
        ZUPrivateWidget::addOverRangedParaInfo(
            over, QStringLiteral("%1-%2:%3").arg(text(m_desc.titleKey), group, caption));
    }
    if (doApply) store(s, data, markValid);
    return true;
}

// Shows bytes in the widgets and makes them the page's copy; markValid: they came from the
// controller or a valid file object, so the structure may be uploaded.
void ZuParaPageKit::store(int s, const QByteArray& data, bool markValid)
{
    const ZuParaStruct& desc = m_desc.structs[size_t(s)];
    StructRuntime& rt = m_structs[size_t(s)];
    for (size_t i = 0; i < desc.fields.size(); ++i) {
        const ZuParaField& f = desc.fields[i];
        QAbstractSpinBox* box = rt.fields[i].box;
        double v = 0;
        double old = 0;
        if (!box || !fieldValue(f, raw(data), v)) continue;
        if (fieldValue(f, raw(rt.copy), old) && old == v) continue;
        if (auto* ibox = qobject_cast<QSpinBox*>(box))
            ibox->setValue(int(qBound(double(INT_MIN), std::round(v), double(INT_MAX))));
        else if (auto* dbox = qobject_cast<QDoubleSpinBox*>(box))
            dbox->setValue(v);
    }
    rt.copy = data;
    if (m_desc.options.storage == ZuTransferOptions::OwnCopies) {
        rt.confirmed = data;
    } else if (markValid) {
        registry().setParaData(registryKey(s), raw(data), data.size());
    }
    // An own copy is exactly what a valid source gave; the registry road keeps its valid flag.
    if (m_desc.options.storage == ZuTransferOptions::OwnCopies)
        rt.filled = markValid;
    else if (markValid)
        rt.filled = true;
    ZUPrivateWidget::updateGroupState(m_groups[size_t(desc.group)].box, rt.groupOk, true);
}

bool ZuParaPageKit::collect(int s, QByteArray& out) const
{
    const ZuParaStruct& desc = m_desc.structs[size_t(s)];
    const StructRuntime& rt = m_structs[size_t(s)];
    if (m_desc.options.collect == ZuTransferOptions::PageCopy) {
        out = rt.copy;
        return true;
    }
    out = QByteArray(desc.size, '\0');
    if (!registry().copyParaData(registryKey(s), raw(out), desc.size)) return false;
    for (const ZuParaField& f : desc.fields) {
        if (!f.box) continue;
        if (f.derived) {
            double v = 0;
            if (f.derived->read(raw(rt.copy), v)) f.derived->write(raw(out), v);
        } else {
            std::memcpy(out.data() + f.offset, rt.copy.constData() + f.offset, size_t(wireSize(f.wire)));
        }
    }
    return true;
}

bool ZuParaPageKit::restoreConfirmed(int s, QByteArray& out) const
{
    const ZuParaStruct& desc = m_desc.structs[size_t(s)];
    if (m_desc.options.storage == ZuTransferOptions::OwnCopies) {
        out = m_structs[size_t(s)].confirmed;
        return true;
    }
    out = QByteArray(desc.size, '\0');
    return registry().copyParaData(registryKey(s), raw(out), desc.size);
}

bool ZuParaPageKit::isUploadable(int s) const
{
    if (!m_structs[size_t(s)].filled) return false;
    if (m_desc.options.storage == ZuTransferOptions::OwnCopies) return true;
    const ZuParaStruct& desc = m_desc.structs[size_t(s)];
    QByteArray probe(desc.size, '\0');
    bool valid = false;
    return registry().copyParaData(registryKey(s), raw(probe), desc.size, &valid) && valid;
}

// ---- parameter file ----

bool ZuParaPageKit::saveToJson(QJsonObject& json)
{
    for (size_t s = 0; s < m_structs.size(); ++s) {
        const ZuParaStruct& desc = m_desc.structs[s];
        if (m_desc.options.storage == ZuTransferOptions::OwnCopies) {
            if (desc.toJson) desc.toJson(raw(m_structs[s].confirmed), m_structs[s].filled, json);
        } else {
            registry().paraToJson(registryKey(int(s)), json);
        }
    }
    return true;
}

bool ZuParaPageKit::readFromFile(int s, const QJsonObject& json, QByteArray& bytes, bool realLoad, bool& valid)
{
    const ZuParaStruct& desc = m_desc.structs[size_t(s)];
    valid = false;
    if (m_desc.options.storage == ZuTransferOptions::OwnCopies) {
        if (!desc.fromJson) return false;
        bytes = m_structs[size_t(s)].confirmed;
        QString issue;
        if (!desc.fromJson(json, raw(bytes), realLoad, valid, issue)) {
            if (!issue.isEmpty()) ZULogger::instance()->warn(0, "%s", issue.toUtf8().constData());
            return false;
        }
        return true;
    }
    QJsonObject file = json;
    const QString key = registryKey(s);
    bytes = QByteArray(desc.size, '\0');
    if (realLoad)
        return registry().paraFromJson(key, file) && registry().copyParaData(key, raw(bytes), desc.size, &valid);
    // Checking pass: the converter runs on a scratch registry holding the current bytes.
    ZuPlaneParaManage& scratch = scratchRegistry(m_vehicleType);
    int size = 0;
    uchar* live = scratch.getParaData(key, size);
    if (!live || size != desc.size || !registry().copyParaData(key, live, size)) return false;
    return scratch.paraFromJson(key, file) && scratch.copyParaData(key, raw(bytes), desc.size, &valid);
}

bool ZuParaPageKit::loadFromJson(const QJsonObject& json, bool realLoad)
{
    clearImportState();
    bool all = true;
    for (size_t s = 0; s < m_structs.size(); ++s) {
        QByteArray bytes;
        bool valid = false;
        const bool ok
            = readFromFile(int(s), json, bytes, realLoad, valid) && applyBytes(int(s), bytes, realLoad, valid);
        if (!ok) {
            m_importMessage += QStringLiteral("  ") + text(m_desc.structs[s].titleKey) + QLatin1Char(';');
            all = false;
        }
    }
    return all;
}

void ZuParaPageKit::clearImportState()
{
    m_importMessage.clear();
    for (StructRuntime& rt : m_structs)
        rt.groupOk = false;
}

void ZuParaPageKit::markImportMissing()
{
    for (size_t s = 0; s < m_structs.size(); ++s)
        if (!m_structs[s].groupOk)
            ZUPrivateWidget::paintGroupState(m_groups[size_t(m_desc.structs[s].group)].box, false);
}

void ZuParaPageKit::retranslateGroups()
{
    for (size_t g = 0; g < m_groups.size(); ++g)
        if (auto* box = qobject_cast<QGroupBox*>(m_groups[g].box)) box->setTitle(text(m_desc.groups[g].titleKey));
}
