#pragma once
// Root of the protocol classes: package building, receive reassembly, record
// walking and the feature map.
//
// Package: header word (low byte first), length byte L, L - 2 record bytes,
// CRC-16/MODBUS of the first L + 1 bytes (low byte first); L + 3 bytes in all.
// Record: id, data count n, n data bytes.
#include "ireceivepackage.h"
#include "zukvprotocol_global.h"

#include <QMap>
#include <QString>

class TelemetryBase;

class ZUKVPROTOCOL_EXPORT ZUProtocolBase {
public:
    static const QString PROT_TYPE;
    static constexpr PROTOCOL_TYPE PROTOCOLTYPE = PROTOCOL_NONE;

    enum : uint {
        AreaSize = 260, // receive and transmit area
        MaxPackageSize = 255,
        MinLengthByte = 2, // L of a package without records
        MaxLengthByte = 252, // L of the largest package
        MaxRecordData = 248, // data bytes of a record that fits one package
        MaxPackageBody = 250, // prefix plus body of the package form of bundleData
    };

    ZUProtocolBase();
    virtual ~ZUProtocolBase();

    // Copies receive state, receive and transmit areas; returns this object.
    virtual ZUProtocolBase* assign(ZUProtocolBase* other);
    virtual ZUProtocolBase* clone() = 0;
    virtual void init();
    virtual void setReceiver(IReceivePackage* receiver);
    virtual PROTOCOL_TYPE getProtocolType();
    virtual bool hasFeature(uint id);
    virtual bool addFeature(uint id);
    virtual bool removeFeature(uint id);
    virtual quintptr getFeatureData(uint id) const;
    virtual int change2RealValue(const uchar* package);
    virtual uchar packageSize(bool tx);
    virtual uchar payloadSize(bool tx);
    virtual uchar frameNum(bool tx);
    virtual const uchar* frameAt(uchar index, bool tx);
    virtual bool isFrameId(const uchar* record, uchar id);
    // Feeds len bytes of the stream. 0: no package completed, 1 / 2: the first
    // package completed in this call had a good / bad CRC, 3: len was 0.
    virtual int receiveData(uchar* data, uint len);
    virtual bool isHeaderDataChanged();

    // Builders write from the start of the transmit area and return it; len is
    // the data count on entry and the built length on return. On a count that
    // does not fit a package they return null and leave len unchanged.
    virtual const uchar* packageData(ushort header, uchar id, const uchar* data, uchar& len);
    virtual const uchar* bundle0Data(uchar id, uchar& len);
    virtual const uchar* bundle1Data(uchar id, uchar value, uchar& len);
    virtual const uchar* bundleData(uchar id, const uchar* data, uchar& len);
    virtual const uchar* bundleData(uchar id, const uchar* head, uchar headLen, const uchar* data, uchar& len);
    virtual const uchar* bundleData(const uchar* prefix, uchar prefixLen, const uchar* body, uchar& len);

    virtual const uchar* getFirstFrameData();
    virtual const uchar* getRxPackage();
    virtual QString getOutputString() const = 0;
    virtual void addExtraData(bool ok);
    virtual bool checkHeader(uchar* bytes);
    virtual bool checkCRC(uchar* package, uchar n);

    // Record walkers; they read only the package and bound every record by its
    // length byte. Number of records that fit (0 when record 0 does not).
    static uchar getFrameNum(const uchar* package);
    // Record index, or null. size: data count for record 0, whole size otherwise.
    static const uchar* getFrameAt(const uchar* package, uchar index, uchar& size);
    // Records after record 0 and their byte count; null when there are none.
    static const uchar* cmdFrame(const uchar* package, uchar& len);
    // All record bytes.
    static const uchar* allFrames(const uchar* package, uchar& len);
    static uchar getFrameSize(const uchar* record);
    // CRC-16/MODBUS (reflected 0xA001, initial 0xFFFF); 0xFFFF for count 0.
    static quint16 CRCCITT(const uchar* data, uchar count);

protected:
    PROTOCOL_TYPE m_type;
    QMap<uint, quintptr> m_features;
    TelemetryBase* m_telemetry;
    quint16 m_rxCount;
    quint8 m_packageLen;
    bool m_headerFound;
    quint16 m_rxFast; // held counts below which one more byte needs no check
    quint16 m_header;
    IReceivePackage* m_receiver;
    uchar m_rxBuf[AreaSize];
    uchar m_txBuf[AreaSize];

private:
    int receiveByte(uchar byte);
    int receiveChunk(uchar* data, uint len);
    uint findHeader(const uchar* bytes, uint n);
    void updateFastLimit();
    int parseHeld();
    bool deliverHeld(uint size);
    const uchar* finishPackage(uint bodyLen, uchar& len);

    Q_DISABLE_COPY(ZUProtocolBase)
};
