// The backup copy of a user's data: databases are copied whole and consistent while another
// connection is in the middle of a write, and a file that cannot be copied leaves the earlier
// backup of it in place.

#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include "settings/UserDataBackup.h"

namespace {

bool exec(sqlite3 *db, const char *sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

int rowCount(const QString &file, QString *integrity)
{
    sqlite3 *db = nullptr;
    int rows = -1;
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM alarmLogInfo", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            rows = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            *integrity = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return rows;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

} // namespace

class TestUserDataBackup : public QObject
{
    Q_OBJECT

private slots:
    // The log writer holds an open write transaction with rows not yet committed: the copy
    // holds exactly the committed rows and is a sound database. A writer whose changes already
    // stand in the file keeps every reader out until it commits; the copy then fails and no
    // torn file is left.
    void databaseCopiedMidWrite_data()
    {
        QTest::addColumn<QByteArray>("journal");
        QTest::addColumn<bool>("spilled");
        QTest::addColumn<int>("rows"); // -1: not copied
        QTest::newRow("rollback journal") << QByteArray("DELETE") << false << 500;
        QTest::newRow("rollback journal, pages in the file") << QByteArray("DELETE") << true << -1;
        QTest::newRow("write-ahead log") << QByteArray("WAL") << false << 500;
        QTest::newRow("write-ahead log, pages in the log") << QByteArray("WAL") << true << 500;
    }
    void databaseCopiedMidWrite()
    {
        QFETCH(QByteArray, journal);
        QFETCH(bool, spilled);
        QFETCH(int, rows);
        QTemporaryDir user;
        QTemporaryDir target;
        const QString logs = user.filePath("logs.db");
        sqlite3 *writer = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(logs).constData(), &writer), SQLITE_OK);
        QVERIFY(exec(writer, ("PRAGMA journal_mode=" + journal).constData()));
        QVERIFY(exec(writer, "create table alarmLogInfo(id INTEGER primary key AUTOINCREMENT, Info varchar(256))"));
        QVERIFY(exec(writer, "BEGIN"));
        for (int i = 0; i < 500; ++i)
            QVERIFY(exec(writer, "INSERT INTO alarmLogInfo(Info) VALUES (hex(randomblob(100)))"));
        QVERIFY(exec(writer, "COMMIT"));
        if (spilled)
            QVERIFY(exec(writer, "PRAGMA cache_size=2")); // changed pages leave the cache early
        QVERIFY(exec(writer, "BEGIN IMMEDIATE"));
        for (int i = 0; i < 300; ++i)
            QVERIFY(exec(writer, "INSERT INTO alarmLogInfo(Info) VALUES (hex(randomblob(100)))"));

        const UserDataBackup::Result result = UserDataBackup::copy(user.path(), target.path());
        QVERIFY(exec(writer, "COMMIT"));
        sqlite3_close(writer);
        QVERIFY(!QFile::exists(target.filePath("logs.db.part")));
        if (rows < 0) {
            QCOMPARE(result.failed, QStringList{QStringLiteral("logs.db")});
            QVERIFY(!QFile::exists(target.filePath("logs.db")));
            return;
        }
        QCOMPARE(result.failed, QStringList());
        QString integrity;
        QCOMPARE(rowCount(target.filePath("logs.db"), &integrity), rows);
        QCOMPARE(integrity, QStringLiteral("ok"));
    }

    // A source file that cannot be read leaves the backup's earlier copy as it was.
    void failedCopyKeepsTheEarlierBackup()
    {
        QTemporaryDir user;
        QTemporaryDir target;
        writeFile(user.filePath("config.ini"), "[System]\nnew=1\n");
        writeFile(user.filePath("devices.db"), "this is no database");
        writeFile(target.filePath("devices.db"), "earlier backup");
        const UserDataBackup::Result result = UserDataBackup::copy(user.path(), target.path());
        QCOMPARE(result.failed, QStringList{QStringLiteral("devices.db")});
        QCOMPARE(result.copied, 1);
        QFile kept(target.filePath("devices.db"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("earlier backup"));
        QVERIFY(!QFile::exists(target.filePath("devices.db.part")));
    }
};

QTEST_MAIN(TestUserDataBackup)
#include "tst_userdatabackup.moc"
