#pragma once
// Base of every worker model and of the router: a thread with a queue of RoutedMessages.
//
// The loop takes one message at a time and hands it to the virtual handlers by kind. When the
// queue is empty the thread waits on the queue's condition until a message is posted or the
// stop flag is set (bounded by kIdleWaitBoundMs); the stop flag is checked on every wake.
// Requests the model sends to other models wait in the pending map for their reply; a model
// can park a message under a session id while it waits for something else.

#include <QMutex>
#include <QThread>

#include <condition_variable>
#include <mutex>

#include <atomic>
#include <deque>
#include <map>

#include "LogicMessage.h"

class CProcessBase : public QThread
{
    Q_OBJECT
public:
    // owner: where replies and, by default, sent messages go (the router for every model, the
    // router itself for the router). router: every message goes to route().
    CProcessBase(CProcessBase *owner, bool router);
    ~CProcessBase() override;

    virtual void startThread(QThread::Priority priority = QThread::InheritPriority);
    // Sets the stop flag, wakes the loop and waits at most timeoutMs for the thread to end
    // (-1: the default bound, 5,000 ms). True when the thread has ended.
    virtual bool StopThread(int timeoutMs);

    int32_t postMessage(const RoutedMessage &msg);
    // Target defaults to the owner; a request (kind 0) first gets this model's next request id
    // and a copy in the pending map. -1 when there is neither a target nor an owner.
    int32_t sendMessage(RoutedMessage msg, CProcessBase *target = nullptr);
    static void makeReply(const RoutedMessage &request, RoutedMessage &reply, int32_t result);
    int32_t storeSession(const RoutedMessage &msg);
    int32_t takeSession(int32_t sessionId, RoutedMessage &out);
    int32_t takePending(int32_t requestId, RoutedMessage &out);
    // One step of the loop: 1 when the queue was empty, else 0.
    int32_t processOne();

    // Cuts the link to the owner: a model left running after its owner has gone sends nothing.
    void detachOwner();
    bool stopRequested() const { return m_stop.load(); }
    int queuedCount() const;

    // The bound of StopThread(-1); a test seam, process-wide.
    static void setDefaultStopTimeout(int ms);
    static int defaultStopTimeout();

protected:
    void run() override;

    virtual int32_t route(const RoutedMessage &msg);
    virtual int32_t handleRequest(const RoutedMessage &msg);
    virtual int32_t handleNotify(const RoutedMessage &msg);
    virtual int32_t handleReply(const RoutedMessage &reply, const RoutedMessage &request);

    // Posts to the owner under the owner lock, so a detach cannot race a post.
    int32_t postToOwner(const RoutedMessage &msg);
    // Waits up to ms on the queue's condition unless a message is queued or stop is set.
    void waitForWork(int ms);

private:
    std::atomic<bool> m_stop{false};
    CProcessBase *m_owner;
    mutable QMutex m_ownerMutex;
    const bool m_router;

    std::deque<RoutedMessage> m_queue;
    mutable std::mutex m_queueMutex;
    std::condition_variable m_queueCond;
    std::atomic<int> m_queued{0}; // the queue's length, for the lock-free check of a brief spin

    std::map<int32_t, RoutedMessage> m_pending;
    QMutex m_pendingMutex;
    std::atomic<int32_t> m_requestIds{0};

    std::map<int32_t, RoutedMessage> m_sessions;
    QMutex m_sessionMutex;
    std::atomic<int32_t> m_sessionIds{0};
};
