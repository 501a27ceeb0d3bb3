/*
 * Keeps a window in front of its owner through an event filter object that is the window's child.
 * attach() creates or reuses that keeper, setOwner() moves the filter to the new owner's window,
 * and the Show events of both windows then set the transient parent or raise the window.
 */
#include "COwnedWindow.h"

#include <QDialog>
#include <QEvent>
#include <QWidget>
#include <QWindow>

COwnedWindow::COwnedWindow(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    window->installEventFilter(this);
}

void COwnedWindow::attach(QWidget *window, QWidget *owner)
{
    if (window->windowType() == Qt::Window)
        window->setWindowFlags((window->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    COwnedWindow *keeper = of(window);
    if (!keeper)
        keeper = new COwnedWindow(window);
    keeper->setOwner(owner);
}

COwnedWindow *COwnedWindow::of(QWidget *window)
{
    return window->findChild<COwnedWindow *>(QString(), Qt::FindDirectChildrenOnly);
}

void COwnedWindow::setOwner(QWidget *owner)
{
    m_owner = owner;
    if (m_watched)
        m_watched->removeEventFilter(this);
    QWidget *top = owner ? owner->window() : nullptr;
    // A window inside its own owner chain is not watched, as it cannot be in front of itself.
    m_watched = top != m_window ? top : nullptr;
    if (m_watched)
        m_watched->installEventFilter(this);
    if (m_window->isVisible())
        bringToFront();
}

QWindow *COwnedWindow::ownerHandle() const
{
    // The QPointer is null once the owner is destroyed; the parent widget's window then takes its
    // place.
    QWidget *owner = m_owner ? m_owner.data() : m_window->parentWidget();
    QWidget *top = owner ? owner->window() : nullptr;
    return top && top != m_window ? top->windowHandle() : nullptr;
}

bool COwnedWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Show)
        return false;
    if (watched == m_window) {
        // Sent before the window is mapped, when the window system reads the hint.
        if (QWindow *handle = m_window->windowHandle())
            handle->setTransientParent(ownerHandle());
    } else if (watched == m_watched && m_window->isVisible()) {
        // The owner is mapped after this event: in front of it once it is.
        QMetaObject::invokeMethod(this, &COwnedWindow::bringToFront, Qt::QueuedConnection);
    }
    return false;
}

void COwnedWindow::bringToFront()
{
    // The queued call may arrive after the window was hidden.
    if (!m_window->isVisible())
        return;
    QWindow *handle = m_window->windowHandle();
    if (handle && handle->transientParent() != ownerHandle() && !qobject_cast<QDialog *>(m_window)) {
        // show() passes through eventFilter(), which writes the new transient parent before
        // mapping.
        m_window->hide();
        m_window->show();
    }
    m_window->raise();
}
