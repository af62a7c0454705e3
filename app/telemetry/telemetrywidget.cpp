/*
 * Carries telemetry records from the loop thread to the GUI thread and turns state bytes into
 * display texts. handleMessage() stores a record under m_recordLock and emits a queued signal;
 * onReceiverTelemetry() copies it out and passes it to onTelemetryFrame(), which pages override.
 * The update methods fill m_texts, whose strings a page also reaches through the reference
 * members. setProtocol() has to come first, since packages are dropped while there is no protocol.
 */
#include "telemetrywidget.h"

#include "constdefinesignleton.h"

#include "ZUKVProtocol/zufcsprotocolbase.h"
#include "ZUKVProtocol/zurecordwalk.h"
#include "ZUKVProtocol/zutelemetrylayout.h"

#include <QWheelEvent>

#include <cstring>

using namespace FcsStateKeys;

namespace {

// A null key, from a gap in a table for example, falls back to the plain number: a null key with 9
// gives "9".
QString keyOrNumber(const char* key, int v)
{
    return key ? FcsmTexts::tr(key) : QString::number(v);
}

// The same for a key of the shared state tables.
QString stateOrNumber(const char* key, int v)
{
    return key ? stateText(key) : QString::number(v);
}

QString unknown(int s)
{
    return QStringLiteral("%1: %2").arg(FcsmTexts::tr("MsgFCSMUnknown")).arg(s);
}

// The position in each of these tables is the received value, so a new entry goes at the end; one
// inserted earlier would shift the texts of the values after it. Here 0 is homing and 1 is hover.
const char* const kHomeFw[]
    = { QT_TRANSLATE_NOOP("TelemetryWidget", "MsgFCSMHoming"), QT_TRANSLATE_NOOP("TelemetryWidget", "MsgFHFSHover") };
const char* const kRouteMr[] = { QT_TRANSLATE_NOOP("TelemetryWidget", "MsgFLMSHeadingControl"),
    QT_TRANSLATE_NOOP("TelemetryWidget", "MsgFLMSLeteralOffsetControl") };
const char* const kRouteOther[] = { QT_TRANSLATE_NOOP("TelemetryWidget", "MsgFLMSHeadingWaypoint"),
    QT_TRANSLATE_NOOP("TelemetryWidget", "MsgGNCLeteralOffsetControl"),
    QT_TRANSLATE_NOOP("TelemetryWidget", "MsgFLMSArriveWaypoint"),
    QT_TRANSLATE_NOOP("TelemetryWidget", "MsgFLMSAdjustOrient") };
// Entry 0 is null on purpose of the lookup: setPhase() then shows its unknown text for phase 0.
const char* const kPhase[] = { nullptr, QT_TRANSLATE_NOOP("TelemetryWidget", "MsgFCPGround"),
    QT_TRANSLATE_NOOP("TelemetryWidget", "MsgFCPTakeOff"), QT_TRANSLATE_NOOP("TelemetryWidget", "MsgFCPCruise"),
    QT_TRANSLATE_NOOP("TelemetryWidget", "MsgFCPLand") };
// Indexed by the low seven bits of the fix byte. Entry 1 has no text of its own.
const char* const kGpsFix[] = { QT_TRANSLATE_NOOP("TelemetryWidget", "LabGpsUnlocate"), nullptr,
    QT_TRANSLATE_NOOP("TelemetryWidget", "LabGps2DLocate"), QT_TRANSLATE_NOOP("TelemetryWidget", "LabGps3DLocate"),
    QT_TRANSLATE_NOOP("TelemetryWidget", "LabGpsPseudoDPLocate"),
    QT_TRANSLATE_NOOP("TelemetryWidget", "LabGpsRtkLocate"),
    QT_TRANSLATE_NOOP("TelemetryWidget", "LabGpsRtkHiLocate") };

} // namespace

