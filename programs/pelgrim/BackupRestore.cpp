#include "BackupRestore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

#include "BackupFolder.h"

namespace
{

bool copyOver(const QString &from, const QString &to)
{
    const QString temporary = to + QStringLiteral(".part");
    QFile::remove(temporary);
    if (!QDir().mkpath(QFileInfo(to).absolutePath()) || !QFile::copy(from, temporary))
        return false;
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    QFile::remove(temporary);
    return false;
}

bool sameOrInside(const QString &a, const QString &b)
{
    const QString x = QFileInfo(a).canonicalFilePath();
    const QString y = QFileInfo(b).canonicalFilePath();
    return !x.isEmpty() && !y.isEmpty() &&
           (x == y || x.startsWith(y + QLatin1Char('/')) || y.startsWith(x + QLatin1Char('/')));
}
} // namespace

QString BackupRestore::keptFolderFor(const QString &userFolder, const QDateTime &now)
{
    const QString base =
        QDir::cleanPath(userFolder) + QStringLiteral("-replaced-") + now.toString(QStringLiteral("yyyyMMdd_hhmmss"));
    QString folder = base;
    for (int n = 2; QFileInfo::exists(folder); ++n)
        folder = base + QLatin1Char('_') + QString::number(n);
    return folder;
}

BackupRestore::Outcome BackupRestore::restore(const QString &backupFolder, const QString &userFolder,
                                              const QString &programName, const QDateTime &now)
{
    Outcome outcome;
    if (BackupFolder::stampedProgram(backupFolder) != programName || programName.isEmpty()) {
        outcome.error = QCoreApplication::translate("BackupRestore", "The folder %1 holds no backup of %2.")
                            .arg(backupFolder, programName);
        return outcome;
    }
    if (!QDir().mkpath(userFolder)) {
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

    const QStringList files = BackupFolder::dataFiles(backupFolder);
    // First keep every file that is to be replaced; only then replace any.
    QString kept;
    for (const QString &name : files) {
        const QString current = userFolder + QLatin1Char('/') + name;
        if (!QFileInfo(current).isFile())
            continue;
        if (kept.isEmpty())
            kept = keptFolderFor(userFolder, now);
        if (!copyOver(current, kept + QLatin1Char('/') + name)) {
            outcome.error =
                QCoreApplication::translate("BackupRestore", "%1 could not be kept in %2; nothing was restored.")
                    .arg(current, kept);
            outcome.keptFolder = kept;
            return outcome;
        }
    }
    outcome.keptFolder = kept;
    for (const QString &name : files) {
        if (!copyOver(backupFolder + QLatin1Char('/') + name, userFolder + QLatin1Char('/') + name)) {
            outcome.error = QCoreApplication::translate(
                                "BackupRestore", "%1 could not be restored. The files it replaced are kept in %2.")
                                .arg(name, kept.isEmpty() ? userFolder : kept);
            return outcome;
        }
        outcome.restored.append(name);
    }
    outcome.ok = true;
    return outcome;
}
