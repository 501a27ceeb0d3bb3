#include "CLprLedScreenLabel.h"

#include <QPainter>
#include <QTimerEvent>

#include "core/CMainIni.h"

CLprLedScreenLabel::CLprLedScreenLabel(QWidget *parent)
    : QLabel(parent)
{
}

CLprLedScreenLabel::~CLprLedScreenLabel()
{
    stopScroll();
}

void CLprLedScreenLabel::setLines(const QString &first, const QString &second)
{
    m_lines[0] = first;
    m_lines[1] = second;
    // The width in the 25-point preview font, estimated from the label's own font.
    const int fontSize = qMax(1, CMainIni::getFontSize());
    for (int i = 0; i < 2; ++i)
        m_widths[i] = fontMetrics().horizontalAdvance(m_lines[i]) * 25 / fontSize;
    m_rects[0] = QRect(0, 0, width(), height() / 2);
    m_rects[1] = QRect(0, height() / 2, width(), height() / 2);
}

void CLprLedScreenLabel::startScroll()
{
    if (!m_timer.isActive())
        m_timer.start(50, this);
}

void CLprLedScreenLabel::stopScroll()
{
    m_timer.stop();
}

QRect CLprLedScreenLabel::nextScrollRect(QRect rect, int textWidth) const
{
    if (width() >= textWidth)
        return rect;
    if (rect.x() + textWidth < width() - 10)
        rect.moveLeft(0);
    else
        rect.moveLeft(rect.x() - 2);
    rect.setWidth(textWidth);
    return rect;
}

void CLprLedScreenLabel::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timer.timerId()) {
        QLabel::timerEvent(event);
        return;
    }
    update();
    for (int i = 0; i < 2; ++i)
        m_rects[i] = nextScrollRect(m_rects[i], m_widths[i]);
}

void CLprLedScreenLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 0));
    QFont font = p.font();
    font.setPointSize(25);
    font.setBold(false);
    p.setFont(font);
    p.setPen(QColor(255, 0, 0));
    for (int i = 0; i < 2; ++i)
        if (!m_lines[i].isEmpty())
            p.drawText(m_rects[i], Qt::AlignCenter, m_lines[i]);
}
