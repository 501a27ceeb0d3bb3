// A program with an unlocked race in its own code, run by tst_tsansuppressions in a
// ThreadSanitizer tree: whatever Qt, GLib or the thread pool the race's stacks pass through, the
// tree's suppressions must leave the report standing (the program then ends with the checker's
// exit code). "locked" runs the same work under a lock and must end clean.
// "queued" hands values over from a thread to the event loop through queued signals, a queued
// functor and a posted event (Qt's lock, out of the checker's sight): it must end clean too, and
// "queued-raced", the same followed by the unlocked race on both sides, must still be reported.
// "posted-by-two" has a thread of ours and the event loop's thread post to the event loop's
// thread at once (its posted-event list, under Qt's lock): it must end clean, and
// "posted-by-two-raced", the same followed by the unlocked race on both sides, must be reported.
// "pool-handed" hands work to the thread pool and takes the results back after a QSemaphore and
// after waitForDone(); "scaled" has Qt Gui scale and convert large pictures on its own pool: both
// must end clean.
//
// "pool-runnable", "freed-atomic" and "direct-slot" race through the three places where Qt's
// own hand-overs are told to the checker (a pool thread between runs, a block Qt frees, a block
// allocated while a signal is emitted): each must be reported. "created-deleted-later" deletes a
// thread of QThread::create() from its finished signal and must end clean, also
// ("created-deleted-later-busy") when the event loop's thread takes the call without waiting.
//
// One race of ours through each of the support's other hand-overs, each of which must be reported
// (the hand-over stands for Qt's synchronisation, and what that does not order stays unordered):
// "grown-after-drop" grows a list in place (Qt's realloc) after another thread dropped its share;
// "own-thread-signal" delivers a queued signal of our own QThread subclass after its thread ended;
// "direct-slot-qt" has Qt allocate a block inside a direct slot of ours that another thread has
// Qt free; "started-raced" races a started slot of ours with the quit() after it; "finished-raced"
// a finished slot of ours with the isFinished() that saw the end; "semaphore-raced" the releasing
// thread's work after release() with the acquirer's; "pool-raced" the caller's work after it
// queued a task with the task's; "other-pool-done" a task of one pool with the work after another
// pool's waitForDone().
//
// And one through each place where the support must stop telling the checker of a hand-over,
// each of which must be reported: "pool-thread-local" races a thread-local destructor of ours on
// a pool thread, after its last task; "deleted-at-thread-end" an object of ours deleted later on a
// thread that ends, after its finished signal; "by-name-connected" and "by-name-invoked" a slot
// connected or invoked by its name, run while a signal is emitted.
//
//   tsan_race_fixture
//   threads|pool|pool-runnable|freed-atomic|direct-slot|created-deleted-later|timer|locked|queued|queued-raced|posted-by-two|posted-by-two-raced|pool-handed|scaled
//   grown-after-drop|own-thread-signal|direct-slot-qt|started-raced|finished-raced|semaphore-raced|pool-raced|other-pool-done
//   created-deleted-later-busy|pool-thread-local|deleted-at-thread-end|by-name-connected|by-name-invoked

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include <string>
#include <vector>

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include "ThreadCheckerHandOver.h"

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

__attribute__((noinline)) void fixtureRacyIncrementAlone()
{
    for (int i = 0; i < 1000; ++i) {
        if (g_locked) {
            std::lock_guard<std::mutex> lock(g_counterLock);
            ++g_counter;
        } else {
            ++g_counter;
        }
    }
}

