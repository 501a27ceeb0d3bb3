#pragma once
// DEVICEIMPORTANDEXPORT_CONFIG (settings command 69, raw record 1032, 65,604 bytes): a
// device's configuration file on its way out (export: the device fills it) or in (import).
// Shared by the maintenance page and the device emulator.

#include <cstddef>
#include <cstdint>

struct DEVICEIMPORTANDEXPORT_CONFIG
{
    static constexpr int32_t kMaxData = 65536;

    int32_t dataLength;  // bytes used in data, 0 to kMaxData
    char configName[64]; // the device's name for the file (export); zero on import
    uint8_t data[kMaxData];
};
static_assert(sizeof(DEVICEIMPORTANDEXPORT_CONFIG) == 65604, "DEVICEIMPORTANDEXPORT_CONFIG is 65,604 bytes");
static_assert(offsetof(DEVICEIMPORTANDEXPORT_CONFIG, data) == 68, "the file's bytes start at byte 68");
