#include "VispelMemoryTrim.h"

#include <malloc.h>
#include <mutex>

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
