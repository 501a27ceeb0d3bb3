#pragma once
// The library's error log: one text file per run, "ErrorLog/Lunvik_Error_Log_<local time>.txt"
// below the program folder. Callers only queue complete lines; the log's own thread appends
// them to the file, each followed by "\r\n", opening and closing the file for every line so
// that it stays complete while the program runs. A line that cannot be written is lost.
// The file is a bounded log (CBoundedLogFile): a line repeated by a retrying device is counted
// rather than written again, and the file is rotated at its size limit with a few old files.
// The logs of old runs are kept for the newest kKeptRuns runs only: before its first line the
// writer thread deletes the files of older runs (with their rotated files).

#include <condition_variable>
#include <functional>
#include <mutex>

#include <QDateTime>
#include <QFile>
#include <QQueue>
#include <QThread>

#include "CBoundedLogFile.h"

class CWriteLogThread : public QThread
{
    Q_OBJECT
public:
    static constexpr unsigned long kIdleWaitMs = 1000;
    static constexpr unsigned long kStopWaitMs = 10000;
    static constexpr int kKeptRuns = 20; // earlier runs whose logs are kept beside this run's

    // The log of this run, made on first use.
    static CWriteLogThread *instance();
    // The log of this run if one was made, without making it.
    static CWriteLogThread *existing();
    // Stops and deletes the log made by instance(). A thread that does not end within its bound
    // is left running with its object (never freed under it).
    static void UnInstance();
    // Stops log and deletes it when its thread ends within two waits of waitMs each; otherwise
    // leaves it allocated and running, and returns false.
    static bool release(CWriteLogThread *log, unsigned long waitMs = kStopWaitMs);

    // Appends bytes to the named file; the default opens, appends and closes it.
    using FileWriter = std::function<void(QFile &file, const QByteArray &bytes)>;

    // Makes a log in folder (created when missing) named after the given local time, with the
    // banner as its first line, and starts the writer thread.
    explicit CWriteLogThread(const QString &folder, const QDateTime &created = QDateTime::currentDateTime(),
                             FileWriter writer = FileWriter(),
                             CBoundedLogFile::Limits limits = CBoundedLogFile::Limits());
    // Stops the thread after it has written the lines already queued. Waits at most kStopWaitMs,
    // then once more as long; an owner that cannot wait for a stuck disk calls stopAndWait and
    // keeps the object when it returns false, as UnInstance does.
    ~CWriteLogThread() override;

    // Queues a complete line; returns at once. Any thread.
    void writeLine(const QString &text);
    // Queues a line on this run's log when there is one, else drops it. The library's own
    // threads log here rather than through qDebug, whose handler belongs to the host program.
    static void note(const QString &text);

    // Sets the stop flag and wakes the thread, which writes what is queued and ends; waits up to
    // waitMs for it and returns true when it ended.
    bool stopAndWait(unsigned long waitMs = kStopWaitMs);

    QString fileName() const { return m_file.fileName(); }

    // Deletes the logs of all but the newest keptRuns runs in folder other than the one whose
    // file is `current`; other files are left alone. Returns the number of files deleted.
    static int pruneOldRuns(const QString &folder, const QString &current, int keptRuns = kKeptRuns);

    static QString banner()
    {
        return QStringLiteral("--------------------->Lunvik Error Info Start<----------------------");
    }
    static QString folderIn(const QString &programFolder) { return programFolder + QStringLiteral("/ErrorLog/"); }

protected:
    void run() override;

private:
    bool m_stop = false;
    QQueue<QString> m_queue;
    QFile m_file;
    FileWriter m_writer;
    CBoundedLogFile m_log; // touched by the writer thread only
    // Standard rather than Qt primitives: the thread checker sees the wait give the lock up.
    std::mutex m_mutex;
    std::condition_variable m_wake;
};
