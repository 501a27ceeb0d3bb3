#pragma once
// The base of the main windows: resizing of a frameless window by its left, right and bottom
// borders (3 pixels), and the window size kept in the settings when the window goes.

#include <QRect>
#include <QWidget>

class CLunvikMainBackWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CLunvikMainBackWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~CLunvikMainBackWidget() override;

    // The border zone of a point of a window rectangle (0 none, 2-9 edges and corners).
    static int zoneAt(const QRect &rect, const QPoint &point);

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
};
