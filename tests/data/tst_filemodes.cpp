/*
 * Runs the library under a permissive umask and then reads back the permission bits of what it
 * left on disk. One test goes through the public calls (start, log in, add a device, stop) and
 * walks the resulting data and log folders; the other calls the owner-only helpers and the
 * settings class directly. Both expect 0700 for folders and 0600 for files, and the library's
 * files are wiped before each test and after the last.
 */
#include <QtTest>

#include <QDirIterator>
#include <sys/stat.h>

#include "CIniFile.h"
#include "DataTestKit.h"
#include "OwnerOnly.h"
#include "ProgramFolder.h"

// What the library makes for the user is the user's alone: databases, settings, logs and
// their folders.
class tst_filemodes : public QObject
{
    Q_OBJECT
    EventRecorder events;

    // The mask drops the file type bits, so a regular file's 0100600 compares as 0600. A path that
    // cannot be read gives -1, which equals no expected mode, so a missing file fails the
    // comparison.
    static int modeOf(const QString &path)
    {
        struct stat st;
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
    }

private slots:
    void init() { wipeLibrary(); }
    void cleanupTestCase() { wipeLibrary(); }

    void everythingOfAFreshLogInIsOwnerOnly()
    {
        const mode_t before = ::umask(022); // a usual umask, which would leave files readable
        startLibrary(events);
        QCOMPARE(loginAndWait(events, "admin", ""), 1);
        const int32_t id = Zabrel_Client_AddDeviceByIP("127.0.0.9", 34567, "admin", "", 0, "cam", 0, 0, 0);
        QVERIFY2(id > 0, QByteArray::number(id));
        Zabrel_Client_UnInit();
        ::umask(before);

        const QString data = programFolder() + QStringLiteral("/data");
        QCOMPARE(modeOf(data), 0700);
        QStringList files;
        // Hidden is needed for dot files to be checked too; without it the walk would pass over
        // them.
        QDirIterator it(data, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const bool folder = QFileInfo(path).isDir();
            QVERIFY2(modeOf(path) == (folder ? 0700 : 0600),
                     qPrintable(path + QStringLiteral(" %1").arg(modeOf(path), 0, 8)));
            if (!folder)
                files << QFileInfo(path).fileName();
        }
        // The loop above would also pass on an empty folder, so these names prove that the walk
        // really met the databases.
        QVERIFY2(files.contains(QStringLiteral("users.db")), qPrintable(files.join(' ')));
        QVERIFY2(files.contains(QStringLiteral("devices.db")), qPrintable(files.join(' ')));
        QVERIFY2(files.contains(QStringLiteral("storage.db")), qPrintable(files.join(' ')));

        const QDir logs(programFolder() + QStringLiteral("/ErrorLog"));
        QCOMPARE(modeOf(logs.path()), 0700);
        const QStringList logFiles = logs.entryList(QDir::Files);
        QVERIFY(!logFiles.isEmpty());
        for (const QString &name : logFiles)
            QCOMPARE(modeOf(logs.filePath(name)), 0600);
    }

    void settingsAndLogsAreOwnerOnly()
    {
        const mode_t before = ::umask(022);
        const QString folder = programFolder() + QStringLiteral("/modes/a/b");
        QVERIFY(makeOwnerOnlyFolder(folder));
        QCOMPARE(modeOf(programFolder() + QStringLiteral("/modes")), 0700);
        QCOMPARE(modeOf(folder), 0700);
        {
            // The inner block destroys the settings object before the mode is read, so anything
            // written on destruction is covered.
            CIniFile ini(folder + QStringLiteral("/config.ini"));
            ini.setValue(QStringLiteral("Search/TargetAddress"), QStringLiteral("127.0.0.1"));
        }
        QCOMPARE(modeOf(folder + QStringLiteral("/config.ini")), 0600);
        QFile log(folder + QStringLiteral("/log.txt"));
        QVERIFY(openOwnerOnlyForAppend(log));
        log.write("line\n");
        log.close();
        QCOMPARE(modeOf(log.fileName()), 0600);
        // A file an earlier version left readable is tightened when it is written again.
        QFile old(folder + QStringLiteral("/old.db"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.close();
        ::chmod(QFile::encodeName(old.fileName()).constData(), 0644);
        QVERIFY(makeOwnerOnlyFile(old.fileName()));
        QCOMPARE(modeOf(old.fileName()), 0600);
        ::umask(before);
    }
};

QTEST_GUILESS_MAIN(tst_filemodes)
#include "tst_filemodes.moc"
