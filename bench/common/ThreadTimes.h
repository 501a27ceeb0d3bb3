#pragma once
// The calling thread's scheduler times from /proc/thread-self/schedstat: how long it ran on a CPU
// and how long it waited, runnable, for one. A benchmark that measures a stall of the GUI thread
// reads them at both ends of the stall to tell work on the GUI thread from a machine too busy
// to run it. A thread keeps the file open once it has read it: a stall meter reads it every 5 ms
// in the process it measures, and an open, a formatted read and a close each time cost 30 us.

#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace bench {

struct ThreadTimes
{
    int64_t ranNs = 0;
    int64_t waitedNs = 0;

    static ThreadTimes now()
    {
        // The file names the thread that opened it, so each thread has its own.
        static thread_local const int fd = ::open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC);
        ThreadTimes t;
        char text[96];
        const ssize_t n = fd >= 0 ? ::pread(fd, text, sizeof(text) - 1, 0) : -1;
        if (n <= 0)
            return t;
        text[n] = 0;
        char *end = nullptr;
        const long long ran = std::strtoll(text, &end, 10);
        const long long waited = std::strtoll(end, nullptr, 10);
        t.ranNs = ran;
        t.waitedNs = waited;
        return t;
    }
    ThreadTimes operator-(const ThreadTimes &o) const { return {ranNs - o.ranNs, waitedNs - o.waitedNs}; }
};

// The longest gap between ticks of a timer on the GUI thread, with what the thread did in it.
struct StallTrace
{
    int64_t longestNs = 0;
    ThreadTimes inLongest;
    int64_t lastNs = 0;
    ThreadTimes last;

    void start(int64_t nowNs)
    {
        longestNs = 0;
        inLongest = {};
        lastNs = nowNs;
        last = ThreadTimes::now();
    }
    void tick(int64_t nowNs)
    {
        const ThreadTimes t = ThreadTimes::now();
        if (nowNs - lastNs > longestNs) {
            longestNs = nowNs - lastNs;
            inLongest = t - last;
        }
        lastNs = nowNs;
        last = t;
    }
    double longestMs() const { return double(longestNs) / 1e6; }
    double ranMs() const { return double(inLongest.ranNs) / 1e6; }
    double waitedMs() const { return double(inLongest.waitedNs) / 1e6; }
};

} // namespace bench
