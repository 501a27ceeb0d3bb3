#pragma once
// Watches the program's start-up from the moment the application object exists: when the main
// window ("MainWindow") first paints, when the loading of the device list into the models has
// ended after that (looked at every 10 ms), and when the start-up splash ("StartupSplash") was
// shown and hidden, each in milliseconds from the watch's start. The scenarios read what it saw.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class StartupWatch : public QObject
{
    Q_OBJECT

public:
    // The watch of this program (made by the driver); null before.
    static StartupWatch *instance();
    static void start(QObject *owner);

    // -1 while not seen yet.
    qint64 mainWindowShownMs() const { return m_mainShown; }
    qint64 loadingEndedMs() const { return m_loadingEnded; }
    qint64 splashGoneMs() const { return m_splashGone; }
    bool splashSeen() const { return m_splashSeen; }
    // Everything seen: the window shown, the loading ended and the splash gone.
    bool done() const { return m_mainShown >= 0 && m_loadingEnded >= 0 && (!m_splashSeen || m_splashGone >= 0); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit StartupWatch(QObject *owner);
    void look();

    QElapsedTimer m_clock;
    QTimer m_tick;
    qint64 m_mainShown = -1;
    qint64 m_loadingEnded = -1;
    qint64 m_splashGone = -1;
    bool m_splashSeen = false;
};
