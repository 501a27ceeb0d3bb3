/*
 * Shows a decoder as a screen on the TV wall and lets the user move or resize it in edit mode. A
 * press creates a dotted outline, moves change only that outline, and the release gives its
 * geometry to the item and writes it into the DecoderWnd set by setWindow(). Clicks are reported
 * by signals carrying the device id, so an item without a DecoderWnd reports none.
 */
#include "CDecoderItem.h"

#include <QBrush>
#include <QCursor>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPen>
#include <QStyleOptionGraphicsItem>

#include "DecoderProgram.h"
#include "EResizeFocus.h"
#include "ItemModelDrag.h"

CDecoderItem::CDecoderItem(QGraphicsItem *parent)
    : CDecoderItem(QString(), parent)
{
}

CDecoderItem::CDecoderItem(const QString &name, QGraphicsItem *parent)
    : QGraphicsWidget(parent)
    , m_name(name)
{
    setFlags(ItemIsMovable | ItemIsSelectable | ItemIsFocusable);
    setAcceptDrops(true);
    setAcceptHoverEvents(true);
    // Later children lie above earlier ones, so this order decides which handle is hit where two
    // overlap.
    for (int index : {0, 1, 7, 4, 3, 5, 2, 6})
        m_handles.append(new EResizeFocus(m_margin, index, this));
}

CDecoderItem::~CDecoderItem() = default;

// Keeps the pointer without owning it, and a later release writes through it, so the DecoderWnd
// must outlive its use here. Null leaves the item unchanged.
void CDecoderItem::setWindow(DecoderWnd *wnd)
{
    if (!wnd)
        return;
    // Must come before the size changes: the scene still has the old boundingRect() on file.
    prepareGeometryChange();
    m_wnd = wnd;
    m_name = wnd->name;
    m_color = kOnline;
    m_width = wnd->rect.width();
    m_height = wnd->rect.height();
    setPos(wnd->rect.topLeft());
}

QRectF CDecoderItem::boundingRect() const
{
    return QRectF(0, 0, m_width, m_height);
}

QPainterPath CDecoderItem::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

QRectF CDecoderItem::innerRect() const
{
    return QRectF(m_margin, m_margin, m_width - 2 * m_margin, m_height - 2 * m_margin);
}

QStringList CDecoderItem::mimeTypes() const
{
    return {ItemModelDrag::mimeType()};
}

void CDecoderItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    painter->save();
    painter->setPen(QPen(Qt::white));
    const QRect drawn(static_cast<int>(m_margin), static_cast<int>(m_margin), static_cast<int>(m_width - 2 * m_margin),
                      static_cast<int>(m_height - 2 * m_margin));
    painter->fillRect(drawn, QColor::fromRgb(m_color));
    painter->drawRect(drawn);
    painter->drawText(option->rect, Qt::AlignCenter, m_name);
    painter->restore();
    // Handles are placed and shown while painting, so a new size or selection needs only a repaint
    // to bring them up to date.
    const bool show = (option->state & QStyle::State_Selected) && m_editable;
    for (EResizeFocus *handle : m_handles) {
        handle->updatePos();
        handle->setVisible(show);
    }
}

// Moves the edges that belong to the handle: 0 is the top, then clockwise to 7, the top left
// corner. From (5, 5, 100, 80), handle 7 dragged by (10, -20) gives (15, -15, 90, 100). A side
// below kMinimumSide gives an empty rectangle, which mouseMoveEvent() ignores.
QRectF CDecoderItem::resizedOutline(int handle, const QRectF &start, double dx, double dy)
{
    double x = start.x(), y = start.y(), w = start.width(), h = start.height();
    switch (handle) {
    case 0:
        y += dy;
        h -= dy;
        break;
    case 1:
        y += dy;
        w += dx;
        h -= dy;
        break;
    case 2:
        w += dx;
        break;
    case 3:
        w += dx;
        h += dy;
        break;
    case 4:
        h += dy;
        break;
    case 5:
        x += dx;
        w -= dx;
        h += dy;
        break;
    case 6:
        x += dx;
        w -= dx;
        break;
    case 7:
        x += dx;
        y += dy;
        w -= dx;
        h -= dy;
        break;
    default:
        break;
    }
    if (w < kMinimumSide || h < kMinimumSide)
        return QRectF();
    return QRectF(x, y, w, h);
}

