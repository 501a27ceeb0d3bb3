#pragma once
// Gives the memory of closed ports back to the system. Every decode thread allocates from its
// own malloc arena; when its port closes, the freed pictures and decoder buffers stay in that
// arena, so a process that showed 64 windows keeps their memory after they close. A trim after
// closes returns the free pages; it is skipped while the last one is recent (closing a page of
// windows trims once), except when the last port closes. boundArenas() (called by the library's
// initialisation) bounds the number of malloc arenas unless MALLOC_ARENA_MAX says otherwise.

#include <cstdint>
#include <functional>

class VispelMemoryTrim
{
public:
    static VispelMemoryTrim &instance();

    static void boundArenas();

    void portStarted();
    // Called after a port's decode thread has ended and released what it held.
    void portClosed();

    // For tests: the clock (monotonic microseconds) and the trim itself.
    void setClock(std::function<int64_t()> clock);
    void setTrim(std::function<void()> trim);
    int running() const;

    static constexpr int64_t kMinIntervalUs = 1000000;
    static constexpr int kArenas = 8;

private:
    VispelMemoryTrim();
    struct State;
    State *m_state;
};
