#pragma once
// The conformance harness of the parameter pages: a page under test with its kit, a recorder
// in place of the message loop, a hand-driven transfer timer, and reply builders. A page
// joins the conformance test by adding one PageFactory row.
#include "downuptask.h"
#include "gnctelemetryencoder.h"
#include "zucustommessagebox.h"
#include "zukeldroinstance.h"
#include "zuparapagekit.h"
#include "zuprivatewidget.h"
#include "zuprotocolpluginfactory.h"

#include <QByteArray>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QPixmap>
#include <QRegularExpression>
#include <QString>
#include <QWidget>

#include <cstring>
#include <functional>
#include <memory>
#include <utility>

namespace paratest {

class ManualTimer : public ZuTransferTimer {
public:
    void start(int ms) override
    {
        active = true;
        lastMs = ms;
        ++starts;
    }
    void stop() override { active = false; }
    bool isActive() const override { return active; }
    bool active = false;
    int lastMs = 0;
    int starts = 0;
};

// The protocol object of a vehicle type, shared by the tests.
inline ZUFcsProtocolBase* protocolOf(PROTOCOL_TYPE vehicleType)
{
    static ZUFcsProtocolBase* objects[4] = {};
    const int i = protocolTypeCode(vehicleType);
    if (i > 3) return nullptr;
    if (!objects[i])
        objects[i] = dynamic_cast<ZUFcsProtocolBase*>(ZUProtocolPluginFactory::instance()->createInstance(vehicleType));
    return objects[i];
}

// The wire id of a catalogue structure on a vehicle type (kWireNone: unknown or not on it).
inline int wireIdOf(const char* structure, PROTOCOL_TYPE vehicleType)
{
    const zucat::Para* p = zucat::find(structure);
    return p ? zucat::wireId(*p, vehicleType) : int(zucat::kWireNone);
}

inline quint8 nibbleOf(PROTOCOL_TYPE vehicleType)
{
    return vehicleType == PROTOCOL_FCS_MR ? 2 : vehicleType == PROTOCOL_FCS_FW ? 1 : 3;
}

// The little-endian float at a byte offset of a structure.
inline float floatAt(const QByteArray& b, int offset)
{
    float v = 0;
    std::memcpy(&v, b.constData() + offset, 4);
    return v;
}

// Counts the batch reports of a page.
struct StepCounter : IDownUpTaskHandler {
    void onTaskStepSucceeded(bool) override { ++ok; }
    void onTaskStepFailed(bool) override { ++failed; }
    bool startDownloadAll() override { return true; }
    bool startUploadAll() override { return true; }
    int ok = 0;
    int failed = 0;
};

// A package of a telemetry record and the given command records.
inline QByteArray packageWith(const QByteArray& records)
{
    const quint8 telemetry[4] = { 0, 0, 0, 0 };
    return gncsupport::package(gncsupport::record(9, telemetry, sizeof telemetry) + records);
}

inline QByteArray downloadReply(PROTOCOL_TYPE vehicleType, int id, const QByteArray& bytes)
{
    QByteArray data;
    data.append(char((nibbleOf(vehicleType) << 4) | ((id >> 8) & 0x0F)));
    data.append(char(id & 0xFF));
    data.append(bytes);
    return gncsupport::record(0xFC, data.constData(), data.size());
}

inline QByteArray uploadAck(PROTOCOL_TYPE vehicleType, int id, quint8 result)
{
    const char data[4]
        = { char(0xFC), char((nibbleOf(vehicleType) << 4) | ((id >> 8) & 0x0F)), char(id & 0xFF), char(result) };
    return gncsupport::record(0xFA, data, 4);
}

// A request the page sent: its record id, structure id and (uploads) structure bytes.
struct Request {
    quint8 record = 0;
    int id = 0;
    QByteArray bytes;
};

inline Request parseRequest(const QByteArray& r)
{
    Request q;
    if (r.size() < 4) return q;
    q.record = quint8(r[0]);
    q.id = ((quint8(r[2]) << 8) | quint8(r[3])) & 0xFFF;
    q.bytes = r.mid(4);
    return q;
}

// A page with its kit, fed through the recorder and the manual timer.
struct Harness {
    std::unique_ptr<QWidget> page;
    ZuParaPageKit* kit = nullptr;
    ManualTimer* timer = nullptr;
    QList<QByteArray> sent;
    PROTOCOL_TYPE vehicleType = PROTOCOL_FCS_MR;

