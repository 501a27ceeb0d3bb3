// The updater's dialog end to end against nginx on loopback: download, signature check, the
// wait for the running program, backup and the start of the installer.
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "CBackupThread.h"
#include "CBrimvale.h"
#include "CDownloadThread.h"
#include "NginxServer.h"

namespace {

// Drives the CBrimvale dialog through an update with real files, a real signature and an nginx
// server, while PromptLog answers its questions. initTestCase signs one installer, serves it whole
// under good and with a changed byte under bad, and lays out the program folder that LUNVIK_HOME
// names. The tests share that server and folder, and init clears the marker and the backups
// between them. The installer is a script that writes the marker file, so the marker shows whether
// it really ran.
const QString kScript = QStringLiteral(KV_SOURCE_DIR "/scripts/sign-installer.sh");
const QString kTestKey = QStringLiteral(KV_SOURCE_DIR "/tests/brimvale/keys/test-signing.key");
const QString kTestPublicKey = QStringLiteral(KV_SOURCE_DIR "/tests/brimvale/keys/test-signing.pem");

// Empty when LUNVIK_HOME is not set. initTestCase refuses that first, as the paths built from it
// would then start at the root of the file system.
QString programFolder()
{
    return qEnvironmentVariable("LUNVIK_HOME");
}

bool runScript(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral("bash"), QStringList{kScript} + args);
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

void writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(data), qint64(data.size()));
}

// Plays the operator: the function from prompt() notes each text, then calls onAsk, then answers.
// It holds a pointer to this log, so the log must outlive the dialog's use of it; in the tests it
// is declared before the dialog and so destroyed after it.
struct PromptLog
{
    QStringList texts;
    QList<int> answers; // given in turn; -1 when used up
    std::function<void(const QString &)> onAsk;

    CBrimvale::Prompt prompt()
    {
        return [this](const QString &, const QString &text, const QStringList &buttons) {
            texts << text;
            if (onAsk)
                onAsk(text);
            // A message without buttons uses up no answer, so the list holds answers to real
            // questions only.
            if (buttons.isEmpty())
                return -1;
            return answers.isEmpty() ? -1 : answers.takeFirst();
        };
    }
};

} // namespace

class TestBrimvaleUpdate : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void signedInstallerIsStartedAfterBackup();
    void flippedByteStartsNothing();
    void cancelKeepsTheDownload();
    void failedBackupStartsNothing();
    void progressValues_data();
    void progressValues();

private:
    UpdateArguments arguments(const QString &path) const;

    std::unique_ptr<NginxServer> m_server;
    QTemporaryDir m_markerDir;
    QString m_marker;
    QByteArray m_installer;
};

void TestBrimvaleUpdate::initTestCase()
{
    QVERIFY(!programFolder().isEmpty());
    m_marker = m_markerDir.path() + QStringLiteral("/installed");
    m_installer = "#!/bin/sh\necho installed > '" + m_marker.toUtf8() + "'\n";
    // The padding is one long shell comment after the echo line, so the script still runs.
    m_installer.append(QByteArray(64 * 1024, '#')); // big enough to show progress
    m_server = std::make_unique<NginxServer>();
    QVERIFY(m_server->addFile(QStringLiteral("good/setup.run"), m_installer));
    QVERIFY(m_server->addFile(QStringLiteral("bad/setup.run"), m_installer));
    QVERIFY2(m_server->start(), qPrintable(m_server->errorString()));
    QVERIFY(runScript({QStringLiteral("sign"), kTestKey, m_server->root() + QStringLiteral("/good/setup.run")}));
    QVERIFY(QFile::copy(m_server->root() + QStringLiteral("/good/setup.run.sig"),
                        m_server->root() + QStringLiteral("/bad/setup.run.sig")));
    QByteArray flipped = m_installer;
    // Byte 20 is the first l of "installed", which becomes m: the size stays the same, and the
    // script would still write the marker if it were run.
    flipped[20] = char(flipped[20] ^ 0x01);
    QVERIFY(m_server->addFile(QStringLiteral("bad/setup.run"), flipped));

    // The program folder as installed: the test's public key in place of the release key.
    writeFile(programFolder() + QStringLiteral("/Lunvik"), "program");
    writeFile(programFolder() + QStringLiteral("/skin/default/skin.xml"), "<skin/>");
    writeFile(programFolder() + QStringLiteral("/data/users/admin/config.ini"), "user data");
    QVERIFY(QDir().mkpath(programFolder() + QStringLiteral("/keys")));
    // QFile::copy does not overwrite, so the program folder must not hold a key yet.
    QVERIFY(QFile::copy(kTestPublicKey, programFolder() + QStringLiteral("/keys/update-signing.pem")));
    QVERIFY(QDir().mkpath(programFolder() + QStringLiteral("/updates")));
}

