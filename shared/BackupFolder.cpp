#include "BackupFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "CIniFile.h"
#include "OwnerOnly.h"

namespace {
const QStringList kDataFiles = {QStringLiteral("*.xml"), QStringLiteral("*.ini"), QStringLiteral("*.db")};
const QStringList kMapPictures = {QStringLiteral("*.bmp"), QStringLiteral("*.png"), QStringLiteral("*.jpg")};
const QString kMaps = QStringLiteral("maps");
const QString kStamp = QStringLiteral("backup.info");
const QString kProgramKey = QStringLiteral("backup/program");
const QString kKeys = QStringLiteral("backup.keys");
const QString kDeviceKey = QStringLiteral("Keys/DevicePasswordKey");
constexpr int kKeyBytes = 8;

QStringList plainFiles(const QString &folder, const QStringList &patterns)
{
    QStringList names;
    const QFileInfoList entries = QDir(folder).entryInfoList(patterns, QDir::Files | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo &info : entries)
        names.append(info.fileName());
    return names;
}
QStringList links(const QString &folder, const QStringList &patterns)
{
    QStringList names;
    const QFileInfoList entries = QDir(folder).entryInfoList(patterns, QDir::AllEntries | QDir::System | QDir::Hidden,
                                                             QDir::Name);
    for (const QFileInfo &info : entries)
        if (info.isSymLink())
            names.append(info.fileName());
    return names;
}
} // namespace

QStringList BackupFolder::dataFiles(const QString &folder)
{
    QStringList files = plainFiles(folder, kDataFiles);
    const QString maps = folder + QLatin1Char('/') + kMaps;
    if (!isLinkEntry(maps))
        for (const QString &name : plainFiles(maps, kMapPictures))
            files.append(kMaps + QLatin1Char('/') + name);
    return files;
}

QStringList BackupFolder::linkedEntries(const QString &folder)
{
    QStringList names = links(folder, kDataFiles);
    const QString maps = folder + QLatin1Char('/') + kMaps;
    if (isLinkEntry(maps)) {
        names.append(kMaps);
    } else {
        for (const QString &name : links(maps, kMapPictures))
            names.append(kMaps + QLatin1Char('/') + name);
    }
    return names;
}

QString BackupFolder::stampPath(const QString &folder)
{
    return folder + QLatin1Char('/') + kStamp;
}

bool BackupFolder::writeStamp(const QString &folder, const QString &programName, const QDateTime &made)
{
    const QString text = QStringLiteral("[backup]\nprogram=%1\nmade=%2\n").arg(programName, made.toString(Qt::ISODate));
    return writeOwnerOnlyFile(stampPath(folder), text.toUtf8());
}

void BackupFolder::removeStamp(const QString &folder)
{
    QFile::remove(stampPath(folder));
}

bool BackupFolder::holdsBackup(const QString &folder)
{
    // A stamp that is a link says nothing of this folder.
    return !isLinkEntry(stampPath(folder)) && QFileInfo(stampPath(folder)).isFile();
}

QString BackupFolder::stampedProgram(const QString &folder)
{
    if (!holdsBackup(folder))
        return QString();
    QSettings stamp(stampPath(folder), QSettings::IniFormat);
    return stamp.value(kProgramKey).toString();
}

QString BackupFolder::keysPath(const QString &folder)
{
    return folder + QLatin1Char('/') + kKeys;
}

bool BackupFolder::writeKeys(const QString &folder, const QByteArray &deviceKey)
{
    if (deviceKey.size() != kKeyBytes)
        return false;
    return writeOwnerOnlyFile(keysPath(folder), "[Keys]\nDevicePasswordKey=" + deviceKey.toHex().toUpper() + "\n");
}

QByteArray BackupFolder::deviceKeyOf(const QString &folder)
{
    const QString path = keysPath(folder);
    if (isLinkEntry(path) || !QFileInfo(path).isFile())
        return QByteArray();
    const QByteArray hex = CIniFile(path).value(kDeviceKey).toString().trimmed().toLatin1();
    const QByteArray key = QByteArray::fromHex(hex);
    const bool wellFormed = hex.size() == 2 * kKeyBytes && key.size() == kKeyBytes && key.toHex() == hex.toLower();
    return wellFormed ? key : QByteArray();
}
