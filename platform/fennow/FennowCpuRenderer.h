#pragma once
// Draws a view on the CPU: every output pixel samples the picture at its mapped point
// (bilinear, each plane at its own resolution) and turns BT.601 limited-range YUV into RGB.

#include <QImage>

#include "FennowPicture.h"

namespace Fennow {

class CpuRenderer
{
public:
    // The output picture (QImage::Format_RGB32, the map's size); black where the map shows
    // nothing.
    static QImage render(const PixelMap &map, const Picture &picture);
};

} // namespace Fennow
