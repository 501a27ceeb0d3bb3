/*
 * Checks the store of the record plan: the planned devices and their weekly times, kept in a
 * thessor.db in each user's folder and in a cache in memory. Tests save through the exported
 * functions, then compare the rows in the file, read by SQL, with what the library reports. Many
 * of them call reload() in between, which logs in again without wiping the files, so that the
 * answers come from a fresh load. That step matters because the cache and the file can differ
 * until the next load, above all for the weekly times.
 */
#include <QtTest>

#include <cstring>

#include "CDataCenter.h"
#include "CDataCenterLoginStore.h"
#include "CThessorManager.h"
#include "PasswordCipher.h"
#include "RecStoreKit.h"
#include "StoreText.h"

namespace {
// Builds a slot to save. An id of 0 asks the store for a new row, the id of an existing row
// overwrites it, and another id is kept as the new row's number. Device and channel -1 make an
// empty slot.
ThessorDeviceInfo slot(int32_t id, int32_t deviceId, int32_t channel, const QByteArray &password = "pw",
                       int32_t stream = 0, const QByteArray &name = "Gate")
{
    ThessorDeviceInfo d;
    std::memset(&d, 0, sizeof d);
    d.ID = id;
    d.DeviceID = deviceId;
    d.RecordChannel = channel;
    d.StreamType = stream;
    d.Port = 34567;
    d.RecordLen = 10;
    d.AlarmRecordLen = 60;
    storeTextToField(d.Name, sizeof d.Name, name);
    storeTextToField(d.Address, sizeof d.Address, "127.0.0.1");
    storeTextToField(d.UserName, sizeof d.UserName, "admin");
    storeTextToField(d.Password, sizeof d.Password, password);
    storeTextToField(d.ChannelName, sizeof d.ChannelName, "CAM1");
    return d;
}

ThessorTimeInfo week(int32_t deviceId, int32_t channel, int32_t seed)
{
    ThessorTimeInfo t;
    // The weeks are later compared with memcmp over the whole structure, so bytes that no field
    // covers have to be zero too.
    std::memset(&t, 0, sizeof t);
    t.DeviceID = deviceId;
    t.Channel = channel;
    for (int d = 0; d < 7; ++d) {
        t.Days[d].PeriodNum = d + seed;
        // The seed makes two weeks for one channel tell apart. Day 2, period 3 with seed 1 gives
        // {6, 302, 353}: (2 + 3 + 1) % 8, 100 * 3 + 2, and 302 + 50 + 1.
        for (int k = 0; k < 6; ++k)
            t.Days[d].Periods[k] = {uint32_t((d + k + seed) % 8), 100 * k + d, 100 * k + d + 50 + seed};
    }
    return t;
}

QString thessorDb()
{
    return adminFolder() + QStringLiteral("/thessor.db");
}

QList<ThessorDeviceInfo> listed()
{
    ThessorDeviceInfo out[ZabrelThessorSlots];
    // The result is the number of slots written to the front of the array. The rest of the array
    // is not set, so the loop stops at n; an error result of -1 gives an empty list.
    const int n = Zabrel_Client_GetAllThessorDevices(out, 0);
    QList<ThessorDeviceInfo> planned;
    for (int i = 0; i < n; ++i)
        planned.append(out[i]);
    return planned;
}
} // namespace

class tst_thessorstore : public QObject
{
    Q_OBJECT
    EventRecorder events;

    // Logs in again, so that a fresh store loads what the file holds.
    void reload() { QVERIFY(restartLoggedInKeepingFiles()); }
    // Differs from restartLoggedIn() in that nothing is wiped: the database files stay, and the
    // login makes the new store load them.
    bool restartLoggedInKeepingFiles()
    {
        Zabrel_Client_UnInit();
        events.clear();
        Zabrel_Client_Init(0, &EventRecorder::callback, &events, 0);
        return loginAndWait(events, "admin", "") == 1;
    }

private slots:
    // Runs before each test function and data row, so slot numbers start at 1 again for each case.
    void init() { QVERIFY(restartLoggedIn(events)); }
    void cleanupTestCase() { wipeLibrary(); }

    // The file takes more slots than the plan loads. Saving writes all 37 rows, but after a login
    // only the first 36 are in memory, and the device of the last one counts as not planned.
    void slotsAreLoadedUpToThirtySix()
    {
        for (int i = 1; i <= 37; ++i)
            QCOMPARE(Zabrel_Client_AddThessorDevice(slot(0, 100 + i, 0)), 1);
        QCOMPARE(sqlValue(thessorDb(), QStringLiteral("SELECT count(*) FROM Devices")).toInt(), 37);
        reload();
        const QList<ThessorDeviceInfo> planned = listed();
        QCOMPARE(planned.size(), 36);
        QCOMPARE(planned.first().ID, 1);
        QCOMPARE(planned.last().ID, 36);
        // The result is the slot number, counted from 1, and 0 means that the channel is not
        // planned. Device 136 was saved as number 36.
        QCOMPARE(CDataCenter::instance()->isInThessor(136, 0), 36);
        QCOMPARE(CDataCenter::instance()->isInThessor(137, 0), 0);
        QVERIFY(!CDataCenter::instance()->findThessorDevice(137));
    }

