#pragma once
// The frame every SQLite store follows: one named QSQLITE connection to one database file,
// statements that bind every value they carry, one statement at a time per connection.
//
// A database file that SQLite refuses as damaged (not a database, corrupt) is moved aside to
// <file>.damaged-yyyyMMdd_hhmmss, the client event (7, 3) names both files, and the store goes
// on with a new, empty file; so does a sound file whose tables lack columns the store needs, or that
// holds a view in place of a table or a trigger. A store whose database
// still cannot be opened (missing folder, unreadable file) raises the client event (7, 1) with the driver's error text
// and stays usable: its maps work, its statements fail, and damaged() says so.

#include <functional>

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QVariant>
#include <mutex>

// What one statement gave: its success, every row of a query (columns by position), the new
// row's id after an insert, and the driver's error on failure.
struct SqlResult
{
    bool ok = false;
    QList<QVariantList> rows;
    QVariant lastInsertId;
    QSqlError error;

    // True when the statement failed on a UNIQUE or PRIMARY KEY constraint.
    bool isConstraintViolation() const;
};

class CSqliteStore : public QObject
{
    Q_OBJECT
public:
    ~CSqliteStore() override;

    bool isOpen() const { return m_open; }
    // Whether the last open failed: the store's answers then say "damaged store".
    bool damaged() const { return m_damaged; }
    // Where the damaged file of the last open was kept (empty when it was sound).
    QString damagedCopy() const { return m_damagedCopy; }
    QString connectionName() const { return m_connectionName; }
    QString databasePath() const { return m_path; }

    // Runs one statement; `values` are bound to its placeholders in order.
    SqlResult run(const QString &sql, const QVariantList &values = {}) const;

    // Runs `body` (which calls run()) inside one transaction: committed when it returns true,
    // rolled back otherwise, so a failure in the middle leaves no partial rows.
    bool runInTransaction(const std::function<bool()> &body);

    // The database's table names.
    QStringList tables() const;

    // The declared SQL type of each column of a table, in column order (PRAGMA table_info).
    QList<QPair<QString, QString>> columnTypes(const QString &table) const;

protected:
    explicit CSqliteStore(const QString &connectionName, QObject *parent = nullptr);

    // Registers the connection and opens `path`; false (and event (7, 1)) when the file cannot
    // be opened or is not a database. `errorText` receives the driver's text. `tableSql` are the
    // store's CREATE TABLE statements: a file holding one of their tables without every column
    // the statement gives, a view in place of one, or a trigger is not this store's file and is
    // kept aside like a damaged one.
    bool openDatabase(const QString &path, QString *errorText = nullptr, const QStringList &tableSql = {});

    // Runs a CREATE TABLE statement; its failure on an existing table is expected.
    bool createTable(const QString &sql);

private:
    void closeDatabase();
    QSqlError tryOpen(const QString &path);

    QString m_connectionName;
    QString m_path;
    QSqlDatabase m_db;
    bool m_open = false;
    bool m_damaged = false;
    QString m_damagedCopy;
    mutable std::recursive_mutex m_statementLock;
};
