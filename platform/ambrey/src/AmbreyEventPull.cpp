#include "AmbreyEventPull.h"

#include <vector>

#include "AmbreyDevice.h"

namespace ambrey {

AmbreyEventPull::AmbreyEventPull(std::shared_ptr<AmbreyDevice> device, std::function<void(const AmbreyEvent &)> onEvent,
                                 std::function<void()> onLost)
    : m_device(std::move(device))
    , m_onEvent(std::move(onEvent))
    , m_onLost(std::move(onLost))
{
}

AmbreyEventPull::~AmbreyEventPull()
{
    stop();
}

int32_t AmbreyEventPull::start()
{
    const int32_t error = m_device->subscribe();
    if (error)
        return error;
    m_thread = std::thread([this] { run(); });
    return 0;
}

void AmbreyEventPull::stop(bool unsubscribe)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stop.exchange(true))
            return;
    }
    m_wake.notify_all();
    if (m_thread.joinable()) {
        // Stopped from its own loss callback: the thread touches nothing after that callback.
        if (m_thread.get_id() == std::this_thread::get_id())
            m_thread.detach();
        else
            m_thread.join();
    }
    if (unsubscribe && !m_lost.load())
        m_device->unsubscribe(); // a device found gone is not kept waiting for
}

void AmbreyEventPull::run()
{
    int failures = 0;
    while (!m_stop.load()) {
        std::vector<AmbreyEvent> events;
        const int32_t error = m_device->pull(&events);
        if (error == 0) {
            failures = 0;
            for (const AmbreyEvent &e : events)
                m_onEvent(e);
        } else if (error == AMBREY_ERR_CONNECT || error == AMBREY_ERR_TIMEOUT) {
            if (++failures >= kFailuresBeforeLost) {
                m_lost = true;
                m_onLost();
                return;
            }
        } else if (m_device->subscribe() != 0) {
            // The subscription ran out or was dropped by the device: a new one is made; a device
            // that refuses that counts as not answering.
            if (++failures >= kFailuresBeforeLost) {
                m_lost = true;
                m_onLost();
                return;
            }
        }
        std::unique_lock<std::mutex> lock(m_mutex);
        m_wake.wait_for(lock, std::chrono::milliseconds(kPullEveryMs), [this] { return m_stop.load(); });
    }
}

} // namespace ambrey
