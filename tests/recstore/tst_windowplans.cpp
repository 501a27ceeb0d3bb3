/*
 * Checks when recording plans start or stop recording, and how the plans are stored for each user.
 * CRecordSettingCache is a shared instance, so each test plugs in a RecordingLog that turns its
 * start and stop calls into strings, and unplugs it afterwards. Decision tests pass a fixed time
 * to the cache and compare the logged calls. Storage tests go through the exported functions and
 * look into storage.db with SQL, logging in again where the loaded values matter.
 */
#include <QtTest>

#include <cstring>

#include "CDataCenter.h"
#include "CRecordSettingCache.h"
#include "IRecordControl.h"
#include "RecStoreKit.h"

namespace {
// Stands in for the recorder: it records nothing and only notes each call in order. Windows appear
// as one number and channels as device:channel, so "stop 1" and "stop 5:1" cannot be confused.
class RecordingLog : public IRecordControl
{
public:
    QStringList calls;
    void startWindowRecord(uint32_t window, const QByteArray &folder) override
    {
        calls << QStringLiteral("start %1 %2").arg(window).arg(QString::fromUtf8(folder));
    }
    void stopWindowRecord(uint32_t window) override { calls << QStringLiteral("stop %1").arg(window); }
    void startChannelRecord(int32_t deviceId, int32_t channel, const QByteArray &folder) override
    {
        calls << QStringLiteral("start %1:%2 %3").arg(deviceId).arg(channel).arg(QString::fromUtf8(folder));
    }
    void stopChannelRecord(int32_t deviceId, int32_t channel) override
    {
        calls << QStringLiteral("stop %1:%2").arg(deviceId).arg(channel);
    }
};

// 2026-03-04 is a Wednesday, 2026-03-08 a Sunday.
QDateTime at(int day, int seconds)
{
    // Seconds count from midnight, so at(4, 3600) is Wednesday 01:00:00. QTime wraps at 86400
    // without moving the date, so keep the value within 0 to 86399.
    return QDateTime(QDate(2026, 3, day), QTime(0, 0).addSecs(seconds));
}

Zabrel_ThessorInfo plan(uint32_t window, uint8_t enable, uint32_t begin, uint32_t end, uint8_t everyDay,
                        uint8_t wednesday = 0)
{
    // Zeroing the struct leaves the remaining day flags off, so Wednesday is the one day a test
    // can switch on by itself.
    Zabrel_ThessorInfo p{};
    p.Wnd = window;
    p.Enable = enable;
    // A recognisable value that lets the storage test tell what was kept in memory from what was
    // loaded.
    p.DaysOfWeek = 0x55;
    p.Begin = begin;
    p.End = end;
    p.bDaysWeek = everyDay;
    p.bWedn = wednesday;
    return p;
}

QString storageDb()
{
    return adminFolder() + QStringLiteral("/storage.db");
}
} // namespace

// Lets addColumn and QFETCH carry the struct inside a QVariant. The macro specialises a Qt
// template, so it must stay outside the unnamed namespace.
Q_DECLARE_METATYPE(Zabrel_ThessorInfo)

class tst_windowplans : public QObject
{
    Q_OBJECT
    EventRecorder events;
    RecordingLog control;

private slots:
    // Qt Test runs this before every data row, not just once per function, so each row starts with
    // an empty log and the folder /rec that the expected strings contain.
    void init()
    {
        QVERIFY(restartLoggedIn(events));
        control.calls.clear();
        CRecordSettingCache::instance().setRecordControl(&control);
        CRecordSettingCache::instance().setRecordFolder(QStringLiteral("/rec"), true);
    }
    // Runs after a failed test too, so the shared cache does not keep a pointer to the log once
    // this object is gone.
    void cleanup() { CRecordSettingCache::instance().setRecordControl(nullptr); }
    void cleanupTestCase() { wipeLibrary(); }

    // A window plan includes its end second: with an end of 3600, second 3600 records and 3601
    // does not. Begin and end both 0 mean the whole day. The every-day flag is enough without any
    // day flag; otherwise the flag of the current weekday decides.
    void windowPlanDecides_data()
    {
        QTest::addColumn<Zabrel_ThessorInfo>("p");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<bool>("records");
        QTest::newRow("switched off") << plan(1, 0, 0, 86399, 1) << at(4, 100) << false;
        QTest::newRow("0 to 0 is the whole day") << plan(1, 1, 0, 0, 1) << at(4, 50000) << true;
        QTest::newRow("end second included") << plan(1, 1, 0, 3600, 1) << at(4, 3600) << true;
        QTest::newRow("after the end") << plan(1, 1, 0, 3600, 1) << at(4, 3601) << false;
        QTest::newRow("before the begin") << plan(1, 1, 7200, 9000, 1) << at(4, 7199) << false;
        QTest::newRow("every day, no day flags") << plan(1, 1, 0, 86399, 1) << at(8, 10) << true;
        QTest::newRow("day flag of the day") << plan(1, 1, 0, 86399, 0, 1) << at(4, 10) << true;
        QTest::newRow("day flag of another day") << plan(1, 1, 0, 86399, 0, 1) << at(8, 10) << false;
    }
    void windowPlanDecides()
    {
        QFETCH(Zabrel_ThessorInfo, p);
        QFETCH(QDateTime, now);
        QFETCH(bool, records);
        QCOMPARE(CRecordSettingCache::windowPlanRecords(p, now), records);
        WindowPlanRecord entry;
        entry.plan = p;
        CRecordSettingCache::instance().applyWindowPlan(entry, now);
        // Exactly one call is expected: a plan that does not cover the moment still sends a stop
        // instead of staying silent.
        QCOMPARE(control.calls, QStringList{records ? QStringLiteral("start 1 /rec") : QStringLiteral("stop 1")});
    }

