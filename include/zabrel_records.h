#pragma once
// Records that cross the interface. Their byte layout is part of the interface: fields,
// order and sizes are fixed and checked below. Texts are zero-terminated UTF-8, cut to their
// field on a character boundary. All numbers are little-endian.
//
// Pointer members widen a record on 64-bit builds: Zabrel_DeviceInfo::SystemInfo is
// pointer-sized, so every field after it moves and the record is 496 bytes instead of 488.
// The fields before it keep their offsets.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <list>
#include <string>

#include "ZabrelClientError.h"
#include "zabrel_vendor.h"

// One device (the persistent part is a row of devices.db).
struct Zabrel_DeviceInfo
{
    uint32_t ID;
    uint32_t GroupID;
    char Name[64];
    char Address[64];  // IP address or host name
    char UserName[64]; // default "admin"
    char Password[64]; // clear text in memory only
    char MAC[32];
    char CloudID[64]; // cloud serial number
    uint32_t Port;    // default 34567
    uint32_t AnalogChan;
    uint32_t DigitalChan;
    uint32_t AlarmInputChan;
    uint32_t AlarmChan;
    int32_t LoginStatus; // 1 or more logged in; on failure the connection's code, below 1
    uint32_t LoginType;  // 5: an address with a colon
    int32_t LoginID;     // log-in handle of the device library; 0 or below: not logged in
    uint32_t DeviceType; // default 2
    uint32_t Vendor;     // protocol value: a ZabrelVendor, asked by the predicates of zabrel_vendor.h
    uint32_t Reserved400;
    uint32_t Reserved404;      // 1 in records added by a cloud log-in; nothing reads it
    uint32_t UpgradeHandle;    // running firmware upgrade, 0 none
    unsigned char *SystemInfo; // capability block owned by the library; a copy must not free it
    char Reserved416[64];
    uint32_t UseCount; // 1 in a new record
    uint8_t Removed;
    uint8_t RemovedPad[3];

    // The defaults a caller prepares before a read: everything zero, user name "admin",
    // port 34567, device kind 2, use count 1.
    static void init(Zabrel_DeviceInfo *info)
    {
        std::memset(info, 0, sizeof(*info));
        std::memcpy(info->UserName, "admin", 6);
        info->Port = 34567;
        info->DeviceType = 2;
        info->UseCount = 1;
    }
};

// A device group; the built-in group has ID 0 and Name "Default Group".
struct Zabrel_DeviceGroupInfo
{
    uint32_t ID;
    char Name[64];
};

// Bits of Zabrel_UserInfo::Right.
enum UserRightBit : int32_t {
    UserRight_Monitor = 0,
    UserRight_Playback = 1,
    UserRight_PTZ = 2,
    UserRight_DeviceConfig = 3,
    UserRight_DeviceManger = 4,
    UserRight_ClientLog = 5,
    UserRight_AlarmConfig = 6,
    UserRight_Emap = 7,
    UserRight_ClientConfig = 8,
    UserRight_Record = 9,
};

// One client user (users.db).
struct Zabrel_UserInfo
{
    uint32_t ID;
    char Name[64];
    char Password[64];    // clear text in memory, enciphered in the store
    uint32_t AccountType; // 0 local, 1 cloud
    uint32_t Type;        // 0 built-in administrator, 1 added user
    uint32_t Right;       // UserRightBit mask; the administrator has 65535
};

// One result of the local-network search, filled by the device connections. The library
// copies Values, Flag240 and Extra without reading them.
struct Zabrel_LanDeviceInfo
{
    char Name[64];
    char IP[16];
    char Mask[16];
    char Gateway[16];
    char SerialNo[64];
    char MAC[32];
    uint32_t TcpPort;   // default 34567
    uint32_t Values[7]; // further ports and properties of the search answer
    uint8_t Flag240;
    uint8_t FlagPad[3];
    uint32_t AnswerKind; // 0, 1, 3, 5 as the connections set it
    uint8_t Extra[168];
    uint8_t Reserved416[8];

    // Everything zero and TCP port 34567.
    static void init(Zabrel_LanDeviceInfo *info)
    {
        std::memset(info, 0, sizeof(*info));
        info->TcpPort = 34567;
    }
};

// One recording file or time span, on a device or in the local record index.
struct Zabrel_RecordInfo
{
    uint32_t DeviceID;
    uint32_t Channel;
    uint32_t Window;     // local files
    uint32_t OnDevice;   // 0 a local file
    uint32_t RecordType; // local: 1 alarm, 2 motion, 3 timed, 4 other
    uint32_t Unused20;
    uint32_t FileSizeKiB;
    uint32_t Provider;  // the device's Vendor
    char FileName[112]; // file path or the device's file name
    int64_t StartTime;  // seconds since 1970
    int64_t EndTime;
};

