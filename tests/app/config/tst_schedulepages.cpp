// The record and snapshot schedule pages through the real configuration frame against an
// emulated device: what a seeded record shows, which bytes a save changes, the end of the day,
// the week chooser's stores and the checks that keep a save from being sent.

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimeEdit>
#include <QToolButton>
#include <cstring>

#include "ConfigPageHarness.h"
#include "config/users/CRecordConfig.h"
#include "config/users/CSnapConfig.h"
#include "config/users/CWeekScheduleGrid.h"
#include "widgets/FancyMessageBox.h"

namespace {
using G = CWeekScheduleGrid;

// Copies the raw object bytes, padding included, so T has to be a plain trivially copyable record.
// The copy owns its memory and stays valid after r changes.
template <class T> QByteArray bytesOf(const T &r)
{
    return QByteArray(reinterpret_cast<const char *>(&r), int(sizeof r));
}

// Every day 08:00-12:00 General and 13:30-18:00 Detect, reserved bytes and unshown words marked.
template <class R> R weekSeed()
{
    R r;
    // Clearing the whole record first gives the unset sections, masks and reserved bytes a known
    // zero value. Without it the byte comparisons with the saved record would depend on stack
    // contents.
    std::memset(&r, 0, sizeof r);
    for (int d = 0; d < 7; ++d) {
        // The values run enable, start hour, minute, second, then end hour, minute, second:
        // 08:00:05 to 12:00:06. The odd seconds let a test see whether a save keeps them.
        r.week.sections[d][0] = {1, 8, 0, 5, 12, 0, 6};
        r.week.sections[d][1] = {1, 13, 30, 0, 18, 0, 0};
        r.masks[d][0] = ScheduleGeneral;
        r.masks[d][1] = ScheduleDetect;
    }
    r.mode = ScheduleAuto;
    return r;
}

RECORDSETTING_CONFIG recordSeed()
{
    auto r = weekSeed<RECORDSETTING_CONFIG>();
    r.alarmOffered = r.sdOffered = r.usbOffered = 1;
    // Non-zero marks in the reserved bytes make a save that clears them show up in a byte
    // comparison.
    std::memset(r.reserved3, 0x5A, sizeof r.reserved3);
    r.preRecord = 5;
    r.recordLength = 60;
    r.reserved1368 = 0x33;
    return r;
}

int today()
{
    // Qt counts Monday as 1 to Sunday as 7, while the record and the chooser start with Sunday at
    // 0. The remainder maps 7 to 0 and leaves Monday to Saturday as 1 to 6.
    return QDate::currentDate().dayOfWeek() % 7;
}
QString toast()
{
    return FancyMessageBox::instance()->text();
}
} // namespace

// Qt Test runs the private slots in the order declared, calling a _data slot first to supply the
// rows for its test. A typical test builds a seed, opens it through openRecord or openSnap, works
// the widgets, then saves through apply or applied and compares what the device holds. One harness
// serves the whole run, so widget state can carry over from an earlier test.
class TestSchedulePages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void recordPageShowsRecord();
    void offeredParts_data();
    void offeredParts();
    void fieldSaveChangesOnlyItsBytes();
    void endOfDay_data();
    void endOfDay();
    void weekChooserStores();
    void checksStopTheSave_data();
    void checksStopTheSave();
    void modeButtons();
    void unknownModeKept();
    void snapPreCount_data();
    void snapPreCount();
    void snapScheduleSaves();

