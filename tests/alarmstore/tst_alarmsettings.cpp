/*
 * Checks the alarm settings from the exported get and set calls down to the SQLite rows, through
 * restarts and changes of user. A test logs in, points a window at a device and channel, and then
 * addresses the settings by that window. A second connection on the same database file counts the
 * rows the library wrote or plants rows for it to read. The settings cache is shared by the whole
 * process, so a test that wants values from the file has to restart the library or log in as
 * another user first.
 */
#include <QtTest>

#include <QMutexLocker>

#include "CAlarmLinkConfig.h"
#include "CAlarmManager.h"
#include "CAlarmSettingCache.h"
#include "CClientCenter.h"
#include "CDataCenter.h"
#include "CSqliteStore.h"
#include "CWndInfo.h"
#include "CXmlBackUpManager.h"
#include "CXmlBackupPeriodTimeManager.h"
#include "DataTestKit.h"
#include "zabrel_api_init.h"
#include "zabrel_events.h"

namespace {
// A second connection on a store's file, to look at and plant rows behind the store's back.
class AlarmFile : public CSqliteStore
{
public:
    // Every AlarmFile passes the same name to the base, and the tests keep no more than one alive
    // at a time, mostly by giving it a block of its own.
    explicit AlarmFile(const QString &path)
        : CSqliteStore(QStringLiteral("alarm-probe"))
    {
        openDatabase(path);
    }
    int slotRows(uint32_t devId, int32_t channel, int slot) const
    {
        // A query that yields no row counts as 0, because value(0) falls back to a default.
        return run(QStringLiteral("SELECT count(*) FROM Alarm WHERE DevID = ? AND Channel = ? AND Type = ?"),
                   {devId, channel, slot})
            .rows.value(0)
            .value(0)
            .toInt();
    }
    // Counts rows of any Type, also those outside the eight slots, so a result of 8 also rules out
    // strays and duplicates.
    int rowCount(uint32_t devId, int32_t channel) const
    {
        return run(QStringLiteral("SELECT count(*) FROM Alarm WHERE DevID = ? AND Channel = ?"), {devId, channel})
            .rows.value(0)
            .value(0)
            .toInt();
    }
    // `type` is 64 bits wide so that a number beyond int reaches the table unchanged. The same
    // slot can be planted twice; the table accepts it. False means the row was not inserted, so
    // callers verify the result.
    bool plant(uint32_t devId, int32_t channel, qlonglong type, int enable, int sound, const QString &file, int maxWnd)
    {
        return run(QStringLiteral("INSERT INTO Alarm (DevID, Channel, Type, Enable, Sound, SoundFile, MaxWnd) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                   {devId, channel, type, enable, sound, file, maxWnd})
            .ok;
    }
};

// The lock covers both setters, so code that takes the same lock cannot see the new device with
// the old channel. The window must exist: the pointer is used as it comes.
void showInWindow(int32_t window, int32_t device, int32_t channel)
{
    CClientCenter *registry = CClientCenter::instance();
    QMutexLocker lock(&registry->windowLock());
    CWndInfo *wnd = registry->wndByIndex(window);
    wnd->setDeviceID(device);
    wnd->setChannel(channel);
}

// The flags follow different patterns, so values that land in the wrong slot or column show up.
// Slot 3 gets Enable 1, Sound 1, MaxWnd 0; slot 4 gets 0, 0, 1. ExtraValue runs from 100 to 107
// and so never equals the constructed 5. DevID and Channel are left to the set call.
AlarmSettingRecord callerValues(const std::string &soundPrefix)
{
    AlarmSettingRecord r;
    for (int i = 0; i < AlarmSettingSlotCount; ++i) {
        AlarmSettingEntry &e = r.Entries[i];
        e.Enable = i % 2;
        e.Sound = i % 3 == 0;
        e.MaxWnd = i >= 4;
        e.ExtraValue = 100 + i;
        e.SoundFile = soundPrefix + std::to_string(i) + ".wav";
    }
    return r;
}

// Pass `extraKept` as true for a record that came from the cache and false for one read back from
// the table, where ExtraValue is 5 again. A mismatch marks the test as failed but returns only
// from this helper.
void compareEntries(const AlarmSettingRecord &got, const AlarmSettingRecord &want, bool extraKept)
{
    for (int i = 0; i < AlarmSettingSlotCount; ++i) {
        const AlarmSettingEntry &g = got.Entries[i];
        const AlarmSettingEntry &w = want.Entries[i];
        QCOMPARE(g.Enable, w.Enable);
        QCOMPARE(g.Sound, w.Sound);
        QCOMPARE(g.MaxWnd, w.MaxWnd);
        QCOMPARE(g.SoundFile, w.SoundFile);
        QCOMPARE(g.ExtraValue, extraKept ? w.ExtraValue : 5);
    }
}

// The folder has to exist already, since QFile does not create it. The file is closed on return,
// so the content is on disk before a login reads it.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}
} // namespace

class tst_alarmsettings : public QObject
{
    Q_OBJECT
    EventRecorder events;

