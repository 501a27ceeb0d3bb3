// Linked into every executable of a ThreadSanitizer tree, beside TsanQueuedCalls.cpp (see
// docs/sanitizers.md, "Queued calls").
//
// The allocation functions come here first (the executable is searched before the checker's
// own), so the two hand-overs that Qt makes through its heap blocks are told to the checker only
// where Qt's own code allocates or frees, never where ours does:
//
// - A block that Qt's code allocates while our code is inside one of Qt's queueing calls (a
//   signal's activation, invokeMethod, postEvent, the thread pool's start) is released one byte
//   into it right after the allocation (the checker's malloc hook): the event, its argument
//   array, each argument's copy, the pool's queue page. What a direct slot of ours allocates
//   while the signal is emitted is not.
// - A block that Qt's code frees acquires at its first word (the share count of a QString, a
//   list or a variant's data, dropped inside Qt Core out of the checker's sight) and at the mark
//   one byte in, before the free. A block that our code frees acquires nothing: a struct of ours
//   whose first word is an atomic, released on one thread and freed on another, is reported.
//
// "Qt's code" is the caller's return address lying in a Qt library or plugin; the table of their
// code segments is read before main() and again after every dlopen(). Each function here ends
// in a jump to the checker's own (this file is compiled without the checker's instrumentation),
// so a report still names the real caller of malloc or free, which the suppressions match.

#include "TsanAllocations.h"
#include "TsanPostedEvents.h"

#include <dlfcn.h>
#include <link.h>
#include <pthread.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>

extern "C" void __tsan_acquire(void *addr);
extern "C" void __tsan_release(void *addr);
extern "C" void *__interceptor_malloc(size_t size);
extern "C" void *__interceptor_calloc(size_t count, size_t size);
extern "C" void *__interceptor_realloc(void *block, size_t size);
extern "C" void __interceptor_free(void *block);
extern "C" void *__interceptor_dlopen(const char *file, int flags);
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void *, size_t),
                                                         void (*freeHook)(const volatile void *));

namespace kvtsan {
thread_local int t_queueing = 0;
}

namespace {

struct CodeRange
{
    uintptr_t begin;
    uintptr_t end;
};

// Appended to under the lock, read without it: an entry is written before the count that
// publishes it.
constexpr int kMaxRanges = 512;
CodeRange g_qtCode[kMaxRanges];
std::atomic<int> g_qtCodeCount{0};
pthread_mutex_t g_scanLock = PTHREAD_MUTEX_INITIALIZER;

bool isQtModule(const char *name)
{
    return name && (std::strstr(name, "/libQt6") || std::strstr(name, "/qt6/plugins/"));
}

int addModule(struct dl_phdr_info *info, size_t, void *)
{
    if (!isQtModule(info->dlpi_name))
        return 0;
    int count = g_qtCodeCount.load(std::memory_order_relaxed);
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr) &segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD || !(segment.p_flags & PF_X))
            continue;
        const uintptr_t begin = info->dlpi_addr + segment.p_vaddr;
        bool known = false;
        for (int n = 0; n < count && !known; ++n)
            known = g_qtCode[n].begin == begin;
        if (known || count == kMaxRanges)
            continue;
        g_qtCode[count] = {begin, begin + segment.p_memsz};
        g_qtCodeCount.store(++count, std::memory_order_release);
    }
    return 0;
}

void scanModules()
{
    pthread_mutex_lock(&g_scanLock);
    dl_iterate_phdr(addModule, nullptr);
    pthread_mutex_unlock(&g_scanLock);
}

__attribute__((constructor)) void scanModulesAtStart()
{
    scanModules();
}

bool fromQt(const void *caller)
{
    const auto address = reinterpret_cast<uintptr_t>(caller);
    const int count = g_qtCodeCount.load(std::memory_order_acquire);
    for (int n = 0; n < count; ++n) {
        if (address >= g_qtCode[n].begin && address < g_qtCode[n].end)
            return true;
    }
    return false;
}

// The caller of the allocation in progress on this thread, for the malloc hook below (it runs
// inside the checker's malloc, after the block is made).
__attribute__((tls_model("initial-exec"))) thread_local const void *t_allocating = nullptr;
// A posted-event list whose storage this thread is reallocating (Qt's code, under the list's lock).
__attribute__((tls_model("initial-exec"))) thread_local void *t_reallocatingList = nullptr;

