#include "UserDataBackup.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sqlite3.h>

#include "CInstallSettings.h"
#include "OwnerOnly.h"

namespace {
const QString kMaps = QStringLiteral("maps");
const QString kStagingPrefix = QStringLiteral(".backup-staging-");
const QString kAside = QStringLiteral(".replaced"); // in the staging folder: what the backup replaced
constexpr int kBusyWaitMs = 2000;                   // how long a database copy waits for a writer's lock

// The path as the kernel resolves it (links, "..", repeated and trailing slashes) where it
// exists, else cleaned and made absolute.
QString resolved(const QString &path)
{
    // Not cleaned first: "link/.." is the folder above the link's target, not the link's own.
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

bool inside(const QString &folder, const QString &target)
{
    if (folder.isEmpty())
        return false;
    const QString base = resolved(folder);
    const QString path = resolved(target);
    return path == base || path.startsWith(base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/'));
}

bool renameEntry(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// The staging folders of backups that were broken off (the program ended meanwhile).
void removeStagingLeftovers(const QString &target)
{
    const QStringList names = QDir(target).entryList({kStagingPrefix + QLatin1Char('*')},
                                                     QDir::AllEntries | QDir::System | QDir::Hidden
                                                         | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        const QString path = target + QLatin1Char('/') + name;
        if (BackupFolder::entryKind(path) == BackupFolder::EntryKind::Folder)
            QDir(path).removeRecursively();
        else
            QFile::remove(path);
    }
}

// A new, empty staging folder (0700) inside the target; empty when none can be made.
QString makeStaging(const QString &target)
{
    QByteArray path = QFile::encodeName(target + QLatin1Char('/') + kStagingPrefix) + "XXXXXX";
    return ::mkdtemp(path.data()) ? QFile::decodeName(path) : QString();
}

// Puts the staged backup in place one rename at a time: the entry at each place is first moved
// aside into the staging folder, then the staged one takes its place. Renames within one
// folder need no room. undo() takes every step back, last first.
class Swap
{
public:
    using Rename = std::function<bool(const QString &from, const QString &to)>;

    Swap(const QString &target, const QString &staging, Rename rename)
        : m_target(target)
        , m_staging(staging)
        , m_aside(staging + QLatin1Char('/') + kAside)
        , m_rename(rename ? std::move(rename) : Rename(renameEntry))
    {
    }

    // Moves the entry at name's place aside, then (when bringNew) the staged one in.
    bool put(const QString &name, bool bringNew = true)
    {
        const QString place = m_target + QLatin1Char('/') + name;
        const QString aside = m_aside + QLatin1Char('/') + name;
        Step step{name, false, false};
        if (entryExists(place)) {
            if (!makeOwnerOnlyFolder(QFileInfo(aside).absolutePath()) || !m_rename(place, aside))
                return false;
            step.movedAside = true;
        }
        m_steps.append(step);
        if (!bringNew)
            return true;
        if (!m_rename(m_staging + QLatin1Char('/') + name, place))
            return false;
        m_steps.last().broughtIn = true;
        return true;
    }

    // False when a step could not be taken back: the earlier entries are then still aside.
    bool undo()
    {
        bool whole = true;
        for (auto it = m_steps.crbegin(); it != m_steps.crend(); ++it) {
            const QString place = m_target + QLatin1Char('/') + it->name;
            if (it->broughtIn && !m_rename(place, m_staging + QLatin1Char('/') + it->name))
                whole = QFile::remove(place) && whole;
            if (it->movedAside)
                whole = m_rename(m_aside + QLatin1Char('/') + it->name, place) && whole;
        }
        m_steps.clear();
        return whole;
    }

private:
    struct Step
    {
        QString name;
        bool movedAside;
        bool broughtIn;
    };
    QString m_target;
    QString m_staging;
    QString m_aside;
    Rename m_rename;
    QList<Step> m_steps;
};

// Whether a place of the target may be taken by a file of the backup: nothing is there, or a
// file or a link (a link is replaced, never written through). A folder, a FIFO, a socket or a
// device node in the way is the operator's and stays.
bool placeFree(const QString &path)
{
    const BackupFolder::EntryKind kind = BackupFolder::entryKind(path);
    return kind == BackupFolder::EntryKind::Missing || kind == BackupFolder::EntryKind::File
           || kind == BackupFolder::EntryKind::Link;
}

QString kindName(BackupFolder::EntryKind kind)
{
    switch (kind) {
    case BackupFolder::EntryKind::Link:
        return QCoreApplication::translate("UserDataBackup", "link");
    case BackupFolder::EntryKind::Folder:
        return QCoreApplication::translate("UserDataBackup", "folder");
    case BackupFolder::EntryKind::Fifo:
        return QCoreApplication::translate("UserDataBackup", "FIFO");
    case BackupFolder::EntryKind::Socket:
        return QCoreApplication::translate("UserDataBackup", "socket");
    case BackupFolder::EntryKind::DeviceNode:
        return QCoreApplication::translate("UserDataBackup", "device node");
    case BackupFolder::EntryKind::File:
    case BackupFolder::EntryKind::Missing:
        break;
    }
    return QCoreApplication::translate("UserDataBackup", "missing");
}
} // namespace

QStringList UserDataBackup::filesToCopy(const QString &source)
{
    return BackupFolder::dataFiles(source);
}

bool UserDataBackup::targetInsideSource(const QString &source, const QString &target)
{
    return inside(source, target);
}

UserDataBackup::Refusal UserDataBackup::refusalOf(const QString &userFolder, const QString &programFolder,
                                                  const QString &target)
{
    if (inside(userFolder, target))
        return Refusal::UserFolder;
    // The data folders are resolved each on its own: one of them may be a link out of the
    // program folder.
    const QStringList guarded = {programFolder, programFolder + QStringLiteral("/data"),
                                 programFolder + QStringLiteral("/data/users"),
                                 programFolder + QStringLiteral("/data/cloudusers")};
    for (const QString &folder : guarded)
        if (!programFolder.isEmpty() && inside(folder, target))
            return Refusal::ProgramFolder;
    return Refusal::None;
}

bool UserDataBackup::replacesEarlierBackup(const QString &source, const QString &target)
{
    if (BackupFolder::holdsBackup(target))
        return true;
    const QStringList files = filesToCopy(source);
    for (const QString &name : files)
        if (QFileInfo::exists(target + QLatin1Char('/') + name))
            return true;
    return false;
}

bool UserDataBackup::copyDatabase(const QString &from, const QString &to)
{
    sqlite3 *source = nullptr;
    sqlite3 *target = nullptr;
    bool ok = sqlite3_open_v2(QFile::encodeName(from).constData(), &source, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
    QFile::remove(to);
    // The copy is made in an empty owner-only file; SQLite gives its journals the same mode.
    ok = ok && makeOwnerOnlyFile(to);
    ok = ok
         && sqlite3_open_v2(QFile::encodeName(to).constData(), &target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                            nullptr)
                == SQLITE_OK;
    if (ok) {
        sqlite3_backup *backup = sqlite3_backup_init(target, "main", source, "main");
        ok = backup != nullptr;
        if (ok) {
            // One step copies every page under one read lock: the copy is of one moment.
            int rc;
            int tries = 0;
            while ((rc = sqlite3_backup_step(backup, -1)) == SQLITE_BUSY || rc == SQLITE_LOCKED) {
                if (++tries * 50 > kBusyWaitMs)
                    break;
                sqlite3_sleep(50);
            }
            ok = rc == SQLITE_DONE;
            ok = sqlite3_backup_finish(backup) == SQLITE_OK && ok;
        }
    }
    sqlite3_close(source);
    sqlite3_close(target);
    if (!ok)
        QFile::remove(to);
    return ok;
}

UserDataBackup::Result UserDataBackup::copy(const QString &source, const QString &target,
                                            const std::function<void(int, int)> &progress, const QString &programName,
                                            const Options &options)
{
    Result result;
    if (targetInsideSource(source, target)) {
        result.refused = true;
        return result;
    }
    QStringList files = filesToCopy(source);
    // Only plain files are read: every other entry is left out, and a database among them
    // fails the backup before anything is written.
    result.leftOut = BackupFolder::leftOutEntries(source);
    for (const BackupFolder::LeftOutEntry &entry : std::as_const(result.leftOut))
        if (BackupFolder::isStore(entry.name))
            result.failed.append(entry.name);
    const QString maps = target + QLatin1Char('/') + kMaps;
    const BackupFolder::EntryKind mapsKind = BackupFolder::entryKind(maps);
    // A "maps" of the target that is a link gets no pictures.
    if (mapsKind == BackupFolder::EntryKind::Link) {
        files.erase(std::remove_if(files.begin(), files.end(),
                                   [](const QString &name) { return name.startsWith(kMaps + QLatin1Char('/')); }),
                    files.end());
        if (!BackupFolder::namesOf(result.leftOut).contains(kMaps))
            result.leftOut.append({kMaps, mapsKind});
    } else if (mapsKind != BackupFolder::EntryKind::Missing && mapsKind != BackupFolder::EntryKind::Folder) {
        result.failed.append(kMaps);
    }
    const QString keys = QFileInfo(BackupFolder::keysPath(target)).fileName();
    const QString stamp = QFileInfo(BackupFolder::stampPath(target)).fileName();
    for (const QString &name : files + QStringList{keys, stamp})
        if (!placeFree(target + QLatin1Char('/') + name))
            result.failed.append(name);
    if (!result.failed.isEmpty())
        return result;

    // Stage: the whole new backup, its key and its stamp, in a folder of its own.
    removeStagingLeftovers(target);
    const QString staging = makeStaging(target);
    if (staging.isEmpty()) {
        result.failed.append(target);
        return result;
    }
    const auto fail = [&](const QString &name) {
        result.failed.append(name);
        QDir(staging).removeRecursively();
        return result;
    };
    if (!makeOwnerOnlyFolder(staging + QLatin1Char('/') + kMaps))
        return fail(kMaps);
    for (int i = 0; i < files.size(); ++i) {
        const QString &name = files.at(i);
        const QString from = source + QLatin1Char('/') + name;
        const QString to = staging + QLatin1Char('/') + name;
        const bool written = options.write                         ? options.write(from, to)
                             : name.endsWith(QLatin1String(".db")) ? copyDatabase(from, to)
                                                                   : copyOwnerOnly(from, to);
        if (!written)
            return fail(name);
        if (progress)
            progress(i + 1, int(files.size()));
    }
    // The key of the device passwords goes with them, so another installation can read them.
    if (!BackupFolder::writeKeys(staging, CInstallSettings::instance().devicePasswordKey()))
        return fail(keys);
    if (!BackupFolder::writeStamp(staging, programName, QDateTime::currentDateTime()))
        return fail(stamp);

    // Put in place: the earlier stamp goes first, so a folder with a stamp always holds one
    // whole backup; the new stamp comes last. The backup always has a "maps" folder, the
    // owner's alone also when an earlier backup made it.
    const bool madeMaps = mapsKind == BackupFolder::EntryKind::Missing;
    if (mapsKind != BackupFolder::EntryKind::Link
        && (!makeOwnerOnlyFolder(maps)
            || !QFile::setPermissions(maps, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)))
        return fail(kMaps);
    Swap swap(target, staging, options.rename);
    bool placed = swap.put(stamp, false);
    QString failedAt = placed ? QString() : stamp;
    for (const QString &name : files + QStringList{keys, stamp}) {
        if (!placed)
            break;
        placed = swap.put(name);
        if (!placed)
            failedAt = name;
    }
    if (!placed) {
        result.failed.append(failedAt);
        // What could not be taken back is still in the staging folder, which then stays.
        if (swap.undo())
            QDir(staging).removeRecursively();
        if (madeMaps)
            QDir().rmdir(maps);
        return result;
    }
    QDir(staging).removeRecursively();
    result.copied = int(files.size());
    return result;
}

QString UserDataBackup::describe(const QList<BackupFolder::LeftOutEntry> &entries)
{
    QStringList texts;
    for (const BackupFolder::LeftOutEntry &entry : entries)
        texts.append(QStringLiteral("%1 (%2)").arg(entry.name, kindName(entry.kind)));
    return texts.join(QStringLiteral(", "));
}

QString UserDataBackup::describeFailed(const Result &result)
{
    QStringList texts;
    for (const QString &name : result.failed) {
        QString text = name;
        for (const BackupFolder::LeftOutEntry &entry : result.leftOut)
            if (entry.name == name)
                text = describe({entry});
        texts.append(text);
    }
    return texts.join(QStringLiteral(", "));
}
