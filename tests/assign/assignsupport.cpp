#include "assignsupport.h"

#include "zucustommessagebox.h"

#include <QBuffer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

namespace assigntest {

bool writeXlsx(const QString& path, const SheetFixture& fixture)
{
    const auto cell = [](const QVariant& v) {
        if (!v.isValid()) return QJsonValue();
        if (v.type() == QVariant::String) return QJsonValue(v.toString());
        return QJsonValue(v.toDouble());
    };
    QJsonArray rows;
    for (const auto& row : fixture.rows) {
        QJsonArray cells;
        for (const QVariant& v : row)
            cells.append(cell(v));
        rows.append(cells);
    }
    QJsonArray merges;
    // Each merge is a flat array of five entries: the four bounds, still counted from 1, and then
    // the value.
    for (const SheetFixture::Merge& m : fixture.merges)
        merges.append(QJsonArray { m.firstRow, m.firstColumn, m.lastRow, m.lastColumn, cell(m.value) });
    QJsonObject layout { { QStringLiteral("rows"), rows }, { QStringLiteral("merges"), merges },
        { QStringLiteral("constantMemory"), fixture.constantMemory },
        { QStringLiteral("emptyFirstSheet"), fixture.emptyFirstSheet } };
    // The folder and the layout in it are removed on return, so the function has to wait for the
    // writer to finish.
    QTemporaryDir dir;
    const QString layoutPath = dir.filePath(QStringLiteral("layout.json"));
    QFile f(layoutPath);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(QJsonDocument(layout).toJson(QJsonDocument::Compact));
    // Closing flushes the layout to disk before the other process opens it.
    f.close();
    QProcess writer;
    writer.start(QStringLiteral(KV_XLSX_FIXTURE), { layoutPath, path });
    // The exit code means something only after a normal exit, so both are checked. A writer that
    // cannot start or runs longer than 30 seconds also gives false.
    return writer.waitForFinished(30000) && writer.exitStatus() == QProcess::NormalExit && writer.exitCode() == 0;
}

QByteArray xlsxBytes(const SheetFixture& fixture)
{
    // An empty array stands for failure, whether in writing the workbook or in reading it back.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.xlsx"));
    if (!writeXlsx(path, fixture)) return QByteArray();
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QVector<QVariant> headerRow()
{
    return { QStringLiteral("Model"), QStringLiteral("Propeller"), QStringLiteral("Voltage"), QStringLiteral("Note"),
        QStringLiteral("Throttle"), QStringLiteral("PWM"), QStringLiteral("Thrust") };
}

QVector<QVariant> dataRow(const QString& model, const QString& prop, const QVariant& volt, const QVariant& thr,
    const QString& pwm, const QVariant& thrust)
{
    // The fourth column, Note, is filled with a dash. The PWM value is written as text, while
    // voltage, throttle and thrust may be text, a number or left out.
    return { model, prop, volt, QStringLiteral("-"), thr, pwm, thrust };
}

QByteArray zipBytes(const QList<QPair<QString, QByteArray>>& entries)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdCreate)) return QByteArray();
    for (const auto& e : entries) {
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(e.first))) return QByteArray();
        file.write(e.second);
        file.close();
    }
    // Closing writes the central directory, without which the bytes are not a readable archive, so
    // it must come before the return.
    zip.close();
    return bytes;
}

// The parts refer to each other: the sheet's r:id rId1 is looked up in the relationships, whose
// target worksheets/data.xml is relative to xl/. Renaming the sheet part means changing both its
// entry name and that target.
QList<QPair<QString, QByteArray>> workbookParts(const QByteArray& sheetXml, const QByteArray& sharedStrings)
{
    QList<QPair<QString, QByteArray>> parts;
    parts.append({ QStringLiteral("[Content_Types].xml"),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types "
        "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>" });
    parts.append({ QStringLiteral("xl/workbook.xml"),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><workbook "
        "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
        "<sheet name=\"Data\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>" });
    parts.append({ QStringLiteral("xl/_rels/workbook.xml.rels"),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
        "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
        "Target=\"worksheets/data.xml\"/></Relationships>" });
    parts.append({ QStringLiteral("xl/worksheets/data.xml"), sheetXml });
    if (!sharedStrings.isEmpty()) parts.append({ QStringLiteral("xl/sharedStrings.xml"), sharedStrings });
    return parts;
}

