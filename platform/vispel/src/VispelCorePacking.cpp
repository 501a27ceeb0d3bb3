/*
 * Keeps decode threads on the CPUs a plan picks and hands out pauses when they are short of CPU.
 * Decode threads register themselves, take their pauses and count late frames, while run() on a
 * detached thread calls round() once a period, or sooner when a thread enters or a frame drops
 * late on packed cores. A round gathers the counters, asks the plan, shares out pauses and sets
 * affinities. One mutex guards the shared state; the late counts, the pauses and the packed flag
 * are atomics, so the usual path of a frame takes no lock.
 */
#include "VispelCorePacking.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <pthread.h>
#include <sched.h>
#include <thread>
#include <time.h>
#include <unistd.h>

#include "VispelFairShare.h"

namespace {

// CPUs the calling thread may run on, in rising order; empty if the mask cannot be read, in which
// case threadEntered starts no packing thread.
std::vector<int> processCpus()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    std::vector<int> cpus;
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        for (int c = 0; c < CPU_SETSIZE; ++c)
            if (CPU_ISSET(c, &set))
                cpus.push_back(c);
    return cpus;
}

// Each CPU's time not idle, from /proc/stat (user, nice, system, irq, softirq and steal).
std::vector<double> cpuBusySeconds(const std::vector<int> &cpus)
{
    // One entry per CPU, in the order of cpus; if the file cannot be opened they all stay at 0.
    std::vector<double> busy(cpus.size(), 0.0);
    std::FILE *stat = std::fopen("/proc/stat", "re");
    if (!stat)
        return busy;
    const double tick = double(sysconf(_SC_CLK_TCK));
    char line[512];
    while (std::fgets(line, sizeof line, stat)) {
        int cpu = -1;
        unsigned long long user = 0, nice = 0, system = 0, idle = 0, iowait = 0, irq = 0, softirq = 0, steal = 0;
        if (std::strncmp(line, "cpu", 3) != 0
            || std::sscanf(line + 3, "%d %llu %llu %llu %llu %llu %llu %llu %llu", &cpu, &user, &nice, &system, &idle,
                           &iowait, &irq, &softirq, &steal)
                   < 9)
            continue;
        const auto at = std::find(cpus.begin(), cpus.end(), cpu);
        if (at != cpus.end())
            busy[size_t(at - cpus.begin())] = double(user + nice + system + irq + softirq + steal) / tick;
    }
    std::fclose(stat);
    return busy;
}

void applyCpus(unsigned long thread, const std::vector<int> &cpus)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int c : cpus)
        CPU_SET(c, &set);
    pthread_setaffinity_np(pthread_t(thread), sizeof set, &set);
}

double threadSeconds(unsigned long thread)
{
    clockid_t clock;
    timespec t{};
    if (pthread_getcpuclockid(pthread_t(thread), &clock) != 0 || clock_gettime(clock, &t) != 0)
        return 0;
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// A decode thread in the packing: its CPU time at the last round and the pause it owes.
struct Decoder
{
    pthread_t thread;
    double seconds = -1; // at the last round's pauses (-1: not read yet)
    double reading = -1; // at this round's reading
    std::atomic<uint64_t> late{0};
    uint64_t lateSeen = 0;
    double credit = 0;
    std::atomic<int64_t> pauseUs{0};
};
// Points into State::threads, so threadLeaving must clear it when the Decoder is erased; null on
// threads that are not registered, which then get no pause.
thread_local Decoder *t_decoder = nullptr;

} // namespace

struct VispelCorePacking::State
{
    Seams seams;
    bool ownThread = false;
    bool enabled = true;

    mutable std::mutex mutex;
    std::condition_variable wake;
    bool roundAsked = false;
    bool started = false;
    std::vector<std::unique_ptr<Decoder>> threads;
    double endedSeconds = 0; // CPU time of the decode threads that ended
    uint64_t starts = 0;
    std::atomic<uint64_t> late{0};
    std::atomic<bool> packed{false};
    std::vector<int> cpus; // the CPUs the decoders keep to
    int64_t sharedUs = -1; // when the threads' CPU times were last read for their pauses
    std::unique_ptr<VispelCorePlan> plan;
};

