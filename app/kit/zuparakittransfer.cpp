#include "zuparakit_p.h"
#include "zuparapagekit.h"

#include "zucontrols.h"
#include "zucustommessagebox.h"
#include "zujsonconvert.h"
#include "zukeldroinstance.h"
#include "zulabels.h"
#include "zulogger.h"

#include "ZUKVProtocol/zutelemetrylayout.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QJsonValue>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace zukit;

// Receiving, transfers and the batch steps of the kit.

namespace {
// The kit's shared texts, found by ZuParaPageKit::text after the page's context.
[[maybe_unused]] const char* const kKitTexts[] = {
    QT_TRANSLATE_NOOP("ZuParaPageKit", "MsgInfo"),
    QT_TRANSLATE_NOOP("ZuParaPageKit", "MsgQuestion"),
    QT_TRANSLATE_NOOP("ZuParaPageKit", "MsgMustSyncDataFirst"),
    QT_TRANSLATE_NOOP("ZuParaPageKit", "MsgDownloadFailedTimeOut"),
    QT_TRANSLATE_NOOP("ZuParaPageKit", "MsgUploadFailedTimeOut"),
    QT_TRANSLATE_NOOP("ZuParaPageKit", "MsgUploadRefused"),
    QT_TRANSLATE_NOOP("ZuParaPageKit", "MsgUploadDeclined"),
};
} // namespace

// ---- receiving ----

void ZuParaPageKit::initReceiving()
{
    m_port = new ZuRecordPort(this, &m_item, &m_stepMember, m_desc.options.queueSlots);
    m_port->setSender([this](const MsgLooper::RequestBuilder& build) {
        return m_page->looper() ? m_page->looper()->sendRequest(build, m_port->lastTicket()) : false;
    });
    if (MsgLooper* looper = m_page->looper()) {
        m_port->watchDrops(looper);
        connect(looper, &MsgLooper::requestDropped, this, &ZuParaPageKit::onRequestDropped, Qt::QueuedConnection);
    }
    // Every request goes out through the port, which then takes the replies; a page with a
    // listening structure takes them in any state.
    m_sender = [this](const MsgLooper::RequestBuilder& build) {
        m_port->arm(true);
        return m_port->sendRequest(build);
    };
    const bool listening
        = std::any_of(m_desc.structs.begin(), m_desc.structs.end(), [](const ZuParaStruct& st) { return st.listens; });
    for (uchar id : receivedIds())
        m_port->on(
            id, [this](const uchar* rec) { onRecord(rec); }, listening);
    connect(this, &ZuParaPageKit::transferEnded, this, &ZuParaPageKit::settleReceiving);
    connect(this, &ZuParaPageKit::transferAbandoned, this, &ZuParaPageKit::settleReceiving);
}

void ZuParaPageKit::settleReceiving()
{
    for (const GroupRuntime& g : m_groups) {
        if (g.transfer.state != PARA_TRANS_IDLE) return;
    }
    m_port->arm(false);
}

bool ZuParaPageKit::handOver(const tdu1* msg, int len, bool ok)
{
    return m_port->handOver(msg, len, ok);
}

void ZuParaPageKit::readOne()
{
    m_port->readOne();
    settleReceiving();
}

void ZuParaPageKit::walk(const uchar* packet, int len)
{
    m_port->walk(packet, len);
}

std::vector<uchar> ZuParaPageKit::receivedIds() const
{
    std::vector<uchar> ids { uchar(ZUFcsProtocolBase::CtrlParaId), uchar(ZUFcsProtocolBase::CtrlParaAckId) };
    for (const ZuParaStruct& st : m_desc.structs)
        if (st.transport)
            for (uchar id : { st.transport->replyId, st.transport->ackId })
                if (id && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    return ids;
}

bool ZuParaPageKit::isReplyOf(int s, const uchar* rec) const
{
    const ZuParaStruct& st = m_desc.structs[size_t(s)];
    if (st.transport) return rec[0] == st.transport->replyId && (!st.transport->matches || st.transport->matches(rec));
    return rec[0] == ZUFcsProtocolBase::CtrlParaId && m_protocol->respondDownloadCtrlParaId(rec) == st.id;
}

bool ZuParaPageKit::isAckOf(int s, const uchar* rec) const
{
    const ZuParaStruct& st = m_desc.structs[size_t(s)];
    if (st.transport) return rec[0] == st.transport->ackId && (!st.transport->matches || st.transport->matches(rec));
    return rec[0] == ZUFcsProtocolBase::CtrlParaAckId && m_protocol->respondUploadCtrlParaId(rec) == st.id;
}

int ZuParaPageKit::parseReply(int s, const uchar* rec)
{
    std::memset(m_reply, 0, sizeof m_reply);
    const ZuParaStruct& st = m_desc.structs[size_t(s)];
    if (st.transport) return st.transport->parseReply ? st.transport->parseReply(m_protocol, rec, m_reply) : -1;
    uint id = 0;
    uint type = 0;
    const int n = m_protocol->respondDownloadCtrlPara(id, type, rec, m_reply);
    return n > 0 && int(type) == m_vehicleType ? n : -1;
}

// Dispatches one bounded command record: to the group whose request it answers, else to a
// listening structure.
void ZuParaPageKit::onRecord(const uchar* rec)
{
    if (!m_protocol) return;
    for (size_t g = 0; g < m_groups.size(); ++g) {
        const Transfer& t = m_groups[g].transfer;
        if (t.state == PARA_TRANS_IDLE) continue;
        const int s = structOfGroupChain(int(g));
        if (t.state == PARA_TRANS_DOWNLOAD && isReplyOf(s, rec)) {
            onDownloadReply(int(g), rec);
            return;
        }
        if (t.state == PARA_TRANS_UPLOAD && isAckOf(s, rec)) {
            onUploadAck(int(g), rec);
            return;
        }
    }
    for (size_t s = 0; s < m_desc.structs.size(); ++s) {
        if (!m_desc.structs[s].listens || !isReplyOf(int(s), rec)) continue;
        const int n = parseReply(int(s), rec);
        if (n > 0) apply(int(s), m_reply, n, true);
        return;
    }
}

// ---- timers ----

namespace {
class QtTransferTimer : public ZuTransferTimer {
public:
    QtTransferTimer(QObject* context, std::function<void()> fire)
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, context, std::move(fire));
    }
    void start(int ms) override { m_timer.start(ms); }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};
} // namespace

void ZuParaPageKit::createTimers()
{
    m_groupTimers.resize(m_groups.size());
    if (m_timersInjected) return;
    if (m_desc.options.timer && !m_timer) m_timer = std::make_unique<QtTransferTimer>(this, [this] { onTimeout(); });
    for (size_t g = 0; g < m_groups.size(); ++g) {
        const auto& own = m_desc.groups[g].options;
        if (own && own->timer && !m_groupTimers[g])
            m_groupTimers[g] = std::make_unique<QtTransferTimer>(this, [this, g] { onTimeout(int(g)); });
    }
}