    QString alarmFile(const char *user) const { return userFolder(user) + QStringLiteral("/alarmSetting.db"); }

    // Stops the library and starts it as a new process would (empty cache), logged in as admin.
    bool restartedAsAdmin()
    {
        // The order matters: the library is stopped before the cache is emptied, and only then
        // started, so what a test reads after the login has come from the file.
        Zabrel_Client_UnInit();
        CAlarmSettingCache::instance().clear();
        startLibrary(events);
        return loginAndWait(events, "admin", "") == 1;
    }

private slots:
    // Runs before every test and every data row, so each one starts without users' files from the
    // one before. Events are cleared after the wipe, so they hold only what happens from this
    // start on.
    void init()
    {
        wipeLibrary();
        events.clear();
        startLibrary(events);
    }
    void cleanupTestCase() { wipeLibrary(); }

    // Other tests lean on these values: a reload puts ExtraValue back to 5, and a row with an
    // unusable slot leaves a record that looks like this one.
    void newRecordValues()
    {
        const AlarmSettingRecord r;
        for (int i = 0; i < AlarmSettingSlotCount; ++i) {
            QCOMPARE(r.Entries[i].Type, i);
            QCOMPARE(r.Entries[i].Enable, uint8_t(0));
            QCOMPARE(r.Entries[i].Sound, uint8_t(1));
            QCOMPARE(r.Entries[i].MaxWnd, uint8_t(0));
            QCOMPARE(r.Entries[i].ExtraValue, 5);
            QVERIFY(r.Entries[i].SoundFile.empty());
        }
    }

    // First use makes eight rows with the new values, then rewrites them with the caller's;
    // after a restart the read gives the caller's values back, ExtraValue 5 again.
    void settingsSurviveARestart()
    {
        QCOMPARE(loginAndWait(events, "admin", ""), 1);
        showInWindow(3, 7, 2);
        AlarmSettingRecord set = callerValues("/sounds/\xc3\xa9t\xc3\xa9-");
        set.DevID = 99; // the window decides
        set.Channel = 99;
        QCOMPARE(Zabrel_Client_SetAlarmSettings(3, &set), 1);
        // The call also writes the window's device and channel back into the caller's record.
        QCOMPARE(set.DevID, 7u);
        QCOMPARE(set.Channel, 2);
        {
            AlarmFile file(alarmFile("admin"));
            QCOMPARE(file.rowCount(7, 2), 8);
            QCOMPARE(file.rowCount(99, 99), 0);
        }
        // A second set rewrites the same eight rows.
        set = callerValues("/sounds/b-");
        QCOMPARE(Zabrel_Client_SetAlarmSettings(3, &set), 1);
        AlarmSettingRecord got;
        QCOMPARE(Zabrel_Client_GetAlarmSettings(3, &got), 1);
        // The record passed in was freshly constructed, so the device and channel were filled in
        // by the call.
        QCOMPARE(got.DevID, 7u);
        QCOMPARE(got.Channel, 2);
        compareEntries(got, set, true);

        QVERIFY(restartedAsAdmin());
        // A different window than before: the settings belong to the device and channel, not to
        // the window that showed them.
        showInWindow(0, 7, 2);
        AlarmSettingRecord reloaded;
        QCOMPARE(Zabrel_Client_GetAlarmSettings(0, &reloaded), 1);
        compareEntries(reloaded, set, false);
        AlarmFile file(alarmFile("admin"));
        // Still eight rows: neither the second set nor the restart added any.
        QCOMPARE(file.rowCount(7, 2), 8);
    }

