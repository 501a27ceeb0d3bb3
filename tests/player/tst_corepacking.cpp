// The decode threads' cores: how many the plan chooses for a load, when it widens and narrows,
// and that the packing sets them on the decode threads that are in; when they are short of CPU,
// the fair share that has those that had more stand aside.

#include <QtTest>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "VispelCorePacking.h"
#include "VispelCorePlan.h"
#include "VispelFairShare.h"

namespace {

constexpr int64_t kSecond = 1000000;

// Readings of a machine of `cores` cores where the decoders used `decodeCpus` and other work
// `othersPerCore` of each core since the last reading.
class Machine
{
public:
    explicit Machine(int cores)
        : m_busy(size_t(cores), 0.0)
    {
    }
    VispelCorePlan::Reading pass(int64_t us, double decodeCpus, double othersPerCore)
    {
        const double seconds = double(us) / 1e6;
        m_now += us;
        m_decode += decodeCpus * seconds;
        for (size_t c = 0; c < m_busy.size(); ++c)
            m_busy[c] += othersPerCore * seconds + decodeCpus * seconds / double(m_busy.size()) + 0.001 * double(c);
        return reading();
    }
    VispelCorePlan::Reading reading() const
    {
        VispelCorePlan::Reading r;
        r.nowUs = m_now;
        r.decodeSeconds = m_decode;
        r.coreBusySeconds = m_busy;
        r.lateFrames = late;
        r.starts = starts;
        return r;
    }
    uint64_t late = 0;
    uint64_t starts = 1;

private:
    int64_t m_now = 1000 * kSecond;
    double m_decode = 0;
    std::vector<double> m_busy;
};

} // namespace

class TestCorePacking : public QObject
{
    Q_OBJECT

private slots:
    void coresForALoad_data();
    void coresForALoad();
    void planWidensAtOnceAndNarrowsWhenTheLoadStays();
    void packingSetsTheCoresOfTheThreadsIn();
    void planIsShortOfCpuWhilePortsKeepDroppingFramesLate();
    void fairShareEvensOutTheThreadsCpu();
    void packingGivesTheThreadsTheirPausesOnce();
};

void TestCorePacking::coresForALoad_data()
{
    QTest::addColumn<double>("decode");
    QTest::addColumn<double>("others");
    QTest::addColumn<int>("cores");
    QTest::addColumn<int>("expected");
    QTest::newRow("64 CIF windows, quiet: never one core of three or more") << 0.55 << 0.0 << 8 << 2;
    QTest::newRow("exactly three quarters of two cores") << 1.5 << 0.0 << 8 << 2;
    QTest::newRow("16 main windows") << 1.3 << 0.0 << 8 << 2;
    QTest::newRow("16 main windows on a bad second") << 1.9 << 0.0 << 8 << 3;
    QTest::newRow("more than the cores hold") << 6.5 << 0.0 << 8 << 8;
    QTest::newRow("all but one core: every core") << 5.25 << 0.0 << 8 << 8;
    QTest::newRow("all but two cores") << 4.5 << 0.0 << 8 << 6;
    QTest::newRow("one of two cores") << 0.6 << 0.0 << 2 << 1;
    QTest::newRow("some other work on every core") << 0.55 << 0.3 << 8 << 2;
    QTest::newRow("other work leaves too little") << 0.55 << 0.65 << 8 << 8;
    QTest::newRow("other programs fill the cores") << 0.1 << 1.0 << 4 << 4;
    QTest::newRow("nothing decoded") << 0.0 << 0.0 << 8 << 2;
    QTest::newRow("little on three cores") << 0.2 << 0.0 << 3 << 2;
    QTest::newRow("one core") << 0.9 << 0.0 << 1 << 1;
}

void TestCorePacking::coresForALoad()
{
    QFETCH(double, decode);
    QFETCH(double, others);
    QFETCH(int, cores);
    QFETCH(int, expected);
    QCOMPARE(VispelCorePlan::coresFor(decode, others, cores), expected);
}

