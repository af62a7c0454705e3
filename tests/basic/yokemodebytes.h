#pragma once
// Byte builders of the remote-control page's tests.
#include <QByteArray>

#include <initializer_list>

namespace yoketest {

// Little-endian floats one after the other.
inline QByteArray floats(std::initializer_list<float> values)
{
    QByteArray b;
    for (float v : values)
        b.append(reinterpret_cast<const char*>(&v), sizeof v);
    return b;
}

// size bytes counting up from first.
inline QByteArray counting(int size, int first)
{
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = char(first + i);
    return b;
}

} // namespace yoketest
