#pragma once
// G.711 coding: A-law expansion to 16-bit linear PCM (the player), and the standard A-law and
// mu-law codes of a linear value (the talk frames of the core library build their tables from
// them).

#include <cstdint>

namespace VispelG711 {
int16_t alawToLinear(uint8_t value);
// Expands count A-law bytes into count samples.
void decodeAlaw(const uint8_t *in, int32_t count, int16_t *out);
// The ITU-T G.711 code of a 16-bit linear value.
uint8_t linearToAlaw(int16_t value);
uint8_t linearToMulaw(int16_t value);
} // namespace VispelG711
