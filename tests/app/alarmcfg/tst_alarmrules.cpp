// The rules of the alarm pages without a device: the schedule dialog and its rules, the linkage
// editor on a page record, and the choice of the shown alarm input.

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>
#include <cstring>
#include <memory>

#include "config/alarm/AlarmInputRecord.h"
#include "config/alarm/AlarmLinkageEditor.h"
#include "config/alarm/AlarmOutputRecord.h"
#include "config/alarm/AlarmPeriodRules.h"
#include "config/alarm/CAlarmInputConfig.h"
#include "config/alarm/CAlarmPeriod.h"
#include "pagekit/CurrentConfigTarget.h"
#include "widgets/FancyMessageBox.h"

using namespace AlarmPeriods;

namespace {
// The message box is one shared instance, so a text from an earlier step or test stays readable
// here until clearToast() replaces it.
QString toast()
{
    return FancyMessageBox::instance()->text();
}
void clearToast()
{
    // Showing an empty text is the reset. A later check can then tell a fresh message from an old
    // one with the same words, and a save without a message compares equal to "".
    FancyMessageBox::showToast(QString());
}

// The seconds come last here so that they can be left out, while the record keeps them beside
// their hour and minute. section(1, 8, 0, 12, 30, 7, 9) is 8:00:07 to 12:30:09, enabled.
AlarmPeriodSection section(int enable, int sh, int sm, int eh, int em, int ss = 0, int es = 0)
{
    return AlarmPeriodSection{enable, sh, sm, ss, eh, em, es};
}
} // namespace

// Qt Test runs the private slots in their order of declaration, and a slot ending in _data
// supplies the rows for the slot of the same name. The tests share the toast and the current
// target, so each one that depends on either resets it first.
class TestAlarmRules : public QObject
{
    Q_OBJECT
private slots:
    void timeCorrections_data();
    void timeCorrections();
    void sectionOrder_data();
    void sectionOrder();
    void chartBars_data();
    void chartBars();
    void periodDialogEditsOneDay();
    void periodDialogAllDays();
    void periodDialogRefusals();
    void alarmInputSources_data();
    void alarmInputSources();
    void alarmOutputWrite();
    void linkageLoadAndSave();
    void linkagePtzEditing();
    void linkageDelayChecks_data();
    void linkageDelayChecks();
};

// Section 1 starts as 8:15. A row types into one of its two begin fields and gives the texts
// expected in both, since a correction of the hour can change the minute too.
void TestAlarmRules::timeCorrections_data()
{
    QTest::addColumn<int>("field"); // 0 begin hour, 1 begin minute of section 1
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("hour");
    QTest::addColumn<QString>("minute");
    // 24 is the end of the day, so no minute may follow it: 30:15 becomes 24:0, and the 15 is
    // lost.
    QTest::newRow("hour above 24") << 0 << "30"
                                   << "24"
                                   << "0";
    QTest::newRow("hour of 24") << 0 << "24"
                                << "24"
                                << "0";
    QTest::newRow("minute above 59") << 1 << "75"
                                     << "8"
                                     << "59";
    // An empty hour becomes 0 and leaves the minute at 15, because the minute is reset for hour 24
    // and not for every corrected hour.
    QTest::newRow("cleared hour") << 0 << ""
                                  << "0"
                                  << "15";
    // The correction has an upper limit only, so a negative hour passes through as typed.
    QTest::newRow("minus kept") << 0 << "-9"
                                << "-9"
                                << "15";
}

void TestAlarmRules::timeCorrections()
{
    QFETCH(int, field);
    QFETCH(QString, typed);
    Texts t;
    // The other fields get a valid number, so the typed text is the one value that needs
    // correcting.
    t.fill(QStringLiteral("1"));
    t[0] = QStringLiteral("8"), t[1] = QStringLiteral("15");
    t[field] = typed;
    correct(t);
    QTEST(t[0], "hour");
    QTEST(t[1], "minute");
}

