/*
 * Converts a row of Y, U and V samples to BGRA in 16-bit fixed point. A plain loop and an AVX2
 * loop do the same sums in the same order, and the public call picks one by the caller's flag and
 * the processor. The AVX2 loop leaves the end of the row to the plain one, so a change to the
 * arithmetic must be made in both.
 */
#include "VispelBgraRow.h"

#include <algorithm>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define VISPEL_X86 1
#endif

namespace {

int16_t saturated(int32_t v)
{
    return int16_t(std::clamp(v, -32768, 32767));
}

// pmulhrsw: (a * b) / 2^15, rounded.
int16_t fraction(int16_t a, int16_t b)
{
    // Shifting by 14, adding 1 and shifting once more rounds at bit 15: 8128 * 565 gives 280, then
    // 281, then 140.
    return int16_t(((int32_t(a) * b >> 14) + 1) >> 1);
}

uint8_t level(int16_t v)
{
    // Adding 32, half of 64, rounds to the nearest level, and the clamp brings sums outside the
    // range back to 0 or 255.
    return uint8_t(std::clamp(saturated(v + 32) >> 6, 0, 255));
}

void fromYuv444C(const uint8_t *y, const uint8_t *u, const uint8_t *v, uint8_t *out, int from, int width)
{
    for (int x = from; x < width; ++x) {
        const int16_t ys = int16_t((y[x] - 16) * 64), us = int16_t((u[x] - 128) * 64), vs = int16_t((v[x] - 128) * 64);
        // White, y = 235: ys is 219 * 64 = 14016, the fraction adds 2304, and 16320 is exactly 255
        // * 64.
        const int16_t l = saturated(ys + fraction(ys, VispelBgraRow::kLuma));
        // Saturation is applied after each addition, as the vector code does it; one clamp at the
        // end could give other sums.
        const int16_t b = saturated(saturated(l + saturated(us + us)) + fraction(us, VispelBgraRow::kUToB));
        const int16_t g = saturated(saturated(l - fraction(us, VispelBgraRow::kUToG))
                                    - fraction(vs, VispelBgraRow::kVToG));
        const int16_t r = saturated(saturated(l + vs) + fraction(vs, VispelBgraRow::kVToR));
        uint8_t *p = out + size_t(x) * 4;
        p[0] = level(b);
        p[1] = level(g);
        p[2] = level(r);
        p[3] = 255;
    }
}

#ifdef VISPEL_X86
// The target attribute allows AVX2 in this function alone, so it may only run after hasAvx2 has
// said yes. The zero argument is the sample value that stands for nothing: 16 for luma, 128 for
// chroma.
__attribute__((target("avx2"))) inline __m256i load16(const uint8_t *p, __m256i zero)
{
    const __m256i v = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p)));
    return _mm256_slli_epi16(_mm256_sub_epi16(v, zero), 6);
}

// Levels in 1/64 to whole levels, as level() takes them, each 16-bit lane in one byte of the
// register's 128-bit half: the pixels 0-7 of each half in its low 8 bytes.
__attribute__((target("avx2"))) inline __m256i levels(__m256i v)
{
    const __m256i whole = _mm256_srai_epi16(_mm256_adds_epi16(v, _mm256_set1_epi16(32)), 6);
    // Packing with unsigned saturation does the clamp to 0..255.
    return _mm256_packus_epi16(whole, whole);
}

// Sixteen pixels at a time, the same sums as fromYuv444C.
__attribute__((target("avx2"))) void fromYuv444Avx2(const uint8_t *y, const uint8_t *u, const uint8_t *v, uint8_t *out,
                                                    int width)
{
    const __m256i luma = _mm256_set1_epi16(VispelBgraRow::kLuma), uToB = _mm256_set1_epi16(VispelBgraRow::kUToB),
                  vToR = _mm256_set1_epi16(VispelBgraRow::kVToR), uToG = _mm256_set1_epi16(VispelBgraRow::kUToG),
                  vToG = _mm256_set1_epi16(VispelBgraRow::kVToG);
    const __m256i black = _mm256_set1_epi16(16), grey = _mm256_set1_epi16(128);
    const __m256i alpha = _mm256_set1_epi8(char(0xff));
    int x = 0;
    // A row of 20 pixels takes one pass here and leaves pixels 16 to 19 to the plain loop, so
    // nothing is read or written past the row's end.
    for (; x + 16 <= width; x += 16) {
        const __m256i ys = load16(y + x, black), us = load16(u + x, grey), vs = load16(v + x, grey);
        const __m256i l = _mm256_adds_epi16(ys, _mm256_mulhrs_epi16(ys, luma));
        const __m256i b = _mm256_adds_epi16(_mm256_adds_epi16(l, _mm256_adds_epi16(us, us)),
                                            _mm256_mulhrs_epi16(us, uToB));
        const __m256i g = _mm256_subs_epi16(_mm256_subs_epi16(l, _mm256_mulhrs_epi16(us, uToG)),
                                            _mm256_mulhrs_epi16(vs, vToG));
        const __m256i r = _mm256_adds_epi16(_mm256_adds_epi16(l, vs), _mm256_mulhrs_epi16(vs, vToR));
        // B G and R A pairs, then the four bytes of each pixel; the halves' pixels 0-3 and 4-7.
        const __m256i bg = _mm256_unpacklo_epi8(levels(b), levels(g));
        const __m256i ra = _mm256_unpacklo_epi8(levels(r), alpha);
        // Unpacking works within each 128-bit half, so low holds pixels 0-3 and 8-11, and high
        // holds 4-7 and 12-15. The two permutes below put them back in order as 0-7 and 8-15.
        const __m256i low = _mm256_unpacklo_epi16(bg, ra), high = _mm256_unpackhi_epi16(bg, ra);
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + size_t(x) * 4),
                            _mm256_permute2x128_si256(low, high, 0x20));
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + size_t(x) * 4 + 32),
                            _mm256_permute2x128_si256(low, high, 0x31));
    }
    fromYuv444C(y, u, v, out, x, width);
}

bool hasAvx2()
{
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2;
}
#endif

} // namespace

void VispelBgraRow::fromYuv444(const uint8_t *y, const uint8_t *u, const uint8_t *v, uint8_t *bgra, int width,
                               bool vector)
{
#ifdef VISPEL_X86
    // Passing false for vector forces the plain loop even where AVX2 is present.
    if (vector && hasAvx2()) {
        fromYuv444Avx2(y, u, v, bgra, width);
        return;
    }
#endif
    (void)vector;
    fromYuv444C(y, u, v, bgra, 0, width);
}
