#pragma once
// The logged-in user's operation and alarm log, "logs.db" in the user's folder. Callers on any
// thread queue records with addLog; a writer thread inserts them and purges rows older than the
// retention. The log pages query on their own thread, each thread through its own connection.
// See docs/app-core.md.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

#include <QDateTime>
#include <QMutex>
#include <QString>
#include <QThread>

#include "zabrel_client.h"

class Clock;

class CSqlLogManager : public QThread
{
    Q_OBJECT

public:
    // The logged-in user's log store, created (and its writer started) on first use; call it
    // only after a log-in. UnInstance stops the writer and drops the store.
    static CSqlLogManager *Instance();
    static void UnInstance();
    static bool exists();

    // A store over databasePath; the clock's local time is "now" for the purge (null: the
    // system clock; it outlives the store).
    explicit CSqlLogManager(const QString &databasePath, const Clock *clock = nullptr);
    ~CSqlLogManager() override;

    QString databasePath() const { return m_path; }

    // Queues a copy: 1, or -1 when the database could not be opened (the very first record
    // after construction is always queued).
    int addLog(Zabrel_LogInfo record);
    // Rows written so far; a failed insert is not counted. The first entry that cannot be
    // written (a failed insert, or entries dropped because the database cannot be opened) is
    // reported with logWriteFailed, once for the store's life.
    int writtenCount() const;
    // True once the writer has opened the database; false after an open failure.
    bool isOpen() const;
    // Waits until the queue is empty and the writer idle (bounded); true when it drained.
    bool waitIdle(int timeoutMs);

    // One page of the log (page move 0 first, 1 previous, 2 next), on the caller's thread:
    // queryLogInfoResult for each row, then getQueryLogInfoNumResult(page, rows found, first id,
    // last id). Sub type 0 matches every sub type; for the alarm log a sub type n matches
    // stored sub type n - 1.
    void queryLogs(int maxRows, const QDateTime &from, const QDateTime &to, int logType, int subType, int unused,
                   int pageMove);
    // Every matching row for an export: emitCreateExcel, emitGetBackupLogInfo(record, 1..n),
    // emitCloseExcel.
    void queryBackupLogs(const QDateTime &from, const QDateTime &to, int logType, int subType, int unused);

    // The date and time fields of a log record.
    static void setRecordTime(Zabrel_LogInfo *record, const QDateTime &time);
    static QDateTime recordTime(const Zabrel_LogInfo &record);

    // Rows older than this many days are deleted by the writer (at once, then every hour).
    void setLogSavingDays(int days);
    int logSavingDays() const;

signals:
    void queryLogInfoResult(Zabrel_LogInfo record);
    void getQueryLogInfoNumResult(int page, int count, int firstId, int lastId);
    void emitGetBackupLogInfo(Zabrel_LogInfo record, int index);
    void emitCreateExcel();
    void emitCloseExcel();
    void logWriteFailed(const QString &error);
    // A damaged logs.db, or one whose tables are not of this store's shape, was moved aside to
    // `copy` and the writer goes on with a new file at `path`.
    void storeDamaged(const QString &path, const QString &copy);

protected:
    void run() override;

private:
    bool openWriter(const QString &connection);
    // Opens the writer's connection on m_path: an empty text, or why the file cannot be used
    // (SQLite refuses it, or its tables lack columns); `damaged` says the file is to be moved
    // aside.
    QString tryOpenWriter(const QString &connection, bool *damaged);
    void reportWriteFailure(const QString &error);
    bool insert(const QString &connection, const Zabrel_LogInfo &record, QString *error);
    void purge(const QString &connection);
    // The connection of the calling thread (made on first use).
    QString threadConnection();
    bool selectRows(int logType, int subType, const QDateTime &from, const QDateTime &to,
                    const std::function<bool(const Zabrel_LogInfo &, int id)> &row,
                    const std::function<void()> &started = {});

    const QString m_path;
    const Clock &m_clock;
    const QString m_connectionPrefix;

    mutable std::mutex m_lock;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Zabrel_LogInfo> m_queue;
    bool m_stop = false;
    bool m_busy = false;
    bool m_firstAccepted = false;
    int m_openState = 0; // 0 not tried yet, 1 open, -1 failed
    int m_written = 0;
    int m_savingDays = 30;
    bool m_purgeRequested = true;
    bool m_failureReported = false;

    // Paging state of queryLogs (caller's thread only).
    int m_lastLogType = -1;
    int m_page = 0;
    int m_firstIds[128] = {};
    int m_lastIds[128] = {};

    QMutex m_connectionsLock;
    QStringList m_connections;
};
