#pragma once
// One channel's bar on the time panel: its recordings as coloured segments along the day, the
// highlighted spans over them and a red marker with the time at the row's play position. Every
// time is placed through the panel's ruler.

#include <QColor>
#include <QDateTime>
#include <QFrame>
#include <QList>

class CTimeAxle;

struct TimeSegment
{
    QDateTime begin;
    QDateTime end;
    QColor colour;
};

class CTimePanelItem : public QFrame
{
    Q_OBJECT

public:
    CTimePanelItem(CTimeAxle *axis, int row, QWidget *parent = nullptr);

    void addSegment(const QDateTime &begin, const QDateTime &end, const QColor &colour);
    void addHighlight(const QDateTime &begin, const QDateTime &end);
    void clearHighlight() { m_highlights.clear(); }
    void setCurrentTime(const QDateTime &time);
    void clear();

    int rowIndex() const { return m_row; }
    const QList<TimeSegment> &segments() const { return m_segments; }
    const QList<TimeSegment> &highlights() const { return m_highlights; }
    QDateTime currentTime() const { return m_current; }

    // The end a segment is drawn to: a segment that ends at midnight is drawn to the last second
    // before it (a recording up to 00:00:00 of the next day ends at 23:59:59 of its own day), and
    // an end of 00:00:00 on the begin's own date stands for the end of that day.
    static QDateTime drawnEnd(const QDateTime &begin, const QDateTime &end);
    // Where the marker goes when no play position is set: 00:00:01 of the ruler's centre date.
    static QDateTime markerTime(const QDateTime &current);
    // The pixel span a segment covers on the ruler.
    QPair<int, int> segmentSpan(const TimeSegment &segment) const;

    static const QColor HighlightColour;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    CTimeAxle *m_axis;
    const int m_row;
    QList<TimeSegment> m_segments;
    QList<TimeSegment> m_highlights;
    QDateTime m_current;
    QColor m_marker = Qt::red;
};
