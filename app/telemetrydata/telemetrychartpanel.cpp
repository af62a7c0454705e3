#include "telemetrychartpanel.h"

#include "datachartitem.h"
#include "telemetrydata.h"
#include "zuwidgetutil.h"

#include <QCheckBox>
#include <QColor>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <type_traits>

namespace {

// A built panel's Set button as the chart forms draw theirs.
const char kSetButtonStyle[]
    = "QPushButton{background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #3399FF,stop:1 #2B82D8);color:white;"
      "border:none;border-radius:2px;}QPushButton:pressed{background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 "
      "#3399FF,stop:1 #2B82D8);color:white;}QPushButton:hover{background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 "
      "#33ccff,stop:1 #2BADD8);}QPushButton:disabled{background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 "
      "#4A514F,stop:1 #1E2120);color:#cccccc;border:1px solid #707070;}";

template <class Hf> int partOffsetIn(TelemetryPart part)
{
    using Block = DispatchedTelemetryBlock<Hf>;
    switch (part) {
    case TelemetryPart::Hf:
        return int(offsetof(Block, hfRecord));
    case TelemetryPart::Lf:
        return int(offsetof(Block, lfPart));
    case TelemetryPart::Sensor:
        return int(offsetof(Block, sensorPart));
    case TelemetryPart::Extra:
        return int(offsetof(Block, extraPart));
    }
    return 0;
}

static_assert(int(DispatchedTelemetryData::HfPart) == int(TelemetryPart::Hf)
        && int(DispatchedTelemetryData::LfPart) == int(TelemetryPart::Lf)
        && int(DispatchedTelemetryData::SensorPart) == int(TelemetryPart::Sensor)
        && int(DispatchedTelemetryData::ExtraPart) == int(TelemetryPart::Extra),
    "parts of the update kind");

// Each part's block in the record: the one the layout record of that part fills.
static_assert(sizeof(DispatchedTelemetryBlock<tMrHfTelemetry>::hfRecord) == sizeof(tMrHfTelemetry)
        && sizeof(DispatchedTelemetryBlock<tFwHfTelemetry>::hfRecord) == sizeof(tFwHfTelemetry)
        && sizeof(DispatchedTelemetryBlock<tQpHfTelemetry>::hfRecord) == sizeof(tQpHfTelemetry),
    "high-frequency parts");
static_assert(sizeof(DispatchedTelemetryBlock<tMrHfTelemetry>::lfPart) == sizeof(tTelemetryExtern)
        && sizeof(DispatchedTelemetryBlock<tMrHfTelemetry>::sensorPart) == sizeof(tTelemetrySensor)
        && sizeof(DispatchedTelemetryBlock<tMrHfTelemetry>::extraPart) == sizeof(tTelemetryGpsAdd),
    "parts every family carries");

// The vehicle's block in the record (null for no such vehicle).
const quint8* blockOf(const DispatchedTelemetryData& record, PROTOCOL_TYPE vehicle)
{
    switch (vehicle) {
    case PROTOCOL_FCS_MR:
        return record.mr.hfRecord;
    case PROTOCOL_FCS_FW:
        return record.fw.hfRecord;
    case PROTOCOL_FCS_QP:
        return record.qp.hfRecord;
    default:
        return nullptr;
    }
}

QString number(const char* format, double value)
{
    const size_t n = std::strlen(format);
    if (n > 0 && format[n - 1] == 'd') {
        const double cut = std::isfinite(value) ? std::trunc(qBound(
                               double(std::numeric_limits<int>::min()), value, double(std::numeric_limits<int>::max())))
                                                : 0.0;
        return QString::asprintf(format, int(cut));
    }
    return QString::asprintf(format, value);
}

// The size the label takes with text, its own text kept.
QSize sizeWith(QLabel* label, const QString& text)
{
    const QString own = label->text();
    label->setText(text);
    const QSize size = label->sizeHint();
    label->setText(own);
    return size;
}

} // namespace

