#pragma once
// Hand-overs that the thread checker cannot see by itself: an object made on one thread and
// handed to another through a queue whose lock lies inside Qt (the posted-event queue, say),
// which is not built with the checker. The sending side calls handedOver() after its last write
// and before the hand-over, the receiving side takenOver() before its first read. Both are empty
// in a tree without ThreadSanitizer.

#if defined(__SANITIZE_THREAD__)
#define KV_THREAD_CHECKER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define KV_THREAD_CHECKER 1
#endif
#endif

#ifdef KV_THREAD_CHECKER
extern "C" void __tsan_acquire(void *addr);
extern "C" void __tsan_release(void *addr);
#endif

inline void handedOver(const void *object)
{
#ifdef KV_THREAD_CHECKER
    __tsan_release(const_cast<void *>(object));
#else
    (void)object;
#endif
}

inline void takenOver(const void *object)
{
#ifdef KV_THREAD_CHECKER
    __tsan_acquire(const_cast<void *>(object));
#else
    (void)object;
#endif
}
