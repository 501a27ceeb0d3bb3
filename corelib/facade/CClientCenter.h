#pragma once
// The central registry: what the client handed in (the event callback and its user pointer, the
// handles of its video windows) and the two maps through which requests and notifications
// travel between the exports, the workers and the pump.
//
// Notify map: replies and notifications waiting for the pump, keyed by an increasing sequence
// number (smallest key = oldest). Request map: copies of asynchronous requests waiting for their
// reply, keyed by request id. Each map has its own mutex, held only while one entry is copied
// in or out; no code holds both.

#include <QMutex>
#include <mutex>

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "LogicMessage.h"
#include "zabrel_api_init.h"

class CLogicMdl;
class CWndInfo;

class CClientCenter
{
public:
    static constexpr int32_t PreviewWindowCount = 256;
    static constexpr int32_t PlayWindowCount = 64;
    static constexpr int32_t ExtraWindowCount = 9;

    // Created on first use, also after UnInstance (a fresh, empty registry without callback).
    static CClientCenter *instance();
    static void UnInstance();

    int32_t pushNotify(const LogicMessage &msg);
    // 0 taken (the oldest entry), -1 empty.
    int32_t popNotify(LogicMessage &out);
    // Waits up to ms unless a notification is queued or stop is set; woken by every push.
    void waitForNotify(int ms, const std::atomic<bool> &stop);
    // True when a notification waits; lock-free, for a brief spin.
    bool hasNotify() const { return m_notifyCount.load() > 0; }
    // Wakes the waiter of waitForNotify (after its stop flag was set).
    void wakeNotifyWaiter();

    // Writes the next request id into the message and keeps a copy under it.
    void storeRequest(LogicMessage &msg);
    // 0 found (copied out and erased), -1 not found.
    int32_t takeRequest(int32_t requestId, LogicMessage &out);

    // The router, created (with its worker models) on first use.
    CLogicMdl *logicMdl();
    // The router if it exists; never creates it.
    CLogicMdl *existingLogicMdl() const;

    void setCallback(ZabrelClientCallback callback, void *user);
    // Calls the event callback with the values and the user pointer, on the caller's thread and
    // with no lock held; nothing when no callback is set.
    void notifyClient(int32_t eventClass, int32_t code, int32_t value1, int32_t value2, int32_t value3, intptr_t data,
                      int32_t value4, int32_t value5);

    // 0 normal, 1 a tour runs, 2 alarm-linked video runs.
    enum ViewMode : int32_t { ViewMode_None = 0, ViewMode_Tour = 1, ViewMode_AlarmLink = 2 };
    int32_t viewMode() const { return m_viewMode.load(); }
    void setViewMode(int32_t mode) { m_viewMode = mode; }

    // Window records; see CWndInfo for the window lock.
    std::recursive_mutex &windowLock() { return m_windowLock; }
    CWndInfo *wndByIndex(int32_t number);
    CWndInfo *playWndByIndex(int32_t number);
    CWndInfo *extraWndByIndex(int32_t number);
    CWndInfo *firstPreviewWnd();
    CWndInfo *nextPreviewWnd();
    CWndInfo *findLivePreviewWnd(int32_t deviceId, int32_t channel);
    void registerPreviewWnd(int32_t number, uintptr_t handle);
    void registerPlayWnd(int32_t number, uintptr_t handle);

    // When the pump could not be stopped: stops the router's threads and lets the next
    // instance() build a fresh registry, leaving this one alive for the thread that still uses it.
    void abandon();

private:
    CClientCenter();
    ~CClientCenter();
    CClientCenter(const CClientCenter &) = delete;
    CClientCenter &operator=(const CClientCenter &) = delete;

    using WndMap = std::map<int32_t, std::unique_ptr<CWndInfo>>;
    static void registerWnd(WndMap &map, int32_t number, uintptr_t handle, std::recursive_mutex *lock);

    std::map<int32_t, LogicMessage> m_notify;
    std::mutex m_notifyMutex;
    std::condition_variable m_notifyCond;
    std::atomic<int32_t> m_notifySeq{0};
    std::atomic<int> m_notifyCount{0};

    std::map<int32_t, LogicMessage> m_requests;
    QMutex m_requestMutex;
    std::atomic<int32_t> m_requestIds{0};

    CLogicMdl *m_router = nullptr;
    mutable QMutex m_routerMutex;

    mutable std::recursive_mutex m_windowLock;
    WndMap::iterator m_previewPos;
    WndMap m_previewWnds;
    std::unique_ptr<CWndInfo> m_extraWnds[ExtraWindowCount];
    WndMap m_playWnds;

    std::atomic<int32_t> m_viewMode{0};

    ZabrelClientCallback m_callback = nullptr;
    void *m_user = nullptr;
    QMutex m_callbackMutex; // guards the pair; never held while the callback runs
};
