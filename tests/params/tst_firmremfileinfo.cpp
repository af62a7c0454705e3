// Firmware update-reminder records and their XML form.
#include "kvtest.h"
#include "zufirmremfileinfo.h"

#include <QDateTime>
#include <QDomDocument>

namespace {

// Time in milliseconds since the epoch that fixedNow() hands out. It is shared by every test that
// installs that clock, so a test sets it before the call whose time matters. A value left by an
// earlier test or data row stays in force until then.
qint64 g_now = 0;
qint64 fixedNow()
{
    return g_now;
}

// Builds the stamp from local time because the rows in remindedToday_data() are about local
// calendar days. With UTC stamps, 00:01 and 23:59 could fall on a neighbouring day, depending on
// the machine's time zone.
qint64 localMsecs(int year, int month, int day, int hour, int minute)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::LocalTime).toMSecsSinceEpoch();
}

// The returned element is a handle into doc, so the caller supplies the document and keeps it
// alive. Expects well-formed XML; each call replaces what doc held before.
QDomElement itemElement(QDomDocument& doc, const QString& xml)
{
    doc.setContent(xml);
    return doc.documentElement();
}

// Looks at direct children only and takes the first match. A missing child gives an empty string,
// not an error.
QString childText(const QDomElement& parent, const QString& name)
{
    return parent.firstChildElement(name).text();
}

} // namespace

// Qt Test runs the private slots in order of declaration and pairs each "_data" slot with the test
// of the same name, so both names must change together. Q_OBJECT in a .cpp file also needs the
// .moc include at the end.
class TestFirmRemFileInfo : public QObject {
    Q_OBJECT
private slots:
    void versionNumber_data();
    void versionNumber();
    void itemDefaults();
    void itemContent();
    void listOperations();
    void remindedToday_data();
    void remindedToday();
    void saveAndLoad();
    void saveReplaces();
    void loadWithoutElements();
};

void TestFirmRemFileInfo::versionNumber_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<uint>("number");
    // The three parts are packed as 8, 8 and 16 bits: 2 * 16777216 + 1 * 65536 + 5 = 33619973.
    // This is why the limits below are 255, 255 and 65535, and why the largest version fills all
    // 32 bits.
    QTest::newRow("2.1.5") << "2.1.5" << 33619973u;
    QTest::newRow("empty part dropped") << "2..1.5" << 33619973u;
    QTest::newRow("trimmed") << " 2.1.5 " << 33619973u;
    // Anything other than three non-empty parts gives 0, the same number as a fresh item has.
    QTest::newRow("two parts") << "2.1" << 0u;
    QTest::newRow("four parts") << "2.1.5.1" << 0u;
    QTest::newRow("largest") << "255.255.65535" << 0xFFFFFFFFu;
    QTest::newRow("first over 255") << "256.0.0" << 0u;
    QTest::newRow("second over 255") << "1.256.0" << 0u;
    QTest::newRow("third over 65535") << "1.0.65536" << 0u;
}

void TestFirmRemFileInfo::versionNumber()
{
    QFETCH(QString, version);
    QFETCH(uint, number);
    QDomDocument doc;
    const QDomElement element
        = itemElement(doc, QStringLiteral("<item type=\"3\"><version>%1</version></item>").arg(version));
    ZuFirmwareItem item;
    // Loading succeeds even for a version that cannot be packed. Only the number falls to 0, while
    // the text is kept with its outer spaces trimmed, so "2..1.5" stays as written.
    QVERIFY(item.loadFromElement(element));
    QCOMPARE(item.versionNumber, number);
    QCOMPARE(item.version, version.trimmed());
    QCOMPARE(item.type, 3u);
}

void TestFirmRemFileInfo::itemDefaults()
{
    ZuFirmwareItem fresh;
    QCOMPARE(fresh.type, 255u);
    QCOMPARE(fresh.level, 5u);
    QCOMPARE(fresh.versionNumber, 0u);

    QDomDocument doc;
    ZuFirmwareItem item;
    item.loadFromElement(itemElement(doc, QStringLiteral("<item><date> 2024-01-02 </date></item>")));
    QCOMPARE(item.type, 0u); // no attribute
    QCOMPARE(item.level, 5u); // no "level" keeps it
    QCOMPARE(item.date, QStringLiteral("2024-01-02"));
    // Text that is not a number reads as 0. For the level this differs from a missing element,
    // which leaves the 5 in place.
    item.loadFromElement(itemElement(doc, QStringLiteral("<item type=\"x\"><level>high</level></item>")));
    QCOMPARE(item.type, 0u);
    QCOMPARE(item.level, 0u);
}

