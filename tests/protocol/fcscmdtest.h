#pragma once
// Table helpers of the command tests: a builder row runs one request builder
// on a fresh protocol object, a parser row runs one reply parser on a record
// held in a buffer of exactly its size (reading past it trips AddressSanitizer).
#include "packagetest.h"
#include "zufcsmrprotocol.h"

#include <QByteArray>
#include <QtTest>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <vector>

namespace fcscmdtest {

using packagetest::bytes;
using packagetest::u;

using Builder = std::function<const uchar*(ZUFcsProtocolBase& p, uchar& len)>;
// Runs a parser on record; out receives the bytes the parser may write.
using Parser = std::function<int(ZUFcsProtocolBase& p, const uchar* record, QByteArray& out)>;

} // namespace fcscmdtest

// Declared before the first QFETCH / addColumn below instantiates them.
Q_DECLARE_METATYPE(fcscmdtest::Builder)
Q_DECLARE_METATYPE(fcscmdtest::Parser)

namespace fcscmdtest {

// Fill byte of out-arguments: bytes still holding it were not written.
constexpr char Unwritten = char(0xA5);

inline QByteArray counting(int n, int first = 1)
{
    QByteArray b;
    for (int i = 0; i < n; ++i)
        b.append(char(first + i));
    return b;
}

inline QByteArray zeros(int n)
{
    return QByteArray(n, '\0');
}
inline QByteArray unwritten(int n)
{
    return QByteArray(n, Unwritten);
}

// [id][n][data]
inline QByteArray rec(int id, const QByteArray& data)
{
    return bytes({ id, int(data.size()) }) + data;
}

inline uchar* w(QByteArray& b)
{
    return reinterpret_cast<uchar*>(b.data());
}

// A parser whose out-argument is a T, filled with Unwritten before the call.
template <class T, class F> Parser into(F f)
{
    return [f](ZUFcsProtocolBase& p, const uchar* record, QByteArray& out) {
        T value;
        std::memset(static_cast<void*>(&value), Unwritten, sizeof value);
        const int r = f(p, record, &value);
        out = QByteArray(reinterpret_cast<const char*>(&value), sizeof value);
        return r;
    };
}

// A parser without out-argument.
template <class F> Parser plain(F f)
{
    return [f](ZUFcsProtocolBase& p, const uchar* record, QByteArray&) { return f(p, record); };
}

inline void addColumns()
{
    QTest::addColumn<Builder>("build");
    QTest::addColumn<int>("lenIn");
    QTest::addColumn<QByteArray>("expected"); // empty: the builder fails
}

inline void addParserColumns()
{
    QTest::addColumn<Parser>("parse");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("out");
}

// A parser that stores the result code of a one-byte reply.
struct StoredResultParser {
    const char* name;
    int id;
    int (ZUFcsProtocolBase::*fn)(const uchar*, uchar*);
};

// Rows of each parser: done, a code, a record of two bytes, and a record of id + otherIdOffset.
inline void addStoredResultRows(std::initializer_list<StoredResultParser> parsers, int otherIdOffset)
{
    for (const StoredResultParser& rp : parsers) {
        const auto fn = rp.fn;
        const Parser parse
            = into<uchar>([fn](ZUFcsProtocolBase& p, const uchar* r, uchar* result) { return (p.*fn)(r, result); });
        const int id = rp.id;
        QTest::addRow("%s done", rp.name) << parse << bytes({ id, 1, 0 }) << 0 << zeros(1);
        QTest::addRow("%s code", rp.name) << parse << bytes({ id, 1, 7 }) << 0 << bytes({ 7 });
        QTest::addRow("%s length 2", rp.name) << parse << bytes({ id, 2, 7, 7 }) << -1 << unwritten(1);
        QTest::addRow("%s other id", rp.name) << parse << bytes({ id + otherIdOffset, 1, 7 }) << -1 << unwritten(1);
    }
}

// Checks the row of a builder table.
inline void checkBuilder()
{
    QFETCH(Builder, build);
    QFETCH(int, lenIn);
    QFETCH(QByteArray, expected);
    ZUFcsMrProtocol p;
    uchar len = uchar(lenIn);
    const uchar* r = build(p, len);
    packagetest::compareBuilt(r, len, lenIn, expected);
}

inline void checkParser()
{
    QFETCH(Parser, parse);
    QFETCH(QByteArray, record);
    QFETCH(int, result);
    QFETCH(QByteArray, out);
    ZUFcsMrProtocol p;
    const std::vector<uchar> exact(record.begin(), record.end());
    QByteArray written;
    QCOMPARE(parse(p, exact.data(), written), result);
    QCOMPARE(written, out);
}

} // namespace fcscmdtest
