#include "VispelPictureProcessor.h"

#include <algorithm>
#include <cmath>

extern "C" {
#include <libavutil/buffer.h>
#include <libavutil/frame.h>
#include <libavutil/imgutils.h>
#include <libavutil/macros.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

namespace {

bool isPlanarYuv(int format)
{
    const AVPixFmtDescriptor *d = av_pix_fmt_desc_get(AVPixelFormat(format));
    return d && d->nb_components == 3 && (d->flags & AV_PIX_FMT_FLAG_PLANAR) && !(d->flags & AV_PIX_FMT_FLAG_RGB)
           && d->comp[0].depth == 8;
}

uint8_t clamp8(int v)
{
    return uint8_t(std::clamp(v, 0, 255));
}

// Source window of the picture after the display region, with chroma-aligned offsets.
struct Window
{
    const uint8_t *data[4] = {};
    int linesize[4] = {};
    int width = 0;
    int height = 0;
};

Window regionOf(const AVFrame *in, const VispelRect *region)
{
    Window w;
    for (int i = 0; i < 4; ++i) {
        w.data[i] = in->data[i];
        w.linesize[i] = in->linesize[i];
    }
    w.width = in->width;
    w.height = in->height;
    if (!region)
        return w;
    const AVPixFmtDescriptor *d = av_pix_fmt_desc_get(AVPixelFormat(in->format));
    if (!d || !isPlanarYuv(in->format))
        return w;
    const int alignX = 1 << d->log2_chroma_w;
    const int alignY = 1 << d->log2_chroma_h;
    int left = std::clamp(region->left, 0, in->width) & ~(alignX - 1);
    int top = std::clamp(region->top, 0, in->height) & ~(alignY - 1);
    const int right = std::clamp(region->right, 0, in->width);
    const int bottom = std::clamp(region->bottom, 0, in->height);
    if (right - left < 2 * alignX || bottom - top < 2 * alignY)
        return w; // empty or inverted region: show the whole picture
    w.width = right - left;
    w.height = bottom - top;
    w.data[0] = in->data[0] + size_t(top) * size_t(in->linesize[0]) + size_t(left);
    for (int p = 1; p < 3; ++p)
        w.data[p] = in->data[p] + size_t(top >> d->log2_chroma_h) * size_t(in->linesize[p])
                    + size_t(left >> d->log2_chroma_w);
    return w;
}

} // namespace

VispelPictureProcessor::~VispelPictureProcessor()
{
    sws_freeContext(m_yuv);
    av_buffer_pool_uninit(&m_yuvPool);
}

void VispelPictureProcessor::release()
{
    m_rgb.release();
    sws_freeContext(m_yuv);
    m_yuv = nullptr;
    av_buffer_pool_uninit(&m_yuvPool);
    m_yuvPoolBytes = 0;
    m_images.clear();
}

AVFrame *VispelPictureProcessor::withColour(const AVFrame *in, const VispelColour &colour)
{
    if (colour.isNeutral() || !isPlanarYuv(in->format))
        return av_frame_clone(in);
    AVFrame *out = av_frame_alloc();
    out->format = in->format;
    out->width = in->width;
    out->height = in->height;
    if (av_frame_get_buffer(out, 0) < 0 || av_frame_copy(out, in) < 0 || av_frame_copy_props(out, in) < 0) {
        av_frame_free(&out);
        return av_frame_clone(in);
    }
    uint8_t lut[256];
    for (int v = 0; v < 256; ++v)
        lut[v] = clamp8((v - 16) * colour.contrast / 64 + 16 + (colour.brightness - 64) * 2);
    for (int y = 0; y < out->height; ++y) {
        uint8_t *row = out->data[0] + size_t(y) * size_t(out->linesize[0]);
        for (int x = 0; x < out->width; ++x)
            row[x] = lut[row[x]];
    }
    if (colour.saturation != 64 || colour.hue != 64) {
        const AVPixFmtDescriptor *d = av_pix_fmt_desc_get(AVPixelFormat(out->format));
        const int cw = AV_CEIL_RSHIFT(out->width, d->log2_chroma_w);
        const int ch = AV_CEIL_RSHIFT(out->height, d->log2_chroma_h);
        const double angle = (colour.hue - 64) * M_PI / 64.0;
        const double gain = colour.saturation / 64.0;
        const int c = int(std::lround(std::cos(angle) * gain * 1024));
        const int s = int(std::lround(std::sin(angle) * gain * 1024));
        for (int y = 0; y < ch; ++y) {
            uint8_t *u = out->data[1] + size_t(y) * size_t(out->linesize[1]);
            uint8_t *v = out->data[2] + size_t(y) * size_t(out->linesize[2]);
            for (int x = 0; x < cw; ++x) {
                const int u0 = u[x] - 128;
                const int v0 = v[x] - 128;
                u[x] = clamp8(((u0 * c - v0 * s) >> 10) + 128);
                v[x] = clamp8(((u0 * s + v0 * c) >> 10) + 128);
            }
        }
    }
    return out;
}

bool VispelPictureProcessor::convert(const AVFrame *in, const VispelRect *region, const ZabrelSinkFormat &format,
                                     ZabrelVideoFrame *out)
{
    const Window src = regionOf(in, region);
    const int width = format.width > 0 ? format.width : src.width;
    const int height = format.height > 0 ? format.height : src.height;
    out->layout = format.layout;
    out->width = width;
    out->height = height;
    out->sourceWidth = in->width;
    out->sourceHeight = in->height;

    if (format.layout == ZabrelPixelLayout::Rgb32) {
        QImage image = m_images.take(width, height);
        if (image.isNull())
            return false;
        const VispelRgbScaler::Source source{src.data, src.linesize, src.width, src.height, in->format};
        if (!m_rgb.scale(source, image.bits(), int(image.bytesPerLine()), width, height)) // the only reference: no copy
            return false;
        out->image = std::move(image);
        return true;
    }

    // YUV planes: the decoded frame itself when nothing changes, else a scaled copy.
    if (!region && width == in->width && height == in->height && in->format == AV_PIX_FMT_YUV420P) {
        AVFrame *ref = av_frame_clone(in);
        if (!ref)
            return false;
        for (int i = 0; i < 3; ++i) {
            out->planes[i] = ref->data[i];
            out->strides[i] = ref->linesize[i];
        }
        out->planeStorage = std::shared_ptr<const void>(ref, [](const void *p) {
            AVFrame *f = static_cast<AVFrame *>(const_cast<void *>(p));
            av_frame_free(&f);
        });
        return true;
    }
    m_yuv = sws_getCachedContext(m_yuv, src.width, src.height, AVPixelFormat(in->format), width, height,
                                 AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!m_yuv)
        return false;
    // The planes of one picture share one buffer of the processor's pool: the sink's frames give
    // them back, so a running port maps no new memory for them.
    const int yStride = FFALIGN(width, 64);
    const int cStride = FFALIGN((width + 1) / 2, 64);
    const int cHeight = (height + 1) / 2;
    const size_t bytes = size_t(yStride) * size_t(height) + 2 * size_t(cStride) * size_t(cHeight);
    if (!m_yuvPool || bytes != m_yuvPoolBytes) {
        av_buffer_pool_uninit(&m_yuvPool); // frames still out keep their buffers until they go
        m_yuvPool = av_buffer_pool_init(bytes, nullptr);
        m_yuvPoolBytes = m_yuvPool ? bytes : 0;
        if (!m_yuvPool)
            return false;
    }
    AVFrame *scaled = av_frame_alloc();
    if (!scaled)
        return false;
    scaled->format = AV_PIX_FMT_YUV420P;
    scaled->width = width;
    scaled->height = height;
    scaled->buf[0] = av_buffer_pool_get(m_yuvPool);
    if (!scaled->buf[0]) {
        av_frame_free(&scaled);
        return false;
    }
    scaled->data[0] = scaled->buf[0]->data;
    scaled->data[1] = scaled->data[0] + size_t(yStride) * size_t(height);
    scaled->data[2] = scaled->data[1] + size_t(cStride) * size_t(cHeight);
    scaled->linesize[0] = yStride;
    scaled->linesize[1] = scaled->linesize[2] = cStride;
    sws_scale(m_yuv, src.data, src.linesize, 0, src.height, scaled->data, scaled->linesize);
    for (int i = 0; i < 3; ++i) {
        out->planes[i] = scaled->data[i];
        out->strides[i] = scaled->linesize[i];
    }
    out->planeStorage = std::shared_ptr<const void>(scaled, [](const void *p) {
        AVFrame *f = static_cast<AVFrame *>(const_cast<void *>(p));
        av_frame_free(&f);
    });
    return true;
}

bool VispelPictureProcessor::toBgr24(const AVFrame *in, std::vector<uint8_t> *bgr, int32_t *stride)
{
    SwsContext *ctx = sws_getContext(in->width, in->height, AVPixelFormat(in->format), in->width, in->height,
                                     AV_PIX_FMT_BGR24, SWS_BICUBIC | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT, nullptr,
                                     nullptr, nullptr);
    if (!ctx)
        return false;
    *stride = in->width * 3;
    bgr->assign(size_t(*stride) * size_t(in->height), 0);
    uint8_t *dst[4] = {bgr->data(), nullptr, nullptr, nullptr};
    int dstStride[4] = {*stride, 0, 0, 0};
    sws_scale(ctx, in->data, in->linesize, 0, in->height, dst, dstStride);
    sws_freeContext(ctx);
    return true;
}
