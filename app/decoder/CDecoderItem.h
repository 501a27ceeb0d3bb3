#pragma once
// One decoder's screen on the TV wall: a filled rectangle with the decoder's name. In edit mode
// it is moved by dragging and resized by its eight handles; while the mouse is held only a dotted
// outline follows, and on release the screen takes the outline's place and writes its rectangle
// into its scheme window (in memory). Double-click and right-click report the decoder's id.

#include <QGraphicsWidget>
#include <QList>
#include <QRgb>

struct DecoderWnd;
class EResizeFocus;
class QGraphicsRectItem;

class CDecoderItem : public QGraphicsWidget
{
    Q_OBJECT

public:
    enum { Type = UserType + 100 };
    static constexpr QRgb kOnline = 0xFF3187C2;  // rgb(49, 135, 194)
    static constexpr QRgb kOffline = 0xFF7F7F7F; // rgb(127, 127, 127)
    static constexpr double kMinimumSide = 20;

    explicit CDecoderItem(QGraphicsItem *parent = nullptr);
    CDecoderItem(const QString &name, QGraphicsItem *parent = nullptr);
    ~CDecoderItem() override;

    void setWindow(DecoderWnd *wnd);
    DecoderWnd *window() const { return m_wnd; }
    void setEditable(bool editable) { m_editable = editable; }
    bool editable() const { return m_editable; }
    void setColor(QRgb color) { m_color = color; }
    QRgb color() const { return m_color; }
    QString name() const { return m_name; }
    double margin() const { return m_margin; }
    const QList<EResizeFocus *> &handles() const { return m_handles; }
    QGraphicsRectItem *outline() const { return m_outline; }

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    int type() const override { return Type; }
    virtual QStringList mimeTypes() const;

    // The outline rectangle a handle drag gives from the press by (dx, dy); an empty rectangle
    // when a side would fall below the minimum.
    static QRectF resizedOutline(int handle, const QRectF &start, double dx, double dy);
    // Whether an outline (scene coordinates) leaves the wall.
    static bool leavesWall(const QRectF &sceneRect);

signals:
    void doubleClicked(long decId);
    void rightClicked(long decId);

protected:
    void dragEnterEvent(QGraphicsSceneDragDropEvent *event) override;
    void dropEvent(QGraphicsSceneDragDropEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;

private:
    QRectF innerRect() const;
    void setOutline(const QRectF &rect);

    double m_width = 100;
    double m_height = 80;
    double m_margin = 6;
    int m_resizing = 0;
    QList<EResizeFocus *> m_handles;
    EResizeFocus *m_pressedHandle = nullptr;
    QPointF m_lastPos;
    QGraphicsRectItem *m_outline = nullptr;
    QString m_name;
    bool m_editable = false;
    DecoderWnd *m_wnd = nullptr;
    QRgb m_color = kOnline;
};
