#include "UserDataBackup.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <sqlite3.h>

#include "BackupFolder.h"
#include "CInstallSettings.h"
#include "OwnerOnly.h"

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

// Puts the finished temporary file in the place of the target (the old target stays until then).
bool replaceWith(const QString &temporary, const QString &target)
{
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()) == 0)
        return true;
    QFile::remove(temporary);
    return false;
}

bool copyPlain(const QString &from, const QString &temporary)
{
    QFile::remove(temporary);
    return copyOwnerOnly(from, temporary);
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
                                            const std::function<void(int, int)> &progress, const QString &programName)
{
    Result result;
    if (targetInsideSource(source, target)) {
        result.refused = true;
        return result;
    }
    QStringList files = filesToCopy(source);
    // No link is followed, of the user's folder or of the target: its entry is left out.
    result.leftOut = BackupFolder::linkedEntries(source);
    const QString maps = target + QLatin1Char('/') + kMaps;
    const bool mapsLinked = isLinkEntry(maps);
    if (mapsLinked && !result.leftOut.contains(kMaps))
        result.leftOut.append(kMaps);
    // A backup that is being replaced is no whole backup until every file is in.
    BackupFolder::removeStamp(target);
    // The backup always gets a "maps" folder, also when the user has none; it is the owner's
    // alone, also one that an earlier backup made.
    if (!mapsLinked
        && (!makeOwnerOnlyFolder(maps)
            || !QFile::setPermissions(maps, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)))
        result.failed.append(kMaps);
    for (int i = 0; i < files.size(); ++i) {
        const QString &name = files.at(i);
        if (mapsLinked && name.startsWith(kMaps + QLatin1Char('/'))) {
            if (progress)
                progress(i + 1, int(files.size()));
            continue;
        }
        const QString from = source + QLatin1Char('/') + name;
        const QString to = target + QLatin1Char('/') + name;
        const QString temporary = to + QStringLiteral(".part");
        const bool database = name.endsWith(QLatin1String(".db"));
        const bool written = database ? copyDatabase(from, temporary) : copyPlain(from, temporary);
        if (written && replaceWith(temporary, to)) {
            ++result.copied;
        } else {
            QFile::remove(temporary);
            result.failed.append(name);
        }
        if (progress)
            progress(i + 1, int(files.size()));
    }
    // The key of the device passwords goes with them, so another installation can read them.
    if (result.failed.isEmpty() && !BackupFolder::writeKeys(target, CInstallSettings::instance().devicePasswordKey()))
        result.failed.append(QFileInfo(BackupFolder::keysPath(target)).fileName());
    if (result.failed.isEmpty() && !BackupFolder::writeStamp(target, programName, QDateTime::currentDateTime()))
        result.failed.append(QFileInfo(BackupFolder::stampPath(target)).fileName());
    return result;
}
