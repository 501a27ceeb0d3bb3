// Time until 1,000 emulated devices are online through the library's log-in model, and log-in
// attempts per second through the maker's connection. Prints figures; never fails.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

#include "CClientCenter.h"
#include "CDeviceRuntimeState.h"
#include "CLogicMdl.h"
#include "CLoginDeviceMdl.h"
#include "EmulatorProcess.h"
#include "ISocketInterFace.h"
#include "LoginTestKit.h"
#include "zabrel_api_init.h"

namespace {

void ignoreEvents(int32_t, int32_t, int32_t, int32_t, int32_t, intptr_t, int32_t, int32_t, void *) {}

int countOnline(int devices)
{
    int n = 0;
    for (int i = 1; i <= devices; ++i)
        n += CDeviceRuntimeState::instance()->deviceStatus(uint32_t(i)) == Online ? 1 : 0;
    return n;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    const int devices = 1000;
    EmulatorProcess emu;
    if (!emu.start(devices, 1)) {
        std::printf("bench_login: emulator did not start: %s\n", qPrintable(emu.errorString()));
        return 0;
    }
    FakeStore store;
    for (int i = 0; i < devices; ++i) {
        Zabrel_DeviceInfo d = makeDevice(uint32_t(i + 1), emu.address(i).toLatin1().constData());
        d.Port = emu.port(i);
        store.put(d);
    }
    CLoginDeviceMdl::setDefaultStore(&store);
    Zabrel_Client_Init(0, &ignoreEvents, nullptr, 0);
    CLoginDeviceMdl *model = CClientCenter::instance()->existingLogicMdl()->loginDeviceMdl();

    QElapsedTimer timer;
    timer.start();
    model->StartCheckAllDevLinkStatus();
    int online = 0;
    while ((online = countOnline(devices)) < devices && timer.elapsed() < 120000)
        QThread::msleep(20);
    std::printf("bench_login: %d of %d emulated devices online after %.2f s (sweep and relogin thread)\n", online,
                devices, timer.elapsed() / 1000.0);
    Zabrel_Client_UnInit();
    CLoginDeviceMdl::setDefaultStore(nullptr);

    // Log-in attempts per second through the maker's connection, log-in and log-out each.
    ISocketInterFace *maker = ISocketInterFace::getConnection(0, 0);
    for (int threads : {1, 8}) {
        std::atomic<int> attempts{0}, failures{0};
        std::vector<std::thread> pool;
        timer.restart();
        for (int t = 0; t < threads; ++t) {
            pool.emplace_back([&, t] {
                for (int i = t; i < devices; i += threads) {
                    Zabrel_DeviceInfo d = store.get(uint32_t(i + 1));
                    Zabrel_DeviceInfo copy = d;
                    const int32_t handle = maker->ConnectDevice(d, &copy);
                    ++attempts;
                    if (handle > 0)
                        maker->DisconnectDevice(handle);
                    else
                        ++failures;
                }
            });
        }
        for (auto &t : pool)
            t.join();
        const double seconds = timer.elapsed() / 1000.0;
        std::printf("bench_login: %d log-in attempts on %d thread(s) in %.2f s: %.0f per second (%d failed)\n",
                    attempts.load(), threads, seconds, attempts.load() / seconds, failures.load());
    }
    ISocketInterFace::releaseConnection(0, 0);
    return 0;
}
