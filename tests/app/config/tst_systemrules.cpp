// The rules of the disk, maintenance and exception pages, without widgets: what a record shows,
// what a save writes, and the bounds on what a device sends.

#include <QtTest>
#include <cstring>

#include "config/AbnormalAlarmRecord.h"
#include "config/AutoMaintainRecord.h"
#include "config/StorageDiskRules.h"

// The test functions share no state: each builds its own records, mostly zero-filled, and calls
// the rules directly. They can run alone or in any order.
class TestSystemRules : public QObject
{
    Q_OBJECT
private slots:
    void sizeText_data();
    void sizeText();
    void timeText();
    void diskRows();
    void rowLabel_data();
    void rowLabel();
    void partitionSplit();
    void splitAfterEdit_data();
    void splitAfterEdit();
    void operationOutcome_data();
    void operationOutcome();
    void onlineRow_data();
    void onlineRow();
    void maintenanceWrite();
    void daysField_data();
    void daysField();
    void exportFileName();
    void exceptionConditions();
    void exceptionWrite();
};

void TestSystemRules::sizeText_data()
{
    QTest::addColumn<int>("mb");
    // Qt Test stores a plain literal streamed into a row as a QString, so the column has to have
    // that type. A QByteArray column needs the value wrapped, as in onlineRow_data().
    QTest::addColumn<QString>("text");
    QTest::newRow("small") << 512 << "512MB";
    QTest::newRow("zero") << 0 << "0MB";
    // Below 1024 the number is printed as it stands, so a negative size from a device is neither
    // hidden nor turned into GB.
    QTest::newRow("negative") << -5 << "-5MB";
    QTest::newRow("below a GB") << 1023 << "1023MB";
    QTest::newRow("a GB") << 1024 << "1.00GB";
    // From 1024 on the size is divided by 1024 and given two decimals: 1536 / 1024 = 1.50.
    QTest::newRow("a GB and a half") << 1536 << "1.50GB";
}

void TestSystemRules::sizeText()
{
    QFETCH(int, mb);
    QFETCH(QString, text);
    QCOMPARE(StorageRules::sizeText(mb), text);
}

void TestSystemRules::timeText()
{
    StorageTime t{};
    QCOMPARE(StorageRules::timeText(t), QStringLiteral("0000-00-00 00:00:00"));
    // One-digit parts are padded to two places, as 5 and 9 become "05" and "09".
    t.year = 2026, t.month = 12, t.day = 28, t.hour = 23, t.minute = 5, t.second = 9;
    QCOMPARE(StorageRules::timeText(t), QStringLiteral("2026-12-28 23:05:09"));
    t.month = 13; // not a date: the numbers as they stand
    QCOMPARE(StorageRules::timeText(t), QStringLiteral("2026-13-28 23:05:09"));
}

void TestSystemRules::diskRows()
{
    STORAGEDEVICEINFO_CONFIG r{};
    QList<StorageRules::Row> rows = StorageRules::rows(r);
    QCOMPARE(rows.size(), 1); // no disks: only "All", with empty sums
    QCOMPARE(rows[0].cells[0], QStringLiteral("All"));
    QCOMPARE(rows[0].cells[3], QStringLiteral("0MB"));
    QCOMPARE(rows[0].cells[4], QStringLiteral("0MB"));

    r.diskCount = 2;
    r.disks[0].number = 0;
    r.disks[0].partitionCount = 3;
    // The third and fourth values are the partition's total and free space in MB; they feed the
    // sums in the "All" row checked below.
    r.disks[0].partitions[0] = {obrin::Unnamed, 0, 512, 100, 0, 0, {}, {}, {}};
    r.disks[0].partitions[1] = {5, 0, 4096, 4096, 0, 0, {}, {}, {}}; // not listed, not counted
    r.disks[0].partitions[2] = {-1, 0, 512, 412, 3, 0, {}, {}, {}};  // a negative type is listed
    r.disks[1].number = 4;
    r.disks[1].partitionCount = 1;
    r.disks[1].partitions[0] = {obrin::Snapshot, 0, 1024, 1024, 0, 0, {}, {}, {}};
    rows = StorageRules::rows(r);
    // The "All" row comes first, followed by three of the four partitions.
    QCOMPARE(rows.size(), 4);
    QCOMPARE(rows[1].cells[0], QStringLiteral("1-1"));
    QCOMPARE(rows[1].cells[1], QStringLiteral("Unknow"));
    // The label counts from 1 and uses the partition's place on the disk. The skipped second
    // partition leaves a gap, so this one is "1-3", not "1-2".
    QCOMPARE(rows[2].cells[0], QStringLiteral("1-3"));
    QCOMPARE(rows[2].cells[2], QStringLiteral("Error"));
    QCOMPARE(rows[3].cells[0], QStringLiteral("5-1"));
    // The label comes from the disk's number (4 gives "5"), while diskIndex is the disk's place in
    // the array. Code that indexes the array has to use diskIndex, not the label.
    QCOMPARE(rows[3].diskIndex, 1);
    QCOMPARE(rows[3].cells[1], QStringLiteral("Snapshot"));
    // The sums take in the listed partitions only: 512 + 512 + 1024 = 2048 MB in total and 100 +
    // 412 + 1024 = 1536 MB free. The unlisted 4096 would have made 6.00GB.
    QCOMPARE(rows[0].cells[3], QStringLiteral("2.00GB"));
    QCOMPARE(rows[0].cells[4], QStringLiteral("1.50GB"));

    // Counts beyond the record's arrays are held to them.
    r.diskCount = 1000;
    r.disks[0].partitionCount = 99;
    rows = StorageRules::rows(r);
    // The 1 is the "All" row; the product is the most partitions the record can hold.
    QVERIFY(rows.size() <= 1 + obrin::kMaxDisks * obrin::kMaxPartitions);
    // A negative count is treated as no disks, which again leaves the "All" row alone.
    r.diskCount = -3;
    QCOMPARE(StorageRules::rows(r).size(), 1);
}

