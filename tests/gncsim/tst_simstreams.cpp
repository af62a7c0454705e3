/*
 * These tests run the simulator behind a Bench and read its output through the same protocol and
 * telemetry classes that decode the stream elsewhere. The telemetry test feeds the first 30
 * packages to one decoder object, checks position, battery and record counts, then changes the
 * period by command. The compass test walks one calibration in order: start, collect samples, look
 * at the sensor block, stop, send results. Replies are matched by record id, so replies left over
 * from one step have to be skipped before the next step checks for silence.
 */
#include "kvtest.h"
#include "simtestsupport.h"
#include "zutelemetrydata.h"
#include "zutelemetrylayout.h"

#include <cmath>
#include <cstring>

using namespace simtest;

namespace {

// Inverse of a 3 x 3 row-major matrix.
void invert(const double m[9], double out[9])
{
    // The matrix must not be singular, as every entry is divided by det. For diag(2, 4, 5) det is
    // 40 and out[0] is 20 / 40 = 0.5. The two arrays must not overlap, because m is still read
    // while out is filled.
    const double det
        = m[0] * (m[4] * m[8] - m[5] * m[7]) - m[1] * (m[3] * m[8] - m[5] * m[6]) + m[2] * (m[3] * m[7] - m[4] * m[6]);
    out[0] = (m[4] * m[8] - m[5] * m[7]) / det;
    out[1] = (m[2] * m[7] - m[1] * m[8]) / det;
    out[2] = (m[1] * m[5] - m[2] * m[4]) / det;
    out[3] = (m[5] * m[6] - m[3] * m[8]) / det;
    out[4] = (m[0] * m[8] - m[2] * m[6]) / det;
    out[5] = (m[2] * m[3] - m[0] * m[5]) / det;
    out[6] = (m[3] * m[7] - m[4] * m[6]) / det;
    out[7] = (m[1] * m[6] - m[0] * m[7]) / det;
    out[8] = (m[0] * m[4] - m[1] * m[3]) / det;
}

// Takes a record with its two header bytes still in front and returns the flag byte of its sensor
// block, or 0xFF if the size does not fit layout L. The caller starts from the same 0xFF, so a
// misfit counts as "nothing found yet".
template <class L> quint8 sensorValid(const QByteArray& record)
{
    typename L::SensorRecord s;
    if (record.size() != 2 + int(sizeof s)) return 0xFF;
    // Copied rather than cast, since the data behind the two header bytes need not be aligned for
    // the struct.
    std::memcpy(&s, record.constData() + 2, sizeof s);
    return s.sensor.extSensorValid;
}

} // namespace

// The telemetry stream and the compass samples, decoded by the library.
class TestSimStreams : public QObject {
    Q_OBJECT

private slots:
    void telemetry_data() { addTransportRows(); }

    void telemetry()
    {
        QFETCH(gncsim::Transport, transport);
        KV_FETCH_VEHICLE(vehicle);
        gncsim::Config c = config(transport, vehicle);
        // A short period keeps the wait for 30 packages brief; the command below then moves it to
        // a clearly different 200.
        c.telemetryPeriodMs = 5;
        Bench b(c);
        QVERIFY(b.start());
        KV_TRY_VERIFY(b.client.packages.size() >= 30);

        std::unique_ptr<TelemetryBase> base(ZUProtocolPluginFactory::instance()->createTelemetryInstance(vehicle));
        // One decoder serves the whole loop, so what it gathered, such as the smart battery, can
        // still be checked afterwards.
        auto* t = static_cast<ZUFcsTelemetryDataBase*>(base.get());
        int decoded = 0, externs = 0, airborne = 0;
        QList<double> latitudes;
        for (int i = 0; i < 30; ++i) {
            const auto* p = reinterpret_cast<const uchar*>(b.client.packages.at(i).constData());
            QVERIFY(b.client.oks.at(i));
            // Telemetry, airborne data or the smart battery (its period is its own, so under load it
            // can come among the first records).
            const ZUFcsProtocolBase& protocol = b.client.protocol();
            QVERIFY2(protocol.isTelemetryData(p[3]) || protocol.isAirborneData(p[3])
                    || protocol.isTelemetrySmartBattery(p[3]),
                qPrintable(QString::number(p[3])));
            // The airborne decoder is tried only when the telemetry decoder declines, so a package
            // counts once at most.
            if (t->convertFromBuffer(p)) {
                ++decoded;
                externs += t->externRecord;
            } else if (t->convertPdrFromBuffer(p)) {
                ++airborne;
                QVERIFY(t->pdrExternData);
            } else {
                continue; // sensor and GPS-additional records: read by the pages only
            }
            // Reached only after one of the two decoders accepted the package, so the checks below
            // never see values left from an earlier one.
            latitudes << t->latitude;
            // The vehicle moves, so its position is held to a window: 0.01 degrees of latitude is
            // roughly 1.1 km.
            QVERIFY(std::fabs(t->latitude - 30.51) < 0.01);
            QVERIFY(std::fabs(t->longitude - 114.31) < 0.01);
            QVERIFY(t->altitude > 95 && t->altitude < 105);
            QVERIFY(t->satelliteNum >= 14 && t->satelliteNum <= 16);
            QVERIFY(t->year >= 2024);
        }
        // The two minimums, 20 and 2, leave room for up to 8 of the 30 packages to be of other
        // kinds.
        QVERIFY(decoded >= 20);
        QVERIFY(externs >= 2);
        QVERIFY(airborne >= 2);
        QVERIFY(t->smartBattery);
        QVERIFY(t->smartBattery->soc > 10 && t->smartBattery->soc <= 95);
        QVERIFY(t->smartBattery->cellVoltage[0] > 3.5f);
        QVERIFY(latitudes.first() != latitudes.last()); // the vehicle moves

        // The program's period command changes the stream.
        uchar len = 0;
        QVERIFY(b.client.send(b.client.protocol().setTelPeriod(200, len), len));
        const QByteArray reply = b.client.waitReply(0xDA);
        // Starts at a failure value, so a parser that never writes the result cannot pass the
        // comparison with 0.
        uchar result = 0xFF;
        QCOMPARE(
            b.client.protocol().respondSetTelPeriod(reinterpret_cast<const uchar*>(reply.constData()), &result), 0);
        QCOMPARE(int(result), 0);
        // The new period is checked in the simulator itself and again through the read command, so
        // a reply that merely echoes success is not enough.
        QCOMPARE(b.sim.telemetryPeriodMs(), 200);
        QVERIFY(b.client.send(b.client.protocol().getTelPeriod(len), len));
        int period = 0;
        const QByteArray got = b.client.waitReply(0xDB);
        QCOMPARE(b.client.protocol().respondGetTelPeriod(reinterpret_cast<const uchar*>(got.constData()), period), 0);
        QCOMPARE(period, 200);
    }

