// logs.db: written from two threads at once, read back page by page with the counts the pages
// show, purged by age under an injected clock, and a failed insert reported, not counted.

#include <cstring>
#include <thread>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include "ManualClock.h"
#include "OwnerOnlyModes.h"
#include "ProgramFolder.h"
#include "core/CSqlLogManager.h"

namespace {

// Drives CSqlLogManager against a real logs.db, with records built by entry(): the struct is
// zeroed and at most sizeof(Info) - 1 bytes are copied, so the text stays zero-terminated. A test
// starts a store, hands it records through addLog() and calls waitIdle() before it counts, because
// a writer inside the store does the inserts. Results come back as signals, caught by spies that
// must exist before the call they watch. Type 0 goes to the operation log, type 1 to the alarm
// log. The tests share dbPath and base, and init() clears the file between them.
Zabrel_LogInfo entry(int logType, int subType, const QDateTime &t, int device, const char *info = "")
{
    Zabrel_LogInfo r{};
    r.LogType = uint32_t(logType);
    r.SubLogType = uint32_t(subType);
    CSqlLogManager::setRecordTime(&r, t);
    r.DeviceID = uint32_t(device);
    std::strncpy(r.Info, info, sizeof(r.Info) - 1);
    r.Status = 1;
    return r;
}

} // namespace

class TestSqlLogManager : public QObject
{
    Q_OBJECT

    QString dbPath;
    // Ranges and ages are worked out from this fixed time. The last entry of each writer in
    // twoWritersAndPagedQueries() lies at base plus 149 seconds, the oldest one in purgeByAge() at
    // base plus 1 day.
    const QDateTime base = QDateTime(QDate(2026, 3, 5), QTime(7, 8, 9));

private slots:
    // Qt Test calls this before each test function and each data row. It removes logs.db and
    // nothing beside it, so tests that leave other files in the folder clear those themselves.
    void init()
    {
        dbPath = programFolder() + QStringLiteral("/data/users/admin/logs.db");
        QDir().mkpath(programFolder() + QStringLiteral("/data/users/admin"));
        QFile::remove(dbPath);
    }

    void twoWritersAndPagedQueries()
    {
        CSqlLogManager store(dbPath);
        store.start();
        constexpr int kEach = 150;
        // Each thread writes one log type: 150 entries one second apart, with sub types cycling
        // through 1, 2 and 3, so that each sub type occurs 50 times per log.
        auto writer = [&](int logType) {
            for (int i = 0; i < kEach; ++i)
                QCOMPARE(store.addLog(entry(logType, i % 3 + 1, base.addSecs(i), i, "info")), 1);
        };
        std::thread a(writer, 0);
        std::thread b(writer, 1);
        a.join();
        b.join();
        // The wait has to follow both joins. Before them a writer could still add entries after
        // the store had gone idle, and the count of 300 would be a matter of timing.
        QVERIFY(store.waitIdle(30000));
        QCOMPARE(store.writtenCount(), 2 * kEach);

        QSignalSpy rows(&store, &CSqlLogManager::queryLogInfoResult);
        QSignalSpy counts(&store, &CSqlLogManager::getQueryLogInfoNumResult);
        // One second past the last entry, so all 150 rows of a log lie in the range and the page
        // size alone limits what a query returns.
        const QDateTime to = base.addSecs(kEach);
        // The last argument moves through the pages: 0 starts at the first, 2 goes forward, 1 goes
        // back. Sub type 0 and device -1 leave those two unfiltered. The spies are read right
        // after the call, so the rows have to be emitted before queryLogs() returns.
        store.queryLogs(128, base, to, 0, 0, -1, 0);
        QCOMPARE(rows.size(), 128);
        QCOMPARE(counts.last().at(1).toInt(), 128);
        // The count signal carries the page index, the rows found, the first id and the last id.
        // The last id is kept to prove that the next page begins beyond it.
        const int lastId = counts.last().at(3).toInt();
        rows.clear();
        store.queryLogs(128, base, to, 0, 0, -1, 2); // next page: the 22 rows after the first 128
        QCOMPARE(rows.size(), kEach - 128);
        QCOMPARE(counts.last().at(0).toInt(), 1);
        QCOMPARE(counts.last().at(1).toInt(), kEach - 128); // rows found, not the page size
        QVERIFY(counts.last().at(2).toInt() > lastId);
        rows.clear();
        store.queryLogs(128, base, to, 0, 0, -1, 1); // back to the first page
        QCOMPARE(rows.size(), 128);
        QCOMPARE(counts.last().at(0).toInt(), 0);

        // Alarm log: sub type n asks for stored sub type n - 1; info is not stored there.
        rows.clear();
        store.queryLogs(500, base, to, 1, 3, -1, 0);
        // Asking for sub type 3 finds the entries stored with 2, which are those with i = 1, 4,
        // ... 148: 50 rows.
        QCOMPARE(rows.size(), kEach / 3);
        for (const QList<QVariant> &r : std::as_const(rows)) {
            const Zabrel_LogInfo log = r.at(0).value<Zabrel_LogInfo>();
            QCOMPARE(log.SubLogType, 2u);
            QCOMPARE(log.Info[0], '\0');
            QCOMPARE(log.Status, 1u);
        }
        QCOMPARE(counts.last().at(1).toInt(), kEach / 3);

        QSignalSpy created(&store, &CSqlLogManager::emitCreateExcel);
        QSignalSpy backup(&store, &CSqlLogManager::emitGetBackupLogInfo);
        QSignalSpy closed(&store, &CSqlLogManager::emitCloseExcel);
        // A backup has no pages. It opens once, sends one signal per row with the total of 150 as
        // second argument, and closes once.
        store.queryBackupLogs(base, to, 0, 0, -1);
        QCOMPARE(created.size(), 1);
        QCOMPARE(backup.size(), kEach);
        QCOMPARE(backup.last().at(1).toInt(), kEach);
        QCOMPARE(closed.size(), 1);
    }

