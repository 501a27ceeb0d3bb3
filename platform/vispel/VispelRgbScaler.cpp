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

size_t VispelRgbScaler::planeBytes(int width, int height)
{
    return size_t(aligned(width)) * size_t(height) + 2 * size_t(aligned((width + 1) / 2)) * size_t((height + 1) / 2);
}

VispelRgbScaler::Planes VispelRgbScaler::planesAt(uint8_t *at, int width, int height)
{
    Planes p;
    p.yStride = aligned(width);
    p.cStride = aligned((width + 1) / 2);
    p.y = at;
    p.u = p.y + size_t(p.yStride) * size_t(height);
    p.v = p.u + size_t(p.cStride) * size_t((height + 1) / 2);
    return p;
}

bool VispelRgbScaler::scaleThenConvert(const uint8_t *const *s, const int *ls, int sourceWidth, int sourceHeight,
                                       uint8_t *dst, int dstStride, int width, int height, int filter, uint8_t *scratch)
{
    if (width == sourceWidth && height == sourceHeight)
        return libyuv::I420ToARGB(s[0], ls[0], s[1], ls[1], s[2], ls[2], dst, dstStride, width, height) == 0;
    const Planes p = planesAt(scratch, width, height);
    if (libyuv::I420Scale(s[0], ls[0], s[1], ls[1], s[2], ls[2], sourceWidth, sourceHeight, p.y, p.yStride, p.u, p.cStride,
                          p.v, p.cStride, width, height, libyuv::FilterMode(filter)) != 0)
        return false;
    return libyuv::I420ToARGB(p.y, p.yStride, p.u, p.cStride, p.v, p.cStride, dst, dstStride, width, height) == 0;
}

VispelRgbScaler::Method VispelRgbScaler::choose(int format, int sourceWidth, int sourceHeight, int width, int height)
{
    if (format != AV_PIX_FMT_YUV420P)
        return Method::Swscale;
    // Measured on decoded pictures against an accurate scaler (bench_scaler, luma PSNR and SSIM
    // against a GPU's bilinear sampling): shrunk to half or less each way, libyuv's bilinear
    // planes then its conversion match the GPU at a fifth to a third of swscale's cost. Shrunk
    // less, libyuv's coarser conversion and chroma fall 1 to 2 dB short of the GPU, and short of
    // swscale: large pictures still take libyuv's box filter (closer than swscale, and cheaper),
    // smaller ones and enlargements swscale's area filter (as cheap as its bilinear one there,
    // and closer to the GPU). Shrunk to half or less in height only (a CIF picture in the cells
    // of a 64 or 49 grid), bilinear sampling skips rows: halving the height first, two rows to
    // one, then scaling bilinear matches the GPU or does better, at 0.6 to 0.8 of swscale area.
    if (2 * width <= sourceWidth && 2 * height <= sourceHeight)
        return Method::ScaleThenConvert;
    if (2 * height <= sourceHeight && width < sourceWidth)
        return Method::HalveThenScale;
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
    case Method::ScaleBoxThenConvert: {
        uint8_t *scratch = buffer(planeBytes(width, height));
        return scratch
               && scaleThenConvert(s, ls, source.width, source.height, dst, dstStride, width, height,
                                   method == Method::ScaleBoxThenConvert ? libyuv::kFilterBox : libyuv::kFilterBilinear, scratch);
    }
    case Method::HalveThenScale: {
        // Each halving averages two rows into one, so no source row is skipped; the last step
        // shrinks by less than two, where bilinear sampling misses none either.
        int halvedHeight = source.height;
        while (halvedHeight >= 2 * height && halvedHeight >= 4)
            halvedHeight /= 2;
        const size_t halvedBytes = planeBytes(source.width, halvedHeight);
        uint8_t *scratch = buffer(halvedBytes + planeBytes(width, height));
        if (!scratch)
            return false;
        const Planes h = planesAt(scratch, source.width, halvedHeight);
        if (libyuv::I420Scale(s[0], ls[0], s[1], ls[1], s[2], ls[2], source.width, source.height, h.y, h.yStride, h.u,
                              h.cStride, h.v, h.cStride, source.width, halvedHeight, libyuv::kFilterBilinear) != 0)
            return false;
        const uint8_t *const halved[3] = {h.y, h.u, h.v};
        const int halvedStrides[3] = {h.yStride, h.cStride, h.cStride};
        return scaleThenConvert(halved, halvedStrides, source.width, halvedHeight, dst, dstStride, width, height,
                                libyuv::kFilterBilinear, scratch + halvedBytes);
    }
    case Method::ConvertThenScale: {
        const int stride = aligned(source.width * 4);
        uint8_t *argb = buffer(size_t(stride) * size_t(source.height));
        if (!argb)
            return false;
        if (libyuv::I420ToARGB(s[0], ls[0], s[1], ls[1], s[2], ls[2], argb, stride, source.width, source.height) != 0)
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
