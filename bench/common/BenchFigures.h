#pragma once
// Shared by the benchmarks: repeated runs summed up as median and range, the figure lines that
// scripts/bench.sh gathers into one table, and readings of the process from /proc.
//
// A figure line is "FIGURE<TAB>name<TAB>value<TAB>target<TAB>load<TAB>verdict", where load is the
// machine's one-minute load average when the figure was taken (other work on the machine skews
// figures) and verdict says whether the figure meets its target: "met", "MISSED", or "-" for a
// figure without a target.

#include <QDir>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace bench {

struct Runs
{
    std::vector<double> values;
    void add(double v) { values.push_back(v); }
    bool empty() const { return values.empty(); }
    double median() const
    {
        if (values.empty())
            return 0;
        std::vector<double> v = values;
        std::sort(v.begin(), v.end());
        return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    }
    double low() const { return values.empty() ? 0 : *std::min_element(values.begin(), values.end()); }
    double high() const { return values.empty() ? 0 : *std::max_element(values.begin(), values.end()); }
    // "median (low-high, n runs) unit"
    QString text(const char *format, const char *unit) const
    {
        const QString m = QString::asprintf(format, median());
        if (values.size() < 2)
            return QStringLiteral("%1 %2").arg(m, QString::fromUtf8(unit)).trimmed();
        return QStringLiteral("%1 %2 (%3-%4, %5 runs)")
            .arg(m, QString::fromUtf8(unit), QString::asprintf(format, low()), QString::asprintf(format, high()))
            .arg(values.size());
    }
};

inline double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

inline double loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    return f.readAll().split(' ').value(0).toDouble();
}

enum class Verdict { None, Met, Missed };

inline Verdict verdict(bool met)
{
    return met ? Verdict::Met : Verdict::Missed;
}

inline void figure(const QString &name, const QString &value, const QString &target, Verdict verdict = Verdict::None)
{
    const char *word = verdict == Verdict::Met ? "met" : verdict == Verdict::Missed ? "MISSED" : "-";
    std::printf("FIGURE\t%s\t%s\t%s\t%.1f\t%s\n", qPrintable(name), qPrintable(value), qPrintable(target),
                loadAverage(), word);
    std::fflush(stdout);
}

inline double cpuSeconds(int who = RUSAGE_SELF)
{
    rusage u{};
    getrusage(who, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// User-mode CPU time only: the instructions of the process's own code and libraries, without
// the time the kernel spends on its system calls.
inline double userCpuSeconds(int who = RUSAGE_SELF)
{
    rusage u{};
    getrusage(who, &u);
    return double(u.ru_utime.tv_sec) + double(u.ru_utime.tv_usec) / 1e6;
}

inline long statusKiB(const char *key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLong();
    return 0;
}

// Resident memory of this process in KiB.
inline long residentKiB()
{
    return statusKiB("VmRSS");
}

// Resident private (anonymous) memory in KiB: the heap, stacks and mappings of the process's
// own data, without the code pages of the libraries it loaded.
inline long anonResidentKiB()
{
    return statusKiB("RssAnon");
}

// Voluntary context switches of every thread of the process but the calling one: each is a
// sleep of a thread that something had to wake.
inline long threadWakeUps(long selfTid)
{
    long sum = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (tid.toLong() == selfTid)
            continue;
        QFile status(tasks.filePath(tid + QStringLiteral("/status")));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("voluntary_ctxt_switches:"))
                sum += line.mid(24).trimmed().toLong();
    }
    return sum;
}

} // namespace bench
