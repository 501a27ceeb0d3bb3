/*
 * Takes over a caller's picture as tightly packed planes. assign checks sizes, pointers and
 * strides before it writes, so a refused picture leaves the old contents alone.
 */
#include "FennowPicture.h"

#include <cstring>

namespace Fennow {

namespace {
constexpr int kMaxSide = 8192;

void copyPlane(const uint8_t *data, int32_t stride, int w, int h, std::vector<uint8_t> *out)
{
    out->resize(size_t(w) * size_t(h));
    // Copying by row drops the padding: with w = 638 and a stride of 640, two bytes are skipped.
    for (int row = 0; row < h; ++row)
        std::memcpy(out->data() + size_t(row) * size_t(w), data + size_t(row) * size_t(stride), size_t(w));
}
} // namespace

bool Picture::assign(const uint8_t *const planes[3], const int32_t strides[3], int w, int h)
{
    if (!planes || !strides || w < 4 || h < 4 || w > kMaxSide || h > kMaxSide)
        return false;
    for (int i = 0; i < 3; ++i)
        if (!planes[i] || strides[i] < (i == 0 ? w : (w + 1) / 2))
            return false;
    width = w;
    height = h;
    // chromaWidth() and chromaHeight() read the members set just above.
    copyPlane(planes[0], strides[0], w, h, &y);
    copyPlane(planes[1], strides[1], chromaWidth(), chromaHeight(), &u);
    copyPlane(planes[2], strides[2], chromaWidth(), chromaHeight(), &v);
    return true;
}

} // namespace Fennow