    // A page whose structures travel on their own commands names their reply and
    // acknowledgement records; unset: the control-parameter records.
    std::function<QByteArray(int s, const QByteArray& bytes)> replyRecord;
    std::function<QByteArray(int s, quint8 result)> ackRecord;

    void reply(const QByteArray& record)
    {
        const QByteArray p = packageWith(record);
        kit->walk(reinterpret_cast<const uchar*>(p.constData()), p.size());
    }
    // The structure the group's transfer asks for now.
    int current(int group) const
    {
        if (!replyRecord) return structOf(kit->currentId());
        const std::vector<int>& chain = kit->desc().groups[size_t(group)].chain;
        const int at = kit->chainPosition(group);
        return at >= 0 && at < int(chain.size()) ? chain[size_t(at)] : -1;
    }
    Request last() const { return sent.isEmpty() ? Request() : parseRequest(sent.last()); }
    int structOf(int id) const
    {
        // A structure shown in two groups (one per vehicle type) answers for the active one.
        for (size_t s = 0; s < kit->desc().structs.size(); ++s)
            if (kit->desc().structs[s].id == id && kit->groupActive(kit->desc().structs[s].group)) return int(s);
        for (size_t s = 0; s < kit->desc().structs.size(); ++s)
            if (kit->desc().structs[s].id == id) return int(s);
        return -1;
    }
    // The download reply and the upload acknowledgement of structure s: the control-parameter
    // records, or the structure's own commands.
    // (The page's own records when it names them.)
    QByteArray replyFor(int s, const QByteArray& bytes) const
    {
        if (replyRecord) return replyRecord(s, bytes);
        const ZuParaStruct& st = kit->desc().structs[size_t(s)];
        if (st.transport) return gncsupport::record(st.transport->replyId, bytes.constData(), bytes.size());
        return downloadReply(vehicleType, s == structOf(kit->currentId()) ? kit->currentId() : st.id, bytes);
    }
    QByteArray ackFor(int s, quint8 result) const
    {
        if (ackRecord) return ackRecord(s, result);
        const ZuParaStruct& st = kit->desc().structs[size_t(s)];
        if (st.transport) return gncsupport::record(st.transport->ackId, &result, 1);
        return uploadAck(vehicleType, st.id, result);
    }
    // The structure bytes of the last upload request of structure s.
    QByteArray uploadedBytes(int s) const
    {
        if (sent.isEmpty()) return QByteArray();
        return ackRecord || kit->desc().structs[size_t(s)].transport ? sent.last().mid(2) : last().bytes;
    }
    // Answers every download request of the group with the bytes of its structure.
    void download(int group, const QList<QByteArray>& bytes)
    {
        kit->startDownload(group);
        for (int guard = 0; guard < 16 && kit->state() == PARA_TRANS_DOWNLOAD; ++guard) {
            const int s = current(group);
            reply(replyFor(s, bytes[s]));
        }
    }
    // Accepts every upload request of the group; returns the requests by structure.
    QList<QByteArray> upload(int group)
    {
        QList<QByteArray> out;
        for (size_t s = 0; s < kit->desc().structs.size(); ++s)
            out << QByteArray();
        const int before = sent.size();
        kit->startUpload(group);
        for (int guard = 0; guard < 16 && kit->state() == PARA_TRANS_UPLOAD; ++guard) {
            const int s = current(group);
            out[s] = uploadedBytes(s);
            reply(ackFor(s, 0));
        }
        if (sent.size() == before) out.clear();
        return out;
    }
};

// How a page under test is made: with a kvconfig.xml path; it binds its protocol itself.
using PageFactory = std::function<QWidget*(const QString& kvconfig, PROTOCOL_TYPE vehicleType)>;
using KitOf = std::function<ZuParaPageKit*(QWidget*)>;

inline void prepareRegistry(PROTOCOL_TYPE vehicleType)
{
    if (ZuKeldroInstance::instance()->getProtocolType() != vehicleType)
        ZuKeldroInstance::instance()->setProtocolType(vehicleType);
}

// A page of the vehicle type as the tests make it: the registry of the type, the page made on
// no loop with the kvconfig.xml path (then any further constructor arguments), its protocol bound.
template <class Page, class... Args> Page* makePage(const QString& kvconfig, PROTOCOL_TYPE vehicleType, Args&&... args)
{
    prepareRegistry(vehicleType);
    auto* page = new Page(nullptr, nullptr, kvconfig, std::forward<Args>(args)...);
    page->setProtocol(protocolOf(vehicleType));
    return page;
}

// makePage as a PageFactory.
template <class Page> QWidget* pageFactory(const QString& kvconfig, PROTOCOL_TYPE vehicleType)
{
    return makePage<Page>(kvconfig, vehicleType);
}

// The kit of a page a factory made.
template <class Page> ZuParaPageKit* kitOf(QWidget* w)
{
    return static_cast<Page*>(w)->kit();
}

struct PageUnderTest {
    const char* name;
    PROTOCOL_TYPE vehicleType;
    PageFactory make;
    KitOf kit;
    // A page that sets fields of its own before every upload: the expected upload bytes of a
    // structure made what the page sends (as the page under test stands now).
    std::function<void(int structure, QByteArray& bytes, const Harness& h)> sentAs = {};
    // Structures on their own commands: their reply and acknowledgement records, and the
    // fields the rows cover (unset: all).
    std::function<QByteArray(int s, const QByteArray& bytes)> replyRecord = {};
    std::function<QByteArray(int s, quint8 result)> ackRecord = {};
    std::function<bool(int s, int f)> covers = {};
    // The rows leave out the structures on commands of their own (the page's tests cover them).
    bool registryRecordsOnly = false;
};

inline std::unique_ptr<Harness> makeHarness(
    const PageFactory& make, const KitOf& kitOf, PROTOCOL_TYPE vehicleType, const QString& kvconfig = QString())
{
    auto h = std::make_unique<Harness>();
    h->vehicleType = vehicleType;
    h->page.reset(make(kvconfig.isEmpty() ? QStringLiteral("no-such-kvconfig.xml") : kvconfig, vehicleType));
    h->kit = kitOf(h->page.get());
    auto timer = std::make_unique<ManualTimer>();
    h->timer = timer.get();
    h->kit->setTimer(std::move(timer));
    Harness* raw = h.get();
    ZUFcsProtocolBase* protocol = protocolOf(vehicleType);
    h->kit->setSender([raw, protocol](const MsgLooper::RequestBuilder& build) {
        uchar len = 0;
        const uchar* r = build(protocol, len);
        if (!r) return false;
        raw->sent << QByteArray(reinterpret_cast<const char*>(r), len);
        return true;
    });
    return h;
}

// A harness on a page as makePage makes it.
template <class Page>
std::unique_ptr<Harness> pageHarness(PROTOCOL_TYPE vehicleType, const QString& kvconfig = QString())
{
    return makeHarness(pageFactory<Page>, kitOf<Page>, vehicleType, kvconfig);
}

// A kvconfig.xml in dir holding one range record name under the page element and the
// elements of groupPath ("Group" or "Group/Channel"); its path, empty when it cannot be written.
inline QString writeRangeConfig(const QString& dir, const QString& page, const QString& groupPath, const QString& name,
    const QString& max, const QString& min, const QString& step, const QString& precision = QStringLiteral("2"))
{
    QDomDocument doc;
    QDomElement root = doc.createElement(QStringLiteral("KVConfig"));
    doc.appendChild(root);
    QDomElement holder = doc.createElement(page);
    root.appendChild(holder);
    for (const QString& element : groupPath.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        QDomElement next = doc.createElement(element);
        holder.appendChild(next);
        holder = next;
    }
    QDomElement e = doc.createElement(name);
    e.setAttribute(QStringLiteral("MAX"), max);
    e.setAttribute(QStringLiteral("MIN"), min);
    e.setAttribute(QStringLiteral("Precision"), precision);
    e.setAttribute(QStringLiteral("SingleStep"), step);
    holder.appendChild(e);
    const QString path = dir + QStringLiteral("/kvconfig.xml");
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(doc.toByteArray()) < 0) return QString();
    return path;
}

