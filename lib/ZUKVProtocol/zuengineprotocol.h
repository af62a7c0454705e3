#pragma once
// Engine device protocol: header bytes 44 5A.
#include "zuprotocolbase.h"

class ZUKVPROTOCOL_EXPORT ZUEngineProtocol : public ZUProtocolBase {
public:
    static const QString PROT_TYPE;
    static constexpr PROTOCOL_TYPE PROTOCOLTYPE = PROTOCOL_ENGINE;
    static const quint16 HeaderWord = 0x5A44;

    ZUEngineProtocol();

    ZUProtocolBase* clone() override;
    bool isHeaderDataChanged() override;
    // The values of record 0 of the received package as one text line.
    QString getOutputString() const override;
};
