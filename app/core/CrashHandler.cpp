/*
 * Turns a fatal signal into a dump file and a call of the report callback. installCrashHandler and
 * prepareCrashReport do the allocating work ahead of time and leave the results in file-level
 * variables; crashFilter and crashReport later read those and write just one slot of the argument
 * vector. With crashReport as the callback, prepareCrashReport has to run before a crash,
 * otherwise no report program is started. Once the callback returns, crashFilter ends the process.
 */
#include "CrashHandler.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QFileInfo>

#include "CAppVersionInfo.h"
#include "ProgramFolder.h"

namespace {

CrashReportCallback g_callback = nullptr;
char g_dumpPath[4096] = {};
std::vector<std::string> g_reportArgs; // the first six arguments of the report program
std::string g_reportProgram;
// The report program's argument vector, built before any crash: the handler only fills in the
// report (the slot before the closing null) and allocates nothing.
std::vector<char *> g_reportArgv;

// write() may take just part of the text, so the loop goes on from where it stopped. An error or a
// zero result gives up silently.
void writeText(int fd, const char *text)
{
    size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t n = ::write(fd, text, left);
        if (n <= 0)
            return;
        text += n;
        left -= size_t(n);
    }
}

void crashFilter(int signal, siginfo_t *info, void *)
{
    char text[128];
    // With a 64-bit address the text is at most 79 characters, so it fits the buffer. Signal 11
    // gives "Exception Code:0xb".
    std::snprintf(text, sizeof(text), "Exception Code:0x%x\nException Address:0x%lx\nParam:0x%x", unsigned(signal),
                  info != nullptr ? static_cast<unsigned long>(reinterpret_cast<uintptr_t>(info->si_addr)) : 0ul,
                  info != nullptr ? unsigned(info->si_code) : 0u);
    const int fd = ::open(g_dumpPath, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd >= 0) {
        writeText(fd, "Crash of ");
        writeText(fd, g_reportArgs.size() > 1 ? g_reportArgs[1].c_str() : "program");
        writeText(fd, "\n");
        const char *name = sigdescr_np(signal); // strsignal() may translate and allocate
        writeText(fd, name != nullptr ? name : "Unknown signal");
        writeText(fd, "\n");
        writeText(fd, text);
        writeText(fd, "\nBacktrace:\n");
        void *frames[128];
        const int count = backtrace(frames, 128);
        backtrace_symbols_fd(frames, count, fd);
        ::close(fd);
    }
    // Reached even when the dump file could not be opened, so the report does not depend on it.
    if (g_callback != nullptr)
        g_callback(text);
    ::_exit(-1);
}

} // namespace

const char *crashDumpPath()
{
    return g_dumpPath;
}

int installCrashHandler(CrashReportCallback callback)
{
    g_callback = callback;
    const QByteArray path = QFile::encodeName(programFolder() + QStringLiteral("/CrashDumpFile.dmp"));
    std::snprintf(g_dumpPath, sizeof(g_dumpPath), "%s", path.constData());
    // Loads the unwinder now; the first backtrace() may allocate.
    void *frames[2];
    backtrace(frames, 2);
    static char altStack[64 * 1024];
    // A stack of its own lets the handler run when the thread that called this function has
    // overflowed its normal one.
    stack_t stack = {};
    stack.ss_sp = altStack;
    stack.ss_size = sizeof(altStack);
    sigaltstack(&stack, nullptr);
    struct sigaction action = {};
    action.sa_sigaction = crashFilter;
    // SA_RESETHAND puts the default action back on entry, so the same fault inside the handler
    // ends the process instead of entering it again.
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (int s : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        sigaction(s, &action, nullptr);
    return 1;
}

void prepareCrashReport(const char *versionGroup)
{
    const CAppVersionInfo::Block block = CAppVersionInfo::readBlock(QString::fromLatin1(versionGroup));
    const QString appName = QCoreApplication::applicationName();
    g_reportArgs = {QCoreApplication::applicationFilePath().toStdString(),
                    appName.toStdString(),
                    "20",
                    block.version.toStdString(),
                    std::to_string(block.numbers[4]),
                    block.releaseDate.toString(QStringLiteral("yyyyMMdd")).toStdString()};
    g_reportProgram = (programFolder() + QStringLiteral("/Hollick")).toStdString();
    // The vector holds raw pointers into g_reportProgram and g_reportArgs. Both must stay
    // unchanged afterwards; assigning either means building the vector again.
    g_reportArgv.clear();
    g_reportArgv.push_back(g_reportProgram.data());
    for (std::string &a : g_reportArgs)
        g_reportArgv.push_back(a.data());
    // Program, six arguments and two nulls make nine slots; crashReport fills index 7, and index 8
    // ends the list for execv.
    g_reportArgv.push_back(nullptr); // the report
    g_reportArgv.push_back(nullptr);
}

// Runs inside the crash signal's handler: no allocation, only calls that are safe there.
void crashReport(const char *text)
{
    const char *report = text != nullptr ? text : "";
    char line[512];
    std::snprintf(line, sizeof(line), "App %s Crashed, Report Error %s\n",
                  g_reportArgs.size() > 1 ? g_reportArgs[1].c_str() : "", report);
    writeText(2, line);
    if (g_reportArgv.size() < 3 || ::access(g_reportArgv.front(), X_OK) != 0)
        return;
    const pid_t pid = ::fork();
    // True in the parent and also when fork failed; either way crashFilter goes on to end the
    // process.
    if (pid != 0)
        return;
    ::setsid();
    g_reportArgv[g_reportArgv.size() - 2] = const_cast<char *>(report);
    ::execv(g_reportArgv.front(), g_reportArgv.data());
    ::_exit(127);
}