TelemetryCurveSource TelemetryCurveSource::at(
    PROTOCOL_TYPE vehicle, int kind, Part part, int offsetInPart, ZuWire wire, double scale)
{
    return TelemetryCurveSource(vehicle, kind, partOffset(vehicle, part) + offsetInPart, wire, scale);
}

void TelemetryCurveSource::ends(double* lowHigh) const
{
    const bool f = zuwire::isFloat(wire);
    double lo = f ? -32768.0 : double(zuwire::minOf(wire));
    double hi = f ? 32767.0 : double(zuwire::maxOf(wire));
    if (minusOffset >= 0) {
        hi -= lo;
        lo = -hi;
    }
    if (divisor > 1) {
        lo = std::trunc(lo / divisor);
        hi = std::trunc(hi / divisor);
    }
    lowHigh[0] = lo * scale + bias;
    lowHigh[1] = hi * scale + bias;
}

TelemetryCurveSource TelemetryCurveSource::of(const TelemetryMember& member, double scale)
{
    return at(member.m_vehicle, kindOf(member.m_vehicle, member.m_part), member.m_part, member.m_offset, member.m_wire,
        scale);
}

TelemetryCurveSource TelemetryCurveSource::minus(const TelemetryMember& other) const
{
    TelemetryCurveSource s = *this;
    const bool sameVehicle = other.m_vehicle == vehicle || other.m_vehicle == PROTOCOL_NONE;
    // Past the block: never read.
    s.minusOffset
        = sameVehicle && other.m_wire == wire ? partOffset(vehicle, other.m_part) + other.m_offset : blockSize(vehicle);
    return s;
}

int TelemetryCurveSource::kindOf(PROTOCOL_TYPE vehicle, Part part)
{
    if (!isFlightController(vehicle)) return -1;
    return DispatchedTelemetryData::kind(PROTOCOL_TYPE(vehicle), DispatchedTelemetryData::Part(int(part)));
}

int TelemetryCurveSource::partOffset(PROTOCOL_TYPE vehicle, Part part)
{
    switch (vehicle) {
    case PROTOCOL_FCS_MR:
        return partOffsetIn<tMrHfTelemetry>(part);
    case PROTOCOL_FCS_FW:
        return partOffsetIn<tFwHfTelemetry>(part);
    case PROTOCOL_FCS_QP:
        return partOffsetIn<tQpHfTelemetry>(part);
    default:
        return 0;
    }
}

int TelemetryCurveSource::blockSize(PROTOCOL_TYPE vehicle)
{
    switch (vehicle) {
    case PROTOCOL_FCS_MR:
        return int(sizeof(DispatchedTelemetryBlock<tMrHfTelemetry>));
    case PROTOCOL_FCS_FW:
        return int(sizeof(DispatchedTelemetryBlock<tFwHfTelemetry>));
    case PROTOCOL_FCS_QP:
        return int(sizeof(DispatchedTelemetryBlock<tQpHfTelemetry>));
    default:
        return 0;
    }
}

TelemetryCurve::TelemetryCurve(const char* legend, const char* legendKey, const char* format, const char* colour)
    : legend(legend)
    , legendKey(legendKey)
    , format(format)
    , colour(colour)
{
}

TelemetryCurve& TelemetryCurve::from(const TelemetryCurveSource& source)
{
    sources.push_back(source);
    return *this;
}

TelemetryCurve& TelemetryCurve::fromEveryRecord(std::initializer_list<TelemetryMember> members, double scale)
{
    for (const TelemetryMember& m : members) {
        if (m.m_vehicle != PROTOCOL_NONE) {
            sources.push_back(TelemetryCurveSource::at(
                m.m_vehicle, TelemetryCurveSource::EveryRecord, m.m_part, m.m_offset, m.m_wire, scale));
            continue;
        }
        for (PROTOCOL_TYPE vehicle : { PROTOCOL_FCS_MR, PROTOCOL_FCS_FW, PROTOCOL_FCS_QP })
            sources.push_back(TelemetryCurveSource::at(
                vehicle, TelemetryCurveSource::EveryRecord, m.m_part, m.m_offset, m.m_wire, scale));
    }
    return *this;
}

