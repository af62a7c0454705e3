#pragma once
// Process-wide application state: vehicle type, firmware version, language,
// switches, motor descriptions, the import's over-range list and the registry.
#include "zufirmremfileinfo.h"
#include "zuplaneparamanage.h"

#include "ZUKVProtocol/zufcsprotocolbase.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

struct MotorPropInfo {
    QString eleTone;
    QString motor;
    QString propeller;
    int diameter = 0;
    int pitch = 0;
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
    // from a file alike.
    void addOverRangedParaInfo(const QString& text)
    {
        if (!m_overRanged.contains(text)) m_overRanged.append(text);
    }
    // The same, with how to make the entry again: overRangeText remakes it in the language of
    // the moment, overRangeLogText in the operation log's English.
    void addOverRangedParaInfo(
        const QString& text, std::function<QString()> remake, std::function<QString()> logged = {});
    // The entry in the language of the moment: made again where it came with a way to, as it
    // came otherwise.
    QString overRangeText(const QString& entry);
    QStringList overRangeTexts(const QStringList& entries);
    // The entry as the log gives it: in English where it came with a way to, as it came otherwise.
    QString overRangeLogText(const QString& entry) const;
    QStringList overRangeLogTexts(const QStringList& entries) const;
    bool hasOverRangedParaInfo() const { return !m_overRanged.isEmpty(); }
    QStringList* getOverRangedParaInfo() { return &m_overRanged; }
    void clearOverRangedParaInfo() { m_overRanged.clear(); }
    // Who shows the over-range list after a download (the main window); unset: nobody, and the
    // list keeps its entries.
    void setOverRangeNotice(std::function<void(const QStringList& entries)> show)
    {
        m_overRangeNotice = std::move(show);
    }
    // After a page download or a download-all: the list, each entry once, goes to the notice
    // when it holds any, and is emptied.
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
    QStringList m_overRanged;
    // How each entry text (in every language it was made in) is made again; kept for the
    // session, as the lists shown last may be opened again.
    struct OverRangeRemake {
        std::function<QString()> shown;
        std::function<QString()> logged;
    };
    QHash<QString, std::shared_ptr<const OverRangeRemake>> m_overRangeRemakes;
    std::function<void(const QStringList&)> m_overRangeNotice;
    bool m_devParaAdMode = false;
    MotorPropInfo m_mrMotor;
    MotorPropInfo m_fwMotor;

protected:
    ZuKeldroInstance() = default; // tests build their own
};
