#pragma once
// One log file that stays bounded however often its writers retry.
//
// Repeats: a message already written within the repeat window (10 minutes by default) is
// counted instead of written again. A leading time stamp ("yyyy-MM-dd hh:mm:ss.zzz ") is not
// part of what is compared. When the message comes again after the window, or when the log is
// flushed, a line "<count> more of: <message>" says how many were left out before the message
// is written anew. Up to 256 messages are remembered; the oldest is forgotten (its count
// written) to make room.
//
// Rotation: a write that would take the file past its size limit (1 MiB by default) first
// moves the file to "<name>.1", an older "<name>.1" to "<name>.2" and so on; the oldest beyond
// the kept number (3 by default) is removed. So a log never takes more than (kept + 1) times
// its limit on disk.
//
// Not thread-safe: its owner serialises the calls. Time comes from a clock that tests replace.

#include <functional>
#include <list>

#include <QByteArray>
#include <QHash>
#include <QString>

class Clock;

struct CBoundedLogLimits
{
    qint64 maxBytes = 1 << 20;
    int keptFiles = 3;
    qint64 repeatWindowMs = 10 * 60 * 1000;
    int rememberedMessages = 256;
};

class CBoundedLogFile
{
public:
    using Limits = CBoundedLogLimits;
    // Appends bytes to the file at path; false when nothing could be written.
    using Writer = std::function<bool(const QString &path, const QByteArray &bytes)>;

    explicit CBoundedLogFile(const QString &path = QString(), Limits limits = Limits(), Writer writer = Writer());
    ~CBoundedLogFile();

    void setPath(const QString &path) { m_path = path; }
    QString path() const { return m_path; }
    const Limits &limits() const { return m_limits; }

    // Appends the message as it stands (its writer adds any line end), unless it repeats.
    void append(const QByteArray &message);
    // Writes the counts of the messages left out so far.
    void flush();

    // The clock of every log (null: the system clock); it reads the steady milliseconds.
    static void setClock(const Clock *clock);
    static qint64 now();
    // The name of old file n (1 the newest).
    static QString oldFile(const QString &path, int n) { return path + QLatin1Char('.') + QString::number(n); }

private:
    struct Seen
    {
        QByteArray message;
        qint64 writtenAt;
        int leftOut;
    };
    void write(const QByteArray &bytes);
    void writeCount(const Seen &seen);
    void rotate();

    QString m_path;
    Limits m_limits;
    Writer m_writer;
    std::list<Seen> m_seen; // oldest first
    QHash<QByteArray, std::list<Seen>::iterator> m_index;
};
