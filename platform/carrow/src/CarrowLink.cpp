#include "CarrowLink.h"

#include <algorithm>
#include <chrono>

namespace carrow {

CarrowLink::CarrowLink(int32_t login, std::shared_ptr<FrameConnection> connection, Sink &sink)
    : m_login(login)
    , m_connection(std::move(connection))
    , m_sink(sink)
{
}

bool CarrowLink::start(FrameParser parser)
{
    return m_connection->attach([this](FrameParser::Frame &f) { onFrame(f); },
                                [this](int32_t reason) { onClosed(reason); }, std::move(parser));
}

Reply CarrowLink::request(uint16_t type, const void *body, size_t length, int32_t waitMs, const void *tail,
                          size_t tailLength, const std::function<void(const Reply &)> &onAnswer)
{
    Reply failed;
    if (m_connection->reactor().inLoopThread()) {
        failed.status = CARROW_ERR_BUSY;
        return failed;
    }
    auto pending = std::make_shared<Pending>();
    pending->onAnswer = onAnswer;
    uint32_t seq;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_ended) {
            failed.status = CARROW_ERR_LINK_LOST;
            return failed;
        }
        seq = nextSeqLocked();
        m_pending[seq] = pending;
    }
    if (!m_connection->send(encodeFrame(type, 0, seq, 0, body, length, tail, tailLength))) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pending.erase(seq);
        failed.status = CARROW_ERR_LINK_LOST;
        return failed;
    }
    std::unique_lock<std::mutex> lock(m_mutex);
    bool answered = m_cv.wait_for(lock, std::chrono::milliseconds(waitMs > 0 ? waitMs : 1),
                                  [&] { return pending->done; });
    if (!answered && pending->claimed) {
        // The answer is being handled on the loop thread right now: that takes no time.
        m_cv.wait(lock, [&] { return pending->done; });
        answered = true;
    }
    m_pending.erase(seq);
    if (!answered) {
        failed.status = CARROW_ERR_TIMEOUT;
        return failed;
    }
    return std::move(pending->reply);
}

Reply CarrowLink::requestOrSend(uint16_t type, const void *body, size_t length, int32_t waitMs)
{
    if (!m_connection->reactor().inLoopThread())
        return request(type, body, length, waitMs);
    Reply r;
    r.status = requestNoWait(type, body, length) ? CARROW_OK : CARROW_ERR_LINK_LOST;
    return r;
}

bool CarrowLink::requestNoWait(uint16_t type, const void *body, size_t length)
{
    uint32_t seq;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        seq = nextSeqLocked();
    }
    return m_connection->send(encodeFrame(type, 0, seq, 0, body, length));
}

bool CarrowLink::push(uint16_t type, const void *body, size_t length, const void *tail, size_t tailLength)
{
    return m_connection->send(encodeFrame(type, kFlagPush, 0, 0, body, length, tail, tailLength));
}

uint32_t CarrowLink::nextSeqLocked()
{
    uint32_t seq = m_nextSeq++;
    if (m_nextSeq == 0)
        m_nextSeq = 1;
    return seq;
}

void CarrowLink::onFrame(FrameParser::Frame &frame)
{
    if (frame.header.flags & kFlagReply) {
        std::shared_ptr<Pending> pending;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            auto it = m_pending.find(frame.header.seq);
            if (it == m_pending.end() || it->second->done)
                return; // a late answer to a request that timed out, or a keep-alive answer
            pending = it->second;
            pending->claimed = true;
        }
        pending->reply.status = frame.header.status;
        pending->reply.body = std::move(frame.body);
        if (pending->onAnswer && pending->reply.status == CARROW_OK)
            pending->onAnswer(pending->reply);
        std::lock_guard<std::mutex> lock(m_mutex);
        pending->done = true;
        m_cv.notify_all();
        return;
    }
    if (frame.header.type == kKeepAlive) {
        // The device probes us: answer it.
        m_connection->send(encodeFrame(kKeepAlive, kFlagReply, frame.header.seq, 0, nullptr, 0));
        return;
    }
    m_sink.onPush(*this, frame);
}

void CarrowLink::onClosed(int32_t reason)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_ended = true;
        if (m_keepAliveTimer)
            m_connection->reactor().cancelTimer(m_keepAliveTimer);
        m_keepAliveTimer = 0;
        for (auto &p : m_pending) {
            if (p.second->done || p.second->claimed)
                continue; // answered before the link closed: keep the answer
            p.second->reply.status = CARROW_ERR_LINK_LOST;
            p.second->done = true;
        }
        m_cv.notify_all();
    }
    m_sink.onLinkClosed(*this, reason);
}

int64_t CarrowLink::keepAlive(int64_t now, int32_t intervalMs, int32_t misses)
{
    if (m_connection->closed())
        return 0;
    const int64_t lastReceive = m_connection->lastReceiveMs();
    if (lastReceive >= m_lastProbe)
        m_unanswered = 0; // the device spoke after our last probe
    // Lost only when the device stayed silent through `misses` probes that we did send: a
    // pause of our own (a slow callback, a starved process) is no silence of the device.
    const int64_t silence = int64_t(intervalMs) * misses;
    if (now - lastReceive >= silence && m_unanswered >= misses) {
        m_connection->close(CARROW_ERR_LINK_LOST);
        return 0;
    }
    // A probe whenever we have sent nothing for an interval: the device sees us alive even
    // while it streams to us, and an answer (or any frame) shows us that it is alive.
    if (now - m_connection->lastSendMs() >= intervalMs) {
        requestNoWait(kKeepAlive, nullptr, 0);
        m_lastProbe = now;
        ++m_unanswered;
    }
    // Next: the next probe, or the loss once enough probes went unanswered.
    int64_t next = m_connection->lastSendMs() + intervalMs;
    if (m_unanswered >= misses)
        next = std::min(next, m_connection->lastReceiveMs() + silence);
    const int64_t grid = std::clamp<int64_t>(intervalMs / 20, 1, 50);
    next = std::max(next, now + 1);
    return (next + grid - 1) / grid * grid;
}

void CarrowLink::armKeepAlive(int64_t dueMs)
{
    std::weak_ptr<CarrowLink> weak = weak_from_this();
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_ended)
        return;
    Reactor &reactor = m_connection->reactor();
    if (m_keepAliveTimer)
        reactor.cancelTimer(m_keepAliveTimer);
    m_keepAliveTimer = reactor.addTimer(dueMs, [weak] {
        std::shared_ptr<CarrowLink> link = weak.lock();
        if (!link)
            return;
        int32_t interval = 0, misses = 0;
        link->m_sink.keepAliveSettings(&interval, &misses);
        const int64_t next = link->keepAlive(Reactor::nowMs(), std::max(1, interval), std::max(1, misses));
        if (next > 0)
            link->armKeepAlive(next);
    });
}

void CarrowLink::closeAndWait(int32_t reason)
{
    auto connection = m_connection;
    connection->reactor().runSync([connection, reason] { connection->close(reason); });
}

} // namespace carrow
