#pragma once
// The window's page ids and their list captions: what the batch task and the page table both
// name, below either of them.
#include <QString>

struct ZuPageIds {
    enum Page { PageTelemetry, PageBasic, PageAdvanced, PageMR, PageFW, PageCaliMag, PageInfo, PageDevPara, PageCount };

    // The list caption's key (ZUKVMainWindow context); empty outside the table.
    static const char* pageCaptionKey(int page);
    // The caption translated.
    static QString pageCaption(int page);
};