TelemetryCurve& TelemetryCurve::initially(const char* f)
{
    initialFormat = f;
    return *this;
}

TelemetryCurve& TelemetryCurve::legendStyleSheet(const char* style)
{
    legendStyle = style;
    return *this;
}

TelemetryCurve& TelemetryCurve::absentOn(PROTOCOL_TYPE vehicle)
{
    absent.push_back(vehicle);
    return *this;
}

bool TelemetryCurve::isAbsentOn(PROTOCOL_TYPE vehicle) const
{
    return std::find(absent.begin(), absent.end(), vehicle) != absent.end();
}

const TelemetryCurveSource* TelemetryCurve::sourceFor(PROTOCOL_TYPE vehicle) const
{
    for (const TelemetryCurveSource& s : sources)
        if (s.vehicle == vehicle) return &s;
    return nullptr;
}

ChartPanelLayout::ChartPanelLayout(ZuName check, ZuName maxEdit, ZuName minEdit, ZuName setButton, ZuName maxValue,
    ZuName minValue, ZuName vector, ZuName layout)
    : check(check)
    , maxEdit(maxEdit)
    , minEdit(minEdit)
    , setButton(setButton)
    , maxValue(maxValue)
    , minValue(minValue)
    , vector(vector)
    , layout(layout)
{
}

ChartPanelLayout& ChartPanelLayout::boundCaptions(ZuName max, ZuName min)
{
    maxCaption = max;
    minCaption = min;
    return *this;
}

ChartPanelLayout& ChartPanelLayout::valueCaptions(const char* max, const char* min, const char* range)
{
    maxValueCaption = max;
    minValueCaption = min;
    rangeCaption = range;
    return *this;
}

ChartPanelLayout& ChartPanelLayout::bounds(const char* max, const char* min)
{
    maxText = max;
    minText = min;
    return *this;
}

ChartPanelLayout& ChartPanelLayout::curve(const TelemetryCurve& c)
{
    if (curves.size() < size_t(TelemetryChartPanel::MaxCurves)) curves.push_back(c);
    return *this;
}

ChartPanelLayout& ChartPanelLayout::fontAttributes(const char* attributes)
{
    fontAttr = attributes;
    return *this;
}

ChartPanelLayout& ChartPanelLayout::autoKeepsSet()
{
    autoDisablesSet = false;
    return *this;
}

ChartPanelLayout& ChartPanelLayout::deferredSet()
{
    deferSet = true;
    return *this;
}

TelemetryChartPanel::TelemetryChartPanel(QObject* parent, const ChartPanelLayout& desc, const char* context)
    : QObject(parent)
    , m_desc(desc)
    , m_context(context)
{
}

TelemetryChartPanel::TelemetryChartPanel(QWidget* host, const ChartPanelLayout& desc, const char* context)
    : TelemetryChartPanel(static_cast<QObject*>(host), desc, context)
{
    build(host);
}

TelemetryChartPanel* TelemetryChartPanel::bind(QWidget* form, const ChartPanelLayout& desc, const char* context)
{
    auto* panel = new TelemetryChartPanel(static_cast<QObject*>(form), desc, context);
    panel->bindTo(form);
    return panel;
}

TelemetryChartPanel::~TelemetryChartPanel() = default; // the chart is a child of its layout's widget

