#include "CarrowLink.h"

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

void CarrowLink::keepAlive(int64_t now, int32_t intervalMs, int32_t misses)
{
    if (m_connection->closed())
        return;
    const int64_t lastReceive = m_connection->lastReceiveMs();
    if (lastReceive >= m_lastProbe)
        m_unanswered = 0; // the device spoke after our last probe
    // Lost only when the device stayed silent through `misses` probes that we did send: a
    // pause of our own (a slow callback, a starved process) is no silence of the device.
    if (now - lastReceive >= int64_t(intervalMs) * misses && m_unanswered >= misses) {
        m_connection->close(CARROW_ERR_LINK_LOST);
        return;
    }
    // A probe whenever we have sent nothing for an interval: the device sees us alive even
    // while it streams to us, and an answer (or any frame) shows us that it is alive.
    if (now - m_connection->lastSendMs() >= intervalMs) {
        requestNoWait(kKeepAlive, nullptr, 0);
        m_lastProbe = now;
        ++m_unanswered;
    }
}

void CarrowLink::closeAndWait(int32_t reason)
{
    auto connection = m_connection;
    connection->reactor().runSync([connection, reason] { connection->close(reason); });
}

} // namespace carrow
