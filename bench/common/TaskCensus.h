#pragma once
// What the process's threads did over a measured round, read from /proc/self/task: the decode
// threads (the player names them "kv-decode") apart from the rest, their time on a CPU and waiting for one, their
// switches, and how many CPUs the decode threads were allowed (the core packing narrows and widens that set). Sampled a
// few times a second, it tells a round that cost more CPU per frame because its decoders were spread over more cores
// from one whose threads waited, or whose other threads worked more.
//
// The census is counted in the process's CPU like the work it measures, and a whole read opens
// three files of every thread (7 ms at 64 windows): it is read at a round's two ends only, and
// the samples in between ask the kernel for the decode threads' CPU sets alone (widenDecodeCpus).

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <sched.h>
#include <unistd.h>
#include <vector>

namespace bench {

struct TaskTimes
{
    double decodeRanS = 0;
    double decodeWaitedS = 0;
    double otherRanS = 0;
    long long switches = 0; // voluntary and forced, every thread
    int decodeThreads = 0;
    int decodeCpusLow = 0;  // the fewest CPUs a decode thread was allowed
    int decodeCpusHigh = 0; // the most
    std::vector<pid_t> decodeTids;
};

class TaskCensus
{
public:
    static TaskTimes read()
    {
        TaskTimes t;
        const QStringList tasks = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &task : tasks) {
            const QString dir = QStringLiteral("/proc/self/task/") + task;
            const bool decoder = nameOf(dir) == "kv-decode";
            long long ran = 0, waited = 0;
            if (FILE *f = std::fopen(qPrintable(dir + QStringLiteral("/schedstat")), "r")) {
                if (std::fscanf(f, "%lld %lld", &ran, &waited) != 2)
                    ran = waited = 0;
                std::fclose(f);
            }
            int cpus = 0;
            QFile status(dir + QStringLiteral("/status"));
            if (status.open(QIODevice::ReadOnly)) {
                for (const QByteArray &line : status.readAll().split('\n')) {
                    if (line.startsWith("voluntary_ctxt_switches:") || line.startsWith("nonvoluntary_ctxt_switches:"))
                        t.switches += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
                    else if (line.startsWith("Cpus_allowed_list:"))
                        cpus = countCpus(line.mid(line.indexOf(':') + 1).trimmed());
                }
            }
            if (decoder) {
                t.decodeRanS += double(ran) / 1e9;
                t.decodeWaitedS += double(waited) / 1e9;
                t.decodeCpusLow = t.decodeThreads == 0 ? cpus : std::min(t.decodeCpusLow, cpus);
                t.decodeCpusHigh = std::max(t.decodeCpusHigh, cpus);
                ++t.decodeThreads;
                t.decodeTids.push_back(pid_t(task.toInt()));
            } else {
                t.otherRanS += double(ran) / 1e9;
            }
        }
        return t;
    }

    // Widens [*low, *high] to the CPU counts those threads are allowed now (threads that ended
    // are passed over).
    static void widenDecodeCpus(const std::vector<pid_t> &tids, int *low, int *high)
    {
        for (pid_t tid : tids) {
            cpu_set_t set;
            CPU_ZERO(&set);
            if (sched_getaffinity(tid, sizeof(set), &set) != 0)
                continue;
            *low = std::min(*low, CPU_COUNT(&set));
            *high = std::max(*high, CPU_COUNT(&set));
        }
    }

    // The thread ids of the process's threads of that name.
    static QStringList threadsNamed(const QByteArray &name)
    {
        QStringList named;
        const QStringList tasks = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &task : tasks)
            if (nameOf(QStringLiteral("/proc/self/task/") + task) == name)
                named << task;
        return named;
    }

    // User-mode CPU seconds of the process's threads of that name (from their stat lines).
    static double userSecondsOf(const QByteArray &name)
    {
        double ticks = 0;
        for (const QString &task : threadsNamed(name)) {
            const QList<QByteArray> fields = statFields(QStringLiteral("/proc/self/task/") + task);
            if (fields.size() > 11)
                ticks += fields.at(11).toDouble();
        }
        return ticks / double(sysconf(_SC_CLK_TCK));
    }

    // The CPU seconds, user and system, that another process has used (to the kernel's clock
    // tick); negative when it cannot be read.
    static double cpuSecondsOfProcess(qint64 pid)
    {
        const QList<QByteArray> fields = statFields(QStringLiteral("/proc/%1").arg(pid));
        if (fields.size() < 13)
            return -1;
        return (fields.at(11).toDouble() + fields.at(12).toDouble()) / double(sysconf(_SC_CLK_TCK));
    }

private:
    // The fields of dir's stat line after the command's closing parenthesis: state (field 3) is
    // the first, utime (14) the 12th, stime (15) the 13th.
    static QList<QByteArray> statFields(const QString &dir)
    {
        QFile stat(dir + QStringLiteral("/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            return {};
        const QByteArray line = stat.readAll();
        return line.mid(line.lastIndexOf(')') + 2).split(' ');
    }
    static QByteArray nameOf(const QString &dir)
    {
        QFile comm(dir + QStringLiteral("/comm"));
        return comm.open(QIODevice::ReadOnly) ? comm.readAll().trimmed() : QByteArray();
    }
    static int countCpus(const QByteArray &list)
    {
        int count = 0;
        for (const QByteArray &range : list.split(',')) {
            const int dash = range.indexOf('-');
            count += dash < 0 ? 1 : range.mid(dash + 1).toInt() - range.left(dash).toInt() + 1;
        }
        return count;
    }
};

} // namespace bench