    // A channel whose record the read made from an incomplete table gets its missing rows when
    // it is set, so the values are there after the next start.
    void setMakesMissingRows()
    {
        // The first login leaves a database with its table behind. The library is then stopped, so
        // the planted rows are in place before the next login reads them.
        QCOMPARE(loginAndWait(events, "admin", ""), 1);
        Zabrel_Client_UnInit();
        {
            AlarmFile file(alarmFile("admin"));
            // Slot 8 lies outside 0..7 and only makes the record exist; together with slot 3 this
            // leaves seven slots without a row.
            QVERIFY(file.plant(7, 2, 8, 1, 1, "stray", 1));
            QVERIFY(file.plant(7, 2, 3, 1, 1, "three", 1));
        }
        QVERIFY(restartedAsAdmin());
        showInWindow(0, 7, 2);
        AlarmSettingRecord set = callerValues("kept");
        QCOMPARE(Zabrel_Client_SetAlarmSettings(0, &set), 1);
        {
            AlarmFile file(alarmFile("admin"));
            // One row for each slot means that slot 3 was rewritten and not inserted a second
            // time, while the other seven were added.
            for (int slot = 0; slot < AlarmSettingSlotCount; ++slot)
                QCOMPARE(file.slotRows(7, 2, slot), 1);
        }
        QVERIFY(restartedAsAdmin());
        showInWindow(0, 7, 2);
        AlarmSettingRecord got;
        QCOMPARE(Zabrel_Client_GetAlarmSettings(0, &got), 1);
        compareEntries(got, set, false);
    }

    // The two calls number their failures differently: for a window that does not exist, set
    // returns -1 and get returns -2. For get, -1 means that the channel has no settings yet.
    void exportResults_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<bool>("nullRecord");
        QTest::addColumn<int>("setResult");
        QTest::addColumn<int>("getResult");
        QTest::newRow("channel without settings") << 1 << false << 1 << -1;
        QTest::newRow("no such window") << 256 << false << -1 << -2;
        QTest::newRow("negative window") << -1 << false << -1 << -2;
        QTest::newRow("null record") << 1 << true << -2 << -2;
    }
    void exportResults()
    {
        QFETCH(int, window);
        QFETCH(bool, nullRecord);
        QFETCH(int, setResult);
        QFETCH(int, getResult);
        QCOMPARE(loginAndWait(events, "admin", ""), 1);
        // Window 1 shows a real channel, so in the null-record row it is the record alone that is
        // refused.
        showInWindow(1, 5, 0);
        AlarmSettingRecord record;
        AlarmSettingRecord *r = nullRecord ? nullptr : &record;
        // The get comes before the set because a successful set creates the settings: in the first
        // row get returns -1, and 1 once the set is done.
        QCOMPARE(Zabrel_Client_GetAlarmSettings(window, r), getResult);
        if (setResult == 1) {
            QCOMPARE(Zabrel_Client_SetAlarmSettings(window, r), 1);
            QCOMPARE(Zabrel_Client_GetAlarmSettings(window, r), 1);
        } else {
            QCOMPARE(Zabrel_Client_SetAlarmSettings(window, r), setResult);
            // A refused set must not leave a record behind in the cache.
            QCOMPARE(CAlarmSettingCache::instance().count(), 0);
        }
    }

    // Channels of 100 and more keep records of their own.
    void wideChannelsDoNotMeet()
    {
        QCOMPARE(loginAndWait(events, "admin", ""), 1);
        // Device 1 with channel 100 and device 2 with channel 0 would share the key 200 if it were
        // built as device * 100 + channel.
        showInWindow(0, 1, 100);
        showInWindow(1, 2, 0);
        AlarmSettingRecord a = callerValues("a");
        QCOMPARE(Zabrel_Client_SetAlarmSettings(0, &a), 1);
        AlarmSettingRecord got;
        // Settings stored for the first channel must not answer for the second.
        QCOMPARE(Zabrel_Client_GetAlarmSettings(1, &got), -1);
        AlarmSettingRecord b = callerValues("b");
        QCOMPARE(Zabrel_Client_SetAlarmSettings(1, &b), 1);
        QCOMPARE(Zabrel_Client_GetAlarmSettings(0, &got), 1);
        // Setting the second channel has left the first one's values untouched.
        compareEntries(got, a, true);
    }

