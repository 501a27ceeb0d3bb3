/*
 * Covers its parent window with one translucent colour and watches the window's events to keep the
 * same size.
 */
#include "CVeilWidget.h"

#include <QEvent>
#include <QPainter>

CVeilWidget::CVeilWidget(QWidget *window, const QColor &color, qreal opacity)
    : QWidget(window)
    , m_color(color)
{
    m_color.setAlphaF(opacity);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(window->rect());
    window->installEventFilter(this);
    raise();
}

bool CVeilWidget::eventFilter(QObject *watched, QEvent *event)
{
    // The event is only observed, so the window still handles its own resize.
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void CVeilWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_color);
}
