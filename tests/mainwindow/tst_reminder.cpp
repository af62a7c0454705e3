// The firmware update reminder against a small HTTP server in this process.
#include "mainwindowtest.h"
#include "zufirmremndmanger.h"

#include "zukeldroinstance.h"

#include "kvtest.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

// Answers every GET with one body and counts the requests.
class ReminderServer : public QTcpServer {
public:
    QByteArray body;
    // Holds the raw text of each request in arrival order, so a test can check both the count and
    // the request line and headers.
    QList<QByteArray> requests;

    ReminderServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal can stand for several waiting sockets, so the loop takes
            // them until none is left.
            while (QTcpSocket* s = nextPendingConnection()) {
                // Every readyRead is logged as one request, so the count relies on a GET arriving
                // in one piece. Using the socket as context ends the handler with it.
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    const QByteArray head = s->readAll();
                    requests << head;
                    s->write("HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nConnection: close\r\nContent-Length: "
                        + QByteArray::number(body.size()) + "\r\n\r\n" + body);
                    // Closes only after the pending bytes are written, so the client still gets
                    // the full body.
                    s->disconnectFromHost();
                });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
};

// The stamp is in milliseconds since the epoch, as fetch() passes it for local copies.
QByteArray reminderXml(qint64 stamp)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TALUNO_MR><TimeStamp>" + QByteArray::number(stamp)
        + "</TimeStamp><item type=\"6\"><version>2.19.0</version><date>2024-05-20</date><level>3</level>"
          "<content><en_US><li>Faster compass calibration</li></en_US></content></item></TALUNO_MR>\n";
}

} // namespace

class TestReminder : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void fetch_data();
    void fetch();

private:
    QTemporaryDir m_dir;
    QString m_previousDir;
};

void TestReminder::initTestCase()
{
    mwtest::isolateSettings();
    // The working directory belongs to the whole process, so the old one is kept for
    // cleanupTestCase() to restore.
    m_previousDir = QDir::currentPath();
    QDir::setCurrent(m_dir.path());
}

void TestReminder::cleanupTestCase()
{
    ZuFIRMRemndManger::setServiceHost(QString());
    QDir::setCurrent(m_previousDir);
}

void TestReminder::init()
{
    ZuKeldroInstance::instance()->setProtocolType(PROTOCOL_FCS_MR);
    // Runs before each data row, so a copy written by one row can't decide the outcome of the
    // next.
    QFile::remove(m_dir.filePath(QStringLiteral("updateReminder1.xml")));
}

void TestReminder::fetch_data()
{
    QTest::addColumn<bool>("hostSet");
    QTest::addColumn<QString>("localCopy"); // "", "today" or "yesterday"
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("requests");
    QTest::addColumn<QString>("outcome"); // "completed", "failed" or "none"

    // A stamp of 1 can't be mistaken for the current time, which lets fetch() see whether the
    // saved copy was stamped anew.
    const QByteArray good = reminderXml(1);
    QTest::newRow("good answer") << true << "" << good << 1 << "completed";
    QTest::newRow("yesterday's copy") << true << "yesterday" << good << 1 << "completed";
    QTest::newRow("today's copy: nothing sent") << true << "today" << good << 0 << "none";
    // An answer that does not parse is a failure, and the local copy stays as it was.
    QTest::newRow("answer not XML") << true << "" << QByteArray("<html>busy</") << 1 << "failed";
    // No host configured: nothing leaves the program.
    QTest::newRow("no host") << false << "" << good << 0 << "failed";
}

void TestReminder::fetch()
{
    QFETCH(bool, hostSet);
    QFETCH(QString, localCopy);
    QFETCH(QByteArray, answer);
    QFETCH(int, requests);
    QFETCH(QString, outcome);
    ReminderServer server;
    // Port 0 lets the system pick a free port; serverPort() is only known once listening has
    // begun.
    QVERIFY(server.listen(QHostAddress(QHostAddress::LocalHost), 0));
    server.body = answer;
    ZuFIRMRemndManger::setServiceHost(hostSet ? QStringLiteral("127.0.0.1:%1").arg(server.serverPort()) : QString());
    const QString local = m_dir.filePath(QStringLiteral("updateReminder1.xml"));
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // "today" is stamped with the present moment. "yesterday" goes back 2 * 86400000 = 172800000
    // ms, a full 48 hours, so its date is earlier at whatever hour the test runs.
    if (localCopy == QLatin1String("today"))
        QVERIFY(mwtest::writeFile(local, reminderXml(now)));
    else if (localCopy == QLatin1String("yesterday"))
        QVERIFY(mwtest::writeFile(local, reminderXml(now - 86400000LL * 2)));
    const QByteArray before = mwtest::readFile(local);

    ZuFIRMRemndManger manager;
    // Both spies must be connected before start(), or an early signal would be missed.
    QSignalSpy completed(&manager, &ZuFIRMRemndManger::taskCompleted);
    QSignalSpy failed(&manager, &ZuFIRMRemndManger::taskfailed);
    manager.start();
    if (outcome == QLatin1String("completed")) {
        KV_TRY_VERIFY(manager.isFinished());
        QCOMPARE(completed.count(), 1);
        QVERIFY(manager.isDone());
        // The local copy is written with the time of writing.
        const QByteArray written = mwtest::readFile(local);
        QVERIFY(written.contains("<TALUNO_MR>"));
        QVERIFY(written.contains("2.19.0"));
        QVERIFY(!written.contains("<TimeStamp>1</TimeStamp>"));
    } else if (outcome == QLatin1String("failed")) {
        KV_TRY_COMPARE(failed.count(), 1);
        QCOMPARE(completed.count(), 0);
        QCOMPARE(mwtest::readFile(local), before);
    } else {
        KV_TRY_VERIFY(manager.isFinished());
        // Counts can't be negative, so a sum of 0 means neither signal was emitted.
        QCOMPARE(completed.count() + failed.count(), 0);
    }
    // The server runs on this thread's event loop. The extra 100 ms lets a late or unwanted
    // request be logged before the count, which matters most for the rows expecting 0.
    QTest::qWait(100);
    QCOMPARE(server.requests.size(), requests);
    // first() needs a non-empty list, so rows without requests skip these checks.
    if (requests) {
        QVERIFY(server.requests.first().startsWith("GET /update/reminder/updateReminder1.xml "));
        QVERIFY(server.requests.first().contains("User-Agent: TalunoKeldro 1.0"));
    }
    manager.stop();
    manager.quit();
    manager.wait(3000);
}

KV_TEST(TestReminder)
#include "tst_reminder.moc"
