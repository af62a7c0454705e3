// Names a descriptor owns: a copy that outlives and ignores its source, null kept apart from empty.
#include "kvtest.h"
#include "zuname.h"

#include <QtTest>

#include <cstring>
#include <vector>

// Lets QTest carry a ZuName as a column value; it has to stand at file scope, before the first
// addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(ZuName)

class tst_ZuName : public QObject {
    Q_OBJECT

private slots:
    void nullEmptyAndText_data()
    {
        QTest::addColumn<ZuName>("name");
        QTest::addColumn<bool>("isNull");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("default") << ZuName() << true << QByteArray();
        QTest::newRow("null literal") << ZuName(static_cast<const char*>(nullptr)) << true << QByteArray();
        QTest::newRow("empty literal") << ZuName("") << false << QByteArray();
        // A default QByteArray is itself null in Qt, yet the name made from it is empty and not
        // null. Just a null char pointer or the default constructor gives a null name.
        QTest::newRow("empty bytes") << ZuName(QByteArray()) << false << QByteArray();
        QTest::newRow("literal") << ZuName("label_PitchMaxValue") << false << QByteArray("label_PitchMaxValue");
        QTest::newRow("built") << ZuName(QByteArray("label_") + "PitchMinValue") << false
                               << QByteArray("label_PitchMinValue");
    }
    void nullEmptyAndText()
    {
        QFETCH(ZuName, name);
        QFETCH(bool, isNull);
        QFETCH(QByteArray, text);
        const char* p = name;
        QCOMPARE(name.isNull(), isNull);
        QCOMPARE(p == nullptr, isNull);
        // Skipped for null names, because QByteArray compares null and empty as equal and would
        // hide the difference tested above.
        if (!isNull) QCOMPARE(QByteArray(p), text);
        // A copy reads the same.
        const ZuName copy = name;
        QCOMPARE(copy.isNull(), isNull);
        if (!isNull) QCOMPARE(QByteArray(static_cast<const char*>(copy)), text);
    }

    // The name outlives and ignores its source: an edited array, a temporary, borrowed memory.
    void copyIsIndependentOfItsSource()
    {
        QByteArray built("lineEdit_RollMaxSet");
        const ZuName edited(built);
        built[0] = 'X';
        built.append("tail");
        char buffer[] = "btnYawSet";
        const ZuName borrowed(buffer);
        // fromRawData() does not copy, so a name that merely shared this array would show the Z
        // characters written into buffer below.
        const ZuName fromRaw(QByteArray::fromRawData(buffer, int(std::strlen(buffer))));
        std::memset(buffer, 'Z', std::strlen(buffer));
        // Growing to 5000 elements makes the vector reallocate many times, so the names must also
        // survive being moved or copied to new storage.
        std::vector<ZuName> many;
        for (int i = 0; i < 5000; ++i)
            many.push_back(QByteArray("name_") + QByteArray::number(i));
        QCOMPARE(QByteArray(edited), QByteArray("lineEdit_RollMaxSet"));
        QCOMPARE(QByteArray(borrowed), QByteArray("btnYawSet"));
        QCOMPARE(QByteArray(fromRaw), QByteArray("btnYawSet"));
        QCOMPARE(QByteArray(many[4999]), QByteArray("name_4999"));
    }
};

KV_TEST(tst_ZuName)
#include "tst_zuname.moc"
