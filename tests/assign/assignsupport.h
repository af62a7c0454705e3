#pragma once
// Helpers of the assignment tests: spreadsheets written with libxlsxwriter, hand-made zip
// archives, an in-process HTTP stand-in on 127.0.0.1 and a recorder of message boxes.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>

class QTcpServer;
class QTcpSocket;

namespace assigntest {

// One sheet of a fixture: rows[0] is row 1. A QString cell is a text, a number a number, an
// invalid QVariant leaves the cell out.
struct SheetFixture {
    struct Merge {
        int firstRow, firstColumn, lastRow, lastColumn; // from 1
        QVariant value;
    };
    QVector<QVector<QVariant>> rows;
    QVector<Merge> merges;
    bool constantMemory = false; // texts become inline strings
    bool emptyFirstSheet = false; // the rows go to a second sheet
};

// Writes the fixture as an .xlsx file with the xlsxfixture tool; false when it fails.
bool writeXlsx(const QString& path, const SheetFixture& fixture);
QByteArray xlsxBytes(const SheetFixture& fixture);

// The header row and one data row per entry, columns 1 to 7 as the import reads them.
QVector<QVariant> headerRow();
QVector<QVariant> dataRow(const QString& model, const QString& prop, const QVariant& volt, const QVariant& thr,
    const QString& pwm, const QVariant& thrust);

// A zip archive of the named entries, deflated.
QByteArray zipBytes(const QList<QPair<QString, QByteArray>>& entries);
// The minimal parts of a workbook around one sheet's XML (and shared strings, when not empty).
QList<QPair<QString, QByteArray>> workbookParts(const QByteArray& sheetXml, const QByteArray& sharedStrings = {});
// Every entry marked as encrypted, in the local headers and the central directory.
QByteArray withEncryptionFlag(QByteArray zip);

// Message boxes shown while it lives: their texts, each box answered with Ok.
class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();
    QStringList texts;
};

// A minimal HTTP/1.1 server: one request per connection, answered with Connection: close.
class HttpStandIn : public QObject {
    Q_OBJECT
public:
    struct Request {
        QByteArray method;
        QString path; // percent-decoded UTF-8
        QHash<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
    };
    struct Answer {
        int status = 200;
        QByteArray reason = "OK";
        QByteArray contentType = "application/json";
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers;
        int delayMs = 0;
        qint64 declaredLength = -1; // Content-Length sent in place of the body's size
        bool close = false; // close without answering
        bool silent = false; // never answer
    };
    using Handler = std::function<Answer(const Request&)>;

    explicit HttpStandIn(QObject* parent = nullptr);
    ~HttpStandIn() override;
    bool start();
    QString baseUrl() const;
    void setHandler(Handler handler) { m_handler = std::move(handler); }
    QList<Request> requests;

private:
    void onConnection();
    void onData(QTcpSocket* socket);

    QTcpServer* m_server;
    Handler m_handler;
    QHash<QTcpSocket*, QByteArray> m_buffers;
};

QByteArray json(const QVariantMap& map);

} // namespace assigntest
