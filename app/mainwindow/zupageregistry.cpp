#include "zupageregistry.h"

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

QVector<int> ZuPageRegistry::listedPages(int vehicleType)
{
    QVector<int> pages { PageBasic, PageAdvanced };
    if (vehicleType == 1 || vehicleType == 3) pages << PageMR;
    if (vehicleType == 2 || vehicleType == 3) pages << PageFW;
    pages << PageCaliMag << PageInfo << PageDevPara;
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
