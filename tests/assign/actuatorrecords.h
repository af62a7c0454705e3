#pragma once
// Actuator channel records of the assignment tests: the 9-byte record and the registry keys of
// the two channel families.
#include <QByteArray>
#include <QString>

namespace acttest {

// Three U16 positions, the reverse byte and the U16 unload position, little-endian.
inline QByteArray record(int posMax, int posMid, int posMin, int reverse = 0, int unload = 1000)
{
    QByteArray b(9, '\0');
    auto put = [&b](int at, int v) {
        b[at] = char(v & 0xFF);
        b[at + 1] = char((v >> 8) & 0xFF);
    };
    put(0, posMax);
    put(2, posMid);
    put(4, posMin);
    b[6] = char(reverse);
    put(7, unload);
    return b;
}

// The middle position of a record (0 for a record of another size).
inline int posMid(const QByteArray& b)
{
    return b.size() == 9 ? quint8(b[2]) | quint8(b[3]) << 8 : 0;
}

inline QString pwmKey(int n)
{
    return QStringLiteral("Taluno.keldro.adjctrl.ActuatorPWMInfo.PWM%1").arg(n);
}

inline QString sbusKey(int n)
{
    return QStringLiteral("Taluno.keldro.adjctrl.ActuatorSBUSInfo.SBUS%1").arg(n);
}

} // namespace acttest
