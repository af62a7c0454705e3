#pragma once
// Several QObject test classes share one executable per area; each registers
// itself with KV_TEST(Class) and the shared runner executes them in turn.
#include "kvwait.h"

#include <QObject>
#include <QtTest>
#include <functional>
#include <vector>

#if __has_include("ZUKVProtocol/zukvprotocol_global.h")
#include "ZUKVProtocol/zukvprotocol_global.h"
// Test tables keep a vehicle type as its number (protocolTypeCode); a type given as it is
// would be refused only when the row is read.
QTestData& operator<<(QTestData& data, PROTOCOL_TYPE) = delete;

namespace kvtest {
// The vehicle column of the current data row as its type (a number that names none throws).
inline PROTOCOL_TYPE vehicleColumn(const char* name)
{
    return protocolTypeOf(*static_cast<int*>(QTest::qData(name, qMetaTypeId<int>()))).value();
}
} // namespace kvtest

// QFETCH for a vehicle column: the variable is a PROTOCOL_TYPE.
#define KV_FETCH_VEHICLE(name) const PROTOCOL_TYPE name = kvtest::vehicleColumn(#name)
#endif

namespace kvtest {

struct Entry {
    const char* name;
    std::function<QObject*()> make;
};

inline std::vector<Entry>& registry()
{
    static std::vector<Entry> entries;
    return entries;
}

struct Registrar {
    Registrar(const char* name, std::function<QObject*()> make) { registry().push_back({ name, std::move(make) }); }
};

} // namespace kvtest

#define KV_TEST(Class) static kvtest::Registrar kvRegistrar_##Class(#Class, [] { return new Class; });
