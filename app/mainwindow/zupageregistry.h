#pragma once
// The window's page table: the pages by id, their list captions, the pages a vehicle type
// lists and those told of a new firmware version type. The window builds the pages
// (zukvmainwindowpages.cpp); the batch task names them by their captions.
#include <QString>
#include <QVector>

struct ZuPageRegistry {
    enum Page { PageTelemetry, PageBasic, PageAdvanced, PageMR, PageFW, PageCaliMag, PageInfo, PageDevPara, PageCount };

    // The pages listed for a vehicle type, top to bottom (the device-parameter entry is hidden
    // unless its mode is on); the telemetry page is never listed.
    static QVector<int> listedPages(int vehicleType);
    // The pages told of a new firmware version type, in the order they are told.
    static QVector<int> versionHandOverPages();
    // The list caption's key (ZUKVMainWindow context); empty outside the table.
    static const char* pageCaptionKey(int page);
    // The caption translated.
    static QString pageCaption(int page);
};
