// Linked into every executable of a ThreadSanitizer tree (see docs/sanitizers.md).
//
// QProcess starts a child with clone(CLONE_VM | CLONE_VFORK): the child runs in the parent's
// memory until it execs. The checker takes every clone for a fork and, in the child, switches
// off the checking of the thread that forked (accesses and locks), for good: the child shares
// that thread's checker state, so the parent's thread ends up unchecked too. Its lock hand-overs
// are no longer seen afterwards (another thread's use of what it handed over is reported as a
// race) and its own races are no longer found.
//
// This clone comes before the checker's (the executable is searched first): a child that would
// share the memory gets a copy of it instead, as after fork, and the parent still waits until
// it has exec'd. QProcess reports a failed start through a pipe, so nothing else changes.

#include <dlfcn.h>
#include <sched.h>
#include <stdarg.h>
#include <sys/types.h>

extern "C" int clone(int (*fn)(void *), void *stack, int flags, void *arg, ...)
{
    va_list ap;
    va_start(ap, arg);
    pid_t *parentTid = va_arg(ap, pid_t *);
    void *tls = va_arg(ap, void *);
    pid_t *childTid = va_arg(ap, pid_t *);
    va_end(ap);
    using Clone = int (*)(int (*)(void *), void *, int, void *, ...);
    static const Clone next = reinterpret_cast<Clone>(dlsym(RTLD_NEXT, "clone"));
    if ((flags & CLONE_VM) && !(flags & CLONE_THREAD))
        flags &= ~CLONE_VM;
    return next(fn, stack, flags, arg, parentTid, tls, childTid);
}
