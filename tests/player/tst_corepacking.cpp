// The decode threads' cores: how many the plan chooses for a load, when it widens and narrows,
// and that the packing sets them on the decode threads that are in.

#include <QtTest>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "VispelCorePacking.h"
#include "VispelCorePlan.h"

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
};

void TestCorePacking::coresForALoad_data()
{
    QTest::addColumn<double>("decode");
    QTest::addColumn<double>("others");
    QTest::addColumn<int>("cores");
    QTest::addColumn<int>("expected");
    QTest::newRow("64 CIF windows, quiet") << 0.55 << 0.0 << 8 << 2;
    QTest::newRow("exactly half of two cores") << 1.0 << 0.0 << 8 << 2;
    QTest::newRow("16 main windows") << 1.9 << 0.0 << 8 << 4;
    QTest::newRow("more than the cores hold at half") << 6.5 << 0.0 << 8 << 8;
    QTest::newRow("some other work on every core") << 0.55 << 0.2 << 8 << 2;
    QTest::newRow("other work leaves too little") << 0.55 << 0.4 << 8 << 8;
    QTest::newRow("other programs fill the cores") << 0.1 << 1.0 << 4 << 4;
    QTest::newRow("nothing decoded") << 0.0 << 0.0 << 8 << 1;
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
    QCOMPARE(count(), 8);                // not measured yet
    QCOMPARE(pass(kSecond / 2, 0.3), 8); // ports just started
    QCOMPARE(pass(kSecond / 2, 0.3), 8); // needs fewer, but only just
    QCOMPARE(pass(kSecond / 2, 0.3), 8);
    QCOMPARE(pass(kSecond / 2, 0.3), 1); // fewer for a second
    const int first = plan.cores().front();

    // More load: wider at once, keeping the core in use.
    QCOMPARE(pass(kSecond / 2, 1.4), 3);
    QVERIFY(std::find(plan.cores().begin(), plan.cores().end(), first) != plan.cores().end());
    // Less again: fewer only when it stayed so, and as many as the most it needed meanwhile.
    QCOMPARE(pass(kSecond / 2, 0.9), 3);
    QCOMPARE(pass(kSecond / 2, 0.4), 3);
    QCOMPARE(pass(kSecond / 2, 0.4), 2);

    // A frame dropped late: every core, for a while, whatever the load.
    machine.late++;
    QCOMPARE(pass(kSecond / 2, 0.4), 8);
    for (int i = 0; i < 9; ++i)
        QCOMPARE(pass(kSecond / 2, 0.4), 8);
    QCOMPARE(pass(kSecond / 2, 0.4), 8);
    QCOMPARE(pass(kSecond / 2, 0.4), 8);
    QCOMPARE(pass(kSecond / 2, 0.4), 1);

    // Other programs take the machine: every core.
    QCOMPARE(pass(kSecond / 2, 0.4, 0.45), 8);
    QCOMPARE(pass(kSecond / 2, 0.4, 0.45), 8);
    QCOMPARE(pass(kSecond / 2, 0.4, 0.45), 8);
    // A port starts: every core until its load is known.
    QCOMPARE(pass(kSecond / 2, 0.4), 8);
    QCOMPARE(pass(kSecond / 2, 0.4), 8);
    QCOMPARE(pass(kSecond / 2, 0.4), 1);
    machine.starts++;
    QCOMPARE(pass(kSecond / 2, 0.4), 8);
    QCOMPARE(pass(kSecond / 2, 0.4), 8);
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
    QCOMPARE(packing.cpus().size(), size_t(1));
    const int cpu = packing.cpus().front();
    QVERIFY(cpu == 2 || cpu == 3 || cpu == 5 || cpu == 7);
    {
        std::lock_guard<std::mutex> lock(mutex);
        QCOMPARE(applied.size(), size_t(2));
        for (unsigned long h : handles)
            QCOMPARE(applied[h], std::vector<int>{cpu});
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

QTEST_GUILESS_MAIN(TestCorePacking)
#include "tst_corepacking.moc"