void TestFirmRemFileInfo::itemContent()
{
    QDomDocument doc;
    ZuFirmwareItem item;
    // Covers three things in one item: list texts are trimmed, a comment between the languages is
    // not taken for a language, and children other than "li" are ignored.
    item.loadFromElement(itemElement(doc,
        QStringLiteral("<item type=\"1\"><version>2.1.5</version><level>2</level>"
                       "<content><zh_CN><li> a </li><li>b</li></zh_CN><!-- note -->"
                       "<en_US><li>c</li><p>skipped</p></en_US></content></item>")));
    QCOMPARE(item.content.size(), 2);
    QCOMPARE(item.content.value(QStringLiteral("zh_CN")), QStringList({ "a", "b" }));
    QCOMPARE(item.content.value(QStringLiteral("en_US")), QStringList({ "c" }));

    QDomDocument out;
    QDomElement element = out.createElement(QStringLiteral("item"));
    out.appendChild(element);
    item.saveToElement(element, out);
    QCOMPARE(element.attribute(QStringLiteral("type")), QStringLiteral("1"));
    QCOMPARE(childText(element, QStringLiteral("version")), QStringLiteral("2.1.5"));
    QCOMPARE(childText(element, QStringLiteral("level")), QStringLiteral("2"));
    const QDomElement content = element.firstChildElement(QStringLiteral("content"));
    // The languages come out in key order, not in the order they were read: zh_CN was first in the
    // source, but en_US is written first.
    QCOMPARE(content.firstChildElement().tagName(), QStringLiteral("en_US"));
    QCOMPARE(content.lastChildElement().tagName(), QStringLiteral("zh_CN"));
    QCOMPARE(content.lastChildElement().elementsByTagName(QStringLiteral("li")).size(), 2);

    // Saving twice into the same element does not double the texts.
    item.saveToElement(element, out);
    // text() joins all text inside an element, so a second text node added to the old one would
    // show up here as "2.1.52.1.5".
    QCOMPARE(childText(element, QStringLiteral("version")), QStringLiteral("2.1.5"));
    QCOMPARE(content.lastChildElement().elementsByTagName(QStringLiteral("li")).size(), 2);
}

void TestFirmRemFileInfo::listOperations()
{
    ZuFirmRemFileInfo info;
    // A null item is ignored, so it takes no place in the list and the next item still gets index
    // 0.
    info.addItem(nullptr);
    QCOMPARE(info.itemCount(), 0);
    auto* first = new ZuFirmwareItem;
    auto* second = new ZuFirmwareItem;
    info.addItem(first);
    info.addItem(second);
    QCOMPARE(info.item(0), first);
    QCOMPARE(info.item(1), second);
    QVERIFY(!info.item(-1));
    QVERIFY(!info.item(2));
    QVERIFY(!info.removeItem(-1));
    QVERIFY(!info.removeItem(2));
    QCOMPARE(info.itemCount(), 2);
    QVERIFY(info.removeItem(0));
    // Removing an item moves the later ones down by one, so indexes held from before are no longer
    // valid.
    QCOMPARE(info.item(0), second);
    info.clearItems();
    QCOMPARE(info.itemCount(), 0);
}

void TestFirmRemFileInfo::remindedToday_data()
{
    QTest::addColumn<qint64>("stamp"); // 0: never saved
    QTest::addColumn<qint64>("now");
    QTest::addColumn<bool>("reminded");
    const qint64 noon = localMsecs(2024, 5, 10, 12, 0);
    QTest::newRow("never") << qint64(0) << noon << false;
    QTest::newRow("same moment") << noon << noon << true;
    QTest::newRow("early the same day") << localMsecs(2024, 5, 10, 0, 1) << noon << true;
    // The stamp is almost twelve hours after "now" and still counts, since the calendar date
    // decides and not the elapsed time. The row a year before has the same day and month, so the
    // year must be compared too.
    QTest::newRow("late the same day") << localMsecs(2024, 5, 10, 23, 59) << noon << true;
    QTest::newRow("day before") << localMsecs(2024, 5, 9, 23, 59) << noon << false;
    QTest::newRow("a year before") << localMsecs(2023, 5, 10, 12, 0) << noon << false;
}

