// Utility singleton: JSON object search and the text formatters.
#include "kvtest.h"
#include "utilhelper.h"

#include <QJsonDocument>
#include <cmath>

namespace {

// Text that does not parse to a JSON object gives an empty object, the same value the search tests
// expect when nothing is found.
QJsonObject parse(const char* text)
{
    return QJsonDocument::fromJson(text).object();
}

} // namespace

// The slots share the one object behind instance(), and each compares a single call with a table
// row. The tables hold the values at which a formatter changes its form, or a search its result.
class TestUtilHelper : public QObject {
    Q_OBJECT
private slots:
    void findJsonObject_data();
    void findJsonObject();
    void secondsToHms_data();
    void secondsToHms();
    void durationText_data();
    void durationText();
    void sizeText_data();
    void sizeText();
    void packedTimeText_data();
    void packedTimeText();
    void distance_data();
    void distance();
    void filePrefix_data();
    void filePrefix();
};

// The rows fix the search order: a direct member of the root first, then nested objects depth
// first. A match must be a non-empty object; arrays and text under the key do not count.
void TestUtilHelper::findJsonObject_data()
{
    QTest::addColumn<QByteArray>("root");
    QTest::addColumn<QByteArray>("result");
    QTest::addColumn<bool>("found");
    QTest::newRow("direct member wins") << QByteArray(R"({"A": {"X": {"v": 1}}, "X": {"w": 2}})")
                                        << QByteArray(R"({"w": 2})") << true;
    // QJsonObject keeps its keys sorted, so A is visited before B although the text names B first.
    QTest::newRow("depth first in name order")
        << QByteArray(R"({"B": {"X": {"w": 2}}, "A": {"X": {"v": 1}}})") << QByteArray(R"({"v": 1})") << true;
    QTest::newRow("empty object passed over")
        << QByteArray(R"({"X": {}, "B": {"X": {"w": 2}}})") << QByteArray(R"({"w": 2})") << true;
    // The match under A lies three levels down and still beats the one two levels down under C,
    // because A is searched to its end first.
    QTest::newRow("deeper first child before later sibling")
        << QByteArray(R"({"A": {"B": {"X": {"d": 3}}}, "C": {"X": {"e": 4}}})") << QByteArray(R"({"d": 3})") << true;
    QTest::newRow("arrays not searched") << QByteArray(R"({"X": [{"w": 2}], "A": [{"X": {"w": 2}}]})")
                                         << QByteArray("{}") << false;
    QTest::newRow("text under key") << QByteArray(R"({"X": "text"})") << QByteArray("{}") << false;
    QTest::newRow("empty root") << QByteArray("{}") << QByteArray("{}") << false;
    QTest::newRow("case-sensitive") << QByteArray(R"({"x": {"w": 2}})") << QByteArray("{}") << false;
}

void TestUtilHelper::findJsonObject()
{
    QFETCH(QByteArray, root);
    QFETCH(QByteArray, result);
    QFETCH(bool, found);
    // Starts as the opposite of the expected value, so the call has to write the flag in both
    // cases.
    bool wasFound = !found;
    const QJsonObject tree = parse(root.constData());
    QCOMPARE(UtilHelper::instance()->findJsonObject(tree, QStringLiteral("X"), &wasFound), parse(result.constData()));
    QCOMPARE(wasFound, found);
    // The search must leave the tree it was given unchanged.
    QCOMPARE(tree, parse(root.constData()));
}

void TestUtilHelper::secondsToHms_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "00:00:00";
    QTest::newRow("3725") << 3725 << "01:02:05";
    // Hours run past 24 instead of wrapping into days: 90000 / 3600 = 25.
    QTest::newRow("90000") << 90000 << "25:00:00";
}

void TestUtilHelper::secondsToHms()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);
    QCOMPARE(UtilHelper::instance()->secondsToHms(seconds), text);
}

// The form grows with the value: plain seconds up to 59, minutes and seconds from 60, hours as
// well from 3600.
void TestUtilHelper::durationText_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "0s";
    QTest::newRow("59") << 59 << "59s";
    QTest::newRow("60") << 60 << "01:00";
    QTest::newRow("3599") << 3599 << "59:59";
    QTest::newRow("3600") << 3600 << "01:00:00";
}

void TestUtilHelper::durationText()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);
    QCOMPARE(UtilHelper::instance()->durationText(seconds), text);
}

