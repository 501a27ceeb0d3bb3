/*
 * Reads process and machine figures from the text files below a proc directory given to the
 * constructor. Each query reads its file afresh and keeps no state, so the time counters are
 * running totals. Failure shows as 0, -1 or false, depending on the method.
 */
#include "CProcStat.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QThread>

namespace {
QByteArray readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}
} // namespace

CProcStat::CProcStat(const QString &procRoot)
    : m_root(procRoot)
{
}

int CProcStat::findProcess(const QString &name) const
{
    if (name.isEmpty())
        return 0;
    // The kernel keeps at most 15 bytes of a name in comm, so a longer name finds nothing.
    const QByteArray wanted = name.toLocal8Bit();
    auto commOf = [&](const QString &pid) {
        return readFile(m_root + QLatin1Char('/') + pid + QStringLiteral("/comm")).trimmed();
    };
    // With the real /proc, this process wins over others of the same name; otherwise the lowest
    // pid does.
    if (m_root == QLatin1String("/proc") && commOf(QString::number(getpid())) == wanted)
        return int(getpid());
    int best = 0;
    const QStringList entries = QDir(m_root).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool numeric = false;
        const int pid = entry.toInt(&numeric);
        if (!numeric || pid <= 0 || (best && pid >= best))
            continue;
        if (commOf(entry) == wanted)
            best = pid;
    }
    return best;
}

qint64 CProcStat::processTimeMs(int pid) const
{
    if (pid <= 0)
        return -1;
    const QByteArray stat = readFile(QStringLiteral("%1/%2/stat").arg(m_root).arg(pid));
    // The command name is in parentheses and may hold blanks: fields count from after it.
    const int close = stat.lastIndexOf(')');
    if (close < 0)
        return -1;
    // Skips the parenthesis and the blank: "42 (a b) S 1" leaves "S" as field 0.
    const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
    // After the name: state(0) ... utime is field 14 of the whole line, that is index 11 here.
    if (fields.size() < 13)
        return -1;
    // User time plus system time, the field after it.
    const qint64 ticks = fields.at(11).toLongLong() + fields.at(12).toLongLong();
    const long hz = sysconf(_SC_CLK_TCK);
    // At 100 ticks per second, 250 ticks give 2500 ms.
    return ticks * 1000 / (hz > 0 ? hz : 100);
}

qint64 CProcStat::residentBytes(int pid) const
{
    if (pid <= 0)
        return -1;
    const QByteArray status = readFile(QStringLiteral("%1/%2/status").arg(m_root).arg(pid));
    for (const QByteArray &line : status.split('\n')) {
        if (line.startsWith("VmRSS:")) {
            // The value is in kB: "VmRSS: 1234 kB" gives 1234 * 1024 = 1263616 bytes. A process
            // without this line gives -1.
            const QList<QByteArray> parts = line.mid(6).simplified().split(' ');
            if (!parts.isEmpty())
                return parts.first().toLongLong() * 1024;
        }
    }
    return -1;
}

bool CProcStat::machineTimes(MachineTimes *times) const
{
    const QByteArray stat = readFile(m_root + QStringLiteral("/stat"));
    const int end = stat.indexOf('\n');
    const QByteArray line = stat.left(end < 0 ? stat.size() : end).simplified();
    // The blank picks the line for all processors, not "cpu0".
    if (!line.startsWith("cpu "))
        return false;
    const QList<QByteArray> f = line.split(' ');
    if (f.size() < 5)
        return false;
    // Columns that a kernel does not report count as 0.
    auto at = [&](int i) { return i < f.size() ? f.at(i).toULongLong() : 0ull; };
    // user nice system idle iowait irq softirq steal
    times->user = at(1) + at(2);
    times->idle = at(4) + at(5);
    // Kernel time includes idle time, so user + kernel is the total: user 30, system 10 and idle
    // 60 give kernel 70 and a total of 100.
    times->kernel = at(3) + at(6) + at(7) + at(8) + times->idle;
    return true;
}

int CProcStat::processorCount() const
{
    const long n = sysconf(_SC_NPROCESSORS_ONLN);
    return n > 0 ? int(n) : QThread::idealThreadCount();
}
