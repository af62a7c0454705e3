/*
 * Makes the abstract root instantiable by adding clone() and an output string.
 */
#include "zuprotocoltalunobase.h"

const QString ZUProtocolTalunoBase::PROT_TYPE = QStringLiteral("ZUProtocolTalunoBase");

ZUProtocolTalunoBase::ZUProtocolTalunoBase() = default;

ZUProtocolBase* ZUProtocolTalunoBase::clone()
{
    auto* copy = new ZUProtocolTalunoBase;
    // Copies no receiver, header or features.
    copy->assign(this);
    return copy;
}

QString ZUProtocolTalunoBase::getOutputString() const
{
    return PROT_TYPE;
}