VispelCorePacking &VispelCorePacking::instance()
{
    static VispelCorePacking *packing = new VispelCorePacking(); // lives as long as the process
    return *packing;
}

VispelCorePacking::VispelCorePacking()
    : m_state(new State)
{
    m_state->ownThread = true;
    // Off for comparisons: KV_DECODE_PACKING=0 leaves the decoders on every core.
    const char *packing = std::getenv("KV_DECODE_PACKING");
    m_state->enabled = !packing || std::strcmp(packing, "0") != 0;
    m_state->seams.clock = [] {
        return std::chrono::duration_cast<std::chrono::microseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    };
    m_state->seams.busy = cpuBusySeconds;
    m_state->seams.apply = applyCpus;
    m_state->seams.threadSeconds = threadSeconds;
}

VispelCorePacking::VispelCorePacking(Seams seams)
    : m_state(new State)
{
    m_state->seams = std::move(seams);
    if (!m_state->seams.threadSeconds)
        m_state->seams.threadSeconds = threadSeconds;
    m_state->cpus = m_state->seams.allowed;
    m_state->plan = std::make_unique<VispelCorePlan>(int(m_state->cpus.size()));
}

// Nothing here stops run()'s detached thread: it belongs to instance(), which is never destroyed,
// and a packing built from seams starts none.
VispelCorePacking::~VispelCorePacking()
{
    delete m_state;
}

void VispelCorePacking::threadEntered()
{
    State &s = *m_state;
    if (!s.enabled)
        return;
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.plan) {
        s.seams.allowed = processCpus();
        s.cpus = s.seams.allowed;
        s.plan = std::make_unique<VispelCorePlan>(int(s.cpus.size()));
    }
    s.threads.push_back(std::make_unique<Decoder>());
    s.threads.back()->thread = pthread_self();
    t_decoder = s.threads.back().get();
    ++s.starts;
    // A new thread has its creator's cores, so it starts wide; the others widen at the round
    // asked for now.
    s.roundAsked = true;
    // With one CPU there is nothing to choose, so no thread is started and no round runs.
    if (s.ownThread && !s.started && s.cpus.size() > 1) {
        s.started = true;
        std::thread(&VispelCorePacking::run, this).detach();
    }
    s.wake.notify_all();
}

void VispelCorePacking::threadLeaving()
{
    State &s = *m_state;
    if (!s.enabled)
        return;
    std::lock_guard<std::mutex> lock(s.mutex);
    const auto at = std::find_if(s.threads.begin(), s.threads.end(), [](const std::unique_ptr<Decoder> &d) {
        return pthread_equal(d->thread, pthread_self());
    });
    if (at == s.threads.end())
        return;
    // The thread's time moves into the ended sum so that the total does not drop with it: with
    // threads at 10 s and 6 s, the first ending at 10.2 s, the next total is about 16.2 s instead
    // of 6 s.
    s.endedSeconds += s.seams.threadSeconds((unsigned long)pthread_self());
    s.threads.erase(at);
    t_decoder = nullptr;
}

int64_t VispelCorePacking::takePause()
{
    Decoder *d = t_decoder;
    // A plain load answers the usual case of no pause; the exchange below reads and clears in one
    // step, so a pause stored by a round meanwhile is not lost.
    if (!d || d->pauseUs.load(std::memory_order_relaxed) == 0)
        return 0;
    return d->pauseUs.exchange(0, std::memory_order_relaxed);
}

void VispelCorePacking::frameLate()
{
    State &s = *m_state;
    s.late.fetch_add(1, std::memory_order_relaxed);
    if (Decoder *d = t_decoder)
        d->late.fetch_add(1, std::memory_order_relaxed);
    // Only packed decoders gain from an early round, as the plan can then widen at once; on all
    // cores the lock is skipped.
    if (s.packed.load(std::memory_order_relaxed)) {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.roundAsked = true;
        s.wake.notify_all();
    }
}

