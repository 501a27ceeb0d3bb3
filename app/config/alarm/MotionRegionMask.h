#pragma once
// MotionRegionMask (128 bytes, part of the device's motion record): 32 little-endian row masks,
// row 0 at the top; bit j of a row is column j, bit 0 the leftmost. A set bit is a watched cell.

#include <cstdint>

struct MotionRegionMask
{
    static constexpr int MaxRows = 32;
    static constexpr int MaxColumns = 32;

    uint32_t rows[MaxRows];
};
static_assert(sizeof(MotionRegionMask) == 128, "MotionRegionMask is 128 bytes");
