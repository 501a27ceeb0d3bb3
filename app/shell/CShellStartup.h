#pragma once
// The windows of start-up and shut-down: the skin and style sheet, the login dialog, the
// splash, the main window with the page factory and tray, and the toast for the core's texts.

#include "core/IStartupWindows.h"

class CLunvikMainWidget;

class CShellStartup : public IStartupWindows
{
public:
    void loadSkin(QApplication &app) override;
    void showAlreadyRunning(const QString &text) override;
    void createModels() override;
    bool logIn(bool autoLogin) override;
    QWidget *openMainWindow(const QString &title) override;
    void showWizard(QWidget *mainWindow) override;
    void showLivePage(QWidget *mainWindow, int page, int windowCount) override;
    void startTour(QWidget *mainWindow) override;
    void closeMainWindow(QWidget *mainWindow) override;
    void releaseWindows() override;
    void showToast(const QString &text) override;

    // The main window as start-up makes it (sized, titled and shown from the settings).
    static QWidget *createMainWindow(const QString &title);
    // The desktop alarm tip at the top right of the desktop, wired to the window and the tray.
    static void openAlarmTip(CLunvikMainWidget *window);
};