bool FcsmTexts::setMode(PROTOCOL_TYPE t, uchar mode, uchar subState)
{
    // The high four bits select the mode and the low four the sub-mode. 0x71 gives mode 7 and
    // sub-mode 1, a take-off whose subState is looked up in kTakeOffMr.
    const int m = mode >> 4;
    const int s = mode & 0x0F;
    const QString number = QString::number(subState);
    // Writes the mode and sub-mode texts only. A branch that does not assign subStateText leaves
    // the text of the previous call there.
    auto set = [&](const QString& mode, const QString& sub) {
        modeText = mode;
        subModeText = sub;
    };
    switch (m) {
    case 1:
        set(tr("MsgGNCWait"),
            s == 0       ? tr("MsgFCSMGroundMantain")
                : s == 1 ? tr("MsgFCSMReadyToTakeOffRC")
                         : unknown(s));
        subStateText = number;
        return true;
    case 2:
        set(tr("MsgGNCYoke"), yokeKey(t, s) ? stateText(yokeKey(t, s)) : unknown(s));
        subStateText = number;
        return true;
    case 3:
        set(tr("MsgGNCHover"), keyAt(kHover, s) ? stateText(kHover[s]) : unknown(s));
        subStateText = number;
        return true;
    case 4:
        // Sub-mode 0 reads kHomeFw for every vehicle type and sub-mode 1 reads kHomeMr; the type
        // changes only the label of sub-mode 0.
        if (s == 0) {
            set(tr("MsgGNCHome"), t == PROTOCOL_FCS_FW ? tr("MsgGNCHome") : tr("MsgFCSMHomingFW"));
            subStateText = keyOrNumber(keyAt(kHomeFw, subState), subState);
        } else if (s == 1) {
            set(tr("MsgGNCHome"), tr("MsgGNCHome"));
            subStateText = stateOrNumber(keyAt(kHomeMr, subState), subState);
        } else if (s == 2) {
            set(tr("MsgGNCHome"), tr("MsgFCSMUrgentHomeFlameouted"));
        } else {
            set(tr("MsgGNCHome"), unknown(s));
            subStateText = number;
        }
        return true;
    case 5:
        if (s == 0) {
            set(tr("MsgFPSWaypoint"), t == PROTOCOL_FCS_FW ? tr("MsgFPSWaypoint") : tr("MsgFPSWaypointFW"));
            subStateText = stateOrNumber(keyAt(kWaypointFw, subState), subState);
        } else if (s == 1) {
            set(tr("MsgFPSWaypoint"), tr("MsgFPSWaypoint"));
            subStateText = stateOrNumber(keyAt(kWaypointMr, subState), subState);
        } else {
            set(tr("MsgFPSWaypoint"), number);
        }
        return true;
    case 6:
        set(tr("MsgGNCRoute"), tr("MsgGNCRoute"));
        // keyAt() is called on each array separately because the tables have different lengths, 2
        // and 4 entries; choosing the array first would reduce it to a pointer and lose its
        // length.
        subStateText
            = keyOrNumber(t == PROTOCOL_FCS_MR ? keyAt(kRouteMr, subState) : keyAt(kRouteOther, subState), subState);
        return true;
    case 7:
        if (s == 1) {
            set(tr("MsgGNCTakeOff"), tr("MsgFCSMTakeOffMR"));
            subStateText = stateOrNumber(keyAt(kTakeOffMr, subState), subState);
        } else if (s == 2) {
            set(tr("MsgGNCTakeOff"), tr("MsgFCSMCatapultTakeOff"));
        } else if (s == 3) {
            set(tr("MsgGNCTakeOff"), tr("MsgFCSMTaxiingTakeOff"));
        } else if (s == 4) {
            set(tr("MsgGNCTakeOff"), tr("MsgFCSMTakeOff"));
            subStateText = stateOrNumber(keyAt(kTakeOffQp, subState), subState);
        } else {
            set(tr("MsgGNCTakeOff"), number);
        }
        return true;
    case 8:
        switch (s) {
        case 1:
            set(tr("MsgGNCLand"), t == PROTOCOL_FCS_MR ? tr("MsgFCSMLevelLand") : tr("MsgFCSMLevelLandMR"));
            // The result is that of the landing table: a state without a key returns false,
            // although the mode and sub-mode texts are already set and the state shows as a
            // number.
            return setLandState(subState);
        case 2:
            set(tr("MsgGNCLand"), t == PROTOCOL_FCS_MR ? tr("MsgFCSMTopLand") : tr("MsgFCSMTopLandMR"));
            return setLandState(subState);
        case 3:
            set(tr("MsgGNCLand"), t == PROTOCOL_FCS_MR ? tr("MsgFCSMHomeLand") : tr("MsgFCSMHomeLandMR"));
            return setLandState(subState);
        case 4:
            set(tr("MsgGNCLand"), tr("MsgFCSMRuleLand"));
            return setLandState(subState);
        case 5:
            set(tr("MsgGNCLand"), tr("MsgFCSMParachuteLand"));
            subStateText = number;
            return true;
        case 6:
            set(tr("MsgGNCLand"), tr("MsgFCSMTaxiingLand"));
            // Has to follow set(), because an unknown taxi state replaces the mode and sub-mode
            // texts as well. Its result is not passed on; this case reports true either way.
            setTaxiLandState(subState);
            return true;
        default:
            set(tr("MsgGNCLand"), QStringLiteral("%1(%2)").arg(tr("MsgFCSMUnknown")).arg(s));
            subStateText = number;
            return true;
        }
    // High nibbles 0 and 9 to 15 end here.
    default:
        modeText = unknown(s);
        subModeText = unknown(s);
        subStateText = number;
        return false;
    }
}

bool FcsmTexts::setLandState(uchar state)
{
    const char* key = keyAt(kLand, state);
    subStateText = stateOrNumber(key, state);
    return key != nullptr;
}

