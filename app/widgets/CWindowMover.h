#pragma once
// Moves a frameless window by a mouse drag: the window manager's own move
// (QWindow::startSystemMove) where it offers one, else by following the mouse, which is what
// happens without a window manager (Xvfb) and under the offscreen platform.

#include <QPoint>

class QMouseEvent;
class QWidget;

class CWindowMover
{
public:
    explicit CWindowMover(QWidget *window)
        : m_window(window)
    {
    }

    void setWindow(QWidget *window) { m_window = window; }
    // A left-button press starts a drag; other buttons are ignored (false).
    bool press(QMouseEvent *event);
    // While dragging: the first move hands the drag to the window manager when it can take it,
    // otherwise the window follows the mouse from where it was at the press.
    void move(QMouseEvent *event);
    void release(QMouseEvent *event);
    bool dragging() const { return m_dragging; }
    // Forget the press and take the window's position now as the start (after a restore).
    void restart(const QPoint &globalPos);
    // Manual moves only (tests and windows that must not leave the manual path).
    void setSystemMoveAllowed(bool allowed) { m_systemAllowed = allowed; }

private:
    QWidget *m_window;
    bool m_dragging = false;
    bool m_moved = false;
    bool m_systemAllowed = true;
    bool m_systemMove = false;
    QPoint m_pressGlobal;
    QPoint m_pressWindowPos;
};
