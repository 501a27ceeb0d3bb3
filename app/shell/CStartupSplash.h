#pragma once
// The splash of start-up ("Loading" over the skin's logo picture) and of shut-down
// ("Logouting" over its log-out picture): the message at the bottom left in white. Without its
// picture there is no splash, and start-up does not hold for one.

#include <QPointer>
#include <QSplashScreen>
#include <QTimer>

class CStartupSplash : public QSplashScreen
{
    Q_OBJECT

public:
    // How long the start-up splash stays over the main window once that is up, at the longest.
    static constexpr int kHoldMs = 2000;

    // The splash shown and painted; null (nothing shown) when the picture does not load.
    static CStartupSplash *open(const QString &picturePath, const QString &message);
    static CStartupSplash *openLoading();
    static CStartupSplash *openLogout();

    // Stays while the loading goes on (`loading`, until loadingEnded()), kHoldMs longer at the
    // most, without blocking; then finishes on the window and deletes itself.
    void finishAfterHold(QWidget *window, bool loading);
    // The loading has ended: the splash goes on the next turn of the event loop.
    void loadingEnded();
    QTimer *holdTimer() { return &m_hold; }

private:
    explicit CStartupSplash(const QPixmap &picture);
    void finishOnWindow();

    QTimer m_hold;
    QPointer<QWidget> m_window;
    bool m_finishing = false;
};
