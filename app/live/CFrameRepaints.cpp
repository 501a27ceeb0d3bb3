/*
 * Keeps a list of watched widgets and one timer that runs while the list isn't empty. Each timer
 * tick calls flush, which first lets lookAtRates adjust the interval and then asks each widget's
 * question and marks those that answer true for repainting. The list has no lock, so watch, forget
 * and flush belong on the GUI thread.
 */
#include "CFrameRepaints.h"

#include <algorithm>
#include <chrono>

#include <QTimerEvent>
#include <QWidget>

CFrameRepaints &CFrameRepaints::instance()
{
    static CFrameRepaints repaints;
    return repaints;
}

void CFrameRepaints::watch(QWidget *widget, std::function<bool()> newPicture, std::function<uint64_t()> pictures)
{
    // Pictures counted before the watch began must not look like a burst at the next look.
    const uint64_t seen = pictures ? pictures() : 0;
    auto at = std::find_if(m_watched.begin(), m_watched.end(),
                           [widget](const Watched &w) { return w.widget == widget; });
    if (at != m_watched.end()) {
        at->newPicture = std::move(newPicture);
        at->pictures = std::move(pictures);
        at->picturesSeen = seen;
    } else {
        m_watched.push_back({widget, std::move(newPicture), std::move(pictures), seen});
    }
    if (!m_timer.isActive())
        m_timer.start(m_roundMs, Qt::PreciseTimer, this);
}

void CFrameRepaints::forget(QWidget *widget)
{
    m_watched.erase(std::remove_if(m_watched.begin(), m_watched.end(),
                                   [widget](const Watched &w) { return w.widget == widget; }),
                    m_watched.end());
    // Clearing the last look keeps idle time out of the next rate, which would otherwise seem far
    // too low.
    if (m_watched.empty()) {
        m_timer.stop();
        m_roundMs = m_intervalMs;
        m_lookedAtMs = -1;
    }
}

void CFrameRepaints::setIntervalMs(int ms)
{
    m_intervalMs = std::max(1, ms);
    m_lookedAtMs = -1;
    setRoundMs(m_intervalMs);
}

void CFrameRepaints::setRoundMs(int ms)
{
    if (ms == m_roundMs)
        return;
    m_roundMs = ms;
    // A running timer keeps its old interval until it is started again.
    if (m_timer.isActive())
        m_timer.start(m_roundMs, Qt::PreciseTimer, this);
}

void CFrameRepaints::setClock(std::function<qint64()> nowMs)
{
    m_nowMs = std::move(nowMs);
    m_lookedAtMs = -1;
}

void CFrameRepaints::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timer.timerId())
        return QObject::timerEvent(event);
    flush();
}

void CFrameRepaints::lookAtRates()
{
    const qint64 now = m_nowMs ? m_nowMs()
                               : std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::steady_clock::now().time_since_epoch())
                                     .count();
    if (m_lookedAtMs >= 0 && now - m_lookedAtMs < kRateLookMs)
        return;
    uint64_t most = 0;
    for (Watched &w : m_watched) {
        if (!w.pictures)
            continue;
        const uint64_t count = w.pictures();
        // A counter that went back to a lower value gives 0 here instead of wrapping to a huge
        // unsigned number.
        most = std::max(most, count - std::min(count, w.picturesSeen));
        w.picturesSeen = count;
    }
    const qint64 elapsed = now - m_lookedAtMs;
    const bool first = m_lookedAtMs < 0;
    m_lookedAtMs = now;
    // The first look has no earlier time to measure from, so it only records the counts.
    if (first)
        return;
    // Half the fastest cell's frame interval: a picture that comes just after a round still
    // has a round before the next one replaces it.
    int ms = m_intervalMs;
    // 100 pictures in 500 ms give 500 / 200 = 2 ms; 12 pictures give 20, cut to the default 10.
    // The lower bound never exceeds the upper one, as clamp requires, even with an interval of 1
    // ms.
    if (most > 0)
        ms = int(std::clamp<qint64>(elapsed / qint64(2 * most), std::min(kShortestIntervalMs, m_intervalMs),
                                    m_intervalMs));
    setRoundMs(ms);
}

void CFrameRepaints::flush()
{
    lookAtRates();
    // A repaint only marks the widget dirty, so nothing here changes the list.
    for (const Watched &w : m_watched)
        if (w.newPicture())
            w.widget->update();
}