void ZuParaPageKit::setTimer(std::unique_ptr<ZuTransferTimer> timer)
{
    m_timer = std::move(timer);
    m_groupTimers.clear();
    m_groupTimers.resize(m_groups.size());
    m_timersInjected = true;
}

void ZuParaPageKit::setTimer(int group, std::unique_ptr<ZuTransferTimer> timer)
{
    if (group < 0 || group >= int(m_groups.size())) return;
    m_groupTimers.resize(m_groups.size());
    m_groupTimers[size_t(group)] = std::move(timer);
    m_timersInjected = true;
}

ZuTransferTimer* ZuParaPageKit::timerOf(int group) const
{
    if (group >= 0 && size_t(group) < m_groupTimers.size() && m_groupTimers[size_t(group)])
        return m_groupTimers[size_t(group)].get();
    return m_timer.get();
}

bool ZuParaPageKit::timed(int group) const
{
    const ZuTransferOptions& o = optionsOf(group);
    return o.timer && (!o.timerManualOnly || m_item.taskMode() == DOWNUP_TASK_MANUAL);
}

void ZuParaPageKit::startTimer(int group)
{
    ZuTransferTimer* timer = timerOf(group);
    if (!timer || !timed(group)) return;
    if (timer == m_timer.get()) m_timerOwner = group;
    timer->start(optionsOf(group).timeoutMs);
}

void ZuParaPageKit::stopTimer(int group)
{
    ZuTransferTimer* timer = timerOf(group);
    if (!timer) return;
    // The shared timer may run for another group now.
    if (timer == m_timer.get() && m_timerOwner >= 0 && m_timerOwner != group) return;
    timer->stop();
}

// ---- gating ----

bool ZuGate::allows(int vehicleType, const tVer& version) const
{
    if (!vehicles.empty() && std::find(vehicles.begin(), vehicles.end(), vehicleType) == vehicles.end()) return false;
    if (hasSince
        && (version.firmwareType == zuversion::kUnknownType || !zuversion::atLeast(version, major, minor, patch)))
        return false;
    return !when || when(vehicleType, version);
}

int ZuParaStruct::sizeOn(const tVer& version, int vehicleType) const
{
    if (version.firmwareType == zuversion::kUnknownType) {
        if (!shortWhileUnknown) return size;
        int shortest = size;
        for (const ShortForm& f : shortForms) {
            if (f.vehicles.empty() || std::find(f.vehicles.begin(), f.vehicles.end(), vehicleType) != f.vehicles.end())
                shortest = std::min(shortest, f.size);
        }
        return shortest;
    }
    int result = size;
    const ShortForm* best = nullptr;
    for (const ShortForm& f : shortForms) {
        if (zuversion::compare(version, f.major, f.minor, f.patch) >= 0) continue;
        if (!f.vehicles.empty() && std::find(f.vehicles.begin(), f.vehicles.end(), vehicleType) == f.vehicles.end())
            continue;
        const tVer at { 0, f.major, f.minor, f.patch };
        if (!best || zuversion::compare(at, best->major, best->minor, best->patch) < 0) {
            best = &f;
            result = f.size;
        }
    }
    return result;
}

bool ZuParaPageKit::fieldActive(int s, int f) const
{
    const ZuParaStruct& st = m_desc.structs[size_t(s)];
    const ZuParaField& field = st.fields[size_t(f)];
    if (!field.gate.allows(m_vehicleType, m_version) || !field.enableGate.allows(m_vehicleType, m_version))
        return false;
    return field.derived || field.offset + field.wireBytes() <= activeSize(s);
}

bool ZuParaPageKit::groupActive(int group) const
{
    return group >= 0 && group < int(m_desc.groups.size())
        && m_desc.groups[size_t(group)].gate.allows(m_vehicleType, m_version);
}

void ZuParaPageKit::setVersion(const tVer& version)
{
    m_version = version;
    applyGates();
}

void ZuParaPageKit::applyGates()
{
    for (size_t s = 0; s < m_structs.size(); ++s) {
        const ZuParaStruct& st = m_desc.structs[s];
        for (size_t f = 0; f < st.fields.size(); ++f) {
            const ZuParaField& field = st.fields[f];
            if (!field.gate.isSet() && !field.enableGate.isSet() && st.shortForms.empty()) continue;
            const bool enabled = field.enableGate.allows(m_vehicleType, m_version);
            // Shown by the visibility gate and the size alone; the enable gate only disables.
            const bool on = field.gate.allows(m_vehicleType, m_version)
                && (field.derived || field.offset + field.wireBytes() <= activeSize(int(s)));
            const FieldRuntime& rt = m_structs[s].fields[f];
            std::vector<QWidget*> widgets
                = { fieldWidget(int(s), int(f)), static_cast<QWidget*>(rt.caption), static_cast<QWidget*>(rt.range) };
            widgets.insert(widgets.end(), rt.row.begin(), rt.row.end());
            for (QWidget* w : widgets)
                if (w) {
                    w->setVisible(on);
                    if (field.enableGate.isSet()) w->setEnabled(enabled);
                }
            // An enabled box of a closed field stays disabled.
            if (enabled && rt.closedShown && fieldWidget(int(s), int(f)))
                fieldWidget(int(s), int(f))->setEnabled(false);
        }
    }
    for (size_t g = 0; g < m_groups.size(); ++g) {
        if (!m_desc.groups[g].gate.isSet()) continue;
        const bool on = groupActive(int(g));
        const GroupRuntime& rt = m_groups[g];
        for (QWidget* w : { rt.box, static_cast<QWidget*>(rt.dot), static_cast<QWidget*>(rt.download),
                 static_cast<QWidget*>(rt.upload) })
            if (w) w->setVisible(on);
    }
}

// ---- record families ----

ZuRecordFamily ZuRecordFamily::ofCatalogue(const char* keyText, const char* object, const char* prefix)
{
    ZuRecordFamily f;
    const QString wanted = QLatin1String(keyText);
    for (const zucat::ChannelFamily& c : zucat::channelFamilies()) {
        const QString text = QLatin1String(c.keyText);
        if (text == wanted || text == QLatin1String(zucat::kKeyPrefix) + wanted) {
            f.catalogue = &c;
            f.keyText = c.keyText;
            f.count = c.count;
        }
    }
    f.object = object;
    f.prefix = prefix;
    return f;
}

ZuRecordFamily ZuRecordFamily::idRange(
    int firstId, int count, const char* keyText, const char* object, const char* prefix)
{
    ZuRecordFamily f;
    f.keyText = keyText;
    f.firstId = firstId;
    f.count = count;
    f.object = object;
    f.prefix = prefix;
    return f;
}

