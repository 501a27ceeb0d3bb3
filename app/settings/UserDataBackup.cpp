#include "UserDataBackup.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "CInstallSettings.h"
#include "UniqueFd.h"

namespace {
const QString kMaps = QStringLiteral("maps");
constexpr int kBusyWaitMs = 2000; // how long a database copy waits for a writer's lock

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

int openFolderAt(int dir, const QByteArray &name)
{
    return ::openat(dir, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// A new, empty staging folder inside the target, made and opened without following a name, and
// checked to be the one made: a folder, empty, this account's (on a disk that holds no owners,
// the target's owner's). Its name in *name; an invalid descriptor when none can be made.
UniqueFd makeStaging(int target, const ChmodCall &chmod, QByteArray *name, bool *modeless)
{
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int tries = 0; tries < 100; ++tries) {
        QByteArray candidate = BackupSwap::kStagingPrefix;
        for (int i = 0; i < 6; ++i)
            candidate += kLetters[QRandomGenerator::system()->bounded(int(sizeof kLetters) - 1)];
        if (::mkdirat(target, candidate.constData(), 0700) != 0) {
            if (errno == EEXIST)
                continue;
            return UniqueFd();
        }
        UniqueFd staging(openFolderAt(target, candidate));
        struct stat made
        {
        };
        struct stat folder
        {
        };
        if (!staging.valid() || ::fstat(staging.get(), &made) != 0 || ::fstat(target, &folder) != 0)
            return UniqueFd();
        const ModeOutcome mode = setOwnerOnlyMode(staging.get(), 0700, chmod);
        const bool owned = made.st_uid == ::geteuid()
                           || (mode == ModeOutcome::Unsupported && made.st_uid == folder.st_uid);
        if (mode == ModeOutcome::Failed || !owned || !BackupSwap::entryNames(staging.get()).isEmpty())
            return UniqueFd();
        if (mode == ModeOutcome::Unsupported)
            *modeless = true;
        *name = candidate;
        return staging;
    }
    return UniqueFd();
}

// Removes the staging folder stagingFd through its descriptor; its name goes only while it
// still names that folder.
void removeStaging(int target, int staging, const QByteArray &name)
{
    struct stat ours
    {
    };
    struct stat there
    {
    };
    if (::fstat(staging, &ours) != 0)
        return;
    BackupSwap::removeContents(staging);
    if (::fstatat(target, name.constData(), &there, AT_SYMLINK_NOFOLLOW) == 0 && there.st_dev == ours.st_dev
        && there.st_ino == ours.st_ino)
        ::unlinkat(target, name.constData(), AT_REMOVEDIR);
}

UserDataBackup::Result::Cause causeOf(int error)
{
    return error == ENOSPC || error == EDQUOT ? UserDataBackup::Result::Cause::DiskFull
                                              : UserDataBackup::Result::Cause::None;
}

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

bool UserDataBackup::copyDatabase(const QString &from, int fd)
{
    sqlite3 *source = nullptr;
    sqlite3 *copy = nullptr;
    bool ok = sqlite3_open_v2(QFile::encodeName(from).constData(), &source, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
    // The copy is made in memory and written through the descriptor: SQLite opens files by path,
    // following links, and a path inside the target may be swapped meanwhile.
    ok = ok && sqlite3_open_v2(":memory:", &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK;
    if (ok) {
        sqlite3_backup *backup = sqlite3_backup_init(copy, "main", source, "main");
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
    errno = 0;
    if (ok) {
        sqlite3_int64 size = 0;
        unsigned char *bytes = sqlite3_serialize(copy, "main", &size, 0);
        ok = bytes != nullptr && writeWhole(fd, reinterpret_cast<const char *>(bytes), size_t(size));
        const int error = errno;
        sqlite3_free(bytes);
        errno = error;
    }
    const int error = errno;
    sqlite3_close(source);
    sqlite3_close(copy);
    errno = error;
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
    if (!result.failed.isEmpty())
        return result;

    const UniqueFd folder(::open(QFile::encodeName(target).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat folderStat
    {
    };
    if (!folder.valid() || ::fstat(folder.get(), &folderStat) != 0) {
        result.failed.append(target);
        return result;
    }
    // In a folder others may write, without the sticky bit, they may rename what the backup
    // leaves there: the operator is told.
    result.othersMayWrite = (folderStat.st_mode & (S_IWGRP | S_IWOTH)) && !(folderStat.st_mode & S_ISVTX);
    if (!BackupSwap::lock(folder.get())) {
        result.cause = Result::Cause::Busy;
        result.failed.append(target);
        return result;
    }
    // A backup a kill broke off is finished (or its leftovers removed) before anything else.
    QString brokenAt;
    if (!BackupSwap::recover(folder.get(), options.rename, &brokenAt)) {
        result.cause = Result::Cause::BrokenOff;
        result.failed.append(brokenAt);
        return result;
    }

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
    const QString keys = QString::fromUtf8(BackupSwap::kKeys);
    const QString stamp = QString::fromUtf8(BackupSwap::kStamp);
    for (const QString &name : files + QStringList{keys, stamp})
        if (!placeFree(target + QLatin1Char('/') + name))
            result.failed.append(name);
    if (!result.failed.isEmpty())
        return result;
    // The "maps" of an earlier backup is made the owner's alone; the operator's own is left as it is.
    const bool tightenMaps = mapsKind == BackupFolder::EntryKind::Folder && BackupFolder::holdsBackup(target);

    // Stage: the whole new backup, its key and last its stamp, in a folder of its own.
    QByteArray stagingName;
    const UniqueFd staging = makeStaging(folder.get(), options.chmod, &stagingName, &result.notPrivate);
    if (!staging.valid()) {
        result.cause = causeOf(errno);
        result.failed.append(target);
        return result;
    }
    const auto fail = [&](const QString &name, int error) {
        result.cause = causeOf(error);
        result.failed.append(name);
        removeStaging(folder.get(), staging.get(), stagingName);
        return result;
    };
    UniqueFd stagingMaps;
    if (::mkdirat(staging.get(), BackupSwap::kMaps.constData(), 0700) == 0)
        stagingMaps.reset(openFolderAt(staging.get(), BackupSwap::kMaps));
    const ModeOutcome mapsMode = stagingMaps.valid() ? setOwnerOnlyMode(stagingMaps.get(), 0700, options.chmod)
                                                     : ModeOutcome::Failed;
    if (mapsMode == ModeOutcome::Failed)
        return fail(kMaps, errno);
    result.notPrivate = result.notPrivate || mapsMode == ModeOutcome::Unsupported;
    QList<BackupFolder::ListedFile> listed;
    for (int i = 0; i < files.size(); ++i) {
        const QString &name = files.at(i);
        const bool picture = name.startsWith(kMaps + QLatin1Char('/'));
        const QByteArray base = QFile::encodeName(picture ? name.mid(kMaps.size() + 1) : name);
        const int dir = picture ? stagingMaps.get() : staging.get();
        const QString from = source + QLatin1Char('/') + name;
        const UniqueFd out(::openat(dir, base.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        const ModeOutcome mode = out.valid() ? setOwnerOnlyMode(out.get(), 0600, options.chmod) : ModeOutcome::Failed;
        result.notPrivate = result.notPrivate || mode == ModeOutcome::Unsupported;
        BackupFolder::ListedFile file{name, 0, QByteArray()};
        const bool written = mode != ModeOutcome::Failed
                             && (options.write                         ? options.write(from, out.get())
                                 : name.endsWith(QLatin1String(".db")) ? copyDatabase(from, out.get())
                                                                       : copyPlainFileInto(from, out.get()))
                             && ::fsync(out.get()) == 0 && BackupFolder::measure(out.get(), &file);
        if (!written)
            return fail(name, errno);
        listed.append(file);
        if (progress)
            progress(i + 1, int(files.size()));
    }
    // The key of the device passwords goes with them, so another installation can read them.
    const QByteArray keysText = BackupFolder::keysText(CInstallSettings::instance().devicePasswordKey());
    if (keysText.isEmpty()
        || !writeFileAt(staging.get(), BackupSwap::kKeys, keysText, options.chmod, &result.notPrivate))
        return fail(keys, errno);
    ::fsync(stagingMaps.get());
    // The stamp comes last: a staging folder that holds it holds a whole backup.
    if (!writeFileAt(staging.get(), BackupSwap::kStamp,
                     BackupFolder::stampText(programName, QDateTime::currentDateTime(), listed), options.chmod,
                     &result.notPrivate))
        return fail(stamp, errno);

    // Put in place: the earlier stamp goes first, so a folder with a stamp always holds one
    // whole backup; the new stamp comes last.
    BackupSwap swap(folder.get(), staging.get(), options.rename);
    if (!swap.forward(tightenMaps)) {
        result.failed.append(swap.failedAt());
        // What could not be taken back is still in the staging folder, which then stays with its
        // stamp: the next backup or restore finishes the swap.
        if (swap.undo())
            removeStaging(folder.get(), staging.get(), stagingName);
        return result;
    }
    removeStaging(folder.get(), staging.get(), stagingName);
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
