// Pictures of the started program on the screenshot command's X display: the device manager
// after start-up, the 9-window live layout restored by a second start, a toast over a dialog
// and a cell's PTZ panel under openbox, the PTZ panel after a click into the main window and
// the alarm tip over a maximized main window and the toast of a store damaged at start-up
// under openbox, the cells of a device back from a stall and a configuration page's save
// toast in Russian and Portuguese. Each comes from kvdayrun (the program's own start-up with
// the test driver) in a seeded program folder beside the emulator.

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>

#include "DayRunner.h"
#include "EmulatorProcess.h"

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString shots = qEnvironmentVariable("KV_SHOT_DIR");
    EmulatorProcess emulator;
    // As in the program test: the third device a plate camera, the fourth a face camera.
    if (!emulator.start(4, 4,
                        {QStringLiteral("--address-list"), QStringLiteral("127.0.0.1,127.0.0.2,127.0.0.3,127.0.0.4"),
                         QStringLiteral("--plate-camera"), QStringLiteral("2"), QStringLiteral("--face-camera"),
                         QStringLiteral("3")})) {
        std::fprintf(stderr, "shot_dayrun: %s\n", qPrintable(emulator.errorString()));
        return 1;
    }
    struct Shot
    {
        QStringList scenarios;
        DayRunner::Display display;
        QString language = QString();
        DayRunner::Settings settings = {};
    };
    const Shot list[] = {
        {{QStringLiteral("seededDevicesShowConnected")}, DayRunner::ThisX},
        {{QStringLiteral("openNineWindows"), QStringLiteral("nineWindowsRestored")}, DayRunner::ThisX},
        {{QStringLiteral("toastAboveDialog")}, DayRunner::ThisXOpenbox},
        {{QStringLiteral("manualAddOfUnreachableSaysWhy")}, DayRunner::ThisXOpenbox},
        {{QStringLiteral("detectionPageFollowsChannel")}, DayRunner::ThisX},
        {{QStringLiteral("alarmTipClearOnEveryPage")}, DayRunner::ThisXOpenbox},
        {{QStringLiteral("alarmTipClearOnEveryPage")}, DayRunner::ThisX},
        {{QStringLiteral("plateCameraPanelSaysOnce")}, DayRunner::ThisX},
        {{QStringLiteral("plateCameraPanelSaysOnce")}, DayRunner::ThisX, QStringLiteral("Russian")},
        {{QStringLiteral("plateCameraPanelSaysOnce")}, DayRunner::ThisX, QStringLiteral("Portugues(Br)")},
        {{QStringLiteral("configSaveToastNamesPage")}, DayRunner::ThisX, QStringLiteral("Russian")},
        {{QStringLiteral("configSaveToastNamesPage")}, DayRunner::ThisX, QStringLiteral("Portugues(Br)")},
        {{QStringLiteral("ptzPanelFromCellButton")}, DayRunner::ThisXOpenbox},
        {{QStringLiteral("ptzPanelStaysInFront")}, DayRunner::ThisXOpenbox},
        {{QStringLiteral("alarmTipAboveMaximizedMain")},
         DayRunner::ThisXOpenbox,
         QString(),
         {{QStringLiteral("AlarmGlobal/IOAlarm"), true}}},
        {{QStringLiteral("damageUserStore"), QStringLiteral("damagedStoreToastInFront")}, DayRunner::ThisXOpenbox},
        {{QStringLiteral("cellsBackAfterStall"), QStringLiteral("stalledCellsRestored")}, DayRunner::ThisX},
    };
    int status = 0;
    for (const Shot &shot : list) {
        QTemporaryDir dir(qEnvironmentVariable("LUNVIK_HOME") + QStringLiteral("/day-XXXXXX"));
        DayRunner runner(QStringLiteral(KV_DAYRUN_PROGRAM), QStringLiteral(KV_DAYRUN_OPENBOX),
                         qEnvironmentVariable("KV_TOOLS_DIR"));
        DayRunner::Settings settings = shot.settings;
        if (!shot.language.isEmpty())
            settings.append({QStringLiteral("Local/language"), shot.language});
        if (!dir.isValid() || !runner.prepare(dir.path(), emulator, settings)) {
            std::fprintf(stderr, "shot_dayrun: %s\n", qPrintable(runner.error()));
            return 1;
        }
        for (const QString &scenario : shot.scenarios) {
            if (!runner.run(scenario, shot.display, shots)) {
                std::fprintf(stderr, "shot_dayrun: %s failed:\n%s\n", qPrintable(scenario),
                             qPrintable(runner.output()));
                status = 1;
            }
        }
    }
    return status;
}