int ZuRecordFamily::wireId(int channel) const
{
    if (channel < 1 || channel > count) return -1;
    if (catalogue) return zucat::channelWireId(*catalogue, channel);
    return firstId + channel - 1;
}

QString ZuRecordFamily::key(int channel) const
{
    if (catalogue) return QString::fromStdString(zucat::channelKey(*catalogue, channel));
    QString text = QLatin1String(keyText ? keyText : "");
    if (!text.startsWith(QLatin1String(zucat::kKeyPrefix))) text.prepend(QLatin1String(zucat::kKeyPrefix));
    return text.replace(QLatin1String("%1"), QString::number(channel));
}

void ZuParaPageKit::repoint(int s, int wireId, const QString& key)
{
    m_desc.structs[size_t(s)].id = wireId;
    StructRuntime& rt = m_structs[size_t(s)];
    rt.key = key;
    if (isOwnCopy(s)) return;
    QByteArray probe(m_desc.structs[size_t(s)].size, '\0');
    bool valid = false;
    rt.filled = registry().copyParaData(registryKey(s), raw(probe), probe.size(), &valid) && valid;
}

bool ZuParaPageKit::showChannel(int s, int channel, bool display)
{
    const ZuParaStruct& desc = m_desc.structs[size_t(s)];
    if (!desc.family || desc.family->wireId(channel) < 0) return false;
    StructRuntime& rt = m_structs[size_t(s)];
    if (isOwnCopy(s)) {
        // The shown channel's record goes back to its place, the new one's comes out.
        const size_t count = size_t(std::max(desc.family->count, std::max(rt.channel, channel)));
        if (rt.channelRecords.size() < count) {
            rt.channelRecords.resize(count, QByteArray(desc.size, '\0'));
            rt.channelFilledFlags.resize(count, false);
        }
        rt.channelRecords[size_t(rt.channel - 1)] = rt.confirmed;
        rt.channelFilledFlags[size_t(rt.channel - 1)] = rt.filled;
        rt.channel = channel;
        repoint(s, desc.family->wireId(channel), desc.family->key(channel));
        rt.confirmed = rt.channelRecords[size_t(channel - 1)];
        rt.filled = rt.channelFilledFlags[size_t(channel - 1)];
        if (display)
            showWithoutSync(s, rt.confirmed);
        else
            rt.copy = rt.confirmed;
        return true;
    }
    rt.channel = channel;
    repoint(s, desc.family->wireId(channel), desc.family->key(channel));
    QByteArray bytes(desc.size, '\0');
    if (registry().copyParaData(registryKey(s), raw(bytes), desc.size)) {
        if (display)
            showWithoutSync(s, bytes);
        else
            rt.copy = bytes;
    }
    return true;
}

QByteArray ZuParaPageKit::channelRecord(int s, int channel) const
{
    const ZuParaStruct& desc = m_desc.structs[size_t(s)];
    const StructRuntime& rt = m_structs[size_t(s)];
    if (channel == rt.channel) return rt.confirmed;
    if (channel < 1 || size_t(channel) > rt.channelRecords.size()) return QByteArray(desc.size, '\0');
    return rt.channelRecords[size_t(channel - 1)];
}

bool ZuParaPageKit::channelFilled(int s, int channel) const
{
    const StructRuntime& rt = m_structs[size_t(s)];
    if (channel == rt.channel) return rt.filled;
    return channel >= 1 && size_t(channel) <= rt.channelFilledFlags.size()
        && rt.channelFilledFlags[size_t(channel - 1)];
}

bool ZuParaPageKit::storeChannel(int s, int channel, const QByteArray& bytes)
{
    const ZuParaStruct& desc = m_desc.structs[size_t(s)];
    if (!desc.family || !isOwnCopy(s) || desc.family->wireId(channel) < 0 || bytes.size() != desc.size) return false;
    StructRuntime& rt = m_structs[size_t(s)];
    if (channel == rt.channel) {
        QByteArray data = bytes;
        return applyBytes(s, data, true, true);
    }
    const size_t count = size_t(std::max(desc.family->count, channel));
    if (rt.channelRecords.size() < count) {
        rt.channelRecords.resize(count, QByteArray(desc.size, '\0'));
        rt.channelFilledFlags.resize(count, false);
    }
    rt.channelRecords[size_t(channel - 1)] = bytes;
    rt.channelFilledFlags[size_t(channel - 1)] = true;
    return true;
}

void ZuParaPageKit::setChannelCount(int s, int count)
{
    ZuParaStruct& desc = m_desc.structs[size_t(s)];
    if (!desc.family) return;
    desc.family->count = desc.family->catalogue ? qBound(0, count, desc.family->catalogue->count) : qMax(0, count);
    if (m_structs[size_t(s)].channel > desc.family->count) showChannel(s, 1);
}

bool ZuParaPageKit::showWithoutSync(int s, const QByteArray& bytes)
{
    if (bytes.size() != m_desc.structs[size_t(s)].size) return false;
    if (m_desc.beforeShow) m_desc.beforeShow(s, bytes);
    showFields(s, bytes);
    m_structs[size_t(s)].copy = bytes;
    return true;
}

void ZuParaPageKit::writeFamily(int s, QJsonObject& json) const
{
    const ZuParaStruct& desc = m_desc.structs[size_t(s)];
    const ZuRecordFamily& f = *desc.family;
    QJsonObject object;
    object.insert(QStringLiteral("VerNo"), 1);
    for (int n = 1; n <= f.count; ++n) {
        QByteArray bytes(desc.size, '\0');
        if (!registry().copyParaData(f.key(n), raw(bytes), desc.size)) continue;
        QJsonObject channel;
        for (const ZuRecordFamily::Member& m : f.members) {
            const ZuParaField& field = desc.fields[size_t(m.field)];
            const double v = zuwire::read(raw(bytes) + field.offset, field.wire);
            channel.insert(QLatin1String(m.name),
                zuwire::isFloat(field.wire) ? QString::number(v, 'g', 9) : QString::number(qint64(v)));
        }
        object.insert(QLatin1String(f.prefix) + QString::number(n), channel);
    }
    json.insert(QLatin1String(f.object), object);
}

namespace {
// A member of a family channel object: decimal text (or a JSON number) that the wire type holds.
bool memberValue(const QJsonValue& value, ZuWire wire, double& out)
{
    bool ok = value.isDouble();
    out = value.toDouble();
    if (value.isString()) out = value.toString().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(out)) return false;
    if (zuwire::isFloat(wire)) return true;
    return out == std::trunc(out) && out >= zuwire::lowest(wire) && out <= zuwire::highest(wire);
}
} // namespace