// The sections of a folder (resources/config/kvconfig/ by default) under one root, as
// scripts/run assembles them, written as dir/kvconfig.xml; its path, empty on failure.
inline QString assembledKvConfig(const QString& dir, const QString& sectionsDir)
{
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvconfig>\n");
    const QDir sections(sectionsDir);
    for (const QString& name : sections.entryList({ QStringLiteral("*.xml") }, QDir::Files, QDir::Name)) {
        QFile f(sections.filePath(name));
        if (!f.open(QIODevice::ReadOnly)) return QString();
        QString text = QString::fromUtf8(f.readAll());
        text.remove(QRegularExpression(QStringLiteral("<\\?xml.*?\\?>")));
        xml += text.trimmed() + QLatin1Char('\n');
    }
    xml += QStringLiteral("</kvconfig>\n");
    const QString path = dir + QStringLiteral("/kvconfig.xml");
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(xml.toUtf8()) <= 0) return QString();
    return path;
}
#ifdef KV_KVCONFIG_DIR
inline QString assembledKvConfig(const QString& dir)
{
    return assembledKvConfig(dir, QStringLiteral(KV_KVCONFIG_DIR));
}
#endif

// The range record of a field in a kvconfig.xml, looked up as the kit does (the page's element
// or the field's own, then its group path); null when it is not there.
inline QDomElement rangeRecord(const ZuParaPageDesc& desc, const ZuParaField& f, const QString& kvconfig)
{
    if (!f.cfgName) return QDomElement();
    QDomElement holder = ZUPrivateWidget::kvConfigPage(
        QLatin1String(f.cfgPage ? static_cast<const char*>(f.cfgPage) : desc.configElement), kvconfig);
    for (const QString& step : QString::fromLatin1(f.cfgGroup ? static_cast<const char*>(f.cfgGroup) : "")
                                   .split(QLatin1Char('/'), Qt::SkipEmptyParts))
        holder = holder.firstChildElement(step);
    return holder.firstChildElement(QLatin1String(f.cfgName));
}