// Times are written as hour * 100 + minute, so 801 is 8:01. A section may begin and end at the
// same minute.
void TestAlarmRules::sectionOrder_data()
{
    QTest::addColumn<int>("begin");
    QTest::addColumn<int>("end");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<int>("section");
    QTest::addColumn<bool>("ok");
    QTest::newRow("equal") << 800 << 800 << true << 0 << true;
    QTest::newRow("a minute late") << 801 << 800 << true << 0 << false;
    QTest::newRow("unticked never tested") << 801 << 800 << false << 0 << true;
    // Index 5 has no visible row in the dialog, yet a ticked section there still makes the whole
    // day out of order.
    QTest::newRow("hidden sixth section") << 801 << 800 << true << 5 << false;
}

void TestAlarmRules::sectionOrder()
{
    QFETCH(int, begin);
    QFETCH(int, end);
    QFETCH(bool, ticked);
    QFETCH(int, section);
    Texts t;
    t.fill(QStringLiteral("0"));
    // A section takes four texts in a row: begin hour, begin minute, end hour, end minute. Section
    // 5 therefore starts at index 20, and 801 is split into "8" and "1".
    t[4 * section] = QString::number(begin / 100), t[4 * section + 1] = QString::number(begin % 100);
    t[4 * section + 2] = QString::number(end / 100), t[4 * section + 3] = QString::number(end % 100);
    // All other sections stay unticked, so the result depends on the chosen one alone.
    Enables e{};
    e[section] = ticked;
    QTEST(inOrder(t, e), "ok");
}

// The bar starts at x = 120 and a full day is 541 wide. Noon is 720 / 1440 * 541 = 270.5, cut to
// 390; six in the evening is 405.75, cut to 525; midnight at the end gives 661.
void TestAlarmRules::chartBars_data()
{
    QTest::addColumn<int>("begin"); // minutes
    QTest::addColumn<int>("end");
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<int>("x1");
    QTest::addColumn<int>("x2");
    QTest::newRow("whole day") << 0 << 24 * 60 << true << 120 << 661;
    QTest::newRow("noon to six") << 12 * 60 << 18 * 60 << true << 390 << 525;
    QTest::newRow("backwards") << 18 * 60 << 12 * 60 << false << 0 << 0;
}

void TestAlarmRules::chartBars()
{
    QFETCH(int, begin);
    QFETCH(int, end);
    const AlarmPeriodSection s = section(1, begin / 60, begin % 60, end / 60, end % 60);
    int x1 = 0, x2 = 0;
    QTEST(barSpan(s, 120, 541, x1, x2), "drawn");
    // When no bar is drawn the test leaves x1 and x2 unchecked, as the return value is what
    // counts.
    if (QTest::currentDataTag() != QByteArray("backwards")) {
        QTEST(x1, "x1");
        QTEST(x2, "x2");
    }
    // A section that is not enabled has no bar, even when it covers the whole day.
    QVERIFY(!barSpan(section(0, 0, 0, 24, 0), 120, 541, x1, x2));
}

void TestAlarmRules::periodDialogEditsOneDay()
{
    AlarmWeekPeriod week{};
    // Qt numbers the days from Monday as 1 to Sunday as 7, while the week record starts with
    // Sunday at 0. The dialog opens on the current day, so the section has to be put there to be
    // seen.
    const int today = weekDay(QDate::currentDate().dayOfWeek());
    // The dialog's four fields per section hold hours and minutes. The odd seconds 7 and 9 show
    // whether an edit loses what the dialog does not display.
    week.sections[today][0] = section(1, 8, 0, 12, 30, 7, 9);
    CAlarmPeriod dialog;
    dialog.setTimePreiod(&week, true);
    QCOMPARE(dialog.weekBox()->currentIndex(), today);
    QCOMPARE(dialog.timeField(0, 2)->text(), QStringLiteral("12"));
    QVERIFY(dialog.sectionBox(0)->isChecked());
    QVERIFY(dialog.sectionBox(4)->isHidden());

    // Typing corrects the field and stores the shown day only; seconds come back as loaded.
    dialog.timeField(0, 2)->setText(QStringLiteral("30"));
    QCOMPARE(dialog.timeField(0, 2)->text(), QStringLiteral("24"));
    QCOMPARE(dialog.timeField(0, 3)->text(), QStringLiteral("0"));
    // Ticking section 2 leaves it at 0:00 to 0:00, which is in order, so the edit is stored.
    dialog.sectionBox(1)->setChecked(true);
    const AlarmPeriodSection &s = dialog.weekPeriod().sections[today][0];
    QCOMPARE(s.endHour, 24);
    QCOMPARE(s.endMinute, 0);
    QCOMPARE(s.startSecond, 7);
    QCOMPARE(s.endSecond, 9);
    QCOMPARE(dialog.weekPeriod().sections[today][1].enable, 1);
    QCOMPARE(dialog.weekPeriod().sections[(today + 1) % 7][0].endHour, 0);

    // The same spy is read again after the cancel below, where the count must still be 1.
    QSignalSpy accepted(&dialog, &CAlarmPeriod::getAlarmPeriod);
    dialog.okButton()->click();
    QCOMPARE(accepted.count(), 1);

    // Cancel gives nothing and restores the loaded week.
    dialog.setTimePreiod(&week, true);
    dialog.timeField(0, 0)->setText(QStringLiteral("9"));
    dialog.cancelButton()->click();
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(dialog.weekPeriod().sections[today][0].startHour, 8);

    // A null week loads as zeros.
    dialog.setTimePreiod(nullptr, true);
    QVERIFY(!dialog.sectionBox(0)->isChecked());
    QCOMPARE(dialog.timeField(0, 0)->text(), QStringLiteral("0"));
}

