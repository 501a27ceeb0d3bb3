#include "DeviceConfigCommands.h"

#include <cstring>
#include <vector>

#include "Obrin.h"
#include "ObrinRecords.h"

namespace {

// The configuration library's records are the settings records of the commands that carry them:
// each raw record is its command's record, or the part of it the group reads or saves.
constexpr int32_t raw(obrin::Record r)
{
    return obrin::kRecords[r].size;
}
constexpr int32_t net(obrin::NetService s)
{
    return obrin::netServiceSize(s);
}
constexpr int32_t sizeOf(DeviceConfigCommand command)
{
    return deviceConfigRecordSize(command);
}

static_assert(raw(obrin::SystemFunction) == sizeOf(DeviceConfig_SystemFunction));
static_assert(raw(obrin::SystemVersion) <= sizeOf(DeviceConfig_VersionInfo)); // the first part; the rest stays zero
static_assert(raw(obrin::NetCommon) == sizeOf(DeviceConfig_TcpIp));
static_assert(raw(obrin::NetCommon) == sizeOf(DeviceConfig_Rtsp));
static_assert(raw(obrin::General) == sizeOf(DeviceConfig_General));
static_assert(raw(obrin::Disk) == sizeOf(DeviceConfig_Disk));
static_assert(raw(obrin::Defaults) == sizeOf(DeviceConfig_ResumeDefault));
static_assert(raw(obrin::Encode) == sizeOf(DeviceConfig_Encode));
static_assert(raw(obrin::Encode) == sizeOf(DeviceConfig_EncodeSnapshot));
static_assert(raw(obrin::Display) + raw(obrin::General) <= sizeOf(DeviceConfig_OutputMode));
static_assert(raw(obrin::Ptz) == sizeOf(DeviceConfig_Ptz));
static_assert(raw(obrin::Camera) == sizeOf(DeviceConfig_CameraParam));
static_assert(raw(obrin::RecordPlan) == sizeOf(DeviceConfig_RecordSetting));
static_assert(raw(obrin::Snapshot) == sizeOf(DeviceConfig_Snapshot));
static_assert(raw(obrin::AbnormalAlarm) == sizeOf(DeviceConfig_Exception));
static_assert(raw(obrin::MotionAlarm) == sizeOf(DeviceConfig_MotionAlarm));
static_assert(raw(obrin::ShelterAlarm) == sizeOf(DeviceConfig_ShelterAlarm));
static_assert(raw(obrin::VideoLossAlarm) == sizeOf(DeviceConfig_VideoLossAlarm));
static_assert(raw(obrin::AlarmIn) == sizeOf(DeviceConfig_AlarmIn));
static_assert(raw(obrin::AlarmOut) == sizeOf(DeviceConfig_AlarmOut));
static_assert(raw(obrin::UserManager) == sizeOf(DeviceConfig_UserManager));
static_assert(raw(obrin::UserManager) == sizeOf(DeviceConfig_UserList));
static_assert(raw(obrin::AddUser) == sizeOf(DeviceConfig_AddUser));
static_assert(raw(obrin::AddGroup) == sizeOf(DeviceConfig_AddGroup));
static_assert(raw(obrin::ModifyUser) == sizeOf(DeviceConfig_ModifyUser));
static_assert(raw(obrin::ModifyGroup) == sizeOf(DeviceConfig_ModifyGroup));
static_assert(raw(obrin::ModifyPassword) == sizeOf(DeviceConfig_ModifyPassword));
static_assert(raw(obrin::DigitalChannels) == sizeOf(DeviceConfig_DigitalChannels));
static_assert(raw(obrin::RemoteChannel) == sizeOf(DeviceConfig_RemoteChannel));
static_assert(raw(obrin::NetDevList) == sizeOf(DeviceConfig_RemoteSearch));
static_assert(raw(obrin::LocalNetCommon) <= sizeOf(DeviceConfig_RemoteSearch));
static_assert(raw(obrin::CommNet) == sizeOf(DeviceConfig_CameraAddress));
static_assert(raw(obrin::Uart) == sizeOf(DeviceConfig_Uart));
static_assert(raw(obrin::AutoMaintain) + raw(obrin::Upgrade) == sizeOf(DeviceConfig_AutoMaintain));
static_assert(raw(obrin::ImportExport) == sizeOf(DeviceConfig_ImportExport));
static_assert(raw(obrin::DecoderState) == sizeOf(DeviceConfig_DecoderStatus));
static_assert(raw(obrin::ChannelMode) == sizeOf(DeviceConfig_ChannelMode));
static_assert(raw(obrin::PlateCheck) == sizeOf(DeviceConfig_PlateCheck));
static_assert(raw(obrin::BlurCheck) == sizeOf(DeviceConfig_BlurCheck));
static_assert(raw(obrin::FaceCheck) == sizeOf(DeviceConfig_FaceCheck));
static_assert(raw(obrin::WifiSearch) == sizeOf(DeviceConfig_WifiSearch));
static_assert(raw(obrin::Lighting) == sizeOf(DeviceConfig_Lighting));
static_assert(raw(obrin::LightingSensors) == sizeOf(DeviceConfig_LightingSensors));

static_assert(net(obrin::NetIpFilter) == sizeOf(DeviceConfig_IpFilter));
static_assert(net(obrin::NetDdnsTypes) + net(obrin::NetDdnsServers) <= sizeOf(DeviceConfig_Ddns));
static_assert(net(obrin::NetEmail) == sizeOf(DeviceConfig_Email));
static_assert(net(obrin::NetEmailTest) == sizeOf(DeviceConfig_EmailTest));
static_assert(net(obrin::NetNtp) == sizeOf(DeviceConfig_Ntp));
static_assert(net(obrin::NetPppoe) == sizeOf(DeviceConfig_Pppoe));
static_assert(net(obrin::NetActiveRegistration) == sizeOf(DeviceConfig_ActiveRegistration));
static_assert(net(obrin::NetMobileDialUp) == sizeOf(DeviceConfig_MobileDialUp));
static_assert(net(obrin::NetMobileMonitor) == sizeOf(DeviceConfig_MobileMonitor));
static_assert(net(obrin::NetUpnp) == sizeOf(DeviceConfig_Upnp));
static_assert(net(obrin::NetFtp) == sizeOf(DeviceConfig_Ftp));
static_assert(net(obrin::NetWifi) == sizeOf(DeviceConfig_Wifi));
static_assert(net(obrin::NetAlarmCenter) == sizeOf(DeviceConfig_AlarmCenter));
static_assert(obrin::RtspOffset + net(obrin::NetRtsp) == sizeOf(DeviceConfig_Rtsp));
static_assert(net(obrin::NetAlarmPhone) == sizeOf(DeviceConfig_AlarmPhone));
static_assert(net(obrin::NetMultimediaMessage) == sizeOf(DeviceConfig_MultimediaMessage));
static_assert(net(obrin::NetAutoRegistration) == sizeOf(DeviceConfig_AutoRegistration));
static_assert(net(obrin::NetPlatformAccess) == sizeOf(DeviceConfig_PlatformAccess));
static_assert(net(obrin::NetSurveillancePlatform) == sizeOf(DeviceConfig_SurveillancePlatform));
static_assert(net(obrin::NetCloudService) == sizeOf(DeviceConfig_CloudService));
static_assert(net(obrin::NetVpn) == sizeOf(DeviceConfig_Vpn));
static_assert(net(obrin::NetVideoNetworkPlatform) == sizeOf(DeviceConfig_VideoNetworkPlatform));
static_assert(net(obrin::NetPushMessageServer) == sizeOf(DeviceConfig_PushMessageServer));
static_assert(net(obrin::NetPushMessageClear) == sizeOf(DeviceConfig_PushMessageClear));
static_assert(net(obrin::NetDomainServer) == sizeOf(DeviceConfig_DomainServer));
static_assert(net(obrin::NetKeyboard) == sizeOf(DeviceConfig_NetworkKeyboard));
static_assert(net(obrin::NetPeerToPeer) == sizeOf(DeviceConfig_PeerToPeer));
static_assert(net(obrin::NetIpv6) == sizeOf(DeviceConfig_Ipv6));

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

// A group of a command, at the command's record size.
constexpr G group(int32_t command, G::Fill fill, G::Get get, G::Save save)
{
    return G{command, deviceConfigRecordSize(command), fill, get, save};
}

const G kGroups[] = {
    group(DeviceConfig_SystemFunction, G::FillLength, GET_ONLY(Obrin_GetSystemFunction)),
    group(DeviceConfig_VersionInfo, G::FillLength, GET_ONLY(Obrin_GetSystemVirsionInfo)),
    group(DeviceConfig_TcpIp, G::FillLength, REC(Obrin_GetNetCommonConfigInfo, Obrin_SaveNetCommonConfigInfo)),
    group(DeviceConfig_AutoRegistration, G::FillWhole, NET(obrin::NetAutoRegistration)),
    group(DeviceConfig_CloudService, G::FillWhole, NET(obrin::NetCloudService)),
    group(DeviceConfig_Email, G::FillLength, NET(obrin::NetEmail)),
    group(DeviceConfig_EmailTest, G::FillLength, nullptr,
          [](long d, const uint8_t *r, int32_t) {
              return Obrin_SaveNetServiceConfigInfo(rw(r), obrin::NetEmailTest, d);
          }),
    group(DeviceConfig_Ftp, G::FillLength, NET(obrin::NetFtp)),
    group(
        DeviceConfig_Ddns, G::FillLength,
        [](long d, uint8_t *r, int32_t, int32_t) {
            Obrin_GetNetServiceConfigInfo(r, obrin::NetDdnsTypes, d);
            return Obrin_GetNetServiceConfigInfo(r + kDdnsLead, obrin::NetDdnsServers, d);
        },
        [](long d, const uint8_t *r, int32_t) {
            return Obrin_SaveNetServiceConfigInfo(rw(r + kDdnsLead), obrin::NetDdnsServers, d);
        }),
    group(DeviceConfig_Pppoe, G::FillLength, NET(obrin::NetPppoe)),
    group(
        DeviceConfig_Rtsp, G::FillWhole,
        [](long d, uint8_t *r, int32_t, int32_t) { return Obrin_GetNetCommonConfigInfo(r, d); },
        [](long d, const uint8_t *r, int32_t) {
            return Obrin_SaveNetServiceConfigInfo(rw(r + obrin::RtspOffset), obrin::NetRtsp, d);
        }),
    group(DeviceConfig_IpFilter, G::FillLength, NET(obrin::NetIpFilter)),
    group(DeviceConfig_Ntp, G::FillLength, NET(obrin::NetNtp)),
    group(DeviceConfig_ActiveRegistration, G::FillLength, NET(obrin::NetActiveRegistration)),
    group(DeviceConfig_MobileDialUp, G::FillLength, NET(obrin::NetMobileDialUp)),
    group(DeviceConfig_MobileMonitor, G::FillLength, NET(obrin::NetMobileMonitor)),
    group(DeviceConfig_Upnp, G::FillLength, NET(obrin::NetUpnp)),
    group(DeviceConfig_Wifi, G::FillLength, NET(obrin::NetWifi)),
    group(DeviceConfig_WifiSearch, G::FillWhole, GET_ONLY(Obrin_SearchWifiDevices)),
    group(DeviceConfig_AlarmCenter, G::FillLength, NET(obrin::NetAlarmCenter)),
    group(DeviceConfig_PushMessageServer, G::FillWhole, NET(obrin::NetPushMessageServer)),
    group(DeviceConfig_PushMessageClear, G::FillLength, nullptr,
          [](long d, const uint8_t *r, int32_t) {
              return Obrin_SaveNetServiceConfigInfo(rw(r), obrin::NetPushMessageClear, d);
          }),
    group(DeviceConfig_AlarmPhone, G::FillWhole, NET(obrin::NetAlarmPhone)),
    group(DeviceConfig_MultimediaMessage, G::FillWhole, NET(obrin::NetMultimediaMessage)),
    group(DeviceConfig_DomainServer, G::FillWhole, NET(obrin::NetDomainServer)),
    group(DeviceConfig_SurveillancePlatform, G::FillWhole, NET(obrin::NetSurveillancePlatform)),
    group(DeviceConfig_NetworkKeyboard, G::FillWhole, NET(obrin::NetKeyboard)),
    group(DeviceConfig_PlatformAccess, G::FillWhole, NET(obrin::NetPlatformAccess)),
    group(DeviceConfig_VideoNetworkPlatform, G::FillWhole, NET(obrin::NetVideoNetworkPlatform)),
    group(DeviceConfig_Vpn, G::FillWhole, NET(obrin::NetVpn)),
    group(DeviceConfig_Ipv6, G::FillWhole, NET(obrin::NetIpv6)),
    group(DeviceConfig_PeerToPeer, G::FillWhole, NET(obrin::NetPeerToPeer)),
    group(DeviceConfig_Disk, G::FillLength, REC(Obrin_GetDiskInfo, Obrin_SetDiskCtlInfo)),
    group(DeviceConfig_RecordSetting, G::FillLength, CHREC(Obrin_GetRecordConfigInfo, Obrin_SaveRecordConfigInfo)),
    group(DeviceConfig_Snapshot, G::FillLength, CHREC(Obrin_GetSnapshotConfigInfo, Obrin_SaveSnapshotConfigInfo)),
    group(DeviceConfig_General, G::FillLength, REC(Obrin_GetGeneralConfigInfo, Obrin_SaveGeneralConfigInfo)),
    group(DeviceConfig_ResumeDefault, G::FillLength, REC(Obrin_GetDefaultSetInfo, Obrin_ResumeDefault)),
    group(DeviceConfig_Encode, G::FillWhole, getEncode, saveEncode),
    group(
        DeviceConfig_OutputMode, G::FillLength,
        [](long d, uint8_t *r, int32_t, int32_t) {
            Obrin_GetDisplayConfigInfo(r, d);
            return Obrin_GetGeneralConfigInfo(r + kOutputGeneral, d);
        },
        [](long d, const uint8_t *r, int32_t) { return Obrin_SaveDisplayConfigInfo(rw(r), d); }),
    group(DeviceConfig_EncodeSnapshot, G::FillLength, getEncode, saveEncode),
    group(DeviceConfig_Ptz, G::FillLength, REC(Obrin_GetPTZConfigInfo, Obrin_SavePTZConfigInfo)),
    group(DeviceConfig_CameraParam, G::FillLength, CHREC(Obrin_GetCameraParamInfo, Obrin_SaveCameraParamInfo)),
    group(DeviceConfig_Exception, G::FillWhole,
          REC(Obrin_GetAbnormalAlarmConfigInfo, Obrin_SaveAbnormalAlarmConfigInfo)),
    group(DeviceConfig_MotionAlarm, G::FillLength,
          CHREC(Obrin_GetMotionAlarmConfigInfo, Obrin_SaveMotionAlarmConfigInfo)),
    group(DeviceConfig_ShelterAlarm, G::FillLength,
          CHREC(Obrin_GetShelterAlarmConfigInfo, Obrin_SaveShelterAlarmConfigInfo)),
    group(DeviceConfig_VideoLossAlarm, G::FillLength,
          CHREC(Obrin_GetVideoLossAlarmConfigInfo, Obrin_SaveVideoLossAlarmConfigInfo)),
    group(
        DeviceConfig_AlarmIn, G::FillLength,
        [](long d, uint8_t *r, int32_t c, int32_t extra) {
            return extra == -1 ? kConfigGetSkipped : Obrin_GetAlarmInConfigInfo(r, uint16_t(extra), c, d);
        },
        [](long d, const uint8_t *r, int32_t c) { return Obrin_SaveAlarmInConfigInfo(rw(r), 0, c, d); }),
    group(DeviceConfig_AlarmOut, G::FillLength, REC(Obrin_GetAlarmOutConfigInfo, Obrin_SaveAlarmOutConfigInfo)),
    group(DeviceConfig_UserManager, G::FillLength, GET_ONLY(Obrin_GetUserManagerConfigInfo)),
    group(DeviceConfig_AddUser, G::FillLength, SAVE_ONLY(Obrin_AddUserInfo)),
    group(DeviceConfig_AddGroup, G::FillLength, SAVE_ONLY(Obrin_AddGroupInfo)),
    group(DeviceConfig_ModifyUser, G::FillLength, SAVE_ONLY(Obrin_ModifyUserInfo)),
    group(DeviceConfig_ModifyGroup, G::FillLength, SAVE_ONLY(Obrin_ModifyGroupInfo)),
    group(DeviceConfig_ModifyPassword, G::FillLength, SAVE_ONLY(Obrin_ModifyPassword)),
    group(DeviceConfig_DeleteUser, G::FillLength, nullptr,
          [](long d, const uint8_t *r, int32_t) { return deleteByName(d, r, kUserNameAt, Obrin_DeleteUserInfo); }),
    group(DeviceConfig_DeleteGroup, G::FillLength, nullptr,
          [](long d, const uint8_t *r, int32_t) { return deleteByName(d, r, kGroupNameAt, Obrin_DeleteGroupInfo); }),
    group(DeviceConfig_UserList, G::FillLength, GET_ONLY(Obrin_GetUserManagerConfigInfo)),
    group(
        DeviceConfig_DigitalChannels, G::FillWhole,
        [](long d, uint8_t *r, int32_t, int32_t) {
            readGeneralFirst(d);
            return Obrin_GetDigChannelInfo(r, d);
        },
        [](long d, const uint8_t *r, int32_t) { return Obrin_SaveDigChannelInfo(rw(r), d); }),
    group(DeviceConfig_RemoteChannel, G::FillWhole, GET_ONLY(Obrin_GetDigRemoteChannelInfo)),
    // Device search through a recorder: by the protocol of the extra value, or its local search.
    group(
        DeviceConfig_RemoteSearch, G::FillLength,
        [](long d, uint8_t *r, int32_t, int32_t extra) {
            return extra != -1 ? Obrin_SearchDeviceList(r, extra, d) : Obrin_SearchLocalDeviceList(r, -1, d);
        },
        nullptr),
    group(DeviceConfig_CameraAddress, G::FillLength, SAVE_ONLY(Obrin_ModifyDeviceCommNetInfo)),
    group(
        DeviceConfig_Uart, G::FillLength,
        [](long d, uint8_t *r, int32_t, int32_t) { return Obrin_GetUartConfigInfo(r, d); },
        [](long d, const uint8_t *r, int32_t) {
            std::vector<uint8_t> block(kUartBlock, 0);
            std::memcpy(block.data(), r, size_t(deviceConfigRecordSize(DeviceConfig_Uart)));
            return Obrin_SaveUartConfigInfo(block.data(), d);
        }),
    group(
        DeviceConfig_AutoMaintain, G::FillWhole,
        [](long d, uint8_t *r, int32_t, int32_t) {
            Obrin_GetAutoMaintainConfigInfo(r, d);
            return Obrin_GetUpgradeConfigInfo(r + kUpgradeInMaintain, d);
        },
        [](long d, const uint8_t *r, int32_t) { return Obrin_SaveAutoMaintainConfigInfo(rw(r), d); }),
    group(DeviceConfig_ImportExport, G::FillWhole, REC(Obrin_GetExportConfigInfo, Obrin_SaveImportConfigInfo)),
    group(DeviceConfig_DecoderStatus, G::FillWhole, GET_ONLY(Obrin_GetDecorderChannelState)),
    group(DeviceConfig_ChannelMode, G::FillWhole, REC(Obrin_GetChannelModeConfigInfo, Obrin_SaveChannelModeConfigInfo)),
    group(DeviceConfig_PlateCheck, G::FillWhole,
          CHREC(Obrin_GetPlateCheckAlarmConfigInfo, Obrin_SavePlateCheckAlarmConfigInfo)),
    group(DeviceConfig_BlurCheck, G::FillWhole,
          CHREC(Obrin_GetBlurCheckAlarmConfigInfo, Obrin_SaveBlurCheckAlarmConfigInfo)),
    group(DeviceConfig_FaceCheck, G::FillWhole,
          CHREC(Obrin_GetFaceCheckAlarmConfigInfo, Obrin_SaveFaceCheckAlarmConfigInfo)),
    group(DeviceConfig_Lighting, G::FillWhole, REC(Obrin_GetLightingConfig, Obrin_SaveLightingConfig)),
    group(DeviceConfig_LightingSensors, G::FillWhole, GET_ONLY(Obrin_GetLightingSensorInfo)),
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
