#pragma once
// What the record-store tests share: the library started on a clean program folder with the
// administrator logged in, and direct reads and writes of the user's database files.

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include "DataTestKit.h"

// Starts the library afresh (client type `clientType`) and logs the administrator in.
inline bool restartLoggedIn(EventRecorder &events, int32_t clientType = 0)
{
    wipeLibrary();
    events.clear();
    Zabrel_Client_Init(0, &EventRecorder::callback, &events, clientType);
    return loginAndWait(events, "admin", "") == 1;
}

inline QString adminFolder()
{
    return userFolder("admin");
}

// Runs one statement on a database file through a connection of the test's own; the rows of a
// query, or an empty list. `ok` tells whether the statement ran.
inline QList<QVariantList> sqlRows(const QString &file, const QString &sql, const QVariantList &values = {},
                                   bool *ok = nullptr)
{
    QList<QVariantList> rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
        db.setDatabaseName(file);
        bool ran = db.open();
        if (ran) {
            QSqlQuery q(db);
            ran = q.prepare(sql);
            for (const QVariant &v : values)
                q.addBindValue(v);
            ran = ran && q.exec();
            while (ran && q.next()) {
                QVariantList row;
                for (int c = 0; c < q.record().count(); ++c)
                    row.append(q.value(c));
                rows.append(row);
            }
        }
        if (ok)
            *ok = ran;
    }
    QSqlDatabase::removeDatabase(QStringLiteral("peek"));
    return rows;
}

inline QVariant sqlValue(const QString &file, const QString &sql, const QVariantList &values = {})
{
    const QList<QVariantList> rows = sqlRows(file, sql, values);
    return rows.isEmpty() || rows.first().isEmpty() ? QVariant() : rows.first().first();
}
