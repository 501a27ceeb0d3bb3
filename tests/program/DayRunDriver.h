#pragma once
// The driver inside kvdayrun: once the application object exists it watches the top-level
// windows, logs in as the administrator through the login dialog (user name, empty password,
// the "Login" button), waits for the main window and then runs one scenario of
// DayRunScenarios as a Qt Test function. A scenario that passes ends the program through the
// event loop (exit code 0) unless it left the program to end by itself (tray Quit); a failing
// one ends it with exit code 1.

#include <QObject>
#include <QString>
#include <QTimer>

class DayRunDriver : public QObject
{
    Q_OBJECT

public:
    static void start(const QString &scenario);

private:
    explicit DayRunDriver(const QString &scenario);
    void poll();
    void runScenario();

    QString m_scenario;
    QTimer m_poll;
    bool m_loginPressed = false;
};
