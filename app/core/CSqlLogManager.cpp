#include "CSqlLogManager.h"

#include <atomic>
#include <cstring>

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>
#include <QVariant>

#include "CGlobalLogic.h"
#include "Clock.h"
#include "DamagedDatabase.h"
#include "OwnerOnly.h"
#include "TextCodec.h"
#include "core/LunvikLog.h"

namespace {

std::atomic<CSqlLogManager *> g_instance{nullptr};

constexpr int kIdleWaitMs = 200;
constexpr qint64 kPurgeIntervalSecs = 3600;
constexpr int kPages = 128;

const char *const kTimeFormat = "yyyy-MM-dd hh:mm:ss";

const QStringList &tableSql()
{
    static const QStringList sql = {
        QStringLiteral("create table operateLogInfo(id INTEGER primary key AUTOINCREMENT,time DateTime,"
                       "DeviceID int,ChannelID int,LogType int,SubLogType int, DeviceName varchar(64),"
                       "Info varchar(256),Status int)"),
        QStringLiteral("create table alarmLogInfo(id INTEGER primary key AUTOINCREMENT, time DateTime,"
                       "DeviceID int,ChannelID int,LogType int,SubLogType int, DeviceName varchar(64),"
                       "Info varchar(256),Status int)")};
    return sql;
}

const char *tableOf(int logType)
{
    if (logType == 0)
        return "operateLogInfo";
    if (logType == 1)
        return "alarmLogInfo";
    return nullptr;
}

QString timeText(const QDateTime &t)
{
    return t.toString(QLatin1String(kTimeFormat));
}

} // namespace

void CSqlLogManager::setRecordTime(Zabrel_LogInfo *r, const QDateTime &t)
{
    r->Year = uint32_t(t.date().year());
    r->Month = uint32_t(t.date().month());
    r->Day = uint32_t(t.date().day());
    r->Hour = uint32_t(t.time().hour());
    r->Minute = uint32_t(t.time().minute());
    r->Second = uint32_t(t.time().second());
}

QDateTime CSqlLogManager::recordTime(const Zabrel_LogInfo &r)
{
    return QDateTime(QDate(int(r.Year), int(r.Month), int(r.Day)), QTime(int(r.Hour), int(r.Minute), int(r.Second)));
}

CSqlLogManager *CSqlLogManager::Instance()
{
    CSqlLogManager *store = g_instance.load();
    if (store == nullptr) {
        const QString folder = CGlobalLogic::Instance()->loginedUserFolder();
        store = new CSqlLogManager(folder.isEmpty() ? QString() : folder + QStringLiteral("/logs.db"));
        // The operator hears of a damaged file and of lost entries as of the library's stores.
        CGlobalLogic *logic = CGlobalLogic::Instance();
        QObject::connect(store, &CSqlLogManager::storeDamaged, logic, &CGlobalLogic::sayStoreDamaged);
        QObject::connect(store, &CSqlLogManager::logWriteFailed, logic, &CGlobalLogic::sayLogWriteFailed);
        g_instance.store(store);
        store->start();
    }
    return store;
}

void CSqlLogManager::UnInstance()
{
    delete g_instance.exchange(nullptr);
}

bool CSqlLogManager::exists()
{
    return g_instance.load() != nullptr;
}

CSqlLogManager::CSqlLogManager(const QString &databasePath, const Clock *clock)
    : m_path(databasePath)
    , m_clock(clock ? *clock : Clock::system())
    , m_connectionPrefix(QStringLiteral("logs-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
}

CSqlLogManager::~CSqlLogManager()
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_stop = true;
    }
    m_wake.notify_all();
    if (!wait(QDeadlineTimer(5000))) {
        qCWarning(lcLvCore) << "CSqlLogManager: the writer is still busy, waiting for it";
        wait();
    }
    QMutexLocker guard(&m_connectionsLock);
    for (const QString &name : std::as_const(m_connections))
        QSqlDatabase::removeDatabase(name);
}

