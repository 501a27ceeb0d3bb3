#pragma once
// One painted day row of the weekly schedule: three lanes (Normal, Motion, Alarm) over an hour
// grid, painted from the row's own copy of the week.

#include <QWidget>

#include "zabrel_api_recording.h"

class CThessorTimWeekDayWidget : public QWidget
{
    Q_OBJECT

public:
    CThessorTimWeekDayWidget(int day, QWidget *parent = nullptr);

    void setRecord(const ThessorTimeInfo *week);
    const ThessorTimeInfo &record() const { return m_week; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const int m_day;
    ThessorTimeInfo m_week;
};