bool ZuParaPageKit::readFamily(int s, const QJsonObject& json, bool realLoad)
{
    const ZuParaStruct& desc = m_desc.structs[size_t(s)];
    const ZuRecordFamily& f = *desc.family;
    bool found = false;
    const QJsonObject object = zuconv::findObject(json, QLatin1String(f.object), &found);
    if (!found || object.isEmpty()) return false;
    std::vector<QByteArray> rows;
    for (int n = 1; n <= f.count; ++n) {
        const QJsonValue channel = object.value(QLatin1String(f.prefix) + QString::number(n));
        if (!channel.isObject()) return false;
        QByteArray bytes(desc.size, '\0');
        registry().copyParaData(f.key(n), raw(bytes), desc.size);
        for (const ZuRecordFamily::Member& m : f.members) {
            const ZuParaField& field = desc.fields[size_t(m.field)];
            double v = 0;
            if (!memberValue(channel.toObject().value(QLatin1String(m.name)), field.wire, v)) return false;
            zuwire::write(raw(bytes) + field.offset, field.wire, v);
        }
        rows.push_back(bytes);
    }
    if (!realLoad) return true;
    for (int n = 1; n <= f.count; ++n)
        registry().setParaData(f.key(n), raw(rows[size_t(n - 1)]), desc.size);
    showChannel(s, m_structs[size_t(s)].channel);
    ZUPrivateWidget::updateGroupState(m_groups[size_t(desc.group)].box, m_structs[size_t(s)].groupOk, true);
    return true;
}

// ---- transfers ----

const ZuTransferOptions& ZuParaPageKit::optionsOf(int group) const
{
    if (group >= 0 && group < int(m_desc.groups.size()) && m_desc.groups[size_t(group)].options)
        return *m_desc.groups[size_t(group)].options;
    return m_desc.options;
}

const ZuTransferLog& ZuParaPageKit::logOf(int group) const
{
    if (group >= 0 && group < int(m_desc.groups.size()) && m_desc.groups[size_t(group)].log)
        return *m_desc.groups[size_t(group)].log;
    return m_desc.log;
}

const ZuParaPageKit::Transfer& ZuParaPageKit::transferOf(int group) const
{
    const int g = group < 0 ? m_group : group;
    if (g < 0 || g >= int(m_groups.size())) return m_idle;
    return m_groups[size_t(g)].transfer;
}

int ZuParaPageKit::currentId(int group) const
{
    return group < 0 ? m_currentId : transferOf(group).currentId;
}

bool ZuParaPageKit::inBatch() const
{
    return !m_desc.noBatch && m_item.taskHandler() && m_item.taskMode() != DOWNUP_TASK_MANUAL;
}

const char* ZuParaPageKit::batchTag() const
{
    return m_item.taskMode() != DOWNUP_TASK_MANUAL ? "Batch" : "Manual";
}

void ZuParaPageKit::logLine(bool debug, bool sent, const QString& text) const
{
    const QByteArray utf8 = text.toUtf8();
    if (debug)
        ZULogger::instance()->debug(sent ? 1 : 0, "%s", utf8.constData());
    else
        ZULogger::instance()->info(sent ? 1 : 0, "%s", utf8.constData());
}

namespace {
// One or two values into a page's log format: "%s" parts take the texts, "%x" the id.
QString formatLog(const char* fmt, const char* first, const char* second, int id)
{
    const QByteArray f(fmt);
    const int texts = f.count("%s");
    if (texts >= 2) return QString::asprintf(fmt, first, second);
    if (texts == 1 && f.contains("%x")) return QString::asprintf(fmt, first, unsigned(id));
    if (texts == 1) return QString::asprintf(fmt, first);
    return QString::asprintf(fmt, unsigned(id));
}

bool isDebug(ZuTransferLog::Level level)
{
    return level == ZuTransferLog::Debug;
}
} // namespace

void ZuParaPageKit::setGroupButtonsEnabled(bool on)
{
    for (GroupRuntime& g : m_groups) {
        if (g.download) g.download->setEnabled(on);
        if (g.upload) g.upload->setEnabled(on);
    }
}

// A chained or timed transfer ended: the buttons come back once no other one runs.
void ZuParaPageKit::updateChainLock()
{
    for (const GroupRuntime& g : m_groups)
        if (g.transfer.chainRunning) return;
    if (!inBatch()) setGroupButtonsEnabled(true);
}

// A chained or timed transfer starts: the buttons are locked and an untimed request of another
// group still unanswered is given up (its late reply is no longer taken).
void ZuParaPageKit::supersedeUntimed(int group)
{
    setGroupButtonsEnabled(false);
    for (size_t g = 0; g < m_groups.size(); ++g) {
        Transfer& other = m_groups[g].transfer;
        if (int(g) != group && !other.chainRunning && other.state != PARA_TRANS_IDLE) other.state = PARA_TRANS_IDLE;
    }
}

std::vector<int> ZuParaPageKit::activeChain(int group) const
{
    std::vector<int> chain;
    for (int s : m_desc.groups[size_t(group)].chain)
        if (m_desc.structs[size_t(s)].chainGate.allows(m_vehicleType, m_version)) chain.push_back(s);
    return chain;
}

void ZuParaPageKit::startDownload(int group)
{
    if (!groupActive(group)) return;
    std::vector<int> chain = activeChain(group);
    if (chain.empty()) return;
    Transfer& t = m_groups[size_t(group)].transfer;
    if (t.state != PARA_TRANS_IDLE) stopTimer(group);
    m_group = group;
    t = Transfer();
    t.chain = std::move(chain);
    t.downloading = true;
    t.state = PARA_TRANS_DOWNLOAD;
    t.chainRunning = t.chain.size() > 1 || timed(group);
    if (t.chainRunning) supersedeUntimed(group);
    const ZuTransferLog& log = logOf(group);
    if (log.downloadRequest && log.stepDownloadRequests.empty())
        logLine(isDebug(log.downloadRequestLevel), true,
            formatLog(log.downloadRequest, batchTag(), nullptr, m_desc.structs[size_t(t.chain.front())].id));
    sendCurrent(group);
}

