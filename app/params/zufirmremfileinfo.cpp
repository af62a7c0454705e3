/*
 * Converts firmware release entries and the time of the last reminder to and from DOM elements,
 * and tells whether that reminder fell on the current day. ZuFirmRemFileInfo owns its items
 * through raw pointers and deletes them on removal, clearing, loading and destruction. Saving
 * stamps the time and rebuilds the item elements from the list; loading discards the current list
 * before reading. The static helpers edit the tree in place, so saving again into the same parent
 * replaces texts and does not add to them.
 */
#include "zufirmremfileinfo.h"

#include <QDateTime>
#include <QDomDocument>
#include <QDomElement>

namespace {

// The first child element of that name, created and appended when there is none.
QDomElement childElement(QDomNode& parent, const QString& name, QDomDocument& doc)
{
    // QDomElement is a handle to a shared node, so what a caller does to the returned element
    // changes the document itself.
    QDomElement element = parent.firstChildElement(name);
    if (element.isNull()) {
        element = doc.createElement(name);
        parent.appendChild(element);
    }
    return element;
}

void removeChildren(QDomNode& node)
{
    while (!node.firstChild().isNull())
        node.removeChild(node.firstChild());
}

void removeChildElements(QDomNode& parent, const QString& name)
{
    QDomElement element = parent.firstChildElement(name);
    while (!element.isNull()) {
        // The successor is fetched before the removal, because a removed element no longer has
        // siblings to continue from.
        const QDomElement next = element.nextSiblingElement(name);
        parent.removeChild(element);
        element = next;
    }
}

// Replaces the content of the named child element with one text node.
void setChildText(QDomNode& parent, const QString& name, const QString& text, QDomDocument& doc)
{
    QDomElement element = childElement(parent, name, doc);
    // Without this the new text would be appended to the old one on a second save.
    removeChildren(element);
    element.appendChild(doc.createTextNode(text));
}

} // namespace

uint ZuFirmwareItem::versionNumberOf(const QString& version)
{
    // Empty parts are dropped before counting: "1.2" has two parts and gives 0, while "1..2.3"
    // still counts as three.
    const QStringList parts = version.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    if (parts.size() != 3) return 0;
    const uint first = parts[0].toUInt();
    const uint second = parts[1].toUInt();
    const uint third = parts[2].toUInt();
    // The limits keep each part inside its own bits, so that comparing two numbers compares the
    // versions part by part. "1.2.3" gives 16777216 + 131072 + 3 = 16908291.
    if (first > 255 || second > 255 || third > 65535) return 0;
    return (first << 24) + (second << 16) + third;
}

bool ZuFirmwareItem::loadFromElement(const QDomElement& item)
{
    // Only content and versionNumber are reset here; version, date and level keep their earlier
    // values when their element is absent.
    content.clear();
    versionNumber = 0;
    // A missing or non-numeric attribute gives 0, not the 255 of a newly built item.
    type = item.attribute(QStringLiteral("type")).toUInt();
    const QDomElement versionElement = item.firstChildElement(QStringLiteral("version"));
    if (!versionElement.isNull()) {
        version = versionElement.text().trimmed();
        versionNumber = versionNumberOf(version);
    }
    const QDomElement dateElement = item.firstChildElement(QStringLiteral("date"));
    if (!dateElement.isNull()) date = dateElement.text().trimmed();
    const QDomElement levelElement = item.firstChildElement(QStringLiteral("level"));
    if (!levelElement.isNull()) level = levelElement.text().trimmed().toUInt();
    const QDomElement contentElement = item.firstChildElement(QStringLiteral("content"));
    if (!contentElement.isNull()) {
        // Element children only: a comment or text node would give a key that is no element name.
        for (QDomElement node = contentElement.firstChildElement(); !node.isNull(); node = node.nextSiblingElement()) {
            QStringList lines;
            for (QDomNode line = node.firstChild(); !line.isNull(); line = line.nextSibling()) {
                // Text and comment nodes between the lines have other node names and are passed
                // over.
                if (line.nodeName().trimmed() == QLatin1String("li")) lines.append(line.toElement().text().trimmed());
            }
            // insert() replaces, so of two children with the same name the later one's lines
            // remain.
            content.insert(node.nodeName().trimmed(), lines);
        }
    }
    return true;
}

