/*
 * Turns a daylight-saving rule point into the values of a dialog row and back. The point's day is
 * a weekday from 0 in week mode but a day of the month in date mode, so rowFromPoint fills both
 * views and writeRow takes month and day from the one in use.
 */
#include "DstRuleRows.h"

#include "pagekit/ConfigFieldRules.h"

namespace DstRule {

int weekdayPosition(int32_t day)
{
    return day > 6 ? 6 : ConfigField::position(day, 0, 7);
}

QDate shownDate(const DSTRulePoint &p, const QDate &fallback)
{
    // February 30, for example, is no valid date and gives the fallback.
    const QDate d(p.year, p.month, p.day == 0 ? 1 : p.day);
    return d.isValid() && p.year > 0 ? d : fallback;
}

QDate beginFallback()
{
    return QDate(QDate::currentDate().year(), 5, 1);
}

QDate endFallback()
{
    return QDate(QDate::currentDate().year(), 10, 1);
}

Row rowFromPoint(const DSTRulePoint &p, const QDate &fallback)
{
    Row row;
    row.month = ConfigField::position(p.month, 1, 12);
    row.ordinal = ConfigField::position(p.week, 1, 5);
    row.weekday = weekdayPosition(p.day);
    row.date = shownDate(p, fallback);
    // Values out of range are clamped: hour 24 shows as 23.
    row.time = QTime(qBound(0, int(p.hour), 23), qBound(0, int(p.minute), 59));
    return row;
}

void writeRow(DSTRulePoint &p, const Row &row, bool weekMode)
{
    if (weekMode) {
        ConfigField::setFromPosition(p.month, row.month, 1);
        ConfigField::setFromPosition(p.week, row.ordinal, 1);
        ConfigField::setFromPosition(p.day, row.weekday, 0);
    } else if (row.date.isValid()) {
        p.month = row.date.month();
        p.day = row.date.day();
        // A zero week is what byWeek reads as date mode.
        p.week = 0;
    }
    if (row.date.isValid())
        p.year = row.date.year();
    p.hour = row.time.hour();
    p.minute = row.time.minute();
}

} // namespace DstRule
