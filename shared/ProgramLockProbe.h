#pragma once
// Whether a program of the installation is running: every program holds an flock on its
// single-instance lock file, program folder + "/SystemObject_" + program name, for as long as
// it runs. The kernel drops the lock when the process ends, even after a crash.

#include <QString>

enum class ProgramLockState {
    Free,  // nobody holds the lock (or the program never made its lock file)
    Held,  // the program runs
    Error, // the lock file exists but cannot be opened or probed
};

QString programLockPath(const QString &programFolder, const QString &programName);
// A try-lock that is released again at once.
ProgramLockState probeProgramLock(const QString &programFolder, const QString &programName);
