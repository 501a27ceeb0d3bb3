#pragma once
// Monotonic clock of the player (microseconds). Tests replace it to pass time without sleeping;
// paced ports then re-read it at least every 10 ms.

#include <cstdint>
#include <functional>

namespace VispelClock {
int64_t nowUs();
// Null restores the steady clock.
void setSource(std::function<int64_t()> source);
} // namespace VispelClock