// Runs before each test. Without it a marker or a backup left by an earlier test would decide the
// checks that expect none.
void TestBrimvaleUpdate::init()
{
    QFile::remove(m_marker);
    QDir(programFolder() + QStringLiteral("/backups")).removeRecursively();
}

// The server must be running, as the URL is taken from it. A refused argument list gives only a
// warning here; the test then goes on with what parse left in args.
UpdateArguments TestBrimvaleUpdate::arguments(const QString &path) const
{
    UpdateArguments args;
    QString error;
    const bool ok = UpdateArguments::parse({m_server->url(path), programFolder() + QStringLiteral("/updates"),
                                            QStringLiteral("Lunvik"), programFolder()},
                                           &args, &error);
    if (!ok)
        qWarning("%s", qPrintable(error));
    return args;
}

void TestBrimvaleUpdate::signedInstallerIsStartedAfterBackup()
{
    // The main program runs: it holds its single-instance lock until the operator quits it.
    const QString lockPath = programFolder() + QStringLiteral("/SystemObject_Lunvik");
    // O_CLOEXEC keeps programs started later from inheriting the descriptor; a copy in a child
    // would hold the lock after the close below.
    int lockFd = ::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    QVERIFY(lockFd >= 0);
    QCOMPARE(::flock(lockFd, LOCK_EX | LOCK_NB), 0);

    PromptLog prompts;
    prompts.answers = {0, 0}; // install now; continue after quitting the program
    prompts.onAsk = [&](const QString &text) {
        // The dialog's words are matched letter by letter, here and in the comparison below, so
        // both must change together with the dialog's text. Closing the descriptor releases the
        // lock before the answer is returned.
        if (text.contains(QLatin1String("is runnig")) && lockFd >= 0) {
            ::close(lockFd); // the operator quits the main program
            lockFd = -1;
        }
    };
    CBrimvale dialog;
    dialog.setPrompt(prompts.prompt());
    QSignalSpy finished(&dialog, &CBrimvale::finished);
    dialog.startDownload(arguments(QStringLiteral("/good/setup.run")));
    dialog.show();
    QVERIFY(finished.wait(60000));
    QCOMPARE(finished.first().at(0).toBool(), true);
    QCOMPARE(prompts.texts.size(), 2);
    QVERIFY(prompts.texts.at(0).contains(QLatin1String("downloaded")));
    QCOMPARE(prompts.texts.at(1), QStringLiteral("Lunvik is runnig quit it please."));
    QCOMPARE(dialog.progress(), 100);
    // The installer is a process of its own and may still be running when finished arrives, so the
    // marker is waited for.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(m_marker), 30000);

    // The backup is the program folder without its data, update and backup folders.
    QVERIFY(!dialog.backupFolder().isEmpty());
    QProcess diff;
    QStringList args{QStringLiteral("-r")};
    // The lock file and the keys are not left out, so the backup has to contain them too.
    for (const char *skipped : {"data", "updates", "backups"})
        args << QStringLiteral("-x") << QString::fromLatin1(skipped);
    diff.start(QStringLiteral("diff"), args << programFolder() << dialog.backupFolder());
    QVERIFY(diff.waitForFinished(30000));
    QVERIFY2(diff.exitCode() == 0, diff.readAll().constData());
    // These are Qt's permission bits in hexadecimal, not the octal mode: 0x0070 is the group and
    // 0x0007 the others, so neither may have any access to the backups.
    QCOMPARE(QFileInfo(programFolder() + QStringLiteral("/backups")).permissions() & 0x0077, QFile::Permissions());
}

