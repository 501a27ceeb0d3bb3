#pragma once
// Process and machine figures from /proc (or another folder laid out the same way, for tests):
// a process found by its command name, its processor time, its resident memory, and the
// machine's idle, kernel and user times.

#include <QString>

class CProcStat
{
public:
    struct MachineTimes
    {
        quint64 idle = 0;
        quint64 kernel = 0; // includes the idle time
        quint64 user = 0;
    };

    explicit CProcStat(const QString &procRoot = QStringLiteral("/proc"));

    // The lowest process id whose command name is name (this process first when it matches);
    // 0 when none.
    int findProcess(const QString &name) const;
    // Kernel plus user time of the process in milliseconds; -1 when it cannot be read.
    qint64 processTimeMs(int pid) const;
    // Resident memory in bytes; -1 when it cannot be read.
    qint64 residentBytes(int pid) const;
    // False when /proc/stat cannot be read.
    bool machineTimes(MachineTimes *times) const;
    int processorCount() const;

private:
    QString m_root;
};
