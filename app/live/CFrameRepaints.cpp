#include "CFrameRepaints.h"

#include <algorithm>

#include <QTimerEvent>
#include <QWidget>

CFrameRepaints &CFrameRepaints::instance()
{
    static CFrameRepaints repaints;
    return repaints;
}

void CFrameRepaints::request(QWidget *widget)
{
    if (m_intervalMs <= 0) {
        widget->update();
        return;
    }
    if (std::find(m_pending.begin(), m_pending.end(), widget) == m_pending.end())
        m_pending.push_back(widget);
    if (!m_timer.isActive())
        m_timer.start(m_intervalMs, Qt::PreciseTimer, this);
}

void CFrameRepaints::forget(QWidget *widget)
{
    m_pending.erase(std::remove(m_pending.begin(), m_pending.end(), widget), m_pending.end());
}

void CFrameRepaints::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timer.timerId())
        return QObject::timerEvent(event);
    m_timer.stop();
    flush();
}

void CFrameRepaints::flush()
{
    std::vector<QWidget *> pending;
    pending.swap(m_pending);
    for (QWidget *widget : pending)
        widget->update();
}