void VispelCorePacking::round()
{
    State &s = *m_state;
    VispelCorePlan::Reading reading;
    std::vector<int> allowed;
    {
        // Counters are copied under the lock, which is then released so that reading /proc/stat
        // holds up no decode thread; threads may enter or leave before it is taken again.
        std::lock_guard<std::mutex> lock(s.mutex);
        if (!s.plan)
            return;
        allowed = s.seams.allowed;
        reading.decodeSeconds = s.endedSeconds;
        for (const auto &d : s.threads) {
            // The handle is valid here because a thread removes its entry under this lock before
            // it ends.
            d->reading = s.seams.threadSeconds((unsigned long)d->thread);
            reading.decodeSeconds += d->reading;
        }
        reading.starts = s.starts;
        reading.threads = int(s.threads.size());
    }
    reading.lateFrames = s.late.load(std::memory_order_relaxed);
    reading.coreBusySeconds = s.seams.busy(allowed);
    reading.nowUs = s.seams.clock();

    std::lock_guard<std::mutex> lock(s.mutex);
    std::vector<int> cpus;
    // The plan answers in indices: with allowed CPUs 2, 3, 6 and 7, indices 0 and 2 mean CPUs 2
    // and 6.
    for (int index : s.plan->update(reading))
        cpus.push_back(allowed[size_t(index)]);
    // Comes before the early return, since pauses are set anew each round even when the cores stay
    // the same.
    sharePauses(s.plan->shortOfCpu(), reading.nowUs);
    if (cpus == s.cpus)
        return;
    s.cpus = cpus;
    s.packed = cpus.size() < allowed.size();
    for (const auto &d : s.threads)
        s.seams.apply((unsigned long)d->thread, cpus);
}

// Under the state's lock: the threads' CPU times since the last round and their late frames,
// and the pauses VispelFairShare gives them.
void VispelCorePacking::sharePauses(bool shortOfCpu, int64_t nowUs)
{
    State &s = *m_state;
    // Rounds asked for early are shorter than kPeriodUs, so the true interval is measured; the 0
    // of the first round makes share() clear credits and pauses.
    const int64_t periodUs = s.sharedUs < 0 ? 0 : nowUs - s.sharedUs;
    s.sharedUs = nowUs;
    std::vector<VispelFairShare::Thread> share(s.threads.size());
    for (size_t i = 0; i < s.threads.size(); ++i) {
        Decoder &d = *s.threads[i];
        const double seconds = d.reading; // -1 for a thread that entered since
        const uint64_t late = d.late.load(std::memory_order_relaxed);
        VispelFairShare::Thread &t = share[i];
        t.credit = d.credit;
        // Needs two readings: 12.00 s last round and 12.15 s now give 0.15 s, while a thread read
        // for the first time gives -1 and stays out of the mean.
        t.usedSeconds = d.seconds >= 0 && seconds >= d.seconds ? seconds - d.seconds : -1;
        if (seconds < 0)
            continue;
        t.wanting = late != d.lateSeen;
        d.seconds = seconds;
        d.lateSeen = late;
    }
    VispelFairShare::share(share, periodUs, shortOfCpu, kLongestPauseUs);
    for (size_t i = 0; i < s.threads.size(); ++i) {
        s.threads[i]->credit = share[i].credit;
        // Replaces a pause not yet taken, so pauses do not add up, and a 0 withdraws it.
        s.threads[i]->pauseUs.store(share[i].pauseUs, std::memory_order_relaxed);
    }
}

std::vector<int> VispelCorePacking::cpus() const
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    return m_state->cpus;
}

int VispelCorePacking::threads() const
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    return int(m_state->threads.size());
}

void VispelCorePacking::run()
{
    State &s = *m_state;
    std::unique_lock<std::mutex> lock(s.mutex);
    for (;;) {
        s.wake.wait(lock, [&] { return !s.threads.empty(); });
        s.wake.wait_for(lock, std::chrono::microseconds(kPeriodUs), [&] { return s.roundAsked; });
        // Cleared before the round, so that a request made during it brings on another at once.
        s.roundAsked = false;
        // round() locks the same mutex, which is not recursive.
        lock.unlock();
        round();
        lock.lock();
    }
}
