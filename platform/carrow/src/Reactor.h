#pragma once
// An epoll loop on its own thread (or on the caller's, with run()). File descriptors are
// watched with a handler; other threads post work to the loop and arm timers. Handlers, posted
// work and timers run on the loop thread, never under a lock of the reactor. The loop sleeps
// until a descriptor is ready, work is posted or the earliest timer is due: without timers and
// without a tick it does not wake on its own (but for a bounded wait of kMaxWaitMs).

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

namespace carrow {

class Reactor
{
public:
    using Handler = std::function<void(uint32_t events)>;

    using TimerId = uint64_t;
    static constexpr int kMaxWaitMs = 2000;

    // tickMs: the period of the tick set with setTick (no tick is called unless one is set).
    explicit Reactor(int tickMs = 20);
    ~Reactor();
    Reactor(const Reactor &) = delete;
    Reactor &operator=(const Reactor &) = delete;

    bool valid() const { return m_epoll >= 0 && m_wake >= 0; }
    // Runs the loop on a thread of its own.
    void start();
    // Runs the loop on the calling thread until stop().
    void run();
    // Ends the loop and joins its thread (when start() made one). Not from the loop thread.
    void stop();

    // Watching: add, change events, forget. remove() must run on the loop thread (or before
    // start); the caller closes the descriptor afterwards.
    bool add(int fd, uint32_t events, Handler handler);
    void modify(int fd, uint32_t events);
    void remove(int fd);

    void post(std::function<void()> work);
    // Runs work on the loop thread and waits for it (runs it at once on the loop thread, and in
    // the caller when no loop runs).
    void runSync(const std::function<void()> &work);
    // Called on the loop thread about every tickMs.
    void setTick(std::function<void()> tick);

    // Runs work once on the loop thread when nowMs() reaches dueMs; any thread. The id (never 0)
    // cancels it. Timers still armed when the reactor ends are dropped without running.
    TimerId addTimer(int64_t dueMs, std::function<void()> work);
    // Forgets an armed timer; no effect once it has started to run. Any thread.
    void cancelTimer(TimerId id);
    size_t armedTimers();
    // Posted work the loop has not taken yet. Any thread.
    size_t pendingWork();

    bool inLoopThread() const { return m_loopThread.load() == std::this_thread::get_id(); }

    static int64_t nowMs();

private:
    void loop();
    void drainPosted();
    void runDueTimers();
    int waitMs();
    void wakeLoop();

    int m_epoll = -1;
    int m_wake = -1;
    int m_tickMs;
    std::atomic<bool> m_stop{false};
    std::atomic<std::thread::id> m_loopThread{};
    std::thread m_thread;
    std::mutex m_mutex;
    std::unordered_map<int, std::shared_ptr<Handler>> m_handlers;
    std::vector<std::function<void()>> m_posted;
    // No loop takes posted work: not started, or it has run its last (guarded by m_mutex).
    bool m_ended = true;
    std::function<void()> m_tick;
    int64_t m_lastTick = 0;
    // Armed timers by (due time, id): the earliest is the first; the id keeps equal times apart.
    std::map<std::pair<int64_t, TimerId>, std::function<void()>> m_timers;
    std::unordered_map<TimerId, int64_t> m_timerDue;
    TimerId m_nextTimer = 0;
};

// Descriptor helpers shared by the client and the emulator.
bool setNonBlocking(int fd);
// Writes as much as the socket takes now; returns bytes written, -1 on a hard error.
ssize_t sendSome(int fd, const uint8_t *data, size_t length);

// Lifts the soft limit of open descriptors towards the hard one (at most 65,536): one
// descriptor per device link, and a thousand devices pass the usual soft limit.
void raiseDescriptorLimit();

} // namespace carrow
