#pragma once
// RESUME_DEFAULT_INFO (DeviceConfig_ResumeDefault): one byte per item. Bytes 0-2 say which optional groups the
// device offers; bytes 3-12 ask for a group's defaults (1 yes, 0 no); byte 13 is carried as read.

#include <cstdint>

struct RESUME_DEFAULT_INFO
{
    uint8_t hasCommConfig;
    uint8_t hasCameraParam;
    uint8_t hasEncodeConfig;
    uint8_t resume[10]; // general, encode, record, net service, net common, alarm, comm, users, display, camera
    uint8_t reserved;
};
static_assert(sizeof(RESUME_DEFAULT_INFO) == 14, "RESUME_DEFAULT_INFO is 14 bytes");

namespace ResumeDefault {
enum Group : int {
    General,
    Encode,
    Record,
    NetService,
    NetCommon,
    Alarm,
    Comm,
    UserManager,
    Display,
    CameraParam,
    Count
};

// Whether the device offers a group (three are optional).
inline bool offered(const RESUME_DEFAULT_INFO &r, int group)
{
    switch (group) {
    case Encode:
        return r.hasEncodeConfig != 0;
    case Comm:
        return r.hasCommConfig != 0;
    case CameraParam:
        return r.hasCameraParam != 0;
    default:
        return true;
    }
}

// Writes the choice of every group, those the device does not offer included (their boxes are
// hidden but "All Default" ticks them too); the offer bytes and byte 13 stay as read.
inline void write(RESUME_DEFAULT_INFO &r, const bool checked[Count])
{
    for (int g = 0; g < Count; ++g)
        r.resume[g] = checked[g] ? 1 : 0;
}
} // namespace ResumeDefault