// Hand-over "queued call, sending side": a block that Qt's code allocates while our code is inside
// one of Qt's queueing calls (and not inside a direct slot of ours that the call runs) is the
// event, its arguments or the pool's queue page, which the receiving thread takes from the
// posted-event list (or the pool's queue) under that list's mutex (the pool's): released here,
// acquired at delivery (TsanQueuedCalls.cpp).
void allocated(const volatile void *block, size_t)
{
    const void *caller = t_allocating;
    t_allocating = nullptr;
    if (void *list = t_reallocatingList) {
        t_reallocatingList = nullptr;
        __tsan_release(list); // the new storage is made and filled
    }
    if (kvtsan::t_queueing && caller && fromQt(caller))
        __tsan_release(kvtsan::handOver(block));
}

void freed(const volatile void *)
{
}

__attribute__((constructor)) void installHooks()
{
    __sanitizer_install_malloc_and_free_hooks(allocated, freed);
}

} // namespace

namespace kvtsan {
bool calledFromQt(const void *caller)
{
    return fromQt(caller);
}
} // namespace kvtsan

// Called by the entry points below with their caller's return address.
extern "C" __attribute__((visibility("hidden"), used)) void kvTsanAllocating(const void *caller)
{
    t_allocating = caller;
}

// Hand-over "Qt's last share": a QString's, a list's or a variant's data whose last share Qt Core
// drops (an atomic decrement with acquire and release, out of the checker's sight) and frees:
// the drop's acquire at the share count, the block's first word, and at its mark, before Qt's
// free. A free by our code acquires nothing.
extern "C" __attribute__((visibility("hidden"), used)) void kvTsanFreeing(void *block, const void *caller)
{
    if (block && fromQt(caller)) {
        __tsan_acquire(block);
        __tsan_acquire(kvtsan::handOver(block));
        if (void *list = kvtsan::postedEventListAt(block))
            __tsan_acquire(list); // a list's storage, freed under its lock
        kvtsan::forgetPostedEventList(block);
    }
}

// A realloc hands nothing over but the storage of a posted-event list, which Qt Core grows under
// the list's mutex (hand-over "posted-event list", TsanPostedEvents.cpp). Qt grows any other
// block in place once its share count reads 1, a relaxed read that orders nothing: a list whose
// other share another thread dropped is not ordered after that thread's writes.
extern "C" __attribute__((visibility("hidden"), used)) void kvTsanReallocating(void *block, const void *caller)
{
    if (block && fromQt(caller)) {
        if (void *list = kvtsan::postedEventListAt(block)) {
            kvTsanFreeing(block, caller);
            t_reallocatingList = list; // released once the new storage is made
        }
    }
    t_allocating = caller;
}

// memmove: a move by Qt's code inside a posted-event list's storage goes to kvTsanMoveInList
// (TsanPostedEvents.cpp) with the list; every other goes straight to the checker's.
extern "C" __attribute__((visibility("hidden"), used)) void *kvTsanMoving(void *to, const void *caller)
{
    return fromQt(caller) ? kvtsan::postedEventListAt(to) : nullptr;
}

// The checker's operator new (which throws as the standard one does), found at the first call.
extern "C" __attribute__((visibility("hidden"), used)) void *kvTsanFirstNew(size_t size);
extern "C" __attribute__((visibility("hidden"), used)) void *kvTsanFirstNewArray(size_t size);
extern "C" __attribute__((visibility("hidden"), used)) void *kvTsanFirstAlignedNew(size_t size, std::align_val_t align);
extern "C" __attribute__((visibility("hidden"), used)) void *kvTsanFirstAlignedNewArray(size_t size,
                                                                                        std::align_val_t align);
extern "C" {
__attribute__((visibility("hidden"), used)) void *(*kvTsanNextNew)(size_t) = kvTsanFirstNew;
__attribute__((visibility("hidden"), used)) void *(*kvTsanNextNewArray)(size_t) = kvTsanFirstNewArray;
__attribute__((visibility("hidden"), used)) void *(*kvTsanNextAlignedNew)(size_t,
                                                                          std::align_val_t) = kvTsanFirstAlignedNew;
__attribute__((visibility("hidden"),
               used)) void *(*kvTsanNextAlignedNewArray)(size_t, std::align_val_t) = kvTsanFirstAlignedNewArray;
}

extern "C" void *kvTsanFirstNew(size_t size)
{
    kvTsanNextNew = reinterpret_cast<void *(*)(size_t)>(dlsym(RTLD_NEXT, "_Znwm"));
    return kvTsanNextNew(size);
}

extern "C" void *kvTsanFirstNewArray(size_t size)
{
    kvTsanNextNewArray = reinterpret_cast<void *(*)(size_t)>(dlsym(RTLD_NEXT, "_Znam"));
    return kvTsanNextNewArray(size);
}