    void emptySlotsAreNeverListed()
    {
        // Slots 12, 24 and 36 get device 7 with the slot number as channel; the other 33 are saved
        // empty. The empty ones still take up their rows, which is why the second planned slot
        // below has ID 24.
        for (int i = 1; i <= 36; ++i)
            QCOMPARE(Zabrel_Client_AddThessorDevice(i % 12 == 0 ? slot(0, 7, i) : slot(0, -1, -1)), 1);
        QCOMPARE(listed().size(), 3);
        reload();
        const QList<ThessorDeviceInfo> planned = listed();
        QCOMPARE(planned.size(), 3);
        // Listing closes the gaps, so a position in the list is not a slot number; the ID field
        // has to be used for that.
        QCOMPARE(planned.at(1).ID, 24);
        QCOMPARE(planned.at(1).RecordChannel, 24);
        QCOMPARE(Zabrel_Client_GetAllThessorDevices(nullptr, 0), -1);
    }

    void savingAnExistingSlotOverwritesItInPlace()
    {
        QCOMPARE(Zabrel_Client_AddThessorDevice(slot(0, 5, 1)), 1);
        QCOMPARE(Zabrel_Client_AddThessorDevice(slot(0, 5, 2)), 1);
        reload(); // the cache of slot 2 comes from the file; slot 1's is replaced below
        QCOMPARE(Zabrel_Client_AddThessorDevice(slot(1, 6, 9, "pw", 1, "Yard")), 1);
        QCOMPARE(sqlValue(thessorDb(), QStringLiteral("SELECT count(*) FROM Devices")).toInt(), 2);
        QCOMPARE(CDataCenter::instance()->isInThessor(6, 9), 1);
        // The channel that slot 1 held before must no longer be found, or a recording could be
        // matched to a slot that now belongs to another device.
        QCOMPARE(CDataCenter::instance()->isInThessor(5, 1), 0);
        QCOMPARE(CDataCenter::instance()->thessorStreamType(6, 9), 1);
        const QList<QVariantList> rows = sqlRows(
            thessorDb(), QStringLiteral("SELECT DeviceID, RecordChannel, Name FROM Devices WHERE ID = 1"));
        QCOMPARE(rows.first(), (QVariantList{6, 9, QStringLiteral("Yard")}));

        // A store that has never cached slot 2 shows the new channel at once.
        Zabrel_Client_UnInit();
        Zabrel_Client_Init(0, &EventRecorder::callback, &events, 0);
        // The user is set by hand because a real login would load the plan, and slot 2 would then
        // be in the cache before it is saved.
        CDataCenter::instance()->setLoginedUser([] {
            Zabrel_UserInfo u{};
            std::strcpy(u.Name, "admin");
            return u;
        }());
        QCOMPARE(Zabrel_Client_AddThessorDevice(slot(2, 8, 4)), 1);
        QCOMPARE(CDataCenter::instance()->isInThessor(8, 4), 2);
    }

    // A slot saved before the ones in front of it keeps its number: its channel opens in the
    // slot's own window. A record without a slot number takes the next free row.
    void aNewSlotKeepsItsNumber()
    {
        QCOMPARE(Zabrel_Client_AddThessorDevice(slot(3, 7, 2)), 1);
        QCOMPARE(CDataCenter::instance()->isInThessor(7, 2), 3);
        // Rows 1 and 2 are unused at this point, yet the new record gets 4: numbering goes on
        // after the highest row and does not fill gaps.
        QCOMPARE(Zabrel_Client_AddThessorDevice(slot(0, 7, 3)), 1);
        QCOMPARE(CDataCenter::instance()->isInThessor(7, 3), 4);
        reload();
        QCOMPARE(CDataCenter::instance()->isInThessor(7, 2), 3);
        QCOMPARE(sqlValue(thessorDb(), QStringLiteral("SELECT RecordChannel FROM Devices WHERE ID = 3")).toInt(), 2);
    }

