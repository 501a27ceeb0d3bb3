#pragma once
// A rectangle on a camera picture in the device's units: 8192 stands for the full width or
// height of the picture as shown, so the whole picture is (0, 0, 8192, 8192). The face
// detection rectangle and the plate recognition area both have this layout.
//
// The conversions between the units and the pixels of a label that shows the picture, and the
// rectangle a drag leaves, are pure functions here; the area editor only shows and forwards.

#include <QPoint>
#include <QSize>
#include <cstdint>

struct DetectAreaRect
{
    int32_t x, y, width, height;
};
static_assert(sizeof(DetectAreaRect) == 16, "DetectAreaRect is 16 bytes");

inline bool operator==(const DetectAreaRect &a, const DetectAreaRect &b)
{
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

namespace DetectArea {

constexpr int kFull = 8192;
// A drag that moves less than this in both directions leaves the area as it was.
constexpr int kDragThreshold = 5;

struct Corners
{
    QPoint topLeft, bottomRight;
};

// The corners of an area on a label of the given size (products divided in floating point and
// truncated toward zero). The area is drawn as the device sent it, even out of range.
Corners toLabel(const DetectAreaRect &area, const QSize &label);

// The area between two corners of a drag on a label: each corner is kept on the label, the
// rectangle is normalised (a drag up or left gives the same area as one down or right), and the
// result lies within 0 to 8192. An empty label gives an empty area.
DetectAreaRect fromDrag(const QPoint &press, const QPoint &release, const QSize &label);

// Whether a drag from press to release moved far enough to count.
inline bool dragCounts(const QPoint &press, const QPoint &release)
{
    const QPoint d = release - press;
    return qAbs(d.x()) >= kDragThreshold || qAbs(d.y()) >= kDragThreshold;
}

} // namespace DetectArea
