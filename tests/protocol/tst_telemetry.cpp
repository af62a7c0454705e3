// Telemetry records of the three airframes: packages built by the encoder from
// chosen raw values decode to engineering values; records of a wrong length,
// overrunning their package or carrying a cut 0xBC sub-record are refused.
#include "gnctelemetryencoder.h"
#include "kvtest.h"
#include "zufcsfwprotocol.h"
#include "zufcsmrprotocol.h"
#include "zufcsqpprotocol.h"
#include "zuprotocolpluginfactory.h"
#include "zutelemetrydata.h"

#include <QtTest>
#include <cstring>
#include <memory>
#include <vector>

using gncsupport::Family;

namespace {

// A package in a buffer of exactly its size: reading past it trips AddressSanitizer.
struct Exact {
    explicit Exact(const QByteArray& p)
        : bytes(p.begin(), p.end())
    {
    }
    const uchar* data() const { return bytes.data(); }
    std::vector<uchar> bytes;
};

gncsupport::HfRaw sampleRaw()
{
    gncsupport::HfRaw r;
    r.rcLinkCount = 11;
    r.telemetryLinkCount = 22;
    r.navStatus = 0x85;
    r.pitch = -123;
    r.roll = 456;
    r.yaw = 1799;
    r.angleVelocityX = -50;
    r.angleVelocityY = 60;
    r.angleVelocityZ = -70;
    r.latitude = 399123456;
    r.longitude = -1163456789;
    r.altitude = 123456;
    r.velocityNorth = 1234;
    r.velocityEast = -567;
    r.velocityDown = 89;
    r.turnRate = -305;
    r.cas = 2550;
    r.tas = 2675;
    r.pdop = 12;
    r.horAccuracy = 150;
    r.satelliteNum = 17;
    r.timeStamp = 0x3962db5e; // 2024-05-17 13:45:30
    r.fcMode = 4;
    r.fcModeStatus = 2;
    r.flightPhase = 7;
    r.infoCode1 = 0x21;
    r.infoCode2 = 0x42;
    r.targetPitch = 50;
    r.targetRoll = -75;
    r.targetYaw = 900;
    r.targetAngleVelocityX = 11;
    r.targetAngleVelocityY = -22;
    r.targetAngleVelocityZ = 33;
    r.distanceToGo = 65000;
    r.altitudeDeviation = -42;
    r.lateralDistance = 77;
    r.lateralVelocity = -1234;
    r.targetTurnRate = 66;
    r.targetAltitude = -2500;
    r.targetCas = 3000;
    r.targetVelocityNorth = 100;
    r.targetVelocityEast = -200;
    r.targetVelocityDown = 300;
    const quint8 manual[4] = { 100, 150, 50, 200 };
    const quint8 yoke[5] = { 101, 102, 103, 104, 105 };
    const quint8 fwOut[4] = { 90, 110, 100, 180 };
    const quint8 mrOut[4] = { 95, 105, 99, 170 };
    const quint8 motors[8] = { 10, 20, 30, 40, 50, 60, 70, 80 };
    std::memcpy(r.manualControl, manual, 4);
    std::memcpy(r.yokeControl, yoke, 5);
    std::memcpy(r.fwFcOutput, fwOut, 4);
    std::memcpy(r.mrFcOutput, mrOut, 4);
    std::memcpy(r.motorControl, motors, 8);
    r.engineSpeed1 = 5000;
    r.engineSpeed2 = 5100;
    r.devStatusFlag = 0x81;
    r.cameraCapCount = 4321;
    r.cpuUsage = 55;
    return r;
}

tTelemetryExtern sampleExtern()
{
    tTelemetryExtern e;
    e.targetRouteWaypoint = quint16(5 << 11 | 1234);
    e.targetLatitude = 301234567;
    e.targetLongitude = 1201234567;
    e.actuatorDuration = 250;
    e.circleNum = 3;
    e.systemVoltage = 1210;
    e.supplyVoltage = 2450;
    e.groundLevel = -3456;
    e.temperature = -12;
    return e;
}

tSmartBattery sampleBattery()
{
    tSmartBattery b;
    b.sbCount = 9;
    b.sbVersionNo = 2;
    b.sbNum = 1;
    b.current = -1550;
    b.soc = 8750;
    b.capacity = 22000;
    b.sbTemperature = 3125;
    for (int i = 0; i < 12; ++i)
        b.cellVoltage[i] = quint8(200 + i); // 200 -> 4.0 V
    return b;
}

tAirborneExtern sampleSub()
{
    tAirborneExtern s;
    for (int i = 0; i < 10; ++i)
        s.data[i] = quint8(0xC0 + i);
    return s;
}

QByteArray subBytes()
{
    const tAirborneExtern s = sampleSub();
    return QByteArray(reinterpret_cast<const char*>(s.data), 10);
}

std::unique_ptr<ZUFcsTelemetryDataBase> makeTelemetry(int family)
{
    TelemetryBase* t = ZUProtocolPluginFactory::instance()->createTelemetryInstance(PROTOCOL_TYPE(family));
    return std::unique_ptr<ZUFcsTelemetryDataBase>(dynamic_cast<ZUFcsTelemetryDataBase*>(t));
}

std::unique_ptr<ZUFcsProtocolBase> makeProtocol(int family)
{
    ZUProtocolBase* p = ZUProtocolPluginFactory::instance()->createInstance(PROTOCOL_TYPE(family));
    return std::unique_ptr<ZUFcsProtocolBase>(dynamic_cast<ZUFcsProtocolBase*>(p));
}

struct FamilyInfo {
    quint8 baseId, externId, batteryId, sensorId, gpsId;
    int baseLen, externLen, batteryLen, abdLen;
};

FamilyInfo info(int family)
{
    switch (family) {
    case 1:
        return { 9, 10, 11, 12, 0x48, 100, 122, 123, 145 };
    case 2:
        return { 1, 2, 3, 4, 0x40, 90, 112, 113, 135 };
    default:
        return { 5, 6, 7, 8, 0x44, 111, 133, 134, 156 };
    }
}

// The package of one record kind of the sample values.
QByteArray samplePackage(int family, char kind)
{
    const Family f = Family(family);
    const tAirborneExtern sub = sampleSub();
    switch (kind) {
    case 'B':
        return gncsupport::basePackage(f, sampleRaw());
    case 'E':
        return gncsupport::externPackage(f, sampleRaw(), sampleExtern());
    case 'S':
        return gncsupport::batteryPackage(f, sampleRaw(), sampleBattery());
    case 'A':
        return gncsupport::airbornePackage(f, sampleRaw(), sampleExtern(), sampleBattery());
    default: // airborne data with its 0xBC sub-record
        return gncsupport::airbornePackage(f, sampleRaw(), sampleExtern(), sampleBattery(), &sub);
    }
}

const char* familyName(int family)
{
    return family == 1 ? "MR" : family == 2 ? "FW" : "QP";
}

// Package of one record with n data bytes: the first n bytes of data, zero padded.
QByteArray recordPackage(quint8 id, const QByteArray& data, int n)
{
    QByteArray d = data.left(n);
    d.append(QByteArray(n - d.size(), '\0'));
    return gncsupport::package(gncsupport::record(id, d.constData(), n));
}

} // namespace

