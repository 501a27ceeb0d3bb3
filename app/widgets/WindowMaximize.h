#pragma once
// Maximizing a frameless window from its own Max button. Where a window manager runs the window
// is maximized through it, and only so: an undecorated window that merely fills its monitor is
// taken (by openbox, for one) for an old-style full-screen window and stacked, while it or a
// window of its own is active, in the full-screen layer above the windows kept above others
// (the alarm tip, the splash, the toast); one that first fills the monitor and is maximized
// afterwards stays in that layer. Without a window manager the request would change nothing:
// the window is given the available geometry of its screen.

class QRect;
class QWidget;

namespace WindowMaximize {
// Fills the available area of the window's screen.
void maximize(QWidget *window);
// Back from maximized to the geometry `normal`.
void restore(QWidget *window, const QRect &normal);
} // namespace WindowMaximize
