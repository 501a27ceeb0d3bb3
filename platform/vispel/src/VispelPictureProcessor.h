#pragma once
// Per-port picture work after decoding: colour, display region, scaling to the sink's format,
// and the 24-bit conversion of snapshots.

#include <cstdint>
#include <vector>

#include "RecycledImages.h"
#include "Vispel.h"
#include "VispelRgbScaler.h"
#include "zabrel_framesink.h"

struct AVBufferPool;
struct AVFrame;
struct SwsContext;

struct VispelColour
{
    int32_t brightness = 64; // 0-128, 64 leaves the picture as decoded
    int32_t contrast = 64;
    int32_t saturation = 64;
    int32_t hue = 64;
    bool isNeutral() const { return brightness == 64 && contrast == 64 && saturation == 64 && hue == 64; }
};

class VispelPictureProcessor
{
public:
    VispelPictureProcessor() = default;
    ~VispelPictureProcessor();
    VispelPictureProcessor(const VispelPictureProcessor &) = delete;
    VispelPictureProcessor &operator=(const VispelPictureProcessor &) = delete;

    // A new frame with the colour applied (planar YUV only), or a new reference when neutral.
    static AVFrame *withColour(const AVFrame *in, const VispelColour &colour);

    // Converts (the region of) in to what format asks; fills the picture fields of out.
    bool convert(const AVFrame *in, const VispelRect *region, const ZabrelSinkFormat &format, ZabrelVideoFrame *out);

    // Gives back the scalers and the recycled pictures (a closed port keeps nothing).
    void release();

    // Whole picture as bottom-up-ready BGR24 rows (top row first).
    static bool toBgr24(const AVFrame *in, std::vector<uint8_t> *bgr, int32_t *stride);

private:
    VispelRgbScaler m_rgb;
    // The RGB32 pictures, back once no frame handed out uses them: as many as a cell holds at
    // once (the one painted, three waiting) and the one being made.
    RecycledImages m_images{5};
    SwsContext *m_yuv = nullptr;
    AVBufferPool *m_yuvPool = nullptr; // scaled YUV pictures
    size_t m_yuvPoolBytes = 0;
};
