// The backup copy of a user's data: databases are copied whole and consistent while another
// connection is in the middle of a write, a backup that fails anywhere (a full disk, a file that
// cannot be read, an entry in the way) leaves the earlier backup whole and restorable,
// everything the backup writes is its owner's alone, no link of the user folder or of the
// target is followed, and every entry that is no plain file is named.

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <sys/mount.h>

#include "BackupFolder.h"
#include "OwnerOnly.h"
#include "OwnerOnlyModes.h"
#include "SpecialEntries.h"
#include "settings/UserDataBackup.h"

using namespace OwnerOnlyModes;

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
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM alarmLogInfo", -1, &st, nullptr) == SQLITE_OK
            && sqlite3_step(st) == SQLITE_ROW)
            rows = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK
            && sqlite3_step(st) == SQLITE_ROW)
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

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

void makeDatabase(const QString &file)
{
    sqlite3 *db = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(file).constData(), &db), SQLITE_OK);
    QVERIFY(exec(db, "create table Groups(ID INTEGER primary key, Name varchar(64))"));
    QVERIFY(exec(db, "insert into Groups(Name) values('Hall')"));
    sqlite3_close(db);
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
        QCOMPARE(result.copied, 0);
        QVERIFY(!QFile::exists(target.filePath("config.ini")));
        QFile kept(target.filePath("devices.db"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("earlier backup"));
        QVERIFY(!QFile::exists(target.filePath("devices.db.part")));
    }

    // Every file and folder of a backup is readable by its owner only, whatever the umask and
    // the modes of the user's files; also when it replaces an earlier, looser backup.
    void backupIsOwnerOnly_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<bool>("earlier");
        QTest::newRow("umask 0000") << 0 << false;
        QTest::newRow("umask 0022") << 022 << false;
        QTest::newRow("umask 0022, over an earlier backup") << 022 << true;
    }
    void backupIsOwnerOnly()
    {
        QFETCH(int, mask);
        QFETCH(bool, earlier);
        const UmaskScope scope(mode_t(mask & 0777));
        QTemporaryDir user;
        QTemporaryDir target;
        writeFile(user.filePath("config.ini"), "[System]\nnew=1\n");
        writeFile(user.filePath("maps/floor.png"), "picture");
        makeDatabase(user.filePath("devices.db"));
        for (const char *name : {"config.ini", "maps/floor.png", "devices.db"})
            QFile::setPermissions(user.filePath(name), QFileDevice::Permissions(0x6644));
        if (earlier) {
            writeFile(target.filePath("config.ini"), "earlier");
            writeFile(target.filePath("maps/floor.png"), "earlier");
            QFile::setPermissions(target.filePath("maps"), QFileDevice::Permissions(0x7755));
        }
        const UserDataBackup::Result result = UserDataBackup::copy(user.path(), target.path(), {}, "Lunvik");
        QCOMPARE(result.failed, QStringList());
        QCOMPARE(notOwnerOnly(target.path()), QStringList());
    }

    // A link among the entries a backup reads or writes is never followed: neither the user
    // folder's "maps" or files nor the target's "maps" lead anywhere else, and the operator
    // learns which entry was left out.
    void linksAreNotFollowed_data()
    {
        QTest::addColumn<QString>("link");     // the entry made a link, "user/..." or "target/..."
        QTest::addColumn<QString>("pointsTo"); // below the outside folder
        QTest::addColumn<QString>("leftOut");
        QTest::newRow("the target's maps") << "target/maps"
                                           << "program"
                                           << "maps";
        QTest::newRow("the user folder's maps") << "user/maps"
                                                << "other"
                                                << "maps";
        QTest::newRow("a file of the user folder") << "user/view.xml"
                                                   << "other/secret.xml"
                                                   << "view.xml";
    }
    void linksAreNotFollowed()
    {
        QFETCH(QString, link);
        QFETCH(QString, pointsTo);
        QTemporaryDir root;
        const QString user = root.filePath("user");
        const QString target = root.filePath("target");
        const QString outside = root.filePath("outside");
        writeFile(user + "/config.ini", "[System]\nnew=1\n");
        writeFile(user + "/maps/floor.png", "the user's picture");
        QVERIFY(QDir().mkpath(target));
        writeFile(outside + "/program/version.txt", "[info]\nappname=Lunvik\n");
        writeFile(outside + "/program/floor.png", "the program's picture");
        writeFile(outside + "/other/floor.png", "another user's picture");
        writeFile(outside + "/other/secret.xml", "<another user's/>");
        const QString entry = root.filePath(link);
        if (QFileInfo(entry).isDir())
            QVERIFY(QDir(entry).removeRecursively());
        QVERIFY(QFile::link(outside + "/" + pointsTo, entry));

        const UserDataBackup::Result result = UserDataBackup::copy(user, target, {}, "Lunvik");
        QCOMPARE(readFile(outside + "/program/version.txt"), QByteArray("[info]\nappname=Lunvik\n"));
        QCOMPARE(readFile(outside + "/program/floor.png"), QByteArray("the program's picture"));
        QVERIFY(!QFile::exists(outside + "/program/config.ini"));
        QCOMPARE(readFile(target + "/config.ini"), QByteArray("[System]\nnew=1\n"));
        QVERIFY(!QFile::exists(target + "/secret.xml"));
        QVERIFY(!QFile::exists(target + "/view.xml"));
        QCOMPARE(readFile(outside + "/other/floor.png"), QByteArray("another user's picture"));
        if (link == "target/maps")
            QVERIFY(QFileInfo(target + "/maps").isSymLink());
        else
            QCOMPARE(readFile(target + "/maps/floor.png"),
                     link == "user/maps" ? QByteArray("(missing)") : QByteArray("the user's picture"));
        QFETCH(QString, leftOut);
        QCOMPARE(BackupFolder::namesOf(result.leftOut), QStringList{leftOut});
    }

    // A second backup over a first one fails part-way: the folder still holds the first backup
    // whole, stamped, with nothing staged left behind, and the result names the file.
    void failedBackupKeepsTheEarlierOne_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("failedAt");
        QTest::newRow("a full disk") << "tmpfs" // 330 KB: the new database does not fit, not even in place of the first
                                     << "devices.db";
        QTest::newRow("the first write fails") << "write 0"
                                               << "config.ini";
        QTest::newRow("the last write fails") << "write 3"
                                              << "maps/floor.png";
        QTest::newRow("a database that cannot be read") << "garbage"
                                                        << "devices.db";
        QTest::newRow("a FIFO in place of a database") << "fifo"
                                                       << "view.db";
        QTest::newRow("a folder in the backup where a picture goes") << "folder in the way"
                                                                     << "maps/floor.png";
        // Putting in place: the earlier stamp goes aside (rename 0), then each file's earlier
        // copy aside and the new one in (config.ini 1 and 2, ..., view.db 5 and 6, ...), the
        // new stamp last (11). Every step before the failing one is taken back.
        QTest::newRow("moving the earlier stamp aside fails") << "rename 0"
                                                              << "backup.info";
        QTest::newRow("a rename part-way fails") << "rename 6"
                                                 << "view.db";
        QTest::newRow("the new stamp's rename fails") << "rename 11"
                                                      << "backup.info";
    }
    void failedBackupKeepsTheEarlierOne()
    {
        QFETCH(QString, how);
        QTemporaryDir root;
        const QString user = root.filePath("user");
        const QString target = root.filePath("target");
        QVERIFY(QDir().mkpath(target));
        bool mounted = false;
        if (how == "tmpfs") {
            mounted = ::mount("tmpfs", QFile::encodeName(target).constData(), "tmpfs", 0, "size=330k,mode=0700") == 0;
            if (!mounted)
                QSKIP("no tmpfs can be mounted here; the failing writes stand for a full disk");
        }
        const auto unmount = qScopeGuard([&] {
            if (mounted)
                ::umount(QFile::encodeName(target).constData());
        });
        writeFile(user + "/config.ini", "[System]\nfirst=1\n");
        writeFile(user + "/maps/floor.png", "first picture");
        makeDatabase(user + "/devices.db");
        makeDatabase(user + "/view.db");
        const UserDataBackup::Result first = UserDataBackup::copy(user, target, {}, "Lunvik");
        QCOMPARE(first.failed, QStringList());
        QHash<QString, QByteArray> earlier;
        for (const QString &name : BackupFolder::dataFiles(target) + QStringList{"backup.info", "backup.keys"})
            earlier.insert(name, readFile(target + '/' + name));
        QCOMPARE(earlier.size(), 6);

        writeFile(user + "/config.ini", "[System]\nsecond=1\n");
        writeFile(user + "/maps/floor.png", "second picture");
        UserDataBackup::Options options;
        if (how == "tmpfs") {
            sqlite3 *db = nullptr;
            QCOMPARE(sqlite3_open(QFile::encodeName(user + "/devices.db").constData(), &db), SQLITE_OK);
            QVERIFY(exec(db, "create table Filler(Bytes BLOB)"));
            QVERIFY(exec(db, "insert into Filler values(randomblob(400000))"));
            sqlite3_close(db);
        } else if (how.startsWith("write ")) {
            const int failing = how.mid(6).toInt();
            options.write = [failing, writes = 0](const QString &from, const QString &to) mutable {
                if (writes++ != failing)
                    return copyOwnerOnly(from, to);
                QFile part(to);
                return part.open(QIODevice::WriteOnly) && part.write("half") && false;
            };
        } else if (how.startsWith("rename ")) {
            const int failing = how.mid(7).toInt();
            options.rename = [failing, renames = 0](const QString &from, const QString &to) mutable {
                return renames++ != failing && QFile::rename(from, to);
            };
        } else if (how == "garbage") {
            writeFile(user + "/devices.db", "this is no database");
        } else if (how == "fifo") {
            QVERIFY(QFile::remove(user + "/view.db"));
            QVERIFY(SpecialEntries::make(user + "/view.db", BackupFolder::EntryKind::Fifo));
        } else if (how == "folder in the way") {
            QVERIFY(QFile::remove(target + "/maps/floor.png"));
            QVERIFY(QDir().mkpath(target + "/maps/floor.png"));
            earlier.remove("maps/floor.png");
        }
        const UserDataBackup::Result second = UserDataBackup::copy(user, target, {}, "Lunvik", options);

        QFETCH(QString, failedAt);
        QCOMPARE(second.failed, QStringList{failedAt});
        QCOMPARE(second.copied, 0);
        QVERIFY(UserDataBackup::describeFailed(second).startsWith(failedAt));
        // What the restore program asks for: the stamp of this program beside the first backup's files.
        QCOMPARE(BackupFolder::stampedProgram(target), QStringLiteral("Lunvik"));
        for (auto it = earlier.cbegin(); it != earlier.cend(); ++it)
            QVERIFY2(readFile(target + '/' + it.key()) == it.value(), qPrintable(it.key()));
        QCOMPARE(QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 (QStringList{"backup.info", "backup.keys", "config.ini", "devices.db", "maps", "view.db"}));
        QCOMPARE(QDir(target + "/maps").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"floor.png"});
    }

    // Every entry of the user folder in place of a data file that is no plain file is named
    // with what it is and never read (a FIFO would block the copy); one in place of a
    // database fails the backup, which then writes nothing.
    void entriesThatAreNoFilesAreNamed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("fails");
        using K = BackupFolder::EntryKind;
        QTest::newRow("a FIFO for a database") << "view.db" << int(K::Fifo) << true;
        QTest::newRow("a socket for a database") << "view.db" << int(K::Socket) << true;
        QTest::newRow("a device node for a database") << "view.db" << int(K::DeviceNode) << true;
        QTest::newRow("a folder for a database") << "view.db" << int(K::Folder) << true;
        QTest::newRow("a link for a database") << "view.db" << int(K::Link) << true;
        QTest::newRow("a FIFO for settings") << "DecoderXml.xml" << int(K::Fifo) << false;
        QTest::newRow("a folder for settings") << "DecoderXml.xml" << int(K::Folder) << false;
        QTest::newRow("a FIFO for a picture") << "maps/floor.png" << int(K::Fifo) << false;
        QTest::newRow("a FIFO for maps") << "maps" << int(K::Fifo) << false;
    }
    void entriesThatAreNoFilesAreNamed()
    {
        QFETCH(QString, name);
        QFETCH(int, kind);
        QFETCH(bool, fails);
        QTemporaryDir root;
        const QString user = root.filePath("user");
        const QString target = root.filePath("target");
        QVERIFY(QDir().mkpath(target));
        writeFile(user + "/config.ini", "[System]\nnew=1\n");
        if (name != "maps")
            writeFile(user + "/maps/other.png", "picture");
        QVERIFY(QDir().mkpath(QFileInfo(user + '/' + name).absolutePath()));
        if (!SpecialEntries::make(user + '/' + name, BackupFolder::EntryKind(kind)))
            QSKIP("this entry cannot be made here");

        const UserDataBackup::Result result = UserDataBackup::copy(user, target, {}, "Lunvik");
        const QList<BackupFolder::LeftOutEntry> named{{name, BackupFolder::EntryKind(kind)}};
        QVERIFY(result.leftOut == named);
        QCOMPARE(result.failed, fails ? QStringList{name} : QStringList());
        QCOMPARE(BackupFolder::holdsBackup(target), !fails);
        QCOMPARE(readFile(target + "/config.ini"), fails ? QByteArray("(missing)") : QByteArray("[System]\nnew=1\n"));
        if (name == "maps")
            QCOMPARE(QDir(target + "/maps").entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                     QStringList());
        else
            QVERIFY(!entryExists(target + '/' + name));
        const QString said = fails ? UserDataBackup::describeFailed(result) : UserDataBackup::describe(result.leftOut);
        QVERIFY2(said.startsWith(name + " (") && !said.contains("missing"), qPrintable(said));
    }
};

QTEST_MAIN(TestUserDataBackup)
#include "tst_userdatabackup.moc"
