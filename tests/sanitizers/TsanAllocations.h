#pragma once
// The allocation side of the thread checker's support (TsanAllocations.cpp), for
// TsanQueuedCalls.cpp.

namespace kvtsan {

// Nonzero while this thread is inside one of Qt's queueing calls made by our code: a block that
// Qt's own code allocates then is released right after its allocation (the event, its argument
// array, each argument's copy, the pool's queue pages). A block that our code allocates there
// (in a direct slot, say) is not.
extern thread_local int t_queueing;

// Raises t_queueing for the rest of the signal that this thread is emitting (Qt's own emission of
// a thread's finished, whose queued slots Qt queues after the support's first slot): lowered at
// the emission's end, before anything else the thread does (TsanQueuedCalls.cpp).
void raiseQueueingUntilThisSignalEnds();

// Whether a return address lies in a Qt library or plugin.
bool calledFromQt(const void *caller);

// A block's hand-over is marked one byte into it, apart from a share count at its start.
inline void *handOver(const volatile void *block)
{
    return const_cast<char *>(static_cast<const volatile char *>(block)) + 1;
}

} // namespace kvtsan
