/*
 * Checks the calculations behind playback and the record plan by calling them directly with fixed
 * values, with no window, device or library session. The plan tests build a week in memory, edit
 * or copy it and look at the resulting periods and pixel rectangles. The search tests run the form
 * checks in sequence until one returns a message, and the remaining ones cover speed steps, the
 * mapping between time and pixels, and per-mille positions. Tests share no state, so they can run
 * in any order; table-driven ones take their rows from the _data slot of the same name.
 */
#include <QtTest>

#include "playback/PlaySpeed.h"
#include "playback/RecordSearchRules.h"
#include "playback/ThessorWeekRules.h"
#include "playback/TimeAxisScale.h"

using namespace ThessorWeekRules;

// The widget-free rules of playback and the record plan: the week and its periods, the search
// form checks, the play speeds and the time axis maths.
class tst_playbackrules : public QObject
{
    Q_OBJECT

private slots:
    void periodsStoredAsEntered_data()
    {
        QTest::addColumn<QTime>("begin");
        QTest::addColumn<QTime>("end");
        QTest::addColumn<int>("boxes"); // 4 Normal, 2 Motion, 1 Alarm
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("stop");
        // An end before the begin is neither swapped nor refused: 8 * 3600 = 28800 and 7 * 3600 =
        // 25200 are stored as they are.
        QTest::newRow("begin after end, motion") << QTime(8, 0) << QTime(7, 0) << 2 << 2 << 28800 << 25200;
        // Times become seconds of the day: 3600 + 2 * 60 + 3 = 3723. Equal times and a period
        // without a type are kept too.
        QTest::newRow("no type") << QTime(1, 2, 3) << QTime(1, 2, 3) << 0 << 0 << 3723 << 3723;
        QTest::newRow("all types, whole day") << QTime(0, 0) << QTime(23, 59, 59) << 7 << 7 << 0 << 86399;
    }
    void periodsStoredAsEntered()
    {
        QFETCH(QTime, begin);
        QFETCH(QTime, end);
        QFETCH(int, boxes);
        PeriodForm form{begin, end, bool(boxes & 4), bool(boxes & 2), bool(boxes & 1)};
        const ThessorPeriod period = periodFromForm(form);
        QTEST(int(period.RecordType), "type");
        QTEST(period.StartTime, "start");
        QTEST(period.EndTime, "stop");
        // The way back must restore the form exactly, so that showing a stored period and saving
        // it again changes nothing.
        const PeriodForm back = periodForm(period);
        QCOMPARE(back.begin, begin);
        QCOMPARE(back.end, end);
        QCOMPARE(back.normal, form.normal);
        QCOMPARE(back.motion, form.motion);
        QCOMPARE(back.alarm, form.alarm);
    }

    void copyDayCopiesWholeBlock()
    {
        ThessorTimeInfo week = emptyWeek(7, 3);
        week.Days[2].PeriodNum = 2;
        week.Days[2].Periods[1] = {ThessorRecordType_Alarm, 100, 200};
        week.Days[5].Periods[0] = {ThessorRecordType_Normal, 1, 2};
        // The mask holds one bit per day, so 0x7f selects all seven, including day 2 itself, which
        // must survive being copied onto itself.
        copyDay(week, 2, 0x7f); // "All Week"
        for (int d = 0; d < kDays; ++d) {
            QCOMPARE(week.Days[d].PeriodNum, 2);
            QCOMPARE(week.Days[d].Periods[1].EndTime, 200);
            // Day 5 had a Normal period here; the empty slot of day 2 has replaced it, so a copy
            // overwrites and does not merge.
            QCOMPARE(week.Days[d].Periods[0].RecordType, 0u);
        }
        ThessorTimeInfo other = emptyWeek();
        other.Days[0].Periods[0].StartTime = 5;
        copyDay(other, 9, 0x7f); // a day out of range copies nothing
        QCOMPARE(other.Days[1].Periods[0].StartTime, 0);
    }