bool CDecoderItem::leavesWall(const QRectF &sceneRect)
{
    const QRect r = sceneRect.toRect();
    // left() + width() is used because QRect::right() is one less; a screen ending exactly on the
    // wall's edge is still inside.
    return r.left() < 0 || r.top() < 0 || r.left() + r.width() > kTVWallWidth || r.top() + r.height() > kTVWallHeight;
}

// Tries the new rectangle and puts the old one back if it leaves the wall: the step is dropped
// whole, not shortened to fit.
void CDecoderItem::setOutline(const QRectF &rect)
{
    const QRectF before = m_outline->rect();
    m_outline->setRect(rect);
    if (leavesWall(m_outline->mapRectToScene(m_outline->boundingRect())))
        m_outline->setRect(before);
}

void CDecoderItem::dragEnterEvent(QGraphicsSceneDragDropEvent *event)
{
    event->setAccepted(m_editable);
}

void CDecoderItem::dropEvent(QGraphicsSceneDragDropEvent *event)
{
    event->accept();
}

void CDecoderItem::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    setCursor(m_editable ? Qt::SizeAllCursor : Qt::ArrowCursor);
    QGraphicsWidget::hoverEnterEvent(event);
}

void CDecoderItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_editable) {
        // A right press is taken so that its release reaches this screen.
        if (event->button() == Qt::RightButton)
            event->accept();
        return;
    }
    m_pressedHandle = nullptr;
    if (scene()) {
        // Only the topmost item under the cursor is looked at; unless it is a visible handle, the
        // press starts a move.
        for (QGraphicsItem *item : scene()->items(event->scenePos())) {
            if (item->type() == EResizeFocus::Type && item->isVisible())
                m_pressedHandle = static_cast<EResizeFocus *>(item);
            break;
        }
    }
    m_resizing = m_pressedHandle ? 1 : 0;
    m_lastPos = event->scenePos();
    delete m_outline;
    m_outline = new QGraphicsRectItem(innerRect(), this);
    m_outline->setPen(QPen(Qt::white, 1, Qt::DotLine));
    // The base class handles selection on a press that may become a move; pressing a handle leaves
    // the selection alone.
    if (!m_resizing)
        QGraphicsWidget::mousePressEvent(event);
    event->accept();
}

void CDecoderItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (!m_editable || !m_outline || !(event->buttons() & Qt::LeftButton))
        return;
    const QPointF now = event->scenePos();
    const double dx = now.x() - m_lastPos.x(), dy = now.y() - m_lastPos.y();
    if (m_resizing) {
        // A resize measures from the press point against the unchanged innerRect(), so m_lastPos
        // stays put; a move adds steps to the outline. For cursor steps of 10 and 5, the resize
        // sees dx 10 and then 15, the move 10 and then 5.
        const QRectF r = resizedOutline(m_pressedHandle->index(), innerRect(), dx, dy);
        if (!r.isEmpty())
            setOutline(r);
    } else {
        setOutline(m_outline->rect().translated(dx, dy));
        m_lastPos = now;
    }
}

void CDecoderItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        if (m_wnd)
            emit rightClicked(m_wnd->devID);
        return;
    }
    if (event->button() != Qt::LeftButton || !m_editable || !m_outline) {
        QGraphicsWidget::mouseReleaseEvent(event);
        return;
    }
    const QRectF oldScene = mapRectToScene(boundingRect());
    const QRectF o = m_outline->rect();
    prepareGeometryChange();
    // The outline follows the inner rectangle, so the margin is added back on both sides; a click
    // without movement thus gives the same size and position.
    m_width = o.width() + 2 * m_margin;
    m_height = o.height() + 2 * m_margin;
    setPos(mapToScene(QPointF(o.left() - m_margin, o.top() - m_margin)));
    delete m_outline;
    m_outline = nullptr;
    if (m_resizing && scene())
        scene()->update(oldScene);
    // The casts cut fractions off, so a width of 120.8 is stored as 120 while the item keeps
    // 120.8.
    if (m_wnd)
        m_wnd->rect = QRect(int(pos().x()), int(pos().y()), int(m_width), int(m_height));
    m_pressedHandle = nullptr;
    m_resizing = 0;
    update();
}

// Works outside edit mode too, unlike moving and resizing.
void CDecoderItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsWidget::mouseDoubleClickEvent(event);
    if (m_wnd)
        emit doubleClicked(m_wnd->devID);
}
