#include "CarrowClientSlot.h"

#include "CarrowClient.h"

namespace carrow {

bool CarrowClientSlot::acquire(CarrowDisconnectCallBack cb, void *user, int32_t firstHandle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_client)
        m_client = CarrowClient::create(cb, user, firstHandle);
    ++m_users;
    return true;
}

void CarrowClientSlot::release()
{
    CarrowClient *doomed = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_users == 0 || --m_users > 0)
            return;
        doomed = m_client;
        m_client = nullptr;
    }
    CarrowClient::destroy(doomed); // outside the lock: it waits for the client's loops
}

CarrowClient *CarrowClientSlot::client()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_client;
}

} // namespace carrow
