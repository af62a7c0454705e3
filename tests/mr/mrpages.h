#pragma once
// The multirotor pages as the conformance harness and the page tests make them.
#include "formcontract.h"
#include "layoutrows.h"
#include "mrangvelocityform.h"
#include "mrattitudeform.h"
#include "mrheightform.h"
#include "mrlocationform.h"
#include "paraconformance.h"
#include "zucontrols.h"
#include "zumrgimbalfollowform.h"
#include "zuspinbox.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <cstring>
#include <initializer_list>

namespace mrtest {

// Little-endian floats of a structure.
inline QByteArray floats(std::initializer_list<float> values)
{
    QByteArray b(int(values.size() * 4), '\0');
    int i = 0;
    for (float v : values)
        std::memcpy(b.data() + 4 * i++, &v, 4);
    return b;
}

using paratest::floatAt;
using paratest::StepCounter;

// The layout-table helpers are shared by every page test.
using layouttest::isKind;
using layouttest::shownText;

// The form-contract helpers are shared by every page test.
using formtest::tabSuccessors;

inline QList<paratest::PageUnderTest> pages()
{
    using paratest::kitOf;
    using paratest::pageFactory;
    return {
        { "MRAttitudeForm/MR", PROTOCOL_FCS_MR, pageFactory<MRAttitudeForm>, kitOf<MRAttitudeForm> },
        { "MRAttitudeForm/QP", PROTOCOL_FCS_QP, pageFactory<MRAttitudeForm>, kitOf<MRAttitudeForm> },
        { "MRAngleVelocityForm/MR", PROTOCOL_FCS_MR, pageFactory<MRAngleVelocityForm>, kitOf<MRAngleVelocityForm> },
        { "MRAngleVelocityForm/QP", PROTOCOL_FCS_QP, pageFactory<MRAngleVelocityForm>, kitOf<MRAngleVelocityForm> },
        { "MRHeightForm/MR", PROTOCOL_FCS_MR, pageFactory<MRHeightForm>, kitOf<MRHeightForm> },
        { "MRHeightForm/QP", PROTOCOL_FCS_QP, pageFactory<MRHeightForm>, kitOf<MRHeightForm> },
        { "MRLocationForm/MR", PROTOCOL_FCS_MR, pageFactory<MRLocationForm>, kitOf<MRLocationForm> },
        { "MRLocationForm/QP", PROTOCOL_FCS_QP, pageFactory<MRLocationForm>, kitOf<MRLocationForm> },
        { "ZuMRGimbalFollowForm/MR", PROTOCOL_FCS_MR, pageFactory<ZuMRGimbalFollowForm>, kitOf<ZuMRGimbalFollowForm> },
    };
}

} // namespace mrtest
