#include "VispelG711.h"

namespace VispelG711 {

int16_t alawToLinear(uint8_t value)
{
    value ^= 0x55;
    const int segment = (value & 0x70) >> 4;
    int magnitude = (value & 0x0F) << 4;
    if (segment == 0)
        magnitude += 8;
    else
        magnitude = (magnitude + 0x108) << (segment - 1);
    return int16_t((value & 0x80) ? magnitude : -magnitude);
}

void decodeAlaw(const uint8_t *in, int32_t count, int16_t *out)
{
    static const auto table = [] {
        struct T
        {
            int16_t v[256];
        } t{};
        for (int i = 0; i < 256; ++i)
            t.v[i] = alawToLinear(uint8_t(i));
        return t;
    }();
    for (int32_t i = 0; i < count; ++i)
        out[i] = table.v[in[i]];
}

namespace {

// Index of the first segment whose end is not below value (8 when there is none).
int segmentOf(int value, const int (&ends)[8])
{
    for (int i = 0; i < 8; ++i)
        if (value <= ends[i])
            return i;
    return 8;
}

} // namespace

uint8_t linearToAlaw(int16_t value)
{
    static const int ends[8] = {0x1F, 0x3F, 0x7F, 0xFF, 0x1FF, 0x3FF, 0x7FF, 0xFFF};
    int v = value >> 3; // 13 significant bits
    int mask = 0xD5;
    if (v < 0) {
        mask = 0x55;
        v = -v - 1;
    }
    const int segment = segmentOf(v, ends);
    if (segment >= 8)
        return uint8_t(0x7F ^ mask);
    int code = segment << 4;
    code |= (segment < 2 ? v >> 1 : v >> segment) & 0x0F;
    return uint8_t(code ^ mask);
}

uint8_t linearToMulaw(int16_t value)
{
    static const int ends[8] = {0x3F, 0x7F, 0xFF, 0x1FF, 0x3FF, 0x7FF, 0xFFF, 0x1FFF};
    constexpr int bias = 0x84 >> 2;
    constexpr int clip = 8159;
    int v = value >> 2; // 14 significant bits
    int mask = 0xFF;
    if (v < 0) {
        v = -v;
        mask = 0x7F;
    }
    if (v > clip)
        v = clip;
    v += bias;
    const int segment = segmentOf(v, ends);
    if (segment >= 8)
        return uint8_t(0x7F ^ mask);
    const int code = (segment << 4) | ((v >> (segment + 1)) & 0x0F);
    return uint8_t(code ^ mask);
}

} // namespace VispelG711
