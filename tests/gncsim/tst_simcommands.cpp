/*
 * Sends request records to a simulator and compares its replies byte for byte, mostly as hex text.
 * The data functions build their records beforehand with the class's own protocol object, and each
 * test function then starts a fresh Bench, which pairs a simulator with a client, so no setting
 * carries over from one row to the next. A record is a command id, a payload length and the
 * payload; 7b06 followed by GNCSIM is id 0x7B with six bytes. Silence is shown by a sync after the
 * request, which must leave 0xE2 as the only pending reply.
 */
#include "kvtest.h"
#include "simtestsupport.h"
#include "zukvsettings.h"

using namespace simtest;

namespace {

using Steps = QList<QPair<QByteArray, QByteArray>>; // request record, expected reply record (empty: none)

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

} // namespace

// Lets Steps travel through QVariant, which addColumn and QFETCH use to hand a row to its test.
// The macro has to stand at global scope, hence after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Steps)

// Information, installation and peripheral commands, and the commands the simulator records.
class TestSimCommands : public QObject {
    Q_OBJECT

    // A model 4/5 controller passes CAN blocks to its AM devices and its flight light; other
    // models echo the block.
    void avionics()
    {
        gncsim::Config c = config(gncsim::Transport::Udp, PROTOCOL_FCS_MR);
        c.firmwareCode = 47;
        c.amDevices = { { 0x2E, 0x00AB, 1, 2, 3, 0 }, { 0x2E, 0x0010, 2, 0, 0, 1 }, { 0x41, 0x0102, 1, 0, 4, 1 } };
        Bench b(c);
        QVERIFY(b.start());
        ZUFcsProtocolBase& p = b.client.protocol();
        const auto can = [&](const QByteArray& block) {
            uchar len = uchar(block.size());
            return b.client.send(p.packCANTransReq(reinterpret_cast<const uchar*>(block.constData()), len), len);
        };
        const auto silent = [&] {
            if (!b.client.sync()) return false;
            const bool none = b.client.pendingCommandIds() == QList<int> { 0xE2 };
            b.client.skipAll();
            return none;
        };

        QVERIFY(can(QByteArray::fromHex("f0802e10ffff00000000")));
        QCOMPARE(b.client.waitReply(0x5F).toHex(), QByteArray("5f0af0002e10ab0001020300"));
        QCOMPARE(b.client.waitReply(0x5F).toHex(), QByteArray("5f0af0002e10100002000001"));
        QVERIFY(can(QByteArray::fromHex("f0804110ffff00000000")));
        QCOMPARE(b.client.waitReply(0x5F).toHex(), QByteArray("5f0af0004110020101000401"));

        // Set channel: only the device of that address and serial answers and moves.
        QVERIFY(can(QByteArray::fromHex("f0802e11020100000000")));
        QVERIFY(silent());
        QVERIFY(can(QByteArray::fromHex("f0804111020100000000")));
        QCOMPARE(b.client.waitReply(0x5F).toHex(), QByteArray("5f0af0004111020100000000"));
        QCOMPARE(int(b.sim.amDevices().at(2).channel), 0);
        QCOMPARE(int(b.sim.amDevices().at(0).channel), 0);

        // The flight light keeps its last command and answers with result 0.
        QVERIFY(b.sim.flightLightCommand().isEmpty());
        const QByteArray light = QByteArray::fromHex("f1802410336464645802fa00");
        QVERIFY(can(light));
        QCOMPARE(b.client.waitReply(0x5F).toHex(), QByteArray("5f0af1002411000000000000"));
        QCOMPARE(b.sim.flightLightCommand(), light);

        // The request identifier from a device is no request: nothing answers.
        QVERIFY(can(QByteArray::fromHex("f0002e10ffff00000000")));
        QVERIFY(silent());

        Bench other(config(gncsim::Transport::Udp, PROTOCOL_FCS_MR));
        QVERIFY(other.start());
        const QByteArray query = QByteArray::fromHex("f0802e10ffff00000000");
        uchar len = uchar(query.size());
        QVERIFY(other.client.send(
            other.client.protocol().packCANTransReq(reinterpret_cast<const uchar*>(query.constData()), len), len));
        QCOMPARE(other.client.waitReply(0x5F).mid(2), query);
    }

private:
    // Used only to build and parse records, independently of any Bench, because the data functions
    // run without one. It is a multirotor protocol object even where the record goes to another
    // vehicle, as in recorded().
    std::unique_ptr<ZUFcsProtocolBase> p { static_cast<ZUFcsProtocolBase*>(
        ZUProtocolPluginFactory::instance()->createInstance(PROTOCOL_FCS_MR)) };

