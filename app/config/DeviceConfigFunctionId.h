#pragma once
// The functions the device configuration panel offers as buttons and the function page shows as
// pages: a button's id, the id its click selects and the id a page is held under.

enum DeviceConfigFunctionId : int {
    ConfigFunction_Network = 17,     // the network services, as tabs
    ConfigFunction_Encode = 18,      // the encode tabs
    ConfigFunction_Ptz = 19,         // the PTZ serial settings
    ConfigFunction_CameraParam = 20, // the camera image
    ConfigFunction_Uart = 21,        // the serial port; no button offers it
    ConfigFunction_Exception = 22,   // the exception events
    ConfigFunction_VideoDetect = 23, // the video detection tabs
    ConfigFunction_AlarmIn = 24,
    ConfigFunction_AlarmOut = 25,
    ConfigFunction_IntelligentAlarm = 26, // the intelligent alarms, as tabs
    ConfigFunction_Disk = 27,             // disk management
    ConfigFunction_RecordSchedule = 28,
    ConfigFunction_SnapshotSchedule = 29,
    ConfigFunction_System = 30, // the system settings
    ConfigFunction_Version = 31,
    ConfigFunction_DeviceUsers = 33,
    ConfigFunction_ResumeDefault = 34,    // restore defaults
    ConfigFunction_MaintenanceTools = 35, // maintenance, upgrade and the configuration file
    ConfigFunction_DigitalChannels = 37,
    ConfigFunction_ChannelMode = 38,
    ConfigFunction_ChannelStatus = 39,
    ConfigFunction_VideoOverlay = 40,
    ConfigFunction_SmartAlert = 48, // the video detection tabs, offered as "Smart alert"
};
