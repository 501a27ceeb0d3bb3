#include "OwnerOnly.h"

#include <cerrno>
#include <cstdlib>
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

bool isLinkEntry(const QString &path)
{
    struct stat st
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool entryExists(const QString &path)
{
    struct stat st
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

bool copyOwnerOnly(const QString &from, const QString &to)
{
    // A FIFO or a device node put in place of the file would block the read or never end it:
    // only a plain file is read (O_NONBLOCK means nothing for one).
    const int in = ::open(QFile::encodeName(from).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (in < 0)
        return false;
    struct stat source
    {
    };
    if (::fstat(in, &source) != 0 || !S_ISREG(source.st_mode)) {
        ::close(in);
        return false;
    }
    const QByteArray target = QFile::encodeName(to);
    const int out = ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (out < 0) {
        ::close(in);
        return false;
    }
    bool ok = ::fchmod(out, 0600) == 0;
    char buffer[64 * 1024];
    while (ok) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        for (ssize_t done = 0; ok && done < got;) {
            const ssize_t put = ::write(out, buffer + done, size_t(got - done));
            if (put < 0 && errno == EINTR)
                continue;
            ok = put > 0;
            done += put > 0 ? put : 0;
        }
    }
    ok = ::fsync(out) == 0 && ok;
    ok = ::close(out) == 0 && ok;
    ::close(in);
    if (!ok)
        ::unlink(target.constData());
    return ok;
}

bool writeOwnerOnlyFile(const QString &file, const QByteArray &bytes)
{
    QByteArray temporary = QFile::encodeName(file) + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return false;
    bool ok = ::fchmod(fd, 0600) == 0;
    for (qsizetype done = 0; ok && done < bytes.size();) {
        const ssize_t put = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (put < 0 && errno == EINTR)
            continue;
        ok = put > 0;
        done += put > 0 ? put : 0;
    }
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    // The rename puts a file in the place of a link of that name; it never writes through it.
    ok = ok && ::rename(temporary.constData(), QFile::encodeName(file).constData()) == 0;
    if (!ok)
        ::unlink(temporary.constData());
    return ok;
}
