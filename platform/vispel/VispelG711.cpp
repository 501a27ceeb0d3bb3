/*
 * Expands A-law bytes to 16-bit PCM by lookup in a 256-entry table, filled from the per-byte
 * formula on first use.
 */
#include "VispelG711.h"

namespace VispelG711 {

int16_t alawToLinear(uint8_t value)
{
    value ^= 0x55;
    const int segment = (value & 0x70) >> 4;
    int magnitude = (value & 0x0F) << 4;
    // The 8 is half a step; higher segments also add the implied leading bit, 0x100.
    if (segment == 0)
        magnitude += 8;
    else
        magnitude = (magnitude + 0x108) << (segment - 1);
    // A set sign bit means positive: 0xD5 gives 8, 0x55 gives -8.
    return int16_t((value & 0x80) ? magnitude : -magnitude);
}

void decodeAlaw(const uint8_t *in, int32_t count, int16_t *out)
{
    static const auto table = [] {
        struct T { int16_t v[256]; } t {};
        for (int i = 0; i < 256; ++i)
            t.v[i] = alawToLinear(uint8_t(i));
        return t;
    }();
    for (int32_t i = 0; i < count; ++i)
        out[i] = table.v[in[i]];
}

} // namespace VispelG711
