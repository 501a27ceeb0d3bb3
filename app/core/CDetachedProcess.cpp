#include "CDetachedProcess.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

bool writeAll(int fd, const char *data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= size_t(n);
    }
    return true;
}

} // namespace

bool CDetachedProcess::startWithInput(const QString &program, const QStringList &arguments, const QByteArray &input,
                                      qint64 *pid)
{
    if (!QFileInfo(program).isExecutable())
        return false;
    // Everything the child needs is made before the fork: after it, only plain system calls.
    std::vector<QByteArray> texts;
    texts.push_back(QFile::encodeName(program));
    for (const QString &a : arguments)
        texts.push_back(a.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &t : texts)
        argv.push_back(t.data());
    argv.push_back(nullptr);

    int channel[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, channel) != 0)
        return false;
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) {
        ::close(channel[0]);
        ::close(channel[1]);
        return false;
    }

    const pid_t middle = ::fork();
    if (middle == 0) {
        ::setsid();
        const pid_t child = ::fork();
        if (child == 0) {
            ::dup2(channel[0], STDIN_FILENO); // dup2 clears close-on-exec on fd 0
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        const qint64 started = child;
        ssize_t ignored = ::write(report[1], &started, sizeof started);
        (void)ignored;
        ::_exit(child > 0 ? 0 : 1);
    }
    ::close(channel[0]);
    ::close(report[1]);
    qint64 started = -1;
    if (middle > 0) {
        int status = 0;
        while (::waitpid(middle, &status, 0) < 0 && errno == EINTR) {
        }
        if (::read(report[0], &started, sizeof started) != ssize_t(sizeof started))
            started = -1;
    }
    ::close(report[0]);
    bool ok = started > 0;
    if (ok) {
        QByteArray line = input;
        line.append('\n');
        writeAll(channel[1], line.constData(), size_t(line.size()));
        line.fill('\0');
        if (pid)
            *pid = started;
    }
    ::close(channel[1]);
    return ok;
}
