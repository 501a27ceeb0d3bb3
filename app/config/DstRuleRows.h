#pragma once
// The rows of the daylight-saving dialog and the rule points behind them. The mode of both
// rows is the begin point's: by week when its week is non-zero, else by date. A list with no
// selection keeps the point's own value.

#include <QDate>
#include <QTime>

#include "GeneralConfigRecord.h"

namespace DstRule {

struct Row
{
    int month = -1;   // position in the month list (month - 1)
    int ordinal = -1; // position in First ... Last (week - 1)
    int weekday = -1; // position in Sunday ... Saturday
    QDate date;
    QTime time;
};

inline bool byWeek(const DSTRulePoint &begin)
{
    return begin.week != 0;
}
// A day above 6 shows Saturday.
int weekdayPosition(int32_t day);
// The date a point shows: day 0 counts as 1; a point that is no valid date shows fallback.
QDate shownDate(const DSTRulePoint &p, const QDate &fallback);
// The fallbacks of the two rows: May 1 and October 1 of the current year.
QDate beginFallback();
QDate endFallback();

Row rowFromPoint(const DSTRulePoint &p, const QDate &fallback);
// Writes a row into its point in the dialog's mode; the year comes from the date editor in
// both modes.
void writeRow(DSTRulePoint &p, const Row &row, bool weekMode);

} // namespace DstRule
