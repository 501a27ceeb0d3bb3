#include <QtTest>

#include <optional>

#include "CDeviceRuntimeState.h"
#include "EmulatorProcess.h"
#include "LoginTestKit.h"
#include "zabrel_api_devices.h"
#include "zabrel_api_init.h"
#include "zabrel_api_search.h"
#include "zabrel_api_users.h"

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
        QTRY_VERIFY_WITH_TIMEOUT(!events.of(3, 21).isEmpty(), 20000);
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
        QCOMPARE(Zabrel_Client_DevGetConfig(0, 30, back.data(), back.size()), 1);
        QCOMPARE(back.left(record.size()), record);
        QCOMPARE(Zabrel_Client_DevGetConfig(1, 30, back.data(), back.size()), -3); // not logged in
        QCOMPARE(Zabrel_Client_DevGetConfig(7, 30, back.data(), back.size()), -2);
        QCOMPARE(Zabrel_Client_DevGetConfig(0, 30, nullptr, 64), -1);
        QCOMPARE(Zabrel_Client_DevSetConfig(0, 30, nullptr, 64), -1);

        // A device that never logged in can be removed.
        QVERIFY(Zabrel_Client_RemoveDevice(silent) >= 0);
        QCOMPARE(Zabrel_Client_GetDeviceInfo(silent, &stored), -2);

        // A lost link reaches the client as (1, 4), and the device comes back by itself.
        QVERIFY(emu.ok(QStringLiteral("kill 0")));
        QTRY_VERIFY_WITH_TIMEOUT(!events.of(1, 4).isEmpty(), 20000);
        QCOMPARE(events.of(1, 4).first().v1, id);
        QVERIFY(emu.ok(QStringLiteral("restart 0")));
        QTRY_COMPARE_WITH_TIMEOUT(CDeviceRuntimeState::instance()->deviceStatus(uint32_t(id)), Online, 20000);
    }
};

QTEST_GUILESS_MAIN(tst_devconn_facade)
#include "tst_devconn_facade.moc"
