/*
 * Keeps the process-wide registry through which client callbacks, window records, notifications
 * and pending requests are reached. A request is copied by storeRequest and taken back by its id
 * when the reply comes; notifications go in through pushNotify, wake the waiter and leave oldest
 * first through popNotify. Window records share one recursive lock, the other parts have a mutex
 * of their own. Shut-down goes through UnInstance, or through abandon when a thread may still use
 * the object.
 */
#include "CClientCenter.h"

#include <QDebug>
#include <QMutexLocker>

#include "CWndInfo.h"
#include "KovalinLog.h"
#include "LogicRouter.h"

namespace {
std::atomic<CClientCenter *> g_instance{nullptr};
QMutex g_instanceMutex;
} // namespace

CClientCenter *CClientCenter::instance()
{
    // The atomic read spares later calls the mutex. The second read under the mutex keeps two
    // first callers from each making a registry.
    CClientCenter *center = g_instance.load();
    if (center)
        return center;
    QMutexLocker lock(&g_instanceMutex);
    center = g_instance.load();
    if (!center) {
        center = new CClientCenter;
        g_instance = center;
    }
    return center;
}

void CClientCenter::UnInstance()
{
    CClientCenter *center;
    {
        QMutexLocker lock(&g_instanceMutex);
        // The exchange lets just one caller get the pointer; a second one gets null, and deleting
        // null does nothing. The delete runs without the mutex, so it cannot block instance().
        center = g_instance.exchange(nullptr);
    }
    delete center;
}

void CClientCenter::abandon()
{
    {
        QMutexLocker lock(&g_instanceMutex);
        // Compared with this so that a registry made since then is not dropped.
        if (g_instance.load() == this)
            g_instance = nullptr;
    }
    QMutexLocker lock(&m_routerMutex);
    // The router is stopped but m_router stays set, since the thread that keeps this object alive
    // may still reach it.
    if (m_router)
        shutDownLogicRouter(m_router);
}

CClientCenter::CClientCenter()
{
    for (int32_t i = 0; i < PreviewWindowCount; ++i)
        m_previewWnds[i] = std::make_unique<CWndInfo>(i, &m_windowLock);
    for (int32_t i = 0; i < PlayWindowCount; ++i)
        m_playWnds[i] = std::make_unique<CWndInfo>(i, &m_windowLock);
    for (int32_t i = 0; i < ExtraWindowCount; ++i)
        m_extraWnds[i] = std::make_unique<CWndInfo>(i, &m_windowLock);
    // The end position makes nextPreviewWnd return null until firstPreviewWnd has started a walk.
    m_previewPos = m_previewWnds.end();
}

CClientCenter::~CClientCenter()
{
    CLogicMdl *router;
    {
        QMutexLocker lock(&m_routerMutex);
        // Taken out under the mutex and shut down without it, so a router thread that asks for the
        // router meanwhile gets null and does not block the shut-down.
        router = m_router;
        m_router = nullptr;
    }
    if (router) {
        if (shutDownLogicRouter(router))
            deleteLogicRouter(router);
        else
            qCWarning(lcKvApi) << "router thread still running at shut-down; left alive";
    }
}

int32_t CClientCenter::pushNotify(const LogicMessage &msg)
{
    int32_t seq;
    {
        std::lock_guard<std::mutex> lock(m_notifyMutex);
        // The sequence number is taken under the mutex so that key order is push order.
        seq = ++m_notifySeq;
        m_notify.emplace(seq, msg);
        ++m_notifyCount;
    }
    // Notified after the mutex is released, so the woken waiter can take it at once.
    m_notifyCond.notify_all();
    return seq;
}

int32_t CClientCenter::popNotify(LogicMessage &out)
{
    std::lock_guard<std::mutex> lock(m_notifyMutex);
    if (m_notify.empty())
        return -1;
    // The map is ordered by sequence number: with 5 and 6 queued, 5 leaves first.
    auto it = m_notify.begin();
    out = it->second;
    m_notify.erase(it);
    --m_notifyCount;
    return 0;
}

void CClientCenter::waitForNotify(int ms, const std::atomic<bool> &stop)
{
    std::unique_lock<std::mutex> lock(m_notifyMutex);
    // The condition is checked before sleeping, so a notification already queued returns at once.
    // A timeout looks the same to the caller, who learns from popNotify whether there is an entry.
    m_notifyCond.wait_for(lock, std::chrono::milliseconds(ms), [&] { return !m_notify.empty() || stop.load(); });
}

void CClientCenter::wakeNotifyWaiter()
{
    {
        // Taken so that a waiter between its check and its wait cannot miss the wake.
        std::lock_guard<std::mutex> lock(m_notifyMutex);
    }
    m_notifyCond.notify_all();
}