class TstTelemetry : public QObject {
    Q_OBJECT
private slots:
    void layout_data();
    void layout();
    void records_data();
    void records();
    void refused_data();
    void refused();
    void subRecord_data();
    void subRecord();
    void persistence_data();
    void persistence();
    void loadFromBuffer_data();
    void loadFromBuffer();
    void timeStamp_data();
    void timeStamp();
    void features_data();
    void features();
    void featureIds_data();
    void featureIds();
    void airframes_data();
    void airframes();
    void cloneAndOutput_data();
    void cloneAndOutput();
};

void TstTelemetry::layout_data()
{
    QTest::addColumn<int>("family");
    for (int f = 1; f <= 3; ++f)
        QTest::newRow(familyName(f)) << f;
}

// Record ids and lengths of every kind as the encoder writes them, including
// the sensor and GPS-additional records the library does not decode.
void TstTelemetry::layout()
{
    QFETCH(int, family);
    const FamilyInfo fi = info(family);
    const Family f = Family(family);
    const gncsupport::HfRaw raw = sampleRaw();
    struct {
        QByteArray package;
        int id, length;
    } rows[] = {
        { gncsupport::basePackage(f, raw), fi.baseId, fi.baseLen },
        { gncsupport::externPackage(f, raw, sampleExtern()), fi.externId, fi.externLen },
        { gncsupport::batteryPackage(f, raw, sampleBattery()), fi.batteryId, fi.batteryLen },
        { gncsupport::sensorPackage(f, raw, tTelemetrySensor()), fi.sensorId, fi.baseLen + 21 },
        { gncsupport::gpsAddPackage(f, raw, tTelemetryGpsAdd()), fi.gpsId, fi.baseLen + 22 },
        { gncsupport::airbornePackage(f, raw, sampleExtern(), sampleBattery()), 0xBB, fi.abdLen },
    };
    for (const auto& row : rows) {
        QCOMPARE(int(uchar(row.package.at(3))), row.id);
        QCOMPARE(int(uchar(row.package.at(4))), row.length);
        QCOMPARE(row.package.size(), row.length + 7);
    }
    // The battery block of airborne data sits behind the extern record image.
    const QByteArray abd = gncsupport::airborneData(f, raw, sampleExtern(), sampleBattery());
    const tSmartBattery battery = sampleBattery();
    QCOMPARE(abd.mid(fi.externLen), QByteArray(reinterpret_cast<const char*>(&battery), 23));
    QCOMPARE(abd.left(fi.externLen), gncsupport::externPackage(f, raw, sampleExtern()).mid(5, fi.externLen));
}

