// The multirotor telemetry page: record bytes to shown texts, record by record, the
// emissions of each record, the compass state, and the hand-over of TelemetryWidget.
#include "../widgets/widgettest.h"
#include "gnctelemetryencoder.h"
#include "kvtest.h"
#include "mrtelemetrycfgpageform.h"
#include "mrtelemetrydecode.h"
#include "telemetrychartpanel.h"
#include "zuprotocolpluginfactory.h"

#include "datachartitem.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>
#include <cmath>

using gncsupport::Family;
using gncsupport::HfRaw;

namespace {

// Built on the first call and then shared by the tests of this file, which only borrow the pointer
// and never delete it. The dynamic_cast yields null if the factory returns an object of another
// type.
ZUFcsProtocolBase* mrProtocol()
{
    static ZUFcsProtocolBase* p
        = dynamic_cast<ZUFcsProtocolBase*>(ZUProtocolPluginFactory::instance()->createInstance(PROTOCOL_FCS_MR));
    return p;
}

// The data bytes of the first record of a package.
QByteArray firstRecordData(const QByteArray& package)
{
    // The cast keeps lengths from 128 up positive where char is signed; the 145 of an airborne
    // record would otherwise read as -111.
    const quint8 n = quint8(package[ZUTelemetry::RecordLengthOffset]);
    return package.mid(ZUTelemetry::RecordDataOffset, n);
}

// Builders for the data bytes of one record, without the package around them, ready for feed().
// The high-frequency record comes straight from the support code; the others build a whole package
// and cut its first record out. They still take the raw values: emissions() expects the
// high-frequency part of record 10 to equal hf() of the same raw input.
struct Records {
    static QByteArray hf(const HfRaw& raw) { return gncsupport::highFrequency(Family::Mr, raw); }
    static QByteArray ext(const HfRaw& raw, const tTelemetryExtern& e)
    {
        return firstRecordData(gncsupport::externPackage(Family::Mr, raw, e));
    }
    static QByteArray battery(const HfRaw& raw, const tSmartBattery& b)
    {
        return firstRecordData(gncsupport::batteryPackage(Family::Mr, raw, b));
    }
    static QByteArray sensor(const HfRaw& raw, const tTelemetrySensor& s)
    {
        return firstRecordData(gncsupport::sensorPackage(Family::Mr, raw, s));
    }
    static QByteArray gps(const HfRaw& raw, const tTelemetryGpsAdd& g)
    {
        return firstRecordData(gncsupport::gpsAddPackage(Family::Mr, raw, g));
    }
};

// Reads a form widget by name, whatever its kind. A progress bar gives its plain value, so 30 and
// not a formatted percentage. A name that is not found, or a widget of another class, gives a
// marker text with the name in it, so the failed comparison tells which widget was asked for.
QString widgetText(MRTelemetryCfgPageForm& page, const char* name)
{
    QWidget* w = page.formWidget(name);
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<QProgressBar*>(w)) return QString::number(b->value());
    return QStringLiteral("<no widget %1>").arg(QLatin1String(name));
}

// Calls the decoder directly, so package framing, checksum and the event loop play no part and the
// result can be read as soon as this returns. The length is passed as one byte, so data must stay
// within 255 bytes.
void feed(MRTelemetryCfgPageForm& page, quint8 id, const QByteArray& data)
{
    page.onTelemetryFrame(reinterpret_cast<const uchar*>(data.constData()), uchar(data.size()), id);
}

// A TelemetryWidget that stores the frames handed to it instead of decoding them. It lets the
// hand-over tests look at id, size and bytes without a form.
class Probe : public TelemetryWidget {
public:
    Probe()
        : TelemetryWidget(nullptr)
    {
    }
    void onTelemetryFrame(const uchar* data, uchar length, uchar id) override
    {
        // This constructor copies the bytes, so a frame can still be compared after the caller has
        // reused its buffer.
        frames << qMakePair(int(id), QByteArray(reinterpret_cast<const char*>(data), length));
    }
    QList<QPair<int, QByteArray>> frames;
};

} // namespace