void CClientCenter::storeRequest(LogicMessage &msg)
{
    // Ids start at 1. The id is written before the copy is made so that the copy carries it too;
    // store the request before sending it, or a quick reply finds nothing.
    msg.setRequestId(++m_requestIds);
    QMutexLocker lock(&m_requestMutex);
    m_requests[msg.requestId()] = msg;
}

int32_t CClientCenter::takeRequest(int32_t requestId, LogicMessage &out)
{
    QMutexLocker lock(&m_requestMutex);
    auto it = m_requests.find(requestId);
    if (it == m_requests.end())
        return -1;
    out = it->second;
    // Erased with the first match, so a second reply with the same id gets -1.
    m_requests.erase(it);
    return 0;
}

CLogicMdl *CClientCenter::logicMdl()
{
    QMutexLocker lock(&m_routerMutex);
    if (!m_router)
        m_router = makeLogicRouter();
    return m_router;
}

CLogicMdl *CClientCenter::existingLogicMdl() const
{
    QMutexLocker lock(&m_routerMutex);
    return m_router;
}

void CClientCenter::setCallback(ZabrelClientCallback callback, void *user)
{
    QMutexLocker lock(&m_callbackMutex);
    m_callback = callback;
    m_user = user;
}

void CClientCenter::notifyClient(int32_t eventClass, int32_t code, int32_t value1, int32_t value2, int32_t value3,
                                 intptr_t data, int32_t value4, int32_t value5)
{
    ZabrelClientCallback callback;
    void *user;
    {
        QMutexLocker lock(&m_callbackMutex);
        callback = m_callback;
        user = m_user;
    }
    if (callback)
        callback(eventClass, code, value1, value2, value3, data, value4, value5, user);
}

CWndInfo *CClientCenter::wndByIndex(int32_t number)
{
    QMutexLocker lock(&m_windowLock);
    auto it = m_previewWnds.find(number);
    return it == m_previewWnds.end() ? nullptr : it->second.get();
}

CWndInfo *CClientCenter::playWndByIndex(int32_t number)
{
    if (number < 0)
        return nullptr;
    QMutexLocker lock(&m_windowLock);
    auto it = m_playWnds.find(number);
    return it == m_playWnds.end() ? nullptr : it->second.get();
}

CWndInfo *CClientCenter::extraWndByIndex(int32_t number)
{
    // No lock is needed: the array is filled in the constructor and its records are not replaced
    // afterwards.
    if (number < 0 || number >= ExtraWindowCount)
        return nullptr;
    return m_extraWnds[number].get();
}

CWndInfo *CClientCenter::firstPreviewWnd()
{
    QMutexLocker lock(&m_windowLock);
    m_previewPos = m_previewWnds.begin();
    return m_previewPos == m_previewWnds.end() ? nullptr : m_previewPos->second.get();
}

CWndInfo *CClientCenter::nextPreviewWnd()
{
    QMutexLocker lock(&m_windowLock);
    // The registry has a single cursor, so only one walk can run at a time. Windows registered
    // during a walk do not invalidate it, as map insertion keeps iterators valid.
    if (m_previewPos == m_previewWnds.end())
        return nullptr;
    ++m_previewPos;
    return m_previewPos == m_previewWnds.end() ? nullptr : m_previewPos->second.get();
}

CWndInfo *CClientCenter::findLivePreviewWnd(int32_t deviceId, int32_t channel)
{
    QMutexLocker lock(&m_windowLock);
    for (auto &entry : m_previewWnds) {
        CWndInfo *wnd = entry.second.get();
        if (wnd->PlayKind() == WndKind_Live && wnd->DeviceID() == deviceId && wnd->Channel() == channel)
            return wnd;
    }
    return nullptr;
}

void CClientCenter::registerWnd(WndMap &map, int32_t number, uintptr_t handle, std::recursive_mutex *lock)
{
    QMutexLocker locker(lock);
    auto &slot = map[number];
    // A known number keeps its record and only gets the new handle, so pointers already handed out
    // stay valid. A number beyond the preset ones gets a record here.
    if (!slot)
        slot = std::make_unique<CWndInfo>(number, lock);
    slot->setHandle(handle);
}

void CClientCenter::registerPreviewWnd(int32_t number, uintptr_t handle)
{
    registerWnd(m_previewWnds, number, handle, &m_windowLock);
}

void CClientCenter::registerPlayWnd(int32_t number, uintptr_t handle)
{
    registerWnd(m_playWnds, number, handle, &m_windowLock);
}