void TestAlarmRules::periodDialogAllDays()
{
    AlarmWeekPeriod week{};
    week.sections[0][0] = section(1, 6, 0, 7, 0);
    week.sections[3][0] = section(1, 20, 0, 21, 0);
    // OK and an edit treat this section differently while all days are shown: OK leaves it alone,
    // an edit overwrites it.
    week.sections[3][5] = section(1, 1, 0, 2, 0); // a hidden section of its own
    CAlarmPeriod dialog;
    dialog.setTimePreiod(&week, true);
    dialog.weekBox()->setCurrentIndex(kAllDays);
    QCOMPARE(dialog.timeField(0, 0)->text(), QStringLiteral("6")); // Sunday's sections
    dialog.okButton()->click();
    for (int d = 0; d < 7; ++d)
        QCOMPARE(dialog.weekPeriod().sections[d][0].startHour, 6);
    QCOMPARE(dialog.weekPeriod().sections[3][5].startHour, 1); // OK copies the four shown only

    // An edit while every day is shown stores all six sections into every day.
    dialog.setTimePreiod(&week, true);
    dialog.weekBox()->setCurrentIndex(kAllDays);
    dialog.timeField(1, 0)->setText(QStringLiteral("3"));
    // Sunday's sixth section is empty, and the edit copies it over the one that began at 1 on day
    // 3.
    QCOMPARE(dialog.weekPeriod().sections[3][5].startHour, 0);
    // Section 2 is unticked, so its new times of 3:00 to 0:00 do not count as out of order.
    QCOMPARE(dialog.weekPeriod().sections[5][1].startHour, 3);
}

void TestAlarmRules::periodDialogRefusals()
{
    AlarmWeekPeriod week{};
    const int today = weekDay(QDate::currentDate().dayOfWeek());
    // Loading accepts a section from 8:01 to 8:00; the order is tested on OK and on a change of
    // day.
    week.sections[today][0] = section(1, 8, 1, 8, 0);
    CAlarmPeriod dialog;
    dialog.setTimePreiod(&week, true);
    QSignalSpy accepted(&dialog, &CAlarmPeriod::getAlarmPeriod);
    clearToast();
    dialog.okButton()->click();
    QCOMPARE(accepted.count(), 0);
    QCOMPARE(toast(), QStringLiteral("begin time bigger than the end time"));

    // Another day is refused while the shown one is out of order, and the chooser stays.
    clearToast();
    dialog.weekBox()->setCurrentIndex((today + 1) % 7);
    QCOMPARE(dialog.weekBox()->currentIndex(), today);
    QCOMPARE(toast(), QStringLiteral("begin time bigger than the end time"));
    // Mended, the edits are stored and the day can change.
    dialog.timeField(0, 2)->setText(QStringLiteral("9"));
    QCOMPARE(dialog.weekPeriod().sections[today][0].endHour, 9);
    dialog.weekBox()->setCurrentIndex((today + 1) % 7);
    QCOMPARE(dialog.weekBox()->currentIndex(), (today + 1) % 7);
    // The day now shown is all zeros and so in order. This is the first OK to get through, which
    // takes the count from 0 to 1.
    dialog.okButton()->click();
    QCOMPARE(accepted.count(), 1);
}