private:
    ConfigPageHarness h;

    CRecordConfig *openRecord(const RECORDSETTING_CONFIG &r)
    {
        // The device must hold the seed before the page opens, since the page shows what the
        // device reports. Failure is returned as a null pointer because QVERIFY contains a plain
        // return and cannot be used in a function with a result; callers check the pointer
        // instead.
        if (!h.seed(DeviceConfig_RecordSetting, bytesOf(r)) || !h.settled())
            return nullptr;
        return h.open<CRecordConfig>(ConfigFunction_RecordSchedule);
    }
    CSnapConfig *openSnap(const SDK_SnapshotConfig &r)
    {
        if (!h.seed(DeviceConfig_Snapshot, bytesOf(r)) || !h.settled())
            return nullptr;
        return h.open<CSnapConfig>(ConfigFunction_SnapshotSchedule);
    }
    // Applies and returns the device's record afterwards.
    template <class Page> QByteArray apply(Page *page, int command, int size)
    {
        page->applyButton()->click();
        // Reading straight after the click could fetch the record from before the save, so the
        // exchange has to settle first. An empty array stands for failure.
        if (!h.settled())
            return QByteArray();
        return h.read(command, size);
    }
    // The same, as the record; a zeroed record when the device gave none back.
    template <class R, class Page> R applied(Page *page, int command)
    {
        const QByteArray bytes = apply(page, command, int(sizeof(R)));
        R r;
        std::memset(&r, 0, sizeof r);
        // Only an answer of exactly the record's size is copied; a short or empty one leaves the
        // zeroed record, so the caller's comparisons run on defined values.
        if (bytes.size() == int(sizeof r))
            std::memcpy(&r, bytes.constData(), sizeof r);
        else
            qWarning("no record came back");
        return r;
    }
};

void TestSchedulePages::initTestCase()
{
    QVERIFY(h.start());
    emit h.frame->bindDeviceChannel(h.device, 0);
    // Binding finishes later than the signal, so the test waits up to 30 seconds for both the
    // target channel and an enabled panel. A failure here makes Qt Test skip the test functions.
    QVERIFY(QTest::qWaitFor(
        [&] { return CurrentConfigTarget::instance().channel == 0 && h.frame->panel()->isEnabled(); }, 30000));
}

void TestSchedulePages::cleanupTestCase()
{
    CFuncWidgetManager::UnInstance();
    DeviceTestKit::stop();
}

void TestSchedulePages::init()
{
    // The message box is shared and keeps its last text. Clearing it before each test row stops an
    // old message from satisfying a later check: checksStopTheSave and snapScheduleSaves expect
    // the same equal-times text.
    FancyMessageBox::instance()->setText(QString());
}

void TestSchedulePages::recordPageShowsRecord()
{
    CRecordConfig *page = openRecord(recordSeed());
    QVERIFY(page);
    QCOMPARE(page->objectName(), QStringLiteral("DeviceConfigWidget_CRecordConfig"));
    G *grid = page->grid();
    // Entries 0 to 6 are Sunday to Saturday and entry 7 is all days.
    QCOMPARE(grid->weekBox()->count(), 8);
    QCOMPARE(grid->weekBox()->currentIndex(), 7); // all days equal
    QCOMPARE(grid->beginEdit(0)->time(), QTime(8, 0));
    QCOMPARE(grid->endEdit(1)->time(), QTime(18, 0));
    QVERIFY(grid->typeBox(0, G::General)->isChecked());
    QVERIFY(grid->typeBox(1, G::Detect)->isChecked());
    QVERIFY(!grid->typeBox(1, G::Alarm)->isChecked());
    QVERIFY(page->autoButton()->isChecked());
    QVERIFY(grid->beginEdit(0)->isEnabled());
    QVERIFY(!grid->beginEdit(4)->isVisible());
    QCOMPARE(page->recordLengthEdit()->text(), QStringLiteral("60"));
    QCOMPARE(page->preRecordEdit()->text(), QStringLiteral("5"));

    // A difference in a word the page never shows opens today.
    auto r = recordSeed();
    // Section 5 of Wednesday has no visible row, and the change is only one second. The days still
    // count as different, so the equality test must cover the whole stored day and not just what
    // is displayed.
    r.week.sections[3][5].endSecond = 1;
    page = openRecord(r);
    QVERIFY(page);
    QCOMPARE(page->grid()->weekBox()->currentIndex(), today());
}

void TestSchedulePages::offeredParts_data()
{
    QTest::addColumn<int>("alarm");
    QTest::addColumn<int>("sd");
    QTest::addColumn<int>("usb");
    QTest::newRow("none") << 0 << 0 << 0;
    QTest::newRow("alarm only") << 1 << 0 << 0;
    QTest::newRow("storage") << 0 << 1 << 1;
}