// Both sides meet first; without the meeting (the "Alone" form) they are ordered in time but
// not for the checker.
__attribute__((noinline)) void fixtureRacyIncrement()
{
    meetTheOtherSide();
    fixtureRacyIncrementAlone();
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

// A pool thread that ran a function first runs a QRunnable of ours: its side of the race is
// checked as well.
class FixtureRunnable : public QRunnable
{
public:
    void run() override { fixtureRacyIncrement(); }
};

int runPoolRunnable()
{
    QThreadPool pool;
    pool.setMaxThreadCount(1);
    // The one pool thread runs the function, then the runnable (waitForDone() would end it).
    QSemaphore ran;
    pool.start([&ran] { ran.release(); });
    ran.acquire();
    pool.start(new FixtureRunnable);
    fixtureRacyIncrement();
    pool.waitForDone();
    return 0;
}

// A block of ours whose first word is an atomic: the thread counts, then releases there; the
// other side sees it relaxed and frees the block without an acquire, then counts. Nothing orders
// the two counts.
struct FixtureFlagged
{
    std::atomic<int> state{0};
    long payload = 0;
};

int runFreedAtomic()
{
    auto *block = new FixtureFlagged;
    QThread *worker = QThread::create([block] {
        fixtureRacyIncrementAlone();
        block->payload = 1;
        block->state.store(1, std::memory_order_release);
    });
    worker->start();
    while (block->state.load(std::memory_order_relaxed) == 0)
        QThread::yieldCurrentThread();
    delete block;
    fixtureRacyIncrementAlone();
    worker->wait();
    delete worker;
    return 0;
}

// A direct slot counts and allocates a block while the signal is emitted; the other side sees the
// block relaxed, has Qt Gui free it (a picture's cleanup) and counts: the block is no hand-over.
std::atomic<void *> g_slotBlock{nullptr};

class FixtureDirectSignal : public QObject
{
    Q_OBJECT
signals:
    void fired();
};

int runDirectSlot()
{
    FixtureDirectSignal signal;
    QObject::connect(
        &signal, &FixtureDirectSignal::fired, &signal,
        [] {
            fixtureRacyIncrementAlone();
            g_slotBlock.store(std::malloc(4 * 4 * 4), std::memory_order_relaxed);
        },
        Qt::DirectConnection);
    QThread *worker = QThread::create([&signal] { emit signal.fired(); });
    worker->start();
    void *block = nullptr;
    while (!(block = g_slotBlock.load(std::memory_order_relaxed)))
        QThread::yieldCurrentThread();
    {
        QImage picture(static_cast<uchar *>(block), 4, 4, QImage::Format_ARGB32, std::free, block);
    }
    fixtureRacyIncrementAlone();
    worker->wait();
    delete worker;
    return 0;
}

// A thread made by QThread::create() writes its function's own state and is deleted later from
// its finished signal on the event loop (as the backup page's worker is): the deletion frees that
// state after the thread's end, a hand-over the checker sees.
int runCreatedDeletedLater(QCoreApplication &app)
{
    std::string state(256, 'a');
    QThread *worker = QThread::create([state]() mutable {
        for (char &c : state)
            c = char(c + 1);
        g_counter += long(state.size());
    });
    QObject::connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    QObject::connect(worker, &QObject::destroyed, &app, &QCoreApplication::quit);
    worker->start();
    const int result = app.exec();
    return result != 0 || g_counter == 0;
}

// A list shared by two threads: the thread counts, then drops its share; the other side sees that
// relaxed and appends past the list's capacity, which Qt grows in place (its realloc) once the
// share count reads 1, and counts. Nothing orders the two counts.
int runGrownAfterDrop()
{
    QList<int> list(16, 7);
    std::atomic<bool> dropped{false};
    QThread *worker = QThread::create([&dropped, share = list]() mutable {
        fixtureRacyIncrementAlone();
        share = QList<int>();
        dropped.store(true, std::memory_order_relaxed);
    });
    worker->start();
    while (!dropped.load(std::memory_order_relaxed))
        QThread::yieldCurrentThread();
    for (int i = 0; i < 64; ++i)
        list.append(i);
    fixtureRacyIncrementAlone();
    worker->wait();
    delete worker;
    return list.size() == 80 ? 0 : 1;
}

// A QThread subclass of ours emits a queued signal in run() and counts after it; the event loop
// takes the call once the thread has ended (seen relaxed) and counts in the slot.
class FixtureReportingThread : public QThread
{
    Q_OBJECT
signals:
    void reported();

protected:
    void run() override
    {
        emit reported();
        fixtureRacyIncrementAlone();
    }
};

int runOwnThreadSignal(QCoreApplication &app)
{
    FixtureReportingThread worker;
    QObject::connect(
        &worker, &FixtureReportingThread::reported, &app,
        [&app] {
            fixtureRacyIncrementAlone();
            app.quit();
        },
        Qt::QueuedConnection);
    worker.start();
    while (worker.isRunning())
        QThread::yieldCurrentThread();
    const int result = app.exec();
    worker.wait();
    return result;
}

// A direct slot counts and has Qt allocate a block (an array's data, by Qt Core) while the signal
// is emitted; the other side sees the block relaxed, has Qt Gui free it (a picture's cleanup) and
// counts.
std::atomic<QArrayData *> g_slotArray{nullptr};

int runDirectSlotQt()
{
    FixtureDirectSignal signal;
    QObject::connect(
        &signal, &FixtureDirectSignal::fired, &signal,
        [] {
            fixtureRacyIncrementAlone();
            QArrayData *header = nullptr;
            [[maybe_unused]] void *data = QArrayData::allocate(&header, 1, alignof(std::max_align_t), 256);
            g_slotArray.store(header, std::memory_order_relaxed);
        },
        Qt::DirectConnection);
    QThread *worker = QThread::create([&signal] { emit signal.fired(); });
    worker->start();
    QArrayData *block = nullptr;
    while (!(block = g_slotArray.load(std::memory_order_relaxed)))
        QThread::yieldCurrentThread();
    {
        QImage picture(reinterpret_cast<uchar *>(block), 4, 4, QImage::Format_ARGB32, std::free, block);
    }
    fixtureRacyIncrementAlone();
    worker->wait();
    delete worker;
    return 0;
}

// A second slot of ours on started counts; the owner sees that relaxed, quits the thread and
// counts.
int runStartedRaced()
{
    QThread worker;
    std::atomic<bool> counted{false};
    QObject::connect(
        &worker, &QThread::started, &worker,
        [&counted] {
            fixtureRacyIncrementAlone();
            counted.store(true, std::memory_order_relaxed);
        },
        Qt::DirectConnection);
    worker.start();
    while (!counted.load(std::memory_order_relaxed))
        QThread::yieldCurrentThread();
    worker.quit();
    fixtureRacyIncrementAlone();
    worker.wait();
    return 0;
}

// A slot of ours on finished counts; the owner polls isFinished(), which is true once the thread
// is in its finish (before the finished slots), and counts.
int runFinishedRaced()
{
    QThread *worker = QThread::create([] {});
    QObject::connect(
        worker, &QThread::finished, worker, [] { fixtureRacyIncrement(); }, Qt::DirectConnection);
    worker->start();
    while (!worker->isFinished())
        QThread::yieldCurrentThread();
    fixtureRacyIncrement();
    worker->wait();
    delete worker;
    return 0;
}

// The thread releases the semaphore and counts after it; the other side acquires and counts.
int runSemaphoreRaced()
{
    QSemaphore ready;
    QThread *worker = QThread::create([&ready] {
        ready.release();
        fixtureRacyIncrement();
    });
    worker->start();
    ready.acquire();
    fixtureRacyIncrement();
    worker->wait();
    delete worker;
    return 0;
}

// The caller queues a task and counts after it; the task counts.
int runPoolRaced()
{
    QThreadPool pool;
    pool.start(fixtureRacyIncrement);
    fixtureRacyIncrement();
    pool.waitForDone();
    return 0;
}

// A task of one pool counts; the caller waits for another pool's (empty) end and counts.
int runOtherPoolDone()
{
    QThreadPool counting;
    QThreadPool other;
    counting.start(fixtureRacyIncrement);
    other.waitForDone();
    fixtureRacyIncrement();
    counting.waitForDone();
    return 0;
}

// The same, with the event loop's thread busy: it delivers what was posted without waiting for
// the wake-up (whose descriptor the checker would take for a hand-over of its own).
int runCreatedDeletedLaterBusy()
{
    std::string state(256, 'a');
    bool gone = false;
    QThread *worker = QThread::create([state]() mutable {
        for (char &c : state)
            c = char(c + 1);
        g_counter += long(state.size());
    });
    QObject::connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    QObject::connect(worker, &QObject::destroyed, [&gone] { gone = true; });
    worker->start();
    while (!gone) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::yieldCurrentThread();
    }
    return g_counter == 0;
}

