#include "playback/CTimePanelItem.h"

#include <QPainter>

#include "playback/CTimeAxle.h"

const QColor CTimePanelItem::HighlightColour(255, 235, 156, 255);

CTimePanelItem::CTimePanelItem(CTimeAxle *axis, int row, QWidget *parent)
    : QFrame(parent)
    , m_axis(axis)
    , m_row(row)
{
    setFixedHeight(20);
}

void CTimePanelItem::addSegment(const QDateTime &begin, const QDateTime &end, const QColor &colour)
{
    m_segments.append({begin, end, colour});
}

void CTimePanelItem::addHighlight(const QDateTime &begin, const QDateTime &end)
{
    m_highlights.append({begin, end, HighlightColour});
}

void CTimePanelItem::setCurrentTime(const QDateTime &time)
{
    m_current = time;
    update();
}

void CTimePanelItem::clear()
{
    m_segments.clear();
    m_highlights.clear();
    m_current = QDateTime();
}

QDateTime CTimePanelItem::drawnEnd(const QDateTime &begin, const QDateTime &end)
{
    if (end.time() != QTime(0, 0, 0))
        return end;
    if (begin.isValid() && end.date() <= begin.date())
        return QDateTime(begin.date(), QTime(23, 59, 59));
    return end.addSecs(-1);
}

QDateTime CTimePanelItem::markerTime(const QDateTime &current)
{
    if (current.isNull() || !current.isValid())
        return QDateTime(QDate(), QTime(0, 0, 1));
    return current;
}

QPair<int, int> CTimePanelItem::segmentSpan(const TimeSegment &segment) const
{
    return {m_axis->timeToX(segment.begin), m_axis->timeToX(drawnEnd(segment.begin, segment.end))};
}

void CTimePanelItem::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const int h = height();
    painter.setOpacity(0.5);
    auto fill = [&](const TimeSegment &segment) {
        const QPair<int, int> span = segmentSpan(segment);
        painter.fillRect(QRect(QPoint(span.first, 0), QPoint(span.second, h - 4)), segment.colour);
    };
    for (const TimeSegment &segment : m_segments)
        fill(segment);
    for (const TimeSegment &segment : m_highlights)
        fill(segment);
    painter.setOpacity(1.0);
    painter.setPen(m_marker);
    const QDateTime marker = markerTime(m_current);
    const int x = m_axis->timeToX(marker);
    painter.drawText(x, h / 2, marker.time().toString(QStringLiteral("hh:mm:ss")));
    painter.drawLine(x, 0, x, h);
}