    // The record a builder made; len is read after the build.
    static QByteArray rec(const uchar* record, const uchar& len) { return bytes(record, len); }

private slots:
    void sampleConfig()
    {
        ZUKVSettings settings;
        QVERIFY(settings.loadFromFile(QStringLiteral(GNCSIM_SAMPLE_CONFIG), ZUKVSettings::XmlFormat));
        // The guard code is compared with the one in the sample file, so changing either alone
        // fails here. Ports and firmware type are compared with fixed numbers.
        const gncsim::Config c = gncsim::defaultConfig(PROTOCOL_FCS_FW);
        QCOMPARE(c.guardCode, settings.guardCode());
        QCOMPARE(c.guardCode.size(), 8);
        QCOMPARE(int(c.listenPort), 6160);
        QCOMPARE(int(c.peerPort), 6161);
        QCOMPARE(c.firmwareTypeCode(), 7);
    }

    // Steps in a row run in order against one simulator, so a read after a write sees what that
    // write left. Rows usually read the default first, then write, then read again. For the
    // settings written here, the last byte of the reply is the result: 0 for stored, 1 for
    // refused.
    void commands_data()
    {
        QTest::addColumn<Steps>("steps");
        // Shared by every builder call below. The builder puts the record size into it, and rec
        // takes it by reference, so the size is read after the build no matter which argument is
        // evaluated first.
        uchar len = 0;
        // Three little-endian floats: 00 00 80 3F is 1, 00 00 00 40 is 2 and 00 00 20 41 is 10.
        // They differ from the defaults of 0, 0 and 90, where 90 ends in b442, so the read after
        // the upload shows that the write was stored.
        uchar angle[12] = { 0, 0, 0x80, 0x3F, 0, 0, 0, 0x40, 0, 0, 0x20, 0x41 };
        uchar antenna[17] = { 1, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 5, 0 };
        uchar antenna2[15] = { 2 };
        uchar port[13] = { 3, 2, 2, 0x80, 0x25, 0, 0, 1, 0, 0, 0, 0, 0 };
        uchar tach[6] = { 2, 5, 0, 0, 0, 0 };
        uchar starter[5] = { 0 };
        uchar volt[14] = { 0, 1, 1 };
        const uchar can[10] = { 0xF0, 0x80, 1, 2, 3, 4, 5, 6, 7, 8 };
        // In tenths of a degree, so 300 is 30 degrees. It is 0x012C and goes out low byte first as
        // 2c01, while the default 2d00 is 45, or 4.5 degrees.
        tFCMagDec dec { 300 };
        tFCGPSRedType red { 1 };
        const QByteArray none;

        QTest::newRow("plane mark and serial number")
            << Steps { { rec(p->getPlaneMark(len), len), hex("7b06") + "GNCSIM" },
                   { rec(p->getFcsSn(0, 0, len), len), hex("ea08") + "SIM-0001" } };
        // Setting 1 succeeds and setting 2 is refused. The read between them returns 16 bytes, the
        // id and 15 zeros.
        QTest::newRow("multi-plane id") << Steps { { rec(p->setMulitPlaneFcsId(1, len), len), hex("e40100") },
            { rec(p->getMulitPlaneFcsId(len), len), hex("e51001") + QByteArray(15, '\0') },
            { rec(p->setMulitPlaneFcsId(2, len), len), hex("e40101") } };
        QTest::newRow("telemetry period out of range")
            << Steps { { rec(p->setTelPeriod(1001, len), len), hex("da0101") },
                   { rec(p->getTelPeriod(len), len), hex("db020000") } };
        // For an upload len goes in as the payload size and comes out as the record size, so it
        // must be set again before each one. That is why uploads are built ahead of the row. The
        // 11-byte version is one byte short of the three floats and has to be refused.
        len = 12;
        const QByteArray angleUp = rec(p->uploadInstAttAngle(angle, len), len);
        len = 11;
        const QByteArray angleShort = rec(p->uploadInstAttAngle(angle, len), len);
        QTest::newRow("mounting attitude") << Steps { { rec(p->downloadInstAttAngle(0, len), len),
                                                          hex("f10c00000000000000000000b442") },
            { angleUp, hex("f00100") }, { rec(p->downloadInstAttAngle(0, len), len), hex("f10c") + bytes(angle, 12) },
            { angleShort, hex("f00101") } };
        len = 17;
        const QByteArray antennaUp = rec(p->uploadInstGPSAerialPOS(antenna, len), len);
        len = 15;
        const QByteArray antennaBad = rec(p->uploadInstGPSAerialPOS(antenna2, len), len);
        // The first payload byte selects the record. Request 0x81 returns record 1 with 17 bytes,
        // holding 250, 300 and -120 as 32-bit values; request 0 returns record 0 with 15 bytes,
        // holding 250, -300 and -120. The write reply repeats the selector before the result, so
        // f2020100 means record 1 stored and f2020201 record 2 refused. Reading record 2 brings no
        // reply at all.
        QTest::newRow("antenna positions") << Steps { { rec(p->downloadInstGPSAerialPOS(0x81, len), len),
                                                          hex("f31101fa0000002c01000088ffffff00000000") },
            { rec(p->downloadInstGPSAerialPOS(0, len), len), hex("f30f00fa000000d4feffff88ffffff0000") },
            { antennaUp, hex("f2020100") },
            { rec(p->downloadInstGPSAerialPOS(0x81, len), len), hex("f311") + bytes(antenna, 17) },
            { antennaBad, hex("f2020201") }, { rec(p->downloadInstGPSAerialPOS(2, len), len), none } };
        len = 2;
        const QByteArray decUp = rec(p->uploadMagDec(reinterpret_cast<uchar*>(&dec), len), len);
        len = 2;
        const QByteArray redUp = rec(p->uploadGPSRedMgr(&red, len), len);
        QTest::newRow("declination, compass type, GNSS redundancy")
            << Steps { { rec(p->downloadMagDec(0, len), len), hex("c7022d00") }, { decUp, hex("c60100") },
                   { rec(p->downloadMagDec(0, len), len), hex("c7022c01") },
                   { rec(p->downloadMagType(0, len), len), hex("c9020100") },
                   { rec(p->downloadGPSRedMgr(0, len), len), hex("d5020200") }, { redUp, hex("d40100") },
                   { rec(p->downloadGPSRedMgr(0, len), len), hex("d5020100") } };
        // Out of range: declination beyond 180 degrees (tenths), compass type and GNSS redundancy
        // beyond their three modes. Each fails and the setting keeps its value.
        const auto magDec = [&](qint16 value) {
            // Needed on every call, because the step before it in the list has left a record size
            // in len. Braced lists are evaluated from left to right, so the steps can share the
            // variable.
            len = 2;
            return rec(p->uploadMagDec(reinterpret_cast<uchar*>(&value), len), len);
        };
        const auto magType = [&](qint16 value) {
            tFCMagType t { value };
            len = 2;
            return rec(p->uploadMagType(&t, len), len);
        };
        const auto gpsRed = [&](qint16 value) {
            tFCGPSRedType t { value };
            len = 2;
            return rec(p->uploadGPSRedMgr(&t, len), len);
        };
        // Each setting is tried outside its range, read back unchanged where a read follows, and
        // then set to a permitted value. Declination takes the limit itself: -1801 fails and -1800
        // is stored, which reads back as f8f8 because -1800 is 0xF8F8 in 16 bits.
        QTest::newRow("installation settings out of range") << Steps { { magDec(1801), hex("c60101") },
            { magDec(-1801), hex("c60101") }, { rec(p->downloadMagDec(0, len), len), hex("c7022d00") },
            { magDec(-1800), hex("c60100") }, { rec(p->downloadMagDec(0, len), len), hex("c702f8f8") },
            { magType(3), hex("c80101") }, { magType(-1), hex("c80101") },
            { rec(p->downloadMagType(0, len), len), hex("c9020100") }, { magType(2), hex("c80100") },
            { rec(p->downloadMagType(0, len), len), hex("c9020200") }, { gpsRed(3), hex("d40101") },
            { gpsRed(-2), hex("d40101") }, { rec(p->downloadGPSRedMgr(0, len), len), hex("d5020200") },
            { gpsRed(0), hex("d40100") }, { rec(p->downloadGPSRedMgr(0, len), len), hex("d5020000") } };
        len = 13;
        const QByteArray portUp = rec(p->uploadGNCComConfig(port, len), len);
        // The first payload byte is the port number, so the uploaded record is read back as port
        // 3. Bytes 3 to 6 are a little-endian number, 115200 in the default of port 2 (00 c2 01
        // 00) and 9600 in the upload (80 25 00 00). Port 8 brings no reply.
        QTest::newRow("serial ports") << Steps { { rec(p->downloadGNCComConfig(2, len), len),
                                                     hex("df0d02008000c20100000000000000") },
            { rec(p->downloadGNCComConfig(8, len), len), none }, { portUp, hex("de0100") },
            { rec(p->downloadGNCComConfig(3, len), len), hex("df0d") + bytes(port, 13) } };
        len = 6;
        const QByteArray tachUp = rec(p->uploadTachometer(tach, len), len);
        len = 5;
        const QByteArray tachShort = rec(p->uploadTachometer(tach, len), len);
        len = 5;
        const QByteArray starterUp = rec(p->uploadElectricStarter(starter, len), len);
        len = 14;
        const QByteArray voltUp = rec(p->setPWMVoltage(volt, len), len);
        // Reading and writing use separate ids here: 0x60 and 0x61, 0x6A and 0x6B, 0x6D and 0x6C.
        // The zero starter record still proves a write, since its default begins with 1. The
        // five-byte tachometer record is refused for lacking one of its six bytes.
        QTest::newRow("own-command structures") << Steps { { rec(p->downloadTachometer(0, len), len),
                                                               hex("6006010200000000") },
            { tachUp, hex("610100") }, { rec(p->downloadTachometer(0, len), len), hex("6006") + bytes(tach, 6) },
            { tachShort, hex("610101") }, { rec(p->downloadElectricStarter(0, len), len), hex("6a050100000000") },
            { starterUp, hex("6b0100") }, { rec(p->downloadElectricStarter(0, len), len), hex("6a050000000000") },
            { rec(p->readPWMVoltage(len), len), hex("6d0e010100") + QByteArray(11, '\0') }, { voltUp, hex("6c0100") },
            { rec(p->readPWMVoltage(len), len), hex("6d0e") + bytes(volt, 14) } };
        QTest::newRow("route merge and CAN")
            << Steps { { rec(p->getRouteMergeParam(len), len), hex("a51001") + QByteArray(15, '\0') },
                   { rec(p->setRouteMergeParam(0, len), len), hex("a60100") },
                   { rec(p->getRouteMergeParam(len), len), hex("a510") + QByteArray(16, '\0') },
                   { [&] {
                        // The lambda is called on the spot so that len can be set to the payload
                        // size in the middle of the list, just before the builder reads it.
                        len = 10;
                        return rec(p->packCANTransReq(can, len), len);
                    }(),
                       hex("5f0a") + bytes(can, 10) },
                   { rec(p->packReadCANDevPref(0, len), len), hex("5e080100000000000000") } };
        // An empty expected reply makes commands() check for silence instead of waiting for a
        // record.
        QTest::newRow("commands without a reply record") << Steps { { rec(p->heartbeat(0, len), len), none },
            { rec(p->enterUpdateMode(len), len), none }, { rec(p->setHeightCorrection(1.5f, len), len), none },
            { rec(p->setSideOffsetCorrection(1.5f, len), len), none },
            { rec(p->cleanAerialPointsInfo(len), len), none }, { rec(p->adjustGimbal(3.0f, true, len), len), none },
            { [&] {
                 len = 4;
                 return rec(p->packPullCANInfo(can, len), len);
             }(),
                none },
            { [&] {
                 len = 2;
                 return rec(p->enterExitSimulation(can, len), len);
             }(),
                none } };
    }

