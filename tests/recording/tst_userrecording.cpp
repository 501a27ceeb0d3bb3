// Recording as an operator who is not root: the record disks offered for the mounted file
// systems, with the record folder of a file system whose mount point the operator may not write
// (the root file system) in the operator's own data folder, and a recording into the record
// folder that the disk guard chose from them. Run as root, the test runs itself again as the
// user "nobody" (setpriv), with a home and a program folder of that user's own.

#include <QtTest>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <QProcess>

#include "CClientCenter.h"
#include "CDeviceRuntimeState.h"
#include "CLogicMdl.h"
#include "CRecordMdl.h"
#include "CRecordSettingCache.h"
#include "EmulatorProcess.h"
#include "PreviewWindow.h"
#include "playback/RecordDiskRules.h"
#include "zabrel_client.h"

namespace {
void onEvent(int32_t, int32_t, int32_t, int32_t, int32_t, intptr_t, int32_t, int32_t, void *)
{
}

struct Window : PreviewWindow
{
    explicit Window(int32_t n)
        : PreviewWindow(n, 0x7000)
    {
    }
};

QString offered(const QList<ThessorDiskEntry> &disks)
{
    QStringList texts;
    for (const ThessorDiskEntry &d : disks)
        texts << d.volume + QStringLiteral(" -> ") + d.root;
    return texts.join(QStringLiteral(", "));
}

// The biggest file below the folder, 0 when none.
qint64 biggestFile(const QString &folder)
{
    qint64 biggest = 0;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        biggest = std::max(biggest, QFileInfo(it.next()).size());
    return biggest;
}
} // namespace

class tst_userrecording : public QObject
{
    Q_OBJECT

    // The run as a user who is not root: the disks offered, the guard's choice, a recording.
    void recordAsThisUser()
    {
        const QString data = RecordDiskRules::userDataFolder();
        const QList<ThessorDiskEntry> disks = RecordDiskRules::scanDisks(RecordDiskRules::mountedVolumeFolders(),
                                                                         QStringLiteral("/"),
                                                                         RecordDiskRules::statvfsSpace,
                                                                         RecordDiskRules::isWritableFolder, data);
        const auto root = std::find_if(disks.begin(), disks.end(),
                                       [](const ThessorDiskEntry &d) { return d.volume == QLatin1String("/"); });
        QVERIFY2(root != disks.end(), qPrintable(offered(disks)));
        QVERIFY2(!QFileInfo(QStringLiteral("/")).isWritable(), "the root folder is writable for this user");
        // The root file system records where this user may write on it.
        QCOMPARE(root->root, data);
        for (const ThessorDiskEntry &d : disks)
            QVERIFY2(RecordDiskRules::isWritableFolder(d.root), qPrintable(d.root));

        EmulatorProcess emulator;
        QVERIFY2(emulator.start(1, 1), qPrintable(emulator.errorString()));
        QCOMPARE(Zabrel_Client_Init(0, onEvent, nullptr, 0), 0);
        QVERIFY(Zabrel_Client_UserLogin("admin", "", 0, nullptr) > 0);
        int32_t device = 0;
        QVERIFY(QTest::qWaitFor(
            [&] {
                return (device = Zabrel_Client_AddDeviceByIP(emulator.address(0).toUtf8().constData(), emulator.port(0),
                                                             "admin", "", 0, "Recorded", 0, 1, 1))
                       != -6;
            },
            20000));
        QVERIFY2(device > 0, qPrintable(QString::number(device)));
        QTRY_VERIFY_WITH_TIMEOUT(CDeviceRuntimeState::instance()->deviceStatus(uint32_t(device)) == Online, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(CClientCenter::instance()->logicMdl()->recordMdl()->diskGuardRunning(), 20000);

        MainRecordSettings settings;
        settings.disks = {root->root};
        settings.leaveSpace = 0;
        CRecordSettingCache::instance().setMainSettings(settings);
        const QString folder = root->root + QStringLiteral("Records");
        QTRY_VERIFY_WITH_TIMEOUT(CRecordSettingCache::instance().recordFolderReady(), 20000);
        QCOMPARE(CRecordSettingCache::instance().recordFolder(), folder);

        Window window(0);
        Zabrel_Client_StartPreview(device, 0, 0, 1, 0);
        QTRY_VERIFY_WITH_TIMEOUT(window.sink->delivered() >= 5, 20000);
        QCOMPARE(Zabrel_Client_StartManualRecord(0, 0, folder.toUtf8().constData()), 1);
        QTRY_VERIFY_WITH_TIMEOUT(biggestFile(folder) > 16 * 1024, 30000);
        QCOMPARE(Zabrel_Client_StopManualRecord(0), 1);
        Zabrel_Client_UnInit();
    }

private slots:
    void recordsAsUserWhoIsNotRoot()
    {
        if (geteuid() != 0) {
            recordAsThisUser();
            return;
        }
        const passwd *user = getpwnam("nobody");
        if (!user)
            QSKIP("there is no user nobody to record as");
        const QString uid = QString::number(user->pw_uid);
        const QString gid = QString::number(user->pw_gid);
        const QStringList asUser{QStringLiteral("--reuid"),        uid,
                                 QStringLiteral("--regid"),        gid,
                                 QStringLiteral("--clear-groups"), QStringLiteral("--")};
        if (QProcess::execute(QStringLiteral("setpriv"), asUser + QStringList{QStringLiteral("/bin/true")}) != 0)
            QSKIP("this machine cannot run a process as another user (setpriv)");
        // A checkout below a folder only its owner may enter (a private temporary folder, a home)
        // keeps that user from loading this test and its libraries at all.
        if (QProcess::execute(QStringLiteral("setpriv"),
                              asUser
                                  + QStringList{QCoreApplication::applicationFilePath(), QStringLiteral("-functions")})
            != 0)
            QSKIP("the build folder cannot be reached by a user who is not root");

        // A home and a program folder of that user's own.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString home = dir.filePath(QStringLiteral("home"));
        const QString program = dir.filePath(QStringLiteral("program"));
        QVERIFY(QDir().mkpath(home) && QDir().mkpath(program));
        for (const QString &path : {dir.path(), home, program})
            QCOMPARE(::chown(QFile::encodeName(path).constData(), user->pw_uid, user->pw_gid), 0);

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("LUNVIK_HOME"), program);
        for (const char *name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR", "TMPDIR"})
            env.remove(QLatin1String(name));
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.setWorkingDirectory(home);
        child.start(QStringLiteral("setpriv"), asUser
                                                   + QStringList{QCoreApplication::applicationFilePath(),
                                                                 QStringLiteral("recordsAsUserWhoIsNotRoot")});
        QVERIFY(child.waitForStarted(10000));
        const bool ended = child.waitForFinished(200000);
        const QByteArray output = child.readAll();
        if (!ended)
            child.kill();
        QVERIFY2(ended && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
        QVERIFY2(output.contains("PASS   : tst_userrecording::recordsAsUserWhoIsNotRoot()"), output.constData());
    }
};

QTEST_GUILESS_MAIN(tst_userrecording)
#include "tst_userrecording.moc"
