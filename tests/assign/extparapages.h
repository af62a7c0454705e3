#pragma once
// The extended-parameter tab as the conformance harness and the tab's tests make it.
#include "paraconformance.h"
#include "zuacextparaform.h"
#include "zukeldroinstance.h"

namespace assigntest {

inline void setFirmware(quint8 code, quint8 major = 2, quint8 minor = 19, quint8 patch = 0)
{
    const tVer v { code, major, minor, patch };
    ZuKeldroInstance::instance()->setGNCVer(&v);
}

// The tab on a controller of the given firmware code (41: model 4).
inline paratest::PageFactory extParaOn(quint8 code)
{
    return [code](const QString& kv, PROTOCOL_TYPE type) {
        paratest::prepareRegistry(type);
        setFirmware(code);
        auto* page = new ZuACExtParaForm(nullptr, nullptr, kv);
        page->setProtocol(paratest::protocolOf(type));
        page->updateGNCVerType();
        return static_cast<QWidget*>(page);
    };
}

inline QList<paratest::PageUnderTest> extParaPages()
{
    return { { "ZuACExtParaForm MR", PROTOCOL_FCS_MR, extParaOn(41), paratest::kitOf<ZuACExtParaForm> },
        { "ZuACExtParaForm FW", PROTOCOL_FCS_FW, extParaOn(47), paratest::kitOf<ZuACExtParaForm> } };
}

} // namespace assigntest
