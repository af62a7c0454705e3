// The chart panel on its own: binding to a form's widgets, curve sources per vehicle and
// update kind, wire types, four curves with their formats and colours, and the Set options.
#include "datachartitem.h"
#include "kvtest.h"
#include "telemetrychartpanel.h"
#include "telemetrycurvebytes.h"
#include "telemetrydata.h"
#include "vibanalyzeform.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest>

#include <array>
#include <cstring>

namespace {

// A built panel of two plain curves.
ChartPanelLayout twoCurves()
{
    return ChartPanelLayout("cbx", "max", "min", "set", "maxValue", "minValue", "vector", "layout")
        .curve(TelemetryCurve("a", "a", "%0.1f", "#FF0000"))
        .curve(TelemetryCurve("b", "b", "%0.1f", "#00FF00"));
}

// A form as a generated one would build it: the panel's widgets under their object names.
struct Form {
    explicit Form(bool withSet = true)
    {
        auto* outer = new QVBoxLayout(&widget);
        auto add = [&](QWidget* w, const char* name) {
            w->setObjectName(QLatin1String(name));
            outer->addWidget(w);
        };
        add(new QCheckBox(&widget), "checkBox_AttAngleX");
        max = new QLineEdit(QStringLiteral("40"), &widget);
        add(max, "lineEdit_AttAngleXMaxSet");
        min = new QLineEdit(QStringLiteral("-40"), &widget);
        add(min, "lineEdit_AttAngleXMinSet");
        if (withSet) add(new QPushButton(&widget), "pushButton_AttAngleX_Set");
        add(new QLabel(&widget), "label_AttAngleXMaxValue");
        add(new QLabel(&widget), "label_AttAngleXMinValue");
        add(new QLabel(&widget), "label_RollAngleVecValue");
        add(new QLabel(&widget), "label_TargetRoll");
        auto* chart = new QVBoxLayout;
        chart->setObjectName(QStringLiteral("VLayout_RollInfoOscillogram"));
        outer->addLayout(chart, 1);
        widget.resize(600, 600);
        widget.show();
    }
    QWidget widget;
    QLineEdit* max;
    QLineEdit* min;
};

ChartPanelLayout rollLayout()
{
    return ChartPanelLayout("checkBox_AttAngleX", "lineEdit_AttAngleXMaxSet", "lineEdit_AttAngleXMinSet",
        "pushButton_AttAngleX_Set", "label_AttAngleXMaxValue", "label_AttAngleXMinValue", "label_RollAngleVecValue",
        "VLayout_RollInfoOscillogram");
}

// The attitude page's roll panel: target roll MR byte 50 / QP byte 54, current roll byte 5,
// target rate MR byte 54 / QP byte 58; MR on kind 0, QP on kind 4.
ChartPanelLayout rollPanel()
{
    auto curve = [](const char* legend, const char* key, const char* colour, int mr, int qp) {
        return TelemetryCurve(legend, key, "%0.1f", colour)
            .from(TelemetryCurveBytes::at(PROTOCOL_FCS_MR, 0, TelemetryCurveSource::Hf, mr, ZuWire::I16, 0.1))
            .from(TelemetryCurveBytes::at(PROTOCOL_FCS_QP, 4, TelemetryCurveSource::Hf, qp, ZuWire::I16, 0.1));
    };
    return rollLayout()
        .curve(curve("label_TargetRoll", "LabTargetRoll", "#FF0000", 50, 54))
        .curve(curve("label_CurrentRoll", "LabCurrentRoll", "#00FF00", 5, 5))
        .curve(curve("label_TargetAngularVelocityX", "LabTargetAngularVelocityX", "#0055FF", 54, 58));
}

void put(quint8* block, int offset, const void* value, int size)
{
    std::memcpy(block + offset, value, size_t(size));
}

void putI16(quint8* block, int offset, qint16 v)
{
    put(block, offset, &v, 2);
}

} // namespace

