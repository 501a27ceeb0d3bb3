#include <QtTest>

#include <condition_variable>
#include <cstring>
#include <mutex>

#include "CMonitorProcess.h"
#include "CTourInfoManager.h"
#include "ProgramFolder.h"

namespace {
// Time passes only when the test says so.
class StepPacer : public ITourPacer
{
public:
    // Runs on the tour thread. The stay is noted before the wait, so a test that sees it knows
    // that the switch before it is finished. The result tells the caller whether to go on.
    bool stay(int64_t ms, const std::atomic<bool> &running) override
    {
        std::unique_lock<std::mutex> lock(m_lock);
        m_stays.push_back(ms);
        m_changed.notify_all();
        // Releases are counted, so one given before the thread gets here is not lost. The
        // condition is checked again after each wake-up, which also covers spurious ones.
        m_changed.wait(lock, [&] { return m_released > 0 || !running.load(); });
        if (m_released > 0)
            --m_released;
        return running.load();
    }
    void wake() override
    {
        // Taking the lock closes the gap between the check of the condition and the start of the
        // wait, where a bare notify would go unheard.
        std::lock_guard<std::mutex> lock(m_lock);
        m_changed.notify_all();
    }
    void release()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        ++m_released;
        m_changed.notify_all();
    }
    std::vector<int64_t> stays()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_stays;
    }

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::vector<int64_t> m_stays;
    int m_released = 0;
};

// What the tour did to the windows, in order.
struct ScreenLog
{
    // The tour thread appends lines while the test thread takes them, so both go through this
    // lock.
    std::mutex lock;
    QStringList lines;
    // Read on the tour thread without the lock, so it must be set before startTour. It runs after
    // add() has released the lock.
    std::function<void()> onLayout;

    void add(const QString &line)
    {
        std::lock_guard<std::mutex> l(lock);
        lines.append(line);
    }
    QStringList take()
    {
        std::lock_guard<std::mutex> l(lock);
        QStringList out = lines;
        lines.clear();
        return out;
    }
    // The functions capture this log by pointer, so it has to outlive the process they are given
    // to.
    CMonitorProcess::Screen screen()
    {
        CMonitorProcess::Screen s;
        s.close = [this](int32_t w) { add(QStringLiteral("close %1").arg(w)); };
        s.layout = [this](uint32_t n) {
            add(QStringLiteral("layout %1").arg(n));
            if (onLayout)
                onLayout();
        };
        s.open = [this](int32_t w, const ProjectWindow &e) {
            add(QStringLiteral("open %1: %2/%3/%4").arg(w).arg(e.DeviceID).arg(e.Channel).arg(e.Stream));
        };
        return s;
    }
};

Zabrel_ProjectInfo tour(uint32_t stay, uint32_t windows, std::initializer_list<int> used)
{
    Zabrel_ProjectInfo r;
    std::memset(&r, 0, sizeof r);
    std::strcpy(r.Tour.Name, "t");
    r.Tour.StayTime = stay;
    r.Tour.WndMode = windows;
    for (int i : used)
        r.Tour.Wnd[i] = ProjectWindow{1, {0, 0, 0}, uint32_t(500 + i), uint32_t(i % 4), 1};
    return r;
}

// The lines of one switch: closes of the unused windows, the layout, opens of the used ones.
QStringList switchLines(int first, uint32_t windows, std::initializer_list<int> used)
{
    // For first = 10 and used {0, 2} this gives closes for 11 and 13 to 73, then the layout, then
    // "open 10: 500/0/1" and "open 12: 502/2/1".
    QStringList lines;
    // All 64 windows are covered whatever the layout size, so even a layout of one window has 63
    // closes.
    for (int i = 0; i < 64; ++i) {
        if (std::find(used.begin(), used.end(), i) == used.end())
            lines << QStringLiteral("close %1").arg(first + i);
    }
    lines << QStringLiteral("layout %1").arg(windows);
    for (int i : used)
        lines << QStringLiteral("open %1: %2/%3/1").arg(first + i).arg(500 + i).arg(i % 4);
    return lines;
}
} // namespace

class tst_tourthread : public QObject
{
    Q_OBJECT
    QString folder;
    std::unique_ptr<CTourInfoManager> store;
    ScreenLog log;
    // Owned by the process and only borrowed here; it is valid until the process is reset.
    StepPacer *pacer = nullptr;
    std::unique_ptr<CMonitorProcess> process;

