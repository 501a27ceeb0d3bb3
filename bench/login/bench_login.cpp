// Log-in of a large device list: time and process CPU until 1,000 and until 5,000 emulated
// devices are online through the library's log-in model (sweep and relogin threads), and how
// both grow from the one to the other; then log-in attempts per second through the maker's
// connection. Prints figure lines; never fails.
//
// The sweep probes one device every 10 ms, so the devices come online one after another over
// a time that grows with their number, and every device already online is kept alive (a probe
// of its link every 5 s on an I/O thread) while the rest log in. That keep-alive work grows
// with devices x time, about x25 from 1,000 to 5,000 devices, not x5. And the emulated devices
// run on this machine: the kernel holds both ends of every link, 2 x N loopback sockets, and
// its time per connect and send rises with them. Counted instructions (callgrind), 1,000 ->
// 5,000 devices: relogin thread x4.99, sweep x5.0, log writer x5.0, I/O threads x13.5
// (keep-alive), all the library's threads x5.36; the relogin thread's system calls x5.0, their
// kernel time x5.3. So the linear bound is put on the user-mode CPU of the relogin thread,
// which logs the devices in ("kv-relogin"). The kernel's user time of a thread (/proc's utime) is
// its whole time split by where its clock ticks landed, and the relogin thread works in short
// bursts, mostly in system calls, set going by the sweep's 10 ms timer: the ticks fall in step with
// them, and the 1,000-device figure ran from 0.14 to 0.28 CPU-s on the same code (x3.4 to x7.4).
// So the thread is sampled in user mode every 97 us of its running time (perf's cpu-clock, a
// timer of its own, out of step with the sweep's), and utime is shown beside it; sampled, one
// pair of log-ins still moved with the machine's speed between the two (x4.8 and x6.4 in two runs
// of the same code, the 5,000 devices taking 0.95 and 1.50 CPU-s), so the sizes take turns,
// 1,000, 5,000, 1,000, 5,000, 1,000, and each 5,000 is taken against the 1,000s beside it. The
// library's user CPU less the keep-alive of the devices online meanwhile is shown beside it
// without a bound: the keep-alive rate per online device comes from the steady CPU with all
// devices online at both sizes (steady CPU per second = fixed + rate x devices), and a large sum
// less a large estimate swung by a quarter between runs of the same code. The whole CPU and
// the kernel's share are shown without a bound too.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryFile>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <thread>
#include <unistd.h>
#include <vector>

#include "BenchFigures.h"
#include "CLoginDeviceMdl.h"
#include "FleetOnline.h"
#include "ISocketInterFace.h"
#include "RunLoopback.h"
#include "TaskCensus.h"

namespace {

// User-mode samples of one thread (perf record, cpu-clock:u): its user CPU to the sampling
// period, counted from its first run to stop().
class UserSampler
{
public:
    static constexpr double kPeriodNs = 97001;

    // Attaches to the process's thread of that name; false where perf cannot.
    bool start(const QByteArray &threadName)
    {
        const QStringList threads = bench::TaskCensus::threadsNamed(threadName);
        const QString tid = threads.isEmpty() ? QString() : threads.first();
        if (tid.isEmpty() || !m_file.open())
            return false;
        m_perf.start(QStringLiteral("perf"),
                     {QStringLiteral("record"), QStringLiteral("-q"), QStringLiteral("--no-buildid"),
                      QStringLiteral("-e"), QStringLiteral("cpu-clock:u"), QStringLiteral("-c"),
                      QString::number(qint64(kPeriodNs)), QStringLiteral("-t"), tid, QStringLiteral("-o"),
                      m_file.fileName()});
        if (!m_perf.waitForStarted(5000))
            return false;
        QThread::msleep(1000); // attached, before the sweep gives the thread work
        return m_perf.state() == QProcess::Running;
    }

