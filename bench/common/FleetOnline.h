#pragma once
// Brings the first n devices of a running emulator online through the library's own log-in
// model (the sweep and relogin threads), from an in-memory device store.

#include <QElapsedTimer>
#include <QThread>

#include <functional>

#include "CClientCenter.h"
#include "CDeviceRuntimeState.h"
#include "CLogicMdl.h"
#include "CLoginDeviceMdl.h"
#include "EmulatorProcess.h"
#include "LoginTestKit.h"
#include "zabrel_api_init.h"

namespace bench {

// How often bringOnline looks at the devices' states.
constexpr int kOnlinePollMs = 50;

inline void ignoreEvents(int32_t, int32_t, int32_t, int32_t, int32_t, intptr_t, int32_t, int32_t, void *)
{
}

inline int countOnline(int devices)
{
    int n = 0;
    for (int i = 1; i <= devices; ++i)
        n += CDeviceRuntimeState::instance()->deviceStatus(uint32_t(i)) == Online ? 1 : 0;
    return n;
}

// Fills store with the first n devices of emu, starts the library on it and waits (at most
// limitMs) until they are online; gives the number online and the time it took, and (when
// asked) the device-seconds online until then: the sum over the devices of the time each was
// already online while the others logged in.
// beforeSweep, when given, runs once the library has started and before the sweep begins.
inline int bringOnline(EmulatorProcess &emu, FakeStore &store, int n, int limitMs, double *seconds,
                       double *deviceSecondsOnline = nullptr, const std::function<void()> &beforeSweep = {})
{
    for (int i = 0; i < n; ++i) {
        Zabrel_DeviceInfo d = makeDevice(uint32_t(i + 1), emu.address(i).toLatin1().constData());
        d.Port = emu.port(i);
        store.put(d);
    }
    CLoginDeviceMdl::setDefaultStore(&store);
    Zabrel_Client_Init(0, &ignoreEvents, nullptr, 0);
    if (beforeSweep)
        beforeSweep();
    QElapsedTimer timer;
    timer.start();
    int online = 0;
    double deviceSeconds = 0;
    if (n > 0) {
        CClientCenter::instance()->existingLogicMdl()->loginDeviceMdl()->StartCheckAllDevLinkStatus();
        qint64 polled = timer.elapsed();
        while ((online = countOnline(n)) < n && timer.elapsed() < limitMs) {
            QThread::msleep(kOnlinePollMs);
            const qint64 now = timer.elapsed();
            deviceSeconds += double(online) * double(now - polled) / 1000.0;
            polled = now;
        }
    }
    *seconds = double(timer.elapsed()) / 1000.0;
    if (deviceSecondsOnline)
        *deviceSecondsOnline = deviceSeconds;
    return online;
}

inline void shutDown()
{
    Zabrel_Client_UnInit();
    CLoginDeviceMdl::setDefaultStore(nullptr);
}

} // namespace bench
