#include "zufcsmrprotocol.h"

const QString ZUFcsMrProtocol::PROT_TYPE = QStringLiteral("ZUFcsMrProtocol");

ZUFcsMrProtocol::~ZUFcsMrProtocol() = default;
