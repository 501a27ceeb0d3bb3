#include "VispelRgbScaler.h"

#include "VispelBgraRow.h"

#include <libyuv/convert_argb.h>
#include <libyuv/scale.h>
#include <libyuv/scale_argb.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define VISPEL_X86 1
#endif

extern "C" {
#include <libavutil/mem.h>
#include <libavutil/pixfmt.h>
#include <libswscale/swscale.h>
}

namespace {
constexpr int kAlign = 64; // row alignment of the intermediate planes, for libyuv's vector rows

int aligned(int bytes)
{
    return (bytes + kAlign - 1) / kAlign * kAlign;
}

// Source position of output pixel i's centre, as a GPU samples: ((i + 0.5) * from / to - 0.5),
// held inside the source; the left pixel and the right one's weight of 128.
void positionOf(int i, int from, int to, int32_t *left, uint8_t *weight)
{
    const double at = std::clamp((i + 0.5) * double(from) / double(to) - 0.5, 0.0, double(from - 1));
    int l = int(at);
    int w = int(std::lround((at - l) * 128));
    if (w == 128)
        ++l, w = 0;
    if (l >= from - 1)
        l = from - 1, w = 0;
    *left = l;
    *weight = uint8_t(w);
}

// Row a and row b mixed, b weighing `weight` of 128.
void mixRowsC(const uint8_t *a, const uint8_t *b, int weight, uint8_t *out, int from, int width)
{
    for (int x = from; x < width; ++x)
        out[x] = uint8_t((a[x] * (128 - weight) + b[x] * weight + 64) >> 7);
}

void filterColumnsC(const uint8_t *row, const int32_t *first, const uint8_t *weight, uint8_t *out, int from, int width)
{
    for (int x = from; x < width; ++x) {
        const int l = first[x], w = weight[x];
        out[x] = uint8_t(w ? (row[l] * (128 - w) + row[l + 1] * w + 64) >> 7 : row[l]);
    }
}

// The average of n rows (n a power of two, at most 8), rounded to the nearest.
void averageRowsC(const uint8_t *const *rows, int n, uint8_t *out, int from, int width)
{
    const int shift = n == 2 ? 1 : n == 4 ? 2 : 3;
    for (int x = from; x < width; ++x) {
        int sum = n / 2;
        for (int j = 0; j < n; ++j)
            sum += rows[j][x];
        out[x] = uint8_t(sum >> shift);
    }
}

// Pairs of pixels averaged into out (which may be the row itself), rounded up when `up`, else
// down (so that repeated halvings, taking turns, do not brighten the picture); an odd width keeps
// its last pixel. The new width.
int halveRowC(const uint8_t *row, uint8_t *out, int width, bool up)
{
    for (int x = 0; x < width / 2; ++x)
        out[x] = uint8_t((row[2 * x] + row[2 * x + 1] + up) >> 1);
    if (width & 1)
        out[width / 2] = row[width - 1];
    return (width + 1) / 2;
}

#ifdef VISPEL_X86
// The two weights of a mix, as pmaddubsw takes them: (128 - w, w), or (64, 64) of one pixel for
// w = 0, as 128 does not fit a signed byte.
__attribute__((target("avx2"))) void mixRowsAvx2(const uint8_t *a, const uint8_t *b, int weight, uint8_t *out,
                                                 int width)
{
    if (weight == 0) {
        std::copy(a, a + width, out);
        return;
    }
    const __m256i w = _mm256_set1_epi16(short((weight << 8) | (128 - weight)));
    const __m256i round = _mm256_set1_epi16(64);
    int x = 0;
    for (; x + 32 <= width; x += 32) {
        const __m256i va = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(a + x));
        const __m256i vb = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(b + x));
        __m256i lo = _mm256_maddubs_epi16(_mm256_unpacklo_epi8(va, vb), w);
        __m256i hi = _mm256_maddubs_epi16(_mm256_unpackhi_epi8(va, vb), w);
        lo = _mm256_srli_epi16(_mm256_add_epi16(lo, round), 7);
        hi = _mm256_srli_epi16(_mm256_add_epi16(hi, round), 7);
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + x), _mm256_packus_epi16(lo, hi));
    }
    mixRowsC(a, b, weight, out, x, width);
}

