#pragma once
// The message pump: the entry of every request of the interface into the router, and the
// thread that takes replies and notifications out of the registry's notify map in order and
// hands each to the request handle that owns it or turns it into a client event.
//
// One pump exists between Zabrel_Client_Init and Zabrel_Client_UnInit; the static functions
// below manage it under a lock, so an export that posts while UnInit runs posts to nothing.

#include <QThread>

#include <atomic>

#include "IPumpHandle.h"
#include "LogicMessage.h"

class CClientCenter;

class CAppThread : public QThread
{
    Q_OBJECT
public:
    // Creates the pump (and through the registry the router with its models) unless it exists.
    static void startInstance();
    // Stops the pump (bounded) and deletes it with everything it owns; false when its thread did
    // not end in time, in which case it and its registry are left alive and cut loose.
    static bool stopInstance();
    static bool exists();
    // Posts a request of the interface to the running pump; a kind-0 request gets its request
    // id written into msg. Nothing happens while no pump runs.
    static int32_t post(LogicMessage &msg);

    // The request handles the pump dispatches to; null removes.
    static void setHandle(PumpHandleKind kind, IPumpHandle *handle);
    static IPumpHandle *handle(PumpHandleKind kind);

    int32_t postRequest(LogicMessage &msg);
    static int32_t onModelReply(const RoutedMessage &msg, void *user);
    // Sets the stop flag, wakes the pump and waits at most the models' stop bound.
    bool stop();
    int32_t dispatchMessage(const LogicMessage &msg);

protected:
    void run() override;

private:
    explicit CAppThread(CClientCenter *center);
    ~CAppThread() override;

    void raise(const LogicMessage &msg);

    std::atomic<bool> m_stop{false};
    // Set as the last thing run() does, read once wait() has returned: QThread::wait() hands over
    // inside Qt Core, where the thread checker cannot see it.
    std::atomic<bool> m_ended{false};
    CClientCenter *m_center;
};
