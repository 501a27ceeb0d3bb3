/*
 * Runs a worker thread that takes messages from a locked queue and hands them to virtual handlers,
 * one at a time. Other threads only append to the queue, so handlers called by the loop do not
 * overlap within a model. Requests sent out are kept by id until their reply comes back. The
 * queue, the pending requests, the parked messages and the owner link each have their own lock.
 */
#include "CProcessBase.h"

#include <QMutexLocker>

#include "IdleWait.h"
#include "SpinWait.h"

namespace {
std::atomic<int> g_defaultStopTimeout{5000};
}

CProcessBase::CProcessBase(CProcessBase *owner, bool router)
    : m_owner(owner)
    , m_router(router)
{
}

CProcessBase::~CProcessBase()
{
    // The owner deletes a model only after its thread has ended.
    Q_ASSERT(!isRunning());
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_queue.clear();
        m_queued = 0;
    }
    {
        QMutexLocker lock(&m_pendingMutex);
        m_pending.clear();
    }
    QMutexLocker lock(&m_sessionMutex);
    m_sessions.clear();
}

void CProcessBase::setDefaultStopTimeout(int ms)
{
    g_defaultStopTimeout = ms;
}

int CProcessBase::defaultStopTimeout()
{
    return g_defaultStopTimeout.load();
}

void CProcessBase::startThread(QThread::Priority priority)
{
    // Cleared before the start: a flag left from an earlier StopThread would end the loop at once.
    m_stop = false;
    start(priority);
}

bool CProcessBase::StopThread(int timeoutMs)
{
    if (timeoutMs < 0)
        timeoutMs = defaultStopTimeout();
    {
        // Set under the queue lock so that it cannot fall between the loop's check and its sleep,
        // where the wake-up would be lost.
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_stop = true;
    }
    m_queueCond.notify_all();
    if (wait(QDeadlineTimer(timeoutMs)))
        return true;
    // On false the thread may still be running, so the object must not be deleted yet.
    exit(0);
    return false;
}

int32_t CProcessBase::postMessage(const RoutedMessage &msg)
{
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_queue.push_back(msg);
        // Changed under the same lock as the queue so the two agree; run() reads it without the
        // lock.
        ++m_queued;
    }
    m_queueCond.notify_one();
    return 0;
}

int32_t CProcessBase::sendMessage(RoutedMessage msg, CProcessBase *target)
{
    if (msg.msg.kind() == LogicKind_Request) {
        msg.msg.setRequestId(++m_requestIds);
        // Stored before posting, because the reply can arrive on another thread before this call
        // returns and would be dropped without its entry.
        QMutexLocker lock(&m_pendingMutex);
        m_pending[msg.msg.requestId()] = msg;
    }
    if (target)
        return target->postMessage(msg);
    return postToOwner(msg);
}

int32_t CProcessBase::postToOwner(const RoutedMessage &msg)
{
    QMutexLocker lock(&m_ownerMutex);
    if (!m_owner)
        return -1;
    return m_owner->postMessage(msg);
}

void CProcessBase::detachOwner()
{
    QMutexLocker lock(&m_ownerMutex);
    m_owner = nullptr;
}

// The copy keeps the request id, by which the sender finds its pending request; source and target
// change places.
void CProcessBase::makeReply(const RoutedMessage &request, RoutedMessage &reply, int32_t result)
{
    reply.msg = request.msg;
    reply.source = request.target;
    reply.target = request.source;
    reply.msg.setKind(LogicKind_Reply);
    reply.msg.setResult(result);
}

int32_t CProcessBase::storeSession(const RoutedMessage &msg)
{
    const int32_t id = ++m_sessionIds;
    QMutexLocker lock(&m_sessionMutex);
    m_sessions[id] = msg;
    return id;
}

// Taking removes the entry, so an id works once; a second try gives -1 and leaves out unchanged.
int32_t CProcessBase::takeSession(int32_t sessionId, RoutedMessage &out)
{
    QMutexLocker lock(&m_sessionMutex);
    auto it = m_sessions.find(sessionId);
    if (it == m_sessions.end())
        return -1;
    out = it->second;
    m_sessions.erase(it);
    return 0;
}

int32_t CProcessBase::takePending(int32_t requestId, RoutedMessage &out)
{
    QMutexLocker lock(&m_pendingMutex);
    auto it = m_pending.find(requestId);
    if (it == m_pending.end())
        return -1;
    out = it->second;
    m_pending.erase(it);
    return 0;
}

int CProcessBase::queuedCount() const
{
    std::lock_guard<std::mutex> lock(m_queueMutex);
    return int(m_queue.size());
}

int32_t CProcessBase::processOne()
{
    // Copied out so the lock is free before the handler runs; a handler posting to its own queue
    // would otherwise deadlock.
    RoutedMessage msg;
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        if (m_queue.empty())
            return 1;
        msg = m_queue.front();
        m_queue.pop_front();
        --m_queued;
    }
    if (m_router) {
        route(msg);
        return 0;
    }
    switch (msg.msg.kind()) {
    case LogicKind_Request: {
        const int32_t result = handleRequest(msg);
        if (result != 0) {
            RoutedMessage reply;
            makeReply(msg, reply, result);
            postToOwner(reply);
        }
        break;
    }
    case LogicKind_Reply: {
        RoutedMessage request;
        // A reply whose id is unknown or already taken is dropped.
        if (takePending(msg.msg.requestId(), request) == 0)
            handleReply(msg, request);
        break;
    }
    case LogicKind_OneWay:
        handleNotify(msg);
        break;
    default:
        break;
    }
    return 0;
}

void CProcessBase::waitForWork(int ms)
{
    std::unique_lock<std::mutex> lock(m_queueMutex);
    m_queueCond.wait_for(lock, std::chrono::milliseconds(ms), [this] { return !m_queue.empty() || m_stop.load(); });
}

void CProcessBase::run()
{
    bool worked = false;
    // Stop is checked before each message, so what is still queued then stays unhandled.
    while (!m_stop) {
        if (processOne() == 0) {
            worked = true;
            continue;
        }
        // Spins once after a burst of work to catch a quick follow-up, then sleeps; an idle wake
        // does not spin again.
        if (worked) {
            worked = false;
            if (spinBriefly([this] { return m_queued.load() > 0 || m_stop.load(); }))
                continue;
        }
        waitForWork(kIdleWaitBoundMs);
    }
}

int32_t CProcessBase::route(const RoutedMessage &)
{
    return 0;
}

// The default 0 means that no reply is sent.
int32_t CProcessBase::handleRequest(const RoutedMessage &)
{
    return 0;
}

int32_t CProcessBase::handleNotify(const RoutedMessage &)
{
    return 0;
}

int32_t CProcessBase::handleReply(const RoutedMessage &, const RoutedMessage &)
{
    return 0;
}
