// Helper program of tst_appprocess: holds the single-instance lock, crashes on purpose, or
// runs the 799 restart the way the main program's shut-down does.

#include <csignal>
#include <cstdio>
#include <cstring>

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

} // namespace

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
    if (mode == QLatin1String("crash")) {
        installCrashHandler(crashReport);
        prepareCrashReport("info");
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