    void commands()
    {
        QFETCH(Steps, steps);
        Bench b(config(gncsim::Transport::Udp, PROTOCOL_FCS_MR));
        QVERIFY(b.start());
        for (int i = 0; i < steps.size(); ++i) {
            QVERIFY(b.client.send(steps[i].first));
            if (steps[i].second.isEmpty()) {
                // The sync comes after the command, so a reply to the command would be listed
                // beside 0xE2. Skipping the pending replies afterwards keeps them out of the next
                // step.
                QVERIFY(b.client.sync());
                QCOMPARE(b.client.pendingCommandIds(), QList<int> { 0xE2 });
                b.client.skipAll();
            } else {
                // The expected record supplies the id to wait for, its first byte, and is then
                // compared whole, header included.
                QCOMPARE(b.client.waitReply(uchar(steps[i].second.at(0))).toHex(), steps[i].second.toHex());
            }
        }
    }

    // Settable results of the serial-port and own-command writes: a refused write keeps the record.
    void refusedWrites()
    {
        gncsim::Config c = config(gncsim::Transport::Udp, PROTOCOL_FCS_MR);
        // Pairs of port and result: writes to port 5 answer 2. The pairs on the next line are
        // keyed by write command instead, 0x61 answering 3 and 0x6B answering 2. The results
        // differ so that each reply can be told from an ordinary refusal with 1.
        c.faults.portWriteResults = { { 5, 2 } };
        c.faults.ownWriteResults = { { 0x61, 3 }, { 0x6B, 2 } };
        Bench b(c);
        QVERIFY(b.start());
        // A failed send gives an empty array, which then fails the caller's comparison.
        const auto ask = [&b](int id, const QByteArray& request) {
            return b.client.send(request) ? b.client.waitReply(id) : QByteArray();
        };
        uchar len = 0;
        for (int port : { 2, 4, 5, 7 }) {
            const QByteArray before = b.sim.port(port);
            QCOMPARE(ask(0xDF, rec(p->downloadGNCComConfig(uchar(port), len), len)).mid(2), before);
            // Only eight of the 13 bytes are given and the rest are zero. The port number leads,
            // so each pass of the loop writes its own port.
            uchar record[13] = { uchar(port), 2, 0x82, 0x00, 0xC2, 0x01, 0x00, 1 };
            len = 13;
            const QByteArray reply = ask(0xDE, rec(p->uploadGNCComConfig(record, len), len));
            QCOMPARE(reply.toHex(), port == 5 ? QByteArray("de0102") : QByteArray("de0100"));
            // The state is read from the simulator itself, not over the wire: port 5 still holds
            // its former record, the other three hold the new one.
            QCOMPARE(b.sim.port(port), port == 5 ? before : bytes(record, 13));
        }
        const QByteArray tach = b.sim.block("Taluno.keldro.adjctrl.TachometerPara");
        // Serves both uploads below, with all six bytes for the tachometer and the first five for
        // the starter.
        uchar fresh[6] = { 2, 9 };
        len = 6;
        QCOMPARE(ask(0x61, rec(p->uploadTachometer(fresh, len), len)).toHex(), QByteArray("610103"));
        QCOMPARE(b.sim.block("Taluno.keldro.adjctrl.TachometerPara"), tach);
        len = 5;
        QCOMPARE(ask(0x6B, rec(p->uploadElectricStarter(fresh, len), len)).toHex(), QByteArray("6b0102"));
        // Three writes end in a non-zero result in this test, but the counter is expected at 2, so
        // it does not count all of them.
        QCOMPARE(b.sim.counters().uploadsRefused, quint64(2));
    }

