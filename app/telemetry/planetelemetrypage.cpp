/*
 * Builds one telemetry page from a table of widgets, for either the fixed-wing or the quad-plane
 * family, and keeps it fed from raw records. decodeRecord picks the record layout by family, and
 * route picks a decoder by id and length. Each decoder runs decodeHighRate first, because every
 * accepted record starts with a high-rate block, and then handles its own trailing block. Decoded
 * blocks are kept in the m_last members, which serve as the baseline for the next comparison, as
 * the source for the display and as the source for dispatch. The show methods turn those copies
 * into texts, which apply writes to widgets found by name.
 */
#include "planetelemetrypage.h"

#include "telemetrychartpanel.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cstring>
#include <type_traits>

namespace {

const char kFamilyFont[] = "微软雅黑";
const char kGreyStyle[] = "background-color:rgb(200, 200, 200);";
const char kYellowStyle[] = "background-color:rgb(255, 255, 0);";
// Object names and lookup keys at once: table items name their parent by these strings, so a
// changed name here must be changed in the items too.
const char* const kTabNames[3] = { "tab_BasicTel", "tab_ExtTel", "tab_AnalySharke" };
// In each pair the first string is the group box's object name, the second its caption key. Row 0
// belongs to the gyro panel and row 1 to the acceleration panel, the same order as in setupForm.
const char* const kChartGroups[2][2] = { { "gpbGyroXYZ", "GpbGyroXYZAnalyis" }, { "gpbAccXYZ", "GpbAccXYZAnalyis" } };
const char* const kLinkKeys[] = { "LabTelemetry", "LabYoke", "LabRC" };

// Copies sizeof(T) bytes out of a raw buffer, so the buffer needs no alignment for T. The length
// is not checked here; the caller must have at least that many bytes.
template <class T> void load(T& out, const uchar* data)
{
    std::memcpy(&out, data, sizeof out);
}

// Known at compile time, so "if constexpr" can drop the quad-plane branches from the fixed-wing
// instantiation, whose record need not have the fields they use.
template <class L> constexpr bool isQuadPlane()
{
    return std::is_same<L, ZUQpTelemetryLayout>::value;
}

} // namespace

// The trailing blocks start as zeros, so the first record of each kind is compared with zeros
// rather than leftover memory. setupForm has to run before the icons are hidden, as it creates the
// widgets that are looked up by name; an icon the form lacks is passed over.
PlaneTelemetryPage::PlaneTelemetryPage(QWidget* parent, const PlaneTelemetryForm& form, PROTOCOL_TYPE family)
    : TelemetryRecordPage(parent)
    , m_form(form)
    , m_family(family)
    , m_rules(planedecode::planeRules(form.context))
{
    std::memset(&m_lastLowRate, 0, sizeof m_lastLowRate);
    std::memset(&m_lastSmartBattery, 0, sizeof m_lastSmartBattery);
    std::memset(&m_lastSensorState, 0, sizeof m_lastSensorState);
    std::memset(&m_lastGnssInfo, 0, sizeof m_lastGnssInfo);
    setupForm();
    for (const char* icon :
        { "label_HFRxStateIcon", "label_LFRxStateIcon", "label_SensorInfoLFRxStateIcon", "label_AddInfoLFRxStateIcon" })
        if (QWidget* w = formWidget(icon)) w->hide();
    m_formTexts.reserve(64);
}

PlaneTelemetryPage::~PlaneTelemetryPage() = default;

// Looks the key up in the page's own context, so the same key can read differently on the two
// pages.
QString PlaneTelemetryPage::text(const char* key) const
{
    return QCoreApplication::translate(m_form.context, key);
}

// Collects keys that reach the translator through variables and tables rather than as literals at
// the call. A key added to one of these tables is picked up here without further change; the form
// items' own captions are not part of the list.
QStringList PlaneTelemetryPage::runtimeKeys()
{
    QStringList keys;
    for (int i = 0; i < teledecode::kDecoderKeyCount; ++i)
        keys << QLatin1String(teledecode::kDecoderKeys[i]);
    for (const char* key : kLinkKeys)
        keys << QLatin1String(key);
    for (const char* key : TelemetryChartPanel::kOwnKeys)
        keys << QLatin1String(key);
    for (const ChartPanelLayout* panel : { &gyroLayout(), &accLayout() })
        for (const TelemetryCurve& curve : panel->curves)
            keys << QLatin1String(curve.legendKey);
    for (const auto& group : kChartGroups)
        keys << QLatin1String(group[1]);
    return keys;
}

