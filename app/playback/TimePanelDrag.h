#pragma once
// What the time panel makes of the mouse over its ruler and bars, without widgets: every move
// adds to the drag distance since the last press, a move with only the left button held drags
// the ruler by its step, and a release within kClickPixels of net horizontal movement is a
// click. A wheel step away from the user zooms out, towards the user zooms in.

#include <QPoint>
#include <cstdlib>

class TimePanelDrag
{
public:
    static constexpr int kClickPixels = 5;

    void press(QPoint at)
    {
        m_last = at;
        m_distance = 0;
    }
    // The step of this move; the caller scrolls the ruler by it when only the left button is held.
    int move(QPoint at)
    {
        const int dx = at.x() - m_last.x();
        m_distance += dx;
        m_last = at;
        return dx;
    }
    bool releaseIsClick() const { return std::abs(m_distance) < kClickPixels; }
    QPoint lastPosition() const { return m_last; }
    double distance() const { return m_distance; }

    // +1 zoom out, -1 zoom in, from the wheel's angle delta.
    static int zoomStep(int angleDelta) { return angleDelta / 8 > 0 ? 1 : -1; }

private:
    QPoint m_last;
    double m_distance = 0;
};