extern "C" void *kvTsanFirstAlignedNew(size_t size, std::align_val_t align)
{
    kvTsanNextAlignedNew = reinterpret_cast<void *(*)(size_t, std::align_val_t)>(dlsym(RTLD_NEXT,
                                                                                       "_ZnwmSt11align_val_t"));
    return kvTsanNextAlignedNew(size, align);
}

extern "C" void *kvTsanFirstAlignedNewArray(size_t size, std::align_val_t align)
{
    kvTsanNextAlignedNewArray = reinterpret_cast<void *(*)(size_t, std::align_val_t)>(dlsym(RTLD_NEXT,
                                                                                            "_ZnamSt11align_val_t"));
    return kvTsanNextAlignedNewArray(size, align);
}

// The entry points, weak (a program of ours with allocation functions of its own, a test helper
// that crashes inside the allocator, keeps them). Each hands its return address to one of the
// functions above and then jumps to the checker's own function: the checker still sees the real
// caller (a suppression names it), and no frame of this file is on any stack.
#define KV_ENTRY(name) ".globl " #name "\n.weak " #name "\n.type " #name ", @function\n" #name ":\n"
// One or two arguments in rdi and rsi, kept across the call; the stack stays 16-byte aligned.
#define KV_NOTE_CALLER(helper)                                                                                         \
    "    push %rdi\n    push %rsi\n    sub $8, %rsp\n    mov 24(%rsp), %rsi\n"                                         \
    "    call " #helper "\n    add $8, %rsp\n    pop %rsi\n    pop %rdi\n"
#define KV_ALLOCATE(name, next)                                                                                        \
    KV_ENTRY(name)                                                                                                     \
    "    push %rdi\n    mov 8(%rsp), %rdi\n    call kvTsanAllocating\n"                                                \
    "    pop %rdi\n    jmp " next "\n"
#define KV_ALLOCATE2(name, next)                                                                                       \
    KV_ENTRY(name)                                                                                                     \
    "    push %rdi\n    push %rsi\n    sub $8, %rsp\n    mov 24(%rsp), %rdi\n"                                         \
    "    call kvTsanAllocating\n    add $8, %rsp\n    pop %rsi\n    pop %rdi\n    jmp " next "\n"
#define KV_FREE(name) KV_ENTRY(name) KV_NOTE_CALLER(kvTsanFreeing) "    jmp __interceptor_free@PLT\n"
// Three arguments in rdi, rsi and rdx; the list (or null) comes back in rax and goes on in rcx.
#define KV_MOVE(name, inList, next)                                                                                    \
    KV_ENTRY(name)                                                                                                     \
    "    push %rdi\n    push %rsi\n    push %rdx\n    mov 24(%rsp), %rsi\n    call kvTsanMoving\n"                     \
    "    pop %rdx\n    pop %rsi\n    pop %rdi\n    test %rax, %rax\n    jz 1f\n"                                       \
    "    mov %rax, %rcx\n    jmp " inList "\n1:\n    jmp " next "\n"

asm(".text\n" KV_ALLOCATE(malloc, "__interceptor_malloc@PLT") KV_ALLOCATE2(calloc, "__interceptor_calloc@PLT")
        KV_ENTRY(realloc) KV_NOTE_CALLER(kvTsanReallocating) "    jmp __interceptor_realloc@PLT\n" KV_FREE(free)
            KV_ALLOCATE(_Znwm, "*kvTsanNextNew(%rip)") KV_ALLOCATE(_Znam, "*kvTsanNextNewArray(%rip)")
                KV_ALLOCATE2(_ZnwmSt11align_val_t, "*kvTsanNextAlignedNew(%rip)")
                    KV_ALLOCATE2(_ZnamSt11align_val_t, "*kvTsanNextAlignedNewArray(%rip)") KV_FREE(_ZdlPv)
                        KV_FREE(_ZdaPv) KV_FREE(_ZdlPvm) KV_FREE(_ZdaPvm) KV_FREE(_ZdlPvSt11align_val_t)
                            KV_FREE(_ZdaPvSt11align_val_t) KV_FREE(_ZdlPvmSt11align_val_t)
                                KV_FREE(_ZdaPvmSt11align_val_t)
                                    KV_MOVE(memmove, "kvTsanMoveInList", "__interceptor_memmove@PLT"));

extern "C" void *dlopen(const char *file, int flags) noexcept
{
    void *module = __interceptor_dlopen(file, flags);
    if (module)
        scanModules();
    return module;
}
