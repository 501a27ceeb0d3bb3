#pragma once
// The rules of the schedule pages' week editor, free of widgets. The editor shows one day's six
// sections as rows (begin, end and three type boxes); entry 7 of its week chooser stands for
// every day at once. The editors cannot show 24:00, so an end of the day shows as 23:59.

#include <array>
#include <cstdint>

#include "ScheduleRecords.h"

namespace WeekSchedule {

constexpr int kSections = 6;
constexpr int kAllDays = 7;

struct Row
{
    int beginHour = 0, beginMinute = 0;
    int endHour = 0, endMinute = 0;
    bool general = false, detect = false, alarm = false;

    bool anyType() const { return general || detect || alarm; }
    int32_t mask() const;
};
using Rows = std::array<Row, kSections>;

// The rows of a day; an end hour of 24 is first written into the record as 23:59.
Rows showDay(AlarmWeekPeriod &week, const ScheduleMasks &masks, int day);
// The rows into a day exactly as shown: times and a mask built from the boxes; enable words
// and seconds stay.
void storeDay(AlarmWeekPeriod &week, ScheduleMasks &masks, int day, const Rows &rows);
// A save: with every day shown the rows go to all seven days, 23:59 as the end of the day
// (24:00); otherwise into the shown day as the store does.
void save(AlarmWeekPeriod &week, ScheduleMasks &masks, int entry, const Rows &rows);
// True when the seven days are byte for byte equal, sections and masks.
bool allDaysEqual(const AlarmWeekPeriod &week, const ScheduleMasks &masks);
// In Auto mode every section with a ticked type box must begin before it ends.
bool sectionsInOrder(const Rows &rows, bool autoMode);

} // namespace WeekSchedule
