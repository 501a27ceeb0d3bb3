#include "CloudPosixNetwork.h"

#include <cerrno>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

namespace {
int waitFor(int fd, short events, int ms)
{
    pollfd p{fd, events, 0};
    for (;;) {
        const int r = ::poll(&p, 1, ms);
        if (r < 0 && errno == EINTR)
            continue; // an interrupted wait is waited again; the rounds stay bounded by the caller
        if (r <= 0)
            return r;
        return (p.revents & (events | POLLERR | POLLHUP)) ? 1 : 0;
    }
}
} // namespace

CloudPosixNetwork *CloudPosixNetwork::instance()
{
    static CloudPosixNetwork network;
    return &network;
}

bool CloudPosixNetwork::resolve(const std::string &host, in_addr *address)
{
    if (host.empty())
        return false;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *found = nullptr;
    if (::getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || !found)
        return false;
    *address = reinterpret_cast<const sockaddr_in *>(found->ai_addr)->sin_addr;
    ::freeaddrinfo(found);
    return true;
}

int CloudPosixNetwork::waitWritable(int fd, int ms)
{
    return waitFor(fd, POLLOUT, ms);
}

int CloudPosixNetwork::waitReadable(int fd, int ms)
{
    return waitFor(fd, POLLIN, ms);
}

ssize_t CloudPosixNetwork::receive(int fd, char *buffer, size_t size)
{
    for (;;) {
        const ssize_t n = ::recv(fd, buffer, size, 0);
        if (n < 0 && errno == EINTR)
            continue;
        return n;
    }
}
