/*
 * Gives a page id its caption key from an array indexed by the id, and translates that key on
 * request.
 */
#include "zupageids.h"

#include <QCoreApplication>

namespace {

// The order must follow the Page enum. The macro only marks the keys for extraction; they are
// translated at the lookup.
const char* const kPageKeys[ZuPageIds::PageCount] = {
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

const char* ZuPageIds::pageCaptionKey(int page)
{
    // Ids -1 and 8 (PageCount) both give the empty key.
    return page >= 0 && page < PageCount ? kPageKeys[page] : "";
}

QString ZuPageIds::pageCaption(int page)
{
    return QCoreApplication::translate("ZUKVMainWindow", pageCaptionKey(page));
}