    void compass_data()
    {
        QTest::addColumn<gncsim::Transport>("transport");
        QTest::addColumn<int>("vehicle");
        QTest::addColumn<bool>("external");
        QTest::addColumn<bool>("withheld");
        QTest::newRow("udp MR built-in") << gncsim::Transport::Udp << 1 << false << false;
        QTest::newRow("pty FW external") << gncsim::Transport::Pty << 2 << true << false;
        QTest::newRow("udp QP external") << gncsim::Transport::Udp << 3 << true << false;
        // A configured external compass that sends no samples: only the built-in pass runs, yet
        // the sensor block must still report the compass.
        QTest::newRow("udp MR external withheld") << gncsim::Transport::Udp << 1 << true << true;
    }

    // Samples lie on the configured ellipsoid and cover every octant; the result is kept.
    void compass()
    {
        QFETCH(gncsim::Transport, transport);
        KV_FETCH_VEHICLE(vehicle);
        QFETCH(bool, external);
        QFETCH(bool, withheld);
        gncsim::Config c = config(transport, vehicle);
        c.externalCompass = external;
        c.faults.withholdExternalSamples = withheld;
        c.telemetryPeriodMs = 5;
        Bench b(c);
        QVERIFY(b.start());
        ZUFcsProtocolBase& p = b.client.protocol();

        const uchar start = 1;
        // len goes in as the payload size and is then the package length for send, so it is set
        // again before each later builder call.
        uchar len = 1;
        QVERIFY(b.client.send(p.calibrateCompass(&start, len), len));
        const QByteArray ack = b.client.waitReply(0xC0);
        QCOMPARE(p.respondCalibrationCompass(reinterpret_cast<const uchar*>(ack.constData())), 0);

        const int wanted = 150;
        // Pass 0 reads the built-in samples (0xC1), pass 1 the external ones (0xCB), each against
        // its own model.
        for (int which = 0; which < (external && !withheld ? 2 : 1); ++which) {
            const gncsim::CompassModel& m = which ? c.externalCompassModel : c.compass;
            double inv[9];
            invert(m.matrix, inv);
            QSet<int> octants;
            tMagRawData last {};
            int spaced = 0;
            for (int i = 0; i < wanted; ++i) {
                const QByteArray r = b.client.waitReply(which ? 0xCB : 0xC1);
                tMagRawData s {};
                const auto* rec = reinterpret_cast<const uchar*>(r.constData());
                QCOMPARE(which ? p.respondExMagneticRawData(rec, &s) : p.respondMagneticRawData(rec, &s), 0);
                // Undoes the model: subtract the offset, then apply the inverse matrix. With
                // matrix 2I, offset (100, 0, 0) and field 400, a sample (900, 0, 0) gives d =
                // (800, 0, 0), u = (400, 0, 0) and a length of 400.
                const double d[3] = { s.x - m.offset[0], s.y - m.offset[1], s.z - m.offset[2] };
                double u[3], norm = 0;
                for (int k = 0; k < 3; ++k) {
                    u[k] = inv[3 * k] * d[0] + inv[3 * k + 1] * d[1] + inv[3 * k + 2] * d[2];
                    norm += u[k] * u[k];
                }
                // Noise and rounding move a sample by at most a few raw units.
                QVERIFY2(std::fabs(std::sqrt(norm) - m.field) < 3 * m.noise + 2,
                    qPrintable(QString::number(std::sqrt(norm))));
                // One bit per positive axis gives a number from 0 to 7: u = (5, -3, 2) sets bits 0
                // and 2, so octant 5. The set must end up with all eight.
                octants.insert((u[0] > 0) | (u[1] > 0) << 1 | (u[2] > 0) << 2);
                // The first sample has no predecessor; last is still zero then, so its distance
                // would mean nothing.
                if (i > 0 && std::hypot(std::hypot(s.x - last.x, s.y - last.y), s.z - last.z) > 10.0) ++spaced;
                last = s;
            }
            QCOMPARE(octants.size(), 8);
            // The turn spaces nearly all consecutive samples wider than a calibration thins them.
            QVERIFY2(spaced >= (wanted - 1) * 9 / 10, qPrintable(QString::number(spaced)));
            if (which == 0) b.client.skipAll();
        }
        if (!external || withheld) QVERIFY(b.client.waitReply(0xCB, 50).isEmpty());

        // The sensor block tells whether an external compass is online.
        b.client.skipAll();
        KV_TRY_VERIFY(b.client.packages.size() > 0);
        quint8 valid = 0xFF;
        // Sensor records are only some of the stream, so the search goes on for up to 400 waits of
        // 2 ms and ends once one is decoded.
        for (int i = 0; i < 400 && valid == 0xFF; ++i) {
            QTest::qWait(2);
            for (const QByteArray& pk : qAsConst(b.client.packages)) {
                // Drops 3 bytes in front and 2 behind, leaving the record with its id first: a
                // 12-byte package gives a 7-byte record, 5 of them data.
                const QByteArray rec = pk.mid(3, pk.size() - 5);
                const quint8 id = quint8(pk.at(3));
                if (vehicle == PROTOCOL_FCS_MR && id == ZUMrTelemetryLayout::SensorId)
                    valid = sensorValid<ZUMrTelemetryLayout>(rec);
                if (vehicle == PROTOCOL_FCS_FW && id == ZUFwTelemetryLayout::SensorId)
                    valid = sensorValid<ZUFwTelemetryLayout>(rec);
                if (vehicle == PROTOCOL_FCS_QP && id == ZUQpTelemetryLayout::SensorId)
                    valid = sensorValid<ZUQpTelemetryLayout>(rec);
            }
        }
        // Needed before the bit test: 0xFF has bit 0 set and would pass as "external online" with
        // no record seen.
        QVERIFY(valid != 0xFF);
        QCOMPARE(bool(valid & 0x01), external);

        const uchar stop = 0;
        len = 1;
        QVERIFY(b.client.send(p.calibrateCompass(&stop, len), len));
        // The acknowledgement comes first, so the simulator has handled the stop before its state
        // is read.
        QVERIFY(!b.client.waitReply(0xC0).isEmpty());
        QVERIFY(!b.sim.calibrating());
        // Samples sent before the stop may still be waiting, and would break the silence check on
        // the next line.
        b.client.skipAll();
        QVERIFY(b.client.waitReply(0xC1, 100).isEmpty());

        tHSMagCaliPara result {};
        result.offsetX = 120;
        result.matrix[0] = 10000;
        result.magDecl = -35;
        len = sizeof result;
        const auto* resultBytes = reinterpret_cast<const uchar*>(&result);
        QVERIFY(b.client.send(p.SendMagCaliResult(resultBytes, len), len));
        // The temporary reply lives until the whole parse call is done, so the pointer into it
        // stays valid.
        QCOMPARE(p.respondSendMagCaliResult(reinterpret_cast<const uchar*>(b.client.waitReply(0xC2).constData())), 0);
        QCOMPARE(b.sim.calibrationResult(false), bytes(resultBytes, int(sizeof result)));
        len = sizeof result;
        // The external result is accepted (0) and stored only if an external compass is
        // configured; otherwise the answer is 1 and nothing is kept. Withheld samples make no
        // difference here.
        QVERIFY(b.client.send(p.SendExMagCaliResult(resultBytes, len), len));
        QCOMPARE(p.respondSendExMagCaliResult(reinterpret_cast<const uchar*>(b.client.waitReply(0xCC).constData())),
            external ? 0 : 1);
        QCOMPARE(b.sim.calibrationResult(true).isEmpty(), !external);
    }
};

KV_TEST(TestSimStreams)
#include "tst_simstreams.moc"
