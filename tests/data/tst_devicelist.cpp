#include <QtTest>

#include <algorithm>
#include <cstring>
#include <vector>

#include <QSqlDatabase>
#include <QSqlQuery>

#include "CDataCenter.h"
#include "CDeviceInfoManager.h"
#include "DataTestKit.h"
#include "DeviceRowRules.h"
#include "FakeCloudClient.h"
#include "FakeDeviceLoginService.h"
#include "zabrel_api_init.h"
#include "zabrel_events.h"

namespace {
int32_t addByIp(const char *name, const char *address, int32_t group = 0, const char *password = "")
{
    return Zabrel_Client_AddDeviceByIP(address, 34567, "admin", password, 0, name, group, 0, 0);
}

Zabrel_DeviceInfo deviceInfo(int32_t id)
{
    Zabrel_DeviceInfo d{};
    Zabrel_Client_GetDeviceInfo(id, &d);
    return d;
}

// Writes rows straight into the user's devices.db, in one transaction, into one group; names
// and addresses are numbered from `first`.
void seedDevices(const QString &folder, int count, int group = 0, int first = 0)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("seed"));
        db.setDatabaseName(folder + QStringLiteral("/devices.db"));
        QVERIFY(db.open());
        db.transaction();
        QSqlQuery q(db);
        q.prepare(QStringLiteral("INSERT INTO Devices (GroupID, Name, Address, Port, UserName, Password, LoginType) "
                                 "VALUES (?, ?, ?, 34567, 'admin', '', 0)"));
        for (int i = first; i < first + count; ++i) {
            q.addBindValue(group);
            q.addBindValue(QStringLiteral("seed-%1").arg(i));
            q.addBindValue(QStringLiteral("127.1.%1.%2").arg(i / 250).arg(i % 250 + 1));
            QVERIFY(q.exec());
        }
        QVERIFY(db.commit());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("seed"));
}
} // namespace

class tst_devicelist : public QObject
{
    Q_OBJECT
    EventRecorder events;
    FakeDeviceLoginService *login = nullptr;

    void restart()
    {
        Zabrel_Client_UnInit();
        startLibrary(events);
        delete login;
        login = new FakeDeviceLoginService;
        CDataCenter::instance()->setDeviceLoginService(login);
        QCOMPARE(loginAndWait(events, "admin", ""), 1);
    }

private slots:
    void init()
    {
        wipeLibrary();
        events.clear();
        restart();
    }
    void cleanupTestCase()
    {
        wipeLibrary();
        delete login;
    }

