#include "CSingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QFile>

#include "ProgramFolder.h"

namespace {
QString lockFileOf(const QString &applicationName)
{
    return programFolder() + QStringLiteral("/SystemObject_") + safePathComponent(applicationName);
}
} // namespace

CSingleInstance::CSingleInstance(const QString &applicationName)
    : m_path(lockFileOf(applicationName))
{
}

CSingleInstance::~CSingleInstance()
{
    release();
}

bool CSingleInstance::acquire()
{
    if (m_fd >= 0)
        return true;
    const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    return true;
}

void CSingleInstance::release()
{
    if (m_fd < 0)
        return;
    ::flock(m_fd, LOCK_UN);
    ::close(m_fd);
    m_fd = -1;
}

bool CSingleInstance::isRunning(const QString &applicationName)
{
    const int fd = ::open(QFile::encodeName(lockFileOf(applicationName)).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return held;
}
