// Linked into every executable of a ThreadSanitizer tree, beside TsanClone.cpp (see
// docs/sanitizers.md).
//
// A QThread's start and end meet the threads that start, stop and wait for it under QThread's
// own mutex, inside Qt Core, where the checker sees no lock: everything a thread's run() wrote is
// reported as raced when its owner reads or frees it after wait(), and the owner's quit() as
// racing the event loop the thread made. These definitions come before Qt Core's for every call
// from our code (the executable is searched first) and tell the checker of the two hand-overs:
// the thread releases at its started and finished signals (emitted on the thread itself), and
// quit()/exit() and a wait() or isFinished() that saw the end acquire them.

#include <dlfcn.h>

#include <QDeadlineTimer>
#include <QThread>
#include <QVariant>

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

} // namespace

void QThread::start(Priority priority)
{
    static const auto next = qtCore<void (*)(QThread *, Priority)>("_ZN7QThread5startENS_8PriorityE");
    static const char kWatched[] = "_kv_tsan_watched";
    if (!property(kWatched).toBool()) {
        setProperty(kWatched, true);
        connect(this, &QThread::started, this, [this] { __tsan_release(startOf(this)); }, Qt::DirectConnection);
        connect(this, &QThread::finished, this, [this] { __tsan_release(endOf(this)); }, Qt::DirectConnection);
    }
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