// A race of ours through each place where the support must stop telling the checker of a
// hand-over: what a pool thread does after its last task, what an ending thread does after its
// finished signal, and a slot that Qt calls by its name.
//
// Counts, then has Qt allocate a block (an array's data, by Qt Core) and publishes it relaxed: the
// other side has Qt Gui free it (a picture's cleanup) and counts, as in "direct-slot-qt".
std::atomic<QArrayData *> g_publishedArray{nullptr};

__attribute__((noinline)) void fixtureCountAndPublish()
{
    fixtureRacyIncrementAlone();
    QArrayData *header = nullptr;
    [[maybe_unused]] void *data = QArrayData::allocate(&header, 1, alignof(std::max_align_t), 256);
    g_publishedArray.store(header, std::memory_order_relaxed);
}

// The other side: waits for the block, has Qt Gui free it and counts.
void freePublishedAndCount()
{
    QArrayData *block = nullptr;
    while (!(block = g_publishedArray.load(std::memory_order_relaxed)))
        QThread::yieldCurrentThread();
    {
        QImage picture(reinterpret_cast<uchar *>(block), 4, 4, QImage::Format_ARGB32, std::free, block);
    }
    fixtureRacyIncrementAlone();
}

// A thread-local object of ours on a pool thread: its destructor runs as the thread ends, after
// the pool's own bookkeeping, and says so (relaxed: no hand-over).
std::atomic<bool> g_localCounted{false};
struct FixtureThreadLocal
{
    bool used = false;
    ~FixtureThreadLocal()
    {
        if (!used)
            return;
        fixtureRacyIncrementAlone();
        g_localCounted.store(true, std::memory_order_relaxed);
    }
};
thread_local FixtureThreadLocal t_fixtureLocal;

