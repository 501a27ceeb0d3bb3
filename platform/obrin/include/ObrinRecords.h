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
    RecordCount
};

struct RecordInfo {
    int32_t size;
    bool perChannel; // kept per channel; the others once per device (channel -1)
};

constexpr RecordInfo kRecords[RecordCount] = {
    {185, false},     {636, false},   {3016, false},   {8812, false},   {5224, false},  {14, false},
    {3917088, false}, {1367824, false}, {17172, false}, {23288, true},  {1372, true},   {1356, true},
    {12828, false},   {2720, true},   {2580, true},    {2576, true},    {166432, true}, {528, false},
    {721972, false},  {6536, false},  {6468, false},   {6568, false},   {6500, false},  {96, false},
    {64, false},      {64, false},    {1239336, false}, {216, false},   {220, false},   {3256, false},
    {96, false},      {2988, false},  {65604, false},  {13696, false},  {2188, false},  {2732, true},
    {2584, true},     {2592, true},   {4096, false},   {4484, false},   {102404, true}, {144, true},
};

// Sizes of the network service records by sub-type; 0 for an unknown sub-type.
constexpr int32_t netServiceSize(int32_t subType)
{
    switch (subType) {
    case 0: return 516;
    case 2: return 1680;
    case 3: return 716;
    case 5: return 216;
    case 6: return 212;
    case 8: return 1720;
    case 9: return 464;
    case 10: return 208;
    case 11: return 16;
    case 12: return 472;
    case 13: return 452;
    case 14: return 1380;
    case 19: return 412; // a window on the common network record, from its byte 2,604
    case 20: return 56;
    case 21: return 140;
    case 22: return 264;
    case 23: return 144;
    case 24: return 140;
    case 25: return 84;
    case 26: return 212;
    case 28: return 9064;
    case 29: return 232;
    case 32: return 228;
    case 35: return 392;
    case 45: return 168;
    case 1001: return 324;
    case 1005: return 4;
    case 1006: return 716;
    case -1004: return 2104;
    default: return 0;
    }
}

// The byte of the common network record at which the RTSP window (sub-type 19) begins.
constexpr int32_t RtspOffset = 2604;

// Size of the raw record a device command carries; 0 for a command that is not one of these.
constexpr int32_t rawRecordSize(int32_t command)
{
    if (command >= RecordBase && command < RecordBase + RecordCount)
        return kRecords[command - RecordBase].size;
    if (command >= NetServiceBase - 2000 && command <= NetServiceBase + 2000 && command != NetServiceBase + 19)
        return netServiceSize(command - NetServiceBase);
    return 0;
}

} // namespace obrin