    void defaultAndChange()
    {
        ThessorTimeInfo saved = emptyWeek(4, 1);
        saved.Days[3].PeriodNum = 5;
        ThessorTimeInfo edited = saved;
        QVERIFY(!isChanged(edited, saved));
        edited.Days[6].PeriodNum = 9; // period counts are not compared
        QVERIFY(!isChanged(edited, saved));
        // The default puts one Normal period over the whole day, 0 to 86399, in the first slot of
        // each day, and leaves the ids and the period counts alone.
        applyDefault(edited);
        QVERIFY(isChanged(edited, saved));
        QCOMPARE(edited.DeviceID, 4);
        QCOMPARE(edited.Days[3].PeriodNum, 5);
        for (const ThessorDayPlan &day : edited.Days) {
            QCOMPARE(day.Periods[0].RecordType, uint32_t(ThessorRecordType_Normal));
            QCOMPARE(day.Periods[0].EndTime, 86399);
            QCOMPARE(day.Periods[5].RecordType, 0u);
        }
        // The same periods on another channel count as a change.
        ThessorTimeInfo moved = saved;
        moved.Channel = 2;
        QVERIFY(isChanged(moved, saved));
    }

    void copyTargets()
    {
        // The text has the form device:channel:checked; a missing part or one that is not a number
        // makes the parse fail.
        CopyTarget target;
        QVERIFY(!parseCopyTarget(QStringLiteral("-100:-100:1"), &target)); // the all item
        QVERIFY(!parseCopyTarget(QStringLiteral("1:2"), &target));
        QVERIFY(!parseCopyTarget(QStringLiteral("a:2:1"), &target));
        QVERIFY(parseCopyTarget(QStringLiteral("12:3:1"), &target));
        QCOMPARE(target.deviceId, 12);
        QCOMPARE(target.channel, 3);
        QVERIFY(target.checked);

        ThessorTimeInfo edited = emptyWeek(1, 0);
        edited.Days[1].Periods[0] = {ThessorRecordType_Motion, 10, 20};
        // Unchecked targets get no copy, so device 3 drops out and copies[1] belongs to device 4.
        // Each copy takes the edited periods and the ids of its target.
        const QList<ThessorTimeInfo> copies = copiesForTargets(edited, {{2, 0, true}, {3, 1, false}, {4, 5, true}});
        QCOMPARE(copies.size(), 2);
        QCOMPARE(copies[1].DeviceID, 4);
        QCOMPARE(copies[1].Channel, 5);
        QCOMPARE(copies[1].Days[1].Periods[0].EndTime, 20);
        QCOMPARE(edited.DeviceID, 1); // the shown channel keeps its ids
    }

    void dayRowGeometry()
    {
        ThessorDayPlan day{};
        day.Periods[0] = {ThessorRecordType_Normal | ThessorRecordType_Alarm, 0, 43200};
        day.Periods[1] = {0, 0, 86399};
        // A margin of 6 pixels on each side leaves 492 - 12 = 480, or 20 pixels an hour. The
        // height splits into bands of 14, one per record type.
        const int w = 492, h = 42; // 480 pixels of day
        const QList<QRect> normal = periodRects(day, ThessorRecordType_Normal, w, h);
        // Only the first period counts: the second spans the day but has no type bit, so it is
        // drawn in no band.
        QCOMPARE(normal.size(), 1);
        QCOMPARE(normal[0].left(), 6);
        // QRect::right() is left + width - 1, hence the + 1. The period ends at 43200 of 86400
        // seconds, half of 480 pixels.
        QCOMPARE(normal[0].right() + 1, 6 + 240);
        QCOMPARE(normal[0].top(), 1);
        QCOMPARE(normal[0].bottom() + 1, 14);
        const QList<QRect> alarm = periodRects(day, ThessorRecordType_Alarm, w, h);
        QCOMPARE(alarm.size(), 1);
        // The same period appears again in the third band, which starts at 28; its first pixel row
        // is left free.
        QCOMPARE(alarm[0].top(), 29);
        QVERIFY(periodRects(day, ThessorRecordType_Motion, w, h).isEmpty());
        // The first hour spans pixels 6 to 26; the cell starts one pixel later, at 7.
        QCOMPARE(hourCell(0, 0, w, h).left(), 7);
        QCOMPARE(hourCell(0, 0, w, h).right() + 1, 26);
        // The index counts half hours: 6 + 24 * 10 = 246. The label box of 12 pixels is centred on
        // that tick, from 240.
        QCOMPARE(rulerTickX(24, 492), 246);
        QCOMPARE(rulerLabelBox(24, 492), QRect(240, 0, 12, 12));
        QVERIFY(periodRects(day, ThessorRecordType_Normal, 0, 0).size() == 1); // no width divides nothing
    }

