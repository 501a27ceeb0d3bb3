#pragma once
// The decoder's picture buffers, from pools of our own. malloc serves each plane of a 1080p
// picture by a mapping of its own (the allocator's threshold is fixed low for the memory trim),
// so every plane of every picture would start at one offset into its page. Motion compensation
// reads a reference plane and writes the new one at the same offsets, and loads and stores whose
// addresses agree in their low twelve bits wait on each other: the decoder paid 1.5-2 % of its CPU
// for it. Here every plane of every buffer starts at an offset of its own, a step of kStagger
// bytes from the last one, within a page.
//
// attach() makes a decoder take its pictures from the pool (before avcodec_open2); the pool must
// outlive the decoder's use of it, and the buffers a picture holds outlive both: each pool is
// freed once its last buffer is given back. Formats the pool does not lay out (hardware, palette)
// fall back to FFmpeg's own buffers.

#include <cstddef>
#include <cstdint>

struct AVBufferPool;
struct AVCodecContext;
struct AVFrame;

class VispelFramePool
{
public:
    VispelFramePool() = default;
    ~VispelFramePool();
    VispelFramePool(const VispelFramePool &) = delete;
    VispelFramePool &operator=(const VispelFramePool &) = delete;

    void attach(AVCodecContext *decoder);
    // Lets go of the buffers no picture holds (after the decoder is freed).
    void reset();

    // Where the n-th buffer's data starts, in bytes past a page's start.
    static size_t offsetFor(uint32_t serial);

    static constexpr size_t kPage = 4096;
    static constexpr size_t kStagger = 7 * 64; // odd count of 64-byte lines: 64 offsets before one repeats
    // Beyond each plane: what the decoder's vector code may read past its last row.
    static constexpr size_t kTail = 128;

private:
    static int getBuffer(AVCodecContext *decoder, AVFrame *frame, int flags);
    int fill(AVCodecContext *decoder, AVFrame *frame, int flags);
    bool shape(AVCodecContext *decoder, const AVFrame *frame);

    struct Plane
    {
        AVBufferPool *pool = nullptr;
        size_t size = 0;
        int linesize = 0;
    };
    Plane m_planes[4];
    int m_width = 0;
    int m_height = 0;
    int m_format = -1;
    uint32_t m_serial = 0; // the decode thread's alone: FFmpeg asks for buffers on it
};
