#include "BackupRestore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

#include "BackupFolder.h"
#include "DevicePasswordRekey.h"
#include "OwnerOnly.h"

namespace
{
const QString kMaps = QStringLiteral("maps");
const QString kStaged = QStringLiteral(".part");

bool sameOrInside(const QString &a, const QString &b)
{
    const QString x = QFileInfo(a).canonicalFilePath();
    const QString y = QFileInfo(b).canonicalFilePath();
    return !x.isEmpty() && !y.isEmpty() &&
           (x == y || x.startsWith(y + QLatin1Char('/')) || y.startsWith(x + QLatin1Char('/')));
}

bool renameOver(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Whether `name` (relative to the user folder) is a plain file there: a link is neither kept
// nor followed.
bool plainFile(const QString &path)
{
    return !isLinkEntry(path) && QFileInfo(path).isFile();
}

// The tables of passwords in the files a backup holds.
bool holdsDevicePasswords(const QString &name)
{
    return name == QLatin1String("devices.db") || name == QLatin1String("thessor.db");
}

// The write of one file: a fresh owner-only file `to` with the bytes of `from`, through the
// injected writer.
bool writeInto(const BackupRestore::Options &options, const QString &from, const QString &to)
{
    QFile::remove(to);
    if (!makeOwnerOnlyFolder(QFileInfo(to).absolutePath()))
        return false;
    return options.write ? options.write(from, to) : copyOwnerOnly(from, to);
}
} // namespace

QString BackupRestore::keptFolderFor(const QString &userFolder, const QDateTime &now)
{
    const QString base =
        QDir::cleanPath(userFolder) + QStringLiteral("-replaced-") + now.toString(QStringLiteral("yyyyMMdd_hhmmss"));
    QString folder = base;
    for (int n = 2; entryExists(folder); ++n)
        folder = base + QLatin1Char('_') + QString::number(n);
    return folder;
}

BackupRestore::Outcome BackupRestore::restore(const QString &backupFolder, const QString &userFolder,
                                              const QString &programName, const QDateTime &now,
                                              const Options &options)
{
    Outcome outcome;
    if (BackupFolder::stampedProgram(backupFolder) != programName || programName.isEmpty()) {
        outcome.error = QCoreApplication::translate("BackupRestore", "The folder %1 holds no backup of %2.")
                            .arg(backupFolder, programName);
        return outcome;
    }
    if (!makeOwnerOnlyFolder(userFolder)) {
        outcome.error =
            QCoreApplication::translate("BackupRestore", "The user's folder %1 cannot be made.").arg(userFolder);
        return outcome;
    }
    if (sameOrInside(backupFolder, userFolder)) {
        outcome.error =
            QCoreApplication::translate("BackupRestore", "The backup folder %1 lies in the user's folder or holds it.")
                .arg(backupFolder);
        return outcome;
    }

    // No link is followed: the backup's links are left out, and so are the pictures when the
    // user's "maps" is a link; a file of the user's that is a link is replaced, not kept.
    QStringList files = BackupFolder::dataFiles(backupFolder);
    outcome.leftOut = BackupFolder::linkedEntries(backupFolder);
    const QString userMaps = userFolder + QLatin1Char('/') + kMaps;
    if (isLinkEntry(userMaps)) {
        files.erase(std::remove_if(files.begin(), files.end(),
                                   [](const QString &name) { return name.startsWith(kMaps + QLatin1Char('/')); }),
                    files.end());
        if (!outcome.leftOut.contains(kMaps))
            outcome.leftOut.append(kMaps);
    }
    QList<bool> existed;
    for (const QString &name : files) {
        const QString current = userFolder + QLatin1Char('/') + name;
        if (isLinkEntry(current) && !outcome.leftOut.contains(name))
            outcome.leftOut.append(name);
        existed.append(plainFile(current));
    }

    // First keep every file that is to be replaced; only then replace any.
    QString kept;
    for (int i = 0; i < files.size(); ++i) {
        if (!existed.at(i))
            continue;
        if (kept.isEmpty()) {
            kept = keptFolderFor(userFolder, now);
            outcome.keptFolder = kept;
        }
        const QString current = userFolder + QLatin1Char('/') + files.at(i);
        if (!makeOwnerOnlyFolder(kept) || !writeInto(options, current, kept + QLatin1Char('/') + files.at(i))) {
            outcome.error =
                QCoreApplication::translate("BackupRestore", "%1 could not be kept in %2; nothing was restored.")
                    .arg(current, kept);
            return outcome;
        }
    }

    // Then write every restored file beside its place; a write that fails (a full disk) leaves
    // the user's folder as it was.
    const QByteArray backupKey = BackupFolder::deviceKeyOf(backupFolder);
    const QByteArray fromKey = backupKey.isEmpty() ? options.deviceKey : backupKey;
    const auto dropStaged = [&] {
        for (const QString &name : files)
            QFile::remove(userFolder + QLatin1Char('/') + name + kStaged);
    };
    for (const QString &name : files) {
        const QString staged = userFolder + QLatin1Char('/') + name + kStaged;
        bool written = writeInto(options, backupFolder + QLatin1Char('/') + name, staged);
        if (written && holdsDevicePasswords(name) && !options.deviceKey.isEmpty()) {
            const DevicePasswordRekey::Result rekeyed = DevicePasswordRekey::apply(staged, fromKey, options.deviceKey);
            written = rekeyed.ok;
            for (const QString &device : rekeyed.unreadable)
                if (!outcome.unreadablePasswords.contains(device))
                    outcome.unreadablePasswords.append(device);
        }
        if (!written) {
            dropStaged();
            outcome.unreadablePasswords.clear();
            outcome.error = QCoreApplication::translate(
                                "BackupRestore", "%1 could not be written; nothing was restored.")
                                .arg(name);
            return outcome;
        }
    }

    // Last the renames; one that fails puts back what was replaced before it.
    for (int i = 0; i < files.size(); ++i) {
        const QString target = userFolder + QLatin1Char('/') + files.at(i);
        if (renameOver(target + kStaged, target)) {
            outcome.restored.append(files.at(i));
            continue;
        }
        QStringList notBack;
        for (int j = 0; j < i; ++j) {
            const QString done = userFolder + QLatin1Char('/') + files.at(j);
            const bool back = existed.at(j) ? writeInto(options, kept + QLatin1Char('/') + files.at(j), done + kStaged) &&
                                                  renameOver(done + kStaged, done)
                                            : QFile::remove(done);
            if (!back)
                notBack.append(files.at(j));
        }
        dropStaged();
        outcome.restored.clear();
        outcome.unreadablePasswords.clear();
        outcome.error = notBack.isEmpty()
                            ? QCoreApplication::translate("BackupRestore",
                                                          "%1 could not be restored; the user's folder is as it was.")
                                  .arg(files.at(i))
                            : QCoreApplication::translate("BackupRestore",
                                                          "%1 could not be restored, and %2 could not be put back. "
                                                          "The files it replaced are kept in %3.")
                                  .arg(files.at(i), notBack.join(QStringLiteral(", ")), kept);
        return outcome;
    }
    outcome.ok = true;
    return outcome;
}
