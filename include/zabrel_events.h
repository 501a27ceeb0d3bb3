#pragma once
// The codes of the client events, by class (ClientEventClass, zabrel_api_init.h): every code the
// library raises through ZabrelClientCallback, with the meaning of its values. The library
// raises them by these names and the main program reads them by the same names.

#include <cstdint>

enum ClientDeviceEventCode : int32_t {
    DeviceEvent_DataChanged = 1, // the device list changed
    DeviceEvent_LoginResult = 3, // value3: the log-in status
    DeviceEvent_LinkLost = 4,
    DeviceEvent_TalkStarted = 5,
    DeviceEvent_TalkStopped = 6,
    DeviceEvent_Rebooted = 7,  // result: 1 done, 0 not
    DeviceEvent_ClockSet = 9,  // result: 1 done, 0 not
    DeviceEvent_LogEntry = 10, // zabrel_api_config.h
    DeviceEvent_LogPageEnd = 11,
    DeviceEvent_RecordFound = 12,         // zabrel_api_playback.h
    DeviceEvent_ManualRecordStarted = 13, // device, channel, window
    DeviceEvent_ManualRecordStopped = 14,
    DeviceEvent_AutoAddress = 15, // zabrel_api_search.h
    DeviceEvent_AddressChanged = 16,
};

enum ClientLivePlayEventCode : int32_t {
    LivePlayEvent_Opened = 0,
    LivePlayEvent_Closed = 1,
    LivePlayEvent_LostWithDevice = 3, // device, channel, window, 0, 0, stream
};

enum ClientMediaEventCode : int32_t {
    MediaEvent_LiveOpened = 0,
    MediaEvent_LiveClosed = 1,
    MediaEvent_Captured = 2,
    MediaEvent_RecordStarted = 3, // device, channel, window, started
    MediaEvent_RecordStopped = 4,
    MediaEvent_Resolution = 7, // window, width, height
    MediaEvent_PlaybackOpened = 8,
    MediaEvent_PlaybackClosed = 9,
    MediaEvent_DownloadFilePos = 10, // progress of a download by file
    MediaEvent_DownloadTimePos = 11, // progress of a download by time
    MediaEvent_DownloadFileState = 12,
    MediaEvent_DownloadTimeState = 13,
    MediaEvent_PlaybackPaused = 14,
    MediaEvent_PlaybackStarted = 15,
    MediaEvent_PlaybackSpeed = 16,
    MediaEvent_ViewMode = 17, // the alarm-centre link and tours switched what is shown
    MediaEvent_PtzStarted = 18,
    MediaEvent_SoundSwitched = 19,
    MediaEvent_ColorChanged = 20,
    MediaEvent_UserDataLoaded = 21,
    MediaEvent_ViewRemoved = 22,
    // Read by the main program; the library raises neither today.
    MediaEvent_VideoPicture = 23, // device, a, c, data: the picture, b, its length
    MediaEvent_PlatePicture = 24, // device, channel, 0, data: the picture path, a value, a second text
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

// Class 7: a text to show. Code 0 is raised by nobody.
enum ClientMessageTextEventCode : int32_t {
    MessageTextEvent_DatabaseOpenFailed = 1, // data: the error text, local code page
    MessageTextEvent_PlaybackError = 2,      // window, mode, result, data: the error text
    MessageTextEvent_StoreDamaged = 3,       // data: the damaged file and its kept copy, a line apart (UTF-8)
    // data: a store's file (or a device list file read in), then on a line each the names of its
    // damaged rows (a stored password that does not decipher under this installation's key, a
    // user's rights word outside the rights table), used without their password (UTF-8)
    MessageTextEvent_RowsDamaged = 4,
    MessageTextEvent_StoreEmpty = 5, // data: a store's file that holds none of the rows it needs (users.db, no user)
    MessageTextEvent_DeviceListMended = 6, // data: the devices moved or left out at loading (StoreEvents.h)
};

// Class 8: the code is the alarm type, also the sub type of an alarm record in the log.
enum AlarmLogSubType : int32_t {
    AlarmLog_VideoLoss = 0,
    AlarmLog_IOAlarm = 1, // an external alarm input
    AlarmLog_MotionDetect = 2,
    AlarmLog_VideoAnalyse = 3,
    AlarmLog_CameraMasking = 4, // blind detection
    AlarmLog_DiskFull = 5,
    AlarmLog_DiskError = 6,
};
