#pragma once
// One thread that runs reachability probes for callers that must not wait on them (adding a
// device from the GUI): jobs run one after another in the order posted. Jobs still waiting when
// the queue stops are dropped; a job running then finishes first.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class CAddressProbeQueue
{
public:
    CAddressProbeQueue() = default;
    ~CAddressProbeQueue();
    CAddressProbeQueue(const CAddressProbeQueue &) = delete;
    CAddressProbeQueue &operator=(const CAddressProbeQueue &) = delete;

    // Runs `job` on the queue's thread (started at the first post); false once stopped.
    bool post(std::function<void()> job);
    // Drops waiting jobs and joins the thread; posts after this are refused.
    void stop();

private:
    void loop();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    std::thread m_thread;
    bool m_stopped = false;
};