void TstTelemetry::records_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<char>("kind");
    QTest::addColumn<int>("externRecord");
    for (int f = 1; f <= 3; ++f) {
        const QByteArray n = familyName(f);
        QTest::newRow(n + " base") << f << 'B' << 0;
        QTest::newRow(n + " extern") << f << 'E' << 1;
        QTest::newRow(n + " smart battery") << f << 'S' << 0;
        QTest::newRow(n + " airborne data") << f << 'A' << 0;
        QTest::newRow(n + " airborne data + 0xBC") << f << 'X' << 0;
    }
}

void TstTelemetry::records()
{
    QFETCH(int, family);
    QFETCH(char, kind);
    QFETCH(int, externRecord);
    auto t = makeTelemetry(family);
    QVERIFY(t);
    const Exact p(samplePackage(family, kind));
    const bool airborne = kind == 'A' || kind == 'X';
    QCOMPARE(t->convertFromBuffer(p.data()), airborne ? 0 : 1);
    QCOMPARE(t->convertPdrFromBuffer(p.data()), airborne ? 1 : 0);
    QCOMPARE(int(t->externRecord), externRecord);

    // high-frequency part
    QCOMPARE(int(t->rcLinkCount), 11);
    QCOMPARE(int(t->telemetryLinkCount), 22);
    QCOMPARE(int(t->navStatus), 0x85);
    QCOMPARE(t->pitch, -12.3f);
    QCOMPARE(t->roll, 45.6f);
    QCOMPARE(t->yaw, 179.9f);
    QCOMPARE(t->angleVelocityX, -5.0f);
    QCOMPARE(t->angleVelocityY, 6.0f);
    QCOMPARE(t->angleVelocityZ, -7.0f);
    QCOMPARE(t->latitude, 39.9123456);
    QCOMPARE(t->longitude, -116.3456789);
    QCOMPARE(t->altitude, 123.456);
    QCOMPARE(t->velocityNorth, 12.34f);
    QCOMPARE(t->velocityEast, -5.67f);
    QCOMPARE(t->velocityDown, 0.89f);
    QCOMPARE(t->turnRate, -30.5f);
    QCOMPARE(int(t->pdop), 12);
    QCOMPARE(t->horAccuracy, 1.5f);
    QCOMPARE(int(t->satelliteNum), 17);
    QCOMPARE(QList<int>({ t->year, t->month, t->day, t->hour, t->minute, t->second }),
        QList<int>({ 2024, 5, 17, 13, 45, 30 }));
    QCOMPARE(QList<int>({ t->fcMode, t->fcModeStatus, t->flightPhase, t->infoCode1, t->infoCode2 }),
        QList<int>({ 4, 2, 7, 0x21, 0x42 }));
    QCOMPARE(t->targetPitch, 5.0f);
    QCOMPARE(t->targetRoll, -7.5f);
    QCOMPARE(t->targetYaw, 90.0f);
    QCOMPARE(t->distanceToGo, 65000.0f);
    QCOMPARE(t->altitudeDeviation, -4.2f);
    QCOMPARE(t->lateralDistance, 7.7f);
    QCOMPARE(t->lateralVelocity, -12.34f);
    QCOMPARE(t->targetTurnRate, 6.6f);
    QCOMPARE(t->targetAltitude, -2.5f);
    QCOMPARE(int(t->devStatusFlag), 0x81);
    QCOMPARE(int(t->cameraCapCount), 4321);
    QCOMPARE(int(t->cpuUsage), 55);

    auto bytes = [](const quint8* b, int n) { return QByteArray(reinterpret_cast<const char*>(b), n); };
    if (auto* mr = dynamic_cast<ZUFcsMrTelemetryData*>(t.get())) {
        QCOMPARE(mr->targetAngleVelocityX, 1.1f);
        QCOMPARE(mr->targetAngleVelocityY, -2.2f);
        QCOMPARE(mr->targetAngleVelocityZ, 3.3f);
        QCOMPARE(mr->targetVelocityNorth, 1.0f);
        QCOMPARE(mr->targetVelocityEast, -2.0f);
        QCOMPARE(mr->targetVelocityDown, 3.0f);
        QCOMPARE(bytes(mr->manualControl, 4), QByteArray("\x64\x96\x32\xC8", 4));
        QCOMPARE(bytes(mr->mrFcOutput, 4), QByteArray("\x5F\x69\x63\xAA", 4));
        QCOMPARE(bytes(mr->motorControl, 8), QByteArray("\x0A\x14\x1E\x28\x32\x3C\x46\x50", 8));
    } else if (auto* qp = dynamic_cast<ZUFcsQpTelemetryData*>(t.get())) {
        QCOMPARE(qp->cas, 25.5f);
        QCOMPARE(qp->tas, 26.75f);
        QCOMPARE(qp->targetCas, 30.0f);
        QCOMPARE(qp->targetAngleVelocityX, 1.1f);
        QCOMPARE(qp->targetAngleVelocityY, -2.2f);
        QCOMPARE(qp->targetAngleVelocityZ, 3.3f);
        QCOMPARE(qp->targetVelocityNorth, 1.0f);
        QCOMPARE(qp->targetVelocityEast, -2.0f);
        QCOMPARE(qp->targetVelocityDown, 3.0f);
        QCOMPARE(bytes(qp->yokeControl, 5), QByteArray("\x65\x66\x67\x68\x69", 5));
        QCOMPARE(bytes(qp->fwFcOutput, 4), QByteArray("\x5A\x6E\x64\xB4", 4));
        QCOMPARE(bytes(qp->mrFcOutput, 4), QByteArray("\x5F\x69\x63\xAA", 4));
        QCOMPARE(int(qp->engineSpeed[0]), 5000);
        QCOMPARE(int(qp->engineSpeed[1]), 5100);
    } else {
        auto* fw = dynamic_cast<ZUFcsFwTelemetryData*>(t.get());
        QVERIFY(fw);
        QCOMPARE(fw->cas, 25.5f);
        QCOMPARE(fw->tas, 26.75f);
        QCOMPARE(fw->targetCas, 30.0f);
        QCOMPARE(bytes(fw->yokeControl, 4), QByteArray("\x65\x66\x67\x68", 4));
        QCOMPARE(bytes(fw->fwFcOutput, 4), QByteArray("\x5A\x6E\x64\xB4", 4));
        QCOMPARE(int(fw->engineSpeed[0]), 5000);
        QCOMPARE(int(fw->engineSpeed[1]), 5100);
    }

    const bool hasExtern = kind != 'B' && kind != 'S';
    QCOMPARE(int(t->targetRouteNum), hasExtern ? 5 : 0);
    QCOMPARE(int(t->targetWaypointNum), hasExtern ? 1234 : 0);
    QCOMPARE(t->targetLatitude, hasExtern ? 30.1234567 : 0.0);
    QCOMPARE(t->targetLongitude, hasExtern ? 120.1234567 : 0.0);
    QCOMPARE(int(t->actuatorDuration), hasExtern ? 250 : 0);
    QCOMPARE(int(t->circleNum), hasExtern ? 3 : 0);
    QCOMPARE(t->systemVoltage, hasExtern ? 12.1f : 0.0f);
    QCOMPARE(t->supplyVoltage, hasExtern ? 24.5f : 0.0f);
    QCOMPARE(t->groundLevel, hasExtern ? -3.456f : 0.0f);
    QCOMPARE(int(t->temperature), hasExtern ? -12 : 0);

    const bool hasBattery = kind != 'B' && kind != 'E';
    QCOMPARE(int(t->hasSmartBattery), hasBattery ? 1 : 0);
    QCOMPARE(t->smartBattery != nullptr, hasBattery);
    if (hasBattery) {
        const ZUSmartBatteryData& b = *t->smartBattery;
        QCOMPARE(QList<int>({ b.sbCount, b.sbVersionNo, b.sbNum, b.capacity }), QList<int>({ 9, 2, 1, 22000 }));
        QCOMPARE(b.current, -15.5f);
        QCOMPARE(b.soc, 87.5f);
        QCOMPARE(b.sbTemperature, 31.25f);
        QCOMPARE(b.cellVoltage[0], 4.0f);
        QCOMPARE(b.cellVoltage[11], 4.22f);
    }
    QCOMPARE(t->pdrExternData != nullptr, kind == 'X');
    if (kind == 'X') QCOMPARE(QByteArray(reinterpret_cast<const char*>(t->pdrExternData->data), 10), subBytes());
}