void TestSchedulePages::offeredParts()
{
    QFETCH(int, alarm);
    QFETCH(int, sd);
    QFETCH(int, usb);
    auto r = recordSeed();
    r.alarmOffered = uint8_t(alarm), r.sdOffered = uint8_t(sd), r.usbOffered = uint8_t(usb);
    CRecordConfig *page = openRecord(r);
    QVERIFY(page);
    QCOMPARE(page->grid()->typeBox(0, G::Alarm)->isVisible(), alarm != 0);
    // The column's heading has to disappear together with its boxes.
    QCOMPARE(page->grid()->findChild<QLabel *>(QStringLiteral("labelAlarm"))->isVisible(), alarm != 0);
    QCOMPARE(page->sdBox()->isVisible(), sd != 0);
    QCOMPARE(page->usbBox()->isVisible(), usb != 0);
}

void TestSchedulePages::fieldSaveChangesOnlyItsBytes()
{
    auto seed = recordSeed();
    seed.recordLength = 200; // outside the editor's range: shown and kept
    CRecordConfig *page = openRecord(seed);
    QVERIFY(page);
    QCOMPARE(page->recordLengthEdit()->text(), QStringLiteral("200"));
    page->preRecordEdit()->setText(QStringLiteral("12"));
    page->redundancyBox()->setChecked(true);
    page->sdBox()->setChecked(true);
    const QByteArray saved = apply(page, DeviceConfig_RecordSetting, 1372);
    // Three edits give three changed bytes: 5 to 12 fits in one byte, and the two boxes go from 0
    // to 1. A record length pulled back into range from 200, or a cleared reserved byte, would add
    // an offset to the set.
    QCOMPARE(ConfigPageHarness::changedOffsets(bytesOf(seed), saved), (std::set<int>{8, 12, 1370}));
}

void TestSchedulePages::endOfDay_data()
{
    QTest::addColumn<bool>("allDays");
    QTest::newRow("all days") << true;
    QTest::newRow("one day") << false;
}

void TestSchedulePages::endOfDay()
{
    QFETCH(bool, allDays);
    auto seed = recordSeed();
    for (int d = 0; d < 7; ++d)
        seed.week.sections[d][1].endHour = 24, seed.week.sections[d][1].endMinute = 17;
    // Adding 3 modulo 7 always picks a day other than today, for example Friday 5 gives Monday 1.
    // The mask belongs to hidden row 5, so today's visible rows are the same in both cases.
    if (!allDays)
        seed.masks[(today() + 3) % 7][5] = ScheduleAlarm; // another day differs
    CRecordConfig *page = openRecord(seed);
    QVERIFY(page);
    QCOMPARE(page->grid()->weekBox()->currentIndex(), allDays ? 7 : today());
    // QTime cannot hold hour 24, so a stored 24:17 is shown as the last minute of the day.
    QCOMPARE(page->grid()->endEdit(1)->time(), QTime(23, 59));
    const RECORDSETTING_CONFIG stored = applied<RECORDSETTING_CONFIG>(page, DeviceConfig_RecordSetting);
    const RECORDSETTING_CONFIG *saved = &stored;
    const AlarmPeriodSection &s = saved->week.sections[today()][1];
    // The same 23:59 on screen is written in two ways: as 24:00 when all days are shown, and as
    // 23:59 when a single day is shown. The stored 17 minutes survive in neither case.
    QCOMPARE(s.endHour, allDays ? 24 : 23);
    QCOMPARE(s.endMinute, allDays ? 0 : 59);
    QCOMPARE(s.enable, 1);
    QCOMPARE(saved->week.sections[today()][0].startSecond, 5); // seconds go back as received
}

