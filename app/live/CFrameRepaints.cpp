#include "CFrameRepaints.h"

#include <algorithm>

#include <QTimerEvent>
#include <QWidget>

CFrameRepaints &CFrameRepaints::instance()
{
    static CFrameRepaints repaints;
    return repaints;
}

void CFrameRepaints::watch(QWidget *widget, std::function<bool()> newPicture)
{
    auto at = std::find_if(m_watched.begin(), m_watched.end(),
                           [widget](const Watched &w) { return w.widget == widget; });
    if (at != m_watched.end())
        at->newPicture = std::move(newPicture);
    else
        m_watched.push_back({widget, std::move(newPicture)});
    if (!m_timer.isActive())
        m_timer.start(m_intervalMs, Qt::PreciseTimer, this);
}

void CFrameRepaints::forget(QWidget *widget)
{
    m_watched.erase(std::remove_if(m_watched.begin(), m_watched.end(),
                                   [widget](const Watched &w) { return w.widget == widget; }),
                    m_watched.end());
    if (m_watched.empty())
        m_timer.stop();
}

void CFrameRepaints::setIntervalMs(int ms)
{
    m_intervalMs = std::max(1, ms);
    if (m_timer.isActive())
        m_timer.start(m_intervalMs, Qt::PreciseTimer, this);
}

void CFrameRepaints::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timer.timerId())
        return QObject::timerEvent(event);
    flush();
}

void CFrameRepaints::flush()
{
    // A repaint only marks the widget dirty, so nothing here changes the list.
    for (const Watched &w : m_watched)
        if (w.newPicture())
            w.widget->update();
}
