#include "CSqliteStore.h"

#include <algorithm>

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>

#include "DamagedDatabase.h"
#include "OwnerOnly.h"
#include "StoreEvents.h"

bool SqlResult::isConstraintViolation() const
{
    // SQLite's primary code 19 (SQLITE_CONSTRAINT) or its extended UNIQUE / PRIMARY KEY codes.
    const QString code = error.nativeErrorCode();
    return code == QLatin1String("19") || code == QLatin1String("2067") || code == QLatin1String("1555");
}

CSqliteStore::CSqliteStore(const QString &connectionName, QObject *parent)
    : QObject(parent)
    , m_connectionName(connectionName)
{
}

CSqliteStore::~CSqliteStore()
{
    closeDatabase();
}

QSqlError CSqliteStore::tryOpen(const QString &path)
{
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    m_db.setDatabaseName(path);
    if (!m_db.open())
        return m_db.lastError();
    // SQLite opens lazily: a file that is not a database only fails at its first read.
    QSqlQuery probe(m_db);
    if (probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")))
        return QSqlError();
    QSqlError error = probe.lastError();
    probe = QSqlQuery();
    closeDatabase();
    return error;
}

bool CSqliteStore::openDatabase(const QString &path, QString *errorText, const QStringList &tableSql)
{
    QMutexLocker lock(&m_statementLock);
    closeDatabase();
    m_path = path;
    m_damagedCopy.clear();
    makeOwnerOnlyFile(path); // SQLite gives its journal files the database's mode
    QSqlError error = tryOpen(path);
    // A file SQLite refuses, or a sound one whose tables are not of this store's shape (another
    // program's or version's file), is kept beside with its time in the name, and a new one is
    // started.
    QString reason;
    if (error.isValid() && DamagedDatabase::isDamageCode(error.nativeErrorCode()))
        reason = error.text();
    else if (!error.isValid())
        reason = DamagedDatabase::shapeProblem(m_db, tableSql);
    if (!reason.isEmpty()) {
        closeDatabase();
        const QString copy = DamagedDatabase::keepAside(path, QDateTime::currentDateTime());
        if (!copy.isEmpty()) {
            m_damagedCopy = copy;
            noteStoreLine(
                QStringLiteral("%1: %2 was damaged (%3), kept as %4").arg(m_connectionName, path, reason, copy));
            makeOwnerOnlyFile(path);
            error = tryOpen(path);
        } else if (!error.isValid()) {
            error = QSqlError(reason, path, QSqlError::ConnectionError);
        }
    }
    m_open = !error.isValid();
    m_damaged = !m_open;
    if (!m_open && errorText)
        *errorText = error.text();
    lock.unlock();
    if (!m_damagedCopy.isEmpty())
        raiseStoreDamaged(path, m_damagedCopy);
    if (!m_open)
        raiseDatabaseOpenFailed(error.text());
    return m_open;
}

void CSqliteStore::closeDatabase()
{
    if (!m_db.isValid())
        return;
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
    m_open = false;
}

bool CSqliteStore::createTable(const QString &sql)
{
    const SqlResult r = run(sql);
    if (!r.ok)
        noteStoreLine(QStringLiteral("%1 create table: %2").arg(m_connectionName, r.error.text()));
    return r.ok;
}

SqlResult CSqliteStore::run(const QString &sql, const QVariantList &values) const
{
    SqlResult result;
    QMutexLocker lock(&m_statementLock);
    if (!m_open) {
        result.error = QSqlError(QStringLiteral("database not open"), m_path, QSqlError::ConnectionError);
        return result;
    }
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!query.prepare(sql)) {
        result.error = query.lastError();
        return result;
    }
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        result.error = query.lastError();
        return result;
    }
    result.ok = true;
    result.lastInsertId = query.lastInsertId();
    if (query.isSelect()) {
        const int columns = query.record().count();
        while (query.next()) {
            QVariantList row;
            row.reserve(columns);
            for (int c = 0; c < columns; ++c)
                row.append(query.value(c));
            result.rows.append(row);
        }
    }
    return result;
}

bool CSqliteStore::runInTransaction(const std::function<bool()> &body)
{
    QMutexLocker lock(&m_statementLock);
    if (!m_open || !m_db.transaction())
        return false;
    if (body() && m_db.commit())
        return true;
    m_db.rollback();
    return false;
}

QStringList CSqliteStore::tables() const
{
    QMutexLocker lock(&m_statementLock);
    return m_open ? m_db.tables(QSql::Tables) : QStringList();
}

QList<QPair<QString, QString>> CSqliteStore::columnTypes(const QString &table) const
{
    QList<QPair<QString, QString>> columns;
    // A table name cannot be bound; it comes from the store's own table list, quoted as an
    // identifier all the same.
    QString quoted = table;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    const SqlResult r = run(QStringLiteral("PRAGMA table_info(\"%1\")").arg(quoted));
    for (const QVariantList &row : r.rows) {
        if (row.size() >= 3)
            columns.append({row.at(1).toString(), row.at(2).toString()});
    }
    return columns;
}
