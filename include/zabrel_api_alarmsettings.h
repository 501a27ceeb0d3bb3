#pragma once
// The client's alarm settings per device channel: for each of eight alarm-type slots whether
// the alarm is enabled, whether it plays a sound and which, and whether it maximises its window.

#include <cstddef>
#include <cstdint>
#include <string>

#include "KovalinExport.h"

// One alarm-type slot. Not a fixed-size record: the sound file is a standard-library string,
// so the library and its callers must be built with the same runtime. A new entry holds the
// values below.
struct AlarmSettingEntry
{
    int32_t Type = 0; // slot number 0..7
    uint8_t Enable = 0;
    uint8_t Sound = 1;
    uint8_t MaxWnd = 0;
    int32_t ExtraValue = 5; // kept in memory only: 5 again after the library restarts
    std::string SoundFile;  // path of the sound file, local 8-bit
};

constexpr int AlarmSettingSlotCount = 8;

// The settings of one device channel; a new record numbers its slots 0..7.
struct AlarmSettingRecord
{
    AlarmSettingRecord()
    {
        for (int i = 0; i < AlarmSettingSlotCount; ++i)
            Entries[i].Type = i;
    }

    uint32_t DevID = 0;
    int32_t Channel = 0;
    AlarmSettingEntry Entries[AlarmSettingSlotCount];
};

static_assert(offsetof(AlarmSettingEntry, Enable) == 4 && offsetof(AlarmSettingEntry, Sound) == 5
                  && offsetof(AlarmSettingEntry, MaxWnd) == 6 && offsetof(AlarmSettingEntry, ExtraValue) == 8,
              "AlarmSettingEntry layout");
static_assert(offsetof(AlarmSettingRecord, Channel) == 4 && offsetof(AlarmSettingRecord, Entries) == 8,
              "AlarmSettingRecord layout");

extern "C" {
// Stores the alarm settings of the device channel shown in preview window `window`, making its
// eight rows on first use: the record's device id and channel are set from the window, then
// each entry's Enable, Sound, SoundFile, MaxWnd and ExtraValue are kept. 1 done; -1 no such
// window; -2 a null record.
KOVALIN_API int32_t Zabrel_Client_SetAlarmSettings(int32_t window, AlarmSettingRecord *record);
// Writes the window's device id and channel into the record, then the five fields of each of
// the eight entries. 1 done; -2 a null record or no such window; -1 the device channel has no
// settings.
KOVALIN_API int32_t Zabrel_Client_GetAlarmSettings(int32_t window, AlarmSettingRecord *record);
}
