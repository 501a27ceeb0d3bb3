/*
 * Works out which folders can hold recordings and how full their disks are, and checks what the
 * operator enters. A scan normalizes each candidate with diskText, lets recordBase choose the
 * folder to write in and then asks for its space. Folders are compared as plain strings
 * throughout, so both sides of a comparison must have gone through diskText first. The
 * writability, volume and space queries come in as function parameters, and the scan itself keeps
 * no state between calls.
 */
#include "playback/RecordDiskRules.h"

#include <sys/statvfs.h>

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryDir>

namespace RecordDiskRules {

namespace {
constexpr quint64 kGB = quint64(1) << 30;
}

DiskSpace statvfsSpace(const QString &folder)
{
    DiskSpace space;
    struct statvfs info;
    if (::statvfs(QFile::encodeName(folder).constData(), &info) != 0)
        return space;
    space.ok = true;
    // POSIX counts these blocks in units of f_frsize, not f_bsize. Widening the count first keeps
    // the product in 64 bits.
    space.totalBytes = quint64(info.f_blocks) * info.f_frsize;
    space.freeBytes = quint64(info.f_bfree) * info.f_frsize;
    return space;
}

bool isWritableFolder(const QString &folder)
{
    if (!QFileInfo(folder).isDir())
        return false;
    // QTemporaryDir picks a name nobody else holds and removes the folder when it goes.
    QTemporaryDir probe(QDir(folder).filePath(QStringLiteral("snvrtest-XXXXXX")));
    // Really creating a folder also catches what permission bits don't show, such as a full or
    // read-only file system.
    return probe.isValid();
}

QString diskText(const QString &folder)
{
    QString text = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    // The root folder already ends in a slash after cleaning and must not get a second one.
    if (!text.endsWith(QLatin1Char('/')))
        text += QLatin1Char('/');
    return text;
}

bool isStorableDiskText(const QString &text)
{
    return !text.isEmpty() && !text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('\n'))
           && !text.contains(QLatin1Char('\r'));
}

QStringList mountedVolumeFolders()
{
    QStringList folders;
    const QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
    for (const QStorageInfo &volume : volumes) {
        if (volume.isValid() && volume.isReady() && !volume.isReadOnly())
            folders.append(volume.rootPath());
    }
    return folders;
}

QString userDataFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (folder.isEmpty())
        folder = QDir::homePath() + QStringLiteral("/.local/share/Lunvik");
    QDir().mkpath(folder);
    return diskText(folder);
}

QString volumeOf(const QString &folder)
{
    QFileInfo at(folder);
    // Climbs to the nearest existing parent, because a folder that is still to be created belongs
    // to no volume yet. The root test and the unchanged-path test end the loop.
    while (!at.exists() && !at.isRoot() && at.absoluteFilePath() != at.absolutePath())
        at = QFileInfo(at.absolutePath());
    const QStorageInfo volume(at.absoluteFilePath());
    return volume.isValid() ? diskText(volume.rootPath()) : QString();
}

QString recordBase(const QString &candidate, const QString &userData, const WritableProbe &writable,
                   const VolumeOf &volume)
{
    const QString text = diskText(candidate);
    if (writable(text))
        return text;
    if (userData.isEmpty())
        return QString();
    const QString data = diskText(userData);
    // The user data folder stands in only for the volume it lies on; otherwise its space would be
    // reported under an unrelated disk. If it equals the candidate, it has just failed the write
    // test.
    if (data == text || volume(data) != text || !writable(data))
        return QString();
    return data;
}

QList<ThessorDiskEntry> scanDisks(const QStringList &candidates, const QString &systemRoot, const SpaceSource &space,
                                  const WritableProbe &writable, const QString &userData, const VolumeOf &volume)
{
    QList<ThessorDiskEntry> entries;
    QSet<QString> seen;
    const QString system = systemRoot.isEmpty() ? QString() : diskText(systemRoot);
    for (const QString &candidate : candidates) {
        if (candidate.isEmpty())
            continue;
        const QString text = diskText(candidate);
        if (seen.contains(text) || !isStorableDiskText(text))
            continue;
        const QString base = recordBase(text, userData, writable, volume);
        if (base.isEmpty() || !isStorableDiskText(base) || seen.contains(base))
            continue;
        // Both texts are remembered, so a later candidate that names either the volume or the
        // folder chosen on it is dropped.
        seen.insert(text);
        seen.insert(base);
        ThessorDiskEntry entry;
        entry.root = base;
        entry.volume = text;
        // The flag follows the volume rather than the record folder, so a system volume that
        // records into the user data folder is still flagged.
        entry.system = text == system;
        const DiskSpace s = space(base);
        // Free above total would wrap the unsigned subtraction below. Each figure is cut to whole
        // GB by itself: 10.5 total with 5.7 free gives 10, 5 and 4, so used and free need not add
        // up to the total.
        if (s.ok && s.totalBytes >= s.freeBytes) {
            entry.totalGB = quint32(s.totalBytes / kGB);
            entry.freeGB = quint32(s.freeBytes / kGB);
            entry.usedGB = quint32((s.totalBytes - s.freeBytes) / kGB);
        }
        entries.append(entry);
    }
    // isDiskChecked never reports a system entry as checked, so a lone disk has to lose the flag.
    if (entries.size() == 1)
        entries.first().system = false;
    return entries;
}

QStringList splitDiskList(const QString &stored)
{
    return stored.split(QLatin1Char(','));
}

QString joinDiskList(const QStringList &texts)
{
    QStringList kept;
    for (const QString &text : texts) {
        if (isStorableDiskText(text))
            kept.append(text);
    }
    return kept.join(QLatin1Char(','));
}

bool isDiskChecked(const ThessorDiskEntry &entry, const QStringList &stored)
{
    // An exact string match against the record folder, not the volume.
    return !entry.system && stored.contains(entry.root);
}

QString checkStorageFields(const QString &packetMinutes, const QString &alarmSeconds)
{
    // toInt gives 0 for empty or non-numeric text, which the lower bound then refuses.
    const int packet = packetMinutes.trimmed().toInt();
    if (packet < 10 || packet > 60)
        return QString::fromUtf8(QT_TRANSLATE_NOOP("CThessorDiskSetWidget",
                                                   "The packet time must be more than 10 and less than 60 minutes"));
    const int alarm = alarmSeconds.trimmed().toInt();
    if (alarm < 10 || alarm > 120)
        return QString::fromUtf8(QT_TRANSLATE_NOOP(
            "CThessorDiskSetWidget", "The alarm record delay time must be more than 10 and less than 120 seconds"));
    return QString();
}

bool reserveCoversEveryDisk(const QList<ThessorDiskEntry> &entries, quint32 reserveGB)
{
    for (const ThessorDiskEntry &entry : entries) {
        if (entry.freeGB > reserveGB)
            return false;
    }
    return true;
}

} // namespace RecordDiskRules