__attribute__((target("avx2"))) void filterColumnsAvx2(const uint8_t *row, const int32_t *base, const uint8_t *shuffle,
                                                       const uint8_t *weights, uint8_t *out, int groups)
{
    const __m256i round = _mm256_set1_epi16(64);
    int g = 0;
    for (; g + 2 <= groups; g += 2) {
        const __m256i s = _mm256_inserti128_si256(
            _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i *>(row + base[g]))),
            _mm_loadu_si128(reinterpret_cast<const __m128i *>(row + base[g + 1])), 1);
        const __m256i m = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(shuffle + 16 * g));
        const __m256i w = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(weights + 16 * g));
        __m256i v = _mm256_maddubs_epi16(_mm256_shuffle_epi8(s, m), w);
        v = _mm256_srli_epi16(_mm256_add_epi16(v, round), 7);
        const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(v, v), 0x08);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + 8 * g), _mm256_castsi256_si128(packed));
    }
    for (; g < groups; ++g) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i *>(row + base[g]));
        const __m128i m = _mm_loadu_si128(reinterpret_cast<const __m128i *>(shuffle + 16 * g));
        const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i *>(weights + 16 * g));
        __m128i v = _mm_maddubs_epi16(_mm_shuffle_epi8(s, m), w);
        v = _mm_srli_epi16(_mm_add_epi16(v, _mm_set1_epi16(64)), 7);
        _mm_storel_epi64(reinterpret_cast<__m128i *>(out + 8 * g), _mm_packus_epi16(v, v));
    }
}

// halveRowC in vector rows.
__attribute__((target("avx2"))) int halveRowAvx2(const uint8_t *row, uint8_t *out, int width, bool up)
{
    const __m256i ones = _mm256_set1_epi8(1), round = _mm256_set1_epi16(up ? 1 : 0);
    int x = 0;
    for (; x + 64 <= width; x += 64) {
        __m256i a = _mm256_maddubs_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(row + x)), ones);
        __m256i b = _mm256_maddubs_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(row + x + 32)), ones);
        a = _mm256_srli_epi16(_mm256_add_epi16(a, round), 1);
        b = _mm256_srli_epi16(_mm256_add_epi16(b, round), 1);
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + x / 2),
                            _mm256_permute4x64_epi64(_mm256_packus_epi16(a, b), 0xD8));
    }
    for (; x + 1 < width; x += 2)
        out[x / 2] = uint8_t((row[x] + row[x + 1] + up) >> 1);
    if (width & 1)
        out[width / 2] = row[width - 1];
    return (width + 1) / 2;
}

// averageRowsC in vector rows: the rows summed in 16 bits.
__attribute__((target("avx2"))) void averageRowsAvx2(const uint8_t *const *rows, int n, uint8_t *out, int width)
{
    const int shift = n == 2 ? 1 : n == 4 ? 2 : 3;
    const __m256i zero = _mm256_setzero_si256(), round = _mm256_set1_epi16(short(n / 2));
    const __m128i count = _mm_cvtsi32_si128(shift);
    int x = 0;
    if (n == 2) // rounded up halfway, as the sum is
        for (; x + 32 <= width; x += 32)
            _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + x),
                                _mm256_avg_epu8(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(rows[0] + x)),
                                                _mm256_loadu_si256(reinterpret_cast<const __m256i *>(rows[1] + x))));
    for (; x + 32 <= width; x += 32) {
        __m256i lo = round, hi = round;
        for (int j = 0; j < n; ++j) {
            const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(rows[j] + x));
            lo = _mm256_add_epi16(lo, _mm256_unpacklo_epi8(v, zero));
            hi = _mm256_add_epi16(hi, _mm256_unpackhi_epi8(v, zero));
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + x),
                            _mm256_packus_epi16(_mm256_srl_epi16(lo, count), _mm256_srl_epi16(hi, count)));
    }
    averageRowsC(rows, n, out, x, width);
}

bool hasAvx2()
{
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2;
}
#else
bool hasAvx2()
{
    return false;
}
#endif

std::atomic<bool> g_vectorRows{true};

