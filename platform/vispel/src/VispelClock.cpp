/*
 * Returns microseconds from the replaceable source when one is set, otherwise from the steady
 * clock.
 */
#include "VispelClock.h"

#include <chrono>
#include <mutex>

namespace {
std::mutex g_mutex;
std::function<int64_t()> g_source;
} // namespace

namespace VispelClock {

int64_t nowUs()
{
    {
        // The source runs with this lock held, so it must not call nowUs or setSource itself.
        std::lock_guard<std::mutex> lock(g_mutex);
        if (g_source)
            return g_source();
    }
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void setSource(std::function<int64_t()> source)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_source = std::move(source);
}

} // namespace VispelClock