class tst_ChartPanel : public QObject {
    Q_OBJECT

private slots:
    // Bound to a form: the typed range from its edits, its own widgets driven, names that are
    // not there listed (and their part doing nothing).
    void bindsToAForm()
    {
        Form form(false);
        TelemetryChartPanel* panel = TelemetryChartPanel::bind(&form.widget, rollPanel(), "MRAttitudeForm");
        QCOMPARE(panel->missing(),
            QStringList({ "pushButton_AttAngleX_Set", "label_CurrentRoll", "label_TargetAngularVelocityX" }));
        QCOMPARE(panel->checkBox()->parent(), &form.widget);
        QCOMPARE(panel->chart()->range(), 80.0);
        QCOMPARE(panel->chart()->parentWidget(), &form.widget);
        QCOMPARE(panel->vectorLabel()->text(),
            QStringLiteral("[<FONT COLOR=\"#FF0000\">0.0</FONT>, <FONT COLOR=\"#00FF00\">0.0</FONT>, <FONT "
                           "COLOR=\"#0055FF\">0.0</FONT>]"));
        QCOMPARE(panel->maxValueLabel()->text(), QStringLiteral("0"));
        panel->checkBox()->setChecked(true);
        QVERIFY(!form.max->isEnabled() && !form.min->isEnabled());
        panel->applyTypedRange(); // no Set button: still usable from the page
        QVERIFY(form.max->isEnabled());
        panel->retranslate();
        QCOMPARE(form.widget.findChild<QLabel*>(QStringLiteral("label_TargetRoll"))->text(),
            QStringLiteral("LabTargetRoll"));
        QCOMPARE(panel->checkBox()->text(), QStringLiteral("CbxAuto"));
    }

    // Which records move the panel, and with which bytes.
    void curveSources_data()
    {
        QTest::addColumn<int>("vehicle");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("readout"); // empty: not plotted
        QTest::newRow("mr main record") << 1 << 0 << "12.3,-0.5,4.0";
        QTest::newRow("mr other part") << 1 << 1 << "";
        QTest::newRow("qp main record") << 3 << 4 << "22.3,-0.7,8.0";
        QTest::newRow("qp on an mr record") << 3 << 0 << "";
        QTest::newRow("fw has no source") << 2 << 8 << "";
        QTest::newRow("no vehicle") << 0 << 0 << "";
    }
    void curveSources()
    {
        KV_FETCH_VEHICLE(vehicle);
        QFETCH(int, kind);
        QFETCH(QString, readout);
        Form form;
        TelemetryChartPanel* panel = TelemetryChartPanel::bind(&form.widget, rollPanel(), "MRAttitudeForm");
        DispatchedTelemetryData d;
        d.updateKind = kind;
        putI16(d.mr.hfRecord, 50, 123);
        putI16(d.mr.hfRecord, 5, -5);
        putI16(d.mr.hfRecord, 54, 40);
        putI16(d.qp.hfRecord, 54, 223);
        putI16(d.qp.hfRecord, 5, -7);
        putI16(d.qp.hfRecord, 58, 80);
        putI16(d.qp.hfRecord, 50, 999); // the MR offset in the QP block
        QCoreApplication::processEvents(); // the chart holds as many samples as its width takes
        QCOMPARE(panel->plot(d, vehicle), !readout.isEmpty());
        QCOMPARE(panel->chart()->sampleCount(1), readout.isEmpty() ? 0 : 1);
        if (readout.isEmpty()) return;
        const QStringList v = readout.split(QLatin1Char(','));
        QCOMPARE(panel->vectorLabel()->text(),
            QStringLiteral("[<FONT COLOR=\"#FF0000\">%1</FONT>, <FONT COLOR=\"#00FF00\">%2</FONT>, <FONT "
                           "COLOR=\"#0055FF\">%3</FONT>]")
                .arg(v[0], v[1], v[2]));
        QCOMPARE(panel->maxValueLabel()->text(), QString::number(v[0].toDouble(), 'g', 6));
        QCOMPARE(panel->minValueLabel()->text(), QString::number(v[1].toDouble(), 'g', 6));
    }

