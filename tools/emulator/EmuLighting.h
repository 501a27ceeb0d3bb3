#pragma once
// The lighting controller of an emulated device (settings records 1042 and 1043): the settings
// a fresh controller reports, and the sensor record, which follows the stored settings and the
// device clock.

#include <cstdint>
#include <vector>

#include "Carrow.h"

namespace zvemu {

std::vector<uint8_t> defaultLightingSettings();
std::vector<uint8_t> lightingSensors(const std::vector<uint8_t> &settings, const CarrowTime &clock);

} // namespace zvemu
