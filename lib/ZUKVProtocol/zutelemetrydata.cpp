/*
 * Turns received telemetry packages into scaled fields of one object per airframe family, and
 * S.BUS bytes into yoke channels. For an airframe, a convert call passes the concrete object to a
 * shared template, which checks id, length and bounds, copies the bytes into the family's record
 * struct and lets that struct's type pick the loadTelemetryData overload. Extern and battery
 * overloads load their high-frequency part first, then their own block, so the common fields are
 * decoded in one place. Fields are overwritten in place, so an address from featureAddress shows
 * the newest record without being asked for again.
 */
#include "zutelemetrydata.h"

#include <cstring>

namespace {

using namespace ZUTelemetry;

// Copies sizeof(T) bytes out, because a record may start at any byte of a package and a cast
// pointer could be misaligned for T. T must be trivially copyable, the caller must hold that many
// bytes, and no byte order is converted.
template <class T> T readRecord(const uchar* bytes)
{
    T record;
    std::memcpy(&record, bytes, sizeof record);
    return record;
}

// For an array member T is the array type, and its address equals that of element 0. A real field
// never gives 0, which leaves 0 free to mean an unknown id.
template <class T> quintptr addr(T& field)
{
    return reinterpret_cast<quintptr>(&field);
}

// The first record of the package (id, n, n bytes) lies inside its length L.
bool firstRecordFits(const uchar* package)
{
    // L counts the record bytes plus two CRC bytes, and this record takes n + 2, so L must reach n
    // + 4: n = 10 needs an L of 14 or more. The sum is an int, so n = 255 does not wrap.
    return package[2] >= package[RecordLengthOffset] + 4;
}

// High-frequency fields every family carries, by name.
template <class Hf> void loadCommon(ZUFcsTelemetryDataBase& t, const Hf& hf)
{
    // Members are matched by name alone, so a family's struct may place them at any offset but
    // must have every one of them with the same raw scale.
    t.rcLinkCount = hf.rcLinkCount;
    t.telemetryLinkCount = hf.telemetryLinkCount;
    t.navStatus = hf.navStatus;
    // Each raw number has its own factor: pitch -153 gives -15.3. Related fields can differ, as
    // altitude (0.001) and altitudeDeviation (0.1) do.
    t.pitch = float(hf.pitch * 0.1);
    t.roll = float(hf.roll * 0.1);
    t.yaw = float(hf.yaw * 0.1);
    t.angleVelocityX = float(hf.angleVelocityX * 0.1);
    t.angleVelocityY = float(hf.angleVelocityY * 0.1);
    t.angleVelocityZ = float(hf.angleVelocityZ * 0.1);
    // The product is left in double: a float holds about seven significant digits, while
    // 1234567890 * 1e-7 = 123.456789 needs more.
    t.latitude = hf.latitude * 1e-7;
    t.longitude = hf.longitude * 1e-7;
    t.altitude = hf.altitude * 0.001;
    t.velocityNorth = float(hf.velocityNorth * 0.01);
    t.velocityEast = float(hf.velocityEast * 0.01);
    t.velocityDown = float(hf.velocityDown * 0.01);
    t.turnRate = float(hf.turnRate * 0.1);
    t.pdop = hf.pdop;
    t.horAccuracy = float(hf.horAccuracy * 0.01);
    t.satelliteNum = hf.satelliteNum;
    // One packed stamp carries all six date and time parts.
    const tTelemetryTime time = unpackTimeStamp(hf.timeStamp);
    t.year = time.year;
    t.month = time.month;
    t.day = time.day;
    t.hour = time.hour;
    t.minute = time.minute;
    t.second = time.second;
    t.fcMode = hf.fcMode;
    t.fcModeStatus = hf.fcModeStatus;
    t.flightPhase = hf.flightPhase;
    t.infoCode1 = hf.infoCode1;
    t.infoCode2 = hf.infoCode2;
    t.targetPitch = float(hf.targetPitch * 0.1);
    t.targetRoll = float(hf.targetRoll * 0.1);
    t.targetYaw = float(hf.targetYaw * 0.1);
    t.distanceToGo = hf.distanceToGo;
    t.altitudeDeviation = float(hf.altitudeDeviation * 0.1);
    t.lateralDistance = float(hf.lateralDistance * 0.1);
    t.lateralVelocity = float(hf.lateralVelocity * 0.01);
    t.targetTurnRate = float(hf.targetTurnRate * 0.1);
    t.targetAltitude = float(hf.targetAltitude * 0.001);
    t.devStatusFlag = hf.devStatusFlag;
    t.cameraCapCount = hf.cameraCapCount;
    t.cpuUsage = hf.cpuUsage;
}

void loadExternBlock(ZUFcsTelemetryDataBase& t, const tTelemetryExtern& ext)
{
    // Route and waypoint number share one raw field, which the two helpers split.
    t.targetRouteNum = routeNumber(ext.targetRouteWaypoint);
    t.targetWaypointNum = waypointNumber(ext.targetRouteWaypoint);
    t.targetLatitude = ext.targetLatitude * 1e-7;
    t.targetLongitude = ext.targetLongitude * 1e-7;
    t.actuatorDuration = ext.actuatorDuration;
    t.circleNum = ext.circleNum;
    t.systemVoltage = float(ext.systemVoltage * 0.01);
    t.supplyVoltage = float(ext.supplyVoltage * 0.01);
    t.groundLevel = float(ext.groundLevel * 0.001);
    // Taken unscaled, unlike the battery's sbTemperature with its factor of 0.01.
    t.temperature = ext.temperature;
}

void loadBatteryBlock(ZUFcsTelemetryDataBase& t, const tSmartBattery& battery)
{
    // Allocated at the first battery block and reused afterwards; the destructor frees it. Later
    // records without a battery leave the old values here, so hasSmartBattery has to be read
    // before them.
    if (!t.smartBattery) t.smartBattery = new ZUSmartBatteryData;
    t.smartBattery->convertFromStruct(&battery);
}

// Extern and smart-battery records: the high-frequency part, then their block.
template <class Data, class Record> int loadExternRecord(Data& t, const Record* record)
{
    // The local copy has its type's own alignment, whatever offset hf has in the record. Its type
    // selects the high-frequency overload, so the call does not come back here.
    const auto hf = record->hf;
    t.loadTelemetryData(&hf);
    const tTelemetryExtern ext = record->ext;
    loadExternBlock(t, ext);
    return 1;
}

// Loads no extern block: targetLatitude, systemVoltage and the other fields of that block keep the
// values of the last record that had one.
template <class Data, class Record> int loadBatteryRecord(Data& t, const Record* record)
{
    const auto hf = record->hf;
    t.loadTelemetryData(&hf);
    const tSmartBattery battery = record->battery;
    loadBatteryBlock(t, battery);
    return 1;
}

// Base, extern or smart-battery record data chosen by its length.
template <class Data> int loadByLength(Data& t, const uchar* data, uchar length)
{
    using L = typename Data::Layout;
    // The caller must hold a whole record at data, since only length is looked at. Each case sets
    // both flags, so at most one is 1 afterwards; the overloads leave them alone, and an unknown
    // length changes nothing.
    switch (length) {
    case L::BaseLength: {
        const auto record = readRecord<typename L::HfRecord>(data);
        t.externRecord = 0;
        t.hasSmartBattery = 0;
        return t.loadTelemetryData(&record);
    }
    case L::ExternLength: {
        const auto record = readRecord<typename L::ExternRecord>(data);
        t.externRecord = 1;
        t.hasSmartBattery = 0;
        return t.loadTelemetryData(&record);
    }
    case L::BatteryLength: {
        const auto record = readRecord<typename L::BatteryRecord>(data);
        t.externRecord = 0;
        t.hasSmartBattery = 1;
        return t.loadTelemetryData(&record);
    }
    default:
        return 0;
    }
}

// The package's first record, decoded only when its length byte is the
// family's length for its id and the record lies inside the package.
template <class Data> int convertRecord(Data& t, const uchar* package)
{
    using L = typename Data::Layout;
    // Each id admits exactly one length, so a battery id with the base length is refused although
    // loadByLength knows that length.
    uchar expected = 0;
    switch (package[RecordIdOffset]) {
    case L::BaseId:
        expected = L::BaseLength;
        break;
    case L::ExternId:
        expected = L::ExternLength;
        break;
    case L::BatteryId:
        expected = L::BatteryLength;
        break;
    default:
        return 0;
    }
    // All tests come before the first write, so a refused package leaves the previous telemetry
    // whole.
    if (package[RecordLengthOffset] != expected || !firstRecordFits(package)) return 0;
    return loadByLength(t, package + RecordDataOffset, expected);
}

// Airborne data: the extern record image, then the battery block; externRecord stays.
template <class Data> int loadAirborne(Data& t, const uchar* data)
{
    using L = typename Data::Layout;
    const auto record = readRecord<typename L::ExternRecord>(data);
    t.loadTelemetryData(&record);
    loadBatteryBlock(t, readRecord<tSmartBattery>(data + L::AirborneBatteryOffset));
    // Set here because this path bypasses loadByLength, which otherwise sets the flags.
    t.hasSmartBattery = 1;
    return 1;
}

// 0xBB of the family's length inside the package; the 0xBC sub-record after it
// only when the package's length shows all its bytes inside the package.
template <class Data> int convertAirborne(Data& t, const uchar* package)
{
    using L = typename Data::Layout;
    if (package[RecordIdOffset] != AirborneDataId || package[RecordLengthOffset] != L::AirborneLength
        || !firstRecordFits(package))
        return 0;
    // The result is that of the main record; an absent or unfitting sub-record does not change it.
    const int result = t.loadPdrData(package + RecordDataOffset);
    const int sub = RecordDataOffset + L::AirborneLength;
    // Records start at index 3 and take L - 2 bytes, so they end before index L + 1: with L = 20
    // they fill 3 to 20 and the CRC sits at 21 and 22.
    const int recordsEnd = package[2] + 1; // CRC follows
    // The bounds test stands first, so the sub-record's id and length are read only when all of it
    // lies before the CRC.
    if (sub + 2 + AirborneExternLength <= recordsEnd && package[sub] == AirborneExternId
        && package[sub + 1] == AirborneExternLength)
        t.loadPdrExternData(package + sub + 2);
    return result;
}

} // namespace

