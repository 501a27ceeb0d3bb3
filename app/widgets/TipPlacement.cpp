/*
 * Finds a spot for a tip in two independent parts: controlRects() reads the live widgets into
 * global rectangles, and clearSpot() searches with plain geometry. The search first pulls the
 * wanted corner into the screen and returns it if it is clear. Otherwise it scans a grid over the
 * screen for the nearest clear corner.
 */
#include "TipPlacement.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QWidget>
#include <algorithm>

namespace TipPlacement {

namespace {
bool covers(const QRect &tip, const QList<QRect> &controls)
{
    return std::any_of(controls.begin(), controls.end(), [&tip](const QRect &c) { return c.intersects(tip); });
}

// The inner std::max keeps the upper limit from falling below the lower one when the tip is larger
// than the screen, which std::clamp does not allow. On a screen from 0 to 1919, a tip 200 wide
// gets x from 0 to 1720.
QPoint inside(const QRect &screen, const QSize &size, QPoint p)
{
    p.setX(std::clamp(p.x(), screen.left(), std::max(screen.left(), screen.right() + 1 - size.width())));
    p.setY(std::clamp(p.y(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - size.height())));
    return p;
}
} // namespace

QPoint clearSpot(const QRect &screen, const QSize &size, const QPoint &preferred, const QList<QRect> &controls,
                 int step)
{
    const QPoint start = inside(screen, size, preferred);
    if (!covers(QRect(start, size), controls))
        return start;
    // A step of zero or less would divide by zero below or never advance the loops.
    step = std::max(1, step);
    QPoint best = preferred;
    qint64 bestDistance = -1;
    // The grid runs through the wanted place, so a small move aside stays a small one.
    const int left = start.x() - (start.x() - screen.left()) / step * step;
    // With start 100, screen top 0 and step 8, the first row is 100 - 12 * 8 = 4, so the rows hit
    // 100 exactly.
    const int top = start.y() - (start.y() - screen.top()) / step * step;
    for (int y = top; y + size.height() <= screen.bottom() + 1; y += step) {
        for (int x = left; x + size.width() <= screen.right() + 1; x += step) {
            const qint64 dx = x - start.x(), dy = y - start.y();
            const qint64 distance = dx * dx + dy * dy;
            // The cheap distance test comes before the overlap test. On a tie the earlier place
            // stays, the upper one first, then the left one.
            if (bestDistance >= 0 && distance >= bestDistance)
                continue;
            if (!covers(QRect(QPoint(x, y), size), controls)) {
                best = QPoint(x, y);
                bestDistance = distance;
            }
        }
    }
    return best;
}

QList<QRect> controlRects(const QWidget *window)
{
    QList<QRect> rects;
    if (!window || !window->isVisible())
        return rects;
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        // findChildren() also descends into child dialogs, which are windows of their own.
        if (!w->isVisible() || w->window() != window)
            continue;
        if (qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QComboBox *>(w)
            || qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
            || qobject_cast<const QAbstractSlider *>(w) || qobject_cast<const QTabBar *>(w))
            rects.append(QRect(w->mapToGlobal(QPoint(0, 0)), w->size()));
    }
    return rects;
}

} // namespace TipPlacement
