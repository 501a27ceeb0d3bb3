#pragma once
// The cloud client's network calls for the tests: names come from a table (no name server is
// asked), and a wait for an answer returns "the round passed" at once when the fake server
// has sent everything it will send on that connection and the client has read all of it. So
// quiet seconds pass without sleeping, and an answer is never taken as complete too early.

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include "FakeCloudServer.h"
#include "ICloudNetwork.h"

class FakeCloudNetwork : public ICloudNetwork
{
public:
    explicit FakeCloudNetwork(const FakeCloudServer &server)
        : m_server(server)
    {
    }

    std::map<std::string, std::string> names; // host name -> dotted address
    std::atomic<int> resolves{0};
    std::atomic<int> quietRounds{0};

    bool resolve(const std::string &host, in_addr *address) override
    {
        ++resolves;
        const auto it = names.find(host);
        return it != names.end() && ::inet_pton(AF_INET, it->second.c_str(), address) == 1;
    }

    int waitWritable(int fd, int ms) override
    {
        {
            // A new connection (a client port may come again): nothing read on it yet.
            std::lock_guard<std::mutex> lock(m_lock);
            m_read[localPort(fd)] = 0;
        }
        pollfd p{fd, POLLOUT, 0};
        return ::poll(&p, 1, ms);
    }

    int waitReadable(int fd, int) override
    {
        const uint16_t port = localPort(fd);
        // A generous bound, only against a server that is not this fake.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < giveUp) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 10) > 0)
                return 1;
            const FakeCloudServer::Connection c = m_server.connection(port);
            if (c.known && c.settled && c.written == readFrom(port))
                break;
        }
        ++quietRounds;
        return 0;
    }

    ssize_t receive(int fd, char *buffer, size_t size) override
    {
        const ssize_t n = ::recv(fd, buffer, size, 0);
        if (n > 0) {
            std::lock_guard<std::mutex> lock(m_lock);
            m_read[localPort(fd)] += size_t(n);
        }
        return n;
    }

private:
    static uint16_t localPort(int fd)
    {
        sockaddr_in a{};
        socklen_t size = sizeof a;
        ::getsockname(fd, reinterpret_cast<sockaddr *>(&a), &size);
        return ntohs(a.sin_port);
    }
    size_t readFrom(uint16_t port)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_read[port];
    }

    const FakeCloudServer &m_server;
    std::mutex m_lock;
    std::map<uint16_t, size_t> m_read;
};
