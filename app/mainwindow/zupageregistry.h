#pragma once
// The window's page table: for each page its id, the vehicle types that have it, the factory
// that makes it and what the window asks of it once made (the version hand-over, link loss, the
// parameter file, the close). The factories need the window's parts (ZuPageHost), never the
// window; the window builds its pages from the table (zukvmainwindowpages.cpp).
#include "zukvprotocol_global.h"
#include "zupageids.h"

#include <QObject>
#include <QVector>

class MsgLooper;
class QWidget;
class ZUPrivateWidget;
class ZuDownUpAllTask;
class ZuParaFileExchange;

// What pages say to the window and the window to them.
class ZuPageHub : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // The window asks the version page for the firmware version type.
    void versionTypeAsked();
    // The version page's requests: import (flag) and export of the parameter file, and its
    // version type synced.
    void importAsked(bool importFlag);
    void exportAsked();
    void versionTypeSynced();
    // The basic page's telemetry period.
    void telemetryPeriodSet(int period);
};

// The window's parts a page is made with.
struct ZuPageHost {
    QWidget* parent = nullptr;
    MsgLooper* looper = nullptr;
    ZuDownUpAllTask* batch = nullptr;
    ZUPrivateWidget* telemetry = nullptr; // the telemetry page (made first; null: none)
    ZuPageHub* hub = nullptr;
};

struct ZuPageRegistry : ZuPageIds {
    // A set of vehicle types: one bit per PROTOCOL_TYPE, OnUnknown for a type outside them.
    enum Vehicles {
        OnUnknown = 1 << protocolTypeCode(PROTOCOL_NONE),
        OnMR = 1 << protocolTypeCode(PROTOCOL_FCS_MR),
        OnFW = 1 << protocolTypeCode(PROTOCOL_FCS_FW),
        OnQP = 1 << protocolTypeCode(PROTOCOL_FCS_QP),
        OnEvery = OnUnknown | OnMR | OnFW | OnQP,
    };
    static int vehicleBit(PROTOCOL_TYPE vehicleType);

    // Makes a page (null when its area is not in this build: a listed page is then a
    // placeholder entry).
    using Factory = ZUPrivateWidget* (*)(const ZuPageHost& host);
    // What the window asks of a made page; null: nothing.
    using Told = void (*)(ZUPrivateWidget* page);
    using FileJoin = void (*)(ZUPrivateWidget* page, ZuParaFileExchange& file);
    using Closing = void (*)(ZUPrivateWidget* page, int waitMs);
    struct Entry {
        Page page;
        int vehicles; // Vehicles bits
        Factory make;
        bool hearsTelemetry; // a container that hears the telemetry page's feed
        Told versionType = nullptr; // told of a new firmware version type
        Told linkLost = nullptr; // the link is gone
        FileJoin file = nullptr; // its parts and copy hooks in the parameter file
        Closing closing = nullptr; // the window closes: outputs released within waitMs
    };

    // The rows of a vehicle type, in building order: its telemetry page first (never listed),
    // then the listed pages top to bottom (the device-parameter entry is hidden unless its mode
    // is on).
    static QVector<Entry> pagesOf(PROTOCOL_TYPE vehicleType);
    // The pages listed for a vehicle type, top to bottom.
    static QVector<int> listedPages(PROTOCOL_TYPE vehicleType);
    // The pages told of a new firmware version type, in the order they are told.
    static QVector<int> versionHandOverPages();
};
