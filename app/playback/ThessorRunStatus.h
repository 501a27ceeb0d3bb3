#pragma once
// The values the record-plan program and the record-plan page exchange under
// "Thessor/RunStatus" of the application's config.ini, and the texts the page shows for them.

#include <QString>

enum ThessorRunStatus : int {
    ThessorRunStatus_NotStarted = 0,
    ThessorRunStatus_Starting = 1,
    ThessorRunStatus_LoggingIn = 2,
    ThessorRunStatus_LoginFailed = 3,
    ThessorRunStatus_RunningNoPower = 4,
    ThessorRunStatus_Running = 5,
    ThessorRunStatus_Stopping = 6,
    ThessorRunStatus_StopRequested = 7,
};

namespace ThessorRunStatusText {

// "Run status" + " " + the state text (translated); values outside 0-7 give the prefix alone.
QString runText(int status);
// "Record function" + " " + the record state text.
QString recordText(int record);
// The run button shows on for every value but 0 and 7.
inline bool isOn(int status)
{
    return status != ThessorRunStatus_NotStarted && status != ThessorRunStatus_StopRequested;
}

} // namespace ThessorRunStatusText