// A channel below the number of local inputs has a local entry. An IP channel's index is the
// channel less the analog ones, so channel 5 after 4 analog channels has index 1. One channel can
// have both sources, or neither.
void TestAlarmRules::alarmInputSources_data()
{
    QTest::addColumn<int>("analog");
    QTest::addColumn<int>("ip");
    QTest::addColumn<int>("local");
    QTest::addColumn<int>("channel");
    QTest::addColumn<bool>("hasLocal");
    QTest::addColumn<bool>("hasIpc");
    QTest::addColumn<int>("index");
    QTest::newRow("local channel") << 4 << 4 << 4 << 0 << true << false << 7;
    QTest::newRow("ip channel") << 4 << 4 << 4 << 5 << false << true << 1;
    QTest::newRow("both") << 0 << 2 << 2 << 1 << true << true << 1;
    QTest::newRow("neither") << 4 << 0 << 2 << 3 << false << false << 7;
    // The index is still worked out as 70 - 0, but the record has no entry for it, so the channel
    // counts as having no source.
    QTest::newRow("beyond the entries") << 0 << 80 << 0 << 70 << false << false << 70;
}

void TestAlarmRules::alarmInputSources()
{
    QFETCH(int, analog);
    QFETCH(int, ip);
    QFETCH(int, local);
    QFETCH(int, channel);
    auto r = std::make_unique<ALARM_IN_CONFIG_INFO>();
    std::memset(r.get(), 0, sizeof *r);
    r->analogChannels = analog, r->ipChannels = ip, r->localInputs = local;
    // The 7 is the index to give back when the channel is not an IP channel; the rows "local
    // channel" and "neither" expect it unchanged.
    const AlarmInputs::Sources s = AlarmInputs::sources(*r, channel, 7);
    QTEST(s.local, "hasLocal");
    QTEST(s.ipc, "hasIpc");
    QTEST(s.ipcIndex, "index");
    // A save never reaches an entry the channel does not own.
    AlarmInputEntry *e0 = AlarmInputs::entry(*r, s, 0);
    AlarmInputEntry *e1 = AlarmInputs::entry(*r, s, 1);
    QCOMPARE(e0, s.local ? &r->local : s.ipc ? &r->ipc[s.ipcIndex] : nullptr);
    QCOMPARE(e1, s.ipc ? &r->ipc[s.ipcIndex] : nullptr);
}

void TestAlarmRules::alarmOutputWrite()
{
    ALARM_OUT_CONFIG_INFO r{};
    for (int i = 0; i < 64; ++i)
        r.outputs[i] = {2, 1};
    // A count of zero, below zero or too high shows no outputs at all; it is not cut down to a
    // usable number.
    for (int count : {0, 9, -1}) {
        r.count = count;
        QCOMPARE(AlarmOutputs::shownCount(r), 0);
    }
    r.count = 3;
    // Four modes are given for a count of 3, so the last must be ignored. Writing an output also
    // sets its status to 0, here from 1.
    AlarmOutputs::write(r, {1, 0, 1, 2});
    QCOMPARE(r.outputs[0].mode, 1);
    QCOMPARE(r.outputs[1].mode, 0);
    QCOMPARE(r.outputs[2].status, 0);
    QCOMPARE(r.outputs[3].mode, 2); // beyond the count: as received
    QCOMPARE(r.outputs[3].status, 1);
    QCOMPARE(AlarmOutputs::modeButton(3), -1);
}

namespace {
// A page fed with a record by hand, without a device: the editor of its local entry.
struct InputPage
{
    std::unique_ptr<CAlarmInputConfig> page = std::make_unique<CAlarmInputConfig>();
    // The page keeps its record as plain bytes, and this is a typed view of that same buffer, not
    // a copy. What a test sets here is what the page loads, and what a save writes can be read
    // here.
    ALARM_IN_CONFIG_INFO &record() { return *reinterpret_cast<ALARM_IN_CONFIG_INFO *>(page->record()); }
    AlarmLinkageBlock &block() { return record().local.linkage; }
    template <class T> T *part(const char *name) { return page->part<T>(name); }

