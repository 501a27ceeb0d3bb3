#include "VispelCorePlan.h"

#include <algorithm>
#include <cmath>
#include <numeric>

VispelCorePlan::VispelCorePlan(int cores)
    : m_cores(std::max(1, cores))
{
    m_set.resize(size_t(m_cores));
    std::iota(m_set.begin(), m_set.end(), 0);
}

int VispelCorePlan::coresFor(double decodeCpus, double othersPerCore, int cores)
{
    const double share = kCoreShare - std::max(0.0, othersPerCore);
    if (share < kLeastShare)
        return cores;
    const int needed = int(std::ceil(std::max(0.0, decodeCpus) / share - 1e-9));
    // Kept from a single core of three or more, the decoders would save nothing (their cores are
    // busy, so warm, either way) and queue at three quarters of each: 64 main streams on 7 of 8
    // cores pushed pictures out unpainted in the main window, and none on all 8.
    if (cores > 2 && needed >= cores - 1)
        return cores;
    // Nor onto one core of three or more: every decoder then waits behind whatever else runs
    // there (the GUI thread, a stream thread), and 64 CIF windows on one core pushed pictures out
    // unpainted in the main window, on two none.
    return std::clamp(needed, cores > 2 ? 2 : 1, cores);
}

const std::vector<int> &VispelCorePlan::update(const Reading &reading)
{
    if (m_first || reading.coreBusySeconds.size() != size_t(m_cores) || reading.nowUs <= m_last.nowUs) {
        // Nothing to compare with yet: every core until the load has been measured.
        m_first = false;
        m_last = reading;
        m_wideUntilUs = reading.nowUs + kStartWideUs;
        widenTo(m_cores, {});
        return m_set;
    }
    const double seconds = double(reading.nowUs - m_last.nowUs) / 1e6;
    std::vector<double> busy(static_cast<size_t>(m_cores));
    double allBusy = 0;
    for (size_t c = 0; c < busy.size(); ++c) {
        busy[c] = std::max(0.0, reading.coreBusySeconds[c] - m_last.coreBusySeconds[c]) / seconds;
        allBusy += busy[c];
    }
    // Threads that ended take their time with them, so the sum can fall: count none then.
    const double decode = std::max(0.0, reading.decodeSeconds - m_last.decodeSeconds) / seconds;
    const double othersPerCore = std::max(0.0, allBusy - decode) / m_cores;
    if (reading.starts != m_last.starts)
        m_wideUntilUs = std::max(m_wideUntilUs, reading.nowUs + kStartWideUs);
    if (reading.lateFrames != m_last.lateFrames)
        m_wideUntilUs = std::max(m_wideUntilUs, reading.nowUs + kLateWideUs);
    const double latePerThread = double(reading.lateFrames - std::min(reading.lateFrames, m_last.lateFrames)) / seconds
                                 / std::max(1, reading.threads);
    m_shortPeriods = latePerThread >= kShortLatePerThread ? m_shortPeriods + 1 : 0;
    m_last = reading;

    const int needed = reading.nowUs < m_wideUntilUs ? m_cores : coresFor(decode, othersPerCore, m_cores);
    if (needed >= int(m_set.size())) {
        m_fewerSinceUs = -1;
        widenTo(needed, busy);
        return m_set;
    }
    if (m_fewerSinceUs < 0) {
        m_fewerSinceUs = reading.nowUs;
        m_fewerMost = needed;
    }
    m_fewerMost = std::max(m_fewerMost, needed);
    if (reading.nowUs - m_fewerSinceUs >= kNarrowAfterUs) {
        narrowTo(m_fewerMost, busy);
        m_fewerSinceUs = -1;
    }
    return m_set;
}

// Keeps the cores in use and adds the least busy of the others.
void VispelCorePlan::widenTo(int count, const std::vector<double> &busy)
{
    std::vector<int> others;
    for (int c = 0; c < m_cores; ++c)
        if (std::find(m_set.begin(), m_set.end(), c) == m_set.end())
            others.push_back(c);
    if (!busy.empty())
        std::stable_sort(others.begin(), others.end(), [&](int a, int b) { return busy[size_t(a)] < busy[size_t(b)]; });
    for (size_t i = 0; i < others.size() && int(m_set.size()) < count; ++i)
        m_set.push_back(others[i]);
    std::sort(m_set.begin(), m_set.end());
}

// Keeps the least busy cores of those in use: the busiest carry the most of other work.
void VispelCorePlan::narrowTo(int count, const std::vector<double> &busy)
{
    std::stable_sort(m_set.begin(), m_set.end(), [&](int a, int b) { return busy[size_t(a)] < busy[size_t(b)]; });
    m_set.resize(size_t(std::min<int>(count, int(m_set.size()))));
    std::sort(m_set.begin(), m_set.end());
}