void TestBrimvaleUpdate::flippedByteStartsNothing()
{
    PromptLog prompts;
    // These would agree to everything, so that nothing but the signature check can stop the
    // installer.
    prompts.answers = {0, 0};
    bool launched = false;
    CBrimvale dialog;
    dialog.setPrompt(prompts.prompt());
    dialog.setLauncher([&](const QString &) { return launched = true; });
    QSignalSpy finished(&dialog, &CBrimvale::finished);
    dialog.startDownload(arguments(QStringLiteral("/bad/setup.run")));
    QVERIFY(finished.wait(60000));
    QCOMPARE(finished.first().at(0).toBool(), false);
    QVERIFY(!launched);
    QCOMPARE(prompts.texts.size(), 1); // told why, and never asked to install
    QVERIFY2(prompts.texts.first().contains(QLatin1String("signature does not match")),
             qPrintable(prompts.texts.first()));
    QCOMPARE(dialog.tipText(), QStringLiteral("Signature check failed"));
    QVERIFY(!QFileInfo::exists(programFolder() + QStringLiteral("/backups")));
    QTest::qWait(200);
    QVERIFY(!QFileInfo::exists(m_marker));
}

void TestBrimvaleUpdate::cancelKeepsTheDownload()
{
    PromptLog prompts;
    prompts.answers = {1}; // "Cancel" in the install question
    CBrimvale dialog;
    dialog.setPrompt(prompts.prompt());
    dialog.setLauncher([](const QString &) { return true; });
    dialog.startDownload(arguments(QStringLiteral("/good/setup.run")));
    QTRY_COMPARE_WITH_TIMEOUT(prompts.texts.size(), 1, 60000);
    QVERIFY(QFileInfo::exists(dialog.downloadThread()->filePath()));
    QVERIFY(!QFileInfo::exists(programFolder() + QStringLiteral("/backups")));
    QCOMPARE(dialog.tipText(), QStringLiteral("Downloading"));
}

void TestBrimvaleUpdate::failedBackupStartsNothing()
{
    PromptLog prompts;
    bool launched = false;
    CBrimvale dialog;
    dialog.setPrompt(prompts.prompt());
    dialog.setLauncher([&](const QString &) { return launched = true; });
    QSignalSpy finished(&dialog, &CBrimvale::finished);
    // Starts at the backup, without a download. /dev/null is no folder, so nothing can be created
    // below it, whatever the user's rights.
    dialog.backupThread()->startBackup(programFolder(), QStringLiteral("/dev/null/backup"));
    QVERIFY(finished.wait(30000));
    QCOMPARE(finished.first().at(0).toBool(), false);
    QVERIFY(!launched);
    QCOMPARE(dialog.tipText(), QStringLiteral("Backup failed"));
    QCOMPARE(prompts.texts.size(), 1);
}

void TestBrimvaleUpdate::progressValues_data()
{
    QTest::addColumn<qint64>("done");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<int>("value");
    QTest::newRow("half") << qint64(50) << qint64(100) << 50;
    QTest::newRow("truncated") << qint64(999) << qint64(1000) << 99;
    QTest::newRow("total zero") << qint64(0) << qint64(0) << 7;
    QTest::newRow("unknown total") << qint64(10) << qint64(-1) << 7;
    QTest::newRow("above total") << qint64(300) << qint64(100) << 7;
    QTest::newRow("all") << qint64(4096) << qint64(4096) << 100;
}

void TestBrimvaleUpdate::progressValues()
{
    QFETCH(qint64, done);
    QFETCH(qint64, total);
    QFETCH(int, value);
    CBrimvale dialog;
    // The bar starts from 7, so a row that expects 7 checks that the report was ignored: a total
    // of 0 or -1, or 300 done of 100. Values are cut, not rounded: 999 * 100 / 1000 gives 99.
    dialog.onProgress(7, 100);
    dialog.onProgress(done, total);
    QCOMPARE(dialog.progress(), value);
}

QTEST_MAIN(TestBrimvaleUpdate)
#include "tst_brimvale_update.moc"
