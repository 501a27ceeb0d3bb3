#pragma once
// The rules of the weekly schedule dialog, free of widgets. The dialog shows one day's six
// sections as 24 texts, four a section (begin hour, begin minute, end hour, end minute), and
// six enable boxes; day index 7 stands for every day at once.

#include <QStringList>
#include <array>

#include "AlarmLinkageBlock.h"

namespace AlarmPeriods {

constexpr int kSections = 6;
constexpr int kVisibleSections = 4;
constexpr int kAllDays = 7;

using Texts = std::array<QString, kSections * 4>;
using Enables = std::array<bool, kSections>;

// Sunday 0 ... Saturday 6 for a day of QDate::dayOfWeek (Monday 1 ... Sunday 7).
inline int weekDay(int qtDayOfWeek)
{
    return qtDayOfWeek % 7;
}

// The texts and boxes that show a day (Sunday's for the all-days index).
void show(const AlarmWeekPeriod &week, int day, Texts &texts, Enables &enables);
// Corrects the texts in place as the operator types: an empty field becomes 0, an hour above
// 24 becomes 24 with its minute 0, a minute above 59 becomes 59, an hour of 24 sets its minute 0.
void correct(Texts &texts);
// True when every ticked section begins (hour × 60 + minute) no later than it ends.
bool inOrder(const Texts &texts, const Enables &enables);
// Stores the shown sections (enables and times; the seconds stay) into the day, or into every
// day for the all-days index.
void store(AlarmWeekPeriod &week, int day, const Texts &texts, const Enables &enables);
void storeEnables(AlarmWeekPeriod &week, int day, const Enables &enables);
// OK while every day is shown: Sunday's four visible sections go to every day.
void copySundayToAll(AlarmWeekPeriod &week);

// The horizontal span a section draws in a chart row of the given left edge and width, or
// false when it draws nothing (unarmed, or beginning after it ends).
bool barSpan(const AlarmPeriodSection &s, int left, int width, int &x1, int &x2);

} // namespace AlarmPeriods
