#pragma once
// What every SQLite file of the client does with a file it cannot use: the SQLite codes that
// mean "no sound database here", the shape a store's CREATE TABLE statement gives its table,
// and the copy a damaged file is kept as (<file>.damaged-yyyyMMdd_hhmmss, "_2" and on when
// taken), with its journal files. The library's stores and the program's log store share it.

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>

class QSqlDatabase;

namespace DamagedDatabase {

// True for a driver's native error code of SQLITE_CORRUPT or SQLITE_NOTADB (extended or not).
bool isDamageCode(const QString &nativeErrorCode);

// The table and the column names of one of our CREATE TABLE statements (empty when it is none).
struct TableShape
{
    QString table;
    QStringList columns;
};
TableShape shapeOf(const QString &createTableSql);

// The first column of `shape` that `present` (lower-case names) lacks, or an empty text.
QString missingColumn(const TableShape &shape, const QSet<QString> &present);

// Why the open database db is not of the shape its store's CREATE TABLE statements give, or an
// empty text: a table without a column its statement gives ("table T has no column C"), a view
// or an index in place of one of the tables, or any trigger (our stores make none; one may drop
// or fail the store's writes). A table the file lacks is made by the store, so it is no fault.
QString shapeProblem(const QSqlDatabase &db, const QStringList &tableSql);

// The name for a damaged copy of path made at `when`, one that does not exist yet.
QString copyPath(const QString &path, const QDateTime &when);

// Moves path (and its journal files) to copyPath(path, when); the copy's name, or an empty text
// when the file could not be moved.
QString keepAside(const QString &path, const QDateTime &when);

} // namespace DamagedDatabase
