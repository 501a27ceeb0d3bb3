#pragma once
// The rules of the record-plan week, without widgets: the period editor's reading and writing of
// one day, copying a day to other days, the default week, the change test, the copy targets of
// a save and the geometry of a painted day row and of the hour ruler. The schedule tab and the
// period editor call them; the tests check them directly.

#include <QList>
#include <QRect>
#include <QString>
#include <QTime>

#include "zabrel_api_recording.h"

namespace ThessorWeekRules {

constexpr int kDays = 7;
constexpr int kPeriods = 6;
constexpr int kSecondsPerDay = 86400;

// One period as the editor shows it: two times of day and the three type boxes.
struct PeriodForm
{
    QTime begin;
    QTime end;
    bool normal = false;
    bool motion = false;
    bool alarm = false;
};

// A zeroed week of one channel.
ThessorTimeInfo emptyWeek(int deviceId = 0, int channel = 0);

// The editor's view of a stored period and the period stored from the editor. Nothing is
// checked: a begin after its end and a period without a type are kept as entered.
PeriodForm periodForm(const ThessorPeriod &period);
ThessorPeriod periodFromForm(const PeriodForm &form);

// Copies the whole day block of `day` (period count included) over every other day whose bit
// is set in `dayMask` (bit n for WeekDay n). A day outside 0-6 copies nothing.
void copyDay(ThessorTimeInfo &week, int day, unsigned dayMask);

// Every day: period 0 Normal for the whole day, periods 1-5 without type; ids and period
// counts stay.
void applyDefault(ThessorTimeInfo &week);

// True when the ids or any type, start or end differ; the period counts are not compared.
bool isChanged(const ThessorTimeInfo &edited, const ThessorTimeInfo &saved);

// One channel of the copy list as the check combo box keeps it ("id:group:state").
struct CopyTarget
{
    int deviceId = 0;
    int channel = 0;
    bool checked = false;
};
// Parses the user-role data of a copy-list item; the all item (-100:-100) and malformed data
// give false.
bool parseCopyTarget(const QString &data, CopyTarget *target);

// The weeks a save stores for the ticked targets: the edited week with each target's ids.
QList<ThessorTimeInfo> copiesForTargets(const ThessorTimeInfo &edited, const QList<CopyTarget> &targets);

// The lane (0 top) of a type bit in a day row, -1 for other bits.
int laneOfType(uint32_t bit);
// The rectangles a day row of the given size paints for one type lane, in period order.
QList<QRect> periodRects(const ThessorDayPlan &day, uint32_t bit, int width, int height);
// The background cell of an hour (0-23) in a lane.
QRect hourCell(int lane, int hour, int width, int height);

// The hour ruler: the x of tick i (0-48) and the label box of an even tick.
int rulerTickX(int tick, int width);
QRect rulerLabelBox(int tick, int width);

} // namespace ThessorWeekRules
