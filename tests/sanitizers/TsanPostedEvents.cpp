// Linked into every executable of a ThreadSanitizer tree, beside TsanAllocations.cpp, and built
// without the checker as that file is (see docs/sanitizers.md, "Posted-event lists").
//
// Every thread's posted events wait in a list of its QThreadData, which Qt Core grows, moves
// and empties only while it holds that list's mutex: a posting thread inserts (a realloc or a
// memmove of the list's storage when it is full), the receiving thread takes the delivered events
// off the front and moves the rest, a removal takes events out of the middle. The mutex is locked
// inside Qt Core, where the checker does not see it, and those copies inside Qt's code are the
// only accesses of the storage it sees: without this file two threads posting to one thread at
// once are reported as racing on the list.
//
// The lists are noted as the support meets their threads (an event delivered there, an object
// living there that our code signals, posts to or invokes, a QThread made or started); a list is
// forgotten when Qt frees its thread's data. An access that Qt's own code makes to the storage of
// a noted list (memmove here; realloc and free in TsanAllocations.cpp) acquires at the list
// before it and releases there after it, as the mutex does: the lock's own hand-over, between
// the accesses it guards, and nothing more. The storage is Qt's alone; no code of ours reads it.

#include "TsanPostedEvents.h"

#include <pthread.h>

#include <atomic>
#include <cstddef>

#include <QtCore/private/qobject_p.h>
#include <QtCore/private/qthread_p.h>

#include "TsanAllocations.h"

extern "C" void __tsan_acquire(void *addr);
extern "C" void __tsan_release(void *addr);
extern "C" void __tsan_func_entry(void *callerPc);
extern "C" void __tsan_func_exit();
extern "C" void *__interceptor_memmove(void *to, const void *from, size_t size);

namespace {

// Appended to under the lock, read without it; a slot is emptied when its thread's data goes.
constexpr int kMaxLists = 4096;
std::atomic<QThreadData *> g_lists[kMaxLists];
std::atomic<int> g_listCount{0};
pthread_mutex_t g_listLock = PTHREAD_MUTEX_INITIALIZER;

bool noted(const QThreadData *data, int count)
{
    for (int n = 0; n < count; ++n) {
        if (g_lists[n].load(std::memory_order_relaxed) == data)
            return true;
    }
    return false;
}

} // namespace

namespace kvtsan {

// The block of a list's storage (its array header first), or null. A QList's one member is its
// array pointer.
QArrayData *storageOf(QPostEventList *list)
{
    static_assert(sizeof(QList<QPostEvent>) == sizeof(QArrayDataPointer<QPostEvent>));
    return reinterpret_cast<QArrayDataPointer<QPostEvent> &>(static_cast<QList<QPostEvent> &>(*list)).d_ptr();
}

} // namespace kvtsan

namespace {

// The storage of a list: its block from the array header to the end of its capacity.
bool inStorage(QThreadData *data, const void *address)
{
    QArrayData *header = kvtsan::storageOf(&data->postEventList);
    if (!header)
        return false;
    const auto *begin = reinterpret_cast<const char *>(header);
    const auto *elements = reinterpret_cast<const char *>(
        QTypedArrayData<QPostEvent>::dataStart(header, alignof(QTypedArrayData<QPostEvent>::AlignmentDummy)));
    const char *end = elements + header->allocatedCapacity() * qsizetype(sizeof(QPostEvent));
    const auto *at = static_cast<const char *>(address);
    return at >= begin && at < end;
}

} // namespace