void ZuParaPageKit::startUpload(int group)
{
    if (!groupActive(group)) return;
    const std::vector<int> chain = activeChain(group);
    if (chain.empty()) return;
    bool permitted = true;
    for (int s : chain)
        permitted = permitted && isUploadable(s);
    const ZuTransferLog& log = logOf(group);
    if (log.uploadRequest)
        logLine(isDebug(log.uploadRequestLevel), true,
            formatLog(log.uploadRequest, permitted ? "Permit" : "Forbidden", batchTag(), 0));
    if (!permitted) {
        if (inBatch() && optionsOf(group).forbiddenInBatch == ZuTransferOptions::ReportAtOnce) {
            // Nothing to send until the page is synced: running the step again changes nothing.
            if (optionsOf(group).reportsToBatch) reportRefused(text("MsgMustSyncDataFirst"));
            flash(group, false);
            emit transferEnded(group, false, false);
            return;
        }
        if (inBatch() && optionsOf(group).forbiddenInBatch == ZuTransferOptions::Quiet) return;
        ZuCustomMessageBox::information(nullptr, text("MsgInfo"), text("MsgMustSyncDataFirst"));
        return;
    }
    Transfer& t = m_groups[size_t(group)].transfer;
    if (t.state != PARA_TRANS_IDLE) stopTimer(group);
    // A live upload keeps the requests still in flight (a request the ring refused gets no
    // answer; one it drops later is taken out when the ring says so).
    std::deque<SentUpload> unanswered;
    if (queuesUploads(group, chain.size()) && t.state == PARA_TRANS_UPLOAD && !t.downloading && t.handedOver) {
        unanswered = std::move(t.unanswered);
        unanswered.push_back({ t.sent, t.ticket });
    }
    m_group = group;
    t = Transfer();
    t.live = !unanswered.empty();
    t.unanswered = std::move(unanswered);
    t.chain = chain;
    t.downloading = false;
    t.state = PARA_TRANS_UPLOAD;
    t.chainRunning = t.chain.size() > 1 || timed(group);
    if (t.chainRunning) supersedeUntimed(group);
    sendCurrent(group);
    updateLiveTimer(group);
}

bool ZuParaPageKit::queuesUploads(int group, size_t chainLength) const
{
    return chainLength == 1 && !timed(group) && !inBatch();
}

void ZuParaPageKit::abandonTransfer(int group)
{
    if (group < 0 || group >= int(m_groups.size())) return;
    Transfer& t = m_groups[size_t(group)].transfer;
    if (t.state == PARA_TRANS_IDLE) return;
    stopTimer(group);
    if (m_timerOwner == group) m_timerOwner = -1;
    t.live = false;
    updateLiveTimer(group);
    const bool downloading = t.downloading;
    const int id = t.currentId;
    const bool wasRunning = t.chainRunning;
    t = Transfer();
    t.downloading = downloading;
    t.currentId = id;
    if (wasRunning) updateChainLock();
    settleReceiving();
}

// Sends the request of the chain position in the transfer's direction and starts the timer.
// An upload keeps the bytes it sent: they are what an acceptance stores.
void ZuParaPageKit::sendCurrent(int group)
{
    Transfer& t = m_groups[size_t(group)].transfer;
    const int s = structOfGroupChain(group);
    const ZuParaStruct& desc = m_desc.structs[size_t(s)];
    t.currentId = desc.id;
    m_currentId = desc.id;
    const uint id = uint(desc.id);
    const uint type = uint(m_vehicleType);
    if (t.state == PARA_TRANS_DOWNLOAD && desc.transport) {
        const ZuTransport tr = *desc.transport;
        m_sender([tr](ZUFcsProtocolBase* p, uchar& len) {
            return tr.request ? tr.request(p, tr.selector, len) : static_cast<const uchar*>(nullptr);
        });
    } else if (t.state == PARA_TRANS_DOWNLOAD) {
        if (takeFromRun(group, s)) return;
        m_sender([id, type](ZUFcsProtocolBase* p, uchar& len) { return p->downloadCtrlPara(id, type, len); });
    }
    if (t.state == PARA_TRANS_DOWNLOAD) t.ticket = m_port->lastTicket();
    if (t.state == PARA_TRANS_DOWNLOAD) {
        const ZuTransferLog& log = logOf(group);
        const size_t position = size_t(t.position);
        if (position < log.stepDownloadRequests.size() && log.stepDownloadRequests[position])
            logLine(isDebug(log.downloadRequestLevel), true,
                formatLog(log.stepDownloadRequests[position], batchTag(), nullptr, desc.id));
    } else {
        // A resend after a time-out or a wrong reply repeats the bytes sent; a resend after a
        // refusal takes the restored values.
        const bool first = t.retries == 0 && t.wrong == 0 && !t.refused;
        QByteArray bytes = first || t.refused ? QByteArray() : t.sent;
        if (bytes.isEmpty()) {
            if ((desc.transport && !desc.transport->upload) || !collect(s, bytes)) {
                m_refusal = text("MsgUploadRefused");
                endSequence(group, false, true);
                return;
            }
            // The firmware's form of the structure.
            bytes.truncate(activeSize(s));
            if (first && !passPreUpload(s, bytes)) {
                endSequence(group, false, true);
                return;
            }
        }
        t.sent = bytes;
        m_structs[size_t(s)].editedInFlight = false;
        if (!desc.transport) DownUpRunLedger::instance().forget(desc.id);
        if (desc.transport) {
            const ZuTransport tr = *desc.transport;
            t.handedOver = m_sender([tr, bytes](ZUFcsProtocolBase* p, uchar& len) {
                return tr.upload ? tr.upload(p, tr.selector, raw(bytes), bytes.size(), len)
                                 : static_cast<const uchar*>(nullptr);
            });
        } else {
            t.handedOver = m_sender([id, type, bytes](ZUFcsProtocolBase* p, uchar& len) {
                return p->uploadCtrlPara(id, type, raw(bytes), uchar(bytes.size()), len);
            });
        }
        t.ticket = m_port->lastTicket();
    }
    startTimer(group);
}

bool ZuParaPageKit::passPreUpload(int s, QByteArray& bytes)
{
    if (!m_desc.preUpload) return true;
    const int size = bytes.size();
    const ZuUploadVerdict verdict = m_desc.preUpload(s, bytes);
    if (bytes.size() != size) return false;
    switch (verdict.kind) {
    case ZuUploadVerdict::Send:
        return true;
    case ZuUploadVerdict::Refuse:
        m_refusal = text(verdict.textKey ? verdict.textKey : "MsgUploadRefused");
        if (verdict.textKey && !inBatch())
            ZuCustomMessageBox::information(nullptr, text("MsgInfo"), text(verdict.textKey));
        return false;
    case ZuUploadVerdict::Ask: {
        // A batch asks once per structure; a repeat of its step takes the answer given.
        const bool batch = inBatch();
        int& answer = m_structs[size_t(s)].batchAnswer;
        bool yes = answer == 1;
        if (!batch || answer == 0) {
            yes = ZuCustomMessageBox::question(nullptr, text("MsgQuestion"), text(verdict.textKey))
                == QDialogButtonBox::Yes;
            // The batch the question belonged to ended while it was open: nothing goes out.
            if (batch && !inBatch()) return false;
            if (batch) answer = yes ? 1 : 2;
        }
        if (!yes) m_refusal = text("MsgUploadDeclined");
        return yes;
    }
    }
    return false;
}

