#pragma once
// The windows that start-up and shut-down of the main program need from the shell (login
// dialog, main window, splash, tray, alarm tip, wizard, skin) and from the models (model and
// page managers), behind one seam; the shell implements it (app/shell/CShellStartup).

#include <QString>

class QApplication;
class QWidget;

class IStartupWindows
{
public:
    virtual ~IStartupWindows() = default;

    // Skin, application window icon and expanded style sheet.
    virtual void loadSkin(QApplication &app) = 0;
    // Another copy runs: tells the operator (text "<application> is running").
    virtual void showAlreadyRunning(const QString &text) = 0;
    // The model manager, whose creation makes CGlobalLogic and so initialises the library.
    virtual void createModels() = 0;
    // Logs a user in: automatic log-in first when autoLogin, else (or when that fails) the
    // login dialog. True when a user is logged in.
    virtual bool logIn(bool autoLogin) = 0;
    // Splash, main window (titled, sized and shown by CMainIni's values), the models filled
    // with devices and views, the device refresher, tray and alarm tip. Returns the main window.
    virtual QWidget *openMainWindow(const QString &title) = 0;
    // The start wizard on the main window.
    virtual void showWizard(QWidget *mainWindow) = 0;
    // Selects live page `page` (0..3) on the main window and gives it `windowCount` windows.
    virtual void showLivePage(QWidget *mainWindow, int page, int windowCount) = 0;
    // Starts the camera tour of the first live page.
    virtual void startTour(QWidget *mainWindow) = 0;
    // Deletes the alarm tip and the main window, shows the logout splash, stops the device
    // refresher and waits for it.
    virtual void closeMainWindow(QWidget *mainWindow) = 0;
    // Releases the page and model managers and lets the logout splash finish.
    virtual void releaseWindows() = 0;
    // A fading message. Called on the GUI thread.
    virtual void showToast(const QString &text) = 0;
};

// The program's implementation.
IStartupWindows &startupWindows();
// Replaces it (tests); null puts the program's own back.
void setStartupWindows(IStartupWindows *windows);