// The pool's one thread runs a task that uses the thread-local; the caller waits for the task and
// counts; the thread expires by itself (nothing of the caller's wakes it) and its thread-local's
// destructor counts; the caller sees that relaxed before the pool's end joins the thread.
int runPoolThreadLocal()
{
    QThreadPool pool;
    pool.setMaxThreadCount(1);
    pool.setExpiryTimeout(50);
    pool.start([] { t_fixtureLocal.used = true; });
    pool.waitForDone();
    fixtureRacyIncrementAlone();
    while (!g_localCounted.load(std::memory_order_relaxed))
        QThread::yieldCurrentThread();
    return 0;
}

// An object of ours deleted later on a thread without an event loop: Qt deletes it as the thread
// ends, after its finished signal; its destructor counts and has Qt allocate a block.
class FixtureDeletedAtEnd : public QObject
{
    Q_OBJECT
public:
    ~FixtureDeletedAtEnd() override { fixtureCountAndPublish(); }
};

int runDeletedAtThreadEnd()
{
    QThread *worker = QThread::create([] { (new FixtureDeletedAtEnd)->deleteLater(); });
    worker->start();
    freePublishedAndCount();
    worker->wait();
    delete worker;
    return 0;
}

// A slot connected by its name (or invoked by its name) counts and has Qt allocate a block while
// the signal is emitted on a thread; the other side frees it through Qt Gui and counts.
class FixtureNamedReceiver : public QObject
{
    Q_OBJECT
public slots:
    void onFired() { fixtureCountAndPublish(); }
};

