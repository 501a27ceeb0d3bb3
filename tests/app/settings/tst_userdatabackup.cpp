// The backup copy of a user's data: databases are copied whole and consistent while another
// connection is in the middle of a write, a backup that fails anywhere (a full disk, a file that
// cannot be read, an entry in the way) leaves the earlier backup whole and restorable,
// everything the backup writes is its owner's alone, no link of the user folder or of the
// target is followed, and every entry that is no plain file is named. Names inside the target
// that another account swaps for links during a backup are never followed, a backup killed at
// any step leaves a folder that holds one whole backup once the next backup or the restore
// program has looked at it, a disk without Unix modes takes a backup, and two backups into one
// folder at once never meet.

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "BackupFolder.h"
#include "BackupSwap.h"
#include "OwnerOnly.h"
#include "OwnerOnlyModes.h"
#include "SpecialEntries.h"
#include "UniqueFd.h"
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

// Every entry below folder (links not followed) with its mode and, for files, its bytes.
QStringList contentsOf(const QString &folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st
        {
        };
        ::lstat(QFile::encodeName(path).constData(), &st);
        entries.append(QDir(folder).relativeFilePath(path) + ' ' + QString::number(st.st_mode & 07777, 8) + ' '
                       + (S_ISREG(st.st_mode) ? QString::fromUtf8(readFile(path)) : QString()));
    }
    entries.sort();
    return entries;
}

// The staging folder of a backup under way in target; empty when there is none.
QString stagingIn(const QString &target)
{
    const QStringList names = QDir(target).entryList({".backup-staging-*"}, QDir::AllEntries | QDir::Hidden);
    return names.isEmpty() ? QString() : target + '/' + names.first();
}

// Whether target holds one whole backup: stamped, and every file its stamp lists there as
// listed; *whose the files' generation ("first" or "second", from config.ini).
bool holdsWholeBackup(const QString &target, QString *whose)
{
    const std::optional<QList<BackupFolder::ListedFile>> listed = BackupFolder::listedFiles(target);
    if (BackupFolder::stampedProgram(target) != QLatin1String("Lunvik") || !listed)
        return false;
    for (const BackupFolder::ListedFile &file : *listed) {
        const UniqueFd fd(::open(QFile::encodeName(target + '/' + file.name).constData(), O_RDONLY | O_NOFOLLOW));
        BackupFolder::ListedFile found{file.name, 0, QByteArray()};
        if (!fd.valid() || !BackupFolder::measure(fd.get(), &found) || !(found == file))
            return false;
    }
    *whose = QString::fromUtf8(readFile(target + "/config.ini")).section('=', 0, 0).section('\n', 1);
    return QStringList{"first", "second"}.contains(*whose)
           && readFile(target + "/maps/floor.png") == *whose + " picture";
}

void makeDatabase(const QString &file)
{
    sqlite3 *db = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(file).constData(), &db), SQLITE_OK);
    QVERIFY(exec(db, "create table Groups(ID INTEGER primary key, Name varchar(64))"));
    QVERIFY(exec(db, "insert into Groups(Name) values('Hall')"));
    sqlite3_close(db);
}

// A user folder of one generation: settings, two databases and a picture.
void writeUser(const QString &user, const QByteArray &generation)
{
    writeFile(user + "/config.ini", "[System]\n" + generation + "=1\n");
    writeFile(user + "/maps/floor.png", generation + " picture");
    if (!QFile::exists(user + "/devices.db")) {
        makeDatabase(user + "/devices.db");
        makeDatabase(user + "/view.db");
    }
}

constexpr int kKilled = 71; // the exit code of a backup ended at a step

