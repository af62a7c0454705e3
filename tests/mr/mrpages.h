#pragma once
// The multirotor pages as the conformance harness and the page tests make them.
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

// Little-endian floats of a structure, and one read back.
inline QByteArray floats(std::initializer_list<float> values)
{
    QByteArray b(int(values.size() * 4), '\0');
    int i = 0;
    for (float v : values)
        std::memcpy(b.data() + 4 * i++, &v, 4);
    return b;
}

inline float floatAt(const QByteArray& b, int offset)
{
    float v;
    std::memcpy(&v, b.constData() + offset, 4);
    return v;
}

// Counts the batch reports of a page.
struct StepCounter : IDownUpTaskHandler {
    void onTaskStepSucceeded(bool) override { ++ok; }
    void onTaskStepFailed(bool) override { ++failed; }
    bool startDownloadAll() override { return true; }
    bool startUploadAll() override { return true; }
    int ok = 0;
    int failed = 0;
};

// The layout-table helpers are shared by every page test.
using layouttest::isKind;
using layouttest::shownText;

// The next widget the tab key reaches.
inline QWidget* nextTabStop(QWidget* w)
{
    QWidget* n = w->nextInFocusChain();
    while (n != w && !(n->focusPolicy() & Qt::TabFocus))
        n = n->nextInFocusChain();
    return n;
}

// Where the tab key goes from each widget of the chain but the last, by object name: the chain
// without its first name when the order holds.
inline QStringList tabSuccessors(QWidget* page, const QStringList& chain)
{
    QStringList next;
    for (int i = 0; i + 1 < chain.size(); ++i)
        next << nextTabStop(page->findChild<QWidget*>(chain[i]))->objectName();
    return next;
}

inline QList<paratest::PageUnderTest> pages()
{
    auto attitude = [](const QString& kv, int type) {
        paratest::prepareRegistry(type);
        auto* page = new MRAttitudeForm(nullptr, nullptr, kv);
        page->setProtocol(paratest::protocolOf(type));
        return static_cast<QWidget*>(page);
    };
    auto attitudeKit = [](QWidget* w) { return static_cast<MRAttitudeForm*>(w)->kit(); };
    auto angleVelocity = [](const QString& kv, int type) {
        paratest::prepareRegistry(type);
        auto* page = new MRAngleVelocityForm(nullptr, nullptr, kv);
        page->setProtocol(paratest::protocolOf(type));
        return static_cast<QWidget*>(page);
    };
    auto angleVelocityKit = [](QWidget* w) { return static_cast<MRAngleVelocityForm*>(w)->kit(); };
    auto height = [](const QString& kv, int type) {
        paratest::prepareRegistry(type);
        auto* page = new MRHeightForm(nullptr, nullptr, kv);
        page->setProtocol(paratest::protocolOf(type));
        return static_cast<QWidget*>(page);
    };
    auto heightKit = [](QWidget* w) { return static_cast<MRHeightForm*>(w)->kit(); };
    auto location = [](const QString& kv, int type) {
        paratest::prepareRegistry(type);
        auto* page = new MRLocationForm(nullptr, nullptr, kv);
        page->setProtocol(paratest::protocolOf(type));
        return static_cast<QWidget*>(page);
    };
    auto locationKit = [](QWidget* w) { return static_cast<MRLocationForm*>(w)->kit(); };
    auto gimbal = [](const QString& kv, int type) {
        paratest::prepareRegistry(type);
        auto* page = new ZuMRGimbalFollowForm(nullptr, nullptr, kv);
        page->setProtocol(paratest::protocolOf(type));
        return static_cast<QWidget*>(page);
    };
    auto gimbalKit = [](QWidget* w) { return static_cast<ZuMRGimbalFollowForm*>(w)->kit(); };
    return {
        { "MRAttitudeForm/MR", 1, attitude, attitudeKit },
        { "MRAttitudeForm/QP", 3, attitude, attitudeKit },
        { "MRAngleVelocityForm/MR", 1, angleVelocity, angleVelocityKit },
        { "MRAngleVelocityForm/QP", 3, angleVelocity, angleVelocityKit },
        { "MRHeightForm/MR", 1, height, heightKit },
        { "MRHeightForm/QP", 3, height, heightKit },
        { "MRLocationForm/MR", 1, location, locationKit },
        { "MRLocationForm/QP", 3, location, locationKit },
        { "ZuMRGimbalFollowForm/MR", 1, gimbal, gimbalKit },
    };
}

} // namespace mrtest