    InputPage(int channels, int outputs)
    {
        // The target is shared by the whole program, so a binding left by an earlier test is
        // dropped before the page gets its own.
        CurrentConfigTarget::reset();
        CurrentConfigTarget::instance().device = 1;
        record().localInputs = 1;
        record().analogChannels = channels;
        record().alarmOutputs = outputs;
        std::memset(record().head, 1, sizeof record().head);
        // Both delays lie within the limits a save checks, so a test that does not touch them is
        // not refused because of them.
        block().recordDelay = 30, block().alarmOutDelay = 20;
    }
    // Passes the page's own buffer back as the record that has arrived, so the block must be
    // filled in before this call.
    void load() { page->onUpdateConfig(50, 1, 0, page->record(), 1); }
    // Copies the bytes, so a snapshot taken before a save does not change with the block.
    QByteArray bytes() { return QByteArray(reinterpret_cast<const char *>(&block()), int(sizeof(AlarmLinkageBlock))); }
};
} // namespace

void TestAlarmRules::linkageLoadAndSave()
{
    InputPage p(3, 2);
    p.block().recordChannels[1] = 2; // any non-zero byte reads as chosen
    p.block().recordChannels[5] = 1; // beyond the listed channels
    p.block().ptz[10] = {1, 9};      // beyond the listed channels
    p.block().reserved516[3] = 0x5a;
    p.block().flag(AlarmLinkageBlock::FlagEmail) = 2;
    p.block().flag(AlarmLinkageBlock::FlagMobileMessage) = 1;
    // Index 9 of the flag area, given as its offset in the block less the offset where the area
    // starts. The save must leave it as it is.
    p.block().flagArea[2349 - 2340] = 0x33;
    p.load();
    const QByteArray before = p.bytes();
    auto *records = p.part<QComboBox>("comboBoxRecordChannel");
    QCOMPARE(records->count(), 3);
    QCOMPARE(records->itemText(1), QStringLiteral("Channel2 Enable"));
    QCOMPARE(p.part<QComboBox>("comboBoxAlarmOutChannel")->count(), 2);
    // An email flag of 2 matches neither choice, so the box is left without a selection.
    QCOMPARE(p.part<QComboBox>("comboBoxSendEmail")->currentIndex(), -1);
    QVERIFY(p.part<QComboBox>("comboBoxMobileMsg")->isHidden());

    // The check box follows the current item and rewrites it.
    auto *recordBox = p.part<QCheckBox>("checkBoxEnableRecord");
    QVERIFY(!recordBox->isChecked());
    records->setCurrentIndex(1);
    QVERIFY(recordBox->isChecked());
    recordBox->setChecked(false);
    QCOMPARE(records->itemText(1), QStringLiteral("Channel2"));
    p.part<QComboBox>("comboBoxTourChannel")->setCurrentIndex(2);
    p.part<QCheckBox>("checkBoxEnableTour")->setChecked(true);
    QCOMPARE(p.part<QComboBox>("comboBoxTourChannel")->itemText(2), QStringLiteral("Channel3 Enable"));

    QVERIFY(p.page->saveAlarmInput(0));
    const AlarmLinkageBlock &b = p.block();
    QCOMPARE(int(b.recordChannels[1]), 0);
    QCOMPARE(int(b.recordChannels[5]), 0); // beyond the list: cleared
    // Channel2 was unticked and the entry beyond the list cleared, so no record channel is left
    // and the flag is 0. The tour flag is 1 because Channel3 was ticked.
    QCOMPARE(int(b.flag(AlarmLinkageBlock::FlagRecord)), 0);
    QCOMPARE(int(b.tourChannels[2]), 1);
    QCOMPARE(int(b.flag(AlarmLinkageBlock::FlagTour)), 1);
    QCOMPARE(int(b.flag(AlarmLinkageBlock::FlagPtz)), 1);
    QCOMPARE(int(b.flag(AlarmLinkageBlock::FlagEmail)), 1); // no selection saves as on
    QCOMPARE(int(b.flag(AlarmLinkageBlock::FlagMobileMessage)), 1);
    // Unlike the record channels, a PTZ entry beyond the list survives the save.
    QCOMPARE(b.ptz[10].value, 9);
    QCOMPARE(int(b.reserved516[3]), 0x5a);
    QCOMPARE(int(b.flagArea[2349 - 2340]), 0x33);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&b.week), int(sizeof b.week)),
             before.mid(int(offsetof(AlarmLinkageBlock, week)), int(sizeof b.week)));
}