    // Device periods exclude their end, unlike window plans: 3599 records and 3600 does not. The
    // type is a set of bits, and recording needs the normal bit among them.
    void devicePlanDecides_data()
    {
        QTest::addColumn<uint32_t>("type");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("second");
        QTest::addColumn<bool>("records");
        // The week below: Sunday (block 0) period 1 from 1000 to 3600, Wednesday (block 3) none.
        QTest::newRow("inside") << uint32_t(ThessorRecordType_Normal) << 8 << 1000 << true;
        QTest::newRow("end excluded") << uint32_t(ThessorRecordType_Normal) << 8 << 3600 << false;
        QTest::newRow("several bits") << uint32_t(ThessorRecordType_Normal | ThessorRecordType_Motion) << 8 << 3599
                                      << true;
        QTest::newRow("without the normal bit") << uint32_t(ThessorRecordType_Motion) << 8 << 2000 << false;
        QTest::newRow("another day") << uint32_t(ThessorRecordType_Normal) << 4 << 2000 << false;
    }
    void devicePlanDecides()
    {
        QFETCH(uint32_t, type);
        QFETCH(int, day);
        QFETCH(int, second);
        QFETCH(bool, records);
        ThessorTimeInfo week;
        // Clears every other block, so Wednesday has no period that could match in the "another
        // day" row.
        std::memset(&week, 0, sizeof week);
        week.DeviceID = 5;
        week.Channel = 1;
        // This alarm period covers the tested seconds as well. It must neither start recording by
        // itself nor stop the search before period 1 is reached.
        week.Days[0].Periods[0] = {ThessorRecordType_Alarm, 0, 86399};
        week.Days[0].Periods[1] = {type, 1000, 3600};
        CRecordSettingCache::instance().applyDevicePlan(week, at(day, second));
        QCOMPARE(control.calls, QStringList{records ? QStringLiteral("start 5:1 /rec") : QStringLiteral("stop 5:1")});
        // The result is the index of the matching period, here 0, or -1 when none matches. Second
        // 10 lies before period 1, so only the alarm period can answer.
        QCOMPARE(CRecordSettingCache::coveringPeriod(week, at(8, 10), ThessorRecordType_Alarm), 0);
        // The default week of the record-plan page leaves out the day's last second.
        week.Days[0].Periods[0] = {ThessorRecordType_Normal, 0, 86399};
        QCOMPARE(CRecordSettingCache::coveringPeriod(week, at(8, 86399), ThessorRecordType_Normal), -1);
    }

    void aWindowsFirstPlanIsStoredAndLoadedBack()
    {
        Zabrel_ThessorInfo out{};
        QCOMPARE(Zabrel_Client_GetThessor(3, &out), -1);
        QCOMPARE(Zabrel_Client_SetThessor(plan(3, 1, 60, 7200, 0, 1)), 1);
        // Storing a plan also acts on it immediately, so one start or stop has been logged
        // already.
        QCOMPARE(control.calls.size(), 1); // applied at once
        QCOMPARE(sqlValue(storageDb(), QStringLiteral("SELECT count(*) FROM Plan")).toInt(), 1);
        QCOMPARE(Zabrel_Client_GetThessor(3, &out), 1);
        // Until the next login the value comes from memory, exactly as it was set.
        QCOMPARE(out.DaysOfWeek, uint16_t(0x55));

        Zabrel_Client_UnInit();
        Zabrel_Client_Init(0, &EventRecorder::callback, &events, 0);
        QCOMPARE(loginAndWait(events, "admin", ""), 1);
        QCOMPARE(Zabrel_Client_GetThessor(3, &out), 1);
        Zabrel_ThessorInfo expected = plan(3, 1, 60, 7200, 0, 1);
        expected.DaysOfWeek = 1; // kept in the file but read back as 1
        // Compares the whole struct at once, so a field that is not restored from the database
        // fails the test even if it has no check of its own.
        QCOMPARE(std::memcmp(&out, &expected, sizeof out), 0);
        QCOMPARE(Zabrel_Client_GetThessor(4, &out), -1);
        QCOMPARE(Zabrel_Client_GetThessor(3, nullptr), -1);
    }

