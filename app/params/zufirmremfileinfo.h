#pragma once
// Firmware update-reminder information: the known releases and the time of the
// last reminder, with their XML form.
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class QDomDocument;
class QDomElement;
class QDomNode;

class ZuFirmwareItem {
public:
    ZuFirmwareItem() = default;
    virtual ~ZuFirmwareItem() = default;

    bool loadFromElement(const QDomElement& item);
    void saveToElement(QDomElement& item, QDomDocument& doc) const;

    // (first << 24) + (second << 16) + third of a three-part version text; 0
    // for another number of parts or a part beyond 255, 255 and 65535.
    static uint versionNumberOf(const QString& version);

    uint type = 255;
    QString version;
    QString date;
    QMap<QString, QStringList> content; // lines by key
    uint level = 5;
    uint versionNumber = 0;
};

class ZuFirmRemFileInfo {
public:
    using Clock = qint64 (*)(); // milliseconds since the epoch

    ZuFirmRemFileInfo() = default;
    virtual ~ZuFirmRemFileInfo();
    ZuFirmRemFileInfo(const ZuFirmRemFileInfo&) = delete;
    ZuFirmRemFileInfo& operator=(const ZuFirmRemFileInfo&) = delete;

    int itemCount() const { return m_items.size(); }
    ZuFirmwareItem* item(int index) const;
    void addItem(ZuFirmwareItem* item);
    bool removeItem(int index);
    void clearItems();

    qint64 lastRemindTime() const { return m_lastRemindTime; }
    // Whether the last reminder fell on today's local date.
    bool isRemindedToday() const;

    // Stamps the reminder time with now and writes it and the items under
    // parent, replacing what an earlier save left there.
    bool saveToElement(QDomNode& parent, QDomDocument& doc);
    bool loadFromElement(const QDomNode& parent);

    // The source of "now" (the wall clock unless replaced).
    void setClock(Clock clock);

private:
    QList<ZuFirmwareItem*> m_items;
    qint64 m_lastRemindTime = -1;
    Clock m_clock = nullptr;
};
