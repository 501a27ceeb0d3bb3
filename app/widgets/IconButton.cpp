#include "IconButton.h"

#include <QPainter>

IconButton::IconButton(QWidget *parent)
    : QToolButton(parent)
{
    setCursor(Qt::ArrowCursor);
}

void IconButton::setFader(float value)
{
    m_fader = value;
    update();
}

void IconButton::paintEvent(QPaintEvent *)
{
    const QIcon::Mode mode = !isEnabled() ? QIcon::Disabled : isDown() ? QIcon::Selected : QIcon::Normal;
    const QPixmap pixmap = icon().pixmap(QSize(16, 16), mode, QIcon::Off);
    if (pixmap.isNull())
        return;
    QPainter painter(this);
    painter.setOpacity(m_fader);
    const QSize size = pixmap.deviceIndependentSize().toSize();
    painter.drawPixmap(QRect(QPoint(0, 0), size).translated(rect().center() - QRect(QPoint(0, 0), size).center()),
                       pixmap);
}
