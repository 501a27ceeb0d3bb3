#include "playback/CTimeAxle.h"

#include <QPainter>
#include <QResizeEvent>

#include "widgets/CSkin.h"
#include "widgets/SkinColorIndex.h"

CTimeAxle::CTimeAxle(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("TimeAxle"));
    setMouseTracking(true);
}

void CTimeAxle::scrollBy(double dx)
{
    m_scale.scrollBy(dx);
    update();
}

void CTimeAxle::setDate(const QDate &date)
{
    m_scale.setDate(date);
    update();
}

void CTimeAxle::zoomOut()
{
    if (m_scale.zoomOut())
        update();
}

void CTimeAxle::zoomIn()
{
    if (m_scale.zoomIn())
        update();
}

void CTimeAxle::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    const int labelHalf = fontMetrics().horizontalAdvance(QStringLiteral("00:00")) / 2;
    m_scale.resize(width(), labelHalf);
}

QList<CTimeAxle::Label> CTimeAxle::labels(const TimeAxisScale &scale, int width)
{
    QList<Label> out;
    const qint64 step = qint64(scale.tickSeconds());
    const int stepX = scale.tickPixels();
    const int startX = int(scale.offset() + scale.centreX());
    const QTime anchor = scale.anchorTime().time();
    // A ruler without room for a label step draws the anchor's label only.
    const int passes = stepX > 0 ? 2 : 1;
    int lastTick = 0;
    for (int pass = 0; pass < passes; ++pass) {
        const int direction = pass == 0 ? 1 : -1;
        QTime t = anchor;
        int x = startX;
        // Guarded by a label count as well: a ruler never has more labels than pixels.
        for (int n = 0; n <= width + 1 && (pass == 0 ? lastTick < width : lastTick >= 0); ++n) {
            lastTick = int(x + scale.labelHalfWidth() - 1);
            out.append({t.toString(QStringLiteral("hh:mm")), x, lastTick});
            t = t.addSecs(int(direction * step));
            x += direction * stepX;
            if (stepX == 0)
                break;
        }
    }
    return out;
}

void CTimeAxle::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.translate(0, 15);
    painter.setPen(CSkin::color(TitleTextColor));
    painter.drawText(int(m_scale.centreX() - 40), 0,
                     m_scale.anchorTime().date().toString(QStringLiteral("yyyy-MM-dd")));
    painter.translate(0, 15);
    for (const Label &label : labels(m_scale, width())) {
        painter.drawText(label.x, 0, label.text);
        painter.drawLine(label.tickX, 6, label.tickX, 10);
    }
}
