#pragma once
// The base of the main windows: resizing of a frameless window by its left, right and bottom
// borders (3 pixels), and the window size kept in the settings when the window goes: its size
// shown normal (a maximized window keeps the size it had before), no larger than its screen's
// room, so that the next start never opens a window past the screen's edges.

#include <QRect>
#include <QSize>
#include <QWidget>

class QScreen;

class CLunvikMainBackWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CLunvikMainBackWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~CLunvikMainBackWidget() override;

    // The border zone of a point of a window rectangle (0 none, 2-9 edges and corners).
    static int zoneAt(const QRect &rect, const QPoint &point);
    // A size brought within the available area of a screen (unchanged without one).
    static QSize fittingSize(const QSize &size, const QScreen *screen);
    // The smallest size a main window opens at: the configured minimum, but never less than
    // the window's layout needs (a minimum of one pixel in config.ini would hide the window),
    // within the screen's room.
    static QSize openingMinimum(const QWidget *window, const QScreen *screen);

    // The window was maximized by filling its screen from the geometry normal; a null rectangle
    // when it is shown normal again.
    void setMaximizedFrom(const QRect &normal) { m_maximizedFrom = normal; }
    // The size the settings keep for the next start.
    QSize sizeToKeep() const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void setZoneCursor(int zone);

    QPoint m_lastPos;
    QSize m_minimumSize;
    bool m_pressed = false;
    int m_zone = 0;
    QRect m_dragRect;
    QRect m_maximizedFrom;
};
