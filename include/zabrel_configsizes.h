#pragma once
// The one table of record sizes: the size in bytes of the record each settings command carries,
// what a get fills at most and what a save reads from the caller's buffer. The library's settings
// groups, the main program's reply check and the tests take their sizes from it; where another
// layer lays a record out, a static_assert holds it to this table.

#include <cstdint>

#include "zabrel_configcommands.h"

struct DeviceConfigRecordSize
{
    int32_t command; // a DeviceConfigCommand
    int32_t size;    // bytes
};

constexpr DeviceConfigRecordSize kDeviceConfigRecordSizes[] = {
    {DeviceConfig_SystemFunction, 185}, // the capability record, one flag byte per function
    {DeviceConfig_VersionInfo, 1072},
    {DeviceConfig_TcpIp, 3016},
    {DeviceConfig_AutoRegistration, 264},
    {DeviceConfig_CloudService, 84},
    {DeviceConfig_Email, 716},
    {DeviceConfig_EmailTest, 716}, // the e-mail record
    {DeviceConfig_Ftp, 472},
    {DeviceConfig_Ddns, 2048},
    {DeviceConfig_DdnsApply, 2048}, // the DDNS record; the device takes its server entries
    {DeviceConfig_Pppoe, 212},
    {DeviceConfig_Rtsp, 3016}, // the common network record
    {DeviceConfig_IpFilter, 516},
    {DeviceConfig_Ntp, 216},
    {DeviceConfig_ActiveRegistration, 1720},
    {DeviceConfig_MobileDialUp, 464},
    {DeviceConfig_MobileMonitor, 208},
    {DeviceConfig_Upnp, 16},
    {DeviceConfig_Wifi, 452},
    {DeviceConfig_WifiSearch, 4484},
    {DeviceConfig_AlarmCenter, 1380},
    {DeviceConfig_PushMessageServer, 232},
    {DeviceConfig_PushMessageClear, 4},
    {DeviceConfig_AlarmPhone, 56},
    {DeviceConfig_MultimediaMessage, 140},
    {DeviceConfig_DomainServer, 228},
    {DeviceConfig_SurveillancePlatform, 140},
    {DeviceConfig_NetworkKeyboard, 2104},
    {DeviceConfig_PlatformAccess, 144},
    {DeviceConfig_VideoNetworkPlatform, 9064},
    {DeviceConfig_Vpn, 212},
    {DeviceConfig_Ipv6, 168},
    {DeviceConfig_PeerToPeer, 392},
    {DeviceConfig_Disk, 5224},
    {DeviceConfig_RecordSetting, 1372},
    {DeviceConfig_Snapshot, 1356},
    {DeviceConfig_General, 8812},
    {DeviceConfig_ResumeDefault, 14},
    {DeviceConfig_Encode, 3917088},
    {DeviceConfig_OutputMode, 1376640}, // the overlay record, the general record behind it
    {DeviceConfig_EncodeSnapshot, 3917088},
    {DeviceConfig_Ptz, 17172},
    {DeviceConfig_CameraParam, 23288},
    {DeviceConfig_Exception, 12828},
    {DeviceConfig_MotionAlarm, 2720},
    {DeviceConfig_ShelterAlarm, 2580},
    {DeviceConfig_VideoLossAlarm, 2576},
    {DeviceConfig_AlarmIn, 166432},
    {DeviceConfig_AlarmOut, 528},
    {DeviceConfig_UserManager, 721972},
    {DeviceConfig_AddUser, 6536},    // one user
    {DeviceConfig_AddGroup, 6468},   // one group
    {DeviceConfig_ModifyUser, 6568}, // the old name (32 bytes), then the user
    {DeviceConfig_ModifyGroup, 6500},
    {DeviceConfig_ModifyPassword, 96},
    {DeviceConfig_DeleteUser, 6536},  // the user; the device takes its name
    {DeviceConfig_DeleteGroup, 6468}, // the group; the device takes its name
    {DeviceConfig_UserList, 721972},
    {DeviceConfig_DigitalChannels, 1239336},
    {DeviceConfig_RemoteChannel, 216},
    {DeviceConfig_RemoteSearch, 102404}, // the cameras found; a read fills the request's length
    {DeviceConfig_CameraAddress, 220},
    {DeviceConfig_Uart, 3256},
    {DeviceConfig_AutoMaintain, 3084}, // the maintenance record, the upgrade record behind it
    {DeviceConfig_ImportExport, 65604},
    {DeviceConfig_DecoderStatus, 13696},
    {DeviceConfig_ChannelMode, 2188},
    {DeviceConfig_PlateCheck, 2732},
    {DeviceConfig_BlurCheck, 2584},
    {DeviceConfig_FaceCheck, 2592},
    {DeviceConfig_Lighting, 516},
    {DeviceConfig_LightingSensors, 168},
};

// The record size of a command; 0 for a command without a record of its own: the DDNS status
// and the raw write (the request's length is the record), the bit-rate tables (their exports'
// own tables) and every number the table does not list (14, 15, 75 and above, negative numbers).
constexpr int32_t deviceConfigRecordSize(int32_t command)
{
    for (const DeviceConfigRecordSize &entry : kDeviceConfigRecordSizes)
        if (entry.command == command)
            return entry.size;
    return 0;
}
