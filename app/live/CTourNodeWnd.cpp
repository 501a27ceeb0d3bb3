/*
 * Paints a grey ground and white split lines for the stored window count, then QToolButton's own
 * look over them.
 */
#include "CTourNodeWnd.h"

#include <QPainter>

#include "live/TourPageRules.h"

CTourNodeWnd::CTourNodeWnd(QWidget *parent)
    : QToolButton(parent)
{
    setObjectName(QStringLiteral("TourNodeWnd"));
}

void CTourNodeWnd::paintEvent(QPaintEvent *event)
{
    {
        // The block ends this painter before the base class opens its own on the same widget.
        QPainter p(this);
        p.fillRect(rect(), Qt::gray);
        p.setPen(Qt::white);
        p.drawLines(TourPageRules::splitLines(m_count, width(), height()));
    }
    QToolButton::paintEvent(event);
}
