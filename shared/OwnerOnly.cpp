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

ModeOutcome setOwnerOnlyMode(int fd, mode_t mode, const ChmodCall &chmod)
{
    if ((chmod ? chmod(fd, mode) : ::fchmod(fd, mode)) == 0)
        return ModeOutcome::Set;
    return errno == EPERM || errno == ENOTSUP || errno == EOPNOTSUPP || errno == ENOSYS ? ModeOutcome::Unsupported
                                                                                        : ModeOutcome::Failed;
}

bool writeWhole(int fd, const char *bytes, size_t size)
{
    for (size_t done = 0; done < size;) {
        const ssize_t put = ::write(fd, bytes + done, size - done);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        done += size_t(put);
    }
    return true;
}

std::optional<QByteArray> readPlainFileAt(int dirFd, const QByteArray &name)
{
    const int fd = ::openat(dirFd, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat st
    {
    };
    QByteArray bytes;
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    char buffer[16 * 1024];
    while (ok) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        bytes.append(buffer, got);
    }
    ::close(fd);
    return ok ? std::optional<QByteArray>(bytes) : std::nullopt;
}

bool copyPlainFileInto(const QString &from, int out)
{
    // A FIFO or a device node put in place of the file would block the read or never end it:
    // only a plain file is read (O_NONBLOCK means nothing for one).
    const int in = ::open(QFile::encodeName(from).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (in < 0)
        return false;
    struct stat source
    {
    };
    bool ok = ::fstat(in, &source) == 0 && S_ISREG(source.st_mode);
    if (!ok)
        errno = EINVAL;
    char buffer[64 * 1024];
    while (ok) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        ok = writeWhole(out, buffer, size_t(got));
    }
    const int error = errno;
    ::close(in);
    errno = error;
    return ok;
}

bool writeFileAt(int dirFd, const QByteArray &name, const QByteArray &bytes, const ChmodCall &chmod, bool *modeless)
{
    const QByteArray temporary = name + ".new";
    ::unlinkat(dirFd, temporary.constData(), 0);
    const int fd = ::openat(dirFd, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const ModeOutcome mode = setOwnerOnlyMode(fd, 0600, chmod);
    if (mode == ModeOutcome::Unsupported && modeless)
        *modeless = true;
    bool ok = mode != ModeOutcome::Failed && writeWhole(fd, bytes.constData(), size_t(bytes.size()))
              && ::fsync(fd) == 0;
    int error = errno;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::renameat(dirFd, temporary.constData(), dirFd, name.constData()) == 0;
    if (!ok) {
        error = errno;
        ::unlinkat(dirFd, temporary.constData(), 0);
        errno = error;
        return false;
    }
    ::fsync(dirFd);
    return true;
}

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
    const QByteArray target = QFile::encodeName(to);
    // The source is looked at before anything is made.
    if (isLinkEntry(from) || !QFileInfo(from).isFile())
        return false;
    const int out = ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (out < 0)
        return false;
    bool ok = setOwnerOnlyMode(out, 0600) != ModeOutcome::Failed && copyPlainFileInto(from, out);
    ok = ::fsync(out) == 0 && ok;
    ok = ::close(out) == 0 && ok;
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
    bool ok = setOwnerOnlyMode(fd, 0600) != ModeOutcome::Failed
              && writeWhole(fd, bytes.constData(), size_t(bytes.size()));
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    // The rename puts a file in the place of a link of that name; it never writes through it.
    ok = ok && ::rename(temporary.constData(), QFile::encodeName(file).constData()) == 0;
    if (!ok)
        ::unlink(temporary.constData());
    return ok;
}
