#pragma once
// The records of a lighting controller: four lighting channels on an RS-485 bus, two
// temperature, two illumination and one humidity sensor, and a clock. Settings command 308
// (raw record 1042) carries the settings of the four channels, command 309 (raw record 1043,
// read only) the sensors and the channels' live state. Shared by the lighting pages and the
// device emulator. Little-endian; bytes the fields do not name go back as they came.

#include <cstddef>
#include <cstdint>

// The settings of one lighting channel.
struct Zabrel_EBM_Cfg
{
    char name[32]; // zero-terminated; empty: the page's title stays
    int8_t bootHour, bootMinute;
    uint8_t pad34[2];
    int8_t shutdownHour, shutdownMinute;
    uint8_t pad38[2];
    int32_t status;                     // 224 and 225: the threshold blinks
    int32_t mode;                       // LightingModeBit set; 0 and 255: the channel is abnormal
    int32_t tempThreshold;              // degrees Celsius
    int32_t illumThreshold;             // lux
    int32_t gearA, gearB, gearC, gearD; // per cent, A the highest
    int32_t power;                      // hundredths of a per cent; 0 and 255: off
    int32_t tempModel;                  // protection model at the temperature, 0-3
    int32_t illumModel;                 // protection model at the illumination threshold, 0-3
    uint8_t pad84[12];
};
static_assert(sizeof(Zabrel_EBM_Cfg) == 96, "Zabrel_EBM_Cfg is 96 bytes");
static_assert(offsetof(Zabrel_EBM_Cfg, status) == 40 && offsetof(Zabrel_EBM_Cfg, power) == 72,
              "Zabrel_EBM_Cfg offsets");

struct Zabrel_EBM_CfgAll
{
    int32_t clockYear; // year modulo 100
    int32_t clockMonth, clockDay, clockHour, clockMinute;
    uint8_t pad20[44];
    char version[3]; // one character each: '1', '0', '3' is V1.03
    uint8_t pad67[29];
    int32_t channelIndex; // the channel a request concerns, 0-3, or -1 for the controller
    uint8_t changeFlag;   // 1 on a read and a power change, 0 on a full save from the dialog
    uint8_t pad101[3];
    Zabrel_EBM_Cfg channels[4];
    uint8_t pad488[28];
};
static_assert(sizeof(Zabrel_EBM_CfgAll) == 516, "Zabrel_EBM_CfgAll is 516 bytes");
static_assert(offsetof(Zabrel_EBM_CfgAll, channelIndex) == 96 && offsetof(Zabrel_EBM_CfgAll, channels) == 104,
              "Zabrel_EBM_CfgAll offsets");

struct Zabrel_EBMSensorInfo
{
    static constexpr int32_t kNotConnected = -1000;

    int32_t illumination1, illumination2; // lux
    int32_t temperature1, temperature2;   // degrees Celsius
    int32_t humidity;                     // per cent
    uint8_t busOk;                        // non-zero: the RS-485 bus works
    uint8_t pad21[3];
    int32_t mode[4];
    int32_t power[4];
    int32_t status[4];
    int32_t bootTime[4];     // hour * 100 + minute
    int32_t shutdownTime[4]; // hour * 100 + minute
    int32_t tempThreshold[4];
    int32_t illumThreshold[4];
    int32_t clockYear; // year - 2000
    int32_t clockMonth, clockDay, clockHour, clockMinute;
    uint8_t pad156[12];
};
static_assert(sizeof(Zabrel_EBMSensorInfo) == 168, "Zabrel_EBMSensorInfo is 168 bytes");
static_assert(offsetof(Zabrel_EBMSensorInfo, mode) == 24 && offsetof(Zabrel_EBMSensorInfo, clockYear) == 136,
              "Zabrel_EBMSensorInfo offsets");
