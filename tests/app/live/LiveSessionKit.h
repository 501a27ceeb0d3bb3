#pragma once
// Shared by the live tests, screenshots and the live page benchmark: the program's skin, the
// administrator's log-in through the facade, an emulator device added to the user's list, and
// the ordered shut-down.

#include <QApplication>
#include <QDeadlineTimer>

#include "EmulatorProcess.h"
#include "ShellTestKit.h"
#include "core/CGlobalLogic.h"
#include "core/CMainIni.h"
#include "devices/CModelManager.h"
#include "widgets/CSkin.h"

namespace LiveSessionKit {

// The built skins in the program folder, the default theme loaded and its style sheet set.
inline bool loadSkin()
{
    if (!ShellTestKit::installBuiltSkins())
        return false;
    CMainIni::setTheme(QStringLiteral("default"));
    CSkin::load();
    qApp->setStyleSheet(CSkin::styleSheet());
    return true;
}

// The models and the facade made (which initialises the library), the administrator logged in.
inline bool loginAdmin()
{
    CModelManager::Instance();
    return CGlobalLogic::Instance()->userLogin(QStringLiteral("admin"), QString(), 0, "") == 1;
}

// Adds device `index` of the emulator with `channels` channels, asking again while the library
// is still busy loading (-6); the new device's id or the library's last answer.
inline long addEmulatorDevice(EmulatorProcess &emulator, const QString &name, int channels, int index = 0,
                              int timeoutMs = 20000)
{
    long device = -6;
    for (QDeadlineTimer t(timeoutMs); device == -6 && !t.hasExpired();) {
        device = CGlobalLogic::Instance()->addDevice(0, 0, emulator.address(index), emulator.port(index), QString(),
                                                     QStringLiteral("admin"), QString(), name, 0, channels, 2);
        if (device == -6) {
            QDeadlineTimer pause(100);
            while (!pause.hasExpired())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
    }
    return device;
}

inline void shutDown()
{
    CModelManager::Instance()->stopThread();
    CGlobalLogic::UnInstance();
    CModelManager::UnInstance();
}

} // namespace LiveSessionKit