void TestSystemRules::rowLabel_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("disk");
    QTest::addColumn<int>("partition");
    // Labels count from 1 and the parsed numbers from 0, so "2-3" gives 1 and 2.
    QTest::newRow("2-3") << "2-3" << true << 1 << 2;
    QTest::newRow("All") << "All" << false << -1 << -1;
    QTest::newRow("empty") << "" << false << -1 << -1;
    // Label numbers start at 1; a 0 would turn into index -1 and is refused.
    QTest::newRow("zero disk") << "0-1" << false << -1 << -1;
    // The whole text has to match, not just its beginning.
    QTest::newRow("trailing text") << "1-2x" << false << -1 << -1;
}

void TestSystemRules::rowLabel()
{
    QFETCH(QString, label);
    QFETCH(bool, ok);
    QFETCH(int, disk);
    QFETCH(int, partition);
    int d = -1, p = -1;
    QCOMPARE(StorageRules::parseRowLabel(label, &d, &p), ok);
    // The outputs are compared only after a successful parse. The -1 values in the refused rows
    // are placeholders, and callers should test the result before using the numbers.
    if (ok) {
        QCOMPARE(d, disk);
        QCOMPARE(p, partition);
    }
}

void TestSystemRules::partitionSplit()
{
    STORAGEDEVICEINFO_CONFIG r{};
    r.diskCount = 1;
    r.disks[0].partitionCount = 4;
    // Record space is a sum, 3000 + 100 = 3100. Picture space is not: the later snapshot
    // partition's 2000 replaces the 500 of the earlier one.
    r.disks[0].partitions[0].type = obrin::ReadWrite, r.disks[0].partitions[0].totalMB = 3000;
    r.disks[0].partitions[1].type = obrin::Snapshot, r.disks[0].partitions[1].totalMB = 500;
    r.disks[0].partitions[2].type = 7, r.disks[0].partitions[2].totalMB = 100; // counts as record space
    r.disks[0].partitions[3].type = obrin::Snapshot, r.disks[0].partitions[3].totalMB = 2000;
    int32_t record = 0, picture = 0;
    StorageRules::currentSplit(r, 0, &record, &picture);
    QCOMPARE(record, 3100);
    QCOMPARE(picture, 2000); // the last snapshot partition
    QVERIFY(!StorageRules::hasReadOnlyPartition(r, 0));
    r.disks[0].partitions[3].type = obrin::ReadOnly;
    QVERIFY(StorageRules::hasReadOnlyPartition(r, 0));
    QVERIFY(!StorageRules::hasReadOnlyPartition(r, 5)); // no such disk
}

// The two parts always add up to the disk's total of 5000: 4500 leaves 500, 9000 is cut to 5000
// and leaves 0, and -3 is raised to 0 and leaves 5000.
void TestSystemRules::splitAfterEdit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("edited");
    QTest::addColumn<int>("other");
    QTest::addColumn<bool>("rewrite");
    QTest::newRow("inside") << "4500" << 4500 << 500 << false;
    QTest::newRow("above the total") << "9000" << 5000 << 0 << true;
    QTest::newRow("negative") << "-3" << 0 << 5000 << true;
    // Text that is not a number counts as 0, but the field is not rewritten. That lets a user
    // empty the field and type a new number without the text changing underneath.
    QTest::newRow("letters") << "abc" << 0 << 5000 << false;
    QTest::newRow("empty") << "" << 0 << 5000 << false;
}

