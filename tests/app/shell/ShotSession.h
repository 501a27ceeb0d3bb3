#pragma once
// Shared by the screenshot programs that show pages over the real library: the built skins, an
// emulator started for them, searches pointed at it, the administrator logged in through the
// facade and the stored device list shown.

#include <QApplication>
#include <QDeadlineTimer>
#include <QTranslator>
#include <functional>

#include "EmulatorProcess.h"
#include "ShellTestKit.h"
#include "ShotKit.h"
#include "core/CGlobalLogic.h"
#include "core/CMainIni.h"
#include "devices/CModelManager.h"
#include "widgets/CSkin.h"

namespace ShotSession {

// Chooses a skin and gives the program its style sheet.
inline void applySkin(const QString &theme)
{
    CMainIni::setTheme(theme);
    CSkin::load();
    qApp->setStyleSheet(CSkin::styleSheet());
}

// Loads the built translation of a language into translator and makes it the program's
// language; false, with a warning, when there is none.
inline bool useLanguage(QTranslator &translator, const QString &language)
{
    if (!translator.load(qEnvironmentVariable("KV_TOOLS_DIR") + QStringLiteral("/translations/") + language
                         + QStringLiteral(".qm"))) {
        qWarning("no translation %s", qPrintable(language));
        return false;
    }
    QCoreApplication::installTranslator(&translator);
    CMainIni::setLanguage(language);
    return true;
}

inline bool waitFor(const std::function<bool()> &done, int ms)
{
    QDeadlineTimer t(ms);
    while (!done() && !t.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// False, with a warning saying why, when any step fails.
inline bool start(EmulatorProcess &emulator, int devices, int channels, const QStringList &emulatorArgs)
{
    if (!ShellTestKit::installBuiltSkins()) {
        qWarning("no built skins");
        return false;
    }
    if (!emulator.start(devices, channels, emulatorArgs)) {
        qWarning("%s", qPrintable(emulator.errorString()));
        return false;
    }
    ShellTestKit::pointSearchAtLoopback(emulator.searchPort());
    CSkin::load();
    qApp->setStyleSheet(CSkin::styleSheet());
    CModelManager::Instance();
    CGlobalLogic *logic = CGlobalLogic::Instance();
    if (logic->userLogin(QStringLiteral("admin"), QString(), 0, "") != 1) {
        qWarning("log-in failed");
        return false;
    }
    Zabrel_DeviceGroupInfo group{};
    waitFor([&] { return logic->getGroupInfo(0, &group) == 1; }, 20000);
    logic->loadLocalDevices();
    logic->waitForLocalDevices(30000);
    return true;
}

// The opening of a screenshot program over the library, once its application object exists:
// ShotKit::begin(), then start().
inline bool open(EmulatorProcess &emulator, int devices, int channels, const QStringList &emulatorArgs)
{
    ShotKit::begin();
    return start(emulator, devices, channels, emulatorArgs);
}

// Adds the emulator's first device under a name and waits until it is online; its id, with a
// warning when it did not come online.
inline int addOnlineDevice(EmulatorProcess &emulator, const QString &name)
{
    CGlobalLogic *logic = CGlobalLogic::Instance();
    // The library turns an addition away (-6) while it still adds the one before.
    int device = -6;
    for (QDeadlineTimer t(20000); device == -6 && !t.hasExpired();) {
        device = logic->addDevice(0, 0, emulator.address(0), emulator.port(0), QString(), QStringLiteral("admin"),
                                  QString(), name, 0, 0, 2);
        if (device == -6)
            waitFor([] { return false; }, 100);
    }
    auto online = [&] {
        Zabrel_DeviceInfo info;
        Zabrel_DeviceInfo::init(&info);
        return logic->getDeviceInfo(device, &info) > 0 && info.LoginStatus >= 1;
    };
    if (!waitFor(online, 30000))
        qWarning("the emulated device did not come online");
    return device;
}

} // namespace ShotSession
