#pragma once
// A top-level window that belongs to another window of the program (a panel of a video area, a
// box dialog, the splash, the toast) stays in front of its owner. On X11 that is the
// WM_TRANSIENT_FOR hint, which Qt writes from the window's transient parent when it maps a
// window of a transient type (dialog, tool, splash screen) and never for a plain window, nor
// again while the window is mapped. So a plain window becomes a dialog-type window, the
// transient parent is set to the owner's window at every show (the owner's window changes: a
// page moved to a second main window, a grid shown full screen), and a window on show whose
// owner changes or is shown after it is mapped again or raised, which also puts it in front
// where no window manager runs.

#include <QObject>
#include <QPointer>

class QWidget;
class QWindow;

class COwnedWindow : public QObject
{
    Q_OBJECT

public:
    // Makes `window` owned by `owner`'s window (by its parent widget's window while `owner` is
    // null); a plain window must not be on show yet. The keeper lives with the window.
    static void attach(QWidget *window, QWidget *owner = nullptr);
    // The window's keeper (null before attach).
    static COwnedWindow *of(QWidget *window);

    // A new owner; a window on show with another transient parent is mapped again in front
    // of it (a dialog, whose hiding would end it, is raised instead).
    void setOwner(QWidget *owner);
    // The window the owned window is transient for (null without an owner).
    QWindow *ownerHandle() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit COwnedWindow(QWidget *window);
    void bringToFront();

    QWidget *m_window;
    QPointer<QWidget> m_owner;
    QPointer<QWidget> m_watched;
};
