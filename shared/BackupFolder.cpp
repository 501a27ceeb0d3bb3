#include "BackupFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <sys/stat.h>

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

// The entries of folder whose names match patterns, with what each is, by name.
QList<BackupFolder::LeftOutEntry> entriesOf(const QString &folder, const QStringList &patterns, QDir::Filters hidden)
{
    QList<BackupFolder::LeftOutEntry> entries;
    const QStringList names = QDir(folder).entryList(patterns,
                                                     QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | hidden,
                                                     QDir::Name);
    for (const QString &name : names)
        entries.append({name, BackupFolder::entryKind(folder + QLatin1Char('/') + name)});
    return entries;
}

// The plain files (hidden ones are no data), or the entries that are none (every one).
QStringList plainFiles(const QString &folder, const QStringList &patterns, const QString &prefix)
{
    QStringList names;
    for (const BackupFolder::LeftOutEntry &entry : entriesOf(folder, patterns, QDir::Filters()))
        if (entry.kind == BackupFolder::EntryKind::File)
            names.append(prefix + entry.name);
    return names;
}
QList<BackupFolder::LeftOutEntry> otherEntries(const QString &folder, const QStringList &patterns,
                                               const QString &prefix)
{
    QList<BackupFolder::LeftOutEntry> others;
    for (const BackupFolder::LeftOutEntry &entry : entriesOf(folder, patterns, QDir::Hidden))
        if (entry.kind != BackupFolder::EntryKind::File && entry.kind != BackupFolder::EntryKind::Missing)
            others.append({prefix + entry.name, entry.kind});
    return others;
}
} // namespace

BackupFolder::EntryKind BackupFolder::entryKind(const QString &path)
{
    struct stat st
    {
    };
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return EntryKind::Missing;
    if (S_ISREG(st.st_mode))
        return EntryKind::File;
    if (S_ISDIR(st.st_mode))
        return EntryKind::Folder;
    if (S_ISLNK(st.st_mode))
        return EntryKind::Link;
    if (S_ISFIFO(st.st_mode))
        return EntryKind::Fifo;
    if (S_ISSOCK(st.st_mode))
        return EntryKind::Socket;
    return EntryKind::DeviceNode;
}

QStringList BackupFolder::dataFiles(const QString &folder)
{
    QStringList files = plainFiles(folder, kDataFiles, QString());
    const QString maps = folder + QLatin1Char('/') + kMaps;
    if (entryKind(maps) == EntryKind::Folder)
        files.append(plainFiles(maps, kMapPictures, kMaps + QLatin1Char('/')));
    return files;
}

QList<BackupFolder::LeftOutEntry> BackupFolder::leftOutEntries(const QString &folder)
{
    QList<LeftOutEntry> entries = otherEntries(folder, kDataFiles, QString());
    const QString maps = folder + QLatin1Char('/') + kMaps;
    const EntryKind mapsKind = entryKind(maps);
    if (mapsKind == EntryKind::Folder)
        entries.append(otherEntries(maps, kMapPictures, kMaps + QLatin1Char('/')));
    else if (mapsKind != EntryKind::Missing)
        entries.append({kMaps, mapsKind});
    return entries;
}

QStringList BackupFolder::namesOf(const QList<LeftOutEntry> &entries)
{
    QStringList names;
    for (const LeftOutEntry &entry : entries)
        names.append(entry.name);
    return names;
}

bool BackupFolder::isStore(const QString &name)
{
    return !name.contains(QLatin1Char('/')) && name.endsWith(QLatin1String(".db"));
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
