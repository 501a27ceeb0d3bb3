#pragma once
// The marker of a camera (or device, or alarm device) on a map scene: a picture and a text on a
// translucent dark rounded box that keeps its screen size at every zoom. In edit mode it shows a
// close button and can be moved; every left release then writes its position into its element
// of the map file. While its channel is in alarm its text blinks green and red.

#include <QFontMetrics>
#include <QGraphicsWidget>
#include <QPointF>
#include <QString>
#include <memory>

namespace tinyxml2 {
class XMLElement;
}

class CMapLabelItem : public QGraphicsWidget
{
    Q_OBJECT

public:
    // Blink period of a marker in alarm.
    static constexpr int kBlinkMs = 400;

    // An item that only carries a text (the id), without element.
    CMapLabelItem(const QString &id, bool editable, QGraphicsItem *parent = nullptr);
    // An item of an element of the map file (not owned); kind and text come from the element.
    CMapLabelItem(tinyxml2::XMLElement *element, bool editable, QGraphicsItem *parent = nullptr);

    const QString &id() const { return m_id; }
    void setId(const QString &id) { m_id = id; }
    int kind() const { return m_kind; }
    const QString &text() const { return m_text; }
    bool isEditable() const { return m_editable; }
    // The text colour as a Qt global colour: white at rest, green and red while blinking.
    Qt::GlobalColor textColor() const { return m_textColor; }
    int blinkTimerId() const { return m_timerId; }

    virtual tinyxml2::XMLElement *element() const { return m_element; }
    virtual void loadFromElement();
    virtual QPointF iconPos() const { return QPointF(-8, -18); }
    virtual QRectF textRect() const;
    virtual QRectF closeRect() const;

    void setEditable(bool editable) { m_editable = editable; }
    // The element was destroyed with its map: the item no longer writes into it.
    void forgetElement() { m_element = nullptr; }
    // Connects the item's signals to its scene when that is a map scene.
    void connectToScene();
    // Unlinks the element from its parent and destroys it with its children.
    void removeElement();

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

public slots:
    void start(int unused = 0);
    void stop(int unused = 0);

signals:
    void Clicked(const QString &id);
    void RClicked(const QString &id);
    void DoubleClicked(const QString &id);
    // The close button was pressed.
    void itemRmoved(const QString &id);
    // A left release in edit mode wrote the position into the element.
    void itemMoved();

protected:
    void setText(const QString &text);
    virtual void drawIcon(QPainter *painter);

    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    void init(bool editable);

    QString m_id;
    int m_kind = 1;
    tinyxml2::XMLElement *m_element = nullptr;
    std::unique_ptr<QFontMetrics> m_metrics;
    QString m_text;
    bool m_dragging = false;
    bool m_editable = false;
    bool m_hovered = false;
    QPointF m_pressPos;
    QPointF m_pressScenePos;
    Qt::GlobalColor m_textColor = Qt::white;
    int m_timerId = 0;
};
