#pragma once
// PTZ presets as the configuration model receives them from a device, and the points of a
// preset tour. The data facade reads only the preset number and otherwise copies them whole.

#include <cstddef>
#include <cstdint>

struct PtzPresetRecord
{
    uint8_t Lead;
    uint8_t PresetNo;
    uint8_t Body[66];
};

// One point of a preset tour: the tour number, then the preset.
struct PtzPresetTourItem
{
    uint8_t TourNo;
    PtzPresetRecord Preset;
};

static_assert(sizeof(PtzPresetRecord) == 68, "PtzPresetRecord size");
static_assert(offsetof(PtzPresetRecord, PresetNo) == 1, "PtzPresetRecord::PresetNo");
static_assert(sizeof(PtzPresetTourItem) == 69, "PtzPresetTourItem size");
static_assert(offsetof(PtzPresetTourItem, Preset) == 1, "PtzPresetTourItem::Preset");
