#pragma once
// The bound of an idle thread's wait for work. Every queued message and every stop wakes the
// waiter at once (the flag or the queue changes under the waiter's mutex before the notify), so
// the bound only limits how long a lost wake-up could go unseen; it is long enough that an idle
// library hardly wakes at all.

constexpr int kIdleWaitBoundMs = 2000;