void TestCorePacking::planWidensAtOnceAndNarrowsWhenTheLoadStays()
{
    Machine machine(8);
    VispelCorePlan plan(8);
    const auto count = [&] { return int(plan.cores().size()); };
    const auto pass = [&](int64_t us, double decode, double others = 0.0) {
        plan.update(machine.pass(us, decode, others));
        return count();
    };
    plan.update(machine.reading());
    QCOMPARE(count(), 8);                 // not measured yet
    QCOMPARE(pass(kSecond / 2, 0.45), 8); // ports just started
    QCOMPARE(pass(kSecond / 2, 0.45), 8); // needs fewer, but only just
    QCOMPARE(pass(kSecond / 2, 0.45), 8);
    QCOMPARE(pass(kSecond / 2, 0.45), 2); // fewer for a second
    const int first = plan.cores().front();

    // More load: wider at once, keeping the core in use.
    QCOMPARE(pass(kSecond / 2, 2.1), 3);
    QVERIFY(std::find(plan.cores().begin(), plan.cores().end(), first) != plan.cores().end());
    // Less again: fewer only when it stayed so, and as many as the most it needed meanwhile.
    QCOMPARE(pass(kSecond / 2, 1.35), 3);
    QCOMPARE(pass(kSecond / 2, 0.6), 3);
    QCOMPARE(pass(kSecond / 2, 0.6), 2);

    // A frame dropped late: every core, for a while, whatever the load.
    machine.late++;
    QCOMPARE(pass(kSecond / 2, 0.6), 8);
    for (int i = 0; i < 9; ++i)
        QCOMPARE(pass(kSecond / 2, 0.6), 8);
    QCOMPARE(pass(kSecond / 2, 0.6), 8);
    QCOMPARE(pass(kSecond / 2, 0.6), 8);
    QCOMPARE(pass(kSecond / 2, 0.6), 2);

    // Other programs take the machine: every core.
    QCOMPARE(pass(kSecond / 2, 0.6, 0.65), 8);
    QCOMPARE(pass(kSecond / 2, 0.6, 0.65), 8);
    QCOMPARE(pass(kSecond / 2, 0.6, 0.65), 8);
    // A port starts: every core until its load is known.
    QCOMPARE(pass(kSecond / 2, 0.6), 8);
    QCOMPARE(pass(kSecond / 2, 0.6), 8);
    QCOMPARE(pass(kSecond / 2, 0.6), 2);
    machine.starts++;
    QCOMPARE(pass(kSecond / 2, 0.6), 8);
    QCOMPARE(pass(kSecond / 2, 0.6), 8);
}

void TestCorePacking::packingSetsTheCoresOfTheThreadsIn()
{
    int64_t now = 500 * kSecond;
    std::mutex mutex;
    std::map<unsigned long, std::vector<int>> applied;
    VispelCorePacking::Seams seams;
    seams.clock = [&] { return now; };
    seams.busy = [](const std::vector<int> &cpus) { return std::vector<double>(cpus.size(), 0.0); };
    seams.apply = [&](unsigned long thread, const std::vector<int> &cpus) {
        std::lock_guard<std::mutex> lock(mutex);
        applied[thread] = cpus;
    };
    seams.allowed = {2, 3, 5, 7};
    VispelCorePacking packing(seams);

    // Two idle decode threads enter and wait; the test passes time round by round.
    std::mutex gate;
    std::condition_variable changed;
    int entered = 0;
    bool leave = false;
    std::vector<unsigned long> handles(2);
    auto decoder = [&](int i) {
        packing.threadEntered();
        {
            std::unique_lock<std::mutex> lock(gate);
            handles[size_t(i)] = (unsigned long)pthread_self();
            ++entered;
            changed.notify_all();
            changed.wait(lock, [&] { return leave; });
        }
        packing.threadLeaving();
    };
    std::thread a(decoder, 0), b(decoder, 1);
    {
        std::unique_lock<std::mutex> lock(gate);
        changed.wait(lock, [&] { return entered == 2; });
    }
    QCOMPARE(packing.threads(), 2);
    for (int i = 0; i < 5; ++i) {
        packing.round();
        now += kSecond / 2;
    }
    packing.round();
    const std::vector<int> packed = packing.cpus();
    QCOMPARE(packed.size(), size_t(2));
    for (int cpu : packed)
        QVERIFY(cpu == 2 || cpu == 3 || cpu == 5 || cpu == 7);
    {
        std::lock_guard<std::mutex> lock(mutex);
        QCOMPARE(applied.size(), size_t(2));
        for (unsigned long h : handles)
            QCOMPARE(applied[h], packed);
    }

    // A late frame widens them again at the next round.
    packing.frameLate();
    now += kSecond / 10;
    packing.round();
    QCOMPARE(packing.cpus(), (std::vector<int>{2, 3, 5, 7}));
    {
        std::lock_guard<std::mutex> lock(mutex);
        for (unsigned long h : handles)
            QCOMPARE(applied[h], (std::vector<int>{2, 3, 5, 7}));
    }
    {
        std::lock_guard<std::mutex> lock(gate);
        leave = true;
        changed.notify_all();
    }
    a.join();
    b.join();
    QCOMPARE(packing.threads(), 0);
}

