#pragma once
// Converts one row of 4:4:4 samples (limited-range BT.601, the cameras' pictures) to BGRA, to
// within a few hundredths of a level of the exact matrix before the one rounding at the end.
// libyuv's conversion keeps its chroma coefficients to 6 bits (blue 2.0 for 2.017) and took 0.1
// to 0.5 dB of the colour of the scaler's rows, which a GPU's conversion in floating point does
// not lose (docs/frame-sink.md).
//
// The sums are in 16-bit lanes, levels in 1/64: each coefficient as a whole part and a fraction
// of 2^15, the fractions taken as pmulhrsw takes them (product rounded at bit 15), every sum
// saturating (a saturated sum lies past 511 levels, which the end clamps to 255 either way). The
// vector rows do exactly these sums, so they give the plain rows' picture to the bit.

#include <cstdint>

class VispelBgraRow
{
public:
    static void fromYuv444(const uint8_t *y, const uint8_t *u, const uint8_t *v, uint8_t *bgra, int width, bool vector);

    // The fractions over the whole parts, in 1/32768: luma 1 + 0.164384 (255 / 219), blue from
    // U 2 + 0.017232 (1.772 * 255 / 224), red from V 1 + 0.596027 (1.402 * 255 / 224), green
    // from U 0.391762 and from V 0.812968 (0.344136 and 0.714136 times 255 / 224).
    static constexpr int16_t kLuma = 5387;
    static constexpr int16_t kUToB = 565;
    static constexpr int16_t kVToR = 19531;
    static constexpr int16_t kUToG = 12837;
    static constexpr int16_t kVToG = 26639;
};
