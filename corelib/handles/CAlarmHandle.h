#pragma once
// The alarm handle: takes the device alarm notices (notification 2) off the pump thread and
// puts each back into the registry's notify map as an alarm report (notification 5), which the
// pump raises as a client event of class 8. Notices keep their order.
//
// One handle exists for the library, made by the pump when the first notice arrives and
// released when the pump goes; a release drops the notices still waiting.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "IPumpHandle.h"
#include "LogicMessage.h"

class CAlarmHandle : public IPumpHandle
{
public:
    // Where alarm reports go: the registry's notify map for the library's handle.
    using Sink = std::function<void(const LogicMessage &report)>;

    static CAlarmHandle *instance();
    // The library's handle, or null while none was made.
    static CAlarmHandle *existing();
    static void UnInstance();

    // Starts the handle's thread.
    explicit CAlarmHandle(Sink sink);
    // Drops the waiting notices, then waits for the thread to end.
    ~CAlarmHandle() override;
    CAlarmHandle(const CAlarmHandle &) = delete;
    CAlarmHandle &operator=(const CAlarmHandle &) = delete;

    // Queues a copy of a notice (pump thread).
    void push(const LogicMessage &msg);

    // The alarm report of a device alarm notice.
    static LogicMessage alarmReport(const LogicMessage &notice);

    void onReply(const LogicMessage &, const LogicMessage &) override {}
    void onNotify(const LogicMessage &msg) override { push(msg); }

private:
    void run();

    Sink m_sink;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<LogicMessage> m_queue;
    bool m_stop = false;
    std::thread m_thread;
};
