/*
 * Takes a non-blocking exclusive flock and keeps the open descriptor as its whole state: -1 means
 * not held, so a repeated acquire() succeeds at once and a repeated release() does nothing.
 */
#include "CThessorInstance.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "ProgramFolder.h"

CThessorInstance::CThessorInstance() = default;

CThessorInstance::~CThessorInstance() { release(); }

QString CThessorInstance::lockPath() { return programFolder() + QStringLiteral("/SystemObject_Thessor"); }

bool CThessorInstance::acquire()
{
    if (m_fd >= 0)
        return true;
    // O_CLOEXEC keeps started programs from inheriting the descriptor, which would hold the lock
    // beyond release().
    const int fd = ::open(QFile::encodeName(lockPath()).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    return true;
}

void CThessorInstance::release()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}
