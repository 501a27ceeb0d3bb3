#include "CShellStartup.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QToolButton>

#include <utility>

#include "CFuncWidgetManager.h"
#include "CLoginDlg.h"
#include "CLunvikMainWidget.h"
#include "CMainTabBar.h"
#include "CStartupSplash.h"
#include "CWizardDlg.h"
#include "core/CAppVersionInfo.h"
#include "core/CGlobalLogic.h"
#include "core/CMainIni.h"
#include "core/FunctionPageId.h"
#include "devices/CModelManager.h"
#include "devices/CSearchDeviceThread.h"
#include "live/CRealPlayWidget.h"
#include "widgets/CDesktopInfoTipWidget.h"
#include "widgets/CMessageBox.h"
#include "widgets/COwnedWindow.h"
#include "widgets/CSkin.h"
#include "widgets/FancyMessageBox.h"

namespace {
IStartupWindows *g_windows = nullptr;
QPointer<QWidget> g_alarmTip;
QPointer<CStartupSplash> g_logoutSplash;
// The last toast the library asked for before the main window was up (a store found damaged
// while the user's data loaded): shown again over the main window, which it speaks for.
QString g_toastBeforeMainWindow;
bool g_mainWindowUp = false;
} // namespace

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
    app.setWindowIcon(QIcon(CSkin::picture(QStringLiteral("/icons/lunvik.png"))));
    // One style sheet for the whole application, set once.
    app.setStyleSheet(CSkin::styleSheet());
}

void CShellStartup::showAlreadyRunning(const QString &text)
{
    CMessageBox::information(nullptr, QString(), text, QObject::tr("OK"));
}

void CShellStartup::createModels()
{
    // The model manager is the first user of the facade, which initialises the library.
    CModelManager::Instance();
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
    // The tray's Quit closes every window through its own close path (the main window asks its
    // close question). The window is the context, so each main window connects once.
    const Qt::WindowFlags flags = CMainIni::getHasFrame() ? Qt::WindowFlags() : Qt::FramelessWindowHint;
    auto *window = new CLunvikMainWidget(nullptr, flags, 0);
    window->setWindowTitle(title);
    QScreen *screen = QGuiApplication::primaryScreen();
    // A kept size larger than the screen (a window grown by a page, or kept by an older version
    // while maximized) opens as large as the screen's room, whole on it.
    // A kept size below the window's minimum (a hand-edited file) opens at the minimum.
    const QSize minimum = CLunvikMainBackWidget::openingMinimum(window, screen);
    window->setMinimumSize(minimum);
    const QSize size = CLunvikMainBackWidget::fittingSize(CMainIni::getWindowSize(), screen).expandedTo(minimum);
    if (screen) {
        const QRect desk = screen->availableGeometry();
        window->setMaximumSize(desk.size());
        window->setGeometry(desk.x() + (desk.width() - size.width()) / 2,
                            desk.y() + (desk.height() - size.height()) / 2, size.width(), size.height());
    } else {
        window->resize(size);
    }
    window->showByMode(CMainIni::getWindowStatus());
    QObject::connect(pages, &CFuncWidgetManager::closeAllWidget, window, [] { QApplication::closeAllWindows(); });
    QObject::connect(pages, &CFuncWidgetManager::activated, window, &CLunvikMainWidget::OnSystemTrayClicked);
    return window;
}

QWidget *CShellStartup::openMainWindow(const QString &title)
{
    CStartupSplash *splash = CStartupSplash::openLoading();
    auto *window = static_cast<CLunvikMainWidget *>(createMainWindow(title));
    CGlobalLogic::Instance()->loadLocalDevices();
    CGlobalLogic::Instance()->loadViewProjects();
    CModelManager::Instance()->startThread();
    QObject::connect(CAppVersionInfo::Instance(), &CAppVersionInfo::brimvaled, window->tabBar()->updateButton(),
                     &QWidget::setVisible);
    openAlarmTip(window);
    if (splash) {
        // Shown before the main window: it belongs to it from now on, in front of it, until
        // the device list is in the models.
        COwnedWindow::attach(splash, window);
        CGlobalLogic *logic = CGlobalLogic::Instance();
        QObject::connect(logic, &CGlobalLogic::localDevicesLoaded, splash, &CStartupSplash::loadingEnded);
        splash->finishAfterHold(window, logic->localDevicesLoading());
    }
    g_mainWindowUp = true;
    if (!g_toastBeforeMainWindow.isEmpty())
        FancyMessageBox::showToast(std::exchange(g_toastBeforeMainWindow, QString()));
    return window;
}

