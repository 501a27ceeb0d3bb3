#pragma once
// Where a small always-on-top tip may stand without covering a control of the window below it:
// the rules as functions without widgets, and the collection of a window's controls.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace TipPlacement {

// The top-left corner nearest to `preferred` (kept inside `screen`) at which a tip of `size`
// covers none of `controls`, tried on a grid of `step` pixels; `preferred` itself when it is
// clear, and when no place of the screen is (the tip then stays where it was).
QPoint clearSpot(const QRect &screen, const QSize &size, const QPoint &preferred, const QList<QRect> &controls,
                 int step = 8);

// The global rectangles of the visible controls the operator works with (buttons, lists, edits,
// spin boxes, sliders, item views' viewports aside) inside `window`.
QList<QRect> controlRects(const QWidget *window);

} // namespace TipPlacement
