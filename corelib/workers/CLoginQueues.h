#pragma once
// The device log-in model's two queues of device ids: devices that answered a probe (or have
// only a cloud serial) are taken first, then the others. An id sits in at most one queue; the
// set of queued ids answers whether one is queued without a pass over the queues, so queueing,
// taking and removing a device cost the same with a thousand devices as with ten.

#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <unordered_set>
#include <vector>

class CLoginQueues
{
public:
    // Removes every occurrence of the id from both queues, then appends it to its queue.
    void enqueueAnswering(uint32_t deviceId);
    void enqueueNotAnswering(uint32_t deviceId);
    void remove(uint32_t deviceId);
    // The first id of the answering queue, else of the other one; false when both are empty.
    bool take(uint32_t *deviceId);
    // The same, passing over the ids `ready` says must wait (they keep their places).
    bool take(uint32_t *deviceId, const std::function<bool(uint32_t)> &ready);
    // Every queued id, the answering queue first.
    std::vector<uint32_t> ids() const;
    bool empty() const;
    std::size_t answeringSize() const;
    std::size_t notAnsweringSize() const;
    bool contains(uint32_t deviceId) const;

private:
    void removeLocked(uint32_t deviceId);

    mutable std::mutex m_mutex;
    std::deque<uint32_t> m_answering;
    std::deque<uint32_t> m_notAnswering;
    std::unordered_set<uint32_t> m_queued; // the ids of both queues
};
