// Linked into every executable of a ThreadSanitizer tree, beside TsanClone.cpp (see
// docs/sanitizers.md, "Queued calls").
//
// A queued signal, a queued invokeMethod() and a posted event cross threads through the
// receiver's posted-event list, under a lock inside Qt Core that the checker does not see. Qt
// allocates the event and the copies of the arguments on the sending thread and the receiving
// thread reads and frees them: without these marks every argument is reported as raced.
//
// Sending side: our code's calls into Qt (the moc's QMetaObject::activate, invokeMethod, postEvent,
// deleteLater, singleShot) come here first (the executable is searched before Qt Core). While Qt
// runs them on this thread, each block Qt's own code allocates is released one byte into it right
// after the allocation (TsanAllocations.cpp): the event, its argument array and every argument
// copy; a block a direct slot of ours allocates there is not. A value type
// of ours whose copy constructor runs in our code (through its metatype) releases once more at the
// end of that copy (a HandOverMark member, shared/ThreadCheckerHandOver.h).
// Receiving side: every event, before it is delivered (Qt's EventNotifyCallback, on the
// receiving thread), acquires at the event, its argument array and each byte of every argument.
// (A block's hand-over is marked at its second byte, apart from a share count at its first.)
// So the receiver is ordered after exactly what the sender did before it allocated (or finished
// copying) that block, which the posted-event lock orders anyway.
//
// Blocks whose share count Qt drops and frees inside Qt Core (a QString, a list or a variant's
// data, a slot object): the count is the block's first word and its last drop in our code is an
// atomic release there; Qt's own drop, out of the checker's sight, is an acquire of it before the
// free. A free by Qt's own code makes that acquire at the block's first word (TsanAllocations.cpp);
// a free by ours does not.
//
// The other way round, Qt's own value types (QString, QByteArray, their lists, the variant
// containers) that Qt Core would destroy on the receiving thread are destroyed by their inline
// destructors compiled here, so that the receiver's drop of each share is seen by the sender's.
//
// A queued functor (invokeMethod, singleShot) is called on the receiving thread and freed by the
// thread that drops its slot object last, which may be the sender: the slot object is wrapped so
// that the call releases and the destruction acquires.
//
// A function handed to the thread pool crosses to a pool thread through the pool's queue, under
// its lock inside Qt Core: it goes in a runnable of ours, whose run on the pool thread acquires
// what the caller released before queueing it and releases at the pool when it returns (a
// waitForDone() that saw the pool done acquires there). The queue blocks Qt makes for it are
// released at their allocation, as a queued call's are, and a free acquires there; what a pool
// thread does between two such runs (the pool's own lists, under its lock) is not checked. Qt
// Gui's own work on the pool (smooth image scaling, format conversion) goes the same way, and so
// does a QRunnable handed to the pool, which runs inside a runnable of ours.
//
// The lists themselves, which two threads posting to one thread both grow and move under the
// list's lock, are told to the checker in TsanPostedEvents.cpp; each call here notes the list of
// the object it posts to (or signals from), and a delivery that of its receiver.
//
// Nothing else is ordered: what either side does after the hand-over is checked as before, and
// an unlocked race there is still reported (tst_tsansuppressions, "queued-raced").

#include <dlfcn.h>

#include <cstddef>
#include <functional>
#include <memory>

#include <QByteArrayList>
#include <QCoreApplication>
#include <QObject>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QVariant>
#include <QtCore/private/qmetaobject_p.h>
#include <QtCore/private/qobject_p.h>

#include "TsanAllocations.h"
#include "TsanPostedEvents.h"

extern "C" void __tsan_acquire(void *addr);
extern "C" void __tsan_release(void *addr);
extern "C" void __tsan_ignore_thread_begin();
extern "C" void __tsan_ignore_thread_end();

