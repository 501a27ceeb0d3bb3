#pragma once
// Scales and converts a decoded picture (or a window of it) to a BGRA picture of the cell's size.
// 4:2:0 pictures take the cheapest method that bench_scaler measured at a GPU's quality for the
// scale factor (libyuv or libswscale); every other pixel format goes through libswscale, bilinear.
// One scaler per port: its intermediate buffers and swscale context are reused picture after
// picture, so a running port allocates nothing here.

#include <cstddef>
#include <cstdint>

struct SwsContext;

class VispelRgbScaler
{
public:
    enum class Method {
        ScaleThenConvert,    // libyuv scales the three planes (bilinear) to the cell's size, then
                             // I444ToARGB: the chroma interpolated for every pixel
        ScaleBoxThenConvert, // the same with libyuv's box (area) filter
        ConvertThenScale,    // libyuv I420ToARGB at the picture's size (chroma interpolated), then
                             // ARGBScale (bilinear)
        HalveThenScale,      // libyuv halves each plane's height (two rows to one) while the cell is
                             // less than half as tall, then ScaleThenConvert
        Swscale,             // libswscale, bilinear
        SwscaleArea,         // libswscale, area
    };

    struct Source
    {
        const uint8_t *const *data; // planes
        const int *linesize;
        int width;
        int height;
        int format; // AVPixelFormat
    };

    VispelRgbScaler() = default;
    ~VispelRgbScaler();
    VispelRgbScaler(const VispelRgbScaler &) = delete;
    VispelRgbScaler &operator=(const VispelRgbScaler &) = delete;

    // The method for a picture of this format and size shown at this size.
    static Method choose(int format, int sourceWidth, int sourceHeight, int width, int height);

    // Writes the BGRA picture (alpha 255) to dst; false when the sizes or the format cannot be done.
    bool scale(const Source &source, uint8_t *dst, int dstStride, int width, int height);
    bool scale(Method method, const Source &source, uint8_t *dst, int dstStride, int width, int height);

    // Gives back the buffers and the swscale context.
    void release();

private:
    static size_t planeBytes(int width, int height);
    // How often a plane's height halves until it is less than twice the cell's.
    static int halvings(int height, int cellHeight);
    // The plane with its height halved `times` times (bilinear): the plane itself for none, else
    // the halved one in scratch.
    static const uint8_t *halved(const uint8_t *plane, int stride, int width, int *height, int *halvedStride,
                                 int times, uint8_t *scratch);
    bool scaleThenConvert(const uint8_t *const *s, const int *ls, int sourceWidth, int sourceHeight, uint8_t *dst,
                          int dstStride, int width, int height, int filter, bool halve);
    uint8_t *buffer(size_t bytes);

    SwsContext *m_sws = nullptr;
    uint8_t *m_buffer = nullptr; // scaled planes or the full-size BGRA picture
    size_t m_bufferBytes = 0;
};
