#include "DeviceConfigCommands.h"

#include <cstring>
#include <vector>

#include "Obrin.h"
#include "ObrinRecords.h"

namespace {

using G = DeviceConfigGroup;

void *rw(const uint8_t *record) { return const_cast<uint8_t *>(record); }

// Network service record n both ways.
#define NET(n)                                                                                               \
    [](long d, uint8_t *r, int32_t, int32_t) { return Obrin_GetNetServiceConfigInfo(r, n, d); },             \
        [](long d, const uint8_t *r, int32_t) { return Obrin_SaveNetServiceConfigInfo(rw(r), n, d); }
// A typed record without channel, both ways.
#define REC(get, save)                                                                                       \
    [](long d, uint8_t *r, int32_t, int32_t) { return get(r, d); },                                          \
        [](long d, const uint8_t *r, int32_t) { return save(rw(r), d); }
// A typed record of one channel, both ways.
#define CHREC(get, save)                                                                                     \
    [](long d, uint8_t *r, int32_t c, int32_t) { return get(r, c, d); },                                    \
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

int32_t saveEncode(long d, const uint8_t *r, int32_t) { return Obrin_SaveEncodeConfigInfo(rw(r), d); }

constexpr int32_t kDdnsLead = 324;      // the first part of the DDNS record, sub-type 1001
constexpr int32_t kDdnsBodyEnd = 2004;  // the second, sub-type 2, ends before this byte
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
    {0, 185, G::FillLength, GET_ONLY(Obrin_GetSystemFunction)},
    {1, 1072, G::FillLength, GET_ONLY(Obrin_GetSystemVirsionInfo)},
    {2, 3016, G::FillLength, REC(Obrin_GetNetCommonConfigInfo, Obrin_SaveNetCommonConfigInfo)},
    {3, 264, G::FillWhole, NET(22)},
    {4, 84, G::FillWhole, NET(25)},
    {5, 716, G::FillLength, NET(3)},
    {6, 716, G::FillLength, nullptr, [](long d, const uint8_t *r, int32_t) { return Obrin_SaveNetServiceConfigInfo(rw(r), 1006, d); }},
    {7, 472, G::FillLength, NET(12)},
    {8, 2048, G::FillLength,
     [](long d, uint8_t *r, int32_t, int32_t) {
         Obrin_GetNetServiceConfigInfo(r, 1001, d);
         return Obrin_GetNetServiceConfigInfo(r + kDdnsLead, 2, d);
     },
     [](long d, const uint8_t *r, int32_t) { return Obrin_SaveNetServiceConfigInfo(rw(r + kDdnsLead), 2, d); }},
    {11, 212, G::FillLength, NET(6)},
    {12, 3016, G::FillWhole, [](long d, uint8_t *r, int32_t, int32_t) { return Obrin_GetNetCommonConfigInfo(r, d); },
     [](long d, const uint8_t *r, int32_t) { return Obrin_SaveNetServiceConfigInfo(rw(r + obrin::RtspOffset), 19, d); }},
    {13, 516, G::FillLength, NET(0)},
    {16, 216, G::FillLength, NET(5)},
    {17, 1720, G::FillLength, NET(8)},
    {18, 464, G::FillLength, NET(9)},
    {19, 208, G::FillLength, NET(10)},
    {20, 16, G::FillLength, NET(11)},
    {21, 452, G::FillLength, NET(13)},
    {22, 4484, G::FillWhole, GET_ONLY(Obrin_SearchWifiDevices)},
    {23, 1380, G::FillLength, NET(14)},
    {24, 232, G::FillWhole, NET(29)},
    {25, 4, G::FillLength, nullptr, [](long d, const uint8_t *r, int32_t) { return Obrin_SaveNetServiceConfigInfo(rw(r), 1005, d); }},
    {26, 56, G::FillWhole, NET(20)},
    {27, 140, G::FillWhole, NET(21)},
    {28, 228, G::FillWhole, NET(32)},
    {29, 140, G::FillWhole, NET(24)},
    {30, 2104, G::FillWhole, NET(-1004)},
    {31, 144, G::FillWhole, NET(23)},
    {32, 9064, G::FillWhole, NET(28)},
    {33, 212, G::FillWhole, NET(26)},
    {34, 168, G::FillWhole, NET(45)},
    {35, 392, G::FillWhole, NET(35)},
    {36, 5224, G::FillLength, REC(Obrin_GetDiskInfo, Obrin_SetDiskCtlInfo)},
    {37, 1372, G::FillLength, CHREC(Obrin_GetRecordConfigInfo, Obrin_SaveRecordConfigInfo)},
    {38, 1356, G::FillLength, CHREC(Obrin_GetSnapshotConfigInfo, Obrin_SaveSnapshotConfigInfo)},
    {39, 8812, G::FillLength, REC(Obrin_GetGeneralConfigInfo, Obrin_SaveGeneralConfigInfo)},
    {40, 14, G::FillLength, REC(Obrin_GetDefaultSetInfo, Obrin_ResumeDefault)},
    {41, 3917088, G::FillWhole, getEncode, saveEncode},
    {42, 1376640, G::FillLength,
     [](long d, uint8_t *r, int32_t, int32_t) {
         Obrin_GetDisplayConfigInfo(r, d);
         return Obrin_GetGeneralConfigInfo(r + kOutputGeneral, d);
     },
     [](long d, const uint8_t *r, int32_t) { return Obrin_SaveDisplayConfigInfo(rw(r), d); }},
    {43, 3917088, G::FillLength, getEncode, saveEncode},
    {44, 17172, G::FillLength, REC(Obrin_GetPTZConfigInfo, Obrin_SavePTZConfigInfo)},
    {45, 23288, G::FillLength, CHREC(Obrin_GetCameraParamInfo, Obrin_SaveCameraParamInfo)},
    {46, 12828, G::FillWhole, REC(Obrin_GetAbnormalAlarmConfigInfo, Obrin_SaveAbnormalAlarmConfigInfo)},
    {47, 2720, G::FillLength, CHREC(Obrin_GetMotionAlarmConfigInfo, Obrin_SaveMotionAlarmConfigInfo)},
    {48, 2580, G::FillLength, CHREC(Obrin_GetShelterAlarmConfigInfo, Obrin_SaveShelterAlarmConfigInfo)},
    {49, 2576, G::FillLength, CHREC(Obrin_GetVideoLossAlarmConfigInfo, Obrin_SaveVideoLossAlarmConfigInfo)},
    {50, 166432, G::FillLength,
     [](long d, uint8_t *r, int32_t c, int32_t extra) {
         return extra == -1 ? kConfigGetSkipped : Obrin_GetAlarmInConfigInfo(r, uint16_t(extra), c, d);
     },
     [](long d, const uint8_t *r, int32_t c) { return Obrin_SaveAlarmInConfigInfo(rw(r), 0, c, d); }},
    {51, 528, G::FillLength, REC(Obrin_GetAlarmOutConfigInfo, Obrin_SaveAlarmOutConfigInfo)},
    {54, 721972, G::FillLength, GET_ONLY(Obrin_GetUserManagerConfigInfo)},
    {55, 6536, G::FillLength, SAVE_ONLY(Obrin_AddUserInfo)},
    {56, 6468, G::FillLength, SAVE_ONLY(Obrin_AddGroupInfo)},
    {57, 6568, G::FillLength, SAVE_ONLY(Obrin_ModifyUserInfo)},
    {58, 6500, G::FillLength, SAVE_ONLY(Obrin_ModifyGroupInfo)},
    {59, 96, G::FillLength, SAVE_ONLY(Obrin_ModifyPassword)},
    {60, 6536, G::FillLength, nullptr,
     [](long d, const uint8_t *r, int32_t) { return deleteByName(d, r, kUserNameAt, Obrin_DeleteUserInfo); }},
    {61, 6468, G::FillLength, nullptr,
     [](long d, const uint8_t *r, int32_t) { return deleteByName(d, r, kGroupNameAt, Obrin_DeleteGroupInfo); }},
    {62, 721972, G::FillLength, GET_ONLY(Obrin_GetUserManagerConfigInfo)},
    {63, 1239336, G::FillWhole,
     [](long d, uint8_t *r, int32_t, int32_t) {
         readGeneralFirst(d);
         return Obrin_GetDigChannelInfo(r, d);
     },
     [](long d, const uint8_t *r, int32_t) { return Obrin_SaveDigChannelInfo(rw(r), d); }},
    {64, 216, G::FillWhole, GET_ONLY(Obrin_GetDigRemoteChannelInfo)},
    // Device search through a recorder: by the protocol of the extra value, or its local search.
    {65, 102404, G::FillLength,
     [](long d, uint8_t *r, int32_t, int32_t extra) {
         return extra != -1 ? Obrin_SearchDeviceList(r, extra, d) : Obrin_SearchLocalDeviceList(r, -1, d);
     },
     nullptr},
    {66, 220, G::FillLength, SAVE_ONLY(Obrin_ModifyDeviceCommNetInfo)},
    {67, 3256, G::FillLength, [](long d, uint8_t *r, int32_t, int32_t) { return Obrin_GetUartConfigInfo(r, d); },
     [](long d, const uint8_t *r, int32_t) {
         std::vector<uint8_t> block(kUartBlock, 0);
         std::memcpy(block.data(), r, 3256);
         return Obrin_SaveUartConfigInfo(block.data(), d);
     }},
    {68, 3084, G::FillWhole,
     [](long d, uint8_t *r, int32_t, int32_t) {
         Obrin_GetAutoMaintainConfigInfo(r, d);
         return Obrin_GetUpgradeConfigInfo(r + kUpgradeInMaintain, d);
     },
     [](long d, const uint8_t *r, int32_t) { return Obrin_SaveAutoMaintainConfigInfo(rw(r), d); }},
    {69, 65604, G::FillWhole, REC(Obrin_GetExportConfigInfo, Obrin_SaveImportConfigInfo)},
    {70, 13696, G::FillWhole, GET_ONLY(Obrin_GetDecorderChannelState)},
    {71, 2188, G::FillWhole, REC(Obrin_GetChannelModeConfigInfo, Obrin_SaveChannelModeConfigInfo)},
    {72, 2732, G::FillWhole, CHREC(Obrin_GetPlateCheckAlarmConfigInfo, Obrin_SavePlateCheckAlarmConfigInfo)},
    {73, 2584, G::FillWhole, CHREC(Obrin_GetBlurCheckAlarmConfigInfo, Obrin_SaveBlurCheckAlarmConfigInfo)},
    {74, 2592, G::FillWhole, CHREC(Obrin_GetFaceCheckAlarmConfigInfo, Obrin_SaveFaceCheckAlarmConfigInfo)},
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
