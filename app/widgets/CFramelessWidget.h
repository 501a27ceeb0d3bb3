#pragma once
// A frameless panel inside its parent that the user moves and resizes with the mouse, kept
// within a limiting rectangle of the parent; optionally with a small close button.

#include <QRect>
#include <QWidget>

class QToolButton;

class CFramelessWidget : public QWidget
{
    Q_OBJECT

public:
    CFramelessWidget(const QRect &limit, QWidget *parent = nullptr, bool withCloseButton = false);

    // The cursor shape of a point of the panel and the resize direction it gives
    // (0 move, 1 left, 2 right, 3 top, 4 bottom, 6 bottom-left, 7 bottom-right, 8 top-right).
    static Qt::CursorShape hitTest(int x, int y, int w, int h, int *direction);
    QRect limit() const { return m_limit; }
    void setLimit(const QRect &limit) { m_limit = limit; }
    QToolButton *closeButton() const { return m_closeButton; }

public slots:
    void onClose();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void moveByDrag(const QPoint &global);
    void resizeByDrag(const QPoint &global);

    QRect m_limit;
    QToolButton *m_closeButton = nullptr;
    bool m_pressed = false;
    int m_zone = Qt::ArrowCursor;
    int m_direction = 0;
    QPoint m_pressGlobal;
    QPoint m_pressPos;
    QRect m_pressGeometry;
};
