// The updater's download thread against Debian's nginx on loopback, its backup thread and its
// command line.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

#include "CBackupThread.h"
#include "CDownloadThread.h"
#include "NginxServer.h"
#include "QueuedSignalSpy.h"
#include "UpdateArguments.h"

namespace {

// Runs the download thread, the backup thread and the argument parser on real files, with nginx
// serving known bytes. The download tests give the thread a URL and a folder, wait for
// downloadFinished and then look at the bytes on disk; the server may be killed midway, and is
// brought back only where the download should resume. The backup tests build a source folder, wait
// for backupFinish and look at what reached the target. The server must be started before a task
// is set, and results are read after the finish signal.
QByteArray pattern(int size)
{
    QByteArray data(size, Qt::Uninitialized);
    // The i / 251 term keeps the bytes from repeating every 256: byte 0 is 0, but byte 256 is
    // (1792 + 1) & 0xff = 1. A resumed download joined 256 bytes off would therefore differ.
    for (int i = 0; i < size; ++i)
        data[i] = char((i * 7 + i / 251) & 0xff);
    return data;
}

// An unreadable file gives the same empty array as an empty one, so a match with non-empty bytes
// also proves that the file exists.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// No test leaves state in the object: each builds the servers and folders it needs, so they can
// run alone or in any order.
class TestBrimvaleDownload : public QObject
{
    Q_OBJECT
private slots:
    void fullDownload();
    void resumesWithRange();
    void refusesBrokenDownloads_data();
    void refusesBrokenDownloads();
    void arguments_data();
    void arguments();
    void tooFewArgumentsEndWithMinusOne();
    void backupSkipsDataFoldersAndLinks();
    void backupStopsOnRequest();
    void backupReportsFailure();
};

void TestBrimvaleDownload::fullDownload()
{
    NginxServer server;
    const QByteArray body = pattern(300 * 1024);
    QVERIFY(server.addFile(QStringLiteral("pkg/setup.run"), body));
    QVERIFY(server.addFile(QStringLiteral("pkg/setup.run.sig"), "signature"));
    QVERIFY2(server.start(), qPrintable(server.errorString()));

    QTemporaryDir folder;
    QFile::remove(folder.path() + QStringLiteral("/setup.run"));
    QVERIFY(readFile(folder.path()).isEmpty());
    // an older file of the same name is replaced
    QFile old(folder.path() + QStringLiteral("/setup.run"));
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
    old.close();

    CDownloadThread thread;
    QueuedSignalSpy progress(&thread, &CDownloadThread::updateDownloadProgress);
    QueuedSignalSpy finished(&thread, &CDownloadThread::downloadFinished);
    thread.setTask(QUrl(server.url(QStringLiteral("/pkg/setup.run"))), folder.path(), QStringLiteral("setup.run"));
    thread.start();
    QTRY_COMPARE_WITH_TIMEOUT(int(finished.size()), 1, 60000);
    QVERIFY2(thread.succeeded(), qPrintable(thread.errorText()));
    QCOMPARE(thread.filePath(), folder.path() + QStringLiteral("/setup.run"));
    QCOMPARE(readFile(thread.filePath()), body);
    QCOMPARE(readFile(thread.signaturePath()), QByteArray("signature"));
    QVERIFY(!progress.isEmpty());
    QCOMPARE(progress.last().at(0).toLongLong(), qint64(body.size()));
    QCOMPARE(progress.last().at(1).toLongLong(), qint64(body.size()));
    QVERIFY2(server.accessLog().contains(QStringLiteral("\"bytes=0-\"")), qPrintable(server.accessLog()));
}

void TestBrimvaleDownload::resumesWithRange()
{
    NginxServer server(128 * 1024);
    const QByteArray body = pattern(1024 * 1024);
    QVERIFY(server.addFile(QStringLiteral("slow/setup.run"), body));
    QVERIFY(server.addFile(QStringLiteral("slow/setup.run.sig"), "sig"));
    QVERIFY2(server.start(), qPrintable(server.errorString()));

    QTemporaryDir folder;
    CDownloadThread thread;
    thread.setRetryPolicy(50, 200);
    QueuedSignalSpy finished(&thread, &CDownloadThread::downloadFinished);
    qint64 seen = 0;
    // With this as the context the lambda runs in the test's thread, so seen needs no lock, but it
    // moves on only while the event loop runs, as inside the QTRY macros.
    connect(&thread, &CDownloadThread::updateDownloadProgress, this, [&](qint64 done, qint64) { seen = done; });
    thread.setTask(QUrl(server.url(QStringLiteral("/slow/setup.run"))), folder.path(), QStringLiteral("setup.run"));
    thread.start();
    QTRY_VERIFY_WITH_TIMEOUT(seen >= 128 * 1024, 30000);
    server.kill(); // the transfer breaks off in the middle
    // If the whole body had arrived, there would be nothing to resume and the rest of the test
    // would prove nothing.
    QVERIFY(seen < body.size());
    // The thread still holds the old URL, so the server has to come back at the same address.
    QVERIFY2(server.startAgain(), qPrintable(server.errorString()));
    QTRY_COMPARE_WITH_TIMEOUT(int(finished.size()), 1, 120000);
    QVERIFY2(thread.succeeded(), qPrintable(thread.errorText()));
    QCOMPARE(readFile(thread.filePath()), body);
    // the second server saw a request for the rest and answered it partially
    const QString log = server.accessLog();
    // The range must start with a digit from 1 to 9, which leaves out a new start at bytes=0-. For
    // example, 206 "bytes=131072-" 917504 /slow/setup.run matches. The multiline option lets ^ and
    // $ match at each line of the log.
    static const QRegularExpression resumed(QStringLiteral("^206 \"bytes=([1-9]\\d*)-\" \\d+ /slow/setup.run$"),
                                            QRegularExpression::MultilineOption);
    QVERIFY2(resumed.match(log).hasMatch(), qPrintable(log));
}

void TestBrimvaleDownload::refusesBrokenDownloads_data()
{
    QTest::addColumn<QString>("path");
    // When set, the server is killed after the first progress and stays down, so no retry can
    // succeed.
    QTest::addColumn<bool>("cutOff");
    QTest::addColumn<QString>("reason");
    QTest::newRow("404") << QStringLiteral("/missing.run") << false << QStringLiteral("404");
    // The body itself can be fetched here; the missing signature file alone makes the download
    // fail.
    QTest::newRow("signature 404") << QStringLiteral("/nosig/setup.run") << false << QStringLiteral("404");
    QTest::newRow("truncated body") << QStringLiteral("/slow/setup.run") << true << QStringLiteral("broke off");
}

void TestBrimvaleDownload::refusesBrokenDownloads()
{
    QFETCH(QString, path);
    QFETCH(bool, cutOff);
    QFETCH(QString, reason);
    NginxServer server(64 * 1024);
    QVERIFY(server.addFile(QStringLiteral("slow/setup.run"), pattern(1024 * 1024)));
    QVERIFY(server.addFile(QStringLiteral("slow/setup.run.sig"), "sig"));
    QVERIFY(server.addFile(QStringLiteral("nosig/setup.run"), pattern(1000)));
    QVERIFY2(server.start(), qPrintable(server.errorString()));

    QTemporaryDir folder;
    CDownloadThread thread;
    thread.setRetryPolicy(3, 50);
    QueuedSignalSpy finished(&thread, &CDownloadThread::downloadFinished);
    qint64 seen = 0, lastTotal = 0;
    connect(&thread, &CDownloadThread::updateDownloadProgress, this, [&](qint64 done, qint64 total) {
        seen = done;
        lastTotal = total;
    });
    thread.setTask(QUrl(server.url(path)), folder.path(), QStringLiteral("setup.run"));
    thread.start();
    if (cutOff) {
        QTRY_VERIFY_WITH_TIMEOUT(seen > 0, 30000);
        server.kill();
    }
    QTRY_COMPARE_WITH_TIMEOUT(int(finished.size()), 1, 60000);
    QVERIFY(!thread.succeeded());
    QVERIFY2(thread.errorText().contains(reason), qPrintable(thread.errorText()));
    QVERIFY(thread.filePath().isEmpty());
    // A refused body must not have been reported as complete. The total is still 0 when the
    // request failed before any progress, and under /nosig the body may arrive in full although
    // the signature is missing.
    QVERIFY(seen < lastTotal || lastTotal <= 0 || path.startsWith(QLatin1String("/nosig")));
    // nothing is left that looks like a finished download
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestBrimvaleDownload::arguments_data()
{
    QTemporaryDir dir;
    // The rows keep just the path and are used after this function has returned, so the folder
    // must stay on disk when dir is destroyed; otherwise the accepted rows would name a missing
    // folder.
    dir.setAutoRemove(false);
    const QString d = dir.path();
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("plain") << QStringList{QStringLiteral("http://127.0.0.1/a/Setup-2.run"), d, QStringLiteral("Lunvik"),
                                          d}
                           << true << QStringLiteral("Setup-2.run");
    QTest::newRow("no program name") << QStringList{QStringLiteral("https://h/x.run"), d, QString(), d} << true
                                     << QStringLiteral("x.run");
    // %2F decodes to a slash: the path ends in ../../evil, of which the last part, evil, is taken.
    QTest::newRow("escaped separators") << QStringList{QStringLiteral("http://h/a/..%2F..%2Fevil"), d,
                                                       QStringLiteral("Lunvik"), d}
                                        << true << QStringLiteral("evil");
    // %2E%2E decodes to .., which cannot name a file, so the fixed name installer takes its place,
    // as for a URL without a file name.
    QTest::newRow("dot dot") << QStringList{QStringLiteral("http://h/a/%2E%2E"), d, QStringLiteral("Lunvik"), d} << true
                             << QStringLiteral("installer");
    QTest::newRow("no file name") << QStringList{QStringLiteral("http://h/"), d, QStringLiteral("Lunvik"), d} << true
                                  << QStringLiteral("installer");
    QTest::newRow("file scheme") << QStringList{QStringLiteral("file:///etc/passwd"), d, QStringLiteral("L"), d}
                                 << false << QString();
    QTest::newRow("relative updates folder")
        << QStringList{QStringLiteral("http://h/x"), QStringLiteral("updates"), QStringLiteral("L"), d} << false
        << QString();
    QTest::newRow("missing program folder")
        << QStringList{QStringLiteral("http://h/x"), d, QStringLiteral("L"), d + QStringLiteral("/nope")} << false
        << QString();
    QTest::newRow("program name with slash")
        << QStringList{QStringLiteral("http://h/x"), d, QStringLiteral("../L"), d} << false << QString();
    QTest::newRow("three arguments") << QStringList{QStringLiteral("http://h/x"), d, QStringLiteral("L")} << false
                                     << QString();
}

void TestBrimvaleDownload::arguments()
{
    QFETCH(QStringList, args);
    QFETCH(bool, ok);
    QFETCH(QString, fileName);
    UpdateArguments parsed;
    QString error;
    // Refused rows carry an empty fileName that is not compared; they must leave a message in
    // error instead.
    QCOMPARE(UpdateArguments::parse(args, &parsed, &error), ok);
    if (ok)
        QCOMPARE(parsed.fileName(), fileName);
    else
        QVERIFY(!error.isEmpty());
}

void TestBrimvaleDownload::tooFewArgumentsEndWithMinusOne()
{
    QProcess updater;
    updater.start(qEnvironmentVariable("KV_TOOLS_DIR") + QStringLiteral("/Brimvale"),
                  {QStringLiteral("http://127.0.0.1/x"), QStringLiteral("/tmp"), QStringLiteral("Lunvik")});
    // This is also false when the program cannot be started, so a wrong KV_TOOLS_DIR fails here
    // and not at the exit code.
    QVERIFY(updater.waitForFinished(30000));
    QCOMPARE(updater.exitStatus(), QProcess::NormalExit);
    // Unix keeps the low eight bits of an exit status, so -1 arrives as 255.
    QCOMPARE(updater.exitCode(), 255);
}

namespace {

// Creates the parent folders and replaces an existing file. A failed check returns from this
// helper alone: the calling test is marked as failed but goes on.
void writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(data), qint64(data.size()));
}

} // namespace

