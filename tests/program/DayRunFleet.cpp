/*
 * Runs kvseed as a child process to fill a prepared folder with a given number of unreachable
 * devices, and hands back its output when that fails.
 */
#include "DayRunFleet.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

bool seedFleet(const QString &built, const QString &folder, int count, QString *error)
{
    QStringList addresses, ports;
    for (int i = 0; i < count; ++i) {
        addresses.append(QStringLiteral("127.2.%1.%2").arg(i / 250).arg(i % 250 + 1));
        ports.append(QStringLiteral("9"));
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LUNVIK_HOME"), folder);
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.debug=false"));
    QProcess seeder;
    seeder.setProcessEnvironment(env);
    seeder.setProcessChannelMode(QProcess::MergedChannels);
    seeder.start(built + QStringLiteral("/kvseed"),
                 {QStringLiteral("--address-list"), addresses.join(QLatin1Char(',')), QStringLiteral("--port-list"),
                  ports.join(QLatin1Char(',')), QStringLiteral("--search-port"), QStringLiteral("9")});
    // The exit code means something only after a normal exit, so that is checked first.
    const bool done = seeder.waitForFinished(120000) && seeder.exitStatus() == QProcess::NormalExit
                      && seeder.exitCode() == 0;
    if (!done)
        *error = QStringLiteral("kvseed failed: ") + QString::fromLocal8Bit(seeder.readAll());
    return done;
}
