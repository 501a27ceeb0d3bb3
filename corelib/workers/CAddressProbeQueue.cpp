/*
 * Runs posted jobs one at a time on a thread made at the first post; callers and loop() share the
 * job list and the stop flag under one mutex.
 */
#include "CAddressProbeQueue.h"

CAddressProbeQueue::~CAddressProbeQueue()
{
    stop();
}

bool CAddressProbeQueue::post(std::function<void()> job)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_stopped)
        return false;
    m_jobs.push_back(std::move(job));
    if (!m_thread.joinable())
        m_thread = std::thread([this] { loop(); });
    m_wake.notify_one();
    return true;
}

void CAddressProbeQueue::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopped = true;
        m_jobs.clear();
    }
    m_wake.notify_all();
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
}

void CAddressProbeQueue::loop()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopped || !m_jobs.empty(); });
        if (m_stopped)
            return;
        std::function<void()> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        // The job runs without the lock, so post() and stop() get through meanwhile; it has
        // already left the list.
        lock.unlock();
        job();
        lock.lock();
    }
}
