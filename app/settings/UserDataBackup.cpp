#include "UserDataBackup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
const QStringList kDataFiles = {QStringLiteral("*.xml"), QStringLiteral("*.ini"), QStringLiteral("*.db")};
const QStringList kMapPictures = {QStringLiteral("*.bmp"), QStringLiteral("*.png"), QStringLiteral("*.jpg")};
const QString kMaps = QStringLiteral("maps");

QStringList plainFiles(const QString &folder, const QStringList &patterns)
{
    QStringList names;
    const QFileInfoList entries = QDir(folder).entryInfoList(patterns, QDir::Files | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo &info : entries)
        names.append(info.fileName());
    return names;
}
} // namespace

QStringList UserDataBackup::filesToCopy(const QString &source)
{
    QStringList files = plainFiles(source, kDataFiles);
    for (const QString &name : plainFiles(source + QLatin1Char('/') + kMaps, kMapPictures))
        files.append(kMaps + QLatin1Char('/') + name);
    return files;
}

UserDataBackup::Result UserDataBackup::copy(const QString &source, const QString &target,
                                            const std::function<void(int, int)> &progress)
{
    Result result;
    const QStringList files = filesToCopy(source);
    // The backup always gets a "maps" folder, also when the user has none.
    if (!QDir(target).mkpath(kMaps))
        result.failed.append(kMaps);
    for (int i = 0; i < files.size(); ++i) {
        const QString &name = files.at(i);
        const QString to = target + QLatin1Char('/') + name;
        if (QFileInfo::exists(to))
            QFile::remove(to);
        if (QFile::copy(source + QLatin1Char('/') + name, to))
            ++result.copied;
        else
            result.failed.append(name);
        if (progress)
            progress(i + 1, int(files.size()));
    }
    return result;
}