void TstTelemetry::refused_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<QByteArray>("package");
    for (int f = 1; f <= 3; ++f) {
        const FamilyInfo fi = info(f);
        const QByteArray n = familyName(f);
        const QByteArray hf = gncsupport::highFrequency(Family(f), sampleRaw());
        const QByteArray abd = gncsupport::airborneData(Family(f), sampleRaw(), sampleExtern(), sampleBattery());
        QTest::newRow(n + " base id, short record") << f << recordPackage(fi.baseId, hf, 10);
        QTest::newRow(n + " base id, one byte short") << f << recordPackage(fi.baseId, hf, fi.baseLen - 1);
        QTest::newRow(n + " base id, extern length") << f << recordPackage(fi.baseId, hf, fi.externLen);
        QTest::newRow(n + " extern id, base length") << f << recordPackage(fi.externId, hf, fi.baseLen);
        QTest::newRow(n + " battery id, extern length") << f << recordPackage(fi.batteryId, hf, fi.externLen);
        QTest::newRow(n + " sensor record") << f << gncsupport::sensorPackage(Family(f), sampleRaw(), {});
        QTest::newRow(n + " 0xBB one byte short") << f << recordPackage(0xBB, abd, fi.abdLen - 1);
        QTest::newRow(n + " 0xBB, 0 data bytes") << f << recordPackage(0xBB, abd, 0);
        // the length byte is right, but the package ends inside the record
        QByteArray cut = gncsupport::basePackage(Family(f), sampleRaw());
        cut[2] = char(fi.baseLen + 3);
        QTest::newRow(n + " base record overruns package") << f << cut;
        cut = gncsupport::airbornePackage(Family(f), sampleRaw(), sampleExtern(), sampleBattery());
        cut[2] = char(fi.abdLen + 3);
        QTest::newRow(n + " 0xBB overruns package") << f << cut;
    }
    // airborne data of another family
    const QByteArray mrAbd = gncsupport::airbornePackage(Family::Mr, sampleRaw(), sampleExtern(), sampleBattery());
    QTest::newRow("MR 0xBB on FW") << 2 << mrAbd;
    QTest::newRow("MR 0xBB on QP") << 3 << mrAbd;
    QTest::newRow("QP base on MR") << 1 << gncsupport::basePackage(Family::Qp, sampleRaw());
    QTest::newRow("heartbeat reply") << 1 << gncsupport::package(QByteArray("\x10\x02\x00\x05", 4));
}

