#pragma once
// The window's page table: for each page its id, its list caption, the vehicle types that have
// it and the window function that makes it; the pages told of a new firmware version type. The
// window builds its pages from the table (zukvmainwindowpages.cpp); the batch task names them by
// their captions.
#include "zukvprotocol_global.h"

#include <QString>
#include <QVector>

class ZUKVMainWindow;
class ZUPrivateWidget;

struct ZuPageRegistry {
    enum Page { PageTelemetry, PageBasic, PageAdvanced, PageMR, PageFW, PageCaliMag, PageInfo, PageDevPara, PageCount };

    // A set of vehicle types: one bit per PROTOCOL_TYPE, OnUnknown for a type outside them.
    enum Vehicles {
        OnUnknown = 1 << PROTOCOL_NONE,
        OnMR = 1 << PROTOCOL_FCS_MR,
        OnFW = 1 << PROTOCOL_FCS_FW,
        OnQP = 1 << PROTOCOL_FCS_QP,
        OnEvery = OnUnknown | OnMR | OnFW | OnQP,
    };
    static int vehicleBit(int vehicleType);

    // Makes a page on the window (null when its area is not in this build: a listed page is
    // then a placeholder entry).
    using Factory = ZUPrivateWidget* (ZUKVMainWindow::*)();
    struct Entry {
        Page page;
        int vehicles; // Vehicles bits
        Factory make;
        bool hearsTelemetry; // a container that hears the telemetry page's feed
    };

    // The rows of a vehicle type, in building order: its telemetry page first (never listed),
    // then the listed pages top to bottom (the device-parameter entry is hidden unless its mode
    // is on).
    static QVector<Entry> pagesOf(int vehicleType);
    // The pages listed for a vehicle type, top to bottom.
    static QVector<int> listedPages(int vehicleType);
    // The pages told of a new firmware version type, in the order they are told.
    static QVector<int> versionHandOverPages();
    // The list caption's key (ZUKVMainWindow context); empty outside the table.
    static const char* pageCaptionKey(int page);
    // The caption translated.
    static QString pageCaption(int page);
};
