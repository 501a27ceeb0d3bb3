#pragma once
// The event codes the library raises beyond those the interface's comments describe
// (zabrel_events.h names those). The main program reads these by number.

#include <cstdint>

#include "zabrel_api_init.h"
#include "zabrel_events.h"

enum LibraryDeviceEventCode : int32_t {
    DeviceEvent_LoginResult = 3,          // value3: the log-in status
    DeviceEvent_LinkLost = 4,
    DeviceEvent_ManualRecordStarted = 13, // device, channel, window
    DeviceEvent_ManualRecordStopped = 14,
};

enum LibraryLivePlayEventCode : int32_t {
    LivePlayEvent_LostWithDevice = 3,     // device, channel, window, 0, 0, stream
};

enum LibraryMediaEventCode : int32_t {
    MediaEvent_RecordStarted = 3,         // device, channel, window, started
    MediaEvent_RecordStopped = 4,
    MediaEvent_Resolution = 7,            // window, width, height
    MediaEvent_SoundSwitched = 19,
    MediaEvent_ColorChanged = 20,
};

enum LibraryMessageTextEventCode : int32_t {
    MessageTextEvent_DatabaseOpenFailed = 1,
    MessageTextEvent_PlaybackError = 2,
    MessageTextEvent_StoreDamaged = 3,
};