bool ZuParaPageKit::retryWrong(int group)
{
    const ZuTransferOptions& o = optionsOf(group);
    Transfer& t = m_groups[size_t(group)].transfer;
    const bool allowed = o.maxWrongReplies < 0 ? ++t.retries <= o.maxRetries : ++t.wrong <= o.maxWrongReplies;
    if (!allowed) return false;
    if (o.flash == ZuTransferOptions::EachAttempt) flash(group, false);
    t.state = t.downloading ? PARA_TRANS_DOWNLOAD : PARA_TRANS_UPLOAD;
    sendCurrent(group);
    return true;
}

// In a download-all, a structure another page received in this run comes from there: the
// controller is asked once per run.
bool ZuParaPageKit::takeFromRun(int group, int s)
{
    if (!inBatch() || m_item.taskMode() != DOWNUP_TASK_DOWNLOAD_ALL || m_desc.structs[size_t(s)].transport)
        return false;
    const QByteArray bytes = DownUpRunLedger::instance().received(m_desc.structs[size_t(s)].id);
    if (bytes.size() != activeSize(s) || bytes.size() > int(sizeof m_reply)) return false;
    std::memset(m_reply, 0, sizeof m_reply);
    std::memcpy(m_reply, bytes.constData(), size_t(bytes.size()));
    takeReply(group, bytes.size());
    return true;
}

void ZuParaPageKit::onDownloadReply(int group, const uchar* record)
{
    const int n = parseReply(structOfGroupChain(group), record);
    if (n <= 0) return;
    const ZuParaStruct& desc = m_desc.structs[size_t(structOfGroupChain(group))];
    if (!desc.transport && m_item.taskMode() == DOWNUP_TASK_DOWNLOAD_ALL)
        DownUpRunLedger::instance().put(desc.id, QByteArray(reinterpret_cast<const char*>(m_reply), n));
    takeReply(group, n);
}

void ZuParaPageKit::takeReply(int group, int n)
{
    stopTimer(group);
    Transfer& t = m_groups[size_t(group)].transfer;
    const ZuTransferLog& log = logOf(group);
    // A reply carries the form the controller's firmware knows, nothing else.
    const int s = structOfGroupChain(group);
    const bool ok = n == activeSize(s) && apply(s, m_reply, n, true);
    if (ok) {
        if (log.downloadOk)
            logLine(isDebug(log.downloadOkLevel), false, formatLog(log.downloadOk, batchTag(), nullptr, t.currentId));
        t.retries = 0;
        t.wrong = 0;
        t.state = PARA_TRANS_IDLE;
        if (++t.position < int(t.chain.size())) {
            t.state = PARA_TRANS_DOWNLOAD;
            sendCurrent(group);
        } else {
            endSequence(group, true);
        }
        return;
    }
    if (log.downloadFailed)
        logLine(
            isDebug(log.downloadFailedLevel), false, formatLog(log.downloadFailed, batchTag(), nullptr, t.currentId));
    if (timed(group)) {
        if (!retryWrong(group)) endSequence(group, false);
        return;
    }
    // Staying in the download state keeps the failed structure's position, so that a late
    // reply of its id lands in that structure.
    const int at = t.position;
    endSequence(group, false);
    if (optionsOf(group).failedDownload == ZuTransferOptions::StayDownloading) {
        t.state = PARA_TRANS_DOWNLOAD;
        t.position = at;
    }
}

void ZuParaPageKit::onUploadAck(int group, const uchar* record)
{
    Transfer& t = m_groups[size_t(group)].transfer;
    const int s = structOfGroupChain(group);
    const ZuParaStruct& st = m_desc.structs[size_t(s)];
    int result = -1;
    if (st.transport) {
        if (st.transport->parseAck) result = st.transport->parseAck(m_protocol, record);
    } else {
        std::memset(m_reply, 0, sizeof m_reply);
        uint id = 0;
        uint type = 0;
        const int r = m_protocol->respondUploadCtrlPara(id, type, record, m_reply);
        if (r > 0 && int(type) == m_vehicleType) result = m_reply[0];
    }
    if (!t.unanswered.empty()) {
        settleUnanswered(group, result);
        updateLiveTimer(group, true);
        return;
    }
    t.state = PARA_TRANS_IDLE;
    stopTimer(group);
    if (result < 0) {
        endSequence(group, false);
        return;
    }
    const ZuTransferOptions& o = optionsOf(group);
    const ZuTransferLog& log = logOf(group);
    const bool accepted = result == 0;
    if (log.uploadResult)
        logLine(isDebug(log.uploadResultLevel), false,
            formatLog(log.uploadResult, accepted ? "Successful" : "Failed", batchTag(), t.currentId));
    if (accepted && !t.refused) {
        // The controller holds what was sent, not what the widgets show now; an edit made
        // while the acknowledgement travelled stays on the widgets and in the page copy.
        const QByteArray sent = t.sent;
        const bool editedSince = m_structs[size_t(s)].editedInFlight;
        const QByteArray edited = m_structs[size_t(s)].copy;
        // What was sent is shown again; its values were listed when they came.
        QStringList* over = ZuKeldroInstance::instance()->getOverRangedParaInfo();
        const int mark = over->size();
        apply(s, raw(sent), sent.size(), true);
        while (over->size() > mark)
            over->removeLast();
        if (editedSince) {
            showFields(s, edited);
            m_structs[size_t(s)].copy = edited;
        }
        t.retries = 0;
        t.wrong = 0;
        if (++t.position < int(t.chain.size())) {
            t.state = PARA_TRANS_UPLOAD;
            sendCurrent(group);
        } else {
            endSequence(group, true);
        }
        return;
    }
    if (!accepted) {
        QByteArray last;
        if (restoreConfirmed(s, last)) apply(s, raw(last), last.size(), true);
    }
    if (o.refusal == ZuTransferOptions::ResendRestoredThenFail && !accepted) {
        const bool wasRefused = t.refused;
        t.refused = true;
        if (retryWrong(group)) return;
        t.refused = wasRefused;
    }
    const bool box = !accepted && o.refusedTextKey && !inBatch();
    endSequence(group, false);
    if (box) ZuCustomMessageBox::information(nullptr, text("MsgInfo"), text(o.refusedTextKey));
}

