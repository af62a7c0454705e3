#pragma once
// One live chart panel: automatic-range box, typed bounds with their Set button, the largest
// and smallest sample held, the coloured readout of the latest values and the legend. The
// panel either builds these widgets into a host widget or binds to those a form already has
// (by object name). Its curves (one to four) name their values by the member of the typed
// telemetry layout (lib/ZUKVProtocol/zutelemetrylayout.h), one source per vehicle type, so
// that a page plots a record with one call:
//
//   const ChartPanelLayout kRoll = ChartPanelLayout("checkBox_AttAngleX", "lineEdit_AttAngleXMaxSet",
//       "lineEdit_AttAngleXMinSet", "pushButton_AttAngleX_Set", "label_AttAngleXMaxValue",
//       "label_AttAngleXMinValue", "label_RollAngleVecValue", "VLayout_RollInfoOscillogram")
//       .curve(TelemetryCurve("label_TargetRoll", "LabTargetRoll", "%0.1f", "#FF0000")
//           .from(KV_CURVE(tMrHfTelemetry, targetRoll, 0.1))
//           .from(KV_CURVE(tQpHfTelemetry, targetRoll, 0.1)))
//       ...;
//   m_roll = TelemetryChartPanel::bind(this, kRoll, "MRAttitudeForm");
//   onDispatchTelemetry(record): m_roll->plot(record, vehicleType());
#include "ZUKVProtocol/zukvprotocol_global.h"
#include "ZUKVProtocol/zutelemetrylayout.h"
#include "zuname.h"
#include "zuwire.h"

#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

class DataChartItem;
class QCheckBox;
class QFontMetrics;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;
struct DispatchedTelemetryData;

// The parts of a vehicle's block in the dispatched record.
enum class TelemetryPart { Hf = 0, Lf = 1, Sensor = 2, Extra = 3 };

// Where each layout record lies in the dispatched block.
template <PROTOCOL_TYPE Vehicle, TelemetryPart Part> struct TelemetryPlace {
    static constexpr PROTOCOL_TYPE vehicle = Vehicle;
    static constexpr TelemetryPart part = Part;
};
template <class Record> struct TelemetryRecordPlace;
template <> struct TelemetryRecordPlace<tMrHfTelemetry> : TelemetryPlace<PROTOCOL_FCS_MR, TelemetryPart::Hf> {
};
template <> struct TelemetryRecordPlace<tFwHfTelemetry> : TelemetryPlace<PROTOCOL_FCS_FW, TelemetryPart::Hf> {
};
template <> struct TelemetryRecordPlace<tQpHfTelemetry> : TelemetryPlace<PROTOCOL_FCS_QP, TelemetryPart::Hf> {
};
template <> struct TelemetryRecordPlace<tTelemetryExtern> : TelemetryPlace<PROTOCOL_NONE, TelemetryPart::Lf> {
};
template <> struct TelemetryRecordPlace<tTelemetrySensor> : TelemetryPlace<PROTOCOL_NONE, TelemetryPart::Sensor> {
};
template <> struct TelemetryRecordPlace<tTelemetryGpsAdd> : TelemetryPlace<PROTOCOL_NONE, TelemetryPart::Extra> {
};

// The wire type of a member's C++ type (an array names one element: motorControl[3]).
template <class T> constexpr ZuWire telemetryWireOf()
{
    static_assert(std::is_same<T, quint8>::value || std::is_same<T, qint8>::value || std::is_same<T, quint16>::value
            || std::is_same<T, qint16>::value || std::is_same<T, quint32>::value || std::is_same<T, qint32>::value
            || std::is_same<T, float>::value,
        "a telemetry curve reads one integer or float member");
    return std::is_same<T, quint8>::value ? ZuWire::U8
        : std::is_same<T, qint8>::value   ? ZuWire::I8
        : std::is_same<T, quint16>::value ? ZuWire::U16
        : std::is_same<T, qint16>::value  ? ZuWire::I16
        : std::is_same<T, quint32>::value ? ZuWire::U32
        : std::is_same<T, qint32>::value  ? ZuWire::I32
                                          : ZuWire::F32;
}

