/*
 * Turns one period's CPU times into credits against the mean of the threads that want more, and
 * credits over a small margin into pauses.
 */
#include "VispelFairShare.h"

#include <algorithm>
#include <cmath>

void VispelFairShare::share(std::vector<Thread> &threads, int64_t periodUs, bool shortOfCpu, int64_t longestPauseUs)
{
    double sum = 0;
    int wanting = 0;
    for (const Thread &t : threads)
        if (t.wanting && t.usedSeconds >= 0) {
            sum += t.usedSeconds;
            ++wanting;
        }
    const double fair = wanting > 0 ? sum / wanting : 0;
    if (!shortOfCpu || periodUs <= 0 || wanting < 2 || fair <= 0) {
        for (Thread &t : threads) {
            t.credit = 0;
            t.pauseUs = 0;
        }
        return;
    }
    const double most = kCreditShares * fair;
    for (Thread &t : threads) {
        // With a fair share of 0.10 s, a wanting thread that used 0.13 s gains 0.03 s of credit,
        // and over a 500000 us period pauses 150000 us.
        if (t.usedSeconds >= 0)
            t.credit = t.wanting || t.usedSeconds > fair ? std::clamp(t.credit + t.usedSeconds - fair, -most, most) : 0;
        t.pauseUs = t.credit > kMargin * fair
                        ? std::min<int64_t>(longestPauseUs, std::llround(t.credit / fair * double(periodUs)))
                        : 0;
    }
}
