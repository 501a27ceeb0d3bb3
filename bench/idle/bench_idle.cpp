// The cost of an idle library: process CPU seconds per minute and wake-ups of its threads per
// second, with 0, 100 and 1,000 emulated devices online and no video. Each figure is the median
// and range of three windows of five seconds. Prints figure lines; never fails.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <sys/syscall.h>
#include <unistd.h>

#include "BenchFigures.h"
#include "FleetOnline.h"
#include "RunLoopback.h"

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    const long self = long(syscall(SYS_gettid));
    EmulatorProcess emu;
    // A thousand listeners would take free ports of 127.0.0.1 that other programs on the
    // machine need: the devices are on a loopback address of this run's own.
    if (bench::bindRunLoopback(63, [&](const QString &a) { return emu.start(1000, 1, {"--address", a}); }).isEmpty()) {
        std::printf("bench_idle: emulator did not start: %s\n", qPrintable(emu.errorString()));
        return 0;
    }
    for (int devices : {0, 100, 1000}) {
        FakeStore store;
        double seconds = 0;
        const int online = bench::bringOnline(emu, store, devices, 120000, &seconds);
        if (online < devices)
            std::printf("bench_idle: only %d of %d devices online\n", online, devices);
        QThread::msleep(2000); // the log-in work settles
        bench::Runs cpu, wakeUps;
        for (int run = 0; run < 3; ++run) {
            const double cpu0 = bench::cpuSeconds();
            const long wake0 = bench::threadWakeUps(self);
            QElapsedTimer t;
            t.start();
            QThread::msleep(5000);
            const double elapsed = double(t.elapsed()) / 1000.0;
            cpu.add((bench::cpuSeconds() - cpu0) / elapsed * 60.0);
            wakeUps.add(double(bench::threadWakeUps(self) - wake0) / elapsed);
        }
        bench::shutDown();
        const QString n = QString::number(devices);
        bench::figure(QStringLiteral("idle CPU, %1 devices online").arg(n), cpu.text("%.3f", "CPU-s/min"),
                      devices == 1000 ? QStringLiteral("< 1 CPU-s/min") : QStringLiteral("-"),
                      devices == 1000 ? bench::verdict(cpu.median() < 1) : bench::Verdict::None);
        bench::figure(QStringLiteral("idle wake-ups, %1 devices online").arg(n), wakeUps.text("%.1f", "/s"),
                      devices == 0 ? QStringLiteral("< 50 /s") : QStringLiteral("-"),
                      devices == 0 ? bench::verdict(wakeUps.median() < 50) : bench::Verdict::None);
    }
    return 0;
}
