// The frame-type table: both mappings, grid places and pictures of the 20 frames, and what
// lies outside the table.
#include "kvtest.h"
#include "zuframetypes.h"

#include <QtTest>

// Checks the frame table in both directions: from layout code to type, grid place and picture, and
// back from type to code. catalogue() walks the 20 known frames and also requires the table to be
// sorted by code, while outside() fixes the fallbacks for values the table lacks. Those fallbacks
// differ by direction: an unknown type becomes code 0x100, an unknown code becomes type 0.
class TestFrameTypes : public QObject {
    Q_OBJECT

private slots:
    void catalogue_data()
    {
        // In these rows the code gives the grid place: the high byte less one is the tab, and the
        // low byte divided by four gives row and column. 0x306 is tab 2, row 1, column 2. The type
        // does not follow code order, so it has to be listed.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        const struct {
            const char* name;
            int code, type, tab, row, column;
        } rows[] = {
            { "FLYTI4", 0x100, 0, 0, 0, 0 },
            { "FLYTI4R", 0x101, 9, 0, 0, 1 },
            { "FLYTX4", 0x102, 1, 0, 0, 2 },
            { "FLYTX4R", 0x103, 10, 0, 0, 3 },
            { "FLYTV6", 0x200, 3, 1, 0, 0 },
            { "FLYTV6R", 0x201, 12, 1, 0, 1 },
            { "FLYTI6", 0x202, 2, 1, 0, 2 },
            { "FLYTI6R", 0x203, 11, 1, 0, 3 },
            { "FLYTY6", 0x204, 4, 1, 1, 0 },
            { "FLYTY6R", 0x205, 13, 1, 1, 1 },
            { "FLYTIY6", 0x206, 5, 1, 1, 2 },
            { "FLYTIY6R", 0x207, 14, 1, 1, 3 },
            { "FLYTI8", 0x300, 7, 2, 0, 0 },
            { "FLYTI8R", 0x301, 16, 2, 0, 1 },
            { "FLYTV8", 0x302, 8, 2, 0, 2 },
            { "FLYTV8R", 0x303, 17, 2, 0, 3 },
            { "FLYTX8", 0x304, 6, 2, 1, 0 },
            { "FLYTX8R", 0x305, 15, 2, 1, 1 },
            { "FLYTX8CRP", 0x306, 18, 2, 1, 2 },
            { "FLYTIX8", 0x307, 19, 2, 1, 3 },
        };
        for (const auto& r : rows)
            QTest::newRow(r.name) << QString::fromLatin1(r.name) << r.code << r.type << r.tab << r.row << r.column;
    }
    void catalogue()
    {
        QFETCH(QString, name);
        QFETCH(int, code);
        QFETCH(int, type);
        QCOMPARE(int(zuframe::layoutTypeFromCode(code)), type);
        QCOMPARE(int(zuframe::layoutCodeFromType(uint(type))), code);
        // The round trip holds because no type occurs twice among the rows.
        QCOMPARE(int(zuframe::layoutCodeFromType(zuframe::layoutTypeFromCode(code))), code);
        // QTEST compares with the column of the given name in the current row.
        QTEST(zuframe::tabOf(code), "tab");
        QTEST(zuframe::rowOf(code), "row");
        QTEST(zuframe::columnOf(code), "column");
        QCOMPARE(zuframe::pictureOf(code, false), QStringLiteral(":/images/mrcontrol/%1.png").arg(name));
        QCOMPARE(zuframe::pictureOf(code, true), QStringLiteral(":/images/mrcontrol/%1_pressed.png").arg(name));
        // Table order is code order.
        const int index = int(zuframe::byCode(code) - zuframe::frameTypes());
        QVERIFY(index >= 0 && index < zuframe::kCount);
        // Strictly ascending codes also rule out duplicates; the first entry has no predecessor to
        // compare.
        if (index > 0) QVERIFY(zuframe::frameTypes()[index - 1].code < code);
    }

    // Types beyond the table show the plus quad; codes beyond it give type 0 and no picture.
    void outside_data()
    {
        // Type 19 is the last valid one and marks the border to 20.
        QTest::addColumn<uint>("type");
        QTest::addColumn<int>("code");
        QTest::newRow("type 0") << 0u << 0x100;
        QTest::newRow("type 20") << 20u << 0x100;
        QTest::newRow("type 255") << 255u << 0x100;
        QTest::newRow("type 19") << 19u << 0x307;
    }
    void outside()
    {
        QFETCH(uint, type);
        QTEST(int(zuframe::layoutCodeFromType(type)), "code");
        // Type 0 is also the real type of 0x100, so it does not identify an unknown code by
        // itself; the empty picture does. 0x104, 0x208 and 0x308 are one past the last code of
        // their tab.
        for (int code : { 0, 0xFF, 0x104, 0x208, 0x308, 0x400 }) {
            QCOMPARE(int(zuframe::layoutTypeFromCode(code)), 0);
            QVERIFY(zuframe::pictureOf(code, false).isEmpty());
        }
        QCOMPARE(zuframe::tabOf(0x400), -1);
        QCOMPARE(zuframe::tabOf(0x0FF), -1);
    }
};

KV_TEST(TestFrameTypes)
#include "tst_frametypes.moc"
