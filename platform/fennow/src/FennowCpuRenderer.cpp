/*
 * Renders a view picture with integer arithmetic from a prepared table. render has compile refill
 * m_taps when the map or a size differs, then walks taps and output pixels in the same row order.
 * compile uses axis to turn a mapped point into the offset and weights of a 2 x 2 neighbourhood in
 * the planes; bilinear blends those samples and clamp8 bounds the colour sums.
 */
#include "FennowCpuRenderer.h"

#include <algorithm>
#include <cmath>

namespace Fennow {

namespace {

// The top-left sample and the weight of the next one along an axis of n samples.
inline void axis(float at, int n, int32_t *first, uint16_t *weight)
{
    const float x = std::clamp(at - 0.5f, 0.0f, float(n - 1));
    // Stopping at n - 2 keeps the next sample inside the plane: n = 640 and at = 640 give x = 639,
    // index 638, weight 256. That needs n >= 2, which the 4-pixel minimum in Picture::assign
    // ensures for chroma too.
    int x0 = std::min(int(x), n - 2);
    *first = x0;
    *weight = uint16_t(std::lround((x - float(x0)) * 256.0f));
}

inline int32_t bilinear(const uint8_t *p, int stride, uint32_t wx, uint32_t wy)
{
    const uint32_t top = p[0] * (256 - wx) + p[1] * wx;
    const uint32_t bottom = p[stride] * (256 - wx) + p[stride + 1] * wx;
    // The weights multiply up to 65536, so 32768 rounds to nearest before the shift.
    return int32_t((top * (256 - wy) + bottom * wy + 32768) >> 16);
}

inline uint32_t clamp8(int32_t v)
{
    return uint32_t(v < 0 ? 0 : (v > 255 ? 255 : v));
}

} // namespace

void CpuRenderer::compile(const PixelMap &map, const Picture &picture)
{
    const int cw = picture.chromaWidth();
    const int ch = picture.chromaHeight();
    m_taps.assign(size_t(map.width) * size_t(map.height), Tap());
    const float *point = map.points.data();
    for (Tap &tap : m_taps) {
        const float px = point[0];
        const float py = point[1];
        point += 2;
        // The tap keeps its default luma of -1, which render paints black.
        if (px < 0)
            continue;
        int32_t x, y, cx, cy;
        axis(px, picture.width, &x, &tap.lumaX);
        axis(py, picture.height, &y, &tap.lumaY);
        // Chroma samples cover two luma pixels: px = 101 becomes 50.5, exactly the centre of
        // chroma sample 50.
        axis(px / 2, cw, &cx, &tap.chromaX);
        axis(py / 2, ch, &cy, &tap.chromaY);
        tap.luma = y * picture.width + x;
        tap.chroma = cy * cw + cx;
    }
    m_pictureWidth = picture.width;
    m_pictureHeight = picture.height;
}

QImage CpuRenderer::render(const PixelMap &map, const Picture &picture, bool mapChanged)
{
    QImage out = m_images.take(map.width, map.height);
    if (out.isNull() || picture.y.empty())
        return {};
    if (mapChanged || m_taps.size() != size_t(map.width) * size_t(map.height) || m_pictureWidth != picture.width
        || m_pictureHeight != picture.height)
        compile(map, picture);
    const int cw = picture.chromaWidth();
    const uint8_t *yPlane = picture.y.data();
    const uint8_t *uPlane = picture.u.data();
    const uint8_t *vPlane = picture.v.data();
    const Tap *tap = m_taps.data();
    for (int row = 0; row < map.height; ++row) {
        auto *line = reinterpret_cast<uint32_t *>(out.scanLine(row)); // the only reference: no copy
        for (int x = 0; x < map.width; ++x, ++tap) {
            if (tap->luma < 0) {
                line[x] = 0xFF000000u;
                continue;
            }
            // BT.601 limited range in 1/256: 1.164, 1.596, 0.391, 0.813, 2.018.
            const int32_t c = (bilinear(yPlane + tap->luma, picture.width, tap->lumaX, tap->lumaY) - 16) * 298;
            const int32_t d = bilinear(uPlane + tap->chroma, cw, tap->chromaX, tap->chromaY) - 128;
            const int32_t e = bilinear(vPlane + tap->chroma, cw, tap->chromaX, tap->chromaY) - 128;
            // The sums can leave 0-255 before clamping. Y = 235 without colour gives 219 * 298 =
            // 65262, which rounds to 255.
            line[x] = 0xFF000000u | clamp8((c + 409 * e + 128) >> 8) << 16
                      | clamp8((c - 100 * d - 208 * e + 128) >> 8) << 8 | clamp8((c + 516 * d + 128) >> 8);
        }
    }
    return out;
}

} // namespace Fennow