// One log entry.
struct Zabrel_LogInfo
{
    uint32_t LogType; // 0 operation, 1 alarm
    uint32_t SubLogType;
    uint32_t Year;
    uint32_t Month; // 1-12
    uint32_t Day;
    uint32_t Unused20;
    uint32_t Hour;
    uint32_t Minute;
    uint32_t Second;
    uint32_t Unused36;
    uint32_t DeviceID;
    uint32_t ChannelID;
    char DeviceName[64];
    uint32_t Unused112;
    char Info[256];
    uint32_t Status;
};

// One window of a view or a tour.
struct ProjectWindow
{
    uint8_t Valid;
    uint8_t ValidPad[3];
    uint32_t DeviceID;
    uint32_t Channel;
    uint32_t Stream;
};

// The view layout of Zabrel_ProjectInfo.
struct Zabrel_ViewLayout
{
    uint32_t ID;
    char Name[64];
    uint32_t Unused68; // 0
    uint32_t WndMode;  // number of windows
    ProjectWindow Wnd[64];
};

// The tour layout of Zabrel_ProjectInfo.
struct Zabrel_TourLayout
{
    uint32_t Index;
    char Name[64];
    uint32_t StayTime; // seconds
    ProjectWindow Wnd[64];
    uint32_t WndMode;
};

// A saved view or a tour: one record with two layouts.
struct Zabrel_ProjectInfo
{
    union
    {
        Zabrel_ViewLayout View;
        Zabrel_TourLayout Tour;
    };
};

// The older weekly record plan of one window.
struct Zabrel_ThessorInfo
{
    uint32_t Wnd;
    uint8_t Enable;
    uint8_t Unused5;
    uint16_t DaysOfWeek;
    uint32_t Begin; // seconds after midnight
    uint32_t End;
    uint8_t bDaysWeek; // every day
    uint8_t bMon;
    uint8_t bTue;
    uint8_t bWedn;
    uint8_t bThur;
    uint8_t bFri;
    uint8_t bSat;
    uint8_t bSun;

    // Window 0, off, all day (0 to 86399) on every day.
    static void init(Zabrel_ThessorInfo *plan)
    {
        std::memset(plan, 0, sizeof(*plan));
        plan->DaysOfWeek = 1;
        plan->End = 86399;
        plan->bDaysWeek = plan->bMon = plan->bTue = plan->bWedn = plan->bThur = plan->bFri = plan->bSat = plan->bSun =
            1;
    }
};

// In/out buffer of the update query.
struct UpdateQuery
{
    char Version[32]; // in: the program's version; out: the newest version
    char DownloadUrl[128];
    char UpdateText[1024]; // one line per item
};

struct ColorInfo
{
    uint32_t Brightness;
    uint32_t Contrast;
    uint32_t Saturation;
    uint32_t Hue;
};

// Recording settings. Not a fixed-size record: the disk list is a standard-library list, so
// the library and its callers must be built with the same runtime.
struct RecordSettings
{
    uint32_t LeaveSpace = 0;      // Record/LeaveSpace, MB to leave free on a record disk
    uint32_t PackageTime = 0;     // Record/PackageTime
    bool IsCover = false;         // Record/IsCover, overwrite when full
    std::list<std::string> Disks; // Record/Disks, one folder per record disk
};

// Layout checks.
#define ZABREL_CHECK_FIELD(T, field, offset) static_assert(offsetof(T, field) == (offset), #T "::" #field)