// Nothing is decoded and nothing changes; every read stays inside the package.
void TstTelemetry::refused()
{
    QFETCH(int, family);
    QFETCH(QByteArray, package);
    auto p = makeProtocol(family);
    QVERIFY(p);
    const Exact pkg(package);
    QCOMPARE(p->change2RealValue(pkg.data()), 0);
    auto t = makeTelemetry(family);
    QCOMPARE(t->convertFromBuffer(pkg.data()), 0);
    QCOMPARE(t->convertPdrFromBuffer(pkg.data()), 0);
    QCOMPARE(t->pitch, 0.0f);
    QCOMPARE(t->latitude, 0.0);
    QVERIFY(!t->smartBattery);
    QCOMPARE(p->getFeatureData(3) ? *reinterpret_cast<const float*>(p->getFeatureData(3)) : -1.0f, 0.0f);
}

void TstTelemetry::subRecord_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<QByteArray>("tail"); // records behind the 0xBB record, inside the package
    QTest::addColumn<QByteArray>("after"); // bytes behind the package's CRC
    QTest::addColumn<bool>("copied");
    const QByteArray sub = QByteArray("\xBC\x0A", 2) + subBytes();
    for (int f = 1; f <= 3; ++f) {
        const QByteArray n = familyName(f);
        QTest::newRow(n + " whole sub-record") << f << sub << QByteArray() << true;
        QTest::newRow(n + " none") << f << QByteArray() << QByteArray() << false;
        QTest::newRow(n + " cut after 5 bytes, rest behind the package") << f << sub.left(7) << sub.mid(7) << false;
        QTest::newRow(n + " header only") << f << sub.left(2) << QByteArray() << false;
        QTest::newRow(n + " length 9") << f << QByteArray("\xBC\x09", 2) + subBytes().left(9) << QByteArray() << false;
        QTest::newRow(n + " other id") << f << QByteArray("\xBD\x0A", 2) + subBytes() << QByteArray() << false;
    }
}

// The 0xBC sub-record is read only when its twelve bytes lie inside the package.
void TstTelemetry::subRecord()
{
    QFETCH(int, family);
    QFETCH(QByteArray, tail);
    QFETCH(QByteArray, after);
    QFETCH(bool, copied);
    const QByteArray abd = gncsupport::airborneData(Family(family), sampleRaw(), sampleExtern(), sampleBattery());
    const Exact p(gncsupport::package(gncsupport::record(0xBB, abd.constData(), abd.size()) + tail) + after);
    auto t = makeTelemetry(family);
    QCOMPARE(t->convertPdrFromBuffer(p.data()), 1);
    QCOMPARE(t->pitch, -12.3f);
    QCOMPARE(t->pdrExternData != nullptr, copied);
    if (copied) QCOMPARE(QByteArray(reinterpret_cast<const char*>(t->pdrExternData->data), 10), subBytes());

    // a later package without the sub-record leaves the stored bytes as they were
    if (copied) {
        const Exact plain(samplePackage(family, 'A'));
        QCOMPARE(t->convertPdrFromBuffer(plain.data()), 1);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(t->pdrExternData->data), 10), subBytes());
    }
}

void TstTelemetry::persistence_data()
{
    QTest::addColumn<int>("family");
    for (int f = 1; f <= 3; ++f)
        QTest::newRow(familyName(f)) << f;
}

// A base record after an extern record clears externRecord and keeps the
// extern fields; airborne data leaves externRecord as it was.
void TstTelemetry::persistence()
{
    QFETCH(int, family);
    auto p = makeProtocol(family);
    QVERIFY(!p->isExtern());
    const Exact ext(samplePackage(family, 'E'));
    QCOMPARE(p->change2RealValue(ext.data()), 1);
    QVERIFY(p->isExtern());
    const Exact abd(samplePackage(family, 'A'));
    QCOMPARE(p->change2RealValue(abd.data()), 1);
    QVERIFY(p->isExtern());

    gncsupport::HfRaw raw = sampleRaw();
    raw.pitch = 10;
    const Exact base(gncsupport::basePackage(Family(family), raw));
    QCOMPARE(p->change2RealValue(base.data()), 1);
    QVERIFY(!p->isExtern());
    QCOMPARE(*reinterpret_cast<const float*>(p->getFeatureData(3)), 1.0f);
    QCOMPARE(*reinterpret_cast<const double*>(p->getFeatureData(34)), 30.1234567);
    QCOMPARE(*reinterpret_cast<const float*>(p->getFeatureData(38)), -3.456f);
}

