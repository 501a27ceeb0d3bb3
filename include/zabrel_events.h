#pragma once
// The codes of the client events, by class (ClientEventClass, zabrel_api_init.h): the codes the
// exports' comments describe, with the values they say.

#include <cstdint>

enum ClientDeviceEventCode : int32_t {
    DeviceEvent_DataChanged = 1,     // the device list changed
    DeviceEvent_TalkStarted = 5,
    DeviceEvent_TalkStopped = 6,
    DeviceEvent_Rebooted = 7,        // result: 1 done, 0 not
    DeviceEvent_ClockSet = 9,        // result: 1 done, 0 not
    DeviceEvent_LogEntry = 10,       // zabrel_api_config.h
    DeviceEvent_LogPageEnd = 11,
    DeviceEvent_RecordFound = 12,    // zabrel_api_playback.h
    DeviceEvent_AutoAddress = 15,    // zabrel_api_search.h
    DeviceEvent_AddressChanged = 16,
};

enum ClientLivePlayEventCode : int32_t {
    LivePlayEvent_Opened = 0,
    LivePlayEvent_Closed = 1,
};

enum ClientMediaEventCode : int32_t {
    MediaEvent_LiveOpened = 0,
    MediaEvent_LiveClosed = 1,
    MediaEvent_Captured = 2,
    MediaEvent_PlaybackOpened = 8,
    MediaEvent_PlaybackClosed = 9,
    MediaEvent_DownloadFilePos = 10,  // progress of a download by file
    MediaEvent_DownloadTimePos = 11,  // progress of a download by time
    MediaEvent_DownloadFileState = 12,
    MediaEvent_DownloadTimeState = 13,
    MediaEvent_PlaybackPaused = 14,
    MediaEvent_PlaybackStarted = 15,
    MediaEvent_PlaybackSpeed = 16,
    MediaEvent_ViewMode = 17,         // the alarm-centre link and tours switched what is shown
    MediaEvent_PtzStarted = 18,
    MediaEvent_UserDataLoaded = 21,
    MediaEvent_ViewRemoved = 22,
};

enum ClientConfigureEventCode : int32_t {
    ConfigureEvent_Read = 0,
    ConfigureEvent_Saved = 1,
    ConfigureEvent_EncodeBitRates = 2, // the bit-rate tables after an encode read
    ConfigureEvent_BitRateTable = 3,
    ConfigureEvent_ChannelNames = 4,
    ConfigureEvent_DecoderStatus = 5,
    ConfigureEvent_FishEye = 6,
    ConfigureEvent_StatusRecord = 7,
    ConfigureEvent_FunctionRead = 8,
    ConfigureEvent_FunctionSaved = 9,
    ConfigureEvent_Upgrade = 10,
    ConfigureEvent_FishEyeModeUnread = 11,
};

