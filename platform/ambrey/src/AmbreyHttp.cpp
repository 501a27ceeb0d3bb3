#include "AmbreyHttp.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <algorithm>
#include <cctype>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "Ambrey.h"

namespace ambrey {

namespace {

using Clock = std::chrono::steady_clock;

int msLeft(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? int(left) : 0;
}

bool resolve(const std::string &host, uint16_t port, sockaddr_in *out)
{
    std::memset(out, 0, sizeof *out);
    out->sin_family = AF_INET;
    out->sin_port = htons(port);
    if (inet_pton(AF_INET, host.c_str(), &out->sin_addr) == 1)
        return true;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *res = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &res) != 0 || !res)
        return false;
    out->sin_addr = reinterpret_cast<sockaddr_in *>(res->ai_addr)->sin_addr;
    freeaddrinfo(res);
    return true;
}

int connectOnce(const sockaddr_in &address, int waitMs)
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    if (connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        if (errno != EINPROGRESS) {
            close(fd);
            return -1;
        }
        pollfd p{fd, POLLOUT, 0};
        int soError = 0;
        socklen_t len = sizeof soError;
        if (poll(&p, 1, waitMs) != 1 || getsockopt(fd, SOL_SOCKET, SO_ERROR, &soError, &len) != 0 || soError != 0) {
            close(fd);
            return -1;
        }
    }
    const int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return fd;
}

bool sendAll(int fd, const std::string &data, Clock::time_point deadline)
{
    std::size_t sent = 0;
    while (sent < data.size()) {
        const ssize_t n = send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += std::size_t(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            return false;
        pollfd p{fd, POLLOUT, 0};
        if (poll(&p, 1, msLeft(deadline)) != 1)
            return false;
    }
    return true;
}

std::string lower(std::string s)
{
    for (char &c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Decodes a chunked body; false when it is cut short or malformed.
bool dechunk(const std::string &in, std::string *out)
{
    std::size_t at = 0;
    out->clear();
    for (;;) {
        const std::size_t eol = in.find("\r\n", at);
        if (eol == std::string::npos)
            return false;
        char *end = nullptr;
        const unsigned long size = std::strtoul(in.c_str() + at, &end, 16);
        at = eol + 2;
        if (size == 0)
            return true;
        if (at + size > in.size())
            return false;
        out->append(in, at, size);
        at += size + 2;
    }
}

} // namespace

Url parseUrl(const std::string &text)
{
    Url url;
    const std::string scheme = "http://";
    if (text.compare(0, scheme.size(), scheme) != 0)
        return url;
    const std::size_t hostAt = scheme.size();
    const std::size_t slash = text.find('/', hostAt);
    const std::string authority = text.substr(hostAt, slash == std::string::npos ? std::string::npos : slash - hostAt);
    url.path = slash == std::string::npos ? "/" : text.substr(slash);
    const std::size_t colon = authority.rfind(':');
    if (colon != std::string::npos) {
        url.host = authority.substr(0, colon);
        const long port = std::strtol(authority.c_str() + colon + 1, nullptr, 10);
        if (port <= 0 || port > 65535)
            return url;
        url.port = uint16_t(port);
    } else {
        url.host = authority;
    }
    url.valid = !url.host.empty();
    return url;
}

int connectTcp(const std::string &host, uint16_t port, const HttpLimits &limits)
{
    sockaddr_in address;
    if (!resolve(host, port, &address))
        return -1;
    for (int i = 0; i < std::max(1, limits.tries); ++i) {
        const int fd = connectOnce(address, limits.connectMs);
        if (fd >= 0)
            return fd;
    }
    return -1;
}

HttpAnswer httpPost(const Url &url, const std::string &body, const std::string &contentType, const HttpLimits &limits)
{
    HttpAnswer answer;
    if (!url.valid) {
        answer.error = AMBREY_ERR_INVALID_PARAM;
        return answer;
    }
    const int fd = connectTcp(url.host, url.port, limits);
    if (fd < 0) {
        answer.error = AMBREY_ERR_CONNECT;
        return answer;
    }
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(limits.answerMs);
    std::string request = "POST " + url.path + " HTTP/1.1\r\nHost: " + url.host + ":" + std::to_string(url.port) +
                          "\r\nContent-Type: " + contentType + "\r\nContent-Length: " + std::to_string(body.size()) +
                          "\r\nConnection: close\r\n\r\n";
    request += body;
    if (!sendAll(fd, request, deadline)) {
        close(fd);
        answer.error = AMBREY_ERR_CONNECT;
        return answer;
    }

    std::string in;
    std::size_t headerEnd = std::string::npos;
    long long contentLength = -1;
    bool chunked = false;
    char buffer[16384];
    for (;;) {
        if (headerEnd != std::string::npos) {
            const std::size_t have = in.size() - headerEnd;
            if (contentLength >= 0 && have >= std::size_t(contentLength))
                break;
            // A chunked answer ends when the peer closes (the request asked it to).
        }
        pollfd p{fd, POLLIN, 0};
        const int ready = poll(&p, 1, msLeft(deadline));
        if (ready != 1) {
            close(fd);
            answer.error = AMBREY_ERR_TIMEOUT;
            return answer;
        }
        const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            continue;
        if (n <= 0)
            break; // closed by the peer: the answer ends here
        in.append(buffer, std::size_t(n));
        if (in.size() > limits.maxBody) {
            close(fd);
            answer.error = AMBREY_ERR_PROTOCOL;
            return answer;
        }
        if (headerEnd == std::string::npos) {
            const std::size_t end = in.find("\r\n\r\n");
            if (end == std::string::npos)
                continue;
            headerEnd = end + 4;
            const std::string head = lower(in.substr(0, end));
            const std::size_t cl = head.find("\r\ncontent-length:");
            if (cl != std::string::npos)
                contentLength = std::strtoll(head.c_str() + cl + 17, nullptr, 10);
            chunked = head.find("transfer-encoding: chunked") != std::string::npos;
        }
    }
    close(fd);
    if (headerEnd == std::string::npos || in.compare(0, 5, "HTTP/") != 0) {
        answer.error = AMBREY_ERR_PROTOCOL;
        return answer;
    }
    const std::size_t space = in.find(' ');
    answer.status = space == std::string::npos ? 0 : std::atoi(in.c_str() + space + 1);
    std::string raw = in.substr(headerEnd);
    if (chunked) {
        if (!dechunk(raw, &answer.body))
            answer.error = AMBREY_ERR_PROTOCOL;
    } else {
        if (contentLength >= 0 && raw.size() > std::size_t(contentLength))
            raw.resize(std::size_t(contentLength));
        answer.body = std::move(raw);
    }
    return answer;
}

} // namespace ambrey
