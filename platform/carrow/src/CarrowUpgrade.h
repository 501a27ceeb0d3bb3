#pragma once
// One firmware upgrade: a thread sends the file in acknowledged chunks, then the device's state
// pushes tell how the installation goes. Progress reaches the caller's callback.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "CarrowLink.h"

namespace carrow {

class CarrowUpgrade
{
public:
    CarrowUpgrade(int32_t handle, std::shared_ptr<CarrowLink> link, std::vector<uint8_t> image, uint32_t upgradeId,
                  CarrowUpgradeCallBack cb, void *user, int32_t waitMs);
    ~CarrowUpgrade(); // stops the sending thread and waits for it

    void start();
    // No callback after this; the sending thread ends at its next chunk.
    void stop();
    // A state push of the device (loop thread).
    void onState(const UpgradeStatePush &push);
    // The link ended before the upgrade did.
    void onLinkLost();
    int32_t state() const { return m_state.load(); }

private:
    void send();
    void report(int32_t total, int32_t sent);

    const int32_t m_handle;
    std::shared_ptr<CarrowLink> m_link;
    std::vector<uint8_t> m_image;
    const uint32_t m_upgradeId;
    CarrowUpgradeCallBack m_cb;
    void *m_user;
    const int32_t m_waitMs;
    std::atomic<int32_t> m_state{CARROW_UPGRADE_RUNNING};
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

} // namespace carrow
