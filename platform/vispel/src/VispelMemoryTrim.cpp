#include "VispelMemoryTrim.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <malloc.h>
#include <mutex>
#include <pthread.h>
#include <sys/mman.h>
#include <thread>
#include <vector>

#include <QByteArray>
#include <QtGlobal>

#include "VispelClock.h"

namespace {

// One thread that runs the newest scheduled task when it falls due. It starts with the first
// task and lives as long as the process (the trim's state is never destroyed).
class DelayedRunner
{
public:
    void schedule(int64_t delayUs, std::function<void()> task)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_task = std::move(task);
        m_due = std::chrono::steady_clock::now() + std::chrono::microseconds(delayUs);
        if (!m_started) {
            m_started = true;
            std::thread(&DelayedRunner::run, this).detach();
        }
        m_wake.notify_all();
    }

private:
    void run()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return bool(m_task); });
            if (m_wake.wait_until(lock, m_due) != std::cv_status::timeout || std::chrono::steady_clock::now() < m_due)
                continue; // re-armed: wait for the new due time
            std::function<void()> task = std::move(m_task);
            m_task = nullptr;
            lock.unlock();
            task();
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::function<void()> m_task;
    std::chrono::steady_clock::time_point m_due;
    bool m_started = false;
};

// The arena visitors: a stack each (of our own, so glibc keeps none of them cached), and a block
// below the mmap threshold whose free is large enough to consolidate and trim its arena.
constexpr size_t kVisitorStack = 128 * 1024;
constexpr size_t kVisitBlock = 96 * 1024;

struct ArenaVisit
{
    std::mutex mutex;
    std::condition_variable changed;
    int arrived = 0;
    int expected = 0;
};

void *visitArena(void *argument)
{
    auto *visit = static_cast<ArenaVisit *>(argument);
    // The thread's first allocation takes an arena an ended thread left, the most recent first.
    void *volatile block = std::malloc(kVisitBlock);
    std::free(block);
    std::unique_lock<std::mutex> lock(visit->mutex);
    ++visit->arrived;
    visit->changed.notify_all();
    // Held until every visitor has an arena: one that ended early would hand its arena on to the
    // next visitor, which then would visit that one again instead of another.
    visit->changed.wait(lock, [visit] { return visit->arrived >= visit->expected; });
    return nullptr;
}

} // namespace

struct VispelMemoryTrim::State
{
    mutable std::mutex mutex;
    int running = 0;
    int playedSinceVisit = 0; // the most ports running at once since the arenas were last visited
    int64_t lastTrimUs = 0;
    std::function<int64_t()> clock = [] { return VispelClock::nowUs(); };
    std::function<void()> trim = [] { malloc_trim(0); };
    std::function<void(int)> release = [](int arenas) { VispelMemoryTrim::releaseIdleArenas(arenas); };
    DelayedRunner runner;
    Scheduler scheduler;
};

VispelMemoryTrim::VispelMemoryTrim()
    : m_state(new State)
{
    setScheduler(nullptr);
}

VispelMemoryTrim &VispelMemoryTrim::instance()
{
    static VispelMemoryTrim trim;
    return trim;
}

