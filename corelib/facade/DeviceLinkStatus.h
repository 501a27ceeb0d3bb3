#pragma once
// Connection status of a device; a device the log-in model never touched counts as Idle.

#include <cstdint>

enum DeviceLinkStatus : int32_t {
    Idle = 0,         // not logged in, or logged out on request
    Connecting = 1,   // a log-in attempt has started (stays after a failed attempt)
    Online = 2,       // the device connection returned a log-in handle
    Disconnected = 3, // the link was lost, or the device was logged out with a given handle
};