    void longInfoAndOtherLogTypes()
    {
        CSqlLogManager store(dbPath);
        store.start();
        const QByteArray hundred(100, 'a');
        QCOMPARE(store.addLog(entry(0, 1, base, 1, hundred.constData())), 1);
        QCOMPARE(store.addLog(entry(2, 1, base, 1)), 1); // accepted, never stored
        QVERIFY(store.waitIdle(30000));
        QCOMPARE(store.writtenCount(), 1);
        QSignalSpy rows(&store, &CSqlLogManager::queryLogInfoResult);
        // Start and end are the same instant and the row is still found, so both ends of a range
        // are inclusive.
        store.queryLogs(10, base, base, 0, 0, -1, 0);
        QCOMPARE(rows.size(), 1);
        // Of the 100 characters written, 64 come back.
        QCOMPARE(QByteArray(rows.at(0).at(0).value<Zabrel_LogInfo>().Info), hundred.left(64));
    }

    void purgeByAge()
    {
        QDateTime now = base.addDays(100);
        // The store keeps using the clock through the pointer it is given, so the clock is
        // declared first and destroyed after the store.
        ManualClock clock(now);
        CSqlLogManager store(dbPath, &clock);
        store.start();
        // The parity of the age picks the log: 0 and 10 go to the operation log, 29, 31, 45 and 99
        // to the alarm log. With 30 days kept, one entry on either side of the limit (29 and 31)
        // shows where it cuts.
        for (int age : {0, 10, 29, 31, 45, 99})
            store.addLog(entry(age % 2, 1, now.addDays(-age), age));
        QVERIFY(store.waitIdle(30000));
        store.setLogSavingDays(30);
        // The purge may run after setLogSavingDays() has returned, so the queries are repeated
        // until the rows agree. Even age 99 lies after base and would be counted if it were still
        // there; ages 0, 10 and 29 make the 3.
        QVERIFY(QTest::qWaitFor(
            [&] {
                QSignalSpy rows(&store, &CSqlLogManager::queryLogInfoResult);
                store.queryLogs(100, base, now, 0, 0, -1, 0);
                store.queryLogs(100, base, now, 1, 0, -1, 0);
                return rows.size() == 3;
            },
            30000));
        // An hour later by the clock the writer purges again on its own.
        store.addLog(entry(0, 1, now.addDays(-20), 20));
        QVERIFY(store.waitIdle(30000));
        // The jump turns age 29 into 44 and age 20 into 35, both past the limit, without another
        // call to setLogSavingDays().
        clock.setWallTime(now.addDays(15));
        QVERIFY(QTest::qWaitFor(
            [&] {
                QSignalSpy rows(&store, &CSqlLogManager::queryLogInfoResult);
                store.queryLogs(100, base, now.addDays(15), 0, 0, -1, 0);
                store.queryLogs(100, base, now.addDays(15), 1, 0, -1, 0);
                return rows.size() == 2; // ages 0 and 10 are now 15 and 25 days old; 20 is 35
            },
            30000));
    }