void VispelMemoryTrim::configureAllocator()
{
    // Every thread gets a malloc arena of its own. With fewer arenas than threads, glibc makes
    // threads share them, the GUI thread's too, and FFmpeg and libyuv allocate and free under
    // the arena's lock on every picture (aligned blocks bypass the per-thread cache). Decode
    // threads run at a lower priority on busy cores: one that lost its core while it held the
    // lock kept the others, and the GUI thread, waiting until it ran again (GUI stalls of 60 ms
    // at 64 main streams on 8 cores with 8 arenas). The bound only has to exceed the threads.
    //
    // What a closed port's arena keeps is its top chunk: malloc_trim returns the free chunks of
    // every arena but trims only the main arena's top, and an arena trims its own top on frees
    // down to the trim threshold and the top pad. Both are kept small, so an idle arena holds a
    // few pages (64 main streams opened and closed three times: 66 MiB of private memory left
    // against 62 before, with 8 arenas and the default pad 68 to 72).
    //
    // glibc also raises its mmap threshold to the size of every large block it frees (up to
    // 32 MiB), after which pictures and decoder buffers come from the arenas and their free
    // space is kept back from trims. A fixed threshold keeps blocks of 128 KiB and more in
    // mappings of their own, returned whole when freed. Nothing on the decode path allocates
    // such blocks per frame. The settings hold for arenas made after them, so they are made
    // before the library starts its threads.
    static std::once_flag configured;
    std::call_once(configured, [] {
        if (qEnvironmentVariableIsEmpty("MALLOC_ARENA_MAX"))
            mallopt(M_ARENA_MAX, kArenas);
        if (qEnvironmentVariableIsEmpty("MALLOC_MMAP_THRESHOLD_")
            && !qgetenv("GLIBC_TUNABLES").contains("mmap_threshold")) {
            mallopt(M_MMAP_THRESHOLD, kMmapThreshold);
            mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
            mallopt(M_TOP_PAD, 0);
        }
    });
}

void VispelMemoryTrim::portStarted()
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    ++m_state->running;
    m_state->playedSinceVisit = std::max(m_state->playedSinceVisit, m_state->running);
}

void VispelMemoryTrim::portClosed()
{
    std::function<void()> trim;
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        if (m_state->running > 0)
            --m_state->running;
        if (m_state->running == 0) {
            State *state = m_state;
            m_state->scheduler(kSettleUs, [state] {
                std::function<void()> late;
                std::function<void(int)> release;
                int arenas;
                {
                    std::lock_guard<std::mutex> lock(state->mutex);
                    if (state->running > 0)
                        return; // windows play again: their memory is in use
                    state->lastTrimUs = state->clock();
                    late = state->trim;
                    release = state->release;
                    arenas = state->playedSinceVisit + kSpareArenaVisits;
                    state->playedSinceVisit = 0;
                }
                // The arenas first: their tops become free chunks the trim then returns.
                release(arenas);
                late();
            });
        }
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

void VispelMemoryTrim::setReleaseArenas(std::function<void(int)> release)
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    if (release)
        m_state->release = std::move(release);
    else
        m_state->release = [](int arenas) { VispelMemoryTrim::releaseIdleArenas(arenas); };
}

int VispelMemoryTrim::releaseIdleArenas(int arenas)
{
    arenas = std::clamp(arenas, 0, kArenas);
    if (arenas == 0)
        return 0;
    const size_t bytes = size_t(arenas) * kVisitorStack;
    void *stacks = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    if (stacks == MAP_FAILED)
        return 0;
    ArenaVisit visit;
    visit.expected = arenas;
    std::vector<pthread_t> visitors;
    visitors.reserve(size_t(arenas));
    for (int i = 0; i < arenas; ++i) {
        pthread_attr_t attributes;
        pthread_attr_init(&attributes);
        pthread_attr_setstack(&attributes, static_cast<char *>(stacks) + size_t(i) * kVisitorStack, kVisitorStack);
        pthread_t visitor;
        const bool started = pthread_create(&visitor, &attributes, &visitArena, &visit) == 0;
        pthread_attr_destroy(&attributes);
        if (!started)
            break;
        visitors.push_back(visitor);
    }
    {
        std::lock_guard<std::mutex> lock(visit.mutex);
        visit.expected = int(visitors.size());
    }
    visit.changed.notify_all();
    for (pthread_t visitor : visitors)
        pthread_join(visitor, nullptr);
    munmap(stacks, bytes);
    return int(visitors.size());
}

void VispelMemoryTrim::setScheduler(Scheduler scheduler)
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    if (scheduler) {
        m_state->scheduler = std::move(scheduler);
    } else {
        State *state = m_state;
        m_state->scheduler = [state](int64_t delayUs, std::function<void()> task) {
            state->runner.schedule(delayUs, std::move(task));
        };
    }
}

int VispelMemoryTrim::running() const
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    return m_state->running;
}
