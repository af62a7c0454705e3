#pragma once
// Base of the telemetry pages: keeps the first telemetry or airborne-data record of each
// package (loop thread), hands it to the page's decoder (GUI thread), and turns mode,
// landing, taxi-landing and phase bytes into texts. The decoded records go out through the
// page's feed, the bottom bar's key values and the compass state through its signals.
#include "imsghandler.h"
#include "telemetryfeed.h"
#include "zuprivatewidget.h"

#include <QCoreApplication>
#include <QMutex>
#include <QString>

#include <atomic>

class ZUFcsProtocolBase;

// The texts the mode operations set; pure so that every page and test shares one table.
struct FcsmTexts {
    QString modeText;
    QString subModeText;
    QString subStateText;
    QString phaseText;

    // vehicleType: 1 MR, 2 FW, 3 QP.
    bool setMode(PROTOCOL_TYPE vehicleType, uchar mode, uchar subState);
    bool setLandState(uchar state);
    bool setTaxiLandState(uchar state);
    QString setPhase(uchar phase);
    static QString gpsFixText(uchar fix);

    Q_DECLARE_TR_FUNCTIONS(TelemetryWidget)
};

class TelemetryWidget : public ZUPrivateWidget, public IMsgHandler {
    Q_OBJECT
public:
    enum { RecordCapacity = 256 };

    explicit TelemetryWidget(QWidget* parent);
    ~TelemetryWidget() override;

    virtual void setProtocol(ZUFcsProtocolBase* protocol);
    virtual void onTelemetryFrame(const uchar* data, uchar length, uchar id);
    // Loop thread: stores the first telemetry or airborne-data record lying wholly inside the
    // package (len bytes) and signals the GUI thread. One hand-over is pending at most: while
    // one waits, a newer record only replaces the stored one.
    void handleMessage(const tdu1* msg, int len, bool ok) override;
    virtual bool updateFCSMText(uchar mode, uchar subState);
    virtual bool updateFLMSText(uchar state);
    virtual bool updateFLFSText(uchar state);
    virtual QString updateFCPText(uchar phase);
    QString gpsFixText(uchar fix) const { return FcsmTexts::gpsFixText(fix); }

    ZUFcsProtocolBase* protocol() const { return m_protocol; }
    // Hand-overs signalled and not yet taken by the GUI thread (0 or 1).
    int pendingHandOvers() const { return m_pending.load() ? 1 : 0; }
    // The records this page decoded, for the pages that listen.
    TelemetryFeed* feed() { return &m_feed; }

signals:
    void receiverTelemetry();
    void updateCompassState(int state);
    void keyTeleItemUpdated(TelemetryKeyItem& item);

public slots:
    void onReceiverTelemetry();

protected:
    void wheelEvent(QWheelEvent* event) override;

    ZUFcsProtocolBase* m_protocol = nullptr;
    uchar m_recordId = 0;
    uchar m_recordLength = 0;
    uchar m_recordData[RecordCapacity] = {};
    FcsmTexts m_texts;
    QString& modeText = m_texts.modeText;
    QString& subModeText = m_texts.subModeText;
    QString& subStateText = m_texts.subStateText;
    QString& phaseText = m_texts.phaseText;
    QMutex m_recordLock;
    std::atomic<bool> m_pending { false };
    TelemetryFeed m_feed;
};
