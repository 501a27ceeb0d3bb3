#pragma once
// The alarm listener of one device: a PullPoint subscription pulled on a thread of its own.
// Events go to onEvent; when the device stops answering, onLost runs once and the thread ends.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "Ambrey.h"

namespace ambrey {

class AmbreyDevice;

class AmbreyEventPull
{
public:
    AmbreyEventPull(std::shared_ptr<AmbreyDevice> device, std::function<void(const AmbreyEvent &)> onEvent,
                    std::function<void()> onLost);
    ~AmbreyEventPull(); // stops, joins and ends the subscription

    // Subscribes (on the caller's thread, so a refusal is seen at once) and starts pulling.
    int32_t start();
    // Ends the thread; `unsubscribe` also ends the subscription on the device.
    void stop(bool unsubscribe = true);

    static constexpr int kPullEveryMs = 500;
    static constexpr int kFailuresBeforeLost = 3;

private:
    void run();

    std::shared_ptr<AmbreyDevice> m_device;
    std::function<void(const AmbreyEvent &)> m_onEvent;
    std::function<void()> m_onLost;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_lost{false};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::thread m_thread;
};

} // namespace ambrey
