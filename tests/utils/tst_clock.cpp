// The clock time-dependent code reads: the manual clock tests pass time with, the slot a test
// replaces the process-wide clock in, and the system clock behind both.
#include <QtTest>

#include "ClockSlot.h"
#include "ManualClock.h"

class TestClock : public QObject
{
    Q_OBJECT

private slots:
    void manualClockMovesOnlyWhenTold()
    {
        const QDateTime start(QDate(2026, 3, 1), QTime(23, 59, 58));
        ManualClock clock(start);
        const int64_t steady = clock.steadyMs();
        QCOMPARE(clock.localTime(), start);
        QCOMPARE(clock.wallSeconds(), std::time_t(start.toSecsSinceEpoch()));

        clock.advanceSeconds(3); // over midnight
        QCOMPARE(clock.localTime(), QDateTime(QDate(2026, 3, 2), QTime(0, 0, 1)));
        QCOMPARE(clock.steadyMs() - steady, int64_t(3000));

        // Setting the wall time back, as an operator may, leaves the steady reading alone.
        clock.setWallTime(start.addDays(-1));
        QCOMPARE(clock.localTime(), start.addDays(-1));
        QCOMPARE(clock.steadyMs() - steady, int64_t(3000));
    }

    void slotFallsBackToTheSystemClock()
    {
        ClockSlot slot;
        QCOMPARE(&slot.get(), &Clock::system());
        ManualClock manual(1000, 5);
        slot.set(&manual);
        QCOMPARE(slot.get().wallMs(), int64_t(1000));
        QCOMPARE(slot.get().steadyMs(), int64_t(5));
        slot.set(nullptr);
        QCOMPARE(&slot.get(), &Clock::system());
    }

    void systemClockReadsTheComputersTime()
    {
        const Clock &clock = Clock::system();
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        const int64_t wall = clock.wallMs();
        QVERIFY(wall >= before && wall <= QDateTime::currentMSecsSinceEpoch());
        const int64_t first = clock.steadyMs();
        QVERIFY(clock.steadyMs() >= first);
    }
};

QTEST_MAIN(TestClock)
#include "tst_clock.moc"
