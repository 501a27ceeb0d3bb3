// A program with an unlocked race in its own code, run by tst_tsansuppressions in a
// ThreadSanitizer tree: whatever Qt, GLib or the thread pool the race's stacks pass through, the
// tree's suppressions must leave the report standing (the program then ends with the checker's
// exit code). "locked" runs the same work under a lock and must end clean.
//
//   tsan_race_fixture threads|pool|timer|locked

#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

namespace {

long g_counter = 0; // written by two threads
std::mutex g_counterLock;
bool g_locked = false;

// Both sides arrive before either writes: the two threads run at the same time, and the
// relaxed counter orders nothing the checker could take for a hand-over.
std::atomic<int> g_arrived{0};
void meetTheOtherSide()
{
    g_arrived.fetch_add(1, std::memory_order_relaxed);
    while (g_arrived.load(std::memory_order_relaxed) < 2)
        QThread::yieldCurrentThread();
}

__attribute__((noinline)) void fixtureRacyIncrement()
{
    meetTheOtherSide();
    for (int i = 0; i < 1000; ++i) {
        if (g_locked) {
            std::lock_guard<std::mutex> lock(g_counterLock);
            ++g_counter;
        } else {
            ++g_counter;
        }
    }
}

int runThreads()
{
    QThread *a = QThread::create(fixtureRacyIncrement);
    QThread *b = QThread::create(fixtureRacyIncrement);
    a->start();
    b->start();
    a->wait();
    b->wait();
    delete a;
    delete b;
    return 0;
}

int runPool()
{
    QThreadPool pool;
    pool.setMaxThreadCount(2);
    pool.start(fixtureRacyIncrement);
    pool.start(fixtureRacyIncrement);
    pool.waitForDone();
    return 0;
}

// One side in a timer's slot on the event loop (Qt Core and GLib below it), the other on a thread.
int runTimer(QCoreApplication &app)
{
    QThread *worker = QThread::create(fixtureRacyIncrement);
    QTimer::singleShot(0, &app, [&] {
        worker->start();
        fixtureRacyIncrement();
        worker->wait();
        app.quit();
    });
    const int result = app.exec();
    delete worker;
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const char *mode = argc > 1 ? argv[1] : "";
    if (std::strcmp(mode, "threads") == 0)
        return runThreads();
    if (std::strcmp(mode, "pool") == 0)
        return runPool();
    if (std::strcmp(mode, "timer") == 0)
        return runTimer(app);
    if (std::strcmp(mode, "locked") == 0) {
        g_locked = true;
        return runThreads();
    }
    std::fprintf(stderr, "usage: tsan_race_fixture threads|pool|timer|locked\n");
    return 2;
}
