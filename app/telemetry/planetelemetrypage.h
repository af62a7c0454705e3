#pragma once
// What the fixed-wing and the quad-plane telemetry pages share: the form built from the page's
// table, the record dispatch by id and exact length, the decoding of every record kind through
// the shared layouts into the form, the key item and the dispatched record, the compass state
// and the two analysis charts. The pages give their table, texts and family.
#include "planetelemetrydecode.h"
#include "planetelemetryform.h"
#include "telemetryrecordpage.h"

#include <QRect>

class PlaneTelemetryPage : public TelemetryRecordPage {
    Q_OBJECT
public:
    ~PlaneTelemetryPage() override;

    void retranslate() override;
    bool reservedDomOp(QJsonObject& jsonNode, bool flag) override;

    const PlaneTelemetryForm& form() const { return m_form; }
    // Keys translated at run time in the page's context besides the form's: decoder texts, the
    // analysis tab's captions.
    static QStringList runtimeKeys();

protected:
    // family: PROTOCOL_FCS_FW or PROTOCOL_FCS_QP.
    PlaneTelemetryPage(QWidget* parent, const PlaneTelemetryForm& form, PROTOCOL_TYPE family);
    // The record dispatch: a known id with its exact length goes to its decoder.
    void decodeRecord(const uchar* data, uchar length, uchar id);
    void showRecords() override;
    void apply(const TeleTexts& texts) override;

private:
    template <class L> void route(const uchar* data, uchar length, uchar id);
    template <class L> void decodeHighRate(const uchar* data, quint8 dataSource);
    template <class L> void decodeLowRate(const uchar* data);
    template <class L> void decodeSmartBattery(const uchar* data, int batteryOffset, quint8 dataSource);
    template <class L> void decodeSensorState(const uchar* data);
    template <class L> void decodeGnssInfo(const uchar* data);
    template <class L> void dispatch(DispatchedTelemetryData::Part part);
    // The newest blocks into the form, when shown.
    template <class L> void showHighRate();
    void showTrailing();
    void setupForm();
    QString text(const char* key) const;

    PlaneTelemetryForm m_form;
    PROTOCOL_TYPE m_family;
    teledecode::BlockRules m_rules;
    QList<QPair<QWidget*, const char*>> m_captions; // retranslated captions with their keys
    quint8 m_lastHighRate[sizeof(tQpHfTelemetry)] = {};
    tTelemetryExtern m_lastLowRate;
    tSmartBattery m_lastSmartBattery;
    tTelemetrySensor m_lastSensorState;
    tTelemetryGpsAdd m_lastGnssInfo;
    ShownBlock m_shownHighRate;
    ShownBlock m_shownLowRate;
    ShownBlock m_shownSmartBattery;
    ShownBlock m_shownSensorState;
    ShownBlock m_shownGnssInfo;
};