void TelemetryChartPanel::build(QWidget* host)
{
    auto* grid = new QGridLayout(host);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setHorizontalSpacing(4);
    auto label = [&](const char* name, const char* key, int row, int col, Qt::Alignment align) {
        auto* l = new QLabel(host);
        l->setObjectName(QLatin1String(name));
        l->setAlignment(align);
        if (key) {
            l->setText(text(key));
            m_captions << l;
            m_captionKeys << key;
        }
        grid->addWidget(l, row, col);
        return l;
    };
    auto edit = [&](const char* name, const char* initial, int col) {
        auto* e = new QLineEdit(QLatin1String(initial), host);
        e->setObjectName(QLatin1String(name));
        e->setMinimumWidth(40);
        e->setMaximumWidth(80);
        grid->addWidget(e, 0, col);
        return e;
    };
    const ChartPanelLayout& d = m_desc;
    m_check = new QCheckBox(text("CbxAuto"), host);
    m_check->setObjectName(QLatin1String(d.check));
    grid->addWidget(m_check, 0, 0);
    if (d.rangeCaption) label(d.rangeCaption, "LabRange", 0, 1, Qt::AlignLeft | Qt::AlignVCenter);
    if (d.maxCaption) label(d.maxCaption, "LabMax", 0, 2, Qt::AlignRight | Qt::AlignVCenter);
    m_maxEdit = edit(d.maxEdit, d.maxText, 3);
    if (d.maxValueCaption) label(d.maxValueCaption, "LabMax", 1, 2, Qt::AlignRight | Qt::AlignVCenter);
    m_maxValue = label(d.maxValue, nullptr, d.maxValueCaption ? 1 : 0, 4, Qt::AlignCenter);
    m_maxValue->setText(QStringLiteral("0"));
    if (d.minCaption) label(d.minCaption, "LabMin", 0, 5, Qt::AlignRight | Qt::AlignVCenter);
    m_minEdit = edit(d.minEdit, d.minText, 6);
    if (d.minValueCaption) label(d.minValueCaption, "LabMin", 1, 5, Qt::AlignRight | Qt::AlignVCenter);
    m_minValue = label(d.minValue, nullptr, d.minValueCaption ? 1 : 0, 7, Qt::AlignCenter);
    m_minValue->setText(QStringLiteral("0"));
    m_set = new QPushButton(text("BtnSet"), host);
    m_set->setObjectName(QLatin1String(d.setButton));
    m_set->setStyleSheet(QLatin1String(kSetButtonStyle));
    grid->addWidget(m_set, 0, 9);
    grid->setColumnStretch(8, 1); // a wider panel widens its chart, not its controls

    auto* chartHost = new QVBoxLayout;
    chartHost->setObjectName(QLatin1String(d.layout));
    chartHost->setContentsMargins(0, 0, 0, 0);
    grid->addLayout(chartHost, 2, 0, 1, 9);
    auto* legend = new QVBoxLayout;
    m_legends.assign(d.curves.size(), nullptr);
    for (size_t i = 0; i < d.curves.size(); ++i) {
        const TelemetryCurve& c = d.curves[i];
        if (!c.legend) continue;
        auto* l = new QLabel(text(c.legendKey), host);
        l->setObjectName(QLatin1String(c.legend));
        l->setAlignment(Qt::AlignCenter);
        if (c.legendStyle) {
            l->setStyleSheet(QLatin1String(c.legendStyle));
        } else {
            const QColor colour(QLatin1String(c.colour));
            l->setStyleSheet(QStringLiteral("background-color:rgb(%1, %2, %3,50%);")
                                 .arg(colour.red())
                                 .arg(colour.green())
                                 .arg(colour.blue()));
        }
        m_captions << l;
        m_captionKeys << c.legendKey;
        m_legends[i] = l;
        legend->addWidget(l);
    }
    m_vector = new QLabel(host);
    m_vector->setObjectName(QLatin1String(d.vector));
    legend->addWidget(m_vector);
    grid->addLayout(legend, 2, 9);
    start(chartHost);
}