    // The read files rows as the table gives them: a slot outside 0..7 only makes its record,
    // a later row of the same slot wins, records not in the table stay.
    void readFilesRowsInOrder()
    {
        QDir().mkpath(userFolder("scratch"));
        // The store and the cache are the test's own, in a separate folder, so nothing the running
        // library holds gets mixed in.
        CAlarmManager store(userFolder("scratch"));
        QVERIFY(store.isOpen());
        CAlarmSettingCache cache;
        // Reading an empty table succeeds and files nothing; false is kept for a failed statement.
        QVERIFY(store.readAllAlarms(cache));
        QCOMPARE(cache.count(), 0);

        AlarmSettingRecord kept;
        // Device 50 has no row in the table, so it shows whether a read drops records it did not
        // find.
        kept.DevID = 50;
        cache.store(kept, {});
        AlarmFile file(userFolder("scratch") + QStringLiteral("/alarmSetting.db"));
        QVERIFY(file.plant(1, 0, 8, 1, 0, "x", 1));
        QVERIFY(file.plant(2, 0, -1, 1, 0, "x", 1));
        // The number is 2^32 + 2, which cut to 32 bits would become 2.
        QVERIFY(file.plant(3, 1, 4294967298LL, 1, 0, "x", 1)); // not slot 2
        QVERIFY(file.plant(4, 0, 2, 1, 0, "first", 0));
        QVERIFY(file.plant(4, 0, 2, 0, 1, "second", 1));
        QVERIFY(file.plant(4, 0, 7, 5, 9, "", -3)); // any non-zero is a set flag
        QVERIFY(store.readAllAlarms(cache));
        // Devices 1 to 4 from the table, plus device 50 from before.
        QCOMPARE(cache.count(), 5);
        const AlarmSettingRecord fresh;
        for (uint32_t dev : {1u, 2u, 3u}) {
            AlarmSettingRecord r;
            // copyTo looks the record up by the DevID and Channel it already carries, so both are
            // set first; device 3 was planted on channel 1.
            r.DevID = dev;
            r.Channel = dev == 3 ? 1 : 0;
            QVERIFY(cache.copyTo(&r));
            // The ExtraValue wanted here is that of a new record, 5, so the flag can be true
            // although the record came from the table.
            compareEntries(r, fresh, true);
        }
        AlarmSettingRecord four;
        four.DevID = 4;
        QVERIFY(cache.copyTo(&four));
        QCOMPARE(four.Entries[2].SoundFile, std::string("second"));
        QCOMPARE(four.Entries[2].Enable, uint8_t(0));
        QCOMPARE(four.Entries[2].MaxWnd, uint8_t(1));
        QCOMPARE(four.Entries[7].Enable, uint8_t(1));
        QCOMPARE(four.Entries[7].Sound, uint8_t(1));
        QCOMPARE(four.Entries[7].MaxWnd, uint8_t(1));
        QCOMPARE(four.Entries[7].ExtraValue, 5);
        AlarmSettingRecord fifty;
        fifty.DevID = 50;
        QVERIFY(cache.copyTo(&fifty));
    }

    // Statements of a store without a file fail; the cache still answers.
    void storeWithoutFile()
    {
        // SQLite creates a missing file but not a missing folder, so opening fails.
        CAlarmManager store(programFolder() + QStringLiteral("/no/such/folder"));
        QVERIFY(!store.isOpen());
        const AlarmSettingRecord r;
        QVERIFY(!store.insertAlarm(r));
        QVERIFY(!store.updateAlarm(r));
        CAlarmSettingCache cache;
        QVERIFY(!store.readAllAlarms(cache));
        QCOMPARE(cache.count(), 0);
        // The failed opening is also reported as an event, not just through isOpen().
        QVERIFY(events.count(ClientEvent_MessageText, MessageTextEvent_DatabaseOpenFailed) >= 1);
    }

