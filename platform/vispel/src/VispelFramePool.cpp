#include "VispelFramePool.h"

#include <cstdlib>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/buffer.h>
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
}

namespace {

// One buffer: the block malloc gave, and where the plane starts in it.
void freeBlock(void *block, uint8_t *)
{
    std::free(block);
}

} // namespace

VispelFramePool::~VispelFramePool()
{
    reset();
}

size_t VispelFramePool::offsetFor(uint32_t serial)
{
    return size_t(serial) * kStagger % kPage;
}

void VispelFramePool::attach(AVCodecContext *decoder)
{
    if (!decoder->codec || !(decoder->codec->capabilities & AV_CODEC_CAP_DR1))
        return;
    decoder->opaque = this;
    decoder->get_buffer2 = &VispelFramePool::getBuffer;
    // Our decoders run on one thread each. FFmpeg 5 warns of a custom get_buffer2 whenever frame
    // threading is allowed, even on one thread, so it is not.
    decoder->thread_type &= ~FF_THREAD_FRAME;
}

int VispelFramePool::getBuffer(AVCodecContext *decoder, AVFrame *frame, int flags)
{
    auto *self = static_cast<VispelFramePool *>(decoder->opaque);
    const AVPixFmtDescriptor *desc = av_pix_fmt_desc_get(AVPixelFormat(frame->format));
    if (!self || !desc || decoder->codec_type != AVMEDIA_TYPE_VIDEO
        || (desc->flags & (AV_PIX_FMT_FLAG_HWACCEL | AV_PIX_FMT_FLAG_PAL | AV_PIX_FMT_FLAG_BITSTREAM)))
        return avcodec_default_get_buffer2(decoder, frame, flags);
    return self->fill(decoder, frame, flags);
}

namespace {

AVBufferRef *allocatePlane(void *opaque, size_t size)
{
    auto *serial = static_cast<uint32_t *>(opaque);
    const size_t offset = VispelFramePool::offsetFor((*serial)++);
    // A page more than the plane needs, so that it can start anywhere in the first one.
    void *block = std::aligned_alloc(VispelFramePool::kPage, (size + offset + VispelFramePool::kPage - 1)
                                                                 / VispelFramePool::kPage * VispelFramePool::kPage);
    if (!block)
        return nullptr;
    auto *data = static_cast<uint8_t *>(block) + offset;
    // A decoder may show what a damaged stream left unwritten: never what the block held before.
    std::memset(data, 0, size);
    AVBufferRef *ref = av_buffer_create(data, size, freeBlock, block, 0);
    if (!ref)
        std::free(block);
    return ref;
}

} // namespace

bool VispelFramePool::shape(AVCodecContext *decoder, const AVFrame *frame)
{
    if (frame->width == m_width && frame->height == m_height && frame->format == m_format && m_planes[0].pool)
        return true;
    reset();
    const AVPixelFormat format = AVPixelFormat(frame->format);
    int width = frame->width;
    int height = frame->height;
    int align[AV_NUM_DATA_POINTERS] = {};
    avcodec_align_dimensions2(decoder, &width, &height, align);
    int linesizes[4] = {};
    // Widen until every plane's rows keep the decoder's alignment.
    for (;;) {
        if (av_image_fill_linesizes(linesizes, format, width) < 0)
            return false;
        bool aligned = true;
        for (int i = 0; i < 4; ++i)
            aligned = aligned && (align[i] <= 0 || linesizes[i] % align[i] == 0);
        if (aligned)
            break;
        width += width & ~(width - 1);
    }
    ptrdiff_t strides[4] = {linesizes[0], linesizes[1], linesizes[2], linesizes[3]};
    size_t sizes[4] = {};
    if (av_image_fill_plane_sizes(sizes, format, height, strides) < 0)
        return false;
    for (int i = 0; i < 4; ++i) {
        m_planes[i].linesize = linesizes[i];
        m_planes[i].size = sizes[i];
        if (sizes[i])
            m_planes[i].pool = av_buffer_pool_init2(sizes[i] + kTail, &m_serial, allocatePlane, nullptr);
        if (sizes[i] && !m_planes[i].pool) {
            reset();
            return false;
        }
    }
    m_width = frame->width;
    m_height = frame->height;
    m_format = frame->format;
    return true;
}

int VispelFramePool::fill(AVCodecContext *decoder, AVFrame *frame, int flags)
{
    if (!shape(decoder, frame))
        return avcodec_default_get_buffer2(decoder, frame, flags);
    for (int i = 0; i < 4 && m_planes[i].pool; ++i) {
        frame->buf[i] = av_buffer_pool_get(m_planes[i].pool);
        if (!frame->buf[i]) {
            for (int j = 0; j < i; ++j)
                av_buffer_unref(&frame->buf[j]);
            return AVERROR(ENOMEM);
        }
        frame->data[i] = frame->buf[i]->data;
        frame->linesize[i] = m_planes[i].linesize;
    }
    frame->extended_data = frame->data;
    return 0;
}

void VispelFramePool::reset()
{
    for (Plane &plane : m_planes) {
        av_buffer_pool_uninit(&plane.pool); // freed once the last picture lets go of its buffer
        plane = Plane{};
    }
    m_width = m_height = 0;
    m_format = -1;
}