// Creates the widgets in table order, so an item must come after the item it names as parent. The
// three tabs are registered first because they are the outermost parents.
void PlaneTelemetryPage::setupForm()
{
    setObjectName(QLatin1String(m_form.context));
    setFixedSize(904, 562);
    setFont(QFont(QString::fromUtf8(kFamilyFont), 10));
    setWindowTitle(text(m_form.windowTitle));

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabWidget_Tel"));
    m_tabs->setGeometry(m_form.tabRect);
    m_tabs->setIconSize(QSize(32, 32));
    QWidget* tabs[3];
    for (int i = 0; i < 3; ++i) {
        tabs[i] = new QWidget;
        tabs[i]->setObjectName(QLatin1String(kTabNames[i]));
        m_tabs->addTab(tabs[i], text(m_form.tabKeys[i]));
        m_widgets.insert(QByteArray(kTabNames[i]), tabs[i]);
    }

    // Value fields keep the page's font family but use 9 points instead of 10.
    QFont valueFont = font();
    valueFont.setPointSize(9);
    for (int i = 0; i < m_form.count; ++i) {
        const TeleFormItem& item = m_form.items[i];
        QWidget* parent = formWidget(item.parent);
        Q_ASSERT(parent);
        QWidget* w = nullptr;
        switch (item.kind) {
        case TeleFormItem::Group: {
            auto* box = new QGroupBox(text(item.formKey), parent);
            if (!(item.flags & TeleFormItem::Plain)) {
                box->setAlignment(Qt::AlignHCenter);
                box->setFont(QFont(QString::fromUtf8(kFamilyFont), 10));
            }
            w = box;
            break;
        }
        case TeleFormItem::Caption: {
            auto* label = new QLabel(item.formKey ? text(item.formKey) : QString(), parent);
            if (item.flags & TeleFormItem::Grey) {
                label->setStyleSheet(QLatin1String(kGreyStyle));
                label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            } else if (item.flags & TeleFormItem::Yellow) {
                label->setStyleSheet(QLatin1String(kYellowStyle));
                label->setAlignment(Qt::AlignCenter);
            }
            w = label;
            break;
        }
        case TeleFormItem::Value: {
            auto* edit = new QLineEdit(parent);
            edit->setReadOnly(true);
            edit->setFont(valueFont);
            if (item.flags & TeleFormItem::Grey) edit->setStyleSheet(QLatin1String(kGreyStyle));
            w = edit;
            break;
        }
        case TeleFormItem::Bar: {
            auto* bar = new QProgressBar(parent);
            bar->setOrientation(Qt::Horizontal);
            bar->setValue(0);
            bar->setFormat(QStringLiteral("%p%"));
            bar->setAlignment(Qt::AlignCenter);
            w = bar;
            break;
        }
        case TeleFormItem::Lantern: {
            auto* lantern = new QLabel(parent);
            lantern->setFrameShape(QFrame::Box);
            // A lantern gets its fixed size from the rectangle even without the Fixed flag.
            lantern->setFixedSize(item.rect.size());
            w = lantern;
            break;
        }
        }
        w->setObjectName(QLatin1String(item.name));
        w->setGeometry(item.rect);
        if (item.flags & TeleFormItem::Fixed) w->setFixedSize(item.rect.size());
        m_widgets.insert(QByteArray(item.name), w);
        // Remembers what retranslate has to set. The shown key wins over the form key, so a
        // caption with both starts with the form's text and changes at the first retranslate. An
        // item without a form key is not listed, even if it has a shown key.
        if (item.formKey && !(item.flags & TeleFormItem::FormOnly))
            m_captions << QPair<QWidget*, const char*>(w, item.shownKey ? item.shownKey : item.formKey);
    }

    // The analysis tab: the two chart panels in a grid instead of fixed places.
    auto* grid = new QGridLayout(tabs[2]);
    TelemetryChartPanel** panels[2] = { &m_gyro, &m_acc };
    const ChartPanelLayout* layouts[2] = { &gyroLayout(), &accLayout() };
    for (int i = 0; i < 2; ++i) {
        auto* box = new QGroupBox(text(kChartGroups[i][1]), tabs[2]);
        box->setObjectName(QLatin1String(kChartGroups[i][0]));
        QFont chartFont = box->font();
        chartFont.setPointSize(9);
        box->setFont(chartFont);
        m_widgets.insert(QByteArray(kChartGroups[i][0]), box);
        m_captions << QPair<QWidget*, const char*>(box, kChartGroups[i][1]);
        grid->addWidget(box, i, 0);
        *panels[i] = new TelemetryChartPanel(box, *layouts[i], m_form.context);
    }
    m_tabs->setCurrentIndex(0);
}

