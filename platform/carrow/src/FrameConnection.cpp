#include "FrameConnection.h"

#include <cerrno>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace carrow {

FrameConnection::FrameConnection(Reactor &reactor, int fd, size_t maxBuffered)
    : m_reactor(reactor)
    , m_fd(fd)
    , m_maxBuffered(maxBuffered)
    , m_lastReceive(Reactor::nowMs())
    , m_lastSend(Reactor::nowMs())
{
}

FrameConnection::~FrameConnection()
{
    if (!m_closed && m_fd >= 0)
        ::close(m_fd);
}

bool FrameConnection::attach(FrameHandler onFrame, CloseHandler onClose, FrameParser parser)
{
    m_onFrame = std::move(onFrame);
    m_onClose = std::move(onClose);
    m_parser = std::move(parser);
    setNonBlocking(m_fd);
    std::weak_ptr<FrameConnection> weak = shared_from_this();
    bool ok = m_reactor.add(m_fd, EPOLLIN | EPOLLRDHUP, [weak](uint32_t events) {
        if (auto self = weak.lock())
            self->onEvents(events);
    });
    if (ok && m_parser.buffered() > 0) {
        m_reactor.post([weak] {
            if (auto self = weak.lock())
                self->readAll();
        });
    }
    return ok;
}

size_t FrameConnection::buffered()
{
    std::lock_guard<std::mutex> lock(m_sendMutex);
    return m_out.size() - m_outOffset;
}

bool FrameConnection::send(const std::vector<uint8_t> &frame, bool droppable)
{
    std::lock_guard<std::mutex> lock(m_sendMutex);
    if (m_closed)
        return false;
    size_t pending = m_out.size() - m_outOffset;
    if (droppable && pending + frame.size() > m_maxBuffered)
        return false;
    size_t offset = 0;
    if (pending == 0 && !m_paused) {
        ssize_t r = sendSome(m_fd, frame.data(), frame.size());
        if (r < 0) {
            closeLater(CARROW_ERR_LINK_LOST);
            return false;
        }
        offset = static_cast<size_t>(r);
    }
    if (offset < frame.size()) {
        if (m_outOffset > 0 && m_outOffset == m_out.size()) {
            m_out.clear();
            m_outOffset = 0;
        }
        m_out.insert(m_out.end(), frame.begin() + static_cast<std::ptrdiff_t>(offset), frame.end());
        if (!m_wantWrite && !m_paused) {
            m_wantWrite = true;
            updateEvents();
        }
    }
    m_lastSend = Reactor::nowMs();
    return true;
}

void FrameConnection::updateEvents()
{
    uint32_t ev = 0;
    if (!m_paused)
        ev = EPOLLIN | EPOLLRDHUP | (m_wantWrite ? uint32_t(EPOLLOUT) : 0u);
    m_reactor.modify(m_fd, ev);
}

void FrameConnection::setPaused(bool paused)
{
    std::lock_guard<std::mutex> lock(m_sendMutex);
    if (m_closed || m_paused == paused)
        return;
    m_paused = paused;
    m_wantWrite = !paused && m_out.size() > m_outOffset;
    updateEvents();
}

void FrameConnection::close(int32_t reason)
{
    {
        std::lock_guard<std::mutex> lock(m_sendMutex);
        if (m_closed)
            return;
        m_closed = true;
        // What is still buffered goes out if the socket takes it now (an answer before a
        // reboot); a stalled or full peer loses it.
        if (!m_paused && m_out.size() > m_outOffset)
            sendSome(m_fd, m_out.data() + m_outOffset, m_out.size() - m_outOffset);
    }
    m_reactor.remove(m_fd);
    ::shutdown(m_fd, SHUT_RDWR);
    ::close(m_fd);
    m_fd = -1;
    CloseHandler handler = std::move(m_onClose);
    if (handler)
        handler(reason);
}

void FrameConnection::closeLater(int32_t reason)
{
    std::weak_ptr<FrameConnection> weak = shared_from_this();
    m_reactor.post([weak, reason] {
        if (auto self = weak.lock())
            self->close(reason);
    });
}

void FrameConnection::onEvents(uint32_t events)
{
    if (m_closed)
        return;
    auto self = shared_from_this(); // handlers may drop the owner's reference
    if (events & EPOLLOUT)
        flush();
    if (events & (EPOLLIN | EPOLLRDHUP | EPOLLHUP | EPOLLERR))
        readAll();
}

void FrameConnection::deliver()
{
    FrameParser::Frame frame;
    while (!m_closed && m_parser.next(frame)) {
        m_lastReceive = Reactor::nowMs();
        if (m_onFrame)
            m_onFrame(frame);
    }
    if (!m_closed && m_parser.failed())
        close(CARROW_ERR_PROTOCOL);
}

void FrameConnection::readAll()
{
    uint8_t buf[65536];
    // Bounded work per wake so that one busy link cannot starve the others; epoll is
    // level-triggered, so what is left wakes the loop again.
    for (int round = 0; round < 16 && !m_closed; ++round) {
        ssize_t r = ::recv(m_fd, buf, sizeof buf, MSG_DONTWAIT);
        bool ended = false;
        bool drained = false;
        if (r > 0) {
            m_parser.feed(buf, static_cast<size_t>(r));
        } else if (r == 0) {
            ended = true;
        } else if (errno == EINTR) {
            continue;
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            drained = true;
        } else {
            ended = true;
        }
        deliver(); // what arrived before an end still counts
        if (m_closed)
            return;
        if (ended) {
            close(CARROW_ERR_LINK_LOST);
            return;
        }
        if (drained)
            return;
    }
    deliver();
}

void FrameConnection::flush()
{
    std::lock_guard<std::mutex> lock(m_sendMutex);
    if (m_closed || m_paused)
        return;
    size_t pending = m_out.size() - m_outOffset;
    if (pending) {
        ssize_t r = sendSome(m_fd, m_out.data() + m_outOffset, pending);
        if (r < 0) {
            closeLater(CARROW_ERR_LINK_LOST);
            return;
        }
        m_outOffset += static_cast<size_t>(r);
    }
    if (m_outOffset == m_out.size()) {
        m_out.clear();
        m_outOffset = 0;
        if (m_wantWrite) {
            m_wantWrite = false;
            updateEvents();
        }
    }
}

} // namespace carrow