void TstTelemetry::loadFromBuffer_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<char>("kind");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("externRecord");
    QTest::addColumn<int>("hasSmartBattery");
    for (int f = 1; f <= 3; ++f) {
        const FamilyInfo fi = info(f);
        const QByteArray n = familyName(f);
        QTest::newRow(n + " base") << f << 'B' << fi.baseLen << 1 << 0 << 0;
        QTest::newRow(n + " extern") << f << 'E' << fi.externLen << 1 << 1 << 0;
        QTest::newRow(n + " smart battery") << f << 'S' << fi.batteryLen << 1 << 0 << 1;
        QTest::newRow(n + " other length") << f << 'S' << fi.batteryLen + 1 << 0 << 0 << 0;
        QTest::newRow(n + " airborne length") << f << 'A' << fi.abdLen << 0 << 0 << 0;
    }
}

// fromBuffer chooses by the length given: a whole package for MR, the record data for FW and QP.
void TstTelemetry::loadFromBuffer()
{
    QFETCH(int, family);
    QFETCH(char, kind);
    QFETCH(int, length);
    QFETCH(int, result);
    QFETCH(int, externRecord);
    QFETCH(int, hasSmartBattery);
    auto p = makeProtocol(family);
    QByteArray bytes = samplePackage(family, kind);
    if (family != 1) bytes = bytes.mid(5, bytes.size() - 7);
    const Exact data(bytes);
    QCOMPARE(p->fromBuffer(data.data(), uchar(length)), result);
    QCOMPARE(int(p->isExtern()), externRecord);
    const float pitch = *reinterpret_cast<const float*>(p->getFeatureData(3));
    QCOMPARE(pitch, result ? -12.3f : 0.0f);
    auto t = makeTelemetry(family);
    QCOMPARE(t->loadFromBuffer(data.data(), uchar(length)), result);
    QCOMPARE(int(t->hasSmartBattery), hasSmartBattery);
    QCOMPARE(t->smartBattery != nullptr, hasSmartBattery == 1);
}

void TstTelemetry::timeStamp_data()
{
    QTest::addColumn<quint32>("stamp");
    QTest::addColumn<QList<int>>("time"); // year, month, day, hour, minute, second
    QTest::newRow("0") << quint32(0) << QList<int>({ 2010, 0, 0, 0, 0, 0 });
    QTest::newRow("all bits") << quint32(0xFFFFFFFF) << QList<int>({ 2073, 15, 31, 31, 63, 63 });
    QTest::newRow("2024-05-17 13:45:30") << quint32(0x3962db5e) << QList<int>({ 2024, 5, 17, 13, 45, 30 });
    QTest::newRow("second only") << quint32(0x3F) << QList<int>({ 2010, 0, 0, 0, 0, 63 });
    QTest::newRow("year bit 26") << quint32(1u << 26) << QList<int>({ 2011, 0, 0, 0, 0, 0 });
}

void TstTelemetry::timeStamp()
{
    QFETCH(quint32, stamp);
    QFETCH(QList<int>, time);
    const ZUTelemetry::tTelemetryTime t = ZUTelemetry::unpackTimeStamp(stamp);
    QCOMPARE(QList<int>({ t.year, t.month, t.day, t.hour, t.minute, t.second }), time);
    if (time.at(1) <= 12)
        QCOMPARE(gncsupport::packTimeStamp(time[0], time[1], time[2], time[3], time[4], time[5]), stamp);
}