void TestCorePacking::planIsShortOfCpuWhilePortsKeepDroppingFramesLate()
{
    Machine machine(4);
    VispelCorePlan plan(4);
    const auto pass = [&](uint64_t late, int threads) {
        machine.late += late;
        VispelCorePlan::Reading r = machine.pass(kSecond / 2, 3.5, 0.5);
        r.threads = threads;
        plan.update(r);
        return plan.shortOfCpu();
    };
    plan.update(machine.reading());
    QVERIFY(!plan.shortOfCpu());
    // 64 ports dropping a frame late now and then (a burst at a start, a stalled moment): not
    // short; 32 a half second is a frame a second each.
    QVERIFY(!pass(20, 64));
    QVERIFY(!pass(31, 64));
    QVERIFY(!pass(32, 64)); // one period is not enough
    QVERIFY(pass(40, 64));
    QVERIFY(pass(300, 64));
    QVERIFY(!pass(5, 64)); // they keep up again
    QVERIFY(!pass(40, 64));
    QVERIFY(pass(40, 64));
    // Fewer threads: fewer late frames make it so.
    QVERIFY(pass(2, 4));
    QVERIFY(!pass(1, 4));
}

void TestCorePacking::fairShareEvensOutTheThreadsCpu()
{
    using Thread = VispelFairShare::Thread;
    constexpr int64_t period = kSecond / 2, longest = kSecond / 4;
    const auto thread = [](double used, bool wanting) {
        Thread t;
        t.usedSeconds = used;
        t.wanting = wanting;
        return t;
    };
    const auto pauses = [](const std::vector<Thread> &threads) {
        std::vector<int64_t> p;
        for (const Thread &t : threads)
            p.push_back(t.pauseUs);
        return p;
    };
    // Three ports short of CPU; the fair share is their mean, 0.04 s.
    std::vector<Thread> threads{thread(0.05, true), thread(0.035, true), thread(0.035, true)};
    VispelFairShare::share(threads, period, true, longest);
    QCOMPARE(pauses(threads), (std::vector<int64_t>{125000, 0, 0})); // 0.01 s at 0.04 s a period
    QVERIFY(threads[1].credit < 0);
    // The credit stays: the same again doubles it, up to the longest pause.
    VispelFairShare::share(threads, period, true, longest);
    QCOMPARE(pauses(threads), (std::vector<int64_t>{250000, 0, 0}));
    // It stood aside and had less: what it had over the share is paid back. The others' shortfall
    // is kept, within two shares.
    threads[0].usedSeconds = 0.02;
    threads[1].usedSeconds = threads[2].usedSeconds = 0.05;
    VispelFairShare::share(threads, period, true, longest);
    QCOMPARE(pauses(threads), (std::vector<int64_t>{0, 0, 0}));
    QVERIFY(std::abs(threads[0].credit) < 1e-9);
    // A small excess is noise.
    threads = {thread(0.041, true), thread(0.04, true), thread(0.039, true)};
    VispelFairShare::share(threads, period, true, longest);
    QCOMPARE(pauses(threads), (std::vector<int64_t>{0, 0, 0}));

    // A port that keeps up with less (a sub stream) neither lowers the share nor owes anything;
    // one that keeps up with more than the share owes it.
    threads = {thread(0.04, true), thread(0.04, true), thread(0.005, false), thread(0.06, false)};
    VispelFairShare::share(threads, period, true, longest);
    QCOMPARE(pauses(threads), (std::vector<int64_t>{0, 0, 0, 250000}));
    QCOMPARE(threads[2].credit, 0.0);
    // A thread not read before counts for nothing and keeps its credit.
    threads = {thread(0.06, true), thread(0.04, true), thread(-1, true)};
    threads[2].credit = 0.01;
    VispelFairShare::share(threads, period, true, longest);
    QCOMPARE(pauses(threads), (std::vector<int64_t>{100000, 0, 100000})); // a share of 0.05 s
    // Not short of CPU, or one port alone wanting: nobody stands aside and the credits go.
    for (const bool shortOfCpu : {false, true}) {
        threads = {thread(0.09, true), thread(0.01, shortOfCpu ? false : true)};
        threads[0].credit = 0.05;
        VispelFairShare::share(threads, period, shortOfCpu, longest);
        QCOMPARE(pauses(threads), (std::vector<int64_t>{0, 0}));
        QCOMPARE(threads[0].credit, 0.0);
    }
}

