// The motor-model web-service client against an in-process HTTP stand-in on 127.0.0.1.
#include "assignsupport.h"
#include "kvtest.h"
#include "zummfilepelorahttphelper.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

using assigntest::HttpStandIn;

namespace {

// The handlers compare these with Request::path in readable form. The template name therefore
// stands here with its real characters, not percent-encoded.
const QString kListPath = QStringLiteral("/app/api/user/zuDailyAttendance/getModel");
const QString kAllPath = QStringLiteral("/app/api/user/zuDailyAttendance/getAllByModel");
const QString kTemplatePath = QStringLiteral("/templates/Taluno多旋翼动力选型模板.xlsx");

// Everything except the id is sent as JSON text, which is the form the client accepts. The numbers
// grow with the id, so a record can be recognised: id 2 yields accelerator "20" and g "200".
QByteArray record(int id)
{
    return QStringLiteral(R"({"id":%1,"model":"AB12","propeller":"10x4","v":"22.2","us":"1000-2000",)"
                          R"("accelerator":"%2","g":"%3","esc":"E40"})")
        .arg(id)
        .arg(id * 10)
        .arg(id * 100)
        .toUtf8();
}

// Wraps a body in an Answer and leaves its other fields at their defaults, for handlers where only
// the content matters.
HttpStandIn::Answer body(const QByteArray& b)
{
    HttpStandIn::Answer a;
    a.body = b;
    return a;
}

// The one result of a query, waited for; -1 when none came.
int waitCode(QSignalSpy& spy)
{
    // The signal may already have arrived during an earlier wait, and waiting then would look for
    // a second one. takeFirst() removes the result it returns, so a later spy.isEmpty() means that
    // no further result came.
    if (spy.isEmpty() && !kvtest::waitSignal(spy)) return -1;
    return spy.takeFirst().at(0).toInt();
}

} // namespace

class TestMMClient : public QObject {
    Q_OBJECT
private slots:
    void defaults()
    {
        ZuMMFilePeloraHttpHelper client;
        QCOMPARE(client.timeoutMs(), 4000);
        QVERIFY(client.modelList().isEmpty());
        // The record list exists before the first query, so callers may use modelInfoList()
        // straight away and find it empty.
        QCOMPARE(client.modelInfoList()->idCount(), 0);
    }

