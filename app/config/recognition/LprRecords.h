#pragma once
// The records of a licence-plate camera's own functions, reached through the library's get and
// set by function code. All are byte-packed device records; texts are UTF-8 here (the library
// converts them on their way to the device), cut on a character boundary and zero-terminated.

#include <cstdint>

enum LprConfigFunction : int32_t {
    LPRLightControl = 0,
    LPRRecognizeTrigger = 1, // sent as a set; no answer
    LPRLedSetConfig = 3,
    LPRRecognizeMode = 4,
    LPRBlackWhiteListMode = 5,
    LPRAutoControlGateConfig = 6,
    LPRBlackWhiteImportExportConfig = 7, // always a get; the sub code names list and operation
    LPRLedShowConfig = 8,
    LPREntryExitSetConfig = 10,
    LPROpenGateConfig = 11, // set only
    LPRAreaSetConfig = 12,
};

#pragma pack(push, 1)

struct LprLightControl
{
    uint8_t mode;  // 0 close, 1 open, 2 automatic
    uint8_t level; // 1 to 10
    uint8_t reserved[2];
};
static_assert(sizeof(LprLightControl) == 4, "LprLightControl layout");

struct LprRecognizeTrigger
{
    uint8_t trigger; // 1: recognise now
};
static_assert(sizeof(LprRecognizeTrigger) == 1, "LprRecognizeTrigger layout");

struct LprRecognizeMode
{
    int8_t mode; // 0 video, 1 coil group, 2 automatic
    uint8_t reserved[3];
};
static_assert(sizeof(LprRecognizeMode) == 4, "LprRecognizeMode layout");

struct LprLedShowConfig
{
    int8_t showType;    // 0 free places, 1 amount
    uint8_t lineNumber; // 1 or 2
    uint8_t interval;   // seconds
    uint8_t reserved;
    int32_t data;
};
static_assert(sizeof(LprLedShowConfig) == 8, "LprLedShowConfig layout");

struct LprOpenGateConfig
{
    uint8_t open; // 1: open
    uint8_t reserved[3];
    int32_t value; // always 0
};
static_assert(sizeof(LprOpenGateConfig) == 8, "LprOpenGateConfig layout");

struct LprEntryExitConfig
{
    int8_t cameraMode; // 0 entry, 1 exit
    char cameraName[24];
};
static_assert(sizeof(LprEntryExitConfig) == 25, "LprEntryExitConfig layout");

// The contents of an LED line; their member names are the keys the device knows them by.
namespace LprLedContentType {
enum : int8_t {
    Time = 0,
    VehLeft,
    PlateCode,
    Welcome,
    VehPay,
    VehTime,
    VehPeriod,
    Custom,
};
} // namespace LprLedContentType

struct LprLedItem
{
    uint8_t used; // 1: the slot holds an item
    uint8_t reserved;
    uint8_t line;       // 1 first line, 2 second line
    int8_t contentType; // LprLedContentType
    char text[120];     // Custom only
};
static_assert(sizeof(LprLedItem) == 124, "LprLedItem layout");

struct LprLedSetConfig
{
    uint8_t audio; // 1 on
    uint8_t reserved[3];
    // [role: 0 entry, 1 exit][state: 0 idle, 1 busy][slot]; items packed from slot 0.
    LprLedItem items[2][2][8];
};
static_assert(sizeof(LprLedSetConfig) == 3972, "LprLedSetConfig layout");

struct LprAutoGateInfo
{
    uint8_t entryEnable;
    uint8_t exitEnable;
};
static_assert(sizeof(LprAutoGateInfo) == 2, "LprAutoGateInfo layout");

struct LprListModeEntry
{
    int8_t listType;    // 0 black list, 1 white list
    uint8_t workMode;   // 0 close, 1 off-line work, 2 always work
    uint8_t matchFlags; // bit 0 exact, 1 ignore the Chinese character, 2 similar, 3 plain characters
    uint8_t length;     // 1 to 3, with bit 3
};
static_assert(sizeof(LprListModeEntry) == 4, "LprListModeEntry layout");

struct LprListModeInfo
{
    LprListModeEntry entries[2]; // 0 the black list, 1 the white list
};
static_assert(sizeof(LprListModeInfo) == 8, "LprListModeInfo layout");

struct LprListEntry
{
    char plate[20];
    char begin[24];
    char end[24];
};
static_assert(sizeof(LprListEntry) == 68, "LprListEntry layout");

struct LprListRecords
{
    LprListEntry entries[512];
    uint8_t tail[4];
};
static_assert(sizeof(LprListRecords) == 34820, "LprListRecords layout");

// The recognition block of the plate detection record; coordinates in 0..8192 of the
// picture's width or height.
struct PlateRecognitionBlock
{
    int32_t city;     // letter position 0 to 23 of the prefix
    int32_t province; // row 0 to 30 of the prefix table
    uint8_t plateTypes;
    uint8_t vehicleColours;
    uint8_t vehicleSizes;
    uint8_t reserved11;
    uint32_t vehicleBrands;
    int32_t line[4]; // left, top, right, bottom
    int32_t area[4]; // x, y, width, height
    uint8_t reserved48[96];
    int32_t maxWidth; // plate widths in picture pixels, 50 to 250
    int32_t minWidth;
    uint8_t reserved152[4];
};
static_assert(sizeof(PlateRecognitionBlock) == 156, "PlateRecognitionBlock layout");

#pragma pack(pop)

namespace LprRecord {
// The plate detection record that function 12 reads and writes whole, and its recognition block.
constexpr int kPlateCheckSize = 2732;
constexpr int kRecognitionOffset = 24;
// Sub codes of the list function: list number × 6 + operation.
enum ListKind { WhiteList = 0, BlackList = 1 };
enum ListOperation { Add = 0, Delete, Update, Seek, Import, Export };
constexpr int listSubCode(ListKind kind, ListOperation operation)
{
    return int(kind) * 6 + int(operation);
}
constexpr int kSeekCapacity = 512;
} // namespace LprRecord
