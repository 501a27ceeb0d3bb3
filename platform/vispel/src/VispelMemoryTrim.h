#pragma once
// Gives the memory of closed ports back to the system. Decode threads allocate from malloc arenas
// of their own; when a port closes, its freed pictures and decoder buffers stay in them, so a process
// that showed 64 windows would keep their memory after they close. A trim after closes returns
// the free pages; it is skipped while the last one is recent (closing a page of windows trims
// once), except when the last port closes. What the rest of the program lets go of after that
// (the windows' last pictures, the stream sessions' buffers) is returned by one more trim
// kSettleUs after the last port closed, on the trim's own thread, unless a port runs again by
// then; that trim also visits the arenas the ended decode threads left (releaseIdleArenas).
// configureAllocator() (called by the library's initialisation, before its threads start)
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

    // Gives back the free tops of malloc arenas no thread uses any more. An ended thread's
    // arena keeps what its last small frees and its per-thread cache (emptied as the thread
    // ends) left at the top: malloc_trim merges those into the top but trims only the main
    // arena's. Up to `arenas` short-lived threads each take one such arena and free a large
    // block in it, which trims its top; they end together once all have. Returns how many ran.
    static int releaseIdleArenas(int arenas);

    // Runs `task` once, `delayUs` from now; a later call replaces a task that has not run yet.
    using Scheduler = std::function<void(int64_t delayUs, std::function<void()> task)>;

    // For tests: the clock (monotonic microseconds), the trim itself and the delayed-task runner.
    void setClock(std::function<int64_t()> clock);
    void setTrim(std::function<void()> trim);
    // The arena release of the settled trim, given how many arenas to visit.
    void setReleaseArenas(std::function<void(int arenas)> release);
    void setScheduler(Scheduler scheduler);
    int running() const;

    static constexpr int64_t kMinIntervalUs = 1000000;
    static constexpr int64_t kSettleUs = 1000000;
    static constexpr int kArenas = 512; // above the threads of 256 windows and the rest
    static constexpr int kMmapThreshold = 128 * 1024;
    static constexpr int kTrimThreshold = 16 * 1024;
    // Arenas visited after the last close beyond one per port that played since the last visit:
    // the arenas of the library's other threads that ended with the windows.
    static constexpr int kSpareArenaVisits = 16;

private:
    VispelMemoryTrim();
    struct State;
    State *m_state;
};
