#pragma once
// Draws a view on the CPU: every output pixel samples the picture at its mapped point
// (bilinear, each plane at its own resolution, pixel centres at +0.5, weights in 1/256) and
// turns BT.601 limited-range YUV into RGB. The map is turned into sampling taps (plane offsets
// and weights) once for each map and picture size, so a picture costs integer work only.

#include <QImage>
#include <vector>

#include "FennowPicture.h"
#include "RecycledImages.h"

namespace Fennow {

class CpuRenderer
{
public:
    // The output picture (QImage::Format_RGB32, the map's size); black where the map shows
    // nothing. mapChanged: the map is not the one of the last call.
    QImage render(const PixelMap &map, const Picture &picture, bool mapChanged);

private:
    struct Tap
    {
        int32_t luma = -1;                                       // offset of the top-left luma sample; -1 shows nothing
        int32_t chroma = 0;                                      // offset of the top-left chroma sample
        uint16_t lumaX = 0, lumaY = 0, chromaX = 0, chromaY = 0; // weights of the right and lower samples, 0-256
    };
    void compile(const PixelMap &map, const Picture &picture);

    std::vector<Tap> m_taps;
    // The outputs, back once the window dropped them: a cell holds four at once (the one
    // painted, three waiting) besides the one being made.
    RecycledImages m_images{5};
    int m_pictureWidth = 0;
    int m_pictureHeight = 0;
};

} // namespace Fennow
