/*
 * Prepares a program folder, starts the program in it as a child process for one scenario, and
 * turns its output and exit into a pass or a failure. prepare or prepareFolder comes first: they
 * put into m_env the settings that each later start copies, LUNVIK_HOME above all. run and
 * runUnderRunCommand then add their own variables to a copy, let startOn build the command line
 * and let finish wait for the end. startRunCommand stops after the start and leaves the process to
 * its caller. A failed preparation is explained in m_error, a failed run in m_output.
 */
#include "DayRunner.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QUdpSocket>

#include "CIniFile.h"
#include "EmulatorProcess.h"

namespace {
constexpr int kScenarioMs = 150000;
constexpr int kEndMs = 30000;
// finish looks for these two texts in the raw output, so they must match what the driver prints to
// the letter.
const char kToEnd[] = "kvdayrun: the program is to end by itself now";
const char kStarted[] = "kvdayrun: main window is up";

// Whether the run command's ports of `base` are free on its four addresses: devices on base to
// base + 3, control base + 20, search base + 21 (UDP).
bool portsFree(int base)
{
    // Port 0 would pass the probes below, because listening on it takes whatever port is free. The
    // upper bound keeps base + 21 a real port, so the quint16 casts cannot wrap: 65514 is the last
    // base accepted.
    if (base < 1 || base + 21 > 65535)
        return false;
    const QStringList addresses{QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3"),
                                QStringLiteral("127.0.0.4")};
    for (int i = 0; i < 4; ++i) {
        QTcpServer probe;
        if (!probe.listen(QHostAddress(addresses[i]), quint16(base + i)))
            return false;
    }
    QTcpServer control;
    QUdpSocket search;
    return control.listen(QHostAddress(addresses[0]), quint16(base + 20))
           && search.bind(QHostAddress(addresses[0]), quint16(base + 21));
}
} // namespace

// Process 12345 starts at 20000 + 45 * 40 = 21800 and goes on with 21840. The step of 40 is wider
// than the 22 ports from base to base + 21, so neighbouring bases never share one.
int DayRunner::freePortBase()
{
    // A checkout given its own base (LUNVIK_RUN_PORT_BASE) keeps to it, beside the other
    // checkouts' runs; 0 when they are taken.
    bool given = false;
    // A value that is not a number leaves given false, just as an unset variable does, and the
    // search below runs.
    const int own = qEnvironmentVariableIntValue("LUNVIK_RUN_PORT_BASE", &given);
    if (given)
        return portsFree(own) ? own : 0;
    // Otherwise ports below the ephemeral range, from a start of this process's own.
    for (int base = 20000 + int(QCoreApplication::applicationPid() % 100) * 40; base < 32000; base += 40)
        if (portsFree(base))
            return base;
    return 0;
}

namespace {
// The driver's lines and every failure, without the program's own messages.
QString filtered(const QByteArray &output)
{
    // Prefixes are matched at the very start of a line, Qt Test's indentation included, so the
    // further lines of a message that spans several are dropped.
    QStringList kept;
    for (const QByteArray &line : output.split('\n'))
        if (line.startsWith("kvdayrun") || line.startsWith("FAIL") || line.startsWith("PASS")
            || line.startsWith("   Loc") || line.startsWith("   Actual") || line.startsWith("   Expected")
            || line.startsWith("QWARN") || line.startsWith("Totals") || line.startsWith("with-openbox")
            || line.startsWith("run:"))
            kept.append(QString::fromLocal8Bit(line));
    return kept.join(QLatin1Char('\n'));
}
} // namespace

DayRunner::DayRunner(const QString &program, const QString &openboxWrapper, const QString &built)
    : m_program(program)
    , m_openbox(openboxWrapper)
    , m_built(built)
    , m_env(QProcessEnvironment::systemEnvironment())
{
    // The program's debug chatter stays out of the logs.
    m_env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.debug=false"));
}