TelemetryBase::~TelemetryBase() = default;

int ZUSmartBatteryData::convertFromStruct(const tSmartBattery* battery)
{
    const tSmartBattery b = *battery;
    sbCount = b.sbCount;
    sbVersionNo = b.sbVersionNo;
    sbNum = b.sbNum;
    current = float(b.current * 0.01);
    soc = float(b.soc * 0.01);
    capacity = b.capacity;
    sbTemperature = float(b.sbTemperature * 0.01);
    // No count field limits the loop: all 12 entries are converted, a raw 210 giving 4.2.
    for (int i = 0; i < 12; ++i)
        cellVoltage[i] = float(b.cellVoltage[i] * 0.02);
    return 1;
}

ZUFcsTelemetryDataBase::~ZUFcsTelemetryDataBase()
{
    // Either block may never have been allocated; delete accepts null.
    delete smartBattery;
    delete pdrExternData;
}

int ZUFcsTelemetryDataBase::loadPdrExternData(const uchar* data)
{
    // Made on first use and then overwritten. The block is kept as received, without scaling, and
    // a package without the sub-record leaves the last one in place.
    if (!pdrExternData) pdrExternData = new tAirborneExtern;
    std::memcpy(pdrExternData, data, sizeof(tAirborneExtern));
    return 1;
}

