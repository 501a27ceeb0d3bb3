/*
 * Carries one day's sections and type masks between the week record and the editor's rows, and
 * checks them. showDay reads a day out, storeDay writes it back, and save picks between the shown
 * day and the whole week. Nothing is kept here: week and masks belong to the caller and are
 * changed in place.
 */
#include "WeekScheduleRules.h"

#include <cstring>

namespace WeekSchedule {

int32_t Row::mask() const
{
    return (general ? ScheduleGeneral : 0) | (detect ? ScheduleDetect : 0) | (alarm ? ScheduleAlarm : 0);
}

Rows showDay(AlarmWeekPeriod &week, const ScheduleMasks &masks, int day)
{
    Rows rows;
    // A day outside 0 to 6, kAllDays included, gives default rows and leaves the record untouched.
    if (day < 0 || day >= 7)
        return rows;
    for (int s = 0; s < kSections; ++s) {
        AlarmPeriodSection &section = week.sections[day][s];
        if (section.endHour == 24) {
            section.endHour = 23;
            section.endMinute = 59;
        }
        Row &row = rows[size_t(s)];
        row.beginHour = section.startHour;
        row.beginMinute = section.startMinute;
        row.endHour = section.endHour;
        row.endMinute = section.endMinute;
        const int32_t mask = masks[day][s];
        row.general = mask & ScheduleGeneral;
        row.detect = mask & ScheduleDetect;
        row.alarm = mask & ScheduleAlarm;
    }
    return rows;
}

void storeDay(AlarmWeekPeriod &week, ScheduleMasks &masks, int day, const Rows &rows)
{
    if (day < 0 || day >= 7)
        return;
    for (int s = 0; s < kSections; ++s) {
        AlarmPeriodSection &section = week.sections[day][s];
        const Row &row = rows[size_t(s)];
        section.startHour = row.beginHour;
        section.startMinute = row.beginMinute;
        section.endHour = row.endHour;
        section.endMinute = row.endMinute;
        masks[day][s] = row.mask();
    }
}

void save(AlarmWeekPeriod &week, ScheduleMasks &masks, int entry, const Rows &rows)
{
    if (entry != kAllDays) {
        storeDay(week, masks, entry, rows);
        return;
    }
    // The copy keeps the caller's rows at 23:59. Only this path turns 23:59 into 24:00; the
    // single-day path above stores it as shown.
    Rows ends = rows;
    for (Row &row : ends)
        if (row.endHour == 23 && row.endMinute == 59) {
            row.endHour = 24;
            row.endMinute = 0;
        }
    for (int day = 0; day < 7; ++day)
        storeDay(week, masks, day, ends);
}

bool allDaysEqual(const AlarmWeekPeriod &week, const ScheduleMasks &masks)
{
    // Whole sections are compared, so a day that showDay has turned from 24:00 to 23:59 differs
    // from days still at 24:00.
    for (int day = 1; day < 7; ++day)
        if (std::memcmp(week.sections[day], week.sections[0], sizeof week.sections[0]) != 0
            || std::memcmp(masks[day], masks[0], sizeof masks[0]) != 0)
            return false;
    return true;
}

bool sectionsInOrder(const Rows &rows, bool autoMode)
{
    if (!autoMode)
        return true;
    // Times compare as minutes of the day: 08:30 to 08:30 is 510 against 510 and fails. Rows
    // without a ticked type are skipped, so an unused 00:00 to 00:00 passes.
    for (const Row &row : rows)
        if (row.anyType() && row.beginHour * 60 + row.beginMinute >= row.endHour * 60 + row.endMinute)
            return false;
    return true;
}

} // namespace WeekSchedule
