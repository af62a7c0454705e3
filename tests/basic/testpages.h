/*
 * Supplies ready-made pages and page factories for the kit tests. AttitudeTestPage and
 * TwinGroupTestPage create their widgets by hand, describe them in a ZuParaPageDesc, and then
 * create, bind and configure a kit; a callback may change the description just before that. The
 * factory functions wrap the program's own pages, and two of them change the shared controller
 * version for a moment and put it back. conformancePages pairs factories with functions that
 * return the page's kit, one row per page and vehicle type.
 */
#pragma once
// Pages of the kit tests: a registry-road page on the real MRAttitudeCtrlPara structure, and
// the factories of the pages that pass the conformance test.
#include "basicfeatureform.h"
#include "extprefparaform.h"
#include "paraconformance.h"
#include "payloadparaform.h"
#include "vibanalyzeform.h"
#include "yokemodecfgform.h"
#include "zucontrols.h"
#include "zukeldroinstance.h"
#include "zulabels.h"
#include "zuspinbox.h"
#include "zuxboxjsparaform.h"

#include <QGridLayout>
#include <QLabel>

#include <functional>

namespace paratest {

// Four attitude gains on the registry road: no timer, one structure, one batch step.
class AttitudeTestPage : public ZUPrivateWidget, public DownUpTaskItem {
public:
    // adjust: changes the page's tables before the kit is built.
    AttitudeTestPage(const QString& kvconfig, PROTOCOL_TYPE vehicleType,
        ZuTransferOptions options = ZuTransferOptions(), const std::function<void(ZuParaPageDesc&)>& adjust = {})
        : ZUPrivateWidget(nullptr, nullptr)
    {
        auto* grid = new QGridLayout(this);
        auto* group = new ZuGroupBox(this);
        group->setObjectName(QStringLiteral("group_AttitudeSensitivity"));
        grid->addWidget(group, 0, 0, 1, 3);
        auto* inner = new QGridLayout(group);
        // Each row holds the object name of the spin box, the caption key and the object name of
        // the range label. The same strings appear again in the field descriptions below and must
        // match them, since the page has no other link between a widget and its field.
        const char* rows[4][3] = { { "spinBox_PitchContrlValue", "LabPitchContrl", "label_PitchContrlRange" },
            { "spinBox_RollContrlValue", "LabRollContrl", "label_RollContrlRange" },
            { "spinBox_YawContrlValue", "LabYawContrl", "label_YawContrlRange" },
            { "spinBox_YawLimitSpeedValue", "LabYawLimitSpeed", "label_YawLimitSpeedRange" } };
        for (int i = 0; i < 4; ++i) {
            auto* caption = new QLabel(QLatin1String(rows[i][1]), group);
            // The caption key serves as both the first text and the object name.
            caption->setObjectName(QLatin1String(rows[i][1]));
            auto* box = new ZUDboubleSpinBox(group);
            box->setObjectName(QLatin1String(rows[i][0]));
            auto* range = new QLabel(group);
            range->setObjectName(QLatin1String(rows[i][2]));
            inner->addWidget(caption, i, 0);
            inner->addWidget(box, i, 1);
            inner->addWidget(range, i, 2);
        }
        // These strings name the widgets and also fill the group description. They are literals,
        // so the pointers stay valid after this local array is gone.
        const char* names[5] = { "label_AttitudeSensitivityDataIcon", "btn_AttitudeSensitivityDownload",
            "btn_AttitudeSensitivityUpload" };
        auto* dot = new ZuTwinkleLabel(this);
        dot->setObjectName(QLatin1String(names[0]));
        auto* down = new ZuIconButton(this);
        down->setObjectName(QLatin1String(names[1]));
        auto* up = new ZuIconButton(this);
        up->setObjectName(QLatin1String(names[2]));
        grid->addWidget(dot, 1, 0);
        grid->addWidget(down, 1, 1);
        grid->addWidget(up, 1, 2);

        // Shared recipe for the three gains: a 32-bit float with scale 10, a scaled range and a
        // "KP" configuration entry. The speed limit is written out separately because it takes
        // neither the scale nor the scaled range.
        auto kp = [](int offset, const char* box, const char* caption, const char* range, const char* group) {
            return ZuParaField(offset, ZuWire::F32)
                .shown(box, caption, range)
                .scaled(10)
                .config("KP", group)
                .scaledRange();
        };
        ZuParaPageDesc desc;
        desc.context = "MRAttitudeForm";
        desc.titleKey = "MsgMRAttitudeForm";
        desc.configElement = "MRAttitudeForm";
        // Structure id 17 is 36 bytes long, room for nine floats, of which four are described. The
        // last one starts at 32 and ends at 32 + 4 = 36, exactly the structure's size. The 0 after
        // the message key is the index into desc.groups.
        desc.structs = { { "MRAttitudeCtrlPara", 17, 36, "MsgMRAttitude", 0,
            {
                kp(0, "spinBox_PitchContrlValue", "LabPitchContrl", "label_PitchContrlRange", "Pitch"),
                kp(12, "spinBox_RollContrlValue", "LabRollContrl", "label_RollContrlRange", "Roll"),
                kp(24, "spinBox_YawContrlValue", "LabYawContrl", "label_YawContrlRange", "Yaw"),
                ZuParaField(32, ZuWire::F32)
                    .shown("spinBox_YawLimitSpeedValue", "LabYawLimitSpeed", "label_YawLimitSpeedRange")
                    .config("Limit", "Yaw"),
            },
            {}, {} } };
        // The trailing { 0 } is the group's chain, an index into desc.structs; batchGroups below
        // holds an index into desc.groups instead.
        desc.groups
            = { { "group_AttitudeSensitivity", "GpbAttitudeSensitivity", names[0], names[1], names[2], { 0 } } };
        desc.batchGroups = { 0 };
        // The caller's options are copied first and the refusal text is set afterwards, so a
        // refusedTextKey passed in by the caller is replaced. Use adjust to change it.
        desc.options = options;
        desc.options.refusedTextKey = "MsgUploadingMRAttitudeParaFailed";
        desc.log.downloadRequest = "Download MR Attitude parameter[%s]";
        desc.log.downloadOk = "Successful to download MR Attitude parameter[%s]";
        desc.log.downloadFailed = "Failed to download MR Attitude parameter[%s]";
        desc.log.uploadRequest = "Upload MR Attitude parameter[%s][%s]";
        desc.log.uploadResult = "%s to upload MR Attitude parameter[%s]";
        // Runs after all defaults so that it can override any of them, and before the kit is made
        // from the description. An empty function has to be skipped, as calling it would throw.
        if (adjust) adjust(desc);
        kit = new ZuParaPageKit(this, *this, m_step, desc);
        kit->bindWidgets(kvconfig);
        kit->setProtocol(protocolOf(vehicleType));
    }
    void setTaskMode(DownUpTaskMode mode) override
    {
        // The base item and the kit are both told the mode; dropping either call would leave the
        // two out of step.
        DownUpTaskItem::setTaskMode(mode);
        kit->setTaskMode(mode);
    }
    int taskStepCount(bool d) override { return kit->taskStepCount(d); }
    bool startTaskStep(bool d, int step) override { return kit->startTaskStep(d, step); }
    bool saveParaToFile(QJsonObject& json) override { return kit->saveToJson(json); }
    bool loadParaFromFile(QJsonObject json, bool realLoad) override { return kit->loadFromJson(json, realLoad); }

