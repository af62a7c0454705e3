// Telemetry values by name: a member of a layout record gives its vehicle, part, offset and
// wire type; the pages' sources name members, never byte offsets or wire types.
#include "kvtest.h"
#include "telemetrychartpanel.h"
#include "telemetrycurvebytes.h"
#include "telemetrydata.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

namespace {

// Areas that hold the wire types and the place of a value by bytes: the parameter kit, the
// parameter structures and the chart panel itself.
const char* const kKitAreas[] = { "kit", "params", "telemetrydata" };

// Every "file:line: text" of the page areas' sources that matches pattern.
QStringList pageLinesMatching(const QRegularExpression& pattern)
{
    QStringList found;
    const QDir app(QStringLiteral(KV_SOURCE_DIR "/app"));
    for (const QString& area : app.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (std::any_of(std::begin(kKitAreas), std::end(kKitAreas),
                [&](const char* kit) { return area == QLatin1String(kit); }))
            continue;
        QDirIterator it(app.filePath(area), { QStringLiteral("*.cpp"), QStringLiteral("*.h") }, QDir::Files,
            QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (!file.open(QIODevice::ReadOnly)) {
                found << file.fileName() + QStringLiteral(": not readable");
                continue;
            }
            int line = 0;
            while (!file.atEnd()) {
                const QString text = QString::fromUtf8(file.readLine()).trimmed();
                ++line;
                if (pattern.match(text).hasMatch())
                    found << QStringLiteral("%1:%2: %3").arg(app.relativeFilePath(file.fileName())).arg(line).arg(text);
            }
        }
    }
    return found;
}

// Outside the panel a source is made from a member only: the place by bytes, the constructor
// and the fields are out of reach (access is part of substitution, so these are false here as
// they would be in a page).
template <class S, class = void> struct ByteFormReachable : std::false_type {
};
template <class S>
struct ByteFormReachable<S, std::void_t<decltype(S::at(1, 0, TelemetryPart::Hf, 0, ZuWire::U16, 1.0))>>
    : std::true_type {
};
template <class S, class = void> struct PlaceWritable : std::false_type {
};
template <class S> struct PlaceWritable<S, std::void_t<decltype(std::declval<S&>().offset = 1)>> : std::true_type {
};
static_assert(!ByteFormReachable<TelemetryCurveSource>::value, "a source by bytes is the panel's own");
static_assert(!PlaceWritable<TelemetryCurveSource>::value, "a source's place is the panel's own");
static_assert(!std::is_constructible<TelemetryCurveSource, int, int, int, ZuWire, double>::value
        && !std::is_aggregate<TelemetryCurveSource>::value,
    "a source is made from a member");

struct MemberCase {
    const char* name;
    TelemetryMember member;
    PROTOCOL_TYPE vehicle;
    TelemetryPart part;
    int offset;
    ZuWire wire;
};

} // namespace

class tst_TelemetryNames : public QObject {
    Q_OBJECT

private slots:
    // The record type gives the vehicle and the part, offsetof the offset, the member's type
    // the wire type (an array element as one value).
    void memberGivesItsPlace()
    {
        const MemberCase cases[] = {
            { "fw target airspeed", KV_MEMBER(tFwHfTelemetry, targetCas), PROTOCOL_FCS_FW, TelemetryPart::Hf, 72,
                ZuWire::U16 },
            { "qp throttle output", KV_MEMBER(tQpHfTelemetry, mrFcOutput[3]), PROTOCOL_FCS_QP, TelemetryPart::Hf, 98,
                ZuWire::U8 },
            { "mr target height", KV_MEMBER(tMrHfTelemetry, targetAltitude), PROTOCOL_FCS_MR, TelemetryPart::Hf, 70,
                ZuWire::I32 },
            { "ground level", KV_MEMBER(tTelemetryExtern, groundLevel), PROTOCOL_NONE, TelemetryPart::Lf, 17,
                ZuWire::I32 },
            { "temperature", KV_MEMBER(tTelemetryExtern, temperature), PROTOCOL_NONE, TelemetryPart::Lf, 21,
                ZuWire::I8 },
            { "altimeter", KV_MEMBER(tTelemetrySensor, relAltimeter), PROTOCOL_NONE, TelemetryPart::Sensor, 15,
                ZuWire::U16 },
            { "vertical acceleration", KV_MEMBER(tTelemetryGpsAdd, accelerationZ), PROTOCOL_NONE, TelemetryPart::Extra,
                16, ZuWire::I16 },
        };
        for (const MemberCase& c : cases) {
            QVERIFY2(c.member.vehicle() == c.vehicle, c.name);
            QVERIFY2(c.member.part() == c.part, c.name);
            QVERIFY2(TelemetryCurveBytes::offset(c.member) == c.offset, c.name);
            QVERIFY2(c.member.wire() == c.wire, c.name);
        }
    }