    // The user CPU seconds sampled, or a negative number when perf failed.
    double stop()
    {
        if (m_perf.state() != QProcess::Running)
            return -1;
        ::kill(pid_t(m_perf.processId()), SIGINT);
        // perf writes its samples on the interrupt, then ends by it.
        // Without build ids, which perf otherwise gathers from every library at its end, slowly
        // on a busy machine.
        if (!m_perf.waitForFinished(120000)
            || (m_perf.exitStatus() == QProcess::NormalExit ? m_perf.exitCode() != 0 : m_perf.exitCode() != SIGINT))
            return -1;
        QProcess script;
        script.start(QStringLiteral("perf"), {QStringLiteral("script"), QStringLiteral("-i"), m_file.fileName(),
                                              QStringLiteral("-F"), QStringLiteral("tid")});
        if (!script.waitForFinished(60000) || script.exitStatus() != QProcess::NormalExit || script.exitCode() != 0)
            return -1;
        return double(script.readAllStandardOutput().count('\n')) * kPeriodNs / 1e9;
    }

private:
    QTemporaryFile m_file;
    QProcess m_perf;
};

// Waits (at most 15 s) until the emulator has used under 4 % of a CPU for half a second: after
// a library with 5,000 links shuts down, it can take longer than a second to drop them, and a
// log-in timed while it does runs beside it.
void waitForQuiet(qint64 pid)
{
    QElapsedTimer waited;
    waited.start();
    double before = bench::TaskCensus::cpuSecondsOfProcess(pid);
    while (before >= 0 && waited.elapsed() < 15000) {
        QThread::msleep(500);
        const double now = bench::TaskCensus::cpuSecondsOfProcess(pid);
        if (now - before < 0.02)
            return;
        before = now;
    }
    std::printf("(the emulator was still busy after %.1f s)\n", waited.elapsed() / 1000.0);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    const int most = 5000;
    EmulatorProcess emu;
    // Thousands of listeners and connections would take free ports of 127.0.0.1 that other
    // programs on the machine need: the devices are on a loopback address of this run's own.
    if (bench::bindRunLoopback(62, [&](const QString &a) {
            return emu.start(most, 1, {"--address", a}, 120000);
        }).isEmpty()) {
        std::printf("bench_login: emulator did not start: %s\n", qPrintable(emu.errorString()));
        return 0;
    }
    // The library's threads only: the main thread is the benchmark's own polling.
    auto libraryCpu = [] { return bench::cpuSeconds() - bench::cpuSeconds(RUSAGE_THREAD); };
    auto libraryUserCpu = [] { return bench::userCpuSeconds() - bench::userCpuSeconds(RUSAGE_THREAD); };
    constexpr int kSteadyMs = 10000; // two keep-alive periods
    // The machine's speed moves by a fifth and more between log-ins a minute apart, the same for
    // every part of the work, and a log-in's CPU moves with it. So each 5,000-device log-in is
    // put between two 1,000-device ones and taken against their mean, which cancels a steady
    // drift, and the relogin thread's growth is the mean over the two 5,000-device log-ins. The
    // other figures are those of the first log-in of each size (the steady CPU is measured there
    // only).
    const int sizes[2] = {1000, most};
    const int sequence[] = {0, 1, 0, 1, 0}; // indexes into sizes
    constexpr int kRuns = int(sizeof sequence / sizeof sequence[0]);
    double seconds[2] = {0, 0}, cpu[2] = {0, 0}, user[2] = {0, 0}, deviceSeconds[2] = {0, 0};
    double steady[2] = {0, 0}, steadyUser[2] = {0, 0};
    double relogin[kRuns] = {};      // user CPU of the relogin thread, which logs the devices in: sampled
    double reloginTicks[kRuns] = {}; // and the kernel's utime
    bool sampled = true;
    waitForQuiet(emu.processId());
    for (int r = 0; r < kRuns; ++r) {
        const int k = sequence[r];
        const bool first = std::find(sequence, sequence + r, k) == sequence + r;
        FakeStore store;
        const double cpu0 = libraryCpu(), user0 = libraryUserCpu();
        UserSampler sampler;
        double runSeconds = 0, runDeviceSeconds = 0;
        const int online = bench::bringOnline(emu, store, sizes[k], 240000, &runSeconds, &runDeviceSeconds,
                                              [&] { sampled = sampler.start("kv-relogin") && sampled; });
        const double runCpu = libraryCpu() - cpu0, runUser = libraryUserCpu() - user0;
        reloginTicks[r] = bench::TaskCensus::userSecondsOf("kv-relogin");
        relogin[r] = sampler.stop();
        sampled = sampled && relogin[r] >= 0;
        if (first) {
            seconds[k] = runSeconds;
            deviceSeconds[k] = runDeviceSeconds;
            cpu[k] = runCpu;
            user[k] = runUser;
            const double steady0 = libraryCpu(), steadyUser0 = libraryUserCpu();
            QThread::msleep(kSteadyMs);
            steady[k] = (libraryCpu() - steady0) / (kSteadyMs / 1000.0);
            steadyUser[k] = (libraryUserCpu() - steadyUser0) / (kSteadyMs / 1000.0);
        }
        bench::shutDown();
        if (first) {
            const QString n = QString::number(sizes[k]);
            bench::figure(QStringLiteral("log-in of %1 devices: time until online").arg(n),
                          QStringLiteral("%1 s (%2 online)").arg(seconds[k], 0, 'f', 2).arg(online),
                          QStringLiteral("-"));
            bench::figure(QStringLiteral("log-in of %1 devices: CPU of the library's threads").arg(n),
                          QStringLiteral("%1 CPU-s").arg(cpu[k], 0, 'f', 2), QStringLiteral("-"));
            bench::figure(QStringLiteral("log-in of %1 devices: device-seconds online meanwhile").arg(n),
                          QStringLiteral("%1").arg(deviceSeconds[k], 0, 'f', 0), QStringLiteral("-"));
            bench::figure(QStringLiteral("%1 devices online: steady CPU of the library's threads").arg(n),
                          QStringLiteral("%1 ms/s").arg(steady[k] * 1000, 0, 'f', 1), QStringLiteral("-"));
        }
        QThread::msleep(1000); // the emulator drops the links of the shut-down library
        waitForQuiet(emu.processId());
    }
    const double devicesRatio = double(sizes[1]) / sizes[0];
    // The sweep starts a probe every 10 ms by the clock, the first at once, so n devices are online
    // n - 1 gaps and a log-in after the start: the time grows as the devices do when it is taken
    // with the one gap more, up to the last log-in and the poll that sees it (the times are read
    // to the poll's 50 ms).
    const double gap = CLoginDeviceMdl::Environment().sweepGapMs / 1000.0;
    bench::figure(QStringLiteral("log-in growth 1,000 -> 5,000 devices: time"),
                  QStringLiteral("x%1").arg(seconds[0] > 0 ? (seconds[1] + gap) / (seconds[0] + gap) : 0, 0, 'f', 2),
                  QStringLiteral("<= x%1 (linear in the sweep's 10 ms gaps, to the 50 ms the times are read to)")
                      .arg(devicesRatio, 0, 'f', 0),
                  bench::verdict(seconds[0] > 0
                                 && seconds[1] + gap - bench::kOnlinePollMs / 1000.0
                                        <= devicesRatio * (seconds[0] + gap)));
    // Keep-alive CPU per device-second online (the steady CPU's growth with the devices) and the
    // log-in work left when the keep-alive of the devices online meanwhile is taken out.
    auto perDevice = [&](const double *rate) {
        return std::max(0.0, (rate[1] - rate[0]) / double(sizes[1] - sizes[0]));
    };
    const double keepAlive = perDevice(steady), keepAliveUser = perDevice(steadyUser);
    auto growth = [](const double *v) { return v[0] > 0 ? v[1] / v[0] : 0; };
    const double work[2] = {cpu[0] - keepAlive * deviceSeconds[0], cpu[1] - keepAlive * deviceSeconds[1]};
    const double workUser[2] = {user[0] - keepAliveUser * deviceSeconds[0], user[1] - keepAliveUser * deviceSeconds[1]};
    const double workKernel[2] = {work[0] - workUser[0], work[1] - workUser[1]};
    bench::figure(QStringLiteral("keep-alive of an online device: CPU"),
                  QStringLiteral("%1 us/s").arg(keepAlive * 1e6, 0, 'f', 1), QStringLiteral("-"));
    bench::figure(
        QStringLiteral("log-in growth 1,000 -> 5,000 devices: CPU with keep-alive"),
        QStringLiteral("x%1").arg(growth(cpu), 0, 'f', 2),
        QStringLiteral("- (keep-alive grows with devices x time: x%1)").arg(growth(deviceSeconds), 0, 'f', 1));
    bench::figure(QStringLiteral("log-in growth 1,000 -> 5,000 devices: CPU of the log-in work"),
                  QStringLiteral("x%1").arg(growth(work), 0, 'f', 2),
                  QStringLiteral("- (kernel: x%1, per-connection costs grow with the sockets open)")
                      .arg(growth(workKernel), 0, 'f', 2));
    // Derived: the library's user CPU less the keep-alive estimate, a large sum less a large
    // estimate, so it swings by a quarter from run to run on the same code; the bound is put on
    // the thread that does the log-ins, measured alone.
    bench::figure(QStringLiteral("log-in growth 1,000 -> 5,000 devices: user CPU of the log-in work"),
                  QStringLiteral("x%1").arg(growth(workUser), 0, 'f', 2),
                  QStringLiteral("- (the library less the keep-alive estimate; see the relogin thread)"));
    // Sampled, the figures are good to a sample's period; from the kernel's ticks, to its clock
    // ticks (and the ticks fall in step with the thread's bursts).
    const double tick = 1.0 / double(sysconf(_SC_CLK_TCK));
    const double *judged = sampled ? relogin : reloginTicks;
    const double step = sampled ? UserSampler::kPeriodNs / 1e9 : tick;
    // Each 5,000-device log-in (less an amount) against the mean of the 1,000-device ones on
    // either side, the mean over the 5,000s; negative when a 1,000 is missing.
    auto bracketedGrowth = [&](const double *v, double less) {
        double sum = 0;
        int bracketed = 0;
        for (int r = 1; r + 1 < kRuns; ++r) {
            if (sequence[r] != 1)
                continue;
            const double base = (v[r - 1] + v[r + 1]) / 2;
            if (base <= 0)
                return -1.0;
            sum += (v[r] - less) / base;
            ++bracketed;
        }
        return sum / bracketed;
    };
    const double shownGrowth = bracketedGrowth(judged, 0), judgedGrowth = bracketedGrowth(judged, step);
    QStringList perRun, perRunTicks;
    for (int r = 0; r < kRuns; ++r) {
        perRun << QString::number(judged[r], 'f', 3);
        perRunTicks << QString::number(reloginTicks[r], 'f', 2);
    }
    bench::figure(QStringLiteral("log-in growth 1,000 -> 5,000 devices: user CPU of the relogin thread"),
                  QStringLiteral("x%1 (CPU-s of the log-ins, 1,000 and 5,000 devices in turn: %2; %3; the kernel's "
                                 "utime x%4: %5)")
                      .arg(shownGrowth, 0, 'f', 2)
                      .arg(perRun.join(QStringLiteral(", ")))
                      .arg(sampled ? QStringLiteral("sampled every 97 us of its time")
                                   : QStringLiteral("perf could not sample it: utime"))
                      .arg(bracketedGrowth(reloginTicks, 0), 0, 'f', 2)
                      .arg(perRunTicks.join(QStringLiteral(", "))),
                  QStringLiteral("<= x%1 (linear, to the %2 ms the figures are counted in; each 5,000 against the "
                                 "mean of the 1,000s on either side)")
                      .arg(devicesRatio, 0, 'f', 0)
                      .arg(step * 1000, 0, 'g', 2),
                  bench::verdict(judgedGrowth >= 0 && judgedGrowth <= devicesRatio));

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
