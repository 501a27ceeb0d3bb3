#pragma once
// The plate area label's shapes in label pixels and their rules, without a widget: the
// recognition area, the line across it, the two plate-size boxes standing on the line, the
// conversions to and from the block's 0..8192 units, the hit test and the drag limits.

#include <QPoint>
#include <QSize>

#include "config/recognition/LprRecords.h"

class PlateAreaGeometry
{
public:
    enum Hit {
        None = 0,
        LeftEdge = 2,
        RightEdge,
        TopEdge,
        BottomEdge,
        TopLeft,
        BottomLeft,
        TopRight,
        BottomRight,
        InLine
    };

    // Plate widths are pixels of a picture this wide, whatever the snapshot's resolution.
    static constexpr int kReferenceWidth = 1280;

    void setSize(QSize label) { m_size = label; }
    QSize size() const { return m_size; }

    // Area and line from the block's units; the boxes keep their sizes and stand on the line.
    void placeFrom(const PlateRecognitionBlock &block);
    // The two box sizes from plate widths (height a third of the width), then placed.
    void setPlateWidths(int maxWidth, int minWidth);
    // Writes area and line in units into the block; nothing else of it changes.
    void storeInto(PlateRecognitionBlock &block) const;

    Hit hitTest(QPoint p) const;
    // One drag step from a to b of what hit names; false when a limit refuses it (nothing
    // changes then).
    bool drag(Hit hit, QPoint from, QPoint to);

    QPoint areaTopLeft, areaBottomRight, lineStart, lineEnd;
    QPoint maxTopLeft, maxBottomRight, minTopLeft, minBottomRight;
    QSize maxBox, minBox;

private:
    void placeBoxes();
    int toPixelsX(int units) const;
    int toPixelsY(int units) const;
    int toUnitsX(int pixels) const;
    int toUnitsY(int pixels) const;

    QSize m_size;
};
