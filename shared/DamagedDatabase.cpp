#include "DamagedDatabase.h"

#include <algorithm>

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace DamagedDatabase {

bool isDamageCode(const QString &nativeErrorCode)
{
    bool number = false;
    const int code = nativeErrorCode.toInt(&number) & 0xff;
    return number && (code == 11 /* SQLITE_CORRUPT */ || code == 26 /* SQLITE_NOTADB */);
}

TableShape shapeOf(const QString &createTableSql)
{
    static const QRegularExpression form(QStringLiteral("^\\s*CREATE\\s+TABLE\\s+(\\w+)\\s*\\((.*)\\)\\s*$"),
                                         QRegularExpression::CaseInsensitiveOption
                                             | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = form.match(createTableSql);
    if (!match.hasMatch())
        return {};
    TableShape shape;
    shape.table = match.captured(1);
    // Column definitions are split at the commas outside parentheses (VARCHAR(64) holds none,
    // a table constraint may).
    const QString body = match.captured(2);
    int depth = 0;
    int start = 0;
    const auto takeColumn = [&shape, &body](int from, int to) {
        const QString definition = body.mid(from, to - from).trimmed();
        const QString name = definition.section(QRegularExpression(QStringLiteral("\\s+")), 0, 0);
        static const QStringList constraints = {QStringLiteral("PRIMARY"), QStringLiteral("UNIQUE"),
                                                QStringLiteral("CHECK"), QStringLiteral("FOREIGN"),
                                                QStringLiteral("CONSTRAINT")};
        if (!name.isEmpty() && !constraints.contains(name.toUpper()))
            shape.columns.append(name);
    };
    for (int i = 0; i < body.size(); ++i) {
        if (body.at(i) == QLatin1Char('('))
            ++depth;
        else if (body.at(i) == QLatin1Char(')'))
            --depth;
        else if (body.at(i) == QLatin1Char(',') && depth == 0) {
            takeColumn(start, i);
            start = i + 1;
        }
    }
    takeColumn(start, body.size());
    return shape;
}

QString missingColumn(const TableShape &shape, const QSet<QString> &present)
{
    for (const QString &column : shape.columns) {
        if (!present.contains(column.toLower()))
            return column;
    }
    return QString();
}

QString copyPath(const QString &path, const QDateTime &when)
{
    const QString base = path + QStringLiteral(".damaged-") + when.toString(QStringLiteral("yyyyMMdd_hhmmss"));
    QString copy = base;
    for (int n = 2; QFileInfo::exists(copy); ++n)
        copy = base + QLatin1Char('_') + QString::number(n);
    return copy;
}

QString keepAside(const QString &path, const QDateTime &when)
{
    const QString copy = copyPath(path, when);
    if (!QFile::rename(path, copy))
        return QString();
    for (const char *suffix : {"-journal", "-wal", "-shm"})
        QFile::rename(path + QLatin1String(suffix), copy + QLatin1String(suffix));
    return copy;
}

QString shapeProblem(const QSqlDatabase &db, const QStringList &tableSql)
{
    // What the file holds besides tables: our stores make tables only, so a view or an index of
    // a table's name stands where the store's table belongs (its writes fail), and a trigger
    // of any kind may drop, fail or change the store's writes.
    QSqlQuery objects(db);
    objects.setForwardOnly(true);
    if (!objects.exec(QStringLiteral("SELECT type, name, tbl_name FROM sqlite_master")))
        return QStringLiteral("its objects cannot be listed (%1)").arg(objects.lastError().text());
    QHash<QString, QString> kinds; // lower-case name: type
    while (objects.next()) {
        const QString type = objects.value(0).toString();
        const QString name = objects.value(1).toString();
        if (type == QLatin1String("trigger"))
            return QStringLiteral("trigger %1 on %2").arg(name, objects.value(2).toString());
        kinds.insert(name.toLower(), type);
    }
    const QStringList present = db.tables(QSql::Tables);
    for (const QString &sql : tableSql) {
        const TableShape shape = shapeOf(sql);
        if (shape.table.isEmpty())
            continue;
        const QString kind = kinds.value(shape.table.toLower());
        if (!kind.isEmpty() && kind != QLatin1String("table"))
            return QStringLiteral("%1 is a %2, not a table").arg(shape.table, kind);
        const auto table = std::find_if(present.begin(), present.end(), [&shape](const QString &name) {
            return name.compare(shape.table, Qt::CaseInsensitive) == 0;
        });
        if (table == present.end())
            continue;
        QSet<QString> columns;
        const QSqlRecord record = db.record(*table);
        for (int i = 0; i < record.count(); ++i)
            columns.insert(record.fieldName(i).toLower());
        const QString missing = missingColumn(shape, columns);
        if (!missing.isEmpty())
            return QStringLiteral("table %1 has no column %2").arg(*table, missing);
    }
    return QString();
}

} // namespace DamagedDatabase