    // A multirotor registers no channel families yet answers its two camera-trigger outputs.
    void multirotorActuator()
    {
        Bench b(config(gncsim::Transport::Udp, PROTOCOL_FCS_MR));
        QVERIFY(b.start());
        const auto ask = [&b](int id, const QByteArray& request) {
            return b.client.send(request) ? b.client.waitReply(id) : QByteArray();
        };
        uchar len = 0;
        for (int id : { 217, 239 }) {
            const QByteArray reply = ask(0xFC, rec(p->downloadCtrlPara(uint(id), PROTOCOL_FCS_MR, len), len));
            uint gotId = 0;
            PROTOCOL_TYPE type = PROTOCOL_NONE;
            // The parser is given no buffer size, so the array uses the library's own constant,
            // although only nine bytes are expected.
            uchar data[ZUFcsProtocolBase::CtrlParaReplyBuffer];
            QCOMPARE(
                p->respondDownloadCtrlPara(gotId, type, reinterpret_cast<const uchar*>(reply.constData()), data), 9);
            QCOMPARE(int(gotId), id);
            // Little-endian 16-bit values around a single byte: 2000, 1500, 1000, then 0, then
            // 1500. The upload below changes them to 1900, 1500, 1100, 1 and 1040.
            QCOMPARE(bytes(data, 9).toHex(), QByteArray("d007dc05e80300dc05"));
            const uchar fresh[9] = { 0x6C, 0x07, 0xDC, 0x05, 0x4C, 0x04, 1, 0x10, 0x04 };
            len = 0;
            const QByteArray ack = ask(0xFA, rec(p->uploadCtrlPara(uint(id), PROTOCOL_FCS_MR, fresh, 9, len), len));
            // The result is the last byte of the acknowledgement, 0 for accepted.
            QCOMPARE(int(uchar(ack.at(ack.size() - 1))), 0);
            // Wire id 217 belongs to the key ending in PWM10 and 239 to the one ending in PWM15.
            // Looking up the block by key shows that each upload reached its own output.
            const QString key = QStringLiteral("Taluno.keldro.adjctrl.ActuatorPWMInfo.PWM%1").arg(id == 217 ? 10 : 15);
            QCOMPARE(b.sim.block(key.toStdString()), bytes(fresh, 9));
        }
    }

