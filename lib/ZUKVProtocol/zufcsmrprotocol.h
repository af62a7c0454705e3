#pragma once
// Multirotor airframe: telemetry records 9, 10, 11, 12, 0x48 and 0xBB.
#include "zufcsprotocolbase.h"

class ZUKVPROTOCOL_EXPORT ZUFcsMrProtocol : public ZUFcsProtocolBase {
public:
    static const QString PROT_TYPE;

    ZUFcsMrProtocol();
    ~ZUFcsMrProtocol() override;

    ZUProtocolBase* clone() override;
    void init() override;
    bool addFeature(uint id) override;
    int change2RealValue(const uchar* package) override;
    bool isHeaderDataChanged() override;
    QString getOutputString() const override;

    uchar packageBaseSize() const override;
    uchar packageExternSize() const override;
    uchar pdrPackageSize() const override;
    bool isTelemetryData(uchar id) const override;
    bool isTelemetryDataBase(uchar id) const override;
    bool isTelemetryDataExtern(uchar id) const override;
    // data is a whole package here (record data at data + 5).
    int fromBuffer(const uchar* data, uchar length) override;
    bool isExtern() const override;
};
