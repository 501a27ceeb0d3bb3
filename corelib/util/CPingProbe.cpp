#include "CPingProbe.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "IcmpEcho.h"
#include "KovalinLog.h"

namespace {

std::atomic<uint16_t> g_sequence{0};
std::atomic<IReachabilityProbe *> g_probe{nullptr};

// Closes a socket on every path.
struct SocketGuard
{
    int fd = -1;
    ~SocketGuard()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

using Clock = std::chrono::steady_clock;

int remainingMs(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? int(left) : 0;
}

// Dotted text or a host name to an IPv4 address in network byte order.
bool resolve(const QByteArray &address, uint32_t *out)
{
    in_addr a{};
    if (inet_pton(AF_INET, address.constData(), &a) == 1) {
        *out = a.s_addr;
        return true;
    }
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *res = nullptr;
    if (getaddrinfo(address.constData(), nullptr, &hints, &res) != 0 || !res)
        return false;
    *out = reinterpret_cast<sockaddr_in *>(res->ai_addr)->sin_addr.s_addr;
    freeaddrinfo(res);
    return true;
}

} // namespace

CPingProbe::CPingProbe(ProbeMethod method)
    : m_method(method)
{
}

ProbeResult CPingProbe::probe(const QByteArray &address, int timeoutMs, uint16_t tcpPort)
{
    if (address.isEmpty() || timeoutMs < 0)
        return ProbeResult::Unavailable;
    uint32_t target = 0;
    if (!resolve(address, &target)) {
        qCDebug(lcKvPing) << "Ping request could not find host" << address;
        return ProbeResult::Unavailable;
    }
    bool opened = false;
    switch (m_method) {
    case ProbeMethod::IcmpDatagram:
        return probeIcmp(target, timeoutMs, false, &opened);
    case ProbeMethod::IcmpRaw:
        return probeIcmp(target, timeoutMs, true, &opened);
    case ProbeMethod::TcpConnect:
        return probeTcp(target, timeoutMs, tcpPort);
    case ProbeMethod::Auto:
        break;
    }
    ProbeResult r = probeIcmp(target, timeoutMs, false, &opened);
    if (opened) {
        m_lastMethod = ProbeMethod::IcmpDatagram;
        return r;
    }
    r = probeIcmp(target, timeoutMs, true, &opened);
    if (opened) {
        m_lastMethod = ProbeMethod::IcmpRaw;
        return r;
    }
    m_lastMethod = ProbeMethod::TcpConnect;
    return probeTcp(target, timeoutMs, tcpPort);
}

ProbeResult CPingProbe::probeIcmp(uint32_t target, int timeoutMs, bool raw, bool *socketOpened)
{
    *socketOpened = false;
    SocketGuard sock;
    sock.fd = ::socket(AF_INET, (raw ? SOCK_RAW : SOCK_DGRAM) | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (sock.fd < 0) {
        qCDebug(lcKvPing) << "Create socket error" << (raw ? "raw" : "datagram") << errno;
        return ProbeResult::Unavailable;
    }
    *socketOpened = true;

    kv::icmp::EchoMatch match;
    match.identifier = uint16_t(::getpid() & 0xffff);
    match.sequence = g_sequence.fetch_add(1, std::memory_order_relaxed);
    match.target = target;
    // A datagram socket's identifier is chosen by the kernel, which also filters replies by it.
    match.matchIdentifier = raw;
    const std::vector<uint8_t> request = kv::icmp::buildEchoRequest(match.identifier, match.sequence);

    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = target;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    if (::sendto(sock.fd, request.data(), request.size(), 0, reinterpret_cast<sockaddr *>(&to), sizeof to)
        != ssize_t(request.size())) {
        qCDebug(lcKvPing) << "Destination host unreachable." << errno;
        return ProbeResult::NoAnswer;
    }

    uint8_t buffer[1024];
    for (;;) {
        pollfd p{sock.fd, POLLIN, 0};
        const int wait = remainingMs(deadline);
        const int n = ::poll(&p, 1, wait);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return ProbeResult::NoAnswer; // Request time out.
        sockaddr_in from{};
        socklen_t fromLen = sizeof from;
        const ssize_t got = ::recvfrom(sock.fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr *>(&from),
                                       &fromLen);
        if (got < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            return ProbeResult::NoAnswer;
        }
        if (kv::icmp::answersRequest(buffer, std::size_t(got), from.sin_addr.s_addr, match, raw))
            return ProbeResult::Answered;
        if (remainingMs(deadline) == 0)
            return ProbeResult::NoAnswer;
    }
}

ProbeResult CPingProbe::probeTcp(uint32_t target, int timeoutMs, uint16_t port)
{
    if (port == 0)
        return ProbeResult::Unavailable;
    SocketGuard sock;
    sock.fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (sock.fd < 0)
        return ProbeResult::Unavailable;
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = target;
    int rc = ::connect(sock.fd, reinterpret_cast<sockaddr *>(&to), sizeof to);
    int err = rc == 0 ? 0 : errno;
    if (err == EINPROGRESS) {
        const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            pollfd p{sock.fd, POLLOUT, 0};
            const int n = ::poll(&p, 1, remainingMs(deadline));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return ProbeResult::NoAnswer;
            break;
        }
        socklen_t len = sizeof err;
        if (::getsockopt(sock.fd, SOL_SOCKET, SO_ERROR, &err, &len) != 0)
            return ProbeResult::Unavailable;
    }
    // A host that refuses the port is up.
    if (err == 0 || err == ECONNREFUSED)
        return ProbeResult::Answered;
    return ProbeResult::NoAnswer;
}

IReachabilityProbe *reachabilityProbe()
{
    if (IReachabilityProbe *p = g_probe.load())
        return p;
    static CPingProbe defaultProbe;
    return &defaultProbe;
}

void setReachabilityProbe(IReachabilityProbe *probe)
{
    g_probe.store(probe);
}

bool pingHost(const char *address, int timeoutMs, uint16_t tcpPort)
{
    if (!address)
        return false;
    return reachabilityProbe()->probe(QByteArray(address), timeoutMs, tcpPort) == ProbeResult::Answered;
}

bool addressLooksFree(const char *address, int timeoutMs, uint16_t tcpPort)
{
    if (!address)
        return false;
    return reachabilityProbe()->probe(QByteArray(address), timeoutMs, tcpPort) == ProbeResult::NoAnswer;
}
