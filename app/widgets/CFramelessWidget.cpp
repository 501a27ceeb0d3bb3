/*
 * Lets the mouse move or resize a panel in two phases. While no left press is active, each move
 * passes through hitTest, which picks the cursor, the zone and the direction. A left press then
 * records the pointer and the geometry, and the following moves either shift or resize the panel
 * from those recorded values until the release. The limit rectangle is in the parent's
 * coordinates, as the panel's own geometry is.
 */
#include "CFramelessWidget.h"

#include <QMouseEvent>
#include <QToolButton>

#include "CSkin.h"

namespace {
constexpr int kBand = 3;
constexpr int kMinimum = 25;
} // namespace

CFramelessWidget::CFramelessWidget(const QRect &limit, QWidget *parent, bool withCloseButton)
    : QWidget(parent)
    , m_limit(limit)
{
    // Without tracking, Qt sends moves only while a button is held, and no zone would be chosen
    // before the press.
    setMouseTracking(true);
    if (withCloseButton) {
        m_closeButton = new QToolButton(this);
        m_closeButton->setFixedSize(20, 20);
        m_closeButton->setStyleSheet(
            QStringLiteral("QToolButton{border:0px;border-image:url(%1/buttons/sys_cls.png)}").arg(CSkin::skinPath()));
        connect(m_closeButton, &QToolButton::clicked, this, &CFramelessWidget::onClose);
    }
    setGeometry(limit.left(), limit.top(), 100, 100);
}

// A band of 3 pixels along the border resizes, the rest moves. In a 100 x 100 panel (2, 50) gives
// 1, (50, 98) gives 4 and (98, 98) gives 7; the top-left corner, such as (1, 1), matches no branch
// and so moves the panel.
Qt::CursorShape CFramelessWidget::hitTest(int x, int y, int w, int h, int *direction)
{
    int dir = 0;
    Qt::CursorShape shape = Qt::SizeAllCursor;
    if ((x <= kBand || x >= w - kBand) && y >= kBand && y <= h - kBand) {
        shape = Qt::SizeHorCursor;
        dir = x <= kBand ? 1 : 2;
    } else if ((y <= kBand || y >= h - kBand) && x >= kBand && x <= w - kBand) {
        shape = Qt::SizeVerCursor;
        dir = y <= kBand ? 3 : 4;
    } else if (x >= w - kBand && y >= h - kBand) {
        shape = Qt::SizeFDiagCursor;
        dir = 7;
    } else if (x <= kBand && y >= h - kBand) {
        shape = Qt::SizeBDiagCursor;
        dir = 6;
    } else if (x >= w - kBand && y <= kBand) {
        shape = Qt::SizeBDiagCursor;
        dir = 8;
    }
    if (direction)
        *direction = dir;
    return shape;
}

void CFramelessWidget::onClose()
{
    // Qt::WA_DeleteOnClose isn't set here, so by default closing only hides the panel.
    close();
}

void CFramelessWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = true;
    m_pressGlobal = event->globalPosition().toPoint();
    m_pressPos = pos();
    m_pressGeometry = geometry();
}

void CFramelessWidget::mouseMoveEvent(QMouseEvent *event)
{
    // During a drag the zone and direction aren't worked out again, so a resize stays a resize
    // when the pointer leaves the border band.
    if (!m_pressed) {
        const Qt::CursorShape shape = hitTest(event->pos().x(), event->pos().y(), width(), height(), &m_direction);
        m_zone = shape;
        setCursor(shape);
        return;
    }
    if (m_zone == Qt::SizeAllCursor)
        moveByDrag(event->globalPosition().toPoint());
    else
        resizeByDrag(event->globalPosition().toPoint());
}

void CFramelessWidget::mouseReleaseEvent(QMouseEvent *)
{
    m_pressed = false;
    setCursor(Qt::ArrowCursor);
    m_zone = Qt::ArrowCursor;
    m_pressGeometry = geometry();
}

