#include "CShellStartup.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QSplashScreen>
#include <QToolButton>

#include "CFuncWidgetManager.h"
#include "CLoginDlg.h"
#include "CLunvikMainWidget.h"
#include "CMainTabBar.h"
#include "CMessageBox.h"
#include "CSkin.h"
#include "FancyMessageBox.h"
#include "FunctionPageId.h"
#include "core/CAppVersionInfo.h"
#include "core/CGlobalLogic.h"
#include "core/CMainIni.h"

namespace {
IStartupWindows *g_windows = nullptr;
}

IStartupWindows &startupWindows()
{
    static CShellStartup shell;
    return g_windows != nullptr ? *g_windows : shell;
}

void setStartupWindows(IStartupWindows *windows)
{
    g_windows = windows;
}

void CShellStartup::loadSkin(QApplication &app)
{
    CSkin::load();
    app.setWindowIcon(QIcon(CSkin::skinPath() + QStringLiteral("/icons/lunvik.png")));
    // One style sheet for the whole application, set once.
    app.setStyleSheet(CSkin::styleSheet());
}

void CShellStartup::showAlreadyRunning(const QString &text)
{
    CMessageBox::information(nullptr, QCoreApplication::applicationName(), text);
}

void CShellStartup::createModels()
{
    CGlobalLogic::Instance();
}

bool CShellStartup::logIn(bool autoLogin)
{
    CLoginDlg dialog(nullptr);
    if (autoLogin && dialog.onAccept())
        return true;
    return dialog.exec() == QDialog::Accepted;
}

QWidget *CShellStartup::createMainWindow(const QString &title)
{
    CFuncWidgetManager *pages = CFuncWidgetManager::Instance();
    QObject::connect(pages, &CFuncWidgetManager::closeAllWidget, qApp, &QApplication::closeAllWindows,
                     Qt::UniqueConnection);
    const Qt::WindowFlags flags = CMainIni::getHasFrame() ? Qt::WindowFlags() : Qt::FramelessWindowHint;
    auto *window = new CLunvikMainWidget(nullptr, flags, 0);
    window->setWindowTitle(title);
    window->setMinimumSize(CMainIni::getMinimizeSize());
    const QSize size = CMainIni::getWindowSize();
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect desk = screen->availableGeometry();
        window->setMaximumSize(desk.size());
        window->setGeometry(desk.x() + (desk.width() - size.width()) / 2,
                            desk.y() + (desk.height() - size.height()) / 2, size.width(), size.height());
    } else {
        window->resize(size);
    }
    window->showByMode(CMainIni::getWindowStatus());
    QObject::connect(pages, &CFuncWidgetManager::activated, window, &CLunvikMainWidget::OnSystemTrayClicked);
    return window;
}

QWidget *CShellStartup::openMainWindow(const QString &title)
{
    QSplashScreen splash(QPixmap(CSkin::skinPath() + QStringLiteral("/logos/logo.png")));
    splash.show();
    QCoreApplication::processEvents();
    auto *window = static_cast<CLunvikMainWidget *>(createMainWindow(title));
    CGlobalLogic::Instance()->loadLocalDevices();
    CGlobalLogic::Instance()->loadViewProjects();
    QObject::connect(CAppVersionInfo::Instance(), &CAppVersionInfo::brimvaled, window->tabBar()->updateButton(),
                     &QWidget::setVisible);
    splash.finish(window);
    return window;
}

void CShellStartup::showWizard(QWidget *)
{
}

void CShellStartup::showLivePage(QWidget *mainWindow, int page, int)
{
    if (auto *window = qobject_cast<CLunvikMainWidget *>(mainWindow))
        window->onSelectedFuction(FunctionPage::Monitor1 + page);
}

void CShellStartup::startTour(QWidget *)
{
}

void CShellStartup::closeMainWindow(QWidget *mainWindow)
{
    delete mainWindow;
}

void CShellStartup::releaseWindows()
{
    CFuncWidgetManager::UnInstance();
}

void CShellStartup::showToast(const QString &text)
{
    FancyMessageBox::showToast(text);
}
