// Motor-model records: the web reader, the spreadsheet-row reader, group keys and the list.
#include "kvtest.h"
#include "zumotormodelinfo.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QJsonObject obj(const QByteArray& text)
{
    return QJsonDocument::fromJson(text).object();
}

const char* const kGood = R"({"id":7,"model":"AB12","propeller":"10x4","v":"22.2","us":"1000-2000",
    "accelerator":"50","pw":"300","g":"800","esc":"E40"})";

} // namespace

class TestMotorModelInfo : public QObject {
    Q_OBJECT
private slots:
    void readJson_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<float>("voltage");
        QTest::addColumn<uint>("pwmMin");
        QTest::addColumn<uint>("pwmMax");
        QTest::addColumn<QString>("esc");
        QTest::newRow("all members") << QByteArray(kGood) << true << 22.2f << 1000u << 2000u << "E40";
        QTest::newRow("v a number") << QByteArray(
            R"({"id":1,"model":"M","propeller":"P","v":22.2,"accelerator":"5","g":"8"})")
                                    << false << 0.0f << 0u << 0u << "";
        QTest::newRow("no us") << QByteArray(
            R"({"id":1,"model":"M","propeller":"P","v":"12","accelerator":"5","g":"8"})")
                               << true << 12.0f << 0u << 0u << "";
        QTest::newRow("us one part") << QByteArray(
            R"({"id":1,"model":"M","propeller":"P","v":"12","us":"1500","accelerator":"5","g":"8"})")
                                     << true << 12.0f << 0u << 0u << "";
        QTest::newRow("us not numbers") << QByteArray(
            R"({"id":1,"model":"M","propeller":"P","v":"12","us":"a-b","accelerator":"5","g":"8"})")
                                        << true << 12.0f << 0u << 0u << "";
        QTest::newRow("esc null") << QByteArray(
            R"({"id":1,"model":"M","propeller":"P","v":"12","accelerator":"5","g":"8","esc":null})")
                                  << true << 12.0f << 0u << 0u << "";
        QTest::newRow("no g") << QByteArray(R"({"id":1,"model":"M","propeller":"P","v":"12","accelerator":"5"})")
                              << false << 0.0f << 0u << 0u << "";
        QTest::newRow("g a number") << QByteArray(
            R"({"id":1,"model":"M","propeller":"P","v":"12","accelerator":"5","g":8})")
                                    << false << 0.0f << 0u << 0u << "";
        QTest::newRow("model null") << QByteArray(
            R"({"id":1,"model":null,"propeller":"P","v":"12","accelerator":"5","g":"8"})")
                                    << false << 0.0f << 0u << 0u << "";
        QTest::newRow("no id") << QByteArray(R"({"model":"M","propeller":"P","v":"12","accelerator":"5","g":"8"})")
                               << false << 0.0f << 0u << 0u << "";
        QTest::newRow("negative and nan read")
            << QByteArray(R"({"id":1,"model":"M","propeller":"P","v":"-5","accelerator":"nan","g":"-5"})") << true
            << -5.0f << 0u << 0u << "";
    }
    void readJson()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, ok);
        ZuMotorModelInfo info;
        QCOMPARE(info.readJson(obj(json)), ok);
        QTEST(info.voltage, "voltage");
        QTEST(uint(info.pwmMin), "pwmMin");
        QTEST(uint(info.pwmMax), "pwmMax");
        QTEST(info.esc, "esc");
        if (!ok) {
            QCOMPARE(info.id, -1);
            QVERIFY(info.model.isEmpty());
        }
    }

    void readJsonFields()
    {
        ZuMotorModelInfo info;
        QVERIFY(info.readJson(obj(kGood)));
        QCOMPARE(info.id, 7);
        QCOMPARE(info.model, QStringLiteral("AB12"));
        QCOMPARE(info.propeller, QStringLiteral("10x4"));
        QCOMPARE(info.throttle, 50.0f);
        QCOMPARE(info.pw, 300u);
        QCOMPARE(info.thrust, 800);
        QCOMPARE(info.groupKey(), QStringLiteral("AB12_10x4_22.2"));
    }

    void parseRow_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("id"); // afterwards, from a record with id 4 and model "old"
        QTest::addColumn<QString>("model");
        QTest::newRow("good") << "M1,P1,12.5,x,50,1100-1900,800"
                              << "," << true << 5 << "M1";
        QTest::newRow("bad pwm part") << "M1,P1,12.5,x,50,1100-19x0,800"
                                      << "," << false << -1 << "";
        QTest::newRow("eight parts") << "M1,P1,12.5,x,50,1100-1900,800,9"
                                     << "," << false << 4 << "old";
        QTest::newRow("six parts") << "M1,P1,12.5,x,50,800"
                                   << "," << false << 4 << "old";
        QTest::newRow("empty separator") << "M1,P1,12.5,x,50,1100-1900,800"
                                         << "" << false << 4 << "old";
        QTest::newRow("bad voltage") << "M1,P1,v,x,50,1100-1900,800"
                                     << "," << false << -1 << "";
        QTest::newRow("bad throttle") << "M1,P1,12,x,,1100-1900,800"
                                      << "," << false << -1 << "";
        QTest::newRow("thrust with decimals") << "M1,P1,12,x,50,1100-1900,800.5"
                                              << "," << false << -1 << "";
        QTest::newRow("no pwm") << "M1,P1,12,x,50,,800"
                                << "," << true << 5 << "M1";
        QTest::newRow("negative and inf read") << "M1,P1,-5,x,inf,,-5"
                                               << "," << true << 5 << "M1";
        QTest::newRow("other separator") << "M1;P1;12;x;50;1100-1900;800"
                                         << ";" << true << 5 << "M1";
    }
    void parseRow()
    {
        QFETCH(QString, line);
        QFETCH(QString, separator);
        ZuMotorModelInfo info;
        info.id = 4;
        info.model = QStringLiteral("old");
        QTEST(info.parseRow(line, separator), "ok");
        QTEST(info.id, "id");
        QTEST(info.model, "model");
    }

    void parseRowFields()
    {
        ZuMotorModelInfo info;
        info.pw = 3;
        info.esc = QStringLiteral("E");
        QVERIFY(info.parseRow(QStringLiteral("M1,P1,12.5,x,50,1100-1900,800"), QStringLiteral(",")));
        QCOMPARE(info.id, 0);
        QCOMPARE(info.propeller, QStringLiteral("P1"));
        QCOMPARE(info.voltage, 12.5f);
        QCOMPARE(info.throttle, 50.0f);
        QCOMPARE(info.pwmMin, 1100u);
        QCOMPARE(info.pwmMax, 1900u);
        QCOMPARE(info.thrust, 800);
        QCOMPARE(info.pw, 3u);
        QCOMPARE(info.esc, QStringLiteral("E"));
    }

    void groupKey_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<float>("voltage");
        QTest::addColumn<QString>("key");
        QTest::newRow("one decimal") << "AB12" << 22.2f << "AB12_10x4_22.2";
        QTest::newRow("rounded down") << "AB12" << 22.24f << "AB12_10x4_22.2";
        QTest::newRow("7.46") << "M" << 7.46f << "M_10x4_7.5";
        QTest::newRow("7.5") << "M" << 7.5f << "M_10x4_7.5";
        QTest::newRow("placeholder in model") << "%2" << 12.0f << "%2_10x4_12.0";
    }
    void groupKey()
    {
        QFETCH(QString, model);
        QFETCH(float, voltage);
        ZuMotorModelInfo info;
        info.model = model;
        info.propeller = QStringLiteral("10x4");
        info.voltage = voltage;
        QTEST(info.groupKey(), "key");
    }

    void listGroupsAndIds()
    {
        ZuMotorModelFileInfoList list;
        ZuMotorModelInfo a, b;
        QVERIFY(a.parseRow(QStringLiteral("M,P,12,x,10,,100"), QStringLiteral(",")));
        QVERIFY(b.parseRow(QStringLiteral("M,P,12.04,x,20,,200"), QStringLiteral(",")));
        list.addModelInfo(a);
        list.addModelInfo(b);
        QCOMPARE(list.idCount(), 1);
        QCOMPARE(list.groupCount(), 1);
        const ZuMotorModelGroup* group = list.groupByKey(QStringLiteral("M_P_12.0"));
        QVERIFY(group);
        QCOMPARE(group->size(), 2);
        QCOMPARE(group->at(0).throttle, 10.0f);
        QCOMPARE(group->at(1).throttle, 20.0f);
        ZuMotorModelInfo byId;
        QVERIFY(list.modelInfoById(0, byId));
        QCOMPARE(byId.thrust, 200);
        byId.thrust = 5;
        QVERIFY(!list.modelInfoById(1, byId));
        QCOMPARE(byId.thrust, 5);
        QVERIFY(!list.groupByKey(QStringLiteral("none")));
        list.clear();
        QCOMPARE(list.groupCount(), 0);
        QCOMPARE(list.idCount(), 0);
    }

    void loadJson_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("ids");
        const QByteArray rec = R"({"id":%1,"model":"M","propeller":"P","v":"12","accelerator":"%1","g":"8"})";
        const QByteArray three = "[" + QByteArray(rec).replace("%1", "1") + "," + QByteArray(rec).replace("%1", "2")
            + R"(,{"id":3,"model":"M"}])";
        QTest::newRow("count 0") << QByteArray(R"({"count":0,"result":[)" + QByteArray(rec).replace("%1", "1") + "]}")
                                 << false << 0 << 0;
        QTest::newRow("count 3, empty result") << QByteArray(R"({"count":3,"result":[]})") << true << 3 << 0;
        QTest::newRow("bad third record") << QByteArray(R"({"count":3,"result":)" + three + "}") << false << 3 << 2;
        QTest::newRow("no count") << QByteArray(R"({"result":[]})") << false << 0 << 0;
        QTest::newRow("count null") << QByteArray(R"({"count":null,"result":[]})") << false << 0 << 0;
        QTest::newRow("result not an array") << QByteArray(R"({"count":2,"result":"x"})") << false << 2 << 0;
        QTest::newRow("two records") << QByteArray(R"({"count":2,"result":[)" + QByteArray(rec).replace("%1", "1") + ","
            + QByteArray(rec).replace("%1", "2") + "]}")
                                     << true << 2 << 2;
    }
    void loadJson()
    {
        QFETCH(QByteArray, json);
        ZuMotorModelFileInfoList list;
        ZuMotorModelInfo old;
        old.id = 99;
        list.addModelInfo(old);
        QTEST(list.loadJson(obj(json)), "ok");
        QTEST(list.count(), "count");
        QTEST(list.idCount(), "ids");
        ZuMotorModelInfo out;
        QVERIFY(!list.modelInfoById(99, out));
    }
};

KV_TEST(TestMotorModelInfo)
#include "tst_motormodelinfo.moc"
