#include "DetectArea.h"

#include <algorithm>

namespace {
// extent * value / 8192 in floating point, truncated toward zero.
int toPixels(int extent, int32_t value)
{
    return int(double(int64_t(extent) * value) / DetectArea::kFull);
}

int toUnits(int pixels, int extent)
{
    return int(double(int64_t(pixels) * DetectArea::kFull) / extent);
}
} // namespace

DetectArea::Corners DetectArea::toLabel(const DetectAreaRect &area, const QSize &label)
{
    const int left = toPixels(label.width(), area.x);
    const int top = toPixels(label.height(), area.y);
    return {QPoint(left, top),
            QPoint(left + toPixels(label.width(), area.width), top + toPixels(label.height(), area.height))};
}

DetectAreaRect DetectArea::fromDrag(const QPoint &press, const QPoint &release, const QSize &label)
{
    const int w = label.width(), h = label.height();
    if (w <= 0 || h <= 0)
        return {0, 0, 0, 0};
    const int x1 = std::clamp(press.x(), 0, w), x2 = std::clamp(release.x(), 0, w);
    const int y1 = std::clamp(press.y(), 0, h), y2 = std::clamp(release.y(), 0, h);
    const int left = std::min(x1, x2), top = std::min(y1, y2);
    return {toUnits(left, w), toUnits(top, h), toUnits(std::max(x1, x2) - left, w), toUnits(std::max(y1, y2) - top, h)};
}
