// A telemetry page that is not on screen: it keeps emitting and charting every record but
// touches no widget of its form; shown, its form equals that of a page shown all along.
#include "../widgets/widgettest.h"
#include "datachartitem.h"
#include "fwtelemetrycfgpageform.h"
#include "gnctelemetryencoder.h"
#include "kvtest.h"
#include "mrtelemetrycfgpageform.h"
#include "qptelemetrycfgpageform.h"
#include "telemetrychartpanel.h"
#include "zuprotocolpluginfactory.h"

#include "ZUKVProtocol/zufcsprotocolbase.h"

#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QProgressBar>
#include <QtTest>

#include <map>
#include <memory>

using gncsupport::Family;
using gncsupport::HfRaw;

namespace {

struct Rec {
    int id;
    QByteArray data;
};

// Record ids of a family: base, extern, battery, sensor, GPS additions.
struct Ids {
    int base, ext, battery, sensor, gps;
};

class Records {
public:
    explicit Records(PROTOCOL_TYPE vehicle)
        : m_family(vehicle == PROTOCOL_FCS_MR ? Family::Mr
                : vehicle == PROTOCOL_FCS_FW  ? Family::Fw
                                              : Family::Qp)
        , m_ids(vehicle == PROTOCOL_FCS_MR     ? Ids { 9, 10, 11, 12, 0x48 }
                  : vehicle == PROTOCOL_FCS_FW ? Ids { 1, 2, 3, 4, 0x40 }
                                               : Ids { 5, 6, 7, 8, 0x44 })
    {
    }
    Rec hf(const HfRaw& raw) const { return { m_ids.base, gncsupport::highFrequency(m_family, raw) }; }
    Rec ext(const HfRaw& raw, const tTelemetryExtern& e) const
    {
        return { m_ids.ext, data(gncsupport::externPackage(m_family, raw, e)) };
    }
    Rec battery(const HfRaw& raw, const tSmartBattery& b) const
    {
        return { m_ids.battery, data(gncsupport::batteryPackage(m_family, raw, b)) };
    }
    Rec sensor(const HfRaw& raw, const tTelemetrySensor& s) const
    {
        return { m_ids.sensor, data(gncsupport::sensorPackage(m_family, raw, s)) };
    }
    Rec gps(const HfRaw& raw, const tTelemetryGpsAdd& g) const
    {
        return { m_ids.gps, data(gncsupport::gpsAddPackage(m_family, raw, g)) };
    }
    Rec airborne(const HfRaw& raw, const tSmartBattery& b) const
    {
        return { 0xBB, gncsupport::airborneData(m_family, raw, tTelemetryExtern {}, b) };
    }

private:
    // The data bytes of the first record of a package.
    static QByteArray data(const QByteArray& package)
    {
        return package.mid(ZUTelemetry::RecordDataOffset, quint8(package[ZUTelemetry::RecordLengthOffset]));
    }
    Family m_family;
    Ids m_ids;
};

std::unique_ptr<TelemetryRecordPage> makePage(PROTOCOL_TYPE vehicle)
{
    std::unique_ptr<TelemetryRecordPage> page;
    if (vehicle == PROTOCOL_FCS_MR)
        page = std::make_unique<MRTelemetryCfgPageForm>();
    else if (vehicle == PROTOCOL_FCS_FW)
        page = std::make_unique<FWTelemetryCfgPageForm>();
    else
        page = std::make_unique<QPTelemetryCfgPageForm>();
    // One protocol object per vehicle type for the whole run.
    static std::map<PROTOCOL_TYPE, std::unique_ptr<ZUProtocolBase>> protocols;
    std::unique_ptr<ZUProtocolBase>& protocol = protocols[vehicle];
    if (!protocol) protocol.reset(ZUProtocolPluginFactory::instance()->createInstance(vehicle));
    page->setProtocol(dynamic_cast<ZUFcsProtocolBase*>(protocol.get()));
    return page;
}

// What every value widget, label and bar of the form shows: text (or value) and style sheet.
QMap<QString, QString> formState(const QWidget& page)
{
    QMap<QString, QString> state;
    for (const QWidget* w : page.findChildren<QWidget*>()) {
        QString text;
        if (auto* e = qobject_cast<const QLineEdit*>(w))
            text = e->text();
        else if (auto* l = qobject_cast<const QLabel*>(w))
            text = l->text();
        else if (auto* b = qobject_cast<const QProgressBar*>(w))
            text = QString::number(b->value());
        else
            continue;
        state.insert(w->objectName(), text + QLatin1Char('|') + w->styleSheet());
    }
    return state;
}

// Emissions of a page: key items, dispatched records and compass states, in order.
struct Emissions {
    explicit Emissions(TelemetryRecordPage& page)
    {
        QObject::connect(&page, &TelemetryWidget::keyTeleItemUpdated, &page,
            [this](TelemetryKeyItem& k) { log << QStringLiteral("key%1/%2").arg(k.flightMode).arg(k.navStatus); });
        QObject::connect(page.feed(), &TelemetryFeed::dispatched, &page,
            [this](DispatchedTelemetryData& d) { log << QStringLiteral("d%1").arg(d.updateKind); });
        QObject::connect(
            &page, &TelemetryWidget::updateCompassState, &page, [this](int s) { log << QStringLiteral("c%1").arg(s); });
    }
    QStringList log;
};

// Records that reach the refresh rules' corners: a changed-only field going 0, 5, 0 (never
// shown before), values that change and come back, zero values, a CPU peak in the middle, mode
// changes, the compass coming online and going offline, colours of the state of charge.
QList<Rec> firstRun(const Records& r)
{
    QList<Rec> out;
    HfRaw raw;
    raw.pdop = 2;
    raw.cpuUsage = 30;
    raw.navStatus = 0x05;
    raw.pitch = 10;
    raw.timeStamp = gncsupport::packTimeStamp(2024, 5, 17, 8, 30, 15);
    out << r.hf(raw);
    tTelemetryExtern ext {};
    ext.systemVoltage = 1200;
    ext.groundLevel = 500;
    out << r.ext(raw, ext);
    raw.infoCode1 = 5;
    raw.cpuUsage = 80;
    raw.fcMode = 0x21;
    raw.pdop = 3;
    out << r.hf(raw);
    tTelemetrySensor sensor {};
    sensor.extSensorValid = 1;
    sensor.compassState = 0x12;
    out << r.sensor(raw, sensor);
    raw.infoCode1 = 0;
    raw.cpuUsage = 20;
    raw.pdop = 2;
    raw.fcMode = 0x33;
    raw.fcModeStatus = 3;
    out << r.hf(raw);
    tSmartBattery battery {};
    battery.soc = 4000;
    battery.cellVoltage[0] = 200;
    out << r.battery(raw, battery);
    tTelemetryGpsAdd gps {};
    gps.accelerationZ = 981;
    gps.voyage = 12345;
    raw.angleVelocityX = 125;
    out << r.gps(raw, gps);
    ext.temperature = 25;
    out << r.ext(raw, ext);
    ext.temperature = 0;
    out << r.ext(raw, ext);
    battery.soc = 9000;
    out << r.airborne(raw, battery);
    raw.altitude = 3500;
    out << r.hf(raw);
    return out;
}

QList<Rec> secondRun(const Records& r)
{
    QList<Rec> out;
    HfRaw raw;
    raw.pdop = 7;
    raw.navStatus = 0x80;
    raw.cpuUsage = 90;
    raw.fcMode = 0x33;
    out << r.hf(raw);
    raw.pdop = 2;
    raw.cpuUsage = 10;
    raw.fcModeStatus = 3;
    out << r.hf(raw);
    tTelemetrySensor sensor {};
    out << r.sensor(raw, sensor) << r.sensor(raw, sensor);
    tSmartBattery battery {};
    battery.soc = 20;
    out << r.battery(raw, battery);
    tTelemetryExtern ext {};
    ext.temperature = -10;
    out << r.ext(raw, ext);
    ext.temperature = 0;
    out << r.ext(raw, ext);
    raw.infoCode2 = 4;
    out << r.hf(raw);
    return out;
}

void feed(TelemetryRecordPage& page, const Rec& r)
{
    page.onTelemetryFrame(reinterpret_cast<const uchar*>(r.data.constData()), uchar(r.data.size()), uchar(r.id));
}

} // namespace