constexpr int kRowSlack = 64; // bytes after a working row that the vector rows may read or write
// Luma at least kLumaTapsFrom times as tall as the cell, and chroma at least kChromaTapsFrom
// times, takes taps (see VispelRgbScaler::Plane) in place of the halvings: two for every cell row,
// or one for chroma kOneTapFrom or more times as tall, and from 2 * kTapSpan times as tall one tap
// for every kTapSpan rows or more. The halvings read every row of a plane up to four times the
// cell's height (each halved row mixes two), the taps two a cell row.
constexpr double kLumaTapsFrom = 5;
constexpr double kChromaTapsFrom = 2.5;
constexpr double kOneTapFrom = 5.5;
constexpr int kTapSpan = 4;
constexpr int kMaxTaps = 8;
} // namespace

VispelRgbScaler::~VispelRgbScaler()
{
    release();
}

void VispelRgbScaler::release()
{
    sws_freeContext(m_sws);
    m_sws = nullptr;
    av_freep(&m_buffer);
    m_bufferBytes = 0;
}

uint8_t *VispelRgbScaler::buffer(size_t bytes)
{
    if (bytes > m_bufferBytes) {
        av_freep(&m_buffer);
        m_buffer = static_cast<uint8_t *>(av_malloc(bytes));
        m_bufferBytes = m_buffer ? bytes : 0;
    }
    return m_buffer;
}

size_t VispelRgbScaler::planeBytes(int width, int height)
{
    return size_t(aligned(width)) * size_t(height);
}

int VispelRgbScaler::halvings(int height, int cellHeight)
{
    int times = 0;
    for (; height >= 2 * cellHeight && height >= 4; height /= 2)
        ++times;
    return times;
}

const uint8_t *VispelRgbScaler::halved(const uint8_t *plane, int stride, int width, int *height, int *halvedStride,
                                       int times, uint8_t *scratch)
{
    *halvedStride = stride;
    if (times <= 0)
        return plane;
    const int h = *height >> times;
    *halvedStride = aligned(width);
    libyuv::ScalePlane(plane, stride, width, *height, scratch, *halvedStride, width, h, libyuv::kFilterBilinear);
    *height = h;
    return scratch;
}

bool VispelRgbScaler::scaleThenConvert(const uint8_t *const *s, const int *ls, int sourceWidth, int sourceHeight,
                                       uint8_t *dst, int dstStride, int width, int height, int filter, bool halve)
{
    if (width == sourceWidth && height == sourceHeight)
        return libyuv::I420ToARGBMatrixFilter(s[0], ls[0], s[1], ls[1], s[2], ls[2], dst, dstStride,
                                              &libyuv::kYuvI601Constants, width, height, libyuv::kFilterBilinear)
               == 0;
    // Every plane is scaled to the cell's size, so the chroma is interpolated for each pixel (as a
    // GPU samples its chroma texture) rather than repeated over 2x2 pixels, then converted 4:4:4.
    const int chromaWidth = (sourceWidth + 1) / 2, chromaHeight = (sourceHeight + 1) / 2;
    const size_t cellPlane = planeBytes(width, height);
    const size_t halvedBytes = halve ? planeBytes(sourceWidth, sourceHeight / 2)
                                           + 2 * planeBytes(chromaWidth, chromaHeight / 2)
                                     : 0;
    uint8_t *scratch = buffer(3 * cellPlane + halvedBytes);
    if (!scratch)
        return false;
    const int stride = aligned(width);
    uint8_t *out[3] = {scratch, scratch + cellPlane, scratch + 2 * cellPlane};
    uint8_t *halvedAt = scratch + 3 * cellPlane;
    for (int p = 0; p < 3; ++p) {
        const int w = p ? chromaWidth : sourceWidth;
        int h = p ? chromaHeight : sourceHeight;
        int planeStride = ls[p];
        const uint8_t *plane = s[p];
        if (halve && (plane = halved(s[p], ls[p], w, &h, &planeStride, halvings(h, height), halvedAt)) != s[p])
            halvedAt += planeBytes(w, h);
        libyuv::ScalePlane(plane, planeStride, w, h, out[p], stride, width, height, libyuv::FilterMode(filter));
    }
    return libyuv::I444ToARGB(out[0], stride, out[1], stride, out[2], stride, dst, dstStride, width, height) == 0;
}

