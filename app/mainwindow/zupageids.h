#pragma once
// The window's page ids: what the page table, the session, the window and the tests name pages by.

struct ZuPageIds {
    enum Page { PageTelemetry, PageBasic, PageAdvanced, PageMR, PageFW, PageCaliMag, PageInfo, PageDevPara, PageCount };
};
