/*
 * Holds the page table, built at compile time, and the queries that read it. A row starts untyped,
 * takes its caption and vehicles, then its factory, which fixes the page class that the later
 * hooks cast to. Hooks are plain function pointers, so the finished rows are constants with no
 * set-up at run time. The factories create pages and wire them to the looper and the hub; the join
 * and tell calls then tie a made page to the batch, the file, the version hand-over and the link
 * loss. The queries filter rows by a vehicle bit and keep page order unless a place says
 * otherwise.
 */
#include "zupageregistry.h"

#include "zudownupalltask.h"
#include "zuparafileexchange.h"

#include "advancedcfgpageform.h"
#include "assigncontrolform.h"
#include "basiccfgpageform.h"
#include "calimagpageform.h"
#include "fwparacfgpageform.h"
#include "fwtelemetrycfgpageform.h"
#include "gncverinfopageform.h"
#include "mrparacfgpageform.h"
#include "mrtelemetrycfgpageform.h"
#include "msglooper.h"
#include "qptelemetrycfgpageform.h"
#include "telemetrywidget.h"
#include "zuassigncontrolfwqpform.h"
#include "zudevparapageform.h"
#include "zuparapagekit.h"
#include "zuprivatewidget.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <type_traits>

// The builder of a row: each value stands beside its name. The page's factory comes first
// (made<>), and the hooks after it are made for the class it makes (P): they take the page
// with a static_cast, which the session only calls on a page the factory made.
template <class P> class ZuPageRowOf : public ZuPageRow {
public:
    constexpr explicit ZuPageRowOf(ZuPageIds::Page page)
        : ZuPageRow(page)
    {
    }
    // Carries the values set so far into a builder of another page class, which is how made<>
    // changes P in mid-chain.
    constexpr explicit ZuPageRowOf(const ZuPageRow& row)
        : ZuPageRow(row)
    {
    }

    // Each step returns a changed copy and leaves its own object alone, so a whole chain can be
    // evaluated as one constant expression.
    constexpr ZuPageRowOf caption(const char* key) const
    {
        return with([&](ZuPageRow& r) { r.m_caption = key; });
    }
    constexpr ZuPageRowOf on(int vehicles) const
    {
        return with([&](ZuPageRow& r) { r.m_vehicles = vehicles; });
    }
    // The return type of Make decides the page class for the rest of the chain. Make is a template
    // argument and not a captured value, so the lambda has no capture and converts to the plain
    // Factory pointer.
    template <auto Make> constexpr auto made() const
    {
        using Made = std::remove_pointer_t<decltype(Make(std::declval<const ZuPageHost&>()))>;
        static_assert(std::is_base_of_v<ZUPrivateWidget, Made>, "a factory makes a page");
        ZuPageRowOf<Made> r(*this);
        r.m_make = [](const ZuPageHost& host) -> ZUPrivateWidget* { return Make(host); };
        return r;
    }
    // The telemetry page.
    constexpr ZuPageRowOf feeds() const
    {
        return typed().with([&](ZuPageRow& r) {
            // The page class here is TelemetryWidget, the common return type of the telemetry
            // factory, so the one cast fits the telemetry page of each vehicle type.
            r.m_telemetry = [](ZUPrivateWidget* page) -> TelemetryWidget* { return static_cast<P*>(page); };
        });
    }
    constexpr ZuPageRowOf hearsTelemetry() const
    {
        return typed().with([&](ZuPageRow& r) {
            r.m_hear = [](ZUPrivateWidget* page, TelemetryFeed* feed) { static_cast<P*>(page)->listenTo(feed); };
        });
    }
    // The place is a fixed slot and not a running count: a multirotor has no FW page, so slot 2
    // gets no item while slots 3 to 5 keep their numbers.
    constexpr ZuPageRowOf batch(int place) const
    {
        return typed().with([&](ZuPageRow& r) {
            r.m_batchPlace = place;
            // The detour over P is needed: a ZUPrivateWidget pointer does not convert to
            // DownUpTaskItem by itself, while P derives from both and the conversion adjusts the
            // address.
            r.m_item = [](ZUPrivateWidget* page) -> DownUpTaskItem* { return static_cast<P*>(page); };
        });
    }
    constexpr ZuPageRowOf notUploaded() const
    {
        // The one flag serves two users: joinBatch passes it to the batch, and filePart copies it
        // to sentByUploadAll.
        return with([&](ZuPageRow& r) { r.m_uploads = false; });
    }
    constexpr ZuPageRowOf file(int place) const
    {
        return typed().with([&](ZuPageRow& r) {
            r.m_filePlace = place;
            r.m_file = &joinFileOf;
        });
    }
    constexpr ZuPageRowOf failure(const char* key) const
    {
        return with([&](ZuPageRow& r) { r.m_failureKey = key; });
    }
    // Saved values should rise with the file place, so that progress does not run backwards: 20,
    // 30, 40, 50, 70, 80 for places 0 to 5.
    constexpr ZuPageRowOf savedAt(int progress) const
    {
        return with([&](ZuPageRow& r) { r.m_savedProgress = progress; });
    }
    // Loading starts with the version object, so its row has the lowest value: 20, then 30, 30,
    // 50, 70, 80 for the others in file order.
    constexpr ZuPageRowOf loadedAt(int progress) const
    {
        return with([&](ZuPageRow& r) { r.m_loadedProgress = progress; });
    }
    constexpr ZuPageRowOf takesImportFlag() const
    {
        return with([&](ZuPageRow& r) { r.m_takesImportFlag = true; });
    }
    // Tell may be a member function of the page or a free function that takes the page;
    // std::invoke calls either. The same holds for linkLost and closing.
    template <auto Tell> constexpr ZuPageRowOf versionTold(int place) const
    {
        return typed().with([&](ZuPageRow& r) {
            r.m_versionPlace = place;
            r.m_versionType = [](ZUPrivateWidget* page) { std::invoke(Tell, static_cast<P*>(page)); };
        });
    }
    template <auto Tell> constexpr ZuPageRowOf linkLost() const
    {
        return typed().with([&](ZuPageRow& r) {
            r.m_linkLost = [](ZUPrivateWidget* page) { std::invoke(Tell, static_cast<P*>(page)); };
        });
    }
    template <auto Close> constexpr ZuPageRowOf closing() const
    {
        return typed().with([&](ZuPageRow& r) {
            r.m_closing = [](ZUPrivateWidget* page, int waitMs) { std::invoke(Close, static_cast<P*>(page), waitMs); };
        });
    }

private:
    // A copy with set applied.
    template <class Set> constexpr ZuPageRowOf with(Set set) const
    {
        ZuPageRowOf r = *this;
        set(r);
        return r;
    }
    constexpr ZuPageRowOf typed() const
    {
        // The condition depends on P, so it is checked only where a hook is used: a hook placed
        // before made<> stops the build instead of casting to void.
        static_assert(!std::is_void_v<P>, "the hooks follow the factory");
        return *this;
    }
    // The version page gives the file its version object; a container its part and a copy hook
    // for each of its kits.
    static void joinFileOf(const ZuPageRow& row, ZUPrivateWidget* made, ZuParaFileExchange& file)
    {
        P* page = static_cast<P*>(made);
        // Decided at compile time: the branch not taken is not instantiated, so the version page
        // needs no kits() or importMsg() and the containers need no version object.
        if constexpr (std::is_base_of_v<GNCVerInfoPageForm, P>) {
            file.setVersionPage(page, row.filePlace(), row.savedProgress(), row.loadedProgress());
        } else {
            ZuParaFileExchange::PartHandler part = row.filePart(page);
            // Both lambdas hold the bare page pointer, so the page must outlive the use of this
            // part by the file.
            part.importMessage = [page] { return page->importMsg(); };
            // This test runs at run time, so the lambda is compiled for each container class with
            // a file place: the class needs an importFlag member even when its row does not take
            // the flag.
            if (row.takesImportFlag()) part.setImportFlag = [page](bool flag) { page->importFlag = flag; };
            file.setPart(row.filePlace(), part);
            // The kits are read once, at the join; a kit added to the page later gets no copy hook
            // from here.
            for (ZuParaPageKit* kit : page->kits())
                file.addCopyHook(ZuParaFileExchange::pageCopyHook(kit));
        }
    }
};