int runByName(bool invoked)
{
    FixtureDirectSignal signal;
    FixtureNamedReceiver receiver;
    QObject::connect(&signal, SIGNAL(fired()), &receiver, SLOT(onFired()), Qt::DirectConnection);
    QThread *worker = QThread::create([&signal, &receiver, invoked] {
        if (invoked)
            QMetaObject::invokeMethod(&receiver, "onFired", Qt::DirectConnection);
        else
            emit signal.fired();
    });
    worker->start();
    freePublishedAndCount();
    worker->wait();
    delete worker;
    return 0;
}

// A value type of ours: its copy for the queue runs in our code, through its metatype.
struct FixtureRecord
{
    int number = 0;
    QString name;
    std::string text;
    QList<int> values;
    [[no_unique_address]] HandOverMark handOver = {};
};

class FixtureEvent : public QEvent
{
public:
    explicit FixtureEvent(QString text)
        : QEvent(QEvent::User)
        , text(std::move(text))
    {
    }
    QString text;
};

} // namespace

Q_DECLARE_METATYPE(FixtureRecord)

namespace {

class FixtureSender : public QObject
{
    Q_OBJECT
signals:
    void named(const QString &name, const QList<QString> &names);
    void recorded(const FixtureRecord &record);
};

class FixtureReceiver : public QObject
{
    Q_OBJECT
public:
    long sum = 0;
    int expected = 0;
    bool raced = false;

    void onNamed(const QString &name, const QList<QString> &names)
    {
        sum += name.size() + names.size() + names.value(0).size();
    }
    void onRecorded(const FixtureRecord &record)
    {
        sum += record.number + record.name.size() + long(record.text.size()) + record.values.value(3);
        arrived();
    }
    void arrived()
    {
        if (--expected > 0)
            return;
        if (raced)
            fixtureRacyIncrement();
        QCoreApplication::quit();
    }

protected:
    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        sum += static_cast<FixtureEvent *>(event)->text.size();
        return true;
    }
};

// Every value is made on the sending thread just before it is queued, and dropped there right
// after: the receiver reads the copies and Qt frees them on the receiving thread.
int runQueued(QCoreApplication &app, bool raced)
{
    constexpr int kRounds = 200;
    FixtureSender sender;
    FixtureReceiver receiver;
    receiver.expected = kRounds * 2;
    receiver.raced = raced;
    QObject::connect(&sender, &FixtureSender::named, &receiver, &FixtureReceiver::onNamed, Qt::QueuedConnection);
    QObject::connect(&sender, &FixtureSender::recorded, &receiver, &FixtureReceiver::onRecorded, Qt::QueuedConnection);
    QThread *worker = QThread::create([&] {
        for (int i = 0; i < kRounds; ++i) {
            const QString name = QString::number(i);
            emit sender.named(name, {name, name + name});
            FixtureRecord record;
            record.number = i;
            record.name = QStringLiteral("record %1").arg(i);
            record.text = std::string(64, char('a' + i % 26));
            record.values = {i, i + 1, i + 2, i + 3};
            emit sender.recorded(record);
            const QString captured = QStringLiteral("functor %1").arg(i);
            QMetaObject::invokeMethod(
                &receiver,
                [&receiver, captured] {
                    receiver.sum += captured.size();
                    receiver.arrived();
                },
                Qt::QueuedConnection);
            QCoreApplication::postEvent(&receiver, new FixtureEvent(QString::number(i * 7)));
        }
        if (raced)
            fixtureRacyIncrement();
    });
    worker->start();
    const int result = app.exec();
    worker->wait();
    delete worker;
    return result != 0 || receiver.sum == 0;
}

