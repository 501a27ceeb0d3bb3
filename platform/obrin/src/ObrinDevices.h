#pragma once
// The devices registered with Obrin and the raw record reads and writes through their bridges.

#include <cstdint>

#include "Obrin.h"

namespace obrin {

bool registerDevice(long device, ObrinGetBridge get, ObrinSetBridge set, void *context);
bool unregisterDevice(long device);
int deviceCount();

// Reads the raw record of a command whole into buffer (size bytes). 0 on success, else an
// ObrinError or the device's error number.
int32_t readRaw(long device, int32_t command, int32_t channel, void *buffer, int32_t size);
int32_t writeRaw(long device, int32_t command, int32_t channel, const void *buffer, int32_t size);

} // namespace obrin
