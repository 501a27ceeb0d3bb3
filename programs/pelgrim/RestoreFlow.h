#pragma once
// The restore program's run: check the arguments, wait until the program has ended (its
// single-instance lock is free), restore the backup into the user's folder, report a failure to
// the operator, and start the program again (unless the program's caller does). What it waits
// with, how it reports and how it starts the program are hooks, so a test runs the whole flow
// without a window or a clock.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "Clock.h"
#include "ProgramLockProbe.h"

class RestoreFlow
{
public:
    struct Hooks
    {
        std::function<ProgramLockState(const QString &folder, const QString &name)> probe = probeProgramLock;
        std::function<void(int ms)> pause;                 // default: sleeps
        std::function<void(const QString &text)> report;   // default: a message box
        std::function<bool(const QString &program)> start; // default: started detached
        const Clock *clock = &Clock::system();             // stamps the kept folder; outlives the run
        // The program's caller starts it again (the run command): the flow starts nothing.
        bool startLeftToCaller = false;
    };

    static constexpr int kPollMs = 200;
    static constexpr int kEndWaitMs = 120000; // how long the program may take to end

    explicit RestoreFlow(const QString &programFolder);
    RestoreFlow(const QString &programFolder, Hooks hooks);

    // The exit code: 0 when the backup was restored, 1 when something failed (reported).
    int run(const QStringList &arguments);
    // The same with the arguments as the system passed them; one that is no valid UTF-8 is
    // reported and nothing is touched.
    int run(const QList<QByteArray> &rawArguments);

    // Whether the program's lock became free within kEndWaitMs.
    bool waitForEnd(const QString &programName);

private:
    QString m_programFolder;
    Hooks m_hooks;
};