void ZuFirmwareItem::saveToElement(QDomElement& item, QDomDocument& doc) const
{
    item.setAttribute(QStringLiteral("type"), QString::number(type));
    setChildText(item, QStringLiteral("version"), version, doc);
    setChildText(item, QStringLiteral("date"), date, doc);
    setChildText(item, QStringLiteral("level"), QString::number(level), doc);
    QDomElement contentElement = childElement(item, QStringLiteral("content"), doc);
    for (auto it = content.constBegin(); it != content.constEnd(); ++it) {
        // The key becomes an element name, so it has to be a valid XML name. QMap iterates in
        // ascending key order, which is therefore the order of newly created elements.
        QDomElement keyElement = childElement(contentElement, it.key(), doc);
        removeChildElements(keyElement, QStringLiteral("li"));
        for (const QString& line : it.value()) {
            QDomElement li = doc.createElement(QStringLiteral("li"));
            li.appendChild(doc.createTextNode(line));
            keyElement.appendChild(li);
        }
    }
}

ZuFirmRemFileInfo::~ZuFirmRemFileInfo()
{
    clearItems();
}

ZuFirmwareItem* ZuFirmRemFileInfo::item(int index) const
{
    // The list keeps ownership; the pointer is valid until the item is removed or the list is
    // cleared or reloaded.
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

void ZuFirmRemFileInfo::addItem(ZuFirmwareItem* item)
{
    // Takes ownership: the item must come from new and be added only once, since clearItems
    // deletes every pointer in the list.
    if (item) m_items.append(item);
}

bool ZuFirmRemFileInfo::removeItem(int index)
{
    if (index < 0 || index >= m_items.size()) return false;
    // Later items move down by one index.
    delete m_items.takeAt(index);
    return true;
}

void ZuFirmRemFileInfo::clearItems()
{
    qDeleteAll(m_items);
    // qDeleteAll frees the items but leaves their pointers in the list, so the list has to be
    // emptied as well.
    m_items.clear();
}

void ZuFirmRemFileInfo::setClock(Clock clock)
{
    // A null clock brings back the system time.
    m_clock = clock;
}

bool ZuFirmRemFileInfo::isRemindedToday() const
{
    // The value is -1 until a save or load sets it, and 0 after loading a stamp that is not a
    // number.
    if (m_lastRemindTime <= 0) return false;
    const qint64 now = m_clock ? m_clock() : QDateTime::currentMSecsSinceEpoch();
    // Calendar dates are compared, not elapsed time: a reminder at 23:59 no longer counts two
    // minutes later.
    const QString format = QStringLiteral("dd.MM.yyyy");
    return QDateTime::fromMSecsSinceEpoch(m_lastRemindTime).toString(format)
        == QDateTime::fromMSecsSinceEpoch(now).toString(format);
}

bool ZuFirmRemFileInfo::saveToElement(QDomNode& parent, QDomDocument& doc)
{
    // Saving counts as reminding: the member changes too, so isRemindedToday() holds afterwards
    // for the rest of the day.
    m_lastRemindTime = m_clock ? m_clock() : QDateTime::currentMSecsSinceEpoch();
    setChildText(parent, QStringLiteral("TimeStamp"), QString::number(m_lastRemindTime), doc);
    // Earlier item elements go first, otherwise each save would add the whole list again.
    removeChildElements(parent, QStringLiteral("item"));
    for (const ZuFirmwareItem* item : qAsConst(m_items)) {
        QDomElement element = doc.createElement(QStringLiteral("item"));
        parent.appendChild(element);
        item->saveToElement(element, doc);
    }
    return true;
}

bool ZuFirmRemFileInfo::loadFromElement(const QDomNode& parent)
{
    clearItems();
    const QDomElement stamp = parent.firstChildElement(QStringLiteral("TimeStamp"));
    // Without a TimeStamp element the previous reminder time stays, although the items are already
    // gone.
    if (!stamp.isNull()) m_lastRemindTime = qint64(stamp.text().trimmed().toULongLong());
    for (QDomElement element = parent.firstChildElement(QStringLiteral("item")); !element.isNull();
         element = element.nextSiblingElement(QStringLiteral("item"))) {
        auto* item = new ZuFirmwareItem;
        item->loadFromElement(element);
        m_items.append(item);
    }
    return true;
}