void VispelRgbScaler::Columns::prepare(int sourceWidth, int width)
{
    if (from == sourceWidth && to == width)
        return;
    from = sourceWidth;
    to = width;
    first.resize(size_t(width));
    weight.resize(size_t(width));
    for (int x = 0; x < width; ++x)
        positionOf(x, sourceWidth, width, &first[size_t(x)], &weight[size_t(x)]);
    const int groups = (width + 7) / 8;
    groupBase.assign(size_t(groups), 0);
    shuffle.assign(size_t(groups) * 16, 0);
    weights.assign(size_t(groups) * 16, 0);
    grouped = true;
    for (int g = 0; g < groups; ++g) {
        const int base = first[size_t(8 * g)];
        groupBase[size_t(g)] = base;
        for (int k = 0; k < 8; ++k) {
            const size_t x = size_t(std::min(8 * g + k, width - 1));
            const int l = first[x] - base, w = weight[x];
            const int r = w ? l + 1 : l;
            if (r > 15)
                grouped = false;
            shuffle[size_t(16 * g + 2 * k)] = uint8_t(l);
            shuffle[size_t(16 * g + 2 * k + 1)] = uint8_t(r & 15);
            weights[size_t(16 * g + 2 * k)] = uint8_t(w ? 128 - w : 64);
            weights[size_t(16 * g + 2 * k + 1)] = uint8_t(w ? w : 64);
        }
    }
}

void VispelRgbScaler::Rows::prepare(int sourceHeight, int height)
{
    if (from == sourceHeight && to == height)
        return;
    from = sourceHeight;
    to = height;
    first.resize(size_t(height));
    weight.resize(size_t(height));
    for (int y = 0; y < height; ++y)
        positionOf(y, sourceHeight, height, &first[size_t(y)], &weight[size_t(y)]);
}

void VispelRgbScaler::setVectorRows(bool allowed)
{
    g_vectorRows.store(allowed, std::memory_order_relaxed);
}

const uint8_t *VispelRgbScaler::reducedRow(Plane *plane, int r, int keep)
{
    const size_t stride = size_t(plane->stride);
    if (plane->halvings == 0 && plane->times == 0)
        return plane->src + size_t(r) * stride;
    for (int k = 0; k < 2; ++k)
        if (plane->slotRow[k] == r)
            return plane->slot[k];
    const int k = plane->slotRow[0] == keep               ? 1
                  : plane->slotRow[1] == keep             ? 0
                  : plane->slotRow[0] < plane->slotRow[1] ? 0
                                                          : 1;
    uint8_t *row = plane->slot[k];
    const uint8_t *line = plane->src + size_t(r) * stride;
    if (plane->halvings > 0) {
        // The halved plane's row r, sampled bilinear at its centre (halfway between two source
        // rows when the height divides).
        const Rows &rows = *plane->reducedRows;
        const int32_t lower = rows.first[size_t(r)];
        const uint8_t weight = rows.weight[size_t(r)];
        if (r + 1 < plane->reducedHeight) {
            // The next halved row's source rows are asked of the memory while this one is made:
            // waiting for them otherwise costs more than the work on them.
            const int32_t next = rows.first[size_t(r) + 1];
            const uint8_t nextWeight = rows.weight[size_t(r) + 1];
            const uint8_t *ahead = plane->src + size_t(next) * stride;
            for (int x = 0; x < plane->width; x += 64)
                __builtin_prefetch(ahead + x);
            for (int x = 0; nextWeight && x < plane->width; x += 64)
                __builtin_prefetch(ahead + stride + x);
        }
        line = plane->src + size_t(lower) * stride;
        if (weight) {
#ifdef VISPEL_X86
            if (plane->vector)
                mixRowsAvx2(line, line + stride, weight, row, plane->width);
            else
#endif
                mixRowsC(line, line + stride, weight, row, 0, plane->width);
            line = row;
        }
    }
    int w = plane->width;
    for (int t = 0; t < plane->times; ++t) {
#ifdef VISPEL_X86
        if (plane->vector)
            w = halveRowAvx2(line, row, w, (t & 1) == 0);
        else
#endif
            w = halveRowC(line, row, w, (t & 1) == 0);
        line = row;
    }
    if (line != row)
        std::copy(line, line + w, row);
    plane->slotRow[k] = r;
    return row;
}

