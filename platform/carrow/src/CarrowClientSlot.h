#pragma once
// A Carrow client of a library of its own (the other device layers speak the same framing):
// made by the first acquire, destroyed by the last release. Each call of such a library runs
// the Carrow calls under a CarrowClient::Scope of the slot's client.

#include <mutex>

#include "Carrow.h"
#include "CarrowClient.h"

namespace carrow {

class CarrowClientSlot
{
public:
    bool acquire(CarrowDisconnectCallBack cb, void *user, int32_t firstHandle = 1);
    void release();
    CarrowClient *client(); // null while not acquired
    // Runs Carrow calls on this thread against the slot's client; false when not acquired.
    template <typename Calls> bool call(Calls &&calls)
    {
        CarrowClient *c = client();
        if (!c)
            return false;
        CarrowClient::Scope scope(c);
        calls();
        return true;
    }
    // Runs one Carrow call whose result above 0 is a success and gives that result; *error gets
    // the library's own reason: 0, reasonOf(the Carrow error) on failure, notAcquired.
    template <typename Call, typename ReasonOf>
    int32_t run(Call &&call, uint32_t *error, ReasonOf &&reasonOf, uint32_t notAcquired)
    {
        int32_t r = 0;
        if (!this->call([&] { r = call(); })) {
            *error = notAcquired;
            return 0;
        }
        *error = r > 0 ? 0 : reasonOf(Carrow_GetLastError());
        return r;
    }

private:
    std::mutex m_mutex;
    CarrowClient *m_client = nullptr;
    int m_users = 0;
};

} // namespace carrow
