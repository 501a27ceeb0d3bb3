#pragma once
// The driver inside kvdayrun: once the application object exists it watches the top-level
// windows, logs in as the administrator through the login dialog (user name, empty password,
// the "Login" button), waits for the main window and then runs one scenario of
// DayRunScenarios as a Qt Test function. A scenario that passes ends the program through the
// event loop (exit code 0) unless it left the program to end by itself (tray Quit); a failing
// one ends it with exit code 1. In any language but English a text that went through
// translation without a catalogue entry of the language fails the run as well.

#include <QObject>
#include <QString>
#include <QTimer>

class UncataloguedTexts;

class DayRunDriver : public QObject
{
    Q_OBJECT

public:
    static void start(const QString &scenario);

private:
    explicit DayRunDriver(const QString &scenario);
    void poll();
    void runScenario();
    // The texts no catalogue of the language answered so far, each printed; 0 in English.
    int reportUncatalogued() const;

    QString m_scenario;
    QTimer m_poll;
    bool m_loginPressed = false;
    UncataloguedTexts *m_uncatalogued = nullptr;
};
