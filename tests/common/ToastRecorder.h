#pragma once
// Test helper: start-up windows that do nothing but keep the toasts the program shows
// (setStartupWindows(&recorder), and null again at the end).

#include <QStringList>

#include "core/IStartupWindows.h"

class ToastRecorder : public IStartupWindows
{
public:
    QStringList toasts;
    void loadSkin(QApplication &) override {}
    void showAlreadyRunning(const QString &) override {}
    void createModels() override {}
    bool logIn(bool) override { return false; }
    QWidget *openMainWindow(const QString &) override { return nullptr; }
    void showWizard(QWidget *) override {}
    void showLivePage(QWidget *, int, int) override {}
    void startTour(QWidget *) override {}
    void closeMainWindow(QWidget *) override {}
    void releaseWindows() override {}
    void showToast(const QString &text) override { toasts << text; }
};
