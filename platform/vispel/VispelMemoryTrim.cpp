#include "VispelMemoryTrim.h"

#include <malloc.h>
#include <mutex>

#include <QtGlobal>

#include "VispelClock.h"

struct VispelMemoryTrim::State
{
    std::mutex mutex;
    int running = 0;
    int64_t lastTrimUs = 0;
    std::function<int64_t()> clock = [] { return VispelClock::nowUs(); };
    std::function<void()> trim = [] { malloc_trim(0); };
};

VispelMemoryTrim::VispelMemoryTrim() : m_state(new State) {}

VispelMemoryTrim &VispelMemoryTrim::instance()
{
    static VispelMemoryTrim trim;
    return trim;
}

void VispelMemoryTrim::boundArenas()
{
    // Without a bound glibc gives each new thread its own arena, up to eight per core, and a
    // closed port's freed pictures stay scattered over dozens of them, beyond a trim's reach (16
    // windows opened and closed kept 70 MiB of private memory; with 8 arenas 26 MiB). The decode
    // path allocates nothing per frame, so the threads do not contend for the arenas. The bound
    // holds for arenas made after it, so it is set before the library starts its threads.
    static std::once_flag bounded;
    std::call_once(bounded, [] {
        if (qEnvironmentVariableIsEmpty("MALLOC_ARENA_MAX"))
            mallopt(M_ARENA_MAX, kArenas);
    });
}

void VispelMemoryTrim::portStarted()
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    ++m_state->running;
}

void VispelMemoryTrim::portClosed()
{
    std::function<void()> trim;
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        if (m_state->running > 0)
            --m_state->running;
        const int64_t now = m_state->clock();
        if (m_state->running > 0 && m_state->lastTrimUs != 0 && now - m_state->lastTrimUs < kMinIntervalUs)
            return;
        m_state->lastTrimUs = now;
        trim = m_state->trim;
    }
    trim(); // outside the lock: a trim of a large heap takes milliseconds
}

void VispelMemoryTrim::setClock(std::function<int64_t()> clock)
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    m_state->clock = std::move(clock);
}

void VispelMemoryTrim::setTrim(std::function<void()> trim)
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    m_state->trim = std::move(trim);
}

int VispelMemoryTrim::running() const
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    return m_state->running;
}
