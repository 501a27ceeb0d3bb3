#include "UserDataBackup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <sqlite3.h>

namespace {
const QStringList kDataFiles = {QStringLiteral("*.xml"), QStringLiteral("*.ini"), QStringLiteral("*.db")};
const QStringList kMapPictures = {QStringLiteral("*.bmp"), QStringLiteral("*.png"), QStringLiteral("*.jpg")};
const QString kMaps = QStringLiteral("maps");
constexpr int kBusyWaitMs = 2000; // how long a database copy waits for a writer's lock

QStringList plainFiles(const QString &folder, const QStringList &patterns)
{
    QStringList names;
    const QFileInfoList entries = QDir(folder).entryInfoList(patterns, QDir::Files | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo &info : entries)
        names.append(info.fileName());
    return names;
}

// The path with links resolved as far as it exists, and a trailing slash.
QString resolvedFolder(const QString &path)
{
    QFileInfo info(QDir::cleanPath(QDir(path).absolutePath()));
    QString resolved = info.canonicalFilePath();
    if (resolved.isEmpty())
        resolved = info.absoluteFilePath();
    return resolved.endsWith(QLatin1Char('/')) ? resolved : resolved + QLatin1Char('/');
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
    return QFile::copy(from, temporary);
}
} // namespace

QStringList UserDataBackup::filesToCopy(const QString &source)
{
    QStringList files = plainFiles(source, kDataFiles);
    for (const QString &name : plainFiles(source + QLatin1Char('/') + kMaps, kMapPictures))
        files.append(kMaps + QLatin1Char('/') + name);
    return files;
}

bool UserDataBackup::targetInsideSource(const QString &source, const QString &target)
{
    return resolvedFolder(target).startsWith(resolvedFolder(source));
}

bool UserDataBackup::copyDatabase(const QString &from, const QString &to)
{
    sqlite3 *source = nullptr;
    sqlite3 *target = nullptr;
    bool ok = sqlite3_open_v2(QFile::encodeName(from).constData(), &source, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
    QFile::remove(to);
    ok = ok && sqlite3_open_v2(QFile::encodeName(to).constData(), &target,
                               SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK;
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
                                            const std::function<void(int, int)> &progress)
{
    Result result;
    if (targetInsideSource(source, target)) {
        result.refused = true;
        return result;
    }
    const QStringList files = filesToCopy(source);
    // The backup always gets a "maps" folder, also when the user has none.
    if (!QDir(target).mkpath(kMaps))
        result.failed.append(kMaps);
    for (int i = 0; i < files.size(); ++i) {
        const QString &name = files.at(i);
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
    return result;
}