// A user folder of the first generation and an empty target beside it.
struct Folders
{
    QTemporaryDir root;
    QString user = root.filePath("user");
    QString target = root.filePath("target");
    Folders()
    {
        QDir().mkpath(target);
        writeUser(user, "first");
    }
};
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
            // An earlier backup whose "maps" was made looser since.
            QVERIFY(UserDataBackup::copy(user.path(), target.path(), {}, "Lunvik").failed.isEmpty());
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
        QTest::newRow("a broken-off backup that cannot be finished") << "broken off"
                                                                     << "maps/floor.png";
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
            options.write = [failing, writes = 0](const QString &from, int fd) mutable {
                if (writes++ != failing)
                    return copyPlainFileInto(from, fd);
                return writeWhole(fd, "half", 4) && false;
            };
        } else if (how.startsWith("rename ")) {
            const int failing = how.mid(7).toInt();
            options.rename = [failing, renames = 0](int fromDir, const QByteArray &from, int toDir,
                                                    const QByteArray &to) mutable {
                return renames++ != failing && ::renameat(fromDir, from.constData(), toDir, to.constData()) == 0;
            };
        } else if (how == "garbage") {
            writeFile(user + "/devices.db", "this is no database");
        } else if (how == "fifo") {
            QVERIFY(QFile::remove(user + "/view.db"));
            QVERIFY(SpecialEntries::make(user + "/view.db", BackupFolder::EntryKind::Fifo));
        } else if (how == "broken off") {
            // A whole staging folder whose picture's place is taken by a folder of the operator's.
            const QString staging = target + "/.backup-staging-KILLED";
            writeFile(staging + "/maps/floor.png", "staged picture");
            writeFile(staging + "/backup.info",
                      BackupFolder::stampText("Lunvik", QDateTime::currentDateTime(),
                                              QList<BackupFolder::ListedFile>{
                                                  {"maps/floor.png", 14, QByteArray(64, 'a')}}));
            QVERIFY(QFile::remove(target + "/maps/floor.png"));
            QVERIFY(QDir().mkpath(target + "/maps/floor.png"));
            earlier.remove("maps/floor.png");
        } else if (how == "folder in the way") {
            QVERIFY(QFile::remove(target + "/maps/floor.png"));
            QVERIFY(QDir().mkpath(target + "/maps/floor.png"));
            earlier.remove("maps/floor.png");
        }
        const UserDataBackup::Result second = UserDataBackup::copy(user, target, {}, "Lunvik", options);

        QFETCH(QString, failedAt);
        QCOMPARE(second.failed, QStringList{failedAt});
        QCOMPARE(second.copied, 0);
        QCOMPARE(second.cause, how == "tmpfs"        ? UserDataBackup::Result::Cause::DiskFull
                               : how == "broken off" ? UserDataBackup::Result::Cause::BrokenOff
                                                     : UserDataBackup::Result::Cause::None);
        if (how == "broken off") {
            // The staging folder stays, stamped, for the next try.
            QVERIFY(BackupFolder::holdsBackup(target + "/.backup-staging-KILLED"));
            QVERIFY(QDir(target + "/.backup-staging-KILLED").removeRecursively());
        }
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

    // Another account, where the backup folder lets it, swaps the staging folder or the
    // target's "maps" for a link to a folder of the operator's while the backup writes: the
    // linked folder keeps every entry, byte and mode; the backup either goes into its own
    // folders or fails naming "maps", the earlier backup's files then as they were.
    void swappedNamesAreNotFollowed_data()
    {
        QTest::addColumn<QString>("swapped"); // "staging" or "maps"
        QTest::addColumn<int>("atWrite");     // before which write of the staged files
        QTest::addColumn<QStringList>("failed");
        QTest::newRow("the staging folder, at the first write") << "staging" << 0 << QStringList();
        QTest::newRow("the staging folder, at the last write") << "staging" << 3 << QStringList();
        QTest::newRow("maps, at the first write") << "maps" << 0 << QStringList{"maps"};
        QTest::newRow("maps, at the last write") << "maps" << 3 << QStringList{"maps"};
    }
    void swappedNamesAreNotFollowed()
    {
        QFETCH(QString, swapped);
        QFETCH(int, atWrite);
        Folders folders;
        const QString &user = folders.user;
        const QString &target = folders.target;
        const QString mine = folders.root.filePath("operator");
        QVERIFY(UserDataBackup::copy(user, target, {}, "Lunvik").failed.isEmpty());
        writeUser(user, "second");
        writeFile(mine + "/floor.png", "the operator's picture");
        writeFile(mine + "/notes.xml", "<the operator's/>");
        QVERIFY(QFile::setPermissions(mine, QFileDevice::Permissions(0x7755)));
        const QStringList before = contentsOf(mine);

        UserDataBackup::Options options;
        options.write = [&, writes = 0](const QString &from, int fd) mutable {
            if (writes++ == atWrite) {
                const QString name = swapped == "maps" ? target + "/maps" : stagingIn(target);
                [&] {
                    QVERIFY(!name.isEmpty());
                    QVERIFY(QFile::rename(name, folders.root.filePath("moved-away")));
                    QVERIFY(QFile::link(mine, name));
                }();
            }
            return copyPlainFileInto(from, fd);
        };
        const UserDataBackup::Result result = UserDataBackup::copy(user, target, {}, "Lunvik", options);

        QCOMPARE(contentsOf(mine), before);
        QTEST(result.failed, "failed");
        QString whose;
        if (swapped == "staging") {
            QVERIFY(holdsWholeBackup(target, &whose));
            QCOMPARE(whose, QStringLiteral("second"));
        } else {
            QCOMPARE(BackupFolder::stampedProgram(target), QStringLiteral("Lunvik"));
            QCOMPARE(readFile(target + "/config.ini"), QByteArray("[System]\nfirst=1\n"));
        }
    }

    // A backup over an earlier one is killed at each of its steps: every write of the staged
    // files, every rename putting them in place, and right after the last. Whatever it leaves,
    // once the folder is looked at as the next backup and the restore program do first, it
    // holds one whole, stamped backup, the first or the second, and no staging folder; a third
    // backup then goes through.
    void killedBackupLeavesAWholeOne_data()
    {
        QTest::addColumn<QString>("hook"); // "write" or "rename"
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("afterIt"); // killed after the step was taken
        QTest::addColumn<QString>("whose");
        // 4 files written; 12 renames: the earlier stamp aside, each of 5 files aside and in, the stamp in.
        for (int i = 0; i < 4; ++i)
            QTest::addRow("write %d", i) << "write" << i << false << "first";
        QTest::newRow("rename 0, the earlier stamp") << "rename" << 0 << false << "second";
        for (int i = 1; i < 12; ++i)
            QTest::addRow("rename %d", i) << "rename" << i << false << "second";
        QTest::newRow("after the last rename") << "rename" << 11 << true << "second";
    }
    void killedBackupLeavesAWholeOne()
    {
        QFETCH(QString, hook);
        QFETCH(int, step);
        QFETCH(bool, afterIt);
        Folders folders;
        const QString &user = folders.user;
        const QString &target = folders.target;
        QVERIFY(UserDataBackup::copy(user, target, {}, "Lunvik").failed.isEmpty());
        writeUser(user, "second");

        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            UserDataBackup::Options options;
            int count = 0;
            if (hook == "write")
                options.write = [&](const QString &from, int fd) {
                    if (count++ == step)
                        ::_exit(kKilled);
                    return copyPlainFileInto(from, fd);
                };
            else
                options.rename = [&](int fromDir, const QByteArray &from, int toDir, const QByteArray &to) {
                    if (count == step && !afterIt)
                        ::_exit(kKilled);
                    const bool done = ::renameat(fromDir, from.constData(), toDir, to.constData()) == 0;
                    if (count++ == step)
                        ::_exit(kKilled);
                    return done;
                };
            UserDataBackup::copy(user, target, {}, "Lunvik", options);
            ::_exit(0);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), kKilled);

        {
            const UniqueFd folder(::open(QFile::encodeName(target).constData(), O_RDONLY | O_DIRECTORY));
            QVERIFY(BackupSwap::recover(folder.get()));
        }
        QString whose;
        QVERIFY(holdsWholeBackup(target, &whose));
        QTEST(whose, "whose");
        QCOMPARE(stagingIn(target), QString());

        writeUser(user, "first");
        QVERIFY(UserDataBackup::copy(user, target, {}, "Lunvik").failed.isEmpty());
        QVERIFY(holdsWholeBackup(target, &whose));
        QCOMPARE(whose, QStringLiteral("first"));
        QCOMPARE(stagingIn(target), QString());
    }

    // On a disk that holds no Unix modes (FAT, exFAT, a share) every mode change is refused:
    // the backup is made all the same, whole and stamped, and says so once.
    void diskWithoutModesTakesTheBackup()
    {
        Folders folders;
        const QString &user = folders.user;
        const QString &target = folders.target;
        QVERIFY(UserDataBackup::copy(user, target, {}, "Lunvik").failed.isEmpty());
        writeUser(user, "second");
        UserDataBackup::Options options;
        int refused = 0;
        options.chmod = [&](int, mode_t) {
            ++refused;
            errno = EPERM;
            return -1;
        };
        const UserDataBackup::Result result = UserDataBackup::copy(user, target, {}, "Lunvik", options);
        QCOMPARE(result.failed, QStringList());
        QCOMPARE(result.copied, 4);
        QVERIFY(refused > 0);
        QVERIFY(result.notPrivate);
        QString whose;
        QVERIFY(holdsWholeBackup(target, &whose));
        QCOMPARE(whose, QStringLiteral("second"));
        // The same disk answering with another error fails the copy, naming the file.
        options.chmod = [](int, mode_t) {
            errno = EIO;
            return -1;
        };
        QVERIFY(!UserDataBackup::copy(user, target, {}, "Lunvik", options).failed.isEmpty());
        QVERIFY(holdsWholeBackup(target, &whose));
    }

    // A second backup into a folder while one is under way there fails at once, naming the
    // cause, and leaves the first one's staging folder alone: the first one goes through.
    void secondBackupAtOnceWaits()
    {
        Folders folders;
        const QString &user = folders.user;
        const QString &target = folders.target;
        UserDataBackup::Result second;
        UserDataBackup::Options options;
        options.write = [&, started = false](const QString &from, int fd) mutable {
            if (!std::exchange(started, true))
                second = UserDataBackup::copy(user, target, {}, "Lunvik");
            return copyPlainFileInto(from, fd);
        };
        const UserDataBackup::Result first = UserDataBackup::copy(user, target, {}, "Lunvik", options);
        QCOMPARE(first.failed, QStringList());
        QCOMPARE(second.cause, UserDataBackup::Result::Cause::Busy);
        QCOMPARE(second.failed, QStringList{target});
        QString whose;
        QVERIFY(holdsWholeBackup(target, &whose));
    }

    // The operator's own "maps" in a folder that holds no backup keeps its mode (its pictures
    // get the backup's, 0600); the "maps" a backup made is 0700.
    void operatorsOwnMapsKeepsItsMode_data()
    {
        QTest::addColumn<bool>("own");
        QTest::addColumn<QStringList>("loose");
        QTest::newRow("the operator's maps") << true << QStringList{"maps 0755", "maps/site.png 0644"};
        QTest::newRow("a maps the backup makes") << false << QStringList();
    }
    void operatorsOwnMapsKeepsItsMode()
    {
        QFETCH(bool, own);
        const UmaskScope scope(022);
        Folders folders;
        const QString &user = folders.user;
        const QString &target = folders.target;
        if (own) {
            writeFile(target + "/maps/site.png", "the operator's plan");
            QVERIFY(QFile::setPermissions(target + "/maps", QFileDevice::Permissions(0x7755)));
        }
        QCOMPARE(UserDataBackup::copy(user, target, {}, "Lunvik").failed, QStringList());
        QTEST(notOwnerOnly(target), "loose");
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
