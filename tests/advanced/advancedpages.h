#pragma once
// The take-off and landing pages as the conformance harness and the page tests make them.
#include "attmgrform.h"
#include "autotofwform.h"
#include "autotomrform.h"
#include "dlnavform.h"
#include "energypowerform.h"
#include "paraconformance.h"
#include "zuautotoqpform.h"

#include <QByteArray>
#include <QJsonObject>

#include <cstring>

namespace advtest {

inline QByteArray floatBytes(float v)
{
    QByteArray b(4, '\0');
    b.replace(0, 4, reinterpret_cast<const char*>(&v), 4);
    return b;
}

inline float floatAt(const QByteArray& b, int offset)
{
    float v = 0;
    std::memcpy(&v, b.constData() + offset, 4);
    return v;
}

// The registry's copy of a key.
inline QByteArray registryBlockOf(const QString& key)
{
    int size = 0;
    const uchar* data = ZuKeldroInstance::instance()->paraManage.getParaData(key, size);
    return data ? QByteArray(reinterpret_cast<const char*>(data), size) : QByteArray();
}

// Imports the structure's own object with "VerNo" set as given, through both passes.
inline bool importObject(paratest::Harness& h, int s, bool verNo)
{
    const QLatin1String object(h.kit->desc().structs[size_t(s)].object);
    QJsonObject json;
    if (!ZuKeldroInstance::instance()->paraManage.paraToJson(h.kit->registryKey(s), json)) return false;
    QJsonObject o = json.value(object).toObject();
    o[QStringLiteral("VerNo")] = verNo ? 1 : 0;
    json[object] = o;
    auto* page = static_cast<ZuParaPage*>(h.page.get());
    page->clearImportState();
    page->loadParaFromFile(json, false);
    page->loadParaFromFile(json, true);
    return true;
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

inline AutoToMrForm* makeMr(const QString& kvconfig)
{
    paratest::prepareRegistry(1);
    auto* page = new AutoToMrForm(nullptr, nullptr, kvconfig);
    page->setProtocol(paratest::protocolOf(1));
    return page;
}

inline AutoTOFwForm* makeFw(const QString& kvconfig)
{
    paratest::prepareRegistry(2);
    auto* page = new AutoTOFwForm(nullptr, nullptr, kvconfig);
    page->setProtocol(paratest::protocolOf(2));
    return page;
}

inline ZuAutoTOQpForm* makeQp(const QString& kvconfig, int type = 3)
{
    paratest::prepareRegistry(type);
    auto* page = new ZuAutoTOQpForm(nullptr, nullptr, kvconfig);
    page->setProtocol(paratest::protocolOf(type));
    return page;
}

inline EnergyPowerForm* makeEnergy(const QString& kvconfig, int type)
{
    paratest::prepareRegistry(type);
    auto* page = new EnergyPowerForm(nullptr, nullptr, kvconfig);
    page->setProtocol(paratest::protocolOf(type));
    return page;
}

// A protection page with the tables of the vehicle type.
template <class Page> QWidget* makeProtect(const QString& kvconfig, int type)
{
    paratest::prepareRegistry(type);
    auto* page = new Page(nullptr, nullptr, kvconfig, type);
    page->setProtocol(paratest::protocolOf(type));
    return page;
}

inline QList<paratest::PageUnderTest> pages()
{
    auto mr = [](const QString& kv, int) { return static_cast<QWidget*>(makeMr(kv)); };
    auto kitOf = [](QWidget* w) { return static_cast<ZuParaPage*>(w)->kit(); };
    auto fw = [](const QString& kv, int) { return static_cast<QWidget*>(makeFw(kv)); };
    return {
        { "AutoToMrForm/MR", 1, mr, kitOf },
        { "AutoTOFwForm/FW", 2, fw, kitOf },
        { "ZuAutoTOQpForm/QP", 3, [](const QString& kv, int) { return static_cast<QWidget*>(makeQp(kv)); }, kitOf },
        { "EnergyPowerForm/MR", 1, [](const QString& kv, int t) { return static_cast<QWidget*>(makeEnergy(kv, t)); },
            kitOf },
        { "EnergyPowerForm/FW", 2, [](const QString& kv, int t) { return static_cast<QWidget*>(makeEnergy(kv, t)); },
            kitOf },
        { "EnergyPowerForm/QP", 3, [](const QString& kv, int t) { return static_cast<QWidget*>(makeEnergy(kv, t)); },
            kitOf },
        { "AttMgrForm/MR", 1, [](const QString& kv, int) { return makeProtect<AttMgrForm>(kv, 1); }, kitOf },
        { "AttMgrForm/FW", 2, [](const QString& kv, int) { return makeProtect<AttMgrForm>(kv, 2); }, kitOf },
        { "AttMgrForm/QP", 3, [](const QString& kv, int) { return makeProtect<AttMgrForm>(kv, 3); }, kitOf },
        { "DLNavForm/MR", 1, [](const QString& kv, int) { return makeProtect<DLNavForm>(kv, 1); }, kitOf },
        { "DLNavForm/FW", 2, [](const QString& kv, int) { return makeProtect<DLNavForm>(kv, 2); }, kitOf },
        { "DLNavForm/QP", 3, [](const QString& kv, int) { return makeProtect<DLNavForm>(kv, 3); }, kitOf },
    };
}

} // namespace advtest
