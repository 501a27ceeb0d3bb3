#include <QtTest>

#include "CBoundedLogFile.h"
#include "CWriteLogThread.h"
#include "ManualClock.h"
#include "ProgramFolder.h"

namespace {
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The child of aStaticLogWritesItsCountsAtExit: a log held in a static, as the log-in log is,
// made before anything else of the log code runs. Its counts are written by the exit handlers.
int staticLogChild(const QString &path)
{
    static CBoundedLogFile log(path);
    log.append("2026-12-29 10:00:00.000 refused\r\n");
    log.append("2026-12-29 10:00:01.000 refused\r\n");
    return 0;
}
} // namespace

class tst_writelogthread : public QObject
{
    Q_OBJECT
private slots:
    // Months of runs leave one log each: a start keeps the newest kKeptRuns earlier runs' logs
    // (with their rotated files) beside its own and deletes the older ones, nothing else.
    void oldRunsLogsArePruned()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("ErrorLog");
        QVERIFY(QDir().mkpath(folder));
        auto touch = [&](const QString &name) {
            QFile f(QDir(folder).filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("x");
        };
        const int runs = CWriteLogThread::kKeptRuns + 5;
        QStringList names;
        for (int day = 1; day <= runs; ++day) {
            names << QStringLiteral("Lunvik_Error_Log_2026_01_%1_08_00_00.txt").arg(day, 2, 10, QLatin1Char('0'));
            touch(names.last());
        }
        touch(names.first() + ".1"); // a rotated file of the oldest run
        touch(names.last() + ".2");  // and of the newest
        touch("notes.txt");
        touch("Lunvik_Error_Log_draft.txt");
        {
            CWriteLogThread log(folder, QDateTime(QDate(2026, 2, 1), QTime(9, 0, 0)));
            QVERIFY(log.stopAndWait());
        }
        QStringList expected = names.mid(5);
        expected << names.last() + ".2"
                 << "Lunvik_Error_Log_2026_02_01_09_00_00.txt"
                 << "notes.txt"
                 << "Lunvik_Error_Log_draft.txt";
        expected.sort();
        QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name), expected);
    }

    void bannerThenLinesInQueueOrder()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("ErrorLog/");
        const QDateTime created(QDate(2026, 3, 4), QTime(5, 6, 7));
        QStringList lines;
        {
            CWriteLogThread log(folder, created);
            QCOMPARE(log.fileName(), QDir(folder).filePath("Lunvik_Error_Log_2026_03_04_05_06_07.txt"));
            // Queued at once, before the thread has had a chance to write the banner.
            for (int i = 0; i < 50; ++i) {
                lines << QStringLiteral("database devices open failed, last error = %1").arg(i);
                log.writeLine(lines.last());
            }
            lines << QString::fromUtf8("设备 ärger");
            log.writeLine(lines.last());
            QVERIFY(log.stopAndWait());
        }
        const QByteArray expected = (CWriteLogThread::banner() + "\r\n" + lines.join("\r\n") + "\r\n").toUtf8();
        QCOMPARE(readAll(QDir(folder).filePath("Lunvik_Error_Log_2026_03_04_05_06_07.txt")), expected);
    }

    void aQueuedLineWakesTheIdleWriter()
    {
        QTemporaryDir dir;
        CWriteLogThread log(dir.path(), QDateTime(QDate(2026, 1, 1), QTime(0, 0, 0)));
        const QByteArray banner = (CWriteLogThread::banner() + "\r\n").toUtf8();
        QTRY_COMPARE_WITH_TIMEOUT(readAll(log.fileName()), banner, 20000);
        log.writeLine("Zabrel_Client_GetLocalDeviceList failed, invalid param");
        QTRY_COMPARE_WITH_TIMEOUT(readAll(log.fileName()),
                                  banner + "Zabrel_Client_GetLocalDeviceList failed, invalid param\r\n", 20000);
    }

    void linesFromManyThreadsAreAllWritten()
    {
        QTemporaryDir dir;
        CWriteLogThread log(dir.path());
        QList<QThread *> writers;
        for (int t = 0; t < 8; ++t) {
            writers << QThread::create([&log, t] {
                for (int i = 0; i < 100; ++i)
                    log.writeLine(QStringLiteral("t%1 %2").arg(t).arg(i));
            });
            writers.last()->start();
        }
        for (QThread *w : writers) {
            QVERIFY(w->wait(30000));
            delete w;
        }
        QVERIFY(log.stopAndWait());
        const QList<QByteArray> written = readAll(log.fileName()).split('\n');
        QCOMPARE(written.size(), 1 + 800 + 1); // banner, lines, empty rest after the last "\r\n"
        // Each writer's lines keep their order.
        for (int t = 0; t < 8; ++t) {
            int next = 0;
            for (const QByteArray &line : written) {
                if (line.startsWith("t" + QByteArray::number(t) + " ")) {
                    QCOMPARE(line, "t" + QByteArray::number(t) + " " + QByteArray::number(next) + "\r");
                    ++next;
                }
            }
            QCOMPARE(next, 100);
        }
    }

    void aStuckWriterIsNeverFreed()
    {
        QTemporaryDir dir;
        QSemaphore entered;
        QSemaphore unblock;
        auto stuck = [&](QFile &, const QByteArray &) {
            entered.release();
            unblock.acquire();
        };
        auto *log = new CWriteLogThread(dir.path(), QDateTime::currentDateTime(), stuck);
        QVERIFY(entered.tryAcquire(1, 30000)); // the writer is inside the banner's write
        QVERIFY(!CWriteLogThread::release(log, 20));
        QVERIFY(log->isRunning()); // still allocated: the object is usable
        unblock.release(1000);
        QVERIFY(CWriteLogThread::release(log, 30000));
    }

    // A log rotates before a write would take it past its limit and keeps only its newest old
    // files; a line repeated within the window is counted, and the count is written when the
    // line comes again after it or when the log ends.
    void rotatesAndCountsRepeats_data()
    {
        QTest::addColumn<int>("distinctLines");
        QTest::addColumn<int>("repeatsEach");
        QTest::addColumn<int>("oldFiles");
        QTest::newRow("few lines, no rotation") << 3 << 0 << 0;
        QTest::newRow("many lines rotate into two old files") << 200 << 0 << 2;
        QTest::newRow("repeats are counted, not written") << 3 << 5000 << 0;
    }
    void rotatesAndCountsRepeats()
    {
        QFETCH(int, distinctLines);
        QFETCH(int, repeatsEach);
        QFETCH(int, oldFiles);
        QTemporaryDir dir;
        ManualClock clock;
        CBoundedLogFile::setClock(&clock);
        CBoundedLogFile::Limits limits;
        limits.maxBytes = 2000;
        limits.keptFiles = 2;
        const QString path = dir.filePath("log.txt");
        {
            CBoundedLogFile log(path, limits);
            for (int r = 0; r <= repeatsEach; ++r) {
                for (int i = 0; i < distinctLines; ++i) {
                    log.append(QByteArray("2026-12-29 10:00:00.123 line ") + QByteArray::number(i) + "\r\n");
                    clock.advance(10);
                }
            }
        }
        CBoundedLogFile::setClock(nullptr);
        QVERIFY(QFileInfo(path).size() <= limits.maxBytes);
        for (int n = 1; n <= 3; ++n)
            QCOMPARE(QFileInfo::exists(CBoundedLogFile::oldFile(path, n)), n <= oldFiles);
        for (int n = 1; n <= oldFiles; ++n)
            QVERIFY(QFileInfo(CBoundedLogFile::oldFile(path, n)).size() <= limits.maxBytes);
        const QByteArray text = readAll(path);
        if (repeatsEach > 0) {
            QCOMPARE(text.count("line 1\r\n"), 2); // once written, once in its count line
            QVERIFY(text.contains(QByteArray::number(repeatsEach) + " more of: line 1\r\n"));
        } else {
            QVERIFY(text.endsWith("line " + QByteArray::number(distinctLines - 1) + "\r\n"));
        }
    }

    // After the repeat window the line is written again, after the count of those left out.
    void repeatsAfterTheWindowAreWrittenAgain()
    {
        QTemporaryDir dir;
        ManualClock clock;
        CBoundedLogFile::setClock(&clock);
        CBoundedLogFile log(dir.filePath("log.txt"));
        for (int i = 0; i < 4; ++i)
            log.append("----->>> 127.0.0.1 -11301 refused\r\n");
        clock.advance(log.limits().repeatWindowMs);
        log.append("----->>> 127.0.0.1 -11301 refused\r\n");
        CBoundedLogFile::setClock(nullptr);
        QCOMPARE(readAll(dir.filePath("log.txt")), QByteArray("----->>> 127.0.0.1 -11301 refused\r\n"
                                                              "3 more of: ----->>> 127.0.0.1 -11301 refused\r\n"
                                                              "----->>> 127.0.0.1 -11301 refused\r\n"));
    }

    // A leading time stamp is left out of what two messages are compared by, line ends too;
    // anything else that only looks like a stamp is part of the text.
    void repeatsAreComparedWithoutTheirStamp_data()
    {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<bool>("counted");
        QTest::newRow("stamps with fractions") << QByteArray("2026-12-29 10:00:00.123 refused\r\n")
                                               << QByteArray("2026-12-30 11:11:11.9 refused\r\n") << true;
        QTest::newRow("stamps without fractions")
            << QByteArray("2026-12-29 10:00:00 refused") << QByteArray("2026-12-29 10:00:01 refused") << true;
        QTest::newRow("line ends") << QByteArray("refused\r\n") << QByteArray("refused") << true;
        QTest::newRow("fraction without digits")
            << QByteArray("2026-12-29 10:00:00. refused") << QByteArray("2026-12-29 10:00:01. refused") << false;
        QTest::newRow("no space after the stamp")
            << QByteArray("2026-12-29 10:00:00.5refused") << QByteArray("2026-12-29 10:00:01.5refused") << false;
        QTest::newRow("letter in the date")
            << QByteArray("2026-1x-29 10:00:00 refused") << QByteArray("2026-1x-29 10:00:01 refused") << false;
        QTest::newRow("only a stamp") << QByteArray("2026-12-29 10:00:00") << QByteArray("2026-12-29 10:00:01")
                                      << false;
    }
    void repeatsAreComparedWithoutTheirStamp()
    {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        QFETCH(bool, counted);
        QTemporaryDir dir;
        const QString path = dir.filePath("log.txt");
        {
            CBoundedLogFile log(path);
            log.append(first);
            log.append(second);
        }
        QCOMPARE(readAll(path).contains("1 more of: "), counted);
    }

    // A log held in a static flushes its counts from the exit handlers, after other statics of
    // the program may have gone: the count is written and the program ends cleanly.
    void aStaticLogWritesItsCountsAtExit()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("log.txt");
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--static-log"), path});
        QVERIFY(child.waitForFinished(120000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(readAll(path), QByteArray("2026-12-29 10:00:00.000 refused\r\n1 more of: refused\r\n"));
    }

    void instanceWritesBelowTheProgramFolder()
    {
        CWriteLogThread *log = CWriteLogThread::instance();
        QCOMPARE(CWriteLogThread::instance(), log);
        const QString name = log->fileName();
        QVERIFY(name.startsWith(programFolder() + "/ErrorLog/Lunvik_Error_Log_"));
        QVERIFY(QRegularExpression("Lunvik_Error_Log_\\d{4}_\\d\\d_\\d\\d_\\d\\d_\\d\\d_\\d\\d\\.txt$")
                    .match(name)
                    .hasMatch());
        log->writeLine("invalid param");
        CWriteLogThread::UnInstance();
        QCOMPARE(readAll(name), (CWriteLogThread::banner() + "\r\ninvalid param\r\n").toUtf8());
        CWriteLogThread::UnInstance(); // a second call is harmless
    }
};

int main(int argc, char **argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--static-log") == 0)
        return staticLogChild(QString::fromLocal8Bit(argv[2]));
    QCoreApplication app(argc, argv);
    tst_writelogthread test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_writelogthread.moc"