void CFramelessWidget::leaveEvent(QEvent *)
{
    setCursor(Qt::ArrowCursor);
}

void CFramelessWidget::resizeEvent(QResizeEvent *event)
{
    if (m_closeButton)
        m_closeButton->move(0, 0);
    QWidget::resizeEvent(event);
}

void CFramelessWidget::moveByDrag(const QPoint &global)
{
    // Only the difference of two global points is used, so it can be added to a position in the
    // parent's coordinates.
    const QPoint d = global - m_pressGlobal;
    QPoint p = m_pressPos + d;
    p.setX(qMax(p.x(), m_limit.left()));
    p.setY(qMax(p.y(), m_limit.top()));
    // These checks come after the left and top ones, so they decide when the panel is larger than
    // the limit.
    if (p.x() + width() > m_limit.right())
        p.setX(m_limit.right() - width());
    if (p.y() + height() > m_limit.bottom())
        p.setY(m_limit.bottom() - height());
    move(p);
}

void CFramelessWidget::resizeByDrag(const QPoint &global)
{
    const QPoint d = global - m_pressGlobal;
    // Sizes are worked out from the geometry at the press, not the current one; otherwise each
    // move would add the whole distance again.
    const QRect &s = m_pressGeometry;
    // The position and the width change by opposite amounts to hold the right side: from left 50
    // and width 100, a drag of -20 gives left 30 and width 120.
    auto leftEdge = [&](int &x, int &w) {
        x = s.left() + d.x();
        w = s.width() - d.x();
        if (x < m_limit.left()) {
            x = m_limit.left();
            w = s.right() - m_limit.left();
        }
    };
    auto rightEdge = [&](int &w) {
        w = s.width() + d.x();
        if (s.left() + w > m_limit.right())
            w = m_limit.right() - s.left();
    };
    auto topEdge = [&](int &y, int &h) {
        y = s.top() + d.y();
        h = s.height() - d.y();
        if (y < m_limit.top()) {
            y = m_limit.top();
            h = s.bottom() - m_limit.top();
        }
    };
    auto bottomEdge = [&](int &h) {
        h = s.height() + d.y();
        if (s.top() + h > m_limit.bottom())
            h = m_limit.bottom() - s.top();
    };
    int x = s.left(), y = s.top(), w = s.width(), h = s.height();
    switch (m_direction) {
    case 1:
        leftEdge(x, w);
        // The position must stop together with the width, or the panel would slide right once it
        // is at its minimum. With left 50 and width 100 the right is 149, so a drag of 90 gives
        // 124 instead of 140, and the width 25 instead of 10.
        if (x > s.right() - kMinimum)
            x = s.right() - kMinimum;
        w = qMax(w, kMinimum);
        break;
    case 2:
        rightEdge(w);
        w = qMax(w, kMinimum);
        break;
    case 3:
        topEdge(y, h);
        h = qMax(h, kMinimum);
        if (y > s.bottom() - kMinimum)
            y = s.bottom() - kMinimum;
        break;
    case 4:
        bottomEdge(h);
        h = qMax(h, kMinimum);
        break;
    case 6:
        leftEdge(x, w);
        bottomEdge(h);
        w = qMax(w, kMinimum);
        h = qMax(h, kMinimum);
        x = qMin(x, s.right() - kMinimum);
        break;
    case 7:
        rightEdge(w);
        bottomEdge(h);
        w = qMax(w, kMinimum);
        h = qMax(h, kMinimum);
        break;
    case 8:
        topEdge(y, h);
        rightEdge(w);
        w = qMax(w, kMinimum);
        h = qMax(h, kMinimum);
        y = qMin(y, s.bottom() - kMinimum);
        break;
    // Direction 0 names no border, so the geometry is left alone.
    default:
        return;
    }
    setGeometry(x, y, w, h);
}