// Every field after Zabrel_DeviceInfo::SystemInfo moves by this much on 64-bit builds.
constexpr size_t ZabrelPointerWidening = sizeof(void *) == 8 ? 8 : 0;
ZABREL_CHECK_FIELD(Zabrel_DeviceInfo, ID, 0);
ZABREL_CHECK_FIELD(Zabrel_DeviceInfo, GroupID, 4);
ZABREL_CHECK_FIELD(Zabrel_DeviceInfo, Name, 8);
ZABREL_CHECK_FIELD(Zabrel_DeviceInfo, Address, 72);
ZABREL_CHECK_FIELD(Zabrel_DeviceInfo, UserName, 136);
ZABREL_CHECK_FIELD(Zabrel_DeviceInfo, Password, 200);
ZABREL_CHECK_FIELD(Zabrel_DeviceInfo, MAC, 264);
ZABREL_CHECK_FIELD(Zabrel_DeviceInfo, CloudID, 296);
ZABREL_CHECK_FIELD(Zabrel_DeviceInfo, Port, 360);
ZABREL_CHECK_FIELD(Zabrel_DeviceInfo, AnalogChan, 364);
ZABREL_CHECK_FIELD(Zabrel_DeviceInfo, DigitalChan, 368);
ZABREL_CHECK_FIELD(Zabrel_DeviceInfo, AlarmInputChan, 372);
ZABREL_CHECK_FIELD(Zabrel_DeviceInfo, AlarmChan, 376);
ZABREL_CHECK_FIELD(Zabrel_DeviceInfo, LoginStatus, 380);
ZABREL_CHECK_FIELD(Zabrel_DeviceInfo, LoginType, 384);
ZABREL_CHECK_FIELD(Zabrel_DeviceInfo, LoginID, 388);
ZABREL_CHECK_FIELD(Zabrel_DeviceInfo, DeviceType, 392);
ZABREL_CHECK_FIELD(Zabrel_DeviceInfo, Vendor, 396);
ZABREL_CHECK_FIELD(Zabrel_DeviceInfo, Reserved400, 400);
ZABREL_CHECK_FIELD(Zabrel_DeviceInfo, Reserved404, 404);
ZABREL_CHECK_FIELD(Zabrel_DeviceInfo, UpgradeHandle, 408);
static_assert(sizeof(Zabrel_DeviceInfo::SystemInfo) == sizeof(void *), "SystemInfo is a pointer");
ZABREL_CHECK_FIELD(Zabrel_DeviceInfo, Reserved416, 416 + ZabrelPointerWidening);
ZABREL_CHECK_FIELD(Zabrel_DeviceInfo, UseCount, 480 + ZabrelPointerWidening);
ZABREL_CHECK_FIELD(Zabrel_DeviceInfo, Removed, 484 + ZabrelPointerWidening);
static_assert(sizeof(Zabrel_DeviceInfo) == 488 + ZabrelPointerWidening, "Zabrel_DeviceInfo size");

ZABREL_CHECK_FIELD(Zabrel_DeviceGroupInfo, Name, 4);
static_assert(sizeof(Zabrel_DeviceGroupInfo) == 68, "Zabrel_DeviceGroupInfo size");

ZABREL_CHECK_FIELD(Zabrel_UserInfo, Name, 4);
ZABREL_CHECK_FIELD(Zabrel_UserInfo, Password, 68);
ZABREL_CHECK_FIELD(Zabrel_UserInfo, AccountType, 132);
ZABREL_CHECK_FIELD(Zabrel_UserInfo, Type, 136);
ZABREL_CHECK_FIELD(Zabrel_UserInfo, Right, 140);
static_assert(sizeof(Zabrel_UserInfo) == 144, "Zabrel_UserInfo size");

ZABREL_CHECK_FIELD(Zabrel_LanDeviceInfo, IP, 64);
ZABREL_CHECK_FIELD(Zabrel_LanDeviceInfo, Mask, 80);
ZABREL_CHECK_FIELD(Zabrel_LanDeviceInfo, Gateway, 96);
ZABREL_CHECK_FIELD(Zabrel_LanDeviceInfo, SerialNo, 112);
ZABREL_CHECK_FIELD(Zabrel_LanDeviceInfo, MAC, 176);
ZABREL_CHECK_FIELD(Zabrel_LanDeviceInfo, TcpPort, 208);
ZABREL_CHECK_FIELD(Zabrel_LanDeviceInfo, Values, 212);
ZABREL_CHECK_FIELD(Zabrel_LanDeviceInfo, Flag240, 240);
ZABREL_CHECK_FIELD(Zabrel_LanDeviceInfo, AnswerKind, 244);
ZABREL_CHECK_FIELD(Zabrel_LanDeviceInfo, Extra, 248);
ZABREL_CHECK_FIELD(Zabrel_LanDeviceInfo, Reserved416, 416);
static_assert(sizeof(Zabrel_LanDeviceInfo) == 424, "Zabrel_LanDeviceInfo size");

ZABREL_CHECK_FIELD(Zabrel_RecordInfo, Channel, 4);
ZABREL_CHECK_FIELD(Zabrel_RecordInfo, Window, 8);
ZABREL_CHECK_FIELD(Zabrel_RecordInfo, OnDevice, 12);
ZABREL_CHECK_FIELD(Zabrel_RecordInfo, RecordType, 16);
ZABREL_CHECK_FIELD(Zabrel_RecordInfo, Unused20, 20);
ZABREL_CHECK_FIELD(Zabrel_RecordInfo, FileSizeKiB, 24);
ZABREL_CHECK_FIELD(Zabrel_RecordInfo, Provider, 28);
ZABREL_CHECK_FIELD(Zabrel_RecordInfo, FileName, 32);
ZABREL_CHECK_FIELD(Zabrel_RecordInfo, StartTime, 144);
ZABREL_CHECK_FIELD(Zabrel_RecordInfo, EndTime, 152);
static_assert(sizeof(Zabrel_RecordInfo) == 160, "Zabrel_RecordInfo size");

