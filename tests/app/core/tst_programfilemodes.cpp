// What the main program writes outside the library's stores comes out owner-only once its
// start has run, whatever umask the program was started with: the operation log, the saved
// live layout, and the folders made below a folder the user picked.

#include <QtTest>

#include <sys/stat.h>

#include "ProgramFolder.h"
#include "core/CGlobalData.h"
#include "core/CSqlLogManager.h"
#include "core/FileModes.h"

class TestProgramFileModes : public QObject
{
    Q_OBJECT

    static int modeOf(const QString &path)
    {
        struct stat st;
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
    }

private slots:
    void initTestCase()
    {
        ::umask(022); // a usual umask, which would leave everything readable
        restrictNewFileModes();
    }

    void writtenFilesAndFoldersAreOwnerOnly()
    {
        const QString user = programFolder() + QStringLiteral("/picked/users/admin");
        QVERIFY(QDir().mkpath(user));
        QCOMPARE(modeOf(programFolder() + QStringLiteral("/picked")), 0700);
        QCOMPARE(modeOf(user), 0700);

        QVERIFY(CGlobalData::Instance()->savePreview(user));
        QCOMPARE(modeOf(user + QStringLiteral("/preview.xml")), 0600);

        {
            CSqlLogManager logs(user + QStringLiteral("/logs.db"));
            logs.start();
            Zabrel_LogInfo record{};
            QCOMPARE(logs.addLog(record), 1);
            QVERIFY(logs.waitIdle(10000));
        }
        const QStringList written = QDir(user).entryList(QDir::Files);
        QVERIFY(written.contains(QStringLiteral("logs.db")));
        for (const QString &name : written)
            QVERIFY2(modeOf(user + '/' + name) == 0600, qPrintable(name));
    }
};

QTEST_MAIN(TestProgramFileModes)
#include "tst_programfilemodes.moc"