    // A change of user releases the alarm settings and the XML tables of the previous user;
    // the pass reads the new user's files.
    void userSwitchLoadsTheNewUsersFiles()
    {
        // The second user and both folders are made before the first login, so that the XML files
        // are waiting when each login reads them.
        QVERIFY(Zabrel_Client_AddUser("second", "pw", 65535) > 0);
        QDir().mkpath(userFolder("second"));
        QDir().mkpath(userFolder("admin"));
        writeFile(
            userFolder("admin") + QStringLiteral("/alarmlink.xml"),
            R"(<AlarmLink><AlarmDevice DevID="1" Channel="2" ChannelType="0"/><AlarmSet><VideoLost Enable="1" Sound="1" Capture="1"/></AlarmSet></AlarmLink>)");
        writeFile(userFolder("admin") + QStringLiteral("/backup.xml"),
                  R"(<BackupManager><Maininfo PacketTime="40" Name="A"><Disk Diskid="1"/></Maininfo></BackupManager>)");
        writeFile(userFolder("admin") + QStringLiteral("/backupPeriod.xml"),
                  R"(<BackupManager><Weeks><Week WeekNo="3"><Period Status="1"/></Week></Weeks></BackupManager>)");
        writeFile(userFolder("second") + QStringLiteral("/alarmlink.xml"),
                  R"(<AlarmLink><AlarmDevice DevID="8" Channel="0" ChannelType="1"/></AlarmLink>)");

        QCOMPARE(loginAndWait(events, "admin", ""), 1);
        CDataCenter *facade = CDataCenter::instance();
        // The files of the logged-in user are already loaded when the login is reported.
        QVERIFY(facade->alarmLinkConfig().findLink(QStringLiteral("1:2:0")));
        QCOMPARE(facade->alarmLinkConfig().alarmSets().size(), size_t(1));
        QCOMPARE(facade->backupPlan().PacketTime(), 40);
        QCOMPARE(facade->backupPlan().disks().size(), size_t(1));
        QCOMPARE(facade->backupPeriods().weeks().at(0).WeekNo, 3);
        showInWindow(0, 1, 2);
        AlarmSettingRecord set = callerValues("admin");
        QCOMPARE(Zabrel_Client_SetAlarmSettings(0, &set), 1);

        QCOMPARE(loginAndWait(events, "second", "pw"), 1);
        QCOMPARE(facade->alarmLinkConfig().links().size(), size_t(1));
        QVERIFY(facade->alarmLinkConfig().findLink(QStringLiteral("8:0:1")));
        // The second user's file has no AlarmSet, which on its own would leave that table alone;
        // it is empty because the change of user cleared it.
        QVERIFY(facade->alarmLinkConfig().alarmSets().empty());
        QCOMPARE(facade->backupPlan().PacketTime(), 15); // no backup.xml: the constructed values
        QVERIFY(facade->backupPlan().disks().empty());
        QVERIFY(facade->backupPeriods().weeks().empty());
        AlarmSettingRecord got;
        // Window 0 still shows device 1, channel 2, for which the first user has settings; the
        // second user must not see them.
        QCOMPARE(Zabrel_Client_GetAlarmSettings(0, &got), -1);
        QCOMPARE(Zabrel_Client_SetAlarmSettings(0, &got), 1);
        QVERIFY(QFile::exists(alarmFile("second")));
        AlarmFile second(alarmFile("second"));
        // The second user's rows for the same channel went to that user's own file.
        QCOMPARE(second.rowCount(1, 2), 8);

        // Back to the first user: that user's values again.
        QCOMPARE(loginAndWait(events, "admin", ""), 1);
        QCOMPARE(Zabrel_Client_GetAlarmSettings(0, &got), 1);
        // The values survived the second user's set on the same channel. They were read from the
        // table again, so ExtraValue is back at 5.
        compareEntries(got, set, false);
    }
};

QTEST_GUILESS_MAIN(tst_alarmsettings)
#include "tst_alarmsettings.moc"