// One member of a telemetry layout record, as KV_MEMBER(Record, member) names it: the record
// type gives the vehicle and the part of the block, the member's C++ type the wire type, and
// the member itself its place, found from the record (nothing takes a place in bytes). A
// member made by default is none (a curve left out on one vehicle).
class TelemetryMember {
public:
    TelemetryMember() = default;

    // The member that read (const Record&) returns: KV_MEMBER writes the reader.
    template <class Record, class Read> static TelemetryMember of(Read read)
    {
        using T = std::remove_cv_t<std::remove_reference_t<decltype(read(std::declval<const Record&>()))>>;
        static const int offset = placeIn<Record, T>(read);
        return TelemetryMember(
            TelemetryRecordPlace<Record>::vehicle, TelemetryRecordPlace<Record>::part, offset, telemetryWireOf<T>());
    }

    PROTOCOL_TYPE vehicle() const { return m_vehicle; } // PROTOCOL_NONE: a block every family carries
    TelemetryPart part() const { return m_part; }
    ZuWire wire() const { return m_wire; }

private:
    friend class TelemetryCurveSource;
    friend struct TelemetryCurve;
    friend struct TelemetryCurveBytes;

    TelemetryMember(PROTOCOL_TYPE vehicle, TelemetryPart part, int offset, ZuWire wire)
        : m_vehicle(vehicle)
        , m_part(part)
        , m_offset(offset)
        , m_wire(wire)
    {
    }
    // The first byte of the record that the member reads: a record of zeros with one byte set
    // at a time (the records are packed and trivially copyable).
    template <class Record, class T, class Read> static int placeIn(Read read)
    {
        static_assert(std::is_trivially_copyable<Record>::value, "a telemetry record is plain bytes");
        for (std::size_t i = 0; i < sizeof(Record); ++i) {
            unsigned char bytes[sizeof(Record)] = {};
            bytes[i] = 0xFF;
            Record probe;
            std::memcpy(&probe, bytes, sizeof probe);
            const T value = read(probe);
            unsigned char seen[sizeof(T)];
            std::memcpy(seen, &value, sizeof seen);
            for (unsigned char c : seen)
                if (c) return int(i);
        }
        return -1;
    }

    PROTOCOL_TYPE m_vehicle = PROTOCOL_NONE;
    TelemetryPart m_part = TelemetryPart::Hf;
    int m_offset = 0; // in the part
    ZuWire m_wire = ZuWire::U8;
};

// KV_MEMBER(tFwHfTelemetry, cas), KV_MEMBER(tQpHfTelemetry, mrFcOutput[3]), KV_MEMBER(tTelemetryGpsAdd, accelerationZ)
#define KV_MEMBER(Record, member) TelemetryMember::of<Record>([](const Record& r) { return r.member; })
// The member in the high-frequency records of the three families (MR, FW, QP).
#define KV_HF_MEMBERS(member)                                                                                          \
    {                                                                                                                  \
        KV_MEMBER(tMrHfTelemetry, member), KV_MEMBER(tFwHfTelemetry, member), KV_MEMBER(tQpHfTelemetry, member)        \
    }
// A curve source of one member of a vehicle's own record: KV_CURVE(tFwHfTelemetry, cas, 0.01).
#define KV_CURVE(Record, member, scale) telemetryCurveOf<Record>(KV_MEMBER(Record, member), scale)

// Where a curve's value lies in the dispatched record for one vehicle type. A source is made
// from a member only (KV_CURVE, of()); its place in bytes is the panel's own, and the telemetry
// data area's and its tests' through TelemetryCurveBytes (telemetrycurvebytes.h).
class TelemetryCurveSource {
public:
    using Part = TelemetryPart;
    static constexpr Part Hf = TelemetryPart::Hf;
    static constexpr Part Lf = TelemetryPart::Lf;
    static constexpr Part Sensor = TelemetryPart::Sensor;
    static constexpr Part Extra = TelemetryPart::Extra;
    enum : int { EveryRecord = -1 };

