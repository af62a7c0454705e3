#pragma once
// Base of the links that carry packages between the program and a device.

#include "ireceivepackage.h"
#include "zukvbasectrl_global.h"
#include "zukvprotocol_global.h"

#include <QObject>
#include <QString>

class QIODevice;
class ZUProtocolBase;

enum COMM_DEVICE_TYPE {
    COMM_DEVICE_UDP = 0,
    COMM_DEVICE_SERIAL = 1,
};

class ZUKVBASECTRL_EXPORT ZUBaseCtrl : public QObject, public IReceivePackage {
    Q_OBJECT

public:
    static const QString CTRL_TYPE;
    enum : int { BufferSize = 260 };

    explicit ZUBaseCtrl(QObject* parent = nullptr);
    ~ZUBaseCtrl() override;

    // Opens the transport; on failure errorString() tells why.
    virtual bool start() = 0;
    virtual bool close() = 0;
    // Sends the zero-terminated text buffer; -1 when not open.
    virtual int write() = 0;
    // Sends len bytes; the number of bytes written or -1.
    virtual int write(const uchar* data, int len) = 0;
    // The transport device, null before the first start().
    virtual QIODevice* getDevice() const = 0;
    // Replaces the device (ignored while open or for a device of another kind); the link owns it.
    virtual void setDevice(QIODevice* device) = 0;
    virtual bool isAvailable();
    // Attaches the protocol object (not owned) that reassembles what this link reads.
    virtual void setPackage(ZUProtocolBase* protocol);
    virtual bool isOpen();
    virtual bool spareFlag();
    virtual void setSpareFlag(bool value);
    // Always false: links run in the thread that created them.
    virtual bool isThreadMode();
    virtual void setThreadMode(bool value);

    void onReceiveSuccess(const uchar* package, uchar length) override;
    void onReceiveFailure(const uchar* package, uchar length) override;

    // Ignored while the link is open.
    void setName(const QString& name);
    void setPort(int port);
    QString name() const { return m_name; }
    int port() const { return m_port; }

    // Why the last start() failed.
    QString errorString() const { return m_errorString; }

signals:
    // One reassembled package; bOk tells whether its CRC matched. pBuffer points into the protocol
    // object's receive area and is valid only while this emission runs: connect with
    // Qt::DirectConnection (a queued slot would read overwritten bytes) and copy what is kept.
    // The length is the protocol object's packageSize(false), asked during the emission.
    void receiveData(const tdu1* pBuffer, bool bOk);
    void bytesWritten(qint64 size);
    void failToSend(int);

public slots:
    virtual void readData() = 0;

protected:
    void setErrorString(const QString& text) { m_errorString = text; }

    bool m_open = false;
    bool m_threadMode = false;
    bool m_spareFlag = false;
    QString m_name;
    int m_port = -1;
    ZUProtocolBase* m_protocol = nullptr;
    uchar m_readBuffer[BufferSize];
    uchar m_textBuffer[BufferSize];

private:
    QString m_errorString;
};
