// The record-plan program's parts that need no library: the password line on standard input,
// the run-status value and its watcher, and the autostart entry.
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <unistd.h>

#include "CRunStatus.h"
#include "CRunStatusWatcher.h"
#include "QueuedSignalSpy.h"
#include "StdinPassword.h"
#include "core/CAutoStart.h"

class TestThessorParts : public QObject
{
    Q_OBJECT
private slots:
    void passwordLine_data();
    void passwordLine();
    void runStatusFile();
    void watcherPoll_data();
    void watcherPoll();
    void watcherStopsOnSevenAndOnRequest();
    void autoStart_data();
    void autoStart();
};

void TestThessorParts::passwordLine_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<QByteArray>("rest");
    QTest::newRow("line") << QByteArray("s3cret\n") << QByteArray("s3cret") << QByteArray();
    QTest::newRow("crlf") << QByteArray("s3cret\r\n") << QByteArray("s3cret") << QByteArray();
    QTest::newRow("no line end") << QByteArray("s3cret") << QByteArray("s3cret") << QByteArray();
    QTest::newRow("nothing") << QByteArray() << QByteArray() << QByteArray();
    QTest::newRow("empty line") << QByteArray("\nmore") << QByteArray() << QByteArray("more");
    QTest::newRow("utf-8") << QByteArray("p\xc3\xa4ss w\n") << QByteArray("p\xc3\xa4ss w") << QByteArray();
    QTest::newRow("only the first line") << QByteArray("one\ntwo\n") << QByteArray("one") << QByteArray("two\n");
}

void TestThessorParts::passwordLine()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, password);
    QFETCH(QByteArray, rest);
    int fds[2];
    QCOMPARE(::pipe(fds), 0);
    QCOMPARE(::write(fds[1], input.constData(), size_t(input.size())), ssize_t(input.size()));
    ::close(fds[1]);
    QCOMPARE(readPasswordLine(fds[0]), password);
    char buffer[64];
    const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
    QCOMPARE(QByteArray(buffer, int(qMax<ssize_t>(n, 0))), rest);
    ::close(fds[0]);
}

void TestThessorParts::runStatusFile()
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/config.ini");
    QCOMPARE(CRunStatus::read(5, path), 5);
    CRunStatus::write(2, path);
    QCOMPARE(CRunStatus::read(0, path), 2);
    QCOMPARE(QFileInfo(path).permissions() & 0x0077, QFile::Permissions()); // owner only
    // The main program spells the file and the key its own way; it stays one setting.
    QFile::rename(path, dir.path() + QStringLiteral("/Config.ini"));
    CRunStatus::write(7, path);
    QCOMPARE(CRunStatus::read(0, path), 7);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Config.ini")});
}

void TestThessorParts::watcherPoll_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("stops");
    QTest::newRow("running") << 5 << false;
    QTest::newRow("logging in") << 2 << false;
    QTest::newRow("not running") << 0 << false;
    QTest::newRow("stop request") << 7 << true;
}

void TestThessorParts::watcherPoll()
{
    QFETCH(int, value);
    QFETCH(bool, stops);
    CRunStatusWatcher watcher(20, [value] { return value; });
    QSignalSpy closing(&watcher, &CRunStatusWatcher::closeAllWindows);
    QCOMPARE(watcher.pollOnce(), stops);
    QCOMPARE(closing.size(), stops ? 1 : 0);
    QCOMPARE(watcher.stopFlag(), stops);
}

void TestThessorParts::watcherStopsOnSevenAndOnRequest()
{
    std::atomic<int> value{5};
    std::atomic<int> reads{0};
    {
        CRunStatusWatcher watcher(20, [&] {
            ++reads;
            return value.load();
        });
        QueuedSignalSpy closing(&watcher, &CRunStatusWatcher::closeAllWindows); // emitted on the watcher's thread
        watcher.start();
        QTRY_VERIFY_WITH_TIMEOUT(reads >= 3, 10000);
        QVERIFY(closing.isEmpty());
        value = 7;
        QTRY_COMPARE_WITH_TIMEOUT(closing.size(), 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!watcher.isRunning(), 10000);
    }
    // stop() wakes a watcher in the middle of a long pause at once
    CRunStatusWatcher slow(3600 * 1000, [] { return 5; });
    slow.start();
    QElapsedTimer timer;
    timer.start();
    slow.stop();
    QVERIFY(!slow.isRunning());
    QVERIFY(timer.elapsed() < 60000);
}

void TestThessorParts::autoStart_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("exec");
    QTest::newRow("plain") << QStringLiteral("/opt/lunvik/Thessor") << QStringLiteral("Exec=\"/opt/lunvik/Thessor\"");
    QTest::newRow("blanks") << QStringLiteral("/opt/my programs/Thessor")
                            << QStringLiteral("Exec=\"/opt/my programs/Thessor\"");
    QTest::newRow("specials") << QStringLiteral("/opt/a\"b$c%d/Thessor")
                              << QStringLiteral("Exec=\"/opt/a\\\\\"b\\\\$c%%d/Thessor\"");
}

void TestThessorParts::autoStart()
{
    QFETCH(QString, program);
    QFETCH(QString, exec);
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    // another program's entry is left alone
    CAutoStart other(QStringLiteral("Lunvik"), QStringLiteral("/opt/lunvik/Lunvik"));
    QVERIFY(other.setEnabled(true));

    CAutoStart entry(QStringLiteral("Thessor"), program);
    QCOMPARE(entry.entryPath(), config.path() + QStringLiteral("/autostart/Thessor.desktop"));
    QVERIFY(!entry.isEnabled());
    QVERIFY(entry.setEnabled(true));
    QVERIFY(entry.isEnabled());
    QFile file(entry.entryPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY2(QString::fromUtf8(file.readAll()).split(u'\n').contains(exec), qPrintable(entry.execLine()));
    // an entry for another path of the program does not count
    QVERIFY(!CAutoStart(QStringLiteral("Thessor"), program + QStringLiteral("2")).isEnabled());
    QVERIFY(entry.setEnabled(false));
    QVERIFY(!entry.isEnabled());
    QVERIFY(entry.setEnabled(false));
    QVERIFY(other.isEnabled());
    qunsetenv("XDG_CONFIG_HOME");
}

QTEST_GUILESS_MAIN(TestThessorParts)
#include "tst_thessor_parts.moc"