const uint8_t *VispelRgbScaler::tappedRow(Plane *plane, int y, int height)
{
    const size_t stride = size_t(plane->stride);
    const int sourceHeight = plane->reducedHeight;
    const uint8_t *rows[kMaxTaps] = {};
    for (int j = 0; j < plane->taps; ++j)
        rows[j] = plane->src + size_t(tapRow(y, j, plane->taps, sourceHeight, height)) * stride;
    if (y + 1 < height)
        for (int j = 0; j < plane->taps; ++j) {
            const uint8_t *ahead = plane->src + size_t(tapRow(y + 1, j, plane->taps, sourceHeight, height)) * stride;
            for (int x = 0; x < plane->width; x += 64)
                __builtin_prefetch(ahead + x);
        }
    const uint8_t *line = rows[0];
    if (plane->taps > 1) {
#ifdef VISPEL_X86
        if (plane->vector)
            averageRowsAvx2(rows, plane->taps, plane->mixed, plane->width);
        else
#endif
            averageRowsC(rows, plane->taps, plane->mixed, 0, plane->width);
        line = plane->mixed;
    }
    int w = plane->width;
    for (int t = 0; t < plane->times; ++t) {
#ifdef VISPEL_X86
        if (plane->vector)
            w = halveRowAvx2(line, plane->mixed, w, (t & 1) == 0);
        else
#endif
            w = halveRowC(line, plane->mixed, w, (t & 1) == 0);
        line = plane->mixed;
    }
    const Columns &columns = *plane->columns;
    if (columns.from == columns.to)
        return line;
    if (line != plane->mixed) { // a source row: the column filter reads a little past its end
        std::copy(line, line + columns.from, plane->mixed);
        line = plane->mixed;
    }
    return filteredRow(plane, line);
}

const uint8_t *VispelRgbScaler::filteredRow(Plane *plane, const uint8_t *line)
{
    const Columns &columns = *plane->columns;
#ifdef VISPEL_X86
    if (plane->vector && columns.grouped) {
        filterColumnsAvx2(line, columns.groupBase.data(), columns.shuffle.data(), columns.weights.data(), plane->out,
                          (columns.to + 7) / 8);
        return plane->out;
    }
#endif
    filterColumnsC(line, columns.first.data(), columns.weight.data(), plane->out, 0, columns.to);
    return plane->out;
}

int VispelRgbScaler::tapRow(int y, int j, int taps, int height, int cellHeight)
{
    // The row nearest (y + (j + 0.5) / taps) * height / cellHeight - 0.5, in whole numbers (it is
    // asked twice a tap and cell row, and floating point took a twentieth of the scaler's time).
    const int64_t numerator = (int64_t(2 * taps) * y + 2 * j + 1) * height,
                  denominator = int64_t(2 * taps) * cellHeight;
    int row = int(numerator / denominator);
    if (numerator % denominator == 0 && ((y + j) & 1) == 0)
        --row; // halfway, the rows above and below take turns, so that the picture does not move
    return std::clamp(row, 0, height - 1);
}

const uint8_t *VispelRgbScaler::cellRow(Plane *plane, int y, int height)
{
    const Columns &columns = *plane->columns;
    if (plane->taps > 0)
        return tappedRow(plane, y, height);
    const int32_t top = plane->cellRows->first[size_t(y)];
    const uint8_t weight = plane->cellRows->weight[size_t(y)];
    const bool reduced = plane->halvings > 0 || plane->times > 0;
    const uint8_t *line = reducedRow(plane, top, -1);
    if (weight) {
        const uint8_t *below = reducedRow(plane, top + 1, top);
#ifdef VISPEL_X86
        if (plane->vector)
            mixRowsAvx2(line, below, weight, plane->mixed, columns.from);
        else
#endif
            mixRowsC(line, below, weight, plane->mixed, 0, columns.from);
        line = plane->mixed;
    }
    if (columns.from == columns.to)
        return line; // every cell pixel lies on a pixel of the row
    if (!weight && !reduced && top == plane->reducedHeight - 1) {
        // The source's last row: the column filter reads a little past its end.
        std::copy(line, line + columns.from, plane->mixed);
        line = plane->mixed;
    }
    return filteredRow(plane, line);
}

