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
    // and closer to the GPU).
    if (2 * width <= sourceWidth && 2 * height <= sourceHeight)
        return Method::ScaleThenConvert;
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
                        || method == Method::ConvertThenScale;
    if (libyuv && source.format != AV_PIX_FMT_YUV420P)
        method = Method::Swscale;
    const uint8_t *const *s = source.data;
    const int *ls = source.linesize;
    switch (method) {
    case Method::ScaleThenConvert:
    case Method::ScaleBoxThenConvert: {
        if (width == source.width && height == source.height)
            return libyuv::I420ToARGB(s[0], ls[0], s[1], ls[1], s[2], ls[2], dst, dstStride, width, height) == 0;
        const int yStride = aligned(width);
        const int cStride = aligned((width + 1) / 2);
        const int cHeight = (height + 1) / 2;
        uint8_t *planes = buffer(size_t(yStride) * size_t(height) + 2 * size_t(cStride) * size_t(cHeight));
        if (!planes)
            return false;
        uint8_t *y = planes;
        uint8_t *u = y + size_t(yStride) * size_t(height);
        uint8_t *v = u + size_t(cStride) * size_t(cHeight);
        const libyuv::FilterMode filter = method == Method::ScaleBoxThenConvert ? libyuv::kFilterBox : libyuv::kFilterBilinear;
        if (libyuv::I420Scale(s[0], ls[0], s[1], ls[1], s[2], ls[2], source.width, source.height, y, yStride, u, cStride, v,
                              cStride, width, height, filter) != 0)
            return false;
        return libyuv::I420ToARGB(y, yStride, u, cStride, v, cStride, dst, dstStride, width, height) == 0;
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
