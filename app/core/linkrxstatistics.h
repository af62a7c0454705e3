#pragma once
// Recent package arrivals for the link-state display: a ring of 50 stamps and the scaled count
// of those younger than the window. GUI thread only.
#include "zukvprotocol_global.h"

#include <QtGlobal>

class LinkRxStatistics {
public:
    enum { EntryCount = 50 };

    LinkRxStatistics();

    void addRxEvent(tdu1 flag);
    void addRxEvent(tdu1 flag, qint64 nowMs);
    // Scaled counts of the flagged and unflagged entries within the window; true when any.
    bool getRxRate(int& flagged, int& unflagged) const;
    bool getRxRate(int& flagged, int& unflagged, qint64 nowMs) const;
    void reset();

    // A window of 0 or less is refused (the rate divides by it).
    void setWindow(int ms);
    void setScaleFactor(int factor) { m_scale = factor; }
    int window() const { return m_window; }
    int scaleFactor() const { return m_scale; }

private:
    qint64 m_stamps[EntryCount];
    quint8 m_flags[EntryCount];
    int m_write = 0;
    int m_spare = 10;
    int m_window = 500;
    int m_scale = 5;
};
