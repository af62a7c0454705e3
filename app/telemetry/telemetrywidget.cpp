#include "telemetrywidget.h"

#include "ZUKVProtocol/zufcsprotocolbase.h"
#include "ZUKVProtocol/zutelemetrylayout.h"

#include <QCoreApplication>
#include <QWheelEvent>

#include <cstring>

namespace {

QString tr(const char* key)
{
    return QCoreApplication::translate("TelemetryWidget", key);
}

template <int N> const char* keyAt(const char* const (&keys)[N], int i)
{
    return i >= 0 && i < N ? keys[i] : nullptr;
}

QString keyOrNumber(const char* key, int v)
{
    return key ? tr(key) : QString::number(v);
}

QString unknown(int s)
{
    return QStringLiteral("%1: %2").arg(tr("MsgFCSMUnknown")).arg(s);
}

const char* const kHomeMr[]
    = { nullptr, "MsgFHMSStart", "MsgFHMSClimbing", "MsgFHMSOrient", "MsgFHMSHoming", "MsgFHMSHovering" };
const char* const kHomeFw[] = { "MsgFCSMHoming", "MsgFHFSHover" };
const char* const kWaypointFw[] = { "MsgFPMFFlyingtoWaypoint", "MsgFPMFHover" };
const char* const kWaypointMr[] = { nullptr, "MsgFPMMSlowHover", "MsgFPMMAdjustHeight", "MsgFPMMAdjustOrient",
    "MsgFPMMFlyingtoWaypoint", "MsgFPMMHoverWait", "MsgFPMMReadyHome", "MsgFPMMHoming" };
const char* const kRouteMr[] = { "MsgFLMSHeadingControl", "MsgFLMSLeteralOffsetControl" };
const char* const kRouteOther[]
    = { "MsgFLMSHeadingWaypoint", "MsgGNCLeteralOffsetControl", "MsgFLMSArriveWaypoint", "MsgFLMSAdjustOrient" };
const char* const kTakeOffMr[] = { nullptr, "MsgFTMSStartTakeOff", "MsgFTMSCLimbing", "MsgFTMSHover" };
const char* const kTakeOffQp[]
    = { nullptr, "MsgFTQSTakeOff", "MsgFTQSCLimbMR", "MsgFTQSHover", "MsgFTQSModeChanged", "MsgFTQSClimbFW" };
const char* const kHover[] = { nullptr, "MsgFCSMHoverLeft", "MsgFCSMHoverRight", "MsgFCSMHoverEight" };
const char* const kLand[] = { "MsgFLMSSlowDown", "MsgFLMSClambing", "MsgFLMSHoming", "MsgFLMSHover", "MsgFLMSDecline",
    "MsgFLMSLanded", "MsgFLMSAimDir" };
const char* const kTaxiLand[] = { nullptr, "MsgFLFSCruise", "MsgFLFSRampDown", "MsgFLFSThroughField", "MsgFLFSDecline",
    "MsgFLFSRool2Plan", "MsgFLFSLanded" };
const char* const kPhase[] = { nullptr, "MsgFCPGround", "MsgFCPTakeOff", "MsgFCPCruise", "MsgFCPLand" };
const char* const kGpsFix[] = { "LabGpsUnlocate", nullptr, "LabGps2DLocate", "LabGps3DLocate", "LabGpsPseudoDPLocate",
    "LabGpsRtkLocate", "LabGpsRtkHiLocate" };

struct YokeRow {
    const char* whenTrue;
    const char* otherwise;
};
const YokeRow kYoke[] = { { "MsgFCSMSurfaceRC", "MsgFCSMSurfaceRCFW" },
    { "MsgFCSMAtttitudeThrottleRC", "MsgFCSMAttitudeThrottleRCFW" },
    { "MsgFCSMAttitudeAirspeedRC", "MsgFCSMAttitudeAirspeedRCFW" }, { "MsgFCSMAttitudeRC", "MsgFCSMAttitudeRCMR" },
    { "MsgFCSMAttitudePositionRC", "MsgFCSMAttitudePositionRCMR" },
    { "MsgFCSMVelocityPositionRC", "MsgFCSMVelocityPositionRCMR" } };

} // namespace