    // Follows the read, change and store cycle of a caller that toggles recording, and expects the
    // window's existing row to be updated.
    void switchingRecordingChangesOnlyEnable()
    {
        QCOMPARE(Zabrel_Client_SetThessor(plan(2, 0, 10, 20, 1)), 1);
        const QString row = QStringLiteral("SELECT Enable, DaysOfWeek, Begin, End, bDaysWeek, bMon, bSun FROM Plan");
        const QList<QVariantList> before = sqlRows(storageDb(), row);
        Zabrel_ThessorInfo p{};
        QCOMPARE(Zabrel_Client_GetThessor(2, &p), 1);
        p.Enable = 1;
        QCOMPARE(Zabrel_Client_SetThessor(p), 1);
        QList<QVariantList> after = sqlRows(storageDb(), row);
        // A second row here would mean the store inserted instead of replacing.
        QCOMPARE(after.size(), 1);
        QCOMPARE(after.first().at(0).toInt(), 1);
        // Puts the old Enable value back into the new row, so a single comparison covers the six
        // remaining columns.
        after.first()[0] = before.first().at(0);
        QCOMPARE(after, before);
    }

    void flagColumnsLoadAsZeroOrOne()
    {
        QCOMPARE(Zabrel_Client_SetThessor(plan(6, 1, 0, 0, 0)), 1);
        bool ok = false;
        // Writes values the flags would not normally hold straight into the table, behind the
        // client's back. The new login below is needed because the plans in memory still have the
        // old ones.
        sqlRows(storageDb(), QStringLiteral("UPDATE Plan SET bMon = 5, Enable = 9, bSun = 0"), {}, &ok);
        QVERIFY(ok);
        Zabrel_Client_UnInit();
        Zabrel_Client_Init(0, &EventRecorder::callback, &events, 0);
        QCOMPARE(loginAndWait(events, "admin", ""), 1);
        Zabrel_ThessorInfo p{};
        QCOMPARE(Zabrel_Client_GetThessor(6, &p), 1);
        QCOMPARE(p.bMon, uint8_t(1));
        QCOMPARE(p.Enable, uint8_t(1));
        QCOMPARE(p.bSun, uint8_t(0));
    }

    // Switches users by logging in again without shutting down, so the login itself has to replace
    // the plans in memory. The administrator's plan must return afterwards.
    void anotherUserDoesNotSeeThePlans()
    {
        QCOMPARE(Zabrel_Client_SetThessor(plan(1, 1, 0, 0, 1)), 1);
        QVERIFY(Zabrel_Client_AddUser("guest", "pw", 1) > 0);
        QCOMPARE(loginAndWait(events, "guest", "pw"), 1);
        Zabrel_ThessorInfo p{};
        QCOMPARE(Zabrel_Client_GetThessor(1, &p), -1);
        QCOMPARE(loginAndWait(events, "admin", ""), 1);
        QCOMPARE(Zabrel_Client_GetThessor(1, &p), 1);
    }

    void recordPlanProgramSettings_data()
    {
        QTest::addColumn<QString>("diskNo");
        QTest::addColumn<QStringList>("disks");
        QTest::newRow("two disks") << QStringLiteral("/a,/b") << QStringList{"/a", "/b"};
        // The empty part is kept, so the later disks do not shift to another position.
        QTest::newRow("an empty part") << QStringLiteral("/a,,/b") << QStringList{"/a", "", "/b"};
        QTest::newRow("one disk") << QStringLiteral("/a") << QStringList{"/a"};
        // Splitting an empty QString normally yields one empty entry; here the list must have
        // none.
        QTest::newRow("none") << QString() << QStringList{};
    }
    void recordPlanProgramSettings()
    {
        QFETCH(QString, diskNo);
        QFETCH(QStringList, disks);
        {
            // The block ends before load() because the QSettings destructor writes the pending
            // values to the file.
            QSettings ini(adminFolder() + QStringLiteral("/config.ini"), QSettings::IniFormat);
            // The two keys spell their group differently on purpose: both must be found whatever
            // the case.
            ini.setValue(QStringLiteral("THESSOR/diskno"), diskNo);
            ini.setValue(QStringLiteral("Thessor/FilePacketTime"), 15);
        }
        CRecordSettingCache &cache = CRecordSettingCache::instance();
        CDataCenter::instance()->setClientType(1);
        cache.load();
        // The client type is set to 1 only around load() and put back, since CDataCenter is shared
        // with the other tests.
        CDataCenter::instance()->setClientType(0);
        const PlanProgramSettings s = cache.planSettings();
        QCOMPARE(s.disks, disks);
        QCOMPARE(s.filePacketTime, 15);
        // This and the two checks below have no key in the file, so they show the defaults.
        QCOMPARE(s.diskReserve, 5);
        QCOMPARE(s.overwrite, true);
        QCOMPARE(s.alarmRecordDelay, 10);
    }
};

QTEST_GUILESS_MAIN(tst_windowplans)
#include "tst_windowplans.moc"
