#pragma once
// VTOL quad-plane airframe: telemetry records 5, 6, 7, 8, 0x44 and 0xBB.
#include "zufcsfwprotocol.h"

class ZUKVPROTOCOL_EXPORT ZUFcsQpProtocol : public ZUFcsFwProtocol {
public:
    static const QString PROT_TYPE;

    ZUFcsQpProtocol();
    ~ZUFcsQpProtocol() override;

    ZUProtocolBase* clone() override;
    void init() override;
    bool addFeature(uint id) override;
    int change2RealValue(const uchar* package) override;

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