// The range records of the table a kvconfig.xml lacks, or holds without a number MAX and MIN:
// "page/group/name" each.
inline QStringList missingRangeRecords(const ZuParaPageDesc& desc, const QString& kvconfig)
{
    QStringList missing;
    for (const ZuParaStruct& s : desc.structs)
        for (const ZuParaField& f : s.fields) {
            if (!f.cfgName) continue;
            const QDomElement e = rangeRecord(desc, f, kvconfig);
            bool max = false, min = false;
            e.attribute(QStringLiteral("MAX")).toDouble(&max);
            e.attribute(QStringLiteral("MIN")).toDouble(&min);
            if (!max || !min)
                missing << QStringLiteral("%1/%2/%3")
                               .arg(QLatin1String(f.cfgPage ? static_cast<const char*>(f.cfgPage) : desc.configElement),
                                   QLatin1String(f.cfgGroup ? static_cast<const char*>(f.cfgGroup) : ""),
                                   QLatin1String(f.cfgName));
        }
    missing.removeDuplicates();
    return missing;
}

// Captures the texts of the message boxes shown while it lives and answers them with Ok.
// The kind of a message box by its icon: "information", "warning", "error", "question",
// "success", or empty for another one.
inline QString boxKind(const ZuCustomMessageBox& box)
{
    const QImage icon = box.iconLabel()->pixmap(Qt::ReturnByValue).toImage();
    if (icon.isNull()) return QString();
    const char* const kinds[][2] = { { "information", "informationblue" }, { "warning", "warningyellow" },
        { "error", "errorred" }, { "question", "questionblue" }, { "success", "successgreen" } };
    for (const auto& k : kinds) {
        if (QPixmap(QStringLiteral(":/images/utils/%1.png").arg(QLatin1String(k[1]))).toImage() == icon)
            return QLatin1String(k[0]);
    }
    return QString();
}

// Keeps the text, kind and title of every box shown while it lives and answers it with a button.
struct BoxCatcher {
    explicit BoxCatcher(QDialogButtonBox::StandardButton answer = QDialogButtonBox::Ok)
    {
        ZuCustomMessageBox::setAutoAnswer([this, answer](ZuCustomMessageBox& box) {
            texts << box.textLabel()->text();
            kinds << boxKind(box);
            titles << box.windowTitle();
            ZuCustomMessageBox::clickAnswer(answer)(box);
        });
    }
    ~BoxCatcher() { ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)); }
    QStringList texts;
    QStringList kinds;
    QStringList titles;
};

} // namespace paratest