    // The member's value on its vehicle, moved by the records of the member's part on that
    // vehicle (the high-frequency members: the vehicle's base records).
    static TelemetryCurveSource of(const TelemetryMember& member, double scale);
    // The same source with a bias.
    TelemetryCurveSource biased(double b) const
    {
        TelemetryCurveSource s = *this;
        s.bias = b;
        return s;
    }
    // The difference of two integer members of the same wire type (target minus current),
    // then scaled; a member of another wire type or vehicle is never read (no sample).
    TelemetryCurveSource minus(const TelemetryMember& other) const;
    // The readout of this vehicle's value in its own format.
    TelemetryCurveSource shownAs(const char* f) const
    {
        TelemetryCurveSource s = *this;
        s.format = f;
        return s;
    }
    // The integer wire value divided by d before the scale (a throttle byte halved: 171 -> 85).
    TelemetryCurveSource dividedBy(int d) const
    {
        TelemetryCurveSource s = *this;
        s.divisor = d;
        return s;
    }
    // The page's vehicle type (PROTOCOL_FCS_*) this source is for.
    PROTOCOL_TYPE vehicleType() const { return vehicle; }
    // Byte offset of a part in the vehicle's block, and the block's size (0: no such vehicle).
    static int partOffset(PROTOCOL_TYPE vehicle, Part part);
    static int blockSize(PROTOCOL_TYPE vehicle);
    // The update kind of the vehicle's records of that part (-1: no such vehicle).
    static int kindOf(PROTOCOL_TYPE vehicle, Part part);

private:
    friend struct TelemetryCurve;
    friend class TelemetryChartPanel;
    friend struct TelemetryCurveBytes;

    TelemetryCurveSource(PROTOCOL_TYPE vehicle, int kind, int offset, ZuWire wire, double scale)
        : vehicle(vehicle)
        , kind(kind)
        , offset(offset)
        , wire(wire)
        , scale(scale)
    {
    }
    // The place offsetInPart within one part of the vehicle's block.
    static TelemetryCurveSource at(
        PROTOCOL_TYPE vehicle, int kind, Part part, int offsetInPart, ZuWire wire, double scale);
    // The values at the two ends of the wire range, scaled (a float as wide as a 16-bit integer).
    void ends(double* lowHigh) const;

    PROTOCOL_TYPE vehicle; // the page's vehicle type (PROTOCOL_FCS_*)
    int kind; // the update kind that moves the curve; EveryRecord: every record
    int offset; // in the vehicle's block of the record
    ZuWire wire; // little-endian
    double scale;
    int divisor = 1; // an integer wire value is divided first (integer division)
    double bias = 0; // added after the scale (a byte centred on 100: scale 1, bias -100)
    int minusOffset = -1; // an integer value at this offset is subtracted before the scale
    const char* format = nullptr; // the readout's format for this vehicle (null: the curve's)
};

template <class Record> TelemetryCurveSource telemetryCurveOf(const TelemetryMember& member, double scale)
{
    static_assert(TelemetryRecordPlace<Record>::vehicle != PROTOCOL_NONE,
        "a block every family carries has no vehicle of its own: TelemetryCurve::fromEveryRecord");
    return TelemetryCurveSource::of(member, scale);
}

