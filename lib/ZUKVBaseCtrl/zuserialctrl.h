#pragma once
// Link over a serial port: name is the port name, port is the baud rate.

#include "zubasectrl.h"

#include <QSerialPort>

class ZUKVBASECTRL_EXPORT ZUSerialCtrl : public ZUBaseCtrl {
    Q_OBJECT

public:
    static const QString CTRL_TYPE;

    explicit ZUSerialCtrl(QObject* parent = nullptr);
    ~ZUSerialCtrl() override;

    // Opens the port and applies the line settings; a refused setting closes the port again.
    bool start() override;
    bool close() override;
    int write() override;
    int write(const uchar* data, int len) override;
    QSerialPort* getDevice() const override;
    void setDevice(QIODevice* device) override;
    void setPackage(ZUProtocolBase* protocol) override;

    // Qt's values: data bits 5 to 8; parity 0 none, 2 even, 3 odd, 4 space, 5 mark;
    // stop bits 1 one, 2 two, 3 one and a half.
    int databits = 8;
    int parity = 0;
    int stopbits = 1;
    int timeout = 100; // kept for the caller, not used by the link

public slots:
    // Reads until the device holds nothing more, feeding every chunk to the protocol object.
    void readData() override;

private:
    // Empty when every line setting was taken, otherwise the reason.
    QString applyLineSettings();

    QSerialPort* m_device = nullptr;
};