// Two threads post into one thread's posted-event list at once: a thread of ours emits queued
// signals and posts events to an object of the event loop's thread, while that thread posts to
// itself and now and then delivers what came (the list's storage is taken from the front, moved
// and grown under Qt's lock on both sides). For "posted-by-two-raced" both sides meet once more
// when they have posted everything and run the unlocked race.
std::atomic<int> g_arrivedAgain{0};
void meetTheOtherSideAgain()
{
    g_arrivedAgain.fetch_add(1, std::memory_order_relaxed);
    while (g_arrivedAgain.load(std::memory_order_relaxed) < 2)
        QThread::yieldCurrentThread();
}

int runPostedByTwo(QCoreApplication &app, bool raced)
{
    constexpr int kRounds = 300;
    FixtureSender sender;
    FixtureReceiver receiver;
    receiver.expected = kRounds * 2;
    QObject::connect(&sender, &FixtureSender::named, &receiver, &FixtureReceiver::onNamed, Qt::QueuedConnection);
    QObject::connect(&sender, &FixtureSender::recorded, &receiver, &FixtureReceiver::onRecorded, Qt::QueuedConnection);
    QThread *worker = QThread::create([&] {
        meetTheOtherSide();
        for (int i = 0; i < kRounds; ++i) {
            const QString name = QString::number(i);
            emit sender.named(name, {name});
            FixtureRecord record;
            record.number = i;
            emit sender.recorded(record);
            QCoreApplication::postEvent(&receiver, new FixtureEvent(name));
        }
        if (raced) {
            meetTheOtherSideAgain();
            fixtureRacyIncrementAlone();
        }
    });
    QTimer::singleShot(0, &app, [&] {
        worker->start();
        meetTheOtherSide();
        for (int i = 0; i < kRounds; ++i) {
            QCoreApplication::postEvent(&receiver, new FixtureEvent(QString::number(i * 3)));
            QMetaObject::invokeMethod(
                &receiver, [&receiver] { receiver.arrived(); }, Qt::QueuedConnection);
            if (i % 8 == 7)
                QCoreApplication::processEvents();
        }
        if (raced) {
            meetTheOtherSideAgain();
            fixtureRacyIncrementAlone();
        }
    });
    const int result = app.exec();
    worker->wait();
    delete worker;
    return result != 0 || receiver.sum == 0;
}

// The caller fills the input, pool threads each write their own part of the output, and the
// caller reads it all once every part has released the semaphore (the way Qt Gui scales a
// picture); then once more with waitForDone() in place of the semaphore.
int runPoolHanded()
{
    constexpr int kParts = 8;
    constexpr int kPartSize = 4096;
    long total = 0;
    for (int round = 0; round < 20; ++round) {
        auto *input = new std::vector<int>(kParts * kPartSize, round);
        auto *output = new std::vector<long>(kParts, 0);
        QSemaphore done;
        for (int part = 0; part < kParts; ++part) {
            QThreadPool::globalInstance()->start([input, output, part, &done] {
                long sum = 0;
                for (int i = 0; i < kPartSize; ++i)
                    sum += (*input)[part * kPartSize + i];
                (*output)[part] = sum;
                done.release(1);
            });
        }
        done.acquire(kParts);
        for (long sum : *output)
            total += sum;
        QThreadPool pool;
        for (int part = 0; part < kParts; ++part)
            pool.start([output, part] { (*output)[part] += part; });
        pool.waitForDone();
        for (long sum : *output)
            total += sum;
        delete input;
        delete output;
    }
    return total > 0 ? 0 : 1;
}

