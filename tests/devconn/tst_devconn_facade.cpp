#include <QtTest>

#include <functional>
#include <optional>

#include "CClientCenter.h"
#include "CDataCenter.h"
#include "CDeviceRuntimeState.h"
#include "CLogicMdl.h"
#include "CLoginDeviceMdl.h"
#include "EmulatorProcess.h"
#include "LoginTestKit.h"
#include "zabrel_api_config.h"
#include "zabrel_api_devices.h"
#include "zabrel_api_init.h"
#include "zabrel_api_live.h"
#include "zabrel_api_playback.h"
#include "zabrel_api_search.h"
#include "zabrel_api_users.h"
#include "zabrel_events.h"

// Devices added through the data facade are logged in by the log-in model and reached by the
// raw configuration exports.
class tst_devconn_facade : public QObject
{
    Q_OBJECT

    EventLog events;
    EmulatorProcess emu;

    // An event of that class and code for the device (with that third value, unless any).
    bool eventSeen(int cls, int code, int v1, std::optional<int> v3 = std::nullopt)
    {
        for (const EventLog::Event &e : events.of(cls, code))
            if (e.v1 == v1 && (!v3 || e.v3 == *v3))
                return true;
        return false;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(emu.start(1, 2), qPrintable(emu.errorString()));
        Zabrel_Client_Init(0, &EventLog::callback, &events, 0);
        QCOMPARE(Zabrel_Client_UserLogin("admin", "", 0, nullptr), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!events.of(ClientEvent_Media, MediaEvent_UserDataLoaded).isEmpty(), 20000);
    }

    void cleanupTestCase() { Zabrel_Client_UnInit(); }

    void addedDevicesComeOnlineAndAnswerRawConfiguration()
    {
        const int32_t id = Zabrel_Client_AddDeviceByIP(emu.address(0).toLatin1().constData(), emu.port(0), "admin", "",
                                                       0, "cam", 0, 0, 2);
        QVERIFY(id > 0);
        QTRY_VERIFY_WITH_TIMEOUT(eventSeen(1, 3, id, 1), 20000);
        Zabrel_DeviceInfo stored;
        QCOMPARE(Zabrel_Client_GetDeviceInfo(id, &stored), 1);
        QVERIFY(stored.LoginID > 0);
        QCOMPARE(stored.AnalogChan, 2u);
        QCOMPARE(QByteArray(stored.Name), QByteArray("cam")); // the log-in merges only what it learnt

        const int32_t silent = Zabrel_Client_AddDeviceByIP("127.0.0.2", 1, "admin", "", 0, "silent", 0, 0, 2);
        QVERIFY(silent > 0);
        QTRY_VERIFY_WITH_TIMEOUT(eventSeen(1, 3, silent), 20000); // its first attempt failed

        QByteArray record("raw record", 10), back(64, '\0');
        QCOMPARE(Zabrel_Client_DevSetConfig(0, 30, record.data(), record.size()), 1);
        // The device answers with the ten bytes it holds: a read of exactly them succeeds, a
        // read of a longer record fails and leaves no record with a zero tail behind.
        QByteArray exact(record.size(), '\0');
        QCOMPARE(Zabrel_Client_DevGetConfig(0, 30, exact.data(), exact.size()), 1);
        QCOMPARE(exact, record);
        back.fill('\x55');
        QCOMPARE(Zabrel_Client_DevGetConfig(0, 30, back.data(), back.size()), -4);
        QCOMPARE(back, QByteArray(64, '\0'));
        QCOMPARE(Zabrel_Client_DevGetConfig(1, 30, back.data(), back.size()), -3); // not logged in
        QCOMPARE(Zabrel_Client_DevGetConfig(7, 30, back.data(), back.size()), -2);
        QCOMPARE(Zabrel_Client_DevGetConfig(0, 30, nullptr, 64), -1);
        QCOMPARE(Zabrel_Client_DevSetConfig(0, 30, nullptr, 64), -1);

        // A device that never logged in can be removed.
        QVERIFY(Zabrel_Client_RemoveDevice(silent) >= 0);
        QCOMPARE(Zabrel_Client_GetDeviceInfo(silent, &stored), -2);

        // A lost link reaches the client as (1, 4), and the device comes back by itself.
        QVERIFY(emu.ok(QStringLiteral("kill 0")));
        QTRY_VERIFY_WITH_TIMEOUT(!events.of(ClientEvent_Device, DeviceEvent_LinkLost).isEmpty(), 20000);
        QCOMPARE(events.of(ClientEvent_Device, DeviceEvent_LinkLost).first().v1, id);
        QVERIFY(emu.ok(QStringLiteral("restart 0")));
        QTRY_COMPARE_WITH_TIMEOUT(CDeviceRuntimeState::instance()->deviceStatus(uint32_t(id)), Online, 20000);
    }