void TestFirmRemFileInfo::remindedToday()
{
    QFETCH(qint64, stamp);
    QFETCH(qint64, now);
    QFETCH(bool, reminded);
    ZuFirmRemFileInfo info;
    info.setClock(&fixedNow);
    QVERIFY(!info.isRemindedToday());
    if (stamp != 0) {
        g_now = stamp;
        QDomDocument doc;
        QDomElement parent = doc.createElement(QStringLiteral("Qp"));
        doc.appendChild(parent);
        // Saving is what records the reminder: it takes the time from the clock, so g_now has to
        // hold the stamp first and is moved to "now" only afterwards.
        QVERIFY(info.saveToElement(parent, doc));
        QCOMPARE(info.lastRemindTime(), stamp);
    }
    g_now = now;
    QCOMPARE(info.isRemindedToday(), reminded);
}

void TestFirmRemFileInfo::saveAndLoad()
{
    g_now = 1715342400000;
    ZuFirmRemFileInfo info;
    info.setClock(&fixedNow);
    auto* item = new ZuFirmwareItem;
    item->type = 2;
    item->version = QStringLiteral("2.1.5");
    item->date = QStringLiteral("2024-05-10");
    item->level = 1;
    item->content.insert(QStringLiteral("en_US"), { QStringLiteral("fix") });
    info.addItem(item);
    info.addItem(new ZuFirmwareItem);

    QDomDocument doc;
    QDomElement parent = doc.createElement(QStringLiteral("Fw"));
    doc.appendChild(parent);
    info.saveToElement(parent, doc);
    QCOMPARE(childText(parent, QStringLiteral("TimeStamp")), QStringLiteral("1715342400000"));

    QDomDocument reread;
    // Goes through text and a second document, so that only what was really written can come back.
    QVERIFY(reread.setContent(doc.toString()));
    ZuFirmRemFileInfo loaded;
    QVERIFY(loaded.loadFromElement(reread.documentElement()));
    QCOMPARE(loaded.lastRemindTime(), qint64(1715342400000));
    QCOMPARE(loaded.itemCount(), 2);
    const ZuFirmwareItem* back = loaded.item(0);
    QCOMPARE(back->type, 2u);
    QCOMPARE(back->version, QStringLiteral("2.1.5"));
    // The number was never set on the saved item; loading works it out from the version text.
    QCOMPARE(back->versionNumber, 33619973u);
    QCOMPARE(back->date, QStringLiteral("2024-05-10"));
    QCOMPARE(back->level, 1u);
    QCOMPARE(back->content.value(QStringLiteral("en_US")), QStringList { QStringLiteral("fix") });
    // A missing type attribute would load as 0, so 255 shows that the default was written out.
    QCOMPARE(loaded.item(1)->type, 255u);
}

void TestFirmRemFileInfo::saveReplaces()
{
    ZuFirmRemFileInfo info;
    info.setClock(&fixedNow);
    info.addItem(new ZuFirmwareItem);
    info.addItem(new ZuFirmwareItem);
    QDomDocument doc;
    QDomElement parent = doc.createElement(QStringLiteral("Mr"));
    doc.appendChild(parent);
    g_now = 1000;
    info.saveToElement(parent, doc);
    info.removeItem(0);
    g_now = 2000;
    info.saveToElement(parent, doc);
    // elementsByTagName() searches all levels below parent, so an item left from the first save
    // would be counted wherever it sat.
    QCOMPARE(parent.elementsByTagName(QStringLiteral("item")).size(), 1);
    QCOMPARE(parent.elementsByTagName(QStringLiteral("TimeStamp")).size(), 1);
    QCOMPARE(childText(parent, QStringLiteral("TimeStamp")), QStringLiteral("2000"));
}

void TestFirmRemFileInfo::loadWithoutElements()
{
    ZuFirmRemFileInfo info;
    info.setClock(&fixedNow);
    g_now = 5000;
    info.addItem(new ZuFirmwareItem);
    QDomDocument doc;
    QDomElement parent = doc.createElement(QStringLiteral("Qp"));
    doc.appendChild(parent);
    info.saveToElement(parent, doc);

    QDomDocument empty;
    empty.setContent(QStringLiteral("<Qp><other/></Qp>"));
    QVERIFY(info.loadFromElement(empty.documentElement()));
    // Loading replaces the list even when the element holds no items, whereas the remind time
    // changes only if its element is present.
    QCOMPARE(info.itemCount(), 0);
    QCOMPARE(info.lastRemindTime(), qint64(5000)); // no "TimeStamp" keeps the time

    empty.setContent(QStringLiteral("<Qp><TimeStamp>soon</TimeStamp></Qp>"));
    info.loadFromElement(empty.documentElement());
    // An unreadable time becomes 0, which counts as never reminded.
    QCOMPARE(info.lastRemindTime(), qint64(0));
    QVERIFY(!info.isRemindedToday());
}

KV_TEST(TestFirmRemFileInfo)
#include "tst_firmremfileinfo.moc"
