#include "zupageregistry.h"

#include "zudownupalltask.h"
#include "zuparafileexchange.h"

#include "msglooper.h"
#include "telemetrywidget.h"
#include "zuparapagekit.h"
#include "zuprivatewidget.h"

#include <QEventLoop>
#include <QTimer>

#if __has_include("mrtelemetrycfgpageform.h")
#include "mrtelemetrycfgpageform.h"
#define KV_HAVE_MR_TELEMETRY 1
#endif
#if __has_include("fwtelemetrycfgpageform.h")
#include "fwtelemetrycfgpageform.h"
#define KV_HAVE_FW_TELEMETRY 1
#endif
#if __has_include("qptelemetrycfgpageform.h")
#include "qptelemetrycfgpageform.h"
#define KV_HAVE_QP_TELEMETRY 1
#endif
#if __has_include("mrparacfgpageform.h")
#include "mrparacfgpageform.h"
#define KV_HAVE_MR_PARA 1
#endif
#if __has_include("gncverinfopageform.h")
#include "gncverinfopageform.h"
#define KV_HAVE_VERSION_PAGE 1
#endif
#if __has_include("basiccfgpageform.h")
#include "assigncontrolform.h"
#include "basiccfgpageform.h"
#include "zuassigncontrolfwqpform.h"
#define KV_HAVE_BASIC 1
#endif
#if __has_include("zudevparapageform.h")
#include "zudevparapageform.h"
#define KV_HAVE_DEV_PARA 1
#endif
#if __has_include("fwparacfgpageform.h")
#include "fwparacfgpageform.h"
#define KV_HAVE_FW_PARA 1
#endif
#if __has_include("advancedcfgpageform.h")
#include "advancedcfgpageform.h"
#define KV_HAVE_ADVANCED 1
#endif
#if __has_include("calimagpageform.h")
#include "calimagpageform.h"
#define KV_HAVE_CALI_MAG 1
#endif

