/*
 * Each arrival overwrites the oldest slot of a ring, and the rate is found by walking back from
 * the newest slot until a stamp falls outside the window. That early stop relies on events being
 * added in time order; against epoch times, the zeroed stamps left by a reset end the walk too.
 */
#include "linkrxstatistics.h"

#include <QDateTime>

#include <cstring>

LinkRxStatistics::LinkRxStatistics()
{
    reset();
    (void)m_spare;
}

void LinkRxStatistics::reset()
{
    std::memset(m_stamps, 0, sizeof m_stamps);
    std::memset(m_flags, 0, sizeof m_flags);
    m_write = 0;
}

void LinkRxStatistics::setWindow(int ms)
{
    if (ms > 0) m_window = ms;
}

void LinkRxStatistics::addRxEvent(tdu1 flag)
{
    addRxEvent(flag, QDateTime::currentMSecsSinceEpoch());
}

void LinkRxStatistics::addRxEvent(tdu1 flag, qint64 nowMs)
{
    m_stamps[m_write] = nowMs;
    m_flags[m_write] = flag;
    m_write = (m_write + 1) % EntryCount;
}

bool LinkRxStatistics::getRxRate(int& flagged, int& unflagged) const
{
    return getRxRate(flagged, unflagged, QDateTime::currentMSecsSinceEpoch());
}

bool LinkRxStatistics::getRxRate(int& flagged, int& unflagged, qint64 nowMs) const
{
    int on = 0;
    int off = 0;
    int index = m_write == 0 ? EntryCount - 1 : m_write - 1;
    for (int i = 0; i < EntryCount; ++i) {
        if (nowMs - m_stamps[index] > m_window) break;
        if (m_flags[index])
            ++on;
        else
            ++off;
        index = index == 0 ? EntryCount - 1 : index - 1;
    }
    // With the defaults, 5 * 1000 / 10 / 500 gives 1, so 12 entries show as 12; a 1000 ms window
    // gives 0.5 and shows 6.
    const double factor = double(m_scale) * 1000.0 / 10.0 / double(m_window);
    flagged = int(on * factor + 0.5);
    unflagged = int(off * factor + 0.5);
    return flagged + unflagged > 0;
}
