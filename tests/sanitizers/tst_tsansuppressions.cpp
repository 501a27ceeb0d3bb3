#include <QtTest>

#include <QProcess>

// The tree's ThreadSanitizer suppressions hide only what happens inside the system libraries: an
// unlocked race in our own code is reported, whichever Qt or GLib frames its threads' stacks
// pass through (a thread of QThread, of the thread pool, the event loop of a timer); values
// queued from a thread to the event loop are seen handed over, and a race after them still shows
// (also when two threads post to one at once, through Qt's lock of its posted-event list);
// so is work handed to the thread pool, ours and Qt Gui's.
class tst_tsansuppressions : public QObject
{
    Q_OBJECT

private slots:
    void ourRacesAreReportedThroughTheSuppressions_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("reported");
        QTest::newRow("two QThreads") << "threads" << true;
        QTest::newRow("thread pool") << "pool" << true;
        QTest::newRow("a QRunnable on a pool thread that ran a function first") << "pool-runnable" << true;
        QTest::newRow("a block whose first word is an atomic, freed without an acquire") << "freed-atomic" << true;
        QTest::newRow("a block allocated in a direct slot and freed by Qt") << "direct-slot" << true;
        QTest::newRow("timer on the event loop") << "timer" << true;
        QTest::newRow("the same work locked") << "locked" << false;
        QTest::newRow("a thread of QThread::create deleted later from its finished signal")
            << "created-deleted-later" << false;
        QTest::newRow("the same, taken by a busy event loop's thread without its wake-up")
            << "created-deleted-later-busy" << false;
        QTest::newRow("values queued from a thread to the event loop") << "queued" << false;
        QTest::newRow("queued values, then the unlocked race") << "queued-raced" << true;
        QTest::newRow("two threads posting to one at once") << "posted-by-two" << false;
        QTest::newRow("two threads posting to one, then the unlocked race") << "posted-by-two-raced" << true;
        QTest::newRow("work handed to the thread pool and back") << "pool-handed" << false;
        // A race of ours through each hand-over of Qt's that the support tells the checker of.
        QTest::newRow("a list grown in place after another thread dropped its share") << "grown-after-drop" << true;
        QTest::newRow("a queued signal of our QThread subclass delivered after the thread ended")
            << "own-thread-signal" << true;
        QTest::newRow("a block Qt allocates in a direct slot, freed by Qt on another thread")
            << "direct-slot-qt" << true;
        QTest::newRow("a started slot of ours and the quit() after it") << "started-raced" << true;
        QTest::newRow("a finished slot of ours and the isFinished() that saw the end") << "finished-raced" << true;
        QTest::newRow("work after a semaphore's release") << "semaphore-raced" << true;
        QTest::newRow("the caller's work after it queued a pool task") << "pool-raced" << true;
        QTest::newRow("a task of one pool and another pool's waitForDone()") << "other-pool-done" << true;
        // A race of ours where a hand-over ends: after a pool thread's last task, after an ending
        // thread's finished signal, in a slot that Qt calls by its name.
        QTest::newRow("a thread-local destructor of ours on a pool thread after its last task")
            << "pool-thread-local" << true;
        QTest::newRow("an object of ours deleted later on a thread after its finished signal")
            << "deleted-at-thread-end" << true;
        QTest::newRow("a slot connected by its name") << "by-name-connected" << true;
        QTest::newRow("a slot invoked by its name") << "by-name-invoked" << true;
        QTest::newRow("Qt Gui scaling pictures on its thread pool") << "scaled" << false;
    }

    void ourRacesAreReportedThroughTheSuppressions()
    {
        QFETCH(QString, mode);
        QFETCH(bool, reported);
        QProcess fixture;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The tree's suppressions alone, the reports on the fixture's standard error.
        env.insert(QStringLiteral("TSAN_OPTIONS"),
                   QStringLiteral("suppressions=%1 exitcode=66").arg(QStringLiteral(KV_TSAN_SUPPRESSIONS)));
        fixture.setProcessEnvironment(env);
        fixture.start(QStringLiteral(KV_TSAN_RACE_FIXTURE), {mode});
        QVERIFY2(fixture.waitForFinished(300000), qPrintable(fixture.errorString()));
        const QString errors = QString::fromLocal8Bit(fixture.readAllStandardError());
        QCOMPARE(fixture.exitStatus(), QProcess::NormalExit);
        QVERIFY2(fixture.exitCode() == (reported ? 66 : 0), qPrintable(errors));
        QCOMPARE(errors.contains(QLatin1String("WARNING: ThreadSanitizer: data race")), reported);
        QCOMPARE(errors.contains(QLatin1String("fixtureRacyIncrement")), reported);
    }
};

QTEST_GUILESS_MAIN(tst_tsansuppressions)
#include "tst_tsansuppressions.moc"
