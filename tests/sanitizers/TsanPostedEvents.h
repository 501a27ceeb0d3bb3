#pragma once
// The posted-event lists of Qt's threads, for the checker's support (TsanPostedEvents.cpp).

namespace kvtsan {

// Notes the posted-event list of a thread (a QThreadData of Qt Core's), once.
void notePostedEventList(void *threadData);
// Notes the list of the thread an object lives in.
void notePostedEventListOf(const void *object);

// The hand-over address of the posted-event list whose storage holds address, or null. Only Qt
// Core touches that storage, under the list's lock (see TsanPostedEvents.cpp).
void *postedEventListAt(const void *address);

// A block being freed: a thread's data that goes forgets its list.
void forgetPostedEventList(const void *block);

// The QThread objects alive (noted as they are watched, forgotten as they are destroyed): only a
// queued call from a QThread's own started or finished signal is ordered after the thread's
// release at that signal (TsanQueuedCalls.cpp). Kept without any lock or atomic the checker
// sees, so the bookkeeping orders nothing between the threads that consult it.
void noteQThread(const void *thread);
void forgetQThread(const void *thread);
bool isQThread(const void *object);

} // namespace kvtsan
