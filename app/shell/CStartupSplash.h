#pragma once
// The splash of start-up ("Loading" over the skin's logo picture) and of shut-down
// ("Logouting" over its log-out picture): the message at the bottom left in white. Without its
// picture there is no splash, and start-up does not hold for one.

#include <QSplashScreen>
#include <QTimer>

class CStartupSplash : public QSplashScreen
{
    Q_OBJECT

public:
    // How long the start-up splash stays over the main window once that is up.
    static constexpr int kHoldMs = 2000;

    // The splash shown and painted; null (nothing shown) when the picture does not load.
    static CStartupSplash *open(const QString &picturePath, const QString &message);
    static CStartupSplash *openLoading();
    static CStartupSplash *openLogout();

    // Stays kHoldMs longer without blocking, then finishes on the window and deletes itself.
    void finishAfterHold(QWidget *window);
    QTimer *holdTimer() { return &m_hold; }

private:
    explicit CStartupSplash(const QPixmap &picture);
    QTimer m_hold;
};
