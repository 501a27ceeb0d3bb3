/*
 * Keeps two first-in, first-out queues of device ids and a set of the ids in them, all under one
 * mutex. A change updates a queue and the set within the same lock, so they agree whenever the
 * mutex is free.
 */
#include "CLoginQueues.h"

#include <algorithm>

// The caller must already hold m_mutex, which one thread may not lock twice.
void CLoginQueues::removeLocked(uint32_t deviceId)
{
    if (m_queued.erase(deviceId) == 0)
        return; // not queued: nothing to look for
    m_answering.erase(std::remove(m_answering.begin(), m_answering.end(), deviceId), m_answering.end());
    m_notAnswering.erase(std::remove(m_notAnswering.begin(), m_notAnswering.end(), deviceId), m_notAnswering.end());
}

void CLoginQueues::enqueueAnswering(uint32_t deviceId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Removing first moves a queued id to the back, or over from the other queue, instead of
    // listing it twice.
    removeLocked(deviceId);
    m_answering.push_back(deviceId);
    m_queued.insert(deviceId);
}

void CLoginQueues::enqueueNotAnswering(uint32_t deviceId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    removeLocked(deviceId);
    m_notAnswering.push_back(deviceId);
    m_queued.insert(deviceId);
}

void CLoginQueues::remove(uint32_t deviceId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    removeLocked(deviceId);
}

bool CLoginQueues::take(uint32_t *deviceId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // With 7 answering and 3, 5 not answering, successive calls give 7, 3, 5.
    std::deque<uint32_t> &q = m_answering.empty() ? m_notAnswering : m_answering;
    if (q.empty())
        return false;
    *deviceId = q.front();
    q.pop_front();
    m_queued.erase(*deviceId);
    return true;
}

bool CLoginQueues::take(uint32_t *deviceId, const std::function<bool(uint32_t)> &ready)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (std::deque<uint32_t> *q : {&m_answering, &m_notAnswering}) {
        // `ready` runs with m_mutex held, so it must not call back into this object. With 4 and 9
        // answering and 4 refused, 9 is taken and 4 stays first.
        auto it = std::find_if(q->begin(), q->end(), ready);
        if (it != q->end()) {
            *deviceId = *it;
            q->erase(it);
            m_queued.erase(*deviceId);
            return true;
        }
    }
    return false;
}

std::vector<uint32_t> CLoginQueues::ids() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<uint32_t> all(m_answering.begin(), m_answering.end());
    all.insert(all.end(), m_notAnswering.begin(), m_notAnswering.end());
    return all;
}

bool CLoginQueues::empty() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_answering.empty() && m_notAnswering.empty();
}

std::size_t CLoginQueues::answeringSize() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_answering.size();
}

std::size_t CLoginQueues::notAnsweringSize() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_notAnswering.size();
}

bool CLoginQueues::contains(uint32_t deviceId) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_queued.count(deviceId) != 0;
}
