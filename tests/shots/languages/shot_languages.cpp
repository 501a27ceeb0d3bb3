// Screenshots of the program in each of its languages against the real library and the device
// emulator: the start-up and log-out splashes, the home page, the live page, the device manager,
// the alarm settings, playback, log, map and backup pages and the lighting controller page of an
// emulated device at the program's default window size, the dialogs with long texts, and the
// device configuration panel's buttons (enabled and disabled) in both skins. Each language runs in a process of its own
// in a fresh program folder, with its translators installed before anything is built, as the program starts in the
// chosen language (a change of language restarts it): texts set once at construction, such as the model manager's
// column headers, are then in that language too.

#include <QApplication>
#include <QDeadlineTimer>
#include <QTabWidget>

#include "EmulatorProcess.h"
#include "ShellTestKit.h"
#include "ShotKit.h"
#include "ShotSession.h"
#include "config/CBallastConfigWidget.h"
#include "config/CBallastSetWidget.h"
#include "config/CDeviceConfigPanel.h"
#include "config/CDeviceConfigWidget.h"
#include "config/CToolManagerConfig.h"
#include "config/DeviceConfigButtonRules.h"
#include "config/users/CUserManagerAddUser.h"
#include "config/users/CUserManagerModifyPassword.h"
#include "core/CGlobalLogic.h"
#include "core/CLanguageTranslators.h"
#include "core/CMainIni.h"
#include "core/FunctionPageId.h"
#include "decoder/CDigiChannelCfgPanel.h"
#include "devices/CDeviceTree.h"
#include "devices/CDeviceTreeView.h"
#include "devices/CDeviceTreeWidget.h"
#include "devices/CModelManager.h"
#include "devices/DeviceTreeUsage.h"
#include "pagekit/CConfigPageBase.h"
#include "settings/CUserAuthorityWidget.h"
#include "shell/CFuncWidgetManager.h"
#include "shell/CLunvikMainWidget.h"
#include "shell/CStartupSplash.h"
#include "widgets/CButtonPanel.h"
#include "widgets/CSkin.h"

