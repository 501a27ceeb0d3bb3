// Helper program of tst_appprocess: holds the single-instance lock, crashes on purpose, or
// runs the 799 restart the way the main program's shut-down does.

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include <QCoreApplication>
#include <QFile>
#include <QThread>

#include "ProgramFolder.h"
#include "core/CAppStartup.h"
#include "core/CSingleInstance.h"
#include "core/CrashHandler.h"

namespace {

// The fault is the point: a sanitized build lets it reach the crash handler.
__attribute__((no_sanitize("undefined"))) void crashNow()
{
    volatile int *nowhere = nullptr;
    *nowhere = 42;
}

// Armed by "crash-in-new": the next allocation crashes, as a crash inside the allocator would
// leave it; a crash handler that allocates crashes again there and reports nothing.
std::atomic<bool> g_crashOnAllocation{false};

} // namespace

void *operator new(std::size_t size)
{
    if (g_crashOnAllocation.load(std::memory_order_relaxed))
        crashNow();
    if (void *p = std::malloc(size != 0 ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void *p) noexcept
{
    std::free(p);
}

void operator delete(void *p, std::size_t) noexcept
{
    std::free(p);
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Lunvik"));
    const QString mode = argc > 1 ? QString::fromLatin1(argv[1]) : QString();
    if (mode == QLatin1String("lock")) {
        CSingleInstance instance(QStringLiteral("Lunvik"));
        std::printf("%s\n", instance.acquire() ? "locked" : "refused");
        std::fflush(stdout);
        for (;;)
            QThread::msleep(100);
    }
    if (mode == QLatin1String("crash") || mode == QLatin1String("crash-in-new")) {
        installCrashHandler(crashReport);
        prepareCrashReport("info");
        if (mode == QLatin1String("crash-in-new")) {
            g_crashOnAllocation = true;
            static int *volatile kept;
            kept = new int(1);
            static_cast<void>(kept);
        }
        crashNow();
        return 0;
    }
    if (mode == QLatin1String("restart")) {
        // Each run notes whether it got the lock; the first one asks for a restart.
        CSingleInstance instance(QStringLiteral("Lunvik"));
        const bool locked = instance.acquire();
        QFile log(programFolder() + QStringLiteral("/runs.log"));
        log.open(QIODevice::Append);
        log.write(locked ? "locked\n" : "refused\n");
        log.close();
        log.open(QIODevice::ReadOnly);
        const int runs = int(log.readAll().count('\n'));
        const int exitCode = runs == 1 ? CAppStartup::kRestartCode : 0;
        instance.release();
        CAppStartup::restartIfAsked(exitCode, QCoreApplication::applicationFilePath(), {QStringLiteral("restart")});
        return 0;
    }
    return 2;
}