    void failedInsertIsReported()
    {
        CSqlLogManager store(dbPath);
        store.start();
        // This entry makes sure that the file and its tables exist and that the store has them
        // open before the table is dropped underneath it.
        QVERIFY(store.addLog(entry(0, 1, base, 1)) == 1);
        QVERIFY(store.waitIdle(30000));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("breaker"));
            db.setDatabaseName(dbPath);
            QVERIFY(db.open());
            // The alarm table stays, so the type 1 entry below can still be written. The query is
            // a temporary and is gone before the connection closes.
            QSqlQuery(db).exec(QStringLiteral("DROP TABLE operateLogInfo"));
            db.close();
        }
        // Qt wants no QSqlDatabase object left for a connection when it is removed, hence the
        // inner block around db.
        QSqlDatabase::removeDatabase(QStringLiteral("breaker"));
        QSignalSpy failed(&store, &CSqlLogManager::logWriteFailed);
        store.addLog(entry(0, 1, base, 2));
        store.addLog(entry(1, 1, base, 3)); // the writer goes on with the next entry
        store.addLog(entry(0, 1, base, 4)); // lost too, but said only once
        QVERIFY(store.waitIdle(30000));
        QCOMPARE(failed.size(), 1); // said by the writer before it went idle
        // The entry written before the drop and the alarm entry count; the two lost ones do not.
        QCOMPARE(store.writtenCount(), 2);
    }

    // A logs.db SQLite refuses, or a sound one whose log table lacks columns the store writes,
    // is kept aside with its time in the name and said; the entries go to a new file.
    void damagedFileIsKeptAside_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // empty: made by `sql` instead
        QTest::addColumn<QString>("sql");
        QTest::newRow("not a database") << QByteArray(4096, 'x') << QString();
        // The length 16 is given so that the zero byte ending SQLite's header text is included.
        // With 4080 bytes of filler the file is 4096 bytes long, and it passes for a database
        // until more than its start is read.
        QTest::newRow("a database header over garbage")
            << QByteArray("SQLite format 3\0", 16) + QByteArray(4080, '\x7f') << QString();
        QTest::newRow("a log table of another shape")
            << QByteArray() << QStringLiteral("create table operateLogInfo(id INTEGER primary key, time DateTime)");
        QTest::newRow("an alarm table of another shape")
            << QByteArray() << QStringLiteral("create table alarmLogInfo(id INTEGER, Info text, Status int)");
        QTest::newRow("a view in place of the log table")
            << QByteArray() << QStringLiteral("create view operateLogInfo as select 1 as id, 'theirs' as Info");
    }
    void damagedFileIsKeptAside()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, sql);
        // Copies set aside by earlier rows survive init() and are cleared here.
        for (const QString &old :
             QDir(QFileInfo(dbPath).absolutePath()).entryList({QStringLiteral("logs.db.damaged-*")}))
            QFile::remove(QFileInfo(dbPath).absolutePath() + QLatin1Char('/') + old);
        if (bytes.isEmpty()) {
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("foreign"));
                db.setDatabaseName(dbPath);
                QVERIFY(db.open());
                QVERIFY(QSqlQuery(db).exec(sql));
                db.close();
            }
            QSqlDatabase::removeDatabase(QStringLiteral("foreign"));
            QFile file(dbPath);
            QVERIFY(file.open(QIODevice::ReadOnly));
            // For a file made by SQL the expected bytes are known only once SQLite has written it,
            // so they are read back before the store touches the file.
            bytes = file.readAll();
        } else {
            QFile file(dbPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        CSqlLogManager store(dbPath);
        // The spies come before start(), since the file is judged once the store opens it.
        QSignalSpy damaged(&store, &CSqlLogManager::storeDamaged);
        QSignalSpy failed(&store, &CSqlLogManager::logWriteFailed);
        store.start();
        QCOMPARE(store.addLog(entry(0, 1, base, 1)), 1);
        QCOMPARE(store.addLog(entry(1, 1, base, 2)), 1);
        QVERIFY(store.waitIdle(30000));
        QVERIFY(store.isOpen());
        QCOMPARE(store.writtenCount(), 2);
        QCOMPARE(damaged.size(), 1);
        QCOMPARE(damaged.at(0).at(0).toString(), dbPath);
        const QString copy = damaged.at(0).at(1).toString();
        QVERIFY2(copy.startsWith(dbPath + QStringLiteral(".damaged-")), qPrintable(copy));
        QFile kept(copy);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // The copy must match byte for byte, so the store may not alter the old file before it
        // moves it aside.
        QCOMPARE(kept.readAll(), bytes);
        QCOMPARE(failed.size(), 0);
    }

    // The log is its user's alone, like the other stores: a new file, one left looser by an
    // older version, and the new file started beside a damaged one are 0600 whatever the umask.
    void fileIsOwnerOnly_data()
    {
        QTest::addColumn<QByteArray>("before"); // "" no file
        QTest::newRow("a new file") << QByteArray();
        QTest::newRow("a file of mode 0644") << QByteArray("keep");
        QTest::newRow("a damaged file") << QByteArray(4096, 'x');
    }
    void fileIsOwnerOnly()
    {
        QFETCH(QByteArray, before);
        // Under umask 022 a file created in the ordinary way would be 0644, so the 0600 at the end
        // has to come from the store.
        const OwnerOnlyModes::UmaskScope scope(022);
        const QString folder = QFileInfo(dbPath).absolutePath();
        for (const QString &old : QDir(folder).entryList({QStringLiteral("logs.db*")}))
            QFile::remove(folder + QLatin1Char('/') + old);
        if (!before.isEmpty()) {
            // "keep" is a marker and never written to the file: this row needs a sound database,
            // so a store makes one, and its mode is loosened to 0644 afterwards.
            if (before == "keep") {
                CSqlLogManager older(dbPath);
                older.start();
                QCOMPARE(older.addLog(entry(0, 1, base, 1)), 1);
                QVERIFY(older.waitIdle(30000));
            } else {
                QFile file(dbPath);
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write(before);
            }
            QVERIFY(QFile::setPermissions(dbPath,
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
        }
        {
            CSqlLogManager store(dbPath);
            store.start();
            QCOMPARE(store.addLog(entry(0, 1, base, 2)), 1);
            QVERIFY(store.waitIdle(30000));
            QVERIFY(store.isOpen());
        }
        struct stat st
        {
        };
        QCOMPARE(::stat(QFile::encodeName(dbPath).constData(), &st), 0);
        // Compared as octal text, so that a failure reads 644 and not 420.
        QCOMPARE(QString::number(st.st_mode & 0777, 8), QStringLiteral("600"));
    }

    void unopenableDatabase()
    {
        // A plain file stands where the path needs a folder, so SQLite can neither open nor create
        // the database below it.
        QFile blocker(programFolder() + QStringLiteral("/blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        CSqlLogManager blocked(programFolder() + QStringLiteral("/blocker/logs.db"));
        QSignalSpy lost(&blocked, &CSqlLogManager::logWriteFailed);
        QCOMPARE(blocked.addLog(entry(0, 1, base, 1)), 1); // the first entry is always taken
        blocked.start();
        QVERIFY(blocked.waitIdle(30000));
        QVERIFY(!blocked.isOpen());
        QCOMPARE(blocked.addLog(entry(0, 1, base, 1)), -1);
        QCOMPARE(blocked.writtenCount(), 0);
        // The first entry was accepted with 1 and then lost, which is reported. The second was
        // refused with -1, so its caller already knows and no signal follows.
        QCOMPARE(lost.size(), 1); // the entry it dropped is said
    }
};

QTEST_MAIN(TestSqlLogManager)
#include "tst_sqllogmanager.moc"