namespace kvtsan {

void notePostedEventList(void *threadData)
{
    auto *data = static_cast<QThreadData *>(threadData);
    if (!data || noted(data, g_listCount.load(std::memory_order_acquire)))
        return;
    pthread_mutex_lock(&g_listLock);
    const int count = g_listCount.load(std::memory_order_relaxed);
    if (!noted(data, count)) {
        int free = 0;
        while (free < count && g_lists[free].load(std::memory_order_relaxed))
            ++free;
        if (free < kMaxLists) {
            g_lists[free].store(data, std::memory_order_release);
            if (free == count)
                g_listCount.store(count + 1, std::memory_order_release);
        }
    }
    pthread_mutex_unlock(&g_listLock);
}

void notePostedEventListOf(const void *object)
{
    if (object)
        notePostedEventList(QObjectPrivate::get(static_cast<const QObject *>(object))->threadData.loadRelaxed());
}

void *postedEventListAt(const void *address)
{
    const int count = g_listCount.load(std::memory_order_acquire);
    for (int n = 0; n < count; ++n) {
        QThreadData *data = g_lists[n].load(std::memory_order_acquire);
        if (data && inStorage(data, address))
            return &data->postEventList;
    }
    return nullptr;
}

void forgetPostedEventList(const void *block)
{
    const int count = g_listCount.load(std::memory_order_acquire);
    for (int n = 0; n < count; ++n) {
        if (g_lists[n].load(std::memory_order_relaxed) == block) {
            pthread_mutex_lock(&g_listLock);
            g_lists[n].store(nullptr, std::memory_order_release);
            pthread_mutex_unlock(&g_listLock);
        }
    }
}

// A spin lock of this file's own (built without the checker): nothing it orders is told to the
// checker. The table holds the threads alive at once, a few hundred at most.
constexpr int kMaxThreads = 8192;
std::atomic<const void *> g_threads[kMaxThreads];
std::atomic<int> g_threadCount{0};
std::atomic_flag g_threadLock = ATOMIC_FLAG_INIT;

struct ThreadTableLock
{
    ThreadTableLock()
    {
        while (g_threadLock.test_and_set(std::memory_order_acquire)) {
        }
    }
    ~ThreadTableLock() { g_threadLock.clear(std::memory_order_release); }
};

void noteQThread(const void *thread)
{
    ThreadTableLock lock;
    const int count = g_threadCount.load(std::memory_order_relaxed);
    int free = count;
    for (int n = 0; n < count; ++n) {
        const void *known = g_threads[n].load(std::memory_order_relaxed);
        if (known == thread)
            return;
        if (!known && free == count)
            free = n;
    }
    if (free == kMaxThreads)
        return;
    g_threads[free].store(thread, std::memory_order_relaxed);
    if (free == count)
        g_threadCount.store(count + 1, std::memory_order_relaxed);
}

void forgetQThread(const void *thread)
{
    ThreadTableLock lock;
    const int count = g_threadCount.load(std::memory_order_relaxed);
    for (int n = 0; n < count; ++n) {
        if (g_threads[n].load(std::memory_order_relaxed) == thread)
            g_threads[n].store(nullptr, std::memory_order_relaxed);
    }
}

bool isQThread(const void *object)
{
    ThreadTableLock lock;
    const int count = g_threadCount.load(std::memory_order_relaxed);
    for (int n = 0; n < count; ++n) {
        if (g_threads[n].load(std::memory_order_relaxed) == object)
            return true;
    }
    return false;
}

} // namespace kvtsan

// A move by Qt's code within a noted list's storage (an insertion, the rest moved after the front
// was delivered), under the list's lock: acquire before, release after, at the list; and at the
// storage's own mark, released by the thread that allocated it while queueing
// (TsanAllocations.cpp). The caller's frame is kept for the report as the checker's interceptor
// would have it.
extern "C" __attribute__((visibility("hidden"), used)) void *kvTsanMoveInList(void *to, const void *from, size_t size,
                                                                              void *list)
{
    __tsan_func_entry(__builtin_return_address(0));
    __tsan_acquire(list);
    if (QArrayData *header = kvtsan::storageOf(static_cast<QPostEventList *>(list)))
        __tsan_acquire(kvtsan::handOver(header));
    void *result = __interceptor_memmove(to, from, size);
    __tsan_release(list);
    __tsan_func_exit();
    return result;
}