void TestSchedulePages::weekChooserStores()
{
    auto seed = recordSeed();
    // The difference also keeps the page from opening on all days, so the steps below start from a
    // single day.
    seed.masks[6][0] = ScheduleDetect | 0x100; // Saturday differs; a bit no box shows
    CRecordConfig *page = openRecord(seed);
    QVERIFY(page);
    G *grid = page->grid();
    grid->weekBox()->setCurrentIndex(1); // Monday
    // Nothing is sent yet; the edit is held by the grid and has to survive the change to Friday
    // and back.
    grid->beginEdit(0)->setTime(QTime(7, 15));
    grid->weekBox()->setCurrentIndex(5); // Friday
    // Friday still has its own 08:00, which shows that Monday's edit did not leak into another
    // day.
    QCOMPARE(grid->beginEdit(0)->time(), QTime(8, 0));
    grid->typeBox(2, G::Alarm)->setChecked(true);
    grid->weekBox()->setCurrentIndex(1);
    QCOMPARE(grid->beginEdit(0)->time(), QTime(7, 15)); // Monday kept its edit
    grid->weekBox()->setCurrentIndex(6);
    QVERIFY(grid->typeBox(0, G::Detect)->isChecked());
    QVERIFY(!grid->typeBox(0, G::General)->isChecked());
    const RECORDSETTING_CONFIG stored = applied<RECORDSETTING_CONFIG>(page, DeviceConfig_RecordSetting);
    const RECORDSETTING_CONFIG *saved = &stored;
    QCOMPARE(saved->week.sections[1][0].startMinute, 15);
    QCOMPARE(saved->masks[5][2], int32_t(ScheduleAlarm));
    QCOMPARE(saved->masks[6][0], int32_t(ScheduleDetect)); // written days lose unknown bits
    // All days shows Sunday; leaving it copies the rows into every day.
    grid->weekBox()->setCurrentIndex(7);
    // Monday holds 07:15 by now, so 08:00 can only come from Sunday's rows.
    QCOMPARE(grid->beginEdit(0)->time(), QTime(8, 0));
    grid->endEdit(0)->setTime(QTime(11, 0));
    grid->weekBox()->setCurrentIndex(2);
    // Monday was not the day chosen on leaving all days, yet it has the new end of 11:00 and its
    // earlier 07:15 is overwritten by Sunday's 08:00. The copy therefore reaches more than the day
    // being opened.
    grid->weekBox()->setCurrentIndex(1);
    QCOMPARE(grid->endEdit(0)->time(), QTime(11, 0));
    QCOMPARE(grid->beginEdit(0)->time(), QTime(8, 0));
}

void TestSchedulePages::checksStopTheSave_data()
{
    QTest::addColumn<QString>("length");
    QTest::addColumn<bool>("equalTimes");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty length") << "" << false << "record length can't empty";
    // Two zeros are not an empty text and differ from "0", so the check has to go by the number.
    QTest::newRow("zero length") << "00" << false << "record length can't equal zero";
    QTest::newRow("equal times") << "30" << true << "begin time bigger than or equal to the end time";
}

void TestSchedulePages::checksStopTheSave()
{
    QFETCH(QString, length);
    QFETCH(bool, equalTimes);
    QFETCH(QString, message);
    const auto seed = recordSeed();
    CRecordConfig *page = openRecord(seed);
    QVERIFY(page);
    page->recordLengthEdit()->setText(length);
    if (equalTimes)
        page->grid()->endEdit(0)->setTime(QTime(8, 0));
    // The spy starts after the page is open and filled, so it counts only what the OK click
    // causes.
    QSignalSpy saves(page, &CConfigPageBase::saveConfig);
    page->okButton()->click();
    QCOMPARE(toast(), message);
    QVERIFY(saves.isEmpty());
    // A refused OK must leave the page in front, so that the operator can correct the entry.
    QCOMPARE(h.frame->currentPage(), page);
}

void TestSchedulePages::modeButtons()
{
    auto seed = recordSeed();
    seed.mode = ScheduleManual;
    CRecordConfig *page = openRecord(seed);
    QVERIFY(page);
    G *grid = page->grid();
    QVERIFY(page->manualButton()->isChecked());
    // Manual disables the time rows, but code can still set their values, which the next step
    // uses.
    QVERIFY(!grid->beginEdit(0)->isEnabled());
    QVERIFY(grid->weekBox()->isEnabled()); // a fill leaves the chooser usable
    // In Manual the times are not checked.
    grid->endEdit(0)->setTime(QTime(8, 0));
    page->closeButton()->click();
    QVERIFY(!grid->weekBox()->isEnabled());
    // The save goes out with Close selected and row 0 still at 08:00-08:00. The time check that
    // stops a save in Auto must not stop this one.
    const RECORDSETTING_CONFIG stored = applied<RECORDSETTING_CONFIG>(page, DeviceConfig_RecordSetting);
    const RECORDSETTING_CONFIG *saved = &stored;
    QCOMPARE(saved->mode, int32_t(ScheduleClose));
    page->autoButton()->click();
    QVERIFY(grid->weekBox()->isEnabled());
    QVERIFY(grid->beginEdit(0)->isEnabled());
}