// The acknowledgement of the oldest live upload still in flight while newer ones travel.
// Accepted: its bytes are stored, the widgets and the page copy keep the newer values. Refused
// or unparsable: the store keeps the last accepted bytes; the widgets stay, the newest
// request's answer decides what they show.
void ZuParaPageKit::settleUnanswered(int group, int result)
{
    Transfer& t = m_groups[size_t(group)].transfer;
    const QByteArray sent = t.unanswered.front().bytes;
    t.unanswered.pop_front();
    const int s = structOfGroupChain(group);
    const ZuTransferLog& log = logOf(group);
    const bool accepted = result == 0;
    if (result >= 0 && log.uploadResult)
        logLine(isDebug(log.uploadResultLevel), false,
            formatLog(log.uploadResult, accepted ? "Successful" : "Failed", batchTag(), t.currentId));
    bool stored = false;
    if (accepted) {
        const int size = m_desc.structs[size_t(s)].size;
        StructRuntime& rt = m_structs[size_t(s)];
        QByteArray data = sent;
        if (data.size() != size) {
            // The short form fills the first bytes of what is held.
            QByteArray held = isOwnCopy(s) ? rt.confirmed : QByteArray(size, '\0');
            if (!isOwnCopy(s)) registry().copyParaData(registryKey(s), raw(held), size);
            data = held.replace(0, sent.size(), sent);
        }
        if (isOwnCopy(s)) {
            rt.confirmed = data;
            stored = true;
        } else {
            stored = registry().setParaData(registryKey(s), raw(data), size);
        }
        if (stored) {
            rt.filled = true;
            rt.longFilled = sent.size() == size;
        }
    }
    flash(group, stored);
    emit transferEnded(group, false, stored);
}

void ZuParaPageKit::onTimeout()
{
    if (m_timerOwner >= 0) onTimeout(m_timerOwner);
}

void ZuParaPageKit::onTimeout(int group)
{
    if (group < 0 || group >= int(m_groups.size())) return;
    if (ZuTransferTimer* timer = timerOf(group)) timer->stop();
    Transfer& t = m_groups[size_t(group)].transfer;
    if (t.state == PARA_TRANS_IDLE) return;
    const ZuTransferOptions& o = optionsOf(group);
    if (t.retries < o.maxRetries) {
        ++t.retries;
        if (o.flash == ZuTransferOptions::EachAttempt) flash(group, false);
        sendCurrent(group);
        return;
    }
    giveUp(group);
}

void ZuParaPageKit::updateLiveTimer(int group, bool answered)
{
    const Transfer& t = m_groups[size_t(group)].transfer;
    const bool run = t.live && t.state == PARA_TRANS_UPLOAD;
    m_liveTimers.resize(m_groups.size());
    std::unique_ptr<ZuTransferTimer>& timer = m_liveTimers[size_t(group)];
    if (!run) {
        if (timer) timer->stop();
        return;
    }
    if (!timer) timer = std::make_unique<QtTransferTimer>(this, [this, group] { onLiveTimeout(group); });
    // Only an acknowledgement counts as progress: a stream of new uploads does not put the
    // time-out off.
    if (answered || !timer->isActive()) timer->start(optionsOf(group).timeoutMs);
}

void ZuParaPageKit::setLiveTimer(int group, std::unique_ptr<ZuTransferTimer> timer)
{
    if (group < 0 || group >= int(m_groups.size())) return;
    m_liveTimers.resize(m_groups.size());
    m_liveTimers[size_t(group)] = std::move(timer);
}

bool ZuParaPageKit::liveTimerActive(int group) const
{
    return group >= 0 && size_t(group) < m_liveTimers.size() && m_liveTimers[size_t(group)]
        && m_liveTimers[size_t(group)]->isActive();
}

void ZuParaPageKit::onLiveTimeout(int group)
{
    if (group < 0 || group >= int(m_groups.size())) return;
    Transfer& t = m_groups[size_t(group)].transfer;
    if (!t.live || t.state != PARA_TRANS_UPLOAD) return;
    ZULogger::instance()->warn(1, "Live upload of parameter 0x%x unanswered, %d more in flight given up", t.currentId,
        int(t.unanswered.size()));
    endSequence(group, false);
}

void ZuParaPageKit::onRequestDropped(quint64 ticket)
{
    if (!ticket) return;
    for (size_t g = 0; g < m_groups.size(); ++g) {
        Transfer& t = m_groups[g].transfer;
        if (t.state == PARA_TRANS_IDLE) continue;
        const auto earlier = std::find_if(
            t.unanswered.begin(), t.unanswered.end(), [ticket](const SentUpload& u) { return u.ticket == ticket; });
        if (earlier != t.unanswered.end()) {
            // Never sent, so no acknowledgement settles it; the later ones keep their order.
            t.unanswered.erase(earlier);
            flash(int(g), false);
            emit transferEnded(int(g), false, false);
            return;
        }
        if (t.ticket != ticket) continue;
        ZULogger::instance()->warn(1, "Request for parameter 0x%x dropped unsent: the transfer failed", t.currentId);
        endSequence(int(g), false);
        return;
    }
}

// After the last time-out; the current id goes back to the chain's first structure.
void ZuParaPageKit::giveUp(int group)
{
    const ZuTransferOptions& o = optionsOf(group);
    Transfer& t = m_groups[size_t(group)].transfer;
    const bool download = t.downloading;
    m_groups[size_t(group)].givenUpId = t.currentId;
    t.currentId = m_desc.structs[size_t(t.chain.front())].id;
    m_currentId = t.currentId;
    if (o.giveUp == ZuTransferOptions::Silent || (o.giveUp == ZuTransferOptions::QuietInBatch && inBatch())) {
        t.state = PARA_TRANS_IDLE;
        t.position = 0;
        t.chainRunning = false;
        updateChainLock();
        emit transferAbandoned(group);
        return;
    }
    const bool box = o.giveUp == ZuTransferOptions::BoxAlways || o.giveUp == ZuTransferOptions::QuietInBatch
        || (o.giveUp == ZuTransferOptions::BoxInManual && !inBatch());
    endSequence(group, false);
    emit transferAbandoned(group);
    const char* key = download ? o.giveUpDownloadKey : o.giveUpUploadKey;
    if (box && key) ZuCustomMessageBox::information(nullptr, text("MsgInfo"), text(key));
}

void ZuParaPageKit::endSequence(int group, bool ok, bool refused)
{
    stopTimer(group);
    Transfer& t = m_groups[size_t(group)].transfer;
    t.state = PARA_TRANS_IDLE;
    t.position = 0;
    t.refused = false;
    t.sent.clear();
    t.unanswered.clear();
    t.live = false;
    updateLiveTimer(group);
    const bool wasRunning = t.chainRunning;
    t.chainRunning = false;
    if (inBatch() && optionsOf(group).reportsToBatch) {
        if (refused)
            reportRefused(m_refusal);
        else
            report(ok);
    } else if (wasRunning)
        updateChainLock();
    flash(group, ok);
    // A page's own download lists what it met outside the ranges (a batch lists at its end).
    if (t.downloading && m_item.taskMode() == DOWNUP_TASK_MANUAL) ZuKeldroInstance::instance()->noticeOverRange();
    emit transferEnded(group, t.downloading, ok);
}