struct TelemetryCurve {
    // legend: the legend label's object name (null: none); format: printf of the readout
    // ("%0.1f", "%0.02f"; "%d" shows the value cut to an integer); colour: of the readout.
    TelemetryCurve(const char* legend, const char* legendKey, const char* format, const char* colour);
    TelemetryCurve& from(const TelemetryCurveSource& source);
    // The members' values moved by every record, whatever its kind: one member per vehicle
    // (KV_HF_MEMBERS(angleVelocityX)), or one of a block every family carries for each vehicle
    // type (MR, FW, QP).
    TelemetryCurve& fromEveryRecord(std::initializer_list<TelemetryMember> members, double scale);
    // The readout before the first sample (the vibration page shows a first "0" as "%d").
    TelemetryCurve& initially(const char* format);
    // The legend's style sheet (default: the colour at 50 % as background).
    TelemetryCurve& legendStyleSheet(const char* style);
    // On that vehicle the curve takes no samples, its readout is left out and its legend hidden.
    TelemetryCurve& absentOn(PROTOCOL_TYPE vehicle);
    const TelemetryCurveSource* sourceFor(PROTOCOL_TYPE vehicle) const;
    bool isAbsentOn(PROTOCOL_TYPE vehicle) const;

    const char* legend;
    const char* legendKey;
    const char* format;
    const char* colour;
    const char* initialFormat = nullptr;
    const char* legendStyle = nullptr;
    std::vector<TelemetryCurveSource> sources;
    std::vector<PROTOCOL_TYPE> absent; // vehicles without this curve
};

struct ChartPanelLayout {
    ChartPanelLayout(ZuName check, ZuName maxEdit, ZuName minEdit, ZuName setButton, ZuName maxValue, ZuName minValue,
        ZuName vector, ZuName layout);

    // Captions of the typed bounds (built panels; null: none).
    ChartPanelLayout& boundCaptions(ZuName maxCaption, ZuName minCaption);
    // Captions beside the largest and smallest sample, and of the range row (null: none).
    ChartPanelLayout& valueCaptions(const char* maxCaption, const char* minCaption, const char* rangeCaption);
    // The typed bounds of a built panel.
    ChartPanelLayout& bounds(const char* maxText, const char* minText);
    ChartPanelLayout& curve(const TelemetryCurve& curve);
    // Attributes added to each readout FONT tag (" size=\"6pt\"").
    ChartPanelLayout& fontAttributes(const char* attributes);
    // Ticking the box leaves the Set button enabled (only the edits are disabled).
    ChartPanelLayout& autoKeepsSet();
    // Set only stores the typed span; the chart takes it when the box is next cleared.
    ChartPanelLayout& deferredSet();

    ZuName check;
    ZuName maxEdit;
    ZuName minEdit;
    ZuName setButton;
    ZuName maxValue; // largest sample held
    ZuName minValue;
    ZuName vector; // readout of the latest values
    ZuName layout; // vertical layout that receives the chart
    ZuName maxCaption;
    ZuName minCaption;
    const char* maxValueCaption = nullptr;
    const char* minValueCaption = nullptr;
    const char* rangeCaption = nullptr;
    const char* maxText = "0";
    const char* minText = "0";
    const char* fontAttr = "";
    bool autoDisablesSet = true;
    bool deferSet = false;
    std::vector<TelemetryCurve> curves; // 1 to 4
};

class TelemetryChartPanel : public QObject {
    Q_OBJECT
public:
    enum { MaxCurves = 4 };

    // Builds the panel's widgets into host (which gets a grid layout) and the chart.
    TelemetryChartPanel(QWidget* host, const ChartPanelLayout& desc, const char* context);
    // Binds to the widgets of form by their object names and puts the chart into the named
    // layout; names not found are listed in missing() and their part of the panel does nothing.
    static TelemetryChartPanel* bind(QWidget* form, const ChartPanelLayout& desc, const char* context);
    ~TelemetryChartPanel() override;