void TestSchedulePages::unknownModeKept()
{
    auto seed = recordSeed();
    // Mode 3 matches none of the three buttons.
    seed.mode = 3;
    CRecordConfig *page = openRecord(seed);
    QVERIFY(page);
    // No button shows the mode (one ticked by an earlier fill may stay) and a save keeps it.
    QCOMPARE(applied<RECORDSETTING_CONFIG>(page, DeviceConfig_RecordSetting).mode, 3);
}

void TestSchedulePages::snapPreCount_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");
    // The shown count is limited to 1 through 3: a stored 0 becomes 1, 2 stays as it is and 5
    // becomes 3.
    QTest::newRow("zero") << 0 << "1";
    QTest::newRow("two") << 2 << "2";
    QTest::newRow("five") << 5 << "3";
}

void TestSchedulePages::snapPreCount()
{
    QFETCH(int, stored);
    QFETCH(QString, shown);
    auto seed = weekSeed<SDK_SnapshotConfig>();
    seed.preSnap = stored;
    seed.reserved4 = 0x1234;
    CSnapConfig *page = openSnap(seed);
    QVERIFY(page);
    QCOMPARE(page->objectName(), QStringLiteral("DeviceConfigWidget_CSnapConfig"));
    QCOMPARE(page->preSnapEdit()->text(), shown);
    const QByteArray saved = apply(page, DeviceConfig_Snapshot, 1356);
    const std::set<int> changed = ConfigPageHarness::changedOffsets(bytesOf(seed), saved);
    // Saving without an edit still writes the limited value, so the record changes for 0 and 5.
    // For 2 not one byte may differ, which also covers the reserved mark.
    QCOMPARE(changed.empty(), stored == shown.toInt());
    QCOMPARE(reinterpret_cast<const SDK_SnapshotConfig *>(saved.constData())->preSnap, shown.toInt());
    page->preSnapEdit()->clear();
    // Clearing the field falls back to the lowest count instead of leaving it empty.
    QCOMPARE(page->preSnapEdit()->text(), QStringLiteral("1"));
}

void TestSchedulePages::snapScheduleSaves()
{
    auto seed = weekSeed<SDK_SnapshotConfig>();
    seed.preSnap = 2;
    seed.week.sections[4][0].endHour = 24; // Thursday differs and ends at midnight
    CSnapConfig *page = openSnap(seed);
    QVERIFY(page);
    G *grid = page->grid();
    QVERIFY(grid->typeBox(0, G::Alarm)->isVisible()); // no capability hides a column here
    grid->weekBox()->setCurrentIndex(4);
    QCOMPARE(grid->endEdit(0)->time(), QTime(23, 59));
    grid->typeBox(0, G::Alarm)->setChecked(true);
    // The end now equals the row's 13:30 begin, which is refused just like an end before the
    // begin.
    grid->endEdit(1)->setTime(QTime(13, 30));
    QSignalSpy saves(page, &CConfigPageBase::saveConfig);
    page->applyButton()->click();
    QCOMPARE(toast(), QStringLiteral("begin time bigger than or equal to the end time"));
    QVERIFY(saves.isEmpty());
    // Moving the end to 19:00 makes the row valid, and the same page can then save without being
    // reopened.
    grid->endEdit(1)->setTime(QTime(19, 0));
    const SDK_SnapshotConfig stored = applied<SDK_SnapshotConfig>(page, DeviceConfig_Snapshot);
    const SDK_SnapshotConfig *saved = &stored;
    QCOMPARE(saved->masks[4][0], int32_t(ScheduleGeneral | ScheduleAlarm));
    // Thursday was saved as a single day, so its stored hour 24, shown as 23:59, goes back as 23.
    QCOMPARE(saved->week.sections[4][0].endHour, 23);
    QCOMPARE(saved->week.sections[4][1].endHour, 19);
    // Tuesday keeps its 18:00 end, so Thursday's edits stayed with Thursday.
    QCOMPARE(saved->week.sections[2][1].endHour, 18);
}

// This macro supplies main with the application object that the widgets need. The moc file
// included after it is required because a class with Q_OBJECT is declared in a source file and not
// in a header.
QTEST_MAIN(TestSchedulePages)
#include "tst_schedulepages.moc"