void TstTelemetry::features_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<uint>("id");
    QTest::addColumn<char>("type"); // b u8, c i8, w u16, f float, d double
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("second"); // the field after it, same type (NaN: not checked)
    const double none = qQNaN();
    for (int f = 1; f <= 3; ++f) {
        const QByteArray n = familyName(f) + QByteArray(" ");
        QTest::newRow(n + "1 link counters") << f << 1u << 'b' << 11.0 << 22.0;
        QTest::newRow(n + "2 nav status") << f << 2u << 'b' << double(0x85) << none;
        QTest::newRow(n + "3 attitude") << f << 3u << 'f' << -12.3 << 45.6;
        QTest::newRow(n + "4 angular velocity") << f << 4u << 'f' << -5.0 << 6.0;
        QTest::newRow(n + "5 latitude, longitude") << f << 5u << 'd' << 39.9123456 << -116.3456789;
        QTest::newRow(n + "6 altitude") << f << 6u << 'd' << 123.456 << none;
        QTest::newRow(n + "7 NED velocity") << f << 7u << 'f' << 12.34 << -5.67;
        QTest::newRow(n + "11 satellites") << f << 11u << 'b' << 17.0 << none;
        QTest::newRow(n + "12 time") << f << 12u << 'w' << 2024.0 << 5.0;
        QTest::newRow(n + "16 info codes") << f << 16u << 'b' << double(0x21) << double(0x42);
        QTest::newRow(n + "17 target attitude") << f << 17u << 'f' << 5.0 << -7.5;
        QTest::newRow(n + "18 distance to go") << f << 18u << 'f' << 65000.0 << none;
        QTest::newRow(n + "23 target altitude") << f << 23u << 'f' << -2.5 << none;
        QTest::newRow(n + "25 camera count") << f << 25u << 'w' << 4321.0 << none;
        QTest::newRow(n + "26 cpu") << f << 26u << 'b' << 55.0 << none;
        QTest::newRow(n + "33 route, waypoint") << f << 33u << 'w' << 5.0 << 1234.0;
        QTest::newRow(n + "34 target position") << f << 34u << 'd' << 30.1234567 << 120.1234567;
        QTest::newRow(n + "35 actuator duration") << f << 35u << 'w' << 250.0 << none;
        QTest::newRow(n + "36 circles") << f << 36u << 'b' << 3.0 << none;
        QTest::newRow(n + "37 voltages") << f << 37u << 'f' << 12.1 << 24.5;
        QTest::newRow(n + "38 ground level") << f << 38u << 'f' << -3.456 << none;
        QTest::newRow(n + "39 temperature") << f << 39u << 'c' << -12.0 << none;
    }
    QTest::newRow("MR 65 target rates") << 1 << 65u << 'f' << 1.1 << -2.2;
    QTest::newRow("MR 66 target velocity") << 1 << 66u << 'f' << 1.0 << -2.0;
    QTest::newRow("MR 67 manual control") << 1 << 67u << 'b' << 100.0 << 150.0;
    QTest::newRow("MR 68 MR output") << 1 << 68u << 'b' << 95.0 << 105.0;
    QTest::newRow("MR 69 motors") << 1 << 69u << 'b' << 10.0 << 20.0;
    for (int f = 2; f <= 3; ++f) {
        const QByteArray n = familyName(f) + QByteArray(" ");
        QTest::newRow(n + "129 airspeeds") << f << 129u << 'f' << 25.5 << 26.75;
        QTest::newRow(n + "130 target airspeed") << f << 130u << 'f' << 30.0 << none;
        QTest::newRow(n + "131 yoke") << f << 131u << 'b' << 101.0 << 102.0;
        QTest::newRow(n + "132 FW output") << f << 132u << 'b' << 90.0 << 110.0;
        QTest::newRow(n + "133 engine speeds") << f << 133u << 'w' << 5000.0 << 5100.0;
    }
    QTest::newRow("QP 65 target rates") << 3 << 65u << 'f' << 1.1 << -2.2;
    QTest::newRow("QP 66 target velocity") << 3 << 66u << 'f' << 1.0 << -2.0;
    QTest::newRow("QP 68 MR output") << 3 << 68u << 'b' << 95.0 << 105.0;
}

// Feature data points at the decoded field (and the group that follows it).
void TstTelemetry::features()
{
    QFETCH(int, family);
    QFETCH(uint, id);
    QFETCH(char, type);
    QFETCH(double, first);
    QFETCH(double, second);
    auto p = makeProtocol(family);
    const Exact pkg(samplePackage(family, 'E'));
    QCOMPARE(p->change2RealValue(pkg.data()), 1);
    const quintptr at = p->getFeatureData(id);
    QVERIFY(at);
    auto read = [&](int index) -> double {
        switch (type) {
        case 'b':
            return reinterpret_cast<const quint8*>(at)[index];
        case 'c':
            return reinterpret_cast<const qint8*>(at)[index];
        case 'w':
            return reinterpret_cast<const quint16*>(at)[index];
        case 'f':
            return reinterpret_cast<const float*>(at)[index];
        default:
            return reinterpret_cast<const double*>(at)[index];
        }
    };
    if (type == 'f')
        QCOMPARE(float(read(0)), float(first));
    else
        QCOMPARE(read(0), first);
    if (!qIsNaN(second)) {
        if (type == 'f')
            QCOMPARE(float(read(1)), float(second));
        else
            QCOMPARE(read(1), second);
    }
    // addFeature gives the same datum as init()
    QVERIFY(p->removeFeature(id));
    QVERIFY(!p->hasFeature(id));
    QVERIFY(p->addFeature(id));
    QCOMPARE(p->getFeatureData(id), at);
}

void TstTelemetry::featureIds_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<QList<uint>>("extra"); // ids beyond 1-26 and 33-39
    QTest::newRow("MR") << 1 << QList<uint>({ 65, 66, 67, 68, 69 });
    QTest::newRow("FW") << 2 << QList<uint>({ 129, 130, 131, 132, 133 });
    QTest::newRow("QP") << 3 << QList<uint>({ 65, 66, 68, 129, 130, 131, 132, 133 });
}

