#pragma once
// The two functions through which the configuration library reads and writes device settings:
// the configuration session hands them to the library with a context that names its device.

#include <cstdint>

// What a configuration session gives the library as its context.
struct DeviceConfigContext
{
    uint32_t deviceId = 0;
};

// 0 for a null context, an unknown device, one not logged in, without a connection or of
// protocol 7; else the connection's raw result, the returned length also in *outLength.
int32_t deviceConfigGet(int32_t command, int32_t channel, void *buffer, int32_t size, void *context,
                        int32_t *outLength);
// -1 null context, -2 unknown device, -3 not logged in, 0 without a connection; else the raw
// result of the write (command 29 straight to the device library with a 300,000 ms time-out).
int32_t deviceConfigSet(int32_t command, int32_t channel, const void *buffer, int32_t size, void *context,
                        int32_t unused);
