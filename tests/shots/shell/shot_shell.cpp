// Screenshots of the shell against the real library and the device emulator: the login dialog
// in both skins, the main window with the home page, six tabs and the overflow arrow, the
// first-run wizard over it, a message box over the main window, and a toast; the login dialog
// and the home page also in simplified Chinese, in a process of its own.

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QDeadlineTimer>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTimer>
#include <QTranslator>

#include "EmulatorProcess.h"
#include "ShellTestKit.h"
#include "ShotKit.h"
#include "core/CGlobalLogic.h"
#include "core/CMainIni.h"
#include "core/FunctionPageId.h"
#include "devices/CModelManager.h"
#include "shell/CFuncWidgetManager.h"
#include "shell/CLoginDlg.h"
#include "shell/CLunvikMainWidget.h"
#include "shell/CMainTabBar.h"
#include "shell/CShellStartup.h"
#include "shell/CWizardDlg.h"
#include "widgets/CMessageBox.h"
#include "widgets/CSkin.h"
#include "widgets/FancyMessageBox.h"

namespace {
using ShotKit::save;
using ShotKit::settle;

void applySkin(const QString &theme)
{
    CMainIni::setTheme(theme);
    CSkin::load();
    qApp->setStyleSheet(CSkin::styleSheet());
}

QPixmap screenOf(QWidget *window)
{
    return QGuiApplication::primaryScreen()->grabWindow(0, window->x(), window->y(), window->width(), window->height());
}

QWidget *g_main = nullptr;
void grabPrompt(CMessageBox *box)
{
    QTimer::singleShot(400, box, [box] {
        save(screenOf(g_main), QStringLiteral("shell-messagebox.png"));
        box->buttons().at(1)->click();
    });
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ShotKit::begin();
    if (!ShellTestKit::installBuiltSkins()) {
        qWarning("no built skins");
        return 1;
    }
    const QString language = ShotKit::languageArgument();
    QTranslator translator;
    if (!language.isEmpty() && !ShotKit::installTranslation(translator, language))
        return 1;
    const QString suffix = language.isEmpty() ? QString() : QStringLiteral("-zh");
    if (language.isEmpty() && !ShotKit::runEachLanguage({QStringLiteral("SimpChinese")}))
        ShotKit::ok = false;
    EmulatorProcess emulator;
    if (!emulator.start(4, 4,
                        {QStringLiteral("--address-list"),
                         QStringLiteral("127.0.0.1,127.0.0.2,127.0.0.3,127.0.0.4")})) {
        qWarning("%s", qPrintable(emulator.errorString()));
        return 1;
    }

    ShellTestKit::pointSearchAtLoopback(emulator.searchPort());
    for (const QString &theme : {QStringLiteral("default"), QStringLiteral("light")}) {
        if (!language.isEmpty() && theme != QLatin1String("default"))
            continue;
        applySkin(theme);
        CLoginDlg login;
        login.show();
        settle();
        save(login.grab(), language.isEmpty() ? QStringLiteral("shell-login-%1.png").arg(theme)
                                              : QStringLiteral("shell-login-zh.png"));
    }
    applySkin(QStringLiteral("default"));

    CModelManager::Instance();
    CGlobalLogic *logic = CGlobalLogic::Instance();
    if (logic->userLogin(QStringLiteral("admin"), QString(), 0, "") != 1) {
        qWarning("log-in failed");
        return 1;
    }
    // The user's devices and groups load in the background after the log-in.
    Zabrel_DeviceGroupInfo group{};
    for (QDeadlineTimer loaded(20000); logic->getGroupInfo(0, &group) != 1 && !loaded.hasExpired();)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    int online = 0;
    QObject::connect(logic, &CGlobalLogic::updateDeviceStatus, [&online](long, int status) { online += status == 1; });
    for (const EmulatorProcess::Device &d : emulator.devices()) {
        const int id = logic->addDevice(0, 0, d.address, d.port, QString(), QStringLiteral("admin"), QString(),
                                        QStringLiteral("ZV-Device-%1").arg(d.index), 0, 4, 0);
        if (id <= 0)
            qWarning("adding %s:%d failed: %d", qPrintable(d.address), d.port, id);
    }
    QDeadlineTimer deadline(20000);
    while (online < 4 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

    auto *main = static_cast<CLunvikMainWidget *>(CShellStartup::createMainWindow(QStringLiteral("Lunvik")));
    g_main = main;
    main->setMinimumSize(900, 600);
    main->setGeometry(100, 80, 980, 680);
    for (int id : {FunctionPage::DeviceManager, FunctionPage::PlayBack, FunctionPage::Log, FunctionPage::AlarmInfo,
                   FunctionPage::DeviceConfig, FunctionPage::Map, FunctionPage::Decoder})
        main->onSelectedFuction(id);
    main->tabBar()->selectTab(FunctionPage::Home);
    QCursor::setPos(main->mapToGlobal(QPoint(60, 40)));
    settle(600);
    save(main->grab(), QStringLiteral("shell-main-home%1.png").arg(suffix));
    if (!language.isEmpty()) {
        delete main;
        CModelManager::Instance()->stopThread();
        CGlobalLogic::UnInstance();
        CFuncWidgetManager::UnInstance();
        CModelManager::UnInstance();
        return ShotKit::ok ? 0 : 1;
    }

    // The first-run wizard over the home page, as start-up shows it (centred on the desktop).
    {
        CWizardDlg wizard(main);
        wizard.show();
        settle(400);
        const QRect both = main->frameGeometry().united(wizard.frameGeometry());
        save(QGuiApplication::primaryScreen()->grabWindow(0, both.x(), both.y(), both.width(), both.height()),
             QStringLiteral("shell-wizard-over-home.png"));
    }

    // The device manager with the four emulated devices, online.
    main->onSelectedFuction(FunctionPage::DeviceManager);
    settle(1500);
    save(main->grab(), QStringLiteral("shell-main-devices.png"));
    main->tabBar()->selectTab(FunctionPage::Home);
    settle();

    CMessageBox::setPromptHook(grabPrompt);
    CMessageBox::question(main, QStringLiteral("Prompt"), QStringLiteral("Do you want to close Lunvik?"),
                          QStringLiteral("Yes"), QStringLiteral("No"));

    main->tabBar()->selectTab(FunctionPage::Log);
    FancyMessageBox::showToast(QObject::tr("Device ZV-Device-0 is online"));
    FancyMessageBox::instance()->fadeAnimation()->setCurrentTime(1500);
    FancyMessageBox::instance()->fadeAnimation()->pause();
    settle();
    save(FancyMessageBox::instance()->grab(), QStringLiteral("shell-toast.png"));
    save(screenOf(main), QStringLiteral("shell-toast-over-main.png"));

    delete main;
    CModelManager::Instance()->stopThread();
    CGlobalLogic::UnInstance();
    CFuncWidgetManager::UnInstance();
    CModelManager::UnInstance();
    if (online < 4)
        qWarning("only %d of 4 devices came online", online);
    return ShotKit::ok ? 0 : 1;
}