    void searchForm_data()
    {
        QTest::addColumn<bool>("downloading");
        QTest::addColumn<QDateTime>("begin");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("channels");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QDateTime>("endAfter");
        const QDate d(2026, 3, 9);
        const QDateTime b(d, QTime(8, 0)), e(d, QTime(9, 0)), next(d.addDays(1), QTime(1, 0));
        QTest::newRow("plain") << false << b << e << 0 << 3 << "" << e;
        QTest::newRow("equal instant") << false << b << b << 1 << 1 << "" << b;
        QTest::newRow("downloading") << true << b << e << 0 << 3 << "Some record is downloading, please wait" << e;
        QTest::newRow("end before begin")
            << false << e << b << 0 << 3 << "The begin time should be earlier than the end time!" << b;
        // The refusal also changes the form: the end keeps its time of day but moves to the
        // begin's date, here 9 March 01:00.
        QTest::newRow("two days in time mode")
            << false << b << next << 1 << 3 << "Time mode can only search a day of record!"
            << QDateTime(d, QTime(1, 0));
        QTest::newRow("two days by file") << false << b << next << 0 << 3 << "" << next;
        // 32 is the largest count accepted; the next row is the first one refused.
        QTest::newRow("32 channels") << false << b << e << 0 << 32 << "" << e;
        QTest::newRow("33 channels") << false << b << e << 0 << 33
                                     << "the selected channel is too much, the selected channel cann't more the 32"
                                     << e;
        QTest::newRow("no channel") << false << b << e << 0 << 0 << "Select Some Channels Please!" << e;
        // Both times lie past January 2038, where signed 32-bit seconds run out, and the end is
        // one hour before the begin.
        QTest::newRow("after 2038") << false << QDateTime(QDate(2040, 1, 1), QTime(0, 0))
                                    << QDateTime(QDate(2039, 12, 31), QTime(23, 0)) << 0 << 1
                                    << "The begin time should be earlier than the end time!"
                                    << QDateTime(QDate(2039, 12, 31), QTime(23, 0));
    }
    void searchForm()
    {
        using namespace RecordSearchRules;
        QFETCH(bool, downloading);
        QFETCH(QDateTime, begin);
        QFETCH(QDateTime, end);
        QFETCH(int, mode);
        QFETCH(int, channels);
        // The first check that objects supplies the message and the later ones are skipped.
        // checkTimes takes the end by pointer because it may correct it, so the end is compared
        // even for refused forms.
        QString toast = checkDownloading(downloading);
        if (toast.isEmpty())
            toast = checkTimes(begin, &end, mode);
        if (toast.isEmpty())
            toast = checkChannelCount(channels);
        QTEST(toast, "toast");
        QTEST(end, "endAfter");
    }

