#include "DayRunner.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>

#include "CIniFile.h"
#include "EmulatorProcess.h"

namespace {
constexpr int kScenarioMs = 150000;
constexpr int kEndMs = 30000;
const char kToEnd[] = "kvdayrun: the program is to end by itself now";

// The driver's lines and every failure, without the program's own messages.
QString filtered(const QByteArray &output)
{
    QStringList kept;
    for (const QByteArray &line : output.split('\n'))
        if (line.startsWith("kvdayrun") || line.startsWith("FAIL") || line.startsWith("PASS") ||
            line.startsWith("   Loc") || line.startsWith("   Actual") || line.startsWith("   Expected") ||
            line.startsWith("QWARN") || line.startsWith("Totals") || line.startsWith("with-openbox"))
            kept.append(QString::fromLocal8Bit(line));
    return kept.join(QLatin1Char('\n'));
}
} // namespace

DayRunner::DayRunner(const QString &program, const QString &openboxWrapper, const QString &built)
    : m_program(program), m_openbox(openboxWrapper), m_built(built), m_env(QProcessEnvironment::systemEnvironment())
{
    // The program's debug chatter stays out of the logs.
    m_env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.debug=false"));
}

bool DayRunner::prepare(const QString &folder, EmulatorProcess &emulator, const Settings &settings)
{
    if (!QDir().mkpath(folder)) {
        m_error = QStringLiteral("cannot make ") + folder;
        return false;
    }
    // The restore program sits in the program folder, as it is installed.
    for (const char *name : {"skin", "translations", "keys", "Pelgrim"}) {
        const QString from = m_built + QLatin1Char('/') + QLatin1String(name);
        if (QFile::exists(from) && !QFile::link(from, folder + QLatin1Char('/') + QLatin1String(name))) {
            m_error = QStringLiteral("cannot link ") + from;
            return false;
        }
    }
    QFile::copy(m_built + QStringLiteral("/version.txt"), folder + QStringLiteral("/version.txt"));
    {
        CIniFile ini(folder + QStringLiteral("/config.ini"));
        ini.setValue(QStringLiteral("Search/TargetAddress"), QStringLiteral("127.0.0.1"));
        ini.setValue(QStringLiteral("Search/TargetPort"), emulator.searchPort());
        ini.setValue(QStringLiteral("GUI/showwizard"), false);
        for (const auto &s : settings)
            ini.setValue(s.first, s.second);
        ini.sync();
    }
    m_env.insert(QStringLiteral("LUNVIK_HOME"), folder);
    // Scenarios raise device alarms through the emulator's control line.
    m_env.insert(QStringLiteral("KV_EMU_CONTROL_PORT"), QString::number(emulator.controlPort()));

    QStringList addresses, ports;
    for (const EmulatorProcess::Device &d : emulator.devices()) {
        addresses.append(d.address);
        ports.append(QString::number(d.port));
    }
    QProcess seeder;
    seeder.setProcessEnvironment(m_env);
    seeder.setProcessChannelMode(QProcess::MergedChannels);
    seeder.start(m_built + QStringLiteral("/kvseed"),
                 {QStringLiteral("--address-list"), addresses.join(QLatin1Char(',')), QStringLiteral("--port-list"),
                  ports.join(QLatin1Char(',')), QStringLiteral("--search-port"), QString::number(emulator.searchPort())});
    if (!seeder.waitForFinished(60000) || seeder.exitStatus() != QProcess::NormalExit || seeder.exitCode() != 0) {
        m_error = QStringLiteral("kvseed failed: ") + QString::fromLocal8Bit(seeder.readAll());
        return false;
    }
    return true;
}

bool DayRunner::run(const QString &scenario, Display display, const QString &shotFolder)
{
    QProcessEnvironment env = m_env;
    env.insert(QStringLiteral("KV_DAYRUN_SCENARIO"), scenario);
    if (!shotFolder.isEmpty())
        env.insert(QStringLiteral("KV_SHOT_DIR"), shotFolder);
    QString command = m_program;
    QStringList args;
    if (display != Offscreen)
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    if (display == OwnX || display == OwnXOpenbox) {
        // An X server of its own (xvfb-run -a takes a free display number).
        command = QStringLiteral("xvfb-run");
        args << QStringLiteral("-a") << QStringLiteral("-s") << QStringLiteral("-screen 0 1280x800x24");
    }
    if (display == OwnXOpenbox || display == ThisXOpenbox) {
        if (command == m_program)
            command = QStringLiteral("bash");
        else
            args << QStringLiteral("bash");
        args << m_openbox;
    }
    if (command != m_program)
        args << m_program;

    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(command, args);
    if (!program.waitForStarted(10000)) {
        m_output = program.errorString();
        return false;
    }
    // A scenario gets its bound; a program left to end by itself (tray Quit, a closed main
    // window) must end soon after the driver says so.
    QByteArray output;
    QDeadlineTimer deadline(kScenarioMs);
    bool ended = false;
    bool toEnd = false;
    while (!ended && !deadline.hasExpired()) {
        ended = program.waitForFinished(200);
        output += program.readAll();
        if (!toEnd && output.contains(kToEnd)) {
            toEnd = true;
            deadline.setRemainingTime(kEndMs);
        }
    }
    if (!ended) {
        program.kill();
        program.waitForFinished(10000);
    }
    output += program.readAll();
    m_output = filtered(output);
    if (!ended)
        m_output += QStringLiteral("\n(did not end; killed)");
    else if (program.exitStatus() != QProcess::NormalExit)
        m_output += QStringLiteral("\n(crashed)");
    else if (program.exitCode() != 0)
        m_output += QStringLiteral("\n(exit code %1)").arg(program.exitCode());
    return ended && program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0;
}
