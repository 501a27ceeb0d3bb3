/*
 * Edits, compares and draws a week of seven days with six periods each, whose times are seconds of
 * the day. periodForm and periodFromForm carry a period to the editor and back, copyDay and
 * applyDefault change the week in place, and copiesForTargets repeats it for other channels. The
 * drawing functions share the margin and laneTop, which keeps periods and hour cells in line.
 */
#include "playback/ThessorWeekRules.h"

#include <cstring>

#include <QStringList>

namespace ThessorWeekRules {

namespace {
constexpr int kMargin = 6;
constexpr int kLane = 14;
constexpr int kRulerBox = 12;

int secondsOf(const QTime &time)
{
    // An invalid QTime returns -1 for each part, which would add up to a negative second count; it
    // counts as 0 instead.
    return time.isValid() ? time.hour() * 3600 + time.minute() * 60 + time.second() : 0;
}

QTime timeOf(int seconds)
{
    // 86400 also becomes 00:00:00, as QTime has no 24:00; 86399 gives 23:59:59.
    if (seconds < 0 || seconds >= kSecondsPerDay)
        seconds = 0;
    return QTime(seconds / 3600, seconds / 60 % 60, seconds % 60);
}

int laneTop(int lane, int height)
{
    // Centres the three lanes in the row: a height of 60 puts their tops at 9, 23 and 37. Lane 3
    // gives 51, the lower edge of the last lane, which callers use as lane + 1.
    return lane * kLane + (height - 3 * kLane) / 2;
}
} // namespace

ThessorTimeInfo emptyWeek(int deviceId, int channel)
{
    ThessorTimeInfo week;
    std::memset(&week, 0, sizeof week);
    week.DeviceID = deviceId;
    week.Channel = channel;
    return week;
}

PeriodForm periodForm(const ThessorPeriod &period)
{
    PeriodForm form;
    form.begin = timeOf(period.StartTime);
    form.end = timeOf(period.EndTime);
    form.normal = period.RecordType & ThessorRecordType_Normal;
    form.motion = period.RecordType & ThessorRecordType_Motion;
    form.alarm = period.RecordType & ThessorRecordType_Alarm;
    return form;
}

ThessorPeriod periodFromForm(const PeriodForm &form)
{
    ThessorPeriod period;
    period.RecordType = (form.alarm ? int(ThessorRecordType_Alarm) : 0)
                        | (form.motion ? int(ThessorRecordType_Motion) : 0)
                        | (form.normal ? int(ThessorRecordType_Normal) : 0);
    period.StartTime = secondsOf(form.begin);
    period.EndTime = secondsOf(form.end);
    return period;
}

void copyDay(ThessorTimeInfo &week, int day, unsigned dayMask)
{
    // Keeps the index inside Days. From day 2, a mask of 0x7F overwrites the six other days.
    if (day < 0 || day >= kDays)
        return;
    for (int other = 0; other < kDays; ++other) {
        if (other != day && (dayMask & (1u << other)))
            week.Days[other] = week.Days[day];
    }
}

void applyDefault(ThessorTimeInfo &week)
{
    for (ThessorDayPlan &day : week.Days) {
        for (int i = 0; i < kPeriods; ++i) {
            day.Periods[i].RecordType = i == 0 ? int(ThessorRecordType_Normal) : 0;
            day.Periods[i].StartTime = 0;
            // Periods without a type get the full-day span too. The end is 86399, since timeOf
            // would show 86400 as midnight.
            day.Periods[i].EndTime = kSecondsPerDay - 1;
        }
    }
}

bool isChanged(const ThessorTimeInfo &edited, const ThessorTimeInfo &saved)
{
    if (edited.DeviceID != saved.DeviceID || edited.Channel != saved.Channel)
        return true;
    for (int d = 0; d < kDays; ++d) {
        for (int i = 0; i < kPeriods; ++i) {
            const ThessorPeriod &a = edited.Days[d].Periods[i];
            const ThessorPeriod &b = saved.Days[d].Periods[i];
            if (a.RecordType != b.RecordType || a.StartTime != b.StartTime || a.EndTime != b.EndTime)
                return true;
        }
    }
    return false;
}

bool parseCopyTarget(const QString &data, CopyTarget *target)
{
    const QStringList parts = data.split(QLatin1Char(':'));
    if (parts.size() != 3)
        return false;
    bool okId = false, okChannel = false, okState = false;
    const int id = parts[0].toInt(&okId);
    const int channel = parts[1].toInt(&okChannel);
    const int state = parts[2].toInt(&okState);
    // Only the pair -100:-100 is turned down, not a single -100. The target stays untouched
    // whenever the result is false.
    if (!okId || !okChannel || !okState || (id == -100 && channel == -100))
        return false;
    target->deviceId = id;
    target->channel = channel;
    target->checked = state != 0;
    return true;
}

QList<ThessorTimeInfo> copiesForTargets(const ThessorTimeInfo &edited, const QList<CopyTarget> &targets)
{
    QList<ThessorTimeInfo> copies;
    for (const CopyTarget &target : targets) {
        if (!target.checked)
            continue;
        ThessorTimeInfo copy = edited;
        copy.DeviceID = target.deviceId;
        copy.Channel = target.channel;
        copies.append(copy);
    }
    return copies;
}

int laneOfType(uint32_t bit)
{
    switch (bit) {
    case ThessorRecordType_Normal:
        return 0;
    case ThessorRecordType_Motion:
        return 1;
    case ThessorRecordType_Alarm:
        return 2;
    default:
        return -1;
    }
}

QList<QRect> periodRects(const ThessorDayPlan &day, uint32_t bit, int width, int height)
{
    QList<QRect> rects;
    const int lane = laneOfType(bit);
    if (lane < 0)
        return rects;
    // The 64-bit type keeps seconds times pixels from overflowing; a negative width after the
    // margins counts as 0.
    const qint64 span = qMax(0, width - 2 * kMargin);
    const int top = laneTop(lane, height) + 1;
    const int bottom = laneTop(lane + 1, height);
    for (const ThessorPeriod &period : day.Periods) {
        if (!(period.RecordType & bit))
            continue;
        const int left = kMargin + int(period.StartTime * span / kSecondsPerDay);
        const int right = kMargin + int(period.EndTime * span / kSecondsPerDay);
        // QRect includes both corner points, hence the -1. At width 492 the span is 480, so 06:00
        // to 12:00 runs from x 126 to 245.
        rects.append(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
    }
    return rects;
}

QRect hourCell(int lane, int hour, int width, int height)
{
    const int span = qMax(0, width - 2 * kMargin);
    // The +1 leaves a pixel free between cells: at width 492 hour 6 covers x 127 to 145 and hour 7
    // starts at 147.
    const int left = kMargin + span * hour / 24 + 1;
    const int right = kMargin + span * (hour + 1) / 24;
    return QRect(QPoint(left, laneTop(lane, height) + 1), QPoint(right - 1, laneTop(lane + 1, height) - 1));
}

int rulerTickX(int tick, int width)
{
    // A tick is half an hour. Multiplying before dividing keeps the fraction until the end, so
    // tick 24 at width 492 lies at 246.
    return kMargin + (width - 2 * kMargin) * tick / 48;
}

QRect rulerLabelBox(int tick, int width)
{
    // The box is twice as wide as the margin, so its left edge lies 6 pixels before the tick and
    // the label is centred on it.
    return QRect((width - kRulerBox) * tick / 48, 0, kRulerBox, kRulerBox);
}

} // namespace ThessorWeekRules