void TestAlarmRules::linkagePtzEditing()
{
    InputPage p(2, 1);
    p.block().ptz[0] = {1, 5};
    p.block().ptz[1] = {9, 7};
    p.load();
    auto *list = p.part<QComboBox>("comboBoxPTZActivitionChannel");
    auto *type = p.part<QComboBox>("comboBoxPTZActionOpr");
    auto *value = p.part<QLineEdit>("lineEditPTZActivitionParam");
    QCOMPARE(list->itemText(0), QStringLiteral("Channel1-Preset-5"));
    QCOMPARE(list->itemText(1), QStringLiteral("Channel2-None-7")); // an unknown type shows as None
    QVERIFY(!value->isHidden());
    type->setCurrentIndex(0);
    QCOMPARE(list->itemText(0), QStringLiteral("Channel1-None"));
    QVERIFY(value->isHidden());
    type->setCurrentIndex(1);
    QCOMPARE(value->text(), QStringLiteral("5")); // None kept the value
    value->clear();
    // Qt emits textEdited for typing but not for clear() or setText(), so the test has to send the
    // signal itself.
    emit value->textEdited(QString());
    QCOMPARE(list->itemText(0), QStringLiteral("Channel1-Preset-"));
    QVERIFY(p.page->saveAlarmInput(0));
    QCOMPARE(p.block().ptz[0].type, 1);
    // The emptied field is saved as 0, while the type stays Preset.
    QCOMPARE(p.block().ptz[0].value, 0);
    // The unknown type was shown as None but not edited, so the save must not turn the 9 into a 0.
    QCOMPARE(p.block().ptz[1].type, 9); // as received
    QCOMPARE(p.block().ptz[1].value, 7);
}

// Both limits are allowed values: 10 to 3000 for the alarm output, 10 to 300 for the record. An
// empty field counts as too low, and when both are wrong the alarm output's message is the one
// shown.
void TestAlarmRules::linkageDelayChecks_data()
{
    QTest::addColumn<QString>("alarmOut");
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("message");
    QTest::newRow("lowest") << "10"
                            << "10"
                            << "";
    QTest::newRow("highest") << "3000"
                             << "300"
                             << "";
    QTest::newRow("alarm out 9") << "9"
                                 << "100"
                                 << "The time of alarmout delay must be more than the 10!";
    QTest::newRow("alarm out 5000") << "5000"
                                    << "100"
                                    << "The time of alarmout delay must be less than the 3000!";
    QTest::newRow("record empty") << "100"
                                  << ""
                                  << "The time of record delay must be more than the 10!";
    QTest::newRow("record 301") << "100"
                                << "301"
                                << "The time of record delay must be less than the 300!";
    QTest::newRow("both: alarm out first") << "1"
                                           << "1"
                                           << "The time of alarmout delay must be more than the 10!";
}

void TestAlarmRules::linkageDelayChecks()
{
    QFETCH(QString, alarmOut);
    QFETCH(QString, record);
    QFETCH(QString, message);
    InputPage p(2, 1);
    p.block().recordChannels[0] = 1;
    p.load();
    p.part<QComboBox>("comboBoxRecordChannel")->setCurrentIndex(0);
    // Makes the page differ from the record in a second place. If a refused save wrote its
    // channels before checking the delays, recordChannels[0] would go from 1 to 0 and the
    // comparison of the bytes would fail.
    p.part<QCheckBox>("checkBoxEnableRecord")->setChecked(false);
    p.part<QLineEdit>("lineEditAlarmOutDelay")->setText(alarmOut);
    p.part<QLineEdit>("lineEditRecordDelay")->setText(record);
    const QByteArray before = p.bytes();
    clearToast();
    QCOMPARE(p.page->saveAlarmInput(0), message.isEmpty());
    QCOMPARE(toast(), message);
    if (!message.isEmpty())
        QCOMPARE(p.bytes(), before); // a refused save writes nothing
    else
        QCOMPARE(p.block().recordDelay, record.toInt());
}

// The test class is declared in this source file, so its moc output has to be included here as
// well. The dialogs and pages are widgets and need the application object that this macro creates.
QTEST_MAIN(TestAlarmRules)
#include "tst_alarmrules.moc"
