// The I/O loop: a synchronous call runs on the loop thread when a loop runs (and in its caller
// when none does) and returns only after its work; timers run in due order on the loop thread, a
// cancelled one never runs, and a timer armed from another thread for sooner than the loop's
// current wait still runs on time (the loop must not sleep through it).

#include <QtTest>

#include <atomic>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "Reactor.h"

using namespace carrow;

class tst_reactor : public QObject
{
    Q_OBJECT
private slots:
    // A synchronous call waiting while the loop is stopped returns only after its work ran: the
    // work refers to the caller's frame, which must outlive it.
    void syncCallDuringStopReturnsAfterItsWork()
    {
        Reactor reactor;
        reactor.start();
        std::promise<void> release;
        std::shared_future<void> released = release.get_future().share();
        std::atomic<bool> holding{false};
        reactor.post([released, &holding] {
            holding = true;
            released.wait(); // holds the loop
        });
        QTRY_VERIFY_WITH_TIMEOUT(holding.load(), 10000);
        std::atomic<bool> ran{false}, returned{false}, ranAtReturn{false};
        std::thread caller([&] {
            reactor.runSync([&] { ran = true; });
            ranAtReturn = ran.load();
            returned = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(reactor.pendingWork() == 1, 10000);
        std::thread stopper([&] { reactor.stop(); });
        // The stop is asked for while the call's work waits behind the held loop.
        QTest::qWait(300);
        const bool returnedEarly = returned.load();
        release.set_value();
        stopper.join();
        caller.join();
        QVERIFY(!returnedEarly);
        QVERIFY(ranAtReturn);
    }

    // A synchronous call into a loop that runs on its owner's thread (run()) is taken by that
    // loop, not run at once on the caller's thread beside the loop's own work.
    void syncCallIntoARunLoopRunsOnTheLoop()
    {
        Reactor reactor;
        std::promise<void> running;
        reactor.post([&running] { running.set_value(); });
        std::thread owner([&] { reactor.run(); });
        running.get_future().wait();
        bool onLoop = false;
        reactor.runSync([&] { onLoop = reactor.inLoopThread(); });
        reactor.stop();
        owner.join();
        QVERIFY(onLoop);
    }

    // Without a loop the call runs in its caller: before the start, and after the loop ended.
    void syncCallWithoutALoopRunsInTheCaller()
    {
        Reactor reactor;
        bool ran = false;
        reactor.runSync([&] { ran = true; });
        QVERIFY(ran);
        reactor.start();
        reactor.stop();
        ran = false;
        reactor.runSync([&] { ran = !reactor.inLoopThread(); });
        QVERIFY(ran);
    }

    void timersRunInDueOrderAndCancelledOnesNever()
    {
        Reactor reactor;
        QVERIFY(reactor.valid());
        reactor.start();
        std::mutex mutex;
        std::vector<int> order;
        std::atomic<bool> onLoop{true};
        const int64_t now = Reactor::nowMs();
        auto note = [&](int n) {
            return [&, n] {
                onLoop = onLoop && reactor.inLoopThread();
                std::lock_guard<std::mutex> lock(mutex);
                order.push_back(n);
            };
        };
        reactor.addTimer(now + 60, note(3));
        reactor.addTimer(now + 20, note(1));
        const Reactor::TimerId dropped = reactor.addTimer(now + 40, note(99));
        reactor.addTimer(now + 40, note(2));
        reactor.cancelTimer(dropped);
        QTRY_VERIFY_WITH_TIMEOUT(reactor.armedTimers() == 0, 10000);
        reactor.stop();
        QCOMPARE(order, (std::vector<int>{1, 2, 3}));
        QVERIFY(onLoop);
    }

    void soonerTimerFromAnotherThreadWakesTheLoop()
    {
        Reactor reactor;
        reactor.start();
        std::atomic<bool> far{false}, soon{false};
        // The loop sleeps towards a timer an hour away; the second one is due at once.
        reactor.addTimer(Reactor::nowMs() + 3600000, [&] { far = true; });
        QTest::qWait(50);
        QElapsedTimer clock;
        clock.start();
        reactor.addTimer(Reactor::nowMs(), [&] { soon = true; });
        QTRY_VERIFY_WITH_TIMEOUT(soon.load(), 10000);
        // Generous: well below the loop's own bound of a wait, which would also end the sleep.
        QVERIFY2(clock.elapsed() < Reactor::kMaxWaitMs / 2, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!far);
        reactor.stop();
    }

    void timersLeftArmedAtTheEndDoNotRun()
    {
        std::atomic<bool> ran{false};
        {
            Reactor reactor;
            reactor.start();
            reactor.addTimer(Reactor::nowMs() + 3600000, [&] { ran = true; });
        }
        QVERIFY(!ran);
    }
};

QTEST_GUILESS_MAIN(tst_reactor)
#include "tst_reactor.moc"
