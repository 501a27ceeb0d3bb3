#pragma once
// The smallest windows start-up needs until the shell provides its own: a plain log-in dialog,
// a titled main window, toasts on the debug output. Replaced by the shell's implementation of
// startupWindows().

#include "IStartupWindows.h"

class CStandInWindows : public IStartupWindows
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

    // Logs in with the remembered login of config.ini; true when the library accepted it.
    static bool logInRemembered();
};
