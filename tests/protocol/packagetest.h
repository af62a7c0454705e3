#pragma once
// Helpers of the package tests: packages built independently of the library,
// and a receiver that records every report.
#include "ireceivepackage.h"
#include "zufcsprotocolbase.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtTest>
#include <initializer_list>

namespace packagetest {

inline QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}

inline const uchar* u(const QByteArray& b)
{
    return reinterpret_cast<const uchar*>(b.constData());
}

// Bitwise CRC-16/MODBUS, the reference for the library's table.
inline quint16 referenceCrc(const QByteArray& data)
{
    quint16 crc = 0xFFFF;
    for (char c : data) {
        crc ^= uchar(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0xA001) : quint16(crc >> 1);
    }
    return crc;
}

// header (low byte first), L = records + 2, records, CRC low byte first.
inline QByteArray package(const QByteArray& records, quint16 header = 0x0EAB)
{
    QByteArray p = bytes({ header & 0xFF, header >> 8, records.size() + 2 }) + records;
    const quint16 crc = referenceCrc(p);
    return p + bytes({ crc & 0xFF, crc >> 8 });
}

// A package with one record of n data bytes counting from first.
inline QByteArray packageOf(int id, int n, int first = 0)
{
    QByteArray records = bytes({ id, n });
    for (int i = 0; i < n; ++i)
        records.append(char(first + i));
    return package(records);
}

inline QByteArray withBadCrc(QByteArray p)
{
    p[p.size() - 1] = char(p.at(p.size() - 1) ^ 0x5A);
    return p;
}

// Records every report: 'S' success, 'F' failure, with the bytes reported.
class Recorder : public IReceivePackage {
public:
    explicit Recorder(ZUProtocolBase* protocol = nullptr)
        : m_protocol(protocol)
    {
    }

    void onReceiveSuccess(const uchar* package, uchar length) override { record('S', package, length); }
    void onReceiveFailure(const uchar* package, uchar length) override { record('F', package, length); }

    QString kinds;
    QList<QByteArray> packages;
    bool pointerAtRxArea = true; // every report pointed at the receive area, with its size

private:
    void record(char kind, const uchar* package, uchar length)
    {
        kinds.append(QLatin1Char(kind));
        packages.append(QByteArray(reinterpret_cast<const char*>(package), length));
        if (m_protocol
            && (package != m_protocol->getRxPackage() || m_protocol->packageSize(false) != length
                || length != package[2] + 3))
            pointerAtRxArea = false;
    }

    ZUProtocolBase* m_protocol;
};

// A flight-controller object with nothing but the base class behaviour.
class FcsStub : public ZUFcsProtocolBase {
public:
    FcsStub() { m_header = 0x0EAB; }
    ZUProtocolBase* clone() override { return nullptr; }
    QString getOutputString() const override { return QString(); }
    int fromBuffer(const uchar*, uchar) override { return 0; }
    bool isExtern() const override { return false; }
};

// A built record against the expected bytes; expected empty: null, with len unchanged.
inline void compareBuilt(const uchar* r, uchar len, int lenIn, const QByteArray& expected)
{
    if (expected.isEmpty()) {
        QVERIFY(!r);
        QCOMPARE(int(len), lenIn);
        return;
    }
    QVERIFY(r);
    QCOMPARE(int(len), expected.size());
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(r), len), expected);
}

} // namespace packagetest