    // Wire types and parts: each read little-endian at its place, scaled; a place past the
    // block is never read.
    void wireTypes_data()
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("wire");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QString>("shown"); // empty: not plotted
        QTest::addColumn<int>("divisor");
        QTest::addColumn<double>("bias");
        QTest::newRow("u8") << 0 << 47 << int(ZuWire::U8) << QByteArray("\xF0", 1) << 1.0 << "240.00" << 1 << 0.0;
        QTest::newRow("u8 centred on 100")
            << 0 << 47 << int(ZuWire::U8) << QByteArray("\x50", 1) << 1.0 << "-20.00" << 1 << -100.0;
        QTest::newRow("i8") << 0 << 47 << int(ZuWire::I8) << QByteArray("\xF0", 1) << 1.0 << "-16.00" << 1 << 0.0;
        QTest::newRow("u16") << 1 << 2 << int(ZuWire::U16) << QByteArray("\x10\x27", 2) << 0.01 << "100.00" << 1 << 0.0;
        QTest::newRow("i32") << 2 << 0 << int(ZuWire::I32) << QByteArray("\xFE\xFF\xFF\xFF", 4) << 0.5 << "-1.00" << 1
                             << 0.0;
        QTest::newRow("f32") << 3 << 4 << int(ZuWire::F32) << QByteArray("\x00\x00\xC0\x3F", 4) << 2.0 << "3.00" << 1
                             << 0.0;
        QTest::newRow("last bytes of the block")
            << 3 << 20 << int(ZuWire::I16) << QByteArray("\x01\x00", 2) << 1.0 << "1.00" << 1 << 0.0;
        QTest::newRow("u8 halved") << 0 << 47 << int(ZuWire::U8) << QByteArray("\xAB", 1) << 1.0 << "85.00" << 2 << 0.0;
        QTest::newRow("i16 halved toward zero")
            << 1 << 2 << int(ZuWire::I16) << QByteArray("\xFD\xFF", 2) << 1.0 << "-1.00" << 2 << 0.0;
        QTest::newRow("past the block") << 3 << 21 << int(ZuWire::I16) << QByteArray("\x01\x00", 2) << 1.0 << "" << 1
                                        << 0.0;
    }
    void wireTypes()
    {
        QFETCH(int, part);
        QFETCH(int, offset);
        QFETCH(int, wire);
        QFETCH(QByteArray, bytes);
        QFETCH(double, scale);
        QFETCH(QString, shown);
        QFETCH(int, divisor);
        QFETCH(double, bias);
        Form form;
        const auto p = TelemetryCurveSource::Part(part);
        TelemetryChartPanel* panel = TelemetryChartPanel::bind(&form.widget,
            rollLayout().curve(TelemetryCurve("label_TargetRoll", "LabTargetRoll", "%0.2f", "#FF0000")
                                   .from(TelemetryCurveBytes::at(PROTOCOL_FCS_MR, -1, p, offset, ZuWire(wire), scale)
                                             .dividedBy(divisor)
                                             .biased(bias))),
            "MRAttitudeForm");
        DispatchedTelemetryData d;
        d.updateKind = 3;
        const int at = TelemetryCurveSource::partOffset(PROTOCOL_FCS_MR, p) + offset;
        const int room = TelemetryCurveSource::blockSize(PROTOCOL_FCS_MR) - at;
        put(d.mr.hfRecord, at, bytes.constData(), qMin(room, bytes.size()));
        QCOMPARE(panel->plot(d, PROTOCOL_FCS_MR), !shown.isEmpty());
        if (!shown.isEmpty())
            QCOMPARE(panel->vectorLabel()->text(), QStringLiteral("[<FONT COLOR=\"#FF0000\">%1</FONT>]").arg(shown));
    }

    // A difference of two integers scaled after the subtraction (no rounding of either), and a
    // readout format per vehicle: the curve's until a record of a vehicle with its own format.
    void differenceAndVehicleFormat_data()
    {
        QTest::addColumn<int>("vehicle");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("shown");
        QTest::newRow("mr: own format") << 1 << 0 << "0.3";
        QTest::newRow("qp: the curve's") << 3 << 4 << "0.30";
    }
    void differenceAndVehicleFormat()
    {
        KV_FETCH_VEHICLE(vehicle);
        QFETCH(int, kind);
        QFETCH(QString, shown);
        Form form;
        TelemetryChartPanel* panel = TelemetryChartPanel::bind(&form.widget,
            rollLayout().curve(TelemetryCurve("label_TargetRoll", "LabTargetRoll", "%0.02f", "#FF0000")
                                   .from(KV_CURVE(tMrHfTelemetry, targetVelocityNorth, 0.01)
                                             .minus(KV_MEMBER(tMrHfTelemetry, velocityNorth))
                                             .shownAs("%0.1f"))
                                   .from(KV_CURVE(tQpHfTelemetry, targetVelocityNorth, 0.01)
                                             .minus(KV_MEMBER(tQpHfTelemetry, velocityNorth)))),
            "MRLocationForm");
        QCOMPARE(panel->vectorLabel()->text(), QStringLiteral("[<FONT COLOR=\"#FF0000\">0.00</FONT>]"));
        DispatchedTelemetryData d;
        d.updateKind = kind;
        quint8* block = vehicle == PROTOCOL_FCS_MR ? d.mr.hfRecord : d.qp.hfRecord;
        putI16(block, vehicle == PROTOCOL_FCS_MR ? 74 : 80, 150);
        putI16(block, 27, 120);
        double value = 0;
        QVERIFY(panel->valuesOf(d, vehicle, &value));
        QCOMPARE(value, 30 * 0.01);
        QVERIFY(panel->plot(d, vehicle));
        QCOMPARE(panel->vectorLabel()->text(), QStringLiteral("[<FONT COLOR=\"#FF0000\">%1</FONT>]").arg(shown));
        // Past the block the subtrahend is not read.
        const TelemetryCurveSource past = TelemetryCurveBytes::minusAt(
            TelemetryCurveBytes::at(PROTOCOL_FCS_MR, -1, TelemetryCurveSource::Hf, 0, ZuWire::I16, 1), 100000);
        TelemetryChartPanel* far = TelemetryChartPanel::bind(&form.widget,
            rollLayout().curve(TelemetryCurve("label_TargetRoll", "LabTargetRoll", "%0.02f", "#FF0000").from(past)),
            "MRLocationForm");
        QVERIFY(!far->plot(d, PROTOCOL_FCS_MR));
    }

    // Four curves with their own formats and colours, the font attributes of the readout, and
    // curve 4 on the chart.
    void fourCurves()
    {
        QWidget host;
        auto curve = [](const char* name, const char* format, const char* colour, int offset) {
            return TelemetryCurve(name, name, format, colour)
                .from(TelemetryCurveBytes::at(PROTOCOL_FCS_FW, 8, TelemetryCurveSource::Hf, offset, ZuWire::I16, 0.1));
        };
        TelemetryChartPanel panel(&host,
            ChartPanelLayout("cbx", "max", "min", "set", "maxValue", "minValue", "vector", "layout")
                .bounds("90", "-90")
                .fontAttributes(" size=\"6pt\"")
                .curve(curve("a", "%0.1f", "#FF0000", 10))
                .curve(curve("b", "%0.1f", "#00FF00", 12))
                .curve(curve("c", "%0.1f", "#0055FF", 14))
                .curve(curve("d", "%d", "#AA55FF", 16))
                .curve(curve("e", "%d", "#000000", 18)),
            "FWAttitudeForm");
        QCOMPARE(panel.curveCount(), 4);
        host.resize(600, 400);
        host.show();
        QCoreApplication::processEvents();
        DispatchedTelemetryData d;
        d.updateKind = 8;
        putI16(d.fw.hfRecord, 10, 15);
        putI16(d.fw.hfRecord, 12, -25);
        putI16(d.fw.hfRecord, 14, 300);
        putI16(d.fw.hfRecord, 16, -79); // -7.9 shows as -7
        QVERIFY(panel.plot(d, PROTOCOL_FCS_FW));
        QCOMPARE(panel.vectorLabel()->text(),
            QStringLiteral("[<FONT size=\"6pt\" COLOR=\"#FF0000\">1.5</FONT>, <FONT size=\"6pt\" "
                           "COLOR=\"#00FF00\">-2.5</FONT>, <FONT size=\"6pt\" COLOR=\"#0055FF\">30.0</FONT>, <FONT "
                           "size=\"6pt\" COLOR=\"#AA55FF\">-7</FONT>]"));
        QCOMPARE(panel.chart()->sampleCount(4), 1);
        // Curve 4 takes no part in the largest and smallest value.
        QCOMPARE(panel.maxValueLabel()->text(), QStringLiteral("30"));
        QCOMPARE(panel.minValueLabel()->text(), QStringLiteral("-2.5"));
        // A built panel's legends take the curve colour at half strength.
        QCOMPARE(host.findChild<QLabel*>(QStringLiteral("d"))->styleSheet(),
            QStringLiteral("background-color:rgb(170, 85, 255,50%);"));
    }

    // Samples arriving on a shown panel repaint the readouts without laying out the panel: the
    // readouts keep their room, and a readout whose text did not change is left alone.
    void samplesLayNothingOut()
    {
        struct LayoutRequests : QObject {
            int count = 0;
            bool eventFilter(QObject*, QEvent* event) override
            {
                if (event->type() == QEvent::LayoutRequest) ++count;
                return false;
            }
        } requests;
        QWidget host;
        TelemetryChartPanel panel(&host, twoCurves(), "FWAttitudeForm");
        host.resize(600, 300);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        panel.addSamples(-10.5, 10.5); // the readouts take their size
        QCoreApplication::processEvents();
        host.installEventFilter(&requests);
        for (int i = 0; i < 20; ++i) {
            panel.addSamples(i % 10 - 5.5, 5.5 - i % 10);
            QCoreApplication::processEvents();
        }
        QCOMPARE(requests.count, 0);
        QCOMPARE(panel.vectorLabel()->text(),
            QStringLiteral("[<FONT COLOR=\"#FF0000\">3.5</FONT>, <FONT COLOR=\"#00FF00\">-3.5</FONT>]"));
        QCOMPARE(panel.maxValueLabel()->text(), QStringLiteral("10.5"));
        QCOMPARE(panel.minValueLabel()->text(), QStringLiteral("-10.5"));
    }

    // The widest value a curve's wire range lets it show keeps to the room the panel reserved:
    // the largest/smallest labels and the value line neither move nor grow, the value line
    // wraps between values within the legends' width on two lines at most, and no text is cut.
    void widestValuesKeepTheirRoom_data()
    {
        QTest::addColumn<int>("wire");
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("bias");
        QTest::addColumn<QString>("format");
        QTest::addColumn<double>("widest");
        QTest::addColumn<QString>("legend");
        QTest::newRow("16-bit tenths") << int(ZuWire::I16) << 0.1 << 0.0 << "%0.1f" << -3276.8 << "X";
        QTest::newRow("16-bit hundredths, long legend")
            << int(ZuWire::I16) << 0.01 << 0.0 << "%0.2f" << -327.68 << "Target turn rate";
        QTest::newRow("byte centred on 100") << int(ZuWire::U8) << 1.0 << -100.0 << "%d" << -100.0 << "Rudder";
        QTest::newRow("16-bit integer") << int(ZuWire::I16) << 1.0 << 0.0 << "%d" << -32768.0 << "Roll rate";
    }
    void widestValuesKeepTheirRoom()
    {
        QFETCH(int, wire);
        QFETCH(double, scale);
        QFETCH(double, bias);
        QFETCH(QString, format);
        QFETCH(double, widest);
        QFETCH(QString, legend);
        const QByteArray key = legend.toLatin1();
        const QByteArray f = format.toLatin1();
        ChartPanelLayout desc("cbx", "max", "min", "set", "maxValue", "minValue", "vector", "layout");
        for (const char* name : { "a", "b", "c", "d" })
            desc.curve(
                TelemetryCurve(name, key.constData(), f.constData(), "#FF0000")
                    .from(TelemetryCurveBytes::at(PROTOCOL_FCS_FW, 8, TelemetryCurveSource::Hf, 10, ZuWire(wire), scale)
                              .biased(bias)));
        QWidget host;
        TelemetryChartPanel panel(&host, desc, "FWAttitudeForm");
        host.resize(500, 300);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QCoreApplication::processEvents();
        QLabel* vector = panel.vectorLabel();
        const auto geometries = [&] {
            return QList<QRect> { panel.maxValueLabel()->geometry(), panel.minValueLabel()->geometry(),
                vector->geometry() };
        };
        const QList<QRect> before = geometries();
        panel.addSamples(widest, widest, widest, widest);
        QCoreApplication::processEvents();
        QCOMPARE(geometries(), before);
        QVERIFY(vector->wordWrap());
        QVERIFY2(vector->heightForWidth(vector->width()) <= vector->height(), qPrintable(vector->text()));
        QVERIFY(vector->height() < 3 * vector->fontMetrics().lineSpacing());
        for (QLabel* l : { panel.maxValueLabel(), panel.minValueLabel(), host.findChild<QLabel*>(QStringLiteral("a")) })
            QVERIFY2(l->width() >= l->sizeHint().width(), qPrintable(l->text()));
        QVERIFY(vector->width() >= host.findChild<QLabel*>(QStringLiteral("a"))->width());
    }

    // A panel built on a host that is never shown (the hidden telemetry page) keeps its samples:
    // the chart holds its own width's worth (640 / 5) until a layout sizes it.
    void neverShownHostKeepsSamples()
    {
        QWidget host;
        TelemetryChartPanel panel(&host, twoCurves(), "FWAttitudeForm");
        for (int i = 0; i < 130; ++i)
            panel.addSamples(i * 0.5, -1);
        QCOMPARE(panel.chart()->sampleCount(1), 128);
        host.show(); // hidden readouts take the newest samples when shown
        QCOMPARE(panel.maxValueLabel()->text(), QStringLiteral("64.5"));
        QCOMPARE(panel.minValueLabel()->text(), QStringLiteral("-1"));
    }

    // A panel of a page that is not on screen charts every sample but leaves its readouts; shown,
    // they read the newest samples; hidden again, they wait again.
    void hiddenReadoutsWait()
    {
        QWidget host;
        TelemetryChartPanel panel(&host, twoCurves(), "FWAttitudeForm");
        host.resize(600, 300);
        const QString vector = panel.vectorLabel()->text();
        panel.addSamples(1.5, -2);
        panel.addSamples(3, -1);
        QCOMPARE(panel.chart()->sampleCount(1), 2);
        QCOMPARE(panel.vectorLabel()->text(), vector);
        QCOMPARE(panel.maxValueLabel()->text(), QStringLiteral("0"));
        QCOMPARE(panel.minValueLabel()->text(), QStringLiteral("0"));
        host.show();
        QCOMPARE(panel.vectorLabel()->text(), panel.vectorText(std::array<double, 2> { 3, -1 }.data()));
        QCOMPARE(panel.maxValueLabel()->text(), QStringLiteral("3"));
        QCOMPARE(panel.minValueLabel()->text(), QStringLiteral("-2"));
        host.hide();
        panel.addSamples(7, -9);
        QCOMPARE(panel.maxValueLabel()->text(), QStringLiteral("3"));
        host.show();
        QCOMPARE(panel.vectorLabel()->text(), panel.vectorText(std::array<double, 2> { 7, -9 }.data()));
        QCOMPARE(panel.maxValueLabel()->text(), QStringLiteral("7"));
        QCOMPARE(panel.minValueLabel()->text(), QStringLiteral("-9"));
    }

    // A curve absent on a vehicle: no samples there, no readout part, its legend hidden; on
    // another vehicle it is drawn and its legend shown again.
    void curveAbsentOnAVehicle()
    {
        QWidget host;
        TelemetryChartPanel panel(&host,
            ChartPanelLayout("cbx", "max", "min", "set", "maxValue", "minValue", "vector", "layout")
                .curve(TelemetryCurve("target", "LabTarget", "%0.1f", "#FF0000")
                           .from(TelemetryCurveBytes::at(
                               PROTOCOL_FCS_QP, 4, TelemetryCurveSource::Hf, 60, ZuWire::I16, 0.1))
                           .absentOn(PROTOCOL_FCS_FW))
                .curve(TelemetryCurve("rate", "LabRate", "%0.1f", "#00FF00")
                           .from(TelemetryCurveBytes::at(
                               PROTOCOL_FCS_FW, 8, TelemetryCurveSource::Hf, 11, ZuWire::I16, 0.1))
                           .from(TelemetryCurveBytes::at(
                               PROTOCOL_FCS_QP, 4, TelemetryCurveSource::Hf, 11, ZuWire::I16, 0.1))),
            "FWAttitudeForm");
        host.show();
        QLabel* target = host.findChild<QLabel*>(QStringLiteral("target"));
        QCOMPARE(panel.vectorLabel()->text(),
            QStringLiteral("[<FONT COLOR=\"#FF0000\">0.0</FONT>, <FONT COLOR=\"#00FF00\">0.0</FONT>]"));
        panel.setVehicle(PROTOCOL_FCS_FW);
        QVERIFY(!target->isVisible());
        DispatchedTelemetryData d {};
        d.updateKind = 8;
        putI16(d.fw.hfRecord, 11, 125);
        QVERIFY(panel.plot(d, PROTOCOL_FCS_FW));
        QCOMPARE(panel.vectorLabel()->text(), QStringLiteral("[<FONT COLOR=\"#00FF00\">12.5</FONT>]"));
        QCOMPARE(panel.chart()->sampleCount(1), 0);
        QCOMPARE(panel.chart()->sampleCount(2), 1);
        d.updateKind = 4;
        putI16(d.qp.hfRecord, 60, -30);
        putI16(d.qp.hfRecord, 11, 40);
        QVERIFY(panel.plot(d, PROTOCOL_FCS_QP));
        QVERIFY(target->isVisible());
        QCOMPARE(panel.vehicle(), PROTOCOL_FCS_QP);
        QCOMPARE(panel.vectorLabel()->text(),
            QStringLiteral("[<FONT COLOR=\"#FF0000\">-3.0</FONT>, <FONT COLOR=\"#00FF00\">4.0</FONT>]"));
        QCOMPARE(panel.chart()->sampleCount(1), 1);
    }

    // The range controls: whether ticking also disables Set, and whether Set applies at once.
    void rangeOptions_data()
    {
        QTest::addColumn<bool>("keepSet");
        QTest::addColumn<bool>("deferred");
        QTest::newRow("standard") << false << false;
        QTest::newRow("auto keeps Set") << true << false;
        QTest::newRow("deferred Set") << false << true;
    }
    void rangeOptions()
    {
        QFETCH(bool, keepSet);
        QFETCH(bool, deferred);
        Form form;
        ChartPanelLayout layout = rollPanel();
        if (keepSet) layout.autoKeepsSet();
        if (deferred) layout.deferredSet();
        TelemetryChartPanel* panel = TelemetryChartPanel::bind(&form.widget, layout, "MRAttitudeForm");
        panel->checkBox()->setChecked(true);
        QVERIFY(!form.max->isEnabled());
        QCOMPARE(panel->setButton()->isEnabled(), keepSet);
        panel->checkBox()->setChecked(false);
        QCOMPARE(panel->chart()->range(), 80.0);
        // Typed bounds change nothing until Set.
        form.max->setText(QStringLiteral("10"));
        form.min->setText(QStringLiteral("-30"));
        QCOMPARE(panel->chart()->range(), 80.0);
        panel->setButton()->click();
        QCOMPARE(panel->span(), 40.0);
        QCOMPARE(panel->chart()->range(), deferred ? 80.0 : 40.0);
        // The box takes the stored span when it is cleared again.
        panel->checkBox()->setChecked(true);
        panel->checkBox()->setChecked(false);
        QCOMPARE(panel->chart()->range(), 40.0);
        // Text that is not a number reads as 0.
        form.max->setText(QStringLiteral("abc"));
        panel->setButton()->click();
        QCOMPARE(panel->span(), 30.0);
    }

    // Every caption the panels of the vibration page show is translated, in both languages.
    void vibrationPageCaptionsTranslated_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en_US") << "en_US";
        QTest::newRow("zh_CN") << "zh_CN";
    }
    void vibrationPageCaptionsTranslated()
    {
        QFETCH(QString, language);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(KV_QM_DIR "/keldrovane_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
        VIBAnalyzeForm page(nullptr, nullptr, QStringLiteral("no-such-kvconfig.xml"));
        page.retranslate();
        QCoreApplication::removeTranslator(&translator);
        QStringList raw;
        for (TelemetryChartPanel* panel : { page.gyroPanel(), page.accPanel(), page.vertPanel() }) {
            QList<QWidget*> shown { panel->checkBox(), panel->setButton() };
            for (QLabel* l : panel->checkBox()->parentWidget()->findChildren<QLabel*>())
                if (!l->text().isEmpty() && !l->text().startsWith(QLatin1Char('[')) && l->text() != QLatin1String("0"))
                    shown << l;
            for (QWidget* w : shown) {
                const QString text = w->property("text").toString();
                if (QRegularExpression(QStringLiteral("^(Lab|Cbx|Btn)[A-Za-z]+$")).match(text).hasMatch())
                    raw << w->objectName() + QLatin1Char('=') + text;
            }
        }
        QCOMPARE(raw, QStringList());
    }
};

KV_TEST(tst_ChartPanel)
#include "tst_chartpanel.moc"
