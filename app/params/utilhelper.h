#pragma once
// Stateless helpers of the program: JSON object search and small text formatters.
#include <QJsonObject>
#include <QString>

#include "zukvprotocol_global.h"

class UtilHelper {
public:
    static UtilHelper* instance();

    // Depth-first search for the first non-empty object stored under key: the
    // root's own member first, then the children in ascending name order.
    // *found is written on every return.
    QJsonObject findJsonObject(const QJsonObject& root, const QString& key, bool* found) const;

    QString secondsToHms(int seconds) const; // "01:02:05"
    QString durationText(int seconds) const; // "01:02:05", "01:05" or "5s"
    QString sizeText(uint bytes) const; // "1023B", "1.0KB", "1.5MB", "2.00GB"
    QString packedTimeText(uint packed) const; // "2010-00-00 00:00:00"
    // Great-circle distance in metres between two points given in degrees.
    double distance(double lon1, double lat1, double lon2, double lat2) const;
    // File-name prefix of a vehicle type ("Taluno_Mr" or, short, "Mr").
    QString filePrefix(PROTOCOL_TYPE planeType, bool shortForm) const;
    // Stem of a log file's name: "Taluno_Mr_Opr" for kind "Opr", "Taluno_Opr" without a vehicle.
    static QString logFileStem(PROTOCOL_TYPE planeType, const char* kind);

private:
    UtilHelper() = default;
};