void TestSystemRules::splitAfterEdit()
{
    QFETCH(QString, text);
    QFETCH(int, edited);
    QFETCH(int, other);
    QFETCH(bool, rewrite);
    const StorageRules::Split s = StorageRules::splitAfterEdit(text, 5000);
    QCOMPARE(s.edited, edited);
    QCOMPARE(s.other, other);
    QCOMPARE(s.rewriteEdited, rewrite);
    // An empty text means the split is accepted. Each part needs at least 1024 MB: 1024 passes,
    // while 1023 for records and 500 for pictures are refused with a message naming the part at
    // fault.
    QVERIFY(StorageRules::splitRefusal(1024, 1024).isEmpty());
    QVERIFY(StorageRules::splitRefusal(1023, 4000).contains(QLatin1String("Record")));
    QVERIFY(StorageRules::splitRefusal(4500, 500).contains(QLatin1String("Snap")));
}

// In these rows refresh and restart are not set together: a plain success reloads the view, -100
// asks for a restart, and other results only show their toast.
void TestSystemRules::operationOutcome_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("toast");
    QTest::addColumn<bool>("refresh");
    QTest::addColumn<bool>("restart");
    QTest::newRow("success") << 1 << int(obrin::Format) << "Save success" << true << false;
    // Zero is no success: nothing was confirmed.
    QTest::newRow("zero") << 0 << int(obrin::Format) << "Save config failed!" << false << false;
    // For -100 the wording depends on the action, so the same result appears with three actions.
    // The failure rows pass 0 because the action plays no part in their text.
    QTest::newRow("partition restart") << -100 << int(obrin::Partition) << "Partition success,Need to reboot!" << false
                                       << true;
    QTest::newRow("format restart") << -100 << int(obrin::Format) << "Format has finished!" << false << true;
    QTest::newRow("type restart") << -100 << int(obrin::SetType) << "Save success!" << false << true;
    QTest::newRow("no power") << -15 << 0 << "No power" << false << false;
    QTest::newRow("timeout") << -4 << 0 << "Timeout" << false << false;
    // A code without a text of its own falls back to the general failure message.
    QTest::newRow("other") << -7 << 0 << "Save config failed!" << false << false;
}

void TestSystemRules::operationOutcome()
{
    QFETCH(int, result);
    QFETCH(int, action);
    QFETCH(QString, toast);
    QFETCH(bool, refresh);
    QFETCH(bool, restart);
    const StorageRules::Outcome o = StorageRules::outcome(result, action);
    QCOMPARE(o.toast, toast);
    QCOMPARE(o.refresh, refresh);
    QCOMPARE(o.restart, restart);
}

void TestSystemRules::onlineRow_data()
{
    QTest::addColumn<int>("check");
    QTest::addColumn<int>("available");
    QTest::addColumn<QByteArray>("date");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("button");
    // The failed check wins even though the row also offers a version with a later date.
    QTest::newRow("unreachable") << 0 << 1 << QByteArray("2030-01-01") << "Online Failed" << false;
    QTest::newRow("nothing known") << 1 << 0 << QByteArray("2030-01-01") << "Online Version New" << false;
    // The date equals the build date set in onlineRow(). An offer has to be strictly later, so one
    // day more in the next row brings the button.
    QTest::newRow("same day") << 1 << 1 << QByteArray("2026-03-09") << "Online Version New" << false;
    QTest::newRow("newer") << 1 << 1 << QByteArray("2026-03-10") << "V4.03.R11" << true;
}

void TestSystemRules::onlineRow()
{
    QFETCH(int, check);
    QFETCH(int, available);
    QFETCH(QByteArray, date);
    QFETCH(QString, label);
    QFETCH(bool, button);
    AUTOMAINTAIN_CONFIG r{};
    r.buildYear = 2026, r.buildMonth = 3, r.buildDay = 9;
    r.onlineCheckResult = check;
    r.onlineVersionAvailable = available;
    // The record is zero-filled, so the rest of each field after the copied text stays zero. The
    // label of a newer version is the tail of this name, "V4.03.R11".
    std::strcpy(r.onlineVersionName, "General_IPC_V4.03.R11");
    std::strcpy(r.onlineVersionDate, date.constData());
    const AutoMaintain::OnlineRow row = AutoMaintain::onlineRow(r);
    QCOMPARE(row.label, label);
    QCOMPARE(row.button, button);
}

