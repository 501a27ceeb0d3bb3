#pragma once
// The rules of the record settings page without widgets: the bounds of its two spin boxes, the
// seconds of a time of day, the free-space check of a record disk, and which windows' plans an
// Apply stores.

#include <QList>
#include <QString>
#include <QTime>

#include "zabrel_client.h"

namespace RecordSettingsRules {

struct Bounds
{
    uint minLeave = 5000, maxLeave = 5000000; // MB
    uint minPackage = 5, maxPackage = 120;    // minutes
};
// Record/MinLeaveSpace, MaxLeaveSpace, MinPackageTime, MaxPackageTime of a user's config.ini.
Bounds readBounds(const QString &userIni);

uint32_t secondsOf(const QTime &time);
QTime timeOf(uint32_t seconds);

// Whether a disk with freeGB whole free GiB (-1 unknown) keeps leaveSpaceMB free with at least
// one GiB to record into.
bool hasRoom(qint64 freeGB, uint32_t leaveSpaceMB);

// The windows an Apply stores: all 64 for the "All" template (key -1), else the one window.
QList<int> windowsToStore(int key);

// A plan that records must start before it ends.
bool isRefused(const Zabrel_ThessorInfo &plan);

} // namespace RecordSettingsRules
