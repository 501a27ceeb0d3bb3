#pragma once
// What a view draws from and with: a copy of the fish-eye picture (YUV 4:2:0 planes) and the
// map of every output pixel to the picture point it shows.

#include <cstdint>
#include <vector>

namespace Fennow {

struct Picture
{
    int width = 0;
    int height = 0;
    std::vector<uint8_t> y, u, v; // tightly packed; chroma planes (width + 1) / 2 wide

    int chromaWidth() const { return (width + 1) / 2; }
    int chromaHeight() const { return (height + 1) / 2; }
    // Copies planes with strides; false for a size no view can show.
    bool assign(const uint8_t *const planes[3], const int32_t strides[3], int w, int h);
};

// Two floats per output pixel, row by row: the picture point (pixel (0, 0) covers [0, 1) x
// [0, 1)), or (-1, -1) where the pixel shows nothing.
struct PixelMap
{
    int width = 0;
    int height = 0;
    std::vector<float> points;
};

} // namespace Fennow