ZABREL_CHECK_FIELD(Zabrel_LogInfo, SubLogType, 4);
ZABREL_CHECK_FIELD(Zabrel_LogInfo, Year, 8);
ZABREL_CHECK_FIELD(Zabrel_LogInfo, Month, 12);
ZABREL_CHECK_FIELD(Zabrel_LogInfo, Day, 16);
ZABREL_CHECK_FIELD(Zabrel_LogInfo, Hour, 24);
ZABREL_CHECK_FIELD(Zabrel_LogInfo, Minute, 28);
ZABREL_CHECK_FIELD(Zabrel_LogInfo, Second, 32);
ZABREL_CHECK_FIELD(Zabrel_LogInfo, DeviceID, 40);
ZABREL_CHECK_FIELD(Zabrel_LogInfo, ChannelID, 44);
ZABREL_CHECK_FIELD(Zabrel_LogInfo, DeviceName, 48);
ZABREL_CHECK_FIELD(Zabrel_LogInfo, Unused112, 112);
ZABREL_CHECK_FIELD(Zabrel_LogInfo, Info, 116);
ZABREL_CHECK_FIELD(Zabrel_LogInfo, Status, 372);
static_assert(sizeof(Zabrel_LogInfo) == 376, "Zabrel_LogInfo size");

ZABREL_CHECK_FIELD(ProjectWindow, DeviceID, 4);
ZABREL_CHECK_FIELD(ProjectWindow, Channel, 8);
ZABREL_CHECK_FIELD(ProjectWindow, Stream, 12);
static_assert(sizeof(ProjectWindow) == 16, "ProjectWindow size");
ZABREL_CHECK_FIELD(Zabrel_ViewLayout, Name, 4);
ZABREL_CHECK_FIELD(Zabrel_ViewLayout, Unused68, 68);
ZABREL_CHECK_FIELD(Zabrel_ViewLayout, WndMode, 72);
ZABREL_CHECK_FIELD(Zabrel_ViewLayout, Wnd, 76);
static_assert(sizeof(Zabrel_ViewLayout) == 1100, "view layout size");
ZABREL_CHECK_FIELD(Zabrel_TourLayout, Name, 4);
ZABREL_CHECK_FIELD(Zabrel_TourLayout, StayTime, 68);
ZABREL_CHECK_FIELD(Zabrel_TourLayout, Wnd, 72);
ZABREL_CHECK_FIELD(Zabrel_TourLayout, WndMode, 1096);
static_assert(sizeof(Zabrel_TourLayout) == 1100, "tour layout size");
static_assert(sizeof(Zabrel_ProjectInfo) == 1100, "Zabrel_ProjectInfo size");

ZABREL_CHECK_FIELD(Zabrel_ThessorInfo, Enable, 4);
ZABREL_CHECK_FIELD(Zabrel_ThessorInfo, DaysOfWeek, 6);
ZABREL_CHECK_FIELD(Zabrel_ThessorInfo, Begin, 8);
ZABREL_CHECK_FIELD(Zabrel_ThessorInfo, End, 12);
ZABREL_CHECK_FIELD(Zabrel_ThessorInfo, bDaysWeek, 16);
ZABREL_CHECK_FIELD(Zabrel_ThessorInfo, bMon, 17);
ZABREL_CHECK_FIELD(Zabrel_ThessorInfo, bSun, 23);
static_assert(sizeof(Zabrel_ThessorInfo) == 24, "Zabrel_ThessorInfo size");

ZABREL_CHECK_FIELD(UpdateQuery, DownloadUrl, 32);
ZABREL_CHECK_FIELD(UpdateQuery, UpdateText, 160);
static_assert(sizeof(UpdateQuery) == 1184, "UpdateQuery size");

ZABREL_CHECK_FIELD(ColorInfo, Contrast, 4);
ZABREL_CHECK_FIELD(ColorInfo, Saturation, 8);
ZABREL_CHECK_FIELD(ColorInfo, Hue, 12);
static_assert(sizeof(ColorInfo) == 16, "ColorInfo size");

#undef ZABREL_CHECK_FIELD
