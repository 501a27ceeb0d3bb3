#include "StdinPassword.h"

#include <cerrno>
#include <unistd.h>

QByteArray readPasswordLine(int fd, int maxBytes)
{
    QByteArray line;
    char c = 0;
    while (line.size() < maxBytes) {
        const ssize_t n = ::read(fd, &c, 1); // byte by byte: nothing after the line is consumed
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0 || c == '\n')
            break;
        line.append(c);
    }
    if (line.endsWith('\r'))
        line.chop(1);
    return line;
}
