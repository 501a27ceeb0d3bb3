// The restore program's run without a window or a clock: it waits for the program's lock, then
// restores only a folder stamped as a backup of that program, keeps every file it replaces in a
// dated folder beside the user's folder, reports failures and starts the program again. What it
// writes is its owner's alone, it follows no link, a restore that fails part-way leaves the
// user's folder as it was, device passwords come back under the receiving installation's key,
// and every entry that is no plain file is named. Of a backup whose stamp lists its files only
// those are restored, each as listed, and a backup a kill broke off is finished first.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <QCryptographicHash>
#include <QUrl>

#include <cstdio>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include "BackupFolder.h"
#include "BackupRestore.h"
#include "CBlowFish.h"
#include "ManualClock.h"
#include "OwnerOnly.h"
#include "OwnerOnlyModes.h"
#include "RestoreFlow.h"
#include "SpecialEntries.h"

using namespace OwnerOnlyModes;

namespace {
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

const QDateTime kNow(QDate(2026, 12, 29), QTime(21, 30, 5));

const QByteArray kKeyA = QByteArray::fromHex("0F1E2D3C4B5A6978");
const QByteArray kKeyB = QByteArray::fromHex("8796A5B4C3D2E1F0");

QByteArray encipher(const QByteArray &clear, const QByteArray &key)
{
    return CBlowFish::encryptStored(clear, reinterpret_cast<const uint8_t *>(key.constData()), size_t(key.size()));
}

// The clear text of a stored password under key, "(noise)" when it is not what that key made.
QByteArray decipher(const QByteArray &stored, const QByteArray &key)
{
    QByteArray clear;
    if (!CBlowFish::decryptStored(stored, reinterpret_cast<const uint8_t *>(key.constData()), size_t(key.size()),
                                  &clear, 64)
        || encipher(clear, key) != stored.toUpper())
        return "(noise)";
    return clear;
}

bool exec(sqlite3 *db, const QByteArray &sql)
{
    return sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

// A device table of the stores' shape (the columns a restore reads): rows of (name, stored password).
void writeDevices(const QString &file, const QList<QPair<QByteArray, QByteArray>> &rows)
{
    QFile::remove(file);
    sqlite3 *db = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(file).constData(), &db), SQLITE_OK);
    QVERIFY(exec(db, "create table Devices(ID INTEGER PRIMARY KEY AUTOINCREMENT, Name VARCHAR(64), "
                     "UserName VARCHAR(64), Password VARCHAR(64))"));
    for (const auto &row : rows)
        QVERIFY(exec(db, "insert into Devices(Name, UserName, Password) values('" + row.first + "', 'admin', '"
                             + row.second + "')"));
    sqlite3_close(db);
}

// The stored passwords of a device table, in ID order.
QList<QByteArray> storedPasswords(const QString &file)
{
    QList<QByteArray> passwords;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT Password FROM Devices ORDER BY ID", -1, &st, nullptr) == SQLITE_OK)
            while (sqlite3_step(st) == SQLITE_ROW)
                passwords.append(QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(st, 0))));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return passwords;
}

// A stamp of program that lists the files names of folder as they are now (size, SHA-256), in
// the stamp's own words.
QByteArray listedStamp(const QString &folder, const QStringList &names)
{
    QByteArray text = "[backup]\nprogram=Lunvik\nmade=2026-12-28T21:30:05\n[files]\ncount="
                      + QByteArray::number(names.size()) + "\n";
    for (int i = 0; i < names.size(); ++i) {
        const QByteArray bytes = readFile(folder + '/' + names.at(i));
        text += QByteArray::number(i + 1) + "=" + QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()
                + " " + QByteArray::number(bytes.size()) + " " + QUrl::toPercentEncoding(names.at(i)) + "\n";
    }
    return text;
}

const QStringList kListed{"config.ini", "devices.db", "maps/floor.png", "maps/new.jpg"};

void writeInstallation(const QString &programFolder, const QByteArray &deviceKey)
{
    writeFile(programFolder + "/installation.ini", "[Installation]\nDevicePasswordKey=" + deviceKey.toHex().toUpper()
                                                       + "\nUserPasswordKey=1122334455667788\nAdminPassword=\n");
}
} // namespace