void TestBrimvaleDownload::backupSkipsDataFoldersAndLinks()
{
    QTemporaryDir src, outside, dst;
    const QString s = src.path();
    writeFile(s + QStringLiteral("/Lunvik"), "program");
    writeFile(s + QStringLiteral("/.hidden"), "hidden");
    writeFile(s + QStringLiteral("/skin/default/skin.xml"), "<skin/>");
    writeFile(s + QStringLiteral("/data/users/admin/config.ini"), "secret");
    writeFile(s + QStringLiteral("/skin/data/deep.txt"), "skipped at any depth");
    writeFile(s + QStringLiteral("/updates/20260101_000000/setup.run"), "new");
    writeFile(s + QStringLiteral("/backups/old/Lunvik"), "old");
    writeFile(outside.path() + QStringLiteral("/elsewhere.txt"), "outside");
    QVERIFY(QFile::link(outside.path(), s + QStringLiteral("/linkdir")));
    QVERIFY(QFile::link(outside.path() + QStringLiteral("/elsewhere.txt"), s + QStringLiteral("/linkfile")));
    // a target that already holds a file of the same name gets it replaced
    writeFile(dst.path() + QStringLiteral("/b/Lunvik"), "stale");

    CBackupThread backup;
    QueuedSignalSpy done(&backup, &CBackupThread::backupFinish);
    backup.startBackup(s, dst.path() + QStringLiteral("/b"));
    QTRY_COMPARE_WITH_TIMEOUT(int(done.size()), 1, 60000);
    QVERIFY2(backup.succeeded(), qPrintable(backup.errorText()));

    QProcess diff;
    QStringList args{QStringLiteral("-r"), QStringLiteral("--no-dereference")};
    // diff leaves out these names at any depth and on both sides, so it cannot tell whether the
    // backup copied them; the existence checks below do that. What remains must be equal both
    // ways, since a file on one side only also gives exit code 1.
    for (const char *skipped : {"data", "datas", "update", "updates", "backup", "backups", "linkdir", "linkfile"})
        args << QStringLiteral("-x") << QString::fromLatin1(skipped);
    diff.start(QStringLiteral("diff"), args << s << dst.path() + QStringLiteral("/b"));
    QVERIFY(diff.waitForFinished(30000));
    QVERIFY2(diff.exitCode() == 0, diff.readAll().constData());
    for (const char *absent : {"/b/data", "/b/skin/data", "/b/updates", "/b/backups", "/b/linkdir", "/b/linkfile"})
        QVERIFY2(!QFileInfo::exists(dst.path() + QString::fromLatin1(absent)), absent);
    QVERIFY(QFileInfo::exists(dst.path() + QStringLiteral("/b/.hidden")));
}