// Maps a feature id to the address of its field, or to 0 for an id without one, such as 27 to 32.
// Some ids stand at the head of a group: 3 gives pitch, while roll and yaw have no id. The address
// points into this object and is valid only as long as it lives.
quintptr ZUFcsTelemetryDataBase::commonFeature(uint id)
{
    switch (id) {
    case 1:
        return addr(rcLinkCount);
    case 2:
        return addr(navStatus);
    case 3:
        return addr(pitch);
    case 4:
        return addr(angleVelocityX);
    case 5:
        return addr(latitude);
    case 6:
        return addr(altitude);
    case 7:
        return addr(velocityNorth);
    case 8:
        return addr(turnRate);
    case 9:
        return addr(pdop);
    case 10:
        return addr(horAccuracy);
    case 11:
        return addr(satelliteNum);
    case 12:
        return addr(year);
    case 13:
        return addr(fcMode);
    case 14:
        return addr(fcModeStatus);
    case 15:
        return addr(flightPhase);
    case 16:
        return addr(infoCode1);
    case 17:
        return addr(targetPitch);
    case 18:
        return addr(distanceToGo);
    case 19:
        return addr(altitudeDeviation);
    case 20:
        return addr(lateralDistance);
    case 21:
        return addr(lateralVelocity);
    case 22:
        return addr(targetTurnRate);
    case 23:
        return addr(targetAltitude);
    case 24:
        return addr(devStatusFlag);
    case 25:
        return addr(cameraCapCount);
    case 26:
        return addr(cpuUsage);
    // Ids 33 to 39 are filled from the extern block, so base and battery records leave their
    // values unchanged.
    case 33:
        return addr(targetRouteNum);
    case 34:
        return addr(targetLatitude);
    case 35:
        return addr(actuatorDuration);
    case 36:
        return addr(circleNum);
    case 37:
        return addr(systemVoltage);
    case 38:
        return addr(groundLevel);
    case 39:
        return addr(temperature);
    default:
        return 0;
    }
}

