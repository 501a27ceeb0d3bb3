// Screenshots of the program in each of its languages against the real library and the device
// emulator: the home page, the live page, the device manager, the alarm settings page and the
// lighting controller page of an emulated device at the program's default window size, and the
// device configuration panel's buttons (enabled and disabled) in both skins.

#include <QApplication>
#include <QDeadlineTimer>
#include <QTranslator>

#include "EmulatorProcess.h"
#include "ShellTestKit.h"
#include "ShotKit.h"
#include "ShotSession.h"
#include "config/CBallastConfigWidget.h"
#include "config/CBallastSetWidget.h"
#include "config/CDeviceConfigPanel.h"
#include "config/DeviceConfigButtonRules.h"
#include "core/CGlobalLogic.h"
#include "core/CMainIni.h"
#include "devices/CModelManager.h"
#include "shell/widgets/CButtonPanel.h"
#include "shell/CFuncWidgetManager.h"
#include "shell/CLunvikMainWidget.h"
#include "shell/widgets/CSkin.h"
#include "core/FunctionPageId.h"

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
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Lunvik"));
    ShotKit::out = qEnvironmentVariable("KV_SHOT_DIR");
    if (!ShellTestKit::installBuiltSkins()) {
        qWarning("no built skins");
        return 1;
    }
    EmulatorProcess emulator;
    if (!emulator.start(1, 4)) {
        qWarning("%s", qPrintable(emulator.errorString()));
        return 1;
    }
    ShellTestKit::pointSearchAtLoopback(emulator.searchPort());
    applySkin(QStringLiteral("default"));
    CModelManager::Instance();
    CGlobalLogic *logic = CGlobalLogic::Instance();
    if (logic->userLogin(QStringLiteral("admin"), QString(), 0, "") != 1) {
        qWarning("log-in failed");
        return 1;
    }
    const int device = ShotSession::addOnlineDevice(emulator, QStringLiteral("Front door"));
    const QSize windowSize = CMainIni::getWindowSize();

    for (const QString &language : {QStringLiteral("English"), QStringLiteral("SimpChinese"), QStringLiteral("TradChinese"),
                                   QStringLiteral("Russian"), QStringLiteral("Portugues(Br)")}) {
        QTranslator translator;
        if (!ShotKit::installTranslation(translator, language))
            continue;
        CMainIni::setLanguage(language);
        {
            CLunvikMainWidget window(nullptr, Qt::FramelessWindowHint, 0);
            save(shown(&window, QSize(1280, 800)), QStringLiteral("languages-%1-home.png").arg(language));
            CFuncWidgetManager *pages = CFuncWidgetManager::Instance();
            save(shown(pages->createWidget(FunctionPage::Monitor1), QSize(1280, 760)),
                 QStringLiteral("languages-%1-live.png").arg(language));
            save(shown(pages->createWidget(FunctionPage::AlarmConfig), QSize(1280, 760)),
                 QStringLiteral("languages-%1-alarmconfig.png").arg(language));
            // The pages in the main window at its default size.
            window.resize(windowSize);
            for (const auto &[id, name] : {std::pair{FunctionPage::DeviceManager, "devices"}, std::pair{FunctionPage::AlarmConfig, "alarmconfig"}}) {
                window.onSelectedFuction(id);
                save(shown(&window, windowSize), QStringLiteral("languages-%1-window-%2.png").arg(language, QLatin1String(name)));
            }
            pages->releaseLivePage(FunctionPage::Monitor1);
        }
        CFuncWidgetManager::UnInstance();
        {
            CBallastConfigWidget lighting;
            lighting.resize(windowSize);
            lighting.show();
            lighting.onBindDeviceChannel(device, 0);
            ShotSession::waitFor([&] { return lighting.page()->sensors().temperature1 != Zabrel_EBMSensorInfo::kNotConnected; }, 10000);
            save(shown(&lighting, windowSize), QStringLiteral("languages-%1-lighting.png").arg(language));
        }
        QCoreApplication::removeTranslator(&translator);
    }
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
                 QStringLiteral("languages-panel-%1-%2.png").arg(theme, enabled ? QStringLiteral("enabled") : QStringLiteral("disabled")));
        }
    }
    CGlobalLogic::UnInstance();
    CModelManager::UnInstance();
    return ShotKit::ok ? 0 : 1;
}
