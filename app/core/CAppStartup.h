#pragma once
// Start-up and shut-down of the main program, in their fixed order (docs/app-core.md):
// crash handler, settings, translations, sounds, skin, font, single instance, library, log-in,
// main window and background work, event loop; then the windows closed, the refresher
// stopped, the live layout saved, automatic capture stopped, the library uninitialised, the
// settings saved, the page and model managers released, the single-instance lock released, a
// restore program started under the run command waited for, and the 799 restart.

#include <QString>
#include <QStringList>

class CAppStartup
{
public:
    // The exit code that asks for a restart (a page changed skin or language, a Recovery under a
    // caller that restarts the program).
    static constexpr int kRestartCode = 799;

    // Runs the program; returns the event loop's exit code (0 when refused or cancelled).
    static int run(int argc, char *argv[]);

    // The application name of a program file: the file name without a trailing ".exe".
    static QString applicationNameOf(const QString &programFile);

    // Set (to 1) by a caller that restarts the program itself (the run command): the program
    // then ends with the restart code instead of starting itself again, so the caller keeps
    // following the program it runs.
    static constexpr const char *kRestartByCallerVariable = "LUNVIK_RESTART_BY_CALLER";

    // After the single-instance lock has been released: starts programFile again, detached,
    // when exitCode is 799 and no caller restarts it. True when a new process was started.
    static bool restartIfAsked(int exitCode, const QString &programFile, const QStringList &arguments = {});

    // Ends the event loop with `code` for a restart (a Recovery, a language or skin change):
    // first the live pages' state is kept as a close of the main window keeps it, so that the
    // shut-down saves the same live layout and settings after every way of ending.
    static void endLoopToRestart(int code);
    static bool restartedByCaller();
};
