// Linked into every executable of a ThreadSanitizer tree, beside TsanClone.cpp (see
// docs/sanitizers.md).
//
// A QThread's start and end meet the threads that start, stop and wait for it under QThread's
// own mutex, inside Qt Core, where the checker sees no lock: everything a thread's run() wrote is
// reported as raced when its owner reads or frees it after wait(), and the owner's quit() as
// racing the event loop the thread made. These definitions come before Qt Core's for every call
// from our code (the executable is searched first) and tell the checker of the two hand-overs:
// the thread releases at its started and finished signals (emitted on the thread itself, in the
// first slots connected to them, as the QThread is made), and quit()/exit() and a wait() or
// isFinished() that saw the end acquire them. A thread made by QThread::create() is watched the
// same way.
//
// A QSemaphore counts inside Qt Core too: a release() releases at the semaphore, and an
// acquire() (or a tryAcquire() that got its count) acquires there, as the checker does for a
// POSIX semaphore. Qt Gui's work on the thread pool ends that way.

#include <dlfcn.h>

#include <future>

#include <QDeadlineTimer>
#include <QSemaphore>
#include <QThread>
#include <QVariant>
#include <QtCore/private/qthread_p.h>

#include "TsanAllocations.h"
#include "TsanPostedEvents.h"

extern "C" void __tsan_acquire(void *addr);
extern "C" void __tsan_release(void *addr);

namespace {

template <typename Function> Function qtCore(const char *name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// The two hand-overs of a thread, as addresses inside its QThread object.
void *endOf(const QThread *thread)
{
    return const_cast<QThread *>(thread);
}
void *startOf(const QThread *thread)
{
    return reinterpret_cast<char *>(const_cast<QThread *>(thread)) + 1;
}

// The two releases are the first slots of the thread's signals: connected as the QThread is made
// (or at its first start, for one made inside Qt), before any of its user's. A user's slot on
// finished that has the thread deleted later (deleteLater) then comes after the release.
//
// Hand-over "started": QThreadPrivate::start() sets the thread up under QThreadPrivate::mutex and
// emits started right after unlocking it; quit() and exit() lock that mutex. The release at the
// first started slot stands for that unlock: what the thread's own code does from its first
// started slot on (a user's slot, run()) is not ordered before a quit().
// Hand-over "finished": QThreadPrivate::finish() sets isInFinish under the same mutex, unlocks it
// and emits finished; isFinished() reads isInFinish under the mutex, and wait() returns on the
// end of finish(). The release at the first finished slot stands for that unlock: a user's
// finished slot is not ordered before an isFinished() that saw the end.
void watch(QThread *thread)
{
    static const char kWatched[] = "_kv_tsan_watched";
    if (thread->property(kWatched).toBool())
        return;
    thread->setProperty(kWatched, true);
    kvtsan::notePostedEventList(QThreadData::get2(thread)); // the events posted to the thread
    kvtsan::noteQThread(thread);
    QObject::connect(
        thread, &QThread::started, thread, [thread] { __tsan_release(startOf(thread)); }, Qt::DirectConnection);
    QObject::connect(
        thread, &QThread::finished, thread,
        [thread] {
            __tsan_release(endOf(thread));
            // Qt Core goes on to queue the calls of the user's queued slots on finished (a
            // deleteLater, say): their events, posted under the receiver's posted-event list
            // mutex, are released as a queued call's are (TsanAllocations.cpp), until the signal's
            // emission ends. What the thread does after it (the deferred deletions of its
            // objects, its thread storage) is checked as before.
            kvtsan::raiseQueueingUntilThisSignalEnds();
        },
        Qt::DirectConnection);
    QObject::connect(
        thread, &QObject::destroyed, thread, [thread] { kvtsan::forgetQThread(thread); }, Qt::DirectConnection);
}

using Constructor = void (*)(QThread *, QObject *);

} // namespace

// QThread::QThread(QObject *), as the complete and the base object constructor: Qt's, then the
// watch.
extern "C" void kvTsanQThreadComplete(QThread *thread, QObject *parent) __asm__("_ZN7QThreadC1EP7QObject");
extern "C" void kvTsanQThreadBase(QThread *thread, QObject *parent) __asm__("_ZN7QThreadC2EP7QObject");

extern "C" void kvTsanQThreadComplete(QThread *thread, QObject *parent)
{
    static const auto next = qtCore<Constructor>("_ZN7QThreadC1EP7QObject");
    next(thread, parent);
    watch(thread);
}

extern "C" void kvTsanQThreadBase(QThread *thread, QObject *parent)
{
    static const auto next = qtCore<Constructor>("_ZN7QThreadC2EP7QObject");
    next(thread, parent);
    watch(thread);
}

#if QT_CONFIG(cxx11_future)
// A thread made by QThread::create() is constructed inside Qt Core, out of reach of the
// constructors above: it is watched as it comes back, before its user connects to it.
QThread *QThread::createThreadImpl(std::future<void> &&future)
{
    static const auto next = qtCore<QThread *(*)(std::future<void> &&)>("_ZN7QThread16createThreadImplEOSt6futureIvE");
    QThread *thread = next(std::move(future));
    if (thread)
        watch(thread);
    return thread;
}
#endif

void QThread::start(Priority priority)
{
    static const auto next = qtCore<void (*)(QThread *, Priority)>("_ZN7QThread5startENS_8PriorityE");
    watch(this);
    next(this, priority);
}

bool QThread::wait(QDeadlineTimer deadline)
{
    static const auto next = qtCore<bool (*)(QThread *, QDeadlineTimer)>("_ZN7QThread4waitE14QDeadlineTimer");
    const bool ended = next(this, deadline);
    if (ended)
        __tsan_acquire(endOf(this));
    return ended;
}

bool QThread::isFinished() const
{
    static const auto next = qtCore<bool (*)(const QThread *)>("_ZNK7QThread10isFinishedEv");
    const bool ended = next(this);
    if (ended)
        __tsan_acquire(endOf(this));
    return ended;
}

void QThread::quit()
{
    static const auto next = qtCore<void (*)(QThread *)>("_ZN7QThread4quitEv");
    __tsan_acquire(startOf(this));
    next(this);
}

void QThread::exit(int returnCode)
{
    static const auto next = qtCore<void (*)(QThread *, int)>("_ZN7QThread4exitEi");
    __tsan_acquire(startOf(this));
    next(this, returnCode);
}

// Hand-over "semaphore": QSemaphore counts under its own futex or mutex inside Qt Core; a
// release() stands for that lock's release, an acquire() that got its count for its acquire. What
// the releasing thread does after release() is not ordered.
void QSemaphore::acquire(int n)
{
    static const auto next = qtCore<void (*)(QSemaphore *, int)>("_ZN10QSemaphore7acquireEi");
    next(this, n);
    __tsan_acquire(this);
}

bool QSemaphore::tryAcquire(int n)
{
    static const auto next = qtCore<bool (*)(QSemaphore *, int)>("_ZN10QSemaphore10tryAcquireEi");
    const bool got = next(this, n);
    if (got)
        __tsan_acquire(this);
    return got;
}

bool QSemaphore::tryAcquire(int n, int timeout)
{
    static const auto next = qtCore<bool (*)(QSemaphore *, int, int)>("_ZN10QSemaphore10tryAcquireEii");
    const bool got = next(this, n, timeout);
    if (got)
        __tsan_acquire(this);
    return got;
}

void QSemaphore::release(int n)
{
    static const auto next = qtCore<void (*)(QSemaphore *, int)>("_ZN10QSemaphore7releaseEi");
    __tsan_release(this);
    next(this, n);
}