void TestSystemRules::maintenanceWrite()
{
    AUTOMAINTAIN_CONFIG r{};
    // The values are unlike anything the form would write, so a field touched by mistake is
    // noticed. That includes 7 in a flag that a save sets to 0 or 1.
    r.autoRebootDay = 12, r.autoRebootHour = 30, r.autoDeleteDays = 40, r.autoUpgradeEnabled = 7;
    AutoMaintain::Form form; // every list without an item, the auto-upgrade box hidden
    // A number of days alone writes nothing while the delete list has no item selected: the record
    // keeps 40.
    form.days = 99;
    AutoMaintain::write(r, form);
    QCOMPARE(r.autoRebootDay, 12);
    QCOMPARE(r.autoRebootHour, 30);
    QCOMPARE(r.autoDeleteDays, 40);
    QCOMPARE(int(r.autoUpgradeEnabled), 7);
    // The auto-upgrade box is now shown but not ticked, so the stored 7 becomes 0. While it was
    // hidden, the same form left the 7 alone.
    form.rebootDay = 3, form.rebootHour = 4, form.deleteCustom = 0, form.autoUpgradeShown = true;
    AutoMaintain::write(r, form);
    QCOMPARE(r.autoRebootDay, 3);
    QCOMPARE(r.autoRebootHour, 4);
    QCOMPARE(r.autoDeleteDays, 0); // "DeleteNever" whatever the field holds
    QCOMPARE(int(r.autoUpgradeEnabled), 0);

    std::strcpy(r.hardwareName, "xZR4402K_71M33P_W06y");
    // For this hardware name the build date decides: 26 September 2014 gets no local upgrade, one
    // day later does.
    r.buildYear = 2014, r.buildMonth = 9, r.buildDay = 26;
    QVERIFY(!AutoMaintain::localUpgradeOffered(r));
    r.buildDay = 27;
    QVERIFY(AutoMaintain::localUpgradeOffered(r));
    std::memset(r.hardwareName, 'Z', sizeof r.hardwareName); // no terminating zero: read within the field
    QVERIFY(AutoMaintain::localUpgradeOffered(r));
}

// The field holds 1 to 255. Empty text and 0 are raised to 1, and 256 or 300 are lowered to 255.
void TestSystemRules::daysField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty") << ""
                           << "1";
    QTest::newRow("zero") << "0"
                          << "1";
    QTest::newRow("inside") << "30"
                            << "30";
    QTest::newRow("above") << "256"
                           << "255";
    QTest::newRow("from a device") << "300"
                                   << "255";
}

void TestSystemRules::daysField()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(AutoMaintain::clampedDays(text), shown);
}

void TestSystemRules::exportFileName()
{
    // The stamp is year, month, day, hour and minute in 12 digits without seconds, so two exports
    // within one minute get the same name.
    const QDateTime at(QDate(2016, 3, 1), QTime(14, 5));
    char name[64] = "NVR";
    QCOMPARE(AutoMaintain::exportFileName(name, at), QStringLiteral("Cfg_NVR_201603011405_.cfg"));
    // With an empty device name the two underscores around it meet; the name part is not replaced
    // by a default.
    std::memset(name, 0, sizeof name);
    QCOMPARE(AutoMaintain::exportFileName(name, at), QStringLiteral("Cfg__201603011405_.cfg"));
    // A device's text never leaves the export folder.
    std::strcpy(name, "../../etc/x");
    const QString unsafe = AutoMaintain::exportFileName(name, at);
    // What the separators turn into is left open; the checks fix only that no slash remains and
    // that prefix and ending are intact.
    QVERIFY(!unsafe.contains(QLatin1Char('/')));
    QVERIFY(unsafe.startsWith(QLatin1String("Cfg_")) && unsafe.endsWith(QLatin1String("_.cfg")));
    std::memset(name, 'A', sizeof name); // no terminating zero
    // "Cfg_" is 4 characters, the full name 64, the underscore 1, the stamp 12 and "_.cfg" 5,
    // which makes 86. A longer result would mean reading past the name field.
    QCOMPARE(AutoMaintain::exportFileName(name, at).size(), 4 + 64 + 1 + 12 + 5);
}