// The emulator must already have its ports, since they go into config.ini and to kvseed. The
// folder is prepared before the seeding because kvseed gets LUNVIK_HOME through m_env.
bool DayRunner::prepare(const QString &folder, EmulatorProcess &emulator, const Settings &settings)
{
    Settings all{{QStringLiteral("Search/TargetAddress"), QStringLiteral("127.0.0.1")},
                 {QStringLiteral("Search/TargetPort"), emulator.searchPort()}};
    all.append(settings);
    if (!prepareFolder(folder, all))
        return false;
    // Scenarios raise device alarms through the emulator's control line.
    m_env.insert(QStringLiteral("KV_EMU_CONTROL_PORT"), QString::number(emulator.controlPort()));

    // The two lists run in parallel: the nth port belongs to the nth address.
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
                  ports.join(QLatin1Char(',')), QStringLiteral("--search-port"),
                  QString::number(emulator.searchPort())});
    // waitForFinished is also false when kvseed could not be started at all.
    if (!seeder.waitForFinished(60000) || seeder.exitStatus() != QProcess::NormalExit || seeder.exitCode() != 0) {
        m_error = QStringLiteral("kvseed failed: ") + QString::fromLocal8Bit(seeder.readAll());
        return false;
    }
    return true;
}

bool DayRunner::prepareFolder(const QString &folder, const Settings &settings)
{
    if (!QDir().mkpath(folder)) {
        m_error = QStringLiteral("cannot make ") + folder;
        return false;
    }
    // The restore program sits in the program folder, as it is installed.
    for (const char *name : {"skin", "translations", "keys", "Pelgrim"}) {
        const QString from = m_built + QLatin1Char('/') + QLatin1String(name);
        // A name absent from the build is skipped. Linking fails where the name already exists, so
        // the folder must not hold these entries yet.
        if (QFile::exists(from) && !QFile::link(from, folder + QLatin1Char('/') + QLatin1String(name))) {
            m_error = QStringLiteral("cannot link ") + from;
            return false;
        }
    }
    QFile::copy(m_built + QStringLiteral("/version.txt"), folder + QStringLiteral("/version.txt"));
    {
        CIniFile ini(folder + QStringLiteral("/config.ini"));
        ini.setValue(QStringLiteral("GUI/showwizard"), false);
        // KV_DAYRUN_LANGUAGE runs every row in that language (a row may name its own).
        const QString language = qEnvironmentVariable("KV_DAYRUN_LANGUAGE");
        if (!language.isEmpty())
            ini.setValue(QStringLiteral("Local/language"), language);
        // Written after the language above, so a Local/language among the settings replaces it.
        for (const auto &s : settings)
            ini.setValue(s.first, s.second);
        ini.sync();
    }
    m_env.insert(QStringLiteral("LUNVIK_HOME"), folder);
    return true;
}

bool DayRunner::run(const QString &scenario, Display display, const QString &shotFolder)
{
    QProcessEnvironment env = m_env;
    env.insert(QStringLiteral("KV_DAYRUN_SCENARIO"), scenario);
    if (!shotFolder.isEmpty())
        env.insert(QStringLiteral("KV_SHOT_DIR"), shotFolder);
    QProcess program;
    startOn(program, display, env, m_program, {});
    return finish(program, false);
}

// The command grows from the outside in. With OwnXOpenbox it becomes xvfb-run, its options, bash,
// the openbox wrapper, the program and its arguments; with ThisXOpenbox it starts at bash.
// Offscreen keeps the platform the environment already names.
void DayRunner::startOn(QProcess &process, Display display, QProcessEnvironment env, const QString &program,
                        const QStringList &programArgs) const
{
    QString command = program;
    QStringList args;
    if (display != Offscreen)
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    if (display == OwnX || display == OwnXOpenbox) {
        // An X server of its own (xvfb-run -a takes a free display number).
        command = QStringLiteral("xvfb-run");
        // The whole screen description is one argument, because -s takes the server's options as a
        // single string.
        args << QStringLiteral("-a") << QStringLiteral("-s") << QStringLiteral("-screen 0 1280x800x24");
    }
    if (display == OwnXOpenbox || display == ThisXOpenbox) {
        // Still equal means that no xvfb-run stands in front, so bash itself is the command to
        // start.
        if (command == program)
            command = QStringLiteral("bash");
        else
            args << QStringLiteral("bash");
        args << m_openbox;
    }
    if (command != program)
        args << program;
    args << programArgs;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(command, args);
}

