#include "zupageregistry.h"

#include "zukvmainwindow.h"

#include <QCoreApplication>

namespace {

const char* const kPageKeys[ZuPageRegistry::PageCount] = {
    QT_TRANSLATE_NOOP("ZUKVMainWindow", "BtnTelemetry"),
    QT_TRANSLATE_NOOP("ZUKVMainWindow", "BtnBasicPara"),
    QT_TRANSLATE_NOOP("ZUKVMainWindow", "BtnAdvancedPara"),
    QT_TRANSLATE_NOOP("ZUKVMainWindow", "BtnMRPara"),
    QT_TRANSLATE_NOOP("ZUKVMainWindow", "BtnFWPara"),
    QT_TRANSLATE_NOOP("ZUKVMainWindow", "BtnCaliMag"),
    QT_TRANSLATE_NOOP("ZUKVMainWindow", "BtnInfo"),
    QT_TRANSLATE_NOOP("ZUKVMainWindow", "BtnDevPara"),
};

} // namespace

int ZuPageRegistry::vehicleBit(int vehicleType)
{
    return vehicleType >= PROTOCOL_FCS_MR && vehicleType <= PROTOCOL_FCS_QP ? 1 << vehicleType : OnUnknown;
}

QVector<ZuPageRegistry::Entry> ZuPageRegistry::pagesOf(int vehicleType)
{
    using W = ZUKVMainWindow;
    // Building order. The quad-plane's telemetry page stands for every type but the other two.
    static const Entry kEntries[] = {
        { PageTelemetry, OnMR, &W::makeMrTelemetryPage, false },
        { PageTelemetry, OnFW, &W::makeFwTelemetryPage, false },
        { PageTelemetry, OnQP | OnUnknown, &W::makeQpTelemetryPage, false },
        { PageBasic, OnEvery, &W::makeBasicPage, true },
        { PageAdvanced, OnEvery, &W::makeAdvancedPage, false },
        { PageMR, OnMR | OnQP, &W::makeMrPage, true },
        { PageFW, OnFW | OnQP, &W::makeFwPage, true },
        { PageCaliMag, OnEvery, &W::makeCaliMagPage, false },
        { PageInfo, OnEvery, &W::makeVersionPage, false },
        { PageDevPara, OnEvery, &W::makeDevParaPage, true },
    };
    QVector<Entry> rows;
    for (const Entry& e : kEntries)
        if (e.vehicles & vehicleBit(vehicleType)) rows << e;
    return rows;
}

QVector<int> ZuPageRegistry::listedPages(int vehicleType)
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

const char* ZuPageRegistry::pageCaptionKey(int page)
{
    return page >= 0 && page < PageCount ? kPageKeys[page] : "";
}

QString ZuPageRegistry::pageCaption(int page)
{
    return QCoreApplication::translate("ZUKVMainWindow", pageCaptionKey(page));
}
