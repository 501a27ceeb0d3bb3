#pragma once
// The device or channel the configuration frame is bound to. Only the configuration panel
// writes it, all fields in one step; every page reads it on the GUI thread.

#include <cstdint>

struct CurrentConfigTarget
{
    int32_t device = 0;
    char serialNumber[64] = {};
    int32_t deviceKind = 0;
    int32_t channel = 0;
    int32_t analogChannels = 0;
    int32_t digitalChannels = 0;
    int32_t alarmInputs = 0;
    int32_t alarmOutputs = 0;
    // The panel's capability record (185 bytes), filled in place by its capability get.
    uint8_t *capability = nullptr;

    static CurrentConfigTarget &instance();
    // Back to the state before the first binding (tests).
    static void reset();
};
