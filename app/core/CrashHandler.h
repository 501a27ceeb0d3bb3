#pragma once
// The crash handler of the programs: on a fatal signal it writes "CrashDumpFile.dmp" in the
// program folder (what happened and a backtrace of the crashing thread), calls the report
// callback with a short text and ends the process with exit code -1.

// The report callback gets "Exception Code:0x..\nException Address:0x..\nParam:0x.." (the
// signal, the fault address and the signal's code). It runs inside the signal handler.
using CrashReportCallback = void (*)(const char *text);

// Installs the handler for SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT. Returns 1.
int installCrashHandler(CrashReportCallback callback);

// The report callback of the programs: starts the crash-report program ("Hollick" in the
// program folder) detached with seven arguments: program file, application name, "20", the
// version text, the fifth version number, the release date (yyyyMMdd) and the report text.
// Call prepareCrashReport once after the application name is set, so the handler has nothing
// to compute.
void prepareCrashReport(const char *versionGroup = "info");
void crashReport(const char *text);

// The dump file's path.
const char *crashDumpPath();