int CSqlLogManager::addLog(Zabrel_LogInfo record)
{
    std::lock_guard<std::mutex> guard(m_lock);
    // Refused once the writer knows the database cannot be opened; until it knows, entries
    // wait in the queue (the first one is always taken).
    if (m_openState < 0 && m_firstAccepted)
        return -1;
    m_firstAccepted = true;
    m_queue.push_back(record);
    m_wake.notify_one();
    return 1;
}

int CSqlLogManager::writtenCount() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_written;
}

bool CSqlLogManager::isOpen() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_openState > 0;
}

bool CSqlLogManager::waitIdle(int timeoutMs)
{
    std::unique_lock<std::mutex> guard(m_lock);
    return m_idle.wait_for(guard, std::chrono::milliseconds(timeoutMs),
                           [this] { return (m_queue.empty() && !m_busy) || m_openState < 0 || m_stop; });
}

void CSqlLogManager::setLogSavingDays(int days)
{
    // Woken under the lock (as addLog does): the destructor, which takes the lock before it ends
    // the writer, never destroys the wake-up while a caller's notify is still in it.
    std::lock_guard<std::mutex> guard(m_lock);
    m_savingDays = days;
    m_purgeRequested = true;
    m_wake.notify_one();
}

int CSqlLogManager::logSavingDays() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_savingDays;
}

QString CSqlLogManager::tryOpenWriter(const QString &connection, bool *damaged)
{
    *damaged = false;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    db.setDatabaseName(m_path);
    if (!db.open())
        return db.lastError().text();
    // SQLite opens lazily: a file that is not a database only fails at its first read.
    QSqlQuery probe(db);
    if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
        *damaged = DamagedDatabase::isDamageCode(probe.lastError().nativeErrorCode());
        return probe.lastError().text();
    }
    const QString problem = DamagedDatabase::shapeProblem(db, tableSql());
    *damaged = !problem.isEmpty();
    return problem;
}

bool CSqlLogManager::openWriter(const QString &connection)
{
    if (m_path.isEmpty())
        return false; // nobody logged in: there is no log to write
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    // The user's alone, as the other stores: SQLite gives its journal files the database's mode.
    makeOwnerOnlyFile(m_path);
    bool damaged = false;
    QString error = tryOpenWriter(connection, &damaged);
    if (!error.isEmpty() && damaged) {
        // Kept beside with its time in the name, like the library's stores, and a new file
        // is started.
        QSqlDatabase::database(connection, false).close();
        QSqlDatabase::removeDatabase(connection);
        const QString copy = DamagedDatabase::keepAside(m_path, QDateTime::currentDateTime());
        if (!copy.isEmpty()) {
            qCWarning(lcLvCore) << "CSqlLogManager:" << m_path << "was damaged (" << error << "), kept as" << copy;
            emit storeDamaged(m_path, copy);
            makeOwnerOnlyFile(m_path);
            error = tryOpenWriter(connection, &damaged);
        }
    }
    if (!error.isEmpty()) {
        qCWarning(lcLvCore) << "CSqlLogManager: cannot open" << m_path << error;
        reportWriteFailure(error);
        return false;
    }
    QSqlDatabase db = QSqlDatabase::database(connection, false);
    QSqlQuery query(db);
    // Fails harmlessly when the table exists.
    for (const QString &sql : tableSql())
        query.exec(sql);
    query.exec(QStringLiteral("PRAGMA busy_timeout = 5000"));
    return true;
}

void CSqlLogManager::reportWriteFailure(const QString &error)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_failureReported)
            return;
        m_failureReported = true;
    }
    emit logWriteFailed(error);
}

