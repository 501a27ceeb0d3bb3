#pragma once
// A short spin before a thread that has just worked goes to sleep on its queue's condition:
// in a burst the next message usually arrives within microseconds, and catching it while still
// awake saves the wake-up. An idle thread never spins (it spins only right after work).
//
// A spin pays only where messages come closer together than the spin lasts. Where they come a
// few milliseconds apart (the keep-alives of a thousand idle devices) every spin misses: its polls
// and yields cost a dozen switches for the one wake-up that follows anyway. SpinPolicy keeps a
// thread spinning while its spins catch messages and sends it straight to sleep once they miss.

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

// Whether the thread spins after its next piece of work. A spin that catches a message keeps the
// thread spinning; after kMisses spins in a row that caught nothing it sleeps at once, and spins
// once in every kProbeEvery times to see a burst come back. One thread's: not shared.
class SpinPolicy
{
public:
    static constexpr int kMisses = 4;
    static constexpr int kProbeEvery = 32;

    // Asked each time the thread has worked and would spin.
    bool worthSpinning()
    {
        if (m_credit > 0)
            return true;
        if (++m_sleptAtOnce < kProbeEvery)
            return false;
        m_sleptAtOnce = 0;
        return true;
    }

    // What the spin that worthSpinning() allowed found.
    void spun(bool caught)
    {
        if (caught)
            m_credit = kMisses;
        else if (m_credit > 0)
            --m_credit;
    }

private:
    int m_credit = kMisses;
    int m_sleptAtOnce = 0;
};