namespace {

// A container in the batch and the parameter file: its slot takes its transfers, its part its
// import message and flag, each of its kits a copy hook.
template <class Container> Container* inBatch(Container* page, const ZuPageHost& host, ZuDownUpAllTask::Slot slot)
{
    page->setChildTaskHandler(host.batch->proxy(slot));
    host.batch->setItem(slot, page);
    return page;
}

template <class Container>
void fileJoin(Container* page, ZuParaFileExchange& file, ZuParaFileExchange::Part part, ZuDownUpAllTask::Slot slot)
{
    file.setPart(part,
        { page, [page] { return page->importMsg(); }, [page](bool flag) { page->importFlag = flag; },
            ZuDownUpAllTask::uploadsSlot(slot) });
    for (ZuParaPageKit* kit : page->kits())
        file.addCopyHook(ZuParaFileExchange::pageCopyHook(kit));
}

// A page made on its parent alone.
template <class Page> ZUPrivateWidget* madeOn(const ZuPageHost& host)
{
    return new Page(host.parent);
}

// A container with no page for this vehicle type yet: the entry says so (null).
template <class Container> ZUPrivateWidget* unlessEmpty(Container* page)
{
    if (!page->children().pages().empty()) return page;
    delete page;
    return nullptr;
}

#if defined(KV_HAVE_MR_TELEMETRY)
constexpr ZuPageRegistry::Factory makeMrTelemetryPage = madeOn<MRTelemetryCfgPageForm>;
#else
constexpr ZuPageRegistry::Factory makeMrTelemetryPage = nullptr;
#endif

#if defined(KV_HAVE_FW_TELEMETRY)
constexpr ZuPageRegistry::Factory makeFwTelemetryPage = madeOn<FWTelemetryCfgPageForm>;
#else
constexpr ZuPageRegistry::Factory makeFwTelemetryPage = nullptr;
#endif

#if defined(KV_HAVE_QP_TELEMETRY)
constexpr ZuPageRegistry::Factory makeQpTelemetryPage = madeOn<QPTelemetryCfgPageForm>;
#else
constexpr ZuPageRegistry::Factory makeQpTelemetryPage = nullptr;
#endif

#if defined(KV_HAVE_BASIC)
ZUPrivateWidget* makeBasicPage(const ZuPageHost& host)
{
    auto* basic = inBatch(new BasicCfgPageForm(host.parent, host.looper, 0), host, ZuDownUpAllTask::SlotBasic);
    QObject::connect(basic, &BasicCfgPageForm::sigUploadTelcCycle, host.hub, &ZuPageHub::telemetryPeriodSet);
    return basic;
}

void basicFile(ZUPrivateWidget* page, ZuParaFileExchange& file)
{
    if (auto* basic = qobject_cast<BasicCfgPageForm*>(page))
        fileJoin(basic, file, ZuParaFileExchange::PartBasic, ZuDownUpAllTask::SlotBasic);
}

QWidget* assignRowOf(ZUPrivateWidget* page)
{
    auto* basic = qobject_cast<BasicCfgPageForm*>(page);
    return basic ? basic->rowPage(BasicCfgPageForm::RowAssign) : nullptr;
}

// A live ESC calibration is released; the live-tuning forms are locked and their outputs
// released.
void basicLinkLost(ZUPrivateWidget* page)
{
    QWidget* row = assignRowOf(page);
    if (auto* assign = qobject_cast<AssignControlForm*>(row)) assign->onLinkLost();
    if (auto* fwqp = qobject_cast<ZuAssignControlFwQpForm*>(row)) fwqp->lockOutputs();
}

// Closing mid-calibration: the ESC outputs are released, and their release awaited.
void basicClosing(ZUPrivateWidget* page, int waitMs)
{
    auto* assign = qobject_cast<AssignControlForm*>(assignRowOf(page));
    if (!assign) return;
    QEventLoop wait;
    bool answered = false;
    const QMetaObject::Connection c = QObject::connect(assign, &AssignControlForm::sigEscReleased, &wait, [&] {
        answered = true;
        wait.quit();
    });
    if (assign->releaseEsc() && !answered) {
        QTimer::singleShot(waitMs, &wait, &QEventLoop::quit);
        wait.exec();
    }
    QObject::disconnect(c);
}

void basicVersionType(ZUPrivateWidget* page)
{
    if (auto* basic = qobject_cast<BasicCfgPageForm*>(page)) basic->updateFCModel();
}
#else
constexpr ZuPageRegistry::Factory makeBasicPage = nullptr;
constexpr ZuPageRegistry::FileJoin basicFile = nullptr;
constexpr ZuPageRegistry::Told basicLinkLost = nullptr;
constexpr ZuPageRegistry::Closing basicClosing = nullptr;
constexpr ZuPageRegistry::Told basicVersionType = nullptr;
#endif

#if defined(KV_HAVE_ADVANCED)
ZUPrivateWidget* makeAdvancedPage(const ZuPageHost& host)
{
    return inBatch(new AdvancedCfgPageForm(host.parent, host.looper), host, ZuDownUpAllTask::SlotAdvanced);
}

void advancedFile(ZUPrivateWidget* page, ZuParaFileExchange& file)
{
    if (auto* advanced = qobject_cast<AdvancedCfgPageForm*>(page)) {
        file.setPart(ZuParaFileExchange::PartAdvanced, { advanced, [advanced] { return advanced->importMsg(); }, {} });
        for (ZuParaPageKit* kit : advanced->kits())
            file.addCopyHook(ZuParaFileExchange::pageCopyHook(kit));
    }
}

void advancedVersionType(ZUPrivateWidget* page)
{
    if (auto* advanced = qobject_cast<AdvancedCfgPageForm*>(page)) advanced->updateFCModel();
}
#else
constexpr ZuPageRegistry::Factory makeAdvancedPage = nullptr;
constexpr ZuPageRegistry::FileJoin advancedFile = nullptr;
constexpr ZuPageRegistry::Told advancedVersionType = nullptr;
#endif

#if defined(KV_HAVE_MR_PARA)
ZUPrivateWidget* makeMrPage(const ZuPageHost& host)
{
    auto* mr = new MRParaCfgPageForm(host.parent, host.looper);
    return unlessEmpty(mr) ? inBatch(mr, host, ZuDownUpAllTask::SlotMR) : nullptr;
}

void mrFile(ZUPrivateWidget* page, ZuParaFileExchange& file)
{
    if (auto* mr = qobject_cast<MRParaCfgPageForm*>(page))
        fileJoin(mr, file, ZuParaFileExchange::PartMR, ZuDownUpAllTask::SlotMR);
}
#else
constexpr ZuPageRegistry::Factory makeMrPage = nullptr;
constexpr ZuPageRegistry::FileJoin mrFile = nullptr;
#endif

#if defined(KV_HAVE_FW_PARA)
// The quad-plane's vibration page is in the multirotor container: a container left empty
// says so.
ZUPrivateWidget* makeFwPage(const ZuPageHost& host)
{
    auto* fw = new FWParaCfgPageForm(host.parent, host.looper);
    return unlessEmpty(fw) ? inBatch(fw, host, ZuDownUpAllTask::SlotFW) : nullptr;
}

void fwFile(ZUPrivateWidget* page, ZuParaFileExchange& file)
{
    if (auto* fw = qobject_cast<FWParaCfgPageForm*>(page))
        fileJoin(fw, file, ZuParaFileExchange::PartFW, ZuDownUpAllTask::SlotFW);
}
#else
constexpr ZuPageRegistry::Factory makeFwPage = nullptr;
constexpr ZuPageRegistry::FileJoin fwFile = nullptr;
#endif

void fwVersionType(ZUPrivateWidget* page)
{
    if (page) page->updateGNCVerType();
}

#if defined(KV_HAVE_CALI_MAG)
ZUPrivateWidget* makeCaliMagPage(const ZuPageHost& host)
{
    auto* cali = new CaliMagPageForm(host.parent, host.looper);
    cali->setProtocol(host.looper->protocol());
    host.looper->addMsgHandler(cali);
    if (auto* telemetry = qobject_cast<TelemetryWidget*>(host.telemetry))
        QObject::connect(telemetry, &TelemetryWidget::updateCompassState, cali, &CaliMagPageForm::onUpdateCompassState);
    return cali;
}
#else
constexpr ZuPageRegistry::Factory makeCaliMagPage = nullptr;
#endif

#if defined(KV_HAVE_VERSION_PAGE)
ZUPrivateWidget* makeVersionPage(const ZuPageHost& host)
{
    auto* info = new GNCVerInfoPageForm(host.parent, host.looper);
    info->setTaskHandler(host.batch->proxy(ZuDownUpAllTask::SlotVersion));
    host.batch->setItem(ZuDownUpAllTask::SlotVersion, info);
    host.looper->addMsgHandler(info);
    QObject::connect(host.hub, &ZuPageHub::versionTypeAsked, info, &GNCVerInfoPageForm::onGetVersionType);
    QObject::connect(info, &GNCVerInfoPageForm::improtAllParaFromFile, host.hub, &ZuPageHub::importAsked);
    QObject::connect(info, &GNCVerInfoPageForm::exportAllPara2File, host.hub, &ZuPageHub::exportAsked);
    QObject::connect(info, &GNCVerInfoPageForm::sigSynGNCFirmwareVerType, host.hub, &ZuPageHub::versionTypeSynced);
    return info;
}

void versionFile(ZUPrivateWidget* page, ZuParaFileExchange& file)
{
    file.setVersionPage(qobject_cast<GNCVerInfoPageForm*>(page));
}

void versionLinkLost(ZUPrivateWidget* page)
{
    if (auto* info = qobject_cast<GNCVerInfoPageForm*>(page)) info->clearVersionSynced();
}
#else
constexpr ZuPageRegistry::Factory makeVersionPage = nullptr;
constexpr ZuPageRegistry::FileJoin versionFile = nullptr;
constexpr ZuPageRegistry::Told versionLinkLost = nullptr;
#endif

#if defined(KV_HAVE_DEV_PARA)
ZUPrivateWidget* makeDevParaPage(const ZuPageHost& host)
{
    return inBatch(new ZuDevParaPageForm(host.parent, host.looper), host, ZuDownUpAllTask::SlotDevPara);
}

void devParaFile(ZUPrivateWidget* page, ZuParaFileExchange& file)
{
    if (auto* dev = qobject_cast<ZuDevParaPageForm*>(page))
        fileJoin(dev, file, ZuParaFileExchange::PartDevPara, ZuDownUpAllTask::SlotDevPara);
}

void devParaVersionType(ZUPrivateWidget* page)
{
    if (auto* dev = qobject_cast<ZuDevParaPageForm*>(page)) dev->updateFCModel();
}
#else
constexpr ZuPageRegistry::Factory makeDevParaPage = nullptr;
constexpr ZuPageRegistry::FileJoin devParaFile = nullptr;
constexpr ZuPageRegistry::Told devParaVersionType = nullptr;
#endif

} // namespace

