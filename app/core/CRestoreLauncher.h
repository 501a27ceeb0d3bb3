#pragma once
// Starts the restore program for the backup page's Recovery and hands the program's restart to
// whoever restarts it. Without a caller that restarts the program, the restore program is
// started detached, the program ends with 0 and the restore program starts it again when it is
// done. Under such a caller (LUNVIK_RESTART_BY_CALLER=1, the run command) the restore program is
// this program's child, inherits that setting and starts nothing; the program ends with the
// restart code and, once its single-instance lock is released (the restore program waits for
// that), waits for the restore program to end, so the caller starts the program again only on
// the restored data.

#include <QString>
#include <QStringList>

class CRestoreLauncher
{
public:
    // Starts the restore program; false when it could not be started (the program keeps running).
    static bool start(const QString &program, const QStringList &arguments);
    // The exit code the program's event loop ends with once the restore program runs.
    static int exitCode();
    // Called after the single-instance lock was released: waits for a restore program started as
    // a child to end. Returns at once when none was started.
    static void waitForRestore();
};
