// The restore program's run without a window or a clock: it waits for the program's lock, then
// restores only a folder stamped as a backup of that program, keeps every file it replaces in a
// dated folder beside the user's folder, reports failures and starts the program again.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "BackupFolder.h"
#include "BackupRestore.h"
#include "ManualClock.h"
#include "RestoreFlow.h"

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
} // namespace

class TestPelgrim : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString program;  // the program folder
    QString user;     // its user folder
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
        QTest::addColumn<QString>("stamp");      // the program the backup is stamped for, "" none
        QTest::addColumn<int>("heldProbes");     // probes that find the program running, -1 always
        QTest::addColumn<QStringList>("extraArguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("restored");
        QTest::addColumn<bool>("started");
        QTest::addColumn<QString>("report");     // a part of the one report, "" none
        QTest::newRow("restored after the program ended") << "Lunvik" << 3 << QStringList() << 0 << true << true << "";
        QTest::newRow("the program had ended already") << "Lunvik" << 0 << QStringList() << 0 << true << true << "";
        QTest::newRow("a folder that is no backup") << "" << 0 << QStringList() << 1 << false << true << "holds no backup";
        QTest::newRow("a backup of another program") << "Thessor" << 0 << QStringList() << 1 << false << true
                                                     << "holds no backup";
        QTest::newRow("the program never ends") << "Lunvik" << -1 << QStringList() << 1 << false << false
                                                << "did not end";
        QTest::newRow("a fourth argument") << "Lunvik" << 0 << QStringList{"x"} << 1 << false << false
                                           << "needs the backup folder";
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
            [&] { QCOMPARE(folder, program); QCOMPARE(name, QStringLiteral("Lunvik")); }();
            ++probes;
            return heldProbes < 0 || probes <= heldProbes ? ProgramLockState::Held : ProgramLockState::Free;
        };
        hooks.pause = [&](int ms) { paused += ms; };
        hooks.report = [&](const QString &text) { reports.append(text); };
        hooks.start = [&](const QString &p) { starts.append(p); return true; };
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
        hooks.start = [&](const QString &p) { starts.append(p); return true; };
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