int ZuPageRegistry::vehicleBit(PROTOCOL_TYPE vehicleType)
{
    return isFlightController(vehicleType) ? 1 << protocolTypeCode(vehicleType) : OnUnknown;
}

QVector<ZuPageRegistry::Entry> ZuPageRegistry::pagesOf(PROTOCOL_TYPE vehicleType)
{
    // Building order. The quad-plane's telemetry page stands for every type but the other two.
    static const Entry kEntries[] = {
        { PageTelemetry, OnMR, makeMrTelemetryPage, false },
        { PageTelemetry, OnFW, makeFwTelemetryPage, false },
        { PageTelemetry, OnQP | OnUnknown, makeQpTelemetryPage, false },
        { PageBasic, OnEvery, makeBasicPage, true, basicVersionType, basicLinkLost, basicFile, basicClosing },
        { PageAdvanced, OnEvery, makeAdvancedPage, false, advancedVersionType, nullptr, advancedFile },
        { PageMR, OnMR | OnQP, makeMrPage, true, nullptr, nullptr, mrFile },
        { PageFW, OnFW | OnQP, makeFwPage, true, fwVersionType, nullptr, fwFile },
        { PageCaliMag, OnEvery, makeCaliMagPage, false },
        { PageInfo, OnEvery, makeVersionPage, false, nullptr, versionLinkLost, versionFile },
        { PageDevPara, OnEvery, makeDevParaPage, true, devParaVersionType, nullptr, devParaFile },
    };
    QVector<Entry> rows;
    for (const Entry& e : kEntries)
        if (e.vehicles & vehicleBit(vehicleType)) rows << e;
    return rows;
}

QVector<int> ZuPageRegistry::listedPages(PROTOCOL_TYPE vehicleType)
{
    QVector<int> pages;
    for (const Entry& e : pagesOf(vehicleType))
        if (e.page != PageTelemetry) pages << e.page;
    return pages;
}

QVector<int> ZuPageRegistry::versionHandOverPages()
{
    return { PageAdvanced, PageBasic, PageDevPara, PageFW };
}