    void makeProcess()
    {
        auto owned = std::make_unique<StepPacer>();
        pacer = owned.get();
        // The process asks for tours through a plain pointer, so it must never outlive the store.
        CTourInfoManager *tours = store.get();
        process = std::make_unique<CMonitorProcess>(
            log.screen(), [tours](bool first) { return first ? tours->firstTour() : tours->nextTour(); },
            std::move(owned));
    }
    bool waitForStays(size_t n)
    {
        // Counts all stays since the process was made, also across a stop and a new start.
        return QTest::qWaitFor([&] { return pacer->stays().size() >= n; }, 20000);
    }

private slots:
    void initTestCase()
    {
        folder = programFolder() + QStringLiteral("/tours");
        QVERIFY(QDir().mkpath(folder));
    }
    void init()
    {
        QFile::remove(folder + QStringLiteral("/tour.db"));
        store = std::make_unique<CTourInfoManager>(folder);
        log.take();
        log.onLayout = nullptr;
        makeProcess();
    }
    // The process goes first, because its thread calls into the store. Some tests end with the
    // tour still running, so destroying the process has to end the thread.
    void cleanup()
    {
        process.reset();
        store.reset();
    }

    void walksEveryTourForItsStayAndStartsOver()
    {
        // Stay, layout size and windows differ from tour to tour, so each switch can be recognised
        // by its lines. Windows are used outside the layout size too, as with 63 in a layout of 9.
        Zabrel_ProjectInfo a = tour(5, 4, {0, 2}), b = tour(10, 1, {0}), c = tour(7, 9, {63});
        QVERIFY(store->insertTour(&a) && store->insertTour(&b) && store->insertTour(&c));
        // Shifts the window numbers by 10: window 0 of a tour appears as 10 in the log.
        process->setFirstWindow(10);
        process->startTour();
        QVERIFY(waitForStays(1));
        QCOMPARE(log.take(), switchLines(10, 4, {0, 2}));
        // The tour after the shown one is already taken: removing it now does not lose the walk.
        QVERIFY(store->deleteTour(2));
        pacer->release();
        QVERIFY(waitForStays(2));
        QCOMPARE(log.take(), switchLines(10, 1, {0}));
        pacer->release();
        QVERIFY(waitForStays(3));
        QCOMPARE(log.take(), switchLines(10, 9, {63}));
        // After the last tour the first is shown again.
        pacer->release();
        QVERIFY(waitForStays(4));
        QCOMPARE(log.take(), switchLines(10, 4, {0, 2}));
        QVERIFY(process->isRunning());
        process->stopTour();
        // Stay times are stored in seconds and paced in milliseconds. The deleted tour still had
        // its full 10000, and the last 5000 is the first tour again.
        QCOMPARE(pacer->stays(), (std::vector<int64_t>{5000, 10000, 7000, 5000}));
    }

    void stayOfZeroLastsASecond()
    {
        Zabrel_ProjectInfo a = tour(0, 1, {0});
        QVERIFY(store->insertTour(&a));
        process->startTour();
        QVERIFY(waitForStays(1));
        // Without this minimum, a tour with a stay of 0 would make the thread switch without a
        // pause.
        QCOMPARE(pacer->stays().front(), int64_t(1000));
    }

    void stopEndsTheStayAndAStartBeginsAgain()
    {
        // An hour each and no release, so only the stop can end the stay.
        Zabrel_ProjectInfo a = tour(3600, 4, {1}), b = tour(3600, 4, {2});
        QVERIFY(store->insertTour(&a) && store->insertTour(&b));
        process->startTour();
        QVERIFY(waitForStays(1));
        process->stopTour(); // returns once the thread has ended
        QVERIFY(!process->isRunning());
        QCOMPARE(log.take(), switchLines(0, 4, {1}));
        process->startTour();
        // The same pacer serves both runs, so the first stay of the second run is number 2.
        QVERIFY(waitForStays(2));
        QCOMPARE(log.take(), switchLines(0, 4, {1})); // from the first tour again
    }

    void emptyStoreIsAskedAgainUntilStopped()
    {
        process->startTour();
        QVERIFY(waitForStays(1));
        // With nothing to show, the thread looks again after 100 ms instead of ending.
        QCOMPARE(pacer->stays().front(), int64_t(100));
        // A tour added meanwhile is shown at the next look.
        Zabrel_ProjectInfo a = tour(5, 4, {3});
        QVERIFY(store->insertTour(&a));
        pacer->release();
        QVERIFY(waitForStays(2));
        // The log holds this one switch only, so the look at the empty store did not touch the
        // screen.
        QCOMPARE(log.take(), switchLines(0, 4, {3}));
        process->stopTour();
        QVERIFY(!process->isRunning());
    }

    void stopFromItsOwnEventDoesNotHang()
    {
        Zabrel_ProjectInfo a = tour(5, 4, {0});
        QVERIFY(store->insertTour(&a));
        // The layout function runs on the tour thread, so here the thread stops itself. Waiting
        // for its own end would never return, which is why the stop must not join in this case.
        log.onLayout = [this] { process->stopTour(); };
        process->startTour();
        // Polled, because a stop from within cannot wait for the thread to end.
        QTRY_VERIFY_WITH_TIMEOUT(!process->isRunning(), 20000);
        const QStringList lines = log.take();
        QCOMPARE(lines.last(), QStringLiteral("layout 4")); // nothing opened after the stop
        QVERIFY(pacer->stays().empty());
    }
};

QTEST_GUILESS_MAIN(tst_tourthread)
#include "tst_tourthread.moc"