    // The rows spell out the rule: https needs a host and must carry no user info, while http is
    // accepted for loopback hosts alone. Another scheme is refused even on loopback.
    void usableAddresses_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<bool>("usable");
        QTest::newRow("https") << "https://motors.example.com" << true;
        QTest::newRow("http loopback") << "http://127.0.0.1:8080" << true;
        QTest::newRow("http localhost") << "http://localhost:1" << true;
        QTest::newRow("http ipv6 loopback") << "http://[::1]:1" << true;
        QTest::newRow("http outside") << "http://motors.example.com" << false;
        QTest::newRow("ftp") << "ftp://127.0.0.1" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("no host") << "https://" << false;
        QTest::newRow("user info") << "https://u:p@motors.example.com" << false;
    }
    void usableAddresses()
    {
        QFETCH(QString, base);
        QTEST(ZuMMFilePeloraHttpHelper::isUsableBaseUrl(base), "usable");
    }

    // The requests as the service expects them.
    void requestsOnTheWire()
    {
        HttpStandIn server;
        QVERIFY(server.start());
        // A request to another path gets "x", which is not JSON. It would surface as code 5
        // instead of the expected 0.
        server.setHandler([](const HttpStandIn::Request& r) {
            if (r.path == kListPath) return body(R"({"count":1,"result":["AB12"]})");
            if (r.path == kAllPath) return body("{\"count\":1,\"result\":[" + record(1) + "]}");
            return body("x");
        });
        ZuMMFilePeloraHttpHelper client;
        // A trailing slash in the base address must not be doubled when the path is joined on.
        // With "//app/..." neither path comparison in the handler would match.
        client.setBaseUrl(server.baseUrl() + QStringLiteral("/"));
        QSignalSpy list(&client, &ZuMMFilePeloraHttpHelper::sigGetModelListInfoResult);
        QSignalSpy all(&client, &ZuMMFilePeloraHttpHelper::sigGetAllModelInfoResult);
        // The quotes would end the JSON string early if the body were pasted together without
        // escaping, and the last character needs UTF-8. Both must survive the round trip through
        // QJsonDocument below.
        client.requestModelList(QStringLiteral("AB \"12\" 多"));
        QCOMPARE(waitCode(list), 0);
        client.requestAllByModel(QStringLiteral("AB12"));
        QCOMPARE(waitCode(all), 0);
        // Checked before the loop because at(i) requires a valid index.
        QCOMPARE(server.requests.size(), 2);
        const QStringList paths { kListPath, kAllPath };
        const QStringList models { QStringLiteral("AB \"12\" 多"), QStringLiteral("AB12") };
        for (int i = 0; i < 2; ++i) {
            const HttpStandIn::Request& r = server.requests.at(i);
            QCOMPARE(r.method, QByteArray("POST"));
            QCOMPARE(r.path, paths.at(i));
            QCOMPARE(r.headers.value("content-type"), QByteArray("application/json;charset=UTF-8"));
            const QJsonObject sent = QJsonDocument::fromJson(r.body).object();
            // One key means that nothing besides the model name is sent.
            QCOMPARE(sent.size(), 1);
            QCOMPARE(sent.value(QStringLiteral("model")).toString(), models.at(i));
        }
        // The second query left the names of the first in place: the name list and the record list
        // are kept separately.
        QCOMPARE(client.modelList(), QStringList { QStringLiteral("AB12") });
        QCOMPARE(client.modelInfoList()->idCount(), 1);
    }

    // Code 0 is a usable answer, 1 the time-out, 2 a failed transfer or HTTP status, 3 no data
    // according to "count", and 5 a body of the wrong form or size. In these rows the name list
    // stays empty for each code but 0.
    void modelListResults_data()
    {
        QTest::addColumn<QByteArray>("reply"); // a body, or "!500", "!close", "!silent", "!big"
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("good") << QByteArray(R"({"count":2,"result":["A1","A2"]})") << 0 << QStringList { "A1", "A2" };
        // A non-text entry becomes an empty name instead of being dropped, so the positions in the
        // list still match those in the reply.
        QTest::newRow("non-text name") << QByteArray(R"({"count":2,"result":["A1",5]})") << 0
                                       << QStringList { "A1", "" };
        // "count" decides before the names do: with 0 the name "A1" is ignored. The next row shows
        // that a missing count ends the same way, with 3 and not 5.
        QTest::newRow("count 0 with names") << QByteArray(R"({"count":0,"result":["A1"]})") << 3 << QStringList();
        QTest::newRow("no count") << QByteArray(R"({"result":["A1"]})") << 3 << QStringList();
        QTest::newRow("result a text") << QByteArray(R"({"count":2,"result":"A1"})") << 5 << QStringList();
        QTest::newRow("not JSON") << QByteArray("<html>busy</html>") << 5 << QStringList();
        QTest::newRow("an array") << QByteArray("[1,2]") << 5 << QStringList();
        QTest::newRow("empty body") << QByteArray("") << 5 << QStringList();
        QTest::newRow("HTTP 500") << QByteArray("!500") << 2 << QStringList();
        QTest::newRow("closed without answer") << QByteArray("!close") << 2 << QStringList();
        QTest::newRow("silence past the time-out") << QByteArray("!silent") << 1 << QStringList();
        QTest::newRow("body over the cap") << QByteArray("!big") << 5 << QStringList();
    }
    void modelListResults()
    {
        QFETCH(QByteArray, reply);
        HttpStandIn server;
        QVERIFY(server.start());
        server.setHandler([reply](const HttpStandIn::Request&) {
            HttpStandIn::Answer a;
            if (reply == "!500") {
                a.status = 500;
                a.reason = "Internal Server Error";
                // The body would be a good answer by itself, so code 2 can come from the status
                // alone.
                a.body = R"({"count":1,"result":["A1"]})";
            } else if (reply == "!close") {
                a.close = true;
            } else if (reply == "!silent") {
                a.silent = true;
            } else if (reply == "!big") {
                // JSON allows trailing blanks, so this body would parse if it were read whole. Its
                // 27 bytes of JSON plus kQueryBodyCap blanks exceed the cap by 27, which makes the
                // size the sole reason for code 5.
                a.body
                    = R"({"count":1,"result":["A1"]})" + QByteArray(int(ZuMMFilePeloraHttpHelper::kQueryBodyCap), ' ');
            } else {
                a.body = reply;
            }
            return a;
        });
        ZuMMFilePeloraHttpHelper client;
        client.setBaseUrl(server.baseUrl());
        // Keeps the silent row short. The other rows have to be answered within these 300 ms, or
        // they would report 1.
        client.setTimeoutMs(300);
        QSignalSpy spy(&client, &ZuMMFilePeloraHttpHelper::sigGetModelListInfoResult);
        client.requestModelList(QStringLiteral("A"));
        QTEST(waitCode(spy), "code");
        QTEST(client.modelList(), "names");
        // Leaves time for a second report, for example one caused by dropping the connection after
        // the time-out. A request must end in exactly one signal.
        QTest::qWait(100);
        QVERIFY(spy.isEmpty());
    }

    void recordResults_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("records");
        const QByteArray bad = R"({"id":3,"model":"AB12","propeller":"10x4","v":22.2,"accelerator":"30","g":"300"})";
        QTest::newRow("good") << QByteArray("{\"count\":2,\"result\":[" + record(1) + "," + record(2) + "]}") << 0 << 2;
        // "count" is not compared with the length of the array. A positive count with nothing in
        // "result" is a success with no records.
        QTest::newRow("count 5, empty result") << QByteArray(R"({"count":5,"result":[]})") << 0 << 0;
        QTest::newRow("count missing") << QByteArray("{\"result\":[" + record(1) + "]}") << 3 << 0;
        // Records are stored as they are read, so the two before the malformed one remain. A
        // non-zero code therefore does not imply an empty list.
        QTest::newRow("malformed third record")
            << QByteArray("{\"count\":3,\"result\":[" + record(1) + "," + record(2) + "," + bad + "]}") << 5 << 2;
        QTest::newRow("result not an array") << QByteArray(R"({"count":1,"result":{}})") << 5 << 0;
        QTest::newRow("numbers instead of texts") << QByteArray(
            R"({"count":1,"result":[{"id":1,"model":"AB12","propeller":"10x4","v":22.2,"accelerator":30,"g":300}]})")
                                                  << 5 << 0;
        QTest::newRow("not JSON") << QByteArray("{count:1") << 5 << 0;
    }
    void recordResults()
    {
        QFETCH(QByteArray, reply);
        HttpStandIn server;
        QVERIFY(server.start());
        server.setHandler([reply](const HttpStandIn::Request&) { return body(reply); });
        ZuMMFilePeloraHttpHelper client;
        client.setBaseUrl(server.baseUrl());
        QSignalSpy spy(&client, &ZuMMFilePeloraHttpHelper::sigGetAllModelInfoResult);
        client.requestAllByModel(QStringLiteral("AB12"));
        QTEST(waitCode(spy), "code");
        QTEST(client.modelInfoList()->idCount(), "records");
    }

    // An empty or unusable address sends nothing and reports like a network error, later.
    void unusableAddressReportsLater()
    {
        HttpStandIn server;
        QVERIFY(server.start());
        ZuMMFilePeloraHttpHelper client;
        client.setBaseUrl(QString());
        QSignalSpy list(&client, &ZuMMFilePeloraHttpHelper::sigGetModelListInfoResult);
        QSignalSpy all(&client, &ZuMMFilePeloraHttpHelper::sigGetAllModelInfoResult);
        QSignalSpy tmpl(&client, &ZuMMFilePeloraHttpHelper::sigGetMotorModelTempResult);
        client.requestModelList(QStringLiteral("A"));
        client.requestAllByModel(QStringLiteral("A"));
        client.downloadTemplate(QStringLiteral("/tmp/x/"));
        // No event loop has run since the three calls, so a signal here would have been emitted
        // from inside a request. Callers rely on the result coming after the call has returned.
        QVERIFY(list.isEmpty() && all.isEmpty() && tmpl.isEmpty());
        QCOMPARE(waitCode(list), 2);
        QCOMPARE(waitCode(all), 2);
        // Waiting for the other two results may have delivered this one already, hence the check
        // before the wait.
        if (tmpl.isEmpty()) QVERIFY(kvtest::waitSignal(tmpl));
        QCOMPARE(tmpl.first().at(0).toBool(), false);
        // On failure the second argument is the folder as it was passed in. On success it is the
        // path of the saved file, as templateDownload shows.
        QCOMPARE(tmpl.first().at(1).toString(), QStringLiteral("/tmp/x/"));
        // An outside plain-http address counts as unusable too.
        client.setBaseUrl(QStringLiteral("http://192.0.2.1:%1").arg(server.baseUrl().section(':', -1)));
        client.requestModelList(QStringLiteral("A"));
        QCOMPARE(waitCode(list), 2);
        QVERIFY(server.requests.isEmpty());
    }

    // A second request of a kind supersedes the first: the first one's late answer is dropped.
    void lateReplyAfterSecondRequest()
    {
        HttpStandIn server;
        QVERIFY(server.start());
        server.setHandler([](const HttpStandIn::Request& r) {
            const QString model = QJsonDocument::fromJson(r.body).object().value(QStringLiteral("model")).toString();
            HttpStandIn::Answer a;
            if (model == QLatin1String("first")) {
                a.delayMs = 250;
                a.body = "{\"count\":1,\"result\":[" + record(1) + "]}";
            } else {
                a.body = "{\"count\":2,\"result\":[" + record(5) + "," + record(6) + "]}";
            }
            return a;
        });
        ZuMMFilePeloraHttpHelper client;
        client.setBaseUrl(server.baseUrl());
        QSignalSpy spy(&client, &ZuMMFilePeloraHttpHelper::sigGetAllModelInfoResult);
        client.requestAllByModel(QStringLiteral("first"));
        // The first request must have reached the server before the second is sent. Otherwise it
        // could be dropped before leaving, and there would be no late answer to test.
        KV_TRY_COMPARE(server.requests.size(), 1);
        client.requestAllByModel(QStringLiteral("second"));
        QCOMPARE(waitCode(spy), 0);
        // Longer than the 250 ms delay, so the first answer has had time to arrive before the
        // checks.
        QTest::qWait(500);
        QVERIFY(spy.isEmpty());
        ZuMotorModelInfo info;
        // Ids 5 and 6 belong to the second answer and id 1 to the first. A late answer that was
        // merged in or replaced the list would show up here even without a signal.
        QCOMPARE(client.modelInfoList()->idCount(), 2);
        QVERIFY(client.modelInfoList()->modelInfoById(5, info));
        QVERIFY(!client.modelInfoList()->modelInfoById(1, info));
    }

    // A request started while another one lets pending events run wins; the outer one sends
    // nothing.
    void requestFromInsideARequest()
    {
        HttpStandIn server;
        QVERIFY(server.start());
        server.setHandler([](const HttpStandIn::Request& r) {
            const QString model = QJsonDocument::fromJson(r.body).object().value(QStringLiteral("model")).toString();
            // Echoing the model as the single name lets the final name list tell which request was
            // answered.
            return body(R"({"count":1,"result":[")" + model.toUtf8() + R"("]})");
        });
        ZuMMFilePeloraHttpHelper client;
        client.setBaseUrl(server.baseUrl());
        QSignalSpy spy(&client, &ZuMMFilePeloraHttpHelper::sigGetModelListInfoResult);
        // The timer is queued before the outer call but fires once events are processed, which
        // happens inside that call. The inner request thus starts while the outer one is still
        // preparing.
        QTimer::singleShot(0, &client, [&client] { client.requestModelList(QStringLiteral("inner")); });
        client.requestModelList(QStringLiteral("outer"));
        QCOMPARE(waitCode(spy), 0);
        QTest::qWait(100);
        QVERIFY(spy.isEmpty());
        QCOMPARE(server.requests.size(), 1);
        QCOMPARE(client.modelList(), QStringList { QStringLiteral("inner") });
    }

    // The time-out reports 1 once and the answer that follows is dropped; the next query works.
    void timeoutThenLateAnswer()
    {
        HttpStandIn server;
        QVERIFY(server.start());
        int n = 0;
        server.setHandler([&n](const HttpStandIn::Request&) {
            HttpStandIn::Answer a;
            a.body = R"({"count":1,"result":["A1"]})";
            // Delays the first answer alone: 400 ms is well past the 150 ms time-out. The second
            // query is answered at once.
            if (n++ == 0) a.delayMs = 400;
            return a;
        });
        ZuMMFilePeloraHttpHelper client;
        client.setBaseUrl(server.baseUrl());
        client.setTimeoutMs(150);
        QSignalSpy spy(&client, &ZuMMFilePeloraHttpHelper::sigGetModelListInfoResult);
        client.requestModelList(QStringLiteral("A"));
        QCOMPARE(waitCode(spy), 1);
        // The delayed answer is due about 250 ms after the time-out, so this wait covers its
        // arrival.
        QTest::qWait(500);
        QVERIFY(spy.isEmpty());
        QVERIFY(client.modelList().isEmpty());
        client.requestModelList(QStringLiteral("A"));
        QCOMPARE(waitCode(spy), 0);
        QCOMPARE(client.modelList(), QStringList { QStringLiteral("A1") });
    }

    void templateDownload()
    {
        const QByteArray xlsx = assigntest::xlsxBytes({ { assigntest::headerRow() }, {}, false, false });
        QVERIFY(xlsx.startsWith("PK\x03\x04"));
        HttpStandIn server;
        QVERIFY(server.start());
        server.setHandler([xlsx](const HttpStandIn::Request& r) {
            HttpStandIn::Answer a;
            a.contentType = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";
            a.body = r.path == kTemplatePath ? xlsx : QByteArray();
            if (a.body.isEmpty()) a.status = 404;
            return a;
        });
        QTemporaryDir tmp;
        // Neither "work" nor "downloads" exists yet, so the client has to create both levels. The
        // trailing slash matters because the file name is appended directly to this text.
        const QString dir = tmp.filePath(QStringLiteral("work/downloads/"));
        ZuMMFilePeloraHttpHelper client;
        client.setBaseUrl(server.baseUrl());
        QSignalSpy spy(&client, &ZuMMFilePeloraHttpHelper::sigGetMotorModelTempResult);
        client.downloadTemplate(dir);
        QVERIFY(kvtest::waitSignal(spy));
        const QString path = dir + QStringLiteral("Taluno多旋翼动力选型模板.xlsx");
        QCOMPARE(spy.first().at(0).toBool(), true);
        QCOMPARE(spy.first().at(1).toString(), path);
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), xlsx);
        QCOMPARE(server.requests.size(), 1);
        QCOMPARE(server.requests.first().method, QByteArray("GET"));
        QCOMPARE(server.requests.first().headers.value("user-agent"), QByteArray("Keldrovane 1.0"));
    }

    void templateRefused_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("folderIsFile");
        QTest::addColumn<qint64>("declared"); // the Content-Length sent, -1 for the body's size
        // Marks rows whose Content-Length follows from the content. Within this function the name
        // hides the helper body().
        const qint64 body = -1;
        // The content opens with the zip signature, so the status has to be what refuses it. The
        // 404 row works the same way.
        QTest::newRow("redirect") << 302 << QByteArray("PK\x03\x04 moved") << false << body;
        QTest::newRow("HTML page") << 200 << QByteArray("<html>sign in</html>") << false << body;
        QTest::newRow("not found") << 404 << QByteArray("PK\x03\x04") << false << body;
        // The space after \x04 ends the hex escape. Without it the "da" of "data" would be taken
        // as further hex digits.
        QTest::newRow("folder cannot be made") << 200 << QByteArray("PK\x03\x04 data") << true << body;
        // The content itself is tiny. The declared length, one byte past the cap, is what gets
        // refused.
        QTest::newRow("declared past the cap")
            << 200 << QByteArray("PK\x03\x04 big") << false << ZuMMFilePeloraHttpHelper::kTemplateBodyCap + 1;
        // Declares 5000 bytes but has 9 to send. A partial file must not be taken for a finished
        // download even though it begins correctly.
        QTest::newRow("cut off before its end") << 200 << QByteArray("PK\x03\x04 part") << false << qint64(5000);
    }
    void templateRefused()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, content);
        QFETCH(bool, folderIsFile);
        QFETCH(qint64, declared);
        HttpStandIn server;
        QVERIFY(server.start());
        server.setHandler([status, content, declared](const HttpStandIn::Request&) {
            HttpStandIn::Answer a;
            a.declaredLength = declared;
            a.status = status;
            a.reason = status == 200 ? "OK" : "Other";
            a.body = content;
            if (status == 302)
                a.headers.append(qMakePair(QByteArray("Location"), QByteArray("https://elsewhere.example.com/t.xlsx")));
            return a;
        });
        QTemporaryDir tmp;
        QString dir = tmp.filePath(QStringLiteral("downloads/"));
        // A plain file sits where a folder is needed, so "blocker/downloads" cannot be created.
        if (folderIsFile) {
            QFile blocker(tmp.filePath(QStringLiteral("blocker")));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            dir = tmp.filePath(QStringLiteral("blocker/downloads/"));
        }
        // An older template is placed at the usual target and must survive a refused download. The
        // inner block closes the file, so its content is on disk before the client starts.
        QVERIFY(QDir().mkpath(tmp.filePath(QStringLiteral("downloads"))));
        const QString path = tmp.filePath(QStringLiteral("downloads/Taluno多旋翼动力选型模板.xlsx"));
        {
            QFile older(path);
            QVERIFY(older.open(QIODevice::WriteOnly));
            older.write("older template");
        }
        ZuMMFilePeloraHttpHelper client;
        client.setBaseUrl(server.baseUrl());
        QSignalSpy spy(&client, &ZuMMFilePeloraHttpHelper::sigGetMotorModelTempResult);
        client.downloadTemplate(dir);
        QVERIFY(kvtest::waitSignal(spy));
        QCOMPARE(spy.first().at(0).toBool(), false);
        QCOMPARE(spy.first().at(1).toString(), dir);
        QFile older(path);
        QVERIFY(older.open(QIODevice::ReadOnly));
        // Unchanged content shows that the target is not opened for writing until the download has
        // been accepted.
        QCOMPARE(older.readAll(), QByteArray("older template"));
    }

    void writeTemplateFileCodes()
    {
        QTemporaryDir tmp;
        const QString path = tmp.filePath(QStringLiteral("a/b/t.xlsx"));
        QCOMPARE(ZuMMFilePeloraHttpHelper::writeTemplateFile(path, "PK\x03\x04 1"), 0);
        // Writing to an existing path replaces the content. An append would leave both texts in
        // the file read below.
        QCOMPARE(ZuMMFilePeloraHttpHelper::writeTemplateFile(path, "PK\x03\x04 22"), 0);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("PK\x03\x04 22"));
        QFile blocker(tmp.filePath(QStringLiteral("file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // 255 means that the parent folder could not be made, here because "file" is a plain file.
        // 254 below means that the folder exists but the target cannot be written, here because it
        // is a directory.
        QCOMPARE(ZuMMFilePeloraHttpHelper::writeTemplateFile(tmp.filePath(QStringLiteral("file/t.xlsx")), "x"), 255);
        QVERIFY(QDir().mkpath(tmp.filePath(QStringLiteral("dir.xlsx"))));
        QCOMPARE(ZuMMFilePeloraHttpHelper::writeTemplateFile(tmp.filePath(QStringLiteral("dir.xlsx")), "x"), 254);
    }
};

KV_TEST(TestMMClient)
#include "tst_mmclient.moc"