class TestPelgrim : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString program; // the program folder
    QString user;    // its user folder
    QString backup;

    void prepare(const QString &stampedProgram, const QString &userName = QStringLiteral("admin"))
    {
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        program = dir.filePath("program");
        user = program + "/data/users/" + userName;
        backup = dir.filePath("backup");
        writeFile(program + "/Lunvik", "#!/bin/sh\n");
        QFile::setPermissions(program + "/Lunvik", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The user's present state: changed since the backup, plus a file the backup lacks.
        writeFile(user + "/config.ini", "[Monitor]\nAutoStream=0\n");
        writeFile(user + "/devices.db", "changed devices");
        writeFile(user + "/maps/floor.png", "changed picture");
        writeFile(user + "/later.xml", "<made after the backup/>");
        // The backup.
        writeFile(backup + "/config.ini", "[Monitor]\nAutoStream=1\n");
        writeFile(backup + "/devices.db", "first devices");
        writeFile(backup + "/maps/floor.png", "first picture");
        writeFile(backup + "/maps/new.jpg", "first new picture");
        writeFile(backup + "/notes.txt", "not client data");
        if (!stampedProgram.isEmpty())
            QVERIFY(BackupFolder::writeStamp(backup, stampedProgram, kNow.addDays(-1)));
    }

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }

    void flow_data()
    {
        QTest::addColumn<QString>("stamp");  // the program the backup is stamped for, "" none
        QTest::addColumn<int>("heldProbes"); // probes that find the program running, -1 always
        QTest::addColumn<QStringList>("extraArguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("restored");
        QTest::addColumn<bool>("started");
        QTest::addColumn<QString>("report"); // a part of the one report, "" none
        QTest::newRow("restored after the program ended") << "Lunvik" << 3 << QStringList() << 0 << true << true << "";
        QTest::newRow("the program had ended already") << "Lunvik" << 0 << QStringList() << 0 << true << true << "";
        QTest::newRow("a folder that is no backup")
            << "" << 0 << QStringList() << 1 << false << true << "holds no backup";
        QTest::newRow("a backup of another program")
            << "Thessor" << 0 << QStringList() << 1 << false << true << "holds no backup";
        QTest::newRow("the program never ends")
            << "Lunvik" << -1 << QStringList() << 1 << false << false << "did not end";
        QTest::newRow("a fourth argument")
            << "Lunvik" << 0 << QStringList{"x"} << 1 << false << false << "needs the backup folder";
    }

    void flow()
    {
        QFETCH(QString, stamp);
        QFETCH(int, heldProbes);
        QFETCH(QStringList, extraArguments);
        prepare(stamp);
        int probes = 0;
        int paused = 0;
        QStringList reports, starts;
        RestoreFlow::Hooks hooks;
        hooks.probe = [&](const QString &folder, const QString &name) {
            [&] {
                QCOMPARE(folder, program);
                QCOMPARE(name, QStringLiteral("Lunvik"));
            }();
            ++probes;
            return heldProbes < 0 || probes <= heldProbes ? ProgramLockState::Held : ProgramLockState::Free;
        };
        hooks.pause = [&](int ms) { paused += ms; };
        hooks.report = [&](const QString &text) { reports.append(text); };
        hooks.start = [&](const QString &p) {
            starts.append(p);
            return true;
        };
        const ManualClock clock(kNow);
        hooks.clock = &clock;
        const QStringList arguments = QStringList{backup, user, "Lunvik"} + extraArguments;
        QTEST(RestoreFlow(program, hooks).run(arguments), "exitCode");

        QFETCH(QString, report);
        QCOMPARE(reports.size(), report.isEmpty() ? 0 : 1);
        if (!report.isEmpty())
            QVERIFY2(reports.first().contains(report), qPrintable(reports.first()));
        QFETCH(bool, started);
        QCOMPARE(starts, started ? QStringList{program + "/Lunvik"} : QStringList());
        if (heldProbes >= 0 && extraArguments.isEmpty())
            QCOMPARE(paused, heldProbes * RestoreFlow::kPollMs);
        else if (heldProbes < 0)
            QVERIFY(paused >= RestoreFlow::kEndWaitMs);

        QFETCH(bool, restored);
        const QString kept = user + "-replaced-20261229_213005";
        // A file the backup does not hold stays in every case.
        QCOMPARE(readFile(user + "/later.xml"), QByteArray("<made after the backup/>"));
        QVERIFY(!QFile::exists(user + "/notes.txt"));
        if (restored) {
            QCOMPARE(readFile(user + "/config.ini"), QByteArray("[Monitor]\nAutoStream=1\n"));
            QCOMPARE(readFile(user + "/devices.db"), QByteArray("first devices"));
            QCOMPARE(readFile(user + "/maps/floor.png"), QByteArray("first picture"));
            QCOMPARE(readFile(user + "/maps/new.jpg"), QByteArray("first new picture"));
            // What it replaced is kept, nothing else is.
            QCOMPARE(readFile(kept + "/config.ini"), QByteArray("[Monitor]\nAutoStream=0\n"));
            QCOMPARE(readFile(kept + "/devices.db"), QByteArray("changed devices"));
            QCOMPARE(readFile(kept + "/maps/floor.png"), QByteArray("changed picture"));
            QVERIFY(!QFile::exists(kept + "/maps/new.jpg"));
            QVERIFY(!QFile::exists(kept + "/later.xml"));
        } else {
            QCOMPARE(readFile(user + "/config.ini"), QByteArray("[Monitor]\nAutoStream=0\n"));
            QCOMPARE(readFile(user + "/devices.db"), QByteArray("changed devices"));
            QVERIFY(!QFile::exists(user + "/maps/new.jpg"));
            QVERIFY(!QFileInfo::exists(kept));
        }
    }

    // Runs the whole flow with a program that has ended; the reports it made.
    QStringList runFlow(int *exitCode = nullptr, const QList<QByteArray> &raw = {})
    {
        QStringList reports;
        RestoreFlow::Hooks hooks;
        hooks.probe = [](const QString &, const QString &) { return ProgramLockState::Free; };
        hooks.pause = [](int) {};
        hooks.report = [&](const QString &text) { reports.append(text); };
        hooks.start = [](const QString &) { return true; };
        const ManualClock clock(kNow);
        hooks.clock = &clock;
        RestoreFlow flow(program, hooks);
        const int code = raw.isEmpty() ? flow.run(QStringList{backup, user, "Lunvik"}) : flow.run(raw);
        if (exitCode)
            *exitCode = code;
        return reports;
    }

    // Device passwords of a backup made by another installation come back enciphered under this
    // installation's key; a backup of this installation keeps them as they are. A password that
    // deciphers under no key the restore knows is never left as noise: it is emptied, and the
    // operator is told once which devices need theirs again.
    void passwordsFollowTheInstallation_data()
    {
        QTest::addColumn<QByteArray>("backupKey"); // carried by the backup, "" none
        QTest::addColumn<QByteArray>("madeUnder"); // the key the backup's passwords are under
        QTest::addColumn<bool>("damagedRow");      // a third device's password is no cipher text
        QTest::addColumn<QStringList>("named");    // the devices the report names
        QTest::newRow("another installation") << kKeyA << kKeyA << false << QStringList();
        QTest::newRow("this installation") << kKeyB << kKeyB << false << QStringList();
        QTest::newRow("an older backup of this installation") << QByteArray() << kKeyB << false << QStringList();
        QTest::newRow("an older backup of another installation")
            << QByteArray() << kKeyA << false << QStringList{"Gate", "Yard"};
        QTest::newRow("a damaged row") << kKeyA << kKeyA << true << QStringList{"Roof"};
    }
    void passwordsFollowTheInstallation()
    {
        QFETCH(QByteArray, backupKey);
        QFETCH(QByteArray, madeUnder);
        QFETCH(bool, damagedRow);
        QFETCH(QStringList, named);
        prepare("Lunvik");
        writeInstallation(program, kKeyB);
        QList<QPair<QByteArray, QByteArray>> rows{{"Gate", encipher("Gate-Pass-7", madeUnder)},
                                                  {"Yard", encipher("", madeUnder)}};
        if (damagedRow)
            rows.append(qMakePair(QByteArray("Roof"), QByteArray("NOT A CIPHER")));
        writeDevices(backup + "/devices.db", rows);
        writeDevices(backup + "/thessor.db", {{"Gate", encipher("Gate-Pass-7", madeUnder)}});
        if (!backupKey.isEmpty())
            writeFile(backup + "/backup.keys", "[Keys]\nDevicePasswordKey=" + backupKey.toHex().toUpper() + "\n");

        const QStringList reports = runFlow();
        QCOMPARE(reports.size(), named.isEmpty() ? 0 : 1);
        for (const QString &device : named)
            QVERIFY2(reports.first().contains(device), qPrintable(reports.first()));
        if (!named.isEmpty())
            QVERIFY2(named.contains("Gate") || !reports.first().contains("Gate"), qPrintable(reports.first()));
        const bool unreadable = named.contains("Gate");
        QList<QByteArray> clear;
        for (const QByteArray &stored : storedPasswords(user + "/devices.db"))
            clear.append(stored.isEmpty() ? QByteArray("(empty)") : decipher(stored, kKeyB));
        QList<QByteArray> expected{unreadable ? "(empty)" : "Gate-Pass-7", unreadable ? "(empty)" : ""};
        if (damagedRow)
            expected.append("(empty)");
        QCOMPARE(clear, expected);
        const QList<QByteArray> planned = storedPasswords(user + "/thessor.db");
        QCOMPARE(planned.size(), 1);
        QCOMPARE(planned.first().isEmpty() ? QByteArray("(empty)") : decipher(planned.first(), kKeyB),
                 unreadable ? QByteArray("(empty)") : QByteArray("Gate-Pass-7"));
        // The key stays in the backup; the user's folder never gets a copy.
        QVERIFY(!QFile::exists(user + "/backup.keys"));
    }

    // What a restore writes (the user's folder, the restored files, the folder of the replaced
    // ones) is its owner's alone, whatever the umask.
    void restoreIsOwnerOnly_data()
    {
        QTest::addColumn<int>("mask");
        QTest::newRow("umask 0000") << 0;
        QTest::newRow("umask 0022") << 022;
    }
    void restoreIsOwnerOnly()
    {
        QFETCH(int, mask);
        prepare("Lunvik");
        const UmaskScope scope(mode_t(mask & 0777));
        QVERIFY(QDir(user + "/maps").removeRecursively());
        const BackupRestore::Outcome outcome = BackupRestore::restore(backup, user, "Lunvik", kNow);
        QVERIFY2(outcome.ok, qPrintable(outcome.error));
        QVERIFY(!outcome.keptFolder.isEmpty());
        QCOMPARE(notOwnerOnly(outcome.keptFolder), QStringList());
        QStringList loose;
        for (const QString &name : outcome.restored + QStringList{"maps"})
            loose += notOwnerOnly(user).filter(QRegularExpression("^" + QRegularExpression::escape(name) + " "));
        QCOMPARE(loose, QStringList());
    }

    // A link among the entries a restore reads or writes is never followed: the backup's "maps"
    // or files do not bring in what lies elsewhere, the user folder's "maps" does not lead the
    // pictures into the program folder, and a replaced file that is a link is not copied into
    // the kept folder. The operator is told which entry was left out.
    void linksAreNotFollowed_data()
    {
        QTest::addColumn<QString>("link");     // "backup/..." or "user/..."
        QTest::addColumn<QString>("pointsTo"); // below the outside folder
        QTest::newRow("the backup's maps") << "backup/maps"
                                           << "other";
        QTest::newRow("a file of the backup") << "backup/view.xml"
                                              << "other/secret.xml";
        QTest::newRow("the user folder's maps") << "user/maps"
                                                << "program";
        QTest::newRow("a file of the user folder") << "user/config.ini"
                                                   << "other/secret.xml";
    }
    void linksAreNotFollowed()
    {
        QFETCH(QString, link);
        QFETCH(QString, pointsTo);
        prepare("Lunvik");
        const QString outside = dir.filePath("outside");
        writeFile(outside + "/program/floor.png", "the program's picture");
        writeFile(outside + "/other/floor.png", "another user's picture");
        writeFile(outside + "/other/secret.xml", "<another user's/>");
        const QString entry = (link.startsWith("user/") ? user : backup) + link.mid(link.indexOf('/'));
        if (QFileInfo(entry).isDir())
            QVERIFY(QDir(entry).removeRecursively());
        else
            QFile::remove(entry);
        QVERIFY(QFile::link(outside + "/" + pointsTo, entry));

        const QStringList reports = runFlow();
        QCOMPARE(readFile(outside + "/program/floor.png"), QByteArray("the program's picture"));
        QVERIFY(!QFile::exists(outside + "/program/new.jpg"));
        QCOMPARE(readFile(outside + "/other/secret.xml"), QByteArray("<another user's/>"));
        QVERIFY(!QFile::exists(user + "/view.xml"));
        if (link == "backup/maps")
            QCOMPARE(readFile(user + "/maps/floor.png"), QByteArray("changed picture"));
        const QString kept = user + "-replaced-20261229_213005";
        QVERIFY(!QFile::exists(kept + "/view.xml"));
        QCOMPARE(readFile(kept + "/config.ini"),
                 link == "user/config.ini" ? QByteArray("(missing)") : QByteArray("[Monitor]\nAutoStream=0\n"));
        QCOMPARE(readFile(user + "/config.ini"), QByteArray("[Monitor]\nAutoStream=1\n"));
        QCOMPARE(reports.size(), 1);
        const QString name = link.mid(link.indexOf('/') + 1);
        QVERIFY2(reports.first().contains(name), qPrintable(reports.first()));
        // The user's link was replaced, not left out.
        if (link == "user/config.ini")
            QVERIFY2(!reports.first().contains("left out") && reports.first().contains("replaced"),
                     qPrintable(reports.first()));
    }

    // A backup folder at a disk's root holds the operator's own files beside the backup's
    // (an earlier backup's leftovers among them): only the files its stamp lists are restored.
    void restoreTakesOnlyTheBackupsFiles()
    {
        prepare("Lunvik");
        writeFile(backup + "/backup.info", listedStamp(backup, kListed));
        writeFile(backup + "/desktop.ini", "[.ShellClassInfo]\n");
        writeFile(backup + "/Thumbs.db", "thumbnails");
        writeFile(backup + "/inventory.xml", "<the operator's inventory/>");
        writeFile(backup + "/maps/site.png", "the operator's site plan");
        int exitCode = -1;
        const QStringList reports = runFlow(&exitCode);
        QCOMPARE(reports, QStringList());
        QCOMPARE(exitCode, 0);
        QCOMPARE(readFile(user + "/config.ini"), QByteArray("[Monitor]\nAutoStream=1\n"));
        QCOMPARE(readFile(user + "/maps/new.jpg"), QByteArray("first new picture"));
        QCOMPARE(QDir(user).entryList(QDir::Files), (QStringList{"config.ini", "devices.db", "later.xml"}));
        QCOMPARE(QDir(user + "/maps").entryList(QDir::Files), (QStringList{"floor.png", "new.jpg"}));
    }

    // A file the stamp lists that is missing, changed or no plain file, or a list that cannot be
    // read: the operator is told which, and nothing is restored.
    void listedFileMissingOrChanged_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("said");
        QTest::newRow("missing") << "missing"
                                 << "maps/new.jpg";
        QTest::newRow("changed, of the same size") << "changed"
                                                   << "config.ini";
        QTest::newRow("grown") << "grown"
                               << "devices.db";
        QTest::newRow("a link to a copy in its place") << "link"
                                                       << "devices.db";
        QTest::newRow("a list that cannot be read") << "damaged"
                                                    << "stamp is damaged";
    }
    void listedFileMissingOrChanged()
    {
        QFETCH(QString, how);
        prepare("Lunvik");
        writeFile(backup + "/backup.info", listedStamp(backup, kListed));
        if (how == "missing") {
            QVERIFY(QFile::remove(backup + "/maps/new.jpg"));
        } else if (how == "changed") {
            writeFile(backup + "/config.ini", "[Monitor]\nAutoStream=9\n");
        } else if (how == "grown") {
            writeFile(backup + "/devices.db", "first devices, and more");
        } else if (how == "link") {
            QVERIFY(QFile::rename(backup + "/devices.db", dir.filePath("devices.db")));
            QVERIFY(QFile::link(dir.filePath("devices.db"), backup + "/devices.db"));
        } else {
            writeFile(backup + "/backup.info", listedStamp(backup, kListed) + "5=not a listed file\n");
        }
        int exitCode = -1;
        const QStringList reports = runFlow(&exitCode);
        QCOMPARE(exitCode, 1);
        QCOMPARE(reports.size(), 1);
        QFETCH(QString, said);
        QVERIFY2(reports.first().contains(said) && reports.first().contains("nothing was restored"),
                 qPrintable(reports.first()));
        QCOMPARE(readFile(user + "/config.ini"), QByteArray("[Monitor]\nAutoStream=0\n"));
        QCOMPARE(readFile(user + "/devices.db"), QByteArray("changed devices"));
        QVERIFY(!QFile::exists(user + "/maps/new.jpg"));
    }

    // A backup killed while it put its files in place leaves a folder without a stamp, the
    // rest of the new backup in its staging folder and the earlier files aside there: the
    // restore finishes the swap first and restores the new backup whole.
    void brokenOffBackupIsFinishedFirst()
    {
        prepare("Lunvik");
        const QString staging = backup + "/.backup-staging-Kx3pQ9";
        // In place already: the new devices.db and the pictures; still staged: config.ini.
        writeFile(backup + "/config.ini", "[Monitor]\nAutoStream=2\n");
        const QByteArray stamp = listedStamp(backup, kListed);
        QVERIFY(QDir().mkpath(staging + "/maps") && QDir().mkpath(staging + "/.replaced"));
        QVERIFY(QFile::rename(backup + "/config.ini", staging + "/config.ini"));
        writeFile(staging + "/.replaced/config.ini", "[Monitor]\nAutoStream=1\n");
        QVERIFY(QFile::rename(backup + "/backup.info", staging + "/.replaced/backup.info"));
        writeFile(staging + "/backup.info", stamp);
        QVERIFY(!BackupFolder::holdsBackup(backup));

        int exitCode = -1;
        const QStringList reports = runFlow(&exitCode);
        QCOMPARE(reports, QStringList());
        QCOMPARE(exitCode, 0);
        QCOMPARE(readFile(user + "/config.ini"), QByteArray("[Monitor]\nAutoStream=2\n"));
        QCOMPARE(readFile(user + "/devices.db"), QByteArray("first devices"));
        QCOMPARE(readFile(user + "/maps/new.jpg"), QByteArray("first new picture"));
        QVERIFY(BackupFolder::holdsBackup(backup));
        QVERIFY(!QFileInfo::exists(staging));
    }

    // While a backup into the folder is under way (it holds the folder's lock) nothing is
    // restored, and the operator is told why.
    void restoreWaitsForABackupUnderWay()
    {
        prepare("Lunvik");
        const int held = ::open(QFile::encodeName(backup).constData(), O_RDONLY | O_DIRECTORY);
        QVERIFY(held >= 0 && ::flock(held, LOCK_EX) == 0);
        int exitCode = -1;
        const QStringList reports = runFlow(&exitCode);
        ::close(held);
        QCOMPARE(exitCode, 1);
        QCOMPARE(reports.size(), 1);
        QVERIFY2(reports.first().contains("under way"), qPrintable(reports.first()));
        QCOMPARE(readFile(user + "/config.ini"), QByteArray("[Monitor]\nAutoStream=0\n"));
    }

    // An entry of the backup that is no plain file is never read (a FIFO would block the
    // restore): one in place of a database restores nothing and ends with a failure, any other
    // is left out; the operator is told which, and what it is.
    void entriesThatAreNoFilesAreNamed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("exitCode");
        using K = BackupFolder::EntryKind;
        QTest::newRow("a FIFO for the devices") << "devices.db" << int(K::Fifo) << 1;
        QTest::newRow("a folder for the views") << "view.db" << int(K::Folder) << 1;
        QTest::newRow("a device node for the views") << "view.db" << int(K::DeviceNode) << 1;
        QTest::newRow("a socket for settings") << "view.xml" << int(K::Socket) << 0;
        QTest::newRow("a FIFO for a picture") << "maps/new.jpg" << int(K::Fifo) << 0;
    }
    void entriesThatAreNoFilesAreNamed()
    {
        QFETCH(QString, name);
        QFETCH(int, kind);
        prepare("Lunvik");
        QFile::remove(backup + '/' + name);
        if (!SpecialEntries::make(backup + '/' + name, BackupFolder::EntryKind(kind)))
            QSKIP("this entry cannot be made here");
        int exitCode = -1;
        const QStringList reports = runFlow(&exitCode);
        QTEST(exitCode, "exitCode");
        QCOMPARE(reports.size(), 1);
        const QString said = BackupRestore::describe({{name, BackupFolder::EntryKind(kind)}});
        QVERIFY2(said.startsWith(name + " (") && !said.contains("missing"), qPrintable(said));
        QVERIFY2(reports.first().contains(said), qPrintable(reports.first()));
        // The user's own file of that name, where there is one, is still a file.
        QVERIFY(BackupFolder::entryKind(user + '/' + name)
                == (name == "devices.db" ? BackupFolder::EntryKind::File : BackupFolder::EntryKind::Missing));
        if (exitCode == 1) {
            QVERIFY2(reports.first().contains("nothing was restored"), qPrintable(reports.first()));
            QCOMPARE(readFile(user + "/config.ini"), QByteArray("[Monitor]\nAutoStream=0\n"));
            QCOMPARE(readFile(user + "/devices.db"), QByteArray("changed devices"));
        } else {
            QCOMPARE(readFile(user + "/config.ini"), QByteArray("[Monitor]\nAutoStream=1\n"));
        }
    }

    // A user's folder that is a link (into another user's folder) is refused: nothing is
    // written there, and the run ends with a failure.
    void linkedUserFolderIsRefused()
    {
        prepare("Lunvik");
        const QString other = program + "/data/users/operator";
        writeFile(other + "/config.ini", "[Monitor]\nAutoStream=0\n");
        QVERIFY(QDir(user).removeRecursively());
        QVERIFY(QFile::link(other, user));
        int exitCode = -1;
        const QStringList reports = runFlow(&exitCode);
        QCOMPARE(exitCode, 1);
        QCOMPARE(reports.size(), 1);
        QVERIFY2(reports.first().contains("is a link"), qPrintable(reports.first()));
        QCOMPARE(QDir(other).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"config.ini"});
        QCOMPARE(readFile(other + "/config.ini"), QByteArray("[Monitor]\nAutoStream=0\n"));
        QVERIFY(!QFileInfo::exists(other + "-replaced-20261229_213005"));
    }

    // A backup folder whose name is no valid UTF-8 cannot be named back to the system through
    // Qt: the operator is told why, and nothing is touched.
    void folderNameThatIsNoUtf8IsSaid()
    {
        prepare("Lunvik");
        const QByteArray raw = QFile::encodeName(dir.path()) + "/backup-\xff\xfe";
        QCOMPARE(std::rename(QFile::encodeName(backup).constData(), raw.constData()), 0);
        int exitCode = -1;
        const QStringList reports = runFlow(&exitCode, {raw, QFile::encodeName(user), "Lunvik"});
        QCOMPARE(exitCode, 1);
        QCOMPARE(reports.size(), 1);
        QVERIFY2(reports.first().contains("not valid UTF-8") && reports.first().contains("backup folder"),
                 qPrintable(reports.first()));
        QCOMPARE(readFile(user + "/config.ini"), QByteArray("[Monitor]\nAutoStream=0\n"));
        QCOMPARE(std::rename(raw.constData(), QFile::encodeName(backup).constData()), 0);
    }

    // A stamp that is a link (to a stamp of a real backup) makes no folder a backup.
    void linkedStampIsNoBackup()
    {
        prepare("Lunvik");
        const QString real = dir.filePath("real-backup");
        QVERIFY(QDir().mkpath(real));
        QVERIFY(QFile::rename(BackupFolder::stampPath(backup), BackupFolder::stampPath(real)));
        QVERIFY(QFile::link(BackupFolder::stampPath(real), BackupFolder::stampPath(backup)));
        const BackupRestore::Outcome outcome = BackupRestore::restore(backup, user, "Lunvik", kNow);
        QVERIFY(!outcome.ok);
        QVERIFY2(outcome.error.contains("holds no backup"), qPrintable(outcome.error));
        QCOMPARE(readFile(user + "/config.ini"), QByteArray("[Monitor]\nAutoStream=0\n"));
    }

    // A restore that cannot put one file in place (here a folder stands where the last picture
    // belongs) puts back what it had replaced: the user's folder is as it was, never the
    // backup's settings beside the old devices.
    void partialFailurePutsBackWhatItReplaced()
    {
        prepare("Lunvik");
        writeFile(user + "/maps/new.jpg/inside", "a folder in the way");
        const BackupRestore::Outcome outcome = BackupRestore::restore(backup, user, "Lunvik", kNow);
        QVERIFY(!outcome.ok);
        QCOMPARE(readFile(user + "/config.ini"), QByteArray("[Monitor]\nAutoStream=0\n"));
        QCOMPARE(readFile(user + "/devices.db"), QByteArray("changed devices"));
        QCOMPARE(readFile(user + "/maps/floor.png"), QByteArray("changed picture"));
        QCOMPARE(readFile(user + "/later.xml"), QByteArray("<made after the backup/>"));
        QCOMPARE(QDir(user).entryList(QDir::Files), (QStringList{"config.ini", "devices.db", "later.xml"}));
        QCOMPARE(QDir(user + "/maps").entryList(QDir::Files), QStringList{"floor.png"});
    }

    // A disk that fills up part-way, at any write of the restore (keeping the old files, or
    // writing the restored ones): the user's folder is as it was, with no half-written file.
    void fullDiskLeavesTheFolderAsItWas_data()
    {
        QTest::addColumn<int>("failingWrite"); // 0 the first write of the restore
        QTest::newRow("keeping the first replaced file") << 0;
        QTest::newRow("keeping the last replaced file") << 2;
        QTest::newRow("writing the restored settings") << 3;
        QTest::newRow("writing the last restored picture") << 6;
    }
    void fullDiskLeavesTheFolderAsItWas()
    {
        QFETCH(int, failingWrite);
        prepare("Lunvik");
        int writes = 0;
        BackupRestore::Options options;
        options.write = [&](const QString &from, const QString &to) {
            if (writes++ != failingWrite)
                return QFile::copy(from, to);
            QFile part(to);
            return part.open(QIODevice::WriteOnly) && part.write("half") && false;
        };
        const BackupRestore::Outcome outcome = BackupRestore::restore(backup, user, "Lunvik", kNow, options);
        QVERIFY(!outcome.ok);
        QVERIFY2(outcome.error.contains("nothing was restored"), qPrintable(outcome.error));
        QCOMPARE(writes, failingWrite + 1);
        QCOMPARE(readFile(user + "/config.ini"), QByteArray("[Monitor]\nAutoStream=0\n"));
        QCOMPARE(readFile(user + "/devices.db"), QByteArray("changed devices"));
        QCOMPARE(QDir(user).entryList(QDir::Files), (QStringList{"config.ini", "devices.db", "later.xml"}));
        QCOMPARE(QDir(user + "/maps").entryList(QDir::Files), QStringList{"floor.png"});
        QCOMPARE(readFile(user + "/maps/floor.png"), QByteArray("changed picture"));
    }

    // Under a caller that restarts the program (the run command) the restore program starts
    // nothing, whether the restore worked or not; the exit code tells which.
    void startLeftToCaller_data()
    {
        QTest::addColumn<QString>("stamp");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("restored") << "Lunvik" << 0;
        QTest::newRow("a folder that is no backup") << "" << 1;
    }

    void startLeftToCaller()
    {
        QFETCH(QString, stamp);
        prepare(stamp);
        QStringList starts;
        RestoreFlow::Hooks hooks;
        hooks.probe = [](const QString &, const QString &) { return ProgramLockState::Free; };
        hooks.report = [](const QString &) {};
        hooks.start = [&](const QString &p) {
            starts.append(p);
            return true;
        };
        hooks.startLeftToCaller = true;
        const ManualClock clock(kNow);
        hooks.clock = &clock;
        QTEST(RestoreFlow(program, hooks).run({backup, user, "Lunvik"}), "exitCode");
        QCOMPARE(starts, QStringList());
    }

    // A second restore in the same second keeps the first one's files under another name.
    void keptFoldersNeverMeet()
    {
        prepare("Lunvik");
        const BackupRestore::Outcome first = BackupRestore::restore(backup, user, "Lunvik", kNow);
        QVERIFY2(first.ok, qPrintable(first.error));
        writeFile(user + "/config.ini", "second change");
        const BackupRestore::Outcome second = BackupRestore::restore(backup, user, "Lunvik", kNow);
        QVERIFY2(second.ok, qPrintable(second.error));
        QVERIFY(first.keptFolder != second.keptFolder);
        QCOMPARE(readFile(first.keptFolder + "/config.ini"), QByteArray("[Monitor]\nAutoStream=0\n"));
        QCOMPARE(readFile(second.keptFolder + "/config.ini"), QByteArray("second change"));
    }

    // When a replaced file cannot be kept, nothing is replaced.
    void unkeepableFileReplacesNothing()
    {
        // A user folder whose name leaves no room for the kept folder's longer name.
        prepare("Lunvik", QString(240, QLatin1Char('u')));
        const BackupRestore::Outcome outcome = BackupRestore::restore(backup, user, "Lunvik", kNow);
        QVERIFY(!outcome.ok);
        QVERIFY2(outcome.error.contains("nothing was restored"), qPrintable(outcome.error));
        QCOMPARE(readFile(user + "/config.ini"), QByteArray("[Monitor]\nAutoStream=0\n"));
        QCOMPARE(readFile(user + "/devices.db"), QByteArray("changed devices"));
    }
};

QTEST_MAIN(TestPelgrim)
#include "tst_pelgrim.moc"
