/*
 * Turns a map of picture points into an RGB image. render walks the map's point pairs in step with
 * the output pixels, reads each plane through sample and hands the three values to toRgb. Nothing
 * is kept between calls.
 */
#include "FennowCpuRenderer.h"

#include <algorithm>
#include <cmath>

namespace Fennow {

namespace {

// Bilinear sample of a plane at a point in its own pixel units (pixel centres at +0.5).
inline float sample(const uint8_t *plane, int w, int h, float x, float y)
{
    // Subtracting 0.5 puts pixel centres on whole numbers; the clamp repeats the border beyond the
    // edges. At 2.25 the position is 1.75, so column 1 weighs a quarter and column 2 three
    // quarters.
    x = std::clamp(x - 0.5f, 0.0f, float(w - 1));
    y = std::clamp(y - 0.5f, 0.0f, float(h - 1));
    const int x0 = int(x);
    const int y0 = int(y);
    const int x1 = std::min(x0 + 1, w - 1);
    const int y1 = std::min(y0 + 1, h - 1);
    const float fx = x - float(x0);
    const float fy = y - float(y0);
    const uint8_t *r0 = plane + size_t(y0) * size_t(w);
    const uint8_t *r1 = plane + size_t(y1) * size_t(w);
    const float top = r0[x0] + (r0[x1] - r0[x0]) * fx;
    const float bottom = r1[x0] + (r1[x1] - r1[x0]) * fx;
    return top + (bottom - top) * fy;
}

inline uint32_t toRgb(float y, float u, float v)
{
    const float c = 1.164383f * (y - 16.0f);
    const float d = u - 128.0f;
    const float e = v - 128.0f;
    // Without the clamp, a value outside 0 to 255 would spill into the neighbouring channel when
    // shifted. Y 235 with neutral chroma gives about 254.9999, which rounds to 255.
    auto clamp8 = [](float f) { return uint32_t(std::clamp(std::lround(f), 0L, 255L)); };
    return 0xFF000000u | clamp8(c + 1.596027f * e) << 16 | clamp8(c - 0.391762f * d - 0.812968f * e) << 8
           | clamp8(c + 2.017232f * d);
}

} // namespace

QImage CpuRenderer::render(const PixelMap &map, const Picture &picture)
{
    QImage out(map.width, map.height, QImage::Format_RGB32);
    if (out.isNull())
        return out;
    const int cw = picture.chromaWidth();
    const int ch = picture.chromaHeight();
    const float *point = map.points.data();
    for (int row = 0; row < map.height; ++row) {
        auto *line = reinterpret_cast<uint32_t *>(out.scanLine(row));
        for (int x = 0; x < map.width; ++x, point += 2) {
            // A negative x marks a pixel that shows nothing.
            if (point[0] < 0 || picture.y.empty()) {
                line[x] = 0xFF000000u;
                continue;
            }
            const float y = sample(picture.y.data(), picture.width, picture.height, point[0], point[1]);
            const float u = sample(picture.u.data(), cw, ch, point[0] / 2, point[1] / 2);
            const float v = sample(picture.v.data(), cw, ch, point[0] / 2, point[1] / 2);
            line[x] = toRgb(y, u, v);
        }
    }
    return out;
}

} // namespace Fennow