bool DayRunner::runUnderRunCommand(const QString &script, const QString &scenario, Display display)
{
    const int base = freePortBase();
    if (base == 0) {
        m_output = QStringLiteral("no free ports for the run command's emulator (LUNVIK_RUN_PORT_BASE %1)")
                       .arg(qEnvironmentVariable("LUNVIK_RUN_PORT_BASE", QStringLiteral("not set")));
        return false;
    }
    QProcessEnvironment env = m_env;
    env.insert(QStringLiteral("KV_DAYRUN_SCENARIO"), scenario);
    env.insert(QStringLiteral("LUNVIK_RUN_OUT"), m_built);
    env.insert(QStringLiteral("LUNVIK_RUN_CLIENT"), m_program);
    env.insert(QStringLiteral("LUNVIK_RUN_PORT_BASE"), QString::number(base));
    // Replaces the control port set by prepare: the scenario must reach the emulator of the run
    // command, for base 21800 at port 21820.
    env.insert(QStringLiteral("KV_EMU_CONTROL_PORT"), QString::number(base + 20));
    QProcess program;
    startOn(program, display, env, QStringLiteral("bash"), {script});
    return finish(program, true);
}

// Uses neither a display wrapper nor a scenario, and false comes without a text in m_output. The
// caller reads the output and ends the process.
bool DayRunner::startRunCommand(QProcess &process, const QString &script, const QString &client,
                                const QStringList &args)
{
    const int base = freePortBase();
    if (base == 0)
        return false;
    QProcessEnvironment env = m_env;
    env.insert(QStringLiteral("LUNVIK_RUN_OUT"), m_built);
    env.insert(QStringLiteral("LUNVIK_RUN_CLIENT"), client);
    env.insert(QStringLiteral("LUNVIK_RUN_PORT_BASE"), QString::number(base));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral("bash"), QStringList{script} + args);
    return process.waitForStarted(10000);
}

bool DayRunner::finish(QProcess &program, bool restarts)
{
    if (!program.waitForStarted(10000)) {
        m_output = program.errorString();
        return false;
    }
    // A scenario gets its bound; a program left to end by itself (tray Quit, a closed main
    // window) must end soon after the driver says so. Under the run command every start of the
    // program gets its own bound.
    QByteArray output;
    QDeadlineTimer deadline(kScenarioMs);
    bool ended = false;
    bool toEnd = false;
    int starts = 0;
    while (!ended && !deadline.hasExpired()) {
        // The short wait lets the output be read and searched while the program still runs.
        ended = program.waitForFinished(200);
        output += program.readAll();
        // The count is taken over all output so far, so a line that arrives in two pieces is still
        // found. A second start raises it from 1 to 2 and renews the bound.
        if (restarts && output.count(kStarted) > starts) {
            starts = int(output.count(kStarted));
            deadline.setRemainingTime(kScenarioMs);
        } else if (!restarts && !toEnd && output.contains(kToEnd)) {
            // Without this flag the text, which stays in output, would renew the 30 seconds at
            // every turn and the bound would never expire.
            toEnd = true;
            deadline.setRemainingTime(kEndMs);
        }
    }
    if (!ended) {
        program.terminate(); // the run command stops its emulator
        if (!program.waitForFinished(5000))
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
    // ended stays false after a forced stop, so a program that answers terminate with exit code 0
    // still counts as failed.
    return ended && program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0;
}