void TestSystemRules::exceptionConditions()
{
    auto r = std::make_unique<ABNORMAL_ALARM_CONFIG_INFO>();
    std::memset(r.get(), 0, sizeof *r);
    QVERIFY(ExceptionEvents::listed(*r).isEmpty());
    // The head bytes tell what the device supports, and a condition is listed once its byte is
    // set.
    r->head[8] = 1;
    r->head[6] = 1;
    // The comparison depends on order: LowSpace comes before NetAbort. The outer parentheses keep
    // the macro from splitting the list at its comma.
    QCOMPARE(ExceptionEvents::listed(*r), (QList<int>{ExceptionEvents::LowSpace, ExceptionEvents::NetAbort}));
    r->head[0] = r->head[1] = r->head[2] = 1;
    // What is shown depends on the device and the condition together. The same record hides Email
    // for NetAbort here and shows it for LowSpace further down.
    ExceptionEvents::Visibility v = ExceptionEvents::visibility(*r, ExceptionEvents::NetAbort);
    QVERIFY(!v.record && !v.lowerLimit && !v.action[ExceptionEvents::Email] && !v.action[ExceptionEvents::Phone]);
    QVERIFY(v.action[ExceptionEvents::Buzzer] && v.action[ExceptionEvents::ScreenTip]);
    // These two bytes bring in the record row for NetAbort and take the screen tip away.
    r->head[10] = r->head[11] = 1;
    v = ExceptionEvents::visibility(*r, ExceptionEvents::NetAbort);
    QVERIFY(v.record && !v.action[ExceptionEvents::ScreenTip]);
    v = ExceptionEvents::visibility(*r, ExceptionEvents::LowSpace);
    QVERIFY(v.lowerLimit && !v.record && v.action[ExceptionEvents::Email] && !v.action[ExceptionEvents::WriteLog]);
    QCOMPARE(ExceptionEvents::recordChannels(*r, 500).size(), size_t(128)); // held to the block's list
    // A negative channel count gives an empty list instead of being converted to a huge size.
    QCOMPARE(ExceptionEvents::recordChannels(*r, -2).size(), size_t(0));
}

void TestSystemRules::exceptionWrite()
{
    auto r = std::make_unique<ABNORMAL_ALARM_CONFIG_INFO>();
    std::memset(r.get(), 0, sizeof *r);
    r->head[6] = 1;
    r->netAbort.recordChannels[3] = 1;
    // flag() returns a reference into the record, so this stores the value. 5 is neither of the
    // values a save writes, which makes an overwrite visible.
    r->netAbort.flag(AlarmLinkageBlock::FlagEmail) = 5; // hidden for this condition
    ExceptionEvents::Form form;
    form.enable = true;
    form.action[ExceptionEvents::Buzzer] = true; // hidden: the device offers no buzzer
    form.action[ExceptionEvents::ScreenTip] = true;
    form.recording = {true, true};
    ExceptionEvents::write(*r, ExceptionEvents::NetAbort, form);
    // QCOMPARE wants both sides to have one type, hence the conversion to int of the record's
    // small fields.
    QCOMPARE(int(r->netAbortEnable), 1);
    // The screen tip choice is stored in the message flag; the names on the two sides differ.
    QCOMPARE(int(r->netAbort.flag(AlarmLinkageBlock::FlagMessage)), 1);
    QCOMPARE(int(r->netAbort.flag(AlarmLinkageBlock::FlagBuzzer)), 0);
    QCOMPARE(int(r->netAbort.flag(AlarmLinkageBlock::FlagEmail)), 5);
    // The record row is not offered: the device's channel bytes stay.
    QCOMPARE(int(r->netAbort.recordChannels[3]), 1);
    QCOMPARE(int(r->netAbort.recordChannels[0]), 0);
    // With the record row offered, the form's list replaces the stored one. Channels 0 and 1 are
    // set, and channel 3, beyond the two entries of the form, is cleared.
    r->head[10] = r->head[11] = 1;
    ExceptionEvents::write(*r, ExceptionEvents::NetAbort, form);
    QCOMPARE(int(r->netAbort.recordChannels[0]), 1);
    QCOMPARE(int(r->netAbort.recordChannels[1]), 1);
    QCOMPARE(int(r->netAbort.recordChannels[3]), 0);
    form.lowerLimit = 17;
    // The same form is now written for another condition; the lower limit belongs to LowSpace.
    ExceptionEvents::write(*r, ExceptionEvents::LowSpace, form);
    QCOMPARE(r->lowSpaceLimit, 17);
}

// No widget is created here, so a QCoreApplication is enough and the tests run without a display.
QTEST_GUILESS_MAIN(TestSystemRules)
#include "tst_systemrules.moc"
