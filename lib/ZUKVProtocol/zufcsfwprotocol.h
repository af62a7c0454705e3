#pragma once
// Fixed-wing airframe: telemetry records 1, 2, 3, 4, 0x40 and 0xBB.
#include "zufcsprotocolbase.h"

class ZUKVPROTOCOL_EXPORT ZUFcsFwProtocol : public ZUFcsProtocolBase {
public:
    static const QString PROT_TYPE;

    ZUFcsFwProtocol();
    ~ZUFcsFwProtocol() override;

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
    // data is the record data.
    int fromBuffer(const uchar* data, uchar length) override;
    bool isExtern() const override;
};
