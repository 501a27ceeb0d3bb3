#pragma once
// The raw records behind the typed settings of our devices: the device command that carries
// each one and its size in bytes. The configuration library reads and writes every record
// whole at this size; the device emulator refuses a write of another size.

#include <cstdint>

namespace obrin {

// Device commands of the typed records are RecordBase + the record's number; those of the
// network service records are NetServiceBase + their sub-type.
constexpr int32_t RecordBase = 1000;
constexpr int32_t NetServiceBase = 5000;

enum Record : int32_t {
    SystemFunction = 0,
    SystemVersion,
    NetCommon,
    General,
    Disk,
    Defaults,
    Encode,
    Display,
    Ptz,
    Camera,
    RecordPlan,
    Snapshot,
    AbnormalAlarm,
    MotionAlarm,
    ShelterAlarm,
    VideoLossAlarm,
    AlarmIn,
    AlarmOut,
    UserManager,
    AddUser,
    AddGroup,
    ModifyUser,
    ModifyGroup,
    ModifyPassword,
    DeleteUser,
    DeleteGroup,
    DigitalChannels,
    RemoteChannel,
    CommNet,
    Uart,
    AutoMaintain,
    Upgrade,
    ImportExport,
    DecoderState,
    ChannelMode,
    PlateCheck,
    BlurCheck,
    FaceCheck,
    ChannelName,
    WifiSearch,
    NetDevList,      // the cameras a recorder finds on its network; the channel carries the search protocol
    LocalNetCommon,  // the recorder's own short network record, read by the local search
    Lighting,        // a lighting controller's settings
    LightingSensors, // its sensors and live state (read only)
    RecordCount
};

struct RecordInfo
{
    int32_t size;
    bool perChannel; // kept per channel; the others once per device (channel -1)
};

constexpr RecordInfo kRecords[RecordCount] = {
    {185, false},     {636, false},     {3016, false},    {8812, false},  {5224, false},  {14, false},
    {3917088, false}, {1367824, false}, {17172, false},   {23288, true},  {1372, true},   {1356, true},
    {12828, false},   {2720, true},     {2580, true},     {2576, true},   {166432, true}, {528, false},
    {721972, false},  {6536, false},    {6468, false},    {6568, false},  {6500, false},  {96, false},
    {64, false},      {64, false},      {1239336, false}, {216, false},   {220, false},   {3256, false},
    {96, false},      {2988, false},    {65604, false},   {13696, false}, {2188, false},  {2732, true},
    {2584, true},     {2592, true},     {4096, false},    {4484, false},  {102404, true}, {144, true},
    {516, false},     {168, false},
};

// The network service records by sub-type.
enum NetService : int32_t {
    NetIpFilter = 0,
    NetDdnsServers = 2, // the DDNS server entries; NetDdnsTypes the service types
    NetEmail = 3,
    NetNtp = 5,
    NetPppoe = 6,
    NetActiveRegistration = 8,
    NetMobileDialUp = 9,
    NetMobileMonitor = 10,
    NetUpnp = 11,
    NetFtp = 12,
    NetWifi = 13,
    NetAlarmCenter = 14,
    NetRtsp = 19, // a window on the common network record, from its byte 2,604
    NetAlarmPhone = 20,
    NetMultimediaMessage = 21,
    NetAutoRegistration = 22,
    NetPlatformAccess = 23,
    NetSurveillancePlatform = 24,
    NetCloudService = 25,
    NetVpn = 26,
    NetVideoNetworkPlatform = 28,
    NetPushMessageServer = 29,
    NetDomainServer = 32,
    NetPeerToPeer = 35,
    NetIpv6 = 45,
    NetDdnsTypes = 1001,
    NetPushMessageClear = 1005,
    NetEmailTest = 1006,
    NetKeyboard = -1004,
};

// Sizes of the network service records by sub-type; 0 for an unknown sub-type.
constexpr int32_t netServiceSize(int32_t subType)
{
    switch (subType) {
    case NetIpFilter:
        return 516;
    case NetDdnsServers:
        return 1680;
    case NetEmail:
        return 716;
    case NetNtp:
        return 216;
    case NetPppoe:
        return 212;
    case NetActiveRegistration:
        return 1720;
    case NetMobileDialUp:
        return 464;
    case NetMobileMonitor:
        return 208;
    case NetUpnp:
        return 16;
    case NetFtp:
        return 472;
    case NetWifi:
        return 452;
    case NetAlarmCenter:
        return 1380;
    case NetRtsp:
        return 412;
    case NetAlarmPhone:
        return 56;
    case NetMultimediaMessage:
        return 140;
    case NetAutoRegistration:
        return 264;
    case NetPlatformAccess:
        return 144;
    case NetSurveillancePlatform:
        return 140;
    case NetCloudService:
        return 84;
    case NetVpn:
        return 212;
    case NetVideoNetworkPlatform:
        return 9064;
    case NetPushMessageServer:
        return 232;
    case NetDomainServer:
        return 228;
    case NetPeerToPeer:
        return 392;
    case NetIpv6:
        return 168;
    case NetDdnsTypes:
        return 324;
    case NetPushMessageClear:
        return 4;
    case NetEmailTest:
        return 716;
    case NetKeyboard:
        return 2104;
    default:
        return 0;
    }
}

// The byte of the common network record at which the RTSP window (NetRtsp) begins.
constexpr int32_t RtspOffset = 2604;

// Size of the raw record a device command carries; 0 for a command that is not one of these.
constexpr int32_t rawRecordSize(int32_t command)
{
    if (command >= RecordBase && command < RecordBase + RecordCount)
        return kRecords[command - RecordBase].size;
    if (command >= NetServiceBase - 2000 && command <= NetServiceBase + 2000 && command != NetServiceBase + NetRtsp)
        return netServiceSize(command - NetServiceBase);
    return 0;
}

} // namespace obrin