// Renews the remembered captions, the tab titles and both chart panels. Only group boxes and
// labels are handled; another kind of widget in the list would keep its text.
void PlaneTelemetryPage::retranslate()
{
    for (const auto& c : m_captions) {
        if (auto* box = qobject_cast<QGroupBox*>(c.first))
            box->setTitle(text(c.second));
        else if (auto* label = qobject_cast<QLabel*>(c.first))
            label->setText(text(c.second));
    }
    for (int i = 0; i < 3; ++i)
        m_tabs->setTabText(i, text(m_form.tabKeys[i]));
    m_gyro->retranslate();
    m_acc->retranslate();
}

bool PlaneTelemetryPage::reservedDomOp(QJsonObject& jsonNode, bool flag)
{
    TelemetryWidget::reservedDomOp(jsonNode, flag);
    return true;
}

// A text whose widget is not on this page is skipped. A null style leaves the widget's current
// style as it is. For a progress bar the text must be a bare integer: "87" sets 87, while "87%"
// fails to parse and sets 0.
void PlaneTelemetryPage::apply(const TeleTexts& texts)
{
    for (const TeleText& t : texts) {
        // The key wraps the name's bytes without copying them, which is enough as it is used for
        // this one lookup.
        QWidget* w = m_widgets.value(QByteArray::fromRawData(t.widget, int(std::strlen(t.widget))));
        if (!w) continue;
        if (t.style) w->setStyleSheet(QLatin1String(t.style));
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            edit->setText(t.text);
            edit->setCursorPosition(0); // a text wider than its field shows its start
        } else if (auto* label = qobject_cast<QLabel*>(w))
            label->setText(t.text);
        else if (auto* bar = qobject_cast<QProgressBar*>(w))
            bar->setValue(t.text.toInt());
    }
}

// Any family other than PROTOCOL_FCS_FW is read with the quad-plane layout.
void PlaneTelemetryPage::decodeRecord(const uchar* data, uchar length, uchar id)
{
    if (m_family == PROTOCOL_FCS_FW)
        route<ZUFwTelemetryLayout>(data, length, id);
    else
        route<ZUQpTelemetryLayout>(data, length, id);
}

// Id and length must both match, otherwise the record is dropped without a trace. This is the one
// place where the length is tested; the decoders read by the layout's sizes and offsets. A battery
// block comes in two ways: directly after the base block with data source 0, or at its own offset
// in the airborne record with data source 1.
template <class L> void PlaneTelemetryPage::route(const uchar* data, uchar length, uchar id)
{
    if (!data) return;
    if (id == L::BaseId && length == L::BaseLength)
        decodeHighRate<L>(data, 0);
    else if (id == L::ExternId && length == L::ExternLength)
        decodeLowRate<L>(data);
    else if (id == L::BatteryId && length == L::BatteryLength)
        decodeSmartBattery<L>(data, L::BaseLength, 0);
    else if (id == L::SensorId && length == L::SensorLength)
        decodeSensorState<L>(data);
    else if (id == L::GpsAddId && length == L::GpsAddLength)
        decodeGnssInfo<L>(data);
    else if (id == ZUTelemetry::AirborneDataId && length == L::AirborneLength)
        decodeSmartBattery<L>(data, L::AirborneBatteryOffset, 1);
}

// Works from the stored copies alone, so it can bring the display up to date without a new record.
void PlaneTelemetryPage::showRecords()
{
    if (m_family == PROTOCOL_FCS_FW)
        showHighRate<ZUFwTelemetryLayout>();
    else
        showHighRate<ZUQpTelemetryLayout>();
    showTrailing();
}

// Reads the newest record back from m_lastHighRate, so decodeHighRate must store it there before
// calling this.
template <class L> void PlaneTelemetryPage::showHighRate()
{
    using Hf = typename L::HfRecord;
    Hf newest;
    load(newest, m_lastHighRate);
    showBlock(m_shownHighRate, newest, [this](const Hf& now, const Hf& c, TeleTexts& out) {
        if constexpr (isQuadPlane<L>())
            planedecode::qpHighRate(now, c, m_form.context, m_shownCpuPeak, out);
        else
            planedecode::fwHighRate(now, c, m_form.context, m_shownCpuPeak, out);
        peakText(out);
        // The three texts are prepared by updateFCSMText while decoding, and a change in either
        // mode field renews them together.
        if (now.fcMode != c.fcMode || now.fcModeStatus != c.fcModeStatus) {
            out.push_back({ "lineEdit_FCModeValue", modeText });
            out.push_back({ "lineEdit_FCSubModeValue", subModeText });
            out.push_back({ "lineEdit_FCModeStatusValue", subStateText });
        }
        if (teledecode::changedOrZero(now.flightPhase, c.flightPhase))
            out.push_back({ "lineEdit_FlightPhaseValue", updateFCPText(now.flightPhase) });
    });
}

