#include "CApiGate.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

struct Gate
{
    std::mutex mutex;
    std::condition_variable left;
    bool open = true;
    int inside = 0;
};

// Never freed: a library thread still leaving a call while the process ends must not meet a
// mutex and condition that the static destructors have already torn down.
Gate &gate()
{
    static Gate *const g = new Gate;
    return *g;
}

// Calls of this thread inside the gate: an export that calls another export, or a shut-down
// started from inside a call, never waits for itself.
thread_local int t_depth = 0;

} // namespace

CApiGate::Call::Call()
{
    Gate &g = gate();
    std::lock_guard<std::mutex> lock(g.mutex);
    // A call nested in one already inside is let through: its outer call holds the library up.
    m_entered = g.open || t_depth > 0;
    if (m_entered) {
        ++g.inside;
        ++t_depth;
    }
}

CApiGate::Call::~Call()
{
    if (!m_entered)
        return;
    Gate &g = gate();
    {
        std::lock_guard<std::mutex> lock(g.mutex);
        --g.inside;
        --t_depth;
    }
    g.left.notify_all();
}

void CApiGate::open()
{
    Gate &g = gate();
    std::lock_guard<std::mutex> lock(g.mutex);
    g.open = true;
}

bool CApiGate::closeAndDrain(int timeoutMs)
{
    Gate &g = gate();
    std::unique_lock<std::mutex> lock(g.mutex);
    g.open = false;
    return g.left.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&g] { return g.inside <= t_depth; });
}

bool CApiGate::isOpen()
{
    Gate &g = gate();
    std::lock_guard<std::mutex> lock(g.mutex);
    return g.open;
}

int CApiGate::callsInside()
{
    Gate &g = gate();
    std::lock_guard<std::mutex> lock(g.mutex);
    return g.inside;
}
