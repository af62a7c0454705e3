#pragma once
// S.BUS receiver input: collects and decodes 25-byte S.BUS frames and builds the
// yoke record 0x11 and the heartbeat record 0x10 sent to the flight controller.
//
// S.BUS frame: 0x0F, 16 channels of 11 bits packed little-endian in bytes 1-22,
// flags (bit 0 ch 17, bit 1 ch 18, bit 2 frame lost, bit 3 failsafe), end byte
// 0x00 or xx with low nibble 4.
//
// Decoded block at the start of the receive area (37 bytes): 16 x u16 channels,
// u8 channel 17, u8 channel 18, u8 state (0 normal, 1 frame lost, 3 failsafe),
// u16 set to 1; the frame number follows at offsets 37-38.
#include "zuprotocolbase.h"

class ZUKVPROTOCOL_EXPORT SBusProtocol : public ZUProtocolBase {
public:
    static const QString PROT_TYPE;
    static constexpr PROTOCOL_TYPE PROTOCOLTYPE = PROTOCOL_SBUS;

    enum : uint {
        FrameSize = 25,
        FrameRecordSize = 27, // frame plus its u16 frame number
        DecodedSize = 37,
        ChannelCount = 16,
    };
    enum : uchar { StartByte = 0x0F, YokeId = 0x11, HeartbeatId = 0x10 };

    SBusProtocol();
    ~SBusProtocol() override;

    ZUProtocolBase* clone() override;
    void init() override;
    bool addFeature(uint id) override;
    int change2RealValue(const uchar* package) override;
    // Reports every frame that ends in the chunk, in order; returns 0 (no frame
    // ended), 1 / 2 for the first frame ended: good / bad end byte.
    int receiveData(uchar* data, uint len) override;
    QString getOutputString() const override;

    // 0 byte taken or ignored, 1 frame discarded (bad end byte), 2 frame complete.
    int addRawData(uchar byte);
    void decodeData();
    int change2SBusData();
    uchar getState() const;
    const uchar* heartbeat(uchar status, uchar& len);
    // Yoke record of the last good frame: 11 12 counter status, 16 channel bytes.
    const uchar* yokeData(uchar status, uchar& len);
    // Record 11 13 00 11 00 and the channel bytes of 16 raw u16 values.
    const uchar* yokeData(const uchar* channels, uchar& len);

    // Channel byte 28-228 (128 centre); 238 above range, 18 below.
    static uchar raw2Yoke(ushort raw);
    // Deflection in percent; +-110 out of range.
    static float raw2FYoke(ushort raw);

    // Tests only: the collect position, both counters and the frame number are
    // shared by all objects; this restarts them at 0.
    static void resetSharedState();

private:
    void yokeChannels(uchar* out) const;

    uchar m_collector[FrameSize];
    uchar m_frameRecord[FrameRecordSize];
    uchar m_heartbeatRecord[4];
};
