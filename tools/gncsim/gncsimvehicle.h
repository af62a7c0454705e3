#pragma once
// State of the simulated vehicle and its answers to request records. No I/O:
// the simulator feeds it the records of each received package and sends what
// it appends.
#include "gncsimconfig.h"
#include "paracatalogue.h"

#include <QHash>
#include <map>
#include <memory>
#include <string>
#include <vector>

class ZUFcsProtocolBase;

namespace gncsim {

class Vehicle {
public:
    explicit Vehicle(const Config& config);
    ~Vehicle();
    Vehicle(const Vehicle&) = delete;
    Vehicle& operator=(const Vehicle&) = delete;

    // Handles one request record (id, count, data; size its whole length) and appends the
    // reply records to replies. Counts what it receives in counters.
    void handle(const uchar* record, int size, QByteArray& replies, Counters& counters);

    // Plausible defaults of an entry of the catalogue on this vehicle.
    QByteArray defaultBlock(const zucat::Item& item) const;

    // Current, saved and default bytes of a registry key; empty when the vehicle lacks it.
    QByteArray block(const std::string& key) const;
    QByteArray savedBlock(const std::string& key) const;
    QByteArray defaultBlock(const std::string& key) const;
    bool setBlock(const std::string& key, const QByteArray& bytes);
    // Every registry key the vehicle holds a block of, in key order.
    std::vector<std::string> blockKeys() const;

    // The bytes of every stored 0xFC upload of a structure id, in order.
    QList<QByteArray> uploadHistory(int wireId) const { return m_uploads.value(wireId); }
    QList<Recorded> recorded() const { return m_recorded; }
    void clearRecorded() { m_recorded.clear(); }

    int telemetryPeriodMs() const { return m_telemetryPeriod; }
    void setTelemetryPeriodMs(int ms) { m_telemetryPeriod = ms; }
    quint8 multiPlaneId() const { return m_multiPlaneId; }
    bool calibrating() const { return m_calibrating; }
    // The last 26-byte result received with 0xC2 (built-in) or 0xCC (external); empty when none.
    QByteArray calibrationResult(bool external) const { return external ? m_exCaliResult : m_caliResult; }
    quint8 wireCode() const { return m_code; }
    // The AM devices as they are now, and the data block of the last flight-light command
    // (empty: none).
    QList<AmDevice> amDevices() const { return m_amDevices; }
    QByteArray flightLightCommand() const { return m_flightLight; }
    const Config& config() const { return m_config; }
    void setFaults(const Faults& faults) { m_config.faults = faults; }
    // The record of serial port n (1..kPortCount); empty outside.
    QByteArray port(int n) const;
    bool setPort(int n, const QByteArray& record);

    static constexpr int kPortCount = 7;

private:
    struct Entry {
        zucat::Item item;
        QByteArray current;
        QByteArray saved;
        QByteArray defaults;
    };

    Entry* entryByWire(int wireId);
    Entry* entryByName(const char* name);
    // The bytes of a block the firmware's version carries on the wire.
    int servedSize(int wire, const Entry& e) const;
    const Entry* entry(const std::string& key) const;

    void ctrlPara(const uchar* record, QByteArray& replies, Counters& counters);
    void ownCommand(const char* name, const uchar* record, QByteArray& replies, Counters& counters);
    // 0x2A / 0x2B: kept, accepted only with the configured guard code at codeAt.
    void guarded(const uchar* record, int codeAt);

    // A CAN pass-through block (identifier, address, command, data) on a model 4/5 controller.
    void canTransfer(const uchar* d, int n, QByteArray& replies);
    // Appends [id][n][data].
    void reply(QByteArray& replies, uchar id, const void* data, int n);
    void result(QByteArray& replies, uchar id, uchar code) { reply(replies, id, &code, 1); }

    Config m_config;
    std::unique_ptr<ZUFcsProtocolBase> m_protocol; // builds the 0xFC replies
    quint8 m_code = 0; // vehicle nibble on the wire
    std::map<std::string, Entry> m_entries;
    QHash<int, std::string> m_byWire;
    QList<Recorded> m_recorded;
    QHash<int, QList<QByteArray>> m_uploads;

    int m_telemetryPeriod = 200;
    quint8 m_multiPlaneId = 0;
    bool m_calibrating = false;
    QByteArray m_caliResult;
    QByteArray m_exCaliResult;
    tFCInstallAttAngle m_installAngle { 0.0f, 0.0f, 90.0f };
    tFCInstallGPSAerialPosEx m_antenna[2];
    tFCMagDec m_magDec { 45 };
    tFCMagType m_magType { 1 };
    tFCGPSRedType m_gpsRed { 2 };
    tGNCComConfigPara m_ports[kPortCount];
    quint8 m_routeMerge = 1;
    tReadCANDevPrefAck m_canPref { { 1, 0 } };
    QList<AmDevice> m_amDevices;
    QByteArray m_flightLight;
};

} // namespace gncsim
