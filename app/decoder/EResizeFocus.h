#pragma once
// One of the eight resize handles of a TV-wall screen: a small black square, child of its
// screen, placed at a corner or an edge middle (index 0 top middle, then clockwise to 7 top left).

#include <QGraphicsRectItem>

class EResizeFocus : public QGraphicsRectItem
{
public:
    enum { Type = UserType + 1 };

    EResizeFocus(double size, int index, QGraphicsItem *parent);
    EResizeFocus(int index, QGraphicsItem *parent);
    ~EResizeFocus() override;

    int type() const override { return Type; }
    int index() const { return m_index; }
    // Places the handle after its index from the parent's bounding rectangle.
    void updatePos();
    // The handle's top-left for a screen of width w and height h and handles of size s.
    static QPointF placeFor(int index, double w, double h, double s);
    static Qt::CursorShape cursorFor(int index);

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;

private:
    int m_index;
    double m_size;
};