bool CSqlLogManager::insert(const QString &connection, const Zabrel_LogInfo &r, QString *error)
{
    const char *table = tableOf(int(r.LogType));
    if (table == nullptr)
        return true; // other log types are not stored
    QSqlQuery query(QSqlDatabase::database(connection, false));
    query.prepare(QStringLiteral("INSERT INTO %1(time,DeviceID,ChannelID,LogType,SubLogType,DeviceName,Info,Status)"
                                 "VALUES (:time,:DeviceID,:ChannelID,:LogType,:SubLogType,:DeviceName,:Info,:Status)")
                      .arg(QLatin1String(table)));
    const bool alarm = r.LogType == 1;
    query.bindValue(QStringLiteral(":time"), timeText(recordTime(r)));
    query.bindValue(QStringLiteral(":DeviceID"), int(r.DeviceID));
    query.bindValue(QStringLiteral(":ChannelID"), int(r.ChannelID));
    query.bindValue(QStringLiteral(":LogType"), int(r.LogType));
    query.bindValue(QStringLiteral(":SubLogType"), int(r.SubLogType));
    query.bindValue(QStringLiteral(":DeviceName"), fromLocalField(r.DeviceName, sizeof(r.DeviceName)));
    query.bindValue(QStringLiteral(":Info"), alarm ? QString() : fromLocalField(r.Info, sizeof(r.Info)));
    query.bindValue(QStringLiteral(":Status"), alarm ? int(r.Status) : 0);
    if (!query.exec()) {
        *error = query.lastError().text();
        return false;
    }
    return true;
}

void CSqlLogManager::purge(const QString &connection)
{
    int days;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        days = m_savingDays;
    }
    if (days < 1)
        return;
    const QString limit = timeText(m_clock.localTime().addDays(-days));
    QSqlDatabase db = QSqlDatabase::database(connection, false);
    for (const char *table : {"operateLogInfo", "alarmLogInfo"}) {
        QSqlQuery query(db);
        query.prepare(QStringLiteral("DELETE FROM %1 WHERE time < :limit").arg(QLatin1String(table)));
        query.bindValue(QStringLiteral(":limit"), limit);
        if (!query.exec())
            qCWarning(lcLvCore) << "CSqlLogManager: purge of" << table << "failed:" << query.lastError().text();
    }
}

void CSqlLogManager::run()
{
    const QString connection = m_connectionPrefix + QStringLiteral("-writer");
    const bool opened = openWriter(connection);
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_openState = opened ? 1 : -1;
        if (!opened && !m_queue.empty()) {
            qCWarning(lcLvCore) << "CSqlLogManager:" << m_queue.size() << "log entries were not written";
            m_queue.clear();
        }
    }
    m_idle.notify_all();
    if (opened) {
        QDateTime lastPurge;
        for (;;) {
            Zabrel_LogInfo record{};
            bool haveRecord = false;
            bool doPurge = false;
            {
                std::unique_lock<std::mutex> guard(m_lock);
                m_busy = false;
                if (m_queue.empty())
                    m_idle.notify_all();
                m_wake.wait_for(guard, std::chrono::milliseconds(kIdleWaitMs),
                                [this] { return m_stop || !m_queue.empty() || m_purgeRequested; });
                if (m_stop && m_queue.empty())
                    break;
                const QDateTime now = m_clock.localTime();
                if (m_purgeRequested || !lastPurge.isValid() || lastPurge.secsTo(now) >= kPurgeIntervalSecs) {
                    m_purgeRequested = false;
                    doPurge = true;
                    lastPurge = now;
                }
                if (!m_queue.empty()) {
                    record = m_queue.front();
                    m_queue.pop_front();
                    haveRecord = true;
                }
                m_busy = haveRecord || doPurge;
            }
            if (doPurge)
                purge(connection);
            if (haveRecord) {
                QString error;
                const bool ok = insert(connection, record, &error);
                if (!ok) {
                    qCWarning(lcLvCore) << "CSqlLogManager: a log entry was not written:" << error;
                    reportWriteFailure(error);
                }
                std::lock_guard<std::mutex> guard(m_lock);
                if (ok && tableOf(int(record.LogType)) != nullptr)
                    ++m_written;
            }
        }
    }
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_busy = false;
    }
    m_idle.notify_all();
    QSqlDatabase::database(connection, false).close();
    QSqlDatabase::removeDatabase(connection);
}

QString CSqlLogManager::threadConnection()
{
    const QString name = m_connectionPrefix + QStringLiteral("-reader-")
                         + QString::number(quintptr(QThread::currentThreadId()), 16);
    if (!QSqlDatabase::contains(name)) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(m_path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        QMutexLocker guard(&m_connectionsLock);
        m_connections.append(name);
    }
    QSqlDatabase db = QSqlDatabase::database(name);
    return db.isOpen() ? name : QString();
}

