#pragma once
// A device on loopback that answers each HTTP request it reads with the next answer of a
// script, whatever the request asked: a thread accepts the client's connections one after the
// other, reads a request (its head and a body of Content-Length) and writes the next answer, so
// a connection the client keeps alive carries the next exchange. With `repeatLast` the last
// answer is given again (at most 64 times more); otherwise a request past the script's end has
// its connection closed unanswered. Header-only: tests and fuzz targets share it.

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

class ScriptedHttpPeer
{
public:
    explicit ScriptedHttpPeer(std::vector<std::string> answers, bool repeatLast = false)
        : m_answers(std::move(answers))
        , m_repeatLast(repeatLast)
        , m_stop(eventfd(0, EFD_CLOEXEC))
    {
        const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_stop < 0 || fd < 0 || bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
            || listen(fd, 8) != 0 || getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
            if (fd >= 0)
                close(fd);
            return;
        }
        m_listener = fd;
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { serve(); });
    }
    ~ScriptedHttpPeer()
    {
        const uint64_t one = 1;
        if (m_stop >= 0 && write(m_stop, &one, sizeof one) < 0) {
        }
        if (m_thread.joinable())
            m_thread.join();
        for (int fd : {m_listener, m_stop})
            if (fd >= 0)
                close(fd);
    }
    ScriptedHttpPeer(const ScriptedHttpPeer &) = delete;
    ScriptedHttpPeer &operator=(const ScriptedHttpPeer &) = delete;

    bool listening() const { return m_listener >= 0; }
    int port() const { return m_port; }
    std::string address(const char *path = "/onvif/device_service") const
    {
        return "http://127.0.0.1:" + std::to_string(m_port) + path;
    }
    int requests() const { return m_requests.load(); }
    int connections() const { return m_connections.load(); }

private:
    // Waits for the fd or the stop signal: 1 readable, 0 quiet for `timeoutMs`, -1 stopped.
    int wait(int fd, int timeoutMs) const
    {
        pollfd p[2] = {{fd, POLLIN, 0}, {m_stop, POLLIN, 0}};
        const int n = poll(p, 2, timeoutMs);
        if (n < 0 || (p[1].revents & POLLIN))
            return -1;
        return n > 0 ? 1 : 0;
    }

    void serve()
    {
        for (;;) {
            const int ready = wait(m_listener, -1);
            if (ready < 0)
                return;
            const int fd = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0)
                continue;
            ++m_connections;
            serveConnection(fd);
            close(fd);
        }
    }

    const std::string *nextAnswer()
    {
        const std::size_t index = std::size_t(m_requests++);
        if (index < m_answers.size())
            return &m_answers[index];
        if (m_repeatLast && !m_answers.empty() && index < m_answers.size() + 64)
            return &m_answers.back();
        return nullptr;
    }

    // Answers the requests of one connection until the client closes it, it stays quiet for
    // ten seconds, the script runs out or the destructor stops the thread.
    void serveConnection(int fd)
    {
        std::string request;
        for (;;) {
            const std::size_t headEnd = request.find("\r\n\r\n");
            if (headEnd != std::string::npos) {
                std::size_t bodyLength = 0;
                const std::size_t field = request.find("Content-Length:");
                if (field != std::string::npos && field < headEnd)
                    bodyLength = std::strtoul(request.c_str() + field + 15, nullptr, 10);
                if (request.size() >= headEnd + 4 + bodyLength) {
                    request.erase(0, headEnd + 4 + bodyLength);
                    const std::string *answer = nextAnswer();
                    if (!answer)
                        return;
                    for (std::size_t sent = 0; sent < answer->size();) {
                        const ssize_t n = send(fd, answer->data() + sent, answer->size() - sent, MSG_NOSIGNAL);
                        if (n <= 0)
                            return;
                        sent += std::size_t(n);
                    }
                    continue;
                }
            }
            if (wait(fd, 10000) <= 0)
                return;
            char buffer[4096];
            const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0)
                return;
            request.append(buffer, std::size_t(n));
        }
    }

    std::vector<std::string> m_answers;
    bool m_repeatLast;
    int m_stop;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<int> m_requests{0};
    std::atomic<int> m_connections{0};
    std::thread m_thread;
};
