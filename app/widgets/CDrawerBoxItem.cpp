/*
 * Paints a drawer header as a top-to-bottom gradient with a light upper and a dark lower line, and
 * turns a left press into a signal carrying the item itself. The press isn't passed to the base
 * class, so the checked state changes only from outside.
 */
#include "CDrawerBoxItem.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

CDrawerBoxItem::CDrawerBoxItem(const QString &title, QWidget *page)
    : CMyToolButton(title, nullptr)
{
    setCheckable(true);
    setAttribute(Qt::WA_Hover);
    setFixedHeight(25);
    setObjectName(QStringLiteral("DrawerBoxItem"));
    setBuddyWidget(page);
}

void CDrawerBoxItem::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit pressed(this);
}

void CDrawerBoxItem::paintEvent(QPaintEvent *)
{
    // The face and text colours are the widget's own (the skin's style sheet sets them).
    QColor c(230, 230, 230);
    const QBrush face = palette().brush(backgroundRole());
    // A gradient or picture brush has no single colour to shade, so the grey 230 stays then.
    if (face.style() == Qt::SolidPattern)
        c = face.color();
    QPainter p(this);
    QLinearGradient grad(rect().topLeft(), rect().bottomLeft());
    grad.setColorAt(0, c.lighter(102));
    grad.setColorAt(1, c.darker(106));
    p.setPen(Qt::NoPen);
    p.setBrush(grad);
    p.drawRect(rect());
    p.setPen(c.lighter(130));
    p.drawLine(rect().topLeft(), rect().topRight());
    p.setPen(c.darker(150));
    p.drawLine(rect().bottomLeft(), rect().bottomRight());
    // In a header 200 wide the text runs from 18 to 196.
    const QRect textRect(rect().left() + 18, rect().top(), rect().width() - 22, rect().height());
    style()->drawItemText(&p, textRect, int(m_alignment), palette(), isEnabled(), text(), foregroundRole());
}