// Differs from setLandState() for an unknown state: there only subStateText becomes a number, here
// the mode and sub-mode texts turn to unknown too.
bool FcsmTexts::setTaxiLandState(uchar state)
{
    if (const char* key = keyAt(kTaxiLand, state)) {
        subStateText = stateText(key);
        return true;
    }
    modeText = tr("MsgFCMUnknown");
    subModeText = tr("MsgFCSMUnknown");
    subStateText = QString::number(state);
    return false;
}

QString FcsmTexts::setPhase(uchar phase)
{
    const char* key = keyAt(kPhase, phase);
    phaseText = key ? tr(key) : tr("MsgFCPUnknown");
    return phaseText;
}

QString FcsmTexts::gpsFixText(uchar fix)
{
    // Bit 7 chooses the high or low suffix and the other bits the kind: 0x83 is kind 3 with the
    // high suffix, 0x03 the same kind with the low one. Kinds 0 and 6 get no suffix.
    const int kind = fix & 0x7F;
    const char* key = keyAt(kGpsFix, kind);
    QString text = key ? tr(key) : QString();
    if (kind != 0 && kind != 6)
        text += QStringLiteral(" | %1").arg((fix & 0x80) ? tr("LabGpsHiLocate") : tr("LabGpsLowLocate"));
    return text;
}

TelemetryWidget::TelemetryWidget(QWidget* parent)
    : ZUPrivateWidget(parent, nullptr)
{
}

TelemetryWidget::~TelemetryWidget() = default;

// May be called again: UniqueConnection keeps a second call from adding a second connection, which
// would decode each hand-over twice. A null protocol leaves the vehicle type as it was.
void TelemetryWidget::setProtocol(ZUFcsProtocolBase* protocol)
{
    m_protocol = protocol;
    if (protocol) setVehicleType(protocol->getProtocolType());
    // Always queued: the decoder runs in the GUI thread after handleMessage returned.
    connect(this, &TelemetryWidget::receiverTelemetry, this, &TelemetryWidget::onReceiverTelemetry,
        Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
}

void TelemetryWidget::onTelemetryFrame(const uchar*, uchar, uchar) { }

void TelemetryWidget::handleMessage(const tdu1* msg, int len, bool ok)
{
    // One read of the member serves both the null test and the lambda below.
    ZUFcsProtocolBase* protocol = m_protocol;
    if (!ok || !msg || !protocol || len < ZUTelemetry::RecordDataOffset) return;
    zurecords::forEach(
        msg, len,
        [&](const uchar* rec) {
            // Returning true moves the walk on to the next record; the false after a stored record
            // ends it.
            if (!protocol->isTelemetryData(rec[0]) && !protocol->isAirborneData(rec[0])) return true;
            {
                QMutexLocker lock(&m_recordLock);
                m_recordId = rec[0];
                m_recordLength = rec[1];
                // The payload follows the id and length bytes. The length is a single byte, so at
                // most 255 bytes go into the 256-byte buffer.
                std::memcpy(m_recordData, rec + 2, rec[1]);
            }
            // Runs after the record is stored, so the signal never announces data that is not
            // there yet. The lock is already released at this point.
            if (!m_pending.exchange(true)) emit receiverTelemetry();
            return false;
        },
        zurecords::AllRecords);
}

void TelemetryWidget::onReceiverTelemetry()
{
    uchar data[RecordCapacity];
    uchar id;
    uchar length;
    {
        QMutexLocker lock(&m_recordLock);
        // Cleared under the same lock as the copy. If it were cleared after unlocking, a record
        // stored in between would find the flag still set, emit nothing and wait undecoded for a
        // later one.
        m_pending.store(false);
        id = m_recordId;
        length = m_recordLength;
        std::memcpy(data, m_recordData, length);
    }
    // Works on the local copy with the lock released, so a slow decoder does not hold up the loop
    // thread.
    onTelemetryFrame(data, length, id);
}

bool TelemetryWidget::updateFCSMText(uchar mode, uchar subState)
{
    // The protocol's type takes precedence; without a protocol the type stored in the widget is
    // used.
    return m_texts.setMode(m_protocol ? m_protocol->getProtocolType() : vehicleType(), mode, subState);
}

bool TelemetryWidget::updateFLMSText(uchar state)
{
    return m_texts.setLandState(state);
}

bool TelemetryWidget::updateFLFSText(uchar state)
{
    return m_texts.setTaxiLandState(state);
}

QString TelemetryWidget::updateFCPText(uchar phase)
{
    return m_texts.setPhase(phase);
}

void TelemetryWidget::wheelEvent(QWheelEvent* event)
{
    // An accepted wheel event is not passed to the parent widget, so turning the wheel over the
    // page does not scroll what surrounds it.
    event->accept();
}
