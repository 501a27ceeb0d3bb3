/*
 * Moves one day's alarm periods between the week record and the texts and enables of an editing
 * form, and works out where a period lies on a day bar. Texts hold four entries per section: start
 * hour, start minute, end hour, end minute. store checks nothing itself, so correct and inOrder
 * are meant to run on the texts first.
 */
#include "AlarmPeriodRules.h"

#include <algorithm>

namespace AlarmPeriods {

namespace {
int number(const QString &text)
{
    return text.toInt(); // a text that is no number (a lone minus sign) counts as 0
}

// The seconds are left alone, so those already in the record survive. Section 1 reads texts[4] to
// texts[7].
void storeDay(AlarmWeekPeriod &week, int day, const Texts &texts, const Enables &enables)
{
    for (int s = 0; s < kSections; ++s) {
        AlarmPeriodSection &p = week.sections[day][s];
        p.enable = enables[s] ? 1 : 0;
        p.startHour = number(texts[4 * s]);
        p.startMinute = number(texts[4 * s + 1]);
        p.endHour = number(texts[4 * s + 2]);
        p.endMinute = number(texts[4 * s + 3]);
    }
}
} // namespace

void show(const AlarmWeekPeriod &week, int day, Texts &texts, Enables &enables)
{
    // A day outside 0 to 6 shows Sunday's periods.
    const int d = day >= 0 && day < 7 ? day : 0;
    for (int s = 0; s < kSections; ++s) {
        const AlarmPeriodSection &p = week.sections[d][s];
        texts[4 * s] = QString::number(p.startHour);
        texts[4 * s + 1] = QString::number(p.startMinute);
        texts[4 * s + 2] = QString::number(p.endHour);
        texts[4 * s + 3] = QString::number(p.endMinute);
        enables[s] = p.enable != 0;
    }
}

void correct(Texts &texts)
{
    for (int i = 0; i < int(texts.size()); ++i) {
        if (texts[i].isEmpty())
            texts[i] = QStringLiteral("0");
        // Even entries are hours, and each is followed by its minute, so i + 1 exists as long as
        // the texts come in pairs.
        const bool hour = i % 2 == 0;
        const int v = number(texts[i]);
        // 24 may only stand as 24:00: both "25", "30" and "24", "30" become "24", "0". The minute
        // is handled after its hour and so sees the new value.
        if (hour && v > 24) {
            texts[i] = QStringLiteral("24");
            texts[i + 1] = QStringLiteral("0");
        } else if (!hour && v > 59) {
            texts[i] = QStringLiteral("59");
        } else if (hour && v == 24) {
            texts[i + 1] = QStringLiteral("0");
        }
    }
}

bool inOrder(const Texts &texts, const Enables &enables)
{
    for (int s = 0; s < kSections; ++s) {
        if (!enables[s])
            continue;
        // Times are compared in minutes of the day: 8:30 is 510 and 24:00 is 1440. Equal times
        // pass, and disabled sections are not checked.
        const int begin = number(texts[4 * s]) * 60 + number(texts[4 * s + 1]);
        const int end = number(texts[4 * s + 2]) * 60 + number(texts[4 * s + 3]);
        if (begin > end)
            return false;
    }
    return true;
}

void store(AlarmWeekPeriod &week, int day, const Texts &texts, const Enables &enables)
{
    if (day == kAllDays) {
        for (int d = 0; d < 7; ++d)
            storeDay(week, d, texts, enables);
    } else if (day >= 0 && day < 7) {
        storeDay(week, day, texts, enables);
    }
}

// Changes only the enable fields, leaving the times as they are; a day that is neither kAllDays
// nor 0 to 6 matches nothing.
void storeEnables(AlarmWeekPeriod &week, int day, const Enables &enables)
{
    for (int d = 0; d < 7; ++d)
        if (day == kAllDays || d == day)
            for (int s = 0; s < kSections; ++s)
                week.sections[d][s].enable = enables[s] ? 1 : 0;
}

void copySundayToAll(AlarmWeekPeriod &week)
{
    // Starts at 1 because day 0 is the source. Sections from kVisibleSections on, and all seconds,
    // keep each day's own values.
    for (int d = 1; d < 7; ++d)
        for (int s = 0; s < kVisibleSections; ++s) {
            const AlarmPeriodSection &from = week.sections[0][s];
            AlarmPeriodSection &to = week.sections[d][s];
            to.enable = from.enable;
            to.startHour = from.startHour;
            to.startMinute = from.startMinute;
            to.endHour = from.endHour;
            to.endMinute = from.endMinute;
        }
}

bool barSpan(const AlarmPeriodSection &s, int left, int width, int &x1, int &x2)
{
    if (s.enable == 0)
        return false;
    // Multiplying before dividing keeps the integer result from collapsing to 0. With left 10 and
    // width 720, 6:00 to 18:00 gives 190 and 550. x1 and x2 are meaningful only when true is
    // returned.
    x1 = left + (s.startHour * 60 + s.startMinute) * width / 1440;
    x2 = left + (s.endHour * 60 + s.endMinute) * width / 1440;
    if (x1 > x2)
        return false;
    // An end later than 24:00 is cut at the bar's right edge.
    x2 = std::min(x2, left + width);
    return true;
}

} // namespace AlarmPeriods
