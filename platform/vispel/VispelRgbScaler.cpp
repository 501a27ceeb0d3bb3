#include "VispelRgbScaler.h"

#include <libyuv/convert_argb.h>
#include <libyuv/scale.h>
#include <libyuv/scale_argb.h>

extern "C" {
#include <libavutil/mem.h>
#include <libavutil/pixfmt.h>
#include <libswscale/swscale.h>
}

namespace {
constexpr int kAlign = 64; // row alignment of the intermediate planes, for libyuv's vector rows

int aligned(int bytes) { return (bytes + kAlign - 1) / kAlign * kAlign; }
} // namespace

VispelRgbScaler::~VispelRgbScaler() { release(); }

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

size_t VispelRgbScaler::planeBytes(int width, int height) { return size_t(aligned(width)) * size_t(height); }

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
                                              &libyuv::kYuvI601Constants, width, height, libyuv::kFilterBilinear) == 0;
    // Every plane is scaled to the cell's size, so the chroma is interpolated for each pixel (as a
    // GPU samples its chroma texture) rather than repeated over 2x2 pixels, then converted 4:4:4.
    const int chromaWidth = (sourceWidth + 1) / 2, chromaHeight = (sourceHeight + 1) / 2;
    const size_t cellPlane = planeBytes(width, height);
    const size_t halvedBytes = halve ? planeBytes(sourceWidth, sourceHeight / 2) + 2 * planeBytes(chromaWidth, chromaHeight / 2) : 0;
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

VispelRgbScaler::Method VispelRgbScaler::choose(int format, int sourceWidth, int sourceHeight, int width, int height)
{
    if (format != AV_PIX_FMT_YUV420P)
        return Method::Swscale;
    // Measured on decoded pictures against an accurate scaler (bench_scaler, RGB PSNR and luma
    // PSNR and SSIM against a GPU's bilinear sampling): every libyuv method scales all three
    // planes to the cell, so that the chroma is interpolated for every pixel as a GPU's is (at
    // half the cell and repeated 2x2 the colour fell 6 to 11 dB short of the GPU). Shrunk to half
    // the height or less (a CIF picture in the cells of a 49 or 64 grid, a 1080p one in any grid
    // of 9 or more), bilinear sampling skips rows: halving each plane's height first until it is
    // less than twice the cell's, then scaling bilinear matches the GPU's colour or does better,
    // beats its luma, and costs less than scaling at once. Shrunk less, large pictures take libyuv's box filter
    // (closer than swscale, and cheaper), smaller ones and enlargements swscale's area filter (as
    // cheap as its bilinear one there, and closer to the GPU).
    if (2 * height <= sourceHeight && width < sourceWidth)
        return Method::HalveThenScale;
    if (width == sourceWidth && height == sourceHeight)
        return Method::ScaleThenConvert; // converted alone, the chroma interpolated
    if (sourceWidth > 1280 && width < sourceWidth && height < sourceHeight)
        return Method::ScaleBoxThenConvert;
    return Method::SwscaleArea;
}

bool VispelRgbScaler::scale(const Source &source, uint8_t *dst, int dstStride, int width, int height)
{
    return scale(choose(source.format, source.width, source.height, width, height), source, dst, dstStride, width, height);
}

bool VispelRgbScaler::scale(Method method, const Source &source, uint8_t *dst, int dstStride, int width, int height)
{
    if (width <= 0 || height <= 0 || source.width <= 0 || source.height <= 0)
        return false;
    const bool libyuv = method == Method::ScaleThenConvert || method == Method::ScaleBoxThenConvert
                        || method == Method::ConvertThenScale || method == Method::HalveThenScale;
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
    case Method::ConvertThenScale: {
        const int stride = aligned(source.width * 4);
        uint8_t *argb = buffer(size_t(stride) * size_t(source.height));
        if (!argb)
            return false;
        if (libyuv::I420ToARGBMatrixFilter(s[0], ls[0], s[1], ls[1], s[2], ls[2], argb, stride, &libyuv::kYuvI601Constants,
                                           source.width, source.height, libyuv::kFilterBilinear) != 0)
            return false;
        return libyuv::ARGBScale(argb, stride, source.width, source.height, dst, dstStride, width, height,
                                 libyuv::kFilterBilinear) == 0;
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
