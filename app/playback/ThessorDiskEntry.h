#pragma once
// One record disk offered: a mounted volume or a configured record folder, the folder on it
// where this user's recordings go, and its space in whole GB (bytes / 2^30, rounded down; 0
// when unreadable).

#include <QString>
#include <QtGlobal>

struct ThessorDiskEntry
{
    bool system = false; // the volume holding the system; never offered while others are
    QString root;        // the folder the record folder is made in (the stored disk text), ending in "/"
    QString volume;      // the volume or folder offered, ending in "/" (root when it is writable)
    quint32 totalGB = 0;
    quint32 usedGB = 0;
    quint32 freeGB = 0;

    // free * 100 / total in whole numbers, 0 for a total of 0.
    quint32 freePercent() const { return totalGB ? quint32(quint64(freeGB) * 100 / totalGB) : 0; }
};