// init() enters exactly the family's ids (no feature 0); addFeature refuses the others.
void TstTelemetry::featureIds()
{
    QFETCH(int, family);
    QFETCH(QList<uint>, extra);
    QList<uint> ids = extra;
    for (uint id = 1; id <= 39; ++id)
        if (id <= 26 || id >= 33) ids.append(id);
    auto p = makeProtocol(family);
    for (uint id = 0; id <= 300; ++id)
        QVERIFY2(p->hasFeature(id) == ids.contains(id), qPrintable(QString::number(id)));
    for (uint id : { 0u, 27u, 32u, 40u, 64u, 70u, 128u, 134u, 257u }) {
        QVERIFY(!p->addFeature(id));
        QVERIFY(!p->hasFeature(id));
    }
    QCOMPARE(p->addFeature(67), family == 1);
    QCOMPARE(p->addFeature(69), family == 1);
    p->init(); // again: same features, same telemetry object
    const quintptr lat = p->getFeatureData(5);
    p->init();
    QCOMPARE(p->getFeatureData(5), lat);
}

void TstTelemetry::airframes_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("sizes"); // base, extern, airborne package
    QTest::addColumn<QList<int>>("telemetryIds");
    QTest::newRow("MR") << 1 << "ZUFcsMrProtocol" << QList<int>({ 105, 127, 164 })
                        << QList<int>({ 9, 10, 11, 12, 0x48 });
    QTest::newRow("FW") << 2 << "ZUFcsFwProtocol" << QList<int>({ 95, 117, 154 }) << QList<int>({ 1, 2, 3, 4, 0x40 });
    QTest::newRow("QP") << 3 << "ZUQPProtocol" << QList<int>({ 116, 138, 175 }) << QList<int>({ 5, 6, 7, 8, 0x44 });
}

void TstTelemetry::airframes()
{
    QFETCH(int, family);
    QFETCH(QString, name);
    QFETCH(QList<int>, sizes);
    QFETCH(QList<int>, telemetryIds);
    auto p = makeProtocol(family);
    QCOMPARE(protocolTypeCode(p->getProtocolType()), family);
    QVERIFY(p->isHeaderDataChanged());
    QCOMPARE(QList<int>({ p->packageBaseSize(), p->packageExternSize(), p->pdrPackageSize() }), sizes);
    for (int id = 0; id < 256; ++id) {
        QCOMPARE(p->isTelemetryData(uchar(id)), telemetryIds.contains(id));
        QCOMPARE(p->isTelemetryDataBase(uchar(id)), id == telemetryIds[0]);
        QCOMPARE(p->isTelemetryDataExtern(uchar(id)), id == telemetryIds[1]);
    }
    QVERIFY(p->isTelemetrySmartBattery(uchar(telemetryIds[2])));
    QVERIFY(p->isAirborneData(uchar(0xBB)));
    const QString protType = family == 1 ? ZUFcsMrProtocol::PROT_TYPE
        : family == 2                    ? ZUFcsFwProtocol::PROT_TYPE
                                         : ZUFcsQpProtocol::PROT_TYPE;
    QCOMPARE(protType, name);

    // the sizes are those of the packages the controller sends
    const QByteArray base = samplePackage(family, 'B');
    const QByteArray ext = samplePackage(family, 'E');
    QCOMPARE(base.size() - 2, sizes[0]);
    QCOMPARE(ext.size() - 2, sizes[1]);
    QCOMPARE(samplePackage(family, 'X').size(), sizes[2]);
}

void TstTelemetry::cloneAndOutput_data()
{
    QTest::addColumn<int>("family");
    for (int f = 1; f <= 3; ++f)
        QTest::newRow(familyName(f)) << f;
}

// A clone has no telemetry until its init(); the output line reads the
// received package with the family's satellite offset (QP: the FW one).
void TstTelemetry::cloneAndOutput()
{
    QFETCH(int, family);
    auto p = makeProtocol(family);
    QByteArray pkg = samplePackage(family, 'B');
    QCOMPARE(p->receiveData(reinterpret_cast<uchar*>(pkg.data()), uint(pkg.size())), 1);
    QCOMPARE(p->getOutputString(),
        QStringLiteral("-12.3, 45.6, 179.9, -5.0, 6.0, -7.0, -116.3456789, 39.9123456 123456, 1234, -567, 89, 17\n"));

    std::unique_ptr<ZUFcsProtocolBase> copy(dynamic_cast<ZUFcsProtocolBase*>(p->clone()));
    QVERIFY(copy);
    QCOMPARE(protocolTypeCode(copy->getProtocolType()), family);
    QVERIFY(copy->isHeaderDataChanged());
    QVERIFY(!copy->hasFeature(1));
    const Exact e(pkg);
    QCOMPARE(copy->change2RealValue(e.data()), 0);
    QCOMPARE(copy->fromBuffer(e.data(), uchar(info(family).baseLen)), 0);
    QVERIFY(!copy->isExtern());
    QCOMPARE(copy->getOutputString(), p->getOutputString());
    copy->init();
    QVERIFY(copy->hasFeature(1));
    QCOMPARE(copy->change2RealValue(e.data()), 1);
}

KV_TEST(TstTelemetry)
#include "tst_telemetry.moc"
