// The bounded record walk: which records a package yields, from record 1 or from record 0, how
// it stops at a record that does not fit (in the package or in the bytes held), and the id set.
#include "kvtest.h"

#include "ZUKVProtocol/zuprotocolbase.h"
#include "ZUKVProtocol/zurecordwalk.h"

#include <QtTest>

namespace {

// A package of records (id, data length, data bytes of value id): header, length byte, the
// records, two CRC bytes. The walk reads no CRC.
QByteArray package(const QList<QPair<int, int>>& records)
{
    QByteArray body;
    for (const auto& r : records) {
        body.append(char(r.first));
        body.append(char(r.second));
        body.append(QByteArray(r.second, char(r.first)));
    }
    QByteArray p("\xA5\x5A", 2);
    p.append(char(body.size() + 2));
    p.append(body);
    p.append(QByteArray(2, '\0'));
    return p;
}

QList<int> walkIds(const QByteArray& p, int len, int first, int stopAfter = -1)
{
    QList<int> ids;
    zurecords::forEach(
        reinterpret_cast<const uchar*>(p.constData()), len,
        [&](const uchar* record) {
            ids << record[0];
            return stopAfter < 0 || ids.size() < stopAfter;
        },
        first);
    return ids;
}

} // namespace

class TestRecordWalk : public QObject {
    Q_OBJECT
private slots:
    void records_data();
    void records();
    void sameRecordsAsFrameAt();
    void visitorStopsWalk();
    void idSet();
};

void TestRecordWalk::records_data()
{
    QTest::addColumn<QByteArray>("package");
    QTest::addColumn<int>("cut"); // bytes held less than the package (0: all)
    QTest::addColumn<int>("first");
    QTest::addColumn<QList<int>>("ids");

    const QByteArray three = package({ { 0x10, 4 }, { 0xFD, 6 }, { 0xE2, 3 } });
    QTest::newRow("command records") << three << 0 << 1 << QList<int> { 0xFD, 0xE2 };
    QTest::newRow("all records") << three << 0 << 0 << QList<int> { 0x10, 0xFD, 0xE2 };
    QTest::newRow("from record 2") << three << 0 << 2 << QList<int> { 0xE2 };
    QTest::newRow("only record 0") << package({ { 0x10, 4 } }) << 0 << 1 << QList<int> {};
    // Held bytes end inside the last record: it is not offered.
    QTest::newRow("cut inside the last record") << three << 4 << 1 << QList<int> { 0xFD };
    QTest::newRow("cut inside record 0") << three << 17 << 0 << QList<int> {};
    QTest::newRow("too short to hold record 0") << three.left(4) << 0 << 0 << QList<int> {};

    QByteArray lying = three;
    lying[10] = char(200); // the 0xFD record claims more than the package holds
    QTest::newRow("length past the package") << lying << 0 << 0 << QList<int> { 0x10 };
    QByteArray endMark = three;
    endMark[10] = char(254);
    QTest::newRow("length byte 254 ends the walk") << endMark << 0 << 0 << QList<int> { 0x10 };
    QByteArray shortLength = three;
    shortLength[2] = char(shortLength.at(2) - 5); // the package's own length drops the last record
    QTest::newRow("package length drops a record") << shortLength << 0 << 1 << QList<int> { 0xFD };
}

void TestRecordWalk::records()
{
    QFETCH(QByteArray, package);
    QFETCH(int, cut);
    QFETCH(int, first);
    QFETCH(QList<int>, ids);
    QCOMPARE(walkIds(package, package.size() - cut, first), ids);
}

// On whole packages the walk yields what the protocol's index walkers give.
void TestRecordWalk::sameRecordsAsFrameAt()
{
    const QByteArray p = package({ { 0x10, 4 }, { 0xFD, 6 }, { 0xFC, 0 }, { 0xE2, 3 }, { 0x33, 1 } });
    const auto* bytes = reinterpret_cast<const uchar*>(p.constData());
    QList<const uchar*> expected;
    for (uchar i = 1; i < ZUProtocolBase::getFrameNum(bytes); ++i) {
        uchar size = 0;
        expected << ZUProtocolBase::getFrameAt(bytes, i, size);
    }
    QList<const uchar*> walked;
    const int n = zurecords::forEach(bytes, p.size(), [&](const uchar* r) { walked << r; });
    QCOMPARE(walked, expected);
    QCOMPARE(n, 4);
}

void TestRecordWalk::visitorStopsWalk()
{
    const QByteArray p = package({ { 0x10, 4 }, { 0xFD, 6 }, { 0xFC, 2 }, { 0xE2, 3 } });
    QCOMPARE(walkIds(p, p.size(), 1, 2), (QList<int> { 0xFD, 0xFC }));
}

void TestRecordWalk::idSet()
{
    const QByteArray p = package({ { 0x10, 4 }, { 0xFD, 6 }, { 0x7F, 1 }, { 0xC0, 1 } });
    const zurecords::IdSet ids = zurecords::idsOf(reinterpret_cast<const uchar*>(p.constData()), p.size());
    for (int id : { 0x10, 0xFD, 0x7F, 0xC0 })
        QVERIFY2(ids.has(uchar(id)), qPrintable(QString::number(id, 16)));
    QVERIFY(!ids.has(0xFC));
    QVERIFY(!ids.has(0x00));
    zurecords::IdSet wanted;
    wanted.add(0xFC);
    QVERIFY(!ids.intersects(wanted));
    wanted.add(0x7F);
    QVERIFY(ids.intersects(wanted));
    QVERIFY(zurecords::IdSet().empty());
    QVERIFY(zurecords::idsOf(nullptr, 0).empty());
}

KV_TEST(TestRecordWalk)
#include "tst_recordwalk.moc"
