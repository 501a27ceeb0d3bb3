#include "BackupFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>

namespace {
const QStringList kDataFiles = {QStringLiteral("*.xml"), QStringLiteral("*.ini"), QStringLiteral("*.db")};
const QStringList kMapPictures = {QStringLiteral("*.bmp"), QStringLiteral("*.png"), QStringLiteral("*.jpg")};
const QString kMaps = QStringLiteral("maps");
const QString kStamp = QStringLiteral("backup.info");
const QString kProgramKey = QStringLiteral("backup/program");

QStringList plainFiles(const QString &folder, const QStringList &patterns)
{
    QStringList names;
    const QFileInfoList entries = QDir(folder).entryInfoList(patterns, QDir::Files | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo &info : entries)
        names.append(info.fileName());
    return names;
}
} // namespace

QStringList BackupFolder::dataFiles(const QString &folder)
{
    QStringList files = plainFiles(folder, kDataFiles);
    for (const QString &name : plainFiles(folder + QLatin1Char('/') + kMaps, kMapPictures))
        files.append(kMaps + QLatin1Char('/') + name);
    return files;
}

QString BackupFolder::stampPath(const QString &folder)
{
    return folder + QLatin1Char('/') + kStamp;
}

bool BackupFolder::writeStamp(const QString &folder, const QString &programName, const QDateTime &made)
{
    QSaveFile file(stampPath(folder));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QString text = QStringLiteral("[backup]\nprogram=%1\nmade=%2\n")
                             .arg(programName, made.toString(Qt::ISODate));
    file.write(text.toUtf8());
    return file.commit();
}

void BackupFolder::removeStamp(const QString &folder)
{
    QFile::remove(stampPath(folder));
}

bool BackupFolder::holdsBackup(const QString &folder)
{
    return QFileInfo(stampPath(folder)).isFile();
}

QString BackupFolder::stampedProgram(const QString &folder)
{
    if (!holdsBackup(folder))
        return QString();
    QSettings stamp(stampPath(folder), QSettings::IniFormat);
    return stamp.value(kProgramKey).toString();
}
