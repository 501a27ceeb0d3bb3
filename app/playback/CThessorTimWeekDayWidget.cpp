/*
 * Paints a day in layers: the background of all hour cells, the recorded periods of the three
 * lanes, then the grid lines, which must come last or the fills would cover them. setRecord copies
 * the week and asks for a repaint.
 */
#include "playback/CThessorTimWeekDayWidget.h"

#include <QPainter>

#include "playback/ThessorWeekRules.h"
#include "widgets/CSkin.h"
#include "widgets/SkinColorIndex.h"

using namespace ThessorWeekRules;

CThessorTimWeekDayWidget::CThessorTimWeekDayWidget(int day, QWidget *parent)
    : QWidget(parent)
    , m_day(day)
    , m_week(emptyWeek())
{
}

void CThessorTimWeekDayWidget::setRecord(const ThessorTimeInfo *week)
{
    // A null week shows as an empty one. The caller's week is not kept by pointer, so it may
    // change or go away afterwards.
    m_week = week ? *week : emptyWeek();
    update();
}

void CThessorTimWeekDayWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int w = width(), h = height();
    const QColor back = CSkin::color(RecordPanWeekDaytTimeBack);
    for (int lane = 0; lane < 3; ++lane)
        for (int hour = 0; hour < 24; ++hour)
            painter.fillRect(hourCell(lane, hour, w, h), back);
    // A day outside the week gets the background and grid but no periods.
    if (m_day >= 0 && m_day < kDays) {
        const struct
        {
            uint32_t bit;
            int colour;
        } lanes[] = {{ThessorRecordType_Normal, RecordRegular},
                     {ThessorRecordType_Motion, RecordMotion},
                     {ThessorRecordType_Alarm, RecordIOAlarm}};
        for (const auto &lane : lanes) {
            const QColor colour = CSkin::color(lane.colour);
            for (const QRect &rect : periodRects(m_week.Days[m_day], lane.bit, w, h))
                painter.fillRect(rect, colour);
        }
    }
    painter.setPen(QColor(240, 240, 240));
    // Centres three lanes of 14 pixels: a height of 60 leaves 18 over, so slack is 9 and the lines
    // lie at 9, 23, 37 and 51.
    const int slack = qMax(0, h - 3 * 14) / 2, margin = 6;
    for (int j = 0; j <= 3; ++j)
        painter.drawLine(margin, j * 14 + slack, w - margin, j * 14 + slack);
    for (int k = 0; k <= 48; k += 2) {
        // For a width of 492, 480 pixels are left between the margins, so k = 24, noon, falls on x
        // = 246.
        const int x = margin + (w - 2 * margin) * k / 48;
        painter.drawLine(x, slack, x, slack + 3 * 14);
    }
}
