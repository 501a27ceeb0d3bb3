#include "CWindowMover.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

bool CWindowMover::press(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return false;
    m_dragging = true;
    m_moved = false;
    m_systemMove = false;
    m_pressGlobal = event->globalPosition().toPoint();
    m_pressWindowPos = m_window ? m_window->pos() : QPoint();
    return true;
}

void CWindowMover::restart(const QPoint &globalPos)
{
    m_pressGlobal = globalPos;
    m_pressWindowPos = m_window ? m_window->pos() : QPoint();
}

void CWindowMover::move(QMouseEvent *event)
{
    if (!m_dragging || !m_window || m_systemMove)
        return;
    if (!m_moved) {
        m_moved = true;
        QWindow *handle = m_window->window()->windowHandle();
        if (m_systemAllowed && handle && handle->startSystemMove()) {
            m_systemMove = true;
            return;
        }
    }
    m_window->move(m_pressWindowPos + (event->globalPosition().toPoint() - m_pressGlobal));
}

void CWindowMover::release(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = false;
        m_systemMove = false;
    }
}
