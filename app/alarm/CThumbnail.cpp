/*
 * Maps between scene positions and a small box through one factor per axis. The box height is set
 * first, then the picture, which fixes the factors; zoom, view centre and dots are converted with
 * the values in force at that moment. Frame and dots are therefore stored in box coordinates and
 * must be supplied again after a new picture. Mouse input goes the other way and leaves as
 * translateto.
 */
#include "CThumbnail.h"

#include <QAbstractScrollArea>
#include <QGraphicsWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

CThumbnail::CThumbnail(QWidget *parent)
    : QWidget(parent)
{
    reset();
}

void CThumbnail::setFrame(int w, int h)
{
    m_corners[0] = QPoint(0, 0);
    m_corners[1] = QPoint(w, 0);
    m_corners[2] = QPoint(w, h);
    m_corners[3] = QPoint(0, h);
}

// Also run by the constructor, when the toggle doesn't exist yet; later resets reuse it.
// setChecked() doesn't emit clicked, so the folded size is set here directly.
void CThumbnail::reset()
{
    setFixedSize(15, 15);
    m_w = 200;
    m_h = 150;
    m_zoom = 1;
    m_xFactor = 1;
    m_yFactor = 1;
    setFrame(m_w, m_h);
    m_offset = QPoint(0, 0);
    m_dots.clear();
    if (!m_toggle) {
        m_toggle = new QToolButton(this);
        m_toggle->setCheckable(true);
        m_toggle->setFixedSize(15, 15);
        m_toggle->setStyleSheet(QStringLiteral("QToolButton{border:0px;background-image:url(:/images/topleft.png)}"
                                               "QToolButton:checked{background-image:url(:/images/bottomright.png)}"));
        connect(m_toggle, &QToolButton::clicked, this, &CThumbnail::showHide);
    }
    m_toggle->setChecked(false);
}

void CThumbnail::setMapPixmap(const QPixmap *picture)
{
    if (!picture || picture->isNull()) {
        m_picture = QPixmap();
        reset();
        update();
        return;
    }
    m_picture = picture->scaled(m_w, m_h, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // A 1000 x 600 picture in a 200 x 150 box gives factors 0.2 and 0.25, so scene point 500,200
    // becomes 100,50.
    m_xFactor = double(m_w) / picture->width();
    m_yFactor = double(m_h) / picture->height();
    update();
}

void CThumbnail::setAspectRatio(double ratio)
{
    m_h = int(m_w * ratio);
}

// The frame shrinks as the zoom grows: zoom 2 in a 200 x 150 box gives 100 x 75. Below 1 it covers
// the whole box.
void CThumbnail::scaled(double zoom)
{
    if (m_picture.isNull())
        return;
    m_zoom = zoom;
    if (zoom < 1)
        setFrame(m_w, m_h);
    else
        setFrame(int(m_w / zoom), int(m_h / zoom));
    update();
}

// The point is the centre of the frame, whose size comes from scaled(), so that call goes first.
// With factor 0.2 and a frame 100 wide, x 500 gives an offset of 50.
void CThumbnail::translate(int x, int y)
{
    if (m_zoom < 1 || m_picture.isNull()) {
        m_offset = QPoint(0, 0);
    } else {
        const QSize frame = frameSize();
        m_offset = QPoint(int(x * m_xFactor - frame.width() / 2), int(y * m_yFactor - frame.height() / 2));
    }
    update();
}

void CThumbnail::showHide(bool on)
{
    if (on) {
        // The frame's right and bottom lines lie at m_w and m_h, which takes one pixel more.
        setFixedSize(m_w + 1, m_h + 1);
    } else {
        setFixedSize(15, 15);
        hide();
        show();
    }
}

void CThumbnail::refreshItems(const QMap<QString, QGraphicsWidget *> &items)
{
    m_dots.clear();
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        if (it.value())
            m_dots.append(toThumbnail(it.value()->pos().toPoint()));
    }
}

void CThumbnail::updateItems(QMap<QString, QGraphicsWidget *> &items)
{
    refreshItems(items);
    update();
}

QPoint CThumbnail::toScene(QPoint pos) const
{
    return QPoint(int(pos.x() / m_xFactor), int(pos.y() / m_yFactor));
}

QPoint CThumbnail::toThumbnail(QPoint pos) const
{
    return QPoint(int(pos.x() * m_xFactor), int(pos.y() * m_yFactor));
}

void CThumbnail::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (!m_picture.isNull())
        p.drawPixmap(QRect(0, 0, m_w, m_h), m_picture);
    p.translate(m_offset);
    p.setPen(QPen(Qt::green, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(m_corners, 4);
    // The shift is undone because the dots are already in box coordinates.
    p.translate(-m_offset);
    p.setPen(QPen(Qt::red, 3));
    for (const QPoint &dot : std::as_const(m_dots))
        p.drawEllipse(dot, 3, 3);
}

void CThumbnail::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit translateto(toScene(event->position().toPoint()));
}

void CThumbnail::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        emit translateto(toScene(event->position().toPoint()));
}

// Each size change moves the widget back into the corner. For a scroll area the viewport is
// measured, which leaves out the scroll bars.
void CThumbnail::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    QWidget *parent = parentWidget();
    if (!parent)
        return;
    auto *area = qobject_cast<QAbstractScrollArea *>(parent);
    const QSize outer = area ? area->viewport()->size() : parent->size();
    move(outer.width() - width(), outer.height() - height());
}