void TelemetryChartPanel::bindTo(QWidget* form)
{
    auto find = [&](auto*& out, const char* name) {
        using W = std::remove_pointer_t<std::remove_reference_t<decltype(out)>>;
        if (!name) return;
        out = form->findChild<W*>(QLatin1String(name));
        if (!out) m_missing << QLatin1String(name);
    };
    const ChartPanelLayout& d = m_desc;
    find(m_check, d.check);
    find(m_maxEdit, d.maxEdit);
    find(m_minEdit, d.minEdit);
    find(m_set, d.setButton);
    find(m_maxValue, d.maxValue);
    find(m_minValue, d.minValue);
    find(m_vector, d.vector);
    auto caption = [&](const char* name, const char* key) {
        QLabel* l = nullptr;
        find(l, name);
        if (!l) return l;
        m_captions << l;
        m_captionKeys << key;
        return l;
    };
    caption(d.maxCaption, "LabMax");
    caption(d.minCaption, "LabMin");
    caption(d.maxValueCaption, "LabMax");
    caption(d.minValueCaption, "LabMin");
    caption(d.rangeCaption, "LabRange");
    m_legends.assign(d.curves.size(), nullptr);
    for (size_t i = 0; i < d.curves.size(); ++i) {
        const TelemetryCurve& c = d.curves[i];
        if (!c.legendKey) continue;
        m_legends[i] = caption(c.legend, c.legendKey);
    }
    QVBoxLayout* chartHost = nullptr;
    find(chartHost, d.layout);
    if (m_maxValue) m_maxValue->setText(QStringLiteral("0"));
    if (m_minValue) m_minValue->setText(QStringLiteral("0"));
    start(chartHost);
}

// The chart in its layout with the typed range, the initial readout, and the controls' slots.
void TelemetryChartPanel::start(QVBoxLayout* chartHost)
{
    m_chart = new DataChartItem;
    if (chartHost) {
        chartHost->addWidget(m_chart);
        // A host not laid out yet has no geometry: the chart keeps its own size (and with it
        // its sample count) until the layout gives it one.
        if (chartHost->geometry().isValid()) m_chart->setGeometry(chartHost->geometry());
    } else {
        m_chart->setParent(qobject_cast<QWidget*>(parent()));
        m_chart->hide();
    }
    const double max = m_maxEdit ? m_maxEdit->text().toDouble() : 0;
    const double min = m_minEdit ? m_minEdit->text().toDouble() : 0;
    m_chart->setValueRange(max, min);
    m_chart->setAutoRange(false, max - min);
    m_span = max - min;
    const double zeros[MaxCurves] = {};
    if (m_vector) m_vector->setText(vectorText(zeros, true));
    if (m_vector) m_vectorMinimum = m_vector->minimumSize();
    m_legendMinimum.assign(m_legends.size(), 0);
    for (size_t i = 0; i < m_legends.size(); ++i)
        if (m_legends[i]) m_legendMinimum[i] = m_legends[i]->minimumWidth();
    for (QLabel* l : m_legends)
        if (l) l->installEventFilter(this);
    for (QLabel* l : { m_maxValue, m_minValue, m_vector })
        if (l) l->installEventFilter(this); // the room is reserved when shown, in its fonts
    m_shown = m_vector ? m_vector->isVisible() : m_maxValue && m_maxValue->isVisible();
    reserveRoom();
    if (m_check) connect(m_check, &QCheckBox::stateChanged, this, &TelemetryChartPanel::setAutoRange);
    if (m_set) connect(m_set, &QPushButton::clicked, this, &TelemetryChartPanel::applyTypedRange);
}

// The panel's own captions, for pages that do not translate them themselves.
const char* const TelemetryChartPanel::kOwnKeys[] = { QT_TRANSLATE_NOOP("TelemetryChartPanel", "CbxAuto"),
    QT_TRANSLATE_NOOP("TelemetryChartPanel", "LabMax"), QT_TRANSLATE_NOOP("TelemetryChartPanel", "LabMin"),
    QT_TRANSLATE_NOOP("TelemetryChartPanel", "BtnSet"), QT_TRANSLATE_NOOP("TelemetryChartPanel", "LabRange") };

