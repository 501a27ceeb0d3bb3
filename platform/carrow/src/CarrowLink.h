#pragma once
// One logged-in device link of the client: requests matched to replies by sequence number,
// each with its own time-out; pushes (stream data, alarms, talk audio) handed to a sink.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "FrameConnection.h"

namespace carrow {

struct Reply
{
    int32_t status = CARROW_OK;
    std::vector<uint8_t> body;
};

class CarrowLink : public std::enable_shared_from_this<CarrowLink>
{
public:
    // Called on the loop thread for pushes, and once when the link has closed; the keep-alive
    // settings are read at every check (any thread).
    struct Sink
    {
        virtual ~Sink() = default;
        virtual void onPush(CarrowLink &link, FrameParser::Frame &frame) = 0;
        virtual void onLinkClosed(CarrowLink &link, int32_t reason) = 0;
        virtual void keepAliveSettings(int32_t *intervalMs, int32_t *misses) = 0;
    };

    CarrowLink(int32_t login, std::shared_ptr<FrameConnection> connection, Sink &sink);

    bool start(FrameParser parser);
    int32_t login() const { return m_login; }

    // Sends a request and waits up to waitMs for its reply. Fails with CARROW_ERR_BUSY on the
    // link's own loop thread, CARROW_ERR_TIMEOUT, or CARROW_ERR_LINK_LOST.
    // onAnswer, when given, runs on the loop thread with a successful answer before any later
    // frame of the link is handled (so that pushes for what the answer opened find it), and
    // only while the caller still waits.
    Reply request(uint16_t type, const void *body, size_t length, int32_t waitMs, const void *tail = nullptr,
                  size_t tailLength = 0, const std::function<void(const Reply &)> &onAnswer = nullptr);
    // Like request(), but on the link's own loop thread (inside a callback) it sends the request
    // without waiting and gives CARROW_OK: closing a stream from its own data callback.
    Reply requestOrSend(uint16_t type, const void *body, size_t length, int32_t waitMs);
    // Sends a request and does not wait for its answer; false when the link is closed.
    bool requestNoWait(uint16_t type, const void *body, size_t length);
    // A frame without reply (talk audio); false when the link is closed.
    bool push(uint16_t type, const void *body, size_t length, const void *tail, size_t tailLength);

    // Loop thread: a probe when nothing was sent for intervalMs; closed when no frame came
    // for intervalMs * misses and through `misses` probes. Gives the time of the next check
    // (0: the link is closed), rounded up to a grid of intervalMs / 20 (at most 50 ms) so that
    // the links of one loop thread share their wake-ups.
    int64_t keepAlive(int64_t now, int32_t intervalMs, int32_t misses);
    // Any thread: arms the link's keep-alive check on its loop thread at dueMs, in place of the
    // one armed before; each check arms the next. Only the link's own checks run, so their cost
    // does not grow with the links of other threads.
    void armKeepAlive(int64_t dueMs);
    // Closes the link and waits until the loop has done it; no push arrives afterwards.
    void closeAndWait(int32_t reason);
    bool closed() const { return m_connection->closed(); }
    Reactor &reactor() { return m_connection->reactor(); }

private:
    struct Pending
    {
        bool claimed = false; // the answer came and is being handled
        bool done = false;
        Reply reply;
        std::function<void(const Reply &)> onAnswer;
    };

    uint32_t nextSeqLocked(); // under m_mutex
    void onFrame(FrameParser::Frame &frame);
    void onClosed(int32_t reason);

    const int32_t m_login;
    std::shared_ptr<FrameConnection> m_connection;
    Sink &m_sink;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::map<uint32_t, std::shared_ptr<Pending>> m_pending;
    uint32_t m_nextSeq = 1;
    bool m_ended = false;
    int64_t m_lastProbe = 0; // loop thread only
    int32_t m_unanswered = 0;
    Reactor::TimerId m_keepAliveTimer = 0; // under m_mutex
};

} // namespace carrow
