#pragma once
// Rounded window shapes: the one-bit mask of a rectangle whose corners are quarter circles of
// radius r, used by every frameless window of the program.

#include <QBitmap>
#include <QPainterPath>
#include <QSize>

class QWidget;

namespace WindowShape {
// The path from (r, 0) counter-clockwise through the four corner arcs.
QPainterPath roundedPath(const QSize &size, int r);
QBitmap roundedMask(const QSize &size, int r);
// Sets the rounded mask of the widget's current size.
void applyRoundedMask(QWidget *widget, int r);
} // namespace WindowShape
