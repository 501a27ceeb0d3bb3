#include "CShellStartup.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QSplashScreen>
#include <QPointer>
#include <QToolButton>

#include "CDesktopInfoTipWidget.h"
#include "CFuncWidgetManager.h"
#include "CWizardDlg.h"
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
#include "devices/CModelManager.h"

namespace {
IStartupWindows *g_windows = nullptr;
QPointer<QWidget> g_alarmTip;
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
    app.setWindowIcon(QIcon(CSkin::picture(QStringLiteral("/icons/lunvik.png"))));
    // One style sheet for the whole application, set once.
    app.setStyleSheet(CSkin::styleSheet());
}

void CShellStartup::showAlreadyRunning(const QString &text)
{
    CMessageBox::information(nullptr, QCoreApplication::applicationName(), text);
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
    QSplashScreen splash(QPixmap(CSkin::picture(QStringLiteral("/logos/logo.png"))));
    splash.show();
    QCoreApplication::processEvents();
    auto *window = static_cast<CLunvikMainWidget *>(createMainWindow(title));
    CGlobalLogic::Instance()->loadLocalDevices();
    CGlobalLogic::Instance()->loadViewProjects();
    CModelManager::Instance()->startThread();
    QObject::connect(CAppVersionInfo::Instance(), &CAppVersionInfo::brimvaled, window->tabBar()->updateButton(),
                     &QWidget::setVisible);
    openAlarmTip(window);
    splash.finish(window);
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
    if (QScreen *screen = QGuiApplication::primaryScreen())
        tip->move(screen->virtualGeometry().width() - tip->width() - 40, 70);
    tip->show();
}

void CShellStartup::showWizard(QWidget *mainWindow)
{
    auto *wizard = new CWizardDlg(mainWindow);
    wizard->setAttribute(Qt::WA_DeleteOnClose);
    if (auto *window = qobject_cast<CLunvikMainWidget *>(mainWindow))
        QObject::connect(wizard, &CWizardDlg::sig_action, window, &CLunvikMainWidget::onSelectedFuction);
    wizard->show();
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
    delete g_alarmTip.data();
    delete mainWindow;
    if (CModelManager::exists())
        CModelManager::Instance()->stopThread();
}

void CShellStartup::releaseWindows()
{
    CFuncWidgetManager::UnInstance();
    CModelManager::UnInstance();
}

void CShellStartup::showToast(const QString &text)
{
    FancyMessageBox::showToast(text);
}