    // One sample per curve from the record when every curve present on the vehicle has a
    // source for it and the record is of its kind; false (nothing changed) otherwise.
    bool plot(const DispatchedTelemetryData& record, PROTOCOL_TYPE vehicle);
    // The vehicle whose curves the panel shows: the legends of curves absent on it are hidden,
    // the others shown (plot sets it too).
    void setVehicle(PROTOCOL_TYPE vehicle);
    PROTOCOL_TYPE vehicle() const { return m_vehicle; }
    // The curve values plot would add.
    bool valuesOf(const DispatchedTelemetryData& record, PROTOCOL_TYPE vehicle, double* values) const;
    // Adds one sample per curve present on the panel's vehicle (values beyond the panel's
    // curves are ignored), then the readout and the largest/smallest labels (hidden ones when
    // they are shown).
    void addSamples(double a, double b, double c = 0, double d = 0);
    void addSamples(const double* values);
    // Ticked: the chart scales to its samples and the bound controls are disabled; clear: the
    // typed bounds with the stored span.
    void setAutoRange(int state);
    // Span from the typed bounds, then the fixed range (deferred Set: the span only).
    void applyTypedRange();
    void retranslate();

    DataChartItem* chart() const { return m_chart; }
    double span() const { return m_span; }
    int curveCount() const { return int(m_desc.curves.size()); }
    QStringList missing() const { return m_missing; }
    QCheckBox* checkBox() const { return m_check; }
    QLineEdit* maxEdit() const { return m_maxEdit; }
    QLineEdit* minEdit() const { return m_minEdit; }
    QPushButton* setButton() const { return m_set; }
    QLabel* vectorLabel() const { return m_vector; }
    QLabel* maxValueLabel() const { return m_maxValue; }
    QLabel* minValueLabel() const { return m_minValue; }

    QString vectorText(const double* values, bool initial = false) const;
    // Gives the readouts the room of the widest texts the curves' values can show and the
    // legends the room of their captions (once shown, and again on a font, language or
    // vehicle change): the readout of the latest values wraps between values within the
    // legends' width, on two lines at most.
    void reserveRoom();
    // The captions every panel has.
    static const char* const kOwnKeys[5];

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TelemetryChartPanel(QObject* parent, const ChartPanelLayout& desc, const char* context);
    void build(QWidget* host);
    void bindTo(QWidget* form);
    void start(QVBoxLayout* chartHost);
    QString text(const char* key) const;
    QString vectorMarkup(const QStringList& numbers) const;
    // The widest text (in metrics) the curve's readout shows on the panel's vehicle.
    QString widestNumber(const TelemetryCurve& curve, const QFontMetrics& metrics) const;
    QString widestExtreme(const QFontMetrics& metrics) const;
    // The readouts of the latest values and of the largest and smallest sample, when shown.
    void showReadouts();

    ChartPanelLayout m_desc;
    const char* m_context;
    DataChartItem* m_chart = nullptr;
    double m_span = 0;
    QCheckBox* m_check = nullptr;
    QLineEdit* m_maxEdit = nullptr;
    QLineEdit* m_minEdit = nullptr;
    QPushButton* m_set = nullptr;
    QLabel* m_maxValue = nullptr;
    QLabel* m_minValue = nullptr;
    QLabel* m_vector = nullptr;
    QList<QLabel*> m_captions; // with their keys in m_captionKeys
    QList<const char*> m_captionKeys;
    std::vector<QLabel*> m_legends; // per curve (null: none)
    std::vector<int> m_legendMinimum; // the legends' own minimum widths
    QSize m_vectorMinimum; // the readout's own minimum size
    bool m_reserving = false;
    bool m_shown = false; // the readouts were shown: their fonts are known
    PROTOCOL_TYPE m_vehicle
        = PROTOCOL_NONE; // of the last plotted record (absent curves, readout formats); 0: every curve
    // What the readouts show, so that an unchanged text is not built again.
    struct Readout {
        bool valid = false;
        PROTOCOL_TYPE vehicle = PROTOCOL_NONE;
        double values[MaxCurves] = {};
        bool maxValid = false;
        double max = 0;
        bool minValid = false;
        double min = 0;
    } m_readout;
    double m_latest[MaxCurves] = {}; // the last samples added
    bool m_readoutsBehind = false; // samples came while the readouts were hidden
    QStringList m_missing;
};
