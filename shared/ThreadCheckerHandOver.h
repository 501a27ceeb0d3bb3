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

// The last member of a value type of ours that a queued signal or call takes to another thread:
// Qt copies the argument on the sending thread (the type's copy constructor, in our code) and
// the receiving thread reads the copy. Copied last, the mark releases after every member's copy;
// the tree's queued-call support (tests/sanitizers/TsanQueuedCalls.cpp) acquires over each
// argument's bytes before the call. An empty member outside a ThreadSanitizer tree.
//     struct Record { int number = 0; QString name; HandOverMark handOver = {}; };
struct HandOverMark
{
#ifdef KV_THREAD_CHECKER
    HandOverMark() = default;
    HandOverMark(const HandOverMark &)
    {
        handedOver(this);
    }
    HandOverMark &operator=(const HandOverMark &)
    {
        handedOver(this);
        return *this;
    }
#endif
};
