#pragma once
// Evens out the decode threads' CPU while they are short of it. The kernel shares a core among
// the threads ready on it, but a thread that sat on a core with other programs' work, or waited
// for input a moment, does not make up for it later: with two busy programs on 4 cores, 64 decode
// threads had 0.43 to 0.57 s of CPU over 9 s and their windows showed 14 to 21 frames a second.
//
// Every period each thread's CPU time is set against the fair share: the mean of the threads
// that want more (they dropped frames late). A thread keeps the difference as credit (a thread
// that wants no more and had less owes nothing); a thread whose credit is over a small margin
// stands aside before its next frame for as long as the fair share takes to use it up, so that
// the rest of its core goes to the threads that had less. Ports that keep up (a sub stream among
// main ones) are not held back for using less.

#include <cstdint>
#include <vector>

class VispelFairShare
{
public:
    struct Thread
    {
        double usedSeconds = -1; // CPU time in the period (-1: not known yet)
        bool wanting = false;    // dropped frames late in the period
        double credit = 0;       // CPU seconds had over the fair share, kept from period to period
        int64_t pauseUs = 0;     // how long to stand aside now
    };

    // Credits within this many fair shares of a period; a pause from a credit over this part of
    // one, at most this long.
    static constexpr double kCreditShares = 2.0;
    static constexpr double kMargin = 0.05;

    // Takes the period's CPU times of `threads` and sets their credits and pauses; `shortOfCpu`
    // false clears them.
    static void share(std::vector<Thread> &threads, int64_t periodUs, bool shortOfCpu, int64_t longestPauseUs);
};
