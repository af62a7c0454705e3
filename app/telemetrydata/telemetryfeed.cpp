/*
 * Hands the feed to its QObject parent, which deletes it.
 */
#include "telemetryfeed.h"

TelemetryFeed::TelemetryFeed(QObject* parent)
    : QObject(parent)
{
}