bool VispelRgbScaler::bilinear(const uint8_t *const *s, const int *ls, int sourceWidth, int sourceHeight, uint8_t *dst,
                               int dstStride, int width, int height)
{
    const int chromaWidth = (sourceWidth + 1) / 2, chromaHeight = (sourceHeight + 1) / 2;
    const size_t lumaRow = size_t(aligned(sourceWidth)) + kRowSlack,
                 chromaRow = size_t(aligned(chromaWidth)) + kRowSlack;
    const size_t cellRowBytes = size_t(aligned(width)) + kRowSlack;
    uint8_t *scratch = buffer(3 * (lumaRow + 2 * chromaRow) + 3 * cellRowBytes);
    if (!scratch)
        return false;
    uint8_t *at = scratch;
    auto take = [&at](size_t bytes) {
        uint8_t *p = at;
        at += bytes;
        return p;
    };
    const bool vector = g_vectorRows.load(std::memory_order_relaxed) && hasAvx2();
    Plane planes[3];
    for (int p = 0; p < 3; ++p) {
        Plane &plane = planes[p];
        plane.src = s[p];
        plane.stride = ls[p];
        plane.width = p ? chromaWidth : sourceWidth;
        const int h = p ? chromaHeight : sourceHeight;
        // Far taller than the cell: taps spread over each cell row's source rows; else the halvings.
        if (h >= (p ? kChromaTapsFrom : kLumaTapsFrom) * height)
            plane.taps = p > 0 && h >= kOneTapFrom * height ? 1 : 2;
        for (int taps = 1; 2 * taps <= kMaxTaps && 2 * taps * kTapSpan * height <= h; taps *= 2)
            plane.taps = 2 * taps;
        plane.height = h;
        plane.halvings = plane.taps ? 0 : halvings(h, height);
        plane.reducedHeight = h >> plane.halvings;
        int reducedWidth = plane.width;
        for (; reducedWidth >= 2 * width && reducedWidth >= 4; reducedWidth = (reducedWidth + 1) / 2)
            ++plane.times;
        plane.columns = &m_columns[p ? 1 : 0];
        plane.columns->prepare(reducedWidth, width);
        if (!plane.taps) {
            Rows &reducedRows = m_reducedRows[p ? 1 : 0];
            Rows &cellRows = m_cellRows[p ? 1 : 0];
            reducedRows.prepare(h, plane.reducedHeight);
            cellRows.prepare(plane.reducedHeight, height);
            plane.reducedRows = &reducedRows;
            plane.cellRows = &cellRows;
        }
        plane.vector = vector;
        const size_t rowBytes = p ? chromaRow : lumaRow;
        plane.slot[0] = take(rowBytes);
        plane.slot[1] = take(rowBytes);
        plane.mixed = take(rowBytes);
        plane.out = take(cellRowBytes);
    }
    // Luma sampled, not averaged (less than twice the cell's height): the colour is the
    // conversion's, and libyuv's fell 0.1 to 0.5 dB under the GPU's, so VispelBgraRow converts.
    // Averaged, the colour lies far above the GPU's and libyuv's conversion costs less.
    const bool exact = planes[0].taps == 0 && planes[0].halvings == 0;
    // Row by row, so that the rows of the three planes are converted while they are in the cache.
    for (int y = 0; y < height; ++y) {
        const uint8_t *rows[3];
        for (int p = 0; p < 3; ++p)
            rows[p] = cellRow(&planes[p], y, height);
        uint8_t *row = dst + size_t(y) * size_t(dstStride);
        if (exact)
            VispelBgraRow::fromYuv444(rows[0], rows[1], rows[2], row, width, vector);
        else if (libyuv::I444ToARGB(rows[0], 0, rows[1], 0, rows[2], 0, row, dstStride, width, 1) != 0)
            return false;
    }
    return true;
}