QByteArray withEncryptionFlag(QByteArray zip)
{
    // The flag word lies 6 bytes into a local header and 8 bytes into a central directory entry,
    // and its lowest bit means encrypted. The data itself stays as it was, and so does the
    // caller's archive, as the parameter is a copy.
    for (int i = zip.indexOf("PK\x03\x04"); i >= 0 && i + 8 < zip.size(); i = zip.indexOf("PK\x03\x04", i + 4))
        zip[i + 6] = char(zip[i + 6] | 1);
    for (int i = zip.indexOf("PK\x01\x02"); i >= 0 && i + 10 < zip.size(); i = zip.indexOf("PK\x01\x02", i + 4))
        zip[i + 8] = char(zip[i + 8] | 1);
    return zip;
}

MessageRecorder::MessageRecorder()
{
    // The text is taken before the click, as the answer closes the box.
    ZuCustomMessageBox::setAutoAnswer([this](ZuCustomMessageBox& box) {
        texts.append(box.textLabel()->text());
        ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)(box);
    });
}

MessageRecorder::~MessageRecorder()
{
    // The installed handler captured this object, so it must not outlive it. A handler set before
    // the recorder was made is not put back.
    ZuCustomMessageBox::setAutoAnswer({});
}

HttpStandIn::HttpStandIn(QObject* parent)
    : QObject(parent)
    , m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &HttpStandIn::onConnection);
}

HttpStandIn::~HttpStandIn() = default;

bool HttpStandIn::start()
{
    // Port 0 lets the system pick a free port, so baseUrl is of use only after this has returned
    // true.
    return m_server->listen(QHostAddress::LocalHost, 0);
}

QString HttpStandIn::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_server->serverPort());
}

void HttpStandIn::onConnection()
{
    // One signal may stand for several waiting connections, so the queue is emptied each time.
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onData(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // The buffers are keyed by the socket's address. Removing the entry keeps a later socket
        // at the same address from inheriting old bytes.
        connect(socket, &QObject::destroyed, this, [this, socket] { m_buffers.remove(socket); });
    }
}

void HttpStandIn::onData(QTcpSocket* socket)
{
    // A request may arrive in pieces, so this runs again for each piece and returns until the
    // blank line and then the whole body are there.
    QByteArray& buffer = m_buffers[socket];
    buffer += socket->readAll();
    const int end = buffer.indexOf("\r\n\r\n");
    if (end < 0) return;
    Request request;
    // Splitting at the line feed leaves a carriage return that trimmed removes. "GET /a%20b
    // HTTP/1.1" gives the method GET and the path "/a b", and value() yields an empty text where a
    // part is absent.
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.path = QUrl::fromPercentEncoding(first.value(1));
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines[i].indexOf(':');
        // The first colon splits the line, so a value may contain more of them. Names are lowered
        // so that the lookup below works however the client wrote them, and a repeated header
        // keeps its last value.
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    // Without the header the length is 0 and the request counts as complete. With the blank line
    // at 40 and a length of 10, 54 bytes are needed.
    const int length = request.headers.value("content-length").toInt();
    if (buffer.size() < end + 4 + length) return;
    request.body = buffer.mid(end + 4, length);
    buffer.clear();
    // Recorded before the answer is chosen, so requests that get no reply are listed too.
    requests.append(request);
    const Answer answer = m_handler ? m_handler(request) : Answer();
    // The connection stays open, which leaves the client to its own time-out.
    if (answer.silent) return;
    if (answer.close) {
        socket->disconnectFromHost();
        return;
    }
    QByteArray out = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + answer.reason + "\r\n";
    if (!answer.contentType.isEmpty()) out += "Content-Type: " + answer.contentType + "\r\n";
    for (const auto& h : answer.headers)
        out += h.first + ": " + h.second + "\r\n";
    // A declared length of 0 or more replaces the real one. Declaring 100 for a body of 10 bytes
    // makes the client see the connection end too early.
    const qint64 declared = answer.declaredLength >= 0 ? answer.declaredLength : answer.body.size();
    out += "Content-Length: " + QByteArray::number(declared) + "\r\nConnection: close\r\n\r\n";
    out += answer.body;
    // The socket may be deleted during a delay, and the guarded pointer then turns null. The reply
    // is captured by value because the local is gone by then.
    QPointer<QTcpSocket> guard(socket);
    const auto send = [guard, out] {
        if (!guard) return;
        guard->write(out);
        guard->disconnectFromHost();
    };
    // With this object as context, a delayed reply is dropped when the server is destroyed first.
    if (answer.delayMs > 0)
        QTimer::singleShot(answer.delayMs, this, send);
    else
        send();
}

QByteArray json(const QVariantMap& map)
{
    return QJsonDocument(QJsonObject::fromVariantMap(map)).toJson(QJsonDocument::Compact);
}

} // namespace assigntest
