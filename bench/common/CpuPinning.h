#pragma once
// Pins a thread (0: the calling one), or every thread of a process, to CPUs first..first+count-1:
// the benchmarks run the program on some CPUs and the emulator on the others.

#include <sched.h>
#include <sys/types.h>

#include <QDir>
#include <QString>
#include <QtGlobal>

namespace bench {

inline bool pin(qint64 pid, int first, int count)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int c = first; c < first + count; ++c)
        CPU_SET(c, &set);
    return sched_setaffinity(pid_t(pid), sizeof set, &set) == 0;
}

// Every thread that another process has now (an affinity set on a process holds for its main
// thread alone).
inline void pinProcess(qint64 pid, int first, int count)
{
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        pin(tid.toLongLong(), first, count);
}

} // namespace bench
