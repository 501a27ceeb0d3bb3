#pragma once
// The time ruler above the channel bars of the playback page's time-bar view: the date, the
// "hh:mm" labels and their ticks. The mapping between times and pixels lives in TimeAxisScale;
// the ruler keeps one, repaints when it changes and hands it to the bars below. Drags and wheel
// turns reach it from the time panel's event filter as scrollBy, zoomOut and zoomIn.

#include <QFrame>

#include "playback/TimeAxisScale.h"

class CTimeAxle : public QFrame
{
    Q_OBJECT

public:
    explicit CTimeAxle(QWidget *parent = nullptr);

    int timeToX(const QDateTime &time) const { return m_scale.timeToX(time); }
    QDateTime xToTime(int x) const { return m_scale.xToTime(x); }
    const TimeAxisScale &scale() const { return m_scale; }

    void scrollBy(double dx);
    void setDate(const QDate &date);
    void zoomOut();
    void zoomIn();

    // One label of the ruler: its text's left edge and the x of its tick.
    struct Label
    {
        QString text;
        int x;
        int tickX;
    };
    // The labels a ruler of this width draws, right of the anchor first, then left of it (the
    // anchor's own label is in both passes).
    static QList<Label> labels(const TimeAxisScale &scale, int width);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    TimeAxisScale m_scale;
};
