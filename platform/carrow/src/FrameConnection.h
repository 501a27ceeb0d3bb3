#pragma once
// One TCP link carrying our frames, served by a Reactor: reads into a FrameParser, hands
// whole frames to its owner, buffers what the socket does not take at once. Shared by the
// client library and the device emulator.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "CarrowWire.h"
#include "Reactor.h"

namespace carrow {

class FrameConnection : public std::enable_shared_from_this<FrameConnection>
{
public:
    using FrameHandler = std::function<void(FrameParser::Frame &frame)>;
    // Reason: CARROW_ERR_LINK_LOST (peer closed or socket error), CARROW_ERR_PROTOCOL (garbage),
    // or the value given to close().
    using CloseHandler = std::function<void(int32_t reason)>;

    FrameConnection(Reactor &reactor, int fd, size_t maxBuffered = 32u * 1024 * 1024);
    ~FrameConnection();

    // Starts serving; bytes already read (a parser from the handshake) are kept.
    bool attach(FrameHandler onFrame, CloseHandler onClose, FrameParser parser = FrameParser());

    // Thread-safe. False when closed or when the buffer would pass its limit (droppable data).
    bool send(const std::vector<uint8_t> &frame, bool droppable = false);
    // Loop thread: closes the socket; the close handler runs once, on this call.
    void close(int32_t reason);
    // Any thread: the close runs on the loop thread.
    void closeLater(int32_t reason);
    // Loop thread: stop and resume reading and writing (a stalled peer).
    void setPaused(bool paused);

    bool closed() const { return m_closed.load(); }
    Reactor &reactor() { return m_reactor; }
    int64_t lastReceiveMs() const { return m_lastReceive.load(); }
    int64_t lastSendMs() const { return m_lastSend.load(); }
    size_t buffered();

private:
    void onEvents(uint32_t events);
    void readAll();
    void deliver();
    void flush();
    void updateEvents();

    Reactor &m_reactor;
    int m_fd;
    size_t m_maxBuffered;
    FrameParser m_parser;
    FrameHandler m_onFrame;
    CloseHandler m_onClose;
    std::mutex m_sendMutex;
    std::vector<uint8_t> m_out;
    size_t m_outOffset = 0;
    bool m_wantWrite = false;
    bool m_paused = false;
    std::atomic<bool> m_closed{false};
    std::atomic<int64_t> m_lastReceive;
    std::atomic<int64_t> m_lastSend;
};

} // namespace carrow