// Units step by 1024, with one decimal for KB and MB and two for GB: 1572864 / 1048576 = 1.5. The
// largest 32-bit value falls one byte short of 4 GB and rounds up to 4.00.
void TestUtilHelper::sizeText_data()
{
    QTest::addColumn<uint>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("1023") << 1023u << "1023B";
    QTest::newRow("1024") << 1024u << "1.0KB";
    QTest::newRow("1.5MB") << 1572864u << "1.5MB";
    QTest::newRow("1GB") << 1073741824u << "1.00GB";
    QTest::newRow("max") << 4294967295u << "4.00GB";
}

void TestUtilHelper::sizeText()
{
    QFETCH(uint, bytes);
    QFETCH(QString, text);
    QCOMPARE(UtilHelper::instance()->sizeText(bytes), text);
}

// From the top bit down the fields are year since 2010 (6 bits), month (4), day (5), hour (5),
// minute (6) and second (6). Month and day 0 are printed as they are, without a calendar check.
void TestUtilHelper::packedTimeText_data()
{
    QTest::addColumn<uint>("packed");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0u << "2010-00-00 00:00:00";
    // The six year bits are all set, which makes 63, and 2010 + 63 = 2073.
    QTest::newRow("year bits set") << 0xFC000000u << "2073-00-00 00:00:00";
    // 2024-05-17 13:45:30
    QTest::newRow("full") << ((14u << 26) | (5u << 22) | (17u << 17) | (13u << 12) | (45u << 6) | 30u)
                          << "2024-05-17 13:45:30";
}

void TestUtilHelper::packedTimeText()
{
    QFETCH(uint, packed);
    QFETCH(QString, text);
    QCOMPARE(UtilHelper::instance()->packedTimeText(packed), text);
}

// Longitude comes before latitude. The expected metres fit a sphere of radius 6371004 m: half its
// circumference is 20015099.36, and a 180th of that is about 111195.0.
void TestUtilHelper::distance_data()
{
    QTest::addColumn<double>("lon1");
    QTest::addColumn<double>("lat1");
    QTest::addColumn<double>("lon2");
    QTest::addColumn<double>("lat2");
    QTest::addColumn<double>("metres");
    QTest::newRow("one degree of latitude") << 116.0 << 39.0 << 116.0 << 40.0 << 111195.0;
    QTest::newRow("same point") << 116.0 << 39.0 << 116.0 << 39.0 << 0.0;
    QTest::newRow("antipodes") << 0.0 << 0.0 << 180.0 << 0.0 << 20015099.36;
}

void TestUtilHelper::distance()
{
    QFETCH(double, lon1);
    QFETCH(double, lat1);
    QFETCH(double, lon2);
    QFETCH(double, lat2);
    QFETCH(double, metres);
    const double d = UtilHelper::instance()->distance(lon1, lat1, lon2, lat2);
    // The tolerance is 5 cm. A NaN result fails too, since comparing it with anything is false.
    QVERIFY2(std::fabs(d - metres) < 0.05, qPrintable(QString::number(d, 'f', 3)));
}

// Types 1 to 3 have a full and a brief name; other values fall back to one name that serves as
// both.
void TestUtilHelper::filePrefix_data()
{
    QTest::addColumn<int>("planeType");
    QTest::addColumn<QString>("full");
    QTest::addColumn<QString>("brief");
    QTest::newRow("MR") << 1 << "Taluno_Mr"
                        << "Mr";
    QTest::newRow("FW") << 2 << "Taluno_Fw"
                        << "Fw";
    QTest::newRow("QP") << 3 << "Taluno_Qp"
                        << "Qp";
    QTest::newRow("0") << 0 << "TalunoFcs"
                       << "TalunoFcs";
    QTest::newRow("4") << 4 << "TalunoFcs"
                       << "TalunoFcs";
}

void TestUtilHelper::filePrefix()
{
    KV_FETCH_VEHICLE(planeType);
    QFETCH(QString, full);
    QFETCH(QString, brief);
    QCOMPARE(UtilHelper::instance()->filePrefix(planeType, false), full);
    QCOMPARE(UtilHelper::instance()->filePrefix(planeType, true), brief);
}

KV_TEST(TestUtilHelper)
#include "tst_utilhelper.moc"