    void searchNumberWraps()
    {
        RecordSearchRules::SearchNumber number;
        QList<int> sent;
        for (int i = 0; i < 12; ++i) {
            // beginSearch has to come before forQuery: the first search gets 0, and the eleventh
            // starts again at 0 after 9.
            number.beginSearch();
            sent.append(number.forQuery());
        }
        QCOMPARE(sent, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1}));
    }

    void playSpeeds_data()
    {
        QTest::addColumn<int>("speed");
        QTest::addColumn<QString>("slow");
        QTest::addColumn<QString>("fast");
        QTest::addColumn<int>("faster");
        QTest::addColumn<int>("slower");
        // Speeds are in units of 1024 for 1x, and each step doubles or halves. A 0 means there is
        // no further step, as below 128 or above 8192.
        QTest::newRow("1/8") << 128 << " X1/8"
                             << "" << 256 << 0;
        QTest::newRow("1/2") << 512 << " X1/2"
                             << "" << 1024 << 256;
        QTest::newRow("normal") << 1024 << ""
                                << "" << 2048 << 512;
        QTest::newRow("2x") << 2048 << ""
                            << " X2" << 4096 << 1024;
        QTest::newRow("8x") << 8192 << ""
                            << " X8" << 0 << 4096;
        // 1000 is not one of the steps, so it has no suffix and no neighbour in either direction.
        QTest::newRow("no speed") << 1000 << ""
                                  << "" << 0 << 0;
    }
    void playSpeeds()
    {
        QFETCH(int, speed);
        QTEST(PlaySpeeds::slowSuffix(speed), "slow");
        QTEST(PlaySpeeds::fastSuffix(speed), "fast");
        QTEST(PlaySpeeds::faster(speed), "faster");
        QTEST(PlaySpeeds::slower(speed), "slower");
    }

    void timeAxisScale()
    {
        TimeAxisScale axis;
        // The axis is the width less a margin of 15 on each side: 624 - 30 = 594 pixels, which
        // show a whole day at first.
        axis.resize(624, 15);
        QCOMPARE(axis.axisWidth(), 594.0);
        QCOMPARE(axis.centreX(), 297.0);
        // Two hours take 594 / 12 = 49.5 pixels, but ticks stand on whole pixels, 50 apart.
        QCOMPARE(axis.tickPixels(), 50);
        QVERIFY(qAbs(axis.secondsPerPixel() - 86400.0 / 594) < 1e-9);
        // The correction makes up for that rounding. Two ticks, 100 pixels, stand for 14400
        // seconds, while the plain scale gives about 14545, so about -145 has to be added.
        QVERIFY(qAbs(axis.tickCorrection(100) - (2 * 7200 - 2 * 86400.0 / 594 * 50)) < 1e-6);
        QCOMPARE(axis.tickCorrection(0), 0.0);

        // The centre time's marker and the time read back two pixels' worth before it.
        const QDateTime noon = axis.centreTime();
        const int x = axis.timeToX(noon);
        // The centre lies at 297 + 15 = 312 and the marker's x is 3 pixels to its left, so timeToX
        // and xToTime are not exact inverses.
        QCOMPARE(x, 297 + 15 - 3);
        QCOMPARE(axis.xToTime(x), noon.addSecs(qint64(-2 * axis.secondsPerPixel() + axis.tickCorrection(-2))));
        // A time of day without a date lands on the centre's date.
        QCOMPARE(axis.timeToX(QDateTime(QDate(), QTime(14, 0))), axis.timeToX(noon.addSecs(7200)));

        // The full day is the widest view. Each zoom step halves it, and four give 86400 / 16 =
        // 5400 seconds, the narrowest.
        QVERIFY(!axis.zoomOut());
        for (int i = 0; i < 4; ++i)
            QVERIFY(axis.zoomIn());
        QCOMPARE(axis.visibleSpan(), 5400.0);
        QVERIFY(!axis.zoomIn());
        // A negative distance moves the view to later times. Only the centre moves; the anchor
        // time stays at noon.
        axis.scrollBy(-40);
        QVERIFY(axis.centreTime() > noon);
        QCOMPARE(axis.anchorTime(), noon);

        // A seek never leaves the recordings.
        const QDateTime first = noon.addSecs(-60), last = noon.addSecs(60);
        QCOMPARE(axis.clampedTime(-100000, first, last), first);
        QCOMPARE(axis.clampedTime(100000, first, last), last);

        // A widget without width divides nothing.
        TimeAxisScale empty;
        // Without a guard the margins would make the axis 0 - 30 = -30 pixels wide. The scale
        // reports 0 instead, and xToTime falls back to the anchor time.
        empty.resize(0, 15);
        QCOMPARE(empty.secondsPerPixel(), 0.0);
        QCOMPARE(empty.xToTime(50), empty.anchorTime());
        // The result does not matter here; the call only has to return.
        empty.timeToX(noon);

        // 64-bit times: a day past 2038 maps like any other.
        TimeAxisScale late;
        late.resize(624, 15);
        late.setDate(QDate(2040, 6, 1));
        // setDate centres the view on noon of the new day, so noon gets the same x as on the first
        // axis.
        QCOMPARE(late.timeToX(QDateTime(QDate(2040, 6, 1), QTime(12, 0))), x);
    }

    void perMilleOfSpans()
    {
        // An empty or negative span gives 0, and a position beyond the span is capped: 9 of 2
        // would be 4500 but yields 1000.
        QCOMPARE(perMille(5, 0), 0);
        QCOMPARE(perMille(5, -1), 0);
        QCOMPARE(perMille(1, 2), 500);
        QCOMPARE(perMille(9, 2), 1000);
        // 2^61 * 1000 does not fit in 64 bits, so multiplying first in qint64 would overflow.
        QCOMPARE(perMille(qint64(1) << 61, qint64(1) << 62), 500);
    }
};

// Runs with a QCoreApplication only, so the rules tested here must not come to depend on widgets
// or a display.
QTEST_GUILESS_MAIN(tst_playbackrules)
#include "tst_playbackrules.moc"