void TestBrimvaleDownload::backupStopsOnRequest()
{
    QTemporaryDir src, dst;
    for (int i = 0; i < 20; ++i)
        writeFile(src.path() + QStringLiteral("/f%1").arg(i, 2, 10, QLatin1Char('0')), "x");
    CBackupThread backup;
    QueuedSignalSpy done(&backup, &CBackupThread::backupFinish);
    // The direct connection runs the lambda in the emitting thread, before the backup goes on.
    // Queued, the request could arrive after more files were copied, and the count of 3 below
    // would not hold.
    connect(
        &backup, &CBackupThread::updateBackupProgress, &backup,
        [&](qint64 i, qint64) {
            if (i == 3)
                backup.requestStop();
        },
        Qt::DirectConnection);
    backup.startBackup(src.path(), dst.path());
    // A stopped backup emits backupFinish too.
    QTRY_COMPARE_WITH_TIMEOUT(int(done.size()), 1, 30000);
    backup.wait();
    QVERIFY(!backup.succeeded());
    QVERIFY(backup.stopped());
    QCOMPARE(QDir(dst.path()).entryList(QDir::Files).size(), 3);
}

void TestBrimvaleDownload::backupReportsFailure()
{
    QTemporaryDir src, dst;
    writeFile(src.path() + QStringLiteral("/a"), "file");
    // A folder with something in it cannot simply be overwritten by a file, so copying a has to
    // fail.
    writeFile(dst.path() + QStringLiteral("/a/inside"), "a folder where the file goes");
    CBackupThread backup;
    QueuedSignalSpy done(&backup, &CBackupThread::backupFinish);
    backup.startBackup(src.path(), dst.path());
    QTRY_COMPARE_WITH_TIMEOUT(int(done.size()), 1, 30000);
    QVERIFY(!backup.succeeded());
    // stopped() tells a failure from a requested end; succeeded() is false in both cases.
    QVERIFY(!backup.stopped());
    QVERIFY2(backup.errorText().contains(dst.path() + QStringLiteral("/a")), qPrintable(backup.errorText()));
}

QTEST_GUILESS_MAIN(TestBrimvaleDownload)
#include "tst_brimvale_download.moc"
