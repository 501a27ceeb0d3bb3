#include "ProgramLockProbe.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

QString programLockPath(const QString &programFolder, const QString &programName)
{
    return programFolder + QStringLiteral("/SystemObject_") + programName;
}

ProgramLockState probeProgramLock(const QString &programFolder, const QString &programName)
{
    const QByteArray path = QFile::encodeName(programLockPath(programFolder, programName));
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? ProgramLockState::Free : ProgramLockState::Error;
    ProgramLockState state = ProgramLockState::Free;
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0)
        state = errno == EWOULDBLOCK ? ProgramLockState::Held : ProgramLockState::Error;
    ::close(fd); // closing drops our lock as well
    return state;
}