VispelRgbScaler::Method VispelRgbScaler::choose(int format, int sourceWidth, int sourceHeight, int width, int height)
{
    if (format != AV_PIX_FMT_YUV420P)
        return Method::Swscale;
    // Measured on decoded pictures against an accurate scaler (bench_scaler, RGB PSNR and luma
    // PSNR and SSIM against a GPU's bilinear sampling): sampling each plane at every pixel's
    // centre as a GPU does, in the scaler's own vector rows, matches or beats the GPU's colour and
    // luma at the grid's cell sizes and costs less than every libyuv and swscale method (libyuv's
    // scaler took its columns one by one; its former way with the chroma at half the cell and
    // repeated 2x2 cost more too, and fell 6 to 11 dB short of the GPU's colour). Shrunk to half or
    // less, bilinear sampling skips rows and columns: each plane's height and then its rows' width
    // are halved first until less than twice the cell's, closer to the accurate scaler than the GPU.
    // The cost is in reading the source, so the cell's rows are made from the rows they need as
    // they go, the next ones asked of the memory ahead. Luma five or more times the cell's height,
    // and chroma 2.5 or more times, takes taps spread over each cell row's rows, which read fewer
    // rows than the halvings (two a cell row where the halvings read up to four, more than the
    // former way, which then cost less on a busy machine) and give better luma and colour well
    // above the GPU's; chroma 5.5 or more times as tall takes one tap per cell row (for 1080p
    // pictures in 64 cells 1.8 dB less colour than the halvings, still 1.5 dB above the GPU's, for
    // a fifth less cost).
    if (width == sourceWidth && height == sourceHeight)
        return Method::ScaleThenConvert; // converted alone, the chroma interpolated
    return Method::Bilinear;
}

bool VispelRgbScaler::scale(const Source &source, uint8_t *dst, int dstStride, int width, int height)
{
    return scale(choose(source.format, source.width, source.height, width, height), source, dst, dstStride, width,
                 height);
}

bool VispelRgbScaler::scale(Method method, const Source &source, uint8_t *dst, int dstStride, int width, int height)
{
    if (width <= 0 || height <= 0 || source.width <= 0 || source.height <= 0)
        return false;
    const bool libyuv = method != Method::Swscale && method != Method::SwscaleArea;
    if (libyuv && source.format != AV_PIX_FMT_YUV420P)
        method = Method::Swscale;
    const uint8_t *const *s = source.data;
    const int *ls = source.linesize;
    switch (method) {
    case Method::ScaleThenConvert:
    case Method::ScaleBoxThenConvert:
    case Method::HalveThenScale:
        return scaleThenConvert(s, ls, source.width, source.height, dst, dstStride, width, height,
                                method == Method::ScaleBoxThenConvert ? libyuv::kFilterBox : libyuv::kFilterBilinear,
                                method == Method::HalveThenScale);
    case Method::Bilinear:
        return bilinear(s, ls, source.width, source.height, dst, dstStride, width, height);
    case Method::ConvertThenScale: {
        const int stride = aligned(source.width * 4);
        uint8_t *argb = buffer(size_t(stride) * size_t(source.height));
        if (!argb)
            return false;
        if (libyuv::I420ToARGBMatrixFilter(s[0], ls[0], s[1], ls[1], s[2], ls[2], argb, stride,
                                           &libyuv::kYuvI601Constants, source.width, source.height,
                                           libyuv::kFilterBilinear)
            != 0)
            return false;
        return libyuv::ARGBScale(argb, stride, source.width, source.height, dst, dstStride, width, height,
                                 libyuv::kFilterBilinear)
               == 0;
    }
    case Method::Swscale:
    case Method::SwscaleArea:
        break;
    }
    m_sws = sws_getCachedContext(m_sws, source.width, source.height, AVPixelFormat(source.format), width, height,
                                 AV_PIX_FMT_BGRA, method == Method::SwscaleArea ? SWS_AREA : SWS_BILINEAR, nullptr,
                                 nullptr, nullptr);
    if (!m_sws)
        return false;
    uint8_t *out[4] = {dst, nullptr, nullptr, nullptr};
    const int outStride[4] = {dstStride, 0, 0, 0};
    sws_scale(m_sws, s, ls, 0, source.height, out, outStride);
    return true;
}
