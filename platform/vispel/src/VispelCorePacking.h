#pragma once
// Keeps the decode threads to the cores VispelCorePlan chooses. Each decode thread enters when it
// starts and leaves before it ends; while any is in, a thread of the packing reads the counters
// every kPeriodUs (the decode threads' CPU time, every allowed core's busy time from /proc/stat,
// the late frames and the starts), asks the plan and sets the affinity of every decode thread
// when the cores change; while the plan finds the decoders short of CPU it also gives the threads
// that had more than their fair share a pause to take before their next frame (VispelFairShare).
// It waits with no thread in and never touches other threads.

#include <cstdint>
#include <functional>
#include <vector>

#include "VispelCorePlan.h"

class VispelCorePacking
{
public:
    static VispelCorePacking &instance();

    // On the decode thread, first and last.
    void threadEntered();
    void threadLeaving();
    // A port dropped a frame for being late.
    void frameLate();
    // On the decode thread, before its next frame: how long it is to stand aside (microseconds;
    // 0 unless the decoders are short of CPU and this thread had more than its fair share,
    // VispelFairShare). Each pause is given once.
    int64_t takePause();

    // For tests: a packing that runs no thread of its own, and one round of reading and applying.
    // `busy` returns each allowed core's busy seconds; `apply` gets each decode thread's pthread
    // handle and the CPUs it keeps to.
    struct Seams
    {
        std::function<int64_t()> clock;
        std::function<std::vector<double>(const std::vector<int> &cpus)> busy;
        std::function<void(unsigned long thread, const std::vector<int> &cpus)> apply;
        std::vector<int> allowed;                                  // the CPUs the process may use
        std::function<double(unsigned long thread)> threadSeconds; // a thread's CPU time
    };
    explicit VispelCorePacking(Seams seams);
    ~VispelCorePacking();
    void round();
    std::vector<int> cpus() const; // the CPUs the decoders keep to now
    int threads() const;

    static constexpr int64_t kPeriodUs = 500000;
    // A pause lasts at most this long (VispelFairShare).
    static constexpr int64_t kLongestPauseUs = kPeriodUs / 2;

private:
    VispelCorePacking();
    void run();
    void sharePauses(bool shortOfCpu, int64_t nowUs);
    struct State;
    State *m_state;
};