    void twoSlotsWithOneChannel()
    {
        QCOMPARE(Zabrel_Client_AddThessorDevice(slot(0, 3, 0, "pw", 0)), 1);
        QCOMPARE(Zabrel_Client_AddThessorDevice(slot(0, 3, 0, "pw", 1)), 1);
        QCOMPARE(CDataCenter::instance()->isInThessor(3, 0), 1);
        // The two lookups settle a duplicate differently: the slot number is that of the first
        // slot, the stream type 1 is that of the second.
        QCOMPARE(CDataCenter::instance()->thessorStreamType(3, 0), 1);
        QVERIFY(CDataCenter::instance()->findThessorDevice(3));
        // A channel that is not planned gives stream type 0, the same value as a planned one with
        // stream 0. Only isInThessor() tells them apart.
        QCOMPARE(CDataCenter::instance()->thessorStreamType(3, 5), 0);
        // The record-plan program logs in only the planned devices.
        QVERIFY(CDataCenterLoginStore::instance()->inRecordPlan(3));
        QVERIFY(!CDataCenterLoginStore::instance()->inRecordPlan(4));
    }

    void passwordsAreEncipheredInTheFileAndSurviveAResave_data()
    {
        QTest::addColumn<QByteArray>("password");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("short") << QByteArray("s3cret");
        QTest::newRow("24 characters") << QByteArray("abcdefghijklmnopqrstuvwx");
        // The longest password that fits: the field has 64 bytes and the last one holds the
        // closing zero.
        QTest::newRow("63 characters") << QByteArray(63, 'p');
        QTest::newRow("non-Latin") << QByteArray("пароль密码");
    }
    void passwordsAreEncipheredInTheFileAndSurviveAResave()
    {
        QFETCH(QByteArray, password);
        QCOMPARE(Zabrel_Client_AddThessorDevice(slot(0, 4, 0, password)), 1);
        const QString stored = sqlValue(thessorDb(), QStringLiteral("SELECT Password FROM Devices")).toString();
        char expected[200] = {};
        QVERIFY(encryptPassword(password.constData(), expected, sizeof expected, PasswordKey::Device));
        // The same password gives the same text each time it is enciphered, so the stored value
        // can be compared with one made here.
        QCOMPARE(stored, QString::fromLatin1(expected));

        // The record-plan page reads the planned and saves them again: the password stays.
        for (int round = 0; round < 2; ++round) {
            // If the list handed out the enciphered text, saving it would encipher it a second
            // time. Two rounds of loading and saving show that the clear password comes back and
            // that the row does not change.
            reload();
            const QList<ThessorDeviceInfo> planned = listed();
            QCOMPARE(planned.size(), 1);
            QCOMPARE(fieldText(planned.first().Password, 64), password);
            QCOMPARE(Zabrel_Client_AddThessorDevice(planned.first()), 1);
        }
        QCOMPARE(sqlValue(thessorDb(), QStringLiteral("SELECT Password FROM Devices")).toString(), stored);
    }

    void textsRoundTripAndAreCutToTheirField()
    {
        const QByteArray longName = QByteArray("Ворота") + QByteArray(80, 'x');
        QCOMPARE(Zabrel_Client_AddThessorDevice(slot(0, 9, 1, "pw", 0, longName)), 1);
        reload();
        const ThessorDeviceInfo back = listed().first();
        // The limit counts bytes, not characters. The six Cyrillic letters take 12 bytes in UTF-8,
        // so 51 of the 80 x's fit into the 63 bytes before the closing zero.
        QCOMPARE(fieldText(back.Name, sizeof back.Name), longName.left(63));
        QCOMPARE(fieldText(back.ChannelName, sizeof back.ChannelName), QByteArray("CAM1"));
        QCOMPARE(back.RecordLen, 10);
        QCOMPARE(back.AlarmRecordLen, 60);
        QCOMPARE(back.Port, 34567);
    }

    void weeksAreSavedOnceLoadedAndRemoved()
    {
        const ThessorTimeInfo first = week(12, 3, 1);
        const ThessorTimeInfo second = week(12, 3, 2);
        QCOMPARE(Zabrel_Client_AddThessorTime(&first), 1);
        QCOMPARE(Zabrel_Client_AddThessorTime(&second), 1);
        // A week is stored as seven rows, one for each day. Saving the second week for the same
        // device and channel replaces the first, so the count is 7 and not 14.
        QCOMPARE(sqlValue(thessorDb(), QStringLiteral("SELECT count(*) FROM Time WHERE DeviceID = 12 AND Channel = 3"))
                     .toInt(),
                 7);

        ThessorTimeInfo back;
        std::memset(&back, 0, sizeof back);
        // This call reads the file, so it sees the second week straight away.
        QCOMPARE(Zabrel_Client_GetThessorTimeByIDandChannel(&back, 12, 3), 1);
        QCOMPARE(std::memcmp(&back, &second, sizeof back), 0);
        // The cache shows a saved week only after the next load.
        QVERIFY(!CDataCenter::instance()->GetThessorTimeByIDandChannel(&back, 12, 3, CDataCenter::ThessorFromMemory));

        reload();
        std::memset(&back, 0, sizeof back);
        QVERIFY(CDataCenter::instance()->GetThessorTimeByIDandChannel(&back, 12, 3, CDataCenter::ThessorFromMemory));
        QCOMPARE(std::memcmp(&back, &second, sizeof back), 0);

        QCOMPARE(Zabrel_Client_RemoveThessorTime(12, 3), 1);
        // Removal touches only the file: the cache goes on showing the week, just as it did not
        // show the newly saved one earlier.
        QVERIFY(CDataCenter::instance()->GetThessorTimeByIDandChannel(&back, 12, 3, CDataCenter::ThessorFromMemory));
        ThessorTimeInfo untouched;
        // The 0x5a fill shows that a read which finds nothing leaves the caller's structure as it
        // was.
        std::memset(&untouched, 0x5a, sizeof untouched);
        ThessorTimeInfo probe = untouched;
        QCOMPARE(Zabrel_Client_GetThessorTimeByIDandChannel(&probe, 12, 3), 0);
        QCOMPARE(std::memcmp(&probe, &untouched, sizeof probe), 0);
        QCOMPARE(Zabrel_Client_AddThessorTime(nullptr), -1);
    }

