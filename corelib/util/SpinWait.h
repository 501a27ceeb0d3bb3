#pragma once
// A short spin before a thread that has just worked goes to sleep on its queue's condition:
// in a burst the next message usually arrives within microseconds, and catching it while still
// awake saves the wake-up. An idle thread never spins (it spins only right after work).

#include <chrono>
#include <thread>

// Polls ready() (a cheap, lock-free check) for at most micros; true as soon as it holds.
template <typename Ready> bool spinBriefly(Ready ready, int micros = 50)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(micros);
    do {
        if (ready())
            return true;
        std::this_thread::yield();
    } while (std::chrono::steady_clock::now() < until);
    return false;
}