    // A member's source: the vehicle's base records move it, at its place in the vehicle's
    // block; a block every family carries stands for each vehicle; a subtrahend of another
    // wire type or vehicle is never read.
    void sourceOfAMember()
    {
        const TelemetryCurveSource fw = KV_CURVE(tFwHfTelemetry, cas, 0.01);
        QCOMPARE(fw.vehicleType(), PROTOCOL_FCS_FW);
        QCOMPARE(TelemetryCurveBytes::kind(fw),
            DispatchedTelemetryData::kind(PROTOCOL_FCS_FW, DispatchedTelemetryData::HfPart));
        QCOMPARE(TelemetryCurveBytes::offset(fw), 35);
        QCOMPARE(TelemetryCurveBytes::kind(KV_CURVE(tMrHfTelemetry, roll, 0.1)), 0);
        QCOMPARE(TelemetryCurveBytes::kind(KV_CURVE(tQpHfTelemetry, roll, 0.1)), 4);

        const TelemetryCurve each = TelemetryCurve("a", "a", "%0.1f", "#FF0000")
                                        .fromEveryRecord({ KV_MEMBER(tTelemetryGpsAdd, accelerationX) }, 0.01);
        QCOMPARE(int(each.sources.size()), 3);
        for (PROTOCOL_TYPE vehicle : { PROTOCOL_FCS_MR, PROTOCOL_FCS_FW, PROTOCOL_FCS_QP }) {
            const TelemetryCurveSource* s = each.sourceFor(vehicle);
            QVERIFY(s);
            QCOMPARE(TelemetryCurveBytes::kind(*s), int(TelemetryCurveSource::EveryRecord));
            QCOMPARE(
                TelemetryCurveBytes::offset(*s), TelemetryCurveSource::partOffset(vehicle, TelemetryPart::Extra) + 12);
        }

        DispatchedTelemetryData d;
        d.updateKind = 0;
        const qint16 target = 150, current = 120;
        std::memcpy(d.mr.hfRecord + offsetof(tMrHfTelemetry, targetVelocityNorth), &target, 2);
        std::memcpy(d.mr.hfRecord + offsetof(tMrHfTelemetry, velocityNorth), &current, 2);
        std::vector<std::unique_ptr<QWidget>> hosts;
        const auto panelOf = [&](const TelemetryCurveSource& s) {
            hosts.push_back(std::make_unique<QWidget>());
            return new TelemetryChartPanel(hosts.back().get(),
                ChartPanelLayout("cbx", "max", "min", "set", "maxValue", "minValue", "vector", "layout")
                    .curve(TelemetryCurve("a", "a", "%0.1f", "#FF0000").from(s)),
                "MRLocationForm");
        };
        const TelemetryCurveSource error = KV_CURVE(tMrHfTelemetry, targetVelocityNorth, 0.01);
        double value = 0;
        QVERIFY(panelOf(error.minus(KV_MEMBER(tMrHfTelemetry, velocityNorth)))->valuesOf(d, PROTOCOL_FCS_MR, &value));
        QCOMPARE(value, 30 * 0.01);
        QVERIFY(!panelOf(error.minus(KV_MEMBER(tMrHfTelemetry, altitude)))->valuesOf(d, PROTOCOL_FCS_MR, &value));
        QVERIFY(!panelOf(error.minus(KV_MEMBER(tQpHfTelemetry, velocityNorth)))->valuesOf(d, PROTOCOL_FCS_MR, &value));
    }

    // The pages name telemetry values by member: no wire type and no source by byte offset.
    void pagesNameMembers_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::newRow("wire type") << QStringLiteral("\\bZuWire::");
        QTest::newRow("byte place of a source") << QStringLiteral("\\bTelemetryCurveBytes\\b");
    }
    void pagesNameMembers()
    {
        QFETCH(QString, pattern);
        const QStringList found = pageLinesMatching(QRegularExpression(pattern));
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }
};

KV_TEST(tst_TelemetryNames)
#include "tst_telemetrynames.moc"
