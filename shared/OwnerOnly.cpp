#include "OwnerOnly.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

bool makeOwnerOnlyFolder(const QString &folder)
{
    if (folder.isEmpty())
        return false;
    // The levels that are missing now, from the top down.
    QStringList missing;
    for (QString level = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
         !level.isEmpty() && !QFileInfo::exists(level); level = QFileInfo(level).path()) {
        missing.prepend(level);
        if (QFileInfo(level).path() == level)
            break;
    }
    for (const QString &level : missing) {
        const QByteArray path = QFile::encodeName(level);
        if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
            return false;
        ::chmod(path.constData(), 0700); // whatever the umask took away or left
    }
    return QFileInfo(folder).isDir();
}

bool makeOwnerOnlyFile(const QString &file)
{
    const QByteArray path = QFile::encodeName(file);
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool ok = ::fchmod(fd, 0600) == 0;
    ::close(fd);
    return ok;
}

bool openOwnerOnlyForAppend(QFile &file)
{
    if (!QFileInfo::exists(file.fileName()))
        makeOwnerOnlyFile(file.fileName());
    return file.open(QIODevice::WriteOnly | QIODevice::Append);
}
