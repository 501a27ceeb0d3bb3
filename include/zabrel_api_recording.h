#pragma once
// Local recording settings, the per-window record plans, the record-plan program's plan
// (slots and weeks), the local record index search and the local folders.

#include <cstddef>
#include <cstdint>

#include "KovalinExport.h"
#include "zabrel_records.h"

// Bits of ThessorPeriod::RecordType; a period may carry several, 0 asks for nothing.
enum ThessorRecordType : uint32_t {
    ThessorRecordType_Alarm = 1,  // record on alarm-input events of the channel
    ThessorRecordType_Motion = 2, // record on motion detection of the channel
    ThessorRecordType_Normal = 4, // record continuously
};

// One recording period of a day: StartTime <= t < EndTime, seconds after midnight.
struct ThessorPeriod
{
    uint32_t RecordType;
    int32_t StartTime;
    int32_t EndTime;
};

struct ThessorDayPlan
{
    int32_t PeriodNum; // stored and returned as given; every check reads all six
    ThessorPeriod Periods[6];
};

// The week of one planned channel; Days[0] is Sunday ... Days[6] Saturday.
struct ThessorTimeInfo
{
    int32_t DeviceID;
    int32_t Channel;
    ThessorDayPlan Days[7];
};

// One slot of the record-plan program's plan; slot n is shown and recorded in window n - 1.
// An empty slot has DeviceID and RecordChannel -1.
struct ThessorDeviceInfo
{
    int32_t ID; // the slot, 1 to 36
    int32_t DeviceID;
    char Name[64];
    char Address[64];
    int32_t Port;
    char CloudID[64];
    char MAC[32];
    char UserName[64];
    char Password[64];     // clear text; thessor.db keeps it enciphered
    int32_t RecordChannel; // counted from 0
    char ChannelName[64];
    int32_t StreamType; // 0 main stream, above 0 the sub stream
    int32_t DeviceType;
    int32_t LoginType;
    int32_t VendorType;     // the device's Vendor
    int32_t RecordLen;      // kept for the record-plan page, no meaning here
    int32_t AlarmRecordLen; // likewise
};

#define ZABREL_REC_FIELD(T, field, offset) static_assert(offsetof(T, field) == (offset), #T "::" #field)
static_assert(sizeof(ThessorPeriod) == 12, "ThessorPeriod size");
static_assert(sizeof(ThessorDayPlan) == 76, "ThessorDayPlan size");
ZABREL_REC_FIELD(ThessorDayPlan, Periods, 4);
ZABREL_REC_FIELD(ThessorTimeInfo, Days, 8);
static_assert(sizeof(ThessorTimeInfo) == 540, "ThessorTimeInfo size");
ZABREL_REC_FIELD(ThessorDeviceInfo, DeviceID, 4);
ZABREL_REC_FIELD(ThessorDeviceInfo, Name, 8);
ZABREL_REC_FIELD(ThessorDeviceInfo, Address, 72);
ZABREL_REC_FIELD(ThessorDeviceInfo, Port, 136);
ZABREL_REC_FIELD(ThessorDeviceInfo, CloudID, 140);
ZABREL_REC_FIELD(ThessorDeviceInfo, MAC, 204);
ZABREL_REC_FIELD(ThessorDeviceInfo, UserName, 236);
ZABREL_REC_FIELD(ThessorDeviceInfo, Password, 300);
ZABREL_REC_FIELD(ThessorDeviceInfo, RecordChannel, 364);
ZABREL_REC_FIELD(ThessorDeviceInfo, ChannelName, 368);
ZABREL_REC_FIELD(ThessorDeviceInfo, StreamType, 432);
ZABREL_REC_FIELD(ThessorDeviceInfo, DeviceType, 436);
ZABREL_REC_FIELD(ThessorDeviceInfo, LoginType, 440);
ZABREL_REC_FIELD(ThessorDeviceInfo, VendorType, 444);
ZABREL_REC_FIELD(ThessorDeviceInfo, RecordLen, 448);
ZABREL_REC_FIELD(ThessorDeviceInfo, AlarmRecordLen, 452);
static_assert(sizeof(ThessorDeviceInfo) == 456, "ThessorDeviceInfo size");
#undef ZABREL_REC_FIELD

// Slots of the record-plan program's plan.
constexpr int ZabrelThessorSlots = 36;
// Room the folder exports assume in a caller's buffer that comes without a length.
constexpr size_t ZabrelPathBufferBytes = 512;

extern "C" {
// Record settings of the main program: kept in memory and written to the user's config.ini.
// 1; 0 for a null pointer.
KOVALIN_API int32_t Zabrel_Client_SetRecordSettings(const RecordSettings *settings);
// 1 with the four values copied; 0 for a null pointer.
KOVALIN_API int32_t Zabrel_Client_GetRecordSettings(RecordSettings *settings);

// Stores the weekly plan of window plan.Wnd in memory and in storage.db. 1.
KOVALIN_API int32_t Zabrel_Client_SetThessor(Zabrel_ThessorInfo plan);
// 1 with the window's plan copied; -1 when the window has no plan or plan is null.
KOVALIN_API int32_t Zabrel_Client_GetThessor(uint32_t window, Zabrel_ThessorInfo *plan);

// Saves one slot of the record-plan program's plan: 1 stored, 0 not.
KOVALIN_API int32_t Zabrel_Client_AddThessorDevice(ThessorDeviceInfo device);
// Copies the slots that hold a channel into devices (room for 36); the number copied, -1 for
// a null array. unused is not read.
KOVALIN_API int32_t Zabrel_Client_GetAllThessorDevices(ThessorDeviceInfo *devices, int32_t unused);
// Saves the week of times->DeviceID / times->Channel: 1; -1 for a null record.
KOVALIN_API int32_t Zabrel_Client_AddThessorTime(const ThessorTimeInfo *times);
// Removes the week of a channel: 1.
KOVALIN_API int32_t Zabrel_Client_RemoveThessorTime(int32_t deviceId, int32_t channel);
// Reads the week of a channel from the database: 1 found, 0 not (or a null record).
KOVALIN_API int32_t Zabrel_Client_GetThessorTimeByIDandChannel(ThessorTimeInfo *times, int32_t deviceId,
                                                               int32_t channel);

// Local record files of a channel that overlap [begin, end] (seconds since 1970), of one
// type (0 any). Copies at most *count records and writes the number copied; returns the
// number found, which may be more; 0 found leaves *count alone; -1 for a null pointer.
KOVALIN_API int32_t Zabrel_Client_QureyLocalRecordByChannel(int32_t deviceId, int32_t channel, int64_t begin,
                                                            int64_t end, int32_t type, Zabrel_RecordInfo *records,
                                                            int32_t *count);

// The download folder (the snapshot folder's pair is with the live exports): Set returns 1
// (and saves the user's settings), -1 for null; Get copies at most length - 1 bytes and a
// terminator: 1, -1 for a null buffer or a length below 1.
KOVALIN_API int32_t Zabrel_Client_SetDownloadPath(const char *folder);
KOVALIN_API int32_t Zabrel_Client_GetDownloadPath(char *buffer, int32_t length);
// The local record folder. set != 0: the folder becomes buffer's text (1; 0 for an empty
// text). set == 0: the folder is copied into buffer, at most ZabrelPathBufferBytes bytes with
// the terminator (1). 0 for a null buffer.
KOVALIN_API int32_t Zabrel_Client_RecordPath(char *buffer, uint8_t set);
}
