#pragma once
// A loopback TCP relay that keeps a copy of every byte in both directions, so that a test
// can look at what crossed the wire.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

class TapProxy
{
public:
    // Relays connections on a free 127.0.0.1 port to targetPort.
    explicit TapProxy(uint16_t targetPort);
    ~TapProxy();
    uint16_t port() const { return m_port; }
    std::vector<uint8_t> captured();

private:
    void run();
    uint16_t m_target;
    uint16_t m_port = 0;
    int m_listen = -1;
    int m_stopPipe[2] = {-1, -1};
    std::thread m_thread;
    std::mutex m_mutex;
    std::vector<uint8_t> m_bytes;
};