void PlaneTelemetryPage::showTrailing()
{
    const teledecode::BlockRules& rules = m_rules;
    showBlock(m_shownLowRate, m_lastLowRate,
        [&rules](const tTelemetryExtern& now, const tTelemetryExtern& c, TeleTexts& out) {
            teledecode::externBlock(now, c, rules, out);
        });
    showBlock(m_shownSmartBattery, m_lastSmartBattery,
        [&rules](const tSmartBattery& now, const tSmartBattery& c, TeleTexts& out) {
            teledecode::smartBattery(now, c, rules, out);
        });
    showBlock(m_shownSensorState, m_lastSensorState,
        [&rules](const tTelemetrySensor& now, const tTelemetrySensor& c, TeleTexts& out) {
            int compass = 0; // emitted with the record
            teledecode::sensors(now, c, rules, compass, out);
        });
    showBlock(m_shownGnssInfo, m_lastGnssInfo,
        [&rules](const tTelemetryGpsAdd& now, const tTelemetryGpsAdd& c, TeleTexts& out) {
            teledecode::gpsAdd(now, c, rules, out);
        });
}

// Compares the new block with the previous one and copies differing fields into m_key. The order
// matters: comparisons first, then the store into m_lastHighRate, then the display and the
// dispatch, which both read the stored copy. Storing earlier would make each field look unchanged.
template <class L> void PlaneTelemetryPage::decodeHighRate(const uchar* data, quint8 dataSource)
{
    using Hf = typename L::HfRecord;
    Hf now;
    load(now, data);
    Hf last;
    load(last, m_lastHighRate);
    bool changed = false;
    if (m_key.dataSource != dataSource) {
        m_key.dataSource = dataSource;
        changed = true;
    }
    if (teledecode::changedOrZero(now.navStatus, last.navStatus)) {
        m_key.navStatus = now.navStatus;
        changed = true;
    }
    const qint16 attitude[3] = { now.pitch, now.roll, now.yaw };
    const qint16 cached[3] = { last.pitch, last.roll, last.yaw };
    qint16* keys[3] = { &m_key.pitch, &m_key.roll, &m_key.yaw };
    for (int i = 0; i < 3; ++i)
        if (attitude[i] != cached[i]) {
            *keys[i] = attitude[i];
            changed = true;
        }
    if (now.fcMode != last.fcMode || now.fcModeStatus != last.fcModeStatus) {
        // Must come before setFlightModeText, which takes the modeText prepared here. The flight
        // mode is what remains above the low four bits, so an fcMode of 0x35 gives 3.
        updateFCSMText(now.fcMode, now.fcModeStatus);
        m_key.flightMode = now.fcMode >> 4;
        m_key.setFlightModeText(modeText);
        changed = true;
    }
    if (teledecode::changedOrZero(now.cas, last.cas)) {
        m_key.airspeed = now.cas;
        changed = true;
    }
    for (int i = 0; i < 4; ++i)
        if (now.fwFcOutput[i] != last.fwFcOutput[i]) {
            m_key.fwOutputs[i] = now.fwFcOutput[i];
            changed = true;
        }
    if constexpr (isQuadPlane<L>())
        for (int i = 0; i < 4; ++i)
            if (now.mrFcOutput[i] != last.mrFcOutput[i]) {
                m_key.mrOutputs[i] = now.mrFcOutput[i];
                changed = true;
            }
    // Does not set changed: a new satellite count alone sends no signal and travels with the next
    // one.
    if (teledecode::changedOrZero(now.satelliteNum, last.satelliteNum)) m_key.satelliteCount = now.satelliteNum;
    // The peak only rises here: readings of 40, 65 and 50 leave it at 65.
    m_cpuPeak = qMax(m_cpuPeak, now.cpuUsage);
    std::memcpy(m_lastHighRate, data, sizeof(Hf));
    m_shownHighRate.note(now);
    showHighRate<L>();
    if (changed) emit keyTeleItemUpdated(m_key);
    // The raw rates count in tenths, so 125 is charted as 12.5. Samples are added for each record,
    // changed or not, which keeps the curve running while values stand still.
    m_gyro->addSamples(now.angleVelocityX * 0.1, now.angleVelocityY * 0.1, now.angleVelocityZ * 0.1);
    dispatch<L>(DispatchedTelemetryData::HfPart);
}