    void recorded_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("useDefaultCode"); // the library's default guard code set from the settings
        // Taken from the multirotor defaults, whereas recorded() runs a fixed-wing simulator. The
        // rows that expect acceptance therefore need both to hold the same guard code.
        const QByteArray code = gncsim::defaultConfig(PROTOCOL_FCS_MR).guardCode;
        QByteArray wrong = code;
        // Flips one bit in the last of the eight bytes, so a comparison that stopped early would
        // wrongly accept this code.
        wrong[7] = char(wrong.at(7) ^ 1);
        auto* c = reinterpret_cast<uchar*>(const_cast<char*>(code.constData()));
        auto* w = reinterpret_cast<uchar*>(wrong.data());
        uchar len = 0;
        ZuActuatorDetect detect;
        detect.detectFwMotor(7, 3000, len);
        len = ZuActuatorDetect::PayloadSize;
        QTest::newRow("actuator test") << rec(p->actuatorDetect(detect.data(), len), len) << true << false;
        QTest::newRow("camera photo") << rec(p->takePhoto(len), len) << true << false;
        QTest::newRow("parachute, configured code") << rec(p->switchParachute(true, len, c), len) << true << false;
        QTest::newRow("parachute, another code") << rec(p->switchParachute(true, len, w), len) << false << false;
        QTest::newRow("engine stop, configured code") << rec(p->nitroEngineFlameout(1, len, c), len) << true << false;
        QTest::newRow("engine stop, another code") << rec(p->nitroEngineFlameout(1, len, w), len) << false << false;
        // With nullptr the builder falls back on this default. It is static, so it is cleared once
        // the record is built, or it would stay set for whatever runs later in the program.
        ZUFcsProtocolBase::setDefaultGuardCode(c);
        QTest::newRow("parachute, the program's default code")
            << rec(p->switchParachute(false, len, nullptr), len) << true << true;
        ZUFcsProtocolBase::clearDefaultGuardCode();
    }

    void recorded()
    {
        QFETCH(QByteArray, request);
        QFETCH(bool, accepted);
        Bench b(config(gncsim::Transport::Pty, PROTOCOL_FCS_FW));
        QVERIFY(b.start());
        QVERIFY(b.client.send(request));
        // None of these commands is answered, so the sync also makes sure that the simulator has
        // handled the request before its list is read.
        QVERIFY(b.client.sync());
        QCOMPARE(b.client.pendingCommandIds(), QList<int> { 0xE2 });
        const QList<gncsim::Recorded> kept = b.sim.recorded();
        // The sync exchange itself leaves no entry, so the request is the only one. A command with
        // the wrong guard code is kept too, marked as not accepted.
        QCOMPARE(kept.size(), 1);
        QCOMPARE(int(kept[0].id), int(uchar(request.at(0))));
        // The stored data is the payload alone, without the id and length bytes.
        QCOMPARE(kept[0].data, request.mid(2));
        QCOMPARE(kept[0].accepted, accepted);
    }
};

KV_TEST(TestSimCommands)
#include "tst_simcommands.moc"
