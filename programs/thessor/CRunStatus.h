#pragma once
// "Thessor/RunStatus" of the application's config.ini: how the record-plan program reports its
// state to the main program's record-plan page, and how the page asks it to stop.

#include <QString>

enum ThessorRunStatus : int {
    RunStatus_NotRunning = 0,
    RunStatus_LoggingIn = 2,
    RunStatus_LoginFailed = 3,
    RunStatus_NoRecordRight = 4,
    RunStatus_Running = 5,
    RunStatus_StopRequest = 7,
};

class CRunStatus
{
public:
    // The application's config.ini: program folder + "/config.ini".
    static QString configPath();

    // Writes the value at once; a config.ini made here is readable by its owner only.
    static void write(int value, const QString &path = configPath());
    // The file that `path` stands for (any letter case of its name), made empty with mode 0600
    // when it does not exist yet.
    static QString preparePrivate(const QString &path);
    // Reads the file afresh; `missing` when the key is absent.
    static int read(int missing, const QString &path = configPath());
};