void ZuParaPageKit::report(bool ok)
{
    if (ok) ++m_stepMember;
    DownUpTaskProxy::report(m_item.taskHandler(), m_token, m_item.taskMode() == DOWNUP_TASK_DOWNLOAD_ALL, ok);
}

void ZuParaPageKit::reportRefused(const QString& reason)
{
    DownUpTaskProxy::reportRefused(
        m_item.taskHandler(), m_token, m_item.taskMode() == DOWNUP_TASK_DOWNLOAD_ALL, reason);
}

void ZuParaPageKit::flash(int group, bool ok)
{
    if (group < 0 || group >= int(m_groups.size()) || !m_groups[size_t(group)].dot) return;
    ZuTwinkleLabel* dot = m_groups[size_t(group)].dot;
    dot->setTwinkleColor(ok ? Qt::green : Qt::red);
    dot->twinkle();
}

// ---- saved state ----

QByteArray ZuParaPageKit::saveState() const
{
    QByteArray out;
    QDataStream ds(&out, QIODevice::WriteOnly);
    ds << quint32(m_structs.size());
    for (const StructRuntime& rt : m_structs)
        ds << rt.copy << rt.confirmed << rt.filled << rt.groupOk << rt.longFilled << rt.channel
           << quint32(rt.channelRecords.size());
    for (const StructRuntime& rt : m_structs)
        for (size_t n = 0; n < rt.channelRecords.size(); ++n)
            ds << rt.channelRecords[n] << bool(rt.channelFilledFlags[n]);
    ds << quint32(m_groups.size());
    for (const GroupRuntime& g : m_groups)
        ds << g.ok;
    return out;
}

bool ZuParaPageKit::restoreState(const QByteArray& state)
{
    QDataStream ds(state);
    quint32 structs = 0;
    ds >> structs;
    if (structs != m_structs.size()) return false;
    std::vector<StructRuntime> saved(m_structs.size());
    std::vector<quint32> channels(m_structs.size());
    for (size_t s = 0; s < saved.size(); ++s) {
        ds >> saved[s].copy >> saved[s].confirmed >> saved[s].filled >> saved[s].groupOk >> saved[s].longFilled
            >> saved[s].channel >> channels[s];
        const int size = m_desc.structs[s].size;
        if (saved[s].copy.size() != size || saved[s].confirmed.size() != size) return false;
        if (channels[s] > 64 || (channels[s] && (saved[s].channel < 1 || saved[s].channel > int(channels[s]))))
            return false;
    }
    for (size_t s = 0; s < saved.size(); ++s)
        for (quint32 n = 0; n < channels[s]; ++n) {
            QByteArray record;
            bool filled = false;
            ds >> record >> filled;
            if (record.size() != m_desc.structs[s].size) return false;
            saved[s].channelRecords.push_back(record);
            saved[s].channelFilledFlags.push_back(filled);
        }
    quint32 groups = 0;
    ds >> groups;
    if (groups != m_groups.size()) return false;
    std::vector<bool> groupOk(groups);
    for (quint32 g = 0; g < groups; ++g) {
        bool ok = false;
        ds >> ok;
        groupOk[g] = ok;
    }
    if (ds.status() != QDataStream::Ok) return false;
    for (size_t s = 0; s < saved.size(); ++s) {
        StructRuntime& rt = m_structs[s];
        showFields(int(s), saved[s].copy);
        // The value slots wrote what the boxes show; the saved bytes are the copy.
        rt.copy = saved[s].copy;
        rt.confirmed = saved[s].confirmed;
        rt.filled = saved[s].filled;
        rt.groupOk = saved[s].groupOk;
        rt.longFilled = saved[s].longFilled;
        if (!saved[s].channelRecords.empty()) {
            rt.channelRecords = saved[s].channelRecords;
            rt.channelFilledFlags = saved[s].channelFilledFlags;
            rt.channel = saved[s].channel;
            if (const auto& f = m_desc.structs[s].family) {
                m_desc.structs[s].id = f->wireId(rt.channel);
                rt.key = f->key(rt.channel);
            }
        }
    }
    for (size_t g = 0; g < m_groups.size(); ++g)
        m_groups[g].ok = groupOk[g];
    return true;
}

// ---- batch ----

void ZuParaPageKit::setTaskMode(DownUpTaskMode mode)
{
    // Each batch asks its own questions.
    for (StructRuntime& st : m_structs)
        st.batchAnswer = 0;
    if (mode == DOWNUP_TASK_MANUAL)
        for (size_t g = 0; g < m_groups.size(); ++g) {
            Transfer& t = m_groups[g].transfer;
            if (t.state == PARA_TRANS_IDLE || !optionsOf(int(g)).manualEndsRequest) continue;
            stopTimer(int(g));
            t.state = PARA_TRANS_IDLE;
            t.position = 0;
            t.refused = false;
            t.chainRunning = false;
        }
    if (!m_desc.noBatch) setGroupButtonsEnabled(mode == DOWNUP_TASK_MANUAL);
}

std::vector<ZuBatchStep> ZuParaPageKit::activeSteps(bool isDownload) const
{
    std::vector<ZuBatchStep> out;
    if (m_desc.noBatch) return out;
    if (m_desc.downloadSteps.empty() && m_desc.uploadSteps.empty()) {
        for (int g : m_desc.batchGroups)
            if (groupActive(g)) out.push_back(ZuBatchStep::ofGroup(g));
        return out;
    }
    for (const ZuBatchStep& step : isDownload ? m_desc.downloadSteps : m_desc.uploadSteps) {
        if (!step.gate.allows(m_vehicleType, m_version)) continue;
        if (step.run || groupActive(step.group)) out.push_back(step);
    }
    return out;
}

int ZuParaPageKit::taskStepCount(bool isDownload) const
{
    return int(activeSteps(isDownload).size());
}

bool ZuParaPageKit::startTaskStep(bool isDownload, int step)
{
    const std::vector<ZuBatchStep> steps = activeSteps(isDownload);
    if (step < 0 || step >= int(steps.size())) return false;
    m_token = DownUpTaskProxy::tokenOf(m_item.taskHandler());
    const ZuBatchStep& s = steps[size_t(step)];
    if (s.run) {
        if (!s.run(isDownload)) reportStep(false);
    } else if (isDownload) {
        startDownload(s.group);
    } else {
        startUpload(s.group);
    }
    return true;
}

void ZuParaPageKit::setBatchSteps(bool isDownload, std::vector<ZuBatchStep> steps)
{
    (isDownload ? m_desc.downloadSteps : m_desc.uploadSteps) = std::move(steps);
}

void ZuParaPageKit::reportStep(bool ok)
{
    if (inBatch()) report(ok);
}