namespace {
using ShotKit::save;
using ShotKit::settle;

void applySkin(const QString &theme)
{
    CMainIni::setTheme(theme);
    CSkin::load();
    qApp->setStyleSheet(CSkin::styleSheet());
}

QPixmap shown(QWidget *w, const QSize &size)
{
    w->resize(size);
    w->show();
    settle(600);
    return w->grab();
}

const char *const kLanguages[] = {"English", "SimpChinese", "TradChinese", "Russian", "Portugues(Br)"};

// The administrator logged in against a started emulator; false, with a warning, otherwise.
bool logIn(EmulatorProcess &emulator)
{
    if (!ShellTestKit::installBuiltSkins()) {
        qWarning("no built skins");
        return false;
    }
    if (!emulator.start(1, 4)) {
        qWarning("%s", qPrintable(emulator.errorString()));
        return false;
    }
    ShellTestKit::pointSearchAtLoopback(emulator.searchPort());
    applySkin(QStringLiteral("default"));
    CModelManager::Instance();
    if (CGlobalLogic::Instance()->userLogin(QStringLiteral("admin"), QString(), 0, "") != 1) {
        qWarning("log-in failed");
        return false;
    }
    return true;
}

void splashShots(const QString &language)
{
    for (const auto &[splash, name] :
         {std::pair{CStartupSplash::openLoading(), "loading"}, std::pair{CStartupSplash::openLogout(), "logout"}}) {
        if (!splash) {
            qWarning("no %s splash", name);
            ShotKit::ok = false;
            continue;
        }
        settle();
        save(splash->grab(), QStringLiteral("languages-%1-splash-%2.png").arg(language, QLatin1String(name)));
        delete splash;
    }
}

// The dialogs whose texts are long in some languages, each at its own size.
void dialogShots(const QString &language)
{
    auto shot = [&](QWidget *dialog, const char *name) {
        dialog->show();
        settle(400);
        save(dialog->grab(), QStringLiteral("languages-%1-%2.png").arg(language, QLatin1String(name)));
        delete dialog;
    };
    shot(new CDigiChannelCfgPanel, "digital-channel");
    shot(new CUserAuthorityWidget, "user-rights");
    // With the titles the user page gives them as it opens them.
    auto *addUser = new CUserManagerAddUser;
    addUser->setWindowTitle(QCoreApplication::translate("CUserManagerConfig", "Add User Dlg"));
    shot(addUser, "add-user");
    auto *password = new CUserManagerModifyPassword;
    password->setWindowTitle(QCoreApplication::translate("CUserManagerConfig", "Modify Password Dlg"));
    shot(password, "modify-password");
    auto *tools = new CToolManagerConfig;
    tools->show();
    settle();
    if (auto *tabs = tools->findChild<QTabWidget *>())
        tabs->setCurrentIndex(1);
    shot(tools, "device-users");
}

// The screens of one language, in this process.
int languageShots(const QString &language)
{
    CMainIni::setLanguage(language);
    CLanguageTranslators translators;
    translators.install(qEnvironmentVariable("KV_TOOLS_DIR") + QStringLiteral("/translations"), language);
    if (!translators.programLoaded()) {
        qWarning("no translation %s", qPrintable(language));
        return 1;
    }
    EmulatorProcess emulator;
    if (!logIn(emulator))
        return 1;
    splashShots(language);
    const int device = ShotSession::addOnlineDevice(emulator, QStringLiteral("Front door"));
    // A group the library made for the built-in group's overflow, its name stored in English,
    // with a device nobody answers.
    const int overflow = CGlobalLogic::Instance()->addGroup(QStringLiteral("Default Group (2)"));
    if (overflow > 0)
        CGlobalLogic::Instance()->addDevice(overflow, 0, QStringLiteral("127.0.0.9"), 1, QString(),
                                            QStringLiteral("admin"), QString(), QStringLiteral("Yard"), 0, 0, 2);
    // The device list into the models, as the program loads it when its main window opens.
    CGlobalLogic::Instance()->loadLocalDevices();
    CGlobalLogic::Instance()->waitForLocalDevices(30000);
    const QSize windowSize = CMainIni::getWindowSize();
    {
        CDeviceTreeWidget tree(nullptr, LiveView);
        tree.tree()->view()->expandAll();
        save(shown(&tree, QSize(260, 240)), QStringLiteral("languages-%1-devicetree.png").arg(language));
    }
    {
        CLunvikMainWidget window(nullptr, Qt::FramelessWindowHint, 0);
        save(shown(&window, QSize(1280, 800)), QStringLiteral("languages-%1-home.png").arg(language));
        // The device manager on the smallest screen.
        window.onSelectedFuction(FunctionPage::DeviceManager);
        save(shown(&window, QSize(1080, 720)), QStringLiteral("languages-%1-devicemanager-1080x720.png").arg(language));
        CFuncWidgetManager *pages = CFuncWidgetManager::Instance();
        save(shown(pages->createWidget(FunctionPage::Monitor1), QSize(1280, 760)),
             QStringLiteral("languages-%1-live.png").arg(language));
        save(shown(pages->createWidget(FunctionPage::AlarmConfig), QSize(1280, 760)),
             QStringLiteral("languages-%1-alarmconfig.png").arg(language));
        // The pages in the main window at its default size.
        window.resize(windowSize);
        for (const auto &[id, name] :
             {std::pair{FunctionPage::DeviceManager, "devices"}, std::pair{FunctionPage::AlarmConfig, "alarmconfig"},
              std::pair{FunctionPage::PlayBack, "playback"}, std::pair{FunctionPage::Log, "log"},
              std::pair{FunctionPage::Map, "emap"}, std::pair{FunctionPage::Backup, "backup"},
              std::pair{FunctionPage::Monitor1, "live"}, std::pair{FunctionPage::SystemConfig, "systemconfig"}}) {
            window.onSelectedFuction(id);
            save(shown(&window, windowSize),
                 QStringLiteral("languages-%1-window-%2.png").arg(language, QLatin1String(name)));
        }
        // The device's system page and its overlay page, in the window at its default size.
        QApplication::setActiveWindow(&window);
        window.onConfig(device);
        if (auto *frame = qobject_cast<CDeviceConfigWidget *>(pages->existingWidget(FunctionPage::DeviceConfig))) {
            ShotSession::waitFor([&] { return frame->panel()->isEnabled(); }, 30000);
            for (int id : {30, 40}) {
                frame->onReturnMainPanel();
                frame->onFunctionSelected(id);
                if (CConfigPageBase *page = frame->page(DeviceConfigFunctionId(id)))
                    ShotSession::waitFor([&] { return page->isEnabled(); }, 10000);
                save(shown(&window, windowSize),
                     QStringLiteral("languages-%1-window-config-%2.png").arg(language).arg(id));
            }
            frame->onReturnMainPanel();
        }
        pages->releaseLivePage(FunctionPage::Monitor1);
    }
    CFuncWidgetManager::UnInstance();
    {
        CBallastConfigWidget lighting;
        lighting.resize(windowSize);
        lighting.show();
        lighting.onBindDeviceChannel(device, 0);
        ShotSession::waitFor(
            [&] { return lighting.page()->sensors().temperature1 != Zabrel_EBMSensorInfo::kNotConnected; }, 10000);
        save(shown(&lighting, windowSize), QStringLiteral("languages-%1-lighting.png").arg(language));
    }
    dialogShots(language);
    CGlobalLogic::UnInstance();
    CModelManager::UnInstance();
    return ShotKit::ok ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ShotKit::begin();
    if (const QString language = ShotKit::languageArgument(); !language.isEmpty())
        return languageShots(language);

    QStringList languages;
    for (const char *language : kLanguages)
        languages << QString::fromLatin1(language);
    if (!ShotKit::runEachLanguage(languages))
        ShotKit::ok = false;

    EmulatorProcess emulator;
    if (!logIn(emulator))
        return 1;
    CMainIni::setLanguage(QStringLiteral("English"));
    // Every button of the device configuration panel, enabled and disabled, in both skins.
    for (const QString &theme : {QStringLiteral("default"), QStringLiteral("light")}) {
        applySkin(theme);
        for (bool enabled : {true, false}) {
            CDeviceConfigPanel panel;
            panel.addFunctionButtons();
            // A page shown without a device waits disabled for its first answer.
            panel.resize(1280, 900);
            panel.show();
            settle();
            panel.setEnabled(true);
            for (int i = 0; i < 22; ++i)
                panel.setButtonHidden(configButtonGroup(i), kConfigButtonIds[i], false);
            for (int g = 3; g <= 6; ++g)
                panel.group(g)->setEnabled(enabled);
            save(shown(&panel, QSize(1280, 900)),
                 QStringLiteral("languages-panel-%1-%2.png")
                     .arg(theme, enabled ? QStringLiteral("enabled") : QStringLiteral("disabled")));
        }
    }
    CGlobalLogic::UnInstance();
    CModelManager::UnInstance();
    return ShotKit::ok ? 0 : 1;
}