// ---- multirotor ----

int ZUFcsMrTelemetryData::convertFromBuffer(const uchar* package)
{
    // Passing *this with its concrete type lets the template find this family's Layout and
    // overloads.
    return convertRecord(*this, package);
}

int ZUFcsMrTelemetryData::convertPdrFromBuffer(const uchar* package)
{
    return convertAirborne(*this, package);
}

int ZUFcsMrTelemetryData::loadFromBuffer(const uchar* data, uchar length)
{
    return loadByLength(*this, data + RecordDataOffset, length);
}

quintptr ZUFcsMrTelemetryData::featureAddress(uint id)
{
    switch (id) {
    case 65:
        return addr(targetAngleVelocityX);
    case 66:
        return addr(targetVelocityNorth);
    case 67:
        return addr(manualControl);
    case 68:
        return addr(mrFcOutput);
    case 69:
        return addr(motorControl);
    default:
        // Ids outside the family's own range fall back to the shared fields, which answer 0 for
        // unknown ones.
        return commonFeature(id);
    }
}

int ZUFcsMrTelemetryData::loadTelemetryData(const tMrHfTelemetry* record)
{
    const tMrHfTelemetry hf = *record;
    loadCommon(*this, hf);
    targetAngleVelocityX = float(hf.targetAngleVelocityX * 0.1);
    targetAngleVelocityY = float(hf.targetAngleVelocityY * 0.1);
    targetAngleVelocityZ = float(hf.targetAngleVelocityZ * 0.1);
    targetVelocityNorth = float(hf.targetVelocityNorth * 0.01);
    targetVelocityEast = float(hf.targetVelocityEast * 0.01);
    targetVelocityDown = float(hf.targetVelocityDown * 0.01);
    // These arrays are copied raw and sized by the destination, so the record's arrays must be at
    // least as large.
    std::memcpy(manualControl, hf.manualControl, sizeof manualControl);
    std::memcpy(mrFcOutput, hf.mrFcOutput, sizeof mrFcOutput);
    std::memcpy(motorControl, hf.motorControl, sizeof motorControl);
    return 1;
}

int ZUFcsMrTelemetryData::loadTelemetryData(const tMrTelemetry* record)
{
    // Loads the high-frequency part and the extern block but leaves externRecord to the caller.
    return loadExternRecord(*this, record);
}

int ZUFcsMrTelemetryData::loadTelemetryData(const tMrSbTelemetry* record)
{
    return loadBatteryRecord(*this, record);
}

int ZUFcsMrTelemetryData::loadPdrData(const uchar* data)
{
    return loadAirborne(*this, data);
}

// ---- fixed wing ----

int ZUFcsFwTelemetryData::convertFromBuffer(const uchar* package)
{
    return convertRecord(*this, package);
}

int ZUFcsFwTelemetryData::convertPdrFromBuffer(const uchar* package)
{
    return convertAirborne(*this, package);
}

int ZUFcsFwTelemetryData::loadFromBuffer(const uchar* data, uchar length)
{
    return loadByLength(*this, data, length);
}

quintptr ZUFcsFwTelemetryData::featureAddress(uint id)
{
    switch (id) {
    case 129:
        return addr(cas);
    case 130:
        return addr(targetCas);
    case 131:
        return addr(yokeControl);
    case 132:
        return addr(fwFcOutput);
    case 133:
        return addr(engineSpeed);
    default:
        return commonFeature(id);
    }
}

int ZUFcsFwTelemetryData::loadTelemetryData(const tFwHfTelemetry* record)
{
    const tFwHfTelemetry hf = *record;
    loadCommon(*this, hf);
    // Both airspeeds and the target share one factor: a raw 2550 gives 25.5.
    cas = float(hf.cas * 0.01);
    tas = float(hf.tas * 0.01);
    targetCas = float(hf.targetCas * 0.01);
    std::memcpy(yokeControl, hf.yokeControl, sizeof yokeControl);
    std::memcpy(fwFcOutput, hf.fwFcOutput, sizeof fwFcOutput);
    // Two separate record fields go into one array, so feature 133 reaches both through a single
    // address.
    engineSpeed[0] = hf.engineSpeed1;
    engineSpeed[1] = hf.engineSpeed2;
    return 1;
}

