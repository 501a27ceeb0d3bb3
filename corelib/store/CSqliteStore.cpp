#include "CSqliteStore.h"

#include <QDebug>
#include <QMutexLocker>
#include <QSqlQuery>
#include <QSqlRecord>

#include "StoreEvents.h"
#include "OwnerOnly.h"

bool SqlResult::isConstraintViolation() const
{
    // SQLite's primary code 19 (SQLITE_CONSTRAINT) or its extended UNIQUE / PRIMARY KEY codes.
    const QString code = error.nativeErrorCode();
    return code == QLatin1String("19") || code == QLatin1String("2067") || code == QLatin1String("1555");
}

CSqliteStore::CSqliteStore(const QString &connectionName, QObject *parent)
    : QObject(parent), m_connectionName(connectionName)
{
}

CSqliteStore::~CSqliteStore()
{
    closeDatabase();
}

bool CSqliteStore::openDatabase(const QString &path, QString *errorText)
{
    QMutexLocker lock(&m_statementLock);
    closeDatabase();
    m_path = path;
    makeOwnerOnlyFile(path); // SQLite gives its journal files the database's mode
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    m_db.setDatabaseName(path);
    QString error;
    if (!m_db.open()) {
        error = m_db.lastError().text();
    } else {
        // SQLite opens lazily: a file that is not a database only fails at its first read.
        QSqlQuery probe(m_db);
        if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
            error = probe.lastError().text();
            probe = QSqlQuery();
            m_db.close();
        }
    }
    m_open = error.isEmpty();
    if (!m_open) {
        if (errorText)
            *errorText = error;
        lock.unlock();
        raiseDatabaseOpenFailed(error);
    }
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
