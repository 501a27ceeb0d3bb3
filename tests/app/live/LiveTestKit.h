#pragma once
// Shared by the live-view tests and screenshot programs: log in as the administrator and add
// one emulator device, waiting while the library still starts up (-6).

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QString>

#include "EmulatorProcess.h"
#include "core/CGlobalLogic.h"

namespace LiveTestKit {

// The new device's id; 0 when the log-in fails, else the library's answer to the add.
inline long loginAndAddDevice(const EmulatorProcess &emulator, int index, const QString &name, int channels,
                              int ms = 20000)
{
    CGlobalLogic *logic = CGlobalLogic::Instance();
    if (logic->userLogin(QStringLiteral("admin"), QString(), 0, "") != 1)
        return 0;
    long device = -6;
    for (QDeadlineTimer t(ms); !t.hasExpired();) {
        device = logic->addDevice(0, 0, emulator.address(index), emulator.port(index), QString(),
                                  QStringLiteral("admin"), QString(), name, 0, channels, 2);
        if (device != -6)
            break;
        QDeadlineTimer pause(100);
        while (!pause.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return device;
}

} // namespace LiveTestKit
