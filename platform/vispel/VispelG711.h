#pragma once
// G.711 A-law expansion to 16-bit linear PCM.

#include <cstdint>

namespace VispelG711 {
int16_t alawToLinear(uint8_t value);
// Expands count A-law bytes into count samples.
void decodeAlaw(const uint8_t *in, int32_t count, int16_t *out);
} // namespace VispelG711
