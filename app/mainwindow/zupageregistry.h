#pragma once
// The window's page table: one row per page, with the vehicle types that have it, its list
// caption, the factory that makes it, its places in download-all and upload-all, in the parameter
// file and in the version hand-over, and what the session asks of it once made (link loss, the
// close). The factories need the session's parts (ZuPageHost), never the session; the session
// builds its pages from the table. The rows are written with the builder of zupageregistry.cpp:
// a row's hooks are made for the class its factory makes.
#include "zukvprotocol_global.h"
#include "zupageids.h"
#include "zuparafileexchange.h"

#include <QObject>
#include <QVector>

class DownUpTaskItem;
class MsgLooper;
class QWidget;
class TelemetryFeed;
class TelemetryWidget;
class ZUPrivateWidget;
class ZuDownUpAllTask;

// What pages say to the session and the session to them.
class ZuPageHub : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // The session asks the version page for the firmware version type.
    void versionTypeAsked();
    // The version page's requests: import (flag) and export of the parameter file, and its
    // version type synced.
    void importAsked(bool importFlag);
    void exportAsked();
    void versionTypeSynced();
    // The basic page's telemetry period.
    void telemetryPeriodSet(int period);
};

// The session's parts a page is made with.
struct ZuPageHost {
    QWidget* parent = nullptr;
    MsgLooper* looper = nullptr;
    PROTOCOL_TYPE vehicleType = PROTOCOL_NONE;
    TelemetryWidget* telemetry = nullptr; // the telemetry page (made first; null: none)
    ZuPageHub* hub = nullptr;
};

template <class P> class ZuPageRowOf;

// One row of the page table. A hook is called only on a page the row's factory made.
class ZuPageRow {
public:
    using Factory = ZUPrivateWidget* (*)(const ZuPageHost& host);

    // A row of no page, with no hooks.
    constexpr ZuPageRow() = default;

    constexpr ZuPageIds::Page page() const { return m_page; }
    // The list caption's key (ZUKVMainWindow context).
    const char* captionKey() const { return m_caption; }
    // The vehicle types that have the page (ZuPageRegistry::Vehicles bits).
    int vehicles() const { return m_vehicles; }
    // Makes the page; null when there is none to show (a container left empty).
    ZUPrivateWidget* make(const ZuPageHost& host) const { return m_make ? m_make(host) : nullptr; }
    bool hasFactory() const { return m_make != nullptr; }

    // The telemetry page: the other pages hear its feed and the bottom bar shows its values; it
    // is never listed. Null for the other rows.
    TelemetryWidget* telemetryOf(ZUPrivateWidget* page) const
    {
        return m_telemetry && page ? m_telemetry(page) : nullptr;
    }
    bool isTelemetry() const { return m_telemetry != nullptr; }
    bool listed() const { return !isTelemetry(); }
    // A container that hears the telemetry page's feed.
    bool hearsTelemetry() const { return m_hear != nullptr; }
    void hear(ZUPrivateWidget* page, TelemetryFeed* feed) const
    {
        if (m_hear && page && feed) m_hear(page, feed);
    }

    // Its place in download-all (-1: none; lower places go first) and whether upload-all sends
    // it (the version and device pages do not).
    int batchPlace() const { return m_batchPlace; }
    bool uploads() const { return m_uploads; }
    void joinBatch(ZUPrivateWidget* page, ZuDownUpAllTask& batch) const;

    // Its place in the parameter file (-1: none; export and import go by it, the version
    // object is read first), the failure tip's line when its part cannot be read (ZUKVMainWindow
    // context), the progress once its part is saved and loaded, and whether the import's flag
    // is handed to it.
    int filePlace() const { return m_filePlace; }
    const char* fileFailureKey() const { return m_failureKey; }
    int savedProgress() const { return m_savedProgress; }
    int loadedProgress() const { return m_loadedProgress; }
    bool takesImportFlag() const { return m_takesImportFlag; }
    // The part of a page at this row's place: its page, flags, failure line and progress (the
    // import message and flag are the page's).
    ZuParaFileExchange::PartHandler filePart(ZUPrivateWidget* page) const;
    void joinFile(ZUPrivateWidget* page, ZuParaFileExchange& file) const
    {
        if (m_file && page) m_file(*this, page, file);
    }

    // Its place in the version hand-over (-1: not told; lower places are told first).
    int versionPlace() const { return m_versionPlace; }
    void tellVersionType(ZUPrivateWidget* page) const
    {
        if (m_versionType && page) m_versionType(page);
    }
    // The link is gone.
    bool hearsLinkLoss() const { return m_linkLost != nullptr; }
    void tellLinkLost(ZUPrivateWidget* page) const
    {
        if (m_linkLost && page) m_linkLost(page);
    }
    // The session closes: outputs released within waitMs.
    bool hearsClosing() const { return m_closing != nullptr; }
    void tellClosing(ZUPrivateWidget* page, int waitMs) const
    {
        if (m_closing && page) m_closing(page, waitMs);
    }

protected:
    template <class P> friend class ZuPageRowOf;
    using Told = void (*)(ZUPrivateWidget* page);

    constexpr explicit ZuPageRow(ZuPageIds::Page page)
        : m_page(page)
    {
    }

    ZuPageIds::Page m_page = ZuPageIds::PageCount;
    const char* m_caption = "";
    int m_vehicles = 0;
    Factory m_make = nullptr;
    TelemetryWidget* (*m_telemetry)(ZUPrivateWidget* page) = nullptr;
    void (*m_hear)(ZUPrivateWidget* page, TelemetryFeed* feed) = nullptr;
    DownUpTaskItem* (*m_item)(ZUPrivateWidget* page) = nullptr;
    int m_batchPlace = -1;
    bool m_uploads = true;
    void (*m_file)(const ZuPageRow& row, ZUPrivateWidget* page, ZuParaFileExchange& file) = nullptr;
    int m_filePlace = -1;
    const char* m_failureKey = "";
    int m_savedProgress = 0;
    int m_loadedProgress = 0;
    bool m_takesImportFlag = false;
    int m_versionPlace = -1;
    Told m_versionType = nullptr;
    Told m_linkLost = nullptr;
    void (*m_closing)(ZUPrivateWidget* page, int waitMs) = nullptr;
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

    // The row of each page, in page order.
    static const QVector<ZuPageRow>& rows();
    static const ZuPageRow& row(Page page);
    // The rows of a vehicle type, in building order: its telemetry page first (never listed),
    // then the listed pages top to bottom (the device-parameter entry is hidden unless its mode
    // is on).
    static QVector<ZuPageRow> pagesOf(PROTOCOL_TYPE vehicleType);
    // The pages listed for a vehicle type, top to bottom.
    static QVector<int> listedPages(PROTOCOL_TYPE vehicleType);
    // The rows of a vehicle type told of a new firmware version type, in the order they are told.
    static QVector<ZuPageRow> versionOrder(PROTOCOL_TYPE vehicleType);

    // The list caption's key of a page (ZUKVMainWindow context); empty outside the table.
    static const char* pageCaptionKey(int page);
    // The caption translated.
    static QString pageCaption(int page);
};
