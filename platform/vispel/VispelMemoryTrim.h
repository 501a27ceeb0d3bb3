#pragma once
// Gives the memory of closed ports back to the system. Decode threads allocate from malloc arenas
// of their own; when a port closes, its freed pictures and decoder buffers stay in them, so a process
// that showed 64 windows would keep their memory after they close. A trim after closes returns
// the free pages; it is skipped while the last one is recent (closing a page of windows trims
// once), except when the last port closes. What the rest of the program lets go of after that
// (the windows' last pictures, the stream sessions' buffers) is returned by one more trim
// kSettleUs after the last port closed, on the trim's own thread, unless a port runs again by
// then. configureAllocator() (called by the library's initialisation, before its threads start)
// gives every thread an arena of its own and fixes malloc's thresholds.

#include <cstdint>
#include <functional>

class VispelMemoryTrim
{
public:
    static VispelMemoryTrim &instance();

    static void configureAllocator();

    void portStarted();
    // Called after a port's decode thread has ended and released what it held.
    void portClosed();

    // Runs `task` once, `delayUs` from now; a later call replaces a task that has not run yet.
    using Scheduler = std::function<void(int64_t delayUs, std::function<void()> task)>;

    // For tests: the clock (monotonic microseconds), the trim itself and the delayed-task runner.
    void setClock(std::function<int64_t()> clock);
    void setTrim(std::function<void()> trim);
    void setScheduler(Scheduler scheduler);
    int running() const;

    static constexpr int64_t kMinIntervalUs = 1000000;
    static constexpr int64_t kSettleUs = 1000000;
    static constexpr int kArenas = 512; // above the threads of 256 windows and the rest
    static constexpr int kMmapThreshold = 128 * 1024;
    static constexpr int kTrimThreshold = 16 * 1024;

private:
    VispelMemoryTrim();
    struct State;
    State *m_state;
};
