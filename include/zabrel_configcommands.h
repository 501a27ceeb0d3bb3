#pragma once
// The settings commands of a device: the command argument of Zabrel_Client_GetDeviceConfig and
// Zabrel_Client_SetDeviceConfig and of the configuration events (4, 0) and (4, 1). Each names
// one record (the sizes: zabrel_configsizes.h); a number not named here names none, and the
// library answers it as a command it does not carry.

#include <cstdint>

enum DeviceConfigCommand : int32_t {
    DeviceConfig_SystemFunction = 0, // the capability record, one flag byte per function
    DeviceConfig_VersionInfo = 1,
    DeviceConfig_TcpIp = 2,            // the common network record
    DeviceConfig_AutoRegistration = 3, // device auto-registration (DAS)
    DeviceConfig_CloudService = 4,
    DeviceConfig_Email = 5,
    DeviceConfig_EmailTest = 6, // save only: sends a test mail with the record
    DeviceConfig_Ftp = 7,
    DeviceConfig_Ddns = 8,
    DeviceConfig_DdnsStatus = 9, // read from the device's connection
    DeviceConfig_DdnsApply = 10, // save only, through the device's connection
    DeviceConfig_Pppoe = 11,
    DeviceConfig_Rtsp = 12, // the common network record again; a save sends its RTSP part
    DeviceConfig_IpFilter = 13,
    DeviceConfig_Ntp = 16,
    DeviceConfig_ActiveRegistration = 17,
    DeviceConfig_MobileDialUp = 18,
    DeviceConfig_MobileMonitor = 19,
    DeviceConfig_Upnp = 20,
    DeviceConfig_Wifi = 21,
    DeviceConfig_WifiSearch = 22, // the access points the device sees (read only)
    DeviceConfig_AlarmCenter = 23,
    DeviceConfig_PushMessageServer = 24,
    DeviceConfig_PushMessageClear = 25, // save only: clears the phone information count
    DeviceConfig_AlarmPhone = 26,
    DeviceConfig_MultimediaMessage = 27,
    DeviceConfig_DomainServer = 28,
    DeviceConfig_SurveillancePlatform = 29,
    DeviceConfig_NetworkKeyboard = 30,
    DeviceConfig_PlatformAccess = 31,
    DeviceConfig_VideoNetworkPlatform = 32,
    DeviceConfig_Vpn = 33,
    DeviceConfig_Ipv6 = 34,
    DeviceConfig_PeerToPeer = 35, // the peer-to-peer identifier
    DeviceConfig_Disk = 36,
    DeviceConfig_RecordSetting = 37,
    DeviceConfig_Snapshot = 38,
    DeviceConfig_General = 39,
    DeviceConfig_ResumeDefault = 40,
    DeviceConfig_Encode = 41, // a read is followed by the bit-rate tables of both streams
    DeviceConfig_OutputMode = 42,
    DeviceConfig_EncodeSnapshot = 43, // the encode record, without the tables
    DeviceConfig_Ptz = 44,
    DeviceConfig_CameraParam = 45,
    DeviceConfig_Exception = 46,
    DeviceConfig_MotionAlarm = 47,
    DeviceConfig_ShelterAlarm = 48, // camera masking
    DeviceConfig_VideoLossAlarm = 49,
    DeviceConfig_AlarmIn = 50,
    DeviceConfig_AlarmOut = 51,
    DeviceConfig_BitRateTable = 52, // no record: the bit-rate exports' own command
    DeviceConfig_BitRateAfterFrameChange = 53,
    DeviceConfig_UserManager = 54,
    DeviceConfig_AddUser = 55, // 55-61 save only
    DeviceConfig_AddGroup = 56,
    DeviceConfig_ModifyUser = 57,
    DeviceConfig_ModifyGroup = 58,
    DeviceConfig_ModifyPassword = 59,
    DeviceConfig_DeleteUser = 60,
    DeviceConfig_DeleteGroup = 61,
    DeviceConfig_UserList = 62, // the users record again, for a refresh
    DeviceConfig_DigitalChannels = 63,
    DeviceConfig_RemoteChannel = 64,
    DeviceConfig_RemoteSearch = 65,  // cameras a recorder finds; the flag carries the search protocol
    DeviceConfig_CameraAddress = 66, // save only: the address of a found camera
    DeviceConfig_Uart = 67,
    DeviceConfig_AutoMaintain = 68,
    DeviceConfig_ImportExport = 69, // the configuration file
    DeviceConfig_DecoderStatus = 70,
    DeviceConfig_ChannelMode = 71,
    DeviceConfig_PlateCheck = 72,
    DeviceConfig_BlurCheck = 73,
    DeviceConfig_FaceCheck = 74,
    DeviceConfig_CommandCount = 75,     // the commands of the table are below
    DeviceConfig_RawWrite = 93,         // save only: the caller's bytes as they stand, to the device
    DeviceConfig_Lighting = 308,        // a lighting controller's settings
    DeviceConfig_LightingSensors = 309, // its sensors (read only)
};