// Can emit keyTeleItemUpdated twice for one record: from decodeHighRate if something changed
// there, and at the end in any case. The first signal still carries the previous actuator duration
// and system voltage.
template <class L> void PlaneTelemetryPage::decodeLowRate(const uchar* data)
{
    typename L::ExternRecord record;
    load(record, data);
    // Source and relative height are set before decodeHighRate so that a signal sent from there
    // already has them. Altitude 1000 over ground level 1200 wraps to 4294967096 as unsigned and
    // reads back as -200.
    m_key.dataSource = 0;
    // The 32-bit two's-complement difference, without signed overflow.
    m_key.relativeHeight = qint32(quint32(record.hf.altitude) - quint32(record.ext.groundLevel));
    decodeHighRate<L>(data, 0);
    m_lastLowRate = record.ext;
    m_shownLowRate.note(m_lastLowRate);
    showTrailing();
    m_key.actuatorDuration = record.ext.actuatorDuration;
    m_key.systemVoltage = record.ext.systemVoltage;
    emit keyTeleItemUpdated(m_key);
    dispatch<L>(DispatchedTelemetryData::LfPart);
}

// Shared by both battery record kinds, which differ in where the block starts and in the data
// source noted in m_key. Only the high-rate part is dispatched, from within decodeHighRate; the
// battery block goes to the display.
template <class L> void PlaneTelemetryPage::decodeSmartBattery(const uchar* data, int batteryOffset, quint8 dataSource)
{
    decodeHighRate<L>(data, dataSource);
    load(m_lastSmartBattery, data + batteryOffset);
    m_shownSmartBattery.note(m_lastSmartBattery);
    showTrailing();
}

template <class L> void PlaneTelemetryPage::decodeSensorState(const uchar* data)
{
    decodeHighRate<L>(data, 0);
    typename L::SensorRecord record;
    load(record, data);
    // Has to be worked out before m_lastSensorState is overwritten, since it compares the new
    // block with the previous one. A result of 0 means no signal is sent.
    const int compass = teledecode::compassState(record.sensor, m_lastSensorState);
    m_lastSensorState = record.sensor;
    m_shownSensorState.note(m_lastSensorState);
    showTrailing();
    if (compass) emit updateCompassState(compass);
    dispatch<L>(DispatchedTelemetryData::SensorPart);
}

// Subscribers get two publications for this record: the high-rate part from decodeHighRate, then
// the extra part. The block must be stored before dispatch, which copies from m_lastGnssInfo.
template <class L> void PlaneTelemetryPage::decodeGnssInfo(const uchar* data)
{
    decodeHighRate<L>(data, 0);
    typename L::GpsAddRecord record;
    load(record, data);
    m_lastGnssInfo = record.gps;
    m_shownGnssInfo.note(m_lastGnssInfo);
    showTrailing();
    dispatch<L>(DispatchedTelemetryData::ExtraPart);
}

// Copies the part just decoded (from the page's copy of it) into the family's block and emits.
template <class L> void PlaneTelemetryPage::dispatch(DispatchedTelemetryData::Part part)
{
    constexpr bool qp = isQuadPlane<L>();
    // Called on the spot to give a reference to the family's own block. The explicit auto& return
    // type matters: with a plain auto the block would be returned as a copy, not as the member to
    // be filled.
    auto& block = [this]() -> auto&
    {
        if constexpr (qp)
            return m_dispatch.qp;
        else
            return m_dispatch.fw;
    }
    ();
    // The destination's size sets how many bytes are copied, so each page copy must be at least as
    // large as its part of the block. Parts not named here keep what an earlier record left in
    // them.
    switch (part) {
    case DispatchedTelemetryData::HfPart:
        std::memcpy(block.hfRecord, m_lastHighRate, sizeof block.hfRecord);
        break;
    case DispatchedTelemetryData::LfPart:
        std::memcpy(block.lfPart, &m_lastLowRate, sizeof block.lfPart);
        break;
    case DispatchedTelemetryData::SensorPart:
        std::memcpy(block.sensorPart, &m_lastSensorState, sizeof block.sensorPart);
        break;
    case DispatchedTelemetryData::ExtraPart:
        std::memcpy(block.extraPart, &m_lastGnssInfo, sizeof block.extraPart);
        break;
    }
    // Tells receivers the family and which part is fresh, as the whole structure is published each
    // time.
    m_dispatch.updateKind = DispatchedTelemetryData::kind(qp ? PROTOCOL_FCS_QP : PROTOCOL_FCS_FW, part);
    m_feed.publish(m_dispatch);
}