void TestCorePacking::packingGivesTheThreadsTheirPausesOnce()
{
    int64_t now = 500 * kSecond;
    std::mutex mutex;
    std::map<unsigned long, double> cpu; // each thread's CPU time, set by the test
    VispelCorePacking::Seams seams;
    seams.clock = [&] { return now; };
    seams.busy = [&](const std::vector<int> &cpus) { return std::vector<double>(cpus.size(), double(now) / 1e6); };
    seams.apply = [](unsigned long, const std::vector<int> &) {};
    seams.threadSeconds = [&](unsigned long thread) {
        std::lock_guard<std::mutex> lock(mutex);
        return cpu[thread];
    };
    seams.allowed = {0, 1, 2, 3};
    VispelCorePacking packing(seams);

    // Three decode threads; asked, each drops `late` frames late, or takes its pause and reports
    // it, as a port does before its next frame.
    std::condition_variable changed;
    int asked = 0, answered = 0, late = 0;
    bool leave = false;
    std::vector<unsigned long> handles(3);
    std::vector<int64_t> pauses(3, -1);
    auto decoder = [&](int i) {
        packing.threadEntered();
        std::unique_lock<std::mutex> lock(mutex);
        handles[size_t(i)] = (unsigned long)pthread_self();
        cpu[handles[size_t(i)]] = 0;
        ++answered;
        changed.notify_all();
        for (int seen = 0;;) {
            changed.wait(lock, [&] { return leave || asked != seen; });
            if (leave)
                break;
            seen = asked;
            const int drop = late;
            lock.unlock();
            for (int n = 0; n < drop; ++n)
                packing.frameLate();
            const int64_t pause = drop > 0 ? -1 : packing.takePause();
            lock.lock();
            pauses[size_t(i)] = pause;
            ++answered;
            changed.notify_all();
        }
        lock.unlock();
        packing.threadLeaving();
    };
    std::vector<std::thread> threads;
    for (int i = 0; i < 3; ++i)
        threads.emplace_back(decoder, i);
    const auto ask = [&](int drop) {
        std::unique_lock<std::mutex> lock(mutex);
        late = drop;
        ++asked;
        answered = 0;
        changed.notify_all();
        changed.wait(lock, [&] { return answered == 3; });
        return pauses;
    };
    // Half a second in which each port drops `drop` frames late and the threads use `a`, `b`,
    // `c` seconds of CPU; then the pauses the threads get.
    const auto pass = [&](double a, double b, double c, int drop) {
        if (drop > 0)
            ask(drop);
        {
            std::lock_guard<std::mutex> lock(mutex);
            cpu[handles[0]] += a;
            cpu[handles[1]] += b;
            cpu[handles[2]] += c;
        }
        now += kSecond / 2;
        packing.round();
        return ask(0);
    };
    {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [&] { return answered == 3; });
    }
    packing.round();
    const std::vector<int64_t> none{0, 0, 0};
    // Keeping up: uneven shares are nobody's loss.
    QCOMPARE(pass(0.05, 0.02, 0.02, 0), none);
    // Short of CPU (frames dropped late in two periods running): the thread over the share
    // stands aside, once.
    QCOMPARE(pass(0.05, 0.035, 0.035, 3), none);
    QCOMPARE(pass(0.05, 0.035, 0.035, 3), (std::vector<int64_t>{125000, 0, 0}));
    QCOMPARE(ask(0), none);
    // Keeping up again: no pauses.
    QCOMPARE(pass(0.09, 0.01, 0.02, 0), none);
    {
        std::lock_guard<std::mutex> lock(mutex);
        leave = true;
        changed.notify_all();
    }
    for (std::thread &t : threads)
        t.join();
}

QTEST_GUILESS_MAIN(TestCorePacking)
#include "tst_corepacking.moc"
