#pragma once
// The multirotor pages as the conformance harness and the page tests make them.
#include "mrattitudeform.h"
#include "paraconformance.h"

namespace mrtest {

inline QList<paratest::PageUnderTest> pages()
{
    auto attitude = [](const QString& kv, int type) {
        paratest::prepareRegistry(type);
        auto* page = new MRAttitudeForm(nullptr, nullptr, kv);
        page->setProtocol(paratest::protocolOf(type));
        return static_cast<QWidget*>(page);
    };
    auto attitudeKit = [](QWidget* w) { return static_cast<MRAttitudeForm*>(w)->kit(); };
    return {
        { "MRAttitudeForm/MR", 1, attitude, attitudeKit },
        { "MRAttitudeForm/QP", 3, attitude, attitudeKit },
    };
}

} // namespace mrtest
