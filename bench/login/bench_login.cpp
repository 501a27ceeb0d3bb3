// Log-in of a large device list: time and process CPU until 1,000 and until 5,000 emulated
// devices are online through the library's log-in model (sweep and relogin threads), and how
// both grow from the one to the other; then log-in attempts per second through the maker's
// connection. Prints figure lines; never fails.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

#include "BenchFigures.h"
#include "FleetOnline.h"
#include "ISocketInterFace.h"

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    const int most = 5000;
    EmulatorProcess emu;
    if (!emu.start(most, 1, {}, 120000)) {
        std::printf("bench_login: emulator did not start: %s\n", qPrintable(emu.errorString()));
        return 0;
    }
    double seconds[2] = {0, 0}, cpu[2] = {0, 0};
    const int sizes[2] = {1000, most};
    for (int k = 0; k < 2; ++k) {
        FakeStore store;
        // The library's threads only: the main thread is the benchmark's own polling.
        const double cpu0 = bench::cpuSeconds() - bench::cpuSeconds(RUSAGE_THREAD);
        const int online = bench::bringOnline(emu, store, sizes[k], 240000, &seconds[k]);
        cpu[k] = bench::cpuSeconds() - bench::cpuSeconds(RUSAGE_THREAD) - cpu0;
        bench::shutDown();
        const QString n = QString::number(sizes[k]);
        bench::figure(QStringLiteral("log-in of %1 devices: time until online").arg(n),
                      QStringLiteral("%1 s (%2 online)").arg(seconds[k], 0, 'f', 2).arg(online), QStringLiteral("-"));
        bench::figure(QStringLiteral("log-in of %1 devices: CPU of the library's threads").arg(n), QStringLiteral("%1 CPU-s").arg(cpu[k], 0, 'f', 2),
                      QStringLiteral("-"));
        QThread::msleep(1000); // the emulator drops the links of the shut-down library
    }
    const double devicesRatio = double(sizes[1]) / sizes[0];
    bench::figure(QStringLiteral("log-in growth 1,000 -> 5,000 devices: time"),
                  QStringLiteral("x%1").arg(seconds[0] > 0 ? seconds[1] / seconds[0] : 0, 0, 'f', 2),
                  QStringLiteral("<= x%1 (linear)").arg(devicesRatio, 0, 'f', 0),
                  bench::verdict(seconds[0] > 0 && seconds[1] / seconds[0] <= devicesRatio));
    bench::figure(QStringLiteral("log-in growth 1,000 -> 5,000 devices: CPU"),
                  QStringLiteral("x%1").arg(cpu[0] > 0 ? cpu[1] / cpu[0] : 0, 0, 'f', 2),
                  QStringLiteral("<= x%1 (linear)").arg(devicesRatio, 0, 'f', 0),
                  bench::verdict(cpu[0] > 0 && cpu[1] / cpu[0] <= devicesRatio));

    // Log-in attempts per second through the maker's connection, log-in and log-out each.
    FakeStore store;
    for (int i = 0; i < 1000; ++i) {
        Zabrel_DeviceInfo d = makeDevice(uint32_t(i + 1), emu.address(i).toLatin1().constData());
        d.Port = emu.port(i);
        store.put(d);
    }
    ISocketInterFace *maker = ISocketInterFace::getConnection(0, 0);
    for (int threads : {1, 8}) {
        std::atomic<int> attempts{0}, failures{0};
        std::vector<std::thread> pool;
        QElapsedTimer timer;
        timer.start();
        for (int t = 0; t < threads; ++t) {
            pool.emplace_back([&, t] {
                for (int i = t; i < 1000; i += threads) {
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
        const double s = timer.elapsed() / 1000.0;
        bench::figure(QStringLiteral("log-in attempts through the connection, %1 thread(s)").arg(threads),
                      QStringLiteral("%1 /s (%2 failed)").arg(attempts.load() / s, 0, 'f', 0).arg(failures.load()),
                      QStringLiteral("-"));
    }
    ISocketInterFace::releaseConnection(0, 0);
    return 0;
}