    // The exports that the interface keeps but that do nothing here answer as their headers
    // say, and leave the device list and its groups as they were.
    void exportsThatDoNothingAnswerAsDocumented_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("expected");
        const QList<QPair<const char *, int>> rows = {
            {"AddDeviceToUser", -25},
            {"RemoveDeviceFromUser", -25},
            {"GetCloudDeviceList", -25},
            {"EditGroup", 0},
            {"RemoveGroupByName", 0},
            {"TestIP", 0},
            {"WriteLocalLogInfo", 0},
            {"QureyLocalRecordByWnd", 0},
            {"QureyDeviceRecordByWnd", 0},
            {"QureyDeviceRecordByChannel", 0},
            {"QureyDeviceRecordByChannel without results", -1},
            {"GetAlarmArmConfig", 0},
            {"SetAlarmArmConfig", 0},
            {"SaveCaptureInfo", -25},
            {"QueryCaptureInfo", -25},
            {"AlarmDraw", 0},
        };
        for (int i = 0; i < rows.size(); ++i)
            QTest::newRow(rows[i].first) << i << rows[i].second;
    }

    void exportsThatDoNothingAnswerAsDocumented()
    {
        QFETCH(int, row);
        QFETCH(int, expected);
        const int32_t group = Zabrel_Client_AddGroup("kept");
        QVERIFY(group > 0);
        const int32_t device = Zabrel_Client_AddDeviceByIP("127.0.0.3", 1, "admin", "", 0, "idle", group, 0, 2);
        QVERIFY(device > 0);
        int32_t count = 4;
        char results[64] = {};
        const std::function<int32_t()> calls[] = {
            [&] { return Zabrel_Client_AddDeviceToUser(1, device); },
            [&] { return Zabrel_Client_RemoveDeviceFromUser(1, device); },
            [&] { return Zabrel_Client_GetCloudDeviceList(results, &count); },
            [&] { return Zabrel_Client_EditGroup(group, "renamed"); },
            [&] { return Zabrel_Client_RemoveGroupByName("kept"); },
            [&] { return Zabrel_Client_TestIP(0); },
            [&] { return Zabrel_Client_WriteLocalLogInfo(Zabrel_LogInfo{}); },
            [&] { return Zabrel_Client_QureyLocalRecordByWnd(0, 0, 0, 0, 0, 0, 0, 0); },
            [&] { return Zabrel_Client_QureyDeviceRecordByWnd(0, 0, 0, 0, 0, 0, 0, 0); },
            [&] { return Zabrel_Client_QureyDeviceRecordByChannel(device, 0, 0, 0, 0, 0, 0, results, &count); },
            [&] { return Zabrel_Client_QureyDeviceRecordByChannel(device, 0, 0, 0, 0, 0, 0, nullptr, &count); },
            [&] { return Zabrel_Client_GetAlarmArmConfig(device, 0, 0, 0); },
            [&] { return Zabrel_Client_SetAlarmArmConfig(device, 0, 0, 0); },
            [&] { return Zabrel_Client_SaveCaptureInfo(0); },
            [&] { return Zabrel_Client_QueryCaptureInfo(0, 0, 0, 0, 0, 0); },
            [&] { return Zabrel_Client_AlarmDraw(0); },
        };
        QCOMPARE(calls[row](), expected);
        QCOMPARE(count, 4);
        Zabrel_DeviceGroupInfo kept{};
        QCOMPARE(Zabrel_Client_GetGroupInfo(group, &kept), 1);
        QCOMPARE(QByteArray(kept.Name), QByteArray("kept"));
        Zabrel_DeviceInfo stored{};
        QCOMPARE(Zabrel_Client_GetDeviceInfo(device, &stored), 1);
        QCOMPARE(stored.GroupID, uint32_t(group));
        QVERIFY(Zabrel_Client_RemoveDevice(device) >= 0);
        QVERIFY(Zabrel_Client_RemoveGroup(group) >= 0);
    }

    // The automatic address change of unreachable devices is switched by both exports: the
    // setting of the data facade and the log-in model's switch.
    void automaticAddressChangeIsSwitched()
    {
        for (const uint8_t on : {uint8_t(1), uint8_t(0)}) {
            QCOMPARE(Zabrel_Client_SetAutoModifyIP(on), 1);
            QCOMPARE(CDataCenter::instance()->autoModifyIp(), on);
            QCOMPARE(Zabrel_Client_EnableAutoModDeviceIP(on), 1);
            CLogicMdl *router = CClientCenter::instance()->existingLogicMdl();
            QVERIFY(router && router->loginDeviceMdl());
            QCOMPARE(router->loginDeviceMdl()->autoModifyIP(), on != 0);
        }
    }
};

QTEST_GUILESS_MAIN(tst_devconn_facade)
#include "tst_devconn_facade.moc"