    void aRowOutsideTheWeekIsIgnored()
    {
        const ThessorTimeInfo w = week(1, 0, 0);
        QCOMPARE(Zabrel_Client_AddThessorTime(&w), 1);
        bool ok = false;
        // Days has the indexes 0 to 6, so the changed row points just past its end. A load that
        // used the value unchecked would write outside the array.
        sqlRows(thessorDb(), QStringLiteral("UPDATE Time SET WeekDay = 7, PeriodNum = 99 WHERE WeekDay = 0"), {}, &ok);
        QVERIFY(ok);
        reload();
        ThessorTimeInfo back;
        std::memset(&back, 0, sizeof back);
        QVERIFY(CDataCenter::instance()->GetThessorTimeByIDandChannel(&back, 1, 0, CDataCenter::ThessorFromMemory));
        QCOMPARE(back.Days[0].PeriodNum, 0);
        // With seed 0, week() gives day d the period number d, so 1 here shows that the other rows
        // still load when one is skipped.
        QCOMPARE(back.Days[1].PeriodNum, 1);
    }

    void anotherUsersLogInRetiresThePlan()
    {
        QCOMPARE(Zabrel_Client_AddThessorDevice(slot(0, 21, 1)), 1);
        // The pointer is kept across another user's login on purpose. The login must empty the old
        // store without deleting it, since a thread may still be calling it.
        CThessorManager *held = CThessorManager::instance(); // as a worker thread holds it
        QVERIFY(held->findDevice(21));
        QVERIFY(Zabrel_Client_AddUser("guest", "pw", 1) > 0);
        QCOMPARE(loginAndWait(events, "guest", "pw"), 1);
        QVERIFY(!held->findDevice(21)); // still a live object, emptied
        QVERIFY(!CDataCenter::instance()->findThessorDevice(21));
        QCOMPARE(Zabrel_Client_AddThessorDevice(slot(0, 22, 1)), 1);
        // Guest's slot lands in guest's own file, so the two plans do not mix: after the
        // administrator logs in again, device 21 is back and 22 is unknown.
        QCOMPARE(sqlValue(userFolder("guest") + QStringLiteral("/thessor.db"),
                          QStringLiteral("SELECT DeviceID FROM Devices"))
                     .toInt(),
                 22);
        QCOMPARE(loginAndWait(events, "admin", ""), 1);
        QVERIFY(CDataCenter::instance()->findThessorDevice(21));
        QVERIFY(!CDataCenter::instance()->findThessorDevice(22));
    }

    void aCloudAccountCreatesNoTables()
    {
        Zabrel_Client_UnInit();
        const QString folder = programFolder() + QStringLiteral("/cloudcase");
        QVERIFY(QDir().mkpath(folder));
        CDataCenter::instance(); // the store reads the client type from the facade
        {
            // The store reads the facade, so it lives in a block of its own and is gone before
            // UnInstance() below removes the facade.
            CThessorManager store(folder, 1);
            QVERIFY(store.isOpen());
            QVERIFY(store.tables().isEmpty());
            QVERIFY(!store.saveDevice(slot(0, 1, 0)));
            const ThessorTimeInfo w = week(1, 0, 0);
            // Results differ when there are no tables. Saving a device fails, but saving a week
            // reports success with nothing stored, as the getTime() that follows shows. Loading
            // behaves the other way round: devices report success and times do not.
            QVERIFY(store.saveTime(&w));
            ThessorTimeInfo back{};
            QVERIFY(!store.getTime(&back, 1, 0, CThessorManager::Source::Database));
            QVERIFY(store.readAllDevices());
            QVERIFY(!store.readAllTimes());
        }
        CDataCenter::UnInstance();
    }
};

QTEST_GUILESS_MAIN(tst_thessorstore)
#include "tst_thessorstore.moc"
