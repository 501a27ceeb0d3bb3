// The program-level behaviour of the core: one copy at a time (and again after the first was
// killed with SIGKILL), the crash dump with a backtrace, the 799 restart, and the restore
// program's start for Recovery.

#include <signal.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTest>

#include "ProgramFolder.h"
#include "core/CAppStartup.h"
#include "core/CRestoreLauncher.h"
#include "core/CSingleInstance.h"

class TestAppProcess : public QObject
{
    Q_OBJECT

    static QString helper() { return QCoreApplication::applicationDirPath() + QStringLiteral("/appcore_helper"); }

    static bool waitForLine(QProcess &p, const QByteArray &line)
    {
        return QTest::qWaitFor(
            [&] {
                p.waitForReadyRead(100);
                return p.peek(4096).contains(line);
            },
            30000);
    }

private slots:
    void applicationName()
    {
        QCOMPARE(CAppStartup::applicationNameOf(QStringLiteral("/opt/x/Lunvik.exe")), QStringLiteral("Lunvik"));
        QCOMPARE(CAppStartup::applicationNameOf(QStringLiteral("/opt/x/Lunvik")), QStringLiteral("Lunvik"));
    }

    void secondCopyRefusedUntilTheFirstDies()
    {
        QProcess first;
        first.start(helper(), {QStringLiteral("lock")});
        QVERIFY(waitForLine(first, "locked"));
        QVERIFY(CSingleInstance::isRunning(QStringLiteral("Lunvik")));
        {
            CSingleInstance second(QStringLiteral("Lunvik"));
            QVERIFY(!second.acquire());
            QVERIFY(second.lockPath().endsWith(QLatin1String("/SystemObject_Lunvik")));
        }
        ::kill(pid_t(first.processId()), SIGKILL);
        QVERIFY(first.waitForFinished(30000));
        CSingleInstance again(QStringLiteral("Lunvik"));
        QVERIFY(again.acquire());
        QVERIFY(!CSingleInstance::isRunning(QStringLiteral("Nobody")));
    }

    void crashLeavesDumpWithBacktrace_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("plain crash") << QStringLiteral("crash");
        // The handler must not allocate: a crash can leave the allocator unusable.
        QTest::newRow("crash inside an allocation") << QStringLiteral("crash-in-new");
    }

    void crashLeavesDumpWithBacktrace()
    {
        QFETCH(QString, mode);
        const QString dump = programFolder() + QStringLiteral("/CrashDumpFile.dmp");
        QFile::remove(dump);
        QProcess crasher;
        // In a sanitized build the sanitizer's own fault handler would take the crash.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ASAN_OPTIONS"),
                   env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":handle_segv=0"));
        crasher.setProcessEnvironment(env);
        crasher.start(helper(), {mode});
        QVERIFY(crasher.waitForFinished(30000));
        QCOMPARE(crasher.exitStatus(), QProcess::NormalExit);
        QCOMPARE(crasher.exitCode(), 255); // -1
        QFile file(dump);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY2(text.contains("Exception Code:0xb"), text.constData()); // SIGSEGV
        QVERIFY(text.contains("Backtrace:"));
        QVERIFY2(text.contains("appcore_helper"), text.constData());
        QVERIFY(crasher.readAllStandardError().contains("App Lunvik Crashed, Report Error Exception Code:0xb"));
    }

    void exitCode799RestartsOnce()
    {
        QFile::remove(programFolder() + QStringLiteral("/runs.log"));
        QProcess first;
        first.start(helper(), {QStringLiteral("restart")});
        QVERIFY(first.waitForFinished(30000));
        QFile log(programFolder() + QStringLiteral("/runs.log"));
        QVERIFY(QTest::qWaitFor(
            [&] { return log.open(QIODevice::ReadOnly) && (log.readAll().count('\n') >= 2 || (log.close(), false)); },
            30000));
        log.close();
        QTest::qWait(500); // a third run would have shown by now
        QVERIFY(log.open(QIODevice::ReadOnly));
        QCOMPARE(log.readAll(), QByteArray("locked\nlocked\n"));
        QVERIFY(!CAppStartup::restartIfAsked(0, helper()));
    }

    // Recovery's restore program: detached, the program ending with 0, without a caller that
    // restarts the program; under one, the program's child, the program ending with 799 and
    // waiting for it after shut-down. One that cannot be started leaves the program running.
    void restoreProgramStart_data()
    {
        QTest::addColumn<bool>("byCaller");
        QTest::addColumn<bool>("startable");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("no caller") << false << true << 0;
        QTest::newRow("a caller that restarts the program") << true << true << CAppStartup::kRestartCode;
        QTest::newRow("no restore program, no caller") << false << false << 0;
        QTest::newRow("no restore program under a caller") << true << false << 0;
    }

    void restoreProgramStart()
    {
        QFETCH(bool, byCaller);
        QFETCH(bool, startable);
        QFETCH(int, exitCode);
        qputenv(CAppStartup::kRestartByCallerVariable, byCaller ? "1" : "0");
        const QString done = programFolder() + QStringLiteral("/restored");
        QFile::remove(done);
        const QString program = startable ? QStringLiteral("/bin/sh") : programFolder() + QStringLiteral("/missing");
        QCOMPARE(CRestoreLauncher::start(program, {QStringLiteral("-c"), QStringLiteral("sleep 2; : > \"$0\""), done}),
                 startable);
        QCOMPARE(CRestoreLauncher::exitCode(), exitCode);
        CRestoreLauncher::waitForRestore();
        // Waited for only as the caller's child; the detached one finishes on its own.
        QCOMPARE(QFile::exists(done), byCaller && startable);
        if (startable)
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(done), 30000);
        QCOMPARE(CRestoreLauncher::exitCode(), 0);
        qunsetenv(CAppStartup::kRestartByCallerVariable);
    }
};

QTEST_MAIN(TestAppProcess)
#include "tst_appprocess.moc"