int ZUFcsFwTelemetryData::loadTelemetryData(const tFwTelemetry* record)
{
    return loadExternRecord(*this, record);
}

int ZUFcsFwTelemetryData::loadTelemetryData(const tFwSbTelemetry* record)
{
    return loadBatteryRecord(*this, record);
}

int ZUFcsFwTelemetryData::loadPdrData(const uchar* data)
{
    return loadAirborne(*this, data);
}

// ---- quad-plane ----

int ZUFcsQpTelemetryData::convertFromBuffer(const uchar* package)
{
    return convertRecord(*this, package);
}

int ZUFcsQpTelemetryData::convertPdrFromBuffer(const uchar* package)
{
    return convertAirborne(*this, package);
}

int ZUFcsQpTelemetryData::loadFromBuffer(const uchar* data, uchar length)
{
    return loadByLength(*this, data, length);
}

quintptr ZUFcsQpTelemetryData::featureAddress(uint id)
{
    // Takes ids from both other families: 65, 66 and 68 as in the multirotor, 129 to 133 as in the
    // fixed wing. Ids 67 and 69 have no field here and end as 0 in commonFeature.
    switch (id) {
    case 65:
        return addr(targetAngleVelocityX);
    case 66:
        return addr(targetVelocityNorth);
    case 68:
        return addr(mrFcOutput);
    case 129:
        return addr(cas);
    case 130:
        return addr(targetCas);
    case 131:
        return addr(yokeControl);
    case 132:
        return addr(fwFcOutput);
    case 133:
        return addr(engineSpeed);
    default:
        return commonFeature(id);
    }
}

int ZUFcsQpTelemetryData::loadTelemetryData(const tQpHfTelemetry* record)
{
    const tQpHfTelemetry hf = *record;
    loadCommon(*this, hf);
    cas = float(hf.cas * 0.01);
    tas = float(hf.tas * 0.01);
    targetAngleVelocityX = float(hf.targetAngleVelocityX * 0.1);
    targetAngleVelocityY = float(hf.targetAngleVelocityY * 0.1);
    targetAngleVelocityZ = float(hf.targetAngleVelocityZ * 0.1);
    targetCas = float(hf.targetCas * 0.01);
    targetVelocityNorth = float(hf.targetVelocityNorth * 0.01);
    targetVelocityEast = float(hf.targetVelocityEast * 0.01);
    targetVelocityDown = float(hf.targetVelocityDown * 0.01);
    std::memcpy(yokeControl, hf.yokeControl, sizeof yokeControl);
    std::memcpy(fwFcOutput, hf.fwFcOutput, sizeof fwFcOutput);
    std::memcpy(mrFcOutput, hf.mrFcOutput, sizeof mrFcOutput);
    engineSpeed[0] = hf.engineSpeed1;
    engineSpeed[1] = hf.engineSpeed2;
    return 1;
}

int ZUFcsQpTelemetryData::loadTelemetryData(const tQpTelemetry* record)
{
    return loadExternRecord(*this, record);
}

int ZUFcsQpTelemetryData::loadTelemetryData(const tQpSbTelemetry* record)
{
    return loadBatteryRecord(*this, record);
}

int ZUFcsQpTelemetryData::loadPdrData(const uchar* data)
{
    return loadAirborne(*this, data);
}

// ---- S.BUS yoke ----

int ZUYokeTelemetryData::convertFromBuffer(const uchar* buffer)
{
    // Reads eight bytes, low byte first for each channel: buffer[2] = 0xE8 and buffer[3] = 0x03
    // give channel 1 the raw value 1000.
    for (int i = 0; i < 4; ++i)
        yokeChannel[i] = raw2Yoke(quint16(buffer[2 * i] | buffer[2 * i + 1] << 8));
    return 1;
}

int ZUYokeTelemetryData::convertPdrFromBuffer(const uchar*)
{
    return 1;
}

uchar ZUYokeTelemetryData::raw2Yoke(ushort raw)
{
    const double x = sbusDeflection(raw);
    // Values beyond full deflection get fixed codes outside the normal range of 28 to 228, so they
    // stay distinct from a stick at its end.
    if (x > 1) return 238;
    if (x < -1) return 17;
    // Centre is 128 and the fraction is cut off: x = 0.5 gives 178, x = -1 gives 28.
    return uchar(x * 100 + 128);
}