// Pictures large enough that Qt Gui splits their smooth scaling and their conversion over its
// thread pool, filled here and read here afterwards.
int runScaled()
{
    long total = 0;
    for (int round = 0; round < 4; ++round) {
        QImage picture(1920, 1080, QImage::Format_ARGB32);
        for (int y = 0; y < picture.height(); ++y) {
            auto *line = reinterpret_cast<quint32 *>(picture.scanLine(y));
            for (int x = 0; x < picture.width(); ++x)
                line[x] = 0xff000000u | quint32(x * 7 + y * 3 + round);
        }
        const QImage smaller = picture.scaled(960, 540, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage converted = picture.convertToFormat(QImage::Format_RGB888);
        total += qRed(smaller.pixel(480, 270)) + converted.constScanLine(540)[30];
    }
    return total >= 0 ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    const char *mode = argc > 1 ? argv[1] : "";
    if (std::strcmp(mode, "scaled") == 0) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        return runScaled();
    }
    QCoreApplication app(argc, argv);
    if (std::strcmp(mode, "pool-handed") == 0)
        return runPoolHanded();
    if (std::strcmp(mode, "threads") == 0)
        return runThreads();
    if (std::strcmp(mode, "pool") == 0)
        return runPool();
    if (std::strcmp(mode, "pool-runnable") == 0)
        return runPoolRunnable();
    if (std::strcmp(mode, "freed-atomic") == 0)
        return runFreedAtomic();
    if (std::strcmp(mode, "direct-slot") == 0)
        return runDirectSlot();
    if (std::strcmp(mode, "created-deleted-later") == 0)
        return runCreatedDeletedLater(app);
    if (std::strcmp(mode, "grown-after-drop") == 0)
        return runGrownAfterDrop();
    if (std::strcmp(mode, "own-thread-signal") == 0)
        return runOwnThreadSignal(app);
    if (std::strcmp(mode, "direct-slot-qt") == 0)
        return runDirectSlotQt();
    if (std::strcmp(mode, "started-raced") == 0)
        return runStartedRaced();
    if (std::strcmp(mode, "finished-raced") == 0)
        return runFinishedRaced();
    if (std::strcmp(mode, "semaphore-raced") == 0)
        return runSemaphoreRaced();
    if (std::strcmp(mode, "pool-raced") == 0)
        return runPoolRaced();
    if (std::strcmp(mode, "other-pool-done") == 0)
        return runOtherPoolDone();
    if (std::strcmp(mode, "created-deleted-later-busy") == 0)
        return runCreatedDeletedLaterBusy();
    if (std::strcmp(mode, "pool-thread-local") == 0)
        return runPoolThreadLocal();
    if (std::strcmp(mode, "deleted-at-thread-end") == 0)
        return runDeletedAtThreadEnd();
    if (std::strcmp(mode, "by-name-connected") == 0 || std::strcmp(mode, "by-name-invoked") == 0)
        return runByName(std::strcmp(mode, "by-name-invoked") == 0);
    if (std::strcmp(mode, "timer") == 0)
        return runTimer(app);
    if (std::strcmp(mode, "locked") == 0) {
        g_locked = true;
        return runThreads();
    }
    if (std::strcmp(mode, "posted-by-two") == 0 || std::strcmp(mode, "posted-by-two-raced") == 0) {
        qRegisterMetaType<FixtureRecord>();
        return runPostedByTwo(app, std::strcmp(mode, "posted-by-two-raced") == 0);
    }
    if (std::strcmp(mode, "queued") == 0 || std::strcmp(mode, "queued-raced") == 0) {
        qRegisterMetaType<FixtureRecord>();
        return runQueued(app, std::strcmp(mode, "queued-raced") == 0);
    }
    std::fprintf(stderr, "usage: tsan_race_fixture "
                         "threads|pool|pool-runnable|freed-atomic|direct-slot|created-deleted-later|timer|locked|"
                         "queued|queued-raced|posted-by-two|posted-by-two-raced|pool-handed|scaled|"
                         "grown-after-drop|own-thread-signal|direct-slot-qt|started-raced|finished-raced|"
                         "semaphore-raced|pool-raced|other-pool-done|created-deleted-later-busy|"
                         "pool-thread-local|deleted-at-thread-end|by-name-connected|by-name-invoked\n");
    return 2;
}

#include "TsanRaceFixture.moc"