// The page's context first, then the panel's own.
QString TelemetryChartPanel::text(const char* key) const
{
    const QString page = QCoreApplication::translate(m_context, key);
    if (page != QLatin1String(key)) return page;
    return QCoreApplication::translate("TelemetryChartPanel", key);
}

QString TelemetryChartPanel::vectorText(const double* values, bool initial) const
{
    QStringList numbers;
    for (size_t i = 0; i < m_desc.curves.size(); ++i) {
        const TelemetryCurve& c = m_desc.curves[i];
        if (c.isAbsentOn(m_vehicle)) continue;
        const TelemetryCurveSource* source = initial ? nullptr : c.sourceFor(m_vehicle);
        const char* format = initial && c.initialFormat ? c.initialFormat
            : source && source->format                  ? source->format
                                                        : c.format;
        numbers << number(format, values[i]);
    }
    return vectorMarkup(numbers);
}

// numbers: one per curve present on the panel's vehicle, in the curves' order.
QString TelemetryChartPanel::vectorMarkup(const QStringList& numbers) const
{
    // Built by appending: the readout is made again with every sample.
    QString text;
    text.reserve(24 + int(m_desc.curves.size()) * 48);
    text += QLatin1Char('[');
    int n = 0;
    for (const TelemetryCurve& c : m_desc.curves) {
        if (c.isAbsentOn(m_vehicle) || n >= numbers.size()) continue;
        if (n > 0) text += QLatin1String(", ");
        text += QLatin1String("<FONT");
        text += QLatin1String(m_desc.fontAttr);
        text += QLatin1String(" COLOR=\"");
        text += QLatin1String(c.colour);
        text += QLatin1String("\">");
        text += numbers[n++];
        text += QLatin1String("</FONT>");
    }
    text += QLatin1Char(']');
    return text;
}

QString TelemetryChartPanel::widestNumber(const TelemetryCurve& curve, const QFontMetrics& metrics) const
{
    QString widest;
    int wide = -1;
    const auto consider = [&](const char* format, double value) {
        const QString t = number(format, value);
        const int w = metrics.horizontalAdvance(t);
        if (w > wide) {
            wide = w;
            widest = t;
        }
    };
    consider(curve.initialFormat ? curve.initialFormat : curve.format, 0);
    for (const TelemetryCurveSource& s : curve.sources) {
        if (m_vehicle != PROTOCOL_NONE && s.vehicle != m_vehicle) continue;
        double ends[2];
        s.ends(ends);
        for (double v : ends)
            consider(m_vehicle != PROTOCOL_NONE && s.format ? s.format : curve.format, v);
    }
    return widest;
}

// The widest largest or smallest sample text of the curves shown.
QString TelemetryChartPanel::widestExtreme(const QFontMetrics& metrics) const
{
    QString widest = QStringLiteral("0");
    for (const TelemetryCurve& c : m_desc.curves) {
        if (c.isAbsentOn(m_vehicle)) continue;
        for (const TelemetryCurveSource& s : c.sources) {
            if (m_vehicle != PROTOCOL_NONE && s.vehicle != m_vehicle) continue;
            double ends[2];
            s.ends(ends);
            for (double v : ends) {
                const QString t = QString::number(v, 'g', 6);
                if (metrics.horizontalAdvance(t) > metrics.horizontalAdvance(widest)) widest = t;
            }
        }
    }
    return widest;
}