void CShellStartup::openAlarmTip(CLunvikMainWidget *window)
{
    CFuncWidgetManager *pages = CFuncWidgetManager::Instance();
    auto *tip = qobject_cast<CDesktopInfoTipWidget *>(pages->createWidget(FunctionPage::DesktopAlarmTip));
    if (!tip)
        return;
    g_alarmTip = tip;
    QObject::connect(tip, &CDesktopInfoTipWidget::showFunction, window, &CLunvikMainWidget::onSelectedFuction);
    QObject::connect(CModelManager::Instance(), &CModelManager::updateUnprocessedAlarmNum, tip,
                     &CDesktopInfoTipWidget::onUpdateUnprocessedInfoNum);
    QObject::connect(pages, &CFuncWidgetManager::setAlarmTipWidget, tip, &CDesktopInfoTipWidget::onSetAlarmTipWidget);
    QObject::connect(tip, &CDesktopInfoTipWidget::setActionText, pages, &CFuncWidgetManager::onSetActionText);
    // At the right of the desktop, low down: at the top it would cover the pages' own tabs
    // (the playback page's "Local" tab) of a main window that fills the screen.
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect desk = screen->availableVirtualGeometry();
        tip->move(desk.right() - tip->width() - 40, desk.bottom() - tip->height() - 70);
    }
    tip->show();
    tip->raise();
    tip->keepClearOf(window);
}

void CShellStartup::showWizard(QWidget *mainWindow)
{
    auto *wizard = new CWizardDlg(mainWindow);
    wizard->setAttribute(Qt::WA_DeleteOnClose);
    if (auto *window = qobject_cast<CLunvikMainWidget *>(mainWindow))
        QObject::connect(wizard, &CWizardDlg::sig_action, window, &CLunvikMainWidget::onSelectedFuction);
    wizard->show();
}

void CShellStartup::showLivePage(QWidget *mainWindow, int page, int windowCount)
{
    auto *window = qobject_cast<CLunvikMainWidget *>(mainWindow);
    if (!window || page < 0 || page > FunctionPage::Monitor4 - FunctionPage::Monitor1)
        return;
    window->onSelectedFuction(FunctionPage::Monitor1 + page);
    auto *live = qobject_cast<CRealPlayWidget *>(CFuncWidgetManager::Instance()->createWidget(FunctionPage::Monitor1
                                                                                              + page));
    // A count the grid does not offer keeps the page's own layout.
    if (live && windowCount > 0)
        live->setWindowMode(windowCount);
}

void CShellStartup::startTour(QWidget *mainWindow)
{
    auto *window = qobject_cast<CLunvikMainWidget *>(mainWindow);
    if (!window)
        return;
    window->onSelectedFuction(FunctionPage::Monitor1);
    if (auto *live = qobject_cast<CRealPlayWidget *>(
            CFuncWidgetManager::Instance()->createWidget(FunctionPage::Monitor1)))
        live->onTriggerFunction(2);
}

void CShellStartup::closeMainWindow(QWidget *mainWindow)
{
    g_mainWindowUp = false;
    delete g_alarmTip.data();
    delete mainWindow;
    // The start-up splash of a short run goes with the main window.
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *splash = qobject_cast<CStartupSplash *>(top); splash && splash != g_logoutSplash)
            delete splash;
    if (!g_logoutSplash)
        g_logoutSplash = CStartupSplash::openLogout();
    if (CModelManager::exists())
        CModelManager::Instance()->stopThread();
    // The main window's LAN search runs on its own thread for seconds after start-up and
    // calls the facade: it ends before the facade and the library go.
    if (CFuncWidgetManager::exists())
        CFuncWidgetManager::Instance()->searchDeviceThread()->wait(QDeadlineTimer(30000));
}

void CShellStartup::releaseWindows()
{
    CFuncWidgetManager::UnInstance();
    CModelManager::UnInstance();
    if (g_logoutSplash)
        g_logoutSplash->finish(nullptr);
    delete g_logoutSplash.data();
}

void CShellStartup::showToast(const QString &text)
{
    if (!g_mainWindowUp)
        g_toastBeforeMainWindow = text;
    FancyMessageBox::showToast(text);
}
