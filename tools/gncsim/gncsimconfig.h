#pragma once
// Settings, fault switches, counters and recordings of the simulated controller.
#include "zufcsprotocolbase.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <array>

namespace gncsim {

enum class Transport {
    Udp, // 127.0.0.1 only
    Pty, // a new pseudo-terminal pair; the program opens its slave path
    Serial, // an existing device path
};

// Raw magnetometer model: raw = matrix * (field in body axes) + offset + noise.
struct CompassModel {
    double offset[3];
    double matrix[9]; // row-major, symmetric positive definite (soft iron)
    double field; // strength of the earth field in raw units
    double inclination; // degrees, downwards
    double noise; // uniform noise amplitude per axis, raw units
};

struct Faults {
    int dropEveryNth = 0; // every n-th reply package is not sent; 0 off
    QSet<int> dropReplyIds; // request record ids whose replies are not sent
    QSet<int> refuseUploadIds; // structure ids whose 0xFC uploads get a non-zero result
    // Counted per structure id: its next n download replies are not sent, its next n uploads
    // are refused, lost on the way in (neither stored nor answered), or stored with their
    // acknowledgements held back, with every reply after them, until Simulator::sendHeldReplies
    // (then it is served again).
    QMap<int, int> dropDownloadReplies;
    QMap<int, int> refuseNextUploads;
    QMap<int, int> dropNextUploads;
    QMap<int, int> holdNextUploadAcks;
    int corruptEveryNth = 0; // one byte of every n-th package sent is flipped; 0 off
    int replyDelayMs = 0; // replies leave this much later
    bool refuseLinkSettings = false; // 0xDA and 0xE4 get a non-zero result and change nothing
    bool withholdExternalSamples = false; // an online external compass streams no 0xCB samples
    QHash<int, int> portWriteResults; // serial port -> result of its 0xDE writes (non-zero: kept)
    QHash<int, int> ownWriteResults; // write command (0x61, 0x6B) -> its result (non-zero: kept)
    // 0xF0, 0xF2, 0xD4, 0xC6, 0xC8 and 0xA6 get a non-zero result and change nothing
    bool refuseInstallWrites = false;
};

// An AM device on the CAN pass-through of a model 4/5 controller: it answers queries sent to
// its address and moves to the channel a set-channel command gives it (0 CH1, 1 CH2).
struct AmDevice {
    quint8 address; // 0x2E or 0x41
    quint16 serial;
    quint8 major, minor, patch;
    quint8 channel;
};

struct Config {
    Transport transport = Transport::Udp;
    quint16 listenPort = 6160; // UDP: the program's peer port; 0 takes a free one
    // UDP: the program's local port, where replies go; 0: the port of the first package from this
    // computer (the program binds a port of the kernel's choosing), nothing is sent before it
    quint16 peerPort = 6161;
    QString serialPath; // Transport::Serial: the device to open

    PROTOCOL_TYPE vehicleType = PROTOCOL_FCS_MR; // 1 MR, 2 FW, 3 QP
    int firmwareCode = -1; // first version byte; -1: 6, 7 or 8 by vehicle type
    quint8 major = 2;
    quint8 minor = 19;
    quint8 patch = 0;
    tFcsDateTime buildTime { 2024, 5, 20, 10, 30, 0 };
    QByteArray planeMark = QByteArrayLiteral("GNCSIM");
    QByteArray serialNumber = QByteArrayLiteral("SIM-0001");

    int telemetryPeriodMs = 200; // 0: no stream
    // Flight-control mode byte of the high-rate telemetry of every vehicle type (high nibble:
    // mode; 0x10 waiting, the standby that motor and ESC outputs need).
    quint8 fcMode = 3;
    // Every block starts with values no page takes as they are: floats no box shows exactly,
    // values beyond every range, fractions in whole-number fields, combo values without an item.
    bool oddValues = false;
    // Erased flash: every n-th parameter structure (1: every one, 0: none), counted in the
    // catalogue's order from the first, holds 0xFF in all its bytes (floats that are no number).
    int erasedEvery = 0;
    int compassPeriodMs = 20; // one sample package per period while calibrating
    double compassStepDeg = 4.0; // how far the vehicle turns between two samples
    bool externalCompass = false;
    CompassModel compass { { 120, -80, 45 }, { 1.10, 0.05, -0.03, 0.05, 0.92, 0.04, -0.03, 0.04, 1.02 }, 450, 55, 2 };
    CompassModel externalCompassModel { { -60, 35, 150 }, { 0.95, -0.02, 0.06, -0.02, 1.08, 0.01, 0.06, 0.01, 0.97 },
        420, 55, 2 };

    // Answer on the CAN pass-through when the firmware code is a model 4/5 code (otherwise
    // 0x5B comes back as 0x5F unchanged).
    QList<AmDevice> amDevices { { 0x2E, 0x00AB, 1, 2, 3, 0 }, { 0x41, 0x0102, 1, 0, 4, 1 } };
    QByteArray guardCode; // 8 bytes; 0x2A and 0x2B with any other code are refused
    Faults faults;
    // Keeps every request record received (Simulator::requests), for tests of the wire order.
    bool keepRequests = false;

    int firmwareTypeCode() const;
};

// The sample sysconfig.xml of the program, built in: its UDP ports (the program's peer port
// is where the simulator listens, its local port where it answers) and its guard code.
Config defaultConfig(PROTOCOL_TYPE vehicleType);
// Reads ports and guard code from a sysconfig.xml; false when the file cannot be read.
bool applySettingsFile(const QString& path, Config& config, QString* error = nullptr);

struct Counters {
    std::array<quint64, 256> requests {}; // request records by id
    quint64 packagesReceived = 0; // packages with a good CRC
    QMap<int, quint64> downloads; // 0xFD requests by structure id (vehicle nibble removed)
    quint64 badCrc = 0; // packages whose CRC did not match
    quint64 strangers = 0; // datagrams from another address or port
    quint64 wrongVehicle = 0; // 0xFD / 0xFC with another vehicle nibble
    quint64 unknownRequests = 0; // unknown structure ids, commands or arguments: no reply
    quint64 uploadsStored = 0;
    quint64 uploadsRefused = 0; // refused by the fault switch or for a wrong size
    quint64 uploadsDropped = 0; // lost by dropNextUploads
    quint64 repliesDropped = 0; // by dropEveryNth or dropReplyIds
    quint64 packagesCorrupted = 0;
    quint64 packagesSent = 0;
    quint64 telemetrySent = 0; // stream packages (compass samples included)
    quint64 sendFailures = 0; // the transport took nothing or part of a package
    quint64 ignoredWhileSilent = 0; // packages received while silent or closed
};

// A command the simulator keeps for tests: actuator test 0x33, engine stop 0x2A,
// parachute 0x2B, camera 0xBD.
struct Recorded {
    quint8 id;
    QByteArray data;
    bool accepted; // false: refused (guard code)
};

} // namespace gncsim