    ZuParaPageKit* kit;
};

// The payload page on a model-5 controller with firmware 2.19.0 (both groups active).
inline QWidget* payloadPage(const QString& kv, PROTOCOL_TYPE type)
{
    // The page is made under whatever version is current and learns of model 5 only through
    // updateGNCVerType, so that call has to sit between the two setGNCVer calls.
    auto* page = makePage<PayloadParaForm>(kv, type);
    // A copy, not a reference: the shared version is overwritten two lines further on, and this
    // value is needed to restore it.
    const tVer before = *ZuKeldroInstance::instance()->getGNCVer();
    // A type code of 1 gives controller code 41, a type code of 3 gives 43. The quint8 cast is
    // needed because brace initialisation does not accept a narrowing int.
    const tVer model5 { quint8(40 + protocolTypeCode(type)), 2, 19, 0 };
    ZuKeldroInstance::instance()->setGNCVer(&model5);
    page->updateGNCVerType();
    ZuKeldroInstance::instance()->setGNCVer(&before);
    return page;
}

// The extended-peripherals page on a model-3 controller (code 9 + protocolTypeCode(type) - 1) with firmware
// 2.18.9: every group of the vehicle type active.
inline QWidget* extPrefPage(const QString& kv, PROTOCOL_TYPE type)
{
    prepareRegistry(type);
    const tVer before = *ZuKeldroInstance::instance()->getGNCVer();
    const tVer model3 { quint8(8 + protocolTypeCode(type)), 2, 18, 9 };
    // Unlike in payloadPage, the version is in place before the page is constructed and stays
    // until its protocol is set, so both steps run under model 3. A type code of 1 gives 8 + 1 =
    // 9.
    ZuKeldroInstance::instance()->setGNCVer(&model3);
    auto* page = new ExtPrefParaForm(nullptr, nullptr, kv);
    page->setProtocol(protocolOf(type));
    // The version is shared by the whole process; leaving model 3 in it would change the pages
    // that later tests make.
    ZuKeldroInstance::instance()->setGNCVer(&before);
    return page;
}

// The basic flight-profile page made for the vehicle type.
inline QWidget* basicFeaturePage(const QString& kv, PROTOCOL_TYPE type)
{
    return makePage<BasicFeatureForm>(kv, type, type);
}

// Each row gives a label, the vehicle type, a factory and a function that returns the kit. The two
// must name the same page class, because the kit function gets a plain QWidget and, as in the
// attitude row, casts it back. A page that depends on the controller version needs a factory of
// its own, like payloadPage; the others can use pageFactory.
inline QList<PageUnderTest> conformancePages()
{
    return {
        { "VIBAnalyzeForm/MR", PROTOCOL_FCS_MR, pageFactory<VIBAnalyzeForm>, kitOf<VIBAnalyzeForm> },
        { "VIBAnalyzeForm/FW", PROTOCOL_FCS_FW, pageFactory<VIBAnalyzeForm>, kitOf<VIBAnalyzeForm> },
        { "PayloadParaForm/MR", PROTOCOL_FCS_MR, payloadPage, kitOf<PayloadParaForm> },
        { "PayloadParaForm/FW", PROTOCOL_FCS_FW, payloadPage, kitOf<PayloadParaForm> },
        { "PayloadParaForm/QP", PROTOCOL_FCS_QP, payloadPage, kitOf<PayloadParaForm> },
        { "ZuXBOXJSParaForm/QP", PROTOCOL_FCS_QP, pageFactory<ZuXBOXJSParaForm>, kitOf<ZuXBOXJSParaForm> },
        { "ExtPrefParaForm/MR", PROTOCOL_FCS_MR, extPrefPage, kitOf<ExtPrefParaForm>, {}, {}, {}, {}, true },
        { "ExtPrefParaForm/FW", PROTOCOL_FCS_FW, extPrefPage, kitOf<ExtPrefParaForm>, {}, {}, {}, {}, true },
        { "BasicFeatureForm/MR", PROTOCOL_FCS_MR, basicFeaturePage, kitOf<BasicFeatureForm> },
        { "BasicFeatureForm/FW", PROTOCOL_FCS_FW, basicFeaturePage, kitOf<BasicFeatureForm> },
        { "BasicFeatureForm/QP", PROTOCOL_FCS_QP, basicFeaturePage, kitOf<BasicFeatureForm> },
        { "YokeModeCfgForm/MR", PROTOCOL_FCS_MR, pageFactory<YokeModeCfgForm>, kitOf<YokeModeCfgForm> },
        { "YokeModeCfgForm/FW", PROTOCOL_FCS_FW, pageFactory<YokeModeCfgForm>, kitOf<YokeModeCfgForm> },
        { "YokeModeCfgForm/QP", PROTOCOL_FCS_QP, pageFactory<YokeModeCfgForm>, kitOf<YokeModeCfgForm> },
        { "AttitudeTestPage/MR", PROTOCOL_FCS_MR,
            [](const QString& kv, PROTOCOL_TYPE type) {
                // The registry is prepared for the type first, as this page works on a registry
                // structure.
                prepareRegistry(type);
                return static_cast<QWidget*>(new AttitudeTestPage(kv, type));
            },
            [](QWidget* w) { return static_cast<AttitudeTestPage*>(w)->kit; } },
    };
}

// Two groups of one integer field each on made-up ids, kept as own copies (no registry entry
// needed): group 0 "TwinA" (id 300, a u16 at 0 behind a 2-byte header), group 1 "TwinB"
// (id 301, one u8). edit adjusts the description before the kit is made.
class TwinGroupTestPage : public ZUPrivateWidget, public DownUpTaskItem {
public:
    // Public, so that tests can refer to the two structures by id without repeating the numbers.
    enum { IdA = 300, IdB = 301 };
    TwinGroupTestPage(
        const QString& kvconfig, PROTOCOL_TYPE vehicleType, const std::function<void(ZuParaPageDesc&)>& edit = {})
        : ZUPrivateWidget(nullptr, nullptr)
    {
        auto* grid = new QGridLayout(this);
        // One row per group: box, spin box, caption, dot, download button, upload button. Both
        // loop and group descriptions read this table, but the field descriptions repeat the spin
        // box and caption names as literals, so a rename has to be made in both places.
        const char* names[2][6] = { { "group_TwinA", "spinBox_TwinA", "label_TwinA", "label_TwinADataIcon",
                                        "btn_TwinADownload", "btn_TwinAUpload" },
            { "group_TwinB", "spinBox_TwinB", "label_TwinB", "label_TwinBDataIcon", "btn_TwinBDownload",
                "btn_TwinBUpload" } };
        for (int g = 0; g < 2; ++g) {
            auto* group = new ZuGroupBox(this);
            group->setObjectName(QLatin1String(names[g][0]));
            auto* inner = new QGridLayout(group);
            auto* box = new ZUSpinBox(group);
            box->setObjectName(QLatin1String(names[g][1]));
            auto* caption = new QLabel(QLatin1String(names[g][2]), group);
            caption->setObjectName(QLatin1String(names[g][2]));
            inner->addWidget(caption, 0, 0);
            inner->addWidget(box, 0, 1);
            auto* dot = new ZuTwinkleLabel(this);
            dot->setObjectName(QLatin1String(names[g][3]));
            auto* down = new ZuIconButton(this);
            down->setObjectName(QLatin1String(names[g][4]));
            auto* up = new ZuIconButton(this);
            up->setObjectName(QLatin1String(names[g][5]));
            grid->addWidget(group, g, 0);
            grid->addWidget(dot, g, 1);
            grid->addWidget(down, g, 2);
            grid->addWidget(up, g, 3);
        }
        ZuParaPageDesc desc;
        desc.context = "TwinGroupTestPage";
        desc.titleKey = "MsgTwinGroupTestPage";
        desc.configElement = "TwinGroupTestPage";
        // The cross references have to agree: TwinA carries group 0 and group 0 chains structure
        // 0, TwinB does the same with 1. TwinA is 4 bytes long, its u16 filling bytes 2 and 3
        // behind the header; TwinB is a single byte at offset 0.
        desc.structs = { { "TwinA", IdA, 4, "MsgTwinA", 0,
                             { ZuParaField(2, ZuWire::U16).shown("spinBox_TwinA", "label_TwinA").intRange(1000, 0, 1) },
                             {}, {} },
            { "TwinB", IdB, 1, "MsgTwinB", 1,
                { ZuParaField(0, ZuWire::U8).shown("spinBox_TwinB", "label_TwinB").intRange(100, 0, 1) }, {}, {} } };
        desc.groups = { { names[0][0], "GpbTwinA", names[0][3], names[0][4], names[0][5], { 0 } },
            { names[1][0], "GpbTwinB", names[1][3], names[1][4], names[1][5], { 1 } } };
        desc.batchGroups = { 0, 1 };
        // Set before edit runs, so a test can still choose another storage or collect mode.
        desc.options.storage = ZuTransferOptions::OwnCopies;
        desc.options.collect = ZuTransferOptions::PageCopy;
        if (edit) edit(desc);
        kit = new ZuParaPageKit(this, *this, m_step, desc);
        kit->bindWidgets(kvconfig);
        kit->setProtocol(protocolOf(vehicleType));
    }
    // Only the mode and the steps are passed on to the kit. The JSON export and import are not
    // overridden here, unlike in AttitudeTestPage.
    void setTaskMode(DownUpTaskMode mode) override
    {
        DownUpTaskItem::setTaskMode(mode);
        kit->setTaskMode(mode);
    }
    int taskStepCount(bool d) override { return kit->taskStepCount(d); }
    bool startTaskStep(bool d, int step) override { return kit->startTaskStep(d, step); }

    ZuParaPageKit* kit;
};

} // namespace paratest
