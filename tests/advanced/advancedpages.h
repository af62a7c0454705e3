/*
 * Supplies the tests with a table of pages and with helpers to read and feed the parameter
 * registry. pages() pairs each page class and vehicle type with a factory and a kit accessor, so a
 * suite can run the same checks on every row. registryBlockOf and importObject both work on the
 * ZuKeldroInstance singleton, so what one test leaves in the registry is seen by the next.
 */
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
    // The bytes keep the host's order: on a little-endian machine 10.5f gives 00 00 28 41.
    QByteArray b(4, '\0');
    b.replace(0, 4, reinterpret_cast<const char*>(&v), 4);
    return b;
}

using paratest::floatAt;
using paratest::StepCounter;

// The registry's copy of a key.
inline QByteArray registryBlockOf(const QString& key)
{
    int size = 0;
    const uchar* data = ZuKeldroInstance::instance()->paraManage.getParaData(key, size);
    // The QByteArray constructor copies, so a block taken before a change can be compared with one
    // taken after it. A null pointer gives an empty array.
    return data ? QByteArray(reinterpret_cast<const char*>(data), size) : QByteArray();
}

// Imports the structure's own object with "VerNo" set as given, through both passes.
inline bool importObject(paratest::Harness& h, int s, bool verNo)
{
    const QLatin1String object(h.kit->desc().structs[size_t(s)].object);
    QJsonObject json;
    if (!ZuKeldroInstance::instance()->paraManage.paraToJson(h.kit->registryKey(s), json)) return false;
    QJsonObject o = json.value(object).toObject();
    // Only "VerNo" changes; the other values are the registry's own.
    o[QStringLiteral("VerNo")] = verNo ? 1 : 0;
    json[object] = o;
    auto* page = static_cast<ZuParaPage*>(h.page.get());
    // The cast is unchecked, so the harness must hold a ZuParaPage. The results of both passes are
    // dropped: true means only that the export worked, and the caller checks the page itself.
    page->clearImportState();
    page->loadParaFromFile(json, false);
    page->loadParaFromFile(json, true);
    return true;
}

// A protection page with the tables of the vehicle type.
template <class Page> QWidget* makeProtect(const QString& kvconfig, PROTOCOL_TYPE type)
{
    return paratest::makePage<Page>(kvconfig, type, type);
}

inline QList<paratest::PageUnderTest> pages()
{
    using paratest::kitOf;
    using paratest::pageFactory;
    return {
        { "AutoToMrForm/MR", PROTOCOL_FCS_MR, pageFactory<AutoToMrForm>, kitOf<AutoToMrForm> },
        { "AutoTOFwForm/FW", PROTOCOL_FCS_FW, pageFactory<AutoTOFwForm>, kitOf<AutoTOFwForm> },
        { "ZuAutoTOQpForm/QP", PROTOCOL_FCS_QP, pageFactory<ZuAutoTOQpForm>, kitOf<ZuAutoTOQpForm> },
        { "EnergyPowerForm/MR", PROTOCOL_FCS_MR, pageFactory<EnergyPowerForm>, kitOf<EnergyPowerForm> },
        { "EnergyPowerForm/FW", PROTOCOL_FCS_FW, pageFactory<EnergyPowerForm>, kitOf<EnergyPowerForm> },
        { "EnergyPowerForm/QP", PROTOCOL_FCS_QP, pageFactory<EnergyPowerForm>, kitOf<EnergyPowerForm> },
        { "AttMgrForm/MR", PROTOCOL_FCS_MR, makeProtect<AttMgrForm>, kitOf<AttMgrForm> },
        { "AttMgrForm/FW", PROTOCOL_FCS_FW, makeProtect<AttMgrForm>, kitOf<AttMgrForm> },
        { "AttMgrForm/QP", PROTOCOL_FCS_QP, makeProtect<AttMgrForm>, kitOf<AttMgrForm> },
        { "DLNavForm/MR", PROTOCOL_FCS_MR, makeProtect<DLNavForm>, kitOf<DLNavForm> },
        { "DLNavForm/FW", PROTOCOL_FCS_FW, makeProtect<DLNavForm>, kitOf<DLNavForm> },
        { "DLNavForm/QP", PROTOCOL_FCS_QP, makeProtect<DLNavForm>, kitOf<DLNavForm> },
    };
}

} // namespace advtest