void ZuPageRow::joinBatch(ZUPrivateWidget* page, ZuDownUpAllTask& batch) const
{
    // Also covers a factory that returned null, so the caller may pass its result without a check.
    if (!m_item || !page || m_batchPlace < 0) return;
    DownUpTaskItem* item = m_item(page);
    // Links both ways: the batch gets the item at its place, and the item gets back the handler it
    // reports to.
    item->setTaskHandler(batch.setItem(m_batchPlace, item, m_caption, m_uploads));
}

ZuParaFileExchange::PartHandler ZuPageRow::filePart(ZUPrivateWidget* page) const
{
    // Only the values that need no page class are filled in; joinFileOf adds the import message
    // and the flag setter, which need the typed page.
    ZuParaFileExchange::PartHandler part;
    part.page = page;
    part.sentByUploadAll = m_uploads;
    part.failureKey = m_failureKey;
    part.savedProgress = m_savedProgress;
    part.loadedProgress = m_loadedProgress;
    return part;
}

namespace {

// Starts a chain with no page class, on which only the steps without a typed hook compile.
constexpr ZuPageRowOf<void> row(ZuPageIds::Page page)
{
    return ZuPageRowOf<void>(page);
}

// The vehicle type's telemetry page; the quad-plane's stands for every type but the other two.
TelemetryWidget* makeTelemetryPage(const ZuPageHost& host)
{
    switch (host.vehicleType) {
    case PROTOCOL_FCS_MR:
        return new MRTelemetryCfgPageForm(host.parent);
    case PROTOCOL_FCS_FW:
        return new FWTelemetryCfgPageForm(host.parent);
    default:
        return new QPTelemetryCfgPageForm(host.parent);
    }
}

// A container with no page for this vehicle type yet: the entry says so (null).
template <class Container> Container* unlessEmpty(Container* page)
{
    // The empty container is deleted at once and not left to its parent, where it would stay as a
    // child widget. This must come before it is registered or connected anywhere.
    if (!page->children().pages().empty()) return page;
    delete page;
    return nullptr;
}

BasicCfgPageForm* makeBasicPage(const ZuPageHost& host)
{
    auto* basic = new BasicCfgPageForm(host.parent, host.looper, 0);
    // The hub must be set in the host: with a null receiver Qt makes no connection and the period
    // would not reach the session.
    QObject::connect(basic, &BasicCfgPageForm::sigUploadTelcCycle, host.hub, &ZuPageHub::telemetryPeriodSet);
    return basic;
}

// A live ESC calibration is released; the live-tuning forms are locked and their outputs
// released.
void basicLinkLost(BasicCfgPageForm* basic)
{
    // Either form can be null, so each is tested by itself.
    if (AssignControlForm* assign = basic->mrAssignForm()) assign->onLinkLost();
    if (ZuAssignControlFwQpForm* fwqp = basic->fwQpAssignForm()) fwqp->lockOutputs();
}

// Closing mid-calibration: the ESC outputs are released, and their release awaited.
void basicClosing(BasicCfgPageForm* basic, int waitMs)
{
    AssignControlForm* assign = basic->mrAssignForm();
    if (!assign) return;
    QEventLoop wait;
    bool answered = false;
    // Connected before the release is asked for, because the answer may come while releaseEsc() is
    // still running.
    const QMetaObject::Connection c = QObject::connect(assign, &AssignControlForm::sigEscReleased, &wait, [&] {
        answered = true;
        wait.quit();
    });
    // A quit() before exec() has no effect, so without the answered flag an immediate answer would
    // be missed and the close would last the full waitMs. When releaseEsc() returns false there is
    // nothing to wait for.
    if (assign->releaseEsc() && !answered) {
        // Bounds the wait when no answer comes. The loop handles other events meanwhile, so slots
        // elsewhere can run before this returns.
        QTimer::singleShot(waitMs, &wait, &QEventLoop::quit);
        wait.exec();
    }
    // The lambda refers to locals of this function, so the connection must not outlive it.
    QObject::disconnect(c);
}

AdvancedCfgPageForm* makeAdvancedPage(const ZuPageHost& host)
{
    return new AdvancedCfgPageForm(host.parent, host.looper);
}

MRParaCfgPageForm* makeMrPage(const ZuPageHost& host)
{
    return unlessEmpty(new MRParaCfgPageForm(host.parent, host.looper));
}

// The quad-plane's vibration page is in the multirotor container: a container left empty
// says so.
FWParaCfgPageForm* makeFwPage(const ZuPageHost& host)
{
    return unlessEmpty(new FWParaCfgPageForm(host.parent, host.looper));
}

CaliMagPageForm* makeCaliMagPage(const ZuPageHost& host)
{
    auto* cali = new CaliMagPageForm(host.parent, host.looper);
    // The protocol is set before the page is registered, so the first message handed to it finds
    // it in place.
    cali->setProtocol(host.looper->protocol());
    host.looper->addMsgHandler(cali);
    // Works only because the telemetry row is built first; without a telemetry page the compass
    // state is simply not connected.
    if (host.telemetry)
        QObject::connect(
            host.telemetry, &TelemetryWidget::updateCompassState, cali, &CaliMagPageForm::onUpdateCompassState);
    return cali;
}

GNCVerInfoPageForm* makeVersionPage(const ZuPageHost& host)
{
    auto* info = new GNCVerInfoPageForm(host.parent, host.looper);
    host.looper->addMsgHandler(info);
    // The hub stands between the page and the session: the version request comes in through it,
    // and import, export and the synced type go out through it, so the page needs no pointer to
    // the session.
    QObject::connect(host.hub, &ZuPageHub::versionTypeAsked, info, &GNCVerInfoPageForm::onGetVersionType);
    QObject::connect(info, &GNCVerInfoPageForm::improtAllParaFromFile, host.hub, &ZuPageHub::importAsked);
    QObject::connect(info, &GNCVerInfoPageForm::exportAllPara2File, host.hub, &ZuPageHub::exportAsked);
    QObject::connect(info, &GNCVerInfoPageForm::sigSynGNCFirmwareVerType, host.hub, &ZuPageHub::versionTypeSynced);
    return info;
}

ZuDevParaPageForm* makeDevParaPage(const ZuPageHost& host)
{
    return new ZuDevParaPageForm(host.parent, host.looper);
}

using R = ZuPageRegistry;

// One row per page, in page order, which is the building order. Download-all goes basic,
// advanced, FW, MR, version, device parameters (upload-all without the last two); the file
// basic, advanced, MR, FW, the version object, device parameters; the version type reaches
// advanced, basic, device parameters, then the FW container.
constexpr ZuPageRow kRows[] = {
    row(R::PageTelemetry)
        .caption(QT_TRANSLATE_NOOP("ZUKVMainWindow", "BtnTelemetry"))
        .on(R::OnEvery)
        .made<makeTelemetryPage>()
        .feeds(),
    row(R::PageBasic)
        .caption(QT_TRANSLATE_NOOP("ZUKVMainWindow", "BtnBasicPara"))
        .on(R::OnEvery)
        .made<makeBasicPage>()
        .hearsTelemetry()
        .batch(0)
        .file(0)
        .failure(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgLoadBasicFailed"))
        .savedAt(20)
        .loadedAt(30)
        .takesImportFlag()
        .versionTold<&BasicCfgPageForm::updateFCModel>(1)
        .linkLost<basicLinkLost>()
        .closing<basicClosing>(),
    row(R::PageAdvanced)
        .caption(QT_TRANSLATE_NOOP("ZUKVMainWindow", "BtnAdvancedPara"))
        .on(R::OnEvery)
        .made<makeAdvancedPage>()
        .batch(1)
        .file(1)
        .failure(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgLoadAdvancedFailed"))
        .savedAt(30)
        .loadedAt(30)
        .versionTold<&AdvancedCfgPageForm::updateFCModel>(0),
    row(R::PageMR)
        .caption(QT_TRANSLATE_NOOP("ZUKVMainWindow", "BtnMRPara"))
        .on(R::OnMR | R::OnQP)
        .made<makeMrPage>()
        .hearsTelemetry()
        .batch(3)
        .file(2)
        .failure(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgLoadMRConfiguationFailed"))
        .savedAt(40)
        .loadedAt(50)
        .takesImportFlag(),
    row(R::PageFW)
        .caption(QT_TRANSLATE_NOOP("ZUKVMainWindow", "BtnFWPara"))
        .on(R::OnFW | R::OnQP)
        .made<makeFwPage>()
        .hearsTelemetry()
        .batch(2)
        .file(3)
        .failure(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgLoadFWConfiguationFailed"))
        .savedAt(50)
        .loadedAt(70)
        .takesImportFlag()
        .versionTold<&FWParaCfgPageForm::updateGNCVerType>(3),
    row(R::PageCaliMag)
        .caption(QT_TRANSLATE_NOOP("ZUKVMainWindow", "BtnCaliMag"))
        .on(R::OnEvery)
        .made<makeCaliMagPage>(),
    row(R::PageInfo)
        .caption(QT_TRANSLATE_NOOP("ZUKVMainWindow", "BtnInfo"))
        .on(R::OnEvery)
        .made<makeVersionPage>()
        .batch(4)
        .notUploaded()
        .file(4)
        .savedAt(70)
        .loadedAt(20)
        .linkLost<&GNCVerInfoPageForm::clearVersionSynced>(),
    row(R::PageDevPara)
        .caption(QT_TRANSLATE_NOOP("ZUKVMainWindow", "BtnDevPara"))
        .on(R::OnEvery)
        .made<makeDevParaPage>()
        .hearsTelemetry()
        .batch(5)
        .notUploaded()
        .file(5)
        .failure(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgLoadDevParaFailed"))
        .savedAt(80)
        .loadedAt(80)
        .takesImportFlag()
        .versionTold<&ZuDevParaPageForm::updateFCModel>(2),
};

// Keeps the table usable as an array indexed by page id. With the MR and FW rows swapped, id 4
// meets the expected 3 and the check fails; with the last row missing, the count ends at 7 and not
// at 8.
constexpr bool inPageOrder()
{
    int page = 0;
    for (const ZuPageRow& r : kRows)
        if (r.page() != page++) return false;
    return page == R::PageCount;
}
static_assert(inPageOrder(), "one row per page, in page order");

} // namespace

int ZuPageRegistry::vehicleBit(PROTOCOL_TYPE vehicleType)
{
    // A type that is no flight controller falls back to OnUnknown. It gets the rows marked
    // OnEvery, but neither the MR nor the FW container.
    return isFlightController(vehicleType) ? 1 << protocolTypeCode(vehicleType) : OnUnknown;
}

const QVector<ZuPageRow>& ZuPageRegistry::rows()
{
    // Filled at the first call and kept for the whole run, so references to its rows stay valid.
    // The builder adds no data of its own, so storing its results as plain rows loses nothing.
    static const QVector<ZuPageRow> all(std::begin(kRows), std::end(kRows));
    return all;
}

const ZuPageRow& ZuPageRegistry::row(Page page)
{
    // Indexes without a range check of its own: PageCount is not a valid argument here, unlike in
    // pageCaptionKey().
    return rows().at(page);
}

QVector<ZuPageRow> ZuPageRegistry::pagesOf(PROTOCOL_TYPE vehicleType)
{
    QVector<ZuPageRow> of;
    for (const ZuPageRow& r : rows())
        if (r.vehicles() & vehicleBit(vehicleType)) of << r;
    return of;
}

QVector<int> ZuPageRegistry::listedPages(PROTOCOL_TYPE vehicleType)
{
    QVector<int> pages;
    // Drops the telemetry row only. For a multirotor this gives 1, 2, 3, 5, 6, 7, as the FW page
    // (4) is filtered out before.
    for (const ZuPageRow& r : pagesOf(vehicleType))
        if (r.listed()) pages << r.page();
    return pages;
}

QVector<ZuPageRow> ZuPageRegistry::versionOrder(PROTOCOL_TYPE vehicleType)
{
    QVector<ZuPageRow> told;
    for (const ZuPageRow& r : pagesOf(vehicleType))
        if (r.versionPlace() >= 0) told << r;
    // For a quad-plane the rows arrive as basic (1), advanced (0), FW (3), device parameters (2)
    // and leave as advanced, basic, device parameters, FW. Rows with equal places would keep their
    // page order.
    std::stable_sort(told.begin(), told.end(),
        [](const ZuPageRow& a, const ZuPageRow& b) { return a.versionPlace() < b.versionPlace(); });
    return told;
}

const char* ZuPageRegistry::pageCaptionKey(int page)
{
    // The range is tested first because at() must not be given an index outside the table.
    return page >= 0 && page < PageCount ? rows().at(page).captionKey() : "";
}

QString ZuPageRegistry::pageCaption(int page)
{
    return QCoreApplication::translate("ZUKVMainWindow", pageCaptionKey(page));
}