void TelemetryChartPanel::reserveRoom()
{
    if (m_reserving || !m_shown) return;
    m_reserving = true;
    // Legends at their captions' width; the readout of the latest values wraps within them.
    int column = 0;
    for (size_t i = 0; i < m_legends.size(); ++i) {
        QLabel* l = m_legends[i];
        if (!l) continue;
        // Measured from its own minimum: a label's size hint grows with the minimum it holds, so
        // the width of a longer caption shown before would stay.
        l->setMinimumWidth(m_legendMinimum[i]);
        l->setMinimumWidth(qMax(m_legendMinimum[i], l->sizeHint().width()));
        if (!m_desc.curves[i].isAbsentOn(m_vehicle)) column = qMax(column, l->minimumWidth());
    }
    for (QLabel* l : { m_maxValue, m_minValue }) {
        if (!l) continue;
        const int need = sizeWith(l, widestExtreme(l->fontMetrics())).width();
        if (l->minimumWidth() == l->maximumWidth())
            l->setFixedWidth(qMax(l->width(), need)); // held by its readout
        else
            l->setMinimumWidth(qMax(l->minimumWidth(), need));
    }
    if (m_vector) {
        QStringList widest;
        for (const TelemetryCurve& c : m_desc.curves)
            if (!c.isAbsentOn(m_vehicle)) widest << widestNumber(c, m_vector->fontMetrics());
        const QString own = m_vector->text();
        m_vector->setWordWrap(true);
        m_vector->setText(vectorMarkup(widest));
        // Measured free of the size held before (a label lays out no wider than its maximum).
        m_vector->setMinimumSize(0, 0);
        m_vector->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        int width = qMax(qMax(column, m_vectorMinimum.width()), m_vector->minimumSizeHint().width());
        // At most two lines: a narrow legend column widens rather than the readout growing tall.
        const int oneLine = 10000;
        const int twoLines = 2 * m_vector->heightForWidth(oneLine);
        for (int wide = qMax(width, oneLine); width < wide;) {
            const int mid = (width + wide) / 2;
            if (m_vector->heightForWidth(mid) <= twoLines)
                wide = mid;
            else
                width = mid + 1;
        }
        const int height = qMax(m_vectorMinimum.height(), m_vector->heightForWidth(width));
        m_vector->setText(own);
        // A text shown before (wider than the curves' values) keeps the room it took.
        width = qMax(width, m_vector->minimumSizeHint().width());
        m_vector->setFixedSize(width, qMax(height, m_vector->heightForWidth(width)));
    }
    m_reserving = false;
}

bool TelemetryChartPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched == (m_vector ? m_vector : m_maxValue)) {
        m_shown = true;
        reserveRoom();
        if (m_readoutsBehind) showReadouts();
    } else if (event->type() == QEvent::FontChange) {
        reserveRoom();
    }
    return QObject::eventFilter(watched, event);
}

bool TelemetryChartPanel::valuesOf(const DispatchedTelemetryData& record, PROTOCOL_TYPE vehicle, double* values) const
{
    const quint8* block = blockOf(record, vehicle);
    if (!block || m_desc.curves.empty()) return false;
    const int size = TelemetryCurveSource::blockSize(vehicle);
    for (size_t i = 0; i < m_desc.curves.size(); ++i) {
        values[i] = 0;
        if (m_desc.curves[i].isAbsentOn(vehicle)) continue;
        const TelemetryCurveSource* s = m_desc.curves[i].sourceFor(vehicle);
        if (!s || (s->kind >= 0 && s->kind != record.updateKind)) return false;
        if (s->offset < 0 || s->offset + zuwire::size(s->wire) > size) return false;
        const uchar* p = block + s->offset;
        double raw = 0;
        if (zuwire::isFloat(s->wire)) {
            float f;
            std::memcpy(&f, p, sizeof f);
            raw = double(f);
        } else {
            auto word = zuwire::readInt(p, s->wire);
            if (s->minusOffset >= 0) {
                if (s->minusOffset + zuwire::size(s->wire) > size) return false;
                word -= zuwire::readInt(block + s->minusOffset, s->wire);
            }
            raw = double(s->divisor > 1 ? word / s->divisor : word);
        }
        values[i] = raw * s->scale + s->bias;
    }
    return true;
}

