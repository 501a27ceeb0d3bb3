#include "DeviceConfigCommands.h"

#include <cstring>
#include <vector>

#include "Obrin.h"
#include "ObrinRecords.h"

namespace {

using G = DeviceConfigGroup;

void *rw(const uint8_t *record)
{
    return const_cast<uint8_t *>(record);
}

// Network service record n both ways.
#define NET(n)                                                                                                         \
    [](long d, uint8_t *r, int32_t, int32_t) { return Obrin_GetNetServiceConfigInfo(r, n, d); },                       \
        [](long d, const uint8_t *r, int32_t) { return Obrin_SaveNetServiceConfigInfo(rw(r), n, d); }
// A typed record without channel, both ways.
#define REC(get, save)                                                                                                 \
    [](long d, uint8_t *r, int32_t, int32_t) { return get(r, d); },                                                    \
        [](long d, const uint8_t *r, int32_t) { return save(rw(r), d); }
// A typed record of one channel, both ways.
#define CHREC(get, save)                                                                                               \
    [](long d, uint8_t *r, int32_t c, int32_t) { return get(r, c, d); },                                               \
        [](long d, const uint8_t *r, int32_t c) { return save(rw(r), c, d); }
#define GET_ONLY(get) [](long d, uint8_t *r, int32_t, int32_t) { return get(r, d); }, nullptr
#define SAVE_ONLY(save) nullptr, [](long d, const uint8_t *r, int32_t) { return save(rw(r), d); }

// The common settings record read first, whose result the library does not use, as the
// encode and digital-channel reads expect.
void readGeneralFirst(long device)
{
    std::vector<uint8_t> scratch(size_t(obrin::kRecords[obrin::General].size), 0);
    Obrin_GetGeneralConfigInfo(scratch.data(), device);
}

int32_t getEncode(long d, uint8_t *r, int32_t c, int32_t)
{
    readGeneralFirst(d);
    return Obrin_GetEncodeConfigInfo(r, c, d);
}

int32_t saveEncode(long d, const uint8_t *r, int32_t)
{
    return Obrin_SaveEncodeConfigInfo(rw(r), d);
}

constexpr int32_t kDdnsLead = 324;     // the first part of the DDNS record, NetDdnsTypes
constexpr int32_t kDdnsBodyEnd = 2004; // the second, NetDdnsServers, ends before this byte
constexpr int32_t kOutputGeneral = 1367824;
constexpr int32_t kUpgradeInMaintain = 96;
constexpr int32_t kUartBlock = 3308;
constexpr int32_t kUserNameAt = 6468;
constexpr int32_t kGroupNameAt = 36;
constexpr int32_t kNameRoom = 64;

// A name field of a user or group record, bounded and terminated.
int32_t deleteByName(long d, const uint8_t *r, int32_t offset, int32_t (*remove)(const char *, long))
{
    char name[kNameRoom + 1] = {};
    std::memcpy(name, r + offset, kNameRoom);
    return remove(name, d);
}

const G kGroups[] = {
    {DeviceConfig_SystemFunction, 185, G::FillLength, GET_ONLY(Obrin_GetSystemFunction)},
    {DeviceConfig_VersionInfo, 1072, G::FillLength, GET_ONLY(Obrin_GetSystemVirsionInfo)},
    {DeviceConfig_TcpIp, 3016, G::FillLength, REC(Obrin_GetNetCommonConfigInfo, Obrin_SaveNetCommonConfigInfo)},
    {DeviceConfig_AutoRegistration, 264, G::FillWhole, NET(obrin::NetAutoRegistration)},
    {DeviceConfig_CloudService, 84, G::FillWhole, NET(obrin::NetCloudService)},
    {DeviceConfig_Email, 716, G::FillLength, NET(obrin::NetEmail)},
    {DeviceConfig_EmailTest, 716, G::FillLength, nullptr,
     [](long d, const uint8_t *r, int32_t) { return Obrin_SaveNetServiceConfigInfo(rw(r), obrin::NetEmailTest, d); }},
    {DeviceConfig_Ftp, 472, G::FillLength, NET(obrin::NetFtp)},
    {DeviceConfig_Ddns, 2048, G::FillLength,
     [](long d, uint8_t *r, int32_t, int32_t) {
         Obrin_GetNetServiceConfigInfo(r, obrin::NetDdnsTypes, d);
         return Obrin_GetNetServiceConfigInfo(r + kDdnsLead, obrin::NetDdnsServers, d);
     },
     [](long d, const uint8_t *r, int32_t) {
         return Obrin_SaveNetServiceConfigInfo(rw(r + kDdnsLead), obrin::NetDdnsServers, d);
     }},
    {DeviceConfig_Pppoe, 212, G::FillLength, NET(obrin::NetPppoe)},
    {DeviceConfig_Rtsp, 3016, G::FillWhole,
     [](long d, uint8_t *r, int32_t, int32_t) { return Obrin_GetNetCommonConfigInfo(r, d); },
     [](long d, const uint8_t *r, int32_t) {
         return Obrin_SaveNetServiceConfigInfo(rw(r + obrin::RtspOffset), obrin::NetRtsp, d);
     }},
    {DeviceConfig_IpFilter, 516, G::FillLength, NET(obrin::NetIpFilter)},
    {DeviceConfig_Ntp, 216, G::FillLength, NET(obrin::NetNtp)},
    {DeviceConfig_ActiveRegistration, 1720, G::FillLength, NET(obrin::NetActiveRegistration)},
    {DeviceConfig_MobileDialUp, 464, G::FillLength, NET(obrin::NetMobileDialUp)},
    {DeviceConfig_MobileMonitor, 208, G::FillLength, NET(obrin::NetMobileMonitor)},
    {DeviceConfig_Upnp, 16, G::FillLength, NET(obrin::NetUpnp)},
    {DeviceConfig_Wifi, 452, G::FillLength, NET(obrin::NetWifi)},
    {DeviceConfig_WifiSearch, 4484, G::FillWhole, GET_ONLY(Obrin_SearchWifiDevices)},
    {DeviceConfig_AlarmCenter, 1380, G::FillLength, NET(obrin::NetAlarmCenter)},
    {DeviceConfig_PushMessageServer, 232, G::FillWhole, NET(obrin::NetPushMessageServer)},
    {DeviceConfig_PushMessageClear, 4, G::FillLength, nullptr,
     [](long d, const uint8_t *r, int32_t) {
         return Obrin_SaveNetServiceConfigInfo(rw(r), obrin::NetPushMessageClear, d);
     }},
    {DeviceConfig_AlarmPhone, 56, G::FillWhole, NET(obrin::NetAlarmPhone)},
    {DeviceConfig_MultimediaMessage, 140, G::FillWhole, NET(obrin::NetMultimediaMessage)},
    {DeviceConfig_DomainServer, 228, G::FillWhole, NET(obrin::NetDomainServer)},
    {DeviceConfig_SurveillancePlatform, 140, G::FillWhole, NET(obrin::NetSurveillancePlatform)},
    {DeviceConfig_NetworkKeyboard, 2104, G::FillWhole, NET(obrin::NetKeyboard)},
    {DeviceConfig_PlatformAccess, 144, G::FillWhole, NET(obrin::NetPlatformAccess)},
    {DeviceConfig_VideoNetworkPlatform, 9064, G::FillWhole, NET(obrin::NetVideoNetworkPlatform)},
    {DeviceConfig_Vpn, 212, G::FillWhole, NET(obrin::NetVpn)},
    {DeviceConfig_Ipv6, 168, G::FillWhole, NET(obrin::NetIpv6)},
    {DeviceConfig_PeerToPeer, 392, G::FillWhole, NET(obrin::NetPeerToPeer)},
    {DeviceConfig_Disk, 5224, G::FillLength, REC(Obrin_GetDiskInfo, Obrin_SetDiskCtlInfo)},
    {DeviceConfig_RecordSetting, 1372, G::FillLength, CHREC(Obrin_GetRecordConfigInfo, Obrin_SaveRecordConfigInfo)},
    {DeviceConfig_Snapshot, 1356, G::FillLength, CHREC(Obrin_GetSnapshotConfigInfo, Obrin_SaveSnapshotConfigInfo)},
    {DeviceConfig_General, 8812, G::FillLength, REC(Obrin_GetGeneralConfigInfo, Obrin_SaveGeneralConfigInfo)},
    {DeviceConfig_ResumeDefault, 14, G::FillLength, REC(Obrin_GetDefaultSetInfo, Obrin_ResumeDefault)},
    {DeviceConfig_Encode, 3917088, G::FillWhole, getEncode, saveEncode},
    {DeviceConfig_OutputMode, 1376640, G::FillLength,
     [](long d, uint8_t *r, int32_t, int32_t) {
         Obrin_GetDisplayConfigInfo(r, d);
         return Obrin_GetGeneralConfigInfo(r + kOutputGeneral, d);
     },
     [](long d, const uint8_t *r, int32_t) { return Obrin_SaveDisplayConfigInfo(rw(r), d); }},
    {DeviceConfig_EncodeSnapshot, 3917088, G::FillLength, getEncode, saveEncode},
    {DeviceConfig_Ptz, 17172, G::FillLength, REC(Obrin_GetPTZConfigInfo, Obrin_SavePTZConfigInfo)},
    {DeviceConfig_CameraParam, 23288, G::FillLength, CHREC(Obrin_GetCameraParamInfo, Obrin_SaveCameraParamInfo)},
    {DeviceConfig_Exception, 12828, G::FillWhole,
     REC(Obrin_GetAbnormalAlarmConfigInfo, Obrin_SaveAbnormalAlarmConfigInfo)},
    {DeviceConfig_MotionAlarm, 2720, G::FillLength,
     CHREC(Obrin_GetMotionAlarmConfigInfo, Obrin_SaveMotionAlarmConfigInfo)},
    {DeviceConfig_ShelterAlarm, 2580, G::FillLength,
     CHREC(Obrin_GetShelterAlarmConfigInfo, Obrin_SaveShelterAlarmConfigInfo)},
    {DeviceConfig_VideoLossAlarm, 2576, G::FillLength,
     CHREC(Obrin_GetVideoLossAlarmConfigInfo, Obrin_SaveVideoLossAlarmConfigInfo)},
    {DeviceConfig_AlarmIn, 166432, G::FillLength,
     [](long d, uint8_t *r, int32_t c, int32_t extra) {
         return extra == -1 ? kConfigGetSkipped : Obrin_GetAlarmInConfigInfo(r, uint16_t(extra), c, d);
     },
     [](long d, const uint8_t *r, int32_t c) { return Obrin_SaveAlarmInConfigInfo(rw(r), 0, c, d); }},
    {DeviceConfig_AlarmOut, 528, G::FillLength, REC(Obrin_GetAlarmOutConfigInfo, Obrin_SaveAlarmOutConfigInfo)},
    {DeviceConfig_UserManager, 721972, G::FillLength, GET_ONLY(Obrin_GetUserManagerConfigInfo)},
    {DeviceConfig_AddUser, 6536, G::FillLength, SAVE_ONLY(Obrin_AddUserInfo)},
    {DeviceConfig_AddGroup, 6468, G::FillLength, SAVE_ONLY(Obrin_AddGroupInfo)},
    {DeviceConfig_ModifyUser, 6568, G::FillLength, SAVE_ONLY(Obrin_ModifyUserInfo)},
    {DeviceConfig_ModifyGroup, 6500, G::FillLength, SAVE_ONLY(Obrin_ModifyGroupInfo)},
    {DeviceConfig_ModifyPassword, 96, G::FillLength, SAVE_ONLY(Obrin_ModifyPassword)},
    {DeviceConfig_DeleteUser, 6536, G::FillLength, nullptr,
     [](long d, const uint8_t *r, int32_t) { return deleteByName(d, r, kUserNameAt, Obrin_DeleteUserInfo); }},
    {DeviceConfig_DeleteGroup, 6468, G::FillLength, nullptr,
     [](long d, const uint8_t *r, int32_t) { return deleteByName(d, r, kGroupNameAt, Obrin_DeleteGroupInfo); }},
    {DeviceConfig_UserList, 721972, G::FillLength, GET_ONLY(Obrin_GetUserManagerConfigInfo)},
    {DeviceConfig_DigitalChannels, 1239336, G::FillWhole,
     [](long d, uint8_t *r, int32_t, int32_t) {
         readGeneralFirst(d);
         return Obrin_GetDigChannelInfo(r, d);
     },
     [](long d, const uint8_t *r, int32_t) { return Obrin_SaveDigChannelInfo(rw(r), d); }},
    {DeviceConfig_RemoteChannel, 216, G::FillWhole, GET_ONLY(Obrin_GetDigRemoteChannelInfo)},
    // Device search through a recorder: by the protocol of the extra value, or its local search.
    {DeviceConfig_RemoteSearch, 102404, G::FillLength,
     [](long d, uint8_t *r, int32_t, int32_t extra) {
         return extra != -1 ? Obrin_SearchDeviceList(r, extra, d) : Obrin_SearchLocalDeviceList(r, -1, d);
     },
     nullptr},
    {DeviceConfig_CameraAddress, 220, G::FillLength, SAVE_ONLY(Obrin_ModifyDeviceCommNetInfo)},
    {DeviceConfig_Uart, 3256, G::FillLength,
     [](long d, uint8_t *r, int32_t, int32_t) { return Obrin_GetUartConfigInfo(r, d); },
     [](long d, const uint8_t *r, int32_t) {
         std::vector<uint8_t> block(kUartBlock, 0);
         std::memcpy(block.data(), r, 3256);
         return Obrin_SaveUartConfigInfo(block.data(), d);
     }},
    {DeviceConfig_AutoMaintain, 3084, G::FillWhole,
     [](long d, uint8_t *r, int32_t, int32_t) {
         Obrin_GetAutoMaintainConfigInfo(r, d);
         return Obrin_GetUpgradeConfigInfo(r + kUpgradeInMaintain, d);
     },
     [](long d, const uint8_t *r, int32_t) { return Obrin_SaveAutoMaintainConfigInfo(rw(r), d); }},
    {DeviceConfig_ImportExport, 65604, G::FillWhole, REC(Obrin_GetExportConfigInfo, Obrin_SaveImportConfigInfo)},
    {DeviceConfig_DecoderStatus, 13696, G::FillWhole, GET_ONLY(Obrin_GetDecorderChannelState)},
    {DeviceConfig_ChannelMode, 2188, G::FillWhole,
     REC(Obrin_GetChannelModeConfigInfo, Obrin_SaveChannelModeConfigInfo)},
    {DeviceConfig_PlateCheck, 2732, G::FillWhole,
     CHREC(Obrin_GetPlateCheckAlarmConfigInfo, Obrin_SavePlateCheckAlarmConfigInfo)},
    {DeviceConfig_BlurCheck, 2584, G::FillWhole,
     CHREC(Obrin_GetBlurCheckAlarmConfigInfo, Obrin_SaveBlurCheckAlarmConfigInfo)},
    {DeviceConfig_FaceCheck, 2592, G::FillWhole,
     CHREC(Obrin_GetFaceCheckAlarmConfigInfo, Obrin_SaveFaceCheckAlarmConfigInfo)},
    {DeviceConfig_Lighting, 516, G::FillWhole, REC(Obrin_GetLightingConfig, Obrin_SaveLightingConfig)},
    {DeviceConfig_LightingSensors, 168, G::FillWhole, GET_ONLY(Obrin_GetLightingSensorInfo)},
};

#undef NET
#undef REC
#undef CHREC
#undef GET_ONLY
#undef SAVE_ONLY

} // namespace

const DeviceConfigGroup *deviceConfigGroup(int32_t command)
{
    for (const DeviceConfigGroup &g : kGroups)
        if (g.command == command)
            return &g;
    return nullptr;
}

int32_t deviceConfigRecordSize(int32_t command)
{
    if (command == DeviceConfig_DdnsApply)
        return 2048;
    const DeviceConfigGroup *g = deviceConfigGroup(command);
    return g ? g->size : 0;
}