    void addRules_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("expected");
        QTest::newRow("new device") << QByteArray("yard") << QByteArray("127.0.0.20") << 0 << 2;
        QTest::newRow("into a stored group") << QByteArray("yard") << QByteArray("127.0.0.20") << 1 << 2;
        QTest::newRow("duplicate name") << QByteArray("gate") << QByteArray("127.0.0.20") << 0 << -12;
        QTest::newRow("duplicate address") << QByteArray("yard") << QByteArray("127.0.0.10") << 0 << -13;
        QTest::newRow("unknown group") << QByteArray("yard") << QByteArray("127.0.0.20") << 99 << -6;
    }
    void addRules()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, address);
        QFETCH(int, group);
        QFETCH(int, expected);
        QCOMPARE(Zabrel_Client_AddGroup("North"), 1);
        QCOMPARE(addByIp("gate", "127.0.0.10"), 1);
        QCOMPARE(addByIp(name.constData(), address.constData(), group), expected);
        const int stored = expected > 0 ? 2 : 1;
        QVERIFY(deviceInfo(stored).ID == uint32_t(stored));
        QVERIFY(deviceInfo(3).ID == 0);
    }

    void addedDeviceIsProbedAndQueued()
    {
        login->probeAnswers = false;
        const int id = addByIp("gate", "127.0.0.10");
        QCOMPARE(login->probed, QVector<QByteArray>{"127.0.0.10"});
        QCOMPARE(login->queued.size(), 1);
        QCOMPARE(login->queued.first(), qMakePair(uint32_t(id), false));
    }

    void addExportsBuildTheirRecords()
    {
        QCOMPARE(Zabrel_Client_AddDeviceByIP("127.0.0.11", 80, nullptr, "pw", 1, nullptr, 0, 8, 5), 1);
        Zabrel_DeviceInfo d = deviceInfo(1);
        QCOMPARE(QByteArray(d.Name), QByteArray("127.0.0.11")); // a null name: named after the address
        QCOMPARE(QByteArray(d.UserName), QByteArray("admin"));
        QCOMPARE(d.AnalogChan, 8u); // ONVIF takes the channel count and type
        QCOMPARE(d.DeviceType, 5u);
        QCOMPARE(d.LoginType, 0u);
        QCOMPARE(d.UseCount, 1u);

        QCOMPARE(Zabrel_Client_AddDeviceByIP("::1", 80, "u", "", 0, "six", 0, 8, 5), 2);
        d = deviceInfo(2);
        QCOMPARE(d.LoginType, 5u);
        QCOMPARE(d.AnalogChan, 0u);
        QCOMPARE(Zabrel_Client_AddDeviceByIP("127.0.0.13", 80, "u", "", 0, "", 0, 0, 0), -1); // an empty name

        QCOMPARE(Zabrel_Client_AddDeviceByUUID("SERIAL9", "u", "p", 0, nullptr, 0), 3);
        d = deviceInfo(3);
        QCOMPARE(QByteArray(d.Name), QByteArray("SERIAL9"));
        QCOMPARE(d.LoginType, 4u);

        login->lanByKey.insert(QStringLiteral("SN7_00:11"), {"127.0.0.7", 34568, "00:11", "SN7"});
        QCOMPARE(Zabrel_Client_AddDeviceByID("SN7_00:11", "u", "p", 0, "porch", 0), 4);
        d = deviceInfo(4);
        QCOMPARE(QByteArray(d.CloudID), QByteArray("SN7"));
        QCOMPARE(QByteArray(d.Address), QByteArray("127.0.0.7"));
        QCOMPARE(d.Port, 34568u);
        QCOMPARE(QByteArray(d.MAC), QByteArray("00:11"));
        Zabrel_DeviceInfo bySerial{};
        QCOMPARE(Zabrel_Client_GetDeviceByID("SN7_00:11", &bySerial), 1);
        QCOMPARE(bySerial.ID, 4u);
        QCOMPARE(Zabrel_Client_GetDeviceByCloudID("SN7", &bySerial), 1);
        QCOMPARE(Zabrel_Client_AddDeviceByID("no-underscore", "u", "p", 0, "x", 0), -1);

        QCOMPARE(Zabrel_Client_AddDeviceByIP("127.0.0.14", 80, "u", QByteArray(64, 'p').constData(), 0, "long", 0, 0,
                                             0),
                 -1);
    }

    void deviceLimit()
    {
        Zabrel_Client_UnInit();
        seedDevices(userFolder("admin"), 999);
        restart();
        QCOMPARE(Zabrel_Client_GetNextDevice(nullptr, 0), 0);
        // The load moved the devices beyond 512 into group 1, which has room.
        QVERIFY(addByIp("the 1000th", "127.0.0.2", 1) > 0);
        QCOMPARE(addByIp("the 1001st", "127.0.0.3"), -100);
        QCOMPARE(Zabrel_Client_AddDeviceByUUID("SERIAL", "u", "p", 0, "x", 0), -100);
        QCOMPARE(Zabrel_Client_AddDeviceByID("SN_MAC", "u", "p", 0, "x", 0), -100);
    }

    void editRules()
    {
        QCOMPARE(addByIp("gate", "127.0.0.10"), 1);
        QCOMPARE(addByIp("yard", "127.0.0.11"), 2);
        Zabrel_DeviceInfo d = deviceInfo(1);
        qstrcpy(d.Name, "yard");
        QCOMPARE(Zabrel_Client_EditDevice(1, &d), -1);
        QCOMPARE(Zabrel_Client_EditDevice(9, &d), 0);
        QCOMPARE(Zabrel_Client_EditDevice(1, nullptr), -1);

        // Renaming only: (1, 1) on this thread, no new log-in.
        events.clear();
        qstrcpy(d.Name, "front gate");
        QCOMPARE(Zabrel_Client_EditDevice(1, &d), 0);
        QCOMPARE(events.count(ClientEvent_Device, DeviceEvent_DataChanged), 1);
        QVERIFY(login->relogins.isEmpty());
        QCOMPARE(QByteArray(deviceInfo(1).Name), QByteArray("front gate"));

        // A new port logs the device in again.
        d.Port = 34600;
        QCOMPARE(Zabrel_Client_EditDevice(1, &d), 0);
        QCOMPARE(login->relogins, QVector<uint32_t>{1});
        QCOMPARE(events.count(ClientEvent_Device, DeviceEvent_DataChanged), 2);
    }

    // Adding by address and editing meet the one rule of a device row: texts the record holds
    // whole (refused, never cut), a port from 1 to 65535 for a device reached by address, no
    // name or address another device has, a group that exists.
    void addAndEditKeepTheRowRule_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("added");  // the add's answer, a new device's id being 2
        QTest::addColumn<int>("edited"); // the answer when device 2 is edited to these values
        const QByteArray longText(64, 'n');
        QTest::newRow("sound") << QByteArray("yard") << QByteArray("127.0.0.20") << QByteArray("u") << 80 << 0 << 2
                               << 0;
        QTest::newRow("port 1") << QByteArray("yard") << QByteArray("127.0.0.20") << QByteArray("u") << 1 << 0 << 2
                                << 0;
        QTest::newRow("port 65535") << QByteArray("yard") << QByteArray("127.0.0.20") << QByteArray("u") << 65535 << 0
                                    << 2 << 0;
        QTest::newRow("port 0") << QByteArray("yard") << QByteArray("127.0.0.20") << QByteArray("u") << 0 << 0 << -1
                                << -1;
        QTest::newRow("port 65536") << QByteArray("yard") << QByteArray("127.0.0.20") << QByteArray("u") << 65536 << 0
                                    << -1 << -1;
        QTest::newRow("negative port") << QByteArray("yard") << QByteArray("127.0.0.20") << QByteArray("u") << -80 << 0
                                       << -1 << -1;
        QTest::newRow("IPv6 port 0") << QByteArray("yard") << QByteArray("::2") << QByteArray("u") << 0 << 0 << -1
                                     << -1;
        QTest::newRow("name of 64 bytes")
            << longText << QByteArray("127.0.0.20") << QByteArray("u") << 80 << 0 << -1 << -1;
        QTest::newRow("user of 64 bytes")
            << QByteArray("yard") << QByteArray("127.0.0.20") << longText << 80 << 0 << -1 << -1;
        QTest::newRow("address of 64 bytes")
            << QByteArray("yard") << longText << QByteArray("u") << 80 << 0 << -1 << -1;
        QTest::newRow("name of another device")
            << QByteArray("gate") << QByteArray("127.0.0.20") << QByteArray("u") << 80 << 0 << -12 << -1;
        QTest::newRow("address of another device")
            << QByteArray("yard") << QByteArray("127.0.0.10") << QByteArray("u") << 80 << 0 << -13 << -13;
        QTest::newRow("a group that does not exist")
            << QByteArray("yard") << QByteArray("127.0.0.20") << QByteArray("u") << 80 << 9 << -6 << -6;
    }
    void addAndEditKeepTheRowRule()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, address);
        QFETCH(QByteArray, user);
        QFETCH(int, port);
        QFETCH(int, group);
        QFETCH(int, added);
        QFETCH(int, edited);
        QCOMPARE(addByIp("gate", "127.0.0.10"), 1);
        QCOMPARE(Zabrel_Client_AddDeviceByIP(address.constData(), port, user.constData(), "", 0, name.constData(),
                                             group, 0, 0),
                 added);
        if (added > 0)
            QCOMPARE(Zabrel_Client_RemoveDevice(added), 0);
        QCOMPARE(addByIp("other", "127.0.0.30"), added > 0 ? 3 : 2);
        const int other = added > 0 ? 3 : 2;
        Zabrel_DeviceInfo d = deviceInfo(other);
        std::memcpy(d.Name, name.constData(), std::min<size_t>(sizeof d.Name, size_t(name.size()) + 1));
        std::memcpy(d.Address, address.constData(), std::min<size_t>(sizeof d.Address, size_t(address.size()) + 1));
        std::memcpy(d.UserName, user.constData(), std::min<size_t>(sizeof d.UserName, size_t(user.size()) + 1));
        d.Port = uint32_t(port);
        d.LoginType = address.contains(':') ? 5 : 0;
        d.GroupID = uint32_t(group);
        QCOMPARE(Zabrel_Client_EditDevice(other, &d), edited);
        const Zabrel_DeviceInfo kept = deviceInfo(other);
        QCOMPARE(QByteArray(kept.Name), edited == 0 ? name : QByteArray("other"));
        QCOMPARE(int(kept.Port), edited == 0 ? port : 34567);
    }

    // An edit meets the rule of every field, as the import does: a known login type, a port
    // within range whatever the login type, a name and a user. A refused edit changes nothing.
    void editKeepsTheRuleOfEveryField_data()
    {
        QTest::addColumn<int>("loginType");
        QTest::addColumn<int>("port");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<int>("edited");
        QTest::newRow("login type 77, port 70,000") << 77 << 70000 << QByteArray("gate") << QByteArray("u") << -1;
        QTest::newRow("login type 77") << 77 << 80 << QByteArray("gate") << QByteArray("u") << -1;
        QTest::newRow("login type 3") << 3 << 80 << QByteArray("gate") << QByteArray("u") << -1;
        QTest::newRow("by serial, port 70,000") << 2 << 70000 << QByteArray("gate") << QByteArray("u") << -1;
        QTest::newRow("by serial, port 0") << 2 << 0 << QByteArray("gate") << QByteArray("u") << 0;
        QTest::newRow("found on the network") << -1 << 80 << QByteArray("gate") << QByteArray("u") << 0;
        QTest::newRow("empty name") << 0 << 80 << QByteArray() << QByteArray("u") << -1;
        QTest::newRow("empty user") << 0 << 80 << QByteArray("gate") << QByteArray() << -1;
        QTest::newRow("a name whose last character is cut")
            << 0 << 80 << QByteArray(61, 'n') + "\xE2\x82" << QByteArray("u") << -1;
    }
    void editKeepsTheRuleOfEveryField()
    {
        QFETCH(int, loginType);
        QFETCH(int, port);
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, user);
        QFETCH(int, edited);
        QCOMPARE(addByIp("before", "127.0.0.10"), 1);
        Zabrel_DeviceInfo d = deviceInfo(1);
        d.LoginType = uint32_t(loginType);
        d.Port = uint32_t(port);
        std::memset(d.Name, 0, sizeof d.Name);
        std::memcpy(d.Name, name.constData(), size_t(name.size()));
        std::memset(d.UserName, 0, sizeof d.UserName);
        std::memcpy(d.UserName, user.constData(), size_t(user.size()));
        QCOMPARE(Zabrel_Client_EditDevice(1, &d), edited);
        const Zabrel_DeviceInfo kept = deviceInfo(1);
        QCOMPARE(kept.LoginType, edited == 0 ? uint32_t(loginType) : 0u);
        QCOMPARE(kept.Port, edited == 0 ? uint32_t(port) : 34567u);
        QCOMPARE(QByteArray(kept.Name), edited == 0 ? name : QByteArray("before"));
    }

    // A group holds at most the 512 devices its list shows: adding, moving and importing into
    // a full group are refused, and the operator is told to make another group.
    void fullGroupRefusesMoreDevices()
    {
        QCOMPARE(Zabrel_Client_AddGroup("North"), 1);
        Zabrel_Client_UnInit();
        seedDevices(userFolder("admin"), 512);
        restart();
        QCOMPARE(addByIp("one more", "127.0.0.20"), ZabrelClient_GroupFull);
        const int32_t north = addByIp("one more", "127.0.0.20", 1);
        QVERIFY(north > 0);
        Zabrel_DeviceInfo d = deviceInfo(north);
        d.GroupID = 0;
        QCOMPARE(Zabrel_Client_EditDevice(north, &d), ZabrelClient_GroupFull);
        QCOMPARE(deviceInfo(north).GroupID, 1u);
        Zabrel_DeviceInfo list[513];
        int32_t count = 513;
        QCOMPARE(Zabrel_Client_GetLocalDeviceList(0, list, &count), 512);
    }

    // A store that holds more than 512 devices in a group (an older file, a restore) is mended
    // at loading: the devices beyond the 512th move into the first group with room, else into a
    // new group named after theirs, so every device is in a list, and the file keeps the
    // mended rows.
    void overfullGroupIsSpreadAtLoading_data()
    {
        QTest::addColumn<int>("devices");
        QTest::addColumn<QByteArray>("groupName"); // empty: the built-in group
        QTest::addColumn<QByteArray>("takenName"); // a group made before
        QTest::addColumn<QByteArrayList>("spillNames");
        QTest::newRow("600 in the built-in group")
            << 600 << QByteArray() << QByteArray() << QByteArrayList{"Default Group (2)"};
        QTest::newRow("600 in the built-in group, another group with room")
            << 600 << QByteArray() << QByteArray("North") << QByteArrayList{"North"};
        QTest::newRow("1,000 in a stored group")
            << 1000 << QByteArray("Yard") << QByteArray("Yard (2)") << QByteArrayList{"Default Group"};
    }
    void overfullGroupIsSpreadAtLoading()
    {
        QFETCH(int, devices);
        QFETCH(QByteArray, groupName);
        QFETCH(QByteArray, takenName);
        QFETCH(QByteArrayList, spillNames);
        int32_t group = 0;
        if (!groupName.isEmpty()) {
            group = Zabrel_Client_AddGroup(groupName.constData());
            QVERIFY(group > 0);
        }
        if (!takenName.isEmpty())
            QVERIFY(Zabrel_Client_AddGroup(takenName.constData()) > 0);
        Zabrel_Client_UnInit();
        seedDevices(userFolder("admin"), devices, group);
        for (int pass = 0; pass < 2; ++pass) { // mended once, kept at the next start
            restart();
            Zabrel_DeviceGroupInfo groups[8] = {};
            int32_t groupCount = 8;
            QVERIFY(Zabrel_Client_GetGroupList(groups, &groupCount) > 0);
            QSet<uint32_t> seen;
            QByteArrayList spilled;
            for (int g = 0; g < groupCount; ++g) {
                std::vector<Zabrel_DeviceInfo> list(512);
                int32_t count = 512;
                Zabrel_Client_GetLocalDeviceList(int32_t(groups[g].ID), list.data(), &count);
                for (int i = 0; i < count; ++i)
                    seen.insert(list[size_t(i)].ID);
                if (groups[g].ID != uint32_t(group) && count > 0)
                    spilled.append(QByteArray(groups[g].Name));
            }
            QCOMPARE(int(seen.size()), devices);
            QCOMPARE(spilled, spillNames);
        }
    }

    // Devices of a group that has no row (a removed group, an older or restored file) are
    // listed: the default group takes them while it has room, a group made for them the rest.
    // The operator is told once, and the next start finds the mended store.
    void devicesOfAMissingGroupAreListed_data()
    {
        QTest::addColumn<int>("inDefault");
        QTest::addColumn<int>("inMissing"); // devices of group 7, which has no row
        QTest::addColumn<QByteArray>("takenName");
        QTest::addColumn<int>("defaultHolds");
        QTest::addColumn<QByteArray>("madeName"); // empty: no group is made
        QTest::addColumn<int>("madeHolds");
        QTest::newRow("5 beside 2") << 2 << 5 << QByteArray() << 7 << QByteArray() << 0;
        QTest::newRow("600 beside 2") << 2 << 600 << QByteArray() << 512 << QByteArray("Group 7") << 90;
        QTest::newRow("600 beside 2, the name taken")
            << 2 << 600 << QByteArray("Group 7") << 512 << QByteArray("Group 7 (2)") << 90;
    }
    void devicesOfAMissingGroupAreListed()
    {
        QFETCH(int, inDefault);
        QFETCH(int, inMissing);
        QFETCH(QByteArray, takenName);
        QFETCH(int, defaultHolds);
        QFETCH(QByteArray, madeName);
        QFETCH(int, madeHolds);
        if (!takenName.isEmpty())
            QVERIFY(Zabrel_Client_AddGroup(takenName.constData()) > 0);
        Zabrel_Client_UnInit();
        seedDevices(userFolder("admin"), inDefault, 0, 0);
        seedDevices(userFolder("admin"), inMissing, 7, inDefault);
        for (int pass = 0; pass < 2; ++pass) { // mended once, kept at the next start
            events.clear();
            restart();
            Zabrel_DeviceGroupInfo groups[8] = {};
            int32_t groupCount = 8;
            QVERIFY(Zabrel_Client_GetGroupList(groups, &groupCount) > 0);
            QHash<QByteArray, int> holds;
            int seen = 0;
            for (int g = 0; g < groupCount; ++g) {
                std::vector<Zabrel_DeviceInfo> list(1000);
                int32_t count = 1000;
                Zabrel_Client_GetLocalDeviceList(int32_t(groups[g].ID), list.data(), &count);
                holds.insert(QByteArray(groups[g].Name), count);
                seen += count;
            }
            QCOMPARE(seen, inDefault + inMissing);
            QCOMPARE(holds.value("Default Group"), defaultHolds);
            QCOMPARE(groupCount, 1 + (takenName.isEmpty() ? 0 : 1) + (madeName.isEmpty() ? 0 : 1));
            if (!madeName.isEmpty())
                QCOMPARE(holds.value(madeName, -1), madeHolds);
            QCOMPARE(events.count(ClientEvent_MessageText, MessageTextEvent_DeviceListMended), pass == 0 ? 1 : 0);
            if (pass == 0) {
                QByteArray said;
                for (const RecordedEvent &e : events.events())
                    if (e.eventClass == ClientEvent_MessageText && e.code == MessageTextEvent_DeviceListMended)
                        said = e.text;
                QVERIFY2(said.contains("moved\t" + QByteArray::number(defaultHolds - inDefault) + "\tDefault Group"),
                         said.constData());
                if (!madeName.isEmpty())
                    QVERIFY2(said.contains("moved\t" + QByteArray::number(madeHolds) + "\t" + madeName),
                             said.constData());
            }
        }
    }

    // A restored or older file keeps every row a record can hold listed: a row that breaks the
    // rule of a device row (an earlier version's empty user name, port 0 for a device reached
    // by address, an unknown vendor) is listed as it is, said once, and edited or removed like
    // any other; only a row no record can hold (a text too long for its field, not its coding)
    // stays in the file unlisted and is said. A device of an earlier version without a name is
    // named after its address (or "Device <ID>" when that name is taken).
    void loadingListsEveryRowARecordHolds()
    {
        Zabrel_Client_UnInit();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("rows"));
            db.setDatabaseName(userFolder("admin") + QStringLiteral("/devices.db"));
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(
                QStringLiteral(
                    "INSERT INTO Devices (ID, GroupID, Name, Address, Port, UserName, Password, LoginType, Vendor, "
                    "AnalogChan) VALUES (1, 0, 'sound', '127.0.0.1', 80, 'admin', '', 0, 0, 4), "
                    "(2, 0, '', '127.0.0.2', 80, 'admin', '', 0, 0, 0), (3, 0, '', 'sound', 80, 'admin', '', 2, 0, 0), "
                    "(4, 0, 'vendor 77', '127.0.0.4', 80, 'admin', '', 0, 77, 0), "
                    "(5, 0, '1,000 channels', '127.0.0.5', 80, 'admin', '', 0, 1, 1000), "
                    "(6, 0, 'login type 77', '127.0.0.6', 70000, 'admin', '', 77, 0, 0), "
                    "(7, 0, 'no user', '127.0.0.7', 80, '', '', 0, 0, 0), "
                    "(8, 0, 'port 0', '127.0.0.8', 0, 'admin', '', 0, 0, 0), "
                    "(9, 0, '%1', '127.0.0.9', 80, 'admin', '', 0, 0, 0), "
                    "(10, 0, 'not Latin-1', '\u0430\u0434\u0440\u0435\u0441', 80, 'admin', '', 0, 0, 0)")
                    .arg(QString(64, QLatin1Char('n')))));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("rows"));
        const auto said = [this](const char *kind) {
            QByteArray line;
            for (const RecordedEvent &e : events.events()) {
                if (e.eventClass != ClientEvent_MessageText || e.code != MessageTextEvent_DeviceListMended)
                    continue;
                for (const QByteArray &l : e.text.split('\n'))
                    if (l.startsWith(QByteArray(kind) + '\t'))
                        line = l;
            }
            return line;
        };
        events.clear();
        restart();
        QCOMPARE(QByteArray(deviceInfo(1).Name), QByteArray("sound"));
        QCOMPARE(QByteArray(deviceInfo(2).Name), QByteArray("127.0.0.2"));
        QCOMPARE(QByteArray(deviceInfo(3).Name), QByteArray("Device 3")); // "sound" is taken
        QCOMPARE(QByteArray(deviceInfo(4).Name), QByteArray("vendor 77"));
        QCOMPARE(deviceInfo(4).Vendor, 77u);
        QCOMPARE(deviceInfo(5).AnalogChan, 1000u);
        QCOMPARE(deviceInfo(6).Port, 70000u);
        QCOMPARE(QByteArray(deviceInfo(7).UserName), QByteArray());
        QCOMPARE(deviceInfo(8).Port, 0u);
        QCOMPARE(deviceInfo(9).ID, 0u);
        QCOMPARE(deviceInfo(10).ID, 0u);
        int32_t count = 16;
        Zabrel_DeviceInfo listed[16]{};
        QCOMPARE(Zabrel_Client_GetLocalDeviceList(0, listed, &count), 8);
        QCOMPARE(events.count(ClientEvent_MessageText, MessageTextEvent_DeviceListMended), 1);
        QCOMPARE(said("refused"), QByteArray("refused\t2\t9,10"));
        QCOMPARE(said("flagged"), QByteArray("flagged\t5\t4,5,6,7,8"));

        // The Device Manager's edit mends a row value by value; what it leaves keeps the row's
        // other faults without refusing the edit.
        Zabrel_DeviceInfo noUser = deviceInfo(7);
        std::strcpy(noUser.UserName, "admin");
        QCOMPARE(Zabrel_Client_EditDevice(7, &noUser), 0);
        Zabrel_DeviceInfo portZero = deviceInfo(8);
        std::strcpy(portZero.Name, "port 0 renamed");
        QCOMPARE(Zabrel_Client_EditDevice(8, &portZero), 0); // the port stays 0: not the edit's fault
        portZero.Port = 0;
        portZero.LoginType = 2; // reached by serial now
        std::strcpy(portZero.CloudID, "ABCDEFGHIJ");
        QCOMPARE(Zabrel_Client_EditDevice(8, &portZero), 0);
        Zabrel_DeviceInfo loginType = deviceInfo(6);
        loginType.LoginType = 0; // by address now: its port must be one a socket can use
        QCOMPARE(Zabrel_Client_EditDevice(6, &loginType), -1);
        loginType.Port = 8000;
        QCOMPARE(Zabrel_Client_EditDevice(6, &loginType), 0);
        Zabrel_DeviceInfo emptied = deviceInfo(1);
        emptied.UserName[0] = '\0';
        QCOMPARE(Zabrel_Client_EditDevice(1, &emptied), -1); // a sound row is not broken by an edit
        QCOMPARE(Zabrel_Client_RemoveDevice(4), 0);          // not logged in: removed at once
        QCOMPARE(deviceInfo(4).ID, 0u);

        events.clear();
        restart();
        QCOMPARE(QByteArray(deviceInfo(7).UserName), QByteArray("admin"));
        QCOMPARE(QByteArray(deviceInfo(8).Name), QByteArray("port 0 renamed"));
        QCOMPARE(deviceInfo(6).Port, 8000u);
        QCOMPARE(deviceInfo(4).ID, 0u);
        QCOMPARE(said("refused"), QByteArray("refused\t2\t9,10"));
        QCOMPARE(said("flagged"), QByteArray("flagged\t1\t5"));
    }

    // The names of the groups made for devices at loading fit their field, cut on a character
    // boundary.
    void madeGroupNamesAreWholeText_data()
    {
        QTest::addColumn<QByteArray>("base");
        QTest::addColumn<int>("number");
        QTest::addColumn<QByteArray>("name");
        const QByteArray emoji("\xF0\x9F\x93\xB7"); // four bytes, two UTF-16 units
        QTest::newRow("the first") << QByteArray("Group 7") << 1 << QByteArray("Group 7");
        QTest::newRow("numbered") << QByteArray("Yard") << 2 << QByteArray("Yard (2)");
        QTest::newRow("a name that fills its field") << QByteArray(63, 'y') << 2 << QByteArray(59, 'y') + " (2)";
        QTest::newRow("15 emoji") << emoji.repeated(15) << 2 << emoji.repeated(14) + " (2)";
        QTest::newRow("three-byte characters")
            << QByteArray("\xE2\x82\xAC").repeated(21) << 10 << QByteArray("\xE2\x82\xAC").repeated(19) + " (10)";
    }
    void madeGroupNamesAreWholeText()
    {
        QFETCH(QByteArray, base);
        QFETCH(int, number);
        QFETCH(QByteArray, name);
        QCOMPARE(DeviceRowRules::numberedName(base, number), name);
    }

    void removeRules_data()
    {
        QTest::addColumn<int>("loginId");
        QTest::addColumn<int>("removal");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("stays");
        QTest::newRow("not logged in") << 0 << int(FakeDeviceLoginService::Removal::NeverAnswer) << 0 << false;
        QTest::newRow("logged out") << 7 << int(FakeDeviceLoginService::Removal::Succeed) << 0 << false;
        QTest::newRow("log-out failed") << 7 << int(FakeDeviceLoginService::Removal::Fail) << -3 << true;
        QTest::newRow("log-out never ends") << 7 << int(FakeDeviceLoginService::Removal::NeverAnswer) << -4 << true;
    }
    void removeRules()
    {
        QFETCH(int, loginId);
        QFETCH(int, removal);
        QFETCH(int, expected);
        QFETCH(bool, stays);
        QCOMPARE(addByIp("gate", "127.0.0.10"), 1);
        CDataCenter::instance()->getDeviceById(1)->LoginID = loginId;
        login->removal = FakeDeviceLoginService::Removal(removal);
        CDataCenter::instance()->setRemovalWaitMs(0);
        Zabrel_DeviceInfo *record = CDataCenter::instance()->getDeviceById(1);
        QCOMPARE(Zabrel_Client_RemoveDevice(1), expected);
        QCOMPARE(deviceInfo(1).ID == 1, stays);
        QCOMPARE(login->removals.size(), loginId ? 1 : 0);
        // A removed record stays readable and says so.
        QCOMPARE(record->Removed != 0, !stays);
        QCOMPARE(Zabrel_Client_RemoveDevice(1), stays ? expected : -2);
        restart();
        QCOMPARE(deviceInfo(1).ID == 1, stays);
    }

    void removeBySerialAndAll()
    {
        login->lanByKey.insert(QStringLiteral("SN1_AA"), {"127.0.0.7", 34567, "AA", "SN1"});
        QCOMPARE(Zabrel_Client_AddDeviceByID("SN1_AA", "u", "p", 0, "one", 0), 1);
        QCOMPARE(addByIp("two", "127.0.0.11"), 2);
        QCOMPARE(addByIp("three", "127.0.0.12"), 3);
        QCOMPARE(Zabrel_Client_RemoveDeviceByID("SN1_BB"), 0);
        QCOMPARE(Zabrel_Client_RemoveDeviceByID("SN1_AA"), 1);
        QCOMPARE(login->dropped, QVector<uint32_t>{1});
        QCOMPARE(Zabrel_Client_RemoveAllDevice(), 1);
        Zabrel_DeviceInfo d{};
        QCOMPARE(Zabrel_Client_GetFirstDevice(&d, 0), 0);
    }

    // The library's own walks (lists, removals) leave the caller's walk where it was.
    void callerWalkSurvivesListCopies()
    {
        QCOMPARE(addByIp("one", "127.0.0.11"), 1);
        QCOMPARE(addByIp("two", "127.0.0.12"), 2);
        QCOMPARE(addByIp("three", "127.0.0.13"), 3);
        Zabrel_DeviceInfo d{};
        QCOMPARE(Zabrel_Client_GetFirstDevice(&d, 0), 1);
        QCOMPARE(d.ID, 1u);
        Zabrel_DeviceInfo list[3] = {};
        int32_t count = 3;
        QCOMPARE(Zabrel_Client_GetLocalDeviceList(0, list, &count), 3);
        QCOMPARE(Zabrel_Client_RemoveDevice(2), 0); // the entry under the cursor goes away
        QCOMPARE(Zabrel_Client_GetNextDevice(&d, 0), 1);
        QCOMPARE(d.ID, 3u);
        QCOMPARE(Zabrel_Client_GetNextDevice(&d, 0), 0);
        QCOMPARE(Zabrel_Client_EditDeviceByID("none_x", "u", "p", "n", 0), 0);
    }

    void groups()
    {
        Zabrel_DeviceGroupInfo list[4] = {};
        int32_t count = 4;
        QCOMPARE(Zabrel_Client_GetGroupList(list, &count), 1);
        QCOMPARE(list[0].ID, 0u);
        QCOMPARE(QByteArray(list[0].Name), QByteArray("Default Group"));

        QCOMPARE(Zabrel_Client_AddGroup("North"), 1);
        QCOMPARE(Zabrel_Client_AddGroup("North"), -14);
        QCOMPARE(Zabrel_Client_AddGroup(nullptr), -1);
        QCOMPARE(Zabrel_Client_AddGroup("South"), 2);
        QCOMPARE(addByIp("gate", "127.0.0.10", 1), 1);
        QCOMPARE(addByIp("yard", "127.0.0.11", 1), 2);
        QCOMPARE(addByIp("door", "127.0.0.12", 1), 3);

        Zabrel_DeviceInfo devices[3] = {};
        count = 2;
        QCOMPARE(Zabrel_Client_GetLocalDeviceList(1, devices, &count), 2);
        QCOMPARE(count, 2);
        count = 0;
        QCOMPARE(Zabrel_Client_GetGroupList(list, &count), -1);
        QCOMPARE(Zabrel_Client_GetLocalDeviceList(1, devices, &count), -1);

        events.clear();
        QCOMPARE(Zabrel_Client_RemoveGroup(1), 1);
        QCOMPARE(Zabrel_Client_RemoveGroup(1), 0);
        // The group's devices go into the default group, which lists them, and each says so.
        for (int id = 1; id <= 3; ++id)
            QCOMPARE(deviceInfo(id).GroupID, 0u);
        QCOMPARE(events.count(ClientEvent_Device, DeviceEvent_DataChanged), 3);
        QCOMPARE(addByIp("porch", "127.0.0.13", 1), -6);
        Zabrel_DeviceGroupInfo g{};
        QCOMPARE(Zabrel_Client_GetGroupInfo(2, &g), 1);
        QCOMPARE(QByteArray(g.Name), QByteArray("South"));
        QCOMPARE(Zabrel_Client_GetGroupInfo(1, &g), 0);

        // The default group is never removed: its devices stay listed in it.
        events.clear();
        QCOMPARE(Zabrel_Client_RemoveGroup(0), 0);
        QCOMPARE(Zabrel_Client_GetGroupInfo(0, &g), 1);
        QCOMPARE(QByteArray(g.Name), QByteArray("Default Group"));
        count = 3;
        QCOMPARE(Zabrel_Client_GetLocalDeviceList(0, devices, &count), 3);
        QCOMPARE(events.count(ClientEvent_Device, DeviceEvent_DataChanged), 0);
        count = 4;
        QCOMPARE(Zabrel_Client_GetGroupList(list, &count), 2); // the default group and "South"
    }

    void devicesAndGroupsSurviveRestart()
    {
        const QByteArray longPassword(40, 'k');
        QCOMPARE(Zabrel_Client_AddGroup("Größe"), 1);
        QCOMPARE(addByIp("Tür 1", "127.0.0.10", 1, longPassword.constData()), 1);
        QCOMPARE(addByIp("gate", "127.0.0.11", 0, "pw"), 2);
        CDataCenter::instance()->getDeviceById(1)->LoginID = 3; // run-time state is not kept
        restart();
        Zabrel_DeviceGroupInfo g{};
        QCOMPARE(Zabrel_Client_GetGroupInfo(1, &g), 1);
        QCOMPARE(QByteArray(g.Name), QByteArray("Größe"));
        const Zabrel_DeviceInfo d = deviceInfo(1);
        QCOMPARE(QByteArray(d.Name), QByteArray("Tür 1"));
        QCOMPARE(QByteArray(d.Password), longPassword);
        QCOMPARE(d.GroupID, 1u);
        QCOMPARE(d.Port, 34567u);
        QCOMPARE(d.LoginID, 0);
        QCOMPARE(d.UseCount, 0u);
        QVERIFY(d.SystemInfo != nullptr);
        QCOMPARE(QByteArray(deviceInfo(2).Password), QByteArray("pw"));
        QCOMPARE(login->sweepCount(), 1);
    }

    // A device added (and logged in) before the loader reads the list keeps its record and its
    // log-in handle; rows not in memory yet are read in.
    void readingTheListKeepsLiveRecords()
    {
        QCOMPARE(addByIp("live", "127.0.0.30"), 1);
        Zabrel_DeviceInfo *record = CDataCenter::instance()->getDeviceById(1);
        QVERIFY(record);
        record->LoginID = 7;
        seedDevices(userFolder("admin"), 1);
        QVERIFY(CDeviceInfoManager::instance()->readAllDevices());
        QCOMPARE(CDataCenter::instance()->getDeviceById(1), record);
        QCOMPARE(int(record->Removed), 0);
        QCOMPARE(deviceInfo(1).LoginID, 7);
        QCOMPARE(QByteArray(deviceInfo(2).Name), QByteArray("seed-0"));
        QCOMPARE(deviceInfo(2).LoginID, 0);
    }

    // A device list of more than 1,000 rows (a restored backup, a file of an older version)
    // lists the first 1,000 by number; the others stay in the file.
    void loadingKeepsTheDeviceLimit()
    {
        seedDevices(userFolder("admin"), 1504);
        restart();
        QCOMPARE(CDataCenter::instance()->deviceCount(), 1000);
        QCOMPARE(QByteArray(deviceInfo(1000).Name), QByteArray("seed-999"));
        QVERIFY(!CDataCenter::instance()->getDeviceById(1001));
        QVERIFY(addByIp("one more", "127.0.0.40") < 0);
    }

    // An edit or a save works on a copy of the record; a log-in that lands meanwhile keeps its
    // handle and status.
    void editsKeepTheLogInOfTheRecord()
    {
        QCOMPARE(addByIp("gate", "127.0.0.10"), 1);
        CDataCenter *data = CDataCenter::instance();
        Zabrel_DeviceInfo stale = *data->getDeviceById(1);
        data->getDeviceById(1)->LoginID = 9;
        data->getDeviceById(1)->LoginStatus = 1;
        qstrcpy(stale.Name, "front gate");
        QCOMPARE(data->editDevice(1, &stale), 0);
        QCOMPARE(QByteArray(deviceInfo(1).Name), QByteArray("front gate"));
        QCOMPARE(deviceInfo(1).LoginID, 9);
        QCOMPARE(deviceInfo(1).LoginStatus, 1);
        data->saveDeviceRecord(1);
        QCOMPARE(deviceInfo(1).LoginID, 9);
    }

    // The cloud's list can name a device without an alias or a log-in name: it is listed, named
    // after its serial, with the default user, as the rule of a device row wants.
    void cloudDevicesWithoutAliasOrUserAreListed()
    {
        FakeCloudClient cloud;
        CloudDeviceEntry bare = FakeCloudClient::entry("SNBARE", "");
        std::memset(bare.userName, 0, sizeof bare.userName);
        cloud.devices = {FakeCloudClient::entry("SNONE", "porch"), bare};
        CDataCenter::instance()->setCloudClient(&cloud);
        QCOMPARE(Zabrel_Client_UserLogin("cloudy", "pw", 1, "127.0.0.1"), 1);
        QVERIFY(events.waitFor(3, 21, 2));
        QCOMPARE(QByteArray(deviceInfo(1).Name), QByteArray("porch"));
        QCOMPARE(QByteArray(deviceInfo(2).Name), QByteArray("SNBARE"));
        QCOMPARE(QByteArray(deviceInfo(2).UserName), QByteArray("admin"));
        CDataCenter::instance()->setCloudClient(nullptr);
    }

    void cloudAccountNumbersDevicesInMemory()
    {
        FakeCloudClient cloud;
        CDataCenter::instance()->setCloudClient(&cloud);
        QCOMPARE(Zabrel_Client_UserLogin("cloudy", "pw", 1, "127.0.0.1"), 1);
        QVERIFY(events.waitFor(3, 21, 2));
        QCOMPARE(addByIp("d1", "127.0.0.21"), 1);
        QCOMPARE(addByIp("d2", "127.0.0.22"), 2);
        QCOMPARE(addByIp("d3", "127.0.0.23"), 3);
        QCOMPARE(Zabrel_Client_RemoveDevice(1), 0);
        QCOMPARE(addByIp("d4", "127.0.0.24"), 4);
        QCOMPARE(QByteArray(deviceInfo(3).Name), QByteArray("d3"));
        cloud.unreachableResult = -30;
        QCOMPARE(Zabrel_Client_RemoveDevice(3), -5);
        QCOMPARE(Zabrel_Client_AddDeviceByID("SN_MAC", "u", "p", 0, "x", 0), -5);
        CDataCenter::instance()->setCloudClient(nullptr);
    }
};

QTEST_GUILESS_MAIN(tst_devicelist)
#include "tst_devicelist.moc"
