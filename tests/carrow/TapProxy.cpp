/*
 * Relays one TCP connection on loopback from a worker thread and records the bytes it passes on.
 * The constructor sets up the listener and the stop pipe before it starts run(), which uses both.
 * Bytes of both directions go into one buffer in the order they were read, under a mutex, so
 * captured() can be called while the relay runs. The destructor wakes the thread through the pipe
 * and joins it before closing the descriptors.
 */
#include "TapProxy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

TapProxy::TapProxy(uint16_t targetPort)
    : m_target(targetPort)
{
    m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(m_listen, reinterpret_cast<sockaddr *>(&a), sizeof a);
    ::listen(m_listen, 4);
    // The bind used port 0, so the system chose the port; it is read back here for port().
    socklen_t len = sizeof a;
    getsockname(m_listen, reinterpret_cast<sockaddr *>(&a), &len);
    m_port = ntohs(a.sin_port);
    if (::pipe(m_stopPipe) != 0)
        m_stopPipe[0] = m_stopPipe[1] = -1;
    m_thread = std::thread([this] { run(); });
}

TapProxy::~TapProxy()
{
    char c = 1;
    if (::write(m_stopPipe[1], &c, 1) < 0) {
    }
    m_thread.join();
    ::close(m_listen);
    ::close(m_stopPipe[0]);
    ::close(m_stopPipe[1]);
}

std::vector<uint8_t> TapProxy::captured()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bytes;
}

void TapProxy::run()
{
    int client = -1, server = -1;
    for (;;) {
        // Slot 1 is the listener until a client is accepted, then the client. The listener is no
        // longer polled after that, so one connection is relayed per object.
        pollfd p[3] = {{m_stopPipe[0], POLLIN, 0}, {client >= 0 ? client : m_listen, POLLIN, 0}, {server, POLLIN, 0}};
        int n = ::poll(p, server >= 0 ? 3 : 2, -1);
        if (n <= 0 || (p[0].revents & POLLIN))
            break;
        if (client < 0 && (p[1].revents & POLLIN)) {
            client = ::accept(m_listen, nullptr, nullptr);
            server = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            a.sin_port = htons(m_target);
            if (::connect(server, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0)
                break;
            continue;
        }
        for (int i = 1; i <= 2; ++i) {
            if (!(p[i].revents & (POLLIN | POLLHUP)))
                continue;
            uint8_t buf[65536];
            ssize_t r = ::recv(p[i].fd, buf, sizeof buf, 0);
            if (r <= 0) {
                ::close(client);
                ::close(server);
                return;
            }
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_bytes.insert(m_bytes.end(), buf, buf + r);
            }
            int to = p[i].fd == client ? server : client;
            ::send(to, buf, static_cast<size_t>(r), MSG_NOSIGNAL);
        }
    }
    if (client >= 0)
        ::close(client);
    if (server >= 0)
        ::close(server);
}
