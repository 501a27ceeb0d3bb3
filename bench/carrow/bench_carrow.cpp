// Log-in figures of the Carrow library against one emulator process serving many devices:
// the time until 1,000 devices are logged in, and log-in attempts per second.

#include <QCoreApplication>
#include <QElapsedTimer>

#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

#include "BenchFigures.h"
#include "Carrow.h"
#include "EmulatorProcess.h"
#include "RunLoopback.h"

namespace {

const char kPassword[] = "bench-password";

// Logs in to every device once, on `threads` threads; returns the handles (0 for failures).
std::vector<int32_t> loginAll(const EmulatorProcess &emu, int devices, int threads, double &seconds)
{
    std::vector<int32_t> handles(static_cast<size_t>(devices), 0);
    std::atomic<int> next{0};
    QElapsedTimer timer;
    timer.start();
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) {
        pool.emplace_back([&] {
            for (int i = next++; i < devices; i = next++) {
                CarrowLoginAnswer answer;
                int32_t error = 0;
                handles[static_cast<size_t>(i)] = Carrow_Login(emu.address(i).toUtf8().constData(), emu.port(i),
                                                               "admin", kPassword, &answer, &error, CARROW_CONNECT_TCP);
            }
        });
    }
    for (auto &t : pool)
        t.join();
    seconds = timer.nsecsElapsed() / 1e9;
    return handles;
}

void logoutAll(const std::vector<int32_t> &handles)
{
    for (int32_t h : handles)
        if (h > 0)
            Carrow_Logout(h);
}

// Log-in and log-out of one device, repeated for about a second, on `threads` threads.
double attemptsPerSecond(const EmulatorProcess &emu, int threads, bool rightPassword)
{
    std::atomic<int> attempts{0};
    std::atomic<bool> stop{false};
    const QByteArray address = emu.address(0).toUtf8();
    QElapsedTimer timer;
    timer.start();
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) {
        pool.emplace_back([&, t] {
            while (!stop) {
                CarrowLoginAnswer answer;
                int32_t error = 0;
                int32_t h = Carrow_Login(address.constData(), emu.port(t % 16), "admin",
                                         rightPassword ? kPassword : "wrong", &answer, &error, CARROW_CONNECT_TCP);
                if (h > 0)
                    Carrow_Logout(h);
                ++attempts;
            }
        });
    }
    while (timer.elapsed() < 1000)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    stop = true;
    for (auto &t : pool)
        t.join();
    return attempts / (timer.nsecsElapsed() / 1e9);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int devices = 1000;
    EmulatorProcess emu;
    // A thousand listeners and thousands of short connections would use up free ports of
    // 127.0.0.1 that other programs on the machine need: the devices, and the connections to
    // them, are on a loopback address of this run's own.
    const QString address = bench::bindRunLoopback(61, [&](const QString &a) {
        return emu.start(devices, 1, {"--user", QString("admin:") + kPassword, "--address", a});
    });
    if (address.isEmpty()) {
        std::printf("bench_carrow: emulator did not start: %s\n", qPrintable(emu.errorString()));
        return 0;
    }
    Carrow_Init(nullptr, nullptr);
    Carrow_SetConnectTime(3000, 1);

    for (int threads : {1, 8}) {
        double seconds = 0;
        std::vector<int32_t> handles = loginAll(emu, devices, threads, seconds);
        int online = 0;
        for (int32_t h : handles)
            online += h > 0 ? 1 : 0;
        bench::figure(QStringLiteral("Carrow log-in of %1 devices, %2 thread(s)").arg(devices).arg(threads),
                      QStringLiteral("%1 s (%2 online)").arg(seconds, 0, 'f', 3).arg(online), QStringLiteral("-"));
        logoutAll(handles);
    }
    for (int threads : {1, 8}) {
        const double right = attemptsPerSecond(emu, threads, true);
        const double wrong = attemptsPerSecond(emu, threads, false);
        bench::figure(QStringLiteral("Carrow log-in attempts, %1 thread(s)").arg(threads),
                      QStringLiteral("%1 /s right password, %2 /s wrong").arg(right, 0, 'f', 0).arg(wrong, 0, 'f', 0),
                      QStringLiteral("-"));
    }
    Carrow_Cleanup();
    return 0;
}
