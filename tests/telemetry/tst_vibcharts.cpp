// The vibration page's live charts: which block they plot, the readouts, ranges and spans.
#include "datachartitem.h"
#include "kvtest.h"
#include "telemetrychartpanel.h"
#include "vibanalyzeform.h"
#include "zuprotocolpluginfactory.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <cstring>

namespace {

// Returns null if the factory's object is not a ZUFcsProtocolBase. The caller owns the result;
// Page deletes it.
ZUFcsProtocolBase* protocolOf(PROTOCOL_TYPE type)
{
    return dynamic_cast<ZUFcsProtocolBase*>(ZUProtocolPluginFactory::instance()->createInstance(type));
}

// Writes raw record values at fixed byte offsets. memcpy is used because the offsets are odd and
// an int16 there may be misaligned. The page shows x, y and z in tenths (100 becomes 10.0) and vz
// in hundredths (-150 becomes -1.50).
template <class Block> void putRates(Block& block, qint16 x, qint16 y, qint16 z, qint16 vz)
{
    std::memcpy(block.hfRecord + 9, &x, 2);
    std::memcpy(block.hfRecord + 11, &y, 2);
    std::memcpy(block.hfRecord + 13, &z, 2);
    std::memcpy(block.hfRecord + 31, &vz, 2);
}

// The raw value is in hundredths: 981 shows as 9.81.
template <class Block> void putAccZ(Block& block, qint16 az)
{
    std::memcpy(block.extraPart + 16, &az, 2);
}

// Builds the exact rich text of a readout, one colour per curve. Without c it has two values, as
// on the vertical panel.
QString red(const char* a, const char* b, const char* c = nullptr)
{
    QString t = QStringLiteral("[<FONT COLOR=\"#FF0000\">%1</FONT>, <FONT COLOR=\"#00FF00\">%2</FONT>")
                    .arg(QLatin1String(a), QLatin1String(b));
    if (c) t += QStringLiteral(", <FONT COLOR=\"#0055FF\">%1</FONT>").arg(QLatin1String(c));
    return t + QLatin1Char(']');
}

// A shown vibration page with its own protocol object. The config name matches no file, so the
// expected spans do not depend on local settings.
struct Page {
    explicit Page(PROTOCOL_TYPE type)
        : protocol(protocolOf(type))
        , vib(nullptr, nullptr, QStringLiteral("no-such-kvconfig.xml"))
    {
        // For PROTOCOL_NONE the page is left without a protocol, which is the case where nothing
        // may be plotted.
        if (type != PROTOCOL_NONE) vib.setProtocol(protocol);
        vib.resize(880, 600);
        vib.show();
        QCoreApplication::processEvents();
    }
    ~Page() { delete protocol; }
    ZUFcsProtocolBase* protocol;
    VIBAnalyzeForm vib;
};

} // namespace

// Feeds hand-made records straight into the page's slot, with no loop or connection, and reads the
// result back from the panels' labels and charts.
class tst_VibCharts : public QObject {
    Q_OBJECT

private slots:
    void initialState()
    {
        Page p(PROTOCOL_FCS_MR);
        // Before any data the third value reads "0" while the others read "0.0"; the comparison is
        // exact, so the difference matters.
        QCOMPARE(p.vib.gyroPanel()->vectorLabel()->text(), red("0.0", "0.0", "0"));
        QCOMPARE(p.vib.accPanel()->vectorLabel()->text(), red("0.0", "0.0", "0"));
        QCOMPARE(p.vib.vertPanel()->vectorLabel()->text(), red("0.0", "0.0"));
        QCOMPARE(p.vib.gyroPanel()->span(), 100.0);
        QCOMPARE(p.vib.accPanel()->span(), 20.0);
        QCOMPARE(p.vib.vertPanel()->span(), 4.0);
        QCOMPARE(p.vib.gyroPanel()->maxValueLabel()->text(), QStringLiteral("0"));
    }

    void plotsTheBlockOfItsVehicle_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("plotted");
        QTest::newRow("mr") << 1 << true;
        QTest::newRow("fw") << 2 << true;
        QTest::newRow("qp") << 3 << true;
        QTest::newRow("none") << 0 << false;
    }
    void plotsTheBlockOfItsVehicle()
    {
        KV_FETCH_VEHICLE(type);
        QFETCH(bool, plotted);
        Page p(type);
        DispatchedTelemetryData d;
        // Other families carry other values; only the page's own block may show.
        putRates(d.mr, type == PROTOCOL_FCS_MR ? 100 : 7, 200, 300, -150);
        putRates(d.fw, type == PROTOCOL_FCS_FW ? 100 : 7, 200, 300, -150);
        putRates(d.qp, type == PROTOCOL_FCS_QP ? 100 : 7, 200, 300, -150);
        putAccZ(d.mr, 981);
        putAccZ(d.fw, 981);
        putAccZ(d.qp, 981);
        p.vib.onDispatchTelemetry(d);
        if (!plotted) {
            QCOMPARE(p.vib.gyroPanel()->chart()->sampleCount(1), 0);
            return;
        }
        QCOMPARE(p.vib.gyroPanel()->vectorLabel()->text(), red("10.0", "20.0", "30.0"));
        QCOMPARE(p.vib.accPanel()->vectorLabel()->text(), red("0.00", "0.00", "9.81"));
        // The vertical panel combines two sources: acceleration z from extraPart, then vz from
        // hfRecord.
        QCOMPARE(p.vib.vertPanel()->vectorLabel()->text(), red("9.81", "-1.50"));
        QCOMPARE(p.vib.vertPanel()->maxValueLabel()->text(), QStringLiteral("9.81"));
        // The extremes drop trailing zeros, so the same value is "-1.50" in the readout and "-1.5"
        // here.
        QCOMPARE(p.vib.vertPanel()->minValueLabel()->text(), QStringLiteral("-1.5"));
        // Every emission adds one sample to every curve, whatever part it refreshed.
        d.updateKind = 1;
        p.vib.onDispatchTelemetry(d);
        // Two records were sent, so two samples are due, even though the second had another
        // updateKind.
        QCOMPARE(p.vib.gyroPanel()->chart()->sampleCount(3), 2);
    }

    void rangesAndSpans()
    {
        Page p(PROTOCOL_FCS_MR);
        TelemetryChartPanel* vert = p.vib.vertPanel();
        vert->checkBox()->setChecked(true);
        QVERIFY(!vert->maxEdit()->isEnabled());
        QVERIFY(!vert->setButton()->isEnabled());
        // Setting text from code works on disabled edits, so the limits are in place before the
        // box is cleared.
        vert->maxEdit()->setText(QStringLiteral("5"));
        vert->minEdit()->setText(QStringLiteral("-5"));
        vert->checkBox()->setChecked(false);
        // Clearing the box only enables the controls; the typed limits wait for the button, after
        // which the range is 5 - (-5) = 10.
        QCOMPARE(vert->chart()->range(), 4.0);
        QVERIFY(vert->setButton()->isEnabled());
        vert->setButton()->click();
        QCOMPARE(vert->chart()->range(), 10.0);
        vert->maxEdit()->setText(QStringLiteral("abc"));
        vert->setButton()->click();
        // Text that is not a number counts as 0, so the span is 0 - (-5) = 5.
        QCOMPARE(vert->span(), 5.0);
    }
};

KV_TEST(tst_VibCharts)
#include "tst_vibcharts.moc"
