/*
 * Switches a window between filling its screen and a given rectangle, asking WindowManagerProbe at
 * each maximize() which way to take.
 */
#include "WindowMaximize.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "WindowManagerProbe.h"

namespace WindowMaximize {
void maximize(QWidget *window)
{
    if (WindowManagerProbe::running()) {
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
        return;
    }
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (screen)
        window->setGeometry(screen->availableGeometry());
}

void restore(QWidget *window, const QRect &normal)
{
    // The state goes first, so that the geometry applies to a window that is no longer maximized.
    window->setWindowState(window->windowState() & ~Qt::WindowMaximized);
    window->setGeometry(normal);
}
} // namespace WindowMaximize