bool CSqlLogManager::selectRows(int logType, int subType, const QDateTime &from, const QDateTime &to,
                                const std::function<bool(const Zabrel_LogInfo &, int id)> &row,
                                const std::function<void()> &started)
{
    const char *table = tableOf(logType);
    const QString connection = m_path.isEmpty() ? QString() : threadConnection();
    if (table == nullptr || connection.isEmpty())
        return false;
    QString sql = QStringLiteral("SELECT id,time,DeviceID,ChannelID,LogType,SubLogType,DeviceName,Info,Status FROM %1 "
                                 "WHERE time >= :from AND time <= :to AND LogType = :type")
                      .arg(QLatin1String(table));
    if (subType != 0)
        sql += QStringLiteral(" AND SubLogType = :sub");
    sql += QStringLiteral(" ORDER BY id");
    QSqlQuery query(QSqlDatabase::database(connection));
    query.prepare(sql);
    query.bindValue(QStringLiteral(":from"), timeText(from));
    query.bindValue(QStringLiteral(":to"), timeText(to));
    query.bindValue(QStringLiteral(":type"), logType);
    if (subType != 0)
        query.bindValue(QStringLiteral(":sub"), logType == 1 ? subType - 1 : subType);
    if (!query.exec())
        return false;
    if (started)
        started();
    while (query.next()) {
        Zabrel_LogInfo r{};
        const int id = query.value(0).toInt();
        setRecordTime(&r, QDateTime::fromString(query.value(1).toString(), QLatin1String(kTimeFormat)));
        r.DeviceID = query.value(2).toUInt();
        r.ChannelID = query.value(3).toUInt();
        r.LogType = query.value(4).toUInt();
        r.SubLogType = query.value(5).toUInt();
        copyToField(r.DeviceName, sizeof(r.DeviceName), query.value(6).toString());
        copyToField(r.Info, 65, query.value(7).toString()); // the first 64 bytes
        r.Status = query.value(8).toUInt();
        if (!row(r, id))
            break;
    }
    return true;
}

void CSqlLogManager::queryLogs(int maxRows, const QDateTime &from, const QDateTime &to, int logType, int subType, int,
                               int pageMove)
{
    if (logType != m_lastLogType || pageMove == 0) {
        m_lastLogType = logType;
        m_page = 0;
        std::memset(m_firstIds, 0, sizeof(m_firstIds));
        std::memset(m_lastIds, 0, sizeof(m_lastIds));
    } else if (pageMove == 2 && m_page + 1 < kPages) {
        ++m_page;
        m_firstIds[m_page] = m_firstIds[m_page - 1];
        m_lastIds[m_page] = m_lastIds[m_page - 1];
    } else if (pageMove == 1 && m_page > 0) {
        m_firstIds[m_page] = 0;
        m_lastIds[m_page] = 0;
        --m_page;
    }
    const int afterId = pageMove == 2 ? m_lastIds[m_page] : 0;
    const int fromId = pageMove == 1 ? m_firstIds[m_page] : 0;
    int found = 0;
    bool first = true;
    selectRows(logType, subType, from, to, [&](const Zabrel_LogInfo &r, int id) {
        if ((pageMove == 2 && id <= afterId) || (pageMove == 1 && id < fromId))
            return true;
        if (found >= maxRows)
            return false;
        if (first)
            m_firstIds[m_page] = id;
        first = false;
        m_lastIds[m_page] = id;
        ++found;
        emit queryLogInfoResult(r);
        return true;
    });
    emit getQueryLogInfoNumResult(m_page, found, m_firstIds[m_page], m_lastIds[m_page]);
}

void CSqlLogManager::queryBackupLogs(const QDateTime &from, const QDateTime &to, int logType, int subType, int)
{
    int index = 0;
    selectRows(
        logType, subType, from, to,
        [&](const Zabrel_LogInfo &r, int) {
            emit emitGetBackupLogInfo(r, ++index);
            return true;
        },
        [this] { emit emitCreateExcel(); });
    emit emitCloseExcel();
}
