#pragma once
// Process-wide application state: vehicle type, firmware version, language,
// switches, motor descriptions, the import's over-range list and the registry.
#include "zufirmremfileinfo.h"
#include "zuplaneparamanage.h"

#include "zutext.h"

#include "ZUKVProtocol/zufcsprotocolbase.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

struct MotorPropInfo {
    QString eleTone;
    QString motor;
    QString propeller;
    int diameter = 0;
    int pitch = 0;
};

// A value outside its range or not finite, as the pages list it: its text of keys and the record
// read that listed it (empty: none, as a file's).
struct ZuOverRangeEntry {
    ZuText text;
    QString origin;
};

class ZuKeldroInstance {
public:
    enum { InfoRecordSize = 16 };

    static ZuKeldroInstance* instance();
    virtual ~ZuKeldroInstance() = default;
    ZuKeldroInstance(const ZuKeldroInstance&) = delete;
    ZuKeldroInstance& operator=(const ZuKeldroInstance&) = delete;

    void setAdvancedFeature(bool on) { m_advancedFeature = on; }
    bool getAdvancedFeature() const { return m_advancedFeature; }
    void setSpareFlag(bool on) { m_spareFlag = on; }
    bool getSpareFlag() const { return m_spareFlag; }
    void setDevParaAdMode(bool on) { m_devParaAdMode = on; }
    bool getDevParaAdMode() const { return m_devParaAdMode; }

    // Stores the vehicle type and rebuilds the registry for it.
    bool setProtocolType(PROTOCOL_TYPE type);
    PROTOCOL_TYPE getProtocolType() const { return m_protocolType; }

    void setGNCVer(const tVer* ver);
    tVer* getGNCVer() { return &m_gncVer; }

    void setLanguage(const QString& language);
    QString getLanguage() const { return m_language; }

    // Each entry once: two fields of the same caption make one entry, from the controller and
    // from a file alike. A text of no key is the same in every language.
    void addOverRangedParaInfo(const QString& text) { addOverRangedParaInfo(ZuText::plain(text)); }
    // A text of keys, rendered where it is shown or logged; origin names the record read that
    // listed it (empty: none).
    void addOverRangedParaInfo(const ZuText& text, const QString& origin = QString());
    // The record of origin was read: what it listed before is no longer out of range unless
    // this read lists it again (at the next notice).
    void noteOverRangeRead(const QString& origin);
    // Where the list stands, to drop what was listed since.
    int overRangeMark() const { return int(m_overRanged.size()); }
    void dropOverRangeSince(int mark);
    // The texts listed since mark, in the language shown.
    QStringList overRangeTextsSince(int mark) const;
    bool hasOverRangedParaInfo() const;
    // The entries in the language shown.
    const QStringList* getOverRangedParaInfo() const;
    QList<ZuOverRangeEntry> overRangedEntries() const;
    // The records read since the list was emptied.
    QStringList overRangeReads() const;
    void clearOverRangedParaInfo()
    {
        m_overRanged.clear();
        m_overRangedTexts.clear();
    }
    // Who shows the over-range list after a download (the main window): the entries listed and
    // the records read since the last notice. Unset: nobody, and the list keeps its entries.
    using OverRangeNotice = std::function<void(const QList<ZuOverRangeEntry>& entries, const QStringList& read)>;
    void setOverRangeNotice(OverRangeNotice show) { m_overRangeNotice = std::move(show); }
    // After a page download or a download-all: what was listed and read goes to the notice
    // when there is any, and the list is emptied.
    void noticeOverRange();

    void setMotorPropInfo(const MotorPropInfo& info, bool multirotor);
    bool getMotorPropInfo(MotorPropInfo& out, bool multirotor) const;

    // Controller model index of the firmware-type code; 0 outside the table.
    int getGNCModel() const;
    // Stored version minus major.minor.patch (each part weighted 65536, 256, 1).
    int compareGNCVer(int major, int minor, int patch) const;

    bool isQKGNC() const;
    bool isN7GNC() const;
    bool isHILGNC() const;
    bool isN8GNC() const;
    bool isN9GNC() const;
    bool isN85GNC() const;
    bool isGNC80() const;

    void setInfoRecord(const uchar* record); // InfoRecordSize bytes
    QString infoRecordText() const;

private:
    bool m_advancedFeature = false;
    bool m_spareFlag = false;
    bool m_infoRecordSet = false;
    PROTOCOL_TYPE m_protocolType = PROTOCOL_NONE;

public:
    ZuFirmRemFileInfo firmRemFileInfo;

private:
    tVer m_gncVer = {};
    uchar m_infoRecord[InfoRecordSize] = {};
    QString m_language = QStringLiteral("zh_CN");

public:
    ZuPlaneParaManage paraManage;

private:
    // The entries in the order listed; an entry of no text marks a record read.
    QList<ZuOverRangeEntry> m_overRanged;
    QStringList m_overRangedTexts; // each entry's text as it was listed (empty: a read), once
    mutable QStringList m_overRangedShown;
    OverRangeNotice m_overRangeNotice;
    bool m_devParaAdMode = false;
    MotorPropInfo m_mrMotor;
    MotorPropInfo m_fwMotor;

protected:
    ZuKeldroInstance() = default; // tests build their own
};
