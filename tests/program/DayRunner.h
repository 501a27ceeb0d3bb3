#pragma once
// Runs the started program (kvdayrun) the way the run command does: a program folder of its
// own with the built skins, translations and version file beside it, the LAN search pointed at
// the emulator, the emulator's devices seeded by kvseed, then one run of the program for each
// scenario, offscreen or on an X display (an Xvfb of its own or the current one, with openbox
// or without a window manager). Used by the program test and by the screenshot command.

#include <QPair>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QVariant>

class EmulatorProcess;
class QProcess;

class DayRunner
{
public:
    enum Display { Offscreen, OwnX, OwnXOpenbox, ThisX, ThisXOpenbox };
    using Settings = QList<QPair<QString, QVariant>>;

    // `program` and `openboxWrapper` are kvdayrun and with-openbox.sh; `built` the build's
    // output folder (skins, translations, kvseed).
    DayRunner(const QString &program, const QString &openboxWrapper, const QString &built);

    // Makes `folder` a seeded program folder for the devices of `emulator`; false (and
    // error()) when that fails.
    bool prepare(const QString &folder, EmulatorProcess &emulator, const Settings &settings);
    // Makes `folder` a program folder without devices (the run command seeds its own).
    bool prepareFolder(const QString &folder, const Settings &settings);
    // Runs one scenario in the prepared folder; true when the program ended by itself with
    // exit code 0 in time. output() holds the driver's lines and every failure.
    bool run(const QString &scenario, Display display, const QString &shotFolder = QString());
    // Runs the run command `script` (scripts/run.sh) with the program as its client, from the
    // built folder, on free ports, on the display, in the prepared folder: true when it ended by
    // itself with exit code 0 in time (every restart of the client included).
    bool runUnderRunCommand(const QString &script, const QString &scenario, Display display = Offscreen);

    // Starts the run command `script` from the built folder on free ports, with `client` and
    // its arguments as the client, in the prepared folder; false when no ports are free.
    bool startRunCommand(QProcess &process, const QString &script, const QString &client, const QStringList &args);

    // The port base of a run command started by the runner: LUNVIK_RUN_PORT_BASE when it is
    // set and its ports are free, a free base below the ephemeral range when it is not set; 0
    // when no base can be had.
    static int freePortBase();

    QString error() const { return m_error; }
    QString output() const { return m_output; }

private:
    // Starts `program` with its arguments on the display: on an X server of its own through
    // xvfb-run, under openbox through the wrapper.
    void startOn(QProcess &process, Display display, QProcessEnvironment env, const QString &program,
                 const QStringList &programArgs) const;
    // Waits for the started process (a bound for each run of the program, 30 s after a
    // scenario leaves it to end by itself unless `restarts`) and keeps its filtered output.
    bool finish(QProcess &program, bool restarts);

    QString m_program;
    QString m_openbox;
    QString m_built;
    QProcessEnvironment m_env;
    QString m_error;
    QString m_output;
};
