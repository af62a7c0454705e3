#pragma once
// Plain protocol object with the root behaviour and header.
#include "zuprotocolbase.h"

class ZUKVPROTOCOL_EXPORT ZUProtocolTalunoBase : public ZUProtocolBase {
public:
    static const QString PROT_TYPE;

    ZUProtocolTalunoBase();

    ZUProtocolBase* clone() override;
    QString getOutputString() const override;
};