// Two ways in are tested. decodes(), refreshRules(), emissions() and formAndCharts() put record
// data into the page through feed(); handOver() and oneHandOverPending() pass whole packages to
// handleMessage() and need the event loop to run before a frame arrives.
class tst_MRTelemetry : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { widgettest::init(); }

    // Each row feeds one record to a new page and names one widget with its expected text. An
    // empty style means the style sheet is not compared. The records are built while the rows are
    // added, so a raw field must be set before the row that uses it.
    void decodes_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("style");

        HfRaw raw;
        // The first three outputs are centred on 100: 100 shows 000, 150 shows 050 and 50 shows
        // -50. The fourth is centred and halved, so 199 in the half-step row gives (199 - 100) / 2
        // = 49.5. For 201 the row expects 50, not the 50.5 of the same sum.
        raw.mrFcOutput[0] = 100;
        raw.mrFcOutput[1] = 150;
        raw.mrFcOutput[2] = 50;
        raw.mrFcOutput[3] = 201;
        // Motor values are in half steps: 200 shows 100, and 1 shows 000 because the half is
        // dropped. The six motors left at their default show 000.
        raw.motorControl[0] = 200;
        raw.motorControl[1] = 1;
        // Bits 7 and 0 are set, which gives the two outer ones of the eight shown digits.
        raw.devStatusFlag = 0x81;
        raw.navStatus = 0x80;
        // Angles are in tenths, so 123 shows as 12.3.
        raw.pitch = 123;
        raw.rcLinkCount = 7;
        raw.telemetryLinkCount = 9;
        raw.fcMode = 0x21;
        // Thousandths of the shown unit: 12345 becomes 12.345.
        raw.altitude = 12345;
        raw.cpuUsage = 30;
        QTest::newRow("controller output") << 9 << Records::hf(raw) << "lineEdit_MRFCOutputValue"
                                           << "R000,P050,Y-50,T50"
                                           << "";
        QTest::newRow("motors") << 9 << Records::hf(raw) << "lineEdit_MotorControlValue"
                                << "100,000,000,000,000,000,000,000"
                                << "";
        QTest::newRow("device status") << 9 << Records::hf(raw) << "lineEdit_DeviceStatusFlagValue"
                                       << "1-0-0-0-0-0-0-1"
                                       << "";
        QTest::newRow("nav source") << 9 << Records::hf(raw) << "lineEdit_NavStatusValue"
                                    << "AHRS"
                                    << "";
        QTest::newRow("needs calibration") << 9 << Records::hf(raw) << "label_MagNeedCali"
                                           << "LabMagNeedCalibration" << mrdecode::kRed;
        QTest::newRow("gps quality low") << 9 << Records::hf(raw) << "label_GPSPosQuality"
                                         << "LabGPSPositionQualityLow" << mrdecode::kRed;
        QTest::newRow("gyros fine") << 9 << Records::hf(raw) << "label_GyrosOverRange"
                                    << "LabGyroscopesNotOverRange" << mrdecode::kGreen;
        QTest::newRow("attitude") << 9 << Records::hf(raw) << "lineEdit_AttitudeAngleValue"
                                  << "P=12.3,R=0.0,Y=0.0"
                                  << "";
        // Byte 0 is the remote-control counter (7), byte 1 the telemetry counter (9).
        QTest::newRow("link counters") << 9 << Records::hf(raw) << "lineEdit_LinkCounterValue"
                                       << "LabTelemetry:9,LabRC:7"
                                       << "";
        // Turn rates are 0.1 units, shown with one decimal like the attitude.
        HfRaw turning;
        turning.turnRate = -25220;
        turning.targetTurnRate = 15;
        QTest::newRow("turn rate") << 9 << Records::hf(turning) << "lineEdit_TurnRateValue"
                                   << "-2522.0"
                                   << "";
        QTest::newRow("target turn rate") << 9 << Records::hf(turning) << "lineEdit_TarTurnRateValue"
                                          << "1.5"
                                          << "";
        QTest::newRow("zero turn rate") << 9 << Records::hf(HfRaw()) << "lineEdit_TurnRateValue"
                                        << "0.0"
                                        << "";
        QTest::newRow("mode") << 9 << Records::hf(raw) << "lineEdit_FCModeValue"
                              << "MsgGNCYoke"
                              << "";
        QTest::newRow("sub-mode") << 9 << Records::hf(raw) << "lineEdit_FCSubModeValue"
                                  << "MsgFCSMSurfaceRCFW"
                                  << "";
        QTest::newRow("altitude") << 9 << Records::hf(raw) << "lineEdit_CurrentAltitudeValue"
                                  << "12.345"
                                  << "";
        QTest::newRow("cpu") << 9 << Records::hf(raw) << "progressBar_CPUUsageValue"
                             << "30"
                             << "";
        QTest::newRow("phase zero") << 9 << Records::hf(raw) << "lineEdit_FlightPhaseValue"
                                    << "MsgFCPUnknown"
                                    << "";
        HfRaw throttle;
        throttle.mrFcOutput[3] = 199;
        throttle.mrFcOutput[0] = throttle.mrFcOutput[1] = throttle.mrFcOutput[2] = 100;
        QTest::newRow("throttle half step") << 9 << Records::hf(throttle) << "lineEdit_MRFCOutputValue"
                                            << "R000,P000,Y000,T49.5"
                                            << "";
        // One byte more than the 100 of a valid record 9. The page is new for each row, so an
        // empty text proves that the record was dropped before it wrote to the field.
        QByteArray longer = Records::hf(raw) + QByteArray(1, '\0');
        QTest::newRow("wrong length ignored") << 9 << longer << "lineEdit_MRFCOutputValue"
                                              << ""
                                              << "";

        // The braces zero the fields that are not set below; the same holds for the other record
        // structs in these tests.
        tTelemetryExtern ext {};
        ext.temperature = -10;
        // Hundredths: 1234 shows as 12.34.
        ext.systemVoltage = 1234;
        // Route and waypoint share one word, the waypoint in the low 11 bits and the route above
        // it. Here that is 3 * 2048 + 12 = 6156, which must come apart again as 3 and 12.
        ext.targetRouteWaypoint = quint16((3 << 11) | 12);
        // Seconds, shown as hours, minutes and seconds: 3725 = 3600 + 2 * 60 + 5, so 01:02:05.
        ext.actuatorDuration = 3725;
        QTest::newRow("temperature") << 10 << Records::ext(HfRaw(), ext) << "lineEdit_TemperatureValue"
                                     << "-10"
                                     << "";
        QTest::newRow("system voltage") << 10 << Records::ext(HfRaw(), ext) << "lineEdit_SystemVoltageValue"
                                        << "12.34"
                                        << "";
        QTest::newRow("route") << 10 << Records::ext(HfRaw(), ext) << "lineEdit_TarAirlineNumValue"
                               << "3"
                               << "";
        QTest::newRow("waypoint") << 10 << Records::ext(HfRaw(), ext) << "lineEdit_TarPositionNumValue"
                                  << "12"
                                  << "";
        QTest::newRow("actuator time") << 10 << Records::ext(HfRaw(), ext) << "lineEdit_ActuatorDurationValue"
                                       << "01:02:05"
                                       << "";

        // State of charge: the raw word is 0.01 %; green from 50 %, orange from 30 %.
        const quint16 socs[] = { 5000, 4999, 3000, 2999, 40 };
        const char* socText[] = { "50.00%", "49.99%", "30.00%", "29.99%", "0.40%" };
        const char* socStyle[]
            = { mrdecode::kSocGreen, mrdecode::kSocOrange, mrdecode::kSocOrange, mrdecode::kSocRed, mrdecode::kSocRed };
        for (int i = 0; i < 5; ++i) {
            tSmartBattery b {};
            b.soc = socs[i];
            QTest::newRow(qPrintable(QStringLiteral("soc %1").arg(socs[i])))
                << 11 << Records::battery(HfRaw(), b) << "lineEdit_SBSOCValue" << socText[i] << socStyle[i];
        }
        tSmartBattery b {};
        // Hundredths with a sign: -250 shows as -2.50 A.
        b.current = -250;
        // Index 11 is the twelfth cell. One step is 0.02, so 210 shows as 4.20.
        b.cellVoltage[11] = 210;
        b.sbTemperature = 2512;
        b.soc = 6000;
        QTest::newRow("current") << 11 << Records::battery(HfRaw(), b) << "lineEdit_SBAmpValue"
                                 << "-2.50 A"
                                 << "";
        QTest::newRow("cell 12") << 11 << Records::battery(HfRaw(), b) << "lineEdit_SBVolt12_Value"
                                 << "4.20"
                                 << "";
        QTest::newRow("battery temperature")
            << 11 << Records::battery(HfRaw(), b) << "lineEdit_SBTempValue" << QString::fromUtf8("25.12 °C") << "";
        // The airborne record carries the battery data too. The same battery goes in here as in
        // the rows above, so its 6000 must show as 60.00% in green through this path as well.
        const QByteArray airborne = gncsupport::airborneData(Family::Mr, HfRaw(), tTelemetryExtern {}, b);
        QTest::newRow("airborne battery") << 0xBB << airborne << "lineEdit_SBSOCValue"
                                          << "60.00%" << mrdecode::kSocGreen;

        // Bit 7 alone is not a fix: 0x00 and 0x80 both read as not located. With 3 in the low
        // bits, bit 7 decides between high quality (0x83) and normal quality (0x03).
        const quint8 fixes[] = { 0x00, 0x80, 0x83, 0x03 };
        const char* fixText[] = { "LabUnLocated", "LabUnLocated", "LabHighQuiltyLocated", "LabNormalQuiltyLocated" };
        for (int i = 0; i < 4; ++i) {
            tTelemetrySensor s {};
            s.extGpsFixMode = fixes[i];
            // The raw value in two hex digits keeps the row names apart, so a failure can be
            // traced to its fix mode.
            QTest::newRow(qPrintable(QStringLiteral("fix 0x%1").arg(fixes[i], 2, 16, QLatin1Char('0'))))
                << 12 << Records::sensor(HfRaw(), s) << "lineEdit_ExGPSFixMode" << fixText[i] << "";
        }
        // extSensorValid stays 0, which is why the compass, the GPS and the altimeter are all
        // expected offline.
        tTelemetrySensor s {};
        s.compassState = 0x31;
        // 0x60 holds 3 in bits 5 and 6. For this value the page leaves the field as it was, which
        // on a new page means empty.
        s.gpsRedundancy = 0x60;
        // Thousandths with a sign, shown with six decimals: -1500 becomes -1.500000.
        s.extGpsAltitude = -1500;
        QTest::newRow("sensors offline") << 12 << Records::sensor(HfRaw(), s) << "lineEdit_ExSensorsValid"
                                         << "LabExternalCompassOffline|LabExternalGPSOffline|LabAltimeterOffline"
                                         << "";
        QTest::newRow("compass") << 12 << Records::sensor(HfRaw(), s) << "lineEdit_CompassState"
                                 << "LabBuiltInCompassInterference|LabExternalCompassNonInterference"
                                 << "";
        QTest::newRow("compass switch") << 12 << Records::sensor(HfRaw(), s) << "lineEdit_MagRedundantState"
                                        << "LabSwitchToExternalCompassManually"
                                        << "";
        QTest::newRow("gps switch 3 keeps") << 12 << Records::sensor(HfRaw(), s) << "lineEdit_GPSRedundantState"
                                            << ""
                                            << "";
        QTest::newRow("ext altitude") << 12 << Records::sensor(HfRaw(), s) << "lineEdit_ExGPSAlt"
                                      << "-1.500000"
                                      << "";

        tTelemetryGpsAdd g {};
        // Hundredths: 981 shows as 9.81, while the two axes left at zero show 0.00.
        g.accelerationZ = 981;
        g.voyage = 12345;
        QTest::newRow("acceleration") << 0x48 << Records::gps(HfRaw(), g) << "lineEdit_GPSAddCurAcc"
                                      << "X=0.00,Y=0.00,Z=9.81"
                                      << "";
        QTest::newRow("voyage") << 0x48 << Records::gps(HfRaw(), g) << "lineEdit_GPSAddVoyage"
                                << "12.345"
                                << "";
    }
    // The page is built anew for each row, so no text can remain from an earlier record and an
    // empty expected text means that nothing was written.
    void decodes()
    {
        QFETCH(int, id);
        QFETCH(QByteArray, data);
        QFETCH(QString, widget);
        QFETCH(QString, text);
        QFETCH(QString, style);
        MRTelemetryCfgPageForm page;
        page.setProtocol(mrProtocol());
        page.show(); // a hidden page fills its form only when shown
        feed(page, quint8(id), data);
        // Kept in a variable because constData() points into it; the pointer of a temporary would
        // dangle after its statement.
        const QByteArray name = widget.toLatin1();
        QCOMPARE(widgetText(page, name.constData()), text);
        if (!style.isEmpty()) QCOMPARE(page.formWidget(name.constData())->styleSheet(), style);
    }

    // Some fields follow each record and others keep what they had. Both records must go to the
    // same page, because the second check depends on what the first one left behind.
    void refreshRules()
    {
        MRTelemetryCfgPageForm page;
        page.setProtocol(mrProtocol());
        page.show();
        HfRaw raw;
        raw.cpuUsage = 30;
        raw.infoCode1 = 0;
        feed(page, 9, Records::hf(raw));
        QCOMPARE(widgetText(page, "lineEdit_CPUUsageValue"), QStringLiteral("30"));
        QCOMPARE(widgetText(page, "lineEdit_InfoCode1Value"), QString()); // R2 with a first 0
        QCOMPARE(widgetText(page, "lineEdit_FCModeValue"), QString());
        // Only the CPU value changes. The progress bar follows from 30 to 20, while the line edit
        // of the same value keeps 30.
        raw.cpuUsage = 20;
        feed(page, 9, Records::hf(raw));
        QCOMPARE(widgetText(page, "progressBar_CPUUsageValue"), QStringLiteral("20"));
        QCOMPARE(widgetText(page, "lineEdit_CPUUsageValue"), QStringLiteral("30"));
    }

    // Follows one page through a fixed series of records and checks what each of them emits. The
    // steps build on each other: the lists are cleared only where a new count starts, and the
    // compass spy counts from the beginning. The checks run right after feed() with no event
    // processing, so they rely on the signals being delivered during the call.
    void emissions()
    {
        registerTelemetryMetaTypes();
        MRTelemetryCfgPageForm page;
        page.setProtocol(mrProtocol());
        QList<int> kinds;
        QList<int> sources;
        QByteArray hfAtLf;
        connect(page.feed(), &TelemetryFeed::dispatched, this, [&](DispatchedTelemetryData& d) {
            kinds << d.updateKind;
            // Copied while the signal is being handled, so that the 100 bytes seen with kind 1 can
            // be compared later, whatever the page does to its record afterwards.
            if (d.updateKind == 1) hfAtLf = QByteArray(reinterpret_cast<const char*>(d.mr.hfRecord), 100);
        });
        connect(&page, &MRTelemetryCfgPageForm::keyTeleItemUpdated, this,
            [&](TelemetryKeyItem& k) { sources << k.dataSource; });
        QSignalSpy compass(&page, &TelemetryWidget::updateCompassState);

        HfRaw raw;
        raw.pitch = 5;
        tTelemetryExtern ext {};
        ext.groundLevel = 1000;
        // Set before the record is built, since the relative height comes from both inputs:
        // altitude 3500 minus ground level 1000 gives 2500.
        raw.altitude = 3500;
        feed(page, 10, Records::ext(raw, ext));
        // Record 10 is dispatched twice, kind 0 first and then kind 1, and the key item is updated
        // twice as well.
        QCOMPARE(kinds, QList<int>() << 0 << 1);
        QCOMPARE(hfAtLf, Records::hf(raw));
        QCOMPARE(page.keyItem().relativeHeight, 2500);
        QCOMPARE(sources.size(), 2);

        kinds.clear();
        // A copy of the 22 low-frequency bytes before the battery record arrives. That record must
        // cause a kind 0 dispatch alone and leave these bytes as they were.
        const QByteArray lf(reinterpret_cast<const char*>(page.dispatchRecord().mr.lfPart), 22);
        tSmartBattery b {};
        b.soc = 100;
        feed(page, 11, Records::battery(raw, b));
        QCOMPARE(kinds, QList<int>() << 0);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(page.dispatchRecord().mr.lfPart), 22), lf);

        sources.clear();
        feed(page, 0xBB, gncsupport::airborneData(Family::Mr, raw, ext, b));
        // The key item tells where its values came from: 1 after the airborne record, 0 after
        // record 9. Each of the two records adds one update.
        QCOMPARE(sources, QList<int>() << 1);
        feed(page, 9, Records::hf(raw));
        QCOMPARE(sources, QList<int>() << 1 << 0);
        QCOMPARE(page.keyItem().airspeed, quint16(0));

        tTelemetrySensor s {};
        feed(page, 12, Records::sensor(raw, s));
        feed(page, 12, Records::sensor(raw, s));
        s.extSensorValid = 1;
        feed(page, 12, Records::sensor(raw, s));
        feed(page, 12, Records::sensor(raw, s));
        // Four sensor records give three emissions, so a repeated state does not emit every time.
        // The first carries 1, with the external sensor bit clear, and the last carries 2, once
        // the bit is set.
        QCOMPARE(compass.size(), 3);
        QCOMPARE(compass.at(0).at(0).toInt(), 1);
        QCOMPARE(compass.at(2).at(0).toInt(), 2);
    }

    // The record copy of handleMessage: bounded by the package, first qualifying record only.
    void handOver_data()
    {
        QTest::addColumn<QByteArray>("package");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("size");
        // Data for a record that is not telemetry. Put in front of another record, it makes the
        // search step over it by its length instead of looking at the first record only.
        const quint8 ack[4] = { 0xFC, 0x20, 0x11, 0 };
        const QByteArray hf = gncsupport::highFrequency(Family::Mr, HfRaw());
        const QByteArray telemetryFirst = gncsupport::package(gncsupport::record(9, hf.constData(), hf.size()));
        QTest::newRow("telemetry") << telemetryFirst << telemetryFirst.size() << 9 << 100;
        // The temporary byte array lives until the end of the full expression, so its pointer is
        // valid while record() runs.
        const QByteArray second = gncsupport::package(
            gncsupport::record(0xFA, ack, 4) + gncsupport::record(10, QByteArray(122, '\1').constData(), 122));
        QTest::newRow("second record") << second << second.size() << 10 << 122;
        // Both ids are telemetry, but one package hands over one frame, the first: id 9 with its
        // 100 bytes.
        const QByteArray two = gncsupport::package(gncsupport::record(9, hf.constData(), hf.size())
            + gncsupport::record(0x48, QByteArray(22, 0).constData(), 22));
        QTest::newRow("first of two") << two << two.size() << 9 << 100;
        // The record is well formed, but id 2 is not one the multirotor protocol takes, so nothing
        // is handed over.
        const QByteArray fw = gncsupport::package(gncsupport::record(2, QByteArray(112, 0).constData(), 112));
        QTest::newRow("fw id on mr") << fw << fw.size() << -1 << 0;
        const QByteArray airborne = gncsupport::package(gncsupport::record(0xBB, QByteArray(145, 0).constData(), 145));
        QTest::newRow("airborne") << airborne << airborne.size() << 0xBB << 145;
        // The buffer is whole but the stated length ends 30 bytes early, inside the 122 data bytes
        // of record 10. A record that reaches past the stated length must not be copied.
        QTest::newRow("cut by length") << second << second.size() - 30 << -1 << 0;
        QByteArray big = gncsupport::package(
            gncsupport::record(0xFA, ack, 4) + gncsupport::record(0xEE, QByteArray(240, 0).constData(), 240));
        QTest::newRow("no telemetry") << big << big.size() << -1 << 0;
        QTest::newRow("bad crc") << telemetryFirst << -2 << -1 << 0;
    }
    void handOver()
    {
        QFETCH(QByteArray, package);
        QFETCH(int, length);
        QFETCH(int, id);
        QFETCH(int, size);
        Probe probe;
        probe.setProtocol(mrProtocol());
        const bool ok = length != -2;
        // For the bad checksum row the real size is passed, so the false flag is the only reason
        // to drop the package.
        probe.handleMessage(reinterpret_cast<const uchar*>(package.constData()), ok ? length : package.size(), ok);
        // The frame is delivered through the event loop. This must run before the empty check as
        // well, which would otherwise pass before anything had a chance to arrive.
        QCoreApplication::processEvents();
        if (id < 0) {
            QVERIFY(probe.frames.isEmpty());
            return;
        }
        QCOMPARE(probe.frames.size(), 1);
        QCOMPARE(probe.frames[0].first, id);
        QCOMPARE(probe.frames[0].second.size(), size);
    }

    // While a hand-over waits, newer records replace the stored one: one decode, the latest.
    void oneHandOverPending()
    {
        Probe probe;
        probe.setProtocol(mrProtocol());
        for (int i = 1; i <= 3; ++i) {
            HfRaw raw;
            // The loop number marks each record, so the frame that arrives in the end shows which
            // one it came from.
            raw.cpuUsage = quint8(i);
            // This package is gone at the end of each round, long before the frame is decoded, so
            // handleMessage() has to keep its own copy of the record.
            const QByteArray p = gncsupport::basePackage(Family::Mr, raw);
            probe.handleMessage(reinterpret_cast<const uchar*>(p.constData()), p.size(), true);
            // The count stays at 1 on the second and third call too: a new record takes the place
            // of the waiting one and asks for no further delivery.
            QCOMPARE(probe.pendingHandOvers(), 1);
        }
        QCoreApplication::processEvents();
        QCOMPARE(probe.frames.size(), 1);
        // Byte 99, the last of the 100-byte record, holds the CPU value. 3 means that the record
        // of the last round was decoded.
        QCOMPARE(quint8(probe.frames[0].second[99]), quint8(3));
        QCOMPARE(probe.pendingHandOvers(), 0);
    }

    // The first half checks the page before it is shown: start tab, chart spans, label texts and
    // the range controls. The second half shows it and feeds samples for the charts and
    // screenshots.
    void formAndCharts()
    {
        MRTelemetryCfgPageForm page;
        page.setProtocol(mrProtocol());
        QCOMPARE(page.tabWidget()->currentIndex(), 2);
        QCOMPARE(page.gyroPanel()->span(), 100.0);
        QCOMPARE(page.accPanel()->span(), 20.0);
        QCOMPARE(page.gyroPanel()->vectorLabel()->text(),
            QStringLiteral("[<FONT COLOR=\"#FF0000\">0.0</FONT>, <FONT COLOR=\"#00FF00\">0.0</FONT>, <FONT "
                           "COLOR=\"#0055FF\">0</FONT>]"));
        // Read before retranslate() on purpose: the label starts with one text and gets another
        // from that call.
        QCOMPARE(widgetText(page, "label_SBTemp"), QStringLiteral("LabTemperature"));
        page.retranslate();
        QCOMPARE(widgetText(page, "label_SBTemp"), QStringLiteral("LabTemperatureDeg"));
        // isHidden() is true only for a widget hidden in its own right. isVisible() would be false
        // for every child here, since the page has not been shown yet.
        QVERIFY(page.formWidget("label_HFRxStateIcon")->isHidden());
        page.gyroPanel()->maxEdit()->setText(QStringLiteral("80"));
        page.gyroPanel()->minEdit()->setText(QStringLiteral("-20"));
        // The typed limits take effect through this slot, called directly in place of a click. The
        // range is the distance between them: 80 - (-20) = 100.
        page.on_pushButton_Gypro_Set_clicked();
        QCOMPARE(page.gyroPanel()->chart()->range(), 100.0);
        // Checking the box locks the button that applies typed limits.
        page.gyroPanel()->checkBox()->setChecked(true);
        QVERIFY(!page.gyroPanel()->setButton()->isEnabled());
        // Live values for the screenshot, once the charts have their width.
        page.show();
        QCoreApplication::processEvents();
        for (int i = 0; i < 40; ++i) {
            HfRaw raw;
            // Dividing by 4.0 keeps the angle a fraction; with whole numbers the curve would move
            // in steps of four samples. The cast cuts the result to the integer the record
            // carries.
            raw.angleVelocityX = qint16(200 * std::sin(i / 4.0));
            raw.angleVelocityY = qint16(150 * std::cos(i / 5.0));
            raw.angleVelocityZ = qint16(i * 5);
            tTelemetryGpsAdd g {};
            // Swings by 50 around 981, so the shown acceleration runs from about 9.31 to 10.31.
            g.accelerationZ = qint16(981 + 50 * std::sin(i / 3.0));
            // Record 0x48 is the only kind this page gets, so both charts must be filled from it
            // alone.
            feed(page, 0x48, Records::gps(raw, g));
        }
        QVERIFY(page.gyroPanel()->chart()->sampleCount(1) > 0);
        QVERIFY(page.accPanel()->maxValueLabel()->text() != QStringLiteral("0"));
        // A tab has to be the current one to be drawn, so each is selected before its screenshot,
        // and the index in the name keeps the three pictures apart.
        for (int t = 0; t < 3; ++t) {
            page.tabWidget()->setCurrentIndex(t);
            QVERIFY(widgettest::looksDrawn(widgettest::shoot(&page, QStringLiteral("mrtelemetry_tab%1").arg(t))));
        }
    }
};

// The moc include that follows is needed because a class with Q_OBJECT is defined in a source file
// and not in a header.
KV_TEST(tst_MRTelemetry)
#include "tst_mrtelemetry.moc"
