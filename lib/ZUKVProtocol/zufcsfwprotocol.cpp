#include "zufcsfwprotocol.h"

const QString ZUFcsFwProtocol::PROT_TYPE = QStringLiteral("ZUFcsFwProtocol");

ZUFcsFwProtocol::~ZUFcsFwProtocol() = default;