class tst_HiddenTelemetry : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        widgettest::init();
        registerTelemetryMetaTypes();
    }

    void showsOnShow_data()
    {
        QTest::addColumn<int>("vehicle");
        QTest::newRow("mr") << int(PROTOCOL_FCS_MR);
        QTest::newRow("fw") << int(PROTOCOL_FCS_FW);
        QTest::newRow("qp") << int(PROTOCOL_FCS_QP);
    }
    // The same records into a page on screen and a hidden one: the hidden form stays as it is
    // (no text set, no style), the emissions, the peak and the chart's samples are the same, and
    // when shown the hidden form equals the other; hidden again, the same.
    void showsOnShow()
    {
        KV_FETCH_VEHICLE(vehicle);
        const Records records(vehicle);
        auto shown = makePage(vehicle);
        auto hidden = makePage(vehicle);
        shown->show();
        Emissions shownEmits(*shown);
        Emissions hiddenEmits(*hidden);
        int textsSet = 0;
        for (QLineEdit* e : hidden->findChildren<QLineEdit*>())
            connect(e, &QLineEdit::textChanged, this, [&textsSet] { ++textsSet; });
        const auto runHidden = [&](const QList<Rec>& run) {
            const QMap<QString, QString> before = formState(*hidden);
            for (const Rec& r : run) {
                feed(*shown, r);
                feed(*hidden, r);
            }
            QCOMPARE(textsSet, 0);
            QCOMPARE(formState(*hidden), before);
            QCOMPARE(hiddenEmits.log, shownEmits.log);
            QCOMPARE(hidden->cpuPeak(), shown->cpuPeak());
            QCOMPARE(hidden->gyroPanel()->chart()->sampleCount(1), shown->gyroPanel()->chart()->sampleCount(1));
        };

        runHidden(firstRun(records));
        if (QTest::currentTestFailed()) return;
        hidden->show();
        QCOMPARE(formState(*hidden), formState(*shown));
        QVERIFY(formState(*hidden) != formState(*makePage(vehicle))); // the records did show

        hidden->hide();
        textsSet = 0;
        runHidden(secondRun(records));
        if (QTest::currentTestFailed()) return;
        hidden->show();
        QCOMPARE(formState(*hidden), formState(*shown));

        // On screen, record by record as before.
        for (const Rec& r : firstRun(records)) {
            feed(*shown, r);
            feed(*hidden, r);
            QCOMPARE(formState(*hidden), formState(*shown));
        }
    }
};

KV_TEST(tst_HiddenTelemetry)
#include "tst_hiddentelemetry.moc"
