#include "CarrowUpgrade.h"

namespace carrow {

CarrowUpgrade::CarrowUpgrade(int32_t handle, std::shared_ptr<CarrowLink> link, std::vector<uint8_t> image,
                             uint32_t upgradeId, CarrowUpgradeCallBack cb, void *user, int32_t waitMs)
    : m_handle(handle)
    , m_link(std::move(link))
    , m_image(std::move(image))
    , m_upgradeId(upgradeId)
    , m_cb(cb)
    , m_user(user)
    , m_waitMs(waitMs)
{
}

CarrowUpgrade::~CarrowUpgrade()
{
    m_stop = true;
    if (!m_thread.joinable())
        return;
    if (m_thread.get_id() == std::this_thread::get_id())
        m_thread.detach(); // closed from its own progress callback: the thread ends right after
    else
        m_thread.join();
}

void CarrowUpgrade::start()
{
    m_thread = std::thread([this] { send(); });
}

void CarrowUpgrade::stop()
{
    m_stop = true;
}

void CarrowUpgrade::report(int32_t total, int32_t sent)
{
    if (m_cb && !m_stop)
        m_cb(m_link->login(), m_handle, total, sent, m_user);
}

void CarrowUpgrade::send()
{
    const uint32_t total = static_cast<uint32_t>(m_image.size());
    for (uint32_t offset = 0; offset < total && !m_stop;) {
        uint32_t length = std::min(kUpgradeChunk, total - offset);
        UpgradeDataHead head{m_upgradeId, offset};
        // Progress is reported on the loop thread as the answer comes, so that it always comes
        // before the device's installation pushes that follow it.
        const int32_t sent = static_cast<int32_t>(offset + length);
        Reply r = m_link->request(kUpgradeData, &head, sizeof head, m_waitMs, m_image.data() + offset, length,
                                  [this, total, sent](const Reply &) { report(static_cast<int32_t>(total), sent); });
        if (r.status != CARROW_OK) {
            m_state = CARROW_UPGRADE_FAILED;
            report(static_cast<int32_t>(total), r.status);
            return;
        }
        offset += length;
    }
}

void CarrowUpgrade::onState(const UpgradeStatePush &push)
{
    if (m_state != CARROW_UPGRADE_RUNNING)
        return;
    if (push.state == CARROW_UPGRADE_RUNNING) {
        report(-1, push.progress); // the device's own progress, in per cent
        if (push.progress >= 100)
            report(static_cast<int32_t>(m_image.size()), -1); // installed; the device finishes
        return;
    }
    m_state = push.state == CARROW_UPGRADE_DONE ? CARROW_UPGRADE_DONE : CARROW_UPGRADE_FAILED;
    int32_t total = static_cast<int32_t>(m_image.size());
    report(total, m_state == CARROW_UPGRADE_DONE ? total : push.progress);
}

void CarrowUpgrade::onLinkLost()
{
    int32_t expected = CARROW_UPGRADE_RUNNING;
    if (m_state.compare_exchange_strong(expected, CARROW_UPGRADE_FAILED))
        report(static_cast<int32_t>(m_image.size()), CARROW_ERR_LINK_LOST);
}

} // namespace carrow