bool TelemetryChartPanel::plot(const DispatchedTelemetryData& record, PROTOCOL_TYPE vehicle)
{
    double values[MaxCurves] = {};
    if (!valuesOf(record, vehicle, values)) return false;
    if (vehicle != m_vehicle) setVehicle(vehicle);
    addSamples(values);
    return true;
}

void TelemetryChartPanel::setVehicle(PROTOCOL_TYPE vehicle)
{
    m_vehicle = vehicle;
    for (size_t i = 0; i < m_legends.size(); ++i)
        if (m_legends[i]) m_legends[i]->setVisible(!m_desc.curves[i].isAbsentOn(vehicle));
    reserveRoom();
}

void TelemetryChartPanel::addSamples(double a, double b, double c, double d)
{
    const double values[MaxCurves] = { a, b, c, d };
    addSamples(values);
}

void TelemetryChartPanel::addSamples(const double* values)
{
    const size_t curves = m_desc.curves.size();
    void (DataChartItem::*const add[MaxCurves])(double)
        = { &DataChartItem::addData1, &DataChartItem::addData2, &DataChartItem::addData3, &DataChartItem::addData4 };
    for (size_t i = 0; i < curves; ++i)
        if (!m_desc.curves[i].isAbsentOn(m_vehicle)) (m_chart->*add[i])(values[i]);
    std::memcpy(m_latest, values, curves * sizeof(double));
    showReadouts();
}

void TelemetryChartPanel::showReadouts()
{
    // Hidden readouts take the latest values when shown; the chart keeps every sample meanwhile.
    const QLabel* watched = m_vector ? m_vector : m_maxValue;
    m_readoutsBehind = watched && !watched->isVisible();
    if (m_readoutsBehind) return;
    // The readout is built again only when a value or the vehicle changed.
    const size_t curves = m_desc.curves.size();
    if (m_vector
        && (!m_readout.valid || m_readout.vehicle != m_vehicle
            || std::memcmp(m_readout.values, m_latest, curves * sizeof(double)) != 0)) {
        zuSetReadoutText(m_vector, vectorText(m_latest));
        m_readout.valid = true;
        m_readout.vehicle = m_vehicle;
        std::memcpy(m_readout.values, m_latest, curves * sizeof(double));
    }
    double max = 0;
    double min = 0;
    m_chart->getMaxMin(&max, &min);
    const auto show = [](QLabel* label, double value, double& shown, bool& valid) {
        if (!label || (valid && std::memcmp(&shown, &value, sizeof value) == 0)) return;
        zuSetReadoutText(label, QString::number(value, 'g', 6));
        shown = value;
        valid = true;
    };
    show(m_maxValue, max, m_readout.max, m_readout.maxValid);
    show(m_minValue, min, m_readout.min, m_readout.minValid);
}

void TelemetryChartPanel::setAutoRange(int state)
{
    if (!m_chart) return;
    if (state != 0) {
        m_chart->setAutoRange(true, 0);
    } else {
        m_chart->setValueRange(
            m_maxEdit ? m_maxEdit->text().toDouble() : 0, m_minEdit ? m_minEdit->text().toDouble() : 0);
        m_chart->setAutoRange(false, m_span);
    }
    if (m_maxEdit) m_maxEdit->setEnabled(state == 0);
    if (m_minEdit) m_minEdit->setEnabled(state == 0);
    if (m_set && m_desc.autoDisablesSet) m_set->setEnabled(state == 0);
}

void TelemetryChartPanel::applyTypedRange()
{
    m_span = (m_maxEdit ? m_maxEdit->text().toDouble() : 0) - (m_minEdit ? m_minEdit->text().toDouble() : 0);
    if (!m_desc.deferSet) setAutoRange(0);
}

void TelemetryChartPanel::retranslate()
{
    if (m_check) m_check->setText(text("CbxAuto"));
    if (m_set) m_set->setText(text("BtnSet"));
    for (int i = 0; i < m_captions.size(); ++i)
        m_captions[i]->setText(text(m_captionKeys[i]));
    reserveRoom();
}