bool FcsmTexts::setMode(int t, uchar mode, uchar subState)
{
    const int m = mode >> 4;
    const int s = mode & 0x0F;
    const QString number = QString::number(subState);
    auto set = [&](const char* modeKey, const QString& sub) {
        modeText = tr(modeKey);
        subModeText = sub;
    };
    switch (m) {
    case 1:
        set("MsgGNCWait", s == 0 ? tr("MsgFCSMGroundMantain") : s == 1 ? tr("MsgFCSMReadyToTakeOffRC") : unknown(s));
        subStateText = number;
        return true;
    case 2:
        if (s >= 1 && s <= 6) {
            const YokeRow& row = kYoke[s - 1];
            set("MsgGNCYoke", tr((s <= 3 ? t == 2 : t == 1) ? row.whenTrue : row.otherwise));
        } else {
            set("MsgGNCYoke", unknown(s));
        }
        subStateText = number;
        return true;
    case 3:
        set("MsgGNCHover", keyAt(kHover, s) ? tr(kHover[s]) : unknown(s));
        subStateText = number;
        return true;
    case 4:
        if (s == 0) {
            set("MsgGNCHome", tr(t == 2 ? "MsgGNCHome" : "MsgFCSMHomingFW"));
            subStateText = keyOrNumber(keyAt(kHomeFw, subState), subState);
        } else if (s == 1) {
            set("MsgGNCHome", tr("MsgGNCHome"));
            subStateText = keyOrNumber(keyAt(kHomeMr, subState), subState);
        } else if (s == 2) {
            set("MsgGNCHome", tr("MsgFCSMUrgentHomeFlameouted"));
        } else {
            set("MsgGNCHome", unknown(s));
            subStateText = number;
        }
        return true;
    case 5:
        if (s == 0) {
            set("MsgFPSWaypoint", tr(t == 2 ? "MsgFPSWaypoint" : "MsgFPSWaypointFW"));
            subStateText = keyOrNumber(keyAt(kWaypointFw, subState), subState);
        } else if (s == 1) {
            set("MsgFPSWaypoint", tr("MsgFPSWaypoint"));
            subStateText = keyOrNumber(keyAt(kWaypointMr, subState), subState);
        } else {
            set("MsgFPSWaypoint", number);
        }
        return true;
    case 6:
        set("MsgGNCRoute", tr("MsgGNCRoute"));
        subStateText = keyOrNumber(t == 1 ? keyAt(kRouteMr, subState) : keyAt(kRouteOther, subState), subState);
        return true;
    case 7:
        if (s == 1) {
            set("MsgGNCTakeOff", tr("MsgFCSMTakeOffMR"));
            subStateText = keyOrNumber(keyAt(kTakeOffMr, subState), subState);
        } else if (s == 2) {
            set("MsgGNCTakeOff", tr("MsgFCSMCatapultTakeOff"));
        } else if (s == 3) {
            set("MsgGNCTakeOff", tr("MsgFCSMTaxiingTakeOff"));
        } else if (s == 4) {
            set("MsgGNCTakeOff", tr("MsgFCSMTakeOff"));
            subStateText = keyOrNumber(keyAt(kTakeOffQp, subState), subState);
        } else {
            set("MsgGNCTakeOff", number);
        }
        return true;
    case 8:
        switch (s) {
        case 1:
            set("MsgGNCLand", tr(t == 1 ? "MsgFCSMLevelLand" : "MsgFCSMLevelLandMR"));
            return setLandState(subState);
        case 2:
            set("MsgGNCLand", tr(t == 1 ? "MsgFCSMTopLand" : "MsgFCSMTopLandMR"));
            return setLandState(subState);
        case 3:
            set("MsgGNCLand", tr(t == 1 ? "MsgFCSMHomeLand" : "MsgFCSMHomeLandMR"));
            return setLandState(subState);
        case 4:
            set("MsgGNCLand", tr("MsgFCSMRuleLand"));
            return setLandState(subState);
        case 5:
            set("MsgGNCLand", tr("MsgFCSMParachuteLand"));
            subStateText = number;
            return true;
        case 6:
            set("MsgGNCLand", tr("MsgFCSMTaxiingLand"));
            setTaxiLandState(subState);
            return true;
        default:
            set("MsgGNCLand", QStringLiteral("%1(%2)").arg(tr("MsgFCSMUnknown")).arg(s));
            subStateText = number;
            return true;
        }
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
    subStateText = keyOrNumber(key, state);
    return key != nullptr;
}

bool FcsmTexts::setTaxiLandState(uchar state)
{
    if (const char* key = keyAt(kTaxiLand, state)) {
        subStateText = tr(key);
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
    phaseText = tr(key ? key : "MsgFCPUnknown");
    return phaseText;
}

QString FcsmTexts::gpsFixText(uchar fix)
{
    const int kind = fix & 0x7F;
    const char* key = keyAt(kGpsFix, kind);
    QString text = key ? tr(key) : QString();
    if (kind != 0 && kind != 6)
        text += QStringLiteral(" | %1").arg(tr((fix & 0x80) ? "LabGpsHiLocate" : "LabGpsLowLocate"));
    return text;
}

TelemetryWidget::TelemetryWidget(QWidget* parent)
    : ZUPrivateWidget(parent, nullptr)
{
}

TelemetryWidget::~TelemetryWidget() = default;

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
    ZUFcsProtocolBase* protocol = m_protocol;
    if (!ok || !msg || !protocol || len < ZUTelemetry::RecordDataOffset) return;
    const uchar n = ZUProtocolBase::getFrameNum(msg);
    for (uchar i = 0; i < n; ++i) {
        uchar size = 0;
        const uchar* rec = ZUProtocolBase::getFrameAt(msg, i, size);
        if (!rec || rec < msg || rec + 2 > msg + len || rec + 2 + rec[1] > msg + len) return;
        if (protocol->isTelemetryData(rec[0]) || protocol->isAirborneData(rec[0])) {
            {
                QMutexLocker lock(&m_recordLock);
                m_recordId = rec[0];
                m_recordLength = rec[1];
                std::memcpy(m_recordData, rec + 2, rec[1]);
            }
            if (!m_pending.exchange(true)) emit receiverTelemetry();
            return;
        }
    }
}

void TelemetryWidget::onReceiverTelemetry()
{
    uchar data[RecordCapacity];
    uchar id;
    uchar length;
    {
        QMutexLocker lock(&m_recordLock);
        m_pending.store(false);
        id = m_recordId;
        length = m_recordLength;
        std::memcpy(data, m_recordData, length);
    }
    onTelemetryFrame(data, length, id);
}

bool TelemetryWidget::updateFCSMText(uchar mode, uchar subState)
{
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
    event->accept();
}