namespace {

template <typename Function> Function qtCore(const char *name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

using kvtsan::handOver;

struct Queueing
{
    Queueing() { ++kvtsan::t_queueing; }
    ~Queueing() { --kvtsan::t_queueing; }
    Queueing(const Queueing &) = delete;
    Queueing &operator=(const Queueing &) = delete;
};

void acquireBytes(void *object, qsizetype size)
{
    auto *bytes = static_cast<char *>(object);
    for (qsizetype i = 0; i < size; ++i)
        __tsan_acquire(bytes + i);
}

// Qt's own value types, the copies of which Qt Core destroys out of the checker's sight: the last
// read of a queued QString in our slot would not be ordered before the sender's free, when the
// sender drops the last share after the receiver dropped its own. The receiver destroys them with
// the inline destructors of Qt's headers, compiled here: the drop of each share is seen.
template <typename T> const QtPrivate::QMetaTypeInterface *destroyedHere()
{
    static const QtPrivate::QMetaTypeInterface *const checked = [] {
        const QtPrivate::QMetaTypeInterface *qt = QMetaType::fromType<T>().iface();
        return new QtPrivate::QMetaTypeInterface{
            qt->revision,
            qt->alignment,
            qt->size,
            qt->flags,
            {QMetaType::fromType<T>().id()},
            qt->metaObjectFn,
            qt->name,
            qt->defaultCtr,
            qt->copyCtr,
            qt->moveCtr,
            [](const QtPrivate::QMetaTypeInterface *, void *object) { static_cast<T *>(object)->~T(); },
            qt->equals,
            qt->lessThan,
            qt->debugStream,
            qt->dataStreamOut,
            qt->dataStreamIn,
            qt->legacyRegisterOp};
    }();
    return checked;
}

const QtPrivate::QMetaTypeInterface *destroyedHere(int type)
{
    switch (type) {
    case QMetaType::QString:
        return destroyedHere<QString>();
    case QMetaType::QByteArray:
        return destroyedHere<QByteArray>();
    case QMetaType::QStringList:
        return destroyedHere<QStringList>();
    case QMetaType::QByteArrayList:
        return destroyedHere<QByteArrayList>();
    case QMetaType::QVariantList:
        return destroyedHere<QVariantList>();
    case QMetaType::QVariantMap:
        return destroyedHere<QVariantMap>();
    case QMetaType::QVariantHash:
        return destroyedHere<QVariantHash>();
    default:
        return nullptr;
    }
}

// A QThread's own started and finished signals, as the signal index a queued call carries.
bool threadsOwnSignal(int signal)
{
    static const int started = QMetaObjectPrivate::signalIndex(QMetaMethod::fromSignal(&QThread::started));
    static const int finished = QMetaObjectPrivate::signalIndex(QMetaMethod::fromSignal(&QThread::finished));
    return signal == started || signal == finished;
}

// Hand-over "queued call, receiving side": the receiving thread takes the event off its
// posted-event list under the list's mutex (QPostEventList::mutex), which the sending thread held
// to post it after the event and its arguments were made: the acquire at each of those blocks
// stands for that lock. What the sender does after posting is not ordered.
// Hand-over "a QThread's own signal, queued": Qt Core emits a thread's started and finished
// itself and queues their calls there (a deleteLater on finished, say), after the thread's
// release at that signal (TsanQtThreads.cpp): such a call acquires there. A queued signal of our
// own QThread subclass is ordered by its event alone, never after the rest of its run().
bool delivering(void **data)
{
    kvtsan::notePostedEventListOf(data[0]);
    auto *event = static_cast<QEvent *>(data[1]);
    __tsan_acquire(handOver(event));
    if (event->type() != QEvent::MetaCall)
        return false;
    auto *call = dynamic_cast<QMetaCallEvent *>(event);
    if (!call)
        return false;
    void **args = call->args();
    QMetaType *types = call->types();
    __tsan_acquire(handOver(args));
    // A thread's own started or finished, queued by Qt Core (the sender's address is looked up
    // only, never read: the sender may be gone).
    const QObject *sender = call->sender();
    if (sender && threadsOwnSignal(call->signalId()) && kvtsan::isQThread(sender)) {
        __tsan_acquire(const_cast<QObject *>(sender));
        __tsan_acquire(handOver(sender));
    }
    const qptrdiff count = reinterpret_cast<void **>(types) - args;
    for (qptrdiff n = 1; n < count; ++n) {
        if (!args[n])
            continue;
        acquireBytes(args[n], types[n].sizeOf());
        __tsan_acquire(handOver(args[n])); // a one-byte argument's mark lies past it
        if (const QtPrivate::QMetaTypeInterface *checked = destroyedHere(types[n].id()))
            types[n] = QMetaType(checked);
    }
    return false; // delivered as usual
}

const bool kInstalled = QInternal::registerCallback(QInternal::EventNotifyCallback, delivering);

// The signals this thread is emitting and the slots connected by name that it runs, told by Qt
// Core's signal spy callbacks (every emission of a signal, Qt's own included; every slot that a
// signal calls directly by its name, SIGNAL/SLOT, which comes to no slot object of ours).
thread_local int t_emitting = 0;
// The emission whose end lowers the queueing that a thread's finished raised (0: none).
thread_local int t_queueingUntil = 0;
// The queueing put aside while slots connected by name run, innermost last.
constexpr int kNamedSlotsKept = 64;
thread_local int t_namedSlots = 0;
thread_local int t_queueingOutside[kNamedSlotsKept];

void signalBegins(QObject *, int, void **)
{
    ++t_emitting;
}

void signalEnds(QObject *, int)
{
    if (t_queueingUntil && t_queueingUntil == t_emitting) {
        --kvtsan::t_queueing;
        t_queueingUntil = 0;
    }
    --t_emitting;
}

// A slot connected by name runs as a slot of ours (OurSlot, below): while it runs, this thread is
// not inside the emitter's queueing call, unless the slot makes one itself.
void namedSlotBegins(QObject *, int, void **)
{
    if (t_namedSlots < kNamedSlotsKept)
        t_queueingOutside[t_namedSlots] = kvtsan::t_queueing;
    ++t_namedSlots;
    kvtsan::t_queueing = 0;
}

void namedSlotEnds(QObject *, int)
{
    --t_namedSlots;
    if (t_namedSlots >= 0 && t_namedSlots < kNamedSlotsKept)
        kvtsan::t_queueing += t_queueingOutside[t_namedSlots];
}

// Qt calls these for every emission once they are set (a test's own signal dumper, QtTest's -vs,
// would take their place, and with it this support's view of named slots).
QSignalSpyCallbackSet g_spyCallbacks = {signalBegins, namedSlotBegins, signalEnds, namedSlotEnds};
const bool kSpying = [] {
    qt_register_signal_spy_callbacks(&g_spyCallbacks);
    return true;
}();

// A slot of ours (a functor or a member function that our code connected or invoked). While it
// runs, this thread is not inside a queueing call of Qt's: what Qt allocates for it there (a
// string it builds, a list it grows) is no hand-over and is released nowhere (TsanAllocations.cpp);
// a queueing call that the slot makes itself counts again.
//
// Hand-over "slot object": a slot object is made before Qt publishes its connection (under the
// sender's connection lock) or queues its call (the posted-event list's mutex), and Qt holds a
// reference (QSlotObjectBase's atomic count, taken and dropped inside Qt Core) over every call: the
// thread that drops the last one, and destroys it, is ordered after each call's end. So the
// making releases at the object's first mark and every call acquires there; every call's end
// releases at its second mark and the destruction acquires both. Two calls are not ordered with
// each other (two threads emitting one signal into one direct slot of ours are still checked).
class OurSlot : public QtPrivate::QSlotObjectBase
{
public:
    explicit OurSlot(QtPrivate::QSlotObjectBase *slot)
        : QSlotObjectBase(&impl)
        , m_slot(slot)
    {
        __tsan_release(made(this));
    }

private:
    static void *made(OurSlot *self) { return reinterpret_cast<char *>(self) + 1; }
    static void *called(OurSlot *self) { return reinterpret_cast<char *>(self) + 2; }

    static void impl(int which, QSlotObjectBase *base, QObject *receiver, void **args, bool *ret)
    {
        auto *self = static_cast<OurSlot *>(base);
        switch (which) {
        case Call: {
            __tsan_acquire(made(self));
            const int queueing = kvtsan::t_queueing;
            kvtsan::t_queueing = 0;
            self->m_slot->call(receiver, args);
            kvtsan::t_queueing += queueing; // what the slot left (the support's own slots) stays
            __tsan_release(called(self));
            break;
        }
        case Destroy:
            __tsan_acquire(made(self));
            __tsan_acquire(called(self));
            self->m_slot->destroyIfLastRef();
            delete self;
            break;
        case Compare:
            __tsan_acquire(made(self));
            *ret = self->m_slot->compare(args);
            break;
        default:
            break;
        }
    }

    QtPrivate::QSlotObjectBase *m_slot;
};

QtPrivate::QSlotObjectBase *ourSlot(QtPrivate::QSlotObjectBase *slot)
{
    return slot ? new OurSlot(slot) : slot;
}

// Between two runs of ours (below) a pool thread runs only the pool's own code: it takes the next
// task or waits, moves itself between the pool's lists and deletes the runnable, all under the
// pool's lock inside Qt Core. Its memory accesses there are not checked (the checker cannot see
// that lock); they are again from the next run of ours, and from the thread's finished signal on
// (the first run on a thread connects to it): the pool's code is done there, and what the thread
// does afterwards runs code of ours too (the deferred deletions of objects left on the thread,
// its thread storage, the destructors of its thread-locals). Every task our code or Qt Gui hands
// to the pool, a function or a QRunnable, is such a run: none runs unchecked, and nothing of ours
// runs in the pool's bookkeeping.
struct PoolBookkeeping
{
    bool quiet = false;
    bool endWatched = false;
    void begin()
    {
        if (!quiet)
            __tsan_ignore_thread_begin();
        quiet = true;
    }
    void end()
    {
        if (quiet)
            __tsan_ignore_thread_end();
        quiet = false;
    }
    void watchTheEnd();
    ~PoolBookkeeping() { end(); }
};
thread_local PoolBookkeeping t_bookkeeping;

void PoolBookkeeping::watchTheEnd()
{
    if (endWatched)
        return;
    endWatched = true;
    QThread *thread = QThread::currentThread();
    QObject::connect(
        thread, &QThread::finished, thread, [] { t_bookkeeping.end(); }, Qt::DirectConnection);
}

// Hand-over "pool task": the pool thread takes a task off the pool's queue under the pool's mutex
// (QThreadPoolPrivate::mutex), which the caller held to queue it; waitForDone() returns when the
// pool, under that mutex, has no task active or queued. A task's run() acquires what the caller
// did before it queued the runnable (the runnable's making), and releases at the pool when it
// returns; a waitForDone() that saw the pool done acquires there. What the caller does after
// queueing, or a task after its run, is not ordered.
//
// A task for a pool thread, in a runnable of ours: its run() acquires what the caller did before
// it queued the runnable, and releases at the pool when the task returns. Qt deletes it on the
// pool thread after the run. A QRunnable of the caller's runs inside it and is deleted after its
// run when it says so, as the pool would.
class HandedOverRunnable : public QRunnable
{
public:
    // Made after the caller's last write, and released at once.
    HandedOverRunnable(QThreadPool *pool, std::function<void()> function)
        : m_pool(pool)
        , m_function(std::move(function))
    {
        __tsan_release(::handOver(this));
    }
    HandedOverRunnable(QThreadPool *pool, QRunnable *runnable)
        : m_pool(pool)
        , m_runnable(runnable)
    {
        __tsan_release(::handOver(this));
    }

    void run() override
    {
        t_bookkeeping.end();
        t_bookkeeping.watchTheEnd();
        __tsan_acquire(::handOver(this));
        if (m_runnable) {
            const bool owned = m_runnable->autoDelete();
            m_runnable->run();
            if (owned)
                delete m_runnable;
            m_runnable = nullptr;
        } else {
            m_function();
            m_function = nullptr;
        }
        __tsan_release(m_pool);
        t_bookkeeping.begin();
    }

private:
    QThreadPool *m_pool;
    std::function<void()> m_function;
    QRunnable *m_runnable = nullptr;
};

} // namespace

namespace kvtsan {
void raiseQueueingUntilThisSignalEnds()
{
    if (t_queueingUntil)
        return; // raised already for an emission still going on
    ++t_queueing;
    t_queueingUntil = t_emitting;
    if (!t_queueingUntil)
        --t_queueing; // not inside an emission: nothing to raise it for
}
} // namespace kvtsan

// A connection that our code makes to a functor or a member function: its slot runs as a slot of
// ours (above). A connection that Qt's code makes keeps Qt's slot as it is.
QMetaObject::Connection QObject::connectImpl(const QObject *sender, void **signal, const QObject *receiver,
                                             void **slotPtr, QtPrivate::QSlotObjectBase *slot, Qt::ConnectionType type,
                                             const int *types, const QMetaObject *senderMetaObject)
{
    using Next = QMetaObject::Connection (*)(const QObject *, void **, const QObject *, void **,
                                             QtPrivate::QSlotObjectBase *, Qt::ConnectionType, const int *,
                                             const QMetaObject *);
    static const auto next = qtCore<Next>(
        "_ZN7QObject11connectImplEPKS_PPvS1_S3_PN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPKiPK11"
        "QMetaObject");
    if (slot && !kvtsan::calledFromQt(__builtin_return_address(0)))
        slot = ourSlot(slot);
    return next(sender, signal, receiver, slotPtr, slot, type, types, senderMetaObject);
}

// Hand-over "queued call, sending side" begins here: the blocks Qt makes for the call while it
// runs (TsanAllocations.cpp); a posted event of ours is released just before it is posted.
void QMetaObject::activate(QObject *sender, const QMetaObject *object, int signal, void **argv)
{
    static const auto next = qtCore<void (*)(QObject *, const QMetaObject *, int, void **)>(
        "_ZN11QMetaObject8activateEP7QObjectPKS_iPPv");
    kvtsan::notePostedEventListOf(sender);
    Queueing queueing;
    next(sender, object, signal, argv);
}

bool QMetaObject::invokeMethodImpl(QObject *object, QtPrivate::QSlotObjectBase *slot, Qt::ConnectionType type,
                                   void *ret)
{
    static const auto next = qtCore<bool (*)(QObject *, QtPrivate::QSlotObjectBase *, Qt::ConnectionType, void *)>(
        "_ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv");
    kvtsan::notePostedEventListOf(object);
    Queueing queueing;
    return next(object, ourSlot(slot), type, ret);
}

bool QMetaObject::invokeMethod(QObject *object, const char *member, Qt::ConnectionType type, QGenericReturnArgument ret,
                               QGenericArgument val0, QGenericArgument val1, QGenericArgument val2,
                               QGenericArgument val3, QGenericArgument val4, QGenericArgument val5,
                               QGenericArgument val6, QGenericArgument val7, QGenericArgument val8,
                               QGenericArgument val9)
{
    using Next = bool (*)(QObject *, const char *, Qt::ConnectionType, QGenericReturnArgument, QGenericArgument,
                          QGenericArgument, QGenericArgument, QGenericArgument, QGenericArgument, QGenericArgument,
                          QGenericArgument, QGenericArgument, QGenericArgument, QGenericArgument);
    static const auto next = qtCore<Next>("_ZN11QMetaObject12invokeMethodEP7QObjectPKcN2Qt14ConnectionTypeE22"
                                          "QGenericReturnArgument16QGenericArgumentS7_S7_S7_S7_S7_S7_S7_S7_S7_");
    kvtsan::notePostedEventListOf(object);
    // Called here (directly, or by an automatic connection within the object's thread), the method
    // runs as a slot of ours: nothing is queued.
    const bool queued = type == Qt::QueuedConnection || type == Qt::BlockingQueuedConnection
                        || (type == Qt::AutoConnection && object && object->thread() != QThread::currentThread());
    if (!queued) {
        const int outside = kvtsan::t_queueing;
        kvtsan::t_queueing = 0;
        const bool invoked = next(object, member, type, ret, val0, val1, val2, val3, val4, val5, val6, val7, val8,
                                  val9);
        kvtsan::t_queueing += outside;
        return invoked;
    }
    Queueing queueing;
    return next(object, member, type, ret, val0, val1, val2, val3, val4, val5, val6, val7, val8, val9);
}

void QTimer::singleShotImpl(int msec, Qt::TimerType timerType, const QObject *receiver,
                            QtPrivate::QSlotObjectBase *slot)
{
    static const auto next = qtCore<void (*)(int, Qt::TimerType, const QObject *, QtPrivate::QSlotObjectBase *)>(
        "_ZN6QTimer14singleShotImplEiN2Qt9TimerTypeEPK7QObjectPN9QtPrivate15QSlotObjectBaseE");
    kvtsan::notePostedEventListOf(receiver);
    Queueing queueing;
    next(msec, timerType, receiver, ourSlot(slot));
}

void QCoreApplication::postEvent(QObject *receiver, QEvent *event, int priority)
{
    static const auto next = qtCore<void (*)(QObject *, QEvent *, int)>(
        "_ZN16QCoreApplication9postEventEP7QObjectP6QEventi");
    __tsan_release(handOver(event));
    kvtsan::notePostedEventListOf(receiver);
    Queueing queueing;
    next(receiver, event, priority);
}

void QObject::deleteLater()
{
    static const auto next = qtCore<void (*)(QObject *)>("_ZN7QObject11deleteLaterEv");
    kvtsan::notePostedEventListOf(this);
    Queueing queueing;
    next(this);
}

void QThreadPool::start(std::function<void()> functionToRun, int priority)
{
    static const auto next = qtCore<void (*)(QThreadPool *, QRunnable *, int)>("_ZN11QThreadPool5startEP9QRunnablei");
    if (!functionToRun)
        return;
    auto *runnable = new HandedOverRunnable(this, std::move(functionToRun));
    Queueing queueing;
    next(this, runnable, priority);
}

bool QThreadPool::tryStart(std::function<void()> functionToRun)
{
    static const auto next = qtCore<bool (*)(QThreadPool *, QRunnable *)>("_ZN11QThreadPool8tryStartEP9QRunnable");
    if (!functionToRun)
        return false;
    auto *runnable = new HandedOverRunnable(this, std::move(functionToRun));
    Queueing queueing;
    if (next(this, runnable))
        return true;
    delete runnable;
    return false;
}

void QThreadPool::startOnReservedThread(std::function<void()> functionToRun)
{
    static const auto next = qtCore<void (*)(QThreadPool *, QRunnable *)>(
        "_ZN11QThreadPool21startOnReservedThreadEP9QRunnable");
    if (!functionToRun) {
        releaseThread(); // as Qt does: the reserved thread goes back unused
        return;
    }
    auto *runnable = new HandedOverRunnable(this, std::move(functionToRun));
    Queueing queueing;
    next(this, runnable);
}

void QThreadPool::start(QRunnable *runnable, int priority)
{
    static const auto next = qtCore<void (*)(QThreadPool *, QRunnable *, int)>("_ZN11QThreadPool5startEP9QRunnablei");
    if (!runnable)
        return;
    auto *handed = new HandedOverRunnable(this, runnable);
    Queueing queueing;
    next(this, handed, priority);
}

bool QThreadPool::tryStart(QRunnable *runnable)
{
    static const auto next = qtCore<bool (*)(QThreadPool *, QRunnable *)>("_ZN11QThreadPool8tryStartEP9QRunnable");
    if (!runnable)
        return false;
    auto *handed = new HandedOverRunnable(this, runnable);
    Queueing queueing;
    if (next(this, handed))
        return true;
    delete handed; // the caller keeps its runnable
    return false;
}

void QThreadPool::startOnReservedThread(QRunnable *runnable)
{
    static const auto next = qtCore<void (*)(QThreadPool *, QRunnable *)>(
        "_ZN11QThreadPool21startOnReservedThreadEP9QRunnable");
    if (!runnable) {
        releaseThread(); // as Qt does: the reserved thread goes back unused
        return;
    }
    auto *handed = new HandedOverRunnable(this, runnable);
    Queueing queueing;
    next(this, handed);
}

bool QThreadPool::waitForDone(int msecs)
{
    static const auto next = qtCore<bool (*)(QThreadPool *, int)>("_ZN11QThreadPool11waitForDoneEi");
    const bool done = next(this, msecs);
    if (done)
        __tsan_acquire(this);
    return done;
}
