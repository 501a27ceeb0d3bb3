/*
 * Draws one marker and turns mouse input into signals and into changes of its map file element.
 * The id constructor leaves the element null, so such a marker never writes to the document. Every
 * rectangle is derived from the width of the current text, and painting is cached, so each change
 * of text, colour or hover state ends in update(). The marker has to be in its scene before
 * connectToScene() is called, and it reports its own removal instead of deleting itself.
 */
#include "CMapLabelItem.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTimerEvent>
#include <cstdio>

#include <tinyxml2.h>

#include "CMapDocument.h"
#include "CMapScene.h"
#include "core/CGlobalLogic.h"
#include "widgets/CSkin.h"

CMapLabelItem::CMapLabelItem(const QString &id, bool editable, QGraphicsItem *parent)
    : QGraphicsWidget(parent)
    , m_id(id)
{
    init(editable);
    setText(id);
}

// init() comes first because the rectangles need m_metrics. loadFromElement() runs as this class's
// version here, since an override is not reached from a base constructor. The id stays empty until
// setId().
CMapLabelItem::CMapLabelItem(tinyxml2::XMLElement *element, bool editable, QGraphicsItem *parent)
    : QGraphicsWidget(parent)
    , m_element(element)
{
    init(editable);
    setText(QStringLiteral("new item"));
    loadFromElement();
}

void CMapLabelItem::init(bool editable)
{
    m_editable = editable;
    setAcceptHoverEvents(true);
    setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    // The marker keeps its screen size whatever the zoom.
    setFlag(QGraphicsItem::ItemIgnoresTransformations, true);
    m_metrics = std::make_unique<QFontMetrics>(font());
}

void CMapLabelItem::setText(const QString &text)
{
    prepareGeometryChange();
    m_text = text;
    update();
}

// Tags not handled here keep their present kind and text. Kind 0 selects the alarm picture, any
// other kind the camera picture.
void CMapLabelItem::loadFromElement()
{
    if (!m_element)
        return;
    const QByteArray tag(m_element->Name());
    if (tag == "AlarmDev") {
        m_kind = 0;
    } else if (tag == "Camera") {
        m_kind = 1;
        int device = 0, channel = 0;
        // The id holds device and channel: "3_1" gives device 3 and channel 1, shown as channel 2
        // because channels count from 0. A part that does not parse stays 0.
        std::sscanf(CMapDocument::text(m_element, "id").toLatin1().constData(), "%d_%d", &device, &channel);
        Zabrel_DeviceInfo info;
        Zabrel_DeviceInfo::init(&info);
        CGlobalLogic::Instance()->getDeviceInfo(device, &info);
        // The length is bounded by the array, so a name that fills it without a terminator is not
        // read past its end.
        const QString name = QString::fromLocal8Bit(info.Name, qsizetype(strnlen(info.Name, sizeof info.Name)));
        setText(QStringLiteral("%1:%2%3").arg(name, tr("Channel")).arg(channel + 1));
    } else if (tag == "Device") {
        m_kind = 1;
    }
}

QRectF CMapLabelItem::textRect() const
{
    return QRectF(12, -20, m_metrics->horizontalAdvance(m_text), 21);
}

// Outside edit mode the rectangle is empty and contains no point, so a press can't hit the button.
// With a text 100 wide the button spans x 110 to 126, inside the bounds of -10 to 130.
QRectF CMapLabelItem::closeRect() const
{
    if (!m_editable)
        return QRectF(0, 0, 0, 0);
    return QRectF(m_metrics->horizontalAdvance(m_text) + 10, -20, 16, 16);
}

QRectF CMapLabelItem::boundingRect() const
{
    return QRectF(-10, -21, m_metrics->horizontalAdvance(m_text) + 40, 26);
}

// Hit testing uses this ellipse, so the corners of the box don't react to the mouse.
QPainterPath CMapLabelItem::shape() const
{
    QPainterPath path;
    path.addEllipse(boundingRect());
    return path;
}

void CMapLabelItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QRectF r = boundingRect().adjusted(1, 1, -4, -4);
    painter->setPen(Qt::black);
    painter->setBrush(Qt::black);
    painter->setOpacity(0.6);
    // A dragged marker is usually hovered too, so dragging is tested first. The shift also moves
    // the picture and text drawn after it.
    if (m_dragging)
        painter->translate(2, 2);
    else if (m_hovered)
        painter->translate(-2, -2);
    painter->drawRoundedRect(r, 3, 3);
    painter->setOpacity(1);
    drawIcon(painter);
    painter->setFont(font());
    painter->setPen(QColor(m_textColor));
    painter->drawText(textRect(), Qt::AlignLeft | Qt::AlignVCenter, m_text);
    if (m_editable && m_hovered)
        painter->drawPixmap(closeRect().topLeft(), QPixmap(CSkin::picture(QStringLiteral("/buttons/tab_close.png"))));
}

void CMapLabelItem::drawIcon(QPainter *painter)
{
    painter->drawPixmap(iconPos(), QPixmap(m_kind != 0 ? QStringLiteral(":/images/map_camera.png")
                                                       : QStringLiteral(":/images/map_Alarm.png")));
}

void CMapLabelItem::connectToScene()
{
    auto *mapScene = qobject_cast<CMapScene *>(scene());
    if (!mapScene)
        return;
    connect(this, &CMapLabelItem::Clicked, mapScene, &CMapScene::itemClicked);
    connect(this, &CMapLabelItem::DoubleClicked, mapScene, &CMapScene::itemDoubleClicked);
    connect(this, &CMapLabelItem::RClicked, mapScene, &CMapScene::itemRClicked);
    // The scene deletes the item: never inside the item's own mouse handler.
    connect(this, &CMapLabelItem::itemRmoved, mapScene, qOverload<const QString &>(&CMapScene::removeItem),
            Qt::QueuedConnection);
    connect(this, &CMapLabelItem::itemMoved, mapScene, &CMapScene::itemChanged);
}

void CMapLabelItem::removeElement()
{
    if (!m_element)
        return;
    if (tinyxml2::XMLNode *parent = m_element->Parent())
        parent->DeleteChild(m_element);
    else
        m_element->GetDocument()->DeleteNode(m_element);
    m_element = nullptr;
}

// A second start keeps the running timer. The colour changes at the first tick, from white to
// green, and then alternates with red.
void CMapLabelItem::start(int)
{
    if (m_timerId == 0)
        m_timerId = startTimer(kBlinkMs);
}

void CMapLabelItem::stop(int)
{
    if (m_timerId != 0) {
        killTimer(m_timerId);
        m_timerId = 0;
    }
    m_textColor = Qt::white;
    update();
}

void CMapLabelItem::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timerId || m_timerId == 0) {
        QGraphicsWidget::timerEvent(event);
        return;
    }
    m_textColor = m_textColor == Qt::green ? Qt::red : Qt::green;
    update();
}

void CMapLabelItem::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    m_hovered = true;
    update();
    QGraphicsWidget::hoverEnterEvent(event);
}

void CMapLabelItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    m_hovered = false;
    update();
    QGraphicsWidget::hoverLeaveEvent(event);
}

void CMapLabelItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // The press is kept (not handed to the base): the item holds the mouse until the release.
    event->accept();
    if (event->button() == Qt::LeftButton) {
        if (closeRect().contains(event->pos().toPoint())) {
            emit itemRmoved(m_id);
            return;
        }
        m_dragging = m_editable;
        m_pressPos = pos();
        m_pressScenePos = event->scenePos();
        update();
        emit Clicked(m_id);
    } else if (event->button() == Qt::RightButton) {
        emit RClicked(m_id);
    }
}

// The move is measured from the press in scene units, because the item's own coordinates ignore
// the zoom. Pressed at scene x 110 with the item at 100, a mouse at 130 puts the item at 120.
void CMapLabelItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_editable && m_dragging)
        setPos(m_pressPos + (event->scenePos() - m_pressScenePos));
}

void CMapLabelItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    m_dragging = false;
    if (m_editable && event->button() == Qt::LeftButton && m_element) {
        CMapDocument::setText(m_element, "pos", CMapDocument::positionText(pos().toPoint()));
        emit itemMoved();
    }
    update();
}

// The base class would treat a double click as another press, so it is not called and Clicked is
// not emitted again.
void CMapLabelItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit DoubleClicked(m_id);
    update();
}
