/*
 * Paints 49 ticks across the widget's width, with x positions taken from ThessorWeekRules: an even
 * i is a full hour with a long tick and a label, an odd one a short half-hour tick, so 13 marks
 * 6:30 and 48 is labelled 24.
 */
#include "playback/CThessorPeriodTextWidget.h"

#include <QPainter>

#include "playback/ThessorWeekRules.h"

CThessorPeriodTextWidget::CThessorPeriodTextWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CThessorPeriodTextWidget"));
}

void CThessorPeriodTextWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(Qt::black);
    QFont font = painter.font();
    font.setPointSize(9);
    font.setWeight(QFont::Light);
    painter.setFont(font);
    for (int i = 0; i <= 48; ++i) {
        const int x = ThessorWeekRules::rulerTickX(i, width());
        if (i % 2) {
            painter.drawLine(x, 16, x, 20);
        } else {
            painter.drawText(ThessorWeekRules::rulerLabelBox(i, width()), Qt::AlignCenter, QString::number(i / 2));
            painter.drawLine(x, 12, x, 20);
        }
    }
}
