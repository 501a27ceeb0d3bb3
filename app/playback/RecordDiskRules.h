#pragma once
// The record disks of the record-plan program, without widgets: which folders are offered, their
// space, the stored comma-joined list and the checks of the OK button. The "Disk Set" tab calls
// these; the volume list and the space query are parameters so that tests give their own.

#include <functional>

#include <QList>
#include <QString>
#include <QStringList>

#include "playback/ThessorDiskEntry.h"

namespace RecordDiskRules {

struct DiskSpace
{
    bool ok = false;
    quint64 totalBytes = 0;
    quint64 freeBytes = 0; // all free blocks, not only those free to this user
};
using SpaceSource = std::function<DiskSpace(const QString &folder)>;

// statvfs of the folder.
DiskSpace statvfsSpace(const QString &folder);
// Creates a uniquely named probe folder inside and removes it again; false when that fails.
bool isWritableFolder(const QString &folder);
// A folder path as a disk text: absolute, cleaned, ending in "/".
QString diskText(const QString &folder);
// A disk text can be stored only when it holds no "," (the list separator) and no line break.
bool isStorableDiskText(const QString &text);

// The ready mounted volumes of the machine that are not mounted read-only (whether this user
// may write there is asked per volume by recordBase). Reads every mount: may hang on a dead
// network mount, so it runs off the GUI thread.
QStringList mountedVolumeFolders();

// This user's own data folder (created when missing): where a volume whose mount point the
// user may not write records, when the folder lies on that volume.
QString userDataFolder();
// The mount point (a disk text) of the volume that holds the folder or its nearest existing
// parent.
QString volumeOf(const QString &folder);

using WritableProbe = std::function<bool(const QString &)>;
using VolumeOf = std::function<QString(const QString &)>;
// The folder a candidate records into, as a disk text: the candidate itself when the user may
// write there, otherwise userData when it lies on the candidate's volume and may be written;
// empty when neither.
QString recordBase(const QString &candidate, const QString &userData, const WritableProbe &writable = isWritableFolder,
                   const VolumeOf &volume = volumeOf);

// The entries for the candidate folders in their order, duplicates dropped: folders that are
// not storable or have no record base are left out. The entry whose text equals systemRoot is
// flagged system, unless it is the only entry (then it must stay usable).
QList<ThessorDiskEntry> scanDisks(const QStringList &candidates, const QString &systemRoot,
                                  const SpaceSource &space = statvfsSpace,
                                  const WritableProbe &writable = isWritableFolder, const QString &userData = QString(),
                                  const VolumeOf &volume = volumeOf);

// The stored list split at "," (empty parts kept, as stored), and the checked texts joined.
QStringList splitDiskList(const QString &stored);
QString joinDiskList(const QStringList &texts);
// The row's check box state when the table is filled.
bool isDiskChecked(const ThessorDiskEntry &entry, const QStringList &stored);

// The OK button's field checks: the toast of the first failure (the source text, translated in
// the record disk page's context), or an empty text.
QString checkStorageFields(const QString &packetMinutes, const QString &alarmSeconds);
// True when no listed disk has more free GB than the reserve (also with no disk): the tab asks
// before storing.
bool reserveCoversEveryDisk(const QList<ThessorDiskEntry> &entries, quint32 reserveGB);

} // namespace RecordDiskRules
